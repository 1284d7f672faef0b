#pragma once

#include "invoicing/PedidoNota.h"
#include "users/Rights.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace kv::db {
class FieldBinder;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::invoicing {

class InvoiceHeaderPanel;
class InvoiceItemsPanel;
class TdmNotaSaida;
struct EstadoReferencias;

// "Nota Fiscal de Saida": one outgoing invoice of the current company, on
// five pages (the header, the items, the summary, the titles and the NF-e),
// with the record toolbar and the status shape. The form shows the data
// module's invoice and hands every action to its root's routines.
class TfmNotaSaida : public QWidget {
    Q_OBJECT
public:
    explicit TfmNotaSaida(TdmNotaSaida& dm, int usuario = 0, QWidget* parent = nullptr);
    ~TfmNotaSaida() override;

    void setDireitos(const users::Rights& direitos);
    // The user's group may change invoice numbers.
    void setEditaNumero(bool pode) { editaNumero_ = pode; }
    // Places the item grids in the items page (a widget of its own).
    void setItemGrids(QWidget* grades);
    // What "Gravar" runs; by default the header, items and summary are
    // written in one unit of work and the invoice is opened again.
    void setGravar(std::function<bool()> gravar) { gravar_ = std::move(gravar); }

    // Opens invoice `registro` (0: the empty invoice) and shows it.
    void LocalizarRegistro(int registro);

    InvoiceHeaderPanel* cabecalho() const { return cabecalho_; }
    TdmNotaSaida& dm() const { return dm_; }

