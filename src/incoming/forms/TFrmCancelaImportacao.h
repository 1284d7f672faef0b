#pragma once

#include <QDateTime>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::incoming {

// "Cancelamento de Importação": who cancels the portfolio's current process
// (a buyer by code), and the cancellation itself.
class TFrmCancelaImportacao : public QDialog {
    Q_OBJECT
public:
    TFrmCancelaImportacao(int processo, const QString& numeroDI, const QString& fornecedor, QWidget* parent = nullptr);

    void MostrarComprador();
    void BtnCancelarClick();
    bool cancelado() const { return cancelado_; }

    QLineEdit* edComprador = nullptr;
    QLabel* lbComprador = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pesquisarComprador();

    int processo_;
    int compradorCodigo_ = 0;
    QDateTime data_;
    bool cancelado_ = false;
};

}  // namespace kv::incoming
