/*
 * Runs CancelarNotaSaida against a Firebird database and checks what it leaves behind in the
 * tables, in the message boxes and in the returned ResultadoCancelamento. SetUp stores one posted
 * invoice, and each test adds the titles, import process or log trigger its case needs, then
 * builds the request with pedido(). Tests that go through with the cancellation call cancelar(),
 * which queues the Yes first, while tests of early refusals call CancelarNotaSaida directly. Both
 * forms are covered: plain cancelling, and cancelling with a new invoice generated in place of the
 * old one.
 */
#include "CabecalhoFixture.h"

#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CancelamentoNotaSaida.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::CancelarNotaSaida;
using invoicing::FormaCancelamento;
using invoicing::legendaModulo;
using invoicing::NumeroSeisDigitos;
using invoicing::PedidoCancelamento;
using invoicing::ProximaNotaCancelamento;
using invoicing::ResultadoCancelamento;
using invoicing::SeriesConfiguradas;

// Invoice 10 of company 0001: number 1234, series "1", goods kind, status 1,
// client 1, order 7 at level 99, one item of product 10 (3 units) whose
// stock movement went out; configuration with series "1" and "/" + letter
// suffixes.
class InvoiceCancellationTest : public CabecalhoTest {
protected:
    // The base SetUp has to run first, because the update of CODIGOS changes an existing row and
    // would silently touch nothing in an empty table.
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("update CODIGOS set CO_SERIEM1 = '1', CO_SERIES1 = '2', CO_CARACTER_SUFIXO = '/', "
             "CO_DEFAULT_TIPO_SUFIXO = '1'");
        // The 99 in NV_REGISTRO is what the tests watch: null after a cancellation means the order
        // was released, 99 means it was left alone.
        exec("insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP, NV_REGISTRO) values (7, '0001', 99)");
        nota(10, 1234);
    }

    // Stores a whole invoice: header, one item and its stock movement. `origem` goes into
    // PV_REGISTRO, which holds order 7 by default, but the import tests pass 3 there, the number
    // of an import process.
    void nota(int registro, int numero, const char* tipo = "M", const char* cliFor = "C", int origem = 7)
    {
        exec(QStringLiteral(
                 "insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_TIPO, NF_STATUS, "
                 "NF_TIPO_CLI_FOR, CFCODIGO, PV_REGISTRO, NF_DTAEMISSAO, NF_VLRTOTALNF) values (%1, "
                 "'0001', %2, '1', '%3', '1', '%4', 1, %5, '2024-09-10 10:00:00', 300)")
                 .arg(registro)
                 .arg(numero)
                 .arg(QLatin1String(tipo), QLatin1String(cliFor))
                 .arg(origem));
        // Three units at 100 match the 300 written as the header's total.
        exec(QStringLiteral("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, "
                            "IT_VLRUNITARIO) values (%1, 1, 10, 3, 100)")
                 .arg(registro));
        // Posted as the invoice's save posts it.
        exec(QStringLiteral("execute procedure SP_ESTOQUE_INSERT('0001', 10, '2024-09-10 10:00:00', 3, 100, 1, 4, "
                            "%1, 0)")
                 .arg(registro));
    }
    // Clears what SetUp stored, so that a test can call nota() for register 10 again with another
    // kind. Items and movements go before the header they refer to.
    void limparNotas()
    {
        for (const char* t : {"NOTASAIDAITENS", "SALDOESTOQUE", "NOTASAIDA"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }
    // Adds one title to `tabela`, CLITITULOS or FORTITULOS. The marker %2 occurs twice and both
    // places take `ti`, so title 31 gets the duplicate number 001234-31. `baixado` "S" makes it a
    // settled title.
    void titulo(const char* tabela, int ti, int nota, const char* baixado = "N")
    {
        exec(QStringLiteral(
                 "insert into %1 (TI_REGISTRO, CECODEMP, NF_REGISTRO, TI_DUPLICATA, TI_BAIXADO) values "
                 "(%2, '0001', %3, '001234-%2', '%4')")
                 .arg(QLatin1String(tabela))
                 .arg(ti)
                 .arg(nota)
                 .arg(QLatin1String(baixado)));
    }
    // Builds a request that matches invoice 10. The number is the six-digit text 001234 although
    // the table holds 1234. Tests overwrite single fields, such as `tipo` for an import invoice,
    // and numeroGerado stays unset unless a test fills it.
    PedidoCancelamento pedido(FormaCancelamento forma = FormaCancelamento::Cancelar)
    {
        PedidoCancelamento p;
        p.empresa = QStringLiteral("0001");
        p.serie = QStringLiteral("1");
        p.numero = QStringLiteral("001234");
        p.tipo = QStringLiteral("M");
        p.forma = forma;
        p.motivo = QStringLiteral("DADOS DO CLIENTE ERRADOS");
        p.usuario = 5;
        return p;
    }
    // Answers the confirmation with Yes and cancels.
    ResultadoCancelamento cancelar(const PedidoCancelamento& p)
    {
        // The answer must be queued beforehand, since the question is asked and answered inside
        // the call below.
        caixas().reply(MessageButton::Yes);
        return CancelarNotaSaida(p);
    }
    // Trimming drops the blanks that pad fixed-length columns. A null also comes out as an empty
    // string here, so tests that must see a null use scalar(...).isNull() instead.
    QString texto(const QString& sql) { return scalar(sql).toString().trimmed(); }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
    // Adds up the quantity the invoice holds as gone out: 3.0 for the invoice of SetUp, 0.0 once
    // its goods are taken back. The coalesce turns the null sum of no rows into 0.
    double estoque(int nota)
    {
        return scalar(QStringLiteral("select coalesce(sum(SE_QTDE), 0) from SALDOESTOQUE where "
                                     "TM_REGISTRO = 4 and NF_SAIDA = %1")
                          .arg(nota))
            .toDouble();
    }
};

// Each case must end in exactly one box, the refusal itself, so the confirmation question never
// appeared. No reply is queued for that reason.
TEST_F(InvoiceCancellationTest, ChecksRefuseBeforeAskingAndChangeNothing)
{
    // NFE_STATUS 'A' is the only thing that sets this invoice apart from one that could be
    // cancelled, and it leads to the electronic invoice refusal.
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_TIPO, NF_STATUS, NFE_STATUS) "
         "values (11, '0001', 1300, '1', 'M', '1', 'A')");
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_TIPO, NF_STATUS) "
         "values (12, '0001', 1301, '1', 'M', '2')");
    // A goods and a service invoice under one series and number.
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_TIPO, NF_STATUS) "
         "values (13, '0001', 1302, '1', 'M', '1')");
    // Only NF_TIPO tells this row from 13, so a request with an empty `tipo` finds two invoices
    // and cannot choose.
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_TIPO, NF_STATUS) "
         "values (14, '0001', 1302, '1', 'S', '1')");
    // One refused request: number and kind as typed, then the box expected and whether the result
    // asks for the focus to go back (focoNaForma).
    struct Caso {
        const char* numero;
        const char* tipo;
        MessageKind tipoCaixa;
        const char* texto;
        bool foco;
    };
    // The refusal for the linked electronic invoice differs from the rest twice: it is an Error
    // instead of a Warning, and it leaves `foco` false.
    const Caso casos[] = {
        {"", "M", MessageKind::Warning, "Nota Fiscal não Informada.", true},
        {"009999", "", MessageKind::Warning, "Nota Fiscal não Encontrada.", true},  // no such number
        {"001302", "", MessageKind::Warning,
         "Existe mais de uma Nota Fiscal com esta série e número.\rSelecione-a pela pesquisa.", true},
        {"001300", "M", MessageKind::Error,
         "Cancelamento não efetuado.\r Registro com Nota Fiscal Eletrônica vinculada.", false},
        {"001301", "M", MessageKind::Warning, "Operação não efetuada. Nota Fiscal já Cancelada.", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // Without this the boxes of earlier cases would still be counted and the check for a
        // single box would fail from the second case on.
        caixas().clear();
        PedidoCancelamento p = pedido();
        p.numero = QString::fromLatin1(c.numero);
        p.tipo = QString::fromLatin1(c.tipo);
        const ResultadoCancelamento r = CancelarNotaSaida(p);
        EXPECT_FALSE(r.cancelada);
        EXPECT_EQ(r.focoNaForma, c.foco);
        ASSERT_EQ(caixas().count(), 1);
        EXPECT_EQ(caixas().last().kind, c.tipoCaixa);
        EXPECT_EQ(caixas().last().text, QString::fromUtf8(c.texto));
        EXPECT_EQ(caixas().last().caption, legendaModulo());
    }
    // A refusal must leave neither a changed status nor an audit row.
    EXPECT_EQ(texto("select NF_STATUS from NOTASAIDA where NF_REGISTRO = 11"), "1");
    EXPECT_EQ(contar("select count(*) from TABLOG"), 0);
}

