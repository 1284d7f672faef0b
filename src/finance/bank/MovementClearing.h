#pragma once

#include "finance/bank/MovementRefusal.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace kv::finance::bank {

// Clearing of bank movements: a statement line (all the movements it joins)
// cleared or un-cleared, and every open movement of one document cleared
// on a date. Each runs in one transaction; values go in bound.
class MovementClearing {
public:
    // The statement line the clearing dialog is handed.
    struct Linha {
        QList<int> registros;  // every movement of the line
        int registro = 0;      // the line's first movement, used when the list is empty
        QString historico;
        QDate efetiva;   // the line's clearing date (when cleared)
        bool compensada = false;
    };

    // Clears the line on `data` (or, when it is cleared, un-clears it) and
    // writes the history into each movement. Refuses a date that is not
    // one ("Data Inválida."), older than ten years ("Data de Baixa
    // inválida.") and a closed month (for un-clearing, the line's date).
    static void baixarLinha(const Linha& linha, const QDate& data, const QString& historico);

    // An open movement of a document, as the clearing by document shows it.
    struct Movimento {
        int registro = 0;
        QString documento;
        QDate lancamento;
        Decimal valor;
        QString historico;
        QString codigoDescricao;  // of its revenue or expense code
    };
    // Whether any movement carries the document, of either kind, cleared or not.
    static bool documentoExiste(const QString& documento);
    // The open movements of the document and kind ('C' debit, 'D' credit).
    static QList<Movimento> abertos(const QString& documento, const QString& tipo);
    // The first of them; refuses none with "Registro não encontrado.".
    static Movimento buscarDocumento(const QString& documento, const QString& tipo);
    // The open movement `registro` of the document and kind; refuses one
    // that is not (cleared meanwhile, another document) with "Registro não encontrado.".
    static Movimento buscarMovimento(const QString& documento, const QString& tipo, int registro);

    // Clears the movement shown (`registro`, an open movement of the
    // document and kind) on `data`, with the entry date, value and history
    // typed. Another open movement of the same number is another cheque or
    // notice and stays open: only the one the user chose passes. Refuses a
    // closed month of the entry date or of the clearing date. Answers how
    // many movements were cleared.
    struct PorDocumento {
        QString documento;
        QString tipo;
        int registro = 0;  // the movement shown
        QDate efetiva;
        QDate lancamento;
        Decimal valor;
        QString historico;
    };
    static int baixarDocumento(const PorDocumento& baixa);
};

}  // namespace kv::finance::bank
