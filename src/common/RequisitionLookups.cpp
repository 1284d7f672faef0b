#include "common/RequisitionLookups.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FirstValue.h"
#include "db/DataSet.h"

namespace kv {

namespace {

const QString kRequisicao = QStringLiteral("Requisicao");

// The sum of an expression over the requisition's items.
double itemSum(const char* expression, int requisicao)
{
    return firstValue(QStringLiteral("select sum(%1) from REQUISICAO_ITENS where RQ_REGISTRO = :Requisicao")
                          .arg(QLatin1String(expression)),
                      {{kRequisicao, requisicao}})
        .toDouble();
}

// The approved quantity of the requisition under extra conditions, of one
// item when item > 0.
double approvedSum(int item, int requisicao, const QString& condition, QVariantMap params)
{
    QString sql =
        QStringLiteral("select sum(IA_QUANTIDADE) from ITENSAPROVADOS_REQ where RQ_REGISTRO = :Requisicao") +
        condition;
    params.insert(kRequisicao, requisicao);
    if (item > 0) {
        sql += QStringLiteral(" and IT_ITEM = :Item");
        params.insert(QStringLiteral("Item"), item);
    }
    return firstValue(sql, params).toDouble();
}

}  // namespace

double TotalRequisitado(int requisicao)
{
    return itemSum("IT_QTDREQUISITADA", requisicao);
}

double TotalRequisitadoSemNulos(int requisicao)
{
    // SQL sum skips nulls by itself, so the coalesce matters only when every quantity is null: the
    // sum is then 0 instead of null, and both read 0 here.
    return itemSum("coalesce(IT_QTDREQUISITADA, 0)", requisicao);
}

double TotalAtendido(int requisicao)
{
    return itemSum("coalesce(IT_QTDATENDIMENTO, 0)", requisicao);
}

double TotalAprovadoPendente(int requisicao)
{
    // Each column needs its own coalesce: with 5 approved and a null attended quantity the
    // difference would be null and the item would drop out, where it now counts 5.
    return itemSum("coalesce(IT_QTDAPROVADA, 0) - coalesce(IT_QTDATENDIMENTO, 0)", requisicao);
}

bool RequisicaoTemSaldoAprovar(int requisicao)
{
    // The differences are netted over the items before the test: 6 left on one item and -7 on
    // another give -1, so the answer is false.
    return itemSum("IT_QTDREQUISITADA - IT_QTDBAIXADA", requisicao) > 0;
}

double SomaQuantidadeAprovada(int item, int requisicao, int status)
{
    if (status == -1)
        return approvedSum(item, requisicao, {}, {});
    return approvedSum(item, requisicao, QStringLiteral(" and IA_STATUS = :Status"),
                       {{QStringLiteral("Status"), status}});
}

// Rows with a null IA_STATUS are left out too, because not in yields unknown for them.
double SaldoAprovadoRequisicao(int item, int requisicao)
{
    // A reversed purchase is its own row turned 52, which the statuses left
    // out already drop; taking it off again would count it twice.
    return approvedSum(item, requisicao, QStringLiteral(" and IA_STATUS not in (52, 51, 54, 1)"), {});
}

bool ExisteStatusItemAprovado(const QString& empresa, int requisicao, int item, int status, int produto)
{
    // The status is tested as text and not as a number, so a row with status 0 gives "0" and still
    // counts as found.
    return !firstValue(QStringLiteral(
                           "select first 1 a.IA_STATUS from ITENSAPROVADOS_REQ a "
                           "join REQUISICAO r on r.RQ_REGISTRO = a.RQ_REGISTRO "
                           "where r.CECODEMP = :Empresa and a.RQ_REGISTRO = :Requisicao "
                           "and a.IT_ITEM = :Item and a.IA_STATUS = :Status and a.PR_REGISTRO = :Produto"),
                       {{QStringLiteral("Empresa"), empresa},
                        {kRequisicao, requisicao},
                        {QStringLiteral("Item"), item},
                        {QStringLiteral("Status"), status},
                        {QStringLiteral("Produto"), produto}})
                .toString()
                .trimmed()
                .isEmpty();
}

TRequisicaoEmUso RequisicaoEmUso(int requisicao)
{
    const QVariantMap params{{kRequisicao, requisicao},
                             {QStringLiteral("Empresa"), configuracaoGlobal().codigo}};
    TRequisicaoEmUso uso;
    const QVariant cotacao =
        firstValue(QStringLiteral("select c.CO_NUMERO from COTACAO c join ITENSCOTACAO i "
                                  "on i.CO_REGISTRO = c.CO_REGISTRO "
                                  "where i.RQ_REGISTRO = :Requisicao and c.CECODEMP = :Empresa"),
                   params);
    if (cotacao.isValid()) {
        uso.Numero = cotacao.toInt();
        uso.Local = QStringLiteral(" na Cotação");
    }
    // The number decides, not the place: a quotation whose CO_NUMERO reads 0 also leads on to the
    // purchase orders.
    if (uso.Numero == 0) {
        const QVariant pedido =
            firstValue(QStringLiteral("select OC_REGISTRO from ORDCOMPRA "
                                      "where RQ_REGISTRO = :Requisicao and CECODEMP = :Empresa"),
                       params);
        if (pedido.isValid()) {
            uso.Numero = pedido.toInt();
            uso.Local = QStringLiteral(" no Pedido");
        }
    }
    return uso;
}

void MensagemItemRequisicao(int /*requisicao*/, QString& mensagem, double /*qtdEstoque*/,
                            double qtdRequisitada, double qtdAprovada, double qtdBaixada,
                            double qtdAtendimento, double qtdAtender)
{
    // Cleared before the early returns, so that text left from an earlier call cannot pass for a
    // refusal.
    mensagem.clear();
    if (qtdAtender > 0)
        return;
    // With 10 requested and nothing approved or dropped, 4 attended keeps the message empty and 10
    // attended sets it. Once something is approved or dropped, the attended quantity no longer
    // matters.
    const bool nadaAprovado = qtdAprovada == 0 && qtdBaixada == 0;
    if (nadaAprovado && (qtdAtendimento == 0 || (qtdAtendimento > 0 && qtdAtendimento < qtdRequisitada)))
        return;
    mensagem = QStringLiteral("O ítem da requisição já foi atendido");
}

TPedidoDaCotacao UltimoPedidoDaCotacao(const QString& empresa, int cotacao)
{
    const QVariant pedido = firstValue(
        QStringLiteral(
            "select max(OC_REGISTRO) from ORDCOMPRA where CECODEMP = :Empresa and CO_COTACAO = :Cotacao"),
        {{QStringLiteral("Empresa"), empresa}, {QStringLiteral("Cotacao"), cotacao}});
    TPedidoDaCotacao result;
    // max over no rows still returns one row holding null, so a valid variant alone does not prove
    // that an order exists.
    result.Existe = pedido.isValid() && !pedido.isNull();
    result.Pedido = result.Existe ? pedido.toInt() : 0;
    return result;
}

}  // namespace kv
