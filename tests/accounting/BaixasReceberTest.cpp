#include "accounting/BaixasReceber.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "AuditoriaRegistros.h"
#include "BaseContabil.h"
#include "TitulosGravados.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

// Company 0001 with interest 20, fine 21 and discount 22 revenue codes, a
// sales code 10, a code 11 without accounts and a code 12 kept out of the
// accounting; bank account 1 of bank 341 and 2 without a bank; client 1 with
// an account (and a bank code of its own), client 2 without.
class BaixasReceberTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        configuracaoGlobal().mesAno = 32025;
        GravarConfiguracoes();
        IntegracaoContabil::restaurarRotinas();
        // The chart the checks search in every mode: every reduced account
        // below, postable.
        QList<fixture::ContaPlano> plano;
        for (const char* conta : {"00050", "00060", "00400", "00100", "00101", "00120", "00121", "00200", "00201",
                                  "00210", "00211", "00220", "00221"})
            plano << fixture::ContaPlano{"11101", "5", conta};
        plano << fixture::ContaPlano{"39999", "4", "00999"};
        fixture::PrepararBaseContabil("0001", plano);
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'MATRIZ', '0001')");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_JURRECEITA, CO_MULRECEITA, CO_DESRECEITA, "
             "CO_BXCLIDESCRDEB1, CO_BXCLIDESCRCRED1) values (1, '0001', 20, 21, 22, 'AVISO <CHEQUE>', "
             "'RECTO <NDOCUMENTO>')");
        const QList<QVariantList> receitas = {
            {10, 1, 1, "VENDAS", "00100", "00101", "S"}, {11, 1, 2, "SEM CONTA", QVariant(), QVariant(), "S"},
            {12, 1, 3, "FORA", "00120", "00121", "N"},   {20, 9, 1, "JUROS", "00200", "00201", "S"},
            {21, 9, 2, "MULTA", "00210", "00211", "S"},  {22, 9, 3, "DESCONTO", "00220", "00221", "S"},
        };
        for (const QVariantList& r : receitas)
            insert("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1, RE_CTDEB, RE_CTCRE, "
                   "RE_LIBERACONTABILIDADE) values (?, '0001', ?, ?, ?, ?, ?, ?)",
                   r);
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, BC_CODIGO, CT_LIBERACONTABILIDADE) "
             "values (1, '0001', 1, '00050', 341, 'S')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_LIBERACONTABILIDADE) "
             "values (2, '0001', 2, '00060', 'S')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, PL_CTA, BC_CODIGO) values (1, '0001', '00400', '999')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP) values (2, '0001')");
    }
    void TearDown() override
    {
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }
    // A settled title and its lines (code, value), written by the title
    // writer and settled on `baixa` for its value: the lines added with the
    // discount taken off.
    void titulo(int registro, int cliente, int conta, const char* aviso, const QDate& baixa,
                const QList<QPair<int, const char*>>& linhas, const QDate& emissao = {})
    {
        fixture::TituloGravado t;
        t.registro = registro;
        t.parte = cliente;
        t.conta = conta;
        t.documento = QString::fromLatin1(aviso);
        t.duplicata = QString("NF%1").arg(registro);
        t.emissao = emissao;
        t.baixa = baixa;
        t.redutores = {22};
        int n = 0;
        for (const auto& [re, v] : linhas)
            t.linhas << fixture::Linha(re, v, QString("ITEM %1").arg(++n));
        fixture::GravarTitulo(false, t);
    }
    // The settled receivables, or with `provisao` the receivables
    // provisions alone; layout 3's records as far as their value.
    QStringList rodar(int modo = TextoLayout3, const char* tipo = "Korvane", bool provisao = false)
    {
        run_ = std::make_unique<IntegracaoContabil>();
        EscolhasIntegracao e;
        e.dataInicial = "01/03/2025";
        e.dataFinal = "31/03/2025";
        e.empresas = {"0001"};
        e.modo = modo;
        e.tipo = tipo;
        e.provisaoCliente = provisao;
        e.baixaCliente = !provisao;
        e.baixaFornecedor = e.bancoMov = false;
        e.caminhoTexto = QDir(data_.path()).filePath("Integracao.Txt");
        EXPECT_FALSE(run_->Preparar(e));
        resultado_ = run_->Executar();
        QStringList out;
        for (const QString& r : run_->registrosTexto)
            out << (modo == TextoLayout3 ? r.section(';', 0, 3) : r);
        return out;
    }
    QStringList rodarProvisao(int modo, const char* tipo = "Korvane") { return rodar(modo, tipo, true); }
    static QString log(int titulo, const char* mensagem)
    {
        return LinhaLog("R", "0001", QString::number(titulo), QString::fromUtf8(mensagem));
    }
    QTemporaryDir data_;
    std::unique_ptr<IntegracaoContabil> run_;
    ResultadoIntegracao resultado_;
};

