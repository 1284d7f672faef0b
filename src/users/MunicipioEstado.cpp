/*
 * Finds a Brazilian state's abbreviation from the leading digits of a municipality code.
 */
#include "users/MunicipioEstado.h"

#include <QHash>

namespace kv::users {

QString estadoDoMunicipio(qint64 codigoMunicipio)
{
    static const QHash<int, QString> estados{
        {11, "RO"}, {12, "AC"}, {13, "AM"}, {14, "RR"}, {15, "PA"}, {16, "AP"}, {17, "TO"},
        {21, "MA"}, {22, "PI"}, {23, "CE"}, {24, "RN"}, {25, "PB"}, {26, "PE"}, {27, "AL"},
        {28, "SE"}, {29, "BA"}, {31, "MG"}, {32, "ES"}, {33, "RJ"}, {35, "SP"}, {41, "PR"},
        {42, "SC"}, {43, "RS"}, {50, "MS"}, {51, "MT"}, {52, "GO"}, {53, "DF"}};
    const QString digits = QString::number(codigoMunicipio);
    // Zero, negative and one-digit codes carry no state prefix.
    if (codigoMunicipio <= 0 || digits.size() < 2)
        return {};
    // 3550308 gives "35" and so "SP"; 3400000 gives "34", which is not in the table, so value()
    // returns an empty text.
    return estados.value(digits.left(2).toInt());
}

}  // namespace kv::users
