// The output side of the XML report engine: its data opened, divided into
// pages, drawn on the sheet or a printer, written as text, and navigated.

#include "common/Formatting.h"
#include "platform/MessageService.h"
#include "platform/TextPrintStream.h"
#include "platform/Win1252.h"
#include "reportgen/XmlReportData.h"
#include "reportgen/XmlReportLayout.h"
#include "reportgen/XmlReportQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace kv::reportgen {

namespace {

// Components name their band as text in Local, and the output loops pick them by exact comparison
// with these five names. Spelling, case and accents must therefore match the definition, or the
// component is left out without a message.
const QString kCorpo = QStringLiteral("CORPO");
const QString kDetalhe = QStringLiteral("DETALHE");

QString cabecario()
{
    return QString::fromUtf8("CABEÇARIO");
}
QString rodape()
{
    return QString::fromUtf8("RODAPÉ");
}
QString rodapeDetalhe()
{
    return QString::fromUtf8("RODAPÉ DETALHE");
}

// Long data sets keep the window answering: the events waiting are taken
// every few hundredths of a second, not at every row (each look costs a
// system call, more than the row itself).
void deixarAInterfaceResponder()
{
    // One timer serves every loop that calls this. It is restarted after the events are handled,
    // so the time they take does not count towards the 40 ms. Event handlers run inside this call,
    // in the middle of the caller's loop.
    static QElapsedTimer desdeAUltima;
    if (desdeAUltima.isValid() && desdeAUltima.elapsed() < 40)
        return;
    QCoreApplication::processEvents();
    desdeAUltima.start();
}

// The text file takes a report's pages in pieces of about this size.
constexpr qsizetype kBytesPorEscrita = 64 * 1024;

}  // namespace

// The order matters: contarPaginas reads both dados_ and montadas_, so they are set before it. The
// current page goes back to 1 because the old number may lie beyond the new count. Nothing is
// drawn until a page is asked for.
void TRelConf::AbrirTabelas(const ElementoXml& documento, const QString& filtro,
                            const QVariantMap& parametros)
{
    dados_ = std::make_unique<TMontTab>(TabelasDoRelatorio::montar(documento, filtro), parametros);
    montadas_ = dados_->aberta();
    paginaAtual_ = 1;
    contarPaginas();
}

int TRelConf::TotalRegistros() const
{
    return dados_ ? dados_->total() : 0;
}

int TRelConf::detalhesPorPagina() const
{
    // Each height is rounded up before the subtraction, and a remainder too small for a whole row
    // is dropped. With a sheet of 66, a header of 5.2 and a footer of 3, 66 - 6 - 3 leaves 57,
    // which holds 28 rows of height 2. Margins are not subtracted. A detail without height gives
    // 0, which callers must test before dividing.
    const int util = acima(Altura.Valor()) - (Cabecalho.Imprime() ? acima(Cabecalho.Valor()) : 0) -
                     (Rodape.Imprime() ? acima(Rodape.Valor()) : 0);
    const int detalhe = acima(Detalhe.Valor());
    return detalhe <= 0 ? 0 : std::max(0, util / detalhe);
}

namespace {

bool detalheComDados(const TRelConf& r, TMontTab* dados)
{
    return r.Detalhe.Imprime() && dados && dados->temSecundaria(r.Detalhe.NomTab);
}

}  // namespace

int TRelConf::paginasDaLinha(int linha)
{
    const int c = detalhesPorPagina();
    if (!detalheComDados(*this, dados_.get()) || c <= 0)
        return 1;
    const int n = dados_->contarSecundaria(Detalhe.NomTab, linha);
    // A partly filled page counts as a whole one: 25 rows at 10 a page give 2 + 1 = 3. A main row
    // without detail rows still takes one page.
    return std::max(1, n / c + (n % c ? 1 : 0));
}

void TRelConf::contarPaginas()
{
    paginas_.clear();
    totalPaginas_ = 0;
    if (!montadas_)
        return;
    const int linhas = dados_->total();
    // Labels need no page table, since a page's first row follows from its number. A grid of 3 x 8
    // holds 24, so 50 rows make 2 + 1 = 3 pages. The product must not be zero here.
    if (Etiqueta) {
        const int n = Colunas.Total() * Linhas.Total();
        totalPaginas_ = linhas / n + (linhas % n ? 1 : 0);
        return;
    }
    // Each main row starts a new page. Two rows needing 1 and 3 pages fill the table with (0,0),
    // (1,0), (1,1), (1,2).
    for (int l = 0; l < linhas; ++l) {
        const int k = paginasDaLinha(l);
        for (int j = 0; j < k; ++j)
            paginas_.push_back({l, j});
        deixarAInterfaceResponder();
    }
    totalPaginas_ = int(paginas_.size());
}

