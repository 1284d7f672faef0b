/*
 * Checks the local Paradox tables of the accounting module: how they are created, opened by use
 * count, restructured from older layouts, reindexed and rebuilt. Tests set the global
 * configuration, which decides folder and file names, put old or damaged files in a temporary data
 * folder, and then call an AbrirArquivo method with 1 to open or 2 to release. The result is read
 * back from disk with pxdump and from the live table handles. The table set is a single shared
 * instance, so use counts and open tables must be cleared after each test.
 */
#include "common/LocalAccountingTables.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalFiscalTables.h"
#include "common/ParadoxMaintenance.h"
#include "platform/ApplicationHint.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"
#include "support/PxDump.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace kv {
namespace {

using paradox::FieldDef;
using paradox::FieldType;
using paradox::ParadoxTable;
using test::pxdump;

class LocalAccountingTablesTest : public test::IsolatedTest {
protected:
    void SetUp() override
    {
        // The settings are read first and then overridden, so the values below are the ones the
        // tests run with.
        IsolatedTest::SetUp();
        LerConfiguracoes();
        ConfiguracaoGlobal& c = configuracaoGlobal();
        c.dados = data_.path();
        c.codigo = "0001";
        // The chart code differs from the company code on purpose: the chart must become PCa0002
        // while the balances become Sa0001, so a mix-up of the two shows in the file name.
        c.codigoPlanoDeContas = "0002";
        // Month followed by year: 32025 leads to the folder 2025 and to file names ending in 03,
        // such as La000103.
        c.mesAno = 32025;
        c.centroDeCusto = "False";
        c.planoDeContasPorExercicio = "False";
    }
    void TearDown() override
    {
        // The instance outlives the test, while data_ is deleted with the fixture. Tables are
        // closed and the folder is reset here, before their files disappear.
        LocalAccountingTables& t = LocalAccountingTables::instance();
        t.fecharTodas();
        t.ida()->close();
        t.setFolder({});
        LocalFiscalTables::instance().tabelaEmpresa().Abrir(2);
        IsolatedTest::TearDown();
    }
    LocalAccountingTables& t() { return LocalAccountingTables::instance(); }
    // Without a name this gives the folder itself, so the same helper serves for folders and
    // files.
    QString contabil(const QString& name = {}) const
    {
        return QDir(data_.path()).filePath("Contabil/" + name);
    }
    QString ano(const QString& name = {}) const { return contabil("2025/" + name); }
    QString arquivo(const QString& folder, const QString& name) const
    {
        return paradox::resolveFile(folder, name);
    }

    // Accounts of the chart, written through the chart's own main handle.
    void contas(const QList<QStringList>& linhas)
    {
        // A failed ASSERT leaves this helper but not the test that called it; the caller's later
        // checks then fail on the missing accounts.
        ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
        ParadoxTable& p = *t().TaPlano();
        for (const QStringList& l : linhas) {
            p.append();
            p.setValue("Pl_Gp1", l[0]);
            p.setValue("Pl_Gp2", l[1]);
            p.setValue("Pl_Gra", l[2]);
            p.setValue("Pl_Cta", l[3]);
            // Digit and description may be left out of a row, as value() gives an empty text past
            // the end. The first four entries are required.
            p.setValue("Pl_Dig", l.value(4));
            p.setValue("Pl_Des", l.value(5));
            p.post();
        }
        // Gives back the use taken above, so the chart's count is the same as before the call.
        t().AbrirArquivoPlanoContas(2);
    }

    // A table of an older layout, as an earlier version of the module left it.
    static void antiga(const QString& folder, const QString& name, const QList<FieldDef>& fields,
                       const QList<QVariantList>& rows)
    {
        QDir().mkpath(folder);
        ParadoxTable tb(folder, name);
        tb.setFieldDefs(fields);
        tb.createTable();
        tb.open();
        for (const QVariantList& r : rows) {
            tb.append();
            // A row may be shorter than the field list, and an invalid QVariant leaves its field
            // unset. Values are matched to fields by position.
            for (int i = 0; i < r.size(); ++i)
                if (r[i].isValid())
                    tb.setValue(fields[i].name, r[i]);
            tb.post();
        }
        // Closed so that the module finds the file free when it opens, restructures or renames it.
        tb.close();
    }

