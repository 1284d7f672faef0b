#include "finance/bankfiles/ArquivoPagamento.h"

#include "finance/bankfiles/RemessaErro.h"
#include "platform/Win1252.h"

namespace kv::finance::bankfiles {

QByteArray ConteudoArquivo(const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& l : linhas)
        bytes += win1252::encode(l) + "\r\n";
    return bytes;
}

int InteiroOuErro(const QString& texto, const QString& mensagem)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        throw RemessaErro::erro(mensagem);
    return valor;
}

qint64 InteiroOu(const QString& texto, qint64 padrao)
{
    bool ok = false;
    const qint64 valor = texto.trimmed().toLongLong(&ok);
    return ok ? valor : padrao;
}

QString DonoTitulo(int tiRegistro)
{
    return QStringLiteral("do título %1").arg(tiRegistro);
}

}  // namespace kv::finance::bankfiles
