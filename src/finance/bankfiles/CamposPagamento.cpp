#include "finance/bankfiles/CamposPagamento.h"

#include "common/Formatting.h"
#include "finance/bankfiles/RemessaErro.h"

namespace kv::finance::bankfiles {

QString CodigoBanco3(const QString& codBanco)
{
    const QString banco = codBanco.trimmed();
    bool ok = false;
    const int numero = banco.toInt(&ok);
    return ok && numero >= 0 ? StrZero(numero, 3) : banco.left(3);
}

QString ParteLinha(const QString& linha, int de, int n)
{
    return linha.mid(de - 1, n).leftJustified(n, QLatin1Char(' '), true);
}

QString NumeroDoCampo(const QString& texto, const QString& nome, const QString& dono)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok || n < 0)
        throw RemessaErro::erro(QStringLiteral("O campo \"%1\" %2 não é um número: \"%3\".").arg(nome, dono, texto));
    return QString::number(n);
}

QString NumerosDocumento(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    return digitos;
}

int DigitoModulo11Bradesco(const QString& digitos)
{
    const QString t = digitos.trimmed();
    if (t.size() < 4)
        return 0;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = t.size() - 1; i >= 0; --i, ++peso)
        soma += t[i].digitValue() * peso;
    const int resto = soma % 11;
    return resto <= 1 ? 0 : 11 - resto;
}

}  // namespace kv::finance::bankfiles
