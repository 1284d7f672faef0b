#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// Ties an edit to a numeric field as the rate and value edits show it: the
// value with a decimal comma and a fixed number of decimals ("##0.00",
// "###,###,###,##0.00" with thousands points), and what the user types in
// Brazilian form ("1.234,56") written as a number (an empty edit writes
// null; what is no number is refused with a message). A typed point becomes
// the comma in an edit without thousands points; in one with them only the
// numeric keypad's point does.
class DecimalFieldBinder : public QObject {
    Q_OBJECT
public:
    DecimalFieldBinder(db::DataSet* dataSet, const QString& fieldName, QLineEdit* edit, int decimals = 2,
                       bool thousands = false);

    void refresh();
    // The text of a value as the edit shows it.
    static QString texto(const QVariant& valor, int decimals, bool thousands);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<db::DataSet> dataSet_;
    QString fieldName_;
    QPointer<QLineEdit> edit_;
    int decimals_;
    bool thousands_;
    bool writing_ = false;
};

}  // namespace kv::registries
