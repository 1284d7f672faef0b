/*
 * Reads clients, vehicles and contract lines from a fleet database and joins them in memory into
 * one record per client document. Clients and vehicles must be loaded first, because the contract
 * pass looks both up as it goes. The result is a snapshot: doDocumento searches it without
 * touching the database again.
 */
#include "finance/recurring/FleetReader.h"

#include "db/DatabaseError.h"
#include "db/Statement.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace kv::finance::recurring {

namespace {

// Every row of one table, its columns found by name in any letter case.
void lerTabela(const QSqlDatabase& frota, const QString& tabela, const QStringList& colunas,
               const std::function<void(const QList<QVariant>&)>& linha)
{
    QSqlQuery q(frota);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select * from ") + tabela))
        throw db::DatabaseError(q.lastError().text(), q.lastQuery());
    // Positions are resolved once, before any row, so a missing column fails even on an empty
    // table. Values reach the callback in the order of colunas, which is what v[0], v[1] and so on
    // rely on.
    QList<int> indices;
    for (const QString& c : colunas) {
        const int i = q.record().indexOf(c);
        if (i < 0)
            throw db::DatabaseError(QStringLiteral("Coluna %1 não encontrada em %2").arg(c, tabela));
        indices << i;
    }
    while (db::nextRow(q)) {
        QList<QVariant> valores;
        for (int i : indices)
            valores << q.value(i);
        linha(valores);
    }
}

}  // namespace

FleetReader FleetReader::ler(const QSqlDatabase& frota)
{
    QHash<int, QString> documentoDoCliente;
    lerTabela(frota, QStringLiteral("tbf_Cliente"), {QString::fromUtf8("CódCliente"), QStringLiteral("Cnpj_Cpf")},
              [&](const QList<QVariant>& v) { documentoDoCliente.insert(v[0].toInt(), v[1].toString().trimmed()); });
    QHash<int, QString> placaDoVeiculo;
    QHash<int, int> clienteDoVeiculo;
    lerTabela(frota, QStringLiteral("tbf_Veiculo"),
              {QString::fromUtf8("CódVeiculo"), QString::fromUtf8("CódCliente"), QStringLiteral("Placa")},
              [&](const QList<QVariant>& v) {
                  placaDoVeiculo.insert(v[0].toInt(), v[2].toString().trimmed());
                  clienteDoVeiculo.insert(v[0].toInt(), v[1].toInt());
              });
    // Vehicles per document and contract, contracts in number order: a
    // document of several contracts is billed by its first.
    QHash<QString, QMap<int, int>> contratos;
    QHash<QString, QStringList> placas;
    lerTabela(frota, QStringLiteral("tbf_Contrato_Cliente_Veiculo"),
              {QString::fromUtf8("CódContrato"), QString::fromUtf8("CódCliente"), QString::fromUtf8("CódVeiculo")},
              [&](const QList<QVariant>& v) {
                  const auto doc = documentoDoCliente.constFind(v[1].toInt());
                  // The count starts at 0 on first use. Client codes that share a document add to
                  // the same entry.
                  if (doc != documentoDoCliente.constEnd())
                      ++contratos[*doc][v[0].toInt()];
                  // A plate belongs to the document of the vehicle's own client.
                  const int veiculo = v[2].toInt();
                  // The contract's client and the vehicle's may differ: the line then counts for
                  // the first one's document while the plate goes to the second's.
                  const auto dono = documentoDoCliente.constFind(clienteDoVeiculo.value(veiculo, -1));
                  if (dono != documentoDoCliente.constEnd() && placaDoVeiculo.contains(veiculo))
                      placas[*dono] << placaDoVeiculo.value(veiculo);
              });
    FleetReader r;
    // With contract 7 covering 2 vehicles and contract 4 covering 5, the count is 5, from the
    // lowest number. Plates are not split by contract, and a document with plates but no contract
    // gets no record.
    for (auto it = contratos.constBegin(); it != contratos.constEnd(); ++it)
        r.porDocumento_.insert(it.key(), Frota{it.value().first(), placas.value(it.key())});
    return r;
}

// Only outer spaces are ignored; punctuation must match the stored document.
std::optional<FleetReader::Frota> FleetReader::doDocumento(const QString& cnpjCpf) const
{
    const auto it = porDocumento_.constFind(cnpjCpf.trimmed());
    if (it == porDocumento_.constEnd())
        return std::nullopt;
    return *it;
}

}  // namespace kv::finance::recurring
