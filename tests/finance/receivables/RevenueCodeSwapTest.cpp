/*
 * Tests the move of title lines from one revenue code to another at three levels: the call
 * RevenueCodeSwap::trocar, the dialog on its own, and the dialog opened by class name, either from
 * the revenue registry or through ui::openForm. SetUp seeds four lines, and the tests read them
 * back through linhas to see what was moved. Where a dialog would run modally, a driver set on
 * ModalRunner beforehand plays the user's part and returns the result. Configuration, driver and
 * form registration are shared by the process, so TearDown puts them back.
 */
#include "finance/receivables/RevenueCodeSwap.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TFrmTrocaReceitaTitulos.h"
#include "platform/gui/ModalRunner.h"
#include "registries/RegistriesFormCalls.h"
#include "registries/forms/TfrmCadReceitas.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "users/TConfigModulos.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>

#include <memory>
#include <stdexcept>

namespace kv::finance::receivables {
namespace {

class RevenueCodeSwapTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        // The same company as revenues 101 to 103; the titles themselves belong to 0001 and 0002.
        c.EM_RECDESPCOD = QStringLiteral("0009");
        users::configModulos().Usuario = 0;
        // Revenues of the registry company 0009, and one of another registry.
        receita(101, "0009", 1, 1, "VENDAS");
        receita(102, "0009", 1, 2, "SERVICOS");
        receita(103, "0009", 2, 1, "ALUGUEIS");
        // Shares group 1 with 101 and 102, so it is the company that sets it apart, not the group.
        receita(104, "0005", 1, 3, "DE OUTRO CADASTRO");
        exec(
            "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA) VALUES (1, '0009', '00001', "
            "'PADARIA')");
        // Title 1 is open in company 0001, title 2 settled in company 0002;
        // title 3 has a line of another revenue.
        exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
             "TI_DTAVENCIMENTO, TI_VLRTITULO) VALUES (1, '0001', 1, '100/1', '2026-03-01', '2026-04-01', "
             "1500.5)");
        exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
             "TI_DTAVENCIMENTO, TI_DTABAIXA, TI_VLRTITULO) VALUES (2, '0002', 1, '200/1', '2026-03-02', "
             "'2026-04-02', '2026-04-03', 80)");
        exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA) VALUES (3, '0001', 1, "
             "'300')");
        // Three of the four lines use 101, two in title 1 and one in title 2. This is the 3 that
        // the tests expect as lines moved and as rows listed.
        linha(1, 1, "0001", 101);
        linha(1, 2, "0001", 101);
        linha(2, 1, "0002", 101);
        linha(3, 1, "0001", 103);
    }
    // Undoes the shared state after each test, including tests that installed no form or driver.
    void TearDown() override
    {
        // The forms go before the database is torn down, because they hold datasets on it.
        forms_.clear();
        // A driver may capture a test's local variables by reference, and those are gone once the
        // test body has ended.
        ModalRunner::setDriver({});
        ui::RegisterForms::remove(QStringLiteral("FrmTrocaReceitaTitulos"));
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    // Group and item make up the code seen elsewhere: 1 and 2 appear as "001.002" in the dialog
    // and as "001002" in a moved line.
    void receita(int registro, const char* empresa, int grupo, int item, const char* descricao)
    {
        insert(
            "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (?, ?, ?, ?, ?)",
            {registro, empresa, grupo, item, descricao});
    }
    // Code and description start as 'OLD', which matches no revenue, so a line that was rewritten
    // can be told from one left alone even when only its key is looked at wrongly.
    void linha(int titulo, int item, const char* empresa, int receita)
    {
        insert("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP, RE_REGISTRO, IT_RECEITA, "
               "IT_DESCRICAO) VALUES (?, ?, ?, ?, 'OLD', 'OLD')",
               {titulo, item, empresa, receita});
    }
    // "key/code/description" of each line of a title, in item order.
    QString linhas(int titulo)
    {
        // In SQL a null operand makes the whole concatenation null, so a line with a null column
        // would read as empty text.
        db::DataSet q(QStringLiteral("select RE_REGISTRO || '/' || IT_RECEITA || '/' || IT_DESCRICAO L "
                                     "from CLITITITENS where TI_REGISTRO = :t order by IT_REGISTRO"));
        q.setParam(QStringLiteral("t"), titulo);
        q.open();
        QStringList l;
        // Record numbers start at 1, not 0.
        for (int i = 1; i <= q.recordCount(); ++i) {
            q.setRecNo(i);
            l << q.value(QStringLiteral("L")).toString();
        }
        return l.join(QLatin1Char(' '));
    }
    // Builds the dialog without showing it and hands it the request, whose two keys are both the
    // old revenue. The tests then call its handlers directly.
    TFrmTrocaReceitaTitulos& dialogo(int antiga)
    {
        auto* d = new TFrmTrocaReceitaTitulos;
        // Ownership passes to forms_ before the request is applied; the returned reference is
        // valid until TearDown.
        forms_.emplace_back(d);
        d->applyRequest({QStringLiteral(" 001.001 VENDAS"), antiga, antiga});
        return *d;
    }

    // Owns the dialogs and the registry form, so none of them may delete itself.
    std::vector<std::unique_ptr<QWidget>> forms_;
};

