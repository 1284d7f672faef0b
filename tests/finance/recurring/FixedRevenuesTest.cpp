/*
 * Saves and deletes fixed revenue entries through FixedRevenues, without a window, and checks the
 * numbers given, the rows stored and the audit log. gravar writes the entry and its items as one
 * unit and puts the new numbers into the caller's object, so saving that object again changes the
 * same entry. The long test builds on this: each step works on what the one before it stored, and
 * the log is compared at the end for all of them.
 */
#include "RecurringFixture.h"

#include "db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class FixedRevenuesTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        cliente(1, "00001", "PADARIA");
        cliente(2, "00002", "MERCADO");
    }
    // The text is appended to the statement as it is, so a where clause may follow the table name.
    int contar(const QString& tabela)
    {
        return scalar(QStringLiteral("select count(*) from ") + tabela).toInt();
    }
};

TEST_F(FixedRevenuesTest, EntryThenItemsNumberedWithinTheEntry)
{
    FixedRevenues::Entrada e;
    e.cliente = 1;
    FixedRevenues::Item primeiro = item("150.25", 3);
    primeiro.email = QStringLiteral("contas@padaria.com.br");
    primeiro.complemento = QStringLiteral("SALA 2");
    e.itens = {primeiro, item("10", 4), item("20", 5)};
    EXPECT_EQ(FixedRevenues::gravar(e), 1);  // empty table: entry 1
    EXPECT_EQ(FixedRevenues::entradaDoCliente(1), 1);
    EXPECT_EQ(scalar(QStringLiteral("select CECODEMP || '/' || CFCODIGO from FIXOS_RECEITAS")).toString(),
              QStringLiteral("0001/1"));
    EXPECT_EQ(scalar(QStringLiteral("select list(IT_REGISTRO, ',') from (select IT_REGISTRO from "
                                    "FIXOS_RECEITAS_ITENS order by IT_REGISTRO)"))
                  .toString(),
              QStringLiteral("1,2,3"));
    // SSS stands for January, contract and active, in that order, and the 3 at the end is the base
    // month given to item().
    EXPECT_EQ(
        scalar(QStringLiteral("select cast(IT_VALOR as varchar(20)) || ' ' || IT_EMAIL || ' ' || "
                              "IT_COMPLEMENTO || ' ' || IT_JANEIRO || IT_CONTRATO || IT_ATIVO_INATIVO || ' ' "
                              "|| IT_MES_BASE from FIXOS_RECEITAS_ITENS where IT_REGISTRO = 1"))
            .toString(),
        QStringLiteral("150.2500 contas@padaria.com.br SALA 2 SSS 3"));

    // Items 1-3 listed, two added: 7 and 8.
    e.itens << item("30", 6) << item("40", 7);
    // The same object as before, now with its number, so this adds two items to entry 1 and does
    // not create another entry.
    FixedRevenues::gravar(e);
    // The added items are not numbered 4 and 5. Item numbers may have gaps, so don't derive one
    // from the position in the list.
    EXPECT_EQ(e.itens[3].registro, 7);
    EXPECT_EQ(e.itens[4].registro, 8);
    EXPECT_EQ(valorDoItem(1, 8), QStringLiteral("40.0000"));

    // Another entry has its own item 1.
    FixedRevenues::Entrada outra;
    outra.cliente = 2;
    outra.itens = {item("99", 1)};
    EXPECT_EQ(FixedRevenues::gravar(outra), 2);
    EXPECT_EQ(outra.itens[0].registro, 1);
    EXPECT_EQ(valorDoItem(2, 1), QStringLiteral("99.0000"));

    // An item no longer listed goes at the save.
    e.itens.removeAt(1);
    // Position 1 holds item 2. Of the five items four remain, and the others keep their numbers.
    FixedRevenues::gravar(e);
    EXPECT_EQ(contar(QStringLiteral("FIXOS_RECEITAS_ITENS where FR_REGISTRO = 1")), 4);

    // Deleting an entry takes its items with it, and only its items.
    FixedRevenues::excluir(1);
    // What is left is the entry of client 2 with its one item.
    EXPECT_EQ(contar(QStringLiteral("FIXOS_RECEITAS")), 1);
    EXPECT_EQ(contar(QStringLiteral("FIXOS_RECEITAS_ITENS")), 1);

    // Entry and items are in the audit log with their keys, each change once.
    // Rows of one delete are logged in no set order: listed by table and key.
    const auto log = [this](const char* operacao) {
        // The prefix would also match entries 10 and up, but this test creates just 1 and 2.
        // Sorting by length first puts the entry, whose key is shorter, before its items where the
        // table names are equal.
        return scalar(QStringLiteral("select list(NOME_TABELA || ':' || CHAVE_PRIMARIA, ' ') from (select "
                                     "NOME_TABELA, CHAVE_PRIMARIA from TABLOG where OPERACAO = '%1' and "
                                     "CHAVE_PRIMARIA starting with 'FR_REGISTRO=1' order by NOME_TABELA, "
                                     "char_length(CHAVE_PRIMARIA), CHAVE_PRIMARIA)")
                          .arg(QLatin1String(operacao)))
            .toString();
    };
    // Five items and one entry, each logged once, although the entry was saved three times.
    EXPECT_EQ(log("I"), QStringLiteral("FIXOS_RECEITAS:FR_REGISTRO=1 FIXOS_RECEITAS_ITENS:FR_REGISTRO=1,IT_REGISTRO=1 "
                                       "FIXOS_RECEITAS_ITENS:FR_REGISTRO=1,IT_REGISTRO=2 "
                                       "FIXOS_RECEITAS_ITENS:FR_REGISTRO=1,IT_REGISTRO=3 "
                                       "FIXOS_RECEITAS_ITENS:FR_REGISTRO=1,IT_REGISTRO=7 "
                                       "FIXOS_RECEITAS_ITENS:FR_REGISTRO=1,IT_REGISTRO=8"));
    EXPECT_EQ(log("U"), QString()) << "a save that changes nothing of a row logs nothing for it";
    // Item 2 was deleted by the save that no longer listed it, the other rows by excluir; the log
    // shows both in the same way.
    EXPECT_EQ(log("D"), QStringLiteral("FIXOS_RECEITAS:FR_REGISTRO=1 FIXOS_RECEITAS_ITENS:FR_REGISTRO=1,IT_REGISTRO=1 "
                                       "FIXOS_RECEITAS_ITENS:FR_REGISTRO=1,IT_REGISTRO=2 "
                                       "FIXOS_RECEITAS_ITENS:FR_REGISTRO=1,IT_REGISTRO=3 "
                                       "FIXOS_RECEITAS_ITENS:FR_REGISTRO=1,IT_REGISTRO=7 "
                                       "FIXOS_RECEITAS_ITENS:FR_REGISTRO=1,IT_REGISTRO=8"));
}

