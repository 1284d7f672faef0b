/*
 * Sends e-mail through libcurl over one SMTP connection that stays open between messages. Conectar
 * checks the account, creates and configures the handle and logs in; MontarMensagem then turns the
 * public fields into a message and its list of recipients, which Enviar or EnviarSemRetorno
 * uploads on that same handle. A completed send clears the built message and the plain text lines,
 * while the attachment and HTML lists stay until they are cleared by their own methods. Build
 * problems and failed transfers are thrown as EnvioError, which Enviar turns into false.
 */
#include "finance/collection/TEnviarEmail.h"

#include "common/EmailComposition.h"
#include "platform/CurlLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace kv::finance_collection {

// Owns the handle and the memory it works with. libcurl keeps plain pointers to the error buffer,
// the recipient list and the object given to the read callback, so these must live as long as the
// handle can run a transfer.
struct TEnviarEmail::Curl {
    CURL* handle = nullptr;
    curl_slist* recipients = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    QByteArray upload;
    // Bytes of `upload` already handed to libcurl.
    qsizetype sent = 0;
    QByteArray url, user, password, from, ca;

    // The handle may be null; Preparar tests it before anything uses it.
    Curl() : handle(kv::curl::easy_init()) {}
    ~Curl()
    {
        if (recipients)
            kv::curl::slist_free_all(recipients);
        if (handle)
            kv::curl::easy_cleanup(handle);
        // The password does not linger in freed memory.
        password.fill('\0');
    }
    // Hands out the message in pieces no larger than libcurl's buffer. With 40000 bytes and a
    // buffer of 16384 the calls give 16384, 16384 and 7232; any further call gives 0, which
    // libcurl takes as the end of the data.
    static size_t read(char* buffer, size_t size, size_t count, void* self)
    {
        auto* c = static_cast<Curl*>(self);
        const qsizetype n = qMin<qsizetype>(qsizetype(size * count), c->upload.size() - c->sent);
        memcpy(buffer, c->upload.constData() + c->sent, size_t(n));
        c->sent += n;
        return size_t(n);
    }
    // Prefers the detailed text libcurl wrote for this transfer and falls back on the general one
    // for the code. The callers empty the buffer before each transfer, so that an earlier
    // failure's text is not reported again. The response code is added only when there is one.
    QString failure(CURLcode code) const
    {
        long response = 0;
        kv::curl::easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response);
        QString text = QString::fromUtf8(error[0] ? error : kv::curl::easy_strerror(code));
        if (response > 0)
            text += QStringLiteral(" (resposta do servidor: %1)").arg(response);
        return text;
    }
};

TEnviarEmail::TEnviarEmail()
{
    // The static local makes the library's global start-up run once, however many senders are
    // created.
    static const bool initialised = kv::curl::global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
}

// Defined here because Curl is incomplete in the header and unique_ptr needs the whole type to
// delete it.
TEnviarEmail::~TEnviarEmail() = default;

// An empty address passes; Validar has already refused a blank user before it calls this.
bool TEnviarEmail::ValidarEmail(const QString& email)
{
    return email.isEmpty() || FormaEmailValida(email, u".com");
}

ConfiguracaoConexao TEnviarEmail::ConfigurarConexao() const
{
    const QString conta = EmailConta.toLower();
    ConfiguracaoConexao c;
    c.autenticar = Autenticar;
    c.ssl = UsarSSL;
    c.starttls = UsarTLS;
    // The blank test is needed because every text contains the empty one: without it an unset
    // domain would match all accounts.
    const bool proprio =
        !DominioProprio.trimmed().isEmpty() && conta.contains(DominioProprio.trimmed().toLower());
    if (conta.contains(QStringLiteral("gmail")) || proprio) {
        // negotiated version, every setting as asked
    } else if (conta.contains(QStringLiteral("ig"))) {
        // This provider always asks for the login; the encryption stays as
        // set, and the login itself makes it required.
        c.autenticar = true;
    } else if (conta.contains(QStringLiteral("uol"))) {
        c.tlsV1 = true;
    } else if (conta.contains(QStringLiteral("news"))) {
        c.tlsV1 = true;
        // With ssl set, turning STARTTLS off selects TLS from the first byte; without ssl, a login
        // still makes STARTTLS required, except on port 465.
        c.starttls = false;
        c.usuarioSmtp = true;
    } else if (conta.contains(QStringLiteral("bol"))) {
    } else if (conta.contains(QStringLiteral("hotmail"))) {
        c.tlsV1 = true;
    }
    return c;
}

