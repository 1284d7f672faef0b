#pragma once

#include "db/DataSet.h"
#include "invoicing/GradeItens.h"
#include "invoicing/ItemNotaSaida.h"
#include "invoicing/TdmNotaSaida.h"
#include "support/DecimalText.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

namespace kv::test {

// One item as a user types it on an item page: the product's code, the
// quantity and, when given, a unit value other than the product's.
struct ItemDigitado {
    int pagina = 0;  // 0 goods, 1 services, 2 others
    const char* codigo = "";
    double quantidade = 1;
    const char* unitario = nullptr;
    // Further edits typed before "&Gravar" (a situation, a rate).
    std::function<void(invoicing::ItemNotaSaida&)> mais;
};

// "Inc&luir" on the item's page, the item form's product load from the
// typed code, the quantity left, "&Gravar", and what the grid does once the
// item form closes: the rules the invoice window runs, without the window.
inline ::testing::AssertionResult digitarItem(invoicing::TdmNotaSaida& dm, const ItemDigitado& d,
                                              const QDate& hoje = QDate(2024, 9, 10))
{
    dm.formulario.paginaItem = d.pagina;
    invoicing::ItemFormPreset preset;
    if (!invoicing::PrepararInclusao(dm, invoicing::OrcamentoLinhas{}, {}, preset))
        return ::testing::AssertionFailure() << "no room for item " << d.codigo;
    invoicing::ItemNotaSaida item(dm, [hoje] { return hoje; });
    dm.formulario.ModoItem = 0;
    item.Criar();
    item.Mostrar();
    item.ProdutoAlterado = true;
    if (!item.ConsistirItem(1, QString::fromLatin1(d.codigo)))
        return ::testing::AssertionFailure() << "product " << d.codigo << " refused";
    db::DataSet& it = item.itens();
    it.setValue(QStringLiteral("IT_QUANTIDADE"), d.quantidade);
    if (!item.SairQuantidade())
        return ::testing::AssertionFailure() << "quantity of " << d.codigo << " refused";
    if (d.unitario)
        it.setValue(QStringLiteral("IT_VLRUNITARIO"), dec(d.unitario));
    if (d.mais)
        d.mais(item);
    item.CalcularItem();
    if (!item.Gravar())
        return ::testing::AssertionFailure()
               << "item " << d.codigo << " not saved (CFOP " << item.tela.cfop.toStdString() << ", product "
               << it.field(QStringLiteral("IT_PRODUTO")).asString().toStdString() << ")";
    invoicing::ConcluirInclusao(dm, true);
    return ::testing::AssertionSuccess();
}

}  // namespace kv::test
