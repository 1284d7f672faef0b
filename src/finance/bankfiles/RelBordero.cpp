#include "finance/bankfiles/RelBordero.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/ListaChaves.h"
#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"

#include <algorithm>

namespace kv::finance::bankfiles {

using ui::ReportItem;
using Align = ui::ReportItem::Align;

namespace {

const QString kMascaraBordero = QStringLiteral("#,###,##0.00");

}  // namespace

QList<TituloBordero> TitulosDoBordero(const QList<int>& chaves)
{
    QList<TituloBordero> lista;
    for (const QList<int>& parte : db::PartesDaLista(chaves)) {
        db::DataSet q(QStringLiteral(
            "select v.TI_REGISTRO, v.FO_RAZAO, v.FO_CNPJ, f.TI_DTAVENCIMENTO, v.TI_VLRTITULO, f.TI_CODBARRA, "
            "fc.FB_CONTA, fc.FB_AGENCIA, F_INTTOSTRZERO(fc.BC_CODIGO, 3) as BC_CODIGO "
            "from VW_TITULOSFORNECEDORES v left join FORTITULOS f on f.TI_REGISTRO = v.TI_REGISTRO "
            "left join FORNCONTA fc on fc.FB_REGISTRO = f.FB_REGISTRO and fc.CFCODIGO = f.CFCODIGO "
            "where v.TI_REGISTRO in (") + db::MarcadoresLista(int(parte.size())) + QLatin1Char(')'));
        db::VincularLista(q, parte);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            TituloBordero t;
            t.TI_REGISTRO = int(q.field(QStringLiteral("TI_REGISTRO")).asInteger());
            t.FO_RAZAO = q.field(QStringLiteral("FO_RAZAO")).asString();
            t.FO_CNPJ = q.field(QStringLiteral("FO_CNPJ")).asString();
            t.TI_DTAVENCIMENTO = q.field(QStringLiteral("TI_DTAVENCIMENTO")).asDate();
            t.TI_VLRTITULO = q.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
            t.TI_CODBARRA = q.field(QStringLiteral("TI_CODBARRA")).asString().trimmed();
            t.CT_CONTA = q.field(QStringLiteral("FB_CONTA")).asString();
            t.CT_AGENCIA = q.field(QStringLiteral("FB_AGENCIA")).asString();
            t.BC_CODIGO = q.field(QStringLiteral("BC_CODIGO")).asString();
            lista << t;
        }
    }
    std::sort(lista.begin(), lista.end(),
              [](const TituloBordero& a, const TituloBordero& b) { return a.TI_REGISTRO < b.TI_REGISTRO; });
    return lista;
}

QString RelBordero::TextoPagamento() const
{
    const QString dia = dataPagamento.toString(QStringLiteral("dd/MM/yyyy"));
    if (modelo == Modelo::CodigoBarras)
        return QStringLiteral(" NUM.: %1 NO DIA %2 PELO VALOR ACIMA TOTALIZADOCONTAS ACIMA..").arg(NumeroBordero, dia);
    return QStringLiteral("CONTA MOVIMENTO NO DIA %1 PELO VALOR ACIMA TOTALIZADO.").arg(dia);
}

QString RelBordero::TextoAgenciaConta(const QString& agencia, const QString& conta, const QString& digito)
{
    return QStringLiteral("AGENCIA: %1 - C/C %2").arg(agencia, conta + digito);
}

