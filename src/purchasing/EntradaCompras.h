#pragma once

#include "platform/Decimal.h"

#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace kv::purchasing {

// A typed value its field cannot take; the message names the field.
class EntradaInvalida : public std::runtime_error {
public:
    EntradaInvalida(const QString& campo, const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), campo_(campo), mensagem_(mensagem)
    {
    }
    QString campo() const { return campo_; }
    QString mensagem() const { return mensagem_; }

private:
    QString campo_;
    QString mensagem_;
};

// A whole number of at most `digitos` digits typed in field `rotulo`; blank
// is 0. Letters or too many digits throw EntradaInvalida.
int lerInteiroCampo(const QString& texto, const QString& rotulo, int digitos = 9);
// An amount typed as "1.234,56" or "1234.56"; blank is 0. At most 14 whole
// digits and 4 decimals.
Decimal lerValorCampo(const QString& texto, const QString& rotulo);
// A date typed as dd/MM/yyyy (or with time hh:mm[:ss]); blank is none.
QDateTime lerDataCampo(const QString& texto, const QString& rotulo);

}  // namespace kv::purchasing
