#pragma once

#include "finance/recurring/FleetReader.h"
#include "finance/recurring/MonthlyBillingRun.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace kv::finance::recurring {

// "Gerar Fixos Mensais": the month's fixed revenues and manual entries
// billed into service invoices, titles and commissions, for all active
// clients, a day range of due days or one client.
class TFRMGeraFixoMensal : public QWidget {
    Q_OBJECT
public:
    explicit TFRMGeraFixoMensal(QWidget* parent = nullptr);

    // The fleet, when the workstation has its source.
    std::function<std::optional<FleetReader>()> frota;
    // The number prompt of a series with no invoice yet; an input box by
    // default.
    MonthlyBillingNumbers::Perguntar perguntarNumero;
    // Shows the list of settled automatic titles; a text print preview by
    // default.
    std::function<void(const QStringList&)> imprimirTitulosBaixados;

    // The request the fields make.
    MonthlyBillingRequest pedido() const;

    QLineEdit* maMesReferencia = nullptr;
    QLineEdit* maDataEmissao = nullptr;
    QLineEdit* maCliente = nullptr;
    QLabel* stCliente = nullptr;
    QLineEdit* MaDiaI = nullptr;
    QLineEdit* MaDiaF = nullptr;
    QLineEdit* edtSerie = nullptr;
    QCheckBox* ckNumeracaoSequencial = nullptr;
    QLabel* lanumeroNF = nullptr;
    QLineEdit* edtNumeroNF = nullptr;
    QProgressBar* prGeraFixos = nullptr;
    QPushButton* BtnGerar = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void BtnGerarClick();
    void MaDiaIExit();
    void diasMudaram();
    // False when the typed client is not found (notice shown).
    bool maClienteExit();
    // False when the series is not one the company issues (notice shown).
    bool edtSerieExit();
    void SpClienteClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarCliente(int codigo);
    int cliente_ = 0;  // the chosen client's CFCODIGO
};

}  // namespace kv::finance::recurring
