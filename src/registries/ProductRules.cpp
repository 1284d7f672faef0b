/*
 * Holds the checks, defaults and lookups behind the product registry. Most queries are limited to
 * the company given by empresaCadastro, and values are bound while column and table names, which
 * cannot be bound, are matched against a list or pattern before they enter a statement. For a
 * save, verificarGravacao looks at the row without changing it, and resolverSituacoesCompra then
 * fills in the purchase situations and stores them. Lookups that find nothing return an empty
 * optional or list instead of throwing.
 */
#include "registries/ProductRules.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Statement.h"
#include "common/LocalFiscalTables.h"
#include "common/NextKeys.h"
#include "common/ProductCodes.h"
#include "db/DataSet.h"
#include "registries/BoundStatement.h"
#include "registries/ServiceRules.h"
#include "registries/TaxSituationLookups.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace kv::registries {

namespace {

// Trimmed text of a column, so the checks treat null, empty and all-blank values alike.
QString texto(const db::DataSet& ds, const char* campo)
{
    return ds.value(QString::fromLatin1(campo)).toString().trimmed();
}

}  // namespace

QString ProductRules::empresaCadastro()
{
    // A blank EM_PRODUTOCOD means the selected company keeps its own products. Code that reads or
    // writes registry rows should take the company from here, or it may look under a different
    // one.
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    return c.EM_PRODUTOCOD.trimmed().isEmpty() ? c.CECODEMP : c.EM_PRODUTOCOD;
}

int ProductRules::proximoCodigo()
{
    // Type "P" is the value prepararGravacao writes to PR_TIPO.
    return ProximoCodigoEmpresaTipo(QStringLiteral("Produtos"), QStringLiteral("Pr_Codigo"),
                                    empresaCadastro(), QStringLiteral("P"));
}

// Needs a data set already in insert. It sets neither the key, the company nor PR_TIPO;
// prepararGravacao adds those at save time.
void ProductRules::novoProduto(db::DataSet& produto)
{
    produto.setValue(QStringLiteral("PR_DTACADASTRO"), QDateTime::currentDateTime());
    produto.setValue(QStringLiteral("PR_SITUACAO"), QStringLiteral("A"));
    produto.setValue(QStringLiteral("PR_TIPOPRODUTO"), QStringLiteral("R"));
    produto.setValue(QStringLiteral("PR_MOV_ESTOQUE"), QStringLiteral("S"));
    produto.setValue(QStringLiteral("PR_EAN"), 1);
    produto.setValue(QStringLiteral("PR_TIPOVENDA"), QStringLiteral("Q"));
    produto.setValue(QStringLiteral("PR_UNDCOMPRA"), QStringLiteral("UN"));
    produto.setValue(QStringLiteral("PR_UNDVENDA"), QStringLiteral("UN"));
    // Only a proposal: nothing reserves the number, and another user may save it first.
    produto.setValue(QStringLiteral("PR_CODIGO"), QString::number(proximoCodigo()));
}

std::optional<QString> ProductRules::codigoPadronizado(const QString& digitado)
{
    // Blank input is stopped here, since the conversion below would otherwise have to make a code
    // out of nothing.
    if (digitado.trimmed().isEmpty())
        return std::nullopt;
    return TaxSituationLookups::codigoNumerico(digitado, 6);
}

bool ProductRules::codigoExiste(const QString& codigo)
{
    return ExisteCodigoProduto(codigo);
}

