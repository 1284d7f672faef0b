/*
 * Finds the records behind the codes and keys of the title form. A finder builds its statement
 * from a shared column list plus its own condition, runs it through executarTitulos, and hands the
 * query to a row reader that turns the first row into a struct, or into nullopt when there is
 * none. Single values go through primeiroValor instead, where a missing value ends up as empty
 * text or 0. Keys that cannot match, such as a non-numeric code or a key of zero or less, are
 * turned away before a statement runs. Column lists and row readers depend on each other by
 * position, so they must change together.
 */
#include "finance/receivables/ReceivableTitleLookups.h"

#include "finance/receivables/TitleStatements.h"
#include "db/Statement.h"

#include <QSqlRecord>

namespace kv::finance::receivables::ReceivableTitleLookups {

namespace {

// Accepts a whole number with blanks around it: " 12 " gives 12, while "1a" and an empty text give
// nullopt. Callers can thus tell "not a number" from a typed 0.
std::optional<int> numero(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// The look-ups read their columns by position: a read by name makes the
// driver describe the whole row again, with statements of its own, for every
// value.
QString txt(const QSqlQuery& q, int coluna)
{
    return q.value(coluna).toString().trimmed();
}

// The flag is set by a capital "S" alone; null, blank and other letters read as false. The trim in
// txt lets a padded "S " count as set.
bool sim(const QSqlQuery& q, int coluna)
{
    return txt(q, coluna) == QLatin1String("S");
}

// Null becomes a default Decimal and a value that is already a Decimal passes unchanged. Anything
// else is parsed from its text and rounded to four places, so 12.34567 becomes 12.3457.
Decimal dec(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    return Decimal::fromString(v.toString()).rounded(4);
}

// The column order is what cliente() reads by index, and the trailing blank lets a where clause be
// appended directly. A new column belongs at the end, or the indexes in the reader must move with
// it.
const char* const kCliente = "select CFCODIGO, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_CNPJ, CL_CPF from CLIENTES ";

std::optional<Cliente> cliente(QSqlQuery q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    Cliente c;
    c.registro = q.value(0).toInt();
    c.reduzido = txt(q, 1);
    c.razao = txt(q, 2);
    const QString tipo = txt(q, 3);
    // CL_TIPO chooses the column: "1" takes CL_CNPJ, "2" takes CL_CPF, and another type leaves the
    // document empty even if one of the columns is filled.
    c.documento = tipo == QLatin1String("1") ? txt(q, 4) : tipo == QLatin1String("2") ? txt(q, 5) : QString();
    return c;
}

// Columns 0 to 6 as tipo() reads them; the last three are "S" flags that go through sim().
const char* const kTipo = "select TP_REGISTRO, TP_CODIGO, TP_DESCRICAO, TP_DIASVENCIMENTO, TP_DIASFORASEMANA, "
                          "TP_BAIXA_AUTOMATICA, CT_MOVBANCARIA from TIPOS ";

std::optional<Tipo> tipo(QSqlQuery q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    Tipo t;
    t.registro = q.value(0).toInt();
    t.codigo = txt(q, 1);
    t.descricao = txt(q, 2);
    t.diasVencimento = q.value(3).toInt();
    t.diasForaSemana = sim(q, 4);
    t.baixaAutomatica = sim(q, 5);
    t.movimentoBancario = sim(q, 6);
    return t;
}

std::optional<CentroCusto> centro(QSqlQuery q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    return CentroCusto{q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()};
}

std::optional<Conta> conta(QSqlQuery q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    Conta c;
    c.registro = q.value(0).toInt();
    // CT_CODIGO is the last column of kConta, after the three that make up the display text, hence
    // index 4 here.
    c.codigo = q.value(4).toString();
    c.texto = QStringLiteral("Banco: %1  Agência: %2  Conta: %3")
                  .arg(q.value(1).toString().trimmed(), q.value(2).toString().trimmed(), q.value(3).toString().trimmed());
    return c;
}

std::optional<Receita> receita(QSqlQuery q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    Receita r;
    r.registro = q.value(0).toInt();
    r.item = q.value(2).toInt();
    // Group and item are each filled with zeros to three digits and joined: group 1 with item 2
    // gives "001002", and a group row, whose item is 0, gives "001000".
    r.codigo = QStringLiteral("%1%2").arg(q.value(1).toInt(), 3, 10, QLatin1Char('0')).arg(r.item, 3, 10, QLatin1Char('0'));
    r.descricao = txt(q, 3);
    r.juros = sim(q, 4);
    r.multa = sim(q, 5);
    r.desconto = sim(q, 6);
    r.redutor = sim(q, 7);
    r.vinculada = q.value(8).toInt();
    // Goes through dec() so that a revenue without a linked percentage gets a default Decimal
    // instead of a failed conversion.
    r.percentualVinculada = dec(q.value(9));
    r.reduzVinculada = sim(q, 10);
    return r;
}

// Eleven columns, read as 0 to 10 by receita(). Both revenue finders share the list, so a revenue
// has the same content whether found by code or by key.
const char* const kReceita = "select RE_REGISTRO, RE_COD1, RE_COD2, RE_DESC1, RE_JUROS, RE_MULTA, RE_DESCONTO, "
                             "RE_REDUTOR, RE_RECVINCULADA, RE_PERCVINCULADA, RE_REDVINCULADA from RECEITAS ";
const char* const kConta = "select c.CT_REGISTRO, c.BC_CODIGO, c.CT_AGENCIA, c.CT_CONTA, c.CT_CODIGO from CONTAS c ";

}  // namespace

QString nomeEmpresa(const QString& empresa)
{
    return primeiroValor(QStringLiteral("select EM_RAZAO from EMPRESAS where CECODEMP = :E"), {{QStringLiteral("E"), empresa.trimmed()}})
        .toString()
        .trimmed();
}

bool empresaExiste(const QString& empresa)
{
    return primeiroValor(QStringLiteral("select count(*) from EMPRESAS where CECODEMP = :E"),
                         {{QStringLiteral("E"), empresa}})
               .toInt() > 0;
}

QString caracterSufixo(const QString& empresa)
{
    return primeiroValor(QStringLiteral("select CO_CARACTER_SUFIXO from CODIGOS where CECODEMP = :E"),
                         {{QStringLiteral("E"), empresa}})
        .toString()
        .trimmed();
}

// On an empty table max() returns one row holding null, which toInt() turns into 0.
int ultimoTitulo()
{
    return primeiroValor(QStringLiteral("select max(TI_REGISTRO) from CLITITULOS")).toInt();
}

QString empresaCadastro(const QString& coluna, const QString& empresa)
{
    // A column name cannot be a bound value, so it is written into the statement text. Only these
    // four names get that far; for any other the company itself is returned. A further shared
    // registry needs its column added here.
    static const QStringList colunas{QStringLiteral("EM_CLIENTECOD"), QStringLiteral("EM_RECDESPCOD"),
                                     QStringLiteral("EM_DEPARTAMENTOCOD"), QStringLiteral("EM_FORNECEDORCOD")};
    if (!colunas.contains(coluna))
        return empresa.trimmed();
    const QString c =
        primeiroValor(QStringLiteral("select %1 from EMPRESAS where CECODEMP = :E").arg(coluna), {{QStringLiteral("E"), empresa.trimmed()}})
            .toString()
            .trimmed();
    // A blank or null column and an unknown company both arrive here as empty text, and the
    // company then uses its own registry.
    return c.isEmpty() ? empresa.trimmed() : c;
}

// The company is first translated to the one whose client registry it uses, because a reduced code
// is searched within one registry. A blank code finds nothing without a query.
std::optional<Cliente> clientePorReduzido(const QString& reduzido, const QString& empresa)
{
    if (reduzido.trimmed().isEmpty())
        return std::nullopt;
    return cliente(executarTitulos(
        QString::fromLatin1(kCliente) + QStringLiteral("where CL_REDUZIDO = :R and CECODEMP = :E"),
        {{QStringLiteral("R"), reduzido.trimmed()},
         {QStringLiteral("E"), empresaCadastro(QStringLiteral("EM_CLIENTECOD"), empresa)}}));
}

std::optional<Cliente> clientePorRegistro(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    return cliente(executarTitulos(QString::fromLatin1(kCliente) + QStringLiteral("where CFCODIGO = :C"),
                                   {{QStringLiteral("C"), registro}}));
}

std::optional<Tipo> tipoPorCodigo(const QString& codigo, const QString& empresa)
{
    // The number test is only a filter: the trimmed text itself is bound, so leading zeros stay in
    // the search and "0012" is looked up as "0012". This differs from the cost centre and the
    // account, which bind the parsed number.
    if (!numero(codigo))
        return std::nullopt;
    return tipo(executarTitulos(QString::fromLatin1(kTipo) + QStringLiteral("where CECODEMP = :E and TP_CODIGO = :C"),
                                {{QStringLiteral("E"), empresa.trimmed()}, {QStringLiteral("C"), codigo.trimmed()}}));
}

std::optional<Tipo> tipoPorRegistro(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    return tipo(executarTitulos(QString::fromLatin1(kTipo) + QStringLiteral("where TP_REGISTRO = :R"), {{QStringLiteral("R"), registro}}));
}

// Binds the parsed integer, so "7" and "007" find the same cost centre, and searches the registry
// of the company named by EM_DEPARTAMENTOCOD.
std::optional<CentroCusto> centroCustoPorCodigo(const QString& codigo, const QString& empresa)
{
    const std::optional<int> n = numero(codigo);
    if (!n)
        return std::nullopt;
    return centro(executarTitulos(
        QStringLiteral("select DE_REGISTRO, DE_CODIGO, DE_DESCRICAO from DEPARTAMENTOS where DE_CODIGO = :C and CECODEMP = :E"),
        {{QStringLiteral("C"), *n}, {QStringLiteral("E"), empresaCadastro(QStringLiteral("EM_DEPARTAMENTOCOD"), empresa)}}));
}

std::optional<CentroCusto> centroCustoPorRegistro(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    return centro(executarTitulos(
        QStringLiteral("select DE_REGISTRO, DE_CODIGO, DE_DESCRICAO from DEPARTAMENTOS where DE_REGISTRO = :R"),
        {{QStringLiteral("R"), registro}}));
}

// An account without a company may hold null or an empty text in CECODEMP, so the condition
// accepts both beside the company's own accounts.
std::optional<Conta> contaPorCodigo(const QString& codigo, const QString& empresa)
{
    const std::optional<int> n = numero(codigo);
    if (!n)
        return std::nullopt;
    return conta(executarTitulos(
        QString::fromLatin1(kConta) +
            QStringLiteral("where c.CT_CODIGO = :C and (c.CECODEMP = :E or c.CECODEMP is null or c.CECODEMP = '')"),
        {{QStringLiteral("C"), *n}, {QStringLiteral("E"), empresa.trimmed()}}));
}

std::optional<Conta> contaPorRegistro(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    return conta(executarTitulos(QString::fromLatin1(kConta) + QStringLiteral("where c.CT_REGISTRO = :R"),
                                 {{QStringLiteral("R"), registro}}));
}

// Expects the revenue company already resolved: unlike the client and cost centre finders it does
// not call empresaCadastro, so passing the header's company would miss a shared registry. Item 0
// finds the group row itself.
std::optional<Receita> receitaPorCodigo(int grupo, int item, const QString& empresaReceitas)
{
    return receita(executarTitulos(QString::fromLatin1(kReceita) +
                                       QStringLiteral("where CECODEMP = :E and RE_COD1 = :G and RE_COD2 = :I"),
                                   {{QStringLiteral("E"), empresaReceitas.trimmed()},
                                    {QStringLiteral("G"), grupo},
                                    {QStringLiteral("I"), item}}));
}

std::optional<Receita> receitaPorRegistro(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    return receita(executarTitulos(QString::fromLatin1(kReceita) + QStringLiteral("where RE_REGISTRO = :R"),
                                   {{QStringLiteral("R"), registro}}));
}

// A user number of zero or less has no name and gives an empty text without a query.
QString nomeUsuario(int usuario)
{
    if (usuario <= 0)
        return {};
    return primeiroValor(QStringLiteral("select US_NOME from USUARIOS where US_REGISTRO = :U"), {{QStringLiteral("U"), usuario}})
        .toString()
        .trimmed();
}

}  // namespace kv::finance::receivables::ReceivableTitleLookups
