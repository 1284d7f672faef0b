/*
 * Drives the accounting integration from choices to result against a scratch database and a
 * temporary data folder. The posting routines live in a process-wide table keyed by name, which
 * the fixture empties and the tests refill with recorders or small lambdas, so order, skipped
 * items and failures can be seen without real postings. A test fills in the choices, calls
 * Preparar, which hands back a failure or nothing, and then Executar, whose result carries the
 * log, the failed selections and the flags. Since that table, the global configuration and the
 * local accounting tables are shared state, setup and teardown bracket each fixture test. The last
 * two tests skip the run and call the bank movement selection and the text layout functions
 * directly.
 */
#include "accounting/IntegracaoContabil.h"
#include "TitulosGravados.h"
#include "accounting/IntegrationRecords.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "finance/bank/AccountTransfer.h"
#include "finance/bank/BankMovementEntry.h"
#include "finance/bank/MovementClearing.h"
#include "platform/Registry.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"
#include "users/LoggedUser.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace kv::accounting {
namespace {

// A database with two companies, the workstation on company 0001 whose
// configuration record is its own, and the accounting base with company
// 0001 in the data folder.
class IntegracaoContabilTest : public test::DatabaseTest {
protected:
    // The settings are read first, then changed and written back, so the stored configuration
    // names the temporary folder before any table is opened there. Company 0001 is added to the
    // base because Preparar checks the destination against it: 0009, which is not added, is
    // refused further down.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        GravarConfiguracoes();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'MATRIZ', '0001')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0002', 'FILIAL', '0001')");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP) values (1, '0001')");
        LocalFiscalTables& base = LocalFiscalTables::instance();
        ASSERT_TRUE(base.AbrirArquivoEmpresa(1));
        base.empresa()->append();
        base.empresa()->setValue("CEcodemp", "0001");
        base.empresa()->setValue("CEnom", "Matriz Ltda");
        base.empresa()->post();
        base.AbrirArquivoEmpresa(2);
        // Starting from an empty table means no real posting routine can run by accident. An item
        // whose name a test does not register counts as not available and holds the text file
        // back, so tests that expect a file register even the items they do not care about.
        IntegracaoContabil::rotinas().clear();
    }
    // The recorders capture the fixture, so they must leave the shared table before it is
    // destroyed. The accounting tables are closed here too, while the data folder still exists:
    // data_ is a member and removes its folder only after TearDown.
    void TearDown() override
    {
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }
    // Origin and destination are both company 0001, over the whole of March 2025. Both settlements
    // and the bank movements run unless a test switches them off; the provisions and the
    // mercantile item stay out until a test checks them.
    EscolhasIntegracao escolhas(int modo) const
    {
        EscolhasIntegracao e;
        e.dataInicial = "01/03/2025";
        e.dataFinal = "31/03/2025";
        e.empresas = {"0001"};
        e.destino = "0001";
        e.nomeDestino = " Matriz Ltda";
        e.modo = modo;
        e.tipo = "Korvane";
        e.caminhoDados = data_.path();
        e.caminhoTexto = QDir(data_.path()).filePath("Integracao.Txt");
        return e;
    }
    // Every routine and opener records its name when it runs.
    void gravarChamadas()
    {
        // The names are string literals, so capturing the bare pointer is sound after the loop
        // ends. Inserting a name again replaces its entry, which is why tests call this first and
        // then override single routines; an overridden routine no longer leaves its name in
        // chamadas_.
        for (const char* nome :
             {"ProvFornecedor", "ProvFornecedorSimples", "ProvCliente", "ProvClienteSimples", "IntegrarBaixaDespesas",
              "IntegrarBaixaDespesasSimples", "IntegrarBaixaReceitas", "IntegrarBaixaReceitasSimples",
              "IntegrarMovimentacaoBancaria", "IntegrarMercantil", "AbrirProvisaoFornecedor", "AbrirProvisaoCliente",
              "AbrirNotas"})
            IntegracaoContabil::rotinas().insert(nome, [this, nome](IntegracaoContabil&) { chamadas_ << nome; });
    }
    QTemporaryDir data_;
    // Names in the order the routines ran. It grows until a test clears it, so one that runs
    // several integrations has to empty it between them.
    QStringList chamadas_;
};

