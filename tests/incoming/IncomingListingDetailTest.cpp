// The listing of incoming invoices, "Detalhado": the items of each invoice
// under it, over invoices written by the incoming invoice's own save.

#include "common/ConfiguracaoGlobal.h"
#include "incoming/RelacaoEntradas.h"
#include "support/DecimalText.h"
#include "support/LoggedUserSession.h"
#include "support/PdfText.h"
#include "support/ProductSave.h"
#include "ui/NumberMask.h"
#include "NotaEntradaFixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace kv::test {
namespace {

using incoming::FiltroRelacaoEntradas;
using incoming::LinhaDetalhadaEntradas;
using incoming::RelacaoEntradas;

// Invoice 55 of ACME (entered 04/03, issued 02/03): 2 screws at 40 and a nut
// at 100, with freight, insurance, other expenses and a discount; invoice 12
// of BETA (03/03): 3 nuts at 30 and freight 4.
class IncomingListingDetailTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
        session_.emplace(7);
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_FANTASIA, FO_RAZAO, FO_EST, FO_TIPO, "
             "FO_CNPJ, DS_REGISTRO) values (4, '0001', '00004', 'BETA', 'BETA SA', 'SP', 'J', '22333444000155', "
             "301)");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (1, '000', "
             "'Tributada', 'N')");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '050', 'Saida')");
        ProdutoDeTeste p;
        p.descricao = "PORCA SEXTAVADA";
        p.colunas = {{"PR_CODIGO", "000077"}};
        porca = gravarProduto(p);
        ASSERT_GT(porca, 0);
        nota55 = gravarNotaEntrada(55, QDateTime(QDate(2026, 3, 4), QTime(9, 0)), QDateTime(QDate(2026, 3, 2), QTime()),
                                   "3", {{1, "2", "40", "10", "18", "3"}, {porca, "1", "100", "5", "18"}},
                                   {{"NF_VLRFRETE", "1.5"}, {"NF_VLRSEGURO", "2"}, {"NF_VLROUTRASDESP", "0.5"},
                                    {"NF_DESCONTO", "1"}});
        nota12 = gravarNotaEntrada(12, QDateTime(QDate(2026, 3, 3), QTime(8, 0)), QDateTime(QDate(2026, 3, 3), QTime()),
                                   "4", {{porca, "3", "30", "0", "16.29"}}, {{"NF_VLRFRETE", "4"}});
        ASSERT_GT(nota55, 0);
        ASSERT_GT(nota12, 0);
    }
    void TearDown() override
    {
        session_.reset();
        NotaEntradaTest::TearDown();
    }
    static FiltroRelacaoEntradas marco()
    {
        FiltroRelacaoEntradas f;
        f.dataInicial = "01/03/2026";
        f.dataFinal = "31/03/2026";
        return f;
    }
    // "55:000001" for each row.
    static QStringList linhas(const FiltroRelacaoEntradas& f)
    {
        QStringList l;
        for (const LinhaDetalhadaEntradas& x : RelacaoEntradas::linhasDetalhadas(f))
            l << QStringLiteral("%1:%2").arg(x.nf_numero).arg(x.CodProduto);
        return l;
    }
    QString pdf(const FiltroRelacaoEntradas& f, const QString& nome, const QString& casas = "00")
    {
        QTemporaryDir dir;
        ui::ReportStream paginas(RelacaoEntradas::relatorioDetalhado(f, "MATRIZ", "ANA", casas));
        EXPECT_EQ(paginas.savePdf(dir.filePath("d.pdf")), 1);
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            QFile::copy(dir.filePath("d.pdf"), qEnvironmentVariable("KV_SHOTS") + "/" + nome + ".pdf");
        return pdfPages(dir.filePath("d.pdf")).join("\f").replace(QRegularExpression(" {2,}"), " ");
    }
    QString somaNotas() { return ui::formatNumber(soma("select sum(NF_VLRTOTALNF) from NOTAENTRADA"), "#,###,##0.00"); }

    std::optional<LoggedUserSession> session_;
    int porca = 0, nota55 = 0, nota12 = 0;
};

