#include "NfeGeracaoFixture.h"

#include "NfeTestSupport.h"
#include "nfe/NfeExceptions.h"
#include "nfe/NfseServicos.h"
#include "nfe/RpsNfse.h"

#include <QProcess>
#include <QSettings>

namespace kv::nfe::test {
namespace {

// Invoice 10 as a service invoice: service A (own rate 2 %) and service B
// (own rate 5 %, municipal rate 3 %, withheld at source).
class RpsTest : public GeracaoTest {
protected:
    // The items of the base fixture are removed so that each test adds exactly those its sums are
    // based on. The three products cover the cases of the rate: its own, one overridden by a
    // municipality, and none.
    void SetUp() override
    {
        GeracaoTest::SetUp();
        exec("delete from NOTASAIDAITENS");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_ALQISS, PR_ISSRETIDOFONTE) values "
             "(2, '0001', 'SRV-A', 'S', 2, 'N')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_ALQISS, PR_ISSRETIDOFONTE) values "
             "(3, '0001', 'SRV-B', 'S', 5, 'S')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (4, '0001', 'SRV-C', 'S')");
        // The municipality equals the CodigoMunicipio expected in the RPS of invoice 10, which is
        // why SRV-B counts with 3 % and not with its own 5 %.
        exec("insert into ALQISS (AS_REGISTRO, PR_REGISTRO, MU_CODIGOMUNICIPIO, AS_ALIQUOTA) values (1, 3, 3304557, 3)");
        exec("update EMPRESAS set EM_CCM = '1234567', EM_CIDADE = 'SAO PAULO'");
    }
    // total is the amount of the whole line, not the unit price, which the RPS derives: 100 over a
    // quantity of 2 gives 50.00. IT_VLRPIS is fixed at 1, so the PIS total equals the number of
    // items.
    void item(int numero, const char* produto, double quantidade, double total, double desconto, double iss)
    {
        insert("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_TIPOPRODUTO, IT_PRODUTO, IT_DESCRICAO, "
               "IT_QUANTIDADE, IT_VLRTOTAL, IT_VLRDESCONTO, IT_VLRISS, IT_VLRPIS) values (10, ?, 'S', ?, ?, ?, ?, ?, ?, 1)",
               {numero, QString::fromLatin1(produto), QStringLiteral("SERVICO ") + QString::fromLatin1(produto),
                quantidade, total, desconto, iss});
    }
    // The invoice is read again on each call, so items or company data changed between two calls
    // show up in the next RPS.
    RpsNfse rps(const EntradasRps& e = {}) { return montarRps(lerNotaNfe(10), "0001", e); }
};

