#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;
class QWidget;

namespace kv::tools {

// The sweeps `korvane-form --sweep KIND` runs over every built form of the
// catalogue, each opened as the tool opens one (with the logged user's
// rights on it), driven, and closed:
//
//   long    types into every enabled edit a value longer than any code or
//           key, and leaves it; the form must refuse it or cut it as its
//           field says: no error escaping a handler, no engine error shown,
//           nothing written
//   rights  for a user who may only search: no "Incluir", "Editar" or
//           "Excluir" enabled, in a record toolbar or as a button, from the
//           moment the form shows; those buttons, Insert, Delete and a double
//           click on each list are tried anyway, and nothing may be written
//   bounds  presses each report and filter button ("Imprimir", "Visualizar",
//           "Localizar" ...) with the form's own defaults, then with every
//           bound and filter edit at its field's full width plus one
//           character (zeros for a lower bound, nines otherwise): no error
//           escaping a handler, no engine error shown, and no "no rows"
//           answer for the wide bounds where the defaults showed rows (a
//           dialog, a window, a list with rows, and no "no rows"). A form
//           whose reports change the database (a work table) gets a note
//   supervisor, clerk   the rights each window follows, as a supervisor
//           granted everything and as a clerk who is none (RightsSweeps.h)
//   elided  every label, column title and cell in view whose text is cut
//           short at the window's own size (SweepElided.h)
//   enter   walks the window by Enter from its first editable field, as a
//           clerk types: each Enter must go to the next field of the tab
//           order, never stay, stop on a "..." or tool button or open a
//           window; the dialogs its search, notes and item buttons open are
//           walked the same way (but those whose Enter has a job of their
//           own), and the tab order of a window listed in FieldOrders.cpp
//           must follow its fields' order (SweepEnter.cpp)
//   screen  the window and the dialogs its search, print and setting
//           buttons open must fit a 1366x768 screen with every button
//           inside it (SweepScreen.cpp)
//   print   presses every print, preview and report button with no printer
//           configured: nothing is written under /dev, no printer settings
//           are invented, no error escapes; a press that shows nothing at
//           all gets a note, and a report's work tables a note
//           (SweepPrint.cpp)
//
// Each form gives one line: "swept\t<class>\t<edits, buttons, keys tried>",
// "fault\t<class>\t<what went wrong>" or "not swept\t<class>\t<why>", and a
// "note" for a window that waited outside the modal runner (closed after a
// few seconds); the last line counts them. Boxes are answered with their
// default and dialogs closed. A box counts as a failure when it shows an
// escaped error ("Ocorreu o seguinte erro.") or the engine's own words, or
// is captioned with the tool's file name rather than the module's; a form's
// refusal ("Cliente não localizado!") is the form doing its job.
class FormSweeps {
public:
    // Opens the form of the class, shown, or null.
    using Opener = std::function<QWidget*(const QString& classe)>;

    FormSweeps(QString kind, Opener opener, QTextStream& out);

    static bool knownKind(const QString& kind);

    // Sweeps the classes (all built ones when empty), but those in `skip`;
    // true when no form had a fault.
    bool run(const QStringList& classes, const QStringList& skip);

private:
    // The faults of one opened form.
    QStringList sweepLong(QWidget& form, int& tried);
    QStringList sweepRights(QWidget& form, int& tried);
    QStringList sweepBounds(QWidget& form, int& tried);
    QStringList sweepEnter(QWidget& form, int& tried);
    QStringList sweepScreen(QWidget& form, int& tried);
    QStringList sweepPrint(QWidget& form, int& tried);
    struct Outcome {
        int pressed = 0;  // report and filter buttons pressed
        bool rowsShown = false;
        QStringList boxes;   // every box shown meanwhile
        QStringList noRows;  // those that said there was nothing
    };
    Outcome runReports(QWidget& form);

    QString kind_;
    Opener opener_;
    QTextStream& out_;
    QStringList errors_;  // the error boxes shown since the form opened
    QStringList boxes_;   // every box shown
    int dialogs_ = 0;     // dialogs run (and closed unanswered)
};

}  // namespace kv::tools
