/*
 * Builds the report of stand-alone entries for a period, along with the product lookups and checks
 * its filter needs. One function turns the filter into SQL, and both the plain list of keys and
 * the report use it, so they select and order the same rows. The report is returned before its
 * rows are read: a cursor callback then turns each entry into printed texts and queries its items
 * for the total. A small list of items, owned jointly by the report's two callbacks, carries them
 * from that reading to the optional sub-detail. The date texts need to pass verificar first, since
 * the SQL step parses them again without checking.
 */
#include "incoming/RelatorioEntradasAvulsas.h"

#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "db/ListaChaves.h"
#include "db/RowCursor.h"
#include "ui/NumberMask.h"
#include "users/LoggedUser.h"

#include <utility>

namespace kv::incoming {

namespace {

// Money mask with two fixed decimals, shared by entry totals, unit values and item values;
// quantities use a mask of their own.
const QString kValorEntradas = QStringLiteral("###,###,###,##0.00");

// Yields an invalid QDate for text that doesn't fit the pattern or names no real day, such as
// 31/02/2024; verificar relies on that.
QDate dataDasEntradasAvulsas(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString textoOrdemEntradas(FiltroEntradasAvulsas::Ordem o)
{
    switch (o) {
    case FiltroEntradasAvulsas::Ordem::Documento:
        return QStringLiteral("Documento");
    case FiltroEntradasAvulsas::Ordem::OrdemCompra:
        return QStringLiteral("Ordem Compra");
    case FiltroEntradasAvulsas::Ordem::Data:
        // Leaves the switch for the return below, which also answers for a value outside the
        // enumerators.
        break;
    }
    return QStringLiteral("Data");
}

}  // namespace

// Maps a code kind to a column of PRODUTOS. Its result is spliced into SQL text, where a column
// name can't be a bound parameter, so it must keep returning fixed names and never the argument
// itself.
QString colunaCodigoEntradasAvulsas(const QString& tipo)
{
    if (tipo == QLatin1String("2"))
        return QStringLiteral("PR_CHAVE01");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("PR_CHAVE02");
    if (tipo == QLatin1String("4"))
        return QStringLiteral("PR_CHAVE03");
    if (tipo == QLatin1String("5"))
        return QStringLiteral("PR_BARRAS");
    // Every other kind, the empty text included, falls back to this column.
    return QStringLiteral("PR_CODIGO");
}

// Pads the leading digits of a typed document to six and keeps what follows: "12a" becomes "12A",
// then "000012A". Blank text stays empty, so it can still mean no bound.
QString documentoDaSelecao(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t.isEmpty())
        return t;
    int n = 0;
    while (n < t.size() && t.at(n).isDigit())
        ++n;
    // Text that starts with no digit is returned unpadded. Digits beyond six are kept, as
    // rightJustified doesn't truncate by default: "1234567" stays as it is.
    return n == 0 ? t : t.left(n).rightJustified(6, QLatin1Char('0')) + t.mid(n);
}

// Finds one product by exact code in the column of the chosen kind, and labels it "code -
// description". Blank or unknown codes give nullopt.
std::optional<ProdutoFiltroEntradas> produtoFiltroEntradas(const QString& tipoCodigo, const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    const QString coluna = colunaCodigoEntradasAvulsas(tipoCodigo);
    // When products share a code, the lowest PR_REGISTRO wins, which keeps the answer stable. The
    // cast gives the parameter its own type; in Firebird it would otherwise take the column's, and
    // a code longer than the column could raise an error.
    db::DataSet q(QStringLiteral("select first 1 PR_REGISTRO, %1 as CODIGO, PR_DESCRICAO from PRODUTOS where "
                                 "%1 = cast(:C as varchar(40)) and PR_TIPO = 'P' order by PR_REGISTRO")
                      .arg(coluna));
    q.setParam(QStringLiteral("C"), codigo.trimmed());
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return ProdutoFiltroEntradas{int(q.field(QStringLiteral("PR_REGISTRO")).asInteger()),
                                 q.field(QStringLiteral("CODIGO")).asString().trimmed() + QStringLiteral(" - ") +
                                     q.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed()};
}

// Gives the same key and label as the lookup by code, for every product of type 'P'. One with a
// blank code in the chosen column is still listed, its label then starting with " - ".
QList<ProdutoFiltroEntradas> todosFiltroEntradas(const QString& tipoCodigo)
{
    db::DataSet q(QStringLiteral("select PR_REGISTRO, %1 as CODIGO, PR_DESCRICAO from PRODUTOS where PR_TIPO = 'P' "
                                 "order by PR_REGISTRO")
                      .arg(colunaCodigoEntradasAvulsas(tipoCodigo)));
    q.open();
    QList<ProdutoFiltroEntradas> l;
    for (q.first(); !q.eof(); q.next())
        l << ProdutoFiltroEntradas{int(q.field(QStringLiteral("PR_REGISTRO")).asInteger()),
                                   q.field(QStringLiteral("CODIGO")).asString().trimmed() + QStringLiteral(" - ") +
                                       q.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed()};
    return l;
}

// Reports the first date that fails, the initial one before the final, with the field to focus;
// nullopt means both parse. Their order isn't compared: a reversed period passes and the
// statement's "between" then matches no entry.
std::optional<RecusaEntradasAvulsas> RelatorioEntradasAvulsas::verificar(const FiltroEntradasAvulsas& f)
{
    if (!dataDasEntradasAvulsas(f.dataInicial).isValid())
        return RecusaEntradasAvulsas{QStringLiteral("Data inicial inválida."), QStringLiteral("MaDataI")};
    if (!dataDasEntradasAvulsas(f.dataFinal).isValid())
        return RecusaEntradasAvulsas{QStringLiteral("Data final inválida."), QStringLiteral("MaDataF")};
    return std::nullopt;
}

namespace {

// The entries of the report in its order, with `colunas` of the entry (a),
// its purchase order (b), supplier (e) and payment form (g); the values in `p`.
QString sqlEntradasAvulsas(const FiltroEntradasAvulsas& f, const QString& colunas, QVariantMap& p)
{
    p.insert(QStringLiteral("I"), dataDasEntradasAvulsas(f.dataInicial));
    p.insert(QStringLiteral("F"), dataDasEntradasAvulsas(f.dataFinal));
    // The left joins keep entries that have no purchase order, supplier or payment form. The cast
    // drops the time of day, so an entry made at 14:30 on the final date still falls within the
    // period.
    QString sql = QStringLiteral("select %1 from AVULSAENTRADA a left join ORDCOMPRA b on a.OC_REGISTRO = "
                                 "b.OC_REGISTRO left join FORNECEDORES e on a.CFCODIGO = e.CFCODIGO left join "
                                 "FORMAPAGTO g on a.FO_REGISTRO = g.FO_REGISTRO where cast(a.EN_DATA as date) "
                                 "between :I and :F")
                      .arg(colunas);
    // A subquery and not a join: an entry with three matching items must appear once, not three
    // times. It picks entries, not items, so the printed items and total still cover the whole
    // entry.
    if (!f.produtos.isEmpty()) {
        QVariantList chaves;
        for (int k : f.produtos)
            chaves << k;
        sql += QStringLiteral(" and a.EN_REGISTRO in (select c.EN_REGISTRO from AVULSAENTRADAITENS c where %1)")
                   .arg(db::CondicaoEmLista(QStringLiteral("c.PR_REGISTRO"), chaves, QStringLiteral("P"), p));
    }
    // A named company is cut to four characters and replaces the user's own list. With none named,
    // the list of the logged user applies, unless that user has access to all companies.
    if (!f.empresa.trimmed().isEmpty()) {
        sql += QStringLiteral(" and a.CECODEMP = :E");
        p.insert(QStringLiteral("E"), f.empresa.trimmed().left(4));
    } else {
        const users::LoggedUser::Empresas empresas = users::loggedUser().empresas();
        if (!empresas.todas) {
            QVariantList codigos;
            for (const QString& c : empresas.codigos)
                codigos << c;
            sql += QStringLiteral(" and ") +
                   db::CondicaoEmLista(QStringLiteral("a.CECODEMP"), codigos, QStringLiteral("C"), p);
        }
    }
    // The selection bounds the order's column.
    const QString coluna = f.ordem == FiltroEntradasAvulsas::Ordem::Documento     ? QStringLiteral("a.EN_DOCUMENTO")
                           : f.ordem == FiltroEntradasAvulsas::Ordem::OrdemCompra ? QStringLiteral("b.OC_CODIGO")
                                                                                   : QString();
    // Each bound works alone, so a range may be open at either end. Ordering by date leaves the
    // column empty and both bounds are ignored. With the purchase order as column, any bound also
    // drops entries without an order, because a null never satisfies the comparison.
    if (!coluna.isEmpty() && !f.inicial.trimmed().isEmpty()) {
        sql += QStringLiteral(" and %1 >= :SI").arg(coluna);
        p.insert(QStringLiteral("SI"), f.inicial.trimmed().toUpper());
    }
    if (!coluna.isEmpty() && !f.final_.trimmed().isEmpty()) {
        sql += QStringLiteral(" and %1 <= :SF").arg(coluna);
        p.insert(QStringLiteral("SF"), f.final_.trimmed().toUpper());
    }
    // EN_REGISTRO breaks ties, so entries with the same date, document or purchase order come out
    // in the same sequence on every run.
    sql += coluna.isEmpty() ? QStringLiteral(" order by a.EN_DATA, a.EN_REGISTRO")
                            : QStringLiteral(" order by %1, a.EN_REGISTRO").arg(coluna);
    return sql;
}

// One entry's items as its sub-detail prints them, and their value (the
// quantities are binary floats: summed here as exact amounts).
struct ItensEntradaAvulsa {
    // Texts already formatted, keyed by the field names that the sub-detail band prints.
    QList<QVariantMap> linhas;
    Decimal valor;
};

// Runs one query per entry. The product is left joined, so an item whose product is gone still
// gets a line and still counts in the value.
ItensEntradaAvulsa itensEntradaAvulsa(int entrada, const QString& tipoCodigo)
{
    db::DataSet it(QStringLiteral("select a.IT_REGISTRO, a.IT_UNIDADE, a.IT_QUANTIDADE, a.IT_VLRUNITARIO, b.%1 as "
                                  "CODIGO, b.PR_DESCRICAO from AVULSAENTRADAITENS a left join PRODUTOS b on "
                                  "a.PR_REGISTRO = b.PR_REGISTRO where a.EN_REGISTRO = :K order by a.IT_REGISTRO")
                       .arg(colunaCodigoEntradasAvulsas(tipoCodigo)));
    it.setParam(QStringLiteral("K"), entrada);
    it.open();
    ItensEntradaAvulsa itens;
    for (it.first(); !it.eof(); it.next()) {
        const Decimal q = it.field(QStringLiteral("IT_QUANTIDADE")).asDecimal();
        const Decimal u = it.field(QStringLiteral("IT_VLRUNITARIO")).asDecimal();
        // Adds the amounts themselves, not the formatted texts: 2.5 units at 4.00 add 10.00 here,
        // and the line below prints the same product.
        itens.valor += q * u;
        itens.linhas << QVariantMap{
            {QStringLiteral("IT_REGISTRO"), it.field(QStringLiteral("IT_REGISTRO")).asString()},
            {QStringLiteral("CODIGO"), it.field(QStringLiteral("CODIGO")).asString().trimmed()},
            {QStringLiteral("PR_DESCRICAO"), it.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed()},
            {QStringLiteral("IT_UNIDADE"), it.field(QStringLiteral("IT_UNIDADE")).asString().trimmed()},
            {QStringLiteral("IT_QUANTIDADE"), ui::formatNumber(q, QStringLiteral("#,##0.###"))},
            {QStringLiteral("IT_VLRUNITARIO"), ui::formatNumber(u, kValorEntradas)},
            {QStringLiteral("VALOR"), ui::formatNumber(q * u, kValorEntradas)}};
    }
    return itens;
}

}  // namespace

// Reads all the keys at once, in the order in which the report prints the entries.
QList<int> RelatorioEntradasAvulsas::entradas(const FiltroEntradasAvulsas& f)
{
    QVariantMap p;
    const QString sql = sqlEntradasAvulsas(f, QStringLiteral("a.EN_REGISTRO"), p);
    return db::lerTodas(sql, p, [](const db::RowCursor& c) { return int(c.integer(QStringLiteral("EN_REGISTRO"))); });
}

// Expects a filter that verificar accepted. `empresaCabecalho` is just printed in the heading; the
// rows are chosen by the company in `f`.
ui::BandedReport RelatorioEntradasAvulsas::relatorio(const FiltroEntradasAvulsas& f, const QString& tipoCodigo,
                                                     const QString& empresaCabecalho, const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    // The entries are read as the pages are laid out, each one's items
    // when the layout reaches it; the items of the entry printing wait for
    // its sub-detail.
    QVariantMap p;
    // Every column that the callback below reads from the cursor has to be named here.
    const QString sql = sqlEntradasAvulsas(
        f, QStringLiteral("a.EN_REGISTRO, a.EN_DATA, a.EN_DOCUMENTO, b.OC_CODIGO, e.FO_RAZAO, g.FO_DESCRICAO"), p);
    // The items of the last three entries read (the layout prints the row
    // read last or the one before it).
    auto itens = std::make_shared<QList<std::pair<int, QList<QVariantMap>>>>();
    // Runs once per entry read, after this function has returned, hence the captures by value and
    // the shared pointer. The items are queried even when they won't be printed, because the
    // entry's total is summed from them.
    const auto linha = [itens, tipoCodigo](const db::RowCursor& c) {
        const int k = int(c.integer(QStringLiteral("EN_REGISTRO")));
        ItensEntradaAvulsa i = itensEntradaAvulsa(k, tipoCodigo);
        itens->append({k, i.linhas});
        // After entries 10, 11, 12 and 13 are read, the list holds 11, 12 and 13. This bounds
        // memory on long reports, but a layout that looked further back would find no items.
        if (itens->size() > 3)
            itens->removeFirst();
        return QVariantMap{
            {QStringLiteral("EN_REGISTRO"), k},
            {QStringLiteral("DATA"), c.value(QStringLiteral("EN_DATA")).toDateTime().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("EN_DOCUMENTO"), c.text(QStringLiteral("EN_DOCUMENTO"))},
            {QStringLiteral("OC_CODIGO"), c.text(QStringLiteral("OC_CODIGO"))},
            {QStringLiteral("FO_RAZAO"), c.text(QStringLiteral("FO_RAZAO"))},
            {QStringLiteral("FO_DESCRICAO"), c.text(QStringLiteral("FO_DESCRICAO"))},
            {QStringLiteral("VALOR"), ui::formatNumber(i.valor, kValorEntradas)}};
    };

    ui::BandedReport r;
    r.title = QStringLiteral("Entradas Avulsas");
    // 8.5 by 11 inches at 300 units per inch. The rules run from 150 to 2400, which leaves 150 on
    // each side.
    r.pageSize = QSizeF(2550, 3300);  // Letter
    r.family = QStringLiteral("Liberation Sans");
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromCursor(std::make_shared<db::RowCursor>(sql, p), linha);
    // Right-aligns an item within a width that starts at its own position: 2100 plus 300 ends at
    // 2400, level with the end of the rules, for the heading, entry totals and item values alike.
    const auto dir = [](ReportItem i, double w) { return i.aligned(ReportItem::Align::Right, w); };
    ReportBand cabecalho(
        330, {ReportItem::label(330, 60, empresaCabecalho).size(10).setBold(),
              ReportItem::sys(2050, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
              ReportItem::label(330, 120, QStringLiteral("Entradas Avulsas")).size(12).setBold(),
              ReportItem::label(330, 175, QStringLiteral("Período : ") + f.dataInicial.trimmed() +
                                              QStringLiteral(" a ") + f.dataFinal.trimmed()),
              ReportItem::sys(2050, 120, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
              ReportItem::label(1300, 175, QStringLiteral("Ordem  : ") + textoOrdemEntradas(f.ordem)),
              ReportItem::label(2050, 175, QStringLiteral("Usuário   : ") + usuario),
              ReportItem::line(QPointF(150, 225), QPointF(2400, 225)),
              ReportItem::label(150, 280, QStringLiteral("Data Entrada")).setBold(),
              ReportItem::label(420, 280, QStringLiteral("Documento")).setBold(),
              ReportItem::label(650, 280, QStringLiteral("O. de Compra")).setBold(),
              ReportItem::label(900, 280, QStringLiteral("Fornecedor")).setBold(),
              ReportItem::label(1650, 280, QStringLiteral("Forma Pagto.")).setBold(),
              dir(ReportItem::label(2100, 280, QStringLiteral("Valor Total")).setBold(), 300),
              ReportItem::line(QPointF(150, 305), QPointF(2400, 305))});
    QImage logo;
    // A logo that can't be loaded must not stop the report: the image is cleared, in case it was
    // partly filled, and the heading goes out without it.
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        logo = QImage();
    }
    // Takes 150 to 300 across, clear of the heading texts that start at 330.
    if (!logo.isNull())
        cabecalho.items << ReportItem::image(QRectF(150, 20, 150, 150), logo);
    r.pageHeader << cabecalho;
    ReportBand entrada(50, {ReportItem::field(150, 38, QStringLiteral("DATA")),
                            ReportItem::field(420, 38, QStringLiteral("EN_DOCUMENTO")),
                            ReportItem::field(650, 38, QStringLiteral("OC_CODIGO")),
                            ReportItem::field(900, 38, QStringLiteral("FO_RAZAO")),
                            ReportItem::field(1650, 38, QStringLiteral("FO_DESCRICAO")),
                            dir(ReportItem::field(2100, 38, QStringLiteral("VALOR")), 300)});
    // Without the detail option no sub-detail is attached, and each entry prints as a single line
    // with its total.
    if (f.detalhar) {
        // The entry's line stands out from its items.
        entrada.items.prepend(ReportItem::rect(QRectF(140, 2, 2270, 46), true, QColor(0xE3, 0xE0, 0xDB)));
        ui::ReportSubDetail sub;
        // Looks up the items by the key of the entry being printed, so it depends on the cursor
        // callback having read that entry already. The captured pointer keeps the list alive as
        // long as the report.
        sub.rows = [itens](const ui::ReportContext& c) {
            const int k = c.value(QStringLiteral("EN_REGISTRO")).toInt();
            for (const auto& [chave, linhas] : *itens)
                if (chave == k)
                    return ui::ReportDataSource::fromRows(linhas);
            // An entry that is no longer in the list prints without item lines.
            return ui::ReportDataSource::fromRows({});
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
    // Added once the shading, if any, is already among the band's items.
    r.detail << entrada;
    return r;
}

}  // namespace kv::incoming
