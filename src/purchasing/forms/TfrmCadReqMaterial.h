#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace kv::purchasing {

class TDmRequisicao;

// "Requisição de Material": a requisition entered, changed, searched,
// deleted and printed. The requisition lives in TDmRequisicao; the form
// collects the typed values, runs the root's checks and save, and shows
// their answers.
class TfrmCadReqMaterial : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCadReqMaterial(QWidget* parent = nullptr);
    ~TfrmCadReqMaterial() override;

    TDmRequisicao& dm() { return *dm_; }
    bool editando() const { return editando_; }
    void Habilitar(bool editando);
    // Shows the requisition with that key for browsing.
    bool AbrirRegistro(int rqRegistro);

    // Set by the portfolio before it shows the form: 1 opens RegistroRequisicao.
    int AbrirRequisicao = 0;
    int RegistroRequisicao = 0;

    QPushButton *BtnIncluir = nullptr, *BtnEditar = nullptr, *BtnExcluir = nullptr, *BtnLocalizar = nullptr;
    QLineEdit *EdNumero = nullptr, *EdDataSolicitada = nullptr, *EdHora = nullptr, *EdDataEntrega = nullptr,
              *EdFilial = nullptr, *EdDescFilial = nullptr, *EdMotivo = nullptr, *EdDescMotivo = nullptr,
              *EdSolicitante = nullptr, *EdDescSolicitante = nullptr;
    QComboBox *CbPrioridade = nullptr, *CbSituacao = nullptr;
    QPlainTextEdit* MeObs = nullptr;
    QTableWidget* GridItens = nullptr;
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
    void IncluirItemClick();
    void AlterarItemClick();
    void ExcluirItemClick();
    // Leaving a header field: its check (the delivery date sets the
    // priority); false, with the message shown, when it refuses.
    bool CampoExit(QLineEdit* campo);
    void PesquisarCampo(QLineEdit* campo);
    // A click on an item column's title: descending by that column, unless
    // the list is in that order already, then ascending; the first row
    // becomes current.
    void OrdenarItens(int coluna);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrar();
    void mostrarItens();
    bool lerCabecalho();
    int itemAtual() const;

    std::unique_ptr<TDmRequisicao> proprio_;
    TDmRequisicao* dm_ = nullptr;
    bool editando_ = false;
    bool abertoNoShow_ = false;
    int ordemColuna_ = -1;  // the items in their item order until a title is clicked
    bool ordemDescendente_ = false;
    bool incluir_ = false, editar_ = false, excluir_ = false, localizar_ = false;
};

}  // namespace kv::purchasing
