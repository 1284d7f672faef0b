// `--sweep print`: every print, preview and report button with no printer.
#include "FormSweeps.h"
#include "SweepTools.h"

#include "common/TConfigurarImpressora.h"
#include "platform/Registry.h"
#include "ui/EscapedErrors.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTextStream>

namespace kv::tools {

namespace {

bool botaoDeImpressao(const QAbstractButton* b)
{
    static const QRegularExpression imprime(
        QString::fromUtf8("imprim|impress|visualiz|preview|relat[óo]rio|emitir|boleto|cheque"),
        QRegularExpression::CaseInsensitiveOption);
    return imprime.match(sweep::texto(b)).hasMatch() || imprime.match(b->objectName()).hasMatch();
}

// What /dev holds: a print that found no port must not leave one there.
QStringList dispositivos()
{
    return QDir(QStringLiteral("/dev")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

// Whether the workstation has printer settings: reading them must not
// invent a printer and store it.
bool impressoraConfigurada()
{
    Registry registry;
    return registry.openKey(QLatin1Char('\\') + regkey::globalImpressora(), false) &&
           registry.valueExists(QStringLiteral("Tipo"));
}

}  // namespace

QStringList FormSweeps::sweepPrint(QWidget& form, int& tried)
{
    QStringList faults;
    const QStringList antes = dispositivos();
    const bool impressoraAntes = impressoraConfigurada();
    QStringList silenciosos;
    QList<QPointer<QAbstractButton>> botoes;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
        if (botaoDeImpressao(b) && !b->isCheckable() && b->isVisible() && b->isEnabled())
            botoes << b;
    for (const QPointer<QAbstractButton>& b : botoes) {
        if (!b || !b->isVisible() || !b->isEnabled())
            continue;
        ++tried;
        const QString qual = sweep::nome(b) + QStringLiteral(" \"") + sweep::texto(b) + QLatin1Char('"');
        const int caixas = int(boxes_.size()), dialogos = dialogs_;
        const QWidgetList janelasAntes = QApplication::topLevelWidgets();
        ui::runUserAction([&] { b->click(); });
        QApplication::processEvents();
        QList<QPointer<QWidget>> abertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!janelasAntes.contains(w) && w->isVisible())
                abertas << w;
        // Refused in words, asked in a dialog or shown in a window: the
        // clerk sees where the print went. A press that shows nothing (a
        // field refused without a word, nothing in the range) is listed for
        // a look; where the print went is the check below.
        if (caixas == int(boxes_.size()) && dialogos == dialogs_ && abertas.isEmpty())
            silenciosos << qual;
        ui::runUserAction([&] {
            for (const QPointer<QWidget>& w : abertas)
                if (w)
                    w->close();
        });
        QApplication::processEvents();
    }
    const QStringList depois = dispositivos();
    for (const QString& d : depois)
        if (!antes.contains(d))
            faults << QStringLiteral("/dev/%1 was created").arg(d);
    if (!impressoraAntes && impressoraConfigurada())
        faults << QStringLiteral("printer settings were written for a workstation that has none");
    if (!silenciosos.isEmpty())
        out_ << "note\t" << form.objectName()
             << "\tpressed with nothing shown: " << silenciosos.join(QStringLiteral(", ")) << '\n';
    return faults;
}

}  // namespace kv::tools
