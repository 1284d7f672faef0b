/*
 * Exercises TKvForm through a small form with a company, a salesman and an expense lookup. Most
 * tests put a code in an edit, leave it, and then read the labels and the recorded message boxes.
 * The search tests answer the search through a hook, or run the real search dialog under a
 * ModalRunner driver, and expect the chosen code to pass through the same lookup as a typed one.
 * The last tests cover Enter and the INI file, which is written when the form is destroyed and
 * read when it is shown.
 */
#include "ui/forms/TKvForm.h"
#include "db/DataSet.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/LookupSearchForms.h"
#include "ui/forms/TLookupMaskEdit.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace kv::ui {
namespace {

using kv::test::leaveEdit;
using kv::test::pressKey;

// A form with a company and a salesman lookup, as the suite's forms build one.
class FrmTeste : public TKvForm {
public:
    FrmTeste()
    {
        // This name is the first half of the INI section names: with EdEmpresa it gives
        // FrmTesteEdEmpresa.
        setObjectName("FrmTeste");
        auto* layout = new QVBoxLayout(this);
        // Adding a widget to the layout makes the form its parent, so the form deletes it. The
        // helper returns a QWidget pointer, hence the casts back to the type just created.
        auto add = [&](QWidget* w, const char* name) {
            w->setObjectName(name);
            layout->addWidget(w);
            return w;
        };
        EdEmpresa = static_cast<TLookupMaskEdit*>(add(new TLookupMaskEdit, "EdEmpresa"));
        SbEmpresa = static_cast<QToolButton*>(add(new QToolButton, "SbEmpresa"));
        LbEmpresa = static_cast<QLabel*>(add(new QLabel, "LbEmpresa"));
        LbCidade = static_cast<QLabel*>(add(new QLabel, "LbCidade"));
        EdVendedor = static_cast<QLineEdit*>(add(new QLineEdit, "EdVendedor"));
        LbVendedor = static_cast<QLabel*>(add(new QLabel, "LbVendedor"));
        EdDespesa = static_cast<QLineEdit*>(add(new QLineEdit, "EdDespesa"));
        CbOrdem = static_cast<QComboBox*>(add(new QComboBox, "CbOrdem"));
        CkTodas = static_cast<QCheckBox*>(add(new QCheckBox, "CkTodas"));
        CbOrdem->addItems({"Código", "Nome", "Cidade"});

        // The order of the addPesquisa calls fixes the index each item has in pesquisa(): 0
        // company, 1 salesman, 2 expense. An item that a test adds itself starts at 3.
        TItemPesq& empresa = addPesquisa(tpEmpresa, EdEmpresa, SbEmpresa, LbEmpresa);
        // Slots with the same index belong together: the label in slot 0 shows the column named in
        // slot 0.
        empresa.RotuloAux[0] = LbCidade;
        empresa.CampoRotuloAux[0] = "EM_CIDADE";
        // Button and label are optional: this item has no search button, and the next one has
        // neither.
        addPesquisa(tpVendedores, EdVendedor, nullptr, LbVendedor);
        addPesquisa(tpDespesas, EdDespesa);
    }

    // Plain pointers to child widgets; they are valid only as long as the form is.
    TLookupMaskEdit* EdEmpresa;
    QToolButton* SbEmpresa;
    QLabel* LbEmpresa;
    QLabel* LbCidade;
    QLineEdit* EdVendedor;
    QLabel* LbVendedor;
    QLineEdit* EdDespesa;
    QComboBox* CbOrdem;
    QCheckBox* CkTodas;
};

class KvFormTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec(
            "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CIDADE) VALUES ('0007', 'Empresa Sete', 'Recife')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_DESCRICAO) VALUES (5, '0007', 'Vendedor "
             "Cinco')");
        form_ = std::make_unique<FrmTeste>();
    }
    void TearDown() override
    {
        form_.reset();
        // This hook is global, not part of a form. A lambda left in it would refer to locals of a
        // finished test.
        lookupSearchHook() = {};
        DatabaseTest::TearDown();
    }

    // Leaves an edit as the user does: focus goes elsewhere.
    static void leave(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        leaveEdit(edit);
    }

    std::unique_ptr<FrmTeste> form_;
};

