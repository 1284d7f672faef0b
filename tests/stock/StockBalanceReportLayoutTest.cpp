// The stock report of the movement model: its rows and its layouts.

#include "StockReportFixture.h"

#include "stock/RelatorioEstoque.h"
#include "support/PdfText.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kv::test {
namespace {

using stock::ClasseSaldo;
using stock::FiltroRelatorioEstoque;
using stock::LinhaSaldoEstoque;

// Sets nothing but the end date, so a test sees the filter's own defaults for the other fields. d
// is a day of March 2026; the tests pass 6.
FiltroRelatorioEstoque saldoEm(int d)
{
    FiltroRelatorioEstoque f;
    f.dataFinal = QDate(2026, 3, d);
    return f;
}

// The text of every page, runs of blanks made one.
QStringList paginas(ui::BandedReport r, const char* nome)
{
    // The directory goes away with dir when the function returns, so the copy for KV_SHOTS and the
    // reading of the text both have to happen in here.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QString::fromLatin1(nome) + ".pdf");
    // The report is taken by value and moved on, since the stream consumes it. A report over a row
    // source reads its rows during this call, so the database must still hold them.
    ui::ReportStream(std::move(r)).savePdf(pdf);
    if (qEnvironmentVariableIsSet("KV_SHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("KV_SHOTS") + "/" + nome + ".pdf");
    QStringList p = pdfPages(pdf);
    // Gaps between columns vary with the layout. With one blank between them an expected row can
    // be written as "0001 1 2,50 2,00 UN". Line breaks are not touched.
    for (QString& t : p)
        t.replace(QRegularExpression(" {2,}"), " ");
    return p;
}

// Checks the reader against a second calculation of the same balances, saldosIndependentes, and
// then pins single figures and the row order, so that an error shared by both calculations still
// shows.
TEST_F(StockReportTest, BalanceRowsMatchTheMovementsSummedUpToTheWholeEndDay)
{
    movimentos();
    const QList<LinhaSaldoEstoque> linhas = stock::linhasSaldoEstoque(saldoEm(6));
    const QMap<QString, QString> esperado = saldosIndependentes(QDate(2026, 3, 6));
    // Keyed by company, division and product, which makes the comparison blind to row order. A row
    // returned twice would just overwrite its key; the size of 5 asserted further down is what
    // catches it.
    QMap<QString, QString> lido;
    for (const LinhaSaldoEstoque& l : linhas) {
        lido.insert(chave(l.CECODEMP, l.DV_REGISTRO, l.PR_REGISTRO), l.SALDO_ATUAL.toString(4));
        // Both totals must be the exact product of the row's own fields. For A in 0001/1 that is
        // 70 x 2 = 140 at cost and 70 x 2.5 = 175 at sale price.
        EXPECT_EQ(l.TOT_CUSTO, l.SALDO_ATUAL * l.CUSTO_MEDIO);
        EXPECT_EQ(l.TOT_VENDA, l.SALDO_ATUAL * l.PR_VLRVENDA);
    }
    EXPECT_EQ(lido, esperado);
    // 100 came in and 30 left on the 6th: 100 - 30 = 70. A limit at midnight starting the end day
    // would give 100.
    EXPECT_EQ(lido.value("0001/1/A"), "70.0000");  // the exit at 15:00 of the end day counts, the 10th's entry not
    // By code, then company and division; the code cast to 13 characters.
    ASSERT_EQ(linhas.size(), 5);
    const LinhaSaldoEstoque& a1 = linhas.at(0);
    EXPECT_EQ(a1.Descricao(), a1.PR_CHAVE01 + " - PARAFUSO");
    // PR_CHAVE01 of a row carries whichever code column the filter names. With no column set it is
    // PR_CODIGO, as compared here, and not the product's own PR_CHAVE01.
    EXPECT_EQ(a1.PR_CHAVE01,
              scalar(QStringLiteral("select PR_CODIGO from PRODUTOS where PR_REGISTRO = %1").arg(A)).toString());
    EXPECT_EQ(a1.CUSTO_MEDIO, dec("2"));
    EXPECT_EQ(a1.EM_RAZAO, "MATRIZ");
    EXPECT_EQ(a1.DV_DESCRICAO, "LOJA");
    EXPECT_EQ(a1.GR_CODIGO, 10);
    EXPECT_EQ(a1.PR_VLRVENDA, dec("2.5"));
    EXPECT_EQ(a1.PR_MAXIMO, dec("100"));
    // The same product in division 2 follows directly, before product B, because the code sorts
    // ahead of the division.
    EXPECT_EQ(linhas.at(1).DV_REGISTRO, 2);

    // Grouped: by company, division and group, then code.
    FiltroRelatorioEstoque g = saldoEm(6);
    // Group lines need the rows of one division and group side by side. A in 0001/2 therefore
    // moves from second place to behind B and D of 0001/1. The list is compared unsorted, as the
    // order is the point.
    g.agruparGrupos = true;
    QStringList ordem;
    for (const LinhaSaldoEstoque& l : stock::linhasSaldoEstoque(g))
        ordem << chave(l.CECODEMP, l.DV_REGISTRO, l.PR_REGISTRO);
    EXPECT_EQ(ordem, QStringList({"0001/1/A", "0001/1/B", "0001/1/D", "0001/2/A", "0002/1/C"}));
}

// Runs one reading per case of the table, each with its own filter, and compares which
// company/division/product keys come back.
TEST_F(StockReportTest, TheFilterListsAndTheUsersCompanies)
{
    movimentos();
    // C is added last, as value 1,601. A list cut at 1,500, or one of whose parts got lost, would
    // miss it and return no row, while the filler keys add none.
    QList<int> muitos;  // over the engine's 1,500 values in one list
    for (int i = 0; i < 1600; ++i)
        muitos << 100000 + i;
    muitos << C;
    // ajustar changes a filter that already ends on 6 March. In the exit case A of division 2
    // drops out because it had just an entry. In the last case, a code pasted into the statement
    // would make the condition true for all rows and return five instead of none.
    const struct {
        const char* caso;
        std::function<void(FiltroRelatorioEstoque&)> ajustar;
        QStringList esperado;
    } casos[] = {
        {"no list", [](FiltroRelatorioEstoque&) {}, {"0001/1/A", "0001/2/A", "0001/1/B", "0001/1/D", "0002/1/C"}},
        {"company 0002", [](FiltroRelatorioEstoque& f) { f.empresas = {"0002"}; }, {"0002/1/C"}},
        {"no company, user of 0001 only",
         [](FiltroRelatorioEstoque& f) {
             // With todasEmpresas off and no company chosen, the user's own list limits the rows,
             // which removes 0002/1/C.
             f.todasEmpresas = false;
             f.empresasDoUsuario = {"0001"};
         },
         {"0001/1/A", "0001/2/A", "0001/1/B", "0001/1/D"}},
        {"division 2", [](FiltroRelatorioEstoque& f) { f.divisoes = {2}; }, {"0001/2/A"}},
        {"exit type", [](FiltroRelatorioEstoque& f) { f.movimentacoes = {2}; }, {"0001/1/A", "0001/1/B"}},
        {"group 20",
         [](FiltroRelatorioEstoque& f) {
             // porGrupo changes what produtos means: the numbers are then group codes, not product
             // keys. 20 is the group of C.
             f.porGrupo = true;
             f.produtos = {20};
         },
         {"0002/1/C"}},
        {"product list of 1,601 keys", [&muitos](FiltroRelatorioEstoque& f) { f.produtos = muitos; }, {"0002/1/C"}},
        {"a company code with a quote stays a value",
         [](FiltroRelatorioEstoque& f) { f.empresas = {"0' or '1'='1"}; },
         {}},
    };
    for (const auto& c : casos) {
        // Built anew for each case so that no list set by one case limits the next.
        FiltroRelatorioEstoque f = saldoEm(6);
        c.ajustar(f);
        QStringList lido;
        for (const LinhaSaldoEstoque& l : stock::linhasSaldoEstoque(f))
            lido << chave(l.CECODEMP, l.DV_REGISTRO, l.PR_REGISTRO);
        // Both sides are sorted because the cases are about which rows appear; the order is
        // checked in the test above.
        std::sort(lido.begin(), lido.end());
        QStringList esperado = c.esperado;
        std::sort(esperado.begin(), esperado.end());
        EXPECT_EQ(lido, esperado) << c.caso;
    }
}

// Covers the choice of the code column from a kind, then its effect on a row. The two halves are
// independent: the second sets the column by hand.
TEST_F(StockReportTest, TheCodeColumnFollowsThePurchasesKind)
{
    const std::pair<const char*, const char*> tipos[] = {{"0", "PR_CODIGO"},  {"1", "PR_CODIGO"},
                                                         {"2", "PR_CHAVE01"}, {"3", "PR_CHAVE02"},
                                                         {"4", "PR_CHAVE03"}, {"5", "PR_BARRAS"},
                                                         {"7", "PR_CODIGO"},  {"X", ""}};
    // The result is optional; value_or turns a missing column into an empty text so that all kinds
    // compare the same way.
    for (const auto& [tipo, coluna] : tipos)
        EXPECT_EQ(stock::colunaRelatorioEstoque(tipo).value_or(QString()), QString::fromLatin1(coluna)) << tipo;

    // movimentos() is not called here, so this product with its one entry is the whole stock and
    // the reading must give exactly one row.
    const int p = produto("PARAFUSO", 1, 2.5, 0, 0, "CH-77");
    mover("0001", 1, p, 1, "E", dia(1), "3", "1");
    FiltroRelatorioEstoque f = saldoEm(6);
    f.coluna = "PR_CHAVE01";
    ASSERT_EQ(stock::linhasSaldoEstoque(f).size(), 1);
    EXPECT_EQ(stock::linhasSaldoEstoque(f).at(0).PR_CHAVE01, "CH-77");
}

// The class is applied by the layout, not by the reader: the same rows go into each report, and a
// row left out must be missing from the page and from the sums alike.
TEST_F(StockReportTest, TheBalanceClassKeepsItsRowsOnThePageAndInTheTotals)
{
    movimentos();
    const QList<LinhaSaldoEstoque> linhas = stock::linhasSaldoEstoque(saldoEm(6));
    // Positive: quantity 70 + 5 + 2 + 50 = 127, cost 140 + 11 + 60 + 5 = 216, sale 175 + 12,50 +
    // 80 + 15 = 282,50. PORCA adds 0, so the report of all rows has the same total. Below the
    // minimum leaves TINTA and ARRUELA: 2 + 50 = 52, 60 + 5 = 65, 80 + 15 = 95.
    const struct {
        ClasseSaldo classe;
        const char* titulo;
        QStringList produtos;
        const char* total;
    } casos[] = {
        // A balance of 0 is negative, not positive; 50 equal to the maximum
        // is not above it; 5 equal to the minimum is not below it.
        {ClasseSaldo::Positivo, "Relatório de Saldo do Produto - Positivo", {"PARAFUSO", "TINTA", "ARRUELA"},
         "Total: 127,000 216,00 282,50"},
        {ClasseSaldo::Negativo, "Relatório de Saldo do Produto - Negativo", {"PORCA"}, "Total: 0,000 0,00 0,00"},
        {ClasseSaldo::AcimaMaximo, "Relatório de Saldo do Produto - Acima do Máximo", {"TINTA"},
         "Total: 2,000 60,00 80,00"},
        {ClasseSaldo::AbaixoMinimo, "Relatório de Saldo do Produto - Abaixo do Minimo", {"TINTA", "ARRUELA"},
         "Total: 52,000 65,00 95,00"},
        {ClasseSaldo::Todos, "Relatório de Saldo do Produto", {"PARAFUSO", "PORCA", "TINTA", "ARRUELA"},
         "Total: 127,000 216,00 282,50"},
    };
    const QStringList todos{"PARAFUSO", "PORCA", "TINTA", "ARRUELA"};
    stock::CabecalhoRelatorioEstoque cab;
    cab.empresa = "Todas";
    cab.divisao = "Todas";
    cab.periodo = "06/03/2026";
    cab.usuario = "Usuário: ANA";
    cab.processado = "Processado por: KORVANE";
    cab.mensagem = "Contagem de março";
    for (const auto& c : casos) {
        const QStringList p = paginas(stock::relatorioSaldoEstoque(linhas, false, c.classe, cab), "saldo-produto");
        ASSERT_EQ(p.size(), 1);
        const QString& t = p.first();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.titulo))) << t.toStdString();
        // Comparing the two answers checks presence and absence at once: a product outside the
        // case's list must not be on the page. The " - " ties the name to the code and description
        // of a row.
        for (const QString& nome : todos)
            EXPECT_EQ(t.contains(" - " + nome), c.produtos.contains(nome)) << c.titulo << " " << nome.toStdString();
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.total))) << c.titulo << "\n" << t.toStdString();
        for (const char* s : {"Empresa: Todas", "Divisão: Todas", "Data: 06/03/2026", "Usuário: ANA", "Mensagem",
                              "Contagem de março", "Processado por: KORVANE", "FL.: 1 de 1",
                              "Empresa Divisão Vlr. Venda Vlr. Custo UN. Qtde. (Saldo) Tot. Custo Tot. Venda"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    }
    // The row of A in 0001/1: 70 at 2,00 sold at 2,50.
    const QString t = paginas(stock::relatorioSaldoEstoque(linhas, false, ClasseSaldo::Todos, cab), "x").first();
    // The values follow the column heading checked above: 70 x 2,00 = 140,00 and 70 x 2,50 =
    // 175,00. Quantities print with three decimals, money with two.
    EXPECT_TRUE(t.contains("0001 1 2,50 2,00 UN 70,000 140,00 175,00")) << t.toStdString();
}

