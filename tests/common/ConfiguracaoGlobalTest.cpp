/*
 * Checks how the workstation settings are loaded from a registry file into one process-wide object
 * and saved back. Tests usually prepare the file with preset, choose the running module by faking
 * the executable's path, call LerConfiguracoes or GravarConfiguracoes, then compare the object and
 * the file. The module matters because some programs keep their own company code, working month or
 * data folder. Settings, executable path and application title are all global, so the fixture
 * resets them around every test.
 */
#include "common/ConfiguracaoGlobal.h"

#include "platform/AppPaths.h"
#include "platform/ApplicationTitle.h"
#include "platform/Registry.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDate>

#include <gtest/gtest.h>

#include <map>

namespace {

using kv::ConfiguracaoGlobal;
using kv::Registry;

// Every key of the registry file, each with its values as "text" or DWORD:n.
using Tree = std::map<std::string, std::map<std::string, std::string>>;

// Walks the tree depth first. It returns nothing and fills an argument because googletest's ASSERT
// macros work only in functions returning void.
void collect(Registry& reg, const QString& path, Tree& tree)
{
    ASSERT_TRUE(reg.openKey("\\" + path, false)) << path.toStdString();
    // Taking the reference already creates the entry, so a key without values appears in the tree
    // as an empty map.
    auto& values = tree[path.toStdString()];
    for (const QString& name : reg.valueNames())
        values[name.toStdString()] = reg.valueType(name) == Registry::ValueType::Integer
                                         ? "DWORD:" + std::to_string(reg.readInteger(name))
                                         : reg.readString(name).toStdString();
    for (const QString& sub : reg.keyNames()) {
        collect(reg, path.isEmpty() ? sub : path + "\\" + sub, tree);
        // The recursion leaves a deeper key open, so the parent is opened again before the walk
        // goes on.
        ASSERT_TRUE(reg.openKey("\\" + path, false));
    }
}

// Gives the whole file as a map that one comparison can check. It closes whatever key the caller
// had open and leaves none open, so a test must open its key again afterwards.
Tree dump(Registry& reg)
{
    Tree tree;
    reg.closeKey();
    collect(reg, QString(), tree);
    tree.erase("");  // the root holds nothing
    reg.closeKey();
    return tree;
}

// Month and year as one number, the form mesAno has in memory: May 2023 is 5 * 10000 + 2023 =
// 52023, without a leading zero.
int currentMonth()
{
    return QDate::currentDate().month() * 10000 + QDate::currentDate().year();
}

// Starts every test with default settings and as a module that has no special rules, "usuarios".
// Tests that need another module call runAs before loading.
class ConfiguracaoGlobalTest : public kv::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        kv::configuracaoGlobal() = ConfiguracaoGlobal{};
        runAs("/opt/korvane/usuarios");
    }
    void TearDown() override
    {
        // Path and title are process-wide; left set, they would decide the module name and rules
        // of the next test.
        kv::setExecutablePathForTesting(QString());
        kv::setApplicationTitle(QString());
        kv::configuracaoGlobal() = ConfiguracaoGlobal{};
        IsolatedTest::TearDown();
    }

    static void runAs(const QString& executable) { kv::setExecutablePathForTesting(executable); }

    // Sets one value before the start, creating its key.
    void preset(const QString& key, const QString& name, const QString& value)
    {
        // This Registry is gone when the method returns, and the test reads the value through
        // another one on the same file. Call it before the Registry under test is created.
        Registry reg(registryFile());
        ASSERT_TRUE(reg.openKey(key, true));
        reg.writeString(name, value);
    }

    // Returns the global object itself, so a reference kept by a test also shows what later loads
    // change.
    ConfiguracaoGlobal& config() { return kv::configuracaoGlobal(); }
};

