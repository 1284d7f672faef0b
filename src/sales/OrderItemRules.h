#pragma once

#include "sales/OrderRow.h"
#include "sales/SalesOrder.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kv::sales {

// The number a service item shows: IT_NUMERO - 10000 (item 10003 shows 3);
// a product item shows its own number; blank without a number.
QString numeroExibido(int itNumero, bool servico);

// The IPI rate a product item takes from its IPI tax situation: "000",
// "049", "050" and "099" take the product's rate and let it be edited;
// "001" and "051" zero it (the edit disabled, its label not); any other
// code zeroes it and disables both.
struct IpiDaSituacao {
    Decimal aliquota;
    bool editavel = false;
    bool rotulo = false;
};
IpiDaSituacao ipiPorSituacao(const QString& rtIpi, const Decimal& aliquotaProduto);

// The outgoing IPI rate of the product's fiscal classification, 0 when none.
Decimal aliquotaIpiClassificacao(int prRegistro);

// The stock the item may take: the product's balance in the order's stock
// division now, counting inventories, less what is reserved.
double estoqueDisponivel(const QString& empresa, int divisao, int prRegistro);

// The stock check of a product item's quantity: only orders ('PV'; quotes
// never) of a product and an operation that both move stock. Above the
// available stock it is a warning that still accepts the quantity when the
// company lets orders take stock below zero, a refusal otherwise.
struct StockCheck {
    bool aceito = true;
    QString aviso;  // shown when not empty
};
StockCheck verificarEstoque(const QString& tipoDocumento, bool produtoMovimenta, bool operacaoMovimenta,
                            const QString& produtoNegativoPedido, double quantidade, double disponivel);

// Whether the schedule fits the item: the quantity and the schedule's sum,
// each rounded to three places, are equal (10 against 9.9996 passes, 9.998
// does not).
bool programacaoConfere(double quantidade, const QList<DeliveryRow>& rows);

// The stock reservation days of a new item: from the issue date to the
// delivery date, 0 when negative.
int diasReserva(const QDate& emissao, const QDate& saida);

// A product of the product-register company by its typed code in the sales
// code column (PR_CODIGO, PR_CHAVE01..03, PR_BARRAS) and kind ('P' product,
// 'S' service).
struct ProdutoDoItem {
    int registro = 0;
    QString descricao, complemento, unidade, rtIcms, rtIpi;
    Decimal aliquotaIpi, valorVenda, aliquotaIcms, reducaoIcms;
    bool aliquotaIpiInformada = false;  // PR_ALQIPI not null
    bool movimentaEstoque = false;
    bool inativo = false;
};
std::optional<ProdutoDoItem> produtoPorCodigo(const QString& codigo, const QString& colunaCodigo,
                                              const QString& tipo, const QString& empresaProdutos);

// The ICMS rates an item may take: from the company's state to the client's,
// and an EPP/ME company's Simples rate at the issue date (none for other
// companies).
Decimal aliquotaInterestadual(const QString& estadoEmpresa, const QString& estadoCliente);
std::optional<Decimal> aliquotaSimplesDoPedido(bool eppme, const QString& empresa, const QDate& emissao);

// The kind of an ICMS tax situation (RTC_TIPO of ICMSTRIB), blank when none.
QString tipoIcmsTrib(const QString& rtcCodigo);

// Fills a product item from its product: code, key, texts, tax situations,
// the IPI rate of its situation (or of its fiscal classification when the
// product has no rate and its situation reads as 1), the unit price when
// still 0, the ICMS rate (the product's, else the interstate rate given)
// when the ICMS situation is of kind 1 (an EPP/ME company's Simples rate,
// when given, in place of either), none otherwise.
void preencherItemProduto(OrderRow& item, const QString& codigo, const ProdutoDoItem& produto,
                          const Decimal& aliquotaInterestadual, const QString& rtcTipo,
                          const std::optional<Decimal>& aliquotaSimples = std::nullopt);
// A service item takes code, key and texts only.
void preencherItemServico(OrderRow& item, const QString& codigo, const ProdutoDoItem& produto);

}  // namespace kv::sales
