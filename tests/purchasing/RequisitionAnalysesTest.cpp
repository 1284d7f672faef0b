/*
 * These tests store requisitions through the data module, record decisions on their items with
 * GravarDecisoes, and check what the two analysis reports make of them. For the usage report, the
 * lines come from linhas, relatorio turns them into a printable report, and the helper texto
 * renders it so that the page text can be searched. For the requisition analysis, an order is
 * saved against an item, and both the printed text and the rows of the bare query are compared.
 * The base fixture supplies the database and its master rows, and the session user decides which
 * companies the usage report may show. Decisions must be stored before the lines are read, since
 * the reports work from the stored rows.
 */
#include "PurchasingFixture.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/RequisitionAnalysisReport.h"
#include "purchasing/UsageAnalysisReport.h"
#include "purchasing/ValidacaoPedidoCompra.h"
#include "support/LoggedUserSession.h"
#include "support/PdfText.h"
#include "ui/ReportDocument.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kv::purchasing {
namespace {

// Two cost centres (10 ALMOXARIFADO with 4 employees, 20 OFICINA), a
// requisition of company 0001 with item 1 (product 91, 10 requested, cost
// centre 10) and item 2 (product 92, 5 requested, cost centre 20), both
// stored by the requisition's own save; 10 of product 91 in stock at 3.00.
class RequisitionAnalysesTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, DE_COLABORADORES) VALUES "
             "(10, '0001', 10, 'ALMOXARIFADO', 4)");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, DE_COLABORADORES) VALUES "
             "(20, '0001', 20, 'OFICINA', 2)");
        // The PDF test expects this unit between the product's description and its quantity.
        exec("UPDATE PRODUTOS SET PR_UNDCOMPRA = 'UN' WHERE PR_REGISTRO = 91");
        rq_ = requisicao({{91, 10, 10}, {92, 5, 20}});
        entradaEstoque(91, 10);
        hoje_ = QDate::currentDate();
    }
    // Stores a requisition the way the application does, through a fresh data module, and returns
    // its key. Each tuple is product, quantity and cost centre, in that order; the cost centre
    // belongs to the item, so one requisition can spread over several centres.
    int requisicao(const std::vector<std::tuple<int, double, int>>& itens)
    {
        TDmRequisicao dm;
        dm.ExecutarDataServer();
        dm.NovaRequisicao(7);
        dm.requisicao.MR_REGISTRO = 50;
        QString aviso;
        for (const auto& [produto, quantidade, custo] : itens) {
            ItemRequisicao* i = dm.NovoItem(QString(), aviso);
            i->PR_REGISTRO = produto;
            i->IT_QTDREQUISITADA = quantidade;
            i->DE_REGISTRO = custo;
            // Set by hand because the quantity is assigned to the field directly here, not typed
            // in a dialog.
            i->quantidadeInformada = true;
        }
        dm.Gravar();
        return dm.requisicao.RQ_REGISTRO;
    }
    // Builds a marked decision row without reading the database: the open quantity is simply the
    // whole requested one, whatever was decided before. Three decisions on item 1 in a row
    // therefore each start from 10 open.
    LinhaDecisao decisao(int rq, int item, int produto, double requisitada, double quantidade, const char* operacao)
    {
        LinhaDecisao l;
        l.IT_ITEM = item;
        l.PR_REGISTRO = produto;
        l.QtdeRequisitada = requisitada;
        l.QtdeAprovar = requisitada;
        l.QtdeAprovada = quantidade;
        l.DataAprovada = QDateTime(hoje_, QTime(9, 0));
        l.CodOperacao = operacao;
        l.marcada = true;
        (void)rq;
        return l;
    }
    // The day that lies the given number of days from hoje_, in the text form the filters take: -1
    // is yesterday, 1 is tomorrow.
    QString periodo(int dias = 0) const { return hoje_.addDays(dias).toString("dd/MM/yyyy"); }
    // The period runs from yesterday to tomorrow, so a requisition saved by SetUp stays inside it
    // even if midnight passes between the save and the reading of hoje_.
    UsageAnalysisFilter utilizacao(bool porProduto = false) const
    {
        UsageAnalysisFilter f;
        f.porProduto = porProduto;
        f.dataInicial = periodo(-1);
        f.dataFinal = periodo(1);
        return f;
    }
    // Joins the text of the rendered pages with a line break after each page, so words at a page's
    // end do not run into the next. The PDF copy needs both a sample name and the KV_SHOTS
    // variable; without either, nothing is written to disk.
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
    int rq_ = 0;
    // Read once in SetUp, so that decisions, filters and the report's reference day agree within a
    // test.
    QDate hoje_;
};