// Company 0002 holds just TINTA with a balance of 2, which the negative class rejects. The
// headings must come from the rows as read, before the class drops them, or the page would be
// empty.
TEST_F(StockReportTest, AClassKeepingNothingStillPrintsGroupLinesAndZeroTotals)
{
    movimentos();
    FiltroRelatorioEstoque f = saldoEm(6);
    f.agruparGrupos = true;
    f.empresas = {"0002"};
    const QList<LinhaSaldoEstoque> linhas = stock::linhasSaldoEstoque(f);
    ASSERT_EQ(linhas.size(), 1);
    const QStringList p =
        paginas(stock::relatorioSaldoEstoque(linhas, true, ClasseSaldo::Negativo, {}), "saldo-grupo-vazio");
    ASSERT_EQ(p.size(), 1);
    for (const char* s : {"Empresa: 0002 - FILIAL", "Divisão: 1 - CENTRAL", "Grupo: 20 - TINTAS",
                          "Código Descrição Vlr. Venda", "Total Grupo: 0,000 0,00 0,00", "Total: 0,000 0,00 0,00"})
        EXPECT_TRUE(p.first().contains(QString::fromUtf8(s))) << s << "\n" << p.first().toStdString();
    // The price belongs in the search text: the name alone would also be found in the group line
    // "20 - TINTAS".
    EXPECT_FALSE(p.first().contains("TINTA 40,00"));
}

