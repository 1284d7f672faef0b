/*
 * Finds a row by its code and spreads the result over a search item's widgets and returned values,
 * with showText() writing to labels and edits alike.
 */
#include "ui/forms/CodeLookup.h"

#include "ui/CodeLookupQuery.h"
#include "ui/forms/TItemPesq.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::ui {

void CodeLookup::showText(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
}

bool CodeLookup::run(TItemPesq& item, const LookupKind& kind, const QString& code, qint64* tpRegistro)
{
    if (tpRegistro)
        *tpRegistro = 0;
    if (code.isEmpty())
        return false;
    const QString codeField = kind.codeField.isEmpty() ? item.CampPesGrupo : kind.codeField;

    // Read before anything in the item changes, so a database error leaves its widgets and
    // returned values as they were.
    const CodeLookupRow row = readCodeLookupRow(kind, codeField, code, item.CodEmpresa, item.CampoRotuloAux);

    item.retChaveLoc_ = code;
    if (item.Edit)
        item.Edit->setText(code);

    showText(item.Rotulo, row.descricao);
    for (int i = 0; i < 4; ++i) {
        // A slot that names no field keeps its old value and text.
        if (item.CampoRotuloAux[i].isEmpty())
            continue;
        item.retRotuloAux_[i] = row.rotuloAux[i];
        showText(item.RotuloAux[i], item.retRotuloAux_[i]);
    }
    if (row.found && tpRegistro)
        *tpRegistro = row.tpRegistro;
    return row.found;
}

}  // namespace kv::ui
