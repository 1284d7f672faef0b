/*
 * Checks the catalogue of report templates kept in RB_ITEM: saving, listing and deleting them, the
 * refusals before a save, and the fields and statement a template gets from its data source.
 * Sources are built through modulo_, and catalogo_ works on that same object, so a source saved by
 * one is found by the other. Refusals arrive as RecusaDaFonte and are compared by message, and a
 * count of RB_ITEM then shows that nothing was written.
 */
#include "reportgen/ModeloDeDesenho.h"
#include "reportgen/ModelosDeRelatorio.h"
#include "reportgen/TDaMoEtiqueta.h"

#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class ModelosDeRelatorioTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        // This override replaces the base one, so the base set-up has to be called here, and
        // before anything else that needs the database.
        DatabaseTest::SetUp();
        openSecondConnection();
    }

    // Runs the call and returns the refusal's message, or an empty string when nothing was
    // refused. Exceptions of another type are not caught and fail the test.
    QString recusa(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const RecusaDaFonte& e) {
            return e.mensagem();
        }
        return {};
    }

    // Makes a source with one table and two fields. The key is taken first because each later step
    // refers to it; salvarFonte then stores the source under its name.
    int fonteDeAtividades()
    {
        const int id = modulo_.novaChaveDeFonte();
        modulo_.adicionarTabela(id, "ATIVIDADE");
        modulo_.adicionarCampo(id, "ATIVIDADE", "AT_CODIGO");
        modulo_.adicionarCampo(id, "ATIVIDADE", "AT_DESCRICAO");
        modulo_.salvarFonte(id, "Atividades");
        return id;
    }

    // Declared before catalogo_, which is built from it: members are initialised in the order of
    // declaration and destroyed in reverse.
    TDaMoEtiqueta modulo_;
    CatalogoDeModelos catalogo_{modulo_};
};

TEST_F(ModelosDeRelatorioTest, SavesByKeyWithUniqueNamesAndTheChosenOrigin)
{
    ModeloDeRelatorio m;
    m.nome = "Etiqueta de atividades";
    m.fonteId = fonteDeAtividades();
    m.tipoRel = "1";
    m.funcRel = "1";
    m.opcaoFuncRel = "1";  // Fixo
    m.qtdeDupl = 3;
    m.modelo = "<modelo/>";
    const int id = catalogo_.gravar(m);
    ASSERT_GT(id, 0);
    const ModeloDeRelatorio lido = *catalogo_.modelo(id);
    EXPECT_EQ(lido.opcaoFuncRel, "1");
    EXPECT_EQ(lido.qtdeDupl, 3);
    EXPECT_EQ(lido.modelo, "<modelo/>");
    // The test sets no folder; a new template is stored in folder 1.
    EXPECT_EQ(scalar(QString("select FOLDER_ID from RB_ITEM where ITEM_ID = %1").arg(id)).toInt(), 1);

    // A second template of that name would be told apart from the first by
    // nothing but its key: refused, whatever the letter case.
    ModeloDeRelatorio outro;
    outro.nome = "ETIQUETA DE ATIVIDADES";
    EXPECT_FALSE(recusa([&] { catalogo_.gravar(outro); }).isEmpty());
    outro.nome = "Relatório";
    const int id2 = catalogo_.gravar(outro);
    // Saving by key changes that row alone, its name included.
    ModeloDeRelatorio renomeado = lido;
    renomeado.nome = "Etiquetas";
    renomeado.modelo = "<outro/>";
    // The copy carries the key read from the database, so this save updates that row and returns
    // the same key instead of a new one.
    EXPECT_EQ(catalogo_.gravar(renomeado), id);
    EXPECT_EQ(catalogo_.modelo(id)->nome, "Etiquetas");
    EXPECT_TRUE(catalogo_.modelo(id2)->modelo.isEmpty());

    EXPECT_EQ(catalogo_.modelos().size(), 2);
    // The two filters split the list: the template with a source on one side, the one without on
    // the other, 1 + 1 = 2.
    EXPECT_EQ(catalogo_.modelos(CatalogoDeModelos::Quais::ComFonte).size(), 1);
    EXPECT_EQ(catalogo_.modelos(CatalogoDeModelos::Quais::SemFonte).first().itemId, id2);
    catalogo_.excluir(id2);
    EXPECT_FALSE(catalogo_.modelo(id2).has_value());
    EXPECT_TRUE(catalogo_.modelo(id).has_value());
    EXPECT_TRUE(modulo_.fonte(*m.fonteId).has_value());
}

TEST_F(ModelosDeRelatorioTest, RefusesBlankNameAndZeroColumns)
{
    ModeloDeRelatorio m;
    // Spaces alone count as no name.
    m.nome = "  ";
    EXPECT_EQ(recusa([&] { catalogo_.gravar(m); }),
              "É necessário preencher o nome do relatório para continuar a inclusão do relatório.");
    m.nome = "Lista";
    m.colunas = 0;
    EXPECT_EQ(recusa([&] { catalogo_.gravar(m); }),
              "É necessário colocar um número válido de colunas para continuar a inclusão do relatório.");
    // Both refusals came before any row was written.
    EXPECT_EQ(scalar("select count(*) from RB_ITEM").toInt(), 0);
}

