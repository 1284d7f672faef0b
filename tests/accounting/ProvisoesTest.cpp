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
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

// Payable titles of supplier 1 (account 00300) on bank account 12; rent code
// 10, interest 20, and a cash-basis code 14 that provisions leave out.
class ProvisoesTest : public test::DatabaseTest {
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
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_JURDESPESA, CO_DESCRDEB1, CO_DESCRCRED1) "
             "values (1, '0001', 20, 'DUP <NDOCUMENTO>', 'BANCO')");
        exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_CTCRE) "
             "values (10, '0001', 1, 1, '00100', '00101')");
        exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_CTCRE) "
             "values (20, '0001', 9, 1, '00200', '00201')");
        exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_REGIMECAIXA) "
             "values (14, '0001', 1, 4, '00140', 'S')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, BC_CODIGO, CT_LIBERACONTABILIDADE) "
             "values (1, '0001', 12, '00050', 341, 'S')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, BC_CODIGO, CT_LIBERACONTABILIDADE) "
             "values (2, '0001', 13, '00060', 237, 'S')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA) values (1, '0001', '00300')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP) values (2, '0001')");
    }
    void TearDown() override
    {
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }
    // A title issued on `emissao` on bank account 1, written by the title
    // writer and settled on `baixa` when given.
    void titulo(int registro, int fornecedor, const QDate& emissao, const QDate& baixa,
                const QList<QPair<int, const char*>>& linhas, const char* cheque = "", int conta = 1)
    {
        fixture::TituloGravado t;
        t.registro = registro;
        t.parte = fornecedor;
        t.conta = conta;
        t.documento = QString::fromLatin1(cheque);
        t.emissao = emissao;
        t.baixa = baixa;
        for (const auto& [ds, v] : linhas)
            t.linhas << fixture::Linha(ds, v);
        fixture::GravarTitulo(true, t);
    }
    ResultadoIntegracao rodar(int modo, bool baixas)
    {
        run_ = std::make_unique<IntegracaoContabil>();
        EscolhasIntegracao e;
        e.dataInicial = "01/03/2025";
        e.dataFinal = "31/03/2025";
        e.empresas = {"0001"};
        e.modo = modo;
        e.tipo = "Korvane";
        e.provisaoFornecedor = true;
        e.baixaFornecedor = baixas;
        e.baixaCliente = e.bancoMov = false;
        e.caminhoTexto = QDir(data_.path()).filePath("Integracao.Txt");
        EXPECT_FALSE(run_->Preparar(e));
        return run_->Executar();
    }
    QTemporaryDir data_;
    std::unique_ptr<IntegracaoContabil> run_;
};

TEST_F(ProvisoesTest, TitlesIssuedInThePeriodAreBookedAtIssueBeforeTheirSettlement)
{
    titulo(1, 1, QDate(2025, 3, 3), QDate(2025, 3, 20), {{10, "100"}, {20, "5"}, {14, "30"}});
    titulo(2, 1, QDate(2025, 2, 27), QDate(2025, 3, 21), {{10, "40"}});  // issued before: no provision
    titulo(3, 1, QDate(2025, 3, 4), QDate(), {{10, "60"}});             // still open
    const ResultadoIntegracao r = rodar(TextoLayout3, true);
    QStringList linhas;
    for (const QString& reg : run_->registrosTexto)
        linhas << reg.section(';', 0, 3);
    EXPECT_EQ(linhas, QStringList({// provisions: the supplier takes the title's own amount, the
                                   // cash-basis line is in it, and the bank closes each day
                                   "03;00300;;130,00", "03;00200;;5,00", "03; ;00050;135,00", "04;00300;;60,00",
                                   "04;;00050;60,00",
                                   // then the settlements
                                   "20;00300;;130,00", "20;00200;;5,00", "20; ;00050;135,00", "21;00300;;40,00",
                                   "21;;00050;40,00"}));
    EXPECT_TRUE(r.arquivoGravado);
    EXPECT_EQ(r.log.size(), 4);
}

