#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "accounting/MovimentacaoBancaria.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

// Bank accounts 12 (bank 341), 13 (no bank) and 14 (no accounting account);
// a revenue code 10 and an expense code 20 with their accounts.
class MovimentacaoBancariaTest : public test::DatabaseTest {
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
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, BC_CODIGO) "
             "values (1, '0001', 12, '00050', 341)");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB) values (2, '0001', 13, '00060')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) values (3, '0001', 14)");
        exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_CTDEB, RE_CTCRE) "
             "values (10, '0001', 1, 1, '00100', '00101')");
        exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_CTCRE) "
             "values (20, '0001', 2, 1, '00200', '00201')");
        // key, account, kind, day, transfer, revenue, expense, value, history
        const QList<QVariantList> movimentos = {
            {1, 1, "C", 5, "5", QVariant(), QVariant(), "100", "TRANSF P/ 13"},
            {2, 2, "D", 5, "5", QVariant(), QVariant(), "100", "TRANSF DE 12"},
            {3, 1, "C", 6, "6", QVariant(), QVariant(), "70", "SEM DEBITO"},
            {4, 1, "D", 7, QVariant(), 10, 0, "30", "RECEITA"},
            {5, 2, "C", 8, QVariant(), 0, 20, "40", "DESPESA"},
            {6, 3, "C", 9, QVariant(), 0, 20, "15", "SEM CONTA"},
        };
        for (QVariantList m : movimentos) {
            m[3] = QDate(2025, 3, m[3].toInt());
            m[7] = QVariant::fromValue(Decimal::fromString(m[7].toString()));
            insert("insert into BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_DATAEFETIVA, MB_TRANSF, RE_REGISTRO, "
                   "DS_REGISTRO, MB_VALOR, MB_HISTORICO, CECODEMP, MB_ORIGEM) values (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "'0001', 'L')",
                   m);
        }
    }
    void TearDown() override
    {
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }
    ResultadoIntegracao rodar(int modo)
    {
        run_ = std::make_unique<IntegracaoContabil>();
        EscolhasIntegracao e;
        e.dataInicial = "01/03/2025";
        e.dataFinal = "31/03/2025";
        e.empresas = {"0001"};
        e.modo = modo;
        e.tipo = "Korvane";
        e.baixaFornecedor = e.baixaCliente = false;
        e.caminhoTexto = QDir(data_.path()).filePath("Integracao.Txt");
        EXPECT_FALSE(run_->Preparar(e));
        return run_->Executar();
    }
    static QString log(const char* chave, const char* mensagem)
    {
        return LinhaLog("M.B", "----", chave, QString::fromUtf8(mensagem));
    }
    QTemporaryDir data_;
    std::unique_ptr<IntegracaoContabil> run_;
};

TEST_F(MovimentacaoBancariaTest, TransfersAndSingleMovementsAreSingleEntriesOfTheTextLayouts)
{
    const ResultadoIntegracao r = rodar(TextoLayout3);
    EXPECT_EQ(r.log, QStringList({log("05/03/2025-12", "Lançamento OK"), log("05/03/2025-13", "Lançamento OK"),
                                  log("06/03/2025-12", "Lançamento OK"),
                                  log("06/03/2025-12", "Transferência sem movimento de débito no período."),
                                  log("07/03/2025-12", "Lançamento OK"), log("08/03/2025-13", "Lançamento OK"),
                                  log("09/03/2025-14", "Conta Contábil da conta corrente em branco")}));
    EXPECT_EQ(run_->registrosTexto,
              QStringList({"05;00060;00050;100,00;TRANSF P/ 13  TRANSF P/ 13 ", "07;00050;00100;30,00;RECEITA  RECEITA ",
                           "08;00200;00060;40,00;DESPESA  DESPESA "}));
    EXPECT_FALSE(r.arquivoGravado) << "a finding holds the file back";

    // Layout 2: the movement as document, the bank's code, "001" without one.
    rodar(TextoLayout2);
    ASSERT_EQ(run_->registrosTexto.size(), 3);
    EXPECT_EQ(run_->registrosTexto[0].left(14), "0503341" + QString("1").leftJustified(7));
    EXPECT_EQ(run_->registrosTexto[2].left(14), "0803001" + QString("5").leftJustified(7));
}

TEST_F(MovimentacaoBancariaTest, TheWorksheetLeavesBlankAccountsUnsaid)
{
    const ResultadoIntegracao r = rodar(PlanilhaContabil);
    EXPECT_FALSE(r.log.contains(log("09/03/2025-14", "Conta Contábil da conta corrente em branco")));
    ASSERT_EQ(r.linhasPlanilha.size(), 6);
    EXPECT_TRUE(r.linhasPlanilha[0].startsWith("|05/03 |00060    |00050    |1      | BC |TRANSF P/ 13 TRANSF P/ 13"))
        << r.linhasPlanilha[0].toStdString();
    EXPECT_TRUE(r.linhasPlanilha[0].endsWith("100,00|"));
    EXPECT_EQ(r.linhasPlanilha[1], SeparadorPlanilha());

}

}  // namespace
}  // namespace kv::accounting
