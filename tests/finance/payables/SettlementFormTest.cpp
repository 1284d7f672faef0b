/*
 * Exercises the settlement form of payable titles: paying, splitting differences, replicating a
 * title and cancelling a settlement. Most cases follow one path: the fixture saves an open title,
 * the form receives a request, the test types into controls found by name and clicks, and the
 * result is checked in the message boxes, in the form's hand-back and in the tables. Dialogs that
 * the form opens are answered by a driver set on ModalRunner, and questions by replies queued
 * beforehand, so both must be in place before the click that triggers them. Drivers, registered
 * forms, user flags and company configuration are process-wide state, and TearDown clears what
 * would disturb later cases.
 */
#include "PayableTitleFixture.h"
#include "SettlementFixture.h"

#include "db/Connection.h"
#include "db/Transaction.h"
#include "finance/payables/PayableSettlement.h"
#include "finance/payables/PayablesFormCalls.h"
#include "finance/payables/forms/PayablesForms.h"
#include "finance/payables/forms/TFRMCancelaBaixaMovimentacao.h"
#include "finance/payables/forms/TFrmSaldoDespesa.h"
#include "finance/payables/forms/TFrmTituloSaldoDespesa.h"
#include "finance/payables/forms/TfrmBaixaFornecedor.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "users/TConfigModulos.h"
#include "users/TDadosUsuario.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

