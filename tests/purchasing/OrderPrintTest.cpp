/*
 * Checks printed orders at three levels: the lines produced by LinhasImpressaoPedidos, the helpers
 * that format numbers, documents and addresses, and the pages the report form hands over. The form
 * passes its document to the static hook destino() when one is set, otherwise to its own printer
 * panel; the tests use both ways to catch the output. PDF text is then read page by page, so that
 * each order's footer can be told from the other's. The last test follows the chosen printer from
 * the form to the user's stored setting and back.
 */
#include "OrderFollowUpFixture.h"
#include "purchasing/ImpressaoPedidoCompra.h"
#include "purchasing/forms/TfrmRelPedCompra.h"
#include "support/FormDriving.h"
#include "ui/forms/ReportPrinterBox.h"
#include "support/LoggedUserSession.h"
#include "support/PdfText.h"
#include "support/CupsTestServer.h"
#include "common/IniRoutines.h"
#include "platform/PrinterQueues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace kv::purchasing {
namespace {

class OrderPrintTest : public test::OrderFollowUpFixture {
protected:
    void SetUp() override
    {
        OrderFollowUpFixture::SetUp();
        configuracaoEmpresa().casasEntrada = QStringLiteral("000");
    }
    void TearDown() override
    {
        // The hook is static and outlives the test, while the lambda set in it refers to local
        // variables of the test. Left in place, it would be called with dangling references.
        TfrmRelPedCompra::destino() = {};
        OrderFollowUpFixture::TearDown();
    }
    static int preenchimentos(const QList<QVariantMap>& linhas)
    {
        // Fillers are recognised by their description alone, so this works on the finished lines
        // of any layout.
        return int(std::count_if(linhas.begin(), linhas.end(), [](const QVariantMap& l) {
            return l.value("IT_DESCRICAO").toString() == DescricaoPreenchimento();
        }));
    }
    QList<QVariantMap> linhasDe(int oc, LayoutPedido layout, bool meia = false)
    {
        ImpressaoPedidos imp;
        // The same number at both ends limits the print to one order.
        imp.inicial = imp.final = numeroDe(oc);
        imp.layout = layout;
        imp.meiaFolha = meia;
        return LinhasImpressaoPedidos(imp);
    }
};

TEST_F(OrderPrintTest, ItemsComeInOrderFollowedByTheFillersOfTheirSheet)
{
    const int cinco = pedidoGravado(QDate(2024, 3, 5), std::vector<int>(5, 1));
    const int trintaECinco = pedidoGravado(QDate(2024, 3, 5), std::vector<int>(35, 1));
    const int vinteECinco = pedidoGravado(QDate(2024, 3, 5), std::vector<int>(25, 1));
    const struct {
        int oc;
        LayoutPedido layout;
        bool meia;
        int linhas, fillers;
    } casos[] = {{cinco, LayoutPedido::Retrato, false, 31, 26},
                 {cinco, LayoutPedido::Retrato, true, 6, 1},
                 {cinco, LayoutPedido::CentroCusto, false, 21, 16},
                 {trintaECinco, LayoutPedido::Retrato, false, 35, 0},
                 {vinteECinco, LayoutPedido::Retrato, false, 31, 6},
                 {vinteECinco, LayoutPedido::UltimasCompras, false, 25, 0}};
    for (const auto& c : casos) {
        const QList<QVariantMap> l = linhasDe(c.oc, c.layout, c.meia);
        EXPECT_EQ(l.size(), c.linhas) << int(c.layout) << c.meia;
        EXPECT_EQ(preenchimentos(l), c.fillers) << int(c.layout) << c.meia;
    }
    const QList<QVariantMap> l = linhasDe(cinco, LayoutPedido::Retrato);
    EXPECT_EQ(l[0].value("IT_CODIGO").toInt(), 1);
    EXPECT_EQ(l[4].value("IT_CODIGO").toInt(), 5);
    EXPECT_EQ(l[5].value("IT_DESCRICAO").toString(), QString(30, ' ') + "************");
    EXPECT_FALSE(l[5].value("IT_QUANTIDADE").isValid()) << "a filler prints no quantity";
    // The order number is repeated on fillers, which keeps them with their order when several are
    // printed together.
    EXPECT_EQ(l[5].value("NroPedido"), l[0].value("NroPedido")) << "a filler carries its order";

    // The later order is given as the start. The bounds are not swapped, so the range is empty and
    // not even fillers come back.
    ImpressaoPedidos invertida;
    invertida.inicial = numeroDe(vinteECinco);
    invertida.final = numeroDe(cinco);
    EXPECT_TRUE(LinhasImpressaoPedidos(invertida).isEmpty());
}

TEST_F(OrderPrintTest, NumbersDocumentsAndAddressesAsPrinted)
{
    // Shorter numbers are padded to six digits, longer ones are kept whole, and an empty one stays
    // empty instead of becoming zeros.
    const std::pair<const char*, const char*> numeros[] = {{"7", "000007"}, {"123456", "123456"},
                                                           {"1234567", "1234567"}, {"", ""}};
    for (const auto& [numero, impresso] : numeros)
        EXPECT_EQ(NumeroPedidoImpresso(numero), impresso);
    // A document of 15 digits loses its leading zero and prints like the one of 14. Eleven digits
    // do not make a CNPJ and print as nothing.
    const std::pair<const char*, const char*> documentos[] = {{"012345678000199", "12.345.678/0001-99"},
                                                              {"12345678000199", "12.345.678/0001-99"},
                                                              {"12345678901", ""},
                                                              {"", ""}};
    for (const auto& [documento, impresso] : documentos)
        EXPECT_EQ(CnpjImpresso(documento), impresso) << documento;
    // Empty parts take their separators with them: the missing third part leaves no double dash,
    // and an address with no parts is an empty text.
    EXPECT_EQ(EnderecoImpresso("RUA A", "10", "", "SAO PAULO", "SP"), "RUA A, 10 - SAO PAULO - SP");
    EXPECT_EQ(EnderecoImpresso("", "", "", "", ""), "");
}

TEST_F(OrderPrintTest, TheSuppliersLowestCodeTheRequisitionAndTheLastPurchase)
{
    // Two earlier orders received by the invoice's save, one invoice before
    // the printed order and one after it.
    recebido(pedidoGravado(QDate(2024, 2, 20), {8}), 1, 8, 4411, QDate(2024, 3, 1));
    const int oc = pedidoGravado(QDate(2024, 3, 5), {2});
    recebido(pedidoGravado(QDate(2024, 3, 20), {9}), 1, 9, 4412, QDate(2024, 4, 1));
    // The save linked the product to the supplier; the registry gives it a code.
    exec("UPDATE OR INSERT INTO FORPRDP (CFCODIGO, PR_REGISTRO, CODFORPRD) VALUES (31, 91, 'B-20') "
         "MATCHING (CFCODIGO, PR_REGISTRO)");
    // A-01 sorts before B-20 but belongs to supplier 32. It would come out as the lowest code if
    // the lookup ignored the order's supplier.
    exec("INSERT INTO FORPRDP (CFCODIGO, PR_REGISTRO, CODFORPRD) VALUES (32, 91, 'A-01')");
    const QList<QVariantMap> l = linhasDe(oc, LayoutPedido::UltimasCompras);
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0].value("CODPRODFOR").toString(), "B-20") << "only the order's supplier's code";
    EXPECT_EQ(l[0].value("UC_NF_NUMERO").toInt(), 4411) << "the invoice after the order does not count";
    EXPECT_EQ(Decimal::fromString(l[0].value("UC_IT_QUANTIDADE").toString()), Decimal(8));
    EXPECT_EQ(Decimal::fromString(l[0].value("UC_IT_VLRUNITARIO").toString()), Decimal::fromString("50"));

    exec("INSERT INTO FORPRDP (CFCODIGO, PR_REGISTRO, CODFORPRD) VALUES (31, 92, 'C-9')");
    // The item now points to product 92, so its code has to change to C-9; this also checks the
    // lookup in the portrait layout.
    exec(QString("UPDATE ORDCITENS SET PR_REGISTRO = 92 WHERE OC_REGISTRO = %1").arg(oc));
    EXPECT_EQ(linhasDe(oc, LayoutPedido::Retrato)[0].value("CODPRODFOR").toString(), "C-9");
}

