/*
 * Builds and runs the queries behind the audit log viewer on three datasets: log entries, the
 * changed fields of the current entry, and users. open() and localizar() choose the conditions,
 * entrySql() turns them into a statement and loadEntries() binds the values and runs it. Scrolling
 * the entries reloads the field list through loadFields(), so the two lists stay on the same
 * entry. The calculated columns translate the operation letter, pick a caption for a field and
 * look up a row's code.
 */
#include "ui/AnaliseLogData.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"

#include <QRegularExpression>
#include <QTime>

namespace kv::ui {

namespace {

// The outer joins keep entries whose user or table description no longer exists. The statement
// ends inside its Where clause, so that entrySql() can append further "and" conditions. The column
// side alone is put in upper case, so :Table has to be given in upper case.
const char* const kSelect =
    "Select tb.Tb_Registro, tb.DataHora, aa.T_Descricao Nome_Tabela, aa.T_Registro CodTabela, tb.Operacao, "
    "us.Us_Nome, tb.chave_primaria,tb.cod_usuario,tb.empresa,tb.tb_codigo,tb.tb_tipo "
    "From TabLog tb "
    "Left Outer Join Usuarios us on (us.Us_Registro = tb.Cod_Usuario) "
    "Left Outer Join AATabelas aa on (aa.T_Arquivo = Upper(tb.Nome_Tabela)) "
    "Where (Upper(tb.Nome_Tabela) = :Table)";

// Accepts a plain name or one qualified by a single dot, such as OWNER.TABLE. codeOf() puts table
// and column names into the statement text, where parameters cannot stand, and checks them here
// first.
bool isIdentifier(const QString& name)
{
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    return identifier.match(name).hasMatch();
}

QString companyParam(int i)
{
    return QStringLiteral("Empresa%1").arg(i);
}

}  // namespace

AnaliseLogData::AnaliseLogData(AuditLogRequest request, QObject* parent)
    : QObject(parent), request_(std::move(request)), entries_(std::make_unique<db::DataSet>()),
      fields_(std::make_unique<db::DataSet>()), users_(std::make_unique<db::DataSet>())
{
    entries_->addCalculatedField(QStringLiteral("CODIGO"),
                                 [this](const db::DataSet& e) { return codeOf(e); });
    entries_->addCalculatedField(QStringLiteral("DESC_OPERACAO"), [](const db::DataSet& e) {
        return QVariant(operationText(e.field(QStringLiteral("OPERACAO")).asString()));
    });
    // Connected before anything is opened, so each scroll of the entries refreshes the field list.
    connect(entries_.get(), &db::DataSet::scrolled, this, [this] { loadFields(); });

    fields_->setSql(QStringLiteral(
        "Select c.Campo Desc_Campo2, f.TF_Descricao Desc_Campo1, c.Valor_Novo, c.Valor_Antigo, c.Cm_Registro "
        "From CampLog c "
        "Left Outer Join AATabelasField f on (f.T_Registro = :CodTabela) And (f.TF_Campo = Upper(c.Campo)) "
        "Where (c.Tb_Registro = :Tb_Registro) "
        "Order By c.Cm_Registro"));
    // A field without a description in the joined table shows its raw column name instead.
    fields_->addCalculatedField(QStringLiteral("DESCRICAO"), [](const db::DataSet& f) {
        const QString caption = f.field(QStringLiteral("DESC_CAMPO1")).asString();
        return QVariant(caption.trimmed().isEmpty() ? f.field(QStringLiteral("DESC_CAMPO2")).asString()
                                                    : caption);
    });

    users_->setSql(QStringLiteral("Select Us_Registro, Us_Nome From Usuarios Order By Us_Nome"));
}

AnaliseLogData::~AnaliseLogData() = default;

QString AnaliseLogData::operationText(const QString& operacao)
{
    if (operacao == QLatin1String("I"))
        return QStringLiteral("Inserção");
    if (operacao == QLatin1String("U"))
        return QStringLiteral("Alteração");
    if (operacao == QLatin1String("D"))
        return QStringLiteral("Remoção");
    return QString();
}

// Each flag adds a condition with a fixed parameter name, which open(), localizar() and
// loadEntries() bind under the same name. Values stay out of the text.
QString AnaliseLogData::entrySql(bool withKey, bool withTipo, bool withUser, bool withDates,
                                 const CompanyScope& companies)
{
    QString sql = QLatin1String(kSelect);
    if (withKey)
        sql += QLatin1String(" And (tb.Chave_Primaria = :PK) ");
    if (withTipo)
        sql += QLatin1String(" And (alltrim(tb.tb_tipo) = :Tipo) ");
    if (withUser)
        sql += QLatin1String(" and (tb.Cod_Usuario = :Usuario) ");
    if (withDates)
        sql += QLatin1String(" and (tb.DataHora between :dataini and :datafin) ");
    // Entries without a company pass whatever the scope. With codes A and B the condition also
    // allows Empresa in (:Empresa0,:Empresa1); with no codes that part is left out, since an empty
    // "in ()" is not valid SQL.
    if (!companies.all) {
        QStringList params;
        for (int i = 0; i < companies.codes.size(); ++i)
            params << QLatin1Char(':') + companyParam(i);
        sql += QLatin1String(" and ((Coalesce(tb.Empresa, '') = '')");
        if (!params.isEmpty())
            sql +=
                QLatin1String(" or (tb.Empresa in (") + params.join(QLatin1Char(',')) + QLatin1String("))");
        sql += QLatin1String(") ");
    }
    // The record number settles the order of entries written at the same moment.
    sql += QLatin1String(" Order By tb.DataHora Desc, tb.Tb_Registro Desc");
    return sql;
}

void AnaliseLogData::open()
{
    users_->close();
    users_->open();
    loadEntries(entrySql(true, !request_.tipo.isEmpty(), false, false, request_.companies));
}

// The key is cleared in the stored request, so the viewer stays on the whole table afterwards. Old
// parameters are dropped first, because user and dates are set again only when they are used.
void AnaliseLogData::localizar(int usuario, const QDate& dataInicial, const QDate& dataFinal)
{
    request_.keyText.clear();
    const bool withDates = dataInicial.isValid() && dataFinal.isValid();
    entries_->close();
    entries_->clearParams();
    if (usuario != 0)
        entries_->setParam(QStringLiteral("Usuario"), usuario);
    if (withDates) {
        entries_->setParam(QStringLiteral("dataini"), QDateTime(dataInicial, QTime(0, 0, 0)));
        // The range runs to the last millisecond of the final day, so entries made during that day
        // are included.
        entries_->setParam(QStringLiteral("datafin"), QDateTime(dataFinal, QTime(23, 59, 59, 999)));
    }
    loadEntries(entrySql(false, !request_.tipo.isEmpty(), usuario != 0, withDates, request_.companies));
}

void AnaliseLogData::loadEntries(const QString& sql)
{
    entries_->close();
    entries_->setSql(sql);
    entries_->setParam(QStringLiteral("Table"), request_.table);
    entries_->setParam(QStringLiteral("PK"), request_.keyText);
    entries_->setParam(QStringLiteral("Tipo"), request_.tipo.trimmed());
    for (int i = 0; i < request_.companies.codes.size(); ++i)
        entries_->setParam(companyParam(i), request_.companies.codes.at(i));
    // On a failed open the field list is refreshed before the error goes on, so it does not keep
    // showing the fields of an earlier entry.
    try {
        entries_->open();
    } catch (...) {
        loadFields();
        throw;
    }
    loadFields();
}

// Closing first means that an empty or closed entry list leaves the field list closed.
void AnaliseLogData::loadFields()
{
    fields_->close();
    if (!entries_->isOpen() || entries_->isEmpty())
        return;
    fields_->setParam(QStringLiteral("CodTabela"), entries_->value(QStringLiteral("CODTABELA")));
    fields_->setParam(QStringLiteral("Tb_Registro"), entries_->value(QStringLiteral("TB_REGISTRO")));
    fields_->open();
}

// The entry's own code when it was written with one; else the current code of
// the row it belongs to (empty once that row is gone).
QVariant AnaliseLogData::codeOf(const db::DataSet& entry) const
{
    const QString own = entry.field(QStringLiteral("TB_CODIGO")).asString();
    if (!own.isEmpty())
        return own;
    if (request_.codeField.isEmpty() || !isIdentifier(request_.codeField) || !isIdentifier(request_.table))
        return QString();
    const QString key = entry.field(QStringLiteral("CHAVE_PRIMARIA")).asString();
    if (key.isEmpty())
        return QString();
    QStringList conditions;
    db::DataSet row;
    // A key "A=1,B=2" becomes "(A = :K0) And (B = :K1)" with the values bound as text. The split
    // is at the first '=', so a value may hold more of them; a piece without '=' or with a column
    // that is not an identifier gives an empty code.
    const QStringList pairs = key.split(QLatin1Char(','));
    for (int i = 0; i < pairs.size(); ++i) {
        const int eq = pairs.at(i).indexOf(QLatin1Char('='));
        const QString column = pairs.at(i).left(eq);
        if (eq < 0 || !isIdentifier(column))
            return QString();
        const QString param = QStringLiteral("K%1").arg(i);
        conditions << QStringLiteral("(%1 = :%2)").arg(column, param);
        row.setParam(param, pairs.at(i).mid(eq + 1));
    }
    row.setSql(QStringLiteral("Select %1 From %2 Where %3")
                   .arg(request_.codeField, request_.table, conditions.join(QLatin1String(" And "))));
    // This query runs each time the code is calculated for an entry that has none of its own.
    row.open();
    return row.isEmpty() ? QString() : row.field(0).asString();
}

}  // namespace kv::ui
