/*
 * Sums the expense lines of payable titles per payment type, cost centre, bank account or supplier
 * and lays the sums out for printing. montarSql puts together key columns, joins, conditions,
 * grouping and sort order, chosen by Kind, into one query; linhas runs it, turns the rows into
 * printable columns and folds rows with the same key into one; relatorio then lays out the lines
 * it is given. Grouping and sorting refer to columns by number, so a change to the list in chaves
 * has to be matched in colunasDeChave and ordem.
 */
#include "finance/payables/PayablesSummaryReport.h"

#include "finance/payables/PayablesReportBands.h"
#include "ui/BandedReport.h"

namespace kv::finance::payables {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;
using Sel = PayablesReportFilter::Selection;
using Kind = PayablesSummaryReport::Kind;
namespace B = PayablesReportBands;

// The cost-centre summary shows the code, ordered by it, only without
// companies and without a supplier or account selection.
bool custoPorCodigo(const PayablesReportFilter& f)
{
    // Depends on the filter alone, so chaves, colunasDeChave, ordem and linhas get the same answer
    // for one filter. If they differed, the query would group by a wrong number of columns or
    // linhas would read a column that was not selected.
    return !f.comEmpresas() && f.selecao != Sel::Fornecedor && f.selecao != Sel::Conta;
}

// Key columns of the select list, without the amount, which montarSql appends last. With rateio
// set the text is for the apportionment half of the union; both settings give the same number of
// columns in the same order, as a union needs.
QString chaves(Kind k, const PayablesReportFilter& f, bool rateio)
{
    switch (k) {
    case Kind::Tipo:
        // A title with no matching type gets the code 0000 and a null description, and linhas
        // tests that null to print its own label.
        return QStringLiteral("coalesce(tp.TP_CODIGO, '0000') as TP_CODIGO, coalesce(t.TP_REGISTRO, 0) as "
                              "TP_REGISTRO, tp.TP_DESCRICAO as DESCRICAO");
    case Kind::Custo: {
        // An apportionment row on centre 8 of a title booked on centre 5 is summed under 8, not
        // under 5.
        const QString registro = rateio ? QStringLiteral("rt.DE_REGISTRO") : QStringLiteral("t.DE_REGISTRO");
        // dp comes from the joins in montarSql, dd from juncao, which matches by register alone.
        // ACHADO stays null when no department has that register.
        if (custoPorCodigo(f))
            return QStringLiteral(
                       "dp.DE_CODIGO as DE_CODIGO, %1 as DE_REGISTRO, dd.DE_DESCRICAO as DESCRICAO, "
                       "dd.DE_REGISTRO as ACHADO")
                .arg(registro);
        return QStringLiteral("%1 as DE_REGISTRO, dd.DE_DESCRICAO as DESCRICAO, dd.DE_REGISTRO as ACHADO")
            .arg(registro);
    }
    case Kind::Contas:
        // CT_REGISTRO is read from the title and the rest from the joined tables, so a title
        // without a matching account still yields a row, with code 0, empty texts and a null
        // ACHADO.
        return QStringLiteral(
            "coalesce(c.CT_CODIGO, 0) as CT_CODIGO, coalesce(c.CT_AGENCIA, '') as CT_AGENCIA, "
            "coalesce(c.CT_CONTA, '') as CT_CONTA, coalesce(t.CT_REGISTRO, 0) as CT_REGISTRO, "
            "bb.BC_DESCRICAO as DESCRICAO, c.CT_REGISTRO as ACHADO");
    case Kind::Fornecedor:
        return QStringLiteral(
            "coalesce(f.FO_REDUZIDO, '') as FO_REDUZIDO, coalesce(f.FO_RAZAO, '') as FO_RAZAO, "
            "coalesce(t.CFCODIGO, 0) as CFCODIGO");
    }
    return {};
}

// Left joins, so a title without a matching type, centre, account or supplier keeps its amount in
// the summary and in the grand total. For Custo, rateio must be the same value that chaves gets,
// or the description would belong to another centre than the register beside it.
QString juncao(Kind k, bool rateio)
{
    switch (k) {
    case Kind::Tipo:
        return QStringLiteral(" left join TIPOS tp on tp.TP_REGISTRO = t.TP_REGISTRO\n");
    case Kind::Custo:
        return QStringLiteral(" left join DEPARTAMENTOS dd on dd.DE_REGISTRO = %1\n")
            .arg(rateio ? QStringLiteral("rt.DE_REGISTRO") : QStringLiteral("t.DE_REGISTRO"));
    case Kind::Contas:
        // The company is part of the match: an account register that exists only under another
        // company counts as no account.
        return QStringLiteral(
            " left join CONTAS c on c.CT_REGISTRO = t.CT_REGISTRO and c.CECODEMP = t.CECODEMP"
            " left join BANCOS bb on bb.BC_CODIGO = c.BC_CODIGO\n");
    case Kind::Fornecedor:
        return QStringLiteral(" left join FORNECEDORES f on f.CFCODIGO = t.CFCODIGO\n");
    }
    return {};
}

// Has to equal the number of columns chaves returns. One too few leaves a plain column out of the
// grouping, one too many groups by the sum itself, and the database rejects either query.
int colunasDeChave(Kind k, const PayablesReportFilter& f)
{
    switch (k) {
    case Kind::Tipo:
        return 3;
    case Kind::Custo:
        return custoPorCodigo(f) ? 4 : 3;
    case Kind::Contas:
        return 6;
    case Kind::Fornecedor:
        return 3;
    }
    return 0;
}

QString posicoes(int n)
{
    // Grouping by position avoids repeating the coalesce expressions: 3 gives "1, 2, 3".
    QStringList p;
    for (int i = 1; i <= n; ++i)
        p << QString::number(i);
    return p.join(QStringLiteral(", "));
}

QString ordem(Kind k, const PayablesReportFilter& f)
{
    switch (k) {
    case Kind::Tipo:
        return QStringLiteral("1, 2");
    case Kind::Custo:
        return custoPorCodigo(f) ? QStringLiteral("1, 2") : QStringLiteral("1");
    case Kind::Contas:
        return QStringLiteral("1, 2, 3, 4");
    case Kind::Fornecedor:
        // FO_RAZAO sorts first although it is selected second; CFCODIGO settles the order of
        // suppliers equal in both names.
        return QStringLiteral("2, 1, 3");
    }
    return {};
}

QString texto(const QVariantMap& l, const char* campo)
{
    // A null or absent column gives an empty text, and trimming keeps padded values from forming
    // separate keys.
    const QVariant v = l.value(QString::fromLatin1(campo));
    return v.isNull() ? QString() : v.toString().trimmed();
}

}  // namespace

