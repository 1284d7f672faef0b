#pragma once

#include "finance/bankfiles/BankfilesServices.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QString>

// What the payables offer their own and other subsystems' windows: the
// requests of the payables windows opened by class name.
namespace kv::finance::payables {

// TfrmBaixaFornecedor opened on one payable title (by the title form or the
// portfolio): the title and the settlement fields proposed for it.
struct SettlementRequest {
    int Modo = 1;  // 1 settle; 3 view and cancel a settlement
    bool AbertoPorTitulo = true;
    int TituloRegistro = 0;
    QString TipoCodigo;
    QString Conta;        // put straight into the account field (looked up as typed)
    int ContaCodigo = 0;  // CT_CODIGO proposed; 0 = none
    QDate DataBaixa;
    Decimal ValorTitulo;
    QString Cheque;
    bool TituloImposto = false;  // the title has an origin title (TI_ORIGEM not 0)
    QString Referencia;          // DARF/GPS reference proposed for a tax title
    QDate DataApuracao;          // apuração date proposed for a tax title
    QString RotuloReferencia;    // the reference's caption; empty keeps "Nº Referência (DARF)"
    QString Historico;           // the bank movement's text; empty: the title's notes when the company keeps them
    QString EmpresaOrigem;
    QString Empresa;
};
struct SettlementResult {
    QString EmpresaOrigem;  // the company the settlement form ended in, empty when unchanged
    int TitulosCancelados = 0;  // titles one cancellation reopened (a cheque's titles go together)
    bool Baixado = false;       // settled here
    bool Cancelado = false;     // its settlement was cancelled here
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

namespace kv::finance::payables {

// The payables return-file form (finance/bankfiles): nothing of the
// portfolio is passed.
using ReturnFileRequest = bankfiles::RetornoPagarRequest;
using ReturnFileResult = bankfiles::RetornoPagarResult;

}  // namespace kv::finance::payables