TEST_F(IntegracaoContabilTest, TheItemsRunInTheModesOrderWithTheRoutinesTheFlagsChoose)
{
    // One row per mode: the two single-entry flags of the company's CODIGOS record and the items
    // expected after the openers.
    struct Caso {
        int modo;
        const char* simplesPagar;  // CO_PARTIDASIMPLESDESP
        const char* simplesProvReceber;
        QStringList esperado;
    };
    // In the TextoLayout2 row both flags are \"S\", yet just two routines change: the first flag
    // turns IntegrarBaixaDespesas into its Simples form and the second does the same to
    // ProvCliente. ProvFornecedor and IntegrarBaixaReceitas keep the double-entry form, so neither
    // flag may leak into its neighbour.
    const QList<Caso> casos = {
        // On-Line: no provision, even checked.
        {OnLine, "N", "N",
         {"IntegrarBaixaDespesas", "IntegrarBaixaReceitas", "IntegrarMovimentacaoBancaria", "IntegrarMercantil"}},
        {TextoLayout2, "S", "S",
         {"ProvFornecedor", "ProvClienteSimples", "IntegrarBaixaDespesasSimples", "IntegrarBaixaReceitas",
          "IntegrarMovimentacaoBancaria", "IntegrarMercantil"}},
        // The worksheet always takes the single-entry settlements.
        {PlanilhaContabil, "N", "N",
         {"ProvFornecedor", "ProvCliente", "IntegrarBaixaDespesasSimples", "IntegrarBaixaReceitasSimples",
          "IntegrarMovimentacaoBancaria", "IntegrarMercantil"}},
    };
    for (const Caso& c : casos) {
        // The flags have to be in the database before Preparar and Executar, since the run takes
        // them from there and not from the choices.
        exec(QString("update CODIGOS set CO_PARTIDASIMPLESDESP = '%1', CO_PARTIDASIMPLESPROVREC = '%2'")
                 .arg(c.simplesPagar, c.simplesProvReceber));
        gravarChamadas();
        chamadas_.clear();
        IntegracaoContabil run;
        EscolhasIntegracao e = escolhas(c.modo);
        // With all three checked, the On-Line row shows the mode itself dropping the provisions,
        // although their openers are still called.
        e.provisaoFornecedor = e.provisaoCliente = e.mercantil = true;
        ASSERT_FALSE(run.Preparar(e)) << c.modo;
        const ResultadoIntegracao r = run.Executar();
        EXPECT_TRUE(r.executada);
        // The openers run first, then the items.
        EXPECT_EQ(chamadas_.mid(0, 3),
                  QStringList({"AbrirProvisaoFornecedor", "AbrirProvisaoCliente", "AbrirNotas"}));
        // The first three names are the openers, checked above, so the items start at index 3.
        EXPECT_EQ(chamadas_.mid(3), c.esperado) << c.modo;
        EXPECT_EQ(r.planilha, c.modo == PlanilhaContabil);
        EXPECT_FALSE(run.rodando());
    }
}

TEST_F(IntegracaoContabilTest, AnUncheckedItemOrAClosedSourceDoesNotRunAndAMissingRoutineHoldsTheFileBack)
{
    gravarChamadas();
    // Removing one name after registering them all leaves the item checked but without a routine,
    // which is a different case from an unchecked item such as the bank movements below.
    IntegracaoContabil::rotinas().remove("IntegrarBaixaReceitas");
    IntegracaoContabil run;
    EscolhasIntegracao e = escolhas(TextoLayout1);
    e.bancoMov = false;
    ASSERT_FALSE(run.Preparar(e));
    const ResultadoIntegracao r = run.Executar();
    EXPECT_EQ(chamadas_, QStringList({"IntegrarBaixaDespesas"}));
    // The missing routine costs one log line, with dashes in the first two places and the item's
    // name in the third, and the run goes on to its end.
    ASSERT_EQ(r.log.size(), 1);
    EXPECT_EQ(r.log[0], LinhaLog("---", "----", "Baixa - Receitas",
                                 QString::fromUtf8("Integração deste item ainda não disponível nesta versão.")));
    EXPECT_FALSE(run.GerarArquivo);
    EXPECT_FALSE(QFile::exists(e.caminhoTexto)) << "a held-back run writes no file";
    // falhas lists selections that failed to read; an item without a routine is not one of them.
    EXPECT_TRUE(r.falhas.isEmpty());
}