TEST_F(RevenueCodeSwapTest, EveryLineOfTheOldCodeMovesOpenOrSettledInEveryCompany)
{
    // The result is the number of lines moved, not of titles: two from title 1 and one from title
    // 2.
    EXPECT_EQ(RevenueCodeSwap::trocar(101, 102), 3);
    EXPECT_EQ(linhas(1), "102/001002/SERVICOS 102/001002/SERVICOS");
    EXPECT_EQ(linhas(2), "102/001002/SERVICOS");
    EXPECT_EQ(linhas(3), "103/OLD/OLD");  // another code's line stays

    // Nothing left under the old code: the move changes nothing and succeeds.
    EXPECT_EQ(RevenueCodeSwap::trocar(101, 103), 0);
    // Still 102, so the call with target 103 did not touch lines that had already left 101.
    EXPECT_EQ(linhas(1), "102/001002/SERVICOS 102/001002/SERVICOS");

    // A target that is the old code itself or that does not exist writes nothing.
    EXPECT_THROW(RevenueCodeSwap::trocar(102, 102), std::invalid_argument);
    // No revenue 999 is seeded. The old code 102 does have three lines by now, so a wrong write
    // would show in the check below.
    EXPECT_THROW(RevenueCodeSwap::trocar(102, 999), std::invalid_argument);
    EXPECT_EQ(linhas(2), "102/001002/SERVICOS");
}

TEST_F(RevenueCodeSwapTest, DialogListsTheTitlesAndTheOtherCodesOfTheSameRegistry)
{
    auto& d = dialogo(101);
    EXPECT_EQ(kv::test::control<QLabel>(d, "StaticText1")->text(), " 001.001 VENDAS");
    ASSERT_EQ(d.QryTitulos->recordCount(), 3);  // two lines of title 1, one of title 2
    const QAbstractItemModel* grade = kv::test::control<QTableView>(d, "DBGrid1")->model();
    EXPECT_EQ(grade->headerData(0, Qt::Horizontal).toString(), "Data Emissão");
    // Rows 0 and 1 are the two lines of title 1, and row 2 is the line of title 2. The cells show
    // display text, so the stored 1500.5 is expected as "1.500,50".
    EXPECT_EQ(grade->index(0, 0).data().toString(), "01/03/2026");
    EXPECT_EQ(grade->index(0, 1).data().toString(), "PADARIA");
    EXPECT_EQ(grade->index(0, 3).data().toString(), "1.500,50");
    EXPECT_EQ(grade->index(2, 5).data().toString(), "03/04/2026");

    // The old code and the other registry's code are not offered.
    auto* combo = kv::test::control<QComboBox>(d, "DBLookupComboBox1");
    QStringList oferecidas;
    for (int i = 0; i < combo->count(); ++i)
        oferecidas << combo->itemText(i);
    // The leading empty entry stands for no choice. Of the four seeded revenues, 101 is left out
    // as the old code and 104 for its company.
    EXPECT_EQ(oferecidas, QStringList({"", "001.002  SERVICOS", "002.001  ALUGUEIS"}));
}

TEST_F(RevenueCodeSwapTest, OkRefusesAnEmptyChoiceThenMovesTheLines)
{
    auto& d = dialogo(101);
    // Nothing has been chosen yet, so this must end in the warning and leave the dialog open to a
    // second try.
    d.BtnOkClick();
    EXPECT_EQ(boxes_->last().text, "É necessário informar a nova receita.");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    // Rejected is also the value a QDialog starts with, so this shows that the click did not
    // accept it.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(linhas(1), "101/OLD/OLD 101/OLD/OLD");

    // The code is given as "group.item". An ASSERT is used because the checks after it mean
    // nothing without a choice.
    ASSERT_TRUE(d.escolherReceita("002.001"));
    d.BtnOkClick();
    EXPECT_EQ(boxes_->last().text, "Processo concluído com sucesso.");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(linhas(1), "103/002001/ALUGUEIS 103/002001/ALUGUEIS");
    EXPECT_EQ(linhas(2), "103/002001/ALUGUEIS");
}

