/*
 * Exercises the company form and its two address forms, with the search dialogs they open, and the
 * list of state registrations, all against a real database. The fixture sets the global
 * configuration to company 0001 but edits company 0002, so the tests can tell the current company,
 * the edited one and the registry company 0009 apart. Searches are driven by chooseInSearch, which
 * picks a row and returns what the dialog offered; the tests then compare the form's widgets, its
 * data set and the saved row. Forms stay alive until TearDown, which must run before the database
 * goes away.
 */
#include "SearchDriver.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/Abort.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "platform/gui/ModalRunner.h"
#include "registries/CompanyStateRegistrations.h"
#include "registries/forms/TfrmCadEmpresa.h"
#include "registries/forms/TfrmEmpEdEntrega.h"
#include "registries/forms/TfrmEndCobranca.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>
#include <memory>

namespace kv::registries {
namespace {

using State = db::DataSet::State;

// The company form's link searches, its edit masks and the failure texts of
// its address forms.
class CompanyFormLinksTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // This object is global, so whatever is set here is seen by the forms and has to be reset
        // in TearDown. EM_RECDESPCOD says that the revenue codes are kept under company 0009 and
        // not under the current one.
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_RECDESPCOD = QStringLiteral("0009");
        users::configModulos().Usuario = 0;
        // Code 35 is also how the São Paulo municipality codes below begin, for example 3550308,
        // which lets a chosen municipality lead to the state SP.
        exec("insert into UF (UF_REGISTRO, UF_UF, UF_CD) values (1, 'SP', '35')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_ESTADO, EM_RECDESPCOD) values ('0001', 'ATUAL', "
             "'SP', '0009')");
        // The company edited here keeps its cost centres under 0009.
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_ESTADO, EM_INSCESTADUAL, EM_DEPARTAMENTOCOD, "
             "EM_CEP, EM_TELEFONE, EM_CNPJ) values ('0002', 'FILIAL', 'SP', 'ISENTO', '0009', '01310100', "
             "'001133334444', '011222333000181')");
    }
    void TearDown() override
    {
        // The search driver goes first, then the forms, while their database is still open. The
        // configuration returns to its defaults so that no value leaks into another test.
        ModalRunner::setDriver({});
        forms_.clear();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // Forms are collected and not replaced, so references from several calls remain valid together
    // until TearDown.
    template <typename Form> Form& abrir()
    {
        auto* form = new Form;
        // forms_ owns the widget, so closing it must not delete it as well.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(form);
        form->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form->setDireitos(r);
        return *form;
    }
    // Brings the form to company 0002 in edit state. Locating comes before editing because the
    // edit applies to the record the form stands on.
    TfrmCadEmpresa& editarFilial()
    {
        auto& f = abrir<TfrmCadEmpresa>();
        f.LocalizarRegistro("0002");
        f.TBtnEditarClick();
        return f;
    }

    std::vector<std::unique_ptr<QWidget>> forms_;
};

