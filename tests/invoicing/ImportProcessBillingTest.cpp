/*
 * Checks how an import process is billed into outgoing invoices, first as a single invoice and
 * then split by the item limit. The fixtures store a process with its additions and items, open
 * the portfolio's data sets with the chosen additions marked "X", and put a new invoice on screen.
 * ImportarProcessoImportacao then fills the header and items from the marked additions and sets
 * the statuses in those same data sets. For the split, AtivarFaturamentoImportacao takes a pending
 * request and works through the include and save callbacks that the test supplies. The data sets
 * must be open and marked before either function runs.
 */
#include "CabecalhoFixture.h"

#include "invoicing/BarraNota.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/ImportacaoProcesso.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::DadosImportacao;
using invoicing::FaturamentoImportacao;
using invoicing::InteracaoGravacao;
using invoicing::NotasDaImportacao;
using invoicing::PassosFaturamento;
using invoicing::ResultadoGravacao;

// Process 1 of company 0001 from supplier 5 through incoming operation 1
// (nature 2): customs fee 200, handling 100, freight 10, insurance 5, FOB
// 1050. Addition 1: items of 600 and 400, IPI 100 at 10 %, PIS 25 + COFINS
// 15, ICMS and duty kept out of the expenses by their flags. Addition 2: 10
// units at 5 with a duty of 30 added to the unit value. Addition 3: one item,
// not selected.
class ImportProcessBillingTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("update CODIGOS set CO_CASASSAIDA = 2");
        exec("insert into FORNECEDORES (CFCODIGO, FO_REDUZIDO, FO_RAZAO, FO_EST) values (5, '00005', "
             "'EXPORTER LTD', 'EX')");
        // DV_REGISTRO is left null on purpose, so the header test can see which value the invoice
        // has when the operation brings none.
        exec("insert into OPENTRADA (OE_REGISTRO, OE_CODIGO, OE_DESCRICAO, DV_REGISTRO, NO_REGISTRO) values "
             "(1, '3102', 'IMPORTACAO', null, 2)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_PESO) values (10, '0001', '000010', "
             "2)");
        exec("insert into PROCESSOIMPORTACAO (IP_REGISTRO, CECODEMP, IP_NUMERO, FO_REGISTRO, OD_REGISTRO, "
             "IP_TRANSPORTE, IP_VLRSISCOMEX, IP_VLRCAPATASIA, IP_VLRFRETE, IP_VLRSEGURO, IP_VLRFOB, "
             "IP_MARCA1, "
             "IP_STATUS) values (1, '0001', 'DI-0001', 5, 1, '1', 200, 100, 10, 5, 1050, 'KV', 'P')");
        adicao(1, 1,
               "IA_VLRIPI, IA_ALQIPI, IA_VLRPIS, IA_ALQPIS, IA_VLRCOFINS, IA_ALQCOFINS, IA_CALC_ICMS_VALOR, "
               "IA_CALC_II_VALOR, IA_RTICMS",
               "100, 10, 25, 1.65, 15, 7.6, 'N', 'S', '000'");
        itemAdicao(1, 1, 1, 1, 600);
        itemAdicao(2, 1, 2, 1, 400);
        adicao(2, 2, "IA_VLRII, IA_CALC_ICMS_VALOR, IA_CALC_II_VALOR", "30, 'N', 'S'");
        itemAdicao(3, 2, 1, 10, 5, 30);
        adicao(3, 3, "IA_CALC_ICMS_VALOR", "'N'");
        itemAdicao(4, 3, 1, 1, 70);
    }
    // Columns and values are pasted into the SQL as they are, so both lists must match in order
    // and text values must bring their own quotes. Each arg() call fills the lowest marker still
    // open, which is why the calls follow the order columns, key, number, values.
    void adicao(int ia, int numero, const char* colunas, const char* valores)
    {
        exec(QStringLiteral("insert into PROCESSOIMPORTACAO_ADICOES (IA_REGISTRO, IP_REGISTRO, IA_NUMERO, "
                            "IA_STATUS, %1) values (%2, 1, %3, 'P', %4)")
                 .arg(QLatin1String(colunas))
                 .arg(ia)
                 .arg(numero)
                 .arg(QLatin1String(valores)));
    }
    // Subtotal and total are quantity times unit value, without the duty, which goes only into
    // IT_VALORII. Item 3 is stored as 10 x 5 = 50 with 30 of duty beside it, so adding the duty to
    // the unit value is left to the code under test. Every row weighs 1.5 gross.
    void itemAdicao(int registro, int ia, int numero, double quantidade, double unitario, double duty = 0)
    {
        insert(
            "insert into PROCESSOIMPORTACAO_ADICOES_IT (IT_REGISTRO, IP_REGISTRO, IA_REGISTRO, IT_NUMERO, "
            "NO_REGISTRO, PR_REGISTRO, IT_PRODUTO, IT_DESCRICAO, IT_QUANTIDADE, IT_VLRUNITARIO, "
            "IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_VALORII, IP_PESOBRUTO1) values (?, 1, ?, ?, 2, 10, '000010', "
            "'PECA', ?, ?, ?, ?, ?, 1.5)",
            {registro, ia, numero, quantidade, unitario, quantidade * unitario, quantidade * unitario, duty});
    }
    // The portfolio's data sets as it leaves them on "&Baixar": the process
    // and its additions, the ones in `marcadas` marked.
    void portfolio(QList<int> marcadas = {1, 2})
    {
        // Both sets are closed first, so that a test can call this with any selection and get
        // freshly read records, with the parameter set before the additions are opened.
        DadosImportacao& d = dm->importacao;
        d.cdsConsultaImportacao.close();
        d.cdsConsultaImportacao.setCachedUpdates(true);
        d.cdsConsultaImportacao.open();
        d.cdsConsultaImportacao_Ad.close();
        d.cdsConsultaImportacao_Ad.setCachedUpdates(true);
        d.cdsConsultaImportacao_Ad.setParam("data1", 1);
        d.cdsConsultaImportacao_Ad.open();
        for (db::DataSet& ad = d.cdsConsultaImportacao_Ad; !ad.eof(); ad.next())
            if (marcadas.contains(int(ad.field("IA_REGISTRO").asInteger()))) {
                // The mark in column X is what selects an addition for billing; unmarked ones stay
                // in the set, and the process status depends on them too.
                ad.edit();
                ad.setValue("X", "X");
                ad.post();
            }
    }
    // Leaves a new invoice without items in insert state, which the import needs before it fills
    // anything.
    void novaImportacao()
    {
        dm->NovaNota();
        h().setValue("NF_SERIE", "1");
        h().setValue("NF_DTAEMISSAO", QDateTime::currentDateTime());
    }
    // Moves the item cursor to the given number before reading. The check is an EXPECT because a
    // fatal ASSERT cannot be used in a function that returns a value.
    Decimal de(int numero, const char* campo)
    {
        EXPECT_TRUE(itens().locate("IT_NUMERO", numero));
        return item(campo);
    }
};

