#pragma once

#include "registries/forms/NoteFormButtons.h"

#include <QDialog>

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;
class QToolButton;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The dated, classified notes of one client (OBSCLIENTE), numbered within
// the client. Every save or delete is written at once.
class TfrmCadObsCliente : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCadObsCliente(QWidget* parent = nullptr);
    ~TfrmCadObsCliente() override;

    int CodigoCliente = 0;
    db::DataSet* cdsObsCliente = nullptr;
    QLineEdit* DBEdOBS_REGISTRO = nullptr;
    QGroupBox* GrBoData = nullptr;
    QCalendarWidget* MonthCalendar1 = nullptr;
    QTimeEdit* DateTimePicker1 = nullptr;
    QLineEdit* DBEdCLASS_OBSCLIENTE_REGISTRO = nullptr;
    QToolButton* SpClassificacao = nullptr;
    QLabel* LbClassificacao = nullptr;
    QLineEdit* DBEdHISTREDUZIDO = nullptr;
    QPlainTextEdit* DBMeOBSERVACAO = nullptr;
    NoteFormButtons botoes;

    // Shows one note of the client by number, or all of them (0).
    void RefreshTable(int registro);

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    void SpClassificacaoClick();
    // Shows the classification's description; false (focus kept) when the
    // typed number names none.
    bool DBEdCLASS_OBSCLIENTE_REGISTROExit();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Habilita(bool editando);
    void mostrarLinha();
};

}  // namespace kv::registries