bool TEnviarEmail::Validar()
{
    // Cleared first, so that a successful check leaves no message from an earlier one. When
    // several fields are blank only the first is reported, in the order host, user, password.
    UltimoErro.clear();
    if ((!HostSMTP.trimmed().isEmpty() || !HostPOP.trimmed().isEmpty()) && !Usuario.trimmed().isEmpty() &&
        !Senha.trimmed().isEmpty()) {
        if (ValidarEmail(Usuario))
            return true;
        UltimoErro = QStringLiteral("E-mail do usuário inválido: ") + Usuario;
        return false;
    }
    if (HostSMTP.trimmed().isEmpty() && HostPOP.trimmed().isEmpty())
        UltimoErro = QStringLiteral("Host em branco");
    else if (Usuario.trimmed().isEmpty())
        UltimoErro = QStringLiteral("E-mail do usuário em branco");
    else
        UltimoErro = QStringLiteral("Senha do usuário em branco");
    return false;
}

// The scheme decides when TLS starts: port 465 gives "smtps", encrypted from the start, while port
// 587 with both ssl and starttls gives "smtp", upgraded by STARTTLS.
QString TEnviarEmail::url() const
{
    const ConfiguracaoConexao c = ConfigurarConexao();
    const QString scheme = c.tlsImplicito(Porta) ? QStringLiteral("smtps") : QStringLiteral("smtp");
    return QStringLiteral("%1://%2:%3").arg(scheme, HostSMTP.trimmed()).arg(Porta);
}

// Needs a live handle in curl_, which Preparar provides.
void TEnviarEmail::configurar()
{
    const ConfiguracaoConexao c = ConfigurarConexao();
    CURL* h = curl_->handle;
    curl_->url = url().toUtf8();
    kv::curl::easy_setopt(h, CURLOPT_URL, curl_->url.constData());
    kv::curl::easy_setopt(h, CURLOPT_ERRORBUFFER, curl_->error);
    // Keeps libcurl from using signals for its timeouts, which matters in a program with several
    // threads.
    kv::curl::easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    kv::curl::easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(TempoLimite));
    // This option counts in seconds: 20000 ms gives 20, and 500 ms, which would divide to 0, is
    // raised to 1.
    kv::curl::easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(qMax(1, TempoLimite / 1000)));
    // Required, never "try": with CURLUSESSL_ALL a server whose greeting
    // offers no STARTTLS ends the session before any AUTH is written.
    const bool cifrada = c.tlsImplicito(Porta) || c.starttlsExigido(Porta);
    kv::curl::easy_setopt(h, CURLOPT_USE_SSL, long(cifrada ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    if (cifrada && c.tlsV1)
        kv::curl::easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1));
    if (!ArquivoCA.isEmpty()) {
        curl_->ca = QFile::encodeName(ArquivoCA);
        kv::curl::easy_setopt(h, CURLOPT_CAINFO, curl_->ca.constData());
    }
    // Without authentication the handle never receives the credentials. The separate login is used
    // only where the account's branch asks for it and it is not blank.
    if (c.autenticar) {
        const QString login = c.usuarioSmtp && !UsuarioSmtp.trimmed().isEmpty() ? UsuarioSmtp : Usuario;
        curl_->user = login.toUtf8();
        curl_->password = Senha.toUtf8();
        kv::curl::easy_setopt(h, CURLOPT_USERNAME, curl_->user.constData());
        kv::curl::easy_setopt(h, CURLOPT_PASSWORD, curl_->password.constData());
    }
}

bool TEnviarEmail::Preparar()
{
    if (!Validar())
        return false;
    // A new handle replaces any earlier one, closing its connection, so no option of a previous
    // account carries over.
    curl_ = std::make_unique<Curl>();
    if (!curl_->handle) {
        curl_.reset();
        UltimoErro = QStringLiteral("Não foi possível iniciar o envio de e-mail");
        return false;
    }
    configurar();
    return true;
}

