/*
 * Drives the expense register window and the dialog that moves title lines from one expense to
 * another. Tests type into the edits, leave them and click buttons by name; messages are read from
 * boxes_ and saved rows through SQL. SetUp lays out a small chart of accounts and four expenses,
 * on which the proposed codes, account labels and offered choices depend. Replies to message boxes
 * are set before the click that raises them.
 */
#include "../../registries/PartyFixtures.h"
#include "PayablesFixture.h"
#include "db/DataSet.h"
#include "finance/payables/forms/TFrmTrocaDespesaTitulos.h"
#include "finance/payables/forms/TfrmCadDespesas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace kv::finance::payables {
namespace {

using kv::test::leaveEdit;
using kv::test::typeInto;

// Expenses 30, 31 and 34 are items 0, 1 and 4 of group 3 in table 0009, the one the form works on;
// 50 belongs to table 0005 and must not affect it.
class ExpenseFormTest : public test::PayablesFixture {
protected:
    void SetUp() override
    {
        PayablesFixture::SetUp();
        // One account for each case of the grade check: 00400 has grade 4 and is refused, 00123
        // has grade 5 and 00124 grade 6.
        kv::test::criarPlanoDeContas(home(), {{"31110", "", 4, "00400", "DESPESAS"},
                                              {"31111", "", 5, "00123", "ENERGIA"},
                                              {"31111", "02", 6, "00124", "ENERGIA FILIAL"}});
        despesa(30, "0009", 3, 0, "UTILIDADES");
        despesa(31, "0009", 3, 1, "LUZ");
        despesa(34, "0009", 3, 4, "AGUA");
        // Item 9 of the same group in another table: if it were counted, the next item proposed
        // for group 3 would be 10 instead of 5.
        despesa(50, "0005", 3, 9, "DE OUTRA TABELA");
    }
    void TearDown() override
    {
        // Closed before the base teardown, in the reverse order of SetUp, since the chart was
        // created under the fixture's home().
        kv::test::fecharPlanoDeContas();
        PayablesFixture::TearDown();
    }
    // The record must be located before the click: with an empty form the edit button only shows a
    // message.
    TfrmCadDespesas& editar(int registro)
    {
        auto& f = abrir<TfrmCadDespesas>();
        f.LocalizarRegistro(registro);
        clicar(f, "TBtnEditar");
        return f;
    }
    // The four role flags as one string, in the order reducer, interest, fine, discount: "SNNS" is
    // a reducer with discount.
    QString flags(int registro)
    {
        return scalar(QStringLiteral("SELECT DS_REDUTOR || DS_JUROS || DS_MULTA || DS_DESCONTO FROM DESPESAS "
                                     "WHERE DS_REGISTRO = %1")
                          .arg(registro))
            .toString();
    }
};

TEST_F(ExpenseFormTest, TheNextItemIsProposedAndADuplicateCodeRefused)
{
    auto& f = abrir<TfrmCadDespesas>();
    clicar(f, "TBtnIncluir");
    typeInto(f.DBEdCod1, "3");
    leaveEdit(f.DBEdCod1);
    // The highest item of group 3 is 4, so 5 is proposed, and the label pads both parts to three
    // digits.
    EXPECT_EQ(f.DBEdCod2->text(), "5");
    EXPECT_EQ(f.LbCodigo->text(), "003.005");
    typeInto(f.DBEdCod1, "9");
    leaveEdit(f.DBEdCod1);
    // Group 9 has no expense yet, so its items start at 1.
    EXPECT_EQ(f.LbCodigo->text(), "009.001");
    typeInto(f.DBEdCod1, "3");
    // 003.004 already belongs to expense 34.
    typeInto(f.DBEdCod2, "4");
    typeInto(f.DBEdDesc1, "AGUA DE NOVO");
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->last().text, "Este código já cadastrado.");
    // The refused record stays in edit, so correcting the item below is enough to save it.
    EXPECT_TRUE(f.QuDespesas->isEditing());

    typeInto(f.DBEdCod2, "5");
    clicar(f, "BtnGravar");
    // Also pins the values a new expense gets without touching a check box: N for all but the
    // accounting release, which is S.
    EXPECT_EQ(scalar("SELECT CECODEMP || '/' || DS_DESC1 || '/' || DS_FIXA || DS_BAIXA_AUTOMATICA || "
                     "DS_LIBERACONTABILIDADE || '/' || DS_REDUTOR || DS_JUROS || DS_MULTA || DS_DESCONTO FROM "
                     "DESPESAS WHERE DS_COD1 = 3 AND DS_COD2 = 5")
                  .toString(),
              "0009/AGUA DE NOVO/NNS/NNNN");
    EXPECT_TRUE(f.QuDespesas->isEmpty());  // a new code leaves the form empty

    clicar(f, "TBtnEditar");
    EXPECT_EQ(boxes_->last().text, "Não há registros para editar.");
}

