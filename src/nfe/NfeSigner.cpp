/*
 * Signs every element of a given name in an XML text and returns the document with each signature
 * placed right after its element. assinar first has conferirCertificado check the certificate's
 * dates and key, then iniciar set up libxml2 and xmlsec, and then builds, cleans and computes one
 * signature per element. Failures surface as NfeError, so a partly signed document is not
 * returned. Whitespace is the delicate point: it must leave the template before signing, because
 * signed content cannot change afterwards.
 */
#include "nfe/NfeSigner.h"

#include "nfe/NfeExceptions.h"

#include <QDate>

#include <libxml/parser.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <functional>
#include <memory>
#include <mutex>

namespace kv::nfe {

namespace {

// libxml2 takes UTF-8 as unsigned bytes. Only the type changes, so the source text must outlive
// the pointer.
const xmlChar* u(const char* s)
{
    return reinterpret_cast<const xmlChar*>(s);
}

void iniciar()
{
    // call_once runs the set-up a single time even with several threads. `ok` keeps the outcome,
    // so after a failed start later calls throw too instead of trying again.
    static std::once_flag feito;
    static bool ok = false;
    std::call_once(feito, [] {
        xmlInitParser();
        ok = xmlSecInit() >= 0 && xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) >= 0 &&
             xmlSecCryptoInit() >= 0;
        // No line breaks inside the digest, the signature or the certificate:
        // the authorities refuse edit characters in the message.
        xmlSecBase64SetDefaultLineSize(1 << 20);
    });
    if (!ok)
        throw NfeError(QStringLiteral("Não foi possível iniciar a assinatura XML"));
}

// One deleter for the three C handle types, so that unique_ptr frees them on the throwing paths as
// well.
struct Liberar {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
    void operator()(xmlSecKey* k) const { xmlSecKeyDestroy(k); }
    void operator()(xmlSecDSigCtx* c) const { xmlSecDSigCtxDestroy(c); }
};

// Gathers elements by local name, in document order, from `no`, the siblings after it and their
// descendants. A match is not searched inside, so a nested element of the same name is not found.
void coletar(xmlNode* no, const xmlChar* nome, QList<xmlNode*>& achados)
{
    for (xmlNode* n = no; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (xmlStrEqual(n->name, nome))
            achados << n;
        else
            coletar(n->children, nome, achados);
    }
}

// Returns a key the caller owns. The certificate is attached to it so that signing can write it
// into the message. The pointer is still raw here, hence the explicit destroy before the second
// throw.
xmlSecKey* carregarChave(const registries::ChaveCertificado& c)
{
    xmlSecKey* chave = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(c.chavePem.constData()),
                                                    static_cast<xmlSecSize>(c.chavePem.size()), xmlSecKeyDataFormatPem,
                                                    nullptr, nullptr, nullptr);
    if (!chave)
        throw NfeError(QStringLiteral("Chave privada do certificado inválida"));
    if (xmlSecCryptoAppKeyCertLoadMemory(chave, reinterpret_cast<const xmlSecByte*>(c.certificadoPem.constData()),
                                         static_cast<xmlSecSize>(c.certificadoPem.size()), xmlSecKeyDataFormatPem) < 0) {
        xmlSecKeyDestroy(chave);
        throw NfeError(QStringLiteral("Certificado inválido"));
    }
    return chave;
}

}  // namespace

namespace {

QString dataDoCertificado(const ASN1_TIME* quando)
{
    struct tm t {};
    // struct tm counts years from 1900 and months from 0, so 130 and 0 mean January 2030. A time
    // that cannot be converted gives an empty text.
    if (ASN1_TIME_to_tm(quando, &t) != 1)
        return {};
    return QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday).toString(QStringLiteral("dd/MM/yyyy"));
}

