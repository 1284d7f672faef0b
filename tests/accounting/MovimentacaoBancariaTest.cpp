// The bank movements of a run, over movements the program's own saves wrote:
// the transfer between accounts, the single movement entry and the clearing.

#include "AuditoriaLancamentos.h"
#include "BaseContabil.h"
#include "TitulosGravados.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "accounting/MovimentacaoBancaria.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "finance/bank/AccountTransfer.h"
#include "finance/bank/BankMovementEntry.h"
#include "finance/bank/MovementClearing.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

using finance::bank::AccountTransfer;
using finance::bank::BankMovementEntry;

// Bank accounts 12 (bank 341), 13 (no bank) and 14 (no accounting account),
// each with its full account too; a revenue code 10 and an expense code 20
// with their accounts.
class MovimentacaoBancariaTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the settings and the inserts below work on the test
        // environment it prepares. The settings are read before they are changed, so what this
        // fixture does not set keeps the value read, and GravarConfiguracoes then saves the whole.
        DatabaseTest::SetUp();
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        GravarConfiguracoes();
        IntegracaoContabil::restaurarRotinas();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'MATRIZ', '0001')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_CONTACOMPLETA, BC_CODIGO) "
             "values (1, '0001', 12, '00050', '1.1.1.02.0001', 341)");
        // No BC_CODIGO is given: the second text layout must then write "001" where account 12
        // gives its bank 341.
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_CONTACOMPLETA) "
             "values (2, '0001', 13, '00060', '1.1.1.02.0002')");
        // Both accounting columns stay null here, which is what the tests of a blank account rely
        // on. Filling either in would change what they find.
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) values (3, '0001', 14)");
        // The debit and credit accounts differ so that a test shows which one was taken: the text
        // layouts name 00100 for a revenue, while the On-Line run posts 00101.
        exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_CTDEB, RE_CTCRE, RE_CONTACOMPLETA) "
             "values (10, '0001', 1, 1, '00100', '00101', '3.1.1.01.0001')");
        exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_CTCRE, DS_CONTACOMPLETA) "
             "values (20, '0001', 2, 1, '00200', '00201', '4.1.1.01.0001')");
    }
    void TearDown() override
    {
        // The routines and the local tables are shared beyond one test, so they are restored and
        // closed here. The tables must be closed while data_ still exists, as the folder is
        // removed only when the fixture is destroyed.
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }

    // A transfer saved as the transfer window saves it, cleared on its day.
    AccountTransfer::Resultado transferir(int dia, const char* valor, const char* de, const char* para,
                                          const char* historico)
    {
        AccountTransfer::Transferencia t;
        t.data = QDate(2025, 3, dia);
        // The day tells the documents apart: day 5 gives "TR5". Two transfers of one day in the
        // same test would share their document.
        t.documento = QStringLiteral("TR%1").arg(dia);
        t.valor = Decimal::fromString(QLatin1String(valor));
        t.contaOrigem = QLatin1String(de);
        t.contaDestino = QLatin1String(para);
        t.historicoOrigem = QLatin1String(historico);
        t.historicoDestino = QStringLiteral("TRANSF DE ") + QLatin1String(de);
        // The result carries the record numbers of both movements and the transfer's own number.
        // The tests use them to build expected documents and to change one half alone.
        return AccountTransfer::gravar(t);
    }
    // A single movement saved by the movement entry, cleared on its day:
    // money in ("Crédito") under a revenue code, money out under an expense.
    int lancar(const char* conta, int dia, const char* valor, bool entrada, const char* historico)
    {
        BankMovementEntry::Lancamento l;
        l.contaCodigo = QLatin1String(conta);
        // Both dates take the same day, so the movement falls inside the March period by either of
        // them.
        l.lancamento = l.efetiva = QDate(2025, 3, dia);
        l.valor = Decimal::fromString(QLatin1String(valor));
        l.credito = entrada;
        l.documento = QStringLiteral("AV%1").arg(dia);
        l.historico = QLatin1String(historico);
        // Just one of the two codes is filled, the other being 0. The numbers are the RE_REGISTRO
        // and DS_REGISTRO inserted in SetUp, so they must change together.
        l.receita = entrada ? 10 : 0;
        l.despesa = entrada ? 0 : 20;
        return BankMovementEntry::gravar(l);
    }
    // The month the mixed cases below read: a transfer, a transfer whose
    // debit movement clears next month, a revenue, an expense and an expense
    // of an account without accounting account.
    void movimentosDoMes()
    {
        // Kept in a member because the tests that read a document number need the record number of
        // the sending movement.
        transferencia_ = transferir(5, "100", "12", "13", "TRANSF P/ 13");
        const AccountTransfer::Resultado semDebito = transferir(6, "70", "12", "13", "SEM DEBITO");
        // The receiving account's movement un-cleared and cleared in April.
        finance::bank::MovementClearing::Linha d;
        // The row describes the movement as it stands before each call: cleared on the 6th for the
        // call with a null date, then not cleared for the call giving 2 April. The period ends on
        // 31 March, so the run meets the sending half of the 70 and no receiving half.
        d.registros = {semDebito.destino};
        d.efetiva = QDate(2025, 3, 6);
        d.compensada = true;
        finance::bank::MovementClearing::baixarLinha(d, {}, QStringLiteral("TRANSF DE 12"));
        d.compensada = false;
        finance::bank::MovementClearing::baixarLinha(d, QDate(2025, 4, 2), QStringLiteral("TRANSF DE 12"));
        lancar("12", 7, "30", true, "RECEITA");
        despesa_ = lancar("13", 8, "40", false, "DESPESA");
        // Account 14 has no accounting account, so this movement yields a finding in the text
        // layouts and no entry.
        lancar("14", 9, "15", false, "SEM CONTA");
    }

    // Both title settlements are switched off, which leaves the bank movements alone in the run.
    // bancoMov keeps its default. The destination fields stay unset, and online() fills them for
    // the mode that posts.
    EscolhasIntegracao escolhas(int modo, const char* tipo = "Korvane")
    {
        EscolhasIntegracao e;
        e.dataInicial = "01/03/2025";
        e.dataFinal = "31/03/2025";
        e.empresas = {"0001"};
        e.modo = modo;
        e.tipo = QLatin1String(tipo);
        e.baixaFornecedor = e.baixaCliente = false;
        e.caminhoTexto = arquivo();
        return e;
    }
    // On-Line into the data folder, over the chart `plano`.
    EscolhasIntegracao online(const QList<fixture::ContaPlano>& plano)
    {
        // The month is set before the base is prepared, and the chart must be in place before the
        // run. caminhoDados names the same folder that SetUp put into the settings, so the tests
        // read the entries back from there.
        configuracaoGlobal().mesAno = 32025;
        fixture::PrepararBaseContabil("0001", plano);
        EscolhasIntegracao e = escolhas(OnLine);
        e.destino = "0001";
        e.nomeDestino = " Matriz Ltda";
        e.caminhoDados = data_.path();
        return e;
    }
    ResultadoIntegracao rodar(const EscolhasIntegracao& e)
    {
        // Each call builds a new run and destroys the one before. It is held in run_ because the
        // text records are read from the object after Executar has returned. A failure of Preparar
        // is reported, but the run still goes on.
        run_ = std::make_unique<IntegracaoContabil>();
        EXPECT_FALSE(run_->Preparar(e));
        return run_->Executar();
    }
    ResultadoIntegracao rodar(int modo, const char* tipo = "Korvane") { return rodar(escolhas(modo, tipo)); }
    QString arquivo() const { return QDir(data_.path()).filePath("Integracao.Txt"); }
    // A bank movement has "----" in the company column and is keyed by date and account, as in
    // "05/03/2025-12". The two halves of a transfer therefore get a line each.
    static QString log(const char* chave, const char* mensagem)
    {
        return LinhaLog("M.B", "----", chave, QString::fromUtf8(mensagem));
    }
    // Declared before run_, so the run is destroyed first and the folder removed after it.
    QTemporaryDir data_;
    std::unique_ptr<IntegracaoContabil> run_;
    AccountTransfer::Resultado transferencia_;
    int despesa_ = 0;
};

