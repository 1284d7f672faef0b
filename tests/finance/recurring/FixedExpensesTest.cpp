/*
 * Runs FixedExpenses against the fixture's database and reads back what it leaves there. The dates
 * of a forecast are checked on their own; the saves and deletes are checked through the rows in
 * the expense, title, title item and audit tables. SetUp puts in the supplier, expense code and
 * title type that a forecast refers to, and despesa() builds an entry that passes every check,
 * which each test then spoils or varies. The forecast type also sits in the company configuration,
 * so a test that changes it has to put it back.
 */
#include "RecurringFixture.h"

#include "finance/recurring/FixedExpenses.h"
#include "finance/recurring/RecurringRuleError.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

// Supplier 4, expense code 1.2 (key 30), forecast payable type 9.
class FixedExpensesTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        // The configured type and the TIPOS row inserted below carry the same key, 9. With 0 here
        // a save with forecast is refused, as ForecastRefusalsWriteNothing shows.
        configuracaoEmpresa().codigos.insert(QStringLiteral("TP_REGISTRO_PAGAR"), 9);
        exec(QStringLiteral("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (4, "
                            "'0001', '00004', 'Luz e Força SA')"));
        exec(QStringLiteral("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (30, "
                            "'0001', 1, 2, 'Energia elétrica')"));
        exec(QStringLiteral(
            "insert into TIPOS (TP_REGISTRO, CECODEMP, TP_DESCRICAO) values (9, '0001', 'Previsão')"));
    }
    // The default period is 30 days, less than one month of 30.4375, so it gives a single title.
    // One day more gives two.
    static FixedExpenses::Despesa despesa(QDate inicio = QDate(2024, 1, 15), QDate termino = QDate(2024, 2, 14))
    {
        FixedExpenses::Despesa d;
        d.descricao = QStringLiteral("conta de luz");
        d.cadastro = QDate(2024, 1, 2);
        d.inicio = inicio;
        d.termino = termino;
        // Day 30 exists in January but not in February, so a two-month forecast also runs into the
        // month-end cap.
        d.dia = 30;
        d.valor = dec("412.37");
        d.fornecedor = 4;
        d.despesa = 30;
        d.documento = QStringLiteral("uc-88");
        d.conta = 0;
        return d;
    }
    // One string for all titles, by due date. The inner join leaves out a title without an item
    // and repeats one with several, so a wrong number of items shows up too. DE_REGISTRO goes
    // through coalesce because in SQL a null operand makes the whole concatenation null, and list
    // skips nulls: the title would vanish from the text.
    QString titulos()
    {
        return scalar(QStringLiteral(
                          "select list(L, ' ; ') from (select cast(T.TI_DTAVENCIMENTO as date) || ' ' || "
                          "T.TP_REGISTRO || ' ' || T.TI_GERADOAUTO || ' ' || T.TI_DUPLICATA || ' ' || "
                          "cast(T.TI_DTAEMISSAO as date) || ' ' || T.TI_VLRTITULO || ' ' || coalesce(T.DE_REGISTRO, "
                          "'-') || ' [' || I.IT_RECEITA || ' ' || I.IT_DESCRICAO || ' ' || I.DS_REGISTRO || ']' L from "
                          "FORTITULOS T join FORTITITENS I on I.TI_REGISTRO = T.TI_REGISTRO order by "
                          "T.TI_DTAVENCIMENTO)"))
            .toString();
    }
    // The name is pasted into the statement, not bound, so pass a literal table name.
    int linhas(const char* tabela)
    {
        return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))).toInt();
    }
};

