#pragma once

#include <QString>
#include <QVariantMap>

class QWidget;

namespace kv::registries {

// Opens another subsystem's form by class name through the table of
// registered forms, modally: each value of `propriedades` is set as a
// property of the form, then its slot `metodo` runs when the form has one
// (empty: none), then the form is shown until it closes and is freed.
// Returns false, showing nothing, when no form of that class is built.
bool abrirFormularioModal(QWidget* pai, const QString& classe, const QVariantMap& propriedades,
                          const QString& metodo = QString());

}  // namespace kv::registries
