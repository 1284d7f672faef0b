#pragma once

#include "sales/SellerCommissionReport.h"

#include <QObject>
#include <QString>

#include <memory>

namespace kv::ui {
class ReportDocument;
}

namespace kv::sales {

// "Relatório de Comissões de Vendedores": the report window behind the
// seller commission parameters. It holds the three layouts (detail, summary,
// variable table), assembles the ones the options ask for into one document
// and previews it. Created with the parameter form and freed with it.
class TRltComissoes : public QObject {
    Q_OBJECT
public:
    explicit TRltComissoes(QObject* parent = nullptr);

    // Assembles the report for these options and shows it in the preview.
    // Returns the refusal to show instead ("Não existe dados a serem
    // listados."), empty when the report was shown.
    QString Preview(const SellerCommissionSettings& s);

    // The last document shown (empty before the first).
    const ui::ReportDocument& documento() const;
    QString legenda() const { return QStringLiteral("Relatório de Comissões de Vendedores"); }

private:
    std::unique_ptr<ui::ReportDocument> documento_;
};

}  // namespace kv::sales
