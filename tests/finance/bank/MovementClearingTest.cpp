/*
 * Checks the two ways of clearing bank movements: by statement line, which covers all the
 * movements the line joins, and by document, which covers the one chosen. Each test creates
 * movements, tries the refused cases first, confirms what was left alone, then clears and reads
 * the rows back. The refusals arrive as MovementRefusal exceptions, and February 2026 is closed
 * part-way through both tests to provoke some of them.
 */
#include "finance/bank/MovementClearing.h"
#include "finance/bank/MovementStatement.h"
#include "MovementFixture.h"

namespace kv::finance::bank {
namespace {

using MC = MovementClearing;

class MovementClearingTest : public test::MovementFixture {
protected:
    // Turns a refusal into its message and success into "ok", so one comparison tells both. Any
    // other exception passes through and fails the test.
    std::string recusa(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const MovementRefusal& r) {
            return r.mensagem().toStdString();
        }
        return "ok";
    }
};

// A statement line of three movements clears all three with one date and
// history, and un-clears them again; old dates and closed months refused.
TEST_F(MovementClearingTest, ALineClearsEveryMovementItJoins)
{
    const QDate dia(2026, 3, 5);
    QList<int> chaves;
    // Same date and document, so the statement joins these three in one line. The movement below
    // has another document and forms the second line.
    for (const char* v : {"100", "200", "0.01"})
        chaves << lanca(7, "C", v, dia, {}, "000123", "B");
    const int fora = lanca(7, "C", "9", dia, {}, "000124", "B");
    MovementStatement::Filtro f;
    f.conta = 7;
    f.inicio = f.fim = dia;
    f.ordem = MovementStatement::Ordem::Pagamento;
    const QList<MovementStatement::Linha> ls = MovementStatement::linhas(f);
    ASSERT_EQ(ls.size(), 2);
    // The order of the two lines is not assumed: the joined one is recognised by its two commas,
    // that is, three keys.
    const auto& l = ls.first().registros.count(',') == 2 ? ls.first() : ls.last();
    MC::Linha linha{l.chaves(), l.registro, l.historico, l.efetiva, l.efetivado == "S"};
    EXPECT_EQ(linha.registros, chaves);

    EXPECT_EQ(recusa([&] { MC::baixarLinha(linha, QDate(), "X"); }), "Data Inválida.");
    EXPECT_EQ(recusa([&] { MC::baixarLinha(linha, QDate::currentDate().addYears(-11), "X"); }),
              "Data de Baixa inválida.");
    fecharMes(2, 2026);
    EXPECT_EQ(recusa([&] { MC::baixarLinha(linha, {2026, 2, 28}, "X"); }),
              "Não é possível efetuar está operação, mês já está fechado.");
    // None of the refused calls above may have cleared even part of the line.
    EXPECT_EQ(contar("select count(*) from BANCOMOV where MB_EFETIVADO = 'S'"), 0);

    MC::baixarLinha(linha, {2026, 3, 9}, "COMPENSADO");
    for (int k : chaves) {
        EXPECT_EQ(linha_(k, "MB_EFETIVADO"), "S");
        EXPECT_EQ(linha_(k, "MB_DATAEFETIVA"), "2026-03-09");
        EXPECT_EQ(linha_(k, "MB_HISTORICO"), "COMPENSADO");
    }
    EXPECT_EQ(linha_(fora, "MB_EFETIVADO"), "N");
    // Clearing kind C lowers the balance: 100 + 200 + 0.01 gives -300.01. The fourth movement, of
    // 9, is still open and does not count.
    EXPECT_EQ(saldo("SP_SALDOCOMPENSADO", "2026-03-10", 7), Decimal::fromString("-300.0100"));

    // Un-clearing tests the line's own date against the closed months.
    MC::Linha compensada = linha;
    // Marked as cleared, the same call now undoes the clearing. The date passed, 9 March, is in an
    // open month, yet the call is refused because the line's own date falls in closed February.
    compensada.compensada = true;
    compensada.efetiva = {2026, 2, 27};
    EXPECT_EQ(recusa([&] { MC::baixarLinha(compensada, {2026, 3, 9}, "X"); }),
              "Não é possível efetuar está operação, mês já está fechado.");
    compensada.efetiva = {2026, 3, 9};
    MC::baixarLinha(compensada, {}, "VOLTOU");
    for (int k : chaves) {
        EXPECT_EQ(linha_(k, "MB_EFETIVADO"), "N");
        EXPECT_EQ(linha_(k, "MB_DATAEFETIVA"), "<null>");
    }
    // An empty list falls back to the line's key.
    MC::baixarLinha({{}, fora, {}, {}, false}, {2026, 3, 9}, "SO ESTE");
    // Reached with an empty key list, so only the single key given was used.
    EXPECT_EQ(linha_(fora, "MB_EFETIVADO"), "S");
}

// By document: every open movement of the document and kind is cleared,
// only the one shown takes the typed entry date, value and history.
// Two open cheques under one number are two cheques: clearing the one the
// user chose leaves the other open with its own values.
TEST_F(MovementClearingTest, ByDocumentClearsOnlyTheChosenOpenMovement)
{
    const int a = lanca(7, "C", "100", {2026, 3, 5}, {}, "CH77", "L", "PRIMEIRO");
    const int b = lanca(8, "C", "50", {2026, 3, 6}, {}, "CH77", "L", "SEGUNDO");
    const int credito = lanca(7, "D", "10", {2026, 3, 5}, {}, "CH77");
    const int baixado = lanca(7, "C", "1", {2026, 3, 1}, {2026, 3, 1}, "CH78");

    // The two accounts share document CH77, and the search by document spans both. The D movement
    // under the same number is left out.
    EXPECT_EQ(MC::abertos("CH77", "C").size(), 2);
    const MC::Movimento m = MC::buscarDocumento("CH77", "C");
    EXPECT_EQ(m.registro, a);
    EXPECT_EQ(m.historico, "PRIMEIRO");
    EXPECT_EQ(recusa([] { MC::buscarDocumento("CH78", "C"); }), "Registro não encontrado.");  // cleared only
    EXPECT_EQ(recusa([] { MC::buscarDocumento("CH77X", "D"); }), "Registro não encontrado.");
    EXPECT_TRUE(MC::abertos("", "C").isEmpty());

    // Chooses the second cheque, with a clearing date of 10 March, an entry date of 7 March and a
    // corrected value and history.
    MC::PorDocumento p{"CH77", "C", b, {2026, 3, 10}, {2026, 3, 7}, Decimal::fromString("55.5"), "CORRIGIDO"};
    fecharMes(2, 2026);
    MC::PorDocumento velho = p;
    velho.efetiva = QDate::currentDate().addYears(-11);
    EXPECT_EQ(recusa([&] { MC::baixarDocumento(velho); }), "Data de Baixa inválida.");
    // Each case starts again from the valid request, so only one date is wrong at a time. The
    // clearing date and the entry date are both tested against the closed months.
    velho = p;
    velho.efetiva = {2026, 2, 20};
    EXPECT_EQ(recusa([&] { MC::baixarDocumento(velho); }), "Não é possível efetuar está operação, mês já está fechado.");
    velho = p;
    velho.lancamento = {2026, 2, 20};
    EXPECT_EQ(recusa([&] { MC::baixarDocumento(velho); }), "Não é possível efetuar está operação, mês já está fechado.");

    EXPECT_EQ(MC::buscarMovimento("CH77", "C", b).historico, "SEGUNDO");
    EXPECT_EQ(recusa([&] { MC::buscarMovimento("CH77", "C", credito); }), "Registro não encontrado.");
    MC::PorDocumento outro = p;
    outro.registro = credito;  // open, but of the other kind
    EXPECT_EQ(recusa([&] { MC::baixarDocumento(outro); }), "Registro não encontrado.");

    // Returns how many movements were cleared: one, although two were open under the number.
    EXPECT_EQ(MC::baixarDocumento(p), 1);
    EXPECT_EQ(linha_(a, "MB_EFETIVADO"), "N");
    EXPECT_EQ(linha_(a, "MB_DATAEFETIVA"), "<null>");
    EXPECT_EQ(linha_(a, "MB_VALOR"), "100.0000");
    EXPECT_EQ(linha_(b, "MB_EFETIVADO"), "S");
    EXPECT_EQ(linha_(b, "MB_DATAEFETIVA"), "2026-03-10");
    EXPECT_EQ(linha_(a, "MB_HISTORICO"), "PRIMEIRO");
    EXPECT_EQ(linha_(a, "MB_DATALACTO"), "2026-03-05");
    EXPECT_EQ(linha_(b, "MB_VALOR"), "55.5000");
    EXPECT_EQ(linha_(b, "MB_HISTORICO"), "CORRIGIDO");
    EXPECT_EQ(linha_(b, "MB_DATALACTO"), "2026-03-07");
    EXPECT_EQ(linha_(credito, "MB_EFETIVADO"), "N");
    EXPECT_EQ(linha_(baixado, "MB_DATAEFETIVA"), "2026-03-01");
    // The chosen movement is no longer open. The other cheque still is, but it is not taken in its
    // place.
    EXPECT_EQ(recusa([&] { MC::baixarDocumento(p); }), "Registro não encontrado.");
}

}  // namespace
}  // namespace kv::finance::bank