TEST_F(IncomingListingDetailTest, EveryItemOfEachListedInvoiceInTheChosenOrder)
{
    FiltroRelacaoEntradas f = marco();
    // The save leaves the items' code and description to their product.
    const QList<LinhaDetalhadaEntradas> l = RelacaoEntradas::linhasDetalhadas(f);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l.at(0).nf_numero, 12);
    EXPECT_EQ(l.at(0).fo_razao, "BETA SA");
    EXPECT_EQ(l.at(0).DescProduto, "PORCA SEXTAVADA");
    EXPECT_EQ(l.at(0).TotalNf, dec("94"));
    EXPECT_EQ(l.at(1).CodProduto, "000001");
    EXPECT_EQ(l.at(1).DescProduto, "PARAFUSO");
    EXPECT_EQ(l.at(1).it_vlrsubtotal, dec("80"));
    EXPECT_EQ(l.at(1).nf_icmsretido, dec("3"));
    EXPECT_EQ(l.at(1).total(), dec("93"));
    EXPECT_EQ(l.at(1).nf_vlrfrete, dec("1.5"));
    EXPECT_EQ(l.at(1).data, QDate(2026, 3, 4));

    // The supplier, then the items' subtotals (invoice 55 split in two).
    f.ordem = FiltroRelacaoEntradas::Ordem::Alfabetica;
    EXPECT_EQ(linhas(f), QStringList({"55:000001", "55:000077", "12:000077"}));
    f.ordem = FiltroRelacaoEntradas::Ordem::AbcValor;
    EXPECT_EQ(linhas(f), QStringList({"55:000001", "12:000077", "55:000077"}));
    f.ordem = FiltroRelacaoEntradas::Ordem::PorData;
    EXPECT_EQ(linhas(f), QStringList({"12:000077", "55:000001", "55:000077"}));
    f.porEmissao = true;  // issued 02/03 and 03/03
    EXPECT_EQ(linhas(f), QStringList({"55:000001", "55:000077", "12:000077"}));
    EXPECT_EQ(RelacaoEntradas::linhasDetalhadas(f).at(0).data, QDate(2026, 3, 2));

    // A product filter lists the invoices holding it, each with all its
    // items, once.
    f = marco();
    f.produtos = {1};
    EXPECT_EQ(linhas(f), QStringList({"55:000001", "55:000077"}));
    f.produtos = {porca};
    EXPECT_EQ(linhas(f), QStringList({"12:000077", "55:000001", "55:000077"}));
    f = marco();
    f.fornecedores = {4};
    EXPECT_EQ(linhas(f), QStringList({"12:000077"}));
    f = marco();
    f.empresas = {"0002"};
    EXPECT_TRUE(linhas(f).isEmpty());
}

// The summary listing reads the same saved invoices: each line's item sums
// are what the save wrote into the items, its header values the header's.
TEST_F(IncomingListingDetailTest, TheSummaryLinesAreTheSavedInvoicesOwnSums)
{
    const QList<incoming::LinhaRelacaoEntradas> l = RelacaoEntradas::linhas(marco());
    ASSERT_EQ(l.size(), 2);
    for (const incoming::LinhaRelacaoEntradas& x : l) {
        const QString itens = QStringLiteral(" from NOTAENTRADAITENS where NF_REGISTRO = %1").arg(x.nf_registro);
        const QString nota = QStringLiteral(" from NOTAENTRADA where NF_REGISTRO = %1").arg(x.nf_registro);
        EXPECT_EQ(x.VlrMercadoria, soma("select sum(IT_VLRUNITARIO * IT_QUANTIDADE)" + itens)) << x.nf_numero;
        EXPECT_EQ(x.VlrIpi, soma("select sum(IT_VLRIPI)" + itens)) << x.nf_numero;
        EXPECT_EQ(x.vlricms, soma("select sum(IT_VLRICMS)" + itens)) << x.nf_numero;
        EXPECT_EQ(x.nf_vlrtotalnf, soma("select NF_VLRTOTALNF" + nota)) << x.nf_numero;
        EXPECT_EQ(x.nf_vlrfrete, soma("select NF_VLRFRETE" + nota)) << x.nf_numero;
        EXPECT_EQ(x.nf_desconto, soma("select NF_DESCONTO" + nota)) << x.nf_numero;
    }
    // Invoice 55: 2 screws at 40 and a nut at 100.
    const auto n55 = std::find_if(l.cbegin(), l.cend(), [&](const auto& x) { return x.nf_registro == nota55; });
    ASSERT_NE(n55, l.cend());
    EXPECT_EQ(n55->VlrMercadoria, dec("180"));
}

