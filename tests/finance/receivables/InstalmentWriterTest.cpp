/*
 * Writes instalment plans through InstalmentWriter against a test database and reads the resulting
 * rows back with plain SQL. A test builds a plan with its instalments already generated, pairs it
 * with a receivable or payable document, runs the writer, and checks titles in CLITITULOS or
 * FORTITULOS together with their item lines. The advance balance is the shared state behind the
 * later tests: settled advance titles raise it, their use lowers it, and AdvanceBalance reads it
 * back. The fixture seeds the client, supplier and operations before each test, and the literals
 * in its SQL reappear in the expected values, so the two must change together.
 */
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/AdvanceBalance.h"
#include "finance/receivables/InstalmentWriter.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/TitlesFixture.h"
#include "support/LoggedUserSession.h"

namespace kv::finance::receivables {
namespace {

using test::dec;

// The helpers return ready-made plans and documents, so that a test states only the values it is
// about.
class InstalmentWriterTest : public test::TitlesTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first: the statements below use its exec and change client 1,
        // which must already be there for the UPDATE to have any effect.
        TitlesTest::SetUp();
        // This CNPJ is the key by which saldo() asks for the balance. If the two literals differ,
        // the advances of client 1 are no longer found.
        exec("UPDATE CLIENTES SET CL_CNPJ = '12345678000190', CL_TIPO = '1' WHERE CFCODIGO = 1");
        // Operation 1 is the one nota() names. Its TP_REGISTRO 12 is expected on each title and
        // its RE_REGISTRO 101 on each item line.
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, TP_REGISTRO, DE_REGISTRO, CT_REGISTRO, RE_REGISTRO) "
             "VALUES (1, '0001', 12, 0, 7, 101)");
        // The suffix character stands between number and letter, as in 000001234/A.
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO) VALUES (1, '0001', '/')");
        // Supplier 3 leads to expense 301, whose codes 2 and 5 come out as IT_RECEITA '002005' on
        // the payable lines.
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO, FO_CNPJ, DS_REGISTRO) "
             "VALUES (3, '0009', 'FORNECEDOR SA', '99888777000166', 301)");
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (301, '0009', 2, 5, "
             "'MATERIAL')");
        // Operation 2 is the entry operation used by compra().
        exec("INSERT INTO OPENTRADA (OE_REGISTRO, CECODEMP, TP_REGISTRO, DE_REGISTRO, CT_REGISTRO) "
             "VALUES (2, '0001', 12, 0, 8)");
    }
    // Builds a receivable plan from 6 April 2026 at 30-day intervals. The advance to use is set
    // before GerarParcelas runs, since the generated instalments already carry what remains after
    // it: with 33.33 of advance on 100 in 3, the first one is left at 0.00.
    InstalmentPlan plano(const char* total, int quantidade, const char* adiantamento = "0")
    {
        InstalmentPlan p;
        p.DataInicial = QDate(2026, 4, 6);
        p.QtdParcelas = quantidade;
        p.ValorTotal = dec(total);
        p.DiasIntervalo = 30;
        p.sufixo = true;
        p.valorAUtilizar = dec(adiantamento);
        // EXPECT is used because the fatal ASSERT macros need a function returning void. After a
        // failure the plan is still returned and the test goes on.
        EXPECT_TRUE(p.GerarParcelas()) << p.erro.toStdString();
        return p;
    }
    // The number ends up zero-filled to nine digits in TI_DUPLICATA, and 77 is expected in
    // NF_REGISTRO.
    InstalmentWriter::Receber nota(int numero = 1234)
    {
        InstalmentWriter::Receber r;
        r.operacao = 1;
        r.emissao = QDate(2026, 4, 1);
        r.registro = 77;
        r.numero = numero;
        r.cliente = 1;
        return r;
    }
    // 100.00 in `quantidade` payable instalments, and the document of
    // supplier 3 under entry operation 2 that writes them.
    static InstalmentPlan planoPagar(int quantidade)
    {
        InstalmentPlan p(QStringLiteral("F"));
        p.DataInicial = QDate(2026, 4, 6);
        p.QtdParcelas = quantidade;
        p.ValorTotal = dec("100");
        EXPECT_TRUE(p.GerarParcelas());
        return p;
    }
    static InstalmentWriter::Pagar compra()
    {
        InstalmentWriter::Pagar d;
        d.operacao = 2;
        d.fornecedor = 3;
        d.emissao = QDate(2026, 4, 1);
        d.numero = 42;
        return d;
    }
    // Gives one SQL expression per title in key order, so position in the list follows the order
    // of TI_REGISTRO. The expression is pasted into the statement and aliased as L, which lets
    // callers pass concatenations as well as plain columns.
    QStringList titulos(const char* colunas)
    {
        db::DataSet q(QStringLiteral("select %1 L from CLITITULOS order by TI_REGISTRO").arg(QString::fromLatin1(colunas)));
        q.open();
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << q.value(QStringLiteral("L")).toString();
        return l;
    }
    // Creates an advance title for client 1 and settles it for its full value. Only SQL runs here,
    // so the balance has to follow from the rows themselves and not from a call to a settlement
    // class.
    void credito(int titulo, const char* valor)
    {
        insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_VLRTITULO, TI_BAIXADO, FLG_ANTECIPACAO) "
               "VALUES (?, '0001', 1, ?, 'N', 'S')",
               {titulo, valor});
        exec(QStringLiteral("UPDATE CLITITULOS SET TI_BAIXADO = 'S', TI_VLRBAIXADO = TI_VLRTITULO, "
                            "TI_DTABAIXA = '2026-03-01' WHERE TI_REGISTRO = %1")
                 .arg(titulo));
    }
    Decimal saldo() { return AdvanceBalance::saldo(QStringLiteral("0001"), QStringLiteral("12345678000190"), "C"); }
};

