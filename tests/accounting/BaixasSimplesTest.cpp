/*
 * Checks how settled titles become simple postings, where one entry carries both a debit and a
 * credit account. The two table tests call the account rules directly with literal values. The
 * fixture tests go through the database: SetUp seeds a company, codes, accounts and three titles,
 * a test adjusts the rows, then rodar prepares and executes a fresh integration over March 2025.
 * Results come back in two places, the returned log and worksheet lines and the text records kept
 * on run_, so records must be read before the next run replaces it.
 */
#include "accounting/BaixasSimples.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "TitulosGravados.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace kv::accounting {
namespace {

Decimal dec(const char* v) { return Decimal::fromString(v); }

TEST(PartidaSimplesRegras, PayablesAccountsByValueAndColumns)
{
    struct Caso {
        const char* valor;
        const char* deb;
        const char* cre;
        bool desconto;
        ContasPartidaSimples esperado;
    };
    // Expected values read debit, credit, amount. A negative amount loses its sign: -5 with only
    // C1 gives bank against C1 for 5. For a positive one, a missing debit becomes the supplier and
    // a missing credit the bank. With no account at all, a discount puts the bank on both sides.
    const QList<Caso> casos = {
        {"-5", "D1", "", false, {"D1", "BANCO", dec("5")}},
        {"-5", "", "C1", false, {"BANCO", "C1", dec("5")}},
        {"10", "D1", "C1", false, {"D1", "C1", dec("10")}},
        // both present, different: a debit of blanks falls back on the supplier
        {"10", "   ", "C1", false, {"FORN", "C1", dec("10")}},
        {"10", "D1", "D1", false, {"D1", "D1", dec("10")}},
        {"10", "D1", "", false, {"D1", "BANCO", dec("10")}},
        {"0", "", "", false, {"FORN", "BANCO", dec("0")}},
        {"10", "", "", true, {"BANCO", "BANCO", dec("10")}},
        // a credit of blanks is present: no fall-back, the entry has no account
        {"10", "", "  ", false, {"FORN", "", dec("10")}},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
    // inputs tell which row failed.
    for (const Caso& c : casos)
        EXPECT_EQ(RegraPagarSimples(dec(c.valor), c.deb, c.cre, c.desconto, "BANCO", "FORN"), c.esperado)
            << c.valor << " " << c.deb << "/" << c.cre;
}

TEST(PartidaSimplesRegras, ReceivablesAccountsByValueAndColumns)
{
    struct Caso {
        const char* valor;
        const char* deb;
        const char* cre;
        bool desconto;
        ContasPartidaSimples esperado;
    };
    // Here the bank fills whichever single side is missing: D1 alone gives D1 against the bank, C1
    // alone gives the bank against C1. With neither, the money enters the bank against the client,
    // and a discount turns that pair round to client against bank.
    const QList<Caso> casos = {
        {"-5", "D1", "", false, {"D1", "BANCO", dec("5")}},
        {"10", "", "", false, {"BANCO", "CLI", dec("10")}},
        {"10", "", "", true, {"CLI", "BANCO", dec("10")}},
        {"10", "D1", "", false, {"D1", "BANCO", dec("10")}},
        {"10", "", "C1", false, {"BANCO", "C1", dec("10")}},
        {"10", "X", "X", false, {"X", "X", dec("10")}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RegraReceberSimples(dec(c.valor), c.deb, c.cre, c.desconto, "BANCO", "CLI"), c.esperado)
            << c.valor << " " << c.deb << "/" << c.cre;
}

// A payable title of rent (both accounts) and of a code with its debit
// account only; a receivable title of sales to a client with an account.
class BaixasSimplesTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below need its database.
        DatabaseTest::SetUp();
        LerConfiguracoes();
        // The data folder and company code are set between reading and writing the configuration,
        // so the written copy carries them.
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        GravarConfiguracoes();
        IntegracaoContabil::restaurarRotinas();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'MATRIZ', '0001')");
        // Both simple-entry flags are 'S', and the two templates differ in their first word, so a
        // history shows whether it came from the payables or the receivables template.
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_PARTIDASIMPLESDESP, CO_PARTIDASIMPLESREC, "
             "CO_DESCRDEB1, CO_BXCLIDESCRDEB1) values (1, '0001', 'S', 'S', 'PAGTO <NDOCUMENTO>', 'RECTO <NDOCUMENTO>')");
        // Expense 10 has both accounts and needs no fall-back. Expense 13 below has only a debit,
        // so its credit comes from the title's bank account.
        exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_CTCRE) "
             "values (10, '0001', 1, 1, '00100', '00101')");
        exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB) "
             "values (13, '0001', 1, 3, '00130')");
        // Income 30 has no account of its own, so its entry depends entirely on the bank account
        // and the client.
        exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2) values (30, '0001', 3, 1)");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, BC_CODIGO, CT_LIBERACONTABILIDADE) "
             "values (1, '0001', 12, '00050', 341, 'S')");
        // Account 2 is left without CT_CTCTB on purpose: title 2 is settled through it and is
        // refused until a test fills the column in.
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_LIBERACONTABILIDADE) values (2, '0001', 13, 'S')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA) values (1, '0001', '00300')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, PL_CTA) values (1, '0001', '00400')");
        // Pairs are expense register and amount. Title 1 has two lines on account 1; title 2 has a
        // single line on account 2.
        pagar(1, 1, {{10, "100"}, {13, "50"}});
        pagar(2, 2, {{10, "20"}});
        receber({{30, "80"}});
    }
    void TearDown() override
    {
        // The local tables are closed here, while data_ still exists; the temporary folder goes
        // only when the fixture object is destroyed, after TearDown.
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }
    // Titles written by the title writers and settled for their value: the
    // payables on 5 March, the receivable 7 on 6 March.
    void pagar(int registro, int conta, const QList<QPair<int, const char*>>& linhas, const QString& duplicata = {},
               const std::array<QString, 4>& observacoes = {})
    {
        fixture::TituloGravado t;
        t.registro = registro;
        t.parte = 1;
        t.conta = conta;
        // Left empty, the document number comes out as DUP plus the title's register, which is why
        // title 1 reads DUP1 in the expected histories.
        t.duplicata = duplicata;
        t.observacoes = observacoes;
        t.baixa = QDate(2025, 3, 5);
        for (const auto& [ds, v] : linhas)
            t.linhas << fixture::Linha(ds, v);
        fixture::GravarTitulo(true, t);
    }
    void receber(const QList<QPair<int, const char*>>& linhas)
    {
        // Register, client and document are fixed, so a test that calls this again first deletes
        // the title 7 written by SetUp.
        fixture::TituloGravado t;
        t.registro = 7;
        t.parte = 1;
        t.conta = 1;
        t.duplicata = "NF7";
        t.baixa = QDate(2025, 3, 6);
        for (const auto& [re, v] : linhas)
            t.linhas << fixture::Linha(re, v);
        fixture::GravarTitulo(false, t);
    }
    ResultadoIntegracao rodar(int modo, const char* tipo = "Korvane")
    {
        // Each run gets a new object, held in the fixture because the tests read registrosTexto
        // after this method has returned.
        run_ = std::make_unique<IntegracaoContabil>();
        EscolhasIntegracao e;
        // The period covers both settlement dates used by the writers, 5 and 6 March.
        e.dataInicial = "01/03/2025";
        e.dataFinal = "31/03/2025";
        e.empresas = {"0001"};
        e.modo = modo;
        e.tipo = QLatin1String(tipo);
        e.bancoMov = false;
        e.caminhoTexto = QDir(data_.path()).filePath("Integracao.Txt");
        EXPECT_FALSE(run_->Preparar(e));
        return run_->Executar();
    }
    // Declared before run_, so it is destroyed after it: the integration object is gone before its
    // folder is removed.
    QTemporaryDir data_;
    std::unique_ptr<IntegracaoContabil> run_;
};

