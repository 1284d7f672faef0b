/*
 * Reads a key range of purchase orders and lays them out as a printed form, one block per order.
 * OrdensParaImprimir flattens each order and its look-up rows into one map of column name to
 * value, with the items kept beside it; LayoutOrdemClassica turns that list into a report whose
 * source has one row per order and whose sub-detail prints the items. The INDICE column written
 * into each row ties it to its items and is also the group field. The expressions are evaluated
 * against a report row after the layout function has returned, so they hold copies or shared
 * pointers and no references to its locals.
 */
#include "purchasing/ImpressaoOrdemClassica.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/EditMask.h"
#include "purchasing/LeituraCompras.h"
#include "ui/NumberMask.h"

namespace kv::purchasing {

namespace {

using ui::ReportBand;
using ui::ReportContext;
using ui::ReportItem;

// An amount as a plain number: no thousands, the decimals it has ("180,5").
QString numeroSimples(const Decimal& v)
{
    QString t = v.toString(4);
    // Zeros are cut only behind a decimal point; without this test a whole "200" would shrink to
    // "2".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        // "200.0000" has become "200." by now, so the bare point goes too.
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    // "180.5000" arrives here as "180.5" and leaves as "180,5". A zero amount still prints as "0",
    // not as a blank.
    return t.replace(u'.', u',');
}

bool ligado(const char* chave)
{
    // Only a trimmed, upper-case "S" switches an item on; an absent key reads as empty text and
    // counts as off.
    return configuracaoEmpresa().codigos.value(QString::fromLatin1(chave)).toString().trimmed() ==
           QLatin1String("S");
}

void juntar(QVariantMap& destino, const QVariantMap& origem)
{
    // The first value in wins: a column already in the map is kept and the later one dropped. The
    // order of the calls in OrdensParaImprimir therefore decides which look-up owns a shared name.
    for (auto it = origem.constBegin(); it != origem.constEnd(); ++it)
        if (!destino.contains(it.key()))
            destino.insert(it.key(), it.value());
}

}  // namespace

TimbreOrdem TimbreOrdem::daEmpresa()
{
    // The result is a plain copy of the switches as they stand now, so a later change of the
    // configuration does not reach a layout already built from it.
    TimbreOrdem t;
    t.logo = ligado("CO_PVLOGO");
    t.endereco = ligado("CO_PVENDERECO");
    t.numero = ligado("CO_PVNUMERO");
    t.bairro = ligado("CO_PVBAIRRO");
    t.cep = ligado("CO_PVCEP");
    t.fone = ligado("CO_PVFONE");
    t.fax = ligado("CO_PVFAX");
    t.cnpj = ligado("CO_PVCNPJ");
    t.inscricao = ligado("CO_PVINSCEST");
    return t;
}

QStringList DataPorPartes(const QDate& d)
{
    // The list has three entries even without a date, so parteData can index 0 to 2; the blanks
    // leave the header's underscores free.
    if (!d.isValid())
        return {QString(), QString(), QString()};
    return {StrZero(d.day(), 2), NomeDoMes(d.month()), StrZero(d.year(), 4)};
}

QList<OrdemParaImprimir> OrdensParaImprimir(int primeiro, int ultimo, bool temEnderecoEntrega)
{
    // The range is inclusive and runs over the internal key OC_REGISTRO, not over the printed
    // number OC_CODIGO. Each order found costs several look-up queries more, so the time grows
    // with the range.
    const QSqlDatabase db = conexaoLeitura();
    const QList<QVariantMap> ordens =
        lerLinhas(db, QStringLiteral("select * from ORDCOMPRA where OC_REGISTRO >= :P and OC_REGISTRO <= :U "
                                     "order by OC_REGISTRO"),
                  {{"P", primeiro}, {"U", ultimo}});
    // An empty range must return before ordens.first() is used below, which needs at least one
    // order.
    QList<OrdemParaImprimir> lista;
    if (ordens.isEmpty())
        return lista;
    // The letterhead is the first order's company.
    const QVariantMap empresa = lerLinha(db, QStringLiteral("select * from EMPRESAS where CECODEMP = :E"),
                                         {{"E", ordens.first().value("CECODEMP")}});
    for (const QVariantMap& o : ordens) {
        OrdemParaImprimir p;
        // The order's own columns go in first, so none of the look-ups merged below can replace
        // them.
        p.campos = o;
        // Both queries rename their columns to the same plain names (ENDERECO, NUMERO, CEP and so
        // on), so the layout reads one set of fields whichever table they came from. The flag
        // passed by the caller picks the table for the whole run.
        const QVariantMap entrega =
            temEnderecoEntrega
                ? lerLinha(db,
                           QStringLiteral("select EG_ENDERECO as ENDERECO, EG_NUMERO as NUMERO, EG_COMPLEMENTO as "
                                          "COMPLEMENTO, EG_BAIRRO as BAIRRO, EG_CIDADE as CIDADE, EG_CEP as CEP, "
                                          "EG_TELEFONE as TELEFONE, EG_ESTADO as ESTADO, EG_APELIDO as APELIDO "
                                          "from EMP_EDENTREGA where EG_REGISTRO = :D"),
                           {{"D", o.value("EG_REGISTRO")}})
                : lerLinha(db,
                           QStringLiteral("select cast(EM_ENDERECO as varchar(50)) as ENDERECO, EM_NUMERO as NUMERO, "
                                          "EM_COMPLEMENTO as COMPLEMENTO, EM_BAIRRO as BAIRRO, EM_CIDADE as CIDADE, "
                                          "EM_CEP as CEP, cast(EM_TELEFONE as varchar(15)) as TELEFONE, EM_ESTADO as "
                                          "ESTADO, EM_FANTASIA as APELIDO from EMPRESAS where CECODEMP = :D"),
                           {{"D", o.value("CECODEMP")}});
        juntar(p.campos, entrega);
        juntar(p.campos,
               lerLinha(db,
                        QStringLiteral("select FO_RAZAO, FO_ENDERECO, FO_NUMERO, FO_COMPLEMENTO, FO_CEP, FO_CIDADE, "
                                       "FO_EST, FO_TEL1 from FORNECEDORES where CFCODIGO = :F"),
                        {{"F", o.value("CFCODIGO")}}));
        // FO_DESCRICAO is the payment term's text, although the supplier's columns share the FO_
        // prefix. The supplier query above must not start to select a column of that name, or
        // juntar would keep that one instead.
        juntar(p.campos, lerLinha(db, QStringLiteral("select FO_DESCRICAO from FORMAPAGTO where FO_REGISTRO = :F"),
                                  {{"F", o.value("FO_REGISTRO")}}));
        // The query starts again from ORDCOMPRA with left joins, so an order without a buyer still
        // brings its branch name. FILIAL is this order's own company, which can differ from the
        // letterhead's.
        juntar(p.campos, lerLinha(db,
                                  QStringLiteral("select b.CO_DESCRICAO, c.EM_FANTASIA as FILIAL from ORDCOMPRA a "
                                                 "left join COMPRADORES b on a.CO_REGISTRO = b.CO_REGISTRO "
                                                 "left join EMPRESAS c on a.CECODEMP = c.CECODEMP "
                                                 "where a.OC_REGISTRO = :R"),
                                  {{"R", o.value("OC_REGISTRO")}}));
        // The prefix keeps the letterhead's columns apart from the order's. EM_RAZAO becomes
        // EMPRESA_EM_RAZAO, and it is the same in each order of the run because the company was
        // read once, before the loop.
        for (auto it = empresa.constBegin(); it != empresa.constEnd(); ++it)
            if (it.key().startsWith(QLatin1String("EM_")))
                p.campos.insert(QStringLiteral("EMPRESA_") + it.key(), it.value());
        p.itens = lerLinhas(db,
                            QStringLiteral("select IT_PRODUTO, IT_DESCRICAO, OC_UNIDADE, IT_QUANTIDADE, IT_VLRUNITARIO, "
                                           "IT_VLRTOTAL from ORDCITENS where OC_REGISTRO = :R order by IT_CODIGO"),
                            {{"R", o.value("OC_REGISTRO")}});
        lista << p;
    }
    return lista;
}

ui::BandedReport LayoutOrdemClassica(const QList<OrdemParaImprimir>& ordens, const TimbreOrdem& timbre,
                                     const QImage& logo)
{
    // The page is 8.5 by 11 inches at 300 units to the inch. On that scale x0 = 150 is a half-inch
    // left margin, and direita = 2400 leaves the same 150 units on the right.
    ui::BandedReport r;
    r.title = QStringLiteral("Ordem Compra");
    r.pageSize = QSizeF(2550, 3300);  // Letter, portrait
    r.printIfEmpty = true;
    QList<QVariantMap> linhas;
    // The items live in a shared list because the sub-detail's lambda is still needed after this
    // function returns; the pointer it captures keeps the list alive.
    auto itensPorOrdem = std::make_shared<QList<QList<QVariantMap>>>();
    for (const OrdemParaImprimir& o : ordens) {
        QVariantMap l = o.campos;
        // The index is the size before the append, so the first order gets 0. Rows and item lists
        // must grow together in this loop, or an order would print another one's items.
        l.insert(QStringLiteral("INDICE"), int(linhas.size()));
        linhas << l;
        *itensPorOrdem << o.itens;
    }
    r.source = ui::ReportDataSource::fromRows(linhas);
    const double x0 = 150;
    const double direita = 2400;
    using Texto = std::function<QString(const ReportContext&)>;
    // Builds a function that looks the field up in the row being printed. The name is captured by
    // value because the closure outlives the call.
    const auto t = [](const QString& campo) -> Texto {
        return [campo](const ReportContext& c) { return c.text(campo); };
    };
    // A switched-off value becomes a function returning empty text, so the chained appends below
    // need no conditions and nothing else moves on the page.
    const auto se = [](bool mostrar, Texto f) -> Texto {
        return mostrar ? f : Texto([](const ReportContext&) { return QString(); });
    };
    const auto mascara = [](const QString& m, const QString& campo) -> Texto {
        return [m, campo](const ReportContext& c) { return db::EditMask(m).shown(c.text(campo)); };
    };
    // The label's counterpart of the helper above: switched off, it stays in the list with no
    // text. The literals are UTF-8, which the accented ones need.
    const auto rotulo = [](bool mostrar, double x, double y, const char* texto) {
        return ReportItem::label(x, y, mostrar ? QString::fromUtf8(texto) : QString());
    };
    const auto parteData = [](int parte) -> Texto {
        return [parte](const ReportContext& c) {
            // Part 0 is the day, 1 the month name and 2 the year. Each is placed by its own x over
            // the underscores of the date label.
            return DataPorPartes(c.value(QStringLiteral("OC_DTACOMPRA")).toDate()).value(parte);
        };
    };

    ReportBand cabecalho(1180);
    QList<ReportItem>& i = cabecalho.items;
    i << ReportItem::label(direita - 800, 60, QStringLiteral("Ordem de Compra")).setBold().size(14)
      << ReportItem::label(direita - 800, 130, QString::fromUtf8("Nº")).setBold()
      << ReportItem::expr(direita - 700, 130,
                          [](const ReportContext& c) {
                              // Zero-filled to six digits: order 42 prints as "000042".
                              return StrZero(c.value(QStringLiteral("OC_CODIGO")).toLongLong(), 6);
                          })
             .setBold()
             .size(12)
      << ReportItem::label(direita - 800, 200, QStringLiteral("Data"))
      << ReportItem::label(direita - 700, 210, QStringLiteral("______/________________/__________"))
      << ReportItem::expr(direita - 690, 200, parteData(0)) << ReportItem::expr(direita - 540, 200, parteData(1))
      << ReportItem::expr(direita - 230, 200, parteData(2));
    // The picture needs both the switch and a loaded image. The company name that follows depends
    // on the switch alone, so it still prints when no image was passed.
    if (timbre.logo && !logo.isNull())
        i << ReportItem::image(QRectF(x0, 20, 400, 160), logo);
    i << ReportItem::expr(x0 + 450, 70, se(timbre.logo, t("EMPRESA_EM_RAZAO"))).setBold().size(11)
      << ReportItem::expr(x0 + 450, 120, se(timbre.endereco, t("EMPRESA_EM_ENDERECO")))
      << rotulo(timbre.numero, x0 + 1150, 120, "Nº")
      << ReportItem::expr(x0 + 1210, 120, se(timbre.numero, t("EMPRESA_EM_NUMERO")))
      << ReportItem::expr(x0 + 450, 160, se(timbre.bairro, [](const ReportContext& c) {
             // District and city print as one text under the single "bairro" switch; there is no
             // switch for the city.
             return c.text("EMPRESA_EM_BAIRRO") + QStringLiteral("  ") + c.text("EMPRESA_EM_CIDADE");
         }))
      << rotulo(timbre.cep, x0 + 1150, 160, "CEP")
      << ReportItem::expr(x0 + 1230, 160, se(timbre.cep, t("EMPRESA_EM_CEP")))
      << rotulo(timbre.fone, x0 + 450, 200, "FONE :")
      << ReportItem::expr(x0 + 580, 200, se(timbre.fone, t("EMPRESA_EM_TELEFONE")))
      << rotulo(timbre.fax, x0 + 900, 200, "FAX")
      << ReportItem::expr(x0 + 980, 200, se(timbre.fax, t("EMPRESA_EM_FAX")))
      << rotulo(timbre.cnpj, x0 + 450, 240, "C.N.P.J.(MF)")
      << ReportItem::expr(x0 + 680, 240, se(timbre.cnpj, mascara("999.999.999/9999-99;0;_", "EMPRESA_EM_CNPJ")))
      << rotulo(timbre.inscricao, x0 + 1150, 240, "INSCRIÇÃO ESTADUAL")
      << ReportItem::expr(x0 + 1500, 240,
                          se(timbre.inscricao, mascara("999.999.999.999;0;_", "EMPRESA_EM_INSCESTADUAL")))
      << ReportItem::line(QPointF(x0, 280), QPointF(direita, 280));
    const struct {
        const char* rotulo;
        const char* campo;
        // x and y place the label and dx is the distance from it to the value: "Razão Social"
        // starts at 150 and its value at 150 + 270 = 420. A longer label needs a larger dx.
        double x, y, dx;
    } fornecedor[] = {{"Razão Social", "FO_RAZAO", x0, 330, 270},      {"Endereço", "FO_ENDERECO", x0, 380, 180},
                      {"Nº", "FO_NUMERO", x0 + 1200, 380, 60},         {"Complemento", "FO_COMPLEMENTO", x0 + 1450, 380, 230},
                      {"Cep", "FO_CEP", x0, 430, 80},                  {"Cidade", "FO_CIDADE", x0 + 450, 430, 130},
                      {"Estado", "FO_EST", x0 + 1200, 430, 130},       {"Telefone", "FO_TEL1", x0 + 1450, 430, 170},
                      {"Condições de Pagamento", "FO_DESCRICAO", x0, 530, 470},
                      {"Vendedor", "OC_VENDEDOR", x0 + 1200, 530, 190}};
    for (const auto& f : fornecedor)
        i << ReportItem::label(f.x, f.y, QString::fromUtf8(f.rotulo))
          << ReportItem::expr(f.x + f.dx, f.y, t(QString::fromLatin1(f.campo)));
    i << ReportItem::label(x0, 480, QString::fromUtf8("Pedido Nº"))
      << ReportItem::label(x0, 580, QString::fromUtf8("Previsão de Entrega"))
      << ReportItem::expr(x0 + 400, 580,
                          [](const ReportContext& c) {
                              const QDateTime d = c.value(QStringLiteral("OC_DTAPREVISAO")).toDateTime();
                              return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
                          })
      << ReportItem::label(x0 + 1200, 580, QStringLiteral("Frete"));
    // The freight boxes: the one of the order's freight filled black.
    const int caixaAPagar = int(i.size());
    i << ReportItem::rect(QRectF(x0 + 1320, 550, 36, 36)) << ReportItem::label(x0 + 1370, 580, QStringLiteral("a Pagar"));
    // The index is taken just before the box is appended, so it points at the rectangle and not at
    // its label. Items may be added earlier in the header, but nothing may come between this line
    // and the append.
    const int caixaPago = int(i.size());
    i << ReportItem::rect(QRectF(x0 + 1560, 550, 36, 36)) << ReportItem::label(x0 + 1610, 580, QStringLiteral("Pago"))
      << ReportItem::label(x0 + 1800, 580, QStringLiteral("R$"))
      << ReportItem::expr(x0 + 1870, 580, [](const ReportContext& c) { return numeroSimples(c.decimal("OC_VLRFRETE")); })
      << ReportItem::label(x0, 650, QString::fromUtf8("Local para Cobrança"))
      << ReportItem::label(x0, 720, QStringLiteral("Local para Entrega"))
      << ReportItem::expr(x0 + 400, 720, t(QStringLiteral("ENDERECO"))) << ReportItem::label(x0 + 1200, 720, QString::fromUtf8("Nº"))
      << ReportItem::expr(x0 + 1260, 720, t(QStringLiteral("NUMERO"))) << ReportItem::expr(x0 + 1450, 720, t(QStringLiteral("COMPLEMENTO")))
      << ReportItem::expr(x0 + 400, 770, t(QStringLiteral("CEP"))) << ReportItem::expr(x0 + 650, 770, t(QStringLiteral("CIDADE")))
      << ReportItem::expr(x0 + 1200, 770, t(QStringLiteral("ESTADO")))
      << ReportItem::label(x0, 840, QStringLiteral("Comprador")) << ReportItem::expr(x0 + 220, 840, t(QStringLiteral("CO_DESCRICAO")))
      << ReportItem::label(x0 + 1200, 840, QStringLiteral("Filial")) << ReportItem::expr(x0 + 1350, 840, t(QStringLiteral("FILIAL")))
      << ReportItem::line(QPointF(x0, 880), QPointF(direita, 880));
    // Titles and item rows share these positions, so a column moved here moves in both.
    const double cols[] = {x0, x0 + 330, x0 + 1200, x0 + 1330, x0 + 1650, x0 + 1950};
    i << ReportItem::label(cols[0], 940, QStringLiteral("Produto")).setBold()
      << ReportItem::label(cols[1], 940, QString::fromUtf8("Descrição")).setBold()
      << ReportItem::label(cols[2], 940, QStringLiteral("Und.")).setBold()
      << ReportItem::label(cols[3], 940, QStringLiteral("Quant.")).setBold()
      << ReportItem::label(cols[4], 910, QString::fromUtf8("PREÇO R$")).setBold()
      << ReportItem::label(cols[4], 960, QString::fromUtf8("UNITÁRIO")).setBold()
      << ReportItem::label(cols[5], 940, QStringLiteral("TOTAL")).setBold()
      << ReportItem::line(QPointF(x0, 990), QPointF(direita, 990));
    // Replaces the 1180 given at construction. The lowest line is drawn at 990, which leaves 20
    // units before the first item.
    cabecalho.height = 1010;
    // Both boxes are set for each order because the band is reused, and a box filled for one order
    // would otherwise stay filled for the next. Only "A" fills the first box; any other value, an
    // empty one included, fills the second.
    cabecalho.beforePrint = [caixaAPagar, caixaPago](ReportBand& b, const ReportContext& c) {
        const bool aPagar = c.text(QStringLiteral("OC_FRETE")) == QLatin1String("A");
        b.items[caixaAPagar].filled = aPagar;
        b.items[caixaPago].filled = !aPagar;
        return true;
    };

    // The decimals come from the company's configuration: a casasEntrada of "000" gives
    // "###,###,##0.000". The mask is fixed when the layout is built. The line total below keeps
    // two decimals whatever is configured.
    const QString mc = QStringLiteral("###,###,##0.") + configuracaoEmpresa().casasEntrada;
    const auto valor = [](const QString& campo, const QString& m) -> Texto {
        return [campo, m](const ReportContext& c) {
            const Decimal v = c.decimal(campo);
            // Zero prints as a blank in the item columns, unlike the footer's totals, which show
            // "0".
            return v == Decimal() ? QString() : ui::formatNumber(v, m);
        };
    };
    ui::ReportSubDetail itens;
    itens.rows = [itensPorOrdem](const ReportContext& c) {
        // value() returns an empty list for an index out of range, so a report without orders
        // prints no items instead of failing.
        return ui::ReportDataSource::fromRows(itensPorOrdem->value(c.value(QStringLiteral("INDICE")).toInt()));
    };
    // The right-aligned widths stop short of the next column: the quantity runs from x0 + 1330 to
    // x0 + 1610 and the price starts at x0 + 1650. The total ends at x0 + 2250, which is the right
    // margin.
    itens.detail << ReportBand(44, {ReportItem::expr(cols[0], 34, t(QStringLiteral("IT_PRODUTO"))),
                                    ReportItem::expr(cols[1], 34, t(QStringLiteral("IT_DESCRICAO"))),
                                    ReportItem::expr(cols[2], 34, t(QStringLiteral("OC_UNIDADE"))),
                                    ReportItem::expr(cols[3], 34, valor(QStringLiteral("IT_QUANTIDADE"), mc))
                                        .aligned(ReportItem::Align::Right, 280),
                                    ReportItem::expr(cols[4], 34, valor(QStringLiteral("IT_VLRUNITARIO"), mc))
                                        .aligned(ReportItem::Align::Right, 280),
                                    ReportItem::expr(cols[5], 34, valor(QStringLiteral("IT_VLRTOTAL"), "###,###,##0.00"))
                                        .aligned(ReportItem::Align::Right, 300)});

    ReportBand rodape(400);
    rodape.items << ReportItem::line(QPointF(x0, 10), QPointF(direita, 10))
                 << ReportItem::label(x0, 60, QString::fromUtf8("Observações")).setBold();
    double y = 110;
    for (const char* obs : {"OC_OBS1", "OC_OBS2", "OC_OBS3", "OC_OBS4"}) {
        rodape.items << ReportItem::expr(x0, y, t(QString::fromLatin1(obs)));
        y += 45;
    }
    // y starts again for the totals, which stand to the right of the notes at 60, 110, 160 and
    // 210. Their values end at x0 + 1900 + 350, again the right margin.
    y = 60;
    const std::pair<const char*, const char*> totais[] = {{"Sub Total R$", "OC_VLRSUBTOTAL"},
                                                          {"% Desconto", "OC_ALQDESCONTO"},
                                                          {"Valor Desconto", "OC_VLRDESCONTO"},
                                                          {"Valor Total R$", "OC_VLRTOTAL"}};
    for (const auto& [rotuloTotal, campo] : totais) {
        // A copy the lambda can own, since the closure is still called after the loop and its
        // variables are gone.
        const QString nome = QString::fromLatin1(campo);
        rodape.items << ReportItem::label(x0 + 1500, y, QString::fromUtf8(rotuloTotal))
                     << ReportItem::expr(x0 + 1900, y, [nome](const ReportContext& c) {
                            return numeroSimples(c.decimal(nome));
                        }).aligned(ReportItem::Align::Right, 350);
        y += 50;
    }
    ui::ReportGroup ordem;
    ordem.name = QStringLiteral("ordem");
    // Grouping on the index gives each order a block of its own, because no two rows share an
    // INDICE.
    ordem.field = QStringLiteral("INDICE");
    // The band is appended as a copy, so its items, height and beforePrint must be complete by
    // now; a later change to cabecalho would not print.
    ordem.header << cabecalho;
    ordem.footer << rodape;
    r.groups << ordem;
    r.subDetails << itens;
    return r;
}

}  // namespace kv::purchasing
