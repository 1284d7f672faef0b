#pragma once

#include "platform/Decimal.h"
#include "purchasing/CotacaoCompra.h"
#include "purchasing/PedidoCompra.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace kv::purchasing {

// One approval row of a requisition item bought and not yet ordered whole,
// as the import lists it.
struct ItemAprovadoImportacao {
    bool marcado = false;
    int IA_REGISTRO = 0;  // the row itself: what the caller's save marks
    int RQ_REGISTRO = 0;
    int IA_STATUS = 0;
    QString EM_RAZAO;
    QString PR_DESCRICAO;
    int PR_REGISTRO = 0;
    QDateTime RQ_DTSOLITICAO;
    int IT_ITEM = 0;
    QString CECODEMP;
    int RQ_NUMERO = 0;
    QDateTime IA_DATAAPROVACAO;
    QString PR_UNDVENDA;
    QString PR_TIPO;
    QString CHAVE;  // the product's code in the purchasing code column
    int DE_REGISTRO = 0;
    Decimal APROVADO;
    Decimal PEDIDO;  // already in purchase-order items
    Decimal TOTAL() const { return APROVADO - PEDIDO; }
};

// The import's filter. Every typed value is bound.
struct FiltroImportacao {
    QString empresa;        // the caller's company: the quotation's, or the order's
    int numeroInicial = 0;  // both set: the requisition range
    int numeroFinal = 0;
    QDate inicio;  // both valid: the date range, by approval or by request
    QDate fim;
    bool porAprovacao = true;
    QString produto;  // part of the description
};

// The status-2 approvals of numbered requisitions of the company whose item
// is not ordered whole (approved by purchases minus what purchase orders
// hold is positive, or nothing ordered yet). Throws db::DatabaseError.
QList<ItemAprovadoImportacao> PesquisarItensAprovados(const FiltroImportacao& filtro);

// "Todos os itens": every row marked, or every row unmarked.
void MarcarTodos(QList<ItemAprovadoImportacao>& linhas, bool marcar);

// The marked rows appended to the participant, numbered after its items,
// each with the whole approved quantity and its own approval row; its
// supplier as the participant's.
int ImportarParaCotacao(const QList<ItemAprovadoImportacao>& linhas, ParticipanteCotacao& participante);
// What the approval row still has to be ordered, read now: its quantity less
// what purchase-order items hold of it (0 when it is no longer status 2).
// Throws db::DatabaseError.
Decimal QuantidadeAindaAPedir(const ItemAprovadoImportacao& linha);
// The marked rows appended to the order as product or service items with
// what is left to order as read at the import (a row with nothing left adds
// no item); the order takes the company of the row that was current
// (`atual`).
int ImportarParaPedido(const QList<ItemAprovadoImportacao>& linhas, int atual, PedidoCompra& pedido);

}  // namespace kv::purchasing
