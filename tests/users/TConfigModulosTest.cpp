/*
 * Runs the loaders of menu and form rights against catalogue, group and rights rows and compares
 * the seven resulting flags as a string of S and N. A test adds memberships and rights, then loads
 * by name through the fixture's one config object. That object keeps its flags between loads, so a
 * lookup without a row, or a flag the loader does not touch, shows the earlier value. Tests that
 * depend on this difference reset the flags with setAll first. The row queries behind the loaders
 * are also checked directly for order and duplicates.
 */
#include "users/TConfigModulos.h"
#include "users/ProgramaAtual.h"
#include "users/RightsQueries.h"

#include "UsersFixture.h"
#include "support/LoggedUserSession.h"

namespace kv::test {
namespace {

using users::TConfigModulos;

// The seven flags in the order of addRights: visible, enable, incluir,
// editar, excluir, localizar, visualizalog.
QString flags(const TConfigModulos& c)
{
    QString s;
    for (bool f : {c.Visible, c.Enable, c.Incluir, c.Editar, c.Excluir, c.Localizar, c.VisualizaLog})
        s += f ? QLatin1Char('S') : QLatin1Char('N');
    return s;
}

void setAll(TConfigModulos& c, bool value)
{
    c.Visible = c.Enable = c.Incluir = c.Editar = c.Excluir = c.Localizar = c.VisualizaLog = value;
}

class TConfigModulosTest : public UsersFixture {
protected:
    void SetUp() override
    {
        UsersFixture::SetUp();
        addUser(10, "ana");
        addGroup(2, "Caixa", 1);
        addGroup(3, "Vendas", 3);
        addMenu(100, 1, "KVMARLO", "MNUCLIENTES", "TFRMCLIENTES");
        config.Usuario = 10;
    }
    // Returns the flags as they stand after the load. When the name finds no rights row, that is
    // the result of an earlier load, not a refusal.
    QString menu(const QString& nome)
    {
        config.NomeMenu = nome;
        config.CarregarPermissoesMenu();
        return flags(config);
    }
    QString form(const QString& nome)
    {
        config.NomeForm = nome;
        config.CarregarPermissoesForm();
        return flags(config);
    }

