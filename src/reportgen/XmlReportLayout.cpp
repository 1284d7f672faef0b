/*
 * Loads a layout definition into TRelConf, converts its measures between the layout's unit and
 * pixels, turns field values into aligned text and draws the layout view. The load reads
 * attributes through Leitor, which throws DefinicaoXmlRecusada with the element's path. The
 * setters of measures, bands and components report to the owning TRelConf through medidaMudou,
 * which redraws the whole sheet unless a load is under way. Pixels are computed when a value is
 * set, so the unit must be known before the measures, and the sheet and margins before the label
 * grid.
 */
#include "reportgen/XmlReportLayout.h"

#include "platform/Decimal.h"
#include "reportgen/XmlReportData.h"
#include "reportgen/XmlReportQuery.h"
#include "ui/NumberMask.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace kv::reportgen {

namespace {

// Reads the attributes of one element, naming the element and attribute of
// the first one missing or unreadable.
class Leitor {
public:
    // Keeps a reference to the element, so the document must outlive the reader; the path is its
    // own copy.
    Leitor(const ElementoXml& e, QString caminho) : e_(e), caminho_(std::move(caminho)) {}
    // Only a missing attribute is refused; an empty one is returned as it is.
    QString texto(const char* nome) const
    {
        const QString n = QLatin1String(nome);
        if (!e_.tem(n))
            throw DefinicaoXmlRecusada(caminho_, n);
        return e_.atributo(n);
    }
    // Outer blanks are accepted, but a value with decimals such as "12,0" is refused.
    int inteiro(const char* nome) const
    {
        bool ok = false;
        const int v = texto(nome).trimmed().toInt(&ok);
        if (!ok)
            throw DefinicaoXmlRecusada(caminho_, QLatin1String(nome));
        return v;
    }
    double decimal(const char* nome) const
    {
        const auto v = numeroDoXml(texto(nome));
        if (!v)
            throw DefinicaoXmlRecusada(caminho_, QLatin1String(nome));
        return *v;
    }
    bool booleano(const char* nome) const
    {
        const auto v = booleanoDoXml(texto(nome));
        if (!v)
            throw DefinicaoXmlRecusada(caminho_, QLatin1String(nome));
        return *v;
    }
    const QString& caminho() const { return caminho_; }

private:
    const ElementoXml& e_;
    QString caminho_;
};

// A Delphi-style date mask ("dd/mm/yyyy hh:nn") as Qt's.
QString formatoDeData(QString mascara)
{
    QString r;
    // An "m" means month unless an hour came before it: "dd/mm/yyyy hh:mm" becomes "dd/MM/yyyy
    // hh:mm". Separators keep the state, and a letter other than "h" or "m" ends it.
    bool depoisDeHora = false;
    for (int i = 0; i < mascara.size();) {
        const QChar c = mascara.at(i).toLower();
        int n = 1;
        // Takes a run of the same letter in either case as one block, so "DD" and "dd" give the
        // same result.
        while (i + n < mascara.size() && mascara.at(i + n).toLower() == c)
            ++n;
        const QString bloco(n, c);
        if (c == QLatin1Char('d'))
            r += bloco;
        else if (c == QLatin1Char('m'))
            r += depoisDeHora ? bloco : QString(n, QLatin1Char('M'));
        else if (c == QLatin1Char('y'))
            r += bloco;
        else if (c == QLatin1Char('h'))
            r += bloco;
        else if (c == QLatin1Char('n'))
            r += QString(n, QLatin1Char('m'));
        else if (c == QLatin1Char('s'))
            r += bloco;
        else if (c.isLetter())
            r += QLatin1Char('\'') + mascara.mid(i, n) + QLatin1Char('\'');
        else
            r += mascara.mid(i, n);
        if (c == QLatin1Char('h'))
            depoisDeHora = true;
        else if (c.isLetter() && c != QLatin1Char('m'))
            depoisDeHora = false;
        i += n;
    }
    return r;
}

bool numerico(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Double:
        return true;
    default:
        // The id of Decimal is given at run time and cannot be a case label. A numeric type not
        // accepted here would print through textoSimples, with its Formato ignored.
        return v.typeId() == QMetaType::fromType<Decimal>().id();
    }
}

