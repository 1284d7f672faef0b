/*
 * Reads orders and their items for the approval list and writes the decision back. Reads go
 * through conexaoLeitura(), while the one update runs in its own db::UnitOfWork. Whether an order
 * was received is asked in two places: PedidoRecebido answers it ahead of time, and
 * MudarSituacaoPedido tests it again inside the update, since an invoice may arrive in between.
 */
#include "purchasing/AprovacaoPedidoCompra.h"

#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "purchasing/LeituraCompras.h"

namespace kv::purchasing {

namespace {

// Fields are copied by column name, so the names here must match the select in
// PesquisarPedidosAprovacao; a name missing from the map gives an invalid QVariant, not an error.
PedidoListado pedidoDaLinhaAprovacao(const QVariantMap& l)
{
    PedidoListado p;
    p.OC_REGISTRO = inteiro(l.value("OC_REGISTRO"));
    p.OC_CODIGO = inteiro(l.value("OC_CODIGO"));
    p.OC_DTACOMPRA = l.value("OC_DTACOMPRA").toDateTime();
    p.OC_DTAPREVISAO = l.value("OC_DTAPREVISAO").toDateTime();
    p.OC_STATUS = texto(l.value("OC_STATUS"));
    p.FO_FANTASIA = texto(l.value("FO_FANTASIA"));
    p.EM_RAZAO = texto(l.value("EM_RAZAO"));
    p.CO_DESCRICAO = texto(l.value("CO_DESCRICAO"));
    p.OC_VLRTOTAL = decimal(l.value("OC_VLRTOTAL"));
    return p;
}

}  // namespace

QList<PedidoListado> PesquisarPedidosAprovacao(const FiltroPedidos& filtro, int situacao)
{
    // The comparison with LIMITE is strict: an order stamped exactly midnight of 1 December 2006
    // stays out, one stamped a minute later comes in.
    QVariantMap params{{QStringLiteral("LIMITE"), QDateTime(QDate(2006, 12, 1), QTime(0, 0))}};
    QString sql = QStringLiteral(
        "select OC.OC_REGISTRO, OC.OC_CODIGO, OC.OC_DTACOMPRA, OC.OC_DTAPREVISAO, OC.OC_STATUS, "
        "OC.OC_VLRTOTAL, FO.FO_FANTASIA, E.EM_RAZAO, CO.CO_DESCRICAO "
        "from ORDCOMPRA OC join EMPRESAS E on E.CECODEMP = OC.CECODEMP "
        "join FORNECEDORES FO on FO.CFCODIGO = OC.CFCODIGO "
        "join COMPRADORES CO on CO.CO_REGISTRO = OC.CO_REGISTRO "
        "where OC.OC_REGISTRO is not null and OC.OC_DTACOMPRA > :LIMITE");
    sql += CondicoesPedidos(filtro, params);
    // Only 0, 1 and 2 narrow the list; 1, for example, binds the text "1". kAprovacaoTodos, a
    // negative number or a larger one adds no condition.
    if (situacao >= 0 && situacao < kAprovacaoTodos) {
        sql += QStringLiteral(" and OC.OC_STATUS = :SITUACAO");
        params.insert(QStringLiteral("SITUACAO"), QString::number(situacao));
    }
    QList<PedidoListado> lista;
    for (const QVariantMap& l : lerLinhas(conexaoLeitura(), sql, params))
        lista << pedidoDaLinhaAprovacao(l);
    return lista;
}

QList<ItemListadoPedido> ItensDoPedidoAprovacao(int ocRegistro)
{
    QList<ItemListadoPedido> itens;
    // The item's own description wins and the product's stands in when it is null; the left join
    // keeps items that have no product row.
    const QList<QVariantMap> linhas =
        lerLinhas(conexaoLeitura(),
                  QStringLiteral("select I.IT_CODIGO, I.IT_PRODUTO, coalesce(I.IT_DESCRICAO, P.PR_DESCRICAO) "
                                 "as IT_DESCRICAO, I.IT_QUANTIDADE, I.IT_VLRUNITARIO, I.IT_VLRTOTAL "
                                 "from ORDCITENS I left join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                                 "where I.OC_REGISTRO = :OC order by I.IT_CODIGO"),
                  {{QStringLiteral("OC"), ocRegistro}});
    for (const QVariantMap& l : linhas) {
        ItemListadoPedido i;
        i.IT_CODIGO = inteiro(l.value("IT_CODIGO"));
        i.IT_PRODUTO = texto(l.value("IT_PRODUTO"));
        i.IT_DESCRICAO = texto(l.value("IT_DESCRICAO"));
        i.IT_QUANTIDADE = decimal(l.value("IT_QUANTIDADE"));
        i.IT_VLRUNITARIO = decimal(l.value("IT_VLRUNITARIO"));
        i.IT_VLRTOTAL = decimal(l.value("IT_VLRTOTAL"));
        itens << i;
    }
    return itens;
}

bool PedidoRecebido(int ocRegistro)
{
    // The select returns a constant, so a valid value means just that a row exists, and "first 1"
    // ends the search at the first one.
    return lerValor(conexaoLeitura(),
                    QStringLiteral("select first 1 1 from NOTAENTRADAITENS where OC_REGISTRO = :OC"),
                    {{QStringLiteral("OC"), ocRegistro}})
        .isValid();
}

bool MudarSituacaoPedido(int ocRegistro, const QString& situacao, const QDate& data, int usuario)
{
    db::UnitOfWork work;
    QSqlQuery q = db::executeStatement(
        work.database(),
        QStringLiteral("update ORDCOMPRA set OC_STATUS = :S, OC_DTAAPROVACAO = :D, US_REGISTRO = :U "
                       "where OC_REGISTRO = :OC and not exists "
                       "(select 1 from NOTAENTRADAITENS NI where NI.OC_REGISTRO = :OC)"),
        [&](const QString& nome) -> std::optional<QVariant> {
            if (nome.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
                return situacao;
            if (nome.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
                return QDateTime(data, QTime(0, 0));
            if (nome.compare(QLatin1String("U"), Qt::CaseInsensitive) == 0)
                return usuario;
            if (nome.compare(QLatin1String("OC"), Qt::CaseInsensitive) == 0)
                return ocRegistro;
            return std::nullopt;
        });
    // No row changes when the order does not exist or an invoice item holds it; both give false,
    // and the commit runs either way.
    const bool mudou = q.numRowsAffected() > 0;
    work.commit();
    return mudou;
}

}  // namespace kv::purchasing
