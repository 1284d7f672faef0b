#include "fiscal/AtualizacaoTributacao.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "ui/AuditedRowWrites.h"

#include <QHash>
#include <QList>
#include <QVariantMap>

namespace kv::fiscal {

using invoicing::LinhaTributacao;

namespace {

// The items of the period's invoices summed by invoice, natures, rate,
// situation and product, in the order the rebuild walks them: an invoice's
// items without a nature of their own (null or 0) first.
const char* const kSelecaoTributacao =
    "select N.NF_REGISTRO, N.NO_REGISTRO, I.NO_REGISTRO as NO_REGISTROITEM, I.IT_ALQICMS, I.IT_RTICMS, "
    "N.CECODEMP, I.IT_PRODUTO, I.PR_REGISTRO, N.NF_NUMERO, N.NF_SERIE, "
    "(select first 1 NO_CODIGO from NATUREZAOPE O where O.NO_REGISTRO = N.NO_REGISTRO) as NO_CODIGO, "
    "sum(I.IT_VLRICMS) as IT_VLRICMS, sum(I.IT_VLRSUBTOTAL) as IT_VLRSUBTOTAL, "
    "sum(I.IT_VLRBASESUBS) as IT_VLRBASESUBS, sum(I.IT_VLRICMSSUBS) as IT_VLRICMSSUBS, "
    "sum(I.IT_VLRRETIDA) as IT_VLRRETIDA, sum(I.IT_VLRBASEICMS) as IT_VLRBASEICMS "
    "from NOTASAIDA N join NOTASAIDAITENS I on I.NF_REGISTRO = N.NF_REGISTRO "
    "where N.CECODEMP = :empresa and cast(N.NF_DTAEMISSAO as date) between :dtaIni and :dtaFim "
    "group by N.NF_REGISTRO, N.NO_REGISTRO, I.NO_REGISTRO, I.IT_ALQICMS, I.IT_RTICMS, N.CECODEMP, "
    "I.IT_PRODUTO, I.PR_REGISTRO, N.NF_NUMERO, N.NF_SERIE "
    "order by N.NF_REGISTRO, I.NO_REGISTRO nulls first, I.IT_ALQICMS, I.IT_RTICMS";

struct LinhaSelecao {
    int nfRegistro = 0, noRegistro = 0, noRegistroItem = 0, numero = 0;
    QString serie, noCodigo, produto, rtIcms;
    bool semProduto = false;
    ItemTributacao item;
};

Decimal decimalDe(const db::DataSet& q, const char* campo)
{
    const db::Field f = q.field(QString::fromLatin1(campo));
    return f.isNull() ? Decimal() : f.asDecimal();
}

QList<LinhaSelecao> lerSelecao(const PedidoAtualizacaoTributacao& pedido)
{
    db::DataSet q;
    q.setSql(QString::fromLatin1(kSelecaoTributacao));
    q.setParam(QStringLiteral("empresa"), pedido.empresa);
    q.setParam(QStringLiteral("dtaIni"), pedido.inicio.addDays(-1));
    q.setParam(QStringLiteral("dtaFim"), pedido.fim.addDays(1));
    q.open();
    QList<LinhaSelecao> linhas;
    for (q.first(); !q.eof(); q.next()) {
        LinhaSelecao l;
        l.nfRegistro = int(q.field(QStringLiteral("NF_REGISTRO")).asInteger());
        l.noRegistro = int(q.field(QStringLiteral("NO_REGISTRO")).asInteger());
        l.noRegistroItem = int(q.field(QStringLiteral("NO_REGISTROITEM")).asInteger());
        l.numero = int(q.field(QStringLiteral("NF_NUMERO")).asInteger());
        l.serie = q.field(QStringLiteral("NF_SERIE")).asString().trimmed();
        l.noCodigo = q.field(QStringLiteral("NO_CODIGO")).asString();
        l.produto = q.field(QStringLiteral("IT_PRODUTO")).asString();
        l.rtIcms = q.field(QStringLiteral("IT_RTICMS")).asString();
        l.semProduto = q.field(QStringLiteral("PR_REGISTRO")).isNull();
        l.item.aliquota = decimalDe(q, "IT_ALQICMS");
        l.item.baseIcms = decimalDe(q, "IT_VLRBASEICMS");
        l.item.icms = decimalDe(q, "IT_VLRICMS");
        l.item.subtotal = decimalDe(q, "IT_VLRSUBTOTAL");
        l.item.baseSubs = decimalDe(q, "IT_VLRBASESUBS");
        l.item.icmsSubs = decimalDe(q, "IT_VLRICMSSUBS");
        l.item.retida = decimalDe(q, "IT_VLRRETIDA");
        linhas.append(l);
    }
    return linhas;
}

bool emBanda(const Decimal& aliquota)
{
    return aliquota == Decimal(25) || aliquota == Decimal(18) || aliquota == Decimal(12) || aliquota == Decimal(7);
}

// RTC_TIPO of the situation whose code is the item's, taken as a number and
// written with three digits; 0 when it is no number or has no row.
int tipoDaSituacao(const QString& rtIcms, QHash<QString, int>& lidos)
{
    bool numero = false;
    const int n = rtIcms.trimmed().toInt(&numero);
    const QString codigo = QStringLiteral("%1").arg(numero ? n : 0, 3, 10, QLatin1Char('0'));
    const auto achado = lidos.constFind(codigo);
    if (achado != lidos.constEnd())
        return *achado;
    db::DataSet q;
    q.setSql(QStringLiteral("select RTC_TIPO from ICMSTRIB where RTC_CODIGO = :codigo"));
    q.setParam(QStringLiteral("codigo"), codigo);
    q.open();
    int tipo = 0;
    if (!q.isEmpty())
        tipo = q.field(QStringLiteral("RTC_TIPO")).asString().trimmed().toInt();
    lidos.insert(codigo, tipo);
    return tipo;
}

void atualizarProdutoItem(const QString& empresa, const QString& codigo, int nfRegistro)
{
    db::DataSet q;
    q.setSql(QStringLiteral("update NOTASAIDAITENS set PR_REGISTRO = :produto "
                            "where NF_REGISTRO = :nota and IT_PRODUTO = :codigo and PR_REGISTRO is null"));
    q.setParam(QStringLiteral("produto"), BuscarRegistroProduto(empresa, codigo));
    q.setParam(QStringLiteral("nota"), nfRegistro);
    q.setParam(QStringLiteral("codigo"), codigo.trimmed());
    q.execSql();
}

void gravarLinha(const LinhaTributacao& l)
{
    db::StoredProcedure sp(QStringLiteral("SP_NOTASAIDA_TRIBUTACAO"));
    const auto d = [](const Decimal& v) { return QVariant::fromValue(v); };
    sp.setParam(QStringLiteral("NF_REGISTRO"), l.NF_REGISTRO);
    sp.setParam(QStringLiteral("NO_REGISTRO"), l.NO_REGISTRO);
    sp.setParam(QStringLiteral("NO_CODIGO"), l.NO_CODIGO);
    sp.setParam(QStringLiteral("TRIBUTACAO_BASE25"), d(l.TRIBUTACAO_BASE25));
    sp.setParam(QStringLiteral("TRIBUTACAO_BASE18"), d(l.TRIBUTACAO_BASE18));
    sp.setParam(QStringLiteral("TRIBUTACAO_BASE12"), d(l.TRIBUTACAO_BASE12));
    sp.setParam(QStringLiteral("TRIBUTACAO_BASE07"), d(l.TRIBUTACAO_BASE07));
    sp.setParam(QStringLiteral("TRIBUTACAO_BASEISENTAS"), d(l.TRIBUTACAO_BASEISENTAS));
    sp.setParam(QStringLiteral("TRIBUTACAO_BASEOUTRAS"), d(l.TRIBUTACAO_BASEOUTRAS));
    sp.setParam(QStringLiteral("TRIBUTACAO_BASESUBS"), d(l.TRIBUTACAO_BASESUBS));
    sp.setParam(QStringLiteral("TRIBUTACAO_BASETOTAL"), d(l.TRIBUTACAO_BASETOTAL));
    sp.setParam(QStringLiteral("TRIBUTACAO_VLR25"), d(l.TRIBUTACAO_VLR25));
    sp.setParam(QStringLiteral("TRIBUTACAO_VLR18"), d(l.TRIBUTACAO_VLR18));
    sp.setParam(QStringLiteral("TRIBUTACAO_VLR12"), d(l.TRIBUTACAO_VLR12));
    sp.setParam(QStringLiteral("TRIBUTACAO_VLR07"), d(l.TRIBUTACAO_VLR07));
    sp.setParam(QStringLiteral("TRIBUTACAO_VLRISENTA"), d(l.TRIBUTACAO_VLRISENTAS));
    sp.setParam(QStringLiteral("TRIBUTACAO_VLROUTRAS"), d(l.TRIBUTACAO_VLROUTRAS));
    sp.setParam(QStringLiteral("TRIBUTACAO_VLRSUBS"), d(l.TRIBUTACAO_VLRSUBS));
    sp.setParam(QStringLiteral("TRIBUTACAO_VLRTOTAL"), d(l.TRIBUTACAO_VLRTOTAL));
    sp.setParam(QStringLiteral("TRIBUTACAO_VLRRETIDA"), d(l.TRIBUTACAO_VLRRETIDA));
    sp.setParam(QStringLiteral("ACAO"), QStringLiteral("D"));
    sp.execute();
}

// The invoice's items without a nature take the invoice's, one audited
// change per item.
void atualizarNaturezaItens(db::UnitOfWork& work, int nfRegistro, int noRegistro, int numero,
                            const PedidoAtualizacaoTributacao& pedido)
{
    const QString filtro = QStringLiteral("NF_REGISTRO = :nota and (NO_REGISTRO is null or NO_REGISTRO = 0)");
    const QVariantMap params{{QStringLiteral("nota"), nfRegistro}};
    db::DataSet q;
    q.setSql(QStringLiteral("select IT_NUMERO from NOTASAIDAITENS where ") + filtro);
    q.setParam(QStringLiteral("nota"), nfRegistro);
    q.open();
    QList<QVariantMap> linhas;
    for (q.first(); !q.eof(); q.next())
        linhas.append({{QStringLiteral("NF_REGISTRO"), nfRegistro},
                       {QStringLiteral("IT_NUMERO"), q.field(QStringLiteral("IT_NUMERO")).asInteger()},
                       {QStringLiteral("NO_REGISTRO"), noRegistro}});
    if (linhas.isEmpty())
        return;
    ui::AuditContext audit;
    audit.usuario = pedido.usuario;
    audit.empresa = pedido.empresa;
    audit.maxLog = pedido.maxLog;
    audit.codigo = QString::number(numero);
    ui::gravarLinhasAuditadas(work, QStringLiteral("NOTASAIDAITENS"),
                              {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO")}, filtro, params, linhas,
                              audit);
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

void AcumularItemTributacao(LinhaTributacao& l, const ItemTributacao& it)
{
    Decimal base = it.baseIcms;
    if (it.aliquota == Decimal(25)) {
        l.TRIBUTACAO_BASE25 += it.baseIcms;
        l.TRIBUTACAO_VLR25 += it.icms;
    } else if (it.aliquota == Decimal(18)) {
        l.TRIBUTACAO_BASE18 += it.baseIcms;
        l.TRIBUTACAO_VLR18 += it.icms;
    } else if (it.aliquota == Decimal(12)) {
        l.TRIBUTACAO_BASE12 += it.baseIcms;
        l.TRIBUTACAO_VLR12 += it.icms;
    } else if (it.aliquota == Decimal(7)) {
        l.TRIBUTACAO_BASE07 += it.baseIcms;
        l.TRIBUTACAO_VLR07 += it.icms;
    } else {
        // Exempt and other items carry their subtotal as base, never a value.
        if (it.tipoSituacao == 2) {
            l.TRIBUTACAO_BASEISENTAS += it.subtotal;
            l.TRIBUTACAO_VLRISENTAS = Decimal();
        } else if (it.tipoSituacao == 3) {
            l.TRIBUTACAO_BASEOUTRAS += it.subtotal;
            l.TRIBUTACAO_VLROUTRAS = Decimal();
        }
        base = it.subtotal;
    }
    l.TRIBUTACAO_BASETOTAL += base;
    l.TRIBUTACAO_BASESUBS += it.baseSubs;
    l.TRIBUTACAO_VLRSUBS += it.icmsSubs;
    // The totals the invoice save stores too: the items' ICMS and retained sums.
    l.TRIBUTACAO_VLRTOTAL += it.icms;
    l.TRIBUTACAO_VLRRETIDA += it.retida;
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
    const QList<LinhaSelecao> linhas = lerSelecao(pedido);
    QHash<QString, int> tipos;
    ResultadoAtualizacaoTributacao resultado;
    int i = 0;
    const int total = int(linhas.size());
    while (i < total) {
        if (pedido.continuar && !pedido.continuar(i, total)) {
            resultado.interrompida = true;
            return resultado;
        }
        const LinhaSelecao& primeira = linhas[i];
        int fim = i;
        while (fim < total && linhas[fim].nfRegistro == primeira.nfRegistro)
            ++fim;
        try {
            db::UnitOfWork work;
            for (int k = i; k < fim; ++k)
                if (linhas[k].semProduto)
                    atualizarProdutoItem(pedido.empresa, linhas[k].produto, primeira.nfRegistro);
            // The rows come with the items without a nature of their own
            // first: when the first has one, every row has one and the
            // invoice keeps its summary as it is.
            if (primeira.noRegistroItem == 0) {
                LinhaTributacao l;
                l.NF_REGISTRO = primeira.nfRegistro;
                l.NO_REGISTRO = primeira.noRegistro;
                l.NO_CODIGO = primeira.noCodigo;
                for (int k = i; k < fim; ++k) {
                    ItemTributacao item = linhas[k].item;
                    if (!emBanda(item.aliquota))
                        item.tipoSituacao = tipoDaSituacao(linhas[k].rtIcms, tipos);
                    AcumularItemTributacao(l, item);
                }
                if (l.TRIBUTACAO_BASETOTAL > Decimal()) {
                    gravarLinha(l);
                    ++resultado.resumos;
                    atualizarNaturezaItens(work, primeira.nfRegistro, primeira.noRegistro, primeira.numero, pedido);
                }
            }
            work.commit();
        } catch (const std::exception& e) {
            throw FalhaAtualizacaoTributacao(primeira.nfRegistro, primeira.numero, primeira.serie,
                                             QString::fromUtf8(e.what()));
        }
        ++resultado.notas;
        i = fim;
    }
    if (pedido.continuar)
        pedido.continuar(total, total);
    return resultado;
}

}  // namespace kv::fiscal
