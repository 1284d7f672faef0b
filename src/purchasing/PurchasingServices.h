#pragma once

#include <QString>

// What the purchasing root offers other subsystems: the supplier-products
// dialog, opened by class name with a typed request and result.
namespace kv::purchasing {

// TfrmConsProdForn: the products a supplier delivered on incoming invoices.
inline constexpr const char* kClasseConsProdForn = "TfrmConsProdForn";

struct ConsProdFornRequest {
    int CFCODIGO = 0;  // the supplier
};

struct ConsProdFornResult {
    // PR_CODIGO of the row current when the dialog closed (empty: none).
    QString PR_CODIGO;
};

}  // namespace kv::purchasing