TEST_F(StockReportTest, APageBreakInsideAGroupRepeatsItsLineAndTheSumsAreNotDoubled)
{
    // The layout over rows of the reader's kind: 130 products of one group
    // (three pages), then one of another.
    QList<LinhaSaldoEstoque> linhas;
    // No database rows are involved. Rows 0 to 129 belong to group 10 and row 130 alone to group
    // 20, already in the order that the grouped layout expects from the reader.
    for (int i = 0; i < 131; ++i) {
        LinhaSaldoEstoque l;
        l.CECODEMP = "0001";
        l.EM_RAZAO = "MATRIZ";
        l.DV_REGISTRO = 1;
        l.DV_DESCRICAO = "LOJA";
        l.GR_CODIGO = i < 130 ? 10 : 20;
        l.GR_DESCRICAO = i < 130 ? "FERRAGENS" : "TINTAS";
        l.PR_CHAVE01 = QString::number(1000 + i);
        l.PR_DESCRICAO = "ITEM " + QString::number(i);
        l.PR_UNDVENDA = "UN";
        l.PR_VLRVENDA = dec("1.5");
        l.CUSTO_MEDIO = dec("1");
        l.SALDO_ATUAL = dec("2");
        // Filled in by hand to agree with the row: 2 x 1 = 2 at cost and 2 x 1.5 = 3 at sale
        // price.
        l.TOT_CUSTO = dec("2");
        l.TOT_VENDA = dec("3");
        linhas << l;
    }
    const QStringList p = paginas(stock::relatorioSaldoEstoque(linhas, true, ClasseSaldo::Todos, {}), "saldo-grupo");
    // With a single page there would be no break inside the group and the checks below would prove
    // nothing.
    ASSERT_GE(p.size(), 2);
    for (int i = 0; i < p.size(); ++i) {
        EXPECT_TRUE(p[i].contains(QStringLiteral("FL.: %1 de %2").arg(i + 1).arg(p.size()))) << i;
        EXPECT_TRUE(p[i].contains("Empresa: 0001 - MATRIZ")) << i;  // the group line again
        EXPECT_TRUE(p[i].contains(QString::fromUtf8("Código Descrição"))) << i;
    }
    // The form feed keeps the end of one page and the start of the next from joining into a text
    // that neither holds.
    const QString tudo = p.join("\f");
    // 130 rows of 2, 2 and 3 give 260, 260 and 390. A single row counted again after a page break
    // would already make the quantity 262.
    EXPECT_TRUE(tudo.contains("Total Grupo: 260,000 260,00 390,00")) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains("Total Grupo: 2,000 2,00 3,00"));
    // Group totals add up to the final one: 260 + 2 = 262 in quantity and cost, 390 + 3 = 393 in
    // sale value.
    EXPECT_TRUE(tudo.contains("Total: 262,000 262,00 393,00"));
    EXPECT_EQ(tudo.count("Grupo: 20 - TINTAS"), 1);  // a page starting a new group does not repeat the last
}

