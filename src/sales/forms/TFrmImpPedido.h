#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kv::sales {

// "Impressão de Pedido": prints a range of the current company's orders by
// number, issue date or expected delivery date, as text lines on the text
// printer (or its preview), or hands the range's first order to the print
// options. The printer chosen here is the program's printer; the system's
// default printer is never changed.
class TFrmImpPedido : public QDialog {
    Q_OBJECT
public:
    explicit TFrmImpPedido(QWidget* parent = nullptr);

    QComboBox* CBprinter = nullptr;
    QLabel *STtipo = nullptr, *STonde = nullptr;
    QSpinBox* SpEdVias = nullptr;
    QCheckBox* CBPreview = nullptr;
    QComboBox* CoOrdem = nullptr;
    QLineEdit *edtINicial = nullptr, *edtFinal = nullptr;
    QLineEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr;
    QRadioButton *rbGrafico = nullptr, *rbTexto = nullptr;
    QPushButton* btnImprimir = nullptr;

    void Imprimir();
    // The text preview; the shared text preview unless a test sets another.
    static void setTextPreview(std::function<void(const QString& arquivo, int linhas)> preview);

private:
    void ordemMudou();
    void impressoraMudou();
};

}  // namespace kv::sales