TEST_F(RpsTest, TwoItemsTwoEntriesTheLastDecidesNatureAndRate)
{
    // SRV-B comes second and decides: its municipal rate gives nature 2 and 3 %, and its
    // withholding flag with an ISS other than zero gives IssRetido 1. The withheld amount is
    // worked out from the base, not taken from the 0.9 stored in the item. The discount of 10
    // lowers the base to 120 but is not taken off the net amount.
    item(10001, "SRV-A", 2, 100, 10, 0);
    item(10002, "SRV-B", 1.5, 30, 0, 0.9);
    const RpsNfse r = rps();
    ASSERT_EQ(r.itens.size(), 2u);
    EXPECT_EQ(r.itens[0].Descricao, "SERVICO SRV-A");
    EXPECT_EQ(r.itens[0].Quantidade.toString(2), "2.00");
    EXPECT_EQ(r.itens[0].ValorUnitario.toString(2), "50.00");
    EXPECT_EQ(r.itens[1].Quantidade.toString(1), "1.5");  // the quantity stays decimal
    EXPECT_EQ(r.itens[1].ValorUnitario.toString(2), "20.00");
    EXPECT_EQ(r.NaturezaOperacao, "2");  // B has a municipal rate
    EXPECT_EQ(r.Aliquota.toString(2), "3.00");
    EXPECT_EQ(r.ValorServicos.toString(2), "130.00");
    EXPECT_EQ(r.ValorDeducoes.toString(2), "10.00");
    EXPECT_EQ(r.ValorPis.toString(2), "2.00");
    EXPECT_EQ(r.IssRetido, "1");
    EXPECT_EQ(r.BaseCalculo.toString(2), "120.00");
    EXPECT_EQ(r.ValorIssRetido.toString(2), "3.60");  // 120 × 3 %
    // The tax appears on one side only: when withheld, it is in ValorIssRetido and ValorIss stays
    // zero.
    EXPECT_TRUE(r.ValorIss.isZero());
    EXPECT_EQ(r.ValorLiquidoNfse.toString(2), "124.40");  // 130 − 2 PIS − 3.60
    EXPECT_EQ(r.Numero, "123");
    EXPECT_EQ(r.Serie, "1");
    EXPECT_EQ(r.Discriminacao, "SAO PAULO");
    EXPECT_EQ(r.PrestadorCnpj, "12345678000195");
    EXPECT_EQ(r.PrestadorInscricaoMunicipal, "1234567");
    EXPECT_EQ(r.TomadorCpfCnpj, "98765432000198");
    EXPECT_EQ(r.TomadorRazaoSocial, "CLIENTE DESTINO S/A");
    EXPECT_EQ(r.CodigoMunicipio, "3304557");
    EXPECT_EQ(r.ItemListaServico, "01.07");

    const QString xml = xmlRps(r);
    EXPECT_EQ(xml.count("<ItemServico>"), 2);
    // The rate is written as a percentage with four decimals, not as the fraction 0.03.
    EXPECT_TRUE(xml.contains("<Aliquota>3.0000</Aliquota>"));
    EXPECT_TRUE(xml.contains("<ValorIssRetido>3.60</ValorIssRetido>"));
    EXPECT_TRUE(xml.contains("<Cnpj>98765432000198</Cnpj>"));
}

TEST_F(RpsTest, RatesOfTheLastItemOnly)
{
    // SRV-A is last, so its own 2 % applies to both items: 200 × 2 % = 4.00, not withheld.
    item(10001, "SRV-B", 1, 100, 0, 0);  // withholds, but its ISS is 0
    item(10002, "SRV-A", 1, 100, 0, 0);
    RpsNfse r = rps();
    EXPECT_EQ(r.NaturezaOperacao, "1");
    EXPECT_EQ(r.Aliquota.toString(2), "2.00");
    EXPECT_EQ(r.IssRetido, "2");
    EXPECT_EQ(r.ValorIss.toString(2), "4.00");
    EXPECT_TRUE(r.ValorIssRetido.isZero());

    // A third item without a rate resets the result for the whole RPS: nature 3 and no ISS,
    // although the two items before it have rates.
    item(10003, "SRV-C", 1, 50, 0, 0);  // no rate at all
    r = rps();
    EXPECT_EQ(r.NaturezaOperacao, "3");
    EXPECT_TRUE(r.Aliquota.isZero());
    EXPECT_TRUE(r.ValorIss.isZero());
}

TEST_F(RpsTest, NoItemsAndA15CharacterCnpj)
{
    // A CNPJ of 15 characters loses its leading zero and comes out with the usual 14 digits.
    exec("update EMPRESAS set EM_CNPJ = '012345678000195'");
    EntradasRps e;
    e.StatusRps = "2";
    e.OptanteSimplesNacional = "2";
    RpsNfse r = rps(e);
    EXPECT_TRUE(r.itens.empty());
    EXPECT_EQ(r.NaturezaOperacao, "1");
    EXPECT_TRUE(r.ValorServicos.isZero());
    EXPECT_TRUE(r.BaseCalculo.isZero());
    EXPECT_EQ(r.PrestadorCnpj, "12345678000195");
    EXPECT_EQ(r.Status, "2");
    EXPECT_EQ(r.OptanteSimplesNacional, "2");
    // Without items the nature is 1; a value given by the caller takes its place.
    e.NaturezaOperacao = "4";
    EXPECT_EQ(rps(e).NaturezaOperacao, "4");
}

