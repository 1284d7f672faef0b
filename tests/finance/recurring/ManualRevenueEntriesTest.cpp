/*
 * Checks the rules for revenue entries typed by hand: gravar validates an entry, inserts or
 * updates it and logs the write, and consultar finds entries by company, period and client. The
 * tests start from one valid entry and change single fields of it. They then read the table and
 * the audit log directly, so that a wrong write can't hide behind the class's own reading.
 */
#include "finance/recurring/ManualRevenueEntries.h"
#include "RecurringFixture.h"
#include "finance/recurring/RecurringRuleError.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class ManualRevenueEntriesTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        cliente(1, "00001", "PADARIA");
        produto(7, "000012", "MANUTENCAO");
    }
    // An entry that passes each check of gravar. It leaves registro, fixo and item at their
    // defaults, which makes it a new entry tied to no fixed item.
    static ManualRevenueEntries::Lancamento valido()
    {
        ManualRevenueEntries::Lancamento l;
        l.cliente = 1;
        l.clienteDigitado = true;
        l.servico = 7;
        l.servicoDigitado = true;
        l.valor = dec("250.75");
        l.data = QDate(2024, 3, 15);
        return l;
    }
    // Joins the stored columns into one text, so that one comparison covers the row. In SQL a null
    // in any of them would make the whole text null, so the check also shows that they are filled.
    QString linha(int registro)
    {
        return scalar(QStringLiteral(
                          "select CECODEMP || '|' || CFCODIGO || '|' || PR_REGISTRO || '|' || "
                          "FR_REGISTRO || '|' || IT_REGISTRO || '|' || cast(LA_VALOR as varchar(20)) || "
                          "'|' || LA_DIA || '|' || LA_MES || '|' || LA_ANOS || '|' || FR_CONTRATO from "
                          "CLITITAVULSO where LA_REGISTRO = %1")
                          .arg(registro))
            .toString();
    }
};

TEST_F(ManualRevenueEntriesTest, SavedWithTheNumberTheDatabaseGaveAndLogged)
{
    // No fixed item: entry and item 0; 15/03 gives day 15, month 3 and its year.
    const int primeiro = ManualRevenueEntries::gravar(valido());
    EXPECT_EQ(primeiro, 1);
    EXPECT_EQ(linha(primeiro), QStringLiteral("0001|1|7|0|0|250.7500|15|3|2024|S"));

    // A negative amount is allowed; the refusals below stop an amount that was not given. The
    // values 4 and 2 show that the link to a fixed item is stored as it was set.
    ManualRevenueEntries::Lancamento negativo = valido();
    negativo.valor = dec("-10");
    negativo.fixo = 4;
    negativo.item = 2;
    const int segundo = ManualRevenueEntries::gravar(negativo);
    EXPECT_EQ(segundo, 2);
    EXPECT_EQ(linha(segundo), QStringLiteral("0001|1|7|4|2|-10.0000|15|3|2024|S"));

    // An edit keeps its number.
    negativo.registro = segundo;
    negativo.valor = dec("12");
    // With registro set, gravar updates that row and returns the same number; with the default it
    // inserts and returns a new one.
    EXPECT_EQ(ManualRevenueEntries::gravar(negativo), segundo);
    EXPECT_EQ(linha(segundo), QStringLiteral("0001|1|7|4|2|12.0000|15|3|2024|S"));

    // Each write is in the audit log, the edit with the one value it changed.
    EXPECT_EQ(scalar(QStringLiteral("select list(OPERACAO || CHAVE_PRIMARIA, ' ') from (select OPERACAO, "
                                    "CHAVE_PRIMARIA from TABLOG where NOME_TABELA = 'CLITITAVULSO' order by "
                                    "TB_REGISTRO)"))
                  .toString(),
              QStringLiteral("ILA_REGISTRO=1 ILA_REGISTRO=2 ULA_REGISTRO=2"));
    // The highest TB_REGISTRO belongs to the edit, the last write. The log has the amounts as -10
    // and 12, without the four decimals of the column.
    EXPECT_EQ(scalar(QStringLiteral("select list(CAMPO || ':' || VALOR_ANTIGO || '>' || VALOR_NOVO) from "
                                    "CAMPLOG where TB_REGISTRO = (select max(TB_REGISTRO) from TABLOG)"))
                  .toString(),
              QStringLiteral("LA_VALOR:-10>12"));
}