bool ProductRules::chaveAlternativaExiste(const QString& coluna, const QString& valor,
                                          const QVariant& registro)
{
    static const QStringList permitidas{QStringLiteral("PR_CHAVE01"), QStringLiteral("PR_CHAVE02"),
                                        QStringLiteral("PR_CHAVE03")};
    // Upper-cased before the comparison, so the column may be passed in either case.
    const QString c = coluna.toUpper();
    // The column name becomes part of the statement's text, so only the three listed ones go on. A
    // blank key counts as unused, which lets many products leave it empty.
    if (!permitidas.contains(c) || valor.trimmed().isEmpty())
        return false;
    QString sql = QStringLiteral("select count(*) from PRODUTOS where CECODEMP = :E and %1 = :V").arg(c);
    QVariantMap valores{{QStringLiteral("E"), empresaCadastro()}, {QStringLiteral("V"), valor.trimmed()}};
    // A product being edited must not clash with its own stored row. A new one has no key yet, so
    // nothing is excluded.
    if (registro.isValid() && !registro.isNull()) {
        sql += QStringLiteral(" and PR_REGISTRO <> :R");
        valores.insert(QStringLiteral("R"), registro.toInt());
    }
    QSqlQuery q = executarComValores(sql, valores);
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

// A marker for "no inactivation date"; aplicarSituacao both stores it and recognises it.
QDateTime ProductRules::dataZero()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

void ProductRules::aplicarSituacao(db::DataSet& produto, const QString& situacao, const QDateTime& agora)
{
    produto.setValue(QStringLiteral("PR_SITUACAO"), situacao);
    if (situacao == QLatin1String("I")) {
        const QVariant atual = produto.value(QStringLiteral("PR_DATINA"));
        const QDateTime d = atual.toDateTime();
        // Null, invalid and zero dates all count as absent. The zero date is compared by day
        // alone, so a time part does not matter. Choosing "I" again for a product inactivated last
        // month therefore keeps last month's date.
        if (atual.isNull() || !d.isValid() || d.date() == dataZero().date())
            produto.setValue(QStringLiteral("PR_DATINA"), agora);
    } else {
        // Any situation other than "I" clears the date, so a later inactivation gets a fresh one.
        produto.setValue(QStringLiteral("PR_DATINA"), dataZero());
    }
}

// Returns at the first failure, so the order of the tests decides which message and page the user
// sees. The typed purchase situation comes as an argument because the row gets it only later, in
// resolverSituacoesCompra.
std::optional<ProductRules::Falha> ProductRules::verificarGravacao(const db::DataSet& produto,
                                                                   const QString& icmsCompra)
{
    if (texto(produto, "PR_UNDVENDA").isEmpty())
        return Falha{QStringLiteral("Informe uma Unidade de Venda."), false, Aba::Pedidos,
                     QStringLiteral("PR_UNDVENDA")};
    if (texto(produto, "PR_UNDCOMPRA").isEmpty())
        return Falha{QStringLiteral("Informe uma Unidade de Compra."), false, Aba::Compras,
                     QStringLiteral("PR_UNDCOMPRA")};
    if (texto(produto, "RTC_CODIGO").isEmpty())
        return Falha{QString::fromUtf8("Situação Tributária de ICMS não informada!"), false, Aba::Pedidos,
                     QStringLiteral("RTC_CODIGO")};
    if (texto(produto, "RTI_CODIGO").isEmpty())
        return Falha{QString::fromUtf8("Situação Tributária de IPI não informada!"), false, Aba::Pedidos,
                     QStringLiteral("RTI_CODIGO")};
    const QString semCest =
        QString::fromUtf8("Produto com Situação Tributária precisa de um código CEST Válido!!! ");
    // A code that is not found counts as having no substitution, so it raises no CEST warning
    // here; an unknown purchase code is refused by resolverSituacoesCompra.
    const auto comSubstituicao = [](const QString& codigo) {
        const auto s = TaxSituationLookups::icms(codigo);
        return s && s->substituicao;
    };
    // Purchase and sale are tested separately, each against its own CEST column.
    if (comSubstituicao(icmsCompra) && texto(produto, "PR_ENT_CEST").isEmpty())
        return Falha{semCest, true, Aba::Pedidos, QStringLiteral("PR_ENT_CEST")};
    if (comSubstituicao(texto(produto, "RTC_CODIGO")) && texto(produto, "PR_SAI_CEST").isEmpty())
        return Falha{semCest, true, Aba::Pedidos, QStringLiteral("PR_SAI_CEST")};
    return std::nullopt;
}

// Changes `digitadas` in place, so the caller sees the situations that were filled in. The sale
// values are copied first, then whatever results is validated and stored.
std::optional<QString> ProductRules::resolverSituacoesCompra(db::DataSet& produto, SituacoesCompra& digitadas)
{
    if (digitadas.icms.trimmed().isEmpty()) {
        digitadas.icms = texto(produto, "RTC_CODIGO");
        const auto s = TaxSituationLookups::icms(digitadas.icms);
        // The sale CEST replaces the purchase one only when the situation was taken from the sale
        // and has substitution; with a typed situation the purchase CEST is left alone.
        if (s && s->substituicao)
            produto.setValue(QStringLiteral("PR_ENT_CEST"), produto.value(QStringLiteral("PR_SAI_CEST")));
    }
    if (digitadas.ipi.trimmed().isEmpty())
        digitadas.ipi = texto(produto, "RTI_CODIGO");
    // Still blank here means the sale situation was blank too, so null is stored.
    if (digitadas.icms.trimmed().isEmpty()) {
        produto.setValue(QStringLiteral("ICM_REGISTRO"), QVariant());
    } else {
        const auto s = TaxSituationLookups::icms(digitadas.icms);
        if (!s)
            return QString::fromUtf8("A Situação Tributária ICMS informada é inválida!!!");
        // ICMS is stored as the key of the situation found, not as the typed code.
        produto.setValue(QStringLiteral("ICM_REGISTRO"), s->registro);
    }
    if (digitadas.ipi.trimmed().isEmpty()) {
        produto.setValue(QStringLiteral("IPI_REGISTRO"), QVariant());
    } else {
        if (!TaxSituationLookups::ipi(digitadas.ipi))
            return QString::fromUtf8("Situação Tributária IPI informada é inválida!!!");
        // IPI, unlike ICMS, is stored as the code itself; the lookup above only confirms that it
        // exists.
        produto.setValue(QStringLiteral("IPI_REGISTRO"), digitadas.ipi.trimmed());
    }
    return std::nullopt;
}

bool ProductRules::colunaDeCodigo(const QString& coluna)
{
    static const QStringList permitidas{QStringLiteral("PR_CODIGO"), QStringLiteral("PR_CHAVE01"),
                                        QStringLiteral("PR_CHAVE02"), QStringLiteral("PR_CHAVE03"),
                                        QStringLiteral("PR_BARRAS")};
    // The comparison is case-sensitive, so callers upper-case the name first.
    return permitidas.contains(coluna);
}

std::optional<ProductRules::CodigoDescricao> ProductRules::codigoEDescricao(const QString& coluna,
                                                                            int registro)
{
    const QString c = coluna.toUpper();
    if (!colunaDeCodigo(c))
        return std::nullopt;
    // Searches by key alone, without the company. The column name can be placed in the text
    // because colunaDeCodigo has accepted it.
    QSqlQuery q = executarComValores(
        QStringLiteral("select %1, PR_DESCRICAO from PRODUTOS where PR_REGISTRO = :R").arg(c),
        {{QStringLiteral("R"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    return CodigoDescricao{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

std::optional<QString> ProductRules::descricaoProduto(int registro)
{
    QSqlQuery q =
        executarComValores(QStringLiteral("select PR_DESCRICAO from PRODUTOS where PR_REGISTRO = :R"),
                           {{QStringLiteral("R"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

// Returns a list because nothing here assumes a code is unique: several products may share a bar
// code or alternative key. The keys come in ascending order, and a blank code or a column outside
// the list gives none.
QList<int> ProductRules::produtosPorCampo(const QString& coluna, const QString& codigo)
{
    const QString c = coluna.toUpper();
    QList<int> r;
    if (!colunaDeCodigo(c) || codigo.trimmed().isEmpty())
        return r;
    QSqlQuery q = executarComValores(
        QStringLiteral(
            "select PR_REGISTRO from PRODUTOS where CECODEMP = :E and %1 = :V order by PR_REGISTRO")
            .arg(c),
        {{QStringLiteral("E"), empresaCadastro()}, {QStringLiteral("V"), codigo.trimmed()}});
    while (db::nextRow(q))
        r << q.value(0).toInt();
    return r;
}

std::optional<ProductRules::Achado> ProductRules::codigoFinanceiro(char tipo, const QString& digitado)
{
    QString digitos;
    for (const QChar c : digitado)
        if (c.isDigit())
            digitos += c;
    if (digitos.isEmpty())
        return std::nullopt;
    // Padded on the left, then cut to the first six digits. "001.002" becomes "001002", group 1
    // and item 2; "12" becomes "000012", group 0 and item 12, so leading zeros of the item matter
    // once a group is typed.
    digitos = digitos.rightJustified(6, QLatin1Char('0')).left(6);
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    // Revenue and expense codes have their own registry company, separate from that of the
    // products, with the same fallback to the selected one.
    const QString empresa = c.EM_RECDESPCOD.trimmed().isEmpty() ? c.CECODEMP : c.EM_RECDESPCOD;
    // Any type other than 'D' is looked up among the revenues.
    const bool despesa = tipo == 'D';
    const QString sql =
        despesa ? QStringLiteral(
                      "Select ds_registro, ds_desc1 From despesas where ds_cod1 = :A and ds_cod2 = :B and "
                      "cecodemp = :E")
                : QStringLiteral(
                      "Select re_registro, re_desc1 From receitas where re_cod1 = :A and re_cod2 = :B and "
                      "cecodemp = :E");
    QSqlQuery q = executarComValores(sql, {{QStringLiteral("A"), digitos.left(3).toInt()},
                                           {QStringLiteral("B"), digitos.mid(3).toInt()},
                                           {QStringLiteral("E"), empresa}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Achado{q.value(0).toInt(), q.value(1).toString().trimmed()};
}

std::optional<ProductRules::Achado> ProductRules::grupo(const QString& digitado)
{
    bool ok = false;
    // Compared as a number, so "012" and "12" find the same group; text that is not a whole number
    // finds none.
    const int codigo = digitado.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    QSqlQuery q = executarComValores(
        QStringLiteral(
            "select GR_REGISTRO, GR_DESCRICAO from GRUPOPRODUTO where CECODEMP = :E and GR_CODIGO = :C"),
        {{QStringLiteral("E"), empresaCadastro()}, {QStringLiteral("C"), codigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Achado{q.value(0).toInt(), q.value(1).toString().trimmed()};
}

bool ProductRules::referenciado(int registro)
{
    // The names are gathered first and the tables read afterwards, so the catalogue query is
    // finished before the others start.
    QStringList tabelas;
    {
        QSqlQuery q = executarComValores(
            QStringLiteral(
                "SELECT RDB$RELATION_NAME AS TABELA FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME=:CAMPO\n"
                "AND RDB$RELATION_NAME<>'PRODUTOS'\n"
                // The stock lock row is the product's own, made and removed
                // with it: no use of the product.
                "AND RDB$RELATION_NAME<>'ESTOQUE_PRODUTO_TRAVA'"),
            {{QStringLiteral("CAMPO"), QStringLiteral("PR_REGISTRO")}});
        // The names go into the statements unquoted, so only plain upper-case ones are accepted.
        static const QRegularExpression nome(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
        while (db::nextRow(q)) {
            // Firebird's catalogue pads names with blanks, which would make the pattern fail.
            const QString t = q.value(0).toString().trimmed();
            // Catalogue names only; views and odd names are not read.
            if (nome.match(t).hasMatch())
                tabelas << t;
        }
    }
    for (const QString& t : tabelas) {
        // One row is enough to prove a use, so each query asks for a single row and the search
        // ends at the first table that has one.
        QSqlQuery q =
            executarComValores(QStringLiteral("select first 1 1 from %1 where PR_REGISTRO = :R").arg(t),
                               {{QStringLiteral("R"), registro}});
        if (db::nextRow(q))
            return true;
    }
    return false;
}

bool ProductRules::contabilEmUso()
{
    // Products and services of one registry company share the setting.
    return ServiceRules::contaPorServico(empresaCadastro());
}

int ProductRules::grauConta(const QString& empresa)
{
    return ServiceRules::grauAnalitico(empresa);
}

QString ProductRules::contaDoTexto(const QString& texto, const QString& atual)
{
    const QString t = texto.trimmed();
    // "1.1.2.00345" gives "00345". A text of five characters or fewer is not taken as a code, so
    // the held one stays, even when the edit was emptied.
    return t.size() > 5 ? t.right(5) : atual;
}

QString ProductRules::centroCustoDoTexto(const QString& texto, const QString& atual)
{
    const QString t = texto.trimmed();
    // The limit is five characters as for the account, but only four are taken: "01.02.0345" gives
    // "0345", while "0345" alone keeps the held code.
    return t.size() > 5 ? t.right(4) : atual;
}

}  // namespace kv::registries
