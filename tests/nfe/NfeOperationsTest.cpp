#include "NfeServicos.h"
#include "NfeTestSupport.h"

#include "nfe/DescricaoRetorno.h"
#include "nfe/NfeExceptions.h"
#include "nfe/TdmNfe.h"
#include "registries/CertificateStore.h"
#include "support/NfeAuthorityStandIn.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::nfe::test {
namespace {

using kv::test::NfeAuthorityStandIn;
using kv::test::NfeTestPki;

const QString kInutilizacao = QStringLiteral("NFeInutilizacao4");

// Holds what the module needs around it: a program folder, a running authority and a certificate
// store. The module receives the store as a raw pointer, so a module made by a test must be gone
// before the fixture is; as a local of the test body it is.
class NfeOperations : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // certificates or an authority.
        ASSERT_TRUE(NfeTestPki::instance().ok()) << qPrintable(NfeTestPki::instance().error());
        ASSERT_TRUE(autoridade_.start(QStringLiteral(KV_NFE_SCHEMAS))) << qPrintable(autoridade_.error());
        QDir(pasta_.path()).mkpath("Nfe/Log");
        QDir(pasta_.path()).mkpath("Nfe/LogErro");
        ASSERT_TRUE(autoridade_.writeServerList(pasta_.filePath("nfeServidoresHom.ini"), {"SP", "SVC-AN"}));
        // The password of the A1 file travels in the process environment and not in Opcoes.
        // TearDown removes it again, so that later tests in the same process don't inherit it.
        qputenv("KORVANE_NFE_SENHA_CERTIFICADO", NfeTestPki::a1Password().toUtf8());
        loja_ = std::make_unique<registries::Pkcs12FolderStore>(NfeTestPki::instance().a1Folder());
    }
    void TearDown() override { qunsetenv("KORVANE_NFE_SENHA_CERTIFICADO"); }

    std::unique_ptr<TdmNfe> modulo(const QString& caBundle = NfeTestPki::instance().caCertificate(),
                                   int tpEmis = 1)
    {
        TdmNfe::Opcoes o;
        // Goes together with tpAmb 2 in documentoValido and with the nfeServidoresHom.ini list
        // written in SetUp.
        o.Ambiente = 2;
        o.TpEmis = tpEmis;
        o.NomeCertificado = NfeTestPki::a1Name();
        o.CNPJ = QStringLiteral("12345678000195");
        o.SerieScan = QStringLiteral("1");
        o.empresa = QStringLiteral("0001");
        o.pastaPrograma = pasta_.path();
        o.caBundle = caBundle;
        o.certificados = loja_.get();
        return std::make_unique<TdmNfe>(o);
    }

    // A signed document ready to be sent as lot 77.
    std::unique_ptr<TKvNFe> assinado(TdmNfe& dm)
    {
        auto nfe = documentoValido();
        // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a
        // value. A failed signature is reported and the test still goes on.
        EXPECT_TRUE(dm.AssinarNFe(*nfe)) << qPrintable(nfe->Retorno.Mensagem);
        EXPECT_EQ(nfe->Retorno.Status, "S");
        // The data sets keep the identifier with its "NFe" prefix, while Retorno.NFeId is the bare
        // 44-digit key.
        EXPECT_EQ("NFe" + nfe->Retorno.NFeId, dm.spdNFeDataSets().campo("Id_A03"));
        nfe->Retorno.Lote = QStringLiteral("77");
        return nfe;
    }

    void todosValidos()
    {
        for (const auto& r : autoridade_.requests())
            EXPECT_TRUE(r.valid) << qPrintable(r.service) << ": " << qPrintable(r.errors.join("; "));
    }

    QTemporaryDir pasta_;
    NfeAuthorityStandIn autoridade_;
    std::unique_ptr<registries::Pkcs12FolderStore> loja_;
};

