#pragma once

#include <QMetaObject>

// The program's open forms.
namespace kv {

// Index, in the application's list of top-level windows, of the first form of
// exactly that class (a subclass does not count); -1 when none is open.
int IndiceFormularioAberto(const QMetaObject& classe);

template <typename Form> int IndiceFormularioAberto()
{
    return IndiceFormularioAberto(Form::staticMetaObject);
}

}  // namespace kv
