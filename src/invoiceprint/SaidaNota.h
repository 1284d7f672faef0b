#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kv {
class TextPrintStream;
}

namespace kv::invoiceprint {

// Where the blocks of a run write an invoice's lines: the run's stream, or
// a list of lines when a block is only measured. It counts the lines of the sheet
// being printed and remembers whether the invoice printed any text, so that
// a sheet can be filled to its form's length and an invoice of which no
// line was written is never taken for printed.
class SaidaNota {
public:
    explicit SaidaNota(TextPrintStream* destino = nullptr) : destino_(destino) {}

    // One printed line (see kv::ImprimirLinha).
    void linha(const QString& texto, int tamanho = 0);
    // Text that the next line goes on from (no line end).
    void escrever(const QByteArray& bytes);

    // Lines since the sheet began.
    int linhasDaFolha() const { return linhasDaFolha_; }
    void novaFolha() { linhasDaFolha_ = 0; }
    // The last line ended with a form feed.
    bool terminouEmSaltoDePagina() const { return saltoDePagina_; }
    // A line as the blocks gave it: its text and the length it is cut to.
    struct Linha {
        QString texto;
        int tamanho = 0;
    };
    // The lines written to no stream.
    const QList<Linha>& medidas() const { return medidas_; }

    // Lines the invoice being printed has written.
    int linhasDaNota() const { return linhasDaNota_; }
    void novaNota()
    {
        linhasDaNota_ = 0;
        linhasDaFolha_ = 0;
    }

private:
    TextPrintStream* destino_;
    QList<Linha> medidas_;
    int linhasDaFolha_ = 0;
    int linhasDaNota_ = 0;
    bool saltoDePagina_ = false;
};

// The blocks' line routines on the invoice's output.
void ImprimirLinha(SaidaNota& saida, const QString& texto, int tamanho = 0);
void PularLinhas(SaidaNota& saida, int n);

}  // namespace kv::invoiceprint
