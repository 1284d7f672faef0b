/*
 * Collects the filters of the accounting position report and passes the finished report to the
 * printer box. A client comes in by a typed code or by the search, and both paths update the code,
 * the name label and the radio pair that decides whether the client filter applies.
 * BtnImprimirClick makes sure there is a company list, checks both dates, copies the fields into
 * TFRMRltPosicaoContabilReceberPrint, opens it and delivers its pages. Enter walks through the
 * fields, and F2 in the client code opens the search.
 */
#include "finance/receivables/forms/TFRMRelPosicaoContabilReceber.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/forms/FormFields.h"
#include "finance/receivables/forms/ReportCompanyBox.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"
#include "finance/receivables/reports/ReceivablesReportLookups.h"
#include "finance/receivables/reports/ReportCompanies.h"
#include "finance/receivables/reports/TFRMRltPosicaoContabilReceberPrint.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::receivables {

namespace {

using campos::nomeado;

// Puts two radio buttons in a titled box with a button group of their own, so a choice in one box
// does not undo the choice in another. Adding them to the layout also moves them from the form to
// the box as their parent.
QGroupBox* grupo(QWidget* pai, const QString& titulo, QRadioButton* a, QRadioButton* b)
{
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QVBoxLayout(g);
    l->addWidget(a);
    l->addWidget(b);
    auto* botoes = new QButtonGroup(g);
    botoes->addButton(a);
    botoes->addButton(b);
    // The first button passed is the default, so the argument order matters: the form starts with
    // Emissão and Títulos em Aberto.
    a->setChecked(true);
    return g;
}

}  // namespace

