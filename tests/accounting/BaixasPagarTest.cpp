#include "accounting/BaixasPagar.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "AuditoriaRegistros.h"
#include "TitulosGravados.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <tuple>

namespace kv::accounting {
namespace {

// Company 0001 with interest 20, fine 21 and discount 22 configured, a rent
// code 10, two bank accounts (1 of bank 341, 2 without a bank) and two
// suppliers, 1 with an account and 2 without.
class BaixasPagarTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        GravarConfiguracoes();
        IntegracaoContabil::restaurarRotinas();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'MATRIZ', '0001')");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_JURDESPESA, CO_MULDESPESA, CO_DESDESPESA, "
             "CO_DESCRDEB1, CO_DESCRCRED1, CO_DESCRCRED2) values (1, '0001', 20, 21, 22, 'PAGTO <NDOCUMENTO>', "
             "'CHEQUE <CHEQUE>', '<DTABAIXA>')");
        // key, code 1, code 2, description, debit, credit, full debit, full credit, released
        const QList<QVariantList> despesas = {
            {10, 1, 1, "ALUGUEL", "00100", "00101", "3.1.01", "3.1.02", "S"},
            {11, 1, 2, "SEM CONTA", QVariant(), QVariant(), QVariant(), QVariant(), "S"},
            {12, 1, 3, "RETIDO", "00120", "00121", "3.1.20", "3.1.21", "N"},
            {20, 9, 1, "JUROS", "00200", "00201", "3.9.01", "3.9.02", "S"},
            {21, 9, 2, "MULTA", "00210", "00211", "3.9.11", "3.9.12", "S"},
            {22, 9, 3, "DESCONTO", "00220", "00221", "3.9.21", "3.9.22", "S"},
        };
        for (const QVariantList& d : despesas)
            insert("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1, DS_CTDEB, DS_CTCRE, "
                   "DS_CONTACOMPLETA, DS_CONTACOMPLETACRED, DS_LIBERACONTABILIDADE) "
                   "values (?, '0001', ?, ?, ?, ?, ?, ?, ?, ?)",
                   d);
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_CONTACOMPLETA, BC_CODIGO, "
             "CT_LIBERACONTABILIDADE) values (1, '0001', 1, '00050', '1.1.05', 341, 'S')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_CONTACOMPLETA, "
             "CT_LIBERACONTABILIDADE) values (2, '0001', 2, '00060', '1.1.06', 'S')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_LIBERACONTABILIDADE) "
             "values (3, '0001', 3, 'S')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA, FO_CONTACOMPLETA) "
             "values (1, '0001', '00300', '2.1.01')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP) values (2, '0001')");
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
    void titulo(int registro, int fornecedor, int conta, const char* cheque, const QDate& baixa,
                const QList<QPair<int, const char*>>& linhas)
    {
        fixture::TituloGravado t;
        t.registro = registro;
        t.parte = fornecedor;
        t.conta = conta;
        t.documento = QString::fromLatin1(cheque);
        t.baixa = baixa;
        t.redutores = {22};
        int n = 0;
        for (const auto& [ds, v] : linhas)
            t.linhas << fixture::Linha(ds, v, QString("LINHA %1").arg(++n));
        fixture::GravarTitulo(true, t);
    }
    ResultadoIntegracao rodar(int modo, const char* tipo = "Korvane")
    {
        run_ = std::make_unique<IntegracaoContabil>();
        EscolhasIntegracao e;
        e.dataInicial = "01/03/2025";
        e.dataFinal = "31/03/2025";
        e.empresas = {"0001"};
        e.modo = modo;
        e.tipo = tipo;
        e.baixaCliente = e.bancoMov = false;
        e.caminhoTexto = QDir(data_.path()).filePath("Integracao.Txt");
        const auto falha = run_->Preparar(e);
        EXPECT_FALSE(falha) << (falha ? falha->mensagem.toStdString() : "");
        return run_->Executar();
    }
    static QString log(const char* titulo, const QString& mensagem)
    {
        return LinhaLog("D", "0001", titulo, mensagem);
    }
    QTemporaryDir data_;
    std::unique_ptr<IntegracaoContabil> run_;
};

