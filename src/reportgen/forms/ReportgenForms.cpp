/*
 * Fills the table of registered forms with one factory for each form of the report generator,
 * under the name by which the form is opened. No form is created here: a factory makes a new
 * parentless widget when it is called, and that widget deletes itself on closing. Two templates
 * cover the plain forms and the registry form that loads its own rights, while the report and
 * cheque forms have factories of their own because their rights depend on the running module.
 */
#include "reportgen/forms/ReportgenForms.h"

#include "platform/AppPaths.h"
#include "reportgen/forms/TFImpRel.h"
#include "reportgen/forms/TFRMCadLayOut.h"
#include "reportgen/forms/TFrmEtiquetas.h"
#include "reportgen/forms/TFrmEditor.h"
#include "reportgen/forms/TFrmLegendaWord.h"
#include "reportgen/forms/TFuaSelTextos.h"
#include "reportgen/forms/TFrmSelRelatorio.h"
#include "reportgen/forms/TFrm_ImprEtiquetaNotaFiscal.h"
#include "reportgen/forms/TGeraEtiqueta.h"
#include "reportgen/forms/TImprimeEtiqueta.h"
#include "reportgen/forms/TFrm_TabelasRelEtiqueta.h"
#include "reportgen/forms/TfrmImprRelGerado.h"
#include "reportgen/forms/TfrmCampos.h"
#include "reportgen/forms/TfrmCheques.h"
#include "reportgen/forms/TfrmRelatorios.h"
#include "ui/forms/RegisterForms.h"

namespace kv::reportgen {

namespace {

// For forms that need no rights loaded; the MenuRights argument is ignored. WA_DeleteOnClose frees
// the form once it is closed, so a plain pointer kept by the opener dangles from then on.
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

// `Form` must offer carregarDireitosDoForm(). It is called before the form is handed out, so the
// rights are loaded before the opener can show it.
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
    registrar<TFrmSelRelatorio>(QStringLiteral("FrmSelRelatorio"));
    registrar<TFImpRel>(QStringLiteral("FImpRel"));
    registrar<TFrmEtiquetas>(QStringLiteral("FrmEtiquetas"));
    registrarCadastro<TfrmCampos>(QStringLiteral("frmCampos"));
    // In the payroll module the definitions and layouts ignore the user's
    // rights.
    ui::RegisterForms::Entry relatorios;
    // The module code is read at each opening, not at registration. It is compared trimmed and in
    // upper case, so " kvfolha " also counts as KVFOLHA and skips the loading of rights.
    relatorios.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new TfrmRelatorios;
        if (moduleCode().trimmed().toUpper() != QLatin1String("KVFOLHA"))
            f->carregarDireitosDoForm();
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(QStringLiteral("frmRelatorios"), std::move(relatorios));
    ui::RegisterForms::Entry cheques;
    cheques.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new TfrmCheques;
        if (moduleCode().trimmed().toUpper() != QLatin1String("KVFOLHA"))
            f->carregarDireitosDoForm();
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(QStringLiteral("frmCheques"), std::move(cheques));
    registrar<TFrm_TabelasRelEtiqueta>(QStringLiteral("Frm_TabelasRelEtiqueta"));
    registrar<TfrmImprRelGerado>(QStringLiteral("frmImprRelGerado"));
    registrar<TFrm_ImprEtiquetaNotaFiscal>(QStringLiteral("Frm_ImprEtiquetaNotaFiscal"));
    registrar<TGeraEtiqueta>(QStringLiteral("GeraEtiqueta"));
    registrar<TImprimeEtiqueta>(QStringLiteral("ImprimeEtiqueta"));
    registrar<TFRMCadLayOut>(QStringLiteral("FRMCadLayOut"));
    // The data sources and layouts write with no rights of their own: their
    // menu items govern their record buttons.
    ui::RegisterForms::gateByMenuItem(QStringLiteral("Frm_TabelasRelEtiqueta"));
    // The name has to be the same string under which the form was registered above.
    ui::RegisterForms::gateByMenuItem(QStringLiteral("FRMCadLayOut"));
    registrar<TFrmLegendaWord>(QStringLiteral("FrmLegendaWord"));
    registrar<TFuaSelTextos>(QStringLiteral("FuaSelTextos"));
    registrar<TFrmEditor>(QStringLiteral("FrmEditor"));
}

}  // namespace kv::reportgen
