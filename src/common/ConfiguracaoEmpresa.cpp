/*
 * Keeps one company configuration for the process and the small rules for changing and reading it.
 * The setters work on the object they are given, while EmpresaDoRegistro falls back on the shared
 * one, so its company code must be filled first.
 */
#include "common/ConfiguracaoEmpresa.h"

namespace kv {

ConfiguracaoEmpresa& configuracaoEmpresa()
{
    static ConfiguracaoEmpresa config;
    return config;
}

bool ConfiguracaoEmpresa::flag(const QString& coluna) const
{
    // A column that was not loaded gives an invalid variant, whose text is empty, so the flag
    // reads as false.
    const QVariant v = codigos.value(coluna.toUpper());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return v.toString() == QLatin1String("S");
}

namespace {
// The product column of a code kind, or an empty text for an unknown kind.
QString productColumn(const QString& tipo)
{
    if (tipo == QLatin1String("0") || tipo == QLatin1String("1"))
        return QStringLiteral("Pr_Codigo");
    if (tipo == QLatin1String("2"))
        return QStringLiteral("Pr_Chave01");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("Pr_Chave02");
    if (tipo == QLatin1String("4"))
        return QStringLiteral("Pr_Chave03");
    if (tipo == QLatin1String("5"))
        return QStringLiteral("Pr_Barras");
    return {};
}
}  // namespace

void DefinirCodigoProdutoCompras(ConfiguracaoEmpresa& config, const QString& tipo)
{
    config.tipoCodigoCompras = tipo;
    // The kind is stored even when unknown: "9" after "5" leaves kind "9" with column Pr_Barras.
    const QString column = productColumn(tipo);
    if (!column.isEmpty())
        config.campoCodigoCompras = column;
}

void DefinirCodigoProdutoVendas(ConfiguracaoEmpresa& config, const QString& tipo)
{
    config.tipoCodigoVendas = tipo;
    const QString column = productColumn(tipo);
    if (!column.isEmpty())
        config.campoCodigoVendas = column;
}

void DefinirMaximoLog(ConfiguracaoEmpresa& config, int valor)
{
    config.maxLog = valor;
}

QString EmpresaDoRegistro(const QString& compartilhada)
{
    // " 002 " gives "002"; blanks alone give CECODEMP.
    const QString codigo = compartilhada.trimmed();
    return codigo.isEmpty() ? configuracaoEmpresa().CECODEMP : codigo;
}

}  // namespace kv
