#pragma once

#include <QList>
#include <QString>

namespace kv::ui {

// One form class of the suite's business modules.
struct FormClass {
    QString classe;      // the class name, "TfrmCadFormaPagto"
    int subsistema = 0;  // the subsystem that owns it (3, the shared forms, to 24)
    // For a dialog or sub-window that has no menu item of its own, the form
    // name of the item of the window that governs it ("frmReceberTit" for
    // the titles' settlement dialog); empty for a window with its own item.
    QString governa;
    // The form's name, which the menu catalogue (ME_NOME_FORM), the rights
    // and the search's register button use: the class without its "T".
    QString nome() const;
};

// The fixed table of the suite's form classes, through which the menus, the
// search's register button and the form tool open a form by name. Which of
// them can be created is told by the factories registered in the forms layer
// (RegisterForms).
class FormCatalogue {
public:
    static const QList<FormClass>& classes();
    // The class named by its class name or its form name, case ignored; null
    // when the suite has no such class.
    static const FormClass* find(const QString& nome);
    // "TfrmCadFormaPagto" -> "frmCadFormaPagto"; a form name is returned as is.
    static QString nomeDoForm(const QString& classe);
};

}  // namespace kv::ui
