#pragma once

#include "purchasing/RequisicaoMaterial.h"
#include "purchasing/TSetaCampo.h"
#include "purchasing/ValidacaoPedidoCompra.h"

namespace kv::purchasing {

// The header checks of the requisition form: 1 request date, 2 delivery
// date, 3 requester, 4 reason, 5 branch. A check fills the names and keys
// of what it finds; a code not found is cleared.
Verificacao ValidarRequisicao(int codigo, RequisicaoMaterial& requisicao);
// All five in order: the code of the first that fails (0 when none) and its
// message.
int ValidarCabecalhoRequisicao(RequisicaoMaterial& requisicao, QString& aviso);

// The item checks: 1 product (by the purchases code column, `item.CHAVE`),
// 2 quantity, 3 cost centre (empty accepted).
Verificacao ValidarItemRequisicao(int codigo, ItemRequisicao& item, const TSetaCampo& campo);
// The item dialog's save checks (product, then quantity): the code of the
// first failure, 0 when none.
int ValidarGravacaoItemRequisicao(ItemRequisicao& item, const TSetaCampo& campo, QString& aviso);

// The warnings the save of a new item gives, one per item of the
// requisition that already has its product; the item is added all the same.
QStringList AvisosProdutoRepetido(const RequisicaoMaterial& requisicao, const ItemRequisicao& novo);

// Whether the product with that purchases code is inactive (PR_SITUACAO
// 'I'), which the product search refuses.
bool ProdutoInativo(const QString& codigo, const TSetaCampo& campo);

// The item note as the company takes it: at most 44 characters when its
// configuration limits item notes (CO_LIMITAOBSITEMREQ 'S').
QString ObservacaoItemPermitida(const QString& empresa, const QString& observacao);

}  // namespace kv::purchasing
