#pragma once

#include "stock/forms/CabecalhoEstoque.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::stock {

// "Consulta Saldo do Produto": the products of a company with their balance
// and average cost at a base date in one division, the quantity reserved
// and the quantity bought and not received. It only reads. The header is
// kept per company in KVMARLO.INI from one opening to the next.
class TfrmEstoqueConsultaSaldo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEstoqueConsultaSaldo(QWidget* parent = nullptr);
    ~TfrmEstoqueConsultaSaldo() override;

    QLineEdit* edtCodEmp = nullptr;
    QLineEdit* edtCodDivisao = nullptr;
    QLineEdit* edtCodProduto = nullptr;
    QLineEdit* MaGr_Registro_ini = nullptr;
    QLineEdit* MaData = nullptr;
    QCheckBox* chkSaldo = nullptr;
    QPushButton* btnConsultar = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* BtnSair = nullptr;
    QLabel* lblRegistros = nullptr;
    ui::TKvDBGrid* dbGridMovimento = nullptr;
    db::DataSet* cdsProduto = nullptr;

    // The PRODUTOS column product codes are typed in.
    QString campoProduto() const { return campoProduto_; }
    // The header lines of the export.
    QStringList cabecalhoExportacao() const;

public slots:
    void edtCodEmpExit();
    void edtCodDivisaoExit();
    void edtCodProdutoExit();
    void MaGr_Registro_iniExit();
    // False when a check refused the query (the previous list stays).
    bool btnConsultarClick();
    void btnLimparClick();
    void dbGridMovimentoTitleClick(int index);
    // "Exportar para Microsoft Excel...": asks for the file unless given.
    bool N1Click(const QString& arquivo = {});

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void restaurar();
    void gravar();

    CampoCodigo empresa_, divisao_, produto_, grupo_;
    QString campoProduto_;
    bool gravado_ = false;
};

}  // namespace kv::stock