TEST_F(NfeOperations, SentReceivedAndAuthorisedIntoTheRecipientFolder)
{
    auto dm = modulo();
    auto nfe = assinado(*dm);
    const QString chave = nfe->Retorno.NFeId;
    ASSERT_EQ(chave.size(), 44);
    // Sending and authorising are two steps: code 103 only hands out a receipt and leaves status
    // E. The receipt consultation then brings lot code 104 with the invoice's own code 100 inside,
    // which gives status A.
    autoridade_.script(kAutorizacao, NfeAuthorityStandIn::retEnviNFe(103, kRecibo));
    autoridade_.script(kRetorno,
                       NfeAuthorityStandIn::retConsReciNFe(kRecibo, 104, chave, 100, "135240000012345"));

    EXPECT_TRUE(dm->EnviarNFe(*nfe));
    EXPECT_EQ(nfe->Retorno.Status, "E");
    EXPECT_EQ(nfe->Retorno.Recibo, kRecibo);
    // The lot number set in assinado() becomes the prefix of the log file name.
    EXPECT_EQ(nfe->Retorno.NomeArqEnvio, "77-env-lot.xml");
    EXPECT_TRUE(nfe->Retorno.XMLLog.startsWith("<enviNFe"));

    EXPECT_TRUE(dm->ConsultarRecibo(*nfe));
    EXPECT_EQ(nfe->Retorno.Status, "A");
    EXPECT_EQ(nfe->Retorno.Protocolo, "135240000012345");
    EXPECT_EQ(nfe->Retorno.Mensagem, DescricaoRetorno(100));
    // The path is joined without adding a separator, so the separators have to come from the two
    // folder strings.
    QFile proc(dm->pastaPrograma() + dm->DiretorioXmlDestinatario() + chave + "-nfe.xml");
    ASSERT_TRUE(proc.exists());
    // After authorisation Retorno.XML is no longer the signed document alone but the same text as
    // the recipient file. It must fit the procNFe schema, and the signature over infNFe must
    // survive the wrapping.
    EXPECT_EQ(nfe->Retorno.XML, dm->CarregarXmlAutorizado(chave));
    EXPECT_EQ(errosDeEsquema(nfe->Retorno.XML, "procNFe_v4.00.xsd").toStdString(), "");
    EXPECT_TRUE(assinaturaConfere(nfe->Retorno.XML, "infNFe"));
    ASSERT_EQ(autoridade_.requests().size(), 2);
    todosValidos();
}

// Covers two refusals on two sides: the authority refuses a document changed after signing, and
// the program refuses a lot that breaks the schema before sending it.
TEST_F(NfeOperations, TheStandInRefusesABrokenSignatureAndTheProgramALotOutsideTheSchema)
{
    auto dm = modulo();
    auto nfe = assinado(*dm);
    const QString assinado = nfe->Retorno.XML;
    nfe->Retorno.XML.replace("<vNF>100.00</vNF>", "<vNF>100.01</vNF>");
    EXPECT_THROW(dm->EnviarNFe(*nfe), NfeError);
    // A lot the official schema refuses never leaves: the program's own
    // check names the field and the rule.
    nfe->Retorno.XML = assinado;
    nfe->Retorno.XML.replace("<natOp>", "<natOpX>").replace("</natOp>", "</natOpX>");
    QString recusa;
    // Caught by hand to read the message. If nothing is thrown, recusa stays empty and the checks
    // below fail.
    try {
        dm->EnviarNFe(*nfe);
    } catch (const NfeError& e) {
        recusa = QString::fromStdString(e.what());
    }
    EXPECT_TRUE(recusa.startsWith("O lote não atende ao esquema oficial enviNFe_v4.00.xsd: campo natOpX: "))
        << qPrintable(recusa);
    EXPECT_TRUE(recusa.contains("This element is not expected. Expected is ( natOp )")) << qPrintable(recusa);
    const auto pedidos = autoridade_.requests();
    // Only the first sending arrived; the one with natOpX adds no request.
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_FALSE(pedidos[0].valid);
    EXPECT_TRUE(pedidos[0].errors.join("").startsWith("signature:"))
        << qPrintable(pedidos[0].errors.join(""));
}