TEST_F(ConfiguracaoGlobalTest, AFreshWorkstationGetsTheSevenKeysAndExactlyTheDefaults)
{
    Registry reg(registryFile());
    kv::LerConfiguracoes(reg);
    EXPECT_EQ(reg.fileWrites(), 1);  // every default in one save

    // Seven keys are opened by the loader; the other six entries are their parents. Some defaults
    // are missing here on purpose: the COFINS and PIS indices and the working month exist in
    // memory but are not written at the start.
    const Tree expected = {
        {"Software", {}},
        {"Software\\Korvane", {}},
        {"Software\\Korvane\\Global", {}},
        {"Software\\Korvane\\Global\\Empresa", {}},
        {"Software\\Korvane\\Global\\Acesso",
         {{"Aplicacao", "/opt/korvane/"},
          {"SMTP", ""},
          {"POP", ""},
          {"PORTA", ""},
          {"AutenticaEmail", "DWORD:0"}}},
        {"Software\\Korvane\\Global\\Configuracoes", {{"AbortOnError", "True"}}},
        {"Software\\Korvane\\Fiscal", {}},
        {"Software\\Korvane\\Fiscal\\Empresa", {}},
        {"Software\\Korvane\\Contabil", {}},
        {"Software\\Korvane\\Contabil\\Empresa",
         {{"Lancamento Ctb Dia", "True"},
          {"Lancamento Ctb Historico", "True"},
          {"Lancamento Ctb Descricao1", "True"},
          {"Orçamento", "False"}}},
        {"Software\\Korvane\\Ativo", {}},
        {"Software\\Korvane\\Ativo\\Empresa",
         {{"Deprecia Meses Amort", "48"},
          {"Inclui ICMS", "False"},
          {"Inclui PIS", "False"},
          {"Inclui COFINS", "False"}}},
        {"Software\\Korvane\\Contabil\\Configuracoes",
         {{"Pesquisa Plano Ordenado", "False"},
          {"Livros 499 Paginas", "DWORD:1"},
          {"Verifica Estouro", "False"},
          {"Tipo Avi", "aviFindComputer"}}},
    };
    // Compares the complete tree, so an extra key or value fails just as a missing one does.
    EXPECT_EQ(dump(reg), expected);

    const ConfiguracaoGlobal& c = config();
    // The folder of the faked executable, with its closing slash.
    EXPECT_EQ(c.aplicacao, "/opt/korvane/");
    EXPECT_EQ(c.divisao, "1");
    EXPECT_EQ(c.mesAno, currentMonth());
    // A flag stored as the number 0 is held in memory as "N"; abortOnError, by contrast, stays the
    // text "True".
    EXPECT_EQ(c.autenticaEmail, "N");
    EXPECT_EQ(c.abortOnError, "True");
    EXPECT_EQ(c.orcamento, "False");
    EXPECT_EQ(c.lancamentoCtbDescricao1, "True");
    EXPECT_DOUBLE_EQ(c.depreciaIndiceCofins, 7.60);
    EXPECT_DOUBLE_EQ(c.depreciaIndicePis, 1.65);
    EXPECT_EQ(c.depreciaMesesAmort, 48);
    EXPECT_FALSE(c.incluiIcms);
    EXPECT_TRUE(c.livros499Paginas);
    EXPECT_EQ(c.tipoAvi, "aviFindComputer");
    EXPECT_EQ(c.dados, "");  // not the main module: no data-folder rule
    EXPECT_EQ(c.codigo, "");
}

// Each stored value differs from its default, so a loader that ignored the file or wrote defaults
// over it would be noticed.
TEST_F(ConfiguracaoGlobalTest, StoredValuesAreReadAndNotOverwrittenByDefaults)
{
    preset(kv::regkey::globalEmpresa, "Codigo", "0007");
    preset(kv::regkey::globalEmpresa, "Divisao", "3");
    preset(kv::regkey::globalEmpresa, "Nome da Empresa", "Korvane Ltda");
    preset(kv::regkey::globalAcesso, "Aplicacao", "c:\\korvane\\");
    preset(kv::regkey::globalAcesso, "SMTP", "smtp.example.test");
    preset(kv::regkey::fiscalEmpresa, "Integra Fiscal Com Contabilidade", "S");
    preset(kv::regkey::contabilEmpresa, QString::fromUtf8("Máscara do Centro de Custo"), "9.99");
    preset(kv::regkey::contabilConfiguracoes, "Tipo Avi", "aviCopyFiles");
    preset(kv::regkey::contabilConfiguracoes, QString::fromUtf8("Plano Padrão"), "PADRAO");
    {
        // Booleans need writeBool, since preset can store only text. The block ends this Registry
        // before the one under test is created.
        Registry reg(registryFile());
        ASSERT_TRUE(reg.openKey(kv::regkey::globalAcesso, false));
        reg.writeBool("AutenticaEmail", true);
        ASSERT_TRUE(reg.openKey("\\" + kv::regkey::contabilConfiguracoes, false));
        reg.writeBool("Livros 499 Paginas", false);
    }

    Registry reg(registryFile());
    kv::LerConfiguracoes(reg);

    const ConfiguracaoGlobal& c = config();
    EXPECT_EQ(c.codigo, "0007");
    EXPECT_EQ(c.divisao, "1");  // never read
    EXPECT_EQ(c.nomeDaEmpresa, "Korvane Ltda");
    EXPECT_EQ(c.aplicacao, "c:\\korvane\\");
    EXPECT_EQ(c.smtp, "smtp.example.test");
    EXPECT_EQ(c.autenticaEmail, "S");
    EXPECT_EQ(c.integraFiscalComContabilidade, "S");
    EXPECT_EQ(c.mascaraCentroDeCusto, "9.99");
    EXPECT_FALSE(c.livros499Paginas);
    EXPECT_EQ(c.tipoAvi, "aviCopyFiles");
    EXPECT_EQ(c.planoPadrao, "PADRAO");

    ASSERT_TRUE(reg.openKey(kv::regkey::globalAcesso, false));
    EXPECT_EQ(reg.readString("Aplicacao"), "c:\\korvane\\");
    EXPECT_EQ(reg.readString("SMTP"), "smtp.example.test");
}

