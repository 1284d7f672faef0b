/*
 * Turns a filter into a printed stock balance: it builds the SQL, reads the rows, converts their
 * values and lays them out in bands. The rows reach the layout in one of two ways, from lists
 * already in memory or from a source that runs its queries while the report asks for rows. Both
 * ways share the same statement, the same row reader and the same row map, so they print alike.
 * The keys of that map are the contract with the bands and totals, which find their values by
 * name. saldoAgrupado decides the shape in the source and in the layout, so both must be given the
 * same filter.
 */
#include "stock/RelatorioSaldoEstoque.h"

#include "db/DataSet.h"
#include "db/RowCursor.h"
#include "stock/ColunasProduto.h"

namespace kv::stock {

namespace {

using ui::ReportBand;
using ui::ReportItem;

const QString kValor = QStringLiteral("#,###,##0.00");
const QString kMargem = QStringLiteral("#,###,##0.00%");

// Blank text, text with letters and numbers too large for an int all give nullopt, so callers can
// tell "not a number" from a typed 0.
std::optional<int> numeroDigitado(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Callers pass an x that is the column's right end minus `largura`, and the same `largura` here.
// The purchase price starts at 1330 - 220 = 1110 and is 220 wide, so it ends at 1330 in the
// titles, the rows and the totals alike.
ReportItem alinhadaDireita(ReportItem i, double largura)
{
    return i.aligned(ReportItem::Align::Right, largura);
}

// Right ends of the number columns, the page being Letter (2550 wide).
constexpr double kColCompra = 1330, kColMargem = 1560, kColVenda = 1800, kColQtde = 2000, kColTotCusto = 2220, kColTotVenda = 2450;

// `y` depends on the band that holds the titles: 310 in the page header of the flat list, 105 in a
// group's title band. The rule falls 12 below, at 322 or 117, which still fits the band heights of
// 330 and 120.
QList<ReportItem> titulos(double y)
{
    return {ReportItem::label(100, y, QStringLiteral("Descrição")).setBold(),
            ReportItem::label(850, y, QStringLiteral("Código")).setBold(),
            alinhadaDireita(ReportItem::label(kColCompra - 220, y, QStringLiteral("Preço Custo")).setBold(), 220),
            alinhadaDireita(ReportItem::label(kColMargem - 200, y, QStringLiteral("Margem")).setBold(), 200),
            alinhadaDireita(ReportItem::label(kColVenda - 220, y, QStringLiteral("Preço Venda")).setBold(), 220),
            alinhadaDireita(ReportItem::label(kColQtde - 200, y, QStringLiteral("Qtde")).setBold(), 200),
            alinhadaDireita(ReportItem::label(kColTotCusto - 220, y, QStringLiteral("Total Custo")).setBold(), 220),
            alinhadaDireita(ReportItem::label(kColTotVenda - 220, y, QStringLiteral("Total Venda")).setBold(), 220),
            ReportItem::line(QPointF(100, y + 12), QPointF(2450, y + 12))};
}

// The names given to ReportItem::total must match those registered in r.totals by
// relatorioSaldoEstoqueAntigo. The margin column has no total, being a percentage.
QList<ReportItem> totais(double y)
{
    return {ReportItem::label(100, y, QStringLiteral("TOTAIS")).setBold(),
            alinhadaDireita(ReportItem::total(kColCompra - 220, y, QStringLiteral("compra"), kValor).setBold(), 220),
            alinhadaDireita(ReportItem::total(kColVenda - 220, y, QStringLiteral("venda"), kValor).setBold(), 220),
            alinhadaDireita(ReportItem::total(kColQtde - 200, y, QStringLiteral("qtde"), kValor).setBold(), 200),
            alinhadaDireita(ReportItem::total(kColTotCusto - 220, y, QStringLiteral("custo"), kValor).setBold(), 220),
            alinhadaDireita(ReportItem::total(kColTotVenda - 220, y, QStringLiteral("totvenda"), kValor).setBold(), 220)};
}

}  // namespace

// Tests only for blank text, not for numbers. With "A" and "B" typed the report counts as grouped,
// and gruposSaldoEstoque then finds no groups.
bool saldoAgrupado(const FiltroSaldoEstoque& f)
{
    return !f.grupoInicial.trimmed().isEmpty() && !f.grupoFinal.trimmed().isEmpty();
}

// The padding never cuts: 1234567 keeps its seven digits. Leading zeros are normalized through the
// number, so 0000045 becomes 000045, and a code that is not a number comes back trimmed only.
QString codigoProdutoSaldo(const QString& tipo, const QString& digitado)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty() || (tipo.trimmed() != QLatin1String("0") && tipo.trimmed() != QLatin1String("1")))
        return t;
    const auto n = numeroDigitado(t);
    return n ? QString::number(*n).rightJustified(6, QLatin1Char('0')) : t;
}

