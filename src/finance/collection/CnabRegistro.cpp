/*
 * Turns a set of named values into one fixed-width bank record and back, driven by a table of
 * fields. Writing walks the table and appends each field at its own width, so positions follow
 * from table order, while reading cuts the line at each field's stated position. The two agree
 * only when the fields touch and cover the whole record, which is what VerificarTabela checks. A
 * value that cannot be written raises CampoNaoCabe, a line that cannot be read raises
 * LinhaInvalida, and a table that does not add up raises std::logic_error.
 */
#include "finance/collection/CnabRegistro.h"

#include "common/Formatting.h"

#include <algorithm>

namespace kv::finance_collection {

namespace {

// Labels a field for error messages: one of size 4 starting at 18 gives "(posições 018 a 021)"
// after its fonte. A null or empty fonte is shown as "reservado".
QString nomeCampo(const CampoCnab& c)
{
    const QString fonte = QString::fromLatin1(c.fonte);
    return QStringLiteral("%1 (posições %2 a %3)")
        .arg(fonte.isEmpty() ? QStringLiteral("reservado") : fonte)
        .arg(c.inicio, 3, 10, QLatin1Char('0'))
        .arg(c.fim(), 3, 10, QLatin1Char('0'));
}

// Empty text passes, so each caller decides what a blank means. Digits of other scripts do not
// pass, because digitos subtracts u'0' from each character.
bool soDigitos(QStringView t)
{
    return std::all_of(t.begin(), t.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

// The number the digits `t` write (all digits, at most 4 of them).
int digitos(QStringView t)
{
    int n = 0;
    for (QChar ch : t)
        n = n * 10 + (ch.unicode() - u'0');
    return n;
}

QString numerico(const CampoCnab& c, const QString& bruto)
{
    // Leading zeros are only filling: "001234" fits a field of 5.
    QString t = bruto.trimmed();
    while (t.size() > c.tamanho && t.startsWith(u'0'))
        t.remove(0, 1);
    // Comes after the trim, so a sign, a separator or an inner blank is refused here, while empty
    // text goes on and is filled with zeros.
    if (!soDigitos(t))
        throw CampoNaoCabe(QString::fromLatin1(c.fonte),
                           QStringLiteral("O campo %1 só aceita dígitos: \"%2\".").arg(nomeCampo(c), t));
    // What is still too long starts with a significant digit, such as "123456" in a field of 5.
    // Cutting it would change the number, so it is refused.
    if (t.size() > c.tamanho)
        throw CampoNaoCabe(QString::fromLatin1(c.fonte),
                           QStringLiteral("O campo %1 não cabe em %2 dígitos: %3.").arg(nomeCampo(c)).arg(c.tamanho).arg(t));
    return t.rightJustified(c.tamanho, QLatin1Char('0'));
}

// Writes the amount as whole cents with no separator: 1234.5 becomes "123450", then
// "0000000123450" in a field of 13. The width check is left to numerico.
QString valorCentavos(const CampoCnab& c, const Decimal& v)
{
    if (v.sign() < 0)
        throw CampoNaoCabe(QString::fromLatin1(c.fonte),
                           QStringLiteral("O campo %1 não aceita valor negativo.").arg(nomeCampo(c)));
    const QString centavos = (v.rounded(2) * 100).rounded(0).toString(0);
    return numerico(c, centavos);
}

// An invalid or null date is written as zeros over the whole field. A real one takes 8 or 6
// characters from the kind, not from tamanho, so the table must give the field that same size.
QString escreverData(const CampoCnab& c, const QDate& d)
{
    if (!d.isValid())
        return QString(c.tamanho, u'0');
    return d.toString(c.tipo == TipoCampoCnab::Data8 ? QStringLiteral("ddMMyyyy") : QStringLiteral("ddMMyy"));
}

// Blank, or only zeros: no date.
bool semData(QStringView t)
{
    // Tells an absent date from a malformed one, since lerData returns an invalid QDate for both.
    return t.trimmed().isEmpty() || std::all_of(t.begin(), t.end(), [](QChar ch) { return ch == u'0'; });
}

// DDMMAAAA or DDMMAA, read digit by digit (a return file has one or more
// dates on each of thousands of lines; a format parsed for every one of
// them was a tenth of a return's run); anything but digits of a real day is
// no date.
QDate lerData(QStringView t, TipoCampoCnab tipo)
{
    const qsizetype tamanho = tipo == TipoCampoCnab::Data8 ? 8 : 6;
    if (t.size() != tamanho || !soDigitos(t))
        return QDate();
    const int dia = digitos(t.mid(0, 2));
    const int mes = digitos(t.mid(2, 2));
    // Two-digit years are of this century.
    const int ano = tamanho == 8 ? digitos(t.mid(4, 4)) : 2000 + digitos(t.mid(4, 2));
    // QDate rejects impossible days by itself: "150324" gives 15/03/2024, while "310224" gives an
    // invalid date.
    return QDate(ano, mes, dia);
}

}  // namespace

CampoNaoCabe::CampoNaoCabe(const QString& campo, const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), campo_(campo)
{
}

// The line number goes into the message as well as into linha(), so callers pass only the reason.
LinhaInvalida::LinhaInvalida(int linha, const QString& mensagem)
    : std::runtime_error(QStringLiteral("Linha %1: %2").arg(linha).arg(mensagem).toStdString()), linha_(linha)
{
}

QString TextoBanco(const QString& texto)
{
    QString t = RemoverAcentos(texto).toUpper();
    // Replaces one character by one blank, so the length no longer changes from here on and
    // columns can be counted.
    for (QChar& ch : t)
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E)
            ch = u' ';
    return t;
}

// The kind of a field decides which store of ValoresCnab is read: Alfa and Numerico take texto
// (where numero also writes), Valor and Taxa take valor, the dates take data. A value stored under
// another kind is not found.
QString EscreverRegistro(const TabelaCnab& tabela, int tamanho, const ValoresCnab& valores)
{
    QString linha;
    linha.reserve(tamanho);
    for (const CampoCnab& c : tabela) {
        const QString fonte = QString::fromLatin1(c.fonte);
        const bool constante = fonte.startsWith(u'=');
        // A fonte of "=341" gives the constant "341"; any other is looked up by name, and a name
        // without a value gives empty text.
        const QString bruto = constante ? fonte.mid(1) : valores.texto(fonte);
        QString campo;
        switch (c.tipo) {
        case TipoCampoCnab::Alfa:
            // Text is cut to the width instead of refused, and only after conversion, so that the
            // width counts the characters really written.
            campo = TextoBanco(bruto).left(c.tamanho).leftJustified(c.tamanho, u' ');
            break;
        case TipoCampoCnab::Numerico:
            // A named field left without a value would go out as zeros the
            // bank reads as a real figure (an agency, a code): refused. Only
            // the layout's own fillers are zeros by definition.
            if (!constante && !fonte.isEmpty() && bruto.trimmed().isEmpty())
                throw CampoNaoCabe(fonte, QStringLiteral("O campo %1 está em branco; o banco espera dígitos.")
                                              .arg(nomeCampo(c)));
            campo = numerico(c, bruto);
            break;
        case TipoCampoCnab::Valor:
        case TipoCampoCnab::Taxa:
            // A constant is taken as the digits to write, already in cents: "=150" means 1.50, not
            // 150.00.
            campo = constante ? numerico(c, bruto) : valorCentavos(c, valores.valor(fonte));
            break;
        case TipoCampoCnab::Data8:
        case TipoCampoCnab::Data6:
            campo = constante ? numerico(c, bruto) : escreverData(c, valores.data(fonte));
            break;
        }
        linha += campo;
    }
    // Reached only when the table's widths do not add up to the record, which is a mistake in the
    // layout and not in the data, hence logic_error and not CampoNaoCabe.
    if (linha.size() != tamanho)
        throw std::logic_error(
            QStringLiteral("Registro de %1 caracteres em vez de %2.").arg(linha.size()).arg(tamanho).toStdString());
    return linha;
}

// Checks the length first, so that every cut below falls inside the line. The line number serves
// only for the error messages.
ValoresCnab LerRegistro(const TabelaCnab& tabela, int tamanho, const QString& registro, int linha)
{
    if (registro.size() != tamanho)
        throw LinhaInvalida(linha, QStringLiteral("o registro tem %1 caracteres em vez de %2.")
                                       .arg(registro.size())
                                       .arg(tamanho));
    ValoresCnab v;
    for (const CampoCnab& c : tabela) {
        // Constants and fillers are skipped without being compared with the line, so their content
        // does not make a record fail. The null test must come before c.fonte[0].
        if (!c.fonte || c.fonte[0] == '\0' || c.fonte[0] == '=')
            continue;
        const QString fonte = QString::fromLatin1(c.fonte);
        const QStringView bruto = QStringView(registro).mid(c.inicio - 1, c.tamanho);
        switch (c.tipo) {
        case TipoCampoCnab::Alfa:
            v.texto(fonte, bruto.trimmed().toString());
            break;
        case TipoCampoCnab::Numerico:
            // A blank numeric field is accepted and kept as empty text. Leading zeros stay, so
            // "00123" is not the same text as "123".
            if (!soDigitos(bruto.trimmed()))
                throw LinhaInvalida(linha, QStringLiteral("o campo %1 não é numérico: \"%2\".").arg(nomeCampo(c), bruto));
            v.texto(fonte, bruto.trimmed().toString());
            break;
        case TipoCampoCnab::Valor:
        case TipoCampoCnab::Taxa: {
            const QStringView t = bruto.trimmed();
            if (!soDigitos(t))
                throw LinhaInvalida(linha, QStringLiteral("o campo %1 não é um valor: \"%2\".").arg(nomeCampo(c), bruto));
            // The digits are units of the second decimal: "0000000012345" is 123.45. A blank field
            // counts as no amount.
            v.valor(fonte, t.isEmpty() ? Decimal() : Decimal::fromUnits(t.toLongLong(), 2));
            break;
        }
        case TipoCampoCnab::Data8:
        case TipoCampoCnab::Data6: {
            const QDate d = lerData(bruto, c.tipo);
            // Blanks or zeros store a null date; other content that is not a real day stops the
            // reading.
            if (!d.isValid() && !semData(bruto))
                throw LinhaInvalida(linha, QStringLiteral("o campo %1 não é uma data: \"%2\".").arg(nomeCampo(c), bruto));
            v.data(fonte, d);
            break;
        }
        }
    }
    return v;
}

// An empty file has no line to name, so it raises a plain runtime_error. Line numbers in the other
// error count from 1, and an empty line counts as one of the wrong length.
void ConferirTamanhoLinhas(const QStringList& linhas, int tamanho, const QString& banco)
{
    if (linhas.isEmpty())
        throw std::runtime_error("O arquivo está vazio.");
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() != tamanho)
            throw LinhaInvalida(i + 1, QStringLiteral("o registro tem %1 caracteres; o banco %2 lê retornos CNAB %3 "
                                                      "(%3 caracteres por linha).")
                                           .arg(linhas[i].size())
                                           .arg(banco)
                                           .arg(tamanho));
}

void VerificarTabela(const TabelaCnab& tabela, int tamanho, const char* nome)
{
    // Holds the position the next field must start at: after a field at 1 of size 3 it is 4. A
    // higher start is a gap, a lower one an overlap.
    int proxima = 1;
    for (const CampoCnab& c : tabela) {
        if (c.inicio != proxima || c.tamanho < 1)
            throw std::logic_error(QStringLiteral("Tabela %1: o campo %2 começa em %3, esperado %4.")
                                       .arg(QString::fromLatin1(nome), QString::fromLatin1(c.fonte))
                                       .arg(c.inicio)
                                       .arg(proxima)
                                       .toStdString());
        proxima = c.fim() + 1;
    }
    // One past the last position covered, so a full table of 400 characters ends with 401 here.
    if (proxima != tamanho + 1)
        throw std::logic_error(QStringLiteral("Tabela %1: termina em %2, esperado %3.")
                                   .arg(QString::fromLatin1(nome))
                                   .arg(proxima - 1)
                                   .arg(tamanho)
                                   .toStdString());
}

}  // namespace kv::finance_collection
