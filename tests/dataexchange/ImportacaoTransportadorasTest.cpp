/*
 * Checks the import of the dBase table ma.add into FORNECEDORES against a test database. The
 * fixture writes the table into a temporary folder and plants one supplier of another company, and
 * pedido() builds the request that ImportarTransportadoras runs on. The first test runs the same
 * request twice, so the second run meets the rows the first one left. The second test covers two
 * ways a run ends with nothing written, a stop and a missing field, and then two text helpers.
 */
#include "dataexchange/ImportacaoTransportadoras.h"
#include "dataexchange/TabelaDbf.h"
#include "DbfFixtures.h"
#include "support/TestEnvironment.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::dataexchange {
namespace {

using fixtures::CampoFixture;
using fixtures::criarDbf;

// Rows handed to criarDbf are positional, so a value's place in a row must match its field here.
// MO_COD comes first and MO_CAD, the date compared with the period, comes last.
const QList<CampoFixture> kCamposTransp = {
    {"MO_COD", FTString, 'C', 5, 0},  {"MO_NOM", FTString, 'C', 40, 0}, {"MO_CID", FTString, 'C', 20, 0},
    {"MO_EST", FTString, 'C', 2, 0},  {"MO_EDR", FTString, 'C', 40, 0}, {"MO_BAI", FTString, 'C', 20, 0},
    {"MO_CEP", FTString, 'C', 9, 0},  {"MO_TEL", FTString, 'C', 15, 0}, {"MO_NSC", FTDate, 'D', 8, 0},
    {"MO_ORR", FTString, 'C', 10, 0}, {"MO_CIR", FTString, 'C', 20, 0}, {"MO_RG", FTString, 'C', 15, 0},
    {"MO_CPF", FTString, 'C', 14, 0}, {"MO_CAD", FTDate, 'D', 8, 0}};

class ImportacaoTransportadorasTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The three rows cover the cases of a run over March 2024: 20230101 lies outside, an empty
        // MO_CAD is taken anyway, and 20240315 lies inside. Byte C7 is "Ã" in code page 850, which
        // is how the import has to read it; the O after it is no hex digit, so the escape ends
        // there.
        criarDbf(pasta_.path(), "ma.add", kCamposTransp,
                 {{"00012", "FORA DO PERIODO", "", "", "", "", "", "", "", "", "", "", "", "20230101"},
                  {"00010", "JO\xc7O DA SILVA", "CAMPINAS", "SP", "RUA A", "CENTRO", "13000-000", "1933334444",
                   "19700102", "SSP", "SAO PAULO", "12.345.678-9", "123.456.789-01", ""},
                  {"00011", "MARIA", "SANTOS", "SP", "RUA B", "PONTA", "11000-000", "", "", "", "", "", "",
                   "20240315"}});
        // Another company's supplier of the same reduced code is not this company's.
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (40, '0002', '00010', "
             "'DE OUTRA EMPRESA')");
    }

    PedidoImportacaoTransp pedido() const
    {
        PedidoImportacaoTransp p;
        p.pasta = pasta_.path();
        p.inicio = {2024, 3, 1};
        p.fim = {2024, 3, 31};
        p.empresa = "0001";
        return p;
    }

    QTemporaryDir pasta_;
};

TEST_F(ImportacaoTransportadorasTest, RecordsOfThePeriodBecomeTheCompanysSuppliersAndASecondRunUpdatesThem)
{
    const ResultadoImportacaoTransp r = ImportarTransportadoras(pedido());
    EXPECT_EQ(r.incluidos, 2);
    EXPECT_EQ(r.atualizados, 0);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec("SELECT CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA, FO_CEP, FO_RG, FO_CPF, "
                       "FO_DATAANI, FO_TIPO, FO_PAIS, FO_DATACAD FROM FORNECEDORES WHERE CECODEMP = '0001' "
                       "ORDER BY FO_REDUZIDO"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 41) << "after every company's highest key";
    EXPECT_EQ(q.value(2).toString(), "00010") << "no registration date: imported whatever the dates";
    EXPECT_EQ(q.value(3).toString(), "JOÃO DA SILVA");
    EXPECT_EQ(q.value(4).toString(), "JOÃO");
    EXPECT_EQ(q.value(5).toString(), "13000000");
    EXPECT_EQ(q.value(6).toString(), "123456789");
    EXPECT_EQ(q.value(7).toString(), "12345678901");
    EXPECT_EQ(q.value(8).toDate(), QDate(1970, 1, 2));
    EXPECT_EQ(q.value(9).toString(), "F");
    EXPECT_EQ(q.value(10).toString(), "BRA");
    EXPECT_EQ(q.value(11).toDate(), QDate::currentDate());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 42);
    EXPECT_EQ(q.value(4).toString(), "MARIA") << "a one-word name whole";
    EXPECT_TRUE(q.value(8).isNull()) << "no birth date is no date";
    EXPECT_FALSE(q.next()) << "the record of another year is not imported";

    // The altered name makes the second run visible: only a real rewrite of row 41 brings the
    // file's text back.
    exec("UPDATE FORNECEDORES SET FO_RAZAO = 'MUDADO' WHERE CFCODIGO = 41");
    const ResultadoImportacaoTransp segunda = ImportarTransportadoras(pedido());
    EXPECT_EQ(segunda.incluidos, 0);
    EXPECT_EQ(segunda.atualizados, 2);
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM FORNECEDORES"));
    ASSERT_TRUE(q.next());
    // One row of company 0002 plus the two imported ones; a second run that inserted again would
    // give five.
    EXPECT_EQ(q.value(0).toInt(), 3);
    ASSERT_TRUE(q.exec("SELECT FO_RAZAO FROM FORNECEDORES WHERE CFCODIGO IN (40, 41) ORDER BY CFCODIGO"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "DE OUTRA EMPRESA");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "JOÃO DA SILVA");
}

TEST_F(ImportacaoTransportadorasTest, AStopOrAFileMissingAFieldWritesNothing)
{
    PedidoImportacaoTransp p = pedido();
    int perguntas = 0;
    // Answers yes at the second question only, so work has already been done when the stop
    // arrives. The one row counted afterwards is the supplier that SetUp inserted.
    p.parar = [&] { return ++perguntas == 2; };
    const ResultadoImportacaoTransp r = ImportarTransportadoras(p);
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORNECEDORES").toInt(), 1) << "the first supplier rolled back too";

    QTemporaryDir outra;
    criarDbf(outra.path(), "ma.add", {{"MO_COD", FTString, 'C', 5, 0}}, {{"00001"}});
    // A fresh request carries no stop callback, so only the missing field can end this run.
    p = pedido();
    p.pasta = outra.path();
    try {
        ImportarTransportadoras(p);
        FAIL();
    } catch (const ErroDbf& e) {
        EXPECT_TRUE(e.mensagem().contains("ma.add: falta o campo MO_NOM")) << e.mensagem().toStdString();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORNECEDORES").toInt(), 1);
    EXPECT_EQ(PrimeiraPalavra("  ANA MARIA SOUZA"), "ANA");
    // The apostrophe, hyphen, backtick, slash and dot all go, leaving seven characters, well under
    // the limit of 20.
    EXPECT_EQ(TextoImportado("O'Neil-`A/B.", 20), "ONeilAB");
}

}  // namespace
}  // namespace kv::dataexchange
