#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/EmailContacts.h"

namespace kv::db {
class DataSet;
}

namespace kv::finance_collection {

class ArquivosCobrancaEmail;
class TEnviarEmail;

// The files and recipients of one client in a send (a row of cdsEmail).
struct GrupoEmailCliente {
    int cfcodigo = 0;
    QString cecodemp;     // the company of the first title found for the client
    QString caminho;      // the folder of the files
    QStringList arquivos;  // the file names, in the order found
    QString email;        // the recipient addresses joined with ";", each once
};

// The send of the collection by e-mail: the work folders, the grouping of
// the produced files per client with the client's recipients, one SMTP
// session through TEnviarEmail with one message per client, the marking of
// the titles whose message the server accepted, and the filing of every file
// into "Enviados". Progress lines go to `Status`; boxes through the message
// service. The password is handed only to the sender.
class EnvioCobrancaEmail {
public:
    EnvioCobrancaEmail();

    // The work folder of user `usuario`'s sends, under the user's data
    // folder: never beside the program, which may be read-only and is shared
    // by every user of the installation ("<data>/Email/<usuario>/").
    static QString PastaTrabalho(int usuario);

    QString PastaEmail;     // PastaTrabalho of the user of the send (the logged-in user until Executar)
    QString PastaEnviados;  // PastaEmail + "Enviados/"
    QString Assunto;
    QString Mensagem;
    bool Assinatura = false;    // "Adicionar Assinatura": the HTML body with the user's picture
    QString ArquivoAssinatura;  // the picture written for this send
    // The address of the checksum validator's download page, named in the
    // plain body (the "Email" section's "ValidadorMD5" of KVMARLO.INI).
    QString EnderecoValidador;
    QString ArquivoCA;  // certificates trusted for the server ($KORVANE_MAIL_CA; empty: the system's)
    LogEmail* log = nullptr;

    std::function<void(const QString&)> Status;  // AdicionarLog
    std::function<void()> LimparStatus;          // LimparLog
    std::function<void(int)> ProgressoMaximo;
    std::function<void(int)> Progresso;
    std::function<void()> MostrarLog;  // "Existem logs gerados. Deseja visualizar?" answered Yes

    // Every status line of the last send, also those cleared from the memo.
    QStringList Historico;
    QList<GrupoEmailCliente> Grupos;

    // The whole send behind "Enviar": the question (with "Na seleção existe
    // documento(s) já enviado(s)." when `jaEnviado`), the signature picture of
    // user `usuario`, the folders, the files of both selections (either may
    // be null), the grouping, the session and the filing, all in the work
    // folder of `usuario`. False when it stopped before the session.
    bool Executar(db::DataSet* boletos, db::DataSet* faturas, ArquivosCobrancaEmail& arquivos, bool jaEnviado,
                  int usuario);

    static QString HoraLog();
    // Deletes every file of the folder (not its subfolders); a file that cannot be deleted stays.
    static void LimparPasta(const QString& pasta);
    // Empties or creates "Email", creates "Enviados"; false after "Não foi
    // possível criar o diretório de e-mails".
    bool PrepararPastas();
    // Writes the user's signature picture into the work folder ("Assinatura_"
    // + id, ".jpg" or ".bmp" by its content) and names that file; without a
    // picture the signature is turned off.
    void PrepararAssinatura(int usuario);
    // Groups the files of the e-mail folder per client (ListarArquivos). A
    // file whose name carries no title key, or the key of no title, is left
    // out (and stays in the folder).
    void ListarArquivos();
    // The SMTP session over the groups, then the filing and the log offer
    // (EnviarEmails). False when the account or server is not configured.
    bool EnviarEmails();
    // The plain body of a client's message (KVMARLO).
    QString CorpoTexto(const GrupoEmailCliente& grupo, const QStringList& caminhos) const;
    // Marks the titles of the files as sent today, in one transaction.
    bool AlterarStatusEmailNoDocumento(const QStringList& caminhos, const GrupoEmailCliente& grupo);
    // Moves the files of every group to "Enviados", replacing a file of the same name.
    void EnviarParaEnviados();

private:
    void adicionar(const QString& linha);
    void limpar();
    void EnviarEmailCliente(TEnviarEmail& sender, const GrupoEmailCliente& grupo);
};

}  // namespace kv::finance_collection
