#pragma once

#include "stock/forms/CabecalhoEstoque.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::stock {

// "Histórico de Produto": one product's stock movements in a company and
// division over a period, each with the balance right after it, and below
// them the document behind the selected movement. It only reads. The header
// is kept per company in KVMARLO.INI.
class TfrmConsInventario : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConsInventario(QWidget* parent = nullptr);
    ~TfrmConsInventario() override;

    QLineEdit* edtCodEmp = nullptr;
    QLineEdit* edtCodDivisao = nullptr;
    QLineEdit* edtCodProduto = nullptr;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    // "Exibir": ids 0..7, Entrada .. Transferência, Todos.
    QButtonGroup* rgExibir = nullptr;
    QPushButton* btnConsultar = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* BtnSair = nullptr;
    ui::TKvDBGrid* dbGridMovimento = nullptr;
    ui::TKvDBGrid* dbgDetalhe = nullptr;
    db::DataSet* cdsMovimento = nullptr;
    db::DataSet* cdsVW_Movimento_Estoque = nullptr;

    QStringList cabecalhoExportacao() const;

public slots:
    void edtCodEmpExit();
    void edtCodDivisaoExit();
    void edtCodProdutoExit();
    void MaDataIEnter();
    void MaDataFEnter();
    // False when a check refused the query.
    bool btnConsultarClick();
    void btnLimparClick();
    // The detail of the current movement.
    void carregarDetalhe();
    bool N1Click(const QString& arquivo = {});

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void restaurar();
    void gravar();

    CampoCodigo empresa_, divisao_, produto_;
    QString campoProduto_;
    bool gravado_ = false;
};

}  // namespace kv::stock