TEST_F(MovimentacaoBancariaTest, TransfersAndSingleMovementsAreSingleEntriesOfTheTextLayouts)
{
    movimentosDoMes();
    const ResultadoIntegracao r = rodar(TextoLayout3);
    // Seven lines for seven movements of the period, the two transfers logging by halves. Both
    // lines of the 6th carry account 12: its own half passes, then the missing receiving half is
    // reported under the same key. The movement cleared on 2 April gives no line.
    EXPECT_EQ(r.log, QStringList({log("05/03/2025-12", "Lançamento OK"), log("05/03/2025-13", "Lançamento OK"),
                                  log("06/03/2025-12", "Lançamento OK"),
                                  log("06/03/2025-12", "Transferência sem movimento de débito no período."),
                                  log("07/03/2025-12", "Lançamento OK"), log("08/03/2025-13", "Lançamento OK"),
                                  log("09/03/2025-14", "Conta Contábil da conta corrente em branco")}));
    // A transfer is one record, debiting the receiving account 00060 and crediting 00050, with the
    // sender's history. The 70 and the 15 are left out. The records are collected in memory even
    // when the file is not written.
    EXPECT_EQ(run_->registrosTexto,
              QStringList({"05;00060;00050;100,00;TRANSF P/ 13  TRANSF P/ 13 ", "07;00050;00100;30,00;RECEITA  RECEITA ",
                           "08;00200;00060;40,00;DESPESA  DESPESA "}));
    EXPECT_FALSE(r.arquivoGravado) << "a finding holds the file back";

    // Layout 2: the credit movement as document, the bank's code, "001"
    // without one.
    rodar(TextoLayout2);
    ASSERT_EQ(run_->registrosTexto.size(), 3);
    // Fourteen characters: day 05, month 03, bank 341 and the record number padded to seven. A
    // movement numbered 8 would read "05033418" followed by six blanks.
    EXPECT_EQ(run_->registrosTexto[0].left(14),
              "0503341" + QString::number(transferencia_.origem).leftJustified(7));
    EXPECT_EQ(run_->registrosTexto[2].left(14), "0803001" + QString::number(despesa_).leftJustified(7));
}