TEST_F(BaixasReceberTest, ANoticeIsOneBalancedEntryPerAccountAndDay)
{
    titulo(1, 1, 1, "A1", QDate(2025, 3, 5), {{10, "1000"}, {20, "10"}, {21, "5"}, {22, "3"}});
    titulo(2, 1, 1, "A1", QDate(2025, 3, 5), {{10, "200"}});
    titulo(4, 1, 2, "A1", QDate(2025, 3, 5), {{10, "50"}});
    titulo(5, 1, 2, "A1", QDate(2025, 3, 6), {{10, "60"}});
    EXPECT_EQ(rodar(), QStringList({// the client, interest and fine credited, the discount debited
                                    "05; ;00400;1000,00", "05; ;00201;10,00", "05; ;00211;5,00", "05;00220;;3,00",
                                    "05; ;00400;200,00", "05;00050;;1212,00",
                                    // another account, then another day
                                    "05; ;00400;50,00", "05;00060;;50,00", "06; ;00400;60,00",
                                    "06;00060;;60,00"}));
    EXPECT_EQ(resultado_.log.size(), 4);
    EXPECT_TRUE(resultado_.arquivoGravado);
    EXPECT_TRUE(run_->registrosTexto[0].contains("RECTO NF1"));
    EXPECT_TRUE(run_->registrosTexto[5].contains(";AVISO A1"));

    // Layout 2: the bank code of the bank account, not the client's; the
    // title as document of its own lines only.
    const QStringList dois = rodar(TextoLayout2);
    ASSERT_EQ(dois.size(), 10);
    EXPECT_EQ(dois[0].left(14), "0503341" + QString("1").leftJustified(7));
    EXPECT_EQ(dois[5].left(14), "0503341" + QString(7, ' '));
    EXPECT_EQ(dois[7].mid(4, 3), "001");
}

TEST_F(BaixasReceberTest, ASecondLineOfACodeIsNotWrittenAndTheClientKeepsIt)
{
    titulo(1, 1, 1, "A1", QDate(2025, 3, 5), {{10, "100"}, {20, "4"}, {20, "6"}});
    EXPECT_EQ(rodar(), QStringList({"05; ;00400;106,00", "05; ;00201;4,00", "05;00050;;110,00"}));
    EXPECT_EQ(resultado_.log, QStringList({log(1, "Lançamento OK.")}));
    EXPECT_TRUE(resultado_.arquivoGravado);
    rodar(TextoLayout2);
    fixture::AuditarRegistrosTexto(run_->registrosTexto, false, false);
}

TEST_F(BaixasReceberTest, TheThreeLayoutsOfBothTypesAndTheWorksheetAsGoldenFiles)
{
    // A notice of two titles with interest, fine and discount, another bank
    // account, another day, a client without account; full accounts for
    // "Outros".
    exec("update RECEITAS set RE_CONTACOMPLETA = '4.1.' || RE_REGISTRO, RE_CONTACOMPLETACRED = '4.2.' || RE_REGISTRO "
         "where RE_CTDEB is not null");
    exec("update CONTAS set CT_CONTACOMPLETA = '1.1.0' || CT_CODIGO");
    exec("update CLIENTES set CL_CONTACOMPLETA = '1.2.01' where CFCODIGO = 1");
    titulo(1, 1, 1, "A1", QDate(2025, 3, 5), {{10, "1000"}, {20, "10"}, {21, "5"}, {22, "3"}});
    titulo(2, 1, 1, "A1", QDate(2025, 3, 5), {{10, "200"}});
    titulo(4, 1, 2, "A2", QDate(2025, 3, 5), {{10, "50"}});
    titulo(5, 2, 2, "A3", QDate(2025, 3, 6), {{10, "60.25"}});
    fixture::CompararLayouts(
        "baixas_receber_", QDir(data_.path()).filePath("Integracao.Txt"),
        [this](int modo, const char* tipo) {
            rodar(modo, tipo);
            EXPECT_TRUE(resultado_.arquivoGravado) << resultado_.log.join('\n').toStdString();
            if (modo == TextoLayout2)
                fixture::AuditarRegistrosTexto(run_->registrosTexto, false, false);
            return resultado_.arquivoGravado;
        },
        [this] {
            rodar(PlanilhaContabil);
            return resultado_.linhasPlanilha;
        });
}