TEST_F(InstalmentWriterTest, EachInstalmentIsOneTitleOfOneLine)
{
    auto p = plano("100", 3);
    db::UnitOfWork::GuardScope estrito(db::Guard::Strict);  // the run opens its own unit
    const auto r = InstalmentWriter::CarregarParcelas(p, nota(), {});
    EXPECT_EQ(titulos("TI_DUPLICATA"), QStringList({"000001234/A", "000001234/B", "000001234/C"}));
    EXPECT_EQ(titulos("TI_PARCELA || '/' || TI_PARCELATOTAL"), QStringList({"1/3", "2/3", "3/3"}));
    EXPECT_EQ(titulos("TI_PORTADOR || ' ' || NF_REGISTRO || ' ' || TP_REGISTRO"),
              QStringList(3, "PADARIA PAO BOM LTDA 77 12"));
    EXPECT_EQ(contar("select count(*) from CLITITITENS where IT_RECEITA = '001001' and IT_DESCRICAO = 'VENDAS' "
                     "and RE_REGISTRO = 101"),
              3);
    // 100 does not divide evenly by 3, so the sum proves that no cent is lost or added.
    EXPECT_EQ(valor("select sum(TI_VLRTITULO) from CLITITULOS"), dec("100"));
    EXPECT_GT(r.primeiroTitulo, 0);
    // Three titles take consecutive keys, hence first plus 2.
    EXPECT_EQ(r.ultimoTitulo, r.primeiroTitulo + 2);

    // Lines and titles are emptied so that the second run is seen alone.
    exec("DELETE FROM CLITITITENS");
    exec("DELETE FROM CLITITULOS");
    // The suffix choice is read while writing, so the plan need not be generated again. Without
    // it, all three titles share the bare number.
    p.sufixo = false;
    InstalmentWriter::CarregarParcelas(p, nota(), {});
    EXPECT_EQ(titulos("TI_DUPLICATA"), QStringList(3, "000001234"));
}

