#pragma once

#include "stock/ContaCorrenteEstoque.h"
#include "stock/forms/CabecalhoEstoque.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
class TfrmListFilt;
}  // namespace kv::ui

namespace kv::stock {

// "Estoque Conta Corrente - por Produto": the period, a range of products,
// a stock operation and product groups; "&Imprimir" shows the statement.
class TFrmEstoqueContaCorrente : public QDialog {
    Q_OBJECT
public:
    explicit TFrmEstoqueContaCorrente(QWidget* parent = nullptr);

    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    QLineEdit* MaPR_Registro_ini = nullptr;
    QLineEdit* MaPR_Registro_fim = nullptr;
    QLineEdit* MaOS_REGISTRO = nullptr;
    ui::TfrmListFilt* frmGrupoProduto = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Imprimir"
    QPushButton* BitBtnSair = nullptr;

    QString descricaoInicial() const;
    QString descricaoFinal() const;
    QString descricaoOperacao() const;
    FiltroContaCorrente filtro() const;

public slots:
    void MaPR_Registro_iniExit();
    void MaPR_Registro_fimExit();
    void MaOS_REGISTROExit();
    // False when nothing was shown.
    bool BitBtn1Click();

private:
    QString codigoDigitado(const QString& texto) const;

    CampoCodigo inicial_, final_, operacao_;
    QString tipo_;
    QString coluna_;
};

}  // namespace kv::stock
