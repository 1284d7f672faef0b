/*
 * Builds the requisition analysis in two stages. The lookup methods turn what a parameter field
 * holds into a record, whose key or code the caller puts in the filter; relatorio then has
 * consulta write the statement with its bound values, reads the rows, turns them into display text
 * and lays out the bands. The class keeps no state, so the filter carries everything between the
 * calls. verificar is separate and is not called by relatorio: a date that cannot be read simply
 * leaves the period out of the statement.
 */
#include "purchasing/RequisitionAnalysisReport.h"

#include "common/ProductCodes.h"
#include "purchasing/ColunaCodigoCompras.h"
#include "purchasing/EscopoEmpresas.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/PurchasingReportParts.h"
#include "ui/NumberMask.h"

#include <QDate>

namespace kv::purchasing {

namespace {

// Gives an invalid date for blank text, for another format and for a day that does not exist, such
// as 31/02; callers test isValid().
QDate dataDaAnalise(const QString& t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// A masked date field with nothing typed still holds its slashes, so these and the blanks are
// removed before the test: "  /  /    " counts as empty, "1 /  /    " as filled.
bool dataPreenchida(const QString& t)
{
    QString s = t;
    s.remove(QLatin1Char('/'));
    return !s.trimmed().isEmpty();
}

// A null or unreadable date becomes an empty cell, as for an item that has no order yet.
QString dataDaLinha(const QVariant& v)
{
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Null and zero differ here: a missing quantity prints blank, while a stored 0 goes through the
// mask.
QString quantidadeDaAnalise(const QVariant& v)
{
    return v.isNull() ? QString() : ui::formatNumber(decimal(v), QStringLiteral("#,##0.###"));
}

// Goes through the number, so zeros typed in excess are dropped: with four digits, "12" and
// "000012" both give "0012". Padding never shortens, so "12345" stays five characters long and
// callers must check the size. Blank, negative or non-numeric text gives an empty string.
QString completarComZeros(const QString& codigo, int digitos)
{
    bool ok = false;
    const qlonglong n = codigo.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? QString::number(n).rightJustified(digitos, QLatin1Char('0')) : QString();
}

// Works with any statement that names its columns REGISTRO, CODIGO and NOME; the company statement
// alone adds CUSTOS. No row gives nullopt, which callers can tell from a record whose key is 0.
std::optional<RegistroDoFiltro> registroDoFiltro(const QString& sql, const QVariantMap& p)
{
    const QVariantMap r = lerLinha(conexaoLeitura(), sql, p);
    if (r.isEmpty())
        return std::nullopt;
    RegistroDoFiltro x;
    x.registro = inteiro(r.value(QStringLiteral("REGISTRO")));
    x.codigo = texto(r.value(QStringLiteral("CODIGO")));
    x.nome = texto(r.value(QStringLiteral("NOME")));
    x.empresaCustos = texto(r.value(QStringLiteral("CUSTOS")));
    return x;
}

}  // namespace

std::optional<RegistroDoFiltro> RequisitionAnalysisReport::empresa(const QString& codigo)
{
    // The padded code is the stored form, so it is compared as text. A number too long for the
    // column is turned away before any query.
    const QString c = completarComZeros(codigo, 4);
    if (c.isEmpty() || c.size() > 4)
        return std::nullopt;
    // A company is identified by its code, so REGISTRO is a constant 0 and the filter uses codigo
    // instead.
    return registroDoFiltro(QStringLiteral("select 0 as REGISTRO, CECODEMP as CODIGO, EM_FANTASIA as NOME, "
                                           "EM_DEPARTAMENTOCOD as CUSTOS from EMPRESAS where CECODEMP = :C"),
                            {{QStringLiteral("C"), c}});
}

std::optional<RegistroDoFiltro> RequisitionAnalysisReport::custo(const QString& codigo)
{
    bool ok = false;
    // DE_CODIGO is compared as a number, unlike the other codes: "0012" and "12" both bind 12.
    // Several companies may use the same code; the lowest DE_REGISTRO then supplies the name
    // shown.
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    auto r = registroDoFiltro(QStringLiteral("select first 1 DE_REGISTRO as REGISTRO, DE_CODIGO as CODIGO, "
                                             "DE_DESCRICAO as NOME from DEPARTAMENTOS where DE_CODIGO = :C "
                                             "order by DE_REGISTRO"),
                              {{QStringLiteral("C"), n}});
    // Padded for the field after the query, since the search itself did not need the zeros: 12 is
    // shown as "0012".
    if (r)
        r->codigo = completarComZeros(r->codigo, 4);
    return r;
}

std::optional<RegistroDoFiltro> RequisitionAnalysisReport::fornecedor(const QString& reduzido)
{
    // "123" is searched as "00123". When suppliers share a reduced code, the order by makes the
    // lowest CFCODIGO win each time instead of leaving the choice to the database.
    const QString c = completarComZeros(reduzido, 5);
    if (c.isEmpty() || c.size() > 5)
        return std::nullopt;
    return registroDoFiltro(QStringLiteral("select first 1 CFCODIGO as REGISTRO, FO_REDUZIDO as CODIGO, FO_FANTASIA "
                                           "as NOME from FORNECEDORES where FO_REDUZIDO = :C order by CFCODIGO"),
                            {{QStringLiteral("C"), c}});
}

std::optional<RegistroDoFiltro> RequisitionAnalysisReport::fornecedorPorChave(int cfcodigo)
{
    // The key needs neither padding nor an order, and it reaches a supplier whatever its reduced
    // code.
    return registroDoFiltro(QStringLiteral("select CFCODIGO as REGISTRO, FO_REDUZIDO as CODIGO, FO_FANTASIA as NOME "
                                           "from FORNECEDORES where CFCODIGO = :C"),
                            {{QStringLiteral("C"), cfcodigo}});
}

std::optional<RegistroDoFiltro> RequisitionAnalysisReport::produto(const QString& codigo)
{
    // The code alone does not identify a product: the search is limited to the company that
    // EmpresaProduto() gives and to PR_TIPO 'P', so services are not found by it.
    const QString c = completarComZeros(codigo, 6);
    if (c.isEmpty() || c.size() > 6)
        return std::nullopt;
    return registroDoFiltro(QStringLiteral("select first 1 PR_REGISTRO as REGISTRO, PR_CODIGO as CODIGO, PR_DESCRICAO "
                                           "as NOME from PRODUTOS where PR_CODIGO = :C and CECODEMP = :E and PR_TIPO "
                                           "= 'P' order by PR_REGISTRO"),
                            {{QStringLiteral("C"), c}, {QStringLiteral("E"), EmpresaProduto()}});
}

std::optional<RegistroDoFiltro> RequisitionAnalysisReport::produtoPorChave(int registro)
{
    // Unlike the search by code, this one applies neither the company nor the type condition.
    return registroDoFiltro(QStringLiteral("select PR_REGISTRO as REGISTRO, PR_CODIGO as CODIGO, PR_DESCRICAO as NOME "
                                           "from PRODUTOS where PR_REGISTRO = :R"),
                            {{QStringLiteral("R"), registro}});
}

std::optional<RequisitionAnalysisError> RequisitionAnalysisReport::verificar(const RequisitionAnalysisFilter& f)
{
    // Blank dates pass, because the period is optional. The initial date is tested first, and one
    // error is returned at a time, with the name of the field that should receive the focus.
    if (dataPreenchida(f.dataInicial) && !dataDaAnalise(f.dataInicial).isValid())
        return RequisitionAnalysisError{QStringLiteral("Data Inválida."), QStringLiteral("edDataInicial")};
    if (dataPreenchida(f.dataFinal) && !dataDaAnalise(f.dataFinal).isValid())
        return RequisitionAnalysisError{QStringLiteral("Data Inválida."), QStringLiteral("edDataFinal")};
    return std::nullopt;
}

// The text and p are built side by side: a condition is added together with the value it binds, so
// no placeholder is left without a value. The caller passes p on with the returned text.
QString RequisitionAnalysisReport::consulta(const RequisitionAnalysisFilter& f, QVariantMap& p)
{
    // The product column depends on the configuration and is put in by arg, since a column name
    // cannot be a bound value. The left join keeps rows whose product is not found, and "where
    // 1=1" lets each later condition start with "and".
    QString sql = QStringLiteral("select v.*, pr.%1 as CODPRODUTO from VW_REL_REQUISICAO v left join PRODUTOS pr on "
                                 "pr.PR_REGISTRO = v.PR_REGISTRO where 1=1")
                      .arg(colunaCodigoCompras());
    // Added on every call, even with no company chosen: this condition is what keeps the report
    // within the user's companies.
    sql += QStringLiteral(" and ") + condicaoEmpresasPermitidas(QStringLiteral("v.CECODEMP"), {f.empresa}, p);
    if (f.fornecedor > 0) {
        sql += QStringLiteral(" and v.CFCODIGO = :FORNECEDOR");
        p.insert(QStringLiteral("FORNECEDOR"), f.fornecedor);
    }
    // The cost centre is compared by its code and not by DE_REGISTRO, so the same code in several
    // companies matches them all. The padded text is bound as a number: "0012" becomes 12.
    if (!f.custo.trimmed().isEmpty()) {
        sql += QStringLiteral(" and v.DE_CODIGO = :CUSTO");
        p.insert(QStringLiteral("CUSTO"), f.custo.trimmed().toInt());
    }
    if (f.produto > 0) {
        sql += QStringLiteral(" and v.PR_REGISTRO = :PRODUTO");
        p.insert(QStringLiteral("PRODUTO"), f.produto);
    }
    // A blank or non-numeric code leaves the condition out, and the choice of column then has no
    // effect.
    bool numero = false;
    const int codigo = f.codigo.trimmed().toInt(&numero);
    if (numero) {
        // The order filter matches the number the report prints.
        const char* coluna = f.filtroCodigo == RequisitionAnalysisFilter::Codigo::Cotacao ? "v.CO_NUMERO"
                             : f.filtroCodigo == RequisitionAnalysisFilter::Codigo::Pedido ? "v.OC_CODIGO"
                                                                                            : "v.RQ_NUMERO";
        sql += QStringLiteral(" and %1 = :CODIGO").arg(QLatin1String(coluna));
        p.insert(QStringLiteral("CODIGO"), codigo);
    }
    // Both ends are needed: with one date filled and the other blank, the period is not applied.
    // The cast drops the time of day, so a requisition made late on the final day still falls
    // within "between", which includes both ends.
    const QDate i = dataDaAnalise(f.dataInicial), fim = dataDaAnalise(f.dataFinal);
    if (f.filtroData != RequisitionAnalysisFilter::Datas::Nenhum && i.isValid() && fim.isValid()) {
        sql += f.filtroData == RequisitionAnalysisFilter::Datas::Requisicao
                   ? QStringLiteral(" and cast(v.RQ_DTSOLITICAO as date) between :DI and :DF")
                   : QStringLiteral(" and cast(v.RQ_DTENTREGA as date) between :DI and :DF");
        p.insert(QStringLiteral("DI"), i);
        p.insert(QStringLiteral("DF"), fim);
    }
    // The first two columns must stay in this order, since they form the keys of the report's
    // groups; the others settle the order inside a cost centre.
    return sql + QStringLiteral(" order by v.CECODEMP, v.DE_DESCRICAO, v.RQ_NUMERO, v.IT_ITEM, v.OC_CODIGO");
}

ui::BandedReport RequisitionAnalysisReport::relatorio(const RequisitionAnalysisFilter& f)
{
    using ui::ReportBand;
    using ui::ReportItem;
    QVariantMap p;
    const QString sql = consulta(f, p);
    QList<QVariantMap> linhas;
    const QString valorMask = QStringLiteral("###,###,##0.00");
    for (const QVariantMap& r : lerLinhas(conexaoLeitura(), sql, p)) {
        // The value goes into the row twice: VALOR is the text printed, blank for zero, and
        // VALOR_NUM is the plain number the totals add up. Summing the masked text would not work.
        const Decimal v = decimal(r.value(QStringLiteral("IT_VLRTOTAL")));
        linhas << QVariantMap{
            {QStringLiteral("CECODEMP"), texto(r.value(QStringLiteral("CECODEMP")))},
            {QStringLiteral("EM_RAZAO"), texto(r.value(QStringLiteral("EM_RAZAO")))},
            {QStringLiteral("DE_DESCRICAO"), texto(r.value(QStringLiteral("DE_DESCRICAO")))},
            {QStringLiteral("OC_DTACOMPRA"), dataDaLinha(r.value(QStringLiteral("OC_DTACOMPRA")))},
            {QStringLiteral("CODPRODUTO"), texto(r.value(QStringLiteral("CODPRODUTO"))).left(13)},
            {QStringLiteral("FO_FANTASIA"), texto(r.value(QStringLiteral("FO_FANTASIA")))},
            {QStringLiteral("PR_DESCRICAO"), texto(r.value(QStringLiteral("PR_DESCRICAO")))},
            {QStringLiteral("OC_DTAPREVISAO"), dataDaLinha(r.value(QStringLiteral("OC_DTAPREVISAO")))},
            {QStringLiteral("REQUERIDA"), quantidadeDaAnalise(r.value(QStringLiteral("IT_QTDREQUISITADA")))},
            {QStringLiteral("APROVADA"), quantidadeDaAnalise(r.value(QStringLiteral("IT_QTDAPROVADA")))},
            {QStringLiteral("CO_NUMERO"), texto(r.value(QStringLiteral("CO_NUMERO")))},
            {QStringLiteral("OC_CODIGO"), texto(r.value(QStringLiteral("OC_CODIGO")))},
            {QStringLiteral("RQ_NUMERO"), texto(r.value(QStringLiteral("RQ_NUMERO")))},
            {QStringLiteral("VALOR"), v.isZero() ? QString() : ui::formatNumber(v, valorMask)},
            {QStringLiteral("VALOR_NUM"), v.toString()},
        };
    }
    ui::BandedReport r;
    r.title = QStringLiteral("Análise das Requisições");
    // The page is A4 at 300 dots per inch: 297 mm / 25.4 * 300 gives about 3508. Every position
    // and width below is in these units.
    r.pageSize = QSizeF(3508, 2480);  // A4 landscape
    r.family = QStringLiteral("Liberation Sans");
    // A filter that matches nothing still gives a page with the header instead of no report.
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);
    // The group footers and the summary ask for this total by the name "valor", so the name must
    // match theirs.
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("VALOR_NUM"), {}};
    // Right-aligns an item in a width given from its left position. A value at 3100 with 300 and a
    // sum at 3000 with 400 both end at 3400, where the ruled lines end too.
    const auto dir = [](ReportItem i, double w) { return i.aligned(ReportItem::Align::Right, w); };
    const QString periodo = QStringLiteral("Entre ") + f.dataInicial + QStringLiteral(" e ") + f.dataFinal;
    r.pageHeader << ReportBand(
        230, {ReportItem::label(500, 80, QStringLiteral("Análise das Requisições")).size(14).setBold(),
              ReportItem::label(500, 150, QStringLiteral("Período : ") + periodo),
              ReportItem::sys(2900, 80, ReportItem::SystemValue::Date, QStringLiteral("Emissão: ")),
              ReportItem::sys(2900, 150, ReportItem::SystemValue::PageNumber, QStringLiteral("Página:   ")),
              ReportItem::line(QPointF(100, 200), QPointF(3400, 200))});
    // The logo is added to the band already in the list, in the space left free before the title
    // at 500.
    logoDasCompras(r.pageHeader.last(), QRectF(100, 20, 350, 170));

