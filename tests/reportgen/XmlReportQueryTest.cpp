/*
 * Checks the SQL that TabelasDoRelatorio::montar builds from the data part of a definition, and
 * the definitions it refuses. The fixture's helpers put together small XML texts for a master
 * table, its joined table and a secondary one, so that a test can vary one piece and keep the rest
 * valid. The main query comes out as one text with its column descriptions beside it, and each
 * secondary table gets a query of its own. One test also runs the main query on the database.
 */
#include "reportgen/XmlReportQuery.h"

#include "db/ReadOnlyQuery.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

// The text helpers return fragments that are not documents by themselves; documento wraps them in
// the root that montar expects. Only one part should be wrong in a refusal test, or another
// message could come first.
class XmlReportQueryTest : public test::DatabaseTest {
protected:
    static ElementoXml documento(const QString& mestre, const QString& secundarias = {})
    {
        return lerDocumentoXml(("<Tabulador Tipo=\"Layout\">" + mestre + secundarias + "</Tabulador>").toUtf8());
    }
    // distinto is pasted inside the Mestre tag right after DescTab, so it has to begin with a
    // blank.
    static QString mestrePadrao(const QString& rel = "AT_CODIGO=AT_CODIGO", const QString& distinto = {},
                                const QString& camposMestre = "<Campos Total=\"2\"><Campo001 NomCamp=\"CL_RAZAO\" "
                                                              "DescCamp=\"Razão\"/><Campo002 NomCamp=\"CL_CEP\"/></Campos>")
    {
        return "<Mestre NomTab=\"CLIENTES\" DescTab=\"Clientes\"" + distinto + ">" + camposMestre +
               "<Complementares Total=\"1\"><Complementar01 NomTab=\"ATIVIDADE\"><Campos Total=\"1\">"
               "<Campo001 NomCamp=\"AT_DESCRICAO\"/></Campos><Relacionamentos Total=\"1\"><Relacionamento01 Rel=\"" +
               rel + "\"/></Relacionamentos></Complementar01></Complementares></Mestre>";
    }
    // total is declared apart from rels, so a test can state a count of 0. Only the first piece
    // goes through arg, which leaves a percent sign in rels alone.
    static QString secundaria(const QString& rels, int total = 1)
    {
        return QString("<Secundarias Total=\"1\"><Secundaria001 NomTab=\"CLICONTATOS\" Apelido=\"Contatos\"><Campos "
                       "Total=\"1\"><Campo001 NomCamp=\"CC_NOME\"/></Campos><Complementares Total=\"0\"/>"
                       "<Relacionamentos Total=\"%1\">")
                   .arg(total) +
               rels + "</Relacionamentos></Secundaria001></Secundarias>";
    }
    // Built without a filter, so the refusal can only come from the definition.
    static void recusa(const ElementoXml& d, const QString& mensagem)
    {
        try {
            TabelasDoRelatorio::montar(d, {});
            ADD_FAILURE() << "accepted, expected " << mensagem.toStdString();
        } catch (const DefinicaoXmlRecusada& e) {
            EXPECT_EQ(e.mensagem(), mensagem);
        }
    }
};

// The example's three lines; the statement runs read only with the filter's
// value bound.
TEST_F(XmlReportQueryTest, TheMainQueryOfTheExample)
{
    const TabelasDoRelatorio t = TabelasDoRelatorio::montar(documento(mestrePadrao()), "(m.cecodemp = :EMP)");
    // The main table is m and the first joined table s1. In Rel the left column belongs to m and
    // the right one to s1, and the master's columns come before the joined ones.
    EXPECT_EQ(t.sql, "Select m.CL_RAZAO, m.CL_CEP, s1.AT_DESCRICAO From CLIENTES m\n"
                     "Left join ATIVIDADE s1 on (m.AT_CODIGO=s1.AT_CODIGO)\n"
                     "where (m.cecodemp = :EMP)");
    // One description for each selected column, in the same order. A field without DescCamp keeps
    // an empty entry, so the positions still agree.
    EXPECT_EQ(t.descricoes, (QStringList{"Razão", "", ""}));
    db::ReadOnlyQuery q(t.sql, {{"EMP", "0001"}});
    q.open();
    // CLIENTES has no rows here; what counts is that the statement opens with EMP bound.
    EXPECT_FALSE(q.next());
    // An empty filter leaves out the whole where line.
    EXPECT_FALSE(TabelasDoRelatorio::montar(documento(mestrePadrao()), {}).sql.contains("where"));
    // With no master fields the list starts at the joined table's column, without a stray comma.
    // The two blanks before Distinct are part of the text expected.
    EXPECT_EQ(TabelasDoRelatorio::montar(documento(mestrePadrao("AT_CODIGO=AT_CODIGO", " Distinct=\"true\"",
                                                                "<Campos Total=\"0\"/>")),
                                         {})
                  .sql.section('\n', 0, 0),
              "Select  Distinct s1.AT_DESCRICAO From CLIENTES m");
}