TEST_F(RequisitionAnalysesTest, UsageCountsOnlyServedQuantitiesPricedAtTodaysCost)
{
    // Item 1: 4 served from stock, 3 bought, 1 rejected; item 2 nothing served.
    GravarDecisoes(rq_, ModoDecisao::Atender, {decisao(rq_, 1, 91, 10, 4, "0020")}, 7);
    GravarDecisoes(rq_, ModoDecisao::Comprar, {decisao(rq_, 1, 91, 10, 3, "0010")}, 7);
    GravarDecisoes(rq_, ModoDecisao::Rejeitar, {decisao(rq_, 1, 91, 10, 1, "")}, 7);
    const QList<UsageAnalysisLine> l = UsageAnalysisReport::linhas(utilizacao(), hoje_);
    // Asserted rather than expected, because the checks below read l[0] and an empty list would
    // have no such element.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].custo, "ALMOXARIFADO");
    EXPECT_EQ(l[0].colaboradores, 4);
    // Only the 4 served units count, at 3.00 each, which makes 12.00. With the 3 bought units
    // added it would be 7.00 and 21.00.
    EXPECT_EQ(l[0].quantidade.toString(2), "4.00");
    EXPECT_EQ(l[0].divisao, 1);
    EXPECT_EQ(l[0].custoMedio.toString(2), "3.00");
    EXPECT_EQ(l[0].custoTotal.toString(2), "12.00");

    // The period is the requisition's date, not the decision's.
    UsageAnalysisFilter antes = utilizacao();
    antes.dataInicial = periodo(-30);
    antes.dataFinal = periodo(-2);
    EXPECT_TRUE(UsageAnalysisReport::linhas(antes, hoje_).isEmpty());

    // A cost centre filter only by cost centre; by product it is ignored.
    UsageAnalysisFilter outro = utilizacao();
    // Cost centre 20 holds only item 2, of which nothing was served, so the filter leaves no line.
    // Grouped by product, the same filter with 20 still in it gives the line of product 91 again.
    outro.custo = 20;
    EXPECT_TRUE(UsageAnalysisReport::linhas(outro, hoje_).isEmpty());
    outro.porProduto = true;
    EXPECT_EQ(UsageAnalysisReport::linhas(outro, hoje_).size(), 1);

    const QString t = texto(UsageAnalysisReport::relatorio(utilizacao(), l), "utilizacao-departamento");
    // The texts hold accented letters in UTF-8, hence fromUtf8; streaming s names the missing text
    // when a check fails.
    for (const char* s : {"Análise de Utilização Por Departamento", "Empresa:", "MATRIZ", "Centro de Custo:",
                          "ALMOXARIFADO", "Colaboradores:", "PARAFUSO", "R$ 3,00", "SUB TOTAL:", "TOTAL EMPRESA:",
                          "TOTAL GERAL:", "R$ 12,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

TEST_F(RequisitionAnalysesTest, UsageGroupsByCompanyThenCostCentreOrProductAndKeepsToTheUsersCompanies)
{
    // A second requisition of product 91 for the other cost centre.
    const int outra = requisicao({{91, 2, 20}});
    // This second receipt must leave the average cost at 3.00, since the product total of 18.00
    // further down rests on it.
    entradaEstoque(91, 5);
    GravarDecisoes(rq_, ModoDecisao::Atender, {decisao(rq_, 1, 91, 10, 4, "0020")}, 7);
    GravarDecisoes(outra, ModoDecisao::Atender, {decisao(outra, 1, 91, 2, 2, "0020")}, 7);
    // The order of the lines matters as much as their content, so the names are collected as they
    // come and not sorted first.
    QStringList ordem;
    for (const UsageAnalysisLine& x : UsageAnalysisReport::linhas(utilizacao(), hoje_))
        ordem << x.custo;
    EXPECT_EQ(ordem, QStringList({"ALMOXARIFADO", "OFICINA"}));
    // By product one product group holds both cost centres.
    const auto porProduto = UsageAnalysisReport::linhas(utilizacao(true), hoje_);
    const QString t = texto(UsageAnalysisReport::relatorio(utilizacao(true), porProduto), "utilizacao-produto");
    // A group closes with one subtotal line, so a single one shows that the 4 and the 2 units were
    // put together although they belong to different cost centres.
    EXPECT_EQ(t.count("SUB TOTAL:"), 1);
    EXPECT_TRUE(t.contains("Análise de Utilização Por Produto"));
    EXPECT_TRUE(t.contains("R$ 18,00")) << t.toStdString();  // 6 x 3.00

    // A user limited to company 0002 sees nothing of 0001 with no company chosen.
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (8, 'BETO')");
    exec("INSERT INTO USUARIOS_EMP (USU_EMPCOD, US_REGISTRO, CECODEMP) VALUES (1, 8, '0002')");
    // The session lasts until the end of the test, so the three readings below run as user 8,
    // whose only company is 0002.
    kv::test::LoggedUserSession sessao(8);
    EXPECT_TRUE(UsageAnalysisReport::linhas(utilizacao(), hoje_).isEmpty());
    // Nor when he lists 0001 himself: a company outside his is left out.
    UsageAnalysisFilter escolhida = utilizacao();
    escolhida.empresas = {QStringLiteral("0001")};
    EXPECT_TRUE(UsageAnalysisReport::linhas(escolhida, hoje_).isEmpty());
    // Naming his own company beside 0001 does not let 0001 in: what remains is 0002, which has no
    // requisition here.
    escolhida.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
    EXPECT_TRUE(UsageAnalysisReport::linhas(escolhida, hoje_).isEmpty());
}

// verificar returns an optional refusal: a message when a field is wrong, no value when the filter
// can be used.
TEST_F(RequisitionAnalysesTest, UsageDatesAreChecked)
{
    UsageAnalysisFilter f = utilizacao();
    f.dataInicial = "32/01/2026";
    EXPECT_EQ(UsageAnalysisReport::verificar(f)->mensagem, "Data inicial inválida.");
    // The filter is built anew so that the start date is good again and only the end date can be
    // refused. The text set next is a date mask with nothing typed in it.
    f = utilizacao();
    f.dataFinal = "  /  /    ";
    EXPECT_EQ(UsageAnalysisReport::verificar(f)->mensagem, "Data final inválida.");
    EXPECT_FALSE(UsageAnalysisReport::verificar(utilizacao()).has_value());
}

// Follows one item from the buying decision to a saved order and on to the report, while item 2
// stays without an order. The report has to list both, and only the first with supplier, dates and
// value.
TEST_F(RequisitionAnalysesTest, TheRequisitionAnalysisFollowsItemsToTheirOrders)
{
    // Item 1 bought and ordered as order 42 of supplier 00007.
    GravarDecisoes(rq_, ModoDecisao::Comprar, {decisao(rq_, 1, 91, 10, 6, "0010")}, 7);
    TDmPedidoCompra dm;
    PedidoCompra& p = novoPedido(dm);
    // These two fields tie the order's line to the requisition item; the supplier, dates and value
    // printed beside the item come through this link.
    p.itens[0].RQ_REGISTRO = rq_;
    p.itens[0].IT_ITEM = 1;
    // Fixed days, unlike today's date, can be looked up in the printed text: this one as
    // 01/02/2027 and the purchase date below as 15/12/2026.
    p.OC_DTAPREVISAO = QDateTime(QDate(2027, 2, 1), QTime(0, 0));
    p.OC_CODIGO = 42;
    QString aviso;
    ASSERT_EQ(ValidarCabecalho(p, true, aviso), 0) << aviso.toStdString();
    p.OC_DTACOMPRA = QDateTime(QDate(2026, 12, 15), QTime(8, 0));
    dm.Gravar(true, 42, 7);
    // The order's number as the buyer typed it, apart from its key.
    exec("UPDATE ORDCOMPRA SET OC_CODIGO = 42");
    const int chavePedido = scalar("SELECT OC_REGISTRO FROM ORDCOMPRA").toInt();
    // If the key happened to be 42 too, the two order cases below could not tell a search by
    // printed number from a search by key.
    ASSERT_NE(chavePedido, 42);
    const int numero = scalar(QString("SELECT RQ_NUMERO FROM REQUISICAO WHERE RQ_REGISTRO = %1").arg(rq_)).toInt();

    RequisitionAnalysisFilter f;
    f.filtroData = RequisitionAnalysisFilter::Datas::Nenhum;
    // With no dates given, the period line prints empty places, hence the two spaces in "Entre  e
    // ". The amount with its currency sign appears three times: as the subtotal of the one centre
    // with an ordered item, as the company total and as the grand total.
    const QString todos = texto(RequisitionAnalysisReport::relatorio(f), "analise-requisicoes");
    for (const char* s : {"Análise das Requisições", "Período : Entre  e ", "Empresa:", "MATRIZ",
                          "Centro de Custo:", "ALMOXARIFADO", "OFICINA", "ACO FORTE", "PARAFUSO", "MONTAGEM",
                          "01/02/2027", "15/12/2026", "100,00", "SUB TOTAL:", "R$ 100,00", "Total Empresa:", "TOTAL GERAL:"})
        EXPECT_TRUE(todos.contains(QString::fromUtf8(s))) << s << "\n" << todos.toStdString();
    // The item without an order has no value: its centre's total is blank.
    EXPECT_EQ(todos.count("R$ 100,00"), 3);

    struct Caso {
        RequisitionAnalysisFilter::Codigo filtro;
        QString codigo;
        int itens;
    };
    // The last member is the number of rows expected from the query, one for each requisition
    // item. An empty code filters nothing, so both items come back.
    const Caso casos[] = {
        {RequisitionAnalysisFilter::Codigo::Pedido, "42", 1},  // the printed number
        {RequisitionAnalysisFilter::Codigo::Pedido, QString::number(chavePedido), 0},
        {RequisitionAnalysisFilter::Codigo::Requisicao, QString::number(numero), 2},
        {RequisitionAnalysisFilter::Codigo::Requisicao, "", 2},
    };
    for (const Caso& c : casos) {
        RequisitionAnalysisFilter g = f;
        g.filtroCodigo = c.filtro;
        g.codigo = c.codigo;
        QVariantMap params;
        // consulta returns the SQL and fills params with names that lack the colon, which is why
        // it is put in front when binding.
        const QString sql = RequisitionAnalysisReport::consulta(g, params);
        QSqlQuery q(db());
        ASSERT_TRUE(q.prepare(sql));
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.bindValue(':' + it.key(), it.value());
        ASSERT_TRUE(q.exec());
        int n = 0;
        while (q.next())
            ++n;
        EXPECT_EQ(n, c.itens) << c.codigo.toStdString();
    }
    // The period line shows the dates whatever the date filter.
    f.dataInicial = "01/01/2026";
    f.dataFinal = "31/01/2026";
    EXPECT_TRUE(texto(RequisitionAnalysisReport::relatorio(f)).contains("Entre 01/01/2026 e 31/01/2026"));
    // A requisition date filter outside the requisition's date lists nothing.
    f.filtroData = RequisitionAnalysisFilter::Datas::Requisicao;
    EXPECT_FALSE(texto(RequisitionAnalysisReport::relatorio(f)).contains("PARAFUSO"));
    // There is no 31 February, so the text has the right shape and still fails as a date.
    f.dataInicial = "31/02/2026";
    EXPECT_EQ(RequisitionAnalysisReport::verificar(f)->mensagem, "Data Inválida.");
}

// Goes all the way to a file and reads it back, so it also covers the PDF writing, which the
// rendered page text of the other tests does not touch.
TEST_F(RequisitionAnalysesTest, TheUsageLayoutReadsBackFromItsPdf)
{
    GravarDecisoes(rq_, ModoDecisao::Atender, {decisao(rq_, 1, 91, 10, 4, "0020")}, 7);
    // The directory and the PDF in it are removed when this object goes out of scope, so the file
    // must be read before the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("utilizacao.pdf");
    auto paginas = std::make_shared<ui::ReportStream>(
        UsageAnalysisReport::relatorio(utilizacao(), UsageAnalysisReport::linhas(utilizacao(), hoje_)));
    EXPECT_EQ(paginas->savePdf(pdf), 1);
    const QStringList pages = kv::test::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Análise de Utilização Por Departamento"));
    // Checks the columns in their order on the row: description, unit, quantity, average cost,
    // total. The gaps are matched loosely because the spacing read from a PDF depends on the
    // layout.
    EXPECT_TRUE(pages[0].contains(QRegularExpression("PARAFUSO\\s+UN\\s+4\\s+R\\$ 3,00\\s+R\\$ 12,00")))
        << pages[0].toStdString();
}

}  // namespace
}  // namespace kv::purchasing
