/*
 * Turns a range of material requisitions of one company into flat report rows, then lays those
 * rows out as a landscape page with one group per requisition. The number range is parsed from
 * text first. The row builder then queries the requisitions and, for each one, its items, copying
 * the requisition's header fields into every row and filling short requisitions up to a fixed
 * number of lines. The layout does no database access: it reads fields by the key names the row
 * builder inserted, so a key renamed on one side must be renamed on the other. Status texts are
 * also shared, because the approved-quantity rule compares against the exact words the status
 * function returns.
 */
#include "purchasing/ImpressaoRequisicao.h"

#include "common/Formatting.h"
#include "purchasing/ColunaCodigoCompras.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/PedidoCompra.h"
#include "purchasing/RequisicaoMaterial.h"
#include "ui/NumberMask.h"

#include <QHash>

namespace kv::purchasing {

namespace {

using RI = ui::ReportItem;

// Equals A4 landscape at 300 dots per inch: 297 mm / 25.4 * 300 is about 3508, and 210 mm gives
// 2480. The positions in the layout are in this same scale.
constexpr double kLarguraA4Deitada = 3508;
constexpr double kAlturaA4Deitada = 2480;
// Serves both as the height of the detail band and as the position of its closing rule, so the two
// move together.
constexpr double kLinhaItem = 38;
const QString kMascaraQuantidade = QStringLiteral("#,##0.00");

// Keeps "no value" apart from zero: a missing, null or empty field prints blank, while 0 still
// goes through the mask. Filler rows carry no quantity keys, so their quantity cells come out
// blank this way.
QString quantidadeImpressa(const QVariant& v)
{
    if (!v.isValid() || v.isNull() || v.toString().isEmpty())
        return {};
    return ui::formatNumber(Decimal::fromDouble(v.toDouble()), kMascaraQuantidade);
}

}  // namespace

// Maps an approval code to its printed text. "Atendida" and "Rejeitada" are also compared
// literally in QtdAprovadaImpressa, so rewording either here changes which quantity is printed.
QString StatusImpressaoRequisicao(std::optional<int> status)
{
    // An item with no matching approval row arrives here as nullopt.
    if (!status)
        return QStringLiteral("Stand by");
    switch (*status) {
    case 0:
        return QString::fromUtf8("Em Execução");
    case 1:
        return QStringLiteral("Rejeitada");
    case 2:
        return QStringLiteral("Comprando");
    case 3:
        return QStringLiteral("Cotada");
    case 4:
        return QStringLiteral("Atendida");
    // Codes outside 0 to 4 read the same as no approval at all. The item query lets through any
    // status below 50, so such codes can reach this point.
    default:
        return QStringLiteral("Stand by");
    }
}

// Chooses the quantity for the approved column. A non-zero approved quantity always wins; the
// status matters only when it is 0. Example: "Rejeitada" with approved 0, baixada 10 and
// atendimento 4 prints 6, while the same figures under "Atendida" print 4.
double QtdAprovadaImpressa(const QString& status, double aprovada, double baixada, double atendimento)
{
    const QString s = status.trimmed();
    if (s == QLatin1String("Atendida") && aprovada == 0)
        return atendimento;
    if (s == QLatin1String("Rejeitada") && aprovada == 0)
        return baixada - atendimento;
    return aprovada;
}

QString CnpjImpressaoRequisicao(const QString& cnpj)
{
    // At 15 characters or more the first one is dropped and the next 14 are kept; shorter texts
    // pass whole.
    const QString c = cnpj.size() < 15 ? cnpj : cnpj.mid(1, 14);
    // The mask 99.999.999/9999-99 over the characters there are.
    static const int cortes[] = {2, 5, 8, 12};
    static const QChar separadores[] = {u'.', u'.', u'/', u'-'};
    QString out;
    // A separator is written only when a character follows it, so short input gets no trailing
    // mark: "12" stays "12" and "123" becomes "12.3". A full "12345678000199" becomes
    // "12.345.678/0001-99".
    for (int i = 0; i < c.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            if (i == cortes[k])
                out += separadores[k];
        out += c.at(i);
    }
    return out;
}

// Parses both ends of the range. The warning text is written only on failure, so the caller should
// look at the returned optional rather than at `aviso`. The order of the ends is not checked: an
// initial number above the final one is accepted and then matches no requisition in the query.
std::optional<FaixaImpressaoRequisicao> LerFaixaImpressao(const QString& inicial, const QString& final,
                                                          QString& aviso)
{
    bool okI = false;
    bool okF = false;
    FaixaImpressaoRequisicao f;
    f.inicial = inicial.trimmed().toInt(&okI);
    f.final = final.trimmed().toInt(&okF);
    // toInt reports failure for empty text, for stray characters such as "12a" and for numbers
    // beyond the int range, so one test covers them all.
    if (!okI || !okF) {
        aviso = QString::fromUtf8("Informe um número inicial e um número final válido!!!");
        return std::nullopt;
    }
    return f;
}

// Runs one query for the requisitions and one more per requisition for its items. The inner joins
// mean a requisition without its company or user row, or an item without its product row, is left
// out; a missing reason, department or approval only leaves its fields empty.
QList<QVariantMap> LinhasImpressaoRequisicao(int inicial, int final, const QString& empresa)
{
    const QSqlDatabase db = conexaoLeitura();
    // Ordering by RQ_REGISTRO after RQ_NUMERO keeps requisitions that share a number in separate
    // runs, which the report's grouping by RQ_REGISTRO relies on.
    const QList<QVariantMap> requisicoes = lerLinhas(
        db,
        QStringLiteral("select R.RQ_REGISTRO, R.RQ_NUMERO, R.CECODEMP, R.RQ_DTSOLITICAO, R.RQ_HORA, "
                       "R.RQ_PRIORIDADE, R.RQ_SITUACAO, R.RQ_OBS, E.EM_RAZAO, E.EM_CNPJ, E.EM_FANTASIA, "
                       "M.MR_CODIGO, M.MR_DESCRICAO, U.US_NOME "
                       "from REQUISICAO R join EMPRESAS E on E.CECODEMP = R.CECODEMP "
                       "left join MOTIVO_REQUISICAO M on M.MR_REGISTRO = R.MR_REGISTRO "
                       "join USUARIOS U on U.US_REGISTRO = R.US_REGISTRO "
                       "where R.RQ_NUMERO >= :N1 and R.RQ_NUMERO <= :N2 and R.CECODEMP = :E "
                       "order by R.RQ_NUMERO, R.RQ_REGISTRO"),
        {{"N1", inicial}, {"N2", final}, {"E", empresa}});
    // A column name cannot be a bound parameter, so it is put into the item query's text with arg;
    // the requisition key is bound as usual.
    const QString coluna = colunaCodigoCompras();
    QList<QVariantMap> linhas;
    for (const QVariantMap& r : requisicoes) {
        const int rq = inteiro(r.value("RQ_REGISTRO"));
        // The header fields are gathered once per requisition and copied into each of its rows, so
        // page header and group footer can read them from whichever row is current.
        QVariantMap cab;
        cab.insert("RQ_REGISTRO", rq);
        cab.insert("RQ_NUMERO", inteiro(r.value("RQ_NUMERO")));
        cab.insert("RQ_DTSOLITICAO",
                   r.value("RQ_DTSOLITICAO").toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) +
                       u' ' + texto(r.value("RQ_HORA")));
        cab.insert("EM_RAZAO",
                   texto(r.value("CECODEMP")) + QStringLiteral(" - ") + texto(r.value("EM_RAZAO")));
        cab.insert("Fantasia", texto(r.value("EM_FANTASIA")));
        cab.insert("Cnpj", CnpjImpressaoRequisicao(texto(r.value("EM_CNPJ"))));
        cab.insert("RQ_PRIORIDADE", inteiro(r.value("RQ_PRIORIDADE")));
        cab.insert("MR_DESCRICAO", texto(r.value("MR_DESCRICAO")));
        cab.insert("US_NOME", texto(r.value("US_NOME")));
        cab.insert("RQ_OBS", r.value("RQ_OBS").toString());
        cab.insert("RQ_SITUACAO", inteiro(r.value("RQ_SITUACAO")));

        // The oldest live approval row of each item gives its status and
        // the user who approved it.
        const QList<QVariantMap> itens =
            lerLinhas(db,
                      QStringLiteral(
                          "select I.IT_ITEM, I.IT_QTDREQUISITADA, I.IT_QTDAPROVADA, I.IT_QTDBAIXADA, "
                          "I.IT_QTDATENDIMENTO, I.IT_OBS, P.PR_DESCRICAO, P.PR_UNDVENDA, P.%1 as CODPRODUTO, "
                          "D.DE_DESCRICAO, A.IA_STATUS, U.US_NOME "
                          "from REQUISICAO_ITENS I join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                          "left join DEPARTAMENTOS D on D.DE_REGISTRO = I.DE_REGISTRO "
                          "left join ITENSAPROVADOS_REQ A on A.IA_REGISTRO = (select min(A2.IA_REGISTRO) "
                          "from ITENSAPROVADOS_REQ A2 where A2.RQ_REGISTRO = I.RQ_REGISTRO "
                          "and A2.IT_ITEM = I.IT_ITEM and A2.IA_STATUS < 50) "
                          "left join USUARIOS U on U.US_REGISTRO = A.US_REGISTRO "
                          "where I.RQ_REGISTRO = :R order by I.IT_ITEM")
                          .arg(coluna),
                      {{"R", rq}});
        for (const QVariantMap& i : itens) {
            QVariantMap l = cab;
            const QVariant st = i.value("IA_STATUS");
            const QString status = StatusImpressaoRequisicao(
                st.isNull() || !st.isValid() ? std::nullopt : std::optional<int>(st.toInt()));
            // Null or absent quantities become 0.0, so a null approved quantity triggers the same
            // status-dependent fallback as a stored zero.
            const auto q = [&i](const char* c) { return i.value(c).isNull() ? 0.0 : i.value(c).toDouble(); };
            l.insert("IT_ITEM", inteiro(i.value("IT_ITEM")));
            l.insert("CodProduto", texto(i.value("CODPRODUTO")));
            l.insert("PR_DESCRICAO", texto(i.value("PR_DESCRICAO")));
            l.insert("IT_QTDREQUISITADA", q("IT_QTDREQUISITADA"));
            // Takes the status text computed above, not the raw code, so the status has to be
            // resolved first.
            l.insert("IT_QTDAPROVADA", QtdAprovadaImpressa(status, q("IT_QTDAPROVADA"), q("IT_QTDBAIXADA"),
                                                           q("IT_QTDATENDIMENTO")));
            l.insert("PR_UNDVENDA", texto(i.value("PR_UNDVENDA")));
            l.insert("DE_DESCRICAO", texto(i.value("DE_DESCRICAO")));
            l.insert("US_NOME_APROVACAO", texto(i.value("US_NOME")));
            l.insert("IA_STATUS", status);
            l.insert("IT_OBS", i.value("IT_OBS").toString());
            linhas << l;
        }
        // Numbering continues from the count of items, not from the last IT_ITEM: with 3 items the
        // fillers start at 4. A requisition without items still gets rows, and so still prints;
        // one that already has the full number or more gets no filler.
        for (int n = int(itens.size()) + 1; n <= kLinhasImpressaoRequisicao; ++n) {
            QVariantMap l = cab;
            l.insert("IT_ITEM", n);
            l.insert("PR_DESCRICAO", QString(15, u' ') + QStringLiteral("***"));
            linhas << l;
        }
    }
    return linhas;
}

