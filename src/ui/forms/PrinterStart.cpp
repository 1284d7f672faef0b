#include "ui/forms/PrinterStart.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/TextPrinter.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace kv::ui {

namespace {
QString ondeImprime(const QPrinter& printer)
{
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

bool mostrar(const QString& motivo)
{
    MessageService::error(PegarNomeModulo(), motivo);
    return false;
}
}  // namespace

QString motivoSemImpressao(const QPrinter& printer)
{
    const QString arquivo = printer.outputFileName();
    if (!arquivo.isEmpty())
        return QFileInfo(arquivo).absoluteDir().exists() ? QString() : mensagemImpressoraNaoComecou(printer);
    if (printer.printerName().trimmed().isEmpty() || !printer.isValid())
        return MensagemSemImpressora();
    return {};
}

QString mensagemImpressoraNaoComecou(const QPrinter& printer)
{
    return QStringLiteral("A impressora %1 não pôde começar a impressão.").arg(ondeImprime(printer));
}

QString tentarComecarImpressao(QPainter& painter, QPrinter& printer)
{
    if (QString motivo = motivoSemImpressao(printer); !motivo.isEmpty())
        return motivo;
    return painter.begin(&printer) ? QString() : mensagemImpressoraNaoComecou(printer);
}

bool comecarImpressao(QPainter& painter, QPrinter& printer)
{
    const QString motivo = tentarComecarImpressao(painter, printer);
    return motivo.isEmpty() || mostrar(motivo);
}

bool imprimirTexto(const QTextDocument& documento, QPrinter& printer)
{
    if (const QString motivo = motivoSemImpressao(printer); !motivo.isEmpty())
        return mostrar(motivo);
    documento.print(&printer);
    // The document's print begins its own painter and keeps quiet when it
    // cannot: the printer's state tells.
    if (printer.printerState() == QPrinter::Error)
        return mostrar(mensagemImpressoraNaoComecou(printer));
    return true;
}

}  // namespace kv::ui
