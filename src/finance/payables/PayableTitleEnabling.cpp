/*
 * Derives the form's whole enabled state in one pass from rights and title state, keeping nothing
 * between calls, so it must be computed again after each change.
 */
#include "finance/payables/PayableTitleEnabling.h"

namespace kv::finance::payables {

PayableTitleEnabling PayableTitleEnabling::calcular(const Direitos& d, const Estado& e)
{
    PayableTitleEnabling h;
    const bool livre = !e.editando;
    h.incluir = livre && d.incluir;
    h.editar = livre && d.editar;
    h.excluir = livre && d.excluir;
    h.localizar = livre && d.localizar && !e.abertoPelaCarteira;
    h.gravar = h.cancelar = e.editando;
    h.sair = livre;
    h.pagina = e.editando;
    h.verLog = livre && d.verLog;
    // The hand-offs work on a stored title only, never while it changes.
    h.cheques = livre && e.tituloMostrado;
    h.baixar = h.cheques && d.baixarEnable;
    h.baixarVisivel = h.cheques && d.baixarVisible;
    // While a new title is entered these stay open even if daNota is set; a stored one from an
    // invoice locks them.
    h.empresaFornecedor = e.inserindo || !e.daNota;
    h.datasTipoConta = !e.baixado;
    h.valorDaLinhaSomenteLeitura = e.baixado;
    return h;
}

}  // namespace kv::finance::payables
