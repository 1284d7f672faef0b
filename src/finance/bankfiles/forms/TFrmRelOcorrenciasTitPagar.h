#pragma once

#include "finance/bankfiles/OcorrenciasTitPagar.h"
#include "ui/ReportDocument.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv::finance::bankfiles {

// "Relatório de Ocorrências": reads a CNAB 240 return of a payment file and
// prints the titles it names with the codes the bank returned, and a legend
// of the codes. Changes nothing in the database.
class TFrmRelOcorrenciasTitPagar : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRelOcorrenciasTitPagar(QWidget* parent = nullptr);

    void edtArquivoAltBtnClick();
    void AbrirArquivo(const QString& caminho);
    void btnGerarClick();

    // Replaceable by tests: the file dialog and the report's output.
    std::function<QString()> escolherArquivo;
    std::function<void(const ui::ReportDocument&)> mostrarRelatorio;

    const OcorrenciasArquivo& lido() const { return lido_; }

    QLineEdit* edtArquivo;
    QToolButton* btnArquivo;
    QPushButton *btnGerar, *BtnSair;

private:
    OcorrenciasArquivo lido_;
};

}  // namespace kv::finance::bankfiles
