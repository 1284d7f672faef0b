#pragma once

#include "ui/InvoiceFormRequests.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv::invoicing {

class TdmNotaSaida;

// "Cancelamento de Nota Fiscal de Saída": the invoice to cancel (series and
// number, typed or searched), the way (cancel only, or cancel and generate a
// new invoice under the proposed number) and the reason. The cancellation
// itself is CancelarNotaSaida.
class TFrmCancelamentoNFSaida : public QDialog {
    Q_OBJECT
public:
    // Unless `origem` is "NF" the last goods series goes into both series and
    // the form makes its own invoice data module; with "NF" (the NF-e form)
    // it works on `dm`, the caller's, and leaves it to the caller.
    static TFrmCancelamentoNFSaida* CreateOrigem(QWidget* owner, const QString& origem,
                                                 TdmNotaSaida* dm = nullptr);
    ~TFrmCancelamentoNFSaida() override;

    // Registers the form by class name, with its typed request for the
    // forms of other subsystems.
    static void registrar();

    using Request = ui::CancelarNotaSaidaRequest;
    using Result = ui::CancelarNotaSaidaResult;
    // The invoice of the request filled in as the NF-e form fills it.
    void applyRequest(const Request& pedido);
    Result handBack() const { return resultado_; }

    QString Origem;
    QString TipoNota;  // NF_TIPO of the invoice chosen, or of the one typed when only one kind has its number

    QLineEdit* MaSerie = nullptr;
    QLineEdit* MaCancelada = nullptr;
    QToolButton* SpNf_Registro = nullptr;
    QGroupBox* RaForma = nullptr;
    QRadioButton* forma01 = nullptr;
    QRadioButton* forma02 = nullptr;
    QLineEdit* MaSerieCancel = nullptr;
    QLineEdit* MaGerada = nullptr;
    QLineEdit* edtCancelada = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnSair = nullptr;

    TdmNotaSaida& dataModule() { return *dm_; }

public slots:
    void BtnGravarClick();
    void BtnSairClick();
    void SpNf_RegistroClick();
    void MaCanceladaExit();
    void MaSerieExit();
    void RaFormaExit();
    void MaGeradaExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFrmCancelamentoNFSaida(QWidget* owner, const QString& origem, TdmNotaSaida* dm);
    void limpar();
    QString ProximaNota() const;

    Result resultado_;
    std::unique_ptr<TdmNotaSaida> proprio_;
    TdmNotaSaida* dm_ = nullptr;
};

}  // namespace kv::invoicing
