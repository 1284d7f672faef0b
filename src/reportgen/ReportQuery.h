#pragma once

#include "reportgen/ReportDefinition.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace kv::reportgen {

// A definition named a field the report may not read: not a plain name, not
// in the data dictionary, not in the database, or of the users' own tables.
// Nothing is printed.
class CampoDoRelatorioInvalido : public std::runtime_error {
public:
    explicit CampoDoRelatorioInvalido(const QString& arquivoCampo);
    const QString& campo() const { return campo_; }

private:
    QString campo_;
};

// The SELECT of a text-report definition. Definitions are typed by users, so
// every table and field it names is checked before any text is assembled:
// each must be a plain identifier pair found in VW_AATABELASFIELD (any
// letter case) and in the database's catalogue, and not one of the users'
// and rights tables nor one of the engine's own. Selection values travel as
// parameters of `condicao`, never in its text. The main table and each
// level's joined table are kept to the logged-in user's companies when they
// have a company column.
class ConsultaDoRelatorio {
public:
    // The order of the break levels, "ARQUIVO.CAMPO" joined by ","; empty
    // when level 1 has no field.
    static QString ordemDasQuebras(const DefinicaoDoRelatorio& d);

    // Whether the report reads employees (an item of FUNCIONARIOS).
    static bool leFuncionarios(const DefinicaoDoRelatorio& d);

    // The statement, line by line: "Select ", the items, "From", the joins,
    // `condicao` (its own "Where "), the payroll conditions when `folha`
    // and the report reads employees, and the order (the break order, or
    // `ordem` when there is none). Throws CampoDoRelatorioInvalido for the
    // first field that fails the checks, `ordem`'s entries included.
    static QString montar(const DefinicaoDoRelatorio& d, const QString& condicao, const QString& ordem,
                          bool folha);

    // Checks one "ARQUIVO.CAMPO" (or the pair) against the dictionary and
    // the catalogue; throws CampoDoRelatorioInvalido naming it.
    static void verificar(const QString& arquivo, const QString& campo);
    static void verificar(const QString& arquivoCampo);

    // The tables of the users' and rights scripts, upper-case: never read
    // by a report.
    static const QSet<QString>& tabelasProtegidas();
};

}  // namespace kv::reportgen
