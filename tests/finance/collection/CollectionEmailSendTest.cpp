/*
 * Follows a whole send from the selections to its effects: the messages recorded by a local SMTP
 * peer, the marks in CLITITULOS, the files on disk and the log. Tests add contacts and titles,
 * call the fixture's enviar and compare these results with each other. Files are made in the
 * user's work folder and moved to its Enviados subfolder once sending has been tried, even when no
 * message got through. Bad account settings stop the send earlier and leave the files where they
 * were made. The last test needs no database and checks how recipient addresses are joined.
 */
#include "CollectionEmailFixture.h"

#include "common/EmailComposition.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

namespace kv::finance_collection::test {

namespace {

class CollectionEmailSendTest : public CollectionEmailFixture {
protected:
    QString corpo(const kv::test::SmtpTestPeer& peer, int mensagem)
    {
        return QString::fromUtf8(peer.file(mensagem, QStringLiteral("body.txt")));
    }
    // Stores a small generated picture as user 7's signature, encoded in the format named.
    void assinatura(const char* formato)
    {
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, formato);
        // The user may or may not exist and the helper is called more than once in a test, hence
        // update or insert. The picture follows as a bound value because it is binary.
        exec("UPDATE OR INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'COBRANCA') MATCHING (US_REGISTRO)");
        insert("UPDATE USUARIOS SET US_ASSINATURA_EMAIL = ? WHERE US_REGISTRO = 7", {bytes});
    }
};

// A boleto and an invoice of one client go in one message with both files,
// byte for byte; the titles are marked sent today and the files filed.
TEST_F(CollectionEmailSendTest, OneClientGetsOneMessageWithItsBoletoAndInvoice)
{
    // Title 101 is open and gives 000101.PDF and F000101.PDF; 102 is settled and gives F000102.PDF
    // alone. That makes three files in one message.
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    contato(1, 1, QStringLiteral("financeiro@pagador.com.br"), "S", "S");
    titulo(101, 1, 20, "000101");
    titulo(102, 1, 20, "000102", "0001", "S");  // settled: an invoice, never a boleto
    filtro.cliente = 1;
    ASSERT_TRUE(enviar(&peer));

    ASSERT_EQ(peer.messages().size(), 1);
    EXPECT_EQ(destinatarios(peer, 0), QStringList{"financeiro@pagador.com.br"});
    EXPECT_EQ(envelope(peer, 0).value("from").toString(), QStringLiteral("cobranca@korvane.test"));
    EXPECT_EQ(envelope(peer, 0).value("subject").toString(), QStringLiteral("Cobrança de março"));
    const QString enviados = pastaEmail() + QStringLiteral("Enviados/");
    EXPECT_EQ(arquivosEm(enviados), QStringList({"000101.PDF", "F000101.PDF", "F000102.PDF"}));
    EXPECT_TRUE(arquivosEm(pastaEmail()).isEmpty());
    // The filed copy is compared with the attachment received, which shows that moving and mailing
    // a file leaves its bytes as they were.
    for (const QString& nome : arquivosEm(enviados)) {
        const QByteArray bytes = ler(enviados + nome);
        EXPECT_TRUE(bytes.startsWith("%PDF")) << nome.toStdString();
        EXPECT_EQ(peer.file(0, QStringLiteral("attachments/") + nome), bytes) << nome.toStdString();
    }
    for (int t : {101, 102}) {
        EXPECT_EQ(enviado(t), QStringLiteral("S"));
        EXPECT_EQ(dataEnvio(t), QDate::currentDate());
    }
    // The contact takes both kinds, so nothing is logged and the log question is not asked; the
    // single Yes queued by enviar is enough.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(logMostrado, 0);
    EXPECT_TRUE(envio.Historico.contains(QStringLiteral(">>> FIM <<<")));
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Envio de email finalizado"));
}

// The plain body exactly, with the plural marks for three files and the MD5
// of each; the data lines name the client and the company of the first file.
TEST_F(CollectionEmailSendTest, ThePlainBodyCarriesTheDataLinesAndEachFilesDigest)
{
    // Covers both wordings of the body: client 1 gets three files and the plural marks, client 2
    // one file and the singular.
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    contato(1, 1, QStringLiteral("financeiro@pagador.com.br"), "S", "S");
    // Takes no boletos, but title 201 is settled and gives only an invoice, so no log entry
    // arises.
    contato(2, 1, QStringLiteral("ana@lojadaana.com.br"), "N", "S");
    titulo(101, 1, 20, "000101");
    titulo(301, 1, 0, "000301", "0002", "S");  // another company's invoice of the same client
    titulo(201, 2, 0, "000201", "0001", "S");
    ASSERT_TRUE(enviar(&peer));

    ASSERT_EQ(peer.messages().size(), 2);  // one per client
    const QString enviados = pastaEmail() + QStringLiteral("Enviados/");
    // Lines of the body end in a single carriage return, without a line feed.
    const QChar cr(13);
    // Computes the digest from the filed copy, so it also shows that the digest in the body fits
    // the file as it is kept.
    auto md5 = [&](const QString& nome) { return nome + QStringLiteral(" - ") + CalcularMd5Arquivo(enviados + nome); };
    // The full stop after the first sentence is added by the body; the fixture's message has none.
    // The issuer is the company of 000101.PDF, the first file, although F000301.PDF belongs to
    // company 0002.
    const QString esperado1 =
        QStringLiteral("Prezado cliente, seguem os documentos.") + cr + cr +
        QStringLiteral("Emitente: EMPRESA MODELO LTDA") + cr + QStringLiteral("Cliente: CLIENTE PAGADOR SA") + cr +
        QStringLiteral("CNPJ: 98.765.432/0001-98") + cr + cr +
        QStringLiteral("CRC/MD5 do(s) 3 documento(s)  anexado(s) : ") + cr + cr + md5("000101.PDF") + cr +
        md5("F000101.PDF") + cr + md5("F000301.PDF") + cr + cr + envio.EnderecoValidador + cr + cr +
        QStringLiteral("Segue o(s)  arquivo(s)  em anexo ...");
    EXPECT_EQ(corpo(peer, 0), esperado1);
    const QString esperado2 =
        QStringLiteral("Prezado cliente, seguem os documentos.") + cr + cr +
        QStringLiteral("Emitente: EMPRESA MODELO LTDA") + cr + QStringLiteral("Cliente: ANA COMPRADORA") + cr +
        QStringLiteral("CNPJ: 123.456.789-09") + cr + cr + QStringLiteral("CRC/MD5 do documento  anexado : ") + cr +
        cr + md5("F000201.PDF") + cr + cr + envio.EnderecoValidador + cr + cr +
        QStringLiteral("Segue o  arquivo  em anexo ...");
    EXPECT_EQ(corpo(peer, 1), esperado2);
    EXPECT_EQ(destinatarios(peer, 1), QStringList{"ana@lojadaana.com.br"});
    for (int t : {101, 301, 201})
        EXPECT_EQ(enviado(t), QStringLiteral("S")) << t;
}

// Contacts that take only invoices get the invoice files, not the boletos;
// a contact whose address ends another one's is still a recipient of its own.
TEST_F(CollectionEmailSendTest, RecipientsFollowTheKindOfEachFile)
{
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    // The second address is the tail of the first, so a plain text search would take it as already
    // present. The third is the first in capitals and must not be added again.
    contato(1, 1, QStringLiteral("joana@pagador.com.br"), "S", "N");
    contato(1, 2, QStringLiteral("ana@pagador.com.br"), "N", "S");
    contato(1, 3, QStringLiteral("JOANA@pagador.com.br"), "S", "S");
    titulo(101, 1, 20, "000101");
    // Two questions are expected: the contact without boletos leaves a log entry, so the log is
    // offered at the end.
    boxes_->reply(MessageButton::Yes);  // the confirmation
    boxes_->reply(MessageButton::Yes);  // the log offered at the end
    ASSERT_TRUE(enviar(&peer));
    ASSERT_EQ(peer.messages().size(), 1);
    // The order is that in which the files add them: the boleto brings joana, then the invoice
    // brings ana.
    EXPECT_EQ(destinatarios(peer, 0), QStringList({"joana@pagador.com.br", "ana@pagador.com.br"}));
    // Only the invoice-only contact was left out of the boleto, and said so.
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first().mensagem, QStringLiteral("Contatos do cliente não recebem email de boleto."));
    EXPECT_EQ(logMostrado, 1);
}