TEST_F(BaixasReceberTest, AClientWithoutAccountTakesItsRevenueLinesAndAnUnbalancedEntryIsRefused)
{
    // A negative line is a debit of the code's debit account.
    titulo(1, 2, 1, "B", QDate(2025, 3, 5), {{10, "100"}, {10, "-20"}});
    EXPECT_EQ(rodar(), QStringList({"05;;00101;100,00", "05;00100;;20,00", "05;00050;;80,00"}));
    EXPECT_TRUE(resultado_.arquivoGravado);

    struct Caso {
        int cliente;
        QList<QPair<int, const char*>> linhas;
        const char* mensagem;
    };
    const QList<Caso> casos = {
        // A line kept out of the accounting still counts in the bank's side.
        {2, {{10, "100"}, {12, "30"}}, "Lançamento não confere: débito 130,00, crédito 100,00."},
        // A title of total 0 writes no line of its own.
        {1, {{20, "7"}}, "Lançamento não confere: débito 7,00, crédito 0,00."},
    };
    for (const Caso& c : casos) {
        exec("delete from CLITITITENS");
        exec("delete from CLITITULOS");
        titulo(1, c.cliente, 1, "B", QDate(2025, 3, 5), c.linhas);
        EXPECT_TRUE(rodar().isEmpty()) << c.mensagem;
        EXPECT_EQ(resultado_.log, QStringList({log(1, "Lançamento OK."), log(1, c.mensagem)}));
        EXPECT_FALSE(resultado_.arquivoGravado);
    }
}

