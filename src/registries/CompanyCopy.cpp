/*
 * Shared steps for copying registry data from one company to another. conferirEmpresas turns the
 * two typed codes into checked ones; prepararDestino then makes room in the destination, inside a
 * transaction such as the one executarNaTransacao opens and commits. Refusals are shown to the
 * user here, and `foco` tells the caller which field to return to.
 */
#include "registries/CompanyCopy.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/DatabaseError.h"
#include "db/Transaction.h"
#include "platform/MessageService.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

#include <exception>

namespace kv::registries::copia {

QString legenda()
{
    return QStringLiteral("KvMarlo");
}

std::optional<QString> codigoEmpresa(const QString& digitado)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty() || t.size() > 4)
        return std::nullopt;
    // Digits are checked one by one because toInt would also accept a sign, as in "-1". "12"
    // becomes "0012".
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return StrZero(t.toInt(), 4);
}

std::optional<QString> razaoEmpresa(const QString& codigo)
{
    QSqlQuery q =
        executarComValores(QStringLiteral("select em_razao from empresas where cecodemp = :Empresa"),
                           {{QStringLiteral("Empresa"), codigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    // A company whose name is null gives an empty string, which still counts as found; nullopt
    // means no row.
    return q.value(0).toString();
}

std::optional<Empresas> conferirEmpresas(const QString& origem, const QString& destino,
                                         const QString& mensagemIgual, const ValidadorEmpresa& validar,
                                         Campo* foco)
{
    // `foco` is written through without a check, so it must not be null.
    auto recusar = [foco](Campo campo, const QString& texto) -> std::optional<Empresas> {
        MessageService::warning(legenda(), texto);
        *foco = campo;
        return std::nullopt;
    };
    *foco = Campo::Nenhum;
    if (origem.trimmed().isEmpty())
        return recusar(Campo::Origem, QStringLiteral("Favor preencher a empresa origem."));
    if (destino.trimmed().isEmpty())
        return recusar(Campo::Destino, QStringLiteral("Favor preencher a empresa destino."));
    const auto o = codigoEmpresa(origem);
    const auto d = codigoEmpresa(destino);
    // The padded forms are compared, so "12" and "0012" are the same company. This comes before
    // the lookups: the same unregistered code typed twice gets mensagemIgual.
    if (o && d && *o == *d)
        return recusar(Campo::Destino, mensagemIgual);
    const QString naoCadastrada = QString::fromUtf8("Empresa não cadastrada.");
    if (!o || !razaoEmpresa(*o))
        return recusar(Campo::Origem, naoCadastrada);
    if (!d || !razaoEmpresa(*d))
        return recusar(Campo::Destino, naoCadastrada);
    // The validator is optional. When it refuses, no message is shown here, just the focus set.
    if (validar && !validar(*o, Campo::Origem)) {
        *foco = Campo::Origem;
        return std::nullopt;
    }
    if (validar && !validar(*d, Campo::Destino)) {
        *foco = Campo::Destino;
        return std::nullopt;
    }
    return Empresas{*o, *d};
}

bool prepararDestino(db::Transaction& transacao, const Destino& destino, const QVariantMap& valores,
                     Campo* foco)
{
    const auto temLinhas = [&valores](const QString& sql) { return executarComValores(sql, valores).next(); };
    // The rollback comes before the message, so the transaction does not stay open while the user
    // reads it.
    const auto parar = [&transacao](MessageKind tipo, const QString& texto) {
        transacao.rollback();
        MessageService::show({tipo, legenda(), texto, {MessageButton::Ok}, MessageButton::Ok});
        return false;
    };
    // The table name goes in as text because SQL cannot bind identifiers; :Origem and :Destino are
    // taken from `valores`.
    if (!temLinhas(QStringLiteral("select first 1 1 from %1 where cecodemp = :Origem").arg(destino.tabela))) {
        *foco = Campo::Origem;
        return parar(MessageKind::Warning, destino.vazia);
    }
    // An empty destination needs no question, no usage check and no deletes.
    if (!temLinhas(QStringLiteral("select first 1 1 from %1 where cecodemp = :Destino").arg(destino.tabela)))
        return true;
    if (MessageService::question(legenda(), destino.pergunta) != MessageButton::Yes)
        return parar(MessageKind::Information, QStringLiteral("Processo cancelado."));
    // Rows found by destino.uso mean the existing data is in use, so the copy stops before
    // anything is deleted.
    if (temLinhas(destino.uso))
        return parar(MessageKind::Error, destino.recusa);
    // The deletes run in list order, so rows that refer to others must be listed before them. They
    // are not committed here.
    for (const QString& exclusao : destino.exclusoes)
        executarComValores(exclusao, valores);
    return true;
}

bool executarNaTransacao(const std::function<bool(db::Transaction&)>& corpo)
{
    try {
        db::Transaction transacao;
        if (!corpo(transacao)) {
            // The body may have rolled back already, as prepararDestino does when it refuses, so
            // the rollback runs only while the transaction is active.
            if (transacao.isActive())
                transacao.rollback();
            return false;
        }
        transacao.commit();
        return true;
    } catch (const db::DatabaseError& e) {
        // An exception from the body or the commit lands here after `transacao` has been
        // destroyed, so the message is shown with that object gone. The result is then false, as
        // for a refusal.
        MessageService::error(legenda(), QStringLiteral("Ocorreu o seguinte erro: \r") + e.message());
    } catch (const std::exception& e) {
        MessageService::error(legenda(),
                              QStringLiteral("Ocorreu o seguinte erro: \r") + QString::fromUtf8(e.what()));
    }
    return false;
}

}  // namespace kv::registries::copia
