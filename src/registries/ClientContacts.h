#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

class QObject;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The contact persons of a client (CLICONTATOS) as the client form edits
// them: a cached list that the client's save writes under the client's key.
class ClientContacts {
public:
    // The contacts of one client (parameter CFCODIGO), cached; nothing is
    // written through it: the client's save writes its rows.
    static db::DataSet* criarQuContatos(QObject* parent);
    static void abrir(db::DataSet& contatos, int cliente);
    // A new contact row: the client's key and a key drawn from the generator.
    static void novoContato(db::DataSet& contatos, int cliente);
    // Every row of the list, by column name, for the save.
    static QList<QVariantMap> linhas(db::DataSet& contatos);

    // The send flags toggle: 'S' becomes 'N', anything else 'S'.
    static QString alternarEnvio(const QString& valor);
    // A typed birth date (dd/mm/yyyy or d/m/yyyy, the mask's blanks allowed for "no
    // date"); nullopt when the text is not a date. An empty date is a null QDate.
    static std::optional<QDate> dataNascimento(const QString& texto);
    // Leaving the grid with a row being typed: kept (posted) when it has a
    // name, dropped (cancelled) otherwise.
    static void aoSairDaGrade(db::DataSet& contatos);
};

}  // namespace kv::registries
