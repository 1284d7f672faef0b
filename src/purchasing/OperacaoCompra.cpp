/*
 * Looks up the codes a purchase operation refers to and brings typed codes into their stored
 * shape. The look-ups differ in their SQL, but each aliases its columns to REGISTRO, DESCRICAO and
 * CODIGO, which achar reads into a CodigoOperacao. They read on conexaoLeitura, and a row that is
 * not found comes back with key 0 rather than as an error.
 */
#include "purchasing/OperacaoCompra.h"

#include "common/NextKeys.h"
#include "purchasing/LeituraCompras.h"

namespace kv::purchasing {

namespace {

CodigoOperacao achar(const QString& sql, const QVariantMap& params)
{
    const QVariantMap l = lerLinha(conexaoLeitura(), sql, params);
    if (l.isEmpty())
        return {};
    return {inteiro(l.value("REGISTRO")), texto(l.value("DESCRICAO")), texto(l.value("CODIGO"))};
}

// On failure `n` is left at 0 and the result is false, so blank text counts as not a number.
bool numero(const QString& texto, int& n)
{
    bool ok = false;
    n = texto.trimmed().toInt(&ok);
    return ok;
}

QString tresDigitos(const QString& parte)
{
    bool ok = false;
    const int n = parte.trimmed().toInt(&ok);
    return QString::number(ok ? n : 0).rightJustified(3, QLatin1Char('0'));
}

}  // namespace

int ProximoCodigoOperacaoCompra(const QString& empresa)
{
    return ProximoCodigoEmpresa(QStringLiteral("OpCompra"), QStringLiteral("Or_Codigo"), empresa);
}

QString NormalizarDespesa(const QString& texto)
{
    // The parts are taken by position from both ends, so the character between them does not
    // matter: "12 .  3" gives "12 " and "  3", hence 012.003.
    const QString t = texto;
    return tresDigitos(t.left(3)) + QLatin1Char('.') + tresDigitos(t.right(3));
}

QString TipoQuatroDigitos(const QString& texto)
{
    // Going through the number drops leading zeros first, so "7" and "007" both give 0007; 12345
    // is already longer and stays as it is.
    int n = 0;
    return numero(texto, n) ? QString::number(n).rightJustified(4, QLatin1Char('0')) : texto.trimmed();
}

CodigoOperacao CentroCustoPorCodigo(const QString& codigo)
{
    int n = 0;
    if (!numero(codigo, n))
        return {};
    // If several departments share the code, the lowest key wins, so the answer is the same each
    // time.
    return achar(QStringLiteral("select first 1 DE_REGISTRO as REGISTRO, DE_DESCRICAO as DESCRICAO, DE_CODIGO as "
                                "CODIGO from DEPARTAMENTOS where DE_CODIGO = :C order by DE_REGISTRO"),
                 {{"C", n}});
}

CodigoOperacao CentroCustoPorRegistro(int registro)
{
    return achar(QStringLiteral("select DE_REGISTRO as REGISTRO, DE_DESCRICAO as DESCRICAO, DE_CODIGO as CODIGO "
                                "from DEPARTAMENTOS where DE_REGISTRO = :R"),
                 {{"R", registro}});
}

CodigoOperacao TipoPorCodigo(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    // The code is bound as text, not as a number, so the leading zeros that TipoQuatroDigitos adds
    // are kept.
    return achar(QStringLiteral("select first 1 TP_REGISTRO as REGISTRO, TP_DESCRICAO as DESCRICAO, TP_CODIGO as "
                                "CODIGO from TIPOS where TP_CODIGO = :C order by TP_REGISTRO"),
                 {{"C", codigo.trimmed()}});
}

CodigoOperacao TipoPorRegistro(int registro)
{
    return achar(QStringLiteral("select TP_REGISTRO as REGISTRO, TP_DESCRICAO as DESCRICAO, TP_CODIGO as CODIGO "
                                "from TIPOS where TP_REGISTRO = :R"),
                 {{"R", registro}});
}

CodigoOperacao OperacaoEstoquePorCodigo(const QString& codigo)
{
    int n = 0;
    if (!numero(codigo, n))
        return {};
    return achar(QStringLiteral("select first 1 OS_REGISTRO as REGISTRO, OS_DESCRICAO as DESCRICAO, OS_CODIGO as "
                                "CODIGO from OPESTOQUE where OS_CODIGO = :C order by OS_REGISTRO"),
                 {{"C", n}});
}

CodigoOperacao OperacaoEstoquePorRegistro(int registro)
{
    return achar(QStringLiteral("select OS_REGISTRO as REGISTRO, OS_DESCRICAO as DESCRICAO, OS_CODIGO as CODIGO "
                                "from OPESTOQUE where OS_REGISTRO = :R"),
                 {{"R", registro}});
}

CodigoOperacao DespesaPorCodigo(const QString& codigoNormalizado, const QString& empresa)
{
    // Expects the shape NormalizarDespesa returns: "012.003" is searched as 12 and 3. A part that
    // is not a number is searched as 0.
    const int cod1 = codigoNormalizado.left(3).toInt();
    const int cod2 = codigoNormalizado.right(3).toInt();
    return achar(QStringLiteral("select first 1 DS_REGISTRO as REGISTRO, DS_DESC1 as DESCRICAO, DESPESA as CODIGO "
                                "from SP_VW_DESPESAS where DS_COD1 = :A and DS_COD2 = :B and CECODEMP = :E "
                                "order by DS_REGISTRO"),
                 {{"A", cod1}, {"B", cod2}, {"E", empresa}});
}

CodigoOperacao DespesaPorRegistro(int registro)
{
    CodigoOperacao c = achar(QStringLiteral("select DS_REGISTRO as REGISTRO, DS_DESC1 as DESCRICAO, DESPESA as CODIGO "
                                            "from SP_VW_DESPESAS where DS_REGISTRO = :R"),
                             {{"R", registro}});
    // A six-character code gets the point back, 012003 becoming 012.003, so that it reads like the
    // text of NormalizarDespesa; a code of another length is shown as stored.
    if (c.codigo.size() == 6)
        c.codigo = c.codigo.left(3) + QLatin1Char('.') + c.codigo.right(3);
    return c;
}

CodigoOperacao ContaPorCodigo(const QString& codigo)
{
    int n = 0;
    if (!numero(codigo, n))
        return {};
    // Accounts are described by their own number as text, since this query takes no other
    // description from CONTAS.
    return achar(QStringLiteral("select first 1 CT_REGISTRO as REGISTRO, CAST(CT_CODIGO AS VARCHAR(12)) as "
                                "DESCRICAO, CT_CODIGO as CODIGO from CONTAS where CT_CODIGO = :C order by CT_REGISTRO"),
                 {{"C", n}});
}

CodigoOperacao ContaPorRegistro(int registro)
{
    return achar(QStringLiteral("select CT_REGISTRO as REGISTRO, CAST(CT_CODIGO AS VARCHAR(12)) as DESCRICAO, "
                                "CT_CODIGO as CODIGO from CONTAS where CT_REGISTRO = :R"),
                 {{"R", registro}});
}

}  // namespace kv::purchasing
