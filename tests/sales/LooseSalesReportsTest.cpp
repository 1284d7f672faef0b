/*
 * Checks the loose sales report and the two selection forms that lead to printed reports. Exits
 * are stored through the regular checks and save, a filter selects among them, and the rendered
 * pages are turned back into text in which the tests look for values, names and documents. The
 * forms are driven through their fields and handlers, and their resulting filter, captions and
 * message boxes are compared.
 */
#include "SalesFixture.h"

#include "sales/BillingByProductReport.h"
#include "sales/LooseSalesExit.h"
#include "sales/LooseSalesReport.h"
#include "platform/MessageService.h"
#include "sales/forms/TFrmRelSaidaAvulsa.h"
#include "sales/forms/TfrmRelFaturamentoProduto.h"
#include "support/FormDriving.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include "support/LoggedUserSession.h"
#include "support/PdfText.h"
#include "ui/ReportDocument.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include "ui/forms/ReportPrinterBox.h"
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::sales::test {
namespace {

// The sales fixture with a second product (73 ARRUELA), an operation 0007
// that moves no stock, and exits stored by the exit's own save.
class LooseSalesReportsTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) VALUES (73, '0001', "
             "'000300', 'ARRUELA', 'P')");
        // Has neither a stock operation nor the integration flag, so saving an exit with it writes
        // just the exit and its items.
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO) VALUES (13, '0001', '0007', "
             "'REMESSA')");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
    }
    // Knows two products: key 71 is the screw, and every other key gets the texts of 73.
    static SaidaAvulsaItem item(int produto, double quantidade, const char* preco)
    {
        SaidaAvulsaItem i;
        i.produto = produto;
        i.codigo = produto == 71 ? QStringLiteral("000100") : QStringLiteral("000300");
        i.descricao = produto == 71 ? QStringLiteral("PARAFUSO") : QStringLiteral("ARRUELA");
        i.unidade = QStringLiteral("UN");
        i.quantidade = quantidade;
        i.unitario = Decimal::fromString(QString::fromLatin1(preco));
        return i;
    }
    // Stores an exit the way the program does and returns its key. Operation 0007 makes no titles,
    // so the save is given no instalment plan.
    int saida(const char* documento, const char* data, QList<SaidaAvulsaItem> itens)
    {
        SaidaAvulsa s;
        s.documento = QString::fromLatin1(documento);
        s.emissao = QString::fromLatin1(data);
        s.operacao = QStringLiteral("0007");
        s.cliente = QStringLiteral("12");
        s.itens = itens;
        ChavesSaida c;
        const auto f = verificarSaida(s, QTime(10, 0), &c);
        EXPECT_FALSE(f.has_value()) << (f ? f->mensagem.toStdString() : std::string());
        return gravarSaida(s, c, std::nullopt);
    }
    // December 2026 for company 0001, with every other criterion left at its default. The tests
    // start from this and change one thing at a time.
    static LooseSalesReportFilter filtro()
    {
        LooseSalesReportFilter f;
        f.empresa = QStringLiteral("0001");
        f.dataInicial = QStringLiteral("01/12/2026");
        f.dataFinal = QStringLiteral("31/12/2026");
        return f;
    }
    // Joins the text of all pages, so a search does not depend on where a page breaks. A sample
    // name has an effect only when KV_SHOTS names a folder.
    static QString texto(ui::BandedReport r, const char* amostra = nullptr)
    {
        const ui::ReportDocument d = r.render();
        // A copy to look at, when asked for.
        if (amostra && !qEnvironmentVariable("KV_SHOTS").isEmpty())
            d.savePdf(qEnvironmentVariable("KV_SHOTS") + '/' + QString::fromLatin1(amostra) + ".pdf");
        QString t;
        for (int i = 0; i < d.pageCount(); ++i)
            t += d.pageText(i) + '\n';
        return t;
    }
};

