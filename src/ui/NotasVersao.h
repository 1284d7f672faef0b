#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv::ui {

// What the about box and the release notes read: the versions of the program
// and of the database, the program's INI file and the notes of each version.

// "6014" -> "6.0.1.4": a point after every character but the last.
QString FormatarVersaoBanco(const QString& versao);
// MAX(VERSAO) of AAVERSAO on the main connection; empty when the table has no
// row. Database errors reach the caller.
QString LerVersaoBanco();

// The executable's name upper-cased without its extension ("KVMARLO").
QString NomePrograma();
// The INI file that holds the start-up options: KvFolha.ini for KVFOLHA,
// KVMARLO.ini when the module title is "KV-GATE", else the module title +
// ".ini", in the program's folder. `modulo` is the module title.
QString IniPrograma(const QString& modulo);

// The release-notes files live in the program's folder, not in whatever
// folder the program was started from.
QString PastaNotas();
// The versions that have a notes file ("ver" + version + ".rtf"), sorted.
QStringList VersoesComNotas(const QString& pasta = PastaNotas());
QString ArquivoNotas(const QString& versao, const QString& pasta = PastaNotas());

// The plain text of a rich-text file (groups of tables and pictures left out,
// paragraphs as lines, \'hh as Windows-1252).
QString TextoRtf(const QByteArray& rtf);

struct TopicoNotas {
    int numero = 0;  // 1 .. 11
    QString titulo;
    int linha = 0;  // index of the line in the notes
};

// Replaces each topic line ("#n#Title") of `linhas` by its title and returns
// the topics 1 to 11 (other numbers are left as they are).
QList<TopicoNotas> ExtrairTopicos(QStringList& linhas);

}  // namespace kv::ui
