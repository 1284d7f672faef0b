/*
 * Runs the whole monthly billing against a real test database and compares the invoices, items,
 * titles, commissions and number reservations it leaves. A test sets up contracts, queues the
 * answers to message boxes and number prompts, executes the run and reads the tables back as
 * sorted text. Much of the weight lies on running a month again: the second run must replace the
 * first one's rows, keep settled clients and leave other companies alone. The remaining tests
 * cover taxes, item limits, failures that must roll back, a concurrent run and vehicle billing
 * from a fleet database.
 */
#include "RecurringFixture.h"

#include "common/CodigoExecucao.h"
#include "db/LockWait.h"
#include "finance/recurring/FleetReader.h"
#include "finance/recurring/ManualRevenueEntries.h"
#include "finance/recurring/MonthlyBillingInvoices.h"
#include "finance/recurring/MonthlyBillingRun.h"
#include "invoicing/TdmNotaSaida.h"
#include "support/OdbcTestSources.h"
#include "support/OtherStation.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

// Company 0001 shows ISS and withholds IRRF on the title with revenues of
// their own; its billing operation posts to receivables. Products: 7 with
// ISS 5 % withheld, 8 with IRRF 1.5 % withheld, 9 untaxed.
class MonthlyBillingRunTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        EsquecerCodigoExecucao();
        configuracaoEmpresa().EM_RAZAO = QStringLiteral("Marlo Serviços");
        // The ISS and IRRF revenue registers, 51 and 52, are what the withheld lines of a title
        // are booked to. The failure test points the ISS one at a register that does not exist to
        // stop a run halfway.
        exec(QStringLiteral(
            "insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_NOTASERVICOS, EM_DESTACAR_ISS, EM_DESCONTAR_IRRF, "
            "EM_DESCONTAR_INSS, RE_REGISTRO_ISS, RE_REGISTRO_IRRF) values ('0001', 'Marlo Serviços', 'S', 'S', "
            "'S', 'S', 51, 52)"));
        // The 10.00 minimums matter to the expected values: an IRRF of 9.00 stays below its
        // minimum. The zero minimum base for PIS and COFINS is raised by the test of the
        // accumulated base.
        exec(QStringLiteral("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_VLRMINIMOIRRF, CO_VLRMINIMOINSS, "
                            "CO_BASEMINIMACOFINS, CO_SERIES1) values (1, '0001', 10, 10, 0, '1')"));
        // RE_COD1 and RE_COD2 form the code shown in the title lines, three digits each: 1 and 1
        // give 001001 here, and 2 and 1 give 002001 for the withheld ISS.
        exec(QStringLiteral("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values "
                            "(50, '0001', 1, 1, 'Receita de Serviços')"));
        exec(QStringLiteral("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values "
                            "(51, '0001', 2, 1, 'ISS Retido')"));
        exec(QStringLiteral("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values "
                            "(52, '0001', 2, 2, 'IRRF Retido')"));
        exec(QStringLiteral(
            "insert into TIPOS (TP_REGISTRO, CECODEMP, TP_DESCRICAO) values (1, '0001', 'Duplicata')"));
        exec(QStringLiteral("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_INTEGRA, RE_REGISTRO, "
                            "TP_REGISTRO) values (1, '0001', '0001', 'S', 50, 1)"));
        exec(QStringLiteral("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (5, "
                            "'0001', 5, 'Vera')"));
        produto(7, "000007", "Monitoramento");
        produto(8, "000008", "Consultoria");
        produto(9, "000009", "Instalação");
        // The tax is set up on the product, but it is withheld just for a client flagged for it,
        // so product 7 billed to Beta leaves the title whole.
        exec(QStringLiteral("update PRODUTOS set PR_ALQISS = 5, PR_ISSRETIDOFONTE = 'S' where PR_REGISTRO = 7"));
        exec(QStringLiteral(
            "update PRODUTOS set PR_ALQIRRF = 1.5, PR_IRRFRETIDOFONTE = 'S' where PR_REGISTRO = 8"));
        cliente(1, "00001", "Alfa");
        cliente(2, "00002", "Beta");
        // Alfa alone gets these flags. Tests that bill the same taxed product to many clients
        // count on it: one title there has a second line, not all of them.
        exec(QStringLiteral(
            "update CLIENTES set CL_DESTACAR_ISS = 'S', CL_DESCONTAR_IRRF = 'S' where CFCODIGO = 1"));
    }

    // Builds a monthly item due on the given day. With contrato false the item goes to a delivery
    // note in series RO with status 4, apart from the contract items of the same client and day.
    static FixedRevenues::Item servico(int produto, const char* valor, int dia, bool contrato = true)
    {
        FixedRevenues::Item it = item(valor, 1, 0, QDate(2024, 1, 5), true, produto);
        it.vencimento = dia;
        it.contrato = contrato;
        return it;
    }
    // Alfa: on the 10th two contract items (ISS of 1,000.50 and IRRF of
    // 600.00) and a delivery item; on the 31st, in April the 30th, an item
    // with a 5 % seller. Beta: one item on the 5th.
    void contratos()
    {
        // Day 31 does not exist in April, so this item falls due on 30/04/2024 and gets an invoice
        // of its own, apart from the items of the 10th. Being alone there, its commission base is
        // exactly 200.00.
        FixedRevenues::Item comVendedor = servico(9, "200.00", 31);
        comVendedor.vendedor1 = 5;
        comVendedor.comissao1 = dec("5");
        lancamento(1, {servico(7, "1000.50", 10), servico(8, "600.00", 10), servico(9, "80.00", 10, false),
                       comVendedor});
        lancamento(2, {servico(9, "100.00", 5)});
    }
    static MonthlyBillingRequest abril()
    {
        MonthlyBillingRequest p;
        p.mesAno = QStringLiteral("042024");
        p.dataEmissao = QStringLiteral("01/04/2024");
        p.serie = QStringLiteral("1");
        return p;
    }
    // The number prompt answers in order; none cancels.
    MonthlyBillingNumbers::Perguntar respostas(QList<std::optional<QString>> r)
    {
        // The answers live in the fixture and the returned function takes them from there, so a
        // new call discards what an earlier run left unused. Clearing perguntas_ makes it hold the
        // questions of the latest run alone.
        respostas_ = std::move(r);
        perguntas_.clear();
        return [this](const QString&, const QString& pergunta) -> std::optional<QString> {
            perguntas_ << pergunta;
            return respostas_.isEmpty() ? std::nullopt : respostas_.takeFirst();
        };
    }
    // Runs the billing for user 3 as of 1 April 2024. It queues a single Yes, which fits a run
    // that asks just for the confirmation; when the operation does not post to receivables a
    // question comes earlier, so those tests queue two replies and call executar themselves.
    MonthlyBillingRun::Resultado gerar(const MonthlyBillingRequest& p, QList<std::optional<QString>> numeros,
                                       const FleetReader* frota = nullptr)
    {
        boxes_->clear();
        boxes_->reply(MessageButton::Yes);  // the confirmation
        return MonthlyBillingRun::executar(p, 3, respostas(std::move(numeros)), frota, QDate(2024, 4, 1));
    }
    QString lista(const QString& sql)
    {
        // The query passed in must name its text column L, and its own order by fixes the order of
        // the joined rows. With no rows the result is null and reads as an empty string.
        return scalar(QStringLiteral("select list(L, ' ; ') from (") + sql + QStringLiteral(")")).toString();
    }
    QString notas()
    {
        // In SQL a null operand turns the whole concatenation into null, and list() skips null
        // values, so a nullable column would make its invoice vanish from the text. That is why
        // the status goes through coalesce.
        return lista(QStringLiteral(
            "select NF_NUMERO || '/' || NF_SERIE || ' c' || CFCODIGO || ' ' || NF_CONDICAO || ' s' || "
            "coalesce(NF_STATUS, '-') || ' ' || NF_VLRTOTALNF || ' iss ' || NF_VLRISS || ' irrf ' || NF_VLRIRRF "
            "L from NOTASAIDA order by NF_SERIE, NF_NUMERO"));
    }
    QString titulos()
    {
        // The inner join drops a title whose invoice is gone, so this text cannot reveal orphans;
        // retrato() does that with outer joins. The bracketed part lists the title's revenue line
        // followed by its withheld lines.
        return lista(QStringLiteral(
            "select T.TI_DUPLICATA || ' ' || cast(T.TI_DTAVENCIMENTO as date) || ' ' || T.TI_VLRTITULO || ' [' || (select "
            "list(I.IT_RECEITA || ' ' || I.IT_VLRTOTAL, ', ') from CLITITITENS I where I.TI_REGISTRO = "
            "T.TI_REGISTRO) || ']' L from CLITITULOS T join NOTASAIDA N on N.NF_REGISTRO = T.NF_REGISTRO "
            "where T.TI_GERADOAUTO = 'S' order by N.NF_SERIE, N.NF_NUMERO"));
    }
    QString comissoes()
    {
        // Both joins are inner, so a commission without a title does not appear here. Tests
        // without receivables read COMISSAO with a query of their own.
        return lista(QStringLiteral(
            "select N.NF_NUMERO || ' t' || T.TI_DUPLICATA || ' v' || C.VE_REGISTRO1 || ' ' || C.CM_VLRTITULO || "
            "' ' || C.CM_VLRPRODUTO L from COMISSAO C join NOTASAIDA N on N.NF_REGISTRO = C.NF_REGISTRO join "
            "CLITITULOS T on T.TI_REGISTRO = C.TI_REGISTRO"));
    }
    int linhas(const char* tabela)
    {
        return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))).toInt();
    }
    QStringList textos() const
    {
        QStringList t;
        for (const MessageRequest& r : boxes_->shown())
            t << r.text;
        return t;
    }
    // Every row a run leaves, read from each table by outer joins to what
    // its keys name, without the keys themselves (a run draws new ones): a
    // row whose invoice or title is gone shows "órfão".
    QString retrato()
    {
        // The row count stands in front of the joined text because list() skips null lines: a row
        // that could not be formatted still changes the count. An empty table gives "0: " instead
        // of null.
        const auto tabela = [this](const QString& sql) {
            return scalar(QStringLiteral("select count(*) || ': ' || coalesce(list(L, ' ; '), '') from (") + sql +
                          QStringLiteral(")"))
                .toString();
        };
        const QString nota = QStringLiteral("coalesce(N.NF_NUMERO || '/' || N.NF_SERIE, 'órfão')");
        // Tells two cases apart for a nullable key: no key at all shows "-", which is normal for a
        // commission without a title, while a key that finds no row shows "órfão". %1 is the text
        // to show and %2 the key column.
        const QString chave = QStringLiteral(
            "coalesce(%1, case when %2 is null then '-' else 'órfão' end)");
        QStringList r;
        r << tabela(QStringLiteral(
            "select N.CECODEMP || ' ' || N.NF_NUMERO || '/' || N.NF_SERIE || ' c' || N.CFCODIGO || ' ' || "
            "N.NF_VLRTOTALNF || ' iss ' || N.NF_VLRISS || ' irrf ' || N.NF_VLRIRRF L from NOTASAIDA N order by 1"));
        r << tabela(QStringLiteral("select ") + nota +
                    QStringLiteral(" || ' ' || I.IT_DESCRICAO || ' ' || I.IT_VLRTOTAL L from NOTASAIDAITENS I left "
                                   "join NOTASAIDA N on N.NF_REGISTRO = I.NF_REGISTRO order by 1"));
        r << tabela(QStringLiteral("select T.CECODEMP || ' ' || T.TI_DUPLICATA || ' ' || T.TI_VLRTITULO || ' nota ' "
                                   "|| ") +
                    chave.arg(QStringLiteral("N.NF_NUMERO || '/' || N.NF_SERIE"), QStringLiteral("T.NF_REGISTRO")) +
                    QStringLiteral(" L from CLITITULOS T left join NOTASAIDA N on N.NF_REGISTRO = T.NF_REGISTRO "
                                   "order by 1"));
        r << tabela(QStringLiteral("select coalesce(T.TI_DUPLICATA, 'órfão') || ' ' || I.IT_RECEITA || ' ' || "
                                   "I.IT_VLRTOTAL L from CLITITITENS I left join CLITITULOS T on T.TI_REGISTRO = "
                                   "I.TI_REGISTRO order by 1"));
        r << tabela(QStringLiteral("select ") +
                    chave.arg(QStringLiteral("N.NF_NUMERO || '/' || N.NF_SERIE"), QStringLiteral("C.NF_REGISTRO")) +
                    QStringLiteral(" || ' t' || ") +
                    chave.arg(QStringLiteral("T.TI_DUPLICATA"), QStringLiteral("C.TI_REGISTRO")) +
                    QStringLiteral(" || ' v' || C.VE_REGISTRO1 || ' ' || C.VE_COMISSAO1 || ' ' || C.CM_VLRPRODUTO L "
                                   "from COMISSAO C left join NOTASAIDA N on N.NF_REGISTRO = C.NF_REGISTRO left join "
                                   "CLITITULOS T on T.TI_REGISTRO = C.TI_REGISTRO order by 1"));
        // Reservations are part of the picture because a number left reserved by a replaced run
        // would block or shift the numbers of the next one.
        r << tabela(QStringLiteral(
            "select CECODEMP || ' ' || SQ_SERIE || ' ' || SQ_NUMERO L from NOTASAIDA_SEQUENCIA order by 1"));
        r << tabela(QStringLiteral("select G.CECODEMP || ' ' || G.GN_ANO || '/' || G.GN_MES || ' dia ' || G.GN_DIA "
                                   "|| ' ' || ") +
                    nota +
                    QStringLiteral(" L from FIXOS_GERACAO_NOTAS G left join NOTASAIDA N on N.NF_REGISTRO = "
                                   "G.NF_REGISTRO order by 1"));
        return r.join(QLatin1Char('\n'));
    }
    // Company 0002, which uses 0001's client and product registers, with its
    // configuration and its billing operation ("S": posting to receivables).
    void filial(const char* integra)
    {
        exec(QStringLiteral("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_NOTASERVICOS, EM_CLIENTECOD, "
                            "EM_PRODUTOCOD) values ('0002', 'Marlo Filial', 'S', '0001', '0001')"));
        exec(QStringLiteral("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_VLRMINIMOIRRF, CO_VLRMINIMOINSS, "
                            "CO_BASEMINIMACOFINS, CO_SERIES1) values (2, '0002', 10, 10, 0, '1')"));
        // The operation of 0002 keeps the revenue 50 and the type 1 registered under 0001. Passing
        // "N" gives a company that writes invoices but no titles.
        exec(QStringLiteral("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_INTEGRA, RE_REGISTRO, "
                            "TP_REGISTRO) values (2, '0002', '0001', '%1', 50, 1)")
                 .arg(QLatin1String(integra)));
    }
    // The company the run bills, as the program loads it at log-in.
    static void empresa(const char* codigo)
    {
        // Changes the configuration shared by the whole program, so it affects contracts entered
        // afterwards as well as runs. Call it before lancamento() to give a contract to that
        // company, and again before a run to bill it.
        configuracaoEmpresa().CECODEMP = QString::fromLatin1(codigo);
        configuracaoEmpresa().EM_CLIENTECOD = QStringLiteral("0001");
    }
    QList<std::optional<QString>> respostas_;
    QStringList perguntas_;
};

