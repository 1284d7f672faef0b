#pragma once

#include "ui/FormEntryTypes.h"
#include "ui/SearchHooks.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <any>
#include <functional>
#include <optional>

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// The registry forms that a search's "Cadastro" button can open, by form
// name (compared exactly, case included). Each subsystem registers its
// forms at start-up; a search whose form is not registered keeps the button
// disabled.
class RegisterForms {
public:
    struct Context {
        const db::DataSet* list = nullptr;  // the search list, on its current row
        QString valorFiltro;                // the search's fixed filter value
        int foRegistro = 0;                 // FO_REGISTRO of the row before the form opened, 0 without it
    };
    // Creates the form (top level, not modal) with the user's rights on the
    // search's menu item.
    using Factory = std::function<QWidget*(const MenuRights& rights)>;
    // LocalizarRegistro: positions the form on the search list's current row.
    // Called only when the list has at least one row; a missing column throws.
    using Locate = std::function<void(QWidget& form, const Context& context)>;
    // Called before the form is shown (the client address forms take the
    // client code from the fixed filter value here).
    using Prepare = std::function<void(QWidget& form, const Context& context)>;

    // How a form opened by another subsystem takes its typed request and
    // gives back its typed result (see openForm).
    struct EntryPoint {
        FormEntryTypes types;
        std::function<void(QWidget& form, const std::any& request)> start;
        std::function<std::any(QWidget& form)> finish;
    };

    struct Entry {
        Factory create;
        Locate locate;
        Prepare prepare;
        std::optional<EntryPoint> entryPoint;  // none: the form takes no typed request
        QString governingItem;                 // set by gateByMenuItem; empty: the form's own name
        bool gated = false;                    // set by add, once its factory follows the rights
    };

    // Registers a form that other subsystems open with a typed request. The
    // form declares `using Request = ...; using Result = ...;`, takes the
    // request in `applyRequest(const Request&)` before it is shown, and
    // gives the result back in `Result handBack() const` after it closes.
    template <class Form>
    static void addEntryPoint(const QString& formName, std::function<Form*(const MenuRights&)> create)
    {
        using Request = typename Form::Request;
        using Result = typename Form::Result;
        Entry entry;
        entry.create = [create](const MenuRights& rights) -> QWidget* { return create(rights); };
        entry.entryPoint =
            EntryPoint{FormEntryTypes::of<Request, Result>(),
                       [](QWidget& form, const std::any& request) {
                           static_cast<Form&>(form).applyRequest(std::any_cast<const Request&>(request));
                       },
                       [](QWidget& form) -> std::any { return static_cast<Form&>(form).handBack(); }};
        add(formName, std::move(entry));
    }

    // Registers a window made by its default constructor and freed when it
    // is closed, opened with no typed request.
    template <class Form>
    static void addWindow(const QString& formName)
    {
        Entry entry;
        entry.create = [](const MenuRights&) -> QWidget* {
            auto* form = new Form;
            form->setAttribute(Qt::WA_DeleteOnClose);
            return form;
        };
        add(formName, std::move(entry));
    }

    static void add(const QString& formName, Entry entry);
    // Every registered form's write commands (see gateWriteButtons) follow the
    // logged-in user's rights on the menu item that governs it, whoever opens
    // it and with whatever rights the opener passes. This names that item:
    // `rightsForm` (the form itself when empty; the parent form for a child
    // window that has no menu item of its own).
    static void gateByMenuItem(const QString& formName, const QString& rightsForm = {});
    // The form name of the menu item whose rights govern the registered
    // form: the one gateByMenuItem gave, else the form's own name (a class
    // name as its catalogue names the form). Empty for an unknown name.
    static QString governingItem(const QString& formOrClassName);
    static void remove(const QString& formName);
    static bool contains(const QString& formName);
    // By form name, or by class name ("TfrmCadFormaPagto"), case ignored.
    static const Entry* find(const QString& formName);
    // The form names that have a factory.
    static QStringList names();
    // Creates the named form with the given rights (no search context);
    // null when it has no factory.
    static QWidget* create(const QString& formOrClassName, const MenuRights& rights = {});

    // AbrirCadastro: loads the logged-in user's rights on `menuName` (a
    // snapshot for the form; the process's rights holder is left alone),
    // reuses the open form of that name (maximising it when minimised) or
    // creates one, shows it and positions it. Returns the form; null, after
    // telling the user (sayNotBuilt), when no factory has the name.
    static QWidget* open(const QString& formName, const QString& menuName, const Context& context);
    // The search's "Cadastro": the same.
    static QWidget* openRegister(const QString& formName, const QString& menuName, const Context& context);
    // What every button whose form is not built yet tells the user, and the
    // box that tells it: "O formulário X ainda não está disponível neste programa.".
    static QString notBuiltMessage(const QString& formName);
    static void sayNotBuilt(const QString& formName);

private:
    static QHash<QString, Entry>& entries();
};

}  // namespace kv::ui