namespace kv::finance::payables {
namespace {

using kv::test::fotografar;

// Shorthand for finding a control by its object name. The name is plain text, so a renamed control
// shows up when the case runs and not when it is compiled.
template <class T> T* el(QWidget& form, const char* nome)
{
    return kv::test::control<T>(form, nome);
}

// Stands for the receivable title form in replication mode: it records the
// request and, when told to, saves a receivable as the replica.
class ReplicaStandIn : public QDialog {
    Q_OBJECT
public:
    using Request = receivables::ReceivableTitleRequest;
    using Result = receivables::ReceivableTitleResult;
    // Both members are static because the form under test opens the dialog through the registry,
    // so the test never holds the instance and has to talk to it through the class.
    static inline std::function<int()> gravar;  // the replica's key, 0 when not saved
    static inline std::optional<Request> recebido;
    void applyRequest(const Request& r) { recebido = r; }
    Result handBack() const { return resultado_; }
    // Accepts the dialog whether or not a replica was saved; the outcome travels in the
    // handed-back result. A key of 500 gives replicado 1 and registro 500, and a key of 0, or no
    // function set, gives 0 and 0.
    void gravarAgora()
    {
        const int chave = gravar ? gravar() : 0;
        resultado_.replicado = chave > 0 ? 1 : 0;
        resultado_.registro = chave;
        accept();
    }

private:
    Result resultado_;
};

// Opens the form the way its callers do and offers shortcuts for typing, paying and reading back.
// Titles come from the base fixture, where account 70 has key 7 and type 0001 has key 11.
class SettlementFormTest : public test::SettlementFixture {
protected:
    void TearDown() override
    {
        // Drivers and the replica function hold references to the case's locals or to the fixture
        // itself, so they have to go before the next case runs. The base's own TearDown comes
        // last.
        ModalRunner::setDriver({});
        ui::RegisterForms::remove(QStringLiteral("frmReceberTit"));
        // Other cases of this program expect the title form's settle button to open nothing.
        ui::RegisterForms::remove(QStringLiteral("frmBaixaFornecedor"));
        ReplicaStandIn::gravar = {};
        ReplicaStandIn::recebido.reset();
        users::dadosUsuario().AutorizaTerceiros = false;
        users::dadosUsuario().NaoSolicitar = false;
        SettlementFixture::TearDown();
    }
    // Setting the text from code does not emit editingFinished. Without the explicit signal the
    // form would not recalculate or check the field as it does when the clerk leaves it.
    static void digitar(QLineEdit* e, const QString& texto)
    {
        e->setText(texto);
        emit e->editingFinished();
    }
    // The form opened on title `registro`, as the title form opens it.
    std::unique_ptr<TfrmBaixaFornecedor> baixa(int registro, int modo = 1)
    {
        // Mode 1 opens a title to be paid; the cancellation cases pass 3 to open one already
        // settled. The account goes in by its code, 70, and the form finds key 7 for it. The
        // delete right is granted here so that the cancel button depends on the title's state
        // alone.
        auto f = std::make_unique<TfrmBaixaFornecedor>();
        f->setPodeExcluir(true);
        SettlementRequest p;
        p.Modo = modo;
        p.TituloRegistro = registro;
        p.TipoCodigo = QStringLiteral("1");
        p.ContaCodigo = 70;
        p.DataBaixa = QDate(2026, 4, 12);
        p.Empresa = p.EmpresaOrigem = QStringLiteral("0001");
        f->applyRequest(p);
        return f;
    }
    static void baixar(TfrmBaixaFornecedor& f) { el<QPushButton>(f, "BtnGravar")->click(); }
    // Returns "S" or "N", trimmed so that padding in the column does not upset the comparisons.
    QString baixado(int registro)
    {
        return scalar(
                   QStringLiteral("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = %1").arg(registro))
            .toString()
            .trimmed();
    }
    // Settles as the form would, committed.
    void liquidar(int registro, const char* valor, const QString& cheque, int tipo)
    {
        // Pays the exact value without going through the form, to prepare titles for the
        // cancellation cases. Type 20 with a cheque number gives a cheque payment and type 11 a
        // deposit; both write a bank movement, unlike type 12, which the base fixture's
        // baixarTitulo uses.
        PayableSettlement::Pedido p;
        p.registro = registro;
        p.empresa = p.empresaTitulo = QStringLiteral("0001");
        p.contaCodigo = QStringLiteral("70");
        p.contaRegistro = 7;
        p.tipoRegistro = tipo;
        p.cheque = cheque;
        p.dataBaixa = QDate(2026, 4, 12);
        p.valorTitulo = p.valorBaixado = d(valor);
        PayableSettlement::baixar(p);
    }
    QStringList textos() const
    {
        // The texts shown since the boxes were last cleared, mostly joined into failure messages
        // to tell why a payment was refused.
        QStringList t;
        for (const auto& m : boxes_->shown())
            t << m.text;
        return t;
    }
    // Types one value into the remainder title's last line and a due date, and saves it.
    static void lancar(TFrmTituloSaldoDespesa& t, const char* valor, int dia)
    {
        // Column 2 holds the value, and the last row is the line the dialog proposes for it. The
        // day goes into the date as it is, so it needs two digits: 10 becomes "10/05/2026".
        auto* g = el<QTableWidget>(t, "DBGrid1");
        g->item(g->rowCount() - 1, 2)->setText(QString::fromLatin1(valor));
        el<QLineEdit>(t, "TI_DTAVENCIMENTO")->setText(QStringLiteral("%1/05/2026").arg(dia));
        el<QPushButton>(t, "BtnGravar")->click();
    }
};

TEST_F(SettlementFormTest, TheAmountPaidSplitsIntoInterestFineAndDiscount)
{
    aberto(1, "90");
    auto f = baixa(1);
    fotografar(*f, "TfrmBaixaFornecedor");
    EXPECT_EQ(el<QLabel>(*f, "StFornecedor")->text(), "PAPELARIA CENTRAL");
    EXPECT_EQ(el<QLineEdit>(*f, "MaFornecedor")->text(), "00001");
    EXPECT_EQ(el<QLineEdit>(*f, "MaDocumento")->text(), "D1");
    EXPECT_EQ(el<QLineEdit>(*f, "MaTipo")->text(), "0001");
    EXPECT_EQ(el<QLabel>(*f, "StTipo")->text(), "DEPOSITO");
    EXPECT_EQ(el<QLineEdit>(*f, "MaBaixa")->text(), "12/04/2026");
    EXPECT_EQ(f->ContaRegistro, 7);
    // Supplier and document identify the title and stay locked while it is being paid. Cancelling
    // is off too, as there is no settlement yet.
    EXPECT_FALSE(el<QGroupBox>(*f, "PnFornecedor")->isEnabled());
    EXPECT_FALSE(el<QGroupBox>(*f, "PnDocumento")->isEnabled());
    EXPECT_FALSE(el<QToolButton>(*f, "TBtnExcluir")->isEnabled());
    EXPECT_FALSE(el<QPushButton>(*f, "BtnSair")->isEnabled());
    EXPECT_FALSE(el<QToolButton>(*f, "TBtnIncluir")->isEnabled());
    // The form is never shown here, so isVisible would be false in any case. isVisibleTo tells
    // whether the button would appear if its form did.
    EXPECT_FALSE(el<QPushButton>(*f, "btnReplicar")->isVisibleTo(f.get()));

    struct Caso {
        const char* pago;
        const char* juros;
        const char* multa;
        const char* desconto;
        bool jurosEditavel;
    };
    // Against a title of 90,00, the excess goes to interest first (100,00 - 90,00 = 10,00) and a
    // shortfall becomes discount (90,00 - 85,50 = 4,50). Interest can be edited only while there
    // is an excess to share out.
    for (const Caso& c :
         {Caso{"90,00", "0,00", "0,00", "0,00", false}, Caso{"100,00", "10,00", "0,00", "0,00", true},
          Caso{"85,50", "0,00", "0,00", "4,50", false}}) {
        digitar(el<QLineEdit>(*f, "NuValorBaixado"), QString::fromLatin1(c.pago));
        EXPECT_EQ(el<QLineEdit>(*f, "NuJuros")->text(), c.juros) << c.pago;
        EXPECT_EQ(el<QLineEdit>(*f, "NuMulta")->text(), c.multa) << c.pago;
        EXPECT_EQ(el<QLineEdit>(*f, "NuDesconto")->text(), c.desconto) << c.pago;
        EXPECT_EQ(!el<QLineEdit>(*f, "NuJuros")->isReadOnly(), c.jurosEditavel) << c.pago;
    }
    // Interest and fine together stay equal to the excess: of the 10,00, an interest of 4,00
    // leaves 6,00 as fine.
    digitar(el<QLineEdit>(*f, "NuValorBaixado"), QStringLiteral("100,00"));
    digitar(el<QLineEdit>(*f, "NuJuros"), QStringLiteral("4,00"));
    EXPECT_EQ(el<QLineEdit>(*f, "NuMulta")->text(), "6,00");
    // One cent above the excess, the smallest amount that would make the fine negative.
    digitar(el<QLineEdit>(*f, "NuJuros"), QStringLiteral("10,01"));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Juros não pode ser maior que o valor baixado menos o valor do titulo !"));
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    // The refused interest is typed over with a valid one, so that the payment below goes through.
    digitar(el<QLineEdit>(*f, "NuJuros"), QStringLiteral("4,00"));
    baixar(*f);
    EXPECT_EQ(f->result(), QDialog::Accepted) << textos().join('|').toStdString();
    EXPECT_TRUE(f->handBack().Baixado);
    EXPECT_EQ(valor("select TI_VLRBAIXADO from FORTITULOS where TI_REGISTRO = 1"), d("100"));
    EXPECT_EQ(valor("select TI_VLRJUROS from FORTITULOS where TI_REGISTRO = 1"), d("4"));
    EXPECT_EQ(valor("select TI_VLRMULTA from FORTITULOS where TI_REGISTRO = 1"), d("6"));
    // The form must leave no transaction open on the main connection, whether it paid or refused.
    EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection)));

    // Paid equal to the title: the procedure receives the whole value and nothing else.
    aberto(2, "90");
    auto g = baixa(2);
    baixar(*g);
    EXPECT_EQ(valor("select TI_VLRBAIXADO from FORTITULOS where TI_REGISTRO = 2"), d("90"));
    EXPECT_EQ(
        valor("select TI_VLRJUROS + TI_VLRMULTA + TI_VLRDESCONTO from FORTITULOS where TI_REGISTRO = 2"),
        d("0"));
    EXPECT_EQ(scalar("select REF_RECOLHIMENTO from FORTITULOS where TI_REGISTRO = 2").toString(), "");
    // A settlement without an apuração date stores day zero of the serial date, 30/12/1899.
    EXPECT_EQ(scalar("select DT_APURACAO_REC from FORTITULOS where TI_REGISTRO = 2").toDate(),
              QDate(1899, 12, 30));
}

