#pragma once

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

}  // namespace kv::finance::receivables
