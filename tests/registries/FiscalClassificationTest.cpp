/*
 * Exercises the fiscal classification registry against a test database: one classification row
 * plus its 27 state rows, saved, changed and deleted together, and copied from there to products.
 * The fixture holds the two data sets FiscalClassification works on, and nova() takes them through
 * the whole insert sequence, so most tests start from a stored classification. The parameter Data1
 * carries the key to load, so a test that wants to edit, delete or copy a stored row closes
 * classe, sets Data1 and opens it again. Results are mostly checked by separate SQL, which shows
 * what reached the tables rather than what the data sets hold in memory.
 */
#include "registries/FiscalClassification.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace kv::registries {
namespace {

class FiscalClassificationTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up first, and TearDown runs the other way round: the data sets go
        // before the base fixture is taken down.
        DatabaseTest::SetUp();
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        classe.reset(FiscalClassification::criarQuClass(nullptr));
        uf.reset(FiscalClassification::criarQuClassUF(nullptr));
    }
    void TearDown() override
    {
        classe.reset();
        uf.reset();
        // configuracaoEmpresa() is shared state that outlives the fixture, so it is put back to a
        // default object; otherwise company 0001 would carry over into the next test.
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // A new classification as Incluir starts it, saved.
    int nova(const QString& codigo)
    {
        // Data1 is 0 here because the row is about to be inserted, not read.
        classe->setParam(QStringLiteral("Data1"), 0);
        classe->open();
        classe->insert();
        // The key is drawn before anything is saved, because the state rows need it as their
        // CF_REGISTRO while the classification is still pending.
        const int chave = FiscalClassification::novaChave();
        classe->setValue(QStringLiteral("CF_REGISTRO"), chave);
        classe->setValue(QStringLiteral("CF_TIPO_CODIGO"), QStringLiteral("N"));
        uf->setParam(QStringLiteral("Data1"), chave);
        uf->open();
        // The state rows are added before the classification has its code and are not given it.
        // The first test still finds the code on each stored row, so gravar has to carry CF_CODIGO
        // over to them.
        FiscalClassification::acrescentarEstados(*uf, chave, QString());
        classe->setValue(QStringLiteral("CF_CODIGO"), codigo);
        FiscalClassification::gravar(*classe, *uf);
        return chave;
    }
    std::unique_ptr<db::DataSet> classe, uf;
};

TEST_F(FiscalClassificationTest, NewClassificationGetsTwentySevenStatesInOrderWithItsCode)
{
    const int chave = nova(QStringLiteral("8471.30.12"));
    // Ordering by CFU_REGISTRO, the state rows' own key, checks that the keys follow the order of
    // estados(), not merely that the 27 states are present.
    db::DataSet linhas(
        QStringLiteral("select UF_DESTINO, CF_CODIGO, CF_ICMSINTERNO_CONSUMO, CF_SAI_IVA_ST "
                       "from CLASSIFICACAO_FISCAL_UF where CF_REGISTRO = :R order by CFU_REGISTRO"));
    linhas.setParam(QStringLiteral("R"), chave);
    linhas.open();
    QStringList ordem;
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        ordem << linhas.value(QStringLiteral("UF_DESTINO")).toString();
        EXPECT_EQ(linhas.value(QStringLiteral("CF_CODIGO")).toString(), QStringLiteral("8471.30.12"));
        EXPECT_EQ(linhas.value(QStringLiteral("CF_ICMSINTERNO_CONSUMO")).toString(), QStringLiteral("N"));
        EXPECT_EQ(linhas.value(QStringLiteral("CF_SAI_IVA_ST")).toDouble(), 0.0);
    }
    EXPECT_EQ(ordem, FiscalClassification::estados());
    EXPECT_EQ(ordem.size(), 27);
    EXPECT_EQ(ordem.first(), QStringLiteral("AC"));
    EXPECT_EQ(ordem.last(), QStringLiteral("TO"));
}

