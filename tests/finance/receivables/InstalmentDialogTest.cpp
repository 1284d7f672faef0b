/*
 * Drives the instalment dialog and the dialogs around it through their real controls, against a
 * test database. A plan is generated first and handed to the dialog as a request; the tests then
 * click, type and read the grid, and take the outcome from handBack. Dialogs opened from within
 * are answered by a driver set on ModalRunner, and message boxes by replies queued in boxes_. Both
 * must be in place before the click that opens them.
 */
#include "finance/receivables/AdvanceBalance.h"
#include "finance/receivables/FormControls.h"
#include "finance/receivables/InstalmentWriter.h"
#include "finance/receivables/TitlesFixture.h"
#include "finance/receivables/forms/TFConsultarSaldoAntecipacao.h"
#include "finance/receivables/forms/TFrmBaixaAutoReceber.h"
#include "finance/receivables/forms/TfrmAlterarTitulo.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/TfrmListFilt.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace kv::finance::receivables {
namespace {

using test::dec;
using test::el;

class InstalmentDialogTest : public test::TitlesTest {
protected:
    // The base set-up runs first because the update needs its client row. The client gets the same
    // document number that dialogo puts in the request, and the configuration row sets "2" as the
    // default suffix type, which the grid shows as 01, 02, 03.
    void SetUp() override
    {
        TitlesTest::SetUp();
        exec("UPDATE CLIENTES SET CL_CNPJ = '12345678000190', CL_TIPO = '1' WHERE CFCODIGO = 1");
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO, CO_DEFAULT_TIPO_SUFIXO) "
             "VALUES (1, '0001', '/', '2')");
    }
    // The driver is static and outlives the test, and one of them captures a local variable by
    // reference. It is cleared here so that a later test cannot call it.
    void TearDown() override
    {
        ModalRunner::setDriver({});
        TitlesTest::TearDown();
    }
    // The plan has to be generated before the request is applied, as the dialog shows the
    // instalments it is given. The check is an EXPECT because the ASSERT macros do not compile in
    // a function that returns a value.
    std::unique_ptr<TfrmGerarTitulo> dialogo(const char* total = "100", int quantidade = 3)
    {
        InstalmentDialogRequest r;
        r.plano.DataInicial = QDate(2026, 4, 6);
        r.plano.QtdParcelas = quantidade;
        r.plano.ValorTotal = dec(total);
        r.plano.DiasIntervalo = 30;
        EXPECT_TRUE(r.plano.GerarParcelas());
        r.documentoParte = QStringLiteral("12345678000190");
        auto d = std::make_unique<TfrmGerarTitulo>();
        d->applyRequest(r);
        return d;
    }
    // An advance balance is a settled title flagged FLG_ANTECIPACAO for client 1. It is inserted
    // before the dialog that shows it is filled.
    void saldo(const char* valor)
    {
        insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_VLRTITULO, TI_BAIXADO, "
               "FLG_ANTECIPACAO, TI_DTABAIXA) VALUES (900, '0001', 1, ?, 'S', 'S', '2026-03-01')",
               {valor});
    }
};

TEST_F(InstalmentDialogTest, OkWithoutMarkedRowsClosesAtOnce)
{
    auto d = dialogo();
    // In this grid column 1 holds the suffix, 3 the value, 4 the part of the advance used, 6 the
    // settle mark and 7 the flag for a used advance.
    auto* grade = el<QTableWidget>(*d, "DG_Dados");
    ASSERT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(grade->item(2, 3)->text(), "33,34");
    EXPECT_EQ(grade->item(1, 1)->text(), "02");  // number suffixes: the configuration's "2"
    EXPECT_FALSE(el<QCheckBox>(*d, "CK_UtilizarSaldo")->isEnabled());  // no balance
    bool abriu = false;
    // The driver stands in for the user in a nested dialog. Here it just records that one was
    // opened, which must not happen while no row is marked.
    ModalRunner::setDriver([&](QDialog& x) {
        abriu = true;
        return x.result();
    });
    el<QPushButton>(*d, "BT_Gravar")->click();
    EXPECT_FALSE(abriu);
    EXPECT_TRUE(d->handBack().confirmado);
    EXPECT_EQ(d->handBack().plano.parcelas.size(), 3);
}

