/*
 * Converts, splits, joins and pads the texts of import files, and looks up display names for
 * forms. The functions keep no state between calls apart from constant name tables. Two local
 * helpers hold the shared rules: splitText scans for both ExtrairTextos and PreencherMemo, and
 * toInt32 parses for InserirPontoDecimal and NumeroSemZeros, throwing where NumeroOuVazio answers
 * with an empty text.
 */
#include "common/ImportTextRoutines.h"

#include "platform/ConversionError.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv {

namespace {

// Surrounding blanks are accepted, but an empty text, a stray character or a value beyond 32 bits
// such as "3000000000" throws. The message quotes the text untrimmed.
qint32 toInt32(const QString& texto)
{
    bool ok = false;
    const qint32 value = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return value;
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// The scanner both splitting routines share; quotesAlways makes every quote
// character quote, otherwise only one that is a separator.
QStringList splitText(const QString& texto, const QSet<QChar>& separadores, const QSet<QChar>& espacos,
                      bool quotesAlways)
{
    QStringList pieces;
    int i = 0;
    const int n = int(texto.size());
    while (i < n) {
        // Runs before each piece, so blanks inside or after a piece are kept. With ';' as
        // separator and ' ' in espacos, "a ; b" gives "a " and "b".
        while (i < n && (espacos.contains(texto[i]) || isLineBreak(texto[i])))
            ++i;
        if (i >= n)
            break;
        QString piece;
        // A null QChar means that no quote is open; otherwise it holds the character that must
        // close the run.
        QChar open;
        while (i < n) {
            const QChar c = texto[i];
            // Inside a quoted run separators and line breaks are plain text. The quotes stay in
            // the piece, and a run that is not closed takes the rest of the text.
            if (!open.isNull()) {
                piece += c;
                if (c == open)
                    open = QChar();
                ++i;
                continue;
            }
            // Tested before the separators, because a quote that is also a separator would
            // otherwise end the piece.
            if (isQuote(c) && (quotesAlways || separadores.contains(c))) {
                open = c;
                piece += c;
                ++i;
                continue;
            }
            if (separadores.contains(c) || isLineBreak(c) || c.isNull())
                break;
            piece += c;
            ++i;
        }
        // Two separators in a row leave an empty piece, which is dropped: "a;;b" gives "a" and
        // "b", so a piece's index is not its column.
        if (!piece.isEmpty())
            pieces << piece;
        ++i;  // past the stop character
    }
    return pieces;
}

QString importErrorTail(int linha, const QString& tipoRegistro, const QString& posicao,
                        const QString& cadastro)
{
    // The three texts go into one arg call, so a "%" sequence inside one of them is not taken for
    // a place marker.
    return QStringLiteral("Linha: %1. Tipo de registro: %2. Posição: %3. Cadastro de: %4.\rA importação será "
                          "cancelada.")
        .arg(linha)
        .arg(tipoRegistro, posicao, cadastro);
}

}  // namespace

QString InserirPontoDecimal(const QString& texto, int casas)
{
    if (texto.trimmed().isEmpty())
        return QStringLiteral("0");
    if (toInt32(texto) == 0)
        return QStringLiteral("0");
    // Negative when the text is shorter than casas; qMax is needed because left() with a negative
    // count returns the whole text.
    const int inteiros = int(texto.size()) - casas;
    return texto.left(qMax(0, inteiros)) + QLatin1Char('.') + texto.right(casas);
}

void MarcarArquivoImportado(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    if (!info.exists())
        return;
    // QFile::rename does not overwrite: when a file with the "Importado - " name is already there,
    // this one keeps its name.
    QFile::rename(arquivo, info.dir().filePath(QStringLiteral("Importado - ") + info.fileName()));
}

void MensagemErroImportacao(int tipo, const QString& campo, int linha, const QString& tipoRegistro,
                            const QString& posicao, const QString& cadastro)
{
    QString text;
    if (tipo == 1)
        text = QStringLiteral("Campo obrigatório para a importação: \"%1\".\r").arg(campo);
    else if (tipo == 2)
        text =
            QStringLiteral("O conteúdo do campo \"%1\" não existe no cadastro de %2.\r").arg(campo, cadastro);
    else
        return;
    MessageService::error(QStringLiteral("KVMARLO"),
                          text + importErrorTail(linha, tipoRegistro, posicao, cadastro));
}

int ExtrairTextos(const QSet<QChar>& separadores, const QSet<QChar>& espacos, const QString& texto,
                  QStringList& lista)
{
    const QStringList pieces = splitText(texto, separadores, espacos, false);
    // Appends to what lista already holds; the count returned covers this call's pieces alone.
    lista << pieces;
    return int(pieces.size());
}

QStringList PreencherMemo(const QString& texto, const QSet<QChar>& separadores)
{
    QStringList lines;
    for (const QString& piece : splitText(texto, separadores, {}, true))
        if (!piece.trimmed().isEmpty())
            lines << piece;
    if (!lines.isEmpty()) {
        // The memo's whole text is trimmed: the first line loses its leading
        // blanks and the last its trailing ones.
        QString whole = lines.join(QLatin1Char('\n')).trimmed();
        // Split again because a quoted piece may hold line breaks of its own, and each of its
        // lines becomes a separate entry.
        lines = whole.split(QLatin1Char('\n'));
    }
    return lines;
}

QString JuntarLinhas(const QStringList& linhas, const QString& separador)
{
    QString result;
    for (const QString& line : linhas) {
        // Looks at the text gathered so far, not at the line: with "-", the lines "", "a", "", "b"
        // give "a--b".
        if (!result.trimmed().isEmpty())
            result += separador;
        result += line;
    }
    return result.trimmed();
}

QString CompletarTexto(const QString& texto, const QString& preenchimento, const QString& lado, int tamanho)
{
    // Counts copies of preenchimento, so the result has exactly tamanho characters when the filler
    // is one character: "7", "0", "E", 3 gives "007".
    const int n = tamanho - int(texto.size());
    if (n <= 0)
        return texto.left(qMax(0, tamanho));
    const QString filler = preenchimento.repeated(n);
    if (lado == QLatin1String("E"))
        return filler + texto;
    if (lado == QLatin1String("D"))
        return texto + filler;
    return {};
}

bool ComecaComNumero(const QString& texto)
{
    // Looks at the first character as it is, so " 5" and "-5" do not count.
    return !texto.isEmpty() && texto[0] >= QLatin1Char('0') && texto[0] <= QLatin1Char('9');
}

bool ContemTexto(const QString& procurar, const QString& texto)
{
    return texto.contains(procurar, Qt::CaseSensitive);
}

QString NumeroSemZeros(const QString& texto)
{
    // Every non-negative 32-bit value fits the 10 characters, the largest being 2147483647.
    return QString::number(toInt32(texto)).left(10);
}

QString NumeroOuVazio(const QString& texto)
{
    bool ok = false;
    texto.trimmed().toInt(&ok);
    // Returns the text itself, with its blanks and leading zeros, not the parsed number.
    return ok ? texto : QString();
}

QString MesPorExtenso(int mes)
{
    static const char* const names[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                        "Maio",     "Junho",     "Julho",    "Agosto",
                                        "Setembro", "Outubro",   "Novembro", "Dezembro"};
    return mes >= 1 && mes <= 12 ? QString::fromUtf8(names[mes - 1]) : QString();
}

QString DescricaoTipoMovimento(const QString& tipo)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("I"), QStringLiteral("Inventário")},
        {QStringLiteral("A"), QStringLiteral("Ajuste")},
        {QStringLiteral("D"), QStringLiteral("Devolução-Entrada")},
        {QStringLiteral("R"), QStringLiteral("Retorno-Saída")},
        {QStringLiteral("E"), QStringLiteral("Entrada")},
        {QStringLiteral("S"), QStringLiteral("Saída")},
        {QStringLiteral("T"), QStringLiteral("Transferência")},
    };
    // The lookup is case-sensitive, so "i" finds nothing.
    return names.value(tipo);
}

void FecharDataSet(db::DataSet& dataSet)
{
    if (dataSet.isOpen())
        dataSet.close();
}

}  // namespace kv
