/*
 * Turns numbers, amounts, dates and codes into fixed-layout text and back, and cleans text of
 * accents, symbols and non-digits. The functions keep no state between calls and can be called in
 * any order. Two private helpers carry much of the work: a repeater that treats a negative count
 * as zero, on which the padding functions rest, and a strict integer reader shared by the code and
 * date parsing. Input that cannot be read is answered in two ways: amounts, dates and out-of-range
 * numbers to spell throw ConversionError, while codes and month lookups give back -1, 0 or empty
 * text.
 */
#include "common/Formatting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/BlankText.h"
#include "platform/Win1252.h"
#include "platform/ConversionError.h"

namespace kv {

namespace {

// The second loop stops at begin, so text made of blanks alone comes out empty instead of running
// past the start.
QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankChar(text[begin]))
        ++begin;
    while (end > begin && isBlankChar(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// A 32-bit integer: optional sign, decimal digits, nothing else.
bool parseInt(const QString& text, int& value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // Empty text and a lone sign both end here. On every failing path value is left as the caller
    // set it.
    if (i == text.size())
        return false;
    qint64 v = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c.unicode() - u'0');
        // One more than the largest int is let through here because "-2147483648" needs it before
        // its sign is applied. Checking at each digit also keeps a long run of digits from
        // overflowing the 64-bit sum.
        if (v > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        v = -v;
    // With the sign applied, "2147483648" is refused and "-2147483648" passes.
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    value = static_cast<int>(v);
    return true;
}

// A zero or negative count gives empty text, so the padding functions can subtract the text's
// length from the width without a check. Text already wider than asked is then returned whole,
// never cut.
QString repeated(QChar c, int count)
{
    return count > 0 ? QString(count, c) : QString();
}

}  // namespace

// ---- Padding and repetition -------------------------------------------------

QString StrZero(qint64 numero, int tamanho)
{
    // The sign counts as a character and the zeros go before it: -5 with width 4 gives "00-5".
    if (numero < 0) {
        const QString digits = QString::number(numero);
        return repeated(u'0', tamanho - int(digits.size())) + digits;
    }
    // Asked for every number of every row written: the digits go straight
    // into the text, zeros before them.
    char16_t digits[20];
    int n = 0;
    quint64 u = quint64(numero);
    // The loop runs at least once so that zero yields one digit. Digits are gathered from the
    // lowest up, and 20 places hold the largest 64-bit value.
    do {
        digits[n++] = char16_t(u'0' + int(u % 10));
        u /= 10;
    } while (u > 0);
    // The longer of the two lengths is taken, so a number wider than tamanho keeps all its digits:
    // 12345 with width 3 gives "12345".
    QString out(std::max(tamanho, n), u'0');
    char16_t* fim = reinterpret_cast<char16_t*>(out.data()) + out.size();
    // Written from the end backwards, since the first digit gathered is the units; the places not
    // reached keep their zeros.
    for (int i = 0; i < n; ++i)
        *--fim = digits[i];
    return out;
}

QString CompletarZeros(const QString& texto, int tamanho)
{
    return repeated(u'0', tamanho - int(texto.size())) + texto;
}

// Differs from CompletarZeros only for empty text, which stays empty here instead of becoming a
// field full of zeros.
QString PreencherZerosEsquerda(const QString& texto, int tamanho)
{
    return texto.isEmpty() ? QString() : CompletarZeros(texto, tamanho);
}

QString AcrescentarZeros(const QString& texto, int quantidade, bool noFim)
{
    return noFim ? texto + Zeros(quantidade) : Zeros(quantidade) + texto;
}

// The fill is repeated once per missing character, so the width comes out exact only when
// preenchimento is a single character.
QString CompletarEsquerda(const QString& texto, const QString& preenchimento, int tamanho)
{
    return Replicate(preenchimento, tamanho - int(texto.size())) + texto;
}

QString PadL(const QString& texto, int tamanho)
{
    return repeated(u' ', tamanho - int(texto.size())) + texto;
}

QString PadR(const QString& texto, int tamanho)
{
    return texto + repeated(u' ', tamanho - int(texto.size()));
}

QString PadC(const QString& texto, int tamanho)
{
    QString out = repeated(u' ', (tamanho - int(texto.size())) / 2) + texto;
    if (out.size() <= tamanho)
        out += repeated(u' ', tamanho - int(out.size()) + 1);
    return out;
}

QString Replicate(const QString& texto, int vezes)
{
    return vezes > 0 ? texto.repeated(vezes) : QString();
}

QString Space(int quantidade)
{
    return repeated(u' ', quantidade);
}

QString Zeros(int quantidade)
{
    return repeated(u'0', quantidade);
}

// ---- Numbers ------------------------------------------------------------------

Decimal Arredondar(const Decimal& valor, int casas, int modo)
{
    // The value is taken with 15 decimals; beyond them nothing is dropped.
    constexpr int kDecimals = 15;
    const Decimal value = valor.scale() > kDecimals ? valor.rounded(kDecimals) : valor;
    // Modes 0 and 1 round halves away from zero, any other mode cuts: with two places, 2.345 gives
    // 2.35 or 2.34, and -2.345 gives -2.35 or -2.34.
    const auto mode =
        (modo == 0 || modo == 1) ? Decimal::Rounding::HalfAwayFromZero : Decimal::Rounding::TowardZero;
    return value.rounded(std::min(casas, kDecimals), mode);
}

double Arredondar(double valor, int casas, int modo)
{
    // NaN and the infinities have no decimal form, so they go back unchanged before the
    // conversion.
    if (!std::isfinite(valor))
        return valor;
    Decimal value;
    try {
        value = Decimal::fromDouble(valor);
    } catch (const ConversionError&) {
        return valor;  // beyond 38 digits: no decimals left to round
    }
    return Arredondar(value, casas, modo).toDouble();
}

double TruncarDuasCasas(double valor)
{
    if (!std::isfinite(valor))
        return valor;
    try {
        // The two places to keep are moved before the point, the rest is cut and the point moved
        // back: 12.349 becomes 1234.9, then 1234, then 12.34.
        return Decimal::fromDouble(valor * 100).truncated(0).toDouble() / 100;
    } catch (const ConversionError&) {
        return valor;
    }
}

Decimal TruncarDuasCasas(const Decimal& valor)
{
    return valor.truncated(2);
}

Decimal TextoParaValor(const QString& texto)
{
    // The first comma is the decimal mark; points before it are thousands marks and later commas
    // are dropped. "1.234,56" is read as 1234.56.
    const qsizetype comma = texto.indexOf(u',');
    QString whole = comma < 0 ? texto : texto.left(comma);
    whole.remove(u'.');
    QString fraction = comma < 0 ? QString() : texto.mid(comma + 1);
    fraction.remove(u',');

    QString number;
    // A blank fraction is ignored, so "12," reads as 12, and text with nothing on either side of
    // the comma reads as zero.
    if (!isBlank(fraction)) {
        number = trimBlanks(whole) + u',' + fraction;
    } else {
        number = trimBlanks(whole);
        if (number.isEmpty())
            number = QStringLiteral("0");
    }

    const auto fail = [&]() -> Decimal {
        throw ConversionError(QStringLiteral("'%1' is not a valid amount").arg(texto));
    };
    number = trimBlanks(number);
    // The whole part has lost its points, so one found here comes from the fraction, as in
    // "1,2.3". It has to be refused before the comma becomes a point, after which the two could
    // not be told apart.
    if (number.contains(u'.'))
        return fail();
    number.replace(u',', u'.');
    Decimal value;
    try {
        // A failure in the conversion is thrown again with the caller's own text in the message,
        // not the rearranged one.
        value = Decimal::fromString(number);
    } catch (const ConversionError&) {
        return fail();
    }
    // The currency type holds four decimals and up to 922337203685477.5807.
    value = value.rounded(4);
    // The limit is the largest 64-bit count of ten-thousandths. Since the absolute value is
    // compared, the negative side stops at the same figure.
    static const Decimal kLimit = Decimal::fromUnits(std::numeric_limits<qint64>::max(), 4);
    if (value.abs() > kLimit)
        return fail();
    return value;
}

// Zero gives empty text, so a caller has to word it itself; ValorPorExtenso skips its empty groups
// before calling.
QString ExtensoCentena(int numero)
{
    if (numero < 0 || numero > 999)
        throw ConversionError(QStringLiteral("%1 is not a number from 0 to 999").arg(numero));

    static const char* const kUpTo19[] = {
        "",    "UM",   "DOIS", "TRES",  "QUATRO",   "CINCO",  "SEIS",      "SETE",      "OITO",    "NOVE",
        "DEZ", "ONZE", "DOZE", "TREZE", "QUATORZE", "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE",
    };
    // The first two entries only hold the places of 0 and 10: numbers below 20 are looked up in
    // the other table.
    static const char* const kTens[] = {
        "", "", "VINTE", "TRINTA", "QUARENTA", "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA",
    };
    static const char* const kHundreds[] = {
        "",           "",           "DUZENTOS",   "TREZENTOS",  "QUATROCENTOS",
        "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS",
    };
    // The word of 1..19 or of a round ten.
    const auto word = [&](int n) { return QString::fromLatin1(n < 20 ? kUpTo19[n] : kTens[n / 10]); };

    const int h = numero / 100;
    const int t = numero / 10 % 10;
    const int u = numero % 10;
    QString text;
    if (u != 0)
        text = word(u);
    if (t != 0) {
        // Ten to nineteen and round tens are one word; other tens are joined to their unit. 15
        // gives "QUINZE", 40 "QUARENTA" and 42 "QUARENTA E DOIS".
        if (t == 1 || u == 0)
            text = word(t * 10 + u);
        else
            text = word(t * 10) + QStringLiteral(" E ") + word(u);
    }
    if (h != 0) {
        const bool rest = t != 0 || u != 0;
        // One hundred has two forms: "CEM" when exact and "CENTO" when something follows, as in
        // "CENTO E VINTE E UM" for 121. The table's entry for it is therefore not used.
        if (h == 1)
            text = rest ? QStringLiteral("CENTO E ") + text : QStringLiteral("CEM");
        else
            text = rest ? QString::fromLatin1(kHundreds[h]) + QStringLiteral(" E ") + text
                        : QString::fromLatin1(kHundreds[h]);
    }
    return text;
}

QString ValorPorExtenso(const Decimal& valor)
{
    // Cents and four groups of three digits: billions, millions, thousands
    // and units. Anything from a trillion up does not fit the layout and is
    // left out, as is the sign.
    const QString cents = valor.abs().toString(2);
    // The last three characters are the decimal mark and the two cents. Padding to twelve digits
    // lets the groups be cut at fixed positions even for small amounts.
    QString whole = cents.left(cents.size() - 3);
    whole = QString(std::max<qsizetype>(0, 12 - whole.size()), u'0') + whole;
    whole = whole.right(12);
    const int centavos = cents.right(2).toInt();
    struct Grupo {
        int valor;
        const char* um;
        const char* varios;
    };
    const Grupo grupos[] = {{whole.mid(0, 3).toInt(), " BILHAO", " BILHOES"},
                            {whole.mid(3, 3).toInt(), " MILHAO", " MILHOES"},
                            {whole.mid(6, 3).toInt(), " MIL", " MIL"},
                            {whole.mid(9, 3).toInt(), "", ""}};
    // The index of the last group that is not zero decides both where "E" replaces the comma and
    // whether "DE" comes before "REAIS".
    int ultimo = -1;
    for (int i = 0; i < 4; ++i)
        if (grupos[i].valor != 0)
            ultimo = i;
    if (ultimo < 0 && centavos == 0)
        return QStringLiteral(" REAL ");

    QString text;
    // For 1234.56 the groups are 0, 0, 1 and 234. The last is neither below a hundred nor whole
    // hundreds, so a comma precedes it: "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E
    // SEIS CENTAVOS ".
    for (int i = 0; i <= ultimo; ++i) {
        const Grupo& g = grupos[i];
        if (g.valor == 0)
            continue;
        if (!text.isEmpty()) {
            // "E" before the last group when it is below a hundred or whole
            // hundreds ("UM MIL E NOVENTA", "DOIS MILHOES E QUINHENTOS MIL");
            // a comma before any other group.
            const bool e = i == ultimo && (g.valor < 100 || g.valor % 100 == 0);
            text += e ? QStringLiteral(" E ") : QStringLiteral(", ");
        }
        const QString words = ExtensoCentena(g.valor);
        text += words + QString::fromLatin1(g.valor == 1 ? g.um : g.varios);
    }
    if (ultimo >= 0) {
        // Only a whole part of exactly one leaves "UM" alone, as higher groups add their own word;
        // it is the one case with the singular "REAL".
        if (text == u"UM")
            text += QStringLiteral(" REAL");
        else
            // Whole millions and billions take "DE": "UM MILHAO DE REAIS".
            text += (ultimo <= 1 ? QStringLiteral(" DE REAIS") : QStringLiteral(" REAIS"));
    }
    // Without a whole part the cents stand alone, with no mention of reais: 0.05 gives "CINCO
    // CENTAVOS ".
    if (centavos != 0) {
        if (!text.isEmpty())
            text += QStringLiteral(" E ");
        text += ExtensoCentena(centavos) +
                (centavos == 1 ? QStringLiteral(" CENTAVO") : QStringLiteral(" CENTAVOS"));
    }
    return text + u' ';
}

// Reads the last number of a dotted code, or the one just before the last point: "12.34" gives 34
// with final set and 12 without. With more points, "1.2.3" gives 3 or 2. Every part is parsed
// whichever is asked for, so a bad or empty part anywhere, as in "12.", gives -1.
int PegarParteCodigo(const QString& codigo, bool final)
{
    int beforePoint = -1;
    QString part;
    for (const QChar c : codigo) {
        if (c == u'.') {
            if (!parseInt(trimBlanks(part), beforePoint))
                return -1;
            part.clear();
        } else {
            part.append(c);
        }
    }
    int last = -1;
    if (!parseInt(trimBlanks(part), last))
        return -1;
    // A code without a point has no earlier part, so it gives -1 unless final is set.
    return final ? last : beforePoint;
}

// ---- Dates ----------------------------------------------------------------------

QString NomeDoMes(int mes)
{
    static const char16_t* const kNames[] = {
        u"Anterior", u"Janeiro", u"Fevereiro", u"Março",   u"Abril",    u"Maio",     u"Junho",
        u"Julho",    u"Agosto",  u"Setembro",  u"Outubro", u"Novembro", u"Dezembro",
    };
    // Month 0 is valid and names the previous period, "Anterior"; anything outside 0 to 12 gives
    // empty text.
    if (mes < 0 || mes > 12)
        return QString();
    return QString::fromUtf16(kNames[mes]);
}

// mesAno holds the month times 10000 plus the year, so 112024 gives "01/11/2024". The month is not
// checked, unlike in UltimoDiaDoMes.
QString PrimeiroDiaDoMes(int mesAno)
{
    return QStringLiteral("01/") + StrZero(mesAno / 10000, 2) + u'/' + StrZero(mesAno % 10000, 4);
}

QString UltimoDiaDoMes(int mesAno)
{
    const int month = mesAno / 10000;
    const int year = mesAno % 10000;
    if (year < 1 || year > 9999)
        return QString();
    const int days = DiasDoMes(month, year);
    // A month outside 1 to 12 has zero days and gives empty text. A valid one follows the leap
    // years: 22024 gives "29/02/2024".
    if (days == 0)
        return QString();
    return StrZero(days, 2) + u'/' + StrZero(month, 2) + u'/' + StrZero(year, 4);
}

int DiasDoMes(int mes, int ano)
{
    switch (mes) {
    case 2:
        return AnoBissexto(ano) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    default:
        // Zero marks an invalid month, and callers rely on it: in FormatarDataTexto any day from 1
        // up exceeds it, which rejects the date without a separate month check.
        return 0;
    }
}

bool AnoBissexto(int ano)
{
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

QString FormatarDataTexto(const QString& formato, const QString& data)
{
    int day = 0;
    int month = 0;
    int year = 0;
    // The date comes without separators, as day, month and year in "05112024"; everything from the
    // fifth character on is the year. The numbers are parsed first, so the range tests see only
    // values that were read.
    if (!parseInt(data.mid(0, 2), day) || !parseInt(data.mid(2, 2), month) || !parseInt(data.mid(4), year) ||
        year < 1 || year > 9999 || day < 1 || day > DiasDoMes(month, year)) {
        throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(data));
    }

    QString out;
    const qsizetype n = formato.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = formato[i];
        if (c == u'\'' || c == u'"') {  // quoted text is copied as it is
            // A quote left open takes the rest of the format as literal text. Either quote mark
            // may enclose the other.
            qsizetype close = formato.indexOf(c, i + 1);
            if (close < 0)
                close = n;
            out += formato.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        const QChar letter = c.toLower();
        if (letter != u'd' && letter != u'm' && letter != u'y') {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 0;
        // Letters count without regard to case, and a run of the same letter is taken as one
        // field.
        while (i < n && formato[i].toLower() == letter) {
            ++run;
            ++i;
        }
        if (letter == u'y') {
            // One or two letters give the last two digits of the year, three or more give four:
            // 2024 becomes "24" or "2024".
            out += run <= 2 ? StrZero(year % 100, 2) : StrZero(year, 4);
            continue;
        }
        const int value = letter == u'd' ? day : month;
        // Day and month are written once per pair of letters, zero-filled, and a letter left over
        // adds the plain number: for day 5, "d" gives "5", "dd" gives "05" and "ddd" gives "055".
        for (; run >= 2; run -= 2)
            out += StrZero(value, 2);
        if (run == 1)
            out += QString::number(value);
    }
    return out;
}

// ---- Text cleaning and conversion -------------------------------------------------

QString RetirarAcentos(const QString& texto)
{
    // Plain letters of U+00C0..U+00FF; '\0' keeps the character.
    static const char kPlain[] = "AAAAA\0\0CEEEEIIII\0NOOOOO\0\0UUUU\0\0\0"   // C0-DF
                                 "aaaaa\0\0ceeeeiiii\0nooooo\0\0uuuu\0\0\0";  // E0-FF
    // The range test must come before the table lookup, since the table has entries for these 64
    // characters only.
    const auto acentuada = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0xC0 && u <= 0xFF && kPlain[u - 0xC0] != '\0';
    };
    // Most lines have no accent: they are returned shared, not copied.
    const qsizetype ascii = win1252::asciiPrefix(texto);
    const qsizetype primeira = std::find_if(texto.cbegin() + ascii, texto.cend(), acentuada) - texto.cbegin();
    if (primeira == texto.size())
        return texto;
    QString out = texto;
    // Taking the data pointer separates this copy from the caller's text, so the letters can be
    // changed in place. Each is replaced by exactly one letter and the length stays the same.
    for (QChar* c = out.data() + primeira, *fim = out.data() + out.size(); c != fim; ++c) {
        if (acentuada(*c))
            *c = QLatin1Char(kPlain[c->unicode() - 0xC0]);
    }
    return out;
}

QString RemoverAcentos(const QString& texto)
{
    return RetirarAcentos(texto);
}

QString RemoverSimbolos(const QString& texto)
{
    static const QString kSymbols = QStringLiteral("~`!@#$%^&*()_-+=|\\{}[]:;\"'<>,./?");
    QString out = texto;
    const qsizetype passes = texto.size() / 2 + 1;
    for (qsizetype pass = 0; pass < passes; ++pass) {
        for (const QChar symbol : kSymbols) {
            const qsizetype at = out.indexOf(symbol);
            if (at >= 0)
                out.remove(at, 1);
        }
    }
    return out;
}

QString SomenteNumeros(const QString& texto)
{
    QString out;
    for (const QChar c : texto) {
        // Compared with the plain digits 0 to 9, so digits of other scripts are dropped too.
        if (c >= u'0' && c <= u'9')
            out.append(c);
    }
    return out;
}

QString ExtrairDigitos(const QString& texto)
{
    return SomenteNumeros(texto);
}

QString RemoverCaractere(QChar caractere, const QString& texto)
{
    QString out = texto;
    out.remove(caractere);
    return out;
}

// Without the separator the whole text is returned, unlike NomeSemExtensao, which gives empty text
// when there is no point.
QString TextoAte(const QString& texto, QChar separador)
{
    const qsizetype at = texto.indexOf(separador);
    return at < 0 ? texto : texto.left(at);
}

QString SubstituirTexto(const QString& procurar, const QString& substituir, const QString& texto)
{
    // An empty search text would be found at position 0 and put the replacement in front, so it
    // leaves the text unchanged.
    if (procurar.isEmpty())
        return texto;
    // Only the first match is replaced, and case must agree: "a" by "b" in "Aaa" gives "Aba".
    const qsizetype at = texto.indexOf(procurar, 0, Qt::CaseSensitive);
    if (at < 0)
        return texto;
    QString out = texto;
    out.replace(at, procurar.size(), substituir);
    return out;
}

QString NomeSemExtensao(const QString& arquivo)
{
    // The cut is at the first point, not the last: "a.b.txt" gives "a".
    const qsizetype at = arquivo.indexOf(u'.');
    return at < 0 ? QString() : arquivo.left(at);
}

QString BooleanoParaSN(bool valor)
{
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

bool SNParaBooleano(const QString& valor)
{
    // Only a capital "S" is true; "s", "N" and empty text are all false.
    return valor == u"S";
}

// Being an ordinary function, it has both values computed before the choice is made, so neither
// argument may depend on the condition to be valid.
QVariant IIf(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso)
{
    return condicao ? seVerdadeiro : seFalso;
}

}  // namespace kv
