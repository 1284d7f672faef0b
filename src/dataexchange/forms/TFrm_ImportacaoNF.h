#pragma once

#include "invoicing/InvoicingServices.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace kv::dataexchange {

// "Importação de Nota Fiscal": the file of outgoing invoices to import, the
// detail list of what the import met, and the key of the last invoice it
// created for the invoice form to show.
class TFrm_ImportacaoNF : public QDialog {
    Q_OBJECT
public:
    using Request = invoicing::ImportacaoNotaRequest;
    using Result = invoicing::ImportacaoNotaResult;

    explicit TFrm_ImportacaoNF(QWidget* parent = nullptr);

    void applyRequest(const Request& pedido);
    Result handBack() const { return {RegistroImportado}; }

    // The file dialog's choice (tests give their own); empty when cancelled.
    std::function<QString(QWidget* pai, const QString& pasta)> escolherArquivo;

    QLabel* Label1 = nullptr;
    QLineEdit* Edt_Arquivo = nullptr;
    QPushButton* Btn_ProcurarArquivo = nullptr;
    QPushButton* btnDetalhes = nullptr;
    QPlainTextEdit* memImportacao = nullptr;
    QProgressBar* gauProgresso = nullptr;
    QWidget* panBotoes = nullptr;
    QPushButton* Btn_Iniciar = nullptr;
    QPushButton* Btn_Cancelar = nullptr;

    int RegistroImportado = 0;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void Btn_ProcurarArquivoClick();
    void btnDetalhesClick();
    void Edt_ArquivoExit(QWidget* proximo);
    void fImportaArquivo();
    void mostrarDetalhes(bool mostrar);

    QString pasta_;
    bool mostrado_ = false;
};

}  // namespace kv::dataexchange
