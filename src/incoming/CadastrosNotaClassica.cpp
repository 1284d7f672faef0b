/*
 * Looks up suppliers, clients, operations, natures, payment terms, carriers and products by typed
 * code or by key, and hands them back as small structs, with nullopt when nothing matches. The
 * queries rename their columns to shared names such as REGISTRO, CODIGO and DESCRICAO, so parte()
 * and codigo() can convert rows of different tables. A new query must use the same aliases,
 * because a missing column is read as blank or 0 without an error. The statements here are all
 * selects; storing the result is left to the caller.
 */
#include "incoming/CadastrosNotaClassica.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "common/ProductCodes.h"
#include "db/DataSet.h"

namespace kv::incoming {

namespace {

// A column the query did not select gives empty text. parte() depends on this for clients, whose
// queries bring no CNPJ or ESTADO.
QString textoLinha(const QVariantMap& l, const char* coluna)
{
    return l.value(QLatin1String(coluna)).toString().trimmed();
}

// Null and missing columns give 0, which stands for no key in the structs.
int inteiroLinha(const QVariantMap& l, const char* coluna)
{
    return l.value(QLatin1String(coluna)).toInt();
}

// Null or missing gives a default Decimal; anything else is converted through its text form.
Decimal valorLinha(const QVariantMap& l, const char* coluna)
{
    const QVariant v = l.value(QLatin1String(coluna));
    if (v.isNull() || !v.isValid())
        return {};
    return Decimal::fromString(db::Field::toText(v));
}

// Every text is trimmed except the name, which is passed on as stored.
std::optional<ParteNotaClassica> parte(const QVariantMap& l)
{
    if (l.isEmpty())
        return std::nullopt;
    ParteNotaClassica p;
    p.registro = inteiroLinha(l, "CFCODIGO");
    p.reduzido = textoLinha(l, "REDUZIDO");
    p.nome = l.value(QStringLiteral("NOME")).toString();
    p.cnpj = textoLinha(l, "CNPJ");
    p.estado = textoLinha(l, "ESTADO");
    p.transportadora = inteiroLinha(l, "TR_REGISTRO");
    p.formaPagto = inteiroLinha(l, "FO_REGISTRO");
    return p;
}

// The company whose supplier register is searched: EM_FORNECEDORCOD when filled in, otherwise the
// current company. With "0002" there, company "0001" finds the suppliers of "0002"; with blanks it
// finds its own.
QString empresaCadastro()
{
    const QString e = configuracaoEmpresa().EM_FORNECEDORCOD.trimmed();
    return e.isEmpty() ? configuracaoEmpresa().CECODEMP : e;
}

// Fills only what the tables have in common. REDUZIDA is selected for payment terms looked up by
// code and stays blank for the rest, and OperacaoClassicaPorCodigo adds the fields that belong to
// operations.
std::optional<CodigoNotaClassica> codigo(const QVariantMap& l)
{
    if (l.isEmpty())
        return std::nullopt;
    CodigoNotaClassica c;
    c.registro = inteiroLinha(l, "REGISTRO");
    c.codigo = textoLinha(l, "CODIGO");
    c.descricao = l.value(QStringLiteral("DESCRICAO")).toString();
    c.reduzida = textoLinha(l, "REDUZIDA");
    return c;
}

}  // namespace

// The same reduced code may exist in several companies, hence the company filter. If it repeats
// within one, the lowest CFCODIGO wins.
std::optional<ParteNotaClassica> FornecedorPorReduzido(const QString& reduzido)
{
    return parte(firstRow(
        QStringLiteral("select first 1 CFCODIGO, FO_REDUZIDO as REDUZIDO, FO_RAZAO as NOME, FO_CNPJ as CNPJ, "
                       "FO_EST as ESTADO, TR_REGISTRO, FO_REGISTRO from FORNECEDORES where FO_REDUZIDO = :r "
                       "and CECODEMP = :e order by CFCODIGO"),
        {{QStringLiteral("r"), reduzido.trimmed()}, {QStringLiteral("e"), empresaCadastro()}}));
}

// Unlike suppliers, clients are searched across all companies, and their CNPJ and state come back
// blank.
std::optional<ParteNotaClassica> ClientePorReduzido(const QString& reduzido)
{
    return parte(firstRow(QStringLiteral("select first 1 CFCODIGO, CL_REDUZIDO as REDUZIDO, CL_RAZAO as NOME, "
                                         "TR_REGISTRO, FO_REGISTRO from CLIENTES where CL_REDUZIDO = :r "
                                         "order by CFCODIGO"),
                          {{QStringLiteral("r"), reduzido.trimmed()}}));
}

// CFCODIGO is a key in both tables, so the same number can name a client and a supplier; `cliente`
// has to say which one the invoice means. No company filter is applied, as the key alone
// identifies the row.
std::optional<ParteNotaClassica> ParteDaNota(int registro, bool cliente)
{
    return parte(firstRow(
        cliente ? QStringLiteral("select CFCODIGO, CL_REDUZIDO as REDUZIDO, CL_RAZAO as NOME, TR_REGISTRO, "
                                 "FO_REGISTRO from CLIENTES where CFCODIGO = :c")
                : QStringLiteral("select CFCODIGO, FO_REDUZIDO as REDUZIDO, FO_RAZAO as NOME, FO_CNPJ as CNPJ, "
                                 "FO_EST as ESTADO, TR_REGISTRO, FO_REGISTRO from FORNECEDORES where CFCODIGO = :c"),
        {{QStringLiteral("c"), registro}}));
}

std::optional<CodigoNotaClassica> OperacaoClassicaPorCodigo(const QString& texto)
{
    bool numero = false;
    const int n = texto.trimmed().toInt(&numero);
    // Typing "12" searches for both "0012" and "12", while "A1" is searched as it stands. If both
    // forms exist, the order by puts the lowest OE_REGISTRO first.
    const QString cod = numero ? StrZero(n, 4) : texto.trimmed();
    const QVariantMap l = firstRow(
        QStringLiteral("select OE_REGISTRO as REGISTRO, OE_CODIGO as CODIGO, OE_DESCRICAO as DESCRICAO, "
                       "NO_REGISTRO, DE_REGISTRO, OE_INTEGRA, OE_ALTERA_VALOR_COMPRA from OPENTRADA "
                       "where OE_CODIGO = :c or OE_CODIGO = :t order by OE_REGISTRO"),
        {{QStringLiteral("c"), cod}, {QStringLiteral("t"), texto.trimmed()}});
    std::optional<CodigoNotaClassica> o = codigo(l);
    // Read from the original row, because codigo() drops these columns. The two flags are true
    // only for "S", so null counts as no.
    if (o) {
        o->natureza = inteiroLinha(l, "NO_REGISTRO");
        o->departamento = inteiroLinha(l, "DE_REGISTRO");
        o->integra = textoLinha(l, "OE_INTEGRA") == QLatin1String("S");
        o->alteraValorCompra = textoLinha(l, "OE_ALTERA_VALOR_COMPRA") == QLatin1String("S");
    }
    return o;
}

// The code is compared as typed apart from outer blanks: no zero padding, unlike operations.
std::optional<CodigoNotaClassica> NaturezaClassicaPorCodigo(const QString& c)
{
    return codigo(firstRow(QStringLiteral("select NO_REGISTRO as REGISTRO, NO_CODIGO as CODIGO, NO_DESCRICAO as "
                                          "DESCRICAO from NATUREZAOPE where NO_CODIGO = :c"),
                           {{QStringLiteral("c"), c.trimmed()}}));
}

std::optional<CodigoNotaClassica> NaturezaClassicaPorRegistro(int registro)
{
    return CodigoPorRegistro("NATUREZAOPE", registro);
}

// The typed text is upper-cased, so "a1" finds the term stored as "A1".
std::optional<CodigoNotaClassica> FormaPagtoPorCodigo(const QString& c)
{
    return codigo(firstRow(QStringLiteral("select FO_REGISTRO as REGISTRO, FO_CODIGO as CODIGO, FO_DESCRICAO as "
                                          "DESCRICAO, FO_REDUZIDA as REDUZIDA from FORMAPAGTO where FO_CODIGO = :c"),
                           {{QStringLiteral("c"), c.trimmed().toUpper()}}));
}

// Collects the distinct kinds of volume already used on incoming and outgoing invoices. The union
// drops repeats after trimming, the loop drops nulls and blanks, and the sort is case-sensitive.
QStringList EspeciesDeVolume()
{
    db::DataSet q(QStringLiteral(
        "select trim(NF_ESPESIE1) as E from NOTAENTRADA union select trim(NF_ESPESIE2) from NOTAENTRADA union "
        "select trim(NF_ESPESIE1) from NOTASAIDA union select trim(NF_ESPESIE2) from NOTASAIDA"));
    q.open();
    QStringList especies;
    for (q.first(); !q.eof(); q.next())
        if (!q.field(0).asString().trimmed().isEmpty())
            especies << q.field(0).asString().trimmed();
    especies.sort();
    return especies;
}

// TR_CODIGO is searched as a number, so "007" finds carrier 7, and text that is not a whole number
// returns nullopt without a query.
std::optional<CodigoNotaClassica> TransportadoraPorCodigo(const QString& c)
{
    bool numero = false;
    const int n = c.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    return codigo(firstRow(QStringLiteral("select TR_REGISTRO as REGISTRO, TR_CODIGO as CODIGO, TR_NOME as "
                                          "DESCRICAO from TRANSPORTADORA where TR_CODIGO = :c"),
                           {{QStringLiteral("c"), n}}));
}

// Each table has its own key and column names, so the whole statement is picked from a fixed list
// instead of being built from `tabela`. Supporting another table means adding an entry with the
// three aliases codigo() reads.
std::optional<CodigoNotaClassica> CodigoPorRegistro(const char* tabela, int registro)
{
    // The table is one of the program's own, never typed.
    struct Tabela {
        const char* nome;
        const char* sql;
    };
    static const Tabela tabelas[] = {
        {"NATUREZAOPE", "select NO_REGISTRO as REGISTRO, NO_CODIGO as CODIGO, NO_DESCRICAO as DESCRICAO from "
                        "NATUREZAOPE where NO_REGISTRO = :r"},
        {"OPENTRADA", "select OE_REGISTRO as REGISTRO, OE_CODIGO as CODIGO, OE_DESCRICAO as DESCRICAO from "
                      "OPENTRADA where OE_REGISTRO = :r"},
        {"FORMAPAGTO", "select FO_REGISTRO as REGISTRO, FO_CODIGO as CODIGO, FO_DESCRICAO as DESCRICAO from "
                       "FORMAPAGTO where FO_REGISTRO = :r"},
        {"TRANSPORTADORA", "select TR_REGISTRO as REGISTRO, TR_CODIGO as CODIGO, TR_NOME as DESCRICAO from "
                           "TRANSPORTADORA where TR_REGISTRO = :r"},
    };
    // The name must match exactly, including case; an unlisted table gives nullopt, and so does a
    // key of 0 or less, without a query.
    for (const Tabela& t : tabelas)
        if (qstrcmp(t.nome, tabela) == 0)
            return registro > 0 ? codigo(firstRow(QLatin1String(t.sql), {{QStringLiteral("r"), registro}}))
                                : std::nullopt;
    return std::nullopt;
}

// Works in two steps: ExisteProduto resolves the typed text and leaves the product in `produtos`,
// then its PR_REGISTRO fetches the prices, rates and tax codes.
std::optional<ProdutoItemClassico> ProdutoClassicoPorCodigo(const QString& texto)
{
    db::DataSet produtos;
    if (texto.trimmed().isEmpty() || !ExisteProduto(texto.trimmed(), produtos))
        return std::nullopt;
    const int registro = int(produtos.field(QStringLiteral("PR_REGISTRO")).asInteger());
    // The left joins keep a product that has no IPI or ICMS situation; its code is then blank and
    // the product is still returned.
    const QVariantMap l = firstRow(
        QStringLiteral("select P.PR_REGISTRO, P.PR_DESCRICAO, P.PR_UNDVENDA, P.PR_VLRCOMPRA, P.PR_ALQIPI, "
                       "P.PR_ALQICMS, P.PR_REDUCAOICMS, P.PR_CONTROLESERIE, I.RTI_CODIGO, C.RTC_CODIGO "
                       "from PRODUTOS P left join IPITRIB I on I.RTI_REGISTRO = P.IPI_REGISTRO "
                       "left join ICMSTRIB C on C.RTC_REGISTRO = P.ICM_REGISTRO where P.PR_REGISTRO = :p"),
        {{QStringLiteral("p"), registro}});
    if (l.isEmpty())
        return std::nullopt;
    ProdutoItemClassico p;
    p.registro = registro;
    p.descricao = l.value(QStringLiteral("PR_DESCRICAO")).toString();
    p.unidade = textoLinha(l, "PR_UNDVENDA");
    p.situacaoIpi = textoLinha(l, "RTI_CODIGO");
    p.situacaoIcms = textoLinha(l, "RTC_CODIGO");
    p.valorCompra = valorLinha(l, "PR_VLRCOMPRA");
    p.aliquotaIpi = valorLinha(l, "PR_ALQIPI");
    p.aliquotaIcms = valorLinha(l, "PR_ALQICMS");
    p.reducaoIcms = valorLinha(l, "PR_REDUCAOICMS");
    p.controleSerie = textoLinha(l, "PR_CONTROLESERIE") == QLatin1String("S");
    return p;
}

// Returns the key together with RTC_TIPO, so the caller needs no second query to learn the type.
std::optional<std::pair<int, QString>> SituacaoIcms(const QString& c)
{
    const QVariantMap l = firstRow(QStringLiteral("select RTC_REGISTRO, RTC_TIPO from ICMSTRIB where RTC_CODIGO = :c"),
                                   {{QStringLiteral("c"), c.trimmed()}});
    if (l.isEmpty())
        return std::nullopt;
    return std::make_pair(inteiroLinha(l, "RTC_REGISTRO"), textoLinha(l, "RTC_TIPO"));
}

// Only asks whether the query returned a value; the key itself is discarded.
bool SituacaoIpiExiste(const QString& c)
{
    return firstValue(QStringLiteral("select RTI_REGISTRO from IPITRIB where RTI_CODIGO = :c"),
                      {{QStringLiteral("c"), c.trimmed()}})
        .isValid();
}

// The supplier's state goes first and the company's own second, and swapping them would ask for
// the rate of the opposite direction. A blank state gives a default Decimal without a lookup.
Decimal AliquotaEstadoFornecedor(const QString& estado)
{
    if (estado.trimmed().isEmpty())
        return {};
    return AliquotaICMS(estado.trimmed(), configuracaoEmpresa().EM_ESTADO);
}

}  // namespace kv::incoming
