#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

namespace kv::db {
class DataSet;
}

namespace kv::finance::bank {

// The rules of the banks (BANCOS): the bank's number is its key, typed by
// the user; the logo is kept as a bitmap or a JPEG stream.
class BankRules {
public:
    // The registry's query: the bank whose number is Data1, cached, written
    // by BC_CODIGO.
    static db::DataSet* criarQuBancos(QObject* parent);

    // The bank number typed, blanks around it allowed; none for empty text
    // or text that is no number.
    static std::optional<int> codigo(const QString& digitado);
    // Whether a bank with that number exists.
    static bool existe(int codigo);
    // The bytes of a logo file as they are stored: the file when it loads as
    // a bitmap or as a JPEG; none for an empty file or any other content.
    static std::optional<QByteArray> logo(const QByteArray& arquivo);
};

}  // namespace kv::finance::bank
