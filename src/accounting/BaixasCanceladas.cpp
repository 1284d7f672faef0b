/*
 * Reverses in the accounts what cancelled settlements had posted, one title at a time. A single
 * query picks the cancellations; for each one the loop opens the period of its date, asks what the
 * title's identifier still has posted and posts the reversal. A title's failure is logged and the
 * loop goes on, except when the period is in use.
 */
#include "accounting/BaixasCanceladas.h"

#include "accounting/BaixaLote.h"
#include "accounting/BaixasExportadas.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "accounting/LeituraFontes.h"
#include "accounting/PostagemContabil.h"

namespace kv::accounting {

void EstornarBaixasCanceladas(IntegracaoContabil& run, bool pagar)
{
    if (!PostagemOnLine(run)) {
        EstornarBaixasExportadas(run, pagar);
        return;
    }
    // The letter filters BC_TIPO, marks the log lines and starts the identifier: payable title 123
    // is looked up as "D123". The latest cancellation is sought over all dates, so a title
    // cancelled in March and again in April yields no row to a run of March.
    const QString tipo = pagar ? QStringLiteral("D") : QStringLiteral("R");
    // Each title's last cancellation, when the title is still open.
    const QList<QSqlRecord> canceladas = LinhasConsulta(
        QStringLiteral("select C.TI_REGISTRO, C.CECODEMP, C.BC_DATA from BAIXAS_CANCELADAS C "
                       "join %1 T on T.TI_REGISTRO = C.TI_REGISTRO "
                       "where C.BC_TIPO = :Tipo and C.BC_DATA between :Inicial and :Final "
                       "and coalesce(T.TI_BAIXADO, 'N') <> 'S' "
                       "and C.BC_MOMENTO = (select max(X.BC_MOMENTO) from BAIXAS_CANCELADAS X "
                       "where X.BC_TIPO = C.BC_TIPO and X.TI_REGISTRO = C.TI_REGISTRO) "
                       "order by C.BC_DATA, C.TI_REGISTRO")
            .arg(pagar ? QStringLiteral("FORTITULOS") : QStringLiteral("CLITITULOS")),
        {{"Tipo", tipo}, {"Inicial", run.dataInicial}, {"Final", run.dataFinal}});
    for (const QSqlRecord& c : canceladas) {
        const QString empresa = TextoColuna(c, "CECODEMP");
        if (!run.empresas.contains(empresa))
            continue;
        const QString titulo = TextoColuna(c, "TI_REGISTRO");
        const QDate data = c.value("BC_DATA").toDate();
        const auto registrarErro = [&](const QString& mensagem) {
            run.RegistrarErro(LinhaLog(tipo, empresa, titulo, mensagem));
        };
        bool emUso = false;
        const QString erro = run.Postagem->abrirPeriodo(data, &emUso);
        if (!erro.isEmpty()) {
            registrarErro(erro);
            // Thrown outside the try below, so its catch cannot turn this into one title's error:
            // the remaining titles are not attempted.
            if (emUso)
                throw IntegracaoInterrompida(erro.toStdString());
            continue;
        }
        try {
            const PostagemContabil::SituacaoIdentificador s = SituacaoDaBaixa(run, tipo + titulo);
            // Skipped without a log line, unlike a failure.
            if (!s.viva || !s.anterior)
                continue;
            run.Postagem->postarLote(data, s.estorno);
            // Reached only once the posting has returned; if it throws, the title gets the error
            // line alone.
            run.RegistrarLinha(LinhaLog(tipo, empresa, titulo, MensagemEstorno(s.meses)));
        } catch (const std::exception& e) {
            registrarErro(QString::fromUtf8("Lançamento não efetuado: ") + QString::fromUtf8(e.what()));
        }
    }
}

}  // namespace kv::accounting