// Gives the text of a value without a mask. ValorCondicional also compares this text, so a change
// here can alter which branch a condition takes.
QString textoSimples(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::fromType<Decimal>().id())
        return v.value<Decimal>().toString().replace(QLatin1Char('.'), QLatin1Char(','));
    // Fifteen significant digits hide the binary remainder: 0.1 + 0.2 prints as "0,3".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        // A time of exactly midnight is taken as no time, and only the date is printed.
        return d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("dd/MM/yyyy"))
                                       : d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    return v.toString();
}

// A number as the workstation writes it ("1.234,5" or "1234.5").
std::optional<double> numeroRegional(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // With a comma present the points are thousands marks: "1.234,5" becomes 1234.5. Without one
    // the point is the decimal mark, so "1.234" reads as 1.234.
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

}  // namespace

// A value that is whole but for the binary fraction (2.54 / 2.54 x 96) is
// not pushed to the next one.
int TRelConf::acima(double v)
{
    // 96.0000000001 gives 96, while 96.001 gives 97.
    return int(std::ceil(v - 1e-9));
}

QFont TRelConf::fonteDoRelatorio(bool comprimida)
{
    QFont f(QStringLiteral("Courier New"), comprimida ? 8 : 12);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

// The cell is measured in the normal font, so compressed text is placed on the same grid. The
// metrics come from the given device, and the cell follows its resolution.
QSize TRelConf::celulaDeCaractere(const QPaintDevice& canvas)
{
    const QFontMetrics m(fonteDoRelatorio(false), const_cast<QPaintDevice*>(&canvas));
    return {m.horizontalAdvance(QLatin1Char('E')), m.height()};
}

// The pixels are fixed here with the unit in force at this moment; changing UnPadrao later does
// not convert them again.
void TMedidas::SetValor(double valor)
{
    valor_ = valor;
    pixels_ = dono_->ConverterParaPixels(valor, orientacao_ == Orientacao::Horizontal);
    dono_->medidaMudou();
}

void TDivisao::SetValor(double valor)
{
    TMedidas::SetValor(valor);
    Recalcular();
}

void TDivisao::SetTotal(int total)
{
    total_ = total;
    Recalcular();
    dono_->medidaMudou();
}

// Divides the space inside the margins among the cells after taking out the gaps between them.
// With 700 usable pixels, a gap of 10 and 3 columns, (700 - 20) / 3 is rounded up to 227. The
// margins are read as they stand now; setting one later does not recompute the cell.
void TDivisao::Recalcular()
{
    const bool h = orientacao_ == Orientacao::Horizontal;
    const int util = h ? dono_->Largura.Pixels() - dono_->Esquerda.Pixels() - dono_->Direita.Pixels()
                       : dono_->Altura.Pixels() - dono_->Superior.Pixels() - dono_->Inferior.Pixels();
    // No cells means no cell size, and it keeps the division below from dividing by zero.
    if (total_ <= 0) {
        celulaPixels_ = 0;
        celula_ = 0;
        return;
    }
    celulaPixels_ = TRelConf::acima(double(util - pixels_ * (total_ - 1)) / total_);
    celula_ = dono_->PixelsParaUnidade(celulaPixels_, h);
}

// Switching a band off also clears its size, so switching it on again needs a new SetValor.
// SetValor(0) already reports the change, hence the else.
void TBandConf::SetImprime(bool imprime)
{
    imprime_ = imprime;
    if (!imprime)
        SetValor(0);
    else
        dono_->medidaMudou();
}

// Builds the placeholder drawn on the layout view, exactly as wide as the field: "Total" in 10
// characters gives "[Total", three blanks and "]"; in 4 characters it is cut to "[To]". The
// minimum width of 1 keeps the last index valid.
void TComponente::refazerMarcador()
{
    QString t = QLatin1Char('[') + nome_;
    const int largura = std::max(1, tamanho_);
    t = t.leftJustified(largura, QLatin1Char(' '), true);
    t[largura - 1] = QLatin1Char(']');
    ShowLay = t;
    dono_->medidaMudou();
}

void TComponente::SetTamanho(int tamanho)
{
    tamanho_ = tamanho;
    refazerMarcador();
}

void TComponente::SetNome(const QString& nome)
{
    nome_ = nome;
    refazerMarcador();
}

void TComponente::SetComp(bool comp)
{
    comp_ = comp;
    refazerMarcador();
}

void TComponente::SetEsquerda(double esquerda)
{
    // With TipImp 0 positions count from 1, so a zero is moved to the first column; posicaoNaTela
    // takes the 1 off again.
    esquerda_ = dono_->TipImp == 0 && esquerda == 0 ? 1 : esquerda;
    dono_->medidaMudou();
}

void TComponente::SetSuperior(double superior)
{
    const TRelConf& r = *dono_;
    // Bands are told apart by row only when TipImp is 0; otherwise the component belongs to the
    // body.
    if (r.TipImp != 0) {
        superior_ = superior;
        Local = QStringLiteral("CORPO");
        dono_->medidaMudou();
        return;
    }
    superior_ = superior == 0 ? 1 : superior;
    // The band its row falls in on the layout view.
    const int linha = TRelConf::acima(superior_);
    // With a header of 3 rows, a detail of 1, its footer of 1, a page footer of 2 and a page of
    // 60, row 4 is detail, row 5 is detail footer, rows from 59 are page footer and row 30 is
    // body. The bands must be set before the component.
    const int cab = TRelConf::acima(r.Cabecalho.Valor()), det = TRelConf::acima(r.Detalhe.Valor()),
              rodDet = TRelConf::acima(r.Detalhe.Rodape->Valor()), rod = TRelConf::acima(r.Rodape.Valor()), pagina = TRelConf::acima(r.Altura.Valor());
    if (linha <= cab)
        Local = QString::fromUtf8("CABEÇARIO");
    else if (linha <= cab + det)
        Local = QStringLiteral("DETALHE");
    else if (linha <= cab + det + rodDet)
        Local = QString::fromUtf8("RODAPÉ DETALHE");
    else if (rod > 0 && linha > pagina - rod)
        Local = QString::fromUtf8("RODAPÉ");
    else
        Local = QStringLiteral("CORPO");
    dono_->medidaMudou();
}

// The image is kept as a raw pointer and drawn on at every redraw, so it must not be null here and
// must outlive this object.
TRelConf::TRelConf(QImage* imagem) : imagem_(imagem)
{
    *imagem_ = QImage(1, 1, QImage::Format_RGB32);
    imagem_->fill(Qt::white);
    *imagem_ = imagem_->copy(0, 0, 0, 0);
}

TRelConf::~TRelConf() = default;

// Names match exactly, and the first component wins when two share a name.
const TComponente* TRelConf::componente(const QString& nome) const
{
    for (const auto& c : componentes)
        if (c->Nome() == nome)
            return c.get();
    return nullptr;
}

void TRelConf::medidaMudou()
{
    if (redesenhar_)
        Redesenhar();
}

// Units 0 to 3 are centimetres, millimetres, inches and character cells; other numbers are treated
// as inches. Results are rounded up: 21 cm at 96 pixels per inch is 793.7, so 794.
int TRelConf::ConverterParaPixels(int unidade, const QPaintDevice& canvas, bool horizontal, double valor) const
{
    const double ppi = horizontal ? canvas.logicalDpiX() : canvas.logicalDpiY();
    switch (unidade) {
    case 0:
        return TRelConf::acima(valor / 2.54 * ppi);
    case 1:
        return TRelConf::acima(valor / 25.4 * ppi);
    case 2:
        return TRelConf::acima(valor * ppi);
    case 3: {
        const QSize c = TRelConf::celulaDeCaractere(canvas);
        return TRelConf::acima(valor * (horizontal ? c.width() : c.height()));
    }
    default:
        return TRelConf::acima(valor * ppi);
    }
}

int TRelConf::ConverterParaPixels(double valor, bool horizontal) const
{
    // The screen sheet: a bare image measures 96 pixels per inch.
    static const QImage tela(1, 1, QImage::Format_RGB32);
    return ConverterParaPixels(UnPadrao, imagem_ && !imagem_->isNull() ? *imagem_ : tela, horizontal, valor);
}

double TRelConf::PixelsParaUnidade(int pixels, bool horizontal) const
{
    static const QImage tela(1, 1, QImage::Format_RGB32);
    const QPaintDevice& canvas = imagem_ && !imagem_->isNull() ? *imagem_ : tela;
    const double ppi = horizontal ? canvas.logicalDpiX() : canvas.logicalDpiY();
    // Rounds up to two decimals, so a round trip need not return the original: 794 pixels at 96
    // per inch come back as 21.01 cm, not 21.
    const auto duasCasas = [](double v) { return std::ceil(v * 100 - 1e-7) / 100; };
    switch (UnPadrao) {
    case 0:
        return duasCasas(pixels / ppi * 2.54);
    case 1:
        return duasCasas(pixels / ppi * 25.4);
    case 2:
        return duasCasas(pixels / ppi);
    case 3: {
        const QSize c = TRelConf::celulaDeCaractere(canvas);
        const int tam = horizontal ? c.width() : c.height();
        // Whole cells only, a started one counting in full: 25 pixels over a cell of 10 are 3
        // cells.
        return tam <= 0 ? 0 : pixels / tam + (pixels % tam ? 1 : 0);
    }
    default:
        return pixels;
    }
}

// Fits text to an exact width: alignment 1 is right, 2 is centred, other values are left. Longer
// text loses its end whatever the alignment, and a negative width leaves the text unchanged.
QString TRelConf::Alinhar(const QString& texto, int alinhamento, int largura)
{
    if (largura < 0)
        return texto;
    if (texto.size() >= largura)
        return texto.left(largura);
    const int falta = largura - int(texto.size());
    switch (alinhamento) {
    case 1:
        return QString(falta, QLatin1Char(' ')) + texto;
    case 2:
        // The odd blank goes to the right: 3 characters in 8 get 2 blanks before and 3 after.
        return QString(falta / 2, QLatin1Char(' ')) + texto + QString(falta - falta / 2, QLatin1Char(' '));
    default:
        return texto + QString(falta, QLatin1Char(' '));
    }
}

namespace {

// The value a data component reads: the main row's, or the current row of
// its secondary (the detail row being printed for the detail's secondary).
QVariant valorDoCampo(TMontTab* dados, const TDBRotulo& c, const TRelConf& r, int detalhe)
{
    if (!dados || !dados->aberta())
        return {};
    // Both of these kinds read the current main row; the rest name a secondary in NomTab.
    if (c.TipTab == QLatin1String("M") || c.TipTab == QLatin1String("CM"))
        return dados->valorPrincipal(c.NomCamp);
    if (!dados->temSecundaria(c.NomTab))
        return {};
    const TMontTab::Linhas& l = dados->secundaria(c.NomTab);
    const bool doDetalhe = c.NomTab.compare(r.Detalhe.NomTab, Qt::CaseInsensitive) == 0;
    // Only the detail's own secondary follows the detail row; other secondaries, or a call with no
    // detail row chosen, use their first row. A row that does not exist gives a null value.
    return l.valor(doDetalhe && detalhe >= 0 ? detalhe : 0, c.NomCamp);
}

}  // namespace

QString TRelConf::FormatarCampo(const TDBRotulo& c) const
{
    const QVariant v = valorDoCampo(dados_.get(), c, *this, detalheAtual_);
    // A null prints as blanks of the field's width, so text placed after it keeps its column.
    if (v.isNull())
        return QString(std::max(0, c.Tamanho()), QLatin1Char(' '));
    QString texto;
    if (!c.Formato.isEmpty() && numerico(v)) {
        // The mask uses the suite's separators (#.##0,00): swapped into the
        // writer's (#,##0.00).
        QString mascara = c.Formato;
        // The underscore holds the comma's place during the swap: "#.##0,00" passes through
        // "#.##0_00" and "#,##0_00" to "#,##0.00". Exchanging the two marks directly would turn
        // both into the same one.
        mascara.replace(QLatin1Char(','), QLatin1Char('_'));
        mascara.replace(QLatin1Char('.'), QLatin1Char(','));
        mascara.replace(QLatin1Char('_'), QLatin1Char('.'));
        // A Decimal is used as it is; other numbers pass through text with ten decimals, which
        // rounds off binary remainders before the mask is applied.
        const Decimal d = v.typeId() == QMetaType::fromType<Decimal>().id()
                              ? v.value<Decimal>()
                              : Decimal::fromString(QString::number(v.toDouble(), 'f', 10));
        texto = ui::formatNumber(d, mascara);
    } else if (!c.Formato.isEmpty() &&
               (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QTime)) {
        QString mascara = c.Formato;
        // Years may be written with "a": "dd/mm/aaaa" becomes "dd/mm/yyyy" and prints as day,
        // month and year.
        mascara.replace(QLatin1Char('a'), QLatin1Char('y')).replace(QLatin1Char('A'), QLatin1Char('y'));
        // Dates and times are completed to a QDateTime so that one formatting call serves all
        // three types; a bare time gets an arbitrary day, seen only if the mask asks for a date.
        const QDateTime d = v.typeId() == QMetaType::QDate   ? QDateTime(v.toDate(), QTime(0, 0))
                            : v.typeId() == QMetaType::QTime ? QDateTime(QDate(1899, 12, 30), v.toTime())
                                                             : v.toDateTime();
        texto = d.toString(formatoDeData(mascara));
    } else {
        texto = textoSimples(v);
    }
    return Alinhar(texto, c.Alinhamento, c.Tamanho());
}

// Compares the field with ValComp and returns one of two texts. A field that reads as a number is
// compared as a number, anything else, an empty field included, as text. A Sinal outside the six
// signs gives the false text.
QString TRelConf::ValorCondicional(const TDBIF& c) const
{
    const QString campo = textoSimples(valorDoCampo(dados_.get(), c, *this, detalheAtual_));
    const auto texto = [&](const QString& t) {
        // A lone "&" stands for the field itself, formatted as an ordinary data label; other text
        // is printed literally, aligned to the width.
        return t == QLatin1String("&") ? FormatarCampo(c) : Alinhar(t, c.Alinhamento, c.Tamanho());
    };
    const QString verdadeiro = texto(c.ValRetTrue), falso = texto(c.ValRetFalse);
    bool vale = false;
    if (const auto n = numeroRegional(campo)) {
        const auto comp = numeroRegional(c.ValComp);
        // A numeric field needs a numeric ValComp; otherwise the error text is printed, cut or
        // padded to the field's width.
        if (!comp)
            return Alinhar(QStringLiteral("#ERRO#"), 0, c.Tamanho());
        // Numbers are compared as ValComp Sinal field.
        const double a = *comp, b = *n;
        // With ValComp 10, Sinal ">" and a field of 3 the test is 10 > 3, which holds.
        const QString& s = c.Sinal;
        vale = s == QLatin1String("=")    ? a == b
               : s == QLatin1String("<>") ? a != b
               : s == QLatin1String(">")  ? a > b
               : s == QLatin1String("<")  ? a < b
               : s == QLatin1String(">=") ? a >= b
               : s == QLatin1String("<=") ? a <= b
                                          : false;
    } else {
        // Here the field stands on the left: field "B", Sinal ">" and ValComp "A" hold. Letter
        // case counts.
        const int r = QString::compare(campo, c.ValComp, Qt::CaseSensitive);
        const QString& s = c.Sinal;
        vale = s == QLatin1String("=")    ? r == 0
               : s == QLatin1String("<>") ? r != 0
               : s == QLatin1String(">")  ? r > 0
               : s == QLatin1String("<")  ? r < 0
               : s == QLatin1String(">=") ? r >= 0
               : s == QLatin1String("<=") ? r <= 0
                                          : false;
    }
    return vale ? verdadeiro : falso;
}

QString TRelConf::TextoDoComponente(const TComponente& c) const
{
    // TDBIF is also a TDBRotulo, so it must be tested first; otherwise a condition would print its
    // plain field.
    if (const auto* se = dynamic_cast<const TDBIF*>(&c))
        return ValorCondicional(*se);
    if (const auto* campo = dynamic_cast<const TDBRotulo*>(&c))
        return FormatarCampo(*campo);
    if (const auto* rotulo = dynamic_cast<const TRotulo*>(&c))
        return Alinhar(rotulo->Texto, rotulo->Alinhamento, rotulo->Tamanho());
    return {};
}

// Returns false for a document that is not a layout or has no Componentes, and throws
// DefinicaoXmlRecusada for a missing element or an unreadable value. Values read before a refusal
// stay set.
bool TRelConf::CarregarConfiguracao(const ElementoXml& documento)
{
    // Off while the fields are half set; otherwise each setter would redraw the sheet with a
    // mixture of old and new measures.
    redesenhar_ = false;
    if (documento.nome != QLatin1String("Tabulador") ||
        documento.atributo(QStringLiteral("Tipo")) != QLatin1String("Layout"))
        return false;
    const QString cl = QStringLiteral("Tabulador/Layout");
    const ElementoXml* layout = documento.filho(QStringLiteral("Layout"));
    if (!layout)
        throw DefinicaoXmlRecusada(cl, QString());
    const QString cc = cl + QStringLiteral("/Configuracao");
    const ElementoXml* conf = layout->filho(QStringLiteral("Configuracao"));
    if (!conf)
        throw DefinicaoXmlRecusada(cc, QString());
    const Leitor c(*conf, cc);
    NomRel = c.texto("NomRel");
    // The print type and unit come before the measures: SetValor converts with UnPadrao, and the
    // component setters look at TipImp.
    TipImp = c.inteiro("TipImp");
    UnPadrao = c.inteiro("UnPadrao");
    Comp = c.booleano("Comp");
    Papel = c.inteiro("Papel");
    Largura.SetValor(c.decimal("Largura"));
    Altura.SetValor(c.decimal("Altura"));
    Esquerda.SetValor(c.decimal("Esquerda"));
    Direita.SetValor(c.decimal("Direita"));
    Superior.SetValor(c.decimal("Superior"));
    Inferior.SetValor(c.decimal("Inferior"));
    TotCompMaster = c.inteiro("TotCompMaster");
    TotSec = c.inteiro("TotSec");
    Banco = c.texto("Banco");
    Servidor = c.texto("Servidor");
    LocRel = c.texto("LocRel");
    // Labels unless it says otherwise.
    Etiqueta = !conf->tem(QStringLiteral("Etiqueta")) || c.booleano("Etiqueta");

    const auto banda = [&](const ElementoXml* e, const QString& caminho, TBandConf& b) {
        const Leitor l(*e, caminho);
        // Imprime goes first because SetImprime(false) zeroes the size; in the opposite order the
        // Tamanho of a band that is not printed would be lost.
        b.SetImprime(l.booleano("Imprime"));
        b.SetValor(l.decimal("Tamanho"));
        return l;
    };
    // Clears the four bands, so that loading a second document does not keep a band it leaves out.
    for (TBandConf* b : {&Cabecalho, &Rodape, static_cast<TBandConf*>(&Detalhe), static_cast<TBandConf*>(Detalhe.Rodape.get())})
        b->SetImprime(false);
    if (const ElementoXml* e = conf->filho(QStringLiteral("Cabecalho")))
        banda(e, cc + QStringLiteral("/Cabecalho"), Cabecalho);
    if (const ElementoXml* e = conf->filho(QStringLiteral("Rodape")))
        banda(e, cc + QStringLiteral("/Rodape"), Rodape);
    Detalhe.NomTab.clear();
    if (const ElementoXml* e = conf->filho(QStringLiteral("Detalhe"))) {
        const QString cd = cc + QStringLiteral("/Detalhe");
        const Leitor l = banda(e, cd, Detalhe);
        Detalhe.Indice = l.inteiro("Indice");
        Detalhe.NomTab = l.texto("NomTab");
        // Rows per page would divide by a printed detail of no height.
        if (Detalhe.Imprime() && TRelConf::acima(Detalhe.Valor()) <= 0)
            throw DefinicaoXmlRecusada(cd, QStringLiteral("Tamanho"));
        if (const ElementoXml* r = e->filho(QStringLiteral("Rodape"))) {
            const Leitor lr = banda(r, cd + QStringLiteral("/Rodape"), *Detalhe.Rodape);
            Detalhe.Rodape->Final = lr.booleano("Final");
        }
    }
    // Without its element an axis falls back to a single label with no gap. Sheet size and margins
    // are already set by now, as the cell computation requires.
    const auto grade = [&](const char* nome, TDivisao& d) {
        d.SetValor(0);
        d.SetTotal(1);
        if (const ElementoXml* e = conf->filho(QLatin1String(nome))) {
            const Leitor l(*e, cc + QLatin1Char('/') + QLatin1String(nome));
            d.SetValor(l.decimal("Tamanho"));
            const int total = l.inteiro("Total");
            // Labels per page would divide by an axis of no labels.
            if (total <= 0)
                throw DefinicaoXmlRecusada(l.caminho(), QStringLiteral("Total"));
            d.SetTotal(total);
        }
    };
    grade("Coluna", Colunas);
    grade("Linha", Linhas);

    componentes.clear();
    const ElementoXml* comps = conf->filho(QStringLiteral("Componentes"));
    if (!comps)
        return false;
    const QString cp = cc + QStringLiteral("/Componentes");
    // Total decides which components are read: with 3, Componente0001 to Componente0003 must all
    // exist, and a Componente0004 would be ignored.
    const int total = Leitor(*comps, cp).inteiro("Total");
    for (int n = 1; n <= total; ++n) {
        const ElementoXml* e = comps->numerado(QStringLiteral("Componente"), n, 4);
        const QString caminho = cp + QStringLiteral("/Componente") + QString::number(n).rightJustified(4, QLatin1Char('0'));
        if (!e)
            throw DefinicaoXmlRecusada(caminho, QString());
        const Leitor l(*e, caminho);
        const QString tipo = l.texto("TipComp");
        std::unique_ptr<TTexto> novo;
        if (tipo == QLatin1String("Rotulo")) {
            auto r = std::make_unique<TRotulo>(this);
            r->Texto = l.texto("Texto");
            novo = std::move(r);
        } else if (tipo == QLatin1String("DBRotulo") || tipo == QLatin1String("DBIF")) {
            std::unique_ptr<TDBRotulo> d;
            if (tipo == QLatin1String("DBIF")) {
                auto se = std::make_unique<TDBIF>(this);
                // Two characters are enough for the longest sign the comparison knows.
                se->Sinal = l.texto("Sinal").left(2);
                se->ValComp = l.texto("ValComp");
                se->ValRetTrue = l.texto("ValRetTrue");
                se->ValRetFalse = l.texto("ValRetFalse");
                // Handed over as its base type, so the data attributes common to both kinds are
                // read once below.
                d = std::move(se);
            } else {
                d = std::make_unique<TDBRotulo>(this);
            }
            d->IDTab = l.inteiro("IDTab");
            d->IDCamp = l.inteiro("IDCamp");
            d->Formato = l.texto("Formato");
            d->NomCamp = l.texto("NomCamp");
            d->TipTab = l.texto("TipTab");
            d->NomTab = l.texto("NomTab");
            novo = std::move(d);
        } else {
            // Another component type is passed over without error, so componentes may hold fewer
            // entries than Total.
            continue;
        }
        // The setters rebuild ShowLay and work out Local from the bands, so the stored Local and
        // ShowLay are assigned after them; earlier they would be overwritten.
        novo->SetTamanho(std::max(1, l.inteiro("Tamanho")));
        novo->SetNome(l.texto("Nome"));
        novo->SetSuperior(l.decimal("Superior"));
        novo->SetEsquerda(l.decimal("Esquerda"));
        novo->SetComp(l.booleano("Comp"));
        novo->Local = l.texto("Local");
        novo->ShowLay = l.texto("ShowLay");
        novo->Alinhamento = l.inteiro("Alinhamento");
        componentes.push_back(std::move(novo));
    }
    // Redrawing returns only now, and the finished layout is drawn once.
    redesenhar_ = true;
    Redesenhar();
    return true;
}

void TRelConf::LimparFolha(bool comMarcas)
{
    // Counts the pixels taken by guide lines along one axis: one for each non-zero margin, one per
    // inner boundary, and a second per boundary when there is a gap. Two margins and 3 columns
    // with a gap give 1 + 1 + 2 + 2 = 6.
    const auto extra = [](const TMedidas& m1, const TMedidas& m2, const TDivisao& d) {
        const int fronteiras = std::max(0, d.Total() - 1);
        return (m1.Pixels() ? 1 : 0) + (m2.Pixels() ? 1 : 0) + fronteiras + (d.Pixels() ? fronteiras : 0);
    };
    const int ew = extra(Esquerda, Direita, Colunas), eh = extra(Superior, Inferior, Linhas);
    const int w = Largura.Pixels() + ew + 6, h = Altura.Pixels() + eh + 6;
    // The image is replaced only when its size changes. The minimum of 1 avoids a null image, on
    // which nothing could be painted.
    if (imagem_->width() != w || imagem_->height() != h)
        *imagem_ = QImage(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    tamanhoPainel_ = QSize(w + ew + 16, h + eh + 16);
    imagem_->fill(Qt::white);
    if (!comMarcas)
        return;
    QPainter p(imagem_);
    const int L = Esquerda.Pixels(), T = Superior.Pixels(), W = Largura.Pixels(), H = Altura.Pixels(),
              R = Direita.Pixels(), B = Inferior.Pixels();
    const auto retangulo = [&p](int x1, int y1, int x2, int y2, const QColor& cor, Qt::PenStyle estilo) {
        p.setPen(QPen(cor, 1, estilo));
        p.setBrush(Qt::NoBrush);
        // The outline covers x1 … x2 - 1 and y1 … y2 - 1.
        p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    };
    retangulo(L, T, W - R, H - B, Qt::blue, Qt::DashLine);
    // A header that is not printed takes no height, so the detail frame moves up to the top
    // margin.
    const int cab = Cabecalho.Imprime() ? Cabecalho.Pixels() : 0;
    if (Cabecalho.Imprime())
        retangulo(L + 2, T + 2, W - R - 2, T + cab + 6, QColor(0, 255, 0), Qt::DashDotDotLine);
    // Every frame below the header starts where the one above ends, each band adding 4 pixels to
    // its own height; posicaoNaTela repeats these offsets for the text.
    const int det = Detalhe.Pixels(), rodDet = Detalhe.Rodape->Pixels();
    if (Detalhe.Imprime())
        retangulo(L + 2, T + cab + 6, W - R - 2, T + cab + det + 10, Qt::black, Qt::DashDotDotLine);
    if (Detalhe.Rodape->Imprime())
        retangulo(L + 2, T + cab + det + 10, W - R - 2, T + cab + det + rodDet + 14, Qt::black, Qt::DotLine);
    if (Rodape.Imprime())
        retangulo(L + 2, H - B - Rodape.Pixels() - 4, W - R - 2, H - B - 2, Qt::yellow, Qt::DashDotDotLine);
    // The grid's boundaries, in the pen of the band drawn last.
    for (int c = 1; c < Colunas.Total(); ++c) {
        // With a left margin of 10, cells of 200 and a gap of 5, the first gap runs from 210 to
        // 215 and the second from 415 to 420. Without a gap both lines fall on the same pixels.
        const int x = L + c * Colunas.CelulaPixels() + (c - 1) * Colunas.Pixels();
        p.drawLine(x, T, x, H - B);
        p.drawLine(x + Colunas.Pixels(), T, x + Colunas.Pixels(), H - B);
    }
    for (int l = 1; l < Linhas.Total(); ++l) {
        const int y = T + l * Linhas.CelulaPixels() + (l - 1) * Linhas.Pixels();
        p.drawLine(L, y, W - R, y);
        p.drawLine(L, y + Linhas.Pixels(), W - R, y + Linhas.Pixels());
    }
    // Marks the first label of the grid, the one in which Redesenhar places the components.
    retangulo(L + 1, T + 1, L + Colunas.CelulaPixels() + 5, T + Linhas.CelulaPixels() + 5, Qt::red, Qt::DotLine);
}

void TRelConf::Redesenhar()
{
    if (!imagem_)
        return;
    // Must finish before the painter below is created: it may replace the image, and it paints
    // with a painter of its own, while an image takes only one at a time.
    LimparFolha(true);
    QPainter p(imagem_);
    p.setPen(Qt::black);
    for (const auto& c : componentes) {
        p.setFont(TRelConf::fonteDoRelatorio(c->Comp()));
        const QPoint pos = posicaoNaTela(*c, 0, 0, *imagem_);
        // The rectangle is merely large enough not to clip the placeholder; it is not the
        // component's size.
        p.drawText(QRect(pos, QSize(4000, 200)), Qt::AlignLeft | Qt::AlignTop, c->ShowLay);
    }
}

// The shifts a and b are in the layout's unit and are added before the conversion, so position and
// margin are rounded up once, together. The canvas supplies the resolution.
QPoint TRelConf::posicaoNaTela(const TComponente& c, double a, double b, const QPaintDevice& canvas) const
{
    if (TipImp != 0)
        return {ConverterParaPixels(UnPadrao, canvas, true, c.Esquerda() + a + Esquerda.Valor()),
                ConverterParaPixels(UnPadrao, canvas, false, c.Superior() + b + Superior.Valor())};
    const QSize cel = TRelConf::celulaDeCaractere(canvas);
    const double esq = c.Esquerda() == 0 ? 1 : c.Esquerda(), sup = c.Superior() == 0 ? 1 : c.Superior();
    // Follows the 4 pixels that each band frame adds in LimparFolha, so that the first row of the
    // header, detail or detail footer starts 2 pixels below the top of its frame.
    int extra = 0;
    if (c.Local == QLatin1String("DETALHE"))
        extra = 4;
    else if (c.Local == QString::fromUtf8("RODAPÉ DETALHE"))
        extra = 8;
    else if (c.Local == QLatin1String("CORPO"))
        extra = 2;
    // Positions count from 1, hence the - 1: column 5 with a margin of 2 and cells of 10 pixels
    // gives (5 + 2 - 1) x 10 + 3 = 63 when a is 0.
    return {TRelConf::acima((esq + a + Esquerda.Valor() - 1) * cel.width()) + 3,
            TRelConf::acima((sup + b + Superior.Valor() - 1) * cel.height()) + 4 + extra};
}

}  // namespace kv::reportgen
