/*
 * Turns text typed in form fields into whole numbers, amounts and dates. Each reader trims first,
 * gives an empty value for a blank field and throws EntradaInvalida with the field's label when
 * the text does not fit, so a caller can tell a blank from a mistake.
 */
#include "purchasing/EntradaCompras.h"

#include <QRegularExpression>

namespace kv::purchasing {

namespace {

EntradaInvalida invalido(const QString& rotulo, const QString& texto)
{
    return EntradaInvalida(rotulo, QStringLiteral("Valor inválido no campo \"%1\": %2").arg(rotulo, texto));
}

}  // namespace

int lerInteiroCampo(const QString& texto, const QString& rotulo, int digitos)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    static const QRegularExpression inteiro(QStringLiteral("^-?\\d+$"));
    if (!inteiro.match(t).hasMatch())
        throw invalido(rotulo, t);
    const QString semSinal = t.startsWith(u'-') ? t.mid(1) : t;
    if (semSinal.size() > digitos)
        throw EntradaInvalida(rotulo,
                              QStringLiteral("O campo \"%1\" aceita no máximo %2 dígitos: %3").arg(rotulo).arg(digitos).arg(t));
    // Nine digits always fit an int, but a caller may allow more: 9999999999 passes a limit of 10
    // and is caught here.
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        throw invalido(rotulo, t);
    return n;
}

Decimal lerValorCampo(const QString& texto, const QString& rotulo)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    static const QRegularExpression brasileiro(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*(,\\d+)?$|^-?\\d+(,\\d+)?$"));
    static const QRegularExpression ponto(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    // The Brazilian form is tried first, so "1.234" is read as 1234. "1.23" has no group of three
    // digits, falls to the point form and stays 1.23.
    if (brasileiro.match(t).hasMatch())
        t = t.remove(u'.').replace(u',', u'.');
    else if (!ponto.match(t).hasMatch())
        throw invalido(rotulo, texto.trimmed());
    const qsizetype virgula = t.indexOf(u'.');
    const QString inteiros = (virgula < 0 ? t : t.left(virgula)).remove(u'-');
    const int decimais = virgula < 0 ? 0 : int(t.size() - virgula - 1);
    // Digits are counted as typed, zeros included, so "1,50000" is refused for its five decimals.
    if (inteiros.size() > 14 || decimais > 4)
        throw EntradaInvalida(rotulo, QStringLiteral("O valor do campo \"%1\" é grande demais: %2").arg(rotulo, texto.trimmed()));
    return Decimal::fromString(t);
}

QDateTime lerDataCampo(const QString& texto, const QString& rotulo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("/  /") || t == QLatin1String("//") ||
        t == QLatin1String("__/__/____"))
        return {};
    // The whole text must match a format, hence one for each accepted form. A date without time
    // gets midnight, and 31/02 fails all three.
    for (const QString& formato : {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"),
                                   QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime d = QDateTime::fromString(t, formato);
        if (d.isValid())
            return d;
    }
    throw EntradaInvalida(rotulo, QStringLiteral("Data inválida no campo \"%1\": %2").arg(rotulo, t));
}

}  // namespace kv::purchasing
