#include "common/DocumentNumbers.h"

#include "platform/ConversionError.h"

namespace kv {
namespace {

// The digit at 1-based position `posicao`, as a string-to-integer conversion
// would read it.
int digitoEm(const QString& texto, int posicao)
{
    if (posicao < 1 || posicao > texto.size())
        throw ConversionError(QStringLiteral("'' is not a valid integer value"));
    const QChar c = texto.at(posicao - 1);
    if (c < u'0' || c > u'9')
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(c));
    return c.unicode() - u'0';
}

// The 1-based Copy of the original: nothing past the end.
QString copia(const QString& texto, int inicio, int quantidade)
{
    return texto.mid(inicio - 1, quantidade);
}

int digitoCpf(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

}  // namespace

int VerificarDigitosCnpj(const QString& cnpj)
{
    // Weights read from the start while the number is walked from the right.
    static const QString pesos = QStringLiteral("2345678923456");
    int soma = 0;
    for (int i = 0; i < 12; ++i)
        soma += digitoEm(cnpj, 12 - i) * (pesos.at(i).unicode() - u'0');
    int resto = soma % 11;
    const int primeiro = resto < 2 ? 0 : 11 - resto;

    int resultado = 0;
    if (primeiro != digitoEm(cnpj, 13))
        resultado += 2;

    soma = primeiro * 2;
    for (int i = 0; i < 12; ++i)
        soma += digitoEm(cnpj, 12 - i) * (pesos.at(i + 1).unicode() - u'0');
    resto = soma % 11;
    const int segundo = resto <= 1 ? 0 : 11 - resto;
    if (segundo != digitoEm(cnpj, 14))
        resultado += 3;
    return resultado;
}

bool ValidarCnpj(const QString& cnpj)
{
    QString texto = cnpj.trimmed();
    if (texto.isEmpty())
        return false;
    if (texto.size() == 15)
        texto.remove(0, 1);
    else if (texto.size() != 14)
        return false;
    if (texto.contains(u' '))
        return false;
    return VerificarDigitosCnpj(texto) == 0;
}

bool ValidarCpf(const QString& cpf)
{
    if (cpf.size() < 11)
        return false;
    int digitos[9];
    for (int i = 0; i < 9; ++i) {
        const QChar c = cpf.at(i);
        digitos[i] = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
    }
    int soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += digitos[i] * (10 - i);
    const int primeiro = digitoCpf(soma);
    soma = primeiro * 2;
    for (int i = 0; i < 9; ++i)
        soma += digitos[i] * (11 - i);
    const int segundo = digitoCpf(soma);
    return cpf.at(9) == QChar(u'0' + primeiro) && cpf.at(10) == QChar(u'0' + segundo);
}

QString FormatarCnpjCpf(const QString& documento)
{
    if (documento.trimmed().isEmpty())
        return QString();
    const QString& d = documento;
    const int tamanho = int(d.size());
    if (tamanho >= 15)
        return copia(d, 1, 3) + u'.' + copia(d, 4, 3) + u'.' + copia(d, 7, 3) + u'/' + copia(d, 10, 4) +
               u'-' + copia(d, 14, 2);
    if (tamanho == 14)
        return copia(d, 1, 2) + u'.' + copia(d, 3, 3) + u'.' + copia(d, 6, 3) + u'/' + copia(d, 9, 4) + u'-' +
               copia(d, 13, 2);
    if (tamanho >= 11)
        return copia(d, 1, 3) + u'.' + copia(d, 4, 3) + u'.' + copia(d, 7, 3) + u'-' + copia(d, 10, 2);
    return copia(d, 1, 2) + u'.' + copia(d, 3, 3) + u'.' + copia(d, 6, 3) + u'-' + copia(d, 9, 2);
}

QString FormatarCpf(const QString& cpf)
{
    if (cpf.size() != 11 || cpf.trimmed().isEmpty())
        return QString();
    return copia(cpf, 1, 3) + u'.' + copia(cpf, 4, 3) + u'.' + copia(cpf, 7, 3) + u'-' + copia(cpf, 10, 2);
}

QString FormatarTelefone(const QString& telefone)
{
    QString texto = telefone;
    const qsizetype primeiroBranco = texto.indexOf(u' ');
    if (primeiroBranco >= 0) {
        const QString resto = texto.mid(primeiroBranco + 1);
        texto = texto.left(primeiroBranco + 1) + QString(resto).remove(u' ');
    }

    QString ddd;
    QString numero = texto;
    const qsizetype branco = texto.indexOf(u' ');
    if (branco >= 0) {
        ddd = texto.left(branco);
        numero = texto.mid(branco + 1);
    }

    const QString& n = numero;
    QString formatado;
    switch (n.size()) {
    case 12:
        formatado = u'(' + copia(n, 1, 4) + QStringLiteral(") ") + copia(n, 5, 4) + u'-' + copia(n, 9, 4);
        break;
    case 11:
        formatado = u'(' + copia(n, 1, 3) + QStringLiteral(") ") + copia(n, 4, 4) + u'-' + copia(n, 8, 4);
        break;
    case 10:
        formatado = u'(' + copia(n, 1, 2) + QStringLiteral(") ") + copia(n, 3, 4) + u'-' + copia(n, 7, 4);
        break;
    case 9:
        formatado = u'(' + copia(n, 1, 1) + QStringLiteral(") ") + copia(n, 2, 4) + u'-' + copia(n, 6, 4);
        break;
    case 8:
        formatado = copia(n, 1, 4) + u'-' + copia(n, 5, 4);
        break;
    case 7:
        formatado = copia(n, 1, 3) + u'-' + copia(n, 4, 4);
        break;
    case 6:
        formatado = copia(n, 1, 2) + u'-' + copia(n, 3, 4);
        break;
    default:
        break;
    }

    if (!ddd.trimmed().isEmpty())
        return u'(' + ddd + QStringLiteral(") ") + formatado;
    return formatado;
}

QString FormatarTelefoneSimples(const QString& telefone)
{
    if (telefone.trimmed().isEmpty())
        return QString();
    const QString& t = telefone;
    switch (t.size()) {
    case 12:
        return u'(' + copia(t, 1, 4) + u')' + copia(t, 5, 4) + u'-' + copia(t, 9, 4);
    case 11:
        return u'(' + copia(t, 1, 4) + u')' + copia(t, 5, 3) + u'-' + copia(t, 8, 4);
    case 10:
        return copia(t, 1, 2) + u' ' + copia(t, 3, 4) + u'-' + copia(t, 7, 4);
    case 8:
        return copia(t, 1, 4) + u'-' + copia(t, 5, 4);
    case 7:
        return copia(t, 1, 3) + u'-' + copia(t, 4, 4);
    default:
        return QString();
    }
}

}  // namespace kv
