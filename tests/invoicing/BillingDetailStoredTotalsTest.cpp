/*
 * Saves five invoices through the invoice save, cancels one, and checks that the layouts of the
 * billing report agree with the totals the invoices store. armazenado sums those totals straight
 * from the table, impressoComo writes the sum as the layouts print it, and impresso gives a
 * layout's text by way of a PDF and pdftotext. One test looks for that same sum in nine reports;
 * the others follow the header expenses and the service lines. Goods, services and expenses are
 * mixed, so a report that drops one of them ends on another total.
 */
#include "CabecalhoFixture.h"

#include "invoicing/CancelamentoNotaSaida.h"
#include "invoicing/GravacaoNota.h"
#include "sales/BillingDetailLayouts.h"
#include "sales/BillingDetailStatements.h"
#include "ui/ReportDocument.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using sales::AgrupamentoFaturamento;
using sales::BillingDetailFilter;
namespace Regras = sales::BillingDetailRules;

// Invoices of company 0001, September 2024, each saved by the invoice save:
//   1500  goods 600,00 + 380,58, freight 30,00 typed on the header
//   1501  goods 200,00, insurance 12,50 and other expenses 7,50 on the header
//   1502  a service invoice: services 400,00 and 200,00
//   1503  goods 100,00 and a service of 50,00 on one invoice
//   1504  goods 500,00, cancelled by the cancellation service
class BillingDetailStoredTotalsTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("update CODIGOS set CO_SERIEM1 = '1'");
        exec("update CLIENTES set CL_TIPO = '1', CL_CNPJ = '12345678000190', CL_REDUZIDO = 'CLI1', "
             "CL_FANTASIA = 'LOJA UM' where CFCODIGO = 1");
        exec("update NATUREZAOPE set NO_DESCRICAO = 'VENDA'");
        exec(
            "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1, "
            "NO_REGISTRO2) values (1, '0001', '0011', 'VENDA', 1, 2, 2)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, PR_TIPO) "
             "values "
             "(10, '0001', '000010', 'P10', 'PARAFUSO', 'P')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, PR_TIPO) "
             "values "
             "(11, '0001', '000011', 'P11', 'PORCA', 'P')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, PR_TIPO) "
             "values "
             "(20, '0001', '000020', 'S20', 'MONTAGEM', 'S')");

        gravar(1500, {{"600", 10}, {"380.58", 11}}, {}, [&] {
            // The flag goes with the amount, here and for the insurance and other expenses of
            // 1501; the stored totals checked later include the amounts flagged this way.
            h().setValue("NF_SOMAFRETE", "S");
            h().setValue("NF_VLRFRETE", dec("30"));
        });
        gravar(1501, {{"200", 10}}, {}, [&] {
            h().setValue("NF_SOMASEGURO", "S");
            h().setValue("NF_VLRSEGURO", dec("12.5"));
            h().setValue("NF_SOMAOUTRAS", "S");
            h().setValue("NF_VLROUTRASDESP", dec("7.5"));
        });
        // An empty goods list makes gravar open a service invoice. 1503 below has goods as well,
        // so it is opened as a goods invoice that also holds a service line.
        gravar(1502, {}, {"400", "200"});
        gravar(1503, {{"100", 10}}, {"50"});
        gravar(1504, {{"500", 10}}, {});
        caixas().reply(MessageButton::Yes);
        invoicing::PedidoCancelamento p;
        p.empresa = QStringLiteral("0001");
        p.serie = QStringLiteral("1");
        p.numero = QStringLiteral("1504");
        p.tipo = QStringLiteral("M");
        p.motivo = QStringLiteral("DESFEITA");
        ASSERT_TRUE(invoicing::CancelarNotaSaida(p).cancelada) << textos().join(" | ").toStdString();
    }

    struct Mercadoria {
        const char* valor;
        int produto;
    };
    void gravar(int numero, std::initializer_list<Mercadoria> mercadorias,
                std::initializer_list<const char*> servicos, const std::function<void()>& cabecalho = {})
    {
        dm->LocalizarRegistro(0);
        // Drives three settings that have to agree: the argument of novaNota, notaServico and
        // paginaItem.
        const bool soServicos = mercadorias.size() == 0;
        novaNota(soServicos ? "S" : "M");
        dm->formulario.notaServico = soServicos;
        dm->formulario.paginaItem = soServicos ? 1 : 0;
        h().setValue("NF_NUMERO", numero);
        h().setValue("NO_REGISTRO", 2);
        h().setValue("OD_REGISTRO", 1);
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.tela.tipoParceiro = 0;
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        if (cabecalho)
            cabecalho();
        for (const Mercadoria& m : mercadorias) {
            Item i;
            i.cfop = 2;
            i.cfopCodigo = "6102";
            i.subtotal = i.total = i.base = m.valor;
            i.aliquota = "0";
            i.icms = "0";
            adicionarItem(i, [&](db::DataSet& it) {
                it.setValue("PR_REGISTRO", m.produto);
                it.setValue("IT_PRODUTO", QStringLiteral("0000%1").arg(m.produto));
                it.setValue("IT_DESCRICAO", m.produto == 10 ? "PARAFUSO" : "PORCA");
                it.setValue("IT_QUANTIDADE", 1);
            });
        }
        // Service lines go straight into their own data set and not through adicionarItem, so
        // their amounts are filled by hand. With quantity 1, unit price, subtotal and total are
        // the same figure.
        for (const char* s : servicos) {
            db::DataSet& it = dm->cdsNfItensServ;
            // Reset for each line, so that values remembered from one service are not taken as the
            // previous ones of the next.
            dm->valoresAnteriores = invoicing::ValoresAnterioresItem{};
            it.append();
            it.setValue("NO_REGISTRO", 2);
            it.setValue("PR_REGISTRO", 20);
            it.setValue("IT_PRODUTO", QStringLiteral("000020"));
            it.setValue("IT_DESCRICAO", QStringLiteral("MONTAGEM"));
            it.setValue("IT_QUANTIDADE", 1.0);
            it.setValue("IT_VLRUNITARIO", dec(s));
            it.setValue("IT_VLRSUBTOTAL", dec(s));
            it.setValue("IT_VLRTOTAL", dec(s));
            it.post();
        }
        ASSERT_TRUE(invoicing::GravarNotaSaida(*dm, {}).gravada) << textos().join(" | ").toStdString();
    }

    static BillingDetailFilter filtro(int tipo)
    {
        BillingDetailFilter f;
        f.tipoRel = tipo;
        f.dataInicial = QStringLiteral("01/09/2024");
        f.dataFinal = QStringLiteral("30/09/2024");
        Regras::aplicarTipo(f);
        return f;
    }
    // An amount as the layouts print it: 1.010,58.
    static QString impressoComo(const Decimal& v)
    {
        // Traced with 1010.58: the whole part 1010 has four digits, so a dot goes in at position 1
        // and gives 1.010, and the comma and 58 follow. For 220 the loop starts at 0 and adds no
        // dot.
        QString t = v.toString(2);
        const bool negativo = t.startsWith(QLatin1Char('-'));
        // The sign comes off before the grouping; left in, -100 would count as four characters and
        // turn into -.100.
        if (negativo)
            t.remove(0, 1);
        QString inteiro = t.section(QLatin1Char('.'), 0, 0);
        // Works from the right, so an insertion does not shift the positions still to come:
        // 1234567 becomes 1234.567 and then 1.234.567.
        for (int i = int(inteiro.size()) - 3; i > 0; i -= 3)
            inteiro.insert(i, QLatin1Char('.'));
        return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') +
               t.section(QLatin1Char('.'), 1);
    }
    QString impresso(const BillingDetailFilter& f)
    {
        const sales::BillingDetailData d = sales::MontarRelatorio(f, QStringLiteral("0001"));
        std::optional<ui::BandedReport> r =
            sales::relatorioFaturamento(f, d, {QStringLiteral("ANA"), QString(), {}});
        EXPECT_TRUE(r.has_value());
        // EXPECT_TRUE does not end the function, so this return keeps the empty optional from
        // being read.
        if (!r)
            return {};
        ui::ReportDocument doc = r->render();
        doc.landscape = sales::paisagem(sales::BillingDetailRequest::layout(f));
        const QString pdf = home() + QStringLiteral("/faturamento.pdf");
        doc.savePdf(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished());
        QFile::remove(pdf);
        return QString::fromUtf8(p.readAllStandardOutput())
            .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
    // The database casts the sum to text, so it reaches Decimal without passing through a
    // floating-point number. The default condition leaves out status 2, that of the cancelled
    // invoice. When no row matches, the sum is null and the text empty.
    Decimal armazenado(const char* condicao = "NF_STATUS <> '2'")
    {
        return Decimal::fromString(
            scalar(QStringLiteral("select cast(sum(NF_VLRTOTALNF) as varchar(30)) from NOTASAIDA where ") +
                   QLatin1String(condicao))
                .toString());
    }
};