TEST_F(InstalmentWriterTest, TheIpiShareOfEachLine)
{
    auto p = plano("330", 3);
    // The IPI is set after the instalments were generated: the share is worked out at writing
    // time, here 30 / 3 = 10 per line.
    p.ValorIpi = dec("30");
    InstalmentWriter::CarregarParcelas(p, nota(), {});
    EXPECT_EQ(contar("select count(*) from CLITITITENS where IT_VLRIPI = 10"), 3);
    // With "S" the first instalment takes the whole 30 and the second gets zero.
    p.IpiPrimeiroVencto = QStringLiteral("S");
    EXPECT_EQ(InstalmentWriter::parteIpi(p, 1, 3), dec("30"));
    EXPECT_TRUE(InstalmentWriter::parteIpi(p, 2, 3).isZero());
}

TEST_F(InstalmentWriterTest, MarkedInstalmentsSettleOnlyWithTheRightAndAnAccount)
{
    auto p = plano("100", 2);
    p.parcelas[0].TI_BAIXADO = QStringLiteral("S");
    // The two runs differ only in the last value, the right to settle. Without it the mark on the
    // first instalment is ignored and the title is written open.
    InstalmentWriter::CarregarParcelas(p, nota(), {7, 11, QStringLiteral("0001"), false});
    EXPECT_EQ(titulos("TI_BAIXADO"), QStringList({"N", "N"}));  // no right to settle
    exec("DELETE FROM CLITITITENS");
    exec("DELETE FROM CLITITULOS");
    InstalmentWriter::CarregarParcelas(p, nota(), {7, 11, QStringLiteral("0001"), true});
    EXPECT_EQ(titulos("TI_BAIXADO"), QStringList({"S", "N"}));
    // BANCOMOV is not emptied between the runs, so a count of 1 also shows that the run without
    // the right left no bank movement.
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 1);
}

