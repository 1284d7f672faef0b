#pragma once

#include "finance/payables/PayableSettlement.h"
#include "finance/payables/PayablesServices.h"
#include "finance/titles/forms/SettlementWindow.h"
#include "platform/Decimal.h"

#include <QDate>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TfrmBaixaFornecedor;
}

namespace kv::finance::payables {

// "Baixa de Títulos a Pagar": settles the one payable title its caller
// hands it (a shortfall becomes a discount or remainder titles, an excess
// interest and fine), mirrors it as a receivable where the company asks for
// it, or shows a settled title and cancels its settlement together with the
// other titles of its cheque. A settlement's writes, remainder titles
// included, are one unit of work; so are a cancellation's.
class TfrmBaixaFornecedor : public titles::SettlementWindow {
    Q_OBJECT
public:
    using Request = SettlementRequest;
    using Result = SettlementResult;

    explicit TfrmBaixaFornecedor(QWidget* parent = nullptr);
    ~TfrmBaixaFornecedor() override;

    void applyRequest(const Request& pedido);
    Result handBack() const { return resultado_; }

    // The rights of the menu "FrmBaixaFornecedor" for the logged user: its
    // Excluir right is "Cancelar Baixa".
    void carregarDireitos();
    void setPodeExcluir(bool pode);

    Ui::TfrmBaixaFornecedor* ui() const { return ui_.get(); }

    // Set by the caller before the form is shown.
    bool AbertoPorTitulo = false;
    int TituloRegistro = 0;
    int Modo = 1;
    QString TipoCodigo;
    int ContaCodigo = 0;
    QString Cheque;
    QDate DataBaixa;
    Decimal ValorTitulo;
    bool TituloImposto = false;
    QString Referencia;
    QDate DataApuracao;
    QString Empresa;
    QString EmpresaOrigem;

    // Filled by the form.
    int TitulosCancelados = 0;
    int ContaRegistro = 0;
    int TituloReplicado = 0;
    bool ReplicaGravada = false;

    // The authorisation of a cancellation of another user's settlement; the
    // supervisor dialog unless a test puts its own.
    std::function<bool(int usuario)> autorizarTitulo;

public slots:
    void FormShow();
    void MaContaExit();
    void MaTipoExit();
    void SpContaClick();
    void SpTipoClick();
    void BtnGravarClick();
    void btnReplicarClick();
    void TBtnExcluirClick();
    void BtnCancelarClick();
    void BtnSairClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
    void pesquisarTipo() override;
    void pesquisarConta() override;

private:
    void ativar();
    QString empresaDoTitulo() const;
    // Checks and settles with the values on screen; with `replica` the
    // mirror's key is recorded with it. False when nothing was settled.
    bool baixar(int replica);
    // The values on screen when every check before writing passes.
    std::optional<PayableSettlement::Pedido> conferir();

    std::unique_ptr<Ui::TfrmBaixaFornecedor> ui_;
    QString empresaTitulo_;
    int fornecedorOrigem_ = 0;
    int usuarioBaixa_ = 0;
    int tipoTitulo_ = 0;    // TP_REGISTRO of the title as read
    int tipoRegistro_ = 0;  // the key bound to the type edit
    int movimento_ = 0;
    int contaTitulo_ = 0;
    int contaAceita_ = 0;  // an account of another company the user chose to go on with
    bool carregado_ = false;
    bool podeExcluir_ = false;
    QString historico_;
    QString rotuloReferencia_;
    Result resultado_;
};

}  // namespace kv::finance::payables
