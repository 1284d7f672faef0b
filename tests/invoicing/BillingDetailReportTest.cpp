/*
 * Takes the billing report from saved invoices to printed text and checks it along the way. SetUp
 * saves a fixed set of invoices through the invoice save, cancels one and marks one as a romaneio.
 * A test then takes a filter from filtro and reads either the rows that montar returns or the text
 * that impresso gets by writing the layout to a PDF and reading it back. The last two tests drive
 * the form itself, with its printer panel and its preview window. The expected figures rest on the
 * fixture, so changing an invoice there moves them in many tests.
 */
#include "CabecalhoFixture.h"

#include "invoicing/CancelamentoNotaSaida.h"
#include "invoicing/GravacaoNota.h"
#include "sales/BillingDetailLayouts.h"
#include "sales/BillingDetailStatements.h"
#include "sales/forms/TfmRelFaturamentoGeral.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/ReportDocument.h"
#include "support/QStringPrinting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using sales::AgrupamentoFaturamento;
using sales::BillingDetailData;
using sales::BillingDetailFilter;
namespace Regras = sales::BillingDetailRules;

// Invoices saved by the invoice save, September 2024:
//   0001 n.1  client 1 (RJ, company)  6102  1.000,00 (seller 5)
//   0001 n.2  client 2 (SP, person)   5102  300,00 + 200,00
//   0001 n.3  client 1                6102  400,00, cancelled by the cancellation service
//   0001 n.4  client 2                5102  50,00, a romaneio
//   0001 n.5  supplier 1 (MG, J)      2202  80,00 (operation 2: incoming 0102)
//   0001 n.6  supplier 1              2202  120,00 (operation 1: incoming 0101)
//   0002 n.1  client 1                6102  700,00
//   0001 n.7  client 2                5102  10,00, issued in October
// Invoice 0001 n.1's total is then 1.010,00 (freight) and 0001 n.2's 490,00
// (a discount), so that their items do not add up. Company 0002 is FILIAL,
// which sorts before 0001's MATRIZ.
class BillingDetailReportTest : public CabecalhoTest {
protected:
    // The order counts: master rows first, then the saves that refer to them, then the
    // cancellation and the status change, which need saved invoices. A failed ASSERT ends only the
    // function it stands in, but googletest then skips the test body, so no test runs on a
    // half-built fixture.
    void SetUp() override
    {
        // Has to run first: the updates below change rows that are already there, such as client 1
        // and natures 1 and 2.
        CabecalhoTest::SetUp();
        exec("update CODIGOS set CO_SERIEM1 = '1'");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_SERIEM1) values (2, '0002', '1')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0002', 'FILIAL', 2)");
        exec("update CLIENTES set CL_TIPO = '1', CL_CNPJ = '12345678000190', CL_REDUZIDO = 'CLI1' where CFCODIGO = 1");
        exec("insert into CLIENTES (CFCODIGO, CL_RAZAO, CL_EST, CL_TIPO, CL_CPF, CL_REDUZIDO) values "
             "(2, 'PESSOA', 'SP', '2', '12345678909', 'CLI2')");
        // Has to follow the insert of client 2, since this one update names both clients: 1
        // becomes LOJA UM and the rest BANCA.
        exec("update CLIENTES set CL_FANTASIA = case CFCODIGO when 1 then 'LOJA UM' else 'BANCA' end");
        exec("insert into FORNECEDORES (CFCODIGO, FO_RAZAO, FO_EST, FO_TIPO, FO_CNPJ, FO_REDUZIDO) values "
             "(1, 'FORNECEDOR', 'MG', 'J', '11222333000181', 'FOR1')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (3, '2202', 'DEVOLUCAO')");
        exec("update NATUREZAOPE set NO_DESCRICAO = 'VENDA' where NO_REGISTRO in (1, 2)");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (21, '0001', 5, 'CARLOS')");
        // Outgoing and incoming operations share the keys 1 and 2 but not the codes: key 1 is 0011
        // in OPSAIDA and 0101 in OPENTRADA. An invoice stores the key, so a lookup in the wrong
        // table shows as a wrong code.
        for (int op : {1, 2}) {
            exec(QStringLiteral("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, "
                                "NO_REGISTRO1, NO_REGISTRO2) values (%1, '0001', '001%1', 'VENDA', 1, 2, 3)").arg(op));
            exec(QStringLiteral("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, NO_REGISTRO) "
                                "values (%1, '0001', '010%1', 'COMPRA', 3)").arg(op));
        }
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, PR_TIPO) values "
             "(10, '0001', '000010', 'P10', 'PARAFUSO', 'P')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, PR_TIPO) values "
             "(11, '0001', '000011', 'P11', 'PORCA', 'P')");

        // Freight typed on invoice 1, and invoice 2's total typed over its
        // items' (the header's "altered total"), so that the invoices' totals
        // are not what their items add up to.
        gravar("0001", 1, 1, {{"1000", 10}}, [&] {
            // This is the seller's key; the seller list of the filter takes the code, 5.
            h().setValue("VE_REGISTRO", 21);
            h().setValue("NF_SOMAFRETE", "S");
            h().setValue("NF_VLRFRETE", 10);
        });
        gravar("0001", 2, 2, {{"300", 10}, {"200", 11}}, [&] {
            h().setValue("NF_ALTVALORTOTAL", "S");
            h().setValue("NF_VLRTOTALNF", 490);
        }, 1);
        gravar("0001", 3, 1, {{"400", 10}});
        gravar("0001", 4, 2, {{"50", 10}}, {}, 1);
        // Builds the header callback of a supplier invoice. operacao is captured by copy because
        // the returned lambda runs inside gravar, when this call's parameter is gone.
        const auto fornecedor = [&](int operacao) {
            return [&, operacao] {
                // gravar runs this after its own defaults, so these values replace operation 1,
                // partner type 0 and state RJ. CFCODIGO 1 then stands for supplier 1.
                h().setValue("NF_TIPO_CLI_FOR", "F");
                h().setValue("OD_REGISTRO", operacao);
                dm->formulario.tela.tipoParceiro = 1;
                dm->formulario.ufParceiro = QStringLiteral("MG");
            };
        };
        gravar("0001", 5, 1, {{"80", 10}}, fornecedor(2), 3);
        gravar("0001", 6, 1, {{"120", 11}}, fornecedor(1), 3);
        gravar("0002", 1, 1, {{"700", 10}});
        // Issued two days after the period of filtro ends, so a lost date condition would show up
        // as an extra 0001/7.
        gravar("0001", 7, 2, {{"10", 10}}, [&] { h().setValue("NF_DTAEMISSAO", QDateTime(QDate(2024, 10, 2), QTime(9, 0))); }, 1);
        // gravar changes the configured company on each call, so it is set again here for the
        // cancellation and the tests, whichever company was saved last.
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");

        caixas().reply(MessageButton::Yes);
        invoicing::PedidoCancelamento p;
        p.empresa = QStringLiteral("0001");
        p.serie = QStringLiteral("1");
        p.numero = QStringLiteral("3");
        p.tipo = QStringLiteral("M");
        p.motivo = QStringLiteral("DESFEITA");
        ASSERT_TRUE(invoicing::CancelarNotaSaida(p).cancelada) << textos().join(" | ").toStdString();
        // The save writes every new invoice as issued; a romaneio is marked afterwards.
        exec("update NOTASAIDA set NF_STATUS = '4' where CECODEMP = '0001' and NF_NUMERO = 4");
        // The two differences that the tests build on are checked here: 1010 stored against lines
        // of 1000, and 490 against 300 + 200. Should the save stop adding the freight or keeping
        // the typed total, the cause shows here and not as wrong figures in many reports.
        ASSERT_EQ(scalar("select NF_VLRTOTALNF from NOTASAIDA where CECODEMP = '0001' and NF_NUMERO = 1").toString(),
                  QStringLiteral("1010"));
        ASSERT_EQ(scalar("select NF_VLRTOTALNF from NOTASAIDA where CECODEMP = '0001' and NF_NUMERO = 2").toString(),
                  QStringLiteral("490"));
        ASSERT_EQ(scalar("select count(*) from NOTASAIDA").toInt(), 8);
    }

    struct Linha {
        const char* valor;
        int produto;
    };
    // Fills the header with defaults, lets cabecalho change them, adds the lines and saves.
    // natureza 1 gives 5102, 2 gives 6102 and 3 gives 2202. It returns void because ASSERT_TRUE
    // needs that.
    void gravar(const char* empresa, int numero, int cliente, std::initializer_list<Linha> linhas,
                const std::function<void()>& cabecalho = {}, int natureza = 2)
    {
        configuracaoEmpresa().CECODEMP = QString::fromLatin1(empresa);
        dm->LocalizarRegistro(0);
        novaNota();
        h().setValue("CECODEMP", QString::fromLatin1(empresa));
        h().setValue("NF_NUMERO", numero);
        h().setValue("CFCODIGO", cliente);
        h().setValue("NO_REGISTRO", natureza);
        h().setValue("OD_REGISTRO", 1);
        const char* codigo = natureza == 3 ? "2202" : natureza == 2 ? "6102" : "5102";
        dm->formulario.tela.codigoNatureza = QString::fromLatin1(codigo);
        dm->formulario.tela.tipoParceiro = 0;
        dm->formulario.ufParceiro = cliente == 2 ? QStringLiteral("SP") : QStringLiteral("RJ");
        // Calling an empty std::function throws, hence the test. The place matters too: after the
        // defaults, so that the callback wins, and before the lines and the save.
        if (cabecalho)
            cabecalho();
        for (const Linha& l : linhas) {
            Item i;
            i.cfop = natureza;
            i.cfopCodigo = codigo;
            // The value is that of the whole line, not a unit price: with the quantity of 2 below,
            // invoice 1's 1000 stays 1000. Rate and ICMS are zero, so a difference between lines
            // and total comes from the header alone.
            i.subtotal = i.total = i.base = l.valor;
            i.aliquota = "0";
            i.icms = "0";
            adicionarItem(i, [&](db::DataSet& it) {
                it.setValue("PR_REGISTRO", l.produto);
                it.setValue("IT_PRODUTO", QStringLiteral("0000%1").arg(l.produto));
                it.setValue("IT_DESCRICAO", l.produto == 10 ? "PARAFUSO" : "PORCA");
                it.setValue("IT_QUANTIDADE", 2);
            });
        }
        ASSERT_TRUE(invoicing::GravarNotaSaida(*dm, {}).gravada) << textos().join(" | ").toStdString();
    }

    // tipoRel is set before aplicarTipo, which works on the filter it is handed. Left as it is, a
    // type 1 filter gives the issued outgoing invoices, without the romaneio and the cancelled
    // one.
    static BillingDetailFilter filtro(int tipo)
    {
        BillingDetailFilter f;
        f.tipoRel = tipo;
        f.dataInicial = QStringLiteral("01/09/2024");
        f.dataFinal = QStringLiteral("30/09/2024");
        Regras::aplicarTipo(f);
        return f;
    }
    // The 0001 passed here does not limit the rows: with an empty company list, the invoice of
    // 0002 comes back as well.
    static BillingDetailData montar(const BillingDetailFilter& f)
    {
        return sales::MontarRelatorio(f, QStringLiteral("0001"));
    }
    // Keeps the order of the rows, so a comparison also checks the sorting unless the caller sorts
    // first. The company is part of the text because both companies have an invoice 1.
    static QStringList notas(const QList<QVariantMap>& linhas)
    {
        QStringList n;
        for (const QVariantMap& l : linhas)
            n << l.value("CECODEMP").toString() + QLatin1Char('/') + l.value("NF_NUMERO").toString();
        return n;
    }
    // For an absent field QVariant gives a default-built Decimal, so a misspelt column name reads
    // as an amount and does not fail by itself.
    static Decimal valor(const QVariantMap& l, const char* c) { return l.value(QLatin1String(c)).value<Decimal>(); }

    // Tells apart the PDFs kept by one test, which can print the same type several times;
    // QFile::copy does not overwrite an existing file.
    int impressos = 0;
    // The chosen layout's text as pdftotext reads its PDF, blanks runs made one.
    QString impresso(const BillingDetailFilter& f, bool unirBrancos = true)
    {
        const BillingDetailData d = montar(f);
        std::optional<ui::BandedReport> r = sales::relatorioFaturamento(f, d, {QStringLiteral("ANA"), QStringLiteral("MSG"), {}});
        EXPECT_TRUE(r.has_value());
        // EXPECT_TRUE records the failure and goes on, and ASSERT cannot be used in a function
        // that returns a value. This return keeps the empty optional from being read.
        if (!r)
            return {};
        ui::ReportDocument doc = r->render();
        // render is not given the filter, so the orientation is set on the document here, before
        // savePdf lays it on the page.
        doc.landscape = sales::paisagem(sales::BillingDetailRequest::layout(f));
        const QString pdf = home() + QStringLiteral("/faturamento.pdf");
        doc.savePdf(pdf);
        QProcess p;
        // pdftotext has to be on the path. -layout keeps the columns of a printed row on one text
        // line, which the patterns rely on, and the last dash sends the text to standard output.
        // If the program does not start, waitForFinished returns false and the text is empty.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished());
        // With KV_SCREENSHOTS naming a folder, each layout's PDF is kept there for a person to look at.
        if (const QString pasta = qEnvironmentVariable("KV_SCREENSHOTS"); !pasta.isEmpty())
            QFile::copy(pdf, pasta + QStringLiteral("/faturamento-%1-%2.pdf").arg(f.tipoRel).arg(++impressos));
        QFile::remove(pdf);
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        if (!unirBrancos)
            return texto;
        // Joins blanks and tabs but leaves the line breaks, so a .* in a pattern cannot run on
        // into the next printed line.
        return QString(texto).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
};

