#pragma once

#include "finance/payables/PayableTitleSave.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kv::finance::payables {

// "Lançamento já existente": the titles of the same document and due date
// found at a save, one at a time with its lines. "Cancelar" stops the save,
// "Editar" opens the title shown, "Continuar" saves anyway.
class TFrmLancamentosExistentes : public QDialog {
    Q_OBJECT
public:
    enum Escolha { Cancelar, Editar, Continuar };

    explicit TFrmLancamentosExistentes(const QList<ExistingTitle>& titulos, QWidget* parent = nullptr);

    // Shows it modally; the choice and, for Editar, the title shown.
    Escolha mostrar();
    int registroAtual() const;
    Escolha escolha() const { return escolha_; }

    QLabel* lbTitulo = nullptr;
    QLabel *lbFornecedor = nullptr, *lbDocumento = nullptr, *lbEmissao = nullptr, *lbVencimento = nullptr,
           *lbLancamento = nullptr;
    QToolButton *btnAnterior = nullptr, *btnProximo = nullptr;
    QTableWidget* gridItens = nullptr;
    QPushButton *btnCancelar = nullptr, *btnEditar = nullptr, *btnContinuar = nullptr;

    void irPara(int indice);

private:
    QList<ExistingTitle> titulos_;
    int atual_ = 0;
    Escolha escolha_ = Cancelar;
};

}  // namespace kv::finance::payables
