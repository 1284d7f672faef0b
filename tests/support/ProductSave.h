#pragma once

#include "db/DataSet.h"
#include "platform/Decimal.h"
#include "registries/ProductRecord.h"
#include "registries/ProductRules.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace kv::test {

// A product as the registry's window fills a new one: its defaults and next
// code, then these values. The taxation codes' rows (ICMSTRIB, IPITRIB) are
// the fixture's.
struct ProdutoDeTeste {
    QString descricao;
    QVariantMap colunas;          // further PRODUTOS columns (PR_CODIGO among them)
    QList<QPair<int, int>> grade;  // its variants: product key and quantity
    QString icms = QStringLiteral("000");
    QString ipi = QStringLiteral("050");
};

// Writes the product through the product registry's own save, in the
// registry company; its key.
inline int gravarProduto(const ProdutoDeTeste& dados)
{
    using registries::ProductRecord;
    using registries::ProductRules;
    std::unique_ptr<db::DataSet> p(ProductRecord::criarQuProdutos(nullptr));
    std::unique_ptr<db::DataSet> d(ProductRecord::criarQuPrdDescricao(nullptr));
    std::unique_ptr<db::DataSet> g(ProductRecord::criarQuProdutoGrade(nullptr));
    ProductRecord::abrirProdutos(*p, ProductRules::empresaCadastro(), 0);
    p->insert();
    ProductRules::novoProduto(*p);
    // The code as the registry's window pads it on leaving the field.
    p->setValue("PR_CODIGO", ProductRules::codigoPadronizado(p->value("PR_CODIGO").toString())
                                 .value_or(p->value("PR_CODIGO").toString()));
    p->setValue("PR_DESCRICAO", dados.descricao);
    p->setValue("RTC_CODIGO", dados.icms);
    p->setValue("RTI_CODIGO", dados.ipi);
    for (auto it = dados.colunas.cbegin(); it != dados.colunas.cend(); ++it) {
        if (it.value().metaType() == QMetaType::fromType<Decimal>())
            p->setValue(it.key(), it.value().value<Decimal>());
        else
            p->setValue(it.key(), it.value());
    }
    g->setParam("Data1", 0);
    g->open();
    for (const auto& [variante, quantidade] : dados.grade) {
        g->append();
        g->setValue("GR_NUMERO", ProductRecord::proximoItemGrade(*g));
        g->setValue("GR_PRODUTO", variante);
        g->setValue("GR_QUANTIDADE", quantidade);
        g->post();
    }
    ProductRules::SituacoesCompra s;
    return ProductRecord::gravar(*p, *d, *g, {}, s);
}

}  // namespace kv::test