TEST_F(BillingDetailStoredTotalsTest, TheHeadersFreightInsuranceAndOtherExpensesReachTheInvoiceLevel)
{
    // What the save stores for the two invoices with header expenses.
    EXPECT_EQ(armazenado("NF_NUMERO = 1500"), Decimal::fromString("1010.58"));  // 600 + 380,58 + 30
    EXPECT_EQ(armazenado("NF_NUMERO = 1501"), Decimal::fromString("220"));      // 200 + 12,50 + 7,50

    const QString nota = impresso(filtro(1));
    EXPECT_TRUE(nota.contains(QRegularExpression("1500 \\S+ 1\\.010,58"))) << nota.toStdString();
    EXPECT_TRUE(nota.contains(QRegularExpression("1501 \\S+ 220,00"))) << nota.toStdString();

    // "Resumo Impostos": Total Merc., IPI, ICMS, IRRF, PIS, COFINS, ISS, INSS, Frete, Desp.
    const QString resumo = impresso(filtro(3));
    // The goods, 600 + 380,58 = 980,58, and the freight of 30,00 stand in separate columns, with
    // the seven taxes at zero between them.
    EXPECT_TRUE(resumo.contains(
        QRegularExpression("1500 CLIENTE 980,58 0,00 0,00 0,00 0,00 0,00 0,00 0,00 30,00 0,00 ")))
        << resumo.toStdString();
    // The eight zeros run from IPI to Frete, and 7,50 stands under Desp. The insurance of 12,50 is
    // in none of the columns matched here.
    EXPECT_TRUE(resumo.contains(QRegularExpression("1501 CLIENTE 200,00 (0,00 ){8}7,50 ")))
        << resumo.toStdString();

    // The lambda is called on the spot, so the filter stays local to it and totais can be const.
    const sales::BillingDetailData totais = [&] {
        BillingDetailFilter f = filtro(2);
        Regras::marcarAgrupamento(f, AgrupamentoFaturamento::Produto, true);
        return sales::MontarRelatorio(f, QStringLiteral("0001"));
    }();
    EXPECT_EQ(totais.totaisItens[1], Decimal::fromString("30"));    // freight
    EXPECT_EQ(totais.totaisItens[2], Decimal::fromString("12.5"));  // insurance
    EXPECT_EQ(totais.totaisItens[3], Decimal::fromString("7.5"));   // other expenses
}

