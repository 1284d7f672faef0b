/*
 * Prints the monthly comparison of payments and receipts held in COMPARATIVO_MENSAL for one run.
 * The months are read, flattened into rows that carry a type letter, a label and ready-formatted
 * amounts, and handed to a layout with one detail band per letter, so the layout does no
 * arithmetic. The general form makes one list with a general total. The per-company form makes a
 * detailed block for each company, unless only the summary is wanted, and then adds the pages of a
 * summary rendered as a separate document. The letters and the keys ROTULO and C0 to C4 must match
 * between the row builders and the bands.
 */
#include "finance/reports/MonthlyComparativeReport.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "ui/BandedReport.h"
#include "finance/reports/TypedRowBands.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

#include <QMap>

namespace kv::finance::reports::MonthlyComparativeReport {

namespace {

using ui::ReportBand;
using ui::ReportItem;

const QString kMascaraComparativo = QStringLiteral("#,###,##0.00");
// Used for the running balance and for the deficit and surplus of total rows; the other amounts
// use the mask above.
const QString kMascaraSaldo = QStringLiteral("#,0.00");
constexpr double kEsquerdaComparativo = 100;
constexpr double kDireitaComparativo = 2450;
constexpr double kLarguraComparativo = 300;
// The right ends of "Pagamentos", "Recebimentos", "Déficit", "Superávit", "Saldo".
constexpr double kColunasComparativo[5] = {1020, 1370, 1720, 2070, 2420};

QString valorComparativo(const Decimal& v)
{
    return ui::formatNumber(v, kMascaraComparativo);
}

ReportItem colunaComparativo(int coluna, double y, const QString& campo)
{
    // The table holds right ends, so the left edge is found by subtracting the width: the first
    // column runs from 720 to 1020. Right ends lie 350 apart, which leaves 50 units between
    // columns.
    return ReportItem::field(kColunasComparativo[coluna] - kLarguraComparativo, y, campo)
        .aligned(ReportItem::Align::Right, kLarguraComparativo);
}

// Payments and receipts arrive as numbers and are formatted here, while deficit and surplus arrive
// as text, because total rows take them from deficitSuperavit with one side fixed at "0,00".
// Leaving out the balance keeps C4 blank.
QVariantMap linhaComparativa(const QString& tipo, const QString& rotulo, const Decimal& pag, const Decimal& rec,
                             const QString& deficit, const QString& superavit, const QString& saldo = {})
{
    return {{QStringLiteral("TIPO"), tipo},
            {QStringLiteral("ROTULO"), rotulo},
            {QStringLiteral("C0"), valorComparativo(pag)},
            {QStringLiteral("C1"), valorComparativo(rec)},
            {QStringLiteral("C2"), deficit},
            {QStringLiteral("C3"), superavit},
            {QStringLiteral("C4"), saldo}};
}

// The months, each with the balance since the start of its year (annual)
// or of the list, the year headers and footers when annual; the balance
// and year sums summed as Decimal.
void mesesComoLinhas(const QList<MesComparativo>& meses, bool anual, QList<QVariantMap>& linhas)
{
    // The three sums run along the list and restart after each year when annual. Two months of one
    // year, the first with a surplus of 100 and the second with a deficit of 30, show balances of
    // 100 and 70, and the year row then shows a surplus of 70.
    Decimal saldo, pag, rec;
    for (int k = 0; k < meses.size(); ++k) {
        const MesComparativo& m = meses[k];
        // Year breaks are found by comparing neighbours only, so the list must come ordered by
        // year. Testing k == 0 first keeps the first row from reading the one before it.
        if (anual && (k == 0 || meses[k - 1].ano != m.ano))
            linhas << QVariantMap{{QStringLiteral("TIPO"), QStringLiteral("A")},
                                  {QStringLiteral("ROTULO"), QStringLiteral("Ano: %1").arg(m.ano)}};
        saldo += m.superavit - m.deficit;
        pag += m.pagamentos;
        rec += m.recebimentos;
        // The balance is added up in both modes but printed only when annual; otherwise the cell
        // stays empty.
        linhas << linhaComparativa(QStringLiteral("M"), rotuloMes(m.mes, m.ano, anual), m.pagamentos, m.recebimentos,
                                   valorComparativo(m.deficit), valorComparativo(m.superavit),
                                   anual ? ui::formatNumber(saldo, kMascaraSaldo) : QString());
        // Closes the year on the last row or when the next row has another year. The size test
        // comes first so that the row after the last is never read.
        if (anual && (k + 1 == meses.size() || meses[k + 1].ano != m.ano)) {
            // The year row splits the net balance, so at most one of its two sides is above zero,
            // unlike the month rows, which show both stored amounts.
            const auto ds = deficitSuperavit(saldo);
            linhas << linhaComparativa(QStringLiteral("Y"), QStringLiteral("Total do ano ----->"), pag, rec, ds.first,
                                       ds.second);
            // Without this reset the next year would start from the balance and sums of the
            // previous one.
            saldo = pag = rec = Decimal();
        }
    }
}

QPair<QString, QString> deficitSuperavitTotais(const Decimal& pag, const Decimal& rec)
{
    // Receipts less payments: 300 received against 500 paid gives -200, printed as a deficit of
    // 200 and a surplus of "0,00".
    return deficitSuperavit(rec - pag);
}

ui::BandedReport layoutComparativo(const ComparativeChoices& e, QList<QVariantMap> linhas, bool resumo)
{
    ui::BandedReport r;
    r.title = QStringLiteral("DEMONSTRATIVO DO RESULTADO FINANCEIRO");
    r.pageSize = QSizeF(2550, 3300);
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 8;
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);
    // The summary has one more heading line, so its band is 50 units taller and its captions move
    // down from 330 to 380.
    ReportBand cab(resumo ? 430 : 380);
    cab.items << ReportItem::rect(QRectF(kEsquerdaComparativo, 0, kDireitaComparativo - kEsquerdaComparativo, 260));
    if (!e.logo.isNull())
        cab.items << ReportItem::image(QRectF(kEsquerdaComparativo + 10, 10, 240, 240), e.logo);
    cab.items << ReportItem::label(kEsquerdaComparativo, 90, r.title)
                     .aligned(ReportItem::Align::Center, kDireitaComparativo - kEsquerdaComparativo)
                     .size(12)
                     .setBold()
              << ReportItem::sys(2050, 50, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha: "))
              << ReportItem::label(2050, 100, QStringLiteral("Usuário: ") + e.usuario)
              << ReportItem::sys(2050, 150, ReportItem::SystemValue::Date, QString::fromUtf8("Emissão: "))
              << ReportItem::label(400, 180, QString::fromUtf8("Período: ") + e.periodo)
              << ReportItem::label(400, 230, e.descricao);
    double y = 330;
    if (resumo) {
        cab.items << ReportItem::label(kEsquerdaComparativo + 10, 310, QStringLiteral("Resumo por Empresa")).size(10).setBold();
        y = 380;
    }
    cab.items << ReportItem::label(kEsquerdaComparativo + 10, y, resumo ? QStringLiteral("Empresa") : QString::fromUtf8("Mês/Ano"))
                     .setBold();
    const QStringList titulos{QStringLiteral("Pagamentos"), QStringLiteral("Recebimentos"), QString::fromUtf8("Déficit"),
                              QString::fromUtf8("Superávit"), QStringLiteral("Saldo")};
    // "Saldo" gets a caption only in the annual detailed layout, the one case in which month rows
    // carry a balance.
    for (int c = 0; c < (e.anual && !resumo ? 5 : 4); ++c)
        cab.items << ReportItem::label(kColunasComparativo[c] - kLarguraComparativo, y, titulos[c])
                         .aligned(ReportItem::Align::Right, kLarguraComparativo)
                         .setBold();
    cab.items << ReportItem::line(QPointF(kEsquerdaComparativo, y + 20), QPointF(kDireitaComparativo, y + 20));
    r.pageHeader << cab;

    // Builds the label and all five amount fields at a given height. C4 is always placed; rows
    // without a balance hold an empty text there.
    const auto colunas = [&](double yy, bool negrito) {
        QList<ReportItem> itens{ReportItem::field(kEsquerdaComparativo + 10, yy, QStringLiteral("ROTULO")).setBold(negrito)};
        for (int c = 0; c < 5; ++c)
            itens << colunaComparativo(c, yy, QStringLiteral("C%1").arg(c)).setBold(negrito);
        return itens;
    };
    // One band per type letter: E opens a company, A opens a year, M is a month, Y closes a year,
    // F closes a company, D is a company in the summary and T is the final total. A new letter in
    // the row builders needs its band here.
    r.detail << bandaDoTipo(QStringLiteral("E"), 60,
                                 {ReportItem::field(kEsquerdaComparativo + 10, 45, QStringLiteral("ROTULO")).setBold()});
    r.detail << bandaDoTipo(QStringLiteral("A"), 50,
                                 {ReportItem::rect(QRectF(kEsquerdaComparativo, 5, kDireitaComparativo - kEsquerdaComparativo, 42),
                                                   true, QColor(230, 230, 230)),
                                  ReportItem::field(kEsquerdaComparativo + 10, 38, QStringLiteral("ROTULO")).setBold()});
    r.detail << bandaDoTipo(QStringLiteral("M"), 44, colunas(34, false));
    r.detail << bandaDoTipo(QStringLiteral("Y"), 54, colunas(40, true));
    r.detail << bandaDoTipo(QStringLiteral("F"), 60, colunas(45, true));
    r.detail << bandaDoTipo(QStringLiteral("D"), 44, colunas(34, false));
    r.detail << bandaDoTipo(QStringLiteral("T"), 60, colunas(45, true));
    return r;
}

}  // namespace

// With a company given, its months without amounts are listed too; without one, a row needs at
// least one of the four amounts above zero. Rows are returned as stored, with no summing by month.
QList<MesComparativo> meses(const QString& codigoExecucao, bool anual, const QString& empresa)
{
    // The inserted pieces are fixed SQL fragments, while the values are bound as parameters. The
    // annual order must put ANO first for the year breaks of mesesComoLinhas; ordered by month,
    // March 2023 would stand next to March 2024 and each row would look like a new year.
    db::DataSet q(QStringLiteral("SELECT * FROM COMPARATIVO_MENSAL WHERE CODIGO_EXECUCAO = :CODIGO %1 ORDER BY %2")
                      .arg(empresa.isEmpty() ? QStringLiteral("AND (PAGAMENTOS > 0 OR RECEBIMENTOS > 0 OR DEFICT > 0 OR "
                                                              "SUPERAVIT > 0)")
                                             : QStringLiteral("AND CECODEMP = :EMPRESA"),
                           anual ? QStringLiteral("ANO, MES") : QStringLiteral("MES, ANO")));
    q.setParam(QStringLiteral("CODIGO"), codigoExecucao);
    // Bound only when the statement contains :EMPRESA, under the same condition that chose the
    // fragment.
    if (!empresa.isEmpty())
        q.setParam(QStringLiteral("EMPRESA"), empresa);
    q.open();
    QList<MesComparativo> r;
    for (q.first(); !q.eof(); q.next())
        r << MesComparativo{q.field(QStringLiteral("MES")).asInteger(),
                            q.field(QStringLiteral("ANO")).asInteger(),
                            q.field(QStringLiteral("CECODEMP")).asString().trimmed(),
                            q.field(QStringLiteral("MES_STRING")).asString().trimmed(),
                            q.field(QStringLiteral("PAGAMENTOS")).asDecimal(),
                            q.field(QStringLiteral("RECEBIMENTOS")).asDecimal(),
                            q.field(QStringLiteral("DEFICT")).asDecimal(),
                            q.field(QStringLiteral("SUPERAVIT")).asDecimal()};
    return r;
}

QList<QPair<QString, QString>> empresas(const QString& codigoExecucao)
{
    // EXISTS lists a company once, however many month rows it has in the run. The trimmed code in
    // the first column is what relatorio passes back to meses.
    db::DataSet q(QStringLiteral("SELECT E.CECODEMP, E.EM_RAZAO FROM EMPRESAS E WHERE EXISTS (SELECT 1 FROM "
                                 "COMPARATIVO_MENSAL C WHERE C.CODIGO_EXECUCAO = :CODIGO AND C.CECODEMP = E.CECODEMP) "
                                 "ORDER BY E.CECODEMP"));
    q.setParam(QStringLiteral("CODIGO"), codigoExecucao);
    q.open();
    QList<QPair<QString, QString>> r;
    for (q.first(); !q.eof(); q.next())
        r << qMakePair(q.field(0).asString().trimmed(), q.field(1).asString().trimmed());
    return r;
}

QPair<QString, QString> deficitSuperavit(const Decimal& valor)
{
    const QString zero = QStringLiteral("0,00");
    // Zero counts as a surplus, so both sides then read "0,00". A negative value is negated before
    // formatting: -200 becomes a deficit of 200 without a sign.
    if (valor >= Decimal())
        return {zero, ui::formatNumber(valor, kMascaraSaldo)};
    return {ui::formatNumber(-valor, kMascaraSaldo), zero};
}

QString rotuloMes(int mes, int ano, bool anual)
{
    // Returns before NomeDoMes is called, so that function is not asked for month 0 or below.
    if (mes < 1)
        return {};
    // The annual form leaves the year out because the rows stand under an "Ano:" heading.
    return anual ? NomeDoMes(mes) : NomeDoMes(mes) + QLatin1Char('/') + QString::number(ano);
}

// Only the general form can return nothing; the per-company form always returns a document,
// holding at least the summary.
std::optional<ui::ReportDocument> relatorio(const ComparativeChoices& e)
{
    if (!e.porEmpresa) {
        const QList<MesComparativo> ms = meses(e.codigoExecucao, e.anual);
        if (ms.isEmpty())
            return std::nullopt;
        QList<QVariantMap> linhas;
        mesesComoLinhas(ms, e.anual, linhas);
        // The sums inside mesesComoLinhas are local and restart with each year, so the general
        // total is added up again from the months.
        Decimal pag, rec;
        for (const MesComparativo& m : ms) {
            pag += m.pagamentos;
            rec += m.recebimentos;
        }
        // The general total covers every row of the run, with amounts or not.
        const auto ds = deficitSuperavitTotais(pag, rec);
        linhas << linhaComparativa(QStringLiteral("T"), QStringLiteral("Total geral ----->"), pag, rec, ds.first,
                                   ds.second);
        return layoutComparativo(e, linhas, false).render();
    }
    const QList<QPair<QString, QString>> emps = empresas(e.codigoExecucao);
    ui::ReportDocument doc;
    if (!e.somenteResumo) {
        // One list holds all the companies, each opened by an E row and closed by an F row, and is
        // rendered once.
        QList<QVariantMap> linhas;
        for (const auto& emp : emps) {
            linhas << QVariantMap{{QStringLiteral("TIPO"), QStringLiteral("E")},
                                  {QStringLiteral("ROTULO"), QStringLiteral("Empresa: ") + emp.second}};
            const QList<MesComparativo> ms = meses(e.codigoExecucao, e.anual, emp.first);
            mesesComoLinhas(ms, e.anual, linhas);
            Decimal pag, rec, total;
            for (const MesComparativo& m : ms) {
                pag += m.pagamentos;
                rec += m.recebimentos;
                // The company total nets the stored surplus and deficit amounts, while the general
                // and summary totals use receipts less payments. The two agree only as far as the
                // stored columns hold that same difference.
                total += m.superavit - m.deficit;
            }
            const auto ds = deficitSuperavit(total);
            linhas << linhaComparativa(QStringLiteral("F"), QStringLiteral("Total da empresa ----->"), pag, rec,
                                       ds.first, ds.second);
        }
        doc = layoutComparativo(e, linhas, false).render();
    }
    // The summary per company, on a page of its own.
    QList<QVariantMap> resumo;
    Decimal pagT, recT;
    for (const auto& emp : emps) {
        Decimal pag, rec;
        // The months are read again for each company, which also serves the case where the
        // detailed part was skipped. Their order does not matter to a sum, so annual is passed as
        // false.
        for (const MesComparativo& m : meses(e.codigoExecucao, false, emp.first)) {
            pag += m.pagamentos;
            rec += m.recebimentos;
        }
        pagT += pag;
        recT += rec;
        const auto ds = deficitSuperavitTotais(pag, rec);
        resumo << linhaComparativa(QStringLiteral("D"), emp.second, pag, rec, ds.first, ds.second);
    }
    // The last line nets the sums of all companies: one with a deficit of 200 and one with a
    // surplus of 50 give a deficit of 150, not both amounts side by side.
    const auto ds = deficitSuperavitTotais(pagT, recT);
    resumo << linhaComparativa(QStringLiteral("T"), QStringLiteral("Total ----->"), pagT, recT, ds.first, ds.second);
    ComparativeChoices semAnual = e;
    semAnual.anual = false;
    const ui::ReportDocument r = layoutComparativo(semAnual, resumo, true).render();
    // No pages here means that the detailed part was not rendered, so the summary is returned
    // alone.
    if (doc.pageCount() == 0)
        return r;
    // Appending whole pages is what makes the summary start on a new page after the last company.
    for (int p = 0; p < r.pageCount(); ++p)
        doc.appendPage(r.page(p));
    return doc;
}

}  // namespace kv::finance::reports::MonthlyComparativeReport
