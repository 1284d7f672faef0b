#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kv::purchasing {

class TDmPedidoCompra;

// "Pedido de Compra": a purchase order entered, changed, searched, deleted
// and printed. The order lives in TDmPedidoCompra; the form collects the
// typed values, runs the root's checks and save, and shows their answers.
class TfrmPedidoCompra : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPedidoCompra(QWidget* parent = nullptr);
    ~TfrmPedidoCompra() override;

    TDmPedidoCompra& dm() { return *dm_; }
    bool editando() const { return editando_; }

    // Browse mode (false) or edit mode (true).
    void HabilitarEdicao(bool editando);
    // Opens the order with that number for browsing.
    bool AbrirPedido(int numero);

    QPushButton *BtnIncluir = nullptr, *BtnEditar = nullptr, *BtnExcluir = nullptr, *BtnLocalizar = nullptr,
                *BtnVerLog = nullptr;
    QLineEdit *EdNumero = nullptr, *EdEmissao = nullptr, *EdEntrega = nullptr, *EdOperacao = nullptr,
              *EdDescOperacao = nullptr, *EdFornecedor = nullptr, *EdDescFornecedor = nullptr,
              *EdContato = nullptr, *EdDescContato = nullptr, *EdComprador = nullptr,
              *EdDescComprador = nullptr, *EdFormaPagto = nullptr, *EdDescFormaPagto = nullptr,
              *EdFilial = nullptr, *EdDescFilial = nullptr, *EdEntregaLocal = nullptr,
              *EdDescEntregaLocal = nullptr, *EdCobranca = nullptr, *EdDescCobranca = nullptr,
              *EdValorFrete = nullptr, *EdSubTotal = nullptr, *EdPercDesc = nullptr, *EdValorDesc = nullptr,
              *EdOutrasDesp = nullptr, *EdTotal = nullptr;
    QPlainTextEdit* MeObs = nullptr;
    QRadioButton *RbAPagar = nullptr, *RbPago = nullptr;
    QLabel *LbCotacao = nullptr, *LbSituacao = nullptr, *LbRequisicao = nullptr;
    QTableWidget *GridProduto = nullptr, *GridServico = nullptr;
    QPushButton *BtnIncluirItem = nullptr, *BtnAlterarItem = nullptr, *BtnExcluirItem = nullptr;
    QPushButton *BtnImprimir = nullptr, *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;

public slots:
    void IncluirClick();
    void EditarClick();
    void ExcluirClick();
    void LocalizarClick();
    void GravarClick();
    void CancelarClick();
    void ImprimirClick();
    void ImportarRequisicaoClick();
    void IncluirItemClick();
    void AlterarItemClick();
    void ExcluirItemClick();
    void PercDescExit();
    void VerLogClick();
    // Leaving a header code field: its check (and for "Filial" the company
    // look-up first); false, the message shown and the focus back on the
    // field, when it refuses.
    bool CampoExit(QLineEdit* campo);
    // The search of a header code field (its button and F2).
    void PesquisarCampo(QLineEdit* campo);
    // A double click on an item row while browsing: the item read-only.
    void VisualizarItem(QTableWidget* grade, int linha);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrar();
    void mostrarGrades();
    // The typed values into the order; false (the message shown) when one
    // cannot be read.
    bool lerCabecalho();
    // The kind of grid the item buttons act on.
    QString tipoLembrado();
    // The check code of a header code field, 0 for any other widget.
    int codigoValidacao(const QLineEdit* campo) const;
    bool filialExit();

    std::unique_ptr<TDmPedidoCompra> proprio_;
    TDmPedidoCompra* dm_ = nullptr;
    bool editando_ = false;
    bool insercao_ = false;
    int numeroProposto_ = 0;
    QString ultimaGrade_;
    bool incluir_ = false, editar_ = false, excluir_ = false, localizar_ = false, verLog_ = false;
};

}  // namespace kv::purchasing
