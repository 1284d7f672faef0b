/*
 * Exercises the openers of the fiscal tables on real files: creation, naming, use counts, locks,
 * damaged files and the conversion of older layouts. A test usually writes an old table with
 * antiga(), calls an opener with mode 1 to open and mode 2 to release, and then reads the file
 * with pxdump. The openers belong to shared instances that take folder, company and month from the
 * global configuration, so a change to it moves the next file name. Use counts live in those
 * instances and not in the fixture, which is why opens are paired with releases. Expected and
 * unexpected messages are counted in boxes_.
 */
#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalBase.h"
#include "common/FiscalCodeTables.h"
#include "common/FiscalFormTables.h"
#include "common/FiscalGiaTables.h"
#include "common/FiscalMovementTables.h"
#include "common/LocalFiscalTables.h"
#include "platform/ParadoxTable.h"
#include "support/PxDump.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace kv {
namespace {

using paradox::FieldDef;
using paradox::FieldType;
using paradox::ParadoxTable;
using test::pxdump;

class FiscalTablesTest : public test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        // Month * 10000 + year, so 112011 is November 2011; a month below 10 has no leading zero,
        // as in 32025 for March 2025.
        configuracaoGlobal().mesAno = 112011;
        // These two switches are texts, "True" or "False", and not booleans.
        configuracaoGlobal().arqFornecedorUnico = "False";
        configuracaoGlobal().naturezaDeOperacao = "False";
        configuracaoGlobal().aplicacao = data_.path() + "/";  // the closings' log
        GravarConfiguracoes();
    }

    // A table of an older layout, as an earlier version of the module left it.
    static void antiga(const QString& folder, const QString& name, const QList<FieldDef>& fields,
                       const QList<QVariantList>& rows, int keyFields = 1)
    {
        // Lets a test write a table before any opener has created the folder.
        QDir().mkpath(folder);
        ParadoxTable t(folder, name);
        t.setFieldDefs(fields);
        // The first keyFields fields form the key, so the order of the field list matters as much
        // as its content.
        t.createTable(keyFields);
        t.open();
        t.setDeferredWrites(true);
        for (const QVariantList& r : rows) {
            t.append();
            // Values go to the fields by position. A short row leaves the remaining fields blank,
            // an invalid QVariant skips its field, and an empty string counts as a value and is
            // set. A row must not be longer than the field list.
            for (int i = 0; i < r.size(); ++i)
                if (r[i].isValid())
                    t.setValue(fields[i].name, r[i]);
            t.post();
        }
        t.flush();
    }
    static QList<FieldDef> sem(QList<FieldDef> fields, const QStringList& dropped)
    {
        // The list is taken by value, so the caller's layout is not changed. Names are compared
        // without regard to case, and a name that is not in the layout is ignored.
        fields.removeIf([&](const FieldDef& f) { return dropped.contains(f.name, Qt::CaseInsensitive); });
        return fields;
    }
    static QString arquivo(TabelaFiscal& t) { return t.arquivo(); }
    // The path below the data folder, as the user sees it.
    QString relativo(const QString& path) const { return QDir(data_.path()).relativeFilePath(path); }
    void segurar(QProcess& holder, const QString& file)
    {
        // The lock is taken by another process, as a second user would. With --no-fork, flock is
        // replaced by sleep, which keeps the lock, so killing this QProcess frees it at once. Left
        // alone, the lock ends after 30 seconds.
        holder.start("flock", {"--no-fork", "-x", file, "sleep", "30"});
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(holder.waitForStarted());
        // Started does not mean locked, so the loop looks for the lock up to 100 times, 20 ms
        // apart, about two seconds. It returns either way, and a lock that was never seen shows up
        // in the caller's own checks.
        for (int i = 0; i < 100 && !paradox::ParadoxLock::heldElsewhere(file); ++i)
            QThread::msleep(20);
    }

    QTemporaryDir data_;
    // References to the shared instances, so whatever one test leaves open or named in them is not
    // undone by the fixture's members going away.
    FiscalCodeTables& codigos_ = FiscalCodeTables::instance();
    FiscalMovementTables& movimento_ = FiscalMovementTables::instance();
};

// Every opener of these tables, with the table it opens and the description
// its lock message carries.
struct Abertura {
    // Must equal the description in the table's descriptor, accents included, because the messages
    // are compared with it letter by letter.
    const char* descricao;
    // Takes the mode: 1 opens and returns whether it worked, 2 releases one use.
    std::function<bool(int)> abrir;
    std::function<TabelaFiscal&()> tabela;
};

// The order is part of the contract: the creation test compares this list with its own by
// position, and the damaged header test takes the first entry and the third from the end.
QList<Abertura> aberturas()
{
    // The lambdas capture references to the shared instances, which outlive this function, so they
    // can be called after it has returned.
    FiscalCodeTables& c = FiscalCodeTables::instance();
    FiscalMovementTables& m = FiscalMovementTables::instance();
    return {
        {"Conhecimento", [&m](int modo) { return m.AbrirArquivoConhecimento(modo); },
         [&m]() -> TabelaFiscal& { return m.conhecimentos(); }},
        {"Conhecimento Entrada", [&m](int modo) { return m.AbrirArquivoConhecimentoEntrada(modo); },
         [&m]() -> TabelaFiscal& { return m.conhecimentosEntrada(); }},
        {"Notas Anexas do Conhecimento", [&m](int modo) { return m.AbrirArquivoNotasConhecimento(modo); },
         [&m]() -> TabelaFiscal& { return m.notasConhecimento(); }},
        {"Notas Anexas do Conhecimento Entrada",
         [&m](int modo) { return m.AbrirArquivoNotasConhecimentoEntrada(modo); },
         [&m]() -> TabelaFiscal& { return m.notasConhecimentoEntrada(); }},
        {"Nf Lançamento", [&m](int modo) { return m.AbrirArquivoNotaFiscal(modo); },
         [&m]() -> TabelaFiscal& { return m.lancamentos(); }},
        {"NF Entrada", [&m](int modo) { return m.AbrirArquivoNotasEntrada(modo); },
         [&m]() -> TabelaFiscal& { return m.notasEntrada(); }},
        {"NF Saída", [&m](int modo) { return m.AbrirArquivoNotasSaida(modo); },
         [&m]() -> TabelaFiscal& { return m.notasSaida(); }},
        {"Itens da Nota Fiscal de Entrada", [&m](int modo) { return m.AbrirArquivoItensNotaEntrada(modo); },
         [&m]() -> TabelaFiscal& { return m.itensEntrada(); }},
        {"Itens da Nota Fiscal de Saida", [&m](int modo) { return m.AbrirArquivoItensNotaSaida(modo); },
         [&m]() -> TabelaFiscal& { return m.itensSaida(); }},
        {"NF Serviço", [&m](int modo) { return m.AbrirArquivoNotasServico(modo); },
         [&m]() -> TabelaFiscal& { return m.notasServico(); }},
        {"NF Fatura Serviço", [&m](int modo) { return m.AbrirArquivoNotasFaturaServico(modo); },
         [&m]() -> TabelaFiscal& { return m.notasFaturaServico(); }},
        {"Lançamento da Receita", [&m](int modo) { return m.AbrirArquivoLancamentoReceita(modo); },
         [&m]() -> TabelaFiscal& { return m.lancamentosReceita(); }},
        {"Saldo Imposto", [&m](int modo) { return m.AbrirArquivoSaldoImposto(modo); },
         [&m]() -> TabelaFiscal& { return m.saldosImposto(); }},
        {"Resumo de Código Fiscal Entrada", [&m](int modo) { return m.AbrirArquivoResumoCFOPEntrada(modo); },
         [&m]() -> TabelaFiscal& { return m.resumoCfopEntrada(); }},
        {"Resumo de Código Fiscal - Saída", [&m](int modo) { return m.AbrirArquivoResumoCFOPSaida(modo); },
         [&m]() -> TabelaFiscal& { return m.resumoCfopSaida(); }},
        {"Impostos", [&c](int modo) { return c.AbrirArquivoImpostos(modo); },
         [&c]() -> TabelaFiscal& { return c.impostos(); }},
        {"Natureza Operação", [&c](int modo) { return c.AbrirArquivoNaturezaOperacao(modo); },
         [&c]() -> TabelaFiscal& { return c.naturezas(); }},
        {"Descrição da Natureza de Operação", [&c](int modo) { return c.AbrirArquivoDescricaoNatureza(modo); },
         [&c]() -> TabelaFiscal& { return c.descricoesNatureza(); }},
        {"Classificação Fiscal", [&c](int modo) { return c.AbrirArquivoClassificacaoFiscal(modo); },
         [&c]() -> TabelaFiscal& { return c.classificacaoFiscal(); }},
        {"Cod NBM", [&c](int modo) { return c.AbrirArquivoCodigoNbm(modo); },
         [&c]() -> TabelaFiscal& { return c.codigosNbm(); }},
        {"Código Serviço", [&c](int modo) { return c.AbrirArquivoCodigoServico(modo); },
         [&c]() -> TabelaFiscal& { return c.codigosServico(); }},
        {"Vencimento Impostos", [&c](int modo) { return c.AbrirArquivoVencimentoImposto(modo); },
         [&c]() -> TabelaFiscal& { return c.vencimentos(); }},
        {"Controle de Páginas",
         [](int modo) { return FiscalFormTables::instance().AbrirArquivoNumeracaoPaginas(modo); },
         []() -> TabelaFiscal& { return FiscalFormTables::instance().numeracaoPaginas(); }},
        {"LAYOUT CTB", [](int modo) { return FiscalFormTables::instance().AbrirArquivoLayoutContabil(modo); },
         []() -> TabelaFiscal& { return FiscalFormTables::instance().layoutContabil(); }},
    };
}

