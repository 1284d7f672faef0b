#pragma once

#include "sales/OrderAccess.h"
#include "sales/OrderLookups.h"
#include "sales/OrderValues.h"
#include "sales/SalesOrder.h"
#include "sales/SalesServices.h"
#include "users/Rights.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QSpinBox;
class QAction;
class QKeyEvent;
class QListWidget;

namespace kv::ui {
class TableColumnMenu;
}

namespace kv::sales {

// "Pedido de Venda": one sales order or quote with its items, lookups,
// totals, rental data and texts. The document type ('PV', 'OR' or '' for
// the base form the portfolio opens) decides its rights, first level,
// suffix, search and whether it imports. The form holds the document in
// memory and hands it to the root's save in one unit of work.
class TfmCadPedidoVendas : public QWidget {
    Q_OBJECT
public:
    explicit TfmCadPedidoVendas(const QString& tipoDocumento = {}, QWidget* parent = nullptr);

    using Request = OrderFormRequest;
    using Result = OrderFormResult;
    void applyRequest(const Request& request);
    Result handBack() const { return {}; }

    // Opens the document with that key and fills the form.
    void LocalizarRegistro(int pvRegistro);
    void setDireitos(const users::Rights& direitos);
    // Loads the user's rights on the type's form name.
    void carregarDireitosDoForm();

    QString TipoDocumento;
    bool AbertoPelaCarteira = false;
    const SalesOrder& pedido() const { return pedido_; }
    bool editando() const { return estado_ != Estado::Browse; }
    OrderTotals totais() const { return totais_; }

    // The searches the buttons run (the search dialogs by default): the key
    // chosen, empty when cancelled.
    std::function<QString()> pesquisaPedido;
    std::function<QString()> pesquisaImportacao;

    // Toolbar, bottom panel, tabs.
    QToolButton *TBtnIncluir = nullptr, *TBtnEditar = nullptr, *TBtnExcluir = nullptr,
                *TBtnLocalizar = nullptr, *TBtnImportar = nullptr, *sbVerLog = nullptr;
    QPushButton *BitBtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr,
                *Office97Button1 = nullptr;
    QTabWidget* PaCoPadrao = nullptr;
    QWidget *TaShOperacionais = nullptr, *TaShItens = nullptr, *TaShTotais = nullptr,
            *TaShComerciais = nullptr, *TaShFinanceiro = nullptr;
    QTabWidget* pgcInterno = nullptr;
    QWidget* tsLocacao = nullptr;

    // "Operacionais".
    QLineEdit *DBEdPV_NUMERO = nullptr, *edtSufixo = nullptr, *DBEdPV_DTAEMISSAO = nullptr,
              *DBEdPV_DTASAIDA = nullptr, *DBEdPV_PEDIDO = nullptr, *edtCliente = nullptr,
              *edtComprador = nullptr, *edtOperacao = nullptr, *edtTransportadora = nullptr,
              *edtFormaPagto = nullptr, *DBEdDescricaoFormaPagto = nullptr, *edtVlrEntrada = nullptr,
              *edtEncFinanc = nullptr, *edtCondEntrada = nullptr;
    QLabel *lbCliente = nullptr, *lbOperacao = nullptr, *lbTransportadora = nullptr, *lbCondEntrada = nullptr,
           *lbAprovacao = nullptr;
    QLineEdit* edtVendedor[4] = {};
    QLabel* lbVendedor[4] = {};
    QLineEdit* DBEdComissao[4] = {};
    QLineEdit* edtMascara[4] = {};
    QComboBox *cbTipoTransp = nullptr, *cbTipoFrete = nullptr, *cbDestinoProduto = nullptr;
    QCheckBox* chDestacaFreteNF = nullptr;
    QLabel *lbValorProdutosOp = nullptr, *lbValorServicosOp = nullptr, *lbValorIcmsOp = nullptr,
           *lbValorIpiOp = nullptr, *lbValorIssOp = nullptr, *lbDescontoTotalOp = nullptr,
           *lbValorTotalOp = nullptr;
    QPlainTextEdit* mmMsgNoPedido = nullptr;
    // "Dados da locação".
    QLineEdit *edtDataMontagem = nullptr, *medtHoraMotagem = nullptr, *edtDataInicioLocacao = nullptr,
              *medtHoraInicioLocacao = nullptr, *edtDataTerminoLocacao = nullptr,
              *medtHoraTerminoLocacao = nullptr, *edtDataDesmontagem = nullptr, *medtHoraDesmotagem = nullptr,
              *edtValidadeProposta = nullptr, *edtQtdeDiarias = nullptr, *edtLocalEvento = nullptr,
              *edtNumContrato = nullptr, *edtMontagem = nullptr, *edtDesmontagem = nullptr;

    // "Itens".
    QTableWidget *dbgProduto = nullptr, *dbgServico = nullptr;
    // The item grids' pop-up: "Remover", "Configurar", "Restaurar", "Ver Log".
    ui::TableColumnMenu* PopupMenu1 = nullptr;
    QPushButton *btnIncluirItens = nullptr, *btnAlteraItem = nullptr, *btnExcluirItens = nullptr;

