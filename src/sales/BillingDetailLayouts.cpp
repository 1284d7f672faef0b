/*
 * Turns one billing filter and its fetched rows into a printable banded report. The filter is
 * checked by verificar, which hands back a message for the user, and layout then maps the report
 * type and the grouping flags to one layout value. That value drives both the wording in descricao
 * and the builder picked by relatorioFaturamento, so screen text and printed page follow the same
 * choice. The builders share small helpers for the page header, the group keys and the amount of a
 * cancelled invoice. Nothing here queries or computes the rows; field names such as CAMPO1 or
 * NF_VLRTOTALNF have to be present in the data passed in.
 */
#include "sales/BillingDetailLayouts.h"

#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "sales/SalesReportLogo.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

#include <QDate>

namespace kv::sales {

namespace BillingDetailRequest {

// Returns the message to show, or nullopt when the filter can be used. The checks run from coarse
// to fine: a direction, then both dates filled in, then both dates real, then their order. Only
// the first failure is reported, and each step relies on the ones before it.
std::optional<QString> verificar(const BillingDetailFilter& f)
{
    if (!f.saidas && !f.entradas)
        return QString::fromUtf8(kAvisoDirecao);
    const auto vazia = [](const QString& t) {
        // The date mask left blank reads "/  /" or "//".
        const QString s = QString(t).remove(QLatin1Char(' '));
        // An untouched mask such as "  /  /    " loses its spaces and becomes "//". A half-filled
        // one such as "01/  /" becomes "01//", so it passes here and is caught by the validity
        // check below.
        return s.isEmpty() || s == QLatin1String("//");
    };
    if (vazia(f.dataInicial) || vazia(f.dataFinal))
        return QStringLiteral("Informe o período de pesquisa!");
    // The pattern wants two-digit days and months and a four-digit year. A well-formed but
    // impossible date such as 31/02/2024 gives an invalid QDate, which is why isValid is tested
    // before the two dates are compared.
    const QDate i = QDate::fromString(f.dataInicial.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(f.dataFinal.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!i.isValid() || !fim.isValid())
        return QString::fromUtf8(kAvisoData);
    // Equal dates pass, so a period of a single day is accepted.
    if (fim < i)
        return QStringLiteral("A data final deve ser maior ou igual a data inicial!");
    return std::nullopt;
}

// The one place where report type and flags are turned into a layout. descricao, ordemDetalhe and
// relatorioFaturamento all call it, so a new rule added here reaches the texts and the builder
// together.
LayoutFaturamento layout(const BillingDetailFilter& f)
{
    switch (f.tipoRel) {
    // Type 0 shares the Nota layout with type 1 when no invoice grouping is chosen. layoutNota and
    // descricao therefore look at tipoRel again to tell the two apart.
    case 0: return f.algumAgrupamentoDeNota() ? LayoutFaturamento::SinteticoAgrupado : LayoutFaturamento::Nota;
    case 1: return LayoutFaturamento::Nota;
    case 2: return f.produtoAgrupado.marcada ? LayoutFaturamento::ItensAgrupados : LayoutFaturamento::Itens;
    case 3: return LayoutFaturamento::ResumoImpostos;
    case 4:
        // Grouping by client or by product gives one line per group; with neither flag the report
        // lists dated item lines.
        return f.cliente.marcada || f.produtoAgrupado.marcada ? LayoutFaturamento::DetalheGrupo
                                                              : LayoutFaturamento::DetalheData;
    // A type outside 0 to 4 has no layout, and relatorioFaturamento answers it with nullopt.
    default: return LayoutFaturamento::Nenhum;
    }
}

// Uses the dates just as typed, without the trimming that verificar applies for parsing.
QString periodo(const BillingDetailFilter& f)
{
    return QStringLiteral("Período de ") + f.dataInicial + QStringLiteral(" a ") + f.dataFinal;
}

// Both flags are tested first, since either single test would also match when both are set. With
// neither set the prefix is empty, a case that verificar rejects beforehand.
QString prefixoDirecao(const BillingDetailFilter& f)
{
    if (f.entradas && f.saidas)
        return QStringLiteral("Entradas e Saídas - ");
    if (f.entradas)
        return QStringLiteral("Entradas - ");
    if (f.saidas)
        return QStringLiteral("Saídas - ");
    return {};
}

namespace {

// The position in this list is the value of f.ordem, so entries must keep their order.
// layoutResumo spells out the same four names for its own heading, and a change here has to be
// repeated there.
const QStringList kOrdens{QStringLiteral("Emissão"), QStringLiteral("Descrição"), QStringLiteral("ABC"),
                          QStringLiteral("Valores")};

// An index outside the list gives an empty text instead of reading past its end.
QString textoOrdem(const BillingDetailFilter& f)
{
    return f.ordem >= 0 && f.ordem < kOrdens.size() ? kOrdens[f.ordem] : QString();
}

// The dash is added even if the order has no name, so the description then ends in " - ".
QString sufixoOrdem(const BillingDetailFilter& f)
{
    return QStringLiteral(" - ") + textoOrdem(f);
}

}  // namespace

// Builds the footer label of a group in capitals. "Operação" becomes " TOTAL POR OPERAÇÃO: ", with
// the leading space and the trailing colon supplied here, so callers pass the bare group name.
QString totalPor(const QString& nome)
{
    QString s;
    // Only a to z are shifted here: in Unicode each capital lies 32 below its small letter, as in
    // e (101) to E (69). Accented letters fall outside that range and pass through unchanged.
    for (const QChar c : nome)
        s += (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 32) : c;
    // The cedilla (E7 to C7) and, below, the a with tilde (E3 to C3) are handled by hand after the
    // loop. indexOf finds the first occurrence, so one of each is converted per name.
    const qsizetype c = s.indexOf(QChar(0x00E7));
    if (c >= 0)
        s[c] = QChar(0x00C7);
    const qsizetype a = s.indexOf(QChar(0x00E3));
    if (a >= 0)
        s[a] = QChar(0x00C3);
    return QStringLiteral(" TOTAL POR ") + s + QStringLiteral(": ");
}

// Builds the description line of the page header from direction, report kind, groupings and order.
// Outgoing only, type 0, UF first, one group "Cliente" and order 0 give "Saídas - Sintético  -
// Agrupado por UF e Cliente - Emissão". The detail layouts get an empty text, because
// layoutDetalhe prints its own order line instead. The groupings parameter is not read.
QString descricao(const BillingDetailFilter& f, const SlotsAgrupamento&)
{
    const QStringList grupos = f.gruposSelecionados;
    QString d;
    switch (layout(f)) {
    case LayoutFaturamento::SinteticoAgrupado:
        d = QStringLiteral("Sintético ");
        if (f.uf.marcada && !grupos.isEmpty()) {
            // The wording follows the nesting. With UF first, UF is named once and the groups are
            // joined to it by "e"; otherwise each group is named and "e UF" comes after it.
            if (f.ufPrimeiro.marcada) {
                d += QStringLiteral(" - Agrupado por UF");
                for (const QString& n : grupos)
                    d += QStringLiteral(" e ") + n;
            } else {
                for (const QString& n : grupos)
                    d += QStringLiteral(" - Agrupado por ") + n + QStringLiteral(" e UF");
            }
        } else {
            for (const QString& n : grupos)
                d += QStringLiteral(" - Agrupado por ") + n;
        }
        return prefixoDirecao(f) + d + sufixoOrdem(f);
    case LayoutFaturamento::Nota:
        // Both report types that share this layout pass here, so the type decides between the
        // analytic and the synthetic wording.
        d = f.tipoRel == 1 ? QStringLiteral("Analítico por Nota Fiscal ") : QStringLiteral("Sintético ");
        if (f.uf.marcada)
            d += QStringLiteral(" - Agrupado por UF ");
        for (const QString& n : grupos)
            d += QStringLiteral(" - Agrupado por ") + n;
        return prefixoDirecao(f) + d + sufixoOrdem(f);
    case LayoutFaturamento::Itens:
        d = QStringLiteral("Analítico por Itens");
        if (f.uf.marcada && !grupos.isEmpty()) {
            if (f.ufPrimeiro.marcada) {
                d += QStringLiteral(" - Agrupado por UF");
                for (const QString& n : grupos)
                    d += QStringLiteral(" e ") + n;
            } else {
                for (const QString& n : grupos)
                    d += QStringLiteral(" - Agrupado por ") + n + QStringLiteral(" e UF");
            }
        } else {
            for (const QString& n : grupos)
                d += QStringLiteral(" - Agrupado por ") + n;
        }
        return prefixoDirecao(f) + d + sufixoOrdem(f);
    case LayoutFaturamento::ItensAgrupados:
        d = QStringLiteral("Agrupado por Itens ");
        // f.estado is appended as it stands: it names the chosen state, or adds nothing when it is
        // empty.
        if (f.uf.marcada)
            d += QStringLiteral(" e UF ") + f.estado;
        return prefixoDirecao(f) + d + sufixoOrdem(f);
    // This text carries its direction at the end and returns without prefix or order suffix;
    // layoutResumo prints the order above its column titles.
    case LayoutFaturamento::ResumoImpostos:
        d = QStringLiteral("Resumo de Impostos");
        if (f.entradas && f.saidas)
            d += QStringLiteral(" - Entradas e Saídas ");
        else if (f.entradas)
            d += QStringLiteral(" - Entradas ");
        else
            d += QStringLiteral(" - Saídas");
        return d;
    default:
        return {};
    }
}

// For order 0 the grouped detail names the key column rather than "Emissão", since a grouped line
// has no issue date of its own. The name must agree with the first title from colunasDetalheGrupo:
// "CNPJ/CPF" for clients, "Código" for activities and products.
QString ordemDetalhe(const BillingDetailFilter& f)
{
    if (layout(f) == LayoutFaturamento::DetalheData)
        return QStringLiteral("Ordem: ") + textoOrdem(f);
    if (f.ordem != 0)
        return QStringLiteral("Ordem: ") + textoOrdem(f);
    if (f.cliente.marcada)
        return f.atividade ? QStringLiteral("Ordem: Código") : QStringLiteral("Ordem: CNPJ/CPF");
    return QStringLiteral("Ordem: Código");
}

// Gives the titles of the two text columns of the grouped detail report. Client grouping is tested
// before product grouping, so it wins when both are marked, and within it an activity grouping
// replaces the client's document and name.
QPair<QString, QString> colunasDetalheGrupo(const BillingDetailFilter& f)
{
    if (f.cliente.marcada) {
        if (f.atividade)
            return {QStringLiteral("Código"), QStringLiteral("Atividade")};
        // With both directions selected the title is "Cliente"; "Fornecedor" appears when outgoing
        // invoices are excluded.
        return {QStringLiteral("CNPJ/CPF"), f.saidas ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor")};
    }
    return {QStringLiteral("Código"), f.filtroProduto == 1 ? QStringLiteral("Grupo") : QStringLiteral("Produto")};
}

}  // namespace BillingDetailRequest

// Chooses the formatter by length after trimming. A bare CPF has 11 digits and a bare CNPJ has 14,
// so anything under 12 characters, an empty text included, goes to the CPF formatter. A CPF that
// already has its punctuation is 14 characters long and goes to the other one.
QString documentoImpresso(const QString& documento)
{
    const QString d = documento.trimmed();
    if (d.size() < 12)
        return FormatarCpf(d);
    return FormatarCnpjCpf(d);
}

// Must agree with the flag each builder passes to base: layoutItens and layoutResumo pass true,
// the others false. A layout changed to landscape needs both places changed.
bool paisagem(LayoutFaturamento l)
{
    return l == LayoutFaturamento::Itens || l == LayoutFaturamento::ResumoImpostos;
}

namespace {

using ui::ReportBand;
using ui::ReportGroup;
using ui::ReportItem;
using ui::ReportTotal;
using Sys = ui::ReportItem::SystemValue;

const QString kMoeda = QStringLiteral("#,###,##0.00");

// Works on a copy of the item and returns it right-aligned in a box of width w. A column's title,
// values and totals need the same position and width, or their right edges no longer line up.
ReportItem direita(ReportItem i, double w = 230)
{
    return i.aligned(ReportItem::Align::Right, w);
}

Decimal dinheiroDe(const ui::ReportContext& c, const char* campo)
{
    return c.decimal(QLatin1String(campo));
}

// The page header every layout shares: logo, title, page, date and user,
// the description, the period and the message.
ReportBand cabecalho(const QString& titulo, const QString& descricao, const QString& periodo,
                     const CabecalhoFaturamento& c, double largura)
{
    // The right-hand block is placed 450 units before the given width, so it follows the paper: a
    // landscape sheet of 3508 less 200 gives 3308, and the block starts at 2858. The left texts
    // begin at 200 on every sheet.
    ReportBand b(300, {ReportItem::label(200, 50, titulo).size(12).setBold(),
                       ReportItem::sys(largura - 450, 50, Sys::PageNumber, QStringLiteral("Página: ")),
                       ReportItem::sys(largura - 450, 95, Sys::Date, QStringLiteral("Data: ")),
                       ReportItem::label(largura - 450, 140, QStringLiteral("Usuário: ") + c.usuario),
                       ReportItem::label(200, 110, descricao).size(9),
                       ReportItem::label(200, 160, periodo),
                       ReportItem::label(200, 210, QStringLiteral("Mensagem")).setBold(),
                       ReportItem::label(420, 210, c.mensagem)});
    b.stretch = true;
    colocarLogo(b, c.logo);
    return b;
}

ui::BandedReport base(const QString& titulo, bool deitado, const QList<QVariantMap>& linhas)
{
    ui::BandedReport r;
    r.title = titulo;
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 7;
    if (deitado)
        r.pageSize = QSizeF(3508, 2480);
    r.leftMargin = 100;
    r.source = ui::ReportDataSource::fromRows(linhas);
    return r;
}

// Groups on the value of a single field. Used for the company level, which needs no wider key.
ReportGroup grupo(const QString& nome, const QString& campo)
{
    ReportGroup g;
    g.name = nome;
    g.field = campo;
    return g;
}

// Groups on several fields joined into one key. The inner levels put CECODEMP first, so the same
// state or client under two companies gives two different keys and their subtotals stay apart.
ReportGroup grupoPorChave(const QString& nome, const QStringList& campos)
{
    ReportGroup g;
    g.name = nome;
    // The field list is captured by value because the report calls this function after the local
    // list of the builder is gone.
    g.key = [campos](const ui::ReportContext& c) {
        QString k;
        // The separator keeps neighbouring values from running together: "1" with "12" and "11"
        // with "2" would both read "112" without it.
        for (const QString& f : campos)
            k += c.text(f) + QLatin1Char('\x1f');
        return QVariant(k);
    };
    return g;
}

// The status is compared as text, so it must arrive as exactly "2". The amounts and the printed
// mark for cancelled invoices in the invoice and tax-summary layouts both depend on this test.
bool cancelada(const ui::ReportContext& c)
{
    return c.text(QStringLiteral("NF_STATUS")) == QLatin1String("2");
}

// What the invoice stores as its total (its services, its discount, the
// header's own expenses and a total typed by hand included), so that every
// layout of one filter comes to the same figure.
Decimal valorDaNota(const ui::ReportContext& c)
{
    // A cancelled invoice yields a default Decimal instead of its stored total, so it can still be
    // listed while adding nothing to the sums.
    return cancelada(c) ? Decimal() : dinheiroDe(c, "NF_VLRTOTALNF");
}

// The invoice layout.
ui::BandedReport layoutNota(const BillingDetailFilter& f, const BillingDetailData& d, const CabecalhoFaturamento& c)
{
    ui::BandedReport r = base(QStringLiteral("Relação de Faturamento"), false, d.linhas);
    const double w = r.pageSize.width() - 200;
    r.pageHeader << cabecalho(r.title, BillingDetailRequest::descricao(f, d.agrupamentos),
                              BillingDetailRequest::periodo(f), c, w);
    const bool selecionado = !f.gruposSelecionados.isEmpty();
    // The first three titles come from the grouping names, because the contents of CAMPO1 to
    // CAMPO3 depend on what was selected. The synthetic report has no detail lines and so gets no
    // column titles.
    if (f.tipoRel == 1)
        r.columnHeader << ReportBand(50, {ReportItem::label(0, 35, d.agrupamentos.nome[0]).setBold(),
                                          ReportItem::label(450, 35, d.agrupamentos.nome[1]).setBold(),
                                          ReportItem::label(1150, 35, d.agrupamentos.nome[2]).setBold(),
                                          ReportItem::label(1550, 35, QStringLiteral("Nº Fiscal")).setBold(),
                                          ReportItem::label(1750, 35, QStringLiteral("Emissão")).setBold(),
                                          direita(ReportItem::label(2000, 35, QStringLiteral("Valor Total")).setBold())});
    // Three running totals over the same rows. "valor" takes every invoice and feeds the UF and
    // group footers; the other two keep the amount when TIPO_ES is "E" or "S" and otherwise add
    // nothing. All go through valorDaNota, so cancelled invoices are left out alike.
    r.totals << ReportTotal{QStringLiteral("valor"), {}, valorDaNota}
             << ReportTotal{QStringLiteral("entradas"), {},
                            [](const ui::ReportContext& x) {
                                return x.text(QStringLiteral("TIPO_ES")) == QLatin1String("E") ? valorDaNota(x) : Decimal();
                            }}
             << ReportTotal{QStringLiteral("saidas"), {}, [](const ui::ReportContext& x) {
                                return x.text(QStringLiteral("TIPO_ES")) == QLatin1String("S") ? valorDaNota(x) : Decimal();
                            }};
    ReportGroup empresa = grupo(QStringLiteral("empresa"), QStringLiteral("CECODEMP"));
    empresa.header << ReportBand(50, {ReportItem::label(0, 35, QStringLiteral("Empresa:")).setBold(),
                                      ReportItem::field(180, 35, QStringLiteral("CECODEMP")).setBold(),
                                      ReportItem::field(320, 35, QStringLiteral("EM_RAZAO")).setBold()});
    // The company footer shows a total for each selected direction. The positions are fixed, so
    // with one direction left out the other keeps its place.
    ReportBand rodape(50);
    if (f.saidas)
        rodape.items << ReportItem::label(900, 35, QStringLiteral("TOTAL DE SAÍDAS:")).setBold()
                     << direita(ReportItem::total(1150, 35, QStringLiteral("saidas"), kMoeda));
    if (f.entradas)
        rodape.items << ReportItem::label(1500, 35, QStringLiteral("TOTAL DE ENTRADAS:")).setBold()
                     << direita(ReportItem::total(2000, 35, QStringLiteral("entradas"), kMoeda));
    empresa.footer << rodape;
    r.groups << empresa;
    ReportGroup uf = grupoPorChave(QStringLiteral("uf"), {QStringLiteral("CECODEMP"), QStringLiteral("CL_UF")});
    // UF forms its own level only when it was asked for as the first one. Marked without
    // ufPrimeiro, it gets no heading or subtotal in this layout.
    uf.enabled = f.uf.marcada && f.ufPrimeiro.marcada;
    uf.header << ReportBand(45, {ReportItem::label(0, 35, QStringLiteral("UF:  ")).setBold(),
                                 ReportItem::field(120, 35, QStringLiteral("CL_UF")).setBold()});
    uf.footer << ReportBand(45, {ReportItem::label(1300, 35, QStringLiteral(" TOTAL POR UF: ")).setBold(),
                                 direita(ReportItem::total(2000, 35, QStringLiteral("valor"), kMoeda))});
    r.groups << uf;
    ReportGroup g2 = grupoPorChave(QStringLiteral("grupo"), {QStringLiteral("CECODEMP"), QStringLiteral("CAMPO1")});
    g2.enabled = selecionado;
    g2.header << ReportBand(45, {ReportItem::field(0, 35, QStringLiteral("CAMPO1")).setBold()});
    g2.footer << ReportBand(45, {ReportItem::label(1300, 35, BillingDetailRequest::totalPor(d.agrupamentos.nome[0])).setBold(),
                                 direita(ReportItem::total(2000, 35, QStringLiteral("valor"), kMoeda))});
    r.groups << g2;
    if (f.tipoRel == 1) {
        ReportBand det(40);
        // When a grouping is active CAMPO1 is already printed in the group header, so it is put on
        // the line only for ungrouped reports.
        if (!selecionado)
            det.items << ReportItem::field(0, 30, QStringLiteral("CAMPO1"));
        det.items << ReportItem::expr(450, 30, [](const ui::ReportContext& x) {
            // Cut to 30 characters to stay within the space between this column at 450 and the
            // next at 1150.
            return x.text(QStringLiteral("CAMPO2")).left(30);
        }) << ReportItem::expr(1150, 30, [](const ui::ReportContext& x) {
            // The mark takes the place of CAMPO3 on a cancelled invoice; its amount at the end of
            // the line is then formatted from the default value given by valorDaNota.
            return cancelada(x) ? QStringLiteral("** CANCELADA **") : x.text(QStringLiteral("CAMPO3"));
        }) << ReportItem::field(1550, 30, QStringLiteral("NF_NUMERO"))
                  << ReportItem::field(1750, 30, QStringLiteral("NF_DTAEMISSAO"))
                  << direita(ReportItem::expr(2000, 30, [](const ui::ReportContext& x) {
                         return ui::formatNumber(valorDaNota(x), kMoeda);
                     }));
        r.detail << det;
    } else {
        // The synthetic report prints totals only.
        ReportBand det(0);
        r.detail << det;
    }
    return r;
}

// The items layout.
ui::BandedReport layoutItens(const BillingDetailFilter& f, const BillingDetailData& d, const CabecalhoFaturamento& c)
{
    ui::BandedReport r = base(QStringLiteral("Relação de Faturamento"), true, d.linhas);
    const double w = r.pageSize.width() - 200;
    r.pageHeader << cabecalho(r.title, BillingDetailRequest::descricao(f, d.agrupamentos),
                              BillingDetailRequest::periodo(f), c, w);
    // One entry describes a numeric column completely. The titles, the totals, the footers and the
    // detail lines are all produced from the same table, so a column added to it appears in all
    // four.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x;
        const char* mascara;
    };
    const Coluna valores[] = {{"Peso", "IT_PESO", 1650, "#,##0.00"},          {"Qtde", "IT_QUANTIDADE", 1830, "#,##0.000"},
                              {"Unitário", "IT_VLRUNITARIO", 2030, "#,##0.00"}, {"SubTotal", "IT_VLRSUBTOTAL", 2230, "#,##0.00"},
                              {"Vlr ICMS", "IT_VLRICMS", 2430, "#,##0.00"},     {"Vlr IPI", "IT_VLRIPI", 2600, "#,##0.00"},
                              {"Vlr ISS", "IT_VLRISS", 2770, "#,##0.00"},       {"ICMS Retido", "IT_VLRRETIDA", 2970, "#,##0.00"}};
    ReportBand titulos(50, {ReportItem::label(0, 35, QStringLiteral("Emissão")).setBold(),
                            ReportItem::label(170, 35, QStringLiteral("N. Fiscal")).setBold(),
                            ReportItem::label(330, 35, QStringLiteral("CNPJ/Razão Social")).setBold(),
                            ReportItem::label(330, 35, QString()),
                            ReportItem::label(700, 35, QStringLiteral("Produto")).setBold(),
                            ReportItem::label(950, 35, QStringLiteral("Descrição")).setBold(),
                            ReportItem::label(1480, 35, QStringLiteral("CFOP")).setBold(),
                            direita(ReportItem::label(3170, 35, QStringLiteral("Valor Total")).setBold())});
    for (const Coluna& k : valores) {
        r.totals << ReportTotal{QLatin1String(k.campo), QLatin1String(k.campo), {}};
        // The width is 170 instead of the default 230 because the closest columns are 170 apart,
        // such as 2430 and 2600. The footers and detail lines use 170 as well.
        titulos.items << direita(ReportItem::label(k.x, 35, QString::fromUtf8(k.titulo)).setBold(), 170);
    }
    // Each row's total is taken to cents before it is added.
    r.totals << ReportTotal{QStringLiteral("total"), {}, [](const ui::ReportContext& x) {
                                // Adding rounded amounts makes the footer match the printed lines.
                                // Three rows of 0.334 print as 0.33 and total 0.99, whereas the
                                // raw sum of 1.002 would show 1.00.
                                return Arredondar(x.decimal(QStringLiteral("IT_VLRTOTAL")), 2, 0);
                            }};
    r.columnHeader << titulos;
    // Builds a fresh footer band with the given label, so every level shows the same columns at
    // the same positions. It captures locals by reference, which holds because it is called only
    // while this function runs.
    const auto somas = [&](const QString& rotulo) {
        ReportBand b(45, {ReportItem::label(950, 35, rotulo).setBold()});
        for (const Coluna& k : valores)
            b.items << direita(ReportItem::total(k.x, 35, QLatin1String(k.campo), QString::fromLatin1(k.mascara)), 170);
        b.items << direita(ReportItem::total(3170, 35, QStringLiteral("total"), QStringLiteral("###,###,##0.00")));
        return b;
    };
    ReportGroup empresa = grupo(QStringLiteral("empresa"), QStringLiteral("CECODEMP"));
    empresa.header << ReportBand(50, {ReportItem::label(0, 35, QStringLiteral("Empresa:")).setBold(),
                                      ReportItem::field(180, 35, QStringLiteral("EM_RAZAO")).setBold()});
    empresa.footer << somas(QStringLiteral("Total por Empresa:"));
    r.groups << empresa;

    // The grouping columns of the rows: the code and description fields.
    const auto campos = [&]() -> QPair<QString, QString> {
        // The first marked flag wins, in the order CFOP, operation, client, seller; further flags
        // do not create more levels. With none marked both names stay empty, which is the sign for
        // no grouping level.
        if (f.cfop.marcada)
            return {QStringLiteral("NO_CODIGO"), QStringLiteral("NO_DESCRICAO")};
        if (f.operacao.marcada)
            return {QStringLiteral("OD_CODIGO"), QStringLiteral("OD_DESCRICAO")};
        if (f.cliente.marcada)
            return {QStringLiteral("REDUZIDO"), QStringLiteral("RAZAO")};
        if (f.vendedor.marcada)
            return {QStringLiteral("VE_CODIGO"), QStringLiteral("VE_DESCRICAO")};
        return {};
    }();
    // The footer label uses the first selected group name, while the columns come from the flags
    // tested above. The two agree as long as the list puts its groups in that same order. An empty
    // list gives an empty name.
    const QString nome = f.gruposSelecionados.value(0);
    // Makes one grouping level with its key, a header showing the code and an optional
    // description, and the shared footer. UF passes no description because its code is all there
    // is to print.
    const auto grupoItens = [&](const QString& id, const QString& codigo, const QString& desc, const QString& rotulo) {
        ReportGroup g = grupoPorChave(id, {QStringLiteral("CECODEMP"), codigo});
        ReportBand h(45, {ReportItem::field(0, 35, codigo).setBold()});
        if (!desc.isEmpty())
            h.items << ReportItem::field(250, 35, desc).setBold();
        g.header << h;
        g.footer << somas(rotulo);
        return g;
    };
    const bool comGrupo = !campos.first.isEmpty();
    if (f.uf.marcada && comGrupo) {
        // Appending order is nesting order, so ufPrimeiro decides which level encloses the other.
        // With UF first, each state contains its groups; otherwise each group is split by state.
        if (f.ufPrimeiro.marcada) {
            r.groups << grupoItens(QStringLiteral("g2"), QStringLiteral("UF"), {}, QStringLiteral("Total por UF: "))
                     << grupoItens(QStringLiteral("g3"), campos.first, campos.second, QStringLiteral("Total por ") + nome);
        } else {
            r.groups << grupoItens(QStringLiteral("g2"), campos.first, campos.second, QStringLiteral("Total por ") + nome)
                     << grupoItens(QStringLiteral("g3"), QStringLiteral("UF"), {}, QStringLiteral("Total por UF: "));
        }
    } else if (f.uf.marcada) {
        r.groups << grupoItens(QStringLiteral("g2"), QStringLiteral("UF"), {}, QStringLiteral("Total por UF: "));
    } else if (comGrupo) {
        r.groups << grupoItens(QStringLiteral("g2"), campos.first, campos.second, QStringLiteral("Total por ") + nome);
    }
    // This level is present under any grouping. Its key includes the company, because two
    // companies may both have an invoice with the same number.
    ReportGroup nota = grupoPorChave(QStringLiteral("nota"), {QStringLiteral("CECODEMP"), QStringLiteral("NF_NUMERO")});
    nota.header << ReportBand(45, {ReportItem::field(0, 35, QStringLiteral("NF_DTAEMISSAO")),
                                   ReportItem::field(170, 35, QStringLiteral("NF_NUMERO")),
                                   ReportItem::expr(330, 35, [](const ui::ReportContext& x) {
                                       // Date, number and customer are printed once here, so the
                                       // item lines below start at the product column and do not
                                       // repeat them.
                                       return documentoImpresso(x.text(QStringLiteral("CNPJ"))) + QStringLiteral("  ") +
                                              x.text(QStringLiteral("RAZAO"));
                                   })});
    nota.footer << somas(QStringLiteral("Total por NF:"));
    r.groups << nota;
    // The description is cut to 36 characters to stop before the CFOP column at 1480.
    ReportBand det(40, {ReportItem::field(700, 30, QStringLiteral("IT_PRODUTO")),
                        ReportItem::expr(950, 30, [](const ui::ReportContext& x) { return x.text(QStringLiteral("IT_DESCRICAO")).left(36); }),
                        ReportItem::field(1480, 30, QStringLiteral("NO_CODIGO")),
                        direita(ReportItem::field(3170, 30, QStringLiteral("IT_VLRTOTAL")).withMask(QStringLiteral("#,##0.00")))});
    for (const Coluna& k : valores)
        det.items << direita(ReportItem::field(k.x, 30, QLatin1String(k.campo)).withMask(QString::fromLatin1(k.mascara)), 170);
    r.detail << det;
    return r;
}

// The item-group layout.
ui::BandedReport layoutItensAgrupados(const BillingDetailFilter& f, const BillingDetailData& d,
                                      const CabecalhoFaturamento& c)
{
    ui::BandedReport r = base(QStringLiteral("Relação de Faturamento"), false, d.linhas);
    const double w = r.pageSize.width() - 200;
    r.pageHeader << cabecalho(r.title, BillingDetailRequest::descricao(f, d.agrupamentos),
                              BillingDetailRequest::periodo(f), c, w);
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x;
        const char* mascara;
    };
    // The last column ends inside the portrait page (2,480 less the margin).
    const Coluna cols[] = {{"Qtde", "IT_QUANTIDADE", 1000, "###,###,##0.000"}, {"Sub Total", "IT_VLRSUBTOTAL", 1210, ",###,###,##0.00"},
                           {"Vlr ICMS", "IT_VLRICMS", 1400, ",###,###,##0.00"},  {"Vlr IPI", "IT_VLRIPI", 1570, ",###,###,##0.00"},
                           {"Vlr ISS", "IT_VLRISS", 1740, ",###,###,##0.00"},    {"Valor Total", "IT_VLRSUBTOTAL", 1950, ",###,###,##0.00"},
                           {"%", "PERC_ABC", 2130, "#0.0"}};
    ReportBand titulos(50, {ReportItem::label(0, 35, QStringLiteral("Produto")).setBold(),
                            ReportItem::label(250, 35, QStringLiteral("Descrição")).setBold()});
    for (const Coluna& k : cols)
        titulos.items << direita(ReportItem::label(k.x, 35, QString::fromUtf8(k.titulo)).setBold(), 200);
    r.columnHeader << titulos;
    // The totals are listed by hand rather than taken from the columns because IT_VLRTOTAL has no
    // column of its own here, yet the closing band prints its sum. Any field placed in cols must
    // also be named here for its footers to find a total.
    for (const char* campo : {"IT_QUANTIDADE", "IT_VLRSUBTOTAL", "IT_VLRICMS", "IT_VLRIPI", "IT_VLRISS", "PERC_ABC", "IT_VLRTOTAL"})
        r.totals << ReportTotal{QLatin1String(campo), QLatin1String(campo), {}};
    const auto somas = [&](const QString& rotulo) {
        ReportBand b(45, {ReportItem::label(250, 35, rotulo).setBold()});
        for (const Coluna& k : cols)
            b.items << direita(ReportItem::total(k.x, 35, QLatin1String(k.campo), QString::fromLatin1(k.mascara)), 200);
        return b;
    };
    ReportGroup empresa = grupo(QStringLiteral("empresa"), QStringLiteral("CECODEMP"));
    empresa.header << ReportBand(50, {ReportItem::label(0, 35, QStringLiteral("Empresa:")).setBold(),
                                      ReportItem::field(180, 35, QStringLiteral("CECODEMP")).setBold(),
                                      ReportItem::field(320, 35, QStringLiteral("EM_RAZAO")).setBold()});
    empresa.footer << somas(QStringLiteral("Total por Empresa:"));
    r.groups << empresa;
    ReportGroup uf = grupoPorChave(QStringLiteral("uf"), {QStringLiteral("CECODEMP"), QStringLiteral("CL_EST")});
    // The state level is used only when UF is marked and no particular state was typed. With one
    // given, descricao already names it in the page header and no separate level is needed.
    uf.enabled = f.uf.marcada && f.estado.trimmed().isEmpty();
    uf.header << ReportBand(45, {ReportItem::label(0, 35, QStringLiteral("Estado:")).setBold(),
                                 ReportItem::field(150, 35, QStringLiteral("CL_EST")).setBold()});
    uf.footer << somas(QStringLiteral("Total por UF:"));
    r.groups << uf;
    ReportBand det(40, {ReportItem::field(0, 30, QStringLiteral("CODIGO2")), ReportItem::field(250, 30, QStringLiteral("CAMPO2"))});
    for (const Coluna& k : cols)
        det.items << direita(ReportItem::field(k.x, 30, QLatin1String(k.campo)).withMask(QString::fromLatin1(k.mascara)), 200);
    r.detail << det;
    const auto m = [](const Decimal& v) { return ui::formatNumber(v, QStringLiteral("#,##0.00")); };
    // Positions carry the meaning: 1 freight, 2 insurance, 3 other expenses, 4 services, 5
    // withheld, 6 discount. Entries up to index 6 must exist. They are written into labels while
    // the report is being built, unlike the grand total, which is a report total.
    const auto& t = d.totaisItens;
    // The invoice discount is printed when it is a discount (negative).
    const Decimal descontoNota = t[6].sign() < 0 ? t[6] : Decimal();
    r.summary << ReportBand(150, {ReportItem::label(0, 35, QStringLiteral("Total de Frete $ ") + m(t[1])),
                                  ReportItem::label(700, 35, QStringLiteral("Total de Serviço $ ") + m(t[4])),
                                  ReportItem::label(1400, 35, QStringLiteral("Desconto Total NF $") +
                                                                  ui::formatNumber(descontoNota, QStringLiteral("###,###,##0.00"))),
                                  ReportItem::label(0, 80, QStringLiteral("Total de Seguro $ ") + m(t[2])),
                                  ReportItem::label(700, 80, QStringLiteral("Valor Retido $ ") + m(t[5])),
                                  ReportItem::label(0, 125, QStringLiteral("Outras Despesas $ ") + m(t[3])),
                                  ReportItem::label(700, 125, QStringLiteral("Desconto Total $ ") + m(t[6])),
                                  ReportItem::label(1400, 125, QStringLiteral("Total Geral $ ")).setBold(),
                                  direita(ReportItem::total(1950, 125, QStringLiteral("IT_VLRTOTAL"), QStringLiteral(",###,###,##0.00")), 200)});
    return r;
}

// The tax-summary layout.
ui::BandedReport layoutResumo(const BillingDetailFilter& f, const BillingDetailData& d, const CabecalhoFaturamento& c)
{
    ui::BandedReport r = base(QStringLiteral("Relação de Faturamento"), true, d.linhas);
    const double w = r.pageSize.width() - 200;
    r.pageHeader << cabecalho(r.title, BillingDetailRequest::descricao(f, d.agrupamentos),
                              BillingDetailRequest::periodo(f), c, w);
    struct Coluna {
        const char* titulo;
        const char* campo;
    };
    const Coluna cols[] = {{"Total Merc.", "NF_VLRSUBTOTAL"}, {"Vlr.IPI", "NF_VLRIPI"},   {"Vlr.ICMS", "NF_VLRICMS"},
                           {"Vlr.IRRF", "NF_VLRIRRF"},        {"Vlr.PIS", "NF_VLRPIS"},   {"Vlr.COFINS", "NF_VLRCOFINS"},
                           {"Vlr.ISS", "NF_VLRISS"},          {"Vlr.INSS", "NF_VLRINSS"}, {"Vlr.Frete", "NF_VLRFRETE"},
                           {"Vlr.Desp.", "NF_OUTRASDESP"},    {"ICMS Retido", "IT_VLRRETIDA"}};
    // The order is shown here because descricao leaves it out for this layout. An index without a
    // name leaves just the "Ordem: " text.
    ReportBand titulos(90, {ReportItem::label(0, 30, QStringLiteral("Ordem: ") + (f.ordem >= 0 ? QStringList{QStringLiteral("Emissão"), QStringLiteral("Descrição"), QStringLiteral("ABC"), QStringLiteral("Valores")}.value(f.ordem) : QString())),
                            ReportItem::label(0, 75, QStringLiteral("Emissão")).setBold(),
                            ReportItem::label(170, 75, QStringLiteral("N. Fiscal")).setBold(),
                            ReportItem::label(330, 75, QStringLiteral("Razão Social")).setBold(),
                            direita(ReportItem::label(3080, 75, QStringLiteral("Valor Total")).setBold(), 200)});
    // The columns are laid out by a running position: eleven of them, 195 apart, run from 900 to
    // 2850 and leave room for the total at 3080. A twelfth would start at 3045 and collide with
    // it.
    double x = 900;
    // Remembers where each title went so that the footer and the detail line reuse the position.
    // Entry i here belongs to cols[i], and the later loops index both lists together.
    QList<double> xs;
    for (const Coluna& k : cols) {
        xs << x;
        titulos.items << direita(ReportItem::label(x, 75, QString::fromUtf8(k.titulo)).setBold(), 200);
        // Only the field name is captured, by value. It points to a string literal and stays valid
        // after this function returns, which a reference to the loop variable would not.
        r.totals << ReportTotal{QLatin1String(k.campo), {}, [campo = QLatin1String(k.campo)](const ui::ReportContext& ctx) {
                                    return cancelada(ctx) ? Decimal() : ctx.decimal(campo);
                                }};
        x += 195;
    }
    r.totals << ReportTotal{QStringLiteral("total"), {}, valorDaNota};
    r.columnHeader << titulos;
    ReportGroup empresa = grupo(QStringLiteral("empresa"), QStringLiteral("CECODEMP"));
    empresa.header << ReportBand(50, {ReportItem::label(0, 35, QStringLiteral("Empresa:")).setBold(),
                                      ReportItem::field(180, 35, QStringLiteral("EM_RAZAO")).setBold()});
    ReportBand rodape(45, {ReportItem::label(330, 35, QStringLiteral("Total Empresa:")).setBold(),
                           direita(ReportItem::total(3080, 35, QStringLiteral("total"), kMoeda), 200)});
    for (int i = 0; i < xs.size(); ++i)
        rodape.items << direita(ReportItem::total(xs[i], 35, QLatin1String(cols[i].campo), kMoeda), 200);
    rodape.children.push_back(ReportBand(45, {ReportItem::label(2800, 35, QStringLiteral("Total Geral:")).setBold(),
                                              direita(ReportItem::total(3080, 35, QStringLiteral("total"),
                                                                        QStringLiteral("###,###,##0.00")), 200)}));
    empresa.footer << rodape;
    r.groups << empresa;
    ReportBand det(40, {ReportItem::field(0, 30, QStringLiteral("NF_DTAEMISSAO")), ReportItem::field(170, 30, QStringLiteral("NF_NUMERO")),
                        ReportItem::expr(330, 30, [](const ui::ReportContext& ctx) {
                            // The mark replaces the customer name, which is otherwise cut to 32
                            // characters to end before the first amount column at 900.
                            return cancelada(ctx) ? QStringLiteral("** CANCELADA **") : ctx.text(QStringLiteral("CAMPO2")).left(32);
                        }),
                        direita(ReportItem::expr(3080, 30, [](const ui::ReportContext& ctx) {
                                    return ui::formatNumber(valorDaNota(ctx), kMoeda);
                                }), 200)});
    // Detail values apply the cancelled rule themselves, so what is printed on each line is what
    // the totals registered above add up.
    for (int i = 0; i < xs.size(); ++i)
        det.items << direita(ReportItem::expr(xs[i], 30, [campo = QLatin1String(cols[i].campo)](const ui::ReportContext& ctx) {
                                 return ui::formatNumber(cancelada(ctx) ? Decimal() : ctx.decimal(campo), kMoeda);
                             }), 200);
    r.detail << det;
    return r;
}

// The grouped synthetic layout.
ui::BandedReport layoutSintetico(const BillingDetailFilter& f, const BillingDetailData& d, const CabecalhoFaturamento& c)
{
    ui::BandedReport r = base(QStringLiteral("Relação de Faturamento"), false, d.linhas);
    const double w = r.pageSize.width() - 200;
    r.pageHeader << cabecalho(r.title, BillingDetailRequest::descricao(f, d.agrupamentos),
                              BillingDetailRequest::periodo(f), c, w);
    r.totals << ReportTotal{QStringLiteral("valor"), QStringLiteral("NF_VLRTOTALNF"), {}};
    const bool dois = f.uf.marcada && !f.gruposSelecionados.isEmpty();
    const QString mascara = QStringLiteral("#,###,###,##0.00");
    // Field printed at the left of each line. Clients show their CNPJ in place of the internal
    // code. An empty name means that no code is printed, and the branches below use that to switch
    // it off.
    QString codigo2 = f.cliente.marcada ? QStringLiteral("CNPJ") : QStringLiteral("CODIGO2");
    if (dois) {
        // With CFOP marked the key uses CODIGO1, so two codes that share the same text in CAMPO1
        // remain separate groups.
        ReportGroup g2 = grupoPorChave(QStringLiteral("g2"), {QStringLiteral("CECODEMP"),
                                                              f.cfop.marcada ? QStringLiteral("CODIGO1") : QStringLiteral("CAMPO1")});
        QString codigo1;
        // The code belongs beside the grouping and not beside UF. When UF encloses the groups, the
        // code stays on the lines; when the grouping is outside, it moves to the header and the
        // lines, now states, have none.
        if (f.ufPrimeiro.marcada) {
            codigo2 = f.cliente.marcada ? QStringLiteral("CNPJ") : QStringLiteral("CODIGO2");
        } else {
            codigo1 = f.cliente.marcada ? QStringLiteral("CNPJ") : QStringLiteral("CODIGO1");
            codigo2.clear();
        }
        ReportBand h(45, {ReportItem::field(250, 35, QStringLiteral("CAMPO1")).setBold()});
        if (!codigo1.isEmpty())
            h.items << ReportItem::field(0, 35, codigo1).setBold();
        g2.header << h;
        g2.footer << ReportBand(45, {ReportItem::label(250, 35, QStringLiteral("Total por ") + f.gruposSelecionados.value(0)).setBold(),
                                     direita(ReportItem::total(2000, 35, QStringLiteral("valor"), mascara))});
        r.groups << g2;
    } else if (f.uf.marcada) {
        codigo2.clear();
    }
    ReportBand det(40, {ReportItem::field(450, 30, QStringLiteral("CAMPO2")),
                        direita(ReportItem::field(2000, 30, QStringLiteral("NF_VLRTOTALNF")).withMask(mascara))});
    if (!codigo2.isEmpty())
        det.items << ReportItem::field(0, 30, codigo2);
    r.detail << det;
    r.summary << ReportBand(50, {ReportItem::label(1300, 35, QStringLiteral("Total:")).setBold(),
                                 direita(ReportItem::total(2000, 35, QStringLiteral("valor"), mascara))});
    return r;
}

// The dated and the grouped detail layouts.
ui::BandedReport layoutDetalhe(const BillingDetailFilter& f, const BillingDetailData& d, const CabecalhoFaturamento& c,
                               bool agrupado)
{
    const QString titulo = agrupado ? QStringLiteral("Agrupamento do Faturamento") : QStringLiteral("Detalhamento do Faturamento");
    ui::BandedReport r = base(titulo, false, d.linhas);
    const double w = r.pageSize.width() - 200;
    // The company name comes from the first row and is printed once per page, with no company
    // level below it. Without rows it stays empty instead of reading a row that is not there.
    const QString empresa = d.linhas.isEmpty() ? QString() : d.linhas.first().value(QStringLiteral("EM_RAZAO")).toString().trimmed();
    ReportBand h(260, {ReportItem::label(200, 50, titulo).size(12).setBold(),
                       ReportItem::sys(w - 450, 50, Sys::PageNumber, QStringLiteral("Página: ")),
                       ReportItem::sys(w - 450, 95, Sys::Date, QStringLiteral("Data: ")),
                       ReportItem::label(200, 110, QStringLiteral("Período : ") + BillingDetailRequest::periodo(f)),
                       ReportItem::label(200, 155, BillingDetailRequest::ordemDetalhe(f)),
                       ReportItem::label(w - 450, 140, QStringLiteral("Usuário: ") + c.usuario),
                       ReportItem::label(200, 200, QStringLiteral("Empresa : ") + empresa)});
    colocarLogo(h, c.logo);
    const QString m = QStringLiteral("###,###,##0.00");
    if (agrupado) {
        const auto [c1, c2] = BillingDetailRequest::colunasDetalheGrupo(f);
        // The column titles hang below the header band as a child, so they come with it on each
        // page.
        h.children.push_back(ReportBand(50, {ReportItem::label(0, 35, c1).setBold(), ReportItem::label(450, 35, c2).setBold(),
                                             direita(ReportItem::label(2000, 35, QStringLiteral("Vlr. Total")).setBold())}));
        // Both branches register their sum under the name "valor", from CAMPOVALOR here and from
        // IT_VLRTOTAL in the other one. The closing band can then be the same for both.
        r.totals << ReportTotal{QStringLiteral("valor"), QStringLiteral("CAMPOVALOR"), {}};
        r.detail << ReportBand(40, {ReportItem::field(0, 30, QStringLiteral("CAMPO1")), ReportItem::field(450, 30, QStringLiteral("CAMPO2")),
                                    direita(ReportItem::field(2000, 30, QStringLiteral("CAMPOVALOR")).withMask(m))});
    } else {
        h.children.push_back(ReportBand(50, {ReportItem::label(0, 35, QStringLiteral("Data")).setBold(),
                                             ReportItem::label(220, 35, QStringLiteral("N.Fiscal")).setBold(),
                                             ReportItem::label(420, 35, QStringLiteral("Razão Social")).setBold(),
                                             ReportItem::label(900, 35, QStringLiteral("Código do Produto")).setBold(),
                                             direita(ReportItem::label(1500, 35, QStringLiteral("Qtde")).setBold()),
                                             direita(ReportItem::label(1750, 35, QStringLiteral("Vlr. Unit.")).setBold()),
                                             direita(ReportItem::label(2000, 35, QStringLiteral("Vlr. Total")).setBold())}));
        r.totals << ReportTotal{QStringLiteral("valor"), QStringLiteral("IT_VLRTOTAL"), {}};
        r.detail << ReportBand(40, {ReportItem::field(0, 30, QStringLiteral("NF_DTAEMISSAO")), ReportItem::field(220, 30, QStringLiteral("NF_NUMERO")),
                                    ReportItem::field(420, 30, QStringLiteral("CL_FANTASIA")),
                                    ReportItem::field(900, 30, QStringLiteral("DESCRICAO_PROD")),
                                    direita(ReportItem::field(1500, 30, QStringLiteral("IT_QUANTIDADE")).withMask(QStringLiteral("###,###,##0.000"))),
                                    direita(ReportItem::field(1750, 30, QStringLiteral("IT_VLRUNITARIO")).withMask(m)),
                                    direita(ReportItem::field(2000, 30, QStringLiteral("IT_VLRTOTAL")).withMask(m))});
    }
    // The header is added after the branches because they still attach the column titles to it.
    r.pageHeader << h;
    r.summary << ReportBand(50, {ReportItem::label(1300, 35, QStringLiteral("Total")).setBold(),
                                 direita(ReportItem::total(2000, 35, QStringLiteral("valor"), m))});
    return r;
}

}  // namespace

// Picks the builder for the filter and returns nullopt when the report type has no layout, so
// callers must test the result. The filter is not checked here; verificar has to come first. The
// rows must have been fetched for this same filter, since each builder reads the fields of its own
// layout.
std::optional<ui::BandedReport> relatorioFaturamento(const BillingDetailFilter& f, const BillingDetailData& d,
                                                     const CabecalhoFaturamento& c)
{
    switch (BillingDetailRequest::layout(f)) {
    case LayoutFaturamento::Nota: return layoutNota(f, d, c);
    case LayoutFaturamento::Itens: return layoutItens(f, d, c);
    case LayoutFaturamento::ItensAgrupados: return layoutItensAgrupados(f, d, c);
    case LayoutFaturamento::ResumoImpostos: return layoutResumo(f, d, c);
    case LayoutFaturamento::SinteticoAgrupado: return layoutSintetico(f, d, c);
    case LayoutFaturamento::DetalheData: return layoutDetalhe(f, d, c, false);
    case LayoutFaturamento::DetalheGrupo: return layoutDetalhe(f, d, c, true);
    // Named explicitly, with no default label, so that a compiler with switch warnings on can
    // point out a layout value added without a builder.
    case LayoutFaturamento::Nenhum: break;
    }
    return std::nullopt;
}

}  // namespace kv::sales
