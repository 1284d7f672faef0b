/*
 * Runs transfers between two bank accounts against a real database and reads the rows back with
 * SQL, so triggers and stored balances are tested along with the C++ code. A helper builds one
 * valid transfer, and the tests store it as it is or spoil chosen fields to provoke a refusal. The
 * numbers returned by a stored transfer then lead to its two movements, to the list that shows
 * them and to the delete that removes them as a pair. The last test leaves transfers aside and
 * checks the balance query over movements posted directly.
 */
#include "finance/bank/AccountTransfer.h"
#include "finance/bank/BalanceQuery.h"
#include "finance/bank/TransferList.h"
#include "MovementFixture.h"

namespace kv::finance::bank {
namespace {

using AT = AccountTransfer;

class AccountTransferTest : public test::MovementFixture {
protected:
    void SetUp() override
    {
        MovementFixture::SetUp();
        // The base set-up has to run first, as this row joins the accounts it provides. Transfers
        // name an account by its code, "90", while movements and balances use its key, 9. Company
        // 0001, bank 2 and the lack of a check digit are all relied on by later expectations.
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_CONTA) VALUES "
             "(9, '0001', 90, 2, '77', '5555')");
    }
    // Returns a fresh valid transfer on each call, so a test can alter its copy freely. The two
    // history texts cross over: the origin's row names the destination account and the
    // destination's row names the origin.
    AT::Transferencia transferencia()
    {
        AT::Transferencia t;
        t.data = {2026, 3, 12};
        t.documento = "Doc-1";
        t.valor = Decimal::fromString("1500.35");
        t.contaOrigem = "70";
        t.contaDestino = "90";
        t.historicoOrigem = AT::historicoOrigem(AT::conta("90"));
        t.historicoDestino = AT::historicoDestino(AT::conta("70"));
        return t;
    }
    // Turns the outcome into text for one comparison per case. A transfer that is stored gives
    // "gravou", which matches no refusal message, and an exception of another type escapes and
    // fails the test.
    std::string recusa(const AT::Transferencia& t)
    {
        try {
            AT::gravar(t);
        } catch (const MovementRefusal& r) {
            return r.mensagem().toStdString();
        }
        return "gravou";
    }
};

// Both rows as the transfer writes them, tied by one number in the same
// transaction; the balances of both accounts move.
TEST_F(AccountTransferTest, ATransferWritesTheClearedPairAndLinksIt)
{
    EXPECT_EQ(transferencia().historicoOrigem, "Transf.P/Conta 90-77/5555");
    EXPECT_EQ(transferencia().historicoDestino, "Transf.da Conta 70-1234/98765");
    // An unknown code does not throw here: the account comes back blank and only the separators of
    // the text remain.
    EXPECT_EQ(AT::historicoOrigem(AT::conta("99")), "Transf.P/Conta -/");
    const AT::Resultado r = AT::gravar(transferencia());
    // The same transfer is accepted twice, so storing does not itself refuse a look-alike.
    const AT::Resultado s = AT::gravar(transferencia());
    EXPECT_EQ(s.numero, r.numero + 1);
    struct Coluna {
        const char* nome;
        const char* origem;
        const char* destino;
    };
    // Kind D raises an account's balance and C lowers it, hence C on the origin and D on the
    // destination.
    for (const Coluna& c : {Coluna{"CT_REGISTRO", "7", "9"}, Coluna{"MB_TIPO", "C", "D"},
                            Coluna{"MB_HISTORICO", "Transf.P/Conta 90-77/5555", "Transf.da Conta 70-1234/98765"},
                            Coluna{"MB_DOCUMENTO", "Doc-1", "Doc-1"}, Coluna{"MB_DATALACTO", "2026-03-12", "2026-03-12"},
                            Coluna{"MB_DATAEFETIVA", "2026-03-12", "2026-03-12"},
                            Coluna{"MB_VALOR", "1500.3500", "1500.3500"}, Coluna{"MB_EFETIVADO", "S", "S"},
                            Coluna{"TP_REGISTRO", "<null>", "<null>"}, Coluna{"MB_ORIGEM", "L", "L"},
                            Coluna{"RE_REGISTRO", "<null>", "<null>"}, Coluna{"DS_REGISTRO", "<null>", "<null>"}}) {
        EXPECT_EQ(linha_(r.origem, c.nome), c.origem) << c.nome;
        EXPECT_EQ(linha_(r.destino, c.nome), c.destino) << c.nome;
    }
    EXPECT_EQ(linha_(r.origem, "MB_TRANSF"), QString::number(r.numero));
    EXPECT_EQ(linha_(r.destino, "MB_TRANSF"), QString::number(r.numero));
    // The procedure gives the balance before the date passed, so the 13th is needed to count what
    // cleared on the 12th: 2 x 1500.35 = 3000.70.
    EXPECT_EQ(saldo("SP_SALDOCOMPENSADO", "2026-03-13", 9), Decimal::fromString("3000.7000"));
    EXPECT_EQ(saldo("SP_SALDOCOMPENSADO", "2026-03-13", 7), Decimal::fromString("-3000.7000"));
}

