/*
 * Checks two reports by cost centre, the vertical analysis of expenses and the comparative of
 * payments against receipts, and the splitting of a cost centre code into levels by the company's
 * mask. CostCentreTest::SetUp stores the mask, the cost centres and the titles; the tests then
 * drive the forms and read the lines of the resulting PDF, or call the report functions directly.
 * Most expected amounts are summed by despesas and titulos with SQL over the same tables, so they
 * follow the data, while a few literals such as 85.30 pin those sums down.
 */
#include "common/CodigoExecucao.h"
#include "finance/reports/CostCentreComparative.h"
#include "finance/reports/CostCentreLevels.h"
#include "finance/reports/HorizontalFixture.h"
#include "finance/reports/ReportLines.h"
#include "finance/reports/VerticalCostCentre.h"
#include "finance/reports/forms/CompanyListBox.h"
#include "finance/reports/forms/TFrmAnaliseVerticalDespesas.h"
#include "finance/reports/forms/TFrmComparativo.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "ui/NumberMask.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace kv::finance::reports {
namespace {

using test::dec;
using test::linhasDoPdf;
using TipoVertical = LinhaCentroCustoVertical::Tipo;
using TipoComparativo = LinhaComparativoCentro::Tipo;

// The cost centres of 0001 under the mask 99.99.999 (01.02.000 and
// 01.02.003 under 01.00.000; 01.03.001 and 02.01.001, whose upper levels have
// no cost centre of their own; DIVERSOS without a code; key 1234 beside the
// short ones), and settled payable and receivable titles charged to them,
// written by the title writers beside the fixture's titles without cost
// centre.
class CostCentreTest : public test::HorizontalTest {
protected:
    void SetUp() override
    {
        // Has to come first: the UPDATE below changes a CODIGOS row of 0001 that must already
        // exist, and with no such row it would change nothing and raise no error.
        HorizontalTest::SetUp();
        exec("UPDATE CODIGOS SET MASKCENTROCUSTO = '99.99.999' WHERE CECODEMP = '0001'");
        const struct {
            // registro is the key that titles refer to, codigo the short number that the
            // comparative prints. TESOURARIA is 13 in T.DE_REGISTRO and in the form's edit box,
            // but appears in the report as "3 - TESOURARIA".
            int registro, codigo;
            // A null estruturado is stored as SQL NULL, so DIVERSOS meets no STARTING WITH
            // condition and counts only in sums by key or over everything.
            const char *descricao, *estruturado;
        } centros[] = {{11, 1, "ADMINISTRACAO", "01.00.000"}, {12, 2, "FINANCEIRO", "01.02.000"},
                       {13, 3, "TESOURARIA", "01.02.003"},    {14, 4, "CONTABIL", "01.03.001"},
                       {15, 5, "DIVERSOS", nullptr},          {1234, 6, "FILIAL NORTE", "02.01.001"}};
        for (const auto& c : centros)
            insert("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, CODCENTROCUSTO) "
                   "VALUES (?, '0001', ?, ?, ?)",
                   {c.registro, c.codigo, QString::fromLatin1(c.descricao),
                    c.estruturado ? QVariant(QString::fromLatin1(c.estruturado)) : QVariant()});
        // payable?, company, cost centre, due (and settled) date, settled, lines
        const struct {
            bool pagar;
            // The company of the title, not of the cost centre: the 3.30 of 0002 is charged to
            // centre 13, which belongs to 0001, and counts only where 0002 is among the companies
            // chosen.
            const char* empresa;
            // Holds DE_REGISTRO, not DE_CODIGO.
            int centro;
            // One date for both uses lets despesas filter by TI_DTAVENCIMENTO and titulos by
            // TI_DTABAIXA and still find the same titles in a period.
            QDate data;
            // The one unsettled title, 1000.00 on TESOURARIA, is far larger than the other amounts
            // here, so a total that let it in would stand out.
            bool baixado;
            QList<QPair<int, const char*>> linhas;
        } titulos[] = {{true, "0001", 13, QDate(2024, 1, 10), true, {{102, "11.00"}, {105, "22.00"}}},
                       {false, "0001", 13, QDate(2024, 1, 12), true, {{202, "33.00"}}},
                       {true, "0002", 13, QDate(2024, 2, 15), true, {{103, "3.30"}}},
                       {true, "0001", 14, QDate(2024, 2, 20), true, {{102, "44.00"}}},
                       {true, "0001", 12, QDate(2024, 3, 5), true, {{106, "5.00"}}},
                       {false, "0001", 12, QDate(2024, 3, 31), true, {{203, "8.00"}}},
                       {true, "0001", 15, QDate(2024, 3, 6), true, {{102, "6.60"}}},
                       {true, "0001", 1234, QDate(2024, 3, 7), true, {{105, "70.00"}}},
                       {true, "0001", 13, QDate(2024, 3, 8), false, {{102, "1000.00"}}}};
        // Gives each title a number of its own, CC1 to CC9.
        int n = 0;
        for (const auto& t : titulos)
            escreverTitulo(t.pagar, t.empresa, t.centro, t.data, t.baixado, t.linhas, QStringLiteral("CC%1").arg(++n));
    }
    // Writes an amount as the reports print it, so that it can be compared with PDF text: 85.30
    // becomes 85,30 and 1000 becomes 1.000,00.
    static QString v(const Decimal& d) { return ui::formatNumber(d, QStringLiteral("#,###,##0.00")); }

