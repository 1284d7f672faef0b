#include "nfe/NfeSoapClient.h"

#include "nfe/NfeExceptions.h"

#include <QRegularExpression>

#include <curl/curl.h>

#include <mutex>

namespace kv::nfe {

namespace {

const char* const kWsdl = "http://www.portalfiscal.inf.br/nfe/wsdl/";

size_t acumular(char* dados, size_t tamanho, size_t n, void* destino)
{
    static_cast<QByteArray*>(destino)->append(dados, qsizetype(tamanho * n));
    return tamanho * n;
}

void iniciarCurl()
{
    static std::once_flag feito;
    std::call_once(feito, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

NfeSoapClient::NfeSoapClient(registries::ChaveCertificado chave, QString caBundle, int timeoutSegundos)
    : chave_(std::move(chave)), caBundle_(std::move(caBundle)), timeout_(timeoutSegundos)
{
}

QString NfeSoapClient::conteudoElemento(const QString& xml, const QString& nome)
{
    const QRegularExpression abre(QStringLiteral("<(?:[A-Za-z0-9_]+:)?%1(?:\\s[^>]*)?>").arg(nome));
    const QRegularExpressionMatch m = abre.match(xml);
    if (!m.hasMatch())
        return {};
    const QRegularExpression fecha(QStringLiteral("</(?:[A-Za-z0-9_]+:)?%1\\s*>").arg(nome));
    const QRegularExpressionMatch f = fecha.match(xml, m.capturedEnd());
    if (!f.hasMatch())
        return {};
    return xml.mid(m.capturedEnd(), f.capturedStart() - m.capturedEnd());
}

QString NfeSoapClient::chamar(const Chamada& c) const
{
    if (c.url.trimmed().isEmpty())
        throw NfeError(QStringLiteral("Endereço do serviço %1 não configurado").arg(c.servico));
    if (caBundle_.isEmpty())
        throw NfeError(QStringLiteral("Cadeia de certificados da SEFAZ não configurada"));
    iniciarCurl();
    const QString ns = QLatin1String(kWsdl) + c.servico;
    const QByteArray corpo =
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                        "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                        "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                        "<soap12:Body><nfeDadosMsg xmlns=\"%1\">%2</nfeDadosMsg></soap12:Body></soap12:Envelope>")
             .arg(ns, c.mensagem))
            .toUtf8();
    const QByteArray tipo = QStringLiteral("Content-Type: application/soap+xml; charset=utf-8; action=\"%1/%2\"")
                                .arg(ns, c.operacao)
                                .toUtf8();

    CURL* curl = curl_easy_init();
    if (!curl)
        throw NfeError(QStringLiteral("Não foi possível iniciar a conexão"));
    curl_slist* cabecalhos = curl_slist_append(nullptr, tipo.constData());
    QByteArray resposta;
    char erro[CURL_ERROR_SIZE] = {};
    const QByteArray url = c.url.trimmed().toUtf8();
    const QByteArray ca = caBundle_.toLocal8Bit();
    curl_blob cert{const_cast<char*>(chave_.certificadoPem.constData()), size_t(chave_.certificadoPem.size()),
                   CURL_BLOB_COPY};
    curl_blob chave{const_cast<char*>(chave_.chavePem.constData()), size_t(chave_.chavePem.size()), CURL_BLOB_COPY};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, corpo.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(corpo.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, acumular);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &resposta);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "PEM");
    curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &cert);
    curl_easy_setopt(curl, CURLOPT_SSLKEYTYPE, "PEM");
    curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, &chave);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(timeout_));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode r = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(cabecalhos);
    curl_easy_cleanup(curl);
    if (r != CURLE_OK)
        throw NfeError(QStringLiteral("Falha na comunicação com a SEFAZ: %1")
                           .arg(QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(r))));
    const QString texto = QString::fromUtf8(resposta);
    const QString falha = conteudoElemento(texto, QStringLiteral("Fault"));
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
