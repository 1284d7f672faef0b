#include "finance/bankfiles/RelOcorrenciasTitPagar.h"

#include "finance/bankfiles/CabecalhoRelatorio.h"
#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"

#include <QFileInfo>

namespace kv::finance::bankfiles {

using ui::ReportItem;

namespace {

const QString kSecao = QStringLiteral("secao");

// A band printed only for the rows of one section.
ui::ReportBand daSecao(ui::ReportBand b, int secao)
{
    b.beforePrint = [secao](ui::ReportBand&, const ui::ReportContext& c) {
        return c.value(kSecao).toInt() == secao;
    };
    return b;
}

}  // namespace

ui::ReportDocument RelOcorrenciasTitPagar::Documento(const OcorrenciasArquivo& lido) const
{
    ui::BandedReport r;
    r.title = QStringLiteral("RELATÓRIO DE OCORRÊNCIAS");
    r.pageSize = QSizeF(3300, 2550);
    r.family = QStringLiteral("Arial");
    r.pointSize = 8;
    r.date = data;
    r.twoPass = true;
    QList<QVariantMap> rows;
    for (const TituloOcorrencia& t : lido.titulos) {
        QVariantMap m{{kSecao, 1},
                      {QStringLiteral("FO_REDUZIDO"), t.titulo.FO_REDUZIDO},
                      {QStringLiteral("FO_RAZAO"), t.titulo.FO_RAZAO},
                      {QStringLiteral("TI_DUPLICATA"), t.titulo.TI_DUPLICATA},
                      {QStringLiteral("TI_DTAVENCIMENTO"),
                       t.titulo.TI_DTAVENCIMENTO.isValid() ? QVariant(t.titulo.TI_DTAVENCIMENTO) : QVariant()},
                      {QStringLiteral("TI_VLRTITULO"), QVariant::fromValue(t.titulo.TI_VLRTITULO)}};
        for (int i = 0; i < 5; ++i)
            m.insert(QStringLiteral("oc%1").arg(i + 1), t.oc.value(i));
        rows << m;
    }
    for (const LegendaOcorrencia& l : lido.legenda)
        rows << QVariantMap{{kSecao, 2},
                            {QStringLiteral("ocorrencia"), l.ocorrencia},
                            {QStringLiteral("desc_ocorrencia"), l.desc_ocorrencia},
                            {QStringLiteral("TI_VLRTITULO"), QVariant::fromValue(Decimal())}};
    r.source = ui::ReportDataSource::fromRows(rows);
    const double largura = r.pageSize.width();
    CabecalhoRelatorio c;
    c.titulo = QStringLiteral("RELATÓRIO DE OCORRÊNCIAS");
    c.linhas << QStringLiteral("Arquivo Retorno : ") + QFileInfo(arquivo).fileName();
    c.rotuloData = QStringLiteral("Data :");
    c.usuario = usuario;
    c.data = data;
    r.pageHeader << c.banda(largura);

    ui::ReportGroup secao;
    secao.name = kSecao;
    secao.field = kSecao;
    secao.reprintHeaderOnNewPage = true;
    secao.keepWithDetail = true;
    secao.header << daSecao(TitulosColunas({{90, QStringLiteral("CÓDIGO")},
                                            {300, QStringLiteral("FORNECEODR")},
                                            {1250, QStringLiteral("DUPLICATA")},
                                            {1550, QStringLiteral("VENCIMENTO")},
                                            {1850, QStringLiteral("VALOR")},
                                            {2250, QStringLiteral("OC1")},
                                            {2420, QStringLiteral("OC2")},
                                            {2590, QStringLiteral("OC3")},
                                            {2760, QStringLiteral("OC4")},
                                            {2930, QStringLiteral("OC5")}},
                                           largura),
                            1);
    ui::ReportBand legenda = TitulosColunas({{90, QStringLiteral("CÓDIGO")}, {300, QStringLiteral("DESCRIÇÃO")}},
                                            largura);
    // Under the titles: room, the framed heading, then its column titles.
    for (ReportItem& i : legenda.items) {
        i.at.ry() += 130;
        i.box.translate(0, 130);
    }
    legenda.height += 130;
    legenda.items << ReportItem::rect(QRectF(60, 40, largura - 120, 75))
                  << ReportItem::label(90, 95, QStringLiteral("OCORRÊNCIAS")).font(QStringLiteral("Arial"), 11).setBold();
    secao.header << daSecao(legenda, 2);
    r.groups << secao;

    const double y = 30;
    QList<ReportItem> titulo{ReportItem::field(90, y, QStringLiteral("FO_REDUZIDO")),
                             ReportItem::field(300, y, QStringLiteral("FO_RAZAO")),
                             ReportItem::field(1250, y, QStringLiteral("TI_DUPLICATA")),
                             ReportItem::field(1550, y, QStringLiteral("TI_DTAVENCIMENTO")),
                             ReportItem::field(1750, y, QStringLiteral("TI_VLRTITULO"))
                                 .withMask(QStringLiteral("###,###,###,##0.00"))
                                 .aligned(ReportItem::Align::Right, 300)};
    for (int i = 0; i < 5; ++i)
        titulo << ReportItem::field(2250 + 170 * i, y, QStringLiteral("oc%1").arg(i + 1));
    r.detail << daSecao(ui::ReportBand(40, titulo), 1)
             << daSecao(ui::ReportBand(40, {ReportItem::field(90, y, QStringLiteral("ocorrencia")),
                                            ReportItem::field(300, y, QStringLiteral("desc_ocorrencia"))}),
                        2);
    return r.render();
}

}  // namespace kv::finance::bankfiles