// situacao 0 leaves the cancelled invoice out, 1 takes that one alone and 2 takes both kinds,
// while romaneio adds 0001/4. With situacao 1 the romaneio stays out even when ticked, as it is
// not cancelled.
TEST_F(BillingDetailReportTest, TheInvoiceLevelKeepsTheStatusRowsAndTheDirection)
{
    struct Caso {
        int situacao;
        bool romaneio;
        QStringList esperadas;
    };
    const Caso casos[] = {
        {0, false, {"0001/1", "0001/2", "0002/1"}},
        {0, true, {"0001/1", "0001/2", "0001/4", "0002/1"}},
        {1, true, {"0001/3"}},
        {2, false, {"0001/1", "0001/2", "0001/3", "0002/1"}},
        {2, true, {"0001/1", "0001/2", "0001/3", "0001/4", "0002/1"}},
    };
    for (const Caso& c : casos) {
        BillingDetailFilter f = filtro(1);
        f.situacao = c.situacao;
        f.romaneio = c.romaneio;
        QStringList n = notas(montar(f).linhas);
        // Sorted because the order is not the subject here; the report itself puts 0002 first.
        n.sort();
        EXPECT_EQ(n, c.esperadas) << c.situacao << c.romaneio;
    }
    BillingDetailFilter entradas = filtro(1);
    entradas.saidas = false;
    entradas.entradas = true;
    const BillingDetailData e = montar(entradas);
    ASSERT_EQ(notas(e.linhas), QStringList({"0001/5", "0001/6"}));
    EXPECT_EQ(e.linhas.first().value("TIPO_ES").toString(), "E");

    // Both directions: no condition at all.
    BillingDetailFilter ambas = filtro(1);
    ambas.entradas = true;
    // Three outgoing invoices and two incoming ones; the cancelled one and the romaneio stay out.
    EXPECT_EQ(montar(ambas).linhas.size(), 5);
}

