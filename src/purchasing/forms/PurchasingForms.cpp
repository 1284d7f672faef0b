#include "purchasing/forms/PurchasingForms.h"

#include "purchasing/forms/TFrmCadMotivo.h"
#include "purchasing/forms/TfrmAprovacaoPedCompra.h"
#include "purchasing/forms/TfrmCadOrdemCompra.h"
#include "purchasing/forms/TfrmConsultaPedidoCompra.h"
#include "purchasing/forms/TfrmRelPedCompra.h"
#include "purchasing/forms/TfrmCadOpCompra.h"
#include "purchasing/forms/TfrmCadReqMaterial.h"
#include "purchasing/forms/TfrmConsultaRequisicao.h"
#include "purchasing/forms/TfrmConsProdForn.h"
#include "purchasing/forms/TfrmPedidoCompra.h"
#include "purchasing/forms/TfrmRelRequisicao.h"
#include "purchasing/forms/TfrmCotacao.h"
#include "purchasing/forms/TfrmGeraPedidoCot.h"
#include "purchasing/forms/TfrmRelCotacao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "purchasing/forms/TfrmParamRelReq.h"
#include "purchasing/forms/TfrmRelAnaliseUtilizacaoParam.h"
#include "ui/forms/RegisterForms.h"

namespace kv::purchasing {

void installPurchasingForms()
{
    ui::RegisterForms::addEntryPoint<TfrmConsProdForn>(QString::fromLatin1(kClasseConsProdForn),
                                                       [](const ui::MenuRights&) { return new TfrmConsProdForn; });
    ui::RegisterForms::Entry pedido;
    pedido.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmPedidoCompra; };
    ui::RegisterForms::add(QStringLiteral("TfrmPedidoCompra"), pedido);
    ui::RegisterForms::Entry analiseRequisicoes;
    analiseRequisicoes.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmParamRelReq; };
    ui::RegisterForms::add(QStringLiteral("TfrmParamRelReq"), analiseRequisicoes);
    ui::RegisterForms::Entry analiseUtilizacao;
    analiseUtilizacao.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmRelAnaliseUtilizacaoParam; };
    ui::RegisterForms::add(QStringLiteral("TfrmRelAnaliseUtilizacaoParam"), analiseUtilizacao);
    ui::RegisterForms::Entry operacoes;
    operacoes.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmCadOpCompra; };
    operacoes.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        if (auto* form = qobject_cast<TfrmCadOpCompra*>(&w))
            form->LocalizarRegistro(c.list->value(QStringLiteral("OR_REGISTRO")));
    };
    ui::RegisterForms::add(QStringLiteral("TfrmCadOpCompra"), operacoes);
    ui::RegisterForms::Entry motivos;
    motivos.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmCadMotivo; };
    motivos.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        if (auto* form = qobject_cast<TFrmCadMotivo*>(&w))
            form->LocalizarRegistro(c.list->value(QStringLiteral("MR_REGISTRO")));
    };
    ui::RegisterForms::add(QStringLiteral("TFrmCadMotivo"), motivos);
    ui::RegisterForms::gateByMenuItem(QStringLiteral("TFrmCadMotivo"));
    ui::RegisterForms::Entry requisicao;
    requisicao.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmCadReqMaterial; };
    ui::RegisterForms::add(QStringLiteral("TfrmCadReqMaterial"), requisicao);
    ui::RegisterForms::Entry carteira;
    carteira.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmConsultaRequisicao; };
    ui::RegisterForms::add(QStringLiteral("TfrmConsultaRequisicao"), carteira);
    ui::RegisterForms::Entry aprovacao;
    aprovacao.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmAprovacaoPedCompra; };
    ui::RegisterForms::add(QStringLiteral("TfrmAprovacaoPedCompra"), aprovacao);
    ui::RegisterForms::Entry carteiraPedidos;
    carteiraPedidos.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmConsultaPedidoCompra; };
    ui::RegisterForms::add(QStringLiteral("TfrmConsultaPedidoCompra"), carteiraPedidos);
    ui::RegisterForms::Entry impressao;
    impressao.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmRelPedCompra; };
    ui::RegisterForms::add(QStringLiteral("TfrmRelPedCompra"), impressao);
    ui::RegisterForms::Entry classica;
    classica.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmCadOrdemCompra; };
    ui::RegisterForms::add(QStringLiteral("TfrmCadOrdemCompra"), classica);
    // The requisition print, on the current company's requisitions.
    ui::RegisterForms::Entry impressaoRequisicao;
    impressaoRequisicao.create = [](const ui::MenuRights&) -> QWidget* {
        auto* d = new TfrmRelRequisicao;
        d->Empresa = configuracaoEmpresa().CECODEMP.toInt();
        return d;
    };
    ui::RegisterForms::add(QStringLiteral("TfrmRelRequisicao"), impressaoRequisicao);
    ui::RegisterForms::Entry cotacao;
    cotacao.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmCotacao; };
    cotacao.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        if (auto* form = qobject_cast<TfrmCotacao*>(&w))
            form->AbrirCotacao(c.list->value(QStringLiteral("CO_REGISTRO")).toInt());
    };
    ui::RegisterForms::add(QStringLiteral("TfrmCotacao"), cotacao);
    ui::RegisterForms::Entry geracao;
    geracao.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmGeraPedidoCot; };
    ui::RegisterForms::add(QStringLiteral("TfrmGeraPedidoCot"), geracao);
    ui::RegisterForms::Entry folha;
    folha.create = [](const ui::MenuRights&) -> QWidget* {
        auto* d = new TfrmRelCotacao;
        d->Empresa = configuracaoEmpresa().CECODEMP;
        return d;
    };
    ui::RegisterForms::add(QStringLiteral("TfrmRelCotacao"), folha);
}

}  // namespace kv::purchasing