TEST_F(ImportProcessBillingTest, TheSelectedAdditionsFillTheHeaderAndOneItemPerAdditionItem)
{
    portfolio();
    novaImportacao();
    FaturamentoImportacao andamento;
    EXPECT_EQ(ImportarProcessoImportacao(*dm, "1", andamento), 3);

    ASSERT_EQ(itens().recordCount(), 3);  // none of addition 3
    // IPI 100 spread 60/40 by value, its bases back at 10 %.
    EXPECT_EQ(de(1, "IT_VLRIPI"), dec("60"));
    // The spread is weighted by item value within the addition: 100 x 400 / 1000 = 40. Dividing by
    // the 10 % rate then gives the base of 400 checked below.
    EXPECT_EQ(de(2, "IT_VLRIPI"), dec("40"));
    EXPECT_EQ(de(1, "IT_VLRBASEIPI"), dec("600"));
    EXPECT_EQ(de(2, "IT_VLRBASEIPI"), dec("400"));
    // PIS + COFINS 40 over 2 items, plus 300 of charges over 3 additions.
    EXPECT_EQ(de(1, "IT_VLROUTRASDESP"), dec("70"));
    // The charges are the customs fee of 200 and the handling of 100. They are divided by all 3
    // additions of the process, selected or not, which gives 100 for each, and then by the items
    // of the addition: 40 / 2 + 100 / 2 = 70. Addition 2 has one item and no PIS or COFINS, so
    // that item carries the full 100.
    EXPECT_EQ(de(2, "IT_VLROUTRASDESP"), dec("70"));
    // Unlike the expenses, which are split evenly, the PIS goes by value: 25 x 600 / 1000 = 15.
    EXPECT_EQ(de(1, "IT_VLRPIS"), dec("15"));
    EXPECT_EQ(de(1, "IT_VLRCAPATASIA").toString(4), "57.1429");  // 600 x 100 / 1050
    // The duty enters the unit value: 5 + 30 / 10.
    EXPECT_EQ(de(3, "IT_VLRUNITARIO"), dec("8"));
    // The subtotal is worked out again from the raised unit value, 10 x 8, and is no longer the
    // stored 50.
    EXPECT_EQ(de(3, "IT_VLRSUBTOTAL"), dec("80"));
    EXPECT_EQ(de(3, "IT_VLROUTRASDESP"), dec("100"));
    for (int n : {1, 2, 3}) {
        ASSERT_TRUE(itens().locate("IT_NUMERO", n));
        EXPECT_EQ(itens().field("IT_ESTOQUE").asString(), "N");
        EXPECT_EQ(itens().field("IT_TIPOPRODUTO").asString(), "P");
        EXPECT_EQ(itens().field("IT_IPREGISTRO").asInteger(), 1);
        EXPECT_EQ(itens().field("IT_PESO").asDouble(), 2.0 * itens().field("IT_QUANTIDADE").asDouble());
    }
    // The addition and item numbers stay on the invoice item, so each billed line can be traced to
    // its place in the process.
    ASSERT_TRUE(itens().locate("IT_NUMERO", 3));
    EXPECT_EQ(itens().field("IT_ADICAONUMERO").asInteger(), 2);
    EXPECT_EQ(itens().field("IT_ADICAOITEM").asInteger(), 1);

    EXPECT_EQ(h().field("NF_TIPO").asString(), "I");
    EXPECT_EQ(h().field("NF_TIPO_CLI_FOR").asString(), "F");
    EXPECT_EQ(h().field("CFCODIGO").asInteger(), 5);
    EXPECT_EQ(h().field("PV_REGISTRO").asInteger(), 1);
    EXPECT_EQ(h().field("NF_NUMEROPEDIDO").asString(), "DI-0001");
    EXPECT_EQ(h().field("NO_REGISTRO").asInteger(), 2);
    EXPECT_EQ(h().field("DV_REGISTRO").asInteger(), 1);  // the operation has none
    EXPECT_EQ(dm->formulario.tela.nomeParceiro, "EXPORTER LTD");
    EXPECT_EQ(dm->formulario.tela.codigoOperacao, "3102");
    // Step 11's totals: duty kept out, ICMS neither expense nor total.
    EXPECT_EQ(cab("NF_VLROUTRASDESP"), dec("340"));  // 25 + 15 + 200 + 100
    // The terms are insurance 5, goods 1080, IPI 100, freight 10 and expenses 340. The duty of 30
    // is already inside the 1080 through the unit value of item 3, so it is not added again.
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1535"));    // 5 + 1080 + 100 + 10 + 340
    EXPECT_EQ(cab("NF_VLRII"), dec("30"));
    EXPECT_EQ(cab("NF_VLRIPI"), dec("100"));
    EXPECT_EQ(cab("NF_VLRPIS"), dec("25"));
    EXPECT_EQ(cab("NF_VLRCOFINS"), dec("15"));
    EXPECT_EQ(cab("NF_VLRSISCOMEX"), dec("200"));
    // 600 + 400 + 80, the last one including the duty.
    EXPECT_EQ(cab("NF_VLRSUBITEM"), dec("1080"));
    EXPECT_EQ(cab("NF_VLRBASEIPI"), dec("1050"));
    // Three selected items at 1.5 each; the item of addition 3 would have made it 6.
    EXPECT_EQ(h().field("NF_PESOBRUTO1").asDouble(), 4.5);
    EXPECT_EQ(h().field("NF_MARCA1").asString(), "KV");

    // Statuses in the portfolio's sets: the selected additions billed, the
    // process partly (addition 3 left out).
    db::DataSet& ad = dm->importacao.cdsConsultaImportacao_Ad;
    // The statuses are read from the data sets in memory, in record order, so the loop has to go
    // back to the first record.
    QStringList st;
    for (ad.first(); !ad.eof(); ad.next())
        st << ad.field("IA_STATUS").asString();
    EXPECT_EQ(st, (QStringList{"B", "B", "P"}));
    // "A" marks a process with additions still open, while "B" is given once every addition is
    // billed.
    ASSERT_TRUE(dm->importacao.cdsConsultaImportacao.locate("IP_REGISTRO", 1));
    EXPECT_EQ(dm->importacao.cdsConsultaImportacao.field("IP_STATUS").asString(), "A");
}

