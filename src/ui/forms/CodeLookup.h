#pragma once

#include "ui/LookupKinds.h"

#include <QString>

class QWidget;

namespace kv::ui {

class TItemPesq;

// The one lookup routine of every kind: reads the description (and the
// item's further fields) of the row whose code field equals the code, fills
// the item's widgets and returned values, and says whether a row came back.
// Database errors propagate as DatabaseError.
class CodeLookup {
public:
    // `table`/`codeField` default to the kind's; `tpRegistro` receives the
    // TP_REGISTRO of a type (0 when not found).
    static bool run(TItemPesq& item, const LookupKind& kind, const QString& code,
                    qint64* tpRegistro = nullptr);

    // Shows text in static texts and edits; other widgets are left alone.
    static void showText(QWidget* widget, const QString& text);
};

}  // namespace kv::ui
