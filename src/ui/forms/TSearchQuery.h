#pragma once

#include "ui/SearchDescriptor.h"

#include <QString>

namespace kv::ui {

// The search descriptor: the caller fills it, calls Executar, reads the
// results. Executar shows the generic search form TfgpPesqQ modally.
class TSearchQuery : public SearchDescriptor {
public:
    TSearchQuery() = default;

    // Shows the search; returns Chave (empty when nothing was chosen).
    QString Executar();
    // The caller owns the object (on the stack or in its own holder): this
    // puts it back to its empty state and frees nothing.
    void Liberar() { *this = TSearchQuery{}; }
};

}  // namespace kv::ui
