#pragma once

#include <QString>

// The activity log of the screens: a text file in the program folder with one
// line per occurrence, "date time | screen | occurrence".
namespace kv {

// Appends a line for `ocorrencia` to the program folder (ConfiguracaoGlobal
// `aplicacao`) + `arquivo`, creating the file with its header and rule lines
// first. The screen is the active window's title (its object name when the
// title is blank), or the executable's file name when no window is active.
// Throws std::runtime_error when the file cannot be written.
void GravarLogTela(const QString& arquivo, const QString& ocorrencia);

}  // namespace kv