// After a No the question stays the only box: there is no closing message, and the title and the
// status are untouched.
TEST_F(InvoiceCancellationTest, NoToTheQuestionLeavesTheInvoiceAsItWas)
{
    titulo("CLITITULOS", 1, 10);
    caixas().reply(MessageButton::No);
    EXPECT_FALSE(CancelarNotaSaida(pedido()).cancelada);
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().kind, MessageKind::Question);
    EXPECT_EQ(caixas().last().caption, "KvMarlo");
    // The number is shown as stored, 1234, not as the padded 001234 of the request, and the text
    // ends in a blank that the comparison includes.
    EXPECT_EQ(caixas().last().text, "Confirma o cancelamento da nota 1234 ");
    EXPECT_EQ(texto("select NF_STATUS from NOTASAIDA where NF_REGISTRO = 10"), "1");
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
}

// Walks through the plain cancellation: status 2, the reason kept in NF_CARIMBO4LINHA5, client
// titles and their items deleted, order 7 released, stock back to 0 and one audit row.
TEST_F(InvoiceCancellationTest, CancelOnlyRemovesTheClientTitlesReleasesTheOrderAndTakesTheStockBack)
{
    titulo("CLITITULOS", 1, 10);
    titulo("CLITITULOS", 2, 10);
    // A dependent row of title 1, to show that the items of a title go together with it.
    exec("insert into CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP) values (1, 1, '0001')");
    titulo("FORTITULOS", 3, 10);  // not this invoice's kind of title
    const ResultadoCancelamento r = cancelar(pedido());
    ASSERT_TRUE(r.cancelada);
    // The first text is the confirmation question, so mid(1) compares only what is said after the
    // Yes.
    EXPECT_EQ(textos().mid(1),
              (QStringList{"Nota Fiscal Cancelada com Sucesso.", "Término do Cancelamento da Nota."}));
    EXPECT_EQ(texto("select NF_STATUS from NOTASAIDA where NF_REGISTRO = 10"), "2");
    EXPECT_EQ(texto("select NF_CARIMBO4LINHA5 from NOTASAIDA where NF_REGISTRO = 10"),
              "DADOS DO CLIENTE ERRADOS");
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from CLITITITENS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 1);
    EXPECT_TRUE(scalar("select NV_REGISTRO from PEDIDOVENDAS where PV_REGISTRO = 7").isNull());
    EXPECT_EQ(estoque(10), 0.0);

    // The audit row of the status change.
    EXPECT_EQ(contar("select count(*) from TABLOG"), 1);
    // The row is joined into one string to check it in one comparison. A null operand would make
    // the whole concatenation null, hence the coalesce around TB_TIPO. The key is logged as a
    // condition, the number in six digits, and 5 is the user set by pedido().
    EXPECT_EQ(
        texto("select OPERACAO || '|' || NOME_TABELA || '|' || EMPRESA || '|' || CHAVE_PRIMARIA || '|' || "
              "TB_CODIGO || '|' || COD_USUARIO || '|' || coalesce(TB_TIPO, '-') from TABLOG"),
        "U|NotaSaida|0001|NF_REGISTRO = 10|001234|5|-");
    EXPECT_EQ(texto("select CAMPO || '|' || VALOR_ANTIGO || '|' || VALOR_NOVO from CAMPLOG"),
              "NF_STATUS|1|2");
}

