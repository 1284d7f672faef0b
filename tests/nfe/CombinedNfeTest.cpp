#include "NfeGeracaoFixture.h"
#include "NfeTestSupport.h"

#include "finance/receivables/ReceivablesServices.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/ItemTyping.h"
#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/TdmNotaSaida.h"
#include "nfe/NfeDanfe.h"
#include "nfe/NfeDocumentBuild.h"
#include "nfe/NfeExceptions.h"

#include <QProcess>
#include <QTemporaryDir>

namespace kv::nfe::test {
namespace {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;

// The NF-e of invoices typed item by item through the item form's rules and
// saved by the invoice's own save: goods "100" (10,00, IPI 10 %, ICMS 12 %
// from SP to RJ) and service "900" (100,00, ISS 5 %, service list item
// 01.07, no classification), an operation with a service nature (6933)
// that titles the invoice in three instalments by a payment form without
// an NF-e payment kind.
class CombinedNfeTest : public GeracaoTest {
protected:
    void SetUp() override
    {
        GeracaoTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.EM_ESTADO = QStringLiteral("SP");
        c.caption = QStringLiteral("Korvane");
        c.codigos.insert(QStringLiteral("CO_VENDASPRODUTO"), QStringLiteral("0"));
        exec("update CODIGOS set CO_VENDASFIN = '2', CO_CARACTER_SUFIXO = '/', CO_DEFAULT_TIPO_SUFIXO = '2'");
        exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_) values (1, 'SP', 18, 12)");
        exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_) values (2, 'RJ', 12, 20)");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (1, '000', '1', "
             "'N')");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '050', 'IPI 50')");
        exec(
            "insert into PISCOFINSTRIB (RTP_REGISTRO, RTP_CODIGO, RTP_DESCRICAO) values (2, '01', 'PIS 01')");
        exec("update NATUREZAOPE set RTC_TIPO = '1' where NO_REGISTRO = 1");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (2, '6933', 'SERVICOS')");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'LOJA')");
        exec(
            "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA, "
            "PR_VLRVENDA, RTC_CODIGO, RTI_CODIGO, PR_ALQIPI, PR_CLASSFISCAL, PR_ALQPISPASEP, PR_ALQCOFINS, "
            "RTP_SAI_CODIGO_PIS, RTP_SAI_CODIGO_COFINS) values (2, '0001', '100', 'P', 'PARAFUSO', 'UN', 10, "
            "'000', '050', 10, '7318.15.00', 1.65, 7.6, '01', '01')");
        exec(
            "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA, "
            "PR_VLRVENDA, PR_ALQISS, PR_CODSERVICO) values (3, '0001', '900', 'S', 'MONTAGEM', 'HR', 100, 5, "
            "'0107')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 7, 'Saida')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA, NO_REGISTRO, "
             "NO_REGISTRO1, NO_REGISTRO3) values (1, '0001', '0001', 7, 'S', 1, 1, 2)");
        exec("insert into FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_INTERVALODIAS) values (3, 3, 30)");
        interacao.parcelas = [](const InstalmentDialogRequest& r) -> std::optional<InstalmentDialogResult> {
            InstalmentDialogResult res;
            res.confirmado = true;
            res.plano = r.plano;
            return res;
        };
    }
    void TearDown() override
    {
        dm.reset();
        GeracaoTest::TearDown();
    }

    // A new goods invoice of client 1 in RJ, number `numero`.
    void novaNota(int numero)
    {
        dm = std::make_unique<invoicing::TdmNotaSaida>();
        dm->NovaNota();
        db::DataSet& h = dm->QuNfSaida;
        h.setValue("NF_TIPO", "M");
        h.setValue("NF_STATUS", "1");
        h.setValue("NF_SERIE", "1");
        h.setValue("NF_NUMERO", numero);
        h.setValue("NF_TIPO_CLI_FOR", "C");
        h.setValue("CFCODIGO", 1);
        h.setValue("NO_REGISTRO", 1);
        h.setValue("OD_REGISTRO", 1);
        h.setValue("FO_REGISTRO", 3);
        h.setValue("DV_REGISTRO", 1);
        h.setValue("NF_DTAEMISSAO", QDateTime(QDate(2024, 9, 10), QTime(10, 0)));
        invoicing::NotaSaidaFormState& f = dm->formulario;
        f.ufParceiro = QStringLiteral("RJ");
        f.notaMercantil = true;
        f.tela.codigoNatureza = QStringLiteral("6102");
        f.NaturezasOperacao = {QStringLiteral("1"), QStringLiteral("1"), QString(), QStringLiteral("2")};
        f.LimitarLinhasCorpo = false;
        f.TotalLinhasCorpo = 20;
    }
    int salvar()
    {
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao);
        EXPECT_TRUE(r.gravada) << boxes_->shown().size();
        return r.registro;
    }
    std::unique_ptr<TKvNFe> montar(int registro)
    {
        MontagemNfe m;
        m.fuso = QStringLiteral("-03:00");
        m.casasSaida = 2;
        return montarNfe(lerNotaNfe(registro), m);
    }
    QString xmlAssinado(int registro)
    {
        abrir(registro);
        boxes_->reply(MessageButton::No);
        geracao->Gerar();
        return coluna("NFE_XMLASSINADO", registro);
    }

    std::unique_ptr<invoicing::TdmNotaSaida> dm;
    invoicing::InteracaoGravacao interacao;
};

