/*
 * Checks how the rows of a report data source (tables, fields, joins, ordering) become SELECT,
 * FROM and ORDER BY text, and how that text is stored and verified later. The first tests build a
 * DicionarioDaFonte in memory and compare the clauses of montarClausulas line by line, with no
 * database. The fixture tests drive TDaMoEtiqueta over a database: a key comes from
 * novaChaveDeFonte, a table is added before its fields, and salvarFonte comes last to write the
 * clauses. Further tests cover refusals, what the catalogue offers, two sources built side by
 * side, and deletion.
 */
#include "reportgen/CondicaoDoRelatorio.h"
#include "reportgen/FonteDeDados.h"
#include "reportgen/TDaMoEtiqueta.h"

#include "db/Connection.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

QStringList linhas(const QString& memo)
{
    return linhasDoMemo(memo);
}

// The data type is fixed because no expected clause in these tests shows it.
CampoDaFonte campo(const QString& t, const QString& c, bool ordenado = false, int ordem = 0)
{
    return CampoDaFonte{t, c, QStringLiteral("dtString"), ordenado, ordem};
}

JuncaoDaFonte juncao(const QString& t1, const QString& c1, const QString& t2, const QString& c2,
                     const QString& tipo = QStringLiteral("dajtInner"))
{
    // The struct takes the second column before the second table, so c2 and t2 change places here
    // and callers can write plain table and column pairs.
    return JuncaoDaFonte{t1, c1, QStringLiteral("="), c2, t2, tipo};
}

TEST(ClausulasDaFonte, TheExampleSourceLineByLine)
{
    DicionarioDaFonte d;
    d.tabelas = {"A", "B"};
    d.campos = {campo("A", "X"), campo("A", "Y"), campo("B", "Z", true, 1)};
    d.juncoes = {juncao("A", "X", "B", "Z")};
    const ClausulasDaFonte c = montarClausulas(d);
    // The comma and blank after a column belong to its line, and the last column has none. linhas
    // keeps them, so the expected texts must carry them too.
    EXPECT_EQ(linhas(c.selecao), (QStringList{"SELECT", "A.X, ", "A.Y, ", "B.Z"}));
    EXPECT_EQ(linhas(c.tabelas), (QStringList{"FROM", "A", "INNER JOIN", "B", "ON (A.X = B.Z)"}));
    EXPECT_EQ(linhas(c.ordenacao), (QStringList{"ORDER BY", "B.Z"}));
    // The split lists no longer show which line break parted them, so CR LF is checked on the raw
    // text.
    EXPECT_TRUE(c.selecao.contains("\r\n"));
}

TEST(ClausulasDaFonte, FromClauseOfEachJoinShape)
{
    struct Caso {
        const char* nome;
        QStringList tabelas;
        QList<JuncaoDaFonte> juncoes;
        QStringList esperado;
    };
    // Joins of one pair share a single ON: the bracket opens at the first condition and closes
    // after the last. In the chained case the join of B and C is stored first, yet FROM starts at
    // A, brings in B and only then C, since B must be present before C can refer to it. An unknown
    // type still yields the table and its condition, just without the join words.
    const QList<Caso> casos{
        {"one table, no joins", {"CLIENTES"}, {}, {"FROM", "CLIENTES"}},
        {"two tables, no joins", {"A", "B"}, {}, {"FROM", "A, B"}},
        {"two joins of one pair",
         {"A", "B"},
         {juncao("A", "X", "B", "Z"), juncao("A", "Y", "B", "W")},
         {"FROM", "A", "INNER JOIN", "B", "ON (A.X = B.Z", "AND A.Y = B.W)"}},
        {"three joins of one pair",
         {"A", "B"},
         {juncao("A", "X", "B", "Z"), juncao("A", "Y", "B", "W"), juncao("A", "V", "B", "U")},
         {"FROM", "A", "INNER JOIN", "B", "ON (A.X = B.Z", "AND A.Y = B.W", "AND A.V = B.U)"}},
        {"chained joins, stored out of order",
         {"A", "B", "C"},
         {juncao("B", "K", "C", "K"), juncao("A", "X", "B", "Z", "dajtLeftOuter")},
         {"FROM", "A", "LEFT JOIN", "B", "ON (A.X = B.Z)", "INNER JOIN", "C", "ON (B.K = C.K)"}},
        {"unknown join type writes no join word",
         {"A", "B"},
         {juncao("A", "X", "B", "Z", "dajtFull")},
         {"FROM", "A", "B", "ON (A.X = B.Z)"}},
    };
    for (const Caso& caso : casos) {
        DicionarioDaFonte d;
        d.tabelas = caso.tabelas;
        d.juncoes = caso.juncoes;
        EXPECT_EQ(linhas(montarClausulas(d).tabelas), caso.esperado) << caso.nome;
    }
}

