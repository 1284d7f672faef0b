/*
 * Tests the rules behind the bank movement entry window without opening it: saving, loading,
 * deleting, stepping between movements and cancelling a clearing. Entries go in through `gravar`
 * or are inserted by the fixture, and the stored rows and balances are then read back. A broken
 * rule is reported by throwing MovementRefusal, whose message the tests compare in full. Where
 * several rules are broken at once, the message also shows which is checked first.
 */
#include "finance/bank/BankMovementEntry.h"
#include "MovementFixture.h"
#include "support/LoggedUserSession.h"

namespace kv::finance::bank {
namespace {

using ME = BankMovementEntry;

// Works on the accounts, codes and titles of the movement fixture. It adds one valid entry as a
// starting point and a way to turn a refusal into text.
class BankMovementEntryTest : public test::MovementFixture {
protected:
    // A valid new debit on account code 70. Tests copy it and spoil one or two fields, so a
    // refusal can be traced to that change.
    ME::Lancamento novo()
    {
        ME::Lancamento l;
        l.modo = 1;
        l.contaCodigo = "70";
        l.lancamento = {2026, 3, 10};
        // Negative on purpose: the save has to store 150.25.
        l.valor = Decimal::fromString("-150.25");
        l.credito = false;
        l.documento = "CH 000123";
        l.historico = "MATERIAL";
        l.despesa = 3;
        l.receita = 9;  // a credit's key left over; a debit stores none
        return l;
    }
    // Returns the refusal's message, or "gravou" when the entry was saved. Only MovementRefusal is
    // caught, so a database error still fails the test instead of passing for a refusal.
    std::string recusa(const ME::Lancamento& l)
    {
        try {
            ME::gravar(l);
        } catch (const MovementRefusal& r) {
            return r.mensagem().toStdString();
        }
        return "gravou";
    }
};

// A save writes every column it is given through the procedure; a negative
// amount is stored positive; the clearing date sets the cleared flag.
TEST_F(BankMovementEntryTest, ASaveWritesTheWholeRow)
{
    // A step of 0 reads the generator without advancing it, so the new key can be compared with
    // the last one handed out.
    const int antes = scalar("select gen_id(BANCOMOV, 0) from RDB$DATABASE").toInt();
    const int chave = ME::gravar(novo());
    EXPECT_GT(chave, antes);
    const QVariantMap r = linha(chave);
    // Expected values are text, with "<null>" for an empty column. A debit is stored as type "C"
    // and a credit as "D". RE_REGISTRO is null although the entry carried 9, because a debit keeps
    // only its expense key.
    const QVariantMap esperado{{"MB_REGISTRO", QString::number(chave)},
                               {"CECODEMP", "0001"},
                               {"CT_REGISTRO", "7"},
                               {"MB_TIPO", "C"},
                               {"MB_DATALACTO", "2026-03-10"},
                               {"MB_DATAEFETIVA", "<null>"},
                               {"MB_EFETIVADO", "N"},
                               {"MB_VALOR", "150.2500"},
                               {"MB_DOCUMENTO", "CH 000123"},
                               {"MB_HISTORICO", "MATERIAL"},
                               {"RE_REGISTRO", "<null>"},
                               {"DS_REGISTRO", "3"},
                               {"TP_REGISTRO", "<null>"},
                               {"MB_ORIGEM", "L"},
                               {"MB_TRANSF", "<null>"}};
    for (auto it = esperado.begin(); it != esperado.end(); ++it)
        EXPECT_EQ(r.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();

    // A credit cleared on its entry day.
    ME::Lancamento c = novo();
    c.credito = true;
    c.valor = Decimal::fromString("80");
    // Clearing on the entry day itself is the earliest date allowed, and it turns MB_EFETIVADO to
    // "S".
    c.efetiva = c.lancamento;
    c.tipoTitulo = 3;
    const QVariantMap rc = linha(ME::gravar(c));
    EXPECT_EQ(rc.value("MB_TIPO").toString(), "D");
    EXPECT_EQ(rc.value("MB_EFETIVADO").toString(), "S");
    EXPECT_EQ(rc.value("MB_DATAEFETIVA").toString(), "2026-03-10");
    EXPECT_EQ(rc.value("RE_REGISTRO").toString(), "9");
    EXPECT_EQ(rc.value("DS_REGISTRO").toString(), "<null>");
    EXPECT_EQ(rc.value("TP_REGISTRO").toString(), "3");
    // The balances the triggers keep see both.
    EXPECT_EQ(saldo("SP_SALDOCOMPENSADO", "2026-03-11", 7), Decimal::fromString("80.0000"));
    // The cleared balance counts just the credit of 80. This one also takes the uncleared debit:
    // 80 - 150.25 = -70.25.
    EXPECT_EQ(saldo("SP_SALDOPAGAMENTO", "2026-03-11", 7), Decimal::fromString("-70.2500"));
}

// The refusals in the order the window checks them; nothing is written.
TEST_F(BankMovementEntryTest, RefusalsComeInTheirOrderAndWriteNothing)
{
    // February 2026 is closed, while the default entry date of 10 March stays in an open month.
    fecharMes(2, 2026);
    struct Caso {
        const char* nome;
        std::function<void(ME::Lancamento&)> muda;
        const char* mensagem;
    };
    // The first four cases break two rules at once, and the expected message names the one checked
    // first. An unknown account beats a bad date, but an empty account is reported only after the
    // date and the closed month. The last two break a single rule; there the clearing falls on 9
    // March, one day before the entry.
    const std::vector<Caso> casos{
        {"conta desconhecida e data ruim", [](ME::Lancamento& l) { l.contaCodigo = "71"; l.lancamento = {}; },
         "Conta inexistente!!!"},
        {"data ruim e conta vazia", [](ME::Lancamento& l) { l.contaCodigo = ""; l.lancamento = {}; },
         "Data Inválida."},
        {"compensação em mês fechado", [](ME::Lancamento& l) { l.efetiva = {2026, 2, 27}; l.contaCodigo = ""; },
         "Não é possível efetuar está operação, mês já está fechado."},
        {"conta vazia", [](ME::Lancamento& l) { l.contaCodigo = " "; l.valor.reset(); }, "Conta não Preenchida."},
        {"valor vazio", [](ME::Lancamento& l) { l.valor.reset(); }, "O Valor do lançamento deve ser informado!!!"},
        {"compensação um dia antes", [](ME::Lancamento& l) { l.efetiva = l.lancamento.addDays(-1); },
         "A data de compensação deve ser maior ou igual a de lançamento!!!"},
    };
    for (const Caso& c : casos) {
        // Each case starts from a fresh entry, so changes do not pile up.
        ME::Lancamento l = novo();
        c.muda(l);
        EXPECT_EQ(recusa(l), c.mensagem) << c.nome;
    }
    // Counted before the accepted save below, which would add a row.
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);

    // The entry date alone is never held against a closed month.
    ME::Lancamento l = novo();
    // With no clearing date set, an entry on 10 February is saved although that month is closed.
    l.lancamento = {2026, 2, 10};
    EXPECT_EQ(recusa(l), "gravou");
    // A month before the earliest closed one is refused as closed too.
    l.efetiva = {2026, 1, 15};
    // The entry date moves along with the clearing date, so only the month can be the reason for
    // the refusal.
    l.lancamento = {2026, 1, 15};
    EXPECT_EQ(recusa(l), "Não é possível efetuar está operação, mês já está fechado.");
}

// Editing writes the same row; a transfer's movement becomes manual, a
// cleared one is refused; "&Incluir" afterwards takes a new key.
TEST_F(BankMovementEntryTest, AnEditKeepsTheKeyAndATransferBecomesManual)
{
    // An uncleared movement of origin "T" with neither expense nor revenue, which is why its code
    // loads as "000.000".
    const int t = lanca(7, "C", "10", {2026, 3, 1}, {}, "TRF", "T");
    const auto carregado = ME::carregar(t);
    ASSERT_TRUE(carregado);
    EXPECT_EQ(carregado->origem, "T");
    EXPECT_FALSE(carregado->credito);
    EXPECT_EQ(carregado->contaCodigo, "70");
    EXPECT_EQ(carregado->codigo, "000.000");
    ME::Lancamento l = novo();
    // Mode 2 together with the key updates that row, where mode 1 creates one. The same key has to
    // come back.
    l.modo = 2;
    l.registro = t;
    // The transfer origin is handed in unchanged; the save itself must turn it into "L".
    l.origem = carregado->origem;
    l.valor = Decimal::fromString("12.5");
    EXPECT_EQ(ME::gravar(l), t);
    EXPECT_EQ(linha(t).value("MB_ORIGEM").toString(), "L");
    EXPECT_EQ(linha(t).value("MB_VALOR").toString(), "12.5000");
    // The edit brought in expense key 3, which now loads as its code "001.002".
    EXPECT_EQ(ME::carregar(t)->codigo, "001.002");

    const int seguinte = ME::gravar(novo());
    EXPECT_GT(seguinte, t);
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 2);