// The month's invoices by due date and kind, their withholdings, their
// titles with the withheld lines and the commission of each billed item;
// a second run of the month gives the same rows.
TEST_F(MonthlyBillingRunTest, BillsTheMonthIntoInvoicesTitlesAndCommissions)
{
    contratos();
    // Invoice 42 joins the two contract items of the 10th: 1000.50 + 600.00 = 1600.50. Its ISS is
    // 5 % of 1000.50 = 50.025, rounded to 50.03, and its IRRF is 1.5 % of 600.00 = 9.00. The
    // delivery item of the same day becomes 100/RO, and Beta follows Alfa in the numbering
    // although it falls due earlier.
    const QString esperadoNotas = QStringLiteral(
        "42/1 c1 10/04/2024 s1 1600.5000 iss 50.0300 irrf 9.0000 ; 43/1 c1 30/04/2024 s1 200.0000 iss 0.0000 "
        "irrf 0.0000 ; 44/1 c2 05/04/2024 s1 100.0000 iss 0.0000 irrf 0.0000 ; 100/RO c1 10/04/2024 s4 80.0000 "
        "iss 0.0000 irrf 0.0000");
    // IRRF 9.00 is under the 10.00 minimum: it stays in the title and still
    // gets its line; ISS leaves the title.
    const QString esperadoTitulos = QStringLiteral(
        "000042 2024-04-10 1550.4700 [001001 1600.5000, 002001 -50.0300, 002002 -9.0000] ; 000043 2024-04-30 "
        "200.0000 [001001 200.0000] ; 000044 2024-04-05 100.0000 [001001 100.0000] ; 000100 2024-04-10 "
        "80.0000 [001001 80.0000]");
    // Both runs get the same answers, 99 for RO and 41 for series 1. The second run asks again
    // just because the first one's invoices and numbers are gone by then; had they stayed, the
    // numbering would go on from 100 and 44 without a question.
    for (int vez = 0; vez < 2; ++vez) {
        const MonthlyBillingRun::Resultado r = gerar(abril(), {QStringLiteral("99"), QStringLiteral("41")});
        ASSERT_TRUE(r.gerado) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.notas, 4);
        EXPECT_EQ(perguntas_,
                  QStringList({QStringLiteral("Não existe numero de nota fiscal cadastrado para série "
                                              "\"Romaneio\" ,favor informar um numero."),
                               QStringLiteral("Não existe numero de nota fiscal cadastrado para série \"1\" "
                                              ",favor informar um numero.")}));
        EXPECT_EQ(boxes_->last().text, QStringLiteral("Geração finalizada com sucesso."));
        EXPECT_EQ(notas(), esperadoNotas) << "run " << vez;
        EXPECT_EQ(titulos(), esperadoTitulos) << "run " << vez;
        // Just the item with a seller earns a commission, so one row is expected, tied to both
        // invoice 43 and its title.
        EXPECT_EQ(comissoes(), QStringLiteral("43 t000043 v5 200.0000 200.0000")) << "run " << vez;
        EXPECT_TRUE(r.titulosBaixados.isEmpty());
    }
    // Totals against the items billed, titles against totals less withheld.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from NOTASAIDA N where N.NF_VLRTOTALNF <> (select "
                                    "sum(I.IT_VLRTOTAL) from NOTASAIDAITENS I where I.NF_REGISTRO = "
                                    "N.NF_REGISTRO)"))
                  .toInt(),
              0);
    // This equality holds for these contracts because ISS is the one tax that leaves a title here;
    // an IRRF of 10.00 or more would have to be subtracted too.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CLITITULOS T join NOTASAIDA N on N.NF_REGISTRO = "
                                    "T.NF_REGISTRO where T.TI_VLRTITULO <> N.NF_VLRTOTALNF - N.NF_VLRISS"))
                  .toInt(),
              0);
    // An item keeps its unrounded ISS; the header the amounts in cents.
    EXPECT_EQ(scalar(QStringLiteral("select IT_VLRISS || '|' || IT_ALQISS from NOTASAIDAITENS where "
                                    "PR_REGISTRO = 7"))
                  .toString(),
              QStringLiteral("50.0250|5.0000"));
    EXPECT_EQ(scalar(QStringLiteral("select NF_GERADAAUTO || NF_TIPO || US_REGISTRO from NOTASAIDA where "
                                    "NF_NUMERO = 42"))
                  .toString(),
              QStringLiteral("SS3"));

    // The invoice window's data module opens a billed invoice with its
    // service items.
    openSecondConnection();
    // Opening a billed invoice here shows that the run fills what the invoice window reads: both
    // items of invoice 42 must appear in the service list and none in the goods list.
    invoicing::TdmNotaSaida dm;
    dm.LocalizarRegistro(scalar(QStringLiteral("select NF_REGISTRO from NOTASAIDA where NF_NUMERO = 42")).toInt());
    EXPECT_EQ(dm.QuNfSaida.field(QStringLiteral("NF_NUMERO")).asInteger(), 42);
    EXPECT_EQ(dm.cdsNfItensServ.recordCount(), 2);
    EXPECT_EQ(dm.cdsNfItens.recordCount(), 0);
}