// Payables settle a marked instalment only for a document that asks for it,
// and then only with the settlement right; the others stay as they were.
TEST_F(InstalmentWriterTest, MarkedPayableInstalmentsSettleOnlyWhenTheDocumentAsksAndTheUserMay)
{
    InstalmentPlan p = planoPagar(2);
    p.parcelas[1].TI_BAIXADO = QStringLiteral("S");
    InstalmentWriter::Pagar d = compra();
    // Counts the second instalment only if it was settled in full, 100 / 2 = 50, with its due date
    // as settlement date.
    const auto baixados = [this] {
        return contar("select count(*) from FORTITULOS where TI_BAIXADO = 'S' and TI_VLRBAIXADO = 50 "
                      "and TI_DTABAIXA = TI_DTAVENCIMENTO and TI_PARCELA = 2");
    };
    // Each case must start from empty tables, because the plan is written again and the counts
    // cover whole tables.
    const auto limpar = [this] {
        exec("DELETE FROM FORTITITENS");
        exec("DELETE FROM FORTITULOS");
    };
    // The third case is the only one where the request and the right meet.
    struct Caso {
        const char* nome;
        bool pede;
        int usuario;
        int esperado;
    } casos[] = {
        {"the document does not ask", false, users::kSuperUsuario, 0},
        {"no right to settle payables", true, 0, 0},
        {"asked and allowed", true, users::kSuperUsuario, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The session lives for one turn of the loop, so each case runs under its own user.
        kv::test::LoggedUserSession sessao(c.usuario);
        d.baixarMarcadas = c.pede;
        InstalmentWriter::CarregarParcelasPAGAR(p, d);
        // Both titles are written in each case; a refused settlement does not stop the writing.
        EXPECT_EQ(contar("select count(*) from FORTITULOS"), 2);
        EXPECT_EQ(baixados(), c.esperado);
        limpar();
    }
}

TEST_F(InstalmentWriterTest, AnInstalmentPaidByTheAdvanceBecomesTwoSettledTitles)
{
    credito(500, "200");
    EXPECT_EQ(saldo(), dec("200"));
    // 100 in 3 with 33.33 of advance: the first is paid whole, no ordinary title.
    auto p = plano("100", 3, "33.33");
    // The instalment is exactly 33.33, so the advance covers it whole. The record positions
    // checked below depend on that, hence the fatal check.
    ASSERT_EQ(p.parcelas[0].VALOR_ATUAL().toString(2), "0.00");
    const auto r = InstalmentWriter::CarregarParcelas(p, nota(), {});
    EXPECT_EQ(r.qtdUtilizacao, 1);
    // Title 500 is the advance itself and must stay out of the positions.
    db::DataSet t(QStringLiteral("select * from CLITITULOS where TI_REGISTRO <> 500 order by TI_REGISTRO"));
    t.open();
    ASSERT_EQ(t.recordCount(), 4);  // two ordinary, two for the use
    // Positions count from 1. The ordinary titles come first, and as instalment 1 is fully paid
    // the first of them is instalment 2.
    t.setRecNo(1);
    EXPECT_EQ(t.value(QStringLiteral("TI_PARCELA")).toInt(), 2);
    const int primeiro = t.value(QStringLiteral("TI_REGISTRO")).toInt();
    EXPECT_EQ(r.primeiroTitulo, primeiro);
    t.setRecNo(3);
    const int uso = t.value(QStringLiteral("TI_REGISTRO")).toInt();
    EXPECT_EQ(t.value(QStringLiteral("TI_BAIXADO")).toString(), "S");
    EXPECT_EQ(t.value(QStringLiteral("FLG_UTILIZACAO")).toString(), "S");
    // The first title of the pair hangs on the first ordinary title through TI_REGISTROPAI. Its
    // TI_REGISTROPAISALDO of 0 tells it from the second, which points back at it.
    EXPECT_EQ(t.value(QStringLiteral("TI_REGISTROPAI")).toInt(), primeiro);
    EXPECT_EQ(t.value(QStringLiteral("TI_REGISTROPAISALDO")).toInt(), 0);
    EXPECT_EQ(t.value(QStringLiteral("TI_PARCELATOTAL")).toInt(), 1);
    EXPECT_EQ(t.field(QStringLiteral("TI_VLRTITULO")).asDecimal(), dec("33.33"));
    t.setRecNo(4);
    EXPECT_EQ(t.value(QStringLiteral("TI_REGISTROPAISALDO")).toInt(), uso);
    EXPECT_EQ(t.value(QStringLiteral("TI_BAIXADO")).toString(), "S");
    // With the pair written, the balance must be 200 - 33.33 = 166.67. A second deduction for the
    // other title of the pair would give 133.34.
    EXPECT_EQ(scalar(QStringLiteral("select IT_DESCRICAO from CLITITITENS where TI_REGISTRO = %1").arg(uso)).toString(),
              "APROVEITAMENTO DE SALDO");
    // The use lowered the balance once.
    EXPECT_EQ(saldo(), dec("166.67"));
    // Deleting the use's recording title gives it back.
    exec(QStringLiteral("DELETE FROM CLITITULOS WHERE TI_REGISTROPAISALDO = %1").arg(uso));
    EXPECT_EQ(saldo(), dec("200"));
}

TEST_F(InstalmentWriterTest, TwoOfThreeUsingTheAdvanceCountTwo)
{
    credito(500, "50");
    // The first instalment uses 33.33 and the second the remaining 16.67, which leaves 16.66 of it
    // open beside the third. Titles of the use count 2 in TI_PARCELATOTAL, the ordinary ones keep
    // 3.
    auto p = plano("100", 3, "50");
    InstalmentWriter::CarregarParcelas(p, nota(), {});
    EXPECT_EQ(contar("select count(*) from CLITITULOS where FLG_UTILIZACAO = 'S' and TI_BAIXADO = 'S' "
                     "and TI_PARCELATOTAL = 2"),
              4);  // a pair for each row that uses it
    // The second row is only partly paid: its rest and the third row are the ordinary ones.
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_BAIXADO = 'N' and TI_PARCELATOTAL = 3"), 2);
    // 33.33 + 16.67 takes up the whole credit of 50.
    EXPECT_TRUE(saldo().isZero());
}

TEST_F(InstalmentWriterTest, AFailedWriteLeavesNothingOfTheRun)
{
    auto p = plano("100", 3);
    // A title of the company already holds instalment 2 under an index that
    // allows one: the run's second write fails.
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, TI_PARCELA) VALUES (999999, '0001', 2)");
    // Instalment 1 goes in without conflict, so the failure comes when part of the run is already
    // written and has to be undone.
    exec("CREATE UNIQUE INDEX KV_TESTE_PARCELA ON CLITITULOS (CECODEMP, TI_PARCELA)");
    EXPECT_ANY_THROW(InstalmentWriter::CarregarParcelas(p, nota(), {}));
    // The one remaining title is the seeded 999999.
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
    EXPECT_EQ(contar("select count(*) from CLITITITENS"), 0);

    // Inside the caller's unit the failure is handed back and the unit left open.
    {
        // With a unit already open, the writer must leave the decision to its owner: the exception
        // arrives here, the unit is still active, and the caller rolls back.
        db::UnitOfWork unidade;
        EXPECT_ANY_THROW(InstalmentWriter::CarregarParcelas(p, nota(), {}));
        EXPECT_TRUE(unidade.isActive());
        unidade.rollback();
    }
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
}