TEST_F(OrderPrintTest, OnlyTheUsersCompaniesPrint)
{
    const int oc = pedidoGravado(QDate(2024, 3, 5));
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (8, 'BIA')");
    // User 8 is linked to company 0002 alone. The order then gives no lines at all, fillers
    // included.
    exec("INSERT INTO USUARIOS_EMP (USU_EMPCOD, US_REGISTRO, CECODEMP) VALUES (1, 8, '0002')");
    kv::test::LoggedUserSession bia(8);
    EXPECT_TRUE(linhasDe(oc, LayoutPedido::Retrato).isEmpty());
}

TEST_F(OrderPrintTest, TwoOrdersPrintWithTheirOwnFootersFromTheForm)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (9, 'CAIO')");
    const int a = pedidoGravado(QDate(2024, 3, 5), {2});
    const int b = pedidoGravado(QDate(2024, 3, 6), {3});
    exec(QString("UPDATE ORDCOMPRA SET OC_OBSERCACAO = 'ENTREGAR DE MANHA' WHERE OC_REGISTRO = %1").arg(a));
    // The second order gets another user and another note, so any mix-up between the two footers
    // shows in the page texts.
    exec(QString("UPDATE ORDCOMPRA SET OC_OBSERCACAO = 'LIGAR ANTES', US_REGISTRO = 9 WHERE OC_REGISTRO = %1").arg(b));
    exec(QString("UPDATE ORDCITENS SET IT_VLRIPI = 12.5 WHERE OC_REGISTRO = %1").arg(b));

    QTemporaryDir pasta;
    QList<bool> previas;
    // Notes whether a preview was asked for and writes the document to one fixed file. Each later
    // print replaces it, so pages must be read before the next click.
    TfrmRelPedCompra::destino() = [&](const ui::ReportDocument& doc, bool previa) {
        previas << previa;
        doc.savePdf(pasta.filePath("pedidos.pdf"));
    };
    TfrmRelPedCompra form;
    form.EdtInicial->setText(QString::number(numeroDe(a)));
    form.edtFinal->clear();
    form.Imprimir(false);
    EXPECT_TRUE(previas.isEmpty()) << "a blank number prints nothing";
    form.edtFinal->setText(QString::number(numeroDe(b)));
    form.RbCentroCusto->click();
    // isVisibleTo asks whether the box would show if the form did; isVisible would be false for
    // any child of a form not yet shown.
    EXPECT_FALSE(form.ckbFolha->isVisibleTo(&form));
    form.RbRetrato->click();
    EXPECT_TRUE(form.ckbFolha->isVisibleTo(&form));
    form.btnVisualiza->click();
    ASSERT_EQ(previas, QList<bool>{true});
    // A copy is kept for viewing only when KV_SHOTS names a folder; the checks do not depend on
    // it.
    if (!qEnvironmentVariable("KV_SHOTS").isEmpty())
        QFile::copy(pasta.filePath("pedidos.pdf"), qEnvironmentVariable("KV_SHOTS") + "/purchase_order_print.pdf");
    const QStringList paginas = kv::test::pdfPages(pasta.filePath("pedidos.pdf"));
    ASSERT_EQ(paginas.size(), 2) << "each order on its own page";
    EXPECT_TRUE(paginas[0].contains(NumeroPedidoImpresso(QString::number(numeroDe(a)))));
    EXPECT_TRUE(paginas[0].contains("ENTREGAR DE MANHA"));
    EXPECT_TRUE(paginas[0].contains("ANA"));
    EXPECT_FALSE(paginas[0].contains("LIGAR ANTES"));
    EXPECT_TRUE(paginas[1].contains("LIGAR ANTES"));
    EXPECT_TRUE(paginas[1].contains("CAIO"));
    EXPECT_TRUE(paginas[1].contains("12,50")) << "the order's own IPI total";
    EXPECT_TRUE(paginas[1].contains("5 de março de 2024") || paginas[1].contains("6 de março de 2024"));
    // One item and 30 fillers make up the 31 lines of a full portrait sheet.
    EXPECT_EQ(paginas[0].count("************"), 30);
    EXPECT_TRUE(paginas[0].contains("2,000"));
    EXPECT_TRUE(paginas[0].contains("ACO FORTE LTDA"));

    form.BtnImprimir->click();
    EXPECT_EQ(previas, (QList<bool>{true, false}));
    kv::test::takeShot(form, "purchase_order_report_dialog");
    // Without the test's hook the pages go to the form's printer panel.
    TfrmRelPedCompra::destino() = {};
    QList<bool> pelaImpressora;
    form.impressora->destino = [&](const ui::ReportDocument& doc, bool previa, int vias) {
        pelaImpressora << previa;
        EXPECT_EQ(vias, 1);
        EXPECT_GE(doc.pageCount(), 1);
    };
    form.BtnImprimir->click();
    form.btnVisualiza->click();
    EXPECT_EQ(pelaImpressora, (QList<bool>{false, true}));
    TfrmRelPedCompra::destino() = [&](const ui::ReportDocument& doc, bool previa) {
        previas << previa;
        doc.savePdf(pasta.filePath("pedidos.pdf"));
    };

    // Landscape: an order of 21 lines with its footer fills a sheet.
    const std::pair<QRadioButton*, int> paisagens[] = {{form.RbCentroCusto, 1}, {form.RbUltimasCompras, 2}};
    for (const auto& [layout, quantas] : paisagens) {
        layout->click();
        form.btnVisualiza->click();
        const QStringList p = kv::test::pdfPages(pasta.filePath("pedidos.pdf"));
        // Still one page per order: if the footer did not fit below the 21 lines, there would be
        // more than two.
        ASSERT_EQ(p.size(), 2);
        EXPECT_TRUE(p[1].contains("LIGAR ANTES"));
        EXPECT_TRUE(p.join("").contains(layout == form.RbCentroCusto ? "Centro de Custo" : "Última compra"));
        if (!qEnvironmentVariable("KV_SHOTS").isEmpty())
            QFile::copy(pasta.filePath("pedidos.pdf"),
                        qEnvironmentVariable("KV_SHOTS") + QString("/purchase_order_print_%1.pdf").arg(quantas));
    }
}

