/*
 * Produces the portrait payables list, with one main entry per title. `titulos` fetches and groups
 * the rows, then splits the titles' totals into paid, overdue and open; `relatorio` flattens the
 * titles into rows for the banded report and lays out its bands. Groups nest from company through
 * supplier or account and day down to title, switched on by the filter. The split amounts exist
 * only after `classificar`, so a freshly grouped list given to `relatorio` without it has zeros in
 * the closing totals.
 */
#include "finance/payables/PayablesSimplifiedReport.h"

#include "finance/payables/PayablesReportBands.h"
#include "finance/payables/PayablesTitlesQuery.h"
#include "ui/BandedReport.h"

#include <QHash>

namespace kv::finance::payables {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;
using Sel = PayablesReportFilter::Selection;
namespace B = PayablesReportBands;

QVariant fromDecimal(const Decimal& d)
{
    return QVariant::fromValue(d);
}

// Text of the group header, such as "Agrupado por Fornecedor : 00042 - " and the name for supplier
// 42. It is empty when the row has no supplier name or account number, and for the other filters,
// which get no such header.
QString grupoTexto(const QVariantMap& l, const PayablesReportFilter& f)
{
    if (f.selecao == Sel::Fornecedor) {
        if (l.value(QStringLiteral("FO_RAZAO")).isNull())
            return {};
        return QStringLiteral("Agrupado por Fornecedor : ") +
               QString::number(l.value(QStringLiteral("CFCODIGO")).toInt())
                   .rightJustified(5, QLatin1Char('0')) +
               QStringLiteral(" - ") + l.value(QStringLiteral("FO_RAZAO")).toString().trimmed();
    }
    if (f.selecao == Sel::Conta) {
        if (l.value(QStringLiteral("CT_CONTA")).isNull())
            return {};
        return QStringLiteral("Agrupado por Conta : ") +
               l.value(QStringLiteral("CT_CONTA")).toString().trimmed() + QStringLiteral(" - ") +
               l.value(QStringLiteral("CT_DIG")).toString().trimmed() + QStringLiteral("  Banco : ") +
               l.value(QStringLiteral("BC_DESCRICAO")).toString().trimmed();
    }
    return {};
}

}  // namespace

// The split comes after the grouping because it distributes the total that `agrupar` has summed.
QList<PayablesReportTitle> PayablesSimplifiedReport::titulos(const PayablesReportFilter& f)
{
    QList<PayablesReportTitle> t = PayablesReportTitle::agrupar(
        PayablesTitlesQuery::linhas(PayablesTitlesQuery::montarSqlTitulosSimplificado(f)));
    classificar(t, f);
    return t;
}

// Puts a title's whole total in at most one of paid, overdue and open, by the ordering's date
// column. For 01/03 to 31/03, a paid title of 10/03 goes to `pago`, an open one of 25/02 to
// `atraso` and an open one of 10/03 to `aberto`. Titles paid outside the period, unpaid after its
// end or without a date keep zeros, though they still count in the TOTAL sums.
void PayablesSimplifiedReport::classificar(QList<PayablesReportTitle>& titulos, const PayablesReportFilter& f)
{
    for (PayablesReportTitle& t : titulos) {
        const QDate d = t.primeira.value(f.colunaData()).toDate();
        const bool noPeriodo = d.isValid() && d >= f.inicio && d <= f.fim;
        const bool antes = d.isValid() && d < f.inicio;
        const QString baixado = t.primeira.value(QStringLiteral("TI_BAIXADO")).toString().trimmed();
        if (noPeriodo && baixado == QLatin1String("S")) {
            t.pago = t.total;
            // Read from the first row only, so a title with several rows does not count these
            // amounts more than once.
            t.acrescimos = PayablesReportSql::valor(t.primeira, "TI_VLRJUROS") +
                           PayablesReportSql::valor(t.primeira, "TI_VLRMULTA");
            t.descontos = PayablesReportSql::valor(t.primeira, "TI_VLRDESCONTO");
        } else if (baixado != QLatin1String("S")) {
            if (antes)
                t.atraso = t.total;
            else if (noPeriodo)
                t.aberto = t.total;
        }
    }
}

