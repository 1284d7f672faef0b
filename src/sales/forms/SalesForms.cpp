#include "sales/forms/SalesForms.h"

#include "db/DataSet.h"

#include "sales/forms/TFRMCadComissaoVariavel.h"
#include "sales/forms/TfmRelFaturamentoGeral.h"
#include "sales/forms/TFrmCadAdicionalComissao.h"
#include "sales/forms/TFrmConsultaComissaoContrato.h"
#include "sales/forms/TFrmConsultaPedidos.h"
#include "sales/forms/TFrmRelPedidoVendasProduto.h"
#include "sales/forms/TFrmRelFaturamento2.h"
#include "sales/forms/TFrmRelSaidaAvulsa.h"
#include "sales/forms/TFrmRelVendaPeriodo.h"
#include "sales/forms/TfrmRelFaturamentoProduto.h"
#include "sales/forms/TfrmSaidaAvulsa.h"
#include "sales/forms/TPrintRltComissoes.h"
#include "sales/forms/TFrmImpPedido.h"
#include "sales/forms/TfmCadPedidoVendas.h"
#include "sales/forms/TfmPrintPedidoVendas.h"
#include "sales/forms/TfrmCadNivel.h"
#include "sales/forms/TfrmCadMotReprov.h"
#include "sales/forms/TfrmCadOrdemServico.h"
#include "sales/forms/TfrmOrdemServico.h"
#include "sales/forms/TfrmParamRelOS.h"
#include "sales/forms/TfrmPedidoVendas.h"
#include "ui/forms/RegisterForms.h"

namespace kv::sales {

namespace {

template <typename Form> ui::RegisterForms::Entry entrada()
{
    ui::RegisterForms::Entry entry;
    entry.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new Form;
        form->carregarDireitosDoForm();
        return form;
    };
    entry.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        if (auto* form = qobject_cast<TfmCadPedidoVendas*>(&w))
            form->LocalizarRegistro(c.list->value(QStringLiteral("PV_REGISTRO")).toInt());
    };
    return entry;
}

}  // namespace

