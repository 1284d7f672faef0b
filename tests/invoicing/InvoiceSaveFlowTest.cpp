/*
 * Drives GravarNotaSaida end to end against a test database and checks the rows it leaves, the
 * message boxes it raises and the callbacks it calls. SetUp writes the base rows, saves an order
 * through the order save and installs callbacks that record calls instead of opening windows. A
 * typical test fills an invoice with preparar(), changes one condition, calls salvar() and reads
 * the tables back. The form state lives in dm and outlasts a save, so a test that saves several
 * times moves to a fresh invoice or sets up an edit in between. Recorded requests and counters add
 * up through a test unless it clears them.
 */
#include "CabecalhoFixture.h"
#include "support/StockPostings.h"

#include "common/IniRoutines.h"
#include "common/StockMovement.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "invoicing/GravacaoNota.h"
#include "sales/OrderApproval.h"
#include "sales/OrderValues.h"
#include "sales/SalesOrder.h"
#include "sales/SalesOrderStore.h"
#include "support/LoggedUserSession.h"
#include "support/TitleSettlements.h"
#include "users/TConfigModulos.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;
using invoicing::GravarNotaSaida;
using invoicing::InteracaoGravacao;
using invoicing::ResultadoGravacao;

// Start of the text shown when a save fails midway. The database's own message follows it, so it
// is compared with startsWith and not as a whole.
const QString kFalha = QStringLiteral("Não foi possível Gravar este registro no momento.\r");

// Operation 1 integrates with finance and moves stock; product 10; an
// order saved by the order save with a down payment of 300, and the
// approval levels 1 and 99.
class InvoiceSaveFlowTest : public CabecalhoTest {
protected:
    // The base SetUp goes first because the statements and f() below already use what the base
    // fixture provides.
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        // The '/' and the style '2' give title names such as 000000001/01, which later tests
        // compare literally. A change here breaks those expectations.
        exec("update CODIGOS set CO_VENDASFIN = '2', CO_CARACTER_SUFIXO = '/', CO_DEFAULT_TIPO_SUFIXO = '2'");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO) values (10, '0001', '000010')");
        // Stock operation 7 is written before outgoing operation 1, whose OS_REGISTRO refers to
        // it.
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 7, 'Saida')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA) "
             "values (1, '0001', '0001', 7, 'S')");
        // Orders are saved at row 1 and a saved invoice moves its order to row 9, the one with
        // NV_NIVEL 99. Both rows must exist before pedidoSalvo() runs, since its header already
        // names row 1.
        exec("insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL) values (1, 1)");
        exec("insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL) values (9, 99)");
        pedido = pedidoSalvo("300");
        f().tela.codigoNatureza = QStringLiteral("6102");
        f().ufParceiro = QStringLiteral("RJ");
        // With the limit off, the number of body lines stops no save. The tests about the limit
        // switch it on themselves.
        f().LimitarLinhasCorpo = false;
        f().TotalLinhasCorpo = 20;
        // Answers in place of the instalment window. The request is recorded before the answer is
        // chosen, so a cancelled dialog counts too. `confirmar` is read at each call, which lets a
        // test change it after SetUp. A confirmed answer hands the plan back untouched, so the
        // titles written are the ones the save worked out.
        interacao.parcelas =
            [this](const InstalmentDialogRequest& r) -> std::optional<InstalmentDialogResult> {
            pedidos << r;
            // A cancel is a result whose `confirmado` keeps its default, not an empty optional.
            if (!confirmar)
                return InstalmentDialogResult{};
            InstalmentDialogResult res;
            res.confirmado = true;
            res.plano = r.plano;
            return res;
        };
        // Printing and the NF-e are just counted, so a test can tell which of the two a save went
        // for.
        interacao.imprimir = [this] { ++impressoes; };
        interacao.gerarNFe = [this] { ++nfes; };
    }
    // Goes through dm at each call, so it follows a test that replaces the module. A reference
    // kept from before such a change would dangle.
    invoicing::NotaSaidaFormState& f() { return dm->formulario; }

    // A new invoice of 10 units at 100 of product 10, condition a date.
    void preparar(double quantidade = 10)
    {
        // The invoice has its key once this is done, before any save. Tests rely on that to write
        // serial numbers carrying registroNota() ahead of salvar().
        novaNota();
        f().tela.codigoNatureza = QStringLiteral("6102");
        h().setValue("OD_REGISTRO", 1);
        h().setValue("NO_REGISTRO", 2);
        // The checks refuse an empty condition and the text "30 dias", while a date passes. Tests
        // that do not care about instalments therefore need no FORMAPAGTO row.
        h().setValue("NF_CONDICAO", "10/10/2024");
        h().setValue("NF_DTAEMISSAO", QDateTime::currentDateTime());
        // The two amounts of 1000 are fixed and do not follow `quantidade`. They agree with 10 x
        // 100, so a caller passing another quantity must also change the amounts.
        adicionarItem({"0", "0", "0", "1000", "1000"}, [&](db::DataSet& it) {
            it.setValue("PR_REGISTRO", 10);
            it.setValue("IT_PRODUTO", "000010");
            it.setValue("IT_QUANTIDADE", quantidade);
            it.setValue("IT_VLRUNITARIO", dec("100"));
        });
    }
    // An order of client 1 at level 1 with the down payment typed, saved by
    // the order save; `itens` go with it, `cabecalho` types more of its
    // header. Its key.
    int pedidoSalvo(const char* entrada, QList<sales::OrderRow> itens = {},
                    const std::function<void(sales::OrderRow&)>& cabecalho = {})
    {
        sales::SalesOrder o;
        o.header.insert("PV_TIPO", "PV");
        o.header.insert("CFCODIGO", 1);
        o.header.insert("NV_REGISTRO", 1);
        o.header.insert("PV_DTAEMISSAO", QDate(2024, 9, 1));
        o.header.insert("PV_VLRENTRADA", QVariant::fromValue(dec(entrada)));
        // Runs after the common fields are in place, so a caller adds its own fields to a header
        // that is already complete enough to save.
        if (cabecalho)
            cabecalho(o.header);
        o.produtos = itens;
        // gravarPedido works inside this unit of work and returns the new key before anything is
        // committed.
        db::UnitOfWork work;
        sales::OrderSaveContext c;
        c.empresa = QStringLiteral("0001");
        const int chave = sales::gravarPedido(work, o, c).registro;
        // The invoice save reads the order in transactions of its own, so the order has to be
        // committed before the key is handed out.
        work.commit();
        // EXPECT and not ASSERT: the fatal form returns without a value and compiles in void
        // functions only.
        EXPECT_GT(chave, 0);
        return chave;
    }
    // Gives the key of the level row, not its NV_NIVEL: an order moved to level 99 reads as 9
    // here.
    int nivelDoPedido(int pv)
    {
        return contar(QStringLiteral("select NV_REGISTRO from PEDIDOVENDAS where PV_REGISTRO = %1").arg(pv));
    }
    ResultadoGravacao salvar() { return GravarNotaSaida(*dm, interacao); }
    // Also used to read a single number, such as NF_NUMERO, where the test leaves one row in the
    // table. A null reads as 0.
    int contar(const QString& sql) { return scalar(sql).toInt(); }
    // The table name goes straight into the statement, so the table must have an NF_REGISTRO
    // column.
    int daNota(const char* tabela, int id)
    {
        return contar(QStringLiteral("select count(*) from %1 where NF_REGISTRO = %2")
                          .arg(QLatin1String(tabela))
                          .arg(id));
    }
    // Adds up the invoice's postings instead of reading one row, so it gives the net quantity
    // after an edit as well as after a first save. Goods that left count as positive, and an
    // invoice without postings gives 0.
    double estoque(int id)
    {
        return scalar(QStringLiteral("select coalesce(sum(SE_QTDE), 0) from SALDOESTOQUE where "
                                     "TM_REGISTRO = 4 and NF_SAIDA = %1")
                          .arg(id))
            .toDouble();
    }

    // Tests may replace single callbacks. Those that replace `parcelas` keep a copy of the SetUp
    // one and call it from theirs, otherwise `pedidos` would stay empty.
    InteracaoGravacao interacao;
    int pedido = 0;  // the order with a down payment of 300
    // What the instalment dialog was asked, in order of arrival, cancelled requests included.
    // These are requests and not sales orders; the order's key is `pedido`.
    QList<InstalmentDialogRequest> pedidos;
    // False makes the dialog come back cancelled. That stops a client's save, while a supplier's
    // goes on without titles.
    bool confirmar = true;
    int impressoes = 0;
    int nfes = 0;
};