TEST_F(InstalmentDialogTest, MarkedRowsAskForTheSettlementAndACancelKeepsTheDialogOpen)
{
    auto d = dialogo();
    auto* marcar = el<QCheckBox>(*d, "CK_MarcarTodas");
    // The button's caption and column 6 follow each click. Three clicks in all leave the rows
    // marked, which the settlement question below depends on.
    marcar->click();
    EXPECT_EQ(marcar->text(), "Desmarcar todas");
    EXPECT_EQ(el<QTableWidget>(*d, "DG_Dados")->item(2, 6)->text(), "S");
    marcar->click();
    EXPECT_EQ(marcar->text(), "Marcar todas");
    EXPECT_EQ(el<QTableWidget>(*d, "DG_Dados")->item(0, 6)->text(), "N");
    marcar->click();

    ModalRunner::setDriver([](QDialog& x) {
        auto& b = static_cast<TFrmBaixaAutoReceber&>(x);
        b.BtnCancelar->click();
        return b.result();
    });
    el<QPushButton>(*d, "BT_Gravar")->click();
    EXPECT_FALSE(d->Confirmado);

    // A type without an account confirms with -1: the writer leaves them open.
    ModalRunner::setDriver([](QDialog& x) {
        auto& b = static_cast<TFrmBaixaAutoReceber&>(x);
        b.MaTipo->setText(QStringLiteral("1"));
        // Setting the text from code does not move the focus, so the exit handler is called by
        // hand. It pads "1" to "0001" and looks up the description.
        b.MaTipoExit();
        EXPECT_EQ(b.MaTipo->text(), "0001");
        EXPECT_EQ(b.StTipo->text(), "DEPOSITO");
        b.BtnGravar->click();
        return b.result();
    });
    el<QPushButton>(*d, "BT_Gravar")->click();
    const auto r = d->handBack();
    EXPECT_TRUE(r.confirmado);
    EXPECT_EQ(r.contaBaixa, -1);
    EXPECT_EQ(r.tipoBaixa, 11);
    // The writer needs the operation that doc.operacao names. The plan's rows are still marked as
    // settled, yet with account -1 the three titles must be stored open.
    exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, TP_REGISTRO, CT_REGISTRO, RE_REGISTRO) VALUES (1, '0001', 12, 7, 101)");
    InstalmentWriter::Receber doc;
    doc.operacao = 1;
    doc.cliente = 1;
    doc.numero = 5;
    doc.emissao = QDate(2026, 4, 1);
    InstalmentWriter::CarregarParcelas(r.plano, doc, {r.contaBaixa, r.tipoBaixa, r.codigoTipoBaixa, true});
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_BAIXADO = 'N'"), 3);
}

TEST_F(InstalmentDialogTest, TheSettlementDialogLooksUpItsAccountAndType)
{
    exec("UPDATE CONTAS SET CT_AGENCIA = '1234', CT_AGENCIADIG = '5', CT_CONTA = '998877', CT_DIG = '1', "
         "CT_APELIDO_AGENCIA = 'CENTRO' WHERE CT_REGISTRO = 7");
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (17, '0001', '0007', 'PIX')");
    TFrmBaixaAutoReceber b;
    b.EmpresaTipos = QStringLiteral("0001");
    // The typed codes differ from the record numbers on purpose: type 7 is record 17 and account
    // 70 is record 7. The dialog must hand back the records, with the type's code padded to
    // "0007".
    b.MaTipo->setText(QStringLiteral("7"));
    b.MaTipoExit();
    EXPECT_EQ(b.MaTipo->text(), "0007");
    EXPECT_EQ(b.StTipo->text(), "PIX");
    b.MaConta->setText(QStringLiteral("70"));
    b.MaContaExit();
    EXPECT_EQ(b.StConta->text(), "Agencia : 1234-5    \rConta   : 998877-1\rCENTRO");
    b.BtnGravar->click();
    EXPECT_TRUE(b.BaixaConfirmada);
    EXPECT_EQ(b.ContaRegistro, 7);
    EXPECT_EQ(b.TipoRegistro, 17);
    EXPECT_EQ(b.CodigoTipo, "0007");

    TFrmBaixaAutoReceber sem;
    // The reply is queued before the click because the question is answered at once. "No" is also
    // the default button, so a hasty Enter does not confirm a settlement without a type.
    boxes_->reply(MessageButton::No);
    sem.BtnGravar->click();  // no type: asks, and No stays
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    EXPECT_EQ(sem.result(), 0);
    EXPECT_FALSE(sem.BaixaConfirmada);
}

