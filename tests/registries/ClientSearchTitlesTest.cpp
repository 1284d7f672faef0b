/*
 * Drives the generic search chooser over CLIENTES and checks that the grid headers show captions
 * while the column combo, the sort order and the remembered column stay field names. SetUp stores
 * two clients that both contain PROCURADO, one in the legal name and one in the city, so the row
 * that comes back tells which column was searched. The tests install a ModalRunner driver, which
 * works the dialog from inside the modal call, and then start the search. The search fills the
 * shared query_, which the helpers read, and the last column used is read back from the INI file.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/gui/ModalRunner.h"
#include "registries/RegistriesRegistrations.h"
#include "registries/forms/TfrmCadClient.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TSearchQuery.h"
#include "ui/forms/TfgpPesqQ.h"
#include "users/TConfigModulos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace kv::registries {
namespace {

// The generic search over the clients, with the rules the program registers
// at start-up: the headers read in words, the rest goes by field name.
class ClientSearchTitlesTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        users::configModulos().Usuario = 0;
        // Company 0001 keeps its clients under 0009, so the client rows and the search description
        // below carry 0009.
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD) values ('0001', 'MATRIZ', '0009')");
        insert(
            "insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_STATUS, CL_CIDADE) "
            "values (?, '0009', ?, ?, '1', 'A', ?)",
            {60, "00060", "PROCURADO LTDA", "SANTOS"});
        insert(
            "insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_STATUS, CL_CIDADE) "
            "values (?, '0009', ?, ?, '2', 'A', ?)",
            {61, "00061", "OUTRO NOME", "PROCURADO"});
        registerExtensions();
        // Created after the base SetUp and released before the base TearDown, so the data set
        // lives only between those two calls.
        query_ = std::make_unique<db::DataSet>();
    }
    void TearDown() override
    {
        // The driver refers to locals of the test that has just ended, so it must be dropped
        // before another dialog could run it.
        ModalRunner::setDriver({});
        query_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    // The description borrows query_ and does not own it, so it must not be used after TearDown
    // has reset the pointer.
    ui::TSearchQuery clientes()
    {
        ui::TSearchQuery d;
        d.Query = query_.get();
        d.Tabela = "CLIENTES";
        d.Empresa = "0009";
        d.CampoChave = "CFCODIGO";
        d.CampoRegistro = "CFCODIGO";
        d.Titulo = "Clientes";
        return d;
    }
    // The driver runs inside d.Executar(). The action may close the form itself; one still visible
    // is rejected, so the dialog ends either way. The cast is unchecked, so d must open a
    // TfgpPesqQ.
    void execute(ui::TSearchQuery& d, const std::function<void(ui::TfgpPesqQ&)>& act)
    {
        ModalRunner::setDriver([&](QDialog& dialog) {
            auto& form = static_cast<ui::TfgpPesqQ&>(dialog);
            form.show();
            act(form);
            if (form.isVisible())
                form.reject();
            return form.result();
        });
        d.Executar();
    }
    // Types the text and searches on the chooser's current column.
    static void search(ui::TfgpPesqQ& form, const QString& text)
    {
        test::control<QLineEdit>(form, "Edit1")->setText(text);
        test::control<QPushButton>(form, "SpBtPesquisa")->click();
    }
    // Gives an empty list when the query is closed. The walk moves the shared cursor and leaves it
    // past the last row.
    QStringList razoes() const
    {
        QStringList found;
        if (query_->isOpen())
            for (query_->first(); !query_->eof(); query_->next())
                found << query_->field("CL_RAZAO").asString();
        return found;
    }
    static QString title(ui::TKvDBGrid* grid, const QString& field)
    {
        return grid->titleAt(grid->indexOfField(field));
    }
    static QString remembered()
    {
        return IniFile(iniFilePath("KVMARLO.INI")).readString("TSearchQuery", "CLIENTES");
    }

    std::unique_ptr<db::DataSet> query_;
};

TEST_F(ClientSearchTitlesTest, HeadersReadInWordsWhileTheChooserAndTheStateKeepFieldNames)
{
    ui::TSearchQuery d = clientes();
    execute(d, [&](ui::TfgpPesqQ& form) {
        ui::TKvDBGrid* grid = form.grid();
        EXPECT_EQ(grid->columnCount(), query_->fieldCount()) << "every column stays in the grid";
        EXPECT_EQ(title(grid, "CFCODIGO"), "Registro");
        EXPECT_EQ(title(grid, "CECODEMP"), "Empresa");
        EXPECT_EQ(title(grid, "CL_REDUZIDO"), "Reduzido");
        EXPECT_EQ(title(grid, "CL_RAZAO"), "Razão Social");
        EXPECT_EQ(title(grid, "CL_CIDADE"), "Cidade");
        EXPECT_EQ(title(grid, "CL_BLOQUETO1"), "CL_BLOQUETO1") << "a column without a caption keeps its name";
        QStringList titles;
        for (int i = 0; i < grid->columnCount(); ++i)
            titles << grid->titleAt(i);
        // removeDuplicates returns how many entries it took out, so 0 means that all titles
        // differ.
        EXPECT_EQ(titles.removeDuplicates(), 0) << "the column setup dialog tells columns apart by title";

        auto* cb = test::control<QComboBox>(form, "cbLisPes");
        EXPECT_EQ(cb->currentText(), "CFCODIGO");
        EXPECT_EQ(grid->NomeColOrd(), "CFCODIGO");
        EXPECT_EQ(cb->findText("Razão Social"), -1);
        const int razao = cb->findText("CL_RAZAO");
        ASSERT_GE(razao, 0);
        cb->setCurrentIndex(razao);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit cb->activated(razao);
        EXPECT_EQ(grid->NomeColOrd(), "CL_RAZAO");
        search(form, "PROCURADO");
        EXPECT_EQ(razoes(), QStringList{"PROCURADO LTDA"}) << "searched on the legal name, not the city";

        // A click on a titled header sorts and searches on that column.
        emit grid->titleClicked(grid->indexOfField("CL_CIDADE"));
        // The text PROCURADO is still in the edit, so the click searches it again, now in the
        // city, and finds the other client.
        EXPECT_EQ(cb->currentText(), "CL_CIDADE");
        EXPECT_EQ(razoes(), QStringList{"OUTRO NOME"});
    });
    EXPECT_EQ(remembered(), "CL_CIDADE");
}

// Search columns remembered by field name (as every search before the titles
// left them), in another case, or by a header's title are all taken.
TEST_F(ClientSearchTitlesTest, ARememberedColumnIsFoundByFieldNameOrTitle)
{
    // Each case holds the text saved in the INI file, the field it must lead to and the legal name
    // then found. For example, cl_cidade leads to CL_CIDADE, where only OUTRO NOME has PROCURADO.
    const struct {
        const char* saved;
        const char* column;
        const char* found;
    } cases[] = {
        {"CL_RAZAO", "CL_RAZAO", "PROCURADO LTDA"},
        {"cl_cidade", "CL_CIDADE", "OUTRO NOME"},
        {"Razão Social", "CL_RAZAO", "PROCURADO LTDA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        IniFile(iniFilePath("KVMARLO.INI"))
            .writeString("TSearchQuery", "CLIENTES", QString::fromUtf8(c.saved));
        ui::TSearchQuery d = clientes();
        execute(d, [&](ui::TfgpPesqQ& form) {
            EXPECT_EQ(test::control<QComboBox>(form, "cbLisPes")->currentText(), c.column);
            EXPECT_EQ(form.grid()->NomeColOrd(), c.column);
            search(form, "PROCURADO");
            EXPECT_EQ(razoes(), QStringList{c.found});
        });
        EXPECT_EQ(remembered(), c.column) << "written back by field name";
    }
}

// The client registry's Localizar shows the same titled list.
TEST_F(ClientSearchTitlesTest, TheClientRegistrysSearchShowsTheTitles)
{
    ConfiguracaoEmpresa& config = configuracaoEmpresa();
    config.caption = QStringLiteral("KvMarlo");
    config.CECODEMP = QStringLiteral("0001");
    config.EM_CLIENTECOD = QStringLiteral("0009");
    TfrmCadClient form;
    form.show();
    users::Rights r;
    r.Localizar = true;
    form.setDireitos(r);

    // Filled by the driver and checked after the click, so a dialog that did not open would leave
    // rows at 0 and fail the test.
    QStringList titles;
    int rows = 0;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& pesquisa = static_cast<ui::TfgpPesqQ&>(d);
        pesquisa.show();
        // Searches without typing a text, which lists both clients although their CL_TIPO differs.
        pesquisa.SpBtPesquisaClick();
        test::takeShot(pesquisa, QStringLiteral("client-search"));
        rows = pesquisa.grid()->model()->rowCount();
        for (const char* field :
             {"CFCODIGO", "CECODEMP", "CL_REDUZIDO", "CL_RAZAO", "CL_FANTASIA", "CL_STATUS"})
            titles << title(pesquisa.grid(), field);
        return int(QDialog::Rejected);
    });
    form.TBtnLocalizarClick();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(titles,
              (QStringList{"Registro", "Empresa", "Reduzido", "Razão Social", "Fantasia", "Situação"}));
}

}  // namespace
}  // namespace kv::registries
