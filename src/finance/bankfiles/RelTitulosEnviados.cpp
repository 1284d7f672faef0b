#include "finance/bankfiles/RelTitulosEnviados.h"

#include "common/Formatting.h"
#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"

#include <QFileInfo>

namespace kv::finance::bankfiles {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;

const QString kMascaraEnviados = QStringLiteral("###,###,##0.00");

QVariantMap linha(const TituloRemessa& t)
{
    return {{QStringLiteral("FO_REDUZIDO"), t.FO_REDUZIDO},
            {QStringLiteral("FO_RAZAO"), t.FO_RAZAO},
            {QStringLiteral("TI_DUPLICATA"), t.TI_DUPLICATA},
            {QStringLiteral("TI_DTAVENCIMENTO"), t.TI_DTAVENCIMENTO.isValid() ? QVariant(t.TI_DTAVENCIMENTO) : QVariant()},
            {QStringLiteral("TI_VLRTITULO"), QVariant::fromValue(t.TI_VLRTITULO)},
            {QStringLiteral("Conta"), QString()},
            {QStringLiteral("TP_CODIGO"), t.TP_CODIGO},
            {QStringLiteral("Cod_barra"), t.Cod_barra},
            {QStringLiteral("Barra_Certa"), t.Barra_Certa},
            {QStringLiteral("Contador"), 1}};
}

}  // namespace

ui::ReportDocument RelTitulosEnviados::Documento(const QList<TituloRemessa>& titulos) const
{
    ui::BandedReport r;
    r.title = QStringLiteral("Títulos Enviados");
    r.pageSize = QSizeF(3300, 2550);  // Letter, landscape
    r.family = QStringLiteral("Arial");
    r.pointSize = 8;
    r.date = data;
    r.printIfEmpty = true;
    QList<QVariantMap> rows;
    for (const TituloRemessa& t : titulos)
        rows << linha(t);
    r.source = ui::ReportDataSource::fromRows(rows);
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("TI_VLRTITULO"), {}}
             << ui::ReportTotal{QStringLiteral("contador"), QStringLiteral("Contador"), {}};

    const double largura = r.pageSize.width();
    QList<ReportItem> cabecalho;
    if (!logo.isNull())
        cabecalho << ReportItem::image(QRectF(60, 20, 400, 130), logo);
    cabecalho << ReportItem::label(0, 60, QStringLiteral("Títulos Enviados")).size(12).setBold().aligned(Align::Center, largura)
              << ReportItem::label(0, 110, QStringLiteral("Período: ") + DataInicial + QStringLiteral(" à ") + DataFinal)
                     .aligned(Align::Center, largura)
              << ReportItem::label(600, 170, QStringLiteral("Arquivo: ") + QFileInfo(arquivo).fileName())
              << ReportItem::label(1500, 170, QStringLiteral("Sequencial Arquivo: ") + StrZero(sequencial, 6))
              << ReportItem::label(2750, 50, QStringLiteral("Data: ") + data.toString(QStringLiteral("dd/MM/yyyy")))
              << ReportItem::label(2750, 90, QStringLiteral("Usuário: ") + usuario)
              << ReportItem::sys(2750, 130, ReportItem::SystemValue::PageNumber, QStringLiteral("Página: "))
              << ReportItem::line(QPointF(60, 195), QPointF(largura - 60, 195));
    const double yc = 235;
    cabecalho << ReportItem::label(60, yc, QStringLiteral("CÓDIGO")).setBold()
              << ReportItem::label(230, yc, QStringLiteral("FORNECEDOR")).setBold()
              << ReportItem::label(1060, yc, QStringLiteral("DUPLICATA")).setBold()
              << ReportItem::label(1290, yc, QStringLiteral("VENCIMENTO")).setBold()
              << ReportItem::label(1480, yc, QStringLiteral("VALOR")).setBold().aligned(Align::Right, 260)
              << ReportItem::label(1780, yc, QStringLiteral("CONTA")).setBold()
              << ReportItem::label(1900, yc, QStringLiteral("TIPO")).setBold()
              << ReportItem::label(2020, yc, QStringLiteral("STATUS CÓD. BARRAS")).setBold()
              << ReportItem::label(3100, yc, QStringLiteral("STATUS")).setBold()
              << ReportItem::line(QPointF(60, 250), QPointF(largura - 60, 250));
    r.pageHeader << ReportBand(260, cabecalho);

    const double y = 30;
    r.detail << ReportBand(40, {ReportItem::field(60, y, QStringLiteral("FO_REDUZIDO")),
                                ReportItem::field(230, y, QStringLiteral("FO_RAZAO")),
                                ReportItem::field(1060, y, QStringLiteral("TI_DUPLICATA")),
                                ReportItem::field(1290, y, QStringLiteral("TI_DTAVENCIMENTO")),
                                ReportItem::field(1480, y, QStringLiteral("TI_VLRTITULO"))
                                    .withMask(kMascaraEnviados)
                                    .aligned(Align::Right, 260),
                                ReportItem::field(1780, y, QStringLiteral("Conta")),
                                ReportItem::field(1900, y, QStringLiteral("TP_CODIGO")),
                                ReportItem::field(2020, y, QStringLiteral("Cod_barra")).size(7),
                                ReportItem::field(3100, y, QStringLiteral("Barra_Certa"))});

    ui::ReportGroup todos;
    todos.name = QStringLiteral("contador");
    todos.field = QStringLiteral("Contador");
    todos.footer << ReportBand(
        90, {ReportItem::line(QPointF(60, 5), QPointF(largura - 60, 5)),
             ReportItem::label(60, 45, QStringLiteral("TOTAL")).setBold(),
             ReportItem::total(1480, 45, QStringLiteral("valor"), kMascaraEnviados).aligned(Align::Right, 260).setBold(),
             ReportItem::expr(2020, 45, [](const ui::ReportContext& c) {
                 return QStringLiteral("Qtd. Títulos : ") +
                        c.groupSum(QStringLiteral("contador"), QStringLiteral("contador")).toString(0);
             }).setBold()});
    ui::ReportGroup linhaDigitada;
    linhaDigitada.name = QStringLiteral("codigo");
    linhaDigitada.field = QStringLiteral("Cod_barra");
    linhaDigitada.footer << ReportBand(
        50, {ReportItem::label(1060, 35, QStringLiteral("Total Título:")).setBold(),
             ReportItem::total(1480, 35, QStringLiteral("valor"), kMascaraEnviados).aligned(Align::Right, 260).setBold()});
    r.groups << todos << linhaDigitada;
    return r.render();
}

}  // namespace kv::finance::bankfiles
