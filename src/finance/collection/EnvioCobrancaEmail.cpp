/*
 * Sends clients their boleto and invoice files by e-mail, from a work folder kept per user.
 * Executar confirms with the user, empties that folder, has ArquivosCobrancaEmail write the
 * documents into it, and ListarArquivos then rebuilds from the file names which client gets what.
 * The resulting Grupos list drives the sending: EnviarEmails opens one SMTP connection and
 * EnviarEmailCliente composes one message per group. Titles are marked as sent after their message
 * went out, and the files are finally moved to the Enviados subfolder. File names are the only
 * link between a document and its title, so their format must stay readable by ChaveDoArquivo.
 */
#include "finance/collection/EnvioCobrancaEmail.h"

#include "common/EmailComposition.h"
#include "common/IniRoutines.h"
#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/collection/ArquivosCobrancaEmail.h"
#include "finance/collection/ConfiguracaoSmtp.h"
#include "finance/collection/DadosDocumentoEmail.h"
#include "finance/collection/TEnviarEmail.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "users/TDadosUsuario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace kv::finance_collection {

namespace {

const QString kCaption = QStringLiteral("KvMarlo");
// A lone carriage return, used between the lines of the plain-text body; the typed message itself
// is split on a line feed when the HTML body is built.
const QChar kQuebra = QChar(13);

}  // namespace

// User 7 gets the home folder plus "/Email/7/". The trailing slash is part of the contract:
// callers append file names and "Enviados/" directly.
QString EnvioCobrancaEmail::PastaTrabalho(int usuario)
{
    return homeFolder() + QStringLiteral("/Email/") + QString::number(usuario) + u'/';
}

// The folders set here belong to the logged-in user; Executar sets both again for the user it is
// given.
EnvioCobrancaEmail::EnvioCobrancaEmail()
{
    PastaEmail = PastaTrabalho(users::dadosUsuario().Usuario);
    PastaEnviados = PastaEmail + QStringLiteral("Enviados/");
    EnderecoValidador = LerIni(QStringLiteral("Email"), QStringLiteral("ValidadorMD5"),
                               QStringLiteral("http://www.korvane.com.br/downloads/validador-md5"),
                               QStringLiteral("KVMARLO.INI"));
    // Stays empty when the environment variable is not set; EnviarEmails hands it to the sender
    // before connecting.
    ArquivoCA = QString::fromLocal8Bit(qgetenv("KORVANE_MAIL_CA"));
}

// Gives for example "[14:05:09] ", with the trailing space, so the text can follow directly.
QString EnvioCobrancaEmail::HoraLog()
{
    return u'[' + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("] ");
}

// Historico keeps the line even when no Status callback is set.
void EnvioCobrancaEmail::adicionar(const QString& linha)
{
    Historico << linha;
    if (Status)
        Status(linha);
}

// Clears only what the form displays; Historico survives until the next Executar.
void EnvioCobrancaEmail::limpar()
{
    if (LimparStatus)
        LimparStatus();
}

// Not recursive: the filter lists files and no directories, so the Enviados subfolder and the
// documents already moved there survive the cleaning.
void EnvioCobrancaEmail::LimparPasta(const QString& pasta)
{
    QDir dir(pasta);
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(nome);
}

// Leftovers of an earlier run have to go, because ListarArquivos picks up whatever lies in the
// folder and would mail it again. mkpath also succeeds when the folder already exists.
bool EnvioCobrancaEmail::PrepararPastas()
{
    if (QDir(PastaEmail).exists())
        LimparPasta(PastaEmail);
    const bool ok = QDir().mkpath(PastaEmail) && QDir().mkpath(PastaEnviados);
    if (!ok)
        MessageService::information(kCaption, QStringLiteral("Não foi possível criar o diretório de e-mails"));
    return ok;
}

