#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "sales/LooseSalesExit.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace kv::sales {

// "Saída Avulsa": the header's codes with their descriptions, the items
// grid and the exit's receivable titles. A new exit is saved in one unit of
// work (titles, stock exits and all) after the instalment dialog; a failed
// save leaves the typed exit on screen, still being edited.
class TfrmSaidaAvulsa : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSaidaAvulsa(QWidget* parent = nullptr);
    ~TfrmSaidaAvulsa() override;

    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    void sbVerLogClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    // Shows a stored exit of the current company (as a search finds it).
    void MostrarSaida(int registro);
    // Leaving the order field with a number found appends its product lines.
    void sairPedido();
    // A line of the grid: a product code typed in column 0 is looked up.
    void definirProduto(int linha, const SaidaAvulsaItem& produto);
    // The exit as the widgets hold it; false (with the box shown) when a line
    // names a code no product has.
    bool coletar(SaidaAvulsa& s);
    // The grid's line as typed.
    SaidaAvulsaItem itemDaLinha(int linha) const;

    bool inserindo() const { return modo_ == Modo::Inserindo; }
    bool editando() const { return modo_ != Modo::Consulta; }
    int registro() const { return registro_; }

    // The instalment dialog; the receivables' form by class name unless a
    // test puts another.
    std::function<std::optional<finance::receivables::InstalmentDialogResult>(
        const finance::receivables::InstalmentDialogRequest&)>
        dialogoParcelas;

    QToolButton *TBtnIncluir, *TBtnEditar, *TBtnExcluir, *TBtnLocalizar, *sbVerLog;
    QTabWidget* PageControl = nullptr;
    QLineEdit *EditDocumento, *MaskEditEmissao, *EditPedido, *EditOper, *EditCliente, *EditVendedor1, *EditVendedor2,
        *EditPagto;
    QLabel *LbPedido, *LbOper, *LbCliente, *LbVendedor1, *LbVendedor2, *LbPagto;
    QTableWidget* DBGridItens = nullptr;
    QLabel* LbTotal = nullptr;
    QTableWidget* GrTitulos = nullptr;
    QLabel* LbTotalParcelas = nullptr;
    QPushButton *BtnGravar, *BtnCancelar, *BtnSair;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Modo { Consulta, Inserindo, Editando };
    void montar();
    void habilitar();
    void limparCampos();
    void mostrarCodigos(const SaidaAvulsa& s);
    void mostrarItens(const QList<SaidaAvulsaItem>& itens);
    void mostrarTitulos();
    void mostrarTotal();
    void descrever(QLineEdit* edit);
    void pesquisar(QLineEdit* edit);
    void pesquisarProduto();
    void itemAlterado(int linha, int coluna);
    void acrescentarLinha(const SaidaAvulsaItem& item);
    // Focus leaving the grid (but to "&Cancelar") drops the current line
    // when its quantity rounds below 1 and its unit value is not above 0.
    void sairDaGrade(QWidget* antes, QWidget* agora);
    QLineEdit* campo(const QString& nome) const;

    Modo modo_ = Modo::Consulta;
    int registro_ = 0;
    bool preenchendo_ = false;
};

}  // namespace kv::sales