TEST_F(StockReportTest, MovementsOfThePeriodByKindAndOrder)
{
    movimentos();
    // Shortens a movement to day, kind and whole quantity: "06S30" is the exit of 30 on 6 March.
    // One list then shows both the choice of rows and their order.
    const auto ids = [](const QList<stock::LinhaMovimentoEstoque>& l) {
        QStringList s;
        for (const auto& m : l)
            s << m.EM_DATA.toString("dd") + m.TIPO_MOV + m.EM_QTDE.toString(0);
        return s;
    };
    // One filter is reused through the whole test, so each step builds on the fields left by the
    // previous one and has to undo those it no longer wants.
    FiltroRelatorioEstoque f;
    f.movimentacao = true;
    f.dataInicial = QDate(2026, 3, 2);
    f.dataFinal = QDate(2026, 3, 6);
    // By product code (A, B, C, D were saved in that order), date, posting.
    const QStringList todos{"02E5", "06S30", "02E10", "03S10", "04E2", "05E50"};
    EXPECT_EQ(ids(stock::linhasMovimentoEstoque(f)), todos);
    f.todos = false;  // and no kind checked: every kind
    EXPECT_EQ(ids(stock::linhasMovimentoEstoque(f)), todos);
    f.tipos = "S";
    EXPECT_EQ(ids(stock::linhasMovimentoEstoque(f)), QStringList({"06S30", "03S10"}));
    f.todos = true;
    // By date the two entries of the 2nd come first and the exit of A on the 6th moves from second
    // place to last.
    f.ordemData = true;
    EXPECT_EQ(ids(stock::linhasMovimentoEstoque(f)), QStringList({"02E5", "02E10", "03S10", "04E2", "05E50", "06S30"}));
    f.ordemData = false;
    f.porGrupo = true;
    f.produtos = {20};
    EXPECT_EQ(ids(stock::linhasMovimentoEstoque(f)), QStringList({"04E2"}));

    f.produtos.clear();
    f.porGrupo = false;
    // Leaves four of the six: "02E5" is in division 2 and "04E2" in company 0002.
    f.empresas = {"0001"};
    f.divisoes = {1};
    const auto linhas = stock::linhasMovimentoEstoque(f);
    ASSERT_EQ(linhas.size(), 4);
    // The balance right after the movement, 100 - 30, not a sum over the period: the entry of 100
    // lies before 2 March.
    EXPECT_EQ(linhas.at(0).SALDO_ATU, dec("70"));
    EXPECT_EQ(linhas.at(0).EMT_DESCRICAO, "SAIDA");
    stock::CabecalhoRelatorioEstoque cab;
    cab.periodo = "02/03/2026 à 06/03/2026";
    cab.usuario = "ANA";
    cab.processado = "Processado por: KORVANE";
    const QStringList p = paginas(stock::relatorioMovimentoEstoque(linhas, false, cab), "movimentacao");
    ASSERT_EQ(p.size(), 1);
    const QString& t = p.first();
    for (const char* s : {"Relatório de Movimentação de Estoque", "Período: 02/03/2026 à 06/03/2026", "Usuário: ANA",
                          "PARAFUSO", "Data Tipo Movimentação Nota Fiscal Tipo Quantidade Custo Unitário Custo Total "
                          "Saldo Custo Médio Custo Médio Total",
                          // 30 leave at the average, 100 x 2,00 / 100 = 2,00: 60,00; 70 stay at 2,00.
                          "06/03/2026 S SAIDA", "30,0000 2,0000 60,0000 70,0000 2,0000 140,0000"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // Unlike the balance report, this layout prints no page counter.
    EXPECT_FALSE(t.contains("FL.:"));
}

// The reports the window hands over read their rows as the pages are laid
// out: page for page the text of the same report over the rows read whole.
TEST_F(StockReportTest, TheStreamedReportsPrintWhatTheRowsReadWholePrint)
{
    movimentos();
    // Both issued at the same moment.
    const auto aHora = [](ui::BandedReport r) {
        // Two readings of the clock could fall on different minutes and make equal reports differ
        // in their text.
        r.date = QDate(2026, 3, 7);
        r.time = QTime(9, 30);
        return r;
    };
    stock::CabecalhoRelatorioEstoque cab;
    cab.usuario = "Usuário: ANA";
    cab.processado = "Processado por: KORVANE";
    // The flag goes to the filter and to the layout, and the two must agree: the filter puts the
    // rows in the order by which the layout breaks its groups.
    for (bool agrupado : {false, true}) {
        FiltroRelatorioEstoque f = saldoEm(6);
        f.agruparGrupos = agrupado;
        const QStringList inteiro = paginas(
            aHora(stock::relatorioSaldoEstoque(stock::linhasSaldoEstoque(f), agrupado, ClasseSaldo::Positivo, cab)),
            "saldo-inteiro");
        const QStringList lido = paginas(
            aHora(stock::relatorioSaldoEstoque(stock::fonteSaldoEstoque(f), agrupado, ClasseSaldo::Positivo, cab)),
            "saldo-lido");
        // Two empty lists would compare equal, so there must be pages before the comparison means
        // anything.
        ASSERT_FALSE(inteiro.isEmpty());
        EXPECT_EQ(lido, inteiro) << agrupado;
    }
    FiltroRelatorioEstoque m;
    m.movimentacao = true;
    m.dataInicial = QDate(2026, 3, 2);
    m.dataFinal = QDate(2026, 3, 6);
    // The order is given to the filter, the row source and the layout; all of them must get the
    // same value.
    for (bool porData : {false, true}) {
        m.ordemData = porData;
        const QStringList inteiro =
            paginas(aHora(stock::relatorioMovimentoEstoque(stock::linhasMovimentoEstoque(m), porData, cab)),
                    "mov-inteiro");
        const QStringList lido =
            paginas(aHora(stock::relatorioMovimentoEstoque(stock::fonteMovimentoEstoque(m, porData), porData, cab)),
                    "mov-lido");
        // Shows that movement rows were printed; two reports without rows would also match.
        EXPECT_TRUE(inteiro.join("").contains("SAIDA"));
        EXPECT_EQ(lido, inteiro) << porData;
    }
}

}  // namespace
}  // namespace kv::test
