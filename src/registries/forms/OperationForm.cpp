/*
 * Holds what the operation registry forms share: the linked code fields, the operation code as
 * key, and the search. A derived form calls iniciar, then adicionarLinksComuns, then concluir,
 * because each step uses what the one before has set. After that, scrolling the data set redraws
 * the links, and leaving the code edit normalises the key and stores it in the record. The table
 * and column names come from the Tabela given to the constructor.
 */
#include "registries/forms/OperationForm.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "registries/OperationRules.h"
#include "registries/RegistriesGrids.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QLineEdit>

#include <exception>

namespace kv::registries {

OperationForm::OperationForm(const QString& formName, Tabela tabela, QWidget* parent)
    : TKvRegistryForm(formName, parent), tabela_(std::move(tabela)), links_(nullptr, this)
{
}

OperationForm::~OperationForm()
{
    // The base closes the data set after the operation's parts are gone:
    // none of them may hear it.
    if (dados_)
        disconnect(dados_, nullptr, this, nullptr);
}

QString OperationForm::empresa()
{
    return configuracaoEmpresa().CECODEMP;
}

// Replaces the empty links_ made by the constructor. Links added before this call would belong to
// the replaced object and be lost.
void OperationForm::iniciar(db::DataSet* dataSet)
{
    dados_ = dataSet;
    links_ = OperationLinks(dataSet, this);
}

void OperationForm::adicionarLinksComuns(const LinksComuns& c)
{
    // Returns the new link so that the caller can set how it treats an unknown code.
    const auto adicionar = [this](const char* coluna, const Campos& w, const LinkTable& t,
                                  std::function<QString()> pesquisa) {
        return links_.adicionar(QString::fromLatin1(coluna), w.edit, w.rotulo, w.botao, t,
                                std::move(pesquisa));
    };
    // The four share one table and one search; the index pairs column and widgets, so NO_REGISTRO1
    // goes with c.natureza[1].
    const char* const naturezas[] = {"NO_REGISTRO", "NO_REGISTRO1", "NO_REGISTRO2", "NO_REGISTRO3"};
    for (int i = 0; i < 4; ++i)
        natureza_[i] = adicionar(naturezas[i], c.natureza[i], operacoes::natureza(),
                                 operacoes::pesquisa(operacoes::natureza(), operacoes::pesquisaNatureza()));
    centroCusto_ = adicionar("DE_REGISTRO", c.centroCusto, operacoes::centroCusto(),
                             operacoes::pesquisa(operacoes::centroCusto(), operacoes::pesquisaCentroCusto()));
    tipo_ = adicionar("TP_REGISTRO", c.tipo, operacoes::tipo(),
                      operacoes::pesquisa(operacoes::tipo(), operacoes::pesquisaTipo(c.empresaTipo)));
    conta_ = adicionar("CT_REGISTRO", c.conta, operacoes::conta(),
                       operacoes::pesquisa(operacoes::conta(), operacoes::pesquisaConta()));
    // An unknown account gets its own message type and caption; the division further down sets
    // only its mode and text and keeps the link's defaults for the rest.
    conta_->desconhecido = RegistryLink::Desconhecido::Mensagem;
    conta_->mensagem = QString::fromUtf8("Conta não encontrada.");
    conta_->tipoMensagem = MessageKind::Warning;
    conta_->legendaMensagem = legenda();
    divisao_ = adicionar("DV_REGISTRO", c.divisao, operacoes::divisao(),
                         operacoes::pesquisa(operacoes::divisao(), operacoes::pesquisaDivisao()));
    divisao_->desconhecido = RegistryLink::Desconhecido::MensagemELimpa;
    divisao_->mensagem = QString::fromUtf8("Código não encontrado!");
    adicionar("EMT_REGISTRO", c.tipoMovimento, operacoes::tipoMovimento(),
              operacoes::pesquisa(operacoes::tipoMovimento(), QString::fromUtf8("Tipo de Movimentação"),
                                  QString(), grids::kTipoMovimentacao.number));
}

void OperationForm::concluir(QLineEdit* codigo, QWidget* primeiroCampo)
{
    codigo_ = codigo;
    // F2 is registered for the links that exist now, so a link added after concluir would not get
    // it.
    for (RegistryLink* l : links_.links())
        registrarPesquisaF2(l->edit(), [l] { l->pesquisar(); });
    connect(codigo, &QLineEdit::editingFinished, this, &OperationForm::codigoExit);
    connect(dados_, &db::DataSet::scrolled, this, &OperationForm::DaSoPadraoDataChange);

    setEmpresaRegistro(empresa());
    setChave(Chave::Texto, codigo, tabela_.campoCodigo);
    setPrimeiroCampo(primeiroCampo);
    setDataSet(dados_);
    setVerLog(tabela_.campoCodigo, QString::fromUtf8("Operação"));
    abrirVazio();
}

void OperationForm::LocalizarRegistro(const QVariant& chave)
{
    // Cleared before the base loads the record; clearing afterwards would wipe what the load had
    // just shown.
    links_.limpar();
    TKvRegistryForm::LocalizarRegistro(chave);
}

void OperationForm::atualizarRotulos()
{
    DaSoPadraoDataChange();
}

void OperationForm::DaSoPadraoDataChange()
{
    // During an edit the links hold what the user is entering, and redrawing them from the record
    // could overwrite it. atualizarRotulos goes through here as well and is skipped too.
    if (dados_->isEditing())
        return;
    links_.mostrar();
    mostrarOutros();
}

void OperationForm::codigoExit()
{
    if (!dados_->isEditing())
        return;
    const QString codigo = OperationRules::codigoOperacao(codigo_->text());
    // The normalised code goes to both the edit and the field, so the duplicate test, which reads
    // the edit, sees the value that is stored.
    codigo_->setText(codigo);
    dados_->setValue(tabela_.campoCodigo, codigo);
}

// Returns true when the duplicate test accepts the code, which is checked together with the
// company. Otherwise a new code is proposed and the result is still false, so the user has to
// confirm it by saving again.
bool OperationForm::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = tabela_.tabela;
    teste.campo = tabela_.campoCodigo;
    teste.valor = codigo_->text();
    teste.campoEmpresa = QStringLiteral("CECODEMP");
    teste.empresa = empresa();
    teste.legenda = tabela_.legendaDuplicado;
    teste.tipo = MessageKind::Error;
    if (testarDuplicidade(teste))
        return true;
    // The next free code, as a plain number.
    try {
        // A next code of 57 is shown as "57", without padding; codigoExit normalises it when the
        // edit is left. If no code can be obtained, the refused one stays in the edit.
        codigo_->setText(
            QString::number(ProximoCodigoEmpresa(tabela_.tabelaCodigo, tabela_.campoProximo, empresa())));
    } catch (const std::exception&) {
    }
    codigo_->setFocus();
    return false;
}

QVariant OperationForm::pesquisar()
{
    // No registry form and no company: the preset lists the operations of
    // the configuration's company.
    const ui::PresetResults r = ui::executarPreset(tabela_.preset, ui::PresetArgs{});
    return ui::RegistryRecord::chaveInteira(r.registro);
}

}  // namespace kv::registries