TEST_F(ManualRevenueEntriesTest, RefusalsWriteNothing)
{
    struct Caso {
        // Each case breaks one field of a valid entry, so the message it gets can come from that
        // field alone. Lambdas without captures convert to this plain function pointer.
        void (*mudar)(ManualRevenueEntries::Lancamento&);
        const char* mensagem;
    };
    // Client and service have two refusals each. A false flag means that nothing was typed, while
    // a key of 0 with the flag set means that the typed code matched no record.
    const Caso casos[] = {
        {[](ManualRevenueEntries::Lancamento& l) { l.clienteDigitado = false; },
         "Necessário informar o cliente."},
        {[](ManualRevenueEntries::Lancamento& l) { l.cliente = 0; }, "Cliente não encontrado."},
        {[](ManualRevenueEntries::Lancamento& l) { l.servicoDigitado = false; },
         "Necessário informar o serviço."},
        {[](ManualRevenueEntries::Lancamento& l) { l.servico = 0; }, "Serviço não encontrado."},
        {[](ManualRevenueEntries::Lancamento& l) { l.valor = Decimal(); },
         "Necessário informar o valor do item."},
        {[](ManualRevenueEntries::Lancamento& l) { l.data = QDate(); }, "Necessário informar a data."},
    };
    for (const Caso& c : casos) {
        // A fresh entry for each case keeps the damage of one from reaching the next.
        ManualRevenueEntries::Lancamento l = valido();
        c.mudar(l);
        try {
            ManualRevenueEntries::gravar(l);
            ADD_FAILURE() << c.mensagem;
        } catch (const RecurringRuleError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CLITITAVULSO")).toInt(), 0);
}

TEST_F(ManualRevenueEntriesTest, LookUpBindsItsValues)
{
    ManualRevenueEntries::Lancamento l = valido();
    const int marco = ManualRevenueEntries::gravar(l);
    l.data = QDate(2024, 3, 1);
    const int antes = ManualRevenueEntries::gravar(l);
    // The entry has no company field; gravar takes it from the configuration, so the third entry
    // belongs to 0002 while the first two belong to 0001.
    configuracaoEmpresa().CECODEMP = QStringLiteral("0002");
    l.data = QDate(2024, 3, 10);
    const int outra = ManualRevenueEntries::gravar(l);

    // The result follows the date and not the number: antes was saved second but is dated 01/03,
    // ahead of marco on 15/03. The empty dates set no limit.
    EXPECT_EQ(ManualRevenueEntries::consultar(QStringLiteral("0001"), {}, {}, false, 0),
              (QList<int>{antes, marco}));
    // An empty company takes in both companies. The period from 05/03 to 31/03 leaves out antes on
    // 01/03 and keeps outra on 10/03 and marco on 15/03.
    EXPECT_EQ(ManualRevenueEntries::consultar(QString(), QDate(2024, 3, 5), QDate(2024, 3, 31), false, 0),
              (QList<int>{outra, marco}));
    // A client code that gave no client filters by key 0.
    EXPECT_TRUE(ManualRevenueEntries::consultar(QStringLiteral("0001"), {}, {}, true, 0).isEmpty());
    // A company text is a value, not part of the statement.
    EXPECT_TRUE(
        ManualRevenueEntries::consultar(QStringLiteral("0001' or '1'='1"), {}, {}, false, 0).isEmpty());
}

}  // namespace
}  // namespace kv::finance::recurring
