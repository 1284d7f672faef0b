/*
 * Loads, saves and deletes a sales order with its dependent rows, and decides whether it may still
 * be edited or deleted. gravarPedido first completes the order in memory, with key, numbers,
 * totals and discount, and then writes header, items, observation lines and delivery schedule
 * under that one key. Header and items go through the audited writer, which needs the order number
 * already drawn. The recusa functions only report a reason, so the caller has to ask them before
 * it saves or deletes.
 */
#include "sales/SalesOrderStore.h"

#include "db/UnitOfWork.h"
#include "sales/AuditedRows.h"
#include "sales/OrderNumbering.h"
#include "sales/OrderReads.h"
#include "sales/OrderValues.h"

#include <QSet>

namespace kv::sales {

namespace {

const QString kItem = QStringLiteral("IT_NUMERO");

// Products and services share one table and are told apart only by number, so each call covers its
// own range and 10000 falls in neither. The key is put into copies, which leaves the caller's
// items untouched.
void gravarItens(db::UnitOfWork& work, int pv, const QList<OrderRow>& itens, bool servicos,
                 const AuditContext& audit)
{
    QList<OrderRow> linhas;
    for (OrderRow item : itens) {
        item.insert(kPv, pv);
        linhas << item;
    }
    gravarLinhasAuditadas(work, QStringLiteral("PEDIDOVENDASITENS"), {kPv, kItem},
                          servicos ? QStringLiteral("PV_REGISTRO = :K and IT_NUMERO > 10000")
                                   : QStringLiteral("PV_REGISTRO = :K and IT_NUMERO < 10000"),
                          chave(pv), linhas, audit);
}

void gravarMensagensPedido(int pv, const QStringList& linhas)
{
    // The lines are replaced as a whole, so an empty list leaves none stored. They are numbered
    // from 0 in list order, which carregarPedido sorts by, and text beyond 70 characters is cut.
    writeStatement(QStringLiteral("delete from PED_MSGNOPEDIDO where PV_REGISTRO = :K"), chave(pv));
    for (int i = 0; i < linhas.size(); ++i)
        writeStatement(
            QStringLiteral("insert into PED_MSGNOPEDIDO (PV_REGISTRO, PED_REGISTRO, PED_DESCRICAO) "
                           "values (:K, :L, :D)"),
            {{QStringLiteral("K"), pv},
             {QStringLiteral("L"), i},
             {QStringLiteral("D"), linhas.at(i).left(70)}});
}

void gravarProgramacaoEntrega(int pv, const SalesOrder& order)
{
    // These are the rows to keep, limited to items that are still products of the order. A
    // schedule row whose product is gone is therefore neither kept nor written. With rows 1 and 2
    // stored and rows 1 and 3 in the order, row 2 is deleted, and 1 and 3 go to the procedure.
    QSet<QPair<int, int>> atuais;
    QSet<int> produtos;
    for (const OrderRow& p : order.produtos)
        produtos.insert(integerOf(p, kItem));
    for (const DeliveryRow& r : order.programacao)
        if (produtos.contains(r.item))
            atuais.insert({r.item, r.numero});
    for (const OrderRow& r : readRows(
             QStringLiteral("select IT_REGISTRO, PE_REGISTRO from PROGRAMACAOENTREGA where PV_REGISTRO = :K"),
             chave(pv))) {
        const QPair<int, int> k{integerOf(r, QStringLiteral("IT_REGISTRO")),
                                integerOf(r, QStringLiteral("PE_REGISTRO"))};
        if (!atuais.contains(k))
            writeStatement(
                QStringLiteral("delete from PROGRAMACAOENTREGA where PV_REGISTRO = :K and IT_REGISTRO = :I "
                               "and PE_REGISTRO = :P"),
                {{QStringLiteral("K"), pv}, {QStringLiteral("I"), k.first}, {QStringLiteral("P"), k.second}});
    }
    for (const DeliveryRow& r : order.programacao) {
        if (!produtos.contains(r.item))
            continue;
        // A row without a valid date is still written, with a null date.
        writeStatement(
            QStringLiteral("execute procedure SP_PROGRAMACAOENTREGA :PV, :IT, :PE, :PRAZO, :QTDE"),
            {{QStringLiteral("PV"), pv},
             {QStringLiteral("IT"), r.item},
             {QStringLiteral("PE"), r.numero},
             {QStringLiteral("PRAZO"), r.prazo.isValid() ? QVariant(r.prazo.startOfDay()) : QVariant()},
             {QStringLiteral("QTDE"), r.quantidade}});
    }
}

bool temDesconto(const SalesOrder& order)
{
    return decimalOf(order.header, QStringLiteral("PV_PERCDESC1")).sign() > 0 ||
           decimalOf(order.header, QStringLiteral("PV_PERCDESC2")).sign() > 0;
}

}  // namespace

SalesOrder carregarPedido(int pvRegistro)
{
    SalesOrder order;
    order.header =
        readRow(QStringLiteral("select * from PEDIDOVENDAS where PV_REGISTRO = :K"), chave(pvRegistro));
    // An order that is not found comes back with an empty header and empty lists, so the caller
    // can recognise it by the header.
    if (order.header.isEmpty())
        return order;
    // The two ranges match those used by gravarItens, so what was saved as a product or a service
    // is loaded into the same list again.
    order.produtos = readRows(QStringLiteral("select * from PEDIDOVENDASITENS where PV_REGISTRO = :K "
                                             "and IT_NUMERO < 10000 order by PV_REGISTRO, IT_NUMERO"),
                              chave(pvRegistro));
    order.servicos = readRows(QStringLiteral("select * from PEDIDOVENDASITENS where PV_REGISTRO = :K "
                                             "and IT_NUMERO > 10000 order by PV_REGISTRO, IT_NUMERO"),
                              chave(pvRegistro));
    for (const OrderRow& r :
         readRows(QStringLiteral("select IT_REGISTRO, PE_REGISTRO, PE_PRAZO, PE_QTDE from "
                                 "PROGRAMACAOENTREGA where PV_REGISTRO = :K "
                                 "order by IT_REGISTRO, PE_REGISTRO"),
                  chave(pvRegistro))) {
        DeliveryRow d;
        d.item = integerOf(r, QStringLiteral("IT_REGISTRO"));
        d.numero = integerOf(r, QStringLiteral("PE_REGISTRO"));
        d.prazo = r.value(QStringLiteral("PE_PRAZO")).toDate();
        d.quantidade = measureOf(r, QStringLiteral("PE_QTDE"));
        order.programacao << d;
    }
    for (const OrderRow& r :
         readRows(QStringLiteral("select PED_DESCRICAO from PED_MSGNOPEDIDO where PV_REGISTRO = :K "
                                 "order by PV_REGISTRO, PED_REGISTRO"),
                  chave(pvRegistro)))
        order.observacao << textOf(r, QStringLiteral("PED_DESCRICAO"));
    return order;
}

int novaChavePedido()
{
    return readValue(QStringLiteral("select REGISTRO from SP_GENERATOR_PEDIDOVENDAS")).toInt();
}

// Gives the key of the lowest NV_NIVEL of the type, or 0 when the type has no level, because an
// absent value converts to 0.
int primeiroNivel(const QString& nvTipo)
{
    return readValue(QStringLiteral("select first 1 NV_REGISTRO from PEDIDOVENDAS_NIVEL where NV_TIPO = :T "
                                    "order by NV_NIVEL"),
                     {{QStringLiteral("T"), nvTipo}})
        .toInt();
}

OrderSaveResult gravarPedido(db::UnitOfWork& work, SalesOrder& order, const OrderSaveContext& context)
{
    OrderSaveResult result;
    OrderRow& h = order.header;
    // A key of 0 or below means the order has none yet. The new one is written into the caller's
    // order, header and items alike, before anything is stored under it.
    int pv = order.key();
    if (pv <= 0)
        pv = novaChavePedido();
    order.definirChave(pv);
    // Numbers are drawn only for a new order, so an edited one keeps its own. The contract number
    // is drawn only for a rental whose field still holds the proposal, ignoring outer spaces. With
    // \"15\" proposed, a field of \"15 \" leads to a draw, while a typed \"20\" stays as it is.
    if (context.inclusao) {
        const QString sufixo = textOf(h, QStringLiteral("SUFIXO"));
        h.insert(QStringLiteral("PV_NUMERO"), sortearNumeroPedido(work, context.empresa, sufixo));
        h.insert(QStringLiteral("CECODEMP"), context.empresa);
        if (context.alugaEquipamento && !context.contratoProposto.isEmpty() &&
            textOf(h, QStringLiteral("PV_LOC_NUMCONTRATO")).trimmed() == context.contratoProposto.trimmed())
            h.insert(QStringLiteral("PV_LOC_NUMCONTRATO"), sortearContrato(work, context.contratoProposto));
    }
    // The totals are taken from the order as it stands before the discount is apportioned, and
    // kept to four decimals. They must be in the header before it is written below.
    const OrderTotals antes = calcularTotaisPedido(order);
    setDecimal(h, QStringLiteral("PV_VLRSUBTOTAL"), antes.base.rounded(4));
    setDecimal(h, QStringLiteral("PV_VLRTOTALNF"), antes.totalPedido.rounded(4));
    // A new order skips this step when both discount percentages are 0 or less. One percentage
    // above 0 is enough to run it, and an edited order runs it even with both at 0.
    if (!context.inclusao || temDesconto(order))
        calcularDescontoRateado(order);

    // The audit data is filled in only now because codigo copies PV_NUMERO, which for a new order
    // was set further up.
    AuditContext audit;
    audit.usuario = context.usuario;
    audit.empresa = context.empresa;
    audit.maxLog = context.maxLog;
    audit.codigo = textOf(h, QStringLiteral("PV_NUMERO"));
    audit.tipo = textOf(h, QStringLiteral("PV_TIPO"));
    gravarLinhasAuditadas(work, QStringLiteral("PEDIDOVENDAS"), {kPv}, QStringLiteral("PV_REGISTRO = :K"),
                          chave(pv), {h}, audit);
    gravarItens(work, pv, order.produtos, false, audit);
    gravarItens(work, pv, order.servicos, true, audit);
    gravarMensagensPedido(pv, order.observacao);
    gravarProgramacaoEntrega(pv, order);

    // The result is read from the updated header, so a new order's caller receives the key and
    // numbers finally used, not the proposed ones.
    result.registro = pv;
    result.numero = integerOf(h, QStringLiteral("PV_NUMERO"));
    result.contrato = textOf(h, QStringLiteral("PV_LOC_NUMCONTRATO"));
    return result;
}

void excluirPedido(db::UnitOfWork& work, int pvRegistro, const AuditContext& audit)
{
    AuditContext a = audit;
    // Number and type are read while the header row still exists, since the audit entry needs
    // them. The caller's audit context is copied and stays unchanged.
    const OrderRow h =
        readRow(QStringLiteral("select PV_NUMERO, PV_TIPO from PEDIDOVENDAS where PV_REGISTRO = :K"),
                chave(pvRegistro));
    a.codigo = textOf(h, QStringLiteral("PV_NUMERO"));
    a.tipo = textOf(h, QStringLiteral("PV_TIPO"));
    // The empty list states that no row of this key is to remain, where saving passes the header
    // in the same place.
    gravarLinhasAuditadas(work, QStringLiteral("PEDIDOVENDAS"), {kPv}, QStringLiteral("PV_REGISTRO = :K"),
                          chave(pvRegistro), {}, a);
}

namespace {

bool faturado(int pv)
{
    // An invoice with status '2' does not count, so an order whose invoices all have it is not
    // treated as invoiced. Only the presence of a row matters, not the value read.
    return readValue(QStringLiteral("select first 1 PV_REGISTRO from NOTASAIDA where PV_REGISTRO = :K "
                                    "and NF_STATUS <> '2'"),
                     chave(pv))
        .isValid();
}

}  // namespace

// The checks run in a fixed order and the first that applies gives the message: an order both
// approved and invoiced is refused as approved. A single settled title is enough to refuse, even
// if others are open.
std::optional<OrderRefusal> recusaEdicao(int pv, const QString& empresa)
{
    const QString kvmarlo = QStringLiteral("KVMARLO");
    const OrderRow h =
        readRow(QStringLiteral("select VE_APROVADO, VE_CANCELADO from PEDIDOVENDAS where PV_REGISTRO = :K"),
                chave(pv));
    if (textOf(h, QStringLiteral("VE_APROVADO")) == QLatin1String("S"))
        return OrderRefusal{QString::fromUtf8("Pedido já está Aprovado."), kvmarlo};
    if (textOf(h, QStringLiteral("VE_CANCELADO")) == QLatin1String("S"))
        return OrderRefusal{QStringLiteral("Pedido Cancelado."), kvmarlo};
    if (faturado(pv))
        return OrderRefusal{QString::fromUtf8("Pedido já Faturado."), kvmarlo};
    if (readValue(QStringLiteral(
                      "select first 1 TI_BAIXADO from CLITITULOS where CECODEMP = :E and PV_REGISTRO = :K "
                      "and TI_BAIXADO = 'S'"),
                  {{QStringLiteral("E"), empresa}, {QStringLiteral("K"), pv}})
            .isValid())
        return OrderRefusal{QString::fromUtf8("Este Título já está baixado, não será permitido edita-lo."),
                            QStringLiteral("KvMarlo")};
    return std::nullopt;
}

// Deletion tests only approval and invoicing. Cancellation and settled titles, which stop an edit,
// are not asked about here.
std::optional<OrderRefusal> recusaExclusao(int pv)
{
    const QString kvmarlo = QStringLiteral("KVMARLO");
    if (readValue(QStringLiteral("select VE_APROVADO from PEDIDOVENDAS where PV_REGISTRO = :K"), chave(pv))
            .toString() == QLatin1String("S"))
        return OrderRefusal{QString::fromUtf8("Pedido já está Aprovado."), kvmarlo};
    if (faturado(pv))
        return OrderRefusal{QString::fromUtf8("Pedido já Faturado."), kvmarlo};
    return std::nullopt;
}

QString mensagemFalhaGravacao(const QString& erro)
{
    // Upper case makes the search independent of how the error text is written. The constraint
    // names are tried before the general abort text, so an error containing both gets the more
    // exact message. An unrecognised error is returned as it came.
    const QString e = erro.toUpper();
    if (e.contains(QLatin1String("INTEG_782")) || e.contains(QLatin1String("FK_PEDIDOVENDAS_EDFATURAMENTO")))
        return QString::fromUtf8("Endereço de cobrança inválido!\rO pedido não será gravado.");
    // The quotes are part of the search, so a longer constraint name that merely starts the same
    // way does not match.
    if (e.contains(QLatin1String("INTEG_637")) || e.contains(QLatin1String("\"PK_PEDIDOVENDAS\"")))
        return QString::fromUtf8("ID do pedido já cadastrado!\rO pedido não será gravado.");
    if (e.contains(QLatin1String("OPERATION ABORTED")))
        return QString::fromUtf8("O pedido não será gravado.");
    return erro;
}

}  // namespace kv::sales
