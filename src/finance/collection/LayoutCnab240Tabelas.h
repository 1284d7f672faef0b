#pragma once

#include "finance/collection/CnabRegistro.h"
#include "finance/collection/LayoutCnab240.h"

// The pieces the banks' CNAB 240 tables are written with, and each bank's
// layout. Inside the collection folder only.
namespace kv::finance_collection {

namespace febraban240 {
// The control fields every record begins with (bank, lot, record type).
TabelaCnab controle(const char* tipo);
// Control fields, sequence, segment letter, blank and movement code.
TabelaCnab detalhe(const char* segmento);
TabelaCnab mais(TabelaCnab a, const TabelaCnab& b);
TabelaCnab headerArquivo();
TabelaCnab headerLote();
TabelaCnab segmentoP();
TabelaCnab segmentoQ();
TabelaCnab segmentoR();
TabelaCnab trailerLote();
TabelaCnab trailerArquivo();
TabelaCnab segmentoT();
TabelaCnab segmentoU();
// Every table the standard's, with the bank's code and name.
LayoutCnab240 febraban(const QString& banco, const QString& nome);
}  // namespace febraban240

LayoutCnab240 LayoutBancoDoBrasil240();
LayoutCnab240 LayoutSantander240();
LayoutCnab240 LayoutCaixa240();

}  // namespace kv::finance_collection
