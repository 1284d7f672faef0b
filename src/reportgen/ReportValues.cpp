/*
 * Converts result values to report text and to amounts, choosing by the type the QVariant holds.
 * textoDoValor gives the plain text, to which textoComMascara applies a mask; valorDoCampo gives
 * the Decimal that callers sum or pass to valorNoPadrao. Both routes write an exact number through
 * geral when there is no pattern, so it reads the same in either.
 */
#include "reportgen/ReportValues.h"

#include "db/EditMask.h"
#include "ui/NumberMask.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace kv::reportgen {

namespace {

// dd/MM/yyyy, as QDate::toString writes it, without reading the format for
// every value: a report prints one a row or more. Years outside four
// digits, and invalid dates, go Qt's way.
QString diaMesAno(const QDate& d)
{
    const int ano = d.year();
    if (!d.isValid() || ano < 1000 || ano > 9999)
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    const int dia = d.day(), mes = d.month();
    // For 2024, ano / 100 % 10 gives 0 and ano / 10 % 10 gives 2. The array has no terminator, so
    // its length is passed along.
    const char16_t texto[10] = {char16_t(u'0' + dia / 10), char16_t(u'0' + dia % 10), u'/',
                                char16_t(u'0' + mes / 10), char16_t(u'0' + mes % 10), u'/',
                                char16_t(u'0' + ano / 1000), char16_t(u'0' + ano / 100 % 10),
                                char16_t(u'0' + ano / 10 % 10), char16_t(u'0' + ano % 10)};
    return QString(reinterpret_cast<const QChar*>(texto), 10);
}

QString geral(const Decimal& d)
{
    QString s = d.toString();
    // Zeros are cut only after a decimal point: 12.50 becomes 12,5 and 3.00 becomes 3, while 100
    // stays 100.
    if (s.contains(QLatin1Char('.'))) {
        // The general format writes no trailing zeros.
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

QString textoDoValor(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return diaMesAno(valor.toDate());
    case QMetaType::QDateTime: {
        const QDateTime t = valor.toDateTime();
        // A timestamp at exactly midnight reads as a plain date.
        if (t.time() == QTime(0, 0))
            return diaMesAno(t.date());
        return t.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0,3.
        return QString::number(valor.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        break;
    }
    // The type id of Decimal is obtained at run time, so it cannot be a case label in the switch
    // above.
    if (valor.typeId() == QMetaType::fromType<Decimal>().id())
        return geral(valor.value<Decimal>());
    return valor.toString();
}

QString textoComMascara(const QVariant& valor, const QString& mascara)
{
    const QString texto = textoDoValor(valor);
    // The type is tested on the original value, so a number or date keeps its usual text even when
    // the item has a mask.
    if (mascara.isEmpty() || valor.typeId() != QMetaType::QString)
        return texto;
    return db::EditMask(mascara).shown(texto);
}

Decimal valorDoCampo(const QVariant& valor)
{
    if (valor.isNull())
        return Decimal();
    if (valor.typeId() == QMetaType::fromType<Decimal>().id())
        return valor.value<Decimal>();
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return Decimal(valor.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(valor.toDouble());
    case QMetaType::QString: {
        // "12,5" and "12.5" both read as 12.5. "1.234,56", with a thousands separator, does not
        // match and counts as 0.
        static const QRegularExpression numero(QStringLiteral("^\\s*-?\\d+([.,]\\d+)?\\s*$"));
        const QString t = valor.toString();
        if (!numero.match(t).hasMatch())
            return Decimal();
        return Decimal::fromString(t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
    }
    default:
        return Decimal();
    }
}

QString valorNoPadrao(const Decimal& valor, const QString& padrao)
{
    if (padrao.trimmed().isEmpty())
        return geral(valor);
    return ui::formatNumber(valor, padrao);
}

}  // namespace kv::reportgen
