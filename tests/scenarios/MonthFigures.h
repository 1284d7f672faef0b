#pragma once

// The month's money figures, worked by hand from the collection, settlement
// and bank rules; each with the sum that gives it. Never read back from the
// program.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace kv::scenario {

// The nosso número of bank 237 is the carteira followed by the number the
// account draws (its last 40, so 41, 42 and 43): 09 41 -> 941, 942, 943.
// One title collected through the bank: its value; the remittance's value
// (13 digits of cents) and nosso número (11) with its digit; the bar code's
// free field and the typing line's first three fields; the whole bar code
// and typing line when the due date is fixed (nullptr when the title falls
// due on a day of the run); what the bank's return says was paid, with its
// interest and discount (13 digits of cents); and what the settlement leaves
// (the return's outcome and message, the title's TI_BAIXADO, TI_VLRBAIXADO,
// TI_VLRJUROS and TI_VLRDESCONTO as stored).
struct TituloCobrado {
    const char* valor;
    const char* valor13;
    const char* nossoNumero12;
    const char* campoLivre;
    const char* linhaCampos123;
    const char* codigoBarras;
    const char* linhaDigitavel;
    const char* pago13;
    const char* juros13;
    const char* desconto13;
    const char* baixado;
    const char* rejeitado;
    const char* mensagem;
    const char* depois;
};

// A month's collection: the bank's file number in the remittance, the
// titles, the day of the return, and the title paid in part (its index, -1
// for none) with what the window takes and the remainder title.
struct Cobranca {
    const char* numeroArquivo7;
    QList<TituloCobrado> titulos;
    QDate dataRetorno;
    int parcial = -1;
    QDate dataParcial;
    const char* pagoParcial = nullptr;
    const char* resto = nullptr;
    const char* restoTexto = nullptr;     // TI_VLRTITULO of the remainder as stored
    const char* parcialDepois = nullptr;  // TI_BAIXADO, TI_VLRTITULO, TI_VLRBAIXADO of the settled part
    QDate vencimentoResto;
    // The remittance's and the return's files, in the steps' folder.
    const char* remessa = "CB1003A1.REM";
    const char* retorno = "CB1803A1.RET";
};

inline constexpr const char* kBaixado = "06.Baixado ";
inline constexpr const char* kValorDiferente = "Valor pago diferente do valor do original do documento.";

// The month's own three titles on the collecting account (agency 1234,
// account 0056789, carteira 09, last nosso número 40, next file number 5),
// due 10/03, 16/03 and 20/03/2026, worth 1000.00, 600.00 and 400.00.
// The remittance's detail of each title: value in cents over 13 digits, the
// nosso número over 11 and its digit (modulo 11 of carteira and number,
// 0900000000941, weights 2..7 repeated from the right; remainder 0 gives "0",
// 1 gives "P", else 11 less the remainder); only the 9 of the carteira
// (12th from the right, weight 7) and the number's digits count:
//   941: 9*7 + 9*4 + 4*3 + 1*2 = 63+36+12+2 = 113; 113 % 11 = 3 -> 8
//   942: 63 + 36 + 12 + 2*2 = 115; 115 % 11 = 5 -> 6
//   943: 63 + 36 + 12 + 3*2 = 117; 117 % 11 = 7 -> 4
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

