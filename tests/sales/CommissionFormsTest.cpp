/*
 * Presses the buttons of the commission and sales report forms and catches what they would show.
 * SetUp replaces the sales preview with a lambda that stores each ReportDocument in documentos, so
 * a test can read the printed page as text, and an unchanged list proves that nothing was printed.
 * Refusals are read from the scripted message boxes instead. Data comes from the fixture's
 * helpers, which save orders, invoices, titles and commissions before the form's button is
 * clicked.
 */
#include "ContractCommissionFixture.h"
#include "sales/forms/CommissionPreview.h"
#include "sales/forms/SalesForms.h"
#include "sales/forms/TFrmConsultaComissaoContrato.h"
#include "sales/forms/TFrmRelComissaoContrato.h"
#include "sales/forms/TFrmRelPedidoVendasProduto.h"
#include "sales/forms/TFrmRelVendaPeriodo.h"
#include "sales/forms/TPrintRltComissoes.h"
#include "sales/forms/TRltComissoes.h"
#include "support/ScriptedAnswerer.h"
#include "ui/ReportDocument.h"
#include "ui/forms/RegisterForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace kv::sales {
namespace {

// The commission and sales report forms over the real engine, offscreen.
class CommissionFormsTest : public test::ContractCommissionFixture {
protected:
    void SetUp() override
    {
        ContractCommissionFixture::SetUp();
        setPreviewDeVendas([this](const ui::ReportDocument& d) { documentos << d; });
    }
    void TearDown() override
    {
        // The hook is not part of the fixture and the lambda holds this, so it has to be removed
        // before the fixture goes away; otherwise a later preview would write into a destroyed
        // list.
        setPreviewDeVendas({});
        ContractCommissionFixture::TearDown();
    }
    QList<ui::ReportDocument> documentos;
};

TEST_F(CommissionFormsTest, SellerReportOptionsAndPrinting)
{
    kv::test::ScriptedAnswerer& boxes = *boxes_;
    TPrintRltComissoes f;
    const QDate hoje = QDate::currentDate();
    // The period defaults to the whole current month, first to last day; in February 2026 that is
    // 01/02/2026 to 28/02/2026.
    EXPECT_EQ(f.MaskEditDataInicial->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(f.MaskEditDataFinal->text(),
              QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString("dd/MM/yyyy"));
    // The summary box has three states, and each one is a different choice: partly checked is the
    // default, checked prints the summary alone, unchecked prints the detail.
    EXPECT_EQ(f.CheckBoxResumo->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(f.RadioButtonPercLancamento->isChecked());
    EXPECT_FALSE(f.CheckBoxPendentes->isEnabled());
    // The chosen basis decides which options can be used: Faturamento opens the pending box and
    // closes the table and issue date fields, and Aberto reverses the first two.
    f.RadioButtonFaturamento->setChecked(true);
    EXPECT_TRUE(f.CheckBoxPendentes->isEnabled());
    EXPECT_FALSE(f.RadioButtonTabela->isEnabled());
    EXPECT_FALSE(f.MaskEditEmissaoInicial->isEnabled());
    f.RadioButtonAberto->setChecked(true);
    EXPECT_TRUE(f.RadioButtonTabela->isEnabled());
    EXPECT_FALSE(f.CheckBoxPendentes->isEnabled());
    f.CheckBoxResumo->setCheckState(Qt::Checked);
    // The caption changes with the state; the ampersand is Qt's mark for the shortcut letter.
    EXPECT_EQ(f.CheckBoxResumo->text(), "Apenas resu&mo");
    f.CheckBoxResumo->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.CheckBoxResumo->text(), "Anexar resu&mo");

    f.RadioButtonFaturamento->setChecked(true);
    f.MaskEditDataInicial->setText("01/03/2026");
    f.MaskEditDataFinal->setText("31/03/2026");
    f.btImprimir->click();
    ASSERT_EQ(boxes.count(), 1);
    // No invoice exists yet, so the same period that prints further down only gives this message
    // here.
    EXPECT_EQ(boxes.last().text, "Não existe dados a serem listados.");
    EXPECT_TRUE(documentos.isEmpty());

    // CARLOS's invoice of 3 March at 5 %, saved by the invoice save for an
    // order saved by the order save.
    const int pv = gravarPedidoDe(1, "50.00", QDate(2026, 3, 2)).registro;
    // The callback edits the invoice header before it is saved: an issue date inside the March
    // period, seller 21 and a rate of 5. Without them the report would have no commission to list.
    // On failure the boxes shown are added to the output.
    ASSERT_GT(faturarPedido(pv, 701,
                            [](db::DataSet& h) {
                                h.setValue("NF_DTAEMISSAO", QDateTime(QDate(2026, 3, 3), QTime(10, 0)));
                                h.setValue("VE_REGISTRO", 21);
                                h.setValue("NF_COMISSAO_VENDEDOR1", kv::test::dec("5"));
                            }),
              0)
        << caixasMostradas();
    f.MaTabela->setText("b");
    f.btImprimir->click();
    ASSERT_EQ(documentos.size(), 1);
    EXPECT_TRUE(documentos.first().pageText(0).contains("CARLOS"));
    // The report window belongs to the parameter form and keeps what it showed.
    EXPECT_EQ(f.RltComissoes->parent(), &f);
    EXPECT_EQ(f.RltComissoes->documento().pageText(0), documentos.first().pageText(0));
    EXPECT_EQ(f.configuracao().tipo, SellerCommissionSettings::Tipo::Faturamento);
    // Follows from the box left unchecked above.
    EXPECT_EQ(f.configuracao().resumo, SellerCommissionSettings::Resumo::Detalhe);

    // The Faturamento basis keeps this field disabled, so the test enables it by hand to have its
    // impossible date checked. The count of documents stays at 1 because the refusal comes before
    // printing.
    f.MaskEditEmissaoInicial->setEnabled(true);
    f.MaskEditEmissaoInicial->setText("31/02/2026");
    f.btImprimir->click();
    EXPECT_EQ(boxes.last().text, "Data Inválida.");
    EXPECT_EQ(documentos.size(), 1);
    kv::test::takeShot(f, "TPrintRltComissoes");
}

TEST_F(CommissionFormsTest, ContractCommissionsSearchTotalsAndPrint)
{
    kv::test::ScriptedAnswerer& boxes = *boxes_;
    // Three commissions without a title and one of a title received.
    for (int i = 0; i < 3; ++i)
        comissao(0, QDate(2026, 3, 5), 21, "5", 0, "0", "100");
    // The title was received on its due date, which makes this commission the paid one. 5 % of 300
    // is 15, as much as the three open ones together at 5 % of 100 each.
    comissao(titulo("00000801", QDate(2026, 3, 10), "300", QDate(2026, 3, 10)), QDate(2026, 3, 5), 21, "5", 0,
             "0", "300");
    TFrmConsultaComissaoContrato f;
    f.MaEmpresa->setText("12");
    emit f.MaEmpresa->editingFinished();
    // The code is padded to four digits before it is looked up, so the field shows 0012 even
    // though no such company exists.
    EXPECT_EQ(f.MaEmpresa->text(), "0012");
    EXPECT_EQ(boxes.last().text, "Empresa não cadastrado.");
    f.MaEmpresa->clear();
    f.MaVendedor->setText("9");  // a seller of another company
    emit f.MaVendedor->editingFinished();
    EXPECT_EQ(boxes.last().text, "Vendedor não cadastrado.");
    f.MaVendedor->clear();
    emit f.MaVendedor->editingFinished();
    // With a date kind selected the dates are checked, and a blank one stops the search. Setting
    // the index to -1 drops the date filter, so the same blank date no longer matters.
    f.CoData->setCurrentIndex(0);
    f.MaDataI->setText("  /  /    ");
    f.btLocalizar->click();
    EXPECT_EQ(boxes.last().text, "Data inicial inválida.");
    f.CoData->setCurrentIndex(-1);
    f.btLocalizar->click();
    ASSERT_EQ(f.DBGrid1->rowCount(), 4);
    EXPECT_EQ(f.lbAbertos[0]->text(), "3");
    EXPECT_EQ(f.lbAbertos[1]->text(), "15,00");
    // The percentages count rows, not money: 3 of 4 rows are open, hence 75 %, although open and
    // paid are worth 15,00 each.
    EXPECT_EQ(f.lbAbertos[2]->text(), "75,00 %");
    EXPECT_EQ(f.lbPagos[2]->text(), "25,00 %");
    EXPECT_EQ(f.lbTotal[1]->text(), "30,00");
    EXPECT_EQ(f.lbTotal[2]->text(), "100,00 %");
    EXPECT_EQ(f.DBGrid1->horizontalHeaderItem(8)->text(), "Valor Comissão");
    // Printing first opens an options dialog that would wait for a user. The driver must be in
    // place before the click; it picks the ungrouped layout and accepts. The cast relies on this
    // being the only dialog the button opens.
    ModalRunner::setDriver([](QDialog& d) {
        static_cast<TFrmRelComissaoContrato&>(d).rbNaoAgrupado->setChecked(true);
        d.accept();
        return 1;
    });
    f.btImprimir->click();
    ASSERT_EQ(documentos.size(), 1);
    EXPECT_EQ(documentos.first().title, "ComissaoContrato");
    EXPECT_TRUE(documentos.first().pageText(0).contains("Usuário:"));
    kv::test::takeShot(f, "TFrmConsultaComissaoContrato");
}

TEST_F(CommissionFormsTest, OrdersByProductFormAndRegistrations)
{
    kv::test::ScriptedAnswerer& boxes = *boxes_;
    TFrmRelPedidoVendasProduto f;
    EXPECT_TRUE(f.rbDescricao->isChecked());
    // A blank mask is refused with a box before any report is built, so the later count of one
    // document comes from the valid period alone.
    f.MaDataI->setText("  /  /    ");
    f.btImprimir->click();
    EXPECT_EQ(boxes.last().caption, "AVISO");
    EXPECT_EQ(boxes.last().text, "A Data Inicial Informada é Invalida");
    f.MaDataI->setText("01/03/2026");
    f.MaDataF->setText("31/03/2026");
    f.btImprimir->click();
    ASSERT_EQ(documentos.size(), 1);
    ASSERT_EQ(documentos.first().pageCount(), 1);  // no orders: the page with the count 0
    EXPECT_TRUE(documentos.first().pageText(0).contains("RELAÇÃO DE PEDIDOS POR PRODUTO"));
    EXPECT_TRUE(documentos.first().pageText(0).contains("Total de Produtos"));
    kv::test::takeShot(f, "TFrmRelPedidoVendasProduto");
    // Registers the forms by name, which is how they are created elsewhere; a misspelt or dropped
    // name would show only when the form is asked for.
    installSalesForms();
    for (const char* nome : {"TPrintRltComissoes", "TFrmConsultaComissaoContrato",
                             "TFrmRelPedidoVendasProduto", "TFrmRelVendaPeriodo"})
        EXPECT_TRUE(ui::RegisterForms::contains(QString::fromLatin1(nome))) << nome;
}

TEST_F(CommissionFormsTest, SalesByPeriodAsksForTheIndex)
{
    kv::test::ScriptedAnswerer& boxes = *boxes_;
    // Gives the index list its single entry, the one selected below as position 0.
    exec("INSERT INTO INDICESECONOMICOS (IE_REGISTRO, IE_CODIGO, IE_DESCRICAO) VALUES (1, 1, 'DOLAR')");
    TFrmRelVendaPeriodo f;
    EXPECT_FALSE(f.coMoeda->isEnabled());
    f.cbMoeda->setChecked(true);
    EXPECT_TRUE(f.coMoeda->isEnabled());
    f.btImprimir->click();
    // Ticking the box makes an index mandatory, and none is preselected, so the first click ends
    // in this message without a document.
    EXPECT_EQ(boxes.last().text, "Selecione uma moeda.");
    EXPECT_EQ(boxes.last().caption, "KvMarlo");
    EXPECT_TRUE(documentos.isEmpty());
    f.coMoeda->setCurrentIndex(0);
    f.btImprimir->click();
    ASSERT_EQ(documentos.size(), 1);
    // The page names the index by its description, taken from the row inserted above.
    EXPECT_TRUE(documentos.first().pageText(0).contains("Valores em DOLAR"));
    kv::test::takeShot(f, "TFrmRelVendaPeriodo");
}

}  // namespace
}  // namespace kv::sales
