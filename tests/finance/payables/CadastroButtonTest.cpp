/*
 * Checks that the registry forms can be reached from the payables searches and by class name. The
 * first test runs each search with a modal driver that selects a row, presses "Cadastro" and looks
 * for the registry among the application's top-level windows. The second creates the forms
 * directly from the register. Both must install the payables and bank forms first, because the
 * lookup by name relies on that registration.
 */
#include "PayablesFixture.h"
#include "db/DataSet.h"
#include "finance/bank/forms/BankForms.h"
#include "finance/payables/forms/PayablesForms.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QApplication>
#include <QDialog>

#include <algorithm>
#include <functional>

namespace kv::finance::payables {
namespace {

class CadastroButtonTest : public test::PayablesFixture {};

// The search's "Cadastro" opens each registry by its form name, positioned
// on the row chosen in the search's list.
TEST_F(CadastroButtonTest, EachRegistryOpensOnTheSearchListsRow)
{
    installPayablesForms();
    bank::installBankForms();
    tipo(101, "0001", "0001");
    // Each table gets two rows and the test picks the second, so a registry that merely opens on
    // its first row does not pass.
    tipo(102, "0001", "0002");
    despesa(31, "0009", 3, 1, "LUZ");
    despesa(34, "0009", 3, 4, "AGUA");
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (341, 'BANCO DOIS')");
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (201, '0001', 1)");
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (202, '0001', 2)");
    QString c, r;
    // The lambdas hide the differing parameters of the searches behind one call that takes the
    // form name; key and row say what to select.
    const struct {
        const char* form;
        std::function<void(const QString&)> search;
        const char* key;
        QVariant row;
    } cases[] = {
        {"frmTipos", [&](const QString& f) { ui::PesquisaTipo(f, c, "0001", "S", r); }, "TP_REGISTRO", 102},
        {"frmCadDespesas", [&](const QString& f) { ui::PesquisaDespesa(f, c, "0009", r); }, "DS_REGISTRO", 34},
        {"frmBancos", [&](const QString& f) { ui::PesquisaBanco(f, c, r); }, "BC_CODIGO", 341},
        {"frmCadCCorrente", [&](const QString& f) { ui::PesquisaContaCorrente(f, c, r); }, "CT_REGISTRO", 202},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.form);
        QVariant shown;
        // Runs while k.search is still waiting for its dialog, so the results have to leave
        // through the captured variables.
        ModalRunner::setDriver([&](QDialog& dialog) {
            auto& search = static_cast<ui::TfgpPesqQ&>(dialog);
            search.show();
            search.SpBtPesquisaClick();
            // The row must be current before the button is pressed, since the registry takes its
            // position from it.
            EXPECT_TRUE(search.query()->locate(k.key, k.row));
            search.btnCadastroClick();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == k.form)
                    if (auto* reg = qobject_cast<ui::TKvRegistryForm*>(w)) {
                        // With a closed or empty data set shown stays invalid, and the comparison
                        // after the search fails.
                        if (reg->dataSet()->isOpen() && !reg->dataSet()->isEmpty())
                            shown = reg->dataSet()->value(k.key);
                        // forms_ owns the windows it holds. Adding one twice would delete it
                        // twice, hence the check by pointer.
                        if (std::none_of(forms_.begin(), forms_.end(), [w](const auto& f) { return f.get() == w; }))
                            forms_.emplace_back(w);
                    }
            return int(QDialog::Rejected);
        });
        k.search(k.form);
        // Compared as text, so the integer type the database returns does not matter.
        EXPECT_EQ(shown.toString(), k.row.toString());
    }
}

TEST_F(CadastroButtonTest, TheFormsOpenByClassName)
{
    installPayablesForms();
    bank::installBankForms();
    for (const char* classe : {"TfrmTipos", "TfrmCadDespesas", "TFrmTrocaDespesaTitulos", "TfrmBancos",
                               "TfrmCadCCorrente"}) {
        std::unique_ptr<QWidget> form(ui::RegisterForms::create(classe));
        ASSERT_NE(form, nullptr) << classe;
        // The object name is the class name without its first letter: "TfrmTipos" becomes
        // "frmTipos", the name the searches above use.
        EXPECT_EQ(form->objectName(), QString(classe).mid(1));
    }
}

}  // namespace
}  // namespace kv::finance::payables