class NfseTest : public RpsTest {
protected:
    void SetUp() override
    {
        RpsTest::SetUp();
        item(10001, "SRV-A", 2, 100, 0, 0);
        // Comes last, so its 3 % applies to the total: 150 × 3 % = 4.50 withheld, the figure
        // expected in the printed document.
        item(10002, "SRV-B", 1, 50, 0, 1.5);
        servidores = pasta + "nfseServidores.ini";
        QSettings s(servidores, QSettings::IniFormat);
        s.setValue("3550308/RecepcionarLoteRps", autoridade.url("RecepcionarLoteRps"));
        s.setValue("3550308/CancelarNfse", autoridade.url("CancelarNfse"));
        // NfseServicos receives only the path of the file, so the addresses must be on disk before
        // it reads them.
        s.sync();
    }
    // The municipality selects the group of the address file. A code without a group, such as
    // 9999999, ends in an NfeError when a service is called.
    NfseServicos servicos(const QString& municipio = "3550308")
    {
        return NfseServicos(servidores, municipio, chaveDeTeste(), kv::test::NfeTestPki::instance().caCertificate());
    }
    QString servidores;
};

TEST_F(NfseTest, TheLotReachesTheMunicipalityAndItsProtocolComesBack)
{
    const RpsNfse r = rps();
    // The lot number is the number of the RPS, 123. The lot counts RPS, not items: one RPS here,
    // with two ItemServico entries inside.
    const QString lote = xmlLoteRps("123", r.PrestadorCnpj, r.PrestadorInscricaoMunicipal, {r});
    autoridade.script("RecepcionarLoteRps",
                      "<EnviarLoteRpsResposta><NumeroLote>123</NumeroLote><DataRecebimento>2024-09-10T11:00:00"
                      "</DataRecebimento><Protocolo>PROT-0001</Protocolo></EnviarLoteRpsResposta>");
    const RespostaNfse resposta = servicos().enviarLote(lote);
    EXPECT_TRUE(resposta.aceita);
    EXPECT_EQ(resposta.protocolo, "PROT-0001");
    const auto pedido = autoridade.requests().last();
    EXPECT_EQ(pedido.service, "RecepcionarLoteRps");
    EXPECT_TRUE(pedido.valid) << qPrintable(pedido.errors.join("; "));
    EXPECT_TRUE(pedido.message.contains("<QuantidadeRps>1</QuantidadeRps>"));
    EXPECT_EQ(pedido.message.count("<ItemServico>"), 2);
    EXPECT_TRUE(pedido.message.contains("<Cnpj>12345678000195</Cnpj>"));

    // The same lot is sent again, and now the answer carries a message in place of a protocol. It
    // counts as not accepted, and code and text are joined as "E10 - RPS já informado."
    autoridade.script("RecepcionarLoteRps",
                      "<EnviarLoteRpsResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E10</Codigo>"
                      "<Mensagem>RPS já informado.</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
                      "</EnviarLoteRpsResposta>");
    const RespostaNfse recusa = servicos().enviarLote(lote);
    EXPECT_FALSE(recusa.aceita);
    EXPECT_EQ(recusa.mensagens, QStringList{"E10 - RPS já informado."});
}

TEST_F(NfseTest, CancellingSendsTheChosenCode)
{
    autoridade.script("CancelarNfse", "<CancelarNfseResposta><Cancelamento><Confirmacao><DataHora>"
                                      "2024-09-11T10:00:00</DataHora></Confirmacao></Cancelamento>"
                                      "</CancelarNfseResposta>");
    // The last argument is the cancellation code, which must arrive unchanged in
    // CodigoCancelamento.
    const RespostaNfse r =
        servicos().cancelar(xmlCancelamentoNfse("2024000000045", "12345678000195", "1234567", "3550308", "2"));
    EXPECT_TRUE(r.aceita);
    EXPECT_EQ(r.dataHora, "2024-09-11T10:00:00");
    const auto pedido = autoridade.requests().last();
    EXPECT_TRUE(pedido.message.contains("<CodigoCancelamento>2</CodigoCancelamento>"));
    EXPECT_TRUE(pedido.message.contains("<Numero>2024000000045</Numero>"));
    EXPECT_THROW(servicos("9999999").cancelar("<CancelarNfseEnvio/>"), NfeError);  // no address
}