// An amount that does not read, or a negative one, pays nothing: the title
// stays open and no bank movement is written.
TEST_F(SettlementFormTest, AnUnreadableOrNegativeAmountIsRefusedNamingTheField)
{
    aberto(1, "90");
    struct Caso {
        const char* campo;
        const char* digitado;
        const char* texto;
    };
    // Each pass opens a new form on the same title, so a pass that wrote anything would also upset
    // the starting state expected by the next one.
    for (const Caso& c :
         {Caso{"NuValorBaixado", "abc", "Campo VALOR BAIXADO: 'abc' não é um valor numérico válido."},
          Caso{"NuDesconto", "x", "Campo VALOR DESCONTO: 'x' não é um valor numérico válido."},
          Caso{"NuValorBaixado", "-50,00", "Campo VALOR BAIXADO não pode ser negativo!"}}) {
        const QString antes = scalar("select TI_BAIXADO || '/' || coalesce(TI_VLRBAIXADO, 0) from FORTITULOS "
                                     "where TI_REGISTRO = 1")
                                  .toString();
        // Status and paid value in one text. The four decimals come from the column, so the
        // comparison is with "0.0000" and not "0".
        EXPECT_EQ(antes, "N/0.0000");
        auto f = baixa(1);
        // Messages left by an earlier pass would otherwise satisfy the search below.
        boxes_->clear();
        digitar(el<QLineEdit>(*f, c.campo), QString::fromLatin1(c.digitado));
        baixar(*f);
        EXPECT_NE(f->result(), QDialog::Accepted) << c.digitado;
        // Searches all the texts shown, since it does not matter whether leaving the field or
        // pressing the button brought the message up.
        EXPECT_TRUE(textos().contains(QString::fromUtf8(c.texto))) << textos().join('|').toStdString();
        EXPECT_EQ(scalar("select TI_BAIXADO || '/' || coalesce(TI_VLRBAIXADO, 0) from FORTITULOS where "
                         "TI_REGISTRO = 1")
                      .toString(),
                  antes);
        EXPECT_EQ(scalar("select count(*) from BANCOMOV").toInt(), 0) << c.digitado;
        EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection)));
    }
}

// The settlement of a title opens with the focus on the account, where the
// clerk starts typing.
TEST_F(SettlementFormTest, TheSettlementOpensOnTheAccount)
{
    aberto(1, "90");
    auto f = baixa(1);
    // The focus is settled once the window is shown and its events have been handled, hence both
    // calls before the check.
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->focusWidget(), el<QLineEdit>(*f, "MaConta"));
    f->reject();
}

TEST_F(SettlementFormTest, AShortfallKeptAsDiscountNeedsTheDiscountExpense)
{
    aberto(1, "100");
    int dialogos = 0;
    // Counts each dialog opened, which lets the first attempt prove that it was refused before any
    // choice was offered.
    ModalRunner::setDriver([&](QDialog& d) {
        ++dialogos;
        auto* s = qobject_cast<TFrmSaldoDespesa*>(&d);
        EXPECT_NE(s, nullptr);
        // The lambda's parameter d hides the fixture's helper of the same name, so the helper has
        // to be written in full. The balance is 100 - 80 = 20.
        EXPECT_EQ(s->Saldo, test::SettlementFixture::d("20"));
        fotografar(*s, "TFrmSaldoDespesa");
        s->BtnGravar->click();  // the discount is the default
        return s->result();
    });
    // Without the discount expense the payment is refused before any dialog.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_DESDESPESA"), 0);
    auto f = baixa(1);
    digitar(el<QLineEdit>(*f, "NuValorBaixado"), QStringLiteral("80,00"));
    baixar(*f);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Despesa de desconto não cadastrada no Configurador do Sistema !"));
    EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Atenção"));
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(baixado(1), "N");

    // Same form, with 80,00 still typed in it: once the expense is configured, a second click is
    // enough to carry on.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_DESDESPESA"), 303);
    baixar(*f);
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(f->handBack().Baixado) << textos().join('|').toStdString();
    // The title keeps its value of 100, now covered by 80 paid and 20 of discount.
    EXPECT_EQ(valor("select TI_VLRBAIXADO from FORTITULOS where TI_REGISTRO = 1"), d("80"));
    EXPECT_EQ(valor("select TI_VLRDESCONTO from FORTITULOS where TI_REGISTRO = 1"), d("20"));
    EXPECT_EQ(valor("select TI_VLRTITULO from FORTITULOS where TI_REGISTRO = 1"), d("100"));

    // The choice itself keeps the dialog open without the expense.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_DESDESPESA"), 0);
    // Built directly, so its own check is reached although the settlement form would have stopped
    // earlier. Confirmado stays false because the click was refused.
    TFrmSaldoDespesa s;
    s.BtnGravar->click();
    EXPECT_FALSE(s.Confirmado);
    EXPECT_EQ(
        boxes_->last().text,
        QString::fromUtf8("Código de desconto para despesa não informado\nno configurador do sistema."));
}

