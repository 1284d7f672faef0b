#pragma once

#include "finance/payables/PayablesPortfolio.h"
#include "finance/payables/PayablesServices.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QFrame;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;
class QRadioButton;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::finance::payables {

// "Carteira de Títulos a Pagar": the payable titles of the user's companies
// by one of ten selections and a date range, their totals, and the hand-offs
// of the listed titles: open one, settle one, the cheque forms and the bank
// payment file. As a chooser (ModoSelecao) a double click hands the current
// title back.
class TfrmConsultaForTitulos : public QDialog {
    Q_OBJECT
public:
    using Request = PortfolioPickRequest;
    using Result = PortfolioPickResult;

    explicit TfrmConsultaForTitulos(QWidget* parent = nullptr);
    ~TfrmConsultaForTitulos() override;

    void applyRequest(const Request& pedido) { ModoSelecao = pedido.ModoSelecao; }
    Result handBack() const { return {RegistroSelecionado}; }

    // Loads the rights of "FrmBaixaFornecedor" ("Baixa" view, return file).
    void carregarDireitos();
    void setPodeBaixar(bool visivel, bool habilitado);

    bool ModoSelecao = false;
    int RegistroSelecionado = 0;
    QString FornecedorEscolhido;  // CFCODIGO of the "Fornecedor" selection
    int ContaEscolhida = 0;       // CT_REGISTRO of the "Conta Corrente" selection

    // Filter panel.
    QLineEdit *MaEmpresa = nullptr, *MaCCusto = nullptr, *MaInicial = nullptr, *MaFinal = nullptr;
    QLineEdit *EdValorInicial = nullptr, *EdValorFinal = nullptr;
    QLineEdit *MaDataI = nullptr, *MaDataF = nullptr;
    QComboBox *CoOrdem = nullptr, *CoData = nullptr;
    QCheckBox *chkContendo = nullptr, *chkZerar = nullptr, *CK_UtilizacaoSaldo = nullptr, *CheckBoxAberto = nullptr,
              *ChBoDetalhes = nullptr, *cbCalculadora = nullptr;
    QLabel *LbInicial = nullptr, *LbFinal = nullptr;
    QPushButton *BtnLocalizar = nullptr, *BtnSair = nullptr;
    QRadioButton *RaTitulos = nullptr, *RaBaixa = nullptr;
    QPushButton *Office97Button2 = nullptr, *Office97Button3 = nullptr;  // cheques, cheque copies
    QPushButton* Office97Button4 = nullptr;                              // the receipt
    // The settlement panel of the "Baixa" view.
    QLineEdit *MaDtaBaixa = nullptr, *MaTipo = nullptr, *MaConta = nullptr, *MaNCheque = nullptr,
              *edtReferencia = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QToolButton *SpTipo = nullptr, *SpConta = nullptr;  // the panel's type and account searches
    // The tax form of a tax title ("DARF" or "GPS") and the reference's caption.
    QPushButton* sb_EmiteDarf = nullptr;
    QLabel* lblReferencia = nullptr;
    // The list and its totals.
    ui::TKvDBGrid* DBGrid1 = nullptr;
    db::DataSet* QuVw_Titulos = nullptr;
    QLabel *LbQtdAberto = nullptr, *LbVlrAberto = nullptr, *LbPercAberto = nullptr;
    QLabel *LbQtdBaixado = nullptr, *LbVlrBaixado = nullptr, *LbPercBaixado = nullptr;
    QLabel *LbQtdTotal = nullptr, *LbVlrTotal = nullptr, *LbPercTotal = nullptr;
    QLabel *LbEmpresaAtual = nullptr, *LbCentroAtual = nullptr;
    // "Detalhes": the current title's lines and the current line's split.
    QWidget* PnlDetalhes = nullptr;
    ui::TKvDBGrid *DBGrDetalhes = nullptr, *grdCentroCusto = nullptr;
    db::DataSet *QuDetalhes = nullptr, *qryRateio = nullptr;
    // "Totalizar Cheque": the total of a cheque that pays several titles.
    QCheckBox* CheckBox_Ativado = nullptr;
    QLineEdit *EdChequeTotal = nullptr, *EdValorCheque = nullptr;
    // The progress panel shown over the list while the payment file's
    // titles are prepared.
    QFrame* pnlStatus = nullptr;
    QProgressBar* Gauge = nullptr;
    QMenu* PopupTitulos = nullptr;
    QAction *Remessa1 = nullptr, *LeituradeArquivoRetorno1 = nullptr;
    // "Exportar para Microsoft Excel..." of the titles and of the lines.
    QAction *ExportarTitulos1 = nullptr, *ExportarDetalhes1 = nullptr;

    // The filter as typed.
    PortfolioFilter filtro() const;
    void BtnLocalizarClick();
    void CalcularTotais();
    void CoOrdemChange();
    void MaInicialExit();
    void MaEmpresaExit();
    void DBGrid1DblClick();
    void Office97Button2Click();
    void Office97Button3Click();
    // One receipt for the selected titles of one supplier.
    void Office97Button4Click();
    void Remessa1Click();
    void RaTelasClick();
    void SpeedButton2Click();
    void LeituradeArquivoRetorno1Click();
    void ChBoDetalhesClick();
    // Writes what the grid shows to a workbook; "Operação Concluída!!!" when done.
    bool Exportar(ui::TKvDBGrid* grade, const QString& arquivo);
    void MaTipoExit();
    void SpTipoClick();
    void SpContaClick();
    // Fills and previews the current tax title's guide.
    void sb_EmiteDarfClick();
    // Grid rows of the selection, in selection order (0-based).
    QList<int> linhasSelecionadas() const;

    // Where the filter is kept, per company (KVMARLO.INI by default).
    QString arquivoIni() const;
    void restaurarFiltro();
    void gravarFiltro();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void montarTela();
    void linhaAtualMudou();
    void abrirRateio();
    // The company of the list's current title, else the configured one.
    QString empresaDaLista() const;
    QString legenda() const;
    bool restaurado_ = false;
    bool podeBaixar_ = true;
};

}  // namespace kv::finance::payables
