/*
 * Checks how a report definition becomes a Select statement, and that a name it may not use stops
 * it with an exception. The fixture stores a small dictionary and one definition; tests load or
 * build definitions, alter them in memory and compare the text montar returns, in two places
 * running it as well. After the definition, montar takes the filter, the order and the payroll
 * switch.
 */
#include "reportgen/ReportQuery.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

using Q = ConsultaDoRelatorio;

// A dictionary of clients and activities, and a definition saved as the
// registry saves it: items CLIENTES.CL_RAZAO, CLIENTES.AT_CODIGO, level 1
// ATIVIDADE/AT_CODIGO.
class ReportQueryTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO AATABELAS (T_REGISTRO, T_ARQUIVO, T_DESCRICAO) VALUES (1, 'CLIENTES', 'CLIENTES')");
        exec("INSERT INTO AATABELAS (T_REGISTRO, T_ARQUIVO, T_DESCRICAO) VALUES (2, 'Atividade', 'ATIVIDADES')");
        exec("INSERT INTO AATABELAS (T_REGISTRO, T_ARQUIVO, T_DESCRICAO) VALUES (3, 'USUARIOS', 'USUARIOS')");
        // A second entry for CLIENTES, so that CL_INEXISTE gets a dictionary row although the
        // table has no such column.
        exec("INSERT INTO AATABELAS (T_REGISTRO, T_ARQUIVO, T_DESCRICAO) VALUES (4, 'CLIENTES', 'FALSO')");
        exec("INSERT INTO AATABELASFIELD (T_REGISTRO, TF_CAMPO, TF_DESCRICAO) VALUES (1, 'CL_RAZAO', 'RAZAO')");
        exec("INSERT INTO AATABELASFIELD (T_REGISTRO, TF_CAMPO, TF_DESCRICAO) VALUES (1, 'AT_CODIGO', 'ATIV')");
        // Stored in lower case, under a table in mixed case, while the definition asks for
        // ATIVIDADE.AT_CODIGO; the lookup has to match both.
        exec("INSERT INTO AATABELASFIELD (T_REGISTRO, TF_CAMPO, TF_DESCRICAO) VALUES (2, 'at_codigo', 'COD')");
        exec("INSERT INTO AATABELASFIELD (T_REGISTRO, TF_CAMPO, TF_DESCRICAO) VALUES (3, 'US_NOME', 'NOME')");
        // In the dictionary but not in the database.
        exec("INSERT INTO AATABELASFIELD (T_REGISTRO, TF_CAMPO, TF_DESCRICAO) VALUES (4, 'CL_INEXISTE', 'X')");
        exec("INSERT INTO AARELATORIO (R_REGISTRO, R_CODIGO, R_DESCRICAO, R_TIPO, R_FORMA, R_QUEBRAS, "
             "R_ARQUIVO1, R_CAMPO1) VALUES (10, 1, 'CLIENTES POR ATIVIDADE', '1', '2', 1, 'ATIVIDADE', "
             "'AT_CODIGO')");
        exec("INSERT INTO AARELATORIOFIELD (R_REGISTRO, RF_LINHA, RF_COLUNA, T_ARQUIVO, TF_CAMPO) VALUES "
             "(10, 1, 1, 'CLIENTES', 'CL_RAZAO')");
        exec("INSERT INTO AARELATORIOFIELD (R_REGISTRO, RF_LINHA, RF_COLUNA, T_ARQUIVO, TF_CAMPO) VALUES "
             "(10, 1, 45, 'CLIENTES', 'AT_CODIGO')");
    }
    // Passes when f throws CampoDoRelatorioInvalido with that name in campo() and in its message.
    // ADD_FAILURE does not stop the test, so later refusals are still tried; an exception of
    // another type leaves the helper and fails the test.
    static void recusa(const std::function<void()>& f, const QString& nome)
    {
        try {
            f();
            ADD_FAILURE() << "accepted " << nome.toStdString();
        } catch (const CampoDoRelatorioInvalido& e) {
            EXPECT_EQ(e.campo(), nome);
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(nome));
        }
    }
};

TEST_F(ReportQueryTest, TheStatementOfALevelOneDefinition)
{
    // 10 is R_REGISTRO, the record key, not the report code, which is 1.
    const DefinicaoDoRelatorio d = DefinicaoDoRelatorio::carregar(10);
    ASSERT_EQ(d.itens.size(), 2);
    EXPECT_EQ(d.colunas(), 80);
    // The level's table differs from that of the items, so it is joined on AT_CODIGO in both. With
    // no order given, the level's field supplies the Order by.
    EXPECT_EQ(Q::montar(d, {}, {}, false),
              "Select \nCLIENTES.CL_RAZAO,\nCLIENTES.AT_CODIGO\nFrom CLIENTES CLIENTES\n"
              "left join ATIVIDADE ATIVIDADE on (CLIENTES.AT_CODIGO = ATIVIDADE.AT_CODIGO)\n"
              "Order by ATIVIDADE.AT_CODIGO");
    // The statement runs.
    exec(Q::montar(d, {}, {}, false));
}

TEST_F(ReportQueryTest, ThePrintWidthFollowsTypeAndPitch)
{
    DefinicaoDoRelatorio d;
    // The type picks a pair of widths and the form the wider or narrower one: 132 or 80, 250 or
    // 132. As 132 is in both pairs, the width alone does not tell the type.
    const struct { const char* tipo; const char* forma; int colunas; } casos[] = {
        {"1", "1", 132}, {"1", "2", 80}, {"2", "1", 250}, {"2", "2", 132}};
    for (const auto& c : casos) {
        d.tipo = c.tipo;
        d.forma = c.forma;
        EXPECT_EQ(d.colunas(), c.colunas) << c.tipo << c.forma;
    }
}

