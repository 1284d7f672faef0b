#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The company list of the receivables report forms: lines of the company
// code, one blank and its legal name; an empty list is filled with the
// user's companies when printing. And the typed dates of the period.
namespace kv::finance::receivables::ReportCompanies {

// "++": one line per company the user may use, in code order.
QStringList empresasDoUsuario();
// "+": the line of a typed company that exists and is one of the user's;
// nothing otherwise ("Empresa não encontrada.").
std::optional<QString> linhaEmpresa(const QString& codigo);
// The company codes of the lines (the first four characters of each).
QStringList codigos(const QStringList& linhas);

// A typed dd/mm/yyyy date at the given time (" 00:00", " 23:59"); invalid
// when the text is not a date.
QDateTime dataHora(const QString& texto, const QTime& hora);

}  // namespace kv::finance::receivables::ReportCompanies
