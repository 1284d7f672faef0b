/*
 * Turns rows of receivable titles into printable fatura and duplicata pages. Each report first
 * reads the company, client and address rows of its titles, plus the billed lines for the fatura,
 * into a vector. Its bands then draw from that vector by row number, so the drawing callbacks run
 * no queries. The vector must therefore keep one entry per source row, in the same order. Logo,
 * dates and modes are public members read during these calls, so a caller sets them before asking
 * for a report.
 */
#include "finance/receivables/DuplicataLayout.h"

#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "common/StoredPictures.h"
#include "finance/receivables/ReceiptReport.h"
#include "finance/receivables/reports/ReceivableReportBase.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <exception>
#include <vector>

namespace kv::finance::receivables {

// Rounds to four decimals, so 0.33333 times 2 gives 0.6667. Every line built by itens has quantity
// 1, which makes the total the rounded unit value.
Decimal FaturaItem::total() const
{
    return (unitario * Decimal::fromDouble(quantidade)).rounded(4);
}

namespace {

using Item = ui::ReportItem;

// Report coordinates run at 300 to the inch: 25.4 mm gives 300 and a 10 mm margin about 118.
double mm(double v)
{
    return v * 300.0 / 25.4;
}

QRectF caixa(double x, double y, double w, double h)
{
    return QRectF(mm(x), mm(y), mm(w), mm(h));
}

// A missing column and a null both give empty text, so the drawing code can run on a row that was
// not found. Trimming also keeps padding from upsetting comparisons such as CL_TIPO with "1".
QString texto(const QVariantMap& l, const char* campo)
{
    return l.value(QString::fromLatin1(campo)).toString().trimmed();
}

// Blank or null amounts count as zero, so sums and printed values need no check of their own.
Decimal valor(const QVariantMap& l, const char* campo)
{
    const QString s = texto(l, campo);
    return s.isEmpty() ? Decimal() : Decimal::fromString(s);
}

// Accepts a timestamp or a plain date and drops the time. A null gives an invalid QDate, which
// dataEmissao prints as nothing and itens treats as no start date.
QDate data(const QVariantMap& l, const char* campo)
{
    const QVariant v = l.value(QString::fromLatin1(campo));
    return v.toDateTime().isValid() ? v.toDateTime().date() : v.toDate();
}

// An empty map stands for "no such row"; preparar and sacado test for it with isEmpty.
QVariantMap primeira(ReportStatement& s)
{
    const QList<QVariantMap> l = lerLinhas(s);
    return l.isEmpty() ? QVariantMap() : l.first();
}

// Table and column names go into the SQL as plain text, so they must be constants from the code;
// only the values pass through the statement's valor. The second key is added only when outra is
// given, for tables holding several rows per client.
QVariantMap linhaPorChave(const QString& tabela, const QString& chave, const QVariant& v,
                          const QString& outra = {}, const QVariant& vo = {})
{
    ReportStatement s;
    s << QStringLiteral("select * from %1 where %2 = %3").arg(tabela, chave, s.valor(v));
    if (!outra.isEmpty())
        s << QStringLiteral("and %1 = %2").arg(outra, s.valor(vo));
    return primeira(s);
}

// Expects eight digits without a dash: "01310100" becomes "01310-100". Empty text still yields the
// dash.
QString cep(const QString& c)
{
    return c.left(5) + QLatin1Char('-') + c.mid(5, 3);
}

// What one title's page shows, read before the pages are laid out.
struct Titulo {
    // The title's own row, its company, its client, and the client's collection and billing
    // addresses. An empty cob prints blank fields, while an empty fat makes sacado use the
    // client's own address.
    QVariantMap t, emp, cli, cob, fat;
    QList<FaturaItem> itens;
};

// The drawing of the regions both reports share, each inside its box (mm).
struct Desenho {
    // Holds references only, so it must not outlive the title data or the item list it appends to.
    // The band callbacks create one for each title they draw.
    const Titulo& d;
    QList<Item>& it;
    QString fonteFixa = QStringLiteral("Courier");

