/*
 * Prepares the main report and the checked summaries, gathering notices, errors and documents in
 * one result. The main report comes first, through a helper that counts its rows and turns a
 * database failure into a notice or the end of the run. The summaries follow in a fixed order, and
 * a database failure in one ends the run. Documents reach the result only at the end, so a run
 * that stops early returns none.
 */
#include "finance/payables/PayablesReportRun.h"

#include "db/DatabaseError.h"
#include "finance/payables/PayablesCompactReport.h"
#include "finance/payables/PayablesExpenseReport.h"
#include "finance/payables/PayablesLandscapeReport.h"
#include "finance/payables/PayablesSimplifiedReport.h"
#include "finance/payables/PayablesSummaryReport.h"

#include <functional>
#include <optional>

namespace kv::finance::payables {

namespace {

using Sel = PayablesReportFilter::Selection;
using Layout = PayablesReportFilter::Kind;
using Sum = PayablesSummaryReport::Kind;

}  // namespace

PayablesReportRun::Resultado PayablesReportRun::executar(const PayablesReportFilter& f,
                                                         const PayablesReportHeader& c,
                                                         const QDateTime& agora, const QString& empresaAtual)
{
    Resultado r;
    // Set by any report with rows, main or summary; while it stays false nothing is output.
    bool algum = false;
    std::optional<Saida> principal;
    // A layout whose failure only means "nothing to show".
    auto preparar = [&](const QString& nome, const std::function<Saida()>& montar, bool erroEncerra) -> bool {
        // The rows are fetched and the document built inside the try, so a database failure in
        // either is caught; other exceptions pass to the caller.
        try {
            Saida s = montar();
            s.nome = nome;
            // An empty report is still kept in `principal`, since it goes out when a summary has
            // rows.
            if (s.linhas == 0)
                r.avisos << kSemMovimento;
            else
                algum = true;
            principal = std::move(s);
        } catch (const db::DatabaseError& e) {
            // Ends the run with the database's message. Otherwise the failure reads like an empty
            // report, but `principal` stays unset, so there is no document to output.
            if (erroEncerra) {
                r.erro = QString::fromUtf8(e.what());
                return false;
            }
            r.avisos << kSemMovimento;
        }
        return true;
    };

    // These two filters have their own layout, which takes the place of the one chosen in `tipo`.
    const bool despesa = f.selecao == Sel::Despesa || f.selecao == Sel::CentroCusto;
    bool continua = true;
    if (despesa) {
        continua = preparar(
            QStringLiteral("TFRMRelCPagarDespesa"),
            [&] {
                const QList<QVariantMap> l = PayablesExpenseReport::linhas(f, empresaAtual);
                return Saida{{}, PayablesExpenseReport::relatorio(l, f, c), int(l.size())};
            },
            false);
    } else if (!f.somenteResumo) {
        switch (f.tipo) {
        case Layout::Simplificado:
            continua = preparar(
                QStringLiteral("TfrmRelcPagar1"),
                [&] {
                    const QList<PayablesReportTitle> t = PayablesSimplifiedReport::titulos(f);
                    return Saida{{}, PayablesSimplifiedReport::relatorio(t, f, c), int(t.size())};
                },
                false);
            break;
        case Layout::Completo:
            // The one layout whose database failure ends the run.
            continua = preparar(
                QStringLiteral("TRltTitulosPagarPaisagem"),
                [&] {
                    const QList<PayablesReportTitle> t = PayablesLandscapeReport::titulos(f, c.hoje);
                    return Saida{{}, PayablesLandscapeReport::relatorio(t, f, c), int(t.size())};
                },
                true);
            break;
        case Layout::Compacto:
            continua = preparar(
                QStringLiteral("TFRMRelCPagarCompactado"),
                [&] {
                    const QList<QVariantMap> l = PayablesCompactReport::linhas(f, agora);
                    return Saida{{}, PayablesCompactReport::relatorio(l, f, c), int(l.size())};
                },
                false);
            break;
        }
    }
    if (!continua)
        return r;

    QList<Saida> resumos;
    // The order here is the order of both the notices and the output.
    const QList<std::tuple<bool, Sum, const char*>> pedidos{
        {f.resumoTipo, Sum::Tipo, "TfrmRelcPagar2"},
        {f.resumoCusto, Sum::Custo, "TfrmRelcPagar3"},
        {f.resumoContas, Sum::Contas, "TfrmRelcPagar4"},
        {f.resumoFornecedor, Sum::Fornecedor, "TfrmRelcPagar5"}};
    for (const auto& [pedido, kind, nome] : pedidos) {
        if (!pedido)
            continue;
        try {
            const QList<PayablesSummaryReport::Linha> l = PayablesSummaryReport::linhas(kind, f);
            if (l.isEmpty())
                r.avisos << PayablesSummaryReport::semMovimento(kind);
            else
                algum = true;
            resumos << Saida{QString::fromLatin1(nome), PayablesSummaryReport::relatorio(kind, l, f, c),
                             int(l.size())};
        } catch (const db::DatabaseError& e) {
            // The summary's own messages are returned, and the raw database text is added unless
            // the summary asks for silence. Returning here drops the reports already prepared.
            const PayablesSummaryReport::ErroAbertura erro =
                PayablesSummaryReport::erroAbertura(kind, QString::fromUtf8(e.what()));
            r.errosResumo = erro.mensagens;
            if (!erro.calado)
                r.erro = QString::fromUtf8(e.what());
            return r;
        }
    }
    if (!algum)
        return r;
    // The expense layout is prepared even when only summaries are wanted; its rows count for
    // `algum`, but the document is held back here.
    if (principal && !f.somenteResumo)
        r.saidas << *principal;
    r.saidas << resumos;
    return r;
}

}  // namespace kv::finance::payables