// NF_TIPO_CLI_FOR decides which titles belong to the invoice: with 'F' they are in FORTITULOS, and
// their items in FORTITITENS.
TEST_F(InvoiceCancellationTest, CancelOnlyOfASupplierInvoiceRemovesItsPayablesOnly)
{
    exec("update NOTASAIDA set NF_TIPO_CLI_FOR = 'F' where NF_REGISTRO = 10");
    titulo("FORTITULOS", 1, 10);
    exec("insert into FORTITITENS (TI_REGISTRO, IT_REGISTRO) values (1, 1)");
    // This client title carries the same NF_REGISTRO 10 and must survive, so a match on the
    // invoice register alone is not enough to delete a title.
    titulo("CLITITULOS", 2, 10);
    ASSERT_TRUE(cancelar(pedido()).cancelada);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITITENS"), 0);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
}

// One settled title is enough to refuse the whole request. The open title 1 stays as well, and the
// refusal comes before the question, as the single box shows.
TEST_F(InvoiceCancellationTest, CancelOnlyRefusesAnInvoiceWithSettledTitles)
{
    titulo("CLITITULOS", 1, 10);
    titulo("CLITITULOS", 2, 10, "S");
    EXPECT_FALSE(CancelarNotaSaida(pedido()).cancelada);
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text,
              "Existem títulos baixados.\rPara efetuar a exclusão dos títulos, será necessário "
              "excluir as baixas.");
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 2);
    EXPECT_EQ(texto("select NF_STATUS from NOTASAIDA where NF_REGISTRO = 10"), "1");
}