// The order prints' printer is kept for the user in the form's section.
TEST_F(OrderPrintTest, TheFormKeepsTheUsersPrinterOfTheOrderPrints)
{
    kv::test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    // Two queues are needed to tell a remembered choice from the default one, which is the first,
    // Laser.
    for (const char* fila : {"Laser", "Outra"})
        ASSERT_TRUE(server.addRawQueue(fila, server.folder() + "/out/" + fila + ".prn")) << server.error().toStdString();
    kv::test::LoggedUserSession ana(7);
    // Clears the current choice, so the first form starts from its default and not from a printer
    // picked earlier.
    PrinterQueues::choose({});
    {
        TfrmRelPedCompra form;
        EXPECT_EQ(form.impressora->CBprinter->currentText(), "Laser");
        form.impressora->CBprinter->setCurrentText("Outra");
    }
    // The key ends in the user's number, which keeps one entry per user in the same section.
    EXPECT_EQ(LerIni("RelPedCompra", "Impressora_7", "", "KVMARLO.INI"), "Outra");
    // Cleared again, so that Outra in the next form has to come from the stored entry.
    PrinterQueues::choose({});
    TfrmRelPedCompra outra;
    EXPECT_EQ(outra.impressora->CBprinter->currentText(), "Outra");
    PrinterQueues::choose({});
}

}  // namespace
}  // namespace kv::purchasing
