#include "finance/bank/SettledPayablesListing.h"

#include "finance/bank/BankSql.h"
#include "db/Statement.h"
#include "platform/ConversionError.h"
#include "ui/BandedReport.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

std::optional<SettledPayablesListing::TipoTitulo> SettledPayablesListing::tipo(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool numero = false;
    const int n = t.toInt(&numero);
    if (!numero)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(t).toStdString());
    const QString codigo = QString::number(n).rightJustified(4, QLatin1Char('0'));
    QSqlQuery q =
        consultar(QStringLiteral("select first 1 TP_DESCRICAO from TIPOS where TP_CODIGO = :CODIGO"),
                  {{QStringLiteral("CODIGO"), codigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return TipoTitulo{codigo, q.value(0).toString().trimmed()};
}

std::optional<SettledPayablesListing::TipoTitulo> SettledPayablesListing::tipoPorRegistro(int registro)
{
    QSqlQuery q =
        consultar(QStringLiteral("select TP_CODIGO, TP_DESCRICAO from TIPOS where TP_REGISTRO = :CHAVE"),
                  {{QStringLiteral("CHAVE"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    return TipoTitulo{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

QList<SettledPayablesListing::Linha> SettledPayablesListing::linhas(const Pedido& p)
{
    QVariantMap v{{QStringLiteral("INICIO"), p.inicio},
                  {QStringLiteral("FIM"), p.fim},
                  {QStringLiteral("CONTA"), p.conta.trimmed()},
                  {QStringLiteral("TIPO"), p.tipo.trimmed()}};
    QStringList condicoes{QStringLiteral("T.TI_DTABAIXA between :INICIO and :FIM")};
    if (!p.conta.trimmed().isEmpty()) {
        condicoes << QStringLiteral("C.CT_CODIGO = :CONTA");
    } else {
        const QString empresas = condicaoEmpresasDoUsuario(QStringLiteral("T.CECODEMP"), v);
        if (!empresas.isEmpty())
            condicoes << empresas;
    }
    if (!p.tipo.trimmed().isEmpty())
        condicoes << QStringLiteral("TP.TP_CODIGO = :TIPO");
    QSqlQuery q = consultar(
        QStringLiteral(
            "select T.TI_REGISTRO, T.TI_DTABAIXA, D.DS_DESC1, T.TI_CHEQUE, T.CECODEMP, T.TI_OBSERVACAO1, "
            "cast(I.IT_VLRTOTAL as numeric(18,4)), T.CT_REGISTRO, "
            "(select first 1 M.MB_DATAEFETIVA from BANCOMOV M "
            "  where upper(M.MB_DOCUMENTO) = upper(T.TI_CHEQUE) and M.CT_REGISTRO = T.CT_REGISTRO "
            "    and M.MB_DATALACTO between :INICIO and :FIM order by M.MB_REGISTRO) "
            "from FORTITULOS T left join FORTITITENS I on I.TI_REGISTRO = T.TI_REGISTRO "
            "left join DESPESAS D on D.DS_REGISTRO = I.DS_REGISTRO "
            "left join CONTAS C on C.CT_REGISTRO = T.CT_REGISTRO "
            "left join TIPOS TP on TP.TP_REGISTRO = T.TP_REGISTRO where ") +
            condicoes.join(QStringLiteral(" and ")) +
            QStringLiteral(" order by T.TI_CHEQUE, T.TI_REGISTRO, I.IT_REGISTRO"),
        v);
    QList<Linha> r;
    while (db::nextRow(q))
        r.append({q.value(0).toInt(), q.value(1).toDate(), q.value(8).toDate(),
                  q.value(2).toString().trimmed(), q.value(3).toString().trimmed(),
                  q.value(4).toString().trimmed(), q.value(5).toString().trimmed(),
                  q.value(6).isNull() ? Decimal() : Decimal::fromString(q.value(6).toString())});
    return r;
}

ui::ReportDocument SettledPayablesListing::relatorio(const QList<Linha>& linhas, const Cabecalho& c)
{
    using ui::ReportBand;
    using ui::ReportItem;
    using Align = ui::ReportItem::Align;
    ui::BandedReport r;
    r.title = QStringLiteral("Listagem de Lançamentos");
    r.date = c.emissao;
    QList<QVariantMap> rows;
    for (const Linha& l : linhas)
        rows << QVariantMap{{QStringLiteral("TI_REGISTRO"), QString::number(l.titulo)},
                            {QStringLiteral("TI_DTABAIXA"), l.baixa.toString(QStringLiteral("dd/MM/yyyy"))},
                            {QStringLiteral("EFETIVA"), l.compensacao.toString(QStringLiteral("dd/MM/yyyy"))},
                            {QStringLiteral("DS_DESC1"), l.despesa},
                            {QStringLiteral("TI_CHEQUE"), l.cheque},
                            {QStringLiteral("CECODEMP"), l.empresa},
                            {QStringLiteral("TI_OBSERVACAO1"), l.observacao},
                            {QStringLiteral("IT_VLRTOTAL"), QVariant::fromValue(l.valor)}};
    r.source = ui::ReportDataSource::fromRows(rows);
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("IT_VLRTOTAL"), {}};
    QList<ReportItem> cabecalho{
        ReportItem::label(100, 60, QStringLiteral("Listagem de Lançamentos")).size(12).setBold(),
        ReportItem::sys(1950, 60, ReportItem::SystemValue::Date, QStringLiteral("Emissão: ")),
        ReportItem::sys(1950, 100, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha:      ")),
        ReportItem::label(1950, 140, QStringLiteral("Usuário:") + c.usuario),
        ReportItem::label(100, 110, QStringLiteral("Período: %1 a %2").arg(c.periodoInicial, c.periodoFinal)),
        ReportItem::label(100, 150, QStringLiteral("Conta: ") + c.conta),
        ReportItem::label(100, 190, QStringLiteral("Tipo: ") + c.tipo),
        ReportItem::line({100, 210}, {2380, 210})};
    if (!c.logo.isNull())
        cabecalho << ReportItem::image(QRectF(1300, 10, 300, 130), c.logo);
    for (const auto& [x, t] : QList<std::pair<double, QString>>{{100, QStringLiteral("Lcto.")},
                                                                {250, QStringLiteral("Dt. Movto.")},
                                                                {480, QStringLiteral("Dt. Efetiva")},
                                                                {710, QStringLiteral("Histórico")},
                                                                {1200, QStringLiteral("Documento")},
                                                                {1450, QStringLiteral("Empresa")},
                                                                {1620, QStringLiteral("Referência")}})
        cabecalho << ReportItem::label(x, 245, t).setBold();
    cabecalho << ReportItem::label(2080, 245, QStringLiteral("Valor")).aligned(Align::Right, 300).setBold()
              << ReportItem::line({100, 260}, {2380, 260});
    r.pageHeader << ReportBand(270, cabecalho);
    r.pageFooter << ReportBand(60, {ReportItem::label(100, 40,
                                                      QStringLiteral("Este é um relatório extraído dos "
                                                                     "lançamentos da movimentação de contas "
                                                                     "a pagar e receber."))
                                        .size(7)});
    ui::ReportGroup cheque;
    cheque.name = QStringLiteral("cheque");
    cheque.field = QStringLiteral("TI_CHEQUE");
    cheque.footer << ReportBand(
        55, {ReportItem::label(1450, 35, QStringLiteral("Total do documento ")).setBold(),
             ReportItem::total(2080, 35, QStringLiteral("valor"), QStringLiteral("#,##0.00"))
                 .aligned(Align::Right, 300)
                 .setBold()});
    r.groups << cheque;
    r.detail << ReportBand(40, {ReportItem::field(100, 30, QStringLiteral("TI_REGISTRO")),
                                ReportItem::field(250, 30, QStringLiteral("TI_DTABAIXA")),
                                ReportItem::field(480, 30, QStringLiteral("EFETIVA")),
                                ReportItem::field(710, 30, QStringLiteral("DS_DESC1")),
                                ReportItem::field(1200, 30, QStringLiteral("TI_CHEQUE")),
                                ReportItem::field(1450, 30, QStringLiteral("CECODEMP")),
                                ReportItem::field(1620, 30, QStringLiteral("TI_OBSERVACAO1")),
                                ReportItem::field(2080, 30, QStringLiteral("IT_VLRTOTAL"))
                                    .withMask(QStringLiteral("#,##0.00"))
                                    .aligned(Align::Right, 300)});
    return r.render();
}

}  // namespace kv::finance::bank
