#include "ui/TDaMoSig.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "users/TDaMoGer.h"

namespace kv::ui {

namespace {
TDaMoSig*& instance()
{
    static TDaMoSig* module = nullptr;
    return module;
}
}  // namespace

TDaMoSig::TDaMoSig(TDaMoGer& daMoGer, QObject* parent) : QObject(parent)
{
    Q_UNUSED(daMoGer);  // must exist first: it owns the second connection
    bind();
    instance() = this;
}

TDaMoSig::~TDaMoSig()
{
    if (instance() == this)
        instance() = nullptr;
}

QString TDaMoSig::connectionName() const
{
    return QString::fromLatin1(db::kSecondConnection);
}

void TDaMoSig::bind()
{
    const auto dataSets = findChildren<db::DataSet*>();
    for (db::DataSet* dataSet : dataSets)
        dataSet->setConnectionName(connectionName());
}

TDaMoSig* daMoSig()
{
    return instance();
}

}  // namespace kv::ui
