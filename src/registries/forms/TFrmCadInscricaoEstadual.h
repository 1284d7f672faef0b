#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// "Cadastro de Inscrições Estaduais": the company's registration in each
// state. Rows are prepared by the database; only the registration of an
// existing row is typed, and "OK" writes the changes in one transaction.
class TFrmCadInscricaoEstadual : public QDialog {
    Q_OBJECT
public:
    TFrmCadInscricaoEstadual(const QString& empresa, const QString& razao, QWidget* parent = nullptr);

    db::DataSet* cdsInscricoes = nullptr;
    QTableView* GrInscricoes = nullptr;
    QLineEdit* EdInscricao = nullptr;  // the current row's registration
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancelar = nullptr;

public slots:
    void BtnOkClick();
    void BtnCancelarClick();
};

}  // namespace kv::registries
