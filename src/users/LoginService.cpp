/*
 * Reads the modules, servers and remembered login from the registry, then decides in entrar()
 * whether a user gets in. entrar() builds the connection lines with parametros(), opens the
 * connection with up to two passwords, finds the user by name, and checks password, deactivation,
 * expiry and, when asked, group 1, in that order. A failed check goes through one lambda that
 * fills the message and focus and closes the connection; database errors end the same way.
 * programas(), servidores() and proposto() open the registry key themselves and return an empty
 * result when it cannot be opened.
 */
#include "users/LoginService.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/ConversionError.h"
#include "common/PasswordScrambler.h"
#include "common/UserPassword.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/Secrets.h"
#include "platform/Win1252.h"
#include "users/ParameterConnection.h"
#include "users/PasswordExpiry.h"

#include <QDate>

namespace kv::users {

namespace {

// A registry text; a number stored in its place reads as its digits.
QString texto(Registry& registry, const QString& name)
{
    if (registry.valueType(name) == Registry::ValueType::Integer)
        return QString::number(registry.readInteger(name));
    return registry.readString(name);
}

bool booleano(Registry& registry, const QString& name)
{
    // A value whose reading throws RegistryError counts as false, so proposto() then proposes no
    // password.
    try {
        return registry.readBool(name);
    } catch (const RegistryError&) {
        return false;
    }
}

// The flag, written "0" when missing.
QString bandeira(Registry& registry, const QString& name)
{
    // Stored as well as returned, so the next call finds the value; a missing flag means the
    // module is not offered.
    if (!registry.valueExists(name))
        registry.writeString(name, QStringLiteral("0"));
    return texto(registry, name);
}

QString falhaConexao()
{
    return QStringLiteral("Problemas na conexão com o banco de dados.");
}

}  // namespace

QStringList LoginService::programas(Registry& registry)
{
    QStringList lista;
    if (!registry.openKey(QLatin1Char('\\') + regkey::globalAcesso, false))
        return lista;
    const QString pathKvM = texto(registry, QStringLiteral("Path Servidor KvM"));
    const QString temKvFolha = bandeira(registry, QStringLiteral("TemKvFolha"));
    const QString temKvFrota = bandeira(registry, QStringLiteral("TemKvFrota"));
    registry.closeKey();

    if (temKvFolha.trimmed() == QLatin1String("1"))
        lista << QStringLiteral("KVFOLHA");
    if (!pathKvM.trimmed().isEmpty())
        lista << QStringLiteral("KVMARLO");
    if (temKvFrota.trimmed() == QLatin1String("1"))
        lista << QStringLiteral("KVFROTA");
    return lista;
}

AcessoServidores LoginService::servidores(Registry& registry)
{
    AcessoServidores s;
    if (!registry.openKey(QLatin1Char('\\') + regkey::globalAcesso, false))
        return s;
    s.Servidor = texto(registry, QStringLiteral("Servidor"));
    s.PathServidor = texto(registry, QStringLiteral("Path Servidor"));
    s.PathServidorKvM = texto(registry, QStringLiteral("Path Servidor KvM"));
    s.ServidorKvM = texto(registry, QStringLiteral("Servidor KvM"));
    registry.closeKey();
    return s;
}

LoginProposto LoginService::proposto(Registry& registry)
{
    LoginProposto p;
    if (!registry.openKey(QLatin1Char('\\') + regkey::globalAcesso, false))
        return p;
    p.usuario = texto(registry, QStringLiteral("Usuario"));
    const QString guardada = texto(registry, QStringLiteral("Senha"));
    QString decodificada;
    // A text that DecodificarSenha rejects with ConversionError is read with TEncrypitar instead,
    // so the catch chooses the other format rather than reporting an error.
    try {
        decodificada = DecodificarSenha(guardada, Secrets::scramblingKey());
    } catch (const ConversionError&) {
        decodificada = TEncrypitar().Descriptografar(guardada);
    }
    // Three cases: without "Lembrar Senha" the stored text is proposed as it stands; with it true
    // and "Senha" present, the decoded text; otherwise the password stays empty.
    if (!registry.valueExists(QStringLiteral("Lembrar Senha")))
        p.senha = guardada;
    else if (registry.valueExists(QStringLiteral("Senha")) &&
             booleano(registry, QStringLiteral("Lembrar Senha")))
        p.senha = decodificada;
    registry.closeKey();
    return p;
}

QStringList LoginService::parametros(const QString& servidor, const QString& path, const QString& senhaBanco)
{
    // The trim only decides whether a server was given: SRV and D:\DATA give SRV:D:\DATA, and a
    // blank server leaves the path alone.
    const QString banco = servidor.trimmed().isEmpty() ? path : servidor + QLatin1Char(':') + path;
    // entrar() replaces the password by position, so PASSWORD must stay the sixteenth line, index
    // 15.
    return {
        QStringLiteral("SERVER NAME=") + banco,
        QStringLiteral("USER NAME=") + Secrets::databaseUser(),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER="),
        QStringLiteral("SQLQRYMODE="),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("BLOBS TO CACHE=64"),
        QStringLiteral("BLOB SIZE=32"),
        QStringLiteral("PASSWORD=") + senhaBanco,
    };
}

QString LoginService::senhaIni(const QString& programa)
{
    const QString padrao = Secrets::serverAdminPassword();
    const IniFile ini(iniFilePath(programa + QStringLiteral(".INI")));
    const QString valor = ini.readString(QStringLiteral("PROVIDER"), QStringLiteral("SNHBD"), padrao);
    // The default also comes back when SNHBD is missing. It is not scrambled, so it must not go
    // through DecodificarSenha and is only trimmed.
    if (valor == padrao)
        return valor.trimmed();
    return DecodificarSenha(valor.trimmed(), Secrets::scramblingKey());
}

QStringList LoginService::QuUsuarioSql()
{
    // The columns the login reads, no more: the user's row also holds blobs
    // (a signature), which a lookup has no use for and which the kept
    // statements of the data layer do not carry.
    return {"select US_REGISTRO, US_NOME, US_DESATIVADA, US_DATAEXPIRAR from Usuarios",
            "where UPPER(US_NOME) = UPPER(CAST(:US_NOME AS VARCHAR(200)))", "order by US_NOME"};
}

QStringList LoginService::QuValidaSql()
{
    // The inner joins drop users without a row in group 1, so an empty result means the user is
    // not a member; callers test just that.
    return {"select u.US_REGISTRO, g.GU_REGISTRO, g.GU_NOME from USUARIOS u",
            "join USUARIOSGRUPOS ug on (ug.US_REGISTRO = u.US_REGISTRO)",
            "join GRUPOUSUARIOS g on (g.GU_REGISTRO = ug.GU_REGISTRO)", "where u.US_REGISTRO = :US_REGISTRO",
            "and g.GU_REGISTRO = 1"};
}

bool LoginService::membroSupervisores(int usRegistro)
{
    // No connection name is set here, unlike in entrar(), so the query runs on the data set's
    // default connection.
    db::DataSet quValida;
    quValida.sql() = QuValidaSql();
    quValida.setParam(QStringLiteral("US_REGISTRO"), usRegistro);
    quValida.open();
    return !quValida.isEmpty();
}

LoginService::Resultado LoginService::entrar(ParameterConnection& conexao, const QString& programa,
                                             const AcessoServidores& servidores, const QString& usuario,
                                             const QString& senha, Admite admite)
{
    Resultado r;
    conexao.close();
    conexao.Params.clear();

    // Payroll uses the Servidor pair; any other code, KVFROTA included, uses the KvM pair.
    const bool folha = programa == QLatin1String("KVFOLHA");
    conexao.Params =
        parametros(folha ? servidores.Servidor : servidores.ServidorKvM,
                   folha ? servidores.PathServidor : servidores.PathServidorKvM, Secrets::databasePassword());

    // Each refusal closes the connection, which keeps the rule that it stays open just for an
    // admitted user.
    const auto recusa = [&](const QString& mensagem, Foco foco) {
        r.mensagem = mensagem;
        r.foco = foco;
        conexao.close();
        return r;
    };

    try {
        // The first attempt fails silently: the program's INI file may hold
        // the password of an older installation.
        if (!conexao.open()) {
            conexao.close();
            // Index 15 is the PASSWORD line of parametros(); server, path and user stay as in the
            // first attempt.
            conexao.Params[15] = QStringLiteral("PASSWORD=") + senhaIni(programa);
        }
        QString erro;
        // Skipped when the first attempt connected. A second failure does report its text, through
        // the catch below.
        if (!conexao.connected() && !conexao.open(&erro))
            throw db::DatabaseError(erro);

        // The one user asked for, through the index on the upper-cased name;
        // the server pads shorter texts with blanks when comparing, so the
        // name found must still equal the typed one exactly, case aside.
        // A name with a character the database's character set cannot hold
        // names nobody (the server would refuse to compare it).
        if (win1252::decode(win1252::encode(usuario)) != usuario)
            return recusa(QStringLiteral("Usuário Inválido"), Foco::Usuario);
        db::DataSet quUsuario;
        // Both data sets name this connection, so that the user is looked up in the database just
        // opened.
        quUsuario.setConnectionName(conexao.connectionName());
        quUsuario.sql() = QuUsuarioSql();
        quUsuario.setParam(QStringLiteral("US_NOME"), usuario);
        quUsuario.open();
        db::LocateOptions semCaixa;
        semCaixa.caseInsensitive = true;
        if (!quUsuario.locate(QStringLiteral("US_NOME"), usuario, semCaixa))
            return recusa(QStringLiteral("Usuário Inválido"), Foco::Usuario);

        const int id = int(quUsuario.field(QStringLiteral("US_REGISTRO")).asInteger());
        db::DataSet quValida;
        quValida.setConnectionName(conexao.connectionName());
        quValida.sql() = QuValidaSql();
        quValida.setParam(QStringLiteral("US_REGISTRO"), id);
        quValida.open();
        // Set before the checks below, and kept by recusa(), so a refusal for password or expiry
        // still tells which user was found.
        r.usuario = id;

        // False has two meanings: with text in erro the check itself failed and is reported as a
        // connection problem; with erro empty the password is wrong. As this comes before the
        // account checks, a wrong password on a deactivated account gives "Senha inválida".
        if (!UserPassword::verify(conexao.database(), id, senha, &erro)) {
            if (!erro.isEmpty())
                throw db::DatabaseError(erro);
            return recusa(QStringLiteral("Senha inválida"), Foco::Senha);
        }
        // Only an exact "N" passes; an empty or null value is refused like a deactivated account.
        if (quUsuario.value(QStringLiteral("US_DESATIVADA")).toString() != QLatin1String("N"))
            return recusa(
                QStringLiteral("Esta conta está desativada, entre em contato com o Supervisor do Programa"),
                Foco::Usuario);
        // A stored value that is no date counts as expired, as in the main window.
        const QString expira = quUsuario.value(QStringLiteral("US_DATAEXPIRAR")).toString();
        if (passwordExpired(expira, QDate::currentDate()))
            return recusa(QStringLiteral("Esta conta expirou, entre em contato com o Supervisor do programa"),
                          Foco::Usuario);
        // The membership result counts only for Admite::Supervisores; with UsuariosDoModulo a user
        // outside group 1 goes on.
        if (admite == Admite::Supervisores && quValida.isEmpty())
            return recusa(
                QStringLiteral(
                    "Somente usuários participantes do grupo 'Supervisores', possuem acesso ao módulo."),
                Foco::Usuario);
        // The one exit that leaves the connection open, for the caller to use.
        r.admitido = true;
        return r;
    } catch (const db::DatabaseError& e) {
        return recusa(falhaConexao() + QLatin1Char('\n') + e.message(), Foco::Nenhum);
    } catch (const std::exception& e) {
        return recusa(falhaConexao() + QLatin1Char('\n') + QString::fromUtf8(e.what()), Foco::Nenhum);
    }
}

}  // namespace kv::users
