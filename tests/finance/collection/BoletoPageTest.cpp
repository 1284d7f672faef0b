/*
 * Renders boletos and the address report to PDF and checks what comes out on the page: the bars
 * through a page image and zbarimg, the wording through pdftotext. Two of the tests save no PDF
 * and count the elements of the ReportDocument instead. The boletos start from boleto(), which
 * fixes every field it sets but the bank and the bar code. The poppler tools and zbarimg must be
 * on the path, since rodar() records a failure when a program does not start or finish.
 */
#include "finance/collection/BoletoDados.h"
#include "finance/collection/RelBoletoEndereco.h"
#include "finance/collection/TfrmBoletoprint.h"
#include "support/StrayFiles.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "BoletoReading.h"

namespace kv::finance_collection::test {

namespace {

// The typing line is fixed text, not derived from codigo. It agrees with the 033 code of the first
// two tests, so a test that passes another code must not compare the two.
BoletoDados boleto(const QString& banco, const QString& codigo)
{
    BoletoDados b;
    b.Banco = banco;
    b.NomeBanco = "BANCO";
    b.Vencimento = QDate(2025, 3, 10);
    b.Data = QDate(2025, 2, 10);
    b.Cedente = "EMPRESA MODELO LTDA";
    b.CedenteCnpj = "12.345.678/0001-95";
    b.CedenteEndereco = "RUA UM 10 SAO PAULO-SP CEP 01001-000";
    b.AgConta = "1234-5/0001234-6";
    b.NossoNumero = "000000000123-6";
    b.NroDocumento = "0000000000123";
    b.Carteira = "101";
    b.Instrucao = "NAO RECEBER APOS 30 DIAS\nMULTA DE 2%";
    b.Cliente = "CLIENTE PAGADOR SA";
    b.Endereco = "AV BRASIL";
    b.Cep = "20000-000";
    b.Bairro = "CENTRO";
    b.Cidade = "RIO DE JANEIRO - RJ";
    b.Cnpj = "98.765.432/0001-10";
    b.CodigoBarra = codigo;
    b.LinhaDigit = "033991234.7 5670000000.5 0012360101.5 1 10160000123456";
    b.VlrTitulo = b.VlrDocumento = Decimal::fromString("1234.56");
    b.VlrMulta = Decimal::fromString("24.69");
    return b;
}

class BoletoPageTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test and QTemporaryDir deletes its folder on
    // destruction, so file names need to be unique only within one test.
    QTemporaryDir pasta{kv::test::testScratchFolder() + "/pagina-XXXXXX"};
    QString pdf(const ui::ReportDocument& doc, const char* nome)
    {
        const QString arquivo = pasta.filePath(QString::fromLatin1(nome));
        doc.savePdf(arquivo);
        return arquivo;
    }
};

TEST_F(BoletoPageTest, TheBarCodeOfThePrintedPageDecodesToTheFortyFourDigits)
{
    // Bank 033 with currency 9, general digit 1, due factor 1016, value 0000123456 (1234.56), then
    // the bank's free field: 4 + 1 + 4 + 10 + 25 = 44 digits.
    const QString codigo = "03391101600001234569123456700000000012360101";
    const QString arquivo = pdf(TfrmBoletoprint::Documento({boleto("033-7", codigo)}), "boleto.pdf");
    rodar("pdftoppm", {"-r", "150", "-png", arquivo, pasta.filePath("pagina")});
    // pdftoppm appends the page number to the given prefix, so the picture is found by pattern.
    // Exactly one match also proves that the boleto fits on one page.
    const QStringList imagens = QDir(pasta.path()).entryList({"pagina*.png"});
    ASSERT_EQ(imagens.size(), 1);
    // All symbologies are switched off before interleaved 2 of 5 is switched on; the order
    // matters, and it keeps the bars from being read as another kind of code.
    const QString lido =
        rodar("zbarimg", {"-q", "-Sdisable", "-Si25.enable", pasta.filePath(imagens[0])}).trimmed();
    EXPECT_EQ(lido, "I2/5:" + codigo);
    // Where pictures are asked for, the page as it prints.
    const QString shots = qEnvironmentVariable("KV_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        // QFile::copy does not overwrite, so a picture left by an earlier run must go first.
        QFile::remove(shots + "/TfrmBoletoprint-page.png");
        QFile::copy(pasta.filePath(imagens[0]), shots + "/TfrmBoletoprint-page.png");
    }
}

TEST_F(BoletoPageTest, ThePageTextFollowsTheBankWording)
{
    const QString codigo = "03391101600001234569123456700000000012360101";
    const QString novo = rodar(
        "pdftotext", {"-layout", pdf(TfrmBoletoprint::Documento({boleto("033-7", codigo)}), "a.pdf"), "-"});
    for (const char* t :
         {"Recibo do Pagador", "Beneficiário", "Pagador", "Agência/Código Beneficiário",
          "CPF/CNPJ do Pagador", "Ficha de Caixa", "Autenticação mecânica - Ficha de Compensação",
          "033991234.7 5670000000.5 0012360101.5 1 10160000123456", "1.234,56", "24,69",
          "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO", "000000000123-6", "MULTA DE 2%"})
        EXPECT_TRUE(novo.contains(QString::fromUtf8(t))) << t;
    // The trailing blank keeps a longer word such as Sacador from matching.
    EXPECT_FALSE(novo.contains("Sacado "));
    EXPECT_FALSE(novo.contains("Cedente"));

    // The bar code still begins with 033, so the older wording has to come from Banco alone.
    BoletoDados antigo = boleto("356-5", codigo);
    const QString texto =
        rodar("pdftotext", {"-layout", pdf(TfrmBoletoprint::Documento({antigo}), "b.pdf"), "-"});
    for (const char* t : {"Recibo do Sacado", "Cedente", "Agência/Código Cedente", "CPF/CNPJ do Sacado",
                          "responsabilidade do cedente."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    // The search is case-sensitive: the payer's name, CLIENTE PAGADOR SA, does not count as a
    // match.
    EXPECT_FALSE(texto.contains("Pagador"));
    EXPECT_FALSE(texto.contains("Beneficiário"));
}

TEST_F(BoletoPageTest, OnePagePerRecordAndAnInvalidCodePrintsNoBars)
{
    BoletoDados ruim = boleto("033-7", "0339A");
    const ui::ReportDocument doc = TfrmBoletoprint::Documento({boleto("033-7", QString(44, u'1')), ruim});
    ASSERT_EQ(doc.pageCount(), 2);
    auto preenchidos = [&](int p) {
        int n = 0;
        for (const auto& e : doc.page(p).elements)
            n += e.kind == ui::ReportDocument::Element::Kind::Rect && e.filled;
        return n;
    };
    // 2 + 110 + 2 = 114. Interleaved 2 of 5 draws one digit of a pair in five bars and the other
    // in the spaces between them, hence five bars for two digits. The sum holds only while nothing
    // else on the page is a filled rectangle, which the 0 on the second page bears out.
    EXPECT_EQ(preenchidos(0),
              2 + 44 * 5 / 2 + 2);  // the start's two, five per pair of digits, the stop's two
    EXPECT_EQ(preenchidos(1), 0);
}

TEST_F(BoletoPageTest, ALogoThatIsNoPictureLeavesTheLogoBoxesEmpty)
{
    QImage logo(40, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "BMP");
    BoletoDados com = boleto("033-7", QString(44, u'1'));
    com.Imagem = bmp;
    // Copied before the bytes are replaced, so the two pages differ in the logo alone.
    BoletoDados sem = com;
    sem.Imagem = "not a picture";
    const ui::ReportDocument doc = TfrmBoletoprint::Documento({com, sem});
    auto imagens = [&](int p) {
        int n = 0;
        for (const auto& e : doc.page(p).elements)
            n += e.kind == ui::ReportDocument::Element::Kind::Image;
        return n;
    };
    EXPECT_EQ(imagens(0), 3);
    EXPECT_EQ(imagens(1), 0);
}

TEST_F(BoletoPageTest, TheLongAddressReportListsEachEntryWithItsWholeAddress)
{
    // In both entries the third text is the first 40 characters of the fourth, so finding the
    // longer one proves that the whole address is printed.
    const QList<EnderecoLongo> entradas{{"00012", "CLIENTE UM LTDA",
                                         "RUA DAS PALMEIRAS MUITO LONGA 1234 SALA ",
                                         "RUA DAS PALMEIRAS MUITO LONGA 1234 SALA 5 CENTRO CAMPINAS SP"},
                                        {"00034", "CLIENTE DOIS", "AV X 1 CJ 2 BAIRRO COM NOME COMPRIDO CID",
                                         "AV X 1 CJ 2 BAIRRO COM NOME COMPRIDO CIDADE SP"}};
    const QString texto = rodar(
        "pdftotext",
        {"-layout", pdf(RelBoletoEndereco::Documento(entradas, "MARIA", QDate(2025, 3, 1)), "r.pdf"), "-"});
    for (const char* t : {"TÍTULOS COM PROBLEMAS NO ENDEREÇO", "Usuário: MARIA", "Página: 1 / 1",
                          "Data: 01/03/2025", "CÓDIGO", "ENDEREÇO COMPLETO", "00012", "CLIENTE DOIS",
                          "RUA DAS PALMEIRAS MUITO LONGA 1234 SALA 5 CENTRO CAMPINAS SP"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    // indexOf gives -1 for a missing text, so this fails too when 00034 is not printed; 00012 was
    // already found above.
    EXPECT_LT(texto.indexOf("00012"), texto.indexOf("00034"));
}

}  // namespace

}  // namespace kv::finance_collection::test
