#pragma once

#include "finance/receivables/ReceivablesPortfolio.h"
#include "finance/receivables/ReceivablesServices.h"
#include "users/Rights.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::finance::receivables {

// "Carteira de Títulos a Receber": the receivable titles a filter chooses,
// with the count and sum of the open and settled ones and the revenue lines
// of the current title. From the list the user picks a title (for the title
// form's locate), opens it, settles it or a batch of them, and hands titles
// to the boleto and receipt forms. The statements and the batch are the
// root's (ReceivablesPortfolio, ReceivableBatchSettlement).
class TfrmConsultaCliTitulos : public QWidget {
    Q_OBJECT
public:
    using Request = ClientTitlesRequest;
    using Result = ClientTitlesResult;

    explicit TfrmConsultaCliTitulos(QWidget* parent = nullptr);
    ~TfrmConsultaCliTitulos() override;

    void applyRequest(const Request& pedido);
    // The rights on the settlement menu: the "Baixa" screen and its panel
    // follow them (off until they are given).
    void setPermissoesBaixa(const users::Rights& direitos);
    void carregarPermissoesBaixa();
    Result handBack() const { return {TituloSelecionado}; }

    bool ModoLocalizar = false;
    int TituloSelecionado = 0;
    QString CodigoCliente;
    QString RegistroContaFiltro;

    // The remembered filter values (KVMARLO.INI) into the edits, without a
    // search; closing writes them back.
    void restaurarValores();
    void gravarValores();

    // The list's current row moves to its last.
    void irParaUltimo();
    db::DataSet& lista() { return *QuVw_Titulos; }
    db::DataSet& detalhes() { return *QuDetalhes; }
    PortfolioTotals totais() const { return totais_; }

    QLineEdit *MaEmpresa = nullptr, *MaCCusto = nullptr, *MaInicial = nullptr, *MaFinal = nullptr,
              *NuInicial = nullptr, *NuFinal = nullptr, *MaDataI = nullptr, *MaDataF = nullptr;
    QToolButton *SpEmpresa = nullptr, *SpCCusto = nullptr, *SpBtnI = nullptr, *SpBtnF = nullptr;
    QLabel *LbInicial = nullptr, *LbFinal = nullptr;
    QComboBox *CoOrdem = nullptr, *CoData = nullptr;
    QCheckBox *chkZerar = nullptr, *chkContendo = nullptr, *CK_UtilizacaoSaldo = nullptr,
              *CheckBoxAberto = nullptr, *ckbDetalhes = nullptr, *CheckBoxCalculadora = nullptr;
    QPushButton *BtnLocalizar = nullptr, *Office97Button1 = nullptr, *Office97Button2 = nullptr,
                *Office97Button3 = nullptr;
    ui::TKvDBGrid *DBGrid1 = nullptr, *dbgDetalhes = nullptr;
    QLabel *Label_Qtde_Aberto = nullptr, *Label_Valor_Aberto = nullptr, *Label_Por_Aberto = nullptr,
           *Label_Qtde_Baixado = nullptr, *Label_Valor_baixado = nullptr, *Label_Por_Baixado = nullptr,
           *Label_Qtde_Total = nullptr, *Label_Valor_Total = nullptr, *LbEmpresaLinha = nullptr;
    QRadioButton *RaTelasTitulos = nullptr, *RaTelasBaixa = nullptr;
    QGroupBox* PaBaixa = nullptr;
    QLineEdit *MaDtaBaixa = nullptr, *MaConta = nullptr, *MaTipo = nullptr, *MaNAviso = nullptr;
    QToolButton *SpConta = nullptr, *SpTipo = nullptr;
    QPushButton* SpeedButton2 = nullptr;

public slots:
    void BtnLocalizarClick();
    void CoOrdemChange();
    void MaInicialExit();
    void MaFinalExit();
    bool MaEmpresaExit();
    bool MaCCustoExit();
    void SpBtnIClick();
    void SpBtnFClick();
    void DBGrid1DblClick();
    void SpeedButton2Click();
    bool MaContaExit();
    bool MaTipoExit();
    void Office97Button2Click();  // boleto
    void Office97Button3Click();  // receipt
    void ExportarExcel(const QString& arquivo);
    // The revenue lines of the current title to a spreadsheet.
    void ExportarExcelItens(const QString& arquivo);
    void ckbDetalhesClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The spreadsheet file the user names; empty when he gives none.
    QString pedirArquivoExcel();
    void montar();
    PortfolioFilter filtro() const;
    void abrirLista(int posicionarEm = 0);
    void mostrarTotais();
    void atualizarDetalhes();
    QList<int> linhasSelecionadas() const;
    QString legenda() const;

    std::unique_ptr<db::DataSet> QuVw_Titulos, QuDetalhes, qryGeraExcel;
    PortfolioTotals totais_;
    users::Rights permissoesBaixa_;
    bool mostrou_ = false;
};

}  // namespace kv::finance::receivables