// A standard note bills one item per group under its title and lines; an
// item limit splits a group; a typed first number and the complement.
TEST_F(MonthlyBillingRunTest, StandardNoteItemLimitAndTypedNumber)
{
    exec(QStringLiteral("insert into OBSERVACAO_PADRAO (OBS_REGISTRO, OBS_TITULO, OBS1, OBS10) values (3, "
                        "'Serviços do mês', 'Primeira linha', 'Décima linha')"));
    // The standard note is tied to Alfa alone, so in one run Alfa shows the merged item and Beta
    // the split by item limit.
    exec(QStringLiteral("update CLIENTES set OBS_REGISTRO = 3 where CFCODIGO = 1"));
    exec(QStringLiteral("update CODIGOS set CO_ITENSNF_SERVICO = 3"));
    FixedRevenues::Item comComplemento = servico(9, "10.00", 20);
    comComplemento.complemento = QStringLiteral("Posto 4");
    // Alfa's three items become one line of quantity 1 with the note's title, worth 100.00 +
    // 200.00 + 300.00 = 600.00.
    lancamento(1, {servico(9, "100.00", 10), servico(9, "200.00", 10), servico(9, "300.00", 10)});
    // With a limit of 3, Beta's five items split in contract order into 10 + 20 + 30 = 60.00 and
    // 40 + 50 = 90.00, on two invoices for the same due day.
    lancamento(2, {comComplemento, servico(9, "20.00", 20), servico(9, "30.00", 20), servico(9, "40.00", 20),
                   servico(9, "50.00", 20)});
    MonthlyBillingRequest p = abril();
    // The typed 150 goes to the first invoice as it is, unlike a prompt answer, which is the last
    // number used. No prompt answers are passed, so a question would cancel the run and the test
    // would fail.
    p.numeracaoSequencial = false;
    p.numeroNF = QStringLiteral("150");
    const MonthlyBillingRun::Resultado r = gerar(p, {});
    ASSERT_TRUE(r.gerado) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(perguntas_.isEmpty());
    EXPECT_EQ(lista(QStringLiteral(
                  "select N.NF_NUMERO || ' c' || N.CFCODIGO || ' ' || N.NF_VLRTOTALNF || ' [' || (select "
                  "list(cast(I.IT_QUANTIDADE as integer) || 'x' || I.IT_DESCRICAO || ' ' || I.IT_VLRTOTAL || coalesce(' ' || "
                  "I.IT_COMPL_DESCR, '') || coalesce(' ' || I.OBS1 || '/' || I.OBS10, ''), ', ') from "
                  "NOTASAIDAITENS I where I.NF_REGISTRO = N.NF_REGISTRO) || ']' L from NOTASAIDA N order by "
                  "N.NF_NUMERO")),
              QStringLiteral("150 c1 600.0000 [1xServiços do mês 600.0000 Primeira linha/Décima linha] ; "
                             "151 c2 60.0000 [1xInstalação 10.0000 Posto 4, 1xInstalação 20.0000, "
                             "1xInstalação 30.0000] ; 152 c2 90.0000 [1xInstalação 40.0000, "
                             "1xInstalação 50.0000]"));
}

