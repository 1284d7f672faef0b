#include "db/StoredProcedure.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/StatementShapes.h"

namespace kv::db {

StoredProcedure::StoredProcedure(const QString& name, const QString& connectionName)
    : name_(name), connectionName_(connectionName), result_(std::make_unique<DataSet>())
{
}

StoredProcedure::~StoredProcedure() = default;

void StoredProcedure::setName(const QString& name)
{
    name_ = name;
    signatureRead_ = false;
    result_->close();
}

void StoredProcedure::setParam(const QString& name, const QVariant& value)
{
    params_.insert(name.toUpper(), value);
}

QVariant StoredProcedure::param(const QString& name) const
{
    return params_.value(name.toUpper());
}

QStringList StoredProcedure::inputNames()
{
    readSignature();
    return inputs_;
}

QStringList StoredProcedure::outputNames()
{
    readSignature();
    return outputs_;
}

void StoredProcedure::readSignature()
{
    if (signatureRead_)
        return;
    const QString procedure = name_.toUpper();
    if (const auto known = StatementShapes::signature(connectionName_, procedure)) {
        inputs_ = known->inputs;
        outputs_ = known->outputs;
        signatureRead_ = true;
        return;
    }
    inputs_.clear();
    outputs_.clear();
    const QString sql =
        QStringLiteral("SELECT RDB$PARAMETER_NAME, RDB$PARAMETER_TYPE FROM RDB$PROCEDURE_PARAMETERS "
                       "WHERE RDB$PROCEDURE_NAME = :name ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER");
    QSqlQuery query = executeStatement(connection(connectionName_), sql,
                                       [&procedure](const QString&) { return QVariant(procedure); });
    while (nextRow(query, connectionName_, sql)) {
        const QString parameter = query.value(0).toString().trimmed();
        (query.value(1).toInt() == 0 ? inputs_ : outputs_) << parameter;
    }
    // An unknown name reads as no parameters; it is not kept, since the
    // procedure may be created later on the same connection.
    if (!inputs_.isEmpty() || !outputs_.isEmpty())
        StatementShapes::rememberSignature(connectionName_, procedure, {inputs_, outputs_});
    signatureRead_ = true;
}

QVariantMap StoredProcedure::execute()
{
    readSignature();
    QStringList markers;
    for (const QString& input : inputs_)
        markers << ':' + input;
    QString sql = QStringLiteral("EXECUTE PROCEDURE ") + name_;
    if (!markers.isEmpty())
        sql += '(' + markers.join(QLatin1String(", ")) + ')';

    result_->close();
    if (outputs_.isEmpty()) {
        executeStatement(connection(connectionName_), sql,
                         [this](const QString& n) -> std::optional<QVariant> {
                             const auto it = params_.constFind(n.toUpper());
                             return it == params_.constEnd() ? std::nullopt : std::optional<QVariant>(*it);
                         });
        return {};
    }
    result_->setConnectionName(connectionName_);
    result_->setSql(sql);
    result_->clearParams();
    for (auto it = params_.constBegin(); it != params_.constEnd(); ++it)
        result_->setParam(it.key(), it.value());
    result_->open();
    QVariantMap outputs;
    for (int i = 0; i < result_->fieldCount(); ++i)
        outputs.insert(result_->fieldDef(i).name, result_->field(i).value());
    return outputs;
}

Field StoredProcedure::output(const QString& name) const
{
    return result_->field(name);
}

}  // namespace kv::db