    QTemporaryDir data_;
};

TEST_F(LocalAccountingTablesTest, EveryTableIsCreatedInItsFolderWithItsFieldsKeyAndIndexes)
{
    ParadoxTable& empresas = *LocalFiscalTables::instance().tabelaEmpresa().principal();
    ASSERT_TRUE(LocalFiscalTables::instance().AbrirArquivoEmpresa(1));
    // Entered out of order and including the working company 0001: the totals file must later list
    // 0001 and 0003 in key order, with 0001 once.
    for (const char* codigo : {"0003", "0001"}) {
        empresas.append();
        empresas.setValue("CEcodemp", codigo);
        empresas.post();
    }
    LocalFiscalTables::instance().AbrirArquivoEmpresa(2);

    ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
    ASSERT_TRUE(t().AbrirArquivoSaldos(1));
    ASSERT_TRUE(t().AbrirArquivoLancamentos(1));
    ASSERT_TRUE(t().AbrirArquivoCentroCusto(1));
    ASSERT_TRUE(t().AbrirArquivoSaldosCentroCusto(1));
    // Prints the text of the last message box on failure, since the return value alone does not
    // tell the reason.
    ASSERT_TRUE(t().AbrirArquivoDebitoCredito(1)) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    ASSERT_TRUE(t().AbrirArquivoRateioCentroCusto(1));
    EXPECT_EQ(boxes_->count(), 0);

    // Builds the 24 monthly columns D01, C01 up to D12, C12; the month is padded to two digits.
    QStringList meses;
    for (int m = 1; m <= 12; ++m)
        meses << QString("D%1 N 0").arg(m, 2, 10, QChar('0')) << QString("C%1 N 0").arg(m, 2, 10, QChar('0'));
    // antes is taken by value, so each table starts from its own leading fields. For the balances
    // 7 leading fields plus 24 monthly ones give 31.
    auto comPrefixo = [&](const QString& prefixo, QStringList antes) {
        for (const QString& m : meses)
            antes << prefixo + m;
        return antes;
    };
    // campos uses the dump's form of name, type and size, in file order. chave is the number of
    // key fields, and indices is what ContarIndices must return for the open table.
    struct Caso {
        QString arquivo;
        QStringList campos;
        int chave;
        int indices;
        ParadoxTable* tabela;
    };
    // Chart and cost centres sit in the Contabil folder, the other tables in the year's folder.
    // Entries and apportionments are monthly, so 0001 and month 03 give La000103 and Rcc000103.
    // Dca carries no company code because it holds a row for each company.
    const QList<Caso> casos = {
        {arquivo(contabil(), "PCa0002.db"),
         {"Pl_Gp1 A 5", "Pl_Gp2 A 2", "Pl_Gra A 1", "Pl_Cta A 5", "Pl_Dig A 1", "Pl_Des A 40", "Pl_Ing A 40",
          "Pl_Fin A 2", "Pl_Red L 0", "Pl_Cus L 0", "Pl_Lal L 0", "Pl_Atv L 0", "Pl_DRe A 15", "Pl_SRF A 20",
          "Pl_Bacen A 20"},
         4, 3, t().TaPlano()},
        {arquivo(ano(), "Sa0001.db"),
         comPrefixo("Sl_", {"Sl_Gp1 A 5", "Sl_Gp2 A 2", "Sl_Gra A 1", "Sl_Cta A 5", "Sl_Cus A 4", "Sl_Dig A 1",
                            "Sl_Ant N 0"}),
         5, 3, t().TaSaldo()},
        {arquivo(ano(), "La000103.db"),
         {"Lc_Reg A 7",  "Lc_Ter A 4",  "Lc_Lcm L 0",  "Lc_Ctr A 7",  "Lc_Lct A 7",  "Lc_Ide A 10", "Lc_Dia A 2",
          "Lc_His A 4",  "Lc_Ds1 A 40", "Lc_Ds2 A 40", "Lc_Ds3 A 40", "Lc_Ds4 A 40", "Lc_Ds5 A 40", "Lc_Ds6 A 40",
          "Lc_Deb A 5",  "Lc_Cre A 5",  "Lc_Vlr N 0",  "Lc_Vld N 0",  "Lc_Vlc N 0",  "Lc_Ccd A 4",  "Lc_Ccc A 4",
          "Lc_Usu A 20", "Lc_Dta D 0",  "Lc_Hrs T 0",  "Lc_Lan I 0"},
         1, 10, t().TaLanca()},
        {arquivo(contabil(), "Cca0001.db"),
         {"Cc_Grp A 9", "Cc_Gra A 1", "Cc_Cus A 4", "Cc_Des A 40", "Cc_DepDespesa A 5", "Cc_DepDescr A 40",
          "Cc_Job A 30", "Cc_Cli A 11", "Cc_Prd A 11"},
         3, 3, t().TaCusto()},
        {arquivo(ano(), "Sca0001.db"), comPrefixo("Sc_", {"Sc_Grp A 9", "Sc_Gra A 1", "Sc_Cus A 4", "Sc_Ant N 0"}),
         3, 1, t().TaSldCc()},
        {arquivo(ano(), "Dca.db"), comPrefixo("Dc_", {"Dc_Cod A 4"}), 1, 1, t().TaDebCr()},
        {arquivo(ano(), "Rcc000103.db"),
         {"Rcc_Reg I 0", "Rcc_Codigo I 0", "Rcc_CentCus A 4", "Rcc_Perc N 0", "Rcc_Valor N 0"}, 2, 1,
         t().TaRateioCentroCusto()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        ASSERT_TRUE(QFile::exists(c.arquivo));
        // The dump works on the file path, so it shows what reached the disk while the table is
        // still open.
        const test::PxDump d = pxdump(c.arquivo);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.fields, c.campos);
        EXPECT_EQ(d.key, c.chave);
        // The dump lists index files in lower case, so the base name is lowered before the
        // comparison.
        EXPECT_TRUE(d.indexes.contains(QFileInfo(c.arquivo).completeBaseName().toLower() + ".px"));
        EXPECT_EQ(ContarIndices(*c.tabela), c.indices);
        EXPECT_TRUE(c.tabela->active());
    }
    // One totals row per company of the base, the working one once.
    EXPECT_EQ(pxdump(arquivo(ano(), "Dca.db")).column("Dc_Cod"), QStringList({"0001", "0003"}));
    // Look-ups on the balances go by field list, whatever the indexes are called.
    ParadoxTable& saldos = *t().TaSaldoPesq();
    // No index name is given: the table has to find an index that starts with these fields, or the
    // look-ups on balances would fail.
    saldos.setIndexFieldNames("Sl_Gp1;Sl_Gp2;Sl_Gra;Sl_Cta");
    EXPECT_EQ(saldos.currentIndexFields(), QStringList({"Sl_Gp1", "Sl_Gp2", "Sl_Gra", "Sl_Cta"}));
}

TEST_F(LocalAccountingTablesTest, AnExistingFolderOfAnyCaseIsTheAccountingFolderAndTheChartMayLiveByYear)
{
    // On a file system that tells letter case apart, creating Contabil beside CONTABIL would split
    // the data over two folders.
    QDir().mkpath(QDir(data_.path()).filePath("CONTABIL"));
    configuracaoGlobal().planoDeContasPorExercicio = "True";
    ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
    EXPECT_TRUE(QFile::exists(QDir(data_.path()).filePath("CONTABIL/2025/PCa0002.db")));
    EXPECT_FALSE(QDir(data_.path()).exists("Contabil"));
}

TEST_F(LocalAccountingTablesTest, UseCountsOpenAtTheFirstUseCloseAtTheLastAndNeverGoBelowZero)
{
    ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
    ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
    EXPECT_EQ(t().UsoPlanoContas(), 2);
    // The first release leaves one use, so both the main and the look-up handle must stay open for
    // the other user.
    t().AbrirArquivoPlanoContas(2);
    EXPECT_TRUE(t().TaPlano()->active());
    EXPECT_TRUE(t().TaPlanoPesq()->active());
    t().AbrirArquivoPlanoContas(2);
    EXPECT_FALSE(t().TaPlano()->active());
    EXPECT_FALSE(t().TaPlanoPesq()->active());
    // A release too many leaves the count at 0. If it went to -1, the open that follows would
    // count 0 and a table in use would look unused.
    t().AbrirArquivoPlanoContas(2);
    EXPECT_EQ(t().UsoPlanoContas(), 0);
    ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
    EXPECT_EQ(t().UsoPlanoContas(), 1);

    // Another chart code is a first use of that chart.
    configuracaoGlobal().codigoPlanoDeContas = "0009";
    // The count restarts at 1 instead of going on to 2, because it belongs to the chart that is
    // open now and not to the previous one.
    ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
    EXPECT_EQ(t().UsoPlanoContas(), 1);
    EXPECT_EQ(t().TaPlano()->tableName(), "PCa0009");
}

TEST_F(LocalAccountingTablesTest, ADamagedFileGivesTheOpenersMessageAndAFollowingCloseKeepsTheCountsRight)
{
    QDir().mkpath(contabil());
    QFile f(contabil("PCa0002.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 300 bytes of x are no Paradox header, so the file exists but cannot be opened as a table.
    f.write(QByteArray(300, 'x'));
    f.close();
    const QByteArray antes(300, 'x');
    EXPECT_FALSE(t().AbrirArquivoPlanoContas(1));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.startsWith("Problemas na abertura do arquivo de Plano de Contas.\n"))
        << boxes_->last().text.toStdString();
    EXPECT_TRUE(boxes_->last().text.contains("PCa0002")) << boxes_->last().text.toStdString();
    QFile r(f.fileName());
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    // The damaged file must be left byte for byte as it was; creating a new table over it would
    // destroy what might still be recovered.
    EXPECT_EQ(r.readAll(), antes);
    r.close();

    // Callers may release after a failed open. That succeeds and leaves the count at 0, so the
    // next good open counts 1.
    EXPECT_TRUE(t().AbrirArquivoPlanoContas(2));
    EXPECT_EQ(t().UsoPlanoContas(), 0);
    // With the damaged file out of the way, the open creates a new chart.
    QFile::remove(f.fileName());
    ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
    EXPECT_EQ(t().UsoPlanoContas(), 1);
}

TEST_F(LocalAccountingTablesTest, ANewYearsBalancesHaveOneEmptyRowPerAccountOfTheChart)
{
    // Columns are Pl_Gp1, Pl_Gp2, Pl_Gra, Pl_Cta, Pl_Dig and Pl_Des. Apart from the description,
    // these are what a new balance row takes over from its account.
    contas({{"11101", "", "5", "00010", "3", "CAIXA"}, {"11102", "", "5", "00011", "9", "BANCO"}});
    ASSERT_TRUE(t().AbrirArquivoSaldos(1));
    const test::PxDump d = pxdump(arquivo(ano(), "Sa0001.db"));
    EXPECT_EQ(d.column("Sl_Cta"), QStringList({"00010", "00011"}));
    EXPECT_EQ(d.column("Sl_Gp1"), QStringList({"11101", "11102"}));
    EXPECT_EQ(d.column("Sl_Dig"), QStringList({"3", "9"}));
    // Empty numbers are stored as zero bytes, which the reader shows empty.
    EXPECT_EQ(d.column("Sl_Ant"), QStringList({"", ""}));
    EXPECT_EQ(d.column("Sl_D01"), QStringList({"", ""}));
    // The chart was opened for it and closed again.
    EXPECT_EQ(t().UsoPlanoContas(), 0);
    EXPECT_FALSE(t().TaPlano()->active());
}

TEST_F(LocalAccountingTablesTest, TheEntriesFollowThePeriodAndGetTheirTenIndexesBack)
{
    ASSERT_TRUE(t().AbrirArquivoLancamentos(1));
    // The files are deleted below, so the table has to be closed first. The second release again
    // shows that the count stops at 0.
    t().AbrirArquivoLancamentos(2);
    EXPECT_EQ(t().UsoLancamentos(), 0);
    t().AbrirArquivoLancamentos(2);
    EXPECT_EQ(t().UsoLancamentos(), 0);

    // Nine indexes, then no primary index file.
    QFile::remove(arquivo(ano(), "La000103.XG8"));
    // A secondary index is a pair of files, .XG8 and .YG8; removing both takes one index away and
    // leaves nine of ten.
    QFile::remove(arquivo(ano(), "La000103.YG8"));
    EXPECT_EQ(ContarIndices(*t().TaLanca()), 9);
    ASSERT_TRUE(t().AbrirArquivoLancamentos(1));
    EXPECT_EQ(ContarIndices(*t().TaLanca()), 10);
    t().AbrirArquivoLancamentos(2);
    // The test stops here if the file was not there, as the check after the reopen would then
    // prove nothing.
    ASSERT_TRUE(QFile::remove(arquivo(ano(), "La000103.px")));
    ASSERT_TRUE(t().AbrirArquivoLancamentos(1));
    EXPECT_TRUE(QFile::exists(arquivo(ano(), "La000103.px")));
    t().AbrirArquivoLancamentos(2);

    // Another month of the same year: the folder stays 2025 and the name changes from La000103 to
    // La000104, which is created at this first open.
    configuracaoGlobal().mesAno = 42025;
    ASSERT_TRUE(t().AbrirArquivoLancamentos(1));
    EXPECT_EQ(t().TaLanca()->tableName(), "La000104");
    EXPECT_TRUE(QFile::exists(arquivo(ano(), "La000104.db")));
}

TEST_F(LocalAccountingTablesTest, OlderChartsAreRestructuredKeepingTheirRowsAndTheirWorkCopy)
{
    // The layout the registries' charts had: six fields, the grade a number.
    antiga(contabil(), "PCa0002",
           {{"Pl_Gp1", FieldType::Alpha, 5, false},
            {"Pl_Gp2", FieldType::Alpha, 2, false},
            {"Pl_Gra", FieldType::Short, 0, false},
            {"Pl_Cta", FieldType::Alpha, 5, false},
            {"Pl_Dig", FieldType::Alpha, 1, false},
            {"Pl_Des", FieldType::Alpha, 40, false}},
           {{"11101", "", 5, "00010", "1", "CAIXA"}, {"11102", "", 4, "00011", "", "BANCOS"}});
    ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
    EXPECT_EQ(boxes_->count(), 0);
    const test::PxDump d = pxdump(arquivo(contabil(), "PCa0002.db"));
    EXPECT_EQ(d.fields.size(), 15);
    EXPECT_EQ(d.column("Pl_Cta"), QStringList({"00010", "00011"}));
    // The numeric grade becomes text: 5 turns into "5" in the new one-character field.
    EXPECT_EQ(d.column("Pl_Gra"), QStringList({"5", "4"}));
    EXPECT_EQ(d.column("Pl_Des"), QStringList({"CAIXA", "BANCOS"}));
    // A logical field that the old layout lacked reads as false in the converted rows.
    EXPECT_EQ(d.column("Pl_Atv"), QStringList({"F", "F"}));
    EXPECT_EQ(ContarIndices(*t().TaPlano()), 3);
    const test::PxDump copia = pxdump(arquivo(contabil(), "PCAH.db"));
    ASSERT_TRUE(copia.ok);
    // The work copy stays on disk in the old layout of six fields with both rows, unlike the one
    // made for entries, which is removed.
    EXPECT_EQ(copia.fields.size(), 6);
    EXPECT_EQ(copia.rows.size(), 2);
}

TEST_F(LocalAccountingTablesTest, BalancesOfTheOldLayoutAreRewrittenAndARowThatCannotBeLeavesTheOriginal)
{
    const QList<FieldDef> velhos = {{"Sl_Gp1", FieldType::Alpha, 5, false},
                                    {"Sl_Gra", FieldType::Alpha, 1, false},
                                    {"Sl_Cta", FieldType::Alpha, 5, false},
                                    {"Sl_Cus", FieldType::Alpha, 4, false},
                                    {"Sl_Ant", FieldType::Alpha, 10, false},
                                    {"Sl_D01", FieldType::Number, 0, false}};
    // The old balance is text and must become a number. "12.5" converts and "abc" does not, so the
    // second row stops the conversion.
    antiga(ano(), "Sa0001", velhos, {{"11101", "5", "00010", "", "12.5", 3.25}, {"11102", "5", "00011", "", "abc", 1}});
    // The lambda closes the file before the module opens it; the bytes are kept to prove that the
    // failed conversion changed nothing.
    const QByteArray antes = [&] {
        QFile f(arquivo(ano(), "Sa0001.db"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_FALSE(t().AbrirArquivoSaldos(1));
    ASSERT_GE(boxes_->count(), 1);
    // The message names row and field, counting rows from 1, so that the user can find the value
    // to correct.
    EXPECT_TRUE(boxes_->last().text.contains("Linha 2, campo Sl_Ant")) << boxes_->last().text.toStdString();
    QFile f(arquivo(ano(), "Sa0001.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    f.close();
    // A failed conversion does not count as a use.
    EXPECT_EQ(t().UsoSaldos(), 0);

    // Mended, the next first open rewrites it with its values.
    ParadoxTable velho(ano(), "Sa0001");
    velho.open();
    // The faulty value is in the second and last row, so last() is enough to reach it.
    velho.last();
    velho.edit();
    velho.setValue("Sl_Ant", "7");
    velho.post();
    velho.close();
    configuracaoGlobal().centroDeCusto = "True";  // no rebuild against the (empty) chart
    ASSERT_TRUE(t().AbrirArquivoSaldos(1));
    const test::PxDump d = pxdump(arquivo(ano(), "Sa0001.db"));
    EXPECT_EQ(d.fields.size(), 31);
    // The missing Sl_Gp2 is put in its own place, second, and not added at the end; its values are
    // empty.
    EXPECT_EQ(d.fields.value(1), "Sl_Gp2 A 2");
    EXPECT_EQ(d.column("Sl_Gp2"), QStringList({"", ""}));
    EXPECT_EQ(d.column("Sl_Ant"), QStringList({"12.5", "7"}));
    EXPECT_EQ(d.column("Sl_D01"), QStringList({"3.25", "1"}));
    EXPECT_TRUE(QFile::exists(arquivo(ano(), "SLH.db")));
}

TEST_F(LocalAccountingTablesTest, OlderEntriesAreRewrittenCountingTheRowsAndTheirWorkCopyGoes)
{
    const QList<FieldDef> velhos = {{"Lc_Reg", FieldType::Alpha, 7, false},
                                    {"Lc_Dia", FieldType::Alpha, 2, false},
                                    {"Lc_Vlr", FieldType::Number, 0, false},
                                    {"Lc_Usu", FieldType::Alpha, 20, false}};
    antiga(ano(), "La000103", velhos,
           {{"0000001", "05", 10.5, "ANA"}, {"0000002", "06", 20.0, "ANA"}, {"0000003", "07", 1.0, "ANA"}});
    QStringList dicas;
    // The watcher holds a reference to the local dicas, so it is removed once the open has
    // returned.
    ApplicationHint::setWatcher([&](const QString& d) { dicas << d; });
    ASSERT_TRUE(t().AbrirArquivoLancamentos(1));
    ApplicationHint::setWatcher({});
    // Progress is shown as current row over total, both padded to six digits.
    EXPECT_TRUE(dicas.contains("Convertendo registro 000001/000003"));
    EXPECT_TRUE(dicas.contains("Convertendo registro 000003/000003"));
    // The hint is cleared at the end, so no progress text stays on screen.
    EXPECT_EQ(ApplicationHint::text(), "");
    const test::PxDump d = pxdump(arquivo(ano(), "La000103.db"));
    EXPECT_EQ(d.fields.size(), 25);
    EXPECT_EQ(d.column("Lc_Reg"), QStringList({"0000001", "0000002", "0000003"}));
    EXPECT_EQ(d.column("Lc_Vlr"), QStringList({"10.5", "20", "1"}));
    // An added field is not taken from the old file.
    EXPECT_EQ(d.column("Lc_Usu"), QStringList({"", "", ""}));
    EXPECT_EQ(ContarIndices(*t().TaLanca()), 10);
    EXPECT_FALSE(QFile::exists(arquivo(ano(), "K1000103.db")));
}

TEST_F(LocalAccountingTablesTest, AWorkCopyLeftByAnInterruptedRestructuringIsWhereTheRowsComeFrom)
{
    const QList<FieldDef> velhos = {{"Lc_Reg", FieldType::Alpha, 7, false}, {"Lc_Dia", FieldType::Alpha, 2, false}};
    // The table the interrupted run left holds one row; its work copy all three.
    antiga(ano(), "La000103", velhos, {{"0000001", "05"}});
    // The copy has three rows and the table one. Taking the rows from the table, or copying it
    // over K1000103 first, would lose entries 2 and 3.
    antiga(ano(), "K1000103", velhos, {{"0000001", "05"}, {"0000002", "06"}, {"0000003", "07"}});
    ASSERT_TRUE(t().AbrirArquivoLancamentos(1));
    EXPECT_EQ(pxdump(arquivo(ano(), "La000103.db")).column("Lc_Reg"),
              QStringList({"0000001", "0000002", "0000003"}));
    // No copy of any name is left behind.
    EXPECT_EQ(QDir(ano()).entryList({"K*"}, QDir::Files), QStringList());
}

TEST_F(LocalAccountingTablesTest, BalancesWithAnotherRowCountAreRebuiltFromTheChartKeepingTheirValues)
{
    contas({{"11101", "", "5", "00010", "", "CAIXA"},
            {"11102", "", "5", "00011", "", "BANCO"},
            {"11103", "", "5", "00012", "", "APLICACOES"}});
    // Balances of two of the accounts (one in another letter case).
    antiga(ano(), "Sa0001", LocalAccountingTables::camposSaldos(),
           {{"11101", "", "5", "00010", "", "", 100.0, 5.0}, {"11102", "", "5", "00011", "", "", 7.5}});

    // With cost centres on, the counts are not compared.
    configuracaoGlobal().centroDeCusto = "True";
    ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
    ASSERT_TRUE(t().AbrirArquivoSaldos(1));
    // The chart has three accounts and the balances two rows, yet nothing is rebuilt while cost
    // centres are on.
    EXPECT_EQ(t().TaSaldo()->recordCount(), 2);
    t().AbrirArquivoSaldos(2);

    configuracaoGlobal().centroDeCusto = "False";
    // Now the counts are compared: 2 rows against 3 accounts starts a rebuild. Account 00012 gets
    // an empty row and the other two keep their values.
    ASSERT_TRUE(t().AbrirArquivoSaldos(1));
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(t().UsoSaldos(), 1);
    EXPECT_TRUE(t().TaSaldo()->active());
    const test::PxDump d = pxdump(arquivo(ano(), "Sa0001.db"));
    EXPECT_EQ(d.column("Sl_Cta"), QStringList({"00010", "00011", "00012"}));
    EXPECT_EQ(d.column("Sl_Ant"), QStringList({"100", "7.5", ""}));
    EXPECT_EQ(d.column("Sl_D01"), QStringList({"5", "", ""}));
    // The backup made for the rebuild is removed once the values are back in the new table.
    EXPECT_FALSE(QFile::exists(arquivo(ano(), "Sak0001.db")));
}

TEST_F(LocalAccountingTablesTest, ALeftoverBalancesBackupIsUsedOnlyWhenNewerThanTheBalances)
{
    contas({{"11101", "", "5", "00010", "", "CAIXA"}, {"11102", "", "5", "00011", "", "BANCO"}});
    const QList<FieldDef> campos = LocalAccountingTables::camposSaldos();
    antiga(ano(), "Sak0001", campos, {{"11101", "", "5", "00010", "", "", 1.0}});
    // File times may have a resolution of one second, so the pause exceeds that to make the
    // balances clearly newer than the backup.
    QThread::msleep(1100);
    antiga(ano(), "Sa0001", campos, {{"11101", "", "5", "00010", "", "", 50.0}});
    ParadoxTable indexada(ano(), "Sa0001");
    // Indexes are built beforehand so that the open has none to restore, and the byte comparison
    // below concerns the row data alone.
    RecriarIndices(indexada, LocalAccountingTables::indicesSaldos(), ano(), 1, "Saldos");
    const QByteArray antes = [&] {
        QFile f(arquivo(ano(), "Sa0001.db"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_TRUE(t().AbrirArquivoPlanoContas(1));
    ASSERT_TRUE(t().AbrirArquivoSaldos(1));
    // One balance row against two accounts would call for a rebuild, but the older backup is in
    // the way. The open still succeeds, the user is told both file names, and both files stay.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.contains("Sak0001.db")) << boxes_->last().text.toStdString();
    EXPECT_TRUE(boxes_->last().text.contains("Sa0001.db"));
    QFile f(arquivo(ano(), "Sa0001.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    f.close();
    EXPECT_TRUE(QFile::exists(arquivo(ano(), "Sak0001.db")));
    t().AbrirArquivoSaldos(2);

    // A backup newer than the balances is an interrupted rebuild: its values come back.
    QThread::msleep(1100);
    // The old backup is removed first, so that the new one is created from nothing with a later
    // file time.
    QFile::remove(arquivo(ano(), "Sak0001.db"));
    antiga(ano(), "Sak0001", campos, {{"11101", "", "5", "00010", "", "", 42.0}});
    ASSERT_TRUE(t().AbrirArquivoSaldos(1));
    EXPECT_EQ(boxes_->count(), 1);
    // The 42 from the backup replaces the 50 in the balances, and the account without a saved row
    // gets an empty one.
    EXPECT_EQ(pxdump(arquivo(ano(), "Sa0001.db")).column("Sl_Ant"), QStringList({"42", ""}));
    EXPECT_FALSE(QFile::exists(arquivo(ano(), "Sak0001.db")));
}

TEST_F(LocalAccountingTablesTest, OldCostCentresAreRestructuredAndTheWorkingCompanyGetsItsTotalsRow)
{
    antiga(contabil(), "Cca0001",
           {{"Cc_Grp", FieldType::Alpha, 8, false},
            {"Cc_Gra", FieldType::Short, 0, false},
            {"Cc_Cus", FieldType::Alpha, 4, false},
            {"Cc_Des", FieldType::Alpha, 40, false}},
           {{"01.02.", 4, "0007", "OFICINA"}});
    ASSERT_TRUE(t().AbrirArquivoCentroCusto(1));
    // LocalizarCentroCusto moves centroCusto() to the row it finds, so it has to succeed before
    // the field below is read.
    ASSERT_TRUE(t().LocalizarCentroCusto("0007"));
    EXPECT_EQ(t().centroCusto()->text("Cc_Gra"), "4");
    // The group field grows from 8 to 9 characters in the new layout.
    EXPECT_EQ(pxdump(arquivo(contabil(), "Cca0001.db")).fields.value(0), "Cc_Grp A 9");

    // A totals file that lacks the working company gets its row.
    antiga(ano(), "Dca", LocalAccountingTables::camposDebitoCredito(), {{"0003"}});
    ASSERT_TRUE(t().AbrirArquivoDebitoCredito(1));
    // The row for 0001 is added beside the existing 0003 and comes first because the table is kept
    // in key order.
    EXPECT_EQ(pxdump(arquivo(ano(), "Dca.db")).column("Dc_Cod"), QStringList({"0001", "0003"}));
}

TEST_F(LocalAccountingTablesTest, RebuildingIdaTakesTheSetsOwnIdaOffTheTableFirst)
{
    ParadoxTable ida(data_.path(), "Ida");
    ida.setFieldDefs({{"IdCodigo", FieldType::Alpha, 4, false}});
    ida.createTable();
    // This handle belongs to the shared set and holds the same table open, which would stop an
    // index rebuild that needs the file to itself.
    ParadoxTable& own = *LocalAccountingTables::instance().ida();
    own.setDatabaseName(data_.path());
    own.open();
    RecriarIndices(ida, {"IdCodigo"}, data_.path(), 3, "Ida");
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_FALSE(own.active());
    // The handle is closed but keeps its folder, so its owner can open it again without setting it
    // up.
    EXPECT_EQ(own.databaseName(), data_.path());
    ida.open();
    // The index takes its name from the field, with i_ in front.
    EXPECT_EQ(ida.indexNames(), QStringList({"i_IdCodigo"}));
}

}  // namespace
}  // namespace kv