TEST_F(MovimentacaoBancariaTest, TheWorksheetLeavesBlankAccountsUnsaid)
{
    movimentosDoMes();
    const ResultadoIntegracao r = rodar(PlanilhaContabil);
    // The same month gives this finding in the third text layout. Here the movement of account 14
    // is left out without a word.
    EXPECT_FALSE(r.log.contains(log("09/03/2025-14", "Conta Contábil da conta corrente em branco")));
    // Three entries take six lines, and the line after the first entry is checked below to be the
    // separator.
    ASSERT_EQ(r.linhasPlanilha.size(), 6);
    const QString documento = QString::number(transferencia_.origem).leftJustified(7);
    EXPECT_TRUE(r.linhasPlanilha[0].startsWith("|05/03 |00060    |00050    |" + documento +
                                               "| BC |TRANSF P/ 13 TRANSF P/ 13"))
        << r.linhasPlanilha[0].toStdString();
    EXPECT_TRUE(r.linhasPlanilha[0].endsWith("100,00|"));
    EXPECT_EQ(r.linhasPlanilha[1], SeparadorPlanilha());
}

// Every movement passes: two transfers each way, a revenue and an expense
// on each account.
TEST_F(MovimentacaoBancariaTest, TextLayoutsAndWorksheetOfAMonthsMovements)
{
    transferir(5, "100", "12", "13", "TRANSF P/ 13");
    // The amounts differ in shape: one above a thousand, one with a single decimal, one of five
    // cents. The last movement falls on the 31st, the final day of the period, and carries the
    // longest history.
    transferir(10, "1234.56", "13", "12", "DEVOLUCAO P/ 12");
    lancar("12", 7, "30", true, "TARIFA ESTORNADA");
    lancar("13", 8, "40.1", false, "TARIFA BANCARIA");
    lancar("13", 20, "0.05", true, "RENDIMENTO");
    lancar("12", 31, "987.65", false, "ALUGUEL DO MES DE MARCO COM HISTORICO LONGO");
    // The comparison calls back for each layout and once more for the worksheet, so the same
    // movements are run again and again. Those runs must leave the movements as they found them,
    // or a later one would not log its eight lines: two for each transfer and one for each single
    // movement.
    fixture::CompararLayouts(
        "movimentos_", arquivo(),
        [this](int modo, const char* tipo) {
            const ResultadoIntegracao r = rodar(modo, tipo);
            EXPECT_EQ(r.log.size(), 8) << r.log.join('\n').toStdString();
            return r.arquivoGravado;
        },
        [this] { return rodar(PlanilhaContabil).linhasPlanilha; });
}

