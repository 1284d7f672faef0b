/*
 * Turns a boleto's parts into its bar code and that bar code into the typing line, as two separate
 * steps: the text MontarCodigoBarras returns is what MontarLinhaDigitavel takes. Both check their
 * input before building anything and refuse it by throwing CodigoBarrasInvalido, whose mensagem()
 * gives the sentence for the user. Nothing is kept between calls.
 */
#include "finance/collection/BoletoBarCode.h"

#include "common/Formatting.h"
#include "finance/collection/BoletoDigits.h"

namespace kv::finance_collection {

namespace {

// The check digit is computed over the bare digits, before the point goes in.
QString campoConferido(const QString& digitos, EstiloLinhaDigitavel estilo)
{
    const QString dv = QString::number(CalcularModulo10(digitos));
    if (estilo == EstiloLinhaDigitavel::PontoAntesDigito)
        return digitos + u'.' + dv;
    return digitos.left(5) + u'.' + digitos.mid(5) + dv;
}

}  // namespace

CodigoBarrasInvalido::CodigoBarrasInvalido(const QString& campo)
    : std::runtime_error(campo.toStdString()), campo_(campo)
{
}

QString CodigoBarrasInvalido::mensagem() const
{
    return QStringLiteral("O campo %1 não cabe no código de barras do boleto.").arg(campo_);
}

QString MontarCodigoBarras(const PartesCodigoBarras& partes)
{
    const QString banco = StrZero(partes.banco, 3);
    // StrZero fills but does not cut, so a code over 999 shows up as a longer text. The sign has
    // its own test.
    if (banco.size() != 3 || partes.banco < 0)
        throw CodigoBarrasInvalido(QStringLiteral("Banco"));
    const QString valor = ValorCodigoBarras(partes.valor);
    if (valor.size() != 10 || partes.valor.sign() < 0)
        throw CodigoBarrasInvalido(QStringLiteral("Valor do Documento"));
    if (partes.campoLivre.size() != 25 || !SoDigitos(partes.campoLivre))
        throw CodigoBarrasInvalido(QStringLiteral("Campo Livre"));
    // 3 + 1 + 4 + 10 + 25 = 43 digits; the check digit then goes in at index 4, after the "9".
    const QString semDigito = banco + u'9' + FatorVencimento(partes.vencimento) + valor + partes.campoLivre;
    const int dac = CalcularDigitoCodigoBarras(semDigito);
    return semDigito.left(4) + QString::number(dac) + semDigito.mid(4);
}

QString MontarLinhaDigitavel(const QString& codigoBarras, EstiloLinhaDigitavel estilo)
{
    if (codigoBarras.size() != 44 || !SoDigitos(codigoBarras))
        throw CodigoBarrasInvalido(QStringLiteral("Código de Barras"));
    // The free field starts at index 19: 3 + 1 + 1 + 4 + 10.
    const QString livre = codigoBarras.mid(19);
    return QStringList{campoConferido(codigoBarras.left(4) + livre.left(5), estilo),
                       campoConferido(livre.mid(5, 10), estilo), campoConferido(livre.mid(15, 10), estilo),
                       codigoBarras.mid(4, 1), codigoBarras.mid(5, 14)}
        .join(u' ');
}

}  // namespace kv::finance_collection