TEST_F(CompanyFormLinksTest, LinkSearchesListTheCompanysRowsInTheirGridsAndFillTheLinks)
{
    // For each link one row belongs to the company whose rows should be offered and one to
    // another. The expected owner varies: addresses come from 0002 itself, cost centres from 0009
    // by EM_DEPARTAMENTOCOD and revenue codes from 0009 by EM_RECDESPCOD.
    exec("insert into EMP_EDENTREGA (EG_CODIGO, CECODEMP, EG_APELIDO) values ('000012', '0002', 'PROPRIO')");
    exec("insert into EMP_EDENTREGA (EG_CODIGO, CECODEMP, EG_APELIDO) values ('000013', '0009', 'ALHEIO')");
    exec("insert into EMP_COBRANCA (EC_REGISTRO, CECODEMP, EC_APELIDO) values (7, '0002', 'COBRANCA 2')");
    exec("insert into EMP_COBRANCA (EC_REGISTRO, CECODEMP, EC_APELIDO) values (8, '0009', 'OUTRA')");
    exec("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) values (50, '0009', 3, "
         "'VENDAS')");
    exec("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) values (51, '0002', 4, "
         "'DA FILIAL')");
    exec(
        "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values (101, '0009', 1, 1, "
        "'VENDAS')");
    exec(
        "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values (102, '0005', 1, 2, "
        "'DE OUTRO CADASTRO')");
    auto& f = editarFilial();

    // Names the button, the column and value to pick, what the search should be set to and list,
    // and the edit and label to be filled in.
    struct Caso {
        const char* botao;
        const char* coluna;
        QVariant escolhida;
        int grade;
        const char* cadastro;
        QStringList linhas;
        const char* edit;
        const char* texto;
        const char* rotulo;
        const char* descricao;
    };
    // The edits show codes padded to six digits, so key 7 appears as "000007" and cost centre 3 as
    // "000003". Each list of rows holds just one entry, as the other company's row must not be
    // offered.
    const Caso casos[] = {
        {"BtnPesqEndEntrega",
         "EG_CODIGO",
         "000012",
         12,
         "TfrmEmpEdEntrega",
         {"000012"},
         "EdEndEntrega",
         "000012",
         "LbEndEntrega",
         "PROPRIO"},
        {"BtnPesqEndCobranca",
         "EC_REGISTRO",
         7,
         18,
         "TfrmEndCobranca",
         {"7"},
         "EdEndCobranca",
         "000007",
         "LbEndCobranca",
         "COBRANCA 2"},
        {"BtnPesqCentroCusto",
         "DE_CODIGO",
         3,
         16,
         "frmCadDepartamentos",
         {"3"},
         "EdCentroCusto",
         "000003",
         "LbCentroCusto",
         "VENDAS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        const test::SearchView v = test::chooseInSearch(QString::fromLatin1(c.coluna), c.escolhida, [&] {
            test::control<QToolButton>(f, c.botao)->click();
        });
        EXPECT_EQ(v.grade, c.grade);
        EXPECT_EQ(v.cadastro, c.cadastro);
        EXPECT_EQ(v.linhas, c.linhas);
        EXPECT_EQ(test::control<QLineEdit>(f, c.edit)->text(), c.texto);
        EXPECT_EQ(test::control<QLabel>(f, c.rotulo)->text(), c.descricao);
    }
    // The edit shows the cost centre's code 3, but the record stores its key, 50.
    EXPECT_EQ(f.QuEmpresa->value("DE_REGISTRO").toInt(), 50);

    // The INSS retention's revenue code, from the revenue registry company.
    test::control<QCheckBox>(f, "CkRetencao1")->setChecked(true);
    // The search must run after the retention box is checked. Row 102 belongs to company 0005 and
    // must be absent from the list.
    const test::SearchView r = test::chooseInSearch(
        "RE_REGISTRO", 101, [&] { test::control<QToolButton>(f, "BtnReceita1")->click(); });
    EXPECT_EQ(r.grade, 37);
    EXPECT_EQ(r.cadastro, "TfrmCadReceitas");
    EXPECT_EQ(r.linhas, QStringList{"101"});
    // Group 1 and item 1 are padded to three digits each and joined, while the record keeps the
    // key 101.
    EXPECT_EQ(test::control<QLineEdit>(f, "EdReceita1")->text(), "001001");
    EXPECT_EQ(test::control<QLabel>(f, "LbReceita1")->text(), "VENDAS");
    EXPECT_EQ(f.QuEmpresa->value("RE_REGISTRO_INSS").toInt(), 101);

    f.BtnGravarClick();
    // All four links are read in one string. The delivery address was inserted without a key, so
    // its EG_REGISTRO is looked up; the rest must be 7, 50 and 101.
    EXPECT_EQ(
        scalar("select EG_REGISTRO || '/' || EC_REGISTRO || '/' || DE_REGISTRO || '/' || RE_REGISTRO_INSS "
               "from EMPRESAS where CECODEMP = '0002'")
            .toString(),
        scalar("select EG_REGISTRO from EMP_EDENTREGA where EG_CODIGO = '000012'").toString() + "/7/50/101");
}

