/*
 * Exercises the payable title form through its real widgets, over the same database the entry
 * tests use. A case opens the form with chosen rights, calls the click and exit handlers or sends
 * keys, then compares widgets, the entry's dataset and stored rows. Message boxes are collected in
 * order and read back as texts, and modal dialogs are answered by a driver function set in the
 * case. Registered forms, the current user and company settings are state outside the form, so
 * cases that depend on them set them first.
 */
#include "PayableTitleFixture.h"
#include "finance/payables/CostCentreSplitEditor.h"
#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/forms/PayablesForms.h"
#include "finance/payables/forms/TfmCadInfoTributos.h"
#include "finance/payables/forms/TfrmBaixaFornecedor.h"
#include "finance/payables/forms/TfrmPagarTit.h"
#include "platform/gui/ModalRunner.h"
#include "ui/TKvQuery.h"
#include "finance/bank/BankServices.h"
#include "ui/forms/RegisterForms.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

namespace kv::finance::payables {
namespace {

using kv::test::fotografar;

// Most cases call an exit handler directly instead of moving the focus, which keeps them
// independent of the active window. The case on the Enter key covers the real path through focus.
class PayableTitleFormTest : public test::PayableTitleFixture {
protected:
    // The forms a case registers are unregistered after it: a case that
    // expects a hand-off to open nothing does not meet another case's form.
    void SetUp() override
    {
        PayableTitleFixture::SetUp();
        // Taken after the base set-up, so whatever the base registers counts as already there and
        // is kept.
        registradas_ = ui::RegisterForms::names();
    }
    void TearDown() override
    {
        // Removes the names added since the snapshot and leaves those that were registered before
        // the case.
        for (const QString& n : ui::RegisterForms::names())
            if (!registradas_.contains(n))
                ui::RegisterForms::remove(n);
        PayableTitleFixture::TearDown();
    }
    QStringList registradas_;
    // Opens the form with all title rights but, on request, the one to insert. The settlement
    // right is a separate set and needs both Enable and Visible here; a later case shows that
    // Visible alone leaves the button disabled.
    TfrmPagarTit& abrirForm(bool incluir = true)
    {
        auto& f = abrir<TfrmPagarTit>();
        users::Rights r;
        r.Incluir = incluir;
        r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
        f.setDireitos(r);
        users::Rights b;
        b.Enable = b.Visible = true;
        f.setDireitosBaixa(b);
        return f;
    }
    // Types a text and runs the field's exit handler as if the user had left it. No focus event
    // takes part, so the handler runs once, at a known moment.
    static void sair(QLineEdit* e, const QString& texto, void (TfrmPagarTit::*saida)(), TfrmPagarTit& f)
    {
        e->setText(texto);
        (f.*saida)();
    }
    // Reads the dataset and not the widget, so a test can tell what the title will store from what
    // the screen shows.
    static QString campo(TfrmPagarTit& f, const char* nome) { return f.entrada->QuPagarTit->field(nome).asString(); }
    // An open title whose bearer differs from the supplier's name and whose instalment is 2 of 5,
    // so a look-up that overwrote either would be noticed.
    void titulo600()
    {
        exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_BAIXADO, TI_VLRTITULO, "
             "TI_DTAVENCIMENTO, TI_PORTADOR, TI_PARCELA, TI_PARCELATOTAL) VALUES (600, '0001', 1, 'D600', 'N', 250.75, "
             "'2026-04-01', 'OUTRO PORTADOR', 2, 5)");
    }
};

TEST_F(PayableTitleFormTest, InsertKeyAndButtonsFollowTheRights)
{
    auto& semDireito = abrirForm(false);
    EXPECT_FALSE(semDireito.TBtnIncluir->isEnabled());
    // The key has to respect the right as the disabled button does, since it is a second way into
    // inserting.
    kv::test::pressKey(&semDireito, Qt::Key_Insert);
    EXPECT_FALSE(semDireito.entrada->editando());

    auto& f = abrirForm(true);
    EXPECT_FALSE(f.BtnGravar->isEnabled());
    EXPECT_FALSE(f.Btn_Cheque->isEnabled());  // no title shown
    kv::test::pressKey(&f, Qt::Key_Insert);
    ASSERT_TRUE(f.entrada->editando());
    EXPECT_EQ(f.Edt_Empresa->text(), "0001");
    EXPECT_TRUE(f.BtnGravar->isEnabled());
    EXPECT_FALSE(f.TBtnIncluir->isEnabled());
    // A title typed by hand is marked as not generated automatically, and its emission starts as
    // today.
    EXPECT_EQ(campo(f, "TI_GERADOAUTO"), "N");
    EXPECT_EQ(f.entrada->QuPagarTit->field("TI_DTAEMISSAO").value().toDate(), QDate::currentDate());

    // Opened by the portfolio: no search, in any state.
    f.BtnCancelarClick();
    f.AbertoPelaCarteira = true;
    // The flag is set on a form already open, so the buttons are worked out again before they are
    // checked.
    f.ConfigurarBotoes(false);
    EXPECT_FALSE(f.TBtnLocalizar->isEnabled());
    EXPECT_TRUE(f.TBtnIncluir->isEnabled());
}

TEST_F(PayableTitleFormTest, EditRefusesTitlesSettledByABalanceOrWhenSettledTitlesAreLocked)
{
    // Two settled titles: 700 through the use of a balance, 701 without one. They are refused for
    // different reasons and with different kinds of message.
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_BAIXADO, FLG_UTILIZACAO, TI_REGISTROPAISALDO) "
         "VALUES (700, '0001', 1, 'S', 'S', 3)");
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_BAIXADO) VALUES (701, '0001', 1, 'S')");
    // With N the company locks settled titles. It is set before the form opens.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_ALTERATITULOBAIXADO"), QStringLiteral("N"));
    auto& f = abrirForm();
    f.LocalizarRegistro(700);
    f.TBtnEditarClick();
    f.LocalizarRegistro(701);
    f.TBtnEditarClick();
    EXPECT_EQ(textos(), (QStringList{QString::fromUtf8("Esse título foi baixado através de Utilização de Saldo.\rEle não "
                                                       "pode ser alterado só Excluído !"),
                                     QString::fromUtf8("Título já baixado, não é possível alterar.")}));
    // The balance refusal informs, while the locked title warns.
    EXPECT_EQ(boxes_->shown().at(0).kind, MessageKind::Information);
    EXPECT_EQ(boxes_->shown().at(1).kind, MessageKind::Warning);
    EXPECT_FALSE(f.entrada->editando());

    // Allowed to change settled titles: dates, type and account stay closed.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_ALTERATITULOBAIXADO"), QStringLiteral("S"));
    // The form still shows 701, as the refused edit did not move it. The setting is read again at
    // the click, so the same form now accepts the edit.
    f.TBtnEditarClick();
    ASSERT_TRUE(f.entrada->editando());
    EXPECT_FALSE(f.DBEdTI_DTAVENCIMENTO->isEnabled());
    EXPECT_FALSE(f.EdTp_Codigo->isEnabled());
    EXPECT_FALSE(f.dbedBarra->isEnabled());
    EXPECT_TRUE(f.DBEdTI_DUPLICATA->isEnabled());
    EXPECT_TRUE(f.EdDe_Registro->isEnabled());
    EXPECT_TRUE(f.Edt_Empresa->isEnabled());

    // The settle button on a title settled through a balance.
    f.BtnCancelarClick();
    // Clears the two refusals above, so that the next comparison sees just the message of the
    // settle button.
    boxes_->clear();
    f.LocalizarRegistro(700);
    f.btn_baixatituloClick();
    EXPECT_EQ(textos(), (QStringList{QString::fromUtf8("Esse título foi baixado através de Utilização de Saldo.\rEle não "
                                                       "pode ser baixado só Excluído !")}));
    f.LocalizarRegistro(701);
    // Mode 3 goes with a title already settled; an open title asks for mode 1, as the next case
    // shows.
    EXPECT_EQ(f.pedidoBaixa().Modo, 3);
    EXPECT_EQ(f.pedidoBaixa().TituloRegistro, 701);
}

