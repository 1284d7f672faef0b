#pragma once

#include "registries/forms/ClientAddressForm.h"

namespace kv::registries {

// Invoicing addresses of a client (CLI_EDFATURAMENTO); closing only hides it.
class TfrmCliEdFaturamento : public ClientAddressForm {
    Q_OBJECT
public:
    explicit TfrmCliEdFaturamento(QWidget* parent = nullptr);
};

}  // namespace kv::registries
