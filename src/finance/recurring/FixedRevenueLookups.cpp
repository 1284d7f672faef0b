/*
 * Turns codes typed into a form, or keys stored in a row, into the records they name. The typed
 * text is first brought to its stored or displayed shape by the codigo… helpers, which need no
 * database, and is then looked up with a bound select. Most lookups go through primeiro, which
 * maps the first row to a Registro, or to nothing when there is no row. Clients and products are
 * sought in the company that EmpresaDoRegistro gives, operations and sellers by code in the
 * current one, indexes and revenues in none.
 */
#include "finance/recurring/FixedRevenueLookups.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"

#include <QRegularExpression>
#include <QVariantMap>

namespace kv::finance::recurring {

namespace {

// Products whose code reads as the number: compared as text without its
// leading zeros, so a code with letters never matches and never fails.
const QString kServicoPorNumero = QStringLiteral(
    "select first 1 P.PR_REGISTRO from PRODUTOS P where trim(leading '0' from trim(P.PR_CODIGO)) = :Codigo");

using Registro = FixedRevenueLookups::Registro;

// The first row of a statement of the program's with its values bound:
// key, code, description, then the columns the caller reads by name.
std::optional<Registro> primeiro(const QString& sql, const QVariantMap& valores)
{
    // The first three columns are read by position, so each select must list key, code and
    // description in that order. The rest is optional and found by alias.
    db::DataSet q(sql);
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    Registro r;
    r.chave = int(q.field(0).asInteger());
    r.codigo = q.field(1).asString().trimmed();
    r.descricao = q.field(2).asString().trimmed();
    // A select opts into an extra value by giving a column one of these aliases; without the alias
    // the member keeps its default. Renaming an alias in a statement therefore raises no error, it
    // just leaves the value at zero or empty.
    if (q.hasField(QStringLiteral("EMAIL")))
        r.email = q.field(QStringLiteral("EMAIL")).asString().trimmed();
    if (q.hasField(QStringLiteral("COMISSAO")))
        r.comissao = q.field(QStringLiteral("COMISSAO")).asDecimal();
    if (q.hasField(QStringLiteral("VALOR")))
        r.valor = q.field(QStringLiteral("VALOR")).asDecimal();
    if (q.hasField(QStringLiteral("RECEITA")))
        r.receita = int(q.field(QStringLiteral("RECEITA")).asInteger());
    if (q.hasField(QStringLiteral("VENDEDOR")))
        r.vendedor = int(q.field(QStringLiteral("VENDEDOR")).asInteger());
    // GRUPO carries the item half of a revenue code, and zero there marks the group itself: 012000
    // is a group, 012003 an item in it.
    if (q.hasField(QStringLiteral("GRUPO")))
        r.grupo = q.field(QStringLiteral("GRUPO")).asInteger() == 0;
    return r;
}

QString empresaAtual()
{
    return configuracaoEmpresa().CECODEMP;
}

}  // namespace

// Clients are matched by exact text, so this padding has to come before cliente: "1" would not
// find "00001". Negative numbers and digits too long for 64 bits count as text and come back only
// trimmed.
QString FixedRevenueLookups::codigoCliente(const QString& digitado)
{
    const QString texto = digitado.trimmed();
    bool numero = false;
    const qint64 n = texto.toLongLong(&numero);
    if (texto.isEmpty() || !numero || n < 0)
        return texto;
    return StrZero(n, 5);
}

// The number is bound as plain digits, so 12 finds "000012" as well as "12". With leading zeros
// stripped no stored code can read "0", so 0 matches nothing.
bool FixedRevenueLookups::servicoExiste(int codigo)
{
    db::DataSet q(kServicoPorNumero);
    q.setParam(QStringLiteral("Codigo"), QString::number(codigo));
    q.open();
    return !q.isEmpty();
}

int FixedRevenueLookups::chaveDoServico(int codigo)
{
    // The shared statement ends inside its where clause, which is what lets a further condition be
    // appended. The company is the one servico filters by, so a key returned here can be read back
    // there.
    db::DataSet q(kServicoPorNumero + QStringLiteral(" and P.CECODEMP = :Empresa"));
    q.setParam(QStringLiteral("Codigo"), QString::number(codigo));
    q.setParam(QStringLiteral("Empresa"), EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD));
    q.open();
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

QString FixedRevenueLookups::codigoServico(int codigo)
{
    return StrZero(codigo, 6);
}

std::optional<Registro> FixedRevenueLookups::cliente(const QString& reduzido)
{
    // A blank code means no client was given, so it is answered without a query.
    if (reduzido.trimmed().isEmpty())
        return std::nullopt;
    return primeiro(QStringLiteral("select first 1 CFCODIGO, CL_REDUZIDO, CL_RAZAO, CL_EMAIL_NEW as EMAIL, "
                                   "coalesce(VE_REGISTRO, 0) as VENDEDOR from CLIENTES where CL_REDUZIDO = :Reduzido and CECODEMP = :Empresa"),
                    {{QStringLiteral("Reduzido"), reduzido.trimmed()},
                     {QStringLiteral("Empresa"), EmpresaDoRegistro(configuracaoEmpresa().EM_CLIENTECOD)}});
}

QString FixedRevenueLookups::reduzidoDoCliente(int cfcodigo)
{
    const auto r = primeiro(QStringLiteral("select first 1 CFCODIGO, CL_REDUZIDO, CL_RAZAO from CLIENTES where "
                                           "CFCODIGO = :Chave"),
                            {{QStringLiteral("Chave"), cfcodigo}});
    return r ? r->codigo : QString();
}

// Unlike the other lookups by key, this one also checks the company: a product key that belongs to
// another registry gives nothing.
std::optional<Registro> FixedRevenueLookups::servico(int chave)
{
    return primeiro(QStringLiteral("select PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_VLRVENDA as VALOR, "
                                   "coalesce(RE_REGISTRO, 0) as RECEITA from PRODUTOS where PR_REGISTRO = :Chave "
                                   "and CECODEMP = :Empresa"),
                    {{QStringLiteral("Chave"), chave},
                     {QStringLiteral("Empresa"), EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD)}});
}

