#pragma once

#include "registries/forms/PartyMainAddressEdits.h"

namespace kv::registries {

// The client form's main address: the party address edits over the
// client's columns.
class ClientMainAddressEdits : public PartyMainAddressEdits {
    Q_OBJECT
public:
    ClientMainAddressEdits(QWidget& form, db::DataSet* clientes, QAbstractButton* cancelar);
};

}  // namespace kv::registries