Decimal taxaDoIndice(int indice, const QDate& hoje)
{
    // The case expression puts a row dated `hoje` first; the remaining rows follow from the newest
    // date down, undated ones last. The date has no upper limit: with `hoje` on the 10th and rows
    // on the 8th and 12th, the 12th is taken.
    db::DataSet q(QStringLiteral("select first 1 IT_VALOR from INDICESECONOMICOSITENS where IE_REGISTRO = :I "
                                 "order by case when IT_DATA = :H then 0 else 1 end, IT_DATA desc nulls last"));
    q.setParam(QStringLiteral("I"), indice);
    q.setParam(QStringLiteral("H"), hoje);
    q.open();
    return q.isEmpty() ? Decimal() : q.field(QStringLiteral("IT_VALOR")).asDecimal();
}

QList<std::pair<int, QString>> indicesEconomicos()
{
    db::DataSet q(QStringLiteral("select IE_REGISTRO, IE_DESCRICAO from INDICESECONOMICOS order by IE_DESCRICAO"));
    q.open();
    QList<std::pair<int, QString>> indices;
    for (q.first(); !q.eof(); q.next())
        indices.append({int(q.field(QStringLiteral("IE_REGISTRO")).asInteger()),
                        q.field(QStringLiteral("IE_DESCRICAO")).asString().trimmed()});
    return indices;
}

// Both ends of the range are included, and a reversed one such as 5 to 1 matches nothing. If
// either code is not a number, the list is empty and no query runs.
QList<GrupoSaldoEstoque> gruposSaldoEstoque(const FiltroSaldoEstoque& f)
{
    const auto gi = numeroDigitado(f.grupoInicial), gf = numeroDigitado(f.grupoFinal);
    QList<GrupoSaldoEstoque> grupos;
    if (!gi || !gf)
        return grupos;
    // The procedure can return several rows for one group, so the group by reduces them to one
    // entry each. The order set here is also the order in which the groups print.
    db::DataSet q(QStringLiteral("select S.GR_REGISTRO, G.GR_DESCRICAO from SP_SALDO_ESTOQUE(:D) S join GRUPOPRODUTO "
                                 "G on S.GR_REGISTRO = G.GR_REGISTRO where G.GR_CODIGO between :GI and :GF and "
                                 "S.CECODEMP = :E group by S.GR_REGISTRO, G.GR_DESCRICAO order by G.GR_DESCRICAO"));
    q.setParam(QStringLiteral("D"), f.data);
    q.setParam(QStringLiteral("GI"), *gi);
    q.setParam(QStringLiteral("GF"), *gf);
    q.setParam(QStringLiteral("E"), f.empresa.trimmed().left(4));
    q.open();
    for (q.first(); !q.eof(); q.next())
        grupos << GrupoSaldoEstoque{int(q.field(QStringLiteral("GR_REGISTRO")).asInteger()),
                                    q.field(QStringLiteral("GR_DESCRICAO")).asString().trimmed()};
    return grupos;
}

