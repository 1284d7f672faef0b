#pragma once

#include <QStringList>

class QComboBox;
class QLineEdit;

namespace kv::registries {

// Edit behaviours the seller and buyer pages share.
// Letters typed into a house number are dropped.
void semLetras(QLineEdit* edit);
// Only digits may be typed (documents, postal codes, phones).
void soDigitos(QLineEdit* edit);
// The state list of the local state table (an empty first item).
void preencherEstados(QComboBox* combo);

}  // namespace kv::registries
