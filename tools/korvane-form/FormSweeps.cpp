#include "FormSweeps.h"

#include "RightsSweeps.h"
#include "SweepElided.h"

#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/EscapedErrors.h"
#include "ui/FormCatalogue.h"
#include "ui/forms/FormTeardown.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvPanelFerramentas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

namespace kv::tools {

namespace {

const QStringList kKinds = {QStringLiteral("long"),       QStringLiteral("rights"), QStringLiteral("bounds"),
                            QStringLiteral("supervisor"), QStringLiteral("clerk"),  QStringLiteral("elided"),
                            QStringLiteral("enter"),      QStringLiteral("screen"), QStringLiteral("print")};

// Longer than any code or key a form looks up (a company has 4 characters,
// a client 5, an account 10, a document 12).
const QString kLongValue = QStringLiteral("1234567890123");

// What the database holds, as far as a write would change it: the rows of
// every table and the newest row version among them (an insert or an
// update writes a version newer than any before it).
struct DatabaseMark {
    qlonglong rows = 0;
    qlonglong newestVersion = 0;
    bool operator==(const DatabaseMark&) const = default;
};

DatabaseMark databaseMark()
{
    static const QString sql = QStringLiteral(
        "EXECUTE BLOCK RETURNS (LINHAS BIGINT, VERSAO BIGINT) AS "
        "DECLARE T VARCHAR(63); DECLARE C BIGINT; DECLARE V BIGINT; "
        "BEGIN LINHAS = 0; VERSAO = 0; "
        "FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "AND RDB$VIEW_BLR IS NULL AND COALESCE(RDB$RELATION_TYPE, 0) = 0 INTO :T DO BEGIN "
        "EXECUTE STATEMENT 'SELECT COUNT(*), COALESCE(MAX(RDB$RECORD_VERSION), 0) FROM \"' || T || '\"' "
        "INTO :C, :V; LINHAS = LINHAS + C; IF (V > VERSAO) THEN VERSAO = V; END SUSPEND; END");
    // Run as it is: the block's :variables are no parameters.
    QSqlQuery q(db::connection());
    if (!q.exec(sql))
        throw db::DatabaseError(db::serverMessage(q), sql);
    DatabaseMark mark;
    if (db::nextRow(q)) {
        mark.rows = q.value(0).toLongLong();
        mark.newestVersion = q.value(1).toLongLong();
    }
    return mark;
}

// A box that tells of a failure rather than of a refusal: an error a
// handler let escape, or the engine's own words shown to the clerk (a form's
// "Cliente não localizado!" is the form doing its job).
bool failureShown(const MessageRequest& r)
{
    static const QRegularExpression engine(
        QStringLiteral(
            "Ocorreu o seguinte erro|string right truncation|arithmetic exception|numeric overflow|"
            "conversion error|Dynamic SQL Error|SQL error code|Table unknown|Column unknown|"
            "Procedure unknown|Function unknown|No value for parameter|violation of|validation error|"
            "Token unknown|Unknown error"),
        QRegularExpression::CaseInsensitiveOption);
    return engine.match(r.text).hasMatch();
}

QString textOf(const QAbstractButton* b)
{
    return b->text().remove(QLatin1Char('&')).trimmed();
}

bool reachable(const QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

// The write buttons a user who may only search must not be offered.
bool writeButton(const QAbstractButton* b)
{
    static const QStringList texts = {QStringLiteral("Incluir"), QStringLiteral("Editar"),
                                      QStringLiteral("Excluir")};
    return texts.contains(textOf(b), Qt::CaseInsensitive);
}

// The buttons that run a report or a filter: they read, they do not write.
bool readButton(const QAbstractButton* b)
{
    static const QStringList texts = {QStringLiteral("Imprimir"),
                                      QStringLiteral("Visualizar"),
                                      QStringLiteral("Localizar"),
                                      QStringLiteral("Pesquisar"),
                                      QStringLiteral("Consultar"),
                                      QStringLiteral("Filtrar"),
                                      QStringLiteral("Preview"),
                                      QStringLiteral("Listar"),
                                      QString::fromUtf8("Visualizar Impressão"),
                                      QString::fromUtf8("Relatório")};
    return texts.contains(textOf(b), Qt::CaseInsensitive);
}

// What a report or filter says when it found nothing to show.
bool saysNoRows(const QString& text)
{
    static const QRegularExpression none(
        QString::fromUtf8("nenhum registro|não há|nao ha|não existe|nao existe|sem dados|dados insuficientes|"
                          "nada a imprimir|nenhuma? .* encontrad|sem movimento"),
        QRegularExpression::CaseInsensitiveOption);
    return none.match(text).hasMatch();
}

// A bound of the full width of its field plus one character: a lower bound
// (by the edit's name) of zeros, an upper bound or a filter of nines. The
// width is the edit's length limit, or its mask's, or that of the longest
// code when it has neither.
QString wideBound(const QLineEdit& edit)
{
    int width = edit.maxLength() < 32767 ? edit.maxLength() : 0;
    if (!width && !edit.inputMask().isEmpty())
        width = int(edit.displayText().size());
    if (!width)
        width = int(kLongValue.size()) - 1;
    static const QRegularExpression lower(QStringLiteral("(Ini|Inic|Inicial|De|Menor|Primeir)([A-Z0-9_]|$)"));
    return QString(width + 1,
                   lower.match(edit.objectName()).hasMatch() ? QLatin1Char('0') : QLatin1Char('9'));
}

void sendKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

}  // namespace

FormSweeps::FormSweeps(QString kind, Opener opener, QTextStream& out)
    : kind_(std::move(kind)), opener_(std::move(opener)), out_(out)
{
}

bool FormSweeps::knownKind(const QString& kind)
{
    return kKinds.contains(kind);
}

bool FormSweeps::run(const QStringList& classes, const QStringList& skip)
{
    QStringList todas = classes;
    if (todas.isEmpty())
        for (const ui::FormClass& c : ui::FormCatalogue::classes())
            if (ui::RegisterForms::find(c.classe))
                todas << c.classe;
    // The sweeps of the rights, in files of their own.
    const std::unique_ptr<RightsSweep> direitos = RightsSweep::forKind(kind_);
    if (direitos)
        if (const QString why = direitos->unfit(); !why.isEmpty()) {
            out_ << "covered 0 forms: " << why << '\n';
            out_.flush();
            return false;
        }
    // Every box is answered with its default (a clerk trying everything says
    // yes); the errors among them are the sweep's business. Every dialog a
    // form opens is closed unanswered.
    MessageService::setAnswerer([this, &direitos](const MessageRequest& r) {
        if (failureShown(r))
            errors_ << r.text.simplified();
        // A business box speaks for the module, never for the tool's file.
        if (r.caption == QCoreApplication::applicationName())
            errors_ << QStringLiteral("captioned \"%1\": %2").arg(r.caption, r.text.simplified());
        boxes_ << r.text.simplified();
        return direitos ? direitos->answer(r) : r.defaultButton;
    });
    ModalRunner::setDriver([this](QDialog&) {
        ++dialogs_;
        return int(QDialog::Rejected);
    });
    // A window that waits for an answer outside the modal runner (a file
    // dialog, a box of Qt's own) is closed after a while, and said.
    QStringList waited;
    QTimer watchdog;
    watchdog.setInterval(500);
    QObject::connect(&watchdog, &QTimer::timeout, [&waited] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            waited << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                 : w->objectName());
            w->close();
        }
    });
    watchdog.start();
    int swept = 0, faulty = 0, notSwept = 0;
    for (const QString& classe : todas) {
        if (skip.contains(classe, Qt::CaseInsensitive)) {
            out_ << "not swept\t" << classe << "\tskipped\n";
            ++notSwept;
            continue;
        }
        errors_.clear();
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        QPointer<QWidget> form;
        if (direitos)
            direitos->opening(classe);
        ui::runUserAction([&] { form = opener_(classe); });
        QApplication::processEvents();
        if (!form) {
            out_ << "not swept\t" << classe << "\tit does not open"
                 << (errors_.isEmpty() ? QString()
                                       : QStringLiteral(": ") + errors_.join(QStringLiteral(" | ")))
                 << '\n';
            out_.flush();
            ++notSwept;
            continue;
        }
        // What opening showed is the opening's, not the sweep's.
        errors_.clear();
        int tried = 0;
        QStringList faults;
        DatabaseMark before, after;
        ui::runUserAction([&] { before = databaseMark(); });
        if (kind_ == QLatin1String("long"))
            faults = sweepLong(*form, tried);
        else if (kind_ == QLatin1String("rights"))
            faults = sweepRights(*form, tried);
        else if (direitos)
            faults = direitos->sweep(*form, classe, tried);
        else if (kind_ == QLatin1String("elided"))
            faults = elidedTexts(*form, tried);
        else if (kind_ == QLatin1String("enter"))
            faults = sweepEnter(*form, tried);
        else if (kind_ == QLatin1String("screen"))
            faults = sweepScreen(*form, tried);
        else if (kind_ == QLatin1String("print"))
            faults = sweepPrint(*form, tried);
        else
            faults = sweepBounds(*form, tried);
        ui::runUserAction([&] { after = databaseMark(); });
        // The rights sweeps count the rows themselves.
        if (direitos)
            ;
        else if (!(before == after) &&
                 (kind_ == QLatin1String("bounds") || kind_ == QLatin1String("screen") ||
                  kind_ == QLatin1String("print") || kind_ == QLatin1String("enter")))
            out_ << "note\t" << classe << "\tthe database changed while its reports ran\n";
        else if (!(before == after))
            faults << QStringLiteral("the database changed (rows %1 -> %2, newest version %3 -> %4)")
                          .arg(before.rows)
                          .arg(after.rows)
                          .arg(before.newestVersion)
                          .arg(after.newestVersion);
        for (const QString& e : std::as_const(errors_))
            faults << QStringLiteral("error shown: ") + e;
        // Not the sweep's fault, but no test could answer that window.
        for (const QString& w : std::exchange(waited, {}))
            out_ << "note\t" << classe << "\ta window waited outside the modal runner: " << w << '\n';
        if (faults.isEmpty()) {
            out_ << "swept\t" << classe << '\t' << tried << '\n';
            ++swept;
        } else {
            out_ << "fault\t" << classe << '\t' << faults.join(QStringLiteral(" | ")) << '\n';
            ++faulty;
        }
        out_.flush();
        // The form and whatever windows it opened meanwhile.
        QList<QPointer<QWidget>> opened;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!windowsBefore.contains(w))
                opened << w;
        ui::runUserAction([&] {
            for (const QPointer<QWidget>& w : opened)
                if (w)
                    w->close();
            QApplication::processEvents();
            for (const QPointer<QWidget>& w : opened)
                ui::discardWindow(w.data());
        });
        QApplication::processEvents();
    }
    out_ << "covered " << swept + faulty << " forms, " << faulty << " with faults, " << notSwept
         << " not swept\n";
    out_.flush();
    MessageService::setAnswerer({});
    ModalRunner::setDriver({});
    return faulty == 0;
}

