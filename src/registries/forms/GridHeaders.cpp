/*
 * Measures each column title in the header's font and widens the visible columns that are too
 * narrow for it.
 */
#include "registries/forms/GridHeaders.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace kv::registries {

void caberTitulos(QTableView* grade)
{
    if (!grade || !grade->model())
        return;
    QHeaderView* cabecalho = grade->horizontalHeader();
    const QFontMetrics medida(cabecalho->font());
    for (int c = 0; c < grade->model()->columnCount(); ++c) {
        // A title 60 pixels wide with an average character of 7 needs 60 + 14 + 16 = 90 pixels.
        const QString titulo = grade->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // Room for the sort arrow and the section's margins.
        const int largura = medida.horizontalAdvance(titulo) + 2 * medida.averageCharWidth() + 16;
        if (!grade->isColumnHidden(c) && grade->columnWidth(c) < largura)
            grade->setColumnWidth(c, largura);
    }
}

}  // namespace kv::registries
