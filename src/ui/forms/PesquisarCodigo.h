#pragma once

#include "common/TSelectParams.h"

class QLabel;
class QLineEdit;

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// Shows the description of a typed code and stores the code: looks up
// params on the second connection; found, descricao shows the row's
// description and destino's CampoCodigo receives the row's code; not found,
// "Registro não encontrado!" is shown, descricao emptied, destino's code set
// to null and the focus given to edit. Nothing happens while any of Tabela,
// CampoCodigo, CampoDescricao, CampoPesquisa or Valor is blank. Reports its
// own errors and never throws.
void PesquisarCodigo(const TSelectParams& params, db::DataSet* destino, QLabel* descricao, QLineEdit* edit);

}  // namespace kv::ui
