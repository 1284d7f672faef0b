#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>

// What the payables offer their own and other subsystems' windows: the
// requests of the payables windows opened by class name.
namespace kv::finance::payables {

// TfrmBaixaFornecedor opened from a payable title: the title and the
// settlement fields proposed from it.
struct SettlementRequest {
    int Modo = 1;  // 1 settle; 3 view and cancel a settlement
    bool AbertoPorTitulo = true;
    int TituloRegistro = 0;
    QString TipoCodigo;
    QString Conta;  // the account field's text
    QDate DataBaixa;
    Decimal ValorTitulo;
    QString Cheque;
    QString EmpresaOrigem;
    QString Empresa;
};
struct SettlementResult {
    QString EmpresaOrigem;  // the company the settlement form ended in, empty when unchanged
};

}  // namespace kv::finance::payables

namespace kv::finance::payables {

// TfrmConsultaForTitulos in its pick mode: a double click, or leaving it
// after a search, gives the key of the current title.
struct PortfolioPickRequest {
    bool ModoSelecao = true;
};
struct PortfolioPickResult {
    int RegistroSelecionado = 0;  // 0: nothing was searched
};

}  // namespace kv::finance::payables
