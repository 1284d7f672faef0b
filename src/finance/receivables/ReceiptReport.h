#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

namespace kv::finance::receivables {

// What the receipt of listed titles prints: one receipt per client, each on
// a page of its own, headed by the company and the client's total, with the
// client's titles and the receipt text with the total in words.
struct ReceiptReportInput {
    QString empresaCabecalho;  // the company heading each receipt
    QList<int> titulos;
    QString observacao;  // the closing lines, joined by blanks
    QDate dataImpressao;
    QString localidade;  // written before the date; empty: the company's city
    QImage assinatura;   // the user's signature picture (may be null)
};

namespace ReceiptReport {

// The receipts; no page when no listed title exists.
ui::ReportDocument recibos(const ReceiptReportInput& entrada);

// The receipt's text: the template's placeholders replaced once each, in
// the order document, name, amount in words, reference (what the closing
// text adds stays as typed, but a reference there is emptied).
QString textoRecibo(const QString& nome, const QString& documento, const Decimal& total, const QString& observacao);
// "<localidade>, 10 de MARÇO de 2026".
QString localEData(const QString& localidade, const QDate& data);
// "CNPJ 12.345.678/0001-95" or "CPF 123.456.789-09" by the client's type.
QString documentoCliente(const QString& tipo, const QString& cnpj, const QString& cpf);
// The lines of a text no longer than `largura` characters, cut between words.
QStringList quebrarLinhas(const QString& texto, int largura);

}  // namespace ReceiptReport

}  // namespace kv::finance::receivables
