#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::ui {

// An outgoing invoice offered to the user when several share one number.
struct NotaCandidata {
    int registro = 0;  // NF_REGISTRO
    int numero = 0;    // NF_NUMERO
    QDate emissao;     // NF_DTAEMISSAO
    Decimal valor;     // NF_VLRTOTALNF
};

// The outgoing invoices of a company with one number and kind (NF_TIPO) that
// are not cancelled (NF_STATUS "2"), in order of issue date: what the invoice
// printing offers when there is more than one. Nothing is listed for a
// company the logged-in user may not work in. Database errors throw
// db::DatabaseError.
QList<NotaCandidata> notasComNumero(const QString& empresa, int numero, const QString& tipo);

}  // namespace kv::ui
