#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv::finance::receivables {

// "Baixa Automática": the bank account (of the user's companies) and the
// title type with which the marked instalments are settled when written.
class TFrmBaixaAutoReceber : public QDialog {
    Q_OBJECT
public:
    explicit TFrmBaixaAutoReceber(QWidget* parent = nullptr);

    QString EmpresaTipos;
    bool BaixaConfirmada = false;
    int TipoRegistro = 0;
    int ContaRegistro = 0;  // -1: no account
    QString CodigoTipo;

    QLineEdit* MaConta;
    QToolButton* SpConta;
    QLabel* StConta;
    QLineEdit* MaTipo;
    QToolButton* SpTipo;
    QLabel* StTipo;
    QPushButton* BtnGravar;
    QPushButton* BtnCancelar;

public slots:
    void MaContaExit();
    void MaTipoExit();
    void SpContaClick();
    void SpTipoClick();
    void BtnGravarClick();

private:
    int conta_ = 0;
    int tipo_ = 0;
};

}  // namespace kv::finance::receivables
