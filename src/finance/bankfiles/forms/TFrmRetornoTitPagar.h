#pragma once

#include "finance/bankfiles/BankfilesServices.h"
#include "finance/bankfiles/RetornoTitulosPagar.h"
#include "ui/ReportDocument.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

namespace kv::finance::bankfiles {

// "Leitura de arquivo retorno": opens the return file a bank sent back for
// a payment file, lists what bank 341 or 237 did with each title (and the
// bank-237 occurrences of the current row), and on "Processar" settles the
// titles the bank paid; another bank's return is settled from its codes and
// its occurrences are printed. The rules are RetornoTitulosPagar's.
class TFrmRetornoTitPagar : public QDialog {
    Q_OBJECT
public:
    using Request = RetornoPagarRequest;
    using Result = RetornoPagarResult;

    explicit TFrmRetornoTitPagar(QWidget* parent = nullptr);
    ~TFrmRetornoTitPagar() override;

    void applyRequest(const Request&) {}
    Result handBack() const { return {}; }

    void edtArquivoAltBtnClick();
    // Opens a file as if chosen in the dialog.
    void AbrirArquivo(const QString& caminho);
    void btnProcessarClick();
    void CarregarConta();

    // Replaceable by tests: the file dialog (empty: cancelled) and the
    // report's output (the preview by default).
    std::function<QString()> escolherArquivo;
    std::function<void(const ui::ReportDocument&)> mostrarRelatorio;

    int contaRegistro() const { return contaRegistro_; }
    const RetornoTitulosPagar& retorno() const { return retorno_; }
    // The grid row's background, as it is drawn (invalid: the grid's own).
    QColor corDaLinha(int linha) const;

    QWidget *Panel1, *Panel3;
    QLineEdit *edtArquivo, *edtConta, *edTipo;
    QToolButton *btnArquivo, *spConta, *spTipo;
    QLabel *staticTextConta, *lblMsgOcorr01, *sttMensagem;
    QLabel *lblOcorr[4], *sttOcorrencia[4];  // "Ocorrência 02" .. "05"
    QTableWidget* DBGrid1;
    QPushButton *btnProcessar, *BtnSair;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void preencherGrade();
    void dsTitulosDataChange();
    void spContaClick();
    void alturaPainel(int altura);

    RetornoTitulosPagar retorno_;
    int contaRegistro_ = 0;
};

}  // namespace kv::finance::bankfiles
