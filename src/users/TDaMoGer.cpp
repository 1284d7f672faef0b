#include "users/TDaMoGer.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/Registry.h"

#include <QStringList>

#include <exception>

namespace kv::users {

namespace {

TDaMoGer*& instance()
{
    static TDaMoGer* module = nullptr;
    return module;
}

db::DataSet* makeDataSet(QObject* parent, const QStringList& lines)
{
    auto* dataSet = new db::DataSet(parent);
    dataSet->sql() = lines;
    return dataSet;
}

QString menuCodigo(const db::DataSet& ds)
{
    QStringList levels;
    for (int i = 1; i <= 6; ++i)
        levels << ds.value(QStringLiteral("ME_NIVEL%1").arg(i)).toString();
    return levels.join(QLatin1Char('.'));
}

}  // namespace

TDaMoGer::TDaMoGer(QObject* parent)
    : QObject(parent), DaKorvane(QString::fromLatin1(db::kMainConnection)), sqqConexao(DaKorvane)
{
    QuUsuario = makeDataSet(this, {"select * from Usuarios", "order by US_NOME"});
    QuGrupo = makeDataSet(this, {"select * from GrupoUsuarios", "order by GU_Nome"});
    QuGrupoUsuario = makeDataSet(this, {"select ug.*, u.*, g.* from usuariosgrupos ug",
                                        "join usuarios u on (u.US_REGISTRO = ug.US_REGISTRO)",
                                        "join GrupoUsuarios g on (g.GU_REGISTRO = ug.GU_REGISTRO)",
                                        "where ug.us_registro = :Usuario", "order by g.GU_PRIORIDADE"});
    QuGrupoUsuarios = makeDataSet(this, {"select ug.*, u.*, g.* from usuariosgrupos ug",
                                         "join usuarios u on (u.US_REGISTRO = ug.US_REGISTRO)",
                                         "join GrupoUsuarios g on (g.GU_REGISTRO = ug.GU_REGISTRO)",
                                         "where ug.GU_registro = :Grupo", "order by u.US_NOME"});

    QuMenus = makeDataSet(this, {"select * from menus"});
    QuMenus->setCachedUpdates(true);
    QuMenus->addCalculatedField(QStringLiteral("Codigo"),
                                [](const db::DataSet& ds) { return menuCodigo(ds); });
    QuMenus->setInsertSql(
        "insert into MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_BOTAO, ME_TIPO, "
        "ME_NIVEL1, ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL, ME_NOME_FORM) "
        "values (:ME_REGISTRO, :ME_CODIGO, :ME_SISTEMA, :ME_DESCRICAO, :ME_NOME, :ME_BOTAO, :ME_TIPO, "
        ":ME_NIVEL1, :ME_NIVEL2, :ME_NIVEL3, :ME_NIVEL4, :ME_NIVEL5, :ME_NIVEL6, :ME_DISPONIVEL, "
        ":ME_NOME_FORM)");
    QuMenus->setModifySql(
        "update MENUS set ME_CODIGO = :ME_CODIGO, ME_SISTEMA = :ME_SISTEMA, ME_DESCRICAO = :ME_DESCRICAO, "
        "ME_NOME = :ME_NOME, ME_BOTAO = :ME_BOTAO, ME_TIPO = :ME_TIPO, ME_NIVEL1 = :ME_NIVEL1, "
        "ME_NIVEL2 = :ME_NIVEL2, ME_NIVEL3 = :ME_NIVEL3, ME_NIVEL4 = :ME_NIVEL4, ME_NIVEL5 = :ME_NIVEL5, "
        "ME_NIVEL6 = :ME_NIVEL6, ME_DISPONIVEL = :ME_DISPONIVEL, ME_NOME_FORM = :ME_NOME_FORM "
        "where ME_REGISTRO = :OLD_ME_REGISTRO");
    QuMenus->setDeleteSql("delete from MENUS where ME_REGISTRO = :OLD_ME_REGISTRO");

    QuEmpresa = makeDataSet(this, {"select * from EMPRESAS", "order by CECODEMP"});
    QuEmpresa->setFilter(
        [](const db::DataSet& ds) { return ds.value(QStringLiteral("CECODEMP")).toString() != "0000"; });

    // DataModuleCreate: both connections start closed; the login opens the main one.
    DaKorvane.close();
    sqqConexao.close();
    instance() = this;
}

TDaMoGer::~TDaMoGer()
{
    if (instance() == this)
        instance() = nullptr;
}

bool TDaMoGer::AbrirEmpresas(int modo)
{
    return abrirPorUso(*QuEmpresa, modo, QStringLiteral("Problemas na Abertura - Empresas"));
}

bool TDaMoGer::abrirPorUso(db::DataSet& dataSet, int modo, const QString& cabecalho)
{
    try {
        if (modo == 1) {
            if (dataSet.tag() == 0) {
                dataSet.setTag(1);
                dataSet.open();
            } else {
                dataSet.setTag(dataSet.tag() + 1);
            }
        } else if (modo == 2) {
            if (dataSet.tag() == 1) {
                dataSet.setTag(0);
                dataSet.close();
            } else {
                dataSet.setTag(dataSet.tag() - 1);
            }
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("Atenção!"), cabecalho + QLatin1Char('\n') + e.message());
        return false;
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("Atenção!"),
                              cabecalho + QLatin1Char('\n') + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool TDaMoGer::HasOdbcSource()
{
    Registry registry;
    if (!registry.openKey(QStringLiteral("\\Software\\ODBC\\ODBC.INI\\ODBC Data Sources"), false))
        return false;
    const QStringList names = registry.valueNames();
    for (const QString& name : names) {
        if (name.toUpper() == QLatin1String("FROTADB"))
            return true;
    }
    return false;
}

TDaMoGer* daMoGer()
{
    return instance();
}

}  // namespace kv::users
