#include "sales/forms/TRltComissoes.h"

#include "sales/forms/CommissionPreview.h"
#include "ui/ReportDocument.h"

namespace kv::sales {

TRltComissoes::TRltComissoes(QObject* parent) : QObject(parent), documento_(std::make_unique<ui::ReportDocument>())
{
    setObjectName(QStringLiteral("RltComissoes"));
}

QString TRltComissoes::Preview(const SellerCommissionSettings& s)
{
    auto r = SellerCommissionReport::relatorio(s);
    if (const auto* texto = std::get_if<QString>(&r))
        return *texto;
    *documento_ = std::move(std::get<ui::ReportDocument>(r));
    mostrarRelatorioDeVendas(*documento_);
    return {};
}

const ui::ReportDocument& TRltComissoes::documento() const
{
    return *documento_;
}

}  // namespace kv::sales
