#pragma once

#include <QDate>
#include <QString>

namespace kv::users {

// Whose consent an operation needs.
enum class AuthorizationMode {
    Supervisor,      // a member of group 1
    InactiveClient,  // a member of a group whose GU_AUTORIZACLIENTE is "S"
    Title,           // a member of group 1 or the user who entered the title
    AnyUser,         // no explanation shown: any valid, active user
};

struct AuthorizationOutcome {
    enum class Focus { None, UserName, Password };

    bool consent = false;
    QString message;            // the error to show when consent is refused
    Focus focus = Focus::None;  // the box to focus after the message
    int usRegistro = 0;         // the consenting user (0 without consent)
};

// The checks of the supervisor authorisation: the typed user must exist
// (name compared without regard to case), the password must match exactly,
// the account must be active and unexpired, and the user must be of the kind
// the mode asks for. Reads the main connection; writes nothing, except that a
// password still in the older scrambled form is rehashed on a match.
class SupervisorAuthorization {
public:
    explicit SupervisorAuthorization(AuthorizationMode mode, int tituloUsuario = 0);

    AuthorizationMode mode() const { return mode_; }
    int tituloUsuario() const { return tituloUsuario_; }

    AuthorizationOutcome check(const QString& nome, const QString& senha,
                               const QDate& hoje = QDate::currentDate()) const;

    // US_NOME of a user, or an empty text when there is no such user.
    static QString nomeUsuario(int usRegistro);

    // Whether an expiry value (dd/mm/yyyy, empty or the blank mask for never)
    // still lets the account in on `hoje`: the date must be later than today.
    // A value that is not a date counts as expired.
    static bool contaValida(const QString& dataExpirar, const QDate& hoje);

private:
    bool temGrupo(int usRegistro) const;

    AuthorizationMode mode_;
    int tituloUsuario_;
};

}  // namespace kv::users