TEST_F(IncomingListingDetailTest, GroupsPerInvoiceWithItsValuesAndTheInvoicesCountedOnceInTheSummary)
{
    FiltroRelacaoEntradas f = marco();
    const QString t = pdf(f, "relacao-entradas-detalhado", "000");
    for (const char* s : {"Notas de Entradas", "Empresa: MATRIZ", "Usuário: ANA",
                          "Período de Entrada: 01/03/2026 31/03/2026", "Ordem: Nota Fiscal",
                          "03/03/2026 12 BETA SA", "04/03/2026 55 ACME LTDA",
                          // quantities and unit values with the entry decimals
                          "000001 PARAFUSO 2,000 40,000 80,00 10,00 18,00 93,00",
                          "000077 PORCA SEXTAVADA 1,000 100,000 100,00 5,00 18,00 105,00",
                          // invoice 55's footer: its values, its retained ICMS, its items' total
                          "1,50 2,00 0,50 3,00 1,00 198,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // Total Geral: quantity 6, subtotal 270, IPI 15, ICMS 52.29, items 288;
    // freight 1.50 + 4.00 (each invoice once), insurance, other, retained,
    // discount and the invoices' totals as stored.
    EXPECT_TRUE(t.contains("Total Geral 6,000 270,00 15,00 52,29 288,00")) << t.toStdString();
    EXPECT_TRUE(t.contains("5,50 2,00 0,50 3,00 1,00 " + somaNotas())) << t.toStdString();

    // Ordered by the items' subtotals, invoice 55 heads two groups; its own
    // values still count once.
    f.ordem = FiltroRelacaoEntradas::Ordem::AbcValor;
    f.porEmissao = true;
    const QString abc = pdf(f, "relacao-entradas-abc");
    EXPECT_EQ(abc.count("02/03/2026 55 ACME LTDA"), 2) << abc.toStdString();
    EXPECT_TRUE(abc.contains("Período de Emissão: 01/03/2026 31/03/2026")) << abc.toStdString();
    EXPECT_TRUE(abc.contains("Ordem: ABC de Valor")) << abc.toStdString();
    EXPECT_TRUE(abc.contains("5,50 2,00 0,50 3,00 1,00 " + somaNotas())) << abc.toStdString();
    EXPECT_LT(abc.indexOf("80,00"), abc.indexOf("90,00"));
    EXPECT_LT(abc.indexOf("90,00"), abc.indexOf("100,00"));
}

TEST_F(IncomingListingDetailTest, NoInvoiceInThePeriodPrintsTheHeaderAndZeroSums)
{
    FiltroRelacaoEntradas f = marco();
    f.dataInicial = f.dataFinal = "01/04/2026";
    EXPECT_TRUE(RelacaoEntradas::linhasDetalhadas(f).isEmpty());
    const QString t = pdf(f, "relacao-entradas-vazia");
    EXPECT_TRUE(t.contains("Total Geral 0,00 0,00 0,00 0,00 0,00")) << t.toStdString();
}

}  // namespace
}  // namespace kv::test
