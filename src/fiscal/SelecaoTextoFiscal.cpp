#include "fiscal/SelecaoTextoFiscal.h"

#include "db/ReadOnlyQuery.h"
#include "platform/Decimal.h"

namespace kv::fiscal {

SelecaoTextoFiscal SelecionarTextoFiscal(const QString& sql, const QVariantMap& valores)
{
    db::ReadOnlyQuery q(sql, valores);
    q.open();
    SelecaoTextoFiscal s;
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
    const qint64 n = TextoDoValor(v).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QVariant DecimalDoValor(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v;
    return QVariant::fromValue(Decimal::fromDouble(v.toDouble()));
}

QString DocumentoParticipante(bool empresa, const QString& cnpj, const QString& cpf)
{
    if (empresa) {
        const QString c = cnpj.trimmed();
        return c.size() == 15 ? c : QStringLiteral("0") + c.left(14).leftJustified(14, QLatin1Char(' '));
    }
    return cpf.trimmed().left(11).leftJustified(15, QLatin1Char(' '));
}

}  // namespace kv::fiscal