// Returns the conditions without the word "where" and adds their values to params. The text uses
// the aliases t and it, so it fits a query that defines both, as montarSql does.
QString PayablesSummaryReport::pegarCondicao(Kind kind, const PayablesReportFilter& f, QVariantMap& params)
{
    QStringList p;
    // When comEmpresas is false, a typed company replaces whatever condicaoEmpresa would give.
    // Otherwise that function decides, and an empty answer adds no company condition.
    if (!f.comEmpresas() && !f.empresaDigitada.trimmed().isEmpty()) {
        p << QStringLiteral("t.CECODEMP = cast(:EMPRESA as varchar(40))");
        params.insert(QStringLiteral("EMPRESA"), f.empresaDigitada.trimmed());
    } else {
        const QString e = PayablesReportSql::condicaoEmpresa(f, QStringLiteral("t.CECODEMP"), params);
        if (!e.isEmpty())
            p << e;
    }
    // A supplier or account selection with a register of 0 adds no condition and so does not
    // narrow the titles.
    if (f.selecao == Sel::Fornecedor && f.fornecedor > 0) {
        p << QStringLiteral("t.CFCODIGO = :FORNECEDOR");
        params.insert(QStringLiteral("FORNECEDOR"), f.fornecedor);
    } else if (f.selecao == Sel::Conta && f.contaRegistro > 0) {
        p << QStringLiteral("t.CT_REGISTRO = :CONTA");
        params.insert(QStringLiteral("CONTA"), f.contaRegistro);
    }
    if (f.modoRegistro()) {
        p << PayablesReportSql::condicaoRegistros(f, QStringLiteral("t.TI_REGISTRO"), params);
        // No period condition is added for chosen registers, so titles not marked 'N' have to be
        // dropped here unless pagos is set.
        if (!f.pagos)
            p << QStringLiteral("t.TI_BAIXADO = 'N'");
    } else {
        // The column name is joined into the text because a placeholder can stand for a value but
        // not for a column; colunaData must therefore name a column of FORTITULOS.
        p << PayablesReportSql::condicaoPeriodo(f, QStringLiteral("t.") + f.colunaData(),
                                                QStringLiteral("t.TI_BAIXADO"), params);
    }
    // This tests the expense line, not the title: for a title with lines on expenses 10 and 12, a
    // filter on 10 sums just the first line. The other kinds ignore an expense selection.
    if (kind == Kind::Fornecedor && f.selecao == Sel::Despesa && f.despesaRegistro > 0) {
        p << QStringLiteral("it.DS_REGISTRO = :DESPESA");
        params.insert(QStringLiteral("DESPESA"), f.despesaRegistro);
    }
    p << PayablesReportSql::semUtilizacaoDeSaldo(QStringLiteral("t"));
    return p.join(QStringLiteral(" and "));
}

