/*
 * Drives the receivables settlement dialogs through their own widgets and then checks the messages
 * shown, the result handed back and the rows left in the database. A test seeds titles, opens a
 * form directly or through ui::openForm, types and clicks, then reads boxes_, handBack() and SQL
 * in turn. Dialogs that a form opens modally are answered by the driver given to ModalRunner,
 * which has to be set before the click that opens them. Several tests also check that no
 * transaction is still active on the main connection, since a refusal or a cancellation must leave
 * the title as it was.
 */
#include "db/UnitOfWork.h"
#include "finance/receivables/FormControls.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/TitlesFixture.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TFrmSaldoReceita.h"
#include "finance/receivables/forms/TFrmTituloSaldoReceita.h"
#include "finance/receivables/forms/TFrmTrocaClienteTitulos.h"
#include "finance/receivables/forms/TfrmBaixaCliente.h"
#include "finance/receivables/forms/TfrmReceberTitBx.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

namespace kv::finance::receivables {
namespace {

using test::dec;
using test::el;

// Adds to the titles fixture the few steps these tests share: typing into an edit, opening the
// settlement form on a title, and collecting message texts. The seeding and query helpers, and
// boxes_, come from the base class.
class SettlementFormsTest : public test::TitlesTest {
protected:
    void TearDown() override
    {
        // The drivers installed below capture locals of their test by reference, so the driver is
        // emptied before anything else is torn down. One left in place would reach dead variables
        // when a later test opened a dialog.
        ModalRunner::setDriver({});
        TitlesTest::TearDown();
    }
    // Types into an edit and leaves it, as the user does.
    static void digitar(QLineEdit* e, const QString& texto)
    {
        // setText on a QLineEdit raises no editingFinished; Qt does that on Return or on loss of
        // focus. Without the emit below, whatever the form recalculates on leaving the field would
        // not run.
        e->setText(texto);
        emit e->editingFinished();
    }
    // The settlement form opened on title `registro` to settle it.
    std::unique_ptr<TfrmBaixaCliente> baixa(int registro)
    {
        // The form is built and filled but never executed modally, so result() stays 0 until a
        // button of the form closes it. Tests rely on that to tell a refusal from a settlement.
        auto f = std::make_unique<TfrmBaixaCliente>();
        ClientSettlementRequest p;
        p.registro = registro;
        p.codigoTipo = QStringLiteral("1");
        p.vencimento = QDate(2026, 4, 12);
        p.empresa = QStringLiteral("0001");
        f->applyRequest(p);
        // The account is typed after applyRequest, as the request carries none. 70 is the number
        // the form shows for the account whose key is 7, as the test that displays a settled title
        // confirms.
        digitar(el<QLineEdit>(*f, "MaConta"), QStringLiteral("70"));
        return f;
    }
    // Gives the text of each message in the order shown, so that a test can look for one that is
    // not the last and can print them all when it fails.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& m : boxes_->shown())
            t << m.text;
        return t;
    }
};

TEST_F(SettlementFormsTest, TheSettlementChoiceChecksTheDateOnlyForANewTitle)
{
    // Saved with the choice it opens on, which is the discount. The date edit is disabled then,
    // but setText still works on a disabled widget, so the impossible 31 February really is in the
    // field when the click ignores it.
    TfrmReceberTitBx d;
    EXPECT_FALSE(d.MaPendente->isEnabled());
    d.MaPendente->setText(QStringLiteral("31/02/2026"));
    d.BtnGravar->click();  // a discount never looks at the date
    EXPECT_TRUE(d.Confirmado);
    EXPECT_FALSE(d.handBack().novoTitulo);
    EXPECT_EQ(boxes_->count(), 0);

    TfrmReceberTitBx n;
    // Asking for a new pending title enables the date and makes it count: 31/02/2026 is refused
    // with one error and the dialog stays usable, so the corrected 28/02/2026 goes through on the
    // same instance.
    n.RaPendente->setChecked(true);
    EXPECT_TRUE(n.MaPendente->isEnabled());
    n.MaPendente->setText(QStringLiteral("31/02/2026"));
    n.BtnGravar->click();
    EXPECT_FALSE(n.Confirmado);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Data para geração do lançamento pendente inválida."));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    n.MaPendente->setText(QStringLiteral("28/02/2026"));
    n.BtnGravar->click();
    EXPECT_TRUE(n.Confirmado);
    EXPECT_EQ(n.handBack().dataPendente, QDate(2026, 2, 28));
    EXPECT_TRUE(n.handBack().novoTitulo);

    // Cancelling hands back an unconfirmed result, which a caller has to test before it uses the
    // other members.
    TfrmReceberTitBx c;
    c.BtnCancelar->click();
    EXPECT_FALSE(c.handBack().confirmado);
}

TEST_F(SettlementFormsTest, TheAmountDecidesInterestFineAndDiscount)
{
    titulo(1, "100");
    auto f = baixa(1);
    EXPECT_EQ(el<QLabel>(*f, "StCliente")->text(), "PADARIA PAO BOM LTDA");
    // The form proposes a full settlement on the due date: the amount is the title's 100,00 and
    // the date is the 12 April passed in the request.
    EXPECT_EQ(el<QLineEdit>(*f, "NuValorBaixado")->text(), "100,00");
    EXPECT_EQ(el<QLineEdit>(*f, "MaBaixa")->text(), "12/04/2026");
    EXPECT_EQ(el<QLabel>(*f, "StTipo")->text(), "DEPOSITO");
    EXPECT_EQ(el<QLineEdit>(*f, "MaTipo")->text(), "0001");
    EXPECT_FALSE(el<QLineEdit>(*f, "MaCompensacao")->isEnabled());
    EXPECT_FALSE(el<QGroupBox>(*f, "PnDocumento")->isEnabled());
    EXPECT_FALSE(el<QToolButton>(*f, "BtnCancelarBaixa")->isEnabled());

    // 150 paid on a title of 100 leaves a surplus of 50, and the whole of it is first proposed as
    // interest. The interest stays editable so that part of it can be turned into a fine.
    digitar(el<QLineEdit>(*f, "NuValorBaixado"), QStringLiteral("150,00"));
    EXPECT_EQ(el<QLineEdit>(*f, "NuJuros")->text(), "50,00");
    EXPECT_FALSE(el<QLineEdit>(*f, "NuJuros")->isReadOnly());
    EXPECT_EQ(el<QLineEdit>(*f, "NuDesconto")->text(), "0,00");
    // Interest and fine always add up to the surplus here: 30 of interest leaves 50 - 30 = 20 as
    // the fine.
    digitar(el<QLineEdit>(*f, "NuJuros"), QStringLiteral("30"));
    EXPECT_EQ(el<QLineEdit>(*f, "NuMulta")->text(), "20,00");
    // 60 is more than the surplus of 150 - 100 = 50, so it is refused; the fine would otherwise
    // have to be -10.
    digitar(el<QLineEdit>(*f, "NuJuros"), QStringLiteral("60"));
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Juros não pode ser maior que o valor baixado menos o valor do titulo !"));
    // Types a valid interest again so that the settlement below starts from 30 + 20 and not from
    // the refused 60.
    digitar(el<QLineEdit>(*f, "NuJuros"), QStringLiteral("30"));

    el<QPushButton>(*f, "BtnBaixar")->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(f->handBack().baixado);
    EXPECT_EQ(valor("select TI_VLRJUROS from CLITITULOS where TI_REGISTRO = 1"), dec("30"));
    EXPECT_EQ(valor("select TI_VLRMULTA from CLITITULOS where TI_REGISTRO = 1"), dec("20"));
    EXPECT_EQ(valor("select TI_VLRBAIXADO from CLITITULOS where TI_REGISTRO = 1"), dec("150"));
    // Accepting must also end the transaction; one still active would hold the title's row and
    // take in whatever is written next on the main connection.
    EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection)));
}