TEST_F(BaixasSimplesTest, EachReleasedLineIsOneEntryOfBothAccounts)
{
    // Title 2 is refused for its blank bank account and yields no record, while titles 1 and 7
    // still yield theirs.
    const ResultadoIntegracao r = rodar(TextoLayout3);
    EXPECT_EQ(r.log, QStringList({LinhaLog("D", "0001", "1", QString::fromUtf8("Lançamento OK.")),
                                  LinhaLog("D", "0001", "2", QString::fromUtf8("Conta Contábil da Conta Corrente em branco.")),
                                  LinhaLog("R", "0001", "7", QString::fromUtf8("Lançamento OK."))}));
    // Fields 0 to 4 are day, debit, credit, amount and history; trimming drops the blanks at the
    // end of the history. Line two shows the fall-back: expense 13 has debit 00130 and takes 00050
    // from bank account 1.
    QStringList inicio;
    for (const QString& reg : run_->registrosTexto)
        inicio << reg.section(';', 0, 4).trimmed();
    // A code without accounts: the title's bank against the client.
    EXPECT_EQ(inicio, QStringList({"05;00100;00101;100,00;PAGTO DUP1", "05;00130;00050;50,00;PAGTO DUP1",
                                   "06;00050;00400;80,00;RECTO NF7"}));
    // One refused title is enough to keep the whole file from being written, even though valid
    // records were built.
    EXPECT_FALSE(r.arquivoGravado);
}

