#include "finance/reports/AnnualPlanning.h"

#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <tuple>

namespace kv::finance::reports {

namespace {

const char* const kMesesPlanejamento[12] = {"OR_JANEIRO", "OR_FEVEREIRO", "OR_MARCO",    "OR_ABRIL",
                                            "OR_MAIO",    "OR_JUNHO",     "OR_JULHO",    "OR_AGOSTO",
                                            "OR_SETEMBRO", "OR_OUTUBRO",  "OR_NOVEMBRO", "OR_DEZEMNBRO"};

QString marcasPlanejamento(const QStringList& valores, const QString& prefixo)
{
    QStringList m;
    for (int i = 0; i < valores.size(); ++i)
        m << QStringLiteral(":%1%2").arg(prefixo).arg(i);
    return m.join(QStringLiteral(", "));
}

void vincularPlanejamento(db::DataSet& q, const QStringList& valores, const QString& prefixo)
{
    for (int i = 0; i < valores.size(); ++i)
        q.setParam(QStringLiteral("%1%2").arg(prefixo).arg(i), valores[i]);
}

class Linhas {
public:
    Linhas(const PlanningChoices& e) : e_(e)
    {
        db::DataSet g(QStringLiteral("SELECT CECODEMP, DS_COD1, DS_DESC1 FROM DESPESAS WHERE DS_COD2 = 0 ORDER BY "
                                     "DS_REGISTRO"));
        g.open();
        for (g.first(); !g.eof(); g.next()) {
            const QString chave = g.field(0).asString().trimmed() + QLatin1Char('|') + QString::number(g.field(1).asInteger());
            if (!grupos_.contains(chave))
                grupos_.insert(chave, g.field(2).asString().trimmed());
            if (!qualquer_.contains(g.field(1).asInteger()))
                qualquer_.insert(g.field(1).asInteger(), g.field(2).asString().trimmed());
        }
        db::DataSet r(QStringLiteral("SELECT CECODEMP, EM_RAZAO FROM EMPRESAS"));
        r.open();
        for (r.first(); !r.eof(); r.next())
            razoes_.insert(r.field(0).asString().trimmed(), r.field(1).asString().trimmed());
    }
    // The line of a query row (its code key, group, item, description, the
    // codes' company and the row's company), made when there is none.
    LinhaPlanejamento& de(const db::DataSet& q)
    {
        const int registro = q.field(QStringLiteral("DS_REGISTRO")).asInteger();
        const int cod1 = q.field(QStringLiteral("DS_COD1")).asInteger();
        const QString empresa = e_.porEmpresa ? q.field(QStringLiteral("EMPRESA")).asString().trimmed() : e_.empresaAtual;
        const QString chave = empresa + QLatin1Char('|') + QString::number(e_.detalhe ? registro : cod1);
        auto it = indice_.constFind(chave);
        if (it != indice_.constEnd())
            return linhas_[*it];
        LinhaPlanejamento l;
        l.registro = registro;
        l.cod1 = cod1;
        l.cod2 = q.field(QStringLiteral("DS_COD2")).asInteger();
        const QString codigos = q.field(QStringLiteral("CODIGOS")).asString().trimmed();
        const QString doGrupo =
            grupos_.value(codigos + QLatin1Char('|') + QString::number(cod1), qualquer_.value(cod1));
        l.grupo = e_.detalhe ? doGrupo : QString();
        l.descricao = e_.detalhe ? q.field(QStringLiteral("DS_DESC1")).asString().trimmed() : doGrupo;
        l.empresa = empresa;
        l.razao = e_.porEmpresa ? razoes_.value(empresa) : e_.razaoAtual;
        indice_.insert(chave, int(linhas_.size()));
        linhas_ << l;
        return linhas_.last();
    }
    QList<LinhaPlanejamento> ordenadas() const
    {
        QList<LinhaPlanejamento> r = linhas_;
        std::stable_sort(r.begin(), r.end(), [](const LinhaPlanejamento& a, const LinhaPlanejamento& b) {
            return std::tie(a.empresa, a.cod1, a.cod2) < std::tie(b.empresa, b.cod1, b.cod2);
        });
        return r;
    }

private:
    const PlanningChoices& e_;
    QHash<QString, QString> grupos_, razoes_;
    QHash<int, QString> qualquer_;
    QHash<QString, int> indice_;
    QList<LinhaPlanejamento> linhas_;
};

}  // namespace

Decimal LinhaPlanejamento::total() const
{
    Decimal t;
    for (const auto& m : meses)
        t += m.value_or(Decimal());
    return t;
}

namespace AnnualPlanning {

QList<LinhaPlanejamento> linhas(const PlanningChoices& e, const ProgressoPlanejamento& progresso)
{
    Linhas l(e);
    if (e.mesFinal < e.mesInicial || e.empresas.isEmpty())
        return {};
    // Actual: the expense lines of the titles issued in each month.
    db::DataSet r(QStringLiteral("SELECT D.DS_REGISTRO, D.DS_COD1, D.DS_COD2, D.DS_DESC1, D.CECODEMP AS CODIGOS, "
                                 "T.CECODEMP AS EMPRESA, SUM(I.IT_VLRTOTAL) AS VALOR FROM FORTITITENS I JOIN "
                                 "FORTITULOS T ON T.TI_REGISTRO = I.TI_REGISTRO JOIN DESPESAS D ON D.DS_REGISTRO = "
                                 "I.DS_REGISTRO WHERE CAST(T.%3 AS DATE) BETWEEN :INICIO AND :FIM AND T.CECODEMP IN "
                                 "(%1) %2 GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 6, 2, 3")
                      .arg(marcasPlanejamento(e.empresas, QStringLiteral("E")),
                           e.abertos && !e.pagamento ? QString() : QStringLiteral("AND T.TI_BAIXADO = 'S'"),
                           e.pagamento ? QStringLiteral("TI_DTABAIXA") : QStringLiteral("TI_DTAEMISSAO")));
    const int total = e.mesFinal - e.mesInicial + 1;
    for (int m = e.mesInicial; m <= e.mesFinal; ++m) {
        const QDate inicio(e.ano, m, 1);
        r.close();
        r.setParam(QStringLiteral("INICIO"), inicio);
        r.setParam(QStringLiteral("FIM"), inicio.addMonths(1).addDays(-1));
        vincularPlanejamento(r, e.empresas, QStringLiteral("E"));
        r.open();
        for (r.first(); !r.eof(); r.next()) {
            LinhaPlanejamento& linha = l.de(r);
            std::optional<Decimal>& mes = linha.meses[m - 1];
            mes = mes.value_or(Decimal()) + r.field(QStringLiteral("VALOR")).asDecimal();
        }
        if (progresso)
            progresso(m - e.mesInicial + 1, total);
    }
    // Budget: the expense budget of the year, of the months.
    QStringList colunas;
    for (int m = e.mesInicial; m <= e.mesFinal; ++m)
        colunas << QStringLiteral("O.%1").arg(QLatin1String(kMesesPlanejamento[m - 1]));
    db::DataSet o(QStringLiteral("SELECT D.DS_REGISTRO, D.DS_COD1, D.DS_COD2, D.DS_DESC1, D.CECODEMP AS CODIGOS, "
                                 "O.CECODEMP AS EMPRESA, %1 FROM ORCAMENTO O JOIN DESPESAS D ON D.DS_REGISTRO = "
                                 "O.DS_REGISTRO WHERE O.OR_TIPO = 'D' AND O.OR_ANO = :ANO AND O.CECODEMP IN (%2) "
                                 "ORDER BY O.CECODEMP")
                      .arg(colunas.join(QStringLiteral(", ")), marcasPlanejamento(e.empresas, QStringLiteral("E"))));
    o.setParam(QStringLiteral("ANO"), e.ano);
    vincularPlanejamento(o, e.empresas, QStringLiteral("E"));
    o.open();
    for (o.first(); !o.eof(); o.next())
        for (int m = e.mesInicial; m <= e.mesFinal; ++m) {
            const auto campo = o.field(QLatin1String(kMesesPlanejamento[m - 1]));
            if (campo.isNull())
                continue;
            LinhaPlanejamento& linha = l.de(o);
            linha.orcamento = linha.orcamento.value_or(Decimal()) + campo.asDecimal();
        }
    return l.ordenadas();
}

ui::ReportDocument relatorio(const PlanningChoices& e, const QList<LinhaPlanejamento>& linhas, const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    const QString mascara = QStringLiteral("#,###,##0.00");
    const auto valor = [&](const std::optional<Decimal>& v) { return v ? ui::formatNumber(*v, mascara) : QString(); };
    QImage logo;
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        logo = QImage();
    }
    // One section per company, each starting on a page of its own.
    QMap<int, QList<QVariantMap>> secoes;
    QStringList ordem;
    for (const LinhaPlanejamento& l : linhas) {
        if (ordem.isEmpty() || ordem.last() != l.empresa)
            ordem << l.empresa;
        QVariantMap m{{QStringLiteral("DS_DESC"), l.grupo},
                      {QStringLiteral("GRUPO"), QString::number(l.cod1) + QLatin1Char('|') + l.grupo},
                      {QStringLiteral("DS_DESC1"), l.descricao},
                      {QStringLiteral("EMPRESA"), l.razao},
                      {QStringLiteral("TOTAL"), ui::formatNumber(l.total(), mascara)},
                      {QStringLiteral("ORCAMENTO"), valor(l.orcamento)},
                      {QStringLiteral("DIFERANCA"), ui::formatNumber(l.diferenca(), mascara)}};
        for (int k = 0; k < 12; ++k)
            m.insert(QStringLiteral("MES%1").arg(k + 1), valor(l.meses[k]));
        secoes[int(ordem.size()) - 1] << m;
    }
    if (ordem.isEmpty())
        secoes[0];
    ui::ReportDocument doc;
    for (auto it = secoes.constBegin(); it != secoes.constEnd(); ++it) {
        const QString razao = it->isEmpty() ? (e.porEmpresa ? QString() : e.razaoAtual)
                                            : it->first().value(QStringLiteral("EMPRESA")).toString();
        ui::BandedReport r;
        r.title = QString::fromUtf8("Despesas e Orçamentos");
        r.pageSize = QSizeF(3508, 2480);
        r.family = QStringLiteral("Liberation Sans");
        r.pointSize = 6.5;
        r.printIfEmpty = true;
        r.source = ui::ReportDataSource::fromRows(*it);
        const double x0 = 80, inicio = 900, largura = 165;
        ReportBand cab(220);
        if (!logo.isNull())
            cab.items << ReportItem::image(QRectF(x0, 10, 220, 160), logo);
        cab.items << ReportItem::label(x0, 90, QString::fromUtf8("Planejamento Orçamentário Anual"))
                         .aligned(ReportItem::Align::Center, 3300)
                         .size(13)
                         .setBold()
                  << ReportItem::sys(3050, 50, ReportItem::SystemValue::PageNumber, QString::fromUtf8("Página: "))
                  << ReportItem::sys(3050, 95, ReportItem::SystemValue::Date, QStringLiteral("Data: "))
                  << ReportItem::label(400, 150, QStringLiteral("Empresa: ") + razao)
                  << ReportItem::label(1800, 150, QString::fromUtf8("Exercício: ") + QString::number(e.ano))
                  << ReportItem::label(3050, 150, QString::fromUtf8("Usuário: ") + usuario);
        r.pageHeader << cab;
        // The headings on the company's first page only.
        ReportBand titulos(110);
        const QStringList meses{QStringLiteral("JAN"), QStringLiteral("FEV"), QStringLiteral("MAR"), QStringLiteral("ABR"),
                                QStringLiteral("MAI"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AGO"),
                                QStringLiteral("SET"), QStringLiteral("OUT"), QStringLiteral("NOV"), QStringLiteral("DEZ"),
                                QStringLiteral("REAL"), QStringLiteral("ORC"), QStringLiteral("DIF")};
        titulos.items << ReportItem::label(x0, 90, QString::fromUtf8("Descrição")).setBold()
                      << ReportItem::label(inicio, 40, QStringLiteral("Realizados")).setBold()
                      << ReportItem::label(inicio + 12 * largura, 40, QStringLiteral("Acumulado")).setBold();
        for (int k = 0; k < 15; ++k)
            titulos.items << ReportItem::label(inicio + k * largura, 90, meses[k])
                                 .aligned(ReportItem::Align::Right, largura - 8)
                                 .setBold();
        titulos.items << ReportItem::line(QPointF(x0, 102), QPointF(inicio + 15 * largura, 102));
        r.titleBands << titulos;
        ui::ReportGroup grupo;
        grupo.name = QStringLiteral("grupo");
        grupo.field = QStringLiteral("GRUPO");
        grupo.header << ReportBand(45, {ReportItem::field(x0, 35, QStringLiteral("DS_DESC")).setBold()});
        r.groups << grupo;
        ReportBand linha(38, {ReportItem::field(x0 + 20, 28, QStringLiteral("DS_DESC1"))});
        const QStringList campos{QStringLiteral("TOTAL"), QStringLiteral("ORCAMENTO"), QStringLiteral("DIFERANCA")};
        for (int k = 0; k < 15; ++k)
            linha.items << ReportItem::field(inicio + k * largura, 28,
                                             k < 12 ? QStringLiteral("MES%1").arg(k + 1) : campos[k - 12])
                               .aligned(ReportItem::Align::Right, largura - 8);
        r.detail << linha;
        const ui::ReportDocument parte = r.render();
        if (doc.pageCount() == 0) {
            doc = parte;
        } else {
            for (int p = 0; p < parte.pageCount(); ++p)
                doc.appendPage(parte.page(p));
        }
    }
    return doc;
}

}  // namespace AnnualPlanning

}  // namespace kv::finance::reports