TErroConexao TEnviarEmail::Conectar()
{
    TErroConexao result;
    if (!Preparar()) {
        result.Mensagem = QStringLiteral("Erro - ") + UltimoErro;
        return result;
    }
    // A NOOP opens the connection, with its TLS and login, and leaves it open
    // for the messages that follow.
    CURL* h = curl_->handle;
    curl_->error[0] = '\0';
    kv::curl::easy_setopt(h, CURLOPT_CUSTOMREQUEST, "NOOP");
    kv::curl::easy_setopt(h, CURLOPT_NOBODY, 1L);
    const CURLcode code = kv::curl::easy_perform(h);
    // Both options are put back before the result is looked at; left in place, they would make the
    // next transfer another NOOP without a body instead of a message.
    kv::curl::easy_setopt(h, CURLOPT_CUSTOMREQUEST, nullptr);
    kv::curl::easy_setopt(h, CURLOPT_NOBODY, 0L);
    // The server refused or lacked the encryption that configurar required, so the user gets a
    // message of its own for this case.
    if (code == CURLE_USE_SSL_FAILED) {
        result.Mensagem = QStringLiteral("Erro - O servidor %1 (porta %2) não oferece conexão segura (TLS ou "
                                         "STARTTLS); a senha não é enviada sem criptografia.")
                              .arg(HostSMTP.trimmed())
                              .arg(Porta);
        return result;
    }
    if (code != CURLE_OK) {
        result.Mensagem = QStringLiteral("Erro - ") + curl_->failure(code);
        return result;
    }
    conectado_ = true;
    result.Conectado = true;
    return result;
}

bool TEnviarEmail::Desconectar()
{
    conectado_ = false;
    // Destroying the handle closes the connection; a second call finds nothing to destroy.
    curl_.reset();
    return true;
}

void TEnviarEmail::AdicionarAnexo(const QString& caminho)
{
    // Paths that differ only in case count as the same, so "Nota.PDF" is not added after
    // "nota.pdf".
    if (!Anexos.contains(caminho, Qt::CaseInsensitive))
        Anexos << caminho;
}

void TEnviarEmail::MontarMensagem(const QString& TipoConteudo, bool ImagemEmbutida,
                                  const QString& ArquivoImagem)
{
    Q_UNUSED(TipoConteudo);  // the message is always multipart/mixed
    // The parts are rebuilt from nothing, body first, so building twice does not double them.
    // Plain text lines, when there are any, take the place of the HTML.
    mensagem_.parts.clear();
    if (corpo_.isEmpty()) {
        mensagem_.parts.append(
            {QStringLiteral("text/html; charset=UTF-8"), Html.join(u'\n').toUtf8(), {}, {}});
    } else {
        mensagem_.parts.append({QStringLiteral("text/plain; charset=UTF-8"),
                                corpo_.join(QStringLiteral("\r\n")).toUtf8(),
                                {},
                                {}});
    }
    mensagem_.from = Usuario;
    mensagem_.to = MimeMessage::parseAddresses(Para);
    mensagem_.cc = CC.trimmed().isEmpty() ? QStringList() : MimeMessage::parseAddresses(CC);
    // The blind copies join only this list, which becomes the SMTP recipients, and not the message
    // itself, where they would be visible to the others.
    destinatarios_ = mensagem_.to + mensagem_.cc;
    if (!CCo.trimmed().isEmpty())
        destinatarios_ += MimeMessage::parseAddresses(CCo);
    // An address goes into an SMTP command line as it is: a line break in a
    // stored address would become a command of its own (another RCPT TO).
    // The fields are checked as typed or stored, before a "Name <address>"
    // is cut down to its address, so nothing around the brackets slips by.
    for (const QString& campo : {Para, CC, CCo})
        for (const QString& parte : campo.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
            if (std::any_of(parte.begin(), parte.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }))
                throw EnvioError(MimeMessage::addressProblem(parte.trimmed()));
    // The second check covers the sender and the addresses as parsed, which are the ones that go
    // to the server.
    for (const QString& endereco : QStringList{Usuario} + destinatarios_)
        if (const QString problema = MimeMessage::addressProblem(endereco); !problema.isEmpty())
            throw EnvioError(problema);
    mensagem_.subject = Assunto;
    // Files are read here and not at sending, so a missing or locked one stops the build, and
    // later changes to a file do not reach the message.
    for (const QString& path : Anexos) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw EnvioError(QStringLiteral("%1: %2").arg(path, file.errorString()));
        const QString name = QFileInfo(path).fileName();
        mensagem_.parts.append({MimeMessage::contentTypeOf(name), file.readAll(), name, {}});
    }
    if (ImagemEmbutida && !ArquivoImagem.trimmed().isEmpty()) {
        QFile file(ArquivoImagem);
        if (!file.open(QIODevice::ReadOnly))
            throw EnvioError(QStringLiteral("%1: %2").arg(ArquivoImagem, file.errorString()));
        const QString name = QFileInfo(ArquivoImagem).fileName();
        // A bitmap signature goes as what it is.
        const QString tipo = MimeMessage::contentTypeOf(name);
        // A name whose type is not an image is sent as JPEG. The name also fills the fourth field,
        // which stays empty for ordinary attachments.
        mensagem_.parts.append({tipo.startsWith(QLatin1String("image/")) ? tipo : QStringLiteral("image/jpeg"),
                                file.readAll(), name, name});
    }
    // Turns 0, 1, 2 into 5, 3, 1, since in mail headers 1 is the highest priority; other values
    // count as normal.
    mensagem_.priority = Prioridade == 0 ? 5 : Prioridade == 2 ? 1 : 3;
    mensagem_.readReceiptTo = ConfirmarLeitura ? Usuario : QString();
}

