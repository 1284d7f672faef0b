/*
 * Runs the pre-invoice form against test data and checks the text of what it prints. The fixture
 * loads two clients, a contract with four items and three manual entries, then redirects the
 * form's print destination so that the document is saved as a PDF and read back as text. Tests set
 * the form or the configuration, call imprimir with a month and search the resulting text, or the
 * message boxes when the run stops. Amounts and descriptions are the only marks by which a printed
 * row is recognised, so the fixture's values are chosen to differ where rows must be told apart.
 */
#include "RecurringFixture.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/recurring/ManualRevenueEntries.h"
#include "finance/recurring/PreInvoiceReport.h"
#include "finance/recurring/forms/TfrmRelPreNota.h"
#include "support/FormDriving.h"
#include "support/OdbcTestSources.h"
#include "support/ScriptedAnswerer.h"
#include "ui/ReportDocument.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

using test::leaveEdit;

// Holds the form, the captured text and the helpers. The fixture's own amounts make April 2024
// total 170,00 for client 1, and other tests build on that figure, so changing an amount here
// changes their expectations.
class PreInvoiceReportTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        insert("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD) VALUES ('0001', 'EMPRESA UM', '0001')", {});
        cliente(1, "00001", "PADARIA LTDA");
        cliente(2, "00002", "JOSE DA SILVA");
        exec(QStringLiteral("update CLIENTES set CL_TIPO = '1', CL_FANTASIA = 'PADARIA', CL_CNPJ = "
                            "'12345678000199', CL_INSC = '111222333444', CL_ENDERECO = 'RUA A', CL_NUMERO = '10', "
                            "CL_CIDADE = 'SANTOS', CL_EST = 'SP', CL_CEP = '11000000' where CFCODIGO = 1"));
        // Client 2 gets no contract and no manual entry in this fixture, which is what makes it
        // missing from the full report and lets it trigger the "no items" box when chosen alone.
        exec(QStringLiteral("update CLIENTES set CL_TIPO = '2', CL_FANTASIA = 'ZE', CL_CPF = '98765432100', "
                            "CL_RG = '123456' where CFCODIGO = 2"));
        // Collection and billing at the client's own street and number: once.
        insert("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_ENDERECO, CB_NUMERO, CB_CIDADE) VALUES (1, 1, "
               "'RUA A', '10', 'SANTOS')",
               {});
        insert("INSERT INTO CLI_EDFATURAMENTO (CF_REGISTRO, CFCODIGO, CF_ENDERECO, CF_NUMERO, CF_CIDADE) VALUES (1, "
               "1, 'RUA A', '10', 'SANTOS')",
               {});
        // A second collection row with a different street: it shows that distinct addresses are
        // all printed, and it is the line that must vanish when the collection box is unticked.
        insert("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_ENDERECO, CB_NUMERO, CB_CIDADE) VALUES (2, 1, "
               "'AV COBRANCA', '99', 'SANTOS')",
               {});
        produto(7, "000012", "MANUTENCAO");
        produto(8, "000013", "RASTREAMENTO");
        FixedRevenues::Item abril = item("100.00", 4, 0, QDate(2020, 1, 1), true, 7);
        // Day 31 does not exist in April, so the printed due day has to fall back to 30.
        abril.vencimento = 31;
        FixedRevenues::Item fora = item("55.00", 4, 0, QDate(2020, 1, 1), true, 8);
        fora.meses.fill(false);  // not billed in April
        // Shares product 8 with the item before and the one after, so the description cannot tell
        // them apart; only the amounts 55,00, 77,00 and 50,00 can.
        FixedRevenues::Item inativo = item("77.00", 4, 0, QDate(2020, 1, 1), false, 8);
        FixedRevenues::Item frota = item("50.00", 4, 0, QDate(2020, 1, 1), true, 8);
        // The monthly selection test expects an ended item to be left out of billing, whereas this
        // report is expected to keep it. The two rules differ, so do not align one with the other.
        frota.termino = QDate(2021, 1, 1);  // ended: still listed
        lancamento(1, {abril, fora, inativo, frota});
        // Two equal manual entries of April: one line; one of May: none.
        for (int mes : {4, 4, 5}) {
            ManualRevenueEntries::Lancamento l;
            l.cliente = 1;
            l.clienteDigitado = l.servicoDigitado = true;
            l.servico = 7;
            l.valor = dec("20.00");
            l.data = QDate(2024, mes, 12);
            ManualRevenueEntries::gravar(l);
        }
        // Replaces real printing: whatever the form prints ends up as text in texto. A run that
        // stops before printing never calls this, and texto then stays empty.
        form.impressora->destino = [this](const ui::ReportDocument& d, bool, int) { texto = pdf(d); };
        // With no fleet source the quantities stay at 1; the fleet test installs its own.
        form.frota = nullptr;
        form.MaEmpresa->setText(QStringLiteral("0001"));  // the form was made before the company was set
        form.show();
    }
    test::ScriptedAnswerer& respostas() { return *boxes_; }
    // Needs the pdftotext program on the PATH; if it cannot start, the result is empty and the
    // tests that expect a page fail. The -layout option keeps a row's columns on one line, which
    // the patterns with \s+ between columns rely on, and the final "-" sends the text to standard
    // output. The same file name is reused for each print.
    QString pdf(const ui::ReportDocument& d)
    {
        const QString arquivo = home() + QStringLiteral("/prenota.pdf");
        d.savePdf(arquivo);
        QProcess t;
        t.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
        t.waitForFinished(60000);
        return QString::fromUtf8(t.readAllStandardOutput());
    }
    void imprimir(const char* referencia)
    {
        // Cleared before the click so that a run stopped by a message box cannot be mistaken for a
        // success through the previous run's text.
        texto.clear();
        form.MaMesReferencia->setText(QString::fromLatin1(referencia));
        form.BtnImprimirClick();
    }
    TfrmRelPreNota form;
    QString texto;
};

