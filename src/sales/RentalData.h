#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::sales {

// The count of daily rates from the rental start to its end, both days
// counted (the same day is 1); nothing when a date is missing, as a count
// from a blank date means nothing.
std::optional<int> calcularDiarias(const QDate& inicio, const QDate& termino);

// The count the save stores: a blank count is 1; a text that is no whole
// number is refused (nothing).
std::optional<int> quantidadeDiarias(const QString& texto);

// A rental column's date and time from its two edits ("dd/mm/yyyy" and
// "hh:mm"): both must be filled for the column to change. `invalida` is set
// when both are filled but make no valid date and time.
std::optional<QDateTime> dataHoraLocacao(const QString& data, const QString& hora, bool* invalida = nullptr);

// The observation memo's lines as the order stores them, one row per line,
// each cut to 70 characters; an empty memo has none.
QStringList linhasObservacao(const QString& texto);

// The line limits of the two four-line messages. `linhas` is the memo's
// text by line, the caret on line `linha` at column `coluna` (both from 0).
enum class MemoKey { Enter, PageDown, Down, Right, Other };
// Whether a key press is let through: on the fourth line Enter, Page Down
// and Down never start a fifth line; Enter, Right and Down are also held
// past column 69 or when the rest of the line is blank.
bool teclaAceita(const QStringList& linhas, int linha, int coluna, MemoKey tecla);
// Whether a typed character is let through: never once the fourth line,
// trimmed, holds 70 characters.
bool caractereAceito(const QStringList& linhas, int linha);

}  // namespace kv::sales