QStringList FormSweeps::sweepLong(QWidget& form, int& tried)
{
    QStringList faults;
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        if (!edit || !reachable(edit) || edit->isReadOnly() || edit->objectName().isEmpty())
            continue;
        ++tried;
        const int before = int(errors_.size());
        const bool completed = ui::runUserAction([&] {
            edit->setFocus();
            edit->selectAll();
            edit->insert(kLongValue);
            emit edit->textEdited(edit->text());
            emit edit->returnPressed();
            emit edit->editingFinished();
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &out);
        });
        QApplication::processEvents();
        if (!completed || errors_.size() > before)
            faults << edit->objectName() + QStringLiteral(": ") +
                          errors_.mid(before).join(QStringLiteral(" / "));
        errors_ = errors_.mid(0, before);
        if (edit)
            edit->clear();
    }
    return faults;
}

QStringList FormSweeps::sweepRights(QWidget& form, int& tried)
{
    QStringList faults;
    for (ui::TKvPanelFerramentas* bar : form.findChildren<ui::TKvPanelFerramentas*>())
        for (QToolButton* b : {bar->bbIncluir(), bar->bbEditar(), bar->bbExcluir()})
            if (b && reachable(b))
                faults << QStringLiteral("toolbar %1 enabled").arg(textOf(b));
    QList<QPointer<QAbstractButton>> offered;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
        if (writeButton(b) && reachable(b) && !qobject_cast<ui::TKvPanelFerramentas*>(b->parentWidget())) {
            faults << QStringLiteral("%1 \"%2\" enabled").arg(b->objectName(), textOf(b));
            offered << b;
        }
    // Tried anyway, as a clerk would: what is offered, the keys and the lists.
    for (const QPointer<QAbstractButton>& b : offered) {
        ++tried;
        if (b && reachable(b))
            ui::runUserAction([&] { b->click(); });
        QApplication::processEvents();
    }
    for (QAbstractItemView* v : form.findChildren<QAbstractItemView*>()) {
        if (!reachable(v))
            continue;
        ++tried;
        ui::runUserAction([&] {
            v->setFocus();
            if (v->model() && v->model()->rowCount() > 0) {
                v->setCurrentIndex(v->model()->index(0, 0));
                emit v->doubleClicked(v->model()->index(0, 0));
            }
        });
        QApplication::processEvents();
        for (const int key : {int(Qt::Key_Insert), int(Qt::Key_Delete)})
            if (v && reachable(v))
                ui::runUserAction([&] { sendKey(v, key); });
        QApplication::processEvents();
    }
    for (const int key : {int(Qt::Key_Insert), int(Qt::Key_Delete)}) {
        ++tried;
        ui::runUserAction([&] { sendKey(&form, key); });
    }
    QApplication::processEvents();
    return faults;
}

