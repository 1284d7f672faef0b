#pragma once

#include "ui/BandedReport.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace kv::purchasing {

// The layouts of the purchase-order print.
enum class LayoutPedido { Retrato = 0, CentroCusto = 1, UltimasCompras = 2 };

struct ImpressaoPedidos {
    int inicial = 0, final = 0;  // OC_CODIGO range
    LayoutPedido layout = LayoutPedido::Retrato;
    bool meiaFolha = false;  // portrait: one filler line in place of the full sheet's
};

// The filler line's description: 30 blanks and twelve asterisks.
QString DescricaoPreenchimento();

// The lines the layout prints, one map a line, the orders of the range (of
// the user's companies) by key, each order's items by item number followed by
// its filler lines: portrait 31 lines less the items (none above 30 items;
// one with the half sheet), landscape 21 less the items (none above 20).
// Every line carries its order's fields.
QList<QVariantMap> LinhasImpressaoPedidos(const ImpressaoPedidos& impressao);

// What the lines print of the texts: an order or quotation number padded to
// six digits (longer as it is, empty stays empty); a CNPJ of 14 characters
// (of 15: its last 14) through "99.999.999/9999-99", anything else empty.
QString NumeroPedidoImpresso(const QString& numero);
QString CnpjImpresso(const QString& cnpj);
// The billing and delivery address texts: street, then ", " number, " - "
// district, " - " city, " - " state, each part only when it is not empty.
QString EnderecoImpresso(const QString& rua, const QString& numero, const QString& bairro, const QString& cidade,
                         const QString& estado);

// The layout over those lines: `logo` the current company's, `assinaturas`
// the signature of each user key (US_REGISTRO_APROVACAO) that has one.
ui::BandedReport LayoutPedidoCompra(LayoutPedido layout, const QList<QVariantMap>& linhas, const QImage& logo,
                                    const QHash<int, QImage>& assinaturas);

// The signatures (USUARIOS.US_ASSINATURA) of the users the lines name.
QHash<int, QImage> AssinaturasDasLinhas(const QList<QVariantMap>& linhas);

}  // namespace kv::purchasing