TEST_F(BillingDetailStoredTotalsTest, EveryLayoutOfOneFilterTotalsWhatTheInvoicesStore)
{
    // The cancelled invoice is left out by "Emitidas"; the combined and the
    // service invoices count with whatever total the save stored for them.
    const QString total = impressoComo(armazenado());
    // With nothing stored the expected text would be 0,00, which a report without amounts could
    // print as well.
    ASSERT_FALSE(armazenado().isZero());
    struct Caso {
        const char* nome;
        int tipo;
        std::function<void(BillingDetailFilter&)> ajuste;
        const char* rotulo;  // the label the report's total follows
    };
    // With marcar false the grouping is unticked. Type 4 needs this for the report by date,
    // because it starts with Produto ticked.
    const auto agrupar = [](AgrupamentoFaturamento a, bool marcar = true) {
        return [a, marcar](BillingDetailFilter& f) { Regras::marcarAgrupamento(f, a, marcar); };
    };
    // The labels are pattern text, hence the escaped dollar sign. The .* after the company label
    // skips the columns before the total, and the \b keeps Total from matching inside a longer
    // word.
    const Caso casos[] = {
        {"Sintético", 0, {}, "TOTAL DE SAÍDAS:"},
        {"Sintético por cliente", 0, agrupar(AgrupamentoFaturamento::Cliente), "Total:"},
        {"Analítico NF", 1, {}, "TOTAL DE SAÍDAS:"},
        {"Analítico Itens", 2, {}, "Total por Empresa:.*"},
        {"Analítico Itens por produto", 2, agrupar(AgrupamentoFaturamento::Produto), "Total Geral \\$"},
        {"Resumo Impostos", 3, {}, "Total Geral:"},
        {"Detalhamento por data", 4, agrupar(AgrupamentoFaturamento::Produto, false), "\\bTotal"},
        {"Detalhamento por cliente", 4, agrupar(AgrupamentoFaturamento::Cliente), "\\bTotal"},
        {"Detalhamento por produto", 4, {}, "\\bTotal"},
    };
    for (const Caso& c : casos) {
        BillingDetailFilter f = filtro(c.tipo);
        if (c.ajuste)
            c.ajuste(f);
        const QString t = impresso(f);
        // The total is escaped because a bare dot would match any character. It also has to end
        // its line, so the same amount in a middle column does not count. The labels hold accented
        // letters, hence fromUtf8.
        const QRegularExpression esperado(QString::fromUtf8(c.rotulo) + QStringLiteral(" ") +
                                              QRegularExpression::escape(total) + QStringLiteral("\\s*$"),
                                          QRegularExpression::MultilineOption);
        EXPECT_TRUE(t.contains(esperado)) << c.nome << ": " << total.toStdString() << "\n" << t.toStdString();
    }
}