TEST(ClausulasDaFonte, OrderByFollowsPositionAndSkipsUnorderedFields)
{
    DicionarioDaFonte d;
    d.tabelas = {"A"};
    d.campos = {campo("A", "X"), campo("A", "Y")};
    // Without an ordered field the clause is empty, not a bare ORDER BY.
    EXPECT_TRUE(montarClausulas(d).ordenacao.isEmpty());
    // X has position 2 and W position 1, so W is written first although it comes later in the
    // list. Y is not ordered and stays out.
    d.campos = {campo("A", "X", true, 2), campo("A", "Y"), campo("A", "W", true, 1)};
    EXPECT_EQ(linhas(montarClausulas(d).ordenacao), (QStringList{"ORDER BY", "A.W, ", "A.X"}));
    // The select list follows the chosen tables, whatever order the fields have.
    d.tabelas = {"B", "A"};
    // B.Z is appended last but is selected first because B now leads the tables. Within A the
    // fields keep their list order X, Y, W: the ordering position of W has no effect here.
    d.campos << campo("B", "Z");
    EXPECT_EQ(linhas(montarClausulas(d).selecao), (QStringList{"SELECT", "B.Z, ", "A.X, ", "A.Y, ", "A.W"}));
}

// A type name may arrive padded with blanks, as "BLOB  " does, and must map like the bare name.
// The sub-type tells Memo from Blob. An unknown type such as QUAD gives two empty texts instead of
// an error, and the test over the whole schema relies on that to find unmapped columns.
TEST(ClausulasDaFonte, CatalogueTypeMapping)
{
    // The schema's amounts are INT64 with a scale, its dates and times DATE
    // and TIME, its fixed texts TEXT; a text blob is sub-type 1.
    const QList<std::tuple<QString, int, QString, QString>> casos{
        {"LONG", 0, "Númérico", "dtInteger"},        {"SHORT", 0, "Númérico", "dtInteger"},
        {"FLOAT", 0, "Número/Decimal", "dtCurrency"}, {"VARYING", 0, "Alpha Numérico", "dtString"},
        {"DOUBLE", 0, "Decimal", "dtDouble"},         {"TIMESTAMP", 0, "Data", "dtDate"},
        {"BLOB  ", 0, "Blob", "dtBLOB"},              {"BLOB", 1, "Memo", "dtMemo"},
        {"INT64", 0, "Número/Decimal", "dtBCD"},      {"TEXT", 0, "Alpha Numérico", "dtString"},
        {"DATE", 0, "Data", "dtDate"},                {"TIME", 0, "Hora", "dtTime"},
        {"QUAD", 0, "", ""},
    };
    for (const auto& [tipo, subTipo, exibido, datatype] : casos) {
        EXPECT_EQ(tipoDoCatalogo(tipo, subTipo).exibido, exibido) << tipo.toStdString();
        EXPECT_EQ(tipoDoCatalogo(tipo, subTipo).datatype, datatype) << tipo.toStdString();
    }
}

