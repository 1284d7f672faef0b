/*
 * Lists the incoming invoices of a period and lays them out as printed reports, with one line per
 * invoice or one per item grouped under its invoice. The filter becomes SQL text and a parameter
 * map built by the same calls, so the two belong together. Rows are read into plain records and
 * then turned into maps, whose keys the report bands use as field names. The lists and the
 * cursor-fed reports share the SQL builders and row readers. The dates are not tested while the
 * SQL is built, so verificar has to accept the filter first.
 */
#include "incoming/RelacaoEntradas.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "db/ListaChaves.h"
#include "db/RowCursor.h"
#include "incoming/RelatorioEntradasAvulsas.h"
#include "ui/NumberMask.h"
#include "users/LoggedUser.h"

#include <QSet>

#include <memory>

namespace kv::incoming {

namespace {

using ui::ReportBand;
using ui::ReportItem;

const QString kValorRelacao = QStringLiteral("#,###,##0.00");

// Text that does not fit the format, or names no real day such as 31/02/2024, gives an invalid
// date, which verificar looks for.
QDate dataDaRelacaoEntradas(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString textoOrdemRelacao(FiltroRelacaoEntradas::Ordem o)
{
    // There is no default branch, so a compiler can warn about an order added without a name. The
    // invoice number order leaves the switch for the final return.
    switch (o) {
    case FiltroRelacaoEntradas::Ordem::Alfabetica:
        return QStringLiteral("Alfabética");
    case FiltroRelacaoEntradas::Ordem::AbcValor:
        return QStringLiteral("ABC de Valor");
    case FiltroRelacaoEntradas::Ordem::PorData:
        return QStringLiteral("Por Data");
    case FiltroRelacaoEntradas::Ordem::NotaFiscal:
        break;
    }
    return QStringLiteral("Nota Fiscal");
}

// The printed date, the period condition and the order all take their column from here, so they
// follow the same date.
QString colunaDataRelacao(const FiltroRelacaoEntradas& f)
{
    return f.porEmissao ? QStringLiteral("N.NF_DTAEMISSAO") : QStringLiteral("N.NF_DTAENTRADA");
}

// The joins and conditions of the listed invoices (N, F and O, then
// `juncoes`), their values in `p`.
QString notasListadas(const FiltroRelacaoEntradas& f, QVariantMap& p, const QString& juncoes = {})
{
    p.insert(QStringLiteral("I"), dataDaRelacaoEntradas(f.dataInicial));
    p.insert(QStringLiteral("F"), dataDaRelacaoEntradas(f.dataFinal));
    // The cast drops the time of day, so an invoice of 31/01 at 15:30 still falls in a period
    // ending on 31/01. The extra joins go in before the where clause. The inner joins leave out an
    // invoice whose supplier or operation is missing.
    QString sql = QStringLiteral(
                      " from NOTAENTRADA N join FORNECEDORES F on F.CFCODIGO = N.CFCODIGO join OPENTRADA O on "
                      "O.OE_REGISTRO = N.OE_REGISTRO%2 where N.NF_TIPO_CLI_FOR = 'F' and cast(%1 as date) between :I "
                      "and :F")
                      .arg(colunaDataRelacao(f), juncoes);
    const auto lista = [&](const QString& coluna, const QVariantList& valores, const char* prefixo) {
        sql += QStringLiteral(" and ") + db::CondicaoEmLista(coluna, valores, QLatin1String(prefixo), p);
    };
    QVariantList empresas;
    if (!f.empresas.isEmpty()) {
        // Four characters are kept: "0001 - Matriz" is searched as "0001".
        for (const QString& e : f.empresas)
            empresas << e.trimmed().left(4);
        lista(QStringLiteral("N.CECODEMP"), empresas, "E");
    } else {
        // With no company chosen, the listing is narrowed to the user's own companies, unless the
        // user has them all.
        const users::LoggedUser::Empresas minhas = users::loggedUser().empresas();
        if (!minhas.todas) {
            for (const QString& e : minhas.codigos)
                empresas << e;
            lista(QStringLiteral("N.CECODEMP"), empresas, "E");
        }
    }
    if (!f.fornecedores.isEmpty()) {
        QVariantList v;
        for (int k : f.fornecedores)
            v << k;
        lista(QStringLiteral("N.CFCODIGO"), v, "S");
    }
    if (!f.operacoes.isEmpty()) {
        QVariantList v;
        for (const QString& c : f.operacoes)
            v << c.trimmed();
        lista(QStringLiteral("O.OE_CODIGO"), v, "O");
    }
    // `produtos` holds group keys when porGrupo is set and product keys otherwise. An empty list
    // means no condition at all, which is why gruposPorCodigo avoids returning one.
    if (!f.produtos.isEmpty()) {
        QVariantList v;
        for (int k : f.produtos)
            v << k;
        const QString cond = db::CondicaoEmLista(f.porGrupo ? QStringLiteral("PP.GR_REGISTRO")
                                                            : QStringLiteral("IP.PR_REGISTRO"),
                                                 v, QStringLiteral("P"), p);
        // An invoice is listed once however many of its items match.
        sql += f.porGrupo ? QStringLiteral(" and exists (select 1 from NOTAENTRADAITENS IP join PRODUTOS PP on "
                                           "PP.PR_REGISTRO = IP.PR_REGISTRO where IP.NF_REGISTRO = N.NF_REGISTRO "
                                           "and %1)")
                                .arg(cond)
                          : QStringLiteral(" and exists (select 1 from NOTAENTRADAITENS IP where IP.NF_REGISTRO = "
                                           "N.NF_REGISTRO and %1)")
                                .arg(cond);
    }
    return sql;
}

// The ascending key of the order chosen; equal keys newest invoice first.
QString ordemRelacao(const FiltroRelacaoEntradas& f, const QString& valor)
{
    // Also the second key below, where it keeps its time of day: two invoices numbered 100 print
    // with the later date first.
    const QString data = colunaDataRelacao(f);
    QString chave;
    switch (f.ordem) {
    case FiltroRelacaoEntradas::Ordem::NotaFiscal:
        chave = QStringLiteral("N.NF_NUMERO");
        break;
    case FiltroRelacaoEntradas::Ordem::Alfabetica:
        chave = QStringLiteral("F.FO_RAZAO");
        break;
    case FiltroRelacaoEntradas::Ordem::AbcValor:
        // The caller chooses the value: the invoice total in the summary listing, the item
        // subtotal in the detailed one.
        chave = valor;
        break;
    case FiltroRelacaoEntradas::Ordem::PorData:
        // The day comes without its time, so invoices of one day follow their numbers and not the
        // hour.
        chave = QStringLiteral("cast(%1 as date), N.NF_NUMERO").arg(data);
        break;
    }
    // NF_REGISTRO settles the remaining ties. It also keeps the items of one invoice together in
    // the detailed listing when the chosen key is an invoice column.
    return QStringLiteral(" order by %1, %2 desc, N.NF_REGISTRO desc").arg(chave, data);
}

QString sqlResumido(const FiltroRelacaoEntradas& f, QVariantMap& p)
{
    // The item sums are subselects, not a join, so an invoice stays one row and its freight or
    // discount is not repeated per item. An invoice without items is still listed. Goods are
    // summed as unit value × quantity, not from the stored item subtotals.
    return QStringLiteral(
               "select N.NF_REGISTRO, %1 as DATA, N.NF_NUMERO, F.FO_RAZAO, N.NF_VLRTOTALNF, N.NF_VLRSEGURO, "
               "N.NF_VLRFRETE, N.NF_VLROUTRASDESP, N.NF_DESCONTO, N.NF_ICMSRETIDO, "
               "(select sum(I.IT_VLRUNITARIO * I.IT_QUANTIDADE) from NOTAENTRADAITENS I where I.NF_REGISTRO = "
               "N.NF_REGISTRO) as MERCADORIA, "
               "(select sum(I.IT_VLRIPI) from NOTAENTRADAITENS I where I.NF_REGISTRO = N.NF_REGISTRO) as IPI, "
               "(select sum(I.IT_VLRICMS) from NOTAENTRADAITENS I where I.NF_REGISTRO = N.NF_REGISTRO) as ICMS")
               .arg(colunaDataRelacao(f)) +
           notasListadas(f, p) + ordemRelacao(f, QStringLiteral("N.NF_VLRTOTALNF"));
}

// The names read here are the columns and aliases of sqlResumido; renaming one there means
// renaming it here.
LinhaRelacaoEntradas lerLinhaResumida(const db::RowCursor& c)
{
    const auto dec = [&](const char* campo) { return c.decimal(QLatin1String(campo)); };
    LinhaRelacaoEntradas x;
    x.nf_registro = int(c.integer(QStringLiteral("NF_REGISTRO")));
    x.data = c.value(QStringLiteral("DATA")).toDate();
    x.nf_numero = int(c.integer(QStringLiteral("NF_NUMERO")));
    x.fo_razao = c.text(QStringLiteral("FO_RAZAO"));
    x.VlrMercadoria = dec("MERCADORIA");
    x.VlrIpi = dec("IPI");
    x.vlricms = dec("ICMS");
    x.nf_vlrtotalnf = dec("NF_VLRTOTALNF");
    x.nf_vlrseguro = dec("NF_VLRSEGURO");
    x.nf_vlrfrete = dec("NF_VLRFRETE");
    x.nf_vlroutrasdesp = dec("NF_VLROUTRASDESP");
    x.nf_desconto = dec("NF_DESCONTO");
    x.nf_icmsretido = dec("NF_ICMSRETIDO");
    return x;
}

// One amount column of the summary report: its heading and its key in the row.
struct ColunaResumida {
    const char* titulo;
    const char* campo;
};
// The order here is the printed order. `campo` has to be a key that registroResumido writes,
// because it names both the field and its total.
const ColunaResumida kColunasResumidas[] = {
    {"Vlr. Merc.", "MERC"},       {"Vlr. IPI", "IPI"},         {"Total Merc.", "TMERC"}, {"Vlr Frete", "FRETE"},
    {"Vlr Seguro", "SEGURO"},     {"Vlr Desp.", "DESP"},       {"ICMS Retido", "RETIDO"}, {"Desconto", "DESCONTO"},
    {"Total", "TOTAL"},           {"ICMS", "ICMS"}};

QVariantMap registroResumido(const LinhaRelacaoEntradas& x)
{
    // TMERC is not in the query: it is goods plus IPI, so 100.00 and 5.00 give 105.00.
    const QList<std::pair<const char*, Decimal>> valores{
        {"MERC", x.VlrMercadoria},   {"IPI", x.VlrIpi},           {"TMERC", x.VlrMercadoria + x.VlrIpi},
        {"FRETE", x.nf_vlrfrete},    {"SEGURO", x.nf_vlrseguro},  {"DESP", x.nf_vlroutrasdesp},
        {"RETIDO", x.nf_icmsretido}, {"DESCONTO", x.nf_desconto}, {"TOTAL", x.nf_vlrtotalnf},
        {"ICMS", x.vlricms}};
    QVariantMap r{{QStringLiteral("DATA"), x.data.toString(QStringLiteral("dd/MM/yyyy"))},
                  {QStringLiteral("NF_NUMERO"), QString::number(x.nf_numero)},
                  {QStringLiteral("FO_RAZAO"), x.fo_razao}};
    // Amounts travel as text with eight places and are cut to two by the print mask alone, so the
    // totals add the finer values.
    for (const auto& [campo, valor] : valores)
        r.insert(QLatin1String(campo), valor.toString(8));
    return r;
}

ReportItem aDireitaRelacao(ReportItem i, double largura)
{
    return i.aligned(ReportItem::Align::Right, largura);
}

// Title, company, user, period and order, with the logo when there is one.
ReportBand cabecalhoRelacao(const QString& titulo, const FiltroRelacaoEntradas& f, const QString& empresa,
                            const QString& usuario, double largura)
{
    // The title and the order stand in proportion to the page width: 1500 on a page 3508 wide,
    // about 1060 on one 2480 wide. The page number and date start 508 before the right edge on
    // both.
    ReportBand b(300, {ReportItem::label(1500 * largura / 3508, 60, titulo).size(12).setBold(),
                       ReportItem::label(300, 60, QStringLiteral("Empresa: ") + empresa),
                       ReportItem::label(300, 120, QStringLiteral("Usuário: ") + usuario),
                       ReportItem::label(300, 180, (f.porEmissao ? QStringLiteral("Período de Emissão: ")
                                                                  : QStringLiteral("Período de Entrada: ")) +
                                                       f.dataInicial.trimmed() + QLatin1Char(' ') +
                                                       f.dataFinal.trimmed()),
                       ReportItem::label(1500 * largura / 3508, 180, QStringLiteral("Ordem: ") + textoOrdemRelacao(f.ordem)),
                       ReportItem::sys(largura - 508, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
                       ReportItem::sys(largura - 508, 120, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
                       ReportItem::line(QPointF(100, 285), QPointF(largura - 108, 285))});
    QImage logo;
    // A logo that cannot be loaded must not stop the report. The image is emptied after a failure,
    // so nothing half loaded gets printed.
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        logo = QImage();
    }
    if (!logo.isNull())
        b.items << ReportItem::image(QRectF(100, 20, 180, 180), logo);
    return b;
}

// Builds the layout for both summary overloads; they differ in the source alone, which is either
// rows in memory or an open cursor.
ui::BandedReport resumido(const FiltroRelacaoEntradas& f, std::shared_ptr<ui::ReportDataSource> fonte,
                          const QString& empresa, const QString& usuario)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Notas de  Entradas");
    r.family = QStringLiteral("Liberation Sans");
    r.pageSize = QSizeF(3508, 2480);  // A4 landscape
    // A period without invoices still gives a page with its headings.
    r.printIfEmpty = true;
    r.source = std::move(fonte);
    // The shared heading comes first and the column titles are added to it, just above its rule at
    // 285.
    ReportBand cabecalho = cabecalhoRelacao(QStringLiteral("Notas de  Entradas"), f, empresa, usuario, 3508);
    cabecalho.items << ReportItem::label(100, 270, QStringLiteral("Data")).setBold()
                    << ReportItem::label(300, 270, QStringLiteral("N.Fiscal")).setBold()
                    << ReportItem::label(480, 270, QStringLiteral("Razão Social")).setBold();
    ReportBand detalhe(42, {ReportItem::field(100, 32, QStringLiteral("DATA")),
                            ReportItem::field(300, 32, QStringLiteral("NF_NUMERO")),
                            ReportItem::field(480, 32, QStringLiteral("FO_RAZAO"))});
    ReportBand total(60, {ReportItem::line(QPointF(100, 5), QPointF(3400, 5)),
                          ReportItem::label(480, 45, QStringLiteral("Total")).setBold()});
    // Ten columns, 225 apart and 220 wide, start here: the last begins at 3175 and ends at 3395,
    // inside the rule that ends at 3400. Another column would need a narrower step.
    double x = 1150;
    for (const ColunaResumida& c : kColunasResumidas) {
        const QString campo = QLatin1String(c.campo);
        // The total carries the name of its field, so the summary band finds each sum by the
        // column's key.
        r.totals << ui::ReportTotal{campo, campo, {}};
        cabecalho.items << aDireitaRelacao(ReportItem::label(x, 270, QString::fromUtf8(c.titulo)).setBold(), 220);
        detalhe.items << aDireitaRelacao(ReportItem::field(x, 32, campo).withMask(kValorRelacao), 220);
        total.items << aDireitaRelacao(ReportItem::total(x, 45, campo, kValorRelacao).setBold(), 220);
        x += 225;
    }
    r.pageHeader << cabecalho;
    r.detail << detalhe;
    r.summary << total;
    return r;
}

// One row per item. The inner join on items leaves out an invoice that has none, unlike
// sqlResumido, while the left join keeps items without a product. IT_NUMERO comes last in the
// order, so items that tie on the other keys follow their numbers.
QString sqlDetalhado(const FiltroRelacaoEntradas& f, QVariantMap& p)
{
    // The code kind of the filter, or the company's purchase kind when that is blank, becomes a
    // column of PRODUTOS. It enters the SQL as text because a column name cannot be a parameter.
    const QString coluna = colunaCodigoEntradasAvulsas(
        f.tipoCodigo.trimmed().isEmpty() ? configuracaoEmpresa().tipoCodigoCompras.trimmed() : f.tipoCodigo.trimmed());
    // An item keeps its own code and description when it has them; the
    // invoice's save leaves them to the product.
    return QStringLiteral("select N.NF_REGISTRO, %1 as DATA, N.NF_NUMERO, F.FO_RAZAO, N.NF_VLRFRETE, "
                          "N.NF_VLRSEGURO, N.NF_VLROUTRASDESP, N.NF_DESCONTO, N.NF_VLRTOTALNF, "
                          "coalesce(nullif(trim(I.IT_PRODUTO), ''), P.%2) as CODPRODUTO, "
                          "coalesce(nullif(trim(I.IT_DESCRICAO), ''), P.PR_DESCRICAO) as DESCPRODUTO, "
                          "I.IT_QUANTIDADE, I.IT_VLRUNITARIO, I.IT_VLRSUBTOTAL, I.IT_VLRICMS, I.IT_VLRIPI, "
                          "I.IT_VLRRETIDA")
               .arg(colunaDataRelacao(f), coluna) +
           notasListadas(f, p,
                         QStringLiteral(" join NOTAENTRADAITENS I on I.NF_REGISTRO = N.NF_REGISTRO left join PRODUTOS "
                                        "P on P.PR_REGISTRO = I.PR_REGISTRO")) +
           ordemRelacao(f, QStringLiteral("I.IT_VLRSUBTOTAL")) + QStringLiteral(", I.IT_NUMERO");
}

LinhaDetalhadaEntradas lerLinhaDetalhada(const db::RowCursor& c)
{
    const auto dec = [&](const char* campo) { return c.decimal(QLatin1String(campo)); };
    LinhaDetalhadaEntradas l;
    l.nf_registro = int(c.integer(QStringLiteral("NF_REGISTRO")));
    l.data = c.value(QStringLiteral("DATA")).toDate();
    l.nf_numero = int(c.integer(QStringLiteral("NF_NUMERO")));
    // Cut to 40 characters, and this cut name is also what the invoice group's key uses.
    l.fo_razao = c.text(QStringLiteral("FO_RAZAO")).left(40);
    l.CodProduto = c.text(QStringLiteral("CODPRODUTO"));
    l.DescProduto = c.text(QStringLiteral("DESCPRODUTO")).left(40);
    l.QtdeProduto = dec("IT_QUANTIDADE");
    l.VlrUnitProduto = dec("IT_VLRUNITARIO");
    l.it_vlrsubtotal = dec("IT_VLRSUBTOTAL");
    l.VlrIpiProduto = dec("IT_VLRIPI");
    l.VlrIcms = dec("IT_VLRICMS");
    // Holds the item's own retained ICMS, so it can be summed over the items. In the summary
    // listing the member of the same name holds the invoice's value.
    l.nf_icmsretido = dec("IT_VLRRETIDA");
    l.nf_vlrfrete = dec("NF_VLRFRETE");
    l.nf_vlrseguro = dec("NF_VLRSEGURO");
    l.nf_vlroutrasdesp = dec("NF_VLROUTRASDESP");
    l.nf_desconto = dec("NF_DESCONTO");
    l.TotalNf = dec("NF_VLRTOTALNF");
    return l;
}

// An item's row as the layout prints it; `primeira` marks the first row of
// its invoice, which alone counts the invoice's own values in the sums.
QVariantMap registroDetalhado(const LinhaDetalhadaEntradas& l, bool primeira)
{
    // The bands, the totals and the group key refer to these names, so their spelling and case
    // have to match. The mixed case follows the record's members.
    return {{QStringLiteral("DATA"), l.data.toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("NF_NUMERO"), QString::number(l.nf_numero)},
            {QStringLiteral("FO_RAZAO"), l.fo_razao},
            {QStringLiteral("CodProduto"), l.CodProduto},
            {QStringLiteral("DescProduto"), l.DescProduto},
            {QStringLiteral("QtdeProduto"), l.QtdeProduto.toString(8)},
            {QStringLiteral("VlrUnitProduto"), l.VlrUnitProduto.toString(8)},
            {QStringLiteral("it_vlrsubtotal"), l.it_vlrsubtotal.toString(8)},
            {QStringLiteral("VlrIpiProduto"), l.VlrIpiProduto.toString(8)},
            {QStringLiteral("VlrIcms"), l.VlrIcms.toString(8)},
            {QStringLiteral("nf_icmsretido"), l.nf_icmsretido.toString(8)},
            {QStringLiteral("TotalItem"), l.total().toString(8)},
            {QStringLiteral("nf_vlrfrete"), l.nf_vlrfrete.toString(8)},
            {QStringLiteral("nf_vlrseguro"), l.nf_vlrseguro.toString(8)},
            {QStringLiteral("nf_vlroutrasdesp"), l.nf_vlroutrasdesp.toString(8)},
            {QStringLiteral("nf_desconto"), l.nf_desconto.toString(8)},
            {QStringLiteral("TotalNf"), l.TotalNf.toString(8)},
            {QStringLiteral("primeira"), primeira}};
}

}  // namespace

// The second text of a refusal names the date field concerned, and the start is tested before the
// end. A start later than the end is accepted; the period condition then matches no invoice.
std::optional<RecusaRelacaoEntradas> RelacaoEntradas::verificar(const FiltroRelacaoEntradas& f)
{
    if (!dataDaRelacaoEntradas(f.dataInicial).isValid())
        return RecusaRelacaoEntradas{QStringLiteral("Data inicial inválida."), QStringLiteral("MaDataI")};
    if (!dataDaRelacaoEntradas(f.dataFinal).isValid())
        return RecusaRelacaoEntradas{QStringLiteral("Data final inválida."), QStringLiteral("MaDataF")};
    return std::nullopt;
}

QList<LinhaRelacaoEntradas> RelacaoEntradas::linhas(const FiltroRelacaoEntradas& f)
{
    QVariantMap p;
    // A statement of its own, so `p` is filled before it is passed on; within one argument list
    // that order is not guaranteed.
    const QString sql = sqlResumido(f, p);
    return db::lerTodas(sql, p, &lerLinhaResumida);
}

// Prints rows already read by linhas, without a new query. The filter serves the heading here, for
// the period and the order, and does not select anything.
ui::BandedReport RelacaoEntradas::relatorio(const FiltroRelacaoEntradas& f, const QList<LinhaRelacaoEntradas>& linhas,
                                            const QString& empresa, const QString& usuario)
{
    QList<QVariantMap> rows;
    for (const LinhaRelacaoEntradas& x : linhas)
        rows << registroResumido(x);
    return resumido(f, ui::ReportDataSource::fromRows(rows), empresa, usuario);
}

// Reads the rows through a cursor while the report runs, so a long period need not be held in
// memory as a list first.
ui::BandedReport RelacaoEntradas::relatorio(const FiltroRelacaoEntradas& f, const QString& empresa,
                                            const QString& usuario)
{
    QVariantMap p;
    const QString sql = sqlResumido(f, p);
    return resumido(f,
                    ui::ReportDataSource::fromCursor(std::make_shared<db::RowCursor>(sql, p),
                                                     [](const db::RowCursor& c) {
                                                         // The same reader and converter as the list version,
                                                         // so both print the same values.
                                                         return registroResumido(lerLinhaResumida(c));
                                                     }),
                    empresa, usuario);
}

QList<LinhaDetalhadaEntradas> RelacaoEntradas::linhasDetalhadas(const FiltroRelacaoEntradas& f)
{
    QVariantMap p;
    const QString sql = sqlDetalhado(f, p);
    return db::lerTodas(sql, p, &lerLinhaDetalhada);
}

ui::BandedReport RelacaoEntradas::relatorioDetalhado(const FiltroRelacaoEntradas& f, const QString& empresa,
                                                     const QString& usuario, const QString& casasEntrada)
{
    QVariantMap p;
    const QString sql = sqlDetalhado(f, p);
    // A set is needed, not a comparison with the previous row: ordered by value, the rows sort by
    // item subtotal and those of one invoice can lie apart. It is shared with the lambda, which
    // outlives this function.
    auto vistas = std::make_shared<QSet<int>>();
    const auto registro = [vistas](const db::RowCursor& c) {
        const LinhaDetalhadaEntradas l = lerLinhaDetalhada(c);
        // Tested before the insert; the other way round no row would count as the first.
        const bool primeira = !vistas->contains(l.nf_registro);
        vistas->insert(l.nf_registro);
        return registroDetalhado(l, primeira);
    };
    // `casasEntrada` is the decimal part of the mask itself, not a number: "000" gives
    // "#,###,##0.000", and blank gives two places.
    const QString casas = casasEntrada.isEmpty() ? QStringLiteral("00") : casasEntrada;
    const QString kEntrada = QStringLiteral("#,###,##0.") + casas;
    constexpr double largura = 2480;  // A4 portrait

    ui::BandedReport r;
    r.title = QStringLiteral("Notas de Entradas");
    r.family = QStringLiteral("Liberation Sans");
    r.pageSize = QSizeF(largura, 3508);
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromCursor(std::make_shared<db::RowCursor>(sql, p), registro);
    // Item sums over the rows of their scope; the invoice's own values once
    // per invoice, on its first row.
    for (const char* campo : {"QtdeProduto", "it_vlrsubtotal", "VlrIpiProduto", "VlrIcms", "nf_icmsretido",
                              "TotalItem"})
        r.totals << ui::ReportTotal{QLatin1String(campo), QLatin1String(campo), {}};
    // The rows of an invoice repeat its own values. With a freight of 30.00 and three items, only
    // the first row counts, so the sum is 30.00 and not 90.00. The prefix keeps these totals apart
    // from the plain fields. `nome` is copied into the lambda because the report calls it after
    // the loop has ended.
    for (const char* campo : {"nf_vlrfrete", "nf_vlrseguro", "nf_vlroutrasdesp", "nf_desconto", "TotalNf"}) {
        const QString nome = QLatin1String(campo);
        r.totals << ui::ReportTotal{QStringLiteral("nota_") + nome, {}, [nome](const ui::ReportContext& c) {
                                        return c.value(QStringLiteral("primeira")).toBool() ? c.decimal(nome)
                                                                                            : Decimal();
                                    }};
    }

    // Right ends of the item columns.
    constexpr double kQtde = 1180, kUnit = 1420, kMerc = 1660, kIpi = 1880, kIcms = 2110, kTotal = 2370;
    ReportBand cabecalho = cabecalhoRelacao(QStringLiteral("Notas de Entradas"), f, empresa, usuario, largura);
    cabecalho.items << ReportItem::label(100, 270, QStringLiteral("Produto")).setBold()
                    << ReportItem::label(330, 270, QStringLiteral("Descrição")).setBold();
    ReportBand item(42, {ReportItem::field(100, 32, QStringLiteral("CodProduto")),
                         ReportItem::field(330, 32, QStringLiteral("DescProduto"))});
    // Adds a heading and its field at the same place, so the two stay aligned. `fim` is the right
    // end and the box is 240 wide: the quantity runs from 940 to 1180.
    const auto coluna = [&](double fim, const char* titulo, const QString& campo, const QString& mascara) {
        cabecalho.items << aDireitaRelacao(ReportItem::label(fim - 240, 270, QString::fromUtf8(titulo)).setBold(),
                                           240);
        item.items << aDireitaRelacao(ReportItem::field(fim - 240, 32, campo).withMask(mascara), 240);
    };
    coluna(kQtde, "Qtde", QStringLiteral("QtdeProduto"), kEntrada);
    coluna(kUnit, "Vlr. Unitário", QStringLiteral("VlrUnitProduto"), kEntrada);
    coluna(kMerc, "Vlr. Merc.", QStringLiteral("it_vlrsubtotal"), kValorRelacao);
    coluna(kIpi, "Vlr. IPI", QStringLiteral("VlrIpiProduto"), kValorRelacao);
    coluna(kIcms, "Vlr. ICMS", QStringLiteral("VlrIcms"), kValorRelacao);
    coluna(kTotal, "Total", QStringLiteral("TotalItem"), kValorRelacao);
    // The page header is handed over after the `coluna` calls, which add their headings to
    // `cabecalho`.
    r.pageHeader << cabecalho;

    ui::ReportGroup nota;
    nota.name = QStringLiteral("nota");
    // The number alone is not enough, as two suppliers can both have an invoice 100; with the name
    // in the key they form separate groups.
    nota.key = [](const ui::ReportContext& c) {
        return QVariant(c.text(QStringLiteral("NF_NUMERO")) + QLatin1Char('|') + c.text(QStringLiteral("FO_RAZAO")));
    };
    nota.keepWithDetail = true;
    nota.header << ReportBand(55, {ReportItem::field(100, 42, QStringLiteral("DATA")).setBold(),
                                   ReportItem::field(330, 42, QStringLiteral("NF_NUMERO")).setBold(),
                                   ReportItem::field(530, 42, QStringLiteral("FO_RAZAO")).setBold()});
    // The invoice's values, its retained ICMS and its items' totals; the
    // summary's second line sums the invoices' own values.
    const auto rodape = [&](bool geral) {
        // Under an invoice its own value is read straight from the row, where any of its rows
        // would do. In the general total it takes the sum that counts first rows alone.
        const auto valor = [&](const QString& campo) {
            return geral ? ReportItem::total(0, 0, QStringLiteral("nota_") + campo, kValorRelacao)
                         : ReportItem::field(0, 0, campo).withMask(kValorRelacao);
        };
        struct Par {
            const char* rotulo;
            ReportItem valor;
        };
        // The retained ICMS is a sum in both footers, since its values belong to the items. The
        // last amount differs: the item totals under an invoice, the stored invoice totals at the
        // end of the report.
        const Par pares[] = {{"Valor Frete:", valor(QStringLiteral("nf_vlrfrete"))},
                             {"Valor Seguro:", valor(QStringLiteral("nf_vlrseguro"))},
                             {"Outras Despesas:", valor(QStringLiteral("nf_vlroutrasdesp"))},
                             {"ICMS Retido:", ReportItem::total(0, 0, QStringLiteral("nf_icmsretido"), kValorRelacao)},
                             {"Desconto:", valor(QStringLiteral("nf_desconto"))},
                             {"Total:", geral ? valor(QStringLiteral("TotalNf"))
                                              : ReportItem::total(0, 0, QStringLiteral("TotalItem"), kValorRelacao)}};
        QList<ReportItem> itens;
        double x = 100;
        // The label stands at 35 and its value below it at 75. Six pairs, 380 apart, put the last
        // at 2000, and its 330 wide box ends at 2330, before the rule's end at 2372.
        for (const Par& par : pares) {
            itens << ReportItem::label(x, 35, QString::fromUtf8(par.rotulo)).setBold();
            // The amounts were created at 0, 0; a copy takes its real place here because the table
            // is constant.
            ReportItem v = par.valor;
            v.at = QPointF(x, 75);
            itens << aDireitaRelacao(v, 330);
            x += 380;
        }
        return itens;
    };
    ReportBand fimNota(95, rodape(false));
    fimNota.items.prepend(ReportItem::line(QPointF(100, 5), QPointF(largura - 108, 5)));
    fimNota.spaceAfter = 20;
    nota.footer << fimNota;
    r.groups << nota;
    r.detail << item;

    ReportBand geral(150, {ReportItem::line(QPointF(100, 5), QPointF(largura - 108, 5)),
                           ReportItem::label(100, 45, QStringLiteral("Total Geral")).setBold()});
    // These sums stand under the item columns by using the same right ends. The unit value has
    // none, as a sum of unit prices would mean nothing.
    geral.items << aDireitaRelacao(ReportItem::total(kQtde - 240, 45, QStringLiteral("QtdeProduto"), kEntrada).setBold(),
                                   240)
                << aDireitaRelacao(ReportItem::total(kMerc - 240, 45, QStringLiteral("it_vlrsubtotal"), kValorRelacao)
                                       .setBold(),
                                   240)
                << aDireitaRelacao(ReportItem::total(kIpi - 240, 45, QStringLiteral("VlrIpiProduto"), kValorRelacao)
                                       .setBold(),
                                   240)
                << aDireitaRelacao(ReportItem::total(kIcms - 240, 45, QStringLiteral("VlrIcms"), kValorRelacao)
                                       .setBold(),
                                   240)
                << aDireitaRelacao(ReportItem::total(kTotal - 240, 45, QStringLiteral("TotalItem"), kValorRelacao)
                                       .setBold(),
                                   240);
    // The footer's pairs move down by 55, labels to 90 and values to 130, which clears the item
    // sums at 45 and stays within the band's height of 150.
    for (ReportItem i : rodape(true)) {
        i.at.ry() += 55;
        geral.items << i;
    }
    r.summary << geral;
    return r;
}

QList<int> RelacaoEntradas::gruposPorCodigo(const QStringList& codigos)
{
    QVariantList v;
    for (const QString& c : codigos)
        v << c.trimmed();
    QVariantMap p;
    // The group code is compared as text, as the typed codes are text; an entry that is not a
    // number then finds no group instead of failing in a conversion.
    db::DataSet q(QStringLiteral("select GR_REGISTRO from GRUPOPRODUTO where %1")
                      .arg(db::CondicaoEmLista(QStringLiteral("cast(GR_CODIGO as varchar(20))"), v,
                                               QStringLiteral("G"), p)));
    // CondicaoEmLista filled `p` while the SQL was put together; its values are bound by name
    // before the query opens.
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    QList<int> l;
    for (q.first(); !q.eof(); q.next())
        l << int(q.field(QStringLiteral("GR_REGISTRO")).asInteger());
    // When no group has these codes, -1 keeps the product condition in place. An empty list would
    // drop it in notasListadas, and the report would show the invoices of all groups.
    return l.isEmpty() ? QList<int>{-1} : l;
}

}  // namespace kv::incoming
