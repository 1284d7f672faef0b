#pragma once

#include "finance/recurring/FixedExpenses.h"
#include "users/Rights.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kv::finance::recurring {

// "Despesas Fixas": the registry of the current company's fixed expenses,
// one at a time. The form collects the row and its codes; the save (with the
// forecast titles a new row may ask for) and the delete are FixedExpenses'.
class TfrmCadFixoDespesas : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCadFixoDespesas(QWidget* parent = nullptr);

    enum class Estado { Consulta, Inclusao, Edicao };
    Estado estado() const { return estado_; }
    // The row shown (registro 0: none) or being typed.
    const FixedExpenses::Despesa& despesa() const { return despesa_; }

    // Shows the row of that key (none for 0 or a key of no row).
    void LocalizarRegistro(int registro);

    // The user's rights on the form's menu item: they gate "&Incluir",
    // "&Editar", "E&xcluir", " &Localizar " and show "Ver Log". A form made
    // without them (no menu) allows everything.
    void setDireitos(const users::Rights& direitos);

    // The search " &Localizar " runs (the fixed-expense search by default):
    // the chosen key, 0 when nothing valid was chosen.
    std::function<int()> pesquisaDespesaFixa;

    QToolButton* TBtnIncluir = nullptr;
    QToolButton* TBtnEditar = nullptr;
    QToolButton* TBtnExcluir = nullptr;
    QToolButton* TBtnLocalizar = nullptr;
    QToolButton* sbVerLog = nullptr;
    QTabWidget* PaCoPadrao = nullptr;
    QLineEdit* DtCadastro = nullptr;
    QLineEdit* DtInicio = nullptr;
    QLineEdit* DtTermino = nullptr;
    QLineEdit* EdDescricao = nullptr;
    QComboBox* CbMes = nullptr;
    QComboBox* CbDia = nullptr;
    QLineEdit* EdValor = nullptr;
    QLineEdit* EdConta = nullptr;
    QLabel* LbConta = nullptr;
    QLineEdit* EdDespesa = nullptr;
    QLabel* LbDespesa = nullptr;
    QLineEdit* EdFornecedor = nullptr;
    QLabel* LbFornecedor = nullptr;
    QLineEdit* EdTipo = nullptr;
    QLabel* LbTipo = nullptr;
    QLineEdit* EdDocumento = nullptr;
    QLineEdit* EdCentroCusto = nullptr;
    QLabel* LbCentroCusto = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    // The audit log of the row shown.
    void sbVerLogClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    // The code look-ups run when a code field is left; false when the typed
    // code is not found (the notice shown, the focus kept there).
    bool EdContaExit();
    bool EdDespesaExit();
    bool EdFornecedorExit();
    bool EdTipoExit();
    bool EdCentroCustoExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString legenda() const;
    void mudarEstado(Estado estado);
    void mostrar();
    void limparCodigos();
    void pesquisarConta();
    void pesquisarDespesa();
    void pesquisarFornecedor();
    void pesquisarTipo();
    void pesquisarCentroCusto();
    void mostrarFornecedor(int chave);

    users::Rights direitos_{true, true, true, true, true, true, true};
    Estado estado_ = Estado::Consulta;
    FixedExpenses::Despesa despesa_;
    // Keys of the codes as the look-ups found them.
    int conta_ = 0, despesaCodigo_ = 0, fornecedor_ = 0, tipo_ = 0, centro_ = 0;
};

}  // namespace kv::finance::recurring
