#pragma once

#include <QString>

namespace kv {

// The telephone patterns of the party registries and the quotation report,
// chosen by the length of the text.

// The digits laid into the telephone pattern of their count (8 to 13
// characters): "1133334444" gives "(11)3333-4444". Empty when limpar is set
// or the count has no pattern.
QString FormatarTelefoneMascara(const QString& telefone, bool limpar);
// The edit mask for a field holding texto: the pattern of its length with
// "1" (literals stored) or "0" and ";_"; empty when limpar is set or the
// length has no pattern.
QString MascaraTelefone(const QString& texto, bool limpar, bool salvarLiterais);

namespace db {
class DataSet;
}

// Sets the edit mask of a data set's telephone field to the pattern of its
// current text's length (MascaraTelefone). `campo` may carry the data set's
// name as a prefix, which is removed; a field the data set lacks throws.
void DefinirMascaraTelefone(db::DataSet& dataSet, const QString& campo, bool limpar, bool salvarLiterais);
// Clears the field's edit mask.
void RemoverMascaraCampo(db::DataSet& dataSet, const QString& campo);

}  // namespace kv
