/*
 * Drives the account statement form and the balance recalculation form by filling their fields and
 * calling their handlers directly. The fixture gives both the same account and one deposit of 250.
 * Message boxes are counted and read through boxes_, so the expected counts depend on the order of
 * the presses. The first test covers account lookup, field visibility and the stored kind of date;
 * the second runs the recalculation without an account, then to its end, then into a database
 * refusal.
 */
#include "support/FormPictures.h"
#include "finance/bank/BankMovements.h"
#include "finance/bank/BankServices.h"
#include "finance/bank/forms/TFrmRecalculoSaldo.h"
#include "finance/bank/forms/TFrmTela_RelSaldo.h"
#include "support/TestEnvironment.h"
#include "ui/ReportDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace kv::finance::bank {
namespace {

using kv::test::fotografar;

class BankStatementFormsTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
        // The account has key 7 and code 70: the forms are given the code, while movements and
        // filters carry the key.
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_CONTA, "
             "CT_APELIDO_AGENCIA) VALUES (7, '0001', 70, 1, '001234', '55443', 'CENTRO')");
        BankMovement m;
        m.conta = 7;
        m.tipo = "D";
        m.valor = Decimal(250);
        m.dataLancamento = m.dataEfetiva = {2026, 3, 2};
        m.historico = "DEPOSITO";
        m.origem = "B";  // a settlement no title points at any more
        BankMovements().incluir(m);
    }
};

TEST_F(BankStatementFormsTest, TheStatementFormTakesTheHubsValuesAndRemembersTheKindOfDate)
{
    {
        // This form is destroyed at the end of the block, so the one created after it shows what
        // was stored, not what was still on screen.
        TFrmTela_RelSaldo form;
        // Without a settings entry: "Compensação", and "Tipo" hidden.
        EXPECT_EQ(form.ComboBox_TipoData->currentText(), "Compensação");
        EXPECT_TRUE(form.RadioGroup_Tipo_Pag->isHidden());

        form.BitBtnImprimirClick();
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().text, "Conta não Encontrada.");
        EXPECT_EQ(boxes_->last().caption, "KV MARLO");

        // The hub fills the form through its properties and its invokable exit.
        form.setProperty("conta", "70");
        form.setProperty("dataInicial", QDate(2026, 3, 1));
        form.setProperty("dataFinal", QDate(2026, 3, 31));
        form.setProperty("tipoData", 0);
        // The handler is called by name through the meta-object, which fails if it is not declared
        // as a slot or invokable.
        ASSERT_TRUE(QMetaObject::invokeMethod(&form, "MaContaCorrenteExit"));
        ASSERT_TRUE(form.contaEscolhida());
        EXPECT_EQ(form.contaEscolhida()->registro, 7);
        EXPECT_EQ(form.LbNomeBanco->text(), "BANCO UM");
        EXPECT_FALSE(form.RadioGroup_Tipo_Pag->isHidden());
        form.tiposPag[2]->setChecked(true);
        form.setTipoData(1);  // back to "Compensação": "Tipo" reset to its first item
        form.setTipoData(0);
        EXPECT_TRUE(form.tiposPag[0]->isChecked());

        form.setOrdem(1);
        EXPECT_FALSE(form.MaInicial->isHidden());
        // Leaving the first number copies it to the last, so typing one number gives a range of
        // just that cheque.
        form.MaInicial->setText("000123");
        form.MaInicialExit();
        EXPECT_EQ(form.MaFinal->text(), "000123");
        form.setOrdem(0);
        EXPECT_TRUE(form.MaInicial->isHidden());

        const ui::ReportDocument doc = form.documento();
        EXPECT_EQ(doc.pageCount(), 1);
        form.show();
        fotografar(form, "extrato_de_contas");
        form.CBPreview->setChecked(true);
        // An unknown code must drop the account chosen earlier; otherwise the form would go on
        // working with account 70. Text that is no number is also wiped from the field.
        form.MaContaCorrente->setText("99");
        form.MaContaCorrenteExit();
        EXPECT_FALSE(form.contaEscolhida());
        form.MaContaCorrente->setText("x");
        form.MaContaCorrenteExit();
        EXPECT_EQ(form.MaContaCorrente->text(), "");
        form.BitBtnImprimirClick();  // stores "Pagamento" before finding no account
    }
    TFrmTela_RelSaldo outro;
    EXPECT_EQ(outro.ComboBox_TipoData->currentText(), "Pagamento");

    StatementRequest pedido;
    pedido.conta = "70";
    pedido.inicio = {2026, 2, 1};
    pedido.fim = {2026, 2, 28};
    pedido.tipoData = 1;
    // The request wins over the stored choice: the form opened on "Pagamento" and kind 1 moves it
    // to "Compensação". It also resolves code 70 to key 7 without a separate call to the exit
    // handler.
    outro.applyRequest(pedido);
    EXPECT_EQ(outro.filtro().conta, 7);
    EXPECT_EQ(outro.filtro().inicio, QDate(2026, 2, 1));
    EXPECT_EQ(outro.filtro().tipoData, AccountStatement::TipoData::Compensacao);
}

TEST_F(BankStatementFormsTest, TheRecalculationReportsItsEndOrWhyNothingChanged)
{
    TFrmRecalculoSaldo form;
    form.BtnRecalcularClick();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Conta não Encontrada.");

    form.MaContaCorrente->setText("70");
    form.MaContaCorrenteExit();
    EXPECT_EQ(form.LbAgencia->text(), "001234");
    form.MaDataI->setDate({2026, 3, 1});
    form.MaDataF->setDate({2026, 3, 31});
    form.show();
    fotografar(form, "recalculo_de_saldos");
    form.BtnRecalcularClick();
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text, "Processo concluido.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BANCOMOV").toInt(), 0);  // the orphan went
    EXPECT_EQ(form.ProgressBar1->value(), 0);

    // A run that fails says so and keeps everything.
    for (const char* m : {"'2026-03-01', 'B'", "'2026-03-02', 'L'", "'2026-03-03', 'L'"})
        exec(QStringLiteral("INSERT INTO BANCOMOV (CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DATALACTO, MB_ORIGEM) "
                            "VALUES (7, 'D', 10, %1)")
                 .arg(QString::fromLatin1(m)));
    exec("UPDATE BANCOMOV SET MB_DATAEFETIVA = MB_DATALACTO, MB_EFETIVADO = 'S'");
    // Deposits of 10 bring the balance above 5, so the database refuses the new balance row and
    // the run fails midway.
    exec("ALTER TABLE BANCOSLD ADD CONSTRAINT CK_KV_TESTE CHECK (SB_VLRREAL IS NULL OR SB_VLRREAL < 5)");
    form.BtnRecalcularClick();
    ASSERT_EQ(boxes_->count(), 3);
    EXPECT_NE(boxes_->last().text, "Processo concluido.");
    // All three rows remain, even the 'B' one that a successful run would have deleted.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BANCOMOV").toInt(), 3);
}

}  // namespace
}  // namespace kv::finance::bank