TEST_F(KvFormTest, LeavingACompanyCodePadsItAndShowsTheDescription)
{
    // The blanks are trimmed and the code is filled with zeros to four digits, so the text matches
    // the key stored as 0007.
    leave(form_->EdEmpresa, " 7 ");
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(form_->EdEmpresa->text(), "0007");
    EXPECT_EQ(form_->LbEmpresa->text(), "Empresa Sete");
    EXPECT_EQ(form_->LbCidade->text(), "Recife");
    // Besides filling the labels, the item keeps the key and the auxiliary texts it found, for the
    // form's own code to read.
    EXPECT_EQ(form_->pesquisa(0).RetChaveLoc(), "0007");
    EXPECT_EQ(form_->pesquisa(0).RetRotuloAux()[0], "Recife");
}

TEST_F(KvFormTest, UnknownOrInvalidCodesReportAndReturnTheFocus)
{
    struct Case {
        // Null stands for EdEmpresa: that member has a derived pointer type, and a pointer to it
        // does not convert to a pointer to a QLineEdit member.
        QLineEdit* FrmTeste::*edit;
        QString code;
        QString caption;
        QString message;
        // A well-formed code that finds no row empties the labels; one refused for its form leaves
        // the old text in place.
        bool labelsEmptied;
    };
    const Case cases[] = {
        {nullptr, "99", "Atenção", "Empresa não encontrada !", true},
        {nullptr, "ab", "Erro", "Código da empresa inválido !", false},
        {&FrmTeste::EdVendedor, "6", "Atenção", "Vendedor não encontrado !", true},
        {&FrmTeste::EdVendedor, "x1", "Erro", "Vendedor inválido !", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // A new form for each case, so that neither focus nor texts carry over from the case
        // before.
        form_ = std::make_unique<FrmTeste>();
        QLineEdit* edit = c.edit ? form_.get()->*c.edit : form_->EdEmpresa;
        QLabel* label = c.edit ? form_->LbVendedor : form_->LbEmpresa;
        // A marker text that no lookup returns, to tell an emptied label from an untouched one.
        label->setText("anterior");
        form_->LbCidade->setText("anterior");
        // The focus starts on a third edit, so finding it on the checked edit afterwards means
        // that the form put it there.
        form_->EdDespesa->setFocus();
        boxes_->clear();
        leave(edit, c.code);
        ASSERT_EQ(boxes_->count(), 1);
        // The box is of the error kind in all four cases, although two of the captions read
        // Atenção.
        EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
        EXPECT_EQ(boxes_->last().caption, c.caption);
        EXPECT_EQ(boxes_->last().text, c.message);
        EXPECT_EQ(label->text(), c.labelsEmptied ? "" : "anterior");
        EXPECT_EQ(form_->focusWidget(), edit);
    }
}

// A lookup whose row fails as it is fetched (a computed column dividing by
// zero on that row alone) shows the engine's text, fills nothing, and the
// form goes on looking up the other rows.
TEST_F(KvFormTest, ALookupWhoseFetchFailsShowsTheEnginesText)
{
    // For company 0002 the divisor is 2 - 2 = 0, so reading that row fails. For 0007 it is 7 - 2 =
    // 5, and 1 / 5 in whole numbers gives 0.
    exec("ALTER TABLE EMPRESAS ADD KV_TESTE_RAZAO COMPUTED BY (EM_RAZAO || (1 / (CAST(CECODEMP AS INTEGER) - 2)))");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CIDADE) VALUES ('0002', 'Empresa Dois', 'Natal')");
    // The computed column goes to the auxiliary label, so the description itself is readable and
    // only the second field fails.
    form_->pesquisa(0).CampoRotuloAux[0] = "KV_TESTE_RAZAO";
    form_->LbEmpresa->setText("anterior");
    form_->EdDespesa->setFocus();
    leave(form_->EdEmpresa, "2");
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_TRUE(boxes_->last().text.contains("divide by zero", Qt::CaseInsensitive)) << boxes_->last().text.toStdString();
    // The description must not appear even though its own column could be read.
    EXPECT_NE(form_->LbEmpresa->text(), "Empresa Dois");
    EXPECT_NE(form_->LbCidade->text(), "0");

    boxes_->clear();
    form_->EdDespesa->setFocus();
    leave(form_->EdEmpresa, "7");
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(form_->LbEmpresa->text(), "Empresa Sete");
    // The row's name followed by the 0 of the whole-number division.
    EXPECT_EQ(form_->LbCidade->text(), "Empresa Sete0");
}

