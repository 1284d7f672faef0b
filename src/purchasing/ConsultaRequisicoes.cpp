/*
 * Searches purchase requisitions and reads their items, balances and approval history for display,
 * without writing anything. PesquisarRequisicoes puts its statement together from the filter's
 * conditions and the condition of the chosen situation, binding the filter's values in one shared
 * map. ItensDasRequisicoes then loads the items of given requisitions and works out the quantities
 * left to buy and to serve. CorDoItem turns a balance and a quantity to serve into a colour class.
 * Situations are list positions, so SituacaoDoFiltro, CondicaoSituacao and the tests in
 * PesquisarRequisicoes must agree on the numbers.
 */
#include "purchasing/ConsultaRequisicoes.h"

#include "purchasing/EscopoEmpresas.h"
#include "purchasing/LeituraCompras.h"

#include <QHash>
#include <QStringList>

#include <utility>

namespace kv::purchasing {

namespace {

// Null counts as zero, so the arithmetic on quantities needs no test of its own.
double quantidadeListada(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? 0.0 : v.toDouble();
}

// The filter's conditions over the requisition alias R<sufixo>, their
// values added to `params` under names of that alias.
QString condicoesDoFiltro(const FiltroRequisicoes& f, const QString& sufixo, QVariantMap& params)
{
    // The suffix keeps two copies of the filter apart in one statement: "2" gives alias R2 and
    // names such as F2_NUMERO, the empty suffix gives R and F_NUMERO. Both sets of values can then
    // share one params map without overwriting each other.
    const QString r = QStringLiteral("R") + sufixo;
    const QString p = QStringLiteral("F") + sufixo + QLatin1Char('_');
    // This condition is always there, so the joined text is never empty and may follow a "where"
    // directly. Requests up to midnight of 1 November 2006 stay out.
    QStringList c{QStringLiteral("(%1.RQ_DTSOLITICAO > '2006-11-01')").arg(r)};
    // Typed as wide text, a code longer than its column matches nothing.
    auto igual = [&](const char* coluna, const char* nome, const QVariant& valor) {
        // Only the value is bound. The column and parameter names go into the text itself, so they
        // must stay literals of this code and never come from the filter.
        c << QStringLiteral("(%1.%2 = cast(:%3%4 as varchar(60)))")
                 .arg(r, QLatin1String(coluna), p, QLatin1String(nome));
        params.insert(p + QLatin1String(nome), valor);
    };
    // The user's companies only, even with another company typed.
    c << QLatin1Char('(') +
             condicaoEmpresasPermitidas(r + QStringLiteral(".CECODEMP"), {f.empresa}, params, p + QStringLiteral("EMP")) +
             QLatin1Char(')');
    if (f.solicitante != 0)
        igual("US_REGISTRO", "SOLICITANTE", f.solicitante);
    if (f.motivo != 0)
        igual("MR_REGISTRO", "MOTIVO", f.motivo);
    if (f.numero != 0)
        igual("RQ_NUMERO", "NUMERO", f.numero);
    // Zero is a real priority here, so the test is a range and not "different from zero" as in the
    // fields above; 3 falls outside and filters nothing.
    if (f.prioridade >= 0 && f.prioridade <= 2)
        igual("RQ_PRIORIDADE", "PRIORIDADE", f.prioridade);
    // A range counts its last day whole: up to the next day's start.
    auto periodo = [&](const char* coluna, const char* nome, const QDate& inicio, const QDate& fim) {
        // A period with only one valid end is ignored altogether, not treated as open on the other
        // side.
        if (!inicio.isValid() || !fim.isValid())
            return;
        c << QStringLiteral("(%1.%2 >= :%3%4I and %1.%2 < :%3%4F)")
                 .arg(r, QLatin1String(coluna), p, QLatin1String(nome));
        params.insert(p + QLatin1String(nome) + u'I', QDateTime(inicio, QTime(0, 0)));
        // For 1 to 31 March the end bound is 1 April 00:00 with a strict comparison, so a request
        // of 31 March at 18:00 is still found.
        params.insert(p + QLatin1String(nome) + u'F', QDateTime(fim.addDays(1), QTime(0, 0)));
    };
    periodo("RQ_DTSOLITICAO", "SOLICITADA", f.solicitadaInicio, f.solicitadaFim);
    periodo("RQ_DTENTREGA", "ENTREGA", f.entregaInicio, f.entregaFim);
    return c.join(QStringLiteral(" and "));
}

}  // namespace

QString SituacaoDoFiltro(int situacao)
{
    // The order of these texts is the meaning of the numbers: moving or inserting one shifts the
    // cases of CondicaoSituacao and the tests on 0, 7, 8 and 9 in PesquisarRequisicoes.
    static const char* const textos[] = {"Stand By",
                                         "Comprando Parcialmente",
                                         "Comprando",
                                         "Rejeitada",
                                         "Atendida",
                                         "Rejeitada Parcialmente",
                                         "Atendida Parcialmente",
                                         "Disponível para Atendimento",
                                         "Estoque",
                                         "Todas"};
    return situacao >= 0 && situacao < int(std::size(textos)) ? QString::fromUtf8(textos[situacao])
                                                              : QString();
}

QString CondicaoSituacao(int situacao, const QString& sufixo)
{
    const QString it = QStringLiteral("IT") + sufixo;
    const QString ia = QStringLiteral("IA") + sufixo;
    // A null quantity must count as zero, because in SQL a comparison with null is never true and
    // the item would drop out of every situation.
    const auto q = [&](const char* c) {
        return QStringLiteral("coalesce(%1.%2, 0)").arg(it, QLatin1String(c));
    };
    // Cases 1 and 2 share these statuses and differ only in the quantity: with 10 requested, 4 in
    // IT_QTDBAIXADA is case 1 and 10 is case 2.
    const QString comprando = QStringLiteral("%1.IA_STATUS in (2, 3, 5)").arg(ia);
    switch (situacao) {
    case 0:
        return QStringLiteral("%1 = 0 and %2 = 0 and %3 = 0")
            .arg(q("IT_QTDAPROVADA"), q("IT_QTDBAIXADA"), q("IT_QTDATENDIMENTO"));
    case 1:
        return QStringLiteral("%1 and %2 < %3").arg(comprando, q("IT_QTDBAIXADA"), q("IT_QTDREQUISITADA"));
    case 2:
        return QStringLiteral("%1 and %2 >= %3").arg(comprando, q("IT_QTDBAIXADA"), q("IT_QTDREQUISITADA"));
    case 3:
        return QStringLiteral("%1.IA_STATUS = 1 and %2 >= %3")
            .arg(ia, q("IT_QTDBAIXADA"), q("IT_QTDREQUISITADA"));
    // Cases 4 and 6 measure progress by IT_QTDATENDIMENTO, whereas 1, 2, 3 and 5 use
    // IT_QTDBAIXADA. With 10 requested and status 4, 10 served is case 4 and 6 served is case 6.
    case 4:
        return QStringLiteral("%1.IA_STATUS = 4 and %2 >= %3")
            .arg(ia, q("IT_QTDATENDIMENTO"), q("IT_QTDREQUISITADA"));
    case 5:
        return QStringLiteral("%1.IA_STATUS = 1 and %2 < %3")
            .arg(ia, q("IT_QTDBAIXADA"), q("IT_QTDREQUISITADA"));
    case 6:
        return QStringLiteral("%1.IA_STATUS = 4 and %2 < %3")
            .arg(ia, q("IT_QTDATENDIMENTO"), q("IT_QTDREQUISITADA"));
    // SALDO is no table column but a name the surrounding query has to supply;
    // PesquisarRequisicoes does so as SALDO2 in its derived table.
    case 7:
        // The branch has some of the product to serve from; a balance equal
        // to the open quantity qualifies as any other.
        return QStringLiteral("coalesce(SALDO%1, 0) > 0").arg(sufixo);
    // Positions 8 and 9 and any unknown number give an empty text, so a caller must test for it
    // before adding "and". PesquisarRequisicoes handles 8 in its join instead.
    default:
        return {};
    }
}

// Works in two levels: a subselect finds the keys of requisitions with at least one item in the
// situation, and the outer select lists those requisitions. The situation is tested only inside,
// so QTDEATENDER sums all items of a requisition, not just the matching ones.
QList<RequisicaoListada> PesquisarRequisicoes(const FiltroRequisicoes& f)
{
    QVariantMap params;
    const int s = f.situacao;
    // Situations 0 and 9 must also find items that have no approval row yet, which an inner join
    // would remove. Situations 1 to 6 and 8 depend on the status of such a row, so there the inner
    // join is right.
    const bool semAprovacao = s == 0 || s == 7 || s == 9;
    const QString condicao = CondicaoSituacao(s, QStringLiteral("2"));
    QString sub = QStringLiteral("select distinct IT2.RQ_REGISTRO from REQUISICAO R2 "
                                 "join REQUISICAO_ITENS IT2 on IT2.RQ_REGISTRO = R2.RQ_REGISTRO ");
    sub += semAprovacao ? QStringLiteral("left ") : QString();
    sub += QStringLiteral("join ITENSAPROVADOS_REQ IA2 on IA2.RQ_REGISTRO = IT2.RQ_REGISTRO and "
                          "IA2.PR_REGISTRO = IT2.PR_REGISTRO");
    // With the inner join, the status test in the join condition limits the result just as a where
    // would; CondicaoSituacao adds nothing for 8.
    if (s == 8)
        sub += QStringLiteral(" and IA2.IA_STATUS = 6");
    // Situation 7 replaces the subselect built so far. The balance is computed per item in a
    // derived table, since a where cannot use a name given in its own select list. The derived
    // table is again called IT2, and the situation condition is applied outside it.
    if (s == 7)
        sub = QStringLiteral("select RQ_REGISTRO from (select IT2.RQ_REGISTRO, IT2.IT_QTDREQUISITADA, "
                             "IT2.IT_QTDBAIXADA, (select SALDO from ESTOQUE_OBTER_SALDO_EMPRESA(R2.CECODEMP, "
                             "IT2.PR_REGISTRO)) as SALDO2 from REQUISICAO R2 join REQUISICAO_ITENS IT2 on "
                             "IT2.RQ_REGISTRO = R2.RQ_REGISTRO where ") +
              condicoesDoFiltro(f, QStringLiteral("2"), params) + QStringLiteral(") IT2 where ") + condicao;
    else
        sub += QStringLiteral(" where ") + condicoesDoFiltro(f, QStringLiteral("2"), params) +
               (condicao.isEmpty() ? QString() : QStringLiteral(" and (") + condicao + u')');
    // The filter is applied a second time under alias R, with its own parameter names. Each term
    // of the sum is protected from null: items with 5 approved and 2 served, and with both null,
    // add up to 3 + 0 = 3. The inner joins leave out requisitions without an item, motive, company
    // or user row.
    const QString sql =
        QStringLiteral(
            "select R.RQ_REGISTRO, R.CECODEMP, R.RQ_NUMERO, R.RQ_DTSOLITICAO, R.RQ_DTENTREGA, "
            "R.RQ_PRIORIDADE, R.RQ_SITUACAO, E.EM_RAZAO, M.MR_DESCRICAO, U.US_NOME, "
            "sum(coalesce(IT.IT_QTDAPROVADA, 0) - coalesce(IT.IT_QTDATENDIMENTO, 0)) as QTDEATENDER "
            "from REQUISICAO R join REQUISICAO_ITENS IT on IT.RQ_REGISTRO = R.RQ_REGISTRO "
            "join MOTIVO_REQUISICAO M on M.MR_REGISTRO = R.MR_REGISTRO "
            "join EMPRESAS E on E.CECODEMP = R.CECODEMP join USUARIOS U on U.US_REGISTRO = R.US_REGISTRO "
            "where ") +
        condicoesDoFiltro(f, QString(), params) + QStringLiteral(" and R.RQ_REGISTRO in (") + sub +
        QStringLiteral(") group by R.RQ_REGISTRO, R.CECODEMP, R.RQ_NUMERO, R.RQ_DTSOLITICAO, R.RQ_DTENTREGA, "
                       "R.RQ_PRIORIDADE, R.RQ_SITUACAO, E.EM_RAZAO, M.MR_DESCRICAO, U.US_NOME "
                       "order by R.RQ_REGISTRO desc");
    QList<RequisicaoListada> lista;
    for (const QVariantMap& l : lerLinhas(conexaoLeitura(), sql, params)) {
        RequisicaoListada r;
        r.RQ_REGISTRO = inteiro(l.value("RQ_REGISTRO"));
        r.CECODEMP = texto(l.value("CECODEMP"));
        r.RQ_NUMERO = inteiro(l.value("RQ_NUMERO"));
        r.RQ_DTSOLITICAO = l.value("RQ_DTSOLITICAO").toDateTime();
        r.RQ_DTENTREGA = l.value("RQ_DTENTREGA").toDateTime();
        r.RQ_PRIORIDADE = inteiro(l.value("RQ_PRIORIDADE"));
        r.RQ_SITUACAO = inteiro(l.value("RQ_SITUACAO"));
        r.EM_RAZAO = texto(l.value("EM_RAZAO"));
        r.MR_DESCRICAO = texto(l.value("MR_DESCRICAO"));
        r.US_NOME = texto(l.value("US_NOME"));
        r.QTDEATENDER = quantidadeListada(l.value("QTDEATENDER"));
        lista << r;
    }
    return lista;
}

double QuantidadeAAtender(const ItemListado& i)
{
    // With nothing approved or written off, 4 served out of 10 gives 0 here, where the plain
    // subtraction would give -4. With 8 approved and 3 served the result is 5.
    const bool nadaDecidido = i.IT_QTDAPROVADA == 0 && i.IT_QTDBAIXADA == 0 &&
                              (i.IT_QTDATENDIMENTO == 0 || i.IT_QTDATENDIMENTO < i.IT_QTDREQUISITADA);
    return nadaDecidido ? 0.0 : i.IT_QTDAPROVADA - i.IT_QTDATENDIMENTO;
}

// Runs one query per key, in the order given: an empty list reads nothing, a key without items
// adds nothing, and a repeated key repeats its items.
std::vector<ItemListado> ItensDasRequisicoes(const QList<int>& requisicoes)
{
    std::vector<ItemListado> itens;
    // Lives for one call only, so balances are read afresh the next time the items are loaded.
    QHash<QString, double> saldos;  // company|product -> balance
    for (int rq : requisicoes) {
        // An item whose product row is missing is left out by the inner join, while one without a
        // department stays, with an empty description.
        const QList<QVariantMap> linhas = lerLinhas(
            conexaoLeitura(),
            QStringLiteral("select R.CECODEMP, I.*, P.PR_DESCRICAO, P.PR_UNDVENDA, D.DE_DESCRICAO "
                           "from REQUISICAO R join REQUISICAO_ITENS I on I.RQ_REGISTRO = R.RQ_REGISTRO "
                           "join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                           "left join DEPARTAMENTOS D on D.DE_REGISTRO = I.DE_REGISTRO "
                           "where R.RQ_REGISTRO = :R order by I.IT_ITEM"),
            {{"R", rq}});
        for (const QVariantMap& l : linhas) {
            ItemListado i;
            i.RQ_REGISTRO = rq;
            i.IT_ITEM = inteiro(l.value("IT_ITEM"));
            i.PR_REGISTRO = inteiro(l.value("PR_REGISTRO"));
            i.PR_DESCRICAO = texto(l.value("PR_DESCRICAO"));
            i.PR_UNDVENDA = texto(l.value("PR_UNDVENDA"));
            i.DE_DESCRICAO = texto(l.value("DE_DESCRICAO"));
            i.IT_QTDREQUISITADA = quantidadeListada(l.value("IT_QTDREQUISITADA"));
            i.IT_QTDAPROVADA = quantidadeListada(l.value("IT_QTDAPROVADA"));
            i.IT_QTDBAIXADA = quantidadeListada(l.value("IT_QTDBAIXADA"));
            i.IT_QTDATENDIMENTO = quantidadeListada(l.value("IT_QTDATENDIMENTO"));
            const QString empresa = texto(l.value("CECODEMP"));
            // The separator keeps company and product from running together, as in "0001|25".
            const QString chave = empresa + u'|' + QString::number(i.PR_REGISTRO);
            if (!saldos.contains(chave))
                saldos.insert(chave,
                              quantidadeListada(lerValor(
                                  conexaoLeitura(),
                                  QStringLiteral("select SALDO from ESTOQUE_OBTER_SALDO_EMPRESA(:E, :P)"),
                                  {{"E", empresa}, {"P", i.PR_REGISTRO}})));
            i.QTDEESTOQUE = saldos.value(chave);
            // With 10 requested and 4 in IT_QTDBAIXADA, 6 remain.
            i.QTDEAPROVAR = i.IT_QTDREQUISITADA - i.IT_QTDBAIXADA;
            // Must come after the four quantities are filled in, because QuantidadeAAtender reads
            // them from the item.
            i.QTDEATENDER = QuantidadeAAtender(i);
            itens.push_back(i);
        }
    }
    return itens;
}

QList<AprovacaoListada> HistoricoDoItem(int rqRegistro, int itItem)
{
    QList<AprovacaoListada> lista;
    // The left joins keep an approval row that has no quotation, order or user. The order line is
    // matched by requisition, item and approval row together, so one approval does not pick up the
    // order of another. The invoice comes from a subselect that takes the lowest NF_REGISTRO, so
    // several invoices for one order do not multiply the rows, and distinct merges repeated lines
    // of the same order.
    for (const QVariantMap& l : lerLinhas(
             conexaoLeitura(),
             QStringLiteral(
                 "select distinct A.IA_REGISTRO, A.IT_ITEM, A.IA_QUANTIDADE, A.IA_STATUS, U.US_NOME, "
                 "A.IA_DATAAPROVACAO, C.CO_NUMERO, A.CO_REGISTRO, P.PR_DESCRICAO, OC.OC_CODIGO, "
                 "(select first 1 N.NF_NUMERO from NOTAENTRADAITENS NI join NOTAENTRADA N on "
                 "N.NF_REGISTRO = NI.NF_REGISTRO where NI.OC_REGISTRO = OC.OC_REGISTRO "
                 "order by N.NF_REGISTRO) as NF_NUMERO "
                 "from ITENSAPROVADOS_REQ A join REQUISICAO_ITENS RI on RI.RQ_REGISTRO = A.RQ_REGISTRO "
                 "and RI.IT_ITEM = A.IT_ITEM left join PRODUTOS P on P.PR_REGISTRO = RI.PR_REGISTRO "
                 "left join USUARIOS U on U.US_REGISTRO = A.US_REGISTRO left join COTACAO C on "
                 "C.CO_REGISTRO = A.CO_REGISTRO left join ORDCITENS OI on OI.RQ_REGISTRO = A.RQ_REGISTRO "
                 "and OI.IT_ITEM = A.IT_ITEM and OI.IA_REGISTRO = A.IA_REGISTRO left join ORDCOMPRA OC on "
                 "OC.OC_REGISTRO = OI.OC_REGISTRO where A.RQ_REGISTRO = :R and A.IT_ITEM = :I "
                 "order by A.IA_REGISTRO desc, OC.OC_CODIGO"),
             {{"R", rqRegistro}, {"I", itItem}})) {
        AprovacaoListada a;
        a.IA_REGISTRO = inteiro(l.value("IA_REGISTRO"));
        a.IT_ITEM = inteiro(l.value("IT_ITEM"));
        a.IA_QUANTIDADE = quantidadeListada(l.value("IA_QUANTIDADE"));
        a.IA_STATUS = inteiro(l.value("IA_STATUS"));
        a.US_NOME = texto(l.value("US_NOME"));
        a.IA_DATAAPROVACAO = l.value("IA_DATAAPROVACAO").toDateTime();
        a.CO_NUMERO = inteiro(l.value("CO_NUMERO"));
        a.CO_REGISTRO = inteiro(l.value("CO_REGISTRO"));
        a.PR_DESCRICAO = texto(l.value("PR_DESCRICAO"));
        a.OC_CODIGO = inteiro(l.value("OC_CODIGO"));
        a.NF_NUMERO = inteiro(l.value("NF_NUMERO"));
        lista << a;
    }
    return lista;
}

QString StatusDaAprovacao(int status)
{
    // Looked up by key and not by position, because the codes jump from 6 to 51 and skip 53; an
    // unknown code gives an empty text.
    static const QHash<int, const char*> textos{
        {0, "Em Execução"},   {1, "Rejeitada"},     {2, "Comprando"},    {3, "Cotada"},      {4, "Atendida"},
        {5, "Pedido"},        {6, "Estoque"},      {51, "Est Rejeição"}, {52, "Est Compra"},
        {54, "Est Atendimento"}};
    const auto it = textos.constFind(status);
    return it == textos.cend() ? QString() : QString::fromUtf8(*it);
}

CorItemRequisicao CorDoItem(double estoque, double aAtender)
{
    // The balance is tested first, so an item without stock is SemSaldo even when nothing is left
    // to serve. With a balance of 5, serving 5 is still SaldoTotal and serving 8 is SaldoParcial.
    if (estoque <= 0)
        return CorItemRequisicao::SemSaldo;
    return aAtender <= estoque ? CorItemRequisicao::SaldoTotal : CorItemRequisicao::SaldoParcial;
}

QString LegendaDaCor(CorItemRequisicao cor)
{
    // There is no default case, so a compiler can warn when a new colour has no text; the return
    // after the switch covers a value outside the enumeration.
    switch (cor) {
    case CorItemRequisicao::SaldoTotal:
        return QString::fromUtf8("Ítem com saldo para atendimento total");
    case CorItemRequisicao::SaldoParcial:
        return QString::fromUtf8("Ítem com saldo para atendimento parcial");
    case CorItemRequisicao::SemSaldo:
        return QString::fromUtf8("Ítem sem saldo para atendimento");
    }
    return {};
}

}  // namespace kv::purchasing