// One run of a form's report and filter buttons: the boxes they showed and
// whether anything showed rows (a dialog, a window of its own, a list
// with rows).
FormSweeps::Outcome FormSweeps::runReports(QWidget& form)
{
    Outcome o;
    const int boxesBefore = int(boxes_.size());
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        if (!b || !readButton(b) || !reachable(b))
            continue;
        ++o.pressed;
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        const int dialogsBefore = dialogs_;
        QPointer<QAbstractButton> button(b);
        ui::runUserAction([&] {
            if (button)
                button->click();
        });
        QApplication::processEvents();
        if (dialogs_ > dialogsBefore)
            o.rowsShown = true;
        QList<QPointer<QWidget>> opened;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!windowsBefore.contains(w) && w->isVisible())
                opened << w;
        if (!opened.isEmpty())
            o.rowsShown = true;
        ui::runUserAction([&] {
            for (const QPointer<QWidget>& w : opened)
                if (w)
                    w->close();
        });
        QApplication::processEvents();
    }
    for (QAbstractItemView* v : form.findChildren<QAbstractItemView*>())
        if (v->isVisible() && v->model() && v->model()->rowCount() > 0)
            o.rowsShown = true;
    o.boxes = boxes_.mid(boxesBefore);
    for (const QString& text : std::as_const(o.boxes))
        if (saysNoRows(text))
            o.noRows << text;
    return o;
}

