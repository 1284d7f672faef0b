#pragma once

#include "finance/receivables/InstalmentPlan.h"
#include "sales/OrderSaveChecks.h"
#include "sales/SalesOrderStore.h"
#include "sales/SalesOrder.h"

#include <QList>
#include <QString>

#include <optional>

namespace kv::sales {

// The older order form's header edits as "&Gravar" finds them: each code as
// typed with the caption its look-up left (empty when nothing was found).
struct OlderOrderInput {
    QString operacao, operacaoLegenda;
    QString cliente, clienteLegenda;
    QString vendedor1, vendedor1Legenda;
    QString vendedor2, vendedor2Legenda;
    QString transportadora, transportadoraLegenda;
    QString enderecoEntrega, enderecoEntregaLegenda;
    QString formaPagamento;  // code; blank asks for the free description
    bool formaPagamentoEncontrada = false;
    QString descricaoFormaPagamento;
    int produtos = 0, servicos = 0;
    QDate emissao;
};

// Up to 190 product items; services do not count.
inline constexpr int kLimiteItensPedidoAntigo = 190;

// One field check by number: 1 operation, 2 client, 3 seller 1, 4 seller 2,
// 5 carrier, 6 delivery address, 7 sellers 1 and 2 different (as numbers).
// Sellers 3 and 4 are never checked.
std::optional<OrderSaveRefusal> validarCampoAntigo(const OlderOrderInput& input, int numero);
// Checks 1 to 7, then items present, the issue date, the item limit and the
// payment form, in that order; the first failure.
std::optional<OrderSaveRefusal> verificarGravacaoAntiga(const OlderOrderInput& input);

// The outgoing operation's finance data in a company.
struct OperacaoFinanceira {
    bool existe = false;
    bool integra = false;  // OD_INTEGRA 'S'
    int tipo = 0;          // TP_REGISTRO
    int conta = 0;         // CT_REGISTRO
    int receita = 0;       // RE_REGISTRO
};
OperacaoFinanceira lerOperacaoFinanceira(const QString& empresa, int odRegistro);

// Whether a save makes the order's titles: the company's sales orders make
// their receivables (CO_VENDASFIN '1'), the operation integrates with
// finance and the order's total is above 0.
bool pedidoGeraTitulos(const QString& vendasFin, const OperacaoFinanceira& operacao, const Decimal& total);

// The six-digit revenue code of a title line: group and item, 3 digits each.
QString codigoReceitaPedido(const QVariant& cod1, const QVariant& cod2);

// What the instalment dialog starts from for an order: the payment form's
// count, interval and start rule, its weekend and holiday rules, the total
// and IPI, the suffix style. When the payment form is the one the order had
// when it was last opened (`formaOriginal`), the list holds the order's
// stored titles; otherwise new instalments are generated.
struct OlderOrderTitleSettings {
    QString baixaAutomatica;  // CO_BAIXAAUTOCRECEBER
    QString tipoSufixo;       // CO_DEFAULT_TIPO_SUFIXO, '1' letters
};
finance::receivables::InstalmentPlan planoDoPedido(const SalesOrder& order, int formaOriginal,
                                                   const OlderOrderTitleSettings& settings);

struct OlderOrderSaveContext {
    QString empresa;
    bool inclusao = true;
    int usuario = 0;
    int maxLog = 0;
};

struct OlderOrderSaveResult {
    int registro = 0;
    int numero = 0;
    int titulosGravados = 0;
    int titulosExcluidos = 0;
};

// "&Gravar" of the older order form in one transaction: a new order gets its
// key, the next number (SP_GENERATOR_NUMPEDIDOVENDAS), the company and the
// user; items with a blank code are dropped; header and items are written
// (audited); with `parcelas` (a confirmed instalment dialog) the order's
// open titles are deleted (a null settled flag counts as open) and one title
// per instalment is written, except instalments whose settled title the
// order still holds. Any failure rolls everything back and throws
// db::DatabaseError (or std::runtime_error with the title service's text);
// `order` is changed only after the commit.
OlderOrderSaveResult salvarPedidoAntigo(SalesOrder& order, const OlderOrderSaveContext& context,
                                        const std::optional<QList<finance::receivables::Parcela>>& parcelas);

// Deletes the order's unsettled titles with their lines; settled ones stay.
// Inside the caller's unit. Answers how many went.
int excluirTitulosAbertos(int pvRegistro);

// The product key a code typed under the product-code kinds '0' and '1'
// names: PRODUTOS of the company whose PR_CODIGO is the code as a number
// padded to 6 digits. A code that is not a number gives `erro`.
struct ProdutoPorCodigo {
    std::optional<int> registro;
    QString erro;
};
// The key of the company's order with this number; a user tied to a seller
// (`vendedorUsuario` above 0) only finds orders whose first seller is his.
std::optional<int> pedidoAntigoPorNumero(const QString& empresa, int numero, int vendedorUsuario);

// Why the older form may not edit or delete a stored order: approved
// ("Pedido já está Aprovado.") or carried by an invoice that is not
// cancelled ("Pedido já Faturado."), both captioned "KVMARLO".
std::optional<OrderRefusal> recusaPedidoAntigo(int pvRegistro);

// Deletes the order in one transaction (its items, schedules and texts go
// with it; the delete is in the audit log). Throws on failure.
void excluirPedidoAntigo(int pvRegistro, const OlderOrderSaveContext& context);

ProdutoPorCodigo produtoPorCodigoNumerico(const QString& codigo, const QString& empresa);

}  // namespace kv::sales
