#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::db {
class UnitOfWork;
}

namespace kv::ui {

// Who and what the audit log records for a save's writes.
struct AuditContext {
    int usuario = 0;
    QString empresa;
    int maxLog = 0;
    QString codigo;  // the document's number, TABLOG.TB_CODIGO
    QString tipo;    // TABLOG.TB_TIPO
};

// Makes the rows of `tabela` that `filtro` selects (a WHERE condition with
// :named values from `params`, written by the program) be `linhas` (column
// name in upper case → value; amounts as kv::Decimal), matched by the key
// columns: rows no longer there are deleted, the others changed or inserted
// with the columns each row holds. Every insert, change and delete goes into
// the audit log, inside the caller's unit of work. With `colunas` only those
// columns (the keys among them) are read, written and compared, for a caller
// that changes a few columns of a wide table; without, every column.
void gravarLinhasAuditadas(db::UnitOfWork& work, const QString& tabela, const QStringList& chaves,
                           const QString& filtro, const QVariantMap& params, const QList<QVariantMap>& linhas,
                           const AuditContext& audit, const QStringList& colunas = {});

}  // namespace kv::ui