ui::ReportDocument RelBordero::Documento(const QList<TituloBordero>& titulos) const
{
    ui::BandedReport r;
    r.title = QStringLiteral("AUTORIZAÇÃO PARA PAGAMENTO DE COMPROMISSOS");
    r.family = QStringLiteral("Arial");
    r.pointSize = 8;
    r.date = data;
    r.printIfEmpty = true;
    const bool conta = modelo == Modelo::Conta;
    QList<QVariantMap> rows;
    for (const TituloBordero& t : titulos)
        rows << QVariantMap{{QStringLiteral("TI_REGISTRO"), t.TI_REGISTRO},
                            {QStringLiteral("FO_RAZAO"), t.FO_RAZAO},
                            {QStringLiteral("FO_CNPJ"), t.FO_CNPJ},
                            {QStringLiteral("TI_DTAVENCIMENTO"),
                             t.TI_DTAVENCIMENTO.isValid() ? QVariant(t.TI_DTAVENCIMENTO) : QVariant()},
                            {QStringLiteral("TI_VLRTITULO"), QVariant::fromValue(t.TI_VLRTITULO)},
                            {QStringLiteral("TI_CODBARRA"), t.TI_CODBARRA},
                            {QStringLiteral("BC_CODIGO"), t.BC_CODIGO},
                            {QStringLiteral("CT_AGENCIA"), t.CT_AGENCIA},
                            {QStringLiteral("CT_CONTA"), t.CT_CONTA}};
    r.source = ui::ReportDataSource::fromRows(rows);
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("TI_VLRTITULO"), {}};
    const double largura = r.pageSize.width();
    const double m = 80;

    QList<ReportItem> cab{
        ReportItem::rect(QRectF(m, 10, largura - 2 * m, 300)),
        ReportItem::label(0, 80, QStringLiteral("AUTORIZAÇÃO PARA PAGAMENTO DE COMPROMISSOS"))
            .size(12)
            .setBold()
            .aligned(Align::Center, largura),
        ReportItem::label(0, 135, SubTitulo).size(10).aligned(Align::Center, largura),
        ReportItem::rect(QRectF(m + 20, 170, 1100, 120)),
        ReportItem::label(m + 40, 220, QStringLiteral("BANCO : ") + NomeBanco),
        ReportItem::label(m + 40, 270, AgenciaConta),
        ReportItem::rect(QRectF(largura - m - 720, 170, 700, 130)),
        ReportItem::sys(largura - m - 700, 205, ReportItem::SystemValue::PageNumber, QStringLiteral("FOLHA : ")),
        ReportItem::label(largura - m - 700, 245,
                          QStringLiteral("EMISSÃO : ") + data.toString(QStringLiteral("dd/MM/yyyy"))),
        ReportItem::label(largura - m - 700, 285, QStringLiteral("BORDERO   : ") + NumeroBordero)};
    const double yc = 360;
    if (conta) {
        const QList<std::pair<double, const char*>> colunas{
            {m, "PRF"},       {m + 90, "NUMERO"},    {m + 230, "PC BANCO"},     {m + 390, "BCO"},
            {m + 470, "AG."}, {m + 580, "Nº CONTA"}, {m + 780, "BENEFICIÁRIO"}, {m + 1330, "CNPJ/CPF"},
            {m + 1700, "DT. VENCTO"}, {m + 1930, "VALOR A PAGAR"}};
        for (const auto& [x, t] : colunas)
            cab << ReportItem::label(x, yc, QString::fromUtf8(t)).size(7).setBold();
    } else {
        const QList<std::pair<double, const char*>> colunas{{m, "PRF"},
                                                            {m + 90, "NUMERO"},
                                                            {m + 260, "PC BENEFICIÁRIO"},
                                                            {m + 900, "CÓDIGO DE BARRAS"},
                                                            {m + 1700, "DT. VENCTO"},
                                                            {m + 1930, "VALOR A PAGAR"}};
        for (const auto& [x, t] : colunas)
            cab << ReportItem::label(x, yc, QString::fromUtf8(t)).size(7).setBold();
    }
    cab << ReportItem::line(QPointF(m, yc + 15), QPointF(largura - m, yc + 15));
    r.pageHeader << ui::ReportBand(yc + 30, cab);

    const double y = 30;
    QList<ReportItem> det{ReportItem::field(m + 90, y, QStringLiteral("TI_REGISTRO"))};
    if (conta)
        det << ReportItem::field(m + 390, y, QStringLiteral("BC_CODIGO"))
            << ReportItem::field(m + 470, y, QStringLiteral("CT_AGENCIA"))
            << ReportItem::field(m + 580, y, QStringLiteral("CT_CONTA"))
            << ReportItem::field(m + 780, y, QStringLiteral("FO_RAZAO")).size(7)
            << ReportItem::field(m + 1330, y, QStringLiteral("FO_CNPJ")).size(7);
    else
        det << ReportItem::field(m + 260, y, QStringLiteral("FO_RAZAO")).size(7)
            << ReportItem::field(m + 900, y, QStringLiteral("TI_CODBARRA")).size(6);
    det << ReportItem::field(m + 1700, y, QStringLiteral("TI_DTAVENCIMENTO"))
        << ReportItem::field(m + 1930, y, QStringLiteral("TI_VLRTITULO"))
               .withMask(kMascaraBordero)
               .aligned(Align::Right, largura - 2 * m - 1930);
    r.detail << ui::ReportBand(40, det);

    QList<ReportItem> resumo{
        ReportItem::line(QPointF(m, 10), QPointF(largura - m, 10)),
        ReportItem::label(m + 1400, 55, QStringLiteral("TOTAL GERAL.....")).setBold(),
        ReportItem::total(m + 1930, 55, QStringLiteral("valor"), kMascaraBordero)
            .aligned(Align::Right, largura - 2 * m - 1930)
            .setBold(),
        ReportItem::expr(m, 120, [](const ui::ReportContext& c) {
            return ValorPorExtenso(c.reportSum(QStringLiteral("valor")));
        }).setItalic()};
    double yr = 200;
    const QStringList frases =
        conta ? QStringList{QStringLiteral("AUTORIZAMOS V.SAS. A PAGAR OS TITULOS ACIMA RELACIONADOS EM NOSSA")}
              : QStringList{QStringLiteral("AUTORIZAMOS V.SAS. A EMITIREM ORDEM DE PAGAMENTO, DOC OU TED PAGAR OS BANCOS "),
                            QStringLiteral("CONTAS ACIMA. DOS TITULOS RESPECTIVOS DEBITANDO EM NOSSA C/CORRENTE ")};
    for (const QString& f : frases) {
        resumo << ReportItem::label(m, yr, f);
        yr += 50;
    }
    resumo << ReportItem::label(m, yr, TextoPagamento());
    yr += 250;
    resumo << ReportItem::line(QPointF(largura / 2 - 600, yr), QPointF(largura / 2 + 600, yr))
           << ReportItem::label(0, yr + 50, EmpresaBordero).aligned(Align::Center, largura);
    r.summary << ui::ReportBand(yr + 90, resumo);
    return r.render();
}

}  // namespace kv::finance::bankfiles
