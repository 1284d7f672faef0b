#pragma once

#include "invoicing/PedidoNota.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class InvoiceHeaderPanel;
}

namespace kv::db {
class FieldBinder;
}

namespace kv::invoicing {

class TdmNotaSaida;

// The header page of the outgoing invoice: party, series and number,
// operation and nature, carrier, payment form, sellers, buyer and sales
// order. Each edit's exit runs its header rule on the data module and the
// panel then shows the screen state the rule left, moving the focus where
// the rule says. The invoice form embeds it; it is also opened alone by its
// class name.
class InvoiceHeaderPanel : public QWidget {
    Q_OBJECT
public:
    explicit InvoiceHeaderPanel(TdmNotaSaida& dm, QWidget* parent = nullptr);
    ~InvoiceHeaderPanel() override;

    // The logged-in user may change invoice numbers.
    void setUsuarioEditaNumero(bool pode) { editaNumero_ = pode; }
    // What the invoice form does when an order fills several invoices.
    void setAcoesPedido(AcoesPedido acoes) { acoesPedido_ = std::move(acoes); }

    // Shows the header's record and screen state again.
    void atualizar();

    Ui::InvoiceHeaderPanel* ui() const { return ui_.get(); }

public slots:
    void cbCliForChange(int tipo);
    void cbCliForExit();
    void MaCfCodigoExit();
    void dbeSerieExit();
    void MaOd_RegistroExit();
    void MaNo_RegistroExit();
    void DBEdNF_EMPRESADESExit();
    void MaTr_RegistroExit();
    void EdFo_registroExit();
    void EdVe_RegistroExit(int n);
    void EdCompradorExit();
    void EvPedidoExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focar(const QString& nome);

    TdmNotaSaida& dm_;
    std::unique_ptr<Ui::InvoiceHeaderPanel> ui_;
    std::vector<db::FieldBinder*> binders_;
    bool editaNumero_ = false;
    AcoesPedido acoesPedido_;
    bool atualizando_ = false;
};

}  // namespace kv::invoicing
