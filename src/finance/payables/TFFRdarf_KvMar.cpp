/*
 * Draws the DARF and GPS tax guides straight onto a report page from a filled Guia, with no
 * database access or calculation beyond adding fine and interest for the GPS. darf() and gps()
 * each open one page and draw the same guide on it twice, one copy above the other. Within a copy,
 * positions are offsets from its top: the left side is drawn piece by piece, and caixas() stacks
 * the numbered boxes on the right.
 */
#include "finance/payables/TFFRdarf_KvMar.h"

#include "finance/payables/DateText.h"
#include "ui/NumberMask.h"

namespace kv::finance::payables {

namespace {

const QString kFonte = QStringLiteral("Helvetica");
constexpr double kEsquerda = 120;
// The guide spans x from 120 to 2360, so the right column, which starts at 1300, is 1060 wide.
constexpr double kLargura = 2240;
constexpr double kMeio = 1300;   // where the numbered boxes start
constexpr double kLinha = 120;   // height of a numbered box
// Must exceed the tallest copy: a DARF takes 11 x 120 = 1320 plus the origin note 60 below its
// frame.
constexpr double kCopia = 1600;  // height of one copy

// The mask has fixed zeros, so a zero amount is still printed as a number. A box meant to stay
// blank has to be given an empty text instead.
QString valorDaGuia(const Decimal& v)
{
    return ui::formatNumber(v, QStringLiteral("#,##0.00"));
}

// One numbered box: its number, the caption with one entry per printed line, and the value. An
// empty value also removes the divider between caption and value, leaving one wide field.
struct Caixa {
    QString numero;
    QStringList legenda;
    QString valor;
};

// The numbered boxes of the right column, one under the other.
void caixas(ui::ReportDocument& d, double topo, const QList<Caixa>& lista)
{
    // Boxes are placed purely by their order in the list, each 120 below the one before, so
    // inserting or removing an entry shifts all those after it and changes the height of the
    // column.
    double y = topo;
    for (const Caixa& c : lista) {
        d.rect(QRectF(kMeio, y, kEsquerda + kLargura - kMeio, kLinha));
        d.line({kMeio + 90, y}, {kMeio + 90, y + kLinha});
        if (!c.valor.isEmpty())
            d.line({kMeio + 520, y}, {kMeio + 520, y + kLinha});
        d.text({kMeio + 20, y + 70}, c.numero, kFonte, 9, true);
        // Caption lines sit at 45 and 80 in a box 120 high. A third would fall at 115, almost on
        // the lower edge, so two lines are the practical limit.
        for (int i = 0; i < c.legenda.size(); ++i)
            d.text({kMeio + 105, y + 45 + i * 35}, c.legenda[i], kFonte, 6);
        d.text({kMeio + 545, y + 75}, c.valor, kFonte, 9, true);
        y += kLinha;
    }
}

void copiaDarf(ui::ReportDocument& d, double topo, const TFFRdarf_KvMar::Guia& g)
{
    // Eleven rows, matching the eleven boxes passed to caixas() below, so that the right column
    // ends exactly on the frame. Changing the number of boxes means changing this too.
    const double altura = 11 * kLinha;
    d.rect(QRectF(kEsquerda, topo, kLargura, altura));
    d.text({kEsquerda + 40, topo + 80}, QString::fromUtf8("MINISTÉRIO DA FAZENDA"), kFonte, 10, true);
    d.text({kEsquerda + 40, topo + 130}, QStringLiteral("SECRETARIA       DA      RECEITA      FEDERAL"),
           kFonte, 8);
    d.text({kEsquerda + 40, topo + 180}, QString::fromUtf8("Documento de Arrecadação de Receitas Federais"),
           kFonte, 8);
    d.text({kEsquerda + 40, topo + 300}, QStringLiteral("DARF"), kFonte, 24, true);
    // Box 01, the company and its phone.
    const double y01 = topo + 5 * kLinha;
    d.rect(QRectF(kEsquerda, y01, kMeio - kEsquerda, 2 * kLinha));
    d.text({kEsquerda + 20, y01 + 45}, QStringLiteral("01"), kFonte, 9, true);
    d.text({kEsquerda + 110, y01 + 45}, QStringLiteral("NOME DA EMPRESA / TELEFONE"), kFonte, 6);
    d.text({kEsquerda + 40, y01 + 120}, g.empresa, kFonte, 9, true);
    d.text({kEsquerda + 40, y01 + 180}, g.telefone, kFonte, 9);
    // The notice starts 60 under the company box. Its five lines run from 940 to 1080 below the
    // top of the copy, clear of the closing lines, which are placed from the bottom of the frame
    // at 1260 and 1295.
    const double aviso = y01 + 2 * kLinha + 60;
    d.text({kEsquerda + 40, aviso}, QString::fromUtf8("ATENÇÃO"), kFonte, 7, true);
    const QStringList linhas{
        QString::fromUtf8("É vedado o recolhimento de tributos administrados pela"),
        QString::fromUtf8("Secretaria da Receita Federal cujo valor total seja inferior"),
        QString::fromUtf8("a R$ 10,00. Ocorrendo tal situação, adicione esse valor ao"),
        QString::fromUtf8("tributo de mesmo código de períodos subseqüentes, até que o"),
        QString::fromUtf8("total seja igual ou superior a R$ 10,00.")};
    for (int i = 0; i < linhas.size(); ++i)
        d.text({kEsquerda + 40, aviso + 40 + i * 35}, linhas[i], kFonte, 6);
    d.text({kEsquerda + 40, topo + altura - 60}, QStringLiteral("Veja no verso"), kFonte, 7, true);
    d.text({kEsquerda + 40, topo + altura - 25}, QString::fromUtf8("instruções para preenchimento"), kFonte,
           6);
    caixas(d, topo,
           {{QStringLiteral("02"), {QString::fromUtf8("PERÍODO DE APURAÇÃO")}, dataImpressa(g.apuracao)},
            {QStringLiteral("03"), {QStringLiteral("NÚMERO DO CPF/CNPJ")}, g.cnpj},
            {QStringLiteral("04"), {QString::fromUtf8("CÓDIGO DA RECEITA")}, g.codigo},
            {QStringLiteral("05"), {QString::fromUtf8("NÚMERO DE REFERÊNCIA")}, g.referencia},
            {QStringLiteral("06"), {QStringLiteral("DATA DE VENCIMENTO")}, dataImpressa(g.vencimento)},
            {QStringLiteral("07"), {QStringLiteral("VALOR DO PRINCIPAL")}, valorDaGuia(g.principal)},
            {QStringLiteral("08"), {QStringLiteral("VALOR DA MULTA")}, valorDaGuia(g.multa)},
            {QStringLiteral("09"),
             {QStringLiteral("VALOR DOS JUROS E / OU"), QStringLiteral("ENCARGOS DL-1.025/69")},
             valorDaGuia(g.juros)},
            {QStringLiteral("10"), {QStringLiteral("VALOR TOTAL")}, valorDaGuia(g.total)},
            {QStringLiteral("11"),
             {QString::fromUtf8("AUTENTICAÇÃO BANCÁRIA ( Somente nas 1a. e 2a vias)")},
             {}}});
    d.rect(QRectF(kMeio, topo + 10 * kLinha, kEsquerda + kLargura - kMeio, kLinha));
    // Printed 60 below the frame, outside the form itself, to tie the guide to the supplier and
    // document the tax came from. The label is printed even when both are empty.
    d.text({kEsquerda, topo + altura + 60},
           QStringLiteral("NF: ") + g.fornecedorOrigem + QStringLiteral("   ") + g.documentoOrigem, kFonte,
           8);
}

void copiaGps(ui::ReportDocument& d, double topo, const TFFRdarf_KvMar::Guia& g)
{
    // Ten rows for the ten boxes numbered 3 to 12; fields 1 and 2 are drawn separately on the
    // left.
    const double altura = 10 * kLinha;
    d.rect(QRectF(kEsquerda, topo, kLargura, altura));
    d.text({kEsquerda + 40, topo + 70},
           QString::fromUtf8("MINISTÉRIO DA PREVIDÊNCIA E ASSISTÊNCIA SOCIAL - MPAS"), kFonte, 7, true);
    d.text({kEsquerda + 40, topo + 115}, QStringLiteral("INSTITUTO NACIONAL DO SEGURO SOCIAL - INSS"), kFonte,
           7, true);
    d.text({kEsquerda + 40, topo + 200}, QStringLiteral("GUIA DA PREVIDÊNCIA SOCIAL - GPS"), kFonte, 11,
           true);
    // Field 1, the company.
    const double y1 = topo + 3 * kLinha;
    d.rect(QRectF(kEsquerda, y1, kMeio - kEsquerda, 4 * kLinha));
    d.text({kEsquerda + 20, y1 + 45}, QStringLiteral("1"), kFonte, 9, true);
    d.text({kEsquerda + 80, y1 + 45}, QString::fromUtf8("NOME OU RAZÃO SOCIAL / FONE / ENDEREÇO"), kFonte, 6);
    d.text({kEsquerda + 40, y1 + 120}, g.empresa, kFonte, 9, true);
    d.text({kEsquerda + 40, y1 + 175}, g.endereco, kFonte, 8);
    d.text({kEsquerda + 40, y1 + 225}, g.bairroCidadeUf, kFonte, 8);
    d.text({kEsquerda + 40, y1 + 275}, g.cep, kFonte, 8);
    d.text({kEsquerda + 40, y1 + 325}, QStringLiteral("Fone: ") + g.telefone, kFonte, 8);
    // Field 2, the due date.
    const double y2 = y1 + 4 * kLinha;
    d.rect(QRectF(kEsquerda, y2, kMeio - kEsquerda, kLinha));
    d.text({kEsquerda + 20, y2 + 45}, QStringLiteral("2"), kFonte, 9, true);
    d.text({kEsquerda + 80, y2 + 45}, QStringLiteral("VENCIMENTO"), kFonte, 6);
    d.text({kEsquerda + 80, y2 + 90}, QStringLiteral("(Uso exclusivo do INSS)"), kFonte, 6);
    const QStringList aviso{QString::fromUtf8("ATENÇÃO: É vedada a utilização de GPS para recolhimento"),
                            QString::fromUtf8("de receita de valor inferior ao estipulado em Resolução"),
                            QString::fromUtf8("publicada pelo INSS.")};
    // The notice begins two rows below the top of field 2, at 1080 from the top of the copy, and
    // its third line falls at 1150, inside the 1200 frame.
    for (int i = 0; i < aviso.size(); ++i)
        d.text({kEsquerda + 40, y2 + 2 * kLinha + i * 35}, aviso[i], kFonte, 6);
    // The GPS has a single box for fine and interest, so they are added: 30.00 and 5.50 show as
    // one amount of 35.50. When the sum is not positive the box stays blank, unlike the DARF,
    // which prints its zeros.
    const QString multaJuros = (g.multa + g.juros).sign() > 0 ? valorDaGuia(g.multa + g.juros) : QString();
    // Boxes 7, 8 and 9 have no value, and 7 and 8 have no caption either, but they must stay in
    // the list to keep the later boxes in their places. A null assessment date gives an empty
    // text, so box 4 is then drawn blank.
    caixas(d, topo,
           {{QStringLiteral("3"), {QString::fromUtf8("CÓDIGO DE PAGAMENTO")}, g.codigo},
            {QStringLiteral("4"),
             {QString::fromUtf8("COMPETÊNCIA")},
             g.apuracao.toString(QStringLiteral("dd/MM/yy"))},
            {QStringLiteral("5"), {QStringLiteral("IDENTIFICADOR")}, g.referencia},
            {QStringLiteral("6"), {QStringLiteral("VALOR DO INSS")}, valorDaGuia(g.principal)},
            {QStringLiteral("7"), {QString()}, {}},
            {QStringLiteral("8"), {QString()}, {}},
            {QStringLiteral("9"), {QStringLiteral("VALOR DE OUTRAS"), QStringLiteral("ENTIDADES")}, {}},
            {QStringLiteral("10"), {QStringLiteral("ATM / MULTA E JUROS")}, multaJuros},
            {QStringLiteral("11"), {QStringLiteral("VALOR TOTAL")}, valorDaGuia(g.total)},
            {QStringLiteral("12"),
             {QString::fromUtf8("AUTENTICAÇÃO BANCÁRIA")},
             QStringLiteral("Vencto: ") + dataImpressa(g.vencimento)}});
}

// Opens the page before returning, so the callers can start drawing at once.
ui::ReportDocument pagina(const QString& titulo)
{
    ui::ReportDocument d;
    d.title = titulo;
    d.newPage();
    return d;
}

}  // namespace

// Both copies come from the same data and share one page: the first starts at 150, the second at
// 1750.
ui::ReportDocument TFFRdarf_KvMar::darf(const Guia& g)
{
    ui::ReportDocument d = pagina(QString::fromUtf8("Relatório do DARF - Normal"));
    copiaDarf(d, 150, g);
    copiaDarf(d, 150 + kCopia, g);
    return d;
}

// Uses the same two starting points as the DARF; at 1200 high, the GPS copies leave a wider gap
// between them.
ui::ReportDocument TFFRdarf_KvMar::gps(const Guia& g)
{
    ui::ReportDocument d = pagina(QString::fromUtf8("Relatório do GPS - Normal"));
    copiaGps(d, 150, g);
    copiaGps(d, 150 + kCopia, g);
    return d;
}

}  // namespace kv::finance::payables