// An amount that does not read, or a negative one, settles nothing: the
// title stays open and no bank movement is written.
TEST_F(SettlementFormsTest, AnUnreadableOrNegativeAmountIsRefusedNamingTheField)
{
    titulo(1, "100");
    // One row for each refusal: the edit to type into, what is typed and the exact message, which
    // has to name the field and, for unreadable text, quote it.
    struct Caso {
        const char* campo;
        const char* digitado;
        const char* texto;
    };
    for (const Caso& c :
         {Caso{"NuValorBaixado", "abc", "Campo VALOR BAIXADO: 'abc' não é um valor numérico válido."},
          Caso{"NuJuros", "1x", "Campo VALOR JUROS: '1x' não é um valor numérico válido."},
          Caso{"NuValorBaixado", "-50,00", "Campo VALOR BAIXADO não pode ser negativo!"}}) {
        // Packs the settled flag, the settled amount and the discount into one string, so a single
        // comparison shows that none of them moved. coalesce is needed because concatenating a
        // null in SQL makes the whole string null.
        const QString antes = scalar("select coalesce(TI_BAIXADO, 'N') || '/' || coalesce(TI_VLRBAIXADO, 0) "
                                     "|| '/' || coalesce(TI_VLRDESCONTO, 0) "
                                     "from CLITITULOS where TI_REGISTRO = 1")
                                  .toString();
        // The same title serves all the cases, so this also proves that the refusal of the
        // previous case left it open and untouched.
        EXPECT_EQ(antes, "N/0.0000/0.0000");
        auto f = baixa(1);
        // Drops the messages of earlier cases and of the opening, so that the text found below can
        // only come from this amount.
        boxes_->clear();
        digitar(el<QLineEdit>(*f, c.campo), QString::fromLatin1(c.digitado));
        el<QPushButton>(*f, "BtnBaixar")->click();
        EXPECT_NE(f->result(), QDialog::Accepted) << c.digitado;
        // Looks through all the messages since the clear, so the check holds whether the refusal
        // appears on leaving the edit or on the click.
        EXPECT_TRUE(textos().contains(QString::fromUtf8(c.texto))) << textos().join('|').toStdString();
        EXPECT_EQ(scalar("select coalesce(TI_BAIXADO, 'N') || '/' || coalesce(TI_VLRBAIXADO, 0) || '/' || "
                         "coalesce(TI_VLRDESCONTO, 0) "
                         "from CLITITULOS where TI_REGISTRO = 1")
                      .toString(),
                  antes)
            << c.digitado;
        // A settlement that had got past the check could have written a bank movement before
        // failing, so the table is checked as well as the title.
        EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0) << c.digitado;
        EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection)));
    }
}

