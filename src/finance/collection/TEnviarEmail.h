#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

#include "finance/collection/MimeMessage.h"

namespace kv::finance_collection {

struct TErroConexao {
    bool Conectado = false;
    QString Mensagem;
};

// A failed send, with the server's answer.
class EnvioError : public std::runtime_error {
public:
    explicit EnvioError(const QString& message) : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

// How a connection is made, chosen from the words in the account's address.
// The user name and password never go over a connection in clear: when they
// are sent the connection is encrypted, whatever the words or the switches
// say, and a server that offers no encryption is refused.
struct ConfiguracaoConexao {
    bool tlsV1 = false;        // TLS 1.0 or later instead of the negotiated version
    bool autenticar = false;   // send the user name and password
    bool ssl = false;          // encryption asked by the settings
    bool starttls = false;     // with ssl: STARTTLS on the plain port; without it: TLS from the start
    bool usuarioSmtp = false;  // log in with UsuarioSmtp instead of Usuario

    // Encrypted from the first byte (the server's submission port for TLS, 465, or TLS asked without STARTTLS).
    bool tlsImplicito(int porta) const { return porta == 465 || (ssl && !starttls); }
    // STARTTLS required before anything else is sent: encryption asked, or credentials to send.
    bool starttlsExigido(int porta) const { return !tlsImplicito(porta) && (ssl || autenticar); }
};

// The one piece that talks SMTP. Create it, fill the account and server,
// Conectar once, then build and send messages on that connection, and
// Desconectar. Nothing here logs or shows the password.
class TEnviarEmail {
public:
    TEnviarEmail();
    ~TEnviarEmail();
    TEnviarEmail(const TEnviarEmail&) = delete;
    TEnviarEmail& operator=(const TEnviarEmail&) = delete;

    QString Usuario;  // account address: login and sender
    QString Senha;    // in clear; the callers unscramble the stored one
    QString HostSMTP;
    QString HostPOP;  // only checked, never connected to
    int Porta = 587;
    int TempoLimite = 20000;  // ms
    QString EmailConta;       // searched for provider words
    int Prioridade = 1;       // 0 low, 2 high, other normal
    bool ConfirmarLeitura = false;
    bool Autenticar = false;
    bool UsarSSL = false;
    bool UsarTLS = false;
    QString UltimoErro;
    // The login of the "news" provider row (empty: Usuario).
    QString UsuarioSmtp;
    // The suite maker's own mail domain word, treated like "gmail" (empty: none).
    QString DominioProprio;
    // Certificates trusted for the server (empty: the system's).
    QString ArquivoCA;

    QString Para;
    QString CC;
    QString CCo;
    QString Assunto;
    QStringList Anexos;
    QStringList Html;

    static bool ValidarEmail(const QString& email);
    // The connection settings the account's address selects.
    ConfiguracaoConexao ConfigurarConexao() const;

    bool Validar();
    bool Preparar();
    TErroConexao Conectar();
    bool Desconectar();
    bool conectado() const { return conectado_; }

    void AdicionarLinhaHtml(const QString& linha) { Html << linha; }
    void AdicionarLinhaCorpo(const QString& linha) { corpo_ << linha; }
    void AdicionarAnexo(const QString& caminho);
    void MontarMensagem(const QString& TipoConteudo, bool ImagemEmbutida = false,
                        const QString& ArquivoImagem = {});
    bool Enviar();
    void EnviarSemRetorno();
    void LimparAnexos();
    void LimparHtml();

    // The message built by MontarMensagem.
    const MimeMessage& mensagem() const { return mensagem_; }
    QStringList destinatarios() const { return destinatarios_; }

private:
    struct Curl;
    void limparMensagem();
    QString url() const;
    void configurar();

    std::unique_ptr<Curl> curl_;
    bool conectado_ = false;
    QStringList corpo_;
    MimeMessage mensagem_;
    QStringList destinatarios_;
};

}  // namespace kv::finance_collection
