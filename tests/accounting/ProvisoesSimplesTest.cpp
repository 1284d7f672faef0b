/*
 * Runs the accounting integration over single-entry provisions of payables and receivables and
 * compares what comes out with literal records, log lines and worksheet rows. The fixture fills
 * the database with one company, its codes and its bank accounts. A test then writes titles, calls
 * rodar for one side and one output mode, and reads both the returned result and the integration
 * object kept in run_. That object is replaced on every run, so its records must be checked before
 * the next call. The global configuration and the local accounting tables are shared across tests,
 * hence the resets around each one.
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
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

Decimal decPs(const char* v) { return Decimal::fromString(v); }

// Single-entry provisions of both sides. Expenses: 10 rent (both accounts),
// 13 debit account only, 14 cash basis, 15 not released, 16 the discount
// code with its credit account only. Revenues: 30 no accounts, 31 credit only, 32 the
// interest code with its debit account only. Bank account 12 released (bank
// 341), 13 not released, 15 released without accounting account.
class ProvisoesSimplesTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        LerConfiguracoes();
        // The settings are read first and overridden afterwards, so that reading cannot undo the
        // temporary folder and the company code set here.
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        GravarConfiguracoes();
        IntegracaoContabil::restaurarRotinas();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'MATRIZ', '0001')");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_PARTIDASIMPLESPROVDESP, CO_PARTIDASIMPLESPROVREC, "
             "CO_DESDESPESA, CO_JURRECEITA, CO_DESCRDEB1, CO_DESCRDEB2, CO_BXCLIDESCRDEB1) values (1, '0001', 'S', "
             "'S', 16, 32, 'PROV <NDOCUMENTO>', 'FORN', 'REC <NDOCUMENTO>')");
        // A null account pointer becomes a null QVariant, so the column holds NULL instead of an
        // empty text. That is how expense 13 comes to lack a credit account and 16 a debit
        // account.
        const auto despesa = [&](int ds, int cod2, const char* deb, const char* cre, const char* liberada,
                                 const char* caixa) {
            insert("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_CTCRE, "
                   "DS_LIBERACONTABILIDADE, DS_REGIMECAIXA) values (?, '0001', 1, ?, ?, ?, ?, ?)",
                   {ds, cod2, deb ? QVariant(deb) : QVariant(), cre ? QVariant(cre) : QVariant(), liberada, caixa});
        };
        despesa(10, 1, "00100", "00101", "S", "N");
        despesa(13, 3, "00130", nullptr, "S", "N");
        despesa(14, 4, "00140", "00141", "S", "S");
        despesa(15, 5, "00150", "00151", "N", "N");
        despesa(16, 6, nullptr, "00161", "S", "N");
        const auto receita = [&](int re, const char* deb, const char* cre) {
            // RE_COD2 is the key less 30, so revenue 30 is stored as code 3 and 0. This is the
            // item that a finding later prints as 003.000.
            insert("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_CTDEB, RE_CTCRE, "
                   "RE_LIBERACONTABILIDADE) values (?, '0001', 3, ?, ?, ?, 'S')",
                   {re, re - 30, deb ? QVariant(deb) : QVariant(), cre ? QVariant(cre) : QVariant()});
        };
        receita(30, nullptr, nullptr);
        receita(31, nullptr, "00310");
        receita(32, "00320", nullptr);
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, BC_CODIGO, CT_LIBERACONTABILIDADE) "
             "values (1, '0001', 12, '00050', 341, 'S')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_LIBERACONTABILIDADE) "
             "values (2, '0001', 13, '00060', 'N')");
        // CT_CTCTB is left out and stays NULL: the account passes the release check and fails only
        // for want of an accounting account.
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_LIBERACONTABILIDADE) values (3, '0001', 15, 'S')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA) values (1, '0001', '00300')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, PL_CTA, CL_REDUZIDO) values (1, '0001', '00400', '00001')");
        // Client 2 has no PL_CTA, so a revenue that also lacks accounts finds nothing to credit.
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO) values (2, '0001', '00002')");
    }
    void TearDown() override
    {
        // The routines and the tables are reached without an instance of this fixture and would
        // outlive the test. The tables are closed here, while the temporary folder still exists,
        // since data_ is removed only when the fixture object is destroyed.
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }
    // A title of `parte` on bank account `conta`, issued on `emissao` and
    // left open, written by the title writer.
    void titulo(bool pagar, int registro, int parte, int conta, const QDate& emissao,
                const QList<QPair<int, const char*>>& linhas)
    {
        // `conta` is the CT_REGISTRO key and not the account code: 1, 2 and 3 lead to accounts 12,
        // 13 and 15. `parte` likewise picks supplier or client 1 or 2.
        fixture::TituloGravado t;
        t.registro = registro;
        t.parte = parte;
        t.conta = conta;
        t.emissao = emissao;
        for (const auto& [codigo, v] : linhas)
            t.linhas << fixture::Linha(codigo, v);
        fixture::GravarTitulo(pagar, t);
    }
    // Integrates March 2025 for company 0001 with a single item switched on: the supplier
    // provision if `pagar`, otherwise the client one. Settlements and bank movements stay off so
    // that their records cannot mix with the expected ones.
    ResultadoIntegracao rodar(int modo, bool pagar)
    {
        run_ = std::make_unique<IntegracaoContabil>();
        EscolhasIntegracao e;
        e.dataInicial = "01/03/2025";
        e.dataFinal = "31/03/2025";
        e.empresas = {"0001"};
        e.modo = modo;
        e.tipo = "Korvane";
        e.provisaoFornecedor = pagar;
        e.provisaoCliente = !pagar;
        e.baixaFornecedor = e.baixaCliente = e.bancoMov = false;
        e.caminhoTexto = arquivo();
        // Preparar has to come before Executar, and a result that tests false means the run may go
        // on. EXPECT does not stop here, so Executar runs even after a failed preparation.
        EXPECT_FALSE(run_->Preparar(e));
        return run_->Executar();
    }
    QString arquivo() const { return QDir(data_.path()).filePath("Integracao.Txt"); }
    // Cuts each record of the last run to fields 0 up to and including `ate`. The default 3 keeps
    // day, debit, credit and value, and drops the history. It needs a prior rodar, as run_ is null
    // until then.
    QStringList campos(int ate = 3) const
    {
        QStringList l;
        for (const QString& r : run_->registrosTexto)
            l << r.section(';', 0, ate);
        return l;
    }
    static QString log(const char* lado, int titulo, const char* mensagem)
    {
        return LinhaLog(lado, "0001", QString::number(titulo), QString::fromUtf8(mensagem));
    }
    QTemporaryDir data_;
    std::unique_ptr<IntegracaoContabil> run_;
};

TEST_F(ProvisoesSimplesTest, PayablesEachReleasedItemAtIssueWithTheSettlementsAccountRule)
{
    // Rent on both accounts, a debit-only code against the bank, the cash
    // basis left out, the discount debited to the bank.
    titulo(true, 1, 1, 1, QDate(2025, 3, 3), {{10, "100"}, {13, "50"}, {14, "30"}, {16, "5"}});
    titulo(true, 2, 1, 2, QDate(2025, 3, 4), {{10, "70"}});                // bank account not released
    titulo(true, 3, 1, 1, QDate(2025, 3, 5), {{15, "9"}, {10, "20"}});     // first expense not released
    titulo(true, 4, 1, 1, QDate(2025, 2, 27), {{10, "40"}});               // issued before the period
    titulo(true, 5, 1, 1, QDate(2025, 3, 6), {{10, "0"}});                 // value 0: the rule for 0 or more
    const ResultadoIntegracao r = rodar(TextoLayout3, true);
    EXPECT_EQ(run_->RotinaDoItem(ItemIntegracao::ProvisaoFornecedor), "ProvFornecedorSimples");
    // Item 13 has no credit account and takes the bank's 00050 there; item 16 has no debit account
    // and takes 00050 on that side. Title 3 loses its unreleased item but keeps the 20,00 of the
    // next one, and title 4 leaves neither record nor log line.
    EXPECT_EQ(campos(), QStringList({"03;00100;00101;100,00", "03;00130;00050;50,00", "03;00050;00161;5,00",
                                     "05;00100;00101;20,00", "06;00100;00101;0,00"}));
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Lançamento OK."), log("D", 2, "Conta Corrente Não Liberada."),
                                  log("D", 3, "Desp. Não Liberada."), log("D", 5, "Lançamento OK.")}));
    // A finding holds the file back although the records stand.
    EXPECT_FALSE(r.arquivoGravado);
    EXPECT_FALSE(QFile::exists(arquivo()));
    // Layout 3's history: the five debit template lines joined.
    EXPECT_TRUE(run_->registrosTexto[0].section(';', 4).startsWith("PROV DUP1 FORN"));

    // Layout 1 carries the bank code and both history lines; layout 2 the title.
    rodar(TextoLayout2, true);
    // An ASSERT, because the first record is indexed below and a short list must end the test
    // before that.
    ASSERT_EQ(run_->registrosTexto.size(), 5);
    // The expected line is formatted by GravarRegistroTexto itself, so this checks the field
    // values handed to layout 2 and not the column positions. The document is the title's key 1,
    // while the template's <NDOCUMENTO> became DUP1.
    RegistroTexto esperado;
    esperado.dia = 3;
    esperado.mes = 3;
    esperado.lote = "341";
    esperado.documento = "1";
    esperado.contaDebito = "00100";
    esperado.contaCredito = "00101";
    esperado.historicoDebito1 = "PROV DUP1";
    esperado.historicoCredito1 = "FORN";
    esperado.valor = decPs("100");
    EXPECT_EQ(run_->registrosTexto[0], *GravarRegistroTexto(TextoLayout2, esperado));
}

TEST_F(ProvisoesSimplesTest, ASpecialCodeGoneFromItsCodesHoldsTheTitleBackButOnThePayablesWorksheet)
{
    titulo(true, 1, 1, 1, QDate(2025, 3, 3), {{10, "100"}, {16, "5"}});
    titulo(false, 2, 1, 1, QDate(2025, 3, 3), {{31, "80"}, {32, "4"}});
    // CODIGOS still names 16 and 32 as the discount and interest codes, so after the renumbering
    // both point at rows that no longer exist. The titles were written before and keep their items
    // under the old keys.
    exec("update DESPESAS set DS_REGISTRO = 916 where DS_REGISTRO = 16");
    exec("update RECEITAS set RE_REGISTRO = 932 where RE_REGISTRO = 32");
    struct Caso {
        bool pagar;
        int modo;
        QStringList log;
        int linhas;  // records, or worksheet lines
    };
    // Even the ordinary items, 100 and 80, are held back where 0 lines are expected. On the
    // payables worksheet the rent item alone gives the 1 line.
    const QList<Caso> casos = {
        {true, TextoLayout3, {log("D", 1, "Receita de Desconto não encontrada no arquivo de receitas.")}, 0},
        // The payables worksheet does not look the special codes up.
        {true, PlanilhaContabil, {log("D", 1, "Lançamento OK.")}, 1},
        {false, TextoLayout3, {log("R", 2, "Receita de Juros não encontrada no arquivo de receitas.")}, 0},
        {false, PlanilhaContabil, {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pagar << " " << c.modo);
        const ResultadoIntegracao r = rodar(c.modo, c.pagar);
        EXPECT_EQ(r.log, c.log);
        // Worksheet detail lines are told apart by "|0", which filter finds anywhere in a line; it
        // counts matching lines, not occurrences.
        EXPECT_EQ(c.modo == PlanilhaContabil ? r.linhasPlanilha.filter("|0").size() : run_->registrosTexto.size(),
                  c.linhas);
    }
}

TEST_F(ProvisoesSimplesTest, PayablesWorksheetListsPassingTitlesAsProvisionsAndSaysOnlyOk)
{
    titulo(true, 1, 1, 1, QDate(2025, 3, 3), {{10, "100"}});
    titulo(true, 2, 1, 2, QDate(2025, 3, 4), {{10, "70"}});
    titulo(true, 3, 1, 1, QDate(2025, 3, 5), {{15, "9"}, {10, "20"}});
    const ResultadoIntegracao r = rodar(PlanilhaContabil, true);
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Lançamento OK.")}));
    QStringList linhas;
    // The prefix matches the leading zero of the day, so titles here must be issued before the
    // 10th to be counted. The cut at 41 characters ends right after the PD column; whatever
    // follows is not compared.
    for (const QString& l : r.linhasPlanilha)
        if (l.startsWith("|0"))
            linhas << l.left(41);
    // Title 2, on the unreleased bank account, vanishes without a log line. Title 3 is still
    // listed through its rent item, yet gets no OK because its first expense was refused.
    EXPECT_EQ(linhas, QStringList({"|03/03 |00100    |00101    |1      | PD |", "|05/03 |00100    |00101    |3      | PD |"}));
}

TEST_F(ProvisoesSimplesTest, ReceivablesEachItemWithTheBankAndClientAndTheirFindings)
{
    titulo(false, 7, 1, 1, QDate(2025, 3, 3), {{30, "80"}, {31, "10"}});
    // The interest code carries its debit account only: provisions credit it.
    titulo(false, 8, 1, 1, QDate(2025, 3, 4), {{30, "50"}, {32, "3"}});
    // Neither the client nor the bank account has an account.
    titulo(false, 9, 2, 3, QDate(2025, 3, 5), {{30, "7"}});
    const ResultadoIntegracao r = rodar(TextoLayout3, false);
    EXPECT_EQ(run_->RotinaDoItem(ItemIntegracao::ProvisaoCliente), "ProvClienteSimples");
    // Revenue 30 has no accounts, so the bank is debited and the client's 00400 credited; revenue
    // 31 replaces only the credit with its own 00310. Title 8 gives no record at all, not even for
    // its 50, since the missing interest account stops the whole title.
    EXPECT_EQ(campos(), QStringList({"03;00050;00400;80,00", "03;00050;00310;10,00"}));
    // Title 9 collects five findings in one pass instead of stopping at the first, and their order
    // is part of what is compared.
    EXPECT_EQ(r.log,
              QStringList({log("R", 7, "Lançamento OK."), log("R", 8, "Conta Contábil da Receita de Juros em branco."),
                           log("R", 9, "Conta Contábil da Conta Corrente em branco."),
                           log("R", 9, "Conta Contábil do Item 003.000 em branco."),
                           log("R", 9, "Conta Contábil do cliente 00002   em branco."),
                           log("R", 9, "Conta Contábil da conta 15      em branco."),
                           log("R", 9, "Conta Contábil do Cliente em branco.")}));
    EXPECT_FALSE(r.arquivoGravado);

    // On the worksheet the findings are unsaid and only the passing title is listed.
    const ResultadoIntegracao p = rodar(PlanilhaContabil, false);
    EXPECT_EQ(p.log, QStringList({log("R", 7, "Lançamento OK.")}));
    QStringList linhas;
    for (const QString& l : p.linhasPlanilha)
        if (l.startsWith("|0"))
            linhas << l.left(41);
    EXPECT_EQ(linhas, QStringList({"|03/03 |00050    |00400    |7      | PR |", "|03/03 |00050    |00310    |7      | PR |"}));
}

TEST_F(ProvisoesSimplesTest, APayableWhoseSettlementWasPostedIsNotWrittenYetStaysOnTheWorksheet)
{
    titulo(true, 1, 1, 1, QDate(2025, 3, 3), {{10, "100"}});
    titulo(true, 2, 1, 1, QDate(2025, 3, 4), {{10, "60"}});
    titulo(true, 3, 1, 1, QDate(2025, 3, 5), {{10, "30"}});
    fixture::BaixarTitulo(true, 1, QDate(2025, 4, 10));
    fixture::BaixarTitulo(true, 2, QDate(2025, 4, 10));
    // The settlement of title 1 stands among April's entries.
    LocalAccountingTables& contabil = LocalAccountingTables::instance();
    // The value is the month followed by the year, 4 and 2025. It must be set before the entries
    // file is opened so that the entry lands in April, the month of the settlement, and it is put
    // back to March before the run.
    configuracaoGlobal().mesAno = 42025;
    ASSERT_TRUE(contabil.AbrirArquivoLancamentos(1));
    contabil.TaLanca()->append();
    contabil.TaLanca()->setValue("Lc_Reg", "0000001");
    contabil.TaLanca()->setValue("Lc_Ide", "d1");
    contabil.TaLanca()->post();
    contabil.AbrirArquivoLancamentos(2);
    configuracaoGlobal().mesAno = 32025;

    const ResultadoIntegracao r = rodar(TextoLayout3, true);
    // Titles 1 and 2 were settled on the same day; the April entry is the only thing that sets
    // title 1 apart, so a settlement alone does not block the provision.
    EXPECT_EQ(r.log, QStringList({log("D", 1, "Lançamento já integrado."), log("D", 2, "Lançamento OK."),
                                  log("D", 3, "Lançamento OK.")}));
    EXPECT_EQ(campos(), QStringList({"04;00100;00101;60,00", "05;00100;00101;30,00"}));

    const ResultadoIntegracao p = rodar(PlanilhaContabil, true);
    // The worksheet goes by settlement date, the open title first.
    EXPECT_EQ(p.log, QStringList({log("D", 3, "Lançamento OK."), log("D", 2, "Lançamento OK.")}));
    int detalhes = 0;
    for (const QString& l : p.linhasPlanilha)
        detalhes += l.startsWith("|0") ? 1 : 0;
    // Three lines against two log entries: title 1 is listed on the worksheet without any message,
    // where the text layout refused it.
    EXPECT_EQ(detalhes, 3);
}

}  // namespace
}  // namespace kv::accounting
