#pragma once

#include "purchasing/DecisoesRequisicao.h"

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::purchasing {

// The decisions on the items of one requisition: bought, rejected or
// served. The portfolio fills the list with the items that have something
// open for the action; the marked rows are stored by "&Gravar" in one unit.
class TfrmItensAprovados : public QDialog {
    Q_OBJECT
public:
    TfrmItensAprovados(int rqRegistro, ModoDecisao modo, std::vector<LinhaDecisao> linhas,
                       QWidget* parent = nullptr);

    const std::vector<LinhaDecisao>& linhas() const { return linhas_; }

    // The header: the portfolio's current requisition, read-only.
    void MostrarRequisicao(int numero, const QDateTime& solicitada, const QDateTime& entrega);

    QTableWidget* grid = nullptr;
    QCheckBox* ChTodos = nullptr;
    QLineEdit *EdRequisicao = nullptr, *EdDataSolicitada = nullptr, *EdDataEntrega = nullptr;
    QLineEdit *EdOperacao = nullptr, *EdDescOperacao = nullptr, *EdQuantidade = nullptr, *EdData = nullptr,
              *EdProduto = nullptr;
    QLabel* LbQuantidade = nullptr;
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;

public slots:
    // Marks or unmarks the row: a marked row takes the server's date and,
    // when it has none, the open quantity.
    void AlternarMarca(int linha);
    void TodosClick(bool todos);
    // The operation typed, padded to four digits and looked up in every
    // company (incoming when buying or rejecting, outgoing when serving):
    // the row takes its code and description; an unknown one is refused.
    bool OperacaoExit();
    void BtnGravarClick();
    void BtnCancelarClick();
    // Refused while a row is marked.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrar();
    void mostrarPainel();
    bool lerPainel();

    int rq_;
    ModoDecisao modo_;
    std::vector<LinhaDecisao> linhas_;
    int atual_ = -1;
};

}  // namespace kv::purchasing
