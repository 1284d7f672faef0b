#include "NfeTestSupport.h"

#include "nfe/NfeDataSets.h"
#include "nfe/NfeMapping.h"
#include "nfe/NfeSigner.h"
#include "support/NfeAuthorityStandIn.h"

#include <gtest/gtest.h>

namespace kv::nfe::test {
namespace {

QString assinado(TKvNFe& nfe, NfeDataSets& ds)
{
    preencherDataSets(ds, nfe);
    return NfeSigner::assinar(ds.LoteNFe, QStringLiteral("infNFe"), chaveDeTeste());
}

QString comoNFe(const QString& xml)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + xml;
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
    EXPECT_TRUE(xml.contains("<X509Certificate>MII"));
    // The key was made in the writer: 44 digits after "NFe", its digit in cDV.
    const QString id = ds.campo("Id_A03");
    ASSERT_EQ(id.size(), 47);
    EXPECT_TRUE(xml.contains("<cDV>" + id.right(1) + "</cDV>"));
    EXPECT_TRUE(xml.contains("versao=\"4.00\""));
    EXPECT_FALSE(xml.contains("<indPag>1</indPag></ide>"));
    EXPECT_TRUE(xml.contains("<detPag><indPag>1</indPag><tPag>15</tPag><vPag>100.00</vPag></detPag>"));
    EXPECT_TRUE(xml.contains("<vFCP>0.00</vFCP>"));
    EXPECT_TRUE(xml.contains("<vIPIDevol>0.00</vIPIDevol>"));
}

TEST(NfeXml, OneChangedByteBreaksTheSignature)
{
    auto nfe = documentoValido();
    NfeDataSets ds;
    QString xml = assinado(*nfe, ds);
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
    qunsetenv("KORVANE_NFE_SENHA_CERTIFICADO");
    EXPECT_FALSE(loja.chave(pki.a1Name()));
    qputenv("KORVANE_NFE_SENHA_CERTIFICADO", pki.a1Password().toUtf8());
    EXPECT_TRUE(loja.chave(pki.a1Name()));
    EXPECT_FALSE(loja.chave("OUTRO CERTIFICADO"));
    qunsetenv("KORVANE_NFE_SENHA_CERTIFICADO");
}

}  // namespace
}  // namespace kv::nfe::test