TEST_F(BaixasReceberTest, ANoticeWhoseMoneyAddsUpToZeroWritesItsLinesAndTheBankOnlyAtAChange)
{
    // A sale of 10 wholly discounted: nothing came into the bank, yet the
    // client is credited and the discount debited.
    const QList<QPair<int, const char*>> descontado = {{10, "10"}, {22, "10"}};
    struct Caso {
        const char* nome;
        int conta;  // of the notice's second title
        QStringList registros;
    };
    const QList<Caso> casos = {
        {"the notice's last entry", 0, {"05; ;00400;10,00", "05;00220;;10,00"}},
        {"a change of account", 2,
         {"05; ;00400;10,00", "05;00220;;10,00", "05;00050;;0,00", "05; ;00400;50,00", "05;00060;;50,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("delete from CLITITITENS");
        exec("delete from CLITITULOS");
        titulo(1, 1, 1, "Z", QDate(2025, 3, 5), descontado);
        if (c.conta)
            titulo(2, 1, c.conta, "Z", QDate(2025, 3, 5), {{10, "50"}});
        EXPECT_EQ(rodar(), c.registros);
        EXPECT_TRUE(resultado_.arquivoGravado) << resultado_.log.join('\n').toStdString();
    }
}

TEST_F(BaixasReceberTest, TheClientLinesHistoryReadsTheTitlesOwnRevenueCodeInTheTextAndTheWorksheet)
{
    exec("update CODIGOS set CO_BXCLIDESCRCRED1 = 'RECTO <NDOCUMENTO> <HISTORICOCONTABIL>'");
    exec("update RECEITAS set RE_DESC2 = RE_DESC1");
    // Lines of the sales code, whose accounting history must not reach the
    // client line through them.
    titulo(1, 1, 1, "H", QDate(2025, 3, 5), {{10, "100"}, {20, "4"}}, QDate(2025, 3, 2));
    titulo(2, 1, 1, "H", QDate(2025, 3, 5), {{10, "50"}}, QDate(2025, 3, 2));
    titulo(3, 1, 1, "H", QDate(2025, 3, 5), {{10, "30"}}, QDate(2025, 3, 2));
    // The title writers leave the title's own revenue code empty (title 1);
    // the column is set here for the codes the history reads: one of the
    // revenues (title 2) and one missing from them (title 3), whose tag is
    // empty rather than the text of the line before.
    exec("update CLITITULOS set RE_REGISTRO = 11 where TI_REGISTRO = 2");
    exec("update CLITITULOS set RE_REGISTRO = 99 where TI_REGISTRO = 3");
    const QStringList titulos = {"RECTO NF1", "RECTO NF1 JUROS", "RECTO NF2 SEM CONTA", "RECTO NF3"};

    rodar(TextoLayout1);
    QStringList historicos;
    for (const QString& r : run_->registrosTexto)
        historicos << (r.mid(23, 49) + r.mid(87, 49)).trimmed();
    EXPECT_EQ(historicos, titulos + QStringList{"AVISO H"});
    EXPECT_TRUE(resultado_.arquivoGravado);

    // The provisions' worksheet, from the same routine.
    rodarProvisao(PlanilhaContabil);
    historicos.clear();
    for (const QString& l : resultado_.linhasPlanilha)
        if (l.startsWith("|0"))
            historicos << l.mid(41, 77).trimmed();
    EXPECT_EQ(historicos, titulos);
}

TEST_F(BaixasReceberTest, TheChecksSearchTheChartOnTheReducedCodesInEveryMode)
{
    exec("update RECEITAS set RE_CONTACOMPLETA = '4.1.' || RE_REGISTRO, RE_CONTACOMPLETACRED = '4.2.' || RE_REGISTRO "
         "where RE_CTDEB is not null");
    exec("update CONTAS set CT_CONTACOMPLETA = '1.1.0' || CT_CODIGO");
    exec("update CLIENTES set CL_CONTACOMPLETA = '1.2.01' where CFCODIGO = 1");
    titulo(1, 1, 1, "C", QDate(2025, 3, 5), {{10, "100"}, {20, "4"}}, QDate(2025, 3, 2));
    struct Caso {
        const char* nome;
        int modo;
        const char* tipo;
        bool provisao;
        const char* mudanca;
        const char* desfazer;
        const char* mensagem;  // none: the title passes
    };
    const QList<Caso> casos = {
        {"a bank account missing from the chart", TextoLayout1, "Korvane", false,
         "update CONTAS set CT_CTCTB = '00070' where CT_REGISTRO = 1",
         "update CONTAS set CT_CTCTB = '00050' where CT_REGISTRO = 1", "Conta Contábil da Conta Corrente inválida."},
        {"a client of another grade, no closing full stop", TextoLayout3, "Korvane", true,
         "update CLIENTES set PL_CTA = '00999' where CFCODIGO = 1",
         "update CLIENTES set PL_CTA = '00400' where CFCODIGO = 1",
         "Conta Contábil do Cliente com grau inválido. Esperado grau \"5\", encontrado grau \"4\""},
        // The full codes of "Outros" are written; the chart is searched for
        // the reduced ones, which it holds.
        {"the interest of the type Outros", TextoLayout2, "Outros", true, "select 1 from RDB$DATABASE",
         "select 1 from RDB$DATABASE", nullptr},
        {"an interest account missing from the chart", TextoLayout1, "Outros", false,
         "update RECEITAS set RE_CTCRE = '00777' where RE_REGISTRO = 20",
         "update RECEITAS set RE_CTCRE = '00201' where RE_REGISTRO = 20",
         "Conta Contábil da Receita de Juros inválida."},
        // The worksheet holds the title back without a word.
        {"on the worksheet", PlanilhaContabil, "Korvane", true,
         "update RECEITAS set RE_CTCRE = '00777' where RE_REGISTRO = 20",
         "update RECEITAS set RE_CTCRE = '00201' where RE_REGISTRO = 20", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(c.mudanca);
        if (c.provisao)
            rodarProvisao(c.modo, c.tipo);
        else
            rodar(c.modo, c.tipo);
        exec(c.desfazer);
        if (!c.mensagem) {
            EXPECT_EQ(resultado_.log, QStringList({log(1, "Lançamento OK.")}));
            EXPECT_EQ(run_->registrosTexto.size(), 3);
            EXPECT_TRUE(resultado_.arquivoGravado);
            continue;
        }
        EXPECT_EQ(resultado_.log, *c.mensagem ? QStringList({log(1, c.mensagem)}) : QStringList());
        EXPECT_TRUE(run_->registrosTexto.isEmpty());
        EXPECT_TRUE(resultado_.linhasPlanilha.filter("|0").isEmpty());
        EXPECT_FALSE(resultado_.arquivoGravado);
    }
}

TEST_F(BaixasReceberTest, ATitleFailingItsChecksHoldsItsNoticeBack)
{
    struct Caso {
        int cliente;
        QList<QPair<int, const char*>> linhas;
        QStringList mensagens;
    };
    const QList<Caso> casos = {
        {2, {{11, "40"}}, {log(2, "Conta Contábil do Item 001.002 em branco."), log(2, "Conta Contábil do Cliente em branco.")}},
        {1, {{10, "40"}, {20, "0"}}, {log(2, "Lançamento OK.")}},
    };
    for (const Caso& c : casos) {
        exec("delete from CLITITITENS");
        exec("delete from CLITITULOS");
        exec("update RECEITAS set RE_CTCRE = " + QString(c.cliente == 1 ? "null" : "'00201'") + " where RE_REGISTRO = 20");
        titulo(1, 1, 1, "N", QDate(2025, 3, 5), {{10, "100"}});
        titulo(2, c.cliente, 1, "N", QDate(2025, 3, 5), c.linhas);
        titulo(3, 1, 1, "O", QDate(2025, 3, 5), {{10, "70"}});
        const QStringList linhas = rodar();
        QStringList esperado = {log(1, "Lançamento OK.")};
        if (c.cliente == 1)
            esperado << log(2, "Conta Contábil da Receita de Juros em branco.");
        else
            esperado << c.mensagens;
        esperado << log(3, "Lançamento OK.");
        EXPECT_EQ(resultado_.log, esperado);
        EXPECT_EQ(linhas, QStringList({"05; ;00400;70,00", "05;00050;;70,00"})) << "only the other notice";
    }
}

TEST_F(BaixasReceberTest, AFineWhoseCodeHasGoneFromTheRevenuesHoldsItsNoticeBackInSettlementsAndProvisions)
{
    titulo(1, 1, 1, "N", QDate(2025, 3, 5), {{10, "100"}, {21, "5"}}, QDate(2025, 3, 2));
    titulo(2, 1, 1, "O", QDate(2025, 3, 5), {{10, "70"}}, QDate(2025, 3, 2));
    exec("update RECEITAS set RE_REGISTRO = 921 where RE_REGISTRO = 21");
    for (const bool provisao : {false, true}) {
        SCOPED_TRACE(provisao ? "provision" : "settlement");
        const QStringList linhas = rodar(TextoLayout3, "Korvane", provisao);
        EXPECT_EQ(resultado_.log, QStringList({log(1, "Receita de Multa não encontrada no arquivo de receitas."),
                                               log(2, "Lançamento OK.")}));
        EXPECT_EQ(linhas.size(), 2) << "only the other notice";
        EXPECT_FALSE(resultado_.arquivoGravado);
    }
}

TEST_F(BaixasReceberTest, TheProvisionsThreeLayoutsOfBothTypesAndTheWorksheetAsGoldenFiles)
{
    // A notice of two titles with interest, fine and discount issued on one
    // day, one of them settled; another bank account; another day; a client
    // without account, one of whose lines is negative; a title issued
    // before the period.
    exec("update RECEITAS set RE_CONTACOMPLETA = '4.1.' || RE_REGISTRO, RE_CONTACOMPLETACRED = '4.2.' || RE_REGISTRO "
         "where RE_CTDEB is not null");
    exec("update CONTAS set CT_CONTACOMPLETA = '1.1.0' || CT_CODIGO");
    exec("update CLIENTES set CL_CONTACOMPLETA = '1.2.01' where CFCODIGO = 1");
    titulo(1, 1, 1, "P1", QDate(2025, 4, 2), {{10, "1000"}, {20, "10"}, {21, "5"}, {22, "3"}}, QDate(2025, 3, 3));
    titulo(2, 1, 1, "P1", QDate(), {{10, "200"}}, QDate(2025, 3, 3));
    titulo(3, 1, 2, "P1", QDate(), {{10, "50"}}, QDate(2025, 3, 3));
    titulo(4, 1, 2, "P1", QDate(), {{10, "70.10"}}, QDate(2025, 3, 4));
    titulo(5, 2, 1, "P2", QDate(), {{10, "60.25"}, {10, "-0.25"}}, QDate(2025, 3, 6));
    titulo(6, 1, 1, "P2", QDate(2025, 3, 6), {{10, "40"}}, QDate(2025, 2, 28));
    fixture::CompararLayouts(
        "provisoes_receber_", QDir(data_.path()).filePath("Integracao.Txt"),
        [this](int modo, const char* tipo) {
            rodarProvisao(modo, tipo);
            if (modo == TextoLayout2)
                fixture::AuditarRegistrosTexto(run_->registrosTexto, false, true);
            EXPECT_EQ(resultado_.log.size(), 5);
            EXPECT_TRUE(resultado_.arquivoGravado) << resultado_.log.join('\n').toStdString();
            return resultado_.arquivoGravado;
        },
        [this] {
            rodarProvisao(PlanilhaContabil);
            return resultado_.linhasPlanilha;
        });
}

TEST_F(BaixasReceberTest, ProvisionsBookTheTitlesIssuedInThePeriodAtTheirIssueDate)
{
    titulo(1, 1, 1, "P", QDate(2025, 4, 10), {{10, "1000"}, {20, "10"}}, QDate(2025, 3, 2));
    titulo(2, 1, 1, "P", QDate(2025, 4, 10), {{10, "200"}}, QDate(2025, 3, 2));
    titulo(3, 1, 1, "P", QDate(2025, 4, 10), {{10, "50"}}, QDate(2025, 2, 27));
    rodarProvisao(TextoLayout3);
    QStringList linhas;
    for (const QString& r : run_->registrosTexto)
        linhas << r.section(';', 0, 3);
    // Issued before the period: not provisioned, though settled inside it.
    EXPECT_EQ(linhas, QStringList({"02; ;00400;1000,00", "02; ;00201;10,00", "02; ;00400;200,00",
                                   "02;00050;;1210,00"}));
    EXPECT_TRUE(resultado_.arquivoGravado);

    // The worksheet: the title lines as "PR", no bank line.
    rodarProvisao(PlanilhaContabil);
    QStringList planilha;
    for (const QString& l : resultado_.linhasPlanilha)
        if (l.startsWith("|0"))
            planilha << l.left(41);
    EXPECT_EQ(planilha, QStringList({"|02/03 |         |00400    |1      | PR |", "|02/03 |         |00201    |1      | PR |",
                                     "|02/03 |         |00400    |2      | PR |"}));
}

TEST_F(BaixasReceberTest, TheProvisionsWorksheetChecksNoLineOfAClientWithoutAccount)
{
    // A client without account whose line's code has no accounts.
    titulo(1, 2, 1, "W", QDate(), {{11, "15"}}, QDate(2025, 3, 3));
    rodarProvisao(TextoLayout3);
    EXPECT_EQ(resultado_.log, QStringList({log(1, "Conta Contábil do Item 001.002 em branco."),
                                           log(1, "Conta Contábil do Cliente em branco.")}));
    EXPECT_TRUE(run_->registrosTexto.isEmpty());
    EXPECT_FALSE(resultado_.arquivoGravado);

    // The worksheet lists it as it is.
    rodarProvisao(PlanilhaContabil);
    EXPECT_EQ(resultado_.log, QStringList({log(1, "Lançamento OK.")}));
    QStringList planilha;
    for (const QString& l : resultado_.linhasPlanilha)
        if (l.startsWith("|0"))
            planilha << l.left(41);
    EXPECT_EQ(planilha, QStringList({"|03/03 |         |         |1      | PR |"}));
}

TEST_F(BaixasReceberTest, AProvisionThatDoesNotBalanceOrASelectionThatFailsHoldsTheFileBack)
{
    // A client without account whose only line is kept out of the accounting:
    // nothing to set against the bank.
    titulo(1, 2, 1, "U", QDate(), {{12, "30"}}, QDate(2025, 3, 3));
    titulo(2, 1, 1, "V", QDate(), {{10, "20"}}, QDate(2025, 3, 4));
    rodarProvisao(TextoLayout3);
    // The notice is written, or refused, when the next one begins.
    EXPECT_EQ(resultado_.log, QStringList({log(1, "Lançamento OK."),
                                           log(1, "Lançamento não confere: débito 30,00, crédito 0,00."),
                                           log(2, "Lançamento OK.")}));
    EXPECT_EQ(run_->registrosTexto.size(), 2) << "the other notice stands";
    EXPECT_FALSE(resultado_.arquivoGravado);

    // A bank-account column named as the title's makes the issue date
    // ambiguous: the selection fails, named in the log's header.
    exec("alter table CONTAS add TI_DTAEMISSAO date");
    rodarProvisao(TextoLayout1);
    ASSERT_EQ(resultado_.falhas.size(), 1);
    EXPECT_EQ(resultado_.falhas[0].first, QString::fromUtf8("Provisão Receitas"));
    EXPECT_TRUE(run_->registrosTexto.isEmpty());
    EXPECT_FALSE(resultado_.arquivoGravado);
}

}  // namespace
}  // namespace kv::accounting
