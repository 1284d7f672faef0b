/*
 * Posts one SOAP 1.2 message over TLS with a client certificate and cuts the payload out of the
 * answer as raw text. chamar checks its settings, has libcurl initialised once per process, wraps
 * the message, sends it and gathers the reply in memory. conteudoElemento then looks for a fault,
 * its reason and last the result, so a refusal ends as NfeError and only a non-blank result is
 * returned.
 */
#include "nfe/NfeSoapClient.h"

#include "nfe/NfeExceptions.h"
#include "platform/CurlLibrary.h"

#include <QRegularExpression>

#include <mutex>

namespace kv::nfe {

namespace {

const char* const kWsdl = "http://www.portalfiscal.inf.br/nfe/wsdl/";

// libcurl may deliver one answer in several pieces, so this appends; returning another count than
// the bytes handed over would make it abort the transfer.
size_t acumular(char* dados, size_t tamanho, size_t n, void* destino)
{
    static_cast<QByteArray*>(destino)->append(dados, qsizetype(tamanho * n));
    return tamanho * n;
}

void iniciarCurl()
{
    // call_once also makes other threads wait until the first initialisation has finished.
    static std::once_flag feito;
    std::call_once(feito, [] { kv::curl::global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

NfeSoapClient::NfeSoapClient(registries::ChaveCertificado chave, QString caBundle, int timeoutSegundos)
    : chave_(std::move(chave)), caBundle_(std::move(caBundle)), timeout_(timeoutSegundos)
{
}

QString NfeSoapClient::conteudoElemento(const QString& xml, const QString& nome)
{
    // A namespace prefix is optional, so Text also finds env:Text, but the name must end there:
    // Text does not find TextLong.
    const QRegularExpression abre(QStringLiteral("<(?:[A-Za-z0-9_]+:)?%1(?:\\s[^>]*)?>").arg(nome));
    const QRegularExpressionMatch m = abre.match(xml);
    if (!m.hasMatch())
        return {};
    const QRegularExpression fecha(QStringLiteral("</(?:[A-Za-z0-9_]+:)?%1\\s*>").arg(nome));
    // Starting after the opening tag takes the first closing tag of that name, which holds for
    // elements that do not nest in themselves. Without one the result is empty, as for an absent
    // element.
    const QRegularExpressionMatch f = fecha.match(xml, m.capturedEnd());
    if (!f.hasMatch())
        return {};
    return xml.mid(m.capturedEnd(), f.capturedStart() - m.capturedEnd());
}

QString NfeSoapClient::chamar(const Chamada& c) const
{
    // Both settings are checked before any connection, so a missing one is named instead of
    // showing up as a transport error.
    if (c.url.trimmed().isEmpty())
        throw NfeError(QStringLiteral("Endereço do serviço %1 não configurado").arg(c.servico));
    if (caBundle_.isEmpty())
        throw NfeError(QStringLiteral("Cadeia de certificados da SEFAZ não configurada"));
    iniciarCurl();
    const QString ns = QLatin1String(kWsdl) + c.servico;
    // The two-argument arg fills both places in one pass, so a "%1" inside the message itself
    // stays untouched.
    const QByteArray corpo =
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                        "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                        "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                        "<soap12:Body><nfeDadosMsg xmlns=\"%1\">%2</nfeDadosMsg></soap12:Body></soap12:Envelope>")
             .arg(ns, c.mensagem))
            .toUtf8();
    // SOAP 1.2 carries the action as a parameter of Content-Type, for instance ending in
    // NFeAutorizacao4/nfeAutorizacaoLote.
    const QByteArray tipo = QStringLiteral("Content-Type: application/soap+xml; charset=utf-8; action=\"%1/%2\"")
                                .arg(ns, c.operacao)
                                .toUtf8();

    CURL* curl = kv::curl::easy_init();
    if (!curl)
        throw NfeError(QStringLiteral("Não foi possível iniciar a conexão"));
    curl_slist* cabecalhos = kv::curl::slist_append(nullptr, tipo.constData());
    QByteArray resposta;
    char erro[CURL_ERROR_SIZE] = {};
    const QByteArray url = c.url.trimmed().toUtf8();
    const QByteArray ca = caBundle_.toLocal8Bit();
    // Certificate and key go to libcurl from memory, without a file on disk.
    curl_blob cert{const_cast<char*>(chave_.certificadoPem.constData()), size_t(chave_.certificadoPem.size()),
                   CURL_BLOB_COPY};
    curl_blob chave{const_cast<char*>(chave_.chavePem.constData()), size_t(chave_.chavePem.size()), CURL_BLOB_COPY};
    kv::curl::easy_setopt(curl, CURLOPT_URL, url.constData());
    kv::curl::easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl does not copy the body, so corpo must live until easy_perform returns; the same
    // holds for the header list.
    kv::curl::easy_setopt(curl, CURLOPT_POSTFIELDS, corpo.constData());
    kv::curl::easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(corpo.size()));
    kv::curl::easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
    kv::curl::easy_setopt(curl, CURLOPT_WRITEFUNCTION, acumular);
    kv::curl::easy_setopt(curl, CURLOPT_WRITEDATA, &resposta);
    kv::curl::easy_setopt(curl, CURLOPT_ERRORBUFFER, erro);
    kv::curl::easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    kv::curl::easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    kv::curl::easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    kv::curl::easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    kv::curl::easy_setopt(curl, CURLOPT_SSLCERTTYPE, "PEM");
    kv::curl::easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &cert);
    kv::curl::easy_setopt(curl, CURLOPT_SSLKEYTYPE, "PEM");
    kv::curl::easy_setopt(curl, CURLOPT_SSLKEY_BLOB, &chave);
    // Seconds for the whole transfer; libcurl takes 0 as no limit.
    kv::curl::easy_setopt(curl, CURLOPT_TIMEOUT, long(timeout_));
    kv::curl::easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode r = kv::curl::easy_perform(curl);
    long status = 0;
    // Has to be read before easy_cleanup frees the handle.
    kv::curl::easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    kv::curl::slist_free_all(cabecalhos);
    kv::curl::easy_cleanup(curl);
    if (r != CURLE_OK)
        throw NfeError(QStringLiteral("Falha na comunicação com a SEFAZ: %1")
                           .arg(QString::fromUtf8(erro[0] ? erro : kv::curl::easy_strerror(r))));
    const QString texto = QString::fromUtf8(resposta);
    const QString falha = conteudoElemento(texto, QStringLiteral("Fault"));
    // The fault's own Text is preferred; an answer with status 500 and no fault gives "HTTP 500".
    if (!falha.isEmpty() || status != 200) {
        QString motivo = conteudoElemento(falha, QStringLiteral("Text"));
        if (motivo.isEmpty())
            motivo = QStringLiteral("HTTP %1").arg(status);
        throw NfeError(QStringLiteral("A SEFAZ recusou a mensagem: %1").arg(motivo.trimmed()));
    }
    const QString resultado = conteudoElemento(texto, QStringLiteral("nfeResultMsg"));
    if (resultado.trimmed().isEmpty())
        throw NfeError(QStringLiteral("Resposta da SEFAZ sem resultado"));
    return resultado.trimmed();
}

}  // namespace kv::nfe