// A document that brings an observation's tag puts the observation in every
// line's history, as the template's own tag would: the title's other lines
// take the same history.
TEST_F(BaixasSimplesTest, ADocumentBringingAnObservationsTagPutsItInEveryLinesHistory)
{
    // Both seeded payables go, so title 1 can be written again with another document. Receivable 7
    // stays and supplies the third expected record.
    exec("delete from FORTITITENS");
    exec("delete from FORTITULOS");
    // The third observation, index 2, answers OBSERVACAO3. The history goes from "PAGTO
    // <NDOCUMENTO>" to "PAGTO <OBSERVACAO3>" and then to "PAGTO NF 55", on both lines.
    pagar(1, 1, {{10, "100"}, {13, "50"}}, "<OBSERVACAO3>", {"", "", "NF 55", ""});
    rodar(TextoLayout3);
    QStringList inicio;
    for (const QString& reg : run_->registrosTexto)
        inicio << reg.section(';', 0, 4).trimmed();
    EXPECT_EQ(inicio, QStringList({"05;00100;00101;100,00;PAGTO NF 55", "05;00130;00050;50,00;PAGTO NF 55",
                                   "06;00050;00400;80,00;RECTO NF7"}));
}

// A settlement's issue date reaches its history where a template names its
// tag; without such a template the title rows leave the date out. A document
// bringing the tag leaves it as text: the date's tag is filled before the
// document's. The receivables' issue date is a timestamp, the payables' a
// date.
TEST_F(BaixasSimplesTest, ASettlementsHistoryReadsItsIssueDateWhereATemplateOrAValueBringsItsTag)
{
    const struct {
        bool pagar;
        const char* modelo;
        const char* duplicata;
        const char* historico;
    } casos[] = {
        {true, "PAGTO <DATAEMIS> <NDOCUMENTO>", "D1", "PAGTO 01/03/2025 D1"},
        {true, "PAGTO <NDOCUMENTO>", "<DATAEMIS>", "PAGTO <DATAEMIS>"},
        {true, "PAGTO <NDOCUMENTO>", "D1", "PAGTO D1"},
        {false, "RECTO <DATAEMIS> <NDOCUMENTO>", "D1", "RECTO 01/03/2025 D1"},
        {false, "RECTO <NDOCUMENTO>", "<DATAEMIS>", "RECTO <DATAEMIS>"},
    };
    for (const auto& c : casos) {
        // The template row outlives a round, so every case writes its own before running.
        exec(QStringLiteral("update CODIGOS set %1 = '%2'")
                 .arg(QLatin1String(c.pagar ? "CO_DESCRDEB1" : "CO_BXCLIDESCRDEB1"), QLatin1String(c.modelo)));
        // All four tables are emptied whichever side is tested, leaving one title with one line,
        // hence exactly one record per round.
        for (const char* tabela : {"FORTITITENS", "FORTITULOS", "CLITITITENS", "CLITITULOS"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
        fixture::TituloGravado t;
        t.registro = 1;
        t.parte = 1;
        t.conta = 1;
        t.duplicata = QString::fromLatin1(c.duplicata);
        t.emissao = QDate(2025, 3, 1);
        t.baixa = QDate(2025, 3, 5);
        t.linhas << fixture::Linha(c.pagar ? 10 : 30, "100");
        fixture::GravarTitulo(c.pagar, t);
        rodar(TextoLayout3);
        // This has to be an ASSERT: the next statement calls first(), which must not be used on an
        // empty list.
        ASSERT_EQ(run_->registrosTexto.size(), 1) << c.modelo << " / " << c.duplicata;
        EXPECT_EQ(run_->registrosTexto.first().section(';', 4, 4).trimmed(), QString::fromLatin1(c.historico))
            << c.modelo << " / " << c.duplicata;
    }
}

// A receivable whose item, client and bank account all lack an account
// names each in the log: the client by its reduced code, read for the
// message (the title rows leave it out).
TEST_F(BaixasSimplesTest, AReceivableWithoutAnyAccountNamesItsClientsReducedCode)
{
    exec("delete from CLITITITENS");
    exec("delete from CLITITULOS");
    // Client 2 has a reduced code but no PL_CTA. Together with account 2 and income 30, neither of
    // which has an account, nothing is left to fall back on.
    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO) values (2, '0001', '00042')");
    fixture::TituloGravado t;
    t.registro = 8;
    t.parte = 2;
    t.conta = 2;
    t.duplicata = "NF8";
    t.baixa = QDate(2025, 3, 6);
    t.linhas << fixture::Linha(30, "80");
    fixture::GravarTitulo(false, t);
    const ResultadoIntegracao r = rodar(TextoLayout3);
    // A log line is built with "@" as its message and cut there, which gives the text before any
    // message of title 8 without repeating the log's layout. It relies on no "@" appearing earlier
    // in the line.
    const QString marca = LinhaLog("R", "0001", "8", "@");
    const QString prefixo = marca.left(marca.indexOf(QLatin1Char('@')));
    QStringList doTitulo;
    for (const QString& l : r.log)
        if (l.startsWith(prefixo))
            doTitulo << l;
    // Order and padding are both compared. Item 003.001 is RE_COD1 3 and RE_COD2 1 filled with
    // zeros, and account 13 is CT_CODIGO, not register 2.
    EXPECT_EQ(doTitulo, QStringList({LinhaLog("R", "0001", "8", QString::fromUtf8("Conta Contábil da Conta Corrente em branco.")),
                                     LinhaLog("R", "0001", "8", QString::fromUtf8("Conta Contábil do Item 003.001 em branco.")),
                                     LinhaLog("R", "0001", "8", QString::fromUtf8("Conta Contábil do cliente 00042   em branco.")),
                                     LinhaLog("R", "0001", "8", QString::fromUtf8("Conta Contábil da conta 13      em branco.")),
                                     LinhaLog("R", "0001", "8", QString::fromUtf8("Conta Contábil do Cliente em branco."))}));
}

// A code with its credit account only, paid to a supplier without account:
// the checks look at the bank account, the rule falls back on the supplier.
TEST_F(BaixasSimplesTest, AnEntryWhoseSupplierFallBackIsBlankIsLeftOutAndHoldsTheFileBack)
{
    exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTCRE) values (14, '0001', 1, 4, '00141')");
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP) values (2, '0001')");
    fixture::TituloGravado t;
    t.registro = 3;
    t.parte = 2;
    t.conta = 1;
    t.baixa = QDate(2025, 3, 5);
    // The line of 30 has credit 00141 and no debit, so the rule turns to supplier 2, which is
    // blank. The line of 12 has both accounts and is not affected by the supplier.
    t.linhas = {fixture::Linha(14, "30"), fixture::Linha(10, "12")};
    fixture::GravarTitulo(true, t);
    // Title 2 passes: only the blank fall-back holds the file back.
    exec("update CONTAS set CT_CTCTB = '00060' where CT_REGISTRO = 2");
    const ResultadoIntegracao r = rodar(TextoLayout3);
    // Title 3 logs its OK first and the supplier message afterwards, since the checks pass and the
    // blank shows up only when the entry's accounts are chosen. Taking four lines leaves the
    // receivable's out.
    EXPECT_EQ(r.log.mid(0, 4),
              QStringList({LinhaLog("D", "0001", "1", QString::fromUtf8("Lançamento OK.")),
                           LinhaLog("D", "0001", "2", QString::fromUtf8("Lançamento OK.")),
                           LinhaLog("D", "0001", "3", QString::fromUtf8("Lançamento OK.")),
                           LinhaLog("D", "0001", "3", QString::fromUtf8("Conta Contábil do Fornecedor em branco."))}));
    QStringList terceiro;
    // The title was written without a document number, so DUP3 in the history picks out its
    // records.
    for (const QString& reg : run_->registrosTexto)
        if (reg.contains("DUP3"))
            terceiro << reg.section(';', 0, 3);
    EXPECT_EQ(terceiro, QStringList({"05;00100;00101;12,00"})) << "no record with a blank account";
    EXPECT_FALSE(r.arquivoGravado);
}

