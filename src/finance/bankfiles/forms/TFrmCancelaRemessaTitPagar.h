#pragma once

#include "finance/bankfiles/BankfilesServices.h"
#include "finance/bankfiles/CancelamentoRemessa.h"
#include "finance/bankfiles/ContaPagadora.h"
#include "ui/ReportDocument.h"

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace kv::finance::bankfiles {

// "Gerar Arquivo de Cancelamento": lists the payable titles a bank's return
// names in its segments J, lets the user mark those whose bar-code payment
// is to be undone, and writes the exclusion file of bank 033 or 001; the
// file number advances with the saved file and the marked titles are
// printed. The rules are CancelamentoRemessa's.
class TFrmCancelaRemessaTitPagar : public QDialog {
    Q_OBJECT
public:
    using Request = CancelaRemessaRequest;
    using Result = CancelaRemessaResult;

    explicit TFrmCancelaRemessaTitPagar(QWidget* parent = nullptr);

    void applyRequest(const Request& request);
    Result handBack() const { return resultado_; }
    void AbrirConta();

    void edtArquivoAltBtnClick();
    void CarregarTitulosRetorno(const QString& caminho);
    // A click on a row toggles its mark.
    void DBGrid1CellClick(int linha);
    void btnGerarClick();

    // Replaceable by tests: the open and save dialogs (empty: cancelled),
    // the number box of bank 001 (nothing: cancelled, the stored number
    // stands), the clock, and the report's output.
    std::function<QString()> escolherArquivo;
    std::function<QString(const QString& sugerido)> escolherArquivoSalvar;
    std::function<std::optional<QString>(const QString& padrao)> pedirNumero;
    std::function<QDateTime()> relogio;
    std::function<void(const ui::ReportDocument&, int vias, bool previa)> saidaRelatorio;

    int ContaRegistro = 0;
    int CodigoBanco = 0;
    const QList<TituloCancelamento>& titulos() const { return titulos_; }
    QColor corDaMarca(int linha) const;

    QLineEdit* edtArquivo;
    QToolButton* btnArquivo;
    QSpinBox* SpEdVias;
    QCheckBox* CBPreview;
    QTableWidget* DBGrid1;
    QPushButton *btnGerar, *BtnSair;

private:
    void preencherGrade();
    void pintarMarca(int linha);

    std::optional<ContaPagadora> conta_;
    QList<TituloCancelamento> titulos_;
    QString arquivoRetorno_;
    Result resultado_;
};

}  // namespace kv::finance::bankfiles
