/*
 * Checks the rules and texts of the correction letter without any form: the limit of twelve marks,
 * the formatting of dates, document numbers and captions, and finally the printed page. The first
 * two tests call the CorrectionLetters functions on plain values, and the last builds a whole
 * letter, saves it as PDF and searches the extracted text. Functions that can refuse return an
 * optional message, so an empty result means acceptance.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/CorrectionLetter.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QRegularExpression>

namespace kv::invoicing {
namespace {

class CorrectionLetterTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoEmpresa().CECODEMP = "0001";
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // Saves the letter under the test's home folder and reads it back through pdftotext, where
    // -layout keeps text of one printed row on one line. If the tool cannot run, the expectation
    // fails and the text is empty. Setting KV_SHOTS also leaves a copy in that folder.
    QString texto(const ui::ReportDocument& doc)
    {
        const QString pdf = home() + "/carta.pdf";
        doc.savePdf(pdf);
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            doc.savePdf(qEnvironmentVariable("KV_SHOTS") + "/carta.pdf");
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished());
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(CorrectionLetterTest, TwelveParticularsAtMostAndCodesInListOrder)
{
    CorrectionLetter c;
    // The indices count from 0 and the codes from 01. Sorted, the marks are 0, 2, 5 to 12, 30 and
    // 33, so positions 0, 1, 10 and 11 give 01, 03, 31 and 34.
    for (int i : {30, 2, 33, 0, 5, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_FALSE(CorrectionLetters::marcar(c, i, true));
    EXPECT_EQ(CorrectionLetters::marcar(c, 20, true).value_or(""),
              "Só podem ser selecionadas no Máximo 12(Doze) Ocorrências !!!");
    EXPECT_FALSE(c.marcas[20]);
    // Marking a marked row again is accepted even with twelve in place, because it adds none.
    EXPECT_FALSE(CorrectionLetters::marcar(c, 2, true));  // already marked
    const auto codigos = CorrectionLetters::codigosMarcados(c);
    EXPECT_EQ(codigos[0], "01");
    EXPECT_EQ(codigos[1], "03");
    EXPECT_EQ(codigos[10], "31");
    EXPECT_EQ(codigos[11], "34");
    // Unmarking one lets another in.
    EXPECT_FALSE(CorrectionLetters::marcar(c, 2, false));
    EXPECT_FALSE(CorrectionLetters::marcar(c, 20, true));
    EXPECT_EQ(CorrectionLetters::codigosMarcados(c)[1], "06");
}

TEST_F(CorrectionLetterTest, TextsOfTheLetter)
{
    struct {
        const char* mes;
        const char* nome;
    } meses[] = {{"01", "JANEIRO"}, {"03", "MARCO"}, {"12", "DEZEMBRO"}, {"13", ""}, {"", ""}};
    for (const auto& m : meses)
        EXPECT_EQ(CorrectionLetters::mesPorExtensoMaiusculo(m.mes), m.nome) << m.mes;
    EXPECT_EQ(CorrectionLetters::linhaData("CAMPINAS", "05/03/2026"), "CAMPINAS, 05 de MARCO de 2026");

    // Eleven digits take the CPF mask and fourteen the CNPJ mask. A fifteenth digit widens the
    // first group, 12 becoming 123, and thirteen digits give an empty text.
    struct {
        const char* doc;
        const char* impresso;
    } docs[] = {{"12345678901", "123.456.789-01"},
                {"12345678000199", "12.345.678/0001-99"},
                {"123456780001990", "123.456.780/0019-90"},
                {"1234567800019", ""}};
    for (const auto& d : docs)
        EXPECT_EQ(CorrectionLetters::formatarDocumento(d.doc), d.impresso) << d.doc;

    // An untouched mask counts as no date and passes. 2028 is a leap year, so 29 February passes
    // as well.
    EXPECT_FALSE(CorrectionLetters::validarData("  /  /    "));
    EXPECT_FALSE(CorrectionLetters::validarData("29/02/2028"));
    EXPECT_EQ(CorrectionLetters::validarData("30/02/2026").value_or(""), "Data Inválida. Digite Novamente...");

    CorrectionLetter c;
    c.nfNumero = "123";
    c.nfSerie = "1";
    c.nfData = "01/03/2026";
    c.cliente = false;
    EXPECT_EQ(CorrectionLetters::linhasNota(c).first, "SUA NOTA FISCAL No.   .: 123        SÉRIE .: 1         DE .: 01/03/2026");
    EXPECT_TRUE(CorrectionLetters::linhasNota(c).second.isEmpty());
    c.cliente = true;
    EXPECT_TRUE(CorrectionLetters::linhasNota(c).first.isEmpty());
    EXPECT_TRUE(CorrectionLetters::linhasNota(c).second.startsWith("NOSSA NOTA FISCAL No. .: 123   "));

    c.textosLivres[0] = "Placa do veiculo";
    // Index 31 takes the first free text, but only while it is marked; otherwise the bare number
    // is printed.
    EXPECT_EQ(CorrectionLetters::legendaImpressa(c, 31), "32 -");
    c.marcas[31] = true;
    EXPECT_EQ(CorrectionLetters::legendaImpressa(c, 31), "32 - Placa do veiculo");
    // The screen list and the printed letter word this row differently, ICM against ICMS, so both
    // are pinned.
    EXPECT_EQ(CorrectionLetters::legendaImpressa(c, 21), "22 - Alíquota do ICMS");
    EXPECT_EQ(CorrectionLetters::particularesTela().at(21), "22 - Alíquota do ICM");
}

TEST_F(CorrectionLetterTest, PrintedLetter)
{
    exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ, EM_ENDERECO, EM_NUMERO, EM_BAIRRO, EM_CEP, "
         "EM_CIDADE, EM_ESTADO) VALUES ('0001', 'MATRIZ SA', '1234567800019', 'RUA X', '5', 'CENTRO', '13000000', "
         "'CAMPINAS', 'SP') MATCHING (CECODEMP)");
    CorrectionLetter c;
    c.dataEmissao = "05/03/2026";
    c.nome = "FORNECEDOR LTDA";
    c.cliente = false;
    c.nfNumero = "77";
    c.nfSerie = "2";
    c.nfData = "01/03/2026";
    c.marcas[31] = true;
    c.textosLivres[0] = "Placa";
    c.codigos[0] = "32";
    c.descricoes[0] = "ABC-1234";
    const QString t = texto(CorrectionLetters::imprimir(c, "CAMPINAS"));
    EXPECT_TRUE(t.contains("CAMPINAS, 05 de MARCO de 2026")) << t.toStdString();
    EXPECT_TRUE(t.contains("SUA NOTA FISCAL No."));
    EXPECT_FALSE(t.contains("NOSSA NOTA FISCAL"));
    EXPECT_TRUE(t.contains("32 - Placa"));
    EXPECT_TRUE(t.contains(QRegularExpression("32 +ABC-1234")));
    EXPECT_TRUE(t.contains("MATRIZ SA"));
    EXPECT_FALSE(t.contains("12.345"));  // a 13-character number prints empty
    EXPECT_TRUE(t.contains("Carimbo Padronizado do CNPJ"));
}

}  // namespace
}  // namespace kv::invoicing