// Of the serial numbers waiting for an outgoing invoice only those of the
// company's products the invoice sells leave with it; a number already sold
// with another invoice stays with that one.
TEST_F(InvoiceSaveFlowTest, OnlyTheWaitingSerialsOfItsProductsInItsCompanyLeaveWithTheInvoice)
{
    // Product 11 exists but is not on the invoice, so its serial number puts the product condition
    // to the test.
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO) values (11, '0001', '000011')");
    preparar();
    const int id = dm->registroNota();
    // `depois` is the expected status and invoice key run together: "A777" is a serial still at
    // status A and held by invoice 777. One comparison thus catches both a wrong status and a
    // wrong owner.
    struct Serie {
        const char* serie;
        const char* empresa;
        int produto;
        int nota;  // -1: this invoice
        QString depois;
    };
    // SN-PRODUTO meets every condition for leaving. Each of the other rows differs from it in one
    // field: the invoice key, the product or the company. A failing row therefore points at the
    // condition that went wrong.
    const QList<Serie> series{
        {"SN-ESTA", "0001", 10, -1, QStringLiteral("V%1").arg(id)},
        {"SN-PRODUTO", "0001", 10, 0, QStringLiteral("V%1").arg(id)},
        {"SN-PRODUTO-11", "0001", 11, 0, QStringLiteral("A0")},
        {"SN-EMPRESA-2", "0002", 10, 0, QStringLiteral("A0")},
        {"SN-OUTRA-NOTA", "0001", 10, 777, QStringLiteral("A777")},
    };
    // Written after preparar(), because SN-ESTA needs the invoice's key, and before the save. All
    // start at status A, so a V afterwards can come from the save alone.
    for (const Serie& s : series)
        exec(QStringLiteral("insert into CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_SAIDA, "
                            "CS_STATUS) values ('%1', %2, '%3', %4, 'A')")
                 .arg(QLatin1String(s.empresa))
                 .arg(s.produto)
                 .arg(QLatin1String(s.serie))
                 .arg(s.nota < 0 ? id : s.nota));
    // The box texts are added to the failure output, since they tell which check or database error
    // stopped the save.
    ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    for (const Serie& s : series)
        EXPECT_EQ(scalar(QStringLiteral("select CS_STATUS || NF_REGISTRO_SAIDA from CONTROLESERIE where "
                                        "CS_SERIE = '%1'")
                             .arg(QLatin1String(s.serie)))
                      .toString(),
                  s.depois)
            << s.serie;
}

TEST_F(InvoiceSaveFlowTest, ANewInvoiceIsWrittenWithEverythingTiedToItInOneSave)
{
    preparar();
    const int id = dm->registroNota();
    // Linking the order has two effects checked below: its down payment is taken off the amount to
    // title, and its level moves up.
    h().setValue("PV_REGISTRO", pedido);
    // The save replaces <vlricms> in the stored text with an amount written with a decimal comma,
    // 0,00 for this invoice.
    h().setValue("NF_DADOSADICIONAIS", "ICMS <vlricms> creditado");
    // SN-1 already carries this invoice's key. SN-2 below carries 0 and has to be found through
    // its product and company.
    exec(QStringLiteral(
             "insert into CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_SAIDA, CS_STATUS) "
             "values ('0001', 10, 'SN-1', %1, 'A')")
             .arg(id));
    exec("insert into CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_SAIDA, CS_STATUS) "
         "values ('0001', 10, 'SN-2', 0, 'A')");
    // Marks the save as coming from the button, the case in which printing or the NF-e is offered.
    // The save clears the mark, as the last check shows.
    f().GravouPeloBotao = true;
    const ResultadoGravacao r = salvar();
    ASSERT_TRUE(r.gravada) << textos().join(" | ").toStdString();

    EXPECT_EQ(
        scalar(QStringLiteral("select NF_STATUS from NOTASAIDA where NF_REGISTRO = %1").arg(id)).toString(),
        "1");
    EXPECT_EQ(
        scalar(QStringLiteral("select NF_ENTRADA from NOTASAIDA where NF_REGISTRO = %1").arg(id)).toString(),
        "N");
    EXPECT_EQ(
        scalar(QStringLiteral("select NF_DADOSADICIONAIS from NOTASAIDA where NF_REGISTRO = %1").arg(id))
            .toString(),
        "ICMS 0,00 creditado");
    EXPECT_EQ(daNota("NOTASAIDAITENS", id), 1);
    // The number is reserved by a row of company, series and number. Asking for the exact three
    // values shows that the reservation is for this invoice's series and not just that one exists.
    EXPECT_EQ(
        contar("select count(*) from NOTASAIDA_SEQUENCIA where CECODEMP = '0001' and SQ_SERIE = '1' and "
               "SQ_NUMERO = 1"),
        1);
    EXPECT_EQ(nivelDoPedido(pedido), 9);
    EXPECT_EQ(scalar("select CS_STATUS from CONTROLESERIE where CS_SERIE = 'SN-1'").toString(), "V");
    // A serial waiting for an outgoing invoice (0) of the product sold
    // leaves with this one too, taking its key.
    EXPECT_EQ(
        scalar("select CS_STATUS || NF_REGISTRO_SAIDA from CONTROLESERIE where CS_SERIE = 'SN-2'").toString(),
        QStringLiteral("V%1").arg(id));
    EXPECT_DOUBLE_EQ(estoque(id), 10.0);
    // 1000 less the order's down payment of 300.
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.first().plano.ValorTotal, dec("700"));
    // The titles come from the plan the dialog returned, here unchanged, so they add up to the
    // same 700 it was asked about.
    EXPECT_EQ(
        scalar(QStringLiteral("select sum(TI_VLRTITULO) from CLITITULOS where NF_REGISTRO = %1").arg(id))
            .toString()
            .toDouble(),
        700.0);
    // The save remembers the series in the ini file. A service invoice uses a section of its own
    // there, NotaSaidaServico.
    EXPECT_EQ(LerIni("NotaSaidaMercantil", "Serie", "", "KVMARLO.INI"), "1");
    // No certificate: printed at once, no question.
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(nfes, 0);
    EXPECT_FALSE(f().GravouPeloBotao);
}

