/*
 * Turns an invoice import file into numbered lists of fields and reads single fields in the file's
 * notations. `LerArquivoImportacaoNF` decodes each line and has `DividirLinhaImportacao` cut it;
 * the `Ler...NF` readers then take one field with its position. A text they cannot read goes to
 * `recusarNF`, which throws with the place described by `DescreverPosicaoNF`.
 */
#include "dataexchange/ArquivoImportacaoNF.h"

#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <limits>

namespace kv::dataexchange {

QStringList DividirLinhaImportacao(const QString& linha)
{
    QString t = linha;
    // One pass is not enough, since a replacement does not look again at the separator it has just
    // written: "|||" becomes "| ||" and only then "| | |".
    while (t.contains(QLatin1String("||")))
        t.replace(QLatin1String("||"), QLatin1String("| |"));
    // Each field is cut from the line where it ends, not copied a character
    // at a time.
    QStringList campos;
    const QStringView texto(t);
    QChar aspa;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // Inside quotes only the same quote character closes, so a ' within "..." is plain text. A
        // quote left open makes the rest of the line one field, separators included.
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == '"' || c == '\'') {
            aspa = c;
        } else if (c == '|') {
            // A field of no characters at all is the null text, as one
            // gathered from none.
            campos << (i == inicio ? QString() : texto.sliced(inicio, i - inicio).trimmed().toString());
            inicio = i + 1;
        }
    }
    // A separator after the last field adds no field.
    const QStringView resto = texto.sliced(inicio);
    if (!resto.isEmpty() || (!t.isEmpty() && !t.endsWith('|')))
        campos << resto.trimmed().toString();
    return campos;
}

QList<LinhaImportacaoNF> LerArquivoImportacaoNF(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QString("Não foi possível ler o arquivo %1: %2").arg(QDir::toNativeSeparators(caminho), f.errorString())
                .toStdString());
    QList<QByteArray> brutas = f.readAll().split('\n');
    for (QByteArray& b : brutas)
        if (b.endsWith('\r'))
            b.chop(1);
    // Only the end of the list is shortened, so index + 1 remains the line's number in the file.
    // An empty file splits into one empty piece, which goes here too, and the result is an empty
    // list.
    while (!brutas.isEmpty() && brutas.last().trimmed().isEmpty())
        brutas.removeLast();
    QList<LinhaImportacaoNF> linhas;
    for (int i = 0; i < brutas.size(); ++i) {
        const QString texto = win1252::decode(brutas[i]);
        if (texto.trimmed().isEmpty())
            throw ErroImportacaoNF(QString::fromUtf8("Linha: %1. Linha vazia: não é um registro válido.").arg(i + 1));
        linhas.append({i + 1, DividirLinhaImportacao(texto)});
    }
    return linhas;
}

QString DescreverPosicaoNF(const PosicaoCampoNF& p)
{
    // `campo`, the only free text, is placed last, so a "%1" within it is not taken for a
    // placeholder.
    return QString::fromUtf8("Linha: %1. Tipo de registro: %2. Posição: %3. Campo: %4.")
        .arg(p.linha)
        .arg(p.tipo)
        .arg(p.posicao)
        .arg(p.campo);
}

namespace {

[[noreturn]] void recusarNF(const QString& texto, const char* notacao, const PosicaoCampoNF& onde)
{
    // Both texts go in by a single `arg` call, so a "%2" inside the refused value stays as
    // written.
    throw ErroImportacaoNF(QString::fromUtf8("Valor \"%1\" inválido (%2). ").arg(texto, QString::fromUtf8(notacao)) +
                           DescreverPosicaoNF(onde));
}

}  // namespace

int LerInteiroNF(const QString& texto, const PosicaoCampoNF& onde)
{
    bool ok = false;
    // A blank field is refused here, unlike in the other readers, and so is a number beyond the
    // range of int.
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        recusarNF(texto, "número inteiro", onde);
    return n;
}

Decimal LerDecimalImplicitoNF(const QString& texto, int casas, const PosicaoCampoNF& onde)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    // Digits 0 to 9 alone (a check of every field of the file: no pattern run).
    if (!std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        recusarNF(texto, "número com decimais implícitos", onde);
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // With digits only, `n` cannot be negative and the upper bound suffices. 2147483647 passes and
    // 2147483648 is refused; `ok` catches what overflows even 64 bits.
    if (!ok || n > std::numeric_limits<qint32>::max())
        recusarNF(texto, "número com decimais implícitos", onde);
    // "1234" with two decimals is 12.34.
    return Decimal::fromUnits(n, casas);
}

Decimal LerNumeroNF(const QString& texto, const PosicaoCampoNF& onde)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    // No thousands separator is accepted: "1234,5" passes, "1.234,5" does not.
    static const QRegularExpression numero(QStringLiteral("^-?\\d+(,\\d+)?$"));
    if (!numero.match(t).hasMatch())
        recusarNF(texto, "número", onde);
    return Decimal::fromString(QString(t).replace(',', '.'));
}

QDate LerDataNF(const QString& texto, const PosicaoCampoNF& onde)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    const QDate d = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    // The length is tested beside the date, so only eight characters pass; "31022024" has eight
    // but names no day.
    if (t.size() != 8 || !d.isValid())
        recusarNF(texto, "data ddmmaaaa", onde);
    return d;
}

}  // namespace kv::dataexchange
