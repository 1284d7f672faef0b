/*
 * Saves and deletes the record of a registry form and works out its keys. gravar and excluir send
 * the data set's pending changes through a transaction, and accept them in the data set only after
 * the commit. When gravar fails, the user's edit is rebuilt from a copy taken at the start, so the
 * form can go on with the same values. The other methods count duplicates and turn typed text,
 * tables or database procedures into keys, and report most failures by a neutral value.
 */
#include "ui/RegistryRecord.h"

#include "common/Formatting.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QSqlQuery>

#include <exception>

namespace kv::ui {

namespace {

// The current row's stored values, for putting them back after a failure.
QVariantList valoresAtuais(const db::DataSet& dataSet)
{
    // Calculated fields get an empty entry instead of being left out, so that position i in the
    // list is still field i in restaurar.
    QVariantList valores;
    for (int i = 0; i < dataSet.fieldCount(); ++i)
        valores << (dataSet.fieldDef(i).calculated ? QVariant() : dataSet.field(i).value());
    return valores;
}

// Drops the failed change first, then reopens the row in its former state and writes the values
// back. insert() or edit() must come before the loop, since fields are written on a row being
// edited.
void restaurar(db::DataSet& dataSet, db::DataSet::State estado, const QVariantList& valores)
{
    dataSet.cancelUpdates();
    if (dataSet.isEditing())
        dataSet.cancel();
    if (estado == db::DataSet::State::Insert)
        dataSet.insert();
    else
        dataSet.edit();
    for (int i = 0; i < dataSet.fieldCount() && i < valores.size(); ++i)
        if (!dataSet.fieldDef(i).calculated)
            dataSet.field(i).setValue(valores.at(i));
}

}  // namespace

// The state and values are read before anything runs, as post() ends the edit. `antesDoPost` works
// inside the same transaction and may still change the row; such changes, a generated key for
// example, are undone on failure because the copy is older.
void RegistryRecord::gravar(db::DataSet& dataSet, const std::function<void(db::Transaction&)>& antesDoPost)
{
    const db::DataSet::State estado = dataSet.state();
    const QVariantList valores = valoresAtuais(dataSet);
    try {
        db::Transaction transaction(dataSet.connectionName());
        if (antesDoPost)
            antesDoPost(transaction);
        dataSet.post();
        dataSet.applyUpdates(transaction);
        transaction.commit();
    } catch (...) {
        // The transaction was destroyed when the try block was left, so it is over before the data
        // set is restored. A record that was in neither Insert nor Edit is not rebuilt.
        const std::exception_ptr erro = std::current_exception();
        if (estado == db::DataSet::State::Insert || estado == db::DataSet::State::Edit)
            restaurar(dataSet, estado, valores);
        std::rethrow_exception(erro);
    }
    // Outside the try block: the rows are already committed, so a failure here must not bring the
    // old edit back.
    dataSet.commitUpdates();
}

void RegistryRecord::excluir(db::DataSet& dataSet)
{
    try {
        dataSet.deleteRecord();
        db::Transaction transaction(dataSet.connectionName());
        dataSet.applyUpdates(transaction);
        transaction.commit();
    } catch (...) {
        // The row was removed from the data set before the transaction began, so it has to be put
        // back whichever step failed.
        dataSet.cancelUpdates();
        throw;
    }
    dataSet.commitUpdates();
}

// Table and field names are placed in the SQL text, while the two values are bound. With an empty
// `campoEmpresa`, `empresa` is ignored and the whole table is counted. A record already stored
// counts itself, so the caller must allow for it when editing.
int RegistryRecord::contarDuplicados(const QString& connectionName, const QString& tabela,
                                     const QString& campoChave, const QVariant& valor,
                                     const QString& campoEmpresa, const QVariant& empresa)
{
    QString sql =
        QStringLiteral("SELECT COUNT(*) AS QUANT FROM %1 WHERE %2 = :VALOR").arg(tabela, campoChave);
    if (!campoEmpresa.isEmpty())
        sql += QStringLiteral(" AND %1 = :EMPRESA").arg(campoEmpresa);
    QSqlQuery query = db::executeStatement(
        db::connection(connectionName), sql, [&](const QString& nome) -> std::optional<QVariant> {
            if (nome.compare(QLatin1String("VALOR"), Qt::CaseInsensitive) == 0)
                return valor;
            if (nome.compare(QLatin1String("EMPRESA"), Qt::CaseInsensitive) == 0)
                return empresa;
            return std::nullopt;
        });
    return db::nextRow(query) ? query.value(0).toInt() : 0;
}

QString RegistryRecord::falhaDuplicidade(const QString& erro)
{
    return QString::fromUtf8("Um erro ocorreu ao pesquisar duplicação de registros!\rDescrição do erro:\r") +
           erro;
}

// Text that is not wholly a number, such as "12a" or an empty field, gives an empty string; spaces
// around the number are accepted.
QString RegistryRecord::chaveTexto(const QString& digitado, int largura)
{
    bool ok = false;
    const qint64 numero = digitado.trimmed().toLongLong(&ok);
    return ok ? StrZero(numero, largura) : QString();
}

// A std::exception from ProximoCodigo does not reach the caller, who gets 1 and cannot tell it
// from a real answer.
int RegistryRecord::proximaChave(const QString& tabela, const QString& campo)
{
    try {
        return ProximoCodigo(tabela, campo);
    } catch (const std::exception&) {
        return 1;
    }
}

// Runs in the caller's transaction, so it can be called from `antesDoPost` in gravar. No row gives
// an invalid QVariant.
QVariant RegistryRecord::chaveDoGerador(db::Transaction& transaction, const QString& procedimento)
{
    QSqlQuery q = db::executeStatement(transaction.database(),
                                       QStringLiteral("SELECT REGISTRO FROM %1").arg(procedimento));
    return db::nextRow(q) ? q.value(0) : QVariant();
}

// " 42 " gives 42; "4x", an empty text and a number too large for int give 0, just as "0" does.
int RegistryRecord::chaveInteira(const QString& texto)
{
    bool ok = false;
    const int chave = texto.trimmed().toInt(&ok);
    return ok ? chave : 0;
}

QString RegistryRecord::proximaChaveTexto(const QString& tabela, const QString& campo, int largura)
{
    return StrZero(proximaChave(tabela, campo), largura);
}

}  // namespace kv::ui