// An item limit of 1 bills every item alone; each invoice withholds the
// taxes its items calculated, at whatever point it closes.
TEST_F(MonthlyBillingRunTest, SplitInvoicesWithholdTheirCalculatedTaxes)
{
    contratos();
    // The limit separates the two taxed items that shared invoice 42 in the first test, so ISS and
    // IRRF must each land on the invoice of the item they came from.
    exec(QStringLiteral("update CODIGOS set CO_ITENSNF_SERVICO = 1"));
    ASSERT_TRUE(gerar(abril(), {QStringLiteral("99"), QStringLiteral("41")}).gerado)
        << textos().join(QLatin1Char('|')).toStdString();
    // The first title is 1000.50 - 50.03 = 950.47. The second stays at 600.00, since 9.00 of IRRF
    // is under the minimum, yet it has two lines because the withheld line is still written. Rows
    // sort as text, which puts 200.0000 before 80.0000.
    EXPECT_EQ(lista(QStringLiteral(
                  "select (select first 1 I.PR_REGISTRO from NOTASAIDAITENS I where I.NF_REGISTRO = N.NF_REGISTRO) "
                  "|| ' ' || N.NF_VLRTOTALNF || ' iss ' || N.NF_VLRISS || ' irrf ' || N.NF_VLRIRRF || ' titulo ' || "
                  "T.TI_VLRTITULO || ' linhas ' || (select count(*) from CLITITITENS L where L.TI_REGISTRO = "
                  "T.TI_REGISTRO) L from NOTASAIDA N join CLITITULOS T on T.NF_REGISTRO = N.NF_REGISTRO where "
                  "N.CFCODIGO = 1 order by 1")),
              QStringLiteral("7 1000.5000 iss 50.0300 irrf 0.0000 titulo 950.4700 linhas 2 ; 8 600.0000 iss 0.0000 "
                             "irrf 9.0000 titulo 600.0000 linhas 2 ; 9 200.0000 iss 0.0000 irrf 0.0000 titulo "
                             "200.0000 linhas 1 ; 9 80.0000 iss 0.0000 irrf 0.0000 titulo 80.0000 linhas 1"));
}