TEST_F(SettlementFormsTest, AShortfallTurnedIntoTwoTitlesIsSettledInOneGo)
{
    titulo(1, "100");
    int dialogos = 0;
    // Stands in for the modal loop: it receives each dialog as it is opened, works its widgets and
    // returns the result that the opener sees. The first dialog asks what to do with the shortfall
    // and the second enters the new titles, so the type of the dialog picks the branch.
    ModalRunner::setDriver([&](QDialog& d) {
        ++dialogos;
        if (auto* s = qobject_cast<TFrmSaldoReceita*>(&d)) {
            s->rbTitulo->setChecked(true);
            s->edtQuantidade->setValue(2);
            s->BtnGravar->click();
            return s->result();
        }
        auto* t = qobject_cast<TFrmTituloSaldoReceita*>(&d);
        EXPECT_NE(t, nullptr);
        // Two titles of 10.00 proposed one after the other.
        for (int dia : {10, 20}) {
            // The shortfall of 100 - 80 = 20 is split over two titles, so the first row offers
            // 10,00. After the first save the form moves on to the next title by itself, and the
            // same row must offer 10,00 again.
            EXPECT_EQ(el<QTableWidget>(*t, "DBGrid1")->item(0, 2)->text(), "10,00");
            el<QLineEdit>(*t, "TI_DTAVENCIMENTO")->setText(QStringLiteral("%1/05/2026").arg(dia));
            el<QPushButton>(*t, "BtnGravar")->click();
        }
        return t->result();
    });
    auto f = baixa(1);
    digitar(el<QLineEdit>(*f, "NuValorBaixado"), QStringLiteral("80"));
    // Until the shortfall dialog is answered, the missing 20 is shown as a discount.
    EXPECT_EQ(el<QLineEdit>(*f, "NuDesconto")->text(), "20,00");
    el<QPushButton>(*f, "BtnBaixar")->click();
    EXPECT_EQ(dialogos, 2);
    EXPECT_TRUE(f->handBack().baixado) << textos().join('|').toStdString();
    // The original title shrinks to the 80 received and carries no discount, because the other 20
    // now lives in the new titles. 80 + 20 keeps the 100 first owed; a discount on top would count
    // the 20 twice.
    EXPECT_EQ(valor("select TI_VLRTITULO from CLITITULOS where TI_REGISTRO = 1"), dec("80"));
    EXPECT_EQ(valor("select TI_VLRDESCONTO from CLITITULOS where TI_REGISTRO = 1"), dec("0"));
    // The remainder titles point back to title 1 through TI_ORIGEM and are born open.
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_ORIGEM = 1 and TI_BAIXADO = 'N'"), 2);
    EXPECT_EQ(valor("select sum(TI_VLRTITULO) from CLITITULOS where TI_ORIGEM = 1"), dec("20"));
}

