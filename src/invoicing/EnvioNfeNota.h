#pragma once

#include "ui/InvoiceFormRequests.h"

#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// The invoice header's hand-offs to the DANFE and the NF-e: the checks before
// the NF-e generation opens, and the registered stamps and delivery addresses
// added to the additional data. Boxes go through the message service.

// "&NF-e" on the open invoice: false (with its error) for an unsaved
// invoice, a complementary invoice without a reference key, a goods
// invoice whose series is not a non-zero whole number, and, in the SCAN
// contingency (emission type 3), a series outside 900 to 999.
bool VerificarEnvioNfe(const TdmNotaSaida& dm);

// What the generation form is opened with for the open invoice: its key,
// and for a service invoice the NFS-e mode with the company's special tax
// regime, cultural-incentive flag, certificate serial and Simples option
// ("2" for CRT 3, else "1") and the RPS status ("2" for a cancelled invoice).
ui::GerarNfeRequest PedidoGeracaoNfe(const TdmNotaSaida& dm);

// The line a registered stamp adds to the additional data: "|" first when
// `adicionais` already holds text and `quebraLinha` is set, then its five
// lines trimmed and joined. Empty when the stamp is not found or the line is
// blank.
QString LinhaCarimboDanfe(int carimbo, const QString& adicionais, bool quebraLinha);

// The line a delivery address `codigo` of the invoice's client adds: the
// heading "Enderecos de entrega: |" on the invoice's first address ("|"
// before it when `adicionais` already holds text), "|" on the next ones,
// then street, number, complement, postcode, district, city and state. Empty
// when the address is not found. The first address clears the mark.
QString LinhaEnderecoEntrega(TdmNotaSaida& dm, const QString& codigo, const QString& adicionais);

// "Importação": the company's import folder (CODIGOS.CO_CAMINHO_IMPORTACAO).
// When it does not exist the user is asked whether to use it anyway: Yes
// creates it and gives false (the file is to be put there by hand, nothing is
// imported now); No gives true and the dialog lets the user pick another
// folder (`pasta` is then empty).
bool PrepararImportacao(const QString& empresa, QString& pasta);

// `adicionais` with `linha` appended as a new line (nothing for a blank line).
QString AcrescentarLinha(const QString& adicionais, const QString& linha);

}  // namespace kv::invoicing