// PIS and COFINS over the client's month: the first invoice stays under the
// 5,000.00 minimum base and withholds none; the second's base is both, and
// its title loses both with a line each.
TEST_F(MonthlyBillingRunTest, AccumulatedBaseOfPisAndCofinsAcrossTheMonth)
{
    // PIS depends on the CONTSOCIAL flags, here for the company and below for the client, while
    // its revenue has a register of its own. The codes 2 and 3, and 2 and 4, appear as 002003 and
    // 002004 in the title.
    exec(QStringLiteral("update EMPRESAS set EM_DESCONTAR_CONTSOCIAL = 'S', EM_DESCONTAR_COFINS = 'S', "
                        "RE_REGISTRO_PIS = 53, RE_REGISTRO_COFINS = 54"));
    exec(QStringLiteral("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values "
                        "(53, '0001', 2, 3, 'PIS Retido')"));
    exec(QStringLiteral("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values "
                        "(54, '0001', 2, 4, 'COFINS Retido')"));
    exec(QStringLiteral("update CODIGOS set CO_BASEMINIMACOFINS = 5000"));
    exec(QStringLiteral("update CLIENTES set CL_DESCONTAR_CONTSOCIAL = 'S' where CFCODIGO = 2"));
    produto(10, "000010", "Vigilância");
    exec(QStringLiteral("update PRODUTOS set PR_ALQPISPASEP = 0.65, PR_ALQCOFINS = 3, PR_PISRETIDOFONTE = 'S', "
                        "PR_COFINSRETIDOFONTE = 'S' where PR_REGISTRO = 10"));
    // Two due days force two invoices in the same month. The first has a base of 3000.00, under
    // 5000.00; the second adds 2500.00 and reaches 5500.00.
    lancamento(2, {servico(10, "3000.00", 5), servico(10, "2500.00", 20)});
    ASSERT_TRUE(gerar(abril(), {QStringLiteral("41")}).gerado) << textos().join(QLatin1Char('|')).toStdString();
    // PIS is 0.65 % and COFINS 3 % of 5500.00, which gives 35.75 and 165.00. The calc columns keep
    // the taxes of the invoice's own items instead: 19.50 and 90.00 for 3000.00, then 16.25 and
    // 75.00 for 2500.00.
    EXPECT_EQ(lista(QStringLiteral("select NF_NUMERO || ' base ' || NF_BASEACUMIN381 || ' pis ' || NF_VLRPIS || "
                                   "' cofins ' || NF_VLRCOFINS || ' calc ' || NF_VLRPIS_CALC || '/' || "
                                   "NF_VLRCOFINS_CALC L from NOTASAIDA order by NF_NUMERO")),
              QStringLiteral("42 base 3000.0000 pis 0.0000 cofins 0.0000 calc 19.5000/90.0000 ; 43 base 5500.0000 "
                             "pis 35.7500 cofins 165.0000 calc 16.2500/75.0000"));
    // The second title pays for the whole month's base: 2500.00 - 35.75 - 165.00 = 2299.25.
    EXPECT_EQ(titulos(), QStringLiteral("000042 2024-04-05 3000.0000 [001001 3000.0000] ; 000043 2024-04-20 "
                                        "2299.2500 [001001 2500.0000, 002003 -35.7500, 002004 -165.0000]"));
}

// Each failure rolls the whole run back with its own message; input the
// run refuses writes nothing.
TEST_F(MonthlyBillingRunTest, FailuresLeaveNothingWritten)
{
    contratos();
    // One way to make the run fail: preparar spoils the database or the request, numeros answers
    // the number prompts, and texto is the last message expected. An empty texto skips the message
    // check, as in the cancelled prompt, where no message is compared.
    struct Caso {
        const char* nome;
        std::function<void(MonthlyBillingRequest&)> preparar;
        QList<std::optional<QString>> numeros;
        QString texto;
    };
    const QList<Caso> casos = {
        {"withheld tax without revenue",
         [this](MonthlyBillingRequest&) { exec(QStringLiteral("update EMPRESAS set RE_REGISTRO_ISS = 99")); },
         {QStringLiteral("99"), QStringLiteral("41")},
         QStringLiteral("Erro durante o processamento.\nCódigo de Receita de ISS não informado, verifique no "
                        "Configurador do Sistema !\n1")},
        {"number taken",
         [this](MonthlyBillingRequest&) {
             // 43 is reserved but no invoice holds it. With 41 as the answer, Alfa's first invoice
             // gets 42 and the failure comes at the second, so there is already work to roll back.
             exec(QStringLiteral("insert into NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO, SQ_STATUS) "
                                 "values ('0001', '1', 43, '1')"));
         },
         {QStringLiteral("99"), QStringLiteral("41")},
         QStringLiteral("Número de Nota já cadastrado. Cliente: 1")},
        {"prompt cancelled", [](MonthlyBillingRequest&) {}, {}, QString()},
        {"no number typed",
         [](MonthlyBillingRequest& p) { p.numeracaoSequencial = false; },
         {QStringLiteral("99")},
         QStringLiteral("Informe o numero da nota fiscal.")},
        {"invalid series", [](MonthlyBillingRequest& p) { p.serie = QStringLiteral("9"); }, {},
         QStringLiteral("Série Inválida!!!")},
        {"due day 0",
         [this](MonthlyBillingRequest&) {
             // No number answers are queued for this case, yet the message is about the due day
             // and not a cancelled prompt.
             exec(QStringLiteral("update FIXOS_RECEITAS_ITENS set IT_VENCIMENTO = 0 where PR_REGISTRO = 8"));
         },
         {},
         QStringLiteral("Dia de vencimento não informado. Cliente: 1 - Alfa, item: Consultoria")},
    };
    for (const Caso& k : casos) {
        // The cases share one database, so the reservation, the revenue register and the due day
        // that a case may have changed are put back before the next. A new case that alters
        // another table needs its own reset here.
        exec(QStringLiteral("delete from NOTASAIDA_SEQUENCIA"));
        exec(QStringLiteral("update EMPRESAS set RE_REGISTRO_ISS = 51"));
        exec(QStringLiteral("update FIXOS_RECEITAS_ITENS set IT_VENCIMENTO = 10 where PR_REGISTRO = 8"));
        MonthlyBillingRequest p = abril();
        k.preparar(p);
        const MonthlyBillingRun::Resultado r = gerar(p, k.numeros);
        EXPECT_FALSE(r.gerado) << k.nome;
        if (!k.texto.isEmpty())
            EXPECT_EQ(boxes_->last().text, k.texto) << k.nome;
        // Counts cannot be negative, so a sum of zero means all six tables are empty, including
        // the row in FIXOS_GERACAO that marks the month as being billed. NOTASAIDA_SEQUENCIA is
        // left out because one case puts a row there itself.
        EXPECT_EQ(linhas("NOTASAIDA") + linhas("NOTASAIDAITENS") + linhas("CLITITULOS") + linhas("CLITITITENS") +
                      linhas("COMISSAO") + linhas("FIXOS_GERACAO"),
                  0)
            << k.nome;
    }
}

