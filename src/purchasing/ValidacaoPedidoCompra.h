#pragma once

#include "purchasing/PedidoCompra.h"
#include "purchasing/TSetaCampo.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace kv::purchasing {

// The answer of one field check: whether the field is acceptable and the
// warning to show (a check may pass with a warning).
struct Verificacao {
    bool aceito = true;
    QString aviso;
};

// The header checks of the order form, codes 1 to 9: 1 operation, 2
// supplier, 3 contact, 4 buyer, 5 payment form, 6 company, 7 delivery
// address, 8 billing address, 9 number (only for an insertion). A check
// fills the names and keys of what it finds into the order.
Verificacao ValidarCampo(int codigo, PedidoCompra& pedido, bool insercao = false);

// The save's checks in their order (1, 4, 3, 2, 5, 6, 7, 8, then 9): the code
// of the first that fails (0 when all pass) and its message, or check 9's
// warning in `aviso`.
int ValidarCabecalho(PedidoCompra& pedido, bool insercao, QString& aviso);

// The company a typed code names by its integer value ("1", "01" and "0001"
// find 0001): its stored code and name, or empty.
QVariantMap EmpresaPorCodigo(const QString& codigo);

// The cost centre an order item's typed code names among the departments of the company
// that keeps them: its DE_REGISTRO and DE_DESCRICAO, or empty.
QVariantMap CentroCustoDoItem(const QString& codigo);

// The item checks of the item dialog: 1 product code (fills description,
// key, unit, the purchase IPI rate when none is typed and the last purchase
// price when none is typed), 2 quantity, 3 unit price, 4 product required.
Verificacao ValidarItem(int codigo, ItemPedidoCompra& item, const TSetaCampo& campo);
// The item dialog's save checks (1 to 4); on success the item's total
// follows its values. The code of the first failure, 0 when none.
int ValidarGravacaoItem(ItemPedidoCompra& item, const TSetaCampo& campo, QString& aviso);
// Leaving the IPI rate: an empty IPI value is computed from the rate.
void AtualizarValorIpi(ItemPedidoCompra& item);

// The unit price of the product on the incoming invoice with the latest
// entry date among those that hold it (the highest invoice key among
// invoices of that date); 0 when it was never received.
Decimal UltimoPrecoCompra(int prRegistro);

// The current company's choice of listing only the supplier's products
// (CO_PRODFORN 'S' of its CODIGOS row), and storing that choice.
bool SomenteProdutosDoFornecedor(const QString& empresa);
void GuardarSomenteProdutosDoFornecedor(const QString& empresa, bool somente);

// The products the supplier delivered on incoming invoices whose description
// begins with (or, `conteudo`, contains) `texto`, by description.
QList<QVariantMap> ProdutosDoFornecedor(int cfcodigo, const QString& texto, bool conteudo);

// The code of product `prCodigo` (PR_CODIGO) in the purchases column.
QString CodigoCompraDoProduto(const QString& prCodigo, const TSetaCampo& campo);
// The key of the product whose purchases code is `codigo`, in the product
// registry company; 0 when none.
int RegistroDoProduto(const QString& codigo, const QString& tipo, const TSetaCampo& campo);

}  // namespace kv::purchasing