// A list line is a code, a dash and a description, as in 5-CARLOS. The filter is mostly rebuilt
// between the steps, since a list left over from the step before would go on narrowing the result.
TEST_F(BillingDetailReportTest, TheListsFilterTheInvoicesThroughTheirJoins)
{
    BillingDetailFilter f = filtro(1);
    f.empresas.linhas = QStringList{"0002-FILIAL"};
    EXPECT_EQ(notas(montar(f).linhas), QStringList{"0002/1"});

    f = filtro(1);
    f.vendedores.linhas = QStringList{"5-CARLOS", "99-NINGUEM"};
    EXPECT_EQ(notas(montar(f).linhas), QStringList{"0001/1"});
    f.vendedores.linhas = QStringList{"99-NINGUEM"};  // no seller found: no seller filter
    EXPECT_EQ(montar(f).linhas.size(), 3);

    f = filtro(1);
    f.clientes.linhas = QStringList{"2-PESSOA"};
    EXPECT_EQ(notas(montar(f).linhas), QStringList{"0001/2"});
    // The state applies on the clients join only with a client list.
    f.uf.marcada = true;
    f.estado = QStringLiteral("RJ");
    EXPECT_TRUE(montar(f).linhas.isEmpty());
    f.clientes.linhas.clear();
    // With the client list cleared the state still counts: 0001/2 drops out because its client is
    // in SP, and client 1's two invoices in RJ stay.
    EXPECT_EQ(notas(montar(f).linhas), QStringList({"0002/1", "0001/1"}));

    f = filtro(1);
    f.cfops.linhas = QStringList{"5102-VENDA"};
    EXPECT_EQ(notas(montar(f).linhas), QStringList{"0001/2"});

    // An unknown product group is key 0: no product matches.
    f = filtro(1);
    f.filtroProduto = 1;
    f.produtos.linhas = QStringList{"77-NADA"};
    EXPECT_TRUE(montar(f).linhas.isEmpty());

    // A value the user typed is bound, never written into the statement.
    f = filtro(1);
    f.empresas.linhas = QStringList{"0001') or ('1'='1-X"};
    const sales::BillingStatement s = sales::BillingDetailStatements(f, "0001").nivelNota(false);
    EXPECT_FALSE(s.texto.contains("'1'='1"));
    // As one bound value the text equals no company code, so the result is empty and not the whole
    // period.
    EXPECT_TRUE(montar(f).linhas.isEmpty());
}

