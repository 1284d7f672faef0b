#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "sales/OrderItemRules.h"
#include "sales/SalesOrder.h"
#include "sales/SalesServices.h"
#include "sales/StockMemory.h"
#include "users/Rights.h"

#include <QHash>
#include <QSet>

#include <QWidget>

#include <functional>
#include <optional>

class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace kv::sales {

// "Pedido de Venda": the older order form. The header's look-up edits, the
// product grid on the first tab, the service grid, a summary and the order's
// titles; items are typed straight into the grids. "&Gravar" checks the
// header, asks the instalment dialog for the titles when the order makes
// them, and saves order and titles in one go through the sales services.
class TfrmPedidoVendas : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPedidoVendas(QWidget* parent = nullptr);

    // Opened by another subsystem's form (the client registry).
    using Request = OlderOrderFormRequest;
    using Result = OlderOrderFormResult;
    void applyRequest(const Request& request);
    Result handBack() const { return {}; }

    // Columns of both item grids; the IPI pair shows once a product with IPI
    // is entered.
    enum Coluna {
        ColCodigo,
        ColDescricao,
        ColUnidade,
        ColQuantidade,
        ColUnitario,
        ColDesconto,
        ColValorDesconto,
        ColTotal,
        ColAlqComissao,
        ColComissao,
        ColStatus,
        ColAlqIpi,
        ColValorIpi,
        NumColunas
    };

    // Header edits (each code with the caption its look-up shows).
    QLineEdit* DBEdPV_NUMERO = nullptr;
    QDateEdit* DBEdPV_DTAEMISSAO = nullptr;
    QDateEdit* DBEdPV_DTASAIDA = nullptr;
    QLineEdit* MaOd_Registro = nullptr;
    QLabel* LaOperacao = nullptr;
    QLineEdit* MaskEdit_Reduzido = nullptr;
    QLabel* LaCliente = nullptr;
    QLineEdit* EdVe_Registro[4] = {};
    QLabel* LaVendedor[4] = {};
    QLineEdit* EdComissao[4] = {};
    QLineEdit* DBEdPV_TRANSPORTADORA = nullptr;
    QLabel* LaTransportadora = nullptr;
    QLineEdit* MaEndEntrega = nullptr;
    QLabel* LaEndEntrega = nullptr;
    QLineEdit* DBEdNF_FORMAFPG = nullptr;
    QLabel* LaFormaPagto = nullptr;
    QLineEdit* DBEdDESCRICAO_FORMAPAGTO = nullptr;
    QLineEdit* DBEdPV_COMPRADOR = nullptr;
    QLineEdit* DBEdPV_PEDIDO = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    // " Frete pago pelo Emitente " (PV_FRETE 'S'/'N') and " Tipo de
    // Transporte " (PV_TRANSPORTE 'R', 'A', 'F').
    QRadioButton* RbFreteSim = nullptr;
    QRadioButton* RbFreteNao = nullptr;
    QRadioButton* RbRodoviario = nullptr;
    QRadioButton* RbAereo = nullptr;
    QRadioButton* RbFerroviario = nullptr;
    QLabel* LaValorTotal = nullptr;
    QLabel* LaValorIpi = nullptr;
    QLineEdit* EdPV_VLRFRETE = nullptr;
    QLineEdit* EdPV_VLRSEGURO = nullptr;
    QLineEdit* EdPV_VLROUTRASDESP = nullptr;
    QLineEdit* DBEdit3 = nullptr;  // "Desconto %"
    QLineEdit* EdPV_VLRDESCONTO = nullptr;
    QLabel* LaResumo = nullptr;
    QLabel* LaSaldoEstoque = nullptr;  // the stock panel, when the company shows stock
    QLabel* LaLancado = nullptr;
    QLabel* LaSaldoFinal = nullptr;
    QTableWidget* GrProdutos = nullptr;
    QTableWidget* GrServicos = nullptr;
    QTableWidget* GrTitulos = nullptr;
    QLabel* LaTotalParcelas = nullptr;
    QTabWidget* PaCoPadrao = nullptr;
    QToolButton* TBtnIncluir = nullptr;
    QToolButton* TBtnEditar = nullptr;
    QToolButton* TBtnExcluir = nullptr;
    QToolButton* TBtnLocalizar = nullptr;
    QToolButton* sbVerLog = nullptr;
    // The product grid's pop-up "Ver Log": the audit log of the current item.
    QAction* VerLogItem = nullptr;
    // The approval panel: who approved the order and when (read only).
    QLineEdit* EdAprovadoPor = nullptr;
    QLabel* LaAprovadoPor = nullptr;
    QLineEdit* EdDataAprovacao = nullptr;
    QPushButton* Office97Button1 = nullptr;
    QPushButton* BitBtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    void sbVerLogClick();
    void VerLogItemClick();
    // The user's rights on the running menu item (the ones the menu loaded
    // when it ran the item, unless the opener hands others): they gate
    // "&Incluir", "&Editar", "E&xcluir", "&Localizar" and "Ver Log".
    void setDireitos(const users::Rights& direitos);
    const users::Rights& direitos() const { return direitos_; }
    // Del in an item grid: asks "Confirma Exclusão do Item ?" and takes the
    // current row out (its stock goes back to the remembered balance).
    void excluirItem(QTableWidget* grade);
    // F2 or the search button of a header code edit, and F2 in an item grid's
    // code column.
    void pesquisar(QLineEdit* edit);
    void pesquisarItem(QTableWidget* grade);
    void BitBtnGravarClick();
    void BtnCancelarClick();
    void Office97Button1Click();
    // Shows a stored order (its key), in browse state.
    void AbrirPedido(int pvRegistro);

