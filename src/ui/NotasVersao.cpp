/*
 * Supplies the about box and the release notes with version numbers, file paths and note texts.
 * VersoesComNotas lists the versions that have a file, and ArquivoNotas turns one of them back
 * into its path. The bytes of that file go through TextoRtf to become plain text, and
 * ExtrairTopicos then works on that text once it is split into lines. The functions share no
 * state, so the caller carries each result to the next step.
 */
#include "ui/NotasVersao.h"

#include "platform/AppPaths.h"
#include "db/Statement.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cctype>

#include "db/DatabaseError.h"

namespace kv::ui {

QString FormatarVersaoBanco(const QString& versao)
{
    QString out;
    for (int i = 0; i < versao.size(); ++i) {
        out += versao.at(i);
        if (i + 1 < versao.size())
            out += u'.';
    }
    return out;
}

QString LerVersaoBanco()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("Korvane")));
    if (!query.exec(QStringLiteral("select max(VERSAO) from AAVERSAO")))
        throw db::DatabaseError(query.lastError().text());
    // MAX over an empty table still gives one row, holding NULL, so the null test is what catches
    // a table without versions.
    if (!db::nextRow(query) || query.value(0).isNull())
        return {};
    return query.value(0).toString().trimmed();
}

QString NomePrograma()
{
    return moduleCode();
}

QString IniPrograma(const QString& modulo)
{
    // File names are appended without a separator, so executableFolder() has to end with one. The
    // KVFOLHA test comes first and wins over whatever `modulo` holds.
    const QString folder = executableFolder();
    if (NomePrograma() == QLatin1String("KVFOLHA"))
        return folder + QStringLiteral("KvFolha.ini");
    if (modulo == QLatin1String("KV-GATE"))
        return folder + QStringLiteral("KVMARLO.ini");
    return folder + modulo + QStringLiteral(".ini");
}

QString PastaNotas()
{
    return executableFolder();
}

QStringList VersoesComNotas(const QString& pasta)
{
    QStringList versions;
    const QStringList files =
        QDir(pasta).entryList({QStringLiteral("ver*.rtf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Cuts off "ver" (3 characters) and ".rtf" (4), 7 in all: "ver6014.rtf" has 11 characters, so
    // 4 remain, "6014". The order is that of text, so "10" comes before "9".
    for (const QString& file : files)
        versions << file.mid(3, file.size() - 7);
    return versions;
}

QString ArquivoNotas(const QString& versao, const QString& pasta)
{
    return QDir(pasta).filePath(QStringLiteral("ver") + versao + QStringLiteral(".rtf"));
}

// Walks the bytes once, counting open braces in `depth`. While `skipDepth` is not negative, text
// is dropped until the group of that depth closes. In "{\rtf1{\fonttbl{\f0 Arial;}}Hi}" fonttbl
// sets skipDepth to 2, the brace closing depth 3 changes nothing, the one closing depth 2 sets it
// back to -1, and "Hi" is kept. Input that does not start as RTF is decoded as plain text.
QString TextoRtf(const QByteArray& rtf)
{
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return win1252::decode(rtf);
    QByteArray out;
    int depth = 0;
    int skipDepth = -1;  // inside a group that holds no text
    for (int i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '{') {
            ++depth;
            continue;
        }
        if (c == '}') {
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= rtf.size())
                break;
            const char n = rtf.at(i + 1);
            if (n == '\\' || n == '{' || n == '}') {
                if (skipDepth < 0)
                    out += n;
                ++i;
                continue;
            }
            if (n == '\'') {
                // Two hex digits give one Windows-1252 byte: \'e7 becomes 0xE7, decoded later as
                // "ç". The 3 added below and the loop's own step pass all four characters.
                if (skipDepth < 0)
                    out += char(rtf.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
                continue;
            }
            // The mark \* opens a destination that readers may ignore, so its whole group is
            // dropped.
            if (n == '*') {
                skipDepth = depth;
                ++i;
                continue;
            }
            int j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(j))))
                ++j;
            // The word is taken before its number is passed over, so \fs24 compares as "fs". One
            // space after it ends the control word and is not text; a second space would be kept.
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            while (j < rtf.size() &&
                   (rtf.at(j) == '-' || std::isdigit(static_cast<unsigned char>(rtf.at(j)))))
                ++j;
            if (j < rtf.size() && rtf.at(j) == ' ')
                ++j;
            if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
                word == "pict")
                skipDepth = depth;
            else if (skipDepth < 0 && (word == "par" || word == "line"))
                out += '\n';
            else if (skipDepth < 0 && word == "tab")
                out += '\t';
            i = j - 1;
            continue;
        }
        // Line breaks in the RTF source only lay out the file; lines of text come from \par and
        // \line.
        if (c == '\r' || c == '\n')
            continue;
        if (skipDepth < 0)
            out += c;
    }
    QString text = win1252::decode(out);
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// "#3#Impressos" gives topic 3 and leaves "Impressos" in the list; anything before the first # is
// lost with the markers. No line is added or removed, so the stored indexes stay valid for the
// caller's list.
QList<TopicoNotas> ExtrairTopicos(QStringList& linhas)
{
    QList<TopicoNotas> topics;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& line = linhas.at(i);
        const int a = line.indexOf(u'#');
        const int b = a < 0 ? -1 : line.indexOf(u'#', a + 1);
        if (b < 0)
            continue;
        bool ok = false;
        const int number = line.mid(a + 1, b - a - 1).trimmed().toInt(&ok);
        if (!ok || number < 1 || number > 11)
            continue;
        // Copied out before the assignment below, because `line` refers to the very element that
        // is replaced.
        const QString title = line.mid(b + 1).trimmed();
        topics.append({number, title, i});
        linhas[i] = title;
    }
    return topics;
}

}  // namespace kv::ui
