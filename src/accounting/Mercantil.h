#pragma once

#include "accounting/IntegrationRun.h"

#include <QDate>
#include <QStringList>

// The merchandise invoices of the period as entries: each sales invoice's
// value components with the accounts and histories of its operation nature,
// and each purchase invoice's components per item account and cost centre,
// the item's account against the supplier's.
namespace kv::accounting {

class IntegracaoContabil;

// The sales (one row per invoice) or purchases (one row per invoice, item
// account and cost centre) issued in the period by the origin companies,
// each component summed over the items.
SelecaoFonte SelecaoNotasMercantil(bool compras, const QStringList& empresas, const QDate& inicial,
                                   const QDate& final_);

// The opener of both selections and the item "Mercantil" to the text
// layouts and the worksheet; On-Line posting is not available yet and the
// item says so in the log.
void AbrirNotas(IntegracaoContabil& run);
void IntegrarMercantil(IntegracaoContabil& run);

}  // namespace kv::accounting