// Invoices 5 and 6 store the operation keys 2 and 1. For suppliers these keys belong to OPENTRADA,
// where 0101 has key 1, so invoice 6 matches and 5 does not.
TEST_F(BillingDetailReportTest, SupplierInvoicesMatchTheirIncomingOperation)
{
    BillingDetailFilter f = filtro(1);
    f.saidas = false;
    f.entradas = true;
    f.clienteFornecedor = 1;
    f.operacoes.linhas = QStringList{"0101-COMPRA"};
    EXPECT_EQ(notas(montar(f).linhas), QStringList{"0001/6"});
}

TEST_F(BillingDetailReportTest, TheGroupedDetailPrintsEachPartysDocumentByItsKind)
{
    struct Caso {
        bool entradas;
        QStringList esperadas;
    };
    // Rows are per company and party: client 1 keeps 700 in 0002 apart from 1010 in 0001, while
    // the supplier's two invoices in 0001 add up to 80 + 120 = 200. CAMPO1 comes masked, as a CNPJ
    // for the companies and as a CPF for the person.
    const Caso casos[] = {
        {false, {"12.345.678/0001-90 CLIENTE 700.00", "12.345.678/0001-90 CLIENTE 1010.00",
                 "123.456.789-09 PESSOA 490.00"}},
        {true, {"11.222.333/0001-81 FORNECEDOR 200.00"}},
    };
    for (const Caso& c : casos) {
        BillingDetailFilter f = filtro(4);
        f.saidas = !c.entradas;
        f.entradas = c.entradas;
        Regras::marcarAgrupamento(f, AgrupamentoFaturamento::Cliente, true);
        QStringList campos;
        for (const QVariantMap& l : montar(f).linhas)
            campos << l.value("CAMPO1").toString() + QLatin1Char(' ') + l.value("CAMPO2").toString().trimmed() +
                          QLatin1Char(' ') + valor(l, "CAMPOVALOR").toString(2);
        EXPECT_EQ(campos, c.esperadas) << campos.join('|').toStdString();
    }
}

