#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

namespace kv::purchasing {

// One item of a material requisition: the product or service asked for, the
// quantity requested and what the portfolio decided of it.
struct ItemRequisicao {
    int RQ_REGISTRO = 0;
    int IT_ITEM = 0;
    int PR_REGISTRO = 0;
    double IT_QTDREQUISITADA = 0;
    bool quantidadeInformada = false;  // an empty quantity is refused, 0 is not
    double IT_QTDAPROVADA = 0;
    double IT_QTDBAIXADA = 0;
    double IT_QTDATENDIMENTO = 0;
    int DE_REGISTRO = 0;
    QString IT_OBS;
    QDateTime IT_DATA;
    QString IT_HORA;
    // Read with the item, never written.
    QString PR_TIPO = QStringLiteral("P");
    QString PR_DESCRICAO;
    QString PR_UNDVENDA;
    QString CHAVE;  // the product's code in the purchases column
    QString DE_CODIGO;
    QString DE_DESCRICAO;
};

// A material requisition: who asks, for which branch, why, by when, and its
// items (at most kMaxItensRequisicao).
struct RequisicaoMaterial {
    int RQ_REGISTRO = 0;  // 0 until first stored
    int RQ_NUMERO = 0;    // 0: drawn at the save
    QString CECODEMP;
    QString EM_RAZAO;
    int US_REGISTRO = 0;
    QString US_NOME;
    QDateTime RQ_DTSOLITICAO;
    QString RQ_HORA;
    QDateTime RQ_DTENTREGA;
    int MR_REGISTRO = 0;
    QString MR_CODIGO;  // as typed; shown with four digits
    QString MR_DESCRICAO;
    int RQ_PRIORIDADE = 2;
    int RQ_SITUACAO = 0;
    QString RQ_OBS;
    std::vector<ItemRequisicao> itens;

    bool novo() const { return RQ_REGISTRO == 0; }
    ItemRequisicao* ItemPorNumero(int itItem);
    // Removes the item and numbers the rest 1, 2, 3 … in their order.
    void ExcluirItem(int itItem);
};

inline constexpr int kMaxItensRequisicao = 31;

// Priorities and situations.
enum PrioridadeRequisicao { PrioridadeBaixa = 0, PrioridadeMedia = 1, PrioridadeAlta = 2 };

// The priority a delivery date gives: the days from the request to the
// delivery, rounded to the nearest day (halves to even); up to 10 (also
// negative) high, 11 to 20 medium, more low.
int PrioridadePorPrazo(const QDateTime& solicitada, const QDateTime& entrega);
// "Baixa", "Média", "Alta"; empty for any other value.
QString TextoPrioridade(int prioridade);
// The portfolio's situation texts, 0 "Stand By" to 5 "Atendida Parcialmente".
QString SituacaoRequisicao(int situacao);
// The requisition form's situation list: codes 0 to 3 only, others blank.
QString SituacaoNoFormulario(int situacao);

// What a situation lets the requisition form do.
bool RequisicaoEditavel(int situacao, QString& aviso);
bool RequisicaoExcluivel(int situacao, QString& aviso);

}  // namespace kv::purchasing
