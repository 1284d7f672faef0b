#include "sales/OrderApproval.h"

#include "db/UnitOfWork.h"
#include "sales/OrderAmounts.h"
#include "sales/OrderReads.h"

#include <stdexcept>

namespace kv::sales {

namespace {

constexpr int kCasasAprovacao = 2;

Decimal pct(const Decimal& taxa, const Decimal& base)
{
    return (taxa * base).divided(kCem, kCasasAprovacao);
}

std::optional<SalesManager> gerenteDe(const OrderRow& r)
{
    if (r.isEmpty())
        return std::nullopt;
    return SalesManager{integerOf(r, QStringLiteral("VE_REGISTRO")), integerOf(r, QStringLiteral("VE_CODIGO")),
                        textOf(r, QStringLiteral("VE_DESCRICAO")).trimmed()};
}

}  // namespace

std::optional<OrderOnTheRoad> OrderApproval::lerPedido(int pv)
{
    const OrderRow h = readRow(QStringLiteral("select p.*, n.NV_NIVEL from PEDIDOVENDAS p left join PEDIDOVENDAS_NIVEL n "
                                              "on n.NV_REGISTRO = p.NV_REGISTRO where p.PV_REGISTRO = :K"),
                               chave(pv));
    if (h.isEmpty())
        return std::nullopt;
    OrderOnTheRoad o;
    o.registro = pv;
    o.header = h;
    o.empresa = textOf(h, QStringLiteral("CECODEMP"));
    o.numero = integerOf(h, QStringLiteral("PV_NUMERO"));
    o.cliente = integerOf(h, QStringLiteral("CFCODIGO"));
    o.vendedor = integerOf(h, QStringLiteral("VE_REGISTRO"));
    o.gerencia = integerOf(h, QStringLiteral("VE_GERENCIA"));
    o.aprovado = textOf(h, QStringLiteral("VE_APROVADO")).trimmed() == QLatin1String("S");
    o.cancelado = textOf(h, QStringLiteral("VE_CANCELADO")).trimmed() == QLatin1String("S");
    o.nivel = integerOf(h, QStringLiteral("NV_NIVEL"));
    o.dataAprovacao = h.value(QStringLiteral("PV_DTAAPROVACAO")).toDate();
    const QList<OrderRow> itens = readRows(
        QStringLiteral("select * from PEDIDOVENDASITENS where PV_REGISTRO = :K order by IT_NUMERO"), chave(pv));
    for (const OrderRow& i : itens)
        (integerOf(i, QStringLiteral("IT_NUMERO")) < 10000 ? o.produtos : o.servicos) << i;
    return o;
}

bool OrderApproval::modoAprovacao(bool aprovado, int nivelDoPedido, int nivelEscolhido)
{
    return !aprovado && nivelDoPedido <= nivelEscolhido;
}

std::optional<SalesManager> OrderApproval::responsavelProposto(const OrderOnTheRoad& p)
{
    if (p.gerencia > 0) {
        if (auto g = gerenteDe(readRow(QStringLiteral("select VE_REGISTRO, VE_CODIGO, VE_DESCRICAO from VENDEDORES "
                                                      "where VE_REGISTRO = :G"),
                                       {{QStringLiteral("G"), p.gerencia}})))
            return g;
    }
    return gerenteDe(readRow(QStringLiteral("select g.VE_REGISTRO, g.VE_CODIGO, g.VE_DESCRICAO from VENDEDORES v "
                                            "join VW_GERENTE_VENDAS g on g.VE_REGISTRO = v.VE_GERENCIA "
                                            "where v.VE_REGISTRO = :V"),
                             {{QStringLiteral("V"), p.vendedor}}));
}

std::optional<SalesManager> OrderApproval::validarAprovador(const QString& empresa, const QString& codigo)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return gerenteDe(readRow(QStringLiteral("select VE_REGISTRO, VE_CODIGO, VE_DESCRICAO from VENDEDORES where "
                                            "CECODEMP = :E and VE_APROVAPEDIDO = 'S' and VE_CODIGO = :C"),
                             {{QStringLiteral("E"), empresa}, {QStringLiteral("C"), c}}));
}

