#pragma once

#include "ui/BandedReport.h"

#include <QImage>
#include <QList>
#include <QVariantMap>

namespace kv::purchasing {

// The classic order's print: the orders of a key range, each with its
// company (the first order's), supplier, payment term, buyer and delivery
// address, and its items. Without a delivery address the company's own
// address stands in its place.
struct OrdemParaImprimir {
    QVariantMap campos;         // one map: the order's and its look-ups' columns
    QList<QVariantMap> itens;   // IT_PRODUTO, IT_DESCRICAO, OC_UNIDADE, IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRTOTAL
};
QList<OrdemParaImprimir> OrdensParaImprimir(int primeiro, int ultimo, bool temEnderecoEntrega);

// The company's letterhead switches (CO_PV... 'S' shown) as the print reads
// them from the current company's configuration.
struct TimbreOrdem {
    bool logo = false, endereco = false, numero = false, bairro = false, cep = false, fone = false, fax = false,
         cnpj = false, inscricao = false;
    static TimbreOrdem daEmpresa();
};

// The date parts of the header: day and year with leading zeros, the month
// by its name ("05", "Março", "2024").
QStringList DataPorPartes(const QDate& data);

// The layout on Letter paper, printed even when there is nothing to print.
ui::BandedReport LayoutOrdemClassica(const QList<OrdemParaImprimir>& ordens, const TimbreOrdem& timbre,
                                     const QImage& logo);

}  // namespace kv::purchasing
