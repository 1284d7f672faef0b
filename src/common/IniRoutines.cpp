/*
 * Reads and writes single INI values through an IniFile built for each call, with CaminhoIni
 * choosing the path; LerIni lets errors through.
 */
#include "common/IniRoutines.h"

#include "platform/AppPaths.h"
#include "platform/IniFile.h"

#include <exception>

namespace kv {

QString CaminhoIni(const QString& arquivo)
{
    if (arquivo == QLatin1String("KVMARLO.INI"))
        return iniFilePath(arquivo);
    return arquivo;
}

QString LerIni(const QString& secao, const QString& chave, const QString& padrao, const QString& arquivo)
{
    return IniFile(CaminhoIni(arquivo)).readString(secao, chave, padrao);
}

bool GravarIni(const QString& secao, const QString& chave, const QString& valor, const QString& arquivo)
{
    try {
        IniFile(CaminhoIni(arquivo)).writeString(secao, chave, valor);
        // Reached when writeString did not throw; standard exceptions from resolving, opening or
        // writing become false.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace kv
