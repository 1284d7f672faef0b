#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace kv::test {

// The certificates of the NF-e tests, made by openssl for this run: a test
// CA, the stand-in's server certificate for 127.0.0.1, an A1 of the issuer
// (a PKCS#12 exported with -legacy, protected by a password) in a folder of
// its own, and a second CA nobody trusts.
class NfeTestPki {
public:
    static const NfeTestPki& instance();
    bool ok() const { return ok_; }
    const QString& error() const { return error_; }
    QString caCertificate() const { return dir_.filePath("ca.pem"); }
    QString otherCaCertificate() const { return dir_.filePath("other-ca.pem"); }
    QString serverCertificate() const { return dir_.filePath("server.pem"); }
    QString serverKey() const { return dir_.filePath("server.key"); }
    QString a1Folder() const { return dir_.filePath("a1"); }
    QString a1File() const { return dir_.filePath("a1/empresa.pfx"); }
    static QString a1Name() { return QStringLiteral("EMPRESA TESTE LTDA:12345678000195"); }
    static QString a1Password() { return QStringLiteral("senha-do-a1"); }

private:
    NfeTestPki();
    bool run(const QStringList& arguments);
    QTemporaryDir dir_;
    bool ok_ = false;
    QString error_;
};

// A state tax authority's web services on 127.0.0.1 (nfe_authority.py):
// HTTPS with a client certificate of the test CA required, SOAP 1.2, each
// request checked against the official schema and its signature, answered
// with the answers the test scripts per service, in order.
class NfeAuthorityStandIn {
public:
    struct Request {
        QString service;
        QString message;
        bool valid = false;
        QStringList errors;
    };
    NfeAuthorityStandIn();
    ~NfeAuthorityStandIn();
    bool start(const QString& schemaFolder);
    const QString& error() const { return error_; }
    int port() const { return port_; }
    QString url(const QString& service) const;
    // Writes the server-list file of the data module pointing every
    // service of the given authorities at this stand-in.
    bool writeServerList(const QString& file, const QStringList& authorities) const;
    // Queues the next answer (a ret* element) of a service.
    void script(const QString& service, const QString& answer);
    QList<Request> requests() const;

    // Answers in the official shapes.
    static QString retEnviNFe(int cStat, const QString& nRec);
    static QString retConsReciNFe(const QString& nRec, int lotStat, const QString& key, int cStat,
                                  const QString& nProt);
    static QString retConsSitNFe(const QString& key, int cStat, const QString& nProt, const QString& dhRecbto);
    static QString retEnvEvento(const QString& key, const QString& tpEvento, int cStat, const QString& nProt,
                                const QString& dhRegEvento);
    static QString retInutNFe(int cStat, const QString& nProt);
    static QString protNFe(const QString& key, int cStat, const QString& nProt);

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    QString error_;
};

}  // namespace kv::test
