/*
 * Builds the confirmation and failure texts and runs the two deletes. Each delete is a single
 * statement keyed by the record number and executed on the connection of the unit of work passed
 * in. Nothing is committed here, so that remains with the owner of the unit of work.
 */
#include "app/UserAdminDelete.h"

#include "db/DataSet.h"
#include "db/UnitOfWork.h"

namespace kv::app::UserAdminDelete {

QString userFailure()
{
    return QStringLiteral("Não foi possível excluir o usuário.");
}

QString groupFailure()
{
    return QStringLiteral("Não foi possível excluir o grupo.");
}

// The name is joined on rather than put in with arg(), so a "%1" inside it appears as typed.
QString userQuestion(const QString& usNome)
{
    return QStringLiteral(
               "Cada usuário é representado por um identificador exclusivo, que é independente do nome do "
               "usuário. Uma vez que um usuário for excluido, mesmo a criação de um usuário com um nome "
               "idêntico no futuro não vai restaurar as suas configurações.") +
           QStringLiteral("\n\nDeseja realmente excluir o usuário ") + usNome + QStringLiteral(" ?");
}

QString groupQuestion(const QString& guNome)
{
    return QStringLiteral(
               "Cada grupo é representado por um identificador exclusivo, que é independente do nome do "
               "grupo. Uma vez que um grupo for excluido, mesmo a criação de um grupo com um nome idêntico "
               "no futuro não vai restaurar as suas configurações.") +
           QStringLiteral("\n\nDeseja realmente excluir o grupo ") + guNome + QStringLiteral(" ?");
}

void deleteUser(db::UnitOfWork& work, int usRegistro)
{
    db::DataSet query(QStringLiteral("Delete from usuarios where US_REGISTRO = :US_REGISTRO"));
    // Must come before execSql: without it the statement would use the data set's default
    // connection and not run as part of the unit of work.
    query.setConnectionName(work.connectionName());
    query.setParam(QStringLiteral("US_REGISTRO"), usRegistro);
    query.execSql();
}

void deleteGroup(db::UnitOfWork& work, int guRegistro)
{
    db::DataSet query(QStringLiteral("Delete from GrupoUsuarios where GU_REGISTRO = :GU_REGISTRO"));
    query.setConnectionName(work.connectionName());
    query.setParam(QStringLiteral("GU_REGISTRO"), guRegistro);
    query.execSql();
}

}  // namespace kv::app::UserAdminDelete
