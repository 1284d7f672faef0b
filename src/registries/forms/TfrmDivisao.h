#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// "Cadastro de Divisões": the code and description of the division row the
// company form's list is inserting or editing. "&Gravar" posts it into the
// list, "&Cancelar" cancels it; nothing reaches the database before the
// company is saved.
class TfrmDivisao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDivisao(db::DataSet* divisoes, QWidget* parent = nullptr);

    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;

public slots:
    void BtnGravarClick();
    void BtnCancelarClick();

private:
    db::DataSet* divisoes_;
};

}  // namespace kv::registries
