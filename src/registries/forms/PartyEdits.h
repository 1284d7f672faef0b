#pragma once

#include <QStringList>

class QComboBox;
class QLineEdit;

namespace kv::db {
class DataSet;
class FieldBinder;
}  // namespace kv::db

namespace kv::registries {

// The company the seller and buyer pages work in.
QString empresa();

// Edit behaviours the seller and buyer pages share.
// Letters typed into a house number are dropped.
void semLetras(QLineEdit* edit);
// Only digits may be typed (documents, postal codes, phones).
void soDigitos(QLineEdit* edit);
// Only the letters A to Z and a to z may be typed, at most `largura`; every
// other key that types a character is discarded, the backspace too.
void soLetras(QLineEdit* edit, int largura);
// The state list of the local state table (an empty first item).
void preencherEstados(QComboBox* combo);

// The edit masks of the seller and buyer pages, in the suite's notation:
// the documents, the postal code and the phone are stored as digits.
namespace mascaras {
inline const char* const kCnpj = "99\\.999\\.999\\/9999\\-99;0;_";
inline const char* const kCpf = "999\\.999\\.999\\-99;0;_";
inline const char* const kCep = "99999\\-999;0;_";
inline const char* const kTelefone = "!\\(9999\\)9999-9999;0;_";
}  // namespace mascaras

// While the edit has the focus its field takes the typing mask `digitacao`
// (the bound edit follows); the edit's exit puts the showing mask back.
void mascaraAoDigitar(QLineEdit* edit, db::DataSet* dataSet, const QString& campo, const QString& digitacao);
// A stored CNPJ of 15 characters beginning with "0" is shown without that
// zero, so that the 14 positions of the showing mask hold the number.
QString cnpjMostrado(const QString& valor);

}  // namespace kv::registries
