/*
 * Guards a title before its settlement, reduces it to the amount settled and fills the parameters
 * the settlement procedures share. The two reducing functions use the same header update and
 * differ in the lines: one leaves the spread to a stored procedure, the other writes values the
 * caller worked out. Nothing here commits, so the lock and the updates belong to the caller's unit
 * of work.
 */
#include "finance/titles/TitleSettlement.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/LockedFetch.h"
#include "db/StoredProcedure.h"
#include "finance/titles/TitleStatements.h"
#include "users/LoggedUser.h"

#include <QSqlQuery>

namespace kv::finance::titles {

namespace {

QString titulo(int registro)
{
    return QString::fromUtf8("Título ") + QString::number(registro);
}

}  // namespace

// A column absent from the configuration gives an invalid variant, which counts as null and so as
// not configured.
bool codigoConfigurado(const char* coluna)
{
    const QVariant v = configuracaoEmpresa().codigos.value(QString::fromLatin1(coluna));
    return !v.isNull() && v.toInt() != 0;
}

// A plain read without a lock: another user can settle the title right after it, so it suits an
// early message, and travarEmAberto decides.
QString jaBaixado(const QString& tabela, int registro)
{
    const QString baixado =
        primeiroValor(QStringLiteral("select TI_BAIXADO from %1 where TI_REGISTRO = :R").arg(tabela),
                      {{QStringLiteral("R"), registro}})
            .toString()
            .trimmed();
    if (baixado == QLatin1String("S"))
        return titulo(registro) + QString::fromUtf8(" já está baixado.");
    return {};
}

void travarEmAberto(const QString& tabela, int registro)
{
    const QString sqlTrava = QStringLiteral("select TI_BAIXADO from %1 where TI_REGISTRO = :R with lock").arg(tabela);
    QSqlQuery trava = executarTitulos(sqlTrava, {{QStringLiteral("R"), registro}});
    // Firebird locks the row as it is fetched, so the statement above holds nothing until this
    // call. The state is then judged from the locked row, not from an earlier read.
    if (!db::nextLockedRow(db::connection(), trava, sqlTrava))
        throw SettlementRefused(titulo(registro) + QString::fromUtf8(" não encontrado."));
    if (trava.value(0).toString().trimmed() == QLatin1String("S"))
        throw SettlementRefused(titulo(registro) + QString::fromUtf8(" já está baixado."));
}

namespace {

// Value and total less the difference, the old value kept; the difference
// (none when the amount covers the value) comes back.
Decimal reduzirCabecalho(const QString& tabela, int registro, const Decimal& valorTitulo,
                         const Decimal& valorBaixado)
{
    Decimal resto = valorTitulo - valorBaixado;
    // A title of 100 settled for 70 leaves 30 to take off; settled for 120 it would give -20,
    // which becomes 0, so the value is never raised.
    if (resto.sign() <= 0)
        resto = Decimal();
    // The difference comes off the row's own value and total. A null total is replaced by the
    // title's value first.
    executarTitulos(
        QStringLiteral("update %1 set TI_VLRORIGINAL = TI_VLRTITULO, "
                       "TI_VLRTITULO = TI_VLRTITULO - :D, "
                       "TI_VLRTOTAL = coalesce(TI_VLRTOTAL, TI_VLRTITULO) - :D where TI_REGISTRO = :R")
            .arg(tabela),
        {{QStringLiteral("D"), QVariant::fromValue(resto)}, {QStringLiteral("R"), registro}});
    return resto;
}

}  // namespace

void reduzirTitulo(const QString& tabela, const QString& rateio, int registro, const Decimal& valorTitulo,
                   const Decimal& valorBaixado)
{
    const Decimal resto = reduzirCabecalho(tabela, registro, valorTitulo, valorBaixado);
    db::StoredProcedure spread(rateio);
    // The percentage settled, to eight decimals: 100 of 300 gives 33.33333333. A title of 0 sends
    // 0, which avoids the division by zero.
    spread.setParam(QStringLiteral("PERVALDEC"),
                    valorTitulo.isZero() ? Decimal() : (valorBaixado * 100).divided(valorTitulo, 8));
    spread.setParam(QStringLiteral("CODTITULO"), registro);
    spread.setParam(QStringLiteral("VALRESTTIT"), resto);
    spread.execute();
}

void reduzirTituloNasLinhas(const QString& tabela, const QString& tabelaItens, int registro,
                            const Decimal& valorTitulo, const Decimal& valorBaixado,
                            const QList<ValorDaLinha>& linhas)
{
    reduzirCabecalho(tabela, registro, valorTitulo, valorBaixado);
    // Only a null or 0 original is filled: a line of 50 reduced to 35 and later to 20 still holds
    // 50 there.
    const QString sql =
        QStringLiteral(
            "update %1 set IT_VLRORIGINAL = case when coalesce(IT_VLRORIGINAL, 0) = 0 then IT_VLRTOTAL "
            "else IT_VLRORIGINAL end, IT_VLRTOTAL = :V where TI_REGISTRO = :R and IT_REGISTRO = :I")
            .arg(tabelaItens);
    // Lines left out of the list keep their value, and the sum is not compared with the header, so
    // the caller must pass a complete set that adds up.
    for (const ValorDaLinha& l : linhas)
        executarTitulos(sql, {{QStringLiteral("V"), QVariant::fromValue(l.valor)},
                              {QStringLiteral("R"), registro},
                              {QStringLiteral("I"), l.item}});
}

// The user comes from the session at the moment of binding, not from the values. Executing the
// procedure is left to the caller.
void bindSettlement(db::StoredProcedure& sp, const SettlementValues& v)
{
    sp.setParam(QStringLiteral("EMPRESA"), v.empresa);
    sp.setParam(QStringLiteral("TITULO"), v.registro);
    sp.setParam(QStringLiteral("DATAPAGAMENTO"), v.dataBaixa);
    sp.setParam(QStringLiteral("VALORBAIXADO"), v.valorBaixado);
    sp.setParam(QStringLiteral("VALORTITULO"), v.valorBaixado);
    sp.setParam(QStringLiteral("VALORJUROS"), v.juros);
    sp.setParam(QStringLiteral("VALORMULTA"), v.multa);
    sp.setParam(QStringLiteral("VALORCORRECAO"), Decimal());
    sp.setParam(QStringLiteral("VALORDESCONTO"), v.desconto);
    sp.setParam(QStringLiteral("CONTA"), v.contaRegistro);
    sp.setParam(QStringLiteral("US_REGISTRO"), users::loggedUser().id());
    sp.setParam(QStringLiteral("HISTORICO"), v.historico);
}

}  // namespace kv::finance::titles