TEST_F(InvoiceCancellationTest, CancelOnlyOfAnImportInvoiceReopensItsAdditionsAndTheProcess)
{
    // Process 3: additions 1 and 2 billed by invoice 1234; with `outra`, addition
    // 3 billed by invoice 1240 too.
    for (bool outra : {false, true}) {
        SCOPED_TRACE(outra);
        limparNotas();
        // Both rounds insert the same keys, so the rows of the first round have to go, additions
        // before their process.
        exec("delete from PROCESSOIMPORTACAO_ADICOES");
        exec("delete from PROCESSOIMPORTACAO");
        exec("delete from TABLOG");
        // For kind "I" the 3 in PV_REGISTRO is the import process, not an order.
        nota(10, 1234, "I", "F", 3);
        exec("insert into PROCESSOIMPORTACAO (IP_REGISTRO, CECODEMP, IP_STATUS) values (3, '0001', 'B')");
        exec("insert into PROCESSOIMPORTACAO_ADICOES (IA_REGISTRO, IP_REGISTRO, IA_STATUS, NF_NUMERO) values "
             "(1, 3, 'B', 1234)");
        exec("insert into PROCESSOIMPORTACAO_ADICOES (IA_REGISTRO, IP_REGISTRO, IA_STATUS, NF_NUMERO) values "
             "(2, 3, 'B', 1234)");
        if (outra)
            exec("insert into PROCESSOIMPORTACAO_ADICOES (IA_REGISTRO, IP_REGISTRO, IA_STATUS, NF_NUMERO) "
                 "values "
                 "(3, 3, 'B', 1240)");
        PedidoCancelamento p = pedido();
        p.tipo = QStringLiteral("I");
        ASSERT_TRUE(cancelar(p).cancelada);
        // The inner query fixes the order, since list() promises none. Addition 3 is left out, so
        // both rounds expect the same: status P and number 0 for additions 1 and 2.
        EXPECT_EQ(texto("select list(IA_STATUS || NF_NUMERO, ',') from (select IA_STATUS, NF_NUMERO from "
                        "PROCESSOIMPORTACAO_ADICOES where IA_REGISTRO < 3 order by IA_REGISTRO)"),
                  "P0,P0");
        // With nothing billed any more the process returns to P. If addition 3 is still billed by
        // 1240, it stops at A.
        EXPECT_EQ(texto("select IP_STATUS from PROCESSOIMPORTACAO"), outra ? "A" : "P");
        EXPECT_EQ(texto("select NV_REGISTRO from PEDIDOVENDAS where PV_REGISTRO = 7"), "99");  // not an order
    }
}

