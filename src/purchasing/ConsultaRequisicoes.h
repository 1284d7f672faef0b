#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <vector>

namespace kv::purchasing {

// The requisition portfolio's filter: empty codes and dates filter nothing,
// priority 3 is every priority, situation 9 every situation.
struct FiltroRequisicoes {
    QString empresa;
    int solicitante = 0;
    int motivo = 0;  // MR_REGISTRO
    int numero = 0;
    int prioridade = 3;
    int situacao = 9;
    QDate solicitadaInicio, solicitadaFim;
    QDate entregaInicio, entregaFim;
};

// The situations the filter offers, by their list position.
QString SituacaoDoFiltro(int situacao);

// A requisition of the portfolio's list.
struct RequisicaoListada {
    int RQ_REGISTRO = 0;
    QString CECODEMP;
    int RQ_NUMERO = 0;
    QDateTime RQ_DTSOLITICAO;
    QDateTime RQ_DTENTREGA;
    int RQ_PRIORIDADE = 0;
    int RQ_SITUACAO = 0;
    QString EM_RAZAO;
    QString MR_DESCRICAO;
    QString US_NOME;
    double QTDEATENDER = 0;
};

// The situation condition of the filter's position `situacao` over the item
// alias IT<sufixo>, the approval alias IA<sufixo> and the stock balance
// SALDO<sufixo>; empty for "Estoque" and "Todas". Written by the program,
// no typed value in it.
QString CondicaoSituacao(int situacao, const QString& sufixo);

// The requisitions the filter finds, newest key first. Every typed value is
// bound; a date range takes the whole of its last day.
QList<RequisicaoListada> PesquisarRequisicoes(const FiltroRequisicoes& filtro);

// An item of a listed requisition with what the portfolio shows of it.
struct ItemListado {
    int RQ_REGISTRO = 0;
    int IT_ITEM = 0;
    int PR_REGISTRO = 0;
    QString PR_DESCRICAO;
    QString PR_UNDVENDA;
    QString DE_DESCRICAO;
    double IT_QTDREQUISITADA = 0;
    double IT_QTDAPROVADA = 0;
    double IT_QTDBAIXADA = 0;
    double IT_QTDATENDIMENTO = 0;
    double QTDEESTOQUE = 0;  // the branch's balance of the product
    double QTDEAPROVAR = 0;  // "A Comprar"
    double QTDEATENDER = 0;  // "A Atender"
};

// "A Atender": nothing while the item has nothing bought nor resolved and
// less (or nothing) served than requested; else bought minus served.
double QuantidadeAAtender(const ItemListado& item);

// The items of the requisitions given (and only those), by requisition and
// item, each with the branch's balance of its product read once per
// company and product.
std::vector<ItemListado> ItensDasRequisicoes(const QList<int>& requisicoes);

// An approval row of the history of a requisition item.
struct AprovacaoListada {
    int IA_REGISTRO = 0;
    int IT_ITEM = 0;
    double IA_QUANTIDADE = 0;
    int IA_STATUS = 0;
    QString US_NOME;
    QDateTime IA_DATAAPROVACAO;
    int CO_NUMERO = 0;
    int CO_REGISTRO = 0;  // the quotation the row went into; 0 none
    QString PR_DESCRICAO;  // the requisition item's product
    int OC_CODIGO = 0;     // the purchase order made from the row; 0 none
    int NF_NUMERO = 0;     // an incoming invoice of that order; 0 none
};
// The approval rows of one requisition item, newest first; a row ordered
// on several purchase orders comes once per order.
QList<AprovacaoListada> HistoricoDoItem(int rqRegistro, int itItem);
// The status texts of the history.
QString StatusDaAprovacao(int status);

// The colour an item row is painted with, from its balance and what is
// left to serve.
enum class CorItemRequisicao { SaldoTotal, SaldoParcial, SemSaldo };
CorItemRequisicao CorDoItem(double estoque, double aAtender);
QString LegendaDaCor(CorItemRequisicao cor);

}  // namespace kv::purchasing