    const SalesOrder& pedido() const { return pedido_; }
    bool editando() const { return editando_; }

    // The instalment dialog; the receivables' form by class name unless a
    // caller sets another.
    std::function<std::optional<finance::receivables::InstalmentDialogResult>(
        const finance::receivables::InstalmentDialogRequest&)>
        dialogoParcelas;
    // The searches; the shared ones unless a caller sets others. The order
    // search answers an order number, the item search a product code, the
    // header search the code chosen for the edit (empty: none).
    std::function<QString()> pesquisaPedido;
    std::function<QString(bool servico)> pesquisaItem;
    std::function<QString(QLineEdit* edit)> pesquisaCampo;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The row a new item is typed into: the blank one, else one appended.
    int linhaNova(QTableWidget* g);
    // Insert, Down past the last item and Enter in an item grid; true when
    // the key was the grid's.
    bool teclaDaGrade(QTableWidget* g, const QKeyEvent& k);

private:
    void montar();
    void habilitar(bool edicao);
    void limparCabecalho();
    void mostrarPedido();
    void mostrarTitulos();
    void mostrarTotal();
    void MostrarOperacao();
    void MostrarCliente();
    void MostrarVendedor(int slot);
    void MostrarTransportadora();
    void MostrarEnderecoEntrega();
    void MostrarFormaPagamento();
    // The header and the grids into `order` (values computed); false with a
    // message when a grid's code names no product.
    bool coletar(SalesOrder& order, bool avisar = true);
    bool coletarItens(QTableWidget* grade, bool servico, QList<OrderRow>& itens, bool avisar);
    // A code typed in a grid's "Produto" column: an unknown one asks
    // "... não Encontrado. \rDeseja Continuar ?"; Yes leaves the row for
    // another code, No drops the new row (or puts a stored row's code back).
    // A row's first known code gives it the grid's next item number.
    void codigoDigitado(QTableWidget* grade, int linha);
    std::optional<ProdutoDoItem> produtoDaGrade(bool servico, const QString& codigo) const;
    // Recomputes rows and totals after an edit of a grid or of a header value.
    void recalcular();
    void mostrarValores(const OrderRow& header);
    // The stock check of a product row whose code or quantity changed.
    void verificarEstoque(int linha, int coluna);
    bool mostraEstoque() const;
    void mostrarPainel(const StockMemory::Painel& painel);
    void mostrarAprovacao();
    void mostrarFreteTransporte(const OrderRow& header);
    void adicionarPesquisa(QLineEdit* edit);
    QList<QLineEdit*> comPesquisa_;

    SalesOrder pedido_;
    StockMemory estoque_;
    struct Lancado {
        int produto = 0;
        double quantidade = 0;
    };
    QHash<int, Lancado> lancados_;  // product grid row -> what it took from the memory
    QSet<int> recusadas_;           // rows whose quantity the stock refused
    bool editando_ = false;
    bool recalculando_ = false;
    QHash<const QTableWidget*, int> ultimoItem_;  // last item number given in each grid
    bool inclusao_ = false;
    int formaPagtoOriginal_ = 0;
    int cliente_ = 0;
    QString cnpjCliente_;
    users::Rights direitos_;
};

}  // namespace kv::sales
