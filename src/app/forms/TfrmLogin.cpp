#include "app/forms/TfrmLogin.h"

#include "ui_TfrmLogin.h"

#include "platform/MessageService.h"
#include "platform/Registry.h"
#include "platform/gui/PasswordEdit.h"
#include "platform/gui/WaitCursor.h"
#include "users/Captions.h"
#include "users/ProgramaAtual.h"
#include "users/TConfigModulos.h"
#include "users/TDaMoGer.h"

#include <QApplication>

namespace kv::app {

TfrmLogin::TfrmLogin(users::TDaMoGer& daMoGer, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmLogin>()), daMoGer_(daMoGer)
{
    ui->setupUi(this);
    usePasswordMask(*ui->EdSenha);
    connect(ui->Button1, &QPushButton::clicked, this, &TfrmLogin::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TfrmLogin::Button2Click);
    FormCreate();
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::FormCreate()
{
    Registry registry;
    ui->CoBoPrograma->addItems(users::LoginService::programas(registry));
    if (ui->CoBoPrograma->count() > 0)
        ui->CoBoPrograma->setCurrentIndex(0);

    users::configModulos();  // the process-wide rights holder exists from here on

    servidores_ = users::LoginService::servidores(registry);
    const users::LoginProposto proposto = users::LoginService::proposto(registry);
    ui->EdUsuario->setText(proposto.usuario);
    ui->EdSenha->setText(proposto.senha);
    // Whoever starts typing types their name, or their password when the
    // name is already proposed; never into the program list.
    if (proposto.usuario.trimmed().isEmpty())
        ui->EdUsuario->setFocus();
    else
        ui->EdSenha->setFocus();
}

QString TfrmLogin::programa() const
{
    return ui->CoBoPrograma->currentText();
}

void TfrmLogin::Button1Click()
{
    users::LoginService::Resultado r;
    {
        WaitCursor wait;
        r = users::LoginService::entrar(daMoGer_.DaKorvane, programa(), servidores_, ui->EdUsuario->text(),
                                        ui->EdSenha->text(), admite_);
    }
    // The program body shows the login with the hour-glass; the user sees the answer without it.
    WaitCursor::normalCursor();
    if (r.usuario != 0)
        users::configModulos().Usuario = r.usuario;
    if (r.admitido) {
        users::setProgramaAtual(programa());
        accept();
        return;
    }
    MessageService::error(users::korvaneCaption(), r.mensagem);
    if (r.foco == users::LoginService::Foco::Usuario)
        ui->EdUsuario->setFocus();
    else if (r.foco == users::LoginService::Foco::Senha)
        ui->EdSenha->setFocus();
}

void TfrmLogin::Button2Click()
{
    reject();
}

}  // namespace kv::app