// The data module over a fresh database, on the second connection as the
// program runs it.
class FonteDeDadosTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
    }

    // Built together with the fixture, before SetUp opens the second connection, so its
    // constructor cannot count on that connection being open.
    TDaMoEtiqueta modulo_;

    // A saved source over CLIENTES and ATIVIDADE joined by activity.
    int fonteDeClientes()
    {
        // Saving comes last so that the stored clauses include the join and the ordering added
        // before it.
        const int id = modulo_.novaChaveDeFonte();
        modulo_.adicionarTabela(id, "CLIENTES");
        modulo_.adicionarTabela(id, "ATIVIDADE");
        modulo_.adicionarCampo(id, "CLIENTES", "CL_RAZAO");
        modulo_.adicionarCampo(id, "CLIENTES", "AT_CODIGO");
        modulo_.adicionarCampo(id, "ATIVIDADE", "AT_DESCRICAO");
        modulo_.adicionarJuncao(id, juncao("CLIENTES", "AT_CODIGO", "ATIVIDADE", "AT_CODIGO"));
        modulo_.gravarOrdem(id, "CLIENTES", "CL_RAZAO", true, 1);
        modulo_.salvarFonte(id, "Clientes por atividade");
        return id;
    }
};

TEST_F(FonteDeDadosTest, SavedSourceStoresTheClausesOfItsRows)
{
    const int id = fonteDeClientes();
    EXPECT_GT(id, 0);
    const RegistroDaFonte f = *modulo_.fonte(id);
    EXPECT_EQ(f.nome, "Clientes por atividade");
    EXPECT_EQ(linhas(f.selecao),
              (QStringList{"SELECT", "CLIENTES.CL_RAZAO, ", "CLIENTES.AT_CODIGO, ", "ATIVIDADE.AT_DESCRICAO"}));
    EXPECT_EQ(linhas(f.tabelas), (QStringList{"FROM", "CLIENTES", "INNER JOIN", "ATIVIDADE",
                                              "ON (CLIENTES.AT_CODIGO = ATIVIDADE.AT_CODIGO)"}));
    EXPECT_EQ(linhas(f.ordenacao), (QStringList{"ORDER BY", "CLIENTES.CL_RAZAO"}));
    // adicionarCampo was given only table and column, so the module found the data type itself.
    EXPECT_EQ(scalar(QString("select DATATYPE from RB_FIELD where FONTE_ID = %1 and FIELD_NAME = 'CL_RAZAO'")
                         .arg(id))
                  .toString(),
              "dtString");
    EXPECT_NO_THROW(modulo_.clausulasVerificadas(id));
    // The clauses run as they are.
    EXPECT_NO_THROW(exec("select * from (" + f.selecao + "\n" + f.tabelas + ")"));
}

TEST_F(FonteDeDadosTest, ClausesChangedOutsideTheEditorAreNotRun)
{
    // Each statement changes only one side, either a stored clause or a dictionary row, so the two
    // no longer agree. A clause set to NULL counts as changed too. The %1 takes the source's key.
    const QList<std::pair<const char*, QString>> mudancas{
        {"memo edited", "update RB_FONTE_DADOS set SELECAO = 'SELECT USUARIOS.US_SENHA' where FONTE_ID = %1"},
        {"field renamed to SQL", "update RB_FIELD set FIELD_NAME = 'CL_RAZAO FROM CLIENTES; --' where FONTE_ID = %1 "
                                 "and FIELD_NAME = 'CL_RAZAO'"},
        {"join operator", "update RB_JOIN set OPERATORS = '= 1 or 1' where FONTE_ID = %1"},
        {"ordering memo", "update RB_FONTE_DADOS set ORDENACAO = NULL where FONTE_ID = %1"},
    };
    for (const auto& [nome, sql] : mudancas) {
        // A new source for each case, so that an earlier change cannot cause the exception.
        const int id = fonteDeClientes();
        exec(sql.arg(id));
        EXPECT_THROW(modulo_.clausulasVerificadas(id), FonteDeDadosAlterada) << nome;
    }
    // A key without a saved source is reported with the same exception and sentence as a changed
    // one.
    try {
        modulo_.clausulasVerificadas(999);
        FAIL();
    } catch (const FonteDeDadosAlterada& e) {
        EXPECT_STREQ(e.what(), "Fonte de dados alterada fora do editor: grave-a novamente.");
    }
}