TEST_F(PayableTitleFormTest, TheSettleButtonOpensTheSettlementFormByClassName)
{
    installPayablesForms();
    // The other cases here expect the settle button to open nothing.
    struct Sem {
        // Runs when the case ends, also after a failed ASSERT. It removes the form even if it was
        // registered before the snapshot, which TearDown would keep.
        ~Sem() { ui::RegisterForms::remove(QStringLiteral("frmBaixaFornecedor")); }
    } sem;
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_BAIXADO, TI_DTABAIXA, TI_VLRTITULO, "
         "TI_DTAVENCIMENTO) VALUES (701, '0001', 1, 'S', '2026-04-02', 80, '2026-04-01')");
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_BAIXADO, TI_VLRTITULO, TI_DTAVENCIMENTO) "
         "VALUES (702, '0001', 1, 'N', 120, '2026-04-05')");
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_BAIXADO, FLG_UTILIZACAO, TI_REGISTROPAISALDO) "
         "VALUES (700, '0001', 1, 'S', 'S', 3)");
    QList<int> modos;
    QStringList valores;
    // Stands in for the user: notes the mode, the value and the date the dialog came up with, then
    // rejects it so that nothing is settled.
    ModalRunner::setDriver([&](QDialog& d) {
        auto* b = qobject_cast<TfrmBaixaFornecedor*>(&d);
        EXPECT_NE(b, nullptr);
        if (b) {
            modos << b->Modo;
            valores << kv::test::control<QLineEdit>(*b, "NuValorBaixado")->text() + QLatin1Char('@') +
                           kv::test::control<QLineEdit>(*b, "MaBaixa")->text();
        }
        d.reject();
        return d.result();
    });
    auto& f = abrirForm();
    f.LocalizarRegistro(701);
    f.btn_baixatituloClick();
    f.LocalizarRegistro(702);
    f.btn_baixatituloClick();
    EXPECT_EQ(modos, (QList<int>{3, 1}));
    // The settled title brings its settlement date, 2 April, and not its due date of 1 April. The
    // open one proposes its full value on its due date.
    EXPECT_EQ(valores, (QStringList{"80,00@02/04/2026", "120,00@05/04/2026"}));
    // A title settled by an advance balance never reaches it.
    f.LocalizarRegistro(700);
    f.btn_baixatituloClick();
    // The count stays at the two dialogs opened before, so the refusal came before the form was
    // created.
    EXPECT_EQ(modos.size(), 2);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Esse título foi baixado através de Utilização de Saldo.\rEle não "
                                                     "pode ser baixado só Excluído !"));
    // Without the settlement right the button's handler opens nothing either.
    users::Rights semBaixa;
    // Enable stays unset. The handler is called directly afterwards because a disabled button
    // alone would not stop a call from code.
    semBaixa.Visible = true;
    f.setDireitosBaixa(semBaixa);
    f.LocalizarRegistro(702);
    EXPECT_FALSE(f.btn_baixatitulo->isEnabled());
    f.btn_baixatituloClick();
    EXPECT_EQ(modos.size(), 2);
}