// The failure is provoked in the database and not in the form, so the checks pass and the save
// breaks while it is writing.
TEST_F(InvoiceSaveFlowTest, AFailingStepLeavesNothingAndKeepsWhatWasTyped)
{
    preparar();
    const int id = dm->registroNota();
    h().setValue("PV_REGISTRO", pedido);
    exec(QStringLiteral(
             "insert into CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_SAIDA, CS_STATUS) "
             "values ('0001', 10, 'SN-1', %1, 'A')")
             .arg(id));
    // The exception is created before the trigger that raises it. From then on any insert into
    // SALDOESTOQUE fails, and with it the save that needs to post its stock.
    exec("create exception KV_TEST_ESTOQUE 'estoque recusado'");
    exec("create trigger TBI_TESTE_ESTOQUE for SALDOESTOQUE active before insert position 0 as "
         "begin exception KV_TEST_ESTOQUE; end");
    const ResultadoGravacao r = salvar();
    EXPECT_FALSE(r.gravada);
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_TRUE(textos().last().startsWith(kFalha)) << textos().last().toStdString();
    EXPECT_TRUE(textos().last().contains("estoque recusado"));
    // The tables belong to different steps of the save. Finding nothing in each of them, the order
    // back at row 1 and the serial back at A shows that the steps stand or fall together.
    for (const char* t : {"NOTASAIDA", "NOTASAIDAITENS", "NOTASAIDA_TRIBUTACAO", "CLITITULOS"})
        EXPECT_EQ(daNota(t, id), 0) << t;
    EXPECT_EQ(contar("select count(*) from CLITITITENS"), 0);
    EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 0);
    EXPECT_EQ(contar("select count(*) from SALDOESTOQUE"), 0);
    EXPECT_EQ(nivelDoPedido(pedido), 1);
    EXPECT_EQ(scalar("select CS_STATUS from CONTROLESERIE where CS_SERIE = 'SN-1'").toString(), "A");
    // The form keeps the invoice; once the fault is gone the same save goes through.
    EXPECT_EQ(dm->registroNota(), id);
    // The item is still in the form's dataset after the rollback, so the second save has something
    // to write without preparar() being called again.
    EXPECT_EQ(itens().recordCount(), 1);
    exec("drop trigger TBI_TESTE_ESTOQUE");
    EXPECT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    EXPECT_EQ(daNota("NOTASAIDA", id), 1);
    EXPECT_EQ(daNota("NOTASAIDAITENS", id), 1);
    // One reservation after two attempts: the first one's was rolled back. Had it stayed, number 1
    // would count as taken and the second save would ask about it.
    EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from CLITITULOS where NF_REGISTRO = %1").arg(id)), 1);
}

TEST_F(InvoiceSaveFlowTest, ChecksStopInTheirOrderWithTheirTextsAndWriteNothing)
{
    // `estragar` spoils an invoice that could otherwise be saved, and `foco` is the control name
    // the save returns for the form to go to, empty when it names none.
    struct Caso {
        const char* nome;
        std::function<void()> estragar;
        const char* texto;
        const char* foco;
    };
    // Each case breaks one thing, so exactly one text is expected. The texts are compared whole,
    // punctuation and trailing blank included.
    const QList<Caso> casos{
        {"cest",
         [this] {
             // Situation 010 calls for a CEST code, which the item lacks. The edit and post pair
             // puts the change into the dataset before the save looks at it.
             itens().edit();
             itens().setValue("IT_RTICMS", "010");
             itens().post();
         },
         "Produto com Situação Tributária precisa de um código CEST Válido!!! ", ""},
        {"sem condicao", [this] { h().setValue("NF_CONDICAO", QVariant()); },
         "Informe uma condição de pagamento!!!", "EdFo_registro"},
        {"condicao sem data", [this] { h().setValue("NF_CONDICAO", "30 dias"); },
         "Informe uma condição de pagamento!!!", "EdFo_registro"},
        {"sem cliente", [this] { h().setValue("CFCODIGO", QVariant()); }, "Dados incompletos!!!",
         "MaCfCodigo"},
        {"natureza", [this] { f().tela.codigoNatureza = QStringLiteral("6999"); },
         "Natureza de operação não encontrada.", "MaNo_Registro"},
        {"emissao antiga",
         [this] { h().setValue("NF_DTAEMISSAO", QDateTime(QDate(1990, 1, 1), QTime(0, 0))); },
         "Data de Emissão Inválida.", "DBEdNF_DTAEMISSAO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case's invoice was refused and is still being edited, so the module leaves
        // it before a new one is started.
        dm->LocalizarRegistro(0);
        preparar();
        const int id = dm->registroNota();
        c.estragar();
        // Cleared after the invoice is prepared and spoiled, so the count of one below covers the
        // boxes of the save alone.
        caixas().clear();
        const ResultadoGravacao r = salvar();
        EXPECT_FALSE(r.gravada);
        ASSERT_EQ(textos().size(), 1) << textos().join(" | ").toStdString();
        // The messages have accents and are decoded as UTF-8. The control names are plain ASCII,
        // for which Latin-1 is enough.
        EXPECT_EQ(textos().first(), QString::fromUtf8(c.texto));
        EXPECT_EQ(r.foco, QString::fromLatin1(c.foco));
        EXPECT_EQ(daNota("NOTASAIDA", id), 0);
        EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 0);
        // The checks come before the instalment dialog, so a refused invoice never gets as far as
        // asking for instalments.
        EXPECT_TRUE(pedidos.isEmpty());
        // The header stays in edit state, which lets the user correct the field and save again.
        EXPECT_TRUE(h().isEditing());
    }
}

TEST_F(InvoiceSaveFlowTest, BodyLinesOverTheLimitStopWithTheExcessUnlessTheLimitIsOff)
{
    preparar();
    f().TotalTitulado = Decimal();
    f().LimitarLinhasCorpo = true;
    f().TotalLinhasCorpo = 20;
    // These 24 lines and the one from preparar() make 25, and 25 - 20 leaves the 5 lines of excess
    // that the message shows as "05". Their zero amounts leave the invoice total alone.
    for (int i = 0; i < 24; ++i)
        adicionarItem({"0", "0", "0", "0", "0"});
    const int id = dm->registroNota();
    caixas().clear();
    EXPECT_FALSE(salvar().gravada);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos().first().contains("ULTRAPASSADO.\rO[s] último[s] 05 ITEM[S]"))
        << textos().first().toStdString();
    EXPECT_EQ(daNota("NOTASAIDA", id), 0);

    // The same refused invoice is saved again with nothing else changed. Its 25 lines at 20 to a
    // page give the 2 pages expected below.
    f().LimitarLinhasCorpo = false;
    const ResultadoGravacao r = salvar();
    EXPECT_TRUE(r.gravada) << textos().join(" | ").toStdString();
    EXPECT_EQ(r.PaginasNota, 2);
}

