/*
 * Drives the accounting search dialogs for the chart of accounts and the cost centres over tables
 * kept in a temporary folder. A test first fills a table through LocalAccountingTables, then
 * installs a driver in ModalRunner, and last calls the search function, which runs its dialog
 * through that driver and returns one field of the chosen row, or blank when cancelled. Settings,
 * open tables and the driver are shared state, so the fixture sets them before a test and lets go
 * of the driver and the tables after it.
 */
#include "ui/forms/PesquisasContabeis.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "platform/ParadoxTable.h"
#include "platform/gui/ModalRunner.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace kv::ui {
namespace {

class PesquisasContabeisTest : public test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Comes before the assignments, so that nothing it loads can replace the values the tests
        // rely on.
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        configuracaoGlobal().codigoPlanoDeContas = "0001";
        // Month followed by a four-digit year, with no leading zero: 52025 is month 5 of 2025 and
        // 12025 is month 1 of 2025.
        configuracaoGlobal().mesAno = 52025;
        configuracaoGlobal().planoDeContasPorExercicio = "False";
    }
    void TearDown() override
    {
        // The driver holds references to locals of the test that set it, so it must not outlive
        // that test. The tables are closed here, while their folder still exists: data_ is
        // destroyed later, with the fixture object.
        ModalRunner::setDriver({});
        LocalAccountingTables::instance().fecharTodas();
        IsolatedTest::TearDown();
    }
    // Each row needs five values, in the order of the setValue calls below. The rows go to the
    // chart that the settings select at the time of the call, so set mesAno first when charts are
    // kept by year.
    void plano(const QList<QStringList>& linhas)
    {
        LocalAccountingTables& t = LocalAccountingTables::instance();
        ASSERT_TRUE(t.AbrirArquivoPlanoContas(1));
        paradox::ParadoxTable& p = *t.TaPlano();
        for (const QStringList& l : linhas) {
            p.append();
            p.setValue("Pl_Gp1", l[0]);
            p.setValue("Pl_Gp2", l[1]);
            p.setValue("Pl_Gra", l[2]);
            p.setValue("Pl_Cta", l[3]);
            p.setValue("Pl_Des", l[4]);
            p.post();
        }
        t.AbrirArquivoPlanoContas(2);
    }
    // Runs the search's dialog through `passo`, which answers true to choose
    // the current row, false to cancel.
    void dirigir(std::function<bool(PesquisaArquivoContabil&)> passo)
    {
        // passo is captured by value because the driver runs later, inside the search call, when
        // dirigir has already returned.
        ModalRunner::setDriver([passo](QDialog& d) {
            auto& form = dynamic_cast<PesquisaArquivoContabil&>(d);
            d.show();
            if (passo(form)) {
                // A choice goes through the dialog's own handling of the Return key, so the test
                // covers that path and not just the result code.
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(&d, &enter);
            } else {
                d.reject();
            }
            return d.result();
        });
    }
    static void digitar(PesquisaArquivoContabil& f, const QString& coluna, const QString& texto)
    {
        f.pesquisarPor(coluna);
        f.findChild<QLineEdit*>("Edit1")->setText(texto);
    }
    QTemporaryDir data_;
};

// Analitica is Pl_Gp1 and Pl_Gp2 joined: "11201" and "02" give "1120102". The rows come in Pl_Cta
// order, 00010, 00020, 00030, not as inserted. The filter leaves the row of 00020, which Return
// then chooses.
TEST_F(PesquisasContabeisTest, TheChartSearchShowsItsColumnsAndFiltersTheComputedAnaliticaOnTheRowsRead)
{
    plano({{"11201", "01", "6", "00030", "CLIENTES SP"},
           {"11201", "02", "6", "00020", "CLIENTES RJ"},
           {"21101", "", "5", "00010", "FORNECEDORES"}});
    QStringList titulos, analiticas, caption;
    int todas = 0, filtradas = 0;
    dirigir([&](PesquisaArquivoContabil& f) {
        caption << f.windowTitle();
        titulos = f.titulos();
        todas = f.linhasVisiveis();
        for (int i = 0; i < todas; ++i)
            analiticas << f.valor(i, "Analitica");
        digitar(f, "Analitica", "1120102");
        filtradas = f.linhasVisiveis();
        return true;
    });
    EXPECT_EQ(PesquisarPlanoContas("Pl_Cta"), "00020");
    EXPECT_EQ(caption, QStringList({"Efetuando Pesquisa no Arquivo .: Plano de Contas"}));
    EXPECT_EQ(titulos, QStringList({QString::fromUtf8("Analítica"), "Grau", "Grupo", "Reduzido",
                                    QString::fromUtf8("Dígito"), QString::fromUtf8("Descrição"), "DRE",
                                    "Apelido"}));
    EXPECT_EQ(todas, 3);
    // In key order.
    EXPECT_EQ(analiticas, QStringList({"21101", "1120102", "1120101"}));
    EXPECT_EQ(filtradas, 1);

    // Cancelled: blank.
    dirigir([](PesquisaArquivoContabil&) { return false; });
    EXPECT_EQ(PesquisarPlanoContas("Pl_Cta"), "");
    // Both the confirmed and the cancelled search must give back their use of the table.
    EXPECT_EQ(LocalAccountingTables::instance().UsoPlanoContas(), 0);
}

TEST_F(PesquisasContabeisTest, AChartForEachYearIsTheOneOfThePeriodsYear)
{
    configuracaoGlobal().planoDeContasPorExercicio = "True";
    plano({{"11101", "", "5", "00099", "CAIXA 2025"}});
    configuracaoGlobal().mesAno = 52024;
    plano({{"11101", "", "5", "00098", "CAIXA 2024"}});
    configuracaoGlobal().mesAno = 12025;
    // Return is pressed only if exactly one row shows. A chart mixing both years would cancel the
    // dialog and return blank, failing the check below. The period is now January, while the 2025
    // row was written in May, so the year alone decides.
    dirigir([](PesquisaArquivoContabil& f) { return f.linhasVisiveis() == 1; });
    EXPECT_EQ(PesquisarPlanoContas("Pl_Des"), "CAIXA 2025");
}

TEST_F(PesquisasContabeisTest, TheCostCentreSearchShowsTheGroupAsThreeLevels)
{
    LocalAccountingTables& t = LocalAccountingTables::instance();
    ASSERT_TRUE(t.AbrirArquivoCentroCusto(1));
    paradox::ParadoxTable& c = *t.TaCusto();
    c.append();
    c.setValue("Cc_Grp", "001002003");
    c.setValue("Cc_Gra", "4");
    c.setValue("Cc_Cus", "0007");
    c.setValue("Cc_Des", "OFICINA");
    c.post();
    t.AbrirArquivoCentroCusto(2);
    QStringList titulos;
    QString custo;
    dirigir([&](PesquisaArquivoContabil& f) {
        titulos = f.titulos();
        // The text is typed with the dots of the computed column, while the table stores the group
        // as "001002003".
        digitar(f, "Custo", "001.002");
        custo = f.valor(0, "Custo");
        return true;
    });
    EXPECT_EQ(PesquisarCentroCustoContabil("Cc_Cus"), "0007");
    EXPECT_EQ(titulos, QStringList({"Grupo", "Grau", "Reduzido", QString::fromUtf8("Descrição"), "Custo"}));
    EXPECT_EQ(custo, "001.002.003");
}

}  // namespace
}  // namespace kv::ui