TEST_F(NfseTest, TheDanfsePdfReadsBack)
{
    const QString pdf = home() + "/danfse.pdf";
    desenharDanfse(rps(), "EMPRESA TESTE LTDA", "2024000000045").savePdf(pdf);
    QProcess p;
    // The final "-" sends the extracted text to standard output, and -layout keeps a label and its
    // amount on one line. If the tool cannot be started, texto stays empty and every comparison
    // below fails.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"EMPRESA TESTE LTDA", "CLIENTE DESTINO S/A", "2024000000045", "SERVICO SRV-A",
                          "Valor dos serviços: 150,00", "ISS retido: 4,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(texto);
    QFile::remove(pdf);
}

}  // namespace
}  // namespace kv::nfe::test

namespace kv::nfe::test {
namespace {

// The generation of a service invoice: the RPS built, sent, cancelled and printed.
TEST_F(NfseTest, TheGenerationInNfseMode)
{
    // Set before the new TNfeGeracao is created and opened, so that the generated RPS carries the
    // regime 6 checked below.
    exec("update EMPRESAS set EM_REG_ESPECIAL_TRIBUT = '6', EM_INCENTIVADOR_CULTURAL = '2'");
    TNfeGeracao::Opcoes o = opcoes();
    // Supplies the cancellation code in place of a question to the user.
    o.pedirCodigoCancelamento = [] { return std::optional<QString>(QStringLiteral("2")); };
    geracao = std::make_unique<TNfeGeracao>(o);
    ASSERT_TRUE(geracao->Abrir());
    geracao->GerarNFSe();
    ASSERT_TRUE(geracao->rps());
    EXPECT_EQ(geracao->rps()->RegimeEspecialTributacao, "6");
    EXPECT_EQ(geracao->rps()->OptanteSimplesNacional, "2");  // CRT 3
    EXPECT_TRUE(geracao->xml.startsWith("<Rps>"));
    EXPECT_TRUE(geracao->log().last().endsWith("OK! ")) << qPrintable(geracao->log().join("\n"));

    autoridade.script("RecepcionarLoteRps", "<EnviarLoteRpsResposta><NumeroLote>123</NumeroLote>"
                                            "<Protocolo>PROT-0002</Protocolo></EnviarLoteRpsResposta>");
    geracao->EnviarNFSe();
    EXPECT_EQ(geracao->protocoloNfse, "PROT-0002");
    EXPECT_FALSE(geracao->rps());  // the sent RPS leaves the list
    EXPECT_TRUE(autoridade.requests().last().message.contains("<NumeroLote>123</NumeroLote>"));

    autoridade.script("CancelarNfse", "<CancelarNfseResposta><Cancelamento><Confirmacao><DataHora>"
                                      "2024-09-11T10:00:00</DataHora></Confirmacao></Cancelamento>"
                                      "</CancelarNfseResposta>");
    // Cancelling and printing still work after the sent RPS has left the list, so neither depends
    // on rps().
    geracao->CancelarNFSe();
    EXPECT_TRUE(autoridade.requests().last().message.contains("<CodigoCancelamento>2</CodigoCancelamento>"));
    EXPECT_TRUE(geracao->log().last().contains("OK! 2024-09-11T10:00:00"));

    const QString pdf = geracao->DanfseNFSe();
    // The file name is made of series and number, 1 and 123.
    EXPECT_EQ(pdf, pasta + "NFSe/PDF/1-123.pdf");
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(coluna("NFE_STATUS"), "");  // nothing is written to the invoice
}

TEST_F(NfseTest, SendingWithoutAnRpsIsRefused)
{
    // Opened but without GerarNFSe, so there is nothing to send: the user gets an error box, and
    // DanfseNFSe returns an empty path instead of a file name.
    geracao = std::make_unique<TNfeGeracao>(opcoes());
    ASSERT_TRUE(geracao->Abrir());
    geracao->EnviarNFSe();
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_TRUE(geracao->DanfseNFSe().isEmpty());
}

}  // namespace
}  // namespace kv::nfe::test
