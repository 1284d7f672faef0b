#pragma once

#include "finance/recurring/PreInvoiceReport.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::finance::recurring {

// "Relatório Pré-Nota": the filter of the pre-invoice report and its
// printer; "&Imprimir" previews or prints it.
class TfrmRelPreNota : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRelPreNota(QWidget* parent = nullptr);

    // The fleet, when the workstation has its source (the fleet database by
    // default).
    std::function<std::optional<FleetReader>()> frota;

    // The request the fields make.
    PreInvoiceReport::Pedido pedido() const;

    QLineEdit* MaMesReferencia = nullptr;
    QLineEdit* MaEmpresa = nullptr;
    QLabel* LbEmpresa = nullptr;
    QLineEdit* EdClienteInicial = nullptr;
    QLabel* LbClienteInicial = nullptr;
    QLineEdit* EdClienteFinal = nullptr;
    QLabel* LbClienteFinal = nullptr;
    QCheckBox* CkCorrespondencia = nullptr;
    QCheckBox* CkFaturamento = nullptr;
    QCheckBox* CkCobranca = nullptr;
    QCheckBox* CkEntrega = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void MaEmpresaExit();
    // Leaving a client field; false when the client is not found (notice shown).
    bool clienteExit(QLineEdit* edit);
    void BtnImprimirClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int clienteInicial_ = 0;
    int clienteFinal_ = 0;
};

}  // namespace kv::finance::recurring
