#include "finance/bankfiles/forms/MostrarRemessaErro.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/bankfiles/RemessaErro.h"
#include "platform/MessageService.h"

namespace kv::finance::bankfiles {

void MostrarRemessaErro(const RemessaErro& e)
{
    const QString caption = configuracaoEmpresa().caption;
    if (e.caixa() == RemessaErro::Caixa::Aviso)
        MessageService::warning(caption, e.texto());
    else if (e.caixa() == RemessaErro::Caixa::Simples)
        MessageService::information(caption, e.texto());
    else
        MessageService::error(caption, e.texto());
}

}  // namespace kv::finance::bankfiles
