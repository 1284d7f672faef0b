/*
 * Fills search descriptors for companies, sellers and levels, runs them through the search form
 * and hands back the chosen row's code and registry. Each search goes the same way: a fresh
 * TSearchQuery is filled by a preparar function, then executarPreset runs it and copies the
 * results out. Sellers have two more routes, one that lists a single code and one that looks the
 * code up first and opens the form only when several rows share it.
 */
#include "ui/SearchPresets.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "ui/SharedGrids.h"

#include <memory>

namespace kv::ui {

namespace {

QString empresaSelecionada()
{
    return configuracaoGlobal().codigo;
}

// Runs the descriptor; a search without a query of the caller's gets one of
// its own, which lives as long as the call (the search rewrites its statement).
void run(TSearchQuery& pesquisa)
{
    // Stays null when the caller brought a query; both ways out test it to know whether the
    // pointer in the descriptor is ours to take back.
    std::unique_ptr<db::DataSet> own;
    if (!pesquisa.Query) {
        own = std::make_unique<db::DataSet>();
        pesquisa.Query = own.get();
    }
    try {
        pesquisa.Executar();
    } catch (...) {
        // The descriptor outlives this call but own does not, so the pointer is cleared before the
        // exception leaves; otherwise Query would point to a destroyed data set.
        if (own)
            pesquisa.Query = nullptr;
        throw;
    }
    if (own)
        pesquisa.Query = nullptr;
}

}  // namespace

// The outputs are written only after the run returns, so an exception leaves both as they were.
// Key and auxiliary are trimmed separately and joined without a separator: "12 " and " 3" give
// "123". The registry is passed on untrimmed.
void executarPreset(TSearchQuery& pesquisa, QString& codigo, QString& registro)
{
    run(pesquisa);
    codigo = pesquisa.Chave.trimmed() + pesquisa.Auxiliar.trimmed();
    registro = pesquisa.Registro;
}

void prepararPesquisaEmpresa(TSearchQuery& pesquisa, const QString& formCadastro)
{
    pesquisa.Tabela = QStringLiteral("Empresas");
    pesquisa.CampoChave = QStringLiteral("CecodEmp");
    pesquisa.CampoRegistro = QStringLiteral("CeCodEmp");
    pesquisa.Titulo = QStringLiteral("Empresas");
    pesquisa.NomeMenu = QStringLiteral("EmpresasOriginais1");
    pesquisa.CodGrid = grids::kEmpresas.number;
    pesquisa.FormCadastro = formCadastro;
}

void PesquisaEmpresa(const QString& formCadastro, QString& codigo, QString& registro)
{
    TSearchQuery pesquisa;
    prepararPesquisaEmpresa(pesquisa, formCadastro);
    executarPreset(pesquisa, codigo, registro);
}

void prepararPesquisaVendedor(TSearchQuery& pesquisa, const QString& formCadastro)
{
    // Limits the list to the selected company; the company and level presets leave Empresa as they
    // find it.
    pesquisa.Empresa = empresaSelecionada();
    pesquisa.Tabela = QStringLiteral("Vendedores");
    pesquisa.CampoChave = QStringLiteral("Ve_Codigo");
    pesquisa.CampoRegistro = QStringLiteral("Ve_Registro");
    pesquisa.Titulo = QStringLiteral("Vendedores");
    pesquisa.NomeMenu = QStringLiteral("Vendedores");
    pesquisa.CodGrid = grids::kVendedores.number;
    pesquisa.FormCadastro = formCadastro;
}

void PesquisaVendedor(const QString& formCadastro, QString& codigo, QString& registro)
{
    TSearchQuery pesquisa;
    prepararPesquisaVendedor(pesquisa, formCadastro);
    executarPreset(pesquisa, codigo, registro);
}

void prepararPesquisaVendedorMesmoCodigo(TSearchQuery& pesquisa, const QString& codigoVendedor,
                                         bool pesquisarAoAbrir)
{
    // Starts from the plain seller preset and then adds the filter. The empty form name keeps the
    // register button disabled.
    prepararPesquisaVendedor(pesquisa, QString());
    pesquisa.CampoFiltro = QStringLiteral("ve_codigo");
    pesquisa.ValorFiltro = codigoVendedor;
    pesquisa.PesquisarAoAbrir = pesquisarAoAbrir;
    // Set like the clients' chooser, but both panels stay hidden.
    pesquisa.TituloStatus = QStringLiteral("Tipo de Cadastro");
    pesquisa.CampoStatus = QStringLiteral("CL_TIPO");
    pesquisa.CampoSituacao = QStringLiteral("CL_STATUS");
}

void PesquisaVendedorMesmoCodigo(const QString& codigoVendedor, bool pesquisarAoAbrir, QString& registro)
{
    TSearchQuery pesquisa;
    prepararPesquisaVendedorMesmoCodigo(pesquisa, codigoVendedor, pesquisarAoAbrir);
    // Required by executarPreset but dropped here, since the caller already knows the code.
    QString codigo;
    executarPreset(pesquisa, codigo, registro);
}

void prepararPesquisaNivel(TSearchQuery& pesquisa, const QString& formCadastro)
{
    pesquisa.Tabela = QStringLiteral("pedidovendas_nivel");
    pesquisa.CampoChave = QStringLiteral("nv_nivel");
    pesquisa.CampoRegistro = QStringLiteral("nv_registro");
    pesquisa.Titulo = QStringLiteral("Nível");
    pesquisa.NomeMenu = QStringLiteral("Nivel1");
    pesquisa.CodGrid = grids::kNivel.number;
    pesquisa.FormCadastro = formCadastro;
}

void PesquisaNivel(const QString& formCadastro, QString& codigo, QString& registro)
{
    TSearchQuery pesquisa;
    prepararPesquisaNivel(pesquisa, formCadastro);
    executarPreset(pesquisa, codigo, registro);
}

// Settles the registry without a form when it can: one matching row gives its ve_registro, none
// gives "0", and two or more open the chooser, which searches at once. With two sellers under code
// 15, the user picks between them.
void PegarRegistroVendedor(const QString& codigoVendedor, const QString& ignorado, QString& registro)
{
    Q_UNUSED(ignorado);
    // Counted over the sellers of every company, as the code is typed; the
    // chooser then lists those of the selected company.
    db::DataSet query;
    query.sql() << QStringLiteral("select ve_codigo, ve_registro from vendedores")
                << QStringLiteral("where ve_codigo = :Codigo");
    query.setParam(QStringLiteral("Codigo"), codigoVendedor);
    query.open();
    if (query.recordCount() == 1)
        registro = query.field(QStringLiteral("ve_registro")).asString();
    else if (query.isEmpty())
        registro = QStringLiteral("0");
    else
        PesquisaVendedorMesmoCodigo(codigoVendedor, true, registro);
}

}  // namespace kv::ui
