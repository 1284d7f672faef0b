#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::sales {

// "Módulo de Impressão" of the sales by period: dates, the optional index the
// purchase values are converted by, and the order of the lines.
class TFrmRelVendaPeriodo : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRelVendaPeriodo(QWidget* parent = nullptr);
    void imprimir();

    QLineEdit* MaEdDataInicial = nullptr;
    QLineEdit* MaEdDataFinal = nullptr;
    QCheckBox* cbMoeda = nullptr;
    QComboBox* coMoeda = nullptr;
    QLineEdit* MaEdEmissao = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QRadioButton* rbDescricao = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btSair = nullptr;
};

}  // namespace kv::sales
