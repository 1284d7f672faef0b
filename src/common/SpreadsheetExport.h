#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace kv::db {
class DataSet;
class DataSetModel;
}  // namespace kv::db

// Writes a data set to a spreadsheet workbook (.xlsx) and opens it with the
// desktop's program for spreadsheets.
namespace kv {

// A column of the export: the field and its title (empty: the field name).
struct ExportColumn {
    QString fieldName;
    QString title;
};

// The letters of a 1-based column number, as on the 256-column sheets: a
// number below 1 counts as 1, 256 and above give "IV" (27 "AA", 52 "AZ").
QString LetraColunaExcel(int coluna);

// Writes `colunas` of every record of `dataSet` to `arquivo` + ".xlsx" (an
// ".xls" or ".xlsx" the name already ends with is not repeated): row 1 the
// titles in bold, one row per record below, the columns fitted to their
// contents. Dates, times and numbers become the spreadsheet's own dates and
// numbers. With `formatar`, dates show dd/mm/yyyy (with hh:mm:ss when there is
// a time; a time alone hh:mm:ss), decimal amounts get thousands separators and
// their decimals, and fields whose name holds CNPJ, CPF, TELEFONE or FAX are
// written punctuated. The data set's current record does not move.
// On success the workbook is opened (see setSpreadsheetOpener) and the result
// is true; any failure (a closed data set, a file that cannot be written)
// shows "Um erro ocorreu!" with the error's description and gives false.
// `cabecalho` lines (a query's filters, say) go above the table, one a row in
// the first column, the titles and records moving down under them.
bool ExportarExcel(const db::DataSet& dataSet, const QList<ExportColumn>& colunas, const QString& arquivo,
                   bool formatar, const QStringList& cabecalho = {});
// How a workbook is written beyond its columns.
struct OpcoesPlanilha {
    QString nomePlanilha = QStringLiteral("Plan1");
    // A cell's text in place of its value (an empty one leaves the cell
    // empty), or none to write the value as ExportarExcel does.
    std::function<std::optional<QString>(const QString& coluna, const QVariant& valor)> valorCelula;
};

// The same workbook with those options, written to the path as given, neither
// shown as an error nor opened: throws std::runtime_error when it cannot.
void GravarPlanilha(const db::DataSet& dataSet, const QList<ExportColumn>& colunas, const QString& caminho,
                    bool formatar, const OpcoesPlanilha& opcoes);

// Every field of the data set, titled with its name.
bool ExportarExcel(const db::DataSet& dataSet, const QString& arquivo, bool formatar);
// The columns a grid model shows, with its titles.
bool ExportarExcel(const db::DataSetModel& model, const QString& arquivo, bool formatar,
                   const QStringList& cabecalho = {});

// Writes rows of texts, one cell a text, to the workbook `arquivo` (the path
// as given). Throws std::runtime_error when it cannot be written.
void GravarPlanilhaLinhas(const QString& arquivo, const QList<QStringList>& linhas);

// Writes rows of values to the workbook `arquivo` (the path as given): a
// floating-point number as a number cell (two to four decimals shown), a date
// or a date and time as the spreadsheet's date, anything else as its text; an
// empty value leaves its cell empty. The columns are fitted to their
// contents. Throws std::runtime_error when it cannot be written.
void GravarPlanilhaValores(const QString& arquivo, const QList<QVariantList>& linhas);

// The full path ExportarExcel writes for `arquivo`.
QString ArquivoPlanilha(const QString& arquivo);

// What opens a saved workbook; by default the desktop's program for the file.
// Tests replace it (an empty function opens nothing).
using SpreadsheetOpener = std::function<void(const QString& path)>;
void setSpreadsheetOpener(SpreadsheetOpener opener);
void restoreDefaultSpreadsheetOpener();

}  // namespace kv