TEST_F(ExpenseFormTest, AccountsAreZeroPaddedAndMustBeOfGradeFiveOrSix)
{
    auto& f = editar(31);
    // Padded to 00400, an account of grade 4: it is refused and the edit cleared.
    typeInto(f.DBEdCtDeb, "400");
    leaveEdit(f.DBEdCtDeb);
    EXPECT_EQ(boxes_->shown().at(0).text, "Só é permitido conta do Grau 5 ou 6");
    EXPECT_EQ(f.DBEdCtDeb->text(), "");
    typeInto(f.DBEdCtDeb, "123");
    leaveEdit(f.DBEdCtDeb);
    EXPECT_EQ(f.DBEdCtDeb->text(), "00123");
    EXPECT_EQ(f.LbCtDeb->text(), "ENERGIA");
    // The group 31111 is shown split by level; for an account of grade 6 the subgroup is added, as
    // in 3.1.1.11.02 below.
    EXPECT_EQ(f.LbGrupoDeb->text(), "3.1.1.11");
    typeInto(f.DBEdCtCre, "124");
    leaveEdit(f.DBEdCtCre);
    EXPECT_EQ(f.LbGrauCre->text(), "6");
    EXPECT_EQ(f.LbGrupoCre->text(), "3.1.1.11.02");
    kv::test::takeShot(f, "TfrmCadDespesas-edit");  // only where KV_SHOTS asks for pictures
    clicar(f, "BtnGravar");
    EXPECT_EQ(scalar("SELECT DS_CTDEB || '/' || DS_CTCRE FROM DESPESAS WHERE DS_REGISTRO = 31").toString(),
              "00123/00124");
}

TEST_F(ExpenseFormTest, RoleFlagsFollowTheReducerRulesAndCashBasisNeedsTheRelease)
{
    // A combination the rules do not allow: a reducer with interest and without discount. Loading
    // it for edit already corrects the check boxes, and saving without further changes writes SNNS
    // over SSNN.
    exec("UPDATE DESPESAS SET DS_REDUTOR = 'S', DS_JUROS = 'S', DS_MULTA = 'N', DS_DESCONTO = 'N' "
         "WHERE DS_REGISTRO = 31");
    // The opposite case, a discount without a reducer, which loads with the discount unchecked.
    exec("UPDATE DESPESAS SET DS_REDUTOR = 'N', DS_JUROS = 'N', DS_MULTA = 'S', DS_DESCONTO = 'S', "
         "DS_LIBERACONTABILIDADE = 'S', DS_REGIMECAIXA = 'S' WHERE DS_REGISTRO = 34");
    auto& f = editar(31);
    EXPECT_TRUE(f.DBChDesconto->isChecked());
    EXPECT_FALSE(f.DBChJuros->isEnabled());
    clicar(f, "BtnGravar");
    EXPECT_EQ(flags(31), "SNNS");

    auto& g = editar(34);
    EXPECT_FALSE(g.DBChDesconto->isChecked());
    g.DBChJuros->setChecked(true);  // excludes the fine
    EXPECT_FALSE(g.DBChMulta->isChecked());
    // Turning the reducer on brings the discount and clears the interest; turning it off takes the
    // discount away and enables the fine again.
    g.DBChRedutor->setChecked(true);
    EXPECT_TRUE(g.DBChDesconto->isChecked());
    EXPECT_FALSE(g.DBChJuros->isChecked());
    g.DBChRedutor->setChecked(false);
    EXPECT_FALSE(g.DBChDesconto->isChecked());
    EXPECT_TRUE(g.DBChMulta->isEnabled());

    EXPECT_TRUE(g.DBChRegimeCaixa->isChecked());
    // click() emits clicked as a user's click does, which setChecked() would not.
    g.DBChLiberaContabilidade->click();
    EXPECT_FALSE(g.DBChRegimeCaixa->isChecked());
    EXPECT_FALSE(g.DBChRegimeCaixa->isEnabled());
    EXPECT_FALSE(g.DBChLibPeloVlrLiquido->isEnabled());
    clicar(g, "BtnGravar");
    EXPECT_EQ(flags(34), "NNNN");
    EXPECT_EQ(scalar("SELECT DS_LIBERACONTABILIDADE || DS_REGIMECAIXA FROM DESPESAS WHERE DS_REGISTRO = 34")
                  .toString(),
              "NN");
}

