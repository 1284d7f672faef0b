#pragma once

#include "ui/SearchDescriptor.h"

#include <QString>
#include <QStringList>

namespace kv::ui {

// The per-entity search presets as one table: each row fixes what a kind of
// record is searched in and shown with (data set, table, company, fixed
// filter, returned columns, caption, rights menu, grid layout, panels) and
// how the chosen row's values come back. Callers pass only what varies.
//
// This is the root's half: it fills a descriptor and works out the results.
// Running a preset through the search form is ui/forms (SearchPresetRunner.h),
// which also holds the named entry points (PesquisaFornecedorReduzido ...).

// Where a preset's company comes from.
enum class PresetEmpresa {
    Nenhuma,
    Parametro,      // E as given
    Selecionada,    // the workstation's selected company
    Configurada,    // the company of the company configuration
    Fornecedores,   // EM_FORNECEDORCOD of the configuration
    Clientes,       // EM_CLIENTECOD
    Produtos,       // EM_PRODUTOCOD
    Departamentos,  // EM_DEPARTAMENTOCOD
    ParametroOuFornecedores,
    ParametroOuProdutos,
    ParametroOuSelecionada,
    ParametroOuConfigurada,
    ParametroOuRecDesp,  // E, or EM_RECDESPCOD
    RecDespDoParametro,  // the revenue and expense company of E (EMPRESAS)
    ClientesDoParametroOuSelecionada,
};

// Where the fixed filter's value comes from.
enum class PresetValor {
    Nenhum,
    Literal,           // the row's text
    Argumento,         // args.valor, always
    ArgumentoDado,     // args.valor, only when it is not blank
    NumeroDado,        // args.numero as text, only when it is not 0
    Empresa,           // the preset's company
    ParametroEmpresa,  // E as given
    EmpresaSelecionada,
};

// How the chosen row's values come back.
enum class PresetResultado {
    Padrao,                // C = trimmed Chave + trimmed Auxiliar, R = Registro
    Registro,              // R only
    AuxiliarERegistro,     // C = trimmed Auxiliar, R = Registro
    DoisNiveis,            // C = Chave and Auxiliar as 000.000, R = Registro
    PedidoInteiro,         // C as Padrao, result Registro as an integer
    RegistroComoCodigo,    // C = Registro
    ChaveTracoAuxiliar,    // C = Chave-Auxiliar (either alone when the other is blank)
    ChaveSomente,          // C = trimmed Chave, R = Registro
    ChaveSemTrim,          // C = Chave untrimmed, R = Registro
    ChaveAuxiliarSemTrim,  // C = Chave + Auxiliar untrimmed, R = Registro
    TipoComEmpresa,        // with an option: R = Registro - Auxiliar, C untouched; otherwise Padrao
    ItemTexto,             // C = Chave - Auxiliar, R = Registro
};

// Panel flags of a row.
enum PresetPainel : unsigned {
    SemPainel = 0,
    PainelSufixo = 1u << 0,      // PainelSerie 1
    PainelNota = 1u << 1,        // PainelSerie 2
    GrupoProduto = 1u << 2,      // FiltroGrupoProduto
    CaixaEmpresa = 1u << 3,      // FiltroEmpresa
    ListarTodos = 1u << 4,       // MostrarTodos
    SemCadastro = 1u << 5,       // the Cadastro button stays disabled whatever F is
    PesquisarAoAbrir = 1u << 6,  // PesquisarAoAbrir = args.pesquisarAoAbrir
    SempreAoAbrir = 1u << 7,     // PesquisarAoAbrir true
    PaineisOcultos = 1u << 8,    // status and situation columns set, both panels hidden
};

// What the caller passes; each preset reads the members its parameters name.
struct PresetArgs {
    QString formCadastro;  // F
    QString empresa;       // E
    QString valor;         // supplier, client, seller, product kind, invoice kind, code, value ...
    QString opcao;         // by registry, with company, status column, second argument, selector
    QString coluna;        // the column of PesquisaProdutoPorCampo
    int numero = 0;        // client, company or quotation number (integer parameters)
    bool pesquisarAoAbrir = false;
};

struct SearchPresetRow;
using PresetAjuste = void (*)(const SearchPresetRow& row, const PresetArgs& args, SearchDescriptor& d);

struct SearchPresetRow {
    const char* rotina;   // the preset's name, as the forms call it
    const char* dataSet;  // the shared data set the list runs on (lookup or main data module)
    // Table or view; %1 takes args.valor as a number, %2 args.opcao as a
    // number, %3 args.numero, %4 args.opcao as a quoted literal.
    const char* tabela;
    PresetEmpresa empresa;
    const char* campoFiltro;
    PresetValor valorFiltro;
    const char* valorLiteral;
    const char* campoChave;
    const char* chaveComOpcao;  // the key instead when args.opcao is not blank
    const char* campoAuxiliar;
    const char* auxiliarComOpcao;  // the auxiliary column instead when args.opcao is not blank
    const char* campoRegistro;
    const char* titulo;
    const char* nomeMenu;
    int codGrid;
    const char* tituloStatus;  // set: the status panel is on
    const char* itensStatus;
    const char* campoStatus;
    const char* campoSituacao;  // set: the situation group is on
    unsigned paineis;
    PresetResultado resultado;
    PresetAjuste ajuste;  // what the table cannot say (product kinds, hidden columns ...)
};

// Every preset of the generic search, in the order of the registry.
const QList<const SearchPresetRow*>& searchPresets();
// The row of a preset; null for an unknown name.
const SearchPresetRow* searchPreset(const QString& rotina);

// Fills a fresh descriptor from the row and the arguments (Query stays null:
// the runner puts the shared data set there).
void prepararPreset(const SearchPresetRow& row, const PresetArgs& args, SearchDescriptor& d);
// The same by name; false when no preset has that name.
bool prepararPreset(const QString& rotina, const PresetArgs& args, SearchDescriptor& d);

// The results a finished search gives back by the row's rule.
struct PresetResults {
    bool temCodigo = false;  // C receives codigo
    QString codigo;
    bool temRegistro = false;  // R receives registro
    QString registro;
    int inteiro = 0;  // the integer result of the sales-order presets
};
PresetResults resultadoPreset(const SearchPresetRow& row, const PresetArgs& args, const SearchDescriptor& d);

// The company value a rule gives for E (exposed for the filter frame).
QString empresaDoPreset(PresetEmpresa regra, const QString& empresa);

// The company whose rows a registry uses: `compartilhada` (EM_PRODUTOCOD,
// EM_CLIENTECOD ...) of the settings record, or the current company when it
// is blank.
QString empresaDoCadastro(const QString& compartilhada);

}  // namespace kv::ui
