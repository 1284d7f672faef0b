#pragma once

#include "registries/PartyAddressLookups.h"

#include <QStringList>
#include <QVariantMap>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The look-ups behind the client's main address: those of every party, and
// the client's phone columns.
class ClientMainAddress {
public:
    using Municipio = PartyAddressLookups::Municipio;
    static std::optional<Municipio> municipio(int codigo) { return PartyAddressLookups::doCodigo(codigo); }
    static std::optional<Municipio> municipioDaCidade(const QString& cidade)
    {
        return PartyAddressLookups::daCidade(cidade);
    }
    static bool paisExiste(const QString& sigla) { return PartyAddressLookups::paisExiste(sigla); }

    // The municipality search's statement over the typed city, and the
    // value of its city parameter.
    static QString pesquisaMunicipioSql();
    static QVariantMap pesquisaMunicipioParametros(const QString& cidade);
    // The phone columns of the client that show a mask chosen by the length
    // of their value, and the three of them typed as bare digits (their mask
    // is taken off while typed).
    static const QStringList& colunasTelefone();
    static const QStringList& telefonesDigitados();
    // Gives each phone column the mask of its current value's length
    // (literals not stored); a value of no known length gets none.
    static void definirMascarasTelefone(db::DataSet& clientes);
};

}  // namespace kv::registries
