#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::finance::reports {

// The companies and codes an analysis run covers, written into
// CAPTURA_EMPRESA and CAPTURA_CODIGO under the program's run code for the
// analysis procedure to read. Each capture first purges the rows of every
// run code captured before `hoje`, then the run's own rows of any day. Every
// value is bound. Each statement runs on its own; a failure raises
// db::DatabaseError and leaves what ran before.
class AnalysisCapture {
public:
    // One row per company, in list order (a company twice: two rows).
    static void CapturarEmpresas(const QStringList& empresas, const QString& codigoExecucao,
                                 const QDate& hoje = QDate::currentDate());

    // Two-level codes (group, item); an item left empty is stored null, as
    // single client or supplier codes are.
    static void CapturarCodigos(const QList<QPair<int, std::optional<int>>>& codigos,
                                const QString& codigoExecucao, const QDate& hoje = QDate::currentDate());

    // Every client (or every supplier) of the database, with the server's
    // date and time.
    enum class Todos { Clientes, Fornecedores };
    static void CapturarTodos(Todos quem, const QString& codigoExecucao, const QDate& hoje = QDate::currentDate());
};

}  // namespace kv::finance::reports