TEST_F(CompanyFormLinksTest, MunicipalitySearchListsTheTypedCitysMunicipalitiesAndFillsCityAndState)
{
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3550308, 'SAO PAULO')");
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3547809, 'SANTO ANDRE')");
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3509502, 'CAMPINAS')");
    // This name also begins with the typed letters, but its code has just the two digits of a
    // state, and the search must leave it out.
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (35, 'SAO PAULO (ESTADO)')");
    auto& f = editarFilial();
    // Lower-case "sa" finds SANTO ANDRE and SAO PAULO; CAMPINAS does not contain it.
    test::typeInto(test::control<QLineEdit>(f, "DBEdCidade"), "sa");
    const test::SearchView v =
        test::chooseInSearch("MU_CODIGOMUNICIPIO", 3550308, [&] { f.BtnPesqMunicipioClick(); });
    EXPECT_EQ(v.grade, 30);
    EXPECT_EQ(v.linhas, QStringList({"3547809", "3550308"}));
    EXPECT_EQ(f.QuEmpresa->value("MU_CODIGOMUNICIPIO").toInt(), 3550308);
    EXPECT_EQ(f.QuEmpresa->value("EM_CIDADE").toString(), "SAO PAULO");
    EXPECT_EQ(f.QuEmpresa->value("EM_ESTADO").toString(), "SP");

    // A quote in the typed city is a letter of the name, not the statement's end.
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3500001, 'PINGO D''AGUA')");
    // The typed text is found in the middle of PINGO D'AGUA, so the search is not tied to the
    // start of the name.
    test::typeInto(test::control<QLineEdit>(f, "DBEdCidade"), "d'agua");
    const test::SearchView q =
        test::chooseInSearch("MU_CODIGOMUNICIPIO", 3500001, [&] { f.BtnPesqMunicipioClick(); });
    EXPECT_EQ(q.linhas, QStringList{"3500001"});
    EXPECT_EQ(f.QuEmpresa->value("EM_CIDADE").toString(), "PINGO D'AGUA");
}

TEST_F(CompanyFormLinksTest, CompanyEditsShowAndStoreThroughTheirMasks)
{
    auto& f = abrir<TfrmCadEmpresa>();
    f.LocalizarRegistro("0002");
    auto* cep = test::control<QLineEdit>(f, "DBEdCep");
    auto* telefone = test::control<QLineEdit>(f, "DBEdTelefone");
    auto* cnpj = test::control<QLineEdit>(f, "DBEdCnpj");
    // displayText includes the mask's punctuation, while the table holds digits alone: "01310100"
    // shows as "01310-100". The telephone has a four-digit area part and the CNPJ fifteen digits,
    // so both are seeded with leading zeros.
    EXPECT_EQ(cep->displayText(), "01310-100");
    EXPECT_EQ(telefone->displayText(), "(0011)3333-4444");
    EXPECT_EQ(cnpj->displayText(), "011.222.333/0001-81");
    for (const char* nome : {"DBEdTelefone2", "DBEdFax"})
        EXPECT_EQ(test::control<QLineEdit>(f, nome)->inputMask(), telefone->inputMask()) << nome;
    EXPECT_EQ(test::control<QLabel>(f, "lbDBEdFantasia")->text(), "Fantasia");
    EXPECT_EQ(test::control<QLabel>(f, "lbDBCoBoEstado")->text(), "UF");

    f.TBtnEditarClick();
    test::typeInto(cep, "04538132");
    test::typeInto(telefone, "001155556666");
    test::typeInto(test::control<QLineEdit>(f, "DBEdCnae"), "6201501");
    f.BtnGravarClick();
    // The values come back as typed, without hyphens or parentheses, so the mask affects the
    // display and not what is stored.
    EXPECT_EQ(
        scalar("select EM_CEP || '/' || EM_TELEFONE || '/' || EM_CODIGOCNAE from EMPRESAS where CECODEMP = "
               "'0002'")
            .toString(),
        "04538132/001155556666/6201501");
    EXPECT_EQ(cep->displayText(), "04538-132");
}

