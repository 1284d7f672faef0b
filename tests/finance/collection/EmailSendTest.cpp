/*
 * Sends mail through the form, or through TEnviarEmail directly, to an SMTP peer on this machine,
 * then compares the form's log with what the peer received. SetUp fills the global company
 * settings and user that the form reads; send adds the port and certificate of a peer that must
 * already be started, fills the form and presses its button. Most of the cases concern the login
 * and its encryption: a password may leave only after TLS, and a failure must appear in the log.
 * The last two tests need neither database nor peer and check the choice of connection and the
 * address rules.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "common/EmailComposition.h"
#include "common/PasswordScrambler.h"
#include "finance/collection/MimeMessage.h"
#include "finance/collection/TEnviarEmail.h"
#include "finance/collection/forms/TFrm_Email.h"
#include "platform/AppPaths.h"
#include "platform/Secrets.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "support/SmtpTestPeer.h"
#include "support/TestEnvironment.h"

#include "users/TDadosUsuario.h"
#include "users/forms/TFrmUsuFiles.h"
#include <QLineEdit>
#include <QPlainTextEdit>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace kv::finance_collection {

namespace {

// The company settings and the logged-in user are global objects shared with other tests, so
// whatever SetUp writes into them TearDown has to clear.
class EmailSendTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The messages are put together in an "Email" folder beside the
        // program: here, under the test's home, under the program's own name.
        setExecutablePathForTesting(QDir(home()).filePath(QFileInfo(executablePath()).fileName()));
        // Must be set before CodificarSenha is called below and stay set during the test, since
        // the form needs the same key to recover the password.
        qputenv("KORVANE_SCRAMBLING_KEY", "77");
        users::frmUsuFiles();  // the holder of the logged-in user the form reads
        // The name holds <, > and & so that a body built without escaping would be noticed. EM_SSL
        // is set in the table, not in the settings object, which is why tests change it with an
        // update.
        exec(QStringLiteral("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ, EM_SSL) values "
                            "('0001', 'Ferragens <Silva> & Filhos', '12345678000195', 'S')"));
        ConfiguracaoEmpresa& empresa = configuracaoEmpresa();
        empresa.CECODEMP = QStringLiteral("0001");
        empresa.EM_SMTP = QStringLiteral("127.0.0.1");
        empresa.EM_POP.clear();
        empresa.EM_AUTENTICACAO = QStringLiteral("S");
        users::TDadosUsuario& usuario = users::dadosUsuario();
        usuario.Conta = QStringLiteral("vendas%korvane.test");
        // Stored scrambled, as the form expects it. The peer is given the clear text, so a login
        // succeeds only if the password is recovered correctly.
        usuario.SenhaEmail = CodificarSenha(QStringLiteral("s3cr3t"), Secrets::scramblingKey());
        anexo1 = home() + QStringLiteral("/relatorio.pdf");
        anexo2 = home() + QStringLiteral("/dados.bin");
        QByteArray bytes;
        // 7 and 256 have no common factor, so i * 7 % 256 passes through all 256 byte values
        // before repeating. The data thus includes zeros, bare line breaks and bytes above 127.
        for (int i = 0; i < 5000; ++i)
            bytes.append(char(i * 7 % 256));
        write(anexo1, "%PDF-1.4\r\n" + bytes);
        // A dot alone on a line ends the message in SMTP, so this file would be cut short if it
        // travelled unencoded. The three zeros at the end would be lost by code that treats the
        // data as a C string.
        write(anexo2, bytes + "\r\n.\r\n" + QByteArray(3, '\0'));
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        users::dadosUsuario().Conta.clear();
        users::dadosUsuario().SenhaEmail.clear();
        qunsetenv("KORVANE_SCRAMBLING_KEY");
        setExecutablePathForTesting({});
        DatabaseTest::TearDown();
    }
    // ASSERT_TRUE needs a function that returns void. A failure here leaves this function only and
    // does not stop SetUp.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as empty.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Call it after peer.start, because the port and the certificate are taken from the peer here.
    // The certificate is handed over as the authority to check against, so that TLS with this peer
    // can be verified.
    void send(TFrm_Email& form, const kv::test::SmtpTestPeer& peer)
    {
        configuracaoEmpresa().porta = peer.port();
        form.ArquivoCA = peer.certificate();
        form.TipoAnexo = 1;
        form.Anexo1 = anexo1;
        form.Anexo2 = anexo2;
        form.ListaAnexo1 = {anexo1.toUpper() == anexo1 ? anexo1 : anexo1};  // the same file handed twice
        // Activated by hand, with the attachments already set. The edits are filled afterwards, so
        // nothing done on activation can overwrite them.
        form.FormActivate();
        kv::test::control<QLineEdit>(form, "EditPara")->setText(QStringLiteral("cliente@example.com.br"));
        kv::test::control<QLineEdit>(form, "EditCC")->setText(QStringLiteral("copia@example.com.br"));
        kv::test::control<QLineEdit>(form, "editAssunto")->setText(QStringLiteral("Relatório de vendas"));
        form.BtBtnEnviarClick();
    }
    QString anexo1, anexo2;
};

TEST_F(EmailSendTest, SendsWithStartTlsLoginAndBothAttachments)
{
    kv::test::SmtpTestPeer peer;
    // By their effect in these tests, the options are: TLS offered, the user, the password the
    // peer expects, and whether it refuses the mail.
    ASSERT_TRUE(peer.start({true, QStringLiteral("vendas@korvane.test"), QStringLiteral("s3cr3t"), false}))
        << peer.error().toStdString();
    TFrm_Email form;
    send(form, peer);
    const QString log = kv::test::control<QPlainTextEdit>(form, "mXml")->toPlainText();
    EXPECT_TRUE(log.startsWith(QStringLiteral(">>> INICIO <<<"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(">>> FIM <<<"))) << log.toStdString();
    // The log is shown to the user, so the password must not appear in it even when the send
    // succeeds.
    EXPECT_FALSE(log.contains(QStringLiteral("s3cr3t")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("Rotina de envio de e-mail encerrada.")));

    ASSERT_EQ(peer.messages().size(), 1);
    // Compares whole contents, so a changed, lost or added byte fails, including in the file with
    // the lone dot and the zeros.
    EXPECT_EQ(peer.file(0, "attachments/relatorio.pdf"), read(anexo1));
    EXPECT_EQ(peer.file(0, "attachments/dados.bin"), read(anexo2));
    // Attached once although handed twice.
    EXPECT_EQ(peer.file(0, "message.eml").count("filename=\"relatorio.pdf\""), 1);
    const QByteArray html = peer.file(0, "body.html");
    // The company's name must appear escaped and its 14 digits punctuated, 12345678000195 becoming
    // 12.345.678/0001-95.
    EXPECT_TRUE(html.contains("Ferragens &lt;Silva&gt; &amp; Filhos")) << html.toStdString();
    EXPECT_TRUE(html.contains("12.345.678/0001-95"));
    EXPECT_FALSE(html.contains("<Silva>"));

    const QJsonObject envelope = QJsonDocument::fromJson(peer.file(0, "envelope.json")).object();
    EXPECT_EQ(envelope.value("from").toString(), QStringLiteral("vendas@korvane.test"));
    // The envelope lists the copy address after the main one: both need their own recipient
    // command.
    EXPECT_EQ(envelope.value("rcpt").toVariant().toStringList(),
              QStringList({"cliente@example.com.br", "copia@example.com.br"}));
    EXPECT_EQ(envelope.value("subject").toString(), QStringLiteral("Relatório de vendas"));
    EXPECT_TRUE(envelope.value("tls").toBool());
    EXPECT_TRUE(envelope.value("authenticated").toBool());
}

// The peer takes the connection and then refuses the mail. The log must show the attempt and the
// server's 550, and must not show the closing mark of a successful send.
TEST_F(EmailSendTest, RefusedSendIsLoggedAsAFailure)
{
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, true})) << peer.error().toStdString();
    // Both encryption and login are switched off because this peer offers neither; with a login
    // required, the run would end at the connection and never reach the refusal.
    exec(QStringLiteral("update EMPRESAS set EM_SSL = 'N'"));
    configuracaoEmpresa().EM_AUTENTICACAO = QStringLiteral("N");
    TFrm_Email form;
    send(form, peer);
    const QString log = kv::test::control<QPlainTextEdit>(form, "mXml")->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Enviando e-mail.")));
    EXPECT_TRUE(log.contains(QStringLiteral("Ocorreu um erro: "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("550"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral(">>> FIM <<<")));
    EXPECT_TRUE(peer.messages().isEmpty());
}

// A line break inside a stored address (a client's e-mail read from the
// database) must not become an SMTP command of its own: the message is
// refused naming the address, and the peer sees no recipient at all.
TEST_F(EmailSendTest, AnAddressWithALineBreakIsRefusedBeforeAnyCommand)
{
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    // In turn: a whole command after a line break, a bare line feed, a space, a doubled @ and a
    // DEL character.
    const char* bad[] = {"cliente@example.com.br\r\nRCPT TO:<intruso@example.com>",
                         "cliente@example.com.br\nintruso@example.com", "cli ente@example.com.br",
                         "cliente@@example.com.br", "cliente@example.com.br\x7f"};
    for (const char* address : bad) {
        // A new sender and connection for each address, so that a refused one leaves nothing
        // behind for the next.
        TEnviarEmail sender;
        sender.HostSMTP = QStringLiteral("127.0.0.1");
        sender.Porta = peer.port();
        sender.Usuario = QStringLiteral("vendas@korvane.test");
        sender.Senha = QStringLiteral("x");
        sender.EmailConta = sender.Usuario;
        ASSERT_TRUE(sender.Conectar().Conectado) << address;
        // The main recipient is valid and the bad address sits in the blind copy, so checking Para
        // alone would not be enough.
        sender.Para = QStringLiteral("bom@example.com.br");
        sender.CCo = QString::fromUtf8(address);
        sender.Assunto = QStringLiteral("Boleto");
        // Either call may be the one that throws; the failure line is reached only when both
        // accept the address.
        try {
            sender.MontarMensagem(QStringLiteral("multipart/mixed"));
            sender.EnviarSemRetorno();
            ADD_FAILURE() << "sent to " << address;
        } catch (const EnvioError& e) {
            // All five addresses begin with "cli", so this prefix shows that the error quotes the
            // bad address and not the valid one.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Endereço de e-mail inválido: \"cli")))
                << e.message().toStdString();
            // The quoted address must not carry its line break into the error text, which has to
            // stay on one line.
            EXPECT_FALSE(e.message().contains(u'\n')) << e.message().toStdString();
        }
        sender.Desconectar();
    }
    EXPECT_TRUE(peer.messages().isEmpty());
    // An empty string means that there is no problem, so ordinary addresses must still pass.
    EXPECT_EQ(kv::finance_collection::MimeMessage::addressProblem(QStringLiteral("a.b@example.com.br")), QString());
}

// The peer expects "outra" while the user's password is "s3cr3t". The log wording differs from
// that of a refused mail: here the error is reported for the connection, and no message is sent.
TEST_F(EmailSendTest, WrongPasswordFailsTheConnection)
{
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({true, QStringLiteral("vendas@korvane.test"), QStringLiteral("outra"), false}))
        << peer.error().toStdString();
    TFrm_Email form;
    send(form, peer);
    const QString log = kv::test::control<QPlainTextEdit>(form, "mXml")->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Ocorreu um erro na conexão: Erro - "))) << log.toStdString();
    EXPECT_TRUE(peer.messages().isEmpty());
}

// The login never goes in clear: an account whose address holds a provider
// word ("rodrigo" holds "ig") sends it after STARTTLS like any other, also
// when the company did not ask for encryption, to a peer that would take it
// in clear.
TEST_F(EmailSendTest, TheLoginGoesOnlyAfterTlsForEveryAccount)
{
    for (const char* ssl : {"S", "N"}) {
        for (const char* conta : {"rodrigo%korvane.test", "vendas%korvane.test"}) {
            SCOPED_TRACE(std::string(conta) + " EM_SSL=" + ssl);
            // The peer is configured with the real address, the form with the stored one that has
            // %.
            const QString endereco = QString::fromLatin1(conta).replace(u'%', u'@');
            kv::test::SmtpTestPeer peer;
            kv::test::SmtpTestPeer::Options options{true, endereco, QStringLiteral("s3cr3t"), false};
            // Makes the peer accept a login without TLS too. If it insisted on TLS, the result
            // could come from its refusal and not from the client's own order of steps.
            options.tlsOptional = true;
            ASSERT_TRUE(peer.start(options)) << peer.error().toStdString();
            exec(QStringLiteral("update EMPRESAS set EM_SSL = '%1'").arg(QLatin1String(ssl)));
            users::dadosUsuario().Conta = QString::fromLatin1(conta);
            TFrm_Email form;
            send(form, peer);
            const QString log = kv::test::control<QPlainTextEdit>(form, "mXml")->toPlainText();
            // Exactly one attempt, made under TLS: an earlier try in clear would appear as another
            // entry.
            EXPECT_EQ(peer.authAttempts(), QStringList{"tls"}) << log.toStdString();
            ASSERT_EQ(peer.messages().size(), 1) << log.toStdString();
            const QJsonObject envelope = QJsonDocument::fromJson(peer.file(0, "envelope.json")).object();
            EXPECT_TRUE(envelope.value("tls").toBool());
            EXPECT_TRUE(envelope.value("authenticated").toBool());
        }
    }
}

// A server that offers no encryption gets no password: the connection is
// refused naming the server, before any AUTH, whatever the account.
TEST_F(EmailSendTest, AServerWithoutTlsIsRefusedBeforeTheLogin)
{
    for (const char* ssl : {"S", "N"}) {
        for (const char* conta : {"rodrigo%korvane.test", "vendas%korvane.test"}) {
            SCOPED_TRACE(std::string(conta) + " EM_SSL=" + ssl);
            const QString endereco = QString::fromLatin1(conta).replace(u'%', u'@');
            kv::test::SmtpTestPeer peer;
            // The peer knows the right user and password but offers no TLS, so only the client's
            // own rule keeps the login from being sent.
            ASSERT_TRUE(peer.start({false, endereco, QStringLiteral("s3cr3t"), false})) << peer.error().toStdString();
            exec(QStringLiteral("update EMPRESAS set EM_SSL = '%1'").arg(QLatin1String(ssl)));
            users::dadosUsuario().Conta = QString::fromLatin1(conta);
            TFrm_Email form;
            send(form, peer);
            const QString log = kv::test::control<QPlainTextEdit>(form, "mXml")->toPlainText();
            // The text names the server and the port, which changes with each peer, and says that
            // the password was not sent.
            EXPECT_TRUE(log.contains(QStringLiteral("Ocorreu um erro na conexão: Erro - O servidor 127.0.0.1 (porta %1) "
                                                    "não oferece conexão segura (TLS ou STARTTLS); a senha não é "
                                                    "enviada sem criptografia.")
                                         .arg(peer.port())))
                << log.toStdString();
            EXPECT_TRUE(peer.authAttempts().isEmpty());
            EXPECT_TRUE(peer.messages().isEmpty());
        }
    }
}

// No peer is started, since the missing user must stop the send before any connection.
TEST_F(EmailSendTest, MissingAccountStopsBeforeConnecting)
{
    users::dadosUsuario().Conta.clear();
    TFrm_Email form;
    kv::test::control<QLineEdit>(form, "EditPara")->setText(QStringLiteral("cliente@example.com.br"));
    // Queued before the click, because the form asks about the empty subject while the click is
    // being handled. Yes fills in the default subject; that question and the error make the two
    // boxes counted below.
    boxes_->reply(MessageButton::Yes);  // default subject
    form.BtBtnEnviarClick();
    EXPECT_EQ(kv::test::control<QLineEdit>(form, "editAssunto")->text(),
              QStringLiteral("Conforme combinado estou enviando arquivo."));
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(
        boxes_->last().text,
        QStringLiteral("Para enviar email é necessário antes configurar o Usuário, Senha e um servidor de "
                       "SMTP.\rUsuário inválido"));
    // The account is still missing, yet the message is now about the recipient, so the recipient
    // is checked first. The subject was filled by the first click.
    kv::test::control<QLineEdit>(form, "EditPara")->clear();
    form.BtBtnEnviarClick();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Informe um Destinatário para enviar o email!"));
}

TEST(TEnviarEmailTest, ProviderWordsChooseTheConnection)
{
    TEnviarEmail s;
    // Login is switched off here, yet autenticar comes out true below because "digital" contains
    // "ig".
    s.Autenticar = false;
    s.UsarSSL = true;
    s.UsarTLS = true;
    s.EmailConta = QStringLiteral("joao.digital@empresa.com.br");  // "ig" in the local part
    ConfiguracaoConexao c = s.ConfigurarConexao();
    EXPECT_TRUE(c.autenticar);  // always logs in, and so always encrypts
    EXPECT_TRUE(c.ssl);
    EXPECT_TRUE(c.starttlsExigido(587));
    // Switching both options off doesn't remove the encryption for such an account. Port 587 still
    // requires STARTTLS, while on 465 the connection is encrypted from the start and STARTTLS is
    // not asked for.
    s.UsarSSL = s.UsarTLS = false;
    c = s.ConfigurarConexao();
    EXPECT_TRUE(c.starttlsExigido(587));
    EXPECT_TRUE(c.tlsImplicito(465));
    EXPECT_FALSE(c.starttlsExigido(465));
    s.UsarSSL = s.UsarTLS = true;
    // Without a provider word the options count: login stays off and ssl follows UsarSSL. tlsV1
    // stays false even with UsarTLS on, and becomes true for the hotmail address below.
    s.EmailConta = QStringLiteral("vendas@empresa.com.br");
    c = s.ConfigurarConexao();
    EXPECT_TRUE(c.ssl);
    EXPECT_FALSE(c.tlsV1);
    EXPECT_FALSE(c.autenticar);
    s.EmailConta = QStringLiteral("x@hotmail.com");
    EXPECT_TRUE(s.ConfigurarConexao().tlsV1);
}

TEST(TEnviarEmailTest, AddressRulesAndChecks)
{
    // The empty string is in the accepted list: for the class method, a blank address is not an
    // error.
    for (const char* good : {"joao.silva@empresa.com.br", "a1@b.co", ""})
        EXPECT_TRUE(TEnviarEmail::ValidarEmail(QString::fromLatin1(good))) << good;
    for (const char* bad : {"joao.@empresa.com", "a@@b.com", "a@b..com", "-a@b.com", "a@b.com.", "a b@c.com",
                            "a@.com", "a@b,com"})
        EXPECT_FALSE(TEnviarEmail::ValidarEmail(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(ValidarEmail(QString()));
    EXPECT_FALSE(ValidarEmail(QStringLiteral("a@com.br")));

    // Validar stops at a problem and leaves its text in UltimoErro. The host is reported first;
    // with host and user filled in, the missing password comes next.
    TEnviarEmail s;
    EXPECT_FALSE(s.Validar());
    EXPECT_EQ(s.UltimoErro, QStringLiteral("Host em branco"));
    s.HostSMTP = QStringLiteral("127.0.0.1");
    s.Usuario = QStringLiteral("a@b.com");
    EXPECT_FALSE(s.Validar());
    EXPECT_EQ(s.UltimoErro, QStringLiteral("Senha do usuário em branco"));
    // Paths are compared without regard to case, so these two count as one attachment.
    s.AdicionarAnexo(QStringLiteral("/tmp/A.pdf"));
    s.AdicionarAnexo(QStringLiteral("/tmp/a.PDF"));
    EXPECT_EQ(s.Anexos.size(), 1);
    EXPECT_EQ(
        JuntarEmailsValidos({{"a@b.com", "S", "N"}, {"c@d.com", "S", "S"}, {"", "", ""}, {"e@f.com", "", ""}},
                            QStringLiteral("a@b.com")),
        QStringLiteral(";c@d.com"));
}

}  // namespace

}  // namespace kv::finance_collection
