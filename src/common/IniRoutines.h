#pragma once

#include <QString>

// The forms' one-call access to the suite's INI files. The file is opened for
// each call and released after it, so sibling programs see every change.
namespace kv {

// The file of `arquivo`: exactly "KVMARLO.INI" is the suite's file in its INI
// folder (beside the executable); any other name is a path used as it is
// (relative to the working folder), so "kvmarlo.ini" is not the suite's file.
QString CaminhoIni(const QString& arquivo);

// The value of `chave` in `secao`, or `padrao` when absent. Errors reading the
// file (kv::IniFileError) reach the caller.
QString LerIni(const QString& secao, const QString& chave, const QString& padrao, const QString& arquivo);

// Writes the value; false when writing fails.
bool GravarIni(const QString& secao, const QString& chave, const QString& valor, const QString& arquivo);

}  // namespace kv