TEST_F(CompanyFormLinksTest, AddressFormsReportTheServersReasonAndTheirOwnCaptions)
{
    auto& c = abrir<TfrmEndCobranca>();
    c.TBtnIncluirClick();
    c.QuEndCobranca->setValue("EC_APELIDO", QString(30, QLatin1Char('X')));  // wider than the column
    c.BtnGravarClick();
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_TRUE(boxes_->last().text.startsWith("Não foi possível Gravar este registro no momento.\r"));
    // A longer text than the fixed sentence means that a reason follows it; the reason's wording
    // is the server's and is not compared.
    EXPECT_GT(boxes_->last().text.size(),
              QString("Não foi possível Gravar este registro no momento.\r").size());
    // After the failed save the record is still being inserted, so the user's input is not lost.
    EXPECT_EQ(c.QuEndCobranca->state(), State::Insert);

    // A delete the database refuses.
    exec("insert into EMP_COBRANCA (EC_REGISTRO, CECODEMP, EC_APELIDO) values (3, '0001', 'FIXO')");
    exec("create exception E_COBRANCA_FIXA 'endereco em uso'");
    // Makes the database refuse the delete whatever the form has checked beforehand.
    exec("create trigger T_COBRANCA_FIXA for EMP_COBRANCA before delete as begin exception E_COBRANCA_FIXA; "
         "end");
    // The failed insert is still pending and has to be cancelled before another record is located.
    c.BtnCancelarClick();
    c.LocalizarRegistro(3);
    boxes_->reply(MessageButton::Yes);
    c.TBtnExcluirClick();
    // Compared in full, so unlike a failed save this message carries no reason. Its caption also
    // differs from the configured one.
    EXPECT_EQ(boxes_->last().text, "Não foi possível Excluir este registro no momento.");
    EXPECT_EQ(boxes_->last().caption, "Vimbra");
    EXPECT_EQ(scalar("select count(*) from EMP_COBRANCA").toInt(), 1);

    // The delivery address: the reason on an insert, the fixed sentence on an edit.
    auto& e = abrir<TfrmEmpEdEntrega>();
    e.TBtnIncluirClick();
    e.QuEndEntrega->setValue("EG_APELIDO", QString(30, QLatin1Char('X')));
    e.BtnGravarClick();
    EXPECT_TRUE(boxes_->last().text.startsWith("Não foi possível Gravar este registro no momento.\r"));
    // The insert is still open after the refusal, so a shorter name is enough to save it; the edit
    // below needs that saved row.
    e.QuEndEntrega->setValue("EG_APELIDO", "DEPOSITO");
    e.BtnGravarClick();
    e.TBtnEditarClick();
    e.QuEndEntrega->setValue("EG_APELIDO", QString(30, QLatin1Char('X')));
    e.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Não foi possível alterar este registro no momento.");
}

