#include "PayableTitleFixture.h"
#include "SettlementFixture.h"

#include "common/IniRoutines.h"
#include "db/DataSet.h"
#include "finance/payables/PayablesFormCalls.h"
#include "finance/payables/PortfolioTaxGuides.h"
#include "finance/payables/forms/PayablesForms.h"
#include "finance/payables/forms/TfrmConsultaForTitulos.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace kv::finance::payables {
namespace {

using kv::test::fotografar;

// Stands for another form opened by class name: records what it was handed.
template <class Req, class Res> class StandIn : public QDialog {
public:
    using Request = Req;
    using Result = Res;
    // Empty means that the form was not opened since the last reset. The request is copied here
    // because the dialog itself is out of the test's reach. Each instantiation of the template has
    // its own pair of statics.
    static inline std::optional<Request> recebido;
    static inline int abertos = 0;
    void applyRequest(const Request& r)
    {
        recebido = r;
        ++abertos;
    }
    Result handBack() const { return {}; }
};
using RemessaStandIn = StandIn<bankfiles::RemessaPagarRequest, bankfiles::RemessaPagarResult>;
using ChequeStandIn = StandIn<bank::ChequeIssueRequest, bank::ChequeIssueResult>;
using BaixaStandIn = StandIn<SettlementRequest, SettlementResult>;

class PortfolioFormTest : public test::SettlementFixture {
protected:
    void SetUp() override
    {
        SettlementFixture::SetUp();
        // The three titles make the figures checked below: 100.00 and 250.50 open, 49.50 settled
        // on 12 April. Rows 0, 1 and 2 of an April search are 101, 102 and 103.
        aberto(101, "100.00");
        aberto(102, "250.50", {}, "0001", {.vencimento = QDate(2026, 4, 11)});
        aberto(103, "49.50", {}, "0001", {.vencimento = QDate(2026, 4, 12)});
        baixarTitulo(103, QDate(2026, 4, 12));
        RemessaStandIn::recebido.reset();
        ChequeStandIn::recebido.reset();
        BaixaStandIn::recebido.reset();
        // These records survive from test to test, so without the reset a request from an earlier
        // test could satisfy a check.
        RemessaStandIn::abertos = ChequeStandIn::abertos = BaixaStandIn::abertos = 0;
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        // The list covers the names used by the different tests. A test registers only some of
        // them, so remove is also called for names that are not there.
        for (const char* n : {"frmConsultaForTitulos", "frmBaixaFornecedor", "TFrmRemessaTitPagar",
                              "TFrmSelecaoCheque", "TfrmBaixaFornecedor"})
            ui::RegisterForms::remove(QString::fromLatin1(n));
        SettlementFixture::TearDown();
    }

