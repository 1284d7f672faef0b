/*
 * Builds the report of ordered quantities per product for a period, with the balance before and
 * after it. verificar tests the typed dates for blanks, linhas runs the statement that montar
 * prepares, and relatorio lays the rows out and renders them. relatorio prints the period from the
 * texts it is given and does not compare them with the rows, so the caller must pass the same
 * period to both steps.
 */
#include "sales/OrdersByProductReport.h"

#include "sales/OrderReads.h"
#include "sales/SalesReportLogo.h"
#include "ui/BandedReport.h"

namespace kv::sales {

std::optional<QString> OrdersByProductReport::verificar(const QString& inicial, const QString& final_)
{
    // A date edit left blank can still hold its slashes, so these are removed before the test. The
    // text is not parsed as a date here.
    const auto vazia = [](const QString& t) {
        QString d = t;
        d.remove(QLatin1Char('/'));
        return d.trimmed().isEmpty();
    };
    if (vazia(inicial))
        return QStringLiteral("A Data Inicial Informada é Invalida");
    if (vazia(final_))
        return QStringLiteral("A Data Final Informada é Invalida");
    return std::nullopt;
}

OrdersByProductReport::Statement OrdersByProductReport::montar(const QDate& inicio, const QDate& fim, bool porCodigo)
{
    Statement s;
    // The two balances are grouped, not summed: they are figures of the product that repeat on its
    // rows, and adding them up would multiply them. The period includes both end days, and the
    // sort column is one of two constants.
    s.sql = QStringLiteral("select PR_CODIGO, PR_REGISTRO, PR_DESCRICAO, sum(IT_QUANTIDADE) as QTDE, QTDE_ANTERIOR, "
                           "QTDE_ATUAL from SP_PEDIDOS_POR_PRODUTO(:ANTES, :FIM) where PV_DTAEMISSAO between :INICIO and "
                           ":FIM group by PR_CODIGO, PR_REGISTRO, PR_DESCRICAO, QTDE_ANTERIOR, QTDE_ATUAL order by %1")
                .arg(porCodigo ? QStringLiteral("PR_CODIGO") : QStringLiteral("PR_DESCRICAO"));
    // The procedure's first argument is the day before the period starts; addDays also handles the
    // step back over a month or year.
    s.params = {{QStringLiteral("ANTES"), inicio.addDays(-1)},
                {QStringLiteral("INICIO"), inicio},
                {QStringLiteral("FIM"), fim}};
    return s;
}

QList<OrderRow> OrdersByProductReport::linhas(const QDate& inicio, const QDate& fim, bool porCodigo)
{
    const Statement s = montar(inicio, fim, porCodigo);
    return readRows(s.sql, s.params);
}

ui::ReportDocument OrdersByProductReport::relatorio(const QList<OrderRow>& linhas, const QString& inicial,
                                                    const QString& final_, const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    QList<QVariantMap> rows;
    // Taken by value because the quantities are replaced in the copy, while the caller's list
    // stays unchanged.
    for (OrderRow r : linhas) {
        // The three quantities are turned from floating point into decimal text before the number
        // mask is applied to them.
        for (const char* c : {"QTDE", "QTDE_ANTERIOR", "QTDE_ATUAL"})
            r.insert(QString::fromLatin1(c), quantityAsDecimal(measureOf(r, QString::fromLatin1(c))).toString());
        rows << r;
    }
    ui::BandedReport r;
    // Must be set before the page header is built, as its first label takes its text from here.
    r.title = QStringLiteral("RELAÇÃO DE PEDIDOS POR PRODUTO");
    r.source = ui::ReportDataSource::fromRows(rows);
    // A period without orders still produces a page with the header and a count of zero.
    r.printIfEmpty = true;
    // Gives captions and figures the same width of 250 and right alignment. Since both also use
    // the left positions 1300, 1600 and 1900, each figure ends under its caption.
    const auto dir = [](ReportItem i) { return i.aligned(ReportItem::Align::Right, 250); };
    r.pageHeader << ReportBand(
        220, {ReportItem::label(100, 60, r.title).size(11).setBold(),
              ReportItem::sys(1900, 50, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
              ReportItem::sys(1900, 95, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
              ReportItem::label(1900, 140, QStringLiteral("Usuário   : ") + usuario),
              ReportItem::label(100, 140, QStringLiteral("Período : ") + inicial + QStringLiteral(" à ") + final_),
              ReportItem::label(100, 200, QStringLiteral("Código")), ReportItem::label(350, 200, QStringLiteral("Descrição")),
              dir(ReportItem::label(1300, 200, QStringLiteral("Saldo Anterior"))),
              dir(ReportItem::label(1600, 200, QStringLiteral("Qtde "))),
              dir(ReportItem::label(1900, 200, QStringLiteral("Saldo Atual")))});
    // Works on the band just added, so it has to follow the append above.
    colocarLogo(r.pageHeader.last(), logoDaEmpresa());
    const QString m = QStringLiteral("#,###,##0.00");
    r.detail << ReportBand(40, {ReportItem::field(100, 30, QStringLiteral("PR_CODIGO")),
                                ReportItem::field(350, 30, QStringLiteral("PR_DESCRICAO")),
                                dir(ReportItem::field(1300, 30, QStringLiteral("QTDE_ANTERIOR")).withMask(m)),
                                dir(ReportItem::field(1600, 30, QStringLiteral("QTDE")).withMask(m)),
                                dir(ReportItem::field(1900, 30, QStringLiteral("QTDE_ATUAL")).withMask(m))});
    // Counts the detail rows, which means one for each group of the query and not one for each
    // order.
    r.summary << ReportBand(60, {ReportItem::label(100, 45, QStringLiteral("Total de Produtos")).setBold(),
                                 ReportItem::count(600, 45).setBold()});
    return r.render();
}

}  // namespace kv::sales
