/*
 * Reads product balances from a stored procedure and lays them out as workbook rows or as a
 * printed report. The query yields one list of lines, and both layouts take that list as it is, so
 * they keep its order and do not touch the database. The purchase price is always read; the
 * verCompra flag decides in each layout whether it is shown, and titles and values must follow the
 * flag together.
 */
#include "stock/ConsultaEstoque.h"

#include "db/DataSet.h"
#include "stock/ColunasProduto.h"
#include "ui/NumberMask.h"

namespace kv::stock {

namespace {

// Used for both prices and the balance in the report, which therefore prints quantities with two
// decimals.
const QString kValorConsulta = QStringLiteral("###,###,##0.00");

}  // namespace

// The same column name fills both %1 marks, the CODIGO alias and the ordering, and has to pass
// through ColunaCodigoProduto because it becomes part of the statement. The remaining values are
// bound.
QList<LinhaConsultaEstoque> consultarEstoque(const FiltroConsultaEstoque& f)
{
    const QString coluna = ColunaCodigoProduto(f.coluna);
    const bool umProduto = !f.produto.trimmed().isEmpty();
    db::DataSet q(QStringLiteral("select PR_REGISTRO, GR_REGISTRO, %1 as CODIGO, PR_DESCRICAO, PR_VLRCOMPRA, "
                                 "PR_VLRVENDA, QTDE, CECODEMP from SP_SALDO_ESTOQUE_PRODUTOS(:D, :PI, :PF, :EI, :EF, "
                                 ":COL) order by %1")
                      .arg(coluna));
    q.setParam(QStringLiteral("D"), f.data);
    // The procedure takes a first and a last product. One product is asked for by giving the same
    // code as both ends, cut to 13 characters; a blank filter sends null for both.
    q.setParam(QStringLiteral("PI"), umProduto ? QVariant(f.produto.trimmed().left(13)) : QVariant());
    q.setParam(QStringLiteral("PF"), umProduto ? QVariant(f.produto.trimmed().left(13)) : QVariant());
    // The company is also a range with equal ends, cut to four characters, so the query covers a
    // single company.
    q.setParam(QStringLiteral("EI"), f.empresa.trimmed().left(4));
    q.setParam(QStringLiteral("EF"), f.empresa.trimmed().left(4));
    // Without a product the procedure is given PR_CHAVE01 whatever column the filter names; the
    // CODIGO shown and the ordering still follow the filter's column.
    q.setParam(QStringLiteral("COL"), umProduto ? coluna.toUpper() : QStringLiteral("PR_CHAVE01"));
    q.open();
    QList<LinhaConsultaEstoque> linhas;
    for (q.first(); !q.eof(); q.next()) {
        LinhaConsultaEstoque l;
        l.PR_REGISTRO = int(q.field(QStringLiteral("PR_REGISTRO")).asInteger());
        l.GR_REGISTRO = int(q.field(QStringLiteral("GR_REGISTRO")).asInteger());
        l.CODIGO = q.field(QStringLiteral("CODIGO")).asString().trimmed();
        l.PR_DESCRICAO = q.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed();
        l.PR_VLRCOMPRA = q.field(QStringLiteral("PR_VLRCOMPRA")).asDecimal();
        l.PR_VLRVENDA = q.field(QStringLiteral("PR_VLRVENDA")).asDecimal();
        l.QTDE = q.field(QStringLiteral("QTDE")).asDecimal();
        l.CECODEMP = q.field(QStringLiteral("CECODEMP")).asString().trimmed();
        linhas << l;
    }
    return linhas;
}

QList<QVariantList> planilhaConsultaEstoque(const QList<LinhaConsultaEstoque>& linhas, bool verCompra)
{
    QVariantList titulos{QStringLiteral("Código"), QStringLiteral("Descrição")};
    // The purchase price sits between the description and the sale price, here and in the loop
    // below. Both tests of verCompra must agree or the values would slide under the wrong titles:
    // a row has five cells with it and four without.
    if (verCompra)
        titulos << QStringLiteral("Valor Compra");
    titulos << QStringLiteral("Valor Venda") << QStringLiteral("Saldo");
    QList<QVariantList> planilha{titulos};
    // A workbook's number cell holds a binary number: the amounts go as
    // such, at most four places.
    const auto numero = [](const Decimal& d) { return QVariant(d.toString(4).toDouble()); };
    for (const LinhaConsultaEstoque& l : linhas) {
        QVariantList linha{l.CODIGO, l.PR_DESCRICAO};
        if (verCompra)
            linha << numero(l.PR_VLRCOMPRA);
        linha << numero(l.PR_VLRVENDA) << numero(l.QTDE);
        planilha << linha;
    }
    return planilha;
}

// Amounts are formatted to text first and stored in maps whose keys are the names the detail
// band's fields ask for; renaming a key means renaming its field too. The header and detail bands
// place their columns at the same x positions, so moving one requires moving the other.
ui::BandedReport relatorioConsultaEstoque(const QList<LinhaConsultaEstoque>& linhas, const FiltroConsultaEstoque& f,
                                          bool verCompra, const QString& usuario, const QImage& logotipo)
{
    using ui::ReportBand;
    using ui::ReportItem;
    QList<QVariantMap> rows;
    for (const LinhaConsultaEstoque& l : linhas)
        rows << QVariantMap{{QStringLiteral("CECODEMP"), l.CECODEMP},
                            {QStringLiteral("CODIGO"), l.CODIGO},
                            {QStringLiteral("PR_DESCRICAO"), l.PR_DESCRICAO},
                            {QStringLiteral("PR_VLRCOMPRA"), ui::formatNumber(l.PR_VLRCOMPRA, kValorConsulta)},
                            {QStringLiteral("PR_VLRVENDA"), ui::formatNumber(l.PR_VLRVENDA, kValorConsulta)},
                            {QStringLiteral("QTDE"), ui::formatNumber(l.QTDE, kValorConsulta)}};
    ui::BandedReport r;
    r.title = QStringLiteral("Consulta de Estoque");
    r.family = QStringLiteral("Liberation Sans");
    r.source = ui::ReportDataSource::fromRows(rows);
    // Right-aligns an item in a width of 250, used for amounts and their titles alike so that the
    // digits line up under the heading.
    const auto dir = [](ReportItem i, double w) { return i.aligned(ReportItem::Align::Right, w); };
    ReportBand cabecalho(
        300, {ReportItem::label(900, 70, QStringLiteral("Consulta de Estoque")).size(12).setBold(),
              ReportItem::sys(1900, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
              ReportItem::sys(1900, 115, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
              ReportItem::label(1900, 170, QStringLiteral("Usuário : ") + usuario),
              ReportItem::label(300, 170, QStringLiteral("Saldo em: ") + f.data.toString(QStringLiteral("dd/MM/yyyy"))),
              ReportItem::label(100, 260, QStringLiteral("Empresa")).setBold(),
              ReportItem::label(300, 260, QStringLiteral("Código")).setBold(),
              ReportItem::label(600, 260, QStringLiteral("Descrição")).setBold(),
              dir(ReportItem::label(1800, 260, QStringLiteral("Valor Venda")).setBold(), 250),
              dir(ReportItem::label(2130, 260, QStringLiteral("Saldo")).setBold(), 250),
              ReportItem::line(QPointF(100, 280), QPointF(2380, 280))});
    // The purchase price title is appended only on request, at x 1480, a place left free between
    // the description and the sale price; the other columns do not shift when it is absent.
    if (verCompra)
        cabecalho.items << dir(ReportItem::label(1480, 260, QStringLiteral("Valor Compra")).setBold(), 250);
    // A null image adds no item, so the report can be built without a logo.
    if (!logotipo.isNull())
        cabecalho.items << ReportItem::image(QRectF(100, 20, 180, 180), logotipo);
    r.pageHeader << cabecalho;
    ReportBand linha(45, {ReportItem::field(100, 35, QStringLiteral("CECODEMP")),
                          ReportItem::field(300, 35, QStringLiteral("CODIGO")),
                          ReportItem::field(600, 35, QStringLiteral("PR_DESCRICAO")),
                          dir(ReportItem::field(1800, 35, QStringLiteral("PR_VLRVENDA")), 250),
                          dir(ReportItem::field(2130, 35, QStringLiteral("QTDE")), 250)});
    // Matches the title added to the header under the same flag. The rows carry PR_VLRCOMPRA in
    // either case, and without this field it is simply not printed.
    if (verCompra)
        linha.items << dir(ReportItem::field(1480, 35, QStringLiteral("PR_VLRCOMPRA")), 250);
    r.detail << linha;
    return r;
}

}  // namespace kv::stock