TEST_F(ExpenseFormTest, ATaxLinkIsAddedAndRemovedFromTheList)
{
    // Tax 7 goes from expense 34 to expense 31, so the grid below shows AGUA and then LUZ.
    exec("INSERT INTO IMPOSTO_CPAGAR (IP_REGISTRO, DS_REGISTRO, DS_NOVA_DESPESA, IP_COD_RECOLHIMENTO) "
         "VALUES (7, 34, 31, '1708')");
    auto& f = abrir<TfrmCadDespesas>();
    f.LocalizarRegistro(30);
    // Stands in for the search window, answering with the tax chosen.
    f.pesquisaImposto = [] { return QStringLiteral("7"); };
    f.IncluirRetencaoClick();
    const QAbstractItemModel* grade = f.DBGrRetencoes->model();
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->headerData(0, Qt::Horizontal).toString(), "Cód. Recolhimento");
    EXPECT_EQ(grade->index(0, 1).data().toString(), "AGUA");
    EXPECT_EQ(grade->index(0, 2).data().toString(), "LUZ");
    EXPECT_EQ(scalar("SELECT CECODEMP FROM TAB_IMPOSTORETIDOXDESPESA WHERE ID_DESPESA = 30").toString(), "0009");
    f.ExcluirRetencaoClick();
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TAB_IMPOSTORETIDOXDESPESA").toInt(), 0);
}

// An expense on 12 lines: the delete offers the change dialog, which moves
// the lines to another expense of the same table; the delete then succeeds
// and takes the expense's tax links with it.
TEST_F(ExpenseFormTest, AnExpenseOnTwelveLinesIsMovedThenDeleted)
{
    // Four titles of three lines each: the 12 in the message counts lines, not titles.
    for (int t = 1; t <= 4; ++t) {
        titulo(t);
        for (int i = 1; i <= 3; ++i)
            linha(t, i, 31);
    }
    exec("INSERT INTO IMPOSTO_CPAGAR (IP_REGISTRO, DS_REGISTRO) VALUES (7, 30)");
    // A tax link on the expense itself, to see that the delete takes it along.
    exec("INSERT INTO TAB_IMPOSTORETIDOXDESPESA (ID_DESPESA, ID_IMPOSTO_PAGAR, CECODEMP) VALUES (31, 7, '0009')");
    auto& f = abrir<TfrmCadDespesas>();
    f.LocalizarRegistro(31);

    // Declining the change leads to the refusal, and the expense stays.
    boxes_->reply(MessageButton::No);
    clicar(f, "TBtnExcluir");
    EXPECT_EQ(textos().join("|"), "Existem 12 títulos com este código de despesa.\rDeseja especificar outro código "
                                  "para esses títulos?|Não é possível excluir este registro.");

    int abertos = 0;
    // The driver acts in place of the user while the dialog is modal, and the result it returns
    // ends the dialog. The cast assumes that the change dialog is the only one opened here.
    ModalRunner::setDriver([&](QDialog& dialog) {
        ++abertos;
        auto& d = static_cast<TFrmTrocaDespesaTitulos&>(dialog);
        EXPECT_EQ(d.StaticText1->text(), " 003.001 LUZ");
        EXPECT_EQ(d.QryTitulos->recordCount(), 12);
        const QAbstractItemModel* grade = d.DBGrid1->model();
        EXPECT_EQ(grade->index(0, 1).data().toString(), "PAPELARIA CENTRAL");
        EXPECT_EQ(grade->index(0, 3).data().toString(), "250,75");
        QStringList oferecidas;
        for (int i = 0; i < d.DBLookupComboBox1->count(); ++i)
            oferecidas << d.DBLookupComboBox1->itemText(i);
        // A blank entry and the other expenses of table 0009: neither 31 itself nor 50 of table
        // 0005 is offered.
        EXPECT_EQ(oferecidas, QStringList({"", "003.000  UTILIDADES", "003.004  AGUA"}));
        // With nothing chosen, OK only warns, and the same dialog can then be completed.
        d.BtnOkClick();
        EXPECT_EQ(boxes_->last().text, "Necessário informar a nova despesa.");
        EXPECT_TRUE(d.escolherDespesa("003.004"));
        d.BtnOkClick();
        return d.result();
    });
    boxes_->reply(MessageButton::Yes);
    clicar(f, "TBtnExcluir");
    EXPECT_EQ(abertos, 1);
    EXPECT_EQ(boxes_->last().text, "Processo concluído com sucesso.");
    // The lines of title 2 now carry the number, code and description of the new expense.
    EXPECT_EQ(linhas(2), "34/003004/AGUA 34/003004/AGUA 34/003004/AGUA");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DESPESAS WHERE DS_REGISTRO = 31").toInt(), 1);  // still there

    // No line uses the expense any more, so this time only the plain confirmation is asked.
    boxes_->reply(MessageButton::Yes);
    clicar(f, "TBtnExcluir");
    EXPECT_EQ(boxes_->last().text, "Deseja excluir este registro?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DESPESAS WHERE DS_REGISTRO = 31").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TAB_IMPOSTORETIDOXDESPESA").toInt(), 0);
    EXPECT_TRUE(f.QuDespesas->isEmpty());
}

}  // namespace
}  // namespace kv::finance::payables