    // A portfolio shown, searching April's due dates of 0001.
    std::unique_ptr<TfrmConsultaForTitulos> carteira()
    {
        // The filter is filled in but no search is run, so a test can check the form while its
        // list is still empty.
        auto f = std::make_unique<TfrmConsultaForTitulos>();
        f->show();
        preencher(*f);
        return f;
    }
    static void preencher(TfrmConsultaForTitulos& f)
    {
        f.CoOrdem->setCurrentIndex(0);
        f.MaDataI->setText("01/04/2026");
        f.MaDataF->setText("30/04/2026");
    }
    // Changes the current row only. NoUpdate keeps the selection, so a test can move about without
    // adding titles to a batch.
    static void irPara(TfrmConsultaForTitulos& f, int linha)
    {
        f.DBGrid1->selectionModel()->setCurrentIndex(f.DBGrid1->model()->index(linha, 0),
                                                     QItemSelectionModel::NoUpdate);
    }
    // Adds the whole row to the selection and keeps the rows selected earlier, so repeated calls
    // build up a group.
    static void selecionar(TfrmConsultaForTitulos& f, int linha)
    {
        f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(linha, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_F(PortfolioFormTest, TheChooserGivesTheCurrentTitleAndZeroBeforeASearch)
{
    // Registers the real forms, so that openForm finds this one by its name.
    installPayablesForms();
    // Left before any search: key 0.
    ModalRunner::setDriver([](QDialog& d) {
        // The driver runs in place of the modal loop, with the form already opened. What it clicks
        // decides the result that openForm returns.
        auto* f = qobject_cast<TfrmConsultaForTitulos*>(&d);
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(f->ModoSelecao);
        f->BtnSair->click();
        return 0;
    });
    auto r = ui::openForm(nullptr, formcalls::kConsultaForTitulos, PortfolioPickRequest{});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->RegistroSelecionado, 0);

    // "&Sair" after a search: the row that was current.
    ModalRunner::setDriver([this](QDialog& d) {
        auto& f = static_cast<TfrmConsultaForTitulos&>(d);
        preencher(f);
        f.BtnLocalizar->click();
        EXPECT_EQ(f.QuVw_Titulos->recordCount(), 3);
        irPara(f, 1);
        fotografar(f, "TfrmConsultaForTitulos");
        f.BtnSair->click();
        return 0;
    });
    r = ui::openForm(nullptr, formcalls::kConsultaForTitulos, PortfolioPickRequest{});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->RegistroSelecionado, 102);

    // A double click in the titles view hands the row back and closes.
    ModalRunner::setDriver([](QDialog& d) {
        auto& f = static_cast<TfrmConsultaForTitulos&>(d);
        preencher(f);
        f.BtnLocalizar->click();
        // Row 2 is title 103, which is settled: the chooser hands back settled titles too.
        irPara(f, 2);
        f.DBGrid1DblClick();
        // The double click alone must have closed the form, since nothing here presses the exit
        // button.
        EXPECT_FALSE(f.isVisible());
        return 0;
    });
    r = ui::openForm(nullptr, formcalls::kConsultaForTitulos, PortfolioPickRequest{});
    EXPECT_EQ(r->RegistroSelecionado, 103);
}

TEST_F(PortfolioFormTest, TheSearchShowsTotalsAndStopsOnItsWarnings)
{
    auto f = carteira();
    f->BtnLocalizar->click();
    EXPECT_EQ(f->LbQtdAberto->text(), "2");
    // Open titles are 100.00 + 250.50 = 350.50, and with the settled 49.50 the total is 400.00.
    // The settled share is 49.50 / 400.00 = 12.375 per cent, shown as 12,38%.
    EXPECT_EQ(f->LbVlrAberto->text(), "350,50");
    EXPECT_EQ(f->LbQtdBaixado->text(), "1");
    EXPECT_EQ(f->LbVlrTotal->text(), "400,00");
    EXPECT_EQ(f->LbPercBaixado->text(), "12,38%");
    EXPECT_EQ(f->LbPercTotal->text(), "100,00%");  // in the notation of the shares above it
    const int linhas = f->QuVw_Titulos->recordCount();

    f->CoOrdem->setCurrentIndex(int(PortfolioSelection::Lancamento));
    EXPECT_TRUE(f->MaInicial->text().isEmpty()) << "changing the selection clears the range";
    // Only the first number of the range is given. The warning asks for both, and the search must
    // stop before it touches the list.
    f->MaInicial->setText("101");
    f->BtnLocalizar->click();
    EXPECT_EQ(textos().last(), QString::fromUtf8("Informe o número do lançamento inicial e final."));
    EXPECT_EQ(f->QuVw_Titulos->recordCount(), linhas) << "the previous list stays";

    // The last number is still missing, yet the warning is now about the date, so the dates are
    // checked ahead of the number range.
    f->MaDataI->setText("");
    f->BtnLocalizar->click();
    EXPECT_EQ(textos().last(), QString::fromUtf8("Data inicial inválida."));
}

TEST_F(PortfolioFormTest, TheFilterIsKeptPerCompany)
{
    {
        auto f = carteira();
        // The selection has to be set before the two numbers, because changing it clears them.
        f->CoOrdem->setCurrentIndex(int(PortfolioSelection::Cheque));
        f->MaInicial->setText("000100");
        f->MaFinal->setText("000200");
        f->CheckBoxAberto->setChecked(true);
        // Closing the form is what saves the filter. The inner block then destroys it, so the
        // second form can only get its values from the INI file.
        f->close();
    }
    // The company code is appended to the field name to form the key, so each company has its own
    // set of values.
    EXPECT_EQ(LerIni("TfrmConsultaForTitulos", "MaInicial0001", "", "KVMARLO.INI"), "000100");
    EXPECT_EQ(LerIni("TfrmConsultaForTitulos", "CheckBoxAberto0001", "", "KVMARLO.INI"), "S");
    {
        TfrmConsultaForTitulos f;
        f.show();
        EXPECT_EQ(f.CoOrdem->currentIndex(), int(PortfolioSelection::Cheque));
        // A restore that set the selection after the texts would wipe them, so this checks the
        // order as well as the values.
        EXPECT_EQ(f.MaInicial->text(), "000100") << "restoring keeps the saved texts";
        EXPECT_EQ(f.MaFinal->text(), "000200");
        EXPECT_TRUE(f.CheckBoxAberto->isChecked());
        EXPECT_EQ(f.MaDataI->text(), "01/04/2026");
    }
    // Nothing has been saved for company 0002, so the form must come up with its defaults and not
    // with the filter of 0001.
    configuracaoEmpresa().CECODEMP = QStringLiteral("0002");
    TfrmConsultaForTitulos outra;
    outra.show();
    EXPECT_EQ(outra.CoOrdem->currentIndex(), 0);
    EXPECT_FALSE(outra.CheckBoxAberto->isChecked());
}

TEST_F(PortfolioFormTest, TheRemittanceGetsTheListedTitlesThatAreNotSelected)
{
    ui::RegisterForms::addEntryPoint<RemessaStandIn>(
        QStringLiteral("TFrmRemessaTitPagar"), [](const ui::MenuRights&) { return new RemessaStandIn; });
    ModalRunner::setDriver([](QDialog&) { return 0; });
    auto f = carteira();
    // Nothing listed: nothing opens.
    f->Remessa1->trigger();
    EXPECT_EQ(RemessaStandIn::abertos, 0);

    f->BtnLocalizar->click();
    // Selecting works the other way round here: the selected title is the one left out of the
    // remittance.
    selecionar(*f, 0);
    // The wait panel stands over the list while the titles are prepared, and
    // is gone when the remittance form opens.
    struct Painel : QObject {
        TfrmConsultaForTitulos* carteira = nullptr;
        QStringList vistos;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The panel is gone again when trigger returns, so its text and the gauge's limit have
            // to be noted at the moment it is shown.
            if (e->type() == QEvent::Show) {
                auto* aguarde = carteira->pnlStatus->findChild<QLabel*>(QStringLiteral("lblAguarde"));
                vistos << QStringLiteral("%1 0-%2").arg(aguarde->text()).arg(carteira->Gauge->maximum());
                fotografar(*carteira, "TfrmConsultaForTitulos-pnlStatus");
            }
            // The event is only observed. Returning true would swallow it and keep it from the
            // panel.
            return false;
        }
    } painel;
    painel.carteira = f.get();
    f->pnlStatus->installEventFilter(&painel);
    f->Remessa1->trigger();
    // One entry means that the panel was shown once. The limit is 1 for two titles, which fits a
    // gauge that starts at 0.
    EXPECT_EQ(painel.vistos, QStringList{"AGUARDE PROCESSANDO OS DADOS 0-1"}) << "two titles not selected";
    EXPECT_FALSE(f->pnlStatus->isVisible());
    f->pnlStatus->removeEventFilter(&painel);
    ASSERT_TRUE(RemessaStandIn::recebido);
    const auto& p = *RemessaStandIn::recebido;
    EXPECT_EQ(p.DataInicial, "01/04/2026");
    ASSERT_EQ(p.titulos.size(), 1) << "101 selected, 103 settled";
    EXPECT_EQ(p.titulos.first().TI_REGISTRO, 102);
    EXPECT_EQ(p.titulos.first().TI_VLRTITULO, d("250.50"));
}

TEST_F(PortfolioFormTest, ChequesTakeAtMostFiftyTitles)
{
    ui::RegisterForms::addEntryPoint<ChequeStandIn>(QStringLiteral("TFrmSelecaoCheque"),
                                                    [](const ui::MenuRights&) { return new ChequeStandIn; });
    ModalRunner::setDriver([](QDialog&) { return 0; });
    // With the three titles of the set-up this makes 51, one more than a cheque run accepts.
    for (int i = 0; i < 48; ++i)
        aberto(200 + i, "1.00");
    auto f = carteira();
    f->BtnLocalizar->click();
    ASSERT_EQ(f->QuVw_Titulos->recordCount(), 51);
    for (int i = 0; i < 51; ++i)
        selecionar(*f, i);
    f->Office97Button2->click();
    EXPECT_EQ(textos().last(),
              QString::fromUtf8("Não é possível selecionar mais de 50 titulos para pagamento com cheque"));
    // The refusal must come before the form opens, not after it.
    EXPECT_EQ(ChequeStandIn::abertos, 0);

    // Taking one row out leaves exactly 50, which shows that the limit itself is still allowed.
    f->DBGrid1->selectionModel()->select(f->DBGrid1->model()->index(50, 0),
                                         QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    f->Office97Button2->click();
    ASSERT_TRUE(ChequeStandIn::recebido);
    EXPECT_EQ(ChequeStandIn::recebido->titulos.size(), 50);
    EXPECT_EQ(ChequeStandIn::recebido->tipoCodigo, "0001");
    EXPECT_EQ(ChequeStandIn::recebido->tipoRegistro, 11);
}

TEST_F(PortfolioFormTest, TheSettlementViewOpensTheSettlementFormOnTheTitle)
{
    ui::RegisterForms::addEntryPoint<BaixaStandIn>(QStringLiteral("TfrmBaixaFornecedor"),
                                                   [](const ui::MenuRights&) { return new BaixaStandIn; });
    ModalRunner::setDriver([](QDialog&) { return 0; });
    // A GPS tax withheld from a February document of type 0001 on account
    // 70, saved as the title form saves it; its guide was printed with a
    // typed reference.
    impostoRetido(3, "INSS RETIDO", "2631", "1", "G");
    // The document is worth 25050.00 and the withheld tax title 250.50, one per cent of it. Its
    // date in February matters for the period checked below.
    const InclusionResult doc = documentoSalvo({{"003012", "25050.00"}}, QDate(2026, 2, 10),
                                               QDate(2026, 4, 11), "NF9", 1, "0001", 11, 7);
    ASSERT_EQ(doc.titulosImposto.size(), 1);
    const int imposto = doc.titulosImposto[0];
    // The reference is passed with blanks around it, and the settlement form is expected to
    // receive it as 123.
    PortfolioTaxGuides::preparar(imposto, " 123 ", "0001", "");
    auto f = carteira();
    f->BtnLocalizar->click();
    // In this view a double click opens the settlement form instead of handing the row back.
    f->RaBaixa->setChecked(true);
    // Searches by making each row current, because the query's values follow the grid. It returns
    // the row number, or -1 when the title is not listed.
    const auto linhaDe = [&f](int registro) {
        for (int i = 0; i < f->QuVw_Titulos->recordCount(); ++i) {
            irPara(*f, i);
            if (f->QuVw_Titulos->value("TI_REGISTRO").toInt() == registro)
                return i;
        }
        return -1;
    };
    irPara(*f, linhaDe(imposto));
    f->DBGrid1DblClick();
    ASSERT_TRUE(BaixaStandIn::recebido);
    // This refers to the record itself and not to a copy, so the next double click would change
    // what p shows. The later checks therefore read recebido directly.
    const SettlementRequest& p = *BaixaStandIn::recebido;
    EXPECT_EQ(p.TituloRegistro, imposto);
    // Mode 1 is for an open title. The settled title at the end of the test gives 3.
    EXPECT_EQ(p.Modo, 1);
    EXPECT_EQ(p.ValorTitulo, d("250.50"));
    EXPECT_EQ(p.Conta, "70");
    EXPECT_EQ(p.TipoCodigo, "0001");
    EXPECT_TRUE(p.TituloImposto);
    EXPECT_EQ(p.Referencia, "123");
    // The document is dated 10 February, and the period goes in as the last day of that month.
    EXPECT_EQ(p.DataApuracao, QDate(2026, 2, 28));
    EXPECT_EQ(p.RotuloReferencia, "Identificador (GPS)");
    EXPECT_EQ(p.Empresa, "0001");
    EXPECT_EQ(p.Historico, "");  // the tax title has no observation

    // An ordinary title: its observation is the settlement's history.
    irPara(*f, linhaDe(102));
    f->DBGrid1DblClick();
    EXPECT_EQ(BaixaStandIn::recebido->TituloRegistro, 102);
    EXPECT_FALSE(BaixaStandIn::recebido->TituloImposto);
    EXPECT_EQ(BaixaStandIn::recebido->Historico, "NOTA");
    // For an ordinary title the label has no guide name in brackets, although the form was last
    // opened for a GPS title.
    EXPECT_EQ(BaixaStandIn::recebido->RotuloReferencia, "Identificador");

    irPara(*f, linhaDe(103));
    f->DBGrid1DblClick();
    EXPECT_EQ(BaixaStandIn::recebido->Modo, 3) << "a settled title is shown to cancel";
}

TEST_F(PortfolioFormTest, TheBatchSettlesTheSelectedTitles)
{
    auto f = carteira();
    f->BtnLocalizar->click();
    f->RaBaixa->setChecked(true);
    EXPECT_TRUE(f->SpeedButton2->isEnabled());
    selecionar(*f, 0);
    selecionar(*f, 1);
    f->MaDtaBaixa->setText("15/04/2026");
    f->MaConta->setText("70");
    // Replies are queued before the click, because the question is asked and answered while the
    // click is being handled.
    boxes_->reply(MessageButton::No);
    f->SpeedButton2->click();
    EXPECT_EQ(textos().last(),
              QString::fromUtf8(
                  "Existe(m) 2 título(s) selecionado(s).\n\rDeseja baixar todos os títulos selecionados?"));
    // The one settled title is 103, from the set-up.
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_BAIXADO = 'S'"), 1) << "No settles nothing";

    boxes_->reply(MessageButton::Yes);
    f->SpeedButton2->click();
    EXPECT_EQ(textos().last(), QString::fromUtf8("Títulos baixados."));
    // The date in the condition leaves out 103, settled on 12 April, so the count is of the two
    // titles in the batch.
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_BAIXADO = 'S' and TI_DTABAIXA = '2026-04-15'"),
              2);
    // No open title is left, and a count of zero is shown as an empty text.
    EXPECT_EQ(f->LbQtdAberto->text(), "") << "the list was searched again";

    // An account of another company asks; No stops.
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'N', TI_DTABAIXA = NULL, TI_VLRBAIXADO = 0");
    // The titles were reopened directly in the database, so the list must be searched again before
    // rows are selected.
    f->BtnLocalizar->click();
    selecionar(*f, 0);
    f->MaConta->setText("90");
    // The order of the two replies matters: Yes answers the question about the number of titles,
    // and No the one about the account.
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::No);
    f->SpeedButton2->click();
    EXPECT_TRUE(
        textos().last().contains(QString::fromUtf8("Conta selecionada não pertence à empresa ATIVA!")));
    // The update above reopened title 103 as well, so zero means that this attempt settled
    // nothing.
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_BAIXADO = 'S'"), 0);
    fotografar(*f, "TfrmConsultaForTitulos-Baixa");
}

}  // namespace
}  // namespace kv::finance::payables