// The bank statement opens the form by class name on one of its titles.
TEST_F(PayableTitleFormTest, TheStatementsRequestShowsItsTitle)
{
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_BAIXADO, TI_DUPLICATA) "
         "VALUES (705, '0001', 1, 'S', '705A')");
    installPayablesForms();
    const ui::RegisterForms::Entry* entrada = ui::RegisterForms::find(QStringLiteral("TfrmPagarTit"));
    // An entry can exist without an entry point, so both are checked before the pointer is used.
    ASSERT_TRUE(entrada && entrada->entryPoint);
    auto& f = abrirForm();
    // A std::any gives its content back only as the exact type stored, so the request must be
    // built as this struct, with the title's key and company.
    entrada->entryPoint->start(f, std::any(bank::PayableTitleShowRequest{705, QStringLiteral("0001")}));
    EXPECT_EQ(campo(f, "TI_DUPLICATA"), "705A");
}

TEST_F(PayableTitleFormTest, HeaderFieldsLookUpAndRewriteWhatIsTyped)
{
    auto& f = abrirForm();
    f.TBtnIncluirClick();
    // Leaving the company empty falls back to 0001 and shows its name.
    sair(f.Edt_Empresa, {}, &TfrmPagarTit::Edt_EmpresaExit, f);
    EXPECT_EQ(f.Edt_Empresa->text(), "0001");
    EXPECT_EQ(f.LbEmpresa->text(), "MATRIZ");
    // Each side of the slash is read as a number and rewritten with three digits; the dataset
    // keeps the plain 5.
    sair(f.MaParcela, QStringLiteral("2  /5  "), &TfrmPagarTit::MaParcelaExit, f);
    EXPECT_EQ(f.MaParcela->text(), "002/005");
    EXPECT_EQ(campo(f, "TI_PARCELATOTAL"), "5");
    // A side that is no number resets the whole field to the first of one.
    sair(f.MaParcela, QStringLiteral("AB /001"), &TfrmPagarTit::MaParcelaExit, f);
    EXPECT_EQ(f.MaParcela->text(), "001/001");

    // One digit is enough to find the supplier. The look-up also copies its name to the bearer and
    // keeps its tax number in the form.
    sair(f.MaFo_Reduzido, QStringLiteral("1"), &TfrmPagarTit::MaFo_ReduzidoExit, f);
    EXPECT_EQ(campo(f, "CFCODIGO"), "1");
    EXPECT_EQ(campo(f, "TI_PORTADOR"), "PAPELARIA CENTRAL");
    EXPECT_EQ(f.CnpjFornecedor, "12345678000190");

    // A due date already typed stays when the emission is left.
    f.entrada->QuPagarTit->setValue("TI_DTAVENCIMENTO", QDate(2026, 5, 5));
    f.DBEdTI_DTAEMISSAOExit();
    EXPECT_EQ(f.entrada->QuPagarTit->field("TI_DTAVENCIMENTO").value().toDate(), QDate(2026, 5, 5));
    // Only an empty due date is filled on leaving the emission. The emission is still today's from
    // the insert, so the due date becomes today too.
    f.entrada->QuPagarTit->setValue("TI_DTAVENCIMENTO", QVariant());
    f.DBEdTI_DTAEMISSAOExit();
    EXPECT_EQ(f.entrada->QuPagarTit->field("TI_DTAVENCIMENTO").value().toDate(), QDate::currentDate());

    // A cost centre typed is the one of the company whose centres 0001 uses.
    sair(f.EdDe_Registro, QStringLiteral("10"), &TfrmPagarTit::EdDe_RegistroExit, f);
    // Centre code 10 exists twice: key 1 in company 0002 and key 2 in company 0003. Company 0001
    // uses the centres of 0003, so key 2 is right.
    EXPECT_EQ(campo(f, "DE_REGISTRO"), "2");
    EXPECT_EQ(f.LbCentroCusto->text(), "ADMINISTRATIVO");

    // Unknown codes and codes that are no numbers give each field's message.
    sair(f.Edt_Empresa, QStringLiteral("X1"), &TfrmPagarTit::Edt_EmpresaExit, f);
    sair(f.MaFo_Reduzido, QStringLiteral("777"), &TfrmPagarTit::MaFo_ReduzidoExit, f);
    // The second character is the letter O, so this code is not a number. It has to end in the
    // field's own message and not in a conversion error.
    sair(f.EdDe_Registro, QStringLiteral("2O"), &TfrmPagarTit::EdDe_RegistroExit, f);
    sair(f.MaCt_Codigo, QStringLiteral("9x"), &TfrmPagarTit::MaCt_CodigoExit, f);
    sair(f.EdTp_Codigo, QStringLiteral("7"), &TfrmPagarTit::EdTp_CodigoExit, f);
    EXPECT_EQ(textos(), (QStringList{QString::fromUtf8("Empresa não Encontrada."),
                                     QString::fromUtf8("Fornecedor não cadastrado."),
                                     QString::fromUtf8("Centro de Custo inválido!!!"),
                                     QString::fromUtf8("Conta não encontrada."),
                                     QString::fromUtf8("Tipo não encontrado nesta empresa!!!")}));
    // The type is filled to four digits before the look-up and stays so although nothing was
    // found.
    EXPECT_EQ(f.EdTp_Codigo->text(), "0007");
    EXPECT_EQ(boxes_->shown().at(2).caption, "AVISO");
}

