#pragma once

#include <QString>
#include <QStringList>

class QTableView;

namespace kv {

// Exports what a grid over a data set (a view on a kv::db::DataSetModel)
// shows: its visible columns, in the order they appear, with their titles.
// See kv::ExportarExcel for the file and the messages; false, with the same
// message, when the view shows no data set. `cabecalho` lines go above the
// titles, as there.
bool ExportarExcel(const QTableView& grade, const QString& arquivo, bool formatar,
                   const QStringList& cabecalho = {});

}  // namespace kv