inline Cobranca cobrancaDoMes()
{
    Cobranca c;
    c.numeroArquivo7 = "0000005";
    c.titulos = {
        {"1000.00", "0000000100000", "000000009418", "1234090000000094100567890",
         "23791.23405 90000.000092 41005.678903", "23795138100001000001234090000000094100567890",
         "23791.23405 90000.000092 41005.678903 5 13810000100000", "0000000101250", "0000000001250",
         "0000000000000", "S", "N", kBaixado, "S|1012.5|12.5|0"},
        {"600.00", "0000000060000", "000000009426", "1234090000000094200567890",
         "23791.23405 90000.000092 42005.678901", "23795138700000600001234090000000094200567890",
         "23791.23405 90000.000092 42005.678901 5 13870000060000", "0000000057000", "0000000000000",
         "0000000003000", "S", "N", kBaixado, "S|570|0|30"},
        {"400.00", "0000000040000", "000000009434", "1234090000000094300567890",
         "23791.23405 90000.000092 43005.678909", "23798139100000400001234090000000094300567890",
         "23791.23405 90000.000092 43005.678909 8 13910000040000", "0000000025000", "0000000000000",
         "0000000000000", "N", "S", kValorDiferente, "N|0|-|-"},
    };
    c.dataRetorno = QDate(2026, 3, 18);
    c.parcial = 2;
    c.dataParcial = QDate(2026, 3, 20);
    c.pagoParcial = kRecebido3;
    c.resto = kResto3;
    c.restoTexto = "150";
    c.parcialDepois = "S|250|250";
    c.vencimentoResto = QDate(2026, 4, 20);
    return c;
}

// The sales invoice's two titles of 1100.00 on the company's account 1
// (agency 001234 and account 0005678901, cut to the bank's 4 and 7 digits:
// 1234 and 5678901; carteira 09; last nosso número 0; next file number 1),
// due 30 and 60 days after the invoice: nosso números 09 1 -> 91 and 92.
//   nosso-número digit (weights 2..7 from the right over 0900000000091):
//     91: 9*7 + 9*3 + 1*2 = 63+27+2 = 92; 92 % 11 = 4 -> 7
//     92: 63 + 27 + 2*2 = 94; 94 % 11 = 6 -> 5
//   free field: 1234 09 00000000091 5678901 0 and ...092...
//   typing line (modulo 10, weights 2,1 from the right):
//     field 1 "237912340": sum 35 -> 5
//     field 2 "9000000000": sum 9 -> 1
//     field 3 "9156789010": sum 43 -> 7;  "9256789010": sum 45 -> 5
// The bank returns on `dia`: the first paid with 11.00 of interest, 1100.00
// + 11.00 = 1111.00; the second with 22.00 of discount, 1100.00 - 22.00 =
// 1078.00.
inline Cobranca cobrancaDaNota(const QDate& dia)
{
    Cobranca c;
    c.numeroArquivo7 = "0000001";
    c.titulos = {
        {"1100.00", "0000000110000", "000000000917", "1234090000000009156789010",
         "23791.23405 90000.000001 91567.890107", nullptr, nullptr, "0000000111100", "0000000001100",
         "0000000000000", "S", "N", kBaixado, "S|1111|11|0"},
        {"1100.00", "0000000110000", "000000000925", "1234090000000009256789010",
         "23791.23405 90000.000001 92567.890105", nullptr, nullptr, "0000000107800", "0000000000000",
         "0000000002200", "S", "N", kBaixado, "S|1078|0|22"},
    };
    c.dataRetorno = dia;
    return c;
}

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

// A payable with its tax withheld, paid by cheque: the dates, the service as
// typed on the window, the two titles as stored (TI_VLRTITULO), and the
// cheque's interest and total.
struct Pagamento {
    QDate emissao;
    QDate vencimento;
    QDate pagamento;
    const char* servicoDigitado;  // "1.000,00"
    const char* liquido;          // the supplier's title
    const char* liquidoTexto;     // as stored ("985")
    const char* retidoTexto;      // the tax's title as stored ("15")
    const char* juros;
    const char* pago;
    const char* depois;  // TI_BAIXADO|TI_VLRBAIXADO|TI_VLRJUROS|TI_CHEQUE
};

// A transfer between the two accounts, the collecting account's statement
// over [inicio, fim] (each line date, D or C, value, running balance) and the
// balances of both at `fim`.
struct Saldos {
    QDate data;
    const char* valor;
    QDate inicio;
    QDate fim;
    QStringList extrato;
    const char* saldoCobranca;
    const char* saldoPagadora;
    const char* total;
};