// Enter typed into a header field moves to the next field as Tab does and
// runs the field's look-up; an unknown code keeps the focus on its field;
// the observation memo keeps Enter for its lines.
TEST_F(PayableTitleFormTest, EnterMovesToTheNextFieldAndRunsTheFieldsLookUp)
{
    auto& f = abrirForm();
    // Qt reports a focus widget only for the active window, so without this the focus checks below
    // would have nothing to compare.
    QApplication::setActiveWindow(&f);
    f.TBtnIncluirClick();
    // Selecting the old text first makes the typed keys replace it. Return then triggers both the
    // move and the field's exit.
    const auto digitar = [](QLineEdit* e, const char* texto) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(texto));
        QTest::keyClick(e, Qt::Key_Return);
    };
    digitar(f.Edt_Empresa, "1");
    EXPECT_EQ(f.Edt_Empresa->text(), "0001");
    EXPECT_EQ(f.LbEmpresa->text(), "MATRIZ");
    // Past the company's search button, to the supplier.
    EXPECT_EQ(QApplication::focusWidget(), f.MaFo_Reduzido);

    digitar(f.MaFo_Reduzido, "777");
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Fornecedor não cadastrado.")});
    // The failed look-up has to bring the focus back, or the user would go on with no supplier on
    // the title.
    EXPECT_EQ(QApplication::focusWidget(), f.MaFo_Reduzido);
    digitar(f.MaFo_Reduzido, "1");
    EXPECT_EQ(campo(f, "CFCODIGO"), "1");
    EXPECT_EQ(campo(f, "TI_PORTADOR"), "PAPELARIA CENTRAL");
    // Which field comes next is not checked here, just that the accepted code lets the focus go.
    EXPECT_NE(QApplication::focusWidget(), f.MaFo_Reduzido);

    digitar(f.EdDe_Registro, "10");
    EXPECT_EQ(campo(f, "DE_REGISTRO"), "2");
    EXPECT_EQ(f.LbCentroCusto->text(), "ADMINISTRATIVO");
    EXPECT_NE(QApplication::focusWidget(), f.EdDe_Registro);

    digitar(f.MaParcela, "2  /5  ");
    EXPECT_EQ(f.MaParcela->text(), "002/005");
    EXPECT_NE(QApplication::focusWidget(), f.MaParcela);

    f.MeObservacao->setFocus();
    QTest::keyClicks(f.MeObservacao, "LINHA UM");
    QTest::keyClick(f.MeObservacao, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.MeObservacao);
    // Return made a second line in the memo instead of moving on.
    EXPECT_EQ(f.MeObservacao->document()->blockCount(), 2);
    // The unknown supplier gave the one message of the whole case, so no look-up ran twice with an
    // error.
    EXPECT_EQ(textos().size(), 1);
    // No window stays active for the next test's fields to lose focus to.
    f.clearFocus();
    QApplication::setActiveWindow(nullptr);
}

