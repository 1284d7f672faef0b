/*
 * Keeps two registries of search rules, one by table and one by column, and builds the SQL
 * conditions that several tables share. Keys are upper-cased on registering and on lookup, so
 * letter case does not matter.
 */
#include "ui/SearchRules.h"

#include <map>

namespace kv::ui {

namespace {

// A local static is built on first use, so registering works even while other static objects are
// still being set up.
std::map<QString, TableSearchRules>& tableRules()
{
    static std::map<QString, TableSearchRules> rules;
    return rules;
}

std::map<QString, ColumnSearchRules>& columns()
{
    static std::map<QString, ColumnSearchRules> rules;
    return rules;
}

}  // namespace

void registerTableSearchRules(TableSearchRules rules)
{
    // Must be taken before rules is moved from in the next statement.
    const QString key = rules.table.toUpper();
    tableRules().insert_or_assign(key, std::move(rules));
}

void registerColumnSearchRules(ColumnSearchRules rules)
{
    const QString key = rules.column.toUpper();
    columns().insert_or_assign(key, std::move(rules));
}

const TableSearchRules* tableSearchRules(const QString& table)
{
    // The pointer returned stays valid as other tables are added, because map nodes do not move;
    // registering the same table again changes the object behind it.
    const auto it = tableRules().find(table.toUpper());
    return it == tableRules().end() ? nullptr : &it->second;
}

const ColumnSearchRules* columnSearchRules(const QString& column)
{
    const auto it = columns().find(column.toUpper());
    return it == columns().end() ? nullptr : &it->second;
}

QString activeOrNullCondition(const QString& campoSituacao)
{
    // The parentheses keep the OR together when the condition is joined to others with AND.
    return QStringLiteral(" ( %1 = 'A'  OR %1 is null )").arg(campoSituacao);
}

QString situacaoCondition(const QString& campoSituacao, QChar letter)
{
    return QStringLiteral("%1 = '%2'").arg(campoSituacao, letter);
}

QString statusParameterCondition(const QString& campoStatus, const QString& value, QVariantMap& params)
{
    params.insert(QStringLiteral("Status"), value);
    return campoStatus + QStringLiteral(" = :Status");
}

void statusValueConditions(const StatusChoice& choice, const QString& allCondition, QStringList& conditions,
                           QVariantMap& params)
{
    if (!choice.statusOn)
        return;
    if (choice.statusText == QLatin1String("Todos"))
        conditions << choice.campoStatus + allCondition;
    else if (!choice.statusText.isEmpty())
        conditions << statusParameterCondition(choice.campoStatus, choice.statusText, params);
}

}  // namespace kv::ui