TEST_F(ImportProcessBillingTest, ZeroTotalsSpreadNothingAndEveryAdditionSelectedBillsTheProcess)
{
    // Both divisors of the spreads become zero: the FOB value for the process charges and the item
    // total for the taxes of addition 1. The item shares must then come out as zero, without a
    // division.
    exec("update PROCESSOIMPORTACAO set IP_VLRFOB = 0");
    exec("update PROCESSOIMPORTACAO_ADICOES_IT set IT_VLRTOTAL = 0 where IA_REGISTRO = 1");
    // With no items to wait for, the addition is billed at once, and its IPI still reaches the
    // header: 100 + 7 = 107.
    adicao(4, 4, "IA_VLRIPI", "7");  // no items: billed whole
    portfolio({1, 2, 3, 4});
    novaImportacao();
    FaturamentoImportacao andamento;
    ImportarProcessoImportacao(*dm, "1", andamento);
    ASSERT_EQ(itens().recordCount(), 4);
    EXPECT_EQ(cab("NF_VLRIPI"), dec("107"));
    db::DataSet& ad = dm->importacao.cdsConsultaImportacao_Ad;
    ASSERT_TRUE(ad.locate("IA_REGISTRO", 4));
    EXPECT_EQ(ad.field("IA_STATUS").asString(), "B");
    EXPECT_EQ(de(1, "IT_VLRIPI"), Decimal());
    EXPECT_EQ(de(1, "IT_VLRCAPATASIA"), Decimal());
    // Item 4 has a value of 70, yet its share of the customs fee is zero because the divisor is
    // the FOB value of the process.
    EXPECT_EQ(de(4, "IT_VLRSISCOMEX"), Decimal());
    ASSERT_TRUE(dm->importacao.cdsConsultaImportacao.locate("IP_REGISTRO", 1));
    EXPECT_EQ(dm->importacao.cdsConsultaImportacao.field("IP_STATUS").asString(), "B");
}

