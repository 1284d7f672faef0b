#include "users/TDadosUsuario.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/Statement.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/SqlQuote.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"
#include "users/UserHolder.h"
#include "users/UsersSql.h"

namespace kv::users {

namespace {

const int kGrupoSupervisores = 1;

// A null integer reads as a blank text, as a field's text would.
QString fieldText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString quotedList(const QStringList& values)
{
    QStringList quoted;
    for (const QString& value : values)
        if (!value.trimmed().isEmpty())
            quoted << db::quoteLiteral(value);
    return quoted.join(QLatin1Char(','));
}

}  // namespace

TDadosUsuario::TDadosUsuario(UserHolder* holder) : holder_(holder) {}

UserHolder& TDadosUsuario::holder() const
{
    return holder_ ? *holder_ : loggedUser().holder();
}

void TDadosUsuario::Carregar()
{
    if (Usuario == kSuperUsuario) {
        Nome = QStringLiteral("SUPER_KVMARLO");
        NomeCompleto = QStringLiteral("Korvane");
        TrocarSenha = false;
        AutorizaTerceiros = false;
    } else {
        const QSqlDatabase db = db::connection();
        const SqlValues usuario{{QStringLiteral("Usuario"), Usuario.get()}};
        QSqlQuery q = runSql(db,
                             "SELECT US_NOME, US_REGISTRO, US_NOMECOMPLETO, US_TROCARSENHA, US_CONTA,\n"
                             "       US_SENHAEMAIL, US_ATIVAEMAIL, US_AUTORIZATERC, VE_REGISTRO\n"
                             "FROM USUARIOS WHERE US_REGISTRO = :Usuario",
                             usuario);
        if (kv::db::nextRow(q)) {
            Nome = q.value(0).toString();
            Registro = q.value(1).toInt();
            NomeCompleto = q.value(2).toString();
            TrocarSenha = q.value(3).toString() == QLatin1String("S");
            Conta = q.value(4).toString();
            SenhaEmail = q.value(5).toString();
            AtivaEmail = charValue(q.value(6), 1);
            AutorizaTerceiros = q.value(7).toString() == QLatin1String("S");
            Vendedor = q.value(8).toInt();

            QSqlQuery grupo = runSql(
                db,
                "SELECT COUNT(*) FROM USUARIOSGRUPOS\n"
                "WHERE US_REGISTRO = :Usuario AND GU_REGISTRO = :Grupo",
                {{QStringLiteral("Usuario"), Usuario.get()}, {QStringLiteral("Grupo"), kGrupoSupervisores}});
            Supervisor = kv::db::nextRow(grupo) && grupo.value(0).toInt() > 0;

            // The first membership the database returns decides, as no order is given.
            QSqlQuery nf = runSql(db,
                                  "SELECT FIRST 1 G.GU_NAOEDITARNFNUMERO\n"
                                  "FROM USUARIOSGRUPOS UG\n"
                                  "JOIN GRUPOUSUARIOS G ON G.GU_REGISTRO = UG.GU_REGISTRO\n"
                                  "WHERE UG.US_REGISTRO = :Usuario",
                                  usuario);
            EditaNumeroNF = kv::db::nextRow(nf) && nf.value(0).toString() == QLatin1String("N");
        }
    }
    Empresas.clear();
    Vendedores.clear();
    ListaTodasEmpresas.clear();
    ListaEmpresasUsuario.clear();
}

void TDadosUsuario::reloadForHolder()
{
    Usuario = holder().Usuario;
    Carregar();
}

void TDadosUsuario::fillTodasEmpresas()
{
    try {
        QSqlQuery q = runSql(db::connection(), "SELECT CECODEMP FROM EMPRESAS ORDER BY CECODEMP");
        while (kv::db::nextRow(q)) {
            const QString codigo = q.value(0).toString();
            if (!codigo.trimmed().isEmpty())
                ListaTodasEmpresas << codigo;
        }
    } catch (const db::DatabaseError&) {
        ListaTodasEmpresas = QStringList{configuracaoGlobal().codigo};
    }
}

void TDadosUsuario::fillEmpresasUsuario(bool incluirVinculadas)
{
    try {
        QSqlQuery q = runSql(db::connection(),
                             "SELECT UE.CECODEMP, E.EM_FORNECEDORCOD, E.EM_CLIENTECOD, E.EM_PRODUTOCOD,\n"
                             "       E.EM_RECDESPCOD, E.EM_DEPARTAMENTOCOD, E.EM_CODIGOCONFURADOR\n"
                             "FROM USUARIOS_EMP UE\n"
                             "JOIN EMPRESAS E ON E.CECODEMP = UE.CECODEMP\n"
                             "WHERE UE.US_REGISTRO = :Usuario\n"
                             "ORDER BY UE.USU_EMPCOD",
                             {{QStringLiteral("Usuario"), Usuario.get()}});
        const bool links[] = {EmpresaFornecedor,     EmpresaCliente,      EmpresaProduto,
                              EmpresaReceitaDespesa, EmpresaDepartamento, EmpresaConfigurador};
        while (kv::db::nextRow(q)) {
            ListaEmpresasUsuario << q.value(0).toString();
            if (!incluirVinculadas)
                continue;
            for (int i = 0; i < 6; ++i) {
                const QString vinculada = q.value(i + 1).toString();
                if (links[i] && !vinculada.trimmed().isEmpty() && !ListaEmpresasUsuario.contains(vinculada))
                    ListaEmpresasUsuario << vinculada;
            }
        }
    } catch (const db::DatabaseError&) {
        ListaEmpresasUsuario = QStringList{configuracaoGlobal().codigo};
    }
}

QString TDadosUsuario::PegarEmpresas()
{
    reloadForHolder();
    if (ListaTodasEmpresas.isEmpty())
        fillTodasEmpresas();
    if (ListaEmpresasUsuario.isEmpty())
        fillEmpresasUsuario(holder().IncluirVinculadas);

    QSqlQuery q = runSql(db::connection(), "SELECT CECODEMP FROM USUARIOS_EMP WHERE US_REGISTRO = :Usuario",
                         {{QStringLiteral("Usuario"), Usuario.get()}});
    TodasEmpresas = !kv::db::nextRow(q);

    Empresas = TodasEmpresas ? ListaTodasEmpresas : ListaEmpresasUsuario;
    QStringList quoted;
    for (const QString& codigo : Empresas)
        quoted << db::quoteLiteral(codigo);
    return quoted.join(QLatin1Char(','));
}

QString TDadosUsuario::PegarVendedores()
{
    reloadForHolder();
    const QSqlDatabase db = db::connection(db::kSecondConnection);
    QSqlQuery q = runSql(db, "SELECT VE_REGISTRO FROM USUARIOS_VEND WHERE US_REGISTRO = :Usuario",
                         {{QStringLiteral("Usuario"), Usuario.get()}});
    QStringList vendedores;
    bool found = false;
    while (kv::db::nextRow(q)) {
        found = true;
        vendedores << fieldText(q.value(0));
    }
    if (!found) {
        QSqlQuery todos = runSql(db, "SELECT ve_registro FROM vendedores");
        while (kv::db::nextRow(todos))
            vendedores << fieldText(todos.value(0));
    }
    Vendedores = vendedores;
    return quotedList(Vendedores);
}

TDadosUsuario& dadosUsuario()
{
    return loggedUser().dados();
}

}  // namespace kv::users
