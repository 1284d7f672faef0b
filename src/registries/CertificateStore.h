#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kv::registries {

// An NF-e signing certificate as the certificate lists show it.
struct CertificadoNfe {
    QString nome;         // the subject's common name (the file name when it has none)
    QDateTime validade;   // end of validity (UTC)
    QString numeroSerie;  // serial number, hexadecimal
    QString arquivo;      // where it is kept
};

// An A1 opened for signing and for the client side of TLS: its private key
// and certificate (and the chain the file carries) as PEM, kept in memory
// only.
struct ChaveCertificado {
    QByteArray chavePem;
    QByteArray certificadoPem;
    QByteArray cadeiaPem;
};

// The certificates installed for this workstation, as the NF-e issue and the
// company's certificate choice use them.
class CertificateStore {
public:
    virtual ~CertificateStore() = default;
    virtual QList<CertificadoNfe> listar() = 0;
    // The certificate of that name; none when there is none.
    std::optional<CertificadoNfe> certificado(const QString& nome);
    // Removes the named certificate from the workstation; false when there
    // is none or it could not be removed.
    virtual bool remover(const QString& nome) = 0;
};

// A1 certificates kept as PKCS#12 files (*.pfx, *.p12) in one folder, read
// through OpenSSL (older files, protected with RC2 or 3DES, through its
// legacy provider). A file that opens with no password is read at once; for
// the others `senha` is asked for the file's password (an empty answer skips
// the file). Files that cannot be read are left out of the list.
class Pkcs12FolderStore : public CertificateStore {
public:
    using Senha = std::function<QString(const QString& arquivo)>;
    explicit Pkcs12FolderStore(const QString& pasta, Senha senha = {});

    QList<CertificadoNfe> listar() override;
    bool remover(const QString& nome) override;
    const QString& pasta() const { return pasta_; }

    // The certificate of one PKCS#12 file; none (and the reason in `erro`)
    // when it cannot be read with that password.
    static std::optional<CertificadoNfe> lerArquivo(const QString& arquivo, const QString& senha,
                                                    QString* erro = nullptr);

    // Opens the key of one PKCS#12 file; none (and the reason in `erro`) when
    // the password does not open it.
    static std::optional<ChaveCertificado> abrirChave(const QString& arquivo, const QString& senha,
                                                      QString* erro = nullptr);
    // The key of the named certificate, opened with the password setting.
    std::optional<ChaveCertificado> chave(const QString& nome, QString* erro = nullptr);

    // The A1's password setting: $KORVANE_NFE_SENHA_CERTIFICADO, else
    // [nfe] certificatePassword of the deployment settings file (never the
    // registry, never a log).
    static QString senhaConfigurada();

    // The folder setting: $KORVANE_NFE_CERTIFICADOS, else the value
    // "PastaCertificados" of the key Software\Korvane\NFe of the user's
    // settings, else "certificados" beside the settings file.
    static QString pastaConfigurada();

private:
    QString pasta_;
    Senha senha_;
};

// An NF-e setting: the environment variable when it is set, else the value
// of that name under Software\Korvane\NFe of the user's settings; empty
// when neither has it.
QString ajusteNfe(const char* variavel, const QString& valor);

// The store the program uses: the PKCS#12 folder of the setting.
std::unique_ptr<CertificateStore> criarRepositorioCertificados(Pkcs12FolderStore::Senha senha = {});

}  // namespace kv::registries
