/*
 * Reads a company's name with a single query; the code and the result are both trimmed.
 */
#include "incoming/RazaoEmpresa.h"

#include "common/FirstValue.h"

namespace kv::incoming {

QString razaoDaEmpresa(const QString& codigo)
{
    return firstValue(QStringLiteral("select EM_RAZAO from EMPRESAS where CECODEMP = :E"),
                      {{QStringLiteral("E"), codigo.trimmed()}})
        .toString()
        .trimmed();
}

}  // namespace kv::incoming
