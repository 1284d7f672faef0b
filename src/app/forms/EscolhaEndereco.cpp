/*
 * Wraps the address dialog as a callback; the shared instance is looked up at each call, and
 * without one the answer is false.
 */
#include "app/forms/EscolhaEndereco.h"

#include "app/forms/TFrmDuplicado.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"

namespace kv::app {

BuscaEndereco::Escolha escolhaPorFrmDuplicado(TFrmDuplicado* dialog)
{
    return [dialog](db::DataSet& linhas) {
        TFrmDuplicado* form = dialog ? dialog : frmDuplicado();
        if (!form)
            return false;
        form->setDataSet(&linhas);
        ModalRunner::exec(*form);
        const bool chosen = form->Escolhido;
        // The rows belong to the caller while the form outlives this call, so it must not keep
        // pointing at them.
        form->setDataSet(nullptr);
        return chosen;
    };
}

}  // namespace kv::app
