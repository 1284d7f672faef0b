#include "sales/OrderPrintLayout.h"

#include "common/DocumentNumbers.h"
#include "sales/OrderReads.h"
#include "sales/OrderValues.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <QLocale>

#include <cmath>

namespace kv::sales {

namespace {

using ui::ReportBand;
using ui::ReportItem;

constexpr double kLinha = 40;       // one item line, in units (300 an inch)
constexpr int kAlturaLinha = 15;    // the same line in the layout's own measure
constexpr int kAlturaMaxima = 629;  // complement lines stop past this height

QString mascara(const Decimal& v, const char* m = "#,##0.00")
{
    return ui::formatNumber(v, QString::fromLatin1(m));
}

QString enderecoPedido(const OrderRow& p, const char* prefixo)
{
    auto c = [&](const char* s) { return trimmedText(p, (QByteArray(prefixo) + s).constData()); };
    QString s = c("ENDERECO");
    auto parte = [&](const char* sep, const QString& v) {
        if (!v.isEmpty())
            s += QString::fromLatin1(sep) + v;
    };
    parte(",", c("NUMERO"));
    parte(" - ", c("COMPLEMENTO"));
    parte(" - CEP ", c("CEP"));
    parte(" - ", c("CIDADE"));
    parte("/", c("ESTADO"));
    return s;
}

QString cnpjEmpresa(const QString& v)
{
    const QString c = v.trimmed();
    if (c.size() == 15)
        return c.mid(0, 3) + QLatin1Char('.') + c.mid(3, 3) + QLatin1Char('.') + c.mid(6, 3) + QLatin1Char('/') +
               c.mid(9, 4) + QLatin1Char('-') + c.mid(13, 2);
    return c.mid(0, 2) + QLatin1Char('.') + c.mid(2, 3) + QLatin1Char('.') + c.mid(5, 3) + QLatin1Char('/') +
           c.mid(8, 4) + QLatin1Char('-') + c.mid(12, 2);
}

ReportItem rotulo(double x, double y, const QString& l, const QString& v)
{
    return ReportItem::label(x, y, l + QStringLiteral(": ") + v);
}

}  // namespace

OrderRow pedidoImpresso(const OrderPrintSettings& s)
{
    return readRow(QStringLiteral("select first 1 * from PEDIDOVENDAS where PV_NUMERO between :A and :B and "
                                  "CECODEMP = :E order by PV_NUMERO, PV_REGISTRO"),
                   {{QStringLiteral("A"), s.pedidoInicial},
                    {QStringLiteral("B"), s.pedidoFinal},
                    {QStringLiteral("E"), s.empresa}});
}

OrderRow primeiraDe(const QString& sql, const QVariant& chave)
{
    return readRow(sql, {{QStringLiteral("K"), chave}});
}

double quantidadeTotal(const QList<OrderRow>& itens)
{
    double s = 0;
    for (const OrderRow& i : itens)
        s += std::nearbyint(measureOf(i, QStringLiteral("IT_QUANTIDADE")));
    return s;
}

QString tituloDoPedido(const QString& pvTipo, const OrderPrintSettings& s)
{
    const bool orcamento = pvTipo.trimmed() == QLatin1String("OR");
    const QString configurado = (orcamento ? s.tituloOrcamento : s.tituloPedido).trimmed();
    if (!configurado.isEmpty())
        return configurado;
    return orcamento ? QStringLiteral("Orçamento de Venda") : QStringLiteral("Pedido de Venda");
}

QList<OrderPrintLine> linhasDoPedido(const QList<OrderRow>& itens, const OrderPrintSettings& s)
{
    QList<OrderPrintLine> out;
    const int porPagina = s.locacao ? kLinhasPorPaginaLocacao : kLinhasPorPaginaPedido;
    const bool complementos = s.comComplemento || s.locacao;
    int contadas = 0;
    int altura = 0;  // of the current page's grid
    auto imprimir = [&](OrderPrintLine l, int alturaLinha = kAlturaLinha) {
        out << l;
        altura += alturaLinha;
        if (out.size() % porPagina == 0)
            altura = 0;  // the page footer prints: a new page starts
    };
    for (const OrderRow& i : itens) {
        OrderPrintLine l;
        l.tipo = OrderPrintLine::Tipo::Item;
        l.produto = trimmedText(i, "IT_PRODUTO");
        l.descricao = QLatin1Char(' ') + textOf(i, QStringLiteral("IT_DESCRICAO"));
        if (!complementos)
            l.descricao = l.descricao.left(40);
        l.unidade = trimmedText(i, "IT_UNIDADE");
        l.quantidade = mascara(quantityAsDecimal(measureOf(i, QStringLiteral("IT_QUANTIDADE"))));
        l.desconto = mascara(decimalOf(i, QStringLiteral("IT_VLRDESCONTO")) +
                             (s.locacao ? Decimal() : decimalOf(i, QStringLiteral("IT_VLRDESCRATEIO"))));
        if (s.imprimirTotais)
            l.total = mascara(decimalOf(i, QStringLiteral("IT_VLRTOTAL")));
        if (s.imprimirUnitario)
            l.unitario = mascara(decimalOf(i, QStringLiteral("IT_VLRUNITARIO")));
        imprimir(l);
        ++contadas;
        if (!complementos)
            continue;
        const QString complemento = textOf(i, QStringLiteral("IT_COMPL_DESCR"));
        const qsizetype n = complemento.trimmed().size();
        if (!complemento.left(40).trimmed().isEmpty())
            ++contadas;
        if (n > 40 && !complemento.mid(40, n - 40).trimmed().isEmpty())
            ++contadas;
        OrderPrintLine c;
        c.tipo = OrderPrintLine::Tipo::Complemento;
        if (altura <= kAlturaMaxima && !complemento.left(39).trimmed().isEmpty()) {
            c.descricao = n >= 40 ? QLatin1Char(' ') + complemento.left(39) : complemento;
            imprimir(c, s.locacao ? kAlturaLinha + 1 : kAlturaLinha);
        }
        if (altura <= kAlturaMaxima && n > 39 && !complemento.mid(39, n - 39).trimmed().isEmpty()) {
            c.descricao = QLatin1Char(' ') + complemento.mid(39, n - 39);
            imprimir(c);
        }
    }
    while (contadas % porPagina != 0) {
        out << OrderPrintLine{};
        ++contadas;
    }
    return out;
}

ui::ReportDocument imprimirPedidoGrafico(const OrderPrintSettings& s)
{
    const OrderRow p = pedidoImpresso(s);
    const OrderRow em = primeiraDe(QStringLiteral("select * from EMPRESAS where CECODEMP = :K"), s.empresa);
    const OrderRow cl = primeiraDe(QStringLiteral("select * from CLIENTES where CFCODIGO = :K"), p.value("CFCODIGO"));
    const OrderRow fo =
        primeiraDe(QStringLiteral("select FO_DESCRICAO from FORMAPAGTO where FO_REGISTRO = :K"), p.value("FO_REGISTRO"));
    const OrderRow tr = primeiraDe(QStringLiteral("select TR_NOME, TR_FONE from TRANSPORTADORA where TR_CODIGO = :K"),
                                 p.value("TR_CODIGO"));
    const OrderRow ve =
        primeiraDe(QStringLiteral("select VE_DESCRICAO from VENDEDORES where VE_REGISTRO = :K"), p.value("VE_REGISTRO"));
    const QList<OrderRow> itens =
        p.isEmpty() ? QList<OrderRow>()
                    : readRows(QStringLiteral("select * from PEDIDOVENDASITENS where PV_REGISTRO = :K order by IT_NUMERO"),
                               {{QStringLiteral("K"), p.value("PV_REGISTRO")}});

    QList<QVariantMap> linhas;
    for (const OrderPrintLine& l : linhasDoPedido(itens, s))
        linhas << QVariantMap{{QStringLiteral("Produto"), l.produto},     {QStringLiteral("Descricao"), l.descricao},
                              {QStringLiteral("Unidade"), l.unidade},     {QStringLiteral("Quantidade"), l.quantidade},
                              {QStringLiteral("Unitario"), l.unitario},   {QStringLiteral("ValorDesconto"), l.desconto},
                              {QStringLiteral("Total"), l.total}};

    ui::BandedReport r;
    r.title = QStringLiteral("Ordem de Compra");
    r.pageSize = QSizeF(2550, 3300);  // Letter, portrait
    r.topMargin = 100;
    r.bottomMargin = 100;
    r.pointSize = 8;
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);