// When the transfer fails this throws with the built message still in place; Enviar clears it in
// its handler, and a direct caller has to do its own clearing or build again.
void TEnviarEmail::EnviarSemRetorno()
{
    if (conectado_ && curl_) {
        // A message without recipients goes nowhere: the server must not be
        // asked as if it could take it (it would answer some other command).
        if (destinatarios_.isEmpty()) {
            limparMensagem();
            throw EnvioError(QStringLiteral("Nenhum destinatário informado."));
        }
        CURL* h = curl_->handle;
        // The handle still points to the freed list until CURLOPT_MAIL_RCPT is set below, so no
        // transfer may run in between.
        if (curl_->recipients) {
            kv::curl::slist_free_all(curl_->recipients);
            curl_->recipients = nullptr;
        }
        for (const QString& r : destinatarios_) {
            const QByteArray address = "<" + r.toUtf8() + ">";
            curl_->recipients = kv::curl::slist_append(curl_->recipients, address.constData());
        }
        curl_->from = "<" + Usuario.toUtf8() + ">";
        curl_->upload = mensagem_.toBytes();
        // Without this reset the read callback would start at the end of the previous message.
        curl_->sent = 0;
        curl_->error[0] = '\0';
        kv::curl::easy_setopt(h, CURLOPT_MAIL_FROM, curl_->from.constData());
        kv::curl::easy_setopt(h, CURLOPT_MAIL_RCPT, curl_->recipients);
        kv::curl::easy_setopt(h, CURLOPT_READFUNCTION, &Curl::read);
        kv::curl::easy_setopt(h, CURLOPT_READDATA, curl_.get());
        kv::curl::easy_setopt(h, CURLOPT_UPLOAD, 1L);
        kv::curl::easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(curl_->upload.size()));
        const CURLcode code = kv::curl::easy_perform(h);
        kv::curl::easy_setopt(h, CURLOPT_UPLOAD, 0L);
        if (code != CURLE_OK)
            throw EnvioError(curl_->failure(code));
    }
    limparMensagem();
}

// The reason for a failure is not kept here; a caller that needs the text uses EnviarSemRetorno.
// Exceptions of other kinds pass through.
bool TEnviarEmail::Enviar()
{
    try {
        EnviarSemRetorno();
        return true;
    } catch (const EnvioError&) {
        limparMensagem();
        return false;
    }
}

// Emptying the plain text lines lets the next message go back to HTML unless new lines are added.
void TEnviarEmail::limparMensagem()
{
    mensagem_ = MimeMessage();
    corpo_.clear();
    destinatarios_.clear();
}

// This also drops the parts already built, the body among them, so MontarMensagem has to run again
// before the next send. LimparHtml does the same.
void TEnviarEmail::LimparAnexos()
{
    Anexos.clear();
    mensagem_.parts.clear();
}

void TEnviarEmail::LimparHtml()
{
    Html.clear();
    mensagem_.parts.clear();
}

}  // namespace kv::finance_collection