TEST_F(IntegracaoContabilTest, TheTextFileIsWrittenOnlyWithoutFindingsAndAnEarlierOneStaysOtherwise)
{
    // One text record and one ordinary log line. RegistrarLinha does not count as a finding, so
    // the file is still written; RegistrarErro, used in the second run, does.
    IntegracaoContabil::rotinas().insert("IntegrarBaixaDespesas", [](IntegracaoContabil& run) {
        run.RegistrarTexto(QString::fromUtf8("05;1;2;1,00;Pagamento à vista"));
        run.RegistrarLinha(LinhaLog("D", "0001", "10", QString::fromUtf8("Lançamento OK.")));
    });
    IntegracaoContabil::rotinas().insert("IntegrarBaixaReceitas", [](IntegracaoContabil&) {});
    IntegracaoContabil::rotinas().insert("IntegrarMovimentacaoBancaria", [](IntegracaoContabil&) {});
    EscolhasIntegracao e = escolhas(TextoLayout3);
    {
        // The scope ends the first run object before its file is read back.
        IntegracaoContabil run;
        ASSERT_FALSE(run.Preparar(e));
        const ResultadoIntegracao r = run.Executar();
        EXPECT_TRUE(r.arquivoGravado);
    }
    QFile f(e.caminhoTexto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    // The accented letter must come out as the single byte E0, not as the two bytes of UTF-8, and
    // the record must end in CR LF. The space after \\xE0 also ends the hex escape in the literal.
    EXPECT_EQ(antes, QByteArray("05;1;2;1,00;Pagamento \xE0 vista\r\n"));

    // A finding in a later run leaves that file as it was.
    IntegracaoContabil::rotinas().insert("IntegrarBaixaReceitas", [](IntegracaoContabil& run) {
        run.RegistrarTexto("06;1;2;2,00;x");
        run.RegistrarErro(LinhaLog("R", "0001", "11", QString::fromUtf8("Conta crédito inválida.")));
    });
    IntegracaoContabil run;
    ASSERT_FALSE(run.Preparar(e));
    const ResultadoIntegracao r = run.Executar();
    EXPECT_FALSE(r.arquivoGravado);
    // The payables routine of the first run is still registered, so the log holds its ordinary
    // line plus the finding.
    EXPECT_EQ(r.log.size(), 2);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing with the earlier bytes catches both a truncated file and one that received the new
    // records, 05 or 06.
    EXPECT_EQ(f.readAll(), antes);
}

TEST_F(IntegracaoContabilTest, ARoutineFailingWithAnErrorEndsTheItemsButNotTheEndOfTheRun)
{
    gravarChamadas();
    IntegracaoContabil::rotinas().insert("IntegrarBaixaDespesas", [](IntegracaoContabil& run) {
        // The usage counter is raised by hand to imitate a routine that stops with the entries
        // table still in use; the end of the run has to bring it back to 0 even after an
        // exception.
        LocalAccountingTables::instance().UsoLancamentos() = 3;
        run.RegistrarLinha("antes");
        // The exception must not leave Executar: its text becomes r.erro, and the line logged just
        // before it stays in the log.
        throw std::runtime_error("disco cheio");
    });
    IntegracaoContabil run;
    ASSERT_FALSE(run.Preparar(escolhas(OnLine)));
    const ResultadoIntegracao r = run.Executar();
    EXPECT_EQ(r.erro, "disco cheio");
    EXPECT_EQ(r.log, QStringList({"antes"}));
    // The failing routine replaced its recorder and no provision is checked, so an empty list
    // means that neither the receivables nor the bank movements were reached.
    EXPECT_TRUE(chamadas_.isEmpty()) << "no item after the failing one";
    EXPECT_FALSE(run.rodando());
    EXPECT_EQ(LocalAccountingTables::instance().UsoLancamentos(), 0);
    EXPECT_EQ(LocalAccountingTables::instance().UsoPlanoContas(), 0) << "the chart opened for the run is closed";
    EXPECT_FALSE(run.DadosDestino);
    // A second run of the same object needs its own preparation.
    EXPECT_FALSE(run.Executar().executada);
}

TEST_F(IntegracaoContabilTest, TheChecksBeforeTheRunOpenNothing)
{
    gravarChamadas();
    struct Caso {
        int modo;
        const char* destino;
        const char* dataInicial;
        const char* pasta;
        const char* mensagem;
        const char* foco;
    };
    // The first and third rows carry the same wrong destination and the same wrong date. On-Line
    // answers with the destination, while TextoLayout1 answers with the date, so the order of the
    // checks depends on the mode. The last row shows that a path of one space counts as blank, and
    // that this failure names no field to focus.
    const QList<Caso> casos = {
        // The destination comes before the dates.
        {OnLine, "0009", "99/99/9999", "x", "Empresa destino inválida.", "MaskEdit1"},
        {OnLine, "", "01/03/2025", "x", "Empresa destino inválida.", "MaskEdit1"},
        {TextoLayout1, "0009", "99/99/9999", "x", "A data inicial está incorreta.", "MaEdDataInicial"},
        {OnLine, "0001", "01/03/2025", " ", "Não foi possível efetuar a integração: o diretório está em branco.", ""},
    };
    for (const Caso& c : casos) {
        EscolhasIntegracao e = escolhas(c.modo);
        e.destino = c.destino;
        e.dataInicial = c.dataInicial;
        // \"x\" stands for the temporary folder, whose path is not known when the table is
        // written. Wrapping it in a QString makes the comparison one of text and not of pointers.
        e.caminhoDados = c.pasta == QString("x") ? data_.path() : QString(c.pasta);
        IntegracaoContabil run;
        const auto falha = run.Preparar(e);
        ASSERT_TRUE(falha) << c.mensagem;
        EXPECT_EQ(falha->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(falha->foco, c.foco);
        // A refused preparation leaves the object unready, so Executar must not start.
        EXPECT_FALSE(run.Executar().executada);
    }
    EXPECT_TRUE(chamadas_.isEmpty());
    EXPECT_EQ(boxes_->count(), 0) << "the window shows the message";
}

TEST_F(IntegracaoContabilTest, TheIntegrationTypeAndItsColumnsAreFixedAtEachRun)
{
    // The same object is prepared three times without running, so each Preparar has to replace the
    // type and columns left by the one before.
    IntegracaoContabil run;
    EscolhasIntegracao e = escolhas(TextoLayout1);
    e.tipo = "Outros";
    ASSERT_FALSE(run.Preparar(e));
    EXPECT_EQ(run.TipoIntegracao, "O");
    EXPECT_EQ(run.colunas.banco, "CT_CONTACOMPLETA");
    // The type chosen is still \"Outros\" here: On-Line overrides it with \"C\" and with that
    // type's own account columns, such as CT_CTCTB in place of CT_CONTACOMPLETA.
    e.modo = OnLine;
    ASSERT_FALSE(run.Preparar(e));
    EXPECT_EQ(run.TipoIntegracao, "C");
    EXPECT_EQ(run.colunas.banco, "CT_CTCTB");
    e.modo = PlanilhaContabil;
    // An empty choice stays empty instead of falling back to a default type, and still gets the
    // CONTACOMPLETA columns.
    e.tipo = "";
    ASSERT_FALSE(run.Preparar(e));
    EXPECT_EQ(run.TipoIntegracao, "");
    EXPECT_EQ(run.colunas.fornecedor, "FO_CONTACOMPLETA");
}

TEST_F(IntegracaoContabilTest, TheSourcesAreCountedAndTheCodesReadOnceByKey)
{
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_LIBERACONTABILIDADE) values (1, '0001', 1, 'S')");
    // Settled titles of bank account 1, as the title writers write them.
    for (const auto& [pagar, registro, dia] : {std::tuple{true, 10, 20}, {true, 11, 21}, {false, 12, 22}}) {
        // Payables 10 and 11 and receivable 12 are settled on 20, 21 and 22 March, inside the
        // period, on the account released for accounting above. They give the counts 2 and 1
        // expected below.
        fixture::TituloGravado t;
        t.registro = registro;
        t.conta = 1;
        t.baixa = QDate(2025, 3, dia);
        fixture::GravarTitulo(pagar, t);
    }
    insert("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1, DS_CTDEB, DS_CONTACOMPLETA) "
           "values (?, ?, ?, ?, ?, ?, ?)",
           {7, "0001", 1, 2, "ALUGUEL", "00123", "1.1.01.001"});
    // Records what the run reports: the overall maximum, and each item as name:maximum, so one
    // comparison covers both the order and the counts.
    struct Progresso : ProgressoIntegracao {
        QList<int> maximos;
        QStringList itens;
        void maximoTotal(int m) override { maximos << m; }
        void inicioItem(const QString& nome, int m) override { itens << nome + ":" + QString::number(m); }
    } progresso;
    int linhasVistas = -1;
    // The rows and codes are looked at from inside the routine because the run releases its rows
    // at the end. The lambda holds references to locals of this test, so it must not run once the
    // body has returned.
    IntegracaoContabil::rotinas().insert("IntegrarBaixaDespesas", [&](IntegracaoContabil& run) {
        linhasVistas = int(run.BaixasPagar.linhas.size());
        const auto codigo = run.Despesas.localizar(7);
        ASSERT_TRUE(codigo);
        // The account code is kept as text: its leading zeros are part of it and would be lost in
        // a number.
        EXPECT_EQ(codigo->value("DS_CTDEB").toString(), "00123");
        EXPECT_EQ(codigo->value("DS_DESC1").toString(), "ALUGUEL");
        // A key that is not in the table gives an empty result, not a blank record.
        EXPECT_FALSE(run.Despesas.localizar(8));
    });
    IntegracaoContabil::rotinas().insert("IntegrarBaixaReceitas", [](IntegracaoContabil&) {});
    IntegracaoContabil::rotinas().insert("IntegrarMovimentacaoBancaria", [](IntegracaoContabil&) {});
    IntegracaoContabil run(&progresso);
    EscolhasIntegracao e = escolhas(TextoLayout1);
    e.empresas = {"0001", "0001"};
    ASSERT_FALSE(run.Preparar(e));
    run.Executar();
    EXPECT_EQ(linhasVistas, 2) << "a company listed twice is read once";
    // The total is 2 + 1 + 0 = 3, announced once. With the repeated company read twice, the
    // payables would count 4 and the total 6.
    EXPECT_EQ(progresso.maximos, QList<int>({3}));
    // The bank movements have no rows, yet the item is still announced, with a maximum of 0.
    EXPECT_EQ(progresso.itens, QStringList({"Baixa - Despesas:2", "Baixa - Receitas:1",
                                            QString::fromUtf8("Movimentação Bancária:0")}));
    EXPECT_TRUE(run.BaixasPagar.linhas.isEmpty()) << "the end of the run lets the rows go";
}

TEST_F(IntegracaoContabilTest, AFailingSelectionSkipsItsItemAndIsListedInTheLogHeader)
{
    gravarChamadas();
    // A client column named as the title's makes the receivables'
    // condition ambiguous: that statement alone fails.
    exec("alter table CLIENTES add TI_BAIXADO varchar(1)");
    IntegracaoContabil run;
    ASSERT_FALSE(run.Preparar(escolhas(TextoLayout1)));
    const ResultadoIntegracao r = run.Executar();
    // The receivables routine is registered and its item checked, so its absence here comes from
    // the failed selection alone; the item after it still runs.
    EXPECT_EQ(chamadas_, QStringList({"IntegrarBaixaDespesas", "IntegrarMovimentacaoBancaria"}));
    ASSERT_EQ(r.falhas.size(), 1);
    EXPECT_EQ(r.falhas[0].first, "Baixa Clientes");
    EXPECT_FALSE(r.falhas[0].second.isEmpty());
}

TEST_F(IntegracaoContabilTest, EachRunSeesWhatOthersCommittedBeforeItAndAFailedReadSpoilsNeitherRun)
{
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_LIBERACONTABILIDADE) values (1, '0001', "
         "1, 'S')");
    insert("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (?, ?, ?, ?, ?)",
           {7, "0001", 1, 2, "ALUGUEL"});
    for (const auto& [pagar, registro, baixa] :
         {std::tuple{true, 10, QDate(2025, 3, 10)}, {true, 11, QDate()}, {false, 12, QDate(2025, 3, 12)}}) {
        // Title 11 gets a null settlement date and therefore stays open; it is the one settled
        // between the two runs. Title 10 is the payable both runs see, and 12 the receivable.
        fixture::TituloGravado t;
        t.registro = registro;
        t.conta = 1;
        t.emissao = QDate(2025, 3, 1);
        t.baixa = baixa;
        t.linhas = {fixture::Linha(7, "100")};
        fixture::GravarTitulo(pagar, t);
    }
    gravarChamadas();
    // Each run that reaches a routine appends its row count, so the lists show both how many runs
    // got there and what each one saw.
    QList<int> pagar, receber;
    IntegracaoContabil::rotinas().insert("IntegrarBaixaDespesas", [&](IntegracaoContabil& run) {
        pagar << int(run.BaixasPagar.linhas.size());
    });
    IntegracaoContabil::rotinas().insert("IntegrarBaixaReceitas", [&](IntegracaoContabil& run) {
        receber << int(run.BaixasReceber.linhas.size());
    });
    // The receivables' selection fails (see above); the reads after it in
    // the same run still answer.
    exec("alter table CLIENTES add TI_BAIXADO varchar(1)");
    {
        IntegracaoContabil run;
        ASSERT_FALSE(run.Preparar(escolhas(TextoLayout1)));
        const ResultadoIntegracao r = run.Executar();
        ASSERT_EQ(r.falhas.size(), 1);
        EXPECT_EQ(r.falhas[0].first, "Baixa Clientes");
        EXPECT_TRUE(chamadas_.contains("IntegrarMovimentacaoBancaria"));
    }
    // Dropping the column makes the receivables' statement valid again, so the second run can show
    // that the earlier failure left nothing behind.
    exec("alter table CLIENTES drop TI_BAIXADO");
    // Another workstation settles the open title between the runs.
    openSecondConnection();
    // The settlement goes through a connection of its own, so the second run can see it only if
    // its reads do not reuse an older view of the data from the first.
    db::StoredProcedure sp("SP_FORTITULOS_BAIXA", db::kSecondConnection);
    sp.setParam("EMPRESA", "0001");
    sp.setParam("TITULO", 11);
    sp.setParam("DATAPAGAMENTO", QDate(2025, 3, 11));
    sp.setParam("VALORBAIXADO", Decimal::fromString("100"));
    sp.setParam("VALORTITULO", Decimal::fromString("100"));
    for (const char* zero : {"VALORJUROS", "VALORMULTA", "VALORCORRECAO", "VALORDESCONTO"})
        sp.setParam(zero, Decimal());
    sp.setParam("CONTA", 1);
    sp.setParam("CHEQUE", QString());
    sp.setParam("TP_REGISTRO", 0);
    sp.setParam("US_REGISTRO", users::loggedUser().id());
    sp.setParam("HISTORICO", QString());
    sp.setParam("DT_APURACAO_REC", QVariant());
    sp.execute();

    // A fresh object on the main connection: payable 11, settled on 11 March, now falls in the
    // period and raises the count from 1 to 2.
    IntegracaoContabil run;
    ASSERT_FALSE(run.Preparar(escolhas(TextoLayout1)));
    const ResultadoIntegracao r = run.Executar();
    EXPECT_TRUE(r.falhas.isEmpty());
    EXPECT_EQ(pagar, QList<int>({1, 2})) << "the second run sees the settlement committed after the first";
    // One entry and not two, because the first run skipped the receivables when their selection
    // failed.
    EXPECT_EQ(receber, QList<int>({1}));
}

