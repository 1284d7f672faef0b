#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::purchasing {

// "Impressão de Requisição": prints or previews the requisitions of one
// company numbered from "Inicial" to "Final". The callers set both numbers
// and the company before showing it modally.
class TfrmRelRequisicao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelRequisicao(QWidget* parent = nullptr);

    // The company whose requisitions print, as its code's number.
    int Empresa = 0;
    void setFaixa(int inicial, int final);
    // The dialog on one requisition of the company, shown modally.
    static void ImprimirRequisicao(QWidget* pai, int numero, const QString& empresa);

    QLineEdit* EdInicial = nullptr;
    QLineEdit* EdFinal = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnVisualizar = nullptr;
    QPushButton* BtnSair = nullptr;
    // Where the pages go: the shared preview or the program's printer.
    ui::ReportPrinterBox* impressora = nullptr;

public slots:
    void ImprimirClick();
    void VisualizarClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void emitir(bool previa);
};

}  // namespace kv::purchasing
