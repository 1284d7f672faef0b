/*
 * Read-only lookups that turn what is typed or stored on a payable title into database rows:
 * companies, cost centres, suppliers, title types, bank accounts and users. A typed code first
 * goes through numero, and one that yields no number ends the lookup before any query. The number
 * is then bound either zero-padded or plain, according to the column it is compared with. Cost
 * centres and suppliers looked up by code are searched under the company whose register the given
 * company uses, which may be another one. Nothing is kept between calls, and a miss comes back as
 * an empty optional, an empty string or 0.
 */
#include "finance/payables/PayableTitleLookups.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

namespace kv::finance::payables::PayableTitleLookups {

using PayableHeaderRules::numero;

namespace {

// The map keys are the placeholder names without their colon, so ":Empresa" in the SQL pairs with
// the key "Empresa".
QSqlQuery consultar(const QString& sql, const QVariantMap& valores)
{
    return registries::executarComValores(sql, valores);
}

// Finds which company's register the given company works with. The column name is spliced into the
// SQL because a placeholder can only stand for a value, so callers must pass a fixed literal and
// never typed text.
QString registroDaEmpresa(const char* coluna, const QString& empresa)
{
    const QString e = empresa.trimmed();
    if (e.isEmpty())
        return {};
    QSqlQuery q = consultar(QStringLiteral("select %1 from EMPRESAS where CECODEMP = :Empresa")
                                .arg(QString::fromLatin1(coluna)),
                            {{QStringLiteral("Empresa"), e}});
    if (db::nextRow(q) && !q.value(0).toString().trimmed().isEmpty())
        return q.value(0).toString().trimmed();
    // An unknown company, or one whose column is null or blank, uses its own register. If "0002"
    // has "0001" in the column the result is "0001"; with the column blank it is "0002".
    return e;
}

// Reads by position, so each query passed here must select key, code and description in that
// order. It moves the query to its next row itself, so the caller must not have advanced it.
std::optional<CentroCusto> lerCentro(QSqlQuery& q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    return CentroCusto{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

}  // namespace

std::optional<Empresa> empresa(const QString& codigo)
{
    const auto n = numero(codigo);
    if (!n)
        return std::nullopt;
    // Company codes are compared as four-character text, so a typed 7 is searched as "0007".
    QSqlQuery q = consultar(QStringLiteral("select CECODEMP, EM_RAZAO from EMPRESAS where CECODEMP = :Empresa"),
                            {{QStringLiteral("Empresa"), StrZero(*n, 4)}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Empresa{q.value(0).toString().trimmed(), q.value(1).toString()};
}

QString empresaDepartamentos(const QString& empresa)
{
    return registroDaEmpresa("EM_DEPARTAMENTOCOD", empresa);
}

QString empresaFornecedores(const QString& empresa)
{
    return registroDaEmpresa("EM_FORNECEDORCOD", empresa);
}

QString empresaDespesas(const QString& empresa)
{
    return registroDaEmpresa("EM_RECDESPCOD", empresa);
}

// The code is bound as a plain number, unlike the padded supplier and type codes. When several
// cost centres share it within the company, the ordering makes the lowest DE_REGISTRO win.
std::optional<CentroCusto> centroCusto(const QString& codigo, const QString& empresa)
{
    const auto n = numero(codigo);
    if (!n)
        return std::nullopt;
    QSqlQuery q = consultar(QStringLiteral("select DE_REGISTRO, DE_CODIGO, DE_DESCRICAO from DEPARTAMENTOS "
                                           "where DE_CODIGO = :Codigo and CECODEMP = :Empresa order by DE_REGISTRO"),
                            {{QStringLiteral("Codigo"), *n}, {QStringLiteral("Empresa"), empresaDepartamentos(empresa)}});
    return lerCentro(q);
}

// Keys of zero or less mean no cost centre and cost no query.
std::optional<CentroCusto> centroCustoPorRegistro(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    QSqlQuery q = consultar(QStringLiteral("select DE_REGISTRO, DE_CODIGO, DE_DESCRICAO from DEPARTAMENTOS "
                                           "where DE_REGISTRO = :Registro"),
                            {{QStringLiteral("Registro"), registro}});
    return lerCentro(q);
}

// The cost centre set on the company's own row. The inner join gives no result when that row has
// no cost centre or points to one that doesn't exist.
std::optional<CentroCusto> centroCustoDaEmpresa(const QString& empresa)
{
    if (empresa.trimmed().isEmpty())
        return std::nullopt;
    QSqlQuery q = consultar(QStringLiteral("select d.DE_REGISTRO, d.DE_CODIGO, d.DE_DESCRICAO from EMPRESAS e "
                                           "join DEPARTAMENTOS d on d.DE_REGISTRO = e.DE_REGISTRO "
                                           "where e.CECODEMP = :Empresa"),
                            {{QStringLiteral("Empresa"), empresa.trimmed()}});
    return lerCentro(q);
}

std::optional<Fornecedor> fornecedorPorReduzido(const QString& reduzido, const QString& empresa)
{
    const auto n = numero(reduzido);
    if (!n)
        return std::nullopt;
    // The short code is matched as five characters, 42 as "00042", and only within the supplier
    // register of the company. On duplicates the lowest CFCODIGO is taken.
    QSqlQuery q = consultar(QStringLiteral("select CFCODIGO, FO_REDUZIDO, FO_RAZAO from FORNECEDORES "
                                           "where FO_REDUZIDO = :Reduzido and CECODEMP = :Empresa "
                                           "order by CFCODIGO"),
                            {{QStringLiteral("Reduzido"), StrZero(*n, 5)},
                             {QStringLiteral("Empresa"), empresaFornecedores(empresa)}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Fornecedor{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

// Searches by key alone, so no company is needed to find the supplier.
std::optional<Fornecedor> fornecedor(int cfcodigo)
{
    QSqlQuery q = consultar(
        QStringLiteral("select CFCODIGO, FO_REDUZIDO, FO_RAZAO from FORNECEDORES where CFCODIGO = :Fornecedor"),
        {{QStringLiteral("Fornecedor"), cfcodigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Fornecedor{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

QString cnpjFornecedor(const QString& reduzido, const QString& empresa)
{
    const auto n = numero(reduzido);
    if (!n)
        return {};
    QSqlQuery q = consultar(QStringLiteral("select FO_TIPO, FO_CNPJ, FO_CPF from FORNECEDORES "
                                           "where FO_REDUZIDO = :Reduzido and CECODEMP = :Empresa"),
                            {{QStringLiteral("Reduzido"), StrZero(*n, 5)},
                             {QStringLiteral("Empresa"), empresaFornecedores(empresa)}});
    if (!db::nextRow(q))
        return {};
    // FO_TIPO decides which document is returned: J gives FO_CNPJ and F gives FO_CPF. Any other
    // value gives an empty string, the same result as a supplier not found.
    const QString tipo = q.value(0).toString().trimmed();
    if (tipo == QLatin1String("J"))
        return q.value(1).toString();
    if (tipo == QLatin1String("F"))
        return q.value(2).toString();
    return {};
}

// The type is searched under the given company itself, with no detour through another company's
// register. 0 stands for not found, and tipo() also treats 0 as no type.
int codTipo(const QString& codigo, const QString& empresa)
{
    const auto n = numero(codigo);
    if (!n)
        return 0;
    QSqlQuery q = consultar(
        QStringLiteral("select TP_REGISTRO from TIPOS where CECODEMP = :Empresa and TP_CODIGO = :Codigo"),
        {{QStringLiteral("Empresa"), empresa.trimmed()}, {QStringLiteral("Codigo"), StrZero(*n, 4)}});
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

std::optional<Tipo> tipo(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    QSqlQuery q = consultar(QStringLiteral("select TP_REGISTRO, TP_CODIGO, TP_DESCRICAO, TP_PAGAMENTO, "
                                           "TP_BAIXA_AUTOMATICA from TIPOS where TP_REGISTRO = :Registro"),
                            {{QStringLiteral("Registro"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Tipo{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                q.value(4).toString().trimmed() == QLatin1String("S")};
}

QString tipoPagamento(const QString& codigo, const QStringList& empresas)
{
    const auto n = numero(codigo);
    // An empty company list must stop here, since it would produce "in ()", which is not valid
    // SQL.
    if (!n || empresas.isEmpty())
        return {};
    QStringList marcas;
    QVariantMap valores{{QStringLiteral("Codigo"), StrZero(*n, 4)}};
    // Builds one placeholder per company so the codes are bound, not spliced: two companies give
    // ":E0,:E1" in the SQL and the keys E0 and E1 in the map.
    for (int i = 0; i < empresas.size(); ++i) {
        marcas << QStringLiteral(":E%1").arg(i);
        valores.insert(QStringLiteral("E%1").arg(i), empresas[i].trimmed());
    }
    // If several of the companies have the type, the lowest TP_REGISTRO wins, whatever the order
    // of the list.
    QSqlQuery q = consultar(QStringLiteral("select TP_PAGAMENTO from TIPOS where TP_CODIGO = :Codigo and "
                                           "CECODEMP in (%1) order by TP_REGISTRO")
                                .arg(marcas.join(QLatin1Char(','))),
                            valores);
    return db::nextRow(q) ? q.value(0).toString() : QString();
}

std::optional<PayableHeaderRules::ContaFornecedor> contaFornecedor(const QString& chave, int cfcodigo)
{
    const auto n = numero(chave);
    if (!n)
        return std::nullopt;
    // The account key must also belong to the given supplier; a valid key of another supplier
    // finds nothing.
    QSqlQuery q = consultar(QStringLiteral("select BC_CODIGO, FB_AGENCIA, FB_AGENCIADIG, FB_CONTA, FB_DIG, "
                                           "FB_NOME, FB_CNJPJ from FORNCONTA where FB_REGISTRO = :Chave and "
                                           "CFCODIGO = :Fornecedor"),
                            {{QStringLiteral("Chave"), *n}, {QStringLiteral("Fornecedor"), cfcodigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    PayableHeaderRules::ContaFornecedor c;
    c.banco = q.value(0).toString();
    c.agencia = q.value(1).toString();
    c.agenciaDigito = q.value(2).toString();
    c.conta = q.value(3).toString();
    c.contaDigito = q.value(4).toString();
    c.nome = q.value(5).toString();
    c.documento = q.value(6).toString();
    return c;
}

std::optional<Conta> conta(const QString& codigo)
{
    const auto n = numero(codigo);
    if (!n)
        return std::nullopt;
    // Code 0 is answered without a query, as a valid account with key 0 and no company. Callers
    // therefore can't take a key of 0 to mean that the lookup failed.
    if (*n == 0)
        return Conta{0, {}, QStringLiteral("0 - Carteira")};
    // The left join keeps an account whose bank is not registered; its bank columns are then null
    // and drop out of the description.
    QSqlQuery q = consultar(
        QStringLiteral("select c.CT_REGISTRO, c.CECODEMP, b.BC_CODIGO, b.BC_DESCRICAO, c.CT_AGENCIA, c.CT_CONTA, "
                       "c.CT_APELIDO_AGENCIA from CONTAS c left join BANCOS b on b.BC_CODIGO = c.BC_CODIGO "
                       "where c.CT_CODIGO = :Codigo"),
        {{QStringLiteral("Codigo"), *n}});
    if (!db::nextRow(q))
        return std::nullopt;
    Conta c;
    c.registro = q.value(0).toInt();
    c.empresa = q.value(1).toString().trimmed();
    QStringList partes;
    // Columns 2 to 6 are bank code, bank name, agency, account and agency nickname. Blank ones are
    // skipped so no stray separator remains: "001", "Banco", "1234", blank, "Centro" gives "001 -
    // Banco - 1234 - Centro". Changing the select list means changing this range.
    for (int i = 2; i <= 6; ++i)
        if (!q.value(i).toString().trimmed().isEmpty())
            partes << q.value(i).toString().trimmed();
    c.descricao = partes.join(QStringLiteral(" - "));
    return c;
}

// An unknown user and a user with no name both give an empty string.
QString nomeUsuario(int usuario)
{
    QSqlQuery q = consultar(QStringLiteral("select US_NOME from USUARIOS where US_REGISTRO = :Usuario"),
                            {{QStringLiteral("Usuario"), usuario}});
    return db::nextRow(q) ? q.value(0).toString() : QString();
}

}  // namespace kv::finance::payables::PayableTitleLookups