TEST_F(PreInvoiceReportTest, TheMonthsItemsOfEachClientWithAddressesAndTotal)
{
    imprimir("04/2024");
    // On failure, shows the last message box, if there was one, as the likely reason why no page
    // came out.
    ASSERT_FALSE(texto.isEmpty()) << (respostas().count() ? respostas().last().text.toStdString() : "");
    EXPECT_TRUE(texto.contains(QString::fromUtf8("PRÉ-NOTA SERVIÇOS")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Mês/Ano: 04/2024")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ: 12.345.678/0001-99"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("INSC: 111.222.333.444")));
    EXPECT_FALSE(texto.contains(QStringLiteral("JOSE DA SILVA"))) << "a client without items prints nothing";
    // 31 in April is the 30th; the manual entries keep their day.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("MANUTENCAO\\s+1\\s+100,00\\s+100,00\\s+30"))));
    // The May entry has the same product, amount and day 12, so a count of exactly one proves both
    // that the April pair is folded and that May is left out.
    EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("MANUTENCAO\\s+1\\s+20,00\\s+20,00\\s+12"))), 1)
        << "equal entries print once";
    EXPECT_TRUE(texto.contains(QStringLiteral("RASTREAMENTO"))) << "an ended contract is still listed";
    EXPECT_FALSE(texto.contains(QStringLiteral("55,00")));
    EXPECT_FALSE(texto.contains(QStringLiteral("77,00")));
    // Client 1's own address, one collection row and the billing row all hold this street and
    // number, hence one print for three sources.
    EXPECT_EQ(texto.count(QStringLiteral("RUA A, 10")), 1) << "one street and number once";
    EXPECT_TRUE(texto.contains(QStringLiteral("AV COBRANCA, 99")));
    // The client total is the plain sum of what the month bills.
    const QString soma =
        scalar(QStringLiteral("select cast(sum(V) as numeric(18,2)) from (select I.IT_VALOR as V from "
                              "FIXOS_RECEITAS_ITENS I where I.IT_ATIVO_INATIVO = 'S' and I.IT_ABRIL = 'S' union "
                              "select distinct LA_VALOR from CLITITAVULSO where LA_MES = 4 and LA_ANOS = 2024)"))
            .toString()
            .replace(QLatin1Char('.'), QLatin1Char(','));
    // The query yields 100.00 + 50.00 + 20.00 = 170.00, and the point becomes a comma to match the
    // print. Its union drops repeated amounts, which folds the two 20.00 entries but would also
    // fold two contract items of equal value, so active April items in the fixture need distinct
    // amounts.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total :\\s+") + soma))) << soma.toStdString();

    // "Cobrança" off: no collection address.
    form.CkCobranca->setChecked(false);
    // The collection row for RUA A goes too, yet that address still prints because the client's
    // own address holds it.
    imprimir("04/2024");
    EXPECT_FALSE(texto.contains(QStringLiteral("AV COBRANCA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("RUA A, 10")));
}

// 0002 shares 0001's client register and keeps its own contract and manual
// entry for PADARIA: each company's pre-invoice lists its own, as its run
// bills them. 0001: 100,00 + 50,00 + 20,00 = 170,00; 0002: 333,00 + 12,00 =
// 345,00.
TEST_F(PreInvoiceReportTest, EachCompanyListsItsOwnContractsOfASharedClient)
{
    insert("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD) VALUES ('0002', 'EMPRESA DOIS', '0001')",
           {});
    // Neither lancamento nor gravar is given a company here; they store under the one configured
    // at the time. The switch must therefore come before both calls and be undone after them.
    configuracaoEmpresa().CECODEMP = QStringLiteral("0002");
    lancamento(1, {item("333.00", 4, 0, QDate(2020, 1, 1), true, 8)});
    ManualRevenueEntries::Lancamento l;
    l.cliente = 1;
    l.clienteDigitado = l.servicoDigitado = true;
    l.servico = 7;
    l.valor = dec("12.00");
    l.data = QDate(2024, 4, 15);
    ManualRevenueEntries::gravar(l);
    configuracaoEmpresa().CECODEMP = QStringLiteral("0001");

    imprimir("04/2024");
    // Mixing the two companies would give 170,00 + 345,00 = 515,00 instead.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total :\\s+170,00"))))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("333,00"))) << texto.toStdString();
    // This is a plain substring search, so no legitimate amount on the page may end in 12,00.
    EXPECT_FALSE(texto.contains(QStringLiteral("12,00"))) << texto.toStdString();

    form.MaEmpresa->setText(QStringLiteral("0002"));
    leaveEdit(form.MaEmpresa);
    imprimir("04/2024");
    // The configuration was last set to 0001 by this test, so this total shows that the company
    // entered in the form decides what is listed.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total :\\s+345,00"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("RASTREAMENTO\\s+1\\s+333,00\\s+333,00"))));
    EXPECT_FALSE(texto.contains(QStringLiteral("100,00"))) << texto.toStdString();
}

// Prints the same month once per setting on one form, so the setting has to be read at each print
// rather than when the form is created.
TEST_F(PreInvoiceReportTest, TheCodeColumnIsTheConfiguredProductCode)
{
    exec(QStringLiteral("update PRODUTOS set PR_CHAVE01 = 'K1-MANUT', PR_CHAVE02 = 'K2-MANUT', PR_CHAVE03 = "
                        "'K3-MANUT' where PR_REGISTRO = 7"));
    struct Caso {
        const char* tipo;
        const char* impresso;  // the code printed before the description; "" none
    };
    for (const Caso& c : {Caso{"0", "000012"}, Caso{"2", "K1-MANUT"}, Caso{"3", "K2-MANUT"},
                          Caso{"4", "K3-MANUT"}, Caso{"5", ""}}) {
        DefinirCodigoProdutoCompras(configuracaoEmpresa(), QString::fromLatin1(c.tipo));
        imprimir("04/2024");
        SCOPED_TRACE(c.tipo);
        ASSERT_FALSE(texto.isEmpty());
        // For "5" the code is empty and the pattern allows only blanks between the 1 and
        // MANUTENCAO, so any printed code would break the match. The \s* after the code lets it
        // touch the description.
        const QString linha = QStringLiteral("1\\s+") + QString::fromLatin1(c.impresso) +
                              QStringLiteral("\\s*MANUTENCAO\\s+1\\s+100,00");
        EXPECT_TRUE(texto.contains(QRegularExpression(linha))) << texto.toStdString();
        // In the "5" case no entry equals the empty string, so all four codes are checked as
        // absent.
        for (const char* outro : {"000012", "K1-MANUT", "K2-MANUT", "K3-MANUT"})
            if (qstrcmp(outro, c.impresso) != 0)
                EXPECT_FALSE(texto.contains(QString::fromLatin1(outro))) << outro;
    }
}

TEST_F(PreInvoiceReportTest, BoxesThatStopTheRun)
{
    struct Caso {
        const char* referencia;
        const char* cliente;
        const char* mensagem;
    } casos[] = {{"  /2024", "", "Favor selecionar o mês de referência."},
                 {"04/    ", "", "Favor selecionar o ano de referência."},
                 {"04/2024", "2", "Este cliente não possui itens para visualização."}};
    for (const Caso& c : casos) {
        // Emptied on each pass so that a count of 1 means this run alone raised exactly one box.
        respostas().clear();
        form.EdClienteInicial->setText(QString::fromLatin1(c.cliente));
        form.EdClienteFinal->clear();
        if (*c.cliente)
            leaveEdit(form.EdClienteInicial);
        imprimir(c.referencia);
        ASSERT_EQ(respostas().count(), 1) << c.mensagem;
        EXPECT_EQ(respostas().last().text, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(texto.isEmpty());
    }
    respostas().clear();
    // The last case left client 2 in this field; it must be blank so that the unknown company is
    // the only reason for the next box.
    form.EdClienteInicial->clear();
    // No EMPRESAS row has this code, so the run finds no clients and stops with a different
    // message from that of a client without items.
    form.MaEmpresa->setText(QStringLiteral("0009"));
    imprimir("04/2024");
    ASSERT_EQ(respostas().count(), 1);
    EXPECT_EQ(respostas().last().text, QStringLiteral("Nenhum cliente selecionado."));
}

TEST_F(PreInvoiceReportTest, AFleetClientIsBilledByItsVehicles)
{
    // Declared outside the inner block so that the data source outlives the connection that uses
    // it.
    test::OdbcTestSources fontes;
    fontes.add(QStringLiteral("FrotaDB"));
    {
        // The inner block ends the life of db and q before removeDatabase is called; Qt requires
        // that no object still uses a connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("frota-prenota"));
        db.setDatabaseName(QStringLiteral("FrotaDB"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        q.exec(QString::fromUtf8("create table tbf_Cliente (CódCliente integer, Cnpj_Cpf varchar(15))"));
        q.exec(QString::fromUtf8("create table tbf_Veiculo (CódVeiculo integer, CódCliente integer, Placa varchar(8))"));
        q.exec(QString::fromUtf8(
            "create table tbf_Contrato_Cliente_Veiculo (CódContrato integer, CódCliente integer, CódVeiculo integer)"));
        // Carries the same digits as client 1's CL_CNPJ in the register.
        q.exec(QStringLiteral("insert into tbf_Cliente values (1, '12345678000199')"));
        for (int v = 1; v <= 7; ++v) {
            // Both %1 marks take the same number: v = 3 inserts vehicle 3 of client 1 with plate
            // AAA3.
            q.exec(QStringLiteral("insert into tbf_Veiculo values (%1, 1, 'AAA%1')").arg(v));
            q.exec(QStringLiteral("insert into tbf_Contrato_Cliente_Veiculo values (5, 1, %1)").arg(v));
        }
        const FleetReader leitor = FleetReader::ler(db);
        // The reader is captured by value, so the closure kept in form.frota does not depend on
        // the local leitor after the block ends.
        form.frota = [leitor] { return std::optional<FleetReader>(leitor); };
        imprimir("04/2024");
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("frota-prenota"));
    // Seven vehicles under contract replace the quantity of 1: 7 × 50,00 = 350,00.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("RASTREAMENTO\\s+7\\s+50,00\\s+350,00"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("MANUTENCAO\\s+1\\s+20,00\\s+20,00"))))
        << "manual entries keep quantity 1";
}

}  // namespace
}  // namespace kv::finance::recurring
