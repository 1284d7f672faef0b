#include "finance/collection/forms/TFrm_Email.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/EmailComposition.h"
#include "common/EmailContacts.h"
#include "finance/collection/ConfiguracaoSmtp.h"
#include "finance/collection/EnvioCobrancaEmail.h"
#include "finance/collection/TEnviarEmail.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/FormularioEmail.h"
#include "ui_TFrm_Email.h"

#include "finance/collection/forms/TFrmEmailDestinatario.h"
#include "users/TDadosUsuario.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTime>

#include "db/DatabaseError.h"

namespace kv::finance_collection {

TFrm_Email::TFrm_Email(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TFrm_Email>())
{
    ui_->setupUi(this);
    ArquivoCA = QString::fromLocal8Bit(qgetenv("KORVANE_MAIL_CA"));
    ui_->mmAnexos->hide();
    connect(ui_->BtBtnAnexar, &QPushButton::clicked, this, &TFrm_Email::BtBtnAnexarClick);
    connect(ui_->BtBtnEnviar, &QPushButton::clicked, this, &TFrm_Email::BtBtnEnviarClick);
    connect(ui_->BtBtnFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(ui_->sbPara, &QPushButton::clicked, this, &TFrm_Email::sbParaClick);
    connect(ui_->sbCC, &QPushButton::clicked, this, &TFrm_Email::sbCCClick);
    connect(ui_->SpeedButton1, &QPushButton::clicked, this, &TFrm_Email::SpeedButton1Click);
    ui_->mmAnexos->viewport()->installEventFilter(this);
}

void TFrm_Email::FormShow()
{
    // The client chosen for e-mail replaces whatever the caller put there.
    if (!ClienteEmail().trimmed().isEmpty())
        ui_->EditPara->setText(EnderecosEmailCliente(ClienteEmail()));
}

void TFrm_Email::mmAnexosDblClick(int linha)
{
    if (linha < 0 || linha >= anexos_.size())
        return;
    anexos_.removeAt(linha);
    ui_->mmAnexos->setPlainText(anexos_.join(QLatin1Char('\n')));
}

bool TFrm_Email::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui_->mmAnexos->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        const auto* clique = static_cast<QMouseEvent*>(e);
        mmAnexosDblClick(ui_->mmAnexos->cursorForPosition(clique->position().toPoint()).blockNumber());
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TFrm_Email::escolherDestinatarios(QLineEdit* edit)
{
    TFrmEmailDestinatario picker(this);
    ModalRunner::exec(picker);
    // A cancelled picker gives an empty result, which empties the edit.
    edit->setText(picker.Destinatarios);
}

void TFrm_Email::sbParaClick()
{
    escolherDestinatarios(ui_->EditPara);
}

void TFrm_Email::sbCCClick()
{
    escolherDestinatarios(ui_->EditCC);
}

void TFrm_Email::SpeedButton1Click()
{
    escolherDestinatarios(ui_->EditCCo);
}

TFrm_Email::~TFrm_Email() = default;

QString TFrm_Email::LogHora()
{
    return QStringLiteral("[") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral("] ");
}

void TFrm_Email::NovaLinha(const QString& linha)
{
    ui_->mXml->appendPlainText(linha);
}

bool TFrm_Email::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    if (e->type() == QEvent::Show)
        FormShow();
    return QDialog::event(e);
}

void TFrm_Email::anexar(const QString& path)
{
    anexos_ << path;
    ui_->mmAnexos->appendPlainText(path);
    ui_->mmAnexos->show();
}

void TFrm_Email::FormActivate()
{
    ui_->mmAnexos->clear();
    ui_->mmAnexos->hide();
    anexos_.clear();
    if (TipoAnexo != 1)
        return;
    if (!Anexo1.isEmpty())
        anexar(Anexo1);
    if (!Anexo2.isEmpty())
        anexar(Anexo2);
    for (const QString& path : ListaAnexo1)
        anexar(path);
    for (const QString& path : ListaAnexo2)
        anexar(path);
}

void TFrm_Email::BtBtnAnexarClick()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Anexando Arquivos"), QString(),
                                                      QStringLiteral("Todos os arquivos (*)"));
    if (!path.isEmpty())
        anexar(path);
}

