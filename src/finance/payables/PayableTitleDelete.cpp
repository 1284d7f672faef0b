/*
 * Reads a title, decides whether it may be deleted and deletes it with its dependants. The steps
 * go in order: ler fills a Titulo, recusa may stop the deletion, perguntaManterAberto tells
 * whether the user must answer, and excluir writes. excluir does not repeat recusa's checks and
 * works from the values ler read.
 */
#include "finance/payables/PayableTitleDelete.h"

#include "db/UnitOfWork.h"
#include "db/Statement.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

namespace kv::finance::payables {

std::optional<PayableTitleDelete::Titulo> PayableTitleDelete::ler(int registro)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select TI_REGISTRO, CECODEMP, TI_BAIXADO, FLG_UTILIZACAO, TI_REGISTROPAISALDO, "
                       "US_REGISTRO_LANCAMENTO from FORTITULOS where TI_REGISTRO = :T"),
        {{QStringLiteral("T"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    // NULL keys become 0, which the tests below treat as no advance title. The flags are trimmed
    // because they are compared with a bare S.
    return Titulo{q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                  q.value(3).toString().trimmed(), q.value(4).toInt(), q.value(5).toInt()};
}

// The generated titles are checked first, and even for an open title: if title 51 has TI_ORIGEM 50
// and a settlement date, title 50 is refused. A settled title passes the second check only when
// registroPaiSaldo is above 0, meaning an advance paid it.
QString PayableTitleDelete::recusa(const Titulo& t)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select count(*) from FORTITULOS where TI_ORIGEM = :T and TI_DTABAIXA is not null"),
        {{QStringLiteral("T"), t.registro}});
    if (db::nextRow(q) && q.value(0).toInt() > 0)
        return QString::fromUtf8("Favor excluir a baixa da retenção relacionada antes de excluir o título.");
    if (t.baixado == QLatin1String("S") && t.registroPaiSaldo <= 0)
        return QString::fromUtf8("Favor excluir a baixa antes de excluir o título.");
    return {};
}

bool PayableTitleDelete::perguntaManterAberto(const Titulo& t)
{
    return t.utilizacao == QLatin1String("S") && t.registroPaiSaldo > 0;
}

QString PayableTitleDelete::textoManterAberto()
{
    return QString::fromUtf8("Deseja manter o título aberto ?");
}

void PayableTitleDelete::excluir(const Titulo& t, std::optional<bool> manterAberto)
{
    db::UnitOfWork unidade;
    // Without an answer the advance title is left as it is.
    if (perguntaManterAberto(t) && manterAberto) {
        const QVariantMap chave{{QStringLiteral("T"), t.registroPaiSaldo}, {QStringLiteral("E"), t.empresa}};
        if (*manterAberto)
            registries::executarComValores(
                QStringLiteral("update FORTITULOS set TI_BAIXADO = 'N', TI_CHEQUE = '', TI_DTABAIXA = null, "
                               "TI_VLRBAIXADO = 0, US_REGISTRO_BAIXA = null, FLG_UTILIZACAO = 'N' "
                               "where TI_REGISTRO = :T and CECODEMP = :E"),
                chave);
        else
            registries::executarComValores(
                QStringLiteral("delete from FORTITULOS where TI_REGISTRO = :T and CECODEMP = :E"), chave);
    }
    // Key 0 would match each title whose TI_ORIGEM is 0, that is, titles generated from no other.
    if (t.registro != 0)
        registries::executarComValores(QStringLiteral("delete from FORTITULOS where TI_ORIGEM = :T"),
                                       {{QStringLiteral("T"), t.registro}});
    registries::executarComValores(QStringLiteral("delete from FORTITULOS where TI_REGISTRO = :T"),
                                   {{QStringLiteral("T"), t.registro}});
    unidade.commit();
}

}  // namespace kv::finance::payables
