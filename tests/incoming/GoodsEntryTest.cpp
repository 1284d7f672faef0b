// Goods entries without invoice: checks, save with titles, delete.

#include "common/ConfiguracaoGlobal.h"
#include "incoming/EntradaAvulsa.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "stock/RecalculoCustoMedio.h"
#include "stock/TdmEstoque.h"
#include "support/DecimalText.h"
#include "support/LoggedUserSession.h"
#include "ui/TKvQuery.h"

#include "NotaEntradaFixture.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"

#include <optional>

namespace kv::test {
namespace {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;
using incoming::CodigosEntradaAvulsa;
using incoming::EntradaAvulsa;
using incoming::ItemEntradaAvulsa;
using incoming::ResultadoEntradaAvulsa;
using Estado = ResultadoEntradaAvulsa::Estado;

// On top of the invoice fixture: operation "0001" integrates with payables,
// "0002" does not and changes the purchase price (typed "1" and "2"); a carrier 4 and a cost
// centre 9; product 1 sells at 12.50.
class GoodsEntryTest : public NotaEntradaTest {
protected:
    // Adds to the base fixture what a goods entry looks up. The user row comes before the session
    // that opens on it.
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
        session_.emplace(7);
        // Code and key differ on purpose of the lookup: typed "2" finds code 0002, whose key is 3.
        // A 3 in the saved header therefore shows that the code was resolved, not copied.
        exec("update OPENTRADA set OE_ALTERA_VALOR_COMPRA = 'S', OE_CODIGO = '0002' where OE_REGISTRO = 3");
        exec("update OPENTRADA set OE_CODIGO = '0001' where OE_REGISTRO = 2");
        // The purchase price of 4 is the mark the tests look for when a step must leave the price
        // alone.
        exec("update PRODUTOS set PR_VLRVENDA = 12.5, PR_VLRCOMPRA = 4, CECODEMP = '0001' where PR_REGISTRO "
             "= 1");
        exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (4, 4, 'RAPIDO')");
        exec("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) values (9, '0001', "
             "9, "
             "'COMPRAS')");
    }
    // The session is closed first, while the base fixture's set-up still stands.
    void TearDown() override
    {
        session_.reset();
        NotaEntradaTest::TearDown();
    }

    // An unsaved entry with one item and key 0. The default unit value lies on half a cent: 1.005
    // is stored as 1.01, so three units give 3.03.
    static EntradaAvulsa entrada(const char* quantidade = "3", const char* unitario = "1.005")
    {
        EntradaAvulsa e;
        e.EN_DATA = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
        e.EN_DOCUMENTO = QStringLiteral("42");
        ItemEntradaAvulsa i;
        i.IT_REGISTRO = 1;
        i.IT_QUANTIDADE = dec(quantidade);
        i.IT_VLRUNITARIO = dec(unitario);
        // Quantity and unit value go in before the lookup, which keeps a unit value other than
        // zero but clears the total. Hence the total is worked out on the next line and not
        // earlier.
        i = *incoming::produtoEntradaAvulsa(QStringLiteral("000001"), i);
        i.IT_VLRTOTAL = incoming::totalItemEntradaAvulsa(i.IT_QUANTIDADE, i.IT_VLRUNITARIO);
        e.itens << i;
        return e;
    }
    // The codes as a user types them, short and without zeros. Carrier and cost centre stay empty,
    // which the save accepts.
    static CodigosEntradaAvulsa codigos(const char* operacao)
    {
        CodigosEntradaAvulsa c;
        c.operacao = QString::fromLatin1(operacao);
        c.fornecedor = QStringLiteral("3");
        c.formaPagto = QStringLiteral("1");
        return c;
    }
    // Stands in for the instalment dialog: counts the calls, keeps the last request and answers
    // with the proposed plan unchanged. The handler captures this, so it must not outlive the
    // fixture.
    incoming::InteracaoEntradaAvulsa dialogo(bool confirmar)
    {
        incoming::InteracaoEntradaAvulsa i;
        i.parcelas = [this,
                      confirmar](const InstalmentDialogRequest& p) -> std::optional<InstalmentDialogResult> {
            ++dialogos;
            ultimoPedido = p;
            InstalmentDialogResult r;
            // False plays the user who cancels, and the save then ends as Parada.
            r.confirmado = confirmar;
            r.plano = p.plano;
            return r;
        };
        return i;
    }
    // Turns a result set into text, commas between fields and a line break between rows, so that
    // one comparison checks a whole table. No rows give an empty text. A query that can return
    // several rows needs an order by for a stable result.
    QString linhas(const QString& sql)
    {
        db::DataSet q(sql);
        q.open();
        QStringList l;
        for (q.first(); !q.eof(); q.next()) {
            QStringList c;
            for (int i = 0; i < q.fieldCount(); ++i)
                c << q.field(i).asString().trimmed();
            l << c.join(',');
        }
        return l.join('\n');
    }

