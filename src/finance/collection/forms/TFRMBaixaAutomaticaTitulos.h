#pragma once

#include <QDialog>

#include "finance/collection/BaixaAutomaticaTitulos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace kv::finance_collection {

// "Baixa Automatica de Títulos": reads a bank's return file, settles the
// receivable titles it reports as paid and prints the analysis of every
// record. The form collects the file, the type and the print choices; the
// run is BaixaAutomaticaTitulos.
class TFRMBaixaAutomaticaTitulos : public QDialog {
    Q_OBJECT
public:
    explicit TFRMBaixaAutomaticaTitulos(QWidget* parent = nullptr);
    ~TFRMBaixaAutomaticaTitulos() override;
    static void registrar();

    // "&Baixa", "&Imprimir" and the file button.
    void BtnBaixaClick();
    void BtnImprimirClick();
    void spArquivoClick();
    // The type edit's exit: the code zero-filled to 4 and looked up.
    void edtTipoExit();

    const BaixaAutomaticaTitulos& baixa() const { return baixa_; }
    // The printer chosen in the form (the system's default is left alone).
    QString impressoraEscolhida() const;

    QLineEdit *edtArquivo, *edtTipo;
    QToolButton *spArquivo, *spTipo;
    QLabel *stTipo, *lblDocumento;
    QCheckBox *chkImprimir, *chkSomenteRejeitados, *chkExibirLog, *CBPreview;
    QProgressBar* pbProgresso;
    QComboBox* CBprinter;
    QLabel *STtipo, *STonde;
    QPushButton *BtnImprimir, *BtnBaixa, *BtnSair, *BtnPropriedades;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void imprimir(bool mensagemSemLinhas);
    void pesquisarTipo();
    BaixaAutomaticaTitulos baixa_;
    int tipoRegistro_ = 0;
};

}  // namespace kv::finance_collection
