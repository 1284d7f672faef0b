/*
 * Signs a sample NF-e document and has independent tools judge the result: libxml2 checks the text
 * against the schema and xmlsec1 verifies the signature. The helper assinado is the common path.
 * It fills the caller's NfeDataSets from the document and signs the text they yield, so a test can
 * compare the XML with the fields it came from. The other tests cover the key itself, with a
 * certificate past its end date built in memory and a PKCS#12 file opened by path and by name.
 */
#include "NfeTestSupport.h"

#include "nfe/NfeDataSets.h"
#include "nfe/NfeMapping.h"
#include "nfe/NfeSigner.h"
#include "support/NfeAuthorityStandIn.h"

#include "nfe/NfeExceptions.h"

#include <QDate>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <memory>

namespace kv::nfe::test {
namespace {

// ds belongs to the caller and stays filled after the call, which lets a test read generated
// fields such as Id_A03 next to the signed text.
QString assinado(TKvNFe& nfe, NfeDataSets& ds)
{
    preencherDataSets(ds, nfe);
    return NfeSigner::assinar(ds.LoteNFe, QStringLiteral("infNFe"), chaveDeTeste());
}

// Only the schema check gets the declaration; the signature check receives the signed text just as
// assinar returned it.
QString comoNFe(const QString& xml)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + xml;
}

// A certificate whose own end date has passed (whatever its row says) is
// refused before signing, naming that date; the key of a valid one signs.
TEST(NfeXml, AnExpiredCertificateIsRefusedBeforeSigningNamingItsEndDate)
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(EVP_RSA_gen(2048), &EVP_PKEY_free);
    ASSERT_TRUE(chave);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 7);
    const long dia = 24L * 3600;
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -30 * dia);
    // Offsets are seconds from now: -2 * 86400 puts the end two days back, while the start lies 30
    // days back, so only the end date can be the ground for refusal.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), -2 * dia);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Vencido"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
    X509_set_pubkey(cert.get(), chave.get());
    // Signing comes after every field is set, because the signature covers them all; X509_sign
    // returns 0 on failure.
    ASSERT_GT(X509_sign(cert.get(), chave.get(), EVP_sha256()), 0);
    const auto pem = [](auto escrever) {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        escrever(bio.get());
        char* dados = nullptr;
        // dados points into the buffer of the BIO, so the bytes are copied into the QByteArray
        // before bio is freed on return.
        const long n = BIO_get_mem_data(bio.get(), &dados);
        return QByteArray(dados, int(n));
    };
    registries::ChaveCertificado vencida;
    vencida.certificadoPem = pem([&](BIO* b) { PEM_write_bio_X509(b, cert.get()); });
    vencida.chavePem = pem([&](BIO* b) { PEM_write_bio_PrivateKey(b, chave.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    const QString xml = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\"/></NFe>");
    // Stays empty when nothing is thrown, so the comparison of the message also fails if the
    // expired certificate is accepted.
    QString erro;
    try {
        NfeSigner::assinar(xml, QStringLiteral("infNFe"), vencida);
    } catch (const NfeError& e) {
        erro = QString::fromUtf8(e.what());
    }
    const QString fim = QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(erro, QStringLiteral("Certificado expirado: a validade terminou em %1. Nada foi assinado nem enviado.").arg(fim));
    ASSERT_TRUE(kv::test::NfeTestPki::instance().ok()) << qPrintable(kv::test::NfeTestPki::instance().error());
    EXPECT_TRUE(NfeSigner::assinar(xml, QStringLiteral("infNFe"), chaveDeTeste()).contains(QStringLiteral("Signature")));
}

TEST(NfeXml, TheSignedDocumentIsValidAndItsSignatureHolds)
{
    ASSERT_TRUE(kv::test::NfeTestPki::instance().ok()) << qPrintable(kv::test::NfeTestPki::instance().error());
    auto nfe = documentoValido();
    NfeDataSets ds;
    const QString xml = assinado(*nfe, ds);
    EXPECT_EQ(errosDeEsquema(comoNFe(xml), "nfe_v4.00.xsd").toStdString(), "");
    QString saida;
    EXPECT_TRUE(assinaturaConfere(xml, "infNFe", &saida)) << qPrintable(saida);
    EXPECT_FALSE(xml.contains('\n'));
    EXPECT_TRUE(xml.contains("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"));
    EXPECT_TRUE(xml.contains("Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\""));
    // The base64 body follows the tag directly, with no PEM header line in between.
    EXPECT_TRUE(xml.contains("<X509Certificate>MII"));
    // The key was made in the writer: 44 digits after "NFe", its digit in cDV.
    const QString id = ds.campo("Id_A03");
    ASSERT_EQ(id.size(), 47);
    EXPECT_TRUE(xml.contains("<cDV>" + id.right(1) + "</cDV>"));
    EXPECT_TRUE(xml.contains("versao=\"4.00\""));
    // The payment indicator belongs in detPag, not at the end of ide.
    EXPECT_FALSE(xml.contains("<indPag>1</indPag></ide>"));
    EXPECT_TRUE(xml.contains("<detPag><indPag>1</indPag><tPag>15</tPag><vPag>100.00</vPag></detPag>"));
    // Totals that are zero are written as 0.00, not left out.
    EXPECT_TRUE(xml.contains("<vFCP>0.00</vFCP>"));
    EXPECT_TRUE(xml.contains("<vIPIDevol>0.00</vIPIDevol>"));
}

TEST(NfeXml, OneChangedByteBreaksTheSignature)
{
    auto nfe = documentoValido();
    NfeDataSets ds;
    QString xml = assinado(*nfe, ds);
    // The untouched text must verify first, so that the later failure can only come from the
    // changed value. If replace found no match, the signature would still hold and the test would
    // fail.
    ASSERT_TRUE(assinaturaConfere(xml, "infNFe"));
    xml.replace("<vNF>100.00</vNF>", "<vNF>100.01</vNF>");
    EXPECT_FALSE(assinaturaConfere(xml, "infNFe"));
}

TEST(NfeXml, TheLegacyA1OpensOnlyWithItsPassword)
{
    const auto& pki = kv::test::NfeTestPki::instance();
    QString erro;
    EXPECT_FALSE(registries::Pkcs12FolderStore::abrirChave(pki.a1File(), "errada", &erro));
    EXPECT_FALSE(erro.isEmpty());
    const auto chave = registries::Pkcs12FolderStore::abrirChave(pki.a1File(), pki.a1Password());
    ASSERT_TRUE(chave);
    EXPECT_TRUE(chave->chavePem.contains("PRIVATE KEY"));
    EXPECT_TRUE(chave->certificadoPem.contains("BEGIN CERTIFICATE"));
    EXPECT_TRUE(chave->cadeiaPem.contains("BEGIN CERTIFICATE"));

    // By name, with the password setting.
    registries::Pkcs12FolderStore loja(pki.a1Folder());
    // The same store object fails without the variable and succeeds once it is set, so the
    // password is read at the time of the call, not in the constructor. The variable is shared by
    // the whole process and is removed again at the end.
    qunsetenv("KORVANE_NFE_SENHA_CERTIFICADO");
    EXPECT_FALSE(loja.chave(pki.a1Name()));
    qputenv("KORVANE_NFE_SENHA_CERTIFICADO", pki.a1Password().toUtf8());
    EXPECT_TRUE(loja.chave(pki.a1Name()));
    EXPECT_FALSE(loja.chave("OUTRO CERTIFICADO"));
    qunsetenv("KORVANE_NFE_SENHA_CERTIFICADO");
}

}  // namespace
}  // namespace kv::nfe::test
