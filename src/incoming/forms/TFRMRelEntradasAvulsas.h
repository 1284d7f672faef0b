/*
 * Declares the window that gathers the goods entries report's selection and prints it. The field
 * widgets are public, and the slots work directly on their contents, so filtro() gives whatever
 * they hold at the time of the call.
 */
#pragma once

#include "incoming/RelatorioEntradasAvulsas.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::incoming {

// "Relatório Entradas Avulsas": the selection of the goods entries report.
class TFRMRelEntradasAvulsas : public QWidget {
    Q_OBJECT
public:
    explicit TFRMRelEntradasAvulsas(QWidget* parent = nullptr);

    QLineEdit* MaEmpresa = nullptr;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    QLineEdit* MaProduto = nullptr;
    QListWidget* ListBox_Produtos = nullptr;
    QCheckBox* ChBoDetalha = nullptr;
    QLineEdit* MaInicial = nullptr;
    QLineEdit* MaFinal = nullptr;
    QComboBox* CoOrdem = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BitBtnSair = nullptr;

    // Only reads: it neither checks the dates nor applies the Exit handlers' padding, so text set
    // from code should already be in its final form.
    FiltroEntradasAvulsas filtro() const;

public slots:
    void incluirProduto();
    void incluirTodos();
    void removerSelecionados();
    void MaEmpresaExit();
    void MaProdutoExit();
    void selecaoExit(QLineEdit* campo);
    // False when nothing was printed.
    bool imprimir();

private:
    // The company's purchase code type, fixed at construction.
    QString tipo_;
};

}  // namespace kv::incoming
