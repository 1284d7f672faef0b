#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace kv::invoiceprint {

struct ConfiguracaoImpressao;
struct ContagemCorpo;
struct RegistroImpressao;
class TabelaClasseFiscal;

// What the loads need to know of the run.
struct ContextoCarga {
    const ConfiguracaoImpressao* config = nullptr;
    QString tipoEfetivo;  // "M", "MERCANTIL", "SERVICO" or "C"
    QString letra;        // the invoice kind: "M", "S", "C" or "P"
};

// The money mask most totals print with.
inline const QString kMascaraValor = QStringLiteral("###,###,###,##0.00");

// Loads the invoice row `nota` (every NOTASAIDA column, upper-case names)
// into the record, after its status call filled the exit date and time:
// identification, totals, duplicatas, discount texts (counted in `c`),
// stamps, freight and volumes, nature with the CFOP list, seller,
// recipient with its addresses and state registration, carrier. Every
// read is bound; a database error throws.
void carregarNota(RegistroImpressao& r, ContagemCorpo& c, const QVariantMap& nota, const ContextoCarga& ctx);

// The invoice's items joined with their products, in item order; for the
// combined family only the products ("P"), `servicos` only the services.
QList<QVariantMap> AbrirItensNota(int registro);
QList<QVariantMap> filtrarItens(const QList<QVariantMap>& itens, const QString& tipoProduto);

// The rate of the first service item of layout 10 ("##0.00"), or empty.
QString aliquotaIssDe(const QList<QVariantMap>& servicos);

// The item's product row (company, fiscal classes, description's
// complement); empty when the product is not found.
QVariantMap produtoDoItem(const QVariantMap& item);

// Loads one item row into the item group and enters it in the fiscal-class
// table. `aliquotaIcmsNota` is the record's running rate of layout 27.
// `produto` is the item's product row, read beforehand (produtoDoItem).
void carregarItem(RegistroImpressao& r, TabelaClasseFiscal& classes, const QVariantMap& item,
                  const QVariantMap& produto, const ContextoCarga& ctx);

// A unit price with the settings' unit mask (no decimal point when it has
// no places).
QString valorUnitarioImpresso(const Decimal& valor, const ConfiguracaoImpressao& config);

// An item's quantity (a binary float in the table) as a Decimal; 0 when null.
Decimal quantidadeDoItem(const QVariantMap& item);

// The CEP as printed: characters 1-5, "-", 6-8.
QString cepImpresso(const QString& cep);

}  // namespace kv::invoiceprint
