/*
 * Posts settled titles and bank movements into Paradox accounting tables in a temporary folder,
 * then reads the tables back to check rows, batch numbers, balances and log lines. One group of
 * tests drives PostagemContabil directly: open a period, post batches, write, release. The others
 * save records in the database and start a whole run through IntegracaoContabil. Balances are read
 * from the file on disk, so a direct test must write and release before it looks. The settings,
 * the local tables and the hook called before each row are shared by all tests, so the fixture
 * resets them on both sides of a test.
 */
#include "AuditoriaLancamentos.h"
#include "BaseContabil.h"
#include "TitulosGravados.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "accounting/PostagemContabil.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"
#include "finance/bank/AccountTransfer.h"
#include "finance/bank/BankMovementEntry.h"
#include "platform/ParadoxTable.h"
#include "support/PxDump.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace kv::accounting {
namespace {

// Amounts are made from text, so that 0.10 is exactly ten cents and sums can be compared for
// equality.
Decimal dinheiro(const char* v)
{
    return Decimal::fromString(QString::fromLatin1(v));
}

using fixture::ContaPlano;

// A chart of 5-digit groups: the bank accounts 00050 and 00060, the client
// 00400, the supplier 00300, the expense and revenue accounts under 31101,
// 00500 under a group whose degree 2 (32000) is missing, 00600 under a
// group whose second digit is a letter, 00130 with cost centres, and 00999,
// a code of grade 4.
const QList<ContaPlano> kPlano = {
    {"10000", "1", ""},      {"11000", "2", ""},      {"11100", "3", ""},      {"11101", "4", ""},
    {"11101", "5", "00050"}, {"11101", "5", "00400"}, {"11102", "4", ""},      {"11102", "5", "00060"},
    {"20000", "1", ""},      {"21000", "2", ""},      {"21100", "3", ""},      {"21101", "4", ""},
    {"21101", "5", "00300"}, {"30000", "1", ""},      {"31000", "2", ""},      {"31100", "3", ""},
    {"31101", "4", ""},      {"31101", "5", "00100"}, {"31101", "5", "00101"}, {"31101", "5", "00110"},
    {"31101", "5", "00111"}, {"31101", "5", "00200"}, {"31101", "5", "00201"}, {"31101", "5", "00210"},
    {"31101", "5", "00211"}, {"31101", "5", "00220"}, {"31101", "5", "00221"}, {"31101", "5", "00130", true},
    {"32100", "3", ""},      {"32101", "4", ""},      {"32101", "5", "00500"}, {"39999", "4", "00999"},
    {"3A101", "5", "00600"},
};

// Company 0001 with its accounting base (destination 0001, 5-digit groups)
// and chart under the data folder; interest 20, fine 21 and discount 22
// codes on both sides; a rent expense 10 and a sales revenue 10; bank
// account 1 (00050, bank 341) and 2 (00060); supplier 1 (00300) and client
// 1 (00400).
class PostagemOnLineTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        LerConfiguracoes();
        // Everything the run writes goes below the temporary folder. Cost centres are switched off
        // here, and the tests that need them switch them on before opening a period.
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        configuracaoGlobal().centroDeCusto = "False";
        GravarConfiguracoes();
        IntegracaoContabil::restaurarRotinas();
        // The hook outlives a test. One left over from a test that ended early would make rows
        // fail in the next.
        PostagemContabil::antesDeCadaLinha() = nullptr;