TEST_F(ModelosDeRelatorioTest, FieldsAndStatementOfATemplate)
{
    ModeloDeRelatorio semFonte;
    // A template without a source still offers fields, from a fixed list, but has no statement to
    // run.
    EXPECT_EQ(catalogo_.camposDoModelo(semFonte), CatalogoDeModelos::camposDaEtiquetaDeNota());
    EXPECT_EQ(recusa([&] { catalogo_.consultaDoModelo(semFonte); }), "Dados insuficientes para impressão.");

    ModeloDeRelatorio m;
    m.fonteId = fonteDeAtividades();
    m.tipoRel = "1";
    // DUPLICACAO is not a field of the source: it is added after the chosen ones, and the
    // statement supplies it as a blank column.
    EXPECT_EQ(catalogo_.camposDoModelo(m), (QStringList{"AT_CODIGO", "AT_DESCRICAO", "DUPLICACAO"}));
    const QString sql = catalogo_.consultaDoModelo(m);
    EXPECT_TRUE(sql.contains("ATIVIDADE.AT_DESCRICAO, ' ' AS DUPLICACAO\r\nFROM\r\nATIVIDADE")) << sql.toStdString();
    // Running it as a subquery proves that the statement is valid SQL and that its computed column
    // has a name.
    EXPECT_NO_THROW(exec("select count(*) from (" + sql + ")"));

    // A source with no field chosen has nothing to print.
    const int vazia = modulo_.novaChaveDeFonte();
    modulo_.salvarFonte(vazia, "Vazia");
    m.fonteId = vazia;
    EXPECT_EQ(recusa([&] { catalogo_.consultaDoModelo(m); }), "Dados insuficientes para impressão.");
    // A missing selection is treated like an empty one. It is set by SQL, so the check does not
    // depend on what salvarFonte writes for a source without fields.
    exec(QString("update RB_FONTE_DADOS set SELECAO = NULL where FONTE_ID = %1").arg(vazia));
    EXPECT_EQ(recusa([&] { catalogo_.consultaDoModelo(m); }), "Dados insuficientes para impressão.");
}

TEST(CatalogoDeModelos, SourceComboItemByKey)
{
    // Each key begins with the digits of the one before, so the whole number must match: 12 must
    // stop neither at 1 nor at 123, and 2 must not be found inside 12.
    const QStringList itens{"1 - Um", "12 - Doze", "123 - Cento e vinte e três", "1234 - Mil"};
    EXPECT_EQ(CatalogoDeModelos::indiceDaFonte(itens, 123), 2);
    EXPECT_EQ(CatalogoDeModelos::indiceDaFonte(itens, 12), 1);
    EXPECT_EQ(CatalogoDeModelos::indiceDaFonte(itens, 1234), 3);
    EXPECT_EQ(CatalogoDeModelos::indiceDaFonte(itens, 2), -1);
}

// A character the database's Windows-1252 cannot keep, in the template's
// text or its name, is named before the engine is asked; the accents and
// signs it can keep are stored and read back as typed.
TEST_F(ModelosDeRelatorioTest, ACharacterTheDatabaseCannotKeepIsNamed)
{
    // Wraps the text in a template of one band and one label and returns its XML, the form in
    // which a model is saved.
    const auto modeloCom = [](const QString& texto) {
        ModeloDeDesenho d;
        BandaDoDesenho b{BandaDoDesenho::Tipo::Detalhe, 10, {}, {}};
        ItemDoDesenho rotulo;
        rotulo.texto = texto;
        b.itens << rotulo;
        d.bandas << b;
        return d.paraXml();
    };
    struct Caso {
        const char* nome;
        const char* texto;
        const char* mensagem;
    };
    // The last case has the character in the name and a plain text, so the name must be checked as
    // well. U+1F600 takes two QChar units in a QString and still has to be reported as one
    // character.
    const Caso casos[] = {
        {"Visto", "Conferido \u2713", "O caractere \"\u2713\" (U+2713) não pode ser gravado"},
        {"Moeda", "Total em \u20bd", "O caractere \"\u20bd\" (U+20BD) não pode ser gravado"},
        {"Carinha \U0001F600", "ok", "O caractere \"\U0001F600\" (U+1F600) não pode ser gravado"},
    };
    for (const Caso& c : casos) {
        ModeloDeRelatorio m;
        m.nome = QString::fromUtf8(c.nome);
        m.modelo = modeloCom(QString::fromUtf8(c.texto));
        EXPECT_TRUE(recusa([&] { catalogo_.gravar(m); }).startsWith(QString::fromUtf8(c.mensagem)))
            << recusa([&] { catalogo_.gravar(m); }).toStdString();
    }
    EXPECT_EQ(scalar("select count(*) from RB_ITEM").toInt(), 0);

    ModeloDeRelatorio m;
    m.nome = QString::fromUtf8("Relação de preços");
    // The euro sign, curly quotes and long dash are in Windows-1252 but not in Latin-1, so a
    // narrower check would wrongly refuse this text.
    m.modelo = modeloCom(QString::fromUtf8("Ação € “aspas” — ß ¿?"));
    const int id = catalogo_.gravar(m);
    EXPECT_EQ(catalogo_.modelo(id)->modelo, m.modelo);
    EXPECT_EQ(catalogo_.modelo(id)->nome, m.nome);
}

}  // namespace
}  // namespace kv::reportgen
