#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <vector>

namespace kv::nfe {

// One saved outgoing invoice as the NF-e screens read it: the invoice row
// with its recipient (client or supplier) in the CL_* columns, the company
// (EM_*, CODMUNICIPIO_EMPRESA), the nature (NO_*), the carrier (TR_*), the
// payment form's kind (TIPO_PGTO), the entry/exit kind (TIPO_ES) and the
// recipient's country (CODIGO_PAIS, NOME_PAIS); the items with their
// product, nature, tax situation and import clearance; the titles in due
// order. Keys are column names in upper case.
struct NotaNfe {
    QVariantMap nota;
    std::vector<QVariantMap> itens;
    std::vector<QVariantMap> titulos;

    QVariant valor(const QString& coluna) const { return nota.value(coluna); }
    QString texto(const QString& coluna) const { return nota.value(coluna).toString(); }
    bool vazia() const { return nota.isEmpty(); }
};

// Reads invoice `registro` on the second connection; an empty NotaNfe when
// there is none. Database errors reach the caller.
NotaNfe lerNotaNfe(int registro);

}  // namespace kv::nfe
