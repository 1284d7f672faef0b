#include "finance/bank/forms/TFrmTransfRec.h"
#include "db/BrazilianNumber.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DatabaseError.h"
#include "finance/bank/MovementsByCode.h"
#include "finance/bank/forms/FieldKeys.h"
#include "platform/MessageService.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

using T = ResourceTransfer;

// The code of a revenue or expense key handed back by a search.
QString codigoDaPesquisa(MovementsByCode::Grupo grupo, const QString& registro)
{
    return MovementsByCode::codigoDoRegistro(grupo, registro.section(QLatin1Char(' '), 0, 0).toInt())
        .value_or(QString());
}

Decimal valorDigitadoTransf(const QString& texto)
{
    return db::BrazilianNumber::decimalOrZero(texto).rounded(2);
}

QStringList linhasDe(const QPlainTextEdit* memo)
{
    QStringList l = memo->toPlainText().split(QLatin1Char('\n'));
    while (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l.mid(0, 4);
}

}  // namespace

TFrmTransfRec::TFrmTransfRec(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTransfRec"));
    setWindowTitle(QStringLiteral("Transferência de recursos"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* raiz = new QVBoxLayout(this);
    const auto grupo = [this, raiz](const QString& titulo) {
        auto* g = new QGroupBox(titulo, this);
        raiz->addWidget(g);
        return new QGridLayout(g);
    };
    int linha = 0;
    const auto codigo = [this, &linha](QGridLayout* g, const QString& rotulo, int tamanho, auto procurar,
                                       auto pesquisar, const QString& erro, bool vazioAceito) {
        QWidget* pai = g->parentWidget();
        g->addWidget(new QLabel(rotulo, pai), linha, 0);
        Campo c;
        c.edit = new QLineEdit(pai);
        c.edit->setMaxLength(tamanho);
        c.edit->setMaximumWidth(90);
        c.botao = new QToolButton(pai);
        c.botao->setText(QStringLiteral("Pesquisar"));
        c.botao->setToolTip(QStringLiteral("Pesquisar (F2)"));
        c.legenda = new QLabel(pai);
        g->addWidget(c.edit, linha, 1);
        g->addWidget(c.botao, linha, 2);
        g->addWidget(c.legenda, linha, 3);
        ++linha;
        c.procurar = procurar;
        c.pesquisar = pesquisar;
        c.erro = erro;
        c.vazioAceito = vazioAceito;
        campos_ << c;
        return c.edit;
    };

    auto* dados = grupo(QStringLiteral("Dados da transferência"));
    dados->addWidget(new QLabel(QStringLiteral("Data"), dados->parentWidget()), linha, 0);
    MaEdData = new QDateEdit(QDate::currentDate(), dados->parentWidget());
    MaEdData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    MaEdData->setCalendarPopup(true);
    dados->addWidget(MaEdData, linha++, 1, 1, 2);
    dados->addWidget(new QLabel(QStringLiteral("Documento"), dados->parentWidget()), linha, 0);
    EdDocumento = new QLineEdit(dados->parentWidget());
    EdDocumento->setMaxLength(15);
    dados->addWidget(EdDocumento, linha++, 1, 1, 3);
    MaEdConta = codigo(
        dados, QStringLiteral("Conta"), 5, &T::conta,
        [] {
            QString c, r;
            ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), c, r);
            return c.trimmed();
        },
        QStringLiteral("Conta inválida"), true);
    EdTipo = codigo(
        dados, QStringLiteral("Tipo"), 4, &T::tipo,
        [] {
            QString c, r;
            ui::PesquisaTipo(QStringLiteral("TfrmTipos"), c, configuracaoGlobal().codigo, QStringLiteral("S"),
                             r);
            return r.isEmpty() ? QString() : c.trimmed().left(4);
        },
        QStringLiteral("Tipo inválido"), true);
    dados->addWidget(new QLabel(QStringLiteral("Valor"), dados->parentWidget()), linha, 0);
    NuValor = new QLineEdit(dados->parentWidget());
    NuValor->setAlignment(Qt::AlignRight);
    dados->addWidget(NuValor, linha++, 1, 1, 2);

    auto* origem = grupo(QStringLiteral("Origem"));
    linha = 0;
    EdFilialOrigem = codigo(
        origem, QStringLiteral("Filial"), 4, &T::filial,
        [] {
            QString c, r;
            ui::PesquisaEmpresa(QString(), c, r);
            return c.trimmed();
        },
        QStringLiteral("Empresa inválida"), false);
    MaEdReceita = codigo(
        origem, QStringLiteral("Receita"), 7, &T::receita,
        [] {
            QString c, r;
            ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), c, configuracaoGlobal().codigo, r);
            return codigoDaPesquisa(MovementsByCode::Grupo::Receita, r);
        },
        QStringLiteral("Receita inválida"), false);
    MaEdCliente = codigo(
        origem, QStringLiteral("Cliente"), 5, &T::cliente,
        [] {
            QString c, r;
            ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), c, configuracaoGlobal().codigo,
                                        QString(), r);
            return c.trimmed();
        },
        QStringLiteral("Cliente inválido"), false);
    origem->addWidget(new QLabel(QStringLiteral("Observação"), origem->parentWidget()), linha, 0);
    mObsOrigem = new QPlainTextEdit(origem->parentWidget());
    mObsOrigem->setMaximumHeight(80);
    origem->addWidget(mObsOrigem, linha++, 1, 1, 3);

    auto* destino = grupo(QStringLiteral("Destino"));
    linha = 0;
    EdFilialDestino = codigo(
        destino, QStringLiteral("Filial"), 4, &T::filial,
        [] {
            QString c, r;
            ui::PesquisaEmpresa(QString(), c, r);
            return c.trimmed();
        },
        QStringLiteral("Empresa inválida"), false);
    MaEdDespesa = codigo(
        destino, QStringLiteral("Despesa"), 7, &T::despesa,
        [] {
            QString c, r;
            ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), c, configuracaoGlobal().codigo, r);
            return codigoDaPesquisa(MovementsByCode::Grupo::Despesa, r);
        },
        QStringLiteral("Despesa inválida"), false);
    MaEdFornecedor = codigo(
        destino, QStringLiteral("Fornecedor"), 5, &T::fornecedor,
        [] {
            QString c, r;
            ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornecedor"), c,
                                           configuracaoGlobal().codigo, r);
            return c.trimmed();
        },
        QStringLiteral("Fornecedor inválido"), false);
    destino->addWidget(new QLabel(QStringLiteral("Observação"), destino->parentWidget()), linha, 0);
    mObsDestino = new QPlainTextEdit(destino->parentWidget());
    mObsDestino->setMaximumHeight(80);
    destino->addWidget(mObsDestino, linha++, 1, 1, 3);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnProcessar = new QPushButton(QStringLiteral("&Processar"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {BtnProcessar, BtnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    auto* teclas = new FieldKeys(this);
    for (int i = 0; i < campos_.size(); ++i) {
        QLineEdit* e = campos_[i].edit;
        connect(e, &QLineEdit::editingFinished, this, [this, e] { sair(*campo(e)); });
        connect(campos_[i].botao, &QToolButton::clicked, this, [this, e] { pesquisar(*campo(e)); });
        teclas->on(e,
                   [this, e](QKeyEvent& k) { return FieldKeys::f2(k, [this, e] { pesquisar(*campo(e)); }); });
    }
    teclas->on(mObsOrigem, [this](QKeyEvent& k) { return memoKeyDown(mObsOrigem, k); });
    teclas->on(mObsDestino, [this](QKeyEvent& k) { return memoKeyDown(mObsDestino, k); });
    // Leaving the value goes on to the origin.
    connect(NuValor, &QLineEdit::editingFinished, this, [this] {
        if (focusWidget() != BtnSair && focusWidget() != BtnProcessar)
            EdFilialOrigem->setFocus();
    });
    connect(BtnProcessar, &QPushButton::clicked, this, &TFrmTransfRec::BtnProcessarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmTransfRec::Campo* TFrmTransfRec::campo(QLineEdit* edit)
{
    for (Campo& c : campos_)
        if (c.edit == edit)
            return &c;
    return nullptr;
}

const TFrmTransfRec::Campo* TFrmTransfRec::campo(QLineEdit* edit) const
{
    for (const Campo& c : campos_)
        if (c.edit == edit)
            return &c;
    return nullptr;
}

QLabel* TFrmTransfRec::legenda(QLineEdit* edit) const
{
    const Campo* c = campo(edit);
    return c ? c->legenda : nullptr;
}

void TFrmTransfRec::sair(Campo& c)
{
    const QString texto = c.edit->text().trimmed();
    if (texto.isEmpty() && c.vazioAceito) {
        c.achado.reset();
        c.legenda->clear();
        return;
    }
    c.achado = c.procurar(texto);
    // Revenue and expense codes are written back as typed in their mask,
    // found or not; the others when found.
    if (c.edit == MaEdReceita || c.edit == MaEdDespesa)
        c.edit->setText(ResourceTransfer::codigoNormalizado(texto));
    if (c.achado) {
        c.edit->setText(c.achado->codigo);
        c.legenda->setText(c.achado->legenda);
        return;
    }
    c.legenda->clear();
    if (focusWidget() != BtnSair)
        ExibirMensagem(1, c.erro, PegarNomeModulo(), c.edit);
}

void TFrmTransfRec::pesquisar(Campo& c)
{
    const QString escolhido = c.pesquisar();
    if (escolhido.isEmpty())
        return;  // a search left changes nothing
    c.edit->setText(escolhido);
    sair(c);
}

bool TFrmTransfRec::memoKeyDown(QPlainTextEdit* memo, QKeyEvent& tecla)
{
    const int linhaAtual = memo->textCursor().blockNumber();
    const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
    if (linhaAtual < 3)
        return false;
    if (enter) {
        kv::ui::avancarCampo(this);
        return true;
    }
    // The fourth line stops at column 40.
    const QString t = tecla.text();
    return !t.isEmpty() && t.at(0).isPrint() && memo->textCursor().block().length() - 1 >= 40;
}

ResourceTransfer::Transferencia TFrmTransfRec::transferencia() const
{
    ResourceTransfer::Transferencia t;
    t.data = MaEdData->date();
    t.documento = EdDocumento->text().trimmed();
    const auto chave = [this](QLineEdit* e) {
        const Campo* c = campo(e);
        return c && c->achado ? c->achado->registro : 0;
    };
    t.conta = chave(MaEdConta);
    t.tipo = chave(EdTipo);
    t.valor = valorDigitadoTransf(NuValor->text());
    t.filialOrigem = EdFilialOrigem->text().trimmed();
    t.receita = chave(MaEdReceita);
    t.receitaCodigo = MaEdReceita->text().trimmed();
    t.receitaDescricao = legenda(MaEdReceita)->text();
    t.cliente = chave(MaEdCliente);
    t.observacaoOrigem = linhasDe(mObsOrigem);
    t.filialDestino = EdFilialDestino->text().trimmed();
    t.despesa = chave(MaEdDespesa);
    t.despesaCodigo = MaEdDespesa->text().trimmed();
    t.despesaDescricao = legenda(MaEdDespesa)->text();
    t.fornecedor = chave(MaEdFornecedor);
    t.observacaoDestino = linhasDe(mObsDestino);
    return t;
}

void TFrmTransfRec::BtnProcessarClick()
{
    using Campo = ResourceTransfer::Recusa::Campo;
    try {
        ResourceTransfer::processar(transferencia());
    } catch (const ResourceTransfer::Recusa& r) {
        QWidget* foco = nullptr;
        switch (r.campo()) {
        case Campo::Data:
            foco = MaEdData;
            break;
        case Campo::Valor:
            foco = NuValor;
            break;
        case Campo::FilialOrigem:
            foco = EdFilialOrigem;
            break;
        case Campo::Receita:
            foco = MaEdReceita;
            break;
        case Campo::Cliente:
            foco = MaEdCliente;
            break;
        case Campo::FilialDestino:
            foco = EdFilialDestino;
            break;
        case Campo::Despesa:
            foco = MaEdDespesa;
            break;
        case Campo::Fornecedor:
            foco = MaEdFornecedor;
            break;
        }
        ExibirMensagem(1, r.mensagem(), PegarNomeModulo(), foco);
        return;
    } catch (const db::DatabaseError& e) {
        ExibirMensagem(1, e.message(), PegarNomeModulo(), nullptr);
        return;
    }
    MessageService::information(PegarNomeModulo(), QStringLiteral("Processo concluido"));
    BtnSair->setFocus();
}

}  // namespace kv::finance::bank