// Every name a user can type is checked: items, joins, break fields and
// order entries; the first that fails is named and no statement is made.
TEST_F(ReportQueryTest, NamesOutsideTheDictionaryOrCatalogueAreRefused)
{
    const DefinicaoDoRelatorio base = DefinicaoDoRelatorio::carregar(10);
    // Replaces the second item in a fresh copy; the first stays valid, so a refusal can come from
    // the changed name alone.
    const auto comItem = [&base](const QString& arquivo, const QString& campo) {
        DefinicaoDoRelatorio d = base;
        d.itens[1].arquivo = arquivo;
        d.itens[1].campo = campo;
        return d;
    };
    recusa([&] { Q::montar(comItem("CLIENTES", "CL_CEP"), {}, {}, false); }, "CLIENTES.CL_CEP");
    recusa([&] { Q::montar(comItem("CLIENTES", "CL_INEXISTE"), {}, {}, false); }, "CLIENTES.CL_INEXISTE");
    recusa([&] { Q::montar(comItem("USUARIOS", "US_NOME"), {}, {}, false); }, "USUARIOS.US_NOME");
    recusa([&] { Q::montar(comItem("CLIENTES", "CL_RAZAO from USUARIOS--"), {}, {}, false); },
           "CLIENTES.CL_RAZAO from USUARIOS--");
    recusa([&] { Q::montar(comItem("CLIENTES c, USUARIOS", "US_NOME"), {}, {}, false); },
           "CLIENTES c, USUARIOS.US_NOME");
    // The join of level 1 stays valid here; arquivoQuebra and campoQuebra are checked as a pair of
    // their own.
    DefinicaoDoRelatorio quebra = base;
    quebra.niveis[0].arquivoQuebra = "CLIENTES";
    quebra.niveis[0].campoQuebra = "1; delete from CLIENTES";
    recusa([&] { Q::montar(quebra, {}, {}, false); }, "CLIENTES.1; delete from CLIENTES");
    // With the level emptied, the caller's order is used. It is checked entry by entry at the
    // commas, so the second one is named; a field without its table is refused too.
    DefinicaoDoRelatorio semQuebra = base;
    semQuebra.niveis[0] = {};
    recusa([&] { Q::montar(semQuebra, {}, "CLIENTES.CL_RAZAO,rdb$database.x", false); }, "rdb$database.x");
    recusa([&] { Q::montar(semQuebra, {}, "CL_RAZAO", false); }, "CL_RAZAO");
    // Letter case does not matter to the dictionary.
    EXPECT_NO_THROW(Q::verificar("atividade.AT_CODIGO"));
    EXPECT_TRUE(Q::tabelasProtegidas().contains("GRUPOUSUARIOSITENS"));
}

// Without a break the order is the caller's; joins only for tables that
// differ from the main one; the payroll conditions only when asked.
TEST_F(ReportQueryTest, OrderJoinsAndPayrollConditions)
{
    DefinicaoDoRelatorio d = DefinicaoDoRelatorio::carregar(10);
    d.niveis[0] = {};
    EXPECT_EQ(Q::montar(d, {}, "CLIENTES.CL_RAZAO", false),
              "Select \nCLIENTES.CL_RAZAO,\nCLIENTES.AT_CODIGO\nFrom CLIENTES CLIENTES\n"
              "Order by CLIENTES.CL_RAZAO");
    // CLIENTES is already in the From, so a level on it needs no join.
    d.niveis[0].arquivo = "CLIENTES";
    d.niveis[0].campo = "AT_CODIGO";
    EXPECT_FALSE(Q::montar(d, {}, {}, false).contains("left join"));

    // Without these two rows FU_NOME would be refused as a name outside the dictionary.
    exec("INSERT INTO AATABELAS (T_REGISTRO, T_ARQUIVO, T_DESCRICAO) VALUES (5, 'FUNCIONARIOS', 'F')");
    exec("INSERT INTO AATABELASFIELD (T_REGISTRO, TF_CAMPO, TF_DESCRICAO) VALUES (5, 'FU_NOME', 'NOME')");
    DefinicaoDoRelatorio f;
    f.itens.append(ItemDoRelatorio{});
    f.itens[0].arquivo = "FUNCIONARIOS";
    f.itens[0].campo = "FU_NOME";
    const QString folha = Q::montar(f, {}, {}, true);
    EXPECT_EQ(folha, "Select \nFUNCIONARIOS.FU_NOME\nFrom FUNCIONARIOS FUNCIONARIOS\nwhere\n"
                     " FUNCIONARIOS.FU_RESDTRESCISAO is null \n"
                     " and FUNCIONARIOS.FU_TIPOCOLABORADOR = 'F' ");
    exec(folha);
    // The filter brings its own Where, so the payroll conditions have to follow with an and; a
    // second where would not parse. The text is checked but not run, as :P1 has no value.
    EXPECT_TRUE(Q::montar(f, "Where FUNCIONARIOS.FU_NOME >= :P1", {}, true).contains("\n and \n"));
    EXPECT_FALSE(Q::montar(f, {}, {}, false).contains("FU_RESDTRESCISAO"));
}

}  // namespace
}  // namespace kv::reportgen