    // The product's balance and average cost in division 1 of the newer model
    // on the entry's day, "balance average".
    QString emEstoque(const QDate& dia = QDate(2026, 3, 10))
    {
        // Both figures carry four decimals: 3 units at 1.01 read "3.0000 1.0100".
        const stock::TdmEstoque estoque;
        return estoque.ObterSaldo(QStringLiteral("0001"), 1, 1, dia).toString(4) + QLatin1Char(' ') +
               estoque.UltimoCustoMedio(QStringLiteral("0001"), 1, 1, 0, dia).toString(4);
    }
    // Recalculates product 1 of company 0001 in a unit of work of its own, and commits before
    // returning so that the queries after it read the rebuilt rows.
    void recalcular()
    {
        db::UnitOfWork work;
        stock::RecalculoCustoMedio(QStringLiteral("0001")).executar(work, {1});
        work.commit();
    }

    // How often the dialog was asked for in this test; 0 shows that an operation without payables
    // never reached it.
    int dialogos = 0;
    // Highest audit row already looked at. Starting at 0, the first reading takes in the whole
    // log.
    int ultimoLog_ = 0;
    // The last request the dialog received, for checks on what the save proposed.
    InstalmentDialogRequest ultimoPedido;
    // Optional, so that SetUp can open the session after the user exists and TearDown can end it
    // before the base fixture goes.
    std::optional<LoggedUserSession> session_;
};

TEST_F(GoodsEntryTest, UnitValuesAreStoredToTheCentHalvesUp)
{
    // The numbers are written as text because the binary double nearest to 1.005 lies just below
    // the half cent and would round down to 1.00.
    const struct {
        const char *quantidade, *unitario, *guardado, *total;
    } casos[] = {
        {"1", "1.005", "1.01", "1.01"},
        {"3", "1.005", "1.01", "3.03"},
        {"2.5", "0.125", "0.13", "0.325"},  // the total itself is not rounded
        {"1", "1.004", "1.00", "1.00"},
    };
    // The total multiplies by the rounded unit value: 3 x 1.01 = 3.03, not 3 x 1.005 = 3.015. In
    // the third case 2.5 x 0.13 = 0.325 keeps its third decimal.
    for (const auto& c : casos) {
        EXPECT_EQ(incoming::unitarioEntradaAvulsa(dec(c.unitario)), dec(c.guardado)) << c.unitario;
        EXPECT_EQ(incoming::totalItemEntradaAvulsa(dec(c.quantidade), dec(c.unitario)), dec(c.total))
            << c.unitario;
    }
}

TEST_F(GoodsEntryTest, AProductTakesItsSalePriceOnlyWhenTheValueIsZero)
{
    ItemEntradaAvulsa i;
    // A total that fits no quantity, to show that the lookup clears it.
    i.IT_VLRTOTAL = dec("99");
    const auto novo = incoming::produtoEntradaAvulsa(QStringLiteral("000001"), i);
    ASSERT_TRUE(novo);
    EXPECT_EQ(novo->PR_REGISTRO, 1);
    EXPECT_EQ(novo->IT_VLRUNITARIO, dec("12.5"));
    EXPECT_EQ(novo->IT_DESCRICAO, "PARAFUSO");
    EXPECT_EQ(novo->IT_UNIDADE, "UN");
    EXPECT_EQ(novo->IT_VLRTOTAL, Decimal());  // back to 0 until quantity or value change
    // With a value already typed, the same lookup leaves 3 in place instead of the sale price
    // 12.5.
    i.IT_VLRUNITARIO = dec("3");
    EXPECT_EQ(incoming::produtoEntradaAvulsa(QStringLiteral("000001"), i)->IT_VLRUNITARIO, dec("3"));
    // An unknown code gives no item at all, so a caller must test the result before using it.
    EXPECT_FALSE(incoming::produtoEntradaAvulsa(QStringLiteral("999999"), i));
    // The quotes are part of the code looked up. Read as SQL, the condition would hold for every
    // product, and an item would come back.
    EXPECT_FALSE(incoming::produtoEntradaAvulsa(QStringLiteral("x' or '1'='1"), i));
}

TEST_F(GoodsEntryTest, AnEntryWithoutPayablesIsWrittenWholeAndSetsThePurchasePrice)
{
    EntradaAvulsa e = entrada();
    // The dialog would confirm if asked, so the count of 0 below comes from the operation and not
    // from the answer.
    const ResultadoEntradaAvulsa r = incoming::gravarEntradaAvulsa(e, codigos("2"), true, dialogo(true));
    ASSERT_TRUE(r.gravada()) << r.recusa.texto.toStdString();
    EXPECT_EQ(dialogos, 0);
    EXPECT_GT(e.EN_REGISTRO, 0);
    // The typed codes are stored as keys: operation 3, supplier 3, payment form 1. The value is 3
    // x 1.01 = 3.03, and 7 is the user of the session.
    EXPECT_EQ(linhas(QStringLiteral(
                         "select CECODEMP, EN_DOCUMENTO, OE_REGISTRO, CFCODIGO, FO_REGISTRO, "
                         "EN_CONSIGNACAO, EN_VALOR, US_REGISTRO from AVULSAENTRADA where EN_REGISTRO = %1")
                         .arg(e.EN_REGISTRO)),
              "0001,42,3,3,1,N,3.03,7");
    EXPECT_EQ(
        linhas("select IT_REGISTRO, PR_REGISTRO, IT_PRODUTO, IT_UNIDADE, IT_VLRUNITARIO, IT_VLRTOTAL from "
               "AVULSAENTRADAITENS"),
        "1,1,000001,UN,1.01,3.03");
    // The operation is marked to change the purchase price, so the 4 from SetUp gives way to the
    // rounded unit value.
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("1.01"));
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    // The entry moves the stock of both models.
    EXPECT_EQ(linhas("select SE_QTDE, SE_VALOR, TM_REGISTRO from SALDOESTOQUE order by SE_REGISTRO"),
              "3,1.01,1");
    EXPECT_EQ(emEstoque(), "3.0000 1.0100");