inline Pagamento pagamentoDoMes()
{
    return {
        QDate(2026, 3, 9), QDate(2026, 3, 25), QDate(2026, 3, 25),    "1.000,00", kLiquidoPagar, "985", "15",
        kJurosPagar,       kPagoCheque,        "S|994.85|9.85|000101"};
}

inline Saldos saldosDoMes()
{
    return {QDate(2026, 3, 21),
            kTransferencia,
            QDate(2026, 3, 1),
            QDate(2026, 3, 31),
            // 1012.50; 1012.50 + 570.00 = 1582.50; + 250.00 = 1832.50; - 1500.00 = 332.50
            {"18/03|D|1012.50|1012.50", "18/03|D|570.00|1582.50", "20/03|D|250.00|1832.50",
             "21/03|C|1500.00|332.50"},
            kSaldoCobranca,
            kSaldoPagadora,
            kSaldoTotal};
}

// The ordered month's payable, typed on the day of the sales invoice `dia`,
// due and paid 10 days later: a service of 800.00, 1.5% withheld: 800.00 *
// 0.015 = 12.00 (above the 10.00 minimum), so the supplier's title is 800.00
// - 12.00 = 788.00 and the tax's 12.00; paid by cheque from the cash account
// with 1% interest: 788.00 * 0.01 = 7.88, 788.00 + 7.88 = 795.88.
inline Pagamento pagamentoDaNota(const QDate& dia)
{
    return {dia,    dia.addDays(10), dia.addDays(10),       "800,00", "788.00", "788", "12",
            "7.88", "795.88",        "S|795.88|7.88|000101"};
}

// The ordered month's transfer of 1200.00 from the collecting account to the
// cash account on the day of the bank's return `dia`. The collecting
// account's statement of the day, cleared movements in their order:
//   in  1111.00 (title 1, 1100.00 + 11.00)   balance 1111.00
//   in  1078.00 (title 2, 1100.00 - 22.00)   1111.00 + 1078.00 = 2189.00
//   out 1200.00 (the transfer)               2189.00 - 1200.00 =  989.00
// Balances ten days later, when the cheque is paid:
//   collecting: 989.00
//   cash:       1200.00 - 795.88 = 404.12
//   both:        989.00 + 404.12 = 1393.12 (= 1111.00 + 1078.00 - 795.88)
inline Saldos saldosDaNota(const QDate& dia)
{
    const QString d = dia.toString(QStringLiteral("dd/MM"));
    return {dia,
            "1200.00",
            dia,
            dia.addDays(10),
            {d + QStringLiteral("|D|1111.00|1111.00"), d + QStringLiteral("|D|1078.00|2189.00"),
             d + QStringLiteral("|C|1200.00|989.00")},
            "989.00",
            "404.12",
            "1393.12"};
}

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

// A fixed-revenue contract of one monthly service item due on the 25th,
// readjusted in its base month and billed for that month twice: since when,
// the month and year billed, its value and the readjustment's percentage,
// the readjusted value (as a Decimal's text and as stored), the day of the
// run, and what the run leaves (retratoDoFaturamento: the run's invoice,
// its item, its title with its line, and the count of receivable titles).
struct Contrato {
    QDate inicio;
    int mes;
    int ano;
    const char* valor;
    const char* percentual;
    const char* reajustado;
    const char* reajustadoTexto;
    QDate emissao;
    QStringList retrato;
};

// March 2026's contract: 2000.00 * 1.05 = 2100.00 billed on 20/03/2026; the
// number typed is the series' last one, so the invoice is 501 + 1 = 502, its
// title's document the number in six digits, due 25/03/2026; receivables
// hold the three sales titles, the remainder and this one: 3 + 1 + 1 = 5.
inline Contrato contratoDoMes(int cliente)
{
    return {QDate(2025, 3, 5),
            3,
            2026,
            kContrato,
            "5",
            kContratoReajustado,
            "2100",
            QDate(2026, 3, 20),
            {QStringLiteral("502|1|%1|2100").arg(cliente), QStringLiteral("502|CONSULTORIA MENSAL|2100"),
             QStringLiteral("502|000502|25/03/2026|2100|2100.00"), QStringLiteral("5")}};
}

