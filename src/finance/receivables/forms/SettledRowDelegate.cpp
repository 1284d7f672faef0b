/*
 * Colours grid rows by whether their title is settled, reading TI_BAIXADO from the data set at
 * paint time.
 */
#include "finance/receivables/forms/SettledRowDelegate.h"

#include "db/DataSet.h"

namespace kv::finance::receivables {

SettledRowDelegate::SettledRowDelegate(const db::DataSet* linhas, QObject* parent)
    : QStyledItemDelegate(parent), linhas_(linhas)
{
}

// Only "N" counts as open; an empty value gets the settled colour. A missing data set, column or
// row gives white.
QColor SettledRowDelegate::fundo(int linha) const
{
    const int campo = linhas_ ? linhas_->fieldIndex(QStringLiteral("TI_BAIXADO")) : -1;
    if (campo < 0 || linha < 0 || linha >= linhas_->recordCount())
        return Qt::white;
    return linhas_->value(linha, campo).toString().trimmed() == QLatin1String("N") ? QColor(Qt::white)
                                                                                   : corBaixado();
}

void SettledRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Selected rows keep the style's highlight.
    if (option->state & QStyle::State_Selected)
        return;
    // The view's row number serves as the record number, so both must have the same order.
    option->backgroundBrush = fundo(index.row());
    option->palette.setColor(QPalette::Text, Qt::black);
}

}  // namespace kv::finance::receivables
