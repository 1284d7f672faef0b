#include "sales/ContractCommissions.h"

#include "common/BusinessLookups.h"
#include "sales/OrderReads.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <QSet>

#include <algorithm>

namespace kv::sales {

namespace {
QDate dataDigitada(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString selecao(int posicao, const ContractCommissionFilter& f)
{
    const QString ve = QStringLiteral("c.VE_REGISTRO%1").arg(posicao);
    QString s = QStringLiteral(
                    "select c.CM_REGISTRO, c.PR_REGISTRO, c.TI_REGISTRO, c.NF_REGISTRO, c.FR_REGISTRO, c.LA_REGISTRO, "
                    "%1 as VE_REGISTRO, c.VE_COMISSAO%2 as VE_COMISSAO, c.CM_VLRTITULO, c.CM_DTACADASTRO, "
                    "c.CM_VLRPRODUTO, p.PR_DESCRICAO, t.TI_BAIXADO, t.TI_DUPLICATA, t.TI_DTABAIXA, n.NF_NUMERO, "
                    "v.VE_CODIGO, v.VE_DESCRICAO, t.CECODEMP, cl.CL_RAZAO, la.LA_COMPLEMENTO "
                    "from COMISSAO c left join PRODUTOS p on p.PR_REGISTRO = c.PR_REGISTRO "
                    "left join CLITITULOS t on t.TI_REGISTRO = c.TI_REGISTRO "
                    "left join NOTASAIDA n on n.NF_REGISTRO = c.NF_REGISTRO "
                    "left join VENDEDORES v on v.VE_REGISTRO = %1 "
                    "left join CLIENTES cl on cl.CFCODIGO = t.CFCODIGO "
                    "left join CLITITAVULSO la on la.LA_REGISTRO = c.LA_REGISTRO")
                    .arg(ve)
                    .arg(posicao);
    QStringList c;
    if (!f.empresa.trimmed().isEmpty())
        c << QStringLiteral("t.CECODEMP = :EMPRESA");
    if (f.vendedor != 0)
        c << ve + QStringLiteral(" = :VENDEDOR");
    static const char* const colunas[] = {nullptr, "t.TI_DTAEMISSAO", "t.TI_DTAVENCIMENTO", "t.TI_DTABAIXA",
                                          "c.CM_DTACADASTRO"};
    if (f.data != ContractCommissionFilter::Data::Nenhuma)
        c << QString::fromLatin1(colunas[int(f.data)]) + QStringLiteral(" between :DATAI and :DATAF");
    if (f.somentePagos)
        c << QStringLiteral("t.TI_BAIXADO = 'S'");
    c << ve + QStringLiteral(" is not null");
    return s + QStringLiteral(" where ") + c.join(QStringLiteral(" and "));
}
}  // namespace

std::optional<QString> ContractCommissions::verificar(const ContractCommissionFilter& f)
{
    if (f.data == ContractCommissionFilter::Data::Nenhuma)
        return std::nullopt;
    if (!dataDigitada(f.dataInicial).isValid())
        return QStringLiteral("Data inicial inválida.");
    if (!dataDigitada(f.dataFinal).isValid())
        return QStringLiteral("Data final inválida.");
    return std::nullopt;
}

ContractCommissions::Statement ContractCommissions::montar(const ContractCommissionFilter& f)
{
    Statement s;
    s.sql = selecao(1, f) + QStringLiteral(" union ") + selecao(2, f) + QStringLiteral(" order by 7, 18, 10");
    if (!f.empresa.trimmed().isEmpty())
        s.params.insert(QStringLiteral("EMPRESA"), f.empresa.trimmed());
    if (f.vendedor != 0)
        s.params.insert(QStringLiteral("VENDEDOR"), f.vendedor);
    if (f.data != ContractCommissionFilter::Data::Nenhuma) {
        // The whole end day counts, whatever time the column holds.
        s.params.insert(QStringLiteral("DATAI"), QDateTime(dataDigitada(f.dataInicial), QTime(0, 0)));
        s.params.insert(QStringLiteral("DATAF"), QDateTime(dataDigitada(f.dataFinal), QTime(23, 59, 59, 999)));
    }
    return s;
}

QList<OrderRow> ContractCommissions::listar(const ContractCommissionFilter& f)
{
    const Statement s = montar(f);
    QList<OrderRow> rows = readRows(s.sql, s.params);
    for (OrderRow& r : rows)
        setDecimal(r, QStringLiteral("VALORCOMISSAO"),
                   decimalOf(r, QStringLiteral("VE_COMISSAO")) * decimalOf(r, QStringLiteral("CM_VLRPRODUTO")) *
                       Decimal::fromUnits(1, 2));
    return rows;
}

ContractCommissionTotals ContractCommissions::totais(const QList<OrderRow>& rows)
{
    ContractCommissionTotals t;
    for (const OrderRow& r : rows) {
        const Decimal v = decimalOf(r, QStringLiteral("VALORCOMISSAO"));
        if (textOf(r, QStringLiteral("TI_BAIXADO")).trimmed() != QLatin1String("S")) {
            ++t.abertos;
            t.valorAbertos = t.valorAbertos + v;
        } else {
            ++t.pagos;
            t.valorPagos = t.valorPagos + v;
        }
    }
    if (!rows.isEmpty()) {
        const Decimal n(qint64(rows.size()));
        t.percentualAbertos = (Decimal(qint64(t.abertos)) * Decimal(100)).divided(n, 2);
        t.percentualPagos = (Decimal(qint64(t.pagos)) * Decimal(100)).divided(n, 2);
    }
    return t;
}

QList<OrderRow> ContractCommissions::vendedores(const QList<OrderRow>& rows)
{
    QList<OrderRow> l;
    QSet<int> vistos;
    for (const OrderRow& r : rows) {
        const int ve = integerOf(r, QStringLiteral("VE_REGISTRO"));
        if (vistos.contains(ve))
            continue;
        vistos.insert(ve);
        l << OrderRow{{QStringLiteral("VE_REGISTRO"), ve},
                      {QStringLiteral("VE_DESCRICAO"), textOf(r, QStringLiteral("VE_DESCRICAO")).trimmed()},
                      {QStringLiteral("VE_CODIGO"), QString::number(integerOf(r, QStringLiteral("VE_CODIGO")))}};
    }
    std::sort(l.begin(), l.end(), [](const OrderRow& a, const OrderRow& b) {
        const int ka = integerOf(a, QStringLiteral("VE_REGISTRO")), kb = integerOf(b, QStringLiteral("VE_REGISTRO"));
        return ka != kb ? ka < kb : textOf(a, QStringLiteral("VE_DESCRICAO")) < textOf(b, QStringLiteral("VE_DESCRICAO"));
    });
    return l;
}

QString ContractCommissions::empresaDigitada(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 0)
        return {};
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

bool ContractCommissions::empresaExiste(const QString& codigo)
{
    return readValue(QStringLiteral("select 1 from EMPRESAS where CECODEMP = :E"), {{QStringLiteral("E"), codigo}})
        .isValid();
}

QString ContractCommissions::razaoDaEmpresa(const QString& codigo)
{
    return RazaoDaEmpresa(codigo).value_or(QString());
}

ui::ReportDocument ContractCommissions::relatorio(const QString& layout, const QList<OrderRow>& rows,
                                                  const QList<OrderRow>& vendedores, const QVariantMap& parametros)
{
    using ui::ReportBand;
    using ui::ReportItem;
    const bool agrupado = layout == QLatin1String("ComissaoContratoAgrupado");
    QList<QVariantMap> linhas;
    for (OrderRow r : rows) {
        // The rows of the seller list, in its order, carry the group's rank.
        int rank = 0;
        for (int i = 0; i < vendedores.size(); ++i)
            if (integerOf(vendedores.at(i), QStringLiteral("VE_REGISTRO")) == integerOf(r, QStringLiteral("VE_REGISTRO")))
                rank = i;
        r.insert(QStringLiteral("RANK"), rank);
        linhas << r;
    }
    if (agrupado)
        std::stable_sort(linhas.begin(), linhas.end(), [](const QVariantMap& a, const QVariantMap& b) {
            return a.value(QStringLiteral("RANK")).toInt() < b.value(QStringLiteral("RANK")).toInt();
        });
    ui::BandedReport r;
    r.title = layout;
    r.pageSize = QSizeF(11 * 300, 8.5 * 300);
    r.source = ui::ReportDataSource::fromRows(linhas);
    r.totals << ui::ReportTotal{QStringLiteral("comissao"), QStringLiteral("VALORCOMISSAO"), {}};
    r.totals << ui::ReportTotal{QStringLiteral("produto"), QStringLiteral("CM_VLRPRODUTO"), {}};
    const QString data = parametros.value(QStringLiteral("Data")).toString();
    const QString usuario = parametros.value(QStringLiteral("Usuario")).toString();
    r.pageHeader << ReportBand(
        170, {ReportItem::label(100, 60, agrupado ? QStringLiteral("Comissões de Contratos por Vendedor")
                                                  : QStringLiteral("Comissões de Contratos"))
                  .size(12)
                  .setBold(),
              ReportItem::label(2500, 60, QStringLiteral("Data: ") + data),
              ReportItem::label(2500, 100, QStringLiteral("Usuário: ") + usuario),
              ReportItem::sys(3000, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha: ")),
              ReportItem::label(100, 150, QStringLiteral("Vendedor")), ReportItem::label(500, 150, QStringLiteral("Cliente")),
              ReportItem::label(1100, 150, QStringLiteral("Data")), ReportItem::label(1300, 150, QStringLiteral("Duplicata")),
              ReportItem::label(1600, 150, QStringLiteral("NF. Número")), ReportItem::label(1850, 150, QStringLiteral("Produto")),
              ReportItem::label(2400, 150, QStringLiteral("Valor Prod.")).aligned(ReportItem::Align::Right, 250),
              ReportItem::label(2700, 150, QStringLiteral("% Comissão")).aligned(ReportItem::Align::Right, 200),
              ReportItem::label(2950, 150, QStringLiteral("Valor Comissão")).aligned(ReportItem::Align::Right, 250)});
    if (agrupado) {
        ui::ReportGroup g;
        g.name = QStringLiteral("vendedor");
        g.field = QStringLiteral("VE_REGISTRO");
        g.header << ReportBand(50, {ReportItem::expr(100, 40, [](const ui::ReportContext& c) {
                                       return QStringLiteral("Vendedor: %1 - %2")
                                           .arg(c.text(QStringLiteral("VE_CODIGO")), c.text(QStringLiteral("VE_DESCRICAO")));
                                   }).setBold()});
        g.footer << ReportBand(60, {ReportItem::label(1850, 40, QStringLiteral("Total do vendedor:")).setBold(),
                                    ReportItem::total(2400, 40, QStringLiteral("produto"), QStringLiteral("###,###,###,##0.00"))
                                        .aligned(ReportItem::Align::Right, 250),
                                    ReportItem::total(2950, 40, QStringLiteral("comissao"), QStringLiteral("###,###,###,##0.00"))
                                        .aligned(ReportItem::Align::Right, 250)});
        r.groups << g;
    }
    r.detail << ReportBand(
        40, {ReportItem::field(100, 30, QStringLiteral("VE_DESCRICAO")), ReportItem::field(500, 30, QStringLiteral("CL_RAZAO")),
             ReportItem::field(1100, 30, QStringLiteral("CM_DTACADASTRO")),
             ReportItem::field(1300, 30, QStringLiteral("TI_DUPLICATA")), ReportItem::field(1600, 30, QStringLiteral("NF_NUMERO")),
             ReportItem::field(1850, 30, QStringLiteral("PR_DESCRICAO")),
             ReportItem::field(2400, 30, QStringLiteral("CM_VLRPRODUTO")).withMask(QStringLiteral("###,###,###,##0.00"))
                 .aligned(ReportItem::Align::Right, 250),
             ReportItem::field(2700, 30, QStringLiteral("VE_COMISSAO")).withMask(QStringLiteral("###,###,###,##0.00"))
                 .aligned(ReportItem::Align::Right, 200),
             ReportItem::field(2950, 30, QStringLiteral("VALORCOMISSAO")).withMask(QStringLiteral("###,###,###,##0.00"))
                 .aligned(ReportItem::Align::Right, 250)});
    r.summary << ReportBand(60, {ReportItem::label(1850, 45, QStringLiteral("Total de comissões:")).setBold(),
                                 ReportItem::total(2950, 45, QStringLiteral("comissao"), QStringLiteral("###,###,###,##0.00"))
                                     .aligned(ReportItem::Align::Right, 250)});
    return r.render();
}

}  // namespace kv::sales
