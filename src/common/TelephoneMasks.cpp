#include "common/TelephoneMasks.h"

#include "db/DataSet.h"

namespace kv {

namespace {

// The shown pattern of a telephone of `length` characters ('9' a digit).
QString phonePattern(qsizetype length)
{
    switch (length) {
    case 8:
        return QStringLiteral("9999-9999");
    case 9:
        return QStringLiteral("99999-9999");
    case 10:
        return QStringLiteral("(99)9999-9999");
    case 11:
        return QStringLiteral("(99)99999-9999");
    case 12:
        return QStringLiteral("(9999)9999-9999");
    case 13:
        return QStringLiteral("(9999)99999-9999");
    default:
        return {};
    }
}

}  // namespace

QString FormatarTelefoneMascara(const QString& telefone, bool limpar)
{
    const QString pattern = phonePattern(telefone.size());
    if (limpar || pattern.isEmpty())
        return {};
    QString result;
    int digit = 0;
    for (const QChar c : pattern)
        result += c == QLatin1Char('9') ? telefone.at(digit++) : c;
    return result;
}

QString MascaraTelefone(const QString& texto, bool limpar, bool salvarLiterais)
{
    const QString pattern = phonePattern(texto.size());
    if (limpar || pattern.isEmpty())
        return {};
    QString mask = QStringLiteral("!");
    for (const QChar c : pattern) {
        if (c == QLatin1Char('(') || c == QLatin1Char(')'))
            mask += QLatin1Char('\\');
        mask += c;
    }
    return mask + QLatin1Char(';') + (salvarLiterais ? QLatin1Char('1') : QLatin1Char('0')) +
           QStringLiteral(";_");
}

namespace {

// The field named with or without the data set's name before it.
QString nomeDoCampo(const db::DataSet& dataSet, const QString& campo)
{
    QString nome = campo;
    if (!dataSet.objectName().isEmpty())
        nome.remove(dataSet.objectName());
    return dataSet.field(nome).name();
}

}  // namespace

void DefinirMascaraTelefone(db::DataSet& dataSet, const QString& campo, bool limpar, bool salvarLiterais)
{
    const QString nome = nomeDoCampo(dataSet, campo);
    dataSet.setEditMask(nome, MascaraTelefone(dataSet.field(nome).asString(), limpar, salvarLiterais));
}

void RemoverMascaraCampo(db::DataSet& dataSet, const QString& campo)
{
    const QString nome = nomeDoCampo(dataSet, campo);
    if (!dataSet.editMask(nome).isEmpty())
        dataSet.setEditMask(nome, QString());
}

}  // namespace kv
