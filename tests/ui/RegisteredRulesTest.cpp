#include "SearchFixture.h"

#include "db/DataSet.h"
#include "ui/LookupKinds.h"
#include "ui/SearchRules.h"
#include "ui/SearchStatementBuilder.h"

namespace kv::test {
namespace {

using ui::ColumnKind;
using ui::SearchInput;
using ui::SearchStatementBuilder;

class RegisteredRulesTest : public SearchFixture {};

// A table of a later subsystem brings its own status conditions: the generic
// ones are replaced, and the status box counts only over a text column.
TEST_F(RegisteredRulesTest, ATablesOwnStatusRulesReplaceTheGenericOnes)
{
    ui::TableSearchRules rules;
    rules.table = "teste_regras";
    rules.statusConditions = [](const ui::StatusChoice& c, QStringList& conditions, QVariantMap& params) {
        if (c.statusOn)
            conditions << ui::statusParameterCondition(c.campoStatus, c.statusText, params);
        if (c.situacaoOn)
            conditions << ui::situacaoCondition(c.campoSituacao, QLatin1Char('Z'));
    };
    ui::registerTableSearchRules(rules);

    SearchInput in;
    in.tabela = "TESTE_REGRAS";
    in.listaCampos = {"TR_CODIGO"};
    in.column = "TR_CODIGO";
    in.mostrarTodos = false;
    in.statusPanel = true;
    in.campoStatus = "TR_TIPO";
    in.statusText = "Novo";
    in.statusIndex = 2;
    in.situacaoVisible = true;
    in.campoSituacao = "TR_SITUACAO";
    in.situacaoKind = ColumnKind::Text;

    in.statusKind = ColumnKind::Text;
    ui::SearchStatement st = SearchStatementBuilder(in).search();
    EXPECT_TRUE(st.lines.contains("where TR_TIPO = :Status")) << st.text().toStdString();
    EXPECT_TRUE(st.lines.contains("and TR_SITUACAO = 'Z'")) << st.text().toStdString();
    EXPECT_EQ(st.params.value("Status"), "Novo");

    // An integer status column: the generic "TR_TIPO = 2" is not written either.
    in.statusKind = ColumnKind::Integer;
    st = SearchStatementBuilder(in).search();
    EXPECT_FALSE(st.text().contains("TR_TIPO")) << st.text().toStdString();
    EXPECT_TRUE(st.lines.contains("where TR_SITUACAO = 'Z'")) << st.text().toStdString();
}

// The bank's movement lookup searches the movements straight while there is
// no account, and through the accounts once there is one.
TEST_F(RegisteredRulesTest, GroupedMovementSearchFollowsTheAccounts)
{
    const ui::LookupKind& kind = ui::lookupKind(ui::tpGrupoLancamentos);
    ASSERT_TRUE(kind.searchRequest);
    db::DataSet groups, items;
    const ui::LookupContext context{"0001", "MB_REGISTRO", &groups, &items};

    exec("DELETE FROM CONTAS");
    ui::LookupSearchRequest request = kind.searchRequest(context);
    EXPECT_EQ(request.kind, ui::LookupSearchRequest::Kind::Grouped);
    EXPECT_EQ(request.Titulo, "Movimento Bancário");
    EXPECT_EQ(request.Tabela, "Vw_BancoMov");
    EXPECT_EQ(request.CodGrid, 6);
    EXPECT_EQ(request.CampoChave, "Mb_Registro");
    EXPECT_EQ(request.Query, &items);
    EXPECT_EQ(request.CampoRegistro, "MB_REGISTRO");
    EXPECT_EQ(request.Empresa, "0001");

    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (1, '0001', 10)");
    request = kind.searchRequest(context);
    EXPECT_EQ(request.Titulo, "Conta Corrente");
    EXPECT_EQ(request.Tabela, "Vw_Contas");
    EXPECT_EQ(request.CodGrid, 40);
    EXPECT_EQ(request.CampoChave, "Ct_Codigo");
    EXPECT_EQ(request.Query, &groups);
}

}  // namespace
}  // namespace kv::test