        configuracaoGlobal().mesAno = 32025;
        fixture::PrepararBaseContabil("0001", kPlano);
        LocalAccountingTables& t = LocalAccountingTables::instance();
        // The cost centre file is opened with 1 before the row is written and called with 2
        // afterwards. Centre 0001 must exist because the direct cost centre tests post to it.
        ASSERT_TRUE(t.AbrirArquivoCentroCusto(1));
        t.TaCusto()->append();
        t.TaCusto()->setValue("Cc_Grp", "001001001");
        t.TaCusto()->setValue("Cc_Gra", "3");
        t.TaCusto()->setValue("Cc_Cus", "0001");
        t.TaCusto()->post();
        t.AbrirArquivoCentroCusto(2);

        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'MATRIZ', '0001')");
        // Besides the interest, fine and discount codes, this row holds the history patterns.
        // <NDOCUMENTO> becomes the title's document, such as DUP1, and <CHEQUE> the document of
        // the payment, so a supplier row and its bank row read differently.
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_JURDESPESA, CO_MULDESPESA, CO_DESDESPESA, "
             "CO_JURRECEITA, CO_MULRECEITA, CO_DESRECEITA, CO_DESCRDEB1, CO_DESCRCRED1, CO_BXCLIDESCRDEB1, "
             "CO_BXCLIDESCRCRED1) values (1, '0001', 20, 21, 22, 20, 21, 22, 'PAGTO <NDOCUMENTO>', "
             "'CHEQUE <CHEQUE>', 'AVISO <CHEQUE>', 'RECTO <NDOCUMENTO>')");
        const QList<QVariantList> codigos = {
            {10, 1, 1, "00100", "00101"}, {20, 9, 1, "00200", "00201"},
            {21, 9, 2, "00210", "00211"}, {22, 9, 3, "00220", "00221"},
        };
        // The same five values go to both tables, in the order record, two code parts, debit
        // account and credit account. Both sides are released with 'S', without which a line gets
        // no row of its own.
        for (const QVariantList& c : codigos) {
            insert("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_CTCRE, "
                   "DS_LIBERACONTABILIDADE) values (?, '0001', ?, ?, ?, ?, 'S')",
                   c);
            insert("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_CTDEB, RE_CTCRE, "
                   "RE_LIBERACONTABILIDADE) values (?, '0001', ?, ?, ?, ?, 'S')",
                   c);
        }
        // Revenue 10 gets accounts of its own, so that a row shows whether the expense or the
        // revenue table was read.
        exec("update RECEITAS set RE_CTDEB = '00110', RE_CTCRE = '00111' where RE_REGISTRO = 10");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, BC_CODIGO, CT_LIBERACONTABILIDADE) "
             "values (1, '0001', 1, '00050', 341, 'S')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_LIBERACONTABILIDADE) "
             "values (2, '0001', 2, '00060', 'S')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA) values (1, '0001', '00300')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, PL_CTA) values (1, '0001', '00400')");
    }
    void TearDown() override
    {
        PostagemContabil::antesDeCadaLinha() = nullptr;
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }

    // One folder for each year holds the entries and balances of all its months. Tests remove it
    // to forget what was posted, and the case that needs no tables puts a file in its place.
    QString pastaAno(int ano = 2025) const
    {
        return QDir(data_.path()).filePath("Contabil/" + QString::number(ano));
    }
    // A settled title of supplier or client 1.
    void titulo(bool pagar, int registro, int conta, const char* documento, const QDate& baixa,
                const QList<QPair<int, const char*>>& linhas)
    {
        fixture::TituloGravado t;
        t.registro = registro;
        t.parte = 1;
        t.conta = conta;
        t.documento = QString::fromLatin1(documento);
        t.baixa = baixa;
        // Code 22 lowers the amount of the title. Lines of 1000, 10, 5 and a discount of 3 settle
        // at 1012, which is what the bank row must show.
        t.redutores = {22};
        for (const auto& [codigo, v] : linhas)
            t.linhas << fixture::Linha(codigo, v);
        fixture::GravarTitulo(pagar, t);
    }
    // The run is local to the call, so a second call knows of the first only through what was
    // stored. One side is run at a time and bank movements are off, which keeps their lines out of
    // the expected logs.
    ResultadoIntegracao rodar(bool pagar, const char* ate = "31/03/2025")
    {
        IntegracaoContabil run;
        EscolhasIntegracao e;
        e.dataInicial = "01/03/2025";
        e.dataFinal = QString::fromLatin1(ate);
        e.empresas = {"0001"};
        e.destino = "0001";
        e.nomeDestino = " Matriz Ltda";
        e.modo = OnLine;
        e.baixaFornecedor = pagar;
        e.baixaCliente = !pagar;
        e.bancoMov = false;
        e.caminhoDados = data_.path();
        // Preparar gives back nothing when all is well, and a failure carrying a message
        // otherwise. The message is printed with the failed check, as the log of the run would not
        // explain it.
        const auto falha = run.Preparar(e);
        EXPECT_FALSE(falha) << (falha ? falha->mensagem.toStdString() : "");
        return run.Executar();
    }
    // Each row as "debit|credit|value|identifier|batch".
    QStringList linhas(int ano = 2025)
    {
        QStringList out;
        // The rows keep the order in which they are read, since the tests compare order too. An
        // empty side leaves its place empty: a debit of the supplier reads
        // "00300||1000.00|D1|0000001".
        for (const fixture::LinhaLancada& l : fixture::LerLancamentos(pastaAno(ano), "0001"))
            out << QStringList{l.debito, l.credito, l.valor.toString(2), l.identificador, l.lote}.join('|');
        return out;
    }
    // A balance's month column of a postable account, or of a degree's row
    // found by its group and grade.
    Decimal saldo(int ano, const QString& conta, const QString& coluna, const QString& grupo = {},
                  const QString& grau = {})
    {
        // The balance comes from the file and not from the posting object, so moves still held in
        // memory are not seen here.
        const test::PxDump d = test::pxdump(QDir(pastaAno(ano)).filePath("Sa0001.db"));
        const QStringList contas = d.column("Sl_Cta"), grupos = d.column("Sl_Gp1"), graus = d.column("Sl_Gra"),
                          centros = d.column("Sl_Cus"), valores = d.column(coluna);
        // Rows of a cost centre are passed over, which leaves the total row of the account. A
        // degree is found by group and grade together: 31101 alone would match both its grade 4
        // row and the accounts below it. An empty cell counts as zero.
        for (int i = 0; i < contas.size(); ++i)
            if (centros[i].isEmpty() && (grupo.isEmpty() ? contas[i] == conta : grupos[i] == grupo && graus[i] == grau))
                return valores[i].isEmpty() ? Decimal() : Decimal::fromString(valores[i]);
        // A missing row is reported, so that an expected zero cannot pass just because the account
        // or degree is not there.
        ADD_FAILURE() << "no balance row " << conta.toStdString() << grupo.toStdString();
        return {};
    }
    // Titles are logged under their company and record number, with "D" for the payable and "R"
    // for the receivable side.
    static QString log(const char* kind, int titulo, const char* mensagem)
    {
        return LinhaLog(kind, "0001", QByteArray::number(titulo), QString::fromUtf8(mensagem));
    }
    QTemporaryDir data_;
};

// Fills the debit side alone. The amount goes both to that side and to the row, and the credit
// account and its value stay as LinhaPostagem starts them. The cost centre is empty unless given.
LinhaPostagem debito(const char* conta, const char* valor, const char* centro = "")
{
    LinhaPostagem l;
    l.debito = conta;
    l.valorDebito = l.valor = dinheiro(valor);
    l.centroDebito = centro;
    return l;
}

// The mirror of debito, without a cost centre.
LinhaPostagem credito(const char* conta, const char* valor)
{
    LinhaPostagem l;
    l.credito = conta;
    l.valorCredito = l.valor = dinheiro(valor);
    return l;
}