// One title a month from the start month, as many as whole months of
// 30.4375 days plus one; the day capped at the month's end.
TEST_F(FixedExpensesTest, ForecastDueDates)
{
    struct Caso {
        QDate inicio, termino;
        int dia;
        QList<QDate> primeiroEUltimo;
        int quantos;
    };
    // Worked cases: 15 Jan to 14 Feb is 30 days, 30 / 30.4375 = 0.99, no whole month, plus one = 1
    // title; to 15 Feb it is 31 days, 1.02, so 2. The year 2023 up to 1 Jan 2024 is 365 days,
    // 11.99, so 12; one day later 366 days give 12.02, so 13. The first due date may lie before
    // the start: day 10 with a start on the 15th still gives 10 January.
    const Caso casos[] = {
        {QDate(2024, 1, 15), QDate(2024, 2, 14), 10, {QDate(2024, 1, 10), QDate(2024, 1, 10)}, 1},
        {QDate(2024, 1, 15), QDate(2024, 2, 15), 10, {QDate(2024, 1, 10), QDate(2024, 2, 10)}, 2},
        {QDate(2023, 1, 1), QDate(2023, 12, 31), 5, {QDate(2023, 1, 5), QDate(2023, 12, 5)}, 12},
        {QDate(2023, 1, 1), QDate(2024, 1, 1), 5, {QDate(2023, 1, 5), QDate(2023, 12, 5)}, 12},
        {QDate(2023, 1, 1), QDate(2024, 1, 2), 5, {QDate(2023, 1, 5), QDate(2024, 1, 5)}, 13},
        {QDate(2023, 2, 1), QDate(2023, 2, 28), 30, {QDate(2023, 2, 28), QDate(2023, 2, 28)}, 1},
        {QDate(2024, 2, 1), QDate(2024, 3, 5), 30, {QDate(2024, 2, 29), QDate(2024, 3, 30)}, 2},
        {QDate(2024, 11, 20), QDate(2025, 1, 20), 30, {QDate(2024, 11, 30), QDate(2025, 1, 30)}, 3},
    };
    for (const Caso& k : casos) {
        const QList<QDate> d = FixedExpenses::vencimentosDaPrevisao(k.inicio, k.termino, k.dia);
        // This has to be an ASSERT: first() and last() below may not be called on an empty list.
        ASSERT_EQ(d.size(), k.quantos) << k.inicio.toString().toStdString();
        EXPECT_EQ(d.first(), k.primeiroEUltimo.first());
        EXPECT_EQ(d.last(), k.primeiroEUltimo.last());
    }
    EXPECT_TRUE(FixedExpenses::vencimentosDaPrevisao(QDate(2024, 1, 1), QDate(), 5).isEmpty());
}

// The save's refusals in order; a new expense with its forecast titles in
// one unit; No saves it alone; a delete leaves the titles; both audited.
TEST_F(FixedExpensesTest, SaveWithForecastTitles)
{
    // Two rules are broken at once, start date and supplier, and the start date is reported. Each
    // step then mends or changes one thing to reach the next rule. 1 March lies after the end of
    // 14 February, so the interval is refused; with the end date cleared that rule no longer
    // applies and the supplier is reached.
    FixedExpenses::Despesa d = despesa();
    d.inicio = QDate();
    d.fornecedor = 0;
    EXPECT_EQ(FixedExpenses::recusa(d), QStringLiteral("Data de Inicio deve ser preenchida."));
    d.inicio = QDate(2024, 3, 1);
    EXPECT_EQ(FixedExpenses::recusa(d), QStringLiteral("Intervalo de datas inválida."));
    d.termino = QDate();
    EXPECT_EQ(FixedExpenses::recusa(d), QStringLiteral("O Fornecedor deve ser informado!!!"));
    // gravar applies the same rules itself, so a caller that skips recusa still writes nothing.
    EXPECT_THROW(FixedExpenses::gravar(d, true), RecurringRuleError);
    EXPECT_EQ(linhas("FIXOSDESPESAS"), 0);

    FixedExpenses::Despesa nova = despesa(QDate(2024, 1, 15), QDate(2024, 2, 15));
    const int registro = FixedExpenses::gravar(nova, true);
    EXPECT_GT(registro, 0);
    // The title is issued on the start date, 15 January, not on the registration date of 2
    // January. Expense code 1.2 becomes 001002, three digits for each part, and the document keeps
    // the case it was typed in.
    EXPECT_EQ(titulos(), QStringLiteral("2024-01-30 9 S uc-88 2024-01-15 412.3700 - [001002 Energia elétrica 30] ; "
                                        "2024-02-29 9 S uc-88 2024-01-15 412.3700 - [001002 Energia elétrica 30]"));
    // The expense row, unlike its titles, holds description and document in upper case.
    EXPECT_EQ(scalar(QStringLiteral("select FD_DESCRICAO || '|' || FD_MES || '|' || FD_DIA || '|' || FD_TIPO || "
                                    "'|' || FD_DOCUMENTO || '|' || CECODEMP from FIXOSDESPESAS"))
                  .toString(),
              QStringLiteral("CONTA DE LUZ|0|30|D|UC-88|0001"));

    FixedExpenses::Despesa semPrevisao = despesa();
    FixedExpenses::gravar(semPrevisao, false);
    EXPECT_EQ(linhas("FORTITULOS"), 2) << "No saves the row without titles";
    // Deletes the first expense; the row that remains is the one saved without forecast.
    FixedExpenses::excluir(registro);
    EXPECT_EQ(linhas("FIXOSDESPESAS"), 1);
    EXPECT_EQ(linhas("FORTITULOS"), 2) << "the titles stay";
    EXPECT_EQ(scalar(QStringLiteral("select list(OPERACAO, '') from (select OPERACAO from TABLOG where "
                                    "NOME_TABELA = 'FIXOSDESPESAS' and CHAVE_PRIMARIA = 'FD_REGISTRO=%1' order by "
                                    "OPERACAO desc)")
                         .arg(registro))
                  .toString(),
              QStringLiteral("ID"));
}