TEST_F(InstalmentDialogTest, TheAdvanceBalanceIsProposedCheckedAndSpread)
{
    saldo("500");
    auto d = dialogo();
    EXPECT_EQ(el<QLineEdit>(*d, "E_Saldo")->text(), "500,00");
    auto* usar = el<QCheckBox>(*d, "CK_UtilizarSaldo");
    ASSERT_TRUE(usar->isEnabled());
    // Ticking the box proposes the smaller of balance and total: 500 against 100 gives 100,00.
    usar->click();
    auto* valor = el<QLineEdit>(*d, "E_ValorAUtilizar");
    EXPECT_EQ(valor->text(), "100,00");
    // Setting the text does not emit editingFinished, so the signal is sent by hand. 150 is within
    // the balance of 500 but above the total of 100, and is refused.
    valor->setText(QStringLiteral("150"));
    emit valor->editingFinished();
    EXPECT_EQ(boxes_->last().text,
              "Valor a utilizar maior que o Saldo de Adiantamento ou maior que o Valor Total das duplicatas !");
    // 50 fills the first instalment's 33,33 and leaves 16,67 for the second; the third uses
    // nothing and keeps "N".
    valor->setText(QStringLiteral("50"));
    emit valor->editingFinished();
    auto* grade = el<QTableWidget>(*d, "DG_Dados");
    EXPECT_EQ(grade->item(0, 4)->text(), "33,33");
    EXPECT_EQ(grade->item(1, 4)->text(), "16,67");
    EXPECT_EQ(grade->item(2, 7)->text(), "N");

    // A value changed with the balance in use: No restores it, Yes clears every use.
    ModalRunner::setDriver([](QDialog& x) {
        auto& a = static_cast<TfrmAlterarTitulo&>(x);
        a.E_TI_VLRTITULO->setText(QStringLiteral("40,00"));
        a.BT_GravarClick();
        return a.result();
    });
    // The same driver serves both double clicks, so the reply alone decides. "No" puts back the
    // value and its use; "Yes" keeps 40,00 and drops the advance from the other rows too. The
    // document's value becomes 40 + 33.33 + 33.34 = 106.67.
    boxes_->reply(MessageButton::No);
    d->DG_DadosDblClick(0);
    EXPECT_EQ(grade->item(0, 3)->text(), "33,33");
    EXPECT_EQ(grade->item(0, 4)->text(), "33,33");
    boxes_->reply(MessageButton::Yes);
    d->DG_DadosDblClick(0);
    EXPECT_EQ(grade->item(0, 3)->text(), "40,00");
    EXPECT_EQ(grade->item(0, 4)->text(), "0,00");
    EXPECT_EQ(grade->item(1, 7)->text(), "N");
    EXPECT_FALSE(usar->isChecked());
    EXPECT_EQ(d->plano().ValorDocumento, dec("106.67"));
}

TEST_F(InstalmentDialogTest, AFailedGenerationIsNeverConfirmed)
{
    InstalmentDialogRequest r;
    r.plano = InstalmentPlan(QStringLiteral("F"));
    r.plano.PorFormaPagto = true;
    r.plano.FormaPagto = 99;  // no such payment term
    // The failed plan goes into the dialog as it is. The OK click must then show a message and
    // leave the dialog unconfirmed.
    EXPECT_FALSE(r.plano.RecalcularParcelas());
    TfrmGerarTitulo d;
    d.applyRequest(r);
    el<QPushButton>(d, "BT_Gravar")->click();
    EXPECT_FALSE(d.Confirmado);
    EXPECT_FALSE(boxes_->last().text.isEmpty());
}

TEST_F(InstalmentDialogTest, TheConsultKeepsItsFiltersPerCompany)
{
    saldo("80");
    {
        TFConsultarSaldoAntecipacao c;
        c.applyRequest({QStringLiteral("C")});
        // The form is not shown, so isVisible would be false for both frames; isVisibleTo tells
        // whether a frame would appear along with the form.
        EXPECT_TRUE(c.frmCliente->isVisibleTo(&c));
        EXPECT_FALSE(c.frmFornecedor->isVisibleTo(&c));
        c.BT_ConsultarClick();
        ASSERT_EQ(c.DG_Dados->rowCount(), 1);
        EXPECT_EQ(c.DG_Dados->item(0, 0)->text(), "12.345.678/0001-90");
        EXPECT_EQ(c.DG_Dados->item(0, 6)->text(), "80,00");
        c.MA_Data_Ini->setText(QStringLiteral("01/01/2026"));
        c.MA_Data_Fim->setText(QStringLiteral("31/12/2026"));
        c.frmCliente->lbItens->addItem(QStringLiteral("1-PADARIA"));
        // The first consult is closed with its button and destroyed at the end of the block. What
        // the next one shows therefore comes from the kept filters and not from a living form.
        c.BT_Sair->click();
    }
    TFConsultarSaldoAntecipacao de;
    de.applyRequest({QStringLiteral("C")});
    EXPECT_EQ(de.MA_Data_Ini->text(), "01/01/2026");
    EXPECT_EQ(de.frmCliente->lbItens->count(), 1);
    // The filters are kept under the company in use, so changing it gives a consult with empty
    // dates and no clients.
    configuracaoEmpresa().CECODEMP = QStringLiteral("0002");
    TFConsultarSaldoAntecipacao outra;
    outra.applyRequest({QStringLiteral("C")});
    EXPECT_EQ(outra.MA_Data_Ini->text(), "//");  // the empty mask
    EXPECT_EQ(outra.frmCliente->lbItens->count(), 0);
}