// Two ways of not being sent: an address refused before any message is made, and a message refused
// by the server. Only the first one leaves log entries.
TEST_F(CollectionEmailSendTest, RefusedContactsAndRefusedMessagesLeaveTheTitlesUnmarked)
{
    {
        kv::test::SmtpTestPeer peer;
        ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
        contato(2, 1, QStringLiteral("sem-arroba.com.br"), "S", "S");
        titulo(201, 2, 20, "000201");
        boxes_->reply(MessageButton::Yes);  // the confirmation (enviar adds it first)
        boxes_->reply(MessageButton::No);
        ASSERT_TRUE(enviar(&peer));
        EXPECT_TRUE(peer.messages().isEmpty());
        EXPECT_NE(enviado(201), QStringLiteral("S"));
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.first().fu_codigo, 2);
        EXPECT_EQ(log.first().mensagem, QStringLiteral("Email inválido (sem-arroba.com.br)."));
        // The question is searched for among all boxes shown, so its place in the sequence does
        // not matter.
        bool perguntou = false;
        for (const MessageRequest& m : boxes_->shown())
            perguntou |= m.text == QStringLiteral("Existem logs gerados. Deseja visualizar?") && m.caption == "Aviso";
        EXPECT_TRUE(perguntou);
        EXPECT_EQ(logMostrado, 0);  // answered No
        // The files are filed although no message went out; only the mark on the title tells
        // whether it was sent.
        EXPECT_EQ(arquivosEm(pastaEmail() + "Enviados/"), QStringList({"000201.PDF", "F000201.PDF"}));
    }
    // Started with the last flag true, this peer refuses the message.
    kv::test::SmtpTestPeer recusa;
    ASSERT_TRUE(recusa.start({false, {}, {}, true})) << recusa.error().toStdString();
    contato(1, 1, QStringLiteral("financeiro@pagador.com.br"), "S", "S");
    titulo(101, 1, 20, "000101");
    // Leaves out client 2, whose bad address would add entries to the log that must stay empty.
    filtro.cliente = 1;
    log.clear();
    ASSERT_TRUE(enviar(&recusa));
    // Neither the mark nor the date may be written before the server has accepted the message.
    EXPECT_NE(enviado(101), QStringLiteral("S"));
    EXPECT_TRUE(dataEnvio(101).isNull());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(QFile::exists(pastaEmail() + "Enviados/000101.PDF"));
}