TEST_F(InstalmentWriterTest, PayableInstalmentsWithTheirExpenseAndSplit)
{
    InstalmentPlan p = planoPagar(3);
    InstalmentWriter::Pagar d = compra();
    d.registro = 5;
    // The keys 1 and 2 link each share to its document item, so the 60 must be found under
    // DE_REGISTRO 41.
    d.rateios = {{1, dec("60")}, {2, dec("40")}};
    d.itensNota = {{1, 41}, {2, 42}};
    d.ratear = true;
    const auto r = InstalmentWriter::CarregarParcelasPAGAR(p, d);
    // The last instalment takes the odd cent: 33.33 + 33.33 + 33.34 = 100. Values come as text
    // filled with zeros to 13 characters.
    EXPECT_EQ(r.valoresTitulos, QStringList({"0000000033.33", "0000000033.33", "0000000033.34"}));
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_PORTADOR = 'FORNECEDOR SA' and TI_BAIXADO = 'N'"), 3);
    EXPECT_EQ(contar("select count(*) from FORTITITENS where IT_RECEITA = '002005' and DS_REGISTRO = 301"), 3);
    // Three titles times two shares make six rows. The shares of item 41 must still add up to
    // exactly 60 over the three titles.
    EXPECT_EQ(contar("select count(*) from RATEIOCENTROCUSTO"), 6);
    EXPECT_EQ(valor("select sum(RCC_VALOR) from RATEIOCENTROCUSTO where DE_REGISTRO = 41"), dec("60"));
}

TEST_F(InstalmentWriterTest, TheBalanceProposalAndItsChecks)
{
    // The sign of the balance is dropped, so -80 proposes 80; a balance of 500 is capped at the
    // 100 of the titles.
    EXPECT_EQ(AdvanceBalance::proposto(dec("100"), dec("-80")), dec("80"));
    EXPECT_EQ(AdvanceBalance::proposto(dec("100"), dec("500")), dec("100"));
    EXPECT_EQ(AdvanceBalance::recusa(dec("150"), dec("100")),
              "Valor a utilizar maior que o Saldo de Adiantamento ou maior que o Valor Total das duplicatas !");
    EXPECT_EQ(AdvanceBalance::recusa(dec("0"), dec("100")), QString::fromUtf8("Valor a utilizar inválido !"));
    // An excess below half a cent is accepted: 100.004 equals 100.00 at two decimals.
    EXPECT_TRUE(AdvanceBalance::recusa(dec("100.004"), dec("100")).isEmpty());
    EXPECT_TRUE(saldo().isZero());
}