TEST_F(SettlementFormsTest, CancellingTheRemainderTitlesLeavesNothing)
{
    titulo(1, "100");
    // The shortfall of 100 - 70 = 30 is to become three titles, but the driver saves two and then
    // cancels, so there are rows already saved that have to be undone.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* s = qobject_cast<TFrmSaldoReceita*>(&d)) {
            s->rbTitulo->setChecked(true);
            s->edtQuantidade->setValue(3);
            s->BtnGravar->click();
            return s->result();
        }
        // No type check is made here: the cast relies on the remainder form being the one other
        // dialog this settlement opens.
        auto* t = static_cast<TFrmTituloSaldoReceita*>(&d);
        for (int dia : {10, 20}) {
            el<QLineEdit>(*t, "TI_DTAVENCIMENTO")->setText(QStringLiteral("%1/05/2026").arg(dia));
            el<QPushButton>(*t, "BtnGravar")->click();
        }
        // Makes sure two titles really were entered before the cancel; without it the empty
        // outcome below would prove nothing.
        EXPECT_EQ(t->Lancados, 2);
        EXPECT_EQ(el<QLabel>(*t, "LbContador")->text(), "2 / 3");
        el<QPushButton>(*t, "BtnCancelar")->click();
        return t->result();
    });
    auto f = baixa(1);
    digitar(el<QLineEdit>(*f, "NuValorBaixado"), QStringLiteral("70"));
    el<QPushButton>(*f, "BtnBaixar")->click();
    EXPECT_FALSE(f->handBack().baixado);
    EXPECT_EQ(f->result(), 0);  // still open
    // Only the seeded title and its one line remain: the two titles saved before the cancel went
    // with the rest of the settlement, which was not made either.
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
    EXPECT_EQ(contar("select count(*) from CLITITITENS"), 1);
    EXPECT_EQ(scalar("select TI_BAIXADO from CLITITULOS").toString(), "N");
    EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection)));
}

TEST_F(SettlementFormsTest, ADiscountNeedsTheConfiguredRevenue)
{
    titulo(1, "100");
    // Takes away the revenue code that a discount is booked under, so the default choice of the
    // dialog has nowhere to go.
    configuracaoEmpresa().codigos.remove(QStringLiteral("CO_DESRECEITA"));
    TFrmSaldoReceita s;
    // With no settlement form to open this dialog, the test sets the shortfall and the originating
    // title itself before the click.
    s.Diferenca = dec("20");
    s.TituloOrigem = 1;
    s.BtnGravar->click();
    EXPECT_FALSE(s.Confirmado);
    EXPECT_EQ(
        boxes_->last().text,
        QString::fromUtf8("Código de desconto para receita não informado\nno configurador do sistema."));
    // The code is restored while the dialog is open, and the next click passes, so the
    // configuration is read at the moment of saving and not when the window is built.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_DESRECEITA"), 203);
    s.BtnGravar->click();
    EXPECT_TRUE(s.Confirmado);
    EXPECT_FALSE(s.GerarTitulos);
}