TEST_F(BillingDetailStoredTotalsTest, TheDetailModesReadEveryLineOfAPeriodWithServices)
{
    const int linhas =
        scalar("select count(*) from NOTASAIDAITENS I join NOTASAIDA N on N.NF_REGISTRO = I.NF_REGISTRO "
               "where N.NF_STATUS <> '2'")
            .toInt();
    // Two lines in 1500, one in 1501 and two each in 1502 and 1503. The single line of the
    // cancelled 1504 is left out by its status.
    ASSERT_EQ(linhas, 7);
    BillingDetailFilter data = filtro(4);
    Regras::marcarAgrupamento(data, AgrupamentoFaturamento::Produto, false);
    // The order may move rows but must not lose or repeat one, so the counts are checked again
    // under each value.
    for (int ordem : {0, 1, 2, 3}) {
        data.ordem = ordem;
        const sales::BillingDetailData d = sales::MontarRelatorio(data, QStringLiteral("0001"));
        ASSERT_EQ(d.linhas.size(), linhas) << "order " << ordem;
        int servicos = 0;
        for (const QVariantMap& l : d.linhas)
            servicos += l.value("DESCRICAO_PROD").toString().trimmed() == QStringLiteral("SERVIÇOS");
        // Two service lines from 1502 and one from 1503.
        EXPECT_EQ(servicos, 3) << "order " << ordem;
    }
    // The services listed as products: 'PRODUTOS' beside the services' codes.
    data.produto = 1;
    int produtos = 0;
    for (const QVariantMap& l : sales::MontarRelatorio(data, QStringLiteral("0001")).linhas)
        produtos += l.value("DESCRICAO_PROD").toString().trimmed() == QStringLiteral("PRODUTOS");
    // The four goods lines, 600, 380.58, 200 and 100: the seven lines less the three services.
    EXPECT_EQ(produtos, 4);

    BillingDetailFilter produto = filtro(4);  // "Detalhamento" ticks Produto
    QStringList grupos;
    for (const QVariantMap& l : sales::MontarRelatorio(produto, QStringLiteral("0001")).linhas)
        grupos << l.value("CAMPO1").toString().trimmed() + QLatin1Char(' ') +
                      l.value("CAMPO2").toString().trimmed();
    grupos.sort();
    // The three service lines fold into one row, which carries fixed texts where a product row has
    // its code and description; 000020 does not appear.
    EXPECT_EQ(grupos, QStringList({"000010 PARAFUSO", "000011 PORCA", "SERVIÇOS SERVIÇOS DIVERSOS"}))
        << grupos.join('|').toStdString();
}

}  // namespace
}  // namespace kv::test
