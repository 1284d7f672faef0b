#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::incoming {

// A refused check: the message and the field that takes the focus (the
// column it edits, or "IT_PRODUTO" for the item's product code).
struct RecusaAdicao {
    QString mensagem;
    QString campo;
    bool recusada() const { return !mensagem.isEmpty(); }
};

// The addition check of the additions dialog on the current addition:
// situations of ICMS and IPI given, and every tax value above 0 with its
// rate above 0; rates the calculation cannot divide by (ICMS of 100 %,
// PIS + COFINS of 100 %) are refused as incomplete ICMS or PIS data.
RecusaAdicao ValidarAdicao(const db::DataSet& adicao);

// The item check: product code, CFOP code, quantity, foreign and national
// unit values all given (the numbers above 0).
struct ItemDigitado {
    QString produto;
    QString cfop;
    Decimal quantidade, unitarioEstrangeiro, unitarioNacional;
};
RecusaAdicao ValidarItemAdicao(const ItemDigitado& item);

// The tax situations of an addition, each checked against its registry.
enum class SituacaoTributaria { Icms, Ipi, Pis, Cofins };

// The code as the field shows it once left: ICMS and IPI zero-padded to 3
// digits, PIS and COFINS to 2.
QString codigoSituacao(SituacaoTributaria tipo, const QString& digitado);
// Whether the (padded) code is registered.
bool SituacaoCadastrada(SituacaoTributaria tipo, const QString& codigo);
// "Situação Tributária de ICMS não cadastrada!" and its IPI, PIS and COFINS
// siblings.
QString mensagemSituacaoNaoCadastrada(SituacaoTributaria tipo);

}  // namespace kv::incoming