void TFrm_Email::BtBtnEnviarClick()
{
    if (ui_->EditPara->text().trimmed().isEmpty()) {
        MessageService::information(QStringLiteral("ALERTA"),
                                    QStringLiteral("Informe um Destinatário para enviar o email!"));
        ui_->EditPara->setFocus();
        return;
    }
    if (ui_->editAssunto->text().trimmed().isEmpty()) {
        if (MessageService::question(
                QStringLiteral("ALERTA"),
                QStringLiteral("O campo assunto não foi preenchido. Deseja utilizar assunto padrão ?")) !=
            MessageButton::Yes) {
            MessageService::information(QStringLiteral("INFORMAÇÃO"),
                                        QStringLiteral("Favor preencher assunto para envio"));
            return;
        }
        ui_->editAssunto->setText(QStringLiteral("Conforme combinado estou enviando arquivo."));
    }
    TEnviarEmail sender;
    try {
        const users::TDadosUsuario& usuario = users::dadosUsuario();
        const ConfiguracaoSmtp config = LerConfiguracaoSMTP(usuario.Conta, usuario.SenhaEmail);
        if (ConfiguracaoCompleta(config)) {
            ConfigurarRemetente(sender, config);
            sender.ArquivoCA = ArquivoCA;
            ui_->mXml->clear();
            NovaLinha(QStringLiteral(">>> INICIO <<<"));
            NovaLinha(LogHora() + QStringLiteral("Inicializando envio de e-mails..."));
            NovaLinha(LogHora() + QStringLiteral("Conectando."));
            try {
                const TErroConexao conexao = sender.Conectar();
                if (conexao.Conectado) {
                    NovaLinha(LogHora() + QStringLiteral("Conectado."));
                    MontarEmail(sender);
                    NovaLinha(LogHora() + QStringLiteral("Desconectando."));
                    sender.Desconectar();
                    NovaLinha(LogHora() + QStringLiteral("Desconectado."));
                    NovaLinha(QStringLiteral(">>> FIM <<<"));
                } else {
                    NovaLinha(LogHora() + QStringLiteral("Ocorreu um erro na conexão: ") + conexao.Mensagem);
                }
            } catch (const EnvioError& e) {
                NovaLinha(LogHora() + QStringLiteral("Ocorreu um erro: ") + e.message());
                sender.Desconectar();
            }
            sender.Desconectar();
        } else {
            const QString motivo = MotivoConfiguracaoIncompleta(config);
            MessageService::information(QStringLiteral("ALERTA"),
                                        QStringLiteral("Para enviar email é necessário antes configurar o "
                                                       "Usuário, Senha e um servidor de SMTP.\r") +
                                            motivo);
        }
    } catch (const std::exception& e) {
        NovaLinha(LogHora() + QStringLiteral("Ocorreu um erro: ") + QString::fromUtf8(e.what()));
        sender.Desconectar();
    }
    NovaLinha(LogHora() + QStringLiteral("Rotina de envio de e-mail encerrada."));
}

void TFrm_Email::MontarEmail(TEnviarEmail& sender)
{
    // The logged-in user's own work folder, as the collection's sends use:
    // the program's folder may be read-only and is shared by every user.
    const QString folder = EnvioCobrancaEmail::PastaTrabalho(users::dadosUsuario().Usuario);
    if (!QDir().mkpath(folder)) {
        MessageService::information(QStringLiteral("KvFolha"),
                                    QStringLiteral("Não foi possível criar o diretório de e-mails"));
        return;
    }
    if (moduleCode() == QLatin1String("KVMARLO")) {
        for (const QString& line : ui_->MmMensagem->toPlainText().split(u'\n'))
            sender.AdicionarLinhaCorpo(line);
    } else {
        // The notice names the company the user works in.
        const EmpresaDadosEmail empresa = PegarDadosEmpresaEmail(configuracaoEmpresa().CECODEMP);
        sender.AdicionarLinhaHtml(MontarHtmlAvisoEnvio(empresa.RazaoSocial, empresa.Cnpj));
    }
    sender.Para = ui_->EditPara->text();
    sender.CC = ui_->EditCC->text();
    sender.Assunto = ui_->editAssunto->text();
    if (!ui_->EditCCo->text().trimmed().isEmpty())
        sender.CCo = ui_->EditCCo->text();
    NovaLinha(LogHora() + QStringLiteral("Anexando arquivos."));
    QStringList taken;
    for (const QString& path : anexos_) {
        if (path.trimmed().isEmpty() || !QFile::exists(path) || taken.contains(path, Qt::CaseInsensitive))
            continue;
        taken << path;
        sender.AdicionarAnexo(path);
    }
    sender.MontarMensagem(QStringLiteral("multipart/mixed"));
    NovaLinha(LogHora() + QStringLiteral("Enviando e-mail."));
    sender.EnviarSemRetorno();
    sender.LimparAnexos();
    sender.LimparHtml();
}

void TFrm_Email::registrar()
{
    ui::FormularioEmail::registrar([](const ui::PedidoEmail& pedido) {
        TFrm_Email form;
        form.TipoAnexo = pedido.TipoAnexo;
        form.Anexo1 = pedido.Anexo1;
        form.Anexo2 = pedido.Anexo2;
        form.ListaAnexo1 = pedido.ListaAnexo1;
        form.ListaAnexo2 = pedido.ListaAnexo2;
        form.FormActivate();
        if (!pedido.Para.isEmpty())
            form.ui()->EditPara->setText(pedido.Para);
        if (!pedido.CCo.isEmpty())
            form.ui()->EditCCo->setText(pedido.CCo);
        if (!pedido.Assunto.isEmpty())
            form.ui()->editAssunto->setText(pedido.Assunto);
        if (!pedido.Mensagem.isEmpty())
            form.ui()->MmMensagem->setPlainText(pedido.Mensagem.join(QLatin1Char('\n')));
        ModalRunner::exec(form);
    });
}

}  // namespace kv::finance_collection