// The ordered month's contract of the assembly service (MONTAGEM) since the
// 5th of the same month a year before: 1500.00 readjusted by 4%, 1500.00 *
// 1.04 = 1560.00, billed on the sales invoice's day `dia`, due on the 25th
// of its month; the series 1 already holds the sales invoice 1, so the run
// asks no number and takes the next, 1 + 1 = 2, document 000002;
// receivables hold the two sales titles and this one: 2 + 1 = 3.
inline Contrato contratoDaNota(const QDate& dia, int cliente)
{
    const QDate vencimento(dia.year(), dia.month(), 25);
    return {
        QDate(dia.year() - 1, dia.month(), 5),
        dia.month(),
        dia.year(),
        "1500.00",
        "4",
        "1560.00",
        "1560",
        dia,
        {QStringLiteral("2|1|%1|1560").arg(cliente), QStringLiteral("2|MONTAGEM|1560"),
         QStringLiteral("2|000002|%1|1560|1560.00").arg(vencimento.toString(QStringLiteral("dd/MM/yyyy"))),
         QStringLiteral("3")}};
}

// The cash flow of open titles by due date over [inicial, final]: what
// comes in, what goes out, in less out, and each day that moves (dd/MM, in,
// out).
struct FluxoDeCaixa {
    QDate inicial;
    QDate final;
    const char* receber;
    const char* pagar;
    const char* subtotal;
    QStringList dias;
};

// March: on 25/03 the contract's title (2100.00) comes in and the withheld
// tax's title (15.00, due with its document) goes out; nothing else is open
// in March. Subtotal: 2100.00 - 15.00 = 2085.00.
inline FluxoDeCaixa fluxoDoMes()
{
    return {QDate(2026, 3, 1), QDate(2026, 3, 31), kContratoReajustado,
            kRetido,           "2085.00",          {QStringLiteral("25/03|2100.00|15.00")}};
}

// The ordered month, from the first of the sales invoice's month `dia` to the
// later of the contract's due day (the 25th) and the payable's (dia + 10):
// the contract's title 1560.00 comes in on the 25th, the withheld tax's
// title 12.00 goes out with its document on dia + 10; the purchase titles
// fall due 30 days or more after dia, past the period; the sales titles are
// settled. Subtotal: 1560.00 - 12.00 = 1548.00.
inline FluxoDeCaixa fluxoDaNota(const QDate& dia)
{
    const QDate contrato(dia.year(), dia.month(), 25);
    const QDate imposto = dia.addDays(10);
    FluxoDeCaixa f{
        QDate(dia.year(), dia.month(), 1), std::max(contrato, imposto), "1560.00", "12.00", "1548.00", {}};
    const auto dd = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM")); };
    if (contrato == imposto)
        f.dias = {dd(contrato) + QStringLiteral("|1560.00|12.00")};
    else if (contrato < imposto)
        f.dias = {dd(contrato) + QStringLiteral("|1560.00|0.00"),
                  dd(imposto) + QStringLiteral("|0.00|12.00")};
    else
        f.dias = {dd(imposto) + QStringLiteral("|0.00|12.00"),
                  dd(contrato) + QStringLiteral("|1560.00|0.00")};
    return f;
}

// Revenues of titles settled over [inicial, final] by settlement date: the
// vertical analysis (company|code|value, a row a title line, sorted) and the
// horizontal (code|the period's column, a group a line).
struct ReceitasQuitadas {
    QDate inicial;
    QDate final;
    QStringList vertical;
    QStringList horizontal;
};

