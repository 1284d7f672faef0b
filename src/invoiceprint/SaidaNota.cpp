/*
 * Sends invoice lines to the stream, or keeps them in a list when there is none; both ways advance
 * the same counters.
 */
#include "invoiceprint/SaidaNota.h"

#include "common/TextPrinter.h"
#include "platform/TextPrintStream.h"

namespace kv::invoiceprint {

void SaidaNota::linha(const QString& texto, int tamanho)
{
    if (destino_)
        kv::ImprimirLinha(*destino_, texto, tamanho);
    else
        medidas_.append({texto, tamanho});
    ++linhasDaFolha_;
    ++linhasDaNota_;
    // Looks only at the text left after the cut: with tamanho 5, a form feed in sixth place does
    // not count.
    saltoDePagina_ = (tamanho > 0 ? texto.left(tamanho) : texto).contains(QChar(12));
}

void SaidaNota::escrever(const QByteArray& bytes)
{
    if (destino_)
        destino_->write(bytes);
}

void ImprimirLinha(SaidaNota& saida, const QString& texto, int tamanho)
{
    saida.linha(texto, tamanho);
}

void PularLinhas(SaidaNota& saida, int n)
{
    for (int i = 0; i < n; ++i)
        saida.linha(QString());
}

}  // namespace kv::invoiceprint
