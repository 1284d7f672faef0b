#pragma once

#include "registries/forms/ClientAddressForm.h"

namespace kv::registries {

// Collection addresses of a client (CLI_EDCOBRANCA), with the CNPJ of the
// address; the form is freed when closed and stays on its row after a reload.
class TfrmCliEdCobranca : public ClientAddressForm {
    Q_OBJECT
public:
    explicit TfrmCliEdCobranca(QWidget* parent = nullptr);
};

}  // namespace kv::registries
