#include "reportgen/forms/ReportgenForms.h"

#include "reportgen/forms/TFrmSelRelatorio.h"
#include "reportgen/forms/TfrmCampos.h"
#include "reportgen/forms/TfrmCheques.h"
#include "ui/forms/RegisterForms.h"

namespace kv::reportgen {

namespace {

template <typename Form> void registrar(const QString& nome)
{
    ui::RegisterForms::Entry e;
    e.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new Form;
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(nome, std::move(e));
}

template <typename Form> void registrarCadastro(const QString& nome)
{
    ui::RegisterForms::Entry e;
    e.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new Form;
        f->carregarDireitosDoForm();
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(nome, std::move(e));
}

}  // namespace

void installReportgenForms()
{
    registrar<TFrmSelRelatorio>(QStringLiteral("TFrmSelRelatorio"));
    registrarCadastro<TfrmCampos>(QStringLiteral("TfrmCampos"));
    registrarCadastro<TfrmCheques>(QStringLiteral("TfrmCheques"));
}

}  // namespace kv::reportgen