namespace {

// The products' statement (of one group when grouped), its values in `p`.
QString sqlProdutosSaldo(const FiltroSaldoEstoque& f, std::optional<int> grupo, QVariantMap& p)
{
    // A column name cannot be a bound value, so it is placed in the statement's text after passing
    // through ColunaCodigoProduto. The same name in upper case is also bound as K for the
    // procedure.
    const QString coluna = ColunaCodigoProduto(f.coluna);
    const bool ambos = !f.produtoInicial.trimmed().isEmpty() && !f.produtoFinal.trimmed().isEmpty();
    const bool nenhum = f.produtoInicial.trimmed().isEmpty() && f.produtoFinal.trimmed().isEmpty();
    // Grouped, a range needs both codes; one list takes what is typed (an
    // empty code as an empty text).
    const bool semFaixa = grupo ? !ambos : nenhum;
    QStringList condicoes;
    // The group and quantity conditions filter the rows the procedure returns; the dates, codes
    // and company go in as its arguments.
    if (grupo) {
        condicoes << QStringLiteral("GR_REGISTRO = :G");
        p.insert(QStringLiteral("G"), *grupo);
    }
    if (f.maiorQueZero)
        condicoes << QStringLiteral("QTDE > 0");
    p.insert(QStringLiteral("D"), f.data);
    // With only 000010 typed as the first code, a grouped report binds NULL to both ends, while
    // the flat list binds 000010 and an empty text.
    p.insert(QStringLiteral("PI"), semFaixa ? QVariant() : QVariant(f.produtoInicial.trimmed().left(13)));
    p.insert(QStringLiteral("PF"), semFaixa ? QVariant() : QVariant(f.produtoFinal.trimmed().left(13)));
    // The procedure takes a range of companies; binding the same code to both ends narrows it to
    // one.
    p.insert(QStringLiteral("EI"), f.empresa.trimmed().left(4));
    p.insert(QStringLiteral("EF"), f.empresa.trimmed().left(4));
    p.insert(QStringLiteral("K"), coluna.toUpper());
    // The three texts go in through a single arg call, which replaces the markers together, so a
    // percent sign inside one of them is not taken for another marker. Ordering by code uses
    // PR_CODIGO whichever column is shown as CODIGO.
    return QStringLiteral("select GR_REGISTRO, %1 as CODIGO, PR_DESCRICAO, PR_VLRCOMPRA, PR_ALQMARGEM, "
                          "PR_VLRVENDA, QTDE, TOTAL_CUSTO, TOTAL_VENDA, PR_VLRCOMPRAREAL, PR_VLRVENDAREAL, "
                          "TOTAL_CUSTO_REAL, TOTAL_VENDA_REAL from SP_SALDO_ESTOQUE_PRODUTOS(:D, :PI, :PF, "
                          ":EI, :EF, :K)%2 order by %3")
        .arg(coluna,
             condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and ")),
             f.porDescricao ? QStringLiteral("PR_DESCRICAO") : QStringLiteral("PR_CODIGO"));
}

ProdutoSaldoEstoque lerProdutoSaldo(const db::RowCursor& c, const FiltroSaldoEstoque& f, const Decimal& taxa)
{
    const auto valor = [&c](const char* campo) { return c.decimal(QLatin1String(campo)); };
    ProdutoSaldoEstoque p;
    p.GR_REGISTRO = int(c.integer(QStringLiteral("GR_REGISTRO")));
    p.codigo = c.text(QStringLiteral("CODIGO"));
    p.PR_DESCRICAO = c.text(QStringLiteral("PR_DESCRICAO"));
    p.PR_ALQMARGEM = valor("PR_ALQMARGEM");
    p.QTDE = valor("QTDE");
    // outraMoeda is tested first and wins over emReais. It multiplies the plain columns by the
    // rate, so a price of 10 at a rate of 5 prints as 50; quantity and margin are never converted.
    if (f.outraMoeda) {
        p.compra = valor("PR_VLRCOMPRA") * taxa;
        p.venda = valor("PR_VLRVENDA") * taxa;
        p.totalCusto = valor("TOTAL_CUSTO") * taxa;
        p.totalVenda = valor("TOTAL_VENDA") * taxa;
    } else if (f.emReais) {
        p.compra = valor("PR_VLRCOMPRA");
        p.venda = valor("PR_VLRVENDA");
        p.totalCusto = valor("TOTAL_CUSTO");
        p.totalVenda = valor("TOTAL_VENDA");
    } else {
        p.compra = valor("PR_VLRCOMPRAREAL");
        p.venda = valor("PR_VLRVENDAREAL");
        p.totalCusto = valor("TOTAL_CUSTO_REAL");
        p.totalVenda = valor("TOTAL_VENDA_REAL");
    }
    return p;
}

// sqlProdutosSaldo fills `p` as it builds the text, so it must run before the cursor is created.
// The cursor is shared because the report's reader functions keep it after this function returns.
std::shared_ptr<db::RowCursor> cursorProdutosSaldo(const FiltroSaldoEstoque& f, std::optional<int> grupo)
{
    QVariantMap p;
    const QString sql = sqlProdutosSaldo(f, grupo, p);
    auto c = std::make_shared<db::RowCursor>(sql, p);
    c->open();
    return c;
}

// A product's row as the layout prints it, under its group when grouped;
// `vazio` marks the row of a group without products, which prints nothing.
QVariantMap registroSaldoAntigo(const ProdutoSaldoEstoque& p, const GrupoSaldoEstoque& g, bool vazio)
{
    // These keys are looked up by the detail fields, the group and the totals, so renaming one
    // means changing the layout too. An empty group's row carries default product values, which
    // add nothing to its totals.
    return QVariantMap{{QStringLiteral("grupo"), g.GR_REGISTRO},
                       {QStringLiteral("GR_DESCRICAO"), g.GR_DESCRICAO},
                       {QStringLiteral("vazio"), vazio},
                       {QStringLiteral("PR_DESCRICAO"), p.PR_DESCRICAO},
                       {QStringLiteral("CODIGO"), p.codigo},
                       {QStringLiteral("compra"), p.compra.toString(8)},
                       {QStringLiteral("PR_ALQMARGEM"), p.PR_ALQMARGEM.toString(4)},
                       {QStringLiteral("venda"), p.venda.toString(8)},
                       {QStringLiteral("QTDE"), p.QTDE.toString(4)},
                       {QStringLiteral("custo"), p.totalCusto.toString(8)},
                       {QStringLiteral("totvenda"), p.totalVenda.toString(8)}};
}

}  // namespace

