#include "support/NfeAuthorityStandIn.h"
#include "support/ReadyPort.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kv::test {

namespace {

// Default namespace declared on the outer ret* elements. A protNFe carries no xmlns of its own and
// inherits this one when nested in them.
const QString kNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// Replaces an existing file. write() returns -1 on failure, so an empty text, which writes 0
// bytes, still counts as success.
bool writeText(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

// Made-up reason text derived from the status, so 100 gives "Motivo 100".
QString motivo(int cStat)
{
    return QStringLiteral("Motivo %1").arg(cStat);
}

}  // namespace

// The function-local static runs openssl once, on first use, and later callers get the same files.
// They stay until the process exits, when the QTemporaryDir removes them.
const NfeTestPki& NfeTestPki::instance()
{
    static const NfeTestPki pki;
    return pki;
}

// Runs one openssl command inside the temporary folder, which is why the callers can use bare file
// names. False on a failed start, a non-zero exit code or 60 seconds without finishing, with the
// command and its output left in error_.
bool NfeTestPki::run(const QStringList& arguments)
{
    QProcess openssl;
    // openssl reports its errors on stderr; merging the channels lets readAll() below pick them
    // up.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.setWorkingDirectory(dir_.path());
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        error_ = arguments.join(' ') + ": " + QString::fromUtf8(openssl.readAll());
        return false;
    }
    return true;
}

NfeTestPki::NfeTestPki()
{
    // openssl does not create folders, so a1 must exist before the PKCS#12 export writes into it.
    QDir(dir_.path()).mkpath("a1");
    writeText(dir_.filePath("server.ext"),
              "subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n");
    writeText(dir_.filePath("a1.ext"), "extendedKeyUsage=clientAuth,emailProtection\n"
                                       "keyUsage=digitalSignature,nonRepudiation,keyEncipherment\n"
                                       "basicConstraints=CA:FALSE\n");
    // The order matters: ca.pem and ca.key must exist before they sign the server and A1 requests,
    // and the export needs the signed a1.pem. The && chain stops at the first failure, so error_
    // describes that command. -nodes leaves the keys unencrypted, so openssl does not stop to ask
    // for a passphrase.
    ok_ = run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "3", "-subj", "/CN=Korvane Test CA",
               "-keyout", "ca.key", "-out", "ca.pem"}) &&
          run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "3", "-subj", "/CN=Outra CA", "-keyout",
               "other-ca.key", "-out", "other-ca.pem"}) &&
          run({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", "server.key", "-out",
               "server.csr"}) &&
          run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
               "-days", "3", "-extfile", "server.ext", "-out", "server.pem"}) &&
          run({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + a1Name(), "-keyout", "a1.key", "-out",
               "a1.csr"}) &&
          run({"x509", "-req", "-in", "a1.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days",
               "3", "-extfile", "a1.ext", "-out", "a1.pem"}) &&
          run({"pkcs12", "-export", "-legacy", "-inkey", "a1.key", "-in", "a1.pem", "-certfile", "ca.pem", "-out",
               "a1/empresa.pfx", "-passout", "pass:" + a1Password()});
}

NfeAuthorityStandIn::NfeAuthorityStandIn() = default;

// process_ is null when start() was not called or failed on the certificates. The child gets 5
// seconds to end by itself before it is killed, and it is waited for here while dir_, which holds
// its folders, still exists.
NfeAuthorityStandIn::~NfeAuthorityStandIn()
{
    if (process_) {
        process_->terminate();
        if (!process_->waitForFinished(5000)) {
            process_->kill();
            process_->waitForFinished(2000);
        }
    }
}

