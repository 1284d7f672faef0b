#include "common/TFind.h"

#include "db/DataSet.h"

namespace kv {

TFind::TFind(const QString& connectionName) : query_(std::make_unique<db::DataSet>())
{
    query_->setConnectionName(connectionName);
}

TFind::~TFind() = default;

void TFind::setTabela(const QString& value)
{
    if (value != tabela_)
        tabela_ = value;
}

void TFind::setCampos(const QString& value)
{
    if (value != campos_)
        campos_ = value;
}

void TFind::setCondicao(const QString& value)
{
    if (value != condicao_)
        condicao_ = value;
}

void TFind::setParametro(const QString& name, const QVariant& value)
{
    parametros_.insert(name, value);
}

bool TFind::Executar()
{
    if (condicao_.trimmed().isEmpty())
        return false;
    try {
        query_->close();
        query_->clearParams();
        query_->setSql(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(campos_, tabela_, condicao_));
        for (auto it = parametros_.begin(); it != parametros_.end(); ++it)
            query_->setParam(it.key(), it.value());
        query_->open();
        query_->first();
        // A new search reports its own columns only.
        NomesCampos.clear();
        Valores.clear();
        for (int i = 0; i < query_->fieldCount(); ++i)
            NomesCampos << query_->fieldDef(i).name;
        for (const QString& name : NomesCampos)
            Valores << (query_->isEmpty() ? QString() : query_->field(name).asString());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace kv