TEST_F(CombinedNfeTest, ServicesGoWithTheirIssqnGroupsAndTotalsAndTheTotalAddsThemUp)
{
    novaNota(200);
    ASSERT_TRUE(kv::test::digitarItem(*dm, {0, "100", 3}));
    ASSERT_TRUE(kv::test::digitarItem(*dm, {1, "900", 1, "100"}));
    ASSERT_TRUE(kv::test::digitarItem(*dm, {1, "900", 1, "100"}));
    const int nota = salvar();
    auto nfe = montar(nota);
    ASSERT_EQ(nfe->ItemCount(), 3);
    const TNFeDadosDoItem& servico = *nfe->Item(1);
    EXPECT_EQ(servico.NCM.texto(), "00");
    EXPECT_EQ(servico.CFOP.texto(), "6933");  // the operation's service nature
    EXPECT_EQ(servico.cListServ, "01.07");
    EXPECT_EQ(servico.vBCISSQN, "100.00");
    EXPECT_EQ(servico.vAliqISSQN, "5.00");
    EXPECT_EQ(servico.vISSQN, "5.00");
    EXPECT_EQ(servico.cMunFGISSQN, "3550308");
    EXPECT_EQ(nfe->Item(0)->CFOP.texto(), "6102");
    const TNFeDadosTotalizadores& t = nfe->Totalizadores;
    // Goods 3 x 10,00 = 30,00 with ICMS 12 % = 3,60 and IPI 3,00; services
    // 2 x 100,00 with ISS 2 x 5,00. vNF = 30,00 - 0 + 3,00 + 200,00.
    EXPECT_EQ(t.vProd.texto(), "30.00");
    EXPECT_EQ(t.vBC.texto(), "30.00");
    EXPECT_EQ(t.vICMS.texto(), "3.60");
    EXPECT_EQ(t.vIPI.texto(), "3.00");
    EXPECT_EQ(t.vServ, "200.00");
    EXPECT_EQ(t.vBCISS, "200.00");
    EXPECT_EQ(t.vISS, "10.00");
    EXPECT_EQ(t.dCompet, "2024-09-10");
    EXPECT_EQ(t.vNF.texto(), "233.00");
    // The titles bill the whole invoice: 77,67 + 77,67 + 77,66 = 233,00.
    ASSERT_EQ(nfe->CobrancaCount(), 3);
    EXPECT_EQ(nfe->Cobranca(0)->vLiq.texto(), "233.00");
    EXPECT_EQ(nfe->Cobranca(2)->vDup.texto(), "77.66");

    const QString xml = xmlAssinado(nota);
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(xml.contains("<NCM>00</NCM>")) << qPrintable(xml);
    EXPECT_TRUE(xml.contains("<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308"
                             "</cMunFG><cListServ>01.07</cListServ><indISS>1</indISS><indIncentivo>2"
                             "</indIncentivo></ISSQN>"))
        << qPrintable(xml);
    EXPECT_TRUE(xml.contains("<ISSQNtot><vServ>200.00</vServ><vBC>200.00</vBC><vISS>10.00</vISS>"))
        << qPrintable(xml);
    EXPECT_TRUE(xml.contains("<vNF>233.00</vNF>"));
    // No payment kind in the payment form: "others", described.
    EXPECT_TRUE(xml.contains("<tPag>99</tPag><xPag>Outros</xPag>")) << qPrintable(xml);
    EXPECT_EQ(errosDeEsquema(xml, "nfe_v4.00.xsd").toStdString(), "");
}

