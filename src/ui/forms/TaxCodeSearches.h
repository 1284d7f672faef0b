#pragma once

#include <QString>

// The searches of the fiscal codes that goods items and products carry, each
// over its own list (the generic search on a statement); each returns the
// code chosen, or an empty text when the search was left.
namespace kv::ui {

// The CEST codes with their description ("CEST").
QString PesquisaCest();
// The IPI enquadramento codes with their CST group and description ("Enquadramento IPI").
QString PesquisaEnquadramentoIpi();
// The IPI tax situations ("Tributação IPI"): the entry situations (codes
// below "050") for a return to a supplier, the exit ones otherwise.
QString PesquisaTributacaoIpi(bool fornecedor);
// The ICMS tax situations of a Simples company: codes "900" and above
// ("ICMS Tributário").
QString PesquisaTributacaoIcmsSimples();

}  // namespace kv::ui