TEST_F(BillingDetailReportTest, TheInvoiceLevelOrdersAbcByTheValueAndGivesItsPercentage)
{
    BillingDetailFilter f = filtro(1);
    // 2 orders by falling value and 3 by rising value, but within each company: the 700 of 0002
    // stays ahead of the 1010 of 0001 in both.
    f.ordem = 2;
    const BillingDetailData d = montar(f);
    EXPECT_EQ(notas(d.linhas), QStringList({"0002/1", "0001/1", "0001/2"}));
    // The base is the largest stored total, 0001 n.1's 1.010,00.
    EXPECT_EQ(d.baseABC, Decimal::fromString("1010"));
    EXPECT_EQ(valor(d.linhas[0], "PERC_ABC"), Decimal::fromString("69.3069"));  // 700 x 100 / 1010
    EXPECT_EQ(valor(d.linhas[1], "PERC_ABC"), Decimal::fromString("100"));
    // The quotient is 48.51485..., so the fourth decimal is rounded and not cut off.
    EXPECT_EQ(valor(d.linhas[2], "PERC_ABC"), Decimal::fromString("48.5149"));  // 490 x 100 / 1010
    f.ordem = 3;
    EXPECT_EQ(notas(montar(f).linhas), QStringList({"0002/1", "0001/2", "0001/1"}));
}

TEST_F(BillingDetailReportTest, TheSyntheticSummaryGroupsByTheTickedDimension)
{
    BillingDetailFilter f = filtro(0);
    Regras::marcarAgrupamento(f, AgrupamentoFaturamento::Cliente, true);
    const BillingDetailData d = montar(f);
    QStringList linhas;
    for (const QVariantMap& l : d.linhas)
        linhas << l.value("CECODEMP").toString() + QLatin1Char(' ') + l.value("CAMPO2").toString().trimmed() +
                      QLatin1Char(' ') + l.value("CNPJ").toString().trimmed() + QLatin1Char(' ') +
                      valor(l, "NF_VLRTOTALNF").toString(2);
    // One row per company and client. The CNPJ column holds bare digits here, unlike the masked
    // CAMPO1 of the grouped detail.
    EXPECT_EQ(linhas, QStringList({"0002 CLIENTE 12345678000190 700.00", "0001 CLIENTE 12345678000190 1010.00",
                                   "0001 PESSOA 12345678909 490.00"}))
        << linhas.join('|').toStdString();

    BillingDetailFilter uf = filtro(0);
    Regras::marcarUf(uf, true);
    QStringList estados;
    for (const QVariantMap& l : montar(uf).linhas)
        estados << l.value("CODIGO2").toString().trimmed() + QLatin1Char('=') + valor(l, "NF_VLRTOTALNF").toString(2);
    EXPECT_EQ(estados, QStringList({"RJ=700.00", "RJ=1010.00", "SP=490.00"})) << estados.join('|').toStdString();
}

// The balancing row is the stored total less the sum of the lines: 1010 - 1000 = 10 comes out as
// other values, and 490 - 500 = -10 as a discount. Invoice 0002/1 has no difference and gets no
// such row; 0001/2 gets one after its two lines, not one for each.
TEST_F(BillingDetailReportTest, TheItemsAnalysisBalancesEachInvoiceOnceWithItsTotal)
{
    BillingDetailFilter f = filtro(2);
    const BillingDetailData d = montar(f);
    ASSERT_TRUE(d.encontrou);
    QStringList linhas;
    for (const QVariantMap& l : d.linhas)
        linhas << l.value("CECODEMP").toString() + QLatin1Char('/') + l.value("NF_NUMERO").toString() + QLatin1Char(' ') +
                      l.value("IT_DESCRICAO").toString().trimmed() + QLatin1Char(' ') + valor(l, "IT_VLRTOTAL").toString(2);
    EXPECT_EQ(linhas, QStringList({"0002/1 PARAFUSO 700.00", "0001/1 PARAFUSO 1000.00",
                                   "0001/1 OUTROS VALORES DA NOTA FISCAL 10.00", "0001/2 PARAFUSO 300.00",
                                   "0001/2 PORCA 200.00", "0001/2 DESCONTO TOTAL DA NOTA FISCAL -10.00"}))
        << linhas.join('|').toStdString();
}