// The alteration dialog's keys: Enter on through value, date, mark and
// "Confirmar"; Esc back, from the value to "&Cancelar"; the dialog stays open.
TEST_F(InstalmentDialogTest, TheAlterationDialogsEnterAndEsc)
{
    auto d = dialogo("1000", 4);
    TfrmAlterarTitulo a(nullptr, QStringLiteral("C"));
    a.editar(d->plano().parcelas.first(), false);
    // The focus checks need a shown and active window, because QApplication::focusWidget reports
    // the focus of the active window.
    a.show();
    QApplication::setActiveWindow(&a);
    a.E_TI_VLRTITULO->setFocus();
    struct Passo {
        QWidget* de;
        int tecla;
        QWidget* para;
    };
    // Each step sets its own starting focus and so does not depend on the one before. A QDialog
    // closes on Esc and may press its default button on Enter, hence the check that the form is
    // still visible.
    for (const Passo& p : {Passo{a.E_TI_VLRTITULO, Qt::Key_Return, a.E_TI_DTAVENCIMENTO},
                           Passo{a.E_TI_DTAVENCIMENTO, Qt::Key_Return, a.CK_TI_BAIXADO},
                           Passo{a.CK_TI_BAIXADO, Qt::Key_Return, a.BT_Gravar},
                           Passo{a.CK_TI_BAIXADO, Qt::Key_Escape, a.E_TI_DTAVENCIMENTO},
                           Passo{a.E_TI_DTAVENCIMENTO, Qt::Key_Escape, a.E_TI_VLRTITULO},
                           Passo{a.E_TI_VLRTITULO, Qt::Key_Escape, a.BT_Cancelar}}) {
        p.de->setFocus();
        kv::test::pressKey(p.de, p.tecla);
        EXPECT_EQ(QApplication::focusWidget(), p.para) << p.de->objectName().toStdString() << " " << p.tecla;
        EXPECT_TRUE(a.isVisible());
    }
    // Typed through with Enter and confirmed: the values go to the instalment.
    kv::test::typeInto(a.E_TI_VLRTITULO, QStringLiteral("300,00"));
    kv::test::pressKey(a.E_TI_VLRTITULO, Qt::Key_Return);
    kv::test::pressKey(a.E_TI_DTAVENCIMENTO, Qt::Key_Return);
    kv::test::pressKey(a.CK_TI_BAIXADO, Qt::Key_Return);
    // Enter on the mark leaves the focus on the confirm button, and the click is what takes the
    // typed text over. The instalment started at 1000 / 4 = 250.00.
    a.BT_Gravar->click();
    EXPECT_EQ(a.parcela.TI_VLRTITULO.toString(2), QStringLiteral("300.00"));
}

TEST_F(InstalmentDialogTest, Screenshots)
{
    saldo("500");
    auto d = dialogo("1000", 4);
    // The first shot decides for the whole test: without KV_SHOTS it returns false and the test is
    // skipped. The balance inserted above lets the picture show the advance fields in use.
    if (!kv::test::takeShot(*d, QStringLiteral("TfrmGerarTitulo")))
        GTEST_SKIP() << "KV_SHOTS not set";
    TfrmAlterarTitulo a(nullptr, QStringLiteral("C"));
    a.editar(d->plano().parcelas.first(), false);
    kv::test::takeShot(a, QStringLiteral("TfrmAlterarTitulo"));
    TFrmBaixaAutoReceber b;
    b.EmpresaTipos = QStringLiteral("0001");
    b.MaTipo->setText(QStringLiteral("1"));
    b.MaTipoExit();
    kv::test::takeShot(b, QStringLiteral("TFrmBaixaAutoReceber"));
    TFConsultarSaldoAntecipacao c;
    c.applyRequest({QStringLiteral("C")});
    c.BT_ConsultarClick();
    kv::test::takeShot(c, QStringLiteral("TFConsultarSaldoAntecipacao"));
}

}  // namespace
}  // namespace kv::finance::receivables