QStringList FormSweeps::sweepBounds(QWidget& form, int& tried)
{
    QStringList faults;
    // With the form's own defaults.
    const Outcome defaults = runReports(form);
    if (!defaults.pressed)
        return faults;
    tried += defaults.pressed;
    // With every bound and filter edit at its field's full width plus one.
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        if (!edit || !reachable(edit) || edit->isReadOnly() || edit->objectName().isEmpty() ||
            edit->objectName().startsWith(QLatin1String("qt_")) ||
            edit->inputMask().contains(QLatin1Char('/')))
            continue;
        const QString bound = wideBound(*edit);
        ui::runUserAction([&] {
            edit->setFocus();
            edit->selectAll();
            edit->insert(bound);
            emit edit->textEdited(edit->text());
            emit edit->editingFinished();
        });
        QApplication::processEvents();
    }
    const Outcome wide = runReports(form);
    tried += wide.pressed;
    // Rows found with the defaults must be found with bounds that take in
    // the defaults' range.
    if (defaults.rowsShown && defaults.noRows.isEmpty() && !wide.noRows.isEmpty())
        faults << QStringLiteral(
                      "no rows with bounds one wider than their fields, rows with the defaults (%1): %2")
                      .arg(defaults.boxes.join(QStringLiteral(" / ")),
                           wide.noRows.join(QStringLiteral(" / ")));
    return faults;
}

}  // namespace kv::tools
