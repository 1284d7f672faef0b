/*
 * Finds the barcode library's functions by name at the first call and keeps the pointers in
 * function statics, so later calls skip the lookup.
 */
#include "platform/ZintLibrary.h"

#include "platform/SharedLibrary.h"

namespace kv::zint {

namespace {

SharedLibrary& library()
{
    static SharedLibrary zint("libzint.so.2.11");
    return zint;
}

// Deleter for a null Symbol, whose function-pointer deleter type has no default.
void noSymbol(zint_symbol*) {}

}  // namespace

Symbol newSymbol()
{
    static const auto create = library().function<decltype(&::ZBarcode_Create)>("ZBarcode_Create");
    static const auto destroy = library().function<decltype(&::ZBarcode_Delete)>("ZBarcode_Delete");
    // Both are needed: a symbol that could not be freed is not created.
    if (!create || !destroy)
        return Symbol(nullptr, &noSymbol);
    return Symbol(create(), destroy);
}

int encode(zint_symbol* symbol, const QByteArray& data)
{
    static const auto encodeData = library().required<decltype(&::ZBarcode_Encode)>("ZBarcode_Encode");
    return encodeData(symbol, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
}

}  // namespace kv::zint
