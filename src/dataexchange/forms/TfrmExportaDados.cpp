/*
 * Gathers the filters for an export of payable or receivable titles to an xlsx workbook and hands
 * them to ExportarTitulos as one PedidoExportacaoTitulos. The constructor builds the widgets and
 * wires their signals; AchaEmpresa and AchaConta check the two optional codes and refresh the
 * labels beside them. Both checks run when their field is left and again when BtnGerar is clicked,
 * because leaving a field with a bad code only warns and moves the focus back. The widgets hold
 * the state, so the request is built afresh at each click.
 */
#include "dataexchange/forms/TfrmExportaDados.h"

#include "common/Formatting.h"
#include "dataexchange/ConsultasExportacao.h"
#include "dataexchange/ExportacaoTitulos.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/forms/EnterMovesFocus.h"

#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::dataexchange {

namespace {

const QString kAtencao = QStringLiteral("Atenção!");

// The mask keeps the slashes in place, so the text has the dd/MM/yyyy form that dataExportacao
// parses; mask and format must change together.
QLineEdit* campoDataExportacao(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(110);
    e->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    return e;
}

QDate dataExportacao(const QLineEdit* e)
{
    // An unfilled mask gives "//" and 31/02/2024 is no calendar day: both come back as an invalid
    // QDate, which BtnGerarClick tests for.
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TfrmExportaDados::TfrmExportaDados(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExportaDados"));
    setWindowTitle(QString::fromUtf8("Exportação de Dados"));

    edDtIni = campoDataExportacao(this, "edDtIni");
    edDtFin = campoDataExportacao(this, "edDtFin");
    cbTpData = new QComboBox(this);
    cbTpData->setObjectName(QStringLiteral("cbTpData"));
    // The order matters: BtnGerarClick casts the index straight to DataConsiderada, so items and
    // enumerators must stay in step.
    cbTpData->addItems({"Data de Emissao", "Data de Vencimento", "Data de Pagamento"});
    cbTpDados = new QComboBox(this);
    cbTpDados->setObjectName(QStringLiteral("cbTpDados"));
    // Index 0 is read as Pagar and any other as Receber.
    cbTpDados->addItems({"Contas a Pagar", "Contas a Receber"});

    auto busca = [this](const char* nome) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        b->setToolTip(QStringLiteral("Pesquisar"));
        return b;
    };
    edEmpresa = new QLineEdit(this);
    edEmpresa->setObjectName(QStringLiteral("edEmpresa"));
    edEmpresa->setMaxLength(4);
    edEmpresa->setMaximumWidth(60);
    sbBuscaEmpresa = busca("sbBuscaEmpresa");
    stEmpresa = new QLabel(this);
    stEmpresa->setObjectName(QStringLiteral("stEmpresa"));
    edConta = new QLineEdit(this);
    edConta->setObjectName(QStringLiteral("edConta"));
    edConta->setMaximumWidth(60);
    // Zero digits are accepted too: a QLineEdit whose validator refuses its text does not raise
    // editingFinished, and an empty account is a valid choice.
    edConta->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edConta));
    sbBuscaConta = busca("sbBuscaConta");
    StConta = new QLabel(this);
    StConta->setObjectName(QStringLiteral("StConta"));
    edFile = new QLineEdit(this);
    edFile->setObjectName(QStringLiteral("edFile"));
    auto* procurar = new QToolButton(this);
    procurar->setObjectName(QStringLiteral("sbFile"));
    procurar->setText(QStringLiteral("..."));

    // Puts a field, its search button and its name label on one row; the label takes the spare
    // width. A null second or third widget is skipped.
    auto linha = [](QWidget* a, QWidget* b, QWidget* c) {
        auto* l = new QHBoxLayout;
        l->addWidget(a);
        if (b)
            l->addWidget(b);
        if (c)
            l->addWidget(c, 1);
        return l;
    };
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Data Inicial:"), edDtIni);
    campos->addRow(QStringLiteral("Data Final :"), edDtFin);
    campos->addRow(QStringLiteral("Considerar :"), cbTpData);
    campos->addRow(QStringLiteral("Tipo de Dados :"), cbTpDados);
    campos->addRow(QStringLiteral("Empresa :"), linha(edEmpresa, sbBuscaEmpresa, stEmpresa));
    campos->addRow(QStringLiteral("Conta :"), linha(edConta, sbBuscaConta, StConta));
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(edFile, 1);
    arquivo->addWidget(procurar);
    campos->addRow(QStringLiteral("Arquivo :"), arquivo);

    BtnGerar = new QPushButton(QStringLiteral("&Gerar"), this);
    BtnGerar->setObjectName(QStringLiteral("BtnGerar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnGerar);
    botoes->addWidget(BtnSair);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(campos);
    coluna->addLayout(botoes);
    setFixedSize(460, 300);

    connect(edEmpresa, &QLineEdit::editingFinished, this, &TfrmExportaDados::edEmpresaExit);
    connect(edConta, &QLineEdit::editingFinished, this, &TfrmExportaDados::edContaExit);
    connect(sbBuscaEmpresa, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaEmpresa(QString(), codigo, registro);
        // A search that hands back no code leaves the typed one alone. setText does not raise
        // editingFinished, so a picked code is not checked at this point; BtnGerarClick checks it
        // at the latest.
        if (!codigo.trimmed().isEmpty())
            edEmpresa->setText(codigo.trimmed());
        edEmpresa->setFocus();
    });
    connect(sbBuscaConta, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaContaCorrente(QString(), codigo, registro);
        if (!codigo.trimmed().isEmpty())
            edConta->setText(codigo.trimmed());
        edConta->setFocus();
    });
    connect(procurar, &QToolButton::clicked, this, [this] {
        const QString f = QFileDialog::getSaveFileName(this, QStringLiteral("Localize..."), edFile->text(),
                                                       QStringLiteral("Planilha do Excel (*.xlsx)"));
        // A cancelled dialog returns an empty name, and the earlier path stays.
        if (!f.isEmpty())
            edFile->setText(f);
    });
    connect(BtnGerar, &QPushButton::clicked, this, &TfrmExportaDados::BtnGerarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    users::EnterMovesFocus::install(*this);
    // The focus starts past the two dates, which already hold today.
    cbTpData->setFocus();
}

