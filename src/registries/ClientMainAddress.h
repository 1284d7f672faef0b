#pragma once

#include <QString>

#include <optional>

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
    // Whether a country has that abbreviation, without regard to case.
    static bool paisExiste(const QString& sigla);
};

}  // namespace kv::registries