// Writes the user's signature picture into the work folder and records its path. A missing user
// row or bytes of no known picture format turn Assinatura off and leave the path empty; nothing
// here turns it on, so the caller's choice is only ever withdrawn.
void EnvioCobrancaEmail::PrepararAssinatura(int usuario)
{
    const QString nome = QStringLiteral("Assinatura_") + QString::number(usuario);
    ArquivoAssinatura.clear();
    db::DataSet q(QStringLiteral("select US_ASSINATURA_EMAIL from USUARIOS where US_REGISTRO = :Usuario"));
    q.setParam(QStringLiteral("Usuario"), usuario);
    q.open();
    const QByteArray bytes = q.isEmpty() ? QByteArray() : q.field(0).value().toByteArray();
    const PictureFormat formato = pictureFormat(bytes);
    if (formato == PictureFormat::None) {
        Assinatura = false;
        return;
    }
    q.first();
    SalvarImagemCampo(q.field(0), PastaEmail, nome);
    // The message names the file written, whatever its format.
    ArquivoAssinatura = PastaEmail + nome +
                        (formato == PictureFormat::Bitmap ? QStringLiteral(".bmp") : QStringLiteral(".jpg"));
}

// Returns false when the user declines, the folders cannot be created, the boletos are not
// generated or an exception stops the preparation. True means the run reached its end, not that
// every message was delivered: sending errors are reported through messages and the log. Either
// data set may be null, which skips that kind of document.
bool EnvioCobrancaEmail::Executar(db::DataSet* boletos, db::DataSet* faturas, ArquivosCobrancaEmail& arquivos,
                                  bool jaEnviado, int usuario)
{
    Historico.clear();
    const QString pergunta =
        (jaEnviado ? QStringLiteral("Na seleção existe documento(s) já enviado(s).\n") : QStringLiteral("\n")) +
        QStringLiteral("Confirma o envio ?");
    if (MessageService::question(kCaption, pergunta) != MessageButton::Yes)
        return false;
    PastaEmail = PastaTrabalho(usuario);
    PastaEnviados = PastaEmail + QStringLiteral("Enviados/");
    try {
        // The folder first: emptying it would take the picture with it.
        if (!PrepararPastas())
            return false;
        PrepararAssinatura(usuario);
        arquivos.pasta = PastaEmail;
        arquivos.log = log;
        // Starts as true so that a run with invoices only, where boletos is null, goes on.
        bool boletosGerados = true;
        if (boletos)
            boletosGerados = arquivos.GerarBoletos(*boletos);
        if (!boletosGerados)
            return false;
        if (faturas)
            arquivos.GerarFaturas(*faturas);
        ListarArquivos();
        if (Progresso)
            Progresso(0);
        // The inner try keeps a sending failure apart from a preparation failure: the former is
        // shown and the run still closes normally, the latter ends it with false.
        try {
            EnviarEmails();
        } catch (const std::exception& e) {
            MessageService::information(QStringLiteral("Aviso"),
                                        QStringLiteral("Erro no envio do email: ") + QString::fromUtf8(e.what()));
        }
    } catch (const std::exception& e) {
        MessageService::error(kCaption, QString::fromUtf8(e.what()));
        return false;
    }
    MessageService::information(kCaption, QStringLiteral("Envio de email finalizado"));
    return true;
}

// Groups the files in the work folder by client, so that each client gets one message. If titles
// 10 and 11 both belong to client 7, their files end up in one group with two attachments. Files
// whose name yields no key, or whose title is not found, are left out.
void EnvioCobrancaEmail::ListarArquivos()
{
    Grupos.clear();
    // Stands in when no log was given, so the contact lookup always has a list to write to; its
    // entries are dropped on return.
    LogEmail semLog;
    LogEmail& linhas = log ? *log : semLog;
    QDir dir(PastaEmail);
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const auto chave = ArquivosCobrancaEmail::ChaveDoArquivo(nome);
        if (!chave)
            continue;
        const auto titulo = PegarDadosClienteTitulo(chave->tiRegistro);
        if (!titulo)
            continue;
        auto grupo = std::find_if(Grupos.begin(), Grupos.end(),
                                  [&](const GrupoEmailCliente& g) { return g.cfcodigo == titulo->cfcodigo; });
        if (grupo == Grupos.end()) {
            // The group keeps the company of the first file's title, even if later files of the
            // same client come from another company.
            Grupos.append({titulo->cfcodigo, titulo->cecodemp, PastaEmail, {nome}, {}});
            // Appending may reallocate the list and invalidate iterators, so the new group's
            // position is taken again.
            grupo = Grupos.end() - 1;
        } else {
            grupo->arquivos << nome;
        }
        // Invoice files go to the contacts that take invoices, boletos to those that take boletos.
        const TResultEmail contatos = CarregarContatosEmailCliente(
            linhas, chave->fatura ? TipoEnvioEmail::Fatura : TipoEnvioEmail::Boleto, 100, titulo->cfcodigo);
        // The addresses gathered so far are passed in and the result is appended, as a client with
        // several files comes through here once per file.
        grupo->email += JuntarEmailsValidos(contatos, grupo->email);
    }
}

