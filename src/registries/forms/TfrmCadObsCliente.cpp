/*
 * Shows, edits and deletes the notes of the client in CodigoCliente, which has to be set before
 * RefreshTable or an insert reads anything. FieldBinder ties the note's number, classification and
 * short history to cdsObsCliente. The date, time and text have no binder: mostrarLinha copies them
 * from the row to the widgets, and BtnGravarClick copies them back. Habilita switches the form
 * between browsing and editing, and the button handlers call it once the dataset has changed
 * state.
 */
#include "registries/forms/TfrmCadObsCliente.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "registries/ClientNotes.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {
const QString kObservacao = QStringLiteral("OBSERVACAO");
}

// Builds the widgets first, then the dataset, then the binders and signals, since the binders and
// the closing Habilita call both use cdsObsCliente. No notes are read here because CodigoCliente
// is still 0. The first read comes from RefreshTable or TBtnIncluirClick.
TfrmCadObsCliente::TfrmCadObsCliente(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCadObsCliente"));
    setWindowTitle(QString::fromUtf8("Observações do Cliente"));
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    GrBoData = new QGroupBox(QStringLiteral("Data"), this);
    GrBoData->setObjectName(QStringLiteral("GrBoData"));
    MonthCalendar1 = new QCalendarWidget(GrBoData);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    (new QVBoxLayout(GrBoData))->addWidget(MonthCalendar1);
    topo->addWidget(GrBoData);

    auto* campos = new QFormLayout;
    DBEdOBS_REGISTRO = new QLineEdit(this);
    DBEdOBS_REGISTRO->setObjectName(QStringLiteral("DBEdOBS_REGISTRO"));
    // Stays disabled even while editing: Habilita leaves it out, and its value comes from
    // ClientNotes::proximaObservacao, not from the user.
    DBEdOBS_REGISTRO->setEnabled(false);
    DBEdOBS_REGISTRO->setMaximumWidth(80);
    campos->addRow(QString::fromUtf8("Código da Observação:"), DBEdOBS_REGISTRO);
    DateTimePicker1 = new QTimeEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    campos->addRow(QStringLiteral("Hora:"), DateTimePicker1);
    auto* classe = new QHBoxLayout;
    DBEdCLASS_OBSCLIENTE_REGISTRO = new QLineEdit(this);
    DBEdCLASS_OBSCLIENTE_REGISTRO->setObjectName(QStringLiteral("DBEdCLASS_OBSCLIENTE_REGISTRO"));
    DBEdCLASS_OBSCLIENTE_REGISTRO->setMaximumWidth(80);
    SpClassificacao = new QToolButton(this);
    SpClassificacao->setObjectName(QStringLiteral("SpClassificacao"));
    SpClassificacao->setText(QStringLiteral("..."));
    LbClassificacao = new QLabel(this);
    LbClassificacao->setObjectName(QStringLiteral("LbClassificacao"));
    classe->addWidget(DBEdCLASS_OBSCLIENTE_REGISTRO);
    classe->addWidget(SpClassificacao);
    classe->addWidget(LbClassificacao, 1);
    campos->addRow(QString::fromUtf8("Classificação da Observação:"), classe);
    DBEdHISTREDUZIDO = new QLineEdit(this);
    DBEdHISTREDUZIDO->setObjectName(QStringLiteral("DBEdHISTREDUZIDO"));
    DBEdHISTREDUZIDO->setMaxLength(40);
    campos->addRow(QString::fromUtf8("Histórico Reduzido:"), DBEdHISTREDUZIDO);
    topo->addLayout(campos, 1);
    layout->addLayout(topo);
    layout->addWidget(new QLabel(QString::fromUtf8("Observação:"), this));
    DBMeOBSERVACAO = new QPlainTextEdit(this);
    DBMeOBSERVACAO->setObjectName(QStringLiteral("DBMeOBSERVACAO"));
    layout->addWidget(DBMeOBSERVACAO, 1);
    auto* rodape = new QHBoxLayout;
    layout->addLayout(rodape);
    botoes.montar(this, layout, rodape, QStringLiteral("E&xcluir"), QStringLiteral("Gravar"),
                  QStringLiteral("Sair"));
    resize(760, 520);

    cdsObsCliente = ClientNotes::criarObservacoes(this);
    new db::FieldBinder(cdsObsCliente, QStringLiteral("OBS_REGISTRO"), DBEdOBS_REGISTRO);
    new db::FieldBinder(cdsObsCliente, QStringLiteral("CLASS_OBSCLIENTE_REGISTRO"),
                        DBEdCLASS_OBSCLIENTE_REGISTRO);
    new db::FieldBinder(cdsObsCliente, QStringLiteral("HISTREDUZIDO"), DBEdHISTREDUZIDO);
    // The binders cover three columns only, so a change of row needs this call to bring the date,
    // time and text along.
    connect(cdsObsCliente, &db::DataSet::scrolled, this, &TfrmCadObsCliente::mostrarLinha);
    MonthCalendar1->setSelectedDate(QDate::currentDate());
    // The calendar is left out and keeps its own keys. The listed widgets hand their Enter and F2
    // to eventFilter.
    for (QWidget* w :
         {static_cast<QWidget*>(DateTimePicker1), static_cast<QWidget*>(DBEdCLASS_OBSCLIENTE_REGISTRO),
          static_cast<QWidget*>(DBEdHISTREDUZIDO), static_cast<QWidget*>(DBMeOBSERVACAO)})
        w->installEventFilter(this);

    connect(botoes.TBtnIncluir, &QToolButton::clicked, this, &TfrmCadObsCliente::TBtnIncluirClick);
    connect(botoes.TBtnEditar, &QToolButton::clicked, this, &TfrmCadObsCliente::TBtnEditarClick);
    connect(botoes.TBtnExcluir, &QToolButton::clicked, this, &TfrmCadObsCliente::TBtnExcluirClick);
    connect(botoes.TBtnLocalizar, &QToolButton::clicked, this, &TfrmCadObsCliente::TBtnLocalizarClick);
    connect(botoes.BtnGravar, &QPushButton::clicked, this, &TfrmCadObsCliente::BtnGravarClick);
    connect(botoes.BtnCancelar, &QPushButton::clicked, this, &TfrmCadObsCliente::BtnCancelarClick);
    connect(SpClassificacao, &QToolButton::clicked, this, &TfrmCadObsCliente::SpClassificacaoClick);
    // The filter swallows Enter before the edit sees it, so after Enter this signal comes from the
    // focus leaving the field, not from the key itself.
    connect(DBEdCLASS_OBSCLIENTE_REGISTRO, &QLineEdit::editingFinished, this,
            [this] { DBEdCLASS_OBSCLIENTE_REGISTROExit(); });
    Habilita(false);
}