// Succeeds only once the child has reported a port. On failure error() gives the reason, which may
// be the one from the certificate setup.
bool NfeAuthorityStandIn::start(const QString& schemaFolder)
{
    const NfeTestPki& pki = NfeTestPki::instance();
    if (!pki.ok()) {
        error_ = pki.error();
        return false;
    }
    QDir(dir_.path()).mkpath("out");
    QDir(dir_.path()).mkpath("answers");
    process_ = std::make_unique<QProcess>();
    // KV_NFE_AUTHORITY_SCRIPT has to expand to a string literal, since QStringLiteral accepts
    // nothing else.
    process_->start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(KV_NFE_AUTHORITY_SCRIPT), "--cert", pki.serverCertificate(), "--key",
                     pki.serverKey(), "--client-ca", pki.caCertificate(), "--schemas", schemaFolder, "--answers",
                     dir_.filePath("answers"), "--out", dir_.filePath("out")});
    if (!process_->waitForStarted(5000)) {
        error_ = process_->errorString();
        return false;
    }
    // A running process is not enough: the port is known only after this wait, and 0 means it did
    // not become ready.
    port_ = waitForReadyPort(*process_, error_);
    return port_ != 0;
}

QString NfeAuthorityStandIn::url(const QString& service) const
{
    return QStringLiteral("https://127.0.0.1:%1/ws/%2").arg(port_).arg(service);
}

// Authorities differ only in their section name; a service has the same address in all of them.
// Call it after start(), as the port is 0 before that.
bool NfeAuthorityStandIn::writeServerList(const QString& file, const QStringList& authorities) const
{
    QString text;
    for (const QString& a : authorities) {
        text += "[" + a + "]\n";
        for (const char* s : {"NFeAutorizacao4", "NFeRetAutorizacao4", "NFeConsultaProtocolo4", "NFeInutilizacao4",
                              "NFeRecepcaoEvento4"})
            text += QString::fromLatin1(s) + "=" + url(QString::fromLatin1(s)) + "\n";
    }
    return writeText(file, text);
}

// Takes the first free number as the file name: the first answer of a service becomes 0.xml and,
// while that file exists, the next becomes 1.xml.
void NfeAuthorityStandIn::script(const QString& service, const QString& answer)
{
    QDir answers(dir_.filePath("answers"));
    answers.mkpath(service);
    QDir folder(answers.filePath(service));
    int n = 0;
    while (folder.exists(QStringLiteral("%1.xml").arg(n)))
        ++n;
    writeText(folder.filePath(QStringLiteral("%1.xml").arg(n)), answer);
}

// Reads folders 0, 1, 2 and so on until a number is missing. A folder whose two files cannot both
// be opened is left out, so a position in the list can be lower than the folder's number.
QList<NfeAuthorityStandIn::Request> NfeAuthorityStandIn::requests() const
{
    QList<Request> list;
    QDir out(dir_.filePath("out"));
    for (int i = 0; out.exists(QString::number(i)); ++i) {
        QFile json(out.filePath(QString::number(i) + "/request.json"));
        QFile message(out.filePath(QString::number(i) + "/message.xml"));
        if (!json.open(QIODevice::ReadOnly) || !message.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(json.readAll()).object();
        Request r;
        r.service = o.value("service").toString();
        r.valid = o.value("valid").toBool();
        for (const QJsonValue& e : o.value("errors").toArray())
            r.errors << e.toString();
        r.message = QString::fromUtf8(message.readAll());
        list << r;
    }
    return list;
}

// An empty nRec leaves out the whole infRec group, giving an answer without a receipt.
QString NfeAuthorityStandIn::retEnviNFe(int cStat, const QString& nRec)
{
    QString s = QStringLiteral("<retEnviNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_009_V4"
                               "</verAplic><cStat>%2</cStat><xMotivo>%3</xMotivo><cUF>35</cUF>"
                               "<dhRecbto>2024-09-05T14:03:27-03:00</dhRecbto>")
                    .arg(kNs)
                    .arg(cStat)
                    .arg(motivo(cStat));
    if (!nRec.isEmpty())
        s += QStringLiteral("<infRec><nRec>%1</nRec><tMed>1</tMed></infRec>").arg(nRec);
    return s + "</retEnviNFe>";
}

// An empty nProt drops the digest value along with the protocol number.
QString NfeAuthorityStandIn::protNFe(const QString& key, int cStat, const QString& nProt)
{
    QString s = QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_009_V4"
                               "</verAplic><chNFe>%1</chNFe><dhRecbto>2024-09-05T14:03:27-03:00</dhRecbto>")
                    .arg(key);
    if (!nProt.isEmpty())
        s += QStringLiteral("<nProt>%1</nProt><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal>").arg(nProt);
    return s + QStringLiteral("<cStat>%1</cStat><xMotivo>%2</xMotivo></infProt></protNFe>").arg(cStat).arg(motivo(cStat));
}

