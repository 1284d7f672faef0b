#pragma once

#include "finance/bankfiles/RelBordero.h"
#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QObject>

#include <functional>

namespace kv::finance::bankfiles {

// The bordero's two printed layouts, filled by the remittance form before
// one is shown: "Modelo 01-Informações da Conta" (qrMod1) and "Modelo
// 02-Informações do Código de Barras" (qrMod30). Owned by the remittance
// form, it lives until that form closes.
class TfmRelBorderoMod01 : public QObject {
    Q_OBJECT
public:
    explicit TfmRelBorderoMod01(QObject* parent = nullptr);

    QString SubTitulo;
    QString EmpresaBordero;
    QDate DataPagamento;
    QString NomeBanco;
    QString AgenciaConta;
    QString NumeroBordero;
    QList<int> ListaTitulos;
    Decimal ValorTotal;

    // The layout of that model with the titles of the list.
    ui::ReportDocument Documento(RelBordero::Modelo modelo) const;
    void qrMod1Preview();
    void qrMod30Preview();

    // The output (the shared preview by default), replaceable by tests.
    std::function<void(const ui::ReportDocument&)> mostrarRelatorio;
};

}  // namespace kv::finance::bankfiles
