/*
 * Runs the quality certificate service against a test database, without a window. The fixture
 * writes the client, invoices and signature that a certificate draws on, and a helper builds an
 * unsaved certificate from them in the order the data depends on: invoice, item, lines. The tests
 * save, load, delete or print it through static calls and then check the tables, the returned
 * messages or the PDF. Company and user are global state rather than arguments of most calls, so
 * the setup puts them in place before any data.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/QualityCertificates.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

namespace kv::invoicing {
namespace {

// Company 0001 with client invoice 500 (two items) and supplier invoice 501,
// and technician 7 with a signature.
class QualityCertificatesTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoEmpresa().CECODEMP = "0001";
        users::configModulos().Usuario = 7;
        // MATCHING turns this into an update when the company row already exists, so the setup
        // doesn't depend on what the base fixture wrote.
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ') MATCHING (CECODEMP)");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) VALUES (1, '0001', '00012', 'ACME LTDA')");
        exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO, NF_TIPO_CLI_FOR, NF_DTAEMISSAO) "
             "VALUES (40, '0001', 500, 1, 'C', '2026-04-03')");
        exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO, NF_TIPO_CLI_FOR) VALUES (41, '0001', "
             "501, 1, 'F')");
        exec("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_PRODUTO, PR_REGISTRO, IT_DESCRICAO, IT_UNIDADE, "
             "IT_QUANTIDADE) VALUES (40, 1, '000100', 71, 'PARAFUSO', 'UN', 12.5)");
        // The print test looks for an image of exactly 60 by 20 in the PDF, so this size and its
        // pattern must change together.
        QImage sig(60, 20, QImage::Format_RGB32);
        sig.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        sig.save(&buf, "BMP");
        insert("UPDATE OR INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_ASSINATURA) VALUES (7, 'TECNICO', ?) MATCHING "
               "(US_REGISTRO)",
               {bytes});
    }
    // The company settings are shared by the whole process; resetting them keeps company 0001 from
    // leaking into later tests.
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // Returns the first column of each row as text. A failing query is reported as a test failure
    // and yields an empty list instead of stopping the test.
    QStringList coluna(const QString& sql)
    {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList l;
        while (q.next())
            l << q.value(0).toString();
        return l;
    }
    // Builds a certificate in memory only. Each call asks for the next number again, so two calls
    // without a save between them propose the same one.
    QualityCertificate certificado(QList<CertificateLine> linhas = {{"DUREZA", "OK"}})
    {
        QualityCertificate c = QualityCertificates::novo(QDateTime(QDate(2026, 4, 5), QTime(9, 0)));
        // The result is used below without a check, so invoice 500 must exist as a client invoice
        // of the current company.
        const auto nota = QualityCertificates::notaDeVenda(500);
        c.header.insert("NF_REGISTRO", nota->value("NF_REGISTRO"));
        c.header.insert("NF_NUMERO", 500);
        c.header.insert("CFCODIGO", nota->value("CFCODIGO"));
        c.header.insert("DATA_SAIDA", nota->value("NF_DTAEMISSAO"));
        const QVariantMap item = QualityCertificates::itemDaNota(40, "000100");
        for (const char* col : {"IT_NUMERO", "IT_PRODUTO", "PR_REGISTRO", "IT_DESCRICAO"})
            c.header.insert(col, item.value(col));
        // Quantity and unit have other names in the certificate than in the invoice item, so they
        // can't go through the loop above.
        c.header.insert("QTD_SAIDA", item.value("IT_QUANTIDADE"));
        c.header.insert("UND_SAIDA", item.value("IT_UNIDADE"));
        c.linhas = linhas;
        return c;
    }
};

TEST_F(QualityCertificatesTest, NumbersPerYearAndCompany)
{
    EXPECT_EQ(certificado().header.value("NUMERO").toInt(), 1);
    QualityCertificates::gravar(certificado());
    EXPECT_EQ(certificado().header.value("NUMERO").toInt(), 2);
    EXPECT_EQ(QualityCertificates::proximoNumero(2027, "0001"), 1);

    // Another company's certificate of the same year holds number 2.
    exec("INSERT INTO CERTIFICADOS_QUALIDADE (CQ_REGISTRO, CECODEMP, ANO, NUMERO) VALUES (900, '0002', 2026, 2)");
    // The last argument is the key of the certificate being checked, 0 for a new one. Numbers are
    // proposed per company, but the check for duplicates also sees company 0002's.
    EXPECT_EQ(QualityCertificates::verificarNumero(2026, 2, 0).value_or(""),
              "O número do certificado informado já existe.");
    EXPECT_EQ(QualityCertificates::verificarNumero(2026, QVariant(), 0).value_or(""),
              "Informar o número do certificado.");
    EXPECT_FALSE(QualityCertificates::verificarNumero(2026, 2, 900));  // its own number
    // Typed before the other took it: refused again by the save, nothing written.
    QualityCertificate c = certificado();
    // Company 0001 has saved only number 1, so 2 is proposed although company 0002 holds it; the
    // clash shows up only in the check.
    ASSERT_EQ(c.header.value("NUMERO").toInt(), 2);
    try {
        QualityCertificates::gravar(c);
        ADD_FAILURE() << "saved";
    } catch (const CertificateRefused& e) {
        EXPECT_EQ(e.mensagem(), "O número do certificado informado já existe.");
    }
    // The two rows are the first save and certificate 900; the refused one left none.
    EXPECT_EQ(scalar("select count(*) from CERTIFICADOS_QUALIDADE").toInt(), 2);
}

TEST_F(QualityCertificatesTest, OnlySalesInvoices)
{
    // The lookup gives an empty optional both for a supplier's invoice and for an unknown number,
    // so callers can't tell the two apart.
    EXPECT_TRUE(QualityCertificates::notaDeVenda(500));
    EXPECT_FALSE(QualityCertificates::notaDeVenda(501));  // a supplier's
    EXPECT_FALSE(QualityCertificates::notaDeVenda(999));
    EXPECT_EQ(QualityCertificates::notaDeVenda(500)->value("CL_RAZAO").toString(), "ACME LTDA");
    EXPECT_TRUE(QualityCertificates::itemDaNota(40, "999").isEmpty());
}

TEST_F(QualityCertificatesTest, LinesCopiedLimitedAndNumbered)
{
    EXPECT_TRUE(QualityCertificates::especificacoesDoProduto(71).isEmpty());
    // The line with a blank description is dropped before numbering, which is why the third line
    // given is stored as item 2 and not 3.
    QualityCertificates::gravar(certificado({{"DUREZA", "58 HRC"}, {" ", "ignorado"}, {"ACABAMENTO", "OK"}}));
    EXPECT_EQ(coluna("select ITEM || ':' || DESCRICAO from CERTIFICADOS_QUALIDADE_ITEM order by ITEM"),
              (QStringList{"1:DUREZA", "2:ACABAMENTO"}));

    // A new certificate of the product brings the earlier one's lines, in
    // memory only: the earlier certificate keeps its own.
    QList<CertificateLine> copia = QualityCertificates::especificacoesDoProduto(71);
    ASSERT_EQ(copia.size(), 2);
    EXPECT_EQ(copia[0].situacao, "58 HRC");
    EXPECT_EQ(scalar("select count(*) from CERTIFICADOS_QUALIDADE_ITEM").toInt(), 2);

    QList<CertificateLine> nove;
    // An empty result means the line was added; a message means it was refused and the list left
    // as it was. Lines E0 to E8 fit, E9 is the tenth.
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(QualityCertificates::adicionarLinha(nove, {QString("E%1").arg(i), "OK"}));
    EXPECT_EQ(QualityCertificates::adicionarLinha(nove, {"E9", "OK"}).value_or(""), "Limite de itens é 9.");
    EXPECT_EQ(nove.size(), 9);

    // A line whose description is only spaces doesn't count, so this certificate is refused just
    // like the one with no lines.
    EXPECT_EQ(QualityCertificates::verificar(certificado({{"  ", "x"}})).value_or(""),
              "É necessário especificar pelo menos 1 item.");
    EXPECT_EQ(QualityCertificates::verificar(certificado({})).value_or(""),
              "É necessário especificar pelo menos 1 item.");
    QualityCertificate semNumero = certificado();
    semNumero.header.insert("NUMERO", QVariant());
    EXPECT_EQ(QualityCertificates::verificar(semNumero).value_or(""), "É necessário informar número do certificado.");
}

TEST_F(QualityCertificatesTest, EditAndDeleteKeepLinesWithTheirCertificate)
{
    QualityCertificates::gravar(certificado({{"A", "1"}, {"B", "2"}}));
    const int k = scalar("select CQ_REGISTRO from CERTIFICADOS_QUALIDADE").toInt();
    // The save got a temporary object, so the certificate is loaded by the key read from the
    // table.
    QualityCertificate c = QualityCertificates::carregar(k);
    c.linhas.removeFirst();
    c.header.insert("LOTE", "L-9");
    QualityCertificates::gravar(c);
    // The save replaces the stored lines with those in memory: A is gone, and B moves from item 2
    // to item 1.
    EXPECT_EQ(coluna("select ITEM || ':' || DESCRICAO from CERTIFICADOS_QUALIDADE_ITEM"), (QStringList{"1:B"}));
    QualityCertificates::excluir(k);
    EXPECT_EQ(scalar("select count(*) from CERTIFICADOS_QUALIDADE_ITEM").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from CERTIFICADOS_QUALIDADE").toInt(), 0);
}

TEST_F(QualityCertificatesTest, PrintTwoCopiesWithVerdictAndSignature)
{
    // Key 0 matches no certificate, and printing refuses it with an exception instead of returning
    // an empty document.
    EXPECT_THROW(QualityCertificates::imprimir(0), CertificateRefused);
    QualityCertificate c = certificado({{"DUREZA", "58 HRC"}});
    c.header.insert("SITUACAO", 1);
    QualityCertificates::gravar(c);
    const int k = scalar("select CQ_REGISTRO from CERTIFICADOS_QUALIDADE").toInt();
    const ui::ReportDocument doc = QualityCertificates::imprimir(k);
    // Both copies share one page, so each text below is expected twice in a single-page document.
    ASSERT_EQ(doc.pageCount(), 1);
    const QString pdf = home() + "/certificado.pdf";
    doc.savePdf(pdf);
    if (qEnvironmentVariableIsSet("KV_SHOTS"))
        doc.savePdf(qEnvironmentVariable("KV_SHOTS") + "/certificado.pdf");
    QProcess p;
    // Needs the pdftotext program on the path. The layout option keeps the columns side by side,
    // which the pattern for the marked verdict relies on.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished());
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    // The number is printed with six digits and its year: 1 of 2026 becomes 000001/2026.
    EXPECT_EQ(t.count("000001/2026"), 2) << t.toStdString();
    EXPECT_EQ(t.count("Cliente: ACME LTDA"), 2);
    EXPECT_EQ(t.count("DUREZA"), 2);
    EXPECT_EQ(t.count(QRegularExpression("X +Aprovado condicional")), 2);
    // The invoice item's 12.5 is printed with three decimals and a decimal comma.
    EXPECT_EQ(t.count("12,500 UN"), 2);
    // The technician's signature is drawn in both copies.
    p.start("pdfimages", {"-list", pdf});
    ASSERT_TRUE(p.waitForFinished());
    // Each line of the list holds page, image number, type, width and height; the pattern counts
    // the lines with the signature's size.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).count(QRegularExpression("\\n +\\d+ +\\d+ +image +60 +20")), 2);
}

}  // namespace
}  // namespace kv::invoicing
