#pragma once

#include <QChar>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "platform/Decimal.h"

// Free text, number and date routines used by every form and text-print
// layout: padding of codes and columns, rounding of money, amounts in words,
// month names and days, accent and symbol stripping, flags.
// They keep no state and show nothing. Lengths are counted in characters.
namespace kv {

// ---- Padding and repetition (none of them cuts a longer text) -----------

// Decimal text of `numero` with '0' in front up to `tamanho` characters.
// The zeros go in front of a minus sign too: StrZero(-5, 4) is "00-5".
QString StrZero(qint64 numero, int tamanho);
// '0' in front while shorter than `tamanho`; an empty text becomes zeros.
QString CompletarZeros(const QString& texto, int tamanho);
// Like CompletarZeros, but an empty text stays empty.
QString PreencherZerosEsquerda(const QString& texto, int tamanho);
// `quantidade` zeros appended (noFim) or put in front.
QString AcrescentarZeros(const QString& texto, int quantidade, bool noFim);
// `preenchimento` repeated (tamanho - length of texto) times, then texto.
QString CompletarEsquerda(const QString& texto, const QString& preenchimento, int tamanho);
// Blanks in front up to `tamanho` (right-aligned column).
QString PadL(const QString& texto, int tamanho);
// Blanks appended up to `tamanho` (left-aligned column).
QString PadR(const QString& texto, int tamanho);
// Centred: (tamanho - length) div 2 blanks in front, then blanks appended up
// to tamanho + 1 characters. The text-mode layouts count on that extra blank.
// A text longer than `tamanho` comes back unchanged.
QString PadC(const QString& texto, int tamanho);
QString Replicate(const QString& texto, int vezes);
QString Space(int quantidade);
QString Zeros(int quantidade);

// ---- Numbers -------------------------------------------------------------

// Rounded to `casas` decimals on the decimal digits of the value (first
// rounded to 15 decimals). A negative `casas` rounds to tens (-1), hundreds
// (-2) ... Modo 0 and 1: half away from zero; any other modo truncates
// toward zero. Negative values round by their magnitude.
Decimal Arredondar(const Decimal& valor, int casas, int modo);
// The same for a double: it is first written with 15 significant digits, so
// 1.005 rounds to 1.01 and 2.675 to 2.68. NaN and infinities come back as is.
double Arredondar(double valor, int casas, int modo);

// Truncated toward zero to two decimals; valor x 100 is taken with 15
// significant digits first, so 1.23 stays 1.23.
double TruncarDuasCasas(double valor);
Decimal TruncarDuasCasas(const Decimal& valor);

// A Brazilian money text ("1.234,56", "1.234", "-0,5", "") read with four
// decimals. '.' before the comma are thousands separators. Throws
// kv::ConversionError on a text that is not a number.
Decimal TextoParaValor(const QString& texto);

// The amount (rounded to cents, sign ignored, below one trillion) in
// upper-case Portuguese words without accents, with REAL/REAIS and
// CENTAVO/CENTAVOS and a trailing blank: 1.01 is "UM REAL E UM CENTAVO ",
// 0.01 "UM CENTAVO ", 1090 "UM MIL E NOVENTA REAIS ", 1000000 "UM MILHAO DE
// REAIS "; 0 is " REAL ".
QString ValorPorExtenso(const Decimal& valor);
// The words of 0..999 ("" for 0). Throws kv::ConversionError outside that range.
QString ExtensoCentena(int numero);

// For a code such as "001.002": the integer after the last point (final) or
// the one just before it (not final; -1 when there is no point). -1 when any
// part does not convert.
int PegarParteCodigo(const QString& codigo, bool final);

// ---- Dates -----------------------------------------------------------------

// "Janeiro" .. "Dezembro" for 1..12, "Anterior" for 0, empty otherwise.
QString NomeDoMes(int mes);
// mesAno = month * 10000 + year: "01/mm/yyyy".
QString PrimeiroDiaDoMes(int mesAno);
// The last valid day of the month of mesAno as dd/mm/yyyy; empty when the
// month or year is not valid.
QString UltimoDiaDoMes(int mesAno);
// 0 for a month outside 1..12.
int DiasDoMes(int mes, int ano);
bool AnoBissexto(int ano);
// `data` is ddmmyyyy (year from the fifth character on), written with a date
// pattern: d, dd, m, mm, yy, yyyy (any case); text in '...' or "..." and any
// other character are copied. Throws kv::ConversionError when `data` is not
// a valid date.
QString FormatarDataTexto(const QString& formato, const QString& data);

// ---- Text cleaning and conversion -------------------------------------------

// Accented Latin letters replaced by plain ones (À..Ä, Ç, È..Ë, Ì..Ï, Ñ,
// Ò..Ö, Ù..Ü and their small forms); every other character is kept.
QString RemoverAcentos(const QString& texto);
QString RetirarAcentos(const QString& texto);
// Removes, in (length div 2) + 1 passes, the first remaining occurrence of
// each of ~`!@#$%^&*()_-+=|\{}[]:;"'<>,./? per pass.
QString RemoverSimbolos(const QString& texto);
// Only '0'..'9', in order.
QString SomenteNumeros(const QString& texto);
QString ExtrairDigitos(const QString& texto);
QString RemoverCaractere(QChar caractere, const QString& texto);
// The characters before the first `separador` (all of texto when absent).
QString TextoAte(const QString& texto, QChar separador);
// The first occurrence of `procurar` (case-sensitive) replaced.
QString SubstituirTexto(const QString& procurar, const QString& substituir, const QString& texto);
// The text before the first '.'; empty when there is none.
QString NomeSemExtensao(const QString& arquivo);
QString BooleanoParaSN(bool valor);
// True only for exactly "S".
bool SNParaBooleano(const QString& valor);

// A copy of seVerdadeiro when condicao holds, else of seFalso.
QVariant IIf(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);
// The same routine under the name the start-up code gives it.
inline QVariant IIfVariant(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso)
{
    return IIf(condicao, seVerdadeiro, seFalso);
}

}  // namespace kv