TEST_F(InvoiceSaveFlowTest, ATakenNumberAsksAndYesTakesTheNextWhileNoKeepsTheInsert)
{
    // Number 1 is already reserved, and it is also the number the new invoice comes up with.
    exec("insert into NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO) values ('0001', '1', 1)");
    preparar();
    // Replies are queued before the save because its boxes are answered while the call is still
    // running.
    caixas().reply(MessageButton::No);
    EXPECT_FALSE(salvar().gravada);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos().first().startsWith("O Número \"1\" já foi lançado para uma Nota Fiscal..."));
    EXPECT_EQ(respostas->last().caption, "ATENÇÃO!!!");
    EXPECT_TRUE(h().isEditing());
    EXPECT_EQ(contar("select count(*) from NOTASAIDA"), 0);

    // With 1 and 2 both taken the question comes twice, hence two queued replies. The first Yes
    // moves from 1 to 2 and the second from 2 to 3, the number finally stored. The three
    // reservations are the two written here by hand and the save's own.
    exec("insert into NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO) values ('0001', '1', 2)");
    caixas().reply(MessageButton::Yes);
    caixas().reply(MessageButton::Yes);
    EXPECT_TRUE(salvar().gravada);
    EXPECT_EQ(contar("select NF_NUMERO from NOTASAIDA"), 3);
    EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 3);
}

TEST_F(InvoiceSaveFlowTest, ACancelledDialogSavesNothingForAClient)
{
    preparar();
    confirmar = false;
    EXPECT_FALSE(salvar().gravada);
    // One request proves that the save got as far as the dialog, so it was the cancel that stopped
    // it and not an earlier check.
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_EQ(contar("select count(*) from NOTASAIDA"), 0);
    // No reservation is left behind either, so the number remains free for the next attempt.
    EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 0);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
}

TEST_F(InvoiceSaveFlowTest, TheAmountToTitleLeavesOutTheDownPaymentAndWithheldTaxes)
{
    // `pedido` is 0 for an invoice without an order and -1 for the fixture's order, whose key is
    // not known when the table is written.
    struct Caso {
        const char* nome;
        const char* iss;
        const char* inss;
        const char* minimoInss;
        int pedido;
        const char* esperado;
    };
    // The withheld INSS counts from the configured minimum up. With ISS 50, INSS 20 and a minimum
    // of 29, just the ISS comes off: 1000 - 50 = 950. With a minimum of 10 both do: 1000 - 50 - 20
    // = 930. The down payment case is 1000 - 300 = 700.
    const QList<Caso> casos{
        {"liquido", "0", "0", "0", 0, "1000"},
        {"entrada", "0", "0", "0", -1, "700"},  // the order with its down payment
        {"iss e inss abaixo do minimo", "50", "20", "29", 0, "950"},
        {"iss e inss acima do minimo", "50", "20", "10", 0, "930"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The minimum is read from CODIGOS and not from the form, so each case stores its own
        // before the amount is worked out.
        exec(QStringLiteral("update CODIGOS set CO_VLRMINIMOINSS = %1").arg(QLatin1String(c.minimoInss)));
        dm->LocalizarRegistro(0);
        // No items and no save here: the header amounts are typed directly and ValorATitular is
        // called on its own.
        novaNota();
        h().setValue("NF_VLRTOTALNF", dec("1000"));
        h().setValue("NF_VLRISS", dec(c.iss));
        h().setValue("NF_VLRINSS", dec(c.inss));
        h().setValue("PV_REGISTRO", c.pedido < 0 ? pedido : c.pedido);
        // Both taxes are marked as withheld in all the cases, which leaves the amounts and the
        // minimum to decide the result.
        f().RetemIss = QStringLiteral("S");
        f().RetemInss = QStringLiteral("S");
        EXPECT_EQ(invoicing::ValorATitular(*dm), dec(c.esperado));
    }
}

TEST_F(InvoiceSaveFlowTest, AnEditedInvoiceTakesBackItsStoredStockBeforeSendingTheNewItems)
{
    preparar(10);
    // A real first save gives the edit stored stock and a stored title to start from. The two
    // assertions after it pin that starting point.
    ASSERT_TRUE(salvar().gravada);
    const int id = dm->registroNota();
    ASSERT_DOUBLE_EQ(estoque(id), 10.0);
    ASSERT_EQ(contar(QStringLiteral("select count(*) from CLITITULOS where NF_REGISTRO = %1").arg(id)), 1);

    // Resaved unchanged: the dialog shows the titles it has.
    f().EmEdicao = 1;
    // An edit needs both steps: EmEdicao tells the save that the invoice already exists, and
    // edit() opens the header for the new values.
    h().edit();
    h().setValue("NF_DTASAIDA", QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
    // The quantity alone changes. The item's amounts stay at 1000, so the total to title is the
    // same as before.
    alterarItem(1, [](db::DataSet& it) { it.setValue("IT_QUANTIDADE", 7.0); });
    pedidos.clear();
    const ResultadoGravacao r = salvar();
    ASSERT_TRUE(r.gravada) << textos().join(" | ").toStdString();
    // The stored 10 are taken back and 7 sent. Had the old posting been left standing, the sum
    // would be 17.
    EXPECT_DOUBLE_EQ(estoque(id), 7.0);
    // A past exit date takes the server's date and time.
    EXPECT_GT(scalar(QStringLiteral("select NF_DTASAIDA from NOTASAIDA where NF_REGISTRO = %1").arg(id))
                  .toDateTime()
                  .date()
                  .year(),
              2020);
    // An edit neither reserves nor offers printing.
    EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 1);
    // The counter covers both saves of this test: the first one did not come from the button, so
    // it offered no printing either.
    EXPECT_EQ(impressoes, 0);
}

TEST_F(InvoiceSaveFlowTest, ACertificateAsksForTheNFeAndAnAutomaticSaveOffersNothing)
{
    preparar();
    // With a certificate present the save asks about the NF-e instead of printing at once, so the
    // Yes queued below is needed.
    f().Certificados[0] = QStringLiteral("CERT");
    f().GravouPeloBotao = true;
    caixas().reply(MessageButton::Yes);
    ASSERT_TRUE(salvar().gravada);
    EXPECT_EQ(textos().last(), "Deseja gerar Nota Fiscal Eletrônica?");
    EXPECT_EQ(nfes, 1);
    EXPECT_EQ(impressoes, 0);

    // The next save, not from the button, offers nothing.
    dm->LocalizarRegistro(0);
    // The saved invoice is left behind and the form set back to a new one, otherwise the next save
    // would be taken for an edit.
    f().EmEdicao = 0;
    preparar();
    // Number 1 was reserved by the first save. Keeping it would bring up the number question and
    // spoil the check for no boxes.
    h().setValue("NF_NUMERO", 2);
    caixas().clear();
    ASSERT_TRUE(salvar().gravada);
    EXPECT_TRUE(textos().isEmpty()) << textos().join(" | ").toStdString();
    // Still 1 from the first save. The button mark was cleared then and is not set again, so the
    // certificate alone brings no question.
    EXPECT_EQ(nfes, 1);
    EXPECT_EQ(impressoes, 0);
}

TEST_F(InvoiceSaveFlowTest, ASuppliersCancelledDialogSavesTheInvoiceWithoutTitles)
{
    // Rows for a supplier's invoice: a natureza of its own, the supplier, and an incoming
    // operation that integrates with finance as the outgoing one in SetUp does.
    exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (3, '2102')");
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO) values (1, '0001', 'FORNECEDOR')");
    exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_INTEGRA) values (1, '0001', 'S')");
    preparar();
    // Set after preparar(), which types the natureza 6102 again and would undo the second of these
    // two changes.
    f().tela.tipoParceiro = 1;
    f().tela.codigoNatureza = QStringLiteral("2102");
    confirmar = false;
    const ResultadoGravacao r = salvar();
    ASSERT_TRUE(r.gravada) << textos().join(" | ").toStdString();
    // The dialog was opened once and cancelled, so the missing titles come from the answer and not
    // from a skipped step. Unlike a client's, the invoice and its number are still stored.
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.first().plano.TipoTitulo, "F");
    EXPECT_EQ(scalar("select NF_TIPO_CLI_FOR from NOTASAIDA").toString(), "F");
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 1);
}

