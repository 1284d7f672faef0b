#pragma once

#include "finance/receivables/ReceivablesServices.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::ui {
class TfrmListFilt;
}

namespace kv::finance::receivables {

// "Consultar Saldo de Antecipação": the movements of the selected company's
// advance balances, of clients ('C') or suppliers ('F'), optionally of the
// picked parties and entered in a period, with the balance after each. It
// only reads; the database writes the rows as titles are settled. The dates
// and the picked parties are kept per company in KVMARLO.INI.
class TFConsultarSaldoAntecipacao : public QDialog {
    Q_OBJECT
public:
    using Request = AdvanceConsultRequest;
    using Result = AdvanceConsultResult;

    explicit TFConsultarSaldoAntecipacao(QWidget* parent = nullptr);
    ~TFConsultarSaldoAntecipacao() override;

    void applyRequest(const Request& pedido);
    Result handBack() const { return {}; }

    QString Tipo = QStringLiteral("C");

    QLineEdit* MA_Data_Ini;
    QLineEdit* MA_Data_Fim;
    ui::TfrmListFilt* frmCliente;
    ui::TfrmListFilt* frmFornecedor;
    QTableWidget* DG_Dados;
    QPushButton* BT_Consultar;
    QPushButton* BT_Sair;

public slots:
    void FormShow();
    void BT_ConsultarClick();
    void FormClose();

protected:
    void done(int resultado) override;

private:
    void CarregarListBox(ui::TfrmListFilt* frame, const QString& nome);
    void gravarLista(ui::TfrmListFilt* frame, const QString& nome);
    QString chave(const QString& nome) const;
    bool fechado_ = false;
};

}  // namespace kv::finance::receivables