// Without the link to receivables the invoices are written and no title; a
// client with a settled title of the month keeps its invoices and is not
// billed again, and the list names the title.
TEST_F(MonthlyBillingRunTest, NoTitlesWithoutReceivablesAndSettledMonthsKept)
{
    contratos();
    exec(QStringLiteral("update OPSAIDA set OD_INTEGRA = 'N'"));
    boxes_->clear();
    boxes_->reply(MessageButton::Yes);  // go on without receivables
    boxes_->reply(MessageButton::Yes);  // the confirmation
    // executar is called directly because gerar() queues one Yes, and this run asks two questions.
    MonthlyBillingRun::Resultado r = MonthlyBillingRun::executar(
        abril(), 3, respostas({QStringLiteral("99"), QStringLiteral("41")}), nullptr, QDate(2024, 4, 1));
    ASSERT_TRUE(r.gerado);
    EXPECT_EQ(linhas("NOTASAIDA"), 4);
    EXPECT_EQ(linhas("CLITITULOS"), 0);
    // Commissions still name their invoice.
    EXPECT_EQ(scalar(QStringLiteral("select N.NF_NUMERO || '|' || coalesce(C.TI_REGISTRO, 0) from COMISSAO C "
                                    "join NOTASAIDA N on N.NF_REGISTRO = C.NF_REGISTRO"))
                  .toString(),
              QStringLiteral("43|0"));

    // Removes the run without titles, dependent rows before the invoices they point to. Emptying
    // the reservations as well makes the next run ask for its numbers, so 99 and 41 give 42 to 44
    // and 100 again.
    exec(QStringLiteral("delete from COMISSAO"));
    exec(QStringLiteral("delete from NOTASAIDAITENS"));
    exec(QStringLiteral("delete from NOTASAIDA"));
    exec(QStringLiteral("delete from NOTASAIDA_SEQUENCIA"));
    exec(QStringLiteral("update OPSAIDA set OD_INTEGRA = 'S'"));
    r = gerar(abril(), {QStringLiteral("99"), QStringLiteral("41")});
    ASSERT_TRUE(r.gerado);
    // One settled title is enough to keep the client's whole month: Alfa's invoices 42, 43 and
    // 100/RO all stay, though 43 alone was paid.
    exec(QStringLiteral("update CLITITULOS set TI_BAIXADO = 'S', TI_DTABAIXA = '2024-04-12' where "
                        "TI_DUPLICATA = '000043'"));
    const QString antes = notas();
    // Beta's invoice 44 is replaced by a new 44: the highest number left in series 1 is 43, and
    // the queued answer is 43 too, so either source leads to the same number.
    r = gerar(abril(), {QStringLiteral("43")});
    ASSERT_TRUE(r.gerado);
    EXPECT_EQ(notas(), antes) << "Alfa kept, Beta billed again as 44";
    // Checked with ASSERT because at(6) below needs at least seven entries.
    ASSERT_EQ(r.titulosBaixados.size(), 7);
    EXPECT_TRUE(r.titulosBaixados.at(6).contains(QStringLiteral("Alfa"))) << r.titulosBaixados.at(6).toStdString();
    // Three titles kept for Alfa and one written again for Beta.
    EXPECT_EQ(linhas("CLITITULOS"), 4);
}

// A month billed again leaves exactly the rows of one run in every table:
// first with an operation that posts to receivables, then with one that
// does not (whose invoices no title points to), each run twice.
TEST_F(MonthlyBillingRunTest, AMonthRunTwiceLeavesTheRowsOfOneRun)
{
    contratos();
    // The order matters: the first run with "N" also has to remove the titles left by the runs
    // with "S", which the count of zero titles at the end of that pass shows.
    for (const char* integra : {"S", "N"}) {
        exec(QStringLiteral("update OPSAIDA set OD_INTEGRA = '%1'").arg(QLatin1String(integra)));
        QString primeiro;
        for (int vez = 0; vez < 2; ++vez) {
            boxes_->clear();
            // The question about going on without receivables comes before the confirmation, so
            // its reply is queued first.
            if (QLatin1String(integra) == QLatin1String("N"))
                boxes_->reply(MessageButton::Yes);  // go on without receivables
            boxes_->reply(MessageButton::Yes);      // the confirmation
            const MonthlyBillingRun::Resultado r = MonthlyBillingRun::executar(
                abril(), 3, respostas({QStringLiteral("99"), QStringLiteral("41")}), nullptr, QDate(2024, 4, 1));
            ASSERT_TRUE(r.gerado) << integra << vez << textos().join(QLatin1Char('|')).toStdString();
            const QString agora = retrato();
            EXPECT_FALSE(agora.contains(QString::fromUtf8("órfão"))) << integra << vez << agora.toStdString();
            // The first run of each operation is the reference for the second. It is not carried
            // from "S" to "N", because titles and their lines exist in one case and not in the
            // other.
            if (vez == 0)
                primeiro = agora;
            else
                EXPECT_EQ(agora, primeiro) << "integra " << integra;
        }
        // Four invoices, five items, the seller's one commission; titles
        // only from the operation that posts them.
        EXPECT_TRUE(primeiro.startsWith(QStringLiteral("4: "))) << primeiro.toStdString();
        // Alfa has four items, the delivery one included, and Beta has one.
        EXPECT_EQ(linhas("NOTASAIDAITENS"), 5);
        EXPECT_EQ(linhas("COMISSAO"), 1);
        EXPECT_EQ(linhas("CLITITULOS"), QLatin1String(integra) == QLatin1String("S") ? 4 : 0);
        // Four titles carry a revenue line each, and the title of invoice 42 adds one for ISS and
        // one for IRRF, which makes six.
        EXPECT_EQ(linhas("CLITITITENS"), QLatin1String(integra) == QLatin1String("S") ? 6 : 0);
    }
}

