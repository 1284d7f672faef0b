/*
 * Runs the fiscal tables against real Paradox files in a temporary data folder and checks the
 * result with an independent dump of the files. The opening calls take a mode: 1 opens, creating
 * or converting the table where needed, 2 gives back one use, and 3 asks for a rebuild. Most tests
 * write an older or damaged table first, open it through the module, release it and then compare
 * fields, rows, indexes and message boxes. The company settings choose the folder and file names,
 * so the fixtures set them before a table is opened.
 */
#include "common/CarregarEmpresaFiscal.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalBase.h"
#include "common/LocalFiscalTables.h"
#include "common/ParadoxAliases.h"
#include "common/TEmpresaDados.h"
#include "platform/ApplicationHint.h"
#include "platform/ParadoxTable.h"
#include "platform/Registry.h"
#include "support/PxDump.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace kv {
namespace {

using paradox::FieldDef;
using paradox::FieldType;
using paradox::ParadoxTable;
using test::pxdump;

// Common ground for the table tests: company 0001, November 2011, one participants file per
// company, and helpers that build tables of older layouts.
class FiscalBaseTest : public test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // The settings are read first, so that only the values below differ from the stored ones,
        // and saved afterwards because some code reads the stored copy and not the one in memory.
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        // Month and year share one number without a leading zero: 112011 is month 11 of 2011, and
        // 12024 further down is month 1 of 2024.
        configuracaoGlobal().mesAno = 112011;
        configuracaoGlobal().arqFornecedorUnico = "False";
        GravarConfiguracoes();
    }
    QString base(const QString& name) const { return QDir(data_.path()).filePath(name); }
    QString fiscal(const QString& name) const { return QDir(data_.path()).filePath("FISCAL/" + name); }

    // A table of an older layout, as an earlier version of the module left it.
    static void antiga(const QString& folder, const QString& name, const QList<FieldDef>& fields,
                       const QList<QVariantList>& rows, int keyFields = 0)
    {
        // Writes the table directly, bypassing the module, so no conversion can touch it. Without
        // keyFields the table has no primary key and accepts rows with equal codes.
        QDir().mkpath(folder);
        ParadoxTable t(folder, name);
        t.setFieldDefs(fields);
        t.createTable(keyFields);
        t.open();
        for (const QVariantList& r : rows) {
            t.append();
            // Values go by position in the field list. A row may be shorter than the list, and an
            // invalid QVariant leaves its column blank.
            for (int i = 0; i < r.size(); ++i)
                if (r[i].isValid())
                    t.setValue(fields[i].name, r[i]);
            t.post();
        }
    }
    // The current layout without some fields, resized where asked.
    static QList<FieldDef> sem(QList<FieldDef> fields, const QStringList& dropped,
                               const QList<QPair<QString, int>>& sizes = {})
    {
        // The list is a copy, so the caller's layout stays as it was. Dropping ignores the case of
        // the name, while resizing needs the exact spelling.
        fields.removeIf([&](const FieldDef& f) { return dropped.contains(f.name, Qt::CaseInsensitive); });
        for (FieldDef& f : fields)
            for (const auto& [name, size] : sizes)
                if (f.name == name)
                    f.size = size;
        return fields;
    }
    static int posicao(const QList<FieldDef>& fields, const QString& name)
    {
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].name == name)
                return i;
        // Not found is -1, which participantes() uses to skip the memo in layouts that lack one.
        return -1;
    }
    static QStringList fieldLines(const QList<FieldDef>& fields)
    {
        QStringList out;
        for (const FieldDef& f : fields) {
            // The letter is picked by the numeric value of the field type, so this string must
            // keep the order of that enumeration. The lines match the dump's form: an Alpha field
            // CE_POP of size 5 gives "CE_POP A 5".
            const char* letters = "ADSI$NLT@+M";
            out << f.name + ' ' + QChar(letters[int(f.type)]) + ' ' + QString::number(f.size);
        }
        return out;
    }
    void segurar(QProcess& holder, const QString& file)
    {
        // The lock must belong to another process to count as held elsewhere. With --no-fork flock
        // turns into the sleep itself, so killing the process frees the lock; a separate child
        // would keep it. The 30 seconds limit how long a lock can outlive an aborted test.
        holder.start("flock", {"--no-fork", "-x", file, "sleep", "30"});
        ASSERT_TRUE(holder.waitForStarted());
        // A started process has not necessarily taken its lock yet, so this polls up to 100 times
        // at 20 ms, about two seconds, and then goes on either way.
        for (int i = 0; i < 100 && !paradox::ParadoxLock::heldElsewhere(file); ++i)
            QThread::msleep(20);
    }

    // A new folder for each test, deleted with the fixture.
    QTemporaryDir data_;
    // One instance serves all tests of the process, so a use left open here would still be counted
    // in the next test.
    LocalFiscalTables& tabelas_ = LocalFiscalTables::instance();
};

// A monthly table of the year folder, as the movement tables are.
DescritorTabelaFiscal mensal()
{
    DescritorTabelaFiscal d;
    d.descricao = "Conhecimento";
    d.pasta = PastaFiscalAno;
    // A function and not a fixed text, so the name follows the settings when they change: company
    // 0001 and month 11 give CT000111.
    d.nome = [] { return "CT" + configuracaoGlobal().codigo + MesArquivo(); };
    d.campos = CamposFiscais("CTnumero:A6 CTvalor:N CTdata:D");
    // The first entry becomes the primary key, stored in the .px file, and the second a secondary
    // index in .xg0. The expected count of 2 covers both.
    d.indices = {"CTnumero", "CTdata"};
    d.indicesEsperados = 2;
    return d;
}

