#include "finance/payables/PayablesAccountingPosition.h"
#include "PayablesFixture.h"
#include "common/ConfiguracaoEmpresa.h"
#include "finance/payables/TFRMRltPosicaoContabilPrint.h"

#include <QProcess>
#include <QRegularExpression>

namespace kv::finance::payables {
namespace {

using P = PayablesAccountingPosition;

// March 2026 with the interest (50), fine (51) and discount (52) expense
// keys configured; supplier 1 PAPELARIA CENTRAL and 2 ALFA SERVICOS.
class PayablesAccountingPositionTest : public test::PayablesFixture {
protected:
    void SetUp() override
    {
        PayablesFixture::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.codigos.insert("CO_JURDESPESA", 50);
        c.codigos.insert("CO_MULDESPESA", 51);
        c.codigos.insert("CO_DESDESPESA", 52);
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (2, '0001', "
             "'00002', "
             "'ALFA SERVICOS')");
    }
    // A title emitted on `emissao` of March, due on the 20th, of `valor`,
    // settled on `baixa` (null: open), with lines (expense key, amount).
    void titulo(int registro, int fornecedor, int emissao, const QVariant& baixa, const char* valor,
                const QList<std::pair<int, const char*>>& linhas, const char* empresa = "0001",
                const QVariant& utilizacao = {})
    {
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
               "TI_DTAVENCIMENTO, TI_DTABAIXA, TI_VLRTITULO, FLG_UTILIZACAO, TI_CHEQUE) "
               "VALUES (?, ?, ?, ?, ?, '2026-03-20', ?, ?, ?, 'CH1')",
               {registro, empresa, fornecedor, QStringLiteral("D%1").arg(registro), QDate(2026, 3, emissao),
                baixa, valor, utilizacao});
        int item = 0;
        for (const auto& [despesa, v] : linhas)
            insert("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_VLRTOTAL) VALUES (?, "
                   "?, ?, ?)",
                   {registro, ++item, despesa == 0 ? QVariant() : QVariant(despesa), v});
    }
    static P::Filtro marco()
    {
        P::Filtro f;
        f.inicial = {2026, 3, 1};
        f.final = {2026, 3, 31};
        return f;
    }
    static QString pdfTexto(const ui::ReportDocument& d, const QString& arquivo)
    {
        d.savePdf(arquivo);
        QProcess t;
        t.start("pdftotext", {"-layout", arquivo, "-"});
        EXPECT_TRUE(t.waitForFinished(60000));
        return QString::fromUtf8(t.readAllStandardOutput());
    }
    void standardTitles()
    {
        // Settled on the final date: its whole value.
        titulo(1, 1, 2, QDate(2026, 3, 31), "110.10", {{3, "100.00"}, {50, "10.10"}});
        // Settled the day after: its principal (a line without an expense counts).
        titulo(2, 1, 3, QDate(2026, 4, 1), "117", {{3, "100.00"}, {0, "5.25"}, {51, "11.75"}});
        // Only interest and fine: 0,00.
        titulo(3, 2, 4, {}, "8", {{50, "5"}, {51, "3"}});
        // Open, with a discount line.
        titulo(4, 2, 5, {}, "40", {{3, "45.00"}, {52, "-5"}});
        // Settled inside the period: no longer owed.
        titulo(5, 1, 6, QDate(2026, 3, 15), "70", {{3, "70"}});
        // Paid with an advance balance: left out ('N' and null stay).
        titulo(6, 1, 7, {}, "33", {{3, "33"}}, "0001", "S");
        titulo(7, 1, 8, {}, "21", {{3, "21"}}, "0001", "N");
        // Another company; emitted in April.
        titulo(8, 1, 9, {}, "99", {{3, "99"}}, "0002");
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DTAEMISSAO, TI_DTAVENCIMENTO, "
               "TI_VLRTITULO) VALUES (9, '0001', 1, '2026-04-01', '2026-04-20', 5)",
               {});
    }
};

QStringList registros(const QList<P::Linha>& linhas)
{
    QStringList r;
    for (const P::Linha& l : linhas)
        r << QString::number(l.registro) + "=" + l.valor.toString(2);
    return r;
}

TEST_F(PayablesAccountingPositionTest, EachOpenTitleCountsAtItsValueOrPrincipal)
{
    standardTitles();
    const QList<P::Linha> linhas = P::linhas(marco());
    // 1 and 5 were settled by the final date: no longer owed.
    EXPECT_EQ(registros(linhas), QStringList({"2=105.25", "3=0.00", "4=45.00", "7=21.00", "8=99.00"}));
    EXPECT_FALSE(linhas[0].pagto.isValid());  // settled after the final date: blank
    EXPECT_EQ(linhas[0].baixa, QDate(2026, 4, 1));
    EXPECT_EQ(linhas[0].razao, "PAPELARIA CENTRAL");
    EXPECT_EQ(linhas[0].reduzido, "00001");
    EXPECT_EQ(linhas[0].razaoEmpresa, "MATRIZ");

    // Without configured keys every line is principal.
    configuracaoEmpresa().codigos.clear();
    EXPECT_EQ(registros(P::linhas(marco())).mid(1, 2), QStringList({"3=8.00", "4=40.00"}));
}