TEST_F(SettlementFormTest, TheRemainderBecomesTitlesThatMustAddUpToIt)
{
    // Two expense lines, 150 and 50. Paying 100 of the 200 leaves a remainder of 100 to be turned
    // into new titles.
    aberto(1, "200", {"150", "50"});
    QStringList vistos;
    // Serves two dialogs in turn: the choice of what to do with the balance, and then the entry of
    // the remainder titles.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* s = qobject_cast<TFrmSaldoDespesa*>(&d)) {
            s->rbTitulo->setChecked(true);
            EXPECT_TRUE(s->edtQuantidade->isEnabled());
            s->edtQuantidade->setValue(3);
            s->BtnGravar->click();
            return s->result();
        }
        auto* t = qobject_cast<TFrmTituloSaldoDespesa*>(&d);
        EXPECT_NE(t, nullptr);
        // The whole remainder proposed on the current line of the first title.
        auto* g = el<QTableWidget>(*t, "DBGrid1");
        // Each new title offers the expense lines of the original. The whole 100,00 is proposed on
        // the second line, though that line was worth 50 in the original, and the first stays
        // blank.
        EXPECT_EQ(g->rowCount(), 2);
        EXPECT_EQ(g->item(0, 0)->text(), "001.002");
        EXPECT_EQ(g->item(1, 2)->text(), "100,00");
        EXPECT_EQ(g->item(0, 2)->text(), "");
        EXPECT_EQ(el<QLabel>(*t, "LbContador")->text(), "0 / 3");
        fotografar(*t, "TFrmTituloSaldoDespesa");
        // Three times 33,33 makes 99,99. One cent is missing, so the third save brings up the
        // message about the sum and the dialog stays open.
        lancar(*t, "33,33", 10);
        lancar(*t, "33,33", 20);
        lancar(*t, "33,33", 30);
        // Appends the full list of texts shown so far, so the first entry is the message about the
        // sum, and after the second append the last one is the message about the limit.
        vistos << textos();
        EXPECT_EQ(t->result(), 0);  // still open
        EXPECT_EQ(el<QLabel>(*t, "LbContador")->text(), "3 / 3");
        EXPECT_EQ(el<QLabel>(*t, "LbRestante")->text(), "0,01");
        // No fourth title; deleting one frees its place.
        el<QToolButton>(*t, "BtnIncluir")->click();
        vistos << textos();
        // The signal is emitted directly, which picks the third title without a mouse click. The
        // reply has to be queued before the delete button asks its question.
        el<QTableWidget>(*t, "GrdTitulos")->cellClicked(2, 0);
        boxes_->reply(MessageButton::Yes);
        el<QToolButton>(*t, "BtnExcluir")->click();
        EXPECT_EQ(t->QuantidadeLancada, 2);
        // 99,99 less the deleted 33,33 leaves 66,66, so the last title has to be 33,34 to reach
        // 100,00.
        EXPECT_EQ(el<QLabel>(*t, "LbTotalLancado")->text(), "66,66");
        el<QToolButton>(*t, "BtnIncluir")->click();
        // With three titles adding up to the remainder, this save also closes the dialog, and its
        // result tells the form to go on.
        lancar(*t, "33,34", 30);
        return t->result();
    });
    auto f = baixa(1);
    digitar(el<QLineEdit>(*f, "NuValorBaixado"), QStringLiteral("100,00"));
    baixar(*f);
    ASSERT_GE(vistos.size(), 2);
    EXPECT_EQ(vistos.at(0),
              QString::fromUtf8("A soma dos títulos lançados não bate com o saldo de despesa."));
    EXPECT_EQ(vistos.last(), QString::fromUtf8("O número de títulos lançados atingiu o limite."));
    EXPECT_TRUE(f->handBack().Baixado) << textos().join('|').toStdString();
    // The new titles point to the one they came from through TI_ORIGEM, and they stay open.
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_ORIGEM = 1 and TI_BAIXADO = 'N'"), 3);
    EXPECT_EQ(valor("select sum(TI_VLRTITULO) from FORTITULOS where TI_ORIGEM = 1"), d("100"));
    EXPECT_EQ(
        contar("select count(*) from FORTITULOS where TI_ORIGEM = 1 and CFCODIGO = 1 and CT_REGISTRO = 7 "
               "and TP_REGISTRO = 11 and TI_PORTADOR = 'PAPELARIA CENTRAL' and TI_DUPLICATA = 'D1'"),
        3);
    // The settled title shrinks to what was paid: its value and the sum of its lines become 100,
    // the original 200 is kept in its own column, and no discount is recorded because the rest
    // lives on in the new titles.
    EXPECT_EQ(valor("select TI_VLRORIGINAL from FORTITULOS where TI_REGISTRO = 1"), d("200"));
    EXPECT_EQ(valor("select TI_VLRTITULO from FORTITULOS where TI_REGISTRO = 1"), d("100"));
    EXPECT_EQ(valor("select TI_VLRDESCONTO from FORTITULOS where TI_REGISTRO = 1"), d("0"));
    EXPECT_EQ(valor("select sum(IT_VLRTOTAL) from FORTITITENS where TI_REGISTRO = 1"), d("100"));
    EXPECT_EQ(baixado(1), "S");
}