// A server that cannot be reached is a status line: nothing is marked, the
// files are filed and the log is offered; the password shows nowhere.
TEST_F(CollectionEmailSendTest, AConnectionThatFailsIsOnlyAStatusLine)
{
    contato(1, 1, QStringLiteral("financeiro@pagador.com.br"), "S", "S");
    // Present for its log entry: the failed connection is not logged itself, and without an entry
    // the log would not be offered.
    contato(2, 1, QStringLiteral("sem-arroba.com.br"), "S", "S");
    titulo(101, 1, 20, "000101");
    titulo(201, 2, 20, "000201");
    // Kept by enviar, which is called here without a peer.
    configuracaoEmpresa().porta = 1;  // nobody listens there
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::Yes);
    ASSERT_TRUE(enviar(nullptr, true, false));
    const QString historico = envio.Historico.join(u'\n');
    EXPECT_TRUE(historico.contains("Ocorreu um erro na conexão: Erro - ")) << historico.toStdString();
    EXPECT_FALSE(historico.contains("Conectado."));
    // The history includes the error text of the connection, which must not carry the decoded
    // password along.
    EXPECT_FALSE(historico.contains("s3cr3t"));
    EXPECT_NE(enviado(101), QStringLiteral("S"));
    EXPECT_EQ(arquivosEm(pastaEmail() + "Enviados/"), QStringList({"000101.PDF", "000201.PDF"}));
    EXPECT_EQ(logMostrado, 1);
}