// Walks one descriptor through its whole life: creation, counted uses, a lost index, and a change
// of month while the table is closed.
TEST_F(FiscalBaseTest, AMonthlyTableLivesInTheYearFolderAndFollowsTheOpenerProtocol)
{
    TabelaFiscal ct(mensal());
    ASSERT_TRUE(ct.Abrir(1));
    // Both paths are cleaned and put in upper case, since the spelling on disk may differ in case
    // from the one expected here.
    EXPECT_EQ(QDir::cleanPath(ct.principal()->filePath()).toUpper(), QDir::cleanPath(fiscal("2011/CT000111.DB")).toUpper())
        << ct.principal()->filePath().toStdString();
    EXPECT_EQ(CaminhoAlias("BaseFiscalAno"), PastaFiscalAno());
    EXPECT_EQ(CaminhoAlias("BaseFiscal"), PastaFiscal());
    test::PxDump d = pxdump(ct.arquivo());
    EXPECT_EQ(d.fields, QStringList({"CTnumero A 6", "CTvalor N 0", "CTdata D 0"}));
    EXPECT_EQ(d.key, 1);
    EXPECT_EQ(d.indexes, QStringList({"ct000111.px", "ct000111.xg0"}));

    // Open twice, close once: still open; the second close closes; a third
    // leaves the counter at 0.
    ASSERT_TRUE(ct.Abrir(1));
    EXPECT_EQ(ct.usos(), 2);
    ct.Abrir(2);
    EXPECT_TRUE(ct.principal()->active());
    EXPECT_TRUE(ct.pesquisa()->active());
    ct.Abrir(2);
    EXPECT_FALSE(ct.principal()->active());
    EXPECT_FALSE(ct.pesquisa()->active());
    ct.Abrir(2);
    EXPECT_EQ(ct.usos(), 0);

    // A lost index is rebuilt at the next mode 1.
    ASSERT_TRUE(QFile::remove(paradox::resolveFile(PastaFiscalAno(), "CT000111.XG0")));
    ASSERT_TRUE(ct.Abrir(1));
    EXPECT_EQ(ct.principal()->indexNames().size(), 2);
    ct.Abrir(2);

    // Another month, another file; the year folder is found whatever its case.
    configuracaoGlobal().mesAno = 32025;
    QDir(PastaFiscal()).mkdir("2025");
    ASSERT_TRUE(ct.Abrir(1));
    EXPECT_TRUE(QFile::exists(fiscal("2025/CT000103.DB")) || QFile::exists(fiscal("2025/CT000103.db")));
    // The alias moved along with the opening; had it stayed at 2011, lookups through it would
    // reach the wrong year.
    EXPECT_EQ(CaminhoAlias("BaseFiscalAno"), fiscal("2025"));
    ct.Abrir(2);
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalBaseTest, FoldersAreMatchedWithoutCaseAndMonthCodesAreTwoDigits)
{
    // The folder exists in mixed case before anything asks for it, so its own spelling must come
    // back and not a second folder in capitals.
    QDir(data_.path()).mkpath("Fiscal/2011");
    EXPECT_EQ(PastaFiscal(), base("Fiscal"));
    EXPECT_EQ(PastaFiscalAno(), base("Fiscal/2011"));
    EXPECT_EQ(MesArquivo(), "11");
    configuracaoGlobal().mesAno = 12024;
    EXPECT_EQ(MesArquivo(), "01");
    EXPECT_EQ(AnoArquivo(), "2024");

    // Months 1 to 12 replace the text with two digits, and other numbers leave it alone: 9 turns
    // "x" into "09", while 13 keeps "07" and 0 keeps "05".
    const struct {
        int mes;
        const char* antes;
        const char* depois;
    } casos[] = {{1, "", "01"}, {9, "x", "09"}, {12, "", "12"}, {0, "05", "05"}, {13, "07", "07"}, {-1, "", ""}};
    for (const auto& c : casos) {
        QString texto = c.antes;
        CodigoMes(c.mes, texto);
        EXPECT_EQ(texto, c.depois) << c.mes;
    }
}

TEST_F(FiscalBaseTest, TheLockTestKnowsOnlyTheEngineBusyAndLockedAnswers)
{
    // False means the table is occupied and the user has been told. The match ignores case and
    // accepts further text after the phrase, as in the second call.
    EXPECT_FALSE(MensagemTabelaOcupada("Empresas", "Table is busy."));
    EXPECT_FALSE(MensagemTabelaOcupada("Empresas", "FILE IS LOCKED. Table: X"));
    EXPECT_FALSE(MensagemTabelaOcupada("Empresas", "file is busy"));
    ASSERT_EQ(boxes_->count(), 3);
    EXPECT_EQ(boxes_->last().text, "Não foi possível abrir a tabela [Empresas], tente novamente.");
    // Other engine errors, and an empty text, return true and show no box, so the count stays at
    // 3.
    EXPECT_TRUE(MensagemTabelaOcupada("Empresas", "Key violation."));
    EXPECT_TRUE(MensagemTabelaOcupada("Empresas", ""));
    EXPECT_EQ(boxes_->count(), 3);
}

