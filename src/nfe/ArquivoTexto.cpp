#include "nfe/ArquivoTexto.h"

#include "platform/ConversionError.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace kv::nfe {

void escreverArquivoTexto(const QString& caminho, const QByteArray& inicio,
                          const std::function<bool(const std::function<void(const QByteArray&)>&)>& escrever)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
    bool remover = true;
    try {
        arquivo.write(inicio);
        remover = escrever([&arquivo](const QByteArray& linha) {
            const QByteArray bytes = linha + "\r\n";
            if (arquivo.write(bytes) != bytes.size())
                throw std::runtime_error(arquivo.errorString().toStdString());
        });
    } catch (...) {
        arquivo.close();
        QFile::remove(caminho);
        throw;
    }
    arquivo.close();
    if (remover)
        QFile::remove(caminho);
}

QString pastaComSeparador(const QString& pasta)
{
    if (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')))
        return pasta;
    return pasta + QLatin1Char('/');
}

qint64 inteiroEstrito(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return n;
}

QString inscricaoSemLetras(QString texto)
{
    for (const char* tirar : {".", "-", "ISENT", "A", "O"})
        texto.remove(QLatin1String(tirar), Qt::CaseSensitive);
    return texto;
}

void executarConsulta(QSqlQuery& q)
{
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
}

}  // namespace kv::nfe
