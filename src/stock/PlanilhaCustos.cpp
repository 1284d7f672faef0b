#include "stock/PlanilhaCustos.h"

#include "db/RowCursor.h"
#include "ui/NumberMask.h"

namespace kv::stock {

namespace {

using ui::ReportBand;
using ui::ReportItem;

const QString kQtdePlanilha = QStringLiteral("###,##0.000");
const QString kCustoPlanilha = QStringLiteral("#,###,##0.0000");
const QString kTotalPlanilha = QStringLiteral("##,###,##0.0000");

ReportItem naDireita(ReportItem i, double largura)
{
    return i.aligned(ReportItem::Align::Right, largura);
}

}  // namespace

CelulasPlanilha celulasPlanilha(const LinhaPlanilhaCustos& l)
{
    CelulasPlanilha c;
    const Decimal zero;
    if (l.QTDE_ENT != zero || l.CUSTO_ENT != zero) {
        c.entrada = true;
        c.qtdeEntrada = l.QTDE_ENT;
        c.custoEntrada = l.CUSTO_ENT;
        c.totalEntrada = l.CUSTO_TOTAL_ENT;
    }
    if (l.QTDE_SAI != zero || l.CUSTO_SAI != zero) {
        c.saida = true;
        c.qtdeSaida = l.QTDE_SAI;
        c.custoSaida = l.CUSTO_SAI;
        c.totalSaida = l.CUSTO_TOTAL_SAI;
    }
    if (l.SALDO_AJU > zero) {
        c.entrada = true;
        c.qtdeEntrada = l.SALDO_AJU;
        c.custoEntrada = l.CUSTO_AJU;
        c.totalEntrada = l.CUSTO_TOTAL_AJU;
    } else if (l.SALDO_AJU < zero) {
        c.saida = true;
        // Whether the cost of a negative adjustment is kept signed or not,
        // the exit cells show it as an amount.
        const auto positivo = [](const Decimal& v) { return v < Decimal() ? -v : v; };
        c.qtdeSaida = positivo(l.SALDO_AJU);
        c.custoSaida = positivo(l.CUSTO_AJU);
        c.totalSaida = positivo(l.CUSTO_TOTAL_AJU);
    }
    return c;
}

namespace {

// The sheet's statement, its values in `p`.
QString sqlPlanilha(const FiltroPlanilhaCustos& f, QVariantMap& p)
{
    p = {{QStringLiteral("E"), f.empresa.trimmed().left(4)},
         {QStringLiteral("D"), f.divisao},
         {QStringLiteral("P"), f.produto},
         {QStringLiteral("I"), f.dataInicial},
         {QStringLiteral("F"), f.dataFinal}};
    return QStringLiteral("select * from VW_ESTOQUE_MOVIMENTO_002 where CECODEMP = :E and DV_REGISTRO = :D and "
                          "PR_REGISTRO = :P and cast(EM_DATA as date) between :I and :F order by EM_DATA, EM_ID");
}

LinhaPlanilhaCustos lerLinhaPlanilha(const db::RowCursor& c)
{
    const auto d = [&c](const char* campo) { return c.decimal(QLatin1String(campo)); };
    LinhaPlanilhaCustos l;
    l.EM_DATA = c.value(QStringLiteral("EM_DATA")).toDateTime().date();
    l.EMT_DESCRICAO = c.text(QStringLiteral("EMT_DESCRICAO"));
    l.DOCUMENTO = c.text(QStringLiteral("DOCUMENTO"));
    l.TIPO_MOV = c.text(QStringLiteral("TIPO_MOV"));
    l.QTDE_ENT = d("QTDE_ENT");
    l.CUSTO_ENT = d("CUSTO_ENT");
    l.CUSTO_TOTAL_ENT = d("CUSTO_TOTAL_ENT");
    l.QTDE_SAI = d("QTDE_SAI");
    l.CUSTO_SAI = d("CUSTO_SAI");
    l.CUSTO_TOTAL_SAI = d("CUSTO_TOTAL_SAI");
    l.SALDO_AJU = d("SALDO_AJU");
    l.CUSTO_AJU = d("CUSTO_AJU");
    l.CUSTO_TOTAL_AJU = d("CUSTO_TOTAL_AJU");
    l.SALDO_ATU = d("SALDO_ATU");
    l.EM_CUSTO_MEDIO = d("EM_CUSTO_MEDIO");
    return l;
}

// A line as the sheet prints it. An empty cell stays empty: the cells go as
// their printed text.
QVariantMap registroPlanilha(const LinhaPlanilhaCustos& l)
{
    const CelulasPlanilha e = celulasPlanilha(l);
    const auto celula = [](bool mostra, const Decimal& v, const QString& mascara) {
        return mostra ? ui::formatNumber(v, mascara) : QString();
    };
    return {{QStringLiteral("EM_DATA"), l.EM_DATA.toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("EMT_DESCRICAO"), l.EMT_DESCRICAO},
            {QStringLiteral("DOCUMENTO"), l.DOCUMENTO},
            {QStringLiteral("qe"), celula(e.entrada, e.qtdeEntrada, kQtdePlanilha)},
            {QStringLiteral("ce"), celula(e.entrada, e.custoEntrada, kCustoPlanilha)},
            {QStringLiteral("te"), celula(e.entrada, e.totalEntrada, kTotalPlanilha)},
            {QStringLiteral("qs"), celula(e.saida, e.qtdeSaida, kQtdePlanilha)},
            {QStringLiteral("cs"), celula(e.saida, e.custoSaida, kCustoPlanilha)},
            {QStringLiteral("ts"), celula(e.saida, e.totalSaida, kTotalPlanilha)},
            {QStringLiteral("SALDO_ATU"), l.SALDO_ATU.toString(4)},
            {QStringLiteral("EM_CUSTO_MEDIO"), l.EM_CUSTO_MEDIO.toString(4)},
            {QStringLiteral("total"), (l.SALDO_ATU * l.EM_CUSTO_MEDIO).toString(8)}};
}

}  // namespace

QList<LinhaPlanilhaCustos> linhasPlanilhaCustos(const FiltroPlanilhaCustos& f)
{
    QVariantMap p;
    const QString sql = sqlPlanilha(f, p);
    return db::lerTodas(sql, p, &lerLinhaPlanilha);
}

std::shared_ptr<ui::ReportDataSource> fontePlanilhaCustos(const FiltroPlanilhaCustos& f)
{
    QVariantMap p;
    const QString sql = sqlPlanilha(f, p);
    return ui::ReportDataSource::fromCursor(std::make_shared<db::RowCursor>(sql, p), [](const db::RowCursor& c) {
        return registroPlanilha(lerLinhaPlanilha(c));
    });
}

ui::BandedReport relatorioPlanilhaCustos(const QList<LinhaPlanilhaCustos>& linhas, const CabecalhoPlanilha& c)
{
    QList<QVariantMap> rows;
    for (const LinhaPlanilhaCustos& l : linhas)
        rows << registroPlanilha(l);
    return relatorioPlanilhaCustos(ui::ReportDataSource::fromRows(rows), c);
}

ui::BandedReport relatorioPlanilhaCustos(std::shared_ptr<ui::ReportDataSource> fonte, const CabecalhoPlanilha& c)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Planilha de Custos de Produto");
    r.family = QStringLiteral("Liberation Sans");
    r.pageSize = QSizeF(3508, 2480);
    r.printIfEmpty = true;
    r.source = std::move(fonte);
    ReportBand cab(
        430, {ReportItem::label(330, 80, QStringLiteral("Planilha de Custos de Produto")).size(12).setBold(),
              ReportItem::label(330, 150, QStringLiteral("Empresa:")).setBold(),
              ReportItem::label(520, 150, c.empresa),
              ReportItem::label(330, 200, QStringLiteral("Divisão:")).setBold(),
              ReportItem::label(520, 200, c.divisao),
              ReportItem::label(330, 250, QStringLiteral("Período:")).setBold(),
              ReportItem::label(520, 250, c.periodo),
              naDireita(ReportItem::sys(2708, 150, ReportItem::SystemValue::DateTime, QStringLiteral("Emissão: ")),
                        700),
              naDireita(ReportItem::label(2708, 200, c.usuario), 700),
              ReportItem::rect(QRectF(100, 280, 3308, 130)),
              ReportItem::label(115, 315, QStringLiteral("Mensagem")).setBold(),
              ReportItem::label(115, 360, c.mensagem)});
    if (!c.logotipo.isNull())
        cab.items << ReportItem::image(QRectF(100, 30, 200, 200), c.logotipo);
    r.pageHeader << cab;
    // Right ends of the number columns: entries, exits, then the balance.
    const double fins[] = {1260, 1510, 1790, 2040, 2290, 2570, 2830, 3110, 3408};
    const char* campos[] = {"qe", "ce", "te", "qs", "cs", "ts", "SALDO_ATU", "EM_CUSTO_MEDIO", "total"};
    const char* titulos[] = {"Qtde.", "Custo", "Custo Total", "Qtde.", "Custo", "Custo Total", "Saldo",
                             "Custo Médio", "Custo Total"};
    // The entry and exit cells come formatted; the balance columns by mask.
    const QString mascaras[] = {{}, {}, {}, {}, {}, {}, QStringLiteral("###,###,##0.000"),
                                QStringLiteral("###,###,##0.0000"), QStringLiteral("###,###,###,##0.0000")};
    ReportBand colunas(110, {ReportItem::label(100, 40, c.produto).setBold(),
                             ReportItem::label(1400, 40, QStringLiteral("Entradas")).setBold(),
                             ReportItem::label(2160, 40, QStringLiteral("Saídas")).setBold(),
                             ReportItem::label(3050, 40, QStringLiteral("Saldo")).setBold(),
                             ReportItem::label(100, 90, QStringLiteral("Data")).setBold(),
                             ReportItem::label(300, 90, QStringLiteral("Movimentação")).setBold(),
                             ReportItem::label(920, 90, QStringLiteral("N.Fiscal")).setBold(),
                             ReportItem::line(QPointF(100, 102), QPointF(3408, 102))});
    ReportBand linha(42, {ReportItem::field(100, 32, QStringLiteral("EM_DATA")),
                          ReportItem::field(300, 32, QStringLiteral("EMT_DESCRICAO")),
                          ReportItem::field(920, 32, QStringLiteral("DOCUMENTO"))});
    for (int i = 0; i < 9; ++i) {
        const double largura = i >= 6 ? 250 : 240;
        colunas.items << naDireita(
            ReportItem::label(fins[i] - largura, 90, QString::fromUtf8(titulos[i])).setBold(), largura);
        ReportItem campo = ReportItem::field(fins[i] - largura, 32, QString::fromLatin1(campos[i]));
        if (i >= 6)
            campo.withMask(mascaras[i]);
        linha.items << naDireita(campo, largura);
    }
    r.columnHeader << colunas;
    r.detail << linha;
    r.pageFooter << ReportBand(
        60, {ReportItem::line(QPointF(100, 5), QPointF(3408, 5)), ReportItem::label(100, 45, c.processado),
             naDireita(ReportItem::sys(2908, 45, ReportItem::SystemValue::PageOfPages, QStringLiteral("FL.: ")), 500)});
    return r;
}

}  // namespace kv::stock