TEST_F(FixedRevenuesTest, AFailingItemLeavesNoRowAndKeepsWhatWasTyped)
{
    exec(QStringLiteral("CREATE EXCEPTION E_TESTE_ITEM 'item recusado'"));
    // Refuses the value 13 inside the database, after the entry and the first item have been
    // accepted, so the test needs a real rollback to pass.
    exec(QStringLiteral("CREATE TRIGGER T_TESTE_ITEM FOR FIXOS_RECEITAS_ITENS BEFORE INSERT AS BEGIN IF "
                        "(NEW.IT_VALOR = 13) THEN EXCEPTION E_TESTE_ITEM; END"));
    FixedRevenues::Entrada e;
    e.cliente = 1;
    e.itens = {item("10", 3), item("13", 3)};
    try {
        FixedRevenues::gravar(e);
        ADD_FAILURE() << "saved";
    } catch (const db::DatabaseError& err) {
        EXPECT_TRUE(err.message().contains(QStringLiteral("item recusado")));
    }
    // The entry and the item with value 10 were valid on their own and still must not remain.
    EXPECT_EQ(contar(QStringLiteral("FIXOS_RECEITAS")), 0);
    EXPECT_EQ(contar(QStringLiteral("FIXOS_RECEITAS_ITENS")), 0);
    // The caller's entry is as typed: new, its items unnumbered.
    EXPECT_EQ(e.registro, 0);
    // Numbers given during the failed save must not stay in the caller's object: they would name
    // rows that were rolled back, and the next save would take the entry for a stored one.
    EXPECT_EQ(e.itens[0].registro, 0);
    EXPECT_EQ(e.itens[1].valor, dec("13"));
}

}  // namespace
}  // namespace kv::finance::recurring
