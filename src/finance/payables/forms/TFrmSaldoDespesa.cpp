#include "finance/payables/forms/TFrmSaldoDespesa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/payables/forms/TFrmTituloSaldoDespesa.h"
#include "platform/gui/ModalRunner.h"

namespace kv::finance::payables {

TFrmSaldoDespesa::TFrmSaldoDespesa(QWidget* parent)
    : RemainderChoiceWindow({QStringLiteral("FrmSaldoDespesa"), QStringLiteral("Saldo Despesa"),
                             QString::fromUtf8("Código de desconto para despesa não informado\n"
                                               "no configurador do sistema.")},
                            parent)
{
}

bool TFrmSaldoDespesa::descontoCadastrado() const
{
    return configuracaoEmpresa().codigos.value(QStringLiteral("CO_DESDESPESA")).toInt() >= 1;
}

bool TFrmSaldoDespesa::lancarTitulos(int quantidade)
{
    TFrmTituloSaldoDespesa titulos(this);
    titulos.Saldo = Saldo;
    titulos.Quantidade = quantidade;
    titulos.TituloRegistro = TituloRegistro;
    titulos.iniciar();
    ModalRunner::exec(titulos);
    return titulos.Confirmado;
}

}  // namespace kv::finance::payables
