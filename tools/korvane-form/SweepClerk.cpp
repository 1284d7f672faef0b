#include "RightsSweeps.h"

#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "ui/EscapedErrors.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvPanelFerramentas.h"
#include "ui/forms/WriteRightsGate.h"
#include "users/LoggedUser.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>

namespace kv::tools {

namespace clerk {

QString captionOf(const QAbstractButton& b)
{
    return b.text().remove(QLatin1Char('&')).trimmed();
}

bool reachable(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

void sendKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// A button that leaves the window: pressed, nothing else could be tried.
bool closes(const QAbstractButton& b)
{
    static const QStringList texts = {QStringLiteral("Sair"), QStringLiteral("Fechar"),
                                      QStringLiteral("Voltar")};
    return texts.contains(captionOf(b), Qt::CaseInsensitive);
}

// A clerk who is not a supervisor: where his rights grant no write, nothing
// the window offers may write; where they grant some, the window offers
// those and no more.
class ClerkSweep : public RightsSweep {
public:
    QString unfit() override
    {
        return users::loggedUser().supervisor() ? QStringLiteral("the logged user is a supervisor")
                                                : QString();
    }

    // A clerk who tries everything says yes to every question.
    MessageButton answer(const MessageRequest& r) const override
    {
        for (const MessageButton b : {MessageButton::Yes, MessageButton::Ok, MessageButton::Retry})
            if (r.buttons.contains(b))
                return b;
        return r.defaultButton;
    }

    void opening(const QString&) override {}

    QStringList sweep(QWidget& form, const QString& classe, int& tried) override
    {
        const users::LoggedUser::WindowRights w =
            users::loggedUser().windowRights(ui::RegisterForms::governingItem(classe));
        return w.writes() ? offeredBeyond(form, w.rights, tried) : tryEverything(form, tried);
    }

private:
    // A window where he may write something: nothing beyond it is offered.
    static QStringList offeredBeyond(QWidget& form, const users::Rights& r, int& tried)
    {
        QStringList faults;
        for (ui::TKvPanelFerramentas* bar : form.findChildren<ui::TKvPanelFerramentas*>())
            for (const auto& [b, granted] :
                 {std::pair{bar->bbIncluir(), r.Incluir}, std::pair{bar->bbEditar(), r.Editar},
                  std::pair{bar->bbExcluir(), r.Excluir}}) {
                ++tried;
                if (!granted && reachable(b))
                    faults << QStringLiteral("toolbar %1 enabled").arg(captionOf(*b));
            }
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
            const ui::WriteKind kind = ui::writeKindOf(*b);
            if (kind == ui::WriteKind::None || qobject_cast<ui::TKvPanelFerramentas*>(b->parentWidget()))
                continue;
            ++tried;
            const bool granted = kind == ui::WriteKind::Editar    ? r.Editar
                                 : kind == ui::WriteKind::Excluir ? r.Excluir
                                 : kind == ui::WriteKind::Gravar  ? r.Incluir || r.Editar
                                                                  : r.Incluir;
            if (!granted && reachable(b))
                faults << QStringLiteral("%1 \"%2\" enabled").arg(b->objectName(), captionOf(*b));
        }
        return faults;
    }

    // A window where he may write nothing: whatever is offered is a fault
    // unless it only reads; then everything is pressed anyway, and the rows
    // are counted around it.
    static QStringList tryEverything(QWidget& form, int& tried)
    {
        QStringList faults;
        const Rows before = rows();
        tryAll(form, faults, tried);
        const Rows after = rows();
        QStringList changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value())
                changed << it.key();
        if (!changed.isEmpty())
            faults << QStringLiteral("rows changed in ") + changed.join(QStringLiteral(", "));
        return faults;
    }