// A value written by hand with the wrong type (a flag as text, a text as a
// number) is taken as absent: the start goes on with the default and leaves
// the value as it found it.
TEST_F(ConfiguracaoGlobalTest, AValueOfTheWrongTypeTakesTheDefaultAndIsLeftAlone)
{
    preset(kv::regkey::globalAcesso, "AutenticaEmail", "verdadeiro");
    {
        Registry reg(registryFile());
        ASSERT_TRUE(reg.openKey(kv::regkey::globalAcesso, true));
        // An integer where text is expected, the reverse of the flag stored as text above.
        reg.writeInteger("SMTP", 25);
    }
    Registry reg(registryFile());
    ASSERT_NO_THROW(kv::LerConfiguracoes(reg));
    EXPECT_EQ(config().autenticaEmail, "N");
    EXPECT_EQ(config().smtp, "");
    ASSERT_TRUE(reg.openKey(kv::regkey::globalAcesso, false));
    // The types are checked, not just the values: a loader that repaired the file would have
    // turned them into an integer and a text.
    EXPECT_EQ(reg.valueType("AutenticaEmail"), Registry::ValueType::String);
    EXPECT_EQ(reg.valueType("SMTP"), Registry::ValueType::Integer);
}

// "052023" loses its zero as the number 52023, and saving pads it back to six digits. Without the
// padding, the stored text would change with every month before October.
TEST_F(ConfiguracaoGlobalTest, TheWorkingMonthReadsAsANumberAndIsWrittenWithSixDigits)
{
    preset(kv::regkey::globalAcesso, "Mes Ano", "052023");
    Registry reg(registryFile());
    kv::LerConfiguracoes(reg);
    EXPECT_EQ(config().mesAno, 52023);

    kv::GravarConfiguracoes(reg);
    ASSERT_TRUE(reg.openKey(kv::regkey::globalAcesso, false));
    EXPECT_EQ(reg.readString("Mes Ano"), "052023");
    // Only the payroll module has this value; saving from another one must not create it.
    EXPECT_FALSE(reg.valueExists("MesAnoKvFolha"));

    // A text that is not a number gives the current month, silently.
    reg.writeString("Mes Ano", "maio/2023");
    // Memory still held 52023, so getting the current month shows that a bad text replaces the old
    // value instead of leaving it.
    kv::LerConfiguracoes(reg);
    EXPECT_EQ(config().mesAno, currentMonth());
}

// With both months stored, payroll reads its own. January 2024, 12024 in memory, is saved as
// "012024" under that name, and the month shared by the other modules stays at "052023".
TEST_F(ConfiguracaoGlobalTest, ThePayrollModuleKeepsItsOwnWorkingMonth)
{
    preset(kv::regkey::globalAcesso, "Mes Ano", "052023");
    preset(kv::regkey::globalAcesso, "MesAnoKvFolha", "122022");
    runAs("/opt/korvane/kvfolha");
    Registry reg(registryFile());
    kv::LerConfiguracoes(reg);
    EXPECT_EQ(config().mesAno, 122022);

    config().mesAno = 12024;
    kv::GravarConfiguracoes(reg);
    ASSERT_TRUE(reg.openKey(kv::regkey::globalAcesso, false));
    EXPECT_EQ(reg.readString("MesAnoKvFolha"), "012024");
    EXPECT_EQ(reg.readString("Mes Ano"), "052023");
}

