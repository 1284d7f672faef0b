/*
 * Normalises and checks what is typed into the company form, using only the values passed in, so
 * the functions share no state and can be called in any order. The one link between them is the
 * duplicate test: mesmoCnpj expects its second argument as cnpjComparado returns it.
 */
#include "registries/CompanyRules.h"

#include <QVariant>

namespace kv::registries {

QString CompanyRules::mascaraCnpj(int tamanho)
{
    switch (tamanho) {
    case 11:
        return QStringLiteral("999\\.999\\.999\\-99;0;_");
    case 14:
        return QStringLiteral("99\\.999\\.999\\/9999\\-99;0;_");
    case 15:
        return QStringLiteral("999\\.999\\.999\\/9999\\-99;0;_");
    default:
        return QStringLiteral("99999999999999;0;_");
    }
}

QString CompanyRules::cnpjParaGravar(const QString& digitado)
{
    const QString cnpj = digitado.trimmed();
    return cnpj.size() == 14 ? QLatin1Char('0') + cnpj : cnpj;
}

QString CompanyRules::cnpjComparado(const QString& armazenado)
{
    const QString cnpj = armazenado.trimmed();
    return armazenado.size() == 15 ? cnpj.mid(1) : cnpj;
}

// Only `existente` is trimmed here. The second comparison lets a 15-character stored text match a
// 14-character one.
bool CompanyRules::mesmoCnpj(const QString& existente, const QString& comparado)
{
    const QString e = existente.trimmed();
    return e.compare(comparado, Qt::CaseInsensitive) == 0 ||
           e.compare(QLatin1Char('0') + comparado, Qt::CaseInsensitive) == 0;
}

// Gives "0007" for " 7 "; negative numbers and anything above 9999 also give an empty string, so a
// result has exactly four digits or none.
QString CompanyRules::codigoEmpresa(const QString& digitado)
{
    bool ok = false;
    const int n = digitado.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 9999)
        return {};
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

bool CompanyRules::sequenciaCarimboValida(const QVariant& valor)
{
    if (valor.isNull() || valor.toString().trimmed().isEmpty())
        return true;
    bool ok = false;
    const int n = valor.toString().trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 5;
}

bool CompanyRules::simplesNacional(const QVariant& tipoTributacao)
{
    return !tipoTributacao.isNull() && tipoTributacao.toInt() == 4;
}

// Text that is not a number comes back trimmed but otherwise unchanged, so it can still be looked
// up.
QString CompanyRules::codigoEndereco(const QString& digitado)
{
    const QString t = digitado.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        return t;
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

}  // namespace kv::registries
