#pragma once

#include "incoming/EntradaAvulsa.h"
#include "users/Rights.h"

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace kv::incoming {

// "Entrada Avulsa": goods received without an invoice, with their items and
// the payable titles the entry created.
//
// The item grid is typed in place: Insert, Down on the last row, Enter past
// the last column of the last row, or F2 on the product column add a row;
// the row being typed is posted when another row is chosen or the grid is
// left (a row left without a product is dropped) and Escape cancels it.
class TfrmEntradaAvulsa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEntradaAvulsa(QWidget* parent = nullptr);
    ~TfrmEntradaAvulsa() override;

    enum class Modo { Consulta, Inclusao, Edicao };
    Modo modo() const { return modo_; }
    const EntradaAvulsa& entrada() const { return entrada_; }

    QPushButton* TBtnIncluir = nullptr;
    QPushButton* TBtnEditar = nullptr;
    QPushButton* TBtnExcluir = nullptr;
    QPushButton* TLocalizar = nullptr;
    QPushButton* sbVerLog = nullptr;
    QTabWidget* PageControl = nullptr;
    QLineEdit* DBEdEn_Documento = nullptr;
    QLineEdit* DBEdEN_DATA = nullptr;
    QLineEdit* EdOc_Codigo = nullptr;
    QLineEdit* MaOe_Registro = nullptr;
    QLineEdit* MaCfcodigo = nullptr;
    QLineEdit* MaTr_Registro = nullptr;
    QLineEdit* EdFo_Registro = nullptr;
    QLineEdit* DBEdEN_CONDICAO = nullptr;
    QLineEdit* EdDe_Registro = nullptr;
    QRadioButton* rbConsignacaoSim = nullptr;
    QRadioButton* rbConsignacaoNao = nullptr;
    QLineEdit* DBEdNF_VLRTOTALNF = nullptr;
    QLabel* StOe_Registro = nullptr;
    QLabel* StCliente = nullptr;
    QLabel* StNF_TRANSPORTADORA = nullptr;
    QLabel* StNF_FORMAFPG = nullptr;
    QLabel* StDe_Registro = nullptr;  // the cost centre's caption, hidden with its edit
    QTableWidget* DBGrid2 = nullptr;  // items
    QAction* VerLogItem = nullptr;    // the item grid's pop-up
    QTableWidget* DBGrid3 = nullptr;  // titles
    QLabel* lblTotalParcelas = nullptr;
    QPushButton* BtnTitulo = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

    // The product search of F2 on the item grid: the chosen code, blank for
    // none (a test sets its own).
    std::function<QString()> pesquisaProduto;

    // Item columns of DBGrid2.
    enum Coluna { cProduto, cDescricao, cUnidade, cQuantidade, cUnitario, cTotal };

public slots:
    void IncluirClick();
    void EditarClick();
    void ExcluirClick();
    void LocalizarClick();
    // False when nothing was stored.
    bool GravarClick();
    void CancelarClick();
    void TituloClick();
    // The change log of the shown entry's header, and of the current item.
    void sbVerLogClick();
    void VerLogItemClick();
    void setDireitos(const users::Rights& direitos);
    void MaOe_RegistroExit();
    void MaCfcodigoExit();
    void MaTr_RegistroExit();
    void EdFo_RegistroExit();
    // Leaving the order while inserting copies its items and header codes.
    void EdOc_CodigoExit();
    // Delete on the item grid: asks, then takes the current item off.
    void excluirItem();
    // F2 on the product column: the product search into the current row, a
    // new row when there is none.
    void pesquisarProdutoItem();
    // A new item row with the next number, the row being typed posted first.
    void novoItem();
    void itemAlterado(int linha, int coluna);
    // The row being typed: kept (its unit value to the cent), or dropped when
    // it has no product; Escape's cancel takes a new row off and gives an
    // edited one back its values.
    void postarLinha();
    void cancelarLinha();
    // Enter on the grid: the next column, from the last one the first of the
    // next row (a new one after the last row).
    void avancarColuna();
    // The row being typed, -1 when none.
    int linhaEmEdicao() const { return linhaEmEdicao_; }

    void LocalizarRegistro(int registro);
    // Each activation of the window: the entry tab, "Título" as the company
    // configuration now stands, the cost centre's caption.
    void FormActivate();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void mostrar();
    void mostrarItens();
    void mostrarLinha(int linha);
    void editarLinha(int linha);
    // Whether a cell editor of the item grid has the focus.
    bool editorAberto() const;
    void mostrarTitulos();
    void ajustarEstado();
    void totalizar();
    CodigosEntradaAvulsa codigos() const;
    QLineEdit* campoDoFoco(const QString& nome) const;

    EntradaAvulsa entrada_;
    Modo modo_ = Modo::Consulta;
    users::Rights direitos_;
    bool preenchendo_ = false;
    bool validando_ = false;
    bool titulo_ = false;  // "Título" offered, as of the last activation
    bool ficarNaCelula_ = false;  // a refused product keeps the cell
    int linhaEmEdicao_ = -1;
    bool linhaNova_ = false;
    ItemEntradaAvulsa itemAntes_;
    QList<TituloEntradaAvulsa> titulos_;
    QMetaObject::Connection foco_;
};

}  // namespace kv::incoming
