/*
 * Opens the code-table forms of the registries on a test database and checks what they show,
 * refuse and store. The tests type into controls, leave them so that the exit logic runs, call the
 * button handlers, and then compare data sets, recorded message boxes and stored rows. The current
 * company is 0001 while revenues, departments and suppliers are kept under 0009, so a row saved or
 * looked up under the wrong company shows up. Answers to message boxes are queued before the
 * action that raises them. Tests that look up accounts first build a chart of accounts in a
 * temporary folder with plano.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "common/LocalAccountingTables.h"
#include "db/DataSet.h"
#include "platform/ParadoxTable.h"
#include "platform/gui/ModalRunner.h"
#include "registries/EditMask.h"
#include "registries/IcmsRules.h"
#include "registries/WithheldTaxRules.h"
#include "registries/forms/TFrmAliquotasICMS.h"
#include "registries/forms/TFrmImposto_CPagar.h"
#include "registries/forms/TfmIcmsTributario.h"
#include "registries/forms/TfmPlanilhaSimplesIcms.h"
#include "registries/forms/TfrmCadDepartamentos.h"
#include "registries/forms/TfrmCadNfop.h"
#include "registries/forms/TfrmCadReceitas.h"
#include "registries/forms/TfrmFatorICMS.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TKvPanelFerramentas.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

using State = db::DataSet::State;
using paradox::FieldType;

// Keeps the forms it opens alive until TearDown, so a test can still read their controls and data
// sets after a save or a close.
class CodeTableFormsTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        // This caption comes back as the caption of a message box in the withheld tax test.
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_RECDESPCOD = QStringLiteral("0009");
        c.EM_DEPARTAMENTOCOD = QStringLiteral("0009");
        c.EM_FORNECEDORCOD = QStringLiteral("0009");
        users::configModulos().Usuario = 0;
        // Points the shared accounting tables at this test's own folder. The instance outlives the
        // test, so TearDown has to set the folder back.
        LocalAccountingTables::instance().setFolder(contabil_.path());
    }
    void TearDown() override
    {
        // With KV_DEBUG_BOXES set in the environment, the text of the boxes shown goes to stderr,
        // which helps when an expected message differs.
        if (qEnvironmentVariableIsSet("KV_DEBUG_BOXES"))
            for (const auto& b : boxes_->shown())
                fprintf(stderr, "BOX: %s\n", qPrintable(b.text));
        // The forms go first, while the driver, the accounting tables, the configuration and the
        // database they may use are still in place.
        forms_.clear();
        ModalRunner::setDriver({});
        LocalAccountingTables& t = LocalAccountingTables::instance();
        // A test or form may leave the chart open more than once, so the closing call is repeated
        // until the table is no longer active. Only then is the folder changed.
        while (t.planoContas()->active())
            t.AbrirArquivoPlanoContas(2);
        t.setFolder({});
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    // Shows a form and then gives it the four rights, so its buttons can be used without user or
    // group rows in the database. The reference stays valid until TearDown clears forms_.
    template <typename Form> Form& abrir()
    {
        auto* form = new Form;
        // forms_ owns the form. If closing deleted it as well, the unique_ptr would later delete
        // it a second time.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(form);
        form->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form->setDireitos(r);
        return *form;
    }

    // A chart of accounts: group, sub-group, grade, reduced code, description.
    void plano(const QList<std::tuple<const char*, const char*, int, const char*, const char*>>& contas)
    {
        // The file is created through a table object of its own; the rows are then added through
        // the shared instance, which is the one the forms use.
        paradox::ParadoxTable pca(contabil_.path(), QStringLiteral("PCa"));
        pca.setFieldDefs({{"Pl_Gp1", FieldType::Alpha, 5, false},
                          {"Pl_Gp2", FieldType::Alpha, 2, false},
                          {"Pl_Gra", FieldType::Short, 0, false},
                          {"Pl_Cta", FieldType::Alpha, 5, false},
                          {"Pl_Des", FieldType::Alpha, 40, false}});
        pca.createTable();
        LocalAccountingTables& t = LocalAccountingTables::instance();
        // The argument 1 opens the chart for editing, and the call with 2 at the end closes it
        // again. ASSERT_TRUE returns from plano only, so after a failure here the calling test
        // still goes on.
        ASSERT_TRUE(t.AbrirArquivoPlanoContas(1));
        paradox::ParadoxTable& edicao = *t.planoContasEdicao();
        for (const auto& [gp1, gp2, grau, cta, des] : contas) {
            edicao.append();
            edicao.setValue("Pl_Gp1", gp1);
            edicao.setValue("Pl_Gp2", gp2);
            edicao.setValue("Pl_Gra", grau);
            edicao.setValue("Pl_Cta", cta);
            edicao.setValue("Pl_Des", des);
            edicao.post();
        }
        t.AbrirArquivoPlanoContas(2);
    }

    // Writes a revenue straight into the table, past the checks of the form. RE_COD1 and RE_COD2
    // are the two halves of the code that the form shows as 001.002.
    void receita(int registro, const char* empresa, int grupo, int item, const char* descricao)
    {
        insert(
            "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (?, ?, ?, ?, ?)",
            {registro, empresa, grupo, item, descricao});
    }

    // Removed from disk with the fixture, after TearDown has closed the chart and let go of the
    // folder.
    QTemporaryDir contabil_;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

// Keys of rows put in by the tests stay clear of the generator's.
// Revenue codes -------------------------------------------------------------

TEST_F(CodeTableFormsTest, RevenueItemIsTheGroupsNextWithinTheRegistryCompany)
{
    // Group 1 has items 1 and 2 under 0009, and item 7 under 0001. The next item must therefore be
    // 3; counting the other company in would give 8.
    receita(101, "0009", 1, 1, "VENDAS");
    receita(102, "0009", 1, 2, "SERVICOS");
    receita(103, "0001", 1, 7, "OUTRA EMPRESA");
    auto& f = abrir<TfrmCadReceitas>();
    f.TBtnIncluirClick();
    EXPECT_EQ(f.QuReceitas->value("RE_LIBERACONTABILIDADE").toString(), "S");
    EXPECT_EQ(f.QuReceitas->value("RE_REDVINCULADA").toString(), "N");
    // The item is worked out when the group field is left, and again when the group changes: group
    // 2 has no revenue yet, so its first item is 1.
    test::typeInto(f.DBEdCod1, "1");
    test::leaveEdit(f.DBEdCod1);
    EXPECT_EQ(f.DBEdCod2->text(), "3");
    EXPECT_EQ(f.LbCodigo->text(), "001.003");
    test::typeInto(f.DBEdCod1, "2");
    test::leaveEdit(f.DBEdCod1);
    EXPECT_EQ(f.DBEdCod2->text(), "1");

    // Saved under the registry company; the form is empty again.
    test::typeInto(f.DBEdDesc1, "JUROS");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT CECODEMP FROM RECEITAS WHERE RE_COD1 = 2 AND RE_COD2 = 1").toString(), "0009");
    EXPECT_TRUE(f.QuReceitas->isEmpty());

    // The same code again is refused before anything is written.
    f.TBtnIncluirClick();
    // Code 1.2 belongs to SERVICOS. The data set stays in Insert after the refusal, so the item
    // can be corrected without typing the record again.
    test::typeInto(f.DBEdCod1, "1");
    test::typeInto(f.DBEdCod2, "2");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Este código já cadastrado.");
    EXPECT_EQ(f.QuReceitas->state(), State::Insert);
    test::typeInto(f.DBEdCod2, "");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Código inválido.");
    // The three rows put in at the start and JUROS; neither refused attempt added one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RECEITAS").toInt(), 4);
}

TEST_F(CodeTableFormsTest, RevenueAccountOfGrade4IsRefusedFromTheSearchButAcceptedWhenTyped)
{
    // The chart has one account of grade 4 and one of grade 6, so the same form can be shown a
    // refused and an accepted account.
    plano({{"11111", "01", 4, "00004", "SINTETICA"}, {"11223", "07", 6, "00006", "CAIXA"}});
    receita(101, "0009", 1, 1, "VENDAS");
    auto& f = abrir<TfrmCadReceitas>();
    f.LocalizarRegistro(101);
    f.TBtnEditarClick();

    // Stands in for the account search and returns the reduced code the user would have picked.
    f.pesquisaPlano = [] { return QStringLiteral("00004"); };
    f.ContaPesquisa(f.DBEdCtDeb);
    EXPECT_EQ(boxes_->last().text, "Só é permitido conta do Grau 5 ou 6");
    EXPECT_EQ(f.DBEdCtDeb->text(), "");
    EXPECT_TRUE(f.QuReceitas->value("RE_CTDEB").toString().isEmpty());

    f.pesquisaPlano = [] { return QStringLiteral("00006"); };
    f.ContaPesquisa(f.DBEdCtCre);
    EXPECT_EQ(f.DBEdCtCre->text(), "00006");
    EXPECT_EQ(f.LbCtCre->text(), "CAIXA");
    EXPECT_EQ(f.LbGrupoCre->text(), "1.1.2.23.07");

    // Typed by hand the grade is not looked at.
    const int antes = boxes_->count();
    // Leaving the field fills the reduced code with zeros to five digits, so 4 becomes 00004
    // before it is looked up and stored.
    test::typeInto(f.DBEdCtDeb, "4");
    test::leaveEdit(f.DBEdCtDeb);
    EXPECT_EQ(f.DBEdCtDeb->text(), "00004");
    EXPECT_EQ(f.LbCtDeb->text(), "SINTETICA");
    EXPECT_EQ(boxes_->count(), antes);
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT RE_CTDEB FROM RECEITAS WHERE RE_REGISTRO = 101").toString(), "00004");
    EXPECT_EQ(scalar("SELECT RE_CTCRE FROM RECEITAS WHERE RE_REGISTRO = 101").toString(), "00006");
    // The edited revenue is shown again, and its grade 4 account is pointed out.
    EXPECT_EQ(f.QuReceitas->value("RE_REGISTRO").toInt(), 101);
    EXPECT_EQ(boxes_->last().text, "Só é permitido conta do Grau 5 ou 6");

    // An account the chart lacks is kept only when the user says so.
    f.TBtnEditarClick();
    // Queued before the field is left, because the question comes up inside leaveEdit. Answering
    // No empties the field.
    boxes_->reply(MessageButton::No);
    test::typeInto(f.DBEdCtDeb, "99");
    test::leaveEdit(f.DBEdCtDeb);
    EXPECT_TRUE(boxes_->last().text.startsWith("Esta conta contábil não foi encontrada"));
    EXPECT_EQ(f.DBEdCtDeb->text(), "");
}

TEST_F(CodeTableFormsTest, RevenueUsedByTitlesIsNotDeletedAndAnUnusedOneIs)
{
    receita(101, "0009", 1, 1, "VENDAS");
    // Three title items refer to revenue 101, which is the 3 quoted in the question below.
    for (int i = 1; i <= 3; ++i)
        insert("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, RE_REGISTRO) VALUES (?, 1, 101)", {i});
    auto& f = abrir<TfrmCadReceitas>();
    f.LocalizarRegistro(101);
    boxes_->reply(MessageButton::No);
    f.ExcluirClick();
    // Two boxes are expected, the question and then the refusal. The check also keeps the index
    // count() - 2 from going below zero.
    ASSERT_GE(boxes_->count(), 2);
    const auto& pergunta = boxes_->shown().at(boxes_->count() - 2);
    EXPECT_EQ(pergunta.text,
              "Existem 3 títulos com este código de receita.\rDeseja especificar outro código para "
              "esses títulos?");
    EXPECT_EQ(boxes_->last().text, "Não é possível excluir este registro.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RECEITAS").toInt(), 1);

    // With no title left on the revenue, the form goes straight to the delete question. Its
    // default button is No, so the test has to answer Yes.
    exec("DELETE FROM CLITITITENS");
    boxes_->reply(MessageButton::Yes);
    f.ExcluirClick();
    EXPECT_EQ(boxes_->last().text, "Deseja excluir este registro?");
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RECEITAS").toInt(), 0);
}

TEST_F(CodeTableFormsTest, RevenueRolesAreNormalisedWhenEditingAndTheLinkedRevenueIsOfTheRegistryCompany)
{
    receita(101, "0009", 1, 1, "VENDAS");
    receita(102, "0009", 2, 5, "DESCONTOS");
    // Code 2.6 exists only under 0001, so typing 002006 must fail although 0001 is the current
    // company. Code 2.5 under 0009 is found.
    receita(103, "0001", 2, 6, "DA EMPRESA CORRENTE");
    // Starts from a mixed state, reducer and interest both set, to show what editing and saving
    // make of it.
    exec("UPDATE RECEITAS SET RE_REDUTOR = 'S', RE_JUROS = 'S' WHERE RE_REGISTRO = 101");
    auto& f = abrir<TfrmCadReceitas>();
    f.LocalizarRegistro(101);
    f.TBtnEditarClick();
    EXPECT_FALSE(f.DBEdCod1->isEnabled());

    test::typeInto(f.EdRecVinculada, "002006");
    test::leaveEdit(f.EdRecVinculada);
    EXPECT_EQ(boxes_->last().text, "Código de receita vinculada não localizado!!!.");
    test::typeInto(f.EdRecVinculada, "002005");
    test::leaveEdit(f.EdRecVinculada);
    EXPECT_EQ(f.LbRecVinculada->text(), "DESCONTOS");
    f.BtnGravarClick();
    // The letters stand for RE_JUROS, RE_MULTA, RE_DESCONTO and RE_REDUTOR in that order. The
    // reducer flag stays, interest goes from S to N and discount ends as S. In SQL a null operand
    // makes the whole concatenation null, so the match also shows that none of the four is null.
    EXPECT_EQ(
        scalar(
            "SELECT RE_JUROS || RE_MULTA || RE_DESCONTO || RE_REDUTOR FROM RECEITAS WHERE RE_REGISTRO = 101")
            .toString(),
        "NNSS");
    // The link is stored as the key of the linked revenue, 102, while the edit goes on showing its
    // code, 002.005.
    EXPECT_EQ(scalar("SELECT RE_RECVINCULADA FROM RECEITAS WHERE RE_REGISTRO = 101").toInt(), 102);
    EXPECT_EQ(f.EdRecVinculada->text(), "002.005");
}

// Cost centres --------------------------------------------------------------

TEST_F(CodeTableFormsTest, CostCentreCodeIsMaskedByTheRegistryCompanysConfiguration)
{
    // The two companies have different masks, so the mask in the edit tells which configuration
    // was read. The rows must exist before the form opens, as the mask is checked right after
    // that.
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, MASKCENTROCUSTO) VALUES (1, '0009', '99.999;0;_')");
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, MASKCENTROCUSTO) VALUES (2, '0001', '9.9;0;_')");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ')");
    auto& f = abrir<TfrmCadDepartamentos>();
    EXPECT_EQ(f.EdCentroCusto->inputMask(), "00.000;_");
    // Department 1 is in the table before Incluir is pressed, so the new record is offered code 2.
    exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (101, '0009', 1, "
         "'ADM')");

    f.TBtnIncluirClick();
    EXPECT_EQ(f.DBEdCodigo->text(), "2");
    // Typing the taken code 1 is refused. The form puts 2 back in its place and keeps the
    // description, so the next save can succeed.
    test::typeInto(f.DBEdCodigo, "1");
    test::typeInto(f.DBEdDescricao, "VENDAS");
    f.EdCentroCusto->setText("12345");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    EXPECT_EQ(boxes_->last().caption, "Supervisor");
    EXPECT_EQ(f.DBEdCodigo->text(), "2");
    EXPECT_EQ(f.DBEdDescricao->text(), "VENDAS");

    // A company field left empty falls back to the current company, 0001, and shows its name.
    test::typeInto(f.DBEdEmpresa, "");
    test::leaveEdit(f.DBEdEmpresa);
    EXPECT_EQ(f.DBEdEmpresa->text(), "0001");
    EXPECT_EQ(f.LbEmpresa->text(), "MATRIZ");
    f.BtnGravarClick();
    // The department itself belongs to 0009, the cost centre's company is the 0001 filled in
    // above, and the typed 12345 is stored with the dot of the mask.
    EXPECT_EQ(scalar("SELECT CECODEMP || '/' || CODCENTROCUSTO || '/' || CECODEMP_CC FROM DEPARTAMENTOS "
                     "WHERE DE_CODIGO = 2")
                  .toString(),
              "0009/12.345/0001");
    EXPECT_TRUE(f.QuDepartamentos->isEmpty());

    // Saving left the form without a record, so Editar has nothing to work on.
    f.EditarClick();
    EXPECT_EQ(boxes_->last().text, "Não há registros para editar.");
}

TEST_F(CodeTableFormsTest, StoredMasksBecomeQtInputMasks)
{
    // The digit signs swap meaning: a stored 9 becomes Qt's 0 (digit optional) and a stored 0
    // becomes Qt's 9 (digit required). L turns into A, a into n and A into N. A leading
    // exclamation mark is dropped, the middle part between semicolons is left out, and the blank
    // character is kept if there is one. A literal that Qt would read as a mask sign gets a
    // backslash, as the X in AX does.
    const QList<std::pair<QString, QString>> casos{{"", ""},
                                                   {"99.999;0;_", "00.000;_"},
                                                   {"!000-00;1; ", "999-99; "},
                                                   {"LLaa\\9;0", "AAnn\\9"},
                                                   {"AX", "N\\X"}};
    for (const auto& [guardada, qt] : casos)
        EXPECT_EQ(qtInputMask(guardada), qt) << guardada.toStdString();
}

// Withheld taxes ------------------------------------------------------------

TEST_F(CodeTableFormsTest, WithheldTaxChecksRunInOrder)
{
    using F = WithheldTaxRules::Falta;
    // Each of the first four cases fills one field more than the one before, and the first field
    // still missing is the one reported. A masked edit holding just its dot and spaces counts as
    // empty, and so does a supplier of spaces. The percentage is accepted with a comma or a point.
    const QList<std::pair<WithheldTaxRules::Campos, F>> casos{
        {{"   .   ", "   .   ", "", ""}, F::Retencao},     {{"001.001", "   .   ", "", ""}, F::Recolhimento},
        {{"001.001", "001.002", "  ", ""}, F::Fornecedor}, {{"001.001", "001.002", "12", ""}, F::Percentual},
        {{"001.001", "001.002", "12", "1,5"}, F::Nenhuma}, {{"001.001", "001.002", "12", "1.5"}, F::Nenhuma},
    };
    for (const auto& [campos, falta] : casos)
        EXPECT_EQ(WithheldTaxRules::faltando(campos), falta) << campos.percentual.toStdString();
}

TEST_F(CodeTableFormsTest, WithheldTaxIsSavedWithItsExpensesAndTheSupplierByReducedCode)
{
    // The keys 10, 11 and 7 differ from the codes typed later, so the stored row shows whether
    // keys or codes were saved.
    exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (10, '0009', 1, 1, "
         "'IRRF')");
    exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (11, '0009', 1, 2, "
         "'DARF')");
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (7, '0009', '00012', "
         "'RECEITA')");
    auto& f = abrir<TFrmImposto_CPagar>();
    f.TBtnIncluirClick();
    EXPECT_TRUE(f.RbNotaFiscal->isChecked());
    EXPECT_TRUE(f.RbDarf->isChecked());

    // Saving is tried again as the fields are filled in, and the message moves on to the next
    // missing field in the order of WithheldTaxRules.
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Favor selecionar a despesa.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    test::typeInto(f.EdDespesa, "001001");
    test::leaveEdit(f.EdDespesa);
    EXPECT_EQ(f.LbDespesa->text(), "IRRF");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Favor selecionar a despesa a ser gerada.");
    test::typeInto(f.EdNovaDespesa, "001002");
    test::leaveEdit(f.EdNovaDespesa);
    test::typeInto(f.EdFornecedor, "12");
    test::leaveEdit(f.EdFornecedor);
    EXPECT_EQ(f.EdFornecedor->text(), "00012");
    EXPECT_EQ(f.LbFornecedor->text(), "RECEITA");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Favor informar o percentual.");
    // None of the refused attempts may have left a row behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IMPOSTO_CPAGAR").toInt(), 0);

    test::typeInto(f.DBEdPercentual, "1,5");
    f.BtnGravarClick();
    // Keys are stored, not codes: 001.001 became 10, 001.002 became 11 and supplier 00012 became
    // 7. N and D come from the two radio buttons that were checked from the start.
    EXPECT_EQ(
        scalar(
            "SELECT DS_REGISTRO || '/' || DS_NOVA_DESPESA || '/' || CFCODIGO || '/' || FLG_CALC_TIPO_OPER || "
            "FLG_TIPO_GUIAS FROM IMPOSTO_CPAGAR")
            .toString(),
        "10/11/7/ND");
    EXPECT_DOUBLE_EQ(scalar("SELECT IP_PERCENTUAL FROM IMPOSTO_CPAGAR").toDouble(), 1.5);

    // Emptied first, so that the 00012 seen below can come only from loading the record.
    test::typeInto(f.EdFornecedor, "");
    f.LocalizarRegistro(scalar("SELECT IP_REGISTRO FROM IMPOSTO_CPAGAR").toInt());
    EXPECT_EQ(f.EdDespesa->text(), "001.001");
    EXPECT_EQ(f.LbNovaDespesa->text(), "DARF");
    EXPECT_EQ(f.EdFornecedor->text(), "00012");
}

// ICMS tables ---------------------------------------------------------------

TEST_F(CodeTableFormsTest, RateTableIsSavedOnClosingAndAFailedApplyKeepsTheRates)
{
    const QStringList ufs = IcmsRules::estados();
    ASSERT_EQ(ufs.size(), 27);
    for (int i = 0; i < ufs.size(); ++i)
        insert("INSERT INTO ALQICMS (AL_REGISTRO, AL_DESTINO) VALUES (?, ?)", {i + 1, ufs.at(i)});
    // Lets the database itself refuse a rate of 100 or more, which gives the test a failing save
    // without touching the form.
    exec("ALTER TABLE ALQICMS ADD CONSTRAINT CK_ALQ_TESTE CHECK (SP_ IS NULL OR SP_ < 100)");

    users::configModulos().Usuario = users::kSuperUsuario;  // every right on the form
    auto* f = new TFrmAliquotasICMS;
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    forms_.emplace_back(f);
    f->show();
    QAbstractItemModel* m = f->DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 27);
    // One column for the destination and 27 for the states. The destination in column 0 cannot be
    // edited, and column 26 is São Paulo.
    ASSERT_EQ(m->columnCount(), 28);
    EXPECT_EQ(m->headerData(26, Qt::Horizontal).toString(), "SP");
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);

    // Rate from São Paulo (column SP_) to Minas Gerais (row MG).
    const int mg = ufs.indexOf("MG");
    // Nothing is saved by hand here; closing the form writes the changed rate.
    ASSERT_TRUE(m->setData(m->index(mg, 26), "12,5"));
    EXPECT_TRUE(f->close());
    EXPECT_DOUBLE_EQ(scalar("SELECT SP_ FROM ALQICMS WHERE AL_DESTINO = 'MG'").toDouble(), 12.5);

    f->show();
    // Reads the table again, so the next change starts from the stored 12.5.
    f->QuAliquotas->close();
    f->QuAliquotas->open();
    ASSERT_TRUE(m->setData(m->index(mg, 26), "150"));
    // Ok answers the error message and No the question after it. With No the form stays open and
    // the 150 remains as a pending change.
    boxes_->reply(MessageButton::Ok);
    boxes_->reply(MessageButton::No);
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(
        boxes_->shown().at(boxes_->count() - 2).text.startsWith("Não foi possível gravar as alíquotas."));
    EXPECT_TRUE(f->QuAliquotas->updatesPending());
    EXPECT_DOUBLE_EQ(f->QuAliquotas->value("SP_").toDouble(), 150.0);

    boxes_->reply(MessageButton::Ok);
    // Closing again fails in the same way, but Yes lets the form close without the change, so the
    // table still holds 12.5.
    boxes_->reply(MessageButton::Yes);
    EXPECT_TRUE(f->close());
    EXPECT_DOUBLE_EQ(scalar("SELECT SP_ FROM ALQICMS WHERE AL_DESTINO = 'MG'").toDouble(), 12.5);
}

TEST_F(CodeTableFormsTest, RateTableChangesFollowTheUsersOwnRightsOnTheForm)
{
    users::configModulos().Usuario = 7;
    // The rights are reached through several rows: user 7 is in group 901, and menu entry 901
    // names this program and this form. Programa has to match ME_SISTEMA.
    users::configModulos().Programa = "KVMARLO";
    exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
    exec("insert into GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) values (901, 'FISCAL', 1)");
    exec("insert into USUARIOSGRUPOS (UG_REGISTRO, US_REGISTRO, GU_REGISTRO) values (901, 7, 901)");
    exec("insert into MENUS (ME_REGISTRO, ME_SISTEMA, ME_NOME, ME_NOME_FORM) values (901, 'KVMARLO', "
         "'mnuAliquotas', 'FrmAliquotasICMS')");
    // Matching on GI_REGISTRO makes each call overwrite the same row, so the rights of the step
    // before do not linger. Call it before opening the form that is to follow them.
    auto direitos = [this](const char* incluir, const char* editar) {
        exec(QStringLiteral("update or insert into GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, "
                            "GI_VISIBLE, GI_ENABLE, GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, "
                            "GI_VISUALIZALOG) values (901, 901, 901, 'S', 'S', '%1', '%2', 'N', 'S', 'N') "
                            "matching (GI_REGISTRO)")
                 .arg(QLatin1String(incluir), QLatin1String(editar)));
    };
    // Opens a new form for each step, so it starts with the rights just written. The earlier forms
    // stay in forms_ until TearDown.
    auto abrirTabela = [this] {
        auto* f = new TFrmAliquotasICMS;
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(f);
        f->show();
        return f;
    };
    insert("INSERT INTO ALQICMS (AL_REGISTRO, AL_DESTINO, SP_) VALUES (?, ?, ?)", {5, "MG", 12});

    // Without a right nothing changes: no cell edits, no new state, nothing written.
    direitos("N", "N");
    TFrmAliquotasICMS* f = abrirTabela();
    QAbstractItemModel* m = f->DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_FALSE(m->flags(m->index(0, 26)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->setData(m->index(0, 26), "4"));
    EXPECT_FALSE(f->BtnIncluir->isEnabled());
    // The handler is called directly, past the disabled button, to show that it checks the right
    // itself.
    f->BtnIncluirClick();
    EXPECT_EQ(m->rowCount(), 1);
    EXPECT_TRUE(f->close());
    // One row with rate 12, just as it was put in.
    EXPECT_EQ(scalar("SELECT count(*) || ':' || cast(max(SP_) as integer) FROM ALQICMS").toString(), "1:12");

    // Incluir adds the 26 destination states the table lacks, each once,
    // keyed after the stored rows; closing writes them.
    direitos("S", "N");
    f = abrirTabela();
    m = f->DBGrid1->model();
    EXPECT_TRUE(f->BtnIncluir->isEnabled());
    EXPECT_FALSE(m->flags(m->index(0, 26)) & Qt::ItemIsEditable);
    f->BtnIncluirClick();
    EXPECT_EQ(m->rowCount(), 27);
    EXPECT_FALSE(f->BtnIncluir->isEnabled());
    EXPECT_TRUE(f->close());
    // 27 rows and 27 different states. The stored row keeps key 5, and the 26 new ones take 6 to
    // 31.
    EXPECT_EQ(scalar("SELECT count(*) || ':' || count(distinct AL_DESTINO) || ':' || min(AL_REGISTRO) || ':' || "
                     "max(AL_REGISTRO) FROM ALQICMS")
                  .toString(),
              "27:27:5:31");

    // Editar lets the rates be typed.
    direitos("N", "S");
    f = abrirTabela();
    m = f->DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 27);
    EXPECT_TRUE(m->flags(m->index(0, 26)) & Qt::ItemIsEditable);
    // Adding stays off for two reasons here: the right is missing, and all 27 states are already
    // in the table.
    EXPECT_FALSE(f->BtnIncluir->isEnabled());
    // The fixture's own SetUp and TearDown do not touch Programa, so the test empties it itself.
    users::configModulos().Programa.clear();
}

TEST_F(CodeTableFormsTest, SimplesFirstBandGetsKeyOneShownWithSixDigits)
{
    openSecondConnection();
    auto* f = new TfmPlanilhaSimplesIcms;
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    forms_.emplace_back(f);
    f->show();
    EXPECT_FALSE(f->TBtnIncluir->isEnabled());  // no rights of the form loaded
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
    f->setDireitos(r);
    EXPECT_FALSE(f->DBEdDe->isEnabled());
    f->TBtnIncluirClick();
    // The table is empty, so the first key is 1. The zeros belong to the display, in the edit as
    // in the grid; the column stores the plain number.
    EXPECT_EQ(f->DBEdCodigo->text(), "000001");
    EXPECT_EQ(f->DBGrid->model()->data(f->DBGrid->model()->index(0, 0)).toString(), "000001");
    test::typeInto(f->DBEdDe, "1000");
    test::typeInto(f->DBEdAte, "500");  // bands are not checked
    test::typeInto(f->DBEdIcms, "2,5");
    f->BtnGravarClick();
    EXPECT_EQ(scalar("SELECT PSI_REGISTRO FROM PLANILHA_SIMPLES_ICMS").toInt(), 1);
    f->TBtnIncluirClick();
    EXPECT_EQ(f->DBEdCodigo->text(), "000002");
}

TEST_F(CodeTableFormsTest, TaxSituationInUseIsRefusedBeforeTheQuestion)
{
    // Situation 010 is used by an operation nature and 020 by none, which gives one refused and
    // one allowed deletion.
    exec("INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_ORIGINAL) VALUES (1, '010', 'TRIBUTADA')");
    exec("INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO) VALUES (2, '020')");
    exec("INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO, RTC_CODIGO) VALUES (1, '5102', '010')");
    EXPECT_EQ(IcmsRules::tabelaQueUsaSituacao("010"), "NATUREZAOPE");
    EXPECT_EQ(IcmsRules::tabelaQueUsaSituacao("0' OR '1'='1"), "");  // bound, not spliced

    auto* f = new TfmIcmsTributario;
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    forms_.emplace_back(f);
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
    f->setDireitos(r);
    f->show();
    EXPECT_EQ(f->QuIcmsTrib->state(), State::Browse);  // filling the list edits nothing
    // One entry, because only the first situation has an original text; the empty one adds nothing
    // to the list.
    EXPECT_EQ(f->DBCoBoOriginal->count(), 1);
    f->PaFerramentas->bbExcluirClick();
    // A count of one proves that the refusal came without the delete question before it.
    EXPECT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              "Não foi possível Excluir este registro no momento por motivo de Integridade Relacional.");

    // Moves to the unused situation, where the question does come up and takes the queued Yes.
    f->QuIcmsTrib->locate("RTC_CODIGO", "020");
    boxes_->reply(MessageButton::Yes);
    f->PaFerramentas->bbExcluirClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ICMSTRIB").toInt(), 1);

    // A new situation takes the next key, no substitution, and its original
    // situation is offered afterwards.
    f->PaFerramentas->bbIncluirClick();
    // Key 2 went with the deleted row, so the key after the remaining 1 is 2 again.
    EXPECT_EQ(f->QuIcmsTrib->value("RTC_REGISTRO").toInt(), 2);
    EXPECT_EQ(f->QuIcmsTrib->value("SUBSTITUICAO").toString(), "N");
    test::typeInto(f->DBEdCodigo, "060");
    f->DBCoBoOriginal->setEditText("ST");
    // Setting the combo's text from code is not the same as a user typing it, so the test writes
    // the field as well.
    f->QuIcmsTrib->setValue("RTC_ORIGINAL", "ST");
    f->BtnGravarClick();
    EXPECT_EQ(f->DBCoBoOriginal->count(), 2);
}

TEST_F(CodeTableFormsTest, FactorFormSavesAndShowsNoRecord)
{
    auto& f = abrir<TfrmFatorICMS>();
    f.TBtnIncluirClick();
    test::typeInto(f.DBEdAliquota, "18");
    test::typeInto(f.DBEdFator, "1,21951");
    f.BtnGravarClick();
    // The SELECT has no WHERE, so it relies on FATORICMS holding no row other than this one.
    EXPECT_DOUBLE_EQ(scalar("SELECT FI_ALQ FROM FATORICMS").toDouble(), 18.0);
    EXPECT_TRUE(f.QuFatorICMS->isEmpty());
}

// Operation natures ---------------------------------------------------------

TEST_F(CodeTableFormsTest, NatureAccountsAreCompletedOnlyForACompanyOnItsOwnAccounting)
{
    plano({{"31101", "02", 5, "00123", "VENDAS A VISTA"}});
    // EM_CONTABIL is C here and E in the last test. With C the account buttons are enabled and
    // typed accounts are completed from the chart.
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CONTABIL) VALUES ('0001', 'MATRIZ', 'C')");
    auto& f = abrir<TfrmCadNfop>();
    f.TBtnIncluirClick();
    EXPECT_TRUE(f.contaBotao("COFINSCRED")->isEnabled());
    EXPECT_EQ(f.QuNatureza->value("NO_CONSUMIDOR").toString(), "N");
    EXPECT_FALSE(f.DBChConsumidor->isChecked());
    test::typeInto(f.DBEdCodigo, "5102");

    struct Caso {
        const char* coluna;
        const char* digitado;
        const char* guardado;
    };
    // A five-digit code found in the chart is stored as group, sub-group and reduced code: 31101,
    // 02 and 00123 give 311010200123. A five-digit code that the chart lacks is emptied. Texts of
    // four or six digits are kept as typed.
    for (const Caso& c : {Caso{"ICMSCRED", "00123", "311010200123"}, Caso{"IPIDEB", "00999", ""},
                          Caso{"ISSCRED", "0012", "0012"}, Caso{"PISDEB", "001234", "001234"}}) {
        QLineEdit* e = f.contaEdit(c.coluna);
        test::typeInto(e, c.digitado);
        // Runs the exit logic for the named column, which replaces the typed text in the data set.
        f.dbedtVlrOperCredExit(c.coluna);
        EXPECT_EQ(f.QuNatureza->value(c.coluna).toString(), c.guardado) << c.coluna;
    }
    EXPECT_EQ(f.contaRotulo("ICMSCRED")->text(), "VENDAS A VISTA");
    f.pesquisaPlano = [] { return QStringLiteral("00123"); };
    // An account picked through the search is completed in the same way as a typed one.
    f.btnClickCred_Deb("COFINSCRED");
    EXPECT_EQ(f.QuNatureza->value("COFINSCRED").toString(), "311010200123");
    test::typeInto(f.historicoEdit("ISS"), "ISS RETIDO");
    EXPECT_EQ(f.QuNatureza->value("ISSHIS").toString(), "ISS RETIDO");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT ICMSCRED || '/' || COFINSCRED FROM NATUREZAOPE").toString(),
              "311010200123/311010200123");
    EXPECT_TRUE(f.QuNatureza->isEmpty());

    // The same code again keeps the insert open with the typed values.
    f.TBtnIncluirClick();
    test::typeInto(f.DBEdCodigo, "5102");
    test::typeInto(f.DBEdDescricao, "OUTRA");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Natureza de Operação já cadastrada.");
    EXPECT_EQ(boxes_->last().caption, "Supervisor");
    EXPECT_EQ(f.QuNatureza->state(), State::Insert);
    EXPECT_EQ(f.DBEdDescricao->text(), "OUTRA");
}

TEST_F(CodeTableFormsTest, NatureAccountsStayAsTypedWithoutTheSuitesAccounting)
{
    plano({{"31101", "02", 5, "00123", "VENDAS A VISTA"}});
    // The chart and the typed code match those of the test above; the E alone keeps the button
    // disabled and leaves 00123 as it was typed.
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CONTABIL) VALUES ('0001', 'MATRIZ', 'E')");
    auto& f = abrir<TfrmCadNfop>();
    f.TBtnIncluirClick();
    EXPECT_FALSE(f.contaBotao("VLROPERCRED")->isEnabled());
    test::typeInto(f.contaEdit("VLROPERCRED"), "00123");
    f.dbedtVlrOperCredExit("VLROPERCRED");
    EXPECT_EQ(f.QuNatureza->value("VLROPERCRED").toString(), "00123");
}

}  // namespace
}  // namespace kv::registries
