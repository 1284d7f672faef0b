/*
 * Finds A1 certificates among the PKCS#12 files of a folder and opens them through OpenSSL.
 * abrirPkcs12 does the reading for both lerArquivo, which extracts the data shown in lists, and
 * abrirChave, which turns the key and certificates into PEM. The folder is read again on each
 * listing or search, with nothing cached. Every file is first tried with an empty password; after
 * that listar asks the callback, while chave uses the configured password.
 */
#include "registries/CertificateStore.h"

#include "common/CryptoLibrary.h"
#include "platform/Registry.h"
#include "platform/Secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimeZone>

#include <mutex>

namespace kv::registries {

namespace {

// Older A1 files are protected with algorithms OpenSSL 3 keeps in its legacy
// provider; the default one must stay loaded beside it.
void carregarProvedores()
{
    static std::once_flag feito;
    // call_once makes the load happen a single time, even when several threads open certificates
    // at once.
    std::call_once(feito, [] {
        crypto::OSSL_PROVIDER_load(nullptr, "legacy");
        crypto::OSSL_PROVIDER_load(nullptr, "default");
    });
}

QString ultimoErro()
{
    char texto[256] = {};
    const unsigned long e = crypto::ERR_get_error();
    // OpenSSL queues its errors per thread. The oldest is reported and the rest are dropped, so
    // that a later failure does not report a leftover from this one.
    crypto::ERR_clear_error();
    if (e == 0)
        return QStringLiteral("arquivo ilegível");
    crypto::ERR_error_string_n(e, texto, sizeof texto);
    return QString::fromLatin1(texto);
}

QDateTime validade(const ASN1_TIME* t)
{
    struct tm tm = {};
    if (!t || crypto::ASN1_TIME_to_tm(t, &tm) != 1)
        return {};
    // struct tm counts years from 1900 and months from 0, so tm_year 130 and tm_mon 0 give January
    // 2030. A missing or unreadable time gives an invalid QDateTime.
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                     QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
}

QString numeroSerie(const ASN1_INTEGER* serial)
{
    BIGNUM* bn = crypto::ASN1_INTEGER_to_BN(serial, nullptr);
    if (!bn)
        return {};
    char* hex = crypto::BN_bn2hex(bn);
    const QString s = QString::fromLatin1(hex);
    // The hexadecimal text was allocated by OpenSSL and has to go back through its own free
    // function, after QString has copied it.
    crypto::CRYPTO_free(hex, OPENSSL_FILE, OPENSSL_LINE);
    crypto::BN_free(bn);
    return s;
}

QString nomeComum(X509* cert)
{
    char cn[256] = {};
    const int n =
        crypto::X509_NAME_get_text_by_NID(crypto::X509_get_subject_name(cert), NID_commonName, cn, sizeof cn);
    return n > 0 ? QString::fromUtf8(cn, n) : QString();
}

// The contents of one PKCS#12 file opened with a password; empty members
// (and the reason in `erro`) when it does not open.
struct Pkcs12Aberto {
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* cadeia = nullptr;
    // The struct owns all three pointers, so it must be passed by reference and not copied, or
    // they would be freed twice. The OpenSSL free functions accept null, which covers files that
    // open only in part. The chain needs pop_free to release its certificates along with the
    // stack.
    ~Pkcs12Aberto()
    {
        crypto::EVP_PKEY_free(chave);
        crypto::X509_free(cert);
        crypto::OPENSSL_sk_pop_free(reinterpret_cast<OPENSSL_STACK*>(cadeia),
                                    [](void* x) { crypto::X509_free(static_cast<X509*>(x)); });
    }
    // Only the certificate counts here; a file without a private key is still ok, and abrirChave
    // tests the key itself.
    bool ok() const { return cert != nullptr; }
};

void abrirPkcs12(const QString& arquivo, const QString& senha, Pkcs12Aberto& aberto, QString* erro)
{
    carregarProvedores();
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = f.errorString();
        return;
    }
    const QByteArray dados = f.readAll();
    // The memory BIO reads straight from the bytes of dados without copying them, so dados must
    // live until the BIO is freed.
    BIO* bio = crypto::BIO_new_mem_buf(dados.constData(), int(dados.size()));
    PKCS12* p12 = crypto::d2i_PKCS12_bio(bio, nullptr);
    crypto::BIO_free(bio);
    if (!p12) {
        if (erro)
            *erro = ultimoErro();
        return;
    }
    const QByteArray s = senha.toUtf8();
    const int ok = crypto::PKCS12_parse(p12, s.constData(), &aberto.chave, &aberto.cert, &aberto.cadeia);
    crypto::PKCS12_free(p12);
    // A parse can succeed without yielding a certificate, and that counts as a failure too. When
    // OpenSSL has queued no error, ultimoErro supplies its fixed text.
    if (ok != 1 || !aberto.cert) {
        if (erro)
            *erro = ultimoErro();
        crypto::X509_free(aberto.cert);
        // Clearing the pointer makes ok() false and keeps the destructor from freeing the
        // certificate again.
        aberto.cert = nullptr;
    }
}

}  // namespace

