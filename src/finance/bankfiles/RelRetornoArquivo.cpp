#include "finance/bankfiles/RelRetornoArquivo.h"

#include "finance/bankfiles/CabecalhoRelatorio.h"
#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"


namespace kv::finance::bankfiles {

using ui::ReportItem;

ui::ReportDocument RelRetornoArquivo::Documento(const QList<OcorrenciaRetorno>& ocorrencias) const
{
    ui::BandedReport r;
    r.title = QStringLiteral("Retorno de Arquivo");
    r.pageSize = QSizeF(3300, 2550);
    r.family = QStringLiteral("Arial");
    r.pointSize = 8;
    r.date = data;
    r.twoPass = true;
    r.printIfEmpty = true;
    QList<QVariantMap> rows;
    for (const OcorrenciaRetorno& o : ocorrencias)
        rows << QVariantMap{{QStringLiteral("NomeEmpresa"), o.NomeEmpresa},
                            {QStringLiteral("Titulo"), o.Titulo},
                            {QStringLiteral("Vencimento"), o.Vencimento.isValid() ? QVariant(o.Vencimento) : QVariant()},
                            {QStringLiteral("Valor"), o.Valor.isZero() ? QString() : o.Valor.toString(2)},
                            {QStringLiteral("StatusText"), o.StatusText}};
    r.source = ui::ReportDataSource::fromRows(rows);
    const double largura = r.pageSize.width();
    CabecalhoRelatorio c;
    c.titulo = QStringLiteral("Retorno de Arquivo");
    c.rotuloPagina = QStringLiteral("Página: ");
    c.separador = QStringLiteral("/");
    c.usuario = usuario;
    c.data = data;
    r.pageHeader << c.banda(largura)
                 << TitulosColunas({{90, QStringLiteral("FORNECEDOR")},
                                    {1000, QStringLiteral("DUPLICATA")},
                                    {1350, QStringLiteral("VENCIMENTO")},
                                    {1650, QStringLiteral("VALOR")},
                                    {1950, QStringLiteral("STATUS")}},
                                   largura);
    r.detail << ui::ReportBand(40, {ReportItem::field(90, 30, QStringLiteral("NomeEmpresa")),
                                    ReportItem::field(1000, 30, QStringLiteral("Titulo")),
                                    ReportItem::field(1350, 30, QStringLiteral("Vencimento")),
                                    ReportItem::field(1650, 30, QStringLiteral("Valor")),
                                    ReportItem::field(1950, 30, QStringLiteral("StatusText"))});
    return r.render();
}

}  // namespace kv::finance::bankfiles