// The names match in any case, with or without an extension, and a stored folder of blanks counts
// as none. A name one letter short, "kvmarl", gets no folder.
TEST_F(ConfiguracaoGlobalTest, TheMainAndCollectionModulesKeepDataBesideThemselvesWhenNoneIsSet)
{
    struct Case {
        const char* executable;
        const char* dados;     // stored before the start; nullptr: none
        const char* expected;  // data folder in memory
    };
    const Case cases[] = {
        {"/opt/korvane/KVMARLO.EXE", nullptr, "/opt/korvane/"},
        {"/opt/korvane/kvmarlo", "   ", "/opt/korvane/"},
        {"/srv/cob/Cobranca2", nullptr, "/srv/cob/"},
        {"/opt/korvane/kvmarlo", "/dados/", "/dados/"},
        {"/opt/korvane/usuarios", nullptr, ""},
        {"/opt/korvane/kvmarl", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable);
        // The address difference is the index of the case, which gives each case a fresh file and
        // keeps stored folders apart.
        Registry reg(home_->filePath(QString("reg-%1.json").arg(&c - cases)));
        if (c.dados) {
            ASSERT_TRUE(reg.openKey(kv::regkey::globalAcesso, true));
            reg.writeString("Dados", c.dados);
        }
        runAs(c.executable);
        kv::LerConfiguracoes(reg);
        // The settings object is not reset between cases, so the empty results after "/dados/"
        // also prove that loading replaces the earlier folder.
        EXPECT_EQ(config().dados, QString(c.expected));

        // In memory only.
        ASSERT_TRUE(reg.openKey("\\" + kv::regkey::globalAcesso, false));
        EXPECT_EQ(reg.readString("Dados"), QString(c.dados ? c.dados : ""));
    }
}

// Numbers use the decimal comma and may have blanks around them: " 8,25 " gives 8.25, while "8.25"
// falls back to 7.60. Months must be whole, so "4,5" gives 48. A flag is true for "True" in any
// case and for "1"; other texts give false.
TEST_F(ConfiguracaoGlobalTest, ValuesThatDoNotConvertFallBackToTheirDefaults)
{
    struct Case {
        const char* cofins;
        const char* mesesAmort;
        const char* icms;
        double expectedCofins;
        int expectedMeses;
        bool expectedIcms;
    };
    const Case cases[] = {
        {"8,25", "60", "True", 8.25, 60, true},
        {" 8,25 ", " 36 ", "true", 8.25, 36, true},
        {"abc", "quarenta", "talvez", 7.60, 48, false},
        {"8.25", "4,5", "", 7.60, 48, false},  // the point is not the workstation's separator
        {"   ", "", "1", 7.60, 48, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cofins);
        Registry reg(home_->filePath(QString("reg-%1.json").arg(&c - cases)));
        ASSERT_TRUE(reg.openKey(kv::regkey::ativoEmpresa, true));
        reg.writeString("Deprecia Indice COFINS", c.cofins);
        // Never a number, so every case must end with the default index 1.65.
        reg.writeString("Deprecia Indice PIS", "x");
        reg.writeString("Deprecia Meses Amort", c.mesesAmort);
        reg.writeString("Inclui ICMS", c.icms);
        reg.closeKey();

        kv::LerConfiguracoes(reg);
        EXPECT_DOUBLE_EQ(config().depreciaIndiceCofins, c.expectedCofins);
        EXPECT_DOUBLE_EQ(config().depreciaIndicePis, 1.65);
        EXPECT_EQ(config().depreciaMesesAmort, c.expectedMeses);
        EXPECT_EQ(config().incluiIcms, c.expectedIcms);

        // The stored texts are left as they were.
        ASSERT_TRUE(reg.openKey(kv::regkey::ativoEmpresa, false));
        EXPECT_EQ(reg.readString("Deprecia Meses Amort"), QString(c.mesesAmort));
    }
}