std::optional<CertificadoNfe> CertificateStore::certificado(const QString& nome)
{
    // This goes through the whole listar, so a store with a password callback may ask for several
    // passwords before any name is compared. If two certificates share a name, the first listed
    // wins.
    for (const CertificadoNfe& c : listar())
        if (c.nome == nome)
            return c;
    return std::nullopt;
}

Pkcs12FolderStore::Pkcs12FolderStore(const QString& pasta, Senha senha)
    : pasta_(pasta), senha_(std::move(senha))
{
}

std::optional<CertificadoNfe> Pkcs12FolderStore::lerArquivo(const QString& arquivo, const QString& senha,
                                                            QString* erro)
{
    Pkcs12Aberto aberto;
    abrirPkcs12(arquivo, senha, aberto, erro);
    if (!aberto.ok())
        return std::nullopt;
    X509* cert = aberto.cert;
    CertificadoNfe c;
    c.nome = nomeComum(cert);
    // Without a common name, the file name minus its last suffix serves: "loja.a1.pfx" gives
    // "loja.a1". The result is also the name that chave and remover search by.
    if (c.nome.isEmpty())
        c.nome = QFileInfo(arquivo).completeBaseName();
    c.validade = validade(crypto::X509_get0_notAfter(cert));
    c.numeroSerie = numeroSerie(crypto::X509_get0_serialNumber(cert));
    c.arquivo = arquivo;
    return c;
}

namespace {

QByteArray pemDoBio(BIO* bio)
{
    char* dados = nullptr;
    // The pointer obtained here belongs to the BIO. QByteArray copies the bytes, so the BIO may be
    // freed afterwards but not before.
    const long n = crypto::BIO_ctrl(bio, BIO_CTRL_INFO, 0, reinterpret_cast<char*>(&dados));
    return n > 0 ? QByteArray(dados, int(n)) : QByteArray();
}

}  // namespace

std::optional<ChaveCertificado> Pkcs12FolderStore::abrirChave(const QString& arquivo, const QString& senha,
                                                              QString* erro)
{
    Pkcs12Aberto aberto;
    abrirPkcs12(arquivo, senha, aberto, erro);
    if (!aberto.ok() || !aberto.chave) {
        // When the file did not open, abrirPkcs12 has already written the reason, and it must not
        // be replaced by this one.
        if (aberto.ok() && erro)
            *erro = QStringLiteral("arquivo sem chave privada");
        return std::nullopt;
    }
    ChaveCertificado c;
    BIO* b = crypto::BIO_new(crypto::BIO_s_mem());
    // No cipher is passed, so chavePem holds the private key unencrypted and must stay out of
    // files and logs.
    crypto::PEM_write_bio_PrivateKey(b, aberto.chave, nullptr, nullptr, 0, nullptr, nullptr);
    c.chavePem = pemDoBio(b);
    crypto::BIO_free(b);
    b = crypto::BIO_new(crypto::BIO_s_mem());
    crypto::PEM_write_bio_X509(b, aberto.cert);
    c.certificadoPem = pemDoBio(b);
    crypto::BIO_free(b);
    b = crypto::BIO_new(crypto::BIO_s_mem());
    const auto* cadeia = reinterpret_cast<const OPENSSL_STACK*>(aberto.cadeia);
    // The chain may be null, which leaves cadeiaPem empty. Several certificates are written one
    // after the other into the same PEM text.
    for (int i = 0; cadeia && i < crypto::OPENSSL_sk_num(cadeia); ++i)
        crypto::PEM_write_bio_X509(b, static_cast<X509*>(crypto::OPENSSL_sk_value(cadeia, i)));
    c.cadeiaPem = pemDoBio(b);
    crypto::BIO_free(b);
    return c;
}