// March: the sales code 001.001's lines of the three sales titles, 1000.00,
// 600.00 and 250.00 (title 3's line reduced with it); interest and discount
// are the title's, not lines. Group 001: 1000.00 + 600.00 + 250.00 =
// 1850.00.
inline ReceitasQuitadas receitasDoMes()
{
    return {QDate(2026, 3, 1),
            QDate(2026, 3, 31),
            {"0001|1.1|1000.00", "0001|1.1|250.00", "0001|1.1|600.00"},
            {QStringLiteral("1.0|1850.00")}};
}

// The ordered month: the sales invoice's two titles settled on its day, each
// with its one line of VENDAS 001.001 at 1100.00 (the interest of the first
// and the discount of the second are the title's, not lines). Group 001:
// 1100.00 + 1100.00 = 2200.00, the invoice's total.
inline ReceitasQuitadas receitasDaNota(const QDate& dia)
{
    const QDate inicio(dia.year(), dia.month(), 1);
    return {inicio,
            inicio.addMonths(1).addDays(-1),
            {"0001|1.1|1100.00", "0001|1.1|1100.00"},
            {QStringLiteral("1.0|2200.00")}};
}

// The monthly comparative of titles settled, by settlement date at their
// value, from the month of `inicio` to that of `fim`: a row a month (month,
// received, paid, surplus, deficit).
struct Comparativo {
    QDate inicio;
    QDate fim;
    QStringList meses;
};

// March: received 1000.00 + 600.00 + 250.00 = 1850.00, paid 985.00,
// surplus 1850.00 - 985.00 = 865.00.
inline Comparativo comparativoDoMes()
{
    return {QDate(2026, 3, 1), QDate(2026, 3, 31), {QStringLiteral("3|1850.00|985.00|865.00|0.00")}};
}

// The ordered month: the two sales titles settled on `dia` at their value,
// 1100.00 + 1100.00 = 2200.00, and the net payable 788.00 paid on dia + 10.
// In one month: surplus 2200.00 - 788.00 = 1412.00. Across two: the first
// month's surplus 2200.00, the next one's deficit 788.00.
inline Comparativo comparativoDaNota(const QDate& dia)
{
    const QDate pago = dia.addDays(10);
    if (pago.month() == dia.month())
        return {dia, pago, {QStringLiteral("%1|2200.00|788.00|1412.00|0.00").arg(dia.month())}};
    return {dia,
            pago,
            {QStringLiteral("%1|2200.00|0.00|2200.00|0.00").arg(dia.month()),
             QStringLiteral("%1|0.00|788.00|0.00|788.00").arg(pago.month())}};
}

// The services expense 003.012 budgeted for one month, against what was
// issued under it that month: the analysis line code|realised|budget|
// realised less budget.
struct Orcamento {
    int ano;
    int mes;
    const char* orcado;
    const char* analise;
};

// March: 1200.00 budgeted, the service document's line 1000.00 issued:
// 1000.00 - 1200.00 = -200.00.
inline Orcamento orcamentoDoMes()
{
    return {2026, 3, "1200.00", "3.12|1000.00|1200.00|-200.00"};
}

// The ordered month: 1000.00 budgeted for the month of `dia`, the service
// payable's line 800.00 issued on `dia`: 800.00 - 1000.00 = -200.00.
inline Orcamento orcamentoDaNota(const QDate& dia)
{
    return {dia.year(), dia.month(), "1000.00", "3.12|800.00|1000.00|-200.00"};
}

// Revenues settled in March at their lines' value: 1000.00 + 600.00 +
// 250.00 = 1850.00.
inline constexpr const char* kReceitaMarco = "1850.00";

// The books of a period: each account's debits less credits
// ("account|balance", by account, zero balances left out).
struct Livros {
    QDate inicio;
    QDate fim;
    QStringList saldos;
};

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
inline Livros livrosDoMes()
{
    return {QDate(2026, 3, 1),
            QDate(2026, 3, 31),
            {"00050|332.50", "00051|505.15", "00200|9.85", "00201|-12.50", "00220|30.00", "00300|985.00",
             "00400|-1850.00"}};
}

