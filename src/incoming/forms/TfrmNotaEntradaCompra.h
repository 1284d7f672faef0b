#pragma once

#include "incoming/GravacaoNotaEntrada.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kv::db {
class DataSetModel;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::incoming {

class TDmNotaEntrada;
class TfrmItensNotaEntrada;

// "Nota Fiscal de Entrada": a supplier's invoice entered, changed, found and
// deleted, with its goods and service items, its totals and its fiscal
// summary. The invoice lives in TDmNotaEntrada; the form shows it, takes the
// typed header, runs the root's checks, totals, import, save and delete, and
// shows their answers.
class TfrmNotaEntradaCompra : public QWidget {
    Q_OBJECT
public:
    explicit TfrmNotaEntradaCompra(QWidget* parent = nullptr);
    ~TfrmNotaEntradaCompra() override;

    TDmNotaEntrada& dm() { return *dm_; }
    EstadoNotaEntrada& estado() { return estado_; }
    bool editando() const { return editando_; }

    void HabilitarEdicao(bool editando);
    // Opens stored invoice `registro` for browsing.
    void AbrirNota(int registro);
    // Header check `numero` on the typed header; false (the warning shown and
    // the focus back on its field) when it refuses.
    bool ValidarCampo(int numero);

    // Toolbar.
    QPushButton *TBtnIncluir = nullptr, *TBtnEditar = nullptr, *TBtnExcluir = nullptr, *TLocalizar = nullptr,
                *sbVerLog = nullptr;
    // Header.
    QLineEdit *dbeCodCompra = nullptr, *dbeCodFornecedor = nullptr, *dbeNro = nullptr, *DBEdit2 = nullptr,
              *dtEntrada = nullptr, *dtEmissao = nullptr, *dbeCodFormaPagto = nullptr, *dbeCodTransp = nullptr,
              *dbeCodNat = nullptr, *dbeCodFilial = nullptr, *dbePedido = nullptr;
    QLineEdit *edtDescOperacao = nullptr, *edtFantasia = nullptr, *edtRazaoFilial = nullptr,
              *edtDescFormaPagto = nullptr, *edtNomeTransp = nullptr, *edtDescNatureza = nullptr;
    QComboBox* cbEpescie = nullptr;
    QCheckBox* dbckComplementar = nullptr;
    QWidget* pnlPedido = nullptr;
    QTabWidget* paginas = nullptr;
    // Items page.
    ui::TKvDBGrid *dbgProduto = nullptr, *dbgServico = nullptr;
    QLabel* lblImportarPedido = nullptr;
    QPushButton *btnIncluirItens = nullptr, *btnAlteraItem = nullptr, *BitBtn3 = nullptr;
    QLineEdit *edtSeguro = nullptr, *edtFrete = nullptr, *edtPercDesconto = nullptr, *edtDesconto = nullptr,
              *edtOutrasDesp = nullptr, *edtIcmsRetido = nullptr, *edtSubTotal = nullptr, *edtTotal = nullptr;
    // Summary page: the totals by column name.
    QHash<QString, QLineEdit*> resumo;
    QCheckBox *chkEditarTotalizadores = nullptr, *chkEditarTotal = nullptr;
    QLineEdit *edtDifalBase = nullptr, *edtDifalOperacao = nullptr, *edtDifalInterno = nullptr;
    QPushButton* btnDifal = nullptr;
    QWidget* pnlDifal = nullptr;
    // "NF de Consignação?" (Sim "S", Não "N") and the fiscal observations.
    QRadioButton *rbConsignacaoSim = nullptr, *rbConsignacaoNao = nullptr;
    QLineEdit *edtObs1 = nullptr, *edtObs2 = nullptr;
    // Called with the item editor before it is shown (tests drive it).
    std::function<void(TfrmItensNotaEntrada&)> aoAbrirEditor;
    // Bottom.
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr, *Office97Button2 = nullptr;

public slots:
    void IncluirClick();
    void EditarClick();
    void ExcluirClick();
    void LocalizarClick();
    void GravarClick();
    void CancelarClick();
    void ContasPagarClick();
    void ImportarPedidoClick();
    void IncluirItemClick();
    void AlterarItemClick();
    void ExcluirItemClick();
    void PaginaAlterada(int pagina);
    void DifalClick(bool descido);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrar();
    void mostrarGrades();
    void mostrarTotais();
    // The typed header and amounts into the invoice; false (the message
    // shown) when one cannot be read.
    bool lerCabecalho();
    bool antesNaOrdem(QWidget* destino, QWidget* campo) const;
    bool sairCampo(QLineEdit* campo);
    void sairResumo(QLineEdit* campo, const QString& nome);
    // A typed amount into invoice field `nome`; false (the message shown)
    // when it is not one.
    bool lerValor(QLineEdit* campo, const QString& nome);
    // The consignment choice and the observations into the invoice.
    void lerResumoTexto();
    QLineEdit* campoDoFoco(const QString& nome) const;
    void habilitarTotalizadores();
    // The item editor on the current item row, modally; then the grids and
    // the retained ICMS again.
    void abrirEditor();

    TDmNotaEntrada* dm_ = nullptr;
    db::DataSetModel *modeloProduto_ = nullptr, *modeloServico_ = nullptr;
    EstadoNotaEntrada estado_;
    incoming::PainelDiferencial difal_;
    bool editando_ = false;
    bool incluir_ = false, editar_ = false, excluir_ = false, localizar_ = false, verLog_ = false;
    bool umPedidoPorNota_ = false;
};

}  // namespace kv::incoming