// Saves a full set of settings, checks the stored form of each kind, and then loads the file
// again.
TEST_F(ConfiguracaoGlobalTest, TheWriterStoresEverySettingWithItsOwnRules)
{
    // Old values for the two settings that the save must leave alone: the first because it already
    // exists, the second because the new one will be empty.
    preset(kv::regkey::globalAcesso, "Aplicacao", "/antiga/");
    preset(kv::regkey::globalAcesso, "Dados", "/dados/antigos/");
    Registry reg(registryFile());
    kv::LerConfiguracoes(reg);

    // c refers to the global object, so the assignments below are exactly what the writer sees.
    ConfiguracaoGlobal& c = config();
    c.codigo = "0002";
    c.divisao = "1";
    c.uf = "SP";
    c.aplicacao = "/nova/";
    c.dados = "";
    c.backup = "/backup/";
    c.mesAno = 32024;
    c.autenticaEmail = "S";
    c.abortOnError = "False";
    c.integraFiscalComContabilidade = "N";
    c.orcamento = "True";
    c.depreciaIndiceCofins = 7.6;
    // More decimals than are stored: indices are written with two places and a comma, so 0.125
    // becomes "0,13" and comes back as 0.13.
    c.depreciaIndicePis = 0.125;
    c.depreciaMesesAmort = 60;
    c.incluiPis = true;
    c.livros499Paginas = false;
    c.historicoPadrao = "001";
    // Loading has already written defaults, so the count is taken here and only the save is
    // measured.
    const int writes = reg.fileWrites();
    kv::GravarConfiguracoes(reg);
    EXPECT_EQ(reg.fileWrites(), writes + 1);  // one save for every setting

    const Tree tree = dump(reg);
    const auto& empresa = tree.at("Software\\Korvane\\Global\\Empresa");
    EXPECT_EQ(empresa.at("Codigo"), "0002");
    EXPECT_EQ(empresa.at("Divisao"), "1");
    EXPECT_EQ(empresa.at("UF"), "SP");
    // This value is for the point-of-sale program; another module must not create it.
    EXPECT_EQ(empresa.count("Codigo Estoque"), 0u);
    EXPECT_EQ(empresa.size(), 21u);  // code, division and the 19 texts

    const auto& acesso = tree.at("Software\\Korvane\\Global\\Acesso");
    EXPECT_EQ(acesso.at("Aplicacao"), "/antiga/");     // only written when missing
    EXPECT_EQ(acesso.at("Dados"), "/dados/antigos/");  // an empty setting is not written
    EXPECT_EQ(acesso.at("Backup"), "/backup/");
    EXPECT_EQ(acesso.at("Mes Ano"), "032024");
    EXPECT_EQ(acesso.at("AutenticaEmail"), "DWORD:1");
    // Most empty texts are written as they are; compare Dados above, which is skipped when empty.
    EXPECT_EQ(acesso.at("Path Servidor"), "");

    EXPECT_EQ(tree.at("Software\\Korvane\\Global\\Configuracoes").at("AbortOnError"), "False");
    EXPECT_EQ(tree.at("Software\\Korvane\\Fiscal\\Empresa").at("Integra Fiscal Com Contabilidade"), "N");
    // The sizes here and below guard the number of settings under each key. Adding or dropping one
    // in the writer means changing them too.
    EXPECT_EQ(tree.at("Software\\Korvane\\Fiscal\\Empresa").size(), 19u);
    EXPECT_EQ(tree.at("Software\\Korvane\\Contabil\\Empresa").at("Orçamento"), "True");
    EXPECT_EQ(tree.at("Software\\Korvane\\Contabil\\Empresa").size(), 34u);

    const auto& ativo = tree.at("Software\\Korvane\\Ativo\\Empresa");
    EXPECT_EQ(ativo.at("Deprecia Indice COFINS"), "7,60");
    EXPECT_EQ(ativo.at("Deprecia Indice PIS"), "0,13");
    EXPECT_EQ(ativo.at("Deprecia Meses Amort"), "60");
    EXPECT_EQ(ativo.at("Inclui ICMS"), "False");
    EXPECT_EQ(ativo.at("Inclui PIS"), "True");
    EXPECT_EQ(ativo.size(), 16u);

    const auto& contabil = tree.at("Software\\Korvane\\Contabil\\Configuracoes");
    EXPECT_EQ(contabil.at("Livros 499 Paginas"), "DWORD:0");
    EXPECT_EQ(contabil.at("Historico Padrão"), "001");
    EXPECT_EQ(contabil.size(), 7u);

    // What was written reads back the same.
    const ConfiguracaoGlobal written = c;
    // The object is emptied after the copy was taken, so whatever matches afterwards must have
    // come from the file.
    c = ConfiguracaoGlobal{};
    kv::LerConfiguracoes(reg);
    EXPECT_EQ(c.codigo, written.codigo);
    EXPECT_EQ(c.mesAno, 32024);
    EXPECT_EQ(c.autenticaEmail, "S");
    EXPECT_DOUBLE_EQ(c.depreciaIndiceCofins, 7.6);
    EXPECT_DOUBLE_EQ(c.depreciaIndicePis, 0.13);
    EXPECT_TRUE(c.incluiPis);
    EXPECT_FALSE(c.livros499Paginas);
}

