#pragma once

#include "stock/forms/CabecalhoEstoque.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::stock {

// "Estoque - Inventário": every product of a company with its balance and
// average cost on the day before the inventory date; the counts typed over
// them are posted together, under one number and one unit of work, by
// "&Inventariar". The header is kept per company in KVMARLO.INI.
class TfrmEstoqueInventario : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEstoqueInventario(QWidget* parent = nullptr);
    ~TfrmEstoqueInventario() override;

    QLineEdit* edtCodEmp = nullptr;
    QLineEdit* edtCodDivisao = nullptr;
    QLineEdit* edtCodProduto = nullptr;
    QLineEdit* MaGr_Registro_ini = nullptr;
    QLineEdit* edtCodInvent = nullptr;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataM = nullptr;
    QButtonGroup* rgOrdem = nullptr;  // 0 "Código", 1 "Descrição"
    QPushButton* btnConsultar = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* btnInventariar = nullptr;
    QPushButton* btnIndividual = nullptr;
    QPushButton* BtnSair = nullptr;
    QProgressBar* progresso = nullptr;
    QLabel* lblRegistros = nullptr;
    ui::TKvDBGrid* dbGridMovimento = nullptr;
    db::DataSet* cdsProduto = nullptr;

    // Types a count over a row (the grid's editor does the same).
    bool digitarContagem(int linha, const QString& campo, const QString& texto);
    QStringList cabecalhoExportacao() const;

public slots:
    void edtCodEmpExit();
    void edtCodDivisaoExit();
    void edtCodProdutoExit();
    void MaGr_Registro_iniExit();
    void edtCodInventExit();
    void MaDataIExit();
    bool btnConsultarClick();
    void btnLimparClick();
    // True when the inventory was posted.
    bool btnInventariarClick();
    void btnIndividualClick();
    bool N1Click(const QString& arquivo = {});

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void restaurar();
    void gravar();

    CampoCodigo empresa_, divisao_, produto_, grupo_, inventario_;
    QString campoProduto_;
    int ultimoMovimento_ = 0;
    bool gravado_ = false;
};

}  // namespace kv::stock
