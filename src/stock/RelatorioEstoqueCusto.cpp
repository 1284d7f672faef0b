/*
 * Lists the stock of products at a given day with purchase and average cost, and lays the list out
 * as a flat or grouped report. produtosEstoqueCusto runs the statement built by montarSql, then
 * prices each row from its latest average cost, writing the purchase price back where that cost is
 * not above zero. gruposEstoqueCusto reads the groups and companies, and relatorioEstoqueCusto
 * joins both lists by GR_REGISTRO without touching the database. Both lists should come from the
 * same filter. The keys set in registroCusto are the names that the report's fields and totals
 * look up, so they must change together.
 */
#include "stock/RelatorioEstoqueCusto.h"

#include "db/DataSet.h"
#include "db/ListaChaves.h"
#include "db/UnitOfWork.h"
#include "stock/ColunasProduto.h"

#include <QHash>

namespace kv::stock {

namespace {

using ui::ReportBand;
using ui::ReportItem;

// Only the display is cut to two decimals; the rows keep four or eight. Quantities and their sums
// use this mask too.
const QString kValorCusto = QStringLiteral("###,###,##0.00");

// The statement with the product and company conditions; its values in `p`.
QString montarSql(const FiltroEstoqueCusto& f, QVariantMap& p)
{
    // A column name cannot be bound as a parameter, so this one becomes part of the statement
    // text.
    const QString coluna = ColunaCodigoProduto(f.coluna);
    QStringList condicoes;
    // Zero or a negative key sets no product condition. Each condition that uses a placeholder
    // also puts its value in p, so text and values stay in step.
    if (f.produto > 0) {
        condicoes << QStringLiteral("PR_REGISTRO = :PRODUTO");
        p.insert(QStringLiteral("PRODUTO"), f.produto);
    }
    // With no company chosen, a user limited to certain companies gets a condition on that list,
    // on top of the open range set below.
    if (f.empresa.trimmed().isEmpty() && !f.todasEmpresas) {
        QVariantList empresas;
        for (const QString& e : f.empresasDoUsuario)
            empresas << e;
        condicoes << db::CondicaoEmLista(QStringLiteral("CECODEMP"), empresas, QStringLiteral("EMU"), p);
    }
    // A company the user may not use lists nothing.
    if (!f.empresa.trimmed().isEmpty() && !f.todasEmpresas && !f.empresasDoUsuario.contains(f.empresa.trimmed()))
        condicoes << QStringLiteral("1 = 0");
    // Leaves out products with zero or negative stock.
    if (f.maiorQueZero)
        condicoes << QStringLiteral("QTDE > 0");
    // The procedure takes a company range. One company is given as both ends, cut to four
    // characters; none gives a blank to ZZZZ, wide enough for ordinary codes.
    const bool umaEmpresa = !f.empresa.trimmed().isEmpty();
    p.insert(QStringLiteral("DATA"), f.data);
    p.insert(QStringLiteral("EI"), umaEmpresa ? f.empresa.trimmed().left(4) : QStringLiteral(" "));
    p.insert(QStringLiteral("EF"), umaEmpresa ? f.empresa.trimmed().left(4) : QStringLiteral("ZZZZ"));
    // The order is by column position: 5 is CODIGO and 6 is PR_DESCRICAO. Adding or moving a
    // column ahead of them in the select list would silently change the sort.
    return QStringLiteral("select PR_REGISTRO, PR_UNDCOMPRA, PR_CLASSFISCAL, GR_REGISTRO, %1 as CODIGO, "
                          "PR_DESCRICAO, PR_VLRCOMPRA, PR_VLRVENDA, QTDE, CECODEMP from "
                          "SP_SALDO_ESTOQUE_PRODUTOS(:DATA, null, null, :EI, :EF, 'PR_CODIGO')%2 order by %3")
        .arg(coluna,
             condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and ")),
             f.porDescricao ? QStringLiteral("6") : QStringLiteral("5"));
}

// The item's x stays its left edge, so the text ends at x plus largura: 1880 with a width of 500
// ends at 2380, the right edge of the page's lines.
ReportItem aDireita(ReportItem i, double largura)
{
    return i.aligned(ReportItem::Align::Right, largura);
}

// Turns a product into the row the report reads. The totals get eight places because a product of
// two four-place numbers can need them: 1.2345 times 2.0001 is 2.46912345.
QVariantMap registroCusto(const ProdutoEstoqueCusto& p)
{
    return {{QStringLiteral("GR_REGISTRO"), p.GR_REGISTRO},
            {QStringLiteral("CECODEMP"), p.CECODEMP},
            {QStringLiteral("CODIGO"), p.CODIGO},
            {QStringLiteral("PR_DESCRICAO"), p.PR_DESCRICAO},
            {QStringLiteral("pr_undcompra"), p.pr_undcompra},
            {QStringLiteral("pr_classfiscal"), p.pr_classfiscal},
            {QStringLiteral("PR_VLRCOMPRA"), p.PR_VLRCOMPRA.toString(4)},
            {QStringLiteral("QTDE"), p.QTDE.toString(4)},
            {QStringLiteral("CustoMedio"), p.CustoMedio.toString(4)},
            {QStringLiteral("CustoTotal"), p.CustoTotal.toString(8)},
            {QStringLiteral("CustoMedioTotal"), p.CustoMedioTotal.toString(8)}};
}

}  // namespace

// Finds the key and description of the product with this code in the chosen column, or nullopt
// when no row matches. If several products share the code, one of them is returned, with no order
// set among them.
std::optional<std::pair<int, QString>> produtoDoCodigo(const QString& coluna, const QString& codigo)
{
    db::DataSet q(QStringLiteral("select first 1 PR_REGISTRO, PR_DESCRICAO from PRODUTOS where %1 = :C")
                      .arg(ColunaCodigoProduto(coluna)));
    // The code is compared without outer blanks and by its first 13 characters at most.
    q.setParam(QStringLiteral("C"), codigo.trimmed().left(13));
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return std::make_pair(int(q.field(QStringLiteral("PR_REGISTRO")).asInteger()),
                          q.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed());
}

// Gives the text of the product statement for reading, without running it. The values follow on a
// last line as an SQL comment, sorted by name because QVariantMap keeps its keys in order: DATA,
// EF, EI and so on.
QString sqlEstoqueCusto(const FiltroEstoqueCusto& f)
{
    QVariantMap p;
    QString sql = montarSql(f, p);
    QStringList valores;
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        valores << it.key() + QStringLiteral(" = ") +
                       (it.value().typeId() == QMetaType::QDate ? it.value().toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                                 : it.value().toString());
    return sql + QStringLiteral("\n-- ") + valores.join(QStringLiteral(", "));
}

// Works in two passes: the whole product list is read first, then each product is priced with its
// own query. Calling it can also change CUSTO_MEDIO_PRODUTO, so it is more than a read.
QList<ProdutoEstoqueCusto> produtosEstoqueCusto(const FiltroEstoqueCusto& f)
{
    QVariantMap p;
    db::DataSet q(montarSql(f, p));
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    QList<ProdutoEstoqueCusto> lista;
    // Reads from the row q stands on at the moment of the call, so it is of use only inside the
    // loop.
    const auto texto = [&q](const char* c) { return q.field(QLatin1String(c)).asString().trimmed(); };
    for (q.first(); !q.eof(); q.next()) {
        ProdutoEstoqueCusto l;
        l.PR_REGISTRO = int(q.field(QStringLiteral("PR_REGISTRO")).asInteger());
        l.GR_REGISTRO = int(q.field(QStringLiteral("GR_REGISTRO")).asInteger());
        l.CODIGO = texto("CODIGO");
        l.PR_DESCRICAO = texto("PR_DESCRICAO");
        l.CECODEMP = texto("CECODEMP");
        l.pr_undcompra = texto("PR_UNDCOMPRA");
        l.pr_classfiscal = texto("PR_CLASSFISCAL");
        l.PR_VLRCOMPRA = q.field(QStringLiteral("PR_VLRCOMPRA")).asDecimal();
        l.PR_VLRVENDA = q.field(QStringLiteral("PR_VLRVENDA")).asDecimal();
        l.QTDE = q.field(QStringLiteral("QTDE")).asDecimal();
        lista << l;
    }
    // The latest cost row of the product in its company up to the end of the
    // day; one not above 0 takes the purchase price.
    db::UnitOfWork work;
    // Rows with the same CP_DATA are settled by the highest CP_REGISTRO, so the choice does not
    // vary between runs.
    db::DataSet custo(QStringLiteral("select first 1 CP_CUSTOMEDIO, CP_REGISTRO from CUSTO_MEDIO_PRODUTO where "
                                     "PR_REGISTRO = :P and CECODEMP = :E and CP_DATA < :D order by CP_DATA desc, "
                                     "CP_REGISTRO desc"));
    db::DataSet corrigir(
        QStringLiteral("update CUSTO_MEDIO_PRODUTO set CP_CUSTOMEDIO = :C where CP_REGISTRO = :R"));
    // Midnight of the next day, compared with "less than", takes in a cost row of any time on the
    // chosen day and none of the following day.
    const QDateTime fimDoDia(f.data.addDays(1), QTime(0, 0));
    for (ProdutoEstoqueCusto& l : lista) {
        // The one prepared query serves all products; it is closed so that the new values take
        // effect when it opens again.
        custo.close();
        custo.setParam(QStringLiteral("P"), l.PR_REGISTRO);
        custo.setParam(QStringLiteral("E"), l.CECODEMP);
        custo.setParam(QStringLiteral("D"), fimDoDia);
        custo.open();
        // No cost row counts as zero and so leads to the purchase price as well.
        const Decimal medio = custo.isEmpty() ? Decimal() : custo.field(QStringLiteral("CP_CUSTOMEDIO")).asDecimal();
        if (medio > Decimal()) {
            l.CustoMedio = medio;
        } else {
            l.CustoMedio = l.PR_VLRCOMPRA;
            // A product without a cost row has nothing to update, so it takes the purchase price
            // only in the list. Where a row exists, it is corrected by its own key and no other
            // cost row of the product changes.
            if (!custo.isEmpty()) {
                corrigir.setParam(QStringLiteral("C"), l.PR_VLRCOMPRA);
                corrigir.setParam(QStringLiteral("R"), custo.field(QStringLiteral("CP_REGISTRO")).asInteger());
                corrigir.execSql();
            }
        }
        // Must follow the choice of CustoMedio. For 10 units bought at 5.00 with an average of
        // 4.50, the totals are 50.00 and 45.00; with an average of zero both are 50.00.
        l.CustoTotal = l.QTDE * l.PR_VLRCOMPRA;
        l.CustoMedioTotal = l.QTDE * l.CustoMedio;
    }
    // One commit covers the corrections of all products, after the last one is priced.
    work.commit();
    return lista;
}

// Reads the groups that have at least one product, in code or description order. The left join
// keeps a group whose company has no EMPRESAS row; its name and CNPJ then stay empty.
QList<GrupoEstoqueCusto> gruposEstoqueCusto(const FiltroEstoqueCusto& f)
{
    const bool umaEmpresa = !f.empresa.trimmed().isEmpty();
    db::DataSet q(QStringLiteral("select G.GR_REGISTRO, G.CECODEMP, G.GR_CODIGO, G.GR_DESCRICAO, E.EM_RAZAO, "
                                 "E.EM_CNPJ from GRUPOPRODUTO G left join EMPRESAS E on E.CECODEMP = G.CECODEMP "
                                 "where %1G.GR_REGISTRO in (select GR_REGISTRO from PRODUTOS group by GR_REGISTRO) "
                                 "order by %2")
                      .arg(umaEmpresa ? QStringLiteral("G.CECODEMP = :E and ") : QString(),
                           f.porDescricao ? QStringLiteral("G.GR_DESCRICAO") : QStringLiteral("G.GR_CODIGO")));
    // The :E placeholder is in the text only for a single company, so this test must match the one
    // that builds the statement.
    if (umaEmpresa)
        q.setParam(QStringLiteral("E"), f.empresa.trimmed().left(4));
    q.open();
    QList<GrupoEstoqueCusto> grupos;
    for (q.first(); !q.eof(); q.next()) {
        GrupoEstoqueCusto g;
        g.GR_REGISTRO = int(q.field(QStringLiteral("GR_REGISTRO")).asInteger());
        g.CECODEMP = q.field(QStringLiteral("CECODEMP")).asString().trimmed();
        g.GR_CODIGO = int(q.field(QStringLiteral("GR_CODIGO")).asInteger());
        g.GR_DESCRICAO = q.field(QStringLiteral("GR_DESCRICAO")).asString().trimmed();
        g.EM_RAZAO = q.field(QStringLiteral("EM_RAZAO")).asString().trimmed();
        g.EM_CNPJ = q.field(QStringLiteral("EM_CNPJ")).asString().trimmed();
        grupos << g;
    }
    return grupos;
}

QString filtroEstoqueCusto(const FiltroEstoqueCusto& f)
{
    return f.empresa.trimmed().isEmpty() ? QStringLiteral("Todas as empresas.")
                                         : QStringLiteral("Empresa ") + f.empresa.trimmed();
}

ui::BandedReport relatorioEstoqueCusto(LayoutEstoqueCusto layout, const QList<ProdutoEstoqueCusto>& produtos,
                                       const QList<GrupoEstoqueCusto>& grupos, const QString& usuario,
                                       const QString& data, const QString& filtro)
{
    // Any layout other than EstoqueCusto is grouped, the inventory included.
    const bool porGrupo = layout != LayoutEstoqueCusto::EstoqueCusto;
    const bool inventario = layout == LayoutEstoqueCusto::EstoqueINventario;
    QList<QVariantMap> rows;
    if (porGrupo) {
        // The products under their groups, in the groups' order.
        QHash<int, QList<const ProdutoEstoqueCusto*>> doGrupo;
        // The index holds pointers into produtos, which stays unchanged while they are used.
        // Appending keeps the query's product order within each group.
        for (const ProdutoEstoqueCusto& p : produtos)
            doGrupo[p.GR_REGISTRO] << &p;
        // A group without listed products adds no rows and so prints no header. Rows come only
        // from the groups given, so a product appears only if its group is among them.
        for (const GrupoEstoqueCusto& g : grupos)
            for (const ProdutoEstoqueCusto* p : doGrupo.value(g.GR_REGISTRO)) {
                QVariantMap r = registroCusto(*p);
                r.insert(QStringLiteral("grupo"),
                         QString::number(g.GR_CODIGO) + QStringLiteral(" - ") + g.GR_DESCRICAO);
                // The company's code alone when its name is empty, and then without the CNPJ;
                // otherwise code and name, followed by the CNPJ if there is one.
                r.insert(QStringLiteral("empresaGrupo"),
                         g.EM_RAZAO.isEmpty() ? g.CECODEMP
                                              : g.CECODEMP + QStringLiteral(" - ") + g.EM_RAZAO +
                                                    (g.EM_CNPJ.isEmpty() ? QString()
                                                                         : QStringLiteral("  CNPJ: ") + g.EM_CNPJ));
                // The report breaks on this key and not on the printed text, so group 1 of two
                // companies stays two groups even with equal descriptions.
                r.insert(QStringLiteral("chaveGrupo"), g.GR_REGISTRO);
                rows << r;
            }
    } else {
        for (const ProdutoEstoqueCusto& p : produtos)
            rows << registroCusto(p);
    }
    ui::BandedReport r;
    r.title = inventario ? QStringLiteral("Inventário de Estoque")
                         : QStringLiteral("Relatório Saldo Estoque com Custo Médio");
    r.family = QStringLiteral("Liberation Sans");
    r.pageSize = QSizeF(2480, 3508);
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(rows);
    // Each total has a name, used by the sum items, and the row key it adds up. The unit costs
    // have none, since a sum of unit prices means nothing.
    r.totals << ui::ReportTotal{QStringLiteral("qtde"), QStringLiteral("QTDE"), {}}
             << ui::ReportTotal{QStringLiteral("custo"), QStringLiteral("CustoTotal"), {}}
             << ui::ReportTotal{QStringLiteral("medio"), QStringLiteral("CustoMedioTotal"), {}};
    r.pageHeader << ReportBand(
        230, {ReportItem::label(100, 70, r.title).size(12).setBold(),
              ReportItem::label(100, 130, QStringLiteral("Data: ") + data),
              ReportItem::label(100, 180, filtro),
              aDireita(ReportItem::sys(1880, 70, ReportItem::SystemValue::PageNumber, QStringLiteral("Página: ")),
                       500),
              aDireita(ReportItem::sys(1880, 130, ReportItem::SystemValue::Date, QStringLiteral("Emissão: ")), 500),
              aDireita(ReportItem::label(1880, 180, QStringLiteral("Usuário: ") + usuario), 500),
              ReportItem::line(QPointF(100, 210), QPointF(2380, 210))});
    // Code, description, then unit and quantity; the flat and grouped layouts
    // value at purchase and average cost, the inventory at the average cost.
    QList<ReportItem> titulos{ReportItem::label(100, 35, QStringLiteral("Código")).setBold(),
                              ReportItem::label(380, 35, QStringLiteral("Descrição")).setBold()};
    QList<ReportItem> linha{ReportItem::field(100, 32, QStringLiteral("CODIGO")),
                            ReportItem::field(380, 32, QStringLiteral("PR_DESCRICAO"))};
    QList<ReportItem> somas;
    // Adds one numeric column to the titles, the rows and, if a total is named, the sums. All
    // three start at fim minus 250 and are 250 wide, so they share a right edge: a fim of 2380
    // starts at 2130.
    const auto coluna = [&](double fim, const QString& titulo, const QString& campo, const QString& total) {
        titulos << aDireita(ReportItem::label(fim - 250, 35, titulo).setBold(), 250);
        linha << aDireita(ReportItem::field(fim - 250, 32, campo).withMask(kValorCusto), 250);
        if (!total.isEmpty())
            somas << aDireita(ReportItem::total(fim - 250, 35, total, kValorCusto).setBold(), 250);
    };
    if (inventario) {
        titulos << ReportItem::label(1150, 35, QStringLiteral("Classif. Fiscal")).setBold()
                << ReportItem::label(1450, 35, QStringLiteral("Un.")).setBold();
        linha << ReportItem::field(1150, 32, QStringLiteral("pr_classfiscal"))
              << ReportItem::field(1450, 32, QStringLiteral("pr_undcompra"));
        coluna(1800, QStringLiteral("Quantidade"), QStringLiteral("QTDE"), QStringLiteral("qtde"));
        coluna(2080, QStringLiteral("Custo Unitário"), QStringLiteral("CustoMedio"), {});
        coluna(2380, QStringLiteral("Total"), QStringLiteral("CustoMedioTotal"), QStringLiteral("medio"));
    } else {
        // The flat and grouped layouts show the company on each line; the inventory names it in
        // the group header instead.
        titulos << ReportItem::label(1050, 35, QStringLiteral("Emp.")).setBold()
                << ReportItem::label(1150, 35, QStringLiteral("Un.")).setBold();
        linha << ReportItem::field(1050, 32, QStringLiteral("CECODEMP"))
              << ReportItem::field(1150, 32, QStringLiteral("pr_undcompra"));
        coluna(1460, QStringLiteral("Qtde"), QStringLiteral("QTDE"), QStringLiteral("qtde"));
        coluna(1690, QStringLiteral("Vlr. Compra"), QStringLiteral("PR_VLRCOMPRA"), {});
        coluna(1920, QStringLiteral("Custo Total"), QStringLiteral("CustoTotal"), QStringLiteral("custo"));
        coluna(2150, QStringLiteral("Custo Médio"), QStringLiteral("CustoMedio"), {});
        coluna(2380, QStringLiteral("C. Médio Total"), QStringLiteral("CustoMedioTotal"), QStringLiteral("medio"));
    }
    titulos << ReportItem::line(QPointF(100, 45), QPointF(2380, 45));
    // When grouped, the column titles belong to the group header and return with each group and on
    // a new page. The flat layout puts them in the report's column header.
    if (porGrupo) {
        ui::ReportGroup g;
        g.name = QStringLiteral("grupo");
        g.field = QStringLiteral("chaveGrupo");
        g.reprintHeaderOnNewPage = true;
        g.keepWithDetail = true;
        ReportBand cab(60, {ReportItem::label(100, 45, QStringLiteral("Grupo:")).setBold(),
                            ReportItem::field(250, 45, QStringLiteral("grupo")).setBold()});
        if (inventario)
            cab.items << ReportItem::field(1150, 45, QStringLiteral("empresaGrupo"));
        g.header << cab << ReportBand(55, titulos);
        QList<ReportItem> rodape{ReportItem::label(380, 35, QStringLiteral("Total do Grupo:")).setBold()};
        rodape << somas;
        g.footer << ReportBand(60, rodape);
        // Applies to the footer band just added, so it must come after it.
        g.footer.last().spaceAfter = 20;
        r.groups << g;
    } else {
        r.columnHeader << ReportBand(55, titulos);
    }
    r.detail << ReportBand(42, linha);
    QList<ReportItem> geral{ReportItem::line(QPointF(100, 5), QPointF(2380, 5)),
                            ReportItem::label(380, 45, QStringLiteral("Total Geral:")).setBold()};
    // Each sum is copied and moved from 35 to 45 to sit level with the "Total Geral:" label. The
    // loop works on copies, so somas keeps the position used in the group footer.
    for (ReportItem i : somas) {
        i.at.setY(45);
        geral << i;
    }
    r.summary << ReportBand(60, geral);
    return r;
}

}  // namespace kv::stock