TEST_F(FiscalBaseTest, AHeldTableIsReportedAtEachTryAndARebuildAsksForItClosed)
{
    // Both tables are opened and released once so that their files exist; flock would otherwise
    // create an empty file and lock that.
    ASSERT_TRUE(tabelas_.AbrirArquivoClientesFornecedores(1, "F"));
    tabelas_.AbrirArquivoClientesFornecedores(2);
    ASSERT_TRUE(tabelas_.AbrirArquivoEmpresa(1));
    tabelas_.AbrirArquivoEmpresa(2);

    QProcess holder;
    segurar(holder, fiscal("CFa0001.db"));
    // The number of boxes equals the number of tries, so a second failure is not swallowed because
    // the first was already reported.
    for (int tentativa = 1; tentativa <= 2; ++tentativa) {
        EXPECT_FALSE(tabelas_.AbrirArquivoClientesFornecedores(1, "F"));
        ASSERT_EQ(boxes_->count(), tentativa);
        EXPECT_EQ(boxes_->last().text,
                  "Não foi possível abrir a tabela [Clientes / fornecedores], tente novamente.");
    }
    EXPECT_EQ(tabelas_.usuariosClientesFornecedores(), 0) << "a failed open is no use to release";
    holder.kill();
    // Waiting for the end makes sure this lock is gone before the next holder is set up.
    holder.waitForFinished();

    QProcess other;
    segurar(other, paradox::resolveFile(data_.path(), "EMPRESA.DB"));
    // A rebuild needs the table for itself, so it reports the foreign lock with its own text,
    // which asks for the file to be closed.
    tabelas_.AbrirArquivoEmpresa(3);
    // The third box in all: two came from the failed openings above.
    ASSERT_EQ(boxes_->count(), 3);
    EXPECT_EQ(boxes_->last().text, "Arquivo Empresas deve estar fechado.");
    other.kill();
    other.waitForFinished();
}

