#pragma once

#include <QString>
#include <vector>

#include "finance/collection/TituloRetorno.h"

namespace kv::finance_collection {

// One occurrence code of a bank's return file and what it asks.
struct OcorrenciaRetorno {
    int codigo;
    AcaoOcorrencia acao;
    bool rejeitada;
    const char* texto;  // without the code
};
using TabelaOcorrencias = std::vector<OcorrenciaRetorno>;

// The movement codes of the common CNAB 240 collection return (banks 001, 033, 104).
const TabelaOcorrencias& OcorrenciasCnab240();
// The occurrence codes of the CNAB 400 returns of 237 and 341.
const TabelaOcorrencias& OcorrenciasBradesco();
const TabelaOcorrencias& OcorrenciasItau();

// Fills the record's OcorrenciaOriginal, DescricaoOcorrencia ("NN.text"),
// Acao and OcorrenciaRejeitada from the bank's table; a code the table does
// not have becomes Desconhecida, described as such.
void AplicarOcorrencia(const TabelaOcorrencias& tabela, const QString& banco, const QString& codigo,
                       TituloRetorno& titulo);

}  // namespace kv::finance_collection
