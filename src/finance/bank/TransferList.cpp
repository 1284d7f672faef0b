#include "finance/bank/TransferList.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

}  // namespace

QList<TransferList::Linha> TransferList::consultar(const Filtro& f)
{
    QStringList condicoes;
    QVariantMap v;
    if (f.inicio.isValid() && f.fim.isValid()) {
        condicoes << QStringLiteral("MB.MB_DATAEFETIVA between :INICIO and :FIM");
        v.insert(QStringLiteral("INICIO"), f.inicio);
        v.insert(QStringLiteral("FIM"), f.fim);
    }
    if (!f.documento.trimmed().isEmpty()) {
        condicoes << QStringLiteral("MB.MB_DOCUMENTO = :DOCUMENTO");
        v.insert(QStringLiteral("DOCUMENTO"), f.documento);
    }
    if (f.valor > Decimal()) {
        condicoes << QStringLiteral("MB.MB_VALOR = :VALOR");
        v.insert(QStringLiteral("VALOR"), QVariant::fromValue(f.valor));
    }
    condicoes << QStringLiteral("MB.MB_TRANSF is not null");
    QSqlQuery q = bank::consultar(
        QStringLiteral("select MB.MB_REGISTRO, MB.MB_DATAEFETIVA, MB.MB_VALOR, MB.MB_DOCUMENTO, MB.MB_HISTORICO, "
                       "MB.MB_TIPO, MB.MB_TRANSF, C.CT_AGENCIA, C.CT_AGENCIADIG, C.CT_CONTA, C.CT_DIG, "
                       "C.CT_APELIDO_AGENCIA from BANCOMOV MB left join CONTAS C on C.CT_REGISTRO = MB.CT_REGISTRO "
                       "left join BANCOS B on B.BC_CODIGO = C.BC_CODIGO where %1 "
                       "order by MB.MB_DATAEFETIVA, MB.MB_TRANSF, MB.MB_TIPO desc")
            .arg(condicoes.join(QStringLiteral(" and "))),
        v);
    QList<Linha> r;
    while (db::nextRow(q)) {
        Linha l;
        l.registro = q.value(0).toInt();
        l.efetiva = q.value(1).toDate();
        l.valor = decimalLido(q.value(2));
        l.documento = q.value(3).toString();
        l.historico = q.value(4).toString();
        l.tipo = q.value(5).toString();
        l.transferencia = q.value(6).toString();
        l.agencia = q.value(7).toString() + QLatin1Char('-') + q.value(8).toString();
        l.conta = q.value(9).toString() + QLatin1Char('-') + q.value(10).toString();
        l.apelido = q.value(11).toString();
        r << l;
    }
    return r;
}

int TransferList::excluir(const Linha& linha, bool podeExcluir)
{
    if (!podeExcluir)
        throw MovementRefusal(MovementRefusal::Campo::Nenhum,
                              QString::fromUtf8("Usuário sem permissão para excluir."));
    if (mesFechado(linha.efetiva))
        throw MovementRefusal(MovementRefusal::Campo::Nenhum, mensagemMesFechado());
    int apagados = 0;
    lancarNaUnidade(QString::fromLatin1(db::kMainConnection), [&](db::UnitOfWork& work) {
        QSqlQuery q = executarNaUnidade(
            work,
            QStringLiteral("delete from BANCOMOV where MB_DATAEFETIVA = :EFETIVA and MB_TRANSF = :TRANSF"),
            {{QStringLiteral("EFETIVA"), linha.efetiva}, {QStringLiteral("TRANSF"), linha.transferencia}});
        apagados = q.numRowsAffected();
    });
    return apagados;
}

}  // namespace kv::finance::bank