TEST_F(PayableTitleFormTest, ACompanyTheUserMayNotWorkInIsRefused)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (11, 'BIA')");
    // User 11 is tied to company 0002 alone, so 0001 is refused though it exists.
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (11, '0002')");
    // The current user is shared by the whole program and is put back to 0 below, before the last
    // check.
    users::frmUsuFiles().Usuario = 11;
    auto& f = abrirForm();
    f.TBtnIncluirClick();
    sair(f.Edt_Empresa, QStringLiteral("1"), &TfrmPagarTit::Edt_EmpresaExit, f);
    // A refusal empties the field; it does not fall back to the default company.
    EXPECT_EQ(f.Edt_Empresa->text(), "");
    sair(f.Edt_Empresa, QStringLiteral("2"), &TfrmPagarTit::Edt_EmpresaExit, f);
    EXPECT_EQ(f.Edt_Empresa->text(), "0002");
    users::frmUsuFiles().Usuario = 0;
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!")});
}

TEST_F(PayableTitleFormTest, TheBearerIsKeptWhileBrowsing)
{
    titulo600();
    auto& f = abrirForm();
    f.LocalizarRegistro(600);
    // Browsing rebuilds the masked instalment from its two stored numbers, 2 and 5.
    EXPECT_EQ(f.MaParcela->text(), "002/005");
    EXPECT_EQ(f.MaFo_Reduzido->text(), "00001");
    EXPECT_TRUE(f.Btn_Cheque->isEnabled());
    EXPECT_TRUE(f.btn_baixatitulo->isEnabled());
    // The same supplier code is left again while the title is not being edited. The look-up must
    // not replace the stored bearer with the supplier's name.
    sair(f.MaFo_Reduzido, QStringLiteral("00001"), &TfrmPagarTit::MaFo_ReduzidoExit, f);
    EXPECT_EQ(campo(f, "TI_PORTADOR"), "OUTRO PORTADOR");
    // The hand-offs open nothing while those forms are not built, and say so
    // (another suite of the run may have registered them).
    for (const QString& n : ui::RegisterForms::names()) {
        // Names may be registered with or without the leading T and in another case, so both forms
        // are brought to one before comparing: TFrmSelecaoCheque becomes FrmSelecaoCheque.
        const QString nome = n.startsWith(QLatin1Char('T')) ? n.mid(1) : n;
        for (const char* f : {"frmBaixaFornecedor", "FrmSelecaoCheque", "FrmSelecaoCopia"})
            if (nome.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
                ui::RegisterForms::remove(n);
    }
    f.Btn_ChequeClick();
    f.Btn_Copia_ChequeClick();
    f.btn_baixatituloClick();
    EXPECT_EQ(textos(), (QStringList{ui::RegisterForms::notBuiltMessage("TFrmSelecaoCheque"),
                                     ui::RegisterForms::notBuiltMessage("TFrmSelecaoCopia"),
                                     ui::RegisterForms::notBuiltMessage("TfrmBaixaFornecedor")}));

    // The last title stored is the highest key of every company.
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_OBSERVACAO1, TI_OBSERVACAO2) VALUES (900, "
         "'0002', 1, 'PRIMEIRA', 'SEGUNDA')");
    // Moves from title 600 of company 0001 to 900 of company 0002. The company shown has to follow
    // the title and not the one the form was working in.
    f.LocalizarUltimoRegistroGravado();
    EXPECT_EQ(f.DBEdTI_REGISTRO->text(), "900");
    EXPECT_EQ(f.Edt_Empresa->text(), "0002");
    EXPECT_EQ(f.LbEmpresa->text(), "FILIAL");
    // The observation is kept in separate columns and shown as lines of one memo. Just the start
    // is compared, because the columns after the second are not filled here.
    EXPECT_TRUE(f.MeObservacao->toPlainText().startsWith(QStringLiteral("PRIMEIRA\nSEGUNDA")));
}