TEST_F(FiscalBaseTest, ADamagedHeaderIsNamedAndNothingIsWritten)
{
    // The calls are stored as functions because they must run only after the damaged file has been
    // written, and the use count must be read after the attempt.
    const struct {
        const char* arquivo;
        const char* descricao;
        std::function<bool()> abrir;
        std::function<int()> usos;
    } casos[] = {
        {"EMPRESA.DB", "Empresas", [this] { return tabelas_.AbrirArquivoEmpresa(1); },
         [this] { return tabelas_.tabelaEmpresa().usos(); }},
        {"FISCAL/CFa0001.DB", "Clientes / fornecedores",
         [this] { return tabelas_.AbrirArquivoClientesFornecedores(1, "F"); },
         [this] { return tabelas_.usuariosClientesFornecedores(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        boxes_->clear();
        // Opening a QFile for writing does not create folders, and the second case lies inside the
        // fiscal folder.
        QDir().mkpath(PastaFiscal());
        QFile f(base(c.arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 300 equal bytes cannot be read as a table header, yet the file is there, so the module
        // must neither take it for missing nor create a new table over it.
        f.write(QByteArray(300, '\x7f'));
        f.close();
        EXPECT_FALSE(c.abrir());
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_TRUE(boxes_->last().text.startsWith(QString("Problemas na abertura do arquivo de ") + c.descricao +
                                                   ".\n"))
            << boxes_->last().text.toStdString();
        EXPECT_TRUE(boxes_->last().text.contains(QFileInfo(c.arquivo).fileName()))
            << boxes_->last().text.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(300, '\x7f'));
        // No index, holding copy or other file may appear beside the damaged one. Only files are
        // listed, so the fiscal folder inside the data folder does not count.
        EXPECT_EQ(QDir(QFileInfo(f).path()).entryList(QDir::Files), QStringList({QFileInfo(c.arquivo).fileName()}));
        EXPECT_EQ(c.usos(), 0);
    }
}

TEST_F(FiscalBaseTest, OldCompanyLayoutsAreConvertedKeepingTheirRows)
{
    const QList<FieldDef> atual = LocalFiscalTables::estruturaEmpresa();
    // Each old layout differs from the current one in a single way: a field missing, a field too
    // short, or a field that no longer exists.
    const struct {
        const char* caso;
        QList<FieldDef> campos;
    } casos[] = {
        {"without CECodMun", sem(atual, {"CECodMun"})},
        {"CErgresp of 10", sem(atual, {}, {{"CErgresp", 10}})},
        {"with CE_POP", atual + QList<FieldDef>{{"CE_POP", FieldType::Alpha, 5, false}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts from an empty folder; otherwise the converted table of the case before
        // would be found.
        QDir(data_.path()).removeRecursively();
        QDir().mkpath(data_.path());
        QVariantList primeira{"0001", "Alfa Ltda"};
        QVariantList segunda{"0002", "Beta SA"};
        const int rg = posicao(c.campos, "CErgresp");
        // Padding with invalid values brings both rows to the full width, so that a column can be
        // set by its position.
        while (primeira.size() < c.campos.size()) {
            primeira << QVariant();
            segunda << QVariant();
        }
        // Ten characters just fill the short CErgresp of the second case, so the same value is
        // expected back from all three layouts.
        primeira[rg] = "1234567890";
        if (c.campos.last().name == "CE_POP")
            primeira.last() = "X";
        // The rows are written with 0002 first; the key brings 0001 to the front, which is the
        // order the dump is compared with.
        antiga(data_.path(), "EMPRESA", c.campos, {segunda, primeira}, 1);

        ASSERT_TRUE(tabelas_.AbrirArquivoEmpresa(1));
        tabelas_.AbrirArquivoEmpresa(2);
        const test::PxDump d = pxdump(paradox::resolveFile(data_.path(), "EMPRESA.db"));
        // Comparing with the full current layout covers all three cases: the field added, the
        // field widened and CE_POP dropped along with its "X".
        EXPECT_EQ(d.fields, fieldLines(atual));
        EXPECT_EQ(d.column("CEcodemp"), QStringList({"0001", "0002"}));
        EXPECT_EQ(d.column("CEnom"), QStringList({"Alfa Ltda", "Beta SA"}));
        EXPECT_EQ(d.column("CErgresp"), QStringList({"1234567890", ""}));
        EXPECT_EQ(d.indexes.size(), 3) << d.indexes.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(base("EMPRESAH.Db"))) << "the holding copy goes";
        EXPECT_EQ(boxes_->count(), 0);
    }
}

TEST_F(FiscalBaseTest, ARowThatCannotBeCopiedIsNamedAndTheTableStaysAsItWas)
{
    // Two rows of one code in a table without key: the new one is keyed.
    const QList<FieldDef> old = sem(LocalFiscalTables::estruturaEmpresa(), {"CECodMun"});
    // Leaving out the key count gives 0, so the repeated code 0001 can be stored at all.
    antiga(data_.path(), "EMPRESA", old, {{"0001", "Alfa"}, {"0001", "Alfa de novo"}, {"0002", "Beta"}});
    QFile f(paradox::resolveFile(data_.path(), "EMPRESA.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are kept so that the check below also notices a rewrite that would leave the same
    // rows.
    const QByteArray antes = f.readAll();
    f.close();

    ASSERT_TRUE(tabelas_.AbrirArquivoEmpresa(1)) << "opened in its old layout";
    tabelas_.AbrirArquivoEmpresa(2);
    ASSERT_GE(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->shown().at(0).text.contains("EMPRESA: Linha 2")) << boxes_->shown().at(0).text.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_EQ(pxdump(f.fileName()).column("CEnom"), QStringList({"Alfa", "Alfa de novo", "Beta"}));
}

// The leftover holds company 0009 and the real table 0001. If the conversion read from the old
// copy, the user's current rows would be replaced by stale ones.
TEST_F(FiscalBaseTest, ALeftoverHoldingCopyIsMovedAsideNeverUsedOverTheTable)
{
    const QList<FieldDef> old = sem(LocalFiscalTables::estruturaEmpresa(), {"CECodMun"});
    antiga(data_.path(), "EMPRESAH", old, {{"0009", "Copia velha"}}, 1);
    antiga(data_.path(), "EMPRESA", old, {{"0001", "Atual"}}, 1);
    ASSERT_TRUE(tabelas_.AbrirArquivoEmpresa(1));
    tabelas_.AbrirArquivoEmpresa(2);
    EXPECT_EQ(pxdump(paradox::resolveFile(data_.path(), "EMPRESA.db")).column("CEnom"), QStringList({"Atual"}));
    // Name filters of QDir ignore case by default, so this pattern also finds the ending .Db.
    const QStringList dated = QDir(data_.path()).entryList({"EMPRESAH*.db"}, QDir::Files);
    // One file is left: the leftover under its new name with twelve digits. The copy made by this
    // conversion has already been removed.
    ASSERT_EQ(dated.size(), 1) << dated.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression("^EMPRESAH\\d{12}\\.Db$").match(dated[0]).hasMatch()) << dated[0].toStdString();
}

TEST_F(FiscalBaseTest, AParameterTableWithAShortQualificationIsConvertedAndItsCopyStays)
{
    QList<FieldDef> old = sem(LocalFiscalTables::estruturaParamt(), {}, {{"PaQualifTitEmp", 20}});
    QVariantList row{"0001"};
    while (row.size() < old.size())
        row << QVariant();
    // A value set before the conversion: it must still be readable through the module and in the
    // dump afterwards.
    row[posicao(old, "PactCFGPlano")] = true;
    antiga(data_.path(), "PARAMT", old, {row}, 1);
    ASSERT_TRUE(tabelas_.AbrirArquivoParamt(1));
    EXPECT_TRUE(tabelas_.PlanoSeisNiveis("0001"));
    tabelas_.AbrirArquivoParamt(2);
    const test::PxDump d = pxdump(paradox::resolveFile(data_.path(), "PARAMT.db"));
    EXPECT_TRUE(d.fields.contains("PaQualifTitEmp A 25"));
    EXPECT_EQ(d.fields.size(), 62);
    EXPECT_EQ(d.column("PactCFGPlano"), QStringList({"T"}));
    // Unlike the holding copy of the company table, this one is kept after a successful
    // conversion.
    EXPECT_TRUE(QFile::exists(base("ParamtH.Db")));
}

// Adds two companies to the tables. Both have a company row, but only 0001 has a parameters row,
// which lets the tests tell a partly known company from a complete one.
class CompanyLoadTest : public FiscalBaseTest {
protected:
    void SetUp() override
    {
        FiscalBaseTest::SetUp();
        ASSERT_TRUE(tabelas_.AbrirArquivoEmpresa(1));
        ParadoxTable& e = *tabelas_.empresa();
        e.append();
        e.setValue("CEcodemp", "0001");
        e.setValue("CEnom", "Alfa Comércio Ltda");
        e.setValue("CEest", "SP");
        e.setValue("CEmun", "Campinas");
        e.setValue("CErgresp", "123456789012");
        e.setValue("CEdtreg", QDate(2010, 5, 3));
        e.post();
        e.append();
        e.setValue("CEcodemp", "0002");
        e.setValue("CEnom", "Beta");
        e.post();
        // The rows are written through the module's own tables, so each use is given back here and
        // the tests can expect counts of 0.
        tabelas_.AbrirArquivoEmpresa(2);
        ASSERT_TRUE(tabelas_.AbrirArquivoParamt(1));
        ParadoxTable& p = *tabelas_.paramt();
        p.append();
        p.setValue("PAcodemp", "0001");
        p.setValue("PAfun", true);
        p.setValue("PArespfiscal", "Fiscal Um");
        p.setValue("PactCFGPlano", true);
        p.setValue("PaQualifTitEmp", "Sócio");
        p.post();
        tabelas_.AbrirArquivoParamt(2);
    }
    QString registro(const QString& key, const QString& name)
    {
        Registry r;
        r.openKey(key, false);
        return r.readString(name);
    }
};

TEST_F(CompanyLoadTest, TheFiscalCompanyIsCopiedIntoTheSettingsAndTheRegistry)
{
    configuracaoGlobal().codigo = "0001";
    GravarConfiguracoes();
    // Memory now disagrees with the stored code. A blank argument must lead to 0001, so the code
    // is taken from the stored settings and not from XXXX.
    configuracaoGlobal().codigo = "XXXX";
    ASSERT_TRUE(CarregarEmpresaFiscal("  "));
    // A reference, so the checks after each later load see the new values without fetching the
    // settings again.
    const ConfiguracaoGlobal& c = configuracaoGlobal();
    EXPECT_EQ(c.codigo, "0001");
    EXPECT_EQ(c.nome, "Alfa Comércio Ltda");
    EXPECT_EQ(c.cidade, "Campinas");
    // The date 2010-05-03 becomes text with the day first, whatever the locale of the machine.
    EXPECT_EQ(c.dataJunta, "03/05/2010");
    // The fixture had stored "False", so this value was brought in by the load.
    EXPECT_EQ(c.arqFornecedorUnico, "True");
    EXPECT_EQ(c.nomeFiscal, "Fiscal Um");
    EXPECT_EQ(c.cadastraCliente, "False");
    EXPECT_EQ(registro(regkey::globalEmpresa, "Nome"), "Alfa Comércio Ltda");
    EXPECT_EQ(registro(regkey::contabilEmpresa, "Cidade"), "Campinas");
    EXPECT_EQ(registro(regkey::fiscalEmpresa, "Nome Fiscal"), "Fiscal Um");
    // The loader gives back both tables itself, so a caller has nothing to release.
    EXPECT_EQ(tabelas_.tabelaEmpresa().usos(), 0);
    EXPECT_EQ(tabelas_.tabelaParamt().usos(), 0);

    // No parameters row: the company's columns, the parameters untouched.
    EXPECT_TRUE(CarregarEmpresaFiscal("0002"));
    EXPECT_EQ(c.codigo, "0002");
    EXPECT_EQ(c.nome, "Beta");
    // A blank column overwrites too: Campinas from the company loaded before must not remain under
    // Beta.
    EXPECT_EQ(c.cidade, "");
    EXPECT_EQ(c.nomeFiscal, "Fiscal Um");
    EXPECT_EQ(registro(regkey::globalEmpresa, "Codigo"), "0002");

    // An unknown company clears both lists.
    EXPECT_FALSE(CarregarEmpresaFiscal("0099"));
    EXPECT_EQ(c.codigo, "");
    EXPECT_EQ(c.nome, "");
    EXPECT_EQ(c.nomeFiscal, "");
    EXPECT_EQ(c.arqFornecedorUnico, "");
    EXPECT_EQ(registro(regkey::globalEmpresa, "Nome"), "");
    EXPECT_EQ(boxes_->count(), 0);
}

// The code is the input and Carregar() fills in the rest. The same object is used three times, so
// values left from an earlier load would be noticed.
TEST_F(CompanyLoadTest, TheCompanyDataRecordNeedsBothRowsAndIsClearedBetweenLoads)
{
    TEmpresaDados dados;
    dados.CodigoEmpresa = "0001";
    ASSERT_TRUE(dados.Carregar());
    EXPECT_EQ(dados.NomeEmpresa, "Alfa Comércio Ltda");
    EXPECT_EQ(dados.QualificacaoTitular, "Sócio");
    EXPECT_EQ(dados.ResponsavelFiscal, "Fiscal Um");
    EXPECT_EQ(dados.RgTitular, "123456789012");
    EXPECT_EQ(dados.PlanoConfigurado, "True");
    // The number of levels follows the PactCFGPlano flag: 6 when it is set, 5 when it is not, as
    // for 0002 below.
    EXPECT_EQ(dados.NiveisPlano, "6");
    EXPECT_EQ(dados.Orcamento, "False");
    EXPECT_EQ(dados.DataRegistro, "03/05/2010");

    dados.CodigoEmpresa = "0002";  // no parameters row
    // The company row of 0002 exists, but without parameters the load fails as a whole, and not
    // even the name Beta is kept.
    EXPECT_FALSE(dados.Carregar());
    EXPECT_EQ(dados.CodigoEmpresa, "0002");
    EXPECT_EQ(dados.NomeEmpresa, "");
    EXPECT_EQ(dados.ResponsavelFiscal, "");
    // After a failed load the flag reads "False" and is not empty, while the plain texts are
    // blank.
    EXPECT_EQ(dados.PlanoConfigurado, "False");

    // Only the missing row is added, so the success that follows depends on it alone.
    ASSERT_TRUE(tabelas_.AbrirArquivoParamt(1));
    tabelas_.paramt()->append();
    tabelas_.paramt()->setValue("PAcodemp", "0002");
    tabelas_.paramt()->post();
    tabelas_.AbrirArquivoParamt(2);
    ASSERT_TRUE(dados.Carregar());
    EXPECT_EQ(dados.NomeEmpresa, "Beta");
    EXPECT_EQ(dados.NiveisPlano, "5");
    EXPECT_EQ(dados.QualificacaoTitular, "");
    EXPECT_EQ(tabelas_.tabelaEmpresa().usos(), 0);
}

TEST_F(FiscalBaseTest, TheStatesAndRateTablesAreCreatedInTheDataFolder)
{
    ASSERT_TRUE(tabelas_.AbrirArquivoUF(1));
    ASSERT_TRUE(tabelas_.AbrirArquivoAliquotaIcms(1));
    ASSERT_TRUE(tabelas_.AbrirArquivoInscricaoEstadual(1));
    ASSERT_TRUE(tabelas_.AbrirArquivoTipoLancamento(1));
    ASSERT_TRUE(tabelas_.AbrirArquivoTipoTotalizador(1));
    EXPECT_TRUE(tabelas_.uf()->active());
    tabelas_.AbrirArquivoUF(2);
    tabelas_.AbrirArquivoAliquotaIcms(2);
    tabelas_.AbrirArquivoInscricaoEstadual(2);
    tabelas_.AbrirArquivoTipoLancamento(2);
    tabelas_.AbrirArquivoTipoTotalizador(2);

    const test::PxDump uf = pxdump(paradox::resolveFile(data_.path(), "UF.db"));
    EXPECT_EQ(uf.fields, QStringList({"UF A 2", "ZFM A 1", "CD A 2"}));
    EXPECT_EQ(uf.key, 1);
    ASSERT_EQ(uf.rows.size(), 28);
    QStringList zfm;
    // The rows come in key order, so the collected states are in alphabetical order without
    // sorting.
    for (const QStringList& r : uf.rows)
        if (r[1] == "S")
            zfm << r[0];
    EXPECT_EQ(zfm, QStringList({"AC", "AM", "AP", "RO", "RR"}));
    const QStringList ufs = uf.column("UF");
    // The EX row carries neither the S mark nor a code, so readers of this table must accept
    // blanks in both columns.
    EXPECT_EQ(uf.rows[ufs.indexOf("EX")], QStringList({"EX", "", ""}));
    EXPECT_EQ(uf.rows[ufs.indexOf("MS")], QStringList({"MS", "", "28"}));
    EXPECT_EQ(uf.rows[ufs.indexOf("SE")], QStringList({"SE", "", "27"}));

    const test::PxDump alq = pxdump(paradox::resolveFile(data_.path(), "ALIQICMS.db"));
    // One key column and 27 rate columns, from ALQac at position 1 to ALQto at position 27.
    ASSERT_EQ(alq.fields.size(), 28);
    EXPECT_EQ(alq.fields[0], "ALQestorigem A 2");
    EXPECT_EQ(alq.fields[1], "ALQac N 0");
    EXPECT_EQ(alq.fields[27], "ALQto N 0");
    EXPECT_TRUE(alq.rows.isEmpty());
    const test::PxDump ie = pxdump(paradox::resolveFile(data_.path(), "InscEst.db"));
    ASSERT_EQ(ie.fields.size(), 28);
    EXPECT_EQ(ie.fields[26], "IESP A 20");
    EXPECT_EQ(ie.key, 1);
    EXPECT_TRUE(ie.rows.isEmpty());
    const test::PxDump tl = pxdump(paradox::resolveFile(data_.path(), "TipoLcto.db"));
    EXPECT_EQ(tl.fields.size(), 22);
    EXPECT_EQ(tl.fields[4], "TLa A 150");
    EXPECT_EQ(tl.fields[21], "TLr A 40");
    EXPECT_EQ(tl.indexes.size(), 2);
    EXPECT_EQ(pxdump(paradox::resolveFile(data_.path(), "TipoTot.db")).fields.size(), 5);
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_FALSE(QFile::exists(fiscal("UF.db"))) << "the company base is the data folder";
}

// Guards indexes the module did not define itself: with the primary index in place, an opening
// must leave the others alone.
TEST_F(FiscalBaseTest, AStateRegistrationTableWithItsPrimaryIndexIsNotReindexed)
{
    ASSERT_TRUE(tabelas_.AbrirArquivoInscricaoEstadual(1));
    tabelas_.AbrirArquivoInscricaoEstadual(2);
    {
        // The braces end this separate table object before the module opens the same file again.
        ParadoxTable t(data_.path(), "InscEst");
        t.addIndex({"porSP", {"IESP"}, false, false});
    }
    const QStringList antes = pxdump(paradox::resolveFile(data_.path(), "InscEst.db")).indexes;
    // The primary index and porSP; a rebuild would bring the module's own set back and lose porSP.
    ASSERT_EQ(antes.size(), 2);
    ASSERT_TRUE(tabelas_.AbrirArquivoInscricaoEstadual(1));
    tabelas_.AbrirArquivoInscricaoEstadual(2);
    EXPECT_EQ(pxdump(paradox::resolveFile(data_.path(), "InscEst.db")).indexes, antes);
}

// The count of 37 rows decides: a complete table keeps the user's changes, and a shorter one is
// replaced as a whole.
TEST_F(FiscalBaseTest, TheSimplesTableIsRecreatedWhenShortOfItsBrackets)
{
    ASSERT_TRUE(tabelas_.AbrirArquivoTabelaSimples(1));
    tabelas_.AbrirArquivoTabelaSimples(2);
    const QString file = paradox::resolveFile(data_.path(), "TSimples.db");
    test::PxDump d = pxdump(file);
    ASSERT_EQ(d.rows.size(), 37);
    // Positions start at 0, so row 12 is the one numbered 13.
    EXPECT_EQ(d.rows[12], QStringList({"13", "1", "EPP-E", "1200000.01", "9999999999.99", "10.32", "10.92",
                                       "15.48", "16.38"}));
    // mid(1) leaves out the row number and compares the remaining columns.
    EXPECT_EQ(d.rows[36].mid(1), QStringList({"2", "EPP-E", "2400000.01", "9999999999.99", "15.12", "15.72",
                                              "22.68", "23.58"}));
    EXPECT_EQ(d.indexes.size(), 3);

    // 37 rows (one changed by the user) are kept.
    {
        ParadoxTable t(data_.path(), "TSimples");
        t.open();
        t.first();
        t.edit();
        t.setValue("TSnaocontribuinte", 2.5);
        t.post();
    }
    ASSERT_TRUE(tabelas_.AbrirArquivoTabelaSimples(1));
    tabelas_.AbrirArquivoTabelaSimples(2);
    EXPECT_EQ(pxdump(file).rows[0][5], "2.5");

    // 36 rows: the set is written again.
    {
        ParadoxTable t(data_.path(), "TSimples");
        t.open();
        t.last();
        // One row less gives 36, which is short of the full set even though the other rows are
        // intact.
        t.deleteRecord();
    }
    ASSERT_EQ(pxdump(file).rows.size(), 36);
    ASSERT_TRUE(tabelas_.AbrirArquivoTabelaSimples(1));
    tabelas_.AbrirArquivoTabelaSimples(2);
    d = pxdump(file);
    EXPECT_EQ(d.rows.size(), 37);
    // The first row is back at 3, so the 2.5 entered above went with the old rows: the set is
    // rewritten, not completed.
    EXPECT_EQ(d.rows[0][5], "3");
}

// Builds participants files of older layouts. The numbers of the rows matter most here, since
// other data can refer to a participant by its number.
class ParticipantsTest : public FiscalBaseTest {
protected:
    // Today's participants layout of the commercial modules: 35 fields.
    static QList<FieldDef> layout35()
    {
        // Each entry is a name, a type letter and a size; A is text, D a date and + a number the
        // table assigns itself.
        return CamposFiscais(
            "CFcodigo:+ CFcfc:A6 CFcnpj:A15 CFrso:A35 CFcno:A15 CFedr:A35 CFnum:A5 CFcompl:A20 CFbai:A20 "
            "CFcep:A8 CFcid:A40 CFest:A2 CFtel1:A14 CFtel2:A14 CFfax:A14 CFmail:A40 CFins:A20 CFcad:D "
            "CFcvc:A5 CFedrc:A35 CFnumc:A5 CFbaic:A20 CFcepc:A8 CFcidc:A20 CFestc:A2 CFedre:A35 CFnume:A5 "
            "CFbaie:A20 CFcepe:A8 CFcide:A20 CFeste:A2 CFGrp:A5 CFCnt:A5 CFpais:A3 CFDtaAn:D");
    }
    // Rows numbered 3, 7 and 12 (earlier ones deleted).
    static void participantes(const QString& name, const QList<FieldDef>& fields)
    {
        QList<QVariantList> rows;
        const int cnpj = posicao(fields, "CFcnpj");
        const int memo = posicao(fields, "CFText");
        for (int codigo : {3, 7, 12}) {
            QVariantList r(fields.size());
            // The number is put in explicitly at position 0, where the layouts used here have
            // CFcodigo, so the gaps between 3, 7 and 12 exist from the start.
            r[0] = codigo;
            // A zero and the number padded to 14 digits make 15 characters, the full size of the
            // field: 3 gives 000000000000003.
            r[cnpj] = QString("0%1").arg(codigo, 14, 10, QChar('0'));
            // The repeated text is over 600 characters long, far more than the 20 an M20 field
            // keeps in the record, so the rest has to go to the separate memo file.
            if (memo >= 0)
                r[memo] = QString("Observações do participante %1, ").arg(codigo).repeated(20);
            rows << r;
        }
        antiga(PastaFiscal(), name, fields, rows, 1);
    }
};

TEST_F(ParticipantsTest, TheFileIsPerCompanyUnlessOneServesAll)
{
    // The setting decides the name: with "False" the company code is added to CFa, and with "True"
    // it is left out, so all companies share one file.
    configuracaoGlobal().codigo = "0002";
    EXPECT_EQ(LocalFiscalTables::nomeTabelaClientesFornecedores(), "CFa0002");
    configuracaoGlobal().arqFornecedorUnico = "True";
    EXPECT_EQ(LocalFiscalTables::nomeTabelaClientesFornecedores(), "CFa");
    ASSERT_TRUE(tabelas_.AbrirArquivoClientesFornecedores(1, "F"));
    tabelas_.AbrirArquivoClientesFornecedores(2);
    const test::PxDump d = pxdump(paradox::resolveFile(PastaFiscal(), "CFa.db"));
    EXPECT_EQ(d.fields, fieldLines(LocalFiscalTables::estruturaClientesFornecedores()));
    EXPECT_EQ(d.fields.size(), 51);
    EXPECT_EQ(d.indexes.size(), 8) << "the key and seven secondary indexes";
}

TEST_F(ParticipantsTest, OldLayoutsAreConvertedWithEveryParticipantKeepingItsNumber)
{
    const QList<FieldDef> atual = LocalFiscalTables::estruturaClientesFornecedores();
    // The first layout lacks many fields, the second has a city too short, and the third holds a
    // memo that the current layout does not have.
    const struct {
        const char* caso;
        QList<FieldDef> campos;
    } casos[] = {
        {"today's 35 fields", layout35()},
        {"CFcid of 35", sem(atual, {}, {{"CFcid", 35}})},
        {"CFText and no CFGrpGP2", sem(atual, {"CFGrpGP2"}) + CamposFiscais("CFText:M20")},
    };
    configuracaoGlobal().codigo = "0002";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QDir(PastaFiscal()).removeRecursively();
        participantes("CFa0002", c.campos);
        QStringList hints;
        // The conversion reports its progress through the application hint, so a watcher collects
        // those texts; other hints are ignored.
        ApplicationHint::setWatcher([&](const QString& h) {
            if (h.startsWith("Pogresso"))
                hints << h;
        });
        ASSERT_TRUE(tabelas_.AbrirArquivoClientesFornecedores(1, "C"));
        // The watcher refers to hints, which ends with this round of the loop, so it must be
        // removed before then.
        ApplicationHint::setWatcher({});
        // Three rows give a maximum of 3, and the position ends one past it, at 4.
        EXPECT_EQ(hints, QStringList({"PogressoMax3", "PogressoPos1", "PogressoPos2", "PogressoPos3",
                                      "PogressoPos4"}));
        ParadoxTable& cf = *tabelas_.clientesFornecedores();
        // The new row gets no number here. It must become 13, one above the highest; counting from
        // the three rows would give 4 and could later collide with 7.
        cf.append();
        cf.setValue("CFcnpj", "099999999999999");
        cf.post();
        tabelas_.AbrirArquivoClientesFornecedores(2);
        const test::PxDump d = pxdump(paradox::resolveFile(PastaFiscal(), "CFa0002.db"));
        EXPECT_EQ(d.fields, fieldLines(atual));
        EXPECT_EQ(d.column("CFcodigo"), QStringList({"3", "7", "12", "13"}));
        EXPECT_EQ(d.column("CFcnpj").first(), "000000000000003");
        EXPECT_TRUE(QFile::exists(paradox::resolveFile(PastaFiscal(), "CfaK0002.Db"))) << "the copy stays";
        // The converted table has no memo field, so a .mb file beside it would be left from the
        // old one.
        EXPECT_TRUE(paradox::filesOfTable(PastaFiscal(), "CFa0002", {".mb"}).isEmpty())
            << "the memo field is not carried over";
        if (c.campos.last().name == "CFText") {
            // The copy is a whole table: its memos came with it.
            const test::PxDump k = pxdump(paradox::resolveFile(PastaFiscal(), "CfaK0002.Db"));
            // Position 1 is the second row, participant 7. value() gives an empty text if the row
            // is missing, so the check fails instead of stopping the program.
            EXPECT_EQ(k.column("CFText").value(1), QString("Observações do participante 7, ").repeated(20));
        }
        EXPECT_EQ(boxes_->count(), 0);
    }
}

// Releasing a table that was never opened must neither convert it nor push the count below 0: the
// 35 old fields are still there afterwards.
TEST_F(ParticipantsTest, ModeTwoNeverChecksTheLayout)
{
    participantes("CFa0001", layout35());
    tabelas_.AbrirArquivoClientesFornecedores(2);
    EXPECT_EQ(pxdump(paradox::resolveFile(PastaFiscal(), "CFa0001.db")).fields.size(), 35);
    EXPECT_EQ(tabelas_.usuariosClientesFornecedores(), 0);
    EXPECT_FALSE(tabelas_.clientesFornecedores()->active());
}

}  // namespace
}  // namespace kv