TEST_F(ImportProcessBillingTest, NothingIsFilledOutsideANewEmptyInvoiceOrForAnUnknownProcess)
{
    portfolio();
    FaturamentoImportacao andamento;
    // Leaves the module on no new invoice, so the first call is refused for its state and not for
    // its key.
    dm->LocalizarRegistro(0);
    EXPECT_EQ(ImportarProcessoImportacao(*dm, "1", andamento), 1);  // not inserting
    novaImportacao();
    // From here the invoice is ready, so a blank key and a key without a process are the only
    // reasons for refusal. The function still returns 1, which is why the item count and NF_TIPO
    // are checked as well.
    EXPECT_EQ(ImportarProcessoImportacao(*dm, " ", andamento), 1);
    EXPECT_EQ(ImportarProcessoImportacao(*dm, "99", andamento), 1);
    EXPECT_EQ(itens().recordCount(), 0);
    EXPECT_NE(h().field("NF_TIPO").asString(), "I");
}

// Process 2: addition 21 with 12 items and 22 with 13, all selected; 10
// items per invoice with the limit on.
class ImportSplitTest : public ImportProcessBillingTest {
protected:
    void SetUp() override
    {
        ImportProcessBillingTest::SetUp();
        exec("update CODIGOS set CO_NFSAIDAITENS = 10, CO_NFSAIDAITENS_LIMITE = 'S', CO_SERIEM1 = '1'");
        // An import enters under an entry nature from abroad.
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (3, '3102')");
        exec("update OPENTRADA set NO_REGISTRO = 3");
        // The FOB value of 2500 equals the 25 items at 100 each.
        exec("insert into PROCESSOIMPORTACAO (IP_REGISTRO, CECODEMP, FO_REGISTRO, OD_REGISTRO, IP_VLRFOB, "
             "IP_VLRSISCOMEX, IP_STATUS) values (2, '0001', 5, 1, 2500, 50, 'P')");
        for (int ia : {21, 22}) {
            exec(QStringLiteral(
                     "insert into PROCESSOIMPORTACAO_ADICOES (IA_REGISTRO, IP_REGISTRO, IA_NUMERO, "
                     "IA_STATUS, IA_VLRIPI, IA_CALC_ICMS_VALOR, IA_CALC_II_VALOR) values (%1, 2, %2, "
                     "'P', 120, 'N', 'N')")
                     .arg(ia)
                     .arg(ia - 20));
            // The key ia * 100 + n keeps the rows of the two additions apart: 2101 to 2112 and
            // 2201 to 2213.
            for (int n = 1; n <= (ia == 21 ? 12 : 13); ++n)
                insert("insert into PROCESSOIMPORTACAO_ADICOES_IT (IT_REGISTRO, IP_REGISTRO, IA_REGISTRO, "
                       "IT_NUMERO, NO_REGISTRO, PR_REGISTRO, IT_PRODUTO, IT_QUANTIDADE, IT_VLRUNITARIO, "
                       "IT_VLRSUBTOTAL, IT_VLRTOTAL) values (?, 2, ?, ?, 3, 10, '000010', 1, 100, 100, 100)",
                       {ia * 100 + n, ia, n});
        }
        // Does the work of portfolio() for process 2, with every addition marked. The sets have
        // not been opened yet in this fixture, so nothing is closed first.
        DadosImportacao& d = dm->importacao;
        d.cdsConsultaImportacao.setCachedUpdates(true);
        d.cdsConsultaImportacao.open();
        d.cdsConsultaImportacao_Ad.setCachedUpdates(true);
        d.cdsConsultaImportacao_Ad.setParam("data1", 2);
        d.cdsConsultaImportacao_Ad.open();
        for (db::DataSet& ad = d.cdsConsultaImportacao_Ad; !ad.eof(); ad.next()) {
            ad.edit();
            ad.setValue("X", "X");
            ad.post();
        }
        // The pending request for process 2, which AtivarFaturamentoImportacao picks up.
        d.pedido = {true, true, 2, 0};
        dm->formulario.LimitarLinhasCorpo = false;
    }
    // Builds the callbacks that stand in for the user between invoices. They capture the fixture,
    // so the result must not outlive the test. The call also equips interacao, so it has to come
    // before the first save.
    PassosFaturamento passos()
    {
        PassosFaturamento p;
        p.incluir = [this] {
            // Counted before the invoice is opened, so the numbers run 101, 102, 103 and a failed
            // attempt would show in the count too.
            ++inclusoes;
            const bool ok = IncluirNota(*dm, true).incluida;
            if (ok) {
                h().setValue("NF_SERIE", "1");
                h().setValue("NF_NUMERO", 100 + inclusoes);
                h().setValue("NF_CONDICAO", "10/10/2030");
            }
            return ok;
        };
        p.gravar = [this] {
            dm->formulario.GravouPeloBotao = false;
            const ResultadoGravacao r = GravarNotaSaida(*dm, interacao);
            return r.gravada;
        };
        // Both offers share one counter, because the test expects neither printing nor NF-e to be
        // offered during the split.
        interacao.imprimir = [this] { ++ofertas; };
        interacao.gerarNFe = [this] { ++ofertas; };
        return p;
    }
    InteracaoGravacao interacao;
    int inclusoes = 0;
    int ofertas = 0;
};

