/*
 * Checks which movements a bank statement selects and how it carries balances, straight from the
 * computed result and without printing. Tests enter movements with lanca() or the standard set
 * with periodo(), build a filter with filtro(), and read the rows and totals returned by
 * AccountStatement. Two dates drive the results: the day a movement was entered and the day it
 * cleared, where no clearing date means pending. The expected figures depend on the whole set, so
 * a new movement in periodo() changes several of them.
 */
#include "finance/bank/AccountStatement.h"
#include "finance/bank/BankMovements.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"

namespace kv::finance::bank {
namespace {

using S = AccountStatement;

using kv::test::dec;

class AccountStatementTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 70)");
    }

    // D is a deposit and raises the balance, C is a cheque or other payment and lowers it. In the
    // pending totals they appear the other way about in name: deposits under creditos, payments
    // under debitos. Leaving out efetiva makes the movement pending.
    int lanca(const char* tipo, const char* valor, QDate lancamento, QDate efetiva = {},
              const char* documento = "", const char* historico = "")
    {
        BankMovement m;
        m.conta = 7;
        m.tipo = QString::fromLatin1(tipo);
        m.valor = dec(valor);
        m.dataLancamento = lancamento;
        m.dataEfetiva = efetiva;
        m.documento = QString::fromLatin1(documento);
        m.historico = QString::fromLatin1(historico);
        return BankMovements().incluir(m);
    }

    // March 2026, with an old pending deposit, a movement entered before the
    // period and cleared in it, one cleared the day after the period, a
    // pending cheque and a pending deposit of 0.
    void periodo()
    {
        // The keys are kept in the members so that tests can name the expected rows. They are
        // entered out of date order, antes last, so that sorting by key would not pass for sorting
        // by date.
        antigo = lanca("D", "100", {2026, 2, 15});
        entrou = lanca("D", "200", {2026, 3, 5}, {2026, 3, 6});
        cheque = lanca("C", "50", {2026, 3, 10});
        zero = lanca("D", "0", {2026, 3, 12});
        depois = lanca("C", "30", {2026, 3, 20}, {2026, 4, 1});
        antes = lanca("D", "70", {2026, 2, 25}, {2026, 3, 2});
    }

    S::Filtro filtro(S::TipoData tipo, S::Pendentes pendentes = S::Pendentes::DoPeriodo)
    {
        S::Filtro f;
        f.conta = 7;
        f.inicio = {2026, 3, 1};
        f.fim = {2026, 3, 31};
        f.tipoData = tipo;
        f.pendentes = pendentes;
        return f;
    }

    static QList<int> registros(const QList<S::Movimento>& ms)
    {
        QList<int> r;
        for (const auto& m : ms)
            r << m.registro;
        return r;
    }

    // These stay 0 until periodo() runs, so a table of expected keys has to be built after that
    // call.
    int antigo = 0, entrou = 0, cheque = 0, zero = 0, depois = 0, antes = 0;
};

