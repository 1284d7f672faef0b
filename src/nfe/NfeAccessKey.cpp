/*
 * Joins fixed-width digit fields into an access key, appends the check digit, and cuts the year
 * and month field from a date text.
 */
#include "nfe/NfeAccessKey.h"

#include "common/CheckDigits.h"
#include "nfe/NfeText.h"

namespace kv::nfe {

namespace {

// Extra digits are dropped on the left: width 3 turns "1" into "001" and "1234" into "234".
QString digitos(const QString& texto, int largura)
{
    QString d = somenteDigitos(texto);
    if (d.size() > largura)
        d = d.right(largura);
    return d.rightJustified(largura, QLatin1Char('0'));
}

}  // namespace

QString comporChaveAcesso(const ChaveAcessoPartes& p)
{
    const QString base = digitos(p.cUF, 2) + digitos(p.AAMM, 4) + digitos(p.CNPJ, 14) + digitos(p.mod, 2) +
                         digitos(p.serie, 3) + digitos(p.nNF, 9) + digitos(p.tpEmis, 1) + digitos(p.cNF, 8);
    return base + QString::number(kv::modulo11CheckDigit(base));
}

QString anoMesDaEmissao(const QString& dhEmi)
{
    // A text shorter than "yyyy-MM" gives an empty result.
    const QString t = dhEmi.trimmed();
    if (t.size() < 7)
        return {};
    return t.mid(2, 2) + t.mid(5, 2);
}

}  // namespace kv::nfe
