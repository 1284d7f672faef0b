#pragma once

// What the bank module offers other subsystems: the requests its windows
// take when another subsystem opens them by class name.
namespace kv::finance::bank {

// TFrmSelecaoCheque: the cheque issue, its list of titles holding exactly
// the payable title given.
struct ChequeIssueRequest {
    int titulo = 0;  // TI_REGISTRO
};
struct ChequeIssueResult {};

// TFrmSelecaoCopia: the cheque copies; nothing of the caller is passed.
struct ChequeCopyRequest {};
struct ChequeCopyResult {};

}  // namespace kv::finance::bank
