#include "finance/payables/PayablesLandscapeReport.h"

#include "finance/payables/PayablesReportBands.h"
#include "finance/payables/PayablesTitlesQuery.h"
#include "ui/BandedReport.h"

namespace kv::finance::payables {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;
using Sel = PayablesReportFilter::Selection;
namespace B = PayablesReportBands;

// A4 landscape.
constexpr double kLarguraPaisagem = 3508;
constexpr double kAlturaPaisagem = 2480;

}  // namespace

QList<PayablesReportTitle> PayablesLandscapeReport::titulos(const PayablesReportFilter& f, const QDate& hoje)
{
    QList<PayablesReportTitle> t =
        PayablesReportTitle::agrupar(PayablesTitlesQuery::linhas(PayablesTitlesQuery::montarSqlTitulos(f)));
    classificar(t, hoje);
    return t;
}

void PayablesLandscapeReport::classificar(QList<PayablesReportTitle>& titulos, const QDate& hoje)
{
    for (PayablesReportTitle& t : titulos) {
        const QString baixado = t.primeira.value(QStringLiteral("TI_BAIXADO")).toString().trimmed();
        if (baixado == QLatin1String("S")) {
            t.pago = t.total;
            t.acrescimos = PayablesReportSql::valor(t.primeira, "TI_VLRJUROS") +
                           PayablesReportSql::valor(t.primeira, "TI_VLRMULTA");
            t.descontos = PayablesReportSql::valor(t.primeira, "TI_VLRDESCONTO");
        } else if (baixado == QLatin1String("N")) {
            const QDate vencimento = t.primeira.value(QStringLiteral("TI_DTAVENCIMENTO")).toDate();
            if (vencimento.isValid() && vencimento <= hoje)
                t.atraso = t.total;
            else
                t.aberto = t.total;
        }
    }
}

QString PayablesLandscapeReport::textoDespesas(const PayablesReportTitle& titulo)
{
    QStringList linhas;
    for (const QVariantMap& l : titulo.todas()) {
        const QString valor =
            B::formatar(PayablesReportSql::valor(l, "IT_VLRTOTAL"), QStringLiteral("#,0.00"));
        QString descricao = QLatin1Char(' ') + l.value(QStringLiteral("IT_DESCRICAO")).toString();
        if (46 - descricao.size() - valor.size() > 0)
            descricao = descricao.leftJustified(46 - valor.size(), QLatin1Char(' '));
        else
            descricao = descricao.left(44 - valor.size()) + QLatin1Char(' ');
        linhas << descricao + valor;
    }
    return linhas.join(QLatin1Char('\n')) + QStringLiteral("\n          Total ----->     ") +
           B::formatar(titulo.total, QStringLiteral("#,###,##0.00"));
}

