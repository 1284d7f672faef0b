#pragma once

#include <QString>

namespace kv::reportgen {

// The searches of the report generator's registries and print module. Each
// takes the registry form its "Cadastro" button opens (empty: none), shows
// the generic search and hands back the chosen row; a cancelled search gives
// empty texts. Errors of the search reach the caller.

// The dictionary's tables (AATABELAS): the key as code and key.
void PesquisarTabelas(const QString& formCadastro, QString& codigo, QString& registro);
// The report definitions (AARELATORIO), by key.
void PesquisarRelatorios(const QString& formCadastro, QString& codigo, QString& registro);
// The cheque layouts (AACHEQUE): the layout code and C_REGISTRO.
void PesquisarCheques(const QString& formCadastro, QString& codigo, QString& registro);
// The dictionary's fields (VW_AATABELASFIELD): table, field and TF_REGISTRO.
void PesquisarCampos(const QString& formCadastro, QString& arquivo, QString& campo, QString& registro);

}  // namespace kv::reportgen
