#pragma once

#include "purchasing/DecisoesRequisicao.h"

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

    QTableWidget* grid = nullptr;
    QCheckBox* ChTodos = nullptr;
    QLineEdit *EdOperacao = nullptr, *EdDescOperacao = nullptr, *EdQuantidade = nullptr, *EdData = nullptr;
    QLabel* LbQuantidade = nullptr;
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;

public slots:
    // Marks or unmarks the row: a marked row takes the server's date and,
    // when it has none, the open quantity.
    void AlternarMarca(int linha);
    void TodosClick(bool todos);
    void BtnGravarClick();
    void BtnCancelarClick();
    // Refused while a row is marked.
    void reject() override;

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
