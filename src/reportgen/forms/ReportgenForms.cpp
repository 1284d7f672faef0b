#include "reportgen/forms/ReportgenForms.h"

#include "reportgen/forms/TFrmSelRelatorio.h"
#include "ui/forms/RegisterForms.h"

namespace kv::reportgen {

void installReportgenForms()
{
    ui::RegisterForms::Entry e;
    e.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new TFrmSelRelatorio;
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(QStringLiteral("TFrmSelRelatorio"), std::move(e));
}

}  // namespace kv::reportgen
