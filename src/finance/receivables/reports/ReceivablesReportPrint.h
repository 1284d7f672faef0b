#pragma once

#include "finance/receivables/reports/ReceivableReportBase.h"
#include "platform/MessageService.h"
#include "ui/BandedReport.h"
#include "ui/ReportDocument.h"

#include <QList>

#include <memory>

namespace kv::finance::receivables {

// What the receivables report form collects.
struct ReceivablesReportChoice {
    enum Tipo { Simplificado, Completo, Compacto };
    enum Selecao { Nenhuma, Cliente, Conta, Receita, Atividade, CentroCusto };

    Tipo tipo = Compacto;
    ColunaData ordem = ColunaData::Vencimento;
    QString dataInicial, dataFinal;          // as typed (dd/mm/yyyy)
    QString registroInicial, registroFinal;  // the register-number order
    bool pagos = false, atrasados = false, totalizarDia = true, detalhado = true;
    bool somenteResumo = false, resumoCliente = false, resumoContas = false, resumoTipo = false,
         resumoCusto = false;
    Selecao selecao = Nenhuma;
    QString clienteReduzido;  // the client edit
    int cliente = 0;          // its CFCODIGO, 0 when unknown
    QString conta;            // the account code
    QString receita;          // "NNNNNN"
    int registroReceita = 0;
    QString atividade, centroCusto;
    bool filtroTipo = false;  // the type label is enabled (compact)
    QString tipoCodigo;
    int registroTipo = 0;
    QStringList empresas;  // the list's lines; empty: filled with the user's
    bool agrupar = false;
    QString filial;  // the company edit
    CabecalhoRelatorio cabecalho;
    QString empresaAtual;
};

// What a print prepared: the list of companies as it ends up, the boxes to
// show in order, and the pages to show in order (none when nothing was
// found). A refused check stops the print; `campo` names the edit to focus.
struct ReceivablesReportOutcome {
    struct Mensagem {
        MessageKind tipo = MessageKind::Warning;
        QString texto;
        QString campo;
    };
    QStringList empresas;
    QList<Mensagem> mensagens;
    bool recusado = false;
    struct Documento {
        QString componente;  // the layout's report component ("QuTitulos", "QuTipos" ...)
        // The pages as they are laid out (what the preview takes).
        std::shared_ptr<ui::ReportStream> fluxo;
        // The whole report, the rest laid out here (throws when the layout fails).
        const ui::ReportDocument& paginas() const { return fluxo->finish(); }
    };
    QList<Documento> documentos;
};

// The print of the receivables report form: fills an empty company list,
// checks the period and the filters, prepares the main layout and the
// chosen summaries (each empty one says so) and, when any found rows, hands
// out the main layout (not with "Somente resumo") and the summaries.
ReceivablesReportOutcome imprimirContasReceber(ReceivablesReportChoice escolha);

}  // namespace kv::finance::receivables