TEST_F(PayablesAccountingPositionTest, TheFilterOptionsSelectTheRows)
{
    standardTitles();
    P::Filtro f = marco();
    f.opcao = P::Opcao::PagosEmAtraso;  // settled after the due date (the 20th)
    const QList<P::Linha> atraso = P::linhas(f);
    // Settled on the final date: its whole value; the day after: its principal.
    EXPECT_EQ(registros(atraso), QStringList({"1=110.10", "2=105.25"}));
    EXPECT_EQ(atraso[0].pagto, QDate(2026, 3, 31));
    EXPECT_FALSE(atraso[1].pagto.isValid());

    f = marco();
    f.data = P::Data::Vencimento;  // every title but 9 is due on March 20th
    EXPECT_EQ(P::linhas(f).size(), 5);

    f = marco();
    f.fornecedor = "00002";  // "Nenhuma seleção" with a code: filtered, due-date order
    EXPECT_EQ(registros(P::linhas(f)), QStringList({"3=0.00", "4=45.00"}));
    f.fornecedor = "00002' or '1'='1";
    EXPECT_TRUE(P::linhas(f).isEmpty());

    f = marco();
    f.porFornecedor = true;  // every supplier, by name
    EXPECT_EQ(registros(P::linhas(f)), QStringList({"3=0.00", "4=45.00", "2=105.25", "7=21.00", "8=99.00"}));

    f = marco();
    f.empresas = {"0002"};
    EXPECT_EQ(registros(P::linhas(f)), QStringList({"8=99.00"}));
    // More companies than the engine takes in a literal list.
    f.empresas.clear();
    for (int i = 3; i < 2003; ++i)
        f.empresas << QStringLiteral("%1").arg(i, 4, 10, QChar('0'));
    f.empresas << "0001";
    EXPECT_EQ(P::linhas(f).size(), 4);
    f.empresas = {"0001' or '1'='1"};
    EXPECT_TRUE(P::linhas(f).isEmpty());
}

TEST_F(PayablesAccountingPositionTest, TheOrderTextFollowsTheChoices)
{
    P::Filtro f;
    EXPECT_EQ(P::textoOrdem(f), QString::fromUtf8("Data Emissão"));
    f.data = P::Data::Vencimento;
    EXPECT_EQ(P::textoOrdem(f), "Data Vencimento");
    f.porFornecedor = true;
    EXPECT_EQ(P::textoOrdem(f), "Fornecedor / Data Vencimento");
    f.data = P::Data::Emissao;
    EXPECT_EQ(P::textoOrdem(f), QString::fromUtf8("Fornecedor / Data Emissão"));
    EXPECT_EQ(P::razaoPorReduzido("00002"), "ALFA SERVICOS");
    EXPECT_EQ(P::razaoPorReduzido("99"), "");
}

TEST_F(PayablesAccountingPositionTest, TheReportGroupsBySupplierAndTotalsTheLines)
{
    standardTitles();
    P::Filtro f = marco();
    f.porFornecedor = true;
    TFRMRltPosicaoContabilPrint::Cabecalho c;
    c.empresa = "MATRIZ";
    c.periodoInicial = "01/03/2026";
    c.periodoFinal = "31/03/2026";
    c.ordem = P::textoOrdem(f);
    c.usuario = "maria";
    c.emissao = {2026, 4, 2};
    c.porFornecedor = true;
    const QString agrupado =
        pdfTexto(TFRMRltPosicaoContabilPrint::relatorio(P::linhas(f), c), home() + "/g.pdf");
    EXPECT_TRUE(agrupado.contains("CONTAS A PAGAR")) << agrupado.toStdString();
    EXPECT_TRUE(agrupado.contains(QString::fromUtf8("Período : 01/03/2026 a 31/03/2026")));
    EXPECT_TRUE(agrupado.contains(QString::fromUtf8("Usuário   : maria")));
    EXPECT_TRUE(agrupado.contains("Fornecedor / Data Emissão"));
    EXPECT_EQ(agrupado.count(QRegularExpression("Total:\\s+45,00")), 1) << agrupado.toStdString();
    EXPECT_EQ(agrupado.count(QRegularExpression("Total:\\s+225,25")), 1);
    EXPECT_TRUE(agrupado.contains(QRegularExpression("Total Geral:\\s+270,25")));
    // The title settled after the period: blank "Pagto", its principal.
    EXPECT_TRUE(agrupado.contains(
        QRegularExpression("D2\\s+03/03/2026\\s+20/03/2026\\s+PAPELARIA CENTRAL\\s+105,25")))
        << agrupado.toStdString();

    f.porFornecedor = false;
    f.fornecedor = "00002";
    c.porFornecedor = false;
    const QString filtrado =
        pdfTexto(TFRMRltPosicaoContabilPrint::relatorio(P::linhas(f), c), home() + "/f.pdf");
    EXPECT_FALSE(filtrado.contains("Total:"));
    EXPECT_TRUE(filtrado.contains(QRegularExpression("Total Geral:\\s+45,00")));

    // No rows: printed with a zero total.
    const QString vazio = pdfTexto(TFRMRltPosicaoContabilPrint::relatorio({}, c), home() + "/v.pdf");
    EXPECT_TRUE(vazio.contains(QRegularExpression("Total Geral:\\s+0,00")));
}

}  // namespace
}  // namespace kv::finance::payables