// The checks in their order; nothing is written by a refused one.
TEST_F(AccountTransferTest, RefusalsInTheirOrder)
{
    fecharMes(2, 2026);
    struct Caso {
        const char* nome;
        std::function<void(AT::Transferencia&)> muda;
        const char* mensagem;
    };
    // Several cases break two rules at once, and the message expected shows which check comes
    // first. With both accounts blank and no date, for example, the same-account refusal wins over
    // the date. "070" and "70" count as the same account.
    const std::vector<Caso> casos{
        {"ambas vazias", [](AT::Transferencia& t) { t.contaOrigem = t.contaDestino = ""; t.data = {}; },
         "A Conta de Origem não pode ser igual a Conta de Destino!!!"},
        {"007 e 7", [](AT::Transferencia& t) { t.contaOrigem = "070"; t.contaDestino = "70"; },
         "A Conta de Origem não pode ser igual a Conta de Destino!!!"},
        {"data", [](AT::Transferencia& t) { t.data = {}; t.contaOrigem = ""; }, "Data Inválida."},
        {"origem vazia", [](AT::Transferencia& t) { t.contaOrigem = ""; t.valor = Decimal(); }, "Conta Inválida."},
        {"origem desconhecida", [](AT::Transferencia& t) { t.contaOrigem = "71"; }, "Conta Inválida."},
        {"mês fechado", [](AT::Transferencia& t) { t.data = {2026, 2, 3}; t.contaDestino = ""; },
         "Não é possível efetuar está operação, mês já está fechado."},
        {"mês antes do primeiro fechado", [](AT::Transferencia& t) { t.data = {2025, 11, 3}; },
         "Não é possível efetuar está operação, mês já está fechado."},
        {"destino vazio", [](AT::Transferencia& t) { t.contaDestino = ""; t.valor = Decimal(); }, "Conta Inválida."},
        {"valor zero", [](AT::Transferencia& t) { t.valor = Decimal(); t.documento = ""; }, "Valor não Preenchido."},
        {"valor negativo", [](AT::Transferencia& t) { t.valor = Decimal::fromString("-1"); }, "Valor não Preenchido."},
        {"documento", [](AT::Transferencia& t) { t.documento = "  "; }, "Documento não Preenchido."},
    };
    for (const Caso& c : casos) {
        AT::Transferencia t = transferencia();
        c.muda(t);
        EXPECT_EQ(recusa(t), c.mensagem) << c.nome;
    }
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
}

// The question of a movement that looks like the same transfer: any
// account, any kind, the document in any case.
TEST_F(AccountTransferTest, ALookAlikeMovementIsFound)
{
    AT::Transferencia t = transferencia();
    EXPECT_FALSE(AT::existeParecida(t));
    // Entered on the 1st but cleared on the 12th, this movement still matches, so the transfer's
    // date is compared with the clearing date.
    lanca(8, "D", "1500.35", {2026, 3, 1}, {2026, 3, 12}, "DOC-1");
    EXPECT_TRUE(AT::existeParecida(t));
    t.valor = Decimal::fromString("1500.36");
    EXPECT_FALSE(AT::existeParecida(t));
}

// A trigger that refuses the second movement leaves neither row and no link.
TEST_F(AccountTransferTest, AFailedSecondInsertLeavesNeitherRow)
{
    // The exception must exist before the trigger that names it. Only the destination's row has
    // kind D, so the origin's insert passes the trigger.
    exec("CREATE EXCEPTION E_TESTE_DESTINO 'destino recusado'");
    exec("CREATE TRIGGER TBI_TESTE FOR BANCOMOV BEFORE INSERT AS BEGIN IF (NEW.MB_TIPO = 'D') THEN EXCEPTION "
         "E_TESTE_DESTINO; END");
    EXPECT_ANY_THROW(AT::gravar(transferencia()));
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
    EXPECT_EQ(scalar("select count(*) from BANCOSLD where SB_VLRREAL <> 0").toInt(), 0);
}