TEST_F(SettlementFormTest, CancellingTheRemainderTitlesLeavesNothing)
{
    aberto(1, "100");
    // Three titles are announced for the remainder of 30, two are typed and then the entry is
    // abandoned.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* s = qobject_cast<TFrmSaldoDespesa*>(&d)) {
            s->rbTitulo->setChecked(true);
            s->edtQuantidade->setValue(3);
            s->BtnGravar->click();
            return s->result();
        }
        auto* t = static_cast<TFrmTituloSaldoDespesa*>(&d);
        lancar(*t, "10", 10);
        lancar(*t, "10", 20);
        // The dialog counts two titles as entered, yet the checks below find none of them in the
        // tables once it is cancelled.
        EXPECT_EQ(t->QuantidadeLancada, 2);
        el<QPushButton>(*t, "BtnCancelar")->click();
        return t->result();
    });
    auto f = baixa(1);
    digitar(el<QLineEdit>(*f, "NuValorBaixado"), QStringLiteral("70"));
    baixar(*f);
    // Cancelling the entry also calls off the payment itself: the form is not accepted, and the
    // title stays open at its full value of 100.
    EXPECT_FALSE(f->handBack().Baixado);
    EXPECT_EQ(f->result(), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 1);
    EXPECT_EQ(contar("select count(*) from FORTITITENS"), 1);
    EXPECT_EQ(baixado(1), "N");
    EXPECT_EQ(valor("select TI_VLRTITULO from FORTITULOS"), d("100"));
    EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection)));
}

TEST_F(SettlementFormTest, AChequeKeepsOneDateAndAnAccountOfAnotherCompanyIsAsked)
{
    aberto(1, "100");
    aberto(2, "100");
    // Title 2 is made to look paid with cheque 777 on April 3rd. Title 1 is then paid with the
    // same number on the 12th, the date the request carries.
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S', TI_DTABAIXA = '2026-04-03', TI_CHEQUE = '777' "
         "WHERE TI_REGISTRO = 2");
    auto f = baixa(1);
    el<QLineEdit>(*f, "MaCheque")->setText(QStringLiteral("777"));
    baixar(*f);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("A DATA DE BAIXA para o cheque nº 777 é inválida."));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
    // The refusal also corrects the field: it now shows the date under which the cheque is already
    // recorded.
    EXPECT_EQ(el<QLineEdit>(*f, "MaBaixa")->text(), "03/04/2026");
    EXPECT_EQ(baixado(1), "N");

    // Account 90 belongs to 0002: No stops, Yes goes on.
    digitar(el<QLineEdit>(*f, "MaConta"), QStringLiteral("90"));
    EXPECT_EQ(f->ContaRegistro, 9);
    // Without a cheque number the date rule has nothing to check, which leaves the question about
    // the account as the one box to answer.
    el<QLineEdit>(*f, "MaCheque")->clear();
    boxes_->clear();
    boxes_->reply(MessageButton::No);
    baixar(*f);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    // No is the default button, so pressing Enter without reading does not pay from another
    // company's account.
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    EXPECT_TRUE(
        boxes_->last().text.contains(QString::fromUtf8("Conta selecionada não pertence à empresa ATIVA!")));
    EXPECT_EQ(baixado(1), "N");
    boxes_->reply(MessageButton::Yes);
    baixar(*f);
    EXPECT_EQ(baixado(1), "S");
    // Reads the stored account key, not a number of rows: 9 is the account of company 0002.
    EXPECT_EQ(contar("select CT_REGISTRO from FORTITULOS where TI_REGISTRO = 1"), 9);
}

TEST_F(SettlementFormTest, ATaxTitleShowsItsReferenceAndReplicarFollowsTheSettings)
{
    aberto(1, "15");
    // A non-zero origin marks the title as a tax title, and its own apuração date is set to differ
    // from the one in the request, to show which of the two wins.
    exec("UPDATE FORTITULOS SET TI_ORIGEM = 9, DT_APURACAO_REC = '2026-02-28' WHERE TI_REGISTRO = 1");
    auto f = std::make_unique<TfrmBaixaFornecedor>();
    SettlementRequest p;
    p.TituloRegistro = 1;
    p.ContaCodigo = 70;
    p.TituloImposto = true;
    p.Referencia = QStringLiteral("REF-1");
    p.DataApuracao = QDate(2026, 3, 31);
    p.RotuloReferencia = QStringLiteral("Identificador (GPS)");
    p.Empresa = QStringLiteral("0001");
    f->applyRequest(p);
    EXPECT_EQ(el<QLineEdit>(*f, "edtReferencia")->text(), "REF-1");
    EXPECT_EQ(el<QLineEdit>(*f, "dtaApuracao")->text(), "28/02/2026");  // the title's own
    EXPECT_EQ(el<QLabel>(*f, "lblReferencia")->text(), "Identificador (GPS)");
    EXPECT_FALSE(el<QPushButton>(*f, "btnReplicar")->isVisibleTo(f.get()));

    configuracaoEmpresa().EM_CNPJ = QStringLiteral("012345678000190");
    // Applying the request again is what makes the form decide anew whether the button shows;
    // changing the configuration alone does nothing to an open form.
    f->applyRequest(p);
    EXPECT_FALSE(el<QPushButton>(*f, "btnReplicar")->isVisibleTo(f.get()));  // the list is empty
    // The settings object is a temporary. It is destroyed at the end of the statement, which
    // writes the file before the form reads it.
    QSettings(qEnvironmentVariable("KORVANE_SETTINGS"), QSettings::IniFormat)
        .setValue("payables/ReplicacaoCnpjs", QStringLiteral("012345678000190"));
    f->applyRequest(p);
    EXPECT_TRUE(el<QPushButton>(*f, "btnReplicar")->isVisibleTo(f.get()));
    // The list still has an entry, but not this company's number, so the button goes away again.
    configuracaoEmpresa().EM_CNPJ = QStringLiteral("099999999000199");
    f->applyRequest(p);
    EXPECT_FALSE(el<QPushButton>(*f, "btnReplicar")->isVisibleTo(f.get()));
}

