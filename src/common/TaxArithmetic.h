#pragma once

#include <QString>

namespace kv {

// Percentages, apportioned values, reduced bases and weights of the title and
// invoice forms. Amounts round to the nearest hundredth, halves away from zero
// (decimal rounding of the written value, not of its binary float).

// parte * 100 / total to two decimals; 0 for a total of 0.
double Percentual(double parte, double total);
// valor * Percentual(parte, base) / 100, the percentage rounded first and the
// product not; 0 for a base of 0.
double RatearValor(double parte, double base, double valor);
// valor * (total - reducao) / 100, to two decimals.
double CalcularBaseReduzida(double valor, double total, double reducao);
// valor * taxa / 100, to two decimals.
double CalcularPercentual(double valor, double taxa);
double CalcularPeso(double pesoUnitario, double quantidade);
double CalcularPesoEmbalagem(double pesoEmbalagem, double embalagens);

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
