/*
 * Mails an authorised invoice and checks what arrives: the mail's fields built from the database,
 * the form that sends them, and the message received by a local SMTP peer. The fixture adds mail
 * settings and an issuer blind copy to the generation fixture, and each test calls autorizar()
 * before it builds or sends a mail. The settings sit in process-wide objects and environment
 * variables, so TearDown has to put them back for the next test.
 */
#include "NfeGeracaoFixture.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/PasswordScrambler.h"
#include "finance/collection/forms/TFrm_Email.h"
#include "nfe/NfeEmail.h"
#include "nfe/forms/TfrmGeraNfe.h"
#include "platform/AppPaths.h"
#include "platform/Secrets.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/SmtpTestPeer.h"
#include "ui/FormularioEmail.h"
#include "users/TDadosUsuario.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kv::nfe::test {
namespace {

using kv::test::NfeAuthorityStandIn;

class EmailTest : public GeracaoTest {
protected:
    void SetUp() override
    {
        // Runs first because the updates below change rows that the base set-up inserts.
        GeracaoTest::SetUp();
        // One of the suite's modules, whose mails carry the typed body.
        setExecutablePathForTesting(home() + "/KVMARLO");
        qputenv("KORVANE_SCRAMBLING_KEY", "77");
        users::frmUsuFiles();
        users::TDadosUsuario& usuario = users::dadosUsuario();
        // The account is stored with a percent sign, while the peer of the first test is started
        // with the same name written with an at sign. The sending path has to bridge the two forms
        // before it logs in.
        usuario.Conta = QStringLiteral("nfe%korvane.test");
        usuario.SenhaEmail = CodificarSenha(QStringLiteral("s3cr3t"), Secrets::scramblingKey());
        configuracaoGlobal().smtp = QStringLiteral("127.0.0.1");
        configuracaoGlobal().pop = QStringLiteral("127.0.0.1");
        configuracaoGlobal().autenticaEmail = QStringLiteral("S");
        // The blanks around the blind copy address let the tests see it trimmed, as they expect it
        // without them. EM_SSL 'S' is what the second test reads back as usarSsl.
        exec("update EMPRESAS set EM_EMAIL_CCO = ' arquivo@korvane.test ', EM_SSL = 'S'");
        // The fixture's total of 100 would show no thousands separator; 1234.5 must come out as R$
        // 1.234,50.
        exec("update NOTASAIDA set NF_VLRTOTALNF = 1234.5");
    }
    void TearDown() override
    {
        // The driver of the first test captures that test's locals by reference, so it must not
        // outlive the test.
        ModalRunner::setDriver({});
        ui::FormularioEmail::registrar({});
        configuracaoGlobal() = ConfiguracaoGlobal{};
        users::dadosUsuario().Conta.clear();
        users::dadosUsuario().SenhaEmail.clear();
        qunsetenv("KORVANE_SCRAMBLING_KEY");
        qunsetenv("KORVANE_MAIL_CA");
        setExecutablePathForTesting({});
        GeracaoTest::TearDown();
    }
};

TEST_F(EmailTest, TheDanfeAndTheXmlReachTheRecipient)
{
    // The peer has to be running before its port and certificate can be put into the
    // configuration.
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({true, QStringLiteral("nfe@korvane.test"), QStringLiteral("s3cr3t"), false}))
        << peer.error().toStdString();
    configuracaoGlobal().porta = QString::number(peer.port());
    qputenv("KORVANE_MAIL_CA", peer.certificate().toUtf8());
    autorizar();
    // autorizar() leaves a generation open whose options have no mail callback. A second one is
    // built on the same invoice because abrirEmail is passed in with the options.
    TNfeGeracao::Opcoes o = opcoes();
    o.abrirEmail = TfrmGeraNfe::AbrirEmail;
    geracao = std::make_unique<TNfeGeracao>(o);
    ASSERT_TRUE(geracao->Abrir());
    geracao->Mostrar();
    finance_collection::TFrm_Email::registrar();
    int mostrados = 0;
    QString assunto;
    // Plays the user. On the mail form it notes the subject and presses send; another dialog is
    // answered with 0 and not counted, so mostrados counts mail forms alone.
    ModalRunner::setDriver([&](QDialog& d) {
        auto* form = qobject_cast<finance_collection::TFrm_Email*>(&d);
        if (!form)
            return 0;
        ++mostrados;
        assunto = kv::test::control<QLineEdit>(*form, "editAssunto")->text();
        form->BtBtnEnviarClick();
        return 1;
    });
    geracao->Email();
    ASSERT_EQ(mostrados, 1);
    EXPECT_EQ(assunto, "Envio de Nota Fiscal Eletrônica - Nota Fiscal: 123");
    ASSERT_EQ(peer.messages().size(), 1);
    const QString eml = QString::fromUtf8(peer.file(0, "message.eml"));
    EXPECT_TRUE(eml.contains("Subject:")) << qPrintable(eml.left(400));
    const QByteArray corpo = peer.file(0, "body.txt");
    // Line ends are brought to LF before the split, otherwise each line would keep a trailing CR
    // and fail the comparison.
    const QStringList linhas = QString::fromUtf8(corpo).replace("\r\n", "\n").split('\n');
    // The values come from the fixture: the protocol is the one scripted in autorizar(), and the
    // CNPJ 98765432000198 is shown with its punctuation.
    const QStringList esperadas{
        "",
        "-------------------[ NOTA FISCAL ELETRÔNICA ]-------------------",
        "EMITENTE.......: EMPRESA TESTE LTDA",
        "CHAVE DE ACESSO: " + chave,
        "NOTA FISCAL....: 123",
        "SÉRIE..........: 1",
        "PROTOCOLO......: 135240000012345",
        "CLIENTE........: CLIENTE DESTINO S/A",
        "CNPJ...........: 98.765.432/0001-98",
        "EMISSÃO........: 10/09/2024 10:00:00",
        "VALOR TOTAL....: R$ 1.234,50",
        "----------------------------------------------------------------",
        "Segue o(s) arquivo(s) em anexo...",
        "----------------------------------------------------------------",
        "Para verificar a autorização da SEFAZ referente à nota acima mencionada, acesse o sítio",
        enderecoPortalNfe(),
        "",
        "Obs.: Este e-mail foi enviado automaticamente pelo sistema de Nota Fiscal Eletrônica (NF-e) da Korvane "
        "Informática - KV-GATE",
        enderecoFabricante(),
    };
    // The body may hold more lines than those listed, but not fewer, since at(i) below needs an
    // element for each expected line.
    ASSERT_GE(linhas.size(), esperadas.size()) << corpo.toStdString();
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(linhas.at(i), esperadas.at(i)) << i;
    QFile pdf(pasta + "NFE/PDF/" + chave + ".PDF");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The PDF attached must equal the file on disk byte for byte. The XML attached is the
    // distribution form, in which nfeProc wraps the invoice together with its protocol.
    EXPECT_EQ(peer.file(0, "attachments/" + chave + ".PDF"), pdf.readAll());
    EXPECT_TRUE(peer.file(0, "attachments/" + chave + "-nfe.xml").contains("<nfeProc"));
    // The blind copy is looked for in the envelope's recipients, after the client's own address.
    const QJsonObject envelope = QJsonDocument::fromJson(peer.file(0, "envelope.json")).object();
    EXPECT_EQ(envelope.value("rcpt").toVariant().toStringList(),
              QStringList({"compras@cliente.com.br", "arquivo@korvane.test"}));
}

