#pragma once

#include <QString>
#include <QVariant>

namespace kv {

// Makes a company the current fiscal company: its EMPRESA row, and its PARAMT
// row when it has one, are copied into the suite's settings, which are then
// written to the registry. A blank code is read from the registry's current
// company. A company that is not in EMPRESA clears every one of those
// settings (the code included) and gives false. When EMPRESA cannot be
// opened the settings are left alone and false is given.
bool CarregarEmpresaFiscal(QString codigo);

// A column's value as the settings keep it: "True"/"False", a date as
// dd/mm/yyyy, anything else as its text.
QString TextoConfiguracao(const QVariant& valor);

}  // namespace kv