// Interest typed without the interest revenue configured is refused, the
// focus goes back to the interest, and the clerk then closes the window
// each way he can. The window opens as the program opens it and is shown,
// so the edit holding the focus loses it as the window goes: its exit must
// never reach a window already destroyed, which ends the program.
TEST_F(SettlementFormsTest, ClosingAfterTheInterestWasRefusedNeverEndsTheProgram)
{
    // openForm below finds the settlement form by its name, so the forms have to be registered
    // first.
    installReceivablesForms();
    titulo(1, "100");
    // Without this code any interest is refused on settling, which is what sends the focus back to
    // the interest edit.
    configuracaoEmpresa().codigos.remove(QStringLiteral("CO_JURRECEITA"));
    const QString recusa = QString::fromUtf8("Receita de juros não cadastrada no Configurador do Sistema !");
    // Each entry is one way for the window to go away while the interest edit holds the focus. The
    // last does nothing, so the window is still open when the driver returns and its opener has to
    // dispose of it.
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> fechamentos{
        {"Esc", [](QDialog&) { kv::test::pressKey(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"Sair", [](QDialog& d) { el<QPushButton>(d, "BtnSair")->click(); }},
        {"the window's close", [](QDialog& d) { d.close(); }},
        {"left open by whoever drove it", [](QDialog&) {}},
    };
    for (const auto& [como, fechar] : fechamentos) {
        boxes_->clear();
        QString focoAoFechar;
        // A structured binding cannot be captured by a plain [&] in C++17, so fechar gets an
        // explicit capture by reference.
        ModalRunner::setDriver([&, &fechar = fechar](QDialog& d) {
            // The driver replaces the modal loop, so it has to show and activate the window
            // itself. Focus changes, and the exits they trigger, need a visible and active window.
            d.show();
            d.activateWindow();
            QApplication::processEvents();
            auto* conta = el<QLineEdit>(d, "MaConta");
            kv::test::typeInto(conta, QStringLiteral("70"));
            auto* pago = el<QLineEdit>(d, "NuValorBaixado");
            kv::test::typeInto(pago, QStringLiteral("150"));
            auto* juros = el<QLineEdit>(d, "NuJuros");
            juros->setFocus();  // leaving the amount proposes the interest
            kv::test::typeInto(juros, QStringLiteral("30"));
            el<QPushButton>(d, "BtnBaixar")->click();
            // Lets queued events run, including a focus change that was posted and not made at
            // once, before the focus is read.
            QApplication::processEvents();
            // The name is kept now because closing the window takes the focus away, and the widget
            // itself may be gone by the time of the checks.
            focoAoFechar =
                QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            fechar(d);
            QApplication::processEvents();
            return d.result();
        });
        ClientSettlementRequest r;
        r.registro = 1;
        r.codigoTipo = QStringLiteral("1");
        r.vencimento = QDate(2026, 4, 12);
        r.empresa = QStringLiteral("0001");
        const auto resultado = ui::openForm<ClientSettlementRequest, ClientSettlementResult>(
            nullptr, QStringLiteral("TfrmBaixaCliente"), r);
        // Runs events still queued after openForm has returned, so an exit arriving late would
        // strike here, inside the test.
        QApplication::processEvents();
        // A refused settlement still hands back a result, whichever way the window closed; it just
        // says that nothing was settled.
        ASSERT_TRUE(resultado.has_value()) << como;
        EXPECT_FALSE(resultado->baixado) << como;
        EXPECT_EQ(focoAoFechar, "NuJuros") << como;
        ASSERT_FALSE(textos().isEmpty()) << como;
        // Only the first message has to be the refusal, so anything shown while closing does not
        // disturb the check.
        EXPECT_EQ(textos().first(), recusa) << como;
        EXPECT_EQ(scalar("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = 1").toString(), "N") << como;
        EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection))) << como;
    }
}

TEST_F(SettlementFormsTest, ATitleSettledMeanwhileIsRefusedWithItsNumber)
{
    titulo(1, "100");
    // The form is opened while the title is still open, so what it holds is out of date once the
    // next step settles the title behind it. The click must therefore check the database again and
    // not trust what was loaded.
    auto f = baixa(1);
    receber(1, QDate(2026, 4, 10));  // at another station
    el<QPushButton>(*f, "BtnBaixar")->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Título 1 já está baixado."));
    EXPECT_FALSE(f->handBack().baixado);
}

