#include "sales/forms/RegistryNavigationEnds.h"

#include "db/DataSet.h"
#include "sales/CommissionTables.h"

#include <QToolButton>

namespace kv::sales {

void limitarNavegacao(const db::DataSet& dados, QToolButton* primeiro, QToolButton* anterior, QToolButton* proximo,
                      QToolButton* ultimo)
{
    if (dados.isEditing())
        return;
    const bool aberto = dados.isOpen();
    const RegistryNavigation n =
        CommissionTables::navegacao(aberto ? dados.recNo() - 1 : -1, aberto ? dados.recordCount() : 0);
    primeiro->setEnabled(n.primeiro);
    anterior->setEnabled(n.anterior);
    proximo->setEnabled(n.proximo);
    ultimo->setEnabled(n.ultimo);
}

}  // namespace kv::sales
