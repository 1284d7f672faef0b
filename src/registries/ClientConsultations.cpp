/*
 * Fills the requests that open other forms for the shown client; nothing is queried or opened
 * here.
 */
#include "registries/ClientConsultations.h"

namespace kv::registries {

sales::OrderQueryRequest ClientConsultations::consultaPedidos(const Cliente& c)
{
    sales::OrderQueryRequest r;
    r.selecao = 0;
    r.vendedor = c.codigoVendedor;
    // Both ends of the range hold the same value, which narrows the orders to this one client.
    r.clienteInicial = c.reduzido;
    r.clienteFinal = c.reduzido;
    r.empresa = c.empresa;
    return r;
}

finance::receivables::ClientTitlesRequest ClientConsultations::consultaDuplicatas(const Cliente& c)
{
    finance::receivables::ClientTitlesRequest r;
    r.ordem = 4;
    r.reduzidoInicial = c.reduzido;
    r.reduzidoFinal = c.reduzido;
    r.cliente = c.cfcodigo;
    r.empresa = c.empresa;
    r.irParaUltimo = true;
    return r;
}

finance::receivables::FinancialRecordRequest ClientConsultations::fichaFinanceira(const Cliente& c)
{
    // Only "2", with surrounding blanks ignored, selects CPF and RG; any other type, blank
    // included, shows CNPJ and state registration.
    const bool pessoa = c.tipo.trimmed() == QLatin1String("2");
    finance::receivables::FinancialRecordRequest r;
    r.cliente = c.cfcodigo;
    r.rotuloDocumento = pessoa ? QStringLiteral("CPF") : QStringLiteral("CNPJ");
    r.documento = pessoa ? c.cpf : c.cnpj;
    r.rotuloInscricao = pessoa ? QStringLiteral("RG") : QStringLiteral("Insc.Estadual");
    r.inscricao = pessoa ? c.rg : c.inscricao;
    return r;
}

// Takes the key and the displayed code separately, and passes both on without checking that they
// belong together.
finance::recurring::FixedRevenuesRequest ClientConsultations::contratos(int chaveEmMaos,
                                                                        const QString& cfcodigoMostrado)
{
    finance::recurring::FixedRevenuesRequest r;
    r.cliente = chaveEmMaos;
    r.codigoCliente = cfcodigoMostrado;
    r.escopo = QStringLiteral("CLIENTE");
    r.doCadastroCliente = true;
    return r;
}

}  // namespace kv::registries
