/*
 * Turns report lines into a paginated job, either bytes for a text stream or drawings in a
 * ReportDocument. IniciarImpressao checks the layout and opens the output, ImprimirLinha takes the
 * lines one by one, and FinalizarImpressao fills the last page and delivers the job. Pagination
 * rests on linha_: when it reaches Linhas, the next line first goes through NovaPagina, which
 * prints the header by calling ImprimirLinha again. The hooks that receive finished jobs are
 * shared by all TImprime objects.
 */
#include "ui/TImprime.h"

#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "common/TConfigurarImpressora.h"
#include "common/TextPrinter.h"
#include "platform/PrinterQueues.h"

#include <QImage>

namespace kv::ui {

namespace {

QString fonte()
{
    return QStringLiteral("Courier New");
}
// Drawing and measuring must use the same font and size: the header's vertical rules and the
// character-by-character drawing both take their x from charWidth.
constexpr double tamanhoFonte = 7;

// A static inside the function exists from its first use, so a hook can be installed at any point
// of program start. An empty hook is allowed; FinalizarImpressao tests it before the call.
TImprime::TextPreview& textPreview()
{
    static TImprime::TextPreview hook;
    return hook;
}
TImprime::GraphicOutput& graphicPreview()
{
    static TImprime::GraphicOutput hook;
    return hook;
}
TImprime::GraphicOutput& graphicPrinter()
{
    static TImprime::GraphicOutput hook;
    return hook;
}

// QString::left returns the whole string for a negative count, so the count is raised to 0: a cell
// with no room comes out empty instead of overflowing.
QString cut(const QString& s, int n)
{
    return s.left(qMax(0, n));
}

QString centre(const QString& s, int n)
{
    return PadC(s, n);
}

}  // namespace

void TImprime::setTextPreview(TextPreview hook)
{
    textPreview() = std::move(hook);
}
void TImprime::setGraphicPreview(GraphicOutput hook)
{
    graphicPreview() = std::move(hook);
}
void TImprime::setGraphicPrinter(GraphicOutput hook)
{
    graphicPrinter() = std::move(hook);
}

// Must match what cabecalhoTexto prints: eight lines up to LinhaCabecalho1, the two optional ones,
// and the closing rule.
int TImprime::linhasCabecalhoTexto() const
{
    return 8 + (LinhaCabecalho2.trimmed().isEmpty() ? 0 : 1) + (LinhaCabecalho3.trimmed().isEmpty() ? 0 : 1) +
           1;
}

void TImprime::IniciarImpressao()
{
    // A header that does not fit its page would open a page again at each of
    // its own lines; an odd width cannot centre the header's cells.
    if (ImprimeCabecalho && Linhas != SemLimiteDeLinhas) {
        if (Colunas % 2 != 0)
            throw ImpressaoError(
                QStringLiteral("O número de colunas do relatório (%1) deve ser par.").arg(Colunas));
        const int cabecalho = TipoImpressao == TTipoImpressao::tiTexto ? linhasCabecalhoTexto()
                                                                       : 5 + linhasCabecalhoTexto() - 7;
        if (Linhas <= cabecalho)
            throw ImpressaoError(
                QStringLiteral(
                    "O número de linhas por página (%1) deve ser maior que as %2 linhas do cabeçalho.")
                    .arg(Linhas)
                    .arg(cabecalho));
    }

    pagina_ = Pagina;
    // Higher than a usual page length, so the first ImprimirLinha opens page one with its header.
    // With SemLimiteDeLinhas the limit is never reached: no page opens and no header prints unless
    // the caller does it, and ZerarLinhas resets the position.
    linha_ = 1500;
    total_ = 0;

    if (TipoImpressao == TTipoImpressao::tiGrafico) {
        TConfigurarImpressora config;
        config.Carregar();
        margem_ = config.Margem;
        passo_ = config.AlturaLetra;
        alturaLinha_ = config.AlturaLinha;
        linhasBranco_ = config.LinhasCabecalho;
        negrito_ = config.ImprimeNegrito;
        documento_ = ReportDocument();
        documento_.title = Sistema + QStringLiteral(" - ") + Descricao;
        // Only printed jobs are turned; the screen preview keeps the upright page even when
        // Landscape is set.
        if (Landscape && SaidaImpressao == TSaidaImpressao::siImpressora) {
            documento_.landscape = true;
            documento_.pageSize = documento_.pageSize.transposed();
        }
        // The first page is opened here, which is why NovaPagina adds none for it.
        documento_.newPage();
        aberto_ = true;
        return;
    }

    // No printer configured is said as such, before anything opens.
    if (SaidaImpressao == TSaidaImpressao::siImpressora && semDestinoDeImpressao(PegarPortaImpressora()))
        throw ImpressaoError(MensagemSemImpressora());
    try {
        AbrirImpressora(arquivo_, destino_, SaidaImpressao == TSaidaImpressao::siImpressora ? 1 : 2, 1);
    } catch (const PrintError& e) {
        // The clerk needs the printer's own reason (a port this computer
        // lacks, a folder that is not there) to put it right.
        throw ImpressaoError(QStringLiteral("Impressora não preparada") + QLatin1Char('\r') +
                             QString::fromUtf8(e.what()));
    }
    aberto_ = true;
    // A page's lines leave together when it ends (or the job does), not one
    // write each.
    arquivo_.holdUntilFlush(true);
    // The pitch byte is flushed at once, ahead of the held lines, and holds for the whole job.
    arquivo_.write(QByteArray(1, char(FormaImpressao == TFormaImpressao::fiComprimido ? 15 : 18)));
    arquivo_.flush();
}

TImprime::~TImprime()
{
    // A finished job has aberto_ false, and a graphic job never opens arquivo_, so only an
    // abandoned text job is flushed. A PrintError must not leave the destructor, as that would end
    // the program.
    if (!aberto_ || !arquivo_.isOpen())
        return;
    try {
        arquivo_.flush();
    } catch (const PrintError&) {
    }
}

// The limit is tested before printing, so a page that is exactly full does not open an empty one
// after it. With Linhas 66 and a 9-line header, linha_ runs from 1 to 10 over the header and 56
// report lines follow. Header lines count in total_ too.
void TImprime::ImprimirLinha(const QString& Texto)
{
    if (linha_ >= Linhas)
        NovaPagina();
    if (TipoImpressao == TTipoImpressao::tiTexto)
        kv::ImprimirLinha(arquivo_, Texto);
    else
        desenharLinha(Texto);
    ++linha_;
    ++total_;
}

double TImprime::y() const
{
    return linha_ * passo_ + 10;
}

double TImprime::w(int caracteres) const
{
    return caracteres * documento_.charWidth(fonte(), tamanhoFonte);
}

// Text without bold-on codes, and all screen output, is drawn in one call. Otherwise "A", ESC E,
// "B", ESC F, "C" gives A plain at the margin, B bold one width on, and C plain after it. Such a
// line starts plain whatever negrito_ says.
void TImprime::desenharLinha(const QString& texto)
{
    const QChar esc(27);
    const bool comCodigos = texto.contains(QString(esc) + u'E') || texto.contains(QString(esc) + u'G');
    if (SaidaImpressao == TSaidaImpressao::siTela || !comCodigos) {
        documento_.text(QPointF(margem_, y()), texto, fonte(), tamanhoFonte,
                        SaidaImpressao == TSaidaImpressao::siImpressora && negrito_);
        return;
    }
    // Printer codes for bold on (ESC E, ESC G) and off (ESC F, ESC H) take no
    // room: each character is drawn after the ones before it.
    QString rest = texto;
    bool bold = false;
    double x = margem_;
    const int length = int(texto.size());
    for (int pos = 0; pos < length && pos < rest.size(); ++pos) {
        // A loop, since several codes may stand together. Removing a code brings the next
        // character to pos, so pos does not advance; an unknown code is left in the text and
        // drawn.
        while (pos + 1 < rest.size() && rest.at(pos) == esc) {
            const QChar code = rest.at(pos + 1);
            if (code == u'E' || code == u'G')
                bold = true;
            else if (code == u'F' || code == u'H')
                bold = false;
            else
                break;
            rest.remove(pos, 2);
        }
        if (pos >= rest.size())
            break;
        documento_.text(QPointF(x, y()), QString(rest.at(pos)), fonte(), tamanhoFonte, bold);
        x += documento_.charWidth(fonte(), tamanhoFonte, bold);
    }
}

// For callers that break pages themselves: it neither advances pagina_ nor prints a header, unlike
// NovaPagina.
void TImprime::EjetarPagina()
{
    if (TipoImpressao == TTipoImpressao::tiTexto) {
        arquivo_.write(QByteArray(1, '\f'));
        arquivo_.flush();
    } else if (SaidaImpressao == TSaidaImpressao::siImpressora) {
        documento_.newPage();
    }
    linha_ = 1;
}

void TImprime::NovaPagina()
{
    // Must be reset before the header is printed, since its lines pass through ImprimirLinha and
    // would otherwise open a page again.
    linha_ = 1;
    // pagina_ still equals Pagina only on the first page, which needs no break before it. With
    // CustomNewPage the caller makes the breaks, but numbering and header go on here.
    if (pagina_ != Pagina && !CustomNewPage) {
        if (TipoImpressao == TTipoImpressao::tiTexto) {
            arquivo_.write(QByteArray(1, '\f'));
            arquivo_.flush();
        } else {
            // The screen preview keeps its pages apart as well.
            documento_.newPage();
        }
    }
    // Raised before the header, so Pagina is the number before the first sheet: 0 prints "Folha:
    // 0001".
    ++pagina_;
    if (!ImprimeCabecalho)
        return;
    if (TipoImpressao == TTipoImpressao::tiTexto)
        cabecalhoTexto();
    else
        cabecalhoGrafico();
}

QString TImprime::textoDocumento() const
{
    // The length alone decides: 11 characters after trimming is a CPF, anything else, a CPF with
    // punctuation included, is labelled CNPJ.
    if (Cnpj.trimmed().size() == 11)
        return QStringLiteral("CPF(MF) ") + FormatarCpf(Cnpj.trimmed());
    return QStringLiteral("CNPJ(MF) ") + FormatarCnpjCpf(Cnpj);
}

void TImprime::cabecalhoTexto()
{
    const int c = Colunas;
    // The fixed parts of the "Emissao" row take 46 columns and the two middle cells share the
    // rest: 132 columns give 43 each, 46 + 86 = 132. An odd width would lose a column.
    const int h = (c - 46) / 2;
    const QString data = Emissao.toString(QStringLiteral("dd/MM/yyyy")).left(10);
    const QString traco = Replicate(QStringLiteral("-"), c);
    const QString bar = QStringLiteral("|");
    const QString folha = QStringLiteral("Folha: ") + StrZero(pagina_, 4);

    ImprimirLinha(traco);
    // The name is cut four columns shorter than the cells below it, to leave room for CodEmpresa.
    ImprimirLinha(bar + cut(centre(Empresa, c - 26), c - 30) + CodEmpresa + bar + centre(Sistema, 22) + bar);
    ImprimirLinha(bar + cut(centre(textoDocumento(), c - 26), c - 26) + bar + Space(23) + bar);
    ImprimirLinha(bar + cut(centre(Descricao, c - 26), c - 26) + bar + centre(folha, 22) + bar);
    ImprimirLinha(traco);
    ImprimirLinha(QStringLiteral("|Emissao: ") + data + QStringLiteral(" ") +
                  cut(QStringLiteral("|Selecao: ") + Space(33), h) +
                  cut(QStringLiteral("|Ordem: ") + Space(35), h) + QStringLiteral("|Usuario: ") +
                  cut(PadR(Usuario, 13), 13) + QStringLiteral(" |"));
    ImprimirLinha(traco);
    ImprimirLinha(LinhaCabecalho1);
    if (!LinhaCabecalho2.trimmed().isEmpty())
        ImprimirLinha(LinhaCabecalho2);
    if (!LinhaCabecalho3.trimmed().isEmpty())
        ImprimirLinha(LinhaCabecalho3);
    ImprimirLinha(Replicate(QStringLiteral("="), c));
}

void TImprime::cabecalhoGrafico()
{
    const int c = Colunas;
    const int h = (c - 46) / 2;
    const int a = c - 20;
    const int cc = 31;
    // Width of the "Selecao" cell, rounded up: at 132 columns it is 41, so the inner rules stand
    // at characters 31 and 72 and the right-hand block starts at 112.
    const int d = int((c - 51) / 2.0 + 0.5);
    const double r = w(a) + w(25);
    const double m = margem_;
    const QString data = Emissao.toString(QStringLiteral("dd/MM/yyyy")).left(10);

    for (const double yy : {50.0, 200.0, 250.0})
        documento_.rect(QRectF(m, yy, r - m, 1), true);
    for (const double xx : {m, r - 1, w(a)})
        documento_.rect(QRectF(xx, 50, 1, 201), true);
    for (const double xx : {w(cc), w(d + cc)})
        documento_.rect(QRectF(xx, 200, 1, 51), true);

    auto at = [&](double x, double yy, const QString& text) {
        documento_.text(QPointF(x, yy + passo_), text, fonte(), tamanhoFonte, negrito_);
    };
    at(m + 2, 54, cut(centre(Empresa, c - 25), c - 30) + CodEmpresa);
    at(m + 2, 104, cut(centre(textoDocumento(), c - 25), c - 26));
    at(m + 2, 154, cut(centre(Descricao, c - 25), c - 26));
    at(w(a) + 2, 54, centre(Sistema, 23));
    at(w(a) + 2, 154, centre(QStringLiteral("Folha: ") + StrZero(pagina_, 4), 23));
    at(m + 6, 205, QStringLiteral("Emissao: ") + data);
    at(w(cc) + 6, 205, cut(QStringLiteral("Selecao: ") + Space(33), h - 7));
    at(w(d + cc) + 8, 205, cut(QStringLiteral("Ordem: ") + Space(35), h - 7));
    at(w(a) + 5, 205, QStringLiteral("Usuario: ") + cut(PadR(Usuario, 13), 13));
    if (!Logotipo.trimmed().isEmpty()) {
        QImage logo;
        // Loaded only to prove that the file is readable. A bad path therefore stops the job when
        // a page opens, not in IniciarImpressao.
        if (!logo.load(Logotipo))
            throw ImpressaoError(QStringLiteral("Não foi possível carregar o logotipo: ") + Logotipo);
        // The logo is kept as a filled box: the document carries no pictures.
        documento_.rect(QRectF(m + 4, 54, 600 - (m + 4), 198 - 54), false);
    }

    // The frame sits at fixed coordinates and moves no line counter, so the position is set past
    // it by hand.
    linha_ = 6;
    ImprimirLinha(LinhaCabecalho1);
    if (!LinhaCabecalho2.trimmed().isEmpty())
        ImprimirLinha(LinhaCabecalho2);
    if (!LinhaCabecalho3.trimmed().isEmpty())
        ImprimirLinha(LinhaCabecalho3);
    ImprimirLinha(Replicate(QStringLiteral("="), c));
}

void TImprime::FinalizarImpressao()
{
    if (!aberto_)
        return;
    // Cleared first, so a second call does nothing, even after a failure further down.
    aberto_ = false;
    if (Linhas != SemLimiteDeLinhas)
        while (linha_ < Linhas)
            ImprimirLinha(QString());

    if (TipoImpressao == TTipoImpressao::tiGrafico) {
        if (SaidaImpressao == TSaidaImpressao::siImpressora) {
            if (graphicPrinter())
                graphicPrinter()(documento_);
        } else if (graphicPreview()) {
            graphicPreview()(documento_);
        }
        return;
    }

    if (Cheque.Cheque) {
        // A cheque job ends with a few blank lines instead of a form feed. They go straight to the
        // stream and are not counted in total_.
        const int vazias = Cheque.PulaLinhas ? 10 : 3;
        for (int i = 0; i < vazias; ++i)
            arquivo_.write("\r\n");
    } else {
        arquivo_.write("\f\r\n");
    }
    // The file is closed before the preview hook receives its path.
    arquivo_.close();
    if (SaidaImpressao == TSaidaImpressao::siTela && textPreview())
        textPreview()(destino_, total_);
}

}  // namespace kv::ui