// The list shows credit before debit; deleting either row takes both;
// closed months and a missing right refuse.
TEST_F(AccountTransferTest, TheListAndItsDelete)
{
    const AT::Resultado r = AT::gravar(transferencia());
    AT::Transferencia outra = transferencia();
    outra.data = {2026, 3, 20};
    outra.documento = "DOC-2";
    const AT::Resultado s = AT::gravar(outra);
    // Same account, amount, date and document as the first transfer's origin row. It must stay out
    // of the list and survive both deletes, which is why one movement is left at the end.
    lanca(7, "C", "1500.35", {2026, 3, 12}, {2026, 3, 12}, "Doc-1");  // no transfer

    TransferList::Filtro f;
    QList<TransferList::Linha> ls = TransferList::consultar(f);
    ASSERT_EQ(ls.size(), 4);
    // The destination's row comes before the origin's, and the earlier transfer before the later
    // one.
    EXPECT_EQ(ls[0].registro, r.destino);
    EXPECT_EQ(ls[1].registro, r.origem);
    EXPECT_EQ(ls[0].agencia, "77-");
    EXPECT_EQ(ls[1].conta, "98765-4");
    f.inicio = {2026, 3, 15};
    EXPECT_EQ(TransferList::consultar(f).size(), 4);  // one date alone: no date condition
    f.fim = {2026, 3, 31};
    EXPECT_EQ(TransferList::consultar(f).size(), 2);
    f = {};
    f.documento = "doc-2";
    EXPECT_EQ(TransferList::consultar(f).size(), 0);  // case kept
    f.documento = "DOC-2";
    EXPECT_EQ(TransferList::consultar(f).size(), 2);
    f = {};
    f.valor = Decimal::fromString("1500.35");
    EXPECT_EQ(TransferList::consultar(f).size(), 4);
    f.valor = Decimal::fromString("1");
    EXPECT_EQ(TransferList::consultar(f).size(), 0);
    // The quote is taken as part of the document text, so the condition after it has no effect and
    // no row matches.
    f.documento = "x' or 1=1 --";
    f.valor = Decimal();
    EXPECT_EQ(TransferList::consultar(f).size(), 0);

    EXPECT_THROW(TransferList::excluir(ls[1], false), MovementRefusal);
    fecharMes(3, 2026);
    EXPECT_THROW(TransferList::excluir(ls[1], true), MovementRefusal);
    exec("DELETE FROM FECHAMENTO_MENSAL");
    // A closed January does not block deleting a transfer dated in March.
    fecharMes(1, 2026);
    EXPECT_EQ(TransferList::excluir(ls[1], true), 2);
    EXPECT_EQ(contar(QString("select count(*) from BANCOMOV where MB_REGISTRO in (%1, %2)").arg(r.origem).arg(r.destino)),
              0);
    const QList<TransferList::Linha> resto = TransferList::consultar({});
    ASSERT_EQ(resto.size(), 2);
    EXPECT_EQ(TransferList::excluir(resto[0], true), 2);  // the credit row takes its debit
    EXPECT_EQ(contar(QString("select count(*) from BANCOMOV where MB_TRANSF = '%1'").arg(s.numero)), 0);
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 1);
}

// The balance query: every company or one ("1" read "0001"), the day's
// clearings included, a missing balance 0.
TEST_F(AccountTransferTest, TheBalanceQuery)
{
    lanca(7, "D", "100", {2026, 1, 10}, {2026, 1, 31});
    lanca(7, "C", "30", {2026, 1, 10}, {2026, 2, 1});
    lanca(8, "D", "5.55", {2026, 1, 10}, {2026, 1, 2});
    // Without a clearing date this amount never counts, yet account 9 is still listed, with 0.
    lanca(9, "D", "999", {2026, 1, 10}, {});
    BalanceQuery::Filtro f;
    f.data = {2026, 1, 31};
    BalanceQuery::Resultado r = BalanceQuery::consultar(f);
    ASSERT_EQ(r.linhas.size(), 3);
    EXPECT_EQ(r.linhas[0].codigo, "70");
    EXPECT_EQ(r.linhas[0].saldo, Decimal::fromString("100"));
    EXPECT_EQ(r.linhas[1].saldo, Decimal::fromString("5.55"));
    EXPECT_EQ(r.linhas[2].saldo, Decimal());
    EXPECT_EQ(r.total, Decimal::fromString("105.55"));
    EXPECT_EQ(r.linhas[0].banco, "BANCO UM");
    f.empresa = "1";
    r = BalanceQuery::consultar(f);
    EXPECT_EQ(r.linhas.size(), 2);
    EXPECT_EQ(r.total, Decimal::fromString("100"));
    // The company filter is still set, so only account 9 fits; account 8 belongs to another
    // company.
    f.banco = "2";
    EXPECT_EQ(BalanceQuery::consultar(f).linhas.size(), 1);
    f = {};
    f.data = {2026, 2, 1};
    // The account filter takes the key 7, not the code 70. On 1 February the withdrawal cleared
    // that day counts: 100 - 30 = 70.
    f.conta = 7;
    r = BalanceQuery::consultar(f);
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas[0].saldo, Decimal::fromString("70"));
    f.data = {};
    EXPECT_THROW(BalanceQuery::consultar(f), MovementRefusal);
    EXPECT_EQ(BalanceQuery::empresaNormalizada(" 1 "), "0001");
    // A blank company stays blank instead of being padded with zeros, as blank means every
    // company.
    EXPECT_EQ(BalanceQuery::empresaNormalizada(""), "");
}

}  // namespace
}  // namespace kv::finance::bank
