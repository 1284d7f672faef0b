/*
 * Computes the check digits and the fixed-width numbers that the bar code and typing line are
 * built from. The functions share no state and throw nothing themselves; a value too wide is left
 * for the caller to detect by its length.
 */
#include "finance/collection/BoletoDigits.h"

#include "common/CheckDigits.h"
#include "common/Formatting.h"

namespace kv::finance_collection {

bool SoDigitos(QStringView texto)
{
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return !texto.isEmpty();
}

int CalcularModulo10(QStringView digitos)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos[i];
        const int d = c.isDigit() ? c.unicode() - u'0' : 0;
        const int produto = d * peso;
        // For "18": 8 x 2 = 16 counts as 7, 1 x 1 = 1, sum 8, digit 2.
        soma += produto > 9 ? produto / 10 + produto % 10 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    const int resto = soma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

int CalcularDigitoCodigoBarras(QStringView digitos43)
{
    const int digito = 11 - modulo11Remainder(digitos43);
    // Remainders 0 and 1 give 11 and 10, which do not fit one digit and become 1.
    return digito == 0 || digito >= 10 ? 1 : digito;
}

int CalcularDigitoNossoNumero033(QStringView digitos12)
{
    const int resto = modulo11Remainder(digitos12);
    if (resto == 10)
        return 1;
    if (resto <= 1)
        return 0;
    return 11 - resto;
}

QString FatorVencimento(const QDate& vencimento)
{
    static const QDate base(1997, 10, 7);
    if (!vencimento.isValid() || vencimento < base)
        return QStringLiteral("0000");
    const qint64 dias = base.daysTo(vencimento);
    // Day 9999 gives 9999, day 10000 gives 1000, day 18999 gives 9999 and day 19000 gives 1000
    // again.
    const qint64 fator = dias < 10000 ? dias : (dias - 10000) % 9000 + 1000;
    return StrZero(fator, 4);
}

QString ValorCodigoBarras(const Decimal& valor)
{
    const Decimal centavos = valor.rounded(2) * 100;
    return StrZero(centavos.toInt64(), 10);
}

}  // namespace kv::finance_collection
