#pragma once

#include <QLineEdit>
#include <QStringList>

namespace kv::ui {

// A code edit that also carries the primary-key values of the record a lookup
// or search chose for the typed code, so that a form can store the record's
// key rather than its visible code. Forms read the first line as the chosen
// record's key and fall back to a lookup of their own when it is empty.
class TLookupMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TLookupMaskEdit(QWidget* parent = nullptr);

    // The key values of the chosen record, in key order; empty: none bound.
    QStringList ValoresChavePrimaria;
};

// Binds the record a search or lookup chose: clears the key list and, when
// the key is above 0, holds it as decimal text.
void DefinirChavePrimaria(TLookupMaskEdit* edit, qint64 key);

}  // namespace kv::ui
