#pragma once

#include "sales/OrderRow.h"
#include "ui/AuditedRowWrites.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace kv::ui {
class TKvQuery;
}

namespace kv::sales {

// The audit context and the audited write of a table's rows are shared.
using ui::AuditContext;
using ui::gravarLinhasAuditadas;

// The document's header as an open audited query, for the audit log viewer.
std::unique_ptr<ui::TKvQuery> consultaAuditadaDoPedido(int pvRegistro, const AuditContext& audit);
// One item of the document (by its number) as an open audited query.
std::unique_ptr<ui::TKvQuery> consultaAuditadaDoItem(int pvRegistro, int itNumero, const AuditContext& audit);

}  // namespace kv::sales