// Opens every table of the list in an empty data folder, where nothing exists yet, so each open
// has to create the file with its fields, indexes and first rows.
TEST_F(FiscalTablesTest, EachTableIsCreatedInItsFolderWithItsLayoutAndIndexes)
{
    // One line per entry of aberturas(), in the same order: description, path below the data
    // folder, number of fields and number of indexes, the key included.
    const struct {
        const char* descricao;
        const char* arquivo;
        int campos;
        int indices;
    } esperados[] = {
        {"Conhecimento", "FISCAL/2011/CT000111.db", 20, 1},
        {"Conhecimento Entrada", "FISCAL/2011/TE000111.db", 24, 1},
        {"Notas Anexas do Conhecimento", "FISCAL/2011/AC000111.db", 7, 1},
        {"Notas Anexas do Conhecimento Entrada", "FISCAL/2011/AE000111.db", 7, 1},
        {"Nf Lançamento", "FISCAL/2011/MA000111.db", 32, 4},
        {"NF Entrada", "FISCAL/2011/ME000111.db", 80, 8},
        {"NF Saída", "FISCAL/2011/MS000111.db", 80, 8},
        {"Itens da Nota Fiscal de Entrada", "FISCAL/2011/IE000111.db", 49, 2},
        {"Itens da Nota Fiscal de Saida", "FISCAL/2011/IS000111.db", 49, 2},
        {"NF Serviço", "FISCAL/2011/SS000111.db", 46, 3},
        {"NF Fatura Serviço", "FISCAL/2011/SF000111.db", 47, 2},
        {"Lançamento da Receita", "FISCAL/2011/LR0001.db", 17, 1},
        {"Saldo Imposto", "FISCAL/2011/SI000111.db", 17, 1},
        {"Resumo de Código Fiscal Entrada", "FISCAL/2011/RCFE0001.db", 13, 1},
        {"Resumo de Código Fiscal - Saída", "FISCAL/2011/RCFS0001.db", 13, 1},
        {"Impostos", "FISCAL/IMPOSTO.db", 16, 4},
        {"Natureza Operação", "FISCAL/NFOA0001.db", 36, 2},
        {"Descrição da Natureza de Operação", "FISCAL/NFODESC.db", 21, 1},
        {"Classificação Fiscal", "FISCAL/NBM0001.db", 5, 2},
        {"Cod NBM", "FISCAL/CODNBM.db", 2, 1},
        {"Código Serviço", "FISCAL/CDSV.db", 59, 3},
        {"Vencimento Impostos", "FISCAL/VENCIMP.db", 16, 5},
        {"Controle de Páginas", "FISCAL/CtlPag.db", 8, 1},
        {"LAYOUT CTB", "FISCAL/ExpLay.db", 19, 1},
    };
    const QList<Abertura> todas = aberturas();
    // Stops before the loop if the lists differ in length, since the loop indexes both with one
    // counter.
    ASSERT_EQ(todas.size(), int(std::size(esperados)));
    for (int i = 0; i < todas.size(); ++i) {
        const Abertura& a = todas[i];
        SCOPED_TRACE(a.descricao);
        // Catches two lists of equal length but different order, which would otherwise be reported
        // as wrong paths and counts.
        ASSERT_STREQ(a.descricao, esperados[i].descricao);
        ASSERT_TRUE(a.abrir(1));
        EXPECT_TRUE(a.tabela().principal()->active());
        EXPECT_TRUE(a.tabela().pesquisa()->active());
        EXPECT_EQ(relativo(arquivo(a.tabela())), esperados[i].arquivo);
        // Released before the dump, so the file is read in its closed state.
        a.abrir(2);
        EXPECT_EQ(a.tabela().usos(), 0);
        EXPECT_FALSE(a.tabela().principal()->active());
        const test::PxDump d = pxdump(arquivo(a.tabela()));
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.fields.size(), esperados[i].campos);
        EXPECT_EQ(d.indexes.size(), esperados[i].indices) << d.indexes.join(' ').toStdString();
        const QString nome = relativo(arquivo(a.tabela()));
        // Two tables are not empty when new: the revenue entries have 12 rows, one per month, and
        // the layout table has one. The slash in "/LR" ties the match to the start of the file
        // name.
        EXPECT_EQ(d.rows.size(), nome.contains("/LR") ? 12 : nome.contains("ExpLay") ? 1 : 0) << "seeds only";
    }
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, FileNamesFollowTheCompanyTheMonthAndTheYear)
{
    // No table is opened here: arquivo() builds the path anew from the configuration at each call.
    // 32025 gives the year folder 2025 and month 03, hence ME + 0001 + 03.
    configuracaoGlobal().mesAno = 32025;
    EXPECT_EQ(relativo(arquivo(movimento_.notasEntrada())), "FISCAL/2025/ME000103.db");
    EXPECT_EQ(relativo(arquivo(movimento_.notasSaida())), "FISCAL/2025/MS000103.db");
    configuracaoGlobal().mesAno = 112024;
    EXPECT_EQ(relativo(arquivo(movimento_.itensEntrada())), "FISCAL/2024/IE000111.db");
    EXPECT_EQ(relativo(arquivo(movimento_.itensSaida())), "FISCAL/2024/IS000111.db");
    configuracaoGlobal().codigo = "0008";
    // 12011 is January 2011, not December: the last four digits are the year and the rest is the
    // month, padded to 01 in the name.
    configuracaoGlobal().mesAno = 12011;
    EXPECT_EQ(relativo(arquivo(movimento_.conhecimentos())), "FISCAL/2011/CT000801.db");
    EXPECT_EQ(relativo(arquivo(movimento_.notasServico())), "FISCAL/2011/SS000801.db");
    EXPECT_EQ(relativo(arquivo(movimento_.lancamentos())), "FISCAL/2011/MA000801.db");
    // Code tables carry the company at most, without month or year, and stay directly in FISCAL.
    EXPECT_EQ(relativo(arquivo(codigos_.classificacaoFiscal())), "FISCAL/NBM0008.db");
    EXPECT_EQ(relativo(arquivo(codigos_.codigosNbm())), "FISCAL/CODNBM.db") << "one for every company";

    // The year picks the stem, NFO up to December 2002 and NFOA from January 2003, and the switch
    // decides whether the company code follows. So 12003 with "False" gives NFOA0008, and with
    // "True" just NFOA.
    const struct {
        int mesAno;
        const char* unica;
        const char* nome;
    } naturezas[] = {
        {122002, "False", "NFO0008"}, {122002, "True", "NFO"}, {12003, "False", "NFOA0008"}, {12003, "True", "NFOA"},
    };
    for (const auto& n : naturezas) {
        SCOPED_TRACE(n.nome);
        configuracaoGlobal().mesAno = n.mesAno;
        configuracaoGlobal().naturezaDeOperacao = n.unica;
        EXPECT_EQ(FiscalCodeTables::nomeNaturezaOperacao(), n.nome);
    }
    configuracaoGlobal().mesAno = 122002;
    configuracaoGlobal().naturezaDeOperacao = "True";
    // Opens one of these names for real, to show that the file created follows the same rule as
    // the name function.
    ASSERT_TRUE(codigos_.AbrirArquivoNaturezaOperacao(1));
    codigos_.AbrirArquivoNaturezaOperacao(2);
    EXPECT_TRUE(QFile::exists(QDir(data_.path()).filePath("FISCAL/NFO.db")));
}