    // Members are built in this order and destroyed in reverse, so the session is there before
    // config is constructed and outlasts it.
    LoggedUserSession session_{0, "KVMARLO"};
    TConfigModulos config;
};

TEST_F(TConfigModulosTest, TheGroupWithTheSmallestPriorityDecides)
{
    addMember(10, 2);
    addMember(10, 3);
    addRights(2, 100, "SSSSNSN");  // priority 1: may not delete
    addRights(3, 100, "SSSSSSS");  // priority 3: may do everything
    EXPECT_EQ(menu("MNUCLIENTES"), "SSSSNSN");
    // The form loader does not set the first two flags: the leading SS is left over from the menu
    // load just above.
    EXPECT_EQ(form("TFRMCLIENTES"), "SSSSNSN");
}

// The memberships go in with the priority 3 group first, the reverse of the test before, so
// insertion order cannot be what decides. The queries sort by priority descending, which puts the
// deciding priority 1 row last.
TEST_F(TConfigModulosTest, APriorityOneGrantIsNotUndoneByAPriorityThreeDenial)
{
    addMember(10, 3);
    addMember(10, 2);
    addRights(2, 100, "SSSSSSS");
    addRights(3, 100, "NNNNNNN");
    EXPECT_EQ(menu("MNUCLIENTES"), "SSSSSSS");
}

// A lower-case s, a dash, an N and an x all read as no: "sS-NsxS" keeps only its second and
// seventh flags and gives "NSNNNNS".
TEST_F(TConfigModulosTest, OnlyAnUpperCaseSGrants)
{
    addMember(10, 2);
    addRights(2, 100, "sS-NsxS");
    EXPECT_EQ(menu("MNUCLIENTES"), "NSNNNNS");
}

TEST_F(TConfigModulosTest, MenuAndFormNamesAreMatchedUpperCased)
{
    addMember(10, 2);
    addRights(2, 100, "SSSNNNN");
    EXPECT_EQ(menu("mnuClientes"), "SSSNNNN");
    // Clears what the menu load left, so the NN in front is the reset value and the S in third
    // place can only come from the form's row.
    setAll(config, false);
    EXPECT_EQ(form("TFrmClientes"), "NNSNNNN");
}

TEST_F(TConfigModulosTest, OnlyTheProgramsOwnMenuItemsCount)
{
    addMember(10, 2);
    addMenu(101, 2, "KVFOLHA", "MNUFOLHA", "TFRMFOLHA");
    addRights(2, 101, "SSSSSSS");
    // Item 101 belongs to another program, so the lookup finds no row and the flags are still
    // those config started with. Setting Programa makes the same rights count.
    EXPECT_EQ(menu("MNUFOLHA"), "NNNNNNN");
    config.Programa = "KVFOLHA";
    EXPECT_EQ(menu("MNUFOLHA"), "SSSSSSS");
}

TEST_F(TConfigModulosTest, TheTaxModuleReadsTheMainModulesMenuRightsButNotItsFormRights)
{
    addMember(10, 2);
    addRights(2, 100, "SSSSSSS");
    config.Programa = "KVM01";
    // Only the menu lookup goes through programaMenu(), which turns KVM01 into KVMARLO. The form
    // lookup asks for KVM01 itself and finds nothing.
    EXPECT_EQ(config.programaMenu(), "KVMARLO");
    EXPECT_EQ(menu("MNUCLIENTES"), "SSSSSSS");
    setAll(config, false);
    EXPECT_EQ(form("TFRMCLIENTES"), "NNNNNNN");  // no form rights row for KVM01
}

TEST_F(TConfigModulosTest, AmongItemsOfOneNameTheHighestCodeDecides)
{
    addMember(10, 2);
    addMenu(102, 7, "KVMARLO", "MNUCLIENTES", "TFRMCLIENTES");
    // The rights of item 102 are stored before those of 100, so the row written last is not the
    // one that decides. Sorting by item code puts 102 at the end, and its "SSNNNNN" stands.
    addRights(2, 102, "SSNNNNN");
    addRights(2, 100, "SSSSSSS");
    EXPECT_EQ(menu("MNUCLIENTES"), "SSNNNNN");
}

// A load that finds no rights row leaves the flags of the previous load.
TEST_F(TConfigModulosTest, ALoadWithoutARightsRowKeepsThePreviousFlags)
{
    addMember(10, 2);
    addRights(2, 100, "SSSSSSS");
    addMenu(101, 2, "KVMARLO", "MNUPRODUTOS", "TFRMPRODUTOS");
    addRights(2, 101, "NNNNNNN");
    ASSERT_EQ(menu("MNUCLIENTES"), "SSSSSSS");
    // A miss repeats the last load that found a row: this name gives S flags here and N flags
    // further down, once MNUPRODUTOS has been loaded.
    EXPECT_EQ(menu("MNUNENHUM"), "SSSSSSS");
    EXPECT_EQ(form("TFRMNENHUM"), "SSSSSSS");
    EXPECT_EQ(menu("MNUPRODUTOS"), "NNNNNNN");
    EXPECT_EQ(menu("MNUNENHUM"), "NNNNNNN");
    EXPECT_EQ(form("TFRMNENHUM"), "NNNNNNN");
}

TEST_F(TConfigModulosTest, TheFormLoaderLeavesVisibleAndEnableAlone)
{
    addMember(10, 2);
    // The row denies visible and enable. The first load still shows SS and the second NN, each
    // time the value given by setAll, so the loader ignores these two columns.
    addRights(2, 100, "NNSSSSS");
    setAll(config, true);
    EXPECT_EQ(form("TFRMCLIENTES"), "SSSSSSS");
    setAll(config, false);
    EXPECT_EQ(form("TFRMCLIENTES"), "NNSSSSS");
}

TEST_F(TConfigModulosTest, TheSuperUserNeedsNoRows)
{
    config.Usuario = users::kSuperUsuario;
    setAll(config, false);
    EXPECT_EQ(menu("QUALQUER"), "SSSSSSN");  // the change log keeps its value
    config.VisualizaLog = true;
    EXPECT_EQ(menu("QUALQUER"), "SSSSSSS");

    setAll(config, false);
    // Unlike the menu load, the form load does grant the change log: the seventh flag goes from N
    // to S.
    EXPECT_EQ(form("QUALQUER"), "NNSSSSS");  // visible and enable keep theirs
}

TEST_F(TConfigModulosTest, TheFormQueryGivesEachRowOnce)
{
    // The same membership twice.
    addMember(10, 2);
    addMember(10, 2);
    addRights(2, 100, "SSSSSSS");
    // The menu query gives a row per membership, so the doubled one counts twice; the form query
    // folds both into one row.
    EXPECT_EQ(users::menuRights("KVMARLO", "MNUCLIENTES", 10).size(), 2u);
    const auto rows = users::formRights("KVMARLO", "TFRMCLIENTES", 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].meNome, "MNUCLIENTES");
    EXPECT_EQ(rows[0].meTipo, 1);
    EXPECT_EQ(form("TFRMCLIENTES"), "NNSSSSS");
}

// The catalogue keeps menu and form names as typed; both lookups compare
// them upper-cased, so a mixed-case form name finds its rights.
TEST_F(TConfigModulosTest, MixedCaseNamesAsTypedInTheCatalogueFindTheirRights)
{
    addMember(10, 2);
    addMenu(101, 2, "KVMARLO", "mnuFornecedores", "TfrmFornecedores");
    addRights(2, 101, "SNSNSNS");
    setAll(config, false);
    EXPECT_EQ(menu("mnuFornecedores"), "SNSNSNS");
    setAll(config, false);
    EXPECT_EQ(form("TfrmFornecedores"), "NNSNSNS");
    setAll(config, false);
    EXPECT_EQ(form("TFRMFORNECEDORES"), "NNSNSNS");
}

// One query gives the rights of every item of the module, in the order the
// item lookups give them (by item code, then priority descending), with a
// row per membership; other modules' items and other users' groups stay out.
TEST_F(TConfigModulosTest, AWholeModulesRightsComeInOneQueryOrderedAsTheItemLookups)
{
    addUser(11, "bia");
    addGroup(4, "Outros", 2);
    addMember(10, 2);
    addMember(10, 3);
    addMember(11, 4);
    addMenu(101, 2, "KVMARLO", "mnuFornecedores");
    addMenu(102, 3, "KVFOLHA", "mnuFolha");
    // Nine rights rows are stored, three groups on three items. Four pass for user 10: groups 2
    // and 3 on items 100 and 101. Group 4 is only bia's, and item 102 is of another program.
    for (int menu : {100, 101, 102}) {
        addRights(2, menu, "SSSSSSS");
        addRights(3, menu, "NNNNNNN");
        addRights(4, menu, "SNSNSNS");
    }
    const auto rows = users::moduleRights("KVMARLO", 10);
    QStringList seen;
    for (const auto& r : rows)
        seen << QString("%1:%2:%3").arg(r.meNome).arg(r.guPrioridade).arg(r.flags.Visible);
    EXPECT_EQ(seen, (QStringList{"MNUCLIENTES:3:N", "MNUCLIENTES:1:S", "mnuFornecedores:3:N",
                                 "mnuFornecedores:1:S"}));
    QStringList one;
    for (const auto& r : users::menuRights("KVMARLO", "MNUFORNECEDORES", 10))
        one << QString("%1:%2:%3").arg(r.meNome).arg(r.guPrioridade).arg(r.flags.Visible);
    // mid(2) skips the two MNUCLIENTES rows. The remaining pair must equal the single-item lookup,
    // which also finds the mixed-case name from an upper-case one.
    EXPECT_EQ(one, seen.mid(2));
}

TEST_F(TConfigModulosTest, TheProcessWideHolderUsesTheCurrentProgram)
{
    addMember(10, 2);
    addRights(2, 100, "SSSSSSS");
    TConfigModulos& global = users::configModulos();
    EXPECT_EQ(&global, &users::configModulos());
    global.Usuario = 10;
    global.NomeMenu = "MNUCLIENTES";
    global.CarregarPermissoesMenu();
    EXPECT_EQ(flags(global), "SSSSSSS");
    users::setProgramaAtual("kvfolha");
    EXPECT_EQ(users::programaAtual(), "KVFOLHA");
    // Without this reset the miss that follows would leave the S flags of the first load standing
    // and the change of program would not show.
    setAll(global, false);
    global.CarregarPermissoesMenu();
    EXPECT_EQ(flags(global), "NNNNNNN");  // the payroll module has no such item
}

}  // namespace
}  // namespace kv::test
