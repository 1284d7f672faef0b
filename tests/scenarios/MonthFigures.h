#pragma once

// The month's money figures, worked by hand from the collection, settlement
// and bank rules; each with the sum that gives it. Never read back from the
// program.
namespace kv::scenario {

// The nosso número of bank 237 is the carteira followed by the number the
// account draws (its last 40, so 41, 42 and 43): 09 41 -> 941, 942, 943.
// The remittance's detail of each title: value in cents over 13 digits, the
// nosso número over 11 and its digit (modulo 11 of carteira and number,
// 0900000000941, weights 2..7 repeated from the right; remainder 0 gives "0",
// 1 gives "P", else 11 less the remainder); only the 9 of the carteira
// (12th from the right, weight 7) and the number's digits count:
//   941: 9*7 + 9*4 + 4*3 + 1*2 = 63+36+12+2 = 113; 113 % 11 = 3 -> 8
//   942: 63 + 36 + 12 + 2*2 = 115; 115 % 11 = 5 -> 6
//   943: 63 + 36 + 12 + 3*2 = 117; 117 % 11 = 7 -> 4
struct RemessaTitulo {
    const char* valor13;
    const char* nossoNumero12;
};
inline constexpr RemessaTitulo kRemessa[3] = {
    {"0000000100000", "000000009418"},
    {"0000000060000", "000000009426"},
    {"0000000040000", "000000009434"},
};

// Each boleto: the bar code (bank 237, currency 9, its digit, the due
// factor, the value in 10 digits of cents, the free field 1234 09 <nosso
// número in 11> 0056789 0) and its typing line.
// Due factor: days since 07/10/1997, restarting at 1000 past 9999:
//   10/03/2026: 10381 days -> (10381 - 10000) % 9000 + 1000 = 1381
//   16/03/2026: 10387 -> 1387;  20/03/2026: 10391 -> 1391
// Bar code digit: modulo 11 of the other 43 digits, weights 2..9 repeated
// from the right; 11 - remainder, where 0, 1, 10 or 11 give 1:
//   941: weighted sum 534; 534 % 11 = 6 -> 5
//   942: weighted sum 600; 600 % 11 = 6 -> 5
//   943: weighted sum 564; 564 % 11 = 3 -> 8
// Typing line fields (modulo 10, weights 2,1 from the right, a product's
// digits added; 10 - sum % 10, 10 giving 0):
//   field 1 "237912340" (bank, currency, free field 1-5): sum 35 -> 5
//   field 2 "9000000009" (free field 6-15): sum 18 -> 2
//   field 3 "4100567890" sum 37 -> 3; "4200567890" sum 39 -> 1; "4300567890" sum 41 -> 9
//   field 4 the bar code digit; field 5 the due factor and the value.
struct Boleto {
    const char* codigoBarras;
    const char* linhaDigitavel;
    const char* valor;
};
inline constexpr Boleto kBoleto[3] = {
    {"23795138100001000001234090000000094100567890", "23791.23405 90000.000092 41005.678903 5 13810000100000",
     "1000.00"},
    {"23795138700000600001234090000000094200567890", "23791.23405 90000.000092 42005.678901 5 13870000060000",
     "600.00"},
    {"23798139100000400001234090000000094300567890", "23791.23405 90000.000092 43005.678909 8 13910000040000",
     "400.00"},
};

// Collected through the bank on 18/03/2026:
//   title 1: 1000.00 + 12.50 interest = 1012.50
//   title 2:  600.00 - 30.00 discount =  570.00
//   title 3: 250.00 of 400.00 settled at the window on 20/03/2026, the
//            remainder 400.00 - 250.00 = 150.00 a title of its own, open.
inline constexpr const char* kRecebido1 = "1012.50";
inline constexpr const char* kRecebido2 = "570.00";
inline constexpr const char* kRecebido3 = "250.00";
inline constexpr const char* kResto3 = "150.00";
// Credits of the collecting account: 1012.50 + 570.00 + 250.00 = 1832.50.
inline constexpr const char* kCreditosCobranca = "1832.50";

// The service payable: 1000.00 of service, 1.5% withheld: 1000.00 * 0.015 =
// 15.00 (above the 10.00 minimum), so the supplier's title is 1000.00 - 15.00
// = 985.00 and the tax title 15.00. Paid by cheque on 25/03/2026 with 9.85
// interest: 985.00 + 9.85 = 994.85.
inline constexpr const char* kServico = "1000.00";
inline constexpr const char* kRetido = "15.00";
inline constexpr const char* kLiquidoPagar = "985.00";
inline constexpr const char* kJurosPagar = "9.85";
inline constexpr const char* kPagoCheque = "994.85";

// The transfer of 21/03/2026 from the collecting account to the paying one.
inline constexpr const char* kTransferencia = "1500.00";
// Balances at 31/03/2026:
//   collecting: 1832.50 - 1500.00 = 332.50
//   paying:     1500.00 - 994.85  = 505.15
//   both:        332.50 + 505.15  = 837.65 (= 1832.50 - 994.85)
inline constexpr const char* kSaldoCobranca = "332.50";
inline constexpr const char* kSaldoPagadora = "505.15";
inline constexpr const char* kSaldoTotal = "837.65";

// Receivables open at the close: the remainder and the contract's title,
// 150.00 + 2100.00 = 2250.00; every title 1000.00 + 600.00 + 250.00 (title 3
// reduced to what was paid) + 150.00 + 2100.00 = 4100.00, less what the
// settlements took at face 1000.00 + 600.00 + 250.00 = 1850.00: 2250.00.
inline constexpr const char* kReceberEmAberto = "2250.00";
// Payables open: the tax title alone, 15.00.
inline constexpr const char* kPagarEmAberto = "15.00";

// The contract: 2000.00 a month, readjusted in March by 5%:
// 2000.00 * 1.05 = 2100.00, billed on 20/03/2026, due on the 25th.
inline constexpr const char* kContrato = "2000.00";
inline constexpr const char* kContratoReajustado = "2100.00";

// Revenues settled in March at their lines' value: 1000.00 + 600.00 +
// 250.00 = 1850.00.
inline constexpr const char* kReceitaMarco = "1850.00";

// The books of March, double entry (accounts of the chart: 00050 the
// collecting bank, 00051 the paying bank, 00400 the client, 00300 the
// supplier, 00201 interest received, 00220 discount granted, 00200 interest
// paid). Each settlement and the transfer:
//   title 1:  D 00050 1012.50   C 00400 1000.00   C 00201 12.50
//   title 2:  D 00050  570.00   D 00220   30.00   C 00400 600.00
//   title 3:  D 00050  250.00   C 00400  250.00  (the title reduced to what was paid)
//   payable:  D 00300  985.00   D 00200    9.85   C 00051 994.85
//   transfer: D 00051 1500.00   C 00050 1500.00
// Debits less credits of each account:
//   00050: 1012.50 + 570.00 + 250.00 - 1500.00 = 332.50 (the collecting account's balance)
//   00051: 1500.00 - 994.85 = 505.15 (the paying account's balance)
//   00400: -(1000.00 + 600.00 + 250.00) = -1850.00
//   00201: -12.50;  00220: 30.00;  00300: 985.00;  00200: 9.85
//   all:   332.50 + 505.15 - 1850.00 - 12.50 + 30.00 + 985.00 + 9.85 = 0
struct SaldoConta {
    const char* conta;
    const char* saldo;
};
inline constexpr SaldoConta kLivros[7] = {
    {"00050", "332.50"}, {"00051", "505.15"}, {"00200", "9.85"},     {"00201", "-12.50"},
    {"00220", "30.00"},  {"00300", "985.00"}, {"00400", "-1850.00"},
};

}  // namespace kv::scenario
