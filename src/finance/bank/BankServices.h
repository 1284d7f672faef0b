#pragma once

#include <QDate>
#include <QList>
#include <QString>

// What the bank module offers other subsystems: the requests its windows
// take when another subsystem opens them by class name.
namespace kv::finance::bank {

// TFrmSelecaoCheque: the cheque issue, its list of titles holding exactly
// the payable title given (the title form), or the titles selected in the
// payables portfolio, at most 50, with the type of its current row.
struct ChequeIssueRequest {
    int titulo = 0;  // TI_REGISTRO
    QList<int> titulos;
    QString tipoCodigo;    // TP_CODIGO; empty: none
    int tipoRegistro = 0;  // its TP_REGISTRO
};
struct ChequeIssueResult {};

// TFrmSelecaoCopia: the cheque copies; nothing of the caller is passed.
struct ChequeCopyRequest {};
struct ChequeCopyResult {};

}  // namespace kv::finance::bank

namespace kv::finance::bank {

// TFrmTela_RelSaldo: the account statement, filled by the statement hub.
// The form looks the account code up as if it had been typed (its
// MaContaCorrenteExit) before it is shown.
struct StatementRequest {
    QString conta;  // CT_CODIGO as typed
    QDate inicio;
    QDate fim;
    int ordem = 0;  // 0 "Data", 1 "Documento", 2 "Valor"
    QString documentoInicial;
    QString documentoFinal;
    QString valorInicial;
    QString valorFinal;
    int tipoData = 1;  // 0 "Pagamento", 1 "Compensação"
};
struct StatementResult {};

}  // namespace kv::finance::bank

namespace kv::finance::bank {

// The payable title form opened by the statement on one settled title: the
// title's key and its company (checked against the user's).
struct PayableTitleShowRequest {
    int registro = 0;
    QString empresa;
};
struct PayableTitleShowResult {};

}  // namespace kv::finance::bank