// False only when the SMTP settings are incomplete. Connection and sending errors are written to
// the history and still lead to the closing steps and true.
bool EnvioCobrancaEmail::EnviarEmails()
{
    TEnviarEmail sender;
    const users::TDadosUsuario& usuario = users::dadosUsuario();
    const ConfiguracaoSmtp config = LerConfiguracaoSMTP(usuario.Conta, usuario.SenhaEmail);
    // Leaves before connecting, so the documents stay in the work folder and are not moved to
    // Enviados.
    if (const QString motivo = MotivoConfiguracaoIncompleta(config); !motivo.isEmpty()) {
        MessageService::information(QStringLiteral("ALERTA"),
                                    QStringLiteral("Para enviar email é necessário antes configurar o Usuário, Senha "
                                                   "e um servidor de SMTP.\n") +
                                        motivo);
        adicionar(HoraLog() + QStringLiteral("Rotina de envio de e-mail encerrada."));
        limpar();
        return false;
    }
    ConfigurarRemetente(sender, config);
    sender.ArquivoCA = ArquivoCA;

    limpar();
    adicionar(QStringLiteral(">>> INICIO <<<"));
    adicionar(HoraLog() + QStringLiteral("Iniciando envio de e-mails..."));
    adicionar(HoraLog() + QStringLiteral("Conectando."));
    try {
        // A refused connection may come back as a result with its message or as an exception; both
        // end as a history line.
        const TErroConexao conexao = sender.Conectar();
        if (conexao.Conectado) {
            adicionar(HoraLog() + QStringLiteral("Conectado."));
            if (ProgressoMaximo)
                ProgressoMaximo(int(Grupos.size()));
            int feitos = 0;
            for (const GrupoEmailCliente& grupo : std::as_const(Grupos)) {
                EnviarEmailCliente(sender, grupo);
                if (Progresso)
                    Progresso(++feitos);
            }
            if (Progresso)
                Progresso(0);
            adicionar(HoraLog() + QStringLiteral("Desconectando."));
            sender.Desconectar();
            adicionar(HoraLog() + QStringLiteral("Desconectado."));
            adicionar(QStringLiteral(">>> FIM <<<"));
        } else {
            adicionar(HoraLog() + QStringLiteral("Ocorreu um erro na conexão: ") + conexao.Mensagem);
        }
    } catch (const EnvioError& e) {
        adicionar(HoraLog() + QStringLiteral("Ocorreu um erro: ") + e.message());
    } catch (const std::exception& e) {
        adicionar(HoraLog() + QStringLiteral("Ocorreu um erro: ") + QString::fromUtf8(e.what()));
    }
    // Also reached after an exception in the loop, which skips the disconnection above.
    sender.Desconectar();
    adicionar(HoraLog() + QStringLiteral("Rotina de envio de e-mail encerrada."));
    limpar();
    EnviarParaEnviados();
    if (log && !log->isEmpty() &&
        MessageService::question(QStringLiteral("Aviso"), QStringLiteral("Existem logs gerados. Deseja visualizar?")) ==
            MessageButton::Yes &&
        MostrarLog) {
        MostrarLog();
    }
    return true;
}

