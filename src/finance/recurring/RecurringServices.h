#pragma once

#include <QString>

// What the recurring revenues and expenses offer other subsystems: the
// requests their windows take when another subsystem opens them by class
// name, and what those windows give back when they close.
namespace kv::finance::recurring {

// TFrmFixosReceitas: the fixed revenues of one client, opened from the
// client registry.
struct FixedRevenuesRequest {
    int cliente = 0;        // the client's key in hand
    QString codigoCliente;  // the CFCODIGO shown, empty when none
    QString escopo;         // "CLIENTE"
    bool doCadastroCliente = false;
};
struct FixedRevenuesResult {};

}  // namespace kv::finance::recurring
