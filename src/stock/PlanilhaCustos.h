#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

// "Planilha de Custos de Produto": one product's movements in one division
// of a company over whole days, with its entries, exits, balance and average
// cost after each.
namespace kv::stock {

struct FiltroPlanilhaCustos {
    QString empresa;
    int divisao = 0;
    int produto = 0;  // PR_REGISTRO
    QDate dataInicial, dataFinal;
};

struct LinhaPlanilhaCustos {
    QDate EM_DATA;
    QString EMT_DESCRICAO, DOCUMENTO, TIPO_MOV;
    Decimal QTDE_ENT, CUSTO_ENT, CUSTO_TOTAL_ENT, QTDE_SAI, CUSTO_SAI, CUSTO_TOTAL_SAI;
    Decimal SALDO_AJU, CUSTO_AJU, CUSTO_TOTAL_AJU;
    Decimal SALDO_ATU, EM_CUSTO_MEDIO;
};

// The entry and exit cells of a line: a positive adjustment takes the entry
// cells, a negative one the exit cells as positive amounts.
struct CelulasPlanilha {
    bool entrada = false, saida = false;
    Decimal qtdeEntrada, custoEntrada, totalEntrada;
    Decimal qtdeSaida, custoSaida, totalSaida;
};
CelulasPlanilha celulasPlanilha(const LinhaPlanilhaCustos& l);

QList<LinhaPlanilhaCustos> linhasPlanilhaCustos(const FiltroPlanilhaCustos& f);
// The same lines as the sheet prints them, read while it lays them out.
std::shared_ptr<ui::ReportDataSource> fontePlanilhaCustos(const FiltroPlanilhaCustos& f);

struct CabecalhoPlanilha {
    QString periodo, empresa, divisao, produto, usuario, processado, mensagem;
    QImage logotipo;
};

// A4 landscape.
ui::BandedReport relatorioPlanilhaCustos(const QList<LinhaPlanilhaCustos>& linhas, const CabecalhoPlanilha& c);
ui::BandedReport relatorioPlanilhaCustos(std::shared_ptr<ui::ReportDataSource> fonte, const CabecalhoPlanilha& c);

}  // namespace kv::stock
