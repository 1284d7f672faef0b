#include "fiscal/AtualizacaoTributacao.h"

#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "invoicing/ResumoTributacao.h"
#include "invoicing/TdmNotaSaida.h"
#include "ui/AuditedRowWrites.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace kv::fiscal {

using invoicing::LinhaTributacao;

namespace {

// The company's invoices issued in the widened period that have items.
struct NotaDoPeriodo {
    int nfRegistro = 0, numero = 0, natureza = 0;
    QString serie;
};

QList<NotaDoPeriodo> notasDoPeriodo(const PedidoAtualizacaoTributacao& pedido)
{
    db::DataSet q;
    q.setSql(QStringLiteral(
        "select N.NF_REGISTRO, N.NF_NUMERO, N.NF_SERIE, N.NO_REGISTRO from NOTASAIDA N "
        "where N.CECODEMP = :empresa and cast(N.NF_DTAEMISSAO as date) between :dtaIni and :dtaFim "
        "and exists (select 1 from NOTASAIDAITENS I where I.NF_REGISTRO = N.NF_REGISTRO) "
        "order by N.NF_REGISTRO"));
    q.setParam(QStringLiteral("empresa"), pedido.empresa);
    q.setParam(QStringLiteral("dtaIni"), pedido.inicio.addDays(-1));
    q.setParam(QStringLiteral("dtaFim"), pedido.fim.addDays(1));
    q.open();
    QList<NotaDoPeriodo> notas;
    for (q.first(); !q.eof(); q.next())
        notas.append({int(q.field(QStringLiteral("NF_REGISTRO")).asInteger()),
                      int(q.field(QStringLiteral("NF_NUMERO")).asInteger()),
                      int(q.field(QStringLiteral("NO_REGISTRO")).asInteger()),
                      q.field(QStringLiteral("NF_SERIE")).asString().trimmed()});
    return notas;
}

// The codes of the invoice's items without a product key.
QStringList codigosSemProduto(int nfRegistro)
{
    db::DataSet itens;
    itens.setSql(QStringLiteral("select distinct IT_PRODUTO from NOTASAIDAITENS where NF_REGISTRO = :nota and "
                                "PR_REGISTRO is null"));
    itens.setParam(QStringLiteral("nota"), nfRegistro);
    itens.open();
    QStringList codigos;
    for (itens.first(); !itens.eof(); itens.next())
        codigos << itens.field(QStringLiteral("IT_PRODUTO")).asString();
    return codigos;
}

// The items of these codes without a product key get the company's product
// of their code; returns the codes changed.
int atualizarProdutosItens(const QString& empresa, int nfRegistro, const QStringList& codigos)
{
    int alterados = 0;
    for (const QString& codigo : codigos) {
        db::DataSet q;
        q.setSql(QStringLiteral("update NOTASAIDAITENS set PR_REGISTRO = :produto "
                                "where NF_REGISTRO = :nota and IT_PRODUTO is not distinct from :codigo and "
                                "PR_REGISTRO is null"));
        q.setParam(QStringLiteral("produto"), BuscarRegistroProduto(empresa, codigo));
        q.setParam(QStringLiteral("nota"), nfRegistro);
        q.setParam(QStringLiteral("codigo"), codigo.isNull() ? QVariant() : QVariant(codigo));
        q.execSql();
        ++alterados;
    }
    return alterados;
}

// The invoice's items without a nature, each as the audited change that
// gives it the invoice's.
const QString kItensSemNatureza = QStringLiteral("NF_REGISTRO = :nota and (NO_REGISTRO is null or NO_REGISTRO = 0)");

QList<QVariantMap> itensSemNatureza(const NotaDoPeriodo& nota)
{
    QList<QVariantMap> linhas;
    if (nota.natureza == 0)
        return linhas;
    db::DataSet q;
    q.setSql(QStringLiteral("select IT_NUMERO from NOTASAIDAITENS where ") + kItensSemNatureza);
    q.setParam(QStringLiteral("nota"), nota.nfRegistro);
    q.open();
    for (q.first(); !q.eof(); q.next())
        linhas.append({{QStringLiteral("NF_REGISTRO"), nota.nfRegistro},
                       {QStringLiteral("IT_NUMERO"), q.field(QStringLiteral("IT_NUMERO")).asInteger()},
                       {QStringLiteral("NO_REGISTRO"), nota.natureza}});
    return linhas;
}

// The items take the invoice's nature, one audited change per item;
// returns the items changed.
int atualizarNaturezaItens(db::UnitOfWork& work, const NotaDoPeriodo& nota, const QList<QVariantMap>& linhas,
                           const PedidoAtualizacaoTributacao& pedido)
{
    if (linhas.isEmpty())
        return 0;
    ui::AuditContext audit;
    audit.usuario = pedido.usuario;
    audit.empresa = pedido.empresa;
    audit.maxLog = pedido.maxLog;
    audit.codigo = QString::number(nota.numero);
    // The items' key and nature alone: the change writes one column of a
    // wide table, and the log records the columns that changed.
    ui::gravarLinhasAuditadas(work, QStringLiteral("NOTASAIDAITENS"),
                              {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO")}, kItensSemNatureza,
                              {{QStringLiteral("nota"), nota.nfRegistro}}, linhas, audit,
                              {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO"), QStringLiteral("NO_REGISTRO")});
    return int(linhas.size());
}

// A summary row as the save stores it: each amount in cents.
QStringList comoGravada(const LinhaTributacao& l)
{
    QStringList v{QString::number(l.NO_REGISTRO), l.NO_CODIGO.trimmed()};
    for (const Decimal* d : {&l.TRIBUTACAO_BASE25, &l.TRIBUTACAO_BASE18, &l.TRIBUTACAO_BASE12, &l.TRIBUTACAO_BASE07,
                             &l.TRIBUTACAO_BASEISENTAS, &l.TRIBUTACAO_BASEOUTRAS, &l.TRIBUTACAO_BASESUBS,
                             &l.TRIBUTACAO_BASETOTAL, &l.TRIBUTACAO_VLR25, &l.TRIBUTACAO_VLR18, &l.TRIBUTACAO_VLR12,
                             &l.TRIBUTACAO_VLR07, &l.TRIBUTACAO_VLRISENTAS, &l.TRIBUTACAO_VLROUTRAS,
                             &l.TRIBUTACAO_VLRSUBS, &l.TRIBUTACAO_VLRTOTAL, &l.TRIBUTACAO_VLRRETIDA})
        v << d->toString(2);
    return v;
}

QList<QStringList> resumoComoGravado(const invoicing::ResumoTributacao& r)
{
    QList<QStringList> linhas;
    for (const LinhaTributacao& l : r.linhas())
        linhas << comoGravada(l);
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

}  // namespace

FalhaAtualizacaoTributacao::FalhaAtualizacaoTributacao(int nfRegistro, int numero, const QString& serie,
                                                       const QString& motivo)
    : std::runtime_error(QStringLiteral("Nota fiscal %1 série %2: %3")
                             .arg(numero)
                             .arg(serie, motivo)
                             .toStdString()),
      nfRegistro_(nfRegistro), numero_(numero)
{
}

int BuscarRegistroProduto(const QString& empresa, const QString& codigo)
{
    db::DataSet q;
    q.setSql(QStringLiteral("select PR_REGISTRO from PRODUTOS where CECODEMP = :empresa and PR_CHAVE01 = :codigo"));
    q.setParam(QStringLiteral("empresa"), empresa);
    q.setParam(QStringLiteral("codigo"), codigo.trimmed());
    q.open();
    return q.isEmpty() ? 0 : int(q.field(QStringLiteral("PR_REGISTRO")).asInteger());
}

ResultadoAtualizacaoTributacao AtualizarTributacaoNotas(const PedidoAtualizacaoTributacao& pedido)
{
    const QList<NotaDoPeriodo> notas = notasDoPeriodo(pedido);
    ResultadoAtualizacaoTributacao resultado;
    const int total = int(notas.size());
    for (int i = 0; i < total; ++i) {
        if (pedido.continuar && !pedido.continuar(i, total)) {
            resultado.interrompida = true;
            return resultado;
        }
        const NotaDoPeriodo& nota = notas[i];
        try {
            // The invoice's header, goods items and stored summary in the
            // outgoing invoice's data module (for the company asked,
            // whichever the workstation has selected), and the summary as
            // its save makes it of those items.
            invoicing::TdmNotaSaida dm;
            // Only the columns the summary is made of: the invoice's key
            // and kind, and the goods items' natures, rates and amounts
            // (with the two the items' calculated discount reads).
            // The form's own statements read every column, which the
            // engine describes and the driver fetches at every invoice.
            dm.QuNfSaida.setSql(QStringLiteral("select NF_REGISTRO, NF_TIPO, CECODEMP, NF_NUMERO, NF_SERIE, NO_REGISTRO "
                                               "from NOTASAIDA where CECODEMP = :data1 and NF_REGISTRO = :data2"));
            dm.cdsNfItens.setSql(QStringLiteral(
                "select NF_REGISTRO, IT_NUMERO, IT_TIPOPRODUTO, NO_REGISTRO, IT_ALQICMS, IT_RTICMS, IT_RTICMSTIPO, "
                "IT_VLRBASEICMS, IT_VLRICMS, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_VLRBASESUBS, IT_VLRICMSSUBS, "
                "IT_VLRRETIDA, IT_VLRDESCONTO, IT_VLRDESCRATEIO from NOTASAIDAITENS where NF_REGISTRO = :data1 and "
                "IT_TIPOPRODUTO = 'P' order by IT_NUMERO"));
            dm.QuNfSaida.setParam(QStringLiteral("data1"), pedido.empresa);
            dm.QuNfSaida.setParam(QStringLiteral("data2"), nota.nfRegistro);
            dm.QuNfSaida.open();
            dm.cdsNfItens.setParam(QStringLiteral("data1"), nota.nfRegistro);
            dm.cdsNfItens.open();
            dm.CarregarTributacao(nota.nfRegistro);
            const QList<QStringList> gravado = resumoComoGravado(dm.cdsTributacaoTemp);
            dm.atualiza_tributacao2(nota.natureza);
            const bool resumoMudou = resumoComoGravado(dm.cdsTributacaoTemp) != gravado;

            // What the unit will change is read before it, on the lookups'
            // statements kept prepared: a unit's transaction prepares each
            // of its statements afresh.
            const QStringList semProduto = codigosSemProduto(nota.nfRegistro);
            const QList<QVariantMap> semNatureza = itensSemNatureza(nota);

            db::UnitOfWork work;
            int mudancas = atualizarProdutosItens(pedido.empresa, nota.nfRegistro, semProduto);
            mudancas += atualizarNaturezaItens(work, nota, semNatureza, pedido);
            if (resumoMudou) {
                dm.GravarTributacao(work);
                resultado.resumos += dm.cdsTributacaoTemp.quantidade();
                ++mudancas;
            }
            work.commit();
            if (mudancas > 0)
                ++resultado.alteradas;
        } catch (const std::exception& e) {
            throw FalhaAtualizacaoTributacao(nota.nfRegistro, nota.numero, nota.serie, QString::fromUtf8(e.what()));
        }
        ++resultado.notas;
    }
    if (pedido.continuar)
        pedido.continuar(total, total);
    return resultado;
}

}  // namespace kv::fiscal
