#include "stock/ExtratoEstoque.h"

#include "db/DataSet.h"
#include "db/ListaChaves.h"
#include "stock/ColunasProduto.h"
#include "ui/NumberMask.h"

namespace kv::stock {

namespace {

QDate dataDoRelatorioExtrato(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

const QString kValorExtrato = QStringLiteral("#,##0.00");

}  // namespace

std::optional<RecusaExtratoEstoque> ExtratoEstoque::verificar(const FiltroExtratoEstoque& f)
{
    const QDate i = dataDoRelatorioExtrato(f.dataInicial), fim = dataDoRelatorioExtrato(f.dataFinal);
    if (!i.isValid())
        return RecusaExtratoEstoque{QStringLiteral("Data inicial inválida."), QStringLiteral("MaDataI")};
    if (!fim.isValid())
        return RecusaExtratoEstoque{QStringLiteral("Data final inválida."), QStringLiteral("MaDataF")};
    if (i > fim)
        return RecusaExtratoEstoque{QStringLiteral("Data inicial deve ser maior ou igual a data final."),
                                    QStringLiteral("MaDataF"), true};
    return std::nullopt;
}

QList<ProdutoExtrato> ExtratoEstoque::produtos(const FiltroExtratoEstoque& f)
{
    const QString coluna = ColunaCodigoProduto(f.coluna);
    QVariantMap p;
    QString daLista;
    if (!f.produtos.isEmpty()) {
        QVariantList chaves;
        for (int k : f.produtos)
            chaves << k;
        daLista = QStringLiteral(" and ") +
                  db::CondicaoEmLista(QStringLiteral("P.PR_REGISTRO"), chaves, QStringLiteral("P"), p);
    }
    // A company that shares another's product register moves products of
    // that register: its statement lists its own products and every product
    // its movements name, each under the company whose stock it shows.
    QString sql;
    const QString empresa = f.empresa.trimmed().left(4);
    if (!empresa.isEmpty()) {
        p.insert(QStringLiteral("E"), empresa);
        sql = QStringLiteral(
                  "select P.PR_REGISTRO, P.PR_DESCRICAO, cast(:E as varchar(4)) as CECODEMP, P.%1 as "
                  "CODIGO from PRODUTOS P where (P.CECODEMP = :E or exists (select 1 from SALDOESTOQUE S "
                  "where S.PR_REGISTRO = P.PR_REGISTRO and S.CECODEMP = :E))%2 order by 4")
                  .arg(coluna, daLista);
    } else {
        sql = QStringLiteral(
                  "select P.PR_REGISTRO, P.PR_DESCRICAO, P.CECODEMP, P.%1 as CODIGO from PRODUTOS P "
                  "where 1 = 1%2 union select distinct P.PR_REGISTRO, P.PR_DESCRICAO, S.CECODEMP, P.%1 "
                  "from SALDOESTOQUE S join PRODUTOS P on P.PR_REGISTRO = S.PR_REGISTRO where "
                  "S.CECODEMP is not null%2 order by 3, 4")
                  .arg(coluna, daLista);
    }
    db::DataSet q(sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    QList<ProdutoExtrato> lista;
    db::DataSet saldo(QStringLiteral("select QTDE, VALOR from SP_SALDO_PRODUTO_EMPRESA(:P, :E, :D)"));
    const QDate anterior = dataDoRelatorioExtrato(f.dataInicial).addDays(-1);
    for (q.first(); !q.eof(); q.next()) {
        ProdutoExtrato e;
        e.PR_REGISTRO = int(q.field(QStringLiteral("PR_REGISTRO")).asInteger());
        e.CECODEMP = q.field(QStringLiteral("CECODEMP")).asString().trimmed();
        e.Codigo = q.field(QStringLiteral("CODIGO")).asString().trimmed();
        e.PR_DESCRICAO = q.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed();
        saldo.close();
        saldo.setParam(QStringLiteral("P"), e.PR_REGISTRO);
        saldo.setParam(QStringLiteral("E"), e.CECODEMP);
        saldo.setParam(QStringLiteral("D"), QDateTime(anterior, QTime(0, 0)));
        saldo.open();
        if (!saldo.isEmpty()) {
            e.Qtde = saldo.field(QStringLiteral("QTDE")).asDecimal();
            e.valor = saldo.field(QStringLiteral("VALOR")).asDecimal();
        }
        lista << e;
    }
    return lista;
}

QList<MovimentoExtrato> ExtratoEstoque::movimentos(const FiltroExtratoEstoque& f, const ProdutoExtrato& p)
{
    db::DataSet q(QStringLiteral("select SE_DATA, SE_QTDE, SE_VALOR, OS_CODIGO, OS_DESCRICAO, ORIGEM, DOCUMENTO "
                                 "from VW_EXTRATOESTOQUE where PR_REGISTRO = :P and CECODEMP = :E and "
                                 "cast(SE_DATA as date) between :I and :F order by SE_DATA, OS_REGISTRO"));
    q.setParam(QStringLiteral("P"), p.PR_REGISTRO);
    q.setParam(QStringLiteral("E"), p.CECODEMP);
    q.setParam(QStringLiteral("I"), dataDoRelatorioExtrato(f.dataInicial));
    q.setParam(QStringLiteral("F"), dataDoRelatorioExtrato(f.dataFinal));
    q.open();
    QList<MovimentoExtrato> lista;
    for (q.first(); !q.eof(); q.next()) {
        MovimentoExtrato m;
        m.SE_DATA = q.field(QStringLiteral("SE_DATA")).asDateTime();
        m.OS_CODIGO = int(q.field(QStringLiteral("OS_CODIGO")).asInteger());
        m.OS_DESCRICAO = q.field(QStringLiteral("OS_DESCRICAO")).asString().trimmed();
        m.ORIGEM = q.field(QStringLiteral("ORIGEM")).asString().trimmed();
        m.DOCUMENTO = q.field(QStringLiteral("DOCUMENTO")).asString().trimmed();
        m.SE_QTDE = q.field(QStringLiteral("SE_QTDE")).asDecimal();
        m.se_qtde2 = m.OS_CODIGO >= 200 && m.OS_CODIGO <= 299 ? -m.SE_QTDE : m.SE_QTDE;
        m.SE_VALOR = q.field(QStringLiteral("SE_VALOR")).asDecimal();
        lista << m;
    }
    return lista;
}

QString ExtratoEstoque::quantidadeTexto(const Decimal& q)
{
    QString t = ui::formatNumber(q, kValorExtrato);
    const int ponto = int(t.indexOf(QLatin1Char('.')));
    if (ponto > 0)
        t.remove(ponto, 1);
    return t;
}

ui::BandedReport ExtratoEstoque::relatorio(const FiltroExtratoEstoque& f, const QList<ProdutoExtrato>& produtos,
                                           const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    QList<QVariantMap> rows;
    for (const ProdutoExtrato& p : produtos)
        rows << QVariantMap{{QStringLiteral("PR_REGISTRO"), p.PR_REGISTRO},
                            {QStringLiteral("CECODEMP"), p.CECODEMP},
                            {QStringLiteral("Codigo"), p.Codigo},
                            {QStringLiteral("PR_DESCRICAO"), p.PR_DESCRICAO},
                            {QStringLiteral("Quantidade"), quantidadeTexto(p.Qtde)},
                            {QStringLiteral("valor"), ui::formatNumber(p.valor, kValorExtrato)}};
    ui::BandedReport r;
    r.title = QStringLiteral("Extrato de Estoque");
    r.family = QStringLiteral("Liberation Sans");
    // A4 at 300 units an inch, turned on its side for the landscape layout.
    const double largura = f.paisagem ? 3508 : 2480;
    r.pageSize = f.paisagem ? QSizeF(3508, 2480) : QSizeF(2480, 3508);
    r.source = ui::ReportDataSource::fromRows(rows);
    const double direita = largura - 100;
    const auto dir = [](ReportItem i, double w) { return i.aligned(ReportItem::Align::Right, w); };
    r.pageHeader << ReportBand(
        240, {ReportItem::label(100, 70, QStringLiteral("Extrato de Estoque")).size(12).setBold(),
              ReportItem::label(100, 130, QStringLiteral("Período : ") + f.dataInicial.trimmed() +
                                              QStringLiteral(" a ") + f.dataFinal.trimmed()),
              ReportItem::sys(direita - 500, 70, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
              ReportItem::sys(direita - 500, 130, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
              ReportItem::label(direita - 500, 190, QStringLiteral("Usuário : ") + usuario),
              ReportItem::line(QPointF(100, 220), QPointF(direita, 220))});
    const double colQtde = direita - 900, colValor = direita - 500, colTotal = direita - 100;
    r.detail << ReportBand(
        110, {ReportItem::field(100, 50, QStringLiteral("CECODEMP")).setBold(),
              ReportItem::field(250, 50, QStringLiteral("Codigo")).setBold(),
              ReportItem::field(600, 50, QStringLiteral("PR_DESCRICAO")).setBold(),
              ReportItem::label(600, 100, QStringLiteral("Saldo Anterior:")),
              dir(ReportItem::field(colQtde, 100, QStringLiteral("Quantidade")), 300),
              dir(ReportItem::field(colTotal, 100, QStringLiteral("valor")), 400)});
    ui::ReportSubDetail sub;
    const FiltroExtratoEstoque filtro = f;
    sub.rows = [filtro](const ui::ReportContext& c) {
        ProdutoExtrato p;
        p.PR_REGISTRO = c.value(QStringLiteral("PR_REGISTRO")).toInt();
        p.CECODEMP = c.value(QStringLiteral("CECODEMP")).toString();
        QList<QVariantMap> linhas;
        for (const MovimentoExtrato& m : ExtratoEstoque::movimentos(filtro, p))
            linhas << QVariantMap{{QStringLiteral("se_data2"), m.SE_DATA.toString(QStringLiteral("dd/MM/yyyy"))},
                                  {QStringLiteral("OS_CODIGO"), QString::number(m.OS_CODIGO)},
                                  {QStringLiteral("OS_DESCRICAO"), m.OS_DESCRICAO},
                                  {QStringLiteral("ORIGEM"), m.ORIGEM},
                                  {QStringLiteral("DOCUMENTO"), m.DOCUMENTO},
                                  {QStringLiteral("se_qtde2"), ui::formatNumber(m.se_qtde2, kValorExtrato)},
                                  {QStringLiteral("SE_VALOR"), ui::formatNumber(m.SE_VALOR, kValorExtrato)}};
        return ui::ReportDataSource::fromRows(linhas);
    };
    sub.header << ReportBand(45, {ReportItem::label(250, 35, QStringLiteral("Data")).setBold(),
                                  ReportItem::label(500, 35, QStringLiteral("Operação")).setBold(),
                                  ReportItem::label(1400, 35, QStringLiteral("Origem")).setBold(),
                                  ReportItem::label(1900, 35, QStringLiteral("Documento")).setBold(),
                                  dir(ReportItem::label(colQtde, 35, QStringLiteral("Quantidade")).setBold(), 300),
                                  dir(ReportItem::label(colValor, 35, QStringLiteral("Valor Unit.")).setBold(), 300)});
    sub.detail << ReportBand(42, {ReportItem::field(250, 32, QStringLiteral("se_data2")),
                                  ReportItem::field(500, 32, QStringLiteral("OS_CODIGO")),
                                  ReportItem::field(620, 32, QStringLiteral("OS_DESCRICAO")),
                                  ReportItem::field(1400, 32, QStringLiteral("ORIGEM")),
                                  ReportItem::field(1900, 32, QStringLiteral("DOCUMENTO")),
                                  dir(ReportItem::field(colQtde, 32, QStringLiteral("se_qtde2")), 300),
                                  dir(ReportItem::field(colValor, 32, QStringLiteral("SE_VALOR")), 300)});
    sub.footer << ReportBand(20, {ReportItem::line(QPointF(100, 10), QPointF(direita, 10))});
    r.subDetails << sub;
    return r;
}

}  // namespace kv::stock