TEST_F(NfeOperations, ContingencyGoesToTheVirtualAuthority)
{
    // The state's own address answers nothing; only SVC-AN is up.
    QFile lista(pasta_.filePath("nfeServidoresHom.ini"));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lista.write(QStringLiteral("[SP]\nNFeAutorizacao4=https://127.0.0.1:1/ws/NFeAutorizacao4\n"
                               "[SVC-AN]\nNFeAutorizacao4=%1\n")
                    .arg(autoridade_.url(kAutorizacao))
                    .toUtf8());
    // Closed before the module is made, so that the new list is on disk by then.
    lista.close();
    auto dm = modulo(NfeTestPki::instance().caCertificate(), 3);
    // TpEmis 3 in the options becomes 6 as the active type, the one that goes with the SVC-AN
    // section of the list.
    EXPECT_EQ(dm->tpEmisAtivo(), "6");
    auto nfe = documentoValido();
    // The document itself still says 3. The active type of the module, not this value, decides the
    // digit in the key below.
    nfe->DadosNF.tpEmis = "3";
    nfe->DadosNF.dhCont = "2024-09-05T09:00:00-03:00";
    nfe->DadosNF.xJust = "Autorizador fora do ar ha mais de uma hora";
    ASSERT_TRUE(dm->AssinarNFe(*nfe));
    // The digits before it are state 2, year and month 4, CNPJ 14, model 2, series 3 and number 9,
    // together 34, so index 34 is the emission type.
    EXPECT_EQ(nfe->Retorno.NFeId.mid(34, 1), "6");  // the emission type inside the key
    nfe->Retorno.Lote = "78";
    autoridade_.script(kAutorizacao, NfeAuthorityStandIn::retEnviNFe(103, kRecibo));
    EXPECT_TRUE(dm->EnviarNFe(*nfe));
    todosValidos();
}

TEST_F(NfeOperations, SigningWithoutAKeyFailsButKeepsTheKey)
{
    TdmNfe::Opcoes o;
    o.pastaPrograma = pasta_.path();
    o.empresa = QStringLiteral("0001");
    o.certificados = loja_.get();  // no certificate name: the module only lists
    TdmNfe dm(o);
    auto nfe = documentoValido();
    // Leftovers of an earlier attempt: signing must clear both, even when it fails.
    nfe->Retorno.Recibo = "1";
    nfe->Retorno.Protocolo = "2";
    // A missing key is an ordinary failure: false, status X and no XML, but the 44-digit key is
    // already filled in. A document that can't be loaded throws instead, as the end of the test
    // shows.
    EXPECT_FALSE(dm.AssinarNFe(*nfe));
    EXPECT_EQ(nfe->Retorno.Status, "X");
    EXPECT_TRUE(nfe->Retorno.XML.isEmpty());
    EXPECT_EQ(nfe->Retorno.NFeId.size(), 44);
    EXPECT_TRUE(nfe->Retorno.Recibo.isEmpty());
    EXPECT_TRUE(nfe->Retorno.Protocolo.isEmpty());
    // A document the data sets cannot take (no items) reaches the caller.
    TKvNFe vazio;
    EXPECT_THROW(dm.AssinarNFe(vazio), NfeError);
}

// Maps each answer code of the receipt consultation to its status letter: rejections to R, still
// in processing to X, received to E and a processed lot without an invoice result to P.
TEST_F(NfeOperations, ReceiptCodesGiveTheirStatus)
{
    const struct {
        int codigo;
        const char* status;
    } casos[] = {{204, "R"}, {539, "R"}, {105, "X"}, {128, "X"}, {103, "E"}, {104, "P"}};
    auto dm = modulo();
    for (const auto& c : casos) {
        // A new document in each pass, so that no status or message is carried over from the code
        // before.
        TKvNFe nfe;
        nfe.Retorno.Recibo = kRecibo;
        // 105 and 104 are lot codes without a protocol; the others an NF-e's.
        const bool doLote = c.codigo == 105 || c.codigo == 104 || c.codigo == 103;
        // For 204 the answer has lot code 104 and 204 in the invoice's protocol, and the inner
        // code decides: R. For 104 alone there is no protocol, so the lot code decides: P.
        autoridade_.script(
            kRetorno, doLote
                          ? NfeAuthorityStandIn::retConsReciNFe(kRecibo, c.codigo, {}, 0, {})
                          : NfeAuthorityStandIn::retConsReciNFe(
                                kRecibo, 104, "35240912345678000195550010000001231000012345", c.codigo, {}));
        // True for rejections as well: it doesn't mean authorised, and a caller has to read Status
        // for that.
        EXPECT_TRUE(dm->ConsultarRecibo(nfe)) << c.codigo;
        EXPECT_EQ(nfe.Retorno.Status, c.status) << c.codigo;
        EXPECT_EQ(nfe.Retorno.Mensagem, DescricaoRetorno(c.codigo)) << c.codigo;
    }
    todosValidos();
}

