#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>

// What the receivables offer other subsystems: the requests their windows
// take when another subsystem opens them by class name, and what those
// windows give back when they close.
namespace kv::finance::receivables {

// TFrmTrocaReceitaTitulos: moves every title line of one revenue code to
// another the user picks.
struct RevenueSwapRequest {
    QString titulo;         // the old code's heading (" 001.001 VENDAS")
    int receita = 0;        // the revenue whose title lines are listed
    int receitaAntiga = 0;  // the revenue the lines move from; the others of its company are offered
};
struct RevenueSwapResult {
    bool trocou = false;  // the lines were moved (the dialog closed with Ok)
    int receitaNova = 0;  // the revenue they moved to
    int linhas = 0;       // how many lines moved
};

// TfrmConsultaCliTitulos: the receivables portfolio, searched at once.
struct ClientTitlesRequest {
    int ordem = 0;  // the list's order (4: by client)
    QString reduzidoInicial, reduzidoFinal;
    int cliente = 0;  // CFCODIGO
    QString empresa;
    bool irParaUltimo = false;  // positioned on the last title
};
struct ClientTitlesResult {};

// TFrmFichaFinanceiraCliente: the client's financial record, shown at once.
struct FinancialRecordRequest {
    int cliente = 0;  // CFCODIGO
    QString rotuloDocumento, documento;
    QString rotuloInscricao, inscricao;
};
struct FinancialRecordResult {};

// TFrmTrocaClienteTitulos: moves every title of one client (of the user's
// companies) to another client of the same client registry.
struct ClientTitleMoveRequest {
    QString titulo;   // the old client's heading (" 00001 PADARIA")
    int cliente = 0;  // CFCODIGO of the old client
};
struct ClientTitleMoveResult {
    bool movidos = false;  // the titles moved (the dialog closed with OK)
    int clienteNovo = 0;
    int titulos = 0;
};

// TfrmReceberTitBx: a title settled for less than its value; should the
// difference become a new title (with its due date) or a discount?
struct SettlementChoiceRequest {};
struct SettlementChoiceResult {
    bool confirmado = false;
    bool novoTitulo = false;  // RaPendente checked
    QDate dataPendente;       // due date of the new title
};

// TfrmBaixaCliente: settles one receivable title, or shows its settlement
// and cancels it.
struct ClientSettlementRequest {
    int registro = 0;  // TI_REGISTRO
    int modo = 1;      // 1 settle an open title; 3 show a settled one
    QString aviso;
    QString codigoTipo;
    int codigoConta = 0;
    QDate vencimento;
    Decimal valorTitulo;  // 0: the title's own value
    QString empresa;
};
struct ClientSettlementResult {
    bool baixado = false;    // settled here
    bool cancelado = false;  // its settlement was cancelled here
    QString empresa;
};

}  // namespace kv::finance::receivables
