#pragma once

#include <QString>

namespace kv {

// Where a requisition is in use: the quotation number (" na Cotação") or the
// purchase order (" no Pedido"); 0 and an empty place when it is free.
struct TRequisicaoEmUso {
    int Numero = 0;
    QString Local;
};

// The newest purchase order of a quotation.
struct TPedidoDaCotacao {
    bool Existe = false;
    int Pedido = 0;
};

// Quantities of a requisition's items (RQ_REGISTRO `requisicao`); a null
// sum reads 0. Database errors reach the caller.
double TotalRequisitado(int requisicao);
double TotalRequisitadoSemNulos(int requisicao);
double TotalAtendido(int requisicao);
// Approved minus attended.
double TotalAprovadoPendente(int requisicao);
// Whether requested minus dropped is greater than 0 (items with a null
// quantity do not count).
bool RequisicaoTemSaldoAprovar(int requisicao);

// The approved quantity of the requisition, of one status (every status for
// -1), of one item when `item` is greater than 0.
double SomaQuantidadeAprovada(int item, int requisicao, int status);
// What is approved in statuses other than 51, 52, 54 and 1 (rejections and
// reversals); every item for `item` 0.
double SaldoAprovadoRequisicao(int item, int requisicao);
// Whether the company's requisition has an approved item of that item,
// status and product with a status.
bool ExisteStatusItemAprovado(const QString& empresa, int requisicao, int item, int status, int produto);
// The quotation (first) or the purchase order of the current company that
// uses the requisition.
TRequisicaoEmUso RequisicaoEmUso(int requisicao);
// Why the approval of a requisition item may not be opened: empty when it
// may, else "O ítem da requisição já foi atendido". The stock quantity plays
// no part.
void MensagemItemRequisicao(int requisicao, QString& mensagem, double qtdEstoque, double qtdRequisitada,
                            double qtdAprovada, double qtdBaixada, double qtdAtendimento, double qtdAtender);
// The highest purchase order of the company's quotation.
TPedidoDaCotacao UltimoPedidoDaCotacao(const QString& empresa, int cotacao);

}  // namespace kv