TEST_F(InvoiceSaveFlowTest, APaymentFormsFirstDaysCountOnceForAClientAndForASupplier)
{
    exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (3, '2102')");
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO) values (1, '0001', 'FORNECEDOR')");
    exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_INTEGRA) values (1, '0001', 'S')");
    exec("insert into FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_TTDIAS, FO_INTERVALODIAS, FO_INICIO) "
         "values (3, 2, 10, 30, '1')");
    const QDate emissao(2024, 9, 2);  // a Monday: no due date falls on a weekend
    // The two kinds of partner have titles in different tables, so both are run through the same
    // payment form and must get the same due dates.
    for (int tipoParceiro : {0, 1}) {
        SCOPED_TRACE(tipoParceiro == 1 ? "supplier" : "client");
        pedidos.clear();
        // A new module gives each pass an untouched form. What SetUp typed into the old one goes
        // with it, so the pass depends on preparar() and the lines below. The callbacks belong to
        // the fixture and stay.
        dm = std::make_unique<invoicing::TdmNotaSaida>();
        preparar();
        f().tela.tipoParceiro = tipoParceiro;
        f().tela.codigoNatureza = tipoParceiro == 1 ? QStringLiteral("2102") : QStringLiteral("6102");
        h().setValue("FO_REGISTRO", 3);
        h().setValue("NF_DTAEMISSAO", QDateTime(emissao, QTime(9, 0)));
        // Numbers 10 and 11, so the second pass does not run into the first one's reservation.
        h().setValue("NF_NUMERO", 10 + tipoParceiro);
        ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
        ASSERT_EQ(pedidos.size(), 1);
        const auto& parcelas = pedidos.first().plano.parcelas;
        ASSERT_EQ(parcelas.size(), 2);
        // From 2 September the two dates are 12 September and 12 October. Counting the first days
        // twice would give 22 September and 22 October.
        EXPECT_EQ(parcelas[0].TI_DTAVENCIMENTO, emissao.addDays(10));       // FO_TTDIAS once
        EXPECT_EQ(parcelas[1].TI_DTAVENCIMENTO, emissao.addDays(10 + 30));  // then the interval
    }
}

TEST_F(InvoiceSaveFlowTest, AnInventoryAfterTheIssueDateAsksAndYesStops)
{
    // The 'I' in EMT_TIPO makes movement type 3 an inventory count. The postings below with type 3
    // are counts, the one with type 1 is a plain movement. Their year 2099 keeps them later than
    // the issue date, which preparar() sets to now.
    exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO) values (3, "
         "'INVENTARIO', 'I')");
    // A count of another product, and a plain movement of this one, do not count.
    lancarEstoque(db(), "0001", 1, 11, 3, "I", "2099-01-01", 5);
    lancarEstoque(db(), "0001", 1, 10, 1, "E", "2099-01-01", 5);
    // A count of another division does not stop an item of division 1.
    lancarEstoque(db(), "0001", 2, 10, 3, "I", "2099-01-01", 5);
    preparar();
    // preparar() sets no division, and the check compares the item's division with that of the
    // count.
    alterarItem(1, [](db::DataSet& it) { it.setValue("DV_REGISTRO", 1); });
    // True means that no later count stands in the way. Each of the three postings so far misses
    // one condition: the product, the movement type or the division.
    EXPECT_TRUE(invoicing::VerificaLancamento(*dm));
    // Company, division, product and type now all match, so this one posting turns the answer
    // around.
    lancarEstoque(db(), "0001", 1, 10, 3, "I", "2099-01-01", 5);
    EXPECT_FALSE(invoicing::VerificaLancamento(*dm));

    // Here Yes stops the save and No lets it go on, the reverse of the question about a taken
    // number.
    caixas().reply(MessageButton::Yes);
    EXPECT_FALSE(salvar().gravada);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos().first().startsWith("Existe um inventário posterior a data da nota.\r"));
    EXPECT_EQ(contar("select count(*) from NOTASAIDA"), 0);
    EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 0);

    // The refused invoice is saved again as it stands. The count is still there, so the question
    // returns and No takes the save past it.
    caixas().reply(MessageButton::No);
    EXPECT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    EXPECT_EQ(contar("select count(*) from NOTASAIDA"), 1);
}

TEST_F(InvoiceSaveFlowTest, AnUnchangedInvoiceSavedAgainShowsItsTitlesAndANewTotalRebuildsThem)
{
    // Two instalments let the tests see names, order and the split of the total, which a single
    // title would not show.
    exec("insert into FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_INTERVALODIAS) values (3, 2, 30)");
    preparar();
    h().setValue("FO_REGISTRO", 3);
    ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    const int id = dm->registroNota();
    ASSERT_EQ(pedidos.size(), 1);
    ASSERT_EQ(pedidos.at(0).plano.parcelas.size(), 2);
    // Folds the invoice's titles into one string, to be read again after each save. The inner
    // select sets the order because LIST joins rows as they come, and the cast fixes two decimals
    // so that the text compares exactly.
    const QString duplicatas =
        QStringLiteral("select list(TI_DUPLICATA || '=' || cast(TI_VLRTITULO as numeric(18,2)), ' ') from "
                       "(select TI_DUPLICATA, TI_VLRTITULO from CLITITULOS where NF_REGISTRO = %1 order by "
                       "TI_PARCELA)")
            .arg(id);
    // 1000 in two instalments is 2 x 500. Each name is the invoice number padded to nine digits,
    // the configured '/' and the two-digit instalment.
    EXPECT_EQ(scalar(duplicatas).toString(), "000000001/01=500.00 000000001/02=500.00");

    f().EmEdicao = 1;
    h().edit();
    ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    ASSERT_EQ(pedidos.size(), 2);
    ASSERT_EQ(pedidos.at(1).plano.parcelas.size(), 2);
    // The plan shown this time already carries the stored title's name.
    EXPECT_EQ(pedidos.at(1).plano.parcelas.at(0).TI_DUPLICATA, "000000001/01");
    EXPECT_EQ(scalar(duplicatas).toString(), "000000001/01=500.00 000000001/02=500.00");

    // The item form leaves 7 units worth 700.
    h().edit();
    // The item's amounts are set along with the quantity because no item form is there to work
    // them out. The new total of 700 is what makes the save build the titles again; a new quantity
    // with the old total would not.
    alterarItem(1, [](db::DataSet& it) {
        it.setValue("IT_QUANTIDADE", 7.0);
        it.setValue("IT_VLRSUBTOTAL", dec("700"));
        it.setValue("IT_VLRTOTAL", dec("700"));
    });
    ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    ASSERT_EQ(pedidos.size(), 3);
    // 700 in two instalments is 350 each. The names stay, so the old titles were replaced and not
    // added to.
    EXPECT_EQ(pedidos.at(2).plano.parcelas.at(0).TI_VLRTITULO, dec("350"));
    EXPECT_EQ(scalar(duplicatas).toString(), "000000001/01=350.00 000000001/02=350.00");
}