    const int baixado = lanca(7, "C", "10", {2026, 3, 1}, {2026, 3, 2});
    // The entry is still in edit mode, so only the key is changed to aim it at the cleared
    // movement.
    l.registro = baixado;
    EXPECT_EQ(recusa(l), "Documento já Baixado");
}

// Codes are looked up in the code registry of the account's company.
TEST_F(BankMovementEntryTest, CodesAreThoseOfTheAccountsCompany)
{
    // Blanks are dropped and each side of the point is padded to three digits: "1  .2  " gives
    // "001.002", and a blank mask gives "000.000".
    EXPECT_EQ(ME::codigoNormalizado("1  .2  "), "001.002");
    EXPECT_EQ(ME::codigoNormalizado("   .   "), "000.000");
    // Both companies have the code 001.002, under key 3 in one and key 13 in the other.
    EXPECT_EQ(ME::codigo("001.002", false, "0001")->registro, 3);
    EXPECT_EQ(ME::codigo("001.002", false, "0002")->registro, 13);
    EXPECT_EQ(ME::codigo("002.001", true, "0001")->descricao, "VENDAS");
    EXPECT_FALSE(ME::codigo("002.001", false, "0001"));  // a revenue is no expense
    // The normalised form of a blank mask must find no code.
    EXPECT_FALSE(ME::codigo("000.000", false, "0001"));
    // A company that keeps its codes in another's registry.
    exec("UPDATE EMPRESAS SET EM_RECDESPCOD = '0001' WHERE CECODEMP = '0002'");
    // The same lookup that gave 13 now gives 3, because company 0002 is pointed at the registry of
    // 0001.
    EXPECT_EQ(ME::codigo("001.002", false, "0002")->registro, 3);
}

// Previous and next walk the accounts the user may use; past either end
// there is nothing.
TEST_F(BankMovementEntryTest, PreviousAndNextStayInTheUsersAccounts)
{
    // The middle movement lies on another account than its neighbours, so skipping it is visible.
    const int a = lanca(7, "C", "1", {2026, 3, 1}, {});
    const int b = lanca(8, "C", "2", {2026, 3, 1}, {});
    const int c = lanca(7, "D", "3", {2026, 3, 1}, {});
    // Zero means there is no movement in that direction.
    EXPECT_EQ(ME::anterior(a), 0);
    EXPECT_EQ(ME::proximo(c), 0);
    EXPECT_EQ(ME::proximo(a), b);

    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO) VALUES (10, 'ana', 'Ana')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
    // This user has only company 0001, so from here on the step from `a` goes straight to `c`,
    // passing over the movement on account key 8. The same limit applies to a save, which is
    // refused by account code.
    kv::test::LoggedUserSession ana(10);
    EXPECT_EQ(ME::proximo(a), c);
    EXPECT_EQ(ME::anterior(c), a);
    EXPECT_FALSE(ME::contaPermitida("80"));
    EXPECT_TRUE(ME::contaPermitida("70"));
    ME::Lancamento l = novo();
    l.contaCodigo = "80";
    EXPECT_EQ(recusa(l), "Este Usuário não tem direito de acessar esta Conta [80]!");
}