    // An edit rewrites header and items, and leaves the price alone.
    exec("update PRODUTOS set PR_VLRCOMPRA = 4 where PR_REGISTRO = 1");
    // The caller must renew the total along with the quantity, since the save stores the total the
    // item carries: 5 x 1.01 = 5.05.
    e.itens[0].IT_QUANTIDADE = dec("5");
    e.itens[0].IT_VLRTOTAL = incoming::totalItemEntradaAvulsa(dec("5"), e.itens[0].IT_VLRUNITARIO);
    // False marks an edit of the stored entry, which keeps its key.
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(e, codigos("2"), false, dialogo(true)).gravada());
    EXPECT_EQ(linhas("select EN_VALOR from AVULSAENTRADA"), "5.05");
    // The count stays at one: the edited item takes the place of the stored one and is not added
    // beside it.
    EXPECT_EQ(contar("select count(*) from AVULSAENTRADAITENS"), 1);
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("4"));
    // What the stored item posted is taken back before the entry posts anew:
    // 5 at 5,05 / 5 = 1,01.
    EXPECT_EQ(linhas("select SE_QTDE, SE_VALOR from SALDOESTOQUE order by SE_REGISTRO"),
              "3,1.01\n-3,-1.01\n5,1.01");
    EXPECT_EQ(emEstoque(), "5.0000 1.0100");
    // Read back from the database, the item and the total of the entry must agree with what was
    // written, not just with the object in memory.
    const EntradaAvulsa lida = incoming::carregarEntradaAvulsa(e.EN_REGISTRO);
    ASSERT_EQ(lida.itens.size(), 1);
    EXPECT_EQ(lida.itens[0].IT_VLRTOTAL, dec("5.05"));
    EXPECT_EQ(lida.EN_VALOR(), dec("5.05"));
}

