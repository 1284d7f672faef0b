/*
 * Lays out a calculated cash flow as one landscape document: the detail grouped by account, then a
 * summary by day and one by account. Each part turns its amounts into rows of named values, takes
 * the common page header from baseBancos, adds its bands and is rendered and appended by
 * anexarBancos, so the order of the calls is the order of the pages. The eleven amount columns
 * share one numbering across field names, headings and positions. Balances come ready from the
 * result, except in the total line of the account summary, where they are worked out from column
 * sums.
 */
#include "finance/reports/BankCashFlow.h"

#include "ui/BandedReport.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

namespace kv::finance::reports::BankCashFlow {

namespace {

using ui::ReportBand;
using ui::ReportItem;

const QString kMascaraBancos = QStringLiteral("###,###,##0.00");
// The position of a name is its column number: 0 to 3 hold the opening, the pending amounts and
// the balance, 4 to 6 the outflows, 7 to 9 the inflows and 10 the final balance. The same names
// serve as row keys, field names and total names, so a renamed one must also change in the sums of
// imprimir.
const char* const kCamposBancos[] = {"anterior",    "pendDeb",       "pendCred",     "saldo",
                                     "pagtos",      "prevPagtos",    "transfPagtos", "recebto",
                                     "recebtoPrev", "recebtoTransf", "final"};

// Name i is paired with pointer i, so both arrays must keep the same order; a change in only one
// would print amounts under the wrong heading. The callers add the key columns of their part to
// the map.
QVariantMap linhaBancos(const BankFlowAmounts& v)
{
    const Decimal* valores[] = {&v.anterior,    &v.pendDeb,       &v.pendCred,     &v.saldo,
                                &v.pagtos,      &v.prevPagtos,    &v.transfPagtos, &v.recebto,
                                &v.recebtoPrev, &v.recebtoTransf, &v.final};
    QVariantMap m;
    for (int i = 0; i < 11; ++i)
        m.insert(QLatin1String(kCamposBancos[i]), valores[i]->toString());
    return m;
}

// A4 landscape: 3508 x 2480 units. The first column 100..480, then eleven
// amount columns of 270 units.
constexpr double kPrimeiraBancos = 100;
// Right edge of an amount column. Column 0 ends at 760 and column 10 at 760 + 2700 = 3460, inside
// the page width of 3508, so a twelfth column would not fit at this pitch.
double fimColunaBancos(int i)
{
    return 760 + 270 * i;
}

// The box is 260 wide at a pitch of 270, which leaves 10 units between neighbours. Detail and
// total lines use the same box, so figures and headings line up on the right.
ReportItem valorBancos(int coluna, double y, const QString& texto)
{
    return ReportItem::label(fimColunaBancos(coluna) - 260, y, texto).aligned(ReportItem::Align::Right, 260);
}

// Gives each part the same page, font and header; only the title and the headings differ. Source,
// groups and bands are left to the caller. colunas must have one heading per amount column, in the
// order of kCamposBancos, since its index decides the position.
ui::BandedReport baseBancos(const QString& titulo, const Cabecalho& c, const QStringList& colunas,
                            const QString& primeira)
{
    ui::BandedReport r;
    r.title = titulo;
    r.pageSize = QSizeF(3508, 2480);
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 7;
    ReportBand cab(400);
    cab.items << ReportItem::rect(QRectF(kPrimeiraBancos, 0, 3300, 250));
    if (!c.logo.isNull())
        cab.items << ReportItem::image(QRectF(kPrimeiraBancos + 10, 10, 230, 230), c.logo);
    cab.items << ReportItem::label(400, 70, c.empresa).size(10).setBold()
              << ReportItem::label(kPrimeiraBancos, 150, titulo)
                     .aligned(ReportItem::Align::Center, 3300)
                     .size(12)
                     .setBold()
              << ReportItem::sys(2900, 70, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : "))
              << ReportItem::sys(2900, 120, ReportItem::SystemValue::Date, QString::fromUtf8("Emissão : "))
              << ReportItem::label(400, 225, QStringLiteral("Usuário   : ") + c.usuario)
              << ReportItem::label(1300, 225,
                                   QString::fromUtf8("Período : ") + c.inicial + QString::fromUtf8(" à ") +
                                       c.final)
              << ReportItem::label(
                     2200, 225, QStringLiteral("Ordem  : ") + c.ordem + QStringLiteral(" - ") + c.situacao);
    // The group headings stand over the first column of their block: balances from 0, outflows
    // from 4, inflows from 7. Moving a column means moving these indexes as well.
    cab.items << ReportItem::label(fimColunaBancos(0) - 260, 300, QStringLiteral("Saldos")).setBold()
              << ReportItem::label(fimColunaBancos(4) - 200, 300, QStringLiteral("Saidas")).setBold()
              << ReportItem::label(fimColunaBancos(7) - 200, 300, QStringLiteral("Entradas")).setBold()
              << ReportItem::label(kPrimeiraBancos + 10, 370, primeira).setBold();
    for (int i = 0; i < colunas.size(); ++i)
        cab.items << valorBancos(i, 370, colunas[i]).setBold();
    cab.items << ReportItem::line(QPointF(kPrimeiraBancos, 385), QPointF(kPrimeiraBancos + 3300, 385));
    r.pageHeader << cab;
    return r;
}

// One line per row: the key column, then the amounts by name. data tells whether the key is a
// date; for the account summary it is a text such as "0-Carteira", so the date format is emptied.
ReportBand detalheBancos(const QString& primeiroCampo, bool data)
{
    ReportBand b(45);
    ReportItem primeiro = ReportItem::field(kPrimeiraBancos + 10, 33, primeiroCampo);
    if (!data)
        primeiro.dateFormat.clear();
    b.items << primeiro;
    for (int i = 0; i < 11; ++i)
        b.items << ReportItem::field(fimColunaBancos(i) - 260, 33, QLatin1String(kCamposBancos[i]))
                       .withMask(kMascaraBancos)
                       .aligned(ReportItem::Align::Right, 260);
    return b;
}

// Each part is rendered as a report of its own and its pages are copied over. The first part that
// finds doc still without pages also sets title and page size, so a later part does not rename the
// document.
void anexarBancos(ui::ReportDocument& doc, ui::BandedReport r)
{
    const ui::ReportDocument parte = r.render();
    if (doc.pageCount() == 0) {
        doc.title = parte.title;
        doc.pageSize = parte.pageSize;
        doc.landscape = true;
    }
    for (int i = 0; i < parte.pageCount(); ++i)
        doc.appendPage(parte.page(i));
}

}  // namespace

ui::ReportDocument imprimir(const BankCashFlowResult& r, const Cabecalho& c)
{
    const QStringList detalhe{
        QStringLiteral("Saldo Anterior"), QStringLiteral("Pend. Deb."), QStringLiteral("Pend. Cred."),
        QStringLiteral("Saldo"),          QStringLiteral("Pagtos."),    QStringLiteral("Prev."),
        QStringLiteral("Transf."),        QStringLiteral("Rectos"),     QStringLiteral("Prev."),
        QStringLiteral("Transf."),        QStringLiteral("Saldo")};
    const QStringList resumo{
        QStringLiteral("Anterior"),      QString::fromUtf8("Déb. Pend."), QString::fromUtf8("Créd. Pend."),
        QStringLiteral("Saldo"),         QStringLiteral("Pagamentos"),    QStringLiteral("Prev. Pagto"),
        QStringLiteral("Transf. Pagto"), QStringLiteral("Recebido"),      QStringLiteral("Prev. Receb."),
        QStringLiteral("Transf. Receb"), QStringLiteral("Saldo")};
    ui::ReportDocument doc;

    // The detail per account and day.
    {
        QList<QVariantMap> linhas;
        // The rows keep the order of the result, account by account, which the grouping below
        // relies on to keep an account's days together.
        for (const BankFlowRow& l : r.detalhe) {
            QVariantMap m = linhaBancos(l.v);
            m.insert(QStringLiteral("CONTA"), l.conta);
            m.insert(QStringLiteral("CABECALHO"), l.cabecalho);
            m.insert(QStringLiteral("DIA"), l.dia);
            linhas << m;
        }
        ui::BandedReport rel =
            baseBancos(QStringLiteral("FLUXO DE CAIXA"), c, detalhe, QStringLiteral("Data"));
        rel.source = ui::ReportDataSource::fromRows(linhas);
        ui::ReportGroup g;
        // The group goes by the account key, not by the header text, so two accounts with the same
        // description remain apart.
        g.name = QStringLiteral("conta");
        g.field = QStringLiteral("CONTA");
        g.header << ReportBand(
            60, {ReportItem::field(kPrimeiraBancos + 10, 45, QStringLiteral("CABECALHO")).setBold()});
        rel.groups << g;
        rel.detail << detalheBancos(QStringLiteral("DIA"), true);
        anexarBancos(doc, std::move(rel));
    }
    // The summaries, each with its totals.
    const auto resumir = [&](const QString& titulo, const QString& primeira, const QList<QVariantMap>& linhas,
                             bool data, bool saldos) {
        // Builds one summary from rows keyed by CHAVE. data is passed on for the key column;
        // saldos tells whether adding up balances makes sense for these rows.
        ui::BandedReport rel = baseBancos(titulo, c, resumo, primeira);
        rel.source = ui::ReportDataSource::fromRows(linhas);
        rel.printIfEmpty = true;
        rel.detail << detalheBancos(QStringLiteral("CHAVE"), data);
        ReportBand total(70,
                         {ReportItem::label(kPrimeiraBancos + 10, 50, QStringLiteral("Total")).setBold()});
        for (int i = 0; i < 11; ++i) {
            // Columns 0, 3 and 10 are balances. Over days they must not be added: with day
            // openings of 1000 and 1050, a total of 2050 would count the same money twice. Over
            // accounts each opening is separate money, so the totals are wanted.
            const bool saldo = i == 0 || i == 3 || i == 10;
            if (saldo && !saldos)
                continue;
            // Each sum has to be registered under its field name, because the expressions below
            // ask for it by that name. This includes anterior, which is registered only when
            // saldos is set.
            rel.totals << ui::ReportTotal{
                QLatin1String(kCamposBancos[i]), QLatin1String(kCamposBancos[i]), {}};
            if (i == 3 || i == 10)
                continue;  // computed from the sums below
            total.items << ReportItem::total(fimColunaBancos(i) - 260, 50, QLatin1String(kCamposBancos[i]),
                                             kMascaraBancos)
                               .aligned(ReportItem::Align::Right, 260)
                               .setBold();
        }
        // These two boxes fill the columns passed over in the loop. They apply the formula of
        // fechar to the column sums: openings of 1000 and 500, with pendDeb 100 and pendCred 50 in
        // all, give a balance of 1450.
        if (saldos) {
            // The bank balance and the general total from the column sums.
            total.items << ReportItem::expr(fimColunaBancos(3) - 260, 50,
                                            [](const ui::ReportContext& x) {
                                                return ui::formatNumber(x.sum(QStringLiteral("anterior")) -
                                                                            x.sum(QStringLiteral("pendDeb")) +
                                                                            x.sum(QStringLiteral("pendCred")),
                                                                        kMascaraBancos);
                                            })
                               .aligned(ReportItem::Align::Right, 260)
                               .setBold();
            total.items << ReportItem::expr(fimColunaBancos(10) - 260, 50,
                                            [](const ui::ReportContext& x) {
                                                return ui::formatNumber(
                                                    x.sum(QStringLiteral("anterior")) -
                                                        x.sum(QStringLiteral("pendDeb")) +
                                                        x.sum(QStringLiteral("pendCred")) -
                                                        x.sum(QStringLiteral("pagtos")) -
                                                        x.sum(QStringLiteral("prevPagtos")) -
                                                        x.sum(QStringLiteral("transfPagtos")) +
                                                        x.sum(QStringLiteral("recebto")) +
                                                        x.sum(QStringLiteral("recebtoPrev")) +
                                                        x.sum(QStringLiteral("recebtoTransf")),
                                                    kMascaraBancos);
                                            })
                               .aligned(ReportItem::Align::Right, 260)
                               .setBold();
        }
        rel.summary << total;
        anexarBancos(doc, std::move(rel));
    };
    // CHAVE holds a date in one list and an account name in the other, which is why the two calls
    // below differ in data.
    QList<QVariantMap> porDia, porConta;
    for (const auto& [dia, v] : r.dias) {
        QVariantMap m = linhaBancos(v);
        m.insert(QStringLiteral("CHAVE"), dia);
        porDia << m;
    }
    for (const auto& [conta, v] : r.contas) {
        QVariantMap m = linhaBancos(v);
        m.insert(QStringLiteral("CHAVE"), conta);
        porConta << m;
    }
    // Days are totalled without balances, accounts with them.
    resumir(QStringLiteral("RESUMO FLUXO DE CAIXA POR DIA"), QStringLiteral("Data"), porDia, true, false);
    resumir(QStringLiteral("RESUMO FLUXO DE CAIXA POR CONTA"), QStringLiteral("Conta"), porConta, false,
            true);
    return doc;
}

}  // namespace kv::finance::reports::BankCashFlow
