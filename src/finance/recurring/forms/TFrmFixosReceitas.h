#pragma once

#include "finance/recurring/FixedRevenues.h"
#include "finance/recurring/RecurringServices.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QMenu;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::finance::recurring {

// "Lançamento Fixo de Receitas": the fixed-revenue entry of one client of
// the current company and its service items. Items are edited in the form
// and written with the entry by "Gravar", in one unit of work.
class TFrmFixosReceitas : public QWidget {
    Q_OBJECT
public:
    using Request = FixedRevenuesRequest;
    using Result = FixedRevenuesResult;

    explicit TFrmFixosReceitas(QWidget* parent = nullptr);

    // The client registry's call: the client's entry is loaded when the form
    // is shown, and the client key stays the one given.
    void applyRequest(const FixedRevenuesRequest& pedido);
    FixedRevenuesResult handBack() const { return {}; }

    int ClienteInicial = 0;
    bool ClienteFixo = false;

    // The entry as the form holds it (items as posted so far).
    const FixedRevenues::Entrada& entrada() const { return entrada_; }
    bool carregado() const { return carregado_; }
    bool editandoItem() const { return editandoItem_; }

    // Searches (the search dialogs by default): the chosen code, empty when
    // cancelled.
    std::function<QString()> pesquisaCliente;
    std::function<QString()> pesquisaServico;
    // The index search; its "Cadastro" opens TFrmIndicesEconomicos.
    std::function<QString()> pesquisaIndice;

    // Header.
    QLineEdit* DBEdit1 = nullptr;  // "Lançamento:"
    QLineEdit* EditCliente = nullptr;
    QLabel* LbCliente = nullptr;
    QToolButton* SpeedButtonCarga = nullptr;
    QLineEdit* MaNo_Registro = nullptr;
    QLabel* LbOperacao = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QLabel* LbReceita = nullptr;
    // Item.
    QLineEdit* EditProduto = nullptr;
    QLabel* LbProduto = nullptr;
    QLineEdit* DtCadastro = nullptr;
    QLineEdit* DtInicio = nullptr;
    QLineEdit* DtTermino = nullptr;
    QComboBox* CbMesBase = nullptr;
    std::array<QCheckBox*, 12> CkMeses{};
    QPushButton* BtnSelecionarMeses = nullptr;
    QPushButton* BtnDesmarcarMeses = nullptr;
    QSpinBox* SpVencimento = nullptr;
    QLineEdit* EdValor = nullptr;
    QLineEdit* EditVendedor1 = nullptr;
    QLabel* LbVendedor1 = nullptr;
    QLineEdit* EdComissao1 = nullptr;
    QLineEdit* EditVendedor2 = nullptr;
    QLabel* LbVendedor2 = nullptr;
    QLineEdit* EdComissao2 = nullptr;
    QLineEdit* EditMoeda = nullptr;
    QLabel* LbMoeda = nullptr;
    QLineEdit* EdEmail = nullptr;
    QLineEdit* EdComplemento = nullptr;
    QCheckBox* CkAtivo = nullptr;
    QCheckBox* CkContrato = nullptr;
    // Items list (the user's own layout of grid 82; its pop-up menu has
    // "Ver Log" and the grid's column operations) and its tool bar.
    ui::TKvDBGrid* DBGrid1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* VerLogItem = nullptr;
    QToolButton* TBtnItemPrimeiro = nullptr;
    QToolButton* TBtnItemAnterior = nullptr;
    QToolButton* TBtnItemProximo = nullptr;
    QToolButton* TBtnItemUltimo = nullptr;
    QToolButton* TBtnItemIncluir = nullptr;
    QToolButton* TBtnItemEditar = nullptr;
    QToolButton* TBtnItemPost = nullptr;
    QToolButton* TBtnItemExcluir = nullptr;
    QToolButton* TBtnItemCancelar = nullptr;
    // Bottom.
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    // "Ver Log": the audit entries of the item the list is on (a saved one).
    void VerLogClick();
    void EditClienteExit();
    void SpeedButtonCargaClick();
    void EditProdutoExit();
    void MaNo_RegistroExit();
    void MaskEdit1Exit();
    void EditVendedor1Exit();
    void EditVendedor2Exit();
    void EditMoedaExit();
    void DtCadastroExit();
    void BtnSelecionarMesesClick();
    void BtnDesmarcarMesesClick();
    void NovoItem();
    void EditarItem();
    // Posts the item being edited; false when refused (the box shown).
    bool PostarItem();
    void CancelarItem();
    void ExcluirItem();
    void BtnGravarClick();
    void BtnCancelarClick();
    void BtnExcluirClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Keeps the user's layout of the item list.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Ultimo {
        QDate cadastro;
        QDate inicio, termino;
        int mesBase = 1;
        std::array<bool, 12> meses{};
        int vencimento = 1;
    };

    QString legenda() const;
    // The item the list is on; -1 when none.
    int linhaAtual() const;
    void estadoOcioso();
    void habilitarItem(bool sim);
    void mostrarItens();
    void mostrarItem(const FixedRevenues::Item& it);
    void mostrarEntrada();
    void limparItem();
    bool vendedorExit(QLineEdit* edit, QLabel* nome, int& chave);
    std::optional<FixedRevenues::Item> itemDigitado(bool avisar);
    void carregarClienteInicial();

    db::DataSet* itens_ = nullptr;  // the list's rows: entrada_.itens as shown
    FixedRevenues::Entrada entrada_;
    bool carregado_ = false;
    bool novaEntrada_ = false;
    bool editandoItem_ = false;
    int itemEditado_ = -1;  // row in entrada_.itens, -1 for a new item
    int produto_ = 0;
    int vendedor1_ = 0, vendedor2_ = 0, indice_ = 0;
    int cliente_ = 0;  // the working client key
    QString emailCliente_;
    std::optional<Ultimo> ultimo_;
};

}  // namespace kv::finance::recurring