TEST_F(KvFormTest, CompanyOfTheItemLimitsTheLookup)
{
    // Item 1 is the salesman. Code 5 was stored for company 0007, so it is found under that
    // company and, further down, not found under 0000.
    form_->pesquisa(1).CodEmpresa = "0007";
    leave(form_->EdVendedor, "5");
    EXPECT_EQ(form_->LbVendedor->text(), "Vendedor Cinco");
    form_->pesquisa(1).CodEmpresa = "0000";
    leave(form_->EdVendedor, "5");
    EXPECT_EQ(form_->LbVendedor->text(), "");
    EXPECT_EQ(boxes_->last().text, "Vendedor não encontrado !");
}

TEST_F(KvFormTest, EmptiedLookupMaskEditClearsItsKeysOnly)
{
    form_->LbEmpresa->setText("Empresa Sete");
    // Filled beforehand, as if a record had been chosen, so that there are keys to clear.
    form_->EdEmpresa->ValoresChavePrimaria = QStringList{"12"};
    // A text of blanks counts as empty: no lookup, no message, and the label keeps its text.
    leave(form_->EdEmpresa, "  ");
    EXPECT_TRUE(form_->EdEmpresa->ValoresChavePrimaria.isEmpty());
    EXPECT_EQ(form_->LbEmpresa->text(), "Empresa Sete");
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(KvFormTest, ExpenseCodesAreCheckedBeforeAnyLookup)
{
    leave(form_->EdDespesa, "12");    // no "." : nothing
    leave(form_->EdDespesa, "12. ");  // empty item: nothing
    EXPECT_EQ(boxes_->count(), 0);
    // Now there is something after the dot and it is not a number, so the code is refused for its
    // form; the two calls above stopped before that check.
    leave(form_->EdDespesa, "12.x");
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, "Atenção");
    EXPECT_EQ(boxes_->last().text, "Código de despesa inválido !");
}

TEST_F(KvFormTest, SearchButtonAndF2OpenTheSearchAndLookUpItsResult)
{
    db::DataSet tabPesq("select * from EMPRESAS");
    QList<LookupSearchRequest> requests;
    QString answer = "7";
    // Records what the form asks for and returns the chosen code. It reads answer by reference, so
    // the test can change the reply later.
    lookupSearchHook() = [&](const LookupSearchRequest& r) {
        requests << r;
        return answer;
    };
    int pesButton = 0;
    // Runs once for each search that is opened, with the form and the item concerned.
    form_->PesButton = [&](TKvForm* sender, TItemPesq& item) {
        EXPECT_EQ(sender, form_.get());
        EXPECT_EQ(item.index(), 0);
        ++pesButton;
    };
    // A company other than the one found, to show two things at once: the search request leaves it
    // out, while the lookup after it applies it.
    form_->pesquisa(0).CodEmpresa = "0001";

    form_->SbEmpresa->click();  // no TabPesq: nothing at all
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_EQ(pesButton, 0);

    form_->pesquisa(0).TabPesq = &tabPesq;
    form_->SbEmpresa->click();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Titulo, "Empresas");
    EXPECT_EQ(requests[0].Tabela, "EMPRESAS");
    EXPECT_EQ(requests[0].CodGrid, 7);
    EXPECT_EQ(requests[0].CampoChave, "CECODEMP");
    EXPECT_EQ(requests[0].CampoRegistro, "CECODEMP");
    EXPECT_EQ(requests[0].Empresa, "");  // companies are searched without a company
    EXPECT_EQ(requests[0].Query, &tabPesq);
    EXPECT_EQ(pesButton, 1);
    // Looked up as on leaving: padded, and here limited to company 0001.
    EXPECT_EQ(form_->EdEmpresa->text(), "0007");
    // The code 0007 exists, but together with the limit to company 0001 no row fits both.
    EXPECT_EQ(boxes_->last().text, "Empresa não encontrada !");

    // Without the limit the same answer now leads to a row, which the F2 press below relies on.
    form_->pesquisa(0).CodEmpresa.clear();
    form_->EdEmpresa->clear();
    // The edit is emptied and focused first, so the text expected later can only come from the
    // search.
    form_->EdEmpresa->setFocus();
    pressKey(form_->EdEmpresa, Qt::Key_F2);  // F2Pesquisa is off
    EXPECT_EQ(requests.size(), 1);
    form_->setF2Pesquisa(true);
    pressKey(form_->EdEmpresa, Qt::Key_F2);
    EXPECT_EQ(requests.size(), 2);
    EXPECT_EQ(form_->LbEmpresa->text(), "Empresa Sete");

    answer.clear();  // the user chose nothing: everything stays
    pressKey(form_->EdEmpresa, Qt::Key_F2);
    EXPECT_EQ(requests.size(), 3);
    EXPECT_EQ(form_->EdEmpresa->text(), "0007");
    EXPECT_EQ(form_->LbEmpresa->text(), "Empresa Sete");
    // One button click and two F2 presses; the search that was left without a choice counts as
    // well.
    EXPECT_EQ(pesButton, 3);
}

