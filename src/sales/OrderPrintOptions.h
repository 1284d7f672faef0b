#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kv::sales {

// The choices of the order print options, kept per workstation in the
// "fmPrintPedidoVendas" section of KVMARLO.INI.
struct OrderPrintChoices {
    int tipo = 0;  // 0 separator lines, 1 with complement, 2 rental proposal, 3 rental contract
    bool totais = false;
    bool unitario = false;
};

// The saved choices: type 0 and both boxes clear on first use; a box counts
// as checked for any saved value but "0"; a type out of 0..3 is 0.
OrderPrintChoices lerEscolhasImpressao();
void gravarEscolhasImpressao(const OrderPrintChoices& choices);

// The observation lines of a client (CLI_OBS), or nothing when there is no
// client of that key.
std::optional<QStringList> observacoesDoCliente(const QString& cfcodigo);

}  // namespace kv::sales