TEST_F(CombinedNfeTest, AnInvoiceDiscountLeavesTheBillingConsistent)
{
    novaNota(201);
    ASSERT_TRUE(kv::test::digitarItem(*dm, {0, "100", 3}));
    dm->QuNfSaida.setValue("NF_VLRDESCNOTA", Decimal::fromString("3"));
    invoicing::DescontoValorDigitado(*dm);
    const int nota = salvar();
    auto nfe = montar(nota);
    // 3,00 over 33,00 is 9,0909 %: the item's share of its 33,00 is 3,00.
    // Subtotal 27,00, IPI 2,70: the invoice and its titles 29,70 (9,90 each);
    // the original value 29,70 + 3,00 less the discount 3,00 is the net.
    ASSERT_EQ(nfe->CobrancaCount(), 3);
    const TNFeDadosCobranca& fat = *nfe->Cobranca(0);
    EXPECT_EQ(fat.vLiq.texto(), "29.70");
    EXPECT_EQ(fat.vDesc.texto(), "3.00");
    EXPECT_EQ(fat.vOrig.texto(), "32.70");
    Decimal duplicatas;
    for (int k = 0; k < nfe->CobrancaCount(); ++k)
        duplicatas += Decimal::fromString(nfe->Cobranca(k)->vDup.texto());
    EXPECT_EQ(duplicatas, Decimal::fromString("29.70"));
    EXPECT_EQ(nfe->Totalizadores.vNF.texto(), "29.70");  // 30,00 - 3,00 + 2,70
    const QString xml = xmlAssinado(nota);
    EXPECT_TRUE(
        xml.contains("<fat><nFat>201</nFat><vOrig>32.70</vOrig><vDesc>3.00</vDesc><vLiq>29.70</vLiq></fat>"))
        << qPrintable(xml);
    EXPECT_EQ(errosDeEsquema(xml, "nfe_v4.00.xsd").toStdString(), "");
}

// The DANFE of the combined invoice, read back by pdftotext: the ISSQN
// block holds the company's municipal registration, the services' total 2 x 100,00 = 200,00, their base
// 200,00 and ISS 2 x 5,00 = 10,00, and the printed totals add up to the invoice: products 30,00 + IPI 3,00 +
// services 200,00 = 233,00.
TEST_F(CombinedNfeTest, TheDanfePrintsTheIssqnBlockAndItsTotalsAddUpToTheInvoice)
{
    exec("update EMPRESAS set EM_CCM = '45678901'");
    novaNota(202);
    ASSERT_TRUE(kv::test::digitarItem(*dm, {0, "100", 3}));
    ASSERT_TRUE(kv::test::digitarItem(*dm, {1, "900", 1, "100"}));
    ASSERT_TRUE(kv::test::digitarItem(*dm, {1, "900", 1, "100"}));
    const QString xml = xmlAssinado(salvar());
    ASSERT_FALSE(xml.isEmpty());
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("danfe.pdf");
    salvarDanfePdf(xml, pdf, DanfeOpcoes{});
    QProcess leitor;
    leitor.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(leitor.waitForFinished(60000));
    const QString texto = QString::fromUtf8(leitor.readAllStandardOutput());
    const QStringList linhas = texto.split(u'\n');
    const auto linhaDe = [&](const QString& rotulo) {
        for (int i = 0; i + 1 < linhas.size(); ++i)
            if (linhas[i].contains(rotulo))
                return i;
        return -1;
    };
    const int titulo = linhaDe(QStringLiteral("CÁLCULO DO ISSQN"));
    ASSERT_GE(titulo, 0) << qPrintable(texto);
    const int rotulos = linhaDe(QStringLiteral("VALOR TOTAL DOS SERVIÇOS"));
    ASSERT_GT(rotulos, titulo);
    EXPECT_TRUE(linhas[rotulos].contains(QStringLiteral("INSCRIÇÃO MUNICIPAL")));
    EXPECT_TRUE(linhas[rotulos].contains(QStringLiteral("BASE DE CÁLCULO DO ISSQN")));
    EXPECT_TRUE(linhas[rotulos].contains(QStringLiteral("VALOR DO ISSQN")));
    // The values on the line below the labels, in their order.
    const QStringList valores = linhas[rotulos + 1].simplified().split(u' ');
    EXPECT_EQ(valores, QStringList({"45678901", "200,00", "200,00", "10,00"}))
        << qPrintable(linhas[rotulos + 1]);
    EXPECT_TRUE(xml.contains("<IE>111222333444</IE><IM>45678901</IM><CRT>3</CRT>")) << qPrintable(xml);
    // The tax boxes' values under their labels: products last on the first
    // row; freight, insurance, discount, other, IPI and the invoice's total
    // on the second.
    const auto valoresSob = [&](const QString& rotulo) {
        const int i = linhaDe(rotulo);
        QList<Decimal> v;
        if (i >= 0)
            for (QString t : linhas[i + 1].simplified().split(u' '))
                v << Decimal::fromString(t.remove(u'.').replace(u',', u'.'));
        return v;
    };
    const QList<Decimal> imposto = valoresSob(QStringLiteral("V. TOTAL PRODUTOS"));
    const QList<Decimal> outros = valoresSob(QStringLiteral("V. TOTAL DA NOTA"));
    ASSERT_EQ(imposto.size(), 5) << qPrintable(texto);
    ASSERT_EQ(outros.size(), 6) << qPrintable(texto);
    EXPECT_EQ(imposto[4], Decimal::fromString("30.00"));
    EXPECT_EQ(outros[4], Decimal::fromString("3.00"));
    EXPECT_EQ(outros[5], Decimal::fromString("233.00"));
    const Decimal servicos = Decimal::fromString(QString(valores.value(1)).replace(u',', u'.'));
    EXPECT_EQ(imposto[4] + outros[0] + outros[1] - outros[2] + outros[3] + outros[4] + servicos, outros[5]);
    EXPECT_TRUE(xml.contains("<vNF>233.00</vNF>"));
}