// Generating a new invoice cancels the old one and hands over what hung on it: items, titles,
// serial control and stock. The order is released here too, and the new invoice gets its own audit
// row.
TEST_F(InvoiceCancellationTest, GenerateCopiesTheInvoiceUnderTheNextNumberAndMovesItsTitles)
{
    // With 1200 and 1234 in the series, the new number has to follow the highest one and be 1235.
    nota(9, 1200);  // an older invoice of the series
    for (int ti : {31, 32, 33})
        titulo("CLITITULOS", ti, 10, ti == 33 ? "S" : "N");  // a settled title moves too
    // Ties a CONTROLESERIE row to invoice 10. It must point to the new invoice afterwards.
    exec("insert into CONTROLESERIE (CS_REGISTRO, PR_REGISTRO, NF_REGISTRO_SAIDA, CS_STATUS) values (1, 10, "
         "10, 'V')");
    PedidoCancelamento p = pedido(FormaCancelamento::GerarNova);
    p.numeroGerado = QStringLiteral("001235");
    const ResultadoCancelamento r = cancelar(p);
    ASSERT_TRUE(r.cancelada);
    EXPECT_EQ(r.novoNumero, 1235);
    // The register of the copy is assigned during the call, so the checks below take it from the
    // result instead of assuming a value.
    const int nova = r.novoRegistro;
    ASSERT_GT(nova, 0);
    ASSERT_NE(nova, 10);
    EXPECT_EQ(textos().mid(1),
              (QStringList{"Nova Nota Fiscal Gerada 1235.", "Término do Cancelamento da Nota."}));

    EXPECT_EQ(texto("select NF_STATUS from NOTASAIDA where NF_REGISTRO = 10"), "2");
    // The copy keeps series, kind, client and total, but starts with status 1 and without the
    // cancellation reason, which shows as '-'.
    EXPECT_EQ(texto(QStringLiteral(
                        "select NF_NUMERO || '|' || NF_SERIE || '|' || NF_TIPO || '|' || NF_STATUS || '|' "
                        "|| CFCODIGO || '|' || NF_VLRTOTALNF || '|' || coalesce(NF_CARIMBO4LINHA5, '-') "
                        "from NOTASAIDA where NF_REGISTRO = %1")
                        .arg(nova)),
              "1235|1|M|1|1|300.0000|-");
    EXPECT_EQ(contar(QStringLiteral(
                         "select count(*) from NOTASAIDAITENS where NF_REGISTRO = %1 and PR_REGISTRO = 10 "
                         "and IT_QUANTIDADE = 3")
                         .arg(nova)),
              1);
    // The number used is also recorded in NOTASAIDA_SEQUENCIA for its company and series.
    EXPECT_EQ(
        contar("select count(*) from NOTASAIDA_SEQUENCIA where CECODEMP = '0001' and SQ_SERIE = '1' and "
               "SQ_NUMERO = 1235"),
        1);
    // The moved titles are numbered anew from the new invoice, with letters in the order of
    // TI_REGISTRO: 31 becomes 001235/A, 32 becomes 001235/B and the settled 33 becomes 001235/C.
    // The "/" and the letters follow the suffix settings made in SetUp.
    EXPECT_EQ(texto(QStringLiteral("select list(TI_DUPLICATA, ',') from (select TI_DUPLICATA from CLITITULOS "
                                   "where NF_REGISTRO = %1 order by TI_REGISTRO)")
                        .arg(nova)),
              "001235/A,001235/B,001235/C");
    EXPECT_TRUE(scalar("select NV_REGISTRO from PEDIDOVENDAS where PV_REGISTRO = 7").isNull());
    // The goods stay out under the new invoice; the old one holds none.
    EXPECT_EQ(estoque(10), 0.0);
    EXPECT_EQ(estoque(nova), 3.0);
    EXPECT_EQ(
        contar(QStringLiteral("select count(*) from CONTROLESERIE where NF_REGISTRO_SAIDA = %1").arg(nova)),
        1);

    // Audit: the status change, and the new invoice column by column.
    EXPECT_EQ(
        texto("select VALOR_ANTIGO || '>' || VALOR_NOVO from CAMPLOG C join TABLOG T on T.TB_REGISTRO = "
              "C.TB_REGISTRO where T.OPERACAO = 'U' and C.CAMPO = 'NF_STATUS'"),
        "1>2");
    EXPECT_EQ(texto("select CHAVE_PRIMARIA || '|' || TB_CODIGO from TABLOG where OPERACAO = 'I'"),
              QStringLiteral("NF_REGISTRO = %1|001235").arg(nova));
    // The insert is audited with one CAMPLOG row per column of NOTASAIDA. The expected count is
    // read from the Firebird catalogue, so it follows when the table gains or loses a column.
    EXPECT_EQ(contar("select count(*) from CAMPLOG C join TABLOG T on T.TB_REGISTRO = C.TB_REGISTRO where "
                     "T.OPERACAO = 'I'"),
              contar("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'NOTASAIDA'"));
    EXPECT_EQ(texto("select C.VALOR_NOVO from CAMPLOG C join TABLOG T on T.TB_REGISTRO = C.TB_REGISTRO where "
                    "T.OPERACAO = 'I' and C.CAMPO = 'NF_NUMERO' and C.VALOR_ANTIGO is null"),
              "1235");
}