TEST_F(IntegracaoContabilTest, BankMovementsOfTheOriginCompaniesByKindInDateOrder)
{
    // Accounts 1 and 3 of company 0001, 2 and 4 of 0002; movements written
    // by the transfer and the movement entry, each company's as its account's.
    for (const auto& [registro, empresa] : {std::pair{1, "0001"}, {2, "0002"}, {3, "0001"}, {4, "0002"}})
        insert("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) values (?, ?, ?)",
               {registro, QString::fromLatin1(empresa), registro});
    exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2) values (3, '0001', 1, 3)");
    exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2) values (2, '0001', 2, 2)");
    // Returns the records of both sides of the transfer, origem for the paying account and destino
    // for the receiving one, so the tests can name each side separately.
    auto transferir = [](int dia, int mes, const char* de, const char* para) {
        finance::bank::AccountTransfer::Transferencia t;
        t.data = QDate(2025, mes, dia);
        t.documento = QStringLiteral("T%1").arg(dia);
        t.valor = Decimal::fromString("10");
        t.contaOrigem = QLatin1String(de);
        t.contaDestino = QLatin1String(para);
        return finance::bank::AccountTransfer::gravar(t);
    };
    // A code of 0 means that none was given. The record number comes back as text, ready to be
    // joined into the keys compared below.
    auto lancar = [](bool entrada, int receita, int despesa) {
        finance::bank::BankMovementEntry::Lancamento l;
        l.contaCodigo = "1";
        l.lancamento = l.efetiva = QDate(2025, 3, 4);
        l.valor = Decimal::fromString("10");
        l.credito = entrada;
        l.receita = receita;
        l.despesa = despesa;
        return QString::number(finance::bank::BankMovementEntry::gravar(l));
    };
    const auto marco = transferir(9, 3, "1", "3");
    // Its receiving side un-cleared and cleared in April.
    const auto semDebito = transferir(2, 3, "1", "3");
    // The first call passes compensada as true with no date and takes the clearing off; the second
    // passes false with 1 April and clears the row again. The paying side keeps its March date, so
    // the two sides of one transfer now fall in different months.
    finance::bank::MovementClearing::Linha d;
    d.registros = {semDebito.destino};
    d.efetiva = QDate(2025, 3, 2);
    d.compensada = true;
    finance::bank::MovementClearing::baixarLinha(d, {}, QString());
    d.compensada = false;
    finance::bank::MovementClearing::baixarLinha(d, QDate(2025, 4, 1), QString());
    const auto filial = transferir(3, 3, "2", "4");
    const QString receita = lancar(true, 3, 0);
    lancar(false, 0, 0);  // no code
    const QString despesa = lancar(false, 0, 2);
    transferir(1, 4, "1", "3");  // next month
    // Record and account together, so a row joined to the wrong account fails the comparison even
    // when the movement itself is right.
    auto chave = [](int registro, int conta) { return QString::number(registro) + "/" + QString::number(conta); };
    auto ler = [](const SelecaoFonte& s) {
        // The lambda below keeps its own copy of the parameters and looks each one up by name as
        // the statement is bound.
        const QVariantMap p = s.parametros;
        QSqlQuery q = db::executeStatement(db::connection(), s.sql,
                                           [p](const QString& n) -> std::optional<QVariant> { return p.value(n); });
        QStringList out;
        while (q.next())
            out << q.value("MB_REGISTRO").toString() + "/" + q.value("CT_CODIGO").toString();
        return out;
    };
    const QDate ini(2025, 3, 1), fim(2025, 3, 31);
    // The transfer of the 9th was saved before that of the 2nd but is expected after it, so the
    // order must come from the date and not from the record number.
    EXPECT_EQ(ler(SelecaoMovimentacaoBancaria('C', {"0001"}, ini, fim)),
              QStringList({chave(semDebito.origem, 1), chave(marco.origem, 1)}));
    // Adding company 0002 brings in its transfer of the 3rd, which has to land between the other
    // two instead of being grouped by company.
    EXPECT_EQ(ler(SelecaoMovimentacaoBancaria('C', {"0001", "0002"}, ini, fim)),
              QStringList({chave(semDebito.origem, 1), chave(filial.origem, 2), chave(marco.origem, 1)}));
    // The receiving side of the transfer of the 2nd is missing because it was cleared again in
    // April; its paying side is still in the 'C' list above.
    EXPECT_EQ(ler(SelecaoMovimentacaoBancaria('D', {"0001"}, ini, fim)), QStringList({chave(marco.destino, 3)}));
    // A single movement needs one of its codes; the movement save keeps the
    // one it was not given null.
    EXPECT_EQ(ler(SelecaoMovimentacaoBancaria('A', {"0001"}, ini, fim)),
              QStringList({receita + "/1", despesa + "/1"}));
    // The company code must travel as a bound parameter and not as text inside the statement.
    EXPECT_FALSE(SelecaoMovimentacaoBancaria('A', {"0001"}, ini, fim).sql.contains("0001"));
    // All three kinds in one selection: each kind's rows and no others, and
    // the type's account columns only.
    QStringList cadaUm;
    // The three lists are joined kind by kind, an order the single selection need not follow, so
    // both sides are sorted before comparing. Repeated rows survive the sort, so a movement
    // returned under two kinds would show up.
    for (const char tipo : {'C', 'D', 'A'})
        cadaUm << ler(SelecaoMovimentacaoBancaria(tipo, {"0001", "0002"}, ini, fim));
    QStringList todos = ler(SelecaoMovimentacaoBancaria('*', {"0001", "0002"}, ini, fim));
    cadaUm.sort();
    todos.sort();
    EXPECT_EQ(todos, cadaUm);
    const ColunasConta contas = ColunasContaDoTipo("C");
    const QString sql = SelecaoMovimentacaoBancaria('*', {"0001"}, ini, fim, &contas).sql;
    EXPECT_TRUE(sql.contains("c.CT_CTCTB") && sql.contains("r.RE_CTCRE")) << sql.toStdString();
    EXPECT_FALSE(sql.contains("CONTACOMPLETA")) << sql.toStdString();
}