// A company that never chose its DANFE's print kind: its NF-e states the
// layout's default, portrait (tpImp 1), and xmllint finds the signed NF-e
// valid against the schema the program ships.
TEST_F(CombinedNfeTest, ACompanyWithoutADanfePrintKindGetsPortrait)
{
    exec("update EMPRESAS set EM_TPIMP_DANFE = null");
    novaNota(203);
    ASSERT_TRUE(kv::test::digitarItem(*dm, {0, "100", 3}));
    ASSERT_TRUE(kv::test::digitarItem(*dm, {1, "900", 1, "100"}));
    const QString xml = xmlAssinado(salvar());
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(xml.contains("<tpImp>1</tpImp>")) << qPrintable(xml);
    EXPECT_EQ(xmllintErros(xml, "nfe_v4.00.xsd").toStdString(), "");
}

// An NF-e the official schema refuses (the company's phone of four digits,
// where the schema asks 6 to 14) is neither signed into the invoice nor
// offered for sending: the refusal names the schema, the field and the
// rule, the invoice keeps its NF-e status and nothing reaches the
// authority.
TEST_F(CombinedNfeTest, AnNfeTheSchemaRefusesIsNotStoredOrSentAndTheRefusalNamesTheField)
{
    exec("update EMPRESAS set EM_TELEFONE = '1234'");
    novaNota(204);
    ASSERT_TRUE(kv::test::digitarItem(*dm, {0, "100", 3}));
    const int nota = salvar();
    const QString status = coluna("NFE_STATUS", nota);
    abrir(nota);
    boxes_->clear();
    geracao->Gerar();
    EXPECT_EQ(coluna("NFE_XMLASSINADO", nota), "");
    EXPECT_EQ(coluna("NFE_ID", nota), "");
    EXPECT_EQ(coluna("NFE_STATUS", nota), status);
    EXPECT_TRUE(autoridade.requests().isEmpty());
    ASSERT_EQ(boxes_->shown().size(), 1);
    const QString recusa = boxes_->shown().first().text;
    EXPECT_TRUE(recusa.startsWith("A NF-e não atende ao esquema oficial nfe_v4.00.xsd: campo fone: "))
        << qPrintable(recusa);
    EXPECT_TRUE(
        recusa.endsWith("campo fone: [facet 'pattern'] The value '1234' is not accepted by the pattern "
                        "'[0-9]{6,14}'."))
        << qPrintable(recusa);
    EXPECT_FALSE(recusa.contains("gerada com sucesso"));
}

TEST(NfeCampoNcm, EightDigitsOrTheServicesDoubleZero)
{
    const struct {
        const char* ncm;
        bool aceito;
    } casos[] = {{"8471.30.12", true}, {"00", true}, {"847130", false}, {"0", false}, {"000", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ncm);
        TNFeDadosDoItem item;
        if (c.aceito)
            EXPECT_NO_THROW(item.NCM = c.ncm);
        else
            EXPECT_THROW(item.NCM = c.ncm, ENfeVazio);
    }
}

}  // namespace
}  // namespace kv::nfe::test
