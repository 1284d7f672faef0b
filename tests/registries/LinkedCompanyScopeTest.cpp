/*
 * Checks that registry searches show the rows of the company a registry is kept under, even when
 * the logged user has no right to that company. LinkedCompanyScope adds the linked company to the
 * logged user's list for as long as the object lives, and the forms' searches are driven to see
 * its effect. The fixture sets up the company links, the user session and the executable path
 * first; abrir() then opens a form with full rights. Each search or lookup test stores one row in
 * the user's own company and one in the linked company, so that a wrong choice of company shows.
 */
#include "registries/LinkedCompanyScope.h"
#include "SearchDriver.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/AppPaths.h"
#include "platform/gui/ModalRunner.h"
#include "registries/forms/TFrmImposto_CPagar.h"
#include "registries/forms/TfrmCadDepartamentos.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"
#include "users/LoggedUser.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace kv::registries {
namespace {

// A user who may work only in company 0001, whose cost centres are kept
// under 0009 and whose suppliers under 0007.
class LinkedCompanyScopeTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (10, 'ANA')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_DEPARTAMENTOCOD, EM_FORNECEDORCOD, EM_RECDESPCOD) "
             "values ('0001', 'MATRIZ', '0009', '0007', '0009')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0007', 'FORNECEDORES')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0009', 'CENTROS')");
        // Only 0001 is granted to the user. Whenever 0007 or 0009 turns up in the user's list, it
        // can only have come from the scope.
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (10, '0001')");
        // The links stored in EMPRESAS are repeated in the current company's configuration, and
        // both must name the same companies.
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_DEPARTAMENTOCOD = QStringLiteral("0009");
        c.EM_FORNECEDORCOD = QStringLiteral("0007");
        c.EM_RECDESPCOD = QStringLiteral("0009");
        session_ = std::make_unique<test::LoggedUserSession>(10);
        // The suite's module limits every search to the user's companies.
        setExecutablePathForTesting(QStringLiteral("/opt/korvane/KVMARLO.EXE"));
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        setExecutablePathForTesting({});
        // The forms own data sets and work for the logged user, so they are destroyed before the
        // session and before the base fixture is taken down.
        forms_.clear();
        session_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // forms_ owns each form. WA_DeleteOnClose is turned off because a form that deleted itself on
    // closing would be deleted again by its unique_ptr. The returned reference stays valid until
    // TearDown clears the list.
    template <typename Form> Form& abrir()
    {
        auto* form = new Form;
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(form);
        form->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form->setDireitos(r);
        return *form;
    }
    std::unique_ptr<test::LoggedUserSession> session_;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

TEST_F(LinkedCompanyScopeTest, WidensTheUsersCompaniesWithTheRegistryCompaniesWhileItLasts)
{
    EXPECT_EQ(users::loggedUser().empresas().codigos, QStringList{"0001"});
    {
        const LinkedCompanyScope escopo(LinkedCompanyScope::Registro::CentrosDeCusto);
        EXPECT_EQ(users::loggedUser().empresas().codigos, QStringList({"0001", "0009"}));
    }
    {
        // The list holds 0007 but no 0009, so the first scope was undone when its block ended and
        // the two do not add up.
        const LinkedCompanyScope escopo(LinkedCompanyScope::Registro::Fornecedores);
        EXPECT_EQ(users::loggedUser().empresas().codigos, QStringList({"0001", "0007"}));
    }
    EXPECT_EQ(users::loggedUser().empresas().codigos, QStringList{"0001"});
}

TEST_F(LinkedCompanyScopeTest, CostCentreSearchListsTheCostCentreCompanysRows)
{
    exec("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, CODCENTROCUSTO) values "
         "(60, '0009', 1, 'COMPARTILHADO', '1.01')");
    exec("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) values (61, '0001', 2, "
         "'PROPRIO')");
    auto& f = abrir<TfrmCadDepartamentos>();
    // Row 61 is in the user's own company and is still not listed: the search shows the linked
    // company's rows alone, not those of both companies.
    const auto v = test::chooseInSearch("DE_REGISTRO", 60, [&] { f.TBtnLocalizarClick(); });
    EXPECT_EQ(v.linhas, QStringList{"60"});
    EXPECT_EQ(f.QuDepartamentos->value("DE_REGISTRO").toInt(), 60);
    EXPECT_EQ(f.DBEdDescricao->text(), "COMPARTILHADO");
    // The user's own companies again once the search is over.
    EXPECT_EQ(users::loggedUser().empresas().codigos, QStringList{"0001"});
}

TEST_F(LinkedCompanyScopeTest, WithheldTaxSupplierSearchListsTheSupplierRegistrysRows)
{
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (7, '0007', '00012', "
         "'RECEITA FEDERAL')");
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (8, '0001', '00013', "
         "'LOCAL')");
    auto& f = abrir<TFrmImposto_CPagar>();
    // A new record is started first, because the chosen supplier is written into QuImpostos.
    f.TBtnIncluirClick();
    const auto v = test::chooseInSearch("CFCODIGO", 7, [&] { f.SbFornecedorClick(); });
    EXPECT_EQ(v.linhas, QStringList{"7"});
    EXPECT_EQ(f.QuImpostos->value("CFCODIGO").toInt(), 7);
    // The edit shows the supplier's short code, FO_REDUZIDO, while the record keeps the key,
    // CFCODIGO 7.
    EXPECT_EQ(f.EdFornecedor->text(), "00012");
    EXPECT_EQ(f.LbFornecedor->text(), "RECEITA FEDERAL");
}

TEST_F(LinkedCompanyScopeTest, WithheldTaxExpenseOfAnotherCompanyIsRefused)
{
    exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (20, '0001', 1, 1, "
         "'DA EMPRESA CORRENTE')");
    exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (21, '0009', 1, 2, "
         "'DO CADASTRO')");
    auto& f = abrir<TFrmImposto_CPagar>();
    f.TBtnIncluirClick();
    // The typed text is DS_COD1 and DS_COD2 with three digits each: "001001" means 1 and 1, which
    // exists only in company 0001, whereas expenses are looked up in 0009.
    test::typeInto(f.EdDespesa, "001001");
    f.DespesaExit(f.EdDespesa);
    EXPECT_EQ(boxes_->last().text, "Despesa não cadastrada.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_TRUE(f.QuImpostos->value("DS_REGISTRO").isNull());
    EXPECT_EQ(f.LbDespesa->text(), "");

    // The same pending record is used again, so a refusal must leave the form able to take a valid
    // code: "001002" is 1 and 2, expense 21 of company 0009.
    test::typeInto(f.EdDespesa, "001002");
    f.DespesaExit(f.EdDespesa);
    EXPECT_EQ(f.QuImpostos->value("DS_REGISTRO").toInt(), 21);
    EXPECT_EQ(f.LbDespesa->text(), "DO CADASTRO");
}

}  // namespace
}  // namespace kv::registries