TEST_F(GoodsEntryTest, ACancelledDialogWritesNothingAndTheKeyIsKeptForTheNextSave)
{
    // 4 x 25 = 100 does not divide evenly by three. The titles come to 33.33, 33.33 and 33.34, the
    // odd cent going to the last.
    EntradaAvulsa e = entrada("4", "25");
    EXPECT_EQ(incoming::gravarEntradaAvulsa(e, codigos("1"), true, dialogo(false)).estado, Estado::Parada);
    // The key is drawn before the dialog opens and stays in the object, although no row has been
    // written.
    const int chave = e.EN_REGISTRO;
    EXPECT_GT(chave, 0);
    EXPECT_EQ(contar("select count(*) from AVULSAENTRADA"), 0);
    EXPECT_EQ(contar("select count(*) from AVULSAENTRADAITENS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    // The titles number the document with nine digits, while the header keeps the typed 42.
    EXPECT_EQ(ultimoPedido.plano.NumeroDocumento, "000000042");
    EXPECT_EQ(ultimoPedido.documentoParte, "11222333000144");

    // Still saved as new, since nothing is stored yet. The key already in the object is used
    // again, and the dialog is asked a second time.
    const ResultadoEntradaAvulsa r = incoming::gravarEntradaAvulsa(e, codigos("1"), true, dialogo(true));
    ASSERT_TRUE(r.gravada()) << r.recusa.texto.toStdString();
    EXPECT_EQ(e.EN_REGISTRO, chave);
    EXPECT_EQ(dialogos, 2);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from AVULSAENTRADA where EN_REGISTRO = %1").arg(chave)),
              1);
    // Three titles of the 30/60/90 term, each carrying the entry, none an invoice.
    EXPECT_EQ(linhas("select EN_REGISTRO, coalesce(NF_REGISTRO, 0), TI_VLRTITULO from FORTITULOS order by "
                     "TI_DTAVENCIMENTO"),
              QStringLiteral("%1,0,33.33\n%1,0,33.33\n%1,0,33.34").arg(chave));
}

TEST_F(GoodsEntryTest, EachCheckRefusesWithItsTextAndFieldWritingNothing)
{
    // Closes February 2026 for stock. It affects the last case alone, the one dated in that month.
    exec("insert into FECHAMENTO_MENSAL (MES, ANO, FINANCEIRO, ESTOQUE) values (2, 2026, 'N', 'S')");
    // The first seven columns are what the user enters; the other three are the message, the field
    // to return to and the caption. A number that finds no operation and a text that is no number
    // are refused alike. 31/02/2026 is no calendar date, so it counts as a missing payment date.
    const struct {
        const char *operacao, *fornecedor, *transportadora, *forma, *condicao, *centro, *dia;
        const char *texto, *foco, *legenda;
    } casos[] = {
        {"7", "3", "", "1", "", "", "2026-03-10", "Operação de Entrada não encontrada.", "MaOe_Registro", ""},
        {"x", "3", "", "1", "", "", "2026-03-10", "Operação de Entrada não encontrada.", "MaOe_Registro", ""},
        {"2", "8", "", "1", "", "", "2026-03-10", "Fornecedor não encontrada.", "MaCfcodigo", ""},
        {"2", "3", "5", "1", "", "", "2026-03-10", "Transportadora não encontrada.", "MaTr_Registro", ""},
        {"2", "3", "", "ZZ", "", "", "2026-03-10", "Forma de Pagamento não encontrada.", "EdFo_Registro",
         "Supervisor"},
        {"2", "3", "", "", "31/02/2026", "", "2026-03-10", "É necessário informar a data de pagamento.",
         "DBEdEN_CONDICAO", ""},
        {"2", "3", "4", "1", "", "8", "2026-03-10", "Centro de Custo não encontrado.", "EdDe_Registro", ""},
        {"2", "3", "4", "1", "", "9", "2026-02-10",
         "Não é possível efetuar está operação, mês já está fechado.", "", "KvMarlo"},
    };
    for (const auto& c : casos) {
        // A fresh entry for each case, so that a key of 0 afterwards says something about this
        // save.
        EntradaAvulsa e = entrada();
        e.EN_DATA = QDateTime(QDate::fromString(c.dia, Qt::ISODate), QTime(8, 0));
        e.EN_CONDICAO = QString::fromUtf8(c.condicao);
        CodigosEntradaAvulsa k;
        k.operacao = c.operacao;
        k.fornecedor = c.fornecedor;
        k.transportadora = c.transportadora;
        k.formaPagto = c.forma;
        k.centroCusto = c.centro;
        // The dialog would confirm, so the refusal can come only from a check. The key is still 0
        // afterwards: the checks run before the key is drawn, and the key is drawn before the
        // dialog.
        const ResultadoEntradaAvulsa r = incoming::gravarEntradaAvulsa(e, k, true, dialogo(true));
        EXPECT_EQ(r.estado, Estado::Recusada) << c.texto;
        EXPECT_EQ(r.recusa.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.recusa.foco, QString::fromLatin1(c.foco)) << c.texto;
        EXPECT_EQ(r.recusa.legenda, QString::fromLatin1(c.legenda)) << c.texto;
        EXPECT_EQ(e.EN_REGISTRO, 0) << c.texto;  // no key drawn
    }
    EXPECT_EQ(contar("select count(*) from AVULSAENTRADA"), 0);
    // Every code found, and a due date in place of the payment form.
    EntradaAvulsa e = entrada();
    // The payment form is left out on purpose of the condition, which is then read as a due date.
    // A real date passes where 31/02/2026 was refused, and the header is stored without a form,
    // shown as 0 by coalesce.
    CodigosEntradaAvulsa k = codigos("2");
    k.formaPagto.clear();
    k.transportadora = "4";
    k.centroCusto = "9";
    e.EN_CONDICAO = "10/04/2026";
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(e, k, true, dialogo(true)).gravada());
    EXPECT_EQ(
        linhas("select TR_REGISTRO, DE_REGISTRO, coalesce(FO_REGISTRO, 0), EN_CONDICAO from AVULSAENTRADA"),
        "4,9,0,10/04/2026");
}

TEST_F(GoodsEntryTest, AFailedWriteLeavesNothingOfTheEntryOrItsTitles)
{
    // The trigger makes the database refuse the item row, so the failure comes in the middle of
    // the writing, after the checks have passed and the dialog has confirmed.
    exec("create exception E_ITEM_RECUSADO 'item recusado'");
    exec("create trigger T_RECUSA_ITEM for AVULSAENTRADAITENS before insert as begin exception "
         "E_ITEM_RECUSADO; "
         "end");
    // Saved under operation "1", which also writes titles, so that they too have to be undone.
    EntradaAvulsa e = entrada();
    const ResultadoEntradaAvulsa r = incoming::gravarEntradaAvulsa(e, codigos("1"), true, dialogo(true));
    // Falhou stands for an error while writing, as opposed to Recusada for a check and Parada for
    // a cancelled dialog. Only the opening of the message is compared.
    EXPECT_EQ(r.estado, Estado::Falhou);
    EXPECT_TRUE(r.recusa.texto.startsWith("Não foi possível Gravar este registro no momento."))
        << r.recusa.texto.toStdString();
    EXPECT_EQ(contar("select count(*) from AVULSAENTRADA"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("4"));
}

// An instalment the user marked in the dialog is settled as the entry
// writes it, on its due date, when the user may settle payables.
TEST_F(GoodsEntryTest, AMarkedInstalmentIsSettledAsItIsWritten)
{
    // Settling needs a right that user 7 is not given here. This session covers the one from SetUp
    // and ends with the test body, before TearDown closes the other.
    LoggedUserSession sessao(users::kSuperUsuario);
    EntradaAvulsa e = entrada();
    incoming::InteracaoEntradaAvulsa i = dialogo(true);
    // Wraps the confirming handler so that its answer comes back with the second instalment
    // marked. The other two must stay open.
    i.parcelas = segundaMarcada(i.parcelas);
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(e, codigos("1"), true, i).gravada());
    EXPECT_EQ(parcelasBaixadas(QStringLiteral("EN_REGISTRO = %1").arg(e.EN_REGISTRO)),
              QStringLiteral("1:N 2:S 3:N"));
}

