#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kv::db {
class DataSet;
}

namespace kv::app {

// "Duplicidade de endereço": lets the user choose one of the addresses that a
// postal-code lookup found. The caller gives it the lookup's rows, shows it
// modally, then reads Escolhido and the data set's current row.
class TFrmDuplicado : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDuplicado(QWidget* parent = nullptr);

    // The rows shown (the data source's data set); the grid's current row is
    // the data set's current row.
    void setDataSet(db::DataSet* dataSet);
    db::DataSet* dataSet() const { return dataSet_; }

    // Whether the user chose a row with "&OK".
    bool Escolhido = false;

public slots:
    void FormShow();
    void BtnOkClick();
    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();
    void rowChanged(int row);

    QLabel* Label1 = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancelar = nullptr;
    db::DataSet* dataSet_ = nullptr;
};

// The program's one address-choice dialog (null before the program body created it).
TFrmDuplicado* frmDuplicado();

}  // namespace kv::app