// Reads all the rows before returning, so the lambda may capture its arguments by reference. The
// readers in fonteSaldoEstoqueAntigo run later and capture copies instead.
QList<ProdutoSaldoEstoque> produtosSaldoEstoque(const FiltroSaldoEstoque& f, const Decimal& taxa,
                                                std::optional<int> grupo)
{
    QVariantMap p;
    const QString sql = sqlProdutosSaldo(f, grupo, p);
    return db::lerTodas(sql, p, [&](const db::RowCursor& c) { return lerProdutoSaldo(c, f, taxa); });
}

std::shared_ptr<ui::ReportDataSource> fonteSaldoEstoqueAntigo(const FiltroSaldoEstoque& f, const Decimal& taxa)
{
    if (!saldoAgrupado(f)) {
        return ui::ReportDataSource::fromCursor(cursorProdutosSaldo(f, std::nullopt), [f, taxa](const db::RowCursor& c) {
            return registroSaldoAntigo(lerProdutoSaldo(c, f, taxa), GrupoSaldoEstoque{}, false);
        });
    }
    // Group after group, each one's products read when the layout reaches
    // it; a group without products gives its one empty row.
    struct Percurso {
        QList<GrupoSaldoEstoque> grupos;
        // Starts before the first group, as the reader increments it before opening a group's
        // products.
        int atual = -1;
        std::shared_ptr<db::RowCursor> produtos;
        // Whether the current group has given a product yet; it decides if the empty row is due
        // when the cursor ends.
        bool algum = false;
    };
    // The position lives behind a shared pointer so that copies of the reader function advance the
    // same walk. The groups are queried here, at once; only the products wait until they are
    // needed.
    auto p = std::make_shared<Percurso>();
    p->grupos = gruposSaldoEstoque(f);
    return ui::ReportDataSource::fromReader([p, f, taxa]() -> std::optional<QVariantMap> {
        // Each call returns one row and the loop passes over the ends of groups. With group A
        // holding two products and B none, successive calls give A's first, A's second, B's empty
        // row and then nullopt.
        for (;;) {
            if (p->produtos) {
                const GrupoSaldoEstoque& g = p->grupos.at(p->atual);
                if (p->produtos->next()) {
                    p->algum = true;
                    return registroSaldoAntigo(lerProdutoSaldo(*p->produtos, f, taxa), g, false);
                }
                // Dropping the cursor before returning the empty row makes the next call move on
                // to the next group; otherwise the same group would be examined again.
                p->produtos.reset();
                if (!p->algum)
                    return registroSaldoAntigo(ProdutoSaldoEstoque{}, g, true);
            }
            // Past the last group there is no cursor left, so further calls keep returning
            // nullopt.
            if (++p->atual >= p->grupos.size())
                return std::nullopt;
            p->produtos = cursorProdutosSaldo(f, p->grupos.at(p->atual).GR_REGISTRO);
            p->algum = false;
        }
    });
}