TEST_F(EmailTest, TheMessageOfTheInvoice)
{
    autorizar();
    EmailNfe m = montarEmailNfe(lerNotaNfe(10));
    EXPECT_EQ(m.assunto, "Envio de Nota Fiscal Eletrônica - Nota Fiscal: 123");
    EXPECT_EQ(m.para, "compras@cliente.com.br");
    EXPECT_EQ(m.cco, "arquivo@korvane.test");
    EXPECT_TRUE(m.usarSsl);
    // Without the client's address the first contact's; with neither, none.
    exec("update CLIENTES set CL_EMAIL_NEW = null");
    // Contact 2 is inserted before contact 1, so getting a@ back below shows that CC_REGISTRO
    // decides and not the order of insertion.
    exec("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME, CC_EMAIL) values (1, 2, 'B', 'b@cliente.com.br')");
    exec("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME, CC_EMAIL) values (1, 1, 'A', 'a@cliente.com.br')");
    EXPECT_EQ(EmailDestinatario(10), "");  // the client row still answers, with no address
    // The invoice still points to client 1; only with that row gone do the contacts answer.
    exec("delete from CLIENTES where CFCODIGO = 1");
    EXPECT_EQ(EmailDestinatario(10), "a@cliente.com.br");
    exec("delete from CLICONTATOS");
    EXPECT_EQ(EmailDestinatario(10), "");
    EXPECT_EQ(EmailDestinatario(0), "");
    // A person: the CPF line.
    NotaNfe n = lerNotaNfe(10);
    // The client row is deleted by now, so type and CPF are put straight into the record that was
    // read. No database change is needed to reach the CPF branch.
    n.nota["CL_TIPO"] = "F";
    n.nota["CL_CPF"] = "12345678909";
    EXPECT_TRUE(montarEmailNfe(n).corpo.contains("CPF............: 123.456.789-09"));
}

TEST_F(EmailTest, NoServersOrNotASuiteModule)
{
    autorizar();
    int mostrados = 0;
    // The lambda is called on the spot to build the options. Its callback only counts, so neither
    // a form nor a peer is needed.
    geracao = std::make_unique<TNfeGeracao>([&] {
        TNfeGeracao::Opcoes o = opcoes();
        o.abrirEmail = [&](const EmailNfe&) { ++mostrados; };
        return o;
    }());
    ASSERT_TRUE(geracao->Abrir());
    // A server name of one blank counts as not configured.
    configuracaoGlobal().pop = QStringLiteral(" ");
    geracao->Email();
    EXPECT_EQ(boxes_->last().caption, "ALERTA");
    EXPECT_EQ(boxes_->last().text, "Para enviar email é necessário antes configurar um servidor de POP e SMTP");
    configuracaoGlobal().pop = QStringLiteral("127.0.0.1");
    setExecutablePathForTesting(home() + "/OUTRO");
    // Cleared so that the count of 0 below speaks for the second call alone.
    boxes_->clear();
    geracao->Email();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(mostrados, 0);
    // Outside the suite's modules the call ends silently and early: there is no box, no form, and
    // not even the PDF that would be attached.
    EXPECT_FALSE(QFile::exists(pasta + "NFE/PDF/" + chave + ".PDF"));
    setExecutablePathForTesting(home() + "/KVMARLO");
    geracao->Email();
    EXPECT_EQ(mostrados, 1);
}

}  // namespace
}  // namespace kv::nfe::test