// Builds the plain-text body, used when there is no signature picture. Three paths make sufixo
// "(s) " and contagem "3 ", so the heading starts "CRC/MD5 do(s) 3 documento(s)"; a single path
// gives "CRC/MD5 do documento".
QString EnvioCobrancaEmail::CorpoTexto(const GrupoEmailCliente& grupo, const QStringList& caminhos) const
{
    const int n = int(caminhos.size());
    const QString contagem = n >= 2 ? QString::number(n) + u' ' : QString();
    const QString sufixo = n >= 2 ? QStringLiteral("(s) ") : QStringLiteral(" ");
    const QString cabecalho = QStringLiteral("CRC/MD5 do") + sufixo + contagem + QStringLiteral("documento") + sufixo +
                              QStringLiteral(" anexado") + sufixo + QStringLiteral(": ");
    const QString fechamento = QStringLiteral("Segue o") + sufixo + QStringLiteral(" arquivo") + sufixo +
                               QStringLiteral(" em anexo ...");
    // Closes the typed message with a full stop only if it lacks one: "Segue boleto" becomes
    // "Segue boleto.", while "Segue boleto." just gets a space.
    const QString marca = Mensagem.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(".");
    // Issuer, client and CNPJ come from the group's first file and stand for the whole message;
    // without a readable key they keep their default values.
    const auto chave = grupo.arquivos.isEmpty() ? std::nullopt : ArquivosCobrancaEmail::ChaveDoArquivo(grupo.arquivos.first());
    const DadosDocumentoEmail dados = chave ? CarregarDadosDocumento(chave->tiRegistro) : DadosDocumentoEmail();
    const QString duas = QString(2, kQuebra);
    return Mensagem + marca + duas + QStringLiteral("Emitente: ") + dados.Emitente + kQuebra +
           QStringLiteral("Cliente: ") + dados.Cliente + kQuebra + QStringLiteral("CNPJ: ") + dados.Cnpj + duas +
           cabecalho + duas + ListaDocumentosAnexos(caminhos, false) + duas + EnderecoValidador + duas + fechamento;
}

// Composes and sends one client's message over the connection already opened by EnviarEmails. The
// body takes one of three forms: a company notice in HTML for modules other than KVMARLO, an HTML
// body with the signature picture, or plain text.
void EnvioCobrancaEmail::EnviarEmailCliente(TEnviarEmail& sender, const GrupoEmailCliente& grupo)
{
    QStringList caminhos;
    for (const QString& nome : grupo.arquivos)
        caminhos << grupo.caminho + nome;
    if (!QDir(PastaEmail).exists()) {
        MessageService::information(kCaption, QStringLiteral("Diretório de e-mails não encontrado"));
        return;
    }
    // Filled only in the signature case, and added to the sender after the attachments; the other
    // two forms go to the sender at once.
    QString html;
    if (moduleCode() != QLatin1String("KVMARLO")) {
        const EmpresaDadosEmail empresa = PegarDadosEmpresaEmail(grupo.cecodemp);
        sender.AdicionarLinhaHtml(MontarHtmlAvisoEnvio(empresa.RazaoSocial, empresa.Cnpj));
    } else if (Assinatura) {
        const int n = int(caminhos.size());
        const QString contagem = n >= 2 ? QString::number(n) + u' ' : QString();
        const QString sufixo = n >= 2 ? QStringLiteral("(s) ") : QStringLiteral(" ");
        // value(0) yields an empty string for an empty list, where first() would assert.
        const auto chave = ArquivosCobrancaEmail::ChaveDoArquivo(grupo.arquivos.value(0));
        const DadosDocumentoEmail dados = chave ? CarregarDadosDocumento(chave->tiRegistro) : DadosDocumentoEmail();
        html = MontarHtmlCorpoEmail(
            Mensagem.split(u'\n'),
            {QStringLiteral("Emitente: ") + dados.Emitente, QStringLiteral("Cliente: ") + dados.Cliente,
             QStringLiteral("CNPJ: ") + dados.Cnpj},
            {ListaDocumentosAnexos(caminhos, true)},
            {EnderecoValidador,
             QStringLiteral("Segue o") + sufixo + QStringLiteral(" arquivo") + sufixo + QStringLiteral(" em anexo ...")},
            QStringLiteral("CRC/MD5 do") + sufixo + contagem + QStringLiteral("documento") + sufixo +
                QStringLiteral(" anexado") + sufixo + QStringLiteral(": "),
            ArquivoAssinatura);
    } else {
        sender.AdicionarLinhaCorpo(CorpoTexto(grupo, caminhos));
    }
    sender.Para = grupo.email;
    sender.CC.clear();
    sender.CCo.clear();
    sender.Assunto = Assunto;
    adicionar(HoraLog() + QStringLiteral("Anexando arquivo(s)."));
    // Paths already attached, compared without regard to case so that names differing only in case
    // count as one file.
    QStringList tomados;
    for (const QString& caminho : caminhos) {
        if (caminho.trimmed().isEmpty() || !QFile::exists(caminho) || tomados.contains(caminho, Qt::CaseInsensitive))
            continue;
        tomados << caminho;
        sender.AdicionarAnexo(caminho);
    }
    if (!html.isEmpty())
        sender.AdicionarLinhaHtml(html);
    // The module is tested again because Executar prepares the signature whatever the module, so
    // Assinatura can be on while the company notice is used.
    const bool comAssinatura = Assinatura && moduleCode() == QLatin1String("KVMARLO");
    sender.MontarMensagem(QStringLiteral("multipart/mixed"), comAssinatura,
                          comAssinatura ? ArquivoAssinatura : QString());
    adicionar(HoraLog() + QStringLiteral("Enviando e-mail."));
    // Titles are marked only after a successful send, so a failed message leaves them unmarked.
    if (sender.Enviar())
        AlterarStatusEmailNoDocumento(caminhos, grupo);
    // The same sender serves the next group; attachments and HTML left here would carry over to
    // another client's message.
    sender.LimparAnexos();
    sender.LimparHtml();
}

