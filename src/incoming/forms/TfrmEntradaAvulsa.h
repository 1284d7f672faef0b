#pragma once

#include "incoming/EntradaAvulsa.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace kv::incoming {

// "Entrada Avulsa": goods received without an invoice, with their items and
// the payable titles the entry created.
class TfrmEntradaAvulsa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEntradaAvulsa(QWidget* parent = nullptr);

    enum class Modo { Consulta, Inclusao, Edicao };
    Modo modo() const { return modo_; }
    const EntradaAvulsa& entrada() const { return entrada_; }

    QPushButton* TBtnIncluir = nullptr;
    QPushButton* TBtnEditar = nullptr;
    QPushButton* TBtnExcluir = nullptr;
    QPushButton* TLocalizar = nullptr;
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
    QTableWidget* DBGrid2 = nullptr;  // items
    QTableWidget* DBGrid3 = nullptr;  // titles
    QLabel* lblTotalParcelas = nullptr;
    QPushButton* BtnTitulo = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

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
    // A new item row with the next number.
    void novoItem();
    void itemAlterado(int linha, int coluna);

    void LocalizarRegistro(int registro);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrar();
    void mostrarItens();
    void mostrarTitulos();
    void ajustarEstado();
    void totalizar();
    CodigosEntradaAvulsa codigos() const;
    QLineEdit* campoDoFoco(const QString& nome) const;

    EntradaAvulsa entrada_;
    Modo modo_ = Modo::Consulta;
    bool incluir_ = false, editar_ = false, excluir_ = false, localizar_ = false;
    bool preenchendo_ = false;
};

}  // namespace kv::incoming
