#pragma once

#include "finance/bankfiles/BankfilesServices.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::bankfiles {

// The titles of the remittance list a bordero authorises: every title but a
// boleto whose typed line failed its check, one without a type and one the
// portfolio rejected; the total of their values; and whether the list's
// titles (all of them) are of more than one type.
struct ListaBordero {
    QList<int> titulos;
    Decimal total;
    bool tiposDiferentes = false;
};
ListaBordero MontarBordero(const QList<TituloRemessa>& titulos);

// The payment date of the authorisation sentence, as typed (dd/MM/yyyy);
// RemessaErro "Data Inválida." when it is no date.
QDate DataPagamentoBordero(const QString& texto);

// The number the next bordero of that title type gets in the company: the
// type code followed by the highest sequence of the stored numbers of that
// type plus one, six digits ("0001" + "000001" for the first). Read only.
QString ProximoNumeroBordero(const QString& tipoCodigo, const QString& empresa);

// Takes the next number and stores it in CODBORDERO of every listed title,
// in one transaction in which the type's rows are locked, so two stations
// never give one number to two borderos. Returns the number.
QString GravarBordero(const QString& tipoCodigo, const QString& empresa, const QList<int>& titulos);

// The description of the company's title type with that code; empty when
// there is none.
QString DescricaoTipoBordero(const QString& tipoCodigo, const QString& empresa);

// The question asked when the titles are of more than one type.
QString PerguntaTiposDiferentes();

}  // namespace kv::finance::bankfiles
