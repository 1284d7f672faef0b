#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::db {
class DataSet;
}

namespace kv::finance::bank {

// The rules of the bank accounts (CONTAS): a code unique over all
// companies, the agency and account as the bank writes them, the link to
// the accounting chart, the remittance layout and the movement flags.
class BankAccountRules {
public:
    // The registry's query: the account whose key is Data1, cached, written
    // by CT_REGISTRO (the database gives a new row its key).
    static db::DataSet* criarQuContas(QObject* parent);

    // The code of a new account: the highest of all accounts plus one.
    static int proximoCodigo();
    // Whether an account other than `excetoRegistro` has the code.
    static bool codigoCadastrado(int codigo, int excetoRegistro = 0);
    // The defaults of a new account.
    static void preencherNovo(db::DataSet& contas, int codigo);

    // The agency trimmed and zero-padded to six digits; "000000" for text
    // that is no number.
    static QString agencia(const QString& digitada);
    // The boleto layouts offered, sorted.
    static QStringList layoutsBoleto();

    // The description of a text-file layout; none when there is no such layout.
    static std::optional<QString> layout(int codigo);
    // The bank's name; none when there is no such bank.
    static std::optional<QString> banco(int codigo);
    // A company's name; none when there is no such company.
    static std::optional<QString> empresa(const QString& codigo);

    // How many rows use the account (SP_VERIFICA_INTEGRIDADE).
    static int usos(int registro);
    // Deletes the account with that key in one transaction; throws on
    // failure with nothing deleted.
    static void excluir(int registro);
};

}  // namespace kv::finance::bank