void OrderApproval::recalcularPedido(OrderRow& h, QList<OrderRow>& produtos)
{
    Decimal icms, ipi, soma;
    for (OrderRow& i : produtos) {
        const Decimal bruto = (quantityAsDecimal(measureOf(i, QStringLiteral("IT_QUANTIDADE"))) *
                               decimalOf(i, QStringLiteral("IT_VLRUNITARIO")))
                                  .rounded(kCasasAprovacao);
        const Decimal desconto = pct(decimalOf(i, QStringLiteral("IT_ALQDESCONTO")), bruto);
        const Decimal base = bruto - desconto - decimalOf(i, QStringLiteral("IT_VLRDESCRATEIO"));
        const Decimal vIpi = pct(decimalOf(i, QStringLiteral("IT_ALQIPI")), base);
        const Decimal aliquotaIcms = decimalOf(i, QStringLiteral("IT_ALQICMS"));
        const Decimal vIcms = textOf(i, QStringLiteral("IT_RTICMSTIPO")).trimmed() == QLatin1String("2")
                                  ? pct(aliquotaIcms, base + vIpi)
                                  : pct(aliquotaIcms, base);
        setDecimal(i, QStringLiteral("IT_VLRDESCONTO"), desconto);
        setDecimal(i, QStringLiteral("IT_VLRICMS"), vIcms);
        setDecimal(i, QStringLiteral("IT_VLRIPI"), vIpi);
        setDecimal(i, QStringLiteral("IT_VLRSUBTOTAL"), base);
        setDecimal(i, QStringLiteral("IT_VLRTOTAL"), base + vIpi);
        icms += vIcms;
        ipi += vIpi;
        soma += base + vIpi;
    }
    setDecimal(h, QStringLiteral("PV_VLRICMS"), icms);
    setDecimal(h, QStringLiteral("PV_VLRIPI"), ipi);
    const Decimal total = decimalOf(h, QStringLiteral("PV_VLROUTRASDESP")) + decimalOf(h, QStringLiteral("PV_VLRFRETE")) +
                          decimalOf(h, QStringLiteral("PV_VLRSEGURO")) + soma +
                          pct(decimalOf(h, QStringLiteral("PV_PERCENCARGOSFINANC")), soma);
    setDecimal(h, QStringLiteral("PV_VLRTOTALNF"), total);
}

