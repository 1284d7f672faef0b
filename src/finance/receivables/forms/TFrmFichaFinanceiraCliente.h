#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "ui/ReportDocument.h"

#include <QWidget>

#include <functional>

namespace kv::finance::receivables {

// "Ficha Financeira": the client's financial record, shown in the shared
// preview as soon as the client registry hands the client over. The
// figures and pages are the root's (FichaFinanceira).
class TFrmFichaFinanceiraCliente : public QWidget {
    Q_OBJECT
public:
    using Request = FinancialRecordRequest;
    using Result = FinancialRecordResult;

    explicit TFrmFichaFinanceiraCliente(QWidget* parent = nullptr);

    void applyRequest(const Request& pedido);
    Result handBack() const { return {}; }

    int Cliente = 0;
    // The pages go here; by default to the shared preview.
    static std::function<void(const ui::ReportDocument&)>& mostrar();

public slots:
    void CarregarDados();
};

}  // namespace kv::finance::receivables
