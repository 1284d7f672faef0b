/*
 * Builds the printed list of loose sales exits and supplies the product entries its filter can
 * hold. The form is expected to pass its filter through verificar before relatorio, which parses
 * the same two dates again without testing them. relatorio runs one query for the exits and a
 * second for all their items, groups the items in memory by exit key, and turns everything into
 * rows of ready-formatted text. The bands then place those rows on the page, and the item lines
 * are attached only when details are asked for.
 */
#include "sales/LooseSalesReport.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/ListaChaves.h"
#include "sales/LooseSalesExit.h"
#include "sales/OrderReads.h"
#include "sales/SalesReportLogo.h"
#include "ui/NumberMask.h"
#include "users/LoggedUser.h"

#include <QHash>

namespace kv::sales {

namespace {

// Shared by unit values, item values and exit totals, so that the money columns of the report show
// two decimals alike.
const QString kValorSaida = QStringLiteral("###,###,###,##0.00");

// Text that does not fit the format, or names a day that does not exist such as 31 February, gives
// an invalid QDate. verificar relies on that to refuse it.
QDate dataDoFiltroSaidas(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The product column of the configured code kind: the code, or an access
// key for kinds 2 to 4; any other kind shows the code.
QString colunaCodigoSaidas()
{
    // The result is one of four fixed column names. Callers paste it into the SQL text, because a
    // bind can carry a value but not a column name, so text typed by a user must not be returned
    // from here.
    const QString tipo = configuracaoEmpresa().tipoCodigoCompras;
    if (tipo == QLatin1String("2"))
        return QStringLiteral("PR_CHAVE01");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("PR_CHAVE02");
    if (tipo == QLatin1String("4"))
        return QStringLiteral("PR_CHAVE03");
    return QStringLiteral("PR_CODIGO");
}

QString textoOrdemSaidas(LooseSalesReportFilter::Ordem o)
{
    // There is no default label; Data leaves the switch and shares the final return, which also
    // gives the function a value on every path.
    switch (o) {
    case LooseSalesReportFilter::Ordem::Documento:
        return QStringLiteral("Documento");
    case LooseSalesReportFilter::Ordem::Pedido:
        return QStringLiteral("Ordem Compra");
    case LooseSalesReportFilter::Ordem::Data:
        break;
    }
    return QStringLiteral("Data");
}

}  // namespace

// Looks the trimmed code up in the configured column and returns the key with the line to show. A
// blank code, or one that matches no product, gives nothing.
std::optional<ProdutoDaLista> LooseSalesReport::produto(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    // Both %1 marks take the same column name, while the typed code stays a bind. When several
    // products share an access key, the one with the lowest PR_REGISTRO wins.
    const OrderRow r = readRow(QStringLiteral("select first 1 PR_REGISTRO, %1 as CODIGO, PR_DESCRICAO from PRODUTOS "
                                              "where %1 = :C and PR_TIPO = 'P' order by PR_REGISTRO")
                                   .arg(colunaCodigoSaidas()),
                               {{QStringLiteral("C"), codigo.trimmed()}});
    if (r.isEmpty())
        return std::nullopt;
    return ProdutoDaLista{integerOf(r, QStringLiteral("PR_REGISTRO")),
                          trimmedText(r, "CODIGO") + QStringLiteral(" - ") + trimmedText(r, "PR_DESCRICAO")};
}

QList<ProdutoDaLista> LooseSalesReport::todosOsProdutos()
{
    QList<ProdutoDaLista> l;
    for (const OrderRow& r : readRows(QStringLiteral("select PR_REGISTRO, PR_CODIGO, PR_DESCRICAO from PRODUTOS where "
                                                     "PR_TIPO = 'P' order by PR_REGISTRO")))
        l << ProdutoDaLista{integerOf(r, QStringLiteral("PR_REGISTRO")),
                            trimmedText(r, "PR_CODIGO") + QStringLiteral(" - ") + trimmedText(r, "PR_DESCRICAO")};
    return l;
}

// Tests the start date before the end date and reports the first failure only, with the name of
// the edit that should get the focus.
std::optional<LooseSalesReportError> LooseSalesReport::verificar(const LooseSalesReportFilter& f)
{
    if (!dataDoFiltroSaidas(f.dataInicial).isValid())
        return LooseSalesReportError{QStringLiteral("Data inicial inválida."), QStringLiteral("MaDataI")};
    if (!dataDoFiltroSaidas(f.dataFinal).isValid())
        return LooseSalesReportError{QStringLiteral("Data final inválida."), QStringLiteral("MaDataF")};
    return std::nullopt;
}

// The rounding happens before the multiplication: 2.5 units at 10.00 count as 2 and give 20.00,
// while 3.5 units count as 4 and give 40.00.
Decimal LooseSalesReport::valorDoItem(double quantidade, const Decimal& unitario)
{
    return unitario * quantidadeInteira(quantidade);
}

ui::BandedReport LooseSalesReport::relatorio(const LooseSalesReportFilter& f, const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    QVariantMap p{{QStringLiteral("I"), dataDoFiltroSaidas(f.dataInicial)},
                  {QStringLiteral("F"), dataDoFiltroSaidas(f.dataFinal)}};
    // The cast drops the time of day, so an exit stamped in the afternoon of the last day still
    // falls within the period. The left joins keep exits that have no sales order, client or
    // payment term.
    QString sql = QStringLiteral(
        "select a.SA_REGISTRO, a.SA_DATA_EMISSAO, a.SA_DOCUMENTO, b.PV_NUMERO, e.CL_RAZAO, f.FO_DESCRICAO "
        "from SAIDA_AVULSA a left join PEDIDOVENDAS b on a.PV_REGISTRO = b.PV_REGISTRO "
        "left join CLIENTES e on a.CFCODIGO = e.CFCODIGO left join FORMAPAGTO f on a.FO_REGISTRO = f.FO_REGISTRO "
        "where cast(a.SA_DATA_EMISSAO as date) between :I and :F");
    // The product condition picks whole exits. An exit with one chosen product and two others is
    // listed with all three items, and its total covers all three.
    if (!f.produtos.isEmpty()) {
        QVariantList chaves;
        for (int k : f.produtos)
            chaves << k;
        sql += QStringLiteral(" and a.SA_REGISTRO in (select c.SA_REGISTRO from SAIDA_AVULSA_ITENS c where %1)")
                   .arg(db::CondicaoEmLista(QStringLiteral("c.PR_REGISTRO"), chaves, QStringLiteral("P"), p));
    }
    if (!f.empresa.trimmed().isEmpty()) {
        sql += QStringLiteral(" and a.CECODEMP = :E");
        p.insert(QStringLiteral("E"), f.empresa.trimmed());
    } else {
        // With no company named, a user limited to certain companies sees just those; a user with
        // access to all of them gets no company condition.
        const users::LoggedUser::Empresas empresas = users::loggedUser().empresas();
        if (!empresas.todas) {
            QVariantList codigos;
            for (const QString& c : empresas.codigos)
                codigos << c;
            sql += QStringLiteral(" and ") + db::CondicaoEmLista(QStringLiteral("a.CECODEMP"), codigos, QStringLiteral("C"), p);
        }
    }
    // The two document bounds are independent and inclusive. The typed text is trimmed and put in
    // upper case before the comparison.
    if (!f.documentoInicial.trimmed().isEmpty()) {
        sql += QStringLiteral(" and a.SA_DOCUMENTO >= :DI");
        p.insert(QStringLiteral("DI"), f.documentoInicial.trimmed().toUpper());
    }
    if (!f.documentoFinal.trimmed().isEmpty()) {
        sql += QStringLiteral(" and a.SA_DOCUMENTO <= :DF");
        p.insert(QStringLiteral("DF"), f.documentoFinal.trimmed().toUpper());
    }
    // SA_REGISTRO follows the chosen column in each case, so exits with the same date, document or
    // order number keep a fixed sequence from one print to the next.
    switch (f.ordem) {
    case LooseSalesReportFilter::Ordem::Data:
        sql += QStringLiteral(" order by a.SA_DATA_EMISSAO, a.SA_REGISTRO");
        break;
    case LooseSalesReportFilter::Ordem::Documento:
        sql += QStringLiteral(" order by a.SA_DOCUMENTO, a.SA_REGISTRO");
        break;
    case LooseSalesReportFilter::Ordem::Pedido:
        sql += QStringLiteral(" order by b.PV_NUMERO, a.SA_REGISTRO");
        break;
    }
    const QList<OrderRow> saidas = readRows(sql, p);

    // Every item of the exits listed, read once, with the product's code
    // and description.
    QHash<int, QList<QVariantMap>> itens;
    // Totals per exit key, added up from the items below rather than read from the database.
    QHash<int, Decimal> valores;
    {
        QVariantList chaves;
        for (const OrderRow& s : saidas)
            chaves << s.value(QStringLiteral("SA_REGISTRO"));
        // A separate set of binds for the items query: it starts empty and receives the values of
        // the key list, without the period and company binds of the first query.
        QVariantMap pi;
        const QString condicao = db::CondicaoEmLista(QStringLiteral("a.SA_REGISTRO"), chaves, QStringLiteral("S"), pi);
        for (const OrderRow& r :
             readRows(QStringLiteral("select a.SA_REGISTRO, a.IT_REGISTRO, a.IT_UNIDADE, a.IT_QUANTIDADE, "
                                     "a.IT_VLRUNITARIO, b.%1 as CODIGO, b.PR_DESCRICAO from SAIDA_AVULSA_ITENS a "
                                     "left join PRODUTOS b on a.PR_REGISTRO = b.PR_REGISTRO where %2 "
                                     "order by a.SA_REGISTRO, a.IT_REGISTRO")
                          .arg(colunaCodigoSaidas(), condicao),
                      pi)) {
            const int k = integerOf(r, QStringLiteral("SA_REGISTRO"));
            // This one value is both added to the exit's total and printed on the item line, so
            // the total agrees with the lines beneath it: items of 20.00 and 15.50 give 35.50.
            const Decimal v = valorDoItem(measureOf(r, QStringLiteral("IT_QUANTIDADE")),
                                          decimalOf(r, QStringLiteral("IT_VLRUNITARIO")));
            valores[k] = valores.value(k) + v;
            QVariantMap l;
            l.insert(QStringLiteral("IT_REGISTRO"), integerOf(r, QStringLiteral("IT_REGISTRO")));
            l.insert(QStringLiteral("CODIGO"), trimmedText(r, "CODIGO"));
            l.insert(QStringLiteral("PR_DESCRICAO"), trimmedText(r, "PR_DESCRICAO"));
            l.insert(QStringLiteral("IT_UNIDADE"), trimmedText(r, "IT_UNIDADE"));
            // The quantity is printed unrounded, with up to three decimals, although the value
            // uses the whole number: a line can show 2.5 at 10.00 with a value of 20.00.
            l.insert(QStringLiteral("IT_QUANTIDADE"),
                     ui::formatNumber(Decimal::fromDouble(measureOf(r, QStringLiteral("IT_QUANTIDADE"))),
                                      QStringLiteral("#,##0.###")));
            l.insert(QStringLiteral("IT_VLRUNITARIO"),
                     ui::formatNumber(decimalOf(r, QStringLiteral("IT_VLRUNITARIO")), kValorSaida));
            l.insert(QStringLiteral("VALOR"), ui::formatNumber(v, kValorSaida));
            itens[k] << l;
        }
    }
    QList<QVariantMap> linhas;
    for (const OrderRow& s : saidas) {
        const int k = integerOf(s, QStringLiteral("SA_REGISTRO"));
        QVariantMap l;
        // The key is not printed. It travels with the row because the sub-detail reads it back to
        // find the exit's items.
        l.insert(QStringLiteral("SA_REGISTRO"), k);
        l.insert(QStringLiteral("DATA"),
                 s.value(QStringLiteral("SA_DATA_EMISSAO")).toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
        l.insert(QStringLiteral("SA_DOCUMENTO"), trimmedText(s, "SA_DOCUMENTO"));
        // An exit without a sales order shows an empty column.
        const QVariant pv = s.value(QStringLiteral("PV_NUMERO"));
        l.insert(QStringLiteral("PV_NUMERO"), pv.isNull() ? QString() : pv.toString());
        l.insert(QStringLiteral("CL_RAZAO"), trimmedText(s, "CL_RAZAO"));
        l.insert(QStringLiteral("FO_DESCRICAO"), trimmedText(s, "FO_DESCRICAO"));
        // An exit without items has no entry in the hash and prints the default Decimal.
        l.insert(QStringLiteral("VALOR"), ui::formatNumber(valores.value(k), kValorSaida));
        linhas << l;
    }

    // The heading carries the name of the company in the current configuration, whichever company
    // the filter selects; an unknown name leaves it blank.
    const QString razao = RazaoDaEmpresa(configuracaoEmpresa().CECODEMP).value_or(QString());
    ui::BandedReport r;
    r.title = QStringLiteral("Saidas  Avulsas");
    // Letter is 8.5 by 11 inches, so this size makes one unit 1/300 inch, and the positions below
    // are in that unit.
    r.pageSize = QSizeF(2550, 3300);  // Letter
    r.family = QStringLiteral("Liberation Sans");
    // A period without exits still gives a page with its heading.
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);
    // Right-aligns an item within a width. The value columns start at 2100 with width 300 and so
    // end at 2400, level with the right end of the ruled lines.
    const auto dir = [](ReportItem i, double w) { return i.aligned(ReportItem::Align::Right, w); };
    r.pageHeader << ReportBand(
        330, {ReportItem::label(330, 60, razao).size(10).setBold(),
              ReportItem::sys(2050, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
              ReportItem::label(330, 120, QStringLiteral("Saidas  Avulsas")).size(12).setBold(),
              ReportItem::label(330, 175, QStringLiteral("Período : ") + f.dataInicial + QStringLiteral(" a ") + f.dataFinal),
              ReportItem::sys(2050, 120, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
              ReportItem::label(1300, 175, QStringLiteral("Ordem  : ") + textoOrdemSaidas(f.ordem)),
              ReportItem::label(2050, 175, QStringLiteral("Usuário   : ") + usuario),
              ReportItem::line(QPointF(150, 225), QPointF(2400, 225)),
              ReportItem::label(150, 280, QStringLiteral("Data Entrada")).setBold(),
              ReportItem::label(420, 280, QStringLiteral("Documento")).setBold(),
              ReportItem::label(650, 280, QStringLiteral("Pedido  Venda")).setBold(),
              ReportItem::label(900, 280, QStringLiteral("Clientes")).setBold(),
              ReportItem::label(1650, 280, QStringLiteral("Forma Pagto.")).setBold(),
              dir(ReportItem::label(2100, 280, QStringLiteral("Valor Total")).setBold(), 300),
              ReportItem::line(QPointF(150, 305), QPointF(2400, 305))});
    // The logo goes into the band just appended, so this call has to follow the page header.
    colocarLogo(r.pageHeader.last(), logoDaEmpresa());
    ReportBand saida(50, {ReportItem::field(150, 38, QStringLiteral("DATA")),
                          ReportItem::field(420, 38, QStringLiteral("SA_DOCUMENTO")),
                          ReportItem::field(650, 38, QStringLiteral("PV_NUMERO")),
                          ReportItem::field(900, 38, QStringLiteral("CL_RAZAO")),
                          ReportItem::field(1650, 38, QStringLiteral("FO_DESCRICAO")),
                          dir(ReportItem::field(2100, 38, QStringLiteral("VALOR")), 300)});
    if (f.detalhar) {
        // A light grey behind the exit sets it off from its items.
        saida.items.prepend(ReportItem::rect(QRectF(140, 2, 2270, 46), true, QColor(227, 224, 219)));
        ui::ReportSubDetail sub;
        // The items are captured by value because the report calls this after relatorio has
        // returned. For each exit it looks up SA_REGISTRO of the current row; an exit without
        // items yields an empty list.
        sub.rows = [itens](const ui::ReportContext& c) {
            return ui::ReportDataSource::fromRows(itens.value(c.value(QStringLiteral("SA_REGISTRO")).toInt()));
        };
        sub.detail << ReportBand(42, {ReportItem::field(200, 32, QStringLiteral("IT_REGISTRO")),
                                      ReportItem::field(300, 32, QStringLiteral("CODIGO")),
                                      ReportItem::field(600, 32, QStringLiteral("PR_DESCRICAO")),
                                      ReportItem::field(1350, 32, QStringLiteral("IT_UNIDADE")),
                                      dir(ReportItem::field(1450, 32, QStringLiteral("IT_QUANTIDADE")), 200),
                                      dir(ReportItem::field(1700, 32, QStringLiteral("IT_VLRUNITARIO")), 300),
                                      dir(ReportItem::field(2100, 32, QStringLiteral("VALOR")), 300)});
        r.subDetails << sub;
    }
    // The exit band is added last, once the grey rectangle has gone into it where details are
    // wanted.
    r.detail << saida;
    return r;
}

}  // namespace kv::sales
