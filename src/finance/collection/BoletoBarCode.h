#pragma once

#include <QDate>
#include <QString>
#include <stdexcept>

#include "platform/Decimal.h"

namespace kv::finance_collection {

// A boleto whose bar code would not be the standard's 44 digits: it is never
// printed. `campo` names the field that does not fit, as the user knows it.
class CodigoBarrasInvalido : public std::runtime_error {
public:
    explicit CodigoBarrasInvalido(const QString& campo);
    const QString& campo() const { return campo_; }
    // "O campo <campo> não cabe no código de barras do boleto."
    QString mensagem() const;

private:
    QString campo_;
};

// The parts the 44 digits are made of.
struct PartesCodigoBarras {
    int banco = 0;       // the bank's code, three digits
    QDate vencimento;    // gives the due factor
    Decimal valor;       // gives the ten digits of cents
    QString campoLivre;  // positions 20 to 44, the bank's own 25 digits
};

// Bank (3), "9" (real), the check digit, the due factor (4), the value (10)
// and the free field (25). Throws CodigoBarrasInvalido naming the value or
// the free field when either does not fit, or when the free field holds
// anything but digits.
QString MontarCodigoBarras(const PartesCodigoBarras& partes);

// How fields 1 to 3 of a typing line are written.
enum class EstiloLinhaDigitavel {
    Padrao,            // "12345.6789X": a point after the fifth digit
    PontoAntesDigito,  // "123456789.X": the point just before the check digit
};

// The typing line of a 44-digit bar code by the standard's mapping: field 1
// the bank, the currency and free-field digits 1-5; field 2 free-field digits
// 6-15; field 3 digits 16-25 (each followed by its modulo-10 digit); field 4
// the bar code's check digit; field 5 the due factor and the value. Fields
// joined by single blanks. Throws CodigoBarrasInvalido for a bar code that
// is not 44 digits.
QString MontarLinhaDigitavel(const QString& codigoBarras,
                             EstiloLinhaDigitavel estilo = EstiloLinhaDigitavel::Padrao);

}  // namespace kv::finance_collection
