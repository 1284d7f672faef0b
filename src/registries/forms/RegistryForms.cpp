/*
 * Fills the table through which the program opens registry windows by name. Each entry holds a
 * function that makes the window and, where needed, functions that prepare it or move it to the
 * row chosen in a search. The helper templates build the kinds of entry, and installRegistryForms
 * applies them to the concrete classes. Special cases first register the plain entry, then copy
 * it, change one function and add it again under the same name. No window is created during
 * registration; that happens when an entry's create function is called.
 */
#include "registries/forms/RegistryForms.h"

#include "db/DataSet.h"
#include "registries/forms/OrdaloClientImport.h"
#include "registries/forms/TFcaAlqIss.h"
#include "registries/forms/TFrmAliquotasICMS.h"
#include "registries/forms/TFrmAtualizaClientes.h"
#include "registries/forms/TFrmCadCodMun.h"
#include "registries/forms/TFrmCadOBSPadrao.h"
#include "registries/forms/TFrmConsultaCliente.h"
#include "registries/forms/TFrmConsultaFornecedor.h"
#include "registries/forms/TFrmCopiaDespRec.h"
#include "registries/forms/TFrmCopiaForCli.h"
#include "registries/forms/TFrmImposto_CPagar.h"
#include "registries/forms/TFrmTrocaFornecedorTitulos.h"
#include "registries/forms/TfmClassFiscal.h"
#include "registries/forms/TfmIcmsTributario.h"
#include "registries/forms/TfmPlanilhaSimplesIcms.h"
#include "registries/forms/TfrmCadAtividade.h"
#include "registries/forms/TfrmCadCarimbos.h"
#include "registries/forms/TfrmCadClient.h"
#include "registries/forms/TfrmCadCodigos.h"
#include "registries/forms/TfrmCadCompradores.h"
#include "registries/forms/TfrmCadDepartamentos.h"
#include "registries/forms/TfrmCadEmpresa.h"
#include "registries/forms/TfrmCadFormaPagto.h"
#include "registries/forms/TfrmCadFornecedor.h"
#include "registries/forms/TfrmCadGrupoProdutos.h"
#include "registries/forms/TfrmCadNfop.h"
#include "registries/forms/TfrmCadObsCliente.h"
#include "registries/forms/TfrmCadOpEntrada.h"
#include "registries/forms/TfrmCadOpEstoque.h"
#include "registries/forms/TfrmCadOpSaida.h"
#include "registries/forms/TfrmCadProdutos.h"
#include "registries/forms/TfrmCadReceitas.h"
#include "registries/forms/TfrmCadServicos.h"
#include "registries/forms/TfrmCadTransportadora.h"
#include "registries/forms/TfrmCadVendedores.h"
#include "registries/forms/TfrmClassObsCliente.h"
#include "registries/forms/TfrmCliEdCobranca.h"
#include "registries/forms/TfrmCliEdEntrega.h"
#include "registries/forms/TfrmCliEdFaturamento.h"
#include "registries/forms/TfrmEmpEdEntrega.h"
#include "registries/forms/TfrmEndCobranca.h"
#include "registries/forms/TfrmFatorICMS.h"
#include "registries/forms/TfrmPesqCliObs.h"
#include "ui/forms/RegisterForms.h"

