#include "finance/receivables/ReceiptReport.h"
#include "finance/receivables/TitlesFixture.h"
#include "finance/receivables/forms/TFrmRecibosCReceber.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include <QProcess>

namespace kv::finance::receivables {
namespace {

using test::dec;
namespace R = ReceiptReport;

class ReceiptReportTest : public test::TitlesTest {
protected:
    void SetUp() override
    {
        TitlesTest::SetUp();
        exec("UPDATE EMPRESAS SET EM_CNPJ = '11222333000181', EM_CIDADE = 'CAMPINAS', EM_CEP = '13010000', "
             "EM_INSCESTADUAL = '123456789012' WHERE CECODEMP = '0001'");
        exec("UPDATE CLIENTES SET CL_TIPO = '1', CL_CNPJ = '12345678000195' WHERE CFCODIGO = 1");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO, CL_TIPO, CL_CPF) "
             "VALUES (12, '0009', '00012', 'DOZE', 'JOSE DOZE', '2', '12345678909')");
        titulo(61, "100");
        titulo(62, "250.50", {}, "0001", 12);
        titulo(63, "5");
        exec("UPDATE CLITITULOS SET TI_VLRJUROS = 2 WHERE TI_REGISTRO = 61");
    }
};

TEST_F(ReceiptReportTest, OneReceiptPerClientOnItsOwnPageWithItsTotalInWords)
{
    ReceiptReportInput e;
    e.empresaCabecalho = QStringLiteral("0001");
    e.titulos = {62, 61, 63};
    e.observacao = QStringLiteral("referente à liquidação dos débitos acima relacionados. <<NOME DO CLIENTE>> "
                                  "<<REFERENCIA>>fim");
    e.dataImpressao = QDate(2026, 3, 10);
    e.localidade = QStringLiteral("CAMPINAS");
    const ui::ReportDocument doc = R::recibos(e);
    ASSERT_EQ(doc.pageCount(), 2);
    // The receipt text runs over several lines.
    const QString p1 = doc.pageText(0).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString p2 = doc.pageText(1).replace(QLatin1Char('\n'), QLatin1Char(' '));
    SCOPED_TRACE(p1.toStdString());
    for (const char* t : {"EMPRESA UM", "CNPJ: 11.222.333/0001-81   IE: 123.456.789.012", "Recibo", "Valor R$ 105,00",
                          "PADARIA PAO BOM LTDA, CNPJ 12.345.678/0001-95",
                          "(CENTO E CINCO REAIS)", "CAMPINAS, 10 de MARÇO de 2026"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << t;
    // The line's value is the title's less interest and fine.
    EXPECT_TRUE(p1.contains(QStringLiteral("98,00 2,00 0,00 0,00 100,00"))) << p1.toStdString();
    // Placeholders are replaced once: the typed name stays, the reference goes.
    EXPECT_TRUE(p1.contains(QStringLiteral("<<NOME DO CLIENTE>> fim")));
    EXPECT_FALSE(p1.contains(QStringLiteral("JOSE DOZE")));
    for (const char* t : {"Valor R$ 250,50", "JOSE DOZE, CPF 123.456.789-09", "(DUZENTOS E CINQUENTA REAIS E CINQUENTA CENTAVOS)"})
        EXPECT_TRUE(p2.contains(QString::fromUtf8(t))) << t << p2.toStdString();
    EXPECT_FALSE(p2.contains(QStringLiteral("PADARIA")));

    const QString pdf = home() + QStringLiteral("/recibos.pdf");
    doc.savePdf(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2);
    EXPECT_TRUE(paginas.at(0).simplified().contains(QStringLiteral("CENTO E CINCO REAIS")));
    EXPECT_TRUE(paginas.at(1).contains(QStringLiteral("JOSE DOZE")));
}

TEST(ReceiptTextTest, WordsAndLines)
{
    EXPECT_EQ(R::textoRecibo(QStringLiteral("ANA"), QStringLiteral("CPF 1"), dec("1.01"), QStringLiteral("ok.")),
              QStringLiteral("Recebemos de ANA, CPF 1, a importância supra de (UM REAL E UM CENTAVO), ok."));
    EXPECT_EQ(R::quebrarLinhas(QStringLiteral("aa bb cc dd"), 5), (QStringList{"aa bb", "cc dd"}));
    EXPECT_EQ(R::quebrarLinhas(QStringLiteral("palavralonga x"), 5), (QStringList{"palavralonga", "x"}));
    EXPECT_EQ(R::documentoCliente(QStringLiteral("3"), QStringLiteral("12345678000195"), QString()),
              QStringLiteral("CNPJ 12.345.678/0001-95"));
}

// The receipt dialog: titles added once, settled in one go before the
// receipt; a failed settlement prints nothing.
class ReceiptDialogTest : public ReceiptReportTest {
protected:
    void SetUp() override
    {
        ReceiptReportTest::SetUp();
        respostas = std::make_unique<kv::test::ScriptedAnswerer>();
        dialogo = std::make_unique<TFrmRecibosCReceber>();
        dialogo->mostrar = [this](const ui::ReportDocument& d, int vias) {
            paginas = d.pageCount();
            copias = vias;
        };
    }
    void TearDown() override
    {
        dialogo.reset();
        respostas.reset();
        ReceiptReportTest::TearDown();
    }
    QString ultima() const { return respostas->count() ? respostas->last().text : QString(); }
    std::unique_ptr<kv::test::ScriptedAnswerer> respostas;
    std::unique_ptr<TFrmRecibosCReceber> dialogo;
    int paginas = -1, copias = 0;
};

TEST_F(ReceiptDialogTest, TitlesAreListedOnceAndSettledBeforeTheReceipt)
{
    ReceiptPrintRequest p;
    p.empresaCabecalho = QStringLiteral("0001");
    p.titulos = {61, 62, 61};
    p.conta = QStringLiteral("80");
    p.tipo = QStringLiteral("0002");
    dialogo->applyRequest(p);
    EXPECT_EQ(ultima(), QStringLiteral("Lançamento já foi anexado."));
    ASSERT_EQ(dialogo->LiBoLancamentos->count(), 2);
    EXPECT_EQ(dialogo->LiBoLancamentos->item(0)->text(), QStringLiteral("61                    100,00"));
    EXPECT_EQ(dialogo->lblTotal->text(), QStringLiteral("Total dos Lançamentos -> 350,50"));
    EXPECT_EQ(dialogo->stEmpCab->text(), QStringLiteral("EMPRESA UM"));

    // A failure on the second title: neither is settled, no receipt.
    exec("CREATE EXCEPTION E_TESTE_DIALOGO 'recusado'");
    exec("CREATE TRIGGER T_TESTE_DIALOGO FOR CLITITULOS BEFORE UPDATE AS BEGIN "
         "IF (NEW.TI_REGISTRO = 62 AND NEW.TI_BAIXADO = 'S') THEN EXCEPTION E_TESTE_DIALOGO; END");
    dialogo->BtnImprimirClick();
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("Problemas na baixa. Operação abortada."))) << ultima().toStdString();
    EXPECT_EQ(paginas, -1);
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_BAIXADO = 'S'"), 0);
    EXPECT_EQ(dialogo->LiBoLancamentos->count(), 2);
    exec("DROP TRIGGER T_TESTE_DIALOGO");

    dialogo->SpEdVias->setValue(2);
    dialogo->BtnImprimirClick();
    EXPECT_EQ(paginas, 2);
    EXPECT_EQ(copias, 2);
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_BAIXADO = 'S' and CT_REGISTRO = 8"), 2);
    EXPECT_EQ(dialogo->LiBoLancamentos->count(), 0);
    EXPECT_EQ(dialogo->lblTotal->text(), QStringLiteral("Total dos Lançamentos ->"));
    kv::test::takeShot(*dialogo, QStringLiteral("TFrmRecibosCReceber"));
}

}  // namespace
}  // namespace kv::finance::receivables