TEST_F(SettlementFormTest, TheReplicaAndTheSettlementAreWrittenTogether)
{
    aberto(1, "100");
    // The replicate button needs the company's number in the configured list, so both are set
    // before the form is opened.
    configuracaoEmpresa().EM_CNPJ = QStringLiteral("012345678000190");
    QSettings(qEnvironmentVariable("KORVANE_SETTINGS"), QSettings::IniFormat)
        .setValue("payables/ReplicacaoCnpjs", QStringLiteral("012345678000190"));
    ui::RegisterForms::addEntryPoint<ReplicaStandIn>(
        QStringLiteral("frmReceberTit"), [](const ui::MenuRights&) { return new ReplicaStandIn; });
    ModalRunner::setDriver([](QDialog& d) {
        static_cast<ReplicaStandIn&>(d).gravarAgora();
        return d.result();
    });
    // Plays the receivable form's save. The row is written on the fixture's connection, and its
    // key is what the settlement must record on the payable.
    ReplicaStandIn::gravar = [this] {
        exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, TI_BAIXADO) VALUES (500, '0001', 'N')");
        return 500;
    };
    auto f = baixa(1);
    el<QPushButton>(*f, "btnReplicar")->click();
    ASSERT_TRUE(ReplicaStandIn::recebido.has_value());
    EXPECT_EQ(ReplicaStandIn::recebido->replicacao->fornecedorReduzido, "00001");
    EXPECT_EQ(ReplicaStandIn::recebido->replicacao->valor, d("100"));
    EXPECT_TRUE(f->ReplicaGravada);
    EXPECT_EQ(f->TituloReplicado, 500);
    // One click did both: the title is settled without touching the pay button, and it carries the
    // key of its replica.
    EXPECT_EQ(baixado(1), "S");
    EXPECT_EQ(contar("select TI_REPLICADO from FORTITULOS where TI_REGISTRO = 1"), 500);

    // Left without saving: nothing happens.
    aberto(2, "10");
    // A key of 0 tells the form that the clerk left without saving, so the title must not be
    // settled either.
    ReplicaStandIn::gravar = [] { return 0; };
    auto g = baixa(2);
    el<QPushButton>(*g, "btnReplicar")->click();
    EXPECT_FALSE(g->ReplicaGravada);
    EXPECT_EQ(baixado(2), "N");

    // The settlement fails after the replica was saved: the replica goes again.
    aberto(3, "10");
    // The title becomes settled between the saving of the replica and the payment, which makes the
    // settlement refuse it at the last step.
    ReplicaStandIn::gravar = [this] {
        exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, TI_BAIXADO) VALUES (501, '0001', 'N')");
        exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S' WHERE TI_REGISTRO = 3");  // settled meanwhile
        return 501;
    };
    auto h = baixa(3);
    el<QPushButton>(*h, "btnReplicar")->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Título 3 já está baixado."));
    // Replica and settlement belong together: the inserted row 501 must be gone, and the payable
    // must not point to it.
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_REGISTRO = 501"), 0);
    EXPECT_TRUE(scalar("select TI_REPLICADO from FORTITULOS where TI_REGISTRO = 3").isNull());
}