TEST_F(PayableTitleFormTest, TheTypesPaymentKindSteersTheSupplierAccountAndTheTaxDialog)
{
    // Three types with payment kinds 1, 3 and 5. In what follows, 3 opens the supplier account, 1
    // closes it and 5 asks for the tax data.
    for (const auto& [registro, codigo, pagamento] :
         {std::tuple{21, "0001", 1}, std::tuple{23, "0003", 3}, std::tuple{25, "0005", 5}}) {
        tipo(registro, "0001", codigo);
        insert("UPDATE TIPOS SET TP_PAGAMENTO = ? WHERE TP_REGISTRO = ?", {pagamento, registro});
    }
    exec("INSERT INTO FORNCONTA (FB_REGISTRO, CFCODIGO, BC_CODIGO, FB_NOME, FB_CNJPJ, FB_AGENCIA, FB_AGENCIADIG, "
         "FB_CONTA, FB_DIG) VALUES (1, 1, 341, 'JOSE DA SILVA', '12345678901', '1234', '5', '98765', '0')");
    QList<int> dialogos;
    QStringList visiveis;
    // Any other dialog is answered with 0, so that the list counts tax dialogs alone.
    ModalRunner::setDriver([&](QDialog& d) {
        auto* t = qobject_cast<TfmCadInfoTributos*>(&d);
        if (!t)
            return 0;
        t->FormShow();
        dialogos << t->TipoPagamento;
        // isVisibleTo tells whether a panel would show if the dialog did, so the panels can be
        // checked without a window on screen. The digits are code, competence and apuração, in
        // that order.
        visiveis << QStringLiteral("%1%2%3").arg(t->pnlCodigo->isVisibleTo(t)).arg(t->pnlCompetencia->isVisibleTo(t))
                        .arg(t->pnlApuracao->isVisibleTo(t));
        // The letter is typed on purpose: the field drops it, and 122026 reaches the title.
        kv::test::typeKeys(t->edCompetencia, QStringLiteral("12a2026"));
        fotografar(*t, "tax-dialog");
        t->BtnGravarClick();
        return 1;
    });
    auto& f = abrirForm();
    f.TBtnIncluirClick();
    sair(f.MaFo_Reduzido, QStringLiteral("1"), &TfrmPagarTit::MaFo_ReduzidoExit, f);
    sair(f.EdTp_Codigo, QStringLiteral("3"), &TfrmPagarTit::EdTp_CodigoExit, f);
    EXPECT_TRUE(f.edtCotaCedente->isEnabled());
    sair(f.edtCotaCedente, QStringLiteral("1"), &TfrmPagarTit::edtCotaCedenteExit, f);
    // The account's holder has an eleven-digit number, which is labelled CPF.
    EXPECT_EQ(f.LbContaCedente->text(), "341 - Ag: 1234-5 Cta: 98765-0\nJOSE DA SILVA\nCPF: 12345678901");
    EXPECT_EQ(campo(f, "FB_REGISTRO"), "1");
    sair(f.EdTp_Codigo, QStringLiteral("1"), &TfrmPagarTit::EdTp_CodigoExit, f);
    EXPECT_FALSE(f.edtCotaCedente->isEnabled());
    // Changing to a kind without a supplier account must clear the account as well as close the
    // field, or the title would keep a bank account that no longer applies.
    EXPECT_EQ(f.edtCotaCedente->text(), "");
    EXPECT_EQ(f.LbContaCedente->text(), "");
    // Neither kind 3 nor kind 1 has opened the dialog; the next type is the first to do so.
    EXPECT_TRUE(dialogos.isEmpty());
    sair(f.EdTp_Codigo, QStringLiteral("5"), &TfrmPagarTit::EdTp_CodigoExit, f);
    EXPECT_FALSE(f.edtCotaCedente->isEnabled());
    EXPECT_EQ(dialogos, QList<int>{5});
    EXPECT_EQ(visiveis, QStringList{"110"});
    EXPECT_EQ(campo(f, "COMPETENCIA"), "122026");
    EXPECT_TRUE(f.entrada->QuPagarTit->field("FB_REGISTRO").isNull());
}

