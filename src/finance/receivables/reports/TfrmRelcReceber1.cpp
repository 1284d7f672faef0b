/*
 * Turns the rows of a receivables statement into a printable listing with one entry per title.
 * abrir has to run first: it folds the rows into titulos_ and adds the looked-up names and display
 * values to each title as extra keys. totaisGerais and relatorio then only read that list, so a
 * key renamed in abrir must also be renamed in the bands that print it. relatorio nests its groups
 * as company, client or account, day and title, the same order the listing statement sorts by.
 */
#include "finance/receivables/reports/TfrmRelcReceber1.h"

#include "ui/NumberMask.h"

namespace kv::finance::receivables {

namespace {

using Item = ui::ReportItem;

// Pads with zeros to at least three digits: 7 gives "007", while 1234 stays "1234". A null or
// non-numeric value converts to 0 and prints "000".
QString tresDigitos(const QVariant& v)
{
    return QStringLiteral("%1").arg(v.toInt(), 3, 10, QLatin1Char('0'));
}

}  // namespace

void TfrmRelcReceber1::abrir(const ReportStatement& sql)
{
    titulos_ = porTitulo(lerLinhas(sql));
    Localizador l;
    // Iterates by reference because the inserts below must land in the stored titles, not in
    // copies.
    for (QVariantMap& t : titulos_) {
        const QVariantMap cliente =
            l.linha(QStringLiteral("CLIENTES"), QStringLiteral("CFCODIGO"), t.value("CFCODIGO"));
        t.insert(QStringLiteral("CL_RAZAO"), cliente.value(QStringLiteral("CL_RAZAO")).toString().trimmed());
        t.insert(QStringLiteral("CL_REDUZIDO"),
                 cliente.value(QStringLiteral("CL_REDUZIDO")).toString().trimmed());
        // The account row is kept whole because its BC_CODIGO is the key to the bank: the title
        // leads to the account and the account to the bank name.
        const QVariantMap conta =
            l.linha(QStringLiteral("CONTAS"), QStringLiteral("CT_REGISTRO"), t.value("CT_REGISTRO"));
        t.insert(QStringLiteral("CT_CONTA"), conta.value(QStringLiteral("CT_CONTA")).toString().trimmed());
        t.insert(QStringLiteral("CT_DIG"), conta.value(QStringLiteral("CT_DIG")).toString().trimmed());
        t.insert(QStringLiteral("BC_DESCRICAO"),
                 l.texto(QStringLiteral("BANCOS"), QStringLiteral("BC_CODIGO"),
                         conta.value(QStringLiteral("BC_CODIGO")), QStringLiteral("BC_DESCRICAO")));
        t.insert(QStringLiteral("DE_DESCRICAO"),
                 l.texto(QStringLiteral("DEPARTAMENTOS"), QStringLiteral("DE_REGISTRO"),
                         t.value("DE_REGISTRO"), QStringLiteral("DE_DESCRICAO")));
        t.insert(QStringLiteral("EM_RAZAO"), l.texto(QStringLiteral("EMPRESAS"), QStringLiteral("CECODEMP"),
                                                     t.value("CECODEMP"), QStringLiteral("EM_RAZAO")));
        // The entry carries the first line's revenue (and value when detailed).
        const QVariantList linhas = t.value(QStringLiteral("LINHAS")).toList();
        const QVariantMap primeira = linhas.isEmpty() ? QVariantMap() : linhas.first().toMap();
        // A title without revenue lines still arrives as one joined row whose IT_REGISTRO is null.
        // A missing key also reads as null, so an empty LINHAS list takes the same path.
        const bool temLinha = !primeira.value(QStringLiteral("IT_REGISTRO")).isNull();
        t.insert(QStringLiteral("QRDESPESA"),
                 temLinha ? primeira.value(QStringLiteral("RE_DESC1")).toString().trimmed() : QString());
        // Display value only; the report's sums use TI_VLRTITULO. For a title of 300 with lines of
        // 100 and 200, the detailed listing shows 100 here and leaves 200 to OUTRAS, while the
        // plain listing shows 300.
        t.insert(QStringLiteral("VALOR"),
                 Detalhado ? (temLinha ? valorDe(primeira, "IT_VLRTOTAL") : Decimal()).toString()
                           : valorDe(t, "TI_VLRTITULO").toString());
        QVariantList outras;
        for (int i = 1; i < linhas.size(); ++i)
            outras << linhas.at(i);
        t.insert(QStringLiteral("OUTRAS"), outras);
    }
}

// May read nothing but CECODEMP from the title: the totals footer in relatorio calls it with a map
// that holds only that key. Trimming keeps padded and unpadded codes of one company in the same
// block.
QString TfrmRelcReceber1::chaveBloco(const QVariantMap& titulo) const
{
    return Agrupar && TemFiliais() ? titulo.value(QStringLiteral("CECODEMP")).toString().trimmed()
                                   : QString();
}

QMap<QString, TotaisGerais> TfrmRelcReceber1::totaisGerais() const
{
    QMap<QString, TotaisGerais> blocos;
    // The index operator creates a zeroed block at a company's first title, and classificar adds
    // to it from then on. With no titles the map stays empty.
    for (const QVariantMap& t : titulos_)
        classificar(blocos[chaveBloco(t)], t, *this);
    return blocos;
}

ui::ReportDocument TfrmRelcReceber1::relatorio() const
{
    ui::BandedReport r;
    r.title = QString::fromUtf8("Relatórios de Títulos");
    // Layout units are 300 to the inch, so the page is 2550 by 3300. Taking 250 off the width
    // below leaves 2300 for the bands, 125 on either side.
    r.pageSize = QSizeF(8.5 * 300, 11 * 300);  // Letter
    r.printIfEmpty = true;                     // an empty layout still shows when another found rows
    // One row per title matters for the "valor" sum: over the statement's own rows, a title of 300
    // with two lines would count as 600.
    r.source = ui::ReportDataSource::fromRows(titulos_);
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("TI_VLRTITULO"), {}};
    r.leftMargin = 125;
    const double largura = r.pageSize.width() - 250;

