#include "sales/forms/OrderLogView.h"

#include "platform/MessageService.h"
#include "sales/AuditedRows.h"
#include "ui/TKvQuery.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"

namespace kv::sales {

void mostrarLogDoPedido(int pvRegistro, const QString& empresa, const QString& legenda)
{
    try {
        AuditContext audit;
        audit.usuario = users::configModulos().Usuario;
        audit.empresa = empresa;
        audit.tipo = QStringLiteral("PV");
        const auto consulta = consultaAuditadaDoPedido(pvRegistro, audit);
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        ui::VerLogCodigo(*consulta, QStringLiteral("PV_NUMERO"), QStringLiteral("Pedido"), QStringLiteral("PV"),
                         e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(legenda, QString::fromUtf8(ex.what()));
    }
}

void mostrarLogDoItem(int pvRegistro, int itNumero, const QString& empresa, const QString& legenda)
{
    try {
        AuditContext audit;
        audit.usuario = users::configModulos().Usuario;
        audit.empresa = empresa;
        audit.tipo = QStringLiteral("PV");
        const auto consulta = consultaAuditadaDoItem(pvRegistro, itNumero, audit);
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        ui::VerLog(*consulta, e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(legenda, QString::fromUtf8(ex.what()));
    }
}

}  // namespace kv::sales
