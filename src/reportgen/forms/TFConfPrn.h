#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::reportgen {

// "Configuração Impressora": where a text definition's pages go (a file or
// a printer port) and whether all of them or the current one.
class TFConfPrn : public QDialog {
    Q_OBJECT
public:
    explicit TFConfPrn(QWidget* parent = nullptr);

    QString destino() const;
    bool paginaAtual() const;

    QRadioButton* RbTodas = nullptr;
    QRadioButton* RbAtual = nullptr;
    QLineEdit* EdCaminho = nullptr;
    QPushButton* BtCaminho = nullptr;
    QPushButton* BtOk = nullptr;

public slots:
    void BtCaminhoClick();
};

}  // namespace kv::reportgen