TFRMRelPosicaoContabilReceber::TFRMRelPosicaoContabilReceber(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMRelPosicaoContabilReceber"));
    setWindowTitle(QString::fromUtf8("Relatório Posição Contábil - Contas Receber"));
    auto* raiz = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    raiz->addLayout(grade);

    auto* periodo = new QGroupBox(QString::fromUtf8("Período"), this);
    auto* lp = new QGridLayout(periodo);
    MaskEditDtaIni = nomeado(new QLineEdit(periodo), "MaskEditDtaIni");
    MaskEditDtaIni->setInputMask(QStringLiteral("99/99/9999;_"));
    MaskEditDtaFin = nomeado(new QLineEdit(periodo), "MaskEditDtaFin");
    MaskEditDtaFin->setInputMask(QStringLiteral("99/99/9999;_"));
    lp->addWidget(new QLabel(QStringLiteral("Data inicial:"), periodo), 0, 0);
    lp->addWidget(MaskEditDtaIni, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Data final:"), periodo), 1, 0);
    lp->addWidget(MaskEditDtaFin, 1, 1);
    grade->addWidget(periodo, 0, 0);

    rbEmissao = nomeado(new QRadioButton(QString::fromUtf8("Emissão"), this), "rbEmissao");
    rbVencimento = nomeado(new QRadioButton(QStringLiteral("Vencimento"), this), "rbVencimento");
    grade->addWidget(grupo(this, QStringLiteral("Por Data"), rbEmissao, rbVencimento), 0, 1);
    rbEmAberto = nomeado(new QRadioButton(QString::fromUtf8("Títulos em Aberto"), this), "rbEmAberto");
    rbPagosEmAtraso =
        nomeado(new QRadioButton(QString::fromUtf8("Títulos Recebidos em Atraso"), this), "rbPagosEmAtraso");
    grade->addWidget(grupo(this, QString::fromUtf8("Opções"), rbEmAberto, rbPagosEmAtraso), 0, 2);

    auto* filtro = new QGroupBox(QStringLiteral("Filtro"), this);
    auto* lf = new QGridLayout(filtro);
    // These two need no button group: radio buttons with the same parent exclude each other by
    // default in Qt.
    RadioButtonSemSelecao =
        nomeado(new QRadioButton(QString::fromUtf8("Nenhuma seleção"), filtro), "RadioButtonSemSelecao");
    RadioButtonCliente = nomeado(new QRadioButton(QStringLiteral("Cliente"), filtro), "RadioButtonCliente");
    RadioButtonSemSelecao->setChecked(true);
    EditFornecedor = nomeado(new QLineEdit(filtro), "EditFornecedor");
    EditFornecedor->setMaxLength(6);
    EditFornecedor->setFixedWidth(80);
    // Lets eventFilter see F2 before the edit handles the key.
    EditFornecedor->installEventFilter(this);
    SpClientes = nomeado(new QToolButton(filtro), "SpClientes");
    SpClientes->setText(QStringLiteral("..."));
    // Without focus on click the code edit keeps it, so pressing this button does not fire
    // editingFinished and look up a half-typed code before the search opens.
    SpClientes->setFocusPolicy(Qt::NoFocus);
    StaticTextClientes = nomeado(new QLabel(filtro), "StaticTextClientes");
    StaticTextClientes->setFrameShape(QFrame::StyledPanel);
    StaticTextClientes->setMinimumWidth(260);
    lf->addWidget(RadioButtonSemSelecao, 0, 0);
    lf->addWidget(RadioButtonCliente, 1, 0);
    lf->addWidget(EditFornecedor, 1, 1);
    lf->addWidget(SpClientes, 1, 2);
    lf->addWidget(StaticTextClientes, 1, 3);
    grade->addWidget(filtro, 1, 0, 1, 3);

    companias = new ReportCompanyBox(false, this);
    grade->addWidget(companias, 2, 0, 1, 2);
    impressora = new ui::ReportPrinterBox(true, this);
    grade->addWidget(impressora, 2, 2);

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    BtnImprimir = nomeado(new QPushButton(QStringLiteral("&Imprimir"), this), "BtnImprimir");
    BtnSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtnSair");
    barra->addWidget(BtnImprimir);
    barra->addWidget(BtnSair);
    raiz->addLayout(barra);

    connect(EditFornecedor, &QLineEdit::editingFinished, this,
            &TFRMRelPosicaoContabilReceber::EditFornecedorExit);
    // textEdited fires for typing but not for setText. The old name therefore disappears as soon
    // as the user changes the code, while a code set by SpClientesClick leaves the label alone.
    connect(EditFornecedor, &QLineEdit::textEdited, StaticTextClientes, &QLabel::clear);
    connect(SpClientes, &QToolButton::clicked, this, &TFRMRelPosicaoContabilReceber::SpClientesClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFRMRelPosicaoContabilReceber::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
}

// Looks up the typed code when the edit is left or Enter is pressed, and selects the Cliente
// filter if it exists. The name is cleared first, so it can't outlive the code it belonged to; an
// empty code ends there.
void TFRMRelPosicaoContabilReceber::EditFornecedorExit()
{
    StaticTextClientes->clear();
    if (EditFornecedor->text().trimmed().isEmpty())
        return;
    const auto c = ReceivablesReportLookups::clientePorReduzido(EditFornecedor->text());
    if (!c) {
        MessageService::information(QString(), QString::fromUtf8("Cliente não encontrado."));
        // An unknown code stays in the edit for correction, but the filter returns to no
        // selection, and BtnImprimirClick goes by that radio button.
        EditFornecedor->setFocus();
        RadioButtonSemSelecao->setChecked(true);
        return;
    }
    StaticTextClientes->setText(c->descricao);
    RadioButtonCliente->setChecked(true);
}

// Runs the client search for the button and for F2. An empty result switches the filter to no
// selection and leaves the edit as it was.
void TFRMRelPosicaoContabilReceber::SpClientesClick()
{
    QString codigo, registro;
    ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo, QString(), QString(), registro);
    if (codigo.trimmed().isEmpty()) {
        RadioButtonSemSelecao->setChecked(true);
        return;
    }
    EditFornecedor->setText(codigo.trimmed());
    RadioButtonCliente->setChecked(true);
    // setText does not emit editingFinished, so EditFornecedorExit won't run for this code and the
    // name is looked up here. If nothing is found the label is emptied.
    const auto c = ReceivablesReportLookups::clientePorReduzido(codigo);
    StaticTextClientes->setText(c ? c->descricao : QString());
}

void TFRMRelPosicaoContabilReceber::BtnImprimirClick()
{
    // Loaded only when the list is empty, so companies already in the box are kept for this
    // printing.
    if (companias->linhas().isEmpty()) {
        try {
            companias->setLinhas(ReportCompanies::empresasDoUsuario());
            companias->EditFilial->clear();
        } catch (const std::exception& e) {
            // Without the list the statement would cover every company.
            MessageService::error(QStringLiteral("KvMarlo"),
                                  QStringLiteral("Ocorreu o seguinte erro:\n") + textoDoErro(e));
            return;
        }
    }
    // The mask limits the characters, not the date itself: both a half-filled field and 31/02/2024
    // give an invalid QDate and stop the printing with a message.
    const QDate inicio = QDate::fromString(MaskEditDtaIni->text(), QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid()) {
        MessageService::error(QStringLiteral("KvMarlo"), QString::fromUtf8("Data inicial inválida."));
        return;
    }
    const QDate fim = QDate::fromString(MaskEditDtaFin->text(), QStringLiteral("dd/MM/yyyy"));
    if (!fim.isValid()) {
        MessageService::error(QStringLiteral("KvMarlo"), QString::fromUtf8("Data final inválida."));
        return;
    }
    // Covers the setup, the opening and the delivery, so an error in any of these steps ends in
    // one message and the form stays open for another try.
    try {
        TFRMRltPosicaoContabilReceberPrint r;
        r.DataInicial = inicio;
        r.DataFinal = fim;
        r.porVencimento = rbVencimento->isChecked();
        r.pagosEmAtraso = rbPagosEmAtraso->isChecked();
        // The radio button decides whether the client counts; the code is passed along in either
        // case, even when it is left over from an earlier choice.
        r.porCliente = RadioButtonCliente->isChecked();
        r.clienteReduzido = EditFornecedor->text();
        r.Filiais = ReportCompanies::codigos(companias->linhas());
        const CabecalhoRelatorio c = CabecalhoRelatorio::atual();
        r.empresa = configuracaoEmpresa().EM_RAZAO;
        r.usuario = c.usuario;
        r.logo = c.logo;
        // The filters and the heading data are set before abrir, and relatorio is taken after it.
        // A field assigned later would not be there when the report is opened.
        r.abrir();
        impressora->entregar(r.relatorio());
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KvMarlo"),
                              QStringLiteral("Ocorreu o seguinte erro:\n") + textoDoErro(e));
    }
}

// Receives the keys the focused child leaves unhandled. QLineEdit passes Enter on after emitting
// editingFinished, so in the client code the lookup runs first and then the focus moves. Key_Enter
// is the one on the numeric keypad.
void TFRMRelPosicaoContabilReceber::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool TFRMRelPosicaoContabilReceber::eventFilter(QObject* objeto, QEvent* evento)
{
    // The type test has to come before the cast, because other kinds of event also pass here and
    // are not QKeyEvent objects.
    if (objeto == EditFornecedor && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        SpClientesClick();
        // True consumes F2, so the edit does not process it as well.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace kv::finance::receivables
