#pragma once

#include "finance/payables/CostCentreSplitEditor.h"
#include "finance/payables/PayableTitleEnabling.h"
#include "finance/payables/PayableTitleSave.h"
#include "finance/payables/PayablesServices.h"
#include "users/Rights.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace Ui {
class TfrmPagarTit;
}

namespace kv::ui {
class TKvQuery;
}

namespace kv::finance::payables {

class PayableTitleEntry;

// "Títulos a Pagar": one payable title at a time, with its expense lines,
// the cost-centre split of each line, the withheld taxes and the entry aids
// (bar-code line, supplier bank account, tax data). The rules and the data
// are the entry's (PayableTitleEntry); the form shows them and hands the
// title to the cheque, cheque-copy and settlement forms by class name.
class TfrmPagarTit : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPagarTit(QWidget* parent = nullptr);
    ~TfrmPagarTit() override;

    // Published: loads the title (0 empties the form).
    void LocalizarRegistro(int Registro);
    // RegistroAtual again, with its company in the company field, its
    // observations in the memo and its document as the audit code.
    void LocalizarRegistro();
    void LocalizarUltimoRegistroGravado();
    int CodTipo(const QString& codigo) const;
    QString Localizar_CNPJ();
    bool TipoBaixaAutomatica() const;

    // The rights of the form and of the settlement menu item.
    void setDireitos(const users::Rights& direitos);
    void setDireitosBaixa(const users::Rights& direitos);
    void carregarDireitosDoForm();

    PayableTitleEntry* entrada = nullptr;
    bool AbertoPelaCarteira = false;
    QString CnpjFornecedor;
    int TipoRegistro = 0;

    // The searches the buttons run (the search dialogs by default), each
    // returning the chosen code or empty.
    std::function<QString()> pesquisaEmpresa, pesquisaFornecedor, pesquisaCentroCusto, pesquisaTipo, pesquisaConta,
        pesquisaContaCedente, pesquisaDespesa;

    QToolButton *TBtnIncluir = nullptr, *TBtnEditar = nullptr, *TBtnExcluir = nullptr, *TBtnLocalizar = nullptr,
                *sbVerLog = nullptr;
    QTabWidget* PaCoPadrao = nullptr;
    QWidget* TaShPadrao = nullptr;
    QLineEdit *Edt_Empresa = nullptr, *MaFo_Reduzido = nullptr, *EdDe_Registro = nullptr, *EdTp_Codigo = nullptr,
              *MaCt_Codigo = nullptr, *DBEdTI_DTAEMISSAO = nullptr, *DBEdTI_DTAVENCIMENTO = nullptr,
              *DBEdTI_DUPLICATA = nullptr, *MaParcela = nullptr, *DBEdTI_CHEQUE = nullptr, *DBEdTI_PORTADOR = nullptr,
              *edtCotaCedente = nullptr, *dbedBarra = nullptr;
    QToolButton *SpCecodEmp = nullptr, *SpCliente = nullptr, *SpDe_Registro = nullptr, *SpTipo = nullptr,
                *SpConta = nullptr, *spbContaCedente = nullptr;
    QLabel *LbEmpresa = nullptr, *LbFornecedor = nullptr, *LbCentroCusto = nullptr, *LbTipo = nullptr,
           *LbConta = nullptr, *LbContaCedente = nullptr, *imgBarra = nullptr, *LbUsuario = nullptr;
    QPlainTextEdit* MeObservacao = nullptr;
    QCheckBox* ChAdiantamento = nullptr;
    QLineEdit *DBEdTI_VLRTOTAL = nullptr, *DBEdTI_VLRJUROS = nullptr, *DBEdTI_VLRMULTA = nullptr,
              *DBEdTI_VLRDESCONTO = nullptr, *DBEdTI_VLRTITULO = nullptr;
    QGroupBox* PnBaixa = nullptr;
    QLineEdit *DBEdTI_DTABAIXA = nullptr, *DBEdTI_VLRBAIXADO = nullptr, *DBEdTI_REGISTRO = nullptr,
              *DBEdTI_CHEQUEBAIXA = nullptr;
    QTableWidget* DBGrid2 = nullptr;  // the expense lines
    QTableWidget* DBGrid1 = nullptr;  // the current line's split
    QPushButton* btnCCF2 = nullptr;   // opens the split of the current line
    QGroupBox* pnlRateio = nullptr;
    QLabel *lbRegistro = nullptr, *lbTotalPerc = nullptr, *lbTotalValor = nullptr;
    QTableWidget* sgdCentroCusto = nullptr;
    QPushButton *btnCCOk = nullptr, *btnCCCancelar = nullptr, *btnF2 = nullptr;
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr, *Btn_Cheque = nullptr,
                *Btn_Copia_Cheque = nullptr, *btn_baixatitulo = nullptr;

