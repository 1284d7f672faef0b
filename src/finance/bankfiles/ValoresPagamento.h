#pragma once

#include "finance/bankfiles/BankfilesServices.h"
#include "platform/Decimal.h"

#include <QString>

// The amounts and checks every payment-file writer applies to a title the
// same way, whatever the bank's layout.
namespace kv::finance::bankfiles {

// The amounts of one payment. A payable title keeps what is to be paid in
// TI_VLRTITULO: its lines add the fine and the interest and take off the
// discount. The face value (the one a boleto's bar code states) is therefore
// TI_VLRTITULO + discount - interest - fine, and the amount paid is
// face - discount + interest + fine, i.e. TI_VLRTITULO.
struct ValoresPagamento {
    Decimal nominal;     // face value, the bar code's
    Decimal desconto;    // TI_VLRDESCONTO
    Decimal acrescimos;  // interest + fine, the layouts' "mora + multa"
    Decimal multa;       // the fine alone, for layouts that carry it apart
    Decimal juros;       // the interest alone
    Decimal pago;        // amount paid
};

// The amounts of a row of the remittance list. Throws RemessaErro naming the
// title when the face value is below zero, or when the typed line states an
// amount (not zero) other than the face value: the bank would refuse it.
ValoresPagamento ValoresDoPagamento(const TituloRemessa& titulo);

// The amount a typed line states: characters 38-47 of a 47-digit boleto
// line, 5-11 and 13-16 of a 48-digit collection line whose value indicator
// (third digit) is 6 or 8, over 100. Zero for any other line.
Decimal ValorDaLinhaDigitavel(const QString& linha);

// A utility or collection bill (48-digit line starting with 8, or a supplier
// marked as a utility company): it is paid through segment O, never as a
// boleto's segment J.
bool ContaDeConsumo(const TituloRemessa& titulo);

// The 44 digits of the bar code of a 48-digit collection line: its four
// blocks of 11 without their check digits.
QString CodigoBarrasDeConsumo(const QString& linha48);

// Whether the trimmed text is a CNPJ (14 digits, or 15 with a leading zero
// as EMPRESAS keeps it) or a CPF (11 digits) whose check digits are right.
bool DocumentoValido(const QString& documento);

// The company's CNPJ as the files write it (14 digits); throws RemessaErro
// "O CNPJ da empresa selecionada é inválido." when it is short or its check
// digits are wrong: the bank refuses a file of an unknown company.
QString CnpjDaEmpresaVerificado(const QString& emCnpj);

// A beneficiary's CNPJ or CPF, trimmed, after checking its check digits;
// anything else throws RemessaErro naming `dono` ("do favorecido do título
// 4711").
QString DocumentoVerificado(const QString& documento, const QString& dono);

}  // namespace kv::finance::bankfiles