// The product rows sum the lines alone: PARAFUSO in 0001 is 1000 + 300 = 1300, without the freight
// or the discount.
TEST_F(BillingDetailReportTest, TheItemsByProductSumTheLinesAndFillTheTotals)
{
    BillingDetailFilter f = filtro(2);
    Regras::marcarAgrupamento(f, AgrupamentoFaturamento::Produto, true);
    f.ordem = 1;
    const BillingDetailData d = montar(f);
    QStringList linhas;
    for (const QVariantMap& l : d.linhas)
        linhas << l.value("CECODEMP").toString() + QLatin1Char(' ') + l.value("CAMPO2").toString().trimmed() +
                      QLatin1Char(' ') + valor(l, "IT_VLRTOTAL").toString(2);
    EXPECT_EQ(linhas, QStringList({"0002 PARAFUSO 700.00", "0001 PARAFUSO 1300.00", "0001 PORCA 200.00"}))
        << linhas.join('|').toStdString();
    // The rows give 700 + 1300 + 200 and the stored totals 700 + 1010 + 490, both 2200, because
    // the freight of 10 and the discount of 10 cancel out. Changing one of them in SetUp would
    // part the two sums.
    EXPECT_EQ(d.totaisItens[0], Decimal::fromString("2200"));

    // A month without invoices: the totals have to equal a default-built Decimal, with nothing
    // carried over from the run before.
    f.dataInicial = QStringLiteral("01/01/2023");
    f.dataFinal = QStringLiteral("31/01/2023");
    const BillingDetailData nada = montar(f);
    EXPECT_FALSE(nada.encontrou);
    for (const Decimal& t : nada.totaisItens)
        EXPECT_EQ(t, Decimal());
}

TEST_F(BillingDetailReportTest, TheDatedDetailListsTheLinesOfThePeriod)
{
    BillingDetailFilter f = filtro(4);
    // Type 4 starts with Produto ticked; unticking it gives the dated list of single lines.
    Regras::marcarAgrupamento(f, AgrupamentoFaturamento::Produto, false);
    // In this mode the company does not lead the order: the 1010 of 0001 comes before the 700 of
    // 0002.
    f.ordem = 2;
    const BillingDetailData d = montar(f);
    QStringList linhas;
    // DESCRICAO_PROD holds the product code here, such as 000010, despite its name.
    for (const QVariantMap& l : d.linhas)
        linhas << l.value("NF_NUMERO").toString() + QLatin1Char(' ') + l.value("DESCRICAO_PROD").toString().trimmed() +
                      QLatin1Char(' ') + valor(l, "IT_VLRTOTAL").toString(2);
    // Each invoice's first line carries what its lines do not: n.1's
    // freight (1.010,00 stored), n.2's discount (490,00 stored).
    EXPECT_EQ(linhas, QStringList({"1 000010 1010.00", "1 000010 700.00", "2 000010 290.00", "2 000011 200.00"}))
        << linhas.join('|').toStdString();
}

