#pragma once

#include "finance/bank/MovementClearing.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kv::finance::bank {

// "Baixa de Movimentação": clears, or cancels the clearing of, every
// movement a statement line joins. It is handed its line; it reads nothing
// of the statement.
class TFrmBaixaMovimentacao : public QDialog {
    Q_OBJECT
public:
    struct Dados {
        MovementClearing::Linha linha;
        QDate pagamento;
        Decimal valor;
        QString documento;
        QDate dataOferecida;  // the statement's "Data da Compensação"
    };
    explicit TFrmBaixaMovimentacao(const Dados& dados, QWidget* parent = nullptr);

    QLineEdit* EdDataPagto;
    QLineEdit* MaskEdit1;
    QLineEdit* EdValor;
    QLineEdit* EdDocumento;
    QLineEdit* EdHistorico;
    QPushButton* BtnIncluir;
    QPushButton* BtnEditar;
    QPushButton* BtnLocalizar;
    QPushButton* BtnCancelarBaixa;
    QPushButton* BtnGravar;
    QPushButton* BtnCancelar;
    QPushButton* BtnSair;

public slots:
    void BtnGravarClick();
    // "Cancelar Baixa": un-clears only after the user confirms.
    void TBtnExcluirClick();
    // "&Cancelar": the clearing date is emptied for another, not the dialog closed.
    void BtnCancelarClick();

private:
    Dados dados_;
};

}  // namespace kv::finance::bank