// The index is named only while conversion is on, so a description left in the filter with
// outraMoeda off has no effect.
QString rotuloMoeda(const FiltroSaldoEstoque& f)
{
    return f.outraMoeda && !f.indiceDescricao.trimmed().isEmpty()
               ? QStringLiteral("Valores em ") + f.indiceDescricao.trimmed()
               : QStringLiteral("Valores em reais");
}

// `produtos` may hold several groups mixed together: each group picks its own by GR_REGISTRO and
// keeps their relative order. Products whose group is not in `grupos` are left out. In the flat
// layout `grupos` is ignored.
ui::BandedReport relatorioSaldoEstoqueAntigo(const FiltroSaldoEstoque& f, const QList<GrupoSaldoEstoque>& grupos,
                                             const QList<ProdutoSaldoEstoque>& produtos, const QString& usuario,
                                             const QImage& logotipo)
{
    QList<QVariantMap> rows;
    if (saldoAgrupado(f)) {
        // Every group, in the order given; one with no product keeps a row
        // that prints nothing, so its title, titles and totals still print.
        for (const GrupoSaldoEstoque& g : grupos) {
            // If the row count has not changed after the inner loop, the group matched no product
            // and needs its empty row.
            const qsizetype antes = rows.size();
            for (const ProdutoSaldoEstoque& p : produtos)
                if (p.GR_REGISTRO == g.GR_REGISTRO)
                    rows << registroSaldoAntigo(p, g, false);
            if (rows.size() == antes)
                rows << registroSaldoAntigo(ProdutoSaldoEstoque{}, g, true);
        }
    } else {
        for (const ProdutoSaldoEstoque& p : produtos)
            rows << registroSaldoAntigo(p, GrupoSaldoEstoque{}, false);
    }
    return relatorioSaldoEstoqueAntigo(f, ui::ReportDataSource::fromRows(rows), usuario, logotipo);
}

