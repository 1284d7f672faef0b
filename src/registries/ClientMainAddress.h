#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The look-ups behind the client's main address: municipality codes
// (CODMUN, the state taken from the code's first two digits) and countries
// (TABELA_PAISES).
class ClientMainAddress {
public:
    struct Municipio {
        int codigo = 0;
        QString descricao;
        QString estado;
    };
    // The municipality with that code.
    static std::optional<Municipio> municipio(int codigo);
    // The one municipality of that name (upper case); none when there are
    // none or several.
    static std::optional<Municipio> municipioDaCidade(const QString& cidade);
    // The municipality search's statement: the codes above 100 whose name
    // holds the city, upper-cased (the city inlined as a quoted literal).
    static QString pesquisaMunicipioSql(const QString& cidade);
    // The country search's statement.
    static QString pesquisaPaisesSql();
    // The phone columns of the client that show a mask chosen by the length
    // of their value, and the three of them typed as bare digits (their mask
    // is taken off while typed).
    static const QStringList& colunasTelefone();
    static const QStringList& telefonesDigitados();
    // Gives each phone column the mask of its current value's length
    // (literals not stored); a value of no known length gets none.
    static void definirMascarasTelefone(db::DataSet& clientes);

    // Whether a country has that abbreviation, without regard to case.
    static bool paisExiste(const QString& sigla);
};

}  // namespace kv::registries