void installSalesForms()
{
    ui::RegisterForms::addEntryPoint<TfmCadPedidoVendas>(QStringLiteral("TfmCadPedidoVendas"),
                                                         [](const ui::MenuRights&) {
                                                             auto* form = new TfmCadPedidoVendas;
                                                             form->carregarDireitosDoForm();
                                                             return form;
                                                         });
    ui::RegisterForms::add(QStringLiteral("TfmPedidoVendas"), entrada<TfmPedidoVendas>());
    ui::RegisterForms::add(QStringLiteral("TfmOrcamentoVendas"), entrada<TfmOrcamentoVendas>());
    ui::RegisterForms::addEntryPoint<TfmPrintPedidoVendas>(
        QStringLiteral("TfmPrintPedidoVendas"),
        [](const ui::MenuRights&) { return new TfmPrintPedidoVendas; });
    ui::RegisterForms::Entry impressao;
    impressao.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmImpPedido; };
    ui::RegisterForms::add(QStringLiteral("TFrmImpPedido"), impressao);
    // The older order form: from the menu with the running item's rights, by
    // a typed request from the client registry, or on a search list's row.
    ui::RegisterForms::addEntryPoint<TfrmPedidoVendas>(QStringLiteral("TfrmPedidoVendas"),
                                                       [](const ui::MenuRights& direitos) {
                                                           auto* form = new TfrmPedidoVendas;
                                                           // An opener that hands no rights leaves
                                                           // the ones the menu loaded.
                                                           if (direitos != users::Rights())
                                                               form->setDireitos(direitos);
                                                           return form;
                                                       });
    ui::RegisterForms::Entry antigo = *ui::RegisterForms::find(QStringLiteral("TfrmPedidoVendas"));
    antigo.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        if (auto* form = qobject_cast<TfrmPedidoVendas*>(&w))
            form->AbrirPedido(c.list->value(QStringLiteral("PV_REGISTRO")).toInt());
    };
    ui::RegisterForms::add(QStringLiteral("TfrmPedidoVendas"), antigo);
    ui::RegisterForms::addEntryPoint<TFrmConsultaPedidos>(QStringLiteral("TFrmConsultaPedidos"),
                                                          [](const ui::MenuRights&) { return new TFrmConsultaPedidos; });
    ui::RegisterForms::Entry niveis;
    niveis.create = [](const ui::MenuRights& direitos) -> QWidget* { return new TfrmCadNivel(direitos); };
    ui::RegisterForms::add(QStringLiteral("TfrmCadNivel"), niveis);
    ui::RegisterForms::Entry motivos;
    motivos.create = [](const ui::MenuRights& direitos) -> QWidget* { return new TFrmCadMotivoCancel(direitos); };
    ui::RegisterForms::add(QStringLiteral("TFrmCadMotivoCancel"), motivos);
    ui::RegisterForms::Entry comissoes;
    comissoes.create = [](const ui::MenuRights&) -> QWidget* { return new TPrintRltComissoes; };
    ui::RegisterForms::add(QStringLiteral("TPrintRltComissoes"), comissoes);
    ui::RegisterForms::Entry contratos;
    contratos.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmConsultaComissaoContrato; };
    ui::RegisterForms::add(QStringLiteral("TFrmConsultaComissaoContrato"), contratos);
    ui::RegisterForms::Entry porProduto;
    porProduto.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmRelPedidoVendasProduto; };
    ui::RegisterForms::add(QStringLiteral("TFrmRelPedidoVendasProduto"), porProduto);
    ui::RegisterForms::Entry porPeriodo;
    porPeriodo.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmRelVendaPeriodo; };
    ui::RegisterForms::add(QStringLiteral("TFrmRelVendaPeriodo"), porPeriodo);
    ui::RegisterForms::Entry saidasAvulsas;
    saidasAvulsas.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmRelSaidaAvulsa; };
    ui::RegisterForms::add(QStringLiteral("TFrmRelSaidaAvulsa"), saidasAvulsas);
    ui::RegisterForms::Entry saidaAvulsa;
    saidaAvulsa.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmSaidaAvulsa; };
    ui::RegisterForms::add(QStringLiteral("TfrmSaidaAvulsa"), saidaAvulsa);
    ui::RegisterForms::gateByMenuItem(QStringLiteral("TfrmSaidaAvulsa"));
    ui::RegisterForms::Entry faturamentoPorTipo;
    faturamentoPorTipo.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmRelFaturamento2; };
    ui::RegisterForms::add(QStringLiteral("TFrmRelFaturamento2"), faturamentoPorTipo);
    ui::RegisterForms::Entry faturamentoProduto;
    faturamentoProduto.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmRelFaturamentoProduto; };
    ui::RegisterForms::add(QStringLiteral("TfrmRelFaturamentoProduto"), faturamentoProduto);
    ui::RegisterForms::Entry ordemServico;
    // The registries of service orders and rejection reasons: with the
    // running item's rights, or the ones an opener hands over.
    ordemServico.create = [](const ui::MenuRights& direitos) -> QWidget* {
        auto* form = new TfrmCadOrdemServico;
        if (direitos != users::Rights())
            form->setDireitos(direitos);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("TfrmCadOrdemServico"), ordemServico);
    ui::RegisterForms::Entry gerenciaOs;
    gerenciaOs.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmOrdemServico; };
    ui::RegisterForms::add(QStringLiteral("TfrmOrdemServico"), gerenciaOs);
    ui::RegisterForms::Entry impressaoOs;
    impressaoOs.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmParamRelOS; };
    ui::RegisterForms::add(QStringLiteral("TfrmParamRelOS"), impressaoOs);
    ui::RegisterForms::Entry motivosOs;
    motivosOs.create = [](const ui::MenuRights& direitos) -> QWidget* {
        auto* form = new TfrmCadMotReprov;
        if (direitos != users::Rights())
            form->setDireitos(direitos);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("TfrmCadMotReprov"), motivosOs);
    ui::RegisterForms::add(QStringLiteral("TFRMCadComissaoVariavel"), entrada<TFRMCadComissaoVariavel>());
    ui::RegisterForms::add(QStringLiteral("TFrmCadAdicionalComissao"), entrada<TFrmCadAdicionalComissao>());
    ui::RegisterForms::Entry faturamento;
    faturamento.create = [](const ui::MenuRights&) -> QWidget* {
        // Closed, it frees itself: the next opening reads the saved state again.
        auto* form = new TfmRelFaturamentoGeral;
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("TfmRelFaturamentoGeral"), faturamento);
}

}  // namespace kv::sales
