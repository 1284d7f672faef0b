#pragma once

#include "sales/OrderRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace kv::db {
class UnitOfWork;
}
namespace kv::ui {
class TKvQuery;
}

namespace kv::sales {

// Who and what the audit log records for the order's writes.
struct AuditContext {
    int usuario = 0;
    QString empresa;
    int maxLog = 0;
    QString codigo;  // the document's number
    QString tipo;    // 'PV' or 'OR'
};

// Makes the rows of `tabela` that `filtro` selects (a WHERE condition with
// :named values from `params`, written by the program) be `linhas`, matched
// by the key columns: rows no longer there are deleted, the others changed
// or inserted with the columns each row holds. Every insert, change and
// delete goes into the audit log, inside the caller's unit of work.
void gravarLinhasAuditadas(db::UnitOfWork& work, const QString& tabela, const QStringList& chaves,
                           const QString& filtro, const QVariantMap& params, const QList<OrderRow>& linhas,
                           const AuditContext& audit);

// The document's header as an open audited query, for the audit log viewer.
std::unique_ptr<ui::TKvQuery> consultaAuditadaDoPedido(int pvRegistro, const AuditContext& audit);
// One item of the document (by its number) as an open audited query.
std::unique_ptr<ui::TKvQuery> consultaAuditadaDoItem(int pvRegistro, int itNumero, const AuditContext& audit);

}  // namespace kv::sales
