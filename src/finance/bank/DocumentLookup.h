#pragma once

#include <QString>

#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv::finance::bank {

// The list the document search of the bank windows shows: the movements'
// documents with their key, dates, value, history, kind and cleared flag.
std::unique_ptr<db::DataSet> consultaDeDocumentos();

// The open movements of one kind, document first (the document search): the
// statement with :TIPO to bind.
QString sqlAbertosDoTipo();
// The open movements of one document and kind, for the user's choice when a
// number has several: the statement with :DOCUMENTO and :TIPO to bind.
QString sqlAbertosDoDocumento();

}  // namespace kv::finance::bank
