/*
 * Answers the two questions the base window leaves to receivables: whether a discount revenue is
 * registered, and whether the difference was written as new titles in a second, modal window.
 */
#include "finance/receivables/forms/TFrmSaldoReceita.h"

#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/forms/TFrmTituloSaldoReceita.h"
#include "platform/gui/ModalRunner.h"

namespace kv::finance::receivables {

TFrmSaldoReceita::TFrmSaldoReceita(QWidget* parent)
    : RemainderChoiceWindow({QStringLiteral("FrmSaldoReceita"), QStringLiteral("Saldo Receita"),
                             QString::fromUtf8("Código de desconto para receita não informado\n"
                                               "no configurador do sistema.")},
                            parent)
{
}

bool TFrmSaldoReceita::descontoCadastrado() const
{
    return ReceivableSettlement::temReceitaDesconto();
}

bool TFrmSaldoReceita::lancarTitulos(int quantidade)
{
    TFrmTituloSaldoReceita titulos(this);
    // These three fields are set before iniciar() because novoTitulo() computes its proposals from
    // them.
    titulos.Saldo = Diferenca;
    titulos.Quantidade = quantidade;
    titulos.TituloOrigem = TituloOrigem;
    titulos.iniciar();
    ModalRunner::exec(titulos);
    // The answer comes from Confirmado, not from the value exec returns.
    return titulos.Confirmado;
}

}  // namespace kv::finance::receivables