TEST_F(SettlementFormTest, CancellingOneTitleOfAChequeCancelsTheWholeCheque)
{
    for (int t : {1, 2, 3})
        aberto(t, "50");
    // Type 20 is the company's cheque type, and the shared number 1234 ties the three payments
    // into one cheque of 150.
    for (int t : {1, 2, 3})
        liquidar(t, "50", QStringLiteral("1234"), 20);
    int escolhas = 0;
    int opcao = 1;
    ModalRunner::setDriver([&](QDialog& d) {
        ++escolhas;
        auto* c = qobject_cast<TFRMCancelaBaixaMovimentacao*>(&d);
        EXPECT_NE(c, nullptr);
        fotografar(*c, "TFRMCancelaBaixaMovimentacao");
        // Indexed by opcao from 1 to 3; the empty first slot keeps the numbers in line with the
        // buttons.
        QPushButton* botoes[] = {nullptr, c->btnCancelarCheque, c->btnExcluirCheque, c->btnCancelarOperacao};
        botoes[opcao]->click();
        return c->result();
    });
    // Opened on the middle title on purpose: the other two must be found through the cheque and
    // not through the title on the form.
    auto f = baixa(2, 3);
    fotografar(*f, "TfrmBaixaFornecedor-baixado");
    EXPECT_FALSE(el<QPushButton>(*f, "BtnGravar")->isEnabled());
    EXPECT_TRUE(el<QPushButton>(*f, "BtnSair")->isEnabled());
    EXPECT_EQ(el<QLineEdit>(*f, "MaCheque")->text(), "1234");
    EXPECT_EQ(el<QLineEdit>(*f, "MaTipo")->text(), "0020");
    ASSERT_TRUE(el<QToolButton>(*f, "TBtnExcluir")->isEnabled());

    // No to the first or the second question changes nothing.
    boxes_->reply(MessageButton::No);
    el<QToolButton>(*f, "TBtnExcluir")->click();
    // Replies are used up in the order they are queued, one for each question, so this answers Yes
    // to the first and No to the second.
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::No);
    el<QToolButton>(*f, "TBtnExcluir")->click();
    EXPECT_EQ(
        boxes_->last().text,
        QString::fromUtf8("Este Titulo Possui 3 Titulos Pendentes Serão Também Cancelados. Continuar ?"));
    // "Cancelar Operação" leaves it settled.
    opcao = 3;
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::Yes);
    el<QToolButton>(*f, "TBtnExcluir")->click();
    // The two attempts answered with No never got as far as this dialog.
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(baixado(1) + baixado(2) + baixado(3), "SSS");
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 3);

    opcao = 1;
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::Yes);
    el<QToolButton>(*f, "TBtnExcluir")->click();
    EXPECT_EQ(f->result(), QDialog::Accepted) << textos().join('|').toStdString();
    EXPECT_EQ(f->handBack().TitulosCancelados, 3);
    EXPECT_EQ(baixado(1) + baixado(2) + baixado(3), "NNN");
    // The three movements give way to a single one that keeps the cheque on record as cancelled,
    // with value 0 and the former total, 3 x 50 = 150,00, in its history.
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 1);
    EXPECT_EQ(scalar("select MB_HISTORICO from BANCOMOV where MB_CHEQUE_CANCELADO = 'S' and MB_VALOR = 0")
                  .toString(),
              QStringLiteral("Cheque Cancelado                 150,00"));
}

TEST_F(SettlementFormTest, RemovingAChequeTakesItsMovementAndCopy)
{
    aberto(1, "50");
    liquidar(1, "50", QStringLiteral("55"), 20);
    // A copy of the cheque, matched by account key 7 and number 55, so that its removal can be
    // checked as well.
    exec("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE) VALUES (1, 7, '55')");
    ModalRunner::setDriver([&](QDialog& d) {
        // Removing differs from cancelling the cheque: no cancelled movement of value 0 is left
        // behind, and the table ends up empty.
        static_cast<TFRMCancelaBaixaMovimentacao&>(d).btnExcluirCheque->click();
        return d.result();
    });
    auto f = baixa(1, 3);
    boxes_->reply(MessageButton::Yes);
    el<QToolButton>(*f, "TBtnExcluir")->click();
    EXPECT_TRUE(f->handBack().Cancelado) << textos().join('|').toStdString();
    EXPECT_EQ(baixado(1), "N");
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
    EXPECT_EQ(contar("select count(*) from COPIACHEQUE"), 0);
}

TEST_F(SettlementFormTest, ASettledReplicaBlocksAndAnotherUsersSettlementAsks)
{
    aberto(1, "50");
    // The settlement records who is logged in, so the user has to be set before paying and changed
    // before cancelling.
    users::loggedUser().setId(7);
    liquidar(1, "50", QString(), 11);  // settled by user 7
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, TI_BAIXADO) VALUES (500, '0001', 'S')");
    exec("UPDATE FORTITULOS SET TI_REPLICADO = 500 WHERE TI_REGISTRO = 1");
    users::loggedUser().setId(8);
    QList<int> pedidos;
    bool autoriza = false;
    auto f = baixa(1, 3);
    // Replaces the request for authorisation. It is given the key of the user who settled the
    // title, and returning false stops the cancellation.
    f->autorizarTitulo = [&](int usuario) {
        pedidos << usuario;
        return autoriza;
    };
    boxes_->reply(MessageButton::Yes);
    el<QToolButton>(*f, "TBtnExcluir")->click();
    EXPECT_EQ(pedidos, QList<int>{7});
    EXPECT_EQ(baixado(1), "S");

    // Authorised this time, the cancellation gets as far as the replica, which is itself settled
    // and blocks it.
    autoriza = true;
    boxes_->clear();
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::Yes);  // the replica too
    el<QToolButton>(*f, "TBtnExcluir")->click();
    EXPECT_EQ(
        boxes_->last().text,
        QString::fromUtf8("O Título Replicado nº[500] está baixado.\nPara cancelar a baixa do Titulo atual é "
                          "necessário primeiro cancelar a baixa do Título Replicado."));
    EXPECT_EQ(baixado(1), "S");

    // A supervisor is not asked; an open replica goes with the cancellation.
    exec("UPDATE CLITITULOS SET TI_BAIXADO = 'N' WHERE TI_REGISTRO = 500");
    // User 8 becomes a supervisor by belonging to group 1. The group is written with UPDATE OR
    // INSERT, which works whether or not the row already exists.
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (8, 'SUPER')");
    exec("UPDATE OR INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME) VALUES (1, 'SUPERVISORES') MATCHING "
         "(GU_REGISTRO)");
    exec("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (8, 1)");
    pedidos.clear();
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::Yes);
    el<QToolButton>(*f, "TBtnExcluir")->click();
    // The settlement is still user 7's, but a supervisor goes ahead without the callback being
    // called.
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(baixado(1), "N") << textos().join('|').toStdString();
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
}