    // "Totais".
    QLineEdit *edtVlrFrete = nullptr, *edtVlrOutrasDesp = nullptr, *edtVlrSeguro = nullptr,
              *edtPercDesc1 = nullptr, *edtPercDesc2 = nullptr;
    QLabel *lbValorProdutos = nullptr, *lbValorServicos = nullptr, *lbEncargos = nullptr,
           *lbDescontoItens = nullptr, *lbDesconto1 = nullptr, *lbDesconto2 = nullptr,
           *lbDescontoTotal = nullptr, *lbValorIcms = nullptr, *lbValorIpi = nullptr, *lbValorIss = nullptr,
           *lbValorTotal = nullptr, *lbQtdeItens = nullptr, *lbTotalProdutos = nullptr;

    // "Comerciais".
    QLineEdit *edtEndEntrega = nullptr, *edtEndCobranca = nullptr;
    QLabel *lbEndEntrega = nullptr, *lbEndCobranca = nullptr;
    QLineEdit *edtEE_ENDERECO = nullptr, *edtEE_NUMERO = nullptr, *edtEE_BAIRRO = nullptr,
              *edtEE_CIDADE = nullptr, *edtEE_ESTADO = nullptr, *edtEE_CEP = nullptr,
              *edtEF_ENDERECO = nullptr, *edtEF_NUMERO = nullptr, *edtEF_BAIRRO = nullptr,
              *edtEF_CIDADE = nullptr, *edtEF_ESTADO = nullptr, *edtEF_CEP = nullptr,
              *edtProximidade = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *mmMsgNaNota = nullptr;
    QWidget *gbContatoEntrega = nullptr, *gbContatoRetirada = nullptr;
    QLineEdit *edtContatoEntrega = nullptr, *edtFoneEntrega = nullptr, *edtCelEntrega = nullptr,
              *edtContatoRetirada = nullptr, *edtFoneRetirada = nullptr, *edtCelRetirada = nullptr;

    // The technician pick list over "Dados da locação".
    QWidget* pnlListaTecnico = nullptr;
    QListWidget* GrdTecnico = nullptr;

    // "Financeiro".
    QLabel* lbTotalTitulos = nullptr;
    QTableWidget* grdTitulos = nullptr;

public slots:
    // The log of the product item under the grid's cursor (a stored item).
    void VerLog1Click();
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    void TBtnImportarClick();
    void BitBtnGravarClick();
    void BtnCancelarClick();
    void BtnSairClick();
    void Office97Button1Click();
    void btnIncluirItensClick();
    void btnAlteraItemClick();
    void btnExcluirItensClick();
    void PaCoPadraoChange(int index);
    void CalcularTotaisPedido();
    void edtClienteExit();
    void edtVendedorExit(int indice);
    void edtOperacaoExit();
    void edtTransportadoraExit();
    void edtFormaPagtoExit();
    void edtCondEntradaExit();
    void edtEndEntregaExit();
    void edtEndCobrancaExit();
    void edtDataInicioLocacaoExit();
    void DBEdPV_NUMEROExit();
    void sbVerLogClick();
    void mmMsgNoPedidoExit();
    void ListarTecnicos(QLineEdit* edit);
    void GrdTecnicoDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Enter moves to the next field, except in a memo.
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Estado { Browse, Insert, Edit };
    void montarOperacionais();
    void montarItens();
    void montarTotais();
    void montarComerciais();
    void montarFinanceiro();
    void LimparCamposPedido();
    void DaSoPadraoStateChange();
    void mostrarDocumento();
    void mostrarItens();
    void mostrarTitulos();
    void copiarEditsParaCabecalho();
    // The text edits of "Comerciais" and the header columns they hold.
    QList<std::pair<QLineEdit*, QString>> camposDeTexto() const;
    void mostrarCliente(bool padroes);
    bool mostrarVendedor(int indice, const std::optional<VendedorDoPedido>& v);
    void HabilitarEntrada();
    // The delivery (billing) address typed in its edit: described, its key
    // in the header and its fields copied into the order.
    void escolherEndereco(bool cobranca);
    bool gravarRentalEdits(QString* erro);
    void abrirItem(bool servico, int indice);
    void focarCampo(int campo);
    // The search of a code edit (its trailing button and F2).
    void pesquisar(QLineEdit* edit);
    void adicionarPesquisa(QLineEdit* edit);
    void lerIni();
    void gravarIni();
    QList<QLineEdit*> comPesquisa_;
    QAction* acVerLog_ = nullptr;
    bool f2Cliente_ = false;
    QString legendaModulo() const;

    SalesOrder pedido_;
    Estado estado_ = Estado::Browse;
    users::Rights direitos_;
    DocumentTypeRules regras_;
    OrderTotals totais_;
    std::optional<OperacaoDoPedido> operacao_;
    QString contratoProposto_;
    bool ultimoGridProduto_ = true;
    bool gridEntrado_ = false;
    bool mostrando_ = false;
};

// The orders' menu form ('PV') and the quotes' ('OR').
class TfmPedidoVendas : public TfmCadPedidoVendas {
    Q_OBJECT
public:
    explicit TfmPedidoVendas(QWidget* parent = nullptr);
};

class TfmOrcamentoVendas : public TfmCadPedidoVendas {
    Q_OBJECT
public:
    explicit TfmOrcamentoVendas(QWidget* parent = nullptr);
};

}  // namespace kv::sales
