#pragma once

#include "platform/Decimal.h"

#include <QString>

#include <optional>

namespace kv::incoming {

// The product (or service) an incoming item's typed code names, with what
// the item editor takes from it and from its ICMS situation.
struct ProdutoItemEntrada {
    QString erro;                 // the warning when the code is refused
    bool limparCodigo = false;    // the typed code is cleared
    int registro = 0;             // PR_REGISTRO
    QString descricao, unidade;   // PR_DESCRICAO, PR_UNDVENDA
    QString tipoProduto;          // PR_TIPOPRODUTO ('C' consumption)
    QString situacaoIcms;         // RTC_CODIGO of its ICM_REGISTRO
    int registroSituacaoIcms = 0; // ICM_REGISTRO
    QString tipoSituacaoIcms;     // RTC_TIPO
    bool substituicao = false;    // SUBSTITUICAO 'S'
    QString situacaoIpi;          // IPI_REGISTRO
    QString classificacaoFiscal;  // PR_CLASSFISCAL
    std::optional<Decimal> aliquotaIcmsCompra, aliquotaIpiCompra;  // PR_ALIQICMSCOMP, PR_ALIQIPICOMP
    Decimal margem, pis, cofins, irrf, inss, iss;
    bool ok() const { return erro.isEmpty(); }
};

// Check 1 of the item editor: `codigo` looked up in `coluna` (the column the
// company's purchases code kind names) among the products of kind `tipo`
// ("P" or "S") of the company's product company; several rows sharing the
// code make the user pick. A blank supplier state refuses every check.
ProdutoItemEntrada BuscarProdutoItem(const QString& codigo, const QString& tipo, const QString& coluna,
                                     const QString& ufFornecedor);

// The ICMS rate a product item takes on lookup, or nullopt to keep
// `aliquotaAtual`: only for a taxed situation (RTC_TIPO 1). A consumption
// product always takes its purchase rate, else the internal rate of the
// company's state; any other only while its rate is 0, its purchase rate,
// else the rate from the company's state to the supplier's.
std::optional<Decimal> AliquotaIcmsDoProduto(const ProdutoItemEntrada& produto, const Decimal& aliquotaAtual,
                                             const QString& ufFornecedor);

}  // namespace kv::incoming
