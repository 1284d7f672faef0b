#pragma once

#include "sales/LooseSalesReport.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::sales {

// "Relatórios de Saidas Avulsas": the company, the period, the products the
// exits must contain, the document range and order, the items on request.
class TFrmRelSaidaAvulsa : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRelSaidaAvulsa(QWidget* parent = nullptr);

    // The filter as the fields hold it.
    LooseSalesReportFilter filtro() const;
    void incluirProduto();      // "+"
    void incluirTodos();        // "++"
    void removerSelecionados(); // "-"
    void imprimir();

    QLineEdit* MaEmpresa = nullptr;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    QCheckBox* ChBoDetalha = nullptr;
    QLineEdit* MaProduto = nullptr;
    QListWidget* lbProdutos = nullptr;  // the key of each line in its data
    QLineEdit* EdSelecaoInicial = nullptr;
    QLineEdit* EdSelecaoFinal = nullptr;
    QComboBox* CbOrdem = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BitBtnSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kv::sales
