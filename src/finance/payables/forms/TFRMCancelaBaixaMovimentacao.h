#pragma once

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;

namespace kv::finance::payables {

// The borderless question of a cancelled settlement paid by the company's
// cheque: is the cheque cancelled (it stays in the statement, marked), taken
// out of the bank movements, or is the cancellation abandoned? Dragging its
// title bar moves it. Opcao is 0 until a button is pressed.
class TFRMCancelaBaixaMovimentacao : public QDialog {
    Q_OBJECT
public:
    explicit TFRMCancelaBaixaMovimentacao(QWidget* parent = nullptr);

    int Opcao = 0;  // 1 "Cancelar Cheque", 2 "Excluir Cheque", 3 "Cancelar Operação"

    QLabel* lblTitulo;
    QLabel* lblPergunta;
    QPushButton* btnCancelarCheque;
    QPushButton* btnExcluirCheque;
    QPushButton* btnCancelarOperacao;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void escolher(int opcao);
    QPoint arraste_;
};

}  // namespace kv::finance::payables