TEST_F(AccountStatementTest, EachKindOfDateAndPendingOptionSelectsItsMovements)
{
    periodo();
    // By entry date, antes is left out because it was entered in February, and depois counts as
    // pending under Somente because it clears after 31 March. By clearing date the uncleared rows
    // come first, then antes on 2 March and entrou on 6 March, while depois falls outside.
    const struct {
        S::TipoData tipo;
        S::Pendentes pendentes;
        QList<int> esperados;
        const char* caso;
    } casos[] = {
        {S::TipoData::Pagamento, S::Pendentes::DoPeriodo, {entrou, cheque, zero, depois}, "do periodo"},
        {S::TipoData::Pagamento, S::Pendentes::Todos, {antigo, entrou, cheque, zero, depois}, "todos"},
        {S::TipoData::Pagamento, S::Pendentes::Sem, {entrou, depois}, "sem"},
        {S::TipoData::Pagamento, S::Pendentes::Somente, {antigo, cheque, zero, depois}, "somente"},
        {S::TipoData::Compensacao,
         S::Pendentes::DoPeriodo,
         {antigo, cheque, zero, antes, entrou},
         "compensacao"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(registros(S::movimentos(filtro(c.tipo, c.pendentes))), c.esperados) << c.caso;

    // Bounds of a document or amount order; a blank second bound takes the first.
    const int doc = lanca("C", "12.34", {2026, 3, 9}, {2026, 3, 9}, "000123");
    S::Filtro f = filtro(S::TipoData::Pagamento);
    f.ordem = S::Ordem::Documento;
    // The final document is left blank, so the range is that single number.
    f.documentoInicial = "000123";
    EXPECT_EQ(registros(S::movimentos(f)), QList<int>({doc}));
    f.ordem = S::Ordem::Valor;
    f.valorInicial = dec("12.34");
    EXPECT_EQ(registros(S::movimentos(f)), QList<int>({doc}));
    // With both bounds set the range runs from 12.34 to 200, ends included, and the rows come by
    // amount: 12.34, 30, 50, 200. The 70 and the 100 fit the range but were entered in February.
    f.valorFinal = dec("200");
    EXPECT_EQ(registros(S::movimentos(f)), QList<int>({doc, depois, cheque, entrou}));
}

TEST_F(AccountStatementTest, SummaryCarriesTheBalanceAndKeepsPendingMovementsApart)
{
    periodo();
    lanca("D", "1000", {2026, 1, 5}, {2026, 1, 5});  // the balance before March
    S::Extrato e = S::resumido(filtro(S::TipoData::Pagamento));
    // Just the January deposit: the 100 of antigo is still pending and the 70 of antes clears on 2
    // March.
    EXPECT_EQ(e.saldoAnterior, dec("1000"));
    ASSERT_EQ(e.linhas.size(), 4);
    // 1000 + 200, the one row here that moves the balance.
    EXPECT_EQ(e.linhas[0].saldo, dec("1200"));
    EXPECT_FALSE(e.linhas[0].destaque);
    EXPECT_EQ(e.linhas[1].saldo, Decimal());  // the pending cheque changes nothing
    EXPECT_TRUE(e.linhas[1].destaque);
    // Cleared the day after the end: highlighted, its second date blank.
    EXPECT_EQ(e.linhas[3].movimento.registro, depois);
    EXPECT_TRUE(e.linhas[3].destaque);
    EXPECT_TRUE(e.linhas[3].segundaDataEmBranco);
    EXPECT_EQ(e.linhas[3].saldo, Decimal());
    // The deposit of 0 counts nowhere; the pending totals of the filter stay
    // 0 for "Pagamento", so the layout's own stand.
    EXPECT_EQ(e.pendentes.quantidadeCreditos, 0);
    EXPECT_EQ(e.pendentes.creditos, Decimal());
    EXPECT_EQ(e.pendentes.quantidadeDebitos, 2);
    // The cheque of 50 and the 30 that clears in April.
    EXPECT_EQ(e.pendentes.debitos, dec("80"));
    EXPECT_EQ(S::pendentesDoPeriodo(filtro(S::TipoData::Pagamento)).quantidadeDebitos, 0);
    EXPECT_EQ(e.saldoDisponivel, dec("1200"));
    // The available balance less the pending debits: 1200 - 80 = 1120.
    EXPECT_EQ(e.saldoReal, dec("1120"));

    // By clearing date only cleared movements print; the period's totals
    // (entered in March, pending or cleared after it) replace the layout's debits.
    e = S::resumido(filtro(S::TipoData::Compensacao));
    ASSERT_EQ(e.linhas.size(), 2);
    EXPECT_EQ(e.linhas[0].movimento.registro, antes);
    // 1000 + 70 + 200, in clearing order; antes now counts, though it was entered in February.
    EXPECT_EQ(e.linhas[1].saldo, dec("1270"));
    EXPECT_EQ(e.pendentes.quantidadeCreditos, 1);  // the old pending deposit
    EXPECT_EQ(e.pendentes.creditos, dec("100"));
    EXPECT_EQ(e.pendentes.quantidadeDebitos, 2);
    // The rows selected by clearing date hold just the cheque of 50 as a pending debit. The 30 of
    // depois comes in through the period's own totals, giving 80.
    EXPECT_EQ(e.pendentes.debitos, dec("80"));
    EXPECT_EQ(e.saldoDisponivel, dec("1270"));
    // 1270 + 100 - 80, so pending deposits are added and pending payments taken off.
    EXPECT_EQ(e.saldoReal, dec("1290"));

    // A period without movements still opens from the balance in force.
    S::Filtro vazio = filtro(S::TipoData::Compensacao);
    vazio.inicio = {2027, 1, 1};
    vazio.fim = {2027, 1, 31};
    e = S::resumido(vazio);
    EXPECT_TRUE(e.linhas.isEmpty());
    // By 2027 the payment of 30 has cleared too: 1000 + 70 + 200 - 30 = 1240. The pending 100 and
    // 50 stay out however old they are.
    EXPECT_EQ(e.saldoAnterior, dec("1240"));
    EXPECT_EQ(e.saldoDisponivel, dec("1240"));
}

TEST_F(AccountStatementTest, DetailedRowsMergeOneChequeAndListTheTitlesItPaid)
{
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (1, '0001', '0001', "
         "'BOLETO')");
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_FANTASIA) VALUES (5, '0001', 'PAPELARIA')");
    exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1, DS_CTDEB) "
         "VALUES (3, '0001', 1, 2, 'MATERIAL', '31101')");
    const char* valores[] = {"10.10", "20.20", "30.30"};
    for (int i = 0; i < 3; ++i) {
        // Same document, dates and account for the three movements, which is what lets the
        // detailed statement show them as one cheque.
        const int mov = lanca("C", valores[i], {2026, 3, 4}, {2026, 3, 8}, "CH900", "CHEQUE 900");
        insert(
            "INSERT INTO FORTITULOS (TI_REGISTRO, TP_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_CHEQUE, "
            "CT_REGISTRO, TI_DTABAIXA, MB_REGISTRO) VALUES (?, 1, '0001', 5, ?, 'CH900', 7, '2026-03-04', ?)",
            {i + 1, QStringLiteral("NF%1").arg(i + 1), mov});
        // The item links the title to expense 3, the source of the accounting account 31101
        // checked below.
        insert("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL, DS_REGISTRO) "
               "VALUES (?, 1, 'PAPEL', ?, 3)",
               {i + 1, QString::fromLatin1(valores[i])});
    }
    lanca("D", "500", {2026, 3, 2}, {2026, 3, 2});
    // Hides the member of the same name, which stays 0 here because periodo() is not called.
    const int depois = lanca("D", "40", {2026, 3, 30}, {2026, 4, 1});
    lanca("C", "15", {2026, 3, 3});  // pending, no document

    S::Extrato e = S::detalhado(filtro(S::TipoData::Pagamento));
    // Six movements give four rows, the three for CH900 being merged into one.
    ASSERT_EQ(e.linhas.size(), 4);
    // It was entered on 3 March, after the deposit of 500, yet precedes it: rows without a
    // clearing date come first.
    EXPECT_FALSE(e.linhas[0].movimento.efetiva.isValid());  // the pending row first
    EXPECT_EQ(e.linhas[0].saldo, Decimal());
    EXPECT_EQ(e.linhas[1].saldo, dec("500"));
    const S::Linha& ch = e.linhas[2];
    EXPECT_EQ(ch.movimento.documento, "CH900");
    // 10.10 + 20.20 + 30.30, taken from the balance once: 500 - 60.60 = 439.40.
    EXPECT_EQ(ch.movimento.valor, dec("60.60"));
    EXPECT_EQ(ch.saldo, dec("439.40"));
    ASSERT_EQ(ch.titulos.size(), 3);
    // The titles follow the order in which they were entered, and each keeps its own amount
    // instead of the cheque's total.
    EXPECT_EQ(ch.titulos[2].doc, "NF3");
    EXPECT_EQ(ch.titulos[2].historico, "PAPELARIA");
    EXPECT_EQ(ch.titulos[2].contaContabil, "31101");
    EXPECT_EQ(ch.titulos[2].tipo, "BOLETO");
    EXPECT_EQ(ch.titulos[2].valor, dec("30.30"));
    // Cleared after the end: highlighted, second date blank, balance unchanged.
    EXPECT_EQ(e.linhas[3].movimento.registro, depois);
    EXPECT_TRUE(e.linhas[3].destaque);
    EXPECT_TRUE(e.linhas[3].segundaDataEmBranco);
    // Unlike the summary, which gives such a row a balance of zero, the detailed layout repeats
    // the running balance.
    EXPECT_EQ(e.linhas[3].saldo, dec("439.40"));
    EXPECT_EQ(e.pendentes.creditos, dec("40"));
    EXPECT_EQ(e.pendentes.debitos, dec("15"));
    // 439.40 + 40 - 15: the deposit that clears in April counts as pending here, along with the
    // cheque without a document.
    EXPECT_EQ(e.saldoReal, dec("464.40"));
}

}  // namespace
}  // namespace kv::finance::bank