// A forecast that cannot be made writes neither the titles nor the row.
TEST_F(FixedExpensesTest, ForecastRefusalsWriteNothing)
{
    // preparar may spoil the entry, the configuration or the table itself, so it runs after
    // despesa() and before the save.
    struct Caso {
        std::function<void(FixedExpenses::Despesa&)> preparar;
        QString texto;
    };
    // The constraint case stands last because the constraint stays on the table for whatever is
    // saved after it. It compares with upper case text, as that is how gravar stores the
    // description.
    const QList<Caso> casos = {
        {[](FixedExpenses::Despesa& d) { d.despesa = 0; },
         QStringLiteral("Não é possível gerar a previsão!\nDESPESA não informada.")},
        {[](FixedExpenses::Despesa&) { configuracaoEmpresa().codigos.insert(QStringLiteral("TP_REGISTRO_PAGAR"), 0); },
         QStringLiteral("Não é possível gerar a previsão!\nTIPO \"PREVISÃO\" A PAGAR não informado no configurador.")},
        {[this](FixedExpenses::Despesa&) {
             // The row itself cannot be written: the titles go with it.
             exec(QStringLiteral("alter table FIXOSDESPESAS add constraint CK_TESTE_SEM_LUZ check (FD_DESCRICAO <> "
                                 "'CONTA DE LUZ')"));
         },
         QString()},
    };
    for (const Caso& k : casos) {
        FixedExpenses::Despesa d = despesa();
        k.preparar(d);
        // A rule refusal must carry the exact text of its case. A database error is accepted just
        // for the case that has no text, where the row itself is rejected.
        try {
            FixedExpenses::gravar(d, true);
            ADD_FAILURE() << k.texto.toStdString();
        } catch (const RecurringRuleError& e) {
            EXPECT_EQ(e.message(), k.texto);
        } catch (const db::DatabaseError&) {
            EXPECT_TRUE(k.texto.isEmpty());
        }
        // The configuration outlives the round, so the type zeroed by the second case is restored
        // before the next save.
        configuracaoEmpresa().codigos.insert(QStringLiteral("TP_REGISTRO_PAGAR"), 9);
        // Counts cannot be negative, so a sum of 0 means that all three tables are empty.
        EXPECT_EQ(linhas("FIXOSDESPESAS") + linhas("FORTITULOS") + linhas("FORTITITENS"), 0) << k.texto.toStdString();
    }
}

}  // namespace
}  // namespace kv::finance::recurring
