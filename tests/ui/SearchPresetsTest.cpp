/*
 * Checks the named search presets from their table of definitions through to the values they
 * return. A preset name and its arguments fill a search descriptor, a modal form lists the rows,
 * and the chosen row is turned into a code, a registry or an integer. The tests cover these stages
 * separately and then together on the seeded database. Dialogs never wait for a person: a driver
 * given to ModalRunner receives the form, works its handlers and returns the dialog result. That
 * driver and the configuration objects are shared state, so a test must set them before it
 * searches, and TearDown clears them.
 */
#include "ui/SearchPresets.h"
#include "SearchFixture.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/ProductCodes.h"
#include "db/DataSet.h"
#include "platform/AppPaths.h"
#include "platform/gui/ModalRunner.h"
#include "ui/LookupSearch.h"
#include "ui/forms/LookupSearchForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TSearchQuery.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QDialog>
#include <QRegularExpression>
#include <QSet>

namespace kv::test {
namespace {

// Adds to the base rows what presets look up indirectly: the company whose clients or expense
// codes another company uses, reduced client codes, and sellers.
class SearchPresetsTest : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        setExecutablePathForTesting("/opt/korvane/KVMARLO.EXE");
        // Has no WHERE, so it must run before company 0003 is inserted. Companies 0001 and 0002
        // get these values, while 0003 keeps its own 0002 and 0009, which lets a test tell whose
        // setting was used.
        exec("UPDATE EMPRESAS SET EM_CLIENTECOD = '0001', EM_RECDESPCOD = '0002'");
        exec(
            "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD, EM_RECDESPCOD) VALUES ('0003', 'TRES', "
            "'0002', '0009')");
        // Clients 1 and 2 share a code and client 5 has one to itself, giving the resolvers both
        // an ambiguous and a unique match.
        exec("UPDATE CLIENTES SET CL_REDUZIDO = '00010' WHERE CFCODIGO IN (1, 2)");
        exec("UPDATE CLIENTES SET CL_REDUZIDO = '00020' WHERE CFCODIGO = 5");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (10, '0001', 5, "
             "'Ana')");
        // Code 6 is used again by seller 12 of company 0002, so a lookup by code alone finds two
        // sellers.
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (11, '0001', 6, "
             "'Bruno')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (12, '0002', 6, "
             "'Bia')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (13, '0003', 7, "
             "'Oculto')");
        // Starts from default values so that settings made by an earlier test cannot steer this
        // one.
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoEmpresa().CECODEMP = "0001";
        configuracaoEmpresa().EM_CLIENTECOD = "0001";
        configuracaoGlobal().codigo = "0001";
    }
    void TearDown() override
    {
        // Drivers hold references or pointers to locals of the test body, which are gone by now; a
        // dialog opened later must not reach them.
        ModalRunner::setDriver({});
        setExecutablePathForTesting({});
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoGlobal().codigo.clear();
        SearchFixture::TearDown();
    }

    QSet<QString> relations()
    {
        // Names are trimmed and put in upper case because the caller looks them up in that form.
        QSet<QString> names;
        db::DataSet ds;
        ds.sql() << "select trim(rdb$relation_name) as n from rdb$relations";
        ds.open();
        for (ds.first(); !ds.eof(); ds.next())
            names.insert(ds.field("n").asString().toUpper());
        return names;
    }

    // Shows the search, lists with the form's own button (every row the
    // limits allow) and chooses the first row; `companies` receives the
    // CECODEMP of every listed row when the list has that column.
    void listAndChooseFirst(QSet<QString>* companies, int* rows)
    {
        // The pointers are copied into the driver, so what they point to must live until the
        // search has run. The cast is unchecked: use this only for searches that open a TfgpPesqQ.
        ModalRunner::setDriver([companies, rows](QDialog& dialog) {
            auto& form = static_cast<ui::TfgpPesqQ&>(dialog);
            form.show();
            form.SpBtPesquisaClick();
            db::DataSet* q = form.query();
            // -1 means that no list was open, which differs from an open list with 0 rows.
            if (rows)
                *rows = q && q->isOpen() ? q->recordCount() : -1;
            if (companies && q && q->isOpen() && q->hasField("CECODEMP"))
                for (q->first(); !q->eof(); q->next())
                    companies->insert(q->field("CECODEMP").asString());
            // With no row to choose, the dialog is cancelled instead of sending a double click to
            // an empty grid.
            if (!q || !q->isOpen() || q->isEmpty())
                return int(QDialog::Rejected);
            // Collecting the companies may have left the cursor at the end, so it goes back to the
            // first row before the choice.
            q->first();
            form.DBGrid1DblClick();
            return form.result();
        });
    }
};

