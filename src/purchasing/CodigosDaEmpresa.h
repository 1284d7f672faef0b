#pragma once

#include <QString>

#include <optional>

namespace kv::purchasing {

// A code typed in a purchasing header or filter, found: its key, the code
// as it is kept (padded) and its description.
struct CodigoEncontrado {
    int registro = 0;
    QString codigo;
    QString descricao;
};

// The incoming operation (OPENTRADA) of `empresa` with that code, padded to
// four digits first. Database errors throw db::DatabaseError.
std::optional<CodigoEncontrado> OperacaoEntradaDaEmpresa(const QString& digitado, const QString& empresa);
// The incoming (OPENTRADA) or, when `saida`, outgoing (OPSAIDA) operation
// with that code in any company, padded to four digits first; the lowest
// key when several companies have it.
std::optional<CodigoEncontrado> OperacaoDeQualquerEmpresa(const QString& digitado, bool saida);
// The buyer (COMPRADORES) of `empresa` with that numeric code; the code
// comes back padded to four digits. A code that is not a number is unknown.
std::optional<CodigoEncontrado> CompradorDaEmpresa(const QString& digitado, const QString& empresa);
// The company (EMPRESAS) with that code, padded to four digits first; its
// name as the description.
std::optional<CodigoEncontrado> EmpresaCadastrada(const QString& digitado);

}  // namespace kv::purchasing