    void label(double x, double y, const QString& s, double pt = 7, bool negrito = false)
    {
        it << Item::label(mm(x), mm(y), s).size(pt).setBold(negrito);
    }
    // The text is centred between x and x + w; direita uses the same span and ends its text at x +
    // w.
    void centro(double x, double y, double w, const QString& s, double pt = 7, bool negrito = false)
    {
        it << Item::label(mm(x), mm(y), s).size(pt).setBold(negrito).aligned(Item::Align::Center, mm(w));
    }
    void direita(double x, double y, double w, const QString& s, double pt = 7, bool negrito = false)
    {
        it << Item::label(mm(x), mm(y), s).size(pt).setBold(negrito).aligned(Item::Align::Right, mm(w));
    }
    void box(double x, double y, double w, double h) { it << Item::rect(caixa(x, y, w, h)); }
    void linha(double x1, double y1, double x2, double y2)
    {
        it << Item::line(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
    }

    // The text column starts 25 mm in, just past the 24 mm logo and its 1 mm inset, and its 66 mm
    // end 1 mm before the box edge. Without a logo that space stays blank and the text does not
    // shift.
    void emitente(double x, double y, const QImage& logo)
    {
        box(x, y, 92, 25);
        if (!logo.isNull())
            it << Item::image(caixa(x + 1, y + 1, 24, 23), logo);
        centro(x + 25, y + 9, 66, texto(d.emp, "EM_RAZAO"), 9, true);
        QString fone = QStringLiteral("Fone: ") + FormatarTelefone(texto(d.emp, "EM_TELEFONE"));
        if (!texto(d.emp, "EM_TELEFONE2").isEmpty())
            fone += QStringLiteral("  ") + FormatarTelefone(texto(d.emp, "EM_TELEFONE2"));
        centro(x + 25, y + 17, 66, fone, 8, true);
    }
    // Takes the date already chosen by the caller, because each report has its own override for
    // it.
    void empresa(double x, double y, const QDate& emissao)
    {
        box(x, y, 91, 25);
        label(x + 2, y + 4, texto(d.emp, "EM_ENDERECO") + QStringLiteral(", ") + texto(d.emp, "EM_NUMERO") +
                                QLatin1Char(' ') + texto(d.emp, "EM_COMPLEMENTO") + QLatin1Char(' ') +
                                texto(d.emp, "EM_BAIRRO"),
              7, true);
        label(x + 2, y + 8, texto(d.emp, "EM_CIDADE"));
        direita(x + 50, y + 8, 39, QStringLiteral("Estado:") + texto(d.emp, "EM_ESTADO"));
        label(x + 2, y + 12, QString::fromUtf8("Inscrição no C.N.P.J  Nº ") + FormatarCnpjCpf(texto(d.emp, "EM_CNPJ")));
        label(x + 2, y + 16, QString::fromUtf8("Inscrição Estadual Nº ") + texto(d.emp, "EM_INSCESTADUAL"));
        label(x + 2, y + 22, QString::fromUtf8("Data da Emissão"));
        label(x + 30, y + 22, DuplicataLayout::dataEmissao(emissao), 8, true);
    }
    // Draws four equal columns across w: a width of 139 gives 34.75 mm each. The heading box is 11
    // mm high and the value box starts at 10, so they overlap by 1 mm and the whole grid ends at y
    // + 16, where the dividers stop.
    void grade(double x, double y, double w)
    {
        box(x, y, w, 11);
        box(x, y + 10, w, 6);
        const double c = w / 4;
        for (int i = 1; i < 4; ++i)
            linha(x + c * i, y, x + c * i, y + 16);
        centro(x, y + 4, c, QString::fromUtf8("Fatura Nº"));
        centro(x, y + 8, c, QStringLiteral("Fatura / Duplicata"));
        centro(x + c, y + 6, c, QStringLiteral("Valor R$"));
        centro(x + 2 * c, y + 4, c, QStringLiteral("Duplicata"));
        centro(x + 2 * c, y + 8, c, QString::fromUtf8("Nº da Ordem"));
        centro(x + 3 * c, y + 6, c, QStringLiteral("Vencimento"));
        // The title number fills both the first and the third column; fatura and duplicata share
        // the same number.
        centro(x, y + 14.5, c, texto(d.t, "TI_DUPLICATA"), 8, true);
        direita(x + c, y + 14.5, c - 2, ui::formatNumber(valor(d.t, "TI_VLRTITULO"), QStringLiteral("###,###,###,##0.00")), 8);
        centro(x + 2 * c, y + 14.5, c, texto(d.t, "TI_DUPLICATA"), 8, true);
        centro(x + 3 * c, y + 14.5, c, data(d.t, "TI_DTAVENCIMENTO").toString(QStringLiteral("dd/MM/yyyy")), 8, true);
    }
    void banco(double x, double y, double w)
    {
        box(x, y, w, 24);
        centro(x, y + 5, w, QStringLiteral("Para uso da"));
        centro(x, y + 9, w, QString::fromUtf8("Instituição Financeira"));
    }
    // Decides which tax number praca prints: CL_CNPJ with the state registration for type "1",
    // CL_CPF for any other value.
    bool pessoaJuridica() const { return texto(d.cli, "CL_TIPO") == QLatin1String("1"); }
    // The address comes from the collection row but the tax number from the client row. Columns
    // sit at fractions of w, so the block fits both the 167 mm box of the fatura and the 132 mm
    // space of the duplicata. The caller draws the surrounding box.
    void praca(double x, double y, double w, double h)
    {
        const QString cidade = texto(d.cob, "CB_CIDADE"), estado = texto(d.cob, "CB_ESTADO");
        label(x + 2, y + 4, QString::fromUtf8("Endereço"));
        label(x + 20, y + 4, texto(d.cob, "CB_ENDERECO") + QLatin1Char(' ') + texto(d.cob, "CB_NUMERO") +
                                  QStringLiteral(", ") + texto(d.cob, "CB_COMPLEMENTO"));
        label(x + 2, y + 8, QStringLiteral("Municipio"));
        label(x + 20, y + 8, cidade);
        label(x + w * 0.55, y + 8, QStringLiteral("Estado"));
        label(x + w * 0.55 + 12, y + 8, estado);
        label(x + w * 0.75, y + 8, QStringLiteral("CEP:"));
        label(x + w * 0.75 + 9, y + 8, cep(texto(d.cob, "CB_CEP")));
        label(x + 2, y + 13, pessoaJuridica() ? QStringLiteral("C.N.P.J") : QStringLiteral("C.P.F"));
        label(x + 20, y + 13, FormatarCnpjCpf(pessoaJuridica() ? texto(d.cli, "CL_CNPJ") : texto(d.cli, "CL_CPF")));
        if (pessoaJuridica()) {
            label(x + w * 0.55, y + 13, QStringLiteral("Insc. Est."));
            label(x + w * 0.55 + 15, y + 13, texto(d.cli, "CL_INSC"));
        }
        (void)h;
    }
    void sacado(double x, double y, double w)
    {
        // Without a billing address row the client's own address is used. The two tables name
        // their columns differently, including CL_EST against CF_ESTADO, so every name is switched
        // together with the row. The payer's name is taken from the client in both cases.
        const bool propria = d.fat.isEmpty();
        const QVariantMap& e = propria ? d.cli : d.fat;
        const char* end = propria ? "CL_ENDERECO" : "CF_ENDERECO";
        const char* num = propria ? "CL_NUMERO" : "CF_NUMERO";
        const char* comp = propria ? "CL_COMPLEMENTO" : "CF_COMPLEMENTO";
        const char* cid = propria ? "CL_CIDADE" : "CF_CIDADE";
        const char* est = propria ? "CL_EST" : "CF_ESTADO";
        const QString c = texto(e, propria ? "CL_CEP" : "CF_CEP");
        label(x + 2, y + 4, QStringLiteral("Nome do Sacado"));
        label(x + 25, y + 4, texto(d.cli, "CL_RAZAO"), 8, true);
        label(x + 2, y + 9, QString::fromUtf8("Endereço"));
        label(x + 25, y + 9, texto(e, end) + QStringLiteral(", ") + texto(e, num) + QLatin1Char(' ') + texto(e, comp));
        label(x + 2, y + 14, QStringLiteral("Municipio"));
        label(x + 25, y + 14, texto(e, cid));
        label(x + w * 0.55, y + 14, QStringLiteral("Estado"));
        label(x + w * 0.55 + 12, y + 14, texto(e, est));
        label(x + w * 0.75, y + 14, QStringLiteral("CEP:"));
        // An empty code is left blank here, since cep would turn it into a lone dash.
        label(x + w * 0.75 + 9, y + 14, c.isEmpty() ? QString() : cep(c));
    }
    // The words of the title's value and "* " up to what the box holds.
    void extenso(double x, double y, double wRotulo, double w)
    {
        box(x, y, wRotulo, 10);
        centro(x, y + 4, wRotulo, QStringLiteral("Valor por"));
        centro(x, y + 8, wRotulo, QStringLiteral("Extenso"));
        box(x + wRotulo + 1, y, w, 10);
        ui::ReportDocument medida;
        // Measured with the same font and size as the label below. The count of characters per
        // line only holds because the font is fixed-width, so change both together.
        const double largura = medida.charWidth(fonteFixa, 8, true);
        // The 2 mm taken off keep the text inside the box. At a character width of 20 units, a 159
        // mm box has about 1854 units and takes 92 characters. The lower bound of 1 keeps left and
        // mid from getting a zero length.
        const int porLinha = std::max(1, int((mm(w) - mm(2)) / largura));
        const QString s = (ValorPorExtenso(valor(d.t, "TI_VLRTITULO")).trimmed() + QLatin1Char(' ') +
                           Replicate(QStringLiteral("* "), 200));
        // Cuts purely by character count, so a long amount may break inside a word. The asterisks
        // fill what remains of both lines, leaving no blank space after the amount.
        const QString texto = s.left(porLinha) + QLatin1Char('\n') + s.mid(porLinha, porLinha);
        it << Item::label(mm(x + wRotulo + 2), mm(y + 4), texto).font(fonteFixa, 8).setBold();
    }
    // Draws no box: y is the height of the signature line, and the captions go 4 mm below it. The
    // caller must leave that room.
    void aceite(double x, double y, double w)
    {
        label(x + 4, y, QStringLiteral("Em"));
        label(x + 10, y, QStringLiteral("____/____/____"));
        label(x + 8, y + 4, QStringLiteral("DATA DO ACEITE"), 6);
        linha(x + w * 0.45, y, x + w - 4, y);
        centro(x + w * 0.45, y + 4, w * 0.55 - 4, QStringLiteral("ASSINATURA DO SACADO"), 6);
    }
    // Continues the sentence begun by textoConsentimento, so the two are printed one under the
    // other.
    QString rodapeConsentimento() const
    {
        return QString::fromUtf8("na importância acima que pagarei(emos) à ") + texto(d.emp, "EM_RAZAO") +
               QString::fromUtf8(" , ou à sua ordem na praça e vencimento acima indicados.");
    }
};

// The titles' pages are read before they are laid out; a title that fails is
// reported and prints with what was read.
std::vector<Titulo> preparar(DuplicataLayout& l, const QList<QVariantMap>& titulos, bool comItens,
                             const std::function<void(const QString&)>& erro)
{
    std::vector<Titulo> r;
    for (const QVariantMap& t : titulos) {
        Titulo d;
        d.t = t;
        // The try covers one title at a time. The reads run in order, so a failure at the client,
        // for example, keeps the company already read and leaves the rest empty.
        try {
            d.emp = linhaPorChave(QStringLiteral("EMPRESAS"), QStringLiteral("CECODEMP"), texto(t, "CECODEMP"));
            d.cli = linhaPorChave(QStringLiteral("CLIENTES"), QStringLiteral("CFCODIGO"),
                                  t.value(QStringLiteral("CFCODIGO")).toInt());
            // Without a client row there are no keys to look up its addresses with.
            if (!d.cli.isEmpty()) {
                // A client can have several addresses; the client row's CB_REGISTRO and
                // CF_REGISTRO pick the one to print.
                d.cob = linhaPorChave(QStringLiteral("CLI_EDCOBRANCA"), QStringLiteral("CFCODIGO"),
                                      d.cli.value(QStringLiteral("CFCODIGO")), QStringLiteral("CB_REGISTRO"),
                                      d.cli.value(QStringLiteral("CB_REGISTRO")).toInt());
                d.fat = linhaPorChave(QStringLiteral("CLI_EDFATURAMENTO"), QStringLiteral("CFCODIGO"),
                                      d.cli.value(QStringLiteral("CFCODIGO")), QStringLiteral("CF_REGISTRO"),
                                      d.cli.value(QStringLiteral("CF_REGISTRO")).toInt());
            }
            // Only the fatura prints lines. Skipping them for the duplicata also avoids the
            // missing-note notice that itens can raise.
            if (comItens)
                d.itens = l.itens(t);
        } catch (const std::exception& e) {
            if (erro)
                erro(QString::fromUtf8(e.what()));
        }
        // Stays outside the try so that a failed title still takes its place. The bands look
        // titles up by row number, and a gap would put every later title's data on the wrong page.
        r.push_back(std::move(d));
    }
    return r;
}

}  // namespace

// Compares with the ASCII digits because QChar::isDigit would also accept digits of other scripts.
// "1234-A/01" becomes "123401".
QString DuplicataLayout::SomenteDigitos(const QString& s)
{
    QString r;
    for (const QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

bool DuplicataLayout::ExisteNotaFiscal(const QString& numero)
{
    // A number too long for an invoice number is no invoice.
    bool ok = false;
    // Eighteen digits always fit in a qint64, so the conversion cannot overflow. Empty text fails
    // the conversion and returns false without a query.
    const qint64 n = numero.left(18).toLongLong(&ok);
    if (!ok || numero.size() > 18)
        return false;
    ReportStatement s;
    s << QStringLiteral("select first 1 NF_REGISTRO from NOTASAIDA where NF_NUMERO = %1").arg(s.valor(n));
    return !lerLinhas(s).isEmpty();
}

// An invalid date prints as nothing. The month name comes from NomeDoMes and not from a QDate
// format, while day and year keep their leading zeros.
QString DuplicataLayout::dataEmissao(const QDate& d)
{
    if (!d.isValid())
        return QString();
    return d.toString(QStringLiteral("dd")) + QLatin1Char('/') + NomeDoMes(d.month()).toUpper() + QLatin1Char('/') +
           d.toString(QStringLiteral("yyyy"));
}

void DuplicataLayout::carregarLogo()
{
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        // Clears whatever was there, so a failed load prints no logo instead of an earlier one.
        logo = QImage();
    }
}

// CL_DETALHARFATURA selects the source of the lines. Empty gives none, "S" lists the recurring
// items one by one, and any other value uses the invoice when there is one or else the client's
// standard note, followed by the loose entries. Since lines are prepended, the last one added
// prints first.
QList<FaturaItem> DuplicataLayout::itens(const QVariantMap& t)
{
    QList<FaturaItem> linhas;
    // Each line goes in front of the one added before it.
    auto adicionar = [&linhas](const QString& descricao, const Decimal& unitario, double qtd) {
        linhas.prepend(FaturaItem{descricao, unitario, qtd});
    };
    const int cliente = t.value(QStringLiteral("CFCODIGO")).toInt();
    const QVariantMap cli = linhaPorChave(QStringLiteral("CLIENTES"), QStringLiteral("CFCODIGO"), cliente);
    const QString detalhar = texto(cli, "CL_DETALHARFATURA");
    if (detalhar.isEmpty())
        return linhas;

    const QString numero = SomenteDigitos(texto(t, "TI_DUPLICATA"));
    // The number only decides whether the invoice branch runs; the invoice's lines are read later
    // through the title's NF_REGISTRO.
    const bool temNota = !texto(t, "TI_DUPLICATA").isEmpty() && !numero.isEmpty() && ExisteNotaFiscal(numero);
    const QDate vencimento = data(t, "TI_DTAVENCIMENTO");
    // Recurring items carry just a day of the month. A title due on 10/03/2026 takes items of day
    // 10 and, in the query below, loose entries of month 3 of 2026.
    const int dia = vencimento.day();

    ReportStatement s;
    // The values are requested in the order the statement uses them, with the client taken twice
    // because both halves of the union filter on it.
    const QString c = s.valor(cliente), c2 = s.valor(cliente), mes = s.valor(vencimento.month()),
                  ano = s.valor(vencimento.year());
    // A union takes its column names from the first select, so a loose entry's LA_DIA is read as
    // IT_VENCIMENTO and its LA_VALOR as VL_UNITARIO. TIPO tells the halves apart: 1 for fixed
    // items, 2 for loose entries. The ordering refers to columns by position, so adding a column
    // before TIPO or REGISTRO means renumbering it.
    s << QStringLiteral("select cast(p.PR_DESCRICAO || '  ' || coalesce(fi.IT_COMPLEMENTO, '') as varchar(100)) "
                        "PR_DESCRICAO, fi.IT_VALOR VL_UNITARIO, fi.IT_VENCIMENTO, fi.IT_DATA_INICIO, "
                        "fi.IT_DATA_TERMINO, cast(coalesce(fi.IT_CONTRATO, 'N') as varchar(1)) FR_CONTRATO, 1 TIPO, "
                        "fi.IT_REGISTRO REGISTRO")
      << QStringLiteral("from FIXOS_RECEITAS fr join FIXOS_RECEITAS_ITENS fi on fi.FR_REGISTRO = fr.FR_REGISTRO")
      << QStringLiteral("join PRODUTOS p on p.PR_REGISTRO = fi.PR_REGISTRO")
      << QStringLiteral("where fr.CFCODIGO = %1 and fi.IT_ATIVO_INATIVO = 'S'").arg(c)
      << QStringLiteral("union all")
      << QStringLiteral("select cast(p.PR_DESCRICAO || '  ' || coalesce(la.LA_COMPLEMENTO, '') as varchar(100)), "
                        "la.LA_VALOR, la.LA_DIA, cast(null as date), cast(null as date), "
                        "cast(coalesce(la.FR_CONTRATO, 'N') as varchar(1)), 2, la.LA_REGISTRO")
      << QStringLiteral("from CLITITAVULSO la join PRODUTOS p on p.PR_REGISTRO = la.PR_REGISTRO")
      << QStringLiteral("where la.CFCODIGO = %1 and la.LA_MES = %2 and la.LA_ANOS = %3").arg(c2, mes, ano)
      // Fixed items before loose entries, each in the order it was entered.
      << QStringLiteral("order by 7, 8");
    QList<QVariantMap> recorrentes;
    for (const QVariantMap& r : lerLinhas(s)) {
        const bool contrato = texto(r, "FR_CONTRATO") == QLatin1String("S");
        // Keeps contract rows when ComContrato is set and the others when it is not; a null mark
        // was already read as 'N'. Every later branch works from this filtered list.
        if (contrato == ComContrato)
            recorrentes << r;
    }
    auto doDia = [dia](const QVariantMap& r) { return r.value(QStringLiteral("IT_VENCIMENTO")).toInt() == dia; };
    auto tipo = [](const QVariantMap& r) { return r.value(QStringLiteral("TIPO")).toInt(); };
    // Shared by the invoice and standard note branches, which call it after their main line, so
    // the loose entries print above that line.
    auto avulsos = [&]() {
        for (const QVariantMap& r : recorrentes)
            if (tipo(r) == 2 && doDia(r))
                adicionar(texto(r, "PR_DESCRICAO"), valor(r, "VL_UNITARIO"), 1);
    };

    if (detalhar == QLatin1String("S")) {
        const QString contratoTitulo = texto(t, "FR_CONTRATO");
        for (const QVariantMap& r : recorrentes) {
            const QDate inicio = data(r, "IT_DATA_INICIO");
            // The row must also match the title's own FR_CONTRATO, so a title that disagrees with
            // ComContrato gets no lines here. An item that starts after the due date is left out,
            // and one without a start date is accepted.
            if (doDia(r) && texto(r, "FR_CONTRATO") == contratoTitulo && (!inicio.isValid() || inicio <= vencimento))
                adicionar(texto(r, "PR_DESCRICAO"), valor(r, "VL_UNITARIO"), 1);
        }
        return linhas;
    }
    if (temNota) {
        // The invoice total includes the day's loose entries, which get lines of their own, so
        // their sum is taken off the invoice line. With one invoice line, a total of 1000.00 and
        // loose entries of 150.00, the page shows 850.00 and 150.00.
        Decimal somaAvulsos;
        bool fixoNoDia = false;
        for (const QVariantMap& r : recorrentes) {
            if (!doDia(r))
                continue;
            if (tipo(r) == 2)
                somaAvulsos += valor(r, "VL_UNITARIO");
            else if (valor(r, "VL_UNITARIO") > Decimal())
                fixoNoDia = true;
        }
        ReportStatement n;
        QStringList obs;
        // Each part is wrapped in coalesce because in SQL a single null would make the whole
        // concatenation null.
        for (int i = 1; i <= 10; ++i)
            obs << QStringLiteral("coalesce(b.OBS%1, '')").arg(i);
        n << QStringLiteral("select a.NF_REGISTRO, cast(%1 as varchar(800)) DESCRICAO, b.IT_DESCRICAO, "
                            "a.NF_VLRTOTALNF")
                 .arg(obs.join(QStringLiteral(" || ")))
          << QStringLiteral("from NOTASAIDA a join NOTASAIDAITENS b on b.NF_REGISTRO = a.NF_REGISTRO")
          << QStringLiteral("where a.NF_REGISTRO = %1 order by b.IT_NUMERO")
                 .arg(n.valor(t.value(QStringLiteral("NF_REGISTRO")).toInt()));
        const QList<QVariantMap> itensNota = lerLinhas(n);
        // Invoice text is used only when a fixed item with a positive value falls on the due day.
        // Otherwise the title consists of loose entries alone.
        if (fixoNoDia && !itensNota.isEmpty() && itensNota.first().value(QStringLiteral("NF_REGISTRO")).toInt() > 0)
            for (const QVariantMap& i : itensNota)
                adicionar(texto(i, "DESCRICAO").isEmpty() ? texto(i, "IT_DESCRICAO") : texto(i, "DESCRICAO"),
                          valor(i, "NF_VLRTOTALNF") - somaAvulsos, 1);
        avulsos();
        return linhas;
    }
    // With nothing recurring there is nothing to bill, so the client is not reported as lacking a
    // note either.
    if (recorrentes.isEmpty())
        return linhas;
    // The day's fixed items are merged into one line that carries the standard note as its
    // description: items of 100.00 and 50.00 give a single line of 150.00.
    Decimal somaFixos;
    for (const QVariantMap& r : recorrentes)
        if (tipo(r) == 1 && doDia(r))
            somaFixos += valor(r, "VL_UNITARIO");
    ReportStatement o;
    QStringList obs;
    for (int i = 1; i <= 10; ++i)
        obs << QStringLiteral("coalesce(OBS%1, '')").arg(i);
    o << QStringLiteral("select cast(%1 as varchar(800)) OBS from OBSERVACAO_PADRAO where OBS_REGISTRO = %2")
             .arg(obs.join(QStringLiteral(" || ")), o.valor(cli.value(QStringLiteral("OBS_REGISTRO")).toInt()));
    const QString nota = texto(primeira(o), "OBS");
    if (!nota.isEmpty()) {
        adicionar(nota, somaFixos, 1);
        avulsos();
    } else if (!avisados_.contains(cliente)) {
        // Recorded before the callback is tested, so a client met while aviso is unset is not
        // announced later. The set belongs to the object and also spans separate reports.
        avisados_.insert(cliente);
        if (aviso)
            aviso(QStringLiteral("O cliente ") + texto(cli, "CL_FANTASIA").toUpper() + QStringLiteral(",\n") +
                  QString::fromUtf8("não possui nota fiscal e também não possui\numa observação padrão."));
    }
    return linhas;
}

// Each title prints its heading band, then the line header and lines, then the group footer with
// the totals. The callbacks capture the local dados by reference, so rendering has to finish
// before this function returns.
ui::ReportDocument DuplicataLayout::fatura(const QList<QVariantMap>& titulos)
{
    const std::vector<Titulo> dados = preparar(*this, titulos, true, erro);
    ui::BandedReport r;
    r.title = QStringLiteral("Fatura");
    r.pageSize = QSizeF(8.5 * 300, 11 * 300);
    r.topMargin = mm(10);
    r.bottomMargin = mm(10);
    r.leftMargin = mm(10);
    r.source = ui::ReportDataSource::fromRows(titulos);

    ui::ReportGroup porTitulo;
    porTitulo.name = QStringLiteral("titulo");
    // The row number as key makes every title its own group, even when two rows are alike, which
    // gives it its own page and totals.
    porTitulo.key = [](const ui::ReportContext& c) { return QVariant(c.row()); };
    porTitulo.newPageBefore = true;
    // The totals under the lines.
    ui::ReportBand totais(mm(37));
    totais.beforePrint = [&dados](ui::ReportBand& b, const ui::ReportContext& c) {
        const Titulo& d = dados.at(size_t(c.row()));
        // The band is filled again for each title, so items from an earlier one must go first.
        b.items.clear();
        QList<Item>& it = b.items;
        Desenho w{d, it};
        const QString m = QStringLiteral("#,###,##0.00");
        w.box(2, 1, 183, 5);
        w.label(4, 4.5, QStringLiteral("SubTotal"), 8, true);
        w.direita(120, 4.5, 63, ui::formatNumber(valor(d.t, "NF_VLRSUBTOTAL"), QStringLiteral("###,###,##0.00")), 8);
        w.box(2, 7, 183, 24);
        w.label(4, 11, QString::fromUtf8("Retenções"), 8, true);
        const std::pair<const char*, const char*> retencoes[] = {
            {"Retenção ISS", "NF_VLRISS"},
            {"Retenção IRRF", "NF_VLRIRRF"},
            {"Retenção INSS", "NF_VLRINSS"},
            {"Retenção Contribuição Social", "NF_VLRCONTSOCIAL"},
        };
        // Four rows 4 mm apart, at 15, 19, 23 and 27, stay inside the box that ends at 31. A fifth
        // would reach its bottom edge and need a taller box and band.
        double y = 15;
        for (const auto& [rotulo, campo] : retencoes) {
            w.label(10, y, QString::fromUtf8(rotulo));
            w.direita(120, y, 63, ui::formatNumber(valor(d.t, campo), m));
            y += 4;
        }
        w.box(2, 31, 183, 5);
        w.label(4, 34.5, QStringLiteral("Total Geral"), 8, true);
        w.direita(120, 34.5, 63, ui::formatNumber(valor(d.t, "TI_VLRTITULO"), QStringLiteral("###,###,##0.00")), 8,
                  true);
        return true;
    };
    porTitulo.footer << totais;
    r.groups << porTitulo;

    ui::ReportBand titulo(mm(127));
    titulo.beforePrint = [this, &dados](ui::ReportBand& b, const ui::ReportContext& c) {
        const Titulo& d = dados.at(size_t(c.row()));
        b.items.clear();
        Desenho w{d, b.items};
        w.emitente(1, 2, logo);
        // EmissaoFatura takes precedence here, while the duplicata looks at DataEmissao; setting
        // one does not affect the other report.
        w.empresa(94, 2, EmissaoFatura.isValid() ? EmissaoFatura : data(d.t, "TI_DTAEMISSAO"));
        w.grade(1, 28, 139);
        w.banco(140, 28, 45);
        w.label(2, 48, QStringLiteral("Desconto de"));
        w.label(30, 48, QStringLiteral("% R$"));
        w.label(70, 48, QString::fromUtf8("Até"));
        w.label(2, 51.5, QStringLiteral("Cond. Especiais"));
        w.box(1, 53, 17, 19);
        w.centro(1, 61, 17, QString::fromUtf8("PRAÇA DE"), 6, true);
        w.centro(1, 65, 17, QStringLiteral("PAGAMENTO"), 6, true);
        w.box(19, 53, 167, 19);
        w.praca(19, 53, 167, 19);
        w.box(1, 72, 17, 17);
        w.centro(1, 81, 17, QStringLiteral("SACADO"), 6, true);
        w.box(19, 72, 167, 17);
        w.sacado(19, 72, 167);
        w.extenso(1, 90, 24, 159);
        w.box(1, 101, 80, 25);
        w.centro(1, 108, 80, texto(d.emp, "EM_RAZAO"), 7, true);
        w.linha(6, 118, 76, 118);
        w.centro(1, 122, 80, QStringLiteral("ASSINATURA DO EMITENTE"), 6);
        w.box(82, 101, 103, 25);
        w.label(84, 105, textoConsentimento, 6);
        // The footer in lines that fit the box.
        w.label(84, 109, ReceiptReport::quebrarLinhas(w.rodapeConsentimento(), 75).join(QLatin1Char('\n')), 6);
        if (ModoDuplicata)
            w.aceite(82, 119, 103);
        return true;
    };
    r.detail << titulo;

    ui::ReportSubDetail linhas;
    // Passes the prepared lines on as rows of text, and the item band reads TOTAL back as a
    // decimal. Numbers are given here, before that band leaves out lines with a zero total.
    linhas.rows = [&dados](const ui::ReportContext& c) {
        QList<QVariantMap> l;
        const QList<FaturaItem>& itens = dados.at(size_t(c.row())).itens;
        for (int i = 0; i < itens.size(); ++i)
            l << QVariantMap{{QStringLiteral("NUMERO"), StrZero(i + 1, 3)},
                             {QStringLiteral("DESCRICAO"), itens[i].descricao},
                             {QStringLiteral("TOTAL"), itens[i].total().toString()}};
        return ui::ReportDataSource::fromRows(l);
    };
    ui::ReportBand cabecalho(mm(10));
    cabecalho.items << Item::rect(caixa(1, 1, 184, 9))
                    << Item::label(mm(12), mm(7), QString::fromUtf8("Descrição")).setBold().setItalic()
                    << Item::label(mm(110), mm(7), QString::fromUtf8("Valor Unitário"))
                           .setBold()
                           .setItalic()
                           .aligned(Item::Align::Right, mm(35))
                    << Item::label(mm(148), mm(7), QStringLiteral("Valor Total"))
                           .setBold()
                           .setItalic()
                           .aligned(Item::Align::Right, mm(35));
    linhas.header << cabecalho;
    // Twice the designed height: room for two lines of description.
    ui::ReportBand item(mm(4.8) * 2);
    item.beforePrint = [](ui::ReportBand& b, const ui::ReportContext& c) {
        const Decimal total = c.decimal(QStringLiteral("TOTAL"));
        // Returning false leaves the line off the page, as for a standard note whose fixed items
        // add up to zero.
        if (total == Decimal())
            return false;
        const QString v = ui::formatNumber(total, QStringLiteral("#,###,##0.00"));
        // Wraps at 70 characters; only the first two lines are printed, since the band has no room
        // for more.
        const QStringList descricao = ReceiptReport::quebrarLinhas(c.text(QStringLiteral("DESCRICAO")), 70);
        b.items = {Item::label(mm(2), mm(3.5), c.text(QStringLiteral("NUMERO"))),
                   Item::label(mm(12), mm(3.5), descricao.mid(0, 2).join(QLatin1Char('\n'))),
                   Item::label(mm(110), mm(3.5), v).aligned(Item::Align::Right, mm(35)),
                   Item::label(mm(148), mm(3.5), v).aligned(Item::Align::Right, mm(35))};
        return true;
    };
    linhas.detail << item;
    r.subDetails << linhas;
    return r.render();
}

// Reads the titles without their lines, as the form shows only the title's value. The callbacks
// rely on the local dados just as in fatura.
ui::ReportDocument DuplicataLayout::duplicata(const QList<QVariantMap>& titulos)
{
    const std::vector<Titulo> dados = preparar(*this, titulos, false, erro);
    ui::BandedReport r;
    r.title = QStringLiteral("Duplicata");
    // With no margins, two bands of 148 mm take 296 of the 297 mm of an A4 page. Any margin or
    // extra height would push the second title to the next page.
    r.topMargin = 0;
    r.bottomMargin = 0;
    r.source = ui::ReportDataSource::fromRows(titulos);
    // 148 mm a title: two on each A4 page.
    ui::ReportBand titulo(mm(148));
    titulo.beforePrint = [this, &dados](ui::ReportBand& b, const ui::ReportContext& c) {
        const Titulo& d = dados.at(size_t(c.row()));
        b.items.clear();
        Desenho w{d, b.items};
        const QDate emissao = DataEmissao.isValid() ? DataEmissao : data(d.t, "TI_DTAEMISSAO");
        w.emitente(6, 13, logo);
        w.empresa(99, 13, emissao);
        // The issuer's stub, upright.
        w.box(6, 38, 35, 92);
        w.centro(6, 60, 35, texto(d.emp, "EM_RAZAO"), 6, true);
        w.linha(9, 100, 38, 100);
        w.centro(6, 104, 35, QStringLiteral("ASSINATURA DO"), 6);
        w.centro(6, 107, 35, QStringLiteral("EMITENTE"), 6);
        w.grade(41, 38, 114);
        w.banco(155, 38, 34);
        w.box(41, 64, 148, 19);
        w.label(43, 72, QString::fromUtf8("PRAÇA DE"), 6, true);
        w.label(43, 75, QStringLiteral("PAGAMENTO"), 6, true);
        w.praca(57, 64, 132, 19);
        w.box(41, 83, 148, 17);
        w.label(43, 92, QStringLiteral("SACADO"), 6, true);
        w.sacado(57, 83, 132);
        w.extenso(41, 101, 23, 124);
        w.box(41, 111, 148, 19);
        w.label(43, 115, QString::fromUtf8("Reconheço(emos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na "
                                           "importância acima que"),
                6);
        w.label(43, 118.5, QString::fromUtf8("que pagarei(emos) à ") + texto(d.emp, "EM_RAZAO") +
                                QString::fromUtf8(" , ou à sua ordem na praça e vencimento acima indicados."),
                6);
        w.aceite(41, 125, 148);
        return true;
    };
    r.detail << titulo;
    return r.render();
}

// Selects the columns that fatura and itens read, so a column either of them starts to use must be
// added here too. An unknown key gives an empty list of titles.
ui::ReportDocument DuplicataLayout::faturaDoTitulo(int tiRegistro)
{
    ReportStatement s;
    // PIS and COFINS are added together for the fatura's social contribution row. The invoice is a
    // left join, so a title without one is still printed: its amounts are null and read as zero,
    // and FR_CONTRATO becomes 'S' because a null series does not equal 'RO'.
    s << QStringLiteral("select tit.*, cli.CL_RAZAO, cli.CL_TIPO, cli.CL_CNPJ, cli.CL_CPF, nfs.NF_VLRISS, "
                        "nfs.NF_VLRIRRF, nfs.NF_VLRINSS, (nfs.NF_VLRPIS + nfs.NF_VLRCOFINS) NF_VLRCONTSOCIAL, "
                        "case when nfs.NF_SERIE = 'RO' then 'N' else 'S' end FR_CONTRATO, nfs.NF_VLRSUBTOTAL")
      << QStringLiteral("from CLITITULOS tit join CLIENTES cli on cli.CFCODIGO = tit.CFCODIGO")
      << QStringLiteral("left join NOTASAIDA nfs on nfs.NF_REGISTRO = tit.NF_REGISTRO and nfs.CECODEMP = tit.CECODEMP")
      << QStringLiteral("where tit.TI_REGISTRO = %1").arg(s.valor(tiRegistro));
    return fatura(lerLinhas(s));
}

}  // namespace kv::finance::receivables