ui::ReportDocument PayablesLandscapeReport::relatorio(const QList<PayablesReportTitle>& titulos,
                                                      const PayablesReportFilter& f,
                                                      const PayablesReportHeader& c)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Relatório Títulos a Pagar - PAISAGEM");
    r.pageSize = QSizeF(kLarguraPaisagem, kAlturaPaisagem);
    r.date = c.emissao;
    const double direita = kLarguraPaisagem - 150;

    QList<QVariantMap> rows;
    for (const PayablesReportTitle& t : titulos) {
        QVariantMap m = t.primeira;
        m.insert(QStringLiteral("DESPESAS"), textoDespesas(t));
        m.insert(QStringLiteral("TOTAL"), QVariant::fromValue(t.total));
        m.insert(QStringLiteral("PAGO"), QVariant::fromValue(t.pago));
        m.insert(QStringLiteral("ACRESC"), QVariant::fromValue(t.acrescimos));
        m.insert(QStringLiteral("DESC"), QVariant::fromValue(t.descontos));
        m.insert(QStringLiteral("ATRASO"), QVariant::fromValue(t.atraso));
        m.insert(QStringLiteral("ABERTO"), QVariant::fromValue(t.aberto));
        m.insert(QStringLiteral("DIA"), t.primeira.value(f.colunaData()));
        rows << m;
    }
    r.source = ui::ReportDataSource::fromRows(rows);
    for (const char* n : {"TOTAL", "PAGO", "ACRESC", "DESC", "ATRASO", "ABERTO"})
        r.totals << ui::ReportTotal{QString::fromLatin1(n), QString::fromLatin1(n), {}};

    QList<ReportItem> cabecalho{
        ReportItem::label(450, 60, c.empresa).size(10).setBold(),
        ReportItem::label(1300, 60, QStringLiteral("Relatório de Títulos (Contas a Pagar)"))
            .size(11)
            .setBold(),
        ReportItem::sys(direita - 500, 60, ReportItem::SystemValue::Date, QStringLiteral("Emissão: ")),
        ReportItem::label(direita - 500, 100, QStringLiteral("Usuário:") + c.usuario),
        ReportItem::sys(direita - 500, 140, ReportItem::SystemValue::PageNumber,
                        QStringLiteral("Folha:      ")),
        ReportItem::label(100, 200, QStringLiteral("Período :")).setBold(),
        ReportItem::label(300, 200, f.textoPeriodo()),
        ReportItem::label(1300, 200, f.textoOrdem()),
        ReportItem::line({100, 215}, {direita, 215})};
    if (!c.logo.isNull())
        cabecalho << ReportItem::image(QRectF(100, 10, 300, 160), c.logo);
    r.pageHeader << ReportBand(225, cabecalho);

    QList<ReportItem> colunas;
    auto coluna = [&](double x, const char* cima, const char* baixo) {
        colunas << ReportItem::label(x, 30, QString::fromUtf8(cima)).setBold();
        if (baixo)
            colunas << ReportItem::label(x, 65, QString::fromUtf8(baixo)).setBold();
    };
    coluna(100, "Documento", "Parcela");
    coluna(380, "Emissão", nullptr);
    coluna(640, "Fornecedor", nullptr);
    coluna(1250, "Vencimento", "Pagamento");
    coluna(1480, "Cheque/Banco", nullptr);
    coluna(1850, "Centro de Custo/Tipo/Observação", nullptr);
    coluna(2400, "Despesa", nullptr);
    colunas
        << ReportItem::label(direita - 300, 30, QStringLiteral("Valor")).aligned(Align::Right, 300).setBold()
        << ReportItem::line({100, 80}, {direita, 80});
    r.columnHeader << ReportBand(90, colunas);

    auto linhaTotal = [&](const QString& rotulo) {
        return ReportBand(50, {ReportItem::label(2400, 35, rotulo).setBold(),
                               ReportItem::total(direita - 400, 35, QStringLiteral("TOTAL"), B::kMascara)
                                   .aligned(Align::Right, 400)
                                   .setBold()});
    };
    ui::ReportGroup fornecedor;
    fornecedor.name = QStringLiteral("fornecedor");
    fornecedor.field = QStringLiteral("CFCODIGO");
    fornecedor.enabled = f.selecao == Sel::Fornecedor;
    fornecedor.header << ReportBand(45, {ReportItem::label(100, 32, QStringLiteral("Fornecedor:")).setBold(),
                                         ReportItem::field(330, 32, QStringLiteral("FO_REDUZIDO")),
                                         ReportItem::field(480, 32, QStringLiteral("FO_RAZAO"))});
    fornecedor.footer << linhaTotal(QStringLiteral("Total do fornecedor ----->"));
    ui::ReportGroup conta;
    conta.name = QStringLiteral("conta");
    conta.field = QStringLiteral("CT_REGISTRO");
    conta.enabled = f.selecao == Sel::Conta;
    conta.header << ReportBand(45, {ReportItem::label(100, 32, QStringLiteral("Conta:")).setBold(),
                                    ReportItem::field(250, 32, QStringLiteral("CT_CONTA")),
                                    ReportItem::field(500, 32, QStringLiteral("CT_DIG")),
                                    ReportItem::label(650, 32, QStringLiteral("Banco:")).setBold(),
                                    ReportItem::field(800, 32, QStringLiteral("BC_DESCRICAO"))});
    conta.footer << linhaTotal(QStringLiteral("Total da conta ----->"));
    ui::ReportGroup dia;
    dia.name = QStringLiteral("dia");
    dia.field = QStringLiteral("DIA");
    dia.enabled = f.porDia;
    dia.footer << linhaTotal(QStringLiteral("Total do dia ----->"));
    r.groups << fornecedor << conta << dia;

    auto texto = [](const char* campo) {
        return [n = QString::fromLatin1(campo)](const ui::ReportContext& x) { return x.text(n); };
    };
    auto dataDe = [](const char* campo) {
        return [n = QString::fromLatin1(campo)](const ui::ReportContext& x) { return B::data(x.value(n)); };
    };
    ReportBand bloco(
        150,
        {ReportItem::expr(100, 30,
                          [](const ui::ReportContext& x) {
                              return B::aPartirDoTerceiro(x.text(QStringLiteral("TI_DUPLICATA")));
                          }),
         ReportItem::expr(100, 70,
                          [](const ui::ReportContext& x) {
                              return x.text(QStringLiteral("TI_PARCELA")) + QLatin1Char('/') +
                                     x.text(QStringLiteral("TI_PARCELATOTAL"));
                          }),
         ReportItem::expr(380, 30, dataDe("TI_DTAEMISSAO")), ReportItem::expr(640, 30, texto("FO_REDUZIDO")),
         ReportItem::expr(640, 70, texto("FO_RAZAO")), ReportItem::expr(1250, 30, dataDe("TI_DTAVENCIMENTO")),
         ReportItem::expr(1250, 70, dataDe("TI_DTABAIXA")), ReportItem::expr(1480, 30, texto("TI_CHEQUE")),
         ReportItem::expr(1480, 70, texto("BC_DESCRICAO")), ReportItem::expr(1850, 30, texto("DE_DESCRICAO")),
         ReportItem::expr(1850, 70, texto("TP_DESCRICAO")),
         ReportItem::expr(1850, 110, texto("TI_OBSERVACAO1")), ReportItem::line({2390, 5}, {direita, 5}),
         ReportItem::field(2400, 40, QStringLiteral("DESPESAS")).font(QStringLiteral("Courier New"), 8)});
    bloco.stretch = true;
    bloco.spaceAfter = 10;
    r.detail << bloco;

    const B::Soma pago = B::somaDoRelatorio(QStringLiteral("PAGO")),
                  acr = B::somaDoRelatorio(QStringLiteral("ACRESC")),
                  des = B::somaDoRelatorio(QStringLiteral("DESC")),
                  atr = B::somaDoRelatorio(QStringLiteral("ATRASO")),
                  abe = B::somaDoRelatorio(QStringLiteral("ABERTO"));
    const QString m = QStringLiteral("#,0.00");
    r.summary << B::totaisGerais(
        {{QStringLiteral("Títulos Pagos ----->"), B::formatado(pago, m)},
         {QStringLiteral("Acréscimos ----->"), B::formatado(acr, m)},
         {QStringLiteral("Descontos ----->"), B::formatado(des, m)},
         {QStringLiteral("Subtotal ----->"),
          B::formatado([=](const ui::ReportContext& c) { return pago(c) + acr(c) - des(c); }, m)}},
        {{QStringLiteral("Títulos em Atraso ----->"), B::formatado(atr, m)},
         {QStringLiteral("Títulos em Aberto ----->"), B::formatado(abe, m)},
         {QStringLiteral("Subtotal ----->"),
          B::formatado([=](const ui::ReportContext& c) { return atr(c) + abe(c); }, m)},
         {QStringLiteral("Total Geral ----->"),
          B::formatado(
              [=](const ui::ReportContext& c) { return pago(c) + acr(c) - des(c) + atr(c) + abe(c); }, m)}},
        1700, 1100, kLarguraPaisagem);
    r.pageFooter << ReportBand(
        60, {ReportItem::label(100, 40,
                               QStringLiteral("Pagto(s) autorizado(s) por: "
                                              "________________________________________________     "
                                              "___/___/______"))});
    ui::ReportDocument documento = r.render();
    documento.landscape = true;
    return documento;
}

}  // namespace kv::finance::payables