// The clean-up deletes the earlier run's rows some keys at a time: more
// clients than one batch holds (a full batch and a short one) leave, run
// again, the rows of one run, with no invoice, title or reservation left
// over and every item's stock posting reversed once.
TEST_F(MonthlyBillingRunTest, AMonthRunTwiceOverManyClientsLeavesTheRowsOfOneRun)
{
    // SetUp already registers clients 1 and 2, so the loop starts at 3. Lowering the total could
    // leave the clean-up with a single batch and lose what this test is for.
    const int clientes = 53;
    for (int c = 3; c <= clientes; ++c) {
        // Client 3 becomes "00003". The byte arrays are kept in variables so that the pointers
        // from constData() stay valid during the call.
        const QByteArray codigo = QByteArray::number(c).rightJustified(5, '0');
        const QByteArray razao = "Cliente " + codigo;
        cliente(c, codigo.constData(), razao.constData());
    }
    for (int c = 1; c <= clientes; ++c) {
        // The complement is unique per client, which lets the last checks confirm that one such
        // item per client is left. Product 7 is there for its ISS, withheld just for Alfa.
        FixedRevenues::Item comComplemento = servico(9, "10.00", 20);
        comComplemento.complemento = QStringLiteral("Posto %1").arg(c);
        lancamento(c, {comComplemento, servico(7, "25.00", 20)});
    }
    QString primeiro;
    // The third run cleans up after a run that had itself replaced another. Per item that makes 3
    // postings and 2 reversals, so 5 x 2 x 53 = 530 stock rows, while the net quantity stays at
    // one per item, 106.
    for (int vez = 0; vez < 3; ++vez) {
        ASSERT_TRUE(gerar(abril(), {QStringLiteral("99")}).gerado)
            << vez << textos().join(QLatin1Char('|')).toStdString();
        const QString agora = retrato();
        EXPECT_FALSE(agora.contains(QString::fromUtf8("órfão"))) << vez << agora.toStdString();
        if (vez == 0)
            primeiro = agora;
        else
            EXPECT_EQ(agora, primeiro) << vez;
    }
    EXPECT_EQ(linhas("NOTASAIDA"), clientes);
    EXPECT_EQ(linhas("NOTASAIDAITENS"), 2 * clientes);
    EXPECT_EQ(linhas("NOTASAIDA_SEQUENCIA"), clientes);
    EXPECT_EQ(linhas("FIXOS_GERACAO_NOTAS"), clientes);
    EXPECT_EQ(linhas("CLITITULOS"), clientes);
    // Alfa's title carries its withheld ISS as a second line.
    EXPECT_EQ(linhas("CLITITITENS"), clientes + 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from NOTASAIDAITENS where IT_COMPL_DESCR starting with "
                                    "'Posto '")).toInt(),
              clientes);
    // Three runs posted each item three times and reversed the first two.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || ' ' || cast(sum(EM_QTDE) as integer) from "
                                    "ESTOQUE_MOVIMENTO_DETALHE where NF_TIPO = 'S'"))
                  .toString(),
              QStringLiteral("%1 %2").arg(5 * 2 * clientes).arg(2 * clientes));
}

// Company 0002 uses 0001's client register: each company's run bills that
// company's own contracts of the shared client, and leaves the other's
// invoices alone.
TEST_F(MonthlyBillingRunTest, EachCompanyBillsItsOwnContractsOfASharedClient)
{
    // The first contract is entered while 0001 is still the current company and the second after
    // switching to 0002. The different values, 1000.00 and 333.00, show which contract was billed.
    filial("S");
    lancamento(2, {servico(9, "1000.00", 5)});
    empresa("0002");
    lancamento(2, {servico(9, "333.00", 5)});
    // One run in the sequence. ultimoNumero answers the number prompt, so the invoice gets the
    // number after it, and notas and titulos describe both companies together after that run.
    struct Passo {
        const char* empresa;
        const char* ultimoNumero;
        const char* notas;
        const char* titulos;
    };
    // The companies alternate so that each one bills again while the other's rows are present.
    // From the third step on the expected text does not change: a repeated run replaces its own
    // invoice, 499 leading to 500 and 41 to 42, and touches nothing else.
    const Passo passos[] = {
        {"0002", "499", "0002 500/1 c2 333.0000", "0002 333.0000"},
        {"0001", "41", "0001 42/1 c2 1000.0000 ; 0002 500/1 c2 333.0000", "0001 1000.0000 ; 0002 333.0000"},
        {"0002", "499", "0001 42/1 c2 1000.0000 ; 0002 500/1 c2 333.0000", "0001 1000.0000 ; 0002 333.0000"},
        {"0001", "41", "0001 42/1 c2 1000.0000 ; 0002 500/1 c2 333.0000", "0001 1000.0000 ; 0002 333.0000"},
    };
    int n = 0;
    for (const Passo& p : passos) {
        empresa(p.empresa);
        ASSERT_TRUE(gerar(abril(), {QString::fromLatin1(p.ultimoNumero)}).gerado)
            << n << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lista(QStringLiteral("select CECODEMP || ' ' || NF_NUMERO || '/' || NF_SERIE || ' c' || CFCODIGO "
                                       "|| ' ' || NF_VLRTOTALNF L from NOTASAIDA order by 1")),
                  QString::fromLatin1(p.notas))
            << "step " << n << ", the run of " << p.empresa;
        EXPECT_EQ(lista(QStringLiteral("select CECODEMP || ' ' || TI_VLRTITULO L from CLITITULOS order by 1")),
                  QString::fromLatin1(p.titulos))
            << "step " << n;
        ++n;
    }
}

// 0002 shares 0001's client register and bills Beta through an operation
// that writes no receivable, its contract with Vera at 5 %; 0001 bills Beta
// on the same due day with a title. 0002's commission hangs on 0002's own
// invoice, never on 0001's title, and 0001 billing its month again leaves it
// alone: Vera's commission is 333.00 x 5 % = 16.65.
TEST_F(MonthlyBillingRunTest, ACommissionWithoutTitleStaysWithItsCompanysInvoice)
{
    filial("N");
    lancamento(2, {servico(9, "1000.00", 5)});
    empresa("0002");
    FixedRevenues::Item comVendedor = servico(9, "333.00", 5);
    comVendedor.vendedor1 = 5;
    comVendedor.comissao1 = dec("5");
    lancamento(2, {comVendedor});

    // The outer joins keep a commission whose title or invoice is missing: a missing title shows
    // "-", while a missing invoice would make the whole line null and leave the text empty. The
    // company is read from the invoice and again from the title, so a link to the wrong company
    // would be visible.
    const auto comissao = [this] {
        return lista(QStringLiteral(
            "select N.CECODEMP || ' ' || N.NF_NUMERO || ' t' || coalesce(T.CECODEMP || ' ' || "
            "T.TI_DUPLICATA, '-') || "
            "' v' || C.VE_REGISTRO1 || ' ' || cast(C.CM_VLRPRODUTO * C.VE_COMISSAO1 / 100 as numeric(18,2)) "
            "L from "
            "COMISSAO C left join NOTASAIDA N on N.NF_REGISTRO = C.NF_REGISTRO left join CLITITULOS T on "
            "T.TI_REGISTRO = C.TI_REGISTRO"));
    };
    // 0001 goes first on purpose: its title for Beta, due the same day, must already exist when
    // 0002 writes a commission that has no title of its own.
    empresa("0001");
    ASSERT_TRUE(gerar(abril(), {QStringLiteral("41")}).gerado)
        << textos().join(QLatin1Char('|')).toStdString();
    empresa("0002");
    boxes_->clear();
    boxes_->reply(MessageButton::Yes);  // go on without receivables
    boxes_->reply(MessageButton::Yes);  // the confirmation
    ASSERT_TRUE(MonthlyBillingRun::executar(abril(), 3, respostas({QStringLiteral("499")}), nullptr,
                                            QDate(2024, 4, 1))
                    .gerado)
        << textos().join(QLatin1Char('|')).toStdString();
    // "t-" is the central point: the commission has no title, although one of the other company
    // matches in client and due date.
    const QString esperada = QStringLiteral("0002 500 t- v5 16.65");
    EXPECT_EQ(comissao(), esperada);
    empresa("0001");
    // Billing 0001 again deletes and rewrites that company's rows for Beta, the very moment at
    // which a commission tied by client and date alone would be lost.
    ASSERT_TRUE(gerar(abril(), {QStringLiteral("41")}).gerado)
        << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(comissao(), esperada) << "0001's run of the month left 0002's commission";
    EXPECT_EQ(lista(QStringLiteral("select CECODEMP || ' ' || TI_VLRTITULO L from CLITITULOS order by 1")),
              QStringLiteral("0001 1000.0000"));
}

