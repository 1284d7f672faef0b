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

}  // namespace kv::finance::bank