// The fiscal text file of a period: its name, the records 40 of its
// service invoices (number|series|issue|services|ISS) and, when asked, the
// clients' records 10 with the accounting accounts they must carry.
struct TextoFiscal {
    QDate inicio;
    QDate fim;
    QString nome;
    QStringList servicos;
    bool clientes = false;
    QList<const char*> contasClientes;
};

// March: the contract's service invoice, one record 40: number 502 in nine
// digits, series "1" in three, issued 20/03/2026, its services 2100.00 in
// 18 digits of cents, no ISS; the file NS + 01 + 31 + 03.
inline TextoFiscal textoFiscalDoMes()
{
    return {QDate(2026, 3, 1),
            QDate(2026, 3, 31),
            QStringLiteral("NS013103.TXT"),
            {QStringLiteral("000000502|1  |20032026|000000000000210000|000000000000000000")}};
}

// The IN86 files of a period: each payable title issued in it as its record
// 421 shows it (creditor's document|issue|value less discount in 17 digits
// of cents|PPag|due), sorted, and the count of records 491.
struct In86 {
    QDate inicio;
    QDate fim;
    QStringList titulos;
    int fornecedores;
};

// March: two titles issued on 09/03/2026, the supplier's 985.00 and the
// withheld tax's 15.00 (its creditor the tax authority), due with the
// document on 25/03/2026; one record 491 a supplier of them: 2.
inline In86 in86DoMes()
{
    return {QDate(2026, 3, 1),
            QDate(2026, 3, 31),
            {QStringLiteral("11222333000181|09032026|00000000000001500|PPag|25032026"),
             QStringLiteral("12345678000190|09032026|00000000000098500|PPag|25032026")},
            2};
}

// The ordered month's contract title collected through the bank after the
// month's analyses: its 1560.00 (valor13 0000000156000) on account 1, the
// account's next nosso número 92 + 1 = 93 and the bank's next file number
// 1 + 1 = 2:
//   nosso-número digit: 9*7 + 9*3 + 3*2 = 63+27+6 = 96; 96 % 11 = 8 -> 3
//   free field: 1234 09 00000000093 5678901 0
//   typing line field 3 "9356789010": from the right 0*2, 1, 0*2, 9, 8*2=16
//     -> 7, 7, 6*2=12 -> 3, 5, 3*2=6, 9: 0+1+0+9+7+7+3+5+6+9 = 47 -> 3
// The bank returns on dia + 10 that 1000.00 was paid: the return refuses
// it (the value differs) and the settlement window takes 1000.00 in part on
// the same day, the remainder 1560.00 - 1000.00 = 560.00 a title of its own
// due 30 days later.
inline Cobranca cobrancaDoContrato(const QDate& dia)
{
    Cobranca c;
    c.numeroArquivo7 = "0000002";
    c.titulos = {{"1560.00", "0000000156000", "000000000933", "1234090000000009356789010",
                  "23791.23405 90000.000001 93567.890103", nullptr, nullptr, "0000000100000", "0000000000000",
                  "0000000000000", "N", "S", kValorDiferente, "N|0|-|-"}};
    c.dataRetorno = dia.addDays(10);
    c.parcial = 0;
    c.dataParcial = dia.addDays(10);
    c.pagoParcial = "1000.00";
    c.resto = "560.00";
    c.restoTexto = "560";
    c.parcialDepois = "S|1000|1000";
    c.vencimentoResto = dia.addDays(40);
    c.remessa = "CB2003A1.REM";
    c.retorno = "CB2803A1.RET";
    return c;
}

