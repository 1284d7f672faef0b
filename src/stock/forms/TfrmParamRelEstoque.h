#pragma once

#include "stock/RelatorioEstoque.h"
#include "ui/forms/TFormBase.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class ReportPrinterBox;
class TfrmListFilt;
}  // namespace kv::ui

namespace kv::stock {

// "Parâmetros Relatório - Estoque": the balance of each product at a date
// or the movements of a period, filtered by company, division, movement
// type and product or group. The profile bar is hidden: the dates, kinds,
// report and order follow the user's default profile, and the form keeps
// its values per company in KVMARLO.INI as well.
class TfrmParamRelEstoque : public ui::TFormBase {
    Q_OBJECT
public:
    explicit TfrmParamRelEstoque(QWidget* parent = nullptr);

    QRadioButton *rgRelatorioSaldo = nullptr, *rgRelatorioMov = nullptr;
    QRadioButton *rgrAgruparProduto = nullptr, *rgrAgruparGrupo = nullptr;
    QLineEdit *MaDataI = nullptr, *MaDataF = nullptr;
    QGroupBox* gbMovimentacoes = nullptr;
    QCheckBox *cbMovEnt = nullptr, *cbMovSai = nullptr, *cbMovRet = nullptr, *cbMovAju = nullptr,
              *cbMovInv = nullptr, *cbMovDev = nullptr, *cbMovTrf = nullptr, *cbMovTod = nullptr;
    QGroupBox* rgSaldo = nullptr;
    QList<QRadioButton*> saldos;  // "Positivo" .. "Todos"
    QGroupBox* rgOrdem = nullptr;
    QRadioButton *rgOrdemProduto = nullptr, *rgOrdemData = nullptr;
    ui::TfrmListFilt *frmEmpresa = nullptr, *frmDivisao = nullptr, *frmMovimentacao = nullptr,
                     *frmProduto = nullptr;
    QRadioButton *rbProd = nullptr, *rbGrupo = nullptr;
    QPlainTextEdit* Mem_Mensagem = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton *BitBtnImprimir = nullptr, *BitBtnSair = nullptr;

    QString coluna() const { return coluna_; }
    FiltroRelatorioEstoque filtro() const;
    ClasseSaldo classe() const;

public slots:
    void rgRelatorioClick();
    void cbMovTodClick();
    void cbMovOutroClick(bool marcado);
    // False when nothing was printed.
    bool BitBtnImprimirClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QCheckBox*> tiposMovimento() const;
    CabecalhoRelatorioEstoque cabecalho() const;
    void habilitar();
    QString coluna_;
};

}  // namespace kv::stock