namespace kv::registries {

namespace {

// `coluna`: the search list's column that holds the form's key; empty when
// the search does not position the form.
template <typename Form> Form* criarRegistro()
{
    // The window has no parent here, so whoever calls the entry's create function takes it over.
    auto* form = new Form;
    // The rights are loaded before the window is handed out, so no caller receives it with its
    // buttons still unrestricted.
    form->carregarDireitosDoForm();
    return form;
}

// Every window registered here keeps its record buttons within the rights
// of its menu item (`direitosDe`, the form itself when empty) from the
// moment it is made.
template <typename Form>
void registrar(const QString& nome, const QString& coluna, const QString& direitosDe = {})
{
    ui::RegisterForms::Entry entry;
    // The menu rights passed in are ignored, because the form loads its own in criarRegistro.
    entry.create = [](const ui::MenuRights&) -> QWidget* { return criarRegistro<Form>(); };
    // An empty column leaves `locate` unset, so no positioning is attempted. The column is
    // captured by value because the function outlives this call.
    if (!coluna.isEmpty())
        entry.locate = [coluna](QWidget& w, const ui::RegisterForms::Context& c) {
            // The key is read from the search's list, so `coluna` must be a column of that list. A
            // widget of another kind is left unpositioned.
            if (auto* form = qobject_cast<ui::TKvRegistryForm*>(&w))
                form->LocalizarRegistro(c.list->value(coluna));
        };
    ui::RegisterForms::add(nome, std::move(entry));
    // The window's name is the key for both calls: the entry is added first and then tied to the
    // menu item.
    ui::RegisterForms::gateByMenuItem(nome, direitosDe);
}

// A registry form other subsystems also open with its typed request; a
// search still positions it on its list's row.
template <typename Form> void registrarComPedido(const QString& nome, const QString& coluna)
{
    registrar<Form>(nome, coluna);
    // The locate function is copied out before the same name is registered a second time. The
    // result of find is dereferenced unchecked, which holds because the line above has just added
    // the name.
    const ui::RegisterForms::Locate localizar = ui::RegisterForms::find(nome)->locate;
    // The typed entry point makes its window through criarRegistro as well, so a form opened by
    // request has the same rights loaded as one opened from a search.
    ui::RegisterForms::addEntryPoint<Form>(nome, [](const ui::MenuRights&) { return criarRegistro<Form>(); });
    // This is a copy, not a reference: it keeps what addEntryPoint stored, and only the locate
    // function is replaced before it goes back. Without this step, positioning would depend on
    // what the second registration left in the entry.
    ui::RegisterForms::Entry entry = *ui::RegisterForms::find(nome);
    entry.locate = localizar;
    ui::RegisterForms::add(nome, std::move(entry));
    // The gate is set again after the last add, so the final entry is the one tied to the menu
    // item.
    ui::RegisterForms::gateByMenuItem(nome);
}

// The windows that are no registry forms (the ICMS grids, the tools between
// companies): they load their own rights.
template <typename Form> void registrarJanela(const QString& nome)
{
    ui::RegisterForms::Entry entry;
    // No rights are loaded and no locate function is set here, so a search can open such a window
    // but does not move it to a row.
    entry.create = [](const ui::MenuRights&) -> QWidget* { return new Form; };
    ui::RegisterForms::add(nome, std::move(entry));
    ui::RegisterForms::gateByMenuItem(nome);
}

// A client's address form: the search's client filter is the form's client,
// and the chosen row is located by its key. It has no menu item of its own:
// the client registry that opens it governs its rights.
template <typename Form> void registrarEnderecoCliente(const QString& nome, const QString& coluna)
{
    registrar<Form>(nome, coluna, QStringLiteral("frmCadClient"));
    // The copy keeps the create and locate functions set by registrar; only `prepare` is added to
    // it.
    ui::RegisterForms::Entry entry = *ui::RegisterForms::find(nome);
    entry.prepare = [](QWidget& w, const ui::RegisterForms::Context& c) {
        // A filter of " 125 " gives client 125, while an empty or non-numeric one gives 0. The
        // form must derive from ClientAddressForm for the client to reach it.
        if (auto* form = qobject_cast<ClientAddressForm*>(&w))
            form->CodigoCliente = c.valorFiltro.trimmed().toInt();
    };
    ui::RegisterForms::add(nome, std::move(entry));
}

// The payment terms are positioned on the FO_REGISTRO the search took before
// the form opened: 0 when its list has no such column.
void registrarFormaPagto()
{
    // The empty column keeps registrar from setting a locate function that reads the list; the one
    // below takes its place.
    registrar<TfrmCadFormaPagto>(QStringLiteral("frmCadFormaPagto"), QString());
    ui::RegisterForms::Entry entry = *ui::RegisterForms::find(QStringLiteral("frmCadFormaPagto"));
    entry.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        // The key comes from the context itself rather than from the list's current row, so a
        // later move in the list doesn't change which record is shown.
        if (auto* form = qobject_cast<ui::TKvRegistryForm*>(&w))
            form->LocalizarRegistro(c.foRegistro);
    };
    ui::RegisterForms::add(QStringLiteral("frmCadFormaPagto"), std::move(entry));
}

}  // namespace

