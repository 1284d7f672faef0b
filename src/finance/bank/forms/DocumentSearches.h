#pragma once

#include <QString>

namespace kv::finance::bank {

// A movement a document search handed back: its number and its key.
struct DocumentoEscolhido {
    QString documento;
    int registro = 0;
};

// The search of the movements' documents of the kind ("C" debit, "D"
// credit) not cleared yet, on the user's layout of grid 47 ("Documentos");
// the movement chosen, an empty document when the search was left.
DocumentoEscolhido PesquisarMovimentoDocumento(const QString& tipo);
// The same, the document chosen only.
QString PesquisarDocumento(const QString& tipo);
// The user's choice among the open movements of one document and kind
// (several cheques or notices under one number): the key chosen, 0 when the
// search was left.
int EscolherMovimentoDoDocumento(const QString& documento, const QString& tipo);

}  // namespace kv::finance::bank