TEST_F(BillingDetailReportTest, TheInvoiceLayoutTotalsExitsPerCompanyAndPrintsCancelledInvoicesAtZero)
{
    BillingDetailFilter f = filtro(1);
    f.situacao = 2;
    const QString t = impresso(f);
    EXPECT_TRUE(t.contains("Relação de Faturamento")) << t.toStdString();
    EXPECT_TRUE(t.contains("Saídas - Analítico por Nota Fiscal - Emissão")) << t.toStdString();
    EXPECT_TRUE(t.contains("Período de 01/09/2024 a 30/09/2024")) << t.toStdString();
    EXPECT_TRUE(t.contains("Usuário: ANA")) << t.toStdString();
    // Invoice 3 was saved with 400,00 and prints 0,00 beside its cancellation mark.
    EXPECT_TRUE(t.contains(QRegularExpression("\\*\\* CANCELADA \\*\\* 3 \\S+ 0,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("TOTAL DE SAÍDAS: 700,00"))) << t.toStdString();
    // Company 0001 gives 1010 + 490 = 1500; with the cancelled 400 it would be 1900. The 700 of
    // 0002 stands in a total of its own.
    EXPECT_TRUE(t.contains(QRegularExpression("TOTAL DE SAÍDAS: 1.500,00"))) << t.toStdString();
    EXPECT_FALSE(t.contains("TOTAL DE ENTRADAS")) << t.toStdString();

    Regras::marcarAgrupamento(f, AgrupamentoFaturamento::Operacao, true);
    const QString g = impresso(f);
    EXPECT_TRUE(g.contains(" TOTAL POR OPERAÇÃO: 1.500,00")) << g.toStdString();
}

TEST_F(BillingDetailReportTest, TheItemsLayoutPrintsTheBalancingLinesAndTheInvoiceTotals)
{
    const QString t = impresso(filtro(2));
    EXPECT_TRUE(t.contains("Analítico por Itens")) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("OUTROS VALORES DA NOTA FISCAL 0000 .* 10,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("DESCONTO TOTAL DA NOTA FISCAL 0000 .* -10,00"))) << t.toStdString();
    // The balancing rows bring each printed invoice total to the stored one: 1000 + 10 here and
    // 500 - 10 below.
    EXPECT_TRUE(t.contains(QRegularExpression("Total por NF: .* 1.010,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("Total por NF: .* 490,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains("123.456.789-09 PESSOA")) << t.toStdString();
}

TEST_F(BillingDetailReportTest, TheTaxSummaryAndTheDetailLayoutsPrintTheirCaptions)
{
    BillingDetailFilter r = filtro(3);
    const QString t = impresso(r);
    EXPECT_TRUE(t.contains("Resumo de Impostos - Saídas")) << t.toStdString();
    // This is 1010 + 490, company 0001 without the 700 of 0002, whereas the grouped detail below
    // totals both companies at 2.200,00.
    EXPECT_TRUE(t.contains(QRegularExpression("Total Geral: 1.500,00"))) << t.toStdString();

    BillingDetailFilter g = filtro(4);
    Regras::marcarAgrupamento(g, AgrupamentoFaturamento::Cliente, true);
    const QString d = impresso(g);
    EXPECT_TRUE(d.contains("Agrupamento do Faturamento")) << d.toStdString();
    EXPECT_TRUE(d.contains("Ordem: CNPJ/CPF")) << d.toStdString();
    EXPECT_TRUE(d.contains(QRegularExpression("CNPJ/CPF Cliente Vlr. Total"))) << d.toStdString();
    EXPECT_TRUE(d.contains(QRegularExpression("Total 2.200,00"))) << d.toStdString();
}

// Each layout's whole text on the fixture, as pdftotext lays it out, against
// the file kept beside the tests; KORVANE_WRITE_GOLDEN=1 writes the files
// again (review their diff before keeping them).
TEST_F(BillingDetailReportTest, EachLayoutPrintsTheFixtureAsItsGoldenText)
{
    // An empty ajuste leaves the filter as filtro made it. arquivo is the base name of the golden
    // file, so two cases must not share one.
    struct Caso {
        const char* arquivo;
        int tipo;
        std::function<void(BillingDetailFilter&)> ajuste;
    };
    // The inner lambda copies a, because it runs in the loop below, after agrupar has returned.
    const auto agrupar = [](AgrupamentoFaturamento a) {
        return [a](BillingDetailFilter& f) { Regras::marcarAgrupamento(f, a, true); };
    };
    const Caso casos[] = {
        {"sintetico-cliente", 0, agrupar(AgrupamentoFaturamento::Cliente)},
        {"sintetico-vendedor", 0, agrupar(AgrupamentoFaturamento::Vendedor)},
        {"sintetico-operacao", 0, agrupar(AgrupamentoFaturamento::Operacao)},
        {"sintetico-cfop", 0, agrupar(AgrupamentoFaturamento::CFOP)},
        {"sintetico-uf", 0, [](BillingDetailFilter& f) { Regras::marcarUf(f, true); }},
        {"nota", 1, [](BillingDetailFilter& f) { f.situacao = 2; }},
        {"nota-operacao-entradas-saidas", 1,
         [](BillingDetailFilter& f) {
             f.entradas = true;
             Regras::marcarAgrupamento(f, AgrupamentoFaturamento::Operacao, true);
         }},
        {"itens", 2, {}},
        {"itens-produto", 2, agrupar(AgrupamentoFaturamento::Produto)},
        {"itens-cfop", 2, agrupar(AgrupamentoFaturamento::CFOP)},
        {"resumo-impostos", 3, {}},
        {"resumo-impostos-entradas", 3,
         [](BillingDetailFilter& f) {
             f.saidas = false;
             f.entradas = true;
         }},
        {"detalhe-data", 4, [](BillingDetailFilter& f) { Regras::marcarAgrupamento(f, AgrupamentoFaturamento::Produto, false); }},
        {"detalhe-cliente", 4, agrupar(AgrupamentoFaturamento::Cliente)},
        {"detalhe-produto", 4, agrupar(AgrupamentoFaturamento::Produto)},
    };
    const bool escrever = qEnvironmentVariableIsSet("KORVANE_WRITE_GOLDEN");
    for (const Caso& c : casos) {
        BillingDetailFilter f = filtro(c.tipo);
        if (c.ajuste)
            c.ajuste(f);
        // The page header's date is the day of the run.
        const QString texto = impresso(f, false).replace(
            QStringLiteral("Data: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
            QStringLiteral("Data: DD/MM/AAAA"));
        // Stands before the file is opened, so that a print that gave no text cannot replace a
        // golden file with an empty one.
        ASSERT_FALSE(texto.trimmed().isEmpty()) << c.arquivo;
        const QString arquivo = QStringLiteral(KV_INVOICING_GOLDEN_DIR "/billing-detail/%1.txt").arg(QLatin1String(c.arquivo));
        QFile g(arquivo);
        if (escrever) {
            ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate)) << arquivo.toStdString();
            g.write(texto.toUtf8());
            continue;
        }
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        // EXPECT lets the loop go on, so one run reports each layout that differs. The blanks were
        // kept, so a column that moved counts as a difference.
        EXPECT_EQ(texto, QString::fromUtf8(g.readAll())) << c.arquivo;
    }
    // A writing run has compared nothing, so it is reported as skipped and not as passed.
    if (escrever)
        GTEST_SKIP() << "written into " KV_INVOICING_GOLDEN_DIR "/billing-detail";
}

TEST_F(BillingDetailReportTest, TheFormsPrinterPanelCarriesTheCopiesAndThePreviewChoiceToThePrint)
{
    sales::TfmRelFaturamentoGeral form;
    ASSERT_NE(form.impressora->BitBtnSetup, nullptr);
    EXPECT_EQ(form.impressora->BitBtnSetup->text(), QStringLiteral("Propriedades"));
    EXPECT_EQ(form.impressora->BitBtn4->text(), QStringLiteral("&Configura"));
    // Compares pointers: form and panel have to share one spin box, so that the copies set through
    // the form are those the panel hands on.
    EXPECT_EQ(form.SpEdVias, form.impressora->SpEdVias);
    EXPECT_EQ(form.CBPreview->text(), QStringLiteral("Visualizar Impressão"));

    struct Entrega {
        int paginas;
        bool previa;
        int vias;
        bool deitado;
    };
    QList<Entrega> entregas;
    // Receives what the panel hands on and records it, so the checks can read each delivery's
    // pages, choice, copies and orientation.
    form.impressora->destino = [&](const ui::ReportDocument& d, bool previa, int vias) {
        entregas << Entrega{d.pageCount(), previa, vias, d.landscape};
    };
    form.MaDataI->setText(QStringLiteral("01/09/2024"));
    form.MaDataF->setText(QStringLiteral("30/09/2024"));
    // Analítico NF (portrait, laid out page by page) and Analítico Itens (landscape).
    for (int tipo : {1, 2}) {
        form.cmbTipoRel->setCurrentIndex(tipo);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so it is emitted by hand to reach what the form connects to it.
        emit form.cmbTipoRel->activated(tipo);
        form.SpEdVias->setValue(3);
        form.CBPreview->setChecked(false);
        form.btnImprimirClick();
        form.CBPreview->setChecked(true);
        form.btnImprimirClick();
    }
    ASSERT_EQ(entregas.size(), 4) << textos().join(" | ").toStdString();
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(entregas[i].paginas, 0);
        EXPECT_EQ(entregas[i].vias, 3);
        // Odd entries come from the second click of each round, with the preview box ticked;
        // entries 2 and 3 come from the landscape items report.
        EXPECT_EQ(entregas[i].previa, i % 2 == 1);
        EXPECT_EQ(entregas[i].deitado, i >= 2);
    }
}

// The preview is one window: a request while it shows a report leaves it as it
// is, and the next request after it closed opens it again with its own report.
TEST_F(BillingDetailReportTest, ASecondPreviewWhileOneIsOpenLeavesTheOpenOne)
{
    sales::TfmRelFaturamentoGeral form;
    form.MaDataI->setText(QStringLiteral("01/09/2024"));
    form.MaDataF->setText(QStringLiteral("30/09/2024"));
    form.CBPreview->setChecked(true);
    caixas().clear();  // the first opening's own message
    const auto escolher = [&](int tipo) {
        form.cmbTipoRel->setCurrentIndex(tipo);
        emit form.cmbTipoRel->activated(tipo);
    };
    escolher(1);
    form.btnImprimirClick();
    ui::TFrmQckrptPreview* aberta = ui::TFrmQckrptPreview::instancia();
    ASSERT_NE(aberta, nullptr) << textos().join(" | ").toStdString();
    ASSERT_TRUE(aberta->isVisible());
    // Portrait marks the first report, so the orientation tells below which report the window
    // holds.
    EXPECT_FALSE(aberta->documento().landscape);

    escolher(2);  // the items layout is landscape
    form.btnImprimirClick();
    EXPECT_EQ(ui::TFrmQckrptPreview::instancia(), aberta);
    EXPECT_FALSE(aberta->documento().landscape);
    EXPECT_TRUE(textos().isEmpty()) << textos().join(" | ").toStdString();

    aberta->close();
    // A deferred deletion waits for an event loop, and none runs in this test, so the pending ones
    // are carried out by hand. aberta must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The combo still stands at type 2, so this repeats the request made while the first window
    // was open.
    form.btnImprimirClick();
    ui::TFrmQckrptPreview* nova = ui::TFrmQckrptPreview::instancia();
    ASSERT_NE(nova, nullptr);
    // The orientation shows that this is the new report; the address would not, since a new window
    // can be given the old one's memory.
    EXPECT_TRUE(nova->documento().landscape);
    nova->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kv::test