// Only prepares descriptors and opens no form, so a failure here points to the preset table or to
// prepararPreset.
TEST_F(SearchPresetsTest, TheTableHoldsEveryPresetOnceWithWhatTheSearchNeeds)
{
    QSet<QString> names;
    for (const ui::SearchPresetRow* row : ui::searchPresets()) {
        SCOPED_TRACE(row->rotina);
        EXPECT_FALSE(names.contains(row->rotina));
        names.insert(row->rotina);
        ui::TSearchQuery d;
        ui::PresetArgs args;
        // A registration form is offered to all presets; those flagged SemCadastro must still
        // leave the field empty.
        args.formCadastro = "TfrmQualquer";
        args.valor = "P";
        ASSERT_TRUE(ui::prepararPreset(QString::fromUtf8(row->rotina), args, d));
        EXPECT_FALSE(d.Tabela.isEmpty());
        EXPECT_FALSE(d.CampoChave.isEmpty());
        EXPECT_FALSE(d.Tabela.contains('"'));
        EXPECT_EQ(d.FormCadastro.isEmpty(), bool(row->paineis & ui::SemCadastro));
        // PesquisaOrdemServico is the one preset that lists everything without a typed text.
        EXPECT_EQ(d.MostrarTodos, QString(row->rotina) == "PesquisaOrdemServico");
    }
    // With the two that use other search forms (PesquisaDespesaFixa, PesquisaProdutoGrupo).
    EXPECT_EQ(names.size(), 104);
    // An unknown name gives null, so callers have to test the pointer before they use it.
    EXPECT_EQ(ui::searchPreset("PesquisaNaoExiste"), nullptr);
}