// Unlike the plain cancellation, this keeps the addition and the process billed (B) and only
// changes the invoice number on the addition. No numeroGerado is given, so the expected number is
// the one the result reports.
TEST_F(InvoiceCancellationTest, GenerateOfAnImportInvoiceMovesTheAdditionsToTheNewNumber)
{
    limparNotas();
    nota(10, 1234, "I", "F", 3);
    exec("insert into PROCESSOIMPORTACAO (IP_REGISTRO, CECODEMP, IP_STATUS) values (3, '0001', 'B')");
    exec("insert into PROCESSOIMPORTACAO_ADICOES (IA_REGISTRO, IP_REGISTRO, IA_STATUS, NF_NUMERO) values "
         "(1, 3, 'B', 1234)");
    PedidoCancelamento p = pedido(FormaCancelamento::GerarNova);
    p.tipo = QStringLiteral("I");
    const ResultadoCancelamento r = cancelar(p);
    ASSERT_TRUE(r.cancelada);
    EXPECT_EQ(texto("select IA_STATUS || NF_NUMERO from PROCESSOIMPORTACAO_ADICOES"),
              QStringLiteral("B%1").arg(r.novoNumero));
    EXPECT_EQ(texto("select IP_STATUS from PROCESSOIMPORTACAO"), "B");
}

// The audit insert is made to fail, and everything written around it must be undone with it. Both
// forms run on the same rows, which works only because the first failure leaves them intact.
TEST_F(InvoiceCancellationTest, AFailingStepLeavesEveryTableAsItWas)
{
    for (int ti : {1, 2})
        titulo("CLITITULOS", ti, 10);
    // The exception has to exist before the trigger that names it is created.
    exec("create exception E_TESTE_LOG 'log recusado'");
    exec("create trigger TBI_TESTE_TABLOG for TABLOG active before insert as begin exception E_TESTE_LOG; "
         "end");
    for (FormaCancelamento forma : {FormaCancelamento::Cancelar, FormaCancelamento::GerarNova}) {
        SCOPED_TRACE(int(forma));
        caixas().clear();
        const ResultadoCancelamento r = cancelar(pedido(forma));
        EXPECT_FALSE(r.cancelada);
        // Two boxes: the question answered with Yes, then the error that carries the database's
        // own message.
        ASSERT_EQ(caixas().count(), 2);
        EXPECT_EQ(caixas().last().kind, MessageKind::Error);
        EXPECT_TRUE(caixas().last().text.startsWith("Cancelamento não efetuado.\r"));
        EXPECT_TRUE(caixas().last().text.contains("log recusado")) << caixas().last().text.toStdString();
        EXPECT_EQ(texto("select NF_STATUS || '|' || coalesce(NF_CARIMBO4LINHA5, '-') from NOTASAIDA where "
                        "NF_REGISTRO = 10"),
                  "1|-");
        // For GerarNova this shows that no copy is left, and the empty NOTASAIDA_SEQUENCIA below
        // that its number was not used up.
        EXPECT_EQ(contar("select count(*) from NOTASAIDA"), 1);
        EXPECT_EQ(contar("select count(*) from CLITITULOS where NF_REGISTRO = 10"), 2);
        EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 0);
        EXPECT_EQ(texto("select NV_REGISTRO from PEDIDOVENDAS"), "99");
        EXPECT_EQ(estoque(10), 3.0);
    }
}

// Numbers run separately for each kind and series. Kind M in series 1 has 1234, so 1235 is next,
// while kind S and series 2 have no invoice yet and start at 1.
TEST_F(InvoiceCancellationTest, TheProposedNumberIsTheNextOfTheKindAndSeries)
{
    EXPECT_EQ(ProximaNotaCancelamento("0001", "M", "1"), 1235);
    EXPECT_EQ(ProximaNotaCancelamento("0001", "S", "1"), 1);
    // NumeroSeisDigitos pads 1 to 000001, but leaves blank input empty instead of making zeros of
    // it.
    EXPECT_EQ(NumeroSeisDigitos(QString::number(ProximaNotaCancelamento("0001", "M", "2"))), "000001");
    EXPECT_EQ(NumeroSeisDigitos("  "), "");
    // The two series come from CO_SERIEM1 and CO_SERIES1 as written in SetUp.
    EXPECT_EQ(SeriesConfiguradas("0001"), (QStringList{"1", "2"}));
}

}  // namespace
}  // namespace kv::test
