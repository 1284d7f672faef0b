#pragma once

#include "db/EditMask.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace kv::ui {

// A grid's product column under the purchases code kind '1': the product is
// typed as six digits, a dash and the check digits, each digit optional as
// the suite's mask has it (a code with one check digit is complete); the
// dash is shown, not kept.
class CodigoComDigito : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(pai);
        e->setInputMask(mascara().inputMask());
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override
    {
        static_cast<QLineEdit*>(editor)->setText(indice.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override
    {
        modelo->setData(indice, mascara().valueOf(static_cast<QLineEdit*>(editor)->displayText()).trimmed());
    }
    QString displayText(const QVariant& valor, const QLocale&) const override
    {
        const QString c = valor.toString().trimmed();
        return c.size() > 6 ? c.left(6) + u'-' + c.mid(6) : c;
    }

private:
    static const db::EditMask& mascara()
    {
        static const db::EditMask m(QStringLiteral("999999\\-99;0; "));
        return m;
    }
};

}  // namespace kv::ui
