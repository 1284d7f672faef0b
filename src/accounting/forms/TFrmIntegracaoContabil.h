#pragma once

#include "accounting/IntegracaoContabil.h"
#include "accounting/TmsEstTimer.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kv::accounting {

class TFrmLogIntegracao;

// The accounting integration window: the period, the origin companies, the
// destination company, the items, the output mode and the integration type;
// "&Processar" runs the integration and shows its log or worksheet.
class TFrmIntegracaoContabil : public QDialog, private ProgressoIntegracao {
    Q_OBJECT
public:
    explicit TFrmIntegracaoContabil(QWidget* parent = nullptr);
    ~TFrmIntegracaoContabil() override;

    QCheckBox *ckbProvisaoFornecedor = nullptr, *ckbProvisaoCliente = nullptr, *ChBoBaixaFornecedor = nullptr,
              *ChBoBaixaCliente = nullptr, *ChBoBancoMov = nullptr, *cbMercantil = nullptr, *cbServicos = nullptr;
    QLineEdit *MaEdDataInicial = nullptr, *MaEdDataFinal = nullptr, *MaEmpresa = nullptr, *MaskEdit1 = nullptr;
    QPushButton *SpEmpresa = nullptr, *BitBtn5 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr,
                *SpeedButton1 = nullptr;
    QListWidget *ListBox_Empresa = nullptr, *ListBox2 = nullptr;
    QLabel* stEmpresa = nullptr;
    QLineEdit *EdCaminho = nullptr, *EdCaminhoTexto = nullptr, *edtIdentificador = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* cmbTipoIntegracao = nullptr;
    QCheckBox *ckbImprimirDespesa = nullptr, *ckbIgnorarLog = nullptr;
    QRadioButton *RaBuOnLine = nullptr, *RaBuTexto = nullptr, *RaBuTexto2 = nullptr, *RaBuTexto3 = nullptr,
                 *rbtPlanilhaContabil = nullptr;
    QGroupBox* gbLayout = nullptr;
    QTableWidget* gridLayout = nullptr;
    QGroupBox* PnlProgresso = nullptr;
    QProgressBar *GaTotal = nullptr, *GaAtual = nullptr;
    QLabel *LaAtual = nullptr, *Label13 = nullptr, *Label14 = nullptr;
    QPushButton *BtnProcessar = nullptr, *BtnFechar = nullptr;
    TmsEstTimer* msEstTimer1 = nullptr;

    // The run and its state; the log form exists while a run does.
    IntegracaoContabil& integracao() { return integracao_; }
    TFrmLogIntegracao* FrmLog() const { return frmLog_.get(); }
    double TempoDecorrido = 0;

    void FormShow();
    void BtnProcessarClick();
    void BitBtn1Click();
    void BitBtn5Click();
    void BitBtn2Click();
    void SpEmpresaClick();
    void SpeedButton1Click();
    void MaEmpresaExit();
    void MaskEdit1Exit();
    void ChBoBaixaFornecedorClick();
    // The output mode chosen: which edits show and the layout description.
    void ModoEscolhido();
    // Leaving the text file's name: a blank name or an existing file asks.
    bool EdCaminhoTextoExit();
    void MostrarLayout(int indice);
    int modoEscolhido() const;

    // The timer's displays, as the ticks call them (durations in days).
    void msEstTimer1DisplayElapsedTime(double dias);
    void msEstTimer1DisplayEstTime(double dias);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void maximoTotal(int maximo) override;
    void inicioItem(const QString& nome, int maximo) override;
    void avanco() override;
    void processarEventos() override;
    void adicionarEmpresa(const QString& codigo, const QString& razao);
    void mostrarLog(const ResultadoIntegracao& r);

    IntegracaoContabil integracao_;
    std::unique_ptr<TFrmLogIntegracao> frmLog_;
    bool mostrado_ = false;
};

}  // namespace kv::accounting
