#pragma once

#include "registries/forms/PartyAccountEdits.h"

namespace kv::registries {

// The client form's accounting account: the party account edits with the
// client's columns, group and fiscal message.
class ClientAccountEdits : public PartyAccountEdits {
    Q_OBJECT
public:
    ClientAccountEdits(QWidget& form, db::DataSet* clientes);

    // After a committed save of a client, new or edited.
    void aposGravar() { PartyAccountEdits::aposGravar(true); }
};

}  // namespace kv::registries
