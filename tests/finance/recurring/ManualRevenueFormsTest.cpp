/*
 * Drives the manual revenue entry form and its look-up window as a user would: text is put into
 * the fields, focus leaves them, buttons are clicked, and then the widgets and the tables are
 * compared. Message boxes go to a scripted answerer, which records their texts and gives the
 * replies queued beforehand. The first test takes one entry from new to deleted; the second
 * searches for saved entries and hands the chosen one back to the entry form.
 */
#include "RecurringFixture.h"

#include "finance/recurring/ManualRevenueEntries.h"
#include "finance/recurring/forms/TfrmCadReceitaAvulsa.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

using test::leaveEdit;

class ManualRevenueFormsTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        cliente(1, "00001", "PADARIA");
        cliente(2, "00002", "MERCADO");
        produto(7, "000012", "MANUTENCAO");
        // The sellers have keys 31 and 32 but codes 3 and 4. The form shows the code and the table
        // stores the key, so a mix-up of the two would show.
        insert("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) VALUES (?, "
               "'0001', ?, ?, ?)",
               {31, 3, "JOAO", 2.5});
        insert("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) VALUES (?, "
               "'0001', ?, ?, ?)",
               {32, 4, "MARIA", 4});
        // Gives client 1 a seller of its own, which the form must fill in when that client is
        // typed.
        exec(QStringLiteral("update CLIENTES set VE_REGISTRO = 31 where CFCODIGO = 1"));
        form.show();
    }
    test::ScriptedAnswerer& respostas() { return *boxes_; }
    // Setting the text alone doesn't run the look-up of a code field; leaving the field does, as
    // when a user tabs on.
    void digitar(QLineEdit* e, const char* texto)
    {
        e->setText(QString::fromUtf8(texto));
        leaveEdit(e);
    }
    // As a member, the form is built before SetUp runs. It is shown at the end of SetUp, when the
    // clients, service and sellers are in the database.
    TfrmCadReceitaAvulsa form;
};

TEST_F(ManualRevenueFormsTest, ANewEntryTakesTheClientsSellerAndIsShownWithItsNumber)
{
    // The fixed item must exist before the client is typed, because that is when the form fills
    // GridFixos.
    const int fixo = lancamento(1, {item("80.00", 3, 0, QDate(2024, 1, 5), true, 7)});
    form.TBtnIncluirClick();
    ASSERT_TRUE(form.editando());
    EXPECT_TRUE(form.CkContrato->isChecked());
    digitar(form.EditCliente, "1");
    EXPECT_EQ(form.EditCliente->text(), QStringLiteral("00001"));
    EXPECT_EQ(form.EditVendedor1->text(), QStringLiteral("3")) << "the client's seller";
    EXPECT_EQ(form.EdComissao1->text(), QStringLiteral("2,50"));
    // Code 4 replaces the client's own seller 3, and the rate goes from 2,50 to 4,00 with it.
    digitar(form.EditVendedor1, "4");
    EXPECT_EQ(form.EdComissao1->text(), QStringLiteral("4,00")) << "a seller chosen after brings its own rate";
    EXPECT_EQ(form.GridFixos->rowCount(), 1) << "the client's active fixed item";
    // The typed 12 finds the service stored as 000012, and the field then shows the full code.
    digitar(form.EditServico, "12");
    EXPECT_EQ(form.EditServico->text(), QStringLiteral("000012"));
    EXPECT_EQ(form.LbServico->text(), QStringLiteral("MANUTENCAO"));
    form.MaData->setText(QStringLiteral("15/03/2024"));

    // Amount 0 refused, nothing written; -10 passes.
    form.EdValor->setText(QStringLiteral("0"));
    // The form stays in edit mode after a refusal, so the user can correct the amount and save
    // again.
    form.BtnGravarClick();
    ASSERT_EQ(respostas().count(), 1);
    EXPECT_EQ(respostas().last().text, QString::fromUtf8("Necessário informar o valor do item."));
    EXPECT_TRUE(form.editando());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CLITITAVULSO")).toInt(), 0);
    form.EdValor->setText(QStringLiteral("-10"));
    form.BtnGravarClick();
    // The count is still 1 from the refusal, so the second save showed no box.
    EXPECT_EQ(respostas().count(), 1);
    EXPECT_FALSE(form.editando());
    EXPECT_EQ(form.DBEdLancamento->text(), QString::number(form.registro()));
    // The entry took its link from the fixed item in the grid: the number of the fixed entry and
    // item 1. The seller is stored as key 32, not as code 4.
    EXPECT_EQ(scalar(QStringLiteral("select CFCODIGO || '|' || FR_REGISTRO || '|' || IT_REGISTRO || '|' || "
                                    "VE_REGISTRO1 || '|' || LA_DIA || '/' || LA_MES || '/' || LA_ANOS || '|' || "
                                    "cast(LA_VALOR as varchar(20)) from CLITITAVULSO"))
                  .toString(),
              QStringLiteral("1|%1|1|32|15/3/2024|-10.0000").arg(fixo));
    // One row in the log: the refused save left none.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from TABLOG where NOME_TABELA = 'CLITITAVULSO'")).toInt(), 1);

    // Deleted after the question.
    respostas().reply(MessageButton::Yes);
    // The answer had to be queued before this click, since the question is asked and answered
    // inside it.
    form.TBtnExcluirClick();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CLITITAVULSO")).toInt(), 0);
}