// On-Line over a chart where 00060 is of grade 4.
TEST_F(MovimentacaoBancariaTest, OnLineAnAccountOfAnotherGradeRefusesTheMovementAndNothingOfItIsPosted)
{
    // Every other account the movements need is here at grade 5, so 00060 is the sole cause of the
    // refusals. It is the debit side of the transfer and the credit side of the expense.
    const EscolhasIntegracao e = online({{"10000", "1", ""},
                                         {"11000", "2", ""},
                                         {"11100", "3", ""},
                                         {"11101", "4", ""},
                                         {"11101", "5", "00050"},
                                         {"11101", "5", "00101"},
                                         {"11101", "5", "00200"},
                                         {"11102", "4", "00060"}});
    transferir(5, "100", "12", "13", "TRANSF P/ 13");
    lancar("12", 7, "30", true, "RECEITA");
    lancar("13", 8, "40", false, "DESPESA");
    const ResultadoIntegracao r = rodar(e);
    const QString grau = QString::fromUtf8(", esperado Grau \"5\" encontrado grau \"4\"");
    // The half of account 12 is logged as OK before the half of account 13 is refused. An OK line
    // of a transfer therefore does not prove that an entry was posted, which is why the entries
    // are read as well.
    EXPECT_EQ(r.log,
              QStringList({log("05/03/2025-12", "Lançamento OK"),
                           LinhaLog("M.B", "----", "05/03/2025-13",
                                    QString::fromUtf8("Conta Contábil da conta corrente de Débito inválida") + grau),
                           log("07/03/2025-12", "Lançamento OK"),
                           LinhaLog("M.B", "----", "08/03/2025-13",
                                    QString::fromUtf8("Conta Contábil da conta corrente inválida") + grau)}));
    const QString ano = QDir(data_.path()).filePath("Contabil/2025");
    const QList<fixture::LinhaLancada> l = fixture::LerLancamentos(ano, "0001");
    // Only the revenue is left. It debits the bank 00050 and credits 00101, as a single entry
    // outside any batch.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(QStringList({l[0].debito, l[0].credito, l[0].valor.toString(2), l[0].codigoHistorico}),
              QStringList({"00050", "00101", "30.00", "9999"}));
    EXPECT_FALSE(l[0].multiplo);
    EXPECT_TRUE(l[0].lote.isEmpty());
    fixture::AuditarLancamentos(ano, "0001");
}

// On-Line over a chart holding both bank accounts: a transfer number of ten
// digits is found again as the entry keeps it; a transfer to the account
// without accounting account names its debit side.
TEST_F(MovimentacaoBancariaTest, OnLineALongTransferNumberIsIntegratedOnceAndABlankDebitIsNamed)
{
    const EscolhasIntegracao e = online({{"10000", "1", ""},
                                         {"11000", "2", ""},
                                         {"11100", "3", ""},
                                         {"11101", "4", ""},
                                         {"11101", "5", "00050"},
                                         {"11101", "5", "00060"}});
    // The next number has ten digits and starts with 123456789. The entry keeps "T" and those nine
    // digits, ten characters in all.
    exec("set generator GEN_TRANSFERENCIA to 1234567890");
    transferir(5, "100", "12", "13", "TRANSF P/ 13");
    // Put back to a small number before the second transfer. Another ten-digit number would be cut
    // to the same nine digits, and the two transfers would share one identifier.
    exec("set generator GEN_TRANSFERENCIA to 5");
    transferir(6, "20", "12", "14", "TRANSF P/ 14");
    const ResultadoIntegracao r = rodar(e);
    EXPECT_EQ(r.log, QStringList({log("05/03/2025-12", "Lançamento OK"), log("05/03/2025-13", "Lançamento OK"),
                                  log("06/03/2025-12", "Lançamento OK"),
                                  log("06/03/2025-14", "Conta Contábil da conta corrente de Débito em branco")}));
    const QString ano = QDir(data_.path()).filePath("Contabil/2025");
    ASSERT_EQ(fixture::LerLancamentos(ano, "0001").size(), 1);
    EXPECT_EQ(fixture::LerLancamentos(ano, "0001")[0].identificador, "T123456789");

    // The second run must look for the number cut in the same way as it was stored. Looking for
    // all ten digits would find nothing and post the transfer twice.
    const ResultadoIntegracao again = rodar(e);
    EXPECT_EQ(again.log.value(0), log("05/03/2025-12", "Transferência já integrada"));
    EXPECT_EQ(fixture::LerLancamentos(ano, "0001").size(), 1);
    fixture::AuditarLancamentos(ano, "0001");
}

}  // namespace
}  // namespace kv::accounting
