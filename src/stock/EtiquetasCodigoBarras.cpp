#include "stock/EtiquetasCodigoBarras.h"

#include "db/DataSet.h"
#include "db/ListaChaves.h"
#include "platform/ZintLibrary.h"
#include "stock/ColunasProduto.h"

#include <QPainter>

namespace kv::stock {

namespace {

// The document's units (300 an inch) of a length in millimetres.
constexpr double mm(double v)
{
    return v * 300.0 / 25.4;
}

// A quantity of labels: the nearest whole number, halves to the even one.
int inteiroPar(const Decimal& q)
{
    const Decimal baixo = q.truncated(0);
    const Decimal resto = q - baixo;
    const Decimal meio = Decimal::fromString(QStringLiteral("0.5"));
    qint64 n = baixo.toString(0).toLongLong();
    if (resto > meio || (resto == meio && n % 2 != 0))
        ++n;
    return int(n);
}

}  // namespace

QString textoPrecoEtiqueta(const Decimal& preco, bool centavos)
{
    if (!centavos)
        return preco.truncated(0).toString(0) + QStringLiteral(".00");
    return preco.toString(2).replace(QLatin1Char('.'), QLatin1Char(',')).rightJustified(10, QLatin1Char(' '));
}

QString codigoBarraEtiqueta(int chave)
{
    return QString::number(chave).rightJustified(8, QLatin1Char('0'));
}

QImage simboloEan13(const QString& codBarra, int altura)
{
    if (codBarra.size() != 8 || altura < 1)
        return {};
    for (QChar c : codBarra)
        if (!c.isDigit())
            return {};
    const zint::Symbol s = zint::newSymbol();
    if (!s)
        return {};
    s->symbology = BARCODE_EANX;
    s->show_hrt = 0;
    const QByteArray dados = (QStringLiteral("0000") + codBarra).toLatin1();  // zint adds the check digit
    if (zint::encode(s.get(), dados) >= ZINT_ERROR)
        return {};
    // The quiet zones the symbol needs on each side: 11 modules and 7.
    const int esquerda = 11, direita = 7;
    QImage imagem(esquerda + s->width + direita, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    for (int x = 0; x < s->width; ++x)
        if ((s->encoded_data[0][x >> 3] >> (x & 7)) & 1)
            p.fillRect(esquerda + x, 0, 1, altura, Qt::black);
    return imagem;
}

QList<Etiqueta> montarEtiquetas(const OpcoesEtiquetas& o)
{
    const QString coluna = ColunaCodigoProduto(o.coluna);
    // An empty prefix takes every code (bound, it would reach the engine as null).
    const QString prefixo = o.prefixo.trimmed();
    QVariantMap p;
    QString empresas;
    if (!o.todasEmpresas) {
        QVariantList e;
        for (const QString& c : o.empresasDoUsuario)
            e << c;
        empresas = QStringLiteral(" and ") + db::CondicaoEmLista(QStringLiteral("NE.CECODEMP"), e, QStringLiteral("EU"), p);
    }
    db::DataSet itens(QStringLiteral("select N.PR_REGISTRO, P.PR_EAN, P.PR_DESCRICAO, P.%1 as CODIGO, "
                                     "N.IT_VLRUNITARIO, N.IT_QUANTIDADE, P.PR_LUCROSUBTRIB, P.PR_VLRVENDA, N.IT_VLRIPI, "
                                     "P.PR_ALIQIPICOMP from NOTAENTRADA NE join NOTAENTRADAITENS N on NE.NF_REGISTRO = "
                                     "N.NF_REGISTRO join PRODUTOS P on P.PR_REGISTRO = N.PR_REGISTRO where NE.CFCODIGO = "
                                     ":F and NE.NF_NUMERO = :N%2%3 "
                                     "order by N.NF_REGISTRO, N.IT_NUMERO")
                          .arg(coluna, prefixo.isEmpty() ? QString() : QStringLiteral(" and P.%1 starting with :PREFIXO").arg(coluna),
                               empresas));
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        itens.setParam(it.key(), it.value());
    itens.setParam(QStringLiteral("F"), o.fornecedor);
    itens.setParam(QStringLiteral("N"), o.nota.trimmed().toInt());
    if (!prefixo.isEmpty())
        itens.setParam(QStringLiteral("PREFIXO"), prefixo);
    itens.open();
    db::DataSet grade(QStringLiteral("select GR_PRODUTO, GR_QUANTIDADE from PRODUTO_GRADE where PR_REGISTRO = :P "
                                     "order by GR_NUMERO, GR_REGISTRO"));
    db::DataSet variante(QStringLiteral("select %1 as CODIGO, PR_DESCRICAO, PR_VLRVENDA from PRODUTOS where "
                                        "PR_REGISTRO = :P and CECODEMP = :E")
                             .arg(coluna));
    const Decimal zero, um(1), centesimo = Decimal::fromString(QStringLiteral("0.01"));
    const Decimal digitada = o.margem > zero ? o.margem : um;
    Decimal margem = digitada;
    QList<Etiqueta> etiquetas;
    const auto d = [](const db::DataSet& q, const char* c) { return q.field(QLatin1String(c)).asDecimal(); };
    for (itens.first(); !itens.eof(); itens.next()) {
        Etiqueta e;
        e.CodBarra = codigoBarraEtiqueta(int(itens.field(QStringLiteral("PR_REGISTRO")).asInteger()));
        e.CodProduto = itens.field(QStringLiteral("CODIGO")).asString().trimmed();
        e.Descricao = itens.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed();
        e.TipoBarra = int(itens.field(QStringLiteral("PR_EAN")).asInteger());
        const Decimal unitario = d(itens, "IT_VLRUNITARIO"), ipi = d(itens, "IT_VLRIPI");
        const Decimal aliquotaIpi = d(itens, "PR_ALIQIPICOMP"), venda = d(itens, "PR_VLRVENDA");
        const auto margemDaLinha = [&](const Decimal& doProduto) {
            if (o.margemDoProduto)
                margem = doProduto == zero ? o.margem : doProduto;
        };
        margemDaLinha(d(itens, "PR_LUCROSUBTRIB"));
        Decimal preco = (unitario + ipi) * margem;
        if (o.precoDeVenda && venda > zero)
            preco = ipi + venda;
        const int quantidade = inteiroPar(d(itens, "IT_QUANTIDADE"));
        grade.close();
        grade.setParam(QStringLiteral("P"), int(itens.field(QStringLiteral("PR_REGISTRO")).asInteger()));
        grade.open();
        if (grade.isEmpty()) {
            e.ValorUnit = textoPrecoEtiqueta(preco, o.centavos);
            for (int i = 0; i < quantidade; ++i)
                etiquetas << e;
            continue;
        }
        Decimal vendaVariante;
        for (grade.first(); !grade.eof(); grade.next()) {
            const int chave = int(grade.field(QStringLiteral("GR_PRODUTO")).asInteger());
            e.CodBarra = codigoBarraEtiqueta(chave);
            variante.close();
            variante.setParam(QStringLiteral("P"), chave);
            variante.setParam(QStringLiteral("E"), o.empresa.trimmed().left(4));
            variante.open();
            // A variant's product missing in the company keeps the last label's values.
            if (!variante.isEmpty() && !variante.field(QStringLiteral("CODIGO")).asString().trimmed().isEmpty()) {
                e.CodProduto = variante.field(QStringLiteral("CODIGO")).asString().trimmed();
                e.Descricao = variante.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed();
                vendaVariante = d(variante, "PR_VLRVENDA");
            }
            margemDaLinha(d(itens, "PR_LUCROSUBTRIB"));
            const Decimal parteIpi = aliquotaIpi * vendaVariante * centesimo;
            Decimal precoVariante = (vendaVariante + parteIpi) * margem;
            if (o.precoDeVenda && vendaVariante > zero)
                precoVariante = parteIpi + vendaVariante;
            e.ValorUnit = textoPrecoEtiqueta(precoVariante, o.centavos);
            const int n = quantidade * inteiroPar(d(grade, "GR_QUANTIDADE"));
            for (int i = 0; i < n; ++i)
                etiquetas << e;
        }
    }
    return etiquetas;
}

QList<Etiqueta> etiquetasEscolhidas(const QList<Etiqueta>& etiquetas, const QList<int>& selecionadas)
{
    if (selecionadas.isEmpty())
        return etiquetas;
    QList<Etiqueta> ficam;
    for (int i = 0; i < etiquetas.size(); ++i)
        if (selecionadas.contains(i))
            ficam << etiquetas.at(i);
    return ficam;
}

ui::BandedReport relatorioEtiquetas(const QList<Etiqueta>& etiquetas)
{
    using ui::ReportBand;
    using ui::ReportItem;
    QList<QVariantMap> rows;
    for (const Etiqueta& e : etiquetas)
        rows << QVariantMap{{QStringLiteral("CodProduto"), e.CodProduto},
                            {QStringLiteral("ValorUnit"), e.ValorUnit},
                            {QStringLiteral("CodBarra"), e.CodBarra}};
    ui::BandedReport r;
    r.title = QStringLiteral("Etiquetas");
    r.family = QStringLiteral("Liberation Sans");
    r.pageSize = QSizeF(mm(110.07), mm(17.20));
    r.topMargin = r.bottomMargin = mm(1.0);
    r.leftMargin = mm(3.0);
    r.columns = 3;
    r.columnWidth = mm(32.54);
    r.columnGap = mm(3.0);
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(rows);
    const double x = mm(2.91), largura = mm(25.4);
    ReportBand etiqueta(
        mm(12.96),
        {ReportItem::field(x, mm(0.79) + mm(3.97) * 0.8, QStringLiteral("CodProduto"))
             .aligned(ReportItem::Align::Center, largura)
             .size(8),
         ReportItem::image(QRectF(x, mm(4.50), largura, mm(4.23)), QImage()),
         ReportItem::field(x, mm(8.73) + mm(3.97) * 0.8, QStringLiteral("ValorUnit"))
             .aligned(ReportItem::Align::Center, largura)
             .size(8)
             .setBold()});
    // Each label draws its own symbol, as tall as its box is for its width.
    etiqueta.beforePrint = [x, largura](ReportBand& b, const ui::ReportContext& c) {
        const QImage simbolo = simboloEan13(c.text(QStringLiteral("CodBarra")), 1);
        b.items[1] = ReportItem::image(QRectF(x, mm(4.50), largura, mm(4.23)),
                                       simbolo.isNull() ? QImage()
                                                        : simbolo.scaled(simbolo.width() * 4,
                                                                         int(simbolo.width() * 4 * mm(4.23) / largura)));
        return true;
    };
    r.detail << etiqueta;
    return r;
}

namespace {

std::optional<FornecedorEtiqueta> fornecedorOnde(const QString& condicao, const QVariant& valor)
{
    db::DataSet q(QStringLiteral("select CFCODIGO, FO_REDUZIDO, FO_RAZAO from VW_PESQFORNECEDORES where ") + condicao);
    q.setParam(QStringLiteral("V"), valor);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return FornecedorEtiqueta{q.field(QStringLiteral("CFCODIGO")).asString().trimmed(),
                              q.field(QStringLiteral("FO_REDUZIDO")).asString().trimmed(),
                              q.field(QStringLiteral("FO_RAZAO")).asString().trimmed()};
}

}  // namespace

std::optional<FornecedorEtiqueta> fornecedorEtiqueta(int chave)
{
    return fornecedorOnde(QStringLiteral("CFCODIGO = :V"), chave);
}

std::optional<FornecedorEtiqueta> fornecedorEtiquetaPorReduzido(const QString& reduzido)
{
    return fornecedorOnde(QStringLiteral("FO_REDUZIDO = :V"), reduzido);
}

QString tipoCodigoVendasEtiqueta(const QString& empresa)
{
    db::DataSet q(QStringLiteral("select CO_VENDASPRODUTO from CODIGOS where CO_REGISTRO = (select CO_REGISTRO from "
                                 "EMPRESAS where CECODEMP = :E)"));
    q.setParam(QStringLiteral("E"), empresa);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString().trimmed();
}

}  // namespace kv::stock
