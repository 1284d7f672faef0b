/*
 * Turns a computed statement into a printable document in two layouts, both assembled the same
 * way: a blank report, a page heading with its columns, rows of text keyed by field name, a detail
 * band that reads those keys, and the closing summary, with rendering last. Amounts and dates
 * become text here, so the bands only place strings. The row maps and the bands are tied solely by
 * the key names, and a key changed on one side must change on the other. The detailed layout adds
 * a nested band that finds its titles through the row number of the movement being printed.
 */
#include "finance/bank/AccountStatementReport.h"

#include "finance/bank/ReportMargins.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <QVariantMap>

namespace kv::finance::bank {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;

// A null date, as a pending movement has for its clearing, prints as nothing, and so does a date
// before 1900 such as 30/12/1899.
QString dataImpressa(const QDate& d)
{
    return d.isValid() && d >= QDate(1900, 1, 1) ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Zero gives an empty text, so a summary row without pending movements shows its amount but no
// count.
QString quantidade(int n)
{
    return n > 0 ? ui::formatNumber(Decimal(n), QStringLiteral("#,###,##0")) : QString();
}

// The x and width given here are the ones its heading label uses, for example 1500 and 250 for the
// debit column, which keeps amounts lined up under their title.
ReportItem direita(double x, double largura, const QString& campo)
{
    return ReportItem::field(x, 30, campo).aligned(Align::Right, largura);
}

// The heading every page carries; the first page also has the opening balance.
void cabecalho(ui::BandedReport& r, const AccountStatementReport::Cabecalho& c, const QString& modelo,
               const QList<ReportItem>& colunas, const Decimal& saldoAnterior)
{
    QList<ReportItem> itens{
        ReportItem::label(kLeft + 350, 60, QStringLiteral("Extrato de Conta Corrente")).size(12).setBold(),
        ReportItem::label(kLeft + 350, 110, modelo).size(10).setBold(),
        ReportItem::sys(1950, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
        ReportItem::sys(1950, 100, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
        ReportItem::label(1950, 140, QStringLiteral("Usuário   : ") + c.usuario),
        ReportItem::label(kLeft, 190,
                          QStringLiteral("Período : %1 à %2").arg(c.periodoInicial, c.periodoFinal)),
        ReportItem::label(900, 190, QStringLiteral("Ordem  : %1 %2").arg(c.ordem, c.tipoTexto).trimmed()),
        ReportItem::label(kLeft, 235, QStringLiteral("Agência %1  %2").arg(c.agencia, c.banco)),
        ReportItem::label(900, 235, QStringLiteral("Conta %1  %2").arg(c.conta, c.apelido)),
        ReportItem::line({kLeft, 250}, {kRight, 250}),
    };
    // The logo is optional; a null image leaves the heading without one and nothing else moves.
    if (!c.logo.isNull())
        itens.prepend(ReportItem::image(QRectF(kLeft, 10, 300, 130), c.logo));
    // Callers build the column labels at height 0 and not bold. Each is copied here and gets its
    // real height and weight, so both layouts share one heading line and the caller's list stays
    // as it was.
    for (ReportItem i : colunas) {
        i.at.setY(285);
        i.bold = true;
        itens << i;
    }
    itens << ReportItem::line({kLeft, 300}, {kRight, 300});
    r.pageHeader << ReportBand(310, itens);
    // The opening balance is set at 2060 with width 290, the same place as the balance column, so
    // it reads as the starting figure of the running balance below it.
    r.titleBands << ReportBand(45,
                               {ReportItem::label(1500, 32, QStringLiteral("Saldo Anterior==>")).setBold(),
                                ReportItem::label(2060, 32, AccountStatementReport::valor(saldoAnterior))
                                    .aligned(Align::Right, 290)
                                    .setBold()});
}

// "Saldo Disponivel", the pending totals with their counts and "Saldo Real".
void resumo(ui::BandedReport& r, const AccountStatement::Extrato& e)
{
    // Builds one summary row. The sign is fixed text beside the title and doesn't depend on the
    // amount, whose own sign shows as parentheses through valor; a pending debit total of 300
    // prints as "(-)" and "300,00". An empty sign or count leaves its place blank.
    const auto linha = [](double y, const QString& titulo, const QString& sinal, const Decimal& v,
                          const QString& qtd) {
        return QList<ReportItem>{ReportItem::label(1100, y, titulo).setBold(),
                                 ReportItem::label(1700, y, sinal),
                                 ReportItem::label(1760, y, qtd).aligned(Align::Right, 180),
                                 ReportItem::label(2060, y, AccountStatementReport::valor(v))
                                     .aligned(Align::Right, 290)
                                     .setBold()};
    };
    // Rows step by 45, from 50 to 185, and the band is 210 high to hold the last one; another row
    // needs a taller band.
    QList<ReportItem> itens{ReportItem::line({1100, 10}, {kRight, 10})};
    itens << linha(50, QStringLiteral("Saldo Disponivel"), {}, e.saldoDisponivel, {})
          << linha(95, QStringLiteral("Total de Debitos Pendentes"), QStringLiteral("(-)"),
                   e.pendentes.debitos, quantidade(e.pendentes.quantidadeDebitos))
          << linha(140, QStringLiteral("Total de Créditos Pendentes"), QStringLiteral("(+)"),
                   e.pendentes.creditos, quantidade(e.pendentes.quantidadeCreditos))
          << linha(185, QStringLiteral("Saldo Real"), QStringLiteral("(+/-)"), e.saldoReal, {});
    r.summary << ReportBand(210, itens);
}

// Bold italic for a movement not cleared by the end date.
bool destacar(ReportBand& band, const ui::ReportContext& ctx)
{
    const bool destaque = ctx.value(QStringLiteral("DESTAQUE")).toBool();
    // Both styles are assigned from the flag, not just switched on, so a plain row clears what a
    // highlighted row before it may have left on the band.
    for (ReportItem& i : band.items) {
        i.bold = destaque;
        i.italic = destaque;
    }
    return true;
}

// The two date columns as printed, already in column order.
struct Datas {
    QString primeira;
    QString segunda;
};

// The kind of date chosen goes in the first column. A movement entered on 05/03 and cleared on
// 08/03 prints 05/03 then 08/03 for payment, and 08/03 then 05/03 for clearing. The test on
// tipoData must stay in step with colunasDeDatas, or the titles would name the wrong dates.
Datas datas(const AccountStatement::Linha& l, const AccountStatementReport::Cabecalho& c)
{
    const bool pagamento = c.tipoData == AccountStatement::TipoData::Pagamento;
    Datas d{dataImpressa(pagamento ? l.movimento.lancamento : l.movimento.efetiva),
            dataImpressa(pagamento ? l.movimento.efetiva : l.movimento.lancamento)};
    // Done after the columns are chosen, so the flag blanks whichever date landed in the second
    // one.
    if (l.segundaDataEmBranco)
        d.segunda.clear();
    return d;
}

// The keys both layouts share; each caller adds its own amount keys. DESTAQUE is printed by no
// field and travels in the row for destacar to read. The flag that blanks the second date empties
// the history too.
QVariantMap linhaComum(const AccountStatement::Linha& l, const AccountStatementReport::Cabecalho& c)
{
    const Datas d = datas(l, c);
    return {{QStringLiteral("DATA1"), d.primeira},
            {QStringLiteral("DOCUMENTO"), l.movimento.documento},
            {QStringLiteral("DATA2"), d.segunda},
            {QStringLiteral("HISTORICO"), l.segundaDataEmBranco ? QString() : l.movimento.historico},
            {QStringLiteral("SALDO"), AccountStatementReport::valor(l.saldo)},
            {QStringLiteral("DESTAQUE"), l.destaque}};
}

ui::BandedReport relatorio(const AccountStatementReport::Cabecalho& c)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Extrato de Conta Corrente");
    r.date = c.emissao;
    // Lets an account with no lines in the period still print its heading, opening balance and
    // totals.
    r.printIfEmpty = true;
    return r;
}

// The two texts are passed in because each layout words them differently; they swap places with
// the kind of date. Height 0 is a placeholder that cabecalho replaces.
QList<ReportItem> colunasDeDatas(const AccountStatementReport::Cabecalho& c, const QString& compensacao,
                                 const QString& pagamento)
{
    const bool p = c.tipoData == AccountStatement::TipoData::Pagamento;
    return {ReportItem::label(kLeft, 0, p ? pagamento : compensacao),
            ReportItem::label(330, 0, QStringLiteral("Documento")),
            ReportItem::label(620, 0, p ? compensacao : pagamento),
            ReportItem::label(850, 0, QStringLiteral("Histórico"))};
}

}  // namespace

// The sign is judged on the formatted text as well as on the value: -12.5 gives "(12,50)", while
// -0.001 formats as "0,00" and stays without parentheses. The comparison relies on the mask output
// using a decimal comma.
QString AccountStatementReport::valor(const Decimal& v)
{
    const QString texto = ui::formatNumber(v.abs(), QStringLiteral("#,###,##0.00"));
    return v < Decimal() && texto != QLatin1String("0,00") ? QStringLiteral("(%1)").arg(texto) : texto;
}

ui::ReportDocument AccountStatementReport::resumido(const AccountStatement::Extrato& e, const Cabecalho& c)
{
    ui::BandedReport r = relatorio(c);
    QList<ReportItem> colunas = colunasDeDatas(c, QStringLiteral("Compensação"), QStringLiteral("Pagamento"));
    colunas << ReportItem::label(1500, 0, QStringLiteral("Débito")).aligned(Align::Right, 250)
            << ReportItem::label(1780, 0, QStringLiteral("Crédito")).aligned(Align::Right, 250)
            << ReportItem::label(2060, 0, QStringLiteral("Saldo")).aligned(Align::Right, 290);
    cabecalho(r, c, QStringLiteral("RESUMIDO"), colunas, e.saldoAnterior);

    QList<QVariantMap> linhas;
    for (const AccountStatement::Linha& l : e.linhas) {
        QVariantMap m = linhaComum(l, c);
        const QString v = valor(l.movimento.valor);
        // Type "C" is money leaving the account, so it goes under Débito: a "C" of 150 prints
        // "(150,00)" there and leaves Crédito empty, while other types print "150,00" under
        // Crédito.
        const bool saida = l.movimento.tipo == QLatin1String("C");
        m.insert(QStringLiteral("DEBITO"), saida ? QStringLiteral("(%1)").arg(v) : QString());
        m.insert(QStringLiteral("CREDITO"), saida ? QString() : v);
        linhas << m;
    }
    r.source = ui::ReportDataSource::fromRows(linhas);
    ReportBand detalhe(40, {ReportItem::field(kLeft, 30, QStringLiteral("DATA1")),
                            ReportItem::field(330, 30, QStringLiteral("DOCUMENTO")),
                            ReportItem::field(620, 30, QStringLiteral("DATA2")),
                            ReportItem::field(850, 30, QStringLiteral("HISTORICO")),
                            direita(1500, 250, QStringLiteral("DEBITO")),
                            direita(1780, 250, QStringLiteral("CREDITO")),
                            direita(2060, 290, QStringLiteral("SALDO"))});
    // The hook is set before the band is appended, because the list keeps its own copy.
    detalhe.beforePrint = destacar;
    r.detail << detalhe;
    resumo(r, e);
    return r.render();
}

ui::ReportDocument AccountStatementReport::detalhado(const AccountStatement::Extrato& e, const Cabecalho& c)
{
    ui::BandedReport r = relatorio(c);
    QList<ReportItem> colunas = colunasDeDatas(c, QStringLiteral("Dt.Comp"), QStringLiteral("Dt.Pgto"));
    colunas << ReportItem::label(1700, 0, QStringLiteral("Valor")).aligned(Align::Right, 280)
            << ReportItem::label(2060, 0, QStringLiteral("Saldo")).aligned(Align::Right, 290)
            << ReportItem::label(1100, 0, QStringLiteral("Despesas/Receitas"))
            << ReportItem::label(1500, 0, QStringLiteral("Tipo"));
    cabecalho(r, c, QStringLiteral("DETALHADO"), colunas, e.saldoAnterior);

    QList<QVariantMap> linhas;
    // Rows must stay one for each statement line and in the same order, since the title lookup
    // below uses the row number as an index into that list. Skipping or sorting rows here would
    // print titles under the wrong movement.
    for (const AccountStatement::Linha& l : e.linhas) {
        QVariantMap m = linhaComum(l, c);
        const QString v = valor(l.movimento.valor);
        // One column serves both directions, so parentheses alone mark money going out.
        m.insert(QStringLiteral("VALOR"),
                 l.movimento.tipo == QLatin1String("C") ? QStringLiteral("(%1)").arg(v) : v);
        linhas << m;
    }
    r.source = ui::ReportDataSource::fromRows(linhas);
    ReportBand detalhe(40, {ReportItem::field(kLeft, 30, QStringLiteral("DATA1")),
                            ReportItem::field(330, 30, QStringLiteral("DOCUMENTO")),
                            ReportItem::field(620, 30, QStringLiteral("DATA2")),
                            ReportItem::field(850, 30, QStringLiteral("HISTORICO")),
                            direita(1700, 280, QStringLiteral("VALOR")),
                            direita(2060, 290, QStringLiteral("SALDO"))});
    detalhe.beforePrint = destacar;
    r.detail << detalhe;

    ui::ReportSubDetail titulos;
    // The callback captures this list by value and so doesn't depend on the lifetime of the
    // argument. QList shares its data implicitly, which keeps the copy cheap.
    const QList<AccountStatement::Linha> todas = e.linhas;
    titulos.rows = [todas](const ui::ReportContext& ctx) {
        QList<QVariantMap> sub;
        const AccountStatement::Linha& l = todas.at(ctx.row());
        // Titles take direction and highlight from their movement, not from themselves: a title of
        // 80 under a "C" movement prints "(80,00)", in bold italic if the movement is. A movement
        // without titles yields an empty source.
        const bool saida = l.movimento.tipo == QLatin1String("C");
        for (const AccountStatement::LinhaTitulo& t : l.titulos) {
            const QString v = valor(t.valor);
            sub << QVariantMap{{QStringLiteral("DOC"), t.doc},
                               {QStringLiteral("CECODEMP"), t.empresa},
                               {QStringLiteral("HISTORICO"), t.historico},
                               {QStringLiteral("DESCRICAO"), t.descricao},
                               {QStringLiteral("CONTA_CONTB"), t.contaContabil},
                               {QStringLiteral("TP_DESCRICAO"), t.tipo},
                               {QStringLiteral("VALOR"), saida ? QStringLiteral("(%1)").arg(v) : v},
                               {QStringLiteral("DESTAQUE"), l.destaque}};
        }
        return ui::ReportDataSource::fromRows(sub);
    };
    // Smaller type and a lower band set titles apart from movements, while the amount keeps the x
    // and width of the movement's own, so both align.
    ReportBand titulo(
        36, {ReportItem::field(330, 28, QStringLiteral("DOC")).size(7),
             ReportItem::field(560, 28, QStringLiteral("CECODEMP")).size(7),
             ReportItem::field(680, 28, QStringLiteral("HISTORICO")).size(7),
             ReportItem::field(1100, 28, QStringLiteral("DESCRICAO")).size(7),
             ReportItem::field(1400, 28, QStringLiteral("CONTA_CONTB")).size(7),
             ReportItem::field(1500, 28, QStringLiteral("TP_DESCRICAO")).size(7),
             ReportItem::field(1700, 28, QStringLiteral("VALOR")).size(7).aligned(Align::Right, 280)});
    titulo.beforePrint = destacar;
    titulos.detail << titulo;
    r.subDetails << titulos;
    resumo(r, e);
    return r.render();
}

}  // namespace kv::finance::bank