// Cancelling a settlement deletes its movement: without the delete right
// the cancellation does nothing and asks nothing, even reached past the
// disabled button; with it the settlement goes.
TEST_F(SettlementFormTest, CancellingFollowsTheDeleteRightWhateverTheButtonsState)
{
    aberto(1, "50");
    liquidar(1, "50", QString(), 11);
    // Status of the title and number of bank movements in one text: "S/1" while settled, "N/0"
    // once cancelled.
    const auto linha = [this] {
        return scalar("select TI_BAIXADO || '/' || (select count(*) from BANCOMOV) from FORTITULOS where "
                      "TI_REGISTRO = 1")
            .toString();
    };
    // The refused pass comes first, since it leaves the title settled for the pass that does
    // cancel it.
    for (bool pode : {false, true}) {
        EXPECT_EQ(linha(), "S/1") << pode;
        auto f = baixa(1, 3);
        f->setPodeExcluir(pode);
        EXPECT_EQ(el<QToolButton>(*f, "TBtnExcluir")->isEnabled(), pode);
        boxes_->clear();
        // More replies than needed are queued, so a question could not hold the cancellation back;
        // the count of 0 then proves that none was asked.
        for (int i = 0; i < 3; ++i)
            boxes_->reply(MessageButton::Yes);
        // Called directly, because a click on a disabled button does nothing and would not test
        // the check inside the method.
        f->TBtnExcluirClick();
        if (!pode) {
            EXPECT_EQ(boxes_->count(), 0);
            continue;
        }
        EXPECT_EQ(linha(), "N/0") << textos().join('|').toStdString();
    }
}

// On a database as a new installation has it, with the menu items the schema ships.
class SettlementRightsTest : public SettlementFormTest {
protected:
    // Set in the constructor because SetUp, which prepares the database, runs after it; setting
    // the flag in a case's body would come too late.
    SettlementRightsTest() { withReferenceData_ = true; }
};

TEST_F(SettlementRightsTest, CancelarBaixaFollowsTheExcluirRightOfTheSettlementMenu)
{
    aberto(1, "50");
    liquidar(1, "50", QString(), 11);
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (10, 'ANA')");
    exec("INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME) VALUES (5, 'FINANCEIRO')");
    exec("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (10, 5)");
    // Takes the menu key from the shipped MENUS table instead of fixing a number. If no such item
    // existed, the statement would insert nothing, which is what the check after it catches.
    exec("INSERT INTO GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, "
         "GI_EXCLUIR) "
         "SELECT 1, 5, ME_REGISTRO, 'S', 'S', 'N' FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' AND ME_NOME = "
         "'FrmBaixaFornecedor'");
    ASSERT_EQ(contar("select count(*) from GRUPOUSUARIOSITENS"), 1);
    users::configModulos().Usuario = 10;
    users::configModulos().Programa = QStringLiteral("KVMARLO");
    // Loads the rights of the configured user instead of setting them by hand. A new form is
    // opened for each check, so a change in the table is read afresh.
    auto abrirBaixado = [] {
        auto f = std::make_unique<TfrmBaixaFornecedor>();
        f->carregarDireitos();
        SettlementRequest p;
        p.Modo = 3;
        p.TituloRegistro = 1;
        f->applyRequest(p);
        return f;
    };
    // The temporary form lives until the end of the whole expression, so the button found in it
    // can still be read.
    EXPECT_FALSE(el<QToolButton>(*abrirBaixado(), "TBtnExcluir")->isEnabled());
    exec("UPDATE GRUPOUSUARIOSITENS SET GI_EXCLUIR = 'S' WHERE GI_REGISTRO = 1");
    EXPECT_TRUE(el<QToolButton>(*abrirBaixado(), "TBtnExcluir")->isEnabled());
    // The current user is process-wide, so it is put back to 0 for the cases that follow.
    users::configModulos().Usuario = 0;
}

TEST_F(SettlementFormTest, TheSettlementFormIsReachedByClassNameWithItsRequest)
{
    // Registers the real forms by name; TearDown takes the settlement form out again.
    installPayablesForms();
    aberto(1, "50");
    liquidar(1, "50", QString(), 11);
    int modo = 0;
    // By the time the driver runs, the request has been applied, so the mode can be read here. The
    // dialog is then rejected, as if the clerk had closed it.
    ModalRunner::setDriver([&](QDialog& d) {
        auto* f = qobject_cast<TfrmBaixaFornecedor*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            modo = f->Modo;
            EXPECT_FALSE(el<QPushButton>(*f, "BtnGravar")->isEnabled());
        }
        d.reject();
        return d.result();
    });
    SettlementRequest p;
    p.Modo = 3;
    p.TituloRegistro = 1;
    p.EmpresaOrigem = QStringLiteral("0002");
    const auto r = ui::openForm(nullptr, formcalls::kBaixaFornecedor, p);
    // Even a rejected form hands its result back, with the originating company taken from the
    // request and no title cancelled.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(modo, 3);
    EXPECT_EQ(r->EmpresaOrigem, "0002");
    EXPECT_EQ(r->TitulosCancelados, 0);
}

}  // namespace
}  // namespace kv::finance::payables

#include "SettlementFormTest.moc"
