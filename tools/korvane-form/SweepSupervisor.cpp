/*
 * Checks that an opened window gets a supervisor the rights it asks for, and picks the rights
 * sweep for a kind of user. The sweep object records the rights lookups reported to it while it
 * lives: opening() empties the record, the window's own lookups fill it, and sweep() drains it and
 * compares the names with the MENUS table. After that sweep() looks at the buttons themselves, so
 * one missing right can show both as an empty lookup and as a disabled button.
 */
#include "RightsSweeps.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvPanelFerramentas.h"
#include "ui/forms/WriteRightsGate.h"
#include "users/LoggedUser.h"
#include "users/RightsQueries.h"

#include <QAbstractButton>
#include <QSqlQuery>
#include <QToolButton>

#include <set>

namespace kv::tools {

namespace supervisor {

// text() returns a copy, so the button keeps its mnemonic: "&Incluir" is reported as "Incluir".
QString captionOf(const QAbstractButton& b)
{
    return b.text().remove(QLatin1Char('&')).trimmed();
}

// A supervisor granted every right the user manager offers: the window must
// ask for its rights under items that exist, and get them.
class SupervisorSweep : public RightsSweep {
public:
    SupervisorSweep()
    {
        // The observer holds this object's address. The one it replaces is kept for the destructor
        // to put back, or a later lookup would call into a destroyed sweep.
        previous_ =
            users::observeRightsLookups([this](const users::RightsLookup& l) { lookups_.push_back(l); });
    }
    ~SupervisorSweep() override { users::observeRightsLookups(std::move(previous_)); }

    // An empty string means the sweep can run; any other text is the reason it cannot.
    QString unfit() override
    {
        return users::loggedUser().supervisor() ? QString()
                                                : QStringLiteral("the logged user is no supervisor");
    }

    // Lookups made before this window opens would otherwise be charged to it.
    void opening(const QString&) override { lookups_.clear(); }

    QStringList sweep(QWidget& form, const QString& classe, int& tried) override
    {
        QStringList faults;
        const QString programa = users::loggedUser().programa();
        // The item that governs the window, and every item it asked for.
        const QString governa = ui::RegisterForms::governingItem(classe);
        ++tried;
        if (!menuItemExists(programa, governa))
            faults
                << QStringLiteral("governed by %1, which no menu item of %2 carries").arg(governa, programa);
        else if (!users::loggedUser().windowRights(governa).writes())
            faults << QStringLiteral("its item %1 grants the supervisor no write right").arg(governa);
        std::set<QString> vistos;
        // Taking the list out leaves lookups_ empty, so a lookup recorded while the loop runs
        // cannot disturb the iteration.
        for (const users::RightsLookup& l : std::exchange(lookups_, {})) {
            // A lookup that found rows is skipped before its name is remembered. Three empty
            // lookups of one name give one fault, and an earlier successful one does not hide
            // them.
            if (l.rows > 0 || !vistos.insert(l.name).second)
                continue;
            ++tried;
            faults << (menuItemExists(l.programa, l.name)
                           ? QStringLiteral(
                                 "looks its rights up under %1, which grants the supervisor nothing")
                                 .arg(l.name)
                           : QStringLiteral("looks its rights up under %1, which no menu item of %2 carries")
                                 .arg(l.name, l.programa));
        }
        // What a granted supervisor is offered from the moment it shows.
        for (ui::TKvPanelFerramentas* bar : form.findChildren<ui::TKvPanelFerramentas*>()) {
            // A toolbar the window disables as a whole (a detail with no
            // master row yet) is the window's state, not its rights.
            if (!bar->isVisible() || !bar->isEnabled())
                continue;
            // A null or hidden button counts as tried but gives no fault.
            for (QToolButton* b : {bar->bbIncluir(), bar->bbLocalizar()}) {
                ++tried;
                if (b && b->isVisible() && !b->isEnabled())
                    faults << QStringLiteral("toolbar %1 %2 disabled").arg(bar->objectName(), captionOf(*b));
            }
        }
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
            if (!ui::heldForWantOfRight(*b))
                continue;
            ++tried;
            faults << QStringLiteral("%1 \"%2\" held disabled for want of a right")
                          .arg(b->objectName(), captionOf(*b));
        }
        return faults;
    }

private:
    std::vector<users::RightsLookup> lookups_;
    users::RightsLookupObserver previous_;
};

}  // namespace supervisor

// The name may match either column, whatever its case. A query that fails reads as no such item.
bool menuItemExists(const QString& programa, const QString& nome)
{
    QSqlQuery q(db::connection());
    q.prepare(
        QStringLiteral("select count(*) from MENUS where ME_SISTEMA = ? and (UPPER(ME_NOME_FORM) = ? or "
                       "UPPER(ME_NOME) = ?)"));
    const QString n = nome.trimmed().toUpper();
    q.addBindValue(programa);
    q.addBindValue(n);
    q.addBindValue(n);
    return q.exec() && db::nextRow(q) && q.value(0).toInt() > 0;
}

std::unique_ptr<RightsSweep> supervisorSweep()
{
    return std::make_unique<supervisor::SupervisorSweep>();
}

std::unique_ptr<RightsSweep> RightsSweep::forKind(const QString& kind)
{
    // Kinds match exactly, case included; any other gives null, which the caller must test for.
    if (kind == QLatin1String("supervisor"))
        return supervisorSweep();
    if (kind == QLatin1String("clerk"))
        return clerkSweep();
    return nullptr;
}

}  // namespace kv::tools
