#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <utility>

namespace kv::ui {

// The status panel as the search statement sees it: S is the status box's
// column, R the situation group's.
struct StatusChoice {
    QString campoStatus;      // S
    QString campoSituacao;    // R
    bool statusOn = false;    // S is not blank and a text column
    bool situacaoOn = false;  // the group is visible, R is not blank and a text column
    int statusIndex = 0;
    QString statusText;
    int situacaoIndex = 0;
};

using StatusConditions =
    std::function<void(const StatusChoice& choice, QStringList& conditions, QVariantMap& params)>;

// What the generic search does differently for one table. The subsystem that
// owns the table registers its rules at start-up; a table without rules is
// searched the generic way.
struct TableSearchRules {
    QString table;  // compared upper-cased

    // The status panel's lists: the status box gets statusItems, or "Todos"
    // followed by every value the statement statusValuesSql reads; the
    // situation group gets situacaoItems in situacaoColumns columns (and
    // situacaoWidth pixels when not 0).
    QStringList statusItems;
    QString statusValuesSql;
    QStringList situacaoItems;
    int situacaoColumns = 0;
    int situacaoWidth = 0;
    // The table's own status conditions; when set, they replace the generic
    // ones, and the status box counts only when its column is a text column.
    StatusConditions statusConditions;

    // A list limited to the user's companies also keeps the rows that have no company.
    bool keepsRowsWithoutCompany = false;
    // The invoice panel limits by suffix, month and year only (no party, kind or status).
    bool invoiceSuffixMonthYearOnly = false;
    // Header titles of the list's columns (field name, title). Only the
    // headers read them: the column chooser, the sort column and the
    // remembered search column go by field name, and every column stays in
    // the grid.
    QList<std::pair<QString, QString>> columnTitles;
};

// What the generic search does differently for one column, in any table.
struct ColumnSearchRules {
    QString column;                   // compared upper-cased
    bool typedAsWholeNumber = false;  // the typed text is searched as the number it denotes (0 for none)
    QString orderTieBreak;            // sorted next, in the same direction
};

// Registering a table or column again replaces its rules.
void registerTableSearchRules(TableSearchRules rules);
void registerColumnSearchRules(ColumnSearchRules rules);
// The rules of a table or column; null when none was registered.
const TableSearchRules* tableSearchRules(const QString& table);
const ColumnSearchRules* columnSearchRules(const QString& column);

// Conditions that several tables' rules share.
// " ( R = 'A'  OR R is null )": active, or never given a situation.
QString activeOrNullCondition(const QString& campoSituacao);
// "R = 'x'" for a one-letter situation.
QString situacaoCondition(const QString& campoSituacao, QChar letter);
// "S = :Status", the value bound as the parameter Status.
QString statusParameterCondition(const QString& campoStatus, const QString& value, QVariantMap& params);
// The status box of a list of values after "Todos": "Todos" adds allCondition
// (written after S), any other chosen value S = :Status.
void statusValueConditions(const StatusChoice& choice, const QString& allCondition, QStringList& conditions,
                           QVariantMap& params);

}  // namespace kv::ui
