/*
 * Checks, saves, finds and deletes sales orders of the older form, together with their receivable
 * titles. Before a save, verificarGravacaoAntiga runs the field checks, pedidoGeraTitulos tells
 * whether titles are due and planoDoPedido prepares the instalments. salvarPedidoAntigo then
 * writes header, products, services and titles in one unit of work, so they succeed or fail
 * together. Settled titles run through all of this as a fixed point: open ones are deleted and
 * written anew, settled ones stay as they are.
 */
#include "sales/OlderOrderSave.h"

#include "db/UnitOfWork.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "sales/AuditedRows.h"
#include "sales/OrderReads.h"
#include "sales/SalesOrderStore.h"

#include <QSet>

#include <stdexcept>

namespace kv::sales {

namespace {

using finance::receivables::InstalmentPlan;
using finance::receivables::Parcela;

// Shapes the refusals of the field checks. They carry the caption "AVISO" and false as fourth
// member, where the refusals built directly in verificarGravacaoAntiga carry true.
OrderSaveRefusal aviso(OrderField campo, const QString& texto)
{
    return {campo, texto, QStringLiteral("AVISO"), false, {}};
}

bool preenchido(const QString& codigo)
{
    return !codigo.trimmed().isEmpty();
}

// A code edit filled while its look-up left no caption.
bool semLegenda(const QString& codigo, const QString& legenda)
{
    return preenchido(codigo) && legenda.isEmpty();
}

// Compares as numbers when both codes are numeric, so "007" and "7" are the same seller. If either
// is not a number, the trimmed texts must match exactly, including case.
bool mesmoVendedor(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const qlonglong na = a.trimmed().toLongLong(&okA);
    const qlonglong nb = b.trimmed().toLongLong(&okB);
    if (okA && okB)
        return na == nb;
    return a.trimmed() == b.trimmed();
}

// Writes one kind of item. Products are numbered below 10000 and services above it, and the
// condition confines each call to its own range, so saving the products does not touch the
// services.
void gravarItensAntigos(db::UnitOfWork& work, int pv, const QList<OrderRow>& itens, bool servicos,
                        const AuditContext& audit)
{
    QList<OrderRow> linhas;
    for (OrderRow item : itens) {
        // The key is stamped on each row here because the items of a new order were typed before
        // the order had one.
        item.insert(kPv, pv);
        linhas << item;
    }
    gravarLinhasAuditadas(work, QStringLiteral("PEDIDOVENDASITENS"), {kPv, QStringLiteral("IT_NUMERO")},
                          servicos ? QStringLiteral("PV_REGISTRO = :K and IT_NUMERO > 10000")
                                   : QStringLiteral("PV_REGISTRO = :K and IT_NUMERO < 10000"),
                          chave(pv), linhas, audit);
}

// A pending row whose code was never typed is not part of the order.
QList<OrderRow> comCodigo(const QList<OrderRow>& itens)
{
    QList<OrderRow> r;
    for (const OrderRow& i : itens)
        if (preenchido(textOf(i, QStringLiteral("IT_PRODUTO"))))
            r << i;
    return r;
}

// The revenue entry put on a title's item. While existe is false, gravarTitulos sets neither code
// nor description on the item.
struct Receita {
    bool existe = false;
    QString codigo;
    QString descricao;
};

Receita lerReceita(int registro)
{
    Receita r;
    const QList<OrderRow> rows =
        readRows(QStringLiteral("select RE_COD1, RE_COD2, RE_DESC1 from SP_VW_RECEITAS where RE_REGISTRO = :R"),
                 {{QStringLiteral("R"), registro}});
    if (rows.isEmpty())
        return r;
    r.existe = true;
    r.codigo = codigoReceitaPedido(rows.first().value(QStringLiteral("RE_COD1")),
                                   rows.first().value(QStringLiteral("RE_COD2")));
    r.descricao = textOf(rows.first(), QStringLiteral("RE_DESC1"));
    return r;
}

// The instalment numbers of the order's settled titles: they stay, and an
// instalment of the list that stands for one of them is not written again.
QSet<int> parcelasBaixadas(int pv)
{
    QSet<int> r;
    for (const OrderRow& t : readRows(QStringLiteral("select TI_PARCELA from CLITITULOS where PV_REGISTRO = :K "
                                                     "and TI_BAIXADO = 'S'"),
                                      chave(pv)))
        r.insert(integerOf(t, QStringLiteral("TI_PARCELA")));
    return r;
}

// Writes one title for each instalment that is not already settled and returns how many were
// written. If the operation cannot be found for this company, nothing is written and the result is
// 0. It needs an order that already has its final key and number.
int gravarTitulos(const SalesOrder& order, const QString& empresa, const QList<Parcela>& parcelas,
                  const QSet<int>& baixadas)
{
    const OrderRow& h = order.header;
    const OperacaoFinanceira op = lerOperacaoFinanceira(empresa, integerOf(h, QStringLiteral("OD_REGISTRO")));
    if (!op.existe)
        return 0;
    const Receita receita = lerReceita(op.receita);
    // The order number padded with zeros to six digits: 123 becomes "000123". A longer number is
    // not cut.
    const QString duplicata = QStringLiteral("%1").arg(integerOf(h, QStringLiteral("PV_NUMERO")), 6, 10,
                                                       QLatin1Char('0'));
    finance::receivables::TIncluiContasAReceber s;
    int gravados = 0;
    for (const Parcela& p : parcelas) {
        // Settled titles are matched by instalment number alone, so the numbers in the list must
        // still be those of the stored titles.
        if (baixadas.contains(p.TI_PARCELA))
            continue;
        // Flag "N" takes the instalment's full title value; any other flag takes VALOR_ATUAL
        // instead.
        const Decimal valor = p.FLG_UTILIZACAO != QLatin1String("N") ? p.VALOR_ATUAL() : p.TI_VLRTITULO;
        // The same object serves every instalment, so each field is set again on each pass, even
        // those that are zero or empty; otherwise a value of the previous title could carry over.
        s.Registro = 0;
        s.Empresa = empresa;
        s.Cliente = integerOf(h, QStringLiteral("CFCODIGO"));
        s.Tipo = op.tipo;
        s.Conta = op.conta;
        s.DataEmissao = h.value(QStringLiteral("PV_DTAEMISSAO")).toDate();
        s.DataVencimento = p.TI_DTAVENCIMENTO;
        s.DataBaixa = {};
        s.ValorTitulo = valor;
        s.ValorTotal = valor;
        s.ValorOriginal = Decimal();
        s.ValorBaixado = Decimal();
        s.Duplicata = duplicata;
        s.Parcela = p.TI_PARCELA;
        // The count covers the whole list, including settled instalments that are skipped. With
        // three instalments and the first settled, the two titles written each carry 3. An
        // instalment numbered 0 gets a total of 0.
        s.TotalParcelas = p.TI_PARCELA > 0 ? int(parcelas.size()) : 0;
        s.Pendente = QStringLiteral("N");
        s.Baixado = QStringLiteral("N");
        s.PedidoVenda = order.key();
        // The order of calls matters: title fields first, then MontarTitulo, then the item fields,
        // IncluirItem, and Gravar last.
        s.MontarTitulo();
        s.Item = 1;
        s.ItemFixo = 0;
        s.ItemPendente = 0;
        if (receita.existe) {
            s.ItemReceita = receita.codigo;
            s.ItemDescricao = receita.descricao;
        }
        s.ItemRegistroReceita = op.receita;
        s.ItemValorOriginal = Decimal();
        s.ValorTotal = valor;
        s.IncluirItem();
        // A failed title is turned into an exception, which leaves salvarPedidoAntigo before its
        // commit, so that the order is not kept without its titles.
        if (!s.Gravar())
            throw std::runtime_error(s.Erro.toStdString());
        ++gravados;
    }
    s.Liberar();
    return gravados;
}

}  // namespace

// Runs a single check by number, so one field can be tested alone as well as in the full save.
// Checks 1 and 2 demand a code, 3 to 6 accept a blank one and refuse only a code whose look-up
// left no caption, and 7 compares the two sellers. Any other number passes.
std::optional<OrderSaveRefusal> validarCampoAntigo(const OlderOrderInput& in, int numero)
{
    switch (numero) {
    case 1:
        if (!preenchido(in.operacao))
            return aviso(OrderField::Operacao, QStringLiteral("A Operação de Saída deve ser informada!!!"));
        if (in.operacaoLegenda.isEmpty())
            return aviso(OrderField::Operacao, QStringLiteral("Operação inválida!!"));
        break;
    case 2:
        if (!preenchido(in.cliente))
            return aviso(OrderField::Cliente, QStringLiteral("O Cliente deve ser informada!!!"));
        if (in.clienteLegenda.isEmpty())
            return aviso(OrderField::Cliente, QStringLiteral("Cliente inválido!!!"));
        break;
    case 3:
        if (semLegenda(in.vendedor1, in.vendedor1Legenda))
            return aviso(OrderField::Vendedor1, QStringLiteral("Vendedor inválido!!!"));
        break;
    case 4:
        if (semLegenda(in.vendedor2, in.vendedor2Legenda))
            return aviso(OrderField::Vendedor2, QStringLiteral("Vendedor2 inválido!!!"));
        break;
    case 5:
        if (semLegenda(in.transportadora, in.transportadoraLegenda))
            return aviso(OrderField::Transportadora, QStringLiteral("Transportador Inválida!!!"));
        break;
    case 6:
        if (semLegenda(in.enderecoEntrega, in.enderecoEntregaLegenda))
            return aviso(OrderField::EnderecoEntrega, QStringLiteral("End. Entrega Inválido!!!"));
        break;
    case 7:
        // Applies only when both sellers are filled, so an order with one seller or none passes.
        // The focus goes to the second seller.
        if (preenchido(in.vendedor1) && preenchido(in.vendedor2) && mesmoVendedor(in.vendedor1, in.vendedor2))
            return aviso(OrderField::Vendedor2, QStringLiteral("Os vendedores precisam ser diferentes."));
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Returns the first failure, so the order of the checks decides which message the user sees: the
// seven fields, then items, issue date, item limit and payment.
std::optional<OrderSaveRefusal> verificarGravacaoAntiga(const OlderOrderInput& in)
{
    // The upper bound must follow the case numbers in validarCampoAntigo; a check added there as 8
    // would not run here until the bound is raised.
    for (int n = 1; n <= 7; ++n)
        if (auto r = validarCampoAntigo(in, n))
            return r;
    if (in.produtos == 0 && in.servicos == 0)
        return aviso(OrderField::Itens, QStringLiteral("O Pedido não pode ser gravado sem Itens!!!"));
    if (!in.emissao.isValid())
        return OrderSaveRefusal{OrderField::Emissao, QStringLiteral("Data De Emissão não Preenchida"),
                                QStringLiteral("Supervisor"), true, {}};
    // Only products count towards the limit, not services. The message gives the excess: two
    // products past the limit show "Ultrapassado 2".
    if (in.produtos > kLimiteItensPedidoAntigo)
        return OrderSaveRefusal{OrderField::Itens,
                                QStringLiteral("Limite de Itens do Pedido. Ultrapassado %1")
                                    .arg(in.produtos - kLimiteItensPedidoAntigo),
                                QStringLiteral("Supervisor"), true, {}};
    // A typed payment code must exist. Without a code, the free description has to be filled
    // instead, so an order always states its payment in one of the two ways.
    if (preenchido(in.formaPagamento)) {
        if (!in.formaPagamentoEncontrada)
            return OrderSaveRefusal{OrderField::FormaPagamento, QStringLiteral("Forma de Pagamento não encontrado."),
                                    {}, true, {}};
    } else if (in.descricaoFormaPagamento.trimmed().isEmpty()) {
        return OrderSaveRefusal{OrderField::DescricaoFormaPagamento,
                                QStringLiteral("Descrição Forma de Pagamento não Preenchido."), {}, true, {}};
    }
    return std::nullopt;
}

// Reads the operation within the given company. When there is no such row, existe stays false, and
// callers test it before using the other fields.
OperacaoFinanceira lerOperacaoFinanceira(const QString& empresa, int odRegistro)
{
    OperacaoFinanceira op;
    const QList<OrderRow> rows = readRows(
        QStringLiteral("select OD_INTEGRA, TP_REGISTRO, CT_REGISTRO, RE_REGISTRO from OPSAIDA "
                       "where CECODEMP = :E and OD_REGISTRO = :R"),
        {{QStringLiteral("E"), empresa}, {QStringLiteral("R"), odRegistro}});
    if (rows.isEmpty())
        return op;
    const OrderRow& r = rows.first();
    op.existe = true;
    op.integra = textOf(r, QStringLiteral("OD_INTEGRA")).trimmed() == QLatin1String("S");
    op.tipo = integerOf(r, QStringLiteral("TP_REGISTRO"));
    op.conta = integerOf(r, QStringLiteral("CT_REGISTRO"));
    op.receita = integerOf(r, QStringLiteral("RE_REGISTRO"));
    return op;
}

// All four conditions must hold: the setting is "1", the operation exists, it integrates with
// finance, and the total is above zero. An order with a total of 0 therefore gets no titles.
bool pedidoGeraTitulos(const QString& vendasFin, const OperacaoFinanceira& operacao, const Decimal& total)
{
    return vendasFin.trimmed() == QLatin1String("1") && operacao.existe && operacao.integra && total.sign() > 0;
}

// Joins the two parts, each padded to three digits: 1 and 25 give "001025". A blank or non-numeric
// part becomes "000", and a part above 999 keeps all its digits.
QString codigoReceitaPedido(const QVariant& cod1, const QVariant& cod2)
{
    auto tres = [](const QVariant& v) {
        return QStringLiteral("%1").arg(v.toString().trimmed().toLongLong(), 3, 10, QLatin1Char('0'));
    };
    return tres(cod1) + tres(cod2);
}

// Builds the instalment plan in two ways. A stored order whose payment term is unchanged gets its
// stored titles back, with any due dates and values edited earlier; a new order, or one with
// another term, gets freshly calculated instalments.
InstalmentPlan planoDoPedido(const SalesOrder& order, int formaOriginal, const OlderOrderTitleSettings& settings)
{
    const OrderRow& h = order.header;
    InstalmentPlan plan(QStringLiteral("C"), settings.baixaAutomatica.trimmed() == QLatin1String("S"));
    const int forma = integerOf(h, QStringLiteral("FO_REGISTRO"));
    plan.FormaPagto = forma;
    plan.AbrirFormaPagto(forma);
    const InstalmentPlan::FormaPagamento f = plan.formaPagamento();
    plan.ValorTotal = decimalOf(h, QStringLiteral("PV_VLRTOTALNF"));
    plan.ValorDocumento = plan.ValorTotal;
    plan.ValorIpi = decimalOf(h, QStringLiteral("PV_VLRIPI"));
    plan.DiasIntervalo = f.intervaloDias;
    // A payment term without a count, or one that was not found, still yields one instalment.
    plan.QtdParcelas = f.qtdParcelas > 0 ? f.qtdParcelas : 1;
    plan.InicioVencimento = f.inicio;
    plan.DataInicial = h.value(QStringLiteral("PV_DTAEMISSAO")).toDate();
    plan.ParcelaInicial = 1;
    plan.sufixo = true;
    // Any setting other than "1", blank included, selects the numeric suffix.
    plan.sufixoNumerico = settings.tipoSufixo.trimmed() != QLatin1String("1");
    plan.NumeroDocumento = textOf(h, QStringLiteral("PV_NUMERO"));
    const QList<OrderRow> regras = readRows(
        QStringLiteral("select FO_RECSABADO, FO_RECDOMINGO, FO_RECFERIADO from FORMAPAGTO where FO_REGISTRO = :R"),
        {{QStringLiteral("R"), forma}});
    // If the payment term has no row, the plan keeps its own weekend and holiday rules. Just the
    // first character of each stored rule is used.
    if (!regras.isEmpty()) {
        plan.RegraSabadoR = textOf(regras.first(), QStringLiteral("FO_RECSABADO")).left(1);
        plan.RegraDomingoR = textOf(regras.first(), QStringLiteral("FO_RECDOMINGO")).left(1);
        plan.RegraFeriadoR = textOf(regras.first(), QStringLiteral("FO_RECFERIADO")).left(1);
    }
    // Comes after the start rule, the issue date and the weekend rules have been set on the plan.
    // The list is then emptied so that stored titles are not added to earlier entries.
    plan.CalcularDataInicial();
    plan.parcelas.clear();
    // formaOriginal is the term the order had before editing. Comparing against it keeps titles of
    // the old term from being offered under a new one.
    if (order.key() > 0 && forma == formaOriginal) {
        for (const OrderRow& t : readRows(
                 QStringLiteral("select TI_PARCELA, TI_DUPLICATA, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_BAIXADO, "
                                "FLG_ANTECIPACAO, FLG_UTILIZACAO from CLITITULOS where PV_REGISTRO = :K "
                                "order by TI_PARCELA, TI_REGISTRO"),
                 chave(order.key()))) {
            Parcela p;
            p.TI_PARCELA = integerOf(t, QStringLiteral("TI_PARCELA"));
            p.PARCELA_STR = plan.sufixoDe(p.TI_PARCELA);
            p.TI_DUPLICATA = textOf(t, QStringLiteral("TI_DUPLICATA"));
            p.TI_DTAVENCIMENTO = t.value(QStringLiteral("TI_DTAVENCIMENTO")).toDate();
            p.TI_VLRTITULO = decimalOf(t, QStringLiteral("TI_VLRTITULO"));
            // A null or any value other than "S" is read as "N", the same division that
            // excluirTitulosAbertos and parcelasBaixadas use.
            p.TI_BAIXADO = textOf(t, QStringLiteral("TI_BAIXADO")) == QLatin1String("S") ? QStringLiteral("S")
                                                                                         : QStringLiteral("N");
            p.FLG_ANTECIPACAO = textOf(t, QStringLiteral("FLG_ANTECIPACAO")) == QLatin1String("S")
                                    ? QStringLiteral("S")
                                    : QStringLiteral("N");
            // A stored title is written again at its own value: no advance is used twice.
            p.FLG_UTILIZACAO = QStringLiteral("N");
            plan.parcelas << p;
        }
    } else {
        plan.GerarParcelas();
    }
    return plan;
}

// Deletes the order's unsettled titles with their items and returns how many titles there were. A
// null TI_BAIXADO counts as open. It opens no unit of work of its own; salvarPedidoAntigo calls it
// within one.
int excluirTitulosAbertos(int pv)
{
    const QString abertos =
        QStringLiteral("select TI_REGISTRO from CLITITULOS where PV_REGISTRO = :K and "
                       "(TI_BAIXADO is null or TI_BAIXADO <> 'S')");
    const int n = readRows(abertos, chave(pv)).size();
    // The items go first because they are found through the titles; once the titles were deleted,
    // this subselect would match nothing and the items would be left behind.
    writeStatement(QStringLiteral("delete from CLITITITENS where TI_REGISTRO in (") + abertos + QLatin1Char(')'),
                   chave(pv));
    writeStatement(QStringLiteral("delete from CLITITULOS where PV_REGISTRO = :K and "
                                  "(TI_BAIXADO is null or TI_BAIXADO <> 'S')"),
                   chave(pv));
    return n;
}

// Saves the order and, when a list of instalments is given, replaces its open titles. Without a
// list the existing titles are left alone, whereas an empty list deletes the open ones and writes
// none.
OlderOrderSaveResult salvarPedidoAntigo(SalesOrder& order, const OlderOrderSaveContext& context,
                                        const std::optional<QList<Parcela>>& parcelas)
{
    // The work is done on a copy, so an exception leaves the caller's order without a
    // half-assigned key or number and with its pending rows still in place.
    SalesOrder copia = order;
    copia.produtos = comCodigo(copia.produtos);
    copia.servicos = comCodigo(copia.servicos);
    OrderRow& h = copia.header;
    OlderOrderSaveResult result;

    db::UnitOfWork work;
    int pv = copia.key();
    if (context.inclusao) {
        // A key the order already has is kept; a new one is drawn only when there is none. The
        // order number, by contrast, is drawn afresh for every inclusion.
        if (pv <= 0)
            pv = novaChavePedido();
        h.insert(QStringLiteral("PV_NUMERO"),
                 readValue(QStringLiteral("select REGISTRO from SP_GENERATOR_NUMPEDIDOVENDAS")).toInt());
        h.insert(QStringLiteral("CECODEMP"), context.empresa);
        h.insert(QStringLiteral("US_REGISTRO"), context.usuario);
    }
    // Has to precede the writes: the titles take their link to the order from copia.key().
    copia.definirChave(pv);

    AuditContext audit;
    audit.usuario = context.usuario;
    audit.empresa = context.empresa;
    audit.maxLog = context.maxLog;
    // Read after the number was assigned, so the audit entries of a new order carry its real
    // number.
    audit.codigo = textOf(h, QStringLiteral("PV_NUMERO"));
    audit.tipo = QStringLiteral("PV");
    // The header is written before the items and titles, which refer to its key.
    gravarLinhasAuditadas(work, QStringLiteral("PEDIDOVENDAS"), {kPv}, QStringLiteral("PV_REGISTRO = :K"),
                          chave(pv), {h}, audit);
    gravarItensAntigos(work, pv, copia.produtos, false, audit);
    gravarItensAntigos(work, pv, copia.servicos, true, audit);
    if (parcelas) {
        // For an order with instalment 1 settled and 2 and 3 open, the delete removes two titles,
        // and a list of three then writes 2 and 3 again. The result reports two deleted and two
        // written. Writing before deleting would remove the new titles too.
        const QSet<int> baixadas = parcelasBaixadas(pv);
        result.titulosExcluidos = excluirTitulosAbertos(pv);
        result.titulosGravados = gravarTitulos(copia, context.empresa, *parcelas, baixadas);
    }
    work.commit();

    // The caller's order takes on the key, the number and the reduced item lists only after the
    // commit has succeeded.
    order = copia;
    result.registro = pv;
    result.numero = integerOf(h, QStringLiteral("PV_NUMERO"));
    return result;
}

// Finds an order's key by its number within the company. A seller key above 0 restricts the search
// to orders whose VE_REGISTRO is that seller; 0 searches them all. With several matches the lowest
// key is returned.
std::optional<int> pedidoAntigoPorNumero(const QString& empresa, int numero, int vendedorUsuario)
{
    QString sql = QStringLiteral("select first 1 PV_REGISTRO from PEDIDOVENDAS where CECODEMP = :E and PV_NUMERO = :N");
    QVariantMap p{{QStringLiteral("E"), empresa}, {QStringLiteral("N"), numero}};
    if (vendedorUsuario > 0) {
        sql += QStringLiteral(" and VE_REGISTRO = :V");
        p.insert(QStringLiteral("V"), vendedorUsuario);
    }
    const QVariant v = readValue(sql + QStringLiteral(" order by PV_REGISTRO"), p);
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

// Tells why an order is locked, or returns nothing when it is not. Approval is tested first, so an
// order that is both approved and invoiced reports the approval.
std::optional<OrderRefusal> recusaPedidoAntigo(int pv)
{
    if (readValue(QStringLiteral("select VE_APROVADO from PEDIDOVENDAS where PV_REGISTRO = :K"), chave(pv))
            .toString()
            .trimmed() == QLatin1String("S"))
        return OrderRefusal{QStringLiteral("Pedido já está Aprovado."), QStringLiteral("KVMARLO")};
    // Any invoice of the order whose status is not '2' locks it, and a missing status counts as
    // such. The null test is spelled out because in SQL a comparison with null is not true.
    if (readValue(QStringLiteral("select first 1 PV_REGISTRO from NOTASAIDA where PV_REGISTRO = :K and "
                                 "(NF_STATUS is null or NF_STATUS <> '2')"),
                  chave(pv))
            .isValid())
        return OrderRefusal{QStringLiteral("Pedido já Faturado."), QStringLiteral("KVMARLO")};
    return std::nullopt;
}

// Deletes the order in one unit of work with an audit context. It does not call recusaPedidoAntigo
// itself, so the caller asks that first.
void excluirPedidoAntigo(int pv, const OlderOrderSaveContext& context)
{
    db::UnitOfWork work;
    AuditContext audit;
    audit.usuario = context.usuario;
    audit.empresa = context.empresa;
    audit.maxLog = context.maxLog;
    // The number is read before the deletion, since the audit needs it and the row is gone
    // afterwards.
    audit.codigo = readValue(QStringLiteral("select PV_NUMERO from PEDIDOVENDAS where PV_REGISTRO = :K"), chave(pv))
                       .toString();
    audit.tipo = QStringLiteral("PV");
    excluirPedido(work, pv, audit);
    work.commit();
}

// Finds a product by a code typed as a number. Text that is not a number, or a negative one, sets
// erro; a valid number with no product leaves both erro and registro untouched, so callers can
// tell the two cases apart.
ProdutoPorCodigo produtoPorCodigoNumerico(const QString& codigo, const QString& empresa)
{
    ProdutoPorCodigo r;
    bool ok = false;
    const qlonglong n = codigo.trimmed().toLongLong(&ok);
    if (!ok || n < 0) {
        r.erro = QStringLiteral("Código de produto inválido: \"%1\" não é um número.").arg(codigo.trimmed());
        return r;
    }
    // Stored codes are compared in six-digit form, so a typed "42" is searched as "000042".
    const QVariant v = readValue(
        QStringLiteral("select PR_REGISTRO from PRODUTOS where CECODEMP = :E and PR_CODIGO = :C"),
        {{QStringLiteral("E"), empresa}, {QStringLiteral("C"), QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'))}});
    if (!v.isNull())
        r.registro = v.toInt();
    return r;
}

}  // namespace kv::sales