TEST_F(ImportSplitTest, TwentyFiveItemsMakeThreeInvoicesEachItemBilledOnce)
{
    const PassosFaturamento p = passos();
    caixas().reply(MessageButton::No);  // no NF-e question should come; answered No if it does
    // 25 items at 10 per invoice give 10 + 10 + 5, so three invoices are started. Only two are
    // saved, as the last one stays open for the user.
    EXPECT_EQ(AtivarFaturamentoImportacao(*dm, p), 3);
    EXPECT_EQ(inclusoes, 3);
    EXPECT_EQ(ofertas, 0);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA where NF_TIPO = 'I' and PV_REGISTRO = 2").toInt(), 2)
        << textos().join(" | ").toStdString();
    // The saved invoices hold 10 items each, numbered from 1; the third is on screen with the last 5.
    EXPECT_EQ(
        scalar("select list(N, ',') from (select count(*) as N, min(I.IT_NUMERO) as M from NOTASAIDAITENS I "
               "join NOTASAIDA N on N.NF_REGISTRO = I.NF_REGISTRO where N.NF_TIPO = 'I' group by "
               "N.NF_NUMERO order by N.NF_NUMERO)")
            .toString(),
        "10,10");
    // The third invoice is still being inserted, so its items exist only in the data set and the
    // database queries do not count them.
    EXPECT_EQ(h().state(), db::DataSet::State::Insert);
    ASSERT_EQ(itens().recordCount(), 5);
    QStringList naTela;
    for (itens().first(); !itens().eof(); itens().next())
        naTela << QStringLiteral("%1/%2")
                      .arg(itens().field("IT_ADICAONUMERO").asInteger())
                      .arg(itens().field("IT_ADICAOITEM").asInteger());
    // Items are taken in order across additions. The first invoice takes 1/1 to 1/10, the second
    // 1/11, 1/12 and 2/1 to 2/8, which leaves 2/9 to 2/13 for this one.
    EXPECT_EQ(naTela, (QStringList{"2/9", "2/10", "2/11", "2/12", "2/13"}));
    // Addition times 100 plus item gives one number per source item, so 20 distinct values over 20
    // saved rows prove that none was billed twice.
    EXPECT_EQ(
        scalar("select count(distinct IT_ADICAONUMERO * 100 + IT_ADICAOITEM) from NOTASAIDAITENS").toInt(),
        20);
    // Addition 1 was completed by the second invoice and written by its save.
    EXPECT_EQ(scalar("select IA_STATUS || NF_NUMERO from PROCESSOIMPORTACAO_ADICOES where IA_REGISTRO = 21")
                  .toString(),
              "B102");
    // Addition 2 still has five items on the unsaved invoice, so its stored status does not change
    // yet.
    EXPECT_EQ(
        scalar("select trim(IA_STATUS) from PROCESSOIMPORTACAO_ADICOES where IA_REGISTRO = 22").toString(),
        "P");
    // The customs fee goes on the first invoice only.
    EXPECT_EQ(scalar("select sum(NF_VLRSISCOMEX) from NOTASAIDA where NF_TIPO = 'I'").toDouble(), 50.0);

    // The activation after the next dialog starts nothing.
    EXPECT_EQ(AtivarFaturamentoImportacao(*dm, p), 0);
    EXPECT_EQ(inclusoes, 3);
}

TEST_F(ImportProcessBillingTest, InvoiceCountFollowsTheItemLimit)
{
    struct Caso {
        int itens, porNota;
        bool limitar;
        int notas;
    };
    // The count is rounded up, 25 / 10 giving 3, while an exact 20 / 10 stays at 2. With the limit
    // off or a limit of zero everything goes on one invoice, and a process without items still
    // gets one.
    for (const Caso& c : {Caso{25, 10, true, 3}, Caso{20, 10, true, 2}, Caso{25, 10, false, 1},
                          Caso{25, 0, true, 1}, Caso{0, 10, true, 1}}) {
        FaturamentoImportacao l;
        l.itensPorNota = c.porNota;
        l.limitar = c.limitar;
        EXPECT_EQ(NotasDaImportacao(c.itens, l), c.notas) << c.itens << " " << c.porNota;
    }
}

}  // namespace
}  // namespace kv::test
