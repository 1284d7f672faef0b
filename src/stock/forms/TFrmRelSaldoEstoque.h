#pragma once

#include "stock/RelatorioSaldoEstoque.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::stock {

// "Saldo de Estoque": the company's products' balance at a date, grouped by
// a range of groups or as one list, in reais or converted by an index.
class TFrmRelSaldoEstoque : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRelSaldoEstoque(QWidget* parent = nullptr);

    QLineEdit* MaDataI = nullptr;
    QLineEdit *MaGr_Registro_ini = nullptr, *MaGr_Registro_fim = nullptr;
    QLabel *St_grupo_ini = nullptr, *St_grupo_fim = nullptr;
    QLineEdit *MaPR_Registro_ini = nullptr, *MaPR_Registro_fim = nullptr;
    QLabel *StPR_Registro_ini = nullptr, *StPR_Registro_fim = nullptr;
    QCheckBox* CheckBox_MaiorZero = nullptr;
    QCheckBox* cbMoeda = nullptr;
    QComboBox* coMoeda = nullptr;
    QRadioButton *rbCodigo = nullptr, *rbDescricao = nullptr;
    QCheckBox* ckbReais = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton *BitBtnImprimir = nullptr, *BitBtnSair = nullptr;

    FiltroSaldoEstoque filtro() const;

public slots:
    void MaGr_Registro_iniExit();
    void MaGr_Registro_fimExit();
    void MaPR_Registro_iniExit();
    void MaPR_Registro_fimExit();
    void cbMoedaClick();
    // False when nothing was shown.
    bool BitBtnImprimirClick();

private:
    QString tipo_, coluna_;
    QList<int> indices_;  // IE_REGISTRO, line for line with coMoeda
};

}  // namespace kv::stock