TEST_F(FiscalClassificationTest, FailedSaveWritesNeitherTheClassificationNorItsStates)
{
    classe->setParam(QStringLiteral("Data1"), 0);
    classe->open();
    classe->insert();
    const int chave = FiscalClassification::novaChave();
    classe->setValue(QStringLiteral("CF_REGISTRO"), chave);
    classe->setValue(QStringLiteral("CF_CODIGO"), QStringLiteral("1234.56.78"));
    uf->setParam(QStringLiteral("Data1"), chave);
    uf->open();
    FiscalClassification::acrescentarEstados(*uf, chave, QString());
    // A classification row with the same key already stored makes the
    // insert fail after the state rows could have gone in.
    exec(QStringLiteral("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CF_CODIGO) values (%1, 'X')")
             .arg(chave));
    // gravar must be all or nothing: after the failure no state row is stored, classe is still in
    // Insert and the typed code is intact. That is what lets the same two data sets be saved again
    // further down, without refilling them, once the clashing row is deleted.
    EXPECT_THROW(FiscalClassification::gravar(*classe, *uf), db::DatabaseError);
    EXPECT_EQ(scalar("select count(*) from CLASSIFICACAO_FISCAL_UF").toInt(), 0);
    EXPECT_EQ(classe->state(), db::DataSet::State::Insert);
    EXPECT_EQ(classe->value(QStringLiteral("CF_CODIGO")).toString(), QStringLiteral("1234.56.78"));
    // Retried under a free key, everything goes in.
    exec(QStringLiteral("delete from CLASSIFICACAO_FISCAL where CF_REGISTRO = %1").arg(chave));
    FiscalClassification::gravar(*classe, *uf);
    EXPECT_EQ(scalar("select count(*) from CLASSIFICACAO_FISCAL_UF").toInt(), 27);
}

TEST_F(FiscalClassificationTest, ReplicateChangesOnlyTheSelectedStates)
{
    const int chave = nova(QStringLiteral("0101.10.00"));
    // nova() leaves classe opened with Data1 at 0, so the stored row is loaded by its key before
    // edit(). uf still has the new key in its Data1 and only needs reopening.
    classe->close();
    classe->setParam(QStringLiteral("Data1"), chave);
    classe->open();
    uf->close();
    uf->open();
    classe->edit();
    const QStringList& e = FiscalClassification::estados();
    // replicar takes row positions in uf, not state codes. The index in estados() serves as the
    // position because the rows are stored in that same order. SP stands before RJ on purpose of
    // the check: the selection need not be sorted.
    const QList<int> linhas{int(e.indexOf("MG")), int(e.indexOf("SP")), int(e.indexOf("RJ"))};
    FiscalClassification::replicar(*uf, linhas, Decimal(40), Decimal(12), Decimal(0));
    FiscalClassification::gravar(*classe, *uf);
    EXPECT_EQ(scalar("select count(*) from CLASSIFICACAO_FISCAL_UF where CF_SAI_IVA_ST = 40 and "
                     "CF_SAI_ALIQUOTA_ICMS = 12 and CF_SAI_REDUCAO_BASE = 0")
                  .toInt(),
              3);
    EXPECT_EQ(scalar("select list(UF_DESTINO) from (select UF_DESTINO from CLASSIFICACAO_FISCAL_UF "
                     "where CF_SAI_IVA_ST = 40 order by UF_DESTINO)")
                  .toString(),
              QStringLiteral("MG,RJ,SP"));
    // 27 states less the 3 selected leaves 24, which still hold the 0 that new state rows start
    // with.
    EXPECT_EQ(scalar("select count(*) from CLASSIFICACAO_FISCAL_UF where CF_SAI_IVA_ST = 0").toInt(), 24);
}