TEST_F(InvoiceSaveFlowTest, ASettledTitleKeepsTheTitlesAsTheyAre)
{
    preparar();
    ASSERT_TRUE(salvar().gravada);
    const int id = dm->registroNota();
    // Its title received in full through the receivables settlement.
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) values (70, '0001', 70)");
    exec("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) values (31, "
         "'0001', "
         "'0001', 'CARTEIRA', 'N')");
    // The settlement works on the title's key, which exists once the invoice has been saved.
    const int titulo =
        scalar(QStringLiteral("select TI_REGISTRO from CLITITULOS where NF_REGISTRO = %1").arg(id)).toInt();
    // A result that tests false is the good outcome here. TI_BAIXADO is read right after to make
    // sure that the title really is settled.
    ASSERT_FALSE(receberTitulo(titulo, QStringLiteral("0001"), QDate::currentDate(), dec("1000"), dec("1000"),
                               {70, QStringLiteral("70"), 31, QStringLiteral("1")}));
    ASSERT_EQ(
        scalar(QStringLiteral("select TI_BAIXADO from CLITITULOS where NF_REGISTRO = %1").arg(id)).toString(),
        "S");
    f().EmEdicao = 1;
    h().edit();
    // Gives the edit some stock to correct, to show that settled titles hold back the titles and
    // not the rest of the save.
    alterarItem(1, [](db::DataSet& it) { it.setValue("IT_QUANTIDADE", 7.0); });
    pedidos.clear();
    caixas().clear();
    ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    EXPECT_TRUE(pedidos.isEmpty());
    // The box informs and does not stop: no reply is queued for it and the save still goes
    // through.
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos().first().startsWith("Existem titulos baixados."));
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from CLITITULOS where NF_REGISTRO = %1").arg(id)).toInt(), 1);
    // The stock follows the edit from 10 to 7 although the titles were left alone.
    EXPECT_DOUBLE_EQ(estoque(id), 7.0);
}

TEST_F(InvoiceSaveFlowTest, ANumberAnotherWorkstationTakesMeanwhileBringsTheQuestionBack)
{
    preparar();
    // While this workstation's instalment dialog is open, another one saves
    // number 1 through its own connection.
    bool outra = true;
    // Kept so that the replacement below can still record the request and answer as usual.
    const auto dialogo = interacao.parcelas;
    // The number is taken after the save has begun and before it is reserved. The flag makes that
    // happen once: if the dialog opens again for the next number, a second insert of number 1 must
    // not be tried.
    interacao.parcelas = [&](const InstalmentDialogRequest& r) {
        if (outra) {
            outra = false;
            const QString segunda = QString::fromLatin1(db::kSecondConnection);
            // A transaction on the second connection, committed before the dialog answers, so the
            // running save meets the row as another workstation's finished work.
            db::Transaction t(segunda);
            db::executeStatement(
                db::connection(segunda),
                QStringLiteral("insert into NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO) "
                               "values ('0001', '1', 1)"));
            t.commit();
        }
        return dialogo(r);
    };
    caixas().reply(MessageButton::Yes);
    const ResultadoGravacao r = salvar();
    ASSERT_TRUE(r.gravada) << textos().join(" | ").toStdString();
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_TRUE(textos().first().startsWith("O Número \"1\" já foi lançado"));
    // Yes moves the invoice from 1 to 2. The two reservations are the other workstation's 1 and
    // this save's 2.
    EXPECT_EQ(contar("select NF_NUMERO from NOTASAIDA"), 2);
    EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 2);
    // Only the saved invoice's titles exist.
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
}

// A transaction open while the user is asked would hold back the engine's
// clean-up of old row versions for as long as the user takes to answer.
TEST_F(InvoiceSaveFlowTest, NoTransactionIsOpenWhileABoxOrTheInstalmentDialogWaits)
{
    // The count and the taken number below each bring up a question, so the save has to wait for
    // the user more than once.
    exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO) values (3, "
         "'INVENTARIO', 'I')");
    lancarEstoque(db(), "0001", 1, 10, 3, "I", "2099-01-01", 5);
    exec("insert into NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO) values ('0001', '1', 1)");
    preparar();
    // A complementary invoice adds a third question, about its titles. Three boxes and the dialog
    // are then watched in one save.
    h().setValue("NF_COMPLEMENTAR", "S");
    const QString principal = QString::fromLatin1(db::kMainConnection);
    QStringList perguntas;
    QStringList abertas;
    // Runs at the very moment a box would be waiting, so an open transaction seen here is one that
    // would stay open while the user thinks. The first 20 characters are enough to tell the boxes
    // apart in a failure.
    MessageService::setAnswerer([&](const MessageRequest& r) {
        perguntas << r.text.left(20);
        if (db::Transaction::isActiveOn(principal))
            abertas << r.text.left(20);
        // The inventory is left as it is; the next number and the titles are taken.
        return r.text.startsWith("Existe um inventário") ? MessageButton::No : MessageButton::Yes;
    });
    const auto dialogo = interacao.parcelas;
    // The dialog is another wait for the user, so it gets the same look at the main connection.
    interacao.parcelas = [&](const InstalmentDialogRequest& r) {
        if (db::Transaction::isActiveOn(principal))
            abertas << QStringLiteral("parcelas");
        return dialogo(r);
    };
    const ResultadoGravacao r = salvar();
    // Removed before the first assertion that can leave the test. The answerer refers to local
    // variables and would otherwise outlive them.
    MessageService::setAnswerer({});
    ASSERT_TRUE(r.gravada) << perguntas.join(" | ").toStdString();
    // Makes sure that the boxes did come up; without them the empty list of open transactions
    // would prove nothing.
    EXPECT_EQ(perguntas.size(), 3) << perguntas.join(" | ").toStdString();
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(abertas.isEmpty()) << abertas.join(" | ").toStdString();
    EXPECT_EQ(contar("select NF_NUMERO from NOTASAIDA"), 2);
    EXPECT_EQ(daNota("CLITITULOS", dm->registroNota()), 1);
}

// Each transaction's start writes the database's header page, which waits
// for the disk: a save begins one for its reads, its unit of work, and one
// on each connection for reading the invoice back.
TEST_F(InvoiceSaveFlowTest, ASaveBeginsOneTransactionForItsReadsOneForItsWritesAndTwoToReadItBack)
{
    preparar();
    // Firebird numbers transactions as they start, so the difference of two readings counts those
    // begun in between plus the second reading's own. If the first reads 100 and the save takes
    // 101 to 104, the second reads 105, and 105 - 100 - 1 = 4.
    const auto transacao = [&] {
        return scalar("select current_transaction from rdb$database").toLongLong();
    };
    // Read after preparar(), so the transactions spent on filling the invoice are not counted.
    const qint64 antes = transacao();
    ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    // Confirms that the save went the full way, dialog included, before its transactions are
    // judged.
    EXPECT_EQ(pedidos.size(), 1);
    // The count's own read begins one.
    EXPECT_LE(transacao() - antes - 1, 4);
}