TEST_F(CompanyFormLinksTest, AddressFormsLocateTheCurrentCompanysAddressesInTheirGrids)
{
    // Here the forms work for the current company, 0001, so the rows of 0002 must not be listed.
    exec("insert into EMP_EDENTREGA (EG_CODIGO, CECODEMP, EG_APELIDO) values ('000003', '0001', 'DEPOSITO')");
    exec("insert into EMP_EDENTREGA (EG_CODIGO, CECODEMP, EG_APELIDO) values ('000004', '0002', 'ALHEIO')");
    exec("insert into EMP_COBRANCA (EC_REGISTRO, CECODEMP, EC_APELIDO) values (5, '0001', 'COBRANCA')");
    exec("insert into EMP_COBRANCA (EC_REGISTRO, CECODEMP, EC_APELIDO) values (6, '0002', 'ALHEIA')");
    auto& e = abrir<TfrmEmpEdEntrega>();
    const test::SearchView v = test::chooseInSearch("EG_CODIGO", "000003", [&] { e.TBtnLocalizarClick(); });
    EXPECT_EQ(v.grade, 12);
    EXPECT_EQ(v.linhas, QStringList{"000003"});
    // Choosing a row in the search moves the form to that record.
    EXPECT_EQ(e.QuEndEntrega->value("EG_APELIDO").toString(), "DEPOSITO");

    auto& c = abrir<TfrmEndCobranca>();
    const test::SearchView w = test::chooseInSearch("EC_REGISTRO", 5, [&] { c.TBtnLocalizarClick(); });
    EXPECT_EQ(w.grade, 18);
    EXPECT_EQ(w.linhas, QStringList{"5"});
    EXPECT_EQ(c.QuEndCobranca->value("EC_APELIDO").toString(), "COBRANCA");
}

TEST_F(CompanyFormLinksTest, StateRegistrationsAreWrittenTogetherOrStayPending)
{
    exec("insert into EMPRESA_INSCRICAO_ESTADUAL (CECODEMP, EM_UF) values ('0002', 'SP')");
    exec("insert into EMPRESA_INSCRICAO_ESTADUAL (CECODEMP, EM_UF) values ('0002', 'RJ')");
    exec("insert into EMPRESA_INSCRICAO_ESTADUAL (CECODEMP, EM_UF) values ('0003', 'SP')");
    // The list gets no parent, so the unique_ptr is its only owner. It holds the two rows of 0002
    // and not the one of 0003, with RJ before SP although SP was inserted first.
    std::unique_ptr<db::DataSet> lista(CompanyStateRegistrations::criarLista(nullptr, "0002"));
    ASSERT_EQ(lista->recordCount(), 2);
    EXPECT_EQ(lista->value("EM_UF").toString(), "RJ");
    EXPECT_THROW(lista->append(), db::Abort);  // the rows are the database's
    EXPECT_EQ(lista->state(), State::Browse);
    EXPECT_EQ(lista->recordCount(), 2);

    // The first edit is on RJ and next() moves to SP. Neither change reaches the table until
    // gravar is called.
    lista->edit();
    lista->setValue("EM_INSCRICAO_ESTADUAL", "81234567");
    lista->next();
    lista->edit();
    lista->setValue("EM_INSCRICAO_ESTADUAL", QString(25, QLatin1Char('1')));  // wider than the column
    // SP's number is too wide, and RJ's valid one must not be written either, hence the count of
    // 0.
    EXPECT_THROW(CompanyStateRegistrations::gravar(*lista), db::DatabaseError);
    EXPECT_EQ(
        scalar("select count(*) from EMPRESA_INSCRICAO_ESTADUAL where EM_INSCRICAO_ESTADUAL is not null")
            .toInt(),
        0);

    // Only SP is corrected. RJ's number was kept pending through the failure, so this one call
    // writes both.
    lista->edit();
    lista->setValue("EM_INSCRICAO_ESTADUAL", "110042490114");
    CompanyStateRegistrations::gravar(*lista);
    for (const auto& [uf, inscricao] : {std::pair{"RJ", "81234567"}, std::pair{"SP", "110042490114"}})
        EXPECT_EQ(
            scalar(QString("select EM_INSCRICAO_ESTADUAL from EMPRESA_INSCRICAO_ESTADUAL where CECODEMP = "
                           "'0002' and EM_UF = '%1'")
                       .arg(uf))
                .toString(),
            inscricao);
}

}  // namespace
}  // namespace kv::registries