TEST_F(PayableTitleFormTest, TaxDialogShowsThePanelsOfItsKind)
{
    auto& f = abrirForm();
    f.TBtnIncluirClick();
    // Each row gives a payment kind, the caption of its code field and six digits, 1 for a panel
    // shown. Kind 5, for example, is 110000: code and competence alone.
    const struct {
        int k;
        const char* legenda;
        const char* paineis;  // code, competence, reference, apuração, active debt, notification
    } casos[] = {{4, "Código da Receita", "101100"},
                 {5, "Código do Pagamento", "110000"},
                 {6, "Código da Receita", "100100"},
                 {9, "Código da Receita", "111011"}};
    for (const auto& c : casos) {
        TfmCadInfoTributos d(f.entrada->QuPagarTit, &f);
        // The kind is set before the dialog is shown, as showing it is what arranges the panels.
        d.TipoPagamento = c.k;
        d.show();
        QString p;
        for (QWidget* w : {d.pnlCodigo, d.pnlCompetencia, d.pnlReferencia, d.pnlApuracao, d.pnlDividaAtiva,
                           d.pnlNotificacao})
            p += w->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        // All kinds run in one loop, so the kind is added to the message to tell which row failed.
        EXPECT_EQ(p, c.paineis) << c.k;
        EXPECT_EQ(d.lbCodigo->text(), QString::fromUtf8(c.legenda)) << c.k;
        if (c.k == 9) {
            fotografar(d, "tax-dialog-9");
            // Seventeen characters typed, thirteen kept by the title.
            kv::test::typeInto(d.edNotificacao, QStringLiteral("12345678901234567"));
            EXPECT_EQ(d.edNotificacao->text().size(), 17);
            // The edit keeps all that was typed, while the title's field holds the first thirteen
            // characters.
            EXPECT_EQ(campo(f, "NUMPARCNOTIFICA"), "1234567890123");
        }
    }
}

TEST_F(PayableTitleFormTest, EntryAidsOfTheSettledValueDocumentAndDefaultExpense)
{
    titulo600();
    auto& f = abrirForm();
    f.LocalizarRegistro(600);
    f.TBtnEditarClick();
    ASSERT_TRUE(f.entrada->editando());
    f.DBEdTI_DTABAIXA->setText(QStringLiteral("10/04/2026"));
    // Leaving the settlement date with no settled value yet proposes the title's value, 250.75.
    f.DBEdTI_DTABAIXAExit();
    EXPECT_EQ(f.entrada->QuPagarTit->field("TI_VLRBAIXADO").asDecimal(), d("250.75"));
    f.entrada->QuPagarTit->setValue("TI_VLRBAIXADO", d("100"));
    // A settled value already there, here a partial 100, is kept when the date is left again.
    f.DBEdTI_DTABAIXAExit();
    EXPECT_EQ(f.entrada->QuPagarTit->field("TI_VLRBAIXADO").asDecimal(), d("100"));

    // With S the company wants document numbers filled to six digits: 123 becomes 000123. A12 is
    // not a number and stays as typed.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPL_CAMPO_DOCUMENTO"), QStringLiteral("S"));
    f.entrada->QuPagarTit->setValue("TI_DUPLICATA", QStringLiteral("123"));
    f.DBEdTI_DUPLICATAExit();
    EXPECT_EQ(campo(f, "TI_DUPLICATA"), "000123");
    f.entrada->QuPagarTit->setValue("TI_DUPLICATA", QStringLiteral("A12"));
    f.DBEdTI_DUPLICATAExit();
    EXPECT_EQ(campo(f, "TI_DUPLICATA"), "A12");
    // The edit of title 600 is dropped before inserting, as the insert needs a form that is not
    // editing.
    f.BtnCancelarClick();

    f.TBtnIncluirClick();
    sair(f.MaFo_Reduzido, QStringLiteral("1"), &TfrmPagarTit::MaFo_ReduzidoExit, f);
    f.LancarDespesaPadrao();
    ASSERT_GE(f.DBGrid2->rowCount(), 1);
    // The grid shows the code with its dot, while the line itself stores 003012.
    EXPECT_EQ(f.DBGrid2->item(0, 0)->text(), "003.012");
    EXPECT_EQ(f.DBGrid2->item(0, 1)->text(), "SERVICOS PRESTADOS");

    // The observation memo keeps four lines of forty characters.
    kv::test::typeKeys(f.MeObservacao, QString(45, QLatin1Char('a')));
    // The first line is cut to 40 of the 45 letters. Three Returns open lines two to four; the
    // fourth is refused, so b3 lands behind b2.
    for (int i = 0; i < 4; ++i) {
        kv::test::pressKey(f.MeObservacao, Qt::Key_Return);
        kv::test::typeKeys(f.MeObservacao, QStringLiteral("b%1").arg(i));
    }
    EXPECT_EQ(f.MeObservacao->toPlainText(), QString(40, QLatin1Char('a')) + QStringLiteral("\nb0\nb1\nb2b3"));

    // The bar-code line is completed on leaving and drawn under the edit.
    f.dbedBarra->setText(QStringLiteral("23790001234567890123456789012345678901234567"));
    f.dbedBarraExit();
    // Forty-four digits were typed and forty-seven are kept.
    EXPECT_EQ(campo(f, "TI_CODBARRA").size(), 47);
    EXPECT_FALSE(f.imgBarra->pixmap().isNull());
}

