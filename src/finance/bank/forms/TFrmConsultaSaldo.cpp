/*
 * Lists bank account balances for a date, with optional company, bank and account, and lets the
 * user print or export the list. Leaving a code field checks the code and shows its name; the
 * account field also sets conta_, which is what the search uses instead of the typed text. A
 * successful search fills the grid and the total, then keeps both the result and the filter that
 * produced it. Printing works from the kept result and exporting from the kept filter, so each
 * depends on an earlier search.
 */
#include "finance/bank/forms/TFrmConsultaSaldo.h"

#include "ui/forms/CampoPesquisa.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DatabaseError.h"
#include "finance/bank/AccountTransfer.h"
#include "finance/bank/TFrmConsultaSaldoPrint.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/FormShared.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/TGeneralStatus.h"

#include <QAction>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace kv::finance::bank {

namespace {
using comum::kFormatoData;
}  // namespace

// Builds the window, connects it, and ends by loading the configured company, which needs the
// widgets above to exist already.
TFrmConsultaSaldo::TFrmConsultaSaldo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmConsultaSaldo"));
    setWindowTitle(QStringLiteral("Consulta Saldo"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // Places a label in the given column and a date field in the next, so 0 uses columns 0 and 1,
    // and 2 uses columns 2 and 3. The field starts at today's date.
    const auto data = [&](int coluna, const QString& rotulo) {
        g->addWidget(new QLabel(rotulo, this), 0, coluna);
        auto* e = new QLineEdit(this);
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMinimumWidth(105);
        e->setText(QDate::currentDate().toString(kFormatoData));
        e->setMaximumWidth(120);
        g->addWidget(e, 0, coluna + 1);
        return e;
    };
    MaDataI = data(0, QStringLiteral("Saldo"));
    edtEmissao = data(2, QString::fromUtf8("Emissão"));
    // Builds one row of code field, search button and name label. The button and label come back
    // through the reference parameters, which set the members directly, and the name spans columns
    // 3 to 5.
    const auto codigo = [&](int linha, const QString& rotulo, QToolButton*& botao, QLabel*& nome) {
        g->addWidget(new QLabel(rotulo, this), linha, 0);
        auto* e = new QLineEdit(this);
        e->setMaximumWidth(70);
        g->addWidget(e, linha, 1);
        botao = new QToolButton(this);
        botao->setText(QStringLiteral("Pesquisar"));
        g->addWidget(botao, linha, 2);
        nome = new QLabel(this);
        g->addWidget(nome, linha, 3, 1, 3);
        return e;
    };
    edtEmpresa = codigo(1, QStringLiteral("Empresa"), btnEmpresa, lbEmpresa);
    edtEmpresa->setMaxLength(4);
    edtCodBanco = codigo(2, QStringLiteral("Banco"), btnBanco, lbBanco);
    edtConta = codigo(3, QStringLiteral("Conta"), btnConta, lbConta);
    // The table copies the pointers, so it has to come after the widgets it lists have been
    // created.
    const std::pair<QObject*, const char*> nomes[] = {
        {MaDataI, "MaDataI"},         {edtEmissao, "edtEmissao"}, {edtEmpresa, "edtEmpresa"},
        {btnEmpresa, "btnEmpresa"},   {lbEmpresa, "lbEmpresa"},   {edtCodBanco, "edtCodBanco"},
        {btnBanco, "btnBanco"},       {lbBanco, "lbBanco"},       {edtConta, "edtConta"},
        {btnConta, "btnConta"},       {lbConta, "lbConta"}};
    for (const auto& [objeto, nome] : nomes)
        objeto->setObjectName(QString::fromLatin1(nome));
    g->setColumnStretch(5, 1);
    raiz->addLayout(g);

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(7);
    DBGrid1->setHorizontalHeaderLabels({QString::fromUtf8("Código da Conta"), QString::fromUtf8("Agência"),
                                        QStringLiteral("Apelido"), QStringLiteral("Conta"), QStringLiteral("Dig"),
                                        QStringLiteral("Banco"), QStringLiteral("Saldo")});
    DBGrid1->setColumnWidth(2, 171);
    DBGrid1->setColumnWidth(3, 79);
    DBGrid1->setColumnWidth(5, 136);
    DBGrid1->setColumnWidth(6, 90);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    // With this policy the grid shows its own actions as the pop-up menu, so adding the action is
    // enough and no menu is built.
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* exportarExcel = new QAction(QStringLiteral("Exportar para Microsoft Excel..."), DBGrid1);
    exportarExcel->setObjectName(QStringLiteral("ExportarparaMicrosoftExcel1"));
    DBGrid1->addAction(exportarExcel);
    connect(exportarExcel, &QAction::triggered, this, &TFrmConsultaSaldo::ExportarparaMicrosoftExcel1Click);
    raiz->addWidget(DBGrid1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Total"), this));
    edTotal = new QLineEdit(this);
    edTotal->setReadOnly(true);
    edTotal->setAlignment(Qt::AlignRight);
    edTotal->setMaximumWidth(140);
    rodape->addWidget(edTotal);
    rodape->addStretch();
    BtnLocalizar = new QPushButton(QStringLiteral("&Saldo"), this);
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    edTotal->setObjectName(QStringLiteral("edTotal"));
    BtnLocalizar->setObjectName(QStringLiteral("BtnLocalizar"));
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    // Without this, Enter in a field could press a button of the dialog instead of moving on.
    for (QPushButton* b : {BtnLocalizar, btnImprimir, BtnSair}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    raiz->addLayout(rodape);

    connect(edtEmpresa, &QLineEdit::editingFinished, this, &TFrmConsultaSaldo::edtEmpresaExit);
    connect(edtCodBanco, &QLineEdit::editingFinished, this, &TFrmConsultaSaldo::edtCodBancoExit);
    connect(edtConta, &QLineEdit::editingFinished, this, &TFrmConsultaSaldo::edtContaExit);
    connect(BtnLocalizar, &QPushButton::clicked, this, &TFrmConsultaSaldo::BtnLocalizarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnImprimir, &QPushButton::clicked, this, &TFrmConsultaSaldo::btnImprimirClick);
    // The three search buttons work alike: the chosen code goes into the field and the exit
    // handler is called by hand, because setText does not emit editingFinished. An empty code
    // therefore clears the field and its label too.
    connect(btnEmpresa, &QToolButton::clicked, this, [this] {
        QString c, r;
        ui::PesquisaEmpresa(QString(), c, r);
        edtEmpresa->setText(c.trimmed());
        edtEmpresaExit();
    });
    connect(btnBanco, &QToolButton::clicked, this, [this] {
        QString c, r;
        ui::PesquisaBanco(QString(), c, r);
        edtCodBanco->setText(c.trimmed());
        edtCodBancoExit();
    });
    connect(btnConta, &QToolButton::clicked, this, [this] {
        QString c, r;
        ui::PesquisaContaCorrente(QStringLiteral("frmCadCCorrente"), c, r);
        edtConta->setText(c.trimmed());
        edtContaExit();
    });
    auto* teclas = new FieldKeys(this);
    // F2 clicks the search button, so key and mouse share one path.
    teclas->on(edtEmpresa, [this](QKeyEvent& k) { return FieldKeys::f2(k, [this] { btnEmpresa->click(); }); });
    teclas->on(edtCodBanco, [this](QKeyEvent& k) { return FieldKeys::f2(k, [this] { btnBanco->click(); }); });
    teclas->on(edtConta, [this](QKeyEvent& k) { return FieldKeys::f2(k, [this] { btnConta->click(); }); });

    // Starts with the configured company. The direct call fills in its name, and it can show the
    // "not registered" message while the window is still being built.
    edtEmpresa->setText(configuracaoGlobal().codigo);
    edtEmpresaExit();
    // Enter moves to the next field.
    ui::enterAvancaCampo(this);
}

// Normalizes the typed code, then looks it up. A blank code is accepted and means no company; a
// found one is rewritten in its stored form.
void TFrmConsultaSaldo::edtEmpresaExit()
{
    const QString codigo = BalanceQuery::empresaNormalizada(edtEmpresa->text());
    if (codigo.isEmpty()) {
        edtEmpresa->clear();
        lbEmpresa->clear();
        return;
    }
    const auto empresa = BalanceQuery::empresa(codigo);
    if (!empresa) {
        // The field is emptied before the focus returns, so leaving it again takes the blank path
        // above and does not repeat the message.
        edtEmpresa->clear();
        lbEmpresa->clear();
        MessageService::information(PegarNomeModulo(), QString::fromUtf8("Empresa não cadastrada."));
        edtEmpresa->setFocus();
        return;
    }
    edtEmpresa->setText(empresa->codigo);
    lbEmpresa->setText(empresa->razao);
}

// Shows the bank's name. An unknown code stays in the field, unlike an unknown company, and gets
// the focus back without a message. Text that is not a number is looked up as 0, the result of a
// failed toInt.
void TFrmConsultaSaldo::edtCodBancoExit()
{
    lbBanco->clear();
    const QString codigo = edtCodBanco->text().trimmed();
    if (codigo.isEmpty())
        return;
    if (const auto nome = BalanceQuery::nomeBanco(codigo.toInt()))
        lbBanco->setText(*nome);
    else
        edtCodBanco->setFocus();
}

// Sets conta_ from the typed code. It is zeroed first, so a blank or unknown code leaves no
// account selected instead of the previous one.
void TFrmConsultaSaldo::edtContaExit()
{
    lbConta->clear();
    conta_ = 0;
    if (edtConta->text().trimmed().isEmpty())
        return;
    const auto c = AccountTransfer::conta(edtConta->text());
    if (!c) {
        MessageService::information(PegarNomeModulo(), QString::fromUtf8("Conta não encontrada."));
        edtConta->setFocus();
        return;
    }
    conta_ = c->registro;
    edtConta->setText(c->codigo);
    lbConta->setText(c->banco + QStringLiteral(" - ") + QStringLiteral(" Agencia: ") + c->agencia +
                     QStringLiteral("\rConta: ") + c->conta + QStringLiteral("\r") + c->apelido);
}

// Runs the search and shows it. Nothing on screen or in the members changes until the query has
// succeeded, so after an error the old list, total, result and filter still belong together.
void TFrmConsultaSaldo::BtnLocalizarClick()
{
    BalanceQuery::Filtro f;
    // An incomplete date becomes an invalid QDate and is passed on as such; a refusal from the
    // query puts the focus on this field.
    f.data = QDate::fromString(MaDataI->text(), kFormatoData);
    f.empresa = edtEmpresa->text();
    f.banco = edtCodBanco->text();
    f.conta = conta_;
    BalanceQuery::Resultado r;
    try {
        r = BalanceQuery::consultar(f);
    } catch (const MovementRefusal& e) {
        MessageService::error(QString::fromUtf8("Atenção"), e.mensagem());
        MaDataI->setFocus();
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
        return;
    }
    DBGrid1->clearContents();
    DBGrid1->setRowCount(int(r.linhas.size()));
    for (int i = 0; i < r.linhas.size(); ++i) {
        const auto& l = r.linhas.at(i);
        // The order must match the grid's seven headings. Index 6 is the balance, which the loop
        // below aligns to the right.
        const QStringList t{l.codigo, l.agencia, l.apelido, l.conta, l.digito, l.banco,
                            ui::formatNumber(l.saldo, QStringLiteral("#,##0.00"))};
        for (int c = 0; c < t.size(); ++c) {
            auto* item = new QTableWidgetItem(t.at(c));
            if (c == 6)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes it on clearContents or when it is
            // replaced.
            DBGrid1->setItem(i, c, item);
        }
    }
    edTotal->setText(ui::formatNumber(r.total, QStringLiteral("#,##0.00")));
    // Kept for printing and exporting. A set filtro_ also records that a search succeeded, even
    // one that found no rows.
    resultado_ = r;
    filtro_ = f;
}

void TFrmConsultaSaldo::ExportarparaMicrosoftExcel1Click()
{
    // Checked before the file dialog, so the user is not asked for a name when there is nothing to
    // export.
    if (!filtro_)
        return;
    const QString arquivo = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar para Microsoft Excel"),
                                                         QString(),
                                                         QStringLiteral("Planilha do Microsoft Excel (*.xls)"));
    if (!arquivo.isEmpty())
        exportar(arquivo);
}

// Passes on the filter of the last successful search, so edits made to the fields since then do
// not affect the workbook. A database error is shown and returned as false.
bool TFrmConsultaSaldo::exportar(const QString& arquivo)
{
    if (!filtro_)
        return false;
    try {
        return BalanceQuery::exportar(*filtro_, arquivo);
    } catch (const db::DatabaseError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
        return false;
    }
}

// Requires rows, whereas exporting requires only a completed search. The heading takes its company
// name from the configuration, not from the company field.
bool TFrmConsultaSaldo::btnImprimirClick()
{
    if (resultado_.linhas.isEmpty())
        return false;
    TFrmConsultaSaldoPrint::Cabecalho c;
    c.empresa = configuracaoGlobal().nomeDaEmpresa.trimmed();
    c.usuario = users::generalStatus().UsuarioRelatorio;
    c.data = MaDataI->text();
    c.emissao = edtEmissao->text();
    // Has to run before QuickRep receives the heading.
    TFrmConsultaSaldoPrint::QRBand2BeforePrint(c);
    // The shared preview shows it, unless one is open already.
    ui::TFrmQckrptPreview::MostrarRelatorio(TFrmConsultaSaldoPrint::QuickRep(resultado_, c));
    // True means there were rows to print; the preview may still have declined because another is
    // open.
    return true;
}

}  // namespace kv::finance::bank