// The program's hook: the search button and F2 open the generic search
// form over the lookup's table, and the chosen row is looked up.
TEST_F(KvFormTest, TheInstalledSearchFormAnswersTheSearchButtonAndF2)
{
    db::DataSet tabPesq("select * from EMPRESAS");
    // Fills the global search hook, which TearDown empties again.
    installLookupSearchForms();
    QStringList captions;
    // Does what a user would: search, go to the row, double-click it. The Rejected values are cast
    // to int because a lambda with several returns needs one type, and result() gives an int.
    ModalRunner::setDriver([&](QDialog& dialog) {
        auto* form = dynamic_cast<TfgpPesqQ*>(&dialog);
        if (!form)
            return int(QDialog::Rejected);
        form->show();
        captions << form->windowTitle();
        // The result query exists only after searching, so this has to come before locate; the
        // null check below covers a search that gave none.
        form->SpBtPesquisaClick();
        if (!form->query() || !form->query()->locate("CECODEMP", "0007"))
            return int(QDialog::Rejected);
        form->DBGrid1DblClick();
        return form->result();
    });
    form_->pesquisa(0).TabPesq = &tabPesq;
    form_->SbEmpresa->click();
    ASSERT_EQ(captions.size(), 1);
    EXPECT_TRUE(captions[0].endsWith("Empresas"));
    EXPECT_EQ(form_->EdEmpresa->text(), "0007");
    EXPECT_EQ(form_->LbEmpresa->text(), "Empresa Sete");

    // Both are emptied so that the second round has to fill them again and cannot pass on what the
    // button left.
    form_->EdEmpresa->clear();
    form_->LbEmpresa->clear();
    form_->setF2Pesquisa(true);
    form_->EdEmpresa->setFocus();
    pressKey(form_->EdEmpresa, Qt::Key_F2);
    EXPECT_EQ(captions.size(), 2);
    EXPECT_EQ(form_->EdEmpresa->text(), "0007");
    EXPECT_EQ(form_->LbEmpresa->text(), "Empresa Sete");
    // The driver holds a reference to captions, and this fixture's own TearDown clears the search
    // hook but not the driver.
    ModalRunner::setDriver({});
}