    // What the settle button hands the settlement form.
    SettlementRequest pedidoBaixa() const { return pedidoDeBaixa(); }
    // The split editor while the panel is open.
    CostCentreSplitEditor* editorRateio() const { return rateio_.get(); }

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnLocalizarClick();
    void BtnGravarClick();
    void TBtnExcluirClick();
    void BtnCancelarClick();
    void BtnSairClick();
    void sbVerLogClick();
    void Edt_EmpresaExit();
    void SpCecodEmpClick();
    void MaFo_ReduzidoExit();
    void SpClienteClick();
    void EdDe_RegistroExit();
    void EdDe_RegistroChange();
    void SpDe_RegistroClick();
    void EdTp_CodigoChange();
    void EdTp_CodigoExit();
    void SpTipoClick();
    void MaCt_CodigoExit();
    void SpContaClick();
    void DBEdTI_DTAEMISSAOExit();
    void MaParcelaExit();
    void dbedBarraChange();
    void dbedBarraExit();
    void spbContaCedenteClick();
    void edtCotaCedenteExit();
    void DBEdTI_DTABAIXAExit();
    void DBEdTI_DUPLICATAExit();
    void LancarDespesaPadrao();
    void PesquisarDespesaItem();
    void Btn_ChequeClick();
    void Btn_Copia_ChequeClick();
    void btn_baixatituloClick();
    void btnCCF2Click();
    void btnCCOkClick();
    void btnCCCancelarClick();
    void btnF2Click();
    // Enter on the split grid's current cell.
    void sgdCentroCustoEnter();
    void ConfigurarBotoes(bool editando);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void construir();
    bool observacaoKeyPress(const QKeyEvent& k);
    void verLog(ui::TKvQuery& consulta, const QString& campo, const QString& titulo);
    void ligarCampos();
    QString legenda() const;
    void DaSoPadraoDataChange();
    void HabilitarCampos();
    void HabilitarCabecalho(bool habilitar);
    void LimparCabecalho();
    bool MostrarEmpresa();
    bool MostrarFornecedor();
    bool MostrarCentroCusto();
    void MostrarCentroCustoPorRegistro();
    bool MostrarTipoTitulo();
    bool MostrarContaSacado();
    void AtualizarParcela();
    void mostrarContaCedente();
    void CarregarDepartamentoEmpresa();
    void mostrarItens();
    void mostrarRateioDaLinha();
    void DBGrid2ItemChanged(int linha, int coluna);
    void DBGrid2Exit();
    void mostrarGradeRateio();
    void PosicionarBotaoRateio();
    PayableTitleEnabling::Estado estado() const;
    SettlementRequest pedidoDeBaixa() const;
    bool editandoTitulo() const;
    // What the header fields hold for the save.
    SaveFields camposDoSalvamento() const;
    QStringList despesasDasLinhas() const;
    void mostrarRecusa(const SaveRefusal& recusa);
    bool gravarInclusao(const SaveFields& campos);
    bool gravarEdicao(const SaveFields& campos, const PartialSettlementChoice& escolha);
    QStringList valoresAoEditar_, despesasAoEditar_;

    std::unique_ptr<Ui::TfrmPagarTit> ui_;
    users::Rights direitos_;
    users::Rights direitosBaixa_;
    std::unique_ptr<CostCentreSplitEditor> rateio_;
    int itemRateio_ = 0;
    bool preenchendo_ = false;
    bool valorSomenteLeitura_ = false;
    bool validando_ = false;
};

}  // namespace kv::finance::payables
