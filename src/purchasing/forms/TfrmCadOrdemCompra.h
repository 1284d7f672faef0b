#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "purchasing/OrdemCompraClassica.h"
#include "users/Rights.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace kv::purchasing {

// "Ordem de Compra": the classic purchase-order form. One order of the
// current company at a time, its items, and on the " Parcelas " tab the
// payable titles its save created through the instalment dialog.
class TfrmCadOrdemCompra : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCadOrdemCompra(QWidget* parent = nullptr);

    // The instalment dialog (tests hand their own answer).
    using DialogoParcelas = std::function<std::optional<finance::receivables::InstalmentDialogResult>(
        QWidget*, const finance::receivables::InstalmentDialogRequest&)>;
    static DialogoParcelas& dialogoParcelas();

    void setDireitos(const users::Rights& direitos);
    // Shows the order of that key (0: none).
    void AbrirOrdem(int ocRegistro);
    const OrdemCompraClassica& ordem() const { return ordem_; }
    bool editando() const { return editando_; }

    // The item grid's rows: a new one, and the current one deleted (asked).
    void NovoItem();
    void ExcluirItem();

    QPushButton *TBtnIncluir = nullptr, *TBtnEditar = nullptr, *TBtnExcluir = nullptr, *TBtnLocalizar = nullptr,
                *BtnVerLog = nullptr, *BtnImprimir = nullptr, *BtnVisualizar = nullptr, *BtnGravar = nullptr,
                *BtnCancelar = nullptr, *BtnSair = nullptr, *BiBtTitulo = nullptr;
    QTabWidget* Abas = nullptr;
    QLineEdit *EdCodigo = nullptr, *EdEmissao = nullptr, *EdPrevisao = nullptr, *EdRequisicao = nullptr,
              *EdOperacao = nullptr,
              *EdFornecedor = nullptr, *EdFormaPagto = nullptr, *EdEmpresa = nullptr, *EdEntrega = nullptr,
              *EdComprador = nullptr, *EdContato = nullptr, *EdObs1 = nullptr, *EdObs2 = nullptr, *EdObs3 = nullptr,
              *EdObs4 = nullptr, *EdVlrFrete = nullptr, *EdSubTotal = nullptr, *EdPercDesconto = nullptr,
              *EdVlrDesconto = nullptr, *EdTotal = nullptr, *EdTotalParcelas = nullptr, *EdValorOrdem = nullptr;
    QLabel *LbOperacao = nullptr, *LbFornecedor = nullptr, *LbFormaPagto = nullptr, *LbEmpresa = nullptr,
           *LbEntrega = nullptr, *LbComprador = nullptr;
    // The order's cost centre: hidden, shown as the order or its operation
    // gives it.
    QLineEdit* EdCentroCusto = nullptr;
    QLabel* LbCentroCusto = nullptr;
    QRadioButton *RbFreteAPagar = nullptr, *RbFretePago = nullptr;
    QList<QRadioButton*> RbSituacao;
    QTableWidget *GridItens = nullptr, *GridTitulos = nullptr;

public slots:
    void IncluirClick();
    void EditarClick();
    void ExcluirClick();
    void LocalizarClick();
    void GravarClick();
    void CancelarClick();
    // The change log of the order's header (ORDCOMPRA) or items (ORDCITENS).
    void VerLog(const QString& tabela);
    void TituloClick();
    // Imprimir, or Visualizar: the order through its print.
    void ImprimirClick(bool visualizar);
    // F2 beside "Requisição": an approved requisition chosen, its items
    // appended to the order being edited.
    void ImportarRequisicaoClick();
    // F2 in the item grid's "Produto" column: a product chosen into the
    // current item when it has no product yet, else into a new one.
    void PesquisarProdutoItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void habilitar();
    void mostrarOrdem();
    void mostrarItens();
    void mostrarTotais();
    void mostrarTitulos();
    void limparDescricoes();
    void MostrarCentroCusto();
    bool lerCabecalho();
    bool sairCampo(QLineEdit* campo);
    // F2: the code edit's search.
    void Pesquisar(QLineEdit* campo);
    void itemEditado(int linha, int coluna);

    users::Rights direitos_;
    OrdemCompraClassica ordem_;
    bool aberta_ = false;   // an order is shown
    bool editando_ = false; // edit or insert state
    bool preenchendo_ = false;
    int ultimoItem_ = 0;
    int numeroProposto_ = 0;
    QList<TituloOrdem> titulos_;
};

}  // namespace kv::purchasing
