#pragma once

#include "registries/SupplierBankAccounts.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmFornContas;
}

namespace kv::registries {

// Edits one bank account of a supplier: "Gravar" runs the account's checks
// in order (focus on the refused field) and accepts with the checked,
// padded account; closing while the account is unsaved is refused.
class TfrmFornContas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFornContas(const ContaFornecedor& conta, QWidget* parent = nullptr);
    ~TfrmFornContas() override;

    Ui::TfrmFornContas* ui() const { return ui_.get(); }
    const ContaFornecedor& conta() const { return conta_; }

public slots:
    void btnGravarClick();
    void btnCancelarClick();
    void spbBancoClick();
    void dbeBancoExit();
    void dbeCNPJExit();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lerCampos();
    std::unique_ptr<Ui::TfrmFornContas> ui_;
    ContaFornecedor conta_;
    bool terminado_ = false;
    bool avisando_ = false;
};

}  // namespace kv::registries