    // Per table, its rows and its newest row version (an insert or an update
    // writes a version newer than any before it); the analysis reports' run
    // tables are left out: a report stores what it computed there, and
    // reading it is the clerk's right.
    using Rows = QMap<QString, QPair<qlonglong, qlonglong>>;
    static Rows rows()
    {
        static const QString sql = QStringLiteral(
            "EXECUTE BLOCK RETURNS (T VARCHAR(63), LINHAS BIGINT, VERSAO BIGINT) AS "
            "BEGIN FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) "
            "= 0 "
            "AND RDB$VIEW_BLR IS NULL AND COALESCE(RDB$RELATION_TYPE, 0) = 0 "
            "AND RDB$RELATION_NAME NOT IN ('CAPTURA_EMPRESA', 'CAPTURA_CODIGO', 'COMPARATIVO_MENSAL', "
            "'DEMONSTRATIVO_HORIZ', 'DEMONSTRATIVO_HORIZ_CLI_FOR', 'DEMONSTRATIVO_HORIZ_RECEITA', "
            "'ANALISE_VERTICAL_DESPESA', 'ANALISE_VERTICAL_RECEITA', 'FLUXO_DE_CAIXA') INTO :T DO BEGIN "
            "EXECUTE STATEMENT 'SELECT COUNT(*), COALESCE(MAX(RDB$RECORD_VERSION), 0) FROM \"' || T || '\"' "
            "INTO :LINHAS, :VERSAO; SUSPEND; END END");
        Rows r;
        ui::runUserAction([&] {
            QSqlQuery q(db::connection());
            if (!q.exec(sql))
                throw db::DatabaseError(db::serverMessage(q), sql);
            while (db::nextRow(q))
                r.insert(q.value(0).toString(), {q.value(1).toLongLong(), q.value(2).toLongLong()});
        });
        return r;
    }

    static void tryAll(QWidget& form, QStringList& faults, int& tried)
    {
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) || !reachable(b))
                continue;
            if (auto* bar = qobject_cast<ui::TKvPanelFerramentas*>(b->parentWidget())) {
                // The record toolbar's own buttons follow its rights; its
                // Gravar, Cancelar and the rest are pressed in turn.
                if (b == bar->bbIncluir() || b == bar->bbEditar() || b == bar->bbExcluir())
                    faults << QStringLiteral("toolbar %1 enabled").arg(captionOf(*b));
                buttons << b;
                continue;
            }
            if (closes(*b) || ui::onlyReads(*b))
                continue;
            if (ui::writeKindOf(*b) != ui::WriteKind::None)
                faults << QStringLiteral("%1 \"%2\" enabled").arg(b->objectName(), captionOf(*b));
            buttons << b;
        }
        for (const QPointer<QAbstractButton>& b : buttons) {
            if (!reachable(b))
                continue;
            ++tried;
            ui::runUserAction([&] { b->click(); });
            QApplication::processEvents();
        }
        // The pop-up menus' and the window's own actions.
        QList<QPointer<QAction>> actions;
        for (QAction* a : form.findChildren<QAction*>())
            if (a->isEnabled() && !a->isSeparator() && !a->menu()) {
                if (ui::writeKindOf(*a) != ui::WriteKind::None)
                    faults << QStringLiteral("action \"%1\" enabled").arg(a->text().remove(QLatin1Char('&')));
                actions << a;
            }
        for (const QPointer<QAction>& a : actions) {
            if (!a || !a->isEnabled())
                continue;
            ++tried;
            ui::runUserAction([&] { a->trigger(); });
            QApplication::processEvents();
        }
        // The keys of the lists and of the window, and a double click on each list.
        for (QAbstractItemView* v : form.findChildren<QAbstractItemView*>()) {
            if (!reachable(v))
                continue;
            ++tried;
            QPointer<QAbstractItemView> view(v);
            ui::runUserAction([&] {
                view->setFocus();
                if (view->model() && view->model()->rowCount() > 0) {
                    view->setCurrentIndex(view->model()->index(0, 0));
                    emit view->doubleClicked(view->model()->index(0, 0));
                }
            });
            QApplication::processEvents();
            for (const int key : {int(Qt::Key_Insert), int(Qt::Key_Delete), int(Qt::Key_Return)})
                if (reachable(view))
                    ui::runUserAction([&] { sendKey(view, key); });
            if (reachable(view))
                ui::runUserAction([&] { sendKey(view, Qt::Key_Delete, Qt::ControlModifier); });
            QApplication::processEvents();
        }
        QPointer<QWidget> janela(&form);
        for (int key = Qt::Key_F2; key <= Qt::Key_F12; ++key) {
            ++tried;
            if (reachable(janela))
                ui::runUserAction([&] { sendKey(janela, key); });
        }
        for (const int key : {int(Qt::Key_Insert), int(Qt::Key_Delete)})
            if (reachable(janela))
                ui::runUserAction([&] { sendKey(janela, key); });
        QApplication::processEvents();
    }
};

}  // namespace clerk

std::unique_ptr<RightsSweep> clerkSweep()
{
    return std::make_unique<clerk::ClerkSweep>();
}

}  // namespace kv::tools