// A message accepted whose titles cannot be marked says so in the status and the log.
TEST_F(CollectionEmailSendTest, AMarkingThatFailsIsShownInTheStatusAndTheLog)
{
    exec("CREATE EXCEPTION E_SEM_MARCA 'marca recusada'");
    // Fails just the update that sets the mark to 'S', so adding the title still works and the
    // error comes after the message has been accepted.
    exec("CREATE TRIGGER TG_SEM_MARCA FOR CLITITULOS BEFORE UPDATE AS BEGIN "
         "IF (NEW.TI_ENVIADOPOREMAIL = 'S') THEN EXCEPTION E_SEM_MARCA; END");
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    contato(1, 1, QStringLiteral("financeiro@pagador.com.br"), "S", "S");
    titulo(101, 1, 20, "000101");
    ASSERT_TRUE(enviar(&peer, true, false));
    // The message is out and cannot be called back, so the failed mark has to be reported: the
    // title would otherwise look unsent without explanation.
    EXPECT_EQ(peer.messages().size(), 1);
    EXPECT_NE(enviado(101), QStringLiteral("S"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().mensagem.startsWith("Não foi possível marcar como enviados os títulos 101: "))
        << log.first().mensagem.toStdString();
    // The database's own error text is passed on after the list of titles.
    EXPECT_TRUE(log.first().mensagem.contains("marca recusada"));
    EXPECT_TRUE(envio.Historico.filter("Não foi possível marcar").size() == 1);
}

// With the signature, the body is HTML naming the picture by its content id,
// and the picture goes with the message under the name of the file written.
TEST_F(CollectionEmailSendTest, TheSignatureGoesAsAnEmbeddedPictureOfTheFileWritten)
{
    // The two formats show that the file extension and the content type follow the stored picture.
    for (const char* formato : {"JPG", "BMP"}) {
        SCOPED_TRACE(formato);
        kv::test::SmtpTestPeer peer;
        ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
        // Each round uses the same contact and title numbers, so the rows of the round before have
        // to go first.
        exec("DELETE FROM CLICONTATOS");
        exec("DELETE FROM CLITITULOS");
        contato(1, 1, QStringLiteral("financeiro@pagador.com.br"), "S", "S");
        titulo(101, 1, 20, "000101");
        assinatura(formato);
        envio.Assinatura = true;
        ASSERT_TRUE(enviar(&peer, true, false));
        ASSERT_EQ(peer.messages().size(), 1);
        // The number is the user passed by enviar; the content id, the attachment and the file on
        // disk all carry this one name.
        const QString nome = QStringLiteral("Assinatura_7.") + (QByteArray(formato) == "JPG" ? "jpg" : "bmp");
        // The picture stays in the work folder and is not filed with the documents.
        EXPECT_TRUE(QFile::exists(pastaEmail() + nome));
        const QString html = QString::fromUtf8(peer.file(0, "body.html"));
        EXPECT_TRUE(html.contains("cid:" + nome)) << html.toStdString();
        EXPECT_TRUE(html.contains("Emitente: EMPRESA MODELO LTDA"));
        EXPECT_TRUE(html.contains("000101.PDF - " + CalcularMd5Arquivo(pastaEmail() + "Enviados/000101.PDF")));
        EXPECT_EQ(peer.file(0, "attachments/" + nome), ler(pastaEmail() + nome));
        // The headers are read from the raw message, since the content id is what links the
        // picture to the "cid:" reference in the HTML.
        const QByteArray eml = peer.file(0, "message.eml");
        EXPECT_TRUE(eml.contains("Content-ID: <" + nome.toUtf8() + ">"));
        EXPECT_TRUE(eml.contains(QByteArray("Content-Type: image/") + (QByteArray(formato) == "JPG" ? "jpeg" : "bmp")))
            << eml.left(3000).toStdString();
    }
    // A user without a picture sends plain text, whatever the box said.
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    // Title 101 of the last round is still there and is sent again, this time by a user who has no
    // picture.
    exec("UPDATE USUARIOS SET US_ASSINATURA_EMAIL = NULL");
    envio.Assinatura = true;
    ASSERT_TRUE(enviar(&peer, true, false));
    // The send itself switches the option off when it finds no picture, which is why the loop
    // above sets it in every round.
    EXPECT_FALSE(envio.Assinatura);
    EXPECT_TRUE(peer.file(0, "body.txt").startsWith("Prezado cliente"));
}

// Each user sends from a work folder of their own under the user's data
// folder: a send empties only its own, so another user's files of a send
// under way stay, and nothing is written beside the program, which may be
// read-only.
TEST_F(CollectionEmailSendTest, EachUserSendsFromAWorkFolderOfTheirOwn)
{
    const QString instalacao = home() + QStringLiteral("/instalacao");
    ASSERT_TRUE(QDir().mkpath(instalacao));
    setExecutablePathForTesting(instalacao + QStringLiteral("/KvMarlo.exe"));
    // Taking away write permission makes a stray attempt to create a file beside the program fail;
    // the empty listing at the end checks the same.
    QFile::setPermissions(instalacao, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);

    // User 8 is half-way through a send: the files are made, not yet sent.
    users::TDadosUsuario& usuario = users::dadosUsuario();
    // The folder is chosen when the object is built, so user 8 has to be logged in only for that
    // one line.
    const int antes = usuario.Usuario;
    usuario.Usuario = 8;
    EnvioCobrancaEmail outro;
    usuario.Usuario = antes;
    ASSERT_TRUE(outro.PrepararPastas());
    const QString doOutro = outro.PastaEmail + QStringLiteral("000555.PDF");
    {
        // The inner scope closes the file, so its content is on disk before the other send starts.
        QFile f(doOutro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 do usuario 8");
    }

    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    contato(1, 1, QStringLiteral("financeiro@pagador.com.br"), "S", "S");
    titulo(101, 1, 20, "000101");
    // The object made in SetUp was built under the earlier program path, so a new one is needed.
    envio = EnvioCobrancaEmail();
    ASSERT_TRUE(enviar(&peer, true, false));
    ASSERT_EQ(peer.messages().size(), 1);
    EXPECT_EQ(arquivosEm(pastaEmail() + "Enviados/"), QStringList{"000101.PDF"});
    EXPECT_EQ(ler(doOutro), QByteArray("%PDF-1.4 do usuario 8"));
    EXPECT_NE(QFileInfo(doOutro).absolutePath(), QFileInfo(pastaEmail()).absolutePath());
    EXPECT_TRUE(QDir(instalacao).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // Write permission is given back so that the folder can be removed with the rest of the test's
    // home.
    QFile::setPermissions(instalacao, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Outside the main module the message is the notice page of the client's company.
TEST_F(CollectionEmailSendTest, AnotherModuleSendsTheNoticeOfTheClientsCompany)
{
    // Changes the program's name and not just its folder. envio has to be built again afterwards,
    // as below, to take this in.
    setExecutablePathForTesting(QDir(home()).filePath(QStringLiteral("usuarios")));
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    contato(1, 1, QStringLiteral("financeiro@pagador.com.br"), "S", "S");
    // The title belongs to company 0002 while the selection runs for 0001, so the name on the page
    // shows which of them was used.
    titulo(301, 1, 0, "000301", "0002", "S");
    envio = EnvioCobrancaEmail();
    ASSERT_TRUE(enviar(&peer, false, true));
    ASSERT_EQ(peer.messages().size(), 1);
    const QString html = QString::fromUtf8(peer.file(0, "body.html"));
    EXPECT_TRUE(html.contains("FILIAL NORTE LTDA")) << html.toStdString();
    EXPECT_TRUE(html.contains("11.222.333/0001-81"));
    // The notice goes as HTML alone, without the plain body used by the main module.
    EXPECT_TRUE(peer.file(0, "body.txt").isEmpty());
    EXPECT_EQ(enviado(301), QStringLiteral("S"));
}

TEST_F(CollectionEmailSendTest, WithoutAccountPasswordOrServerTheBoxSaysWhy)
{
    contato(1, 1, QStringLiteral("financeiro@pagador.com.br"), "S", "S");
    titulo(101, 1, 20, "000101");
    // Each case leaves one setting empty and keeps the other two valid, so the reason shown can
    // only come from that one.
    struct Caso {
        const char* conta;
        const char* senha;
        const char* host;
        const char* motivo;
    };
    for (const Caso& c : {Caso{"", "s3cr3t", "127.0.0.1", "Usuário inválido"},
                          Caso{"cobranca%korvane.test", "", "127.0.0.1", "Senha inválida"},
                          Caso{"cobranca%korvane.test", "s3cr3t", "",
                               "Host SMTP e POP inválidos. Informe ao menos 1 (um) servidor."}}) {
        SCOPED_TRACE(c.motivo);
        users::dadosUsuario().Conta = QString::fromUtf8(c.conta);
        // An empty password is stored as an empty string and not encoded, so that it counts as
        // missing.
        users::dadosUsuario().SenhaEmail =
            *c.senha ? CodificarSenha(QString::fromUtf8(c.senha), Secrets::scramblingKey()) : QString();
        // The POP host was already cleared in SetUp, so an empty SMTP host leaves no server at
        // all.
        configuracaoEmpresa().EM_SMTP = QString::fromUtf8(c.host);
        boxes_->clear();
        ASSERT_TRUE(enviar(nullptr, true, false));
        bool achou = false;
        for (const MessageRequest& m : boxes_->shown())
            achou |= m.caption == "ALERTA" &&
                     m.text == QStringLiteral("Para enviar email é necessário antes configurar o Usuário, Senha e um "
                                              "servidor de SMTP.\n") +
                                   QString::fromUtf8(c.motivo);
        EXPECT_TRUE(achou);
        // Nothing filed: the files wait in the work folder.
        EXPECT_EQ(arquivosEm(pastaEmail()), QStringList{"000101.PDF"});
        EXPECT_FALSE(envio.Historico.join("\n").contains("s3cr3t"));
    }
}

TEST_F(CollectionEmailSendTest, TheQuestionWarnsOfDocumentsAlreadySentAndNoStopsEverything)
{
    // The selections can be null here because the answer No ends the send before they are used.
    boxes_->reply(MessageButton::No);
    EXPECT_FALSE(envio.Executar(nullptr, nullptr, arquivos, true, 0));
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Na seleção existe documento(s) já enviado(s).\nConfirma o envio ?"));
    EXPECT_EQ(boxes_->last().caption, QStringLiteral("KvMarlo"));
    // The work folder has not even been created, so refusing leaves no trace on disk.
    EXPECT_FALSE(QDir(pastaEmail()).exists());
    boxes_->reply(MessageButton::No);
    EXPECT_FALSE(envio.Executar(nullptr, nullptr, arquivos, false, 0));
    // Without the warning its line stays empty, so the text begins with the line break.
    EXPECT_EQ(boxes_->last().text, QStringLiteral("\nConfirma o envio ?"));
}

// The function returns only the addresses to add, not the whole list, and starts with ';' when the
// list already holds something.
TEST(CollectionEmailRecipients, WholeAddressesAreComparedWithoutLetterCase)
{
    struct Caso {
        TResultEmail emails;
        const char* destinos;
        const char* esperado;
    };
    const QList<Caso> casos{
        {{{"ana@x.com", "S", "S"}}, "joana@x.com", ";ana@x.com"},
        {{{"ANA@x.com", "S", "S"}}, "ana@x.com", ""},
        {{{"b@x.com", "S", "S"}, {"B@X.com", "S", "S"}}, "", "b@x.com"},
        {{{"c@x.com", "S", "S"}, {"", "", ""}, {"d@x.com", "S", "S"}}, "a@x.com;b@x.com", ";c@x.com"},
        {{{"invalido", "S", "S"}, {"e@x.com", "S", "S"}}, "", "e@x.com"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(JuntarEmailsValidos(c.emails, QString::fromUtf8(c.destinos)), QString::fromUtf8(c.esperado))
            << c.destinos;
}

}  // namespace

}  // namespace kv::finance_collection::test
