#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv {
class TextPrintStream;
}

namespace kv::finance::receivables {

// What the duplicata and fatura print dialog narrows the titles by.
struct DuplicataFilter {
    QString empresa;  // the titles' company (required)
    QDate emissao, vencimento;
    int cfcodigo = 0;  // 0: every client
    QString documentoInicial, documentoFinal;
    QString referencia;   // "MM/YYYY" of the due date, blank for none
    int contaRegistro = 0;  // the text model only; 0: every account
    bool modoDuplicata = true;
    bool comContrato = true;  // fatura mode only: invoices open (< '4') or closed ('4')
};

namespace DuplicataPrint {

// The text model's titles: every column of CLITITULOS with CL_RAZAO, the
// invoice's withheld taxes, FR_CONTRATO, NF_VLRSUBTOTAL and the invoice's
// payment term FO_DESCRICAO, by client name and due date. Every typed value
// is bound.
QList<QVariantMap> selecaoTexto(const DuplicataFilter& f);

// The graphic model's titles, the same columns with CL_TIPO, CL_CNPJ and
// CL_CPF, only of clients that have a contact; the bank account is not a
// condition here.
QList<QVariantMap> selecaoGrafica(const DuplicataFilter& f);

// CO_CODIGO_LAYOUT_NF of the company's codes; 0 when missing or not a whole
// number. 29 selects the alternative text layout.
int codigoLayout(const QString& empresa);

// The amount in words as the forms print it: the trimmed words followed by
// " *" up to the 135th character, kept to 200 characters.
QString valorExtenso(const Decimal& valor);

// The lines of one title's block: 36 in the standard layout, 35 with layout
// 29. `cliente` holds the client's and its collection address's columns
// (empty when the client is missing: those values print empty).
QStringList linhasTexto(const QVariantMap& titulo, const QVariantMap& cliente, int layout);

// The client's columns with its collection address (CB_*), by key; empty
// when there is no such client.
QVariantMap clienteCobranca(int cfcodigo);

// The dialog's look-ups, all bound. The client by reduced code in the
// company's client registry (CFCODIGO 0 when none); the account by code in
// the company, shown "Ag: 1234-5  Cc: 6789-0   APELIDO" (registro 0 when none).
struct ClienteDuplicata {
    int cfcodigo = 0;
    QString fantasia;
};
ClienteDuplicata clientePorReduzido(const QString& reduzido, const QString& empresa);
struct ContaDuplicata {
    int registro = 0;
    QString texto;
};
ContaDuplicata contaPorCodigo(const QString& codigo, const QString& empresa);

// Writes every title's block in order, without a form feed between them.
void imprimirTexto(TextPrintStream& saida, const QList<QVariantMap>& titulos, int layout);

}  // namespace DuplicataPrint

}  // namespace kv::finance::receivables