ReportStatement PayablesSummaryReport::montarSql(Kind kind, const PayablesReportFilter& f)
{
    ReportStatement s;
    // Built once and used in both halves of the union, so both select by the same conditions and
    // share one set of values in params.
    const QString onde = QStringLiteral(" where ") + pegarCondicao(kind, f, s.params);
    const QString agrupar = QStringLiteral(" group by ") + posicoes(colunasDeChave(kind, f));
    const QString de =
        QStringLiteral("from FORTITULOS t inner join FORTITITENS it on it.TI_REGISTRO = t.TI_REGISTRO\n");
    // The first half takes whole expense lines of titles whose own centre is in the list, the
    // second the apportioned amounts whose centre is in it. "union all" is needed because a plain
    // union drops equal rows: a key with 100.00 in each half would come back once and print 100.00
    // instead of 200.00.
    if (f.relacaoAtiva()) {
        const QString rel = PayablesReportSql::centrosRelacionados(f, s.params);
        s.sql = QStringLiteral("select ") + chaves(kind, f, false) +
                QStringLiteral(", sum(it.IT_VLRTOTAL) as TOTAL\n") + de +
                QStringLiteral(
                    " inner join DEPARTAMENTOS dp on dp.DE_REGISTRO = t.DE_REGISTRO and dp.DE_REGISTRO in "
                    "(%1)\n")
                    .arg(rel) +
                juncao(kind, false) + onde + agrupar + QStringLiteral("\nunion all\nselect ") +
                chaves(kind, f, true) + QStringLiteral(", sum(rt.RCC_VALOR) as TOTAL\n") + de +
                QStringLiteral(" inner join RATEIOCENTROCUSTO rt on rt.TI_REGISTRO = it.TI_REGISTRO and "
                               "rt.IT_REGISTRO = it.IT_REGISTRO and rt.DE_REGISTRO in (%1)\n"
                               " inner join DEPARTAMENTOS dp on dp.DE_REGISTRO = rt.DE_REGISTRO\n")
                    .arg(rel) +
                juncao(kind, true) + onde + agrupar;
    } else {
        // dp is a left join here, so titles without a centre stay in. It also matches the company,
        // so DE_CODIGO is null when the department belongs to another company, even if dd finds
        // its description.
        s.sql =
            QStringLiteral("select ") + chaves(kind, f, false) +
            QStringLiteral(", sum(it.IT_VLRTOTAL) as TOTAL\n") + de +
            QStringLiteral(" left join DEPARTAMENTOS dp on dp.DE_REGISTRO = t.DE_REGISTRO and dp.CECODEMP = "
                           "t.CECODEMP\n") +
            juncao(kind, false) + onde + agrupar;
    }
    // Standing after the last half, the sort covers the whole union and not just its second part.
    s.sql += QStringLiteral("\norder by ") + ordem(kind, f);
    return s;
}