    // The settled expense lines due in the first quarter of 2024 of 0001 and
    // 0002 whose cost centre meets the condition.
    Decimal despesas(const QString& condicao)
    {
        // The plain JOIN on DEPARTAMENTOS drops titles without a cost centre, so even the
        // condition 1 = 1 gives just the charged ones: 85.30 + 6.60 + 70.00 = 161.90. The sum runs
        // over the lines and not the titles, which lets a condition on S split one title between
        // expense groups. COALESCE turns the NULL sum of no rows into 0.
        return soma(QStringLiteral("SELECT COALESCE(SUM(I.IT_VLRTOTAL), 0) FROM FORTITITENS I JOIN FORTITULOS T ON "
                                   "T.TI_REGISTRO = I.TI_REGISTRO JOIN DESPESAS S ON S.DS_REGISTRO = I.DS_REGISTRO "
                                   "JOIN DEPARTAMENTOS D ON D.DE_REGISTRO = T.DE_REGISTRO WHERE T.CECODEMP IN "
                                   "('0001', '0002') AND T.TI_BAIXADO = 'S' AND T.TI_DTAVENCIMENTO BETWEEN "
                                   "'2024-01-01' AND '2024-03-31' AND ") +
                    condicao);
    }
    // The settled titles of 0001 of one side paid between two days whose
    // cost centre meets the condition.
    Decimal titulos(const char* tabela, const QString& condicao, const char* de, const char* ate)
    {
        // The LEFT JOIN keeps titles without a cost centre, which the "Nenhum" block of the
        // comparative needs; a STARTING WITH condition on D still drops them, since D's columns
        // are NULL there. tabela is FORTITULOS for payments or CLITITULOS for receipts, so both
        // tables must have the column names used here. Unlike despesas, this sums whole titles and
        // filters by the settlement date.
        return soma(QStringLiteral("SELECT COALESCE(SUM(T.TI_VLRTITULO), 0) FROM %1 T LEFT JOIN DEPARTAMENTOS D ON "
                                   "D.DE_REGISTRO = T.DE_REGISTRO WHERE T.CECODEMP = '0001' AND T.TI_BAIXADO = 'S' "
                                   "AND T.TI_DTABAIXA BETWEEN '%2' AND '%3' AND %4")
                        .arg(QLatin1String(tabela), QLatin1String(de), QLatin1String(ate), condicao));
    }
};

TEST_F(CostCentreTest, TheMaskGivesEachLevelItsOwnCostCentreAndPrefix)
{
    // Each point of the mask closes one level, so 99.99.999 has two. A parent code is the code up
    // to and including the level's point, completed from zeros: 01. + 00.000 at level 1, 01.02. +
    // 000 at level 2.
    const NiveisCentroCusto n = NiveisCentroCusto::daMascara(QStringLiteral("99.99.999"));
    EXPECT_EQ(n.zeros, "00.00.000");
    EXPECT_EQ(n.niveis(), 2);
    EXPECT_EQ(n.codigoPai("01.02.003", 1), "01.00.000");
    EXPECT_EQ(n.codigoPai("01.02.003", 2), "01.02.000");
    EXPECT_EQ(NiveisCentroCusto::prefixo("01.02.003", 2), "01.02.");
    // A code with fewer points than the level has no parent there.
    EXPECT_EQ(n.codigoPai("0102", 1), "");
    EXPECT_EQ(NiveisCentroCusto::daMascara(QStringLiteral("99.999")).niveis(), 1);
    EXPECT_EQ(NiveisCentroCusto::daMascara(QString()).niveis(), 0);
    const struct {
        const char* texto;
        // Positions count from 1, and 0 means there is no such point: in 01.02.003 the second
        // point is character 6 and a third does not exist. Asking for point 0 gives 0 as well.
        int n, posicao;
    } pontos[] = {{"01.02.003", 1, 3}, {"01.02.003", 2, 6}, {"01.02.003", 3, 0}, {"a.b.c.d.e", 4, 8},
                  {"a.b.c.d.e", 5, 0}, {"a.b", 0, 0}};
    for (const auto& p : pontos)
        EXPECT_EQ(PosicaoPonto(QString::fromLatin1(p.texto), p.n), p.posicao) << p.texto << " " << p.n;
    // Reads back the mask that SetUp stored for this company.
    EXPECT_EQ(NiveisCentroCusto::daEmpresa(QStringLiteral("0001")).mascara, "99.99.999");
    EXPECT_EQ(centroPorCodigo(QStringLiteral("01.00.000")).descricao, "ADMINISTRACAO");
    // 01.03.000 is the level above CONTABIL, but no cost centre has that code; the lookup then
    // answers with an empty codigo.
    EXPECT_EQ(centroPorCodigo(QStringLiteral("01.03.000")).codigo, "");
}

TEST_F(CostCentreTest, TheVerticalAnalysisByCostCentreTotalsEachLevelUnderItsPrefix)
{
    TFrmAnaliseVerticalDespesas f;
    // The form lives on the stack, so it must not be deleted by Qt when it closes.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    // The report ends in this lambda instead of a printer or a preview window; the test reads it
    // afterwards from ultimoRelatorio.
    f.impressora->destino = [](const ui::ReportDocument&, bool previa, int) { EXPECT_TRUE(previa); };
    f.show();
    f.MaDataI->setText("01/01/2024");
    f.MaDataF->setText("31/03/2024");
    // Only 0002 is added by hand; 0001 is expected in the list without any step here.
    kv::test::typeInto(f.frmEmpresa->meText, "0002");
    f.frmEmpresa->SpeedButton1Click();
    ASSERT_EQ(f.frmEmpresa->codigos(), (QStringList{"0001", "0002"}));
    f.CheckBox_CentroCusto->click();
    ASSERT_TRUE(f.frmCentroCusto->isEnabled());
    f.Memo_Comentario->setPlainText("Por centro de custo");
    f.BitBtnImprimirClick();
    ASSERT_TRUE(f.ultimoRelatorio.has_value());
    const QStringList l = linhasDoPdf(*f.ultimoRelatorio);
    // The PDF is written only when takeShot returns true, to the directory named by KV_SHOTS.
    if (kv::test::takeShot(f, QStringLiteral("vertical-centro-custo")))
        f.ultimoRelatorio->savePdf(qEnvironmentVariable("KV_SHOTS") + "/vertical-centro-custo.pdf");
    const QString texto = l.join('\n');

    // How far the prefix goes decides what it sums: 01.02. takes in 01.02.000 and 01.02.003, 41.30
    // in all, while the full code 01.02.000 takes in that centre alone, 5.00.
    const auto prefixo = [&](const char* p) {
        return despesas(QStringLiteral("D.CODCENTROCUSTO STARTING WITH '%1'").arg(QLatin1String(p)));
    };
    // extra narrows the sum to an expense group or a single expense through the columns of S; the
    // default 1 = 1 restricts nothing.
    const auto centro = [&](int registro, const char* extra = "1 = 1") {
        return despesas(QStringLiteral("D.DE_REGISTRO = %1 AND %2").arg(registro).arg(QLatin1String(extra)));
    };
    // 11.00 + 22.00 + 3.30 + 44.00 + 5.00, the settled expenses of both companies under 01.;
    // without the 44.00 of CONTABIL, 41.30 remain under 01.02.
    EXPECT_EQ(prefixo("01."), dec("85.30"));
    EXPECT_EQ(prefixo("01.02."), dec("41.30"));
    // Levels and cost centres in code order, each header with its prefix's
    // total; 01.02.003 under 01.00.000 and 01.02.000.
    const QStringList cabecalhos{QStringLiteral("01.00.000 ADMINISTRACAO %1").arg(v(prefixo("01."))),
                                 QStringLiteral("01.02.000 FINANCEIRO %1").arg(v(prefixo("01.02."))),
                                 QStringLiteral("01.02.000 FINANCEIRO %1").arg(v(prefixo("01.02.000"))),
                                 QStringLiteral("002.004 AGUA %1").arg(v(centro(12))),
                                 QStringLiteral("Total do Grupo 002.000 OCUPACAO %1").arg(v(centro(12))),
                                 QStringLiteral("01.02.003 TESOURARIA %1").arg(v(prefixo("01.02.003"))),
                                 QStringLiteral("001.004 SALARIOS %1").arg(v(centro(13, "S.DS_COD1 = 1 AND S.DS_COD2 = 4"))),
                                 QStringLiteral("001.007 FERIAS %1").arg(v(centro(13, "S.DS_COD1 = 1 AND S.DS_COD2 = 7"))),
                                 QStringLiteral("Total do Grupo 001.000 PESSOAL %1").arg(v(centro(13, "S.DS_COD1 = 1"))),
                                 QStringLiteral("Total do Grupo 002.000 OCUPACAO %1").arg(v(centro(13, "S.DS_COD1 = 2"))),
                                 QStringLiteral("01.03.001 CONTABIL %1").arg(v(prefixo("01.03.001"))),
                                 QStringLiteral("02.01.001 FILIAL NORTE %1").arg(v(prefixo("02.01.001"))),
                                 QStringLiteral("DIVERSOS"),
                                 QStringLiteral("Total do Centro de Custo %1").arg(v(centro(15))),
                                 QStringLiteral("Total Geral --> %1").arg(v(despesas(QStringLiteral("1 = 1")))),
                                 QStringLiteral("Por centro de custo")};
    // Each line is searched for only after the last one found, which checks the order and tells
    // repeated headers apart: 01.02.000 FINANCEIRO comes first as a level with 41,30 and then as a
    // cost centre with 5,00. A missing line gives -1 and fails, but ultimo keeps its value, so the
    // lines after it are still checked from the last good position.
    int ultimo = -1;
    for (const QString& c : cabecalhos) {
        const int i = int(l.indexOf(c, ultimo + 1));
        EXPECT_GT(i, ultimo) << c.toStdString() << "\n" << texto.toStdString();
        if (i > ultimo)
            ultimo = i;
    }
    // The open title of TESOURARIA and the titles without cost centre stay out.
    EXPECT_FALSE(texto.contains("1.000,00"));
    EXPECT_EQ(l.filter("Total Geral").size(), 1);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Ordem : Vencimento - Somente Títulos Quitados")));

    // Levels without a cost centre of their own: no code, the total under
    // the prefix all the same.
    VerticalChoices e;
    e.codigoExecucao = CodigoExecucao();
    e.empresas = QStringList{"0001", "0002"};
    const QDate de(2024, 1, 1), ate(2024, 3, 31);
    VerticalCostCentreData d = lerAnaliseVerticalCentroCusto(e, de, ate, QStringLiteral("99.99.999"));
    QList<LinhaCentroCustoVertical> niveis;
    for (const LinhaCentroCustoVertical& x : d.linhas)
        if (x.tipo == TipoVertical::Nivel)
            niveis << x;
    // In order: 01., 01.02., 01.03., 02. and 02.01. The last three have no cost centre of their
    // own; they total 44.00, 70.00 and 70.00. The indices below rely on this count, so a different
    // one ends the test.
    ASSERT_EQ(niveis.size(), 5);
    EXPECT_EQ(niveis[2].nivel, 2);
    EXPECT_EQ(niveis[2].codigo, "");
    EXPECT_EQ(niveis[2].valor, prefixo("01.03."));
    EXPECT_EQ(niveis[3].valor, prefixo("02."));
    EXPECT_EQ(niveis[4].valor, prefixo("02.01."));
    EXPECT_TRUE(d.comTotalGeral);
    EXPECT_EQ(d.totalGeral, despesas(QStringLiteral("1 = 1")));

    // A group chosen restricts the items, never the header totals; a cost
    // centre chosen (a key of four digits) restricts to it alone.
    e.grupos = {2};
    d = lerAnaliseVerticalCentroCusto(e, de, ate, QStringLiteral("99.99.999"));
    for (const LinhaCentroCustoVertical& x : d.linhas) {
        if (x.tipo == TipoVertical::Item)
            EXPECT_TRUE(x.codigo.startsWith("002.")) << x.codigo.toStdString();
        // The header stays at 11.00 + 22.00 + 3.30 = 36.30 although only the items of group 2 are
        // listed under it.
        if (x.tipo == TipoVertical::Centro && x.codigo == "01.02.003")
            EXPECT_EQ(x.valor, prefixo("01.02.003"));
    }
    EXPECT_FALSE(d.comTotalGeral);  // DIVERSOS has no group 2 expense
    // Cleared so that the next read is restricted by the cost centre alone.
    e.grupos.clear();
    e.centros = {1234};
    d = lerAnaliseVerticalCentroCusto(e, de, ate, QStringLiteral("99.99.999"));
    QStringList centros;
    for (const LinhaCentroCustoVertical& x : d.linhas)
        if (x.tipo == TipoVertical::Centro)
            centros << x.descricao;
    EXPECT_EQ(centros, QStringList{"FILIAL NORTE"});
    // Another run code reads nothing.
    e.codigoExecucao = QStringLiteral("OUTRA");
    EXPECT_TRUE(lerAnaliseVerticalCentroCusto(e, de, ate, QStringLiteral("99.99.999")).linhas.isEmpty());
}

TEST_F(CostCentreTest, TheComparativeByCostCentreListsTheMonthsOfEachCostCentreAgainstTheTitles)
{
    TFrmComparativo f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.impressora->destino = [](const ui::ReportDocument&, bool previa, int) { EXPECT_TRUE(previa); };
    f.SpinEdit_Dia_Inicial->setValue(1);
    f.ComboBox_mes_inicial->setCurrentIndex(0);
    f.SpinEdit_ano_inicial->setValue(2024);
    // April has 30 days, so the period line expected below ends on 30/04/2024. The month boxes
    // count from 0: index 0 is January and index 3 April.
    f.SpinEdit_Dia_Final->setValue(31);
    f.ComboBox_mes_final->setCurrentIndex(3);
    f.SpinEdit_ano_final->setValue(2024);
    f.show();
    f.empresas->adicionar(QStringLiteral("0001"), QStringLiteral("EMPRESA UM"));
    ASSERT_TRUE(f.gbCentroCustos->isEnabled());
    f.edtCentroCustos->setChecked(true);
    f.BitBtnImprimirClick();
    ASSERT_TRUE(f.ultimoRelatorio.has_value());
    const QStringList l = linhasDoPdf(*f.ultimoRelatorio);
    if (kv::test::takeShot(f, QStringLiteral("comparativo-centro-custo")))
        f.ultimoRelatorio->savePdf(qEnvironmentVariable("KV_SHOTS") + "/comparativo-centro-custo.pdf");
    const QString texto = l.join('\n');

    // The default bounds are the period set on the form; the month lines pass bounds of their own.
    const auto pag = [&](const QString& c, const char* de = "2024-01-01", const char* ate = "2024-04-30") {
        return titulos("FORTITULOS", c, de, ate);
    };
    const auto rec = [&](const QString& c, const char* de = "2024-01-01", const char* ate = "2024-04-30") {
        return titulos("CLITITULOS", c, de, ate);
    };
    const auto prefixo = [](const char* p) {
        return QStringLiteral("D.CODCENTROCUSTO STARTING WITH '%1'").arg(QLatin1String(p));
    };
    // Builds the four amounts of a header or total line: payments, receipts, deficit, surplus.
    // Under 01. payments of 82.00 against receipts of 41.00 read "82,00 41,00 41,00 0,00"; under
    // 01.02. 38.00 against 41.00 read "38,00 41,00 0,00 3,00". Equal sides take the second branch
    // and show 0,00 twice. Month lines are not built with it, since they leave an absent amount
    // out instead of printing 0,00.
    const auto saldo = [&](const Decimal& p, const Decimal& r) {
        return p > r ? QStringLiteral("%1 %2 %3 0,00").arg(v(p), v(r), v(p - r))
                     : QStringLiteral("%1 %2 0,00 %3").arg(v(p), v(r), v(r - p));
    };
    // Counts a title as having no cost centre whether its key is NULL or 0.
    const QString nenhum = QStringLiteral("COALESCE(T.DE_REGISTRO, 0) = 0");
    const QString tesouraria = QStringLiteral("T.DE_REGISTRO = 13");
    const QString contabil = QStringLiteral("T.DE_REGISTRO = 14");
    const QString financeiro = QStringLiteral("T.DE_REGISTRO = 12");
    // 82.00 and not the 85.30 of the vertical analysis, because only 0001 is chosen here and the
    // 3.30 belongs to 0002.
    EXPECT_EQ(pag(prefixo("01.")), dec("82.00"));
    const QStringList esperadas{
        QString::fromUtf8("COMPARATIVO DE RESULTADO FINANCEIRO POR CENTRO DE CUSTO"),
        QString::fromUtf8("Período: 01/01/2024 a 30/04/2024 - 0001-EMPRESA UM"),
        QStringLiteral("01.00.000 ADMINISTRACAO %1").arg(saldo(pag(prefixo("01.")), rec(prefixo("01.")))),
        QStringLiteral("01.02.000 FINANCEIRO %1").arg(saldo(pag(prefixo("01.02.")), rec(prefixo("01.02.")))),
        QStringLiteral("01.02.000 2 - FINANCEIRO %1").arg(saldo(pag(prefixo("01.02.000")), rec(prefixo("01.02.000")))),
        // Receipts above payments: the surplus, no deficit.
        QString::fromUtf8("Março/2024 %1 %2 %3")
            .arg(v(pag(financeiro, "2024-03-01", "2024-03-31")), v(rec(financeiro, "2024-03-01", "2024-03-31")),
                 v(rec(financeiro) - pag(financeiro))),
        QStringLiteral("01.02.003 3 - TESOURARIA %1").arg(saldo(pag(prefixo("01.02.003")), rec(prefixo("01.02.003")))),
        // Equal payments and receipts: a surplus of 0,00 and no deficit.
        QStringLiteral("Janeiro/2024 %1 %2 0,00")
            .arg(v(pag(tesouraria, "2024-01-01", "2024-01-31")), v(rec(tesouraria, "2024-01-01", "2024-01-31"))),
        QStringLiteral("01.03.001 4 - CONTABIL %1").arg(saldo(pag(prefixo("01.03.001")), rec(prefixo("01.03.001")))),
        // Payments alone: no receipts, the payments as deficit.
        QStringLiteral("Fevereiro/2024 %1 %1").arg(v(pag(contabil, "2024-02-01", "2024-02-29"))),
        QStringLiteral("02.01.001 6 - FILIAL NORTE %1").arg(saldo(pag(prefixo("02.")), rec(prefixo("02.")))),
        QStringLiteral("5 - DIVERSOS"),
        QStringLiteral("Total C. de Custos --> %1").arg(saldo(pag("T.DE_REGISTRO = 15"), rec("T.DE_REGISTRO = 15"))),
        QStringLiteral("Nenhum"),
        QStringLiteral("Janeiro/2024 %1 %2 %3")
            .arg(v(pag(nenhum, "2024-01-01", "2024-01-31")), v(rec(nenhum, "2024-01-01", "2024-01-31")),
                 v(pag(nenhum, "2024-01-01", "2024-01-31") - rec(nenhum, "2024-01-01", "2024-01-31"))),
        QStringLiteral("Total C. de Custos --> %1").arg(saldo(pag(nenhum), rec(nenhum))),
        QStringLiteral("Total geral -----> %1").arg(saldo(pag("1 = 1"), rec("1 = 1")))};
    // Searching on from the last match ties the repeated lines to their own block: "Total C. de
    // Custos" must follow DIVERSOS first and "Nenhum" after it.
    int ultimo = -1;
    for (const QString& c : esperadas) {
        const int i = int(l.indexOf(c, ultimo + 1));
        EXPECT_GT(i, ultimo) << c.toStdString() << "\n" << texto.toStdString();
        if (i > ultimo)
            ultimo = i;
    }
    // Only months with titles: TESOURARIA's (0001) are January's alone.
    EXPECT_EQ(l.filter(QString::fromUtf8("Abril/2024")).size(), 0);

    // A cost centre typed and left is the chosen one: it alone, no "Nenhum".
    kv::test::typeInto(f.edtCentroCusto, "13");
    // Called directly in place of leaving the box; it has to look up the key 13 and show the
    // description.
    f.edtCentroCustoExit();
    EXPECT_EQ(f.StDe_Registro->text(), "TESOURARIA");
    EXPECT_EQ(f.centroCusto(), 13);
    f.BitBtnImprimirClick();
    ASSERT_TRUE(f.ultimoRelatorio.has_value());
    const QStringList linhasSo = linhasDoPdf(*f.ultimoRelatorio);
    const QString so = linhasSo.join('\n');
    EXPECT_TRUE(so.contains("3 - TESOURARIA")) << so.toStdString();
    // Asks the list for a line that is exactly "Nenhum", while the checks on so look for text
    // anywhere in the report.
    EXPECT_FALSE(linhasSo.contains("Nenhum"));
    EXPECT_FALSE(so.contains("CONTABIL"));
    // With one centre chosen the grand total is that centre's own: 33.00 paid and 33.00 received,
    // no deficit and no surplus.
    EXPECT_TRUE(so.contains(QStringLiteral("Total geral -----> %1").arg(saldo(pag(tesouraria), rec(tesouraria)))));
    // An unknown key shows nothing and chooses none; the search sets it.
    kv::test::typeInto(f.edtCentroCusto, "99");
    f.edtCentroCustoExit();
    EXPECT_EQ(f.StDe_Registro->text(), "");
    // 0 stands for no cost centre chosen, so the 13 chosen before must not survive a failed
    // lookup.
    EXPECT_EQ(f.centroCusto(), 0);
    QString empresaDaBusca;
    // Stands in for the search window: it records the company it was given and answers with a key.
    // Its third argument is left untouched, so the name CONTABIL expected below has to come from
    // the form's own lookup of 14.
    f.pesquisaCentroCusto = [&](const QString& empresa, QString& codigo, QString&) {
        empresaDaBusca = empresa;
        codigo = QStringLiteral("14");
    };
    f.SpDe_RegistroClick();
    EXPECT_EQ(empresaDaBusca, "0001");
    EXPECT_EQ(f.edtCentroCusto->text(), "14");
    EXPECT_EQ(f.StDe_Registro->text(), "CONTABIL");
    EXPECT_EQ(f.centroCusto(), 14);
}

TEST_F(CostCentreTest, TheComparativeBoundsEachMonthAndAOnePointMaskHasOneLevel)
{
    // A title of CONTABIL on each side of the bounds of April and May.
    for (const auto& [dia, valor] : {std::pair{QDate(2024, 3, 14), "7.00"}, std::pair{QDate(2024, 4, 1), "1.00"},
                                     std::pair{QDate(2024, 4, 30), "4.00"}, std::pair{QDate(2024, 5, 10), "5.00"},
                                     std::pair{QDate(2024, 5, 11), "9.00"}}) {
        // The date makes each title number different, such as B2024-04-01.
        escreverTitulo(true, "0001", 14, dia, true, {{102, valor}}, QStringLiteral("B%1").arg(dia.toString(Qt::ISODate)));
    }
    MonthlyComparativeFilter f;
    f.empresas = QStringList{"0001"};
    // The period runs from 15 March to 10 May. The 7.00 of 14 March and the 9.00 of 11 May fall
    // one day outside it, while the 5.00 of 10 May is on the last day and counts. March has no
    // title left within the period and so gives no month.
    f.diaInicial = 15;
    f.mesInicial = 3;
    f.mesFinal = 5;
    f.diaFinal = 10;
    f.anoInicial = f.anoFinal = 2024;
    ComparativoCentroCustoData d = CostCentreComparative::gerar(f, 14, QStringLiteral("99.99.999"));
    QStringList meses;
    // pagamentos is optional, as a month may have receipts alone; the fallback to zero serves only
    // to build the text compared here.
    for (const MesCentroCusto& m : d.meses)
        meses << m.mesAno + QLatin1Char(' ') + v(m.pagamentos.value_or(Decimal()));
    EXPECT_EQ(meses, (QStringList{QStringLiteral("Abril/2024 %1").arg(v(titulos("FORTITULOS", "T.DE_REGISTRO = 14",
                                                                                  "2024-04-01", "2024-04-30"))),
                                  QStringLiteral("Maio/2024 %1").arg(v(titulos("FORTITULOS", "T.DE_REGISTRO = 14",
                                                                                "2024-05-01", "2024-05-10")))}));
    // 1.00 of 1 April plus 4.00 of 30 April: both ends of a full month count.
    EXPECT_EQ(d.meses[0].pagamentos, dec("5.00"));
    // A side without titles is absent rather than zero, and so is the surplus of a month in
    // deficit.
    EXPECT_FALSE(d.meses[0].recebimentos.has_value());
    EXPECT_EQ(d.meses[0].deficit, dec("5.00"));
    EXPECT_FALSE(d.meses[0].superavit.has_value());
    // A day 31 in a 30-day month is its last day.
    f.diaFinal = 31;
    f.mesFinal = 4;
    EXPECT_EQ(CostCentreComparative::fimDoPeriodo(f), QDate(2024, 4, 30));
    // Only April is left: March has nothing from the 15th on, and the titles of May now lie beyond
    // the end.
    EXPECT_EQ(CostCentreComparative::gerar(f, 14, QStringLiteral("99.99.999")).meses.size(), 1);

    // One point in the mask: the first level alone.
    d = CostCentreComparative::gerar(f, 14, QStringLiteral("99.9999999"));
    QList<int> niveis;
    for (const LinhaComparativoCentro& l : d.linhas)
        if (l.tipo == TipoComparativo::Nivel)
            niveis << l.nivel;
    // The same cost centre, 01.03.001, lies under two levels with the mask 99.99.999; here the
    // number of levels follows the mask and not the points in the code.
    EXPECT_EQ(niveis, QList<int>{1});
    // A final month before the initial one: no month.
    f.mesFinal = 2;
    // Cost centre 0 restricts nothing, so the empty list comes from the period alone.
    EXPECT_TRUE(CostCentreComparative::gerar(f, 0, QStringLiteral("99.99.999")).meses.isEmpty());
}

}  // namespace
}  // namespace kv::finance::reports