// The revenue registry's delete opens the dialog by class name; the code is
// deleted only by a second Excluir once no title uses it.
TEST_F(RevenueCodeSwapTest, RegistryOpensTheSwapAndStillRefusesTheDeleteUntilNoLineUsesTheCode)
{
    // Registers the dialog under its class name, which the registry needs to open it; TearDown
    // removes the name again.
    installReceivablesForms();
    auto* f = new registries::TfrmCadReceitas;
    // forms_ owns the form, so deletion on close would free it twice.
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    forms_.emplace_back(f);
    f->show();
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
    f->setDireitos(r);
    // Puts the form on the revenue that each ExcluirClick below acts on.
    f->LocalizarRegistro(101);

    // Cancelled in the dialog: nothing moves, nothing is deleted.
    int abertos = 0;
    // Runs in place of the modal loop; the value it returns becomes the dialog's result. The
    // counter proves that the dialog was really reached.
    ModalRunner::setDriver([&](QDialog& dialog) {
        ++abertos;
        EXPECT_EQ(dialog.objectName(), "FrmTrocaReceitaTitulos");
        EXPECT_EQ(dialog.property("Titulo").toString(), " 001.001 VENDAS");
        return int(QDialog::Rejected);
    });
    // The answer has to be set before the click, since the question is asked and answered inside
    // ExcluirClick.
    boxes_->reply(MessageButton::Yes);
    f->ExcluirClick();
    EXPECT_EQ(abertos, 1);
    EXPECT_EQ(boxes_->last().text,
              "Existem 3 títulos com este código de receita.\rDeseja especificar outro código para esses "
              "títulos?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RECEITAS WHERE RE_REGISTRO = 101").toInt(), 1);
    EXPECT_EQ(linhas(1), "101/OLD/OLD 101/OLD/OLD");

    // Moved in the dialog: the revenue is still kept by this Excluir...
    ModalRunner::setDriver([&](QDialog& dialog) {
        // The driver receives a plain QDialog; the cast relies on this being the swap dialog,
        // whose name the first driver checked.
        auto& d = static_cast<TFrmTrocaReceitaTitulos&>(dialog);
        EXPECT_EQ(d.QryTitulos->recordCount(), 3);
        EXPECT_TRUE(d.escolherReceita("001.002"));
        d.BtnOkClick();
        // Passes on the Accepted that BtnOkClick set, so the registry sees a completed swap.
        return d.result();
    });
    boxes_->reply(MessageButton::Yes);
    f->ExcluirClick();
    // The success message is the last one, so no question about deleting followed the move.
    EXPECT_EQ(boxes_->last().text, "Processo concluído com sucesso.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RECEITAS WHERE RE_REGISTRO = 101").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLITITITENS WHERE RE_REGISTRO = 102").toInt(), 3);

    // ...and the next one finds no use and deletes it.
    boxes_->reply(MessageButton::Yes);
    // The second driver is still set and expects three rows, so it would fail the test if the
    // dialog opened again. With no line left on 101 only the plain delete question comes up.
    f->ExcluirClick();
    EXPECT_EQ(boxes_->last().text, "Deseja excluir este registro?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RECEITAS WHERE RE_REGISTRO = 101").toInt(), 0);
}

// Opened by class name with a typed request, the dialog gives back whether
// and where the lines moved; cancelled, that nothing moved.
TEST_F(RevenueCodeSwapTest, TheDialogGivesBackWhereTheLinesMoved)
{
    installReceivablesForms();
    const RevenueSwapRequest pedido{QStringLiteral(" 001.001 VENDAS"), 101, 101};

    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
    auto r = ui::openForm(nullptr, registries::formcalls::kTrocaReceitaTitulos, pedido);
    // A cancelled dialog still gives a result; the cancel is read from trocou and linhas, not from
    // an empty value.
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->trocou);
    EXPECT_EQ(r->linhas, 0);

    ModalRunner::setDriver([](QDialog& dialog) {
        auto& d = static_cast<TFrmTrocaReceitaTitulos&>(dialog);
        EXPECT_TRUE(d.escolherReceita("002.001"));
        d.BtnOkClick();
        return d.result();
    });
    // The same request can be used again because the cancelled run left all three lines on 101.
    r = ui::openForm(nullptr, registries::formcalls::kTrocaReceitaTitulos, pedido);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->trocou);
    // 103 is the key of the revenue chosen as "002.001".
    EXPECT_EQ(r->receitaNova, 103);
    EXPECT_EQ(r->linhas, 3);
    EXPECT_EQ(linhas(1), "103/002001/ALUGUEIS 103/002001/ALUGUEIS");
}

}  // namespace
}  // namespace kv::finance::receivables