// An order whose operation titles the whole order at approval (OD_INTEGRA
// 'S', OD_INTEGRANANOTA 'N') keeps the one set of titles its approval wrote:
// its invoice links to them and writes none of its own.
TEST_F(InvoiceSaveFlowTest, AnOrderTitledAtApprovalIsNotTitledAgainByItsInvoice)
{
    exec("update OPSAIDA set OD_INTEGRANANOTA = 'N' where OD_REGISTRO = 1");
    // One instalment, so the approval writes a single title and a second one would stand out.
    exec("insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_TTDIAS, "
         "FO_INTERVALODIAS) values (51, '00101', '1X', 1, 30, 30)");
    // 10 PARAFUSO at 100,00, no down payment, saved by the order save.
    sales::OrderRow item;
    item.insert("IT_NUMERO", 1);
    item.insert("PR_REGISTRO", 10);
    item.insert("IT_PRODUTO", "000010");
    item.insert("IT_DESCRICAO", "PARAFUSO");
    item.insert("IT_UNIDADE", "UN");
    item.insert("IT_ESTOQUE", "S");
    item.insert("IT_QUANTIDADE", 10.0);
    item.insert("IT_VLRUNITARIO", QVariant::fromValue(dec("100")));
    item.insert("IT_RTICMS", "000");
    item.insert("IT_RTICMSTIPO", "1");
    // Works out the item's amounts from the quantity and price above, so it comes after them. The
    // order's total of 1000 rests on it.
    sales::calcularItemProduto(item);
    // The order names operation 1 and payment form 51. Inside this function `h` is the order's
    // header row and not the fixture's h().
    const int pv = pedidoSalvo("0", {item}, [](sales::OrderRow& h) {
        h.insert("OD_REGISTRO", 1);
        h.insert("FO_REGISTRO", 51);
    });
    EXPECT_EQ(
        Decimal::fromString(
            scalar(QStringLiteral("select PV_VLRTOTALNF from PEDIDOVENDAS where PV_REGISTRO = %1").arg(pv))
                .toString()),
        dec("1000"));

    // The approval writes the order's titles, as its form confirms it.
    const auto pedido = sales::OrderApproval::lerPedido(pv);
    // From here on `pedido` is the order as read back and hides the fixture's key of the same
    // name.
    ASSERT_TRUE(pedido);
    sales::OrderApproval::Aprovacao a;
    a.pvRegistro = pv;
    a.nivelEscolhido = 1;
    a.registroNivel = 1;
    a.data = QDate(2024, 9, 2);
    a.produtos = pedido->produtos;
    a.entrada = sales::OrderApproval::parcelasDaAprovacao(*pedido, "0001");
    // The next step dereferences this value, so the test ends here if the order gives no data for
    // instalments.
    ASSERT_TRUE(a.entrada);
    a.parcelas =
        sales::OrderInstalments::montar(*a.entrada, sales::OrderInstalments::lerRegra(51), true, 0, false);
    ASSERT_TRUE(sales::OrderApproval::aprovar(a).aprovado);
    // At this point the title is tied to the order. The invoice has not been started yet.
    ASSERT_EQ(contar(QStringLiteral("select count(*) from CLITITULOS where PV_REGISTRO = %1").arg(pv)), 1);
    // Kept to compare with the sum after the invoice is saved, which shows that the amount was not
    // touched.
    const Decimal aprovado =
        Decimal::fromString(scalar("select sum(TI_VLRTITULO) from CLITITULOS").toString());

    preparar();
    h().setValue("PV_REGISTRO", pv);
    ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    // One set of titles: the approval's, now the invoice's; no instalments asked.
    EXPECT_TRUE(pedidos.isEmpty());
    // Counts the whole table and not just the invoice's rows: titles of the invoice's own would
    // make it at least 2. The last check then finds the same title through the invoice's key.
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
    EXPECT_EQ(Decimal::fromString(scalar("select sum(TI_VLRTITULO) from CLITITULOS").toString()), aprovado);
    EXPECT_EQ(daNota("CLITITULOS", dm->registroNota()), 1);
}

