/*
 * Checks what the payables portfolio shows about the current title: its item lines, the
 * cost-centre split of a line and the total of a cheque that pays several titles. The first test
 * runs the queries directly, and the second goes through the form, where the current title decides
 * which lines are loaded and the current line decides which split is loaded. The last test
 * replaces the settlement form with a counting dialog to show that a closed month keeps it from
 * opening, and then checks the type field.
 */
#include "SettlementFixture.h"

#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "finance/payables/PortfolioDetails.h"
#include "finance/payables/forms/TfrmConsultaForTitulos.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"

#include <QRadioButton>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace kv::finance::payables {
namespace {

using D = PortfolioDetails;

// Title 101 with two lines (the second split over two cost centres) paid
// with cheque 000123 of account 7 together with 102; 103 paid alone.
class PortfolioDetailsTest : public test::SettlementFixture {
protected:
    void SetUp() override
    {
        SettlementFixture::SetUp();
        aberto(101, "150.00", {"100.00", "50.00"});
        aberto(102, "20.00");
        aberto(103, "30.00");
        // One cheque now covers 150.00 and 20.00, which gives the total of 170 expected below.
        // Title 103 gets a cheque to itself as the opposite case.
        exec("UPDATE FORTITULOS SET TI_CHEQUE = '000123' WHERE TI_REGISTRO IN (101, 102)");
        exec("UPDATE FORTITULOS SET TI_CHEQUE = '000124' WHERE TI_REGISTRO = 103");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (5, '0001', "
             "10, "
             "'VENDAS')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (6, '0001', "
             "20, "
             "'OFICINA')");
        exec("INSERT INTO RATEIOCENTROCUSTO (RCC_REGISTRO, CECODEMP, TI_REGISTRO, IT_REGISTRO, DE_REGISTRO, "
             "RCC_PERCRAT, RCC_VALOR) VALUES (1, '0001', 101, 2, 5, 60, 30)");
        exec("INSERT INTO RATEIOCENTROCUSTO (RCC_REGISTRO, CECODEMP, TI_REGISTRO, IT_REGISTRO, DE_REGISTRO, "
             "RCC_PERCRAT, RCC_VALOR) VALUES (2, '0001', 101, 2, 6, 40, 20)");
    }
};

TEST_F(PortfolioDetailsTest, TheCurrentTitlesLinesSplitAndCheque)
{
    db::DataSet itens;
    PayablesPortfolio::abrir(itens, D::itens(101));
    EXPECT_EQ(itens.recordCount(), 2);
    EXPECT_EQ(itens.value("DS_LIBERACONTABILIDADE").toString(), "S");
    db::DataSet rateio;
    PayablesPortfolio::abrir(rateio, D::rateio("0001", 101, 2));
    ASSERT_EQ(rateio.recordCount(), 2);
    EXPECT_EQ(rateio.value("DE_DESCRICAO").toString(), "VENDAS");
    // Title and line are the same as before, so only the company explains the empty result.
    PayablesPortfolio::abrir(rateio, D::rateio("0002", 101, 2));
    EXPECT_EQ(rateio.recordCount(), 0);

    // An empty result means that there is no shared cheque to show, so the test stops here before
    // reading its fields.
    const auto c = D::chequeTotal(7, "000123");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->numero, "000123");
    EXPECT_EQ(c->valor, Decimal(170));
    EXPECT_FALSE(D::chequeTotal(7, "000124"));  // one title only
    EXPECT_FALSE(D::chequeTotal(0, "000123"));  // no account
    EXPECT_FALSE(D::chequeTotal(7, "12A"));     // not a number
    // The number exists on account 7 only. A cheque is identified by account and number together.
    EXPECT_FALSE(D::chequeTotal(8, "000123"));
}