void installRegistryForms()
{
    // The texts are the keys by which windows are found, so a changed spelling makes a window
    // unreachable under its old name. A new window needs its header above and one line here; the
    // choice of helper decides whether it loads rights on creation and can be positioned. With no
    // column given, this form opens without being moved to the chosen row.
    registrar<TFrmCadCodMun>(QStringLiteral("FrmCadCodMun"), QString());
    registrarFormaPagto();
    registrar<TfrmCadTransportadora>(QStringLiteral("frmCadTransportadora"), QStringLiteral("TR_CODIGO"));
    registrar<TfrmCadAtividade>(QStringLiteral("frmCadAtividade"), QStringLiteral("AT_CODIGO"));
    registrar<TfrmCadGrupoProdutos>(QStringLiteral("frmCadGrupoProdutos"), QStringLiteral("GR_CODIGO"));
    // The name "frmCadClient" is also the rights source of the three client address forms below,
    // so it can't be changed here alone. The list column is CFCODIGO, the same one the supplier
    // registry uses.
    registrar<TfrmCadClient>(QStringLiteral("frmCadClient"), QStringLiteral("CFCODIGO"));
    registrar<TfrmCadCarimbos>(QStringLiteral("frmCadCarimbos"), QStringLiteral("CR_REGISTRO"));
    registrar<TFrmCadOBSPadrao>(QStringLiteral("FrmCadOBSPadrao"), QStringLiteral("OBS_REGISTRO"));
    registrar<TfrmCadOpEstoque>(QStringLiteral("frmCadOpEstoque"), QStringLiteral("OS_REGISTRO"));
    registrar<TfrmCadVendedores>(QStringLiteral("frmCadVendedores"), QStringLiteral("VE_REGISTRO"));
    registrar<TfrmCadCompradores>(QStringLiteral("frmCadCompradores"), QStringLiteral("CO_REGISTRO"));
    registrar<TfrmCadOpSaida>(QStringLiteral("frmCadOpSaida"), QStringLiteral("OD_REGISTRO"));
    registrar<TfrmCadOpEntrada>(QStringLiteral("frmCadOpEntrada"), QStringLiteral("OE_REGISTRO"));
    registrar<TfrmCadEmpresa>(QStringLiteral("frmCadEmpresa"), QStringLiteral("CECODEMP"));
    registrar<TfrmEmpEdEntrega>(QStringLiteral("frmEmpEdEntrega"), QStringLiteral("EG_CODIGO"));
    registrar<TfrmEndCobranca>(QStringLiteral("frmEndCobranca"), QStringLiteral("EC_REGISTRO"));
    registrar<TfrmCadReceitas>(QStringLiteral("frmCadReceitas"), QStringLiteral("RE_REGISTRO"));
    registrar<TfrmCadDepartamentos>(QStringLiteral("frmCadDepartamentos"), QStringLiteral("DE_REGISTRO"));
    registrar<TFrmImposto_CPagar>(QStringLiteral("FrmImposto_CPagar"), QStringLiteral("IP_REGISTRO"));
    registrar<TfrmFatorICMS>(QStringLiteral("frmFatorICMS"), QStringLiteral("FI_REGISTRO"));
    // Opened through registrarJanela, the tax grids get neither a key column nor a call to
    // carregarDireitosDoForm.
    registrarJanela<TfmIcmsTributario>(QStringLiteral("fmIcmsTributario"));
    registrarJanela<TFrmAliquotasICMS>(QStringLiteral("FrmAliquotasICMS"));
    registrarJanela<TfmPlanilhaSimplesIcms>(QStringLiteral("fmPlanilhaSimplesIcms"));
    registrar<TfrmCadNfop>(QStringLiteral("frmCadNfop"), QStringLiteral("NO_REGISTRO"));
    registrarJanela<TFrmCopiaDespRec>(QStringLiteral("FrmCopiaDespRec"));
    registrarJanela<TFrmCopiaForCli>(QStringLiteral("FrmCopiaForCli"));
    registrarJanela<TFrmAtualizaClientes>(QStringLiteral("FrmAtualizaClientes"));
    registrarJanela<TfrmImportaOrdalo>(QStringLiteral("frmImportaOrdalo"));
    registrarJanela<TfrmClassObsCliente>(QStringLiteral("frmClassObsCliente"));
    registrarJanela<TfrmCadObsCliente>(QStringLiteral("frmCadObsCliente"));
    registrarJanela<TFrmConsultaCliente>(QStringLiteral("FrmConsultaCliente"));
    registrarJanela<TfrmPesqCliObs>(QStringLiteral("frmPesqCliObs"));
    registrar<TfrmCadFornecedor>(QStringLiteral("frmCadFornecedor"), QStringLiteral("CFCODIGO"));
    registrarJanela<TFrmTrocaFornecedorTitulos>(QStringLiteral("FrmTrocaFornecedorTitulos"));
    // CF_REGISTRO appears again for the billing address. The two don't clash, since each name is
    // read from the list of its own search.
    registrar<TfmClassFiscal>(QStringLiteral("fmClassFiscal"), QStringLiteral("CF_REGISTRO"));
    // The only window here that also gets a typed entry point; its search still positions it by
    // PR_REGISTRO.
    registrarComPedido<TfrmCadProdutos>(QStringLiteral("frmCadProdutos"), QStringLiteral("PR_REGISTRO"));
    // The configurator loads and applies its own rights on the form.
    registrarJanela<TfrmCadCodigos>(QStringLiteral("frmCadCodigos"));
    registrarJanela<TFcaAlqIss>(QStringLiteral("FcaAlqIss"));
    // Services are located by the same column name as products, but through the plain registration
    // without a typed request.
    registrar<TfrmCadServicos>(QStringLiteral("frmCadServicos"), QStringLiteral("PR_REGISTRO"));
    registrarJanela<TFrmConsultaFornecedor>(QStringLiteral("FrmConsultaFornecedor"));
    // The address forms carry two links to their search: the filter value sets the client they
    // work for, and the key column selects the address.
    registrarEnderecoCliente<TfrmCliEdCobranca>(QStringLiteral("frmCliEdCobranca"),
                                                QStringLiteral("CB_REGISTRO"));
    registrarEnderecoCliente<TfrmCliEdEntrega>(QStringLiteral("frmCliEdEntrega"),
                                               QStringLiteral("CG_REGISTRO"));
    registrarEnderecoCliente<TfrmCliEdFaturamento>(QStringLiteral("frmCliEdFaturamento"),
                                                   QStringLiteral("CF_REGISTRO"));
}

}  // namespace kv::registries
