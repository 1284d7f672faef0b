#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlDatabase;

namespace kv::finance::recurring {

// The optional fleet database (the ODBC source FrotaDB): per client document
// (CNPJ or CPF) the vehicles contracted and their plates, which the monthly
// billing and the pre-invoice report bill by. The fleet's driver runs
// one-table selects only, so each table is read whole by a plain select and
// the rows are joined and counted here.
class FleetReader {
public:
    struct Frota {
        int quantidade = 0;   // vehicles of the document's first contract
        QStringList placas;   // plates of the vehicles tied to the document
    };

    // Reads tbf_Cliente, tbf_Contrato_Cliente_Veiculo and tbf_Veiculo from
    // the open connection. Throws db::DatabaseError when a table cannot be
    // read.
    static FleetReader ler(const QSqlDatabase& frota);

    // The fleet of a document (exact match), none when it has no contract.
    std::optional<Frota> doDocumento(const QString& cnpjCpf) const;

private:
    QHash<QString, Frota> porDocumento_;
};

}  // namespace kv::finance::recurring
