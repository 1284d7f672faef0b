/*
 * Turns a grid's current column layout into an export column list and hands it, with the data set,
 * to the spreadsheet export. The columns come from the view's header, the records from the data
 * set itself.
 */
#include "ui/forms/GridExport.h"

#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"

#include <QHeaderView>
#include <QTableView>

namespace kv {

bool ExportarExcel(const QTableView& grade, const QString& arquivo, bool formatar,
                   const QStringList& cabecalho)
{
    const auto* model = qobject_cast<const db::DataSetModel*>(grade.model());
    if (!model || !model->dataSet())
        return ExportarExcel(db::DataSet(), arquivo, formatar);

    const QHeaderView* header = grade.horizontalHeader();
    QList<ExportColumn> colunas;
    for (int visual = 0; visual < header->count(); ++visual) {
        // The header is walked by screen position: if the user dragged column 2 to the front,
        // position 0 yields 2, and the name, title and hidden state are all looked up by that
        // number.
        const int column = header->logicalIndex(visual);
        if (header->isSectionHidden(column))
            continue;
        colunas.append({model->fieldNameAt(column), model->headerData(column, Qt::Horizontal).toString()});
    }
    return ExportarExcel(*model->dataSet(), colunas, arquivo, formatar, cabecalho);
}

}  // namespace kv
