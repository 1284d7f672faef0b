#pragma once

#include <QByteArray>

#include <zint.h>

#include <memory>

// The barcode library's functions the labels and the payment slips draw
// with, reached through a library opened on first use (kv::SharedLibrary)
// instead of linked: a start to the login draws no barcode, and the library
// was loaded and relocated by every start.
namespace kv::zint {

using Symbol = std::unique_ptr<zint_symbol, void (*)(zint_symbol*)>;

// A new symbol of the library (ZBarcode_Create), freed by its
// ZBarcode_Delete; null when the library cannot be opened.
Symbol newSymbol();

// ZBarcode_Encode of `data` into `symbol`: the library's return code.
int encode(zint_symbol* symbol, const QByteArray& data);

}  // namespace kv::zint
