#pragma once

#include <QString>
#include <QWidget>

namespace kv::registries {

// The form's child of type W under the component name `nome`, or null.
template <class W> W* achar(QWidget& form, const QString& nome)
{
    return form.findChild<W*>(nome);
}

}  // namespace kv::registries