TEST_F(FonteDeDadosTest, RefusedDictionaryChanges)
{
    const int id = modulo_.novaChaveDeFonte();
    modulo_.adicionarTabela(id, "ATIVIDADE");
    modulo_.adicionarCampo(id, "ATIVIDADE", "AT_CODIGO");
    // Gives the text of the refusal, or an empty string when the call went through. Any other
    // exception type passes on and fails the test.
    auto mensagem = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const RecusaDaFonte& e) {
            return e.mensagem();
        }
        return QString();
    };
    EXPECT_EQ(mensagem([&] { modulo_.adicionarCampo(id, "CLIENTES", "CL_RAZAO"); }),
              "A tabela referente ao campo selecionado\rnão foi adicionada a tabelas escolhidas.");
    EXPECT_EQ(mensagem([&] { modulo_.removerTabela(id, "ATIVIDADE"); }),
              "Não é permitido excluir a tabela sem antes excluir os campos da mesma");
    // Users' tables and names that are not plain identifiers are never offered.
    EXPECT_FALSE(mensagem([&] { modulo_.adicionarTabela(id, "USUARIOS"); }).isEmpty());
    // Stored as given, this text would put a second table into the FROM clause.
    EXPECT_FALSE(mensagem([&] { modulo_.adicionarTabela(id, "CLIENTES C, USUARIOS"); }).isEmpty());
    EXPECT_FALSE(modulo_.tabelasDoCatalogo(id).contains("USUARIOS"));
    EXPECT_FALSE(modulo_.tabelasDoCatalogo(id).contains("KV_SCHEMA_SCRIPTS"));
    // The refused calls above left no row behind.
    EXPECT_EQ(modulo_.tabelasEscolhidas(id), QStringList{"ATIVIDADE"});
    // A blank name posts nothing.
    EXPECT_FALSE(mensagem([&] { modulo_.salvarFonte(id, "   "); }).isEmpty());
    EXPECT_FALSE(modulo_.fonte(id).has_value());
    // Once its field is gone the table may go.
    modulo_.removerCampo(id, "ATIVIDADE", "AT_CODIGO");
    modulo_.removerTabela(id, "ATIVIDADE");
    EXPECT_TRUE(modulo_.tabelasEscolhidas(id).isEmpty());
}

TEST_F(FonteDeDadosTest, CatalogueHidesWhatTheSourceAlreadyChose)
{
    const int id = modulo_.novaChaveDeFonte();
    ASSERT_TRUE(modulo_.tabelasDoCatalogo(id).contains("ATIVIDADE"));
    modulo_.adicionarTabela(id, "ATIVIDADE");
    modulo_.adicionarCampo(id, "ATIVIDADE", "AT_CODIGO");
    QStringList nomes;
    for (const CampoDoCatalogo& c : modulo_.camposDoCatalogo(id, "ATIVIDADE"))
        nomes << c.nome;
    EXPECT_EQ(nomes, (QStringList{"AT_DESCRICAO", "AT_CONCESSIONARIA"}));
    // Another source still sees every field.
    EXPECT_EQ(modulo_.camposDoCatalogo(modulo_.novaChaveDeFonte(), "ATIVIDADE").size(), 3);
    // AT_CODIGO is already chosen, so these two use up the three columns. A table with nothing
    // left to choose drops out of the list.
    modulo_.adicionarCampo(id, "ATIVIDADE", "AT_DESCRICAO");
    modulo_.adicionarCampo(id, "ATIVIDADE", "AT_CONCESSIONARIA");
    EXPECT_FALSE(modulo_.tabelasDoCatalogo(id).contains("ATIVIDADE"));
    EXPECT_TRUE(modulo_.tabelasDoCatalogo(id).contains("CLIENTES"));
}