// Builds the page from rows already grouped by requisition. The field expressions are stored in
// the report and evaluated per row later, so they must not hold references to locals of this
// function.
ui::BandedReport RelatorioRequisicao(const QList<QVariantMap>& linhas, const QImage& logo)
{
    ui::BandedReport r;
    r.title = QString::fromUtf8("Impressão de Requisição");
    r.pageSize = QSizeF(kLarguraA4Deitada, kAlturaA4Deitada);
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 8;
    r.leftMargin = 100;
    r.topMargin = 120;
    r.bottomMargin = 120;
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);

    // The printable width: the left margin of 100 is taken off on both sides, giving 3308.
    const double largura = kLarguraA4Deitada - 200;
    // With a logo the header text moves right to clear the 280-wide image plus a gap of 20;
    // without one it starts at the margin.
    const double esq = logo.isNull() ? 0 : 300;
    // Copies the field name into the returned lambda, which can then outlive this call.
    const auto campo = [](const char* nome) {
        return [n = QString::fromLatin1(nome)](const ui::ReportContext& c) { return c.text(n); };
    };
    QList<RI> cab{
        RI::label(esq, 70, QString::fromUtf8("REQUISIÇÃO DE PRODUTOS")).setBold().size(14),
        RI::label(2750, 70, QString::fromUtf8("Nº")).setBold().size(14),
        RI::expr(
            2850, 70,
            [](const ui::ReportContext& c) { return NumeroSeisDigitos(c.value("RQ_NUMERO").toLongLong()); })
            .setBold()
            .size(14),
        RI::label(esq, 140, QStringLiteral("Requisitante:")).setBold(),
        RI::expr(esq + 250, 140, campo("US_NOME")),
        RI::label(esq, 190, QStringLiteral("Empresa:")).setBold(),
        RI::expr(esq + 250, 190,
                 [](const ui::ReportContext& c) {
                     return c.text("EM_RAZAO") + QStringLiteral("   ") + c.text("Cnpj");
                 }),
        RI::label(esq, 240, QStringLiteral("Data:")).setBold(),
        RI::expr(esq + 250, 240, campo("RQ_DTSOLITICAO")),
        RI::label(esq + 900, 240, QStringLiteral("Prioridade:")).setBold(),
        RI::expr(
            esq + 1120, 240,
            [](const ui::ReportContext& c) { return TextoPrioridade(c.value("RQ_PRIORIDADE").toInt()); }),
        RI::label(esq, 290, QStringLiteral("Motivo:")).setBold(),
        RI::expr(esq + 250, 290, campo("MR_DESCRICAO")),
        RI::label(esq + 900, 290, QStringLiteral("Filial:")).setBold(),
        RI::expr(esq + 1120, 290, campo("Fantasia")),
        RI::line({0, 320}, {largura, 320}),
    };
    if (!logo.isNull())
        cab.prepend(RI::image(QRectF(0, 0, 280, 300), logo));
    // The columns, left to right: where each starts and, for the
    // quantities, the box they are right-aligned in.
    struct Coluna {
        const char* titulo;
        // Used by both the title in the page header and the cell in the detail band, which keeps
        // them lined up.
        double x;
        double largura;  // > 0: right-aligned
    };
    // The detail band picks these by index, so inserting or reordering a column means updating the
    // indexes used there as well.
    static const Coluna colunas[] = {{"ID", 0, 0},
                                     {"Cód Prod", 80, 0},
                                     {"Descrição dos Produtos", 330, 0},
                                     {"Qt Req", 1060, 170},
                                     {"Qt Aprov", 1250, 170},
                                     {"Und", 1450, 0},
                                     {"Departamento", 1530, 0},
                                     {"Autorizado Por", 1850, 0},
                                     {"Observações", 2230, 0},
                                     {"Status", 3000, 0}};
    for (const Coluna& c : colunas) {
        RI t = RI::label(c.x, 365, QString::fromUtf8(c.titulo)).setBold();
        if (c.largura > 0)
            t.aligned(RI::Align::Right, c.largura);
        cab << t;
    }
    cab << RI::line({0, 380}, {largura, 380});
    r.pageHeader << ui::ReportBand(390, cab);

    const auto filler = [](const ui::ReportContext& c) {
        return c.text("PR_DESCRICAO") == QLatin1String("***");
    };
    r.detail << ui::ReportBand(
        kLinhaItem,
        {RI::expr(colunas[0].x, 30,
                  [filler](const ui::ReportContext& c) {
                      return filler(c) ? QString() : QString::number(c.value("IT_ITEM").toInt());
                  }),
         RI::expr(colunas[1].x, 30, campo("CodProduto")),
         RI::expr(colunas[2].x, 30,
                  [](const ui::ReportContext& c) { return c.value("PR_DESCRICAO").toString().left(40); }),
         RI::expr(colunas[3].x, 30,
                  [](const ui::ReportContext& c) { return quantidadeImpressa(c.value("IT_QTDREQUISITADA")); })
             .aligned(RI::Align::Right, colunas[3].largura),
         RI::expr(colunas[4].x, 30,
                  [](const ui::ReportContext& c) { return quantidadeImpressa(c.value("IT_QTDAPROVADA")); })
             .aligned(RI::Align::Right, colunas[4].largura),
         RI::expr(colunas[5].x, 30, campo("PR_UNDVENDA")),
         RI::expr(colunas[6].x, 30,
                  [](const ui::ReportContext& c) { return c.text("DE_DESCRICAO").left(15); }),
         RI::expr(colunas[7].x, 30, campo("US_NOME_APROVACAO")),
         // One line of the note, as much as its column holds.
         RI::expr(colunas[8].x, 30,
                  [](const ui::ReportContext& c) {
                      return c.text("IT_OBS").section(u'\n', 0, 0).trimmed().left(44);
                  }),
         RI::expr(colunas[9].x, 30, campo("IA_STATUS")), RI::line({0, kLinhaItem}, {largura, kLinhaItem})});
    // Greys the rule under the row. It is found as the last item of the band, so anything added
    // after the rule would take the colour instead.
    r.detail.first().items.last().color = QColor(0xC0, 0xC0, 0xC0);

    ui::ReportGroup requisicao;
    requisicao.name = QStringLiteral("requisicao");
    requisicao.field = QStringLiteral("RQ_REGISTRO");
    // Starts the next requisition on a fresh page once this one's footer is printed.
    requisicao.newPageAfter = true;
    // The signature box is 900 wide and the notes box starts at 950 and takes the remaining width.
    // The notes come from RQ_OBS, which filler rows carry too, so it does not matter that a group
    // ends on one.
    requisicao.footer << ui::ReportBand(
        330, {RI::rect(QRectF(0, 30, 900, 280)), RI::label(20, 80, QStringLiteral("Gerente")).setBold(),
              RI::line({40, 250}, {860, 250}), RI::label(330, 290, QStringLiteral("Assinatura")),
              RI::rect(QRectF(950, 30, largura - 950, 280)),
              RI::label(970, 80, QString::fromUtf8("Justificativas / Observações")).setBold(),
              RI::expr(970, 130,
                       [](const ui::ReportContext& c) { return c.value("RQ_OBS").toString().trimmed(); })});
    r.groups << requisicao;
    return r;
}

}  // namespace kv::purchasing