TEST_F(PortfolioDetailsTest, ThePortfolioShowsTheDetailsAndTheChequeTotal)
{
    TfrmConsultaForTitulos f;
    f.show();
    f.CoOrdem->setCurrentIndex(0);
    f.MaDataI->setText("01/04/2026");
    f.MaDataF->setText("30/04/2026");
    f.BtnLocalizarClick();
    ASSERT_EQ(f.QuVw_Titulos->recordCount(), 3);
    // Makes rows current one by one until the query, which follows the grid, stands on the wanted
    // title. NoUpdate leaves the selection as it was. If the title is not found, the last row
    // stays current.
    auto irPara = [&f](int registro) {
        for (int i = 0; i < 3; ++i) {
            f.DBGrid1->selectionModel()->setCurrentIndex(f.DBGrid1->model()->index(i, 0),
                                                         QItemSelectionModel::NoUpdate);
            if (f.QuVw_Titulos->value("TI_REGISTRO").toInt() == registro)
                return;
        }
    };
    // Up to here the details are neither visible nor queried. Ticking the box opens them for the
    // title that is already current, without another move.
    irPara(101);
    EXPECT_FALSE(f.PnlDetalhes->isVisible());
    EXPECT_FALSE(f.QuDetalhes->isOpen());
    f.ChBoDetalhes->setChecked(true);
    EXPECT_TRUE(f.PnlDetalhes->isVisible());
    ASSERT_EQ(f.QuDetalhes->recordCount(), 2);
    EXPECT_EQ(f.qryRateio->recordCount(), 0);  // the first line is not split
    // The second row is the split line. Making it current is enough to load its two cost centres.
    f.DBGrDetalhes->selectionModel()->setCurrentIndex(f.DBGrDetalhes->model()->index(1, 0),
                                                      QItemSelectionModel::NoUpdate);
    EXPECT_EQ(f.qryRateio->recordCount(), 2);
    // A change of title reloads both levels, so the split of the previous title must not remain on
    // show.
    irPara(102);
    EXPECT_EQ(f.QuDetalhes->recordCount(), 1);
    EXPECT_EQ(f.qryRateio->recordCount(), 0);

    EXPECT_EQ(f.EdChequeTotal->text(), "");
    // Title 102 is current and is worth 20.00 by itself, so 170,00 shows that the amount is the
    // cheque's and not the title's.
    f.CheckBox_Ativado->setChecked(true);
    EXPECT_EQ(f.EdChequeTotal->text(), "000123");
    EXPECT_EQ(f.EdValorCheque->text(), "170,00");
    // Pictures are taken only when the environment variable names a folder. Otherwise the test
    // leaves the window's size alone.
    if (const QString pasta = qEnvironmentVariable("KV_SCREENSHOTS"); !pasta.isEmpty()) {
        f.resize(1300, 900);
        f.grab().save(pasta + "/TfrmConsultaForTitulosDetalhes.png");
    }
    irPara(103);
    EXPECT_EQ(f.EdChequeTotal->text(), "");

    // Both grids export what they show.
    setSpreadsheetOpener({});
    // A name without an extension gets .xlsx. For the .xls name below, ArquivoPlanilha tells which
    // file was really written.
    ASSERT_TRUE(f.Exportar(f.DBGrid1, home() + "/titulos"));
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Operação Concluída!!!"));
    EXPECT_TRUE(QFile::exists(home() + "/titulos.xlsx"));
    ASSERT_TRUE(f.Exportar(f.DBGrDetalhes, home() + "/itens.xls"));
    EXPECT_TRUE(QFile::exists(ArquivoPlanilha(home() + "/itens.xls")));
    // The opener is shared by the whole process, so it is put back for later tests.
    restoreDefaultSpreadsheetOpener();
    f.ChBoDetalhes->setChecked(false);
    EXPECT_FALSE(f.PnlDetalhes->isVisible());
}

// Stands for the settlement form: counts how often it was opened.
class BaixaContadaStandIn : public QDialog {
public:
    using Request = SettlementRequest;
    using Result = SettlementResult;
    // The registered factory creates the dialog and the test never holds it, so the count is kept
    // in the class. It lasts beyond one test and has to be reset before use.
    static inline int abertos = 0;
    void applyRequest(const Request&) { ++abertos; }
    Result handBack() const { return {}; }
};

TEST_F(PortfolioDetailsTest, AClosedMonthKeepsTheSettlementFormShutAndTheTypeIsChecked)
{
    ui::RegisterForms::addEntryPoint<BaixaContadaStandIn>(
        QStringLiteral("TfrmBaixaFornecedor"), [](const ui::MenuRights&) { return new BaixaContadaStandIn; });
    // The driver takes the place of the modal loop and returns at once, so no dialog waits for a
    // user.
    ModalRunner::setDriver([](QDialog&) { return 0; });
    BaixaContadaStandIn::abertos = 0;
    // Closes April 2026 for finance, the month that the listed titles fall due in.
    exec("INSERT INTO FECHAMENTO_MENSAL (FM_REGISTRO, MES, ANO, FINANCEIRO) VALUES (1, 4, 2026, 'S')");
    TfrmConsultaForTitulos f;
    f.show();
    f.CoOrdem->setCurrentIndex(0);
    f.MaDataI->setText("01/04/2026");
    f.MaDataF->setText("30/04/2026");
    f.BtnLocalizarClick();
    f.RaBaixa->setChecked(true);
    f.DBGrid1->selectionModel()->setCurrentIndex(f.DBGrid1->model()->index(0, 0),
                                                 QItemSelectionModel::NoUpdate);
    f.DBGrid1DblClick();
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Não é possível efetuar está operação, mês já está fechado."));
    EXPECT_EQ(BaixaContadaStandIn::abertos, 0);
    // Reopening the month is the only change between the two double clicks, so the closed month
    // alone explains why the first opened nothing.
    exec("UPDATE FECHAMENTO_MENSAL SET FINANCEIRO = 'N'");
    f.DBGrid1DblClick();
    EXPECT_EQ(BaixaContadaStandIn::abertos, 1);

    // The count is kept to show that a valid type raises no message.
    const int caixas = boxes_->count();
    // Leaving the field pads the code to four digits, so 20 becomes 0020, which exists. The 9
    // typed further down has no type behind it and brings up the message.
    f.MaTipo->setText("20");
    f.MaTipoExit();
    EXPECT_EQ(f.MaTipo->text(), "0020");
    EXPECT_EQ(boxes_->count(), caixas);
    f.MaTipo->setText("9");
    f.MaTipoExit();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Tipo inválido."));
    // The driver and the registration outlive the test and are undone here. The checks above are
    // all EXPECTs, so a failed one does not skip this.
    ModalRunner::setDriver({});
    ui::RegisterForms::remove(QStringLiteral("TfrmBaixaFornecedor"));
}

}  // namespace
}  // namespace kv::finance::payables
