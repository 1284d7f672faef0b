/*
 * Runs the incremental search dialog over real Paradox tables built in temporary folders. Dialog
 * and test share one table object, so code inside a driver can follow the dialog's moves by
 * reading the current row. search() shows the dialog, lets the test act on it, and rejects it if
 * it is still open, so the modal call comes to an end. The index in use when a search closes is
 * kept in pesq.ini and passes to the next search with the same title. The company and chart of
 * accounts searches find their tables through global settings instead.
 */
#include "ui/forms/TFGPpesq1.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "platform/IniFile.h"
#include "platform/ParadoxTable.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/PesquisasContabeis.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <functional>

namespace kv::test {
namespace {

using paradox::FieldType;
using paradox::ParadoxTable;

class TFGPpesq1Test : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        configuracaoGlobal().aplicacao = home() + "/";
        ParadoxTable t(data_.path(), "EMPRESA");
        // CEnfa stands before CEcnpj on purpose: once it is hidden, the grid has to stop at the
        // two columns in front of it and leave CEcnpj out too.
        t.setFieldDefs({{"CEcodemp", FieldType::Alpha, 4, false},
                        {"CEnom", FieldType::Alpha, 20, false},
                        {"CEnfa", FieldType::Alpha, 10, false},
                        {"CEcnpj", FieldType::Alpha, 14, false}});
        t.createTable(1, "i_CEcodemp");
        // The name is i_ plus the field, which is what lets a click on the CEnom header switch to
        // this order.
        t.addIndex({"i_CEnom", {"CEnom"}, false, true});
        t.addIndex({"CnpjNome", {"CEcnpj", "CEnom"}, false, false});
        t.open();
        // Order by name differs from order by code, so the current row tells which index is in
        // force: the first row is 0001 by code but 0002 (Alfa) by name.
        const char* rows[][2] = {{"0001", "Zeta"}, {"0002", "Alfa"}, {"0003", "Beta"}};
        for (const auto& r : rows) {
            t.append();
            t.setValue("CEcodemp", r[0]);
            t.setValue("CEnom", r[1]);
            t.post();
        }
        // A second object on the same files, so that the searches start without any state left by
        // the one that wrote the rows.
        tabela_ = std::make_unique<ParadoxTable>(data_.path(), "EMPRESA");
        tabela_->open();
        tabela_->setFieldVisible("CEnfa", false);
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        // The table is released here, while data_ still exists; the folder itself is removed
        // later, when the fixture is destroyed.
        tabela_.reset();
        IsolatedTest::TearDown();
    }
    // Returns the key of the chosen row, or an empty string when the dialog was left without a
    // choice. The driver holds act by reference, so it is good only for the Pesquisar call made
    // here.
    QString search(std::function<void(QDialog&)> act, const QString& indice = "i_CEcodemp", bool usar = false,
                   const QString& faixa = {}, const QString& valor = {})
    {
        ModalRunner::setDriver([&](QDialog& dialog) {
            dialog.show();
            act(dialog);
            // A closed dialog is hidden, so one that is still visible was not closed by act.
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        });
        return ui::TFGPpesq1::Pesquisar(*tabela_, "CEcodemp", "Empresas", indice, usar, faixa, valor);
    }
    static void key(QWidget* w, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }

    QTemporaryDir data_;
    std::unique_ptr<ParadoxTable> tabela_;
};

TEST_F(TFGPpesq1Test, TypingAWholeKeyJumpsToItAndEnterChoosesTheRow)
{
    const QString chosen = search([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Efetuando Pesquisa no Arquivo .:  Empresas");
        auto* grid = d.findChild<QTableView*>("DBGrid1");
        // The hidden third field ends the columns.
        ASSERT_EQ(grid->model()->columnCount(), 2);
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
                  QColor(0, 128, 0));
        EXPECT_EQ(d.findChild<QLabel*>("Label2")->text(), "CEcodemp");
        auto* edit = d.findChild<QLineEdit*>("Edit1");
        // The box takes as many characters as the field is wide, 4 for CEcodemp. Only a text of
        // that full length counts as a whole key.
        EXPECT_EQ(edit->maxLength(), 4);
        edit->setText("00");  // not a whole key: the cursor stays
        EXPECT_EQ(tabela_->text("CEcodemp"), "0001");
        edit->setText("0003");
        EXPECT_EQ(tabela_->text("CEcodemp"), "0003");
        // Up in the edit box moves the table's cursor, so Enter returns 0002 although 0003 was
        // typed: the current row decides, not the text.
        key(edit, Qt::Key_Up);
        EXPECT_EQ(tabela_->text("CEcodemp"), "0002");
        key(&d, Qt::Key_Return);
    });
    EXPECT_EQ(chosen, "0002");
    // The caller gets the table back with no index name and no index fields set.
    EXPECT_EQ(tabela_->indexFieldNames(), "");
    EXPECT_EQ(tabela_->indexName(), "");

    EXPECT_EQ(search([&](QDialog& d) { key(&d, Qt::Key_Escape); }), "");
}

