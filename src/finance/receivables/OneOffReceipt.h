#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace kv::finance::receivables {

// What the one-off receipt and the promissory note print: an amount not
// tied to any title, for a registered client or only a typed name.
struct OneOffReceiptInput {
    QString empresa;        // the issuing company (its header and signature)
    QString codigoCliente;  // the client's reduced code, may be blank
    QString nomeCliente;
    QString documentoCliente;  // "CNPJ ..." or "CPF ..."
    QString enderecoCliente, cidadeCliente;
    Decimal valor;
    QString condicao, referencia;
    QString numeroPromissoria;
    QDate dataEmissao, dataPagamento;
    QString localidade;  // empty: the company's city
    QImage assinatura;
    int vias = 1;
};

namespace OneOffReceipt {

// The client's part of the dialog: name, address ("CL_ENDERECO, CL_NUMERO"),
// city line ("CIDADE - UF CEP 12345-678") and document, by reduced code
// (bound); empty when no client has it.
struct ClienteAvulso {
    int cfcodigo = 0;
    QString reduzido, nome, endereco, cidade, documento;
};
ClienteAvulso cliente(const QString& reduzido);

// The one-off receipt: one receipt band per copy, on Letter paper.
ui::ReportDocument recibo(const OneOffReceiptInput& e);
// The promissory note: one page whatever the copies.
ui::ReportDocument notaPromissoria(const OneOffReceiptInput& e);

// The receipt text with its placeholders replaced once each.
QString textoRecibo(const OneOffReceiptInput& e, bool clienteEncontrado);
// "DEZ DE MAIO DE 2026".
QString dataPorExtenso(const QDate& data);
// A state registration in groups of three ("123.456.789.012"); "ISENTO" unchanged.
QString FormatarInscricao(const QString& inscricao);

}  // namespace OneOffReceipt

}  // namespace kv::finance::receivables