TEST_F(NfeOperations, ConsultationByKey)
{
    auto dm = modulo();
    TKvNFe nfe;
    nfe.Retorno.NFeId = QStringLiteral("35240912345678000195550010000001231000012345");
    // Two answers queued for the same service: the first call gets 128 and the second gets 100.
    autoridade_.script(kConsulta, NfeAuthorityStandIn::retConsSitNFe(nfe.Retorno.NFeId, 128, {},
                                                                     "2024-09-05T14:03:27-03:00"));
    autoridade_.script(kConsulta,
                       NfeAuthorityStandIn::retConsSitNFe(nfe.Retorno.NFeId, 100, "135240000012345",
                                                          "2024-09-05T14:03:27-03:00"));
    EXPECT_TRUE(dm->ConsultarNFe(nfe));
    // The same code 128 gives X when it comes through a receipt consultation, so the two
    // consultations don't share one mapping.
    EXPECT_EQ(nfe.Retorno.Status, "R");
    // The authority's ISO time is turned into day/month/year, and its offset is dropped.
    EXPECT_EQ(nfe.Retorno.DataHoraRecebimento, "05/09/2024 14:03:27");
    // Authorised, but this workstation never sent it: without its recipient
    // file the consultation fails with the file's message.
    EXPECT_FALSE(dm->ConsultarNFe(nfe));
    // Status and protocol are filled in although the call returned false, because the answer was
    // read before the file was looked for.
    EXPECT_EQ(nfe.Retorno.Status, "A");
    EXPECT_EQ(nfe.Retorno.Protocolo, "135240000012345");
    EXPECT_TRUE(nfe.Retorno.Mensagem.startsWith(
        QString::fromUtf16(u"ERRO: Não foi possível encontrar o arquivo XML ")))
        << qPrintable(nfe.Retorno.Mensagem);

    TKvNFe semChave;
    EXPECT_FALSE(dm->ConsultarNFe(semChave));
    EXPECT_EQ(semChave.Retorno.Mensagem, QString::fromUtf16(u"ERRO: SEM NÚMERO DE ID!"));
    // The consultation without a key stopped before the authority, so only the two scripted ones
    // count.
    EXPECT_EQ(autoridade_.requests().size(), 2);
    todosValidos();
}

TEST_F(NfeOperations, SendingsThatGiveNoReceipt)
{
    auto dm = modulo();
    auto nfe = assinado(*dm);
    autoridade_.script(kAutorizacao, NfeAuthorityStandIn::retEnviNFe(225, {}));
    // A rejection of the whole lot returns false and doesn't throw, unlike the transport failure
    // in AnUnknownAuthorityCertificateIsRefused.
    EXPECT_FALSE(dm->EnviarNFe(*nfe));
    EXPECT_EQ(nfe->Retorno.Status, "R");
    EXPECT_TRUE(nfe->Retorno.Recibo.isEmpty());

    // Nothing asked of the authority without a receipt or a protocol.
    TKvNFe vazio;
    EXPECT_FALSE(dm->ConsultarRecibo(vazio));
    EXPECT_EQ(vazio.Retorno.Mensagem, QString::fromUtf16(u"ERRO: SEM NÚMERO DE RECIBO!"));
    EXPECT_FALSE(dm->CancelarNFe(vazio, QStringLiteral("Justificativa do cancelamento")));
    EXPECT_EQ(vazio.Retorno.Mensagem, QStringLiteral("NF-e sem número de protocolo!"));
    // That single request is the rejected sending; the receipt consultation and the cancellation
    // were refused locally.
    EXPECT_EQ(autoridade_.requests().size(), 1);
    todosValidos();
}

