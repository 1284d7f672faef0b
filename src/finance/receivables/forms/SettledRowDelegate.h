#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace kv::db {
class DataSet;
}

namespace kv::finance::receivables {

// Paints the portfolio's rows by their state: a row whose TI_BAIXADO is not
// 'N' (settled, or without the flag) in the settled colour, the others
// white, both in black; selected rows keep the highlight.
class SettledRowDelegate : public QStyledItemDelegate {
public:
    SettledRowDelegate(const db::DataSet* linhas, QObject* parent);

    static QColor corBaixado() { return QColor(0xC2, 0xF4, 0xFE); }
    // The background of row `linha`.
    QColor fundo(int linha) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const db::DataSet* linhas_;
};

}  // namespace kv::finance::receivables
