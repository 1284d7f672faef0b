#pragma once

#include <QImage>

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TFrmConsultaFornecedor;
}

namespace kv::ui {
class ReportDocument;
class TfrmListFilt;
}  // namespace kv::ui

namespace kv::registries {

// "Relatório de Fornecedores": the suppliers filtered by company, one
// supplier, registration type, situation (with a range of inactivation
// dates) and lines of business, previewed or printed.
class TFrmConsultaFornecedor : public QWidget {
    Q_OBJECT
public:
    explicit TFrmConsultaFornecedor(QWidget* parent = nullptr);
    ~TFrmConsultaFornecedor() override;

    Ui::TFrmConsultaFornecedor* pagina() const { return ui_.get(); }
    ui::TfrmListFilt* frmListFilt = nullptr;
    // The key of the supplier chosen in the supplier filter; 0 when none.
    int fornecedor() const { return fornecedor_; }

    // Where a finished report goes: the preview, or the printer with the
    // number of copies. Replaceable by tests.
    std::function<void(const ui::ReportDocument&)> visualizar;
    std::function<void(const ui::ReportDocument&, int copias)> imprimir;

public slots:
    void BitBtnImprimirClick();
    void BitBtnSairClick();
    void rbTodosClick();
    void SpEmpresaClick();
    void MaEmpresaExit();
    void spFornecedorInicialClick();
    void edtFornecedorInicialExit();
    void BitBtnSetupClick();
    void BitBtn1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarImpressora();

    std::unique_ptr<Ui::TFrmConsultaFornecedor> ui_;
    int fornecedor_ = 0;
    QImage logo_;  // the company's, loaded when the form opens
};

}  // namespace kv::registries