TEST_F(SettlementFormsTest, ANoticeOfAnotherDateForcesThatDateAndSavesNothing)
{
    titulo(1, "100");
    titulo(2, "100");
    // Notice AV-1 gets its settlement date, 3 April, from title 2. The form for title 1 proposes
    // 12 April, so using the same notice sets the two dates against each other.
    receber(2, QDate(2026, 4, 3), QStringLiteral("AV-1"));
    auto f = baixa(1);
    // Set without editingFinished, so the notice is checked by the click alone.
    el<QLineEdit>(*f, "MaAviso")->setText(QStringLiteral("AV-1"));
    el<QPushButton>(*f, "BtnBaixar")->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("A DATA DE BAIXA para o aviso nº AV-1 é inválida."));
    EXPECT_EQ(el<QLineEdit>(*f, "MaBaixa")->text(), "03/04/2026");
    EXPECT_EQ(scalar("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = 1").toString(), "N");
    // The refusal has already put 03/04/2026 in the date edit, so the second click settles with no
    // further typing.
    el<QPushButton>(*f, "BtnBaixar")->click();
    EXPECT_TRUE(f->handBack().baixado);
    EXPECT_EQ(scalar("select TI_DTABAIXA from CLITITULOS where TI_REGISTRO = 1").toDate(), QDate(2026, 4, 3));
}

TEST_F(SettlementFormsTest, ASettledTitleIsShownAndItsSettlementCancelled)
{
    titulo(1, "100");
    // Settles the title through the service and not the form, so the form is tested on a
    // settlement it did not make.
    ReceivableSettlement::Pedido p;
    p.registro = 1;
    p.empresa = QStringLiteral("0001");
    p.dataBaixa = QDate(2026, 4, 9);
    p.dataCompensacao = QDate(2026, 4, 9);
    p.contaRegistro = 7;
    p.tipoCodigo = QStringLiteral("1");
    p.valorTitulo = dec("100");
    p.valorBaixado = dec("100");
    ReceivableSettlement::baixar(p);

    TfrmBaixaCliente f;
    // The right is given before applyRequest, so it is already known when the form works out the
    // state of its buttons.
    f.setPodeExcluir(true);
    ClientSettlementRequest r;
    r.registro = 1;
    // In this mode the form shows an existing settlement: the request gives no date or account, so
    // those checked below are read from the database, and settling again is disabled.
    r.modo = 3;
    f.applyRequest(r);
    EXPECT_EQ(el<QLineEdit>(f, "MaBaixa")->text(), "09/04/2026");
    EXPECT_EQ(el<QLineEdit>(f, "MaCompensacao")->text(), "09/04/2026");
    EXPECT_EQ(el<QLineEdit>(f, "MaConta")->text(), "70");
    EXPECT_FALSE(el<QPushButton>(f, "BtnBaixar")->isEnabled());
    EXPECT_TRUE(el<QPushButton>(f, "BtnSair")->isEnabled());
    ASSERT_TRUE(el<QToolButton>(f, "BtnCancelarBaixa")->isEnabled());
    // The answer is queued before the click because the confirmation is asked and answered within
    // it.
    boxes_->reply(MessageButton::Yes);
    el<QToolButton>(f, "BtnCancelarBaixa")->click();
    EXPECT_TRUE(f.handBack().cancelado);
    EXPECT_EQ(scalar("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = 1").toString(), "N");
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
}

