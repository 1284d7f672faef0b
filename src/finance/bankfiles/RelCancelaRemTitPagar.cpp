#include "finance/bankfiles/RelCancelaRemTitPagar.h"

#include "common/Formatting.h"
#include "finance/bankfiles/CabecalhoRelatorio.h"
#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"

#include <QFileInfo>

namespace kv::finance::bankfiles {

using ui::ReportItem;

ui::ReportDocument RelCancelaRemTitPagar::Documento(const QList<TituloCancelamento>& titulos) const
{
    ui::BandedReport r;
    r.title = QStringLiteral("Títulos  Cancelados");
    r.pageSize = QSizeF(3300, 2550);
    r.family = QStringLiteral("Arial");
    r.pointSize = 8;
    r.date = data;
    r.twoPass = true;
    r.printIfEmpty = true;
    QList<QVariantMap> rows;
    for (const TituloCancelamento& t : titulos) {
        if (t.Cancelar == QLatin1String("N"))
            continue;
        rows << QVariantMap{{QStringLiteral("FO_REDUZIDO"), t.titulo.FO_REDUZIDO},
                            {QStringLiteral("FO_RAZAO"), t.titulo.FO_RAZAO},
                            {QStringLiteral("TI_DUPLICATA"), t.titulo.TI_DUPLICATA},
                            {QStringLiteral("TI_DTAVENCIMENTO"),
                             t.titulo.TI_DTAVENCIMENTO.isValid() ? QVariant(t.titulo.TI_DTAVENCIMENTO) : QVariant()},
                            {QStringLiteral("TI_VLRTITULO"), QVariant::fromValue(t.titulo.TI_VLRTITULO)},
                            {QStringLiteral("Cod_barra"), t.Cod_barra}};
    }
    r.source = ui::ReportDataSource::fromRows(rows);
    const double largura = r.pageSize.width();
    CabecalhoRelatorio c;
    c.titulo = QStringLiteral("Títulos  Cancelados");
    c.linhas << QStringLiteral("Arquivo de Retorno : ") + QFileInfo(arquivo).fileName()
             << QStringLiteral("Sequencial Arquivo: ") + StrZero(sequencial, 6);
    c.rotuloUsuario = QStringLiteral("Uauário : ");
    c.usuario = usuario;
    c.data = data;
    r.pageHeader << c.banda(largura)
                 << TitulosColunas({{90, QStringLiteral("CÓDIGO")},
                                    {300, QStringLiteral("FORNECEDOR")},
                                    {1250, QStringLiteral("DUPLICATA")},
                                    {1550, QStringLiteral("VENCIMENTO")},
                                    {1950, QStringLiteral("VALOR")},
                                    {2150, QStringLiteral("CÓDIGO  BARRAS")}},
                                   largura);
    const double y = 30;
    r.detail << ui::ReportBand(40, {ReportItem::field(90, y, QStringLiteral("FO_REDUZIDO")),
                                    ReportItem::field(300, y, QStringLiteral("FO_RAZAO")),
                                    ReportItem::field(1250, y, QStringLiteral("TI_DUPLICATA")),
                                    ReportItem::field(1550, y, QStringLiteral("TI_DTAVENCIMENTO")),
                                    ReportItem::field(1750, y, QStringLiteral("TI_VLRTITULO"))
                                        .withMask(QStringLiteral("###,###,###,##0.00"))
                                        .aligned(ReportItem::Align::Right, 300),
                                    ReportItem::field(2150, y, QStringLiteral("Cod_barra")).size(7)});
    return r.render();
}

}  // namespace kv::finance::bankfiles