    // Page header: company, title, client and the column titles.
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QDate emissao = p.value(QStringLiteral("PV_DTAEMISSAO")).toDate();
    ReportBand h(870);
    if (s.logo && !s.imagemLogo.isNull())
        h.items << ReportItem::image(QRectF(100, 0, 300, 200), s.imagemLogo);
    if (s.logo)
        h.items << ReportItem::label(450, 50, trimmedText(em, "EM_RAZAO")).size(12).setBold();
    if (s.fone) {
        h.items << ReportItem::label(450, 100,
                                     trimmedText(em, "EM_ENDERECO") + QStringLiteral(", ") +
                                         trimmedText(em, "EM_NUMERO") + QStringLiteral(" - ") +
                                         trimmedText(em, "EM_BAIRRO") + QStringLiteral("   ") +
                                         trimmedText(em, "EM_COMPLEMENTO"));
        const QString cep = trimmedText(em, "EM_CEP");
        h.items << ReportItem::label(450, 140,
                                     QStringLiteral("CEP: ") + cep.left(5) + QLatin1Char('-') + cep.mid(5, 3) +
                                         QStringLiteral("  ") + trimmedText(em, "EM_CIDADE") + QStringLiteral(" - ") +
                                         trimmedText(em, "EM_ESTADO"));
    }
    if (s.cnpj) {
        QString fone = trimmedText(em, "EM_TELEFONE").isEmpty()
                           ? QString()
                           : QStringLiteral("TEL: ") + trimmedText(em, "EM_TELEFONE");
        if (!trimmedText(em, "EM_FAX").isEmpty())
            fone += QStringLiteral("   FAX: ") + trimmedText(em, "EM_FAX");
        QString doc = QStringLiteral("CNPJ: ") + cnpjEmpresa(trimmedText(em, "EM_CNPJ"));
        if (!trimmedText(em, "EM_INSCESTADUAL").isEmpty())
            doc += QStringLiteral("   IE: ") + trimmedText(em, "EM_INSCESTADUAL");
        h.items << ReportItem::label(450, 180, fone) << ReportItem::label(450, 220, doc)
                << ReportItem::label(450, 260, QStringLiteral("Site: ") + trimmedText(em, "EM_SITE"))
                << ReportItem::label(450, 300, QStringLiteral("Email: ") + trimmedText(em, "EM_EMAIL"));
    }
    h.items << ReportItem::label(1650, 70, tituloDoPedido(trimmedText(p, "PV_TIPO"), s)).size(14).setBold()
            << ReportItem::label(
                   1650, 130,
                   QStringLiteral("Nº ") +
                       (p.isEmpty() ? QString()
                                    : QStringLiteral("%1").arg(integerOf(p, QStringLiteral("PV_NUMERO")), 6,
                                                               10, QLatin1Char('0'))))
                   .size(11)
            << ReportItem::label(1650, 180,
                                 trimmedText(em, "EM_CIDADE") + QStringLiteral(" - ") +
                                     trimmedText(em, "EM_ESTADO") + QStringLiteral(", ") +
                                     (emissao.isValid() ? QStringLiteral("%1 de %2 de %3")
                                                              .arg(emissao.day())
                                                              .arg(br.monthName(emissao.month()))
                                                              .arg(emissao.year())
                                                        : QString()));
    const bool juridica = trimmedText(cl, "CL_TIPO") == QLatin1String("1");
    const QString telefone = juridica ? trimmedText(cl, "CL_TEL1") : trimmedText(cl, "CL_TELRES1");
    const bool aPagar = trimmedText(p, "PV_FRETE") == QLatin1String("N");
    double y = 380;
    h.items << ReportItem::rect(QRectF(80, 340, 2390, 420));
    h.items << rotulo(100, y, QStringLiteral("Razão Social"), trimmedText(cl, "CL_RAZAO"))
            << rotulo(1300, y, juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"),
                      FormatarCnpjCpf(juridica ? trimmedText(cl, "CL_CNPJ") : trimmedText(cl, "CL_CPF")))
            << rotulo(1950, y, QStringLiteral("Inscr"), trimmedText(cl, "CL_INSC"));
    y += 40;
    h.items << rotulo(100, y, QStringLiteral("Endereço"), trimmedText(cl, "CL_ENDERECO"))
            << rotulo(1300, y, QStringLiteral("Nº"), trimmedText(cl, "CL_NUMERO"))
            << rotulo(1550, y, QStringLiteral("Compl."), trimmedText(cl, "CL_COMPLEMENTO"))
            << rotulo(1950, y, QStringLiteral("Cep"), trimmedText(cl, "CL_CEP"));
    y += 40;
    h.items << rotulo(100, y, QStringLiteral("Cidade"), trimmedText(cl, "CL_CIDADE"))
            << rotulo(1000, y, QStringLiteral("Estado"), trimmedText(cl, "CL_EST"))
            << rotulo(1300, y, QStringLiteral("Telefone"), telefone)
            << rotulo(1950, y, QStringLiteral("Fax"), trimmedText(cl, "CL_FAX"));
    y += 40;
    h.items << rotulo(100, y, QStringLiteral("Transportadora"), trimmedText(tr, "TR_NOME"))
            << rotulo(1300, y, QStringLiteral("Telefone"), trimmedText(tr, "TR_FONE"));
    y += 40;
    h.items << rotulo(100, y, QStringLiteral("Condições de Pagamento"), trimmedText(fo, "FO_DESCRICAO"))
            << rotulo(1300, y, QStringLiteral("Previsão de Entrega"),
                      p.value(QStringLiteral("PV_DTASAIDA")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    y += 40;
    h.items << rotulo(100, y, QStringLiteral("Vendedor"), trimmedText(ve, "VE_DESCRICAO"))
            << ReportItem::label(1300, y, QStringLiteral("Frete"))
            << ReportItem::rect(QRectF(1420, y - 25, 25, 25), aPagar)
            << ReportItem::label(1455, y, QStringLiteral("a Pagar"))
            << ReportItem::rect(QRectF(1620, y - 25, 25, 25), !aPagar)
            << ReportItem::label(1655, y, QStringLiteral("Pago"))
            << rotulo(1950, y, QStringLiteral("Valor R$"),
                      mascara(decimalOf(p, QStringLiteral("PV_VLRFRETE")), "###,###,##0.00"));
    y += 40;
    h.items << rotulo(100, y, QStringLiteral("Cobrança"), enderecoPedido(p, "PV_EF_"));
    y += 40;
    h.items << rotulo(100, y, QStringLiteral("Entrega"), enderecoPedido(p, "PV_EE_"));
    y += 40;
    h.items << rotulo(100, y, QStringLiteral("Comprador"), trimmedText(p, "PV_COMPRADOR"))
            << rotulo(1300, y, QStringLiteral("Pedido Nº"), trimmedText(p, "PV_PEDIDO"));
    const double yc = 840;
    h.items << ReportItem::rect(QRectF(80, 800, 2390, 60));
    h.items << ReportItem::label(100, yc, QStringLiteral("Produto")).setBold()
            << ReportItem::label(400, yc, QStringLiteral("Descrição")).setBold()
            << ReportItem::label(1250, yc, QStringLiteral("Und.")).setBold().aligned(ReportItem::Align::Center, 100)
            << ReportItem::label(1350, yc, QStringLiteral("Quant.")).setBold().aligned(ReportItem::Align::Right, 200)
            << ReportItem::label(1650, yc, s.comComplemento ? QStringLiteral("Valor Unit.") : QStringLiteral("Valor Unitário"))
                   .setBold()
                   .aligned(ReportItem::Align::Right, 250)
            << ReportItem::label(1900, yc, QStringLiteral("Valor Desc.")).setBold().aligned(ReportItem::Align::Right, 250)
            << ReportItem::label(2150, yc, QStringLiteral("Valor Total")).setBold().aligned(ReportItem::Align::Right, 300);
    r.pageHeader << h;

    // Detail: one ruled line a row.
    ReportBand d(kLinha);
    d.items << ReportItem::field(100, 30, QStringLiteral("Produto")) << ReportItem::field(400, 30, QStringLiteral("Descricao"))
            << ReportItem::field(1250, 30, QStringLiteral("Unidade")).aligned(ReportItem::Align::Center, 100)
            << ReportItem::field(1350, 30, QStringLiteral("Quantidade")).aligned(ReportItem::Align::Right, 200)
            << ReportItem::field(1650, 30, QStringLiteral("Unitario")).aligned(ReportItem::Align::Right, 250)
            << ReportItem::field(1900, 30, QStringLiteral("ValorDesconto")).aligned(ReportItem::Align::Right, 250)
            << ReportItem::field(2150, 30, QStringLiteral("Total")).aligned(ReportItem::Align::Right, 300)
            << ReportItem::line(QPointF(80, kLinha), QPointF(2470, kLinha));
    r.detail << d;

    // Page footer: discounts, quantity, observations, signatures and totals.
    const Decimal sub = decimalOf(p, QStringLiteral("PV_VLRSUBTOTAL"));
    const Decimal p1 = decimalOf(p, QStringLiteral("PV_PERCDESC1"));
    const Decimal p2 = decimalOf(p, QStringLiteral("PV_PERCDESC2"));
    const Decimal cem(100);
    const Decimal d1 = (sub * p1).divided(cem, 4);
    const Decimal d2 = ((sub - d1) * p2).divided(cem, 4);
    const Decimal frete = decimalOf(p, QStringLiteral("PV_VLRFRETE"));
    const Decimal seguro = decimalOf(p, QStringLiteral("PV_VLRSEGURO"));
    const Decimal outras = decimalOf(p, QStringLiteral("PV_VLROUTRASDESP"));
    const Decimal totalNf = decimalOf(p, QStringLiteral("PV_VLRTOTALNF"));
    const char* m = "###,###,##0.00";
    ReportBand f(450);
    f.items << rotulo(100, 50, QStringLiteral("Desconto 1  Valor R$"), mascara(d1))
            << rotulo(800, 50, QStringLiteral("% Perc."), mascara(p1, m))
            << rotulo(100, 90, QStringLiteral("Desconto 2  Valor R$"), mascara(d2))
            << rotulo(800, 90, QStringLiteral("% Perc."), mascara(p2, m))
            << rotulo(1300, 50, QStringLiteral("Qtd. Total"),
                      mascara(quantityAsDecimal(quantidadeTotal(itens)), m))
            << ReportItem::label(100, 140, QStringLiteral("Observações:")).setBold();
    const char* obs[] = {"PV_OBSERVACAO", "PV_OBSERVACAO2", "PV_OBSERVACAO3", "PV_OBSERVACAO4"};
    for (int i = 0; i < 4; ++i)
        f.items << ReportItem::label(100, 180 + 35 * i, textOf(p, QString::fromLatin1(obs[i])));
    f.items << ReportItem::line(QPointF(100, 380), QPointF(700, 380))
            << ReportItem::line(QPointF(800, 380), QPointF(1400, 380))
            << ReportItem::label(100, 420, s.logo ? trimmedText(em, "EM_RAZAO") : QString())
            << ReportItem::label(800, 420, trimmedText(cl, "CL_RAZAO"));
    const QString sublabel = s.comComplemento ? QStringLiteral("SubTotal R$") : QStringLiteral("Sub Total R$");
    const std::pair<QString, QString> caixa[] = {
        {sublabel, s.imprimirTotais ? mascara(totalNf, m) : QString()},
        {QStringLiteral("Frete R$"), mascara(frete, m)},
        {QStringLiteral("Seguro R$"), mascara(seguro, m)},
        {QStringLiteral("Outras Desp R$"), mascara(outras, m)},
        {QStringLiteral("Valor Total R$"), mascara(totalNf + frete + seguro + outras, m)},
    };
    f.items << ReportItem::rect(QRectF(1750, 130, 720, 300));
    for (int i = 0; i < 5; ++i)
        f.items << ReportItem::label(1770, 180 + 55 * i, caixa[i].first)
                << ReportItem::label(2150, 180 + 55 * i, caixa[i].second).aligned(ReportItem::Align::Right, 300);
    r.pageFooter << f;
    return r.render();
}

}  // namespace kv::sales