TEST_F(PayableTitleFormTest, TheSplitOfALineIsEditedInItsPanel)
{
    auto& f = abrirForm();
    f.TBtnIncluirClick();
    sair(f.Edt_Empresa, QStringLiteral("1"), &TfrmPagarTit::Edt_EmpresaExit, f);
    sair(f.MaFo_Reduzido, QStringLiteral("1"), &TfrmPagarTit::MaFo_ReduzidoExit, f);
    // The first row is filled by writing into its cells, which posts the line as typing would. The
    // value is in the local format, so 1.000,00 means one thousand.
    f.DBGrid2->item(0, 0)->setText(QStringLiteral("001.002"));
    f.DBGrid2->item(0, 2)->setText(QStringLiteral("1.000,00"));
    EXPECT_EQ(f.DBGrid2->item(0, 1)->text(), "MATERIAL DE ESCRITORIO");
    EXPECT_EQ(f.entrada->totais().titulo, d("1000"));
    // The split panel works on the current line, so the row is chosen before the button is
    // pressed.
    f.DBGrid2->setCurrentCell(0, 2);

    // A cost centre on the title closes the split.
    f.EdDe_Registro->setText(QStringLiteral("10"));
    // Setting the text is enough to close the button; the field's exit handler has not run.
    EXPECT_FALSE(f.btnCCF2->isEnabled());
    f.EdDe_Registro->clear();
    ASSERT_TRUE(f.btnCCF2->isEnabled());
    fotografar(f, "payable-title");

    f.btnCCF2Click();
    ASSERT_TRUE(f.pnlRateio->isVisible());
    EXPECT_EQ(f.lbRegistro->text(), "Registro: 000001");
    // The lines are locked while the panel is open, so the line being split cannot change under
    // it.
    EXPECT_FALSE(f.DBGrid2->isEnabled());
    // Places a cell's text, makes the cell current and presses Return, the key that has the grid
    // look up the centre or work out the value. The table takes ownership of the new item.
    const auto celula = [&](int r, int c, const char* t) {
        f.sgdCentroCusto->setItem(r, c, new QTableWidgetItem(QString::fromLatin1(t)));
        f.sgdCentroCusto->setCurrentCell(r, c);
        kv::test::pressKey(f.sgdCentroCusto, Qt::Key_Return);
    };
    celula(0, 0, "10");
    celula(0, 1, "40");
    celula(1, 0, "20");
    celula(1, 1, "70");
    // 40 % is already given, so 70 would bring the split to 110 %. It is cut to the 60 left, which
    // is 600 of the 1000.
    EXPECT_EQ(f.sgdCentroCusto->item(1, 1)->text(), "60,00");
    EXPECT_EQ(f.sgdCentroCusto->item(1, 2)->text(), "600,00");
    EXPECT_EQ(f.lbTotalValor->text(), "1.000,00");
    // Confirming is possible now that the split adds up to the line's full value.
    EXPECT_TRUE(f.btnCCOk->isEnabled());
    fotografar(f, "split-panel");
    f.btnCCOkClick();
    EXPECT_FALSE(f.pnlRateio->isVisible());
    EXPECT_TRUE(f.DBGrid2->isEnabled());
    EXPECT_EQ(f.DBGrid1->rowCount(), 2);
    // The panel shows local formats, but the entry receives the centre's key 3, found from code
    // 20, and plain decimals.
    EXPECT_EQ(f.entrada->rateioDaLinha(1).at(1), (SplitRow{3, "20", d("60"), d("600")}));

    // A single instalment without an advance balance is written without the dialog.
    f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAVENCIMENTO"), QDate::currentDate().addDays(30));
    f.BtnGravarClick();
    // An unexpected message would be printed with the failure, which shows why the save did not go
    // through.
    EXPECT_TRUE(textos().isEmpty()) << textos().join(" | ").toStdString();
    EXPECT_EQ(scalar("select count(*) from RATEIOCENTROCUSTO").toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from FORTITULOS").toInt(), 1);
    // A successful save ends the editing state by itself.
    EXPECT_FALSE(f.entrada->editando());
    EXPECT_EQ(scalar("select TI_PORTADOR from FORTITULOS").toString(), "PAPELARIA CENTRAL");
}

}  // namespace
}  // namespace kv::finance::payables