// A second run of the company and month waits on the row the first holds
// and then stops, writing nothing.
TEST_F(MonthlyBillingRunTest, ASecondRunOfTheMonthWaitsAndStops)
{
    contratos();
    // A second connection to the same database file plays the other workstation and keeps its
    // insert pending until release().
    kv::test::OtherStation primeira(databaseFile_);
    const int espera = kv::db::lockWaitTimeoutMs();
    // The wait is shortened so that the refusal comes after about a second and a half. The earlier
    // value is kept in espera and put back below, since the setting outlives this run.
    kv::db::setLockWaitTimeout(1500);
    // The key is the company, year and month that abril() asks for, so the run's own row for that
    // month collides with this one and has to wait.
    ASSERT_TRUE(primeira.hold(QStringLiteral("insert into FIXOS_GERACAO (CECODEMP, GM_ANO, GM_MES) values "
                                             "('0001', 2024, 4)")))
        << primeira.error().toStdString();
    const MonthlyBillingRun::Resultado r = gerar(abril(), {QStringLiteral("99"), QStringLiteral("41")});
    EXPECT_FALSE(r.gerado);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Outra geração de fixos mensais desta empresa e mês está em "
                                                  "andamento. Nada foi gerado: aguarde o seu término."));
    EXPECT_EQ(linhas("NOTASAIDA"), 0);
    kv::db::setLockWaitTimeout(espera);
    // Once the other station lets go, the same request succeeds, which shows that the refused run
    // left nothing that blocks the month.
    primeira.release();
    EXPECT_TRUE(gerar(abril(), {QStringLiteral("99"), QStringLiteral("41")}).gerado);
}

// Fleet mode: an item is billed by the client's vehicles, its plates in the
// observation lines, each line closed once it reaches 71 characters.
TEST_F(MonthlyBillingRunTest, FleetBillsVehiclesWithTheirPlates)
{
    QStringList placas;
    for (int v = 1; v <= 12; ++v)
        placas << QStringLiteral("ABC%1").arg(1000 + v);
    // A plate has 7 characters, so nine plates and eight separators take 9 x 7 + 8 = 71, and the
    // tenth starts the second line. With 40 in place of 80 a line closes after four plates, at 31
    // characters, so the second line begins with the fifth.
    const auto linhas = MonthlyBillingInvoices::observacaoPlacas(placas, 80, {});
    EXPECT_EQ(linhas[0], placas.mid(0, 9).join(QLatin1Char('|')));
    EXPECT_EQ(linhas[0].size(), 71);
    EXPECT_EQ(linhas[1], placas.mid(9).join(QLatin1Char('|')));
    EXPECT_EQ(MonthlyBillingInvoices::observacaoPlacas(placas, 40, {})[1], placas.mid(4, 4).join(QLatin1Char('|')));

    // The client's CNPJ is what ties it to the fleet database: the same number is inserted into
    // tbf_Cliente below.
    exec(QStringLiteral("update CLIENTES set CL_TIPO = '1', CL_CNPJ = '12345678000199' where CFCODIGO = 2"));
    lancamento(2, {servico(9, "50.00", 5)});
    kv::test::OdbcTestSources fontes;
    fontes.add(QStringLiteral("FrotaDB"));
    {
        // This connection and its query live in a block of their own because Qt requires that no
        // QSqlDatabase or QSqlQuery object still uses a connection when removeDatabase() is called
        // on it.
        QSqlDatabase frota = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("frota-fatura"));
        frota.setDatabaseName(QStringLiteral("FrotaDB"));
        ASSERT_TRUE(frota.open()) << frota.lastError().text().toStdString();
        QSqlQuery q(frota);
        for (const char* sql : {"create table tbf_Cliente (CódCliente integer, Cnpj_Cpf varchar(15))",
                                "create table tbf_Veiculo (CódVeiculo integer, CódCliente integer, Placa varchar(8))",
                                "create table tbf_Contrato_Cliente_Veiculo (CódContrato integer, CódCliente "
                                "integer, CódVeiculo integer)",
                                "insert into tbf_Cliente values (1, '12345678000199')"})
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
        // Twelve vehicles, all under contract, with the plates ABC1001 to ABC1012 that the list
        // above holds, so the stored observation lines can be compared with it.
        for (int v = 1; v <= 12; ++v) {
            ASSERT_TRUE(q.exec(QStringLiteral("insert into tbf_Veiculo values (%1, 1, 'ABC%2')").arg(v).arg(1000 + v)));
            ASSERT_TRUE(q.exec(QStringLiteral("insert into tbf_Contrato_Cliente_Veiculo values (10, 1, %1)").arg(v)));
        }
        // The reader takes in what it needs here, since the connection is closed before the run
        // uses it.
        const FleetReader leitor = FleetReader::ler(frota);
        frota.close();
        ASSERT_TRUE(gerar(abril(), {QStringLiteral("41")}, &leitor).gerado) << textos().join('|').toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("frota-fatura"));
    // The contract quantity of 1 gives way to the number of vehicles: 12 x 50.00 = 600.00. The
    // plates split after the ninth, as in the direct call with 80.
    EXPECT_EQ(scalar(QStringLiteral("select cast(IT_QUANTIDADE as integer) || ' ' || IT_VLRTOTAL || ' ' || OBS1 "
                                    "|| ' ' || OBS2 from NOTASAIDAITENS"))
                  .toString(),
              QStringLiteral("12 600.0000 ") + placas.mid(0, 9).join(QLatin1Char('|')) + QLatin1Char(' ') +
                  placas.mid(9).join(QLatin1Char('|')));
}

}  // namespace
}  // namespace kv::finance::recurring