// Every column the editor offers, over the whole schema, gets the filter
// input of its kind; only binary blobs get none. The schema's amounts,
// dates, times and fixed texts are among them.
TEST_F(FonteDeDadosTest, EveryColumnOfTheSchemaGetsItsFilterInput)
{
    // A new source has chosen nothing, so no column is hidden from the count.
    const int id = modulo_.novaChaveDeFonte();
    QStringList semEntrada;
    QMap<QString, int> porTipo;
    int colunas = 0;
    for (const QString& tabela : modulo_.tabelasDoCatalogo(id))
        for (const CampoDoCatalogo& c : modulo_.camposDoCatalogo(id, tabela)) {
            ++colunas;
            ++porTipo[c.tipo.trimmed()];
            if (c.tipo.trimmed() == "BLOB" && c.subTipo != 1)
                continue;
            const TipoDoCatalogo t = tipoDoCatalogo(c.tipo, c.subTipo);
            if (t.exibido.isEmpty() || !tipoDoFiltro(t.datatype))
                semEntrada << c.tabela.trimmed() + "." + c.nome.trimmed() + " " + c.tipo.trimmed();
        }
    // With an empty catalogue the loops would find no missing input and the last check would pass,
    // so the counts prove that columns of these types were really visited.
    EXPECT_GT(colunas, 1000);
    for (const char* tipo : {"INT64", "DATE", "TIME", "TEXT", "VARYING", "TIMESTAMP"})
        EXPECT_GT(porTipo.value(tipo), 0) << tipo;
    EXPECT_TRUE(semEntrada.isEmpty()) << semEntrada.size() << ": " << semEntrada.mid(0, 20).join(", ").toStdString();
}

TEST_F(FonteDeDadosTest, TwoSourcesCreatedAtOnceKeepTheirOwnRows)
{
    TDaMoEtiqueta outraEstacao(QString::fromLatin1(db::kMainConnection));
    // Both keys are taken before either source stores a row. A key worked out from the highest
    // stored one would come out the same twice.
    const int a = modulo_.novaChaveDeFonte();
    const int b = outraEstacao.novaChaveDeFonte();
    ASSERT_NE(a, b);
    modulo_.adicionarTabela(a, "ATIVIDADE");
    modulo_.adicionarCampo(a, "ATIVIDADE", "AT_DESCRICAO");
    outraEstacao.adicionarTabela(b, "CLIENTES");
    outraEstacao.adicionarCampo(b, "CLIENTES", "CL_RAZAO");
    outraEstacao.adicionarFiltro(b, "CLIENTES", "CL_RAZAO");
    modulo_.adicionarFiltro(a, "ATIVIDADE", "AT_DESCRICAO");
    // Must remove the rows of a alone, though those of b are also still unsaved.
    modulo_.cancelarFonteNova(a);
    EXPECT_TRUE(modulo_.dicionario(a).tabelas.isEmpty());
    EXPECT_TRUE(modulo_.filtros(a).isEmpty());
    outraEstacao.salvarFonte(b, "Clientes");
    EXPECT_EQ(linhas(modulo_.fonte(b)->selecao), (QStringList{"SELECT", "CLIENTES.CL_RAZAO"}));
    EXPECT_EQ(linhas(modulo_.fonte(b)->tabelas), (QStringList{"FROM", "CLIENTES"}));
    ASSERT_EQ(modulo_.filtros(b).size(), 1);
    EXPECT_EQ(scalar(QString("select FILTRO_ID from RB_FILTROS where FONTE_ID = %1").arg(b)).toInt(), 1);
    // Cancelling after a source was saved leaves its rows.
    modulo_.cancelarFonteNova(b);
    EXPECT_EQ(modulo_.tabelasEscolhidas(b), QStringList{"CLIENTES"});
}

TEST_F(FonteDeDadosTest, SourceInUseByATemplateIsNotDeleted)
{
    const int id = fonteDeClientes();
    // FONTE_ID ties the template to the source, and the refusal has to quote its NAME.
    exec(QString("insert into RB_ITEM (FOLDER_ID, NAME, ITEM_TYPE, MODIFIED, FONTE_ID) "
                 "values (1, 'Etiqueta de clientes', 1, 40004.96, %1)")
             .arg(id));
    try {
        modulo_.excluirFonte(id);
        FAIL();
    } catch (const RecusaDaFonte& e) {
        EXPECT_TRUE(e.mensagem().contains("\"Etiqueta de clientes\"")) << e.what();
    }
    EXPECT_TRUE(modulo_.fonte(id).has_value());
    // With no template left that refers to the source, the same call goes through.
    exec("delete from RB_ITEM");
    modulo_.excluirFonte(id);
    EXPECT_FALSE(modulo_.fonte(id).has_value());
    // Its dictionary rows stay.
    EXPECT_EQ(modulo_.tabelasEscolhidas(id).size(), 2);
}

}  // namespace
}  // namespace kv::reportgen