std::optional<Registro> FixedRevenueLookups::operacao(int codigo)
{
    // OD_CODIGO is text; compared without leading zeros so "1" finds "0001".
    return primeiro(QStringLiteral("select first 1 OD_REGISTRO, OD_CODIGO, OD_DESCRICAO, coalesce(RE_REGISTRO, 0) "
                                   "as RECEITA from OPSAIDA where CECODEMP = :Empresa and trim(leading '0' from "
                                   "trim(OD_CODIGO)) = :Codigo"),
                    {{QStringLiteral("Empresa"), empresaAtual()}, {QStringLiteral("Codigo"), QString::number(codigo)}});
}

QString FixedRevenueLookups::codigoOperacao(int codigo)
{
    // Four is a minimum width: 12 becomes "0012", while 12345 keeps its five digits.
    return QStringLiteral("%1").arg(codigo, 4, 10, QLatin1Char('0'));
}

// With no company filter, a key already stored in an entry still resolves whichever company is
// current; vendedorPorChave works the same way.
std::optional<Registro> FixedRevenueLookups::operacaoPorChave(int chave)
{
    return primeiro(QStringLiteral("select OD_REGISTRO, OD_CODIGO, OD_DESCRICAO, coalesce(RE_REGISTRO, 0) as "
                                   "RECEITA from OPSAIDA where OD_REGISTRO = :Chave"),
                    {{QStringLiteral("Chave"), chave}});
}

std::optional<Registro> FixedRevenueLookups::vendedor(int codigo)
{
    return primeiro(QStringLiteral("select first 1 VE_REGISTRO, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO as COMISSAO "
                                   "from VENDEDORES where CECODEMP = :Empresa and VE_CODIGO = :Codigo"),
                    {{QStringLiteral("Empresa"), empresaAtual()}, {QStringLiteral("Codigo"), codigo}});
}

std::optional<Registro> FixedRevenueLookups::vendedorPorChave(int chave)
{
    return primeiro(QStringLiteral("select VE_REGISTRO, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO as COMISSAO from "
                                   "VENDEDORES where VE_REGISTRO = :Chave"),
                    {{QStringLiteral("Chave"), chave}});
}

std::optional<Registro> FixedRevenueLookups::indice(int codigo)
{
    return primeiro(QStringLiteral("select first 1 IE_REGISTRO, IE_CODIGO, IE_DESCRICAO from INDICESECONOMICOS "
                                   "where IE_CODIGO = :Codigo"),
                    {{QStringLiteral("Codigo"), codigo}});
}

std::optional<Registro> FixedRevenueLookups::indicePorChave(int chave)
{
    return primeiro(QStringLiteral("select IE_REGISTRO, IE_CODIGO, IE_DESCRICAO from INDICESECONOMICOS where "
                                   "IE_REGISTRO = :Chave"),
                    {{QStringLiteral("Chave"), chave}});
}

// Dots are dropped before the split, so parts are counted by position and not by where the dot
// stood: "012.003" gives "012003", but "1.002" becomes "1002" and then "100002". Characters past
// the sixth are ignored when the text is not exactly six digits.
QString FixedRevenueLookups::codigoReceita(const QString& digitado)
{
    QString t = digitado;
    t.remove(QLatin1Char('.'));
    t = t.trimmed();
    static const QRegularExpression seis(QStringLiteral("^[0-9]{6}$"));
    if (seis.match(t).hasMatch())
        return t;
    const auto parte = [](const QString& p) {
        bool ok = false;
        const int n = p.trimmed().toInt(&ok);
        return ok && n >= 0 ? StrZero(n, 3) : QStringLiteral("000");
    };
    // For text of three characters or fewer the second part is empty, fails to parse and becomes
    // 000, which makes a short entry such as "12" a group code.
    return parte(t.left(3)) + parte(t.mid(3, 3));
}

// Expects the six digits codigoReceita produces. "012003" is split into the numbers 12 and 3 for
// the comparison, and lpad rebuilds "012003" as the returned code. If several rows share the pair,
// the lowest key wins.
std::optional<Registro> FixedRevenueLookups::receita(const QString& seisDigitos)
{
    return primeiro(QStringLiteral("select first 1 RE_REGISTRO, lpad(RE_COD1, 3, '0') || lpad(RE_COD2, 3, '0'), "
                                   "RE_DESC1, RE_COD2 as GRUPO from RECEITAS where RE_COD1 = :Grupo and RE_COD2 = "
                                   ":Item order by RE_REGISTRO"),
                    {{QStringLiteral("Grupo"), seisDigitos.left(3).toInt()},
                     {QStringLiteral("Item"), seisDigitos.mid(3, 3).toInt()}});
}

std::optional<Registro> FixedRevenueLookups::receitaPorChave(int chave)
{
    return primeiro(QStringLiteral("select RE_REGISTRO, lpad(RE_COD1, 3, '0') || lpad(RE_COD2, 3, '0'), RE_DESC1, "
                                   "RE_COD2 as GRUPO from RECEITAS where RE_REGISTRO = :Chave"),
                    {{QStringLiteral("Chave"), chave}});
}

std::optional<QString> FixedRevenueLookups::razaoDaEmpresa(const QString& codigo)
{
    return RazaoDaEmpresa(codigo);
}

}  // namespace kv::finance::recurring