    ui::ReportGroup empresa;
    empresa.name = QStringLiteral("empresa");
    empresa.field = QStringLiteral("CECODEMP");
    empresa.header << ReportBand(60, {ReportItem::label(100, 45, QStringLiteral("Empresa:")).setBold(),
                                      ReportItem::field(330, 45, QStringLiteral("EM_RAZAO")).setBold()});
    empresa.footer << ReportBand(
        60, {ReportItem::label(2700, 40, QStringLiteral("Total Empresa:")).setBold(),
             dir(ReportItem::expr(3000, 40,
                                  [](const ui::ReportContext& c) {
                                      return somaOuBranco(c.groupSum(QStringLiteral("empresa"), QStringLiteral("valor")),
                                                          QStringLiteral("R$ ,###.00"));
                                  })
                     .setBold(),
                 400)});
    ui::ReportGroup custo;
    custo.name = QStringLiteral("custo");
    // The company is part of the key, so cost centres with the same description in two companies
    // stay apart even when their rows meet. The control character between them keeps two different
    // pairs from joining into the same text.
    custo.key = [](const ui::ReportContext& c) {
        return QVariant(c.text(QStringLiteral("CECODEMP")) + QLatin1Char('\x1f') + c.text(QStringLiteral("DE_DESCRICAO")));
    };
    // The column titles belong to the cost-centre header, so they are printed again for each cost
    // centre. Their left positions and widths repeat those of the detail band; moving a column
    // means changing both.
    QList<ReportItem> titulos = {
        ReportItem::label(100, 45, QStringLiteral("Centro de Custo:")).setBold(),
        ReportItem::field(420, 45, QStringLiteral("DE_DESCRICAO")).setBold(),
        ReportItem::label(100, 95, QStringLiteral("Data Pedido")),
        ReportItem::label(320, 95, QStringLiteral("Cod. Prod.")),
        ReportItem::label(560, 95, QStringLiteral("Fornecedor")),
        ReportItem::label(950, 95, QStringLiteral("Produto")),
        ReportItem::label(1750, 95, QStringLiteral("Prev. Entrega")),
        dir(ReportItem::label(2000, 75, QStringLiteral("Qtde")), 200),
        dir(ReportItem::label(2000, 110, QStringLiteral("Requerida")), 200),
        dir(ReportItem::label(2220, 75, QStringLiteral("Qtde")), 200),
        dir(ReportItem::label(2220, 110, QStringLiteral("Aprovado")), 200),
        dir(ReportItem::label(2440, 75, QStringLiteral("Nº")), 200),
        dir(ReportItem::label(2440, 110, QStringLiteral("Cotação")), 200),
        dir(ReportItem::label(2660, 75, QStringLiteral("Nº")), 200),
        dir(ReportItem::label(2660, 110, QStringLiteral("Pedido")), 200),
        dir(ReportItem::label(2880, 75, QStringLiteral("Nº")), 200),
        dir(ReportItem::label(2880, 110, QStringLiteral("Requisição")), 200),
        dir(ReportItem::label(3100, 95, QStringLiteral("Valor")), 300),
        ReportItem::line(QPointF(100, 125), QPointF(3400, 125)),
    };
    custo.header << ReportBand(135, titulos);
    custo.footer << ReportBand(
        60, {ReportItem::label(2700, 40, QStringLiteral("SUB TOTAL:")).setBold(),
             dir(ReportItem::expr(3000, 40,
                                  [](const ui::ReportContext& c) {
                                      // The same total is asked for under the group's name
                                      // "custo", so it covers the rows of the current cost centre.
                                      return somaOuBranco(c.groupSum(QStringLiteral("custo"), QStringLiteral("valor")),
                                                          QStringLiteral("R$ ###,##0.00"));
                                  }),
                 400)});
    // The order sets the nesting: the company is the outer group, the cost centre the inner one.
    r.groups << empresa << custo;
    r.detail << ReportBand(42, {ReportItem::field(100, 32, QStringLiteral("OC_DTACOMPRA")),
                                ReportItem::field(320, 32, QStringLiteral("CODPRODUTO")),
                                ReportItem::field(560, 32, QStringLiteral("FO_FANTASIA")),
                                ReportItem::field(950, 32, QStringLiteral("PR_DESCRICAO")),
                                ReportItem::field(1750, 32, QStringLiteral("OC_DTAPREVISAO")),
                                dir(ReportItem::field(2000, 32, QStringLiteral("REQUERIDA")), 200),
                                dir(ReportItem::field(2220, 32, QStringLiteral("APROVADA")), 200),
                                dir(ReportItem::field(2440, 32, QStringLiteral("CO_NUMERO")), 200),
                                dir(ReportItem::field(2660, 32, QStringLiteral("OC_CODIGO")), 200),
                                dir(ReportItem::field(2880, 32, QStringLiteral("RQ_NUMERO")), 200),
                                dir(ReportItem::field(3100, 32, QStringLiteral("VALOR")), 300)});
    // reportSum takes the same total over all rows, whatever the groups.
    r.summary << ReportBand(
        70, {ReportItem::line(QPointF(100, 10), QPointF(3400, 10)),
             ReportItem::label(2700, 50, QStringLiteral("TOTAL GERAL:")).setBold(),
             dir(ReportItem::expr(3000, 50,
                                  [](const ui::ReportContext& c) {
                                      return somaOuBranco(c.reportSum(QStringLiteral("valor")),
                                                          QStringLiteral("R$ ,###.00"));
                                  })
                     .setBold(),
                 400)});
    return r;
}

}  // namespace kv::purchasing