// The ordered month's books, from the first of the sales invoice's month
// `dia` to dia + 10 (the cheque and the contract's part), double entry:
//   title 1:  D 00050 1111.00   C 00400 1100.00   C 00201 11.00
//   title 2:  D 00050 1078.00   D 00220   22.00   C 00400 1100.00
//   transfer: D 00051 1200.00   C 00050 1200.00
//   payable:  D 00300  788.00   D 00200    7.88   C 00051 795.88
//   contract: D 00050 1000.00   C 00400 1000.00  (the title reduced to what was paid)
// Debits less credits of each account:
//   00050: 1111.00 + 1078.00 - 1200.00 + 1000.00 = 1989.00 (the collecting account)
//   00051: 1200.00 - 795.88 = 404.12 (the cash account)
//   00400: -(1100.00 + 1100.00 + 1000.00) = -3200.00
//   00201: -11.00;  00220: 22.00;  00300: 788.00;  00200: 7.88
//   all:   1989.00 + 404.12 - 3200.00 - 11.00 + 22.00 + 788.00 + 7.88 = 0
inline Livros livrosDaNota(const QDate& dia)
{
    return {QDate(dia.year(), dia.month(), 1),
            dia.addDays(10),
            {"00050|1989.00", "00051|404.12", "00200|7.88", "00201|-11.00", "00220|22.00", "00300|788.00",
             "00400|-3200.00"}};
}

// The ordered month's fiscal text file over the sales invoice's month: the
// contract's service invoice 2 of series 1 issued on `dia`, 1560.00 of
// services (156000 cents), no ISS (the company does not show it); the
// clients' records 10, the sales client's carrying its account 00400; the
// file NS + 01 + the month's last day + the month.
inline TextoFiscal textoFiscalDaNota(const QDate& dia)
{
    const QDate inicio(dia.year(), dia.month(), 1);
    const QDate fim = inicio.addMonths(1).addDays(-1);
    return {inicio,
            fim,
            QStringLiteral("NS01%1%2.TXT").arg(fim.toString(QStringLiteral("dd")), fim.toString(QStringLiteral("MM"))),
            {QStringLiteral("000000002|1  |%1|000000000000156000|000000000000000000")
                 .arg(dia.toString(QStringLiteral("ddMMyyyy")))},
            true,
            {"00400"}};
}

// The ordered month's IN86 over the sales invoice's month: the payable
// titles issued in it, sorted by creditor document, issue and value:
//   ACO FORTE (11444777000161): the order's two of 285.00 issued on the
//     order's day `pedido`, due + 30 and + 60; the incoming invoice's two of
//     316.82 issued on its day (the order's), due + 30 and + 60; the
//     service's net 788.00 issued on `dia`, due dia + 10;
//   the tax authority (00394460000141): the withheld 12.00 issued on `dia`,
//     due with its document on dia + 10;
// their creditors a record 491 each: 2.
inline In86 in86DaNota(const QDate& dia, const QDate& pedido)
{
    const auto d = [](const QDate& x) { return x.toString(QStringLiteral("ddMMyyyy")); };
    const auto linha = [&](const char* doc, const QDate& emissao, const char* valor17, const QDate& vencimento) {
        return QStringLiteral("%1|%2|%3|PPag|%4").arg(QLatin1String(doc), d(emissao), QLatin1String(valor17), d(vencimento));
    };
    QStringList t{linha("11444777000161", pedido, "00000000000028500", pedido.addDays(30)),
                  linha("11444777000161", pedido, "00000000000028500", pedido.addDays(60)),
                  linha("11444777000161", pedido, "00000000000031682", pedido.addDays(30)),
                  linha("11444777000161", pedido, "00000000000031682", pedido.addDays(60)),
                  linha("11444777000161", dia, "00000000000078800", dia.addDays(10)),
                  linha("00394460000141", dia, "00000000000001200", dia.addDays(10))};
    std::sort(t.begin(), t.end());
    const QDate inicio(dia.year(), dia.month(), 1);
    return {inicio, inicio.addMonths(1).addDays(-1), t, 2};
}

}  // namespace kv::scenario
