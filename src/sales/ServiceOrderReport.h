#pragma once

#include "sales/OrderRow.h"
#include "ui/ReportDocument.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv::sales {

// The two prints of one service order: the detailed one with its items and
// totals, and the summary one, twice on a page for the shop and the client.
class ServiceOrderReport {
public:
    enum Layout { Analitico = 0, Sintetico = 1 };

    // The layout chosen last on this workstation ("TipoRel"), default detailed.
    static int tipoRel();
    static void gravarTipoRel(int tipo);

    // A company's registration number grouped for print: 15 characters as
    // 999.999.999/9999-99, any other as 99.999.999/9999-99 (missing
    // characters print empty).
    static QString cnpj(const QString& valor);
    // The company header lines under the name: address, postcode and city,
    // registration numbers, and telephone and site when there are any.
    static QStringList cabecalhoEmpresa(const OrderRow& empresa);
    // The number as printed: the detailed layout drops a blank suffix, the
    // summary one writes "-" and the suffix whenever it is not null.
    static QString numeroAnalitico(const OrderRow& os);
    static QString numeroSintetico(const OrderRow& os);
    // The contact's name, or the typed requester's when there is no contact.
    static QString contatoOuSolicitante(const OrderRow& os);

    // The rows of the detailed layout: one per item, or one with empty item
    // columns, with Status, Prioridade, StatusOSI, Servico and valortotal.
    static QList<OrderRow> linhasAnalitico(int codigoOs);
    // The order row of the summary layout with client, contact and technician.
    static OrderRow linhaSintetico(int codigoOs);

    static ui::ReportDocument analitico(int codigoOs);
    static ui::ReportDocument sintetico(int codigoOs);
};

}  // namespace kv::sales
