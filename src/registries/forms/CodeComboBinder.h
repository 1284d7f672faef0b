#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QComboBox;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// A combo box that shows names and stores their codes: item i shows
// `nomes[i]` and writes `codigos[i]` into the column. A stored code the list
// does not hold shows no item. A choice made while browsing is undone.
class CodeComboBinder : public QObject {
    Q_OBJECT
public:
    CodeComboBinder(db::DataSet* dataSet, const QString& coluna, QComboBox* combo, const QStringList& codigos,
                    const QStringList& nomes);

    void mostrar();

private:
    QPointer<db::DataSet> dataSet_;
    QString coluna_;
    QPointer<QComboBox> combo_;
    bool mostrando_ = false;
};

}  // namespace kv::registries