TEST_F(GoodsEntryTest, DeletingTakesItemsAndOpenTitlesAndRestoresThePurchasePrice)
{
    // Operation "1" gives the entry three titles, which the delete must either take along or be
    // stopped by.
    EntradaAvulsa e = entrada("4", "25");
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(e, codigos("1"), true, dialogo(true)).gravada());
    // The product's latest stock entry was at 7.25.
    exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (21, 101, 'COMPRA')");
    exec("execute procedure SP_ESTOQUE_INSERT('0001', 1, '2026-01-05 10:00:00', 2, 6.5, 21, 3, 900, 0)");
    // The later of the two earlier stock entries, and so the price expected after the delete:
    // 7.25, not the older 6.5.
    exec("execute procedure SP_ESTOQUE_INSERT('0001', 1, '2026-02-05 10:00:00', 2, 7.25, 21, 3, 901, 0)");
    // A later entry reversed is no entry any more: its reversal row is not taken.
    exec("execute procedure SP_ESTOQUE_INSERT('0001', 1, '2026-02-20 10:00:00', -1, 9.99, 21, 3, 902, 0)");
    // Operation "1" does not set the purchase price, so it is put at the entry's 25 by hand to
    // give the delete something to restore.
    exec("update PRODUTOS set PR_VLRCOMPRA = 25 where PR_REGISTRO = 1");
    // A month closed since does not stop the delete.
    exec("insert into FECHAMENTO_MENSAL (MES, ANO, FINANCEIRO, ESTOQUE) values (3, 2026, 'N', 'S')");

    // One paid instalment is enough to block the delete. The entry and its three titles must then
    // be untouched.
    pagarPrimeiraParcela(QStringLiteral("EN_REGISTRO = %1").arg(e.EN_REGISTRO));
    const ResultadoEntradaAvulsa bloqueada = incoming::excluirEntradaAvulsa(e.EN_REGISTRO);
    EXPECT_EQ(bloqueada.estado, Estado::Recusada);
    EXPECT_EQ(bloqueada.recusa.texto, incoming::MensagemExclusaoBloqueada());
    EXPECT_EQ(contar("select count(*) from AVULSAENTRADA"), 1);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 3);

    // With the payment cancelled the titles are open again, and the same call goes through.
    cancelarPagamentos(QStringLiteral("EN_REGISTRO = %1").arg(e.EN_REGISTRO));
    ASSERT_TRUE(incoming::excluirEntradaAvulsa(e.EN_REGISTRO).gravada());
    EXPECT_EQ(contar("select count(*) from AVULSAENTRADA"), 0);
    EXPECT_EQ(contar("select count(*) from AVULSAENTRADAITENS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITITENS"), 0);
    // Neither the 25 of the deleted entry nor the 9.99 of the reversal row, but the last entry
    // that still counts.
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("7.25"));

    // A product without stock entries keeps its price.
    exec("delete from SALDOESTOQUE");
    // A closed month does not stop a delete, but it does refuse a save, and the next entry is
    // dated in March.
    exec("delete from FECHAMENTO_MENSAL");
    // The save raises no question of the old price: operation "2" changes 3 to 1.01. No other
    // stock entry is left to take a price from, so 1.01 stays after the delete instead of going
    // back to 3.
    exec("update PRODUTOS set PR_VLRCOMPRA = 3 where PR_REGISTRO = 1");
    EntradaAvulsa outra = entrada();
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(outra, codigos("2"), true, dialogo(true)).gravada());
    ASSERT_TRUE(incoming::excluirEntradaAvulsa(outra.EN_REGISTRO).gravada());
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("1.01"));
}

