#pragma once

#include "invoicing/InvoicingServices.h"

#include <QDialog>

class QDateEdit;
class QProgressBar;
class QPushButton;

namespace kv::fiscal {

// "Atualiza Tributação das Notas Fiscais": the period whose outgoing invoices
// of the current company get their tax summary rebuilt from their items.
class TfmTributacaoAtualiza : public QDialog {
    Q_OBJECT
public:
    using Request = invoicing::TributacaoAtualizaRequest;
    using Result = invoicing::TributacaoAtualizaResult;

    explicit TfmTributacaoAtualiza(QWidget* parent = nullptr);

    void applyRequest(const Request&) {}
    Result handBack() const { return {}; }

    bool executando() const { return executando_; }

    QDateEdit* DateEdit1 = nullptr;
    QDateEdit* DateEdit2 = nullptr;
    QProgressBar* barra = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BtnGravarClick();
    void BtnSairClick();

    bool parar_ = false;
    bool executando_ = false;
};

}  // namespace kv::fiscal
