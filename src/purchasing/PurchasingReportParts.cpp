/*
 * Small helpers for the purchasing reports: a company condition for their SQL, the logo for a
 * header band and the text of a sum.
 */
#include "purchasing/PurchasingReportParts.h"

#include "purchasing/EscopoEmpresas.h"

#include "common/StoredPictures.h"
#include "db/ListaChaves.h"
#include "ui/NumberMask.h"
#include "users/LoggedUser.h"

#include <QImage>

namespace kv::purchasing {

QString condicaoEmpresasDoUsuario(const QString& coluna, QVariantMap& params)
{
    // The empty list asks for no particular company, leaving the user's own scope to decide.
    return condicaoEmpresasPermitidas(coluna, {}, params);
}

void logoDasCompras(ui::ReportBand& band, const QRectF& box)
{
    QImage logo;
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        return;  // a logo that cannot be read leaves the header without it
    }
    if (!logo.isNull())
        band.items << ui::ReportItem::image(box, logo);
}

QString somaOuBranco(const Decimal& valor, const QString& mascara)
{
    // Zero is judged after rounding to two decimals: 0.004 prints blank, 0.01 prints.
    const QString t = ui::formatNumber(valor, mascara);
    return valor.rounded(2).isZero() ? QString() : t;
}

}  // namespace kv::purchasing
