/*
 * Saves and restores a report's message in the INI file, with the edit's object name as the key
 * element, so renaming the widget loses the stored text.
 */
#include "stock/forms/MensagemRelatorio.h"

#include "stock/forms/CabecalhoEstoque.h"

#include <QPlainTextEdit>

namespace kv::stock {

namespace {

QString mensagemParaIni(const QString& texto)
{
    QString t = texto;
    // Backslashes go first: doubled afterwards, the one in a break's "\n" would come back as a
    // backslash and an n.
    return t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QString mensagemDoIni(const QString& valor)
{
    QString t;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        // A single backslash at the very end has nothing to escape and is kept as it is.
        if (valor[i] == QLatin1Char('\\') && i + 1 < valor.size()) {
            ++i;
            t += valor[i] == QLatin1Char('n') ? QLatin1Char('\n') : valor[i];
        } else {
            t += valor[i];
        }
    }
    return t;
}

}  // namespace

void lerMensagemIni(const QString& secao, QPlainTextEdit* mensagem)
{
    mensagem->setPlainText(mensagemDoIni(lerIniEmpresa(secao, mensagem->objectName())));
}

void gravarMensagemIni(const QString& secao, const QPlainTextEdit* mensagem)
{
    gravarIniEmpresa(secao, mensagem->objectName(), mensagemParaIni(mensagem->toPlainText()));
}

}  // namespace kv::stock