TEST_F(FiscalTablesTest, UsesAreCountedAndALostIndexIsRebuiltAtTheNextOpen)
{
    for (const Abertura& a : aberturas()) {
        SCOPED_TRACE(a.descricao);
        ASSERT_TRUE(a.abrir(1));
        // Two opens need two releases: after the first the count is 1 and the table stays active,
        // after the second it closes. A third release is harmless and leaves the count at 0.
        ASSERT_TRUE(a.abrir(1));
        a.abrir(2);
        EXPECT_EQ(a.tabela().usos(), 1);
        EXPECT_TRUE(a.tabela().principal()->active()) << "still in use";
        a.abrir(2);
        EXPECT_FALSE(a.tabela().principal()->active());
        a.abrir(2);
        EXPECT_EQ(a.tabela().usos(), 0) << "never below 0";
    }

    TabelaFiscal& ma = movimento_.lancamentos();
    // The .XG1 file belongs to one of the table's secondary indexes. Removing it makes the index
    // count fall short, which the next open has to notice and repair.
    const QString semIndice = QFileInfo(arquivo(ma)).path() + "/MA000111.XG1";
    ASSERT_TRUE(QFile::exists(semIndice));
    QFile::remove(semIndice);
    ASSERT_TRUE(movimento_.AbrirArquivoNotaFiscal(1));
    movimento_.AbrirArquivoNotaFiscal(2);
    EXPECT_EQ(pxdump(arquivo(ma)).indexes.size(), 4);

    // The invoice-bills: a lost index comes back, the SS table's too.
    for (TabelaFiscal* t : {&movimento_.notasFaturaServico(), &movimento_.notasServico()}) {
        SCOPED_TRACE(t->descritor().descricao.toStdString());
        // Here the name comes from the descriptor, so the same steps serve both tables whatever
        // company and month are set.
        const QString indice = QFileInfo(arquivo(*t)).path() + "/" + t->descritor().nome() + ".XG0";
        ASSERT_TRUE(QFile::exists(indice));
        QFile::remove(indice);
        ASSERT_TRUE(t->Abrir(1));
        // Dumped while the table is still open: the rebuild belongs to the open and does not wait
        // for the release.
        EXPECT_EQ(pxdump(arquivo(*t)).indexes.size(), t->descritor().indicesEsperados);
        t->Abrir(2);
    }
}

TEST_F(FiscalTablesTest, AHeldTableShowsItsOwnDescription)
{
    for (const Abertura& a : aberturas()) {
        SCOPED_TRACE(a.descricao);
        // The first open creates the file, so the failure that follows comes from the lock and not
        // from an absent table.
        ASSERT_TRUE(a.abrir(1));
        a.abrir(2);
        // Each table is checked for exactly one message of its own.
        boxes_->clear();
        QProcess holder;
        segurar(holder, arquivo(a.tabela()));
        EXPECT_FALSE(a.abrir(1));
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().text,
                  QString("Não foi possível abrir a tabela [%1], tente novamente.").arg(a.descricao));
        // A failed open must not count as a use, otherwise a later release would be out of step.
        EXPECT_EQ(a.tabela().usos(), 0);
        holder.kill();
        // Waits for the process to end, so the lock is gone and the QProcess is not destroyed
        // while still running.
        holder.waitForFinished();
    }
}