std::optional<ChaveCertificado> Pkcs12FolderStore::chave(const QString& nome, QString* erro)
{
    const QString senha = senhaConfigurada();
    const QDir dir(pasta_);
    const QStringList arquivos = dir.entryList(
        {QStringLiteral("*.pfx"), QStringLiteral("*.p12"), QStringLiteral("*.PFX"), QStringLiteral("*.P12")},
        QDir::Files, QDir::Name);
    for (const QString& arquivo : arquivos) {
        const QString caminho = dir.filePath(arquivo);
        std::optional<CertificadoNfe> c = lerArquivo(caminho, QString());
        if (!c)
            c = lerArquivo(caminho, senha);
        // Files that open with neither password are passed over, so their certificates end in the
        // "não encontrado" message and not in a password error.
        if (c && c->nome == nome) {
            std::optional<ChaveCertificado> k = abrirChave(caminho, QString());
            // The key is opened with the same order of passwords as the search. Only the second
            // attempt receives `erro`, so a failed try without a password leaves no message.
            return k ? k : abrirChave(caminho, senha, erro);
        }
    }
    if (erro)
        *erro = QStringLiteral("Certificado %1 não encontrado").arg(nome);
    return std::nullopt;
}

QString Pkcs12FolderStore::senhaConfigurada()
{
    const QString ambiente = qEnvironmentVariable("KORVANE_NFE_SENHA_CERTIFICADO");
    // An environment variable set to an empty text counts as not set.
    if (!ambiente.isEmpty())
        return ambiente;
    QSettings ajustes(Secrets::settingsFile(), QSettings::IniFormat);
    return ajustes.value(QStringLiteral("nfe/certificatePassword")).toString();
}

QList<CertificadoNfe> Pkcs12FolderStore::listar()
{
    QList<CertificadoNfe> lista;
    const QDir dir(pasta_);
    const QStringList arquivos = dir.entryList(
        {QStringLiteral("*.pfx"), QStringLiteral("*.p12"), QStringLiteral("*.PFX"), QStringLiteral("*.P12")},
        QDir::Files, QDir::Name);
    for (const QString& nome : arquivos) {
        const QString caminho = dir.filePath(nome);
        std::optional<CertificadoNfe> c = lerArquivo(caminho, QString());
        // The callback is asked only after the empty password fails. It gets the full path, and
        // one wrong answer drops the file from this listing without a second question.
        if (!c && senha_) {
            const QString s = senha_(caminho);
            if (!s.isEmpty())
                c = lerArquivo(caminho, s);
        }
        if (c)
            lista << *c;
    }
    return lista;
}

bool Pkcs12FolderStore::remover(const QString& nome)
{
    const std::optional<CertificadoNfe> c = certificado(nome);
    // The search uses listar, so a file whose password is not given cannot be removed by name.
    return c && QFile::remove(c->arquivo);
}

QString ajusteNfe(const char* variavel, const QString& valor)
{
    const QString ambiente = qEnvironmentVariable(variavel);
    if (!ambiente.isEmpty())
        return ambiente;
    try {
        Registry registro;
        if (registro.openKey(QStringLiteral("\\Software\\Korvane\\NFe"), false))
            return registro.readString(valor);
    } catch (const RegistryError&) {
        // A settings file that cannot be read leaves the caller's default.
    }
    return {};
}

QString Pkcs12FolderStore::pastaConfigurada()
{
    const QString pasta = ajusteNfe("KORVANE_NFE_CERTIFICADOS", QStringLiteral("PastaCertificados"));
    if (!pasta.isEmpty())
        return pasta;
    return QFileInfo(Registry::defaultFilePath()).dir().filePath(QStringLiteral("certificados"));
}

std::unique_ptr<CertificateStore> criarRepositorioCertificados(Pkcs12FolderStore::Senha senha)
{
    // The folder setting is resolved once here; a later change to it takes effect only in a newly
    // created store.
    return std::make_unique<Pkcs12FolderStore>(Pkcs12FolderStore::pastaConfigurada(), std::move(senha));
}

}  // namespace kv::registries
