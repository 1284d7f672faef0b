/*
 * Decides whether a typed user name and password may consent to an operation. check() finds the
 * user, then tests the password, the active flag, the expiry and last the group or identity that
 * the mode asks for. The first failure ends it with a message and the box to focus, so the order
 * decides which message is seen.
 */
#include "users/SupervisorAuthorization.h"

#include "common/UserPassword.h"
#include "db/Statement.h"
#include "db/Connection.h"
#include "users/UsersSql.h"

namespace kv::users {

namespace {
const char* const kUsuarioInvalido = "Usuário Inválido";
const char* const kSenhaInvalida = "Senha inválida";
const char* const kDesativada = "Esta conta está desativada, entre em contato com o Supervisor do Programa";
const char* const kExpirou = "Esta conta expirou, entre em contato com o Supervisor do programa";
const char* const kNaoSupervisor = "Este usuário não é um Supervisor. Tente novamente.";
const char* const kNaoAutorizado = "Este usuário não é autorizado para esta operação. Tente novamente.";
const char* const kTituloInvalido = "Usuário inválido.";

// Leaves consent false and usRegistro 0, their defaults, so a refusal carries no user. The text is
// decoded as UTF-8 because the messages hold accented letters.
AuthorizationOutcome refused(const char* message, AuthorizationOutcome::Focus focus)
{
    AuthorizationOutcome outcome;
    outcome.message = QString::fromUtf8(message);
    outcome.focus = focus;
    return outcome;
}
}  // namespace

SupervisorAuthorization::SupervisorAuthorization(AuthorizationMode mode, int tituloUsuario)
    : mode_(mode), tituloUsuario_(tituloUsuario)
{
}

bool SupervisorAuthorization::contaValida(const QString& dataExpirar, const QDate& hoje)
{
    QString digits = dataExpirar;
    // Without its slashes the blank mask "  /  /    " is only spaces, which trimming turns into
    // the empty value that means no expiry.
    digits.remove(QLatin1Char('/'));
    if (digits.trimmed().isEmpty())
        return true;
    const QDate data = QDate::fromString(dataExpirar.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return data.isValid() && data > hoje;
}

QString SupervisorAuthorization::nomeUsuario(int usRegistro)
{
    QSqlQuery q = runSql(db::connection(), "SELECT US_NOME FROM USUARIOS WHERE US_REGISTRO = :Registro",
                         {{QStringLiteral("Registro"), usRegistro}});
    return kv::db::nextRow(q) ? q.value(0).toString() : QString();
}

bool SupervisorAuthorization::temGrupo(int usRegistro) const
{
    const QString sql =
        mode_ == AuthorizationMode::InactiveClient
            ? QStringLiteral("SELECT COUNT(*) FROM USUARIOSGRUPOS UG\n"
                             "JOIN GRUPOUSUARIOS G ON G.GU_REGISTRO = UG.GU_REGISTRO\n"
                             "WHERE UG.US_REGISTRO = :Registro AND G.GU_AUTORIZACLIENTE = 'S'")
            : QStringLiteral("SELECT COUNT(*) FROM USUARIOSGRUPOS\n"
                             "WHERE US_REGISTRO = :Registro AND GU_REGISTRO = 1");
    QSqlQuery q = runSql(db::connection(), sql, {{QStringLiteral("Registro"), usRegistro}});
    // COUNT(*) gives a row even for a user in no group, so the count must be tested too: 0 is no
    // member, 1 or more is.
    return kv::db::nextRow(q) && q.value(0).toInt() > 0;
}

AuthorizationOutcome SupervisorAuthorization::check(const QString& nome, const QString& senha,
                                                    const QDate& hoje) const
{
    using Focus = AuthorizationOutcome::Focus;
    const QSqlDatabase db = db::connection();

    QSqlQuery q = runSql(db,
                         "SELECT US_REGISTRO, US_DESATIVADA, US_DATAEXPIRAR FROM USUARIOS\n"
                         "WHERE UPPER(US_NOME) = UPPER(:Nome)",
                         {{QStringLiteral("Nome"), nome}});
    if (!kv::db::nextRow(q))
        return refused(kUsuarioInvalido, Focus::UserName);
    const int registro = q.value(0).toInt();
    const QString desativada = q.value(1).toString();
    const QString dataExpirar = q.value(2).toString();

    // The password comes before the account's state, so only someone who typed it correctly learns
    // that an account is disabled or expired.
    if (!UserPassword::verify(db, registro, senha))
        return refused(kSenhaInvalida, Focus::Password);
    // Exactly "N" means active: a null, an empty text or "n" is refused as well.
    if (desativada != QLatin1String("N"))
        return refused(kDesativada, Focus::UserName);
    if (!contaValida(dataExpirar, hoje))
        return refused(kExpirou, Focus::UserName);

    const bool membro = temGrupo(registro);
    switch (mode_) {
    case AuthorizationMode::Supervisor:
        if (!membro)
            return refused(kNaoSupervisor, Focus::UserName);
        break;
    case AuthorizationMode::InactiveClient:
        if (!membro)
            return refused(kNaoAutorizado, Focus::UserName);
        break;
    case AuthorizationMode::Title:
        // Either condition is enough: with tituloUsuario_ 12, user 12 passes without being in
        // group 1, while user 15 needs the group.
        if (!membro && registro != tituloUsuario_)
            return refused(kTituloInvalido, Focus::UserName);
        break;
    case AuthorizationMode::AnyUser:
        break;
    }

    AuthorizationOutcome outcome;
    outcome.consent = true;
    outcome.usRegistro = registro;
    return outcome;
}

}  // namespace kv::users
