#pragma once

#include <QDate>
#include <QString>

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

namespace kv::finance_collection {

// What the invoice (fatura) of one receivable title shows.
struct DadosFatura {
    int registro = 0;
    QString numero;  // TI_DUPLICATA, else the title's key
    QString parcela;
    QDate emissao, vencimento;
    Decimal valor;
    QString emitente, emitenteCnpj, emitenteEndereco;
    QString cliente, clienteDocumento, clienteEndereco, clienteCidade, clienteCep;
    QString notaFiscal;  // NF_NUMERO, empty without an invoice
    Decimal iss, irrf, inss, contribuicaoSocial;
};

// The invoice page of a title: an A4 sheet with the issuing company, the
// document's number, dates and amount, the payer, the amount in words, the
// invoice's retentions and the payer's acknowledgement.
class PaginaFatura {
public:
    // Reads the title, its client, its outgoing invoice (when there is one)
    // and its company; throws std::runtime_error when the title does not exist.
    static DadosFatura Dados(int tiRegistro);
    static ui::ReportDocument Documento(const DadosFatura& dados);
};

}  // namespace kv::finance_collection