TEST_F(BaixasPagarTest, ATitleWithInterestFineAndDiscountIsOneBalancedEntry)
{
    titulo(1, 1, 1, "123", QDate(2025, 3, 5), {{10, "1000"}, {20, "10"}, {21, "5"}, {22, "3"}});
    const ResultadoIntegracao r = rodar(TextoLayout3);
    EXPECT_EQ(r.log, QStringList({log("1", QString::fromUtf8("Lançamento OK."))}));
    EXPECT_TRUE(r.arquivoGravado);
    const QStringList registros = run_->registrosTexto;
    ASSERT_EQ(registros.size(), 5);
    // Debits 1.000,00 + 10,00 + 5,00; credits 3,00 + the bank's 1.012,00.
    const QStringList inicio = {"05;00300;;1000,00;PAGTO DUP1", "05;00200;;10,00;PAGTO DUP1",
                                "05;00210;;5,00;PAGTO DUP1", "05;;00221;3,00;  CHEQUE 123 05/03/2025",
                                "05;;00050;1012,00;  CHEQUE 123 05/03/2025"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(registros[i].startsWith(inicio[i])) << registros[i].toStdString();

    // Layout 1 of the same entry, the bank's code in front of the accounts.
    rodar(TextoLayout1);
    ASSERT_EQ(run_->registrosTexto.size(), 5);
    EXPECT_EQ(run_->registrosTexto[0], "05/03341" + QString("00300").leftJustified(15) +
                                           QString("PAGTO DUP1").leftJustified(49) + QString(15, ' ') +
                                           QString(49, ' ') + QString("1000,00").rightJustified(16));
    EXPECT_EQ(run_->registrosTexto[4].mid(0, 23), "05/03341" + QString(15, ' '));
    EXPECT_EQ(run_->registrosTexto[4].mid(72, 15), QString("00050").leftJustified(15));
    EXPECT_EQ(run_->registrosTexto[4].right(16), QString("1012,00").rightJustified(16));

    // Layout 2: the title's number as document, the full codes of "Outros".
    rodar(TextoLayout2, "Outros");
    ASSERT_EQ(run_->registrosTexto.size(), 5);
    EXPECT_EQ(run_->registrosTexto[0].mid(0, 32), "0503341" + QString("1").leftJustified(7) +
                                                      QString("2.1.01").leftJustified(18));
    EXPECT_EQ(run_->registrosTexto[4].mid(7, 7), QString(7, ' ')) << "a bank record has no document";
    EXPECT_EQ(run_->registrosTexto[4].mid(132, 18), QString("1.1.05").leftJustified(18));
}

TEST_F(BaixasPagarTest, ALineReleasedByTheNetValueCarriesTheTitlesValueAndTheSupplierTheRest)
{
    // The title of 1.012,00 (1.000,00, interest 10,00, fine 5,00, discount
    // 3,00) and its variants; the bank pays TI_VLRTITULO and the supplier
    // takes what the other lines leave of it.
    struct Caso {
        const char* nome;
        int fornecedor;
        QList<QPair<int, const char*>> linhas;
        QList<int> liquido;  // codes released by the title's net value
        QStringList registros;
        const char* naoConfere = nullptr;
    };
    const QList<QPair<int, const char*>> completo = {{10, "1000"}, {20, "10"}, {21, "5"}, {22, "3"}};
    const QList<Caso> casos = {
        // Interest of 1.012,00 and fine of 5,00 against the bank's 1.012,00
        // and the discount's 3,00: the supplier is credited the 2,00 left.
        {"interest by the net value", 1, completo, {20},
         {"05;;00300;2,00", "05;00200;;1012,00", "05;00210;;5,00", "05;;00221;3,00", "05;;00050;1012,00"}},
        {"discount by the net value", 1, completo, {22},
         {"05;00300;;2009,00", "05;00200;;10,00", "05;00210;;5,00", "05;;00221;1012,00", "05;;00050;1012,00"}},
        // The interest line carries the whole title: nothing is left.
        {"the only special line by the net value", 1, {{10, "1000"}, {20, "10"}}, {20},
         {"05;00300;;0,00", "05;00200;;1010,00", "05;;00050;1010,00"}},
        // A second line of a code is not written; the supplier keeps it.
        {"a second interest line", 1, {{10, "1000"}, {20, "10"}, {20, "7"}}, {},
         {"05;00300;;1007,00", "05;00200;;10,00", "05;;00050;1017,00"}},
        // Without a supplier account the expense lines keep their own
        // amounts beside the net value: nothing can balance the bank.
        {"a supplier without account", 2, {{10, "1000"}, {20, "10"}}, {20}, {},
         "Lançamento não confere: débito 2.010,00, crédito 1.010,00."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("delete from FORTITITENS");
        exec("delete from FORTITULOS");
        exec("update DESPESAS set DS_LIB_PELOVLRLIQUIDO = 'N'");
        for (int ds : c.liquido)
            exec(QString("update DESPESAS set DS_LIB_PELOVLRLIQUIDO = 'S' where DS_REGISTRO = %1").arg(ds));
        titulo(1, c.fornecedor, 1, "123", QDate(2025, 3, 5), c.linhas);
        const ResultadoIntegracao r = rodar(TextoLayout3);
        QStringList log = {this->log("1", QString::fromUtf8("Lançamento OK."))};
        if (c.naoConfere)
            log << this->log("1", QString::fromUtf8(c.naoConfere));
        EXPECT_EQ(r.log, log);
        QStringList linhas;
        for (const QString& reg : run_->registrosTexto)
            linhas << reg.section(';', 0, 3);
        EXPECT_EQ(linhas, c.registros);
        EXPECT_EQ(r.arquivoGravado, !c.naoConfere);
        rodar(TextoLayout2);
        fixture::AuditarRegistrosTexto(run_->registrosTexto, true, false);
    }
}

TEST_F(BaixasPagarTest, ATitleFailingItsChecksHoldsItsWholeChequeGroupBack)
{
    struct Caso {
        int fornecedor, conta;
        QList<QPair<int, const char*>> linhas;
        QStringList mensagens;  // of the second title
        // Run once the titles are written, and undone after the run.
        const char* mudanca = "select 1 from RDB$DATABASE";
        const char* desfazer = "select 1 from RDB$DATABASE";
    };
    const QList<Caso> casos = {
        {1, 3, {{10, "50"}}, {QString::fromUtf8("Conta Contábil da Conta Corrente em branco.")}},
        {2, 1, {{11, "50"}, {10, "5"}},
         {QString::fromUtf8("Conta Contábil do Item 001.002 em branco."),
          QString::fromUtf8("Conta Contábil do Fornecedor em branco.")}},
        // A fine line whose code has gone from the expense codes.
        {1, 1, {{10, "50"}, {21, "5"}}, {QString::fromUtf8("Receita de Multa não encontrada no arquivo de receitas.")},
         "update DESPESAS set DS_REGISTRO = 921 where DS_REGISTRO = 21",
         "update DESPESAS set DS_REGISTRO = 21 where DS_REGISTRO = 921"},
        {1, 1, {{10, "50"}, {20, "2"}}, {QString::fromUtf8("Conta Contábil da Receita de Juros em branco.")},
         "update DESPESAS set DS_CTDEB = null where DS_REGISTRO = 20",
         "update DESPESAS set DS_CTDEB = '00200' where DS_REGISTRO = 20"},
    };
    int registro = 0;
    for (const Caso& c : casos) {
        exec("delete from FORTITITENS");
        exec("delete from FORTITULOS");
        const int a = ++registro, b = ++registro, outro = ++registro;
        titulo(a, 1, 1, "777", QDate(2025, 3, 5), {{10, "100"}});
        titulo(b, c.fornecedor, c.conta, "777", QDate(2025, 3, 5), c.linhas);
        titulo(outro, 1, 1, "778", QDate(2025, 3, 6), {{10, "40"}});
        exec(c.mudanca);
        const ResultadoIntegracao r = rodar(TextoLayout3);
        exec(c.desfazer);
        QStringList esperado = {log(QByteArray::number(a), QString::fromUtf8("Lançamento OK."))};
        for (const QString& m : c.mensagens)
            esperado << log(QByteArray::number(b), m);
        esperado << log(QByteArray::number(outro), QString::fromUtf8("Lançamento OK."));
        EXPECT_EQ(r.log, esperado);
        // Only the other cheque's entry, and no file.
        ASSERT_EQ(run_->registrosTexto.size(), 2);
        EXPECT_TRUE(run_->registrosTexto[0].startsWith("06;00300;;40,00;"));
        EXPECT_FALSE(r.arquivoGravado);
        EXPECT_FALSE(run_->GerarArquivo);
    }
}

TEST_F(BaixasPagarTest, AGroupOfTwoDaysOrTwoAccountsGivesAnEntryEach)
{
    // Without a cheque: one group; two days, then another account.
    titulo(1, 1, 1, "", QDate(2025, 3, 5), {{10, "100"}});
    titulo(2, 1, 1, "", QDate(2025, 3, 5), {{10, "20"}});
    titulo(3, 1, 1, "", QDate(2025, 3, 6), {{10, "30"}});
    titulo(4, 1, 2, "", QDate(2025, 3, 6), {{10, "40"}});
    rodar(TextoLayout3);
    QStringList linhas;
    for (const QString& r : run_->registrosTexto)
        linhas << r.section(';', 0, 3);
    EXPECT_EQ(linhas, QStringList({"05;00300;;100,00", "05;00300;;20,00", "05; ;00050;120,00", "06;00300;;30,00",
                                   "06; ;00050;30,00", "06;00300;;40,00", "06;;00060;40,00"}));

    // The bank code: the account's bank, "001" without one.
    rodar(TextoLayout1);
    ASSERT_EQ(run_->registrosTexto.size(), 7);
    EXPECT_EQ(run_->registrosTexto[0].mid(5, 3), "341");
    EXPECT_EQ(run_->registrosTexto[6].mid(5, 3), "001");
}

TEST_F(BaixasPagarTest, AnEntryWhoseSidesDoNotAgreeIsRefusedWithBothSums)
{
    // A supplier without an account and no released line: nothing debits.
    titulo(1, 2, 1, "5", QDate(2025, 3, 5), {{12, "100"}});
    // A negative line credits the code's credit account without its sign.
    titulo(2, 2, 1, "6", QDate(2025, 3, 5), {{10, "150"}, {10, "-50"}});
    const ResultadoIntegracao r = rodar(TextoLayout3);
    EXPECT_EQ(r.log, QStringList({log("1", QString::fromUtf8("Lançamento OK.")),
                                  log("1", QString::fromUtf8("Lançamento não confere: débito 0,00, crédito 100,00.")),
                                  log("2", QString::fromUtf8("Lançamento OK."))}));
    QStringList linhas;
    for (const QString& reg : run_->registrosTexto)
        linhas << reg.section(';', 0, 3);
    EXPECT_EQ(linhas, QStringList({"05;00100;;150,00", "05;;00101;50,00", "05;;00050;100,00"}));
    EXPECT_FALSE(r.arquivoGravado);
    EXPECT_EQ(MensagemLancamentoNaoConfere(Decimal::fromString("1234.5"), Decimal::fromString("-3")),
              QString::fromUtf8("Lançamento não confere: débito 1.234,50, crédito -3,00."));
}

TEST_F(BaixasPagarTest, TheThreeLayoutsOfBothTypesAsGoldenFiles)
{
    // An entry with interest, fine and discount, a day's run of two titles,
    // a supplier without account on another bank account.
    titulo(1, 1, 1, "123", QDate(2025, 3, 5), {{10, "1000"}, {20, "10"}, {21, "5"}, {22, "3"}});
    titulo(2, 1, 1, "", QDate(2025, 3, 6), {{10, "20.5"}});
    titulo(3, 1, 1, "", QDate(2025, 3, 6), {{10, "1234.5"}});
    titulo(4, 2, 2, "", QDate(2025, 3, 7), {{10, "7"}, {10, "-3"}});
    fixture::CompararLayouts(
        "baixas_pagar_", QDir(data_.path()).filePath("Integracao.Txt"),
        [this](int modo, const char* tipo) {
            const ResultadoIntegracao r = rodar(modo, tipo);
            EXPECT_TRUE(r.arquivoGravado) << r.log.join('\n').toStdString();
            if (modo == TextoLayout2)
                fixture::AuditarRegistrosTexto(run_->registrosTexto, true, false);
            return r.arquivoGravado;
        },
        [this] { return rodar(PlanilhaContabil).linhasPlanilha; });
}

TEST_F(BaixasPagarTest, AnEmptyPeriodWritesNothing)
{
    rodar(TextoLayout1);
    EXPECT_TRUE(run_->log.isEmpty());
    EXPECT_TRUE(run_->registrosTexto.isEmpty());
}


// A history reads the title's due date, observations and bearer when a
// template names them, and also when a value put in brings one of their
// tags (the document below, or an item's description); otherwise those
// values never reach it. Each history is the template's, worked by hand.
TEST_F(BaixasPagarTest, AHistoryReadsTheTitlesObservationsWhereATemplateOrAValueBringsTheirTag)
{
    const struct {
        const char* modelo;
        const char* duplicata;
        std::array<const char*, 4> observacoes;
        const char* portador;
        const char* descricao;
        const char* historico;
    } casos[] = {
        {"PAGTO <NDOCUMENTO>", "D1", {"<NDOCUMENTO>", "", "", ""}, "", "LINHA", "PAGTO D1"},
        {"PAGTO <NDOCUMENTO> <PORTADOR>", "D1", {"", "", "", ""}, "BANCO X", "LINHA", "PAGTO D1 BANCO X"},
        {"PAGTO <NDOCUMENTO>", "<OBSERVACAO1>", {"NOTA 7", "", "", ""}, "", "LINHA", "PAGTO NOTA 7"},
        {"PAGTO <NDOCUMENTO>", "<OBSERVACAO4>", {"", "", "", "<PORTADOR>"}, "CAIXA", "LINHA", "PAGTO CAIXA"},
        {"PAGTO <DATAVENC><NDOCUMENTO>", "D1", {"", "", "", ""}, "", "LINHA", "PAGTO 05/03/2025D1"},
        {"PAGTO <DESCRICAOITEM>", "D1", {"", "SEGUNDA", "", ""}, "", "<OBSERVACAO2>", "PAGTO SEGUNDA"},
        {"PAGTO <DESCRICAOITEM>", "D1", {"", "SEGUNDA", "", ""}, "", "ITEM", "PAGTO ITEM"},
    };
    for (const auto& c : casos) {
        exec(QStringLiteral("update CODIGOS set CO_DESCRDEB1 = '%1'").arg(QLatin1String(c.modelo)));
        exec("delete from FORTITITENS");
        exec("delete from FORTITULOS");
        fixture::TituloGravado t;
        t.registro = 1;
        t.parte = 1;
        t.conta = 1;
        t.documento = "123";
        t.duplicata = QString::fromLatin1(c.duplicata);
        t.baixa = QDate(2025, 3, 5);
        for (std::size_t i = 0; i < 4; ++i)
            t.observacoes[i] = QString::fromLatin1(c.observacoes[i]);
        t.portador = QString::fromLatin1(c.portador);
        t.linhas << fixture::Linha(10, "100", QString::fromLatin1(c.descricao));
        fixture::GravarTitulo(true, t);
        rodar(TextoLayout3);
        ASSERT_FALSE(run_->registrosTexto.isEmpty()) << c.modelo;
        EXPECT_EQ(run_->registrosTexto.first().section(';', 4, 4).trimmed(), QString::fromLatin1(c.historico))
            << c.modelo << " / " << c.duplicata;
    }
}

// The double entry's history reads a settlement's issue date where a
// template names its tag; otherwise the title rows leave the date out, and a
// document bringing the tag leaves it as text (the date's tag is filled
// before the document's).
TEST_F(BaixasPagarTest, ASettlementsHistoryReadsItsIssueDateWhereATemplateOrTheDocumentBringsItsTag)
{
    const struct {
        const char* modelo;
        const char* duplicata;
        const char* historico;
    } casos[] = {
        {"PAGTO <DATAEMIS> <NDOCUMENTO>", "D1", "PAGTO 01/03/2025 D1"},
        {"PAGTO <NDOCUMENTO>", "<DATAEMIS>", "PAGTO <DATAEMIS>"},
        {"PAGTO <NDOCUMENTO>", "D1", "PAGTO D1"},
    };
    for (const auto& c : casos) {
        exec(QStringLiteral("update CODIGOS set CO_DESCRDEB1 = '%1'").arg(QLatin1String(c.modelo)));
        exec("delete from FORTITITENS");
        exec("delete from FORTITULOS");
        fixture::TituloGravado t;
        t.registro = 1;
        t.parte = 1;
        t.conta = 1;
        t.documento = "123";
        t.duplicata = QString::fromLatin1(c.duplicata);
        t.emissao = QDate(2025, 3, 1);
        t.baixa = QDate(2025, 3, 5);
        t.linhas << fixture::Linha(10, "100", QStringLiteral("LINHA"));
        fixture::GravarTitulo(true, t);
        rodar(TextoLayout3);
        ASSERT_FALSE(run_->registrosTexto.isEmpty()) << c.modelo;
        EXPECT_EQ(run_->registrosTexto.first().section(';', 4, 4).trimmed(), QString::fromLatin1(c.historico))
            << c.modelo << " / " << c.duplicata;
    }
}
}  // namespace
}  // namespace kv::accounting