// Cancelling a settlement deletes its movement: without the delete right
// the cancellation does nothing and asks nothing, even reached past the
// disabled button; with it the settlement goes.
TEST_F(SettlementFormsTest, CancelarBaixaFollowsTheDeleteRightWhateverTheButtonsState)
{
    titulo(1, "100");
    ReceivableSettlement::Pedido p;
    p.registro = 1;
    p.empresa = QStringLiteral("0001");
    p.dataBaixa = QDate(2026, 4, 9);
    p.dataCompensacao = QDate(2026, 4, 9);
    p.contaRegistro = 7;
    p.tipoCodigo = QStringLiteral("1");
    p.valorTitulo = dec("100");
    p.valorBaixado = dec("100");
    ReceivableSettlement::baixar(p);
    // Shows the settled flag and the number of bank movements together: S/1 is settled with its
    // movement, N/0 is open with none.
    const auto linha = [this] {
        return scalar("select TI_BAIXADO || '/' || (select count(*) from BANCOMOV) from CLITITULOS where "
                      "TI_REGISTRO = 1")
            .toString();
    };
    // The refused pass goes first because it changes nothing and leaves the title settled for the
    // second. The other way round, the S/1 check at the top of the second pass would fail.
    for (bool pode : {false, true}) {
        EXPECT_EQ(linha(), "S/1") << pode;
        TfrmBaixaCliente f;
        f.setPodeExcluir(pode);
        ClientSettlementRequest r;
        r.registro = 1;
        r.modo = 3;
        f.applyRequest(r);
        EXPECT_EQ(el<QToolButton>(f, "BtnCancelarBaixa")->isEnabled(), pode);
        boxes_->clear();
        // A Yes is ready even when no question is expected, so the pass without the right fails on
        // the message count and not for want of an answer.
        boxes_->reply(MessageButton::Yes);
        // Calls the handler directly, since click() does nothing on a disabled button and would
        // never reach the check inside.
        f.BtnCancelarBaixaClick();
        EXPECT_EQ(boxes_->count(), pode ? 1 : 0);
        if (!pode)
            continue;
        EXPECT_EQ(linha(), "N/0");
    }
}

TEST_F(SettlementFormsTest, TheClientMoveDialogRefusesNoChoiceAndMovesTheUsersTitles)
{
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA) VALUES (2, '0009', '00002', "
         "'BAR')");
    // The two titles belong to different companies, so the counts of 2 below show that the dialog
    // covers both and not just one company.
    titulo(1, "10", {}, "0001");
    titulo(2, "20", {}, "0002");
    installReceivablesForms();
    TFrmTrocaClienteTitulos d;
    d.applyRequest({QStringLiteral(" 00001 PADARIA"), 1});
    EXPECT_EQ(d.StaticText1->text(), " 00001 PADARIA");
    EXPECT_EQ(d.DBGridTitulos->rowCount(), 2);
    auto* grades = d.findChild<QStackedWidget*>();
    EXPECT_EQ(grades->currentWidget(), d.DBGridEstoque);  // starts on "Estoque"
    d.TabSet1->setCurrentIndex(7);
    EXPECT_EQ(grades->currentWidget(), d.DBGridTitulos);
    d.TabSet1->setCurrentIndex(3);
    EXPECT_EQ(grades->currentWidget(), d.DBGridTitulos);  // other tabs change nothing

    // Clicked with no new client chosen: the dialog refuses and both titles stay with client 1.
    d.Button1->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("É necessário informar o novo cliente."));
    EXPECT_EQ(contar("select count(*) from CLITITULOS where CFCODIGO = 1"), 2);
    ASSERT_EQ(d.DBLookupComboBox1->count(), 2);
    // The second entry is client 2, inserted above, as the final count by CFCODIGO shows.
    d.DBLookupComboBox1->setCurrentIndex(1);
    d.Button1->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Processo concluído com sucesso."));
    EXPECT_TRUE(d.handBack().movidos);
    EXPECT_EQ(d.handBack().titulos, 2);
    EXPECT_EQ(contar("select count(*) from CLITITULOS where CFCODIGO = 2"), 2);
    // Registrations are held statically and outlive this test's dialog, so they are taken out by
    // name at the end.
    ui::RegisterForms::remove(QStringLiteral("FrmTrocaClienteTitulos"));
    ui::RegisterForms::remove(QStringLiteral("frmReceberTitBx"));
    ui::RegisterForms::remove(QStringLiteral("frmBaixaCliente"));
}