    r.pageHeader << cabecalhoContasReceber(QString::fromUtf8("Relatórios de Títulos"), *this, largura);
    if (TemFiliais())
        r.pageHeader << ui::ReportBand(60, {Item::expr(20, 45, [](const ui::ReportContext& c) {
                                                return QStringLiteral("Filial : ") +
                                                       c.text(QStringLiteral("CECODEMP")) +
                                                       QStringLiteral(" - ") +
                                                       c.text(QStringLiteral("EM_RAZAO"));
                                            }).size(10)});
    ui::ReportBand colunas(100);
    // Each entry holds the left edge, the upper caption and the lower caption. The two caption
    // rows mirror the two rows of the detail band, whose fields repeat these positions by hand
    // (260 + 10 here is 270 there), so a moved column has to be changed in both places.
    const QList<std::tuple<double, const char*, const char*>> cabecalhos{
        {0, "Documento", "Parcela"},          {260, "Emissão", ""},     {480, "Cliente", "Código"},
        {1000, "Vencimento", "Pagamento"},    {1220, "Aviso", "Banco"}, {1560, "Valor", ""},
        {1820, "Receita", "Centro de Custos"}};
    for (const auto& [x, a, b] : cabecalhos)
        colunas.items << Item::label(x + 10, 40, QString::fromUtf8(a)).setBold()
                      << Item::label(x + 10, 85, QString::fromUtf8(b)).setBold();
    colunas.items << Item::rect(QRectF(0, 0, largura, 100));
    r.pageHeader << colunas;

