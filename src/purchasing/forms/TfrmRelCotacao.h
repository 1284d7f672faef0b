#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::purchasing {

// "Impressão de cotação": prints or previews the quotation sheets of one
// company numbered from "Inicial" to "Final", as a price analysis or as a
// price research.
class TfrmRelCotacao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelCotacao(QWidget* parent = nullptr);

    QString Empresa;  // the company whose quotations print
    QLineEdit *EdtInicial = nullptr, *edtFinal = nullptr;
    QRadioButton *RbAnalise = nullptr, *RbPesquisa = nullptr;
    QPushButton *BtnImprimir = nullptr, *btnVisualiza = nullptr, *BtnSair = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;

    // The dialog on one quotation of the company, shown modally.
    static void ImprimirCotacao(QWidget* pai, int numero, const QString& empresa);

public slots:
    void ImprimirClick();
    void VisualizarClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void emitir(bool previa);
};

}  // namespace kv::purchasing
