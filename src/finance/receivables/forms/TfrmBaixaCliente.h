#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "finance/titles/forms/SettlementWindow.h"
#include "platform/Decimal.h"

#include <QDate>

#include <memory>

namespace Ui {
class TfrmBaixaCliente;
}

namespace kv::finance::receivables {

// "Baixa de Títulos a Receber": settles one receivable title for the amount
// received (interest, fine and discount follow from it; a shortfall becomes
// a discount or remainder titles), or shows a settled title and cancels its
// settlement. Everything a settlement writes, remainder titles included,
// goes into one unit of work, committed after the settlement procedure and
// rolled back on failure or when the form closes without it.
class TfrmBaixaCliente : public titles::SettlementWindow {
    Q_OBJECT
public:
    using Request = ClientSettlementRequest;
    using Result = ClientSettlementResult;

    explicit TfrmBaixaCliente(QWidget* parent = nullptr);
    ~TfrmBaixaCliente() override;

    void applyRequest(const Request& pedido);
    Result handBack() const { return resultado_; }

    // Whether "Cancelar Baixa" may be used (the delete right on the form).
    void setPodeExcluir(bool pode) { podeExcluir_ = pode; }
    // Loads that right from the user's rights on the settlement menu item,
    // whichever form opens it.
    void carregarDireitos();

    Ui::TfrmBaixaCliente* ui() const { return ui_.get(); }

    // Set by the opener before the form is shown.
    int Registro = 0;
    bool PorTitulo = true;
    int Modo = 1;  // 1 settle an open title, 3 show a settled one
    QString Aviso;
    QString CodigoTipo;
    int CodigoConta = 0;
    QDate Vencimento;
    Decimal ValorTitulo;
    QString Empresa;

    int ContaRegistro = 0;

public slots:
    void FormShow();
    void MaTipoExit();
    void MaContaExit();
    void MaBaixaExit();
    void BtTipoClick();
    void BtContaClick();
    void BtnBaixarClick();
    void BtnCancelarBaixaClick();
    void BtnSairClick();

protected:
    void showEvent(QShowEvent* event) override;
    void pesquisarTipo() override;
    void pesquisarConta() override;

private:
    void ativar();

    std::unique_ptr<Ui::TfrmBaixaCliente> ui_;
    bool carregado_ = false;
    bool podeExcluir_ = false;
    bool compensacaoEditavel_ = false;
    Result resultado_;
};

}  // namespace kv::finance::receivables
