#include "users/UserCreation.h"

#include "common/UserPassword.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Generator.h"
#include "db/UnitOfWork.h"

namespace kv::users {

namespace {

QVariant expiryValue(const QString& text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return text;
    return {};
}

}  // namespace

void prepareNewUser(db::DataSet& row)
{
    row.sql() = QStringList{QStringLiteral("select * from Usuarios"), QStringLiteral("order by US_NOME")};
    row.setCachedUpdates(true);
    row.setInsertSql(QStringLiteral(
        "insert into USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO, US_TROCARSENHA, US_DATAEXPIRAR, "
        "US_DESATIVADA, GU_REGISTRO, US_DESCRICAO, CECODEMP, US_CONTAFORNECEDOR) "
        "values (:US_REGISTRO, :US_NOME, :US_NOMECOMPLETO, :US_TROCARSENHA, :US_DATAEXPIRAR, "
        ":US_DESATIVADA, :GU_REGISTRO, :US_DESCRICAO, :CECODEMP, :US_CONTAFORNECEDOR)"));
    row.setModifySql(QStringLiteral(
        "update USUARIOS set US_NOME = :US_NOME, US_NOMECOMPLETO = :US_NOMECOMPLETO, "
        "US_TROCARSENHA = :US_TROCARSENHA, US_DATAEXPIRAR = :US_DATAEXPIRAR, US_DESATIVADA = :US_DESATIVADA, "
        "GU_REGISTRO = :GU_REGISTRO, US_DESCRICAO = :US_DESCRICAO, CECODEMP = :CECODEMP, "
        "US_CONTAFORNECEDOR = :US_CONTAFORNECEDOR where US_REGISTRO = :OLD_US_REGISTRO"));
    row.setDeleteSql(QStringLiteral("delete from USUARIOS where US_REGISTRO = :OLD_US_REGISTRO"));
    row.onNewRecord = [](db::DataSet& ds) {
        ds.setValue(QStringLiteral("US_DESATIVADA"), QStringLiteral("N"));
        ds.setValue(QStringLiteral("US_TROCARSENHA"), QStringLiteral("S"));
        ds.setValue(QStringLiteral("US_CONTAFORNECEDOR"), QStringLiteral("N"));
    };
}

int createUser(db::UnitOfWork& work, db::DataSet& row, const QString& nome, const QString& dataExpirar,
               const QString& senha)
{
    const qint64 registro = db::nextGeneratorValue(work.database(), QStringLiteral("GEN_USUARIOS"));
    if (!row.isEditing())
        row.edit();  // a row posted by an attempt that failed
    row.setValue(QStringLiteral("US_REGISTRO"), registro);
    row.setValue(QStringLiteral("US_NOME"), nome);
    row.setValue(QStringLiteral("US_DATAEXPIRAR"), expiryValue(dataExpirar));
    row.post();
    row.applyUpdates(work.transaction());
    QString error;
    if (!UserPassword::store(work.database(), int(registro), senha, &error))
        throw db::DatabaseError(error);
    work.afterCommit([&row] { row.commitUpdates(); });
    return int(registro);
}

}  // namespace kv::users