TEST_F(InvoiceSaveFlowTest, TheSaveStoresTheStampMemosAndTheCouponsAndAnEditKeepsThem)
{
    preparar();
    const int id = dm->registroNota();
    // Each coupon becomes one line of the stored memo: three digits, six digits, three digits and
    // the model, closed by CR LF. Row 1 gives 001, 000005, 001 and 2D, that is 0010000050012D; row
    // 2 gives 0020123450022D.
    f().cdsRefCupom = {{1, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2D")},
                       {2, QStringLiteral("12345"), QStringLiteral("2"), QStringLiteral("2D")}};
    // The first memo is split at its line break into the line columns of stamp 1, and the fifth
    // goes to NF_DADOSADICIONAIS1. The three between are left empty.
    interacao.carimbos = [] {
        return std::array<QString, 5>{QStringLiteral("ISENTO\nDE IPI"), QString(), QString(), QString(),
                                      QStringLiteral("PEDIDO 77")};
    };
    ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    const auto coluna = [&](const char* c) {
        return scalar(QStringLiteral("select %1 from NOTASAIDA where NF_REGISTRO = %2")
                          .arg(QLatin1String(c))
                          .arg(id))
            .toString();
    };
    EXPECT_EQ(coluna("NF_CARIMBO1LINHA1"), "ISENTO");
    EXPECT_EQ(coluna("NF_CARIMBO1LINHA2"), "DE IPI");
    EXPECT_EQ(coluna("NF_DADOSADICIONAIS1"), "PEDIDO 77");
    EXPECT_EQ(coluna("NF_CUPOM_REFERENCIADO_MEMO"), "0010000050012D\r\n0020123450022D\r\n");
    // Stamp 1's two lines take two body lines and the separator.
    EXPECT_EQ(f().LinhasCarimbos, 2 + 1 + 1);

    // Saved again without the window: the invoice's own stamp columns stand,
    // and no coupon row keeps the stored list.
    interacao.carimbos = {};
    f().EmEdicao = 1;
    h().edit();
    // With the list empty, a save that rebuilt the memo from it would wipe the stored coupons.
    f().cdsRefCupom.clear();
    ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    EXPECT_EQ(coluna("NF_CARIMBO1LINHA2"), "DE IPI");
    EXPECT_EQ(coluna("NF_DADOSADICIONAIS1"), "PEDIDO 77");
    EXPECT_EQ(coluna("NF_CUPOM_REFERENCIADO_MEMO"), "0010000050012D\r\n0020123450022D\r\n");
}

TEST_F(InvoiceSaveFlowTest, AnInvoiceFilledFromAnImportProcessSetsItsProductsLastPurchase)
{
    // The ordinary invoice goes first and must leave the product alone, so the values found in the
    // second pass belong to the import.
    for (const bool importacao : {false, true}) {
        SCOPED_TRACE(importacao);
        // Both columns start each pass as null, which makes a value found afterwards the work of
        // that pass's save.
        exec("update PRODUTOS set PR_VLRCOMPRA = null, PR_DTAULTIMACOMPRA = null");
        dm->LocalizarRegistro(0);
        preparar();
        h().setValue("NF_DTAEMISSAO", QDateTime(QDate::currentDate(), QTime(9, 30)));
        h().setValue("NF_NUMERO", importacao ? 2 : 1);
        if (importacao)
            h().setValue("NF_TIPO", "I");
        // Set in both passes because the form state is carried over from one to the next.
        f().ItensImportacao = importacao;
        ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
        const QVariant valor = scalar("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 10");
        const QVariant data = scalar("select PR_DTAULTIMACOMPRA from PRODUTOS where PR_REGISTRO = 10");
        if (!importacao) {
            EXPECT_TRUE(valor.isNull());
            EXPECT_TRUE(data.isNull());
            continue;
        }
        // The purchase value is the item's unit price of 100 and not its total of 1000. The date
        // is compared without its time.
        EXPECT_DOUBLE_EQ(valor.toDouble(), 100.0);
        EXPECT_EQ(data.toDateTime().date(), QDate::currentDate());
    }
}

TEST_F(InvoiceSaveFlowTest, AServiceSeriesSkipsTheBodyLineLimit)
{
    preparar();
    f().LimitarLinhasCorpo = true;
    f().TotalLinhasCorpo = 20;
    f().notaServico = true;
    // 25 lines with a limit of 20, the same excess that stops a goods invoice; the service mark is
    // what lets it through.
    for (int i = 0; i < 24; ++i)
        adicionarItem({"0", "0", "0", "0", "0"});
    const ResultadoGravacao r = salvar();
    ASSERT_TRUE(r.gravada) << textos().join(" | ").toStdString();
    EXPECT_FALSE(textos().join(" ").contains("ULTRAPASSADO"));
    // Stays 0 for a service invoice, where the same lines on a goods invoice give 2.
    EXPECT_EQ(r.PaginasNota, 0);
    EXPECT_EQ(scalar("select NF_TIPO from NOTASAIDA").toString(), "S");
    EXPECT_EQ(LerIni("NotaSaidaServico", "Serie", "", "KVMARLO.INI"), "1");
}

TEST_F(InvoiceSaveFlowTest, AnInvoiceTheDownPaymentCoversIsSavedWithoutDialogOrTitles)
{
    // A down payment equal to the invoice total leaves 1000 - 1000 = 0 to title.
    const int coberto = pedidoSalvo("1000");
    preparar();
    h().setValue("PV_REGISTRO", coberto);
    ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from NOTASAIDA"), 1);
    // The order still moves to its new level, so this step does not depend on there being titles.
    EXPECT_EQ(nivelDoPedido(coberto), 9);
}

TEST_F(InvoiceSaveFlowTest, TheConfiguredSuffixStyleNamesTheTitlesByLetterOrNumber)
{
    exec("insert into FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_INTERVALODIAS) values (3, 2, 30)");
    for (const char* estilo : {"1", "2"}) {
        SCOPED_TRACE(estilo);
        exec(QStringLiteral("update CODIGOS set CO_DEFAULT_TIPO_SUFIXO = '%1'").arg(QLatin1String(estilo)));
        // The names are read below without a filter by invoice, so the first style's titles must
        // be gone before the second pass.
        exec("delete from CLITITULOS");
        dm->LocalizarRegistro(0);
        preparar();
        h().setValue("FO_REGISTRO", 3);
        // Number 1001 for style 1 and 1002 for style 2: no clash over the reservation, and each
        // pass can be told by its title names.
        h().setValue("NF_NUMERO", 1000 + QString::fromLatin1(estilo).toInt());
        ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
        // Style 1 counts the instalments by letter, /A and /B, and style 2 by two digits, /01 and
        // /02.
        const QString esperado = QLatin1String(estilo) == QLatin1String("1")
                                     ? QStringLiteral("000001001/A 000001001/B")
                                     : QStringLiteral("000001002/01 000001002/02");
        EXPECT_EQ(scalar("select list(TI_DUPLICATA, ' ') from (select TI_DUPLICATA from CLITITULOS order by "
                         "TI_PARCELA)")
                      .toString(),
                  esperado);
    }
}

// The instalment the user marked in the dialog, with the account and type the
// dialog took for it, is settled as the invoice writes it when the invoice's
// own menu item is visible and enabled for the user; else it stays open.
TEST_F(InvoiceSaveFlowTest, AMarkedInstalmentIsSettledAsItIsWrittenWhenTheUserMay)
{
    exec("insert into FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_INTERVALODIAS) values (3, 2, 30)");
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) values (70, '0001', 70)");
    exec("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
         "values (71, '0001', '0071', 'DEPOSITO', 'S')");
    const auto dialogo = interacao.parcelas;
    interacao.parcelas = [&](const InstalmentDialogRequest& r) {
        // Can be used without a check because the SetUp callback returns a result whether it
        // confirms or cancels. The first instalment is marked and the second left as it was, so
        // one save shows both outcomes.
        std::optional<InstalmentDialogResult> res = dialogo(r);
        res->plano.parcelas[0].TI_BAIXADO = QStringLiteral("S");
        res->contaBaixa = 70;
        res->tipoBaixa = 71;
        res->codigoTipoBaixa = QStringLiteral("0071");
        return res;
    };
    // Each title reads as instalment:status. A settled one adds :account:amount if it was paid in
    // full on its due date, so 1:S:70:500.00 is half of 1000 paid into account 70. Settled on
    // another date or for another amount, it would read just 1:S and fail.
    struct Caso {
        const char* nome;
        int usuario;
        const char* titulos;
    } casos[] = {
        {"no rights on the invoice's menu item", 0, "1:N 2:N"},
        {"the invoice's menu item visible and enabled", users::kSuperUsuario, "1:S:70:500.00 2:N"},
    };
    // Each case takes the next number, 2001 and then 2002, so the second is not asked about a
    // taken one.
    int numero = 2000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Held for one pass, so each case saves under its own user. The dialog's answer is the
        // same in both and the user's rights alone make the difference.
        LoggedUserSession sessao(c.usuario);
        dm->LocalizarRegistro(0);
        preparar();
        h().setValue("FO_REGISTRO", 3);
        h().setValue("NF_NUMERO", ++numero);
        const int id = dm->registroNota();
        ASSERT_TRUE(salvar().gravada) << textos().join(" | ").toStdString();
        // A settled one is paid in full on its due date into the dialog's account.
        EXPECT_EQ(scalar(QStringLiteral("select list(L, ' ') from (select TI_PARCELA || ':' || TI_BAIXADO || "
                                        "iif(TI_BAIXADO = 'S' and TI_DTABAIXA = TI_DTAVENCIMENTO and "
                                        "TI_VLRBAIXADO = TI_VLRTITULO, ':' || CT_REGISTRO || ':' || "
                                        "cast(TI_VLRBAIXADO as numeric(18, 2)), '') L from CLITITULOS "
                                        "where NF_REGISTRO = %1 order by TI_PARCELA)")
                             .arg(id))
                      .toString(),
                  QLatin1String(c.titulos));
    }
}

}  // namespace
}  // namespace kv::test
