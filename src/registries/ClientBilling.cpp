/*
 * Looks up a client's collection data, reads a typed collection code and settles the automatic
 * debit box, in three independent functions that keep no state.
 */
#include "registries/ClientBilling.h"

#include "registries/BoundStatement.h"
#include "db/Statement.h"

namespace kv::registries {

std::optional<ClientBilling::DadosCobranca> ClientBilling::dadosCobranca(int registro)
{
    QSqlQuery q = executarComValores(
        QStringLiteral("select CM_REGISTRO, CM_DESCRICAO from CLI_COBRANCA where CM_REGISTRO = :R"),
        {{QStringLiteral("R"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    return DadosCobranca{q.value(0).toInt(), q.value(1).toString().trimmed()};
}

std::optional<int> ClientBilling::codigoDigitado(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // Text such as "12a", or a number too large for an int, gives 0, which callers can tell from
    // blank.
    return ok ? n : 0;
}

ClientBilling::DebitoAutomatico ClientBilling::ajustarDebito(bool editando, bool caixaMarcada,
                                                             const QString& clDebitoAut)
{
    DebitoAutomatico d;
    if (editando) {
        d.marcado = caixaMarcada;
        d.coluna = caixaMarcada ? QStringLiteral("S") : QStringLiteral("N");
    } else {
        // While browsing, coluna stays unset, so there is no value to write back.
        d.marcado = clDebitoAut == QLatin1String("S");
    }
    d.grupoHabilitado = d.marcado;
    return d;
}

}  // namespace kv::registries
