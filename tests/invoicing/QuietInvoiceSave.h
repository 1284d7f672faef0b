#pragma once

#include "invoicing/GravacaoNota.h"

namespace kv::test {

// What the invoice window answers during a save, as a clerk who confirms
// the proposed instalments and asks for no print and no NF-e.
inline invoicing::InteracaoGravacao gravacaoSemPerguntas()
{
    invoicing::InteracaoGravacao interacao;
    interacao.parcelas = [](const finance::receivables::InstalmentDialogRequest& r)
        -> std::optional<finance::receivables::InstalmentDialogResult> {
        finance::receivables::InstalmentDialogResult res;
        res.confirmado = true;
        res.plano = r.plano;
        return res;
    };
    interacao.imprimir = [] {};
    interacao.gerarNFe = [] {};
    return interacao;
}

}  // namespace kv::test