TEST_F(NfeOperations, AnUnknownAuthorityCertificateIsRefused)
{
    // This module trusts a different authority certificate, so the connection is refused before
    // any request is recorded.
    auto dm = modulo(NfeTestPki::instance().otherCaCertificate());
    auto nfe = assinado(*dm);
    // An earlier answer's receipt must not pass for this sending's.
    nfe->Retorno.XMLRetorno =
        QStringLiteral("<retEnviNFe><infRec><nRec>351000000000001</nRec></infRec></retEnviNFe>");
    EXPECT_THROW(dm->EnviarNFe(*nfe), NfeError);
    EXPECT_TRUE(nfe->Retorno.Recibo.isEmpty());
    // The lot's log and the status are recorded before the failure goes on.
    EXPECT_EQ(nfe->Retorno.NomeArqEnvio, "77-env-lot.xml");
    EXPECT_EQ(nfe->Retorno.Status, "R");
    EXPECT_TRUE(autoridade_.requests().isEmpty());
}

TEST_F(NfeOperations, Cancellation)
{
    auto dm = modulo();
    TKvNFe nfe;
    // Key, protocol and status are filled in by hand: a cancellation needs no signed document in
    // memory.
    nfe.Retorno.NFeId = QStringLiteral("35240912345678000195550010000001231000012345");
    nfe.Retorno.Protocolo = QStringLiteral("135240000012345");
    nfe.Retorno.Status = QStringLiteral("A");
    autoridade_.script(kEvento, NfeAuthorityStandIn::retEnvEvento(nfe.Retorno.NFeId, "110111", 218, {},
                                                                  "2024-09-05T15:00:00-03:00"));
    autoridade_.script(kEvento,
                       NfeAuthorityStandIn::retEnvEvento(nfe.Retorno.NFeId, "110111", 135, "135240000099999",
                                                         "2024-09-05T15:00:00-03:00"));
    EXPECT_TRUE(dm->CancelarNFe(nfe, QStringLiteral("Pedido cancelado pelo cliente")));
    // A refused event leaves the invoice authorised even though the call returned true. Only the
    // 135 of the second call moves it to C.
    EXPECT_EQ(nfe.Retorno.Status, "A");
    EXPECT_EQ(nfe.Retorno.Mensagem, DescricaoRetorno(218));
    EXPECT_TRUE(dm->CancelarNFe(nfe, QStringLiteral("Pedido cancelado pelo cliente")));
    EXPECT_EQ(nfe.Retorno.Status, "C");
    const auto pedidos = autoridade_.requests();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_TRUE(pedidos[1].message.contains("<tpEvento>110111</tpEvento>"));
    // The identifier is "ID", event type 110111, the 44-digit key and the two-digit sequence 01.
    EXPECT_TRUE(pedidos[1].message.contains("Id=\"ID11011135240912345678000195550010000001231000012345"
                                            "01\""));
    // The event time has to end with the offset the module reports.
    EXPECT_TRUE(pedidos[1].message.contains(dm->fuso() + "</dhEvento>"));
    todosValidos();
}

TEST_F(NfeOperations, VoidingANumberRange)
{
    auto dm = modulo();
    // Taken from the clock, because a year that can't be used, such as "7" below, is replaced by
    // the current one.
    const QString esteAno = QDate::currentDate().toString("yy");
    const struct {
        const char* ano;
        const char* modelo;
        QString anoEnviado;
    } casos[] = {{"2024", "55", "24"}, {"7", "55", esteAno}, {"24", "5", "24"}};
    for (const auto& c : casos) {
        TKvNFe nfe;
        autoridade_.script(kInutilizacao, NfeAuthorityStandIn::retInutNFe(102, "135240000077777"));
        // The year, the model and the punctuated CNPJ go in as a user might type them. "2024" is
        // sent as 24, model "5" as 55, and the CNPJ as digits only.
        EXPECT_TRUE(dm->InutilizarNumeracao(nfe, c.ano, "12.345.678/0001-95", c.modelo, "1", "10", "12",
                                            QStringLiteral("Numeracao pulada por falha no sistema")));
        EXPECT_EQ(nfe.Retorno.Status, "I");
        EXPECT_EQ(nfe.Retorno.Protocolo, "135240000077777");
        const QString pedido = autoridade_.requests().last().message;
        EXPECT_TRUE(pedido.contains("<ano>" + c.anoEnviado + "</ano>")) << c.ano;
        EXPECT_TRUE(pedido.contains("<mod>55</mod>")) << c.modelo;
        // State 35, year, CNPJ, model 55, series 1 as 001, then numbers 10 and 12 as 000000010 and
        // 000000012.
        EXPECT_TRUE(pedido.contains("Id=\"ID35" + c.anoEnviado + "1234567800019555001000000010000000012\""));
    }
    todosValidos();
}

