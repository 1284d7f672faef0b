/*
 * Registers the stock windows by class name, each with a factory that builds the window when it is
 * asked for. installStockForms calls registerExtensions, then adds two forms whose factories load
 * their rights, then the plain ones through adicionarConsulta. The factories ignore the MenuRights
 * they are given. The string passed to add is the name a window is asked for by, so changing it
 * breaks the callers that use it.
 */
#include "stock/forms/StockForms.h"

#include "stock/StockRegistrations.h"
#include "stock/forms/TFcaControleSerie.h"
#include "stock/forms/TFrmRecalculoCusto.h"
#include "stock/forms/TFrmRelExtratoEstoq.h"
#include "stock/forms/TFrmRelEstoqueCusto.h"
#include "stock/forms/TFrmRelSaldoEstoque.h"
#include "stock/forms/TFrmConsultaEstoque.h"
#include "stock/forms/TFrmEstoqueContaCorrente.h"
#include "stock/forms/TFrmSaldoEstoque.h"
#include "stock/forms/TfrmConsInventario.h"
#include "stock/forms/TfrmEstoqueConsultaSaldo.h"
#include "stock/forms/TfrmEstoqueInventario.h"
#include "stock/forms/TfrmEstoque_Mov_Tipo.h"
#include "stock/forms/TfrmMovimentacaoAvulsa.h"
#include "stock/forms/TfrmParamRelEstoque.h"
#include "stock/forms/TfrmPlanilhaCustosPro.h"
#include "stock/forms/TfmPrinEtqCodBarras.h"
#include "ui/forms/RegisterForms.h"

namespace kv::stock {

namespace {

// A form without rights of its own: made on demand, freed when closed.
template <typename Form> void adicionarConsulta(const char* classe)
{
    // The factory captures nothing, as the class comes from the template argument, so it stays
    // valid after this function returns.
    ui::RegisterForms::Entry e;
    e.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new Form;
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QString::fromLatin1(classe), std::move(e));
}

}  // namespace

void installStockForms()
{
    registerExtensions();
    ui::RegisterForms::Entry tipos;
    tipos.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new TfrmEstoque_Mov_Tipo;
        // The rights are loaded before the form is handed over, so the caller never gets one
        // without them.
        form->carregarDireitosDoForm();
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("TfrmEstoque_Mov_Tipo"), std::move(tipos));
    ui::RegisterForms::Entry series;
    series.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new TFcaControleSerie;
        form->carregarDireitosDoForm();
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("TFcaControleSerie"), std::move(series));
    // The template argument picks the class and the string picks the name; a pair that does not
    // match still compiles and would open the wrong window.
    adicionarConsulta<TfrmEstoqueConsultaSaldo>("TfrmEstoqueConsultaSaldo");
    adicionarConsulta<TfrmConsInventario>("TfrmConsInventario");
    adicionarConsulta<TfrmMovimentacaoAvulsa>("TfrmMovimentacaoAvulsa");
    adicionarConsulta<TfrmEstoqueInventario>("TfrmEstoqueInventario");
    adicionarConsulta<TFrmRecalculoCusto>("TFrmRecalculoCusto");
    adicionarConsulta<TFrmSaldoEstoque>("TFrmSaldoEstoque");
    adicionarConsulta<TFrmEstoqueContaCorrente>("TFrmEstoqueContaCorrente");
    adicionarConsulta<TFrmConsultaEstoque>("TFrmConsultaEstoque");
    adicionarConsulta<TFrmRelExtratoEstoq>("TFrmRelExtratoEstoq");
    adicionarConsulta<TfrmParamRelEstoque>("TfrmParamRelEstoque");
    adicionarConsulta<TFrmRelSaldoEstoque>("TFrmRelSaldoEstoque");
    adicionarConsulta<TfmPrinEtqCodBarras>("TfmPrinEtqCodBarras");
    adicionarConsulta<TFrmRelEstoqueCusto>("TFrmRelEstoqueCusto");
    adicionarConsulta<TfrmPlanilhaCustosPro>("TfrmPlanilhaCustosPro");
    // The name is the one the form was added under above, so the two strings must change together.
    ui::RegisterForms::gateByMenuItem(QStringLiteral("TFrmSaldoEstoque"));
}

}  // namespace kv::stock
