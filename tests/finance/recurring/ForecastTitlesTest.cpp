/*
 * Checks how a fixed revenue item becomes forecast titles: first the due dates alone, from
 * vencimentos, then the titles that gerar writes to CLITITULOS and CLITITITENS. The fixture sets
 * up the forecast type, a client and a revenue account, which the written titles repeat in their
 * columns. The last test takes the forecast type away and expects a refusal with no title left
 * behind.
 */
#include "finance/recurring/ForecastTitles.h"
#include "RecurringFixture.h"
#include "finance/recurring/RecurringRuleError.h"
#include "support/QStringPrinting.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class ForecastTitlesTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        // The value 9 comes back as TP_REGISTRO in the written titles, and gerar refuses to run
        // without this entry.
        configuracaoEmpresa().codigos.insert(QStringLiteral("TP_REGISTRO_RECEBER"), 9);
        cliente(1, "00001", "PADARIA");
        insert(
            "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (?, '0001', 1, "
            "2, 'SERVICOS')",
            {31});
    }
    // Makes an item of 350.50 whose start, end, due day and months are the caller's. The due date
    // tests vary just these four.
    static FixedRevenues::Item itemDe(QDate inicio, QDate termino, int dia, QList<int> meses)
    {
        FixedRevenues::Item it = item("350.50", 1, 0, inicio);
        it.termino = termino;
        it.vencimento = dia;
        // The months are cleared first, so that the ones given are the whole choice whatever
        // item() had set.
        it.meses.fill(false);
        // Months count from 1 and the list from 0: March, m = 3, sets index 2.
        for (int m : meses)
            it.meses[m - 1] = true;
        return it;
    }
    // Dates are compared as text, so that a failed check prints them in a readable form.
    static QStringList datas(const QList<QDate>& d)
    {
        QStringList out;
        for (const QDate& x : d)
            out << x.toString(QStringLiteral("dd/MM/yyyy"));
        return out;
    }
};

TEST_F(ForecastTitlesTest, DueDatesOfTheWalk)
{
    struct Caso {
        const char* nome;
        QDate inicio, termino;
        int dia;
        QList<int> meses;
        QStringList esperado;
    };
    const QList<int> todos{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The start counts by its month, not its day: a start on 15/01 with due day 10 still gives
    // 10/01. The end counts to the day: with an end on 05/03 the date 10/03 is dropped. A due day
    // past the end of the month moves back to its last day, so 31 gives 29/02/2024 and 28/02/2023,
    // and March is on 31 again. Without an end date there are no dates, not an endless row.
    const Caso casos[] = {
        {"three months",
         QDate(2024, 1, 15),
         QDate(2024, 3, 31),
         10,
         todos,
         {"10/01/2024", "10/02/2024", "10/03/2024"}},
        {"day 31, leap February",
         QDate(2024, 1, 15),
         QDate(2024, 3, 31),
         31,
         todos,
         {"31/01/2024", "29/02/2024", "31/03/2024"}},
        {"day 31, February", QDate(2023, 2, 1), QDate(2023, 2, 28), 31, todos, {"28/02/2023"}},
        {"end before the March due day",
         QDate(2024, 1, 15),
         QDate(2024, 3, 5),
         10,
         {1, 2, 3},
         {"10/01/2024", "10/02/2024"}},
        {"only March", QDate(2024, 1, 15), QDate(2024, 3, 31), 10, {3}, {"10/03/2024"}},
        {"across the year",
         QDate(2024, 11, 1),
         QDate(2025, 2, 28),
         5,
         todos,
         {"05/11/2024", "05/12/2024", "05/01/2025", "05/02/2025"}},
        {"no end date", QDate(2024, 1, 15), QDate(), 10, todos, {}},
    };
    for (const Caso& c : casos) {
        // Names the case in a failure message, since the cases share one check.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(datas(ForecastTitles::vencimentos(itemDe(c.inicio, c.termino, c.dia, c.meses))),
                  c.esperado);
    }
}

