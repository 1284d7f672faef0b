#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QTableWidget;
class QWidget;

namespace kv::purchasing {

// The lists of the order approval and portfolio: whole-row selection, read
// only, and the pop-up menu "Exportar para Microsoft Excel..." that asks for
// a file and exports the rows as shown.
QTableWidget* gradePedidos(QWidget* pai, const char* nome, const QStringList& titulos);

// Fills a row with texts; `ordem` gives each column's sort value (invalid:
// its text) and `chave` goes into the first cell's user data.
void linhaPedidos(QTableWidget* grade, int linha, const QStringList& textos, const QVariantList& ordem,
                  const QVariant& chave);

// The key of the row (the first cell's user data); invalid when none.
QVariant chaveDaLinha(const QTableWidget* grade, int linha);

// Writes the grid's titles and rows to the workbook for `arquivo` (see
// ArquivoPlanilha); false, with the error shown, when it cannot.
bool ExportarGrade(const QTableWidget& grade, const QString& arquivo);

// Clicking a column title sorts the grid by it, descending first, then
// ascending, and so on; the grid goes back to its first row.
void ordenarPorTitulo(QTableWidget* grade);

}  // namespace kv::purchasing