TEST_F(SettlementFormsTest, Screenshots)
{
    titulo(1, "100", {"60", "40"});
    auto f = baixa(1);
    digitar(el<QLineEdit>(*f, "NuValorBaixado"), QStringLiteral("150,00"));
    // The first picture decides for the whole test: when none can be taken the test is skipped,
    // and the results of the later calls are not looked at.
    if (!kv::test::takeShot(*f, QStringLiteral("TfrmBaixaCliente")))
        GTEST_SKIP() << "KV_SHOTS not set";
    TfrmReceberTitBx escolha;
    kv::test::takeShot(escolha, QStringLiteral("TfrmReceberTitBx"));
    TFrmSaldoReceita saldo;
    saldo.rbTitulo->setChecked(true);
    kv::test::takeShot(saldo, QStringLiteral("TFrmSaldoReceita"));
    // The remainder form is started inside an open unit of work, which lasts to the end of the
    // test.
    db::UnitOfWork unidade;
    TFrmTituloSaldoReceita titulos;
    titulos.Saldo = dec("50");
    titulos.Quantidade = 2;
    titulos.TituloOrigem = 1;
    // The amount, the number of titles and the origin are set first, because iniciar() prepares
    // the form from them.
    titulos.iniciar();
    kv::test::takeShot(titulos, QStringLiteral("TFrmTituloSaldoReceita"));
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA) VALUES (2, '0009', '00002', "
         "'BAR')");
    TFrmTrocaClienteTitulos troca;
    troca.applyRequest({QStringLiteral(" 00001 PADARIA"), 1});
    troca.TabSet1->setCurrentIndex(7);
    kv::test::takeShot(troca, QStringLiteral("TFrmTrocaClienteTitulos"));
}

// On a database as a new installation has it, with the menu items the schema
// ships: "Cancelar Baixa" follows the user's delete right on the settlement
// menu item, whichever form opens the settlement by its typed call.
class SettlementRightsFormsTest : public SettlementFormsTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already set when the
    // database is prepared; a test body would set it too late.
    SettlementRightsFormsTest() { withReferenceData_ = true; }
};

TEST_F(SettlementRightsFormsTest, CancelarBaixaFollowsTheDeleteRightThroughTheTypedCall)
{
    installReceivablesForms();
    titulo(1, "100");
    ReceivableSettlement::Pedido p;
    p.registro = 1;
    p.empresa = QStringLiteral("0001");
    p.dataBaixa = QDate(2026, 4, 9);
    p.dataCompensacao = QDate(2026, 4, 9);
    p.contaRegistro = 7;
    p.tipoCodigo = QStringLiteral("1");
    p.valorTitulo = dec("100");
    p.valorBaixado = dec("100");
    ReceivableSettlement::baixar(p);
    // The right is reached in steps: user 10 belongs to group 5, and the group has a row for the
    // settlement menu item with the delete flag GI_EXCLUIR set to S.
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (10, 'ANA')");
    exec("INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME) VALUES (5, 'FINANCEIRO')");
    exec("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (10, 5)");
    exec("INSERT INTO GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, "
         "GI_EXCLUIR) "
         "SELECT 1, 5, ME_REGISTRO, 'S', 'S', 'S' FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' AND "
         "UPPER(ME_NOME) = 'FRMBAIXACLIENTE'");
    // The insert above selects from the shipped menus and would add nothing, without an error, if
    // the item were not there. Exactly one row makes the rest of the test meaningful.
    ASSERT_EQ(contar("select count(*) from GRUPOUSUARIOSITENS"), 1);
    users::configModulos().Usuario = 10;
    users::configModulos().Programa = QStringLiteral("KVMARLO");
    // Opens the settled title by the typed call, notes whether the button is enabled and rejects
    // the dialog without cancelling anything, so the same title can be opened again with other
    // rights.
    auto cancelarBaixaHabilitado = [] {
        bool habilitado = false;
        ModalRunner::setDriver([&](QDialog& d) {
            habilitado = el<QToolButton>(d, "BtnCancelarBaixa")->isEnabled();
            return int(QDialog::Rejected);
        });
        ClientSettlementRequest r;
        r.registro = 1;
        r.modo = 3;
        ui::openForm<ClientSettlementRequest, ClientSettlementResult>(nullptr,
                                                                      QStringLiteral("TfrmBaixaCliente"), r);
        return habilitado;
    };
    EXPECT_TRUE(cancelarBaixaHabilitado());
    // Only the delete flag changes and the user stays the same, so the second opening has to read
    // the right afresh.
    exec("UPDATE GRUPOUSUARIOSITENS SET GI_EXCLUIR = 'N' WHERE GI_REGISTRO = 1");
    EXPECT_FALSE(cancelarBaixaHabilitado());
    // The module configuration is shared beyond this test, so the user is reset and later tests do
    // not run with the rights of user 10.
    users::configModulos().Usuario = 0;
}

}  // namespace
}  // namespace kv::finance::receivables