// Each case posts into a year of its own, so its balances start from nothing and the cases cannot
// add to each other. An expected 0 shows which side, account or month must stay untouched.
TEST_F(PostagemOnLineTest, ABatchMovesItsAccountsTheirDegreesAndTheCompanyTotalsOfItsMonth)
{
    struct Caso {
        const char* nome;
        int ano;
        QList<QList<LinhaPostagem>> lotes;
        // (account or "group/grade", column, value) that must hold after it
        QList<std::tuple<const char*, const char*, const char*>> saldos;
    };
    // A move climbs from the account through the degrees above its group: 00101 moves 31101,
    // 31100, 31000 and 30000. The month picks the column, so March is Sl_D03 or Sl_C03. Ten
    // postings of 0.10 must give exactly 1.
    const QList<Caso> casos = {
        {"a one-sided credit row", 2020, {{credito("00101", "7")}},
         {{"00101", "Sl_C03", "7"}, {"31101/4", "Sl_C03", "7"}, {"31100/3", "Sl_C03", "7"}, {"31000/2", "Sl_C03", "7"},
          {"30000/1", "Sl_C03", "7"}, {"00101", "Sl_D03", "0"}, {"31101/4", "Sl_D03", "0"}, {"00100", "Sl_C03", "0"}}},
        {"both sides in March", 2021, {{debito("00100", "12.34"), credito("00050", "12.34")}},
         {{"00100", "Sl_D03", "12.34"}, {"00050", "Sl_C03", "12.34"}, {"11101/4", "Sl_C03", "12.34"},
          {"10000/1", "Sl_C03", "12.34"}, {"30000/1", "Sl_D03", "12.34"}, {"00100", "Sl_D04", "0"}}},
        {"ten postings of 0,10", 2022,
         QList<QList<LinhaPostagem>>(10, {debito("00100", "0.10"), credito("00101", "0.10")}),
         {{"00100", "Sl_D03", "1"}, {"00101", "Sl_C03", "1"}, {"31101/4", "Sl_D03", "1"}}},
        {"no degree 2 of its own: the nearest lower one of its first digit", 2023,
         {{debito("00500", "5"), credito("00101", "5")}},
         {{"00500", "Sl_D03", "5"}, {"32101/4", "Sl_D03", "5"}, {"32100/3", "Sl_D03", "5"}, {"31000/2", "Sl_D03", "5"},
          {"30000/1", "Sl_D03", "5"}}},
        {"a group whose second digit is no digit: no degree 2 at all", 2024,
         {{debito("00600", "5"), credito("00101", "5")}},
         {{"00600", "Sl_D03", "5"}, {"30000/1", "Sl_D03", "5"}, {"31000/2", "Sl_D03", "0"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The first argument is the grade an account must have to be posted to, which is 5 in
        // kPlano.
        PostagemContabil p("5", false);
        const QDate dia(c.ano, 3, 5);
        // An empty text means that the period is open. Otherwise it would carry a message, and
        // posting must not begin.
        ASSERT_EQ(p.abrirPeriodo(dia), "");
        for (const QList<LinhaPostagem>& lote : c.lotes)
            p.postarLote(dia, lote);
        // gravar puts the held rows and balances into the tables, and liberar lets go of them.
        // Both come before the checks, which open the files themselves.
        p.gravar();
        p.liberar();
        for (const auto& [quem, coluna, valor] : c.saldos) {
            const QString q = QString::fromLatin1(quem);
            // A name with a slash is a degree: "31101/4" is group 31101 at grade 4. Without one it
            // is an account, and saldo is called without a group.
            const Decimal v = q.contains('/') ? saldo(c.ano, {}, coluna, q.section('/', 0, 0), q.section('/', 1))
                                              : saldo(c.ano, q, coluna);
            EXPECT_EQ(v, dinheiro(valor)) << quem << " " << coluna;
        }
        // A one-sided row alone is no balanced entry, and the fall-back moves
        // a degree 2 the audit does not sum it under.
        if (c.ano == 2021 || c.ano == 2022)
            fixture::AuditarLancamentos(pastaAno(c.ano), "0001");
        // One batch number per entry, rows numbered from 1.
        const QList<fixture::LinhaLancada> l = fixture::LerLancamentos(pastaAno(c.ano), "0001");
        // first() and last() need at least one row, so an empty result has to stop the test here.
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.first().registro, "0000001");
        EXPECT_EQ(l.first().lote, "0000001");
        // The last batch number equals the number of batches posted. The case of ten postings ends
        // at "0000010".
        EXPECT_EQ(l.last().lote, StrZero(c.lotes.size(), 7));
        EXPECT_TRUE(l.first().multiplo);
        EXPECT_EQ(l.first().dia, "05");
    }
}

// In the first case the debit is unknown. In the second the debit is good and only the credit is
// unknown, so the move already made on 00100 has to be undone.
TEST_F(PostagemOnLineTest, AnAccountOutsideTheChartStopsItsBatchNamingThePostableGrade)
{
    // The message names the destination's postable grade on either side.
    for (const auto& [grau, linhas, mensagem] :
         {std::tuple{"5", QList<LinhaPostagem>{debito("00777", "5"), credito("00101", "5")},
                     "Problemas na Atualização dos graus inferior a 5. Conta de Debito 00777."},
          std::tuple{"6", QList<LinhaPostagem>{debito("00100", "5"), credito("00778", "5")},
                     "Problemas na Atualização dos graus inferior a 6. Conta de Credito 00778."}}) {
        // The grade in the message comes from the constructor: the chart is the same in both
        // cases, yet the second text says 6.
        SCOPED_TRACE(grau);
        PostagemContabil p(QString::fromLatin1(grau), false);
        const QDate dia(2025, 3, 5);
        ASSERT_EQ(p.abrirPeriodo(dia), "");
        try {
            p.postarLote(dia, linhas);
            ADD_FAILURE() << "posted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(mensagem));
        }
        // Written after the failure on purpose: the balances below would show 5 if anything of the
        // refused batch were still held.
        p.gravar();
        p.liberar();
        EXPECT_TRUE(fixture::LerLancamentos(pastaAno(), "0001").isEmpty());
        EXPECT_EQ(saldo(2025, "00100", "Sl_D03"), Decimal());
        EXPECT_EQ(saldo(2025, "00101", "Sl_C03"), Decimal());
    }
}

TEST_F(PostagemOnLineTest, AnAccountWithCostCentresGetsItsRowAndItsTotalRow)
{
    // Must be set before the posting object is made and the period opened, because SetUp left cost
    // centres off.
    configuracaoGlobal().centroDeCusto = "True";
    PostagemContabil p("5", false);
    const QDate dia(2025, 3, 5);
    ASSERT_EQ(p.abrirPeriodo(dia), "");
    // The 4 goes to the row of centre 0001 and to the total row, while the 6 without a centre goes
    // to the total row alone: 4 and 4 + 6 = 10.
    p.postarLote(dia, {debito("00130", "4", "0001"), credito("00101", "4")});
    p.postarLote(dia, {debito("00130", "6"), credito("00101", "6")});
    p.gravar();
    p.liberar();
    const test::PxDump d = test::pxdump(QDir(pastaAno()).filePath("Sa0001.db"));
    QStringList linhas130;
    for (int i = 0; i < d.rows.size(); ++i)
        if (d.column("Sl_Cta")[i] == "00130")
            linhas130 << d.column("Sl_Cus")[i] + "=" + d.column("Sl_D03")[i];
    // Sorting makes the comparison independent of where the new row stands in the table. A digit
    // sorts before "=", so the centre's row comes first.
    linhas130.sort();
    // The (account, cost centre) row is new; the total row takes both.
    EXPECT_EQ(linhas130, QStringList({"0001=4", "=10"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

TEST_F(PostagemOnLineTest, AFailingRowLeavesNothingOfItsBatchWhileEarlierBatchesStay)
{
    PostagemContabil p("5", false);
    const QDate dia(2025, 3, 5);
    ASSERT_EQ(p.abrirPeriodo(dia), "");
    p.postarLote(dia, {debito("00100", "10"), credito("00050", "10")});
    int linhas = 0;
    // The hook is called before each row with its place in the batch, counted from 0. Throwing at
    // 2 lets two rows through first, so there is something to take back.
    PostagemContabil::antesDeCadaLinha() = [&](int linha) {
        ++linhas;
        if (linha == 2)
            throw std::runtime_error("disco cheio");
    };
    EXPECT_THROW(p.postarLote(dia, {debito("00100", "1"), debito("00200", "2"), credito("00050", "3")}),
                 std::runtime_error);
    // Three calls: two rows went in and the third threw. This proves that the failure came in the
    // middle of the batch.
    EXPECT_EQ(linhas, 3);
    // Taken off before the next batch. The counter it writes to is a local of this test.
    PostagemContabil::antesDeCadaLinha() = nullptr;
    p.postarLote(dia, {debito("00300", "5"), credito("00050", "5")});
    p.gravar();
    p.liberar();
    // The failed batch took neither its rows, nor its number, nor its balances.
    EXPECT_EQ(fixture::LerLancamentos(pastaAno(), "0001").size(), 4);
    QStringList lotes;
    for (const fixture::LinhaLancada& l : fixture::LerLancamentos(pastaAno(), "0001"))
        lotes << l.registro + "/" + l.lote;
    // The third row is numbered 0000003 in batch 0000002, so the failed batch left no gap in
    // either count.
    EXPECT_EQ(lotes, QStringList({"0000001/0000001", "0000002/0000001", "0000003/0000002", "0000004/0000002"}));
    EXPECT_EQ(saldo(2025, "00100", "Sl_D03"), dinheiro("10"));
    EXPECT_EQ(saldo(2025, "00200", "Sl_D03"), Decimal());
    // 10 from the first batch and 5 from the last. The 3 of the failed batch would have made it
    // 18.
    EXPECT_EQ(saldo(2025, "00050", "Sl_C03"), dinheiro("15"));
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

TEST_F(PostagemOnLineTest, ABatchThatFailsAfterAppendingABalanceRowTakesTheRowAndItsMovesWithIt)
{
    // The first batch appends the (account, cost centre) row, moves it again
    // and then fails; the next ones find it missing again, append it once,
    // and the batches after a write move what that write left.
    configuracaoGlobal().centroDeCusto = "True";
    PostagemContabil p("5", false);
    const QDate dia(2025, 3, 5);
    ASSERT_EQ(p.abrirPeriodo(dia), "");
    // Fails at the third row, after two moves on the row of centre 0001. The first had to append
    // that balance row and the second found it.
    PostagemContabil::antesDeCadaLinha() = [](int linha) {
        if (linha == 2)
            throw std::runtime_error("disco cheio");
    };
    EXPECT_THROW(p.postarLote(dia, {debito("00130", "4", "0001"), debito("00130", "3", "0001"),
                                    credito("00101", "7")}),
                 std::runtime_error);
    PostagemContabil::antesDeCadaLinha() = nullptr;
    p.postarLote(dia, {debito("00130", "7", "0001"), credito("00101", "7")});
    p.postarLote(dia, {debito("00130", "1", "0001"), credito("00101", "1")});
    p.gravar();
    // Posted after a write on the same open period. Only the new 2 may be added to the 8 already
    // stored; writing the earlier moves again would count them twice.
    p.postarLote(dia, {debito("00130", "2", "0001"), credito("00101", "2")});
    p.gravar();
    p.liberar();
    const test::PxDump d = test::pxdump(QDir(pastaAno()).filePath("Sa0001.db"));
    QStringList linhas130;
    for (int i = 0; i < d.rows.size(); ++i)
        if (d.column("Sl_Cta")[i] == "00130")
            linhas130 << d.column("Sl_Cus")[i] + "=" + d.column("Sl_D03")[i];
    linhas130.sort();
    // 7 + 1 + 2 = 10 on both rows, and a single row for the centre. Had the failed batch left its
    // 4 and 3, they would show 17.
    EXPECT_EQ(linhas130, QStringList({"0001=10", "=10"}));
    EXPECT_EQ(saldo(2025, "00101", "Sl_C03"), dinheiro("10"));
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

TEST_F(PostagemOnLineTest, ATitleWithInterestFineAndDiscountPostsOneBalancedBatch)
{
    titulo(true, 1, 1, "123", QDate(2025, 3, 5), {{10, "1000"}, {20, "10"}, {21, "5"}, {22, "3"}});
    const ResultadoIntegracao r = rodar(true);
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Lançamento OK.")}));
    // The full text of one line is spelled out here, since the other tests build their expected
    // lines with LinhaLog and would not notice a change of its column widths.
    EXPECT_EQ(r.log.first(), "|  D   | 0001 | 1               | " + QString::fromUtf8("Lançamento OK.").leftJustified(97) + "|");
    // The sides agree at 1015: the supplier with interest and fine against the discount and the
    // bank. The bank row closes the batch and has no identifier, as it stands for the payment and
    // not for one title.
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    // Debits 1.000,00 + 10,00 + 5,00; credits 3,00 + the bank's 1.012,00.
    EXPECT_EQ(linhas(), QStringList({"00300||1000.00|D1|0000001", "00200||10.00|D1|0000001", "00210||5.00|D1|0000001",
                                     "|00221|3.00|D1|0000001", "|00050|1012.00||0000001"}));
    const QList<fixture::LinhaLancada> l = fixture::LerLancamentos(pastaAno(), "0001");
    ASSERT_EQ(l.size(), 5);
    // The supplier row names the title's document, while the bank row names the payment document
    // 123 given above.
    EXPECT_EQ(l.first().historico.first(), "PAGTO DUP1");
    EXPECT_EQ(l.last().historico.first(), "CHEQUE 123");
    fixture::AuditarLancamentos(pastaAno(), "0001");

    // The period again: nothing posted twice.
    const ResultadoIntegracao again = rodar(true);
    // An integrated title is told by what the first run stored in the entries. It is logged again
    // but adds no row.
    EXPECT_EQ(again.log, QStringList({log("D", 1, "Lançamento já integrado.")}));
    EXPECT_EQ(linhas().size(), 5);
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

TEST_F(PostagemOnLineTest, AnInterestReleasedByTheNetValuePostsABalancedBatchWithTheSupplierCreditedTheRest)
{
    // With this mark the interest line is posted at the net amount of the title: 1000 + 10 + 5 - 3
    // = 1012 in place of 10.
    exec("update DESPESAS set DS_LIB_PELOVLRLIQUIDO = 'S' where DS_REGISTRO = 20");
    titulo(true, 1, 1, "123", QDate(2025, 3, 5), {{10, "1000"}, {20, "10"}, {21, "5"}, {22, "3"}});
    const ResultadoIntegracao r = rodar(true);
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Lançamento OK.")}));
    // Debits 1.012,00 + 5,00; credits 2,00 + 3,00 + the bank's 1.012,00.
    EXPECT_EQ(linhas(), QStringList({"|00300|2.00|D1|0000001", "00200||1012.00|D1|0000001", "00210||5.00|D1|0000001",
                                     "|00221|3.00|D1|0000001", "|00050|1012.00||0000001"}));
    EXPECT_EQ(saldo(2025, "00300", "Sl_C03"), dinheiro("2"));
    EXPECT_EQ(saldo(2025, "00200", "Sl_D03"), dinheiro("1012"));
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

TEST_F(PostagemOnLineTest, TitlesOfTwoMonthsLandInBothMonthsFiles)
{
    // The last day of March and the first of April, so a title put in the wrong month would show
    // at once.
    titulo(true, 1, 1, "", QDate(2025, 3, 31), {{10, "100"}});
    titulo(true, 2, 1, "", QDate(2025, 4, 1), {{10, "40"}});
    const ResultadoIntegracao r = rodar(true, "30/04/2025");
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Lançamento OK."), log("D", 2, "Lançamento OK.")}));
    QStringList meses;
    for (const fixture::LinhaLancada& l : fixture::LerLancamentos(pastaAno(), "0001"))
        meses << QString::number(l.mes) + ":" + l.debito + l.credito + "=" + l.valor.toString(2) + "/" + l.lote;
    // Each month numbers its own batches.
    EXPECT_EQ(meses, QStringList({"3:00300=100.00/0000001", "3:00050=100.00/0000001", "4:00300=40.00/0000001",
                                  "4:00050=40.00/0000001"}));
    EXPECT_EQ(saldo(2025, "00300", "Sl_D03"), dinheiro("100"));
    EXPECT_EQ(saldo(2025, "00300", "Sl_D04"), dinheiro("40"));
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

TEST_F(PostagemOnLineTest, AccountsMissingFromTheChartOrOfAnotherGradeHoldTheirGroupBack)
{
    struct Caso {
        const char* sql;
        QStringList mensagens;
    };
    // Each statement spoils one account: the bank account of title 1, the supplier of both titles,
    // or the interest account that only title 1 uses. 00077 and 00088 are not in kPlano, and 00999
    // is there at grade 4.
    const QList<Caso> casos = {
        {"update CONTAS set CT_CTCTB = '00077' where CT_REGISTRO = 1",
         {QString::fromUtf8("Conta Contábil da Conta Corrente inválida.")}},
        {"update FORNECEDORES set PL_CTA = '00999'",
         {QString::fromUtf8("Conta Contábil do fornecedor com grau inválido. Esperado grau \"5\", encontrado grau \"4\".")}},
        {"update DESPESAS set DS_CTDEB = '00088' where DS_REGISTRO = 20",
         {QString::fromUtf8("Conta Contábil da Receita de Juros inválida.")}},
    };
    titulo(true, 1, 1, "7", QDate(2025, 3, 5), {{10, "100"}, {20, "2"}});
    titulo(true, 2, 2, "8", QDate(2025, 3, 6), {{10, "30"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        // All three accounts are put right before one is spoiled, so no case carries the fault of
        // the case before.
        exec("update CONTAS set CT_CTCTB = '00050' where CT_REGISTRO = 1");
        exec("update FORNECEDORES set PL_CTA = '00300'");
        exec("update DESPESAS set DS_CTDEB = '00200' where DS_REGISTRO = 20");
        exec(c.sql);
        // Title 2 is posted in the first case. Without removing the folder it would be reported as
        // already integrated in the next.
        QDir(pastaAno()).removeRecursively();
        const ResultadoIntegracao r = rodar(true);
        QStringList esperado;
        for (const QString& m : c.mensagens)
            esperado << LinhaLog("D", "0001", "1", m);
        // Cheque 8 is paid from account 2, which stays good in every case
        // but the supplier's.
        const bool fornecedor = QString(c.sql).contains("FORNECEDORES");
        // The supplier is common to both titles, so its fault stops both. In the other cases title
        // 2 goes through on account 00060 and gets the first batch number.
        esperado << (fornecedor ? LinhaLog("D", "0001", "2", c.mensagens.first()) : log("D", 2, "Lançamento OK."));
        EXPECT_EQ(r.log, esperado);
        EXPECT_EQ(linhas(), fornecedor ? QStringList() : QStringList({"00300||30.00|D2|0000001", "|00060|30.00||0000001"}));
        fixture::AuditarLancamentos(pastaAno(), "0001");
    }
}

TEST_F(PostagemOnLineTest, AnEntryWhoseSidesDoNotAgreeIsNotPosted)
{
    // A supplier without an account and no released line: nothing debits.
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP) values (2, '0001')");
    // The line is marked 'N' and the supplier has no account, so neither can take the debit. The
    // bank's credit of 100 is then the only amount.
    exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_LIBERACONTABILIDADE) "
         "values (12, '0001', 1, 2, '00100', 'N')");
    fixture::TituloGravado t;
    t.registro = 1;
    t.parte = 2;
    t.conta = 1;
    t.documento = "5";
    t.baixa = QDate(2025, 3, 5);
    t.linhas << fixture::Linha(12, "100");
    fixture::GravarTitulo(true, t);
    titulo(true, 2, 1, "6", QDate(2025, 3, 5), {{10, "30"}});
    const ResultadoIntegracao r = rodar(true);
    // Cheque 5's entry is refused when cheque 6 opens its group.
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Lançamento OK."),
                                  log("D", 1, "Lançamento não confere: débito 0,00, crédito 100,00."),
                                  log("D", 2, "Lançamento OK.")}));
    // The refused entry used up no batch number: title 2 gets 0000001.
    EXPECT_EQ(linhas(), QStringList({"00300||30.00|D2|0000001", "|00050|30.00||0000001"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

TEST_F(PostagemOnLineTest, ANoticeCreditsItsClientsAndDebitsTheBankOnce)
{
    // Equal document, account and day make the two titles one notice, which closes with a single
    // bank row: 100 + 4 + 50 = 154.
    titulo(false, 1, 1, "A1", QDate(2025, 3, 5), {{10, "100"}, {20, "4"}});
    titulo(false, 2, 1, "A1", QDate(2025, 3, 5), {{10, "50"}});
    const ResultadoIntegracao r = rodar(false);
    EXPECT_EQ(r.log, QStringList({log("R", 1, "Lançamento OK."), log("R", 2, "Lançamento OK.")}));
    EXPECT_EQ(linhas(), QStringList({"|00400|100.00|R1|0000001", "|00201|4.00|R1|0000001", "|00400|50.00|R2|0000001",
                                     "00050||154.00||0000001"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");

    // The client's grade finding has no closing full stop.
    exec("update CLIENTES set PL_CTA = '00999'");
    // The first run integrated both titles. The folder has to go, or the second run would not get
    // as far as the client's account.
    QDir(pastaAno()).removeRecursively();
    const ResultadoIntegracao grau = rodar(false);
    EXPECT_EQ(grau.log.first(),
              LinhaLog("R", "0001", "1",
                       QString::fromUtf8("Conta Contábil do Cliente com grau inválido. Esperado grau \"5\", "
                                         "encontrado grau \"4\"")));
    EXPECT_TRUE(linhas().isEmpty());
}

TEST_F(PostagemOnLineTest, ANoticeWhoseLastTitleHasNoReleasedLineStillClosesWithItsBankRow)
{
    // Revenue 12 is not released, so its line has no row. The client is still credited its 50, and
    // the bank still debited the full 150.
    exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_CTDEB, RE_CTCRE, RE_LIBERACONTABILIDADE) "
         "values (12, '0001', 1, 3, '00110', '00111', 'N')");
    titulo(false, 1, 1, "A1", QDate(2025, 3, 5), {{10, "100"}});
    titulo(false, 2, 1, "A1", QDate(2025, 3, 5), {{12, "50"}});
    const ResultadoIntegracao r = rodar(false);
    EXPECT_EQ(r.log, QStringList({log("R", 1, "Lançamento OK."), log("R", 2, "Lançamento OK.")}));
    EXPECT_EQ(linhas(), QStringList({"|00400|100.00|R1|0000001", "|00400|50.00|R2|0000001", "00050||150.00||0000001"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

TEST_F(PostagemOnLineTest, ANoticeWhoseMoneyAddsUpToZeroIsABatchWithoutABankRow)
{
    // A sale wholly discounted: no money came in.
    titulo(false, 1, 1, "Z", QDate(2025, 3, 5), {{10, "10"}, {22, "10"}});
    // 10 less 10 leaves no money for the bank. The client's credit and the discount's debit
    // already balance, so no bank row of 0.00 is written.
    const ResultadoIntegracao r = rodar(false);
    EXPECT_EQ(r.log, QStringList({log("R", 1, "Lançamento OK.")}));
    EXPECT_EQ(linhas(), QStringList({"|00400|10.00|R1|0000001", "00220||10.00|R1|0000001"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

TEST_F(PostagemOnLineTest, TheClientRowsHistoryReadsTheTitlesOwnRevenueCode)
{
    // <HISTORICOCONTABIL> is filled from RE_DESC2 of a revenue code. The client row and the
    // interest row may therefore differ within one title.
    exec("update CODIGOS set CO_BXCLIDESCRCRED1 = 'RECTO <NDOCUMENTO> <HISTORICOCONTABIL>'");
    exec("update RECEITAS set RE_DESC2 = 'VENDAS' where RE_REGISTRO = 10");
    exec("update RECEITAS set RE_DESC2 = 'JUROS' where RE_REGISTRO = 20");
    titulo(false, 1, 1, "A1", QDate(2025, 3, 5), {{10, "100"}, {20, "4"}});
    // The interest line comes first here, so a client row that read its code from the first line
    // would say JUROS and not VENDAS.
    titulo(false, 2, 1, "A1", QDate(2025, 3, 5), {{20, "1"}, {10, "50"}});
    // The title writers leave the title's own revenue code empty (title 1,
    // whose sales line must not lend the client row its history); set here
    // for title 2.
    exec("update CLITITULOS set RE_REGISTRO = 10 where TI_REGISTRO = 2");
    rodar(false);
    QStringList historicos;
    for (const fixture::LinhaLancada& l : fixture::LerLancamentos(pastaAno(), "0001"))
        historicos << l.identificador + ":" + l.historico.value(0);
    // Title 1 has no code of its own, so its client row ends after DUP1, with no blank left over.
    // The interest rows read the code of their line, and the bank row uses the notice pattern.
    EXPECT_EQ(historicos, QStringList({"R1:RECTO DUP1", "R1:RECTO DUP1 JUROS", "R2:RECTO DUP2 VENDAS",
                                       "R2:RECTO DUP2 JUROS", ":AVISO A1"}));
}

TEST_F(PostagemOnLineTest, PostingTablesHeldElsewhereStopTheRunBeforeAnything)
{
    titulo(true, 1, 1, "1", QDate(2025, 3, 5), {{10, "100"}});
    // Another holder keeps the balances open.
    {
        // Opening a period and releasing it creates the balance table, so that there is a file for
        // the other holder to open.
        PostagemContabil p("5", false);
        ASSERT_EQ(p.abrirPeriodo(QDate(2025, 3, 5)), "");
        p.liberar();
    }
    paradox::ParadoxTable outro(pastaAno(), "Sa0001");
    outro.open();
    const ResultadoIntegracao r = rodar(true);
    // Closed before the checks, because linhas reads the same folder.
    outro.close();
    // One line for the whole run, naming the table that is held. It comes through the log, and
    // erro stays empty.
    ASSERT_EQ(r.log.size(), 1);
    EXPECT_TRUE(r.log.first().contains("Sa0001")) << r.log.first().toStdString();
    EXPECT_TRUE(r.erro.isEmpty());
    EXPECT_TRUE(linhas().isEmpty());
}


TEST_F(PostagemOnLineTest, AYearFolderThatCannotBeOpenedEndsTheItemAfterItsMessage)
{
    titulo(true, 1, 1, "1", QDate(2025, 3, 5), {{10, "100"}});
    titulo(true, 2, 1, "2", QDate(2025, 3, 6), {{10, "50"}});
    // A plain file where the year folder goes: the tables cannot be made.
    ASSERT_TRUE(QDir(data_.path()).mkpath("Contabil"));
    // A file by the name of the year folder stands in the way of making the folder, so opening the
    // period must fail. It is closed at once, as only its presence matters.
    QFile bloqueio(pastaAno());
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const ResultadoIntegracao r = rodar(true);
    // Title 2 gets no line: when the period cannot be opened, the walk of this item stops and does
    // not try the next title.
    ASSERT_EQ(r.log.size(), 1) << "the item ends at its first title";
    EXPECT_EQ(r.log.first(), log("D", 1, "Problemas na abertura das tabelas contábeis do período 03/2025."));
    EXPECT_TRUE(QFileInfo(pastaAno()).isFile()) << "nothing written in its place";
}


TEST_F(PostagemOnLineTest, BankTransfersAndSingleMovementsAreSingleEntriesPostedOnce)
{
    // The accounts are renumbered to 12 and 13, because the movements are saved by account code.
    // Their accounting accounts stay 00050 and 00060.
    exec("update CONTAS set CT_CODIGO = 12 where CT_REGISTRO = 1");
    exec("update CONTAS set CT_CODIGO = 13 where CT_REGISTRO = 2");
    finance::bank::AccountTransfer::Transferencia tr;
    tr.data = QDate(2025, 3, 5);
    tr.documento = "DOC1";
    tr.valor = dinheiro("100");
    tr.contaOrigem = "12";
    tr.contaDestino = "13";
    tr.historicoOrigem = "TRANSF P/ 13";
    tr.historicoDestino = "TRANSF DE 12";
    const auto transferencia = finance::bank::AccountTransfer::gravar(tr);
    finance::bank::BankMovementEntry::Lancamento mv;
    mv.contaCodigo = "12";
    mv.lancamento = mv.efetiva = QDate(2025, 3, 7);
    mv.valor = dinheiro("30");
    mv.credito = true;
    mv.documento = "D2";
    mv.historico = "RECEITA";
    mv.receita = 10;
    const int movimento = finance::bank::BankMovementEntry::gravar(mv);

    IntegracaoContabil run;
    EscolhasIntegracao e;
    e.dataInicial = "01/03/2025";
    e.dataFinal = "31/03/2025";
    e.empresas = {"0001"};
    e.destino = "0001";
    e.nomeDestino = " Matriz Ltda";
    e.modo = OnLine;
    e.baixaFornecedor = e.baixaCliente = false;
    e.caminhoDados = data_.path();
    // Both runs use the same object, unlike rodar, which makes a new one each time. Preparar is
    // called again before each Executar.
    auto rodarMovimentos = [&] {
        EXPECT_FALSE(run.Preparar(e));
        return run.Executar();
    };
    const ResultadoIntegracao r = rodarMovimentos();
    EXPECT_EQ(r.log, QStringList({LinhaLog("M.B", "----", "05/03/2025-12", "Lançamento OK"),
                                  LinhaLog("M.B", "----", "05/03/2025-13", "Lançamento OK"),
                                  LinhaLog("M.B", "----", "07/03/2025-12", "Lançamento OK")}));
    // The account that received the money is debited; the revenue On-Line
    // takes its credit account.
    EXPECT_EQ(linhas(), QStringList({"00060|00050|100.00|T" + QString::number(transferencia.numero) + "|",
                                     "00050|00111|30.00|A" + QString::number(movimento) + "|"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");

    const ResultadoIntegracao again = rodarMovimentos();
    // An integrated transfer is one line under the sending account, where the first run logged
    // both halves.
    EXPECT_EQ(again.log, QStringList({LinhaLog("M.B", "----", "05/03/2025-12", QString::fromUtf8("Transferência já integrada")),
                                      LinhaLog("M.B", "----", "07/03/2025-12", QString::fromUtf8("Movimentação já integrada"))}));
    EXPECT_EQ(linhas().size(), 2);
}

// Single entries: supplier titles split over cost centres 0012 and 0013
// (departments 5 and 6; department 7 is no accounting cost centre), expense
// 13 on account 00130, which carries cost centres.
class PostagemSimplesTest : public PostagemOnLineTest {
protected:
    void SetUp() override
    {
        // Runs first because the statements below change rows it inserts. It also saves the
        // settings with cost centres off, so they are switched on and saved again here.
        PostagemOnLineTest::SetUp();
        configuracaoGlobal().centroDeCusto = "True";
        GravarConfiguracoes();
        // Single entries are set apart for expenses and revenues. The double-entry test turns the
        // expense side back.
        exec("update CODIGOS set CO_PARTIDASIMPLESDESP = 'S', CO_PARTIDASIMPLESREC = 'S'");
        exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_LIBERACONTABILIDADE) "
             "values (13, '0001', 1, 3, '00130', 'S')");
        // The department's code, padded to four digits, is the accounting cost centre: 12 is 0012.
        // 99 would be 0099, which is not added below, so department 7 cannot be posted to.
        for (const auto& [registro, codigo] : {std::pair{5, 12}, {6, 13}, {7, 99}})
            insert("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO) values (?, '0001', ?)",
                   {registro, codigo});
        LocalAccountingTables& t = LocalAccountingTables::instance();
        ASSERT_TRUE(t.AbrirArquivoCentroCusto(1));
        for (const char* c : {"0012", "0013"}) {
            t.TaCusto()->append();
            t.TaCusto()->setValue("Cc_Grp", "001001002");
            t.TaCusto()->setValue("Cc_Gra", "3");
            t.TaCusto()->setValue("Cc_Cus", c);
            t.TaCusto()->post();
        }
        t.AbrirArquivoCentroCusto(2);
    }
    // The title is one line of 100 on expense 13, so the parts passed in should add up to 100. No
    // document is set.
    void pagarRateado(int registro, const QList<std::pair<int, const char*>>& rateio)
    {
        fixture::TituloGravado t;
        t.registro = registro;
        t.parte = 1;
        t.conta = 1;
        t.baixa = QDate(2025, 3, 5);
        t.linhas << fixture::Linha(13, "100");
        for (const auto& [departamento, valor] : rateio)
            t.rateio << std::pair{departamento, dinheiro(valor)};
        fixture::GravarTitulo(true, t);
    }
};

TEST_F(PostagemSimplesTest, ASplitItemIsOneRowWithItsSplitRowsOnItsCostCentres)
{
    pagarRateado(1, {{5, "60"}, {6, "40"}});
    const ResultadoIntegracao r = rodar(true);
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Lançamento OK.")}));
    const QList<fixture::LinhaLancada> l = fixture::LerLancamentos(pastaAno(), "0001");
    // One row for the title although it has two parts. The split does not show here, but in the
    // split table and the balances.
    ASSERT_EQ(l.size(), 1);
    // One row naming both accounts, three equal values, no batch.
    EXPECT_FALSE(l[0].multiplo);
    EXPECT_TRUE(l[0].lote.isEmpty());
    EXPECT_EQ(QStringList({l[0].debito, l[0].credito, l[0].identificador}), QStringList({"00130", "00050", "D1"}));
    EXPECT_EQ(l[0].valor, dinheiro("100"));

    // The split table is named by company and month: 0001 and 03.
    const test::PxDump rcc = test::pxdump(QDir(pastaAno()).filePath("Rcc000103.db"));
    ASSERT_TRUE(rcc.ok);
    QStringList rateio;
    // Columns 0, 2 and 4 are the entry's number, the cost centre and the amount. The first ties
    // both parts to the single entry.
    for (const QStringList& row : rcc.rows)
        rateio << row.mid(0, 1).join("") + "|" + row.value(2) + "|" + row.value(4);
    EXPECT_EQ(rateio, QStringList({"1|0012|60", "1|0013|40"})) << "Rcc_Reg is the entry's Lc_Reg";
    const QStringList codigos = rcc.column("Rcc_Codigo");
    // The two parts share the entry's number, so each must have a code of its own.
    EXPECT_EQ(codigos.size(), 2);
    EXPECT_NE(codigos.value(0), codigos.value(1));

    const test::PxDump sa = test::pxdump(QDir(pastaAno()).filePath("Sa0001.db"));
    QStringList linhas130;
    for (int i = 0; i < sa.rows.size(); ++i)
        if (sa.column("Sl_Cta")[i] == "00130")
            linhas130 << sa.column("Sl_Cus")[i] + "=" + sa.column("Sl_D03")[i];
    linhas130.sort();
    // Each centre gets its part, and the total row the whole 100 once.
    EXPECT_EQ(linhas130, QStringList({"0012=60", "0013=40", "=100"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");

    // Again: already integrated, nothing more.
    const ResultadoIntegracao again = rodar(true);
    EXPECT_EQ(again.log, QStringList({log("D", 1, "Lançamento já integrado.")}));
    EXPECT_EQ(fixture::LerLancamentos(pastaAno(), "0001").size(), 1);
}

TEST_F(PostagemSimplesTest, ASplitOnAnUnknownCostCentreOrAnAccountOfAnotherGradeHoldsTheTitleBack)
{
    // One unknown centre is enough to hold back the entire title: the 60 on centre 0012 is not
    // posted either.
    pagarRateado(1, {{5, "60"}, {7, "40"}});
    pagarRateado(2, {{6, "100"}});
    const ResultadoIntegracao r = rodar(true);
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Centro de custo 0099 não cadastrado."), log("D", 2, "Lançamento OK.")}));
    const QList<fixture::LinhaLancada> l = fixture::LerLancamentos(pastaAno(), "0001");
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].identificador, "D2");
    fixture::AuditarLancamentos(pastaAno(), "0001");

    exec("update DESPESAS set DS_CTDEB = '00999' where DS_REGISTRO = 13");
    // The splits are deleted so that title 1 no longer stops at its cost centre and the grade of
    // the account is what holds it back. The item is named by its two code parts in three digits,
    // 1 and 3 as 001.003.
    exec("delete from RATEIOCENTROCUSTO");
    QDir(pastaAno()).removeRecursively();
    const ResultadoIntegracao grau = rodar(true);
    EXPECT_EQ(grau.log.value(0),
              log("D", 1, "Conta Contábil do item 001.003 com grau inválido. Esperado grau \"5\", encontrado grau \"4\"."));
    EXPECT_TRUE(fixture::LerLancamentos(pastaAno(), "0001").isEmpty());
}

TEST_F(PostagemSimplesTest, DoubleEntryASplitItemIsADebitRowPerCostCentreInItsBatch)
{
    // Back to double entry for expenses. The parts then become rows of the batch, each carrying
    // its cost centre as the debit centre.
    exec("update CODIGOS set CO_PARTIDASIMPLESDESP = 'N'");
    // Without a supplier account the expense items are debited.
    exec("update FORNECEDORES set PL_CTA = null");
    pagarRateado(1, {{5, "60"}, {6, "40"}});
    const ResultadoIntegracao r = rodar(true);
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Lançamento OK.")}));
    QStringList rows;
    for (const fixture::LinhaLancada& l : fixture::LerLancamentos(pastaAno(), "0001"))
        rows << QStringList{l.debito, l.centroDebito, l.credito, l.valor.toString(2), l.lote}.join('|');
    // The debits of 60 and 40 meet the bank's 100. The bank row carries no cost centre.
    EXPECT_EQ(rows, QStringList({"00130|0012||60.00|0000001", "00130|0013||40.00|0000001", "||00050|100.00|0000001"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");

    // A split row on a department without accounting cost centre holds it back.
    pagarRateado(2, {{7, "100"}});
    const ResultadoIntegracao again = rodar(true);
    EXPECT_EQ(again.log, QStringList({log("D", 1, "Lançamento já integrado."),
                                      log("D", 2, "Centro de custo 0099 não cadastrado.")}));
    EXPECT_EQ(fixture::LerLancamentos(pastaAno(), "0001").size(), 3);
}

TEST_F(PostagemSimplesTest, AReceivableItemIsDebitedToTheBankAndCreditedToItsAccount)
{
    // Without a debit account on the revenue code, the bank account takes the debit. The credit is
    // the code's own 00111.
    exec("update RECEITAS set RE_CTDEB = null where RE_REGISTRO = 10");
    titulo(false, 7, 1, "", QDate(2025, 3, 6), {{10, "80"}});
    const ResultadoIntegracao r = rodar(false);
    EXPECT_EQ(r.log, QStringList({log("R", 7, "Lançamento OK.")}));
    EXPECT_EQ(linhas(), QStringList({"00050|00111|80.00|R7|"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

// The rent code's accounts changed per case; a title of rent on account 1.
TEST_F(PostagemSimplesTest, OnLineEqualAccountsArePaidByTheBankAndAnAccountOutsideTheChartHoldsTheTitleBack)
{
    struct Caso {
        const char* debito;
        const char* credito;
        QString log;
        QStringList linhas;
    };
    // With 00100 on both sides the entry would cancel itself out, so the credit goes to the bank
    // account 00050. In the other cases one side is unknown or of grade 4, and a good account on
    // the opposite side does not save the title.
    const QList<Caso> casos = {
        {"00100", "00100", log("D", 1, "Lançamento OK."), {"00100|00050|100.00|D1|"}},
        {"00777", "00101", log("D", 1, "Conta Contábil do Item 001.001 inválida."), {}},
        {"00100", "00999", log("D", 1, "Conta Contábil do item 001.001 com grau inválido. Esperado grau \"5\", "
                                       "encontrado grau \"4\"."),
         {}},
    };
    titulo(true, 1, 1, "1", QDate(2025, 3, 5), {{10, "100"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.debito) + "/" + c.credito);
        insert("update DESPESAS set DS_CTDEB = ?, DS_CTCRE = ? where DS_REGISTRO = 10", {c.debito, c.credito});
        // The same title is run in every case, and an entry from the case before would make it
        // count as integrated.
        QDir(pastaAno()).removeRecursively();
        const ResultadoIntegracao r = rodar(true);
        EXPECT_EQ(r.log, QStringList({c.log}));
        EXPECT_EQ(linhas(), c.linhas);
        // A refused case has no entries to audit.
        if (!c.linhas.isEmpty())
            fixture::AuditarLancamentos(pastaAno(), "0001");
    }
}

TEST_F(PostagemSimplesTest, AFailureInsideATitleTakesAllOfItsEntriesAndTheWalkGoesOn)
{
    // Two lines make two single entries for title 1, and one for title 2.
    titulo(true, 1, 1, "1", QDate(2025, 3, 5), {{10, "100"}, {10, "50"}});
    titulo(true, 2, 1, "2", QDate(2025, 3, 6), {{10, "70"}});
    // The first title's second entry fails.
    PostagemContabil::antesDeCadaLinha() = [](int linha) {
        // The place is counted anew for each title. Place 1 is the second entry of title 1, and
        // title 2, with only place 0, passes.
        if (linha == 1)
            throw std::runtime_error("disco cheio");
    };
    const ResultadoIntegracao r = rodar(true);
    PostagemContabil::antesDeCadaLinha() = nullptr;
    // The OK line is written before the failure, so title 1 has both. Its first entry of 100 is
    // taken back with the second.
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Lançamento OK."), log("D", 1, "Lançamento não efetuado: disco cheio"),
                                  log("D", 2, "Lançamento OK.")}));
    EXPECT_EQ(linhas(), QStringList({"00100|00101|70.00|D2|"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");

    // Not integrated: the next run posts it whole.
    const ResultadoIntegracao again = rodar(true);
    // Title 1 left no identifier behind, so it is posted now with both entries. They stand after
    // title 2, which the first run had already stored.
    EXPECT_EQ(again.log, QStringList({log("D", 1, "Lançamento OK."), log("D", 2, "Lançamento já integrado.")}));
    EXPECT_EQ(linhas(), QStringList({"00100|00101|70.00|D2|", "00100|00101|100.00|D1|", "00100|00101|50.00|D1|"}));
    fixture::AuditarLancamentos(pastaAno(), "0001");
}

}  // namespace
}  // namespace kv::accounting
