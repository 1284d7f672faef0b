#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QRadioButton;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// A "Sim"/"Não" pair of radio buttons over an S/N column: shows the current
// row's value, and a click while the row is edited writes 'S' or 'N' at once.
class YesNoRadios : public QObject {
    Q_OBJECT
public:
    YesNoRadios(db::DataSet* dataSet, const QString& coluna, QRadioButton* sim, QRadioButton* nao);

    void mostrar();

private:
    void escrever(bool sim);

    QPointer<db::DataSet> dataSet_;
    QString coluna_;
    QPointer<QRadioButton> sim_;
    QPointer<QRadioButton> nao_;
    bool mostrando_ = false;
};

}  // namespace kv::registries