// Checks the company and, as a side effect, rewrites the field with the code from StrZero and
// shows the name. An empty field returns true, since the company is optional.
bool TfrmExportaDados::AchaEmpresa()
{
    const QString t = edEmpresa->text().trimmed();
    // Cleared before any return, so a refused code never keeps the name of the company found
    // before.
    stEmpresa->clear();
    if (t.isEmpty())
        return true;
    bool numero = false;
    const int n = t.toInt(&numero);
    if (!numero)
        return false;
    edEmpresa->setText(StrZero(n, 4));
    // The lookups read the field again to get the rewritten code, not the typed one. An unknown
    // company and one outside the user's reach both return false, so the caller shows the same
    // message for either.
    const auto nome = NomeDaEmpresaExportacao(edEmpresa->text());
    // A company the user may not use is no company of his export.
    if (!nome || !EmpresaDoUsuarioExportacao(edEmpresa->text()))
        return false;
    stEmpresa->setText(*nome);
    return true;
}

// Works as AchaEmpresa does, with empty meaning no account chosen, but leaves the typed text as it
// is.
bool TfrmExportaDados::AchaConta()
{
    StConta->clear();
    if (edConta->text().trimmed().isEmpty())
        return true;
    const auto conta = IdentificacaoDaConta(edConta->text());
    if (!conta)
        return false;
    StConta->setText(*conta);
    return true;
}

void TfrmExportaDados::edEmpresaExit()
{
    if (!AchaEmpresa()) {
        MessageService::error(kAtencao, QString::fromUtf8("Empresa inválida."));
        edEmpresa->setFocus();
    }
}

void TfrmExportaDados::edContaExit()
{
    if (!AchaConta()) {
        MessageService::error(kAtencao, QString::fromUtf8("Conta inválida."));
        edConta->setFocus();
    }
}

// Checks the file name, the dates, the company and the account in that order; the first failure is
// reported, gets the focus and ends the click before anything is exported.
void TfrmExportaDados::BtnGerarClick()
{
    if (edFile->text().trimmed().isEmpty()) {
        MessageService::error(kAtencao, QString::fromUtf8("É necessário informar um nome para a planilha."));
        edFile->setFocus();
        return;
    }
    PedidoExportacaoTitulos p;
    p.inicio = dataExportacao(edDtIni);
    p.fim = dataExportacao(edDtFin);
    // Goes through the fields rather than p.inicio and p.fim so that the focus can go to the wrong
    // one, the initial date first.
    for (QLineEdit* e : {edDtIni, edDtFin})
        if (!dataExportacao(e).isValid()) {
            MessageService::error(kAtencao, QString::fromUtf8("Data Inválida"));
            e->setFocus();
            return;
        }
    // Must come before p.empresa is filled, because the check may rewrite the field's text.
    if (!AchaEmpresa()) {
        MessageService::error(kAtencao, QString::fromUtf8("Empresa inválida."));
        edEmpresa->setFocus();
        return;
    }
    if (!AchaConta()) {
        MessageService::error(kAtencao, QString::fromUtf8("Conta inválida."));
        edConta->setFocus();
        return;
    }
    p.data = static_cast<DataConsiderada>(cbTpData->currentIndex());
    p.tipo = cbTpDados->currentIndex() == 0 ? TipoDadosExportacao::Pagar : TipoDadosExportacao::Receber;
    p.empresa = edEmpresa->text().trimmed();
    // Filled in even when a single company was given, so the request carries both.
    p.empresasDoUsuario = EmpresasDoUsuarioExportacao(p.todasAsEmpresas);
    p.conta = edConta->text().trimmed();
    p.arquivo = edFile->text().trimmed();
    try {
        // Declared inside the try block, so it is destroyed before the catch handler shows its
        // message.
        WaitCursor ampulheta;
        // Zero means nothing matched the filters. After any other result the dialog stays open
        // with its fields unchanged, ready for another export.
        if (ExportarTitulos(p) == 0) {
            MessageService::error(kAtencao, QString::fromUtf8("Nenhum registro encontrado no período especificado."));
            edDtIni->setFocus();
        }
    } catch (const std::exception& e) {
        MessageService::error(kAtencao, QString::fromUtf8("Ocorreu um erro ao tentar exportar os dados.\n") +
                                            QString::fromUtf8(e.what()));
        edDtIni->setFocus();
    }
}

}  // namespace kv::dataexchange