TEST_F(XmlReportQueryTest, SecondaryRelationships)
{
    const TabelasDoRelatorio t = TabelasDoRelatorio::montar(
        documento(mestrePadrao(), secundaria("<Relacionamento01 Rel=\":CFCODIGO=CFCODIGO\"/>"
                                             "<Relacionamento02 Rel=\"CC_NOME='A'\"/>",
                                             2)),
        {});
    ASSERT_EQ(t.secundarias.size(), 1);
    // A secondary query also calls its own table m. :CFCODIGO stays a parameter for a value of the
    // main row, while the bare column gets the prefix; a quoted value is copied as it is. Several
    // relationships are joined with and.
    EXPECT_EQ(t.secundarias[0].sql, "Select m.CC_NOME from CLICONTATOS m\n"
                                    "Where (:CFCODIGO = m.CFCODIGO) and (m.CC_NOME='A')");
}

// Names outside the catalogue, the users' tables, joins that are not column
// = column, conditions with anything after their value, a secondary without
// relationships: refused naming the element and attribute.
TEST_F(XmlReportQueryTest, WhatTheDataPartMayNotDo)
{
    // The columns of the join are the valid pair used above, so only the text after them can cause
    // the refusal.
    recusa(documento(mestrePadrao("AT_CODIGO=AT_CODIGO or 1=1")),
           "Tabulador/Mestre/Complementares/Complementar01/Relacionamentos/Relacionamento01: Rel");
    // A table that does not exist and the users' table give the same message, which does not tell
    // the two apart.
    recusa(documento("<Mestre NomTab=\"NAO_EXISTE\"><Campos Total=\"0\"/></Mestre>"), "Tabulador/Mestre: NomTab");
    recusa(documento("<Mestre NomTab=\"USUARIOS\"><Campos Total=\"0\"/></Mestre>"), "Tabulador/Mestre: NomTab");
    recusa(documento(mestrePadrao("AT_CODIGO=AT_CODIGO", {}, "<Campos Total=\"1\"><Campo001 NomCamp=\"X;Y\"/></Campos>")),
           "Tabulador/Mestre/Campos/Campo001: NomCamp");
    recusa(documento(mestrePadrao(), secundaria("<Relacionamento01 Rel=\"CC_NOME='A' or 1=1\"/>")),
           "Tabulador/Secundarias/Secundaria001/Relacionamentos/Relacionamento01: Rel");
    recusa(documento(mestrePadrao(), secundaria("<Relacionamento01 Rel=\"CL_STATUS=1 or 1=1\"/>")),
           "Tabulador/Secundarias/Secundaria001/Relacionamentos/Relacionamento01: Rel");
    // A Total of 0 is refused at the attribute, since nothing would tie the secondary rows to a
    // main row.
    recusa(documento(mestrePadrao(), secundaria({}, 0)), "Tabulador/Secundarias/Secundaria001/Relacionamentos: Total");
    // When an element itself is absent, the message ends with its path and names no attribute.
    recusa(documento("<Mestre NomTab=\"CLIENTES\"/>"), "Tabulador/Mestre/Campos");
    // A wrong root is reported under the name expected, Tabulador, and not under the one found.
    recusa(lerDocumentoXml("<Outro Tipo=\"Layout\"/>"), "Tabulador: Tipo");
}

}  // namespace
}  // namespace kv::reportgen