TEST_F(FiscalTablesTest, ADamagedHeaderIsNamedAndNothingIsWritten)
{
    // One table from the year folder, Conhecimento, and one from FISCAL itself, Vencimento
    // Impostos, stand for the rest.
    for (const Abertura& a : {aberturas().first(), aberturas()[aberturas().size() - 3]}) {
        SCOPED_TRACE(a.descricao);
        boxes_->clear();
        const QString file = arquivo(a.tabela());
        // No opener has run yet in this data folder, so the table's folder has to be made by hand.
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 300 equal bytes are enough to be read as a header but do not form a valid one, so the
        // open fails on content and not on length zero.
        f.write(QByteArray(300, '\x7f'));
        f.close();
        EXPECT_FALSE(a.abrir(1));
        ASSERT_EQ(boxes_->count(), 1);
        // The text only has to begin with the description and contain the file name; what the
        // message adds about the cause is left free.
        EXPECT_TRUE(boxes_->last().text.startsWith(QString("Problemas na abertura do arquivo de ") + a.descricao))
            << boxes_->last().text.toStdString();
        EXPECT_TRUE(boxes_->last().text.contains(QFileInfo(file).fileName()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The user's file must survive the failed open byte for byte, and the listing below also
        // rules out work copies or index files beside it.
        EXPECT_EQ(f.readAll(), QByteArray(300, '\x7f'));
        EXPECT_EQ(QDir(QFileInfo(file).path()).entryList({QFileInfo(file).completeBaseName() + "*"}, QDir::Files),
                  QStringList({QFileInfo(file).fileName()}));
        QFile::remove(file);
    }
}

TEST_F(FiscalTablesTest, OldTaxAndBillLayoutsAreConvertedWithTheirRowsAndNumbers)
{
    // Taxes without CTCodReceita.
    const QList<FieldDef> impostos = sem(FiscalCodeTables::estruturaImpostos(), {"CTCodReceita"});
    // Two key fields here. The numbers 4 and 9 leave a gap on purpose: a conversion that numbered
    // the rows anew would give 1 and 2.
    antiga(PastaFiscal(), "IMPOSTO", impostos, {{4, "000001", "ICMS"}, {9, "000002", "IPI"}}, 2);
    ASSERT_TRUE(codigos_.AbrirArquivoImpostos(1));
    codigos_.AbrirArquivoImpostos(2);
    test::PxDump d = pxdump(arquivo(codigos_.impostos()));
    EXPECT_EQ(d.fields.size(), 16);
    EXPECT_EQ(d.column("IPid"), QStringList({"4", "9"}));
    EXPECT_EQ(d.column("IPdes"), QStringList({"ICMS", "IPI"}));
    EXPECT_EQ(d.indexes.size(), 4);
    EXPECT_TRUE(QDir(PastaFiscal()).entryList({"KIMPOSTO*"}, QDir::Files).isEmpty()) << "no work copy left";

    // Issued bills without CTModalidade: kept, with their numbers.
    const QList<FieldDef> ct = sem(FiscalMovementTables::estruturaConhecimento(), {"CTModalidade"});
    // The values follow the layout's order, so 3 and 8 are CTlcto and the fifth value is CTNota.
    // Both numbers have to outlive the conversion, because they identify bills already issued.
    antiga(PastaFiscalAno(), "CT000111", ct, {{3, "11111111000111", "", "SP", "000123"}, {8, "22", "", "RJ", "000124"}});
    ASSERT_TRUE(movimento_.AbrirArquivoConhecimento(1));
    movimento_.AbrirArquivoConhecimento(2);
    d = pxdump(arquivo(movimento_.conhecimentos()));
    EXPECT_EQ(d.fields.size(), 20);
    EXPECT_EQ(d.column("CTlcto"), QStringList({"3", "8"}));
    EXPECT_EQ(d.column("CTNota"), QStringList({"000123", "000124"}));
    // A field the old table did not have comes out blank in the converted rows.
    EXPECT_EQ(d.column("CTModalidade"), QStringList({"", ""}));
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, OldInvoiceLayoutsKeepTheirRowsAndEntryNumbers)
{
    // Entry numbers of an auto-increment field, no NFIdNfe, and a field the
    // layout no longer has.
    QList<FieldDef> me = sem(FiscalMovementTables::estruturaNotas(), {"NFIdNfe"});
    // An auto-increment field could hand out 1 and 2 during a copy; the entry numbers 5 and 9 have
    // to be carried over as values instead.
    me[0].type = FieldType::AutoInc;
    me << FieldDef{"NFAntigo", FieldType::Alpha, 10, false};
    antiga(PastaFiscalAno(), "ME000111", me, {{5, "01", "1102"}, {9, "02", "2102"}});
    ASSERT_TRUE(movimento_.AbrirArquivoNotasEntrada(1));
    movimento_.AbrirArquivoNotasEntrada(2);
    test::PxDump d = pxdump(arquivo(movimento_.notasEntrada()));
    EXPECT_EQ(d.fields.size(), 80);
    // A field that is only in the old table is dropped together with its content.
    EXPECT_FALSE(d.fieldNames().contains("NFAntigo"));
    EXPECT_EQ(d.column("NFlcto"), QStringList({"5", "9"}));
    EXPECT_EQ(d.column("NFcfop"), QStringList({"1102", "2102"}));
    EXPECT_EQ(d.indexes.size(), 8);

    // Items with a numeric category: converted at their first call, even
    // one that only releases the table.
    QList<FieldDef> ie = FiscalMovementTables::estruturaItens("IE");
    // The category is text in the current layout. Stored as a number, 7 becomes "0007" and 12
    // becomes "0012", padded with zeros to four characters.
    ie[1] = {"CA_CODIGO", FieldType::Long, 0, false};
    antiga(PastaFiscalAno(), "IE000111", ie, {{5, 7, "PROD1", "0001"}, {5, 12, "PROD2", "0002"}}, 4);
    // Nothing was opened before, so this release finds a count of 0. It converts the table all the
    // same and leaves the count at 0.
    movimento_.AbrirArquivoItensNotaEntrada(2);
    d = pxdump(arquivo(movimento_.itensEntrada()));
    EXPECT_EQ(d.column("CA_CODIGO"), QStringList({"0007", "0012"}));
    EXPECT_EQ(d.column("PR_CODIGO"), QStringList({"PROD1", "PROD2"}));
    EXPECT_EQ(movimento_.itensEntrada().usos(), 0);
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, ItemTablesWithTheirKeyAloneAreLeftAsTheyAre)
{
    // One index: left alone; three: rebuilt to two.
    antiga(PastaFiscalAno(), "IS000111", FiscalMovementTables::estruturaItens("IS"), {{1, "0001", "P", "0001"}}, 4);
    ASSERT_TRUE(movimento_.AbrirArquivoItensNotaSaida(1));
    movimento_.AbrirArquivoItensNotaSaida(2);
    EXPECT_EQ(pxdump(arquivo(movimento_.itensSaida())).indexes.size(), 1);

    ParadoxTable t(PastaFiscalAno(), "IS000111");
    // Two more indexes bring the table to three, a number that does ask for a rebuild, unlike the
    // single key above.
    t.addIndex({"i_a", {"PR_CODIGO"}, false, true});
    t.addIndex({"i_b", {"ISNumItem"}, false, true});
    ASSERT_EQ(pxdump(arquivo(movimento_.itensSaida())).indexes.size(), 3);
    ASSERT_TRUE(movimento_.AbrirArquivoItensNotaSaida(1));
    movimento_.AbrirArquivoItensNotaSaida(2);
    // The rebuild drops the extra indexes down to the expected two and keeps the row, so it does
    // not start from an empty table.
    EXPECT_EQ(pxdump(arquivo(movimento_.itensSaida())).indexes.size(), 2);
    EXPECT_EQ(pxdump(arquivo(movimento_.itensSaida())).rows.size(), 1);
}

TEST_F(FiscalTablesTest, AnOldTaxBalanceIsConvertedOnceWithItsRows)
{
    // One field less than the current 17, which gives the 16 seen before the conversion.
    const QList<FieldDef> velho = sem(FiscalMovementTables::estruturaSaldoImposto(), {"SIValorNegativoMA"});
    antiga(PastaFiscalAno(), "SI000111", velho, {{"1", "ICMS", 150.75}, {"2", "IPI", 20}}, 2);
    // A mode 2 at count 0 converts nothing.
    movimento_.AbrirArquivoSaldoImposto(2);
    EXPECT_EQ(pxdump(arquivo(movimento_.saldosImposto())).fields.size(), 16);
    ASSERT_TRUE(movimento_.AbrirArquivoSaldoImposto(1));
    movimento_.AbrirArquivoSaldoImposto(2);
    const test::PxDump d = pxdump(arquivo(movimento_.saldosImposto()));
    EXPECT_EQ(d.fields.size(), 17);
    EXPECT_EQ(d.column("SIimposto"), QStringList({"ICMS", "IPI"}));
    EXPECT_EQ(d.column("SIvalor"), QStringList({"150.75", "20"}));
    EXPECT_EQ(d.column("SIValorNegativoMA"), QStringList({"", ""}));
    // Unlike the tax table, whose work copy is gone after success, this one keeps its copy under
    // the SK name.
    EXPECT_TRUE(QFile::exists(QDir(PastaFiscalAno()).filePath("SK000111.Db"))) << "the holding copy stays";

    // Every sentinel there: left alone even when another field differs.
    QList<FieldDef> outro = FiscalMovementTables::estruturaSaldoImposto();
    outro[3].size = 30;
    QFile::remove(arquivo(movimento_.saldosImposto()));
    antiga(PastaFiscalAno(), "SI000111", outro, {{"1", "ICMS"}}, 2);
    ASSERT_TRUE(movimento_.AbrirArquivoSaldoImposto(1));
    movimento_.AbrirArquivoSaldoImposto(2);
    EXPECT_TRUE(pxdump(arquivo(movimento_.saldosImposto())).fields.contains("SIdesc A 30"));
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, CfopSummariesOfOlderLayoutsAreConvertedWithTheirRows)
{
    // Two of the 13 fields are taken away, and both must be back after a single open.
    const QList<FieldDef> velho =
        sem(FiscalMovementTables::estruturaResumoEntradaSaida(), {"CFICMSRetido", "CFUF"});
    antiga(PastaFiscalAno(), "RCFE0001", velho, {{"01", "1102", 100.0}, {"02", "2102", 50.0}}, 2);
    ASSERT_TRUE(movimento_.AbrirArquivoResumoCFOPEntrada(1));
    movimento_.AbrirArquivoResumoCFOPEntrada(2);
    test::PxDump d = pxdump(arquivo(movimento_.resumoCfopEntrada()));
    EXPECT_EQ(d.fields.size(), 13) << "in one mode 1";
    EXPECT_EQ(d.column("CFcfop"), QStringList({"1102", "2102"}));
    EXPECT_EQ(d.column("CFvlrcont"), QStringList({"100", "50"}));
    // The copy made during the conversion also stays on disk here.
    EXPECT_TRUE(QFile::exists(QDir(PastaFiscalAno()).filePath("RCKK0001.Db")));

    // The exits convert at their first call, even one that releases.
    antiga(PastaFiscalAno(), "RCFS0001", velho, {{"03", "5102", 10.0}}, 2);
    // Entries and exits share one layout but not the moment of conversion: for the exits a release
    // with nothing open is enough.
    movimento_.AbrirArquivoResumoCFOPSaida(2);
    d = pxdump(arquivo(movimento_.resumoCfopSaida()));
    EXPECT_EQ(d.fields.size(), 13);
    EXPECT_EQ(d.column("CFcfop"), QStringList({"5102"}));
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, RevenueEntriesHoldOneRowPerMonth)
{
    // A new table is seeded with the twelve months "01" to "12", each with its amounts blank and
    // not 0.
    ASSERT_TRUE(movimento_.AbrirArquivoLancamentoReceita(1));
    movimento_.AbrirArquivoLancamentoReceita(2);
    const QString file = arquivo(movimento_.lancamentosReceita());
    EXPECT_EQ(relativo(file), "FISCAL/2011/LR0001.db");
    test::PxDump d = pxdump(file);
    EXPECT_EQ(d.fields.size(), 17);
    EXPECT_EQ(d.column("LRmes"),
              QStringList({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));
    EXPECT_EQ(d.column("LRfatmer"), QStringList(12, QString()));

    // An old table with three months: those keep their values, the rest are
    // there and empty; a second open converts nothing.
    QFile::remove(file);
    // Both fields of the later layout are taken out, which marks the table as old.
    const QList<FieldDef> velho = sem(FiscalMovementTables::estruturaLancamentoReceita(), {"LRipiQuin1", "LRipiQuin2"});
    // Months 01, 02 and 07 leave gaps in the middle and at the end, so the test sees that missing
    // months are put in their place and not just appended.
    antiga(PastaFiscalAno(), "LR0001", velho, {{"01", 1000.5}, {"02", 2000.25}, {"07", 70}});
    // The second round would show a conversion or a seeding that repeats itself, as more than 12
    // rows or lost values.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(movimento_.AbrirArquivoLancamentoReceita(1));
        movimento_.AbrirArquivoLancamentoReceita(2);
    }
    d = pxdump(file);
    EXPECT_EQ(d.fields.size(), 17);
    EXPECT_EQ(d.column("LRmes").size(), 12);
    EXPECT_EQ(d.column("LRfatmer"),
              QStringList({"1000.5", "2000.25", "", "", "", "", "70", "", "", "", "", ""}));
    EXPECT_TRUE(QDir(PastaFiscalAno()).entryList({"KR0001*"}, QDir::Files).isEmpty());
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, ReceivedBillsGetTheirSuppliersNamesWhenConverted)
{
    // The conversion looks the supplier's name up in this table, so it has to hold a row before
    // the old bills are opened.
    ASSERT_TRUE(LocalFiscalTables::instance().AbrirArquivoClientesFornecedores(1, "F"));
    ParadoxTable& cf = *LocalFiscalTables::instance().clientesFornecedores();
    cf.append();
    cf.setValue("CFcnpj", "11222333000144");
    cf.setValue("CFrso", "Transportes Alfa Ltda");
    cf.post();
    // Released before the conversion, which must then open the table for itself and give it back:
    // the use count is checked as 0 at the end.
    LocalFiscalTables::instance().AbrirArquivoClientesFornecedores(2);

    const QList<FieldDef> te = sem(FiscalMovementTables::estruturaConhecimentoEntrada(), {"TERazaoForn"});
    // Three cases: a supplier on file, one that is not, and a bill without a supplier number. Only
    // the first gets a name; the other two stay blank without a message.
    antiga(PastaFiscalAno(), "TE000111", te,
           {{2, "11222333000144", "", "SP", "000010"}, {5, "99888777000166", "", "MG", "000011"}, {6, "", "", "PR"}});
    ASSERT_TRUE(movimento_.AbrirArquivoConhecimentoEntrada(1));
    movimento_.AbrirArquivoConhecimentoEntrada(2);
    const test::PxDump d = pxdump(arquivo(movimento_.conhecimentosEntrada()));
    EXPECT_EQ(d.fields.size(), 24);
    EXPECT_EQ(d.column("TElcto"), QStringList({"2", "5", "6"}));
    EXPECT_EQ(d.column("TERazaoForn"), QStringList({"Transportes Alfa Ltda", "", ""}));
    // The lookup table must not stay open after the conversion that borrowed it.
    EXPECT_EQ(LocalFiscalTables::instance().usuariosClientesFornecedores(), 0);
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, ServiceCodesArePaddedAndMarkedForIntegrationWhenConverted)
{
    // The oldest layout: a numeric code and none of the later fields.
    QList<FieldDef> velho = CamposFiscais("CScodigo:N Csdesc:A40 CSIntegra:L CSLiberaCodigo:L");
    // The rows are out of order and the flags are false, true or not set at all, to show that the
    // conversion sorts by code and sets the flags itself.
    antiga(PastaFiscal(), "CDSV", velho,
           {{12, "Consultoria", false, true}, {7, "Limpeza", QVariant(), QVariant()}});
    ASSERT_TRUE(codigos_.AbrirArquivoCodigoServico(1));
    codigos_.AbrirArquivoCodigoServico(2);
    test::PxDump d = pxdump(arquivo(codigos_.codigosServico()));
    EXPECT_EQ(d.fields.size(), 59);
    // Numbers become text of five characters, 12 giving "00012", and the rows come back in the
    // order of the new key, 00007 first.
    EXPECT_EQ(d.column("CScodigo"), QStringList({"00007", "00012"}));
    EXPECT_EQ(d.column("Csdesc"), QStringList({"Limpeza", "Consultoria"}));
    // Both rows end with the same flags whatever they held: integration turns true from false and
    // from blank, and the release flag turns false from true and from blank.
    EXPECT_EQ(d.column("CSIntegra"), QStringList({"T", "T"}));
    EXPECT_EQ(d.column("CSLiberaCodigo"), QStringList({"F", "F"}));
    EXPECT_EQ(d.indexes.size(), 3);

    // A code that is no number stays as it was stored, trimmed.
    EXPECT_EQ(FiscalCodeTables::CodigoServicoConvertido(QString(" A1 ")), "A1");
    EXPECT_EQ(FiscalCodeTables::CodigoServicoConvertido(QString("")), "");
    EXPECT_EQ(FiscalCodeTables::CodigoServicoConvertido(QString("12")), "00012");

    // Every sentinel present, but a work copy left by a conversion cut
    // short: converted again from the table itself, the copy moved aside.
    antiga(PastaFiscal(), "CDSVK", velho, {{99, "Copia velha"}});
    ASSERT_TRUE(codigos_.AbrirArquivoCodigoServico(1));
    codigos_.AbrirArquivoCodigoServico(2);
    d = pxdump(arquivo(codigos_.codigosServico()));
    EXPECT_EQ(d.column("CScodigo"), QStringList({"00007", "00012"}));
    const QStringList copias = QDir(PastaFiscal()).entryList({"CDSVK*"}, QDir::Files);
    // Moved aside whole; its indexes gone.
    ASSERT_EQ(copias.size(), 1) << copias.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression("^CDSVK\\d{12}\\.Db$").match(copias[0]).hasMatch()) << copias[0].toStdString();
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, AServiceCodeRowThatCannotBeConvertedIsNamedAndTheTableStays)
{
    // 12 and "012" are one code once padded.
    const QList<FieldDef> velho = CamposFiscais("CScodigo:A5 Csdesc:A40");
    // Both texts pad to "00012", so the second row would repeat the key of the first. As different
    // texts they can still stand side by side in the old table.
    antiga(PastaFiscal(), "CDSV", velho, {{"012", "Um"}, {"12", "Outro"}});
    QFile f(arquivo(codigos_.codigosServico()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are read before the open, to be compared with the file after the failed
    // conversion.
    const QByteArray antes = f.readAll();
    f.close();
    // A conversion that fails does not keep the user out: the table opens with its old fields
    // after the message.
    EXPECT_TRUE(codigos_.AbrirArquivoCodigoServico(1)) << "opened in its old layout";
    codigos_.AbrirArquivoCodigoServico(2);
    // Other messages may follow, so only the first is looked at. It names the table and the second
    // row, the one that collided.
    ASSERT_GE(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->shown().at(0).text.contains("CDSV: Linha 2")) << boxes_->shown().at(0).text.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}

TEST_F(FiscalTablesTest, TablesOpenAndCloseByTheirNumbers)
{
    LocalFiscalTables& base = LocalFiscalTables::instance();
    // The name parts are the ones last given to the openers: none here.
    FiscalFormTables::instance().AbrirArquivoCiap(2);
    FiscalFormTables::instance().AbrirArquivoEstornoCiap(2);
    FiscalGiaTables::instance().AbrirArquivoDipiPedido(2);
    FiscalGiaTables::instance().AbrirArquivoDipiItem(2);
    FiscalGiaTables::instance().AbrirArquivoOutrosValores(2);
    FiscalMovementTables::instance().AbrirArquivoSaldoCredor(2);
    // Number and expected file for the open without texts. Number 31 is not in this list; it is
    // opened further down with a text.
    const struct {
        int numero;
        const char* arquivo;
    } numeros[] = {
        {0, "EMPRESA.db"},   {1, "PARAMT.db"},    {2, "UF.db"},        {3, "ALIQICMS.db"},
        {4, "InscEst.db"},   {5, "TipoLcto.db"},  {6, "TipoTot.db"},   {7, "TSimples.db"},
        {8, "FISCAL/CFa0001.db"},  {9, "FISCAL/IMPOSTO.db"},  {10, "FISCAL/NFOA0001.db"},
        {11, "FISCAL/NFODESC.db"}, {12, "FISCAL/NBM0001.db"}, {13, "FISCAL/CODNBM.db"},
        {14, "FISCAL/CDSV.db"},    {15, "FISCAL/VENCIMP.db"}, {16, "FISCAL/2011/MA000111.db"},
        {17, "FISCAL/2011/ME000111.db"}, {18, "FISCAL/2011/IE000111.db"}, {19, "FISCAL/2011/MS000111.db"},
        {20, "FISCAL/2011/IS000111.db"}, {21, "FISCAL/2011/SS000111.db"},
        {22, "FISCAL/2011/SF000111.db"}, {23, "FISCAL/2011/F1000111.db"}, {24, "FISCAL/2011/F2000111.db"},
        {25, "FISCAL/2011/F3000111.db"}, {26, "FISCAL/SC.db"}, {27, "FISCAL/2011/SI000111.db"}, {28, "FISCAL/2011/LR0001.db"},
        {29, "FISCAL/2011/RCFE0001.db"}, {30, "FISCAL/2011/RCFS0001.db"}, {49, "FISCAL/2011/RCFR0001.db"},
        {35, "FISCAL/CIAP.db"}, {36, "FISCAL/EST.db"},  {32, "FISCAL/RTend.db"}, {33, "FISCAL/DIPE.db"}, {34, "FISCAL/DIIE.db"}, {37, "FISCAL/Mua.db"}, {38, "FISCAL/CtlPag.db"}, {39, "FISCAL/darf.db"}, {40, "FISCAL/ExpLay.db"}, {41, "FISCAL/Gare.db"},
        {42, "FISCAL/2011/10SI0001.db"}, {43, "FISCAL/2011/AIpi0001.db"},
        {44, "FISCAL/2011/CT000111.db"}, {45, "FISCAL/2011/Gia0001.db"}, {46, "FISCAL/2011/GIATmp.db"}, {47, "FISCAL/2011/Icm10001.db"},
        {48, "FISCAL/IO.db"}, {50, "FISCAL/2011/TE000111.db"}, {51, "FISCAL/2011/AE000111.db"},
        {52, "FISCAL/2011/AC000111.db"},
    };
    for (const auto& n : numeros) {
        SCOPED_TRACE(n.numero);
        TabelaFiscal* t = LocalFiscalTables::TabelaFiscalPorNumero(n.numero);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(base.AbrirTabelaFiscal(n.numero));
        EXPECT_EQ(relativo(t->arquivo()), n.arquivo);
        // The second open raises the count to 2, so the single close below can show that it ends
        // all uses at once, unlike a mode 2 call, which gives back only one.
        ASSERT_TRUE(base.AbrirTabelaFiscal(n.numero));
        EXPECT_EQ(t->usos(), 2);
        base.FecharTabelaFiscal(n.numero);
        EXPECT_EQ(t->usos(), 0) << "closed whatever the count";
        EXPECT_FALSE(t->principal()->active());
    }
    // 53 is above the highest number in the list. The lookup gives a null pointer, the open
    // returns false, and the close returns without a message.
    EXPECT_EQ(LocalFiscalTables::TabelaFiscalPorNumero(53), nullptr);
    EXPECT_FALSE(base.AbrirTabelaFiscal(53));
    base.FecharTabelaFiscal(53);
    EXPECT_EQ(boxes_->count(), 0);

    // The texts reach the openers that take name parts or a folder.
    const struct {
        int numero;
        const char* texto1;
        const char* texto2;
        const char* texto3;
        const char* arquivo;
    } comTextos[] = {
        {23, "0002", "10", "", "FISCAL/2011/F1000210.db"},
        {25, "0002", "10", "", "FISCAL/2011/F3000210.db"},
        {26, "A", "B", "2011", "FISCAL/2011/SCAB.db"},
        {27, "0003", "05", "2010", "FISCAL/2010/SI000305.db"},
        {28, "0003", "x", "2010", "FISCAL/2010/LR0003.db"},
        {29, "0003", "x", "2010", "FISCAL/2010/RCFE0003.db"},
        {31, "X", "y", "2011", "FISCAL/2011/GIX.db"},
        {34, "7", "y", "2011", "FISCAL/2011/DIIE7.db"},
        {35, "9", "", "", "FISCAL/CIAP9.db"},
        {48, "A", "B", "2011", "FISCAL/2011/IOAB.db"},
        {49, "0004", "x", "2010", "FISCAL/2010/RCFR0004.db"},
    };
    for (const auto& n : comTextos) {
        SCOPED_TRACE(n.numero);
        TabelaFiscal* t = LocalFiscalTables::TabelaFiscalPorNumero(n.numero);
        ASSERT_TRUE(base.AbrirTabelaFiscal(n.numero, n.texto1, n.texto2, n.texto3));
        EXPECT_EQ(relativo(t->arquivo()), n.arquivo);
        EXPECT_TRUE(QFile::exists(t->arquivo()));
        // The close is given the same texts as the open, so it works on the table that was opened
        // and not on one with other name parts.
        base.FecharTabelaFiscal(n.numero, n.texto1, n.texto2, n.texto3);
        EXPECT_FALSE(t->principal()->active());
    }
    EXPECT_EQ(boxes_->count(), 0);

    // Held elsewhere: the lock text asked with Repetir/Cancelar, at each try.
    QProcess holder;
    segurar(holder, QDir(data_.path()).filePath("FISCAL/IMPOSTO.db"));
    // The replies are used in order: Retry leads to a second attempt on the table, still held, and
    // Cancel ends it. That makes two messages.
    boxes_->reply(MessageButton::Retry);
    boxes_->reply(MessageButton::Cancel);
    EXPECT_FALSE(base.AbrirTabelaFiscal(9));
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text, "Não foi possível abrir a tabela [Impostos], tente novamente.");
    EXPECT_EQ(boxes_->last().buttons, QList<MessageButton>({MessageButton::Retry, MessageButton::Cancel}));
    // Neither attempt may leave a use behind.
    EXPECT_EQ(LocalFiscalTables::TabelaFiscalPorNumero(9)->usos(), 0);
    holder.kill();
    holder.waitForFinished();

    // Another failure ends at once, with its message.
    boxes_->clear();
    // The lock is gone by now; the same table is replaced with unreadable bytes to get a failure
    // that trying again would not cure.
    QFile::remove(QDir(data_.path()).filePath("FISCAL/IMPOSTO.db"));
    QFile f(QDir(data_.path()).filePath("FISCAL/IMPOSTO.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(300, '\x7f'));
    f.close();
    EXPECT_FALSE(base.AbrirTabelaFiscal(9));
    // A single message, although this path could ask again: only a held table gets the question.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.startsWith("Problemas na abertura do arquivo de Impostos."));

    // A table whose opener fails silently ends with the same message.
    boxes_->clear();
    // The opener of number 45 shows nothing when it fails, so the single message counted below
    // comes from the call by number.
    TabelaFiscal* gia = LocalFiscalTables::TabelaFiscalPorNumero(45);
    QFile g(gia->arquivo());
    ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
    g.write(QByteArray(300, '\x7f'));
    g.close();
    EXPECT_FALSE(base.AbrirTabelaFiscal(45));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.startsWith("Problemas na abertura do arquivo de Tabela de Legislação da GIA."))
        << boxes_->last().text.toStdString();
}

TEST_F(FiscalTablesTest, TheFormTablesStartEmptyAndTheLayoutHoldsItsDefaultRow)
{
    FiscalFormTables& f = FiscalFormTables::instance();
    // Each line holds the opener, the table it opens and a text field that can be filled to give
    // the table a row.
    const struct {
        const char* nome;
        std::function<bool(int)> abrir;
        TabelaFiscal& tabela;
        const char* campo;
    } formularios[] = {
        {"Gare", [&f](int modo) { return f.AbrirArquivoGare(modo); }, f.gare(), "Contribuinte"},
        {"darf", [&f](int modo) { return f.AbrirArquivoDarf(modo); }, f.darf(), "Empresa"},
    };
    for (const auto& c : formularios) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(c.abrir(1));
        ParadoxTable& t = *c.tabela.principal();
        t.append();
        t.setValue(c.campo, "Alfa");
        t.post();
        // Emptying depends on the use count: a second open while the first is in use must not take
        // the rows away from it.
        ASSERT_TRUE(c.abrir(1)) << "a second open while it is open";
        EXPECT_EQ(t.recordCount(), 1) << "keeps the rows";
        c.abrir(2);
        c.abrir(2);
        // The rows are still in the file after the last release. They are removed by the next open
        // that starts from a count of 0.
        EXPECT_EQ(pxdump(c.tabela.arquivo()).rows.size(), 1);
        ASSERT_TRUE(c.abrir(1));
        EXPECT_EQ(t.recordCount(), 0) << "emptied when opened afresh";
        c.abrir(2);
        EXPECT_TRUE(pxdump(c.tabela.arquivo()).rows.isEmpty());

        QProcess holder;
        segurar(holder, c.tabela.arquivo());
        // Emptying the table needs it free, so a lock held elsewhere makes the open fail. The
        // caller gets only the false result, without a message.
        EXPECT_FALSE(c.abrir(1));
        EXPECT_EQ(c.tabela.usos(), 0);
        holder.kill();
        holder.waitForFinished();
    }
    EXPECT_EQ(boxes_->count(), 0) << "their failures are silent";

    // An older GARE: converted, then emptied.
    f.gare().principal()->close();
    QFile::remove(f.gare().arquivo());
    antiga(PastaFiscal(), "Gare", sem(FiscalFormTables::estruturaGare(), {"IndProc"}), {{1, "Velha"}});
    ASSERT_TRUE(f.AbrirArquivoGare(1));
    f.AbrirArquivoGare(2);
    const test::PxDump g = pxdump(f.gare().arquivo());
    // 30 fields show that the table was converted, and no rows show that it was then emptied like
    // a current one.
    EXPECT_EQ(g.fields.size(), 30);
    EXPECT_TRUE(g.rows.isEmpty());

    // The layout's default row, never written again into an existing table.
    ASSERT_TRUE(f.AbrirArquivoLayoutContabil(1));
    f.AbrirArquivoLayoutContabil(2);
    test::PxDump l = pxdump(f.layoutContabil().arquivo());
    ASSERT_EQ(l.rows.size(), 1);
    EXPECT_EQ(l.rows[0], QStringList({"1", "1", "2", "3", "7", "13", "4", "14", "40", "54", "11", "65", "11", "76",
                                      "4", "80", "4", "84", "12"}));
    // Deletes the only row directly, past the opener, to get a table that exists but is empty.
    ParadoxTable t(PastaFiscal(), "ExpLay");
    t.open();
    t.deleteRecord();
    t.close();
    // The default row belongs to the creation of the file. An existing table without rows is taken
    // as it is.
    ASSERT_TRUE(f.AbrirArquivoLayoutContabil(1));
    f.AbrirArquivoLayoutContabil(2);
    EXPECT_TRUE(pxdump(f.layoutContabil().arquivo()).rows.isEmpty());
}

TEST_F(FiscalTablesTest, CiapReversalsOfAnOlderLayoutComeBackMarkedAndNumberedAnew)
{
    FiscalFormTables& f = FiscalFormTables::instance();
    // Assets keep their numbers: the reversals point at them.
    antiga(PastaFiscal(), "CIAP0001", sem(FiscalFormTables::estruturaCiap(), {"Lc_Ano"}), {{4, "000123"}, {9, "000124"}});
    ASSERT_TRUE(f.AbrirArquivoCiap(1, "0001"));
    f.AbrirArquivoCiap(2);
    test::PxDump d = pxdump(f.ciap().arquivo());
    EXPECT_EQ(d.fields.size(), 13);
    EXPECT_EQ(d.column("CInrbem"), QStringList({"4", "9"}));

    const QList<FieldDef> velho = sem(FiscalFormTables::estruturaEstornoCiap(), {"ESLcto"});
    // The first value is the reversal's own code and the second the number of its asset. Codes 5
    // and 8 become 1 and 2, while the asset numbers 4 and 9 are kept.
    antiga(PastaFiscal(), "EST0001", velho, {{5, 4, "Torno"}, {8, 9, "Prensa"}});
    ASSERT_TRUE(f.AbrirArquivoEstornoCiap(1, "0001"));
    f.AbrirArquivoEstornoCiap(2);
    d = pxdump(f.estornoCiap().arquivo());
    EXPECT_EQ(relativo(f.estornoCiap().arquivo()), "FISCAL/EST0001.db");
    EXPECT_EQ(d.fields.size(), 17);
    EXPECT_EQ(d.column("ESnrbem"), QStringList({"4", "9"}));
    // The mark is new in this layout, and every converted row gets "U".
    EXPECT_EQ(d.column("ESLcto"), QStringList({"U", "U"}));
    EXPECT_EQ(d.column("EScodigo"), QStringList({"1", "2"}));
    EXPECT_EQ(d.indexes.size(), 4);
    // The holding copy stays on disk, under a name without the company.
    EXPECT_TRUE(QFile::exists(QDir(PastaFiscal()).filePath("ESTK.Db")));

    // Both sentinels there: never converted, whatever else differs.
    QList<FieldDef> outro = FiscalFormTables::estruturaEstornoCiap();
    // Only the size of the description differs. Code 7 and "A 50" after the opens prove that no
    // conversion ran, since it would have numbered the row 1.
    outro[2].size = 50;
    QFile::remove(f.estornoCiap().arquivo());
    antiga(PastaFiscal(), "EST0001", outro, {{7, 4, "Torno"}});
    ASSERT_TRUE(f.AbrirArquivoEstornoCiap(1, "0001"));
    // A second open of the same file adds a use, so the first release leaves the count at 1.
    ASSERT_TRUE(f.AbrirArquivoEstornoCiap(1, "0001"));
    f.AbrirArquivoEstornoCiap(2);
    EXPECT_EQ(f.estornoCiap().usos(), 1);
    f.AbrirArquivoEstornoCiap(2);
    d = pxdump(f.estornoCiap().arquivo());
    EXPECT_TRUE(d.fields.contains("ESdesc A 50"));
    EXPECT_EQ(d.column("EScodigo"), QStringList({"7"}));
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, TheIpiApurationIsConvertedFromItselfNeverFromALeftoverCopy)
{
    FiscalMovementTables& m = movimento_;
    const QList<FieldDef> velho = sem(FiscalMovementTables::estruturaApuracaoIpi(), {"Ipi_Quinzena"});
    // The table has no key, so its rows are kept in the order they were written and no index is
    // expected after the conversion.
    antiga(PastaFiscalAno(), "AIpi0001", velho, {{1, "Saldo credor"}, {2, "Estorno"}}, 0);
    // A work copy of a conversion cut short, older than the table.
    antiga(PastaFiscalAno(), "KIpi0001", velho, {{9, "Copia velha"}}, 0);
    ASSERT_TRUE(m.AbrirArquivoApuracaoIpi(1));
    m.AbrirArquivoApuracaoIpi(2);
    test::PxDump d = pxdump(arquivo(m.apuracaoIpi()));
    EXPECT_EQ(d.fields.size(), 17);
    EXPECT_EQ(d.column("Ipi_Ocorrencia"), QStringList({"Saldo credor", "Estorno"}));
    EXPECT_EQ(d.column("Ipi_Quinzena"), QStringList({"", ""}));
    EXPECT_TRUE(d.indexes.isEmpty());
    const QStringList copias = QDir(PastaFiscalAno()).entryList({"KIpi*"}, QDir::Files);
    ASSERT_EQ(copias.size(), 1) << copias.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression("^KIpi0001\\d{12}\\.Db$").match(copias[0]).hasMatch()) << copias[0].toStdString();

    // Current, with no copy beside it: opened as it is; mode 3 changes nothing.
    ASSERT_TRUE(m.AbrirArquivoApuracaoIpi(3));
    ASSERT_TRUE(m.AbrirArquivoApuracaoIpi(1));
    m.AbrirArquivoApuracaoIpi(2);
    EXPECT_EQ(pxdump(arquivo(m.apuracaoIpi())).rows.size(), 2);
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, TheGiaTablesAreSeededAndCompletedAsTheReturnNeedsThem)
{
    FiscalGiaTables& g = FiscalGiaTables::instance();
    ASSERT_TRUE(g.AbrirArquivoGuiaIcms(1, "0001", "2011"));
    g.AbrirArquivoGuiaIcms(2);
    test::PxDump d = pxdump(g.guiaIcms().arquivo());
    EXPECT_EQ(relativo(g.guiaIcms().arquivo()), "FISCAL/2011/GI0001.db");
    // One row per state, 27 in all, filled in when the table is created. Index 7 is the eighth
    // row, which matches the "08-" in its text.
    ASSERT_EQ(d.rows.size(), 27);
    EXPECT_EQ(d.rows[7].mid(0, 2), QStringList({"ES", "08-Esprito Santo"}));
    ASSERT_TRUE(g.AbrirArquivoRemessaTrimestral(1));
    g.AbrirArquivoRemessaTrimestral(2);
    const QStringList rt = pxdump(g.remessaTrimestral().arquivo()).column("RTestado");
    ASSERT_EQ(rt.size(), 27);
    // SP stands before SE, so the rows do not follow the alphabetical order of the abbreviations.
    EXPECT_EQ(rt.mid(23, 4), QStringList({"SC", "SP", "SE", "TO"}));

    // The apuration: 24 lines a month; an older table gets the later lines.
    ASSERT_TRUE(g.AbrirArquivoGiaIcms(1));
    g.AbrirArquivoGiaIcms(2);
    // 24 lines for each of 12 months.
    EXPECT_EQ(pxdump(g.giaIcms().arquivo()).rows.size(), 288);
    ParadoxTable t(PastaFiscalAno(), "Icm10001");
    t.open();
    t.setDeferredWrites(true);
    // The step to the next row is left to the body, because after a deletion the cursor already
    // stands on the following row and another next() would skip it.
    for (t.first(); !t.eof();) {
        // Compared as text, which works because the codes are three digits with leading zeros.
        // Taking these lines away leaves 14 a month, 168 rows in all.
        if (t.text("Ic_Codigo") >= "021") {
            t.deleteRecord();
            continue;
        }
        if (t.text("Ic_Codigo") == "001") {
            // Marks one line in each month, so the test can tell completed months from months that
            // were seeded from scratch.
            t.edit();
            t.setValue("Ic_Valor", 123.45);
            t.post();
        }
        t.next();
    }
    t.flush();
    // Closed before the opener runs, so this object does not stand in its way.
    t.close();
    ASSERT_EQ(pxdump(g.giaIcms().arquivo()).rows.size(), 14 * 12);
    // The first round adds the ten lines each month lacks, back to 288. The second finds nothing
    // to add.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(g.AbrirArquivoGiaIcms(1));
        g.AbrirArquivoGiaIcms(2);
        EXPECT_EQ(pxdump(g.giaIcms().arquivo()).rows.size(), 288) << "nothing added the second time";
    }
    d = pxdump(g.giaIcms().arquivo());
    EXPECT_EQ(d.column("Ic_Valor").count("123.45"), 12) << "values kept";
}