// The two codes are stored side by side, and the executable's path alone decides which one is
// loaded into codigo and which one a save replaces.
TEST_F(ConfiguracaoGlobalTest, ThePointOfSaleProgramKeepsItsCompanyInCodigoEstoque)
{
    preset(kv::regkey::globalEmpresa, "Codigo", "0001");
    preset(kv::regkey::globalEmpresa, "Codigo Estoque", "0009");

    struct Case {
        const char* executable;
        const char* code;
    };
    const Case cases[] = {
        {"C:/Korvane/ECF.EXE", "0009"}, {"C:/Korvane/Ecf.exe", "0001"},  // the path test is case-sensitive
        {"/opt/korvane/ecf", "0009"},                                    // no extension: the name ends in ECF
        {"/opt/korvane/kvecf", "0009"}, {"/opt/korvane/ecfx", "0001"},  {"/opt/korvane/kvmarlo", "0001"},
    };
    // One file serves all cases because loading leaves both codes as they were.
    Registry reg(registryFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable);
        runAs(c.executable);
        kv::LerConfiguracoes(reg);
        EXPECT_EQ(config().codigo, QString(c.code));
    }

    runAs("/opt/korvane/ecf");
    config().codigo = "0005";
    kv::GravarConfiguracoes(reg);
    ASSERT_TRUE(reg.openKey(kv::regkey::globalEmpresa, false));
    // The save goes to the program's own value, and the code used by the other modules keeps its
    // "0001".
    EXPECT_EQ(reg.readString("Codigo Estoque"), "0005");
    EXPECT_EQ(reg.readString("Codigo"), "0001");
}

TEST_F(ConfiguracaoGlobalTest, ModuleNameAndGroupComeFromTheExecutablesBaseName)
{
    // The title is the fallback name, so it is set to a text that shows clearly which cases have
    // no name of their own.
    kv::setApplicationTitle(QString::fromUtf8("Gerenciador de Usuários"));
    struct Case {
        const char* executable;
        const char* name;
        int group;
    };
    // Only the base name counts, in any case: a folder called kvm01 has no effect, and "kvmarlo2"
    // is not "kvmarlo". Name and group are decided separately, as kvm07 has its own name but group
    // -1, the result for a module in no group.
    const Case cases[] = {
        {"/opt/korvane/KVMARLO.EXE", "Gerenciador de Usuários", 6},
        {"/opt/korvane/KvMarlo.exe", "Gerenciador de Usuários", 6},
        {"/opt/korvane/kvmarlo", "Gerenciador de Usuários", 6},
        {"/opt/korvane/kvfolha", "KvFolha", 6},
        {"/opt/korvane/KVM01.EXE", "Escrita Fiscal", 7},
        {"/opt/korvane/kvm02", "Contabilidade", 7},
        {"/opt/korvane/kvm03", "Ativo", 7},
        {"/opt/korvane/ordalo", "Ordalo", 7},
        {"/opt/korvane/Dorvel.exe", "Inventário", 7},
        {"/opt/korvane/kvm07", "Orçamento", -1},
        {"/opt/korvane/usuarios", "Gerenciador de Usuários", -1},
        {"/opt/korvane/kvmarlo2", "Gerenciador de Usuários", -1},
        {"/opt/kvm01/cobranca", "Gerenciador de Usuários", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable);
        runAs(c.executable);
        EXPECT_EQ(kv::PegarNomeModulo(), QString::fromUtf8(c.name));
        EXPECT_EQ(kv::PegarGrupoModulo(), c.group);
    }
}

// No title is set here, and TearDown clears it after every other test, so the name has to come
// from Qt.
TEST_F(ConfiguracaoGlobalTest, WithoutATitleTheApplicationNameIsTheModuleName)
{
    runAs("/opt/korvane/usuarios");
    EXPECT_EQ(kv::PegarNomeModulo(), QCoreApplication::applicationName());
}

TEST_F(ConfiguracaoGlobalTest, TheOverloadsWithoutARegistryUseTheProcessFile)
{
    kv::LerConfiguracoes();  // KORVANE_REGISTRY names the fixture's file
    config().uf = "MG";
    kv::GravarConfiguracoes();

    // A Registry on the fixture's own path finds the saved state, which proves that the calls
    // without an argument used that file.
    Registry reg(registryFile());
    ASSERT_TRUE(reg.openKey(kv::regkey::globalEmpresa, false));
    EXPECT_EQ(reg.readString("UF"), "MG");
}

}  // namespace
