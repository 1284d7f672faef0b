/*
 * Reads a whole selection into memory and turns its loosely typed values into text, whole numbers
 * or Decimals. The converters differ on bad input: NumeroOuZero gives 0, ValorDigitado gives
 * nothing, and DecimalDoValor lets the conversion error through.
 */
#include "fiscal/SelecaoTextoFiscal.h"

#include "db/BrazilianNumber.h"
#include "db/ReadOnlyQuery.h"
#include "platform/Decimal.h"

namespace kv::fiscal {

SelecaoTextoFiscal SelecionarTextoFiscal(const QString& sql, const QVariantMap& valores)
{
    db::ReadOnlyQuery q(sql, valores);
    q.open();
    SelecaoTextoFiscal s;
    // Upper-cased because valor() upper-cases the name it looks up.
    for (int i = 0; i < q.fieldCount(); ++i)
        s.colunas << q.fieldName(i).toUpper();
    while (q.next())
        s.linhas.append(q.row());
    return s;
}

QString TextoDoValor(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

qint64 NumeroOuZero(const QVariant& v)
{
    bool ok = false;
    // The entire text must be a whole number: " 12 " gives 12, but "12,5" gives 0.
    const qint64 n = TextoDoValor(v).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QVariant DecimalDoValor(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QVariant::fromValue(Decimal(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant::fromValue(Decimal::fromDouble(v.toDouble()));
    default:
        return QVariant::fromValue(Decimal::fromString(v.toString()));
    }
}

Decimal ValorDecimal(const QVariant& v)
{
    const QVariant d = DecimalDoValor(v);
    return d.isNull() ? Decimal() : d.value<Decimal>();
}

std::optional<Decimal> ValorDigitado(const QString& texto)
{
    // A blank entry counts as zero, so only text that is no number gives nullopt.
    if (texto.trimmed().isEmpty())
        return Decimal();
    const std::optional<QString> simples = db::BrazilianNumber::parse(texto);
    if (!simples)
        return std::nullopt;
    return Decimal::fromString(*simples);
}

QString DocumentoParticipante(bool empresa, const QString& cnpj, const QString& cpf)
{
    if (empresa) {
        const QString c = cnpj.trimmed();
        // A 14-character CNPJ becomes "0" plus the 14; a shorter one is filled with blanks behind,
        // so the result has 15 characters.
        return c.size() == 15 ? c : QStringLiteral("0") + c.left(14).leftJustified(14, QLatin1Char(' '));
    }
    return cpf.trimmed().left(11).leftJustified(15, QLatin1Char(' '));
}

}  // namespace kv::fiscal
