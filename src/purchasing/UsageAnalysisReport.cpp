/*
 * Reports the approved quantities of requisitioned products in a period, priced at average cost,
 * by product or by cost centre. verificar checks the typed dates, consulta turns the filter into
 * SQL with its bindings, linhas runs it and prices each row, and relatorio lays the lines out in
 * bands with totals. The same filter has to go to linhas and relatorio, because `porProduto` sets
 * both the sort order of the rows and the groups that break on it. The methods hand everything on
 * through arguments and results and share only the mask and date helper.
 */
#include "purchasing/UsageAnalysisReport.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/ListaChaves.h"
#include "purchasing/EscopoEmpresas.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/PurchasingReportParts.h"
#include "stock/TdmEstoque.h"
#include "ui/NumberMask.h"

#include <QHash>

namespace kv::purchasing {

namespace {

// One mask for unit cost, line cost and the totals, so all amounts print alike.
const QString kMascaraUtilizacao = QStringLiteral("R$ ###,##0.00");

// Text that is not a real day in this format, such as 31/02/2024, gives an invalid QDate, which
// verificar tests for.
QDate dataDaUtilizacao(const QString& t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// Finds a cost centre by its typed code. " 0012 " is searched as 12, while empty or non-numeric
// text returns nothing without a query. Should several rows share the code, the lowest DE_REGISTRO
// wins, so the answer is the same each time. The company searched is the one
// PegarEmpresaDepartamentos gives for the current company.
std::optional<std::pair<int, QString>> UsageAnalysisReport::custo(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QVariantMap r = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select first 1 DE_REGISTRO, DE_DESCRICAO from DEPARTAMENTOS where "
                                                  "DE_CODIGO = :C and CECODEMP = :E order by DE_REGISTRO"),
                                   {{QStringLiteral("C"), n},
                                    {QStringLiteral("E"), PegarEmpresaDepartamentos(configuracaoEmpresa().CECODEMP)}});
    if (r.isEmpty())
        return std::nullopt;
    return std::make_pair(inteiro(r.value(QStringLiteral("DE_REGISTRO"))), texto(r.value(QStringLiteral("DE_DESCRICAO"))));
}

// Returns the first problem only, start date before end date, with the name of the field it
// concerns. It should pass before linhas is called, since consulta binds the parsed dates without
// testing them.
std::optional<UsageAnalysisError> UsageAnalysisReport::verificar(const UsageAnalysisFilter& f)
{
    if (!dataDaUtilizacao(f.dataInicial).isValid())
        return UsageAnalysisError{QStringLiteral("Data inicial inválida."), QStringLiteral("edDataInicial")};
    if (!dataDaUtilizacao(f.dataFinal).isValid())
        return UsageAnalysisError{QStringLiteral("Data final inválida."), QStringLiteral("edDataFinal")};
    return std::nullopt;
}

// Builds the statement and fills `p` in step with it: each condition that is added also adds its
// bindings, so the text and the map are only usable together. Each appended piece ends in a space,
// so the next one can follow directly.
QString UsageAnalysisReport::consulta(const UsageAnalysisFilter& f, QVariantMap& p)
{
    // RQ_DTSOLITICAO carries a time, so it is cast to a date: without the cast a requisition made
    // at 15:30 on the last day would fall after that day's midnight and be left out. The inner
    // join on DEPARTAMENTOS drops items without a cost centre, while the left join on OPSAIDA
    // keeps approvals that have no such row, with a null DV_REGISTRO.
    QString sql = QStringLiteral(
        "SELECT E.EM_RAZAO, E.CECODEMP, D.DE_DESCRICAO, D.DE_COLABORADORES, P.PR_CODIGO, P.PR_DESCRICAO, "
        "P.PR_UNDCOMPRA, P.PR_REGISTRO, SUM(RA.IA_QUANTIDADE) IA_QUANTIDADE, O.DV_REGISTRO "
        "FROM REQUISICAO R "
        "INNER JOIN EMPRESAS E ON E.CECODEMP = R.CECODEMP "
        "INNER JOIN REQUISICAO_ITENS RI ON RI.RQ_REGISTRO = R.RQ_REGISTRO "
        "INNER JOIN ITENSAPROVADOS_REQ RA ON RA.PR_REGISTRO = RI.PR_REGISTRO AND RA.RQ_REGISTRO = RI.RQ_REGISTRO "
        "INNER JOIN DEPARTAMENTOS D ON D.DE_REGISTRO = RI.DE_REGISTRO "
        "INNER JOIN PRODUTOS P ON P.PR_REGISTRO = RI.PR_REGISTRO "
        "LEFT JOIN OPSAIDA O ON O.OD_REGISTRO = RA.OD_REGISTRO "
        "WHERE CAST(R.RQ_DTSOLITICAO AS DATE) BETWEEN :PDataI AND :PDataF "
        "AND RA.IA_QUANTIDADE > 0 AND RA.IA_STATUS = 4 ");
    p.insert(QStringLiteral("PDataI"), dataDaUtilizacao(f.dataInicial));
    p.insert(QStringLiteral("PDataF"), dataDaUtilizacao(f.dataFinal));
    // No chosen products means no restriction.
    if (!f.produtos.isEmpty()) {
        QVariantList chaves;
        for (int k : f.produtos)
            chaves << k;
        sql += QStringLiteral("AND ") + db::CondicaoEmLista(QStringLiteral("RI.PR_REGISTRO"), chaves, QStringLiteral("PR"), p) +
               QLatin1Char(' ');
    }
    // The cost centre narrows the view by cost centre only; the view by product ignores it, and 0
    // means none was chosen.
    if (!f.porProduto && f.custo > 0) {
        sql += QStringLiteral("AND RI.DE_REGISTRO = :CUSTO ");
        p.insert(QStringLiteral("CUSTO"), f.custo);
    }
    // Added whatever the filter holds, so no choice of the user leaves the query without a
    // condition on the company.
    sql += QStringLiteral("AND ") + condicaoEmpresasPermitidas(QStringLiteral("R.CECODEMP"), f.empresas, p) +
           QLatin1Char(' ');
    // Lists every selected column outside the SUM, as grouping demands. DV_REGISTRO is among them
    // because the cost is looked up per division: 10 units in one division and 5 in another stay
    // two rows instead of one of 15.
    sql += QStringLiteral("GROUP BY E.EM_RAZAO, E.CECODEMP, D.DE_DESCRICAO, D.DE_COLABORADORES, P.PR_CODIGO, "
                          "P.PR_DESCRICAO, P.PR_UNDCOMPRA, P.PR_REGISTRO, O.DV_REGISTRO ");
    // The column right after the company is the one the inner group of relatorio breaks on. Sorted
    // otherwise, one product or cost centre would be split over several groups with partial
    // subtotals.
    sql += f.porProduto ? QStringLiteral("ORDER BY E.EM_RAZAO, E.CECODEMP, P.PR_DESCRICAO, P.PR_REGISTRO, D.DE_DESCRICAO, "
                                         "O.DV_REGISTRO")
                        : QStringLiteral("ORDER BY E.EM_RAZAO, E.CECODEMP, D.DE_DESCRICAO, P.PR_DESCRICAO, P.PR_REGISTRO, "
                                         "O.DV_REGISTRO");
    return sql;
}

QList<UsageAnalysisLine> UsageAnalysisReport::linhas(const UsageAnalysisFilter& f, const QDate& hoje)
{
    QVariantMap p;
    const QString sql = consulta(f, p);
    QList<UsageAnalysisLine> l;
    // Average costs already looked up in this run. The same product often returns under other cost
    // centres, and each company, division and product is asked for once.
    QHash<QString, Decimal> custos;
    const stock::TdmEstoque estoque;
    for (const QVariantMap& r : lerLinhas(conexaoLeitura(), sql, p)) {
        UsageAnalysisLine x;
        x.razao = texto(r.value(QStringLiteral("EM_RAZAO")));
        x.empresa = texto(r.value(QStringLiteral("CECODEMP")));
        x.custo = texto(r.value(QStringLiteral("DE_DESCRICAO")));
        x.colaboradores = inteiro(r.value(QStringLiteral("DE_COLABORADORES")));
        x.codigo = texto(r.value(QStringLiteral("PR_CODIGO")));
        x.descricao = texto(r.value(QStringLiteral("PR_DESCRICAO")));
        x.unidade = texto(r.value(QStringLiteral("PR_UNDCOMPRA")));
        x.produto = inteiro(r.value(QStringLiteral("PR_REGISTRO")));
        x.divisao = inteiro(r.value(QStringLiteral("DV_REGISTRO")));
        x.quantidade = decimal(r.value(QStringLiteral("IA_QUANTIDADE")));
        // The separators keep the parts apart: division 1 with product 23 and division 12 with
        // product 3 would otherwise give the same key.
        const QString chave = x.empresa + QLatin1Char('|') + QString::number(x.divisao) + QLatin1Char('|') +
                              QString::number(x.produto);
        auto it = custos.find(chave);
        // The cost is asked for as of `hoje`, not as of the requisition's date, so the same period
        // can be valued differently on another day.
        if (it == custos.end())
            it = custos.insert(chave, estoque.UltimoCustoMedio(x.empresa, x.divisao, x.produto, 0, hoje));
        x.custoMedio = *it;
        // Computed from the unformatted values: 3 units at 2.50 give 7.50. Rounding for display is
        // left to relatorio.
        x.custoTotal = x.quantidade * x.custoMedio;
        l << x;
    }
    return l;
}

// Turns the lines into text rows and describes the bands over them. The lines must arrive in the
// order linhas gave them, as the groups break where a value changes from one row to the next.
ui::BandedReport UsageAnalysisReport::relatorio(const UsageAnalysisFilter& f, const QList<UsageAnalysisLine>& linhas)
{
    using ui::ReportBand;
    using ui::ReportItem;
    QList<QVariantMap> rows;
    // Quantities and costs go in as formatted text for printing. CUSTO_NUM repeats the line cost
    // as a plain number, because the total below has to add it up and cannot use text with a
    // currency sign.
    for (const UsageAnalysisLine& x : linhas)
        rows << QVariantMap{{QStringLiteral("EM_RAZAO"), x.razao},
                            {QStringLiteral("CECODEMP"), x.empresa},
                            {QStringLiteral("DE_DESCRICAO"), x.custo},
                            {QStringLiteral("COLABORADORES"), x.colaboradores},
                            {QStringLiteral("PR_CODIGO"), x.codigo},
                            {QStringLiteral("PR_DESCRICAO"), x.descricao},
                            {QStringLiteral("PR_UNDCOMPRA"), x.unidade},
                            {QStringLiteral("IA_QUANTIDADE"),
                             ui::formatNumber(x.quantidade, QStringLiteral("#,##0.###"))},
                            {QStringLiteral("CUSTO_MEDIO"), ui::formatNumber(x.custoMedio, kMascaraUtilizacao)},
                            {QStringLiteral("CUSTO_TOTAL"), ui::formatNumber(x.custoTotal, kMascaraUtilizacao)},
                            {QStringLiteral("CUSTO_NUM"), x.custoTotal.toString()}};
    ui::BandedReport r;
    r.title = f.porProduto ? QStringLiteral("Análise de Utilização Por Produto")
                           : QStringLiteral("Análise de Utilização Por Departamento");
    r.pageSize = QSizeF(3508, 2480);
    r.family = QStringLiteral("Liberation Sans");
    // A period without lines still yields a report with its headings.
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(rows);
    r.totals << ui::ReportTotal{QStringLiteral("custo"), QStringLiteral("CUSTO_NUM"), {}};
    // Right-aligns an item over the width `w`. A heading, its detail field and its totals share
    // the same x and width (2900 and 400 for the cost), which keeps the column lined up; change
    // them together.
    const auto dir = [](ReportItem i, double w) { return i.aligned(ReportItem::Align::Right, w); };
    r.pageHeader << ReportBand(
        230, {ReportItem::label(500, 80, r.title).size(14).setBold(),
              ReportItem::label(500, 150, QStringLiteral("Período : ") + f.dataInicial + QStringLiteral(" a ") + f.dataFinal),
              ReportItem::sys(2900, 80, ReportItem::SystemValue::Date, QStringLiteral("Emissão: ")),
              ReportItem::sys(2900, 150, ReportItem::SystemValue::PageNumber, QStringLiteral("Página:   ")),
              ReportItem::line(QPointF(100, 200), QPointF(3400, 200))});
    // Works on the band just appended, so it has to come after that line.
    logoDasCompras(r.pageHeader.last(), QRectF(100, 20, 350, 170));
    // Makes the expression for a total: a group name gives that group's sum, an empty one the sum
    // of the whole report. The names must match the `name` of the groups below. The inner function
    // captures `g` by value because it is still used after soma has returned.
    const auto soma = [](const char* grupo) {
        const QString g = QString::fromLatin1(grupo);
        return [g](const ui::ReportContext& c) {
            return ui::formatNumber(g.isEmpty() ? c.reportSum(QStringLiteral("custo"))
                                                : c.groupSum(g, QStringLiteral("custo")),
                                    kMascaraUtilizacao);
        };
    };
    ui::ReportGroup empresa;
    empresa.name = QStringLiteral("empresa");
    empresa.field = QStringLiteral("EM_RAZAO");
    empresa.header << ReportBand(60, {ReportItem::label(100, 45, QStringLiteral("Empresa:")).setBold(),
                                      ReportItem::field(330, 45, QStringLiteral("EM_RAZAO")).setBold()});
    empresa.footer << ReportBand(60, {ReportItem::label(2500, 40, QStringLiteral("TOTAL EMPRESA:")).setBold(),
                                      dir(ReportItem::expr(2900, 40, soma("empresa")).setBold(), 400)});
    ui::ReportGroup interno;
    interno.name = QStringLiteral("interno");
    const QString campoInterno = f.porProduto ? QStringLiteral("PR_DESCRICAO") : QStringLiteral("DE_DESCRICAO");
    // The company is part of the key, so when one company ends and the next begins with the same
    // cost centre name, a new group still starts. The control character between them stops two
    // different pairs from joining into the same text.
    interno.key = [campoInterno](const ui::ReportContext& c) {
        return QVariant(c.text(QStringLiteral("EM_RAZAO")) + QLatin1Char('\x1f') + c.text(campoInterno));
    };
    // The two views swap roles: what stays constant within the group goes to its header, and the
    // other side fills the detail lines. That is why the number of employees is a detail column by
    // product but a heading by cost centre.
    if (f.porProduto) {
        interno.header << ReportBand(
            110, {ReportItem::label(100, 45, QStringLiteral("Produto:")).setBold(),
                  ReportItem::field(330, 45, QStringLiteral("PR_CODIGO")).setBold(),
                  ReportItem::field(560, 45, QStringLiteral("PR_DESCRICAO")).setBold(),
                  ReportItem::label(1700, 45, QStringLiteral("Unidade:")).setBold(),
                  ReportItem::field(1900, 45, QStringLiteral("PR_UNDCOMPRA")),
                  ReportItem::label(100, 95, QStringLiteral("Centro de Custo")),
                  dir(ReportItem::label(1100, 95, QStringLiteral("Colaboradores")), 300),
                  dir(ReportItem::label(1700, 95, QStringLiteral("Quantidade")), 300),
                  dir(ReportItem::label(2300, 95, QStringLiteral("Valor Unitário")), 400),
                  dir(ReportItem::label(2900, 95, QStringLiteral("Custo")), 400)});
        r.detail << ReportBand(42, {ReportItem::field(100, 32, QStringLiteral("DE_DESCRICAO")),
                                    dir(ReportItem::field(1100, 32, QStringLiteral("COLABORADORES")), 300),
                                    dir(ReportItem::field(1700, 32, QStringLiteral("IA_QUANTIDADE")), 300),
                                    dir(ReportItem::field(2300, 32, QStringLiteral("CUSTO_MEDIO")), 400),
                                    dir(ReportItem::field(2900, 32, QStringLiteral("CUSTO_TOTAL")), 400)});
    } else {
        interno.header << ReportBand(
            110, {ReportItem::label(100, 45, QStringLiteral("Centro de Custo:")).setBold(),
                  ReportItem::field(420, 45, QStringLiteral("DE_DESCRICAO")).setBold(),
                  ReportItem::label(1700, 45, QStringLiteral("Colaboradores:")).setBold(),
                  ReportItem::field(2000, 45, QStringLiteral("COLABORADORES")),
                  ReportItem::label(100, 95, QStringLiteral("Produto")),
                  ReportItem::label(1100, 95, QStringLiteral("Unidade")),
                  dir(ReportItem::label(1700, 95, QStringLiteral("Quantidade")), 300),
                  dir(ReportItem::label(2300, 95, QStringLiteral("Valor Unitário")), 400),
                  dir(ReportItem::label(2900, 95, QStringLiteral("Custo")), 400)});
        r.detail << ReportBand(42, {ReportItem::field(100, 32, QStringLiteral("PR_DESCRICAO")),
                                    ReportItem::field(1100, 32, QStringLiteral("PR_UNDCOMPRA")),
                                    dir(ReportItem::field(1700, 32, QStringLiteral("IA_QUANTIDADE")), 300),
                                    dir(ReportItem::field(2300, 32, QStringLiteral("CUSTO_MEDIO")), 400),
                                    dir(ReportItem::field(2900, 32, QStringLiteral("CUSTO_TOTAL")), 400)});
    }
    // Shared by both views, as the cost column has the same place in each.
    interno.footer << ReportBand(60, {ReportItem::label(2500, 40, QStringLiteral("SUB TOTAL:")).setBold(),
                                      dir(ReportItem::expr(2900, 40, soma("interno")), 400)});
    // The groups are copied into the report, so their headers and footers must be complete by now.
    // The company comes first as the outer group, matching the sort order.
    r.groups << empresa << interno;
    r.summary << ReportBand(70, {ReportItem::line(QPointF(100, 10), QPointF(3400, 10)),
                                 ReportItem::label(2500, 50, QStringLiteral("TOTAL GERAL:")).setBold(),
                                 dir(ReportItem::expr(2900, 50, soma("")).setBold(), 400)});
    return r;
}

}  // namespace kv::purchasing
