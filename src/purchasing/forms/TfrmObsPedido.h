#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace kv::purchasing {

// "Observação do(s) pedido(s)": the notes of the orders about to be
// generated. Its one button reads "&Sair" while the notes are empty and
// "&Gravar" once something is typed.
class TfrmObsPedido : public QDialog {
    Q_OBJECT
public:
    explicit TfrmObsPedido(QWidget* parent = nullptr);

    QPlainTextEdit* MeObs = nullptr;
    QSpinBox* SpFonte = nullptr;
    QPushButton* BtnSair = nullptr;

    // The notes when the button read "&Gravar"; empty otherwise.
    QString notas() const;

public slots:
    void atualizarBotao();
};

}  // namespace kv::purchasing
