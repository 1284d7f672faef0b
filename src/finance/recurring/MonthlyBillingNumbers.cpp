/*
 * Serves each call of proximo() from one of two counters, picked by series. A counter at 0 has not
 * been started: its first use fills it from maiorGuardado() or, if nothing above 0 is stored, from
 * perguntarUltimo(). Later calls add one in memory without reading the table again.
 */
#include "finance/recurring/MonthlyBillingNumbers.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"

namespace kv::finance::recurring {

namespace {

const QString kRomaneio = QStringLiteral("RO");

int maiorGuardado(const QString& serie)
{
    db::DataSet q(QStringLiteral("select max(NF_NUMERO) NUMERO from NOTASAIDA where CECODEMP = :Empresa and "
                                 "NF_SERIE = :Serie"));
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    q.setParam(QStringLiteral("Serie"), serie);
    q.open();
    return int(q.field(QStringLiteral("NUMERO")).asInteger());
}

}  // namespace

MonthlyBillingNumbers::MonthlyBillingNumbers(bool sequencial, const QString& numeroDigitado,
                                             Perguntar perguntar)
    : sequencial_(sequencial), numeroDigitado_(numeroDigitado.trimmed()), perguntar_(std::move(perguntar))
{
}

std::optional<int> MonthlyBillingNumbers::perguntarUltimo(const QString& serie)
{
    const QString pergunta = QStringLiteral("Não existe numero de nota fiscal cadastrado para série \"") +
                             (serie == kRomaneio ? QStringLiteral("Romaneio") : serie) +
                             QStringLiteral("\" ,favor informar um numero.");
    for (;;) {
        // A missing callback counts as a cancelled prompt, so the loop cannot spin without one.
        const std::optional<QString> resposta =
            perguntar_ ? perguntar_(QStringLiteral("Atenção"), pergunta) : std::nullopt;
        if (!resposta)
            return std::nullopt;
        bool ok = false;
        // toInt() refuses blank text and text such as "12a"; the user then chooses between another
        // try and stopping.
        const int n = resposta->trimmed().toInt(&ok);
        if (ok)
            return n;
        if (MessageService::question(configuracaoEmpresa().caption,
                                     QStringLiteral("Número inválido, continuar ?")) != MessageButton::Yes)
            return std::nullopt;
    }
}

std::optional<int> MonthlyBillingNumbers::proximo(const QString& serie)
{
    const bool romaneio = serie == kRomaneio;
    // Bound by reference so the increment outlasts the call. Every series other than "RO" shares
    // ultimo_.
    int& ultimo = romaneio ? ultimoRomaneio_ : ultimo_;
    if (!sequencial_ && !romaneio) {
        bool ok = false;
        const int n = numeroDigitado_.toInt(&ok);
        if (!ok) {
            MessageService::warning(configuracaoEmpresa().caption,
                                    QStringLiteral("Informe o numero da nota fiscal."));
            return std::nullopt;
        }
        // The typed number goes to the first invoice; the next ones follow it.
        sequencial_ = true;
        // With 500 typed, this call returns 500 and the next one 501; the stored maximum is not
        // consulted.
        ultimo = n;
        return n;
    }
    if (ultimo == 0) {
        ultimo = maiorGuardado(serie);
        if (ultimo <= 0) {
            const std::optional<int> digitado = perguntarUltimo(serie);
            if (!digitado)
                return std::nullopt;
            // Here the answer is taken as the last number used: 100 typed gives 101.
            ultimo = *digitado;
        }
    }
    return ++ultimo;
}

}  // namespace kv::finance::recurring