TEST_F(KvFormTest, KindsWithoutSearchStillCallPesButton)
{
    db::DataSet tabPesq("select * from EMPRESAS");
    QToolButton button;
    QLineEdit edit;
    int calls = 0;
    int searches = 0;
    // A hook on the form itself, in contrast to the global one used in the tests above.
    form_->searchHook = [&](const LookupSearchRequest&) {
        ++searches;
        return QString();
    };
    form_->PesButton = [&](TKvForm*, TItemPesq&) { ++calls; };
    // This becomes item 3. Its button runs PesButton although no search is opened for this kind.
    form_->addPesquisa(tpItensVistoria, &edit, &button).TabPesq = &tabPesq;
    form_->addPesquisa(tpNaoPesquisar, nullptr, nullptr).TabPesq = &tabPesq;
    button.click();
    // Item 4 has no button to click, so its handler is called directly. It adds nothing: the
    // single call counted below is that of item 3.
    form_->BotaoPesquisaClick(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(searches, 0);
}

TEST_F(KvFormTest, EnterMovesToTheNextField)
{
    form_->EdVendedor->setFocus();
    pressKey(form_->EdVendedor, Qt::Key_Return);
    EXPECT_EQ(form_->focusWidget(), form_->EdVendedor);
    form_->setEnterAvanca(true);
    pressKey(form_->EdVendedor, Qt::Key_Return);
    // The label between the two edits takes no focus, so the next field in creation order is
    // EdDespesa.
    EXPECT_EQ(form_->focusWidget(), form_->EdDespesa);
}

TEST_F(KvFormTest, StoredValuesAreWrittenAtDestructionAndReadAtShow)
{
    const QString ini = kv::iniFilePath("KVMARLO.INI");
    form_->ArqIni = ini;
    form_->EdEmpresa->setInputMask("9999;_");
    form_->EdEmpresa->setText("0007");
    form_->EdVendedor->setText("5");
    form_->CbOrdem->setCurrentIndex(2);
    form_->CkTodas->setChecked(true);
    form_->UltimaEmpresa = "0007";
    // The label is registered on purpose: it is of a kind that is not stored, and no section may
    // appear for it.
    for (QWidget* w : std::initializer_list<QWidget*>{form_->EdEmpresa, form_->EdVendedor, form_->CbOrdem,
                                                      form_->CkTodas, form_->LbEmpresa})
        form_->addSalvaStatus(w);
    // Destroying the form writes the file, so it has to happen before the file is opened below.
    form_.reset();

    IniFile file(ini);
    EXPECT_EQ(file.readString("FrmTesteEdEmpresa", "Mask"), "9999;_");
    EXPECT_EQ(file.readString("FrmTesteEdEmpresa", "Value"), "0007");
    EXPECT_EQ(file.readString("FrmTesteEdVendedor", "Value"), "5");
    // Only an edit that has an input mask gets a Mask entry.
    EXPECT_FALSE(file.valueExists("FrmTesteEdVendedor", "Mask"));
    EXPECT_EQ(file.readInteger("FrmTesteCbOrdem", "Value", -1), 2);
    EXPECT_TRUE(file.readBool("FrmTesteCkTodas", "Value", false));
    EXPECT_FALSE(file.sectionExists("FrmTesteLbEmpresa"));
    // The last company has a section of its own without the form's name in front.
    EXPECT_EQ(file.readString("UltimaEmpresa", "Value"), "0007");

    // A second form with the same object name, which makes it look in the same sections.
    FrmTeste again;
    again.ArqIni = ini;
    for (QWidget* w :
         std::initializer_list<QWidget*>{again.EdEmpresa, again.EdVendedor, again.CbOrdem, again.CkTodas})
        again.addSalvaStatus(w);
    // The values are read on show, so the file name and the registered controls must be in place
    // before this call.
    again.show();
    EXPECT_EQ(again.EdEmpresa->inputMask(), "9999;_");  // the mask first, so the text fits it
    EXPECT_EQ(again.EdEmpresa->text(), "0007");
    EXPECT_EQ(again.EdVendedor->text(), "5");
    EXPECT_EQ(again.CbOrdem->currentIndex(), 2);
    EXPECT_TRUE(again.CkTodas->isChecked());
    EXPECT_EQ(again.UltimaEmpresa, "0007");
    // With no file name the form writes nothing as it is destroyed at the end of the test.
    again.ArqIni.clear();
}

TEST_F(KvFormTest, NothingIsStoredWithoutArqIni)
{
    form_->addSalvaStatus(form_->EdVendedor);
    form_->EdVendedor->setText("5");
    form_.reset();
    // A control is registered and filled, so the empty ArqIni alone is what keeps the file from
    // being created.
    EXPECT_FALSE(QFile::exists(kv::iniFilePath("KVMARLO.INI")));
}

}  // namespace
}  // namespace kv::ui
