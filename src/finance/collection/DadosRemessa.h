#pragma once

#include <QString>

#include "finance/collection/CnabRegistro.h"

namespace kv::finance_collection {

struct TituloRetorno;
class TgbTitulo;
class TgbCobranca;

// The values of a title that every bank's remittance record takes, under
// the names the banks' field tables use: the beneficiary and its account,
// the payer and its address, the document, dates, amounts, and the interest,
// discount, fine and protest codes (CNAB 240 coding; the CNAB 400 layouts
// recode what differs).
ValoresCnab ValoresTitulo(const TgbTitulo& titulo);

// The file's values: the beneficiary of the first title, the date and time
// of the file and its sequence number.
ValoresCnab ValoresArquivo(const TgbCobranca& cobranca);

// A returned record from the values its layout read under the common
// names (agencia, conta, carteira, documento, vencimento, valor, tarifa,
// outrasDespesas, iof, abatimento, desconto, pago, juros, outrosCreditos,
// dataOcorrencia, dataCredito, motivo, sacadoNome); the nosso número, the
// payer's document and the occurrence are the layout's to fill.
TituloRetorno TituloRetornado(const ValoresCnab& valores, const QString& banco, int linha);

// The beneficiary's and the payer's CNPJ or CPF (by their kind of
// registration) checked by their check digits: a missing or wrong one
// throws CampoNaoCabe naming the party, its name and the number, before it
// goes into a bank's file.
void ConferirDocumentos(const TgbTitulo& titulo);

// Only the digits of a document number (CPF, CNPJ, CEP), leading zeros dropped.
QString DigitosDocumento(const QString& texto);

// The number the bank returned, as the title keeps it in TI_AVISO: leading
// zeros dropped ("0" for none).
QString SemZerosEsquerda(const QString& texto);

}  // namespace kv::finance_collection
