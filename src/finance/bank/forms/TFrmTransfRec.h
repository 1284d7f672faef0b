#pragma once

#include "finance/bank/ResourceTransfer.h"

#include <QDialog>

#include <functional>
#include <optional>

class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kv::finance::bank {

// "Transferência de recursos": money moved from one branch to another,
// written as a settled receivable of the origin and a settled payable of the
// destination. Each code is looked up when its field is left.
class TFrmTransfRec : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTransfRec(QWidget* parent = nullptr);

    // The transfer as the fields and their lookups stand.
    ResourceTransfer::Transferencia transferencia() const;

    QDateEdit* MaEdData;
    QLineEdit* EdDocumento;
    QLineEdit* MaEdConta;
    QLineEdit* EdTipo;
    QLineEdit* NuValor;
    QLineEdit* EdFilialOrigem;
    QLineEdit* MaEdReceita;
    QLineEdit* MaEdCliente;
    QPlainTextEdit* mObsOrigem;
    QLineEdit* EdFilialDestino;
    QLineEdit* MaEdDespesa;
    QLineEdit* MaEdFornecedor;
    QPlainTextEdit* mObsDestino;
    QPushButton* BtnProcessar;
    QPushButton* BtnSair;

    // The caption beside each code field.
    QLabel* legenda(QLineEdit* campo) const;

public slots:
    void BtnProcessarClick();

private:
    struct Campo {
        QLineEdit* edit = nullptr;
        QLabel* legenda = nullptr;
        QToolButton* botao = nullptr;
        std::function<std::optional<ResourceTransfer::Achado>(const QString&)> procurar;
        std::function<QString()> pesquisar;  // the code chosen; empty when left
        QString erro;
        bool vazioAceito = false;
        std::optional<ResourceTransfer::Achado> achado;
    };
    void sair(Campo& campo);
    void pesquisar(Campo& campo);
    Campo* campo(QLineEdit* edit);
    const Campo* campo(QLineEdit* edit) const;
    bool memoKeyDown(QPlainTextEdit* memo, QKeyEvent& tecla);

    QList<Campo> campos_;
};

}  // namespace kv::finance::bank
