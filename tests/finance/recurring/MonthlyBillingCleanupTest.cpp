/*
 * Checks what a new billing run clears from an earlier one: apagarGerados deletes the generated
 * titles of the month with their invoices, but spares the clients who have already settled one,
 * and returns those clients. The fixture stores six titles and six invoices that differ in client,
 * due date, origin and settlement. Each case deletes inside a transaction that is rolled back, so
 * the cases share the same data. A second test compares the printed list of settled titles with a
 * stored file.
 */
#include "RecurringFixture.h"

#include "finance/recurring/MonthlyBillingCleanup.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

// An earlier run's April: client 1 paid one of its two titles, client 2 paid
// none, client 3 paid one late in the month; a May title and a title typed by
// hand are not the run's.
class MonthlyBillingCleanupTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        configuracaoEmpresa().EM_RAZAO = QStringLiteral("Marlo Serviços");
        configuracaoEmpresa().EM_CNPJ = QStringLiteral("012345678000199");
        cliente(1, "00001", "Alfa Ltda");
        cliente(2, "00002", "Beta");
        cliente(3, "00003", "Companhia de Monitoramento Eletrônico SA");
        exec(QStringLiteral("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_DESCRICAO) values (1, '0001', "
                            "'Duplicata')"));
        // Invoices made by a run, against number 22 below, which was typed by hand and belongs to
        // title 5.
        for (int nf : {10, 11, 20, 21, 30})
            nota(nf, "S");
        nota(22, "N");
        // Title 1 is the settled one of client 1, and title 2 is open. Both must stay when the
        // whole month is cleared.
        titulo(1, 1, "2024-04-10", "S", "S", 10, "1234.50", "2024-04-12");
        titulo(2, 1, "2024-04-20", "S", "N", 11, "80.00");
        titulo(3, 2, "2024-04-10", "S", nullptr, 20, "80.00");
        titulo(4, 2, "2024-05-10", "S", "N", 21, "80.00");
        titulo(5, 2, "2024-04-15", nullptr, "N", 22, "80.00");
        titulo(6, 3, "2024-04-25", "S", "S", 30, "1234567890.12", "2024-04-30");
    }
    void nota(int registro, const char* automatica)
    {
        insert("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_GERADAAUTO, NF_TIPO) "
               "values "
               "(?, '0001', ?, '1', ?, 'S')",
               {registro, registro, QString::fromLatin1(automatica)});
    }
    // Stores a title whose automatic flag, settled flag and settlement date may be missing.
    void titulo(int registro, int cliente, const char* vencimento, const char* automatico,
                const char* baixado, int nf, const char* valor, const char* baixa = nullptr)
    {
        // A null pointer becomes an invalid QVariant, which is bound as SQL NULL. Title 3 thus has
        // NULL as its settled flag, not N, and title 5 has NULL as its automatic flag.
        auto texto = [](const char* t) { return t ? QVariant(QString::fromLatin1(t)) : QVariant(); };
        insert("insert into CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DTAEMISSAO, TI_DTAVENCIMENTO, "
               "TI_GERADOAUTO, TI_BAIXADO, NF_REGISTRO, TI_VLRTOTAL, TI_DTABAIXA, TP_REGISTRO) values (?, "
               "'0001', "
               "?, '2024-04-01', ?, ?, ?, ?, ?, ?, 1)",
               {registro, cliente, QString::fromLatin1(vencimento), texto(automatico), texto(baixado), nf,
                QString::fromLatin1(valor), texto(baixa)});
    }
    // April 2024 as conferir would give it, without a day range or a client. It is built by hand,
    // so no questions are asked.
    static MonthlyBilling::Conferido abril()
    {
        MonthlyBilling::Conferido c;
        c.mes = 4;
        c.ano = 2024;
        return c;
    }
    // The keys still in a table, in order and joined by commas. The inner select sorts them, so
    // the text can be compared directly.
    QString restantes(const char* tabela, const char* chave)
    {
        return scalar(QStringLiteral("select list(%2, ',') from (select %2 from %1 order by %2)")
                          .arg(QLatin1String(tabela), QLatin1String(chave)))
            .toString();
    }
};