// Every title passing, with the full accounts of type "Outros" beside the
// reduced ones: both items in every layout, the worksheet's "BD" and "BR".
TEST_F(BaixasSimplesTest, TextLayoutsAndWorksheetOfBothItems)
{
    // Title 2 must pass as well, because a single refusal would stop the file these layouts are
    // compared on.
    exec("update CONTAS set CT_CTCTB = '00060' where CT_REGISTRO = 2");
    // The register is appended to the text, giving 1.1.1.02.0001 and 1.1.1.02.0002; expense 10
    // likewise becomes 4.1.1.01.0010.
    exec("update CONTAS set CT_CONTACOMPLETA = '1.1.1.02.000' || CT_REGISTRO");
    exec("update DESPESAS set DS_CONTACOMPLETA = '4.1.1.01.00' || DS_REGISTRO, "
         "DS_CONTACOMPLETACRED = '2.1.1.09.00' || DS_REGISTRO where DS_REGISTRO = 10");
    exec("update DESPESAS set DS_CONTACOMPLETA = '4.1.1.01.00' || DS_REGISTRO where DS_REGISTRO = 13");
    exec("update FORNECEDORES set FO_CONTACOMPLETA = '2.1.1.01.0001'");
    exec("update CLIENTES set CL_CONTACOMPLETA = '1.1.2.01.0001'");
    // The path must be the one rodar sets as caminhoTexto. The first callback runs a text layout
    // and reports whether the file was written, the second returns the worksheet lines; three log
    // lines mean one for each title.
    fixture::CompararLayouts(
        "baixas_simples_", QDir(data_.path()).filePath("Integracao.Txt"),
        [this](int modo, const char* tipo) {
            const ResultadoIntegracao r = rodar(modo, tipo);
            EXPECT_EQ(r.log.size(), 3) << r.log.join('\n').toStdString();
            return r.arquivoGravado;
        },
        [this] { return rodar(PlanilhaContabil).linhasPlanilha; });
}

