/*
 * Each lookup here reads one registry row by a bound key or code and copies its columns into a
 * small struct, giving nullopt when the key cannot exist or no row answers. Keys of zero or less
 * are turned away before any statement runs, so an unfilled field costs no query. The two CFOP
 * lookups share one private helper that differs only in the column compared. The last function
 * reads nothing: it only describes a search for the caller to open.
 */
#include "incoming/CadastrosProcessoImportacao.h"

#include "invoicing/CabecalhoLeitura.h"

namespace kv::incoming {

using invoicing::inteiroDe;
using invoicing::primeiraLinha;
using invoicing::textoDe;

std::optional<FornecedorImportacao> FornecedorPorChave(int chave)
{
    if (chave <= 0)
        return std::nullopt;
    const QVariantMap r =
        primeiraLinha(QStringLiteral("select CFCODIGO, FO_REDUZIDO, FO_RAZAO from FORNECEDORES where CFCODIGO = :c"),
                      {{QStringLiteral("c"), chave}});
    if (r.isEmpty())
        return std::nullopt;
    return FornecedorImportacao{inteiroDe(r, "CFCODIGO"), textoDe(r, "FO_REDUZIDO"), textoDe(r, "FO_RAZAO")};
}

std::optional<OperacaoProcesso> OperacaoEntradaPorRegistro(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    const QVariantMap r = primeiraLinha(
        QStringLiteral("select OE_REGISTRO, OE_CODIGO, OE_DESCRICAO from OPENTRADA where OE_REGISTRO = :r"),
        {{QStringLiteral("r"), registro}});
    if (r.isEmpty())
        return std::nullopt;
    return OperacaoProcesso{inteiroDe(r, "OE_REGISTRO"), textoDe(r, "OE_CODIGO"), textoDe(r, "OE_DESCRICAO")};
}

std::optional<MoedaProcesso> MoedaPorRegistro(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    const QVariantMap r = primeiraLinha(QStringLiteral("select IE_REGISTRO, IE_TIPO, IE_CODIGO, IE_DESCRICAO from "
                                                       "INDICESECONOMICOS where IE_REGISTRO = :r"),
                                        {{QStringLiteral("r"), registro}});
    if (r.isEmpty())
        return std::nullopt;
    return MoedaProcesso{inteiroDe(r, "IE_REGISTRO"), inteiroDe(r, "IE_TIPO"), inteiroDe(r, "IE_CODIGO"),
                         textoDe(r, "IE_DESCRICAO")};
}

namespace {

// The column name is spliced into the statement, since a column cannot be a bound parameter; it
// must therefore stay a literal chosen by the callers in this file, while the typed value goes in
// bound. For " 3102 " the caller passes NO_CODIGO and "3102", giving "where NO_CODIGO = :v".
std::optional<NaturezaImportacao> natureza(const QString& condicao, const QVariant& valor)
{
    const QVariantMap r = primeiraLinha(
        QStringLiteral("select NO_REGISTRO, NO_CODIGO, NO_DESCRICAO from NATUREZAOPE where %1 = :v").arg(condicao),
        {{QStringLiteral("v"), valor}});
    if (r.isEmpty())
        return std::nullopt;
    return NaturezaImportacao{inteiroDe(r, "NO_REGISTRO"), textoDe(r, "NO_CODIGO"), textoDe(r, "NO_DESCRICAO")};
}

}  // namespace

std::optional<NaturezaImportacao> NaturezaPorCodigo(const QString& codigo)
{
    // A code longer than the column matches nothing (the engine would refuse
    // the parameter).
    if (codigo.trimmed().isEmpty() || codigo.trimmed().size() > 6)
        return std::nullopt;
    return natureza(QStringLiteral("NO_CODIGO"), codigo.trimmed());
}

std::optional<NaturezaImportacao> NaturezaPorRegistro(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    return natureza(QStringLiteral("NO_REGISTRO"), registro);
}

// The fields are filled by position, so their order must follow the struct. For ICMS the key
// column (Rtc_Registro) differs from the code column (RTC_CODIGO); for IPI both are RTI_CODIGO.
PesquisaTributacaoAdicao PesquisaTributacao(bool icms)
{
    if (icms)
        return {QStringLiteral("Select * from IcmsTrib"), QStringLiteral("ICMSTrib"), QStringLiteral("Rtc_Registro"),
                QString::fromUtf8("ICMS Tributário"), 28, QStringLiteral("RTC_CODIGO"), QStringLiteral("IA_RTICMS")};
    return {QStringLiteral("select * from ipitrib"), QStringLiteral("IPITrib"), QStringLiteral("Rti_Codigo"),
            QString::fromUtf8("Tributação IPI"), 29, QStringLiteral("RTI_CODIGO"), QStringLiteral("IA_RTIPI")};
}

}  // namespace kv::incoming
