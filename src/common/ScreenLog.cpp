/*
 * Builds each log line in memory, encodes it as Windows-1252 and appends it to a file opened and
 * closed within the one call. The screen name comes from a function held for the whole process:
 * DefinirNomeTelaLog replaces it and GravarLogTela asks it on each write, so a change of screen
 * shows from the next line on.
 */
#include "common/ScreenLog.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "platform/AppPaths.h"
#include "platform/Win1252.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace kv {
namespace {

std::function<QString()>& provedorTela()
{
    static std::function<QString()> provedor;
    return provedor;
}

QString telaAtiva()
{
    // An empty std::function throws when called, so it is tested first.
    if (provedorTela())
        if (const QString nome = provedorTela()(); !nome.isEmpty())
            return nome;
    return QFileInfo(executablePath()).fileName();
}

}  // namespace

void DefinirNomeTelaLog(std::function<QString()> provedor)
{
    provedorTela() = std::move(provedor);
}

void GravarLogTela(const QString& arquivo, const QString& ocorrencia)
{
    QFile file(configuracaoGlobal().aplicacao + arquivo);
    // Asked before the open, because opening for append creates the file and the header would then
    // never be written.
    const bool novo = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2")
                                     .arg(file.fileName(), file.errorString())
                                     .toStdString());

    QString texto;
    // The dashes put each '+' under a '|': 19 characters and a space make 20; a space, 50
    // characters and a space make 52.
    if (novo)
        texto += PadR(QStringLiteral("Data"), 19) + QStringLiteral(" | ") + PadR(QStringLiteral("Tela"), 50) +
                 QStringLiteral(" | Ocorrencia\r\n") + Replicate(QStringLiteral("-"), 20) + u'+' +
                 Replicate(QStringLiteral("-"), 52) + u'+' + Replicate(QStringLiteral("-"), 51) +
                 QStringLiteral("\r\n");
    texto += QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
             QStringLiteral(" | ") + PadR(telaAtiva(), 50) + QStringLiteral(" | ") + ocorrencia +
             QStringLiteral("\r\n");
    const QByteArray bytes = win1252::encode(texto);
    if (file.write(bytes) != bytes.size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2")
                                     .arg(file.fileName(), file.errorString())
                                     .toStdString());
}

}  // namespace kv