QList<PayablesSummaryReport::Linha> PayablesSummaryReport::linhas(Kind kind, const PayablesReportFilter& f)
{
    const QList<QVariantMap> rows = PayablesReportSql::linhas(montarSql(kind, f), {QStringLiteral("TOTAL")});
    // A key can come back more than once, from each half of the union or because the query groups
    // by columns the key leaves out. The first row sets the printed columns and the place of the
    // line; later rows add just their amount.
    QList<Linha> r;
    QStringList chavesVistas;
    for (const QVariantMap& l : rows) {
        QString chave;
        QStringList colunas;
        switch (kind) {
        case Kind::Tipo:
            // TP_REGISTRO is left out of the key: titles with register 0 and titles whose register
            // matches no type both carry 0000 and end up on one line.
            chave = texto(l, "TP_CODIGO");
            colunas << chave
                    << (l.value(QStringLiteral("DESCRICAO")).isNull() ? QStringLiteral("***  SEM TIPO ***")
                                                                      : texto(l, "DESCRICAO"));
            break;
        case Kind::Custo: {
            // Null and 0 both mean that no department was given; another register with a null
            // ACHADO points to a department that is not in the table.
            const bool semRegistro = l.value(QStringLiteral("DE_REGISTRO")).isNull() ||
                                     l.value(QStringLiteral("DE_REGISTRO")).toInt() == 0;
            // The register keeps two departments with the same code apart: 01/7 and 01/9 stay two
            // lines, though both print 01.
            chave = custoPorCodigo(f) ? texto(l, "DE_CODIGO") + QLatin1Char('/') + texto(l, "DE_REGISTRO")
                                      : texto(l, "DE_REGISTRO");
            colunas << (custoPorCodigo(f) ? texto(l, "DE_CODIGO") : texto(l, "DE_REGISTRO"))
                    << (semRegistro ? QStringLiteral("***  SEM DEPARTAMENTO ***")
                        : l.value(QStringLiteral("ACHADO")).isNull()
                            ? QStringLiteral("*** DEPARTAMENTO NÃO ENCONTRADO ***")
                            : texto(l, "DESCRICAO"));
            break;
        }
        case Kind::Contas:
            // The separator keeps the parts distinct: agency 1 with account 23 and agency 12 with
            // account 3 would otherwise form the same key.
            chave = texto(l, "CT_CODIGO") + QLatin1Char('|') + texto(l, "CT_AGENCIA") + QLatin1Char('|') +
                    texto(l, "CT_CONTA");
            colunas << texto(l, "CT_CODIGO")
                    << (l.value(QStringLiteral("ACHADO")).isNull() ? QStringLiteral("  *** SEM CONTA ***  ")
                                                                   : texto(l, "DESCRICAO"))
                    << texto(l, "CT_AGENCIA") << texto(l, "CT_CONTA");
            break;
        case Kind::Fornecedor:
            // CFCODIGO is in the key but not printed, so two suppliers with equal names keep a
            // line each.
            chave = texto(l, "FO_RAZAO") + QLatin1Char('|') + texto(l, "FO_REDUZIDO") + QLatin1Char('|') +
                    texto(l, "CFCODIGO");
            colunas << texto(l, "FO_REDUZIDO") << texto(l, "FO_RAZAO");
            break;
        }
        const Decimal total = PayablesReportSql::valor(l, QStringLiteral("TOTAL"));
        // chavesVistas and r grow together, so an index in one is valid in the other. Rows of
        // 100.00 and 50.00 under one key become a single line of 150.00.
        const qsizetype at = chavesVistas.indexOf(chave);
        if (at >= 0) {
            r[at].total += total;
        } else {
            chavesVistas << chave;
            r << Linha{colunas, total};
        }
    }
    return r;
}

QString PayablesSummaryReport::titulo(Kind kind)
{
    switch (kind) {
    case Kind::Tipo:
        return QStringLiteral("RESUMO POR TIPOS DE PAGAMENTOS");
    case Kind::Custo:
        return QStringLiteral("RESUMO POR CENTRO DE CUSTOS");
    case Kind::Contas:
        return QStringLiteral("RESUMO POR CONTA CORRENTE");
    case Kind::Fornecedor:
        break;
    }
    return QStringLiteral("RESUMO POR FORNECEDOR");
}

QString PayablesSummaryReport::semMovimento(Kind kind)
{
    switch (kind) {
    case Kind::Tipo:
        return QStringLiteral("Tipos de pagamento sem movimento.");
    case Kind::Custo:
        return QStringLiteral("Centros de custo sem movimento.");
    case Kind::Contas:
        return QStringLiteral("Contas corrente sem movimento.");
    case Kind::Fornecedor:
        break;
    }
    return QStringLiteral("Fornecedores sem movimento.");
}

PayablesSummaryReport::ErroAbertura PayablesSummaryReport::erroAbertura(Kind kind, const QString& mensagemServidor)
{
    const QString modulo = QStringLiteral("KvMarlo");
    ErroAbertura e;
    if (kind == Kind::Custo)
        e.mensagens << MessageRequest{MessageKind::Information, modulo,
                                      QString::fromUtf8("Erro ao abrir o relatório: ") + mensagemServidor};
    e.mensagens << MessageRequest{MessageKind::Warning, modulo, QStringLiteral("Erro na abertura do arquivo.")};
    // Contas and Fornecedor leave this false, so their warning is not the last message of the run.
    e.calado = kind == Kind::Tipo || kind == Kind::Custo;
    return e;
}