// The name parts and the year come from the caller and not from the configuration: "E", "0001" and
// "2011" give FISCAL/2011/DIPE0001.db.
TEST_F(FiscalTablesTest, TheDipiAndOtherValuesTablesLiveInTheCallersFolder)
{
    FiscalGiaTables& g = FiscalGiaTables::instance();
    // The lambdas repeat the name parts in every mode, so a release keeps pointing at the file
    // that was opened and it can be dumped afterwards.
    const struct {
        std::function<bool(int)> abrir;
        TabelaFiscal& tabela;
        const char* arquivo;
        int campos;
        int indices;
    } casos[] = {
        {[&g](int modo) { return g.AbrirArquivoDipiPedido(modo, "E", "0001", "2011"); }, g.dipiPedido(),
         "FISCAL/2011/DIPE0001.db", 4, 5},
        {[&g](int modo) { return g.AbrirArquivoDipiItem(modo, "E", "0001", "2011"); }, g.dipiItem(),
         "FISCAL/2011/DIIE0001.db", 8, 3},
        {[&g](int modo) { return g.AbrirArquivoOutrosValores(modo, "0001", "11", "2011"); }, g.outrosValores(),
         "FISCAL/2011/IO000111.db", 5, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        ASSERT_TRUE(c.abrir(1));
        EXPECT_EQ(relativo(c.tabela.arquivo()), c.arquivo);
        EXPECT_TRUE(c.tabela.principal()->active());
        c.abrir(2);
        const test::PxDump d = pxdump(c.tabela.arquivo());
        EXPECT_EQ(d.fields.size(), c.campos);
        EXPECT_EQ(d.indexes.size(), c.indices);
    }
    // Released, the next caller names its own file.
    g.AbrirArquivoDipiPedido(2);
    EXPECT_EQ(relativo(g.dipiPedido().arquivo()), "FISCAL/DIP.db");
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalTablesTest, MunicipalityCodesAreReloadedOnlyWhileShortOfTheList)
{
    FiscalGiaTables& g = FiscalGiaTables::instance();
    // Writes the list file anew: a code of four digits, a blank and the name on each line, with CR
    // LF and in Latin-1. Extra bytes are added as they are, for lines that need a special form.
    auto lista = [&](int linhas, const QByteArray& extra = {}) {
        QDir().mkpath(PastaFiscal());
        QFile f(QDir(PastaFiscal()).filePath("Mua.Txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= linhas; ++i)
            f.write(QString("%1 Municipio %2\r\n").arg(i, 4, 10, QChar('0')).arg(i).toLatin1());
        f.write(extra);
    };
    // \xe3 is the Latin-1 byte for ã; the escape ends there because the o after it is no
    // hexadecimal digit. The name has to be read as Latin-1 to come out as "São Paulo".
    lista(2, "0003 S\xe3o Paulo\r\n0004 X\r\n");
    ASSERT_TRUE(g.AbrirArquivoMunicipiosSP(1));
    g.AbrirArquivoMunicipiosSP(2);
    test::PxDump d = pxdump(g.municipiosSP().arquivo());
    EXPECT_EQ(d.column("Mu_Cod"), QStringList({"0001", "0002", "0003", "0004"}));
    EXPECT_EQ(d.column("Mu_Mun").value(2), "São Paulo");
    EXPECT_EQ(d.column("Mu_Mun").value(3), "X") << "a short line gives a short name";
    EXPECT_EQ(d.indexes.size(), 2);

    // A bad line is named and the table keeps its rows.
    lista(1, "12A4 Nome\r\n");
    ASSERT_TRUE(g.AbrirArquivoMunicipiosSP(1));
    g.AbrirArquivoMunicipiosSP(2);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Arquivo Mua.Txt, linha 2: campo Mu_Cod inválido.");
    EXPECT_EQ(pxdump(g.municipiosSP().arquivo()).rows.size(), 4);
    // A valid code with nothing but blanks after it is refused too, this time for the name.
    lista(1, "0005     \r\n");
    ASSERT_TRUE(g.AbrirArquivoMunicipiosSP(1));
    g.AbrirArquivoMunicipiosSP(2);
    EXPECT_EQ(boxes_->last().text, "Arquivo Mua.Txt, linha 2: campo Mu_Mun inválido.");

    // 644 rows: reloaded; 645: left alone.
    for (int linhas : {644, 645}) {
        SCOPED_TRACE(linhas);
        lista(linhas);
        ASSERT_TRUE(g.AbrirArquivoMunicipiosSP(1));
        g.AbrirArquivoMunicipiosSP(2);
        ASSERT_EQ(pxdump(g.municipiosSP().arquivo()).rows.size(), linhas);
    }
    // A list of three lines would shrink the table if it were loaded; with 645 rows the file is
    // not used.
    lista(3);
    ASSERT_TRUE(g.AbrirArquivoMunicipiosSP(1));
    g.AbrirArquivoMunicipiosSP(2);
    EXPECT_EQ(pxdump(g.municipiosSP().arquivo()).rows.size(), 645) << "a full table is not reloaded";

    // Held elsewhere: no reload, opened shared all the same.

    QFile::remove(g.municipiosSP().arquivo());
    // Creates the table again from the list of three lines, so it is short and a reload would be
    // due at the next open.
    ASSERT_TRUE(g.AbrirArquivoMunicipiosSP(1));
    g.AbrirArquivoMunicipiosSP(2);
    QProcess holder;
    // A shared lock, not the exclusive one that segurar() takes: other shared users are let in,
    // but nobody gets the table for himself, which the reload would need.
    holder.start("flock", {"--no-fork", "-s", g.municipiosSP().arquivo(), "sleep", "30"});
    ASSERT_TRUE(holder.waitForStarted());
    // A fixed wait that gives the child process time to take its lock.
    QThread::msleep(300);
    lista(5);
    EXPECT_TRUE(g.AbrirArquivoMunicipiosSP(1));
    g.AbrirArquivoMunicipiosSP(2);
    holder.kill();
    holder.waitForFinished();
}

TEST_F(FiscalTablesTest, TheYearsClosingsAreSeededPerPeriodAndEveryCallIsLogged)
{
    FiscalMovementTables& m = movimento_;
    // May 2010. Unlike the invoices, the closings carry the last two digits of the year and not
    // the month, so the name is F3 + 0001 + 10 and one file serves the whole year.
    configuracaoGlobal().mesAno = 52010;
    EXPECT_EQ(FiscalMovementTables::ArquivoLogSaldos(), "Log") << "the test program's name has no dot";
    ASSERT_TRUE(m.AbrirArquivoSaldosF3(1));
    m.AbrirArquivoSaldosF3(2);
    test::PxDump d = pxdump(m.saldosF3().arquivo());
    EXPECT_EQ(relativo(m.saldosF3().arquivo()), "FISCAL/2010/F3000110.db");
    const QStringList decendios = d.column("F3mesanodec");
    // Three ten-day periods for each of 12 months. The key is month, year and period: "0120101" is
    // the first of January 2010 and "1220103" the third of December.
    ASSERT_EQ(decendios.size(), 36);
    EXPECT_EQ(decendios.first(), "0120101");
    EXPECT_EQ(decendios.last(), "1220103");
    EXPECT_EQ(d.indexes.size(), 2);
    ASSERT_TRUE(m.AbrirArquivoSaldosF2(1));
    m.AbrirArquivoSaldosF2(2);
    const QStringList meses = pxdump(m.saldosF2().arquivo()).column("F2mesano");
    ASSERT_EQ(meses.size(), 12);
    EXPECT_EQ(meses.first(), "012010");
    EXPECT_EQ(meses.last(), "122010");

    // An F1 without F1creditoST: converted, the months it lacks added.
    const QList<FieldDef> velho = sem(FiscalMovementTables::estruturaSaldosF1(), {"F1creditoST"});
    // One month only, with a code and an amount of its own. The conversion has to keep it and the
    // seeding must add the other eleven without a second row for 032010.
    antiga(PastaFiscalAno(), "F1000110", velho, {{7, "0001", "032010", 99.5}});
    ASSERT_TRUE(m.AbrirArquivoSaldosF1(1));
    // The table is not released here, since the next step needs a use that is still open.
    d = pxdump(m.saldosF1().arquivo());
    EXPECT_EQ(d.fields.size(), 23);
    ASSERT_EQ(d.rows.size(), 12);
    EXPECT_EQ(d.column("F1mesano").count("032010"), 1);
    EXPECT_EQ(d.column("F1debito").count("99.5"), 1) << "the row it had kept";

    // Another company's mode 1 repoints the objects though the count was 1.
    configuracaoGlobal().codigo = "0002";
    ASSERT_TRUE(m.AbrirArquivoSaldosF1(1));
    EXPECT_EQ(m.saldosF1().usos(), 1);
    EXPECT_EQ(m.saldosF1().principal()->tableName(), "F1000210");
    m.AbrirArquivoSaldosF1(2);
    EXPECT_FALSE(m.saldosF1().principal()->active());

    // The log lands in the data folder because SetUp made that the application folder.
    QFile log(QDir(data_.path()).filePath("Log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    // Four opens: F3, F2 and F1 twice, once for each company. Only three releases were made, since
    // the first F1 was repointed and not closed by a call.
    EXPECT_EQ(texto.count("Abriu arquivo "), 4);
    EXPECT_EQ(texto.count("Fechou arquivo "), 3);
    EXPECT_TRUE(texto.contains("Abriu arquivo F1000210"));
    EXPECT_EQ(boxes_->count(), 0);
}

}  // namespace
}  // namespace kv