    const QMap<QString, TotaisGerais> blocos = totaisGerais();
    ui::ReportGroup empresa;
    empresa.name = QStringLiteral("empresa");
    // Same condition as in chaveBloco, so that a company break and a separate totals block come
    // together. Change both or neither.
    if (Agrupar && TemFiliais()) {
        empresa.field = QStringLiteral("CECODEMP");
        empresa.newPageBefore = true;
    }
    // Finds the totals block of the row being printed by rebuilding its key through chaveBloco. A
    // key that is not in the map yields a default TotaisGerais instead of failing.
    auto totais = [this, blocos](const ui::ReportContext& c) {
        QVariantMap t;
        t.insert(QStringLiteral("CECODEMP"), c.value(QStringLiteral("CECODEMP")));
        return blocos.value(chaveBloco(t));
    };
    empresa.footer << blocoTotaisGerais(
        largura,
        {QStringLiteral("Sub - Total"), QString::fromUtf8("Total de Acréscimos"),
         QStringLiteral("Total de Descontos"), QString::fromUtf8("Total de Títulos Liquidados")},
        {QString::fromUtf8("Total de Títulos em Atraso"), QString::fromUtf8("Total de Títulos em Aberto"),
         QStringLiteral("Sub - Total"), QStringLiteral("Total Geral")},
        [totais](const ui::ReportContext& c) {
            // The eight values follow the order of the two caption lists above, four for each. The
            // last one comes from the report's own "valor" sum, not from the block.
            const TotaisGerais t = totais(c);
            return QList<Decimal>{t.pagos + t.descontos - t.acrescimos,
                                  t.acrescimos,
                                  t.descontos,
                                  t.pagos - t.descontos,
                                  t.atrasados,
                                  t.abertos,
                                  t.atrasados + t.abertos,
                                  c.sum(QStringLiteral("valor"))};
        },
        kMascaraValor);
    r.groups << empresa;

    ui::ReportGroup fornecedor;
    fornecedor.name = QStringLiteral("fornecedor");
    // When both flags are set the client wins, as it does in the statement's order by. The two
    // choices must agree, or the breaks would not follow the sort.
    if (PorCliente || PorConta) {
        fornecedor.field = PorCliente ? QStringLiteral("CFCODIGO") : QStringLiteral("CT_REGISTRO");
        const bool cliente = PorCliente;
        fornecedor.header << ui::ReportBand(
            60, {Item::expr(20, 45, [cliente](const ui::ReportContext& c) {
                     // An entry with no client name, or no account number further down, gets an
                     // empty heading rather than a caption followed by bare separators.
                     if (cliente)
                         return c.text(QStringLiteral("CL_RAZAO")).isEmpty()
                                    ? QString()
                                    : QStringLiteral("Agrupado por Cliente : ") +
                                          c.text(QStringLiteral("CL_REDUZIDO")) + QStringLiteral(" - ") +
                                          c.text(QStringLiteral("CL_RAZAO"));
                     if (c.text(QStringLiteral("CT_CONTA")).isEmpty())
                         return QString();
                     return QStringLiteral("Agrupado por Conta : ") + c.text(QStringLiteral("CT_CONTA")) +
                            QStringLiteral(" - ") + c.text(QStringLiteral("CT_DIG")) +
                            QStringLiteral("  Banco : ") + c.text(QStringLiteral("BC_DESCRICAO"));
                 }).setBold()});
    }
    // Listing companies is enough to get this footer, even when neither client nor account sets a
    // group field. relatorio only reads QRLaFornecedor, so the caption must be set before the
    // call.
    if (PorCliente || PorConta || TemFiliais())
        fornecedor.footer << ui::ReportBand(
            60,
            {Item::label(1000, 45, QRLaFornecedor).setBold(),
             Item::total(1500, 45, QStringLiteral("valor"), kMascaraValor).aligned(Item::Align::Right, 300)});
    r.groups << fornecedor;

