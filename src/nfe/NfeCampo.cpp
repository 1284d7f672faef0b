/*
 * Applies a field's rule at assignment; a refusing rule throws before texto_ is written, which is
 * what keeps the earlier value.
 */
#include "nfe/NfeCampo.h"

#include "nfe/NfeExceptions.h"
#include "nfe/NfeText.h"
#include "nfe/TNfeUtils.h"

namespace kv::nfe {

namespace {

int digitos(const QString& texto)
{
    return int(somenteDigitos(texto).size());
}

}  // namespace

NfeCampo& NfeCampo::operator=(const QString& texto)
{
    switch (regra_) {
    case Regra::Livre:
        texto_ = texto;
        break;
    case Regra::Obrigatorio:
        if (TNfeUtils::Vazio(texto))
            throw ENfeVazio(texto, QString::fromUtf16(vazio_));
        texto_ = texto;
        break;
    case Regra::OitoDigitos:
        if (TNfeUtils::Vazio(texto))
            throw ENfeVazio(texto, QString::fromUtf16(vazio_));
        // Only digits are counted but the text is stored as given, so "1234.56.78" passes and
        // keeps its points.
        if (digitos(texto) != 8)
            throw ENfeVazio(texto, QString::fromUtf16(invalido_));
        texto_ = texto;
        break;
    case Regra::Ncm:
        if (TNfeUtils::Vazio(texto))
            throw ENfeVazio(texto, QString::fromUtf16(vazio_));
        // "00" has two digits and would fail the count, hence the separate test on the trimmed
        // text.
        if (digitos(texto) != 8 && texto.trimmed() != QLatin1String("00"))
            throw ENfeVazio(texto, QString::fromUtf16(invalido_));
        texto_ = texto;
        break;
    case Regra::ZeroSeVazio:
        texto_ = TNfeUtils::Vazio(texto) ? QStringLiteral("0.00") : texto;
        break;
    case Regra::ValorNaoZero:
        // A blank or zero text does not throw; it empties the field, replacing an earlier value.
        texto_ = (!TNfeUtils::Vazio(texto) && TNfeUtils::ConverterValor(texto) != 0) ? texto : QString();
        break;
    }
    return *this;
}

}  // namespace kv::nfe