std::optional<int> OrderApproval::proximoNivel(int nivel)
{
    const QVariant v = readValue(QStringLiteral("select first 1 NV_REGISTRO from PEDIDOVENDAS_NIVEL where NV_TIPO = 'M' "
                                                "and NV_NIVEL > :N order by NV_NIVEL"),
                                 {{QStringLiteral("N"), nivel}});
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

std::optional<OrderInstalmentInput> OrderApproval::parcelasDaAprovacao(const OrderOnTheRoad& p, const QString& empresa)
{
    const OrderRow& h = p.header;
    const OrderRow op = readRow(QStringLiteral("select OD_INTEGRA, OD_INTEGRANANOTA from OPSAIDA where OD_REGISTRO = :O "
                                               "and CECODEMP = :E"),
                                {{QStringLiteral("O"), integerOf(h, QStringLiteral("OD_REGISTRO"))},
                                 {QStringLiteral("E"), empresa}});
    if (op.isEmpty() || textOf(op, QStringLiteral("OD_INTEGRA")).trimmed() != QLatin1String("S"))
        return std::nullopt;
    const QString naNota = textOf(op, QStringLiteral("OD_INTEGRANANOTA")).trimmed();
    OrderInstalmentInput in;
    if (naNota == QLatin1String("S")) {
        in.valor = decimalOf(h, QStringLiteral("PV_VLRENTRADA"));
        in.formaPagamento = integerOf(h, QStringLiteral("FO_REGISTRO1"));
    } else if (naNota == QLatin1String("N")) {
        in.valor = decimalOf(h, QStringLiteral("PV_VLRTOTALNF"));
        in.formaPagamento = integerOf(h, QStringLiteral("FO_REGISTRO"));
    } else {
        return std::nullopt;
    }
    if (in.valor.sign() <= 0)
        return std::nullopt;
    in.pvRegistro = p.registro;
    in.pvNumero = p.numero;
    in.odRegistro = integerOf(h, QStringLiteral("OD_REGISTRO"));
    in.cliente = p.cliente;
    in.emissao = h.value(QStringLiteral("PV_DTAEMISSAO")).toDate();
    in.empresa = empresa;
    return in;
}

OrderApproval::Resultado OrderApproval::aprovar(const Aprovacao& a)
{
    Resultado r;
    db::UnitOfWork work;
    OrderRow h = readRow(QStringLiteral("select * from PEDIDOVENDAS where PV_REGISTRO = :K"), chave(a.pvRegistro));
    if (h.isEmpty())
        throw std::runtime_error("Pedido não encontrado.");
    QList<OrderRow> produtos = a.produtos;
    if (a.desconto1)
        setDecimal(h, QStringLiteral("PV_PERCDESC1"), *a.desconto1);
    if (a.desconto2)
        setDecimal(h, QStringLiteral("PV_PERCDESC2"), *a.desconto2);
    recalcularPedido(h, produtos);
    for (const OrderRow& i : produtos)
        writeStatement(QStringLiteral("update PEDIDOVENDASITENS set IT_QUANTIDADE = :Q, IT_VLRDESCONTO = :D, "
                                      "IT_VLRICMS = :I, IT_VLRIPI = :P, IT_VLRSUBTOTAL = :S, IT_VLRTOTAL = :T "
                                      "where PV_REGISTRO = :K and IT_NUMERO = :N"),
                       {{QStringLiteral("Q"), measureOf(i, QStringLiteral("IT_QUANTIDADE"))},
                        {QStringLiteral("D"), i.value(QStringLiteral("IT_VLRDESCONTO"))},
                        {QStringLiteral("I"), i.value(QStringLiteral("IT_VLRICMS"))},
                        {QStringLiteral("P"), i.value(QStringLiteral("IT_VLRIPI"))},
                        {QStringLiteral("S"), i.value(QStringLiteral("IT_VLRSUBTOTAL"))},
                        {QStringLiteral("T"), i.value(QStringLiteral("IT_VLRTOTAL"))},
                        {QStringLiteral("K"), a.pvRegistro},
                        {QStringLiteral("N"), integerOf(i, QStringLiteral("IT_NUMERO"))}});

    const std::optional<int> proximo = proximoNivel(a.nivelEscolhido);
    r.aprovado = !proximo;
    r.registroNivel = proximo ? *proximo : a.registroNivel;
    QVariantMap p{{QStringLiteral("G"), a.aprovador > 0 ? QVariant(a.aprovador) : QVariant()},
                  {QStringLiteral("NV"), r.registroNivel},
                  {QStringLiteral("K"), a.pvRegistro},
                  {QStringLiteral("D1"), h.value(QStringLiteral("PV_PERCDESC1"))},
                  {QStringLiteral("D2"), h.value(QStringLiteral("PV_PERCDESC2"))},
                  {QStringLiteral("ICMS"), h.value(QStringLiteral("PV_VLRICMS"))},
                  {QStringLiteral("IPI"), h.value(QStringLiteral("PV_VLRIPI"))},
                  {QStringLiteral("TOT"), h.value(QStringLiteral("PV_VLRTOTALNF"))}};
    p.insert(QStringLiteral("AP"), r.aprovado ? QStringLiteral("S") : QStringLiteral(""));
    p.insert(QStringLiteral("DT"), r.aprovado ? QVariant(a.data) : QVariant(QMetaType(QMetaType::QDate)));
    writeStatement(QStringLiteral("update PEDIDOVENDAS set VE_GERENCIA = :G, VE_APROVADO = :AP, PV_DTAAPROVACAO = :DT, "
                                  "NV_REGISTRO = :NV, PV_TIPO = 'PV', PV_PERCDESC1 = :D1, PV_PERCDESC2 = :D2, "
                                  "PV_VLRICMS = :ICMS, PV_VLRIPI = :IPI, PV_VLRTOTALNF = :TOT where PV_REGISTRO = :K"),
                   p);
    writeStatement(QStringLiteral("insert into PEDIDOVENDAS_APROVACAO (PA_DATA, PV_REGISTRO, NV_REGISTRO, US_REGISTRO) "
                                  "values (current_timestamp, :K, :N, :U)"),
                   {{QStringLiteral("K"), a.pvRegistro},
                    {QStringLiteral("N"), a.registroNivel},
                    {QStringLiteral("U"), a.usuario}});
    if (a.entrada)
        r.titulos = OrderInstalments::gravar(*a.entrada, a.parcelas);
    work.commit();
    return r;
}

bool OrderApproval::pedidoFaturado(int pv)
{
    return readValue(QStringLiteral("select first 1 PV_REGISTRO from NOTASAIDA where PV_REGISTRO = :K and "
                                    "(NF_STATUS is null or NF_STATUS <> '2')"),
                     chave(pv))
        .isValid();
}

std::optional<QString> OrderApproval::retirarAprovacao(int pv, int registroNivel, int usuario)
{
    if (pedidoFaturado(pv))
        return QStringLiteral("Pedido já Faturado.");
    db::UnitOfWork work;
    writeStatement(QStringLiteral("update PEDIDOVENDAS set VE_APROVADO = null, PV_DTAAPROVACAO = null, NV_REGISTRO = :N "
                                  "where PV_REGISTRO = :K"),
                   {{QStringLiteral("N"), registroNivel}, {QStringLiteral("K"), pv}});
    writeStatement(QStringLiteral("insert into PEDIDOVENDAS_APROVACAO (PA_DATA, PV_REGISTRO, NV_REGISTRO, US_REGISTRO, "
                                  "PA_CANCELA) values (current_timestamp, :K, :N, :U, 'S')"),
                   {{QStringLiteral("K"), pv}, {QStringLiteral("N"), registroNivel}, {QStringLiteral("U"), usuario}});
    work.commit();
    return std::nullopt;
}

}  // namespace kv::sales
