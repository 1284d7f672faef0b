#pragma once

#include "registries/forms/NoteFormButtons.h"

#include <QDialog>

class QLineEdit;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The classifications of client notes (CLASS_OBSCLIENTE). Every save or
// delete is written at once; numbers are the highest plus one.
class TfrmClassObsCliente : public QDialog {
    Q_OBJECT
public:
    explicit TfrmClassObsCliente(QWidget* parent = nullptr);
    ~TfrmClassObsCliente() override;

    db::DataSet* cdsClassObsCliente = nullptr;
    QLineEdit* DBEdCLASS_OBSCLIENTE_REGISTRO = nullptr;
    QLineEdit* DBEdDESCRICAO = nullptr;
    NoteFormButtons botoes;

    void RefreshTable(int registro);

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    void BtnGravarClick();
    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Habilita(bool editando);
    bool editando_ = false;
};

}  // namespace kv::registries
