/*
 * Checks the statement of income paid with taxes withheld, in its detailed and summary forms.
 * SetUp saves and settles real documents, the queries read them back through a filter, and the
 * rows are printed to PDF and searched as text. The amounts follow from the withholding rates set
 * at the start, and the choice of date decides whether March or April finds the document. The page
 * count is tested with rows built in memory.
 */
#include "finance/payables/IncomeStatement.h"
#include "SettlementFixture.h"
#include "finance/payables/TfrmRelDemoRendimentosPrint.h"

#include <QProcess>
#include <QRegularExpression>

namespace kv::finance::payables {
namespace {

using IS = IncomeStatement;

// A service document of 1.000,00 (March 10th, supplier 1) with 15,00 of
// IRRF (code 1708) and 46,50 of PIS/COFINS/CSLL (code 5952) withheld, a
// document without withholding and another company's of 200,00 (3,00 and
// 9,30 withheld), each entered and
// saved as the title form saves it; the first document's tax titles were
// paid for April's apuração.
class IncomeStatementTest : public test::SettlementFixture {
protected:
    void SetUp() override
    {
        SettlementFixture::SetUp();
        openSecondConnection();  // where the statement is read
        // Stored as bare digits; the print is expected to show it as 12.345.678/0001-95.
        exec("UPDATE FORNECEDORES SET FO_CNPJ = '12345678000195' WHERE CFCODIGO = 1");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (2, '0001', "
             "'00002', "
             "'ALFA SERVICOS')");
        // The rates are percentages: 1.5 and 4.65 of 1000.00 give 15.00 and 46.50, and of 200.00
        // give 3.00 and 9.30.
        impostoRetido(1, "IRRF", "1708", "1.5", "D");
        impostoRetido(2, "PIS/COFINS/CSLL", "5952", "4.65", "D");
        const QDate vencimento(2026, 3, 25);
        const InclusionResult servico =
            documentoSalvo({{"003012", "1000.00"}}, QDate(2026, 3, 10), vencimento, "NF100");
        documento_ = servico.primeiroTitulo;
        EXPECT_EQ(servico.titulosImposto.size(), 2);
        EXPECT_EQ(documentoSalvo({{"001002", "50.00"}}, QDate(2026, 3, 11), vencimento, "NF101").titulosImposto.size(),
                  0);
        EXPECT_EQ(documentoSalvo({{"003012", "200.00"}}, QDate(2026, 3, 12), vencimento, "NF7", 2, "0002")
                      .titulosImposto.size(),
                  2);
        // The document paid, then its tax titles, for the apuração of April.
        baixarTitulo(documento_, vencimento);
        // The last date is the one the Apuracao choice looks at: April 30th puts the tax titles in
        // April while the document stays in March.
        for (int imposto : servico.titulosImposto)
            baixarTitulo(imposto, QDate(2026, 4, 20), QDate(2026, 4, 30));
    }
    int documento_ = 0;
    // All of March for company 0001, with the date choice, supplier and code left at their
    // defaults.
    static IS::Filtro marco()
    {
        IS::Filtro f;
        f.inicial = {2026, 3, 1};
        f.final = {2026, 3, 31};
        f.empresa = "0001";
        return f;
    }
    // Needs the pdftotext program on the path. The -layout option keeps the columns of a row on
    // one text line, which the patterns in the tests rely on, and "-" sends the text to standard
    // output.
    static QString pdfTexto(const ui::ReportDocument& d, const QString& arquivo)
    {
        d.savePdf(arquivo);
        QProcess t;
        t.start("pdftotext", {"-layout", arquivo, "-"});
        EXPECT_TRUE(t.waitForFinished(60000));
        return QString::fromUtf8(t.readAllStandardOutput());
    }
    static TfrmRelDemoRendimentosPrint::Cabecalho cabecalho()
    {
        return {"maria", "01/03/2026 a 31/03/2026", "MATRIZ", "11222333000181", {2026, 4, 2}, {}};
    }
};

TEST_F(IncomeStatementTest, TheDetailedFormListsTheDocumentWithItsWithholdings)
{
    const QList<IS::Documento> docs = IS::analitico(marco());
    // NF101 has nothing withheld and NF7 belongs to company 0002, so NF100 alone remains.
    ASSERT_EQ(docs.size(), 1);
    const IS::Documento& d = docs[0];
    EXPECT_EQ(d.titulo, documento_);
    EXPECT_EQ(d.duplicata, "NF100");
    EXPECT_EQ(d.razao, "PAPELARIA CENTRAL");
    EXPECT_EQ(d.valor, Decimal::fromString("1000"));
    // 15.00 + 46.50 withheld, which leaves 1000.00 - 61.50 = 938.50 paid.
    EXPECT_EQ(d.retido, Decimal::fromString("61.50"));
    EXPECT_EQ(d.pago(), Decimal::fromString("938.50"));
    ASSERT_EQ(d.retencoes.size(), 2);
    EXPECT_EQ(d.retencoes[0].codigo, "1708");
    EXPECT_EQ(d.retencoes[0].valor, Decimal::fromString("15"));
    EXPECT_EQ(d.retencoes[1].codigo, "5952");
    EXPECT_EQ(d.retencoes[1].valor, Decimal::fromString("46.5"));

    const QString texto =
        pdfTexto(TfrmRelDemoRendimentosPrint::analitico(docs, cabecalho()), home() + "/a.pdf");
    EXPECT_TRUE(texto.contains(QString::fromUtf8("(ANALÍTICO)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Folha: 1 de 1"));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Usuário: maria")));
    EXPECT_TRUE(texto.contains("CNPJ: 11.222.333/0001-81"));
    EXPECT_TRUE(texto.contains("Prestador: PAPELARIA CENTRAL"));
    EXPECT_TRUE(texto.contains("CNPJ: 12.345.678/0001-95"));
    // The gaps between columns vary in width, so \s+ stands between the values.
    EXPECT_TRUE(texto.contains(
        QRegularExpression("10/03/2026\\s+NF100\\s+SERVICOS PRESTADOS\\s+61,50\\s+1.000,00\\s+938,50")))
        << texto.toStdString();
    // Each withholding line is described by its tax's withholding expense.
    EXPECT_EQ(d.retencoes[0].descricao, "IRRF");
    EXPECT_EQ(d.retencoes[1].descricao, "PIS/COFINS/CSLL");
    EXPECT_TRUE(texto.contains(QRegularExpression("IRRF\\s+Cód. Guia\\s+1708\\s+15,00")));
    EXPECT_TRUE(texto.contains(QRegularExpression("PIS/COFINS/CSLL\\s+Cód. Guia\\s+5952\\s+46,50")));
}

TEST_F(IncomeStatementTest, TheSummaryHasOneRowPerTaxCode)
{
    const QList<IS::Resumo> resumo = IS::sintetico(marco());
    // The single document gives a row for each of its tax codes.
    ASSERT_EQ(resumo.size(), 2);
    EXPECT_EQ(resumo[0].codigo, "1708");
    EXPECT_EQ(resumo[0].descricao, "IRRF");
    EXPECT_EQ(resumo[0].retido, Decimal::fromString("15"));
    EXPECT_EQ(resumo[1].codigo, "5952");
    EXPECT_EQ(resumo[1].retido, Decimal::fromString("46.50"));
    for (const IS::Resumo& r : resumo) {
        // The full document amount is repeated on each tax row, so adding up this column would
        // count the document twice.
        EXPECT_EQ(r.documento, Decimal::fromString("1000"));
        EXPECT_EQ(r.razao, "PAPELARIA CENTRAL");
    }
    const QString texto =
        pdfTexto(TfrmRelDemoRendimentosPrint::sintetico(resumo, cabecalho()), home() + "/s.pdf");
    EXPECT_TRUE(texto.contains(QString::fromUtf8("(SINTÉTICO)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Folha: 1 de 1"));
    EXPECT_TRUE(texto.contains(QRegularExpression("1708\\s+IRRF\\s+15,00\\s+1.000,00")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("5952\\s+PIS/COFINS/CSLL\\s+46,50\\s+1.000,00")));

    IS::Filtro f = marco();
    f.codigo = "5952";
    ASSERT_EQ(IS::sintetico(f).size(), 1);
    EXPECT_EQ(IS::sintetico(f)[0].descricao, "PIS/COFINS/CSLL");
    // The whole text has to be compared as one code, which no tax has; if it were spliced into the
    // SQL, the second condition would hold for every row.
    f.codigo = "5952' or '1'='1";
    EXPECT_TRUE(IS::sintetico(f).isEmpty());
    f.codigo = "5952";  // the detailed form takes no code
    EXPECT_EQ(IS::analitico(f).size(), 1);
}

TEST_F(IncomeStatementTest, TheDateChoiceAndSupplierSelectTheDocuments)
{
    IS::Filtro f = marco();
    f.data = IS::Data::Apuracao;  // the tax titles are April's
    EXPECT_TRUE(IS::analitico(f).isEmpty());
    EXPECT_TRUE(IS::sintetico(f).isEmpty());
    // Moving the period to April finds the document through its tax titles, although it was
    // emitted in March.
    f.inicial = {2026, 4, 1};
    f.final = {2026, 4, 30};
    ASSERT_EQ(IS::analitico(f).size(), 1);
    EXPECT_EQ(IS::sintetico(f).size(), 2);
    f.data = IS::Data::Emissao;  // no document emitted in April
    EXPECT_TRUE(IS::analitico(f).isEmpty());
    f = marco();
    // The document falls due on March 25th, inside the period.
    f.data = IS::Data::Vencimento;
    EXPECT_EQ(IS::analitico(f).size(), 1);
    f.fornecedor = 2;
    EXPECT_TRUE(IS::analitico(f).isEmpty());  // its document is company 0002's
    // NF7 has the same due date, so the filter still on Vencimento finds it once the company
    // matches.
    f.empresa = "0002";
    const QList<IS::Resumo> outra = IS::sintetico(f);
    ASSERT_EQ(outra.size(), 2);
    EXPECT_EQ(outra[0].codigo, "1708");
    EXPECT_EQ(outra[0].retido, Decimal::fromString("3"));
    EXPECT_EQ(outra[1].codigo, "5952");
    EXPECT_EQ(outra[1].retido, Decimal::fromString("9.30"));
    for (const IS::Resumo& r : outra)
        EXPECT_EQ(r.documento, Decimal::fromString("200"));
    EXPECT_EQ(IS::fornecedor(2)->reduzido, "00002");
    // An unknown supplier gives an empty result, to be tested before it is dereferenced.
    EXPECT_FALSE(IS::fornecedor(99));
}

TEST_F(IncomeStatementTest, ThePageLabelCountsThePages)
{
    // Fifteen suppliers with ten rows each, as i / 10 runs from 0 to 14; made in memory, since
    // only the page count matters.
    QList<IS::Resumo> muitas;
    for (int i = 0; i < 150; ++i)
        muitas << IS::Resumo{"1708",           "IRRF",
                             i / 10,           QStringLiteral("PRESTADOR %1").arg(i / 10, 2, 10, QChar('0')),
                             "12345678000195", Decimal(100),
                             Decimal(1)};
    const ui::ReportDocument d = TfrmRelDemoRendimentosPrint::sintetico(muitas, cabecalho());
    // On a single page the label "1 de 1" would prove nothing about the total.
    ASSERT_GT(d.pageCount(), 1);
    const QString texto = pdfTexto(d, home() + "/p.pdf");
    // arg() replaces both %1 marks, so this is the label of the last page; the next check looks
    // for the first page with the same total.
    EXPECT_TRUE(texto.contains(QStringLiteral("Folha: %1 de %1").arg(d.pageCount()))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Folha: 1 de %1").arg(d.pageCount())));
}

}  // namespace
}  // namespace kv::finance::payables