    ui::ReportGroup dia;
    dia.name = QStringLiteral("dia");
    // With a record number range the statement adds no date to its order, so titles of one day
    // need not be adjacent and a daily total would be meaningless.
    dia.enabled = TotalizarDia && !PorRegistro();
    const QString campoData = nomeColunaData(coluna);
    // toDate drops the time, so titles stamped 08:00 and 17:30 on one day share a total. The
    // column comes from nomeColunaData, just like the one the statement filters and sorts by.
    dia.key = [campoData](const ui::ReportContext& c) { return QVariant(c.value(campoData).toDate()); };
    dia.footer << ui::ReportBand(
        60, {Item::label(1000, 45, QStringLiteral("Total do Dia  :")).setBold(),
             Item::total(1500, 45, QStringLiteral("valor"), kMascaraValor).aligned(Item::Align::Right, 300)});
    r.groups << dia;

    ui::ReportGroup titulo;
    titulo.name = QStringLiteral("titulo");
    // Needed only when lines are listed under the entry. The sum covers a single title row, so it
    // prints that title's TI_VLRTITULO and does not add up the lines shown.
    titulo.enabled = Detalhado;
    titulo.field = QStringLiteral("TI_REGISTRO");
    titulo.footer << ui::ReportBand(
        60, {Item::label(1300, 45, QStringLiteral("Total :")).setBold(),
             Item::total(1500, 45, QStringLiteral("valor"), kMascaraValor).aligned(Item::Align::Right, 300)});
    r.groups << titulo;

    ui::ReportBand linha(110);
    linha.items << Item::expr(10, 40,
                              [](const ui::ReportContext& c) {
                                  // Leaves out the first two characters: "AB1234" prints as
                                  // "1234", and a text of two characters or fewer prints as
                                  // nothing.
                                  return c.text(QStringLiteral("TI_DUPLICATA")).mid(2);
                              })
                       .size(7)
                << Item::field(270, 40, QStringLiteral("TI_DTAEMISSAO"))
                << Item::field(490, 40, QStringLiteral("CL_RAZAO"))
                << Item::field(1010, 40, QStringLiteral("TI_DTAVENCIMENTO"))
                << Item::field(1230, 40, QStringLiteral("TI_AVISO"))
                << Item::field(1500, 40, QStringLiteral("VALOR"))
                       .withMask(kMascaraValor)
                       .aligned(Item::Align::Right, 300)
                << Item::field(1830, 40, QStringLiteral("QRDESPESA"))
                << Item::expr(10, 90,
                              [](const ui::ReportContext& c) {
                                  // Instalment 1 of 12 prints as "001/012".
                                  return tresDigitos(c.value(QStringLiteral("TI_PARCELA"))) +
                                         QLatin1Char('/') +
                                         tresDigitos(c.value(QStringLiteral("TI_PARCELATOTAL")));
                              })
                << Item::field(490, 90, QStringLiteral("CL_REDUZIDO"))
                << Item::field(1010, 90, QStringLiteral("TI_DTABAIXA"))
                << Item::field(1230, 90, QStringLiteral("BC_DESCRICAO"))
                << Item::field(1830, 90, QStringLiteral("DE_DESCRICAO"));
    // In the detailed listing the remaining lines follow directly below, and a rule here would cut
    // them off from their entry.
    if (!Detalhado)
        linha.items << Item::line(QPointF(0, 105), QPointF(largura, 105));
    r.detail << linha;

    if (Detalhado) {
        ui::ReportSubDetail outras;
        // Feeds the remaining lines that abrir stored in OUTRAS; a title with one line or none
        // gives an empty source. The fields reuse the x positions of VALOR and QRDESPESA so that
        // amounts and descriptions stay in their columns.
        outras.rows = [](const ui::ReportContext& c) {
            QList<QVariantMap> ls;
            for (const QVariant& v : c.value(QStringLiteral("OUTRAS")).toList())
                ls << v.toMap();
            return ui::ReportDataSource::fromRows(ls);
        };
        outras.detail << ui::ReportBand(50, {Item::field(1830, 40, QStringLiteral("IT_DESCRICAO")),
                                             Item::field(1500, 40, QStringLiteral("IT_VLRTOTAL"))
                                                 .withMask(QStringLiteral("####,###,###,##0.00"))
                                                 .aligned(Item::Align::Right, 300)});
        r.subDetails << outras;
    }
    return r.render();
}

}  // namespace kv::finance::receivables
