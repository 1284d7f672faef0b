/*
 * Checks which certificate and key pairs NfeSigner::assinar accepts. Keys and self-signed
 * certificates are made in memory with OpenSSL and turned into PEM text, the form in which the
 * signer gets them. A table then pairs each certificate with the exact error expected, where an
 * empty text means that signing must succeed. Validity is set relative to the current day, so the
 * cases do not age.
 */
#include "NfeTestSupport.h"

#include "nfe/NfeExceptions.h"
#include "nfe/NfeSigner.h"

#include <QDate>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <memory>

namespace kv::nfe::test {
namespace {

using Chave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

Chave novaChave()
{
    return Chave(EVP_RSA_gen(2048), &EVP_PKEY_free);
}

template <typename Escrever>
QByteArray pem(Escrever escrever)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    escrever(bio.get());
    char* dados = nullptr;
    // The data pointer belongs to the BIO and has no closing zero, so the bytes are copied by
    // length before the BIO is freed on return.
    const long n = BIO_get_mem_data(bio.get(), &dados);
    return QByteArray(dados, int(n));
}

// A self-signed certificate of `chaveCertificado`, valid from `inicio` to
// `fim` days from now, handed over with the private key `chavePar`.
registries::ChaveCertificado certificado(EVP_PKEY* chaveCertificado, EVP_PKEY* chavePar, long inicio, long fim)
{
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    // X.509 versions are encoded from zero, so 2 means version 3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 11);
    const long dia = 24L * 3600;
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), inicio * dia);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), fim * dia);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Empresa"), -1, -1, 0);
    // Subject and issuer are the same name, and the signature below is made with the certificate's
    // own key, which makes it self-signed. The name has to be set before it is copied here.
    X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
    X509_set_pubkey(cert.get(), chaveCertificado);
    // Signing comes last because the signature covers the fields set above; a later change to any
    // of them would invalidate it.
    X509_sign(cert.get(), chaveCertificado, EVP_sha256());
    registries::ChaveCertificado c;
    c.certificadoPem = pem([&](BIO* b) { PEM_write_bio_X509(b, cert.get()); });
    // The private key is written unencrypted, with no cipher or passphrase. It may differ from the
    // key inside the certificate, which is how the mismatched pair is built.
    c.chavePem = pem([&](BIO* b) { PEM_write_bio_PrivateKey(b, chavePar, nullptr, nullptr, 0, nullptr, nullptr); });
    return c;
}

QString dia(int dias)
{
    return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
}

// Nothing is signed with a certificate the authority would refuse: one not
// yet valid, one expired, one handed over with another certificate's key, or
// one cut short; each is refused naming what is wrong. A valid pair signs.
TEST(NfeCertificate, OnlyACurrentCertificateWithItsOwnKeySigns)
{
    const Chave chave = novaChave();
    const Chave outra = novaChave();
    ASSERT_TRUE(chave && outra);
    const QString xml = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\"/></NFe>");

    registries::ChaveCertificado truncado = certificado(chave.get(), chave.get(), -30, 300);
    // Half of the PEM text is dropped, so the closing END line is gone and the certificate cannot
    // be read.
    truncado.certificadoPem.truncate(truncado.certificadoPem.size() / 2);

    const struct {
        const char* caso;
        registries::ChaveCertificado certificado;
        QString erro;
    } casos[] = {
        {"valid", certificado(chave.get(), chave.get(), -30, 300), QString()},
        {"expired", certificado(chave.get(), chave.get(), -30, -2),
         QStringLiteral("Certificado expirado: a validade terminou em %1. Nada foi assinado nem enviado.").arg(dia(-2))},
        {"not yet valid", certificado(chave.get(), chave.get(), 3, 300),
         QStringLiteral("Certificado ainda não válido: a validade começa em %1. Nada foi assinado nem enviado.")
             .arg(dia(3))},
        {"another certificate's key", certificado(chave.get(), outra.get(), -30, 300),
         QStringLiteral("A chave privada não pertence ao certificado. Nada foi assinado nem enviado.")},
        {"truncated", truncado, QStringLiteral("Certificado inválido")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QString erro;
        QString assinado;
        try {
            assinado = NfeSigner::assinar(xml, QStringLiteral("infNFe"), c.certificado);
        } catch (const NfeError& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro, c.erro);
        // A signature must be present exactly when no error is expected. After a refusal
        // `assinado` is still empty, so the check holds there too.
        EXPECT_EQ(assinado.contains(QStringLiteral("<SignatureValue>")), c.erro.isEmpty());
    }
}

}  // namespace
}  // namespace kv::nfe::test
