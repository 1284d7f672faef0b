#pragma once

#include <QString>

#include <optional>

namespace kv::registries {

// The look-ups behind the city, municipality-code and country edits of the
// party registries. Throw db::DatabaseError.
class PartyAddressLookups {
public:
    struct Municipio {
        int codigo = 0;
        QString descricao;
        QString estado;  // from the code's state digits
    };
    // The municipality of that name (without regard to case), when only one has the
    // name; none when no or several municipalities do.
    static std::optional<Municipio> daCidade(const QString& cidade);
    static std::optional<Municipio> doCodigo(int codigo);
    // The country initials are in TABELA_PAISES, without regard to case.
    static bool paisExiste(const QString& sigla);
    // The country search's statement.
    static QString pesquisaPaisesSql();
};

}  // namespace kv::registries