TEST_F(LooseSalesReportsTest, TheExitsValueCountsWholeQuantitiesAndDetailsAllItems)
{
    // A1 holds both products, B2 only 73, and C3 lies in November, so each exit answers a
    // different filter question below.
    saida("A1", "05/12/2026", {item(71, 2.5, "10.00"), item(73, 1, "3.00")});
    saida("B2", "06/12/2026", {item(73, 3.5, "1.00")});
    saida("C3", "02/11/2026", {item(71, 1, "9.00")});
    // 2.5 x 10 shows 20,00 and the exit counts 20,00 + 3,00.
    EXPECT_EQ(LooseSalesReport::valorDoItem(2.5, Decimal(10)).toString(2), "20.00");
    LooseSalesReportFilter f = filtro();
    // Prints the items below each exit; the codes and descriptions searched for below depend on
    // it.
    f.detalhar = true;
    const QString t = texto(LooseSalesReport::relatorio(f, QStringLiteral("ANA")), "saidas-avulsas");
    for (const char* s : {"Saidas  Avulsas", "Período : 01/12/2026 a 31/12/2026", "Usuário   : ANA", "Data Entrada",
                          "Documento", "Pedido  Venda", "Clientes", "Forma Pagto.", "Valor Total", "05/12/2026",
                          "ACME LTDA", "23,00", "20,00", "000100", "PARAFUSO", "ARRUELA", "4,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("C3"));  // outside the period

    // Any chosen product lists the exit with every item.
    f.produtos = {71};
    // The product filter selects exits, not lines: A1 qualifies through 71 and still prints its
    // line of 73, while B2 has no 71 and disappears.
    const QString p = texto(LooseSalesReport::relatorio(f, {}));
    EXPECT_TRUE(p.contains("A1"));
    EXPECT_TRUE(p.contains("ARRUELA"));
    EXPECT_FALSE(p.contains("B2"));

    // The selection's document range and the order are applied.
    f = filtro();
    // Documents are compared as text, and A1 sorts before B, so it falls out of the range.
    f.documentoInicial = QStringLiteral("B");
    EXPECT_FALSE(texto(LooseSalesReport::relatorio(f, {})).contains("A1"));
    f = filtro();
    f.ordem = LooseSalesReportFilter::Ordem::Documento;
    const QString o = texto(LooseSalesReport::relatorio(f, {}));
    // The position in the joined text stands for the printing order.
    EXPECT_LT(o.indexOf("A1"), o.indexOf("B2"));
}

TEST_F(LooseSalesReportsTest, AnExitWithoutItemsShowsZeroAndABlankCompanyKeepsToTheUsersCompanies)
{
    // Saved normally and then stripped of its items, because the checks refuse an exit without
    // any.
    const int k = saida("A1", "05/12/2026", {item(71, 1, "5.00")});
    exec(QStringLiteral("delete from SAIDA_AVULSA_ITENS where SA_REGISTRO = %1").arg(k));
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'FILIAL')");
    // Written directly to the table so that it can belong to a second company, and it has no items
    // either.
    exec("INSERT INTO SAIDA_AVULSA (SA_REGISTRO, SA_DOCUMENTO, CECODEMP, SA_DATA_EMISSAO) VALUES (50, 'Z9', "
         "'0002', '2026-12-07')");
    LooseSalesReportFilter f = filtro();
    // An empty company does not mean all of them without limit: what it covers depends on the user
    // who is logged in.
    f.empresa.clear();
    const QString t = texto(LooseSalesReport::relatorio(f, {}));
    EXPECT_TRUE(t.contains("0,00")) << t.toStdString();
    EXPECT_TRUE(t.contains("Z9"));  // every company for a user without company rows
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (8, 'BETO')");
    // Links user 8 to company 0001 only, which is what hides Z9 in the second report.
    exec("INSERT INTO USUARIOS_EMP (USU_EMPCOD, US_REGISTRO, CECODEMP) VALUES (1, 8, '0001')");
    // The same filter is rendered again under another user, so any difference comes from the
    // user's companies alone.
    kv::test::LoggedUserSession sessao(8);
    const QString u = texto(LooseSalesReport::relatorio(f, {}));
    EXPECT_FALSE(u.contains("Z9"));
    EXPECT_TRUE(u.contains("A1"));
}

TEST_F(LooseSalesReportsTest, TheLooseSalesFilterChecksItsDates)
{
    LooseSalesReportFilter f = filtro();
    // Filled in, but no real day. The end date below is the empty mask instead, and both count as
    // invalid.
    f.dataInicial = QStringLiteral("31/02/2026");
    EXPECT_EQ(LooseSalesReport::verificar(f)->mensagem, "Data inicial inválida.");
    EXPECT_EQ(LooseSalesReport::verificar(f)->foco, "MaDataI");
    f = filtro();
    f.dataFinal = QStringLiteral("  /  /    ");
    EXPECT_EQ(LooseSalesReport::verificar(f)->mensagem, "Data final inválida.");
    // The unchanged filter passes, so the refusals above come from the dates alone.
    EXPECT_FALSE(LooseSalesReport::verificar(filtro()).has_value());
}

TEST_F(LooseSalesReportsTest, TheReportFormsListProductsAndMendTheirFields)
{
    QStringList mensagens;
    // Captures a local list by reference, so it has to be removed before the test ends.
    MessageService::setAnswerer([&](const MessageRequest& r) {
        mensagens << r.text;
        return r.defaultButton;
    });
    TFrmRelSaidaAvulsa saidas;
    // The same code twice and then an unknown one, to see what is listed and what remains in the
    // field.
    for (const char* codigo : {"000100", "000100", "999999"}) {
        saidas.MaProduto->setText(QString::fromLatin1(codigo));
        saidas.incluirProduto();
    }
    // A product listed twice stays twice; an unknown code adds nothing and stays.
    EXPECT_EQ(kv::test::captions(saidas.lbProdutos), QStringList({"000100 - PARAFUSO", "000100 - PARAFUSO"}));
    EXPECT_EQ(saidas.MaProduto->text(), "999999");
    EXPECT_EQ(saidas.filtro().produtos, QList<int>({71, 71}));
    // Replaces the list instead of adding to it: the two screws become one entry beside the
    // washer.
    saidas.incluirTodos();
    EXPECT_EQ(kv::test::captions(saidas.lbProdutos), QStringList({"000100 - PARAFUSO", "000300 - ARRUELA"}));
    // Removing the first entry leaves product 73, which shows that the keys are removed together
    // with their captions.
    saidas.lbProdutos->item(0)->setSelected(true);
    saidas.removerSelecionados();
    EXPECT_EQ(saidas.filtro().produtos, QList<int>({73}));
    saidas.MaDataI->setText("31/02/2026");
    saidas.imprimir();
    // The only box so far, so the unknown product code above was turned down without one, and
    // printing stopped at the date.
    EXPECT_EQ(mensagens, QStringList({"Data inicial inválida."}));

    mensagens.clear();
    TfrmRelFaturamentoProduto produto;
    // Computed by the same function the form is expected to use, so the test holds in whatever
    // month it runs.
    const auto mes = BillingByProductReport::periodoPadrao(QDate::currentDate());
    // An impossible start date is mended when the field is left, and the end date is set along
    // with it, so the two again form one period.
    produto.MaDataI->setText("31/13/2026");
    produto.MaDataExit();
    EXPECT_EQ(produto.MaDataI->text(), mes.first);
    EXPECT_EQ(produto.MaDataF->text(), mes.second);
    // An unknown final code before any product was found bounds at key 0.
    produto.EdProdutoFinal->setText("999");
    produto.EdProdutoFinalExit();
    EXPECT_TRUE(produto.LbProdutoFinal->text().isEmpty());
    // With the upper bound at key 0 no product can match, so printing ends in the message about an
    // empty selection.
    produto.BitBtnImprimirClick();
    EXPECT_EQ(mensagens, QStringList({"Não existe registros para esta seleção."}));
    produto.EdProdutoInicial->setText("100");
    produto.EdProdutoInicialExit();
    EXPECT_EQ(produto.LbProdutoInicial->text(), "PARAFUSO");
    // The filter carries the key found for the typed code 100, not the code itself.
    EXPECT_EQ(produto.filtro().produtoInicial, 71);
    // The answerer refers to the local message list, which is about to go out of scope.
    MessageService::setAnswerer({});
}

}  // namespace
}  // namespace kv::sales::test
