/*
 * Builds and runs the select statements behind a multi-pick filter list. Each row of kKinds
 * describes one kind of record, and plus and all turn such a row into SQL by gathering its
 * conditions and joining those that are not empty with "and". Typed codes, company codes and fixed
 * values never enter the SQL text: the helpers put them into one parameter map per statement,
 * under the names C, C2, F and E0, E1 and so on, which must not clash. rows then executes the
 * finished statement and returns its first two columns as text.
 */
#include "ui/FilterListKinds.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "ui/FilterListRules.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::ui {

namespace {

using C = FilterCompany;
using K = FilterCode;
using T = TTipPes;

// Both parts of an expense code with three digits, joined by ".".
const char* const kCod1Cod2 = "(f_formatacodigo(DS_Cod1, 3) || '.' || f_formatacodigo(DS_Cod2, 3))";

// The null column marks a kind without a fixed condition: fixedCondition answers it with an empty
// text, which statement leaves out.
const FilterFixed kNone{};
const FilterFixed kProducts{"pr_tipo", "=", "P"};
const FilterFixed kServices{"pr_tipo", "=", "S"};
// Groups and items share the table despesas; ds_cod2 tells them apart, being 0 for a group.
const FilterFixed kExpenseGroups{"ds_cod2", "=", "0"};
const FilterFixed kExpenseItems{"ds_cod2", "<>", "0"};

// The columns a configuration may name as the purchases product code.
const char* const kProductCodeColumns[] = {"Pr_Codigo", "Pr_Chave01", "Pr_Chave02", "Pr_Chave03",
                                           "Pr_Barras"};

// clang-format off
const QList<FilterListKind> kKinds = {
    // kind, name, table, first, second, distinct,
    //   "+" column, code, company, fixed,  "++", company, fixed,
    //   preset, with company, value, option, characters kept
    {T::Atividade, "Atividade", "Atividade", "at_codigo", "at_descricao", false,
     "at_codigo", K::Pad4Text, C::None, kNone, true, C::None, kNone,
     "PesquisaAtividade", false, nullptr, nullptr, 0},
    {T::Empresa, "Empresa", "empresas", "cecodemp", "em_razao", false,
     "cecodemp", K::Pad4Text, C::None, kNone, true, C::UserCompanies, kNone,
     "PesquisaEmpresa", false, nullptr, nullptr, 0},
    {T::Fornecedor, "Fornecedor", "fornecedores", "cfcodigo", "fo_razao", false,
     "fo_reduzido", K::Pad5Text, C::Suppliers, kNone, true, C::Suppliers, kNone,
     "PesquisaFornecedorReduzido", true, nullptr, nullptr, 0},
    {T::OperEntrada, "OperEntrada", "opentrada", "oe_codigo", "oe_descricao", false,
     "oe_codigo", K::Pad4Text, C::Current, kNone, true, C::Current, kNone,
     "PesquisaOperacaoEntrada", true, nullptr, nullptr, 0},
    {T::Produto, "Produto", "produtos", "pr_registro", "pr_descricao", false,
     "Pr_Codigo", K::ProductCode, C::Products, kNone, true, C::Products, kProducts,
     "PesquisaProduto", true, "P", nullptr, 0},
    {T::GrpProduto, "GrpProduto", "grupoproduto", "gr_codigo", "gr_descricao", false,
     "gr_codigo", K::AsText, C::Products, kNone, true, C::Products, kNone,
     "PesquisaGrupoProduto", true, nullptr, nullptr, 0},
    {T::GrpGrupo, "GrpGrupo", "grupoproduto", "gr_codigo", "gr_descricao", false,
     nullptr, K::AsText, C::None, kNone, false, C::None, kNone,
     "PesquisaGrupoProduto", true, nullptr, nullptr, 0},
    {T::Servico, "Servico", "produtos", "pr_registro", "pr_descricao", false,
     "Pr_Codigo", K::ProductCode, C::Products, kNone, true, C::Products, kServices,
     "PesquisaProduto", true, "S", nullptr, 0},
    {T::OperSaida, "OperSaida", "opsaida", "od_codigo", "od_descricao", false,
     "od_codigo", K::Number, C::Current, kNone, true, C::Current, kNone,
     "PesquisaOperacaoMercantil", true, nullptr, nullptr, 0},
    {T::Cliente, "Cliente", "clientes", "cfcodigo", "cl_razao", false,
     "cl_reduzido", K::Pad5Text, C::Clients, kNone, true, C::Clients, kNone,
     "PesquisaClienteReduzido", true, nullptr, nullptr, 0},
    {T::GrpDespesa, "GrpDespesa", "despesas", kCod1Cod2, "ds_desc1", false,
     "ds_cod1", K::Number, C::Expenses, kExpenseGroups, true, C::Expenses, kExpenseGroups,
     "PesquisaGrupoDespesa", true, nullptr, nullptr, 3},
    {T::Despesa, "Despesa", "despesas", kCod1Cod2, "ds_desc1", false,
     "ds_cod1", K::Expense, C::Expenses, kNone, true, C::Expenses, kExpenseItems,
     "PesquisaDespesa", true, nullptr, nullptr, 0},
    {T::GrpProduto2, "GrpProduto2", "grupoproduto", "gr_codigo", "gr_descricao", false,
     "gr_codigo", K::Number, C::Products, kNone, true, C::Products, kNone,
     "PesquisaGrupoProduto", true, nullptr, nullptr, 0},
    {T::GrpProduto3, "GrpProduto3", "grupoproduto", "gr_codigo", "gr_descricao", false,
     "gr_codigo", K::AsText, C::Products, kNone, true, C::Products, kNone,
     "PesquisaGrupoProduto", true, nullptr, nullptr, 0},
    // A seller typed with "+" is looked up by its code in the current
    // company and listed by its key, like "++" lists them: the reports
    // filter on the key.
    {T::Vendedor, "Vendedor", "Vendedores", "ve_registro", "ve_descricao", false,
     "ve_codigo", K::Number, C::CurrentOnly, kNone, true, C::None, kNone,
     "PesquisaVendedor", false, nullptr, nullptr, 0},
    {T::CCusto, "CCusto", "departamentos", "de_registro", "de_descricao", false,
     "de_codigo", K::Number, C::Products, kNone, true, C::Products, kNone,
     "PesquisaDepartamentoEmpresa", true, nullptr, nullptr, 0},
    {T::OperSaida2, "OperSaida2", "opsaida", "od_codigo", "od_descricao", false,
     "od_codigo", K::Number, C::Current, kNone, true, C::Current, kNone,
     "PesquisaOperacaoMercantil", true, nullptr, nullptr, 0},
    {T::CFOP, "CFOP", "naturezaope", "no_codigo", "no_descricao", false,
     "no_codigo", K::AsText, C::None, kNone, true, C::None, kNone,
     "PesquisaNaturezaOperacao", false, nullptr, nullptr, 0},
    {T::Movimentacao, "Movimentacao", "ESTOQUE_MOVIMENTO_TIPO", "emt_registro", "emt_descricao", false,
     "emt_registro", K::AsText, C::None, kNone, true, C::None, kNone,
     "PesquisaTipoMovimentoEstoque", false, nullptr, nullptr, 0},
    {T::Divisao, "Divisao", "DIVISAO", "dv_registro", "dv_descricao", false,
     "dv_registro", K::Number, C::CurrentOnly, kNone, true, C::Current, kNone,
     "PesquisaDivisao", false, nullptr, nullptr, 0},
    {T::TipoDeProduto, "TipoDeProduto", "produtos", "pr_Chave02", nullptr, true,
     "pr_Chave02", K::AsText, C::Products, kNone, true, C::Current, kNone,
     "PesquisaTipoDivisaoProduto", false, nullptr, "2", 0},
    {T::DivisaoProduto, "DivisaoProduto", "produtos", "pr_Chave03", nullptr, true,
     "pr_Chave03", K::AsText, C::Products, kNone, true, C::Current, kNone,
     "PesquisaTipoDivisaoProduto", false, nullptr, "3", 0},
    {T::ClassificacaoFiscal, "ClassificacaoFiscal", "produtos", "PR_CLASSFISCAL", nullptr, true,
     "PR_CLASSFISCAL", K::AsText, C::Products, kNone, true, C::Products, kNone,
     "PesquisaClassificacaoFiscal", false, nullptr, nullptr, 0},
};
// clang-format on

std::optional<qlonglong> integer(const QString& text)
{
    // The whole trimmed text must be a number that fits 64 bits: " 012 " gives 12, while "12A", an
    // empty text or a longer number gives none.
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

// The default company of a rule; empty for the rules without one.
QString defaultCompany(FilterCompany rule, const FilterContext& c)
{
    switch (rule) {
    case C::Suppliers:
        return c.fornecedores;
    case C::Clients:
        return c.clientes;
    case C::Products:
        return c.produtos;
    case C::Expenses:
        return c.recDesp;
    case C::Current:
    case C::CurrentOnly:
        return c.empresaAtual;
    // companyCondition settles None and UserCompanies itself, so it never gets here with them.
    default:
        return {};
    }
}

// The company condition of a rule (empty: none), its values bound as E0, E1 ...
QString companyCondition(FilterCompany rule, const FilterContext& c, QVariantMap& params)
{
    // An empty condition means no limit by company, so it is returned only for these two cases. A
    // limit that merely has no codes must go on to inCondition, which makes it false.
    if (rule == C::None || (rule == C::UserCompanies && c.todasEmpresas))
        return {};
    QStringList codes;
    // The user's companies ignore the filter text. For the other rules a filter that is not blank
    // wins over the default company, except under CurrentOnly. A filter text with no usable code
    // leaves the list empty, so the statement finds nothing instead of opening up to every
    // company.
    if (rule == C::UserCompanies)
        codes = c.empresasUsuario;
    else if (rule != C::CurrentOnly && !c.empresasFiltro.trimmed().isEmpty())
        codes = FilterListKinds::companies(c.empresasFiltro);
    else
        codes << defaultCompany(rule, c).trimmed();
    return FilterListRules::inCondition(QStringLiteral("cecodemp"), codes, QStringLiteral("E"), params);
}

QString fixedCondition(const FilterFixed& fixed, QVariantMap& params)
{
    if (!fixed.column)
        return {};
    // Column and operator come from the constants above and may be SQL text; the value is bound.
    // kProducts gives "pr_tipo = :F" with F as "P". There is one name F, so a statement can carry
    // one fixed condition.
    params.insert(QStringLiteral("F"), QString::fromLatin1(fixed.value));
    return QStringLiteral("%1 %2 :F").arg(QLatin1String(fixed.column), QLatin1String(fixed.op));
}

QString productCodeColumn(const QString& configured)
{
    // A column name cannot be bound as a parameter, so the configured text is only compared with
    // the known names and the constant is what reaches the SQL. " pr_barras " gives "Pr_Barras"; a
    // blank or unknown name falls back to "Pr_Codigo".
    for (const char* column : kProductCodeColumns)
        if (configured.trimmed().compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(column);
    return QString::fromLatin1(kProductCodeColumns[0]);
}

// The code condition of "+"; none when the code cannot be looked up.
std::optional<QString> codeCondition(const FilterListKind& k, const QString& typed, const FilterContext& c,
                                     QVariantMap& params)
{
    const QString t = typed.trimmed();
    const QString column = QString::fromLatin1(k.codeColumn);
    switch (k.code) {
    case K::AsText:
        params.insert(QStringLiteral("C"), t);
        return column + QStringLiteral(" = :C");
    case K::ProductCode:
        params.insert(QStringLiteral("C"), t);
        // The column comes from the configuration here, and the kind's codeColumn is not used.
        return productCodeColumn(c.campoCodigoCompras) + QStringLiteral(" = :C");
    case K::Pad4Text:
    case K::Pad5Text:
        // The column is compared as text, so the typed number needs its leading zeros: "12"
        // becomes "0012" with four digits and "00012" with five.
        params.insert(QStringLiteral("C"), FilterListRules::padded(t, k.code == K::Pad4Text ? 4 : 5));
        return column + QStringLiteral(" = :C");
    case K::Number: {
        const auto n = integer(t);
        // The missing result passes up through plus, so a code such as "12A" builds no statement
        // at all.
        if (!n)
            return std::nullopt;
        params.insert(QStringLiteral("C"), *n);
        return column + QStringLiteral(" = cast(:C as bigint)");
    }
    case K::Expense: {
        // Underscores are the mask's blank positions. "12_.5__" becomes "12.5", which gives group
        // 12 and item 5, while "12_.___" becomes "12.", whose second part is not a number, so
        // nothing is looked up.
        const QStringList parts = QString(t).remove(QLatin1Char('_')).split(QLatin1Char('.'));
        const auto group = parts.size() == 2 ? integer(parts.at(0)) : std::nullopt;
        const auto item = parts.size() == 2 ? integer(parts.at(1)) : std::nullopt;
        if (!group || !item)
            return std::nullopt;
        params.insert(QStringLiteral("C"), *group);
        params.insert(QStringLiteral("C2"), *item);
        return QStringLiteral("ds_cod1 = cast(:C as bigint) and ds_cod2 = cast(:C2 as bigint)");
    }
    }
    // Each case above returns, so only a value outside the enumeration reaches this line.
    return std::nullopt;
}

FilterStatement statement(const FilterListKind& k, const QStringList& conditions, const QVariantMap& params)
{
    QString sql = QStringLiteral("select ");
    // These kinds list a column of produtos that many products share, and without this each value
    // would come once per product.
    if (k.distinct)
        sql += QStringLiteral("distinct ");
    sql += QString::fromLatin1(k.first);
    if (k.second)
        sql += QStringLiteral(", ") + QString::fromLatin1(k.second);
    sql += QStringLiteral(" from ") + QString::fromLatin1(k.table);
    QStringList where;
    // Helpers return an empty text for "no condition"; joined as it is, it would leave a stray
    // "and" in the SQL. For Produto with "++" the result is "select pr_registro, pr_descricao from
    // produtos where pr_tipo = :F and (cecodemp in (:E0))" when one company applies.
    for (const QString& condition : conditions)
        if (!condition.isEmpty())
            where << condition;
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
    return {sql, params};
}

}  // namespace

FilterContext FilterContext::fromConfiguration(const ConfiguracaoEmpresa& config,
                                               const QString& empresasFiltro)
{
    // todasEmpresas keeps its default of true, so "++" for Empresa lists every company until the
    // caller sets it to false and fills empresasUsuario.
    FilterContext c;
    c.empresasFiltro = empresasFiltro;
    c.empresaAtual = config.CECODEMP;
    c.fornecedores = config.EM_FORNECEDORCOD;
    c.clientes = config.EM_CLIENTECOD;
    c.produtos = config.EM_PRODUTOCOD;
    c.recDesp = config.EM_RECDESPCOD;
    // Copied as configured; productCodeColumn checks it when the statement is built.
    c.campoCodigoCompras = config.campoCodigoCompras;
    return c;
}

const FilterListKind& FilterListKinds::kind(TTipPes kind)
{
    // The enumerator's value is the position in the table, so kKinds needs one row per enumerator
    // in the same order: Fornecedor is 2 and must be the third row. A new kind goes to the same
    // place in both, or the kinds after it read the wrong row.
    return kKinds.at(int(kind));
}

const QList<FilterListKind>& FilterListKinds::kinds()
{
    return kKinds;
}

QString FilterListKinds::mask(TTipPes kind)
{
    // Each 0 accepts an optional digit and the part after the semicolon sets the underscore as
    // blank character, which is why isBlank and codeCondition remove underscores.
    return kind == T::Despesa ? QStringLiteral("000.000;_") : QString();
}

QStringList FilterListKinds::companies(const QString& empresasFiltro)
{
    static const QRegularExpression code(QStringLiteral("^[0-9]{1,4}$"));
    QStringList codes;
    // Splitting on the three characters "," leaves the outer quotes on the first and last part,
    // and they are removed next. The second trim drops blanks that stood inside the quotes. Codes
    // separated by a bare comma stay one part, which fails the pattern and is dropped.
    for (QString part : empresasFiltro.split(QStringLiteral("\",\""))) {
        part = part.trimmed();
        part.remove(QLatin1Char('"'));
        part = part.trimmed();
        if (code.match(part).hasMatch())
            codes << part;
    }
    return codes;
}

bool FilterListKinds::isBlank(TTipPes kind, const QString& typed)
{
    QString bare = typed;
    // An untouched expense edit can read "." or "___.___", which must count as empty; for other
    // kinds these characters are part of the code.
    if (kind == T::Despesa)
        bare.remove(QLatin1Char('.')).remove(QLatin1Char('_'));
    return bare.trimmed().isEmpty();
}

std::optional<FilterStatement> FilterListKinds::plus(TTipPes which, const QString& typed,
                                                     const FilterContext& context)
{
    const FilterListKind& k = kind(which);
    // GrpGrupo has no code column and no "++" either, so it gets its entries neither way.
    if (!k.codeColumn || isBlank(which, typed))
        return std::nullopt;
    QVariantMap params;
    const auto code = codeCondition(k, typed, context, params);
    if (!code)
        return std::nullopt;
    // statement takes the map by reference and copies it in its body, after both helpers have
    // added their values; taken by value, it could be copied before they ran. Vendedor with "7"
    // typed in company 0001 gives "where ve_codigo = cast(:C as bigint) and (cecodemp in (:E0))",
    // with C as 7 and E0 as 0001.
    return statement(
        k, {*code, fixedCondition(k.plusFixed, params), companyCondition(k.plusCompany, context, params)},
        params);
}

std::optional<FilterStatement> FilterListKinds::all(TTipPes which, const FilterContext& context)
{
    const FilterListKind& k = kind(which);
    if (!k.hasAll)
        return std::nullopt;
    QVariantMap params;
    // The helpers fill the map while the arguments are evaluated, so this too relies on statement
    // taking it by reference.
    return statement(k, {fixedCondition(k.allFixed, params), companyCondition(k.allCompany, context, params)},
                     params);
}

QList<QStringList> FilterListKinds::rows(const FilterStatement& s)
{
    QSqlQuery q =
        db::executeStatement(db::connection(), s.sql, [&](const QString& name) -> std::optional<QVariant> {
            // The map's own lookup is case-sensitive, so the names are compared one by one.
            // Parameter names must therefore differ by more than case.
            for (auto it = s.params.cbegin(); it != s.params.cend(); ++it)
                if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                    return it.value();
            return std::nullopt;
        });
    const int columns = q.record().count();
    QList<QStringList> rows;
    while (db::nextRow(q)) {
        QStringList row;
        // Kinds without a second column give rows of one text, so readers must check the size, as
        // addRows does. Trimming removes the blanks of fixed-width columns, which would also
        // defeat the comparison with "0000" in addRows.
        for (int i = 0; i < columns && i < 2; ++i)
            row << q.value(i).toString().trimmed();
        rows << row;
    }
    return rows;
}

QString FilterListKinds::joinCodes(const QStringList& codes)
{
    // The separator stands only between codes: 0001 and 0002 give 0001","0002 with no outer
    // quotes, a form that companies can split again. A single code comes out bare.
    return codes.join(QStringLiteral("\",\""));
}

}  // namespace kv::ui
