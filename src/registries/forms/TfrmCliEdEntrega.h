#pragma once

#include "registries/forms/ClientAddressForm.h"

namespace kv::registries {

// Delivery addresses of a client (CLI_EDENTREGA), with registration, contact
// and department. Closing only hides it and forgets the client; shown without
// one, it takes the lookup module's current client.
class TfrmCliEdEntrega : public ClientAddressForm {
    Q_OBJECT
public:
    explicit TfrmCliEdEntrega(QWidget* parent = nullptr);
};

}  // namespace kv::registries
