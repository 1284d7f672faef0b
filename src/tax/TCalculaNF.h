#pragma once

#include "platform/Decimal.h"

#include <QSet>
#include <QString>

#include <stdexcept>

namespace kv::db {
class DataSet;
}

namespace kv::tax {

// The user chose to type another tax situation instead of going on.
class TributacaoNaoEncontrada : public std::runtime_error {
public:
    TributacaoNaoEncontrada() : std::runtime_error("Informe outro código.") {}
};

// The names of the fields that play each role; an empty name skips its role.
struct CamposCalculaNF {
    // Code columns of the IPI and ICMS situations, and the ICMS type column.
    QString ipiCodigo, icmsCodigo, icmsTipo;
    // Product.
    QString prVenda, prAlqIpi, prRtIpi, prRtIcms, prUnidade, prDescricao, prComplemento;
    // Item.
    QString itProduto, itUnidade, itDescricao, itComplemento, itQuantidade;
    QString itRtIpi, itRtIcms, itRtIcmsTipo;
    QString itAlqIpi, itBaseIpi, itIpi, itIsentasIpi, itOutrasIpi;
    QString itAlqIcms, itIcms, itIsentasIcms, itOutrasIcms;
    QString itUnitario, itSubtotal;
    // Header.
    QString pvFrete, pvVlrFrete, pvSeguro, pvOutrasDesp, pvSubtotal, pvTotal;
    QString pvBaseIpi, pvIpi, pvIsentasIpi, pvOutrasIpi;
    QString pvBaseIcms, pvIcms, pvIsentasIcms, pvOutrasIcms;

    // The names the sales-order forms give.
    static CamposCalculaNF pedidoVendas();
};

// Fills a document item from the chosen product, applies its IPI and ICMS
// tax situations and keeps the header's tax totals in step with the items.
// The owner hands in the datasets (header and items being edited, the
// situations, the products positioned on the chosen one) and the field names.
// Amounts are Decimals and the arithmetic is exact and unrounded: the
// columns round what they store. The fields it writes that
// the form keeps read-only are listed by somenteLeitura().
class TCalculaNF {
public:
    TCalculaNF(db::DataSet& cabecalho, db::DataSet& itens, db::DataSet& ipi, db::DataSet& icms,
               db::DataSet& produtos, CamposCalculaNF campos = CamposCalculaNF::pedidoVendas());

    CamposCalculaNF& campos() { return campos_; }
    // The ICMS rate given to items (nothing sets it in the sales orders, so
    // their items get 0).
    Decimal aliquotaIcms;
    // Take the item's IPI rate from the product and lock it.
    bool ipiDoProduto = false;

    void CarregarProduto();
    void CalcularItem(const Decimal& quantidade);
    void AplicarTributacaoIPI(const QString& situacao);
    void AplicarTributacaoICMS(const QString& situacao);
    // 1 forgets the remembered item, 2 remembers the current item, 3 adds its
    // changes to the header, 4 takes it out of the header.
    void AtualizarTotais(int operacao);

    bool somenteLeitura(const QString& campo) const { return locked_.contains(campo.toUpper()); }

private:
    struct Lembrado {
        Decimal icms, isentasIcms, outrasIcms, ipi, isentasIpi, outrasIpi;
        Decimal subtotal, baseIcms, baseIpi;
        QString rtIpi, rtIcms;
    };

    Decimal itemValue(const QString& field) const;
    void setItem(const QString& field, const QVariant& value, bool lock = false);
    void setItem(const QString& field, const Decimal& value, bool lock = false);
    bool askToContinue(const QString& first);
    void applyTotals();

    db::DataSet& cabecalho_;
    db::DataSet& itens_;
    db::DataSet& ipi_;
    db::DataSet& icms_;
    db::DataSet& produtos_;
    CamposCalculaNF campos_;
    Lembrado lembrado_;
    QSet<QString> locked_;
};

}  // namespace kv::tax
