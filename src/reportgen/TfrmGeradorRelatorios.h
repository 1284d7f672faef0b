#pragma once

#include "ui/TImprime.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::reportgen {

// The report runner's cheque print: one cheque through the layout of the
// account's bank (AACHEQUE / AACHEQUEFIELD), with the value in figures and
// in words, the payee, the place and date, and optionally the six lines of
// its back. The cheque forms fill `Imprime1.Cheque` and call Executar.
class TfrmGeradorRelatorios {
public:
    // One placed item of a layout.
    struct Campo {
        int linha = 0;    // CF_LINHA, from 1
        int coluna = 0;   // CF_COLUNA, from 1
        int tamanho = 0;  // CF_TAMANHO; 0 or less: as long as the text
        QString titulo;   // VALOR, EXTENSO1, EXTENSO2, FAVORECIDO, DATA, "Fim do Formulário"
    };

    ui::TImprime Imprime1;
    // A loose cheque (fed by hand): the form ends at its last item, not at
    // the layout's "Fim do Formulário".
    bool ChequeAvulso = false;

    // The items of layout C_REGISTRO, by line and column.
    static QList<Campo> camposDoLayout(int layout);

    // The cheque's text lines, one item a line after CF_COLUNA blanks: the
    // value in parentheses centred in normal pitch, the amount in words over
    // two lines closed with asterisks, the payee, the place and date; blank
    // lines between items and, on a continuous form, down to the
    // "Fim do Formulário" line; the six back lines after 15 blanks.
    static QStringList linhasDoCheque(const QList<Campo>& campos, const ui::TCheque& cheque,
                                      const QString& condicao, bool avulso, bool verso);

    // Prints the cheque of `Imprime1.Cheque` (Cheque set, not PegadoBanco)
    // on its layout: `Condicao` is the place written before the date,
    // `Opcao` is not used, `ImprimirVerso` "S" adds the back. The output
    // follows Imprime1's SaidaImpressao. False when nothing was printed: no
    // cheque asked for, a layout without items, or an output that cannot
    // be opened.
    bool Executar(const QString& Condicao, const QString& Opcao, const QString& ImprimirVerso);
};

}  // namespace kv::reportgen
