/*
 * Search dialog that finds clients through the notes kept about them, shows the current client's
 * notes next to the list, and builds a report from the same criteria. filtro() turns the fields
 * into one ClientNotesFilter, the common input of the list, the notes and the report. Filling or
 * scrolling cdsClientes triggers lerObservacoes, which refills cdsObservacoes, and that data set's
 * signals refresh the memo. The lookups on leaving a code field only show a name or an error; they
 * neither clear the field nor stop a later search.
 */
#include "registries/forms/TfrmPesqCliObs.h"
#include "registries/forms/GridHeaders.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"
#include "ui/SearchPresets.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/TDadosUsuario.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {

// Both the filter and the client picker take the company from here, so the two work with the same
// value.
QString empresaClientes()
{
    return ui::empresaDoCadastro(configuracaoEmpresa().EM_CLIENTECOD);
}

// Gives a null date both for a field left blank and for text that is no real date: "05/03/2024" is
// 5 March 2024, while "31/02/2024" comes back null. Callers can't tell the two cases apart.
QDate dataDe(const QLineEdit* e)
{
    const QString t = e->text();
    if (t.trimmed().isEmpty() || t == QLatin1String("  /  /    "))
        return {};
    // Separators left over from the input mask don't parse either, so a blank field that gets past
    // the test above still ends as a null date.
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

// The parent owns the field; the object name lets it be found with findChild.
QLineEdit* edicao(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(100);
    return e;
}

QToolButton* pesquisa(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

QPushButton* botao(QWidget* pai, QHBoxLayout* l, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then click
    // one. Here Enter is kept for moving between fields.
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

// Returns the first column of the first row, trimmed, or nullopt when there is no row. A row whose
// column is null gives an empty string instead, so "not found" and "found but blank" stay
// distinct.
std::optional<QString> primeiroValor(const QString& sql, const QVariant& valor)
{
    // The resolver ignores the parameter name and hands out the same value whenever it is asked,
    // so this suits only statements that need a single value.
    QSqlQuery q = db::executeStatement(db::connection(), sql,
                                       [&](const QString&) -> std::optional<QVariant> { return valor; });
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

}  // namespace

// Builds the widgets from top to bottom, then makes the connections. The data sets have to exist
// before the grids that show them, and the signals are connected last, so nothing set up here
// starts a query.
TfrmPesqCliObs::TfrmPesqCliObs(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPesqCliObs"));
    setWindowTitle(QString::fromUtf8("Pesquisa de Cliente por observação"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    auto* lc = new QHBoxLayout;
    edtCliente = edicao(this, "edtCliente");
    // Five positions that take digits only, with _ shown for each empty one.
    edtCliente->setInputMask(QStringLiteral("99999;_"));
    spCliente = pesquisa(this, "spCliente");
    lbCliente = new QLabel(this);
    lbCliente->setObjectName(QStringLiteral("lbCliente"));
    lc->addWidget(edtCliente);
    lc->addWidget(spCliente);
    lc->addWidget(lbCliente, 1);
    campos->addRow(QStringLiteral("Cliente"), lc);
    auto* lk = new QHBoxLayout;
    edtClassificacao = edicao(this, "edtClassificacao");
    spClassificacao = pesquisa(this, "spClassificacao");
    lbClassificacao = new QLabel(this);
    lbClassificacao->setObjectName(QStringLiteral("lbClassificacao"));
    lk->addWidget(edtClassificacao);
    lk->addWidget(spClassificacao);
    lk->addWidget(lbClassificacao, 1);
    campos->addRow(QString::fromUtf8("Classificação de Observação:"), lk);
    auto* lp = new QHBoxLayout;
    edtDataInicial = edicao(this, "edtDataInicial");
    edtDataFinal = edicao(this, "edtDataFinal");
    // Both ends of the period start as today, so a search with untouched dates covers a single
    // day.
    for (QLineEdit* e : {edtDataInicial, edtDataFinal}) {
        e->setInputMask(QStringLiteral("99/99/9999; "));
        e->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
    lp->addWidget(new QLabel(QStringLiteral("Inicial:"), this));
    lp->addWidget(edtDataInicial);
    lp->addWidget(new QLabel(QStringLiteral("Final:"), this));
    lp->addWidget(edtDataFinal);
    lp->addStretch();
    campos->addRow(QString::fromUtf8("Período:"), lp);
    auto* lo = new QHBoxLayout;
    rbCliente = new QRadioButton(QStringLiteral("Cliente"), this);
    rbCliente->setObjectName(QStringLiteral("rbCliente"));
    // Both radio buttons have the dialog as parent, so Qt keeps them exclusive without a button
    // group. filtro() therefore needs to read only this one.
    rbCliente->setChecked(true);
    rbClassificacao = new QRadioButton(QString::fromUtf8("Classificação"), this);
    rbClassificacao->setObjectName(QStringLiteral("rbClassificacao"));
    lo->addWidget(rbCliente);
    lo->addWidget(rbClassificacao);
    lo->addStretch();
    campos->addRow(QStringLiteral("Ordenar por:"), lo);
    layout->addLayout(campos);

    cdsClientes = ClientNotesSearch::criarClientes(this);
    cdsObservacoes = ClientNotesSearch::criarObservacoes(this);
    layout->addWidget(new QLabel(QStringLiteral("Registros de Clientes:"), this));
    DBGrid1 = new ui::TKvDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The list gives the visible columns in order. CFCODIGO is not among them, yet
    // clienteSelecionado() reads it from the data set, so the query behind cdsClientes must keep
    // returning it.
    auto* mc = DBGrid1->setDataSet(cdsClientes, {QStringLiteral("CL_REDUZIDO"), QStringLiteral("CL_RAZAO"),
                                                 QStringLiteral("CL_FANTASIA"), QStringLiteral("CL_CNPJ"),
                                                 QStringLiteral("CL_CPF")});
    mc->setTitle(QStringLiteral("CL_REDUZIDO"), QString::fromUtf8("Reduzido"));
    mc->setTitle(QStringLiteral("CL_RAZAO"), QString::fromUtf8("Razão Social"));
    mc->setTitle(QStringLiteral("CL_FANTASIA"), QStringLiteral("Fantasia"));
    mc->setTitle(QStringLiteral("CL_CNPJ"), QStringLiteral("CNPJ"));
    mc->setTitle(QStringLiteral("CL_CPF"), QStringLiteral("CPF"));
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(new QLabel(QString::fromUtf8("Registros de Observações:"), this));
    auto* lnotas = new QHBoxLayout;
    DBGrid2 = new ui::TKvDBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    auto* mo =
        DBGrid2->setDataSet(cdsObservacoes, {QStringLiteral("OBS_REGISTRO"), QStringLiteral("DataHora"),
                                             QStringLiteral("HISTREDUZIDO"), QStringLiteral("DESCRICAO")});
    mo->setTitle(QStringLiteral("OBS_REGISTRO"), QString::fromUtf8("Código"));
    mo->setTitle(QStringLiteral("DataHora"), QStringLiteral("Data"));
    mo->setTitle(QStringLiteral("HISTREDUZIDO"), QString::fromUtf8("Histórico"));
    mo->setTitle(QStringLiteral("DESCRICAO"), QString::fromUtf8("Classificação da Observação"));
    caberTitulos(DBGrid1);
    caberTitulos(DBGrid2);
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    lnotas->addWidget(DBGrid2, 2);
    lnotas->addWidget(DBMemo1, 1);
    layout->addLayout(lnotas, 1);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    auto* localizar = botao(this, lb, "BtnLocalizar", QStringLiteral("&Localizar"));
    auto* selecionar = botao(this, lb, "BtnSelecionar", QStringLiteral("&Selecionar"));
    auto* imprimir = botao(this, lb, "BtnImprimir", QStringLiteral("Imprimir"));
    auto* sair = botao(this, lb, "BtnSair", QStringLiteral("Sai&r"));
    layout->addLayout(lb);
    resize(820, 640);

    connect(localizar, &QPushButton::clicked, this, &TfrmPesqCliObs::BtnLocalizarClick);
    connect(selecionar, &QPushButton::clicked, this, &TfrmPesqCliObs::BtnSelecionarClick);
    connect(imprimir, &QPushButton::clicked, this, &TfrmPesqCliObs::BtnImprimirClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on a client row does the same as the Selecionar button.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmPesqCliObs::BtnSelecionarClick);
    // The notes follow the client list through two signals: scrolled when the current row moves,
    // rowsChanged when the rows themselves are replaced.
    connect(cdsClientes, &db::DataSet::scrolled, this, &TfrmPesqCliObs::lerObservacoes);
    connect(cdsClientes, &db::DataSet::rowsChanged, this, &TfrmPesqCliObs::lerObservacoes);
    // The memo has no binding of its own, so this copies OBSERVACAO from the current note. With a
    // closed or empty data set it writes an empty text; otherwise the previous client's note would
    // stay on screen.
    auto texto = [this] {
        DBMemo1->setPlainText(cdsObservacoes->isOpen() && !cdsObservacoes->isEmpty()
                                  ? cdsObservacoes->value(QStringLiteral("OBSERVACAO")).toString()
                                  : QString());
    };
    connect(cdsObservacoes, &db::DataSet::scrolled, this, texto);
    connect(cdsObservacoes, &db::DataSet::rowsChanged, this, texto);
    connect(edtCliente, &QLineEdit::editingFinished, this, [this] { edtClienteExit(); });
    connect(edtClassificacao, &QLineEdit::editingFinished, this, [this] { edtClassificacaoExit(); });
    // The picker hands back its choice in codigo. When that stays blank, the field and its label
    // are left as they were.
    connect(spCliente, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaClienteReduzido(QString(), codigo, empresaClientes(), QString(), registro);
        if (!codigo.trimmed().isEmpty()) {
            edtCliente->setText(codigo.trimmed());
            // setText does not emit editingFinished, so the name lookup has to be called by hand.
            edtClienteExit();
        }
    });
    connect(spClassificacao, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaClassificacaoObservacao(QString(), codigo, registro);
        if (!codigo.trimmed().isEmpty()) {
            edtClassificacao->setText(codigo.trimmed());
            edtClassificacaoExit();
        }
    });
    // Only these four fields go through eventFilter; keys pressed in the grids or on the buttons
    // keep their usual handling.
    for (QLineEdit* e : {edtCliente, edtClassificacao, edtDataInicial, edtDataFinal})
        e->installEventFilter(this);
}

// Adds two keys to the watched fields: F2 clicks the search button that belongs to the field, and
// Return or Enter goes on to the next field. Returning true consumes the key; everything else goes
// to QDialog.
bool TfrmPesqCliObs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The date fields have no search button, so F2 in them falls through to the default
        // handling.
        if (key == Qt::Key_F2 && (watched == edtCliente || watched == edtClassificacao)) {
            (watched == edtCliente ? spCliente : spClassificacao)->click();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            // Consumed here, so Enter never reaches the line edit itself; the exit lookup then
            // depends on the field losing focus.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Resolves the typed code in two steps: reduced code to client key, then key to CL_RAZAO for the
// label. A blank field counts as valid and returns true without a query; a code that leads to no
// client shows the message and returns false.
bool TfrmPesqCliObs::edtClienteExit()
{
    const QString reduzido = edtCliente->text().trimmed();
    // Cleared before the lookup, so a failed one can't leave the former client's name beside the
    // new code.
    lbCliente->clear();
    if (reduzido.isEmpty())
        return true;
    // Set only inside the lambda. If a database error cuts the lookup short, it stays false and
    // the "not found" message is shown as well.
    bool achou = false;
    db::runFromUi([&] {
        QString codigo;
        ui::PegarCodigoClientePorReduzido(reduzido, QString(), codigo);
        // A blank or non-numeric key converts to 0, so the query then looks for client 0.
        const auto razao = primeiroValor(QStringLiteral("select cl_razao from clientes where cfcodigo = :C"),
                                         codigo.trimmed().toInt());
        if (razao) {
            lbCliente->setText(*razao);
            achou = true;
        }
    });
    if (!achou)
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8("Cliente não localizado!"));
    return achou;
}

// Same contract as edtClienteExit, but in one step, because the typed text is itself the key. The
// field has no mask: letters convert to 0 and are looked up as record 0.
bool TfrmPesqCliObs::edtClassificacaoExit()
{
    const QString texto = edtClassificacao->text().trimmed();
    lbClassificacao->clear();
    if (texto.isEmpty())
        return true;
    bool achou = false;
    db::runFromUi([&] {
        const auto d = primeiroValor(
            QStringLiteral("select descricao from class_obscliente where class_obscliente_registro = :C"),
            texto.toInt());
        if (d) {
            lbClassificacao->setText(*d);
            achou = true;
        }
    });
    if (!achou)
        MessageService::error(configuracaoEmpresa().caption,
                              QString::fromUtf8("Classificação de Observação não localizada!"));
    return achou;
}

// Reads the widgets anew on each call. Notes loaded by scrolling therefore use what the fields
// hold at that moment, even if they were edited after the last Localizar. The cliente member is
// not set here; only BtnImprimirClick fills it.
ClientNotesFilter TfrmPesqCliObs::filtro() const
{
    ClientNotesFilter f;
    f.empresa = empresaClientes();
    f.reduzido = edtCliente->text().trimmed();
    f.classificacao = edtClassificacao->text().trimmed();
    f.inicial = dataDe(edtDataInicial);
    f.final = dataDe(edtDataFinal);
    f.porCliente = rbCliente->isChecked();
    return f;
}

// The client list is read by the key in `cliente`; `reduzido` fills the field and so reaches the
// filter used for the notes. The period comes from the date fields, which hold today unless
// changed beforehand. A failed name lookup does not stop the reading.
void TfrmPesqCliObs::prepararParaCliente(const QString& reduzido, int cliente)
{
    edtCliente->setText(reduzido);
    edtClienteExit();
    const ClientNotesFilter f = filtro();
    db::runFromUi(
        [&] { ClientNotesSearch::lerClienteDoCadastro(*cdsClientes, cliente, f.inicial, f.final); });
    // Called directly as well as through the signals, so the notes are up to date on return
    // whichever signals the reading emitted.
    lerObservacoes();
}

// The codes are not checked again here: the filter takes them as typed, even if their lookup has
// just failed.
void TfrmPesqCliObs::BtnLocalizarClick()
{
    db::runFromUi([this] { ClientNotesSearch::lerClientes(*cdsClientes, filtro()); });
    lerObservacoes();
}

// Runs on each move in the client list, and passes client 0 when the list has no current row.
void TfrmPesqCliObs::lerObservacoes()
{
    db::runFromUi(
        [this] { ClientNotesSearch::lerObservacoes(*cdsObservacoes, clienteSelecionado(), filtro()); });
}

// Tests for an open, non-empty data set first, since there is no row to read a value from
// otherwise.
int TfrmPesqCliObs::clienteSelecionado() const
{
    if (!cdsClientes->isOpen() || cdsClientes->isEmpty())
        return 0;
    return cdsClientes->value(QStringLiteral("CFCODIGO")).toInt();
}

// Closes with OK without looking at the list. A caller must read clienteSelecionado() and treat 0
// as nothing chosen.
void TfrmPesqCliObs::BtnSelecionarClick()
{
    accept();
}

// Builds the report from the same filter, then shows it and closes the dialog. If building fails,
// the dialog stays open with its fields untouched.
void TfrmPesqCliObs::BtnImprimirClick()
{
    ClientNotesFilter f = filtro();
    // The field decides whether the report is for one client, the list decides which. With a code
    // typed and the current row at CFCODIGO 345, cliente is 345; with the field blank it is 0,
    // even if a row is selected.
    f.cliente = edtCliente->text().trimmed().isEmpty() ? 0 : clienteSelecionado();
    const bool ok = db::runFromUi([&] {
        users::TDadosUsuario& dados = users::dadosUsuario();
        QString usuario;
        // The user's name is optional in the report: if loading it throws, the name stays empty
        // and the report is still built.
        try {
            dados.Carregar();
            usuario = dados.Nome;
        } catch (const std::exception&) {
        }
        // Kept in a member, so relatorio() can still return it after the dialog has closed.
        relatorio_ = ClientNotesSearch::relatorio(configuracaoEmpresa().CECODEMP, f, usuario);
    });
    if (!ok)
        return;
    ui::TFrmQckrptPreview::MostrarRelatorio(relatorio_);
    accept();
}

}  // namespace kv::registries