TEST_F(ProvisoesTest, EveryChangeOfAccountClosesTheRunAndOnlyARunThatBalancesIsWritten)
{
    struct Caso {
        const char* nome;
        int fornecedor;
        QList<QPair<int, const char*>> linhas;
        int conta;  // the second title's bank account
        QStringList registros;
        bool naoConfere = false;
    };
    const QStringList segundo = {"04;00300;;50,00", "04;;00060;50,00"};
    const QList<Caso> casos = {
        // Items adding up to 0 balance on their own: no bank row of 0 at
        // the change of account, and the next run names only its own bank.
        {"a total of 0 at a change of account", 2, {{10, "30"}, {10, "-30"}}, 2,
         QStringList({"03;00100;;30,00", "03;;00101;30,00"}) + segundo},
        // A negative run takes money into the bank: a debit of the bank it
        // was paid from, not carried into the next account's run.
        {"a negative total at a change of account", 2, {{10, "-20"}}, 2,
         QStringList({"03;;00101;20,00", "03;00050; ;20,00"}) + segundo},
        // A run of nothing writes nothing.
        {"a run of 0,00 lines", 1, {{10, "10"}, {10, "-10"}}, 2, segundo},
        // A change of date writes its bank row even of 0.
        {"a total of 0 at a change of date", 2, {{10, "30"}, {10, "-30"}}, 1,
         {"03;00100;;30,00", "03;;00101;30,00", "03; ;00050;0,00", "04;00300;;50,00", "04;;00050;50,00"}},
        // A supplier without account whose only line is on the cash basis
        // has nothing to set against the bank.
        {"a supplier without account or provisioned lines", 2, {{14, "30"}}, 2, segundo, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("delete from FORTITITENS");
        exec("delete from FORTITULOS");
        titulo(1, c.fornecedor, QDate(2025, 3, 3), QDate(), c.linhas);
        titulo(2, 1, QDate(2025, 3, 4), QDate(), {{10, "50"}}, "", c.conta);
        const ResultadoIntegracao r = rodar(TextoLayout3, false);
        QStringList linhas;
        for (const QString& reg : run_->registrosTexto)
            linhas << reg.section(';', 0, 3);
        EXPECT_EQ(linhas, c.registros);
        QStringList log = {LinhaLog("D", "0001", "1", QString::fromUtf8("Lançamento OK.")),
                           LinhaLog("D", "0001", "2", QString::fromUtf8("Lançamento OK."))};
        if (c.naoConfere)
            log << LinhaLog("D", "0001", "1", QString::fromUtf8("Lançamento não confere: débito 0,00, crédito 30,00."));
        EXPECT_EQ(r.log, log);
        EXPECT_EQ(r.arquivoGravado, !c.naoConfere);
        rodar(TextoLayout2, false);
        fixture::AuditarRegistrosTexto(run_->registrosTexto, true, true);
    }
}

TEST_F(ProvisoesTest, AnInterestReleasedByTheNetValueCarriesTheTitlesValueAndTheSupplierWhatIsLeft)
{
    exec("update DESPESAS set DS_LIB_PELOVLRLIQUIDO = 'S' where DS_REGISTRO = 20");
    titulo(1, 1, QDate(2025, 3, 3), QDate(), {{10, "100"}, {20, "5"}});
    const ResultadoIntegracao r = rodar(TextoLayout3, false);
    EXPECT_EQ(r.log, QStringList({LinhaLog("D", "0001", "1", QString::fromUtf8("Lançamento OK."))}));
    QStringList registros;
    for (const QString& reg : run_->registrosTexto)
        registros << reg.section(';', 0, 3);
    // The interest takes the whole 105,00 against the bank: nothing is left
    // for the supplier.
    EXPECT_EQ(registros, QStringList({"03;00300;;0,00", "03;00200;;105,00", "03;;00050;105,00"}));
    EXPECT_TRUE(r.arquivoGravado);
    rodar(TextoLayout2, false);
    fixture::AuditarRegistrosTexto(run_->registrosTexto, true, true);

    // The worksheet lists the same lines, without the bank's.
    const ResultadoIntegracao p = rodar(PlanilhaContabil, false);
    QStringList linhas;
    for (const QString& l : p.linhasPlanilha)
        if (l.startsWith("|0"))
            linhas << l.left(18) + l.right(13);
    EXPECT_EQ(linhas, QStringList({"|03/03 |00300    |        0,00|", "|03/03 |00200    |      105,00|"}));
}

TEST_F(ProvisoesTest, TheThreeLayoutsAndTheWorksheetOfProvisionsAsGoldenFiles)
{
    titulo(1, 1, QDate(2025, 3, 3), QDate(), {{10, "100"}, {20, "5"}, {14, "30"}});
    titulo(2, 1, QDate(2025, 3, 3), QDate(), {{10, "12.34"}});
    titulo(3, 1, QDate(2025, 3, 4), QDate(), {{10, "60"}});
    for (const auto& [modo, nome] : {std::pair{TextoLayout1, "layout1"}, {TextoLayout2, "layout2"},
                                     {TextoLayout3, "layout3"}}) {
        SCOPED_TRACE(nome);
        const ResultadoIntegracao r = rodar(modo, false);
        ASSERT_TRUE(r.arquivoGravado) << r.log.join('\n').toStdString();
        if (modo == TextoLayout2)
            fixture::AuditarRegistrosTexto(run_->registrosTexto, true, true);
        QFile escrito(QDir(data_.path()).filePath("Integracao.Txt"));
        ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
        fixture::CompararGolden(QStringLiteral("provisoes_pagar_") + nome + ".txt", escrito.readAll());
    }
    const ResultadoIntegracao planilha = rodar(PlanilhaContabil, false);
    fixture::CompararGolden("provisoes_pagar_planilha.txt", planilha.linhasPlanilha.join('\n').toUtf8() + '\n');
}

TEST_F(ProvisoesTest, TheWorksheetChecksOnlyTheBankAccountAndListsTheTitleLinesWithoutBankLinesOrFindings)
{
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_LIBERACONTABILIDADE) "
         "values (3, '0001', 14, 1, 'S')");
    exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2) values (11, '0001', 1, 2)");
    // Settled on three days: the worksheet takes them in that order.
    titulo(1, 1, QDate(2025, 3, 3), QDate(2025, 3, 20), {{10, "100"}, {20, "5"}});
    // A supplier without account and a line without accounts: listed.
    titulo(2, 2, QDate(2025, 3, 4), QDate(2025, 3, 21), {{11, "10"}}, "9");
    // A bank account without its accounting account: held back, unsaid.
    titulo(3, 1, QDate(2025, 3, 5), QDate(2025, 3, 22), {{10, "20"}}, "8", 3);
    // The interest code without its debit account is taken as it is.
    exec("update DESPESAS set DS_CTDEB = null where DS_REGISTRO = 20");
    const ResultadoIntegracao r = rodar(PlanilhaContabil, false);
    EXPECT_EQ(r.log, QStringList({LinhaLog("D", "0001", "1", QString::fromUtf8("Lançamento OK.")),
                                  LinhaLog("D", "0001", "2", QString::fromUtf8("Lançamento OK."))}));
    QStringList linhas;
    for (const QString& l : r.linhasPlanilha)
        if (l.startsWith("|0"))
            linhas << l.left(41);
    EXPECT_EQ(linhas, QStringList({"|03/03 |00300    |         |1      | PD |", "|03/03 |         |         |1      | PD |",
                                   "|04/03 |         |         |2      | PD |"}));

    // The text layouts check all three (in the order of their cheques).
    const ResultadoIntegracao t = rodar(TextoLayout1, false);
    EXPECT_EQ(t.log,
              QStringList({LinhaLog("D", "0001", "1", QString::fromUtf8("Conta Contábil da Receita de Juros em branco.")),
                           LinhaLog("D", "0001", "3", QString::fromUtf8("Conta Contábil da Conta Corrente em branco.")),
                           LinhaLog("D", "0001", "2", QString::fromUtf8("Conta Contábil do Item 001.002 em branco.")),
                           LinhaLog("D", "0001", "2", QString::fromUtf8("Conta Contábil do Fornecedor em branco."))}));
    EXPECT_TRUE(run_->registrosTexto.isEmpty());
    EXPECT_FALSE(t.arquivoGravado);
}

TEST_F(ProvisoesTest, AProvisionSelectionThatFailsIsNamedInTheLogHeaderAndHoldsTheFileBack)
{
    titulo(1, 1, QDate(2025, 3, 3), QDate(), {{10, "100"}});
    // A bank-account column named as the title's makes the issue date ambiguous.
    exec("alter table CONTAS add TI_DTAEMISSAO date");
    const ResultadoIntegracao r = rodar(TextoLayout1, false);
    ASSERT_EQ(r.falhas.size(), 1);
    EXPECT_EQ(r.falhas[0].first, QString::fromUtf8("Provisão Despesas"));
    EXPECT_FALSE(r.arquivoGravado);
    EXPECT_TRUE(run_->registrosTexto.isEmpty());
}

}  // namespace
}  // namespace kv::accounting
