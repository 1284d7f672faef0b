#pragma once

namespace kv::ui {

// Lookup queries of the lookup data module shared by the forms that are open
// at the same time: a form uses one when it is created (mode 1) and releases
// it when it closes (mode 2); the first use opens the query, the last release
// closes it; any other mode does nothing. The count is the query's tag; only
// a use whose open succeeded counts and a release without a use changes
// nothing. A failure shows an error box with the routine's text, a carriage
// return and the error's message, and returns false.
//
// The company is the selected company of the workstation settings; the
// suppliers are those of the company that keeps the current company's
// supplier registry.

// The company's payable titles (QuPagarTitPesq); `pular` true does nothing.
bool AberturaTitulosPagar(int modo, bool pular);
// The company's title types: QuTipos (one type, Data2 left for the caller)
// when `porRegistro`, else the whole list QuTiposPesq.
bool AberturaTipos(int modo, bool porRegistro);
// ICMS tax situations: QuIcmsTrib when `detalhado`, else QuIcmsTribPesq.
bool AberturaIcmsTrib(int modo, bool detalhado);
// IPI tax situations (QuIpiTrib); the flag is not used.
bool AberturaIpiTrib(int modo, bool naoUsado);
// States (QuUF).
bool AberturaEstados(int modo);
// Suppliers (QuFornecedores).
bool AberturaFornecedores(int modo);
// Activities (QuAtividades).
bool AberturaAtividades(int modo);

}  // namespace kv::ui