TEST_F(BaixasSimplesTest, AReceivablesInterestCodeIsCheckedOnItsCreditAccount)
{
    // The value is the RE_REGISTRO of the income row inserted next, which makes that row the
    // interest code.
    exec("update CODIGOS set CO_JURRECEITA = 32");
    exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_CTCRE) values (32, '0001', 3, 2, '00320')");
    // Title 7 again, with an interest line beside its sale.
    exec("delete from CLITITITENS where TI_REGISTRO = 7");
    exec("delete from CLITITULOS where TI_REGISTRO = 7");
    receber({{30, "80"}, {32, "4"}});
    rodar(TextoLayout3);
    QStringList inicio;
    for (const QString& reg : run_->registrosTexto)
        inicio << reg.section(';', 0, 3);
    // The interest line posts on its own: bank 00050 against 00320 for 4,00.
    EXPECT_TRUE(inicio.contains("06;00050;00320;4,00")) << inicio.join(' ').toStdString();

    // Its debit account alone does not do.
    exec("update RECEITAS set RE_CTCRE = null, RE_CTDEB = '00321' where RE_REGISTRO = 32");
    const ResultadoIntegracao r = rodar(TextoLayout3);
    EXPECT_TRUE(r.log.contains(LinhaLog("R", "0001", "7", QString::fromUtf8("Conta Contábil da Receita de Juros em branco."))));
}

TEST_F(BaixasSimplesTest, ThePayablesWorksheetListsEveryTitleSilentlyAndTheReceivablesOnlyPassingOnes)
{
    // Titles 1 and 7 now lack a bank account too, so no title settled through accounts 1 or 2 has
    // one. The payables are still listed, the receivable is not.
    exec("update CONTAS set CT_CTCTB = null where CT_REGISTRO = 1");
    const ResultadoIntegracao r = rodar(PlanilhaContabil);
    EXPECT_TRUE(r.log.isEmpty()) << r.log.join('\n').toStdString();
    QStringList linhas;
    // Only entry rows start with "|0", from the day 05, and 41 characters reach just past the BD
    // column. Expense 13 shows an empty credit because its bank fall-back is blank.
    for (const QString& l : r.linhasPlanilha)
        if (l.startsWith("|0"))
            linhas << l.left(41);
    EXPECT_EQ(linhas, QStringList({"|05/03 |00100    |00101    |1      | BD |", "|05/03 |00130    |         |1      | BD |",
                                   "|05/03 |00100    |00101    |2      | BD |"}));

    // "Imprimir Despesa": the expense code under each payables line.
    run_ = std::make_unique<IntegracaoContabil>();
    // The choices are filled in by hand because rodar has no parameter for imprimirDespesa.
    EscolhasIntegracao e;
    e.dataInicial = "01/03/2025";
    e.dataFinal = "31/03/2025";
    e.empresas = {"0001"};
    e.modo = PlanilhaContabil;
    e.tipo = "Korvane";
    e.bancoMov = e.baixaCliente = false;
    e.imprimirDespesa = true;
    ASSERT_FALSE(run_->Preparar(e));
    const ResultadoIntegracao comDespesa = run_->Executar();
    ASSERT_GE(comDespesa.linhasPlanilha.size(), 3);
    EXPECT_TRUE(comDespesa.linhasPlanilha[1].startsWith("|      |         |         |       |    |001.001"))
        << comDespesa.linhasPlanilha[1].toStdString();
    EXPECT_EQ(comDespesa.linhasPlanilha[2], SeparadorPlanilha());
}

}  // namespace
}  // namespace kv::accounting
