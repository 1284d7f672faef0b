/*
 * Turns a filter into one of two stock reports: the balance of each product up to a date, or the
 * movements of a period. The filter becomes a statement with its values bound in a map, a reader
 * makes a line struct of each row, a second step makes named text fields of the line, and the
 * layout prints by those names. Rows arrive as a list or straight from a cursor, and both ways end
 * in the same layout. Select aliases, field names and layout names must therefore change together.
 * The statement's order must also suit the report's grouping, so the filter and the layout flags
 * have to agree.
 */
#include "stock/RelatorioEstoque.h"

#include "db/ListaChaves.h"
#include "db/RowCursor.h"
#include "stock/ColunasProduto.h"

namespace kv::stock {

namespace {

using ui::ReportBand;
using ui::ReportItem;

// Row masks show quantities to three places and money to two, and the sums have masks of their
// own. The movement layout uses one four-place mask for its six figures, quantities and costs
// alike.
const QString kQtdeSaldo = QStringLiteral("#,##0.000");
const QString kValorSaldo = QStringLiteral("#,##0.00");
const QString kTotalQtde = QStringLiteral("#,###,##0.000");
const QString kTotalValor = QStringLiteral("#,###,##0.00");
const QString kNumeroMov = QStringLiteral("###,###,###,##0.0000");

// The list conditions take their values as variants, so the integer keys are wrapped one by one,
// in the caller's order and with duplicates kept.
QVariantList inteiros(const QList<int>& lista)
{
    QVariantList v;
    for (int i : lista)
        v << i;
    return v;
}

// Codes are trimmed before they are bound, so a code that arrives padded with blanks is compared
// by its text alone.
QVariantList textos(const QStringList& lista)
{
    QVariantList v;
    for (const QString& s : lista)
        v << s.trimmed();
    return v;
}

// The conditions of the filter lists, shared by both reports; the product
// list by key or by its group's code.
QStringList condicoesDasListas(const FiltroRelatorioEstoque& f, QVariantMap& p, const QString& grupo)
{
    // An empty division, movement or product list adds no condition and so lets everything
    // through. Companies differ: with none chosen and todasEmpresas off, the user's own companies
    // still limit the rows. Each list passes its own prefix to keep the parameters apart in `p`.
    // The conditions name the alias EM, which the calling statement must define. The product
    // condition has to stay last, because sqlMovimentoEstoque replaces the last one.
    QStringList c;
    if (!f.empresas.isEmpty())
        c << db::CondicaoEmLista(QStringLiteral("EM.CECODEMP"), textos(f.empresas), QStringLiteral("EMP"), p);
    else if (!f.todasEmpresas)
        c << db::CondicaoEmLista(QStringLiteral("EM.CECODEMP"), textos(f.empresasDoUsuario), QStringLiteral("EMU"),
                                 p);
    if (!f.divisoes.isEmpty())
        c << db::CondicaoEmLista(QStringLiteral("EM.DV_REGISTRO"), inteiros(f.divisoes), QStringLiteral("DIV"), p);
    if (!f.movimentacoes.isEmpty())
        c << db::CondicaoEmLista(QStringLiteral("EM.EMT_REGISTRO"), inteiros(f.movimentacoes),
                                 QStringLiteral("EMT"), p);
    if (!f.produtos.isEmpty())
        c << (f.porGrupo ? db::CondicaoEmLista(grupo, inteiros(f.produtos), QStringLiteral("GRP"), p)
                         : db::CondicaoEmLista(QStringLiteral("EM.PR_REGISTRO"), inteiros(f.produtos),
                                               QStringLiteral("PRD"), p));
    return c;
}

// Figures travel to the layout as text made with four places; the field's mask then decides how
// many are printed.
QString numero(const Decimal& d)
{
    return d.toString(4);
}

// The item's x is the left edge of a box `largura` wide, and the text ends at x + largura. To end
// a figure at 1000 in a box of 250, the item is placed at 750.
ReportItem direita(ReportItem i, double largura)
{
    return i.aligned(ReportItem::Align::Right, largura);
}

// Logo, title, company, division, period, issue, user and the message box,
// over `largura` units of page.
ReportBand cabecalhoComum(const QString& titulo, const QString& rotuloPeriodo, const CabecalhoRelatorioEstoque& c,
                          double largura, bool usuarioComRotulo)
{
    // Right edge of the content, 100 units inside the page. For the 2480 page it is 2380, so the
    // issue and user texts start at 1680 and end there; for the 3508 page it is 3408 and they
    // start at 2708. The message box takes its width from the same value.
    const double fim = largura - 100;
    ReportBand b(
        430, {ReportItem::label(330, 80, titulo).size(12).setBold(),
              ReportItem::label(330, 150, QStringLiteral("Empresa:")).setBold(),
              ReportItem::label(520, 150, c.empresa),
              ReportItem::label(330, 200, QStringLiteral("Divisão:")).setBold(),
              ReportItem::label(520, 200, c.divisao),
              ReportItem::label(330, 250, rotuloPeriodo).setBold(),
              ReportItem::label(520, 250, c.periodo),
              direita(ReportItem::sys(fim - 700, 150, ReportItem::SystemValue::DateTime, QStringLiteral("Emissão: ")),
                      700),
              ReportItem::rect(QRectF(100, 280, fim - 100, 130)),
              ReportItem::label(115, 315, QStringLiteral("Mensagem")).setBold(),
              ReportItem::label(115, 360, c.mensagem)});
    // The balance layouts get "Usuário: " in the text; the movement one prints it.
    b.items << direita(ReportItem::label(fim - 700, 200, usuarioComRotulo ? c.usuario
                                                                          : QStringLiteral("Usuário: ") + c.usuario),
                       700);
    // The logo is optional: without an image the item is left out and the titles keep their place
    // at 330.
    if (!c.logotipo.isNull())
        b.items << ReportItem::image(QRectF(100, 30, 200, 200), c.logotipo);
    return b;
}

// The balance row's fields as the layouts print them.
QVariantMap registroSaldo(const LinhaSaldoEstoque& l)
{
    // These keys are the names that the layout's fields, totals, group key and class test ask for.
    // PR_MINIMO and PR_MAXIMO are not printed by either balance layout, but the class test reads
    // them back from here, so they must stay.
    return {{QStringLiteral("CECODEMP"), l.CECODEMP},
            {QStringLiteral("EM_RAZAO"), l.EM_RAZAO},
            {QStringLiteral("DV_REGISTRO"), QString::number(l.DV_REGISTRO)},
            {QStringLiteral("DV_DESCRICAO"), l.DV_DESCRICAO},
            {QStringLiteral("GR_CODIGO"), QString::number(l.GR_CODIGO)},
            {QStringLiteral("GR_DESCRICAO"), l.GR_DESCRICAO},
            {QStringLiteral("PR_CHAVE01"), l.PR_CHAVE01},
            {QStringLiteral("PR_DESCRICAO"), l.PR_DESCRICAO},
            {QStringLiteral("Descricao"), l.Descricao()},
            {QStringLiteral("PR_UNDVENDA"), l.PR_UNDVENDA},
            {QStringLiteral("PR_VLRVENDA"), numero(l.PR_VLRVENDA)},
            {QStringLiteral("PR_MINIMO"), numero(l.PR_MINIMO)},
            {QStringLiteral("PR_MAXIMO"), numero(l.PR_MAXIMO)},
            {QStringLiteral("CUSTO_MEDIO"), numero(l.CUSTO_MEDIO)},
            {QStringLiteral("SALDO_ATUAL"), numero(l.SALDO_ATUAL)},
            {QStringLiteral("TOT_CUSTO"), numero(l.TOT_CUSTO)},
            {QStringLiteral("TOT_VENDA"), numero(l.TOT_VENDA)}};
}

// The movement row's fields as the layout prints them: grouped by product
// (code and description) or by date.
QVariantMap registroMovimento(const LinhaMovimentoEstoque& l, bool ordemData)
{
    // The day without its hour, since it may be the group's value: movements at 08:00 and 17:30 of
    // one day then give the same text and stay under one header.
    const QString data = l.EM_DATA.date().toString(QStringLiteral("dd/MM/yyyy"));
    // `ordemData` swaps the roles of code and date: whichever is not the group's value goes to
    // campo1 in the row. By date the second heading is left blank, as a day covers many products.
    // The average cost total is worked out here and not read from the view: a balance of 12.5 at
    // 3.20 gives 40.
    return {{QStringLiteral("grupo"), ordemData ? data : l.codigo},
            {QStringLiteral("grupo2"), ordemData ? QString() : l.PR_DESCRICAO},
            {QStringLiteral("campo1"), ordemData ? l.codigo : data},
            {QStringLiteral("TIPO_MOV"), l.TIPO_MOV},
            {QStringLiteral("EMT_DESCRICAO"), l.EMT_DESCRICAO},
            {QStringLiteral("DOCUMENTO"), l.DOCUMENTO},
            {QStringLiteral("NF_TIPO"), l.NF_TIPO},
            {QStringLiteral("EM_QTDE"), numero(l.EM_QTDE)},
            {QStringLiteral("EM_CUSTO"), numero(l.EM_CUSTO)},
            {QStringLiteral("EM_CUSTO_TOTAL"), numero(l.EM_CUSTO_TOTAL)},
            {QStringLiteral("SALDO_ATU"), numero(l.SALDO_ATU)},
            {QStringLiteral("EM_CUSTO_MEDIO"), numero(l.EM_CUSTO_MEDIO)},
            {QStringLiteral("CUSTO_MEDIO_TOTAL"), (l.SALDO_ATU * l.EM_CUSTO_MEDIO).toString(8)}};
}

// The columns of the money and quantity fields, shared by the titles, the
// rows and the sums: right ends at these x.
constexpr double kVenda = 1000, kCusto = 1250, kUn = 1290, kSaldo = 1700, kTotCusto = 2040, kTotVenda = 2380;

// Headings for both balance layouts. The first two columns are the caller's, the rest sit on the
// shared right ends. The rule is drawn at y + 12, so the band must be taller than that: y 100 goes
// in a band of 120, y 40 in one of 60.
QList<ReportItem> titulosSaldo(double y, const QString& primeiro, double xSegundo, const QString& segundo)
{
    return {ReportItem::label(100, y, primeiro).setBold(),
            ReportItem::label(xSegundo, y, segundo).setBold(),
            direita(ReportItem::label(kVenda - 250, y, QStringLiteral("Vlr. Venda")).setBold(), 250),
            direita(ReportItem::label(kCusto - 250, y, QStringLiteral("Vlr. Custo")).setBold(), 250),
            ReportItem::label(kUn, y, QStringLiteral("UN.")).setBold(),
            direita(ReportItem::label(kSaldo - 300, y, QStringLiteral("Qtde. (Saldo)")).setBold(), 300),
            direita(ReportItem::label(kTotCusto - 300, y, QStringLiteral("Tot. Custo")).setBold(), 300),
            direita(ReportItem::label(kTotVenda - 300, y, QStringLiteral("Tot. Venda")).setBold(), 300),
            ReportItem::line(QPointF(100, y + 12), QPointF(2380, y + 12))};
}

// The figures under the headings of titulosSaldo, with the same boxes; a change of width or place
// has to be made in both and in somasSaldo, or the columns drift apart.
QList<ReportItem> valoresSaldo(double y)
{
    return {direita(ReportItem::field(kVenda - 250, y, QStringLiteral("PR_VLRVENDA")).withMask(kValorSaldo), 250),
            direita(ReportItem::field(kCusto - 250, y, QStringLiteral("CUSTO_MEDIO")).withMask(kValorSaldo), 250),
            ReportItem::field(kUn, y, QStringLiteral("PR_UNDVENDA")),
            direita(ReportItem::field(kSaldo - 300, y, QStringLiteral("SALDO_ATUAL")).withMask(kQtdeSaldo), 300),
            direita(ReportItem::field(kTotCusto - 300, y, QStringLiteral("TOT_CUSTO")).withMask(kValorSaldo), 300),
            direita(ReportItem::field(kTotVenda - 300, y, QStringLiteral("TOT_VENDA")).withMask(kValorSaldo), 300)};
}

// Sums for the group footer and for the final summary. The names saldo, custo and venda are those
// of the totals declared in relatorioSaldoEstoque. The caption starts at the unit column, which
// has nothing to add up; the prices have no sum either.
QList<ReportItem> somasSaldo(double y, const QString& rotulo)
{
    return {ReportItem::label(kUn, y, rotulo).setBold(),
            direita(ReportItem::total(kSaldo - 300, y, QStringLiteral("saldo"), kTotalQtde).setBold(), 300),
            direita(ReportItem::total(kTotCusto - 300, y, QStringLiteral("custo"), kTotalValor).setBold(), 300),
            direita(ReportItem::total(kTotVenda - 300, y, QStringLiteral("venda"), kTotalValor).setBold(), 300)};
}

}  // namespace

// Maps the text of a report type to the product column used as its code. Text that is not a whole
// number gives nullopt, which the caller must tell apart from a column. A number outside 2 to 5
// falls back to PR_CODIGO, so " 3 " gives PR_CHAVE02 while "1" and "9" give PR_CODIGO.
std::optional<QString> colunaRelatorioEstoque(const QString& tipo)
{
    bool ok = false;
    const int n = tipo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    switch (n) {
    case 2:
        return QStringLiteral("PR_CHAVE01");
    case 3:
        return QStringLiteral("PR_CHAVE02");
    case 4:
        return QStringLiteral("PR_CHAVE03");
    case 5:
        return QStringLiteral("PR_BARRAS");
    default:
        return QStringLiteral("PR_CODIGO");
    }
}

// Zero belongs to Negativo, so Positivo and Negativo together cover each balance exactly once. The
// limits are strict: with a maximum of 50, a balance of 50 is not above it. The statement reads a
// missing limit as 0, hence a product with no maximum counts as above it with any positive
// balance, and one with no minimum is below it when its balance is negative.
bool pertenceAClasse(ClasseSaldo classe, const LinhaSaldoEstoque& l)
{
    switch (classe) {
    case ClasseSaldo::Positivo:
        return l.SALDO_ATUAL > Decimal();
    case ClasseSaldo::Negativo:
        return l.SALDO_ATUAL <= Decimal();
    case ClasseSaldo::AcimaMaximo:
        return l.SALDO_ATUAL > l.PR_MAXIMO;
    case ClasseSaldo::AbaixoMinimo:
        return l.SALDO_ATUAL < l.PR_MINIMO;
    case ClasseSaldo::Todos:
        break;
    }
    return true;
}

namespace {

// The balance statement with its values bound in `p`. The movements up to
// the date are first reduced to their companies, divisions and products, and
// only those rows meet the product, its group, the company and the division
// (each a key of its table) and the two figures read per row.
QString sqlSaldoEstoque(const FiltroRelatorioEstoque& f, QVariantMap& p)
{
    // A column name cannot be a bound value, so it goes into the statement's text. Whichever
    // column is chosen comes back under the alias PR_CHAVE01, which lets the reader and the
    // layouts use one name.
    const QString F = ColunaCodigoProduto(f.coluna);
    const QString codigo = F.compare(QLatin1String("PR_CHAVE01"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("PRD.PR_CHAVE01")
                               : QStringLiteral("cast(PRD.%1 as varchar(13))").arg(F);
    // The movement lists narrow the movements; a list of group codes narrows
    // the products. Products of one code keep the order of their keys.
    FiltroRelatorioEstoque movimentos = f;
    // Clearing the products on the copy keeps group codes from being compared with product keys.
    // It also means the empty group expression passed below is never used: the product branch runs
    // only for a list of keys.
    if (f.porGrupo)
        movimentos.produtos.clear();
    // The date condition is there for any filter, so the inner "where" always has something to
    // follow it. The cast drops the hour, which lets movements at any time of the last day count.
    QStringList condicoes{QStringLiteral("cast(EM.EM_DATA as date) <= :DATA_FIM")};
    condicoes << condicoesDasListas(movimentos, p, QString());
    // The group condition stands outside the inner select because the group table is joined only
    // there. A product without a group has a null GR_CODIGO after the left join, fails the
    // condition and leaves the result.
    const QString grupos =
        f.porGrupo && !f.produtos.isEmpty()
            ? QStringLiteral(" where ") +
                  db::CondicaoEmLista(QStringLiteral("GR.GR_CODIGO"), inteiros(f.produtos), QStringLiteral("GRP"), p)
            : QString();
    // The grouped layout opens a new group whenever company, division or group code changes, so
    // these three must lead the order; otherwise one group would be split into several headers and
    // subtotals. Sorting uses the column itself and not its cast: numbers put 9 before 10, where
    // text would put 10 first.
    const QString ordem =
        f.agruparGrupos
            ? QStringLiteral("order by EM.CECODEMP, EM.DV_REGISTRO, GR.GR_CODIGO, PRD.%1, EM.PR_REGISTRO").arg(F)
            : QStringLiteral("order by PRD.%1, EM.CECODEMP, EM.DV_REGISTRO, GR.GR_CODIGO, DIV.DV_DESCRICAO, "
                             "EM.PR_REGISTRO, PRD.GR_REGISTRO")
                  .arg(F);
    // The average cost of the last movement up to the date by key; the
    // balance through the model's own procedure, counting inventories.
    const QString sql =
        QStringLiteral(
            "select EM.CECODEMP, EMP.EM_RAZAO, EM.DV_REGISTRO, DIV.DV_DESCRICAO, EM.PR_REGISTRO, "
            "PRD.GR_REGISTRO, %1 as PR_CHAVE01, GR.GR_CODIGO, GR.GR_DESCRICAO, PRD.PR_DESCRICAO, "
            "coalesce(PRD.PR_VLRVENDA, 0) as PR_VLRVENDA, PRD.PR_UNDVENDA, coalesce(PRD.PR_MINIMO, 0) as PR_MINIMO, "
            "coalesce(PRD.PR_MAXIMO, 0) as PR_MAXIMO, "
            "coalesce((select first 1 B.EM_CUSTO_MEDIO from ESTOQUE_MOVIMENTO_DETALHE B where B.CECODEMP = "
            "EM.CECODEMP and B.DV_REGISTRO = EM.DV_REGISTRO and B.PR_REGISTRO = EM.PR_REGISTRO and "
            "cast(B.EM_DATA as date) <= :DATA_CUSTO order by B.EM_ID desc), 0) as CUSTO_MEDIO, "
            "coalesce((select S.SALDO from ESTOQUE_OBTER_SALDO(EM.CECODEMP, EM.DV_REGISTRO, EM.PR_REGISTRO, "
            ":DATA_SALDO, 1) S), 0) as SALDO_ATUAL "
            "from (select EM.CECODEMP, EM.DV_REGISTRO, EM.PR_REGISTRO from ESTOQUE_MOVIMENTO_DETALHE EM where %2 "
            "group by EM.CECODEMP, EM.DV_REGISTRO, EM.PR_REGISTRO) EM "
            "left join PRODUTOS PRD on EM.PR_REGISTRO = PRD.PR_REGISTRO "
            "left join GRUPOPRODUTO GR on PRD.GR_REGISTRO = GR.GR_REGISTRO "
            "left join EMPRESAS EMP on EM.CECODEMP = EMP.CECODEMP left join DIVISAO DIV on EM.CECODEMP = "
            "DIV.CECODEMP and EM.DV_REGISTRO = DIV.DV_REGISTRO%3 %4")
            .arg(codigo, condicoes.join(QStringLiteral(" and ")), grupos, ordem);
    // The final date is bound three times, once for each place that needs it. The two comparisons
    // get the plain day; the balance procedure gets a date with time, set at midnight.
    p.insert(QStringLiteral("DATA_FIM"), f.dataFinal);
    p.insert(QStringLiteral("DATA_CUSTO"), f.dataFinal);
    p.insert(QStringLiteral("DATA_SALDO"), QDateTime(f.dataFinal, QTime(0, 0)));
    return sql;
}

// Columns are read by the names that sqlSaldoEstoque selects, so a renamed alias must be changed
// here too.
LinhaSaldoEstoque lerLinhaSaldo(const db::RowCursor& c)
{
    LinhaSaldoEstoque l;
    l.CECODEMP = c.text(QStringLiteral("CECODEMP"));
    l.EM_RAZAO = c.text(QStringLiteral("EM_RAZAO"));
    l.DV_REGISTRO = int(c.integer(QStringLiteral("DV_REGISTRO")));
    l.DV_DESCRICAO = c.text(QStringLiteral("DV_DESCRICAO"));
    l.PR_REGISTRO = int(c.integer(QStringLiteral("PR_REGISTRO")));
    l.GR_REGISTRO = int(c.integer(QStringLiteral("GR_REGISTRO")));
    l.PR_CHAVE01 = c.text(QStringLiteral("PR_CHAVE01"));
    l.GR_CODIGO = int(c.integer(QStringLiteral("GR_CODIGO")));
    l.GR_DESCRICAO = c.text(QStringLiteral("GR_DESCRICAO"));
    l.PR_DESCRICAO = c.text(QStringLiteral("PR_DESCRICAO"));
    l.PR_UNDVENDA = c.text(QStringLiteral("PR_UNDVENDA"));
    l.PR_VLRVENDA = c.decimal(QStringLiteral("PR_VLRVENDA"));
    l.PR_MINIMO = c.decimal(QStringLiteral("PR_MINIMO"));
    l.PR_MAXIMO = c.decimal(QStringLiteral("PR_MAXIMO"));
    l.CUSTO_MEDIO = c.decimal(QStringLiteral("CUSTO_MEDIO"));
    l.SALDO_ATUAL = c.decimal(QStringLiteral("SALDO_ATUAL"));
    // The totals are worked out from the row's own figures: a balance of 10 at a cost of 2.50 and
    // a price of 4.00 gives 25 and 40. A negative balance gives negative totals, which lower the
    // sums of the report.
    l.TOT_CUSTO = l.SALDO_ATUAL * l.CUSTO_MEDIO;
    l.TOT_VENDA = l.SALDO_ATUAL * l.PR_VLRVENDA;
    return l;
}

// The movements' statement with its values bound in `p`.
QString sqlMovimentoEstoque(const FiltroRelatorioEstoque& f, QVariantMap& p)
{
    const QString F = ColunaCodigoProduto(f.coluna);
    QStringList condicoes{QStringLiteral("cast(EM.EM_DATA as date) between :DATA_INI and :DATA_FIM")};
    QVariantList tipos;
    if (!f.todos)
        for (QChar letra : QStringLiteral("ESAIDTR"))
            if (f.tipos.contains(letra))
                tipos << QString(letra);
    if (!tipos.isEmpty())
        condicoes << db::CondicaoEmLista(QStringLiteral("EM.TIPO_MOV"), tipos, QStringLiteral("TM"), p);
    condicoes << condicoesDasListas(f, p, QStringLiteral("G.GR_CODIGO"));
    // The view is filtered by the group's key while the list holds group codes, so the last
    // condition is wrapped in a subselect that turns codes into keys. That subselect is also what
    // defines the alias G. The test for a filled list matters: without products the last condition
    // would be another list's, or the date's, and would be lost.
    if (f.porGrupo && !f.produtos.isEmpty())
        condicoes.last() = QStringLiteral("EM.GR_REGISTRO in (select G.GR_REGISTRO from GRUPOPRODUTO G where %1)")
                               .arg(condicoes.last());
    // The sort starts with what the report groups by, the date or the product's code, and ends
    // with EM_ID so that movements of the same moment keep a fixed order.
    const QString sql = QStringLiteral("select EM.EM_ID, EM.CECODEMP, EM.DV_REGISTRO, EM.PR_REGISTRO, EM.EM_DATA, "
                                 "EM.TIPO_MOV, EM.EMT_DESCRICAO, EM.DOCUMENTO, EM.NF_TIPO, EM.%1 as CODIGO, "
                                 "EM.PR_DESCRICAO, EM.EM_QTDE, EM.EM_CUSTO, EM.EM_CUSTO_TOTAL, EM.SALDO_ATU, "
                                 "EM.EM_CUSTO_MEDIO from VW_ESTOQUE_MOVIMENTO_001 EM where %2 order by %3")
                      .arg(F, condicoes.join(QStringLiteral(" and ")),
                           f.ordemData ? QStringLiteral("EM.EM_DATA, EM.%1, EM.EM_ID").arg(F)
                                       : QStringLiteral("EM.%1, EM.EM_DATA, EM.EM_ID").arg(F));
    p.insert(QStringLiteral("DATA_INI"), f.dataInicial);
    p.insert(QStringLiteral("DATA_FIM"), f.dataFinal);
    return sql;
}

// The chosen code column arrives as CODIGO, whatever its real name. EM_DATA keeps its hour here;
// registroMovimento cuts it to the day.
LinhaMovimentoEstoque lerLinhaMovimento(const db::RowCursor& c)
{
    LinhaMovimentoEstoque l;
    l.EM_ID = int(c.integer(QStringLiteral("EM_ID")));
    l.CECODEMP = c.text(QStringLiteral("CECODEMP"));
    l.DV_REGISTRO = int(c.integer(QStringLiteral("DV_REGISTRO")));
    l.PR_REGISTRO = int(c.integer(QStringLiteral("PR_REGISTRO")));
    l.EM_DATA = c.value(QStringLiteral("EM_DATA")).toDateTime();
    l.TIPO_MOV = c.text(QStringLiteral("TIPO_MOV"));
    l.EMT_DESCRICAO = c.text(QStringLiteral("EMT_DESCRICAO"));
    l.DOCUMENTO = c.text(QStringLiteral("DOCUMENTO"));
    l.NF_TIPO = c.text(QStringLiteral("NF_TIPO"));
    l.codigo = c.text(QStringLiteral("CODIGO"));
    l.PR_DESCRICAO = c.text(QStringLiteral("PR_DESCRICAO"));
    l.EM_QTDE = c.decimal(QStringLiteral("EM_QTDE"));
    l.EM_CUSTO = c.decimal(QStringLiteral("EM_CUSTO"));
    l.EM_CUSTO_TOTAL = c.decimal(QStringLiteral("EM_CUSTO_TOTAL"));
    l.SALDO_ATU = c.decimal(QStringLiteral("SALDO_ATU"));
    l.EM_CUSTO_MEDIO = c.decimal(QStringLiteral("EM_CUSTO_MEDIO"));
    return l;
}

}  // namespace

// The statement is built in a step of its own because that step also fills `p`. Nested in the call
// below, the order of the arguments would be unspecified in C++ and `p` could be taken before it
// was filled.
QList<LinhaSaldoEstoque> linhasSaldoEstoque(const FiltroRelatorioEstoque& f)
{
    QVariantMap p;
    const QString sql = sqlSaldoEstoque(f, p);
    return db::lerTodas(sql, p, &lerLinhaSaldo);
}

// Uses the statement and reader of linhasSaldoEstoque, but converts each cursor row directly to
// the layout's fields instead of collecting the lines first. The source shares ownership of the
// cursor, which therefore outlives this call.
std::shared_ptr<ui::ReportDataSource> fonteSaldoEstoque(const FiltroRelatorioEstoque& f)
{
    QVariantMap p;
    const QString sql = sqlSaldoEstoque(f, p);
    return ui::ReportDataSource::fromCursor(std::make_shared<db::RowCursor>(sql, p), [](const db::RowCursor& c) {
        return registroSaldo(lerLinhaSaldo(c));
    });
}

QList<LinhaMovimentoEstoque> linhasMovimentoEstoque(const FiltroRelatorioEstoque& f)
{
    QVariantMap p;
    const QString sql = sqlMovimentoEstoque(f, p);
    return db::lerTodas(sql, p, &lerLinhaMovimento);
}

// The sort follows f.ordemData while the fields follow `ordemData`, so both must hold the same
// value. Rows sorted by product but grouped by date would open a new header at nearly every change
// of day.
std::shared_ptr<ui::ReportDataSource> fonteMovimentoEstoque(const FiltroRelatorioEstoque& f, bool ordemData)
{
    QVariantMap p;
    const QString sql = sqlMovimentoEstoque(f, p);
    // `ordemData` is captured by value because the source calls the function after this one has
    // returned, when a reference to the parameter would dangle.
    return ui::ReportDataSource::fromCursor(
        std::make_shared<db::RowCursor>(sql, p),
        [ordemData](const db::RowCursor& c) { return registroMovimento(lerLinhaMovimento(c), ordemData); });
}

// One company is shown with its full item text, several only by their codes joined with commas,
// such as "01, 02, 03", to keep the line short. `codigos` is read only in that last case.
QString rotuloEmpresas(const QStringList& itens, const QStringList& codigos)
{
    if (itens.isEmpty())
        return QStringLiteral("Todas");
    if (itens.size() == 1)
        return itens.first();
    return codigos.join(QStringLiteral(", "));
}

QString rotuloDivisoes(const QStringList& itens)
{
    return itens.isEmpty() ? QStringLiteral("Todas") : itens.first();
}

QString sufixoClasse(ClasseSaldo classe)
{
    switch (classe) {
    case ClasseSaldo::Positivo:
        return QStringLiteral(" - Positivo");
    case ClasseSaldo::Negativo:
        return QStringLiteral(" - Negativo");
    case ClasseSaldo::AcimaMaximo:
        return QStringLiteral(" - Acima do Máximo");
    case ClasseSaldo::AbaixoMinimo:
        return QStringLiteral(" - Abaixo do Minimo");
    case ClasseSaldo::Todos:
        break;
    }
    return {};
}

// Converts the lines to the same fields the cursor source gives and hands them to the other
// overload, so there is one layout to maintain. The lines must already be in the order the chosen
// layout needs.
ui::BandedReport relatorioSaldoEstoque(const QList<LinhaSaldoEstoque>& linhas, bool agrupado, ClasseSaldo classe,
                                       const CabecalhoRelatorioEstoque& cabecalho)
{
    QList<QVariantMap> rows;
    rows.reserve(linhas.size());
    for (const LinhaSaldoEstoque& l : linhas)
        rows << registroSaldo(l);
    return relatorioSaldoEstoque(ui::ReportDataSource::fromRows(rows), agrupado, classe, cabecalho);
}

// Lays out the balance in one of two forms: by company, division and product group with subtotals,
// or as a plain list of two-line rows. `agrupado` expects a source built with agruparGrupos set,
// because the groups are found by comparing neighbouring rows.
ui::BandedReport relatorioSaldoEstoque(std::shared_ptr<ui::ReportDataSource> fonte, bool agrupado,
                                       ClasseSaldo classe, const CabecalhoRelatorioEstoque& cabecalho)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Relatório de Saldo do Produto");
    r.family = QStringLiteral("Liberation Sans");
    r.pageSize = QSizeF(2480, 3508);
    r.printIfEmpty = true;
    r.source = std::move(fonte);
    // Each total pairs a name with the field it adds up. somasSaldo asks for these names in the
    // group footer and in the summary.
    r.totals << ui::ReportTotal{QStringLiteral("saldo"), QStringLiteral("SALDO_ATUAL"), {}}
             << ui::ReportTotal{QStringLiteral("custo"), QStringLiteral("TOT_CUSTO"), {}}
             << ui::ReportTotal{QStringLiteral("venda"), QStringLiteral("TOT_VENDA"), {}};
    r.pageHeader << cabecalhoComum(QStringLiteral("Relatório de Saldo do Produto") + sufixoClasse(classe),
                                   QStringLiteral("Data:"), cabecalho, 2480, true);
    // The class is the layout's: a row outside it leaves the page and the sums.
    const auto naClasse = [classe](ReportBand&, const ui::ReportContext& c) {
        // A partial line is enough, since pertenceAClasse looks at nothing but the balance and the
        // two limits. They come from the text fields of the row, so this works alike for both
        // kinds of source. The test is made here and not in the statement, so the same rows serve
        // any class.
        LinhaSaldoEstoque l;
        l.SALDO_ATUAL = c.decimal(QStringLiteral("SALDO_ATUAL"));
        l.PR_MINIMO = c.decimal(QStringLiteral("PR_MINIMO"));
        l.PR_MAXIMO = c.decimal(QStringLiteral("PR_MAXIMO"));
        return pertenceAClasse(classe, l);
    };
    if (agrupado) {
        ui::ReportGroup g;
        g.name = QStringLiteral("grupo");
        // The separator keeps different groups from giving one key: company 1 with division 23 and
        // company 12 with division 3 would both read "123" without it.
        g.key = [](const ui::ReportContext& c) {
            return QVariant(c.text(QStringLiteral("CECODEMP")) + QLatin1Char('|') +
                            c.text(QStringLiteral("DV_REGISTRO")) + QLatin1Char('|') +
                            c.text(QStringLiteral("GR_CODIGO")));
        };
        ReportBand linhaGrupo(
            120, {ReportItem::label(100, 40, QStringLiteral("Empresa:")).setBold(),
                  ReportItem::expr(280, 40,
                                   [](const ui::ReportContext& c) {
                                       return c.text(QStringLiteral("CECODEMP")) + QStringLiteral(" - ") +
                                              c.text(QStringLiteral("EM_RAZAO"));
                                   }),
                  ReportItem::label(1000, 40, QStringLiteral("Divisão:")).setBold(),
                  ReportItem::expr(1170, 40,
                                   [](const ui::ReportContext& c) {
                                       return c.text(QStringLiteral("DV_REGISTRO")) + QStringLiteral(" - ") +
                                              c.text(QStringLiteral("DV_DESCRICAO"));
                                   }),
                  ReportItem::label(1700, 40, QStringLiteral("Grupo:")).setBold(),
                  ReportItem::expr(1840, 40, [](const ui::ReportContext& c) {
                      return c.text(QStringLiteral("GR_CODIGO")) + QStringLiteral(" - ") +
                             c.text(QStringLiteral("GR_DESCRICAO"));
                  })});
        linhaGrupo.items << titulosSaldo(100, QStringLiteral("Código"), 330, QStringLiteral("Descrição"));
        // The group takes a copy of the band, so the headings must be added before this line. They
        // are part of the group's header, and the reprint on a new page therefore repeats both the
        // names and the column titles.
        g.header << linhaGrupo;
        g.reprintHeaderOnNewPage = true;
        g.footer << ReportBand(60, somasSaldo(40, QStringLiteral("Total Grupo:")));
        g.footer.last().spaceAfter = 20;
        // The group is also copied, which is why its footer and spacing are finished first.
        r.groups << g;
        ReportBand d(45, {ReportItem::field(100, 35, QStringLiteral("PR_CHAVE01")),
                          ReportItem::field(330, 35, QStringLiteral("PR_DESCRICAO"))});
        d.items << valoresSaldo(35);
        d.beforePrint = naClasse;
        r.detail << d;
    } else {
        r.columnHeader << ReportBand(60, titulosSaldo(40, QStringLiteral("Empresa"), 300, QStringLiteral("Divisão")));
        // Two lines to a row: the description alone at 35, then company, division and figures at
        // 80. The long text thus has the full width and cannot run into the price column.
        ReportBand d(95, {ReportItem::field(100, 35, QStringLiteral("Descricao")).setItalic(),
                          ReportItem::field(100, 80, QStringLiteral("CECODEMP")),
                          ReportItem::field(300, 80, QStringLiteral("DV_REGISTRO"))});
        d.items << valoresSaldo(80);
        d.beforePrint = naClasse;
        r.detail << d;
    }
    ReportBand resumo(70, {ReportItem::line(QPointF(100, 10), QPointF(2380, 10))});
    resumo.items << somasSaldo(55, QStringLiteral("Total:"));
    r.summary << resumo;
    r.pageFooter << ReportBand(
        60, {ReportItem::line(QPointF(100, 5), QPointF(2380, 5)), ReportItem::label(100, 45, cabecalho.processado),
             direita(ReportItem::sys(1880, 45, ReportItem::SystemValue::PageOfPages, QStringLiteral("FL.: ")), 500)});
    return r;
}

ui::BandedReport relatorioMovimentoEstoque(const QList<LinhaMovimentoEstoque>& linhas, bool ordemData,
                                           const CabecalhoRelatorioEstoque& cabecalho)
{
    QList<QVariantMap> rows;
    rows.reserve(linhas.size());
    for (const LinhaMovimentoEstoque& l : linhas)
        rows << registroMovimento(l, ordemData);
    return relatorioMovimentoEstoque(ui::ReportDataSource::fromRows(rows), ordemData, cabecalho);
}

// Lays out the movements on the wide page, grouped by product or by day. `ordemData` only chooses
// headings here; the fields were already arranged by registroMovimento, so it must be the value
// used to build the source.
ui::BandedReport relatorioMovimentoEstoque(std::shared_ptr<ui::ReportDataSource> fonte, bool ordemData,
                                           const CabecalhoRelatorioEstoque& cabecalho)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Relatório de Movimentação de  Estoque");
    r.family = QStringLiteral("Liberation Sans");
    r.pageSize = QSizeF(3508, 2480);
    r.printIfEmpty = true;
    r.source = std::move(fonte);
    r.pageHeader << cabecalhoComum(QStringLiteral("Relatório de Movimentação de  Estoque"), QStringLiteral("Período:"),
                                   cabecalho, 3508, false);
    // Right ends of the six figures. The titles and field names below go by the same index, so a
    // new column needs an entry in all three arrays and a higher loop limit.
    const double numeros[] = {1830, 2150, 2470, 2790, 3110, 3408};
    const char* titulosNumero[] = {"Quantidade", "Custo Unitário", "Custo Total", "Saldo", "Custo Médio",
                                   "Custo Médio Total"};
    // Quantity, unit cost, total cost, balance, average cost and its total.
    const char* ordemCampos[] = {"EM_QTDE", "EM_CUSTO", "EM_CUSTO_TOTAL", "SALDO_ATU", "EM_CUSTO_MEDIO",
                                 "CUSTO_MEDIO_TOTAL"};
    ui::ReportGroup g;
    g.name = QStringLiteral("grupo");
    // A single field is enough as the key, because registroMovimento has already put the code or
    // the day there.
    g.field = QStringLiteral("grupo");
    g.reprintHeaderOnNewPage = true;
    ReportBand cab(100, {ReportItem::field(100, 40, QStringLiteral("grupo")).setBold(),
                         ReportItem::field(450, 40, QStringLiteral("grupo2")).setBold(),
                         ReportItem::label(100, 85, ordemData ? QStringLiteral("Produto") : QStringLiteral("Data"))
                             .setBold(),
                         ReportItem::label(420, 85, QStringLiteral("Tipo")).setBold(),
                         ReportItem::label(520, 85, QStringLiteral("Movimentação")).setBold(),
                         ReportItem::label(1150, 85, QStringLiteral("Nota Fiscal")).setBold(),
                         ReportItem::label(1400, 85, QStringLiteral("Tipo")).setBold(),
                         ReportItem::line(QPointF(100, 97), QPointF(3408, 97))});
    ReportBand d(42, {ReportItem::field(100, 32, QStringLiteral("campo1")),
                      ReportItem::field(420, 32, QStringLiteral("TIPO_MOV")),
                      ReportItem::field(520, 32, QStringLiteral("EMT_DESCRICAO")),
                      ReportItem::field(1150, 32, QStringLiteral("DOCUMENTO")),
                      ReportItem::field(1400, 32, QStringLiteral("NF_TIPO"))});
    for (int i = 0; i < 6; ++i) {
        // Titles hold accented letters and are decoded as UTF-8; the field names are plain ASCII,
        // for which Latin-1 gives the same text. Title and figure share one box of 320 ending at
        // the column's x: the first runs from 1510 to 1830.
        cab.items << direita(ReportItem::label(numeros[i] - 320, 85, QString::fromUtf8(titulosNumero[i])).setBold(),
                             320);
        d.items << direita(
            ReportItem::field(numeros[i] - 320, 32, QString::fromLatin1(ordemCampos[i])).withMask(kNumeroMov), 320);
    }
    g.header << cab;
    // An empty footer that leaves 20 units between one group and the next.
    g.footer << ReportBand(20);
    r.groups << g;
    r.detail << d;
    r.pageFooter << ReportBand(
        60, {ReportItem::line(QPointF(100, 5), QPointF(3408, 5)), ReportItem::label(100, 45, cabecalho.processado),
             direita(ReportItem::sys(3108, 45, ReportItem::SystemValue::PageNumber), 300)});
    return r;
}

}  // namespace kv::stock