TEST_F(FiscalClassificationTest, DeleteTakesTheStatesAlong)
{
    const int chave = nova(QStringLiteral("0101.10.00"));
    // A second classification shows that the delete is limited to one key: of 2 classifications
    // and 54 state rows, 1 and 27 must remain.
    nova(QStringLiteral("0202.20.00"));
    classe->close();
    classe->setParam(QStringLiteral("Data1"), chave);
    classe->open();
    FiscalClassification::excluir(*classe);
    EXPECT_EQ(scalar("select count(*) from CLASSIFICACAO_FISCAL").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from CLASSIFICACAO_FISCAL_UF").toInt(), 27);
}

TEST_F(FiscalClassificationTest, InternalRateFlagsAndCodeDigits)
{
    // simNao ignores case and surrounding blanks, so " n" gives "N". Other text, such as "x",
    // gives a result that tests as false instead of falling back to "N".
    EXPECT_EQ(FiscalClassification::simNao("s"), QStringLiteral("S"));
    EXPECT_EQ(FiscalClassification::simNao(" n"), QStringLiteral("N"));
    EXPECT_FALSE(FiscalClassification::simNao("x"));
    EXPECT_FALSE(FiscalClassification::simNao(""));
    // Points, hyphens, commas and blanks are all dropped, which is what allows codes typed in
    // different ways to be compared by their digits.
    EXPECT_EQ(FiscalClassification::codigoSemPontuacao("8471.30-1,2 "), QStringLiteral("84713012"));
}

TEST_F(FiscalClassificationTest, UpdateProductsCopiesTaxationToTheUsersCompaniesMatchingDigits)
{
    // Key 7 has code '010' here while the classification is given '060' below. The two differ so
    // that the final check can tell the sources apart: ICM_REGISTRO comes from the argument 7,
    // RTC_CODIGO from the classification.
    exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO) values (7, '010', 'Com ST')");
    const int chave = nova(QStringLiteral("8471.30.12"));
    exec(QStringLiteral(
             "update CLASSIFICACAO_FISCAL set CF_SAI_ALIQUOTA_ICMS = 18, CF_SAI_RTC_CODIGO = '060', "
             "CF_ENT_ALIQUOTA_IPI = 5, CF_ENT_RTI_CODIGO = '050', RTP_SAI_CODIGO_PIS = '01', "
             "CF_ENT_CEST = '0100100' where CF_REGISTRO = %1")
             .arg(chave));
    // With and without points, in two companies; and one of another code.
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CLASSFISCAL, PR_ALQICMS) values (1, '0001', "
         "'8471.30.12', 0)");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CLASSFISCAL, PR_ALQICMS) values (2, '0002', "
         "'84713012', 0)");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CLASSFISCAL, PR_ALQICMS) values (3, '0003', "
         "'8471.30.12', 0)");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CLASSFISCAL, PR_ALQICMS) values (4, '0001', "
         "'8471.30.13', 0)");
    // The rates were written by SQL behind the data set's back, so classe is reopened to pick them
    // up before atualizarProdutos reads it.
    classe->close();
    classe->setParam(QStringLiteral("Data1"), chave);
    classe->open();
    QList<std::pair<int, int>> passos;
    // The callback receives the products done and the total to do. The total counts matching
    // products only, so it ends at 2 of 2 although four are stored.
    const int feitos = FiscalClassification::atualizarProdutos(
        *classe, 7, {QStringLiteral("0001"), QStringLiteral("0002")}, [&](int feito, int total) {
            passos << std::pair{feito, total};
        });
    EXPECT_EQ(feitos, 2);
    EXPECT_EQ(passos.last(), (std::pair{2, 2}));
    // Product 3 has the right code but belongs to company 0003, outside the list; product 4 is in
    // company 0001 but its code ends in 13.
    EXPECT_EQ(scalar("select list(PR_REGISTRO) from (select PR_REGISTRO from PRODUTOS where PR_ALQICMS = 18 "
                     "order by PR_REGISTRO)")
                  .toString(),
              QStringLiteral("1,2"));
    // Product 2 was stored as '84713012' and ends with the punctuated code, so the match is by
    // digits but the classification's own spelling is written back. The cast keeps the decimal
    // places of the IPI rate out of the compared text.
    EXPECT_EQ(
        scalar("select PR_CLASSFISCAL || '|' || RTC_CODIGO || '|' || ICM_REGISTRO || '|' || IPI_REGISTRO || "
               "'|' || RTP_SAI_CODIGO_PIS || '|' || cast(PR_ALIQIPICOMP as integer) from PRODUTOS where "
               "PR_REGISTRO = 2")
            .toString(),
        QStringLiteral("8471.30.12|060|7|050|01|5"));
    // The CEST is not copied.
    EXPECT_TRUE(scalar("select PR_ENT_CEST from PRODUTOS where PR_REGISTRO = 1").isNull());
    // Every company when the user is not limited.
    EXPECT_EQ(FiscalClassification::atualizarProdutos(*classe, 7, {}), 3);
}

}  // namespace
}  // namespace kv::registries
