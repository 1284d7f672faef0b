#include "finance/bank/TFrmConsultaSaldoPrint.h"

#include "finance/bank/ReportMargins.h"
#include "registries/ReportLogo.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <QVariantMap>

namespace kv::finance::bank {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;

struct Coluna {
    double x;
    double largura;
    const char* titulo;
    const char* campo;
    bool direita;
};
// "Cód. Conta", "Agência", "Apelido", "Conta", "Dig.", "Banco", "Saldo".
const Coluna kColunasSaldo[] = {
    {kLeft, 230, "Cód. Conta", "CT_CODIGO", false},
    {330, 190, "Agência", "CT_AGENCIA", false},
    {520, 400, "Apelido", "CT_APELIDO_AGENCIA", false},
    {920, 220, "Conta", "CT_CONTA", false},
    {1140, 90, "Dig.", "CT_DIG", false},
    {1230, 660, "Banco", "BC_DESCRICAO", false},
    {1890, 490, "Saldo", "SALDO", true},
};

}  // namespace

void TFrmConsultaSaldoPrint::QRBand2BeforePrint(Cabecalho& c)
{
    c.logo = registries::ReportLogo::carregar();
}

ui::ReportDocument TFrmConsultaSaldoPrint::QuickRep(const BalanceQuery::Resultado& saldos, const Cabecalho& c)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Demonstrativo de saldo");
    r.printIfEmpty = true;

    QList<ReportItem> cabecalho{
        ReportItem::label(kLeft + 400, 70, QStringLiteral("Demonstrativo de saldo")).size(14).setBold(),
        ReportItem::sys(1900, 30, ReportItem::SystemValue::PageNumber, QStringLiteral("Página: ")),
        ReportItem::label(1900, 70, QStringLiteral("Saldo: ") + c.data),
        ReportItem::label(1900, 110, QStringLiteral("Emissão: ") + c.emissao),
        ReportItem::label(1900, 150, QStringLiteral("Usuário: ") + c.usuario),
        ReportItem::label(kLeft, 200, QStringLiteral("Empresa: ") + c.empresa),
    };
    if (!c.logo.isNull())
        cabecalho.prepend(ReportItem::image(QRectF(kLeft, 10, 300, 140), c.logo));
    r.pageHeader << ReportBand(230, cabecalho);

    // The grey column titles, separated by vertical lines.
    QList<ReportItem> titulos{
        ReportItem::rect(QRectF(kLeft, 0, kRight - kLeft, 44), true, QColor(Qt::lightGray))};
    for (const Coluna& col : kColunasSaldo) {
        ReportItem t = ReportItem::label(col.x + 8, 32, QString::fromUtf8(col.titulo)).setBold();
        if (col.direita)
            t = t.aligned(Align::Right, col.largura - 16);
        titulos << t;
        if (col.x > kLeft)
            titulos << ReportItem::line({col.x, 0}, {col.x, 44});
    }
    r.pageHeader << ReportBand(50, titulos);

    QList<QVariantMap> linhas;
    for (const BalanceQuery::Linha& l : saldos.linhas)
        linhas << QVariantMap{
            {QStringLiteral("CT_CODIGO"), l.codigo},
            {QStringLiteral("CT_AGENCIA"), l.agencia},
            {QStringLiteral("CT_APELIDO_AGENCIA"), l.apelido},
            {QStringLiteral("CT_CONTA"), l.conta},
            {QStringLiteral("CT_DIG"), l.digito},
            {QStringLiteral("BC_DESCRICAO"), l.banco},
            {QStringLiteral("SALDO"), ui::formatNumber(l.saldo, QStringLiteral("#,##0.00"))}};
    r.source = ui::ReportDataSource::fromRows(linhas);
    QList<ReportItem> detalhe;
    for (const Coluna& col : kColunasSaldo) {
        ReportItem f = ReportItem::field(col.x + 8, 30, QString::fromLatin1(col.campo));
        detalhe << (col.direita ? f.aligned(Align::Right, col.largura - 16) : f);
    }
    r.detail << ReportBand(40, detalhe);
    r.summary << ReportBand(
        60, {ReportItem::line({kLeft, 8}, {kRight, 8}),
             ReportItem::label(1230 + 8, 45, QStringLiteral("Total")).setBold(),
             ReportItem::label(1890 + 8, 45, ui::formatNumber(saldos.total, QStringLiteral("#,###,##0.00")))
                 .aligned(Align::Right, 490 - 16)
                 .setBold()});
    return r.render();
}

}  // namespace kv::finance::bank
