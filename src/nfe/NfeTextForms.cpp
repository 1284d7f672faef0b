/*
 * Converts invoice values to the texts the NF-e carries: cleaned strings, rounded numbers, digit
 * runs and dates. The functions are independent and stateless, and null or unreadable dates give
 * an empty text instead of an error.
 */
#include "nfe/NfeTextForms.h"

#include "nfe/NfeText.h"

#include <QDateTime>

namespace kv::nfe {

namespace {
QChar semAcento(QChar c)
{
    // The two strings run in parallel and must keep equal length and order: "ç" at index 29 finds
    // "c" at index 29.
    static const QString com = QStringLiteral("ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜàáâãäçèéêëìíîïñòóôõöùúûü");
    static const QString sem = QStringLiteral("AAAAACEEEEIIIINOOOOOUUUUaaaaaceeeeiiiinooooouuuu");
    const int i = com.indexOf(c);
    return i < 0 ? c : sem.at(i);
}
}  // namespace

QString LimparTexto(const QString& texto)
{
    QString t;
    t.reserve(texto.size());
    for (QChar c : texto) {
        if (c == u'ª' || c == u'º')
            t += u'.';
        else
            t += semAcento(c);
    }
    const struct {
        const char16_t* de;
        const char16_t* para;
    } trocas[] = {{u"&", u" "}, {u"<", u" "},  {u">", u" "},    {u"'", u""}, {u"\"", u" "},
                  {u"\r", u" "}, {u"\t", u" "}, {u"\b", u" "}, {u"#", u""}, {u"*", u""}};
    // Trimming before each swap also drops line feeds at the ends. Inner blanks are not merged:
    // "Luz & Cia" keeps three between the words.
    for (const auto& troca : trocas)
        t = t.trimmed().replace(QString::fromUtf16(troca.de), QString::fromUtf16(troca.para));
    return t;
}

QString FormatarValorXml(const Decimal& valor, int casas, bool vazioSeZero)
{
    // Rounding comes before the zero test, so 0.004 with two decimals counts as zero.
    const Decimal arredondado = valor.rounded(casas);
    if (vazioSeZero && arredondado == Decimal())
        return {};
    return arredondado.toString(casas);
}

QString Dinheiro(const Decimal& valor)
{
    return FormatarValorXml(valor, 2);
}

QString DinheiroOuVazio(const Decimal& valor)
{
    return FormatarValorXml(valor, 2, true);
}

QString UltimosDigitos(const QString& texto, int n)
{
    const QString d = somenteDigitos(texto);
    // Short input is not padded: "1-2" with n = 3 gives "12".
    return d.size() >= n ? d.right(n) : d;
}

QString TrocarQuebras(const QString& texto, const QString& c)
{
    QString t = texto;
    // A CR LF pair gives `c` twice.
    return t.replace(QStringLiteral("\r"), c).replace(QStringLiteral("\n"), c);
}

Decimal DecimalDe(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    // A value already stored as Decimal passes unchanged, without a detour through text.
    if (valor.canConvert<Decimal>() && valor.metaType() == QMetaType::fromType<Decimal>())
        return valor.value<Decimal>();
    const QString t = valor.toString().trimmed();
    if (t.isEmpty())
        return {};
    try {
        return Decimal::fromString(t);
    } catch (...) {
        // Text that fromString refuses goes through double; what is no number at all ends as zero.
        return Decimal::fromDouble(valor.toDouble());
    }
}

QString DataXml(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    const QDate d = valor.metaType() == QMetaType::fromType<QDateTime>() ? valor.toDateTime().date() : valor.toDate();
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString DataHoraXml(const QVariant& valor, const QString& fuso)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    const QDateTime dt = valor.toDateTime();
    if (!dt.isValid())
        return {};
    // The zone is only appended, the hour is not converted: 10:30:00 with "-03:00" ends in
    // T10:30:00-03:00.
    return dt.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + fuso;
}

}  // namespace kv::nfe
