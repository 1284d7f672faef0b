#include "common/TextPrinter.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/TConfigurarImpressora.h"
#include "platform/AppPaths.h"
#include "platform/PrinterQueues.h"
#include "platform/Registry.h"
#include "platform/TextPrintStream.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>

namespace kv {

QString PegarPortaImpressora()
{
    Registry registry;
    registry.openKey(QLatin1Char('\\') + regkey::globalImpressora(), true);
    const QString porta = registry.readString(QStringLiteral("Porta"));
    const QString path = registry.readString(QStringLiteral("PathImpressora"));
    registry.closeKey();
    if (porta >= QLatin1String("1") && porta <= QLatin1String("9"))
        return path.trimmed().isEmpty() ? QStringLiteral("lpt") + porta : path;
    const QString queue = PrinterQueues::chosen();
    return queue.isEmpty() ? porta : QStringLiteral("cups:") + queue;
}

QString MensagemSemImpressora()
{
    return QStringLiteral(
        "Nenhuma impressora configurada: escolha a impressora em \"Propriedades\" ou informe a porta "
        "em \"Configura\" antes de imprimir.");
}

bool semDestinoDeImpressao(const QString& destino)
{
    // "0" is the program's printer when the print system has none.
    const QString d = destino.trimmed();
    return d.isEmpty() || d == QLatin1String("0");
}

QString GerarArquivoVisualizacao(const QTime& agora)
{
    const int h = agora.hour(), m = agora.minute(), s = agora.second();
    const int n = h + m + s == 0 ? 0 : (h * m * s) / (h + m + s);
    const QString base = QStringLiteral("TMP") + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    QString folder = configuracaoGlobal().dados.trimmed();
    if (folder.isEmpty())
        folder = homeFolder();
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    for (int i = 0; i <= 30; ++i) {
        const QString name =
            base + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + QStringLiteral(".PRN");
        if (!QFile::exists(dir.filePath(name)))
            return dir.absoluteFilePath(name);
    }
    return dir.absoluteFilePath(base);
}

QList<int> CodigosImpressora(const QString& codigo)
{
    QList<int> codes;
    QString rest = codigo;
    for (int i = 0; i < 25 && !rest.isEmpty(); ++i) {
        bool ok = false;
        const int code = rest.left(3).trimmed().toInt(&ok);
        if (!ok)
            break;
        codes << code;
        rest = rest.mid(3);
    }
    return codes;
}

bool AbrirImpressora(TextPrintStream& arquivo, QString& destino, int modo, int tipo)
{
    TConfigurarImpressora config;
    config.Carregar();
    int kind = tipo;
    if (tipo != 99) {
        bool ok = false;
        kind = config.Tipo.toInt(&ok);
        if (!ok)
            kind = 1;
    }
    LinhasPorPagina() = config.Linhas;
    const QList<int> codes = kind == 4 ? CodigosImpressora(config.Codigo) : QList<int>();

    if (modo == 1) {
        destino = PegarPortaImpressora();
        // No queue chosen and no port set: there is nowhere to print, and
        // guessing the first parallel port would write to whatever is there
        // (or to nothing) with no word to the clerk.
        if (semDestinoDeImpressao(destino))
            throw PrintError(MensagemSemImpressora().toStdString());
        arquivo.open(destino, TextPrintStream::Mode::Truncate);
    } else {
        destino = GerarArquivoVisualizacao();
        arquivo.open(destino, TextPrintStream::Mode::CreateNew);
    }

    QByteArray first;
    switch (kind) {
    case 1:
    case 99:
        first.append(char(config.Compactada && kind != 99 ? 15 : 18));
        break;
    case 2:
    case 3:
        first.append("\r\n");
        break;
    case 4:
        for (const int code : codes)
            first.append(char(code));
        break;
    default:
        break;
    }
    arquivo.write(first);
    return true;
}

QByteArray LinhaImpressa(const QString& texto, int tamanho)
{
    const QString cut = tamanho > 0 ? texto.left(tamanho) : texto;
    return win1252::encode(RemoverAcentos(cut)) + "\r\n";
}

void ImprimirLinha(TextPrintStream& arquivo, const QString& texto, int tamanho)
{
    arquivo.write(LinhaImpressa(texto, tamanho));
}

}  // namespace kv