ui::ReportDocument PayablesSimplifiedReport::relatorio(const QList<PayablesReportTitle>& titulos,
                                                       const PayablesReportFilter& f,
                                                       const PayablesReportHeader& c)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Contas a Pagar");
    r.pageSize = QSizeF(B::kLarguraCarta, 3300);
    r.date = c.emissao;

    QList<QVariantMap> rows;
    // The rows after the first, by title register, for the item lines under each title. A repeated
    // register would replace the earlier entry, so this counts on each title being in the list
    // once.
    QHash<int, QList<QVariantMap>> demais;
    for (const PayablesReportTitle& t : titulos) {
        const QVariantMap& l = t.primeira;
        QVariantMap m = l;
        // VALOR is the first row's amount and TOTAL the whole title's: rows of 100 and 50 give 100
        // and 150, and the 50 is left to the item lines.
        m.insert(QStringLiteral("VALOR"), fromDecimal(PayablesReportSql::valor(l, "IT_VLRTOTAL")));
        m.insert(QStringLiteral("TOTAL"), fromDecimal(t.total));
        m.insert(QStringLiteral("PAGO"), fromDecimal(t.pago));
        m.insert(QStringLiteral("ACRESC"), fromDecimal(t.acrescimos));
        m.insert(QStringLiteral("DESC"), fromDecimal(t.descontos));
        m.insert(QStringLiteral("ATRASO"), fromDecimal(t.atraso));
        m.insert(QStringLiteral("ABERTO"), fromDecimal(t.aberto));
        // Break value of the supplier or account group; the constant 0 under other filters causes
        // no break of its own.
        m.insert(QStringLiteral("GRUPO"), f.selecao == Sel::Fornecedor ? l.value(QStringLiteral("CFCODIGO"))
                                          : f.selecao == Sel::Conta ? l.value(QStringLiteral("CT_REGISTRO"))
                                                                    : QVariant(0));
        m.insert(QStringLiteral("GRUPO_TEXTO"), grupoTexto(l, f));
        // The day break uses the ordering's column, for instance the payment date under Pagamento.
        m.insert(QStringLiteral("DIA"), l.value(f.colunaData()));
        rows << m;
        demais.insert(t.registro(), t.demais);
    }
    r.source = ui::ReportDataSource::fromRows(rows);
    // Each sum has the same name as its row field, and the footers ask for it by that name.
    for (const char* n : {"TOTAL", "PAGO", "ACRESC", "DESC", "ATRASO", "ABERTO"})
        r.totals << ui::ReportTotal{QString::fromLatin1(n), QString::fromLatin1(n), {}};

    r.pageHeader << B::cabecalhoRetrato(QStringLiteral("CONTAS A PAGAR"),
                                        QStringLiteral("Relatórios de Títulos"), f, c,
                                        QStringLiteral("Período :"), B::kLarguraCarta);
    QList<ReportItem> colunas;
    // Two caption lines per column, matching the two lines of the detail band; a null second
    // caption leaves the lower line blank. The captions hold accents, hence UTF-8.
    auto coluna = [&](double x, const char* cima, const char* baixo) {
        colunas << ReportItem::label(x, 30, QString::fromUtf8(cima)).setBold();
        if (baixo)
            colunas << ReportItem::label(x, 65, QString::fromUtf8(baixo)).setBold();
    };
    coluna(100, "Documento", "Parcela");
    coluna(380, "Emissão", nullptr);
    coluna(580, "Fornecedor", "Código");
    coluna(1050, "Vencimento", "Pagamento");
    coluna(1280, "Cheque", "Banco");
    // Placed without `coluna` because it is right-aligned over the same 250 width as the amounts
    // below it.
    colunas << ReportItem::label(1700, 30, QStringLiteral("Valor")).aligned(Align::Right, 250).setBold();
    coluna(2000, "Despesa", "Centro de Custos");
    colunas << ReportItem::line({100, 80}, {B::kLarguraCarta - 150, 80});
    r.columnHeader << ReportBand(90, colunas);

    ui::ReportGroup empresa;
    empresa.name = QStringLiteral("empresa");
    empresa.field = QStringLiteral("CECODEMP");
    empresa.enabled = f.comEmpresas();
    empresa.reprintHeaderOnNewPage = true;
    empresa.newPageBefore = f.agrupar;
    empresa.header << ReportBand(45, {ReportItem::expr(100, 32, [](const ui::ReportContext& x) {
                                          const QString razao = x.text(QStringLiteral("EM_RAZAO"));
                                          return QStringLiteral("Filial : ") +
                                                 x.text(QStringLiteral("CECODEMP")) + QStringLiteral(" - ") +
                                                 razao;
                                      }).setBold()});

    // Builds the closing totals for one scope, the current company or the whole report. The
    // callbacks run later with a print context, so they capture what they need by value.
    auto totaisGerais = [](bool doGrupo) {
        auto soma = [doGrupo](const char* n) -> B::Soma {
            const QString nome = QString::fromLatin1(n);
            if (!doGrupo)
                return B::somaDoRelatorio(nome);
            return [nome](const ui::ReportContext& x) { return x.groupSum(QStringLiteral("empresa"), nome); };
        };
        const B::Soma pago = soma("PAGO"), acr = soma("ACRESC"), des = soma("DESC"), atr = soma("ATRASO"),
                      abe = soma("ABERTO");
        // With 100 paid, 5 of discounts and 3 of additions the first subtotal is 100 + 5 - 3 =
        // 102. With 40 overdue and 60 open the second is 100 and the grand total 200, which takes
        // the paid amount without that adjustment.
        return B::totaisGerais(
            {{QStringLiteral("Sub - Total"),
              B::formatado([=](const ui::ReportContext& c) { return pago(c) + des(c) - acr(c); })},
             {QStringLiteral("Total de Acréscimos"), B::formatado(acr)},
             {QStringLiteral("Total de Descontos"), B::formatado(des)},
             {QStringLiteral("Total de Títulos Liquidados"), B::formatado(pago)}},
            {{QStringLiteral("Total de Títulos em Atraso"), B::formatado(atr)},
             {QStringLiteral("Total de Títulos em Aberto"), B::formatado(abe)},
             {QStringLiteral("Sub - Total"),
              B::formatado([=](const ui::ReportContext& c) { return atr(c) + abe(c); })},
             {QStringLiteral("Total Geral"),
              B::formatado([=](const ui::ReportContext& c) { return pago(c) + atr(c) + abe(c); })}},
            1300, 950, B::kLarguraCarta);
    };
    // The closing totals go either to each company or to the report, not both, so a report split
    // by company has no overall block at its end.
    if (f.comEmpresas() && f.agrupar)
        empresa.footer << totaisGerais(true);
    else
        r.summary << totaisGerais(false);
    // Groups are added from the outermost to the innermost: company, supplier or account, day,
    // title. The order decides which totals enclose which.
    r.groups << empresa;

    // A caption and the scope's sum of the titles' totals.
    auto linhaDeTotal = [](const QString& rotulo) {
        return ReportBand(45, {ReportItem::label(1200, 32, rotulo).setBold(),
                               ReportItem::total(1700, 32, QStringLiteral("TOTAL"), B::kMascara)
                                   .aligned(Align::Right, 250)
                                   .setBold()});
    };
    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("grupo");
    grupo.field = QStringLiteral("GRUPO");
    const bool porGrupo = f.selecao == Sel::Fornecedor || f.selecao == Sel::Conta;
    // Also on when companies are picked without a supplier or account filter: GRUPO is then 0 in
    // all rows, and the footer serves as a total line without a caption.
    grupo.enabled = porGrupo || f.comEmpresas();
    if (porGrupo)
        grupo.header << ReportBand(45, {ReportItem::field(100, 32, QStringLiteral("GRUPO_TEXTO")).setBold()});
    const QString rotuloGrupo = f.selecao == Sel::Fornecedor ? QStringLiteral("Total do Fornecedor :")
                                : f.selecao == Sel::Conta    ? QStringLiteral("Total da Conta :")
                                                             : QString();
    grupo.footer << linhaDeTotal(rotuloGrupo);
    r.groups << grupo;

    ui::ReportGroup dia;
    dia.name = QStringLiteral("dia");
    dia.field = QStringLiteral("DIA");
    dia.enabled = f.porDia;
    dia.footer << linhaDeTotal(QStringLiteral("Total do Dia  :"));
    r.groups << dia;

    ui::ReportGroup titulo;
    titulo.name = QStringLiteral("titulo");
    titulo.field = QStringLiteral("TI_REGISTRO");
    titulo.enabled = f.detalhado;
    ReportBand totalDoTitulo = linhaDeTotal(QStringLiteral("Total  :"));
    // Taller than the shared 45, to make room for the rule drawn at 45.
    totalDoTitulo.height = 50;
    totalDoTitulo.items << ReportItem::line({100, 45}, {B::kLarguraCarta - 150, 45});
    titulo.footer << totalDoTitulo;
    r.groups << titulo;

    auto texto = [](const char* campo) {
        return [n = QString::fromLatin1(campo)](const ui::ReportContext& x) { return x.text(n); };
    };
    // The x positions repeat those of the column header, with 30 and 65 for the upper and lower
    // lines, so a column must be moved in both places.
    QList<ReportItem> linha{
        ReportItem::field(100, 30, QStringLiteral("TI_DUPLICATA")),
        ReportItem::expr(
            380, 30,
            [](const ui::ReportContext& x) { return B::data(x.value(QStringLiteral("TI_DTAEMISSAO"))); }),
        ReportItem::expr(580, 30, texto("FO_FANTASIA")),
        ReportItem::expr(
            1050, 30,
            [](const ui::ReportContext& x) { return B::data(x.value(QStringLiteral("TI_DTAVENCIMENTO"))); }),
        ReportItem::field(1280, 30, QStringLiteral("TI_CHEQUE")),
        ReportItem::field(1700, 30, QStringLiteral("VALOR")).withMask(B::kMascara).aligned(Align::Right, 250),
        ReportItem::expr(2000, 30, texto("DS_DESC1")),
        ReportItem::expr(100, 65,
                         [](const ui::ReportContext& x) {
                             // Instalment 2 of 12 prints as "002/012".
                             return QString::number(x.value(QStringLiteral("TI_PARCELA")).toInt())
                                        .rightJustified(3, QLatin1Char('0')) +
                                    QLatin1Char('/') +
                                    QString::number(x.value(QStringLiteral("TI_PARCELATOTAL")).toInt())
                                        .rightJustified(3, QLatin1Char('0'));
                         }),
        ReportItem::expr(580, 65, texto("FO_REDUZIDO")),
        ReportItem::expr(
            1050, 65,
            [](const ui::ReportContext& x) { return B::data(x.value(QStringLiteral("TI_DTABAIXA"))); }),
        ReportItem::expr(1280, 65, texto("BC_DESCRICAO")),
        ReportItem::expr(2000, 65, texto("DE_DESCRICAO"))};
    // In detailed mode the title footer draws the rule; without that footer the row closes itself.
    if (!f.detalhado)
        linha << ReportItem::line({100, 78}, {B::kLarguraCarta - 150, 78});
    r.detail << ReportBand(82, linha);

    if (f.detalhado) {
        ui::ReportSubDetail itens;
        // Holds its own copy of `demais`, looked up by the current title's register. A title with
        // a single row finds an empty list and so has no item lines.
        itens.rows = [demais](const ui::ReportContext& x) {
            return ui::ReportDataSource::fromRows(
                demais.value(x.value(QStringLiteral("TI_REGISTRO")).toInt()));
        };
        ReportBand item(40, {ReportItem::field(580, 30, QStringLiteral("IT_DESCRICAO")),
                             ReportItem::field(1700, 30, QStringLiteral("IT_VLRTOTAL"))
                                 .withMask(QStringLiteral("####,###,###,##0.00"))
                                 .aligned(Align::Right, 250)});
        ReportBand centro(36, {ReportItem::field(2000, 28, QStringLiteral("LINHA_DE_DESCRICAO"))});
        // Answers false for a row without this text, so that no empty line is left under the item.
        centro.beforePrint = [](ReportBand&, const ui::ReportContext& x) {
            return !x.value(QStringLiteral("LINHA_DE_DESCRICAO")).isNull();
        };
        item.children.push_back(centro);
        itens.detail << item;
        r.subDetails << itens;
    }
    return r.render();
}

}  // namespace kv::finance::payables