TEST_F(NfeOperations, CorrectionLetter)
{
    auto dm = modulo();
    TKvNFe nfe;
    // A reference into nfe, so the Id that EnviarCCe fills in can be read through cc.
    TNFeCartaCorrecao& cc = nfe.CartaCorrecao;
    cc.chNFe = QStringLiteral("35240912345678000195550010000001231000012345");
    cc.xCorrecao = QStringLiteral("Onde se lê rua das Flores, leia-se rua das Rosas");
    cc.dhEvento = QDateTime(QDate(2024, 9, 5), QTime(16, 0));
    cc.cOrgao = QStringLiteral("35");
    cc.idLote = QStringLiteral("1");
    cc.nSeqEvento = QStringLiteral("1");
    autoridade_.script(kEvento, NfeAuthorityStandIn::retEnvEvento(cc.chNFe, "110110", 135, "135240000088888",
                                                                  "2024-09-05T16:00:05-03:00"));
    autoridade_.script(
        kEvento, NfeAuthorityStandIn::retEnvEvento(cc.chNFe, "110110", 573, {}, "2024-09-05T16:01:00-03:00"));
    EXPECT_TRUE(dm->EnviarCCe(nfe));
    // The key followed by the sequence in two digits: nSeqEvento 1 gives 01.
    EXPECT_EQ(cc.Id, cc.chNFe + "01");
    // Here Status holds the authority's code itself and not a letter as in the other operations.
    EXPECT_EQ(nfe.Retorno.Status, "135");
    EXPECT_EQ(nfe.Retorno.Protocolo, "135240000088888");
    // The time comes from the answer, 16:00:05, and not from the 16:00 of dhEvento.
    EXPECT_EQ(nfe.Retorno.DataHoraRecebimento, "05/09/2024 16:00:05");
    // A refused correction returns false, whereas a refused cancellation returns true. Callers
    // can't treat the two alike.
    EXPECT_FALSE(dm->EnviarCCe(nfe));
    EXPECT_EQ(nfe.Retorno.Mensagem, QString::fromUtf16(u" Rejeição (573): Duplicidade de Evento"));
    EXPECT_EQ(nfe.Retorno.Status, "573");
    todosValidos();
}

// Needs neither fixture nor server, because the answers are built by static functions. It guards
// the tests above: an answer outside the official layout would prove little about the module that
// reads it.
TEST(NfeStandInAnswers, TheScriptedAnswersHaveTheOfficialShapes)
{
    const QString chave = QStringLiteral("35240912345678000195550010000001231000012345");
    const struct {
        QString xml;
        const char* xsd;
    } casos[] = {
        {NfeAuthorityStandIn::retEnviNFe(103, kRecibo), "retEnviNFe_v4.00.xsd"},
        {NfeAuthorityStandIn::retConsReciNFe(kRecibo, 104, chave, 100, "135240000012345"),
         "retConsReciNFe_v4.00.xsd"},
        {NfeAuthorityStandIn::retConsSitNFe(chave, 100, "135240000012345", "2024-09-05T14:03:27-03:00"),
         "retConsSitNFe_v4.00.xsd"},
        {NfeAuthorityStandIn::retEnvEvento(chave, "110111", 135, "135240000099999",
                                           "2024-09-05T15:00:00-03:00"),
         "retEnvEventoCancNFe_v1.00.xsd"},
        {NfeAuthorityStandIn::retEnvEvento(chave, "110110", 135, "135240000088888",
                                           "2024-09-05T15:00:00-03:00"),
         "retEnvCCe_v1.00.xsd"},
        {NfeAuthorityStandIn::retInutNFe(102, "135240000077777"), "retInutNFe_v4.00.xsd"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(errosDeEsquema(c.xml, c.xsd).toStdString(), "") << c.xsd;
}

}  // namespace
}  // namespace kv::nfe::test
