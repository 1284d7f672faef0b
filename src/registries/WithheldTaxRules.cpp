/*
 * Checks the entry of a withheld tax and finds the expenses and suppliers it refers to. faltando
 * goes through the typed fields in a fixed order and reports the first that is missing, and
 * mensagem turns that result into text for the user. The lookups go through two row readers that
 * take columns by position, so the select lists must keep their order. Nothing is stored between
 * calls.
 */
#include "registries/WithheldTaxRules.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "platform/ConversionError.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

std::optional<WithheldTaxRules::Despesa> despesa(const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = executarComValores(sql, valores);
    if (!db::nextRow(q))
        return std::nullopt;
    WithheldTaxRules::Despesa d;
    d.registro = q.value(0).toInt();
    // Group 12 and item 5 give "012.005", the same layout that despesaPorCodigo takes apart.
    d.codigo = StrZero(q.value(1).toInt(), 3) + QLatin1Char('.') + StrZero(q.value(2).toInt(), 3);
    d.descricao = q.value(3).toString().trimmed();
    return d;
}

std::optional<WithheldTaxRules::Fornecedor> fornecedor(const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = executarComValores(sql, valores);
    if (!db::nextRow(q))
        return std::nullopt;
    WithheldTaxRules::Fornecedor f;
    f.codigo = q.value(0).toInt();
    f.reduzido = q.value(1).toString().trimmed();
    f.razao = q.value(2).toString().trimmed();
    return f;
}

}  // namespace

bool WithheldTaxRules::codigoVazio(const QString& codigo)
{
    // One digit is enough to count as filled: "1  .   " passes here, yet despesaPorCodigo finds
    // nothing for it because the item part is blank.
    return SomenteNumeros(codigo).isEmpty();
}

std::optional<Decimal> WithheldTaxRules::percentual(const QString& digitado)
{
    QString t = digitado.trimmed();
    // A comma marks the dots as thousands separators: "1.234,5" becomes "1234.5". Without a comma
    // the dot is the decimal separator, so "2.5" stays as it is. The dots must go before the comma
    // is replaced, or the new decimal point would be removed with them.
    if (t.contains(QLatin1Char(',')))
        t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    try {
        return Decimal::fromString(t);
    } catch (const ConversionError&) {
        // Text that cannot be converted becomes an empty optional, which faltando reports as a
        // missing rate. Exceptions of other types pass through to the caller.
        return std::nullopt;
    }
}

WithheldTaxRules::Falta WithheldTaxRules::faltando(const Campos& c)
{
    if (codigoVazio(c.retencao))
        return Falta::Retencao;
    if (codigoVazio(c.recolhimento))
        return Falta::Recolhimento;
    if (c.fornecedor.trimmed().isEmpty())
        return Falta::Fornecedor;
    // The rate counts as present once it can be read as a number; its size is not looked at.
    if (!percentual(c.percentual))
        return Falta::Percentual;
    return Falta::Nenhuma;
}

QString WithheldTaxRules::mensagem(Falta falta)
{
    switch (falta) {
    case Falta::Retencao:
        return QStringLiteral("Favor selecionar a despesa.");
    case Falta::Recolhimento:
        return QStringLiteral("Favor selecionar a despesa a ser gerada.");
    case Falta::Fornecedor:
        return QStringLiteral("Favor informar o fornecedor.");
    case Falta::Percentual:
        return QStringLiteral("Favor informar o percentual.");
    case Falta::Nenhuma:
        // Nothing is missing, so the empty text below is returned.
        break;
    }
    return {};
}

QString WithheldTaxRules::reduzido(const QString& digitado)
{
    bool ok = false;
    const qint64 n = digitado.trimmed().toLongLong(&ok);
    // "12" gives "00012", and blank or non-numeric text gives "00000".
    return StrZero(ok ? n : 0, 5);
}

std::optional<WithheldTaxRules::Despesa> WithheldTaxRules::despesaPorCodigo(const QString& empresa,
                                                                            const QString& codigo)
{
    bool ok1 = false, ok2 = false;
    // The parts are taken by position: characters 0 to 2 and 4 to 6, with character 3 skipped
    // whatever it is. "012.005" gives 12 and 5. A blank or non-numeric part fails its conversion
    // and ends the search before a query is made.
    const int grupo = codigo.mid(0, 3).trimmed().toInt(&ok1);
    const int item = codigo.mid(4, 3).trimmed().toInt(&ok2);
    if (!ok1 || !ok2)
        return std::nullopt;
    return despesa(QStringLiteral("select ds_registro, ds_cod1, ds_cod2, ds_desc1 from despesas "
                                  "where cecodemp = :Empresa and ds_cod1 = :Grupo and ds_cod2 = :Item"),
                   {{QStringLiteral("Empresa"), empresa},
                    {QStringLiteral("Grupo"), grupo},
                    {QStringLiteral("Item"), item}});
}

std::optional<WithheldTaxRules::Despesa> WithheldTaxRules::despesaPorRegistro(int registro)
{
    // The record number alone selects the row, with no company condition, unlike the search by
    // code.
    return despesa(QStringLiteral("select ds_registro, ds_cod1, ds_cod2, ds_desc1 from despesas "
                                  "where ds_registro = :Registro"),
                   {{QStringLiteral("Registro"), registro}});
}

std::optional<WithheldTaxRules::Fornecedor> WithheldTaxRules::fornecedorPorReduzido(const QString& empresa,
                                                                                    const QString& reduzido)
{
    return fornecedor(QStringLiteral("select cfcodigo, fo_reduzido, fo_razao from fornecedores "
                                     "where cecodemp = :Empresa and fo_reduzido = :Reduzido"),
                      {{QStringLiteral("Empresa"), empresa}, {QStringLiteral("Reduzido"), reduzido}});
}

std::optional<WithheldTaxRules::Fornecedor> WithheldTaxRules::fornecedorPorCodigo(int codigo)
{
    // Here too the key is enough and the company is not compared.
    return fornecedor(QStringLiteral("select cfcodigo, fo_reduzido, fo_razao from fornecedores "
                                     "where cfcodigo = :Codigo"),
                      {{QStringLiteral("Codigo"), codigo}});
}

}  // namespace kv::registries
