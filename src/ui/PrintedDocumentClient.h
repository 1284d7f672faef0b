#pragma once

#include <QString>

namespace kv::ui {

// The client of the document being printed: a print sets it to the client's
// key before it shows its preview, so that the preview's e-mail can propose
// that client's address; blank when the document names no client.
QString& clienteDoDocumentoImpresso();

}  // namespace kv::ui
