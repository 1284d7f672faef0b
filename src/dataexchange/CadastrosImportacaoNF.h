#pragma once

#include "invoicing/LeiturasItemNota.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::dataexchange {

// The registers the invoice import file names, each record written on the
// main connection inside the caller's unit of work. Fields are numbered as
// the file's lines split (field 0 the record type); values have been read by
// the check pass.

// Record 10: the issuing company and the companies whose client and product
// registers it uses (its own when its row names none).
struct EmitenteNF {
    QString empresa;
    QString empresaClientes;
    QString empresaProdutos;
};
// Empty `empresa` when no company has that CNPJ.
EmitenteNF LerEmitenteNF(const QString& cnpj);

// What one import has read of the registers its lines name, kept for the
// rest of its unit of work: the fiscal classifications (the import writes
// none) and each client's, product's and carrier's row as read, dropped once
// the import writes that row; and the item rules' answers, whose product
// ones are dropped alike.
struct LeiturasImportacaoNF {
    QHash<QString, QVariantMap> classificacoes;    // code and company -> row
    QHash<QString, QVariantMap> clientes;          // document column, document and company -> row
    QHash<QString, QVariantMap> produtos;          // PR_CHAVE01 and company -> row
    QHash<QString, QVariantMap> transportadoras;   // document column and document -> row
    invoicing::LeiturasItemNota itens;
};

// Record 20: the client found by its CNPJ (kinds 1 and 3) or CPF (kind 2) in
// the client register, updated in the columns whose fields differ (a blank
// field keeps its column, but for the e-mail), or a new client keyed as the
// client registry keys one. Returns its CFCODIGO. With `lidas`, a row read
// earlier in the same unit is taken from it.
int GravarClienteNF(const QStringList& f, const QString& empresaClientes, LeiturasImportacaoNF* lidas = nullptr);

// Record 21: the client's first delivery address (lowest CG_CODIGO) updated
// in the columns that differ, or its first one added ("000001").
void GravarEnderecoEntregaNF(const QStringList& f, int cliente);

// Record 22: a seller of the issuing company added when its code is new; its
// name and CPF stored as written.
void GravarVendedorNF(const QStringList& f, int linha, const QString& empresa);
// The seller's key by its code in the company; 0 when none.
int ChaveVendedorNF(int codigo, const QString& empresa);

// Record 31's product: found by PR_CHAVE01 in the product register and
// updated, or added. Returns its PR_REGISTRO. With `lidas`, as above.
int GravarProdutoNF(const QStringList& f, const QString& empresaProdutos, LeiturasImportacaoNF* lidas = nullptr);

// Record 40: the carrier found by its CNPJ (kind 1) or CPF (kind 2) updated
// or added. Returns its TR_REGISTRO, 0 for a blank document or another kind.
// With `lidas`, as above.
int GravarTransportadoraNF(const QStringList& f, LeiturasImportacaoNF* lidas = nullptr);

}  // namespace kv::dataexchange