// Goods received only by an entry are on hand at its cost in both models,
// and stay so after the average-cost recalculation, which keeps the
// purchase price the entry set. An entry whose operation had no stock
// operation when saved is walked by the recalculation once it has one.
TEST_F(GoodsEntryTest, AGoodsEntryAsTheFirstMovementIsOnHandAtItsCostThroughARecalculation)
{
    // Six units at 8, with no stock before them, so the average cost must equal the unit value.
    EntradaAvulsa e = entrada("6", "8");
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(e, codigos("2"), true, dialogo(true)).gravada());
    // Holds the query, not its result. It is run before and after the recalculation and again for
    // the second entry.
    const QString antes = QStringLiteral(
        "select SE_QTDE, SE_VALOR, TM_REGISTRO, EN_REGISTRO from SALDOESTOQUE order by SE_REGISTRO");
    const QString linha = QStringLiteral("6,8,1,%1").arg(e.EN_REGISTRO);
    // Newer model: (0 x 0 + 6 x 8,00) / 6 = 8,00; older model: one row.
    EXPECT_EQ(emEstoque(), "6.0000 8.0000");
    EXPECT_EQ(linhas(antes), linha);
    // The quantity is counted at once, but the value reads 0 until the recalculation has run;
    // after it the same call gives 48.
    EXPECT_EQ(linhas("select QTDE, VALOR from SP_SALDO_PRODUTO(1, '2026-03-31')"), "6,0");
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("8"));

    // The rebuilt row must equal the one the save posted, entry key included.
    recalcular();
    EXPECT_EQ(linhas(antes), linha) << "rebuilt from the entry";
    // The recalculation leaves the average cost with the key of the entry it came from.
    EXPECT_EQ(linhas("select CECODEMP, CP_CUSTOMEDIO, EN_REGISTRO from CUSTO_MEDIO_PRODUTO"),
              QStringLiteral("0001,8,%1").arg(e.EN_REGISTRO));
    EXPECT_EQ(linhas("select QTDE, VALOR from SP_SALDO_PRODUTO(1, '2026-03-31')"), "6,48");  // 6 x 8,00
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("8"));
    EXPECT_EQ(emEstoque(), "6.0000 8.0000");

    // Deleted, the entry takes its stock back in both models.
    ASSERT_TRUE(incoming::excluirEntradaAvulsa(e.EN_REGISTRO).gravada());
    // The balance falls to 0, while the last average cost of 8 remains.
    EXPECT_EQ(emEstoque(), "0.0000 8.0000");
    // The delete adds an opposite row instead of removing the first: 6 - 6 = 0, with two rows left
    // in the table.
    EXPECT_EQ(linhas("select sum(SE_QTDE) from SALDOESTOQUE"), "0");

    // Under an operation with no stock operation nothing moves; once the
    // operation has one, the recalculation finds the entry and posts it.
    exec("update OPENTRADA set OS_REGISTRO = null where OE_REGISTRO = 3");
    // Stored in full, but with no stock operation it posts no movement. The two rows counted next
    // belong to the entry deleted before.
    EntradaAvulsa semEstoque = entrada("2", "9");
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(semEstoque, codigos("2"), true, dialogo(true)).gravada());
    EXPECT_EQ(linhas("select count(*), sum(SE_QTDE) from SALDOESTOQUE"), "2,0") << "the deleted entry's rows";
    EXPECT_EQ(emEstoque(), "0.0000 8.0000");
    exec("update OPENTRADA set OS_REGISTRO = 1 where OE_REGISTRO = 3");
    recalcular();
    // A single row is left: the rebuild also drops the pair of the deleted entry, and posts 2 at 9
    // under the key of the new one.
    EXPECT_EQ(linhas(antes), QStringLiteral("2,9,1,%1").arg(semEstoque.EN_REGISTRO));
    EXPECT_EQ(linhas("select CP_CUSTOMEDIO from CUSTO_MEDIO_PRODUTO"), "9");
    // The 9 was set when the entry was saved, and the recalculation leaves it as it is.
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("9"));
}

// A purchase order copied into an entry: its header codes for the edits,
// each order item once by product and item number, the product looked up,
// the order's quantity, value and total; saved, the entry keeps the order.
TEST_F(GoodsEntryTest, AnOrderIsCopiedOnceWithItsHeaderCodes)
{
    // Gives the order a cost centre, so that the copied header has one to show. 40 is its key; the
    // user types its number, 12.
    exec("update ORDCOMPRA set DE_REGISTRO = 9 where OC_REGISTRO = 40");
    // The total is rounded from the full unit value: 2 x 3.3333 = 6.6666, so 6.67.
    exec("insert into ORDCITENS (OC_REGISTRO, IT_CODIGO, PR_REGISTRO, IT_PRODUTO, IT_QUANTIDADE, "
         "IT_VLRUNITARIO, "
         "IT_VLRTOTAL, OC_TIPO, OC_UNIDADE) values (40, 2, 1, '000001', 2, 3.3333, 6.67, 'P', 'UN')");
    // Empty, zero, unknown and not a number: nothing is found, and the entry keeps no items and no
    // order key.
    for (const char* nada : {"", "0", "99", "x"}) {
        EntradaAvulsa e;
        EXPECT_FALSE(incoming::copiarPedidoEntradaAvulsa(e, QString::fromLatin1(nada)).encontrado) << nada;
        EXPECT_TRUE(e.itens.isEmpty());
        EXPECT_EQ(e.OC_REGISTRO, 0);
    }
    EntradaAvulsa e = entrada();  // already holds item 1 of product 000001
    // Items are matched by product and item number. The entry's own item 1 therefore stays as
    // typed, and item 2 of the order is added behind it.
    const incoming::PedidoEntradaAvulsa p = incoming::copiarPedidoEntradaAvulsa(e, QStringLiteral("12"));
    ASSERT_TRUE(p.encontrado);
    // The supplier comes back as a code of five digits, ready for the edit, and not as the stored
    // key.
    EXPECT_EQ(p.fornecedor, "00003");
    EXPECT_EQ(p.formaPagto, "1");
    EXPECT_EQ(p.centroCusto, "9");
    EXPECT_EQ(e.OC_REGISTRO, 40);
    ASSERT_EQ(e.itens.size(), 2);
    const ItemEntradaAvulsa& novo = e.itens.at(1);
    EXPECT_EQ(novo.IT_REGISTRO, 2);
    EXPECT_EQ(novo.PR_REGISTRO, 1);
    EXPECT_EQ(novo.IT_DESCRICAO, "PARAFUSO");
    EXPECT_EQ(novo.IT_QUANTIDADE, dec("2"));
    // In memory the unit value keeps the four decimals of the order; it is cut to cents when the
    // entry is saved.
    EXPECT_EQ(novo.IT_VLRUNITARIO, dec("3.3333"));
    EXPECT_EQ(novo.IT_VLRTOTAL, dec("6.67"));
    incoming::copiarPedidoEntradaAvulsa(e, QStringLiteral("12"));
    EXPECT_EQ(e.itens.size(), 2) << "copied again, nothing is added";

    // The header codes are returned apart from the entry, so the caller has to pass them on to the
    // save. The order key travels in the entry itself.
    CodigosEntradaAvulsa c = codigos("2");
    c.centroCusto = p.centroCusto;
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(e, c, true, dialogo(true)).gravada());
    EXPECT_EQ(
        linhas(QStringLiteral("select OC_REGISTRO, DE_REGISTRO from AVULSAENTRADA where EN_REGISTRO = %1")
                   .arg(e.EN_REGISTRO)),
        "40,9");
    // The unit value is stored as 3.33, but the total stays at the order's 6.67 and is not worked
    // out again as 2 x 3.33 = 6.66.
    EXPECT_EQ(
        linhas(
            "select IT_REGISTRO, IT_VLRUNITARIO, IT_VLRTOTAL from AVULSAENTRADAITENS order by IT_REGISTRO"),
        "1,1.01,3.03\n2,3.33,6.67");
}