TEST_F(SearchPresetsTest, DescriptorsFollowTheirArguments)
{
    ui::TSearchQuery d;
    ui::PresetArgs a;
    // The supplier search of the configuration's suppliers' company, or of the one given.
    configuracaoEmpresa().EM_FORNECEDORCOD = "0002";
    // With no company in the arguments, the configured 0002 is used and not the current company
    // 0001.
    ui::prepararPreset("PesquisaFornecedorReduzido", a, d);
    EXPECT_EQ(d.Empresa, "0002");
    EXPECT_EQ(d.Tabela, "VW_PESQFORNECEDORES");
    EXPECT_EQ(d.CampoChave, "Fo_Reduzido");
    EXPECT_EQ(d.CampoRegistro, "CfCodigo");
    EXPECT_EQ(d.NomeMenu, "Fornecedores5");
    EXPECT_EQ(d.CodGrid, 11);
    EXPECT_TRUE(d.MostrarStatus && d.MostrarSituacao);
    EXPECT_EQ(d.TituloStatus, "Tipo de Cadastro");
    EXPECT_EQ(d.CampoStatus, "FO_TIPO");
    EXPECT_EQ(d.CampoSituacao, "FO_STATUS");
    // The descriptor is reset between presets, otherwise a field the next one leaves alone would
    // still hold the old value and could satisfy a check.
    d = {};
    a.empresa = "0003";
    ui::prepararPreset("PesquisaFornecedorReduzido", a, d);
    EXPECT_EQ(d.Empresa, "0003");

    // Services: caption and no product-type panel; products: the type panel.
    d = {};
    a = {};
    a.valor = "S";
    ui::prepararPreset("PesquisaProduto", a, d);
    EXPECT_EQ(d.Titulo, "Serviços");
    EXPECT_FALSE(d.MostrarStatus);
    EXPECT_EQ(d.CampoFiltro, "Pr_Tipo");
    EXPECT_EQ(d.ValorFiltro, "S");
    EXPECT_TRUE(d.FiltroGrupoProduto);
    d = {};
    a.valor = "P";
    // Set before the preset is prepared; with this setting the key is Pr_Codigo and the digit is
    // the auxiliary column.
    DefinirCodigoProdutoCompras(configuracaoEmpresa(), "1");
    ui::prepararPreset("PesquisaProduto", a, d);
    EXPECT_EQ(d.Titulo, "Produtos");
    EXPECT_EQ(d.CampoStatus, "PR_TIPOPRODUTO");
    EXPECT_EQ(d.CampoChave, "Pr_Codigo");
    EXPECT_EQ(d.CampoAuxiliar, "Pr_Digito");

    // Expense codes of an empty company: no EMPRESAS row, so every company's.
    d = {};
    a = {};
    ui::prepararPreset("PesquisaDespesa", a, d);
    EXPECT_EQ(d.Empresa, "");
    a.empresa = "0003";
    // Company 0003 names 0009 for its expense codes in EMPRESAS, so the descriptor carries 0009
    // and not the company passed in.
    ui::prepararPreset("PesquisaDespesa", a, d);
    EXPECT_EQ(d.Empresa, "0009");

    // Operations by registry; title types with the company as the auxiliary column.
    d = {};
    a = {};
    a.opcao = "S";
    ui::prepararPreset("PesquisaOperacaoEntrada", a, d);
    EXPECT_EQ(d.CampoChave, "OE_REGISTRO");
    EXPECT_EQ(d.Empresa, "0001");
    EXPECT_EQ(d.CampoFiltro, "Cecodemp");
    EXPECT_EQ(d.ValorFiltro, "0001");
    d = {};
    ui::prepararPreset("PesquisaTipo", a, d);
    EXPECT_EQ(d.CampoAuxiliar, "CECODEMP");

    // Arguments of stored procedures are numbers or quoted literals.
    d = {};
    a = {};
    // Not a number as a whole, so it becomes 0 and not 12. The quote in x'y is doubled and stays
    // inside its literal, giving the table text SP_NOTASAIDA_ITENS(0,'x''y').
    a.valor = "12) or (1=1";
    a.opcao = "x'y";
    ui::prepararPreset("PesquisaItemNotaSaida", a, d);
    EXPECT_EQ(d.Tabela, "SP_NOTASAIDA_ITENS(0,'x''y')");
}

