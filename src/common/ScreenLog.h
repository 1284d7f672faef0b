#pragma once

#include <QString>

#include <functional>

// The activity log of the screens: a text file in the program folder with one
// line per occurrence, "date time | screen | occurrence".
namespace kv {

// Appends a line for `ocorrencia` to the program folder (ConfiguracaoGlobal
// `aplicacao`) + `arquivo`, creating the file with its header and rule lines
// first. The screen is the name the installed provider gives, or the
// executable's file name without one (or when it gives nothing).
// Throws std::runtime_error when the file cannot be written.
void GravarLogTela(const QString& arquivo, const QString& ocorrencia);

// The name of the screen the user is on, installed by the forms' library.
void DefinirNomeTelaLog(std::function<QString()> provedor);

}  // namespace kv
