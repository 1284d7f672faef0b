/*
 * Runs the look-up dialogs of the registry tables and returns what the user picked. Most functions
 * describe their table in a Busca and pass it to executar, which copies it into a generic search,
 * runs it and trims the results. They return the record column, while the visible code leaves
 * through an optional pointer. The chart of accounts and the municipalities go through other
 * search forms instead.
 */
#include "registries/forms/CodeTableSearches.h"

#include "db/DataSet.h"
#include "registries/RegistriesGrids.h"
#include "registries/RegistryQueries.h"
#include "ui/forms/PesquisasContabeis.h"
#include "ui/forms/TSearchQuery.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QDialog>

namespace kv::registries {

namespace {

// Callers fill this by position, so the order of the fields matters: swapping chave and registro
// would still compile and return the wrong column. Trailing fields left out keep their defaults,
// an empty auxiliar and layout 0.
struct Busca {
    const char* tabela;
    const char* chave;
    const char* registro;
    const char* titulo;
    QString empresa;
    QString formCadastro;
    const char* auxiliar = "";
    int codGrid = 0;  // the users' layout of the list
};

// Returns the registro column. The pointers may be null; those given are overwritten after each
// run, so a caller's earlier value does not survive it.
QString executar(const Busca& b, QString* chave = nullptr, QString* auxiliar = nullptr)
{
    ui::TSearchQuery pesquisa;
    db::DataSet lista;
    pesquisa.Query = &lista;
    pesquisa.Tabela = QString::fromUtf8(b.tabela);
    pesquisa.CampoChave = QString::fromUtf8(b.chave);
    pesquisa.CampoRegistro = QString::fromUtf8(b.registro);
    pesquisa.CampoAuxiliar = QString::fromUtf8(b.auxiliar);
    pesquisa.Titulo = QString::fromUtf8(b.titulo);
    pesquisa.Empresa = b.empresa;
    pesquisa.FormCadastro = b.formCadastro;
    pesquisa.CodGrid = b.codGrid;
    pesquisa.Executar();
    // lista is declared after pesquisa and therefore destroyed first; the pointer is cleared so
    // that pesquisa does not outlive what it points to.
    pesquisa.Query = nullptr;
    if (chave)
        *chave = pesquisa.Chave.trimmed();
    if (auxiliar)
        *auxiliar = pesquisa.Auxiliar.trimmed();
    return pesquisa.Registro.trimmed();
}

}  // namespace

QString PesquisaReceita(const QString& empresa, const QString& formCadastro, QString* codigo)
{
    return executar({"Sp_Vw_Receitas", "receita", "re_registro", "Receitas", empresa, formCadastro, "",
                     grids::kReceitas.number},
                    codigo);
}

QString PesquisaDepartamento(const QString& empresa, QString* codigo)
{
    return executar({"Departamentos", "De_Codigo", "De_Registro", "Centro de Custos", empresa,
                     QStringLiteral("frmCadDepartamentos"), "", grids::kDepartamentos.number},
                    codigo);
}

QString PesquisaDespesa(const QString& empresa, QString* codigo)
{
    return executar({"Sp_Vw_Despesas", "despesa", "ds_registro", "Código de Despesas", empresa, QString()},
                    codigo);
}

QString PesquisaFornecedorReduzido(const QString& empresa, const QString& formCadastro, QString* reduzido)
{
    return executar({"Fornecedores", "Fo_Reduzido", "CfCodigo", "Fornecedores", empresa, formCadastro},
                    reduzido);
}

QString PesquisaImpostoContasPagar()
{
    return executar({"Vw_Impostos_CPagar", "ip_registro", "ip_registro", "Impostos Contas a Pagar", QString(),
                     QString()});
}

QString PesquisaFatorICMS()
{
    return executar({"FatorICMS", "Fi_Alq", "Fi_Registro", "Fator ICMS", QString(), QString()});
}

QString PesquisaSituacaoTributariaICMS()
{
    return executar({"IcmsTrib", "Rtc_Codigo", "Rtc_Registro", "ICMS Tributário", QString(), QString()});
}

QString PesquisaNaturezaOperacao()
{
    return executar({"NaturezaOpe", "No_Codigo", "No_Registro", "Natureza de Operação", QString(),
                     QStringLiteral("frmCadNfop")});
}

// Unlike its neighbours it returns the key column, taken through the out pointer, and ignores
// executar's own result. Em_Razao is the auxiliary column, which is how the company name reaches
// razao.
QString PesquisaEmpresa(QString* razao)
{
    QString codigo;
    executar({"Empresas", "CeCodEmp", "CeCodEmp", "Empresas", QString(), QString(), "Em_Razao"}, &codigo,
             razao);
    return codigo;
}

QString PesquisaSimplesIcms()
{
    return executar({"PLANILHA_SIMPLES_ICMS", "PSI_REGISTRO", "PSI_REGISTRO", "Planilha do Simples Icms",
                     QString(), QString()});
}

QString PesquisarPlanoContas()
{
    // The ui:: prefix is needed: the bare name would find this function, which takes no argument.
    return ui::PesquisarPlanoContas(QStringLiteral("Pl_Cta"));
}

QString PesquisaMunicipio()
{
    db::DataSet lista;
    QString chave, empresa;
    ui::TfgpPesqQ::PesquisarSQL(&lista, QString(), QStringLiteral("CODMUN"),
                                QStringLiteral("MU_CODIGOMUNICIPIO"), QString::fromUtf8("Código Municipio"),
                                pesquisaCodMunSql(), QString(), chave, empresa, 30,
                                QStringLiteral("CECODEMP"));
    // Only the key is used; empresa is filled for the call and then dropped.
    return chave.trimmed();
}

}  // namespace kv::registries