// Marks the titles behind the attached files as sent today, all in one unit of work. Files without
// a readable key are ignored, and with no keys at all there is nothing to do and the result is
// true.
bool EnvioCobrancaEmail::AlterarStatusEmailNoDocumento(const QStringList& caminhos, const GrupoEmailCliente& grupo)
{
    QList<int> chaves;
    for (const QString& caminho : caminhos)
        if (const auto chave = ArquivosCobrancaEmail::ChaveDoArquivo(caminho); chave && !chaves.contains(chave->tiRegistro))
            chaves << chave->tiRegistro;
    if (chaves.isEmpty())
        return true;
    try {
        db::UnitOfWork work;
        const QDate hoje = QDate::currentDate();
        for (const int chave : std::as_const(chaves)) {
            // The lambda supplies each named parameter's value; nullopt answers a name it does not
            // know.
            db::executeStatement(work.database(),
                                 QStringLiteral("update CLITITULOS set TI_ENVIADOPOREMAIL = 'S', TI_DATAENVIO = :Hoje "
                                                "where TI_REGISTRO = :Titulo"),
                                 [&](const QString& nome) -> std::optional<QVariant> {
                                     if (nome == QLatin1String("Hoje"))
                                         return hoje;
                                     if (nome == QLatin1String("Titulo"))
                                         return chave;
                                     return std::nullopt;
                                 });
        }
        // Comes after the loop, so if any update throws, the commit is never reached for any of
        // the titles.
        work.commit();
        return true;
    } catch (const std::exception& e) {
        // The message went out but its titles could not be marked: the user is told, never left guessing.
        const QString texto =
            QStringLiteral("Não foi possível marcar como enviados os títulos ") +
            [&] {
                QStringList l;
                for (int c : std::as_const(chaves))
                    l << QString::number(c);
                return l.join(QStringLiteral(", "));
            }() +
            QStringLiteral(": ") + QString::fromUtf8(e.what());
        adicionar(HoraLog() + texto);
        // The log entry carries the client name of the first title, which serves for all because a
        // group holds a single client.
        if (log) {
            const DadosDocumentoEmail dados = CarregarDadosDocumento(chaves.first());
            log->append({grupo.cecodemp, grupo.cfcodigo, dados.Cliente, texto});
        }
        return false;
    }
}

void EnvioCobrancaEmail::EnviarParaEnviados()
{
    if (Grupos.isEmpty())
        return;
    // ListarArquivos gives every group the same folder, so the first one's path serves for all.
    const QString origem = Grupos.first().caminho;
    for (const GrupoEmailCliente& grupo : std::as_const(Grupos)) {
        for (const QString& nome : grupo.arquivos) {
            const QString de = origem + nome;
            if (!QFile::exists(de))
                continue;
            const QString para = PastaEnviados + nome;
            // QFile::rename does not overwrite, so an earlier copy with the same name in Enviados
            // has to be removed first.
            QFile::remove(para);
            QFile::rename(de, para);
        }
    }
}

}  // namespace kv::finance_collection