TfrmCadObsCliente::~TfrmCadObsCliente() = default;

// A note still being edited is dropped without a question. The edit is cancelled before the
// dataset closes, and the dataset object itself stays, so RefreshTable or TBtnIncluirClick can
// fill it again.
void TfrmCadObsCliente::closeEvent(QCloseEvent* event)
{
    if (cdsObsCliente->isEditing())
        cdsObsCliente->cancel();
    cdsObsCliente->close();
    QDialog::closeEvent(event);
}

bool TfrmCadObsCliente::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true ends the key here for both Enter keys. Otherwise it would travel up to
        // QDialog, which answers Enter by pressing its default button. Text pasted into the note
        // can still contain line breaks.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The note's text takes no line breaks from Enter.
            if (watched != DBMeOBSERVACAO)
                kv::ui::avancarCampo(this);
            return true;
        }
        if (key == Qt::Key_F2 && watched == DBEdCLASS_OBSCLIENTE_REGISTRO) {
            SpClassificacaoClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The buttons also need to know whether there is a row to act on, so a closed or empty dataset is
// passed as false. Call it after the dataset has been read, posted or cancelled, because it looks
// at the state of that moment.
void TfrmCadObsCliente::Habilita(bool editando)
{
    botoes.habilitar(editando, cdsObsCliente->isOpen() && !cdsObsCliente->isEmpty());
    for (QWidget* w :
         {static_cast<QWidget*>(DBEdHISTREDUZIDO), static_cast<QWidget*>(DBEdCLASS_OBSCLIENTE_REGISTRO),
          static_cast<QWidget*>(SpClassificacao), static_cast<QWidget*>(DBMeOBSERVACAO),
          static_cast<QWidget*>(GrBoData), static_cast<QWidget*>(DateTimePicker1)})
        w->setEnabled(editando);
    DBMeOBSERVACAO->setReadOnly(!editando);
}

void TfrmCadObsCliente::mostrarLinha()
{
    // While a row is being inserted or edited, the date, time and text exist only in the widgets.
    // Without this return, a scrolled signal would overwrite what the user has typed.
    if (cdsObsCliente->isEditing())
        return;
    const bool temLinha = cdsObsCliente->isOpen() && !cdsObsCliente->isEmpty();
    DBMeOBSERVACAO->setPlainText(temLinha ? cdsObsCliente->value(kObservacao).toString() : QString());
    if (temLinha) {
        const QDate data = cdsObsCliente->value(QStringLiteral("DATA")).toDate();
        if (data.isValid())
            MonthCalendar1->setSelectedDate(data);
        const QTime hora = cdsObsCliente->value(QStringLiteral("HORA")).toTime();
        if (hora.isValid())
            DateTimePicker1->setTime(hora);
    }
}

// Leaves the form in browsing state whether or not the read succeeded, with the widgets showing
// what the dataset then holds. The classification's label is not looked up here, so
// TBtnLocalizarClick does that itself afterwards.
void TfrmCadObsCliente::RefreshTable(int registro)
{
    db::runFromUi([&] { ClientNotes::lerObservacoes(*cdsObsCliente, CodigoCliente, registro); });
    mostrarLinha();
    Habilita(false);
}

void TfrmCadObsCliente::TBtnIncluirClick()
{
    db::runFromUi([this] {
        // A row can only be appended to an open dataset, so a form that has not read anything yet
        // first loads all the client's notes.
        if (!cdsObsCliente->isOpen())
            ClientNotes::lerObservacoes(*cdsObsCliente, CodigoCliente, 0);
        MonthCalendar1->setSelectedDate(QDate::currentDate());
        DateTimePicker1->setTime(QTime::currentTime());
        cdsObsCliente->append();
        // This number is only a proposal for display; BtnGravarClick asks for it again when the
        // note is saved.
        cdsObsCliente->setValue(QStringLiteral("OBS_REGISTRO"),
                                ClientNotes::proximaObservacao(CodigoCliente));
        // Label and text are cleared by hand, since mostrarLinha does nothing once the row is in
        // insert state.
        LbClassificacao->clear();
        DBMeOBSERVACAO->clear();
        Habilita(true);
        DateTimePicker1->setFocus();
    });
}

void TfrmCadObsCliente::TBtnEditarClick()
{
    db::runFromUi([this] {
        // If edit() throws, Habilita(true) is skipped and the fields remain locked.
        cdsObsCliente->edit();
        Habilita(true);
    });
}

// Gathers the unbound widgets into the row, then posts and writes it. Fields are locked again only
// when the whole sequence went through, so after a failure the user's input stays on screen.
void TfrmCadObsCliente::BtnGravarClick()
{
    const bool ok = db::runFromUi([this] {
        if (!cdsObsCliente->isEditing())
            return;
        // Writes a column only when its value differs, so saving an untouched date or time does
        // not mark it as changed.
        auto trocar = [this](const QString& coluna, const QVariant& valor) {
            if (cdsObsCliente->value(coluna) != valor)
                cdsObsCliente->setValue(coluna, valor);
        };
        trocar(QStringLiteral("DATA"), MonthCalendar1->selectedDate());
        trocar(QStringLiteral("HORA"), DateTimePicker1->time());
        trocar(QStringLiteral("CFCODIGO"), CodigoCliente);
        const QString texto = DBMeOBSERVACAO->toPlainText();
        // Compared as strings, unlike the columns above: a null text and an empty edit both give
        // "", so a null column is not replaced by an empty string.
        if (cdsObsCliente->value(kObservacao).toString() != texto)
            cdsObsCliente->setValue(kObservacao, texto);
        // Another user may have saved a note since the number was proposed. If two windows both
        // show 8 and the first one saves it, the second asks again here and gets the number that
        // is next by then. An edited note keeps its number.
        if (cdsObsCliente->state() == db::DataSet::State::Insert)
            cdsObsCliente->setValue(QStringLiteral("OBS_REGISTRO"),
                                    ClientNotes::proximaObservacao(CodigoCliente));
        // Post ends the editing of the row, and applyUpdates then sends the change to the
        // database, so the order matters.
        cdsObsCliente->post();
        cdsObsCliente->applyUpdates();
    });
    if (ok)
        Habilita(false);
}

void TfrmCadObsCliente::BtnCancelarClick()
{
    // The edit has to be cancelled first: mostrarLinha returns at once while the dataset is
    // editing, and the discarded date, time and text would stay on screen.
    if (cdsObsCliente->isEditing())
        cdsObsCliente->cancel();
    LbClassificacao->clear();
    mostrarLinha();
    Habilita(false);
}

void TfrmCadObsCliente::TBtnExcluirClick()
{
    // No is the default button, and any answer other than Yes leaves the note untouched.
    if (MessageService::show(
            {MessageKind::Question,
             QStringLiteral("KVMARLO"),
             QString::fromUtf8("Deseja realmente excluir este registro\nde Observação do Cliente?"),
             {MessageButton::Yes, MessageButton::No},
             MessageButton::No}) != MessageButton::Yes)
        return;
    try {
        cdsObsCliente->deleteRecord();
        cdsObsCliente->applyUpdates();
    } catch (const std::exception&) {
        // Takes back the pending delete, so the row is not left marked and sent along with a later
        // save. The user gets a general message without the exception's text.
        cdsObsCliente->cancelUpdates();
        MessageService::error(QString::fromUtf8("Observação de Cliente"),
                              QString::fromUtf8("Não foi possível Excluir este registro no momento."));
    }
    // Runs after success and failure alike. It reads with 0, so a single note picked through the
    // search gives way to the client's full list.
    RefreshTable(0);
}

void TfrmCadObsCliente::TBtnLocalizarClick()
{
    QString codigo, registro;
    ui::PesquisaObservacaoCliente(QString(), codigo, QString::number(CodigoCliente), registro);
    // If the search returns no code, toInt() gives 0 and all the client's notes are loaded; " 12 "
    // loads note 12 alone.
    RefreshTable(codigo.trimmed().toInt());
    DBEdCLASS_OBSCLIENTE_REGISTROExit();
}

void TfrmCadObsCliente::SpClassificacaoClick()
{
    QString codigo, registro;
    ui::PesquisaClassificacaoObservacao(QStringLiteral("TfrmClassObsCliente"), codigo, registro);
    // The code goes into the dataset, while the lookup below reads the text of the edit. It relies
    // on the binder having shown the new value by then.
    if (!codigo.trimmed().isEmpty() && cdsObsCliente->isEditing())
        cdsObsCliente->setValue(QStringLiteral("CLASS_OBSCLIENTE_REGISTRO"), codigo.trimmed().toInt());
    DBEdCLASS_OBSCLIENTE_REGISTROExit();
    DBEdCLASS_OBSCLIENTE_REGISTRO->setFocus();
}

// Empty text clears the label and passes. A known number shows its description. An unknown number,
// or text such as "12a" that toInt rejects, clears the label, shows the message, puts the focus
// back and returns false.
bool TfrmCadObsCliente::DBEdCLASS_OBSCLIENTE_REGISTROExit()
{
    const QString texto = DBEdCLASS_OBSCLIENTE_REGISTRO->text().trimmed();
    bool numero = false;
    const int registro = texto.toInt(&numero);
    std::optional<QString> descricao;
    if (numero)
        db::runFromUi([&] { descricao = ClientNotes::descricaoClassificacao(registro); });
    LbClassificacao->setText(descricao.value_or(QString()));
    if (!descricao && !texto.isEmpty()) {
        MessageService::information(QString(), QString::fromUtf8("Tipo de Observação inexistente."));
        DBEdCLASS_OBSCLIENTE_REGISTRO->setFocus();
        return false;
    }
    return true;
}

}  // namespace kv::registries
