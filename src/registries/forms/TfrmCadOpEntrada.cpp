#include "registries/forms/TfrmCadOpEntrada.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/OperationRules.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TSearchQuery.h"
#include "ui_TfrmCadOpEntrada.h"

#include <QCheckBox>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace kv::registries {

namespace {

QString empresa()
{
    return configuracaoEmpresa().CECODEMP;
}

void comMensagem(RegistryLink* link, const char* texto)
{
    link->desconhecido = RegistryLink::Desconhecido::Mensagem;
    link->mensagem = QString::fromUtf8(texto);
}

}  // namespace

TfrmCadOpEntrada::TfrmCadOpEntrada(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadOpEntrada"), parent),
      ui_(std::make_unique<Ui::TfrmCadOpEntradaPagina>()), links_(nullptr, this)
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QString::fromUtf8("Operações de Entrada"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Cadastro - Operação de Entrada"));

    QuOpEntrada = criarQuOpEntrada(this);
    links_ = OperationLinks(QuOpEntrada, this);
    new db::FieldBinder(QuOpEntrada, QStringLiteral("OE_CODIGO"), ui_->DBEd_Cod);
    new db::FieldBinder(QuOpEntrada, QStringLiteral("OE_DESCRICAO"), ui_->DBEdOE_DESCRICAO);
    new db::FieldBinder(QuOpEntrada, QStringLiteral("OE_INTEGRA"), ui_->DBChIntegra);
    new db::FieldBinder(QuOpEntrada, QStringLiteral("OE_ALTERA_VALOR_COMPRA"), ui_->DBChAlteraValorCompra);
    for (QLineEdit* e : {ui_->mkeNatOp, ui_->CFOP2, ui_->mkeCentrCust, ui_->mkeTipo, ui_->EdConta,
                         ui_->mkeDivisao, ui_->DBEdEMT_REGISTRO})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    ui_->mkeDespesa->setInputMask(QStringLiteral("999.999;_"));

    using namespace operacoes;
    const QString nat = QString::fromUtf8("Natureza de Operação");
    comMensagem(links_.adicionar(QStringLiteral("NO_REGISTRO"), ui_->mkeNatOp, ui_->LbNatOp, ui_->SpNatOp,
                                 natureza(), nat, QStringLiteral("TfrmCadNfop")),
                "Natureza de Operação inexistente.");
    links_.adicionar(QStringLiteral("NO_REGISTRO1"), ui_->CFOP1, ui_->LbCFOP1, ui_->spbCFOP1, natureza(), nat,
                     QStringLiteral("TfrmCadNfop"));
    links_.adicionar(QStringLiteral("NO_REGISTRO2"), ui_->CFOP2, ui_->LbCFOP2, ui_->spbCFOP2, natureza(), nat,
                     QStringLiteral("TfrmCadNfop"));
    links_.adicionar(QStringLiteral("NO_REGISTRO3"), ui_->CFOP3, ui_->LbCFOP3, ui_->spbCFOP3, natureza(), nat,
                     QStringLiteral("TfrmCadNfop"));
    comMensagem(links_.adicionar(QStringLiteral("DE_REGISTRO"), ui_->mkeCentrCust, ui_->LbCentrCust,
                                 ui_->SpCentrCust, centroCusto(), QStringLiteral("Centro de Custo"),
                                 QStringLiteral("TfrmCadDepartamentos")),
                "Centro de Custo inexistente.");
    RegistryLink* despesa_ =
        links_.adicionar(QStringLiteral("DS_REGISTRO"), ui_->mkeDespesa, ui_->LbDespesa, ui_->SpDespesa,
                         despesa(), QStringLiteral("Despesas"), QStringLiteral("TfrmCadDespesas"));
    comMensagem(despesa_, "Despesa inexistente.");
    // An empty mask ("." alone) stays empty and clears the expense silently.
    despesa_->normalizar = [](const QString& t) {
        return QString(t).remove(QLatin1Char('.')).trimmed().isEmpty() ? QString()
                                                                       : LinkLookup::codigoDuplo(t);
    };
    comMensagem(links_.adicionar(QStringLiteral("TP_REGISTRO"), ui_->mkeTipo, ui_->LbTipo, ui_->SpTipo,
                                 tipo(), QStringLiteral("Tipos"), QStringLiteral("TfrmTipos")),
                "Tipo inexistente.");
    RegistryLink* conta_ =
        links_.adicionar(QStringLiteral("CT_REGISTRO"), ui_->EdConta, ui_->LbConta, ui_->SpConta, conta(),
                         QStringLiteral("Conta Corrente"), QStringLiteral("TfrmCadCCorrente"));
    comMensagem(conta_, "Conta não encontrada.");
    conta_->tipoMensagem = MessageKind::Warning;
    conta_->legendaMensagem = legenda();
    RegistryLink* divisao_ =
        links_.adicionar(QStringLiteral("DV_REGISTRO"), ui_->mkeDivisao, ui_->LbDivisao, ui_->SpDivisao,
                         divisao(), QString::fromUtf8("Divisão"), QStringLiteral("TfrmCadEmpresa"));
    comMensagem(divisao_, "Código não encontrado!");
    divisao_->desconhecido = RegistryLink::Desconhecido::MensagemELimpa;
    links_.adicionar(QStringLiteral("EMT_REGISTRO"), ui_->DBEdEMT_REGISTRO, ui_->LbEMT_REGISTRO,
                     ui_->sbEMT_REGISTRO, tipoMovimento(), QString::fromUtf8("Tipo de Movimentação"),
                     QString());
    for (RegistryLink* l : links_.links())
        registrarPesquisaF2(l->edit(), [l] { l->pesquisar(); });

    connect(ui_->DBEd_Cod, &QLineEdit::editingFinished, this, &TfrmCadOpEntrada::DBEd_CodExit);
    connect(QuOpEntrada, &db::DataSet::scrolled, this, &TfrmCadOpEntrada::DaSoPadraoDataChange);

    setEmpresaRegistro(empresa());
    setChave(Chave::Texto, ui_->DBEd_Cod, QStringLiteral("OE_CODIGO"));
    setPrimeiroCampo(ui_->DBEdOE_DESCRICAO);
    setDataSet(QuOpEntrada);
    setVerLog(QStringLiteral("OE_CODIGO"), QString::fromUtf8("Operação"));
    abrirVazio();
}

TfrmCadOpEntrada::~TfrmCadOpEntrada()
{
    // The base closes the data set after this part is gone: nothing of
    // this part may hear it.
    disconnect(QuOpEntrada, nullptr, this, nullptr);
}

void TfrmCadOpEntrada::LocalizarRegistro(const QVariant& chave)
{
    links_.limpar();
    TKvRegistryForm::LocalizarRegistro(chave);
}

void TfrmCadOpEntrada::atualizarRotulos()
{
    DaSoPadraoDataChange();
}

void TfrmCadOpEntrada::DaSoPadraoDataChange()
{
    if (!QuOpEntrada->isEditing())
        links_.mostrar();
}

void TfrmCadOpEntrada::DBEd_CodExit()
{
    if (!QuOpEntrada->isEditing())
        return;
    const QString codigo = OperationRules::codigoOperacao(ui_->DBEd_Cod->text());
    ui_->DBEd_Cod->setText(codigo);
    QuOpEntrada->setValue(QStringLiteral("OE_CODIGO"), codigo);
}

QVariant TfrmCadOpEntrada::proporChave()
{
    return OperationRules::proximoCodigoEntrada(empresa());
}

void TfrmCadOpEntrada::novoRegistro()
{
    links_.limpar();
    QuOpEntrada->setValue(QStringLiteral("OE_ALTERA_VALOR_COMPRA"), QStringLiteral("N"));
    QuOpEntrada->setValue(QStringLiteral("OE_INTEGRA"), QStringLiteral("N"));
}

bool TfrmCadOpEntrada::validar()
{
    DBEd_CodExit();
    return true;
}

bool TfrmCadOpEntrada::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("OPENTRADA");
    teste.campo = QStringLiteral("OE_CODIGO");
    teste.valor = ui_->DBEd_Cod->text();
    teste.campoEmpresa = QStringLiteral("CECODEMP");
    teste.empresa = empresa();
    teste.tipo = MessageKind::Error;
    if (testarDuplicidade(teste))
        return true;
    try {
        ui_->DBEd_Cod->setText(QString::number(
            ProximoCodigoEmpresa(QStringLiteral("OpEntrada"), QStringLiteral("Oe_Codigo"), empresa())));
    } catch (const std::exception&) {
    }
    ui_->DBEd_Cod->setFocus();
    return false;
}

void TfrmCadOpEntrada::antesDoPost(db::Transaction&)
{
    if (QuOpEntrada->state() == db::DataSet::State::Insert)
        QuOpEntrada->setValue(QStringLiteral("CECODEMP"), empresa());
}

QVariant TfrmCadOpEntrada::pesquisar()
{
    ui::TSearchQuery p;
    p.Tabela = QStringLiteral("OpEntrada");
    p.CampoChave = QStringLiteral("Oe_Codigo");
    p.CampoRegistro = QStringLiteral("Oe_Registro");
    p.Titulo = QString::fromUtf8("Operações de Entrada");
    p.Empresa = empresa();
    QString codigo, registro;
    ui::executarPesquisa(p, codigo, registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

}  // namespace kv::registries
