/*
 * Prints bank statements to PDF and compares the text read back from them with stored golden
 * files. SetUp() enters one fixed set of movements, filtro() selects March 2026 from it, and
 * cabecalho() gives the matching heading. The statement is computed first, laid out by one of the
 * two report classes, and then passed to expectGolden() for the text or destacado() for the bold
 * italic marking. The pdftotext program must be installed, and a change to the movements in
 * SetUp() alters both the golden texts and the balance worked out for the empty period.
 */
#include "finance/bank/AccountStatementReport.h"
#include "finance/bank/AccountStatement.h"
#include "finance/bank/BankMovements.h"
#include "finance/bank/TFrmRel_Saldos_Contas.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace kv::finance::bank {
namespace {

using S = AccountStatement;

class AccountStatementReportTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 70)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (1, '0001', '0001', "
             "'BOLETO')");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_FANTASIA) VALUES (5, '0001', 'PAPELARIA')");
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1, DS_CTDEB) "
             "VALUES (3, '0001', 1, 2, 'MATERIAL', '31101')");
        // Cleared in January, so it reaches the March statement as opening balance and not as a
        // row.
        lanca("D", "1000", {2026, 1, 5}, {2026, 1, 5}, "", "SALDO INICIAL");
        lanca("D", "2500.75", {2026, 3, 2}, {2026, 3, 2}, "DEP01", "DEPOSITO EM DINHEIRO");
        // Three movements share the document CH900 and their dates, as when one cheque pays three
        // titles; together they come to 60.60.
        const char* valores[] = {"10.10", "20.20", "30.30"};
        for (int i = 0; i < 3; ++i) {
            // The key of the new movement is kept because the title stores it in MB_REGISTRO,
            // tying payment and title together.
            const int mov = lanca("C", valores[i], {2026, 3, 4}, {2026, 3, 8}, "CH900", "CHEQUE 900");
            insert("INSERT INTO FORTITULOS (TI_REGISTRO, TP_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, "
                   "TI_CHEQUE, "
                   "CT_REGISTRO, TI_DTABAIXA, MB_REGISTRO) VALUES (?, 1, '0001', 5, ?, 'CH900', 7, "
                   "'2026-03-04', ?)",
                   {i + 1, QStringLiteral("NF%1").arg(i + 1), mov});
            insert(
                "INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL, DS_REGISTRO) "
                "VALUES (?, 1, 'PAPEL', ?, 3)",
                {i + 1, QString::fromLatin1(valores[i])});
        }
        lanca("C", "4000", {2026, 3, 10}, {2026, 3, 10}, "TED77", "TRANSFERENCIA");
        // An empty clearing date makes this cheque pending.
        lanca("C", "15", {2026, 3, 12}, {}, "CH901", "CHEQUE 901");
        // Entered in March but cleared on 1 April, one day past the period, which is the case
        // printed highlighted.
        lanca("D", "40", {2026, 3, 30}, {2026, 4, 1}, "DEP02", "DEPOSITO COMPENSA DEPOIS");
    }

    // Type D adds to the balance and C takes from it. The amount is passed as text so that it
    // reaches Decimal without going through a binary fraction.
    int lanca(const char* tipo, const char* valor, QDate lancamento, QDate efetiva, const char* documento,
              const char* historico)
    {
        BankMovement m;
        m.conta = 7;
        m.tipo = QString::fromLatin1(tipo);
        m.valor = Decimal::fromString(QString::fromLatin1(valor));
        m.dataLancamento = lancamento;
        m.dataEfetiva = efetiva;
        m.documento = QString::fromLatin1(documento);
        m.historico = QString::fromLatin1(historico);
        return BankMovements().incluir(m);
    }

    // The choice of pending movements is left at the default of Filtro.
    S::Filtro filtro() const
    {
        S::Filtro f;
        f.conta = 7;
        f.inicio = {2026, 3, 1};
        f.fim = {2026, 3, 31};
        f.tipoData = S::TipoData::Pagamento;
        return f;
    }

    // The report receives the heading apart from the statement, so the period, the kind of date
    // and fim have to be kept in step with filtro() by hand.
    AccountStatementReport::Cabecalho cabecalho() const
    {
        AccountStatementReport::Cabecalho c;
        c.agencia = "001234";
        c.banco = "BANCO UM";
        c.conta = "55443";
        c.apelido = "CENTRO";
        c.periodoInicial = "01/03/2026";
        c.periodoFinal = "31/03/2026";
        c.ordem = "Data";
        c.tipoTexto = "Pagamento Inclui Pendentes do Período";
        c.tipoData = S::TipoData::Pagamento;
        c.fim = {2026, 3, 31};
        c.usuario = "MARIA";
        c.emissao = {2026, 4, 2};
        return c;
    }

    // The -layout option keeps the columns in place, so the golden text also shows a shift in
    // position. The PDF is written to the test's home directory.
    QString pdfText(const ui::ReportDocument& doc, const QString& name)
    {
        const QString pdf = home() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        doc.savePdf(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // A non-fatal check, since a function that returns a value cannot use ASSERT. If the
        // program does not run, the failure is recorded here and the text comes back empty.
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // KV_UPDATE_GOLDEN=1 writes the golden text anew.
    void expectGolden(const ui::ReportDocument& doc, const QString& name)
    {
        const QString text = pdfText(doc, name);
        QFile file(QStringLiteral(KV_BANK_GOLDEN_DIR "/") + name + QStringLiteral(".txt"));
        // Writing returns before any comparison, so a run in this mode says nothing about whether
        // the output was right.
        if (qEnvironmentVariableIntValue("KV_UPDATE_GOLDEN") == 1) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
            return;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QStringList want = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList got = text.split(QLatin1Char('\n'));
        for (int i = 0; i < std::max(got.size(), want.size()); ++i)
            ASSERT_EQ(i < got.size() ? got.at(i).toStdString() : "<none>",
                      i < want.size() ? want.at(i).toStdString() : "<none>")
                << name.toStdString() << " line " << i + 1;
    }

    // Whether the text is drawn in bold italic somewhere on the first page.
    static bool destacado(const ui::ReportDocument& doc, const QString& texto)
    {
        // The first element with exactly this text decides, even if a later one is drawn
        // differently; a text that is absent counts as not highlighted.
        for (const auto& e : doc.page(0).elements)
            if (e.text == texto)
                return e.bold && e.italic;
        return false;
    }
};

TEST_F(AccountStatementReportTest, BothLayoutsReadBackAsPrinted)
{
    const S::Extrato resumido = S::resumido(filtro());
    const ui::ReportDocument r = TFrmRel_Saldos_Contas::QuickRep1(resumido, cabecalho());
    expectGolden(r, QStringLiteral("extrato_resumido"));
    EXPECT_TRUE(destacado(r, QStringLiteral("DEP02")));  // cleared after the end
    EXPECT_FALSE(destacado(r, QStringLiteral("DEP01")));

    const S::Extrato detalhado = S::detalhado(filtro());
    const ui::ReportDocument d = TFrmRel_Saldos_Contas_Analitico::QuickRep1(detalhado, cabecalho());
    expectGolden(d, QStringLiteral("extrato_detalhado"));
    EXPECT_TRUE(destacado(d, QStringLiteral("CH901")));  // pending

    // An empty period still prints its opening balance.
    S::Filtro vazio = filtro();
    // The heading below has to be changed along with the filter, because it does not take its
    // dates from it.
    vazio.inicio = {2027, 1, 1};
    vazio.fim = {2027, 1, 31};
    AccountStatementReport::Cabecalho c = cabecalho();
    c.periodoInicial = "01/01/2027";
    c.periodoFinal = "31/01/2027";
    const QString texto = pdfText(TFrmRel_Saldos_Contas::QuickRep1(S::resumido(vazio), c), "vazio");
    EXPECT_TRUE(texto.contains(QRegularExpression("Saldo Anterior==>\\s+(\\S+)")));
    // The deposits 1000 + 2500.75 + 40 make 3540.75, and the cleared cheques 60.60 + 4000 make
    // 4060.60, which leaves -519.85. The pending cheque of 15 is not part of it.
    EXPECT_EQ(QRegularExpression("Saldo Anterior==>\\s+(\\S+)").match(texto).captured(1), "(519,85)");
}

TEST_F(AccountStatementReportTest, NegativeAmountsPrintInParentheses)
{
    EXPECT_EQ(AccountStatementReport::valor(Decimal::fromString("-1234.5")), "(1.234,50)");
    // The third decimal is dropped from the print, and dots separate the thousands.
    EXPECT_EQ(AccountStatementReport::valor(Decimal::fromString("1234567.891")), "1.234.567,89");
    // The sign is judged after rounding to two decimals: -0.001 becomes zero and gets no
    // parentheses.
    EXPECT_EQ(AccountStatementReport::valor(Decimal::fromString("-0.001")), "0,00");
    EXPECT_EQ(AccountStatementReport::valor(Decimal()), "0,00");
}

}  // namespace
}  // namespace kv::finance::bank
