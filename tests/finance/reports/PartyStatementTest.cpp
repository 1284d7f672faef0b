/*
 * Runs the party statement and checks its lines, one per party and company, whose columns
 * COLUNA_01 to COLUNA_12 each sum the titles of one date range. A single filter and the run key
 * "3" go through three runs: the clients by month, two chosen ranges with settled titles only, and
 * the suppliers. After each run linhas is called again to get that run's rows.
 */
#include "db/DataSet.h"
#include "finance/reports/CashFlowFixture.h"
#include "finance/reports/PartyStatementRun.h"
#include "support/QStringPrinting.h"

namespace kv::finance::reports {
namespace {

using test::dec;

class PartyStatementTest : public test::CashFlowTest {};

TEST_F(PartyStatementTest, MonthlyColumnsSumEachPartysTitlesPerCompany)
{
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) VALUES (2, '0001', '00002', 'SEM "
         "TITULOS')");
    // Due on the last day of May, so COLUNA_05 of company 0002 matches only if a range includes
    // its end date.
    tituloQuitado(false, "0002", QDate(2024, 5, 31), "45.00");
    PartyStatementFilter f;
    f.colunas = PartyStatementRun::mesesDoAno(2024);
    // The ranges count from 0 and the columns from 1, so this one feeds COLUNA_02. It ends on the
    // 29th because 2024 is a leap year.
    EXPECT_EQ(f.colunas[1], qMakePair(QDate(2024, 2, 1), QDate(2024, 2, 29)));
    f.data = DataFluxo::Vencimento;
    f.situacao = SituacaoFluxo::Todos;
    f.tipo = QStringLiteral("C");
    f.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
    PartyStatementRun::executar(f, QStringLiteral("3"), QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    auto r = PartyStatementRun::linhas(QStringLiteral("3"));
    ASSERT_EQ(r->recordCount(), 2)
        << "one line per company of the client with titles; none for a client without";
    for (r->first(); !r->eof(); r->next()) {
        const QString empresa = r->field("CECODEMP").asString();
        EXPECT_EQ(r->field("DESCRICAO").asString(), "PADARIA PAO BOM LTDA");
        for (int m = 1; m <= 12; ++m) {
            // Picks titles by month and year instead of by a date range, so a wrong range bound
            // cannot slip into the expected value too.
            const Decimal esperado =
                soma(QStringLiteral("select coalesce(sum(TI_VLRTITULO), 0) from CLITITULOS where "
                                    "CECODEMP = '%1' and CFCODIGO = 1 and extract(month from "
                                    "TI_DTAVENCIMENTO) = %2 and extract(year from TI_DTAVENCIMENTO) = 2024")
                         .arg(empresa)
                         .arg(m));
            EXPECT_EQ(r->field(QStringLiteral("COLUNA_%1").arg(m, 2, 10, QLatin1Char('0'))).asDecimal(),
                      esperado)
                << empresa.toStdString() << " " << m;
        }
    }

    // Specific columns 1 and 2 only: the others get nothing; settled only.
    f.colunas = {{QDate(2024, 3, 1), QDate(2024, 3, 3)}, {QDate(2024, 3, 4), QDate(2024, 3, 31)}};
    f.situacao = SituacaoFluxo::Quitados;
    f.codigos = {1};
    PartyStatementRun::executar(f, QStringLiteral("3"), QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    r = PartyStatementRun::linhas(QStringLiteral("3"));
    ASSERT_EQ(r->recordCount(), 2);
    r->first();
    EXPECT_EQ(r->field("CECODEMP").asString(), "0001");
    // The ranges split March between the 3rd and the 4th, and the settled 200.00 of company 0001
    // falls in the second.
    EXPECT_EQ(r->field("COLUNA_01").asDecimal(), dec("0"));
    EXPECT_EQ(r->field("COLUNA_02").asDecimal(), dec("200.00"));
    for (int m = 3; m <= 12; ++m)
        EXPECT_EQ(r->field(QStringLiteral("COLUNA_%1").arg(m, 2, 10, QLatin1Char('0'))).asDecimal(),
                  dec("0"));
    r->next();
    EXPECT_EQ(r->field("COLUNA_02").asDecimal(), dec("9.99"));

    // Any other kind, an empty one too, reads the suppliers.
    f.tipo.clear();
    // An empty code list does not limit the parties.
    f.codigos.clear();
    f.colunas = PartyStatementRun::mesesDoAno(2024);
    f.situacao = SituacaoFluxo::Todos;
    PartyStatementRun::executar(f, QStringLiteral("3"), QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    r = PartyStatementRun::linhas(QStringLiteral("3"));
    ASSERT_EQ(r->recordCount(), 2);
    EXPECT_EQ(r->field("DESCRICAO").asString(), "MOINHO TRIGO LTDA");
    Decimal marco;
    for (r->first(); !r->eof(); r->next())
        marco += r->field("COLUNA_03").asDecimal();
    // This sum has no date condition. It matches COLUNA_03 only while all supplier titles of the
    // two companies fall due in March 2024, so adding one for another month to the fixture would
    // break it.
    EXPECT_EQ(marco, soma("select sum(TI_VLRTITULO) from FORTITULOS where CECODEMP in ('0001', '0002')"));
}

}  // namespace
}  // namespace kv::finance::reports