// Carries two statuses: lotStat for the lot and cStat for the note inside it. With 104 and 100,
// the outer cStat is 104 and the one in protNFe is 100. With an empty key there is no protNFe, and
// cStat and nProt go unused.
QString NfeAuthorityStandIn::retConsReciNFe(const QString& nRec, int lotStat, const QString& key, int cStat,
                                            const QString& nProt)
{
    QString s = QStringLiteral("<retConsReciNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>"
                               "SP_NFE_PL_009_V4</verAplic><nRec>%2</nRec><cStat>%3</cStat><xMotivo>%4</xMotivo>"
                               "<cUF>35</cUF><dhRecbto>2024-09-05T14:03:27-03:00</dhRecbto>")
                    .arg(kNs, nRec)
                    .arg(lotStat)
                    .arg(motivo(lotStat));
    if (!key.isEmpty())
        s += protNFe(key, cStat, nProt);
    return s + "</retConsReciNFe>";
}

// The same cStat appears in the outer element and in the protNFe, which is added only when nProt
// is given. dhRecbto sets just the outer date; protNFe keeps its fixed one.
QString NfeAuthorityStandIn::retConsSitNFe(const QString& key, int cStat, const QString& nProt,
                                           const QString& dhRecbto)
{
    QString s = QStringLiteral("<retConsSitNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>"
                               "SP_NFE_PL_009_V4</verAplic><cStat>%2</cStat><xMotivo>%3</xMotivo><cUF>35</cUF>"
                               "<dhRecbto>%4</dhRecbto><chNFe>%5</chNFe>")
                    .arg(kNs)
                    .arg(cStat)
                    .arg(motivo(cStat), dhRecbto, key);
    if (!nProt.isEmpty())
        s += protNFe(key, cStat, nProt);
    return s + "</retConsSitNFe>";
}

// The lot status is fixed at 128, so cStat describes only the event inside, and a refused event
// still comes in a processed lot.
QString NfeAuthorityStandIn::retEnvEvento(const QString& key, const QString& tpEvento, int cStat,
                                          const QString& nProt, const QString& dhRegEvento)
{
    QString s = QStringLiteral("<retEnvEvento xmlns=\"%1\" versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb>"
                               "<verAplic>SP_EVENTOS_PL_100</verAplic><cOrgao>35</cOrgao><cStat>128</cStat>"
                               "<xMotivo>Lote de Evento Processado</xMotivo>")
                    .arg(kNs);
    // A separate template, so its placeholders start again at %1.
    s += QStringLiteral("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100"
                        "</verAplic><cOrgao>35</cOrgao><cStat>%1</cStat><xMotivo>%2</xMotivo><chNFe>%3</chNFe>"
                        "<tpEvento>%4</tpEvento><xEvento>Evento</xEvento><nSeqEvento>1</nSeqEvento>"
                        "<dhRegEvento>%5</dhRegEvento>")
             .arg(cStat)
             .arg(motivo(cStat), key, tpEvento, dhRegEvento);
    if (!nProt.isEmpty())
        s += QStringLiteral("<nProt>%1</nProt>").arg(nProt);
    return s + "</infEvento></retEvento></retEnvEvento>";
}

// An empty nProt leaves the element out, as in an answer that grants no protocol.
QString NfeAuthorityStandIn::retInutNFe(int cStat, const QString& nProt)
{
    QString s = QStringLiteral("<retInutNFe xmlns=\"%1\" versao=\"4.00\"><infInut><tpAmb>2</tpAmb><verAplic>"
                               "SP_NFE_PL_009_V4</verAplic><cStat>%2</cStat><xMotivo>%3</xMotivo><cUF>35</cUF>"
                               "<dhRecbto>2024-09-05T14:03:27-03:00</dhRecbto>")
                    .arg(kNs)
                    .arg(cStat)
                    .arg(motivo(cStat));
    if (!nProt.isEmpty())
        s += QStringLiteral("<nProt>%1</nProt>").arg(nProt);
    return s + "</infInut></retInutNFe>";
}

}  // namespace kv::test
