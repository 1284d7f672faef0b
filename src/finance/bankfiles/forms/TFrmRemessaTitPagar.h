#pragma once

#include "finance/bankfiles/BankfilesServices.h"
#include "finance/bankfiles/ContaPagadora.h"
#include "ui/ReportDocument.h"

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QWidget;

namespace kv::finance::bankfiles {

// "Gerar Arquivo de Remessa": turns the payable titles the portfolio chose
// into the payment file of the paying account's bank, saves it, stores the
// bank's next file number and, with "Baixar Títulos", settles the titles the
// file pays. The rules are ProcessarRemessa's; the form collects the
// account, the settlement box, the file number and the file name.
class TFrmRemessaTitPagar : public QDialog {
    Q_OBJECT
public:
    using Request = RemessaPagarRequest;
    using Result = RemessaPagarResult;

    explicit TFrmRemessaTitPagar(QWidget* parent = nullptr);
    ~TFrmRemessaTitPagar() override;

    void applyRequest(const Request& request);
    Result handBack() const { return resultado_; }

    // The operations of the form's buttons and edits.
    void CarregarConta();
    void btnGerarClick();
    void btnRelatorioClick();
    void btnCancelaArquivoClick();
    void btnGerarBorderoClick();
    bool VerificarCodigoBarras();

    // What the run asks the user, replaceable by tests: the confirmed file
    // number (nothing: the user cancelled, the default stands), the saved
    // file's name (empty: cancelled), and the clock.
    std::function<std::optional<QString>(const QString& padrao)> pedirNumero;
    std::function<QString(const QString& sugerido)> escolherArquivo;
    std::function<QDateTime()> relogio;
    // Where the bordero goes (the shared preview when empty).
    std::function<void(const ui::ReportDocument&)> mostrarBordero;

    int CodigoBanco() const { return conta_ ? conta_->BC_CODIGO : 0; }
    bool ErroCodigoBarras() const { return erroCodigoBarras_; }
    int Sequencial() const { return sequencial_; }
    QString ArquivoRelatorio() const { return arquivoRelatorio_; }
    const QList<TituloRemessa>& titulos() const { return titulos_; }
    // The grid row's background, as it is drawn.
    QColor corDaLinha(int linha) const;

    QLineEdit *edtConta, *edTipo, *maDataBaixa, *edtDataPagtoBordero;
    QToolButton *spConta, *spTipo;
    QLabel *lblConta, *lblQtdTitulos, *lblRejeitados, *lblStatus, *lblTipoMovimentacao;
    QCheckBox* chBaixa;
    QWidget* pnMovimento;
    QComboBox *cbTipoMovimentacao, *cbModelo;
    QGroupBox* gbAgendamento;
    QRadioButton *rbAutorizar, *rbDesautorizar;
    QTableWidget* DBGrid1;
    QWidget* pnStatus;
    QProgressBar* Gauge;
    QPushButton *btnRelatorio, *btnOcorrencias, *btnGerar, *btnCancelaArquivo, *btnGerarBordero, *BtnSair;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void preencherGrade();
    void edtContaChange();
    void edTipoChange();
    void spContaClick();
    void spTipoClick();
    void processarRemessa();
    void mostrarRelatorio();

    QList<TituloRemessa> titulos_;
    QString dataInicial_, dataFinal_;
    int titulosRejeitados_ = 0;
    bool erroCodigoBarras_ = false;
    std::optional<ContaPagadora> conta_;
    int sequencial_ = 0;
    QString arquivoRelatorio_;
    QString ultimoNomeArquivo_;
    QString descricaoTipo_;
    bool emExecucao_ = false;
    Result resultado_;
};

}  // namespace kv::finance::bankfiles
