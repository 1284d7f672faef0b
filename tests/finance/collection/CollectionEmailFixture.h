/*
 * Prepares a database, settings and helpers for the tests of sending boletos and invoices by
 * e-mail. Tests add contacts and titles with contato and titulo, then either drive a form or call
 * enviar, which opens the selections described by filtro and runs envio on them. What came of it
 * is read back from CLITITULOS, from the work folder and from the messages recorded by the SMTP
 * peer. The company and user settings are shared by the whole process, so they are set before the
 * send object is built and used.
 */
#pragma once

#include "BoletoFixture.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/PasswordScrambler.h"
#include "db/DataSet.h"
#include "finance/collection/ArquivosCobrancaEmail.h"
#include "finance/collection/EnvioCobrancaEmail.h"
#include "finance/collection/SelecaoCobrancaEmail.h"
#include "platform/AppPaths.h"
#include "platform/Secrets.h"
#include "support/SmtpTestPeer.h"
#include "users/TDadosUsuario.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kv::finance_collection::test {

// Clients with e-mail contacts, accounts of a pack bank (237), of an
// own-layout bank (033), of a bank without module (999) and of the
// external engine; the user's mail account on a local SMTP peer; the
// program folder under the test's home, named as the main module.
class CollectionEmailFixture : public BoletoFixture {
protected:
    void SetUp() override
    {
        // The base goes first on the way in and last on the way out, so everything set here lives
        // inside its lifetime.
        BoletoFixture::SetUp();
        setExecutablePathForTesting(QDir(home()).filePath(QStringLiteral("KvMarlo.exe")));
        // Needed before Secrets::scramblingKey() is called to encode the password below.
        qputenv("KORVANE_SCRAMBLING_KEY", "77");
        users::frmUsuFiles();
        ConfiguracaoEmpresa& empresa = configuracaoEmpresa();
        // One server is enough for a send; only an empty SMTP host together with an empty POP host
        // is refused.
        empresa.EM_SMTP = QStringLiteral("127.0.0.1");
        empresa.EM_POP.clear();
        empresa.EM_AUTENTICACAO = QStringLiteral("N");
        users::TDadosUsuario& usuario = users::dadosUsuario();
        usuario.Conta = QStringLiteral("cobranca%korvane.test");
        usuario.SenhaEmail = CodificarSenha(QStringLiteral("s3cr3t"), Secrets::scramblingKey());
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ) VALUES ('0002', 'FILIAL NORTE LTDA', "
             "'11222333000181')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_CPF, CL_ENDERECO, "
             "CL_NUMERO, CL_BAIRRO, CL_CIDADE, CL_EST, CL_CEP) VALUES (2, '0001', '00002', 'ANA COMPRADORA', "
             "'2', '12345678909', 'RUA DOIS', '2', 'VILA', 'CAMPINAS', 'SP', '13000000')");
        conta(20, 237, "09", "7654321", 500);
        conta(33, 33, "101", "1234567");
        conta(99, 999, "01", "1111111");
        // Same bank as account 20; the UPDATE below is what turns it into the external engine's
        // account.
        conta(77, 237, "09", "7654321", 900);
        exec("UPDATE CONTAS SET CT_COBRANCAEXTERNA = 'S' WHERE CT_REGISTRO = 77");
        envio = EnvioCobrancaEmail();  // its folders are the program's, set just above
        filtro.empresaAtual = QStringLiteral("0001");
        filtro.data = FiltroCobrancaEmail::Data::Nenhuma;
    }
    // The user record, the key and the program path would otherwise carry over into whatever test
    // runs next.
    void TearDown() override
    {
        users::dadosUsuario().Conta.clear();
        users::dadosUsuario().SenhaEmail.clear();
        qunsetenv("KORVANE_SCRAMBLING_KEY");
        setExecutablePathForTesting({});
        BoletoFixture::TearDown();
    }
    // boleto and fatura are 'S' or 'N' and decide which kinds of file reach this contact.
    void contato(int cliente, int registro, const QString& email, const QString& boleto, const QString& fatura)
    {
        insert("INSERT INTO CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME, CC_EMAIL, CC_ENVIARBOLETO, "
               "CC_ENVIARFATURA) VALUES (?, ?, ?, ?, ?, ?)",
               {cliente, registro, QStringLiteral("CONTATO %1").arg(registro), email, boleto, fatura});
    }
    // A title of a client, company and account.
    void titulo(int registro, int cliente, int conta, const QString& duplicata, const QString& empresa = "0001",
                const QString& baixado = "N", const QDate& vencimento = QDate(2025, 3, 10),
                const char* valor = "1234.56")
    {
        // An account of zero or less is stored as a typed null. The issue date is fixed at 10
        // February 2025, which date-range tests rely on.
        insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, CT_REGISTRO, TI_DUPLICATA, TI_DTAEMISSAO, "
               "TI_DTAVENCIMENTO, TI_VLRTITULO, TI_BAIXADO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {registro, empresa, cliente, conta > 0 ? QVariant(conta) : QVariant(QMetaType(QMetaType::Int)),
                duplicata, QDate(2025, 2, 10), vencimento, QString::fromLatin1(valor), baixado});
    }
    // A null mark reads as an empty string, so tests of an unsent title check for "not S" instead
    // of "N".
    QString enviado(int titulo)
    {
        return scalar(QStringLiteral("SELECT TI_ENVIADOPOREMAIL FROM CLITITULOS WHERE TI_REGISTRO = %1").arg(titulo))
            .toString();
    }
    QDate dataEnvio(int titulo)
    {
        return scalar(QStringLiteral("SELECT TI_DATAENVIO FROM CLITITULOS WHERE TI_REGISTRO = %1").arg(titulo)).toDate();
    }
    // The work folder of user 7, who sends in these tests, under the user's data folder.
    QString pastaEmail() const { return home() + QStringLiteral("/Email/7/"); }
    // Lists plain files only, so the Enviados subfolder does not count, and sorts by name so that
    // lists can be compared directly.
    QStringList arquivosEm(const QString& pasta) const { return QDir(pasta).entryList(QDir::Files, QDir::Name); }
    static QByteArray ler(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QJsonObject envelope(const kv::test::SmtpTestPeer& peer, int mensagem)
    {
        return QJsonDocument::fromJson(peer.file(mensagem, QStringLiteral("envelope.json"))).object();
    }
    static QStringList destinatarios(const kv::test::SmtpTestPeer& peer, int mensagem)
    {
        return envelope(peer, mensagem).value(QStringLiteral("rcpt")).toVariant().toStringList();
    }
    // The whole send as "Enviar" runs it, the confirmation answered Yes.
    bool enviar(const kv::test::SmtpTestPeer* peer, bool boletos = true, bool faturas = true)
    {
        // Without a peer the port stays as the test left it, which is how a failing connection is
        // set up.
        if (peer)
            configuracaoEmpresa().porta = peer->port();
        // Covers the confirmation alone; a test that expects the log question too queues its own
        // answers before calling.
        boxes_->reply(MessageButton::Yes);
        // A kind not asked for is passed on as null. The data sets stay owned here and must
        // outlive Executar, which gets bare pointers.
        std::unique_ptr<db::DataSet> b = boletos ? SelecaoCobrancaEmail::AbrirBoletos(filtro) : nullptr;
        std::unique_ptr<db::DataSet> f = faturas ? SelecaoCobrancaEmail::AbrirFaturas(filtro) : nullptr;
        envio.Assunto = QStringLiteral("Cobrança de março");
        envio.Mensagem = QStringLiteral("Prezado cliente, seguem os documentos");
        // Wired on every call because a test may have replaced envio with a new object.
        envio.log = &log;
        envio.MostrarLog = [this] { ++logMostrado; };
        arquivos.opcoes.Percentual = true;
        return envio.Executar(b.get(), f.get(), arquivos, false, 7);
    }

    FiltroCobrancaEmail filtro;
    LogEmail log;
    // Picks its folders when built, so a test that changes the program path assigns a new one.
    EnvioCobrancaEmail envio;
    ArquivosCobrancaEmail arquivos;
    int logMostrado = 0;
};

}  // namespace kv::finance_collection::test
