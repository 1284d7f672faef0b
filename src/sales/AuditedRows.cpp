#include "sales/AuditedRows.h"

#include "ui/TKvQuery.h"

#include <memory>

namespace kv::sales {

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