TEST_F(GoodsEntryTest, TheConditionIsADateWithoutPaymentFormOnAnIntegratingOperation)
{
    // The answer is true when the operation is found and integrates with payables while the form
    // is empty or unknown. A known form, an operation without payables or one that is not found
    // gives false.
    const struct {
        const char *operacao, *forma;
        bool data;
    } casos[] = {
        {"1", "", true},  {"1", "ZZ", true}, {"1", "1", false},
        {"2", "", false}, {"", "", false},   {"77", "", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(incoming::condicaoEntradaAvulsaEhData(QString::fromLatin1(c.operacao),
                                                        QString::fromLatin1(c.forma)),
                  c.data)
            << c.operacao << "/" << c.forma;
}

// Every row the save and the delete write, change or take away is in the
// audit log under the keys the log viewer looks for; a change logs only
// the rows that changed. The delete touches only the current company's entry.
TEST_F(GoodsEntryTest, HeaderAndItemWritesAreAuditedUnderTheEntrysKeys)
{
    EntradaAvulsa e = entrada();
    // Three equal items that differ in their number, so the edit below can change one, drop one
    // and leave one alone.
    ItemEntradaAvulsa segundo = e.itens[0];
    segundo.IT_REGISTRO = 2;
    e.itens << segundo;
    ItemEntradaAvulsa terceiro = e.itens[0];
    terceiro.IT_REGISTRO = 3;
    e.itens << terceiro;
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(e, codigos("2"), true, dialogo(true)).gravada());
    const int k = e.EN_REGISTRO;
    // Lists the audit rows of header and items written since the last mark. It captures by
    // reference, so it sees the mark that marcar moves. The last column carries the document
    // number.
    const auto log = [&] {
        return linhas(
            QStringLiteral("select NOME_TABELA, OPERACAO, CHAVE_PRIMARIA, COD_USUARIO, EMPRESA, TB_CODIGO "
                           "from TABLOG where NOME_TABELA starting with 'AVULSAENTRADA' and TB_REGISTRO > "
                           "%1 order by TB_REGISTRO")
                .arg(ultimoLog_));
    };
    // Moves the mark to the newest audit row; coalesce gives 0 when the log is empty.
    const auto marcar = [&] { ultimoLog_ = contar("select coalesce(max(TB_REGISTRO), 0) from TABLOG"); };
    const QString chave = QStringLiteral("EN_REGISTRO=%1").arg(k);
    // An item's key text is the entry's key followed by its own number, the form in which the log
    // stores it.
    const auto item = [&](int n) { return QStringLiteral("%1,IT_REGISTRO=%2").arg(chave).arg(n); };
    // A new entry logs its header first and then the items by number.
    EXPECT_EQ(log(), QStringLiteral("AVULSAENTRADA,I,%1,7,0001,42\n"
                                    "AVULSAENTRADAITENS,I,%2,7,0001,42\n"
                                    "AVULSAENTRADAITENS,I,%3,7,0001,42\n"
                                    "AVULSAENTRADAITENS,I,%4,7,0001,42")
                         .arg(chave, item(1), item(2), item(3)));
    // An insert has no old value, hence the empty middle field. The new one is 1.01, although the
    // item was typed as 1.005.
    EXPECT_EQ(
        linhas(QStringLiteral("select C.CAMPO, C.VALOR_ANTIGO, C.VALOR_NOVO from CAMPLOG C join TABLOG T on "
                              "T.TB_REGISTRO = C.TB_REGISTRO where T.CHAVE_PRIMARIA = '%1' and C.CAMPO = "
                              "'IT_VLRUNITARIO'")
                   .arg(item(1))),
        "IT_VLRUNITARIO,,1.01")
        << "the value as stored, to the cent";

    // Item 1 changed, 2 taken off, 3 left as it was, 4 added; the document changed.
    marcar();
    e.EN_DOCUMENTO = QStringLiteral("43");
    e.itens[0].IT_QUANTIDADE = dec("5");
    e.itens[0].IT_VLRTOTAL = incoming::totalItemEntradaAvulsa(dec("5"), e.itens[0].IT_VLRUNITARIO);
    // Takes off item 2, which sits at index 1; item 3 moves up and is otherwise unchanged.
    e.itens.removeAt(1);
    // Copied after item 1 was changed, so item 4 also has quantity 5 and total 5.05.
    ItemEntradaAvulsa quarto = e.itens[0];
    quarto.IT_REGISTRO = 4;
    e.itens << quarto;
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(e, codigos("2"), false, dialogo(true)).gravada());
    // The edit logs the header, then the item removed, the one changed and the one added. Item 3
    // is absent because it did not change. Even the removed item is logged under the new document
    // number 43.
    EXPECT_EQ(log(), QStringLiteral("AVULSAENTRADA,U,%1,7,0001,43\n"
                                    "AVULSAENTRADAITENS,D,%2,7,0001,43\n"
                                    "AVULSAENTRADAITENS,U,%3,7,0001,43\n"
                                    "AVULSAENTRADAITENS,I,%4,7,0001,43")
                         .arg(chave, item(2), item(1), item(4)));

    // The viewer's rows carry the same keys.
    const auto cabecalho = incoming::consultaLogEntradaAvulsa(k);
    EXPECT_EQ(cabecalho->TableName().toUpper(), "AVULSAENTRADA");
    EXPECT_EQ(cabecalho->currentKeyText(), chave);
    const auto doItem = incoming::consultaLogItemEntradaAvulsa(k, 4);
    EXPECT_EQ(doItem->TableName().toUpper(), "AVULSAENTRADAITENS");
    EXPECT_EQ(doItem->currentKeyText(), item(4));
    // Item 2 was taken off by the edit, so the viewer finds no row for it.
    EXPECT_TRUE(incoming::consultaLogItemEntradaAvulsa(k, 2)->isEmpty());

    // Another company's entry is not this company's to delete: company 0002,
    // which takes its suppliers from 0001, saves one under its own operation.
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'FILIAL')");
    exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, OE_INTEGRA, OS_REGISTRO, "
         "NO_REGISTRO) values (4, '0002', '0002', 'BONIFICACAO', 'N', 1, 5)");
    // Built while company 0001 is still current, as the product belongs to that company.
    EntradaAvulsa outra = entrada();
    // Global code and company record are switched together, and both are put back after the save
    // so that the checks below run as company 0001.
    configuracaoGlobal().codigo = QStringLiteral("0002");
    configuracaoEmpresa().CECODEMP = QStringLiteral("0002");
    configuracaoEmpresa().EM_FORNECEDORCOD = QStringLiteral("0001");
    ASSERT_TRUE(incoming::gravarEntradaAvulsa(outra, codigos("2"), true, dialogo(true)).gravada());
    configuracaoGlobal().codigo = QStringLiteral("0001");
    configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
    configuracaoEmpresa().EM_FORNECEDORCOD.clear();
    // Confirms that the entry really belongs to company 0002; otherwise the checks that follow
    // would prove nothing.
    ASSERT_EQ(scalar(QStringLiteral("select CECODEMP from AVULSAENTRADA where EN_REGISTRO = %1")
                         .arg(outra.EN_REGISTRO))
                  .toString(),
              "0002");
    EXPECT_TRUE(incoming::consultaLogEntradaAvulsa(outra.EN_REGISTRO)->isEmpty());
    // Marks the log first, so that an empty reading shows that this delete wrote nothing.
    marcar();
    // The call reports no failure although it matches no entry of the current company. The item
    // still stored and the empty log show that nothing was touched.
    ASSERT_TRUE(incoming::excluirEntradaAvulsa(outra.EN_REGISTRO).gravada());
    EXPECT_EQ(contar(QStringLiteral("select count(*) from AVULSAENTRADAITENS where EN_REGISTRO = %1")
                         .arg(outra.EN_REGISTRO)),
              1);
    EXPECT_EQ(log(), QString());

    ASSERT_TRUE(incoming::excluirEntradaAvulsa(k).gravada());
    // The delete logs the items from the last number to the first and the header at the end, the
    // reverse of the order in which they were inserted.
    EXPECT_EQ(log(), QStringLiteral("AVULSAENTRADAITENS,D,%1,7,0001,43\n"
                                    "AVULSAENTRADAITENS,D,%2,7,0001,43\n"
                                    "AVULSAENTRADAITENS,D,%3,7,0001,43\n"
                                    "AVULSAENTRADA,D,%4,7,0001,43")
                         .arg(item(4), item(3), item(1), chave));
}

}  // namespace
}  // namespace kv::test
