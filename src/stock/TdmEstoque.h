#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>

namespace kv::stock {

// One movement as ESTOQUE_INCLUIR_MOVIMENTO takes it. Amounts are exact; the
// database assigns EM_ID and keeps the balance and average cost after it.
struct Movimento {
    QString CECODEMP;
    int DV_REGISTRO = 0;
    int PR_REGISTRO = 0;
    int EMT_REGISTRO = 0;
    QDateTime EM_DATA;
    Decimal EM_QTDE;
    Decimal EM_CUSTO_TOTAL;
    int US_REGISTRO = 0;
    int EM_ICMS = 0;
    Decimal EM_VALORICMS;
    int EM_IPI = 0;
    Decimal EM_VALORIPI;
    Decimal EM_UNITARIO;
    QString EM_LOTE;
    QString NF_TIPO;
    int NF_NUMERO = 0;
    int IT_NUMERO = 0;
    QString PR_SERIE;
    int NO_REGISTRO = 0;
    int CFCODIGO = 0;
    QString TP_CLI_FOR;
    int VE_REGISTRO = 0;
    int FO_REGISTRO = 0;
    int OP_REGISTRO = 0;
    QString EM_OBSERVACAO;  // empty: null
    QString EMT_TIPO;
    Decimal EM_CUSTO;
    Decimal EM_CUSTO_MEDIO;
    Decimal EM_VLRFRETE;
    Decimal EM_VLRSEGURO;
    Decimal EM_VLROUTROS;
    Decimal EM_VLRICMSRET;
    Decimal EM_VLRCOFINS;
    Decimal EM_VLRPIS;
    int NF_DEVOLUCAO = 0;
    QString ALTERA_CUSTO;  // "S" lets the movement re-weight the average cost
};

// One inventory count as ESTOQUE_LANCAR_INVENTARIO takes it: the counted
// quantity and new unit cost, and the balance and cost the screen showed.
struct Contagem {
    QString CECODEMP;
    int DV_REGISTRO = 0;
    int PR_REGISTRO = 0;
    int EMT_REGISTRO = 0;
    QDateTime EM_DATA;
    Decimal EM_QTDE;
    Decimal EM_CUSTO_TOTAL;
    int US_REGISTRO = 0;
    Decimal EM_UNITARIO;
    int NF_NUMERO = 0;
    int IT_NUMERO = 0;
    QString EM_OBSERVACAO;
    Decimal EM_CUSTO;
    Decimal EM_CUSTO_MEDIO;
    Decimal SALDO_ANT;
    Decimal CUSTO_ANT;
};

// The stock model's procedures. Every call runs on the main connection, in
// the caller's unit of work when one is open (a posting of several movements
// is one unit: the caller commits after the last one), else on its own.
// A failing procedure throws the database error; nothing here reports.
class TdmEstoque {
public:
    // The shared instance: made by the first form that asks and kept while
    // any holder keeps its pointer; never a released one.
    static std::shared_ptr<TdmEstoque> compartilhado();

    // A fresh document number (SP_GENERATOR_MOV_ESTOQUE).
    int NovoDocumento() const;
    void IncluirMovimento(const Movimento& m) const;
    void LancarInventario(const Contagem& c) const;
    // Balance at the end of the day (ESTOQUE_OBTER_SALDO, CONTARINVENT 1).
    Decimal ObterSaldo(const QString& empresa, int divisao, int produto, const QDate& data) const;
    // Balance right after movement emId.
    Decimal ObterSaldoAtual(const QString& empresa, int divisao, int produto, const QDate& data, int emId) const;
    // Average cost in force at the date, up to movement emId when above 0.
    Decimal UltimoCustoMedio(const QString& empresa, int divisao, int produto, int emId, const QDate& data) const;
    // Whether a posting of the type at that moment is allowed (no later count).
    bool PermiteRetroativo(const QString& empresa, int divisao, int produto, int tipo, const QDateTime& data,
                           int emId) const;
    // The highest movement number dated not after the day at 00:00, of any
    // company and product; 0 when none.
    static int UltimoMovimentoAte(const QDate& data);
};

}  // namespace kv::stock