// Feeds hand-made descriptors to resultadoPreset, so the rules for building results are tested
// without a form or a search.
TEST_F(SearchPresetsTest, ResultsByRule)
{
    struct Case {
        const char* rotina;
        const char* opcao;
        const char* chave;
        const char* auxiliar;
        const char* registro;
        // Tells a code that is returned empty from one that is not returned at all; temRegistro
        // does the same for the registry.
        bool temCodigo;
        const char* codigo;
        bool temRegistro;
        const char* outRegistro;
        int inteiro;
    };
    // The rules differ by preset. An expense with key 1 and auxiliary 12 is padded to 001.012, but
    // with an empty key and auxiliary it gives an empty code. A fiscal classification is trimmed
    // and joined, 84 and 10 giving 84-10, while PesquisaImpostoContasPagar keeps the blanks around
    // its 4. PesquisaPedidoVenda returns its registry as the integer 99 and not as text.
    const Case cases[] = {
        {"PesquisaEmpresa", "", " 0001 ", " ", "0001", true, "0001", true, "0001", 0},
        {"PesquisaDespesa", "", "1", "12", "7", true, "001.012", true, "7", 0},
        {"PesquisaDespesa", "", "1", "", "", true, "", true, "", 0},
        {"PesquisaTipo", "S", "A", "0001", "12", false, "", true, "12 - 0001", 0},
        {"PesquisaTipo", "", "A", "", "12", true, "A", true, "12", 0},
        {"PesquisaClassificacaoFiscal", "", " 84 ", "", "3", true, "84", true, "3", 0},
        {"PesquisaClassificacaoFiscal", "", "84", "10", "3", true, "84-10", true, "3", 0},
        {"PesquisaPedidoVenda", "", "15", "", "99", true, "15", false, "", 99},
        {"PesquisaPedidoVenda", "", "", "", "", true, "", false, "", 0},
        {"PesquisaContaCorrenteCodigo", "", "x", "", "105", true, "105", false, "", 0},
        {"PesquisaClienteRetornaReduzido", "", "1", " 00010 ", "1", true, "00010", true, "1", 0},
        {"PesquisaImpostoContasPagar", "", " 4 ", "", "4", true, " 4 ", true, "4", 0},
        {"PesquisaItemAprovadoCotacao", "", "8 ", "3", "2", true, "8 - 3", true, "2", 0},
        {"PesquisaClienteMesmoReduzido", "", "1", "", "1", false, "", true, "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rotina) + "/" + c.chave);
        ui::SearchDescriptor d;
        d.Chave = c.chave;
        d.Auxiliar = c.auxiliar;
        d.Registro = c.registro;
        ui::PresetArgs a;
        a.opcao = c.opcao;
        // The pointer is dereferenced unchecked, so a misspelt rotina in the table would crash the
        // test instead of failing it.
        const ui::PresetResults r = ui::resultadoPreset(*ui::searchPreset(c.rotina), a, d);
        EXPECT_EQ(r.temCodigo, c.temCodigo);
        // The text is compared only when the flag promises one; the empty strings in the other
        // cases are fillers.
        if (c.temCodigo)
            EXPECT_EQ(r.codigo, c.codigo);
        EXPECT_EQ(r.temRegistro, c.temRegistro);
        if (c.temRegistro)
            EXPECT_EQ(r.registro, c.outRegistro);
        EXPECT_EQ(r.inteiro, c.inteiro);
    }
}

// Every preset opens its list on the real engine (its table, view or
// procedure, its columns, filters and status columns exist), shows no error
// and lists no row of a company the logged user may not see. A preset whose
// table no schema script makes is a failure, not a preset to skip.
TEST_F(SearchPresetsTest, EveryPresetOpensOnTheSchemaAndListsOnlyTheUsersCompanies)
{
    // Read once from the engine's own catalogue. Procedures are collected separately because a
    // preset may select from one as if it were a table.
    const QSet<QString> tables = relations();
    QSet<QString> procedures;
    {
        db::DataSet ds;
        ds.sql() << "select trim(rdb$procedure_name) as n from rdb$procedures";
        ds.open();
        for (ds.first(); !ds.eof(); ds.next())
            procedures.insert(ds.field("n").asString().toUpper());
    }
    QStringList missing, failing, covered;
    for (const ui::SearchPresetRow* row : ui::searchPresets()) {
        ui::PresetArgs a;
        // The same simple values go to all presets, so those that build procedure arguments get a
        // usable number.
        a.valor = "1";
        a.numero = 1;
        ui::TSearchQuery d;
        ui::prepararPreset(*row, a, d);
        const QString table = d.Tabela.trimmed().toUpper();
        // Cuts off an argument list: SP_NOTASAIDA_ITENS(0,'') becomes SP_NOTASAIDA_ITENS. The
        // parenthesis also decides which of the two catalogues is searched.
        const QString relation = table.section('(', 0, 0).trimmed();
        if (!(table.contains('(') ? procedures : tables).contains(relation)) {
            // Problems are collected and asserted after the loop, so one run names all the presets
            // concerned.
            missing << QString::fromUtf8(row->rotina) + ": " + relation;
            continue;
        }
        SCOPED_TRACE(row->rotina);
        QSet<QString> companies;
        int rows = 0;
        // Installed anew on each pass because the driver points to this pass's companies and rows.
        listAndChooseFirst(&companies, &rows);
        // Cleared before the search so that an error box is blamed on the preset that raised it.
        boxes_->clear();
        // An exception is recorded under the preset's name and the loop goes on with the next.
        try {
            ui::executarPreset(QString::fromUtf8(row->rotina), a);
        } catch (const std::exception& e) {
            failing << QString::fromUtf8(row->rotina) + ": " + QString::fromUtf8(e.what());
        }
        for (const MessageRequest& box : boxes_->shown())
            if (box.kind == MessageKind::Error)
                failing << QString::fromUtf8(row->rotina) + ": " + box.text;
        EXPECT_GE(rows, 0);
        // The set stays empty for lists without a CECODEMP column, so this check says something
        // only about lists that have one.
        EXPECT_FALSE(companies.contains("0003"));
        covered << QString::fromUtf8(row->rotina);
    }
    EXPECT_TRUE(missing.isEmpty()) << "on no table of the schema:\n" << missing.join('\n').toStdString();
    EXPECT_TRUE(failing.isEmpty()) << failing.join('\n').toStdString();
    // A lower bound on the presets really opened, so the test cannot pass by covering only a few.
    EXPECT_GE(covered.size(), 90) << covered.join(' ').toStdString();
}

TEST_F(SearchPresetsTest, ClientsOfTheGivenCompanyComeBackAsCodeAndRegistry)
{
    listAndChooseFirst(nullptr, nullptr);
    QString codigo, registro;
    // Clients of the clients' company of 0003 (0002): client 3.
    ui::PesquisaClienteReduzido("", codigo, "0003", "", registro);
    EXPECT_EQ(registro, "3");
    int rows = -1;
    // Starts at -1, so a search that never opens its form fails the row count below.
    listAndChooseFirst(nullptr, &rows);
    ui::PesquisaCliente("", codigo, registro);
    EXPECT_EQ(rows, 1);  // of 1, 2 and 5 of company 0001 the situation "A" keeps 1
    // For clients the code and the registry come from the same number.
    EXPECT_EQ(codigo, registro);
}

// Sets the seller in three different columns and expects a match in either of those held by
// company 0001. Client 2 is inactive and still expected, so this list is not narrowed to active
// clients.
TEST_F(SearchPresetsTest, ClientsOfASellerMatchAnyOfTheFourSellersWithinTheCompany)
{
    exec("UPDATE CLIENTES SET VE_REGISTRO = 5 WHERE CFCODIGO = 1");
    exec("UPDATE CLIENTES SET VE_REGISTRO3 = 5 WHERE CFCODIGO = 2");
    // The user may see company 0002, yet client 3 must stay out: the search is limited to the one
    // company whose clients are in use.
    exec("UPDATE CLIENTES SET VE_REGISTRO4 = 5 WHERE CFCODIGO IN (3, 4)");  // other companies
    QSet<int> listed;
    ModalRunner::setDriver([&](QDialog& dialog) {
        auto& form = static_cast<ui::TfgpPesqQ&>(dialog);
        form.show();
        form.SpBtPesquisaClick();
        for (form.query()->first(); !form.query()->eof(); form.query()->next())
            listed.insert(int(form.query()->field("CFCODIGO").asInteger()));
        // Only the listed rows matter here, so the search ends without a choice.
        return int(QDialog::Rejected);
    });
    QString codigo, registro;
    ui::PesquisaClienteVendedor("", codigo, "5", registro);
    EXPECT_EQ(listed, (QSet<int>{1, 2}));
}

TEST_F(SearchPresetsTest, CancelledSearchesGiveEmptyResults)
{
    int shown = 0;
    ModalRunner::setDriver([&](QDialog&) {
        ++shown;
        return int(QDialog::Rejected);
    });
    // Filled beforehand, so the checks prove that a cancelled search clears its outputs and does
    // not merely leave them alone.
    QString codigo = "x", registro = "y";
    ui::PesquisaEmpresa("", codigo, registro);
    EXPECT_TRUE(codigo.isEmpty() && registro.isEmpty());
    codigo = registro = "x";
    ui::PesquisaDespesa("", codigo, "", registro);
    EXPECT_TRUE(codigo.isEmpty() && registro.isEmpty());
    codigo = "x";
    EXPECT_EQ(ui::PesquisaPedidoVenda("", codigo), 0);
    // One dialog for each of the three calls, so the empty results come from cancelling and not
    // from a search that was skipped.
    EXPECT_EQ(shown, 3);
}

// A resolver counts the matches first. None gives "0", one gives its registry without a dialog,
// and several open the chooser, which gives an empty string when cancelled.
TEST_F(SearchPresetsTest, ResolversCountThenChoose)
{
    // Client 2 is seeded as inactive; making it active gives code 00010 the two candidates that
    // the chooser must list.
    exec("UPDATE CLIENTES SET CL_STATUS = 'A' WHERE CFCODIGO = 2");
    int shown = 0;
    ModalRunner::setDriver([&](QDialog& dialog) {
        ++shown;
        auto& form = static_cast<ui::TfgpPesqQ&>(dialog);
        form.show();  // searching at once: the chooser lists the clients of that code
        EXPECT_EQ(form.query()->recordCount(), 2);
        return int(QDialog::Rejected);
    });
    QString r;
    ui::PegarCodigoClientePorReduzido("00020", "", r);
    EXPECT_EQ(r, "5");
    ui::PegarCodigoClientePorReduzido("99999", "", r);
    EXPECT_EQ(r, "0");
    // Neither the unique code nor the unknown one may have opened a dialog.
    EXPECT_EQ(shown, 0);
    ui::PegarCodigoClientePorReduzido("00010", "", r);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(r, "");

    // Replaced because the driver above expects a list of two clients; for sellers only the
    // opening is counted.
    ModalRunner::setDriver([&](QDialog&) {
        ++shown;
        return int(QDialog::Rejected);
    });
    ui::PegarRegistroVendedor("5", "", r);
    EXPECT_EQ(r, "10");
    ui::PegarRegistroVendedor("42", "", r);
    EXPECT_EQ(r, "0");
    ui::PegarRegistroVendedor("6", "", r);  // two sellers: the chooser, cancelled
    // The counter runs on from the client chooser, so 2 means exactly one more dialog.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(r, "");
}

// In the program, several products with one bar code open the product search
// by that column, already searching, and the chosen row's register returns.
TEST_F(SearchPresetsTest, ProductsSharingAValueAreChosenInTheSearch)
{
    configuracaoEmpresa().EM_PRODUTOCOD = "0001";
    // Products 21 and 22 share a bar code in the product company, 23 has the same one in company
    // 0003, and 24 has its own. The number padded to six digits serves as code, for example
    // 000021.
    for (const auto& [registro, empresa] :
         {std::pair{21, "0001"}, std::pair{22, "0001"}, std::pair{23, "0003"}, std::pair{24, "0001"}})
        insert("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_BARRAS) VALUES (?, ?, ?, "
               "'P', ?)",
               {registro, empresa, QString::number(registro).rightJustified(6, '0'),
                registro == 24 ? "999" : "7891"});
    // Connects the product lookup to the search form. Both hooks set here are emptied at the end
    // of the test, since TearDown does not touch them.
    ui::installLookupSearchForms();
    QSet<int> listed;
    ModalRunner::setDriver([&](QDialog& dialog) {
        auto& form = static_cast<ui::TfgpPesqQ&>(dialog);
        form.show();  // searching at once
        db::DataSet* q = form.query();
        listed = keys(*q, "PR_REGISTRO");
        // keys() has run the cursor to the end. Choosing 22, the second match, shows that the
        // selected row is returned and not simply the first.
        q->locate("PR_REGISTRO", 22);
        form.DBGrid1DblClick();
        return form.result();
    });
    EXPECT_EQ(PegarRegistroProdutoPorCampo("PR_BARRAS", "7891"), "22");
    EXPECT_EQ(listed, (QSet<int>{21, 22})) << "the product company's rows only";
    // Emptied so that the next check can tell whether the driver ran again.
    listed.clear();
    EXPECT_EQ(PegarRegistroProdutoPorCampo("PR_BARRAS", "999"), "24");
    EXPECT_TRUE(listed.isEmpty()) << "one row: no search";

    ModalRunner::setDriver([&](QDialog& dialog) {
        dialog.show();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(PegarRegistroProdutoPorCampo("PR_BARRAS", "7891"), "");
    setEscolhaProdutoPorCampo({});
    ui::lookupSearchHook() = {};
}

}  // namespace
}  // namespace kv::test