TEST_F(TFGPpesq1Test, TheIndexClosedOnOpensTheNextSearchWithItsLabel)
{
    search([&](QDialog& d) {
        auto* grid = d.findChild<QTableView*>("DBGrid1");
        // The signal is emitted directly, as a click on the second header would do.
        grid->horizontalHeader()->sectionClicked(1);  // CEnom has its i_ index
        auto* edit = d.findChild<QLineEdit*>("Edit1");
        edit->setText("beta");  // shown upper case, found without regard to case
        EXPECT_EQ(edit->text(), "BETA");
        EXPECT_EQ(tabela_->text("CEcodemp"), "0003");
    });
    // The entry is named after the search title. The act above does not close the dialog, so the
    // index is kept even when a search ends in a cancel.
    EXPECT_EQ(IniFile(QDir(home()).filePath("pesq.ini")).readString("Pesquisa", "Empresas"), "i_CEnom");
    // This call passes i_CEcodemp as the index again, but the stored i_CEnom takes precedence.
    search([&](QDialog& d) {
        EXPECT_EQ(d.findChild<QLabel*>("Label2")->text(), "CEnom");
        EXPECT_EQ(tabela_->indexName(), "i_CEnom");
        EXPECT_EQ(tabela_->text("CEnom"), "Alfa");  // first row of that order
    });
}

TEST_F(TFGPpesq1Test, ARangeKeepsOneValueAndIsGoneAfterTheSearch)
{
    const QString chosen = search(
        [&](QDialog& d) {
            EXPECT_EQ(tabela_->recordCount(), 1);
            // The signal carries an empty model index, so the row returned is the table's current
            // one, here the only row inside the range.
            d.findChild<QTableView*>("DBGrid1")->doubleClicked({});
        },
        "i_CEcodemp", true, "CEcodemp", "0003");
    EXPECT_EQ(chosen, "0003");
    // The table belongs to the caller, so the range must not outlive the search: all 3 rows are
    // visible again.
    EXPECT_FALSE(tabela_->hasRange());
    EXPECT_EQ(tabela_->recordCount(), 3);
}

TEST_F(TFGPpesq1Test, TheAccountingCompanyAndChartSearchesWalkTheirLocalTables)
{
    auto choose = [](const QString& typed) {
        // typed is captured by value because the driver runs after choose has returned.
        ModalRunner::setDriver([typed](QDialog& dialog) {
            dialog.show();
            dialog.findChild<QLineEdit*>("Edit1")->setText(typed);
            key(&dialog, Qt::Key_Return);
            return dialog.result();
        });
    };
    // The fixture's own object is let go first, as this search is given only a folder and opens
    // EMPRESA there.
    tabela_.reset();
    configuracaoGlobal().dados = data_.path();
    choose("0002");
    EXPECT_EQ(ui::PesquisarEmpresaContabil("CEcodemp"), "0002");

    QTemporaryDir contabil;
    ParadoxTable pca(contabil.path(), "PCa");
    pca.setFieldDefs({{"Pl_Cta", FieldType::Alpha, 5, false}, {"Pl_Des", FieldType::Alpha, 40, false}});
    pca.createTable(1, "i_Pl_Cta");
    pca.addIndex({"i_Pl_Des", {"Pl_Des"}, false, true});
    pca.open();
    for (const auto& [conta, nome] : {std::pair{"00010", "Caixa"}, std::pair{"00020", "Bancos"}}) {
        pca.append();
        pca.setValue("Pl_Cta", conta);
        pca.setValue("Pl_Des", nome);
        pca.post();
    }
    pca.close();
    LocalAccountingTables& tables = LocalAccountingTables::instance();
    tables.setFolder(contabil.path());
    choose("00020");
    EXPECT_EQ(ui::PesquisarPlanoContas(), "00020");
    EXPECT_FALSE(tables.planoContas()->active());  // the search's use released
    // The instance is shared and outlives this test, so its folder is reset before contabil
    // deletes the files.
    tables.setFolder({});

    // No company table in the data folder: said, nothing chosen.
    QTemporaryDir empty;
    configuracaoGlobal().dados = empty.path();
    EXPECT_EQ(ui::PesquisarEmpresaContabil("CEcodemp"), "");
    // One message in the whole test: the missing table is reported once, and the searches before
    // it reported nothing.
    EXPECT_EQ(boxes_->count(), 1);
}

// A picture of the search over a chart of accounts: KV_SHOTS names the folder.
TEST_F(TFGPpesq1Test, Screenshot)
{
    if (qEnvironmentVariable("KV_SHOTS").isEmpty())
        GTEST_SKIP() << "set KV_SHOTS to a folder to take the picture";
    ParadoxTable pca(data_.path(), "PCa");
    pca.setFieldDefs({{"Pl_Cta", FieldType::Alpha, 5, false},
                      {"Pl_Des", FieldType::Alpha, 40, false},
                      {"Pl_Gra", FieldType::Short, 0, false}});
    pca.createTable(1, "i_Pl_Cta");
    pca.addIndex({"i_Pl_Des", {"Pl_Des"}, false, true});
    pca.open();
    const char* rows[][2] = {
        {"00010", "Ativo"},    {"00020", "Ativo Circulante"}, {"00030", "Caixa Geral"}, {"00040", "Bancos"},
        {"00050", "Clientes"}, {"00060", "Passivo"},          {"00070", "Fornecedores"}};
    for (const auto& r : rows) {
        pca.append();
        pca.setValue("Pl_Cta", r[0]);
        pca.setValue("Pl_Des", r[1]);
        pca.setValue("Pl_Gra", 5);
        pca.post();
    }
    // Built directly and not through Pesquisar, so no driver is needed. pca is declared before the
    // form and is therefore destroyed after it.
    ui::TFGPpesq1 form(pca, "Plano de Contas");
    takeShot(form, "pesquisa_plano");
}

}  // namespace
}  // namespace kv::test
