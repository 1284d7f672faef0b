#pragma once

#include "finance/bankfiles/ArquivoPagamento.h"

namespace kv::finance::bankfiles {

// The batches of bank 341's payment file, in the order they are written.
enum class Lote341 {
    Nenhum = 0,
    CreditoConta341 = 1,     // "30": credit without a typed line to an account at 341
    DocTedEmpresa341 = 2,    // "06": DOC/TED at 341 to a current account of the company itself
    DocTedTerceiro341 = 3,   // "01": DOC/TED at 341 to another holder's current account
    DocTedPoupanca341 = 4,   // "05": DOC/TED at 341 to a savings account
    Boleto341 = 5,           // "30", segment J: boletos of bank 341
    CreditoOutroBanco = 6,   // "30": credit without a typed line at another bank
    DocOutroBanco = 7,       // "03"
    TedOutroBanco = 8,       // "41" to another holder, "43" to the company itself
    BoletoOutroBanco = 9,    // "31", segment J
    Concessionaria = 10,     // "13", segment O
    Iptu = 11,               // "19", segment O
    DarfNormal = 12,         // "16", segment N
    Gps = 13,                // "17", segments N and B
    DarfSimples = 14,        // "18", segment N
    Darj = 15,               // "21", never written: its fields are not defined
    Gare = 16,               // "22", segments N, B and W
};

// The one batch a row of the remittance list is paid in (`cnpjEmpresa` is the
// 14-digit CNPJ the file writes). IPTU goes in its own batch whatever its
// utility flag; a row that meets no batch's condition gives Nenhum and is
// not sent.
Lote341 LoteDoTitulo341(const TituloEnvio& row, const QString& cnpjEmpresa);

// The payment file of bank 341: file header, the batches above (each only
// when it holds a row, a TED batch split by holder), file trailer. Throws
// RemessaErro in the order of the checks, before any line is kept.
ArquivoGerado GerarRemessa341(const EntradaRemessa& entrada);

// The save dialog's name of a 341 file: "Itau" + number + ".txt".
QString NomeArquivo341(const QString& numeroArquivo);

}  // namespace kv::finance::bankfiles
