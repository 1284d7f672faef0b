/*
 * Validates the choices of the receivables form, runs the layout they select and then the chosen
 * summaries, and gathers messages and pages in one outcome. The checked choices go into a shared
 * set of fields `f`, which is copied into each layout before its own fields are set and its query
 * runs. A refused check returns at once with the control to focus; a layout without rows just adds
 * a warning and the work goes on. Pages are handed out at the end, and only when some layout or
 * summary found rows.
 */
#include "finance/receivables/reports/ReceivablesReportPrint.h"

#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/reports/ReceivableSummaries.h"
#include "finance/receivables/reports/ReceivablesReportLookups.h"
#include "finance/receivables/reports/ReportCompanies.h"
#include "finance/receivables/reports/TFRMRelCReceberCompactado.h"
#include "finance/receivables/reports/TFRMRelCReceberReceita.h"
#include "finance/receivables/reports/TRltTitulosReceberPaisagem.h"
#include "finance/receivables/reports/TfrmRelcReceber1.h"
#include "finance/receivables/reports/TitleListingStatement.h"

#include <memory>

namespace kv::finance::receivables {

namespace {

using Saida = ReceivablesReportOutcome;

// Builds the tail of the order caption from the two switches: with paid titles on and late ones
// off it gives "/Com Títulos Pagos/Sem Títulos Atrasados".
QString legendaEstado(const ReceivablesReportChoice& e)
{
    return QStringLiteral("/") + (e.pagos ? QStringLiteral("Com") : QStringLiteral("Sem")) +
           QString::fromUtf8(" Títulos Pagos") + QStringLiteral("/") +
           (e.atrasados ? QStringLiteral("Com") : QStringLiteral("Sem")) +
           QString::fromUtf8(" Títulos Atrasados");
}

// Adds a warning without setting `recusado`, so the remaining layouts still run. Use recusa()
// where the print has to stop.
void aviso(Saida& s, const QString& texto)
{
    s.mensagens << Saida::Mensagem{MessageKind::Warning, texto, {}};
}

// A statement the server refused: its message after the fixed sentence; the
// layout stays empty and the caller then says there is nothing to list.
void erroDoServidor(Saida& s, const std::exception& x)
{
    s.mensagens << Saida::Mensagem{
        MessageKind::Error, QStringLiteral("Ocorreu o seguinte erro.\n") + textoDoErro(x), {}};
}

// A layout that builds its pages whole.
std::shared_ptr<ui::ReportStream> documentoPronto(ui::ReportDocument paginas)
{
    // The stream takes over pages that are already laid out, so it doesn't depend on the layout
    // object, which is a local of the calling block.
    return std::make_shared<ui::ReportStream>(std::move(paginas));
}

// Returns a copy of the outcome so that a check can end the print with `return recusa(...)`. The
// company list and earlier messages stay in it, and `documentos` is still empty because it is
// filled in the last step.
Saida recusa(Saida& s, MessageKind tipo, const QString& texto, const QString& campo)
{
    s.mensagens << Saida::Mensagem{tipo, texto, campo};
    s.recusado = true;
    return s;
}

}  // namespace

ReceivablesReportOutcome imprimirContasReceber(ReceivablesReportChoice e)
{
    Saida s;
    // `e` is taken by value, so filling the list here doesn't touch the caller's choice. The
    // filled list goes back through `s.empresas`. This runs before the try block, so an exception
    // raised here leaves the function instead of becoming a message.
    if (e.empresas.isEmpty())
        e.empresas = ReportCompanies::empresasDoUsuario();
    s.empresas = e.empresas;

    // The order column decides which bounds count: register numbers when ordering by register,
    // dates otherwise. The pair not in use is left unset in `f` and isn't checked.
    const bool porRegistro = e.ordem == ColunaData::Registro;
    ReceivableReportFields f;
    f.coluna = e.ordem;
    if (porRegistro) {
        if (e.registroInicial.trimmed().isEmpty())
            return recusa(s, MessageKind::Warning, QString::fromUtf8("Registro inicial inválido."),
                          QStringLiteral("maDocInicial"));
        if (e.registroFinal.trimmed().isEmpty())
            return recusa(s, MessageKind::Warning, QString::fromUtf8("Registro final inválido."),
                          QStringLiteral("maDocFinal"));
        f.RegistroInicial = e.registroInicial.trimmed();
        f.RegistroFinal = e.registroFinal.trimmed();
        f.periodo = f.RegistroInicial + QStringLiteral(" a ") + f.RegistroFinal;
    } else {
        f.DataInicial = ReportCompanies::dataHora(e.dataInicial, QTime(0, 0));
        if (!f.DataInicial.isValid())
            return recusa(s, MessageKind::Error, QString::fromUtf8("Data Inicial inválida."),
                          QStringLiteral("MaskEditDtaIni"));
        // The last day runs to 23:59, so a title that carries a time of day on that date still
        // falls within the period.
        f.DataFinal = ReportCompanies::dataHora(e.dataFinal, QTime(23, 59));
        if (!f.DataFinal.isValid())
            return recusa(s, MessageKind::Error, QString::fromUtf8("Data Final inválida."),
                          QStringLiteral("MaskEditDtaFin"));
        f.periodo = e.dataInicial.trimmed() + QStringLiteral(" a ") + e.dataFinal.trimmed();
    }
    f.IncluirPagos = e.pagos;
    f.IncluirAtrasados = e.atrasados;
    // Revenue and cost centre leave these four flags false; they are handled by `porReceita`
    // below, which picks a layout of its own.
    f.SemSelecao = e.selecao == ReceivablesReportChoice::Nenhuma;
    f.PorCliente = e.selecao == ReceivablesReportChoice::Cliente;
    f.PorConta = e.selecao == ReceivablesReportChoice::Conta;
    f.PorAtividade = e.selecao == ReceivablesReportChoice::Atividade;
    f.Atividade = f.PorAtividade ? e.atividade : QString();
    f.Filiais = ReportCompanies::codigos(e.empresas);
    f.Filial = e.filial;
    f.Agrupar = e.agrupar;
    f.TotalizarDia = e.totalizarDia;
    f.Detalhado = e.detalhado;
    f.cabecalho = e.cabecalho;
    f.ordem = legendaColunaData(e.ordem) + legendaEstado(e);
    bool encontrou = false;
    // Held back until the summaries have run, since an empty main layout is still shown when one
    // of them finds rows.
    std::optional<Saida::Documento> principal;

    try {
        const bool porReceita = e.selecao == ReceivablesReportChoice::Receita ||
                                e.selecao == ReceivablesReportChoice::CentroCusto;
        if (porReceita) {
            TFRMRelCReceberReceita r;
            // Assigns just the base part of the layout and overwrites every shared field, so
            // values particular to this layout have to be set after it. The same holds for the
            // other layouts below.
            static_cast<ReceivableReportFields&>(r) = f;
            r.PorReceita = e.selecao == ReceivablesReportChoice::Receita;
            QString codigo = e.receita;
            // With the dot removed, the first three characters are the group and the next three
            // the item: "001.002" becomes "001002", then "001" and "002". A code of three
            // characters leaves the item empty, and the layout then doesn't filter by item.
            codigo.remove(QLatin1Char('.'));
            if (r.PorReceita && !codigo.trimmed().isEmpty()) {
                r.ReceitaGrupo = codigo.left(3);
                r.ReceitaItem = codigo.mid(3, 3);
            }
            r.QRLabel17 = r.PorReceita ? QStringLiteral("     Total Receita:")
                                       : QStringLiteral("   Total Centro de Custo:");
            if (!r.PorReceita)
                r.CentroCusto = e.centroCusto;
            // A failed query is reported here and the flow continues: the layout counts as empty,
            // and the summaries still get their turn.
            try {
                r.abrir();
            } catch (const std::exception& x) {
                erroDoServidor(s, x);
            }
            if (r.vazio())
                aviso(s, QStringLiteral("Títulos sem movimento."));
            else {
                encontrou = true;
                principal = Saida::Documento{QStringLiteral("QuickRep1"), documentoPronto(r.relatorio())};
            }
        } else if (!e.somenteResumo) {
            // The filters' checks.
            QString contaRegistro;
            // The typed text tells whether a client was asked for, and the number tells whether it
            // was found. Selecting by client with an empty edit is accepted and lists every
            // client, still grouped by client.
            if (f.PorCliente && !e.clienteReduzido.trimmed().isEmpty()) {
                if (e.cliente == 0)
                    return recusa(s, MessageKind::Warning, QString::fromUtf8("Cliente não encontrado."),
                                  QStringLiteral("EditCliente"));
                f.Cliente = QString::number(e.cliente);
            }
            if (f.PorConta && !e.conta.trimmed().isEmpty()) {
                const auto c = ReceivablesReportLookups::contaPorCodigo(e.conta);
                if (!c)
                    return recusa(s, MessageKind::Warning, QString::fromUtf8("Conta não encontrada."),
                                  QStringLiteral("EditConta"));
                // The simplified and complete layouts receive the account's register number in
                // `Conta`, while the compact one compares `Conta` with CT_CODIGO and receives the
                // typed code. Swapping the two would filter by the wrong number.
                contaRegistro = QString::number(c->registro);
            }
            if (e.filtroTipo && !e.tipoCodigo.trimmed().isEmpty() &&
                !ReceivablesReportLookups::tipoPorCodigo(e.tipoCodigo))
                return recusa(s, MessageKind::Warning, QString::fromUtf8("Tipo não encontrado."),
                              QStringLiteral("EditTipo"));

            if (e.tipo == ReceivablesReportChoice::Simplificado) {
                TfrmRelcReceber1 r;
                static_cast<ReceivableReportFields&>(r) = f;
                r.Conta = contaRegistro;
                r.QRLaFornecedor = f.PorCliente ? QStringLiteral("Total do Cliente :")
                                   : f.PorConta ? QStringLiteral("Total da Conta :")
                                                : QString();
                try {
                    // The statement is built from `r` itself, so its shared fields and `Conta`
                    // must be complete before this call.
                    r.abrir(montarListagemTitulos(r, false));
                    if (r.vazio())
                        aviso(s, QStringLiteral("Títulos a receber sem movimento."));
                } catch (const std::exception& x) {
                    aviso(s, QStringLiteral("Títulos a receber sem movimento.") + textoDoErro(x));
                }
                encontrou = encontrou || !r.vazio();
                // Set even when the layout is empty, so that it can accompany a summary that did
                // find rows.
                principal = Saida::Documento{QStringLiteral("QuTitulos"), documentoPronto(r.relatorio())};
            } else if (e.tipo == ReceivablesReportChoice::Completo) {
                TRltTitulosReceberPaisagem r;
                static_cast<ReceivableReportFields&>(r) = f;
                r.Conta = contaRegistro;
                r.ordem = QStringLiteral("Ordenado por ") + f.ordem;
                // No local catch surrounds this call, unlike the other layouts. An exception goes
                // to the outer handler, which skips the summaries and hands out no pages.
                r.abrir(montarListagemTitulos(r, true));
                if (r.vazio())
                    aviso(s, QStringLiteral("Títulos a receber sem movimento."));
                encontrou = encontrou || !r.vazio();
                principal = Saida::Documento{QStringLiteral("QuickRep1"), documentoPronto(r.relatorio())};
            } else {
                TFRMRelCReceberCompactado r;
                static_cast<ReceivableReportFields&>(r) = f;
                // "0" stands for no type filter: the statement adds its type condition for other
                // non-empty values only.
                r.Tipo = e.registroTipo > 0 ? QString::number(e.registroTipo) : QStringLiteral("0");
                if (f.PorCliente) {
                    r.QRLabel17 = QStringLiteral("Total Cliente:");
                    r.Cliente =
                        e.clienteReduzido.trimmed().isEmpty() ? QString() : QString::number(e.cliente);
                } else if (f.PorConta) {
                    r.QRLabel17 = QStringLiteral("     Total Conta:");
                    r.Conta = e.conta.trimmed();
                }
                try {
                    r.abrir();
                } catch (const std::exception& x) {
                    erroDoServidor(s, x);
                }
                if (r.vazio())
                    aviso(s, QStringLiteral("Títulos sem movimento."));
                encontrou = encontrou || !r.vazio();
                // This layout gives out a stream that reads rows while it is being laid out,
                // possibly after this function has returned and `r` is gone. A read error at that
                // point isn't caught here.
                principal = Saida::Documento{QStringLiteral("QuickRep1"), r.paginas()};
            }
        }

        // The summaries, in this order: types, cost centres, accounts, clients.
        QList<Saida::Documento> resumos;
        // Runs one summary if it was chosen. The shared fields are copied first because the
        // assignment would wipe out `Cliente` and `Conta`. A failure becomes a warning and doesn't
        // stop the next summary, and the document is appended even when empty so that the order of
        // the pages stays fixed.
        auto resumo = [&](ReceivableSummary& r, bool escolhido, const QString& componente) {
            if (!escolhido)
                return;
            static_cast<ReceivableReportFields&>(r) = f;
            r.Cliente = f.PorCliente && e.cliente > 0 && !e.clienteReduzido.trimmed().isEmpty()
                            ? QString::number(e.cliente)
                            : QString();
            // Looked up again because `contaRegistro` belongs to the branch above, which doesn't
            // run when only summaries are asked for.
            if (f.PorConta && !e.conta.trimmed().isEmpty())
                if (const auto c = ReceivablesReportLookups::contaPorCodigo(e.conta))
                    r.Conta = QString::number(c->registro);
            r.empresaAtual = e.empresaAtual;
            try {
                r.GerarRelatorio();
            } catch (const std::exception&) {
                aviso(s, r.erroAbertura());
            }
            if (r.vazio())
                aviso(s, r.semMovimento());
            else
                encontrou = true;
            resumos << Saida::Documento{componente, documentoPronto(r.relatorio())};
        };
        TfrmRelcReceber2 tipos;
        resumo(tipos, e.resumoTipo, QStringLiteral("QuTipos"));
        TfrmRelcReceber3 custos;
        resumo(custos, e.resumoCusto, QStringLiteral("QuCustos"));
        TfrmRelcReceber4 contas;
        resumo(contas, e.resumoContas, QStringLiteral("QuContas"));
        TfrmRelcReceber5 clientes;
        // Set before calling resumo(), which runs GerarRelatorio() at once.
        clientes.PorReceita = e.selecao == ReceivablesReportChoice::Receita;
        clientes.Receita = e.registroReceita;
        resumo(clientes, e.resumoCliente, QStringLiteral("QuFornecedor"));

        // One layout with rows is enough to release them all, the empty ones included. If nothing
        // was found, the outcome carries just the warnings.
        if (encontrou) {
            if (!e.somenteResumo && principal)
                s.documentos << *principal;
            s.documentos << resumos;
        }
    } catch (const std::exception& x) {
        // Catches what the inner handlers let through, such as a failed lookup or layout. Messages
        // gathered so far are kept, but the print counts as refused and no page is handed out.
        s.mensagens << Saida::Mensagem{MessageKind::Information, textoDoErro(x), {}};
        s.recusado = true;
        s.documentos.clear();
    }
    return s;
}

}  // namespace kv::finance::receivables
