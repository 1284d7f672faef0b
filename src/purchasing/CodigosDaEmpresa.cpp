/*
 * Looks up codes as the user typed them and returns key, padded code and description, or nullopt
 * when no row matches. Each lookup first brings the text to its stored form and then reads one row
 * through conexaoLeitura(). Operations and companies are matched as text, buyers as a number.
 */
#include "purchasing/CodigosDaEmpresa.h"

#include "common/Formatting.h"
#include "purchasing/LeituraCompras.h"

namespace kv::purchasing {

std::optional<CodigoEncontrado> OperacaoEntradaDaEmpresa(const QString& digitado, const QString& empresa)
{
    const QString codigo = codigoQuatroDigitos(digitado.trimmed());
    // The cast makes the parameter a varchar(20) whatever the width of OE_CODIGO, so a typed code
    // longer than the column is compared and simply not found.
    const QVariantMap o = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select OE_REGISTRO, OE_DESCRICAO from OPENTRADA "
                                                  "where OE_CODIGO = cast(:C as varchar(20)) and CECODEMP = :E"),
                                   {{QStringLiteral("C"), codigo}, {QStringLiteral("E"), empresa}});
    if (o.isEmpty())
        return std::nullopt;
    return CodigoEncontrado{inteiro(o.value("OE_REGISTRO")), codigo, texto(o.value("OE_DESCRICAO"))};
}

std::optional<CodigoEncontrado> OperacaoDeQualquerEmpresa(const QString& digitado, bool saida)
{
    const QString codigo = codigoQuatroDigitos(digitado.trimmed());
    // Both selects name their columns REGISTRO and DESCRICAO, so the code below reads either table
    // alike; the order by makes "first 1" the lowest key.
    const QVariantMap o = lerLinha(
        conexaoLeitura(),
        saida
            ? QStringLiteral("select first 1 OD_REGISTRO as REGISTRO, OD_DESCRICAO as DESCRICAO from OPSAIDA "
                             "where OD_CODIGO = cast(:C as varchar(20)) order by OD_REGISTRO")
            : QStringLiteral(
                  "select first 1 OE_REGISTRO as REGISTRO, OE_DESCRICAO as DESCRICAO from OPENTRADA "
                  "where OE_CODIGO = cast(:C as varchar(20)) order by OE_REGISTRO"),
        {{QStringLiteral("C"), codigo}});
    if (o.isEmpty())
        return std::nullopt;
    return CodigoEncontrado{inteiro(o.value("REGISTRO")), codigo, texto(o.value("DESCRICAO"))};
}

std::optional<CodigoEncontrado> CompradorDaEmpresa(const QString& digitado, const QString& empresa)
{
    // Text such as "12a" or an empty field fails the conversion and ends here without a query. " 7
    // " becomes 7, is searched as a number and comes back as "0007".
    bool numero = false;
    const int n = digitado.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    const QVariantMap b = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select first 1 CO_REGISTRO, CO_DESCRICAO from COMPRADORES "
                                                  "where CO_CODIGO = :C and CECODEMP = :E order by CO_REGISTRO"),
                                   {{QStringLiteral("C"), n}, {QStringLiteral("E"), empresa}});
    if (b.isEmpty())
        return std::nullopt;
    return CodigoEncontrado{inteiro(b.value("CO_REGISTRO")), StrZero(n, 4), texto(b.value("CO_DESCRICAO"))};
}

std::optional<CodigoEncontrado> EmpresaCadastrada(const QString& digitado)
{
    const QString codigo = codigoQuatroDigitos(digitado.trimmed());
    const QVariant razao = lerValor(conexaoLeitura(),
                                    QStringLiteral("select EM_RAZAO from EMPRESAS where CECODEMP = :E"),
                                    {{QStringLiteral("E"), codigo}});
    if (!razao.isValid())
        return std::nullopt;
    // The select reads no numeric key, so registro is 0 here even for a company that was found;
    // callers must go by the optional and use codigo.
    return CodigoEncontrado{0, codigo, razao.toString().trimmed()};
}

}  // namespace kv::purchasing