TEST_F(InstalmentWriterTest, SettlingAndUnsettlingAnAdvanceMovesTheBalance)
{
    titulo(600, "120");
    // Being marked as an advance is not enough; the balance stays zero until the title is settled.
    exec("UPDATE CLITITULOS SET FLG_ANTECIPACAO = 'S' WHERE TI_REGISTRO = 600");
    EXPECT_TRUE(saldo().isZero());
    ReceivableSettlement::Pedido p;
    p.registro = 600;
    p.empresa = QStringLiteral("0001");
    p.dataBaixa = QDate(2026, 4, 2);
    p.dataCompensacao = p.dataBaixa;
    p.contaRegistro = 7;
    p.tipoCodigo = QStringLiteral("2");
    p.valorTitulo = dec("120");
    p.valorBaixado = dec("120");
    ReceivableSettlement::baixar(p);
    EXPECT_EQ(saldo(), dec("120"));
    // Another change of the settled title keeps its one movement.
    exec("UPDATE CLITITULOS SET TI_OBSERVACAO2 = 'X' WHERE TI_REGISTRO = 600");
    EXPECT_EQ(contar("select count(*) from CONTROLE_SALDOS"), 1);
    // Undoing the settlement removes the movement row itself and adds no opposite entry, as the
    // count of 0 shows.
    ReceivableSettlement::cancelarBaixa(600, QStringLiteral("0001"));
    EXPECT_TRUE(saldo().isZero());
    EXPECT_EQ(contar("select count(*) from CONTROLE_SALDOS"), 0);
}

TEST_F(InstalmentWriterTest, TheConsultListsTheCompanysMovementsWithTheirBalance)
{
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_CNPJ, CL_TIPO) "
         "VALUES (12, '0009', '00012', 'BAR', '11222333000181', '1')");
    // Client 13 has a CPF and no CNPJ, so its title 503 must not appear in the consult.
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_CPF, CL_TIPO) "
         "VALUES (13, '0009', '00013', 'JOSE', '12345678909', '2')");
    credito(500, "200");
    credito(501, "50");
    insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_VLRTITULO, TI_BAIXADO, FLG_ANTECIPACAO, "
           "TI_DTABAIXA) VALUES (502, '0001', 12, 70, 'S', 'S', '2026-03-05')",
           {});
    insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_VLRTITULO, TI_BAIXADO, FLG_ANTECIPACAO, "
           "TI_DTABAIXA) VALUES (503, '0001', 13, 30, 'S', 'S', '2026-03-05')",
           {});
    // Title 504 belongs to company 0002 and shows up only when the filter names that company.
    insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_VLRTITULO, TI_BAIXADO, FLG_ANTECIPACAO, "
           "TI_DTABAIXA) VALUES (504, '0002', 1, 90, 'S', 'S', '2026-03-05')",
           {});
    AdvanceBalance::Filtro f;
    f.empresa = QStringLiteral("0001");
    auto linhas = AdvanceBalance::movimentos(f);
    ASSERT_EQ(linhas.size(), 3);  // the CPF-only party is absent, the other company too
    EXPECT_EQ(linhas[0].value("DES_CNPJ").toString(), "11.222.333/0001-81");
    EXPECT_EQ(linhas[1].value("DES_CNPJ").toString(), "12.345.678/0001-90");
    // The last line carries the balance accumulated for client 1, 200 + 50 = 250, and not the
    // value of its own movement.
    EXPECT_EQ(Decimal::fromString(linhas[2].value("VLR_SALDO").toString()).rounded(2), dec("250"));
    EXPECT_EQ(linhas[2].value("DES_TIPOLANCTO").toString(), "C");
    EXPECT_EQ(linhas[2].value("CL_FANTASIA").toString(), "PADARIA");

    // A client named twice must not double its lines.
    f.partes = {1, 12, 1};
    EXPECT_EQ(AdvanceBalance::movimentos(f).size(), 3);
    f.partes = {12};
    EXPECT_EQ(AdvanceBalance::movimentos(f).size(), 1);
    f.partes = {};
    // A range that starts tomorrow contains none of the movements.
    f.inicio = QDate::currentDate().addDays(1);
    f.fim = QDate::currentDate().addDays(2);
    EXPECT_TRUE(AdvanceBalance::movimentos(f).isEmpty());
    // The initial date is still tomorrow here, yet all three lines return, because the date filter
    // needs both ends.
    f.fim = QDate();  // only one date: no date filter
    EXPECT_EQ(AdvanceBalance::movimentos(f).size(), 3);
    f.empresa = QStringLiteral("0002");
    EXPECT_EQ(AdvanceBalance::movimentos(f).size(), 1);
}

}  // namespace
}  // namespace kv::finance::receivables