bool TRelConf::rodapeDetalheCabe(int livre, int& deslocamento) const
{
    // `livre`: the first detail row left free on the page (1-based).
    const int c = detalhesPorPagina();
    // A page whose detail rows are all taken gets no detail footer, and `deslocamento` is then
    // left as the caller set it.
    if (!Detalhe.Rodape->Imprime() || livre > c)
        return false;
    const int altura = acima(Detalhe.Rodape->Valor());
    // With 20 rows a page and row 6 the first free, a Final footer gets offset 4, close under the
    // rows. Otherwise a footer of height 3 fits in the 15 rows left and goes towards the bottom,
    // at 20 - 3 - 1 = 16.
    if (Detalhe.Rodape->Final)
        deslocamento = livre - 2;
    else if (c - livre + 1 >= altura)
        deslocamento = c - altura - 1;
    else
        deslocamento = c - livre + 1;
    return true;
}

void TRelConf::desenharBanda(QPainter& p, const QPaintDevice& canvas, const QString& banda, double a,
                             double b, int detalhe)
{
    detalheAtual_ = detalhe;
    // The detail footer's data stop above the page footer (or the bottom
    // margin without one).
    const double limite = Altura.Valor() - Inferior.Valor() - (Rodape.Imprime() ? Rodape.Valor() : 0);
    for (const auto& c : componentes) {
        if (c->Local != banda)
            continue;
        // The cast also matches TDBIF, which derives from TDBRotulo. Fixed labels of the detail
        // footer are drawn even past the limit.
        const bool dados = dynamic_cast<const TDBRotulo*>(c.get()) != nullptr;
        if (banda == rodapeDetalhe() && dados &&
            c->Superior() + b + (TipImp ? Superior.Valor() : 0) >= limite)
            continue;
        p.setFont(fonteDoRelatorio(c->Comp()));
        p.setPen(Qt::black);
        const QPoint pos = posicaoNaTela(*c, a, b, canvas);
        // The rectangle only gives the top left corner: it is far larger than a line of text, and
        // clipping is off, so nothing is cut at its edges.
        p.drawText(QRect(pos, QSize(100000, 10000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   TextoDoComponente(*c));
    }
    detalheAtual_ = -1;
}

void TRelConf::desenharEm(QPainter& p, const QPaintDevice& canvas, int pagina)
{
    if (Etiqueta) {
        const int n = Colunas.Total() * Linhas.Total();
        // Labels fill each line of the grid from left to right, then the next line down. With 24 a
        // page, page 2 starts at row 24, and both loops stop when the rows run out.
        int indice = (pagina - 1) * n;
        for (int i = 0; i < Linhas.Total() && indice < dados_->total(); ++i) {
            for (int c = 0; c < Colunas.Total() && indice < dados_->total(); ++c, ++indice) {
                dados_->irPara(indice);
                desenharBanda(p, canvas, kCorpo, (Colunas.Celula() + Colunas.Valor()) * c,
                              (Linhas.Celula() + Linhas.Valor()) * i, -1);
                deixarAInterfaceResponder();
            }
        }
        return;
    }
    if (pagina < 1 || pagina > int(paginas_.size()))
        return;
    const Pagina pg = paginas_[size_t(pagina - 1)];
    // The main row is chosen before any band is drawn, because the secondary's rows are read
    // further down without naming one.
    dados_->irPara(pg.linha);
    if (Cabecalho.Imprime())
        desenharBanda(p, canvas, cabecario(), 0, 0, -1);
    if (Rodape.Imprime())
        desenharBanda(p, canvas, rodape(), 0, 0, -1);
    // Without a printed detail the page has a single body band, drawn once for the main row.
    if (!Detalhe.Imprime()) {
        desenharBanda(p, canvas, kCorpo, 0, 0, -1);
        return;
    }
    if (!detalheComDados(*this, dados_.get()))
        return;
    const int c = detalhesPorPagina();
    const int linhas = int(dados_->secundaria(Detalhe.NomTab).linhas.size());
    int d = 1;
    // `linha` runs through the secondary's rows while `d` counts places on this page from 1. With
    // 10 rows a page, part 2 starts at row 20 and its first row is drawn at offset 0. After the
    // loop `d` is the first free place, as rodapeDetalheCabe expects.
    for (int linha = pg.parte * c; linha < linhas && d <= c; ++linha, ++d) {
        desenharBanda(p, canvas, kDetalhe, 0, (d - 1) * acima(Detalhe.Valor()), linha);
        deixarAInterfaceResponder();
    }
    int deslocamento = 0;
    if (rodapeDetalheCabe(d, deslocamento))
        desenharBanda(p, canvas, rodapeDetalhe(), 0, deslocamento, -1);
}

void TRelConf::DesenharPagina()
{
    if (!montadas_) {
        MessageService::error(QString::fromUtf8("Atenção"), QString::fromUtf8("Tabelas não montadas !"));
        return;
    }
    // The sheet is cleared before the page count is tested, so a report without pages shows an
    // empty sheet and not the previous page.
    LimparFolha(false);
    if (totalPaginas_ == 0)
        return;
    QPainter p(imagem_);
    desenharEm(p, *imagem_, paginaAtual_);
}

void TRelConf::mostrar(int pagina)
{
    // The upper bound is at least 1 because std::clamp needs ordered bounds even with no pages.
    // Stepping past either end redraws the page at that end.
    paginaAtual_ = std::clamp(pagina, 1, std::max(1, totalPaginas_));
    DesenharPagina();
}

void TRelConf::PrimeiraPagina()
{
    mostrar(1);
}

void TRelConf::PaginaAnterior()
{
    mostrar(paginaAtual_ - 1);
}

void TRelConf::ProximaPagina()
{
    mostrar(paginaAtual_ + 1);
}

void TRelConf::UltimaPagina()
{
    mostrar(totalPaginas_);
}

void TRelConf::escreverBanda(QStringList& linhas, const QString& banda, double a, double b, int detalhe)
{
    detalheAtual_ = detalhe;
    const int altura = int(linhas.size());
    // In text the whole detail footer stops at the page footer, fixed labels included. On 66 lines
    // with a footer of 4, indices 62 and above are skipped.
    const int limiteRodape = Rodape.Imprime() ? altura - acima(Rodape.Valor()) : altura;
    for (const auto& c : componentes) {
        if (c->Local != banda)
            continue;
        // Positions in the definition count from 1 and list indices from 0. A Superior of 3.5 in a
        // band at 5 gives 7.5, rounded up to index 8, the ninth line.
        const int linha = acima(b + c->Superior() - 1);
        if (linha < 0 || linha >= altura)
            continue;
        if (banda == rodapeDetalhe() && linha >= limiteRodape)
            continue;
        const QString texto = TextoDoComponente(*c);
        QString& l = linhas[linha];
        const int coluna = std::max(0, acima(a + c->Esquerda()) - 1);
        if (coluna > l.size())
            l += QString(coluna - int(l.size()), QLatin1Char(' '));
        // Text overwrites the blanks under it, so what stands to its right keeps its column. Only
        // text running past the end lengthens the line: 10 characters at column 75 of an
        // 80-character line replace 5 and leave 85.
        l.replace(coluna, std::min<qsizetype>(texto.size(), l.size() - coluna), texto);
    }
    detalheAtual_ = -1;
}

QStringList TRelConf::LinhasDaPagina(int pagina)
{
    QStringList linhas;
    if (!montadas_ || pagina < 1 || pagina > totalPaginas_)
        return linhas;
    const int altura = std::max(0, acima(Altura.Valor()));
    // The text page is a grid of blanks, one line per unit of height and one character per unit of
    // width. The bands are then written over it.
    const QString branca(std::max(0, acima(Largura.Valor())), QLatin1Char(' '));
    for (int i = 0; i < altura; ++i)
        linhas << branca;
    if (Etiqueta) {
        const int n = Colunas.Total() * Linhas.Total();
        int indice = (pagina - 1) * n;
        for (int i = 0; i < Linhas.Total() && indice < dados_->total(); ++i)
            for (int c = 0; c < Colunas.Total() && indice < dados_->total(); ++c, ++indice) {
                dados_->irPara(indice);
                // Offsets are rounded up to whole characters before the component's own position
                // is added. With cell and gap making 21.5, the second label starts from 22 and the
                // third from 43.
                escreverBanda(linhas, kCorpo, acima((Colunas.Celula() + Colunas.Valor()) * c),
                              acima((Linhas.Celula() + Linhas.Valor()) * i), -1);
            }
        return linhas;
    }
    const Pagina pg = paginas_[size_t(pagina - 1)];
    dados_->irPara(pg.linha);
    if (Cabecalho.Imprime())
        escreverBanda(linhas, cabecario(), 0, 0, -1);
    if (Detalhe.Imprime()) {
        if (detalheComDados(*this, dados_.get())) {
            const int c = detalhesPorPagina();
            const int total = int(dados_->secundaria(Detalhe.NomTab).linhas.size());
            int d = 1;
            for (int linha = pg.parte * c; linha < total && d <= c; ++linha, ++d)
                escreverBanda(linhas, kDetalhe, 0, acima(Detalhe.Valor()) * (d - 1), linha);
            int deslocamento = 0;
            if (rodapeDetalheCabe(d, deslocamento))
                escreverBanda(linhas, rodapeDetalhe(), 0, deslocamento, -1);
        }
    } else {
        escreverBanda(linhas, kCorpo, 0, 0, -1);
    }
    // The page footer is written last, so it replaces whatever the detail left in the same
    // columns.
    if (Rodape.Imprime())
        escreverBanda(linhas, rodape(), 0, 0, -1);
    return linhas;
}

namespace {

// Writes a page's lines; the bytes it wrote.
qsizetype escreverPagina(TextPrintStream& saida, const QStringList& linhas, bool comprimido)
{
    QByteArray bytes;
    qsizetype tamanho = 0;
    // The 4 covers the two control bytes and the line end, so the buffer is sized once for the
    // page.
    for (const QString& l : linhas)
        tamanho += l.size() + 4;
    bytes.reserve(tamanho);
    for (const QString& l : linhas) {
        if (comprimido)
            bytes += char(15);
        bytes += win1252::encode(RetirarAcentos(l));
        if (comprimido)
            bytes += char(18);
        bytes += "\r\n";
    }
    saida.write(bytes);
    return bytes.size();
}

}  // namespace

void TRelConf::ImprimirTodas(const QString& destino)
{
    TextPrintStream saida;
    saida.open(destino, TextPrintStream::Mode::Truncate, NomRel);
    saida.holdUntilFlush(true);
    qsizetype guardados = 0;
    for (int p = 1; p <= totalPaginas_; ++p) {
        // `guardados` counts the bytes since the last flush. The limit is tested after a whole
        // page, so a piece may exceed it, and the remainder is left to close().
        guardados += escreverPagina(saida, LinhasDaPagina(p), Comp);
        if (guardados >= kBytesPorEscrita) {
            saida.flush();
            guardados = 0;
        }
        deixarAInterfaceResponder();
    }
    saida.close();
    // Building the lines moved the data to other rows, and showing a page positions them again.
    // When no tables are open, the loop does not run and this call tells the user so.
    PrimeiraPagina();
}

void TRelConf::ImprimirPaginaAtual(const QString& destino)
{
    TextPrintStream saida;
    saida.open(destino, TextPrintStream::Mode::Truncate, NomRel);
    escreverPagina(saida, LinhasDaPagina(paginaAtual_), Comp);
    saida.close();
    DesenharPagina();
}

namespace {

// The printer's page: the definition's own size where it is a length.
void prepararPagina(QPagedPaintDevice& impressora, const TRelConf& r)
{
    // Millimetres per unit; a `UnPadrao` outside 0 to 2 gives 0 and leaves the device's page size
    // as it was. A 21 x 29.7 sheet in unit 0 becomes 210 x 297 mm.
    const double mm = r.UnPadrao == 0 ? 10.0 : r.UnPadrao == 1 ? 1.0 : r.UnPadrao == 2 ? 25.4 : 0;
    if (mm > 0 && r.Largura.Valor() > 0 && r.Altura.Valor() > 0)
        impressora.setPageSize(
            QPageSize(QSizeF(r.Largura.Valor() * mm, r.Altura.Valor() * mm), QPageSize::Millimeter));
    impressora.setPageMargins(QMarginsF(0, 0, 0, 0));
}

}  // namespace

bool TRelConf::imprimirPaginas(QPagedPaintDevice& impressora, const Comecar& comecar, int primeira,
                               int ultima)
{
    if (!montadas_) {
        // Called for its message only: without open tables it reports that and draws nothing.
        DesenharPagina();
        return false;
    }
    prepararPagina(impressora, *this);
    QPainter p;
    if (!(comecar ? comecar(p, impressora) : p.begin(&impressora)))
        return false;
    imprimindo_ = true;
    for (int pagina = primeira; pagina <= ultima; ++pagina) {
        // Beginning the painter already provides the first page, so a new one is asked for only
        // between pages.
        if (pagina > primeira)
            impressora.newPage();
        desenharEm(p, impressora, pagina);
    }
    p.end();
    imprimindo_ = false;
    return true;
}

bool TRelConf::ImprimirTodas(QPagedPaintDevice& impressora, const Comecar& comecar)
{
    const bool impresso = imprimirPaginas(impressora, comecar, 1, totalPaginas_);
    // The sheet is redrawn only after printing, which moved the data to other rows. A refused
    // print leaves it as it was.
    if (impresso)
        PrimeiraPagina();
    return impresso;
}

bool TRelConf::ImprimirPaginaAtual(QPagedPaintDevice& impressora, const Comecar& comecar)
{
    const bool impresso = imprimirPaginas(impressora, comecar, paginaAtual_, paginaAtual_);
    if (impresso)
        DesenharPagina();
    return impresso;
}

}  // namespace kv::reportgen
