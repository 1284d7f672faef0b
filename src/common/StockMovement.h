#pragma once

namespace kv {

// The kinds of stock-moving documents.
enum class TipoMovimentoEstoque {
    EntradaAvulsa = 1,  // loose goods entry (AVULSAENTRADA)
    SaidaAvulsa = 2,    // loose goods exit (SAIDA_AVULSA)
    NotaEntrada = 3,    // incoming invoice (NOTAENTRADA)
    NotaSaida = 4,      // outgoing invoice (NOTASAIDA)
};

// Sends every item of one document whose operation moves stock (its stock
// operation has an OPESTOQUE row) to SP_ESTOQUE_INSERT, once per item, in the
// caller's transaction when one is active. The company sent is the
// document's own; quantities and unit values go exactly as stored, negated
// when excluido is set (taking an earlier movement back). A document with no
// such item sends nothing. Database errors reach the caller. A tipo outside
// 1 to 4 sends nothing.
void GravarMovimentoEstoque(int tipo, int documento, bool excluido);

}  // namespace kv
