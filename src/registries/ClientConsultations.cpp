#include "registries/ClientConsultations.h"

namespace kv::registries {

ClientConsultations::Abertura ClientConsultations::consultaPedidos(const Cliente& c)
{
    return {QStringLiteral("TFrmConsultaPedidos"),
            {{QStringLiteral("Selecao"), 0},
             {QStringLiteral("Vendedor"), c.codigoVendedor},
             {QStringLiteral("ClienteInicial"), c.reduzido},
             {QStringLiteral("ClienteFinal"), c.reduzido},
             {QStringLiteral("Empresa"), c.empresa}},
            QStringLiteral("Localizar")};
}

ClientConsultations::Abertura ClientConsultations::consultaDuplicatas(const Cliente& c)
{
    return {QStringLiteral("TfrmConsultaCliTitulos"),
            {{QStringLiteral("Ordem"), 4},
             {QStringLiteral("ReduzidoInicial"), c.reduzido},
             {QStringLiteral("ReduzidoFinal"), c.reduzido},
             {QStringLiteral("Cliente"), c.cfcodigo},
             {QStringLiteral("Empresa"), c.empresa},
             {QStringLiteral("IrParaUltimo"), true}},
            QStringLiteral("Localizar")};
}

ClientConsultations::Abertura ClientConsultations::fichaFinanceira(const Cliente& c)
{
    const bool pessoa = c.tipo.trimmed() == QLatin1String("2");
    return {
        QStringLiteral("TFrmFichaFinanceiraCliente"),
        {{QStringLiteral("Cliente"), c.cfcodigo},
         {QStringLiteral("RotuloDocumento"), pessoa ? QStringLiteral("CPF") : QStringLiteral("CNPJ")},
         {QStringLiteral("Documento"), pessoa ? c.cpf : c.cnpj},
         {QStringLiteral("RotuloInscricao"), pessoa ? QStringLiteral("RG") : QStringLiteral("Insc.Estadual")},
         {QStringLiteral("Inscricao"), pessoa ? c.rg : c.inscricao}},
        QStringLiteral("Visualizar")};
}

ClientConsultations::Abertura ClientConsultations::contratos(int chaveEmMaos, const QString& cfcodigoMostrado)
{
    return {QStringLiteral("TFrmFixosReceitas"),
            {{QStringLiteral("Cliente"), chaveEmMaos},
             {QStringLiteral("CodigoCliente"), cfcodigoMostrado},
             {QStringLiteral("Escopo"), QStringLiteral("CLIENTE")},
             {QStringLiteral("DoCadastroCliente"), true}},
            QString()};
}

}  // namespace kv::registries
