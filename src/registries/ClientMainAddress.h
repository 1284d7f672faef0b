#pragma once

#include "registries/PartyAddressLookups.h"

namespace kv::registries {

// The look-ups behind the client's main address: those of every party.
class ClientMainAddress {
public:
    using Municipio = PartyAddressLookups::Municipio;
    static std::optional<Municipio> municipio(int codigo) { return PartyAddressLookups::doCodigo(codigo); }
    static std::optional<Municipio> municipioDaCidade(const QString& cidade)
    {
        return PartyAddressLookups::daCidade(cidade);
    }
    static bool paisExiste(const QString& sigla) { return PartyAddressLookups::paisExiste(sigla); }
};

}  // namespace kv::registries
