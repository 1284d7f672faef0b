/*
 * Reads the clients of a billing run and the items each is billed for. selecionar() fetches the
 * active clients, narrowed by a day range or to one client, then runs the text built by
 * consultaItens() once per client. itensDoCliente() turns the rows into items and keeps those that
 * pass fica(). A day range therefore acts on the client list, on the items' validity dates and on
 * their due day. No result means the client capture failed and the user was told; an empty list is
 * an ordinary result.
 */
#include "finance/recurring/MonthlyBillingSelection.h"

#include "common/CodigoExecucao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "platform/MessageService.h"

#include <algorithm>

namespace kv::finance::recurring {

namespace {

// Indexed by month minus one, so March (3) reads entry 2, IT_MARCO. The month must be within 1 to
// 12, as nothing here checks it.
const char* const kColunaDoMes[] = {"IT_JANEIRO",  "IT_FEVEREIRO", "IT_MARCO",    "IT_ABRIL",
                                    "IT_MAIO",     "IT_JUNHO",     "IT_JULHO",    "IT_AGOSTO",
                                    "IT_SETEMBRO", "IT_OUTUBRO",   "IT_NOVEMBRO", "IT_DEZEMBRO"};

// The product's rates and withheld-at-source flags, of the alias `p`.
QString produtoDaLinha(const QString& p)
{
    // Both halves of the union take their columns from here, which keeps number and order equal on
    // each side. The text ends without a comma because " from" follows it.
    QString colunas;
    for (const char* c : {"PR_ALQICMS", "PR_ALQISS", "PR_ALQIRRF", "PR_ALQINSS", "PR_ALQPISPASEP", "PR_ALQCOFINS",
                          "PR_ISSRETIDOFONTE", "PR_INSSRETIDOFONTE", "PR_IRRFRETIDOFONTE", "PR_PISRETIDOFONTE",
                          "PR_COFINSRETIDOFONTE"})
        colunas += (colunas.isEmpty() ? QString() : QStringLiteral(", ")) + p + QLatin1Char('.') +
                   QLatin1String(c);
    return colunas;
}

// Outer joins from the client's rows: the engine then reads them by the
// client's index whatever its statistics say, instead of walking every
// item of every client (the inner joins' plan on a database whose index
// statistics were never computed). The "is not null" tests keep them inner.
// The fixed revenue items of one client and the current company billed in
// the month (its month flag set, active, within their validity) and its
// manual entries of the month tied to an item, each with the operation of
// its fixed revenue and its own complement, which the invoice takes.
QString consultaItens(const MonthlyBilling::Conferido& c)
{
    // With a day range, the validity must overlap it: for 10 to 20 March, an item valid from 15
    // March stays and one that ended on 9 March goes. Without one, the start is compared by year
    // only and fica() settles the month. An item without an end date stays open.
    const QString periodo =
        c.dias ? QStringLiteral("B.IT_DATA_INICIO <= :DataFinal and (B.IT_DATA_TERMINO >= :DataInicial or "
                                "B.IT_DATA_TERMINO is null)")
               : QStringLiteral("MER_YEAR(B.IT_DATA_INICIO) <= :Ano and (B.IT_DATA_TERMINO is null or "
                                "B.IT_DATA_TERMINO >= :DataInicial)");
    // Columns of the two selects pair up by position and are read by the first one's names:
    // LA_VALOR arrives as VL_UNITARIO and LA_DIA as IT_VENCIMENTO. A column added to one half
    // needs its partner in the other. The final order by also counts positions: due day, contract
    // flag, then fixed revenue, so inserting a column before them changes the billing order.
    return QStringLiteral(
               "select 1 TIPO, B.FR_REGISTRO REGISTRO, B.FR_REGISTRO, B.IT_REGISTRO, C.PR_REGISTRO, "
               "C.PR_CODIGO, "
               "C.PR_DESCRICAO, B.IT_VALOR VL_UNITARIO, B.IT_VENCIMENTO, cast(coalesce(B.IT_CONTRATO, 'N') "
               "as "
               "varchar(1)) FR_CONTRATO, B.IT_DATA_INICIO, B.IT_DATA_TERMINO, B.VE_REGISTRO1, "
               "B.VE_REGISTRO2, "
               "B.VE_COMISSAO1, B.VE_COMISSAO2, A.OD_REGISTRO, B.IT_COMPLEMENTO COMPLEMENTO, ") +
           produtoDaLinha(QStringLiteral("C")) +
           QStringLiteral(
               " from FIXOS_RECEITAS A left join FIXOS_RECEITAS_ITENS B on B.FR_REGISTRO = A.FR_REGISTRO "
               "left join PRODUTOS C on C.PR_REGISTRO = B.PR_REGISTRO "
               "where A.CFCODIGO = :Cliente and A.CECODEMP = :EmpresaAtual and C.PR_REGISTRO is not null and "
               "B.IT_ATIVO_INATIVO = 'S' and B.") +
           QLatin1String(kColunaDoMes[c.mes - 1]) + QStringLiteral(" = 'S' and ") + periodo +
           QStringLiteral(
               " union all "
               "select 2, A.LA_REGISTRO, A.FR_REGISTRO, D.IT_REGISTRO, B.PR_REGISTRO, B.PR_CODIGO, "
               "B.PR_DESCRICAO, "
               "A.LA_VALOR, A.LA_DIA, cast(coalesce(A.FR_CONTRATO, 'N') as varchar(1)), null, null, "
               "A.VE_REGISTRO1, A.VE_REGISTRO2, A.VE_COMISSAO1, A.VE_COMISSAO2, F.OD_REGISTRO, A.LA_COMPLEMENTO, ") +
           produtoDaLinha(QStringLiteral("B")) +
           QStringLiteral(
               " from CLITITAVULSO A left join PRODUTOS B on B.PR_REGISTRO = A.PR_REGISTRO "
               "left join FIXOS_RECEITAS_ITENS D on D.FR_REGISTRO = A.FR_REGISTRO and D.IT_REGISTRO = "
               "A.IT_REGISTRO left join FIXOS_RECEITAS F on F.FR_REGISTRO = A.FR_REGISTRO "
               "where A.CFCODIGO = :Cliente and A.CECODEMP = :EmpresaAtual and A.LA_MES = :Mes and A.LA_ANOS = :Ano "
               "and B.PR_REGISTRO is not null and D.IT_REGISTRO is not null "
               "order by 9, 10, 3");
}

// Rows outside the day range, and items that start after the month, are
// not billed.
bool fica(const MonthlyBilling::Conferido& c, const MonthlyBillingSelection::Item& i)
{
    // The query does not filter on the due day, so this is where it happens, for fixed items and
    // manual entries alike. Both ends are included: a range of 10 to 20 keeps day 20 and drops day
    // 21.
    if (c.dias && (i.vencimento < c.diaInicial || i.vencimento > c.diaFinal))
        return false;
    // For a run of March 2025, a start on 31 March stays and one on 1 April goes. Rows without a
    // valid start date, such as manual entries, pass.
    if (i.inicio.isValid() &&
        (i.inicio.year() > c.ano || (i.inicio.year() == c.ano && i.inicio.month() > c.mes)))
        return false;
    return true;
}

// `consulta`: consultaItens(c), written once a run.
QList<MonthlyBillingSelection::Item> itensDoCliente(const MonthlyBilling::Conferido& c, const QString& consulta,
                                                    int cliente)
{
    db::DataSet q(consulta);
    q.setParam(QStringLiteral("Cliente"), cliente);
    // A client register shared by several companies holds each company's
    // contracts apart: a run bills its own company's only.
    q.setParam(QStringLiteral("EmpresaAtual"), configuracaoEmpresa().CECODEMP);
    q.setParam(QStringLiteral("Mes"), c.mes);
    q.setParam(QStringLiteral("Ano"), c.ano);
    // Days past the month's end are brought back to its last day, as QDate would otherwise be
    // invalid: a range of 10 to 31 in April ends on the 30th.
    const int ultimo = DiasDoMes(c.mes, c.ano);
    q.setParam(QStringLiteral("DataInicial"),
               QDate(c.ano, c.mes, c.dias ? std::min(c.diaInicial, ultimo) : 1));
    // The query names :DataFinal only when there is a day range, so the parameter is set under the
    // same condition.
    if (c.dias)
        q.setParam(QStringLiteral("DataFinal"), QDate(c.ano, c.mes, std::min(c.diaFinal, ultimo)));
    QList<MonthlyBillingSelection::Item> itens;
    for (q.open(); !q.eof(); q.next()) {
        MonthlyBillingSelection::Item i;
        i.tipo = int(q.field(QStringLiteral("TIPO")).asInteger());
        // For tipo 1 this equals fixo, as the query selects FR_REGISTRO twice; for tipo 2 it is
        // the manual entry's own LA_REGISTRO. Commissions rely on that difference.
        i.registro = int(q.field(QStringLiteral("REGISTRO")).asInteger());
        i.fixo = int(q.field(QStringLiteral("FR_REGISTRO")).asInteger());
        i.item = int(q.field(QStringLiteral("IT_REGISTRO")).asInteger());
        i.produto = int(q.field(QStringLiteral("PR_REGISTRO")).asInteger());
        i.codigoProduto = q.field(QStringLiteral("PR_CODIGO")).asString();
        i.descricao = q.field(QStringLiteral("PR_DESCRICAO")).asString();
        // The row carries a price but no quantity, so quantidade keeps the value a new Item starts
        // with, unless fleet mode changes it afterwards.
        i.valorUnitario = q.field(QStringLiteral("VL_UNITARIO")).asDecimal();
        i.vencimento = int(q.field(QStringLiteral("IT_VENCIMENTO")).asInteger());
        // The query turns a null flag into 'N', so an unset contract reads as false.
        i.contrato = q.field(QStringLiteral("FR_CONTRATO")).asString() == QStringLiteral("S");
        i.inicio = q.field(QStringLiteral("IT_DATA_INICIO")).asDateTime().date();
        i.termino = q.field(QStringLiteral("IT_DATA_TERMINO")).asDateTime().date();
        i.vendedor1 = int(q.field(QStringLiteral("VE_REGISTRO1")).asInteger());
        i.vendedor2 = int(q.field(QStringLiteral("VE_REGISTRO2")).asInteger());
        i.comissao1 = q.field(QStringLiteral("VE_COMISSAO1")).asDecimal();
        i.comissao2 = q.field(QStringLiteral("VE_COMISSAO2")).asDecimal();
        i.operacao = int(q.field(QStringLiteral("OD_REGISTRO")).asInteger());
        i.complemento = q.field(QStringLiteral("COMPLEMENTO")).asString();
        i.alqIcms = q.field(QStringLiteral("PR_ALQICMS")).asDecimal();
        i.alqIss = q.field(QStringLiteral("PR_ALQISS")).asDecimal();
        i.alqIrrf = q.field(QStringLiteral("PR_ALQIRRF")).asDecimal();
        i.alqInss = q.field(QStringLiteral("PR_ALQINSS")).asDecimal();
        i.alqPis = q.field(QStringLiteral("PR_ALQPISPASEP")).asDecimal();
        i.alqCofins = q.field(QStringLiteral("PR_ALQCOFINS")).asDecimal();
        const auto marcado = [&q](const char* campo) {
            // Trimmed so that padding around the flag does not matter. Only a capital "S" counts
            // as set.
            return q.field(QString::fromLatin1(campo)).asString().trimmed() == QStringLiteral("S");
        };
        i.issRetido = marcado("PR_ISSRETIDOFONTE");
        i.inssRetido = marcado("PR_INSSRETIDOFONTE");
        i.irrfRetido = marcado("PR_IRRFRETIDOFONTE");
        i.pisRetido = marcado("PR_PISRETIDOFONTE");
        i.cofinsRetido = marcado("PR_COFINSRETIDOFONTE");
        if (fica(c, i))
            itens.append(i);
    }
    return itens;
}

}  // namespace

std::optional<QList<MonthlyBillingSelection::Cliente>>
MonthlyBillingSelection::selecionar(const MonthlyBilling::Conferido& c)
{
    // One code links the two steps of a day range: the procedure receives it as a number, and the
    // client query below looks for it in CAPTURA_CODIGO, so rows captured under another code stay
    // out.
    const QString codigo = CodigoExecucao();
    if (c.dias) {
        try {
            db::StoredProcedure sp(QStringLiteral("SP_CAPTURA_CLIENTE"));
            sp.setParam(QStringLiteral("DIAINICIAL"), c.diaInicial);
            sp.setParam(QStringLiteral("DIAFINAL"), c.diaFinal);
            sp.setParam(QStringLiteral("CODIGOEXECUCAO"), codigo.toLongLong());
            sp.execute();
        } catch (const db::DatabaseError&) {
            // Ends the selection here, because the client query would otherwise filter on a
            // capture that did not complete.
            MessageService::error(configuracaoEmpresa().caption,
                                  QStringLiteral("Erro na seleção dos clientes, operação cancelada."));
            return std::nullopt;
        }
    }
    QString sql = QStringLiteral(
        "select A.CFCODIGO, A.CL_RAZAO, A.CECODEMP, A.CL_CNPJ, A.CL_CPF, A.CL_TIPO, A.MU_CODIGOMUNICIPIO, "
        "A.VE_REGISTRO, A.OBS_REGISTRO, A.CL_DESTACAR_ISS, A.CL_DESCONTAR_IRRF, A.CL_DESCONTAR_INSS, "
        "A.CL_DESCONTAR_CONTSOCIAL from CLIENTES A where A.CL_STATUS = 'A' and A.CECODEMP = :Empresa");
    // The day range takes precedence: when it is on, a client given in the request is not applied.
    // With neither, all active clients of the register are read.
    if (c.dias)
        sql += QStringLiteral(" and A.CFCODIGO in (select B.CODIGO_1 from CAPTURA_CODIGO B where "
                              "B.CODIGO_EXECUCAO = :Codigo)");
    else if (c.cliente > 0)
        sql += QStringLiteral(" and A.CFCODIGO = :Cliente");
    db::DataSet q(sql + QStringLiteral(" order by A.CL_RAZAO"));
    // Clients are looked up under EM_CLIENTECOD, the items under CECODEMP. The two can differ when
    // companies share a client register, so they are not interchangeable.
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().EM_CLIENTECOD);
    // Follows the same branches as the text above, so that a parameter is set only where the query
    // names it.
    if (c.dias)
        q.setParam(QStringLiteral("Codigo"), codigo);
    else if (c.cliente > 0)
        q.setParam(QStringLiteral("Cliente"), c.cliente);
    QList<Cliente> clientes;
    for (q.open(); !q.eof(); q.next()) {
        Cliente cl;
        cl.codigo = int(q.field(QStringLiteral("CFCODIGO")).asInteger());
        cl.razao = q.field(QStringLiteral("CL_RAZAO")).asString();
        cl.empresa = q.field(QStringLiteral("CECODEMP")).asString();
        cl.cnpj = q.field(QStringLiteral("CL_CNPJ")).asString().trimmed();
        cl.cpf = q.field(QStringLiteral("CL_CPF")).asString().trimmed();
        cl.tipo = q.field(QStringLiteral("CL_TIPO")).asString().trimmed();
        cl.municipio = int(q.field(QStringLiteral("MU_CODIGOMUNICIPIO")).asInteger());
        cl.vendedor = int(q.field(QStringLiteral("VE_REGISTRO")).asInteger());
        cl.observacao = int(q.field(QStringLiteral("OBS_REGISTRO")).asInteger());
        const auto marcado = [&q](const char* campo) {
            return q.field(QString::fromLatin1(campo)).asString().trimmed() == QStringLiteral("S");
        };
        cl.destacarIss = marcado("CL_DESTACAR_ISS");
        cl.descontarIrrf = marcado("CL_DESCONTAR_IRRF");
        cl.descontarInss = marcado("CL_DESCONTAR_INSS");
        cl.descontarContSocial = marcado("CL_DESCONTAR_CONTSOCIAL");
        clientes.append(cl);
    }
    // The text depends on the month and on whether there is a day range, not on the client, so one
    // copy serves the whole loop.
    const QString consulta = consultaItens(c);
    for (Cliente& cl : clientes)
        cl.itens = itensDoCliente(c, consulta, cl.codigo);
    // Done after the items are read, since fica() can reject every row of a client. The run's
    // progress is thus measured over clients that have something to bill.
    clientes.removeIf([](const Cliente& cl) { return cl.itens.isEmpty(); });
    return clientes;
}

}  // namespace kv::finance::recurring