TEST_F(ForecastTitlesTest, TitlesWrittenThroughTheTitleServiceInOneUnit)
{
    ForecastTitles::Pedido p;
    p.cliente = 1;
    p.razao = QStringLiteral("PADARIA LTDA");
    p.receita = 31;
    p.item = itemDe(QDate(2024, 1, 15), QDate(2024, 3, 31), 10, {1, 2, 3});
    // The item is also stored as a fixed entry of client 1, and fixo takes what lancamento returns
    // for it.
    p.fixo = lancamento(1, {p.item});
    const QList<int> titulos = ForecastTitles::gerar(p);
    ASSERT_EQ(titulos.size(), 3);
    QSqlQuery q(db());
    // One row per title, by due date. The subselects add the number of its items and their text,
    // and coalesce makes a missing invoice visible as 'null'.
    ASSERT_TRUE(q.exec(QStringLiteral(
        "select T.TI_DUPLICATA, T.TI_DTAEMISSAO, T.TI_DTAVENCIMENTO, cast(T.TI_VLRTITULO as varchar(20)), "
        "T.TP_REGISTRO, T.TI_GERADOAUTO, coalesce(cast(T.NF_REGISTRO as varchar(10)), 'null'), T.CECODEMP, "
        "T.CFCODIGO, T.TI_PORTADOR, (select count(*) from CLITITITENS I where I.TI_REGISTRO = "
        "T.TI_REGISTRO), "
        "(select list(I.IT_RECEITA || ' ' || I.RE_REGISTRO || ' ' || I.IT_DESCRICAO) from CLITITITENS I "
        "where "
        "I.TI_REGISTRO = T.TI_REGISTRO) from CLITITULOS T order by T.TI_DTAVENCIMENTO")));
    QStringList linhas;
    while (q.next()) {
        QStringList c;
        // The twelve columns are read by position. A date may arrive as QDate or QDateTime, and
        // both are cut to day and month, so the check doesn't depend on the type the driver picks.
        for (int i = 0; i < 12; ++i)
            c << (q.value(i).metaType().id() == QMetaType::QDateTime ||
                          q.value(i).metaType().id() == QMetaType::QDate
                      ? q.value(i).toDate().toString(QStringLiteral("dd/MM"))
                      : q.value(i).toString().trimmed());
        linhas << c.join(QLatin1Char('|'));
    }
    // The three titles differ in number and due date alone. Each has the issue date 15/01, the day
    // the item starts, even where the due date 10/01 lies before it. The item text begins with
    // 001002: the account codes 1 and 2, each filled to three digits.
    EXPECT_EQ(linhas,
              (QStringList{"000001|15/01|10/01|350.5000|9|S|null|0001|1|PADARIA LTDA|1|001002 31 SERVICOS",
                           "000002|15/01|10/02|350.5000|9|S|null|0001|1|PADARIA LTDA|1|001002 31 SERVICOS",
                           "000003|15/01|10/03|350.5000|9|S|null|0001|1|PADARIA LTDA|1|001002 31 SERVICOS"}));
}

TEST_F(ForecastTitlesTest, WithoutTheForecastTypeNothingIsWritten)
{
    configuracaoEmpresa().codigos.remove(QStringLiteral("TP_REGISTRO_RECEBER"));
    ForecastTitles::Pedido p;
    p.cliente = 1;
    p.item = itemDe(QDate(2024, 1, 15), QDate(2024, 3, 31), 10, {1, 2, 3});
    try {
        ForecastTitles::gerar(p);
        // Reached only when gerar doesn't throw; without it a missing refusal would pass unseen.
        ADD_FAILURE() << "written";
    } catch (const RecurringRuleError& e) {
        EXPECT_EQ(e.message(), ForecastTitles::semTipoPrevisao());
    }
    // The refusal has to leave the table empty, so a check made after the first insert would need
    // a rollback to pass.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CLITITULOS")).toInt(), 0);
}

}  // namespace
}  // namespace kv::finance::recurring
