#include "sales/AuditedRows.h"

#include "db/DataSet.h"
#include "db/Field.h"
#include "db/TableUpdates.h"
#include "db/UnitOfWork.h"
#include "ui/TKvQuery.h"

#include <QSet>

#include <memory>

namespace kv::sales {

namespace {

QString chaveDe(const QStringList& chaves, const std::function<QString(const QString&)>& valor)
{
    QStringList partes;
    for (const QString& c : chaves)
        partes << valor(c);
    return partes.join(QLatin1Char('|'));
}

}  // namespace

void gravarLinhasAuditadas(db::UnitOfWork& work, const QString& tabela, const QStringList& chaves,
                           const QString& filtro, const QVariantMap& params, const QList<OrderRow>& linhas,
                           const AuditContext& audit)
{
    auto q = std::make_shared<ui::TKvQuery>(QStringLiteral("select * from %1 where %2").arg(tabela, filtro));
    q->setConnectionName(work.connectionName());
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q->setParam(it.key(), it.value());
    db::useTableUpdates(*q, tabela, chaves);
    q->setCachedUpdates(true);
    q->Log = true;
    q->User = audit.usuario;
    q->Empresa = audit.empresa;
    q->MaxLog = audit.maxLog;
    q->PrimaryKeys = chaves;
    q->Codigo = audit.codigo;
    q->Tipo = audit.tipo;
    q->open();

    QSet<QString> novas;
    for (const OrderRow& r : linhas)
        novas.insert(chaveDe(chaves, [&](const QString& c) { return textOf(r, c); }));
    for (int i = q->recordCount(); i >= 1; --i) {
        q->setRecNo(i);
        if (!novas.contains(chaveDe(chaves, [&](const QString& c) { return q->field(c).asString(); })))
            q->deleteRecord();
    }
    for (const OrderRow& r : linhas) {
        bool achou = false;
        for (int i = 1; i <= q->recordCount() && !achou; ++i) {
            q->setRecNo(i);
            achou = chaveDe(chaves, [&](const QString& c) { return q->field(c).asString(); }) ==
                    chaveDe(chaves, [&](const QString& c) { return textOf(r, c); });
        }
        if (achou)
            q->edit();
        else
            q->append();
        for (auto it = r.constBegin(); it != r.constEnd(); ++it) {
            if (!q->hasField(it.key()))
                continue;
            const db::Field f = q->field(it.key());
            // A value equal to the stored one is left as read, so the log
            // records only what changed.
            const bool nulo = !it.value().isValid() || it.value().isNull();
            if (achou && nulo && f.isNull())
                continue;
            if (it.value().metaType() == QMetaType::fromType<Decimal>()) {
                const Decimal d = it.value().value<Decimal>();
                if (achou && !f.isNull() && f.asDecimal() == d)
                    continue;
                f.setValue(d);
            } else {
                if (achou && !nulo && !f.isNull() && db::Field::toText(it.value()) == f.asString())
                    continue;
                f.setValue(it.value());
            }
        }
        q->post();
    }
    q->applyUpdates(work.transaction());
    work.afterCommit([q] { q->commitUpdates(); });
}

std::unique_ptr<ui::TKvQuery> consultaAuditadaDoPedido(int pvRegistro, const AuditContext& audit)
{
    auto q =
        std::make_unique<ui::TKvQuery>(QStringLiteral("select * from PEDIDOVENDAS where PV_REGISTRO = :K"));
    q->setParam(QStringLiteral("K"), pvRegistro);
    q->Log = true;
    q->User = audit.usuario;
    q->Empresa = audit.empresa;
    q->MaxLog = audit.maxLog;
    q->PrimaryKeys = QStringList{QStringLiteral("PV_REGISTRO")};
    q->open();
    q->Codigo = q->isEmpty() ? QString() : q->field(QStringLiteral("PV_NUMERO")).asString();
    q->Tipo = audit.tipo;
    return q;
}

std::unique_ptr<ui::TKvQuery> consultaAuditadaDoItem(int pvRegistro, int itNumero, const AuditContext& audit)
{
    auto q = std::make_unique<ui::TKvQuery>(
        QStringLiteral("select * from PEDIDOVENDASITENS where PV_REGISTRO = :K and IT_NUMERO = :N"));
    q->setParam(QStringLiteral("K"), pvRegistro);
    q->setParam(QStringLiteral("N"), itNumero);
    q->Log = true;
    q->User = audit.usuario;
    q->Empresa = audit.empresa;
    q->MaxLog = audit.maxLog;
    q->PrimaryKeys = QStringList{QStringLiteral("PV_REGISTRO"), QStringLiteral("IT_NUMERO")};
    q->open();
    q->Codigo = audit.codigo;
    q->Tipo = audit.tipo;
    return q;
}

}  // namespace kv::sales