// Delete refuses a movement a payable or a receivable title points at and a
// cleared one; cancelling a clearing un-clears and deletes the payable title
// with its lines, all in one transaction.
TEST_F(BankMovementEntryTest, DeleteAndCancelClearing)
{
    // Four movements cover the cases: cleared and tied to payable 101, uncleared and tied to
    // receivable 501, free of both, and cleared without a title.
    const int pago = lanca(7, "C", "1234.56", {2026, 3, 5}, {2026, 3, 5}, "000123", "B");
    exec(QString("UPDATE FORTITULOS SET MB_REGISTRO = %1, TI_BAIXADO = 'S' WHERE TI_REGISTRO = 101").arg(pago));
    const int recebido = lanca(7, "D", "50", {2026, 3, 5}, {}, "AV1", "B");
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) VALUES (9, '0001', '00009', 'CLI')");
    insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_VLRTITULO, MB_REGISTRO) VALUES (501, "
           "'0001', 9, 50, ?)",
           {recebido});
    const int avulso = lanca(7, "C", "5", {2026, 3, 5}, {});
    const int baixado = lanca(7, "C", "5", {2026, 3, 5}, {2026, 3, 6});

    EXPECT_TRUE(ME::temTituloVinculado(pago));
    EXPECT_TRUE(ME::temTituloVinculado(recebido));
    EXPECT_FALSE(ME::temTituloVinculado(avulso));
    EXPECT_FALSE(ME::temTituloVinculado(0));
    EXPECT_EQ(ME::tituloPagarVinculado(pago), 101);
    EXPECT_EQ(ME::tituloPagarVinculado(avulso), 0);
    EXPECT_EQ(ME::avisoExclusao("T"),
              "Documento gerado por uma Transferência, não possue Vínculo com o Financeiro.");
    EXPECT_EQ(ME::avisoExclusao("X"), "");

    // Gives the refusal's text or "excluiu", so refused and successful deletions are compared
    // alike.
    const auto mensagem = [](int chave) -> std::string {
        try {
            ME::excluir(chave);
        } catch (const MovementRefusal& r) {
            return r.mensagem().toStdString();
        }
        return "excluiu";
    };
    // This movement is cleared as well as tied to a title; the title message shows that the link
    // is checked before the clearing.
    EXPECT_EQ(mensagem(pago), "Documento Vinculado ao Titulo não é possível Excluir Nesta Tela");
    EXPECT_EQ(mensagem(recebido), "Documento Vinculado ao Titulo não é possível Excluir Nesta Tela");
    EXPECT_EQ(mensagem(baixado), "Documento já Baixado");
    EXPECT_EQ(mensagem(avulso), "excluiu");
    // Of the four movements only the free one was deleted.
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 3);

    // Returns the key of the payable title it removed and writes the given text as the movement's
    // history. The movement itself stays, uncleared.
    EXPECT_EQ(ME::cancelarBaixa(pago, "ESTORNO"), 101);
    const QVariantMap r = linha(pago);
    EXPECT_EQ(r.value("MB_EFETIVADO").toString(), "N");
    EXPECT_EQ(r.value("MB_DATAEFETIVA").toString(), "<null>");
    EXPECT_EQ(r.value("MB_HISTORICO").toString(), "ESTORNO");
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_REGISTRO = 101"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITITENS where TI_REGISTRO = 101"), 0);
    // With that clearing undone and the receipt of 50 never cleared, only the debit of 5 cleared
    // on 6 March counts.
    EXPECT_EQ(saldo("SP_SALDOCOMPENSADO", "2026-03-10", 7), Decimal::fromString("-5.0000"));

    // A title that cannot go leaves the movement cleared as it was.
    const int outro = lanca(7, "C", "10", {2026, 3, 5}, {2026, 3, 5}, "000124", "B");
    exec(QString("UPDATE FORTITULOS SET MB_REGISTRO = %1 WHERE TI_REGISTRO = 102").arg(outro));
    exec("CREATE EXCEPTION E_TESTE_TITULO 'titulo preso'");
    // The trigger makes the deletion of any payable title fail, which forces an error in the
    // middle of the cancelling.
    exec("CREATE TRIGGER TBD_TESTE FOR FORTITULOS BEFORE DELETE AS BEGIN EXCEPTION E_TESTE_TITULO; END");
    EXPECT_ANY_THROW(ME::cancelarBaixa(outro, "X"));
    // The movement must still be cleared: had the un-clearing been committed apart from the
    // deletion, this would read "N" beside a title that still exists.
    EXPECT_EQ(linha(outro).value("MB_EFETIVADO").toString(), "S");
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_REGISTRO = 102"), 1);
}

}  // namespace
}  // namespace kv::finance::bank