ui::ReportDocument PayablesSummaryReport::relatorio(Kind kind, const QList<Linha>& linhas,
                                                    const PayablesReportFilter& f,
                                                    const PayablesReportHeader& c)
{
    ui::BandedReport r;
    r.title = titulo(kind);
    r.pageSize = QSizeF(B::kLarguraCarta, 3300);
    r.date = c.emissao;
    r.printIfEmpty = true;
    // Right edge of the rules and amounts. Amounts start 400 to its left and are right-aligned
    // over a width of 400, so they end on it in the title, detail and summary bands alike.
    const double direita = B::kLarguraCarta - 150;
    QList<QVariantMap> rows;
    for (const Linha& l : linhas) {
        QVariantMap m;
        // The columns become C0, C1 and so on, the names under which the detail band asks for
        // them.
        for (int i = 0; i < l.colunas.size(); ++i)
            m.insert(QStringLiteral("C%1").arg(i), l.colunas.at(i));
        m.insert(QStringLiteral("TOTAL"), QVariant::fromValue(l.total));
        rows << m;
    }
    r.source = ui::ReportDataSource::fromRows(rows);
    r.totals << ui::ReportTotal{QStringLiteral("TOTAL"), QStringLiteral("TOTAL"), {}};

    r.pageHeader << B::cabecalhoRetrato(QStringLiteral("CONTAS A PAGAR"),
                                        QStringLiteral("Relatórios de Títulos"), f, c,
                                        QStringLiteral("Período :"), B::kLarguraCarta);
    if (f.comEmpresas())
        r.pageHeader << ReportBand(45, {ReportItem::label(0, 32, QStringLiteral("Custo"))
                                            .aligned(Align::Center, B::kLarguraCarta)
                                            .setBold()});
    const bool contas = kind == Kind::Contas;
    // xs, rotulos and the columns filled by linhas must agree in number, four for Contas and two
    // for the rest; an extra position would ask for a field that the rows do not hold.
    const QList<double> xs = contas ? QList<double>{100, 400, 1200, 1450} : QList<double>{100, 400};
    const QStringList rotulos = contas ? QStringList{QStringLiteral("Código"), QStringLiteral("Banco"),
                                                     QStringLiteral("Agencia"), QStringLiteral("Conta")}
                                       : QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")};
    // This local hides the method of the same name, which is why the call inside it is qualified
    // with the class.
    QList<ReportItem> titulo{
        ReportItem::label(100, 40, PayablesSummaryReport::titulo(kind)).setBold().size(10)};
    for (int i = 0; i < xs.size(); ++i)
        titulo << ReportItem::label(xs.at(i), 90, rotulos.at(i)).setBold();
    titulo
        << ReportItem::label(direita - 400, 90, QStringLiteral("Valor")).aligned(Align::Right, 400).setBold()
        << ReportItem::line({100, 105}, {direita, 105});
    r.titleBands << ReportBand(115, titulo);

    // Line and total masks are chosen separately: Tipo has the longer one in both places, Custo on
    // its lines, Contas and Fornecedor in neither.
    const QString mascaraLinha = kind == Kind::Tipo || kind == Kind::Custo
                                     ? QStringLiteral("#,###,###,##0.00")
                                     : QStringLiteral("###,###,##0.00");
    const QString mascaraTotal =
        kind == Kind::Tipo ? QStringLiteral("#,###,###,##0.00") : QStringLiteral("###,###,##0.00");
    QList<ReportItem> linha;
    for (int i = 0; i < xs.size(); ++i)
        linha << ReportItem::field(xs.at(i), 30, QStringLiteral("C%1").arg(i));
    linha << ReportItem::field(direita - 400, 30, QStringLiteral("TOTAL"))
                 .withMask(mascaraLinha)
                 .aligned(Align::Right, 400);
    r.detail << ReportBand(40, linha);
    r.summary << ReportBand(60, {ReportItem::line({100, 5}, {direita, 5}),
                                 ReportItem::label(100, 45, QStringLiteral("TOTAL GERAL")).setBold(),
                                 ReportItem::total(direita - 400, 45, QStringLiteral("TOTAL"), mascaraTotal)
                                     .aligned(Align::Right, 400)
                                     .setBold()});
    return r.render();
}

}  // namespace kv::finance::payables