TEST_F(ManualRevenueFormsTest, TheLookUpListsACompanysEntriesOfThePeriodAndClient)
{
    ManualRevenueEntries::Lancamento l;
    l.cliente = 1;
    l.clienteDigitado = l.servicoDigitado = true;
    l.servico = 7;
    l.valor = dec("12.5");
    l.data = QDate::currentDate();
    const int hoje = ManualRevenueEntries::gravar(l);
    // An entry 40 days back, outside the period with which the look-up opens. It must not appear,
    // although company and client match.
    l.data = QDate::currentDate().addDays(-40);
    ManualRevenueEntries::gravar(l);

    TFRMConsultaAvulso consulta;
    consulta.show();
    consulta.MaEmpresa->setText(QStringLiteral("0001"));
    consulta.BtnLocalizarClick();
    // The ASSERT guards the cell reads below: with no row, item() would return null.
    ASSERT_EQ(consulta.DBGrid1->rowCount(), 1) << "dated today";
    EXPECT_EQ(consulta.DBGrid1->item(0, 1)->text(), QStringLiteral("MANUTENCAO"));
    EXPECT_EQ(consulta.DBGrid1->item(0, 2)->text(), QStringLiteral("12,50"));
    EXPECT_EQ(consulta.DBGrid1->item(0, 3)->text(), QStringLiteral("PADARIA"));

    // A client code that gives no client lists nothing.
    consulta.MaCliente->setText(QStringLiteral("77"));
    leaveEdit(consulta.MaCliente);
    EXPECT_EQ(respostas().last().text, QString::fromUtf8("Registro não encontrado!"));
    // The search still runs after the message, but for a client that doesn't exist. An empty list
    // keeps the user from taking another client's entries for the ones asked for.
    consulta.BtnLocalizarClick();
    EXPECT_EQ(consulta.DBGrid1->rowCount(), 0);

    consulta.MaCliente->setText(QStringLiteral("1"));
    leaveEdit(consulta.MaCliente);
    consulta.BtnLocalizarClick();
    ASSERT_EQ(consulta.DBGrid1->rowCount(), 1);
    // Chooses by row index; the number of that entry is then left as text in LancamentoEscolhido.
    consulta.escolher(0);
    EXPECT_EQ(consulta.LancamentoEscolhido, QString::number(hoje));

    // The entry form shows what the look-up chose.
    form.localizar = [hoje] { return hoje; };
    // The localizar function stands in for the look-up window, so no modal window opens here and
    // the form loads the number it returns.
    form.TBtnLocalizarClick();
    EXPECT_EQ(form.EditCliente->text(), QStringLiteral("00001"));
    EXPECT_EQ(form.EditServico->text(), QStringLiteral("000012"));
    EXPECT_EQ(form.EdValor->text(), QStringLiteral("12,50"));
    // An entry that has been loaded can be edited, so the button must be on.
    EXPECT_TRUE(form.TBtnEditar->isEnabled());
}

}  // namespace
}  // namespace kv::finance::recurring
