#pragma once

#include <QString>
#include <QStringList>

namespace kv {
class Registry;
}

namespace kv::users {

class ParameterConnection;

// Server and path of each module, as the workstation's Global\Acesso key holds them.
struct AcessoServidores {
    QString Servidor;  // payroll (KVFOLHA)
    QString PathServidor;
    QString ServidorKvM;  // every other module
    QString PathServidorKvM;
};

// The login proposed at creation.
struct LoginProposto {
    QString usuario;
    QString senha;
};

// The rules of the user manager's login, apart from its form: which modules
// may be chosen, how the main connection is configured and opened, and who is
// admitted (an active, unexpired member of the supervisors' group 1).
class LoginService {
public:
    // KVFOLHA when TemKvFolha is "1", KVMARLO when Path Servidor KvM is set,
    // KVFROTA when TemKvFrota is "1", in that order. Writes "0" for a missing
    // TemKvFolha or TemKvFrota.
    static QStringList programas(Registry& registry);
    static AcessoServidores servidores(Registry& registry);
    // The remembered user and password (the password unscrambled when
    // "Lembrar Senha" says so).
    static LoginProposto proposto(Registry& registry);

    // The main connection's 16 parameter lines.
    static QStringList parametros(const QString& servidor, const QString& path, const QString& senhaBanco);
    // The database password of the program's INI file (<PROGRAM>.INI,
    // [PROVIDER] SNHBD); throws kv::ConversionError for a value that cannot
    // be unscrambled.
    static QString senhaIni(const QString& programa);

    // Where the login puts the focus after a refusal.
    enum class Foco { Nenhum, Usuario, Senha };
    struct Resultado {
        bool admitido = false;
        QString mensagem;  // the error box's text, empty when admitted
        Foco foco = Foco::Nenhum;
        int usuario = 0;  // US_REGISTRO of the row found (0 when none)
    };

    // Who gets through once password, deactivation and expiry are checked:
    // the user manager admits only members of the supervisors' group; the
    // business modules every user of the module, whose rights then decide
    // what each window lets him do.
    enum class Admite { Supervisores, UsuariosDoModulo };

    // "OK": configures and opens the main connection for the program (with the
    // INI password when the primary one fails), then checks the user. Leaves
    // the connection open only when the user is admitted.
    static Resultado entrar(ParameterConnection& conexao, const QString& programa,
                            const AcessoServidores& servidores, const QString& usuario, const QString& senha,
                            Admite admite = Admite::Supervisores);

    // The user's key, name, deactivation and expiry by name, without regard
    // to case (parameter US_NOME).
    static QStringList QuUsuarioSql();
    // The membership query QuValida: the user's rows in group 1.
    static QStringList QuValidaSql();
    // Whether the user is a member of group 1 (on the main connection).
    static bool membroSupervisores(int usRegistro);
};

}  // namespace kv::users