// What is left after the clean-up of the whole month, of a day range and of
// one client.
TEST_F(MonthlyBillingCleanupTest, SettledTitlesKeepTheirClientsMonth)
{
    struct Caso {
        int de, ate, cliente;
        QSet<int> mantidos;
        const char* titulos;
        const char* notas;
    };
    // For the whole month, clients 1 and 3 keep their titles, and client 2 loses title 3 with
    // invoice 20. From day 1 to 12 the result is the same, but client 3 has nothing settled in the
    // range. For client 1 alone nothing goes. From day 16 to 31, title 1, due on the 10th, no
    // longer protects client 1, so title 2 goes with invoice 11. Titles 4 and 5 stay throughout:
    // one is due in May, the other was typed by hand.
    const Caso casos[] = {
        {0, 0, 0, {1, 3}, "1,2,4,5,6", "10,11,21,22,30"},
        {1, 12, 0, {1}, "1,2,4,5,6", "10,11,21,22,30"},
        {0, 0, 1, {1}, "1,2,3,4,5,6", "10,11,20,21,22,30"},
        {16, 31, 0, {3}, "1,3,4,5,6", "10,20,21,22,30"},
    };
    for (const Caso& k : casos) {
        // The rollback at the end of the loop brings the deleted rows back, so each case starts
        // from the data of SetUp. The checks between are EXPECT and not ASSERT, so a mismatch
        // still reaches it.
        ASSERT_TRUE(db().transaction());
        MonthlyBilling::Conferido c = abril();
        // A range is in force only when its first day is above 0; the cases with 0 and 0 mean the
        // whole month.
        c.dias = k.de > 0;
        c.diaInicial = k.de;
        c.diaFinal = k.ate;
        c.cliente = k.cliente;
        EXPECT_EQ(MonthlyBillingCleanup::apagarGerados(c), k.mantidos) << k.de << "-" << k.ate;
        EXPECT_EQ(restantes("CLITITULOS", "TI_REGISTRO"), QString::fromLatin1(k.titulos))
            << k.de << "-" << k.ate;
        EXPECT_EQ(restantes("NOTASAIDA", "NF_REGISTRO"), QString::fromLatin1(k.notas))
            << k.de << "-" << k.ate;
        ASSERT_TRUE(db().rollback());
    }
}

// The printed list of the month's settled titles, against its golden file:
// 138 dashes under the headings, and a name or value longer than its column
// is not cut. No settled title, no list.
TEST_F(MonthlyBillingCleanupTest, SettledListMatchesItsGoldenFile)
{
    // The second date is passed in, not taken from the clock, so the list is the same on any day.
    const QStringList linhas = MonthlyBillingCleanup::titulosBaixados(abril(), QDate(2024, 5, 2));
    QFile golden(QStringLiteral(KV_RECURRING_GOLDEN "/titulos_baixados.txt"));
    // Opened without the Text flag, so line ends are not translated and the comparison is byte for
    // byte.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The lines carry no line ends of their own. They are joined here, with one more newline at
    // the end to match the file.
    EXPECT_EQ((linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), golden.readAll());
    // Index 5 is the sixth line, the rule under the headings.
    EXPECT_EQ(linhas.at(5), QString(138, QLatin1Char('-')));

    MonthlyBilling::Conferido maio = abril();
    maio.mes = 5;
    // May does have a title, number 4, but it is open. The list is then wholly empty, without
    // headings.
    EXPECT_TRUE(MonthlyBillingCleanup::titulosBaixados(maio, QDate(2024, 5, 2)).isEmpty());
}

}  // namespace
}  // namespace kv::finance::recurring
