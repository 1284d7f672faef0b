#include "finance/bank/TFrmRel_Saldos_Contas.h"

#include "registries/ReportLogo.h"
#include "users/TGeneralStatus.h"

namespace kv::finance::bank {

void TFrmRel_Saldos_Contas::QuickRep1BeforePrint(Cabecalho& c)
{
    c.usuario = users::generalStatus().UsuarioRelatorio;
    c.logo = registries::ReportLogo::carregar();
}

ui::ReportDocument TFrmRel_Saldos_Contas::QuickRep1(const AccountStatement::Extrato& extrato,
                                                    const Cabecalho& cabecalho)
{
    return AccountStatementReport::resumido(extrato, cabecalho);
}

void TFrmRel_Saldos_Contas_Analitico::FormCreate(Cabecalho& c)
{
    TFrmRel_Saldos_Contas::QuickRep1BeforePrint(c);
}

ui::ReportDocument TFrmRel_Saldos_Contas_Analitico::QuickRep1(const AccountStatement::Extrato& extrato,
                                                              const Cabecalho& cabecalho)
{
    return AccountStatementReport::detalhado(extrato, cabecalho);
}

}  // namespace kv::finance::bank