    // Toolbar and bottom buttons.
    QToolButton *TBtnIncluir = nullptr, *TBtnEditar = nullptr, *TBtnExcluir = nullptr, *TBtnLocalizar = nullptr,
                *sbVerLog = nullptr;
    QPushButton *BitBtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr, *btnImprimir = nullptr,
                *btnNFe = nullptr, *btnNFeEstadual = nullptr, *btnNFeMunicipal = nullptr;
    // "Importação", and "Tributação" (Office97Button1), shown by F4 until it is used.
    QPushButton *btnImportacao = nullptr, *Office97Button1 = nullptr;
    QFrame* ShapeStatus = nullptr;
    QTabWidget* PaCoPadrao = nullptr;
    QWidget *TaShNota = nullptr, *TaShItens = nullptr, *TaShResumo = nullptr, *TaShFinanceiro = nullptr,
            *TaShNFe = nullptr;
    // " Nota Fiscal ".
    QCheckBox *ckConsignada = nullptr, *ckComplementar = nullptr, *ckAjuste = nullptr, *ckDevolucao = nullptr,
              *ckCupom = nullptr;
    QComboBox* RxDBComboBox1 = nullptr;  // freight mode
    // The references of a complementary or return invoice, and the
    // referenced coupons.
    QTabWidget* tsReferencias = nullptr;
    QWidget *tsComplementar = nullptr, *tsCupons = nullptr;
    QTableWidget* dbgCupons = nullptr;  // dbgCupomReferenciado: item, coupon, ECF, model
    QLineEdit *DBE_SERIE_REFERENCIA = nullptr, *DBE_NF_NUMERO_REFERENCIA = nullptr,
              *DBE_CNPJ_REFERENCIA = nullptr, *DBE_EMISSAO_REFERENCIA = nullptr,
              *DBE_ID_NFE_REFERENCIA = nullptr, *DBE_UF_REFERENCIA = nullptr;
    // Who authorised and who entered the invoice.
    QLabel *StUS_REGISTRO_AUTORIZAO = nullptr, *StUS_REGISTRO = nullptr;
    QPlainTextEdit* Memo1 = nullptr;     // the current item's notes
    // "Itens".
    QLabel *lbTotalProdutos = nullptr, *lbTotalServicos = nullptr, *lbTotalRemessa = nullptr;
    QLineEdit *DBEdNF_VLRFRETE = nullptr, *DBEdNF_VLRSEGURO = nullptr, *DBEdNF_VLROUTRASDESP = nullptr;
    QCheckBox *ckbFrete = nullptr, *ckbSeguro = nullptr, *ckbOutras = nullptr;
    QLabel *lbSaldoEstoque = nullptr, *lbLancado = nullptr, *lbSaldoFinal = nullptr;
    QWidget* pnlEstoque = nullptr;  // "Saldo Estoque:", shown when the company shows stock at invoicing
    QWidget* pnGradesItens = nullptr;
    QPushButton *btnIncluirItem = nullptr, *btnAlterarItem = nullptr, *btnExcluirItem = nullptr;
    // "Resumo de Nota Fiscal": the fourteen computed totals first.
    std::vector<QLineEdit*> totaisCalculados;
    QLineEdit* DBEdNF_VLRSUBSICMS = nullptr;
    // The discount as a rate and as a value, the invoice total, the ICMS
    // withheld, and "Total digitado" (DBCheckBox2), which lets the total be typed.
    QLineEdit *DBEdNF_ALQDESCONTO = nullptr, *DBEdNF_VLRDESCNOTA = nullptr, *DBEdNF_VLRTOTALNF = nullptr,
              *dbedtVlrIcmsRetido = nullptr;
    QCheckBox* DBCheckBox2 = nullptr;
    QTableWidget* grdTributacao = nullptr;
    QLabel* lbTitulosPedido = nullptr;  // the order's titles the invoice stands on
    QPlainTextEdit* mmCarimbo5 = nullptr;
    // "Financeiro".
    QTableWidget* grdTitulos = nullptr;
    QLabel* Desc_ValorTotal = nullptr;
    // "NF-e".
    QLineEdit *edCertificado1 = nullptr, *edCertificado2 = nullptr, *edCertificado3 = nullptr;
    QCheckBox* chkQuebraLinha = nullptr;
    QPlainTextEdit* mmDadosAdicionais = nullptr;  // NF_DADOSADICIONAIS, the DANFE's additional data
    QPlainTextEdit* mmXml = nullptr;              // the signed XML
    QPushButton *spbCarimbosDanfe = nullptr, *spbEntrega = nullptr;
    QLabel *lbUsuarioXml = nullptr, *lbUsuarioAltera = nullptr;  // NOMEUSUARIOXML, NOMEUSUARIOALTERA
    QLineEdit* DBCL_EST = nullptr;                // NF_VEICULOUF, the vehicle's state
    // The item grids' column menu: "Remover", "Configurar", "Restaurar", "Ver Log".
    QMenu* PopupMenu1 = nullptr;

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    // "Ver Log": the invoice's change log, named by its number.
    void sbVerLogClick();
    // The item grids' menu: the current item's change log, and the column
    // actions of the goods or service grid that has the focus.
    void VerLog1Click();
    void RemoverClick();
    void ConfigurarClick();
    void RestaurarClick();
    void BitBtnGravarClick();
    void BtnCancelarClick();
    void BtnSairClick();
    void btnImprimirClick();
    void DaSoPadraoStateChange();
    void DaSoPadraoDataChange();
    void MostrarSituacao();
    void CarregarObsItem();
    void mostrarSaldoEstoque();
    // The header's small field events.
    void PaCoPadraoChange(int aba);
    void mmCarimbo5Exit();
    void dbmDadosADDExit();
    void DBCL_ESTKeyDown(QKeyEvent* event);
    void DaSoItensStateChange();
    // The summary's field events: each recomputes what the typed value changes.
    void DBEdit66Exit();           // discount rate
    void DBEdit67Exit();           // discount value
    void DBEdit2Exit();            // ICMS base
    void DBEdit32Exit();           // ICMS value
    void DBCheckBox2Click();       // the total typed by hand
    void DBEdit68Change();         // the total changed while it cannot be typed
    void DaSoNfItensDataChange();  // the withheld and ST ICMS edits
    void TaResumoShow();
    void totaisDigitados();        // freight, insurance, other expenses and freight terms
    void carimboDeixado(int carimbo, bool ignorarValidacao);
    // The reference boxes and edits.
    void dbckComplementarClick(bool marcado);
    void dbckDevolucaoClick(bool marcado);
    void dbckAjusteClick(bool marcado);
    void dbckRefCupomClick(bool marcado);
    void DBE_NF_NUMERO_REFERENCIAExit();
    void DBE_ID_NFE_REFERENCIAExit();
    // The NF-e hand-offs and the additional data's buttons.
    void btnNFeClick();
    void btnNFeMunClick();
    void btnNFeEstClick();
    void btnImportacaoClick();
    void Office97Button1Click();
    void spbCarimbosDanfeClick();
    void spbEntregaClick();
    // A title of the invoice in its own form.
    void DBGrid3DblClick(int linha);
    void CarregarCarimbo5();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool recalculandoPisCofins_ = false;
    QWidget* montarNota();
    QWidget* montarItens();
    QWidget* montarResumo();
    void ligarEventosResumo();
    QWidget* montarFinanceiro();
    QWidget* montarNFe();
    QLineEdit* campo(QWidget* pai, const char* nome, const char* coluna, bool somenteLeitura = false);
    QCheckBox* marca(QWidget* pai, const char* nome, const char* texto, const char* coluna);
    bool gravarNota();
    bool incluirNota();
    void ativarFaturamentoImportacao();
    void mostrarCampoPedido();
    void mostrar();
    void mostrarTotaisItens();
    void mostrarResumo();
    void mostrarTitulos();
    void aplicarConfiguracao();
    void aplicarReferencias(const EstadoReferencias& e);
    void mostrarCupons();
    void lerCupons();
    void mostrarUsuarios();
    void exibirNota();
    std::array<QString, 5> textosCarimbos() const;
    ui::TKvDBGrid* gradeDoMenu() const;

    TdmNotaSaida& dm_;
    InvoiceHeaderPanel* cabecalho_ = nullptr;
    QVBoxLayout* layoutGrades_ = nullptr;
    QWidget* grades_ = nullptr;
    InvoiceItemsPanel* itens_ = nullptr;
    std::vector<db::FieldBinder*> binders_;
    std::vector<QComboBox*> especies_;  // DBComboBox1, DBComboBox2: "Espécie" of volumes 1 and 2
    users::Rights direitos_;
    bool editaNumero_ = false;
    std::function<bool()> gravar_;
    AcoesPedido acoesPedido_;  // the split of an order over several invoices
    bool mostrando_ = false;
    bool iniLido_ = false;
    bool mostrandoCupons_ = false;
};

}  // namespace kv::invoicing
