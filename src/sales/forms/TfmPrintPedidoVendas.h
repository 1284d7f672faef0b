#pragma once

#include "sales/SalesServices.h"
#include "ui/ReportDocument.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kv::sales {

// "Impressão de Pedido de Vendas": how one order is printed (four print
// types, totals and unit values) and, for a known client, the client's
// observations. The caller fills the inputs, shows it modally and frees it.
class TfmPrintPedidoVendas : public QDialog {
    Q_OBJECT
public:
    explicit TfmPrintPedidoVendas(QWidget* parent = nullptr);

    using Request = OrderPrintRequest;
    using Result = OrderPrintResult;
    void applyRequest(const Request& request);
    Result handBack() const { return {}; }

    // Inputs.
    QString ReduzidoCliente;
    QString CodigoCliente;
    int NumeroPedido = 0;
    QString EmpresaPedido;
    void definirValorTotal(const QString& texto);
    void definirMensagem(const QStringList& linhas);

    int tipoImpressao() const;
    void definirTipoImpressao(int tipo);
    QCheckBox* totais() const { return totais_; }
    QCheckBox* unitario() const { return unitario_; }
    QGroupBox* painelObservacao() const { return painelObs_; }
    QPlainTextEdit* observacoes() const { return obs_; }
    QPushButton* botaoImprimir() const { return imprimir_; }

    void Imprimir();

    // Where the layouts and the contract are shown; the shared report preview
    // and the text-print preview unless a test sets others.
    static void setPreview(std::function<void(const ui::ReportDocument&)> preview);
    static void setContractViewer(std::function<void(const QString& arquivo)> viewer);
    // The folder of the contract templates; the program's folder by default.
    static void setPastaModelos(const QString& pasta);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QButtonGroup* tipo_ = nullptr;
    QCheckBox* totais_ = nullptr;
    QCheckBox* unitario_ = nullptr;
    QGroupBox* painelObs_ = nullptr;
    QPlainTextEdit* obs_ = nullptr;
    QPlainTextEdit* mensagem_ = nullptr;
    QLineEdit* total_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    bool mostrado_ = false;
};

}  // namespace kv::sales
