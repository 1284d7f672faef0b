#pragma once

#include "finance/receivables/ReceivablesServices.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmGerarTitulo;
}

namespace kv::finance::receivables {

// "Parcelas das Duplicatas": shows a document's generated instalment plan and
// lets the user rebuild its dates, switch the suffixes, edit an instalment,
// mark instalments to settle at once and use part of the party's advance
// balance. Other subsystems open it by class name with the plan in an
// InstalmentDialogRequest and get the edited plan back; a plan whose
// generation failed is never confirmed.
class TfrmGerarTitulo : public QDialog {
    Q_OBJECT
public:
    using Request = InstalmentDialogRequest;
    using Result = InstalmentDialogResult;

    explicit TfrmGerarTitulo(QWidget* parent = nullptr);
    ~TfrmGerarTitulo() override;

    void applyRequest(const Request& pedido);
    Result handBack() const;

    Ui::TfrmGerarTitulo* ui() const { return ui_.get(); }
    InstalmentPlan& plano() { return plano_; }

    bool Confirmado = false;
    QString DocumentoParte;
    int ContaBaixa = 0;
    int TipoBaixa = 0;
    QString CodigoTipoBaixa;
    Decimal SaldoEncontrado;
    Decimal ValorProposto;

    // Receivables: true when no instalment is marked, or when the
    // automatic-settlement dialog confirmed an account and a type.
    bool ValidarBaixas();

public slots:
    void FormShow();
    void BT_GravarClick();
    void BtnCancelarClick();
    void BT_ReformularDatasClick();
    void CK_MarcarTodasClick();
    void CK_UtilizarSaldoClick();
    void E_ValorAUtilizarExit();
    void CheckBox_SufixoClick();
    void RadioGroup_DocClick();
    void RaIntervaloClick();
    void DG_DadosDblClick(int linha);

private:
    void mostrarParcelas();
    void mostrarErro();

    std::unique_ptr<Ui::TfrmGerarTitulo> ui_;
    InstalmentPlan plano_;
};

}  // namespace kv::finance::receivables