TEST(IntegracaoLayout, TheDescriptionOfEachLayoutGivesThePlacesTheRecordsUse)
{
    // Each text field gets a different value, so a field written in another's place cannot pass
    // unnoticed. No database is needed, hence a plain TEST.
    RegistroTexto r;
    r.dia = 5;
    r.mes = 3;
    r.lote = "001";
    r.documento = "DOC";
    r.contaDebito = "123";
    r.contaCredito = "456";
    r.historicoDebito1 = "HD1";
    r.historicoDebito2 = "HD2";
    r.historicoCredito1 = "HC1";
    r.historicoCredito2 = "HC2";
    r.valor = Decimal::fromString("1234.5");
    for (int layout : {1, 2}) {
        // The description counts layouts from 0 and the writer from 1, hence the minus one.
        const QList<CampoLayout> campos = DescricaoLayout(layout - 1);
        const QString registro = *GravarRegistroTexto(layout, r);
        // The record must end exactly where the last described field ends.
        EXPECT_EQ(registro.size(), campos.last().ate) << layout;
        int anterior = 0;
        QStringList textos;
        for (const CampoLayout& c : campos) {
            // Places count from 1 and include both ends, so each field must start right after the
            // one before: no gaps and no overlaps. A field from 3 to 5, for instance, has the
            // length 5 - 3 + 1 = 3.
            EXPECT_EQ(c.de, anterior + 1) << c.campo.toStdString();
            EXPECT_EQ(c.ate - c.de + 1, c.tamanho) << c.campo.toStdString();
            anterior = c.ate;
            // mid counts from 0, so the described start is lowered by one; trimming removes the
            // padding that fills the field.
            textos << registro.mid(c.de - 1, c.tamanho).trimmed();
        }
        // Layout 1 joins day and month as 05/03 and leaves out the document and the second history
        // lines; layout 2 has a field for each. Both write 1234.5 with a decimal comma and two
        // places.
        if (layout == 1)
            EXPECT_EQ(textos, QStringList({"05/03", "001", "123", "HD1", "456", "HC1", "1234,50"}));
        else
            EXPECT_EQ(textos, QStringList({"05", "03", "001", "DOC", "123", "HD1", "HD2", "456", "HC1", "HC2",
                                           "1234,50"}));
    }
    // Index 2 describes the third layout, whose records are not written here: just its description
    // is checked. Index 3 lies past the last layout and gives an empty list.
    const QList<CampoLayout> tres = DescricaoLayout(2);
    ASSERT_EQ(tres.size(), 5);
    EXPECT_EQ(tres[4].campo, QString::fromUtf8("Histórico Contábil"));
    EXPECT_EQ(tres[4].tamanho, 205);
    EXPECT_TRUE(DescricaoLayout(3).isEmpty());
}

}  // namespace
}  // namespace kv::accounting