// When grouped, the source must deliver each group's rows together, since the groups are formed on
// the "grupo" field. The column titles sit in the page header of the flat list but in each group's
// title when grouped.
ui::BandedReport relatorioSaldoEstoqueAntigo(const FiltroSaldoEstoque& f, std::shared_ptr<ui::ReportDataSource> fonte,
                                             const QString& usuario, const QImage& logotipo)
{
    const bool agrupado = saldoAgrupado(f);
    ui::BandedReport r;
    r.title = QStringLiteral("SALDO DE ESTOQUE");
    r.family = QStringLiteral("Liberation Sans");
    // At 300 units to the inch, 8.5 by 11 inches gives 2550 by 3300; the positions in the bands
    // use the same scale.
    r.pageSize = QSizeF(2550, 3300);  // Letter
    r.printIfEmpty = true;
    r.source = std::move(fonte);
    // Each total pairs the name used by totais with the row key it adds up. They are the same text
    // except for the quantity, whose total is "qtde" and whose key is "QTDE".
    for (const char* t : {"compra", "venda", "qtde", "custo", "totvenda"})
        r.totals << ui::ReportTotal{QString::fromLatin1(t),
                                    QString::fromLatin1(qstrcmp(t, "qtde") == 0 ? "QTDE" : t),
                                    {}};
    // The flat list needs the taller band because its column titles are added at 310, below the
    // rule at 240.
    ReportBand cab(
        agrupado ? 260 : 330,
        {ReportItem::label(1000, 80, QStringLiteral("SALDO DE ESTOQUE")).size(12).setBold(),
         ReportItem::sys(1950, 70, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
         ReportItem::sys(1950, 125, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
         ReportItem::label(1950, 180, QStringLiteral("Usuário   : ") + usuario),
         ReportItem::label(1000, 150, f.data.toString(QStringLiteral("dd/MM/yyyy"))).setBold(),
         ReportItem::label(1000, 210, rotuloMoeda(f)),
         ReportItem::line(QPointF(100, 240), QPointF(2450, 240))});
    if (!logotipo.isNull())
        cab.items << ReportItem::image(QRectF(100, 20, 200, 200), logotipo);
    if (!agrupado)
        cab.items << titulos(310);
    r.pageHeader << cab;
    // Positions and widths repeat those of titulos, so a column moved in one must be moved in the
    // other and in totais.
    ReportBand linha(45, {ReportItem::field(100, 35, QStringLiteral("PR_DESCRICAO")),
                          ReportItem::field(850, 35, QStringLiteral("CODIGO")),
                          alinhadaDireita(ReportItem::field(kColCompra - 220, 35, QStringLiteral("compra")).withMask(kValor), 220),
                          alinhadaDireita(ReportItem::field(kColMargem - 200, 35, QStringLiteral("PR_ALQMARGEM")).withMask(kMargem),
                                  200),
                          alinhadaDireita(ReportItem::field(kColVenda - 220, 35, QStringLiteral("venda")).withMask(kValor), 220),
                          alinhadaDireita(ReportItem::field(kColQtde - 200, 35, QStringLiteral("QTDE")).withMask(kValor), 200),
                          alinhadaDireita(ReportItem::field(kColTotCusto - 220, 35, QStringLiteral("custo")).withMask(kValor), 220),
                          alinhadaDireita(ReportItem::field(kColTotVenda - 220, 35, QStringLiteral("totvenda")).withMask(kValor),
                                  220)});
    // Returning false leaves out only this band. The empty row still reaches the report, and that
    // is what makes its group's title and totals appear.
    linha.beforePrint = [](ReportBand&, const ui::ReportContext& c) {
        return !c.value(QStringLiteral("vazio")).toBool();
    };
    r.detail << linha;
    if (agrupado) {
        ui::ReportGroup g;
        g.name = QStringLiteral("grupo");
        g.field = QStringLiteral("grupo");
        ReportBand titulo(120, {ReportItem::field(100, 45, QStringLiteral("GR_DESCRICAO")).size(10).setBold()});
        // Holds index 1 for the underline, which beforePrint replaces for each group. It must stay
        // right after the description and before the column titles, or the underline would
        // overwrite another item.
        titulo.items << ReportItem::expr(100, 50, [](const ui::ReportContext&) { return QString(); });
        titulo.items << titulos(105);
        // The title underlined.
        titulo.beforePrint = [](ReportBand& b, const ui::ReportContext& c) {
            // The width is estimated at 18 units per character plus 10, not measured. A
            // seven-letter description gives 7 * 18 + 10 = 136, so the line runs from 100 to 236.
            const double largura = 18.0 * c.text(QStringLiteral("GR_DESCRICAO")).size() + 10;
            b.items[1] = ReportItem::line(QPointF(100, 52), QPointF(100 + largura, 52));
            return true;
        };
        g.header << titulo;
        g.footer << ReportBand(70, totais(45));
        g.footer.last().spaceAfter = 20;
        r.groups << g;
    } else {
        // Without groups the totals are printed once, in the summary, under a rule that separates
        // them from the last product.
        ReportBand resumo(70, {ReportItem::line(QPointF(100, 10), QPointF(2450, 10))});
        resumo.items << totais(55);
        r.summary << resumo;
    }
    return r;
}

}  // namespace kv::stock
