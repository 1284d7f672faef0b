#include "common/TSQLQuery.h"

#include "db/Connection.h"

namespace kv {

TSQLQuery::TSQLQuery(QObject* parent) : db::DataSet(parent) {}

void ConectarSQLQueries(QObject* owner)
{
    if (!owner)
        return;
    const auto queries = owner->findChildren<TSQLQuery*>();
    for (TSQLQuery* query : queries)
        query->setConnectionName(QString::fromLatin1(db::kSecondConnection));
}

}  // namespace kv