// The certificate's own dates decide, not the date its row was given, and the
// private key must be the one the certificate was issued for: a signature
// the authority cannot check against the certificate it carries is refused
// there, after the invoice was taken for sent. Each is refused before
// anything is signed, naming the dates or the mismatch.
void conferirCertificado(const registries::ChaveCertificado& c)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(c.certificadoPem.constData(), int(c.certificadoPem.size())), &BIO_free);
    if (!bio)
        return;
    std::unique_ptr<X509, decltype(&X509_free)> x509(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr),
                                                     &X509_free);
    if (!x509)
        throw NfeError(QStringLiteral("Certificado inválido"));
    // X509_cmp_current_time is positive for a time still to come and negative for one gone by, so
    // a start above 0 or an end below 0 is refused.
    const ASN1_TIME* inicio = X509_get0_notBefore(x509.get());
    if (X509_cmp_current_time(inicio) > 0)
        throw NfeError(
            QString::fromUtf8("Certificado ainda não válido: a validade começa em %1. Nada foi assinado nem enviado.")
                .arg(dataDoCertificado(inicio)));
    const ASN1_TIME* fim = X509_get0_notAfter(x509.get());
    if (X509_cmp_current_time(fim) < 0)
        throw NfeError(
            QString::fromUtf8("Certificado expirado: a validade terminou em %1. Nada foi assinado nem enviado.")
                .arg(dataDoCertificado(fim)));
    std::unique_ptr<BIO, decltype(&BIO_free)> bioChave(BIO_new_mem_buf(c.chavePem.constData(), int(c.chavePem.size())),
                                                       &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(
        bioChave ? PEM_read_bio_PrivateKey(bioChave.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    if (!chave)
        throw NfeError(QStringLiteral("Chave privada do certificado inválida"));
    if (X509_check_private_key(x509.get(), chave.get()) != 1) {
        // The failed comparison leaves entries in this thread's OpenSSL error queue; clearing them
        // keeps a later reader from taking them for its own.
        ERR_clear_error();
        throw NfeError(QString::fromUtf8(
            "A chave privada não pertence ao certificado. Nada foi assinado nem enviado."));
    }
}

}  // namespace

QString NfeSigner::assinar(const QString& xml, const QString& elemento, const registries::ChaveCertificado& c)
{
    conferirCertificado(c);
    iniciar();
    const QByteArray dados = xml.toUtf8();
    std::unique_ptr<xmlDoc, Liberar> doc(
        xmlReadMemory(dados.constData(), int(dados.size()), "nfe.xml", "UTF-8", XML_PARSE_NONET));
    if (!doc || !xmlDocGetRootElement(doc.get()))
        throw NfeError(QStringLiteral("XML inválido para assinatura"));

    const QByteArray nome = elemento.toUtf8();
    QList<xmlNode*> alvos;
    coletar(xmlDocGetRootElement(doc.get()), u(nome.constData()), alvos);
    if (alvos.isEmpty())
        throw NfeError(QStringLiteral("Elemento %1 não encontrado para assinatura").arg(elemento));

    // Loaded once for the whole loop. A signature context destroys the key in its signKey, so each
    // one is given a duplicate.
    std::unique_ptr<xmlSecKey, Liberar> chave(carregarChave(c));
    for (xmlNode* alvo : alvos) {
        xmlAttr* atributo = xmlHasProp(alvo, u("Id"));
        if (!atributo)
            throw NfeError(QStringLiteral("Elemento %1 sem Id").arg(elemento));
        xmlChar* id = xmlNodeListGetString(doc.get(), atributo->children, 1);
        const QByteArray referencia = QByteArray("#") + reinterpret_cast<const char*>(id);
        // The parser does not know this attribute as an identifier unless a DTD says so.
        // Registering it lets the "#" reference find the element; without that, signing fails.
        if (!xmlGetID(doc.get(), id))
            xmlAddID(nullptr, doc.get(), id, atributo);
        xmlFree(id);

        xmlNode* assinatura = xmlSecTmplSignatureCreate(doc.get(), xmlSecTransformInclC14NId,
                                                        xmlSecTransformRsaSha1Id, nullptr);
        xmlNode* ref = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr,
                                                       u(referencia.constData()), nullptr);
        // The order counts: the enveloped step works on nodes, and canonicalisation then turns
        // them into the bytes that are hashed.
        xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
        xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
        xmlNode* keyInfo = xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr);
        xmlNode* x509 = xmlSecTmplKeyInfoAddX509Data(keyInfo);
        // Leaves an empty X509Certificate element, which signing fills from the certificate
        // attached to the key.
        xmlSecTmplX509DataAddCertificate(x509);
        // From here the signature belongs to the document. It must be in the tree before signing,
        // when the reference is resolved.
        xmlAddNextSibling(alvo, assinatura);
        // The templates come with line breaks between their elements; the
        // message must have none.
        std::function<void(xmlNode*)> limpar = [&](xmlNode* n) {
            for (xmlNode* f = n->children; f;) {
                // Read before the node may be freed below.
                xmlNode* proximo = f->next;
                if (f->type == XML_TEXT_NODE && xmlIsBlankNode(f)) {
                    xmlUnlinkNode(f);
                    xmlFreeNode(f);
                } else if (f->type == XML_ELEMENT_NODE) {
                    limpar(f);
                }
                f = proximo;
            }
        };
        // Must run before signing: SignedInfo is itself signed, so taking blanks out of it later
        // would make the signature fail to verify.
        limpar(assinatura);

        std::unique_ptr<xmlSecDSigCtx, Liberar> ctx(xmlSecDSigCtxCreate(nullptr));
        ctx->signKey = xmlSecKeyDuplicate(chave.get());
        if (!ctx->signKey || xmlSecDSigCtxSign(ctx.get(), assinatura) < 0)
            throw NfeError(QStringLiteral("Falha ao assinar o elemento %1").arg(elemento));
        // The signature value and the certificate lie outside what is
        // signed; their edges lose the line breaks the writer puts there.
        QList<xmlNode*> certificados;
        coletar(assinatura, u("X509Certificate"), certificados);
        coletar(assinatura, u("SignatureValue"), certificados);
        for (xmlNode* cert : certificados) {
            xmlChar* t = xmlNodeGetContent(cert);
            QByteArray limpo(reinterpret_cast<const char*>(t));
            xmlFree(t);
            limpo.replace('\n', "").replace('\r', "");
            xmlNodeSetContent(cert, u(limpo.constData()));
        }
    }

    xmlBuffer* buffer = xmlBufferCreate();
    // The XML declaration is left out, so the result can be placed inside another message.
    xmlSaveCtxt* salvar = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_DECL);
    xmlSaveTree(salvar, xmlDocGetRootElement(doc.get()));
    // Closing flushes the writer, so the buffer is read only after it.
    xmlSaveClose(salvar);
    const QString saida = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                                            xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return saida.trimmed();
}

}  // namespace kv::nfe
