#pragma once

#include <QString>
#include <QVariant>

namespace kv::registries {

// The rules the outgoing and incoming operation forms share.
class OperationRules {
public:
    // A typed operation code: trimmed, read as an integer and padded to four
    // digits; text that is no number becomes "0001".
    static QString codigoOperacao(const QString& digitado);
    // A typed title-type code: blank stays blank, anything else is its integer
    // value (0 when not a number) padded to four digits ("12" -> "0012").
    static QString codigoTipo(const QString& digitado);

    // How a new outgoing operation starts its receivables integration from
    // the configuration's CO_VENDASFIN: any value checks the box, '1' then
    // chooses "No Pedido" ('N'), '2' and every other value "Na Nota" ('S');
    // null keeps the box as it stands and writes nothing into the choice.
    struct Integracao {
        bool integra = false;
        QVariant naNota;  // null: leave OD_INTEGRANANOTA as it is
    };
    static Integracao integracaoInicial(const QVariant& coVendasFin, bool caixaMarcada);

    // A stamp's print sequence is empty or 0 to 5.
    static bool sequenciaCarimboValida(const QVariant& valor);

    // The next incoming-operation code of a company: the highest OE_CODIGO
    // plus one, padded to four digits; "0001" when the company has none or
    // its highest code is no number.
    static QString proximoCodigoEntrada(const QString& empresa);

    // CO_VENDASFIN of the company's configuration row (null when the company
    // has no row or the column is empty).
    static QVariant vendasFin(const QString& empresa);
};

}  // namespace kv::registries
