#include "ui/forms/LookupSearchForms.h"

#include "common/ProductCodes.h"
#include "db/DataSet.h"
#include "ui/LookupSearch.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TSearchQuery.h"

namespace kv::ui {

namespace {

// The returned field of the chosen row, empty when nothing was chosen. A
// request without a data set of the form's gets one for the call.
QString runGeneric(const LookupSearchRequest& r)
{
    db::DataSet own;
    TSearchQuery s;
    s.Query = r.Query ? r.Query : &own;
    s.Titulo = r.Titulo;
    s.Tabela = r.Tabela;
    s.Empresa = r.Empresa;
    s.CampoChave = r.CampoChave.isEmpty() ? r.CampoRegistro : r.CampoChave;
    s.CampoRegistro = r.CampoRegistro;
    s.CodGrid = r.CodGrid;
    s.CampoFiltro = r.CampoFiltro;
    s.ValorFiltro = r.ValorFiltro;
    s.CampoFiltro2 = r.CampoFiltro2;
    s.ValorFiltro2 = r.ValorFiltro2;
    s.MostrarTodos = r.MostrarTodos;
    if (!r.TituloStatus.isEmpty()) {
        s.MostrarStatus = true;
        s.TituloStatus = r.TituloStatus;
        s.CampoStatus = r.CampoStatus;
    }
    if (!r.CampoSituacao.isEmpty()) {
        s.MostrarSituacao = true;
        s.CampoSituacao = r.CampoSituacao;
    }
    s.Executar();
    return s.Registro;
}

}  // namespace

void installLookupSearchForms()
{
    // The grouped kinds' request already names the level that has rows (the
    // groups when any exist), which the generic search lists the same way.
    lookupSearchHook() = [](const LookupSearchRequest& r) { return runGeneric(r); };
    // Several products with one value in a column: the user picks one in
    // the product search by that column, which opens already searching.
    setEscolhaProdutoPorCampo([](const QString& coluna, const QString& valor) {
        QString registro;
        PesquisaProdutoPorCampo(coluna, valor, true, registro);
        return registro;
    });
}

}  // namespace kv::ui
