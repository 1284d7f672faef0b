/*
 * Describes, for each registry an operation can link to, the table and columns that resolve a
 * typed code, and wraps the search dialogs so that each hands back the code to show. The builders
 * produce LinkTable values; pesquisa joins one of them with a search into a callback that runs the
 * dialog and translates the chosen key into a code; OperationLinks attaches both to a RegistryLink
 * over the form's data set. A LinkTable keeps the company read when it was built, while the
 * receita and despesa presets read the current company each time they open.
 */
#include "registries/forms/OperationLinks.h"

#include "common/ConfiguracaoEmpresa.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TSearchQuery.h"

namespace kv::registries {

namespace operacoes {

namespace {

LinkTable tabela(const char* nome, const char* codigo, const char* chave, const char* descricao,
                 bool numerico = false)
{
    return tabelaDeLink(nome, codigo, chave, descricao, numerico);
}

// Works on its own copy of the table and returns it. Filling campoEmpresa is also what makes the
// search built from the table pass a company on.
LinkTable daEmpresa(LinkTable t, const QString& empresa)
{
    t.campoEmpresa = QStringLiteral("CECODEMP");
    t.empresa = empresa;
    return t;
}

QString atual()
{
    return configuracaoEmpresa().CECODEMP;
}

}  // namespace

// The names are read as Latin-1, so they have to stay plain ASCII; an accented letter in a UTF-8
// source would arrive as two wrong characters.
LinkTable tabelaDeLink(const char* nome, const char* codigo, const char* chave, const char* descricao,
                       bool numerico)
{
    LinkTable t;
    t.tabela = QString::fromLatin1(nome);
    t.campoCodigo = QString::fromLatin1(codigo);
    t.campoChave = QString::fromLatin1(chave);
    t.campoDescricao = QString::fromLatin1(descricao);
    t.codigoNumerico = numerico;
    return t;
}

LinkTable natureza()
{
    return tabela("NaturezaOpe", "No_Codigo", "No_Registro", "No_Descricao");
}

// The company is the one ui::empresaDoCadastro gives for the department setting, whereas tipo and
// divisao use CECODEMP directly.
LinkTable centroCusto()
{
    return daEmpresa(tabela("Departamentos", "De_Codigo", "De_Registro", "De_Descricao", true),
                     ui::empresaDoCadastro(configuracaoEmpresa().EM_DEPARTAMENTOCOD));
}

LinkTable receita()
{
    LinkTable t = daEmpresa(tabela("Sp_Vw_Receitas", "Re_Cod1", "Re_Registro", "Re_Desc1"),
                            ui::empresaDoCadastro(configuracaoEmpresa().EM_RECDESPCOD));
    // Receitas and despesas have a second code column, set here after the common fields are
    // filled.
    t.campoCodigo2 = QStringLiteral("Re_Cod2");
    return t;
}

LinkTable despesa()
{
    LinkTable t = daEmpresa(tabela("Sp_Vw_Despesas", "Ds_Cod1", "Ds_Registro", "Ds_Desc1"),
                            ui::empresaDoCadastro(configuracaoEmpresa().EM_RECDESPCOD));
    t.campoCodigo2 = QStringLiteral("Ds_Cod2");
    return t;
}

LinkTable tipo()
{
    return daEmpresa(tabela("Tipos", "Tp_Codigo", "Tp_Registro", "Tp_Descricao"), atual());
}

// The description is an SQL expression instead of a column. Each part is coalesced because joining
// text with null gives null, which would lose the whole description. Bank 341 with agency 0123 and
// no account gives "341 0123", trim removing the space left at the end.
LinkTable conta()
{
    // Bank, agency and account, as the bank-account lookup shows them.
    return tabela(
        "Contas", "Ct_Codigo", "Ct_Registro",
        "trim(coalesce(cast(BC_CODIGO as varchar(10)), '') || ' ' || coalesce(CT_AGENCIA, '') || ' ' "
        "|| coalesce(CT_CONTA, ''))",
        true);
}

// The same column serves as code and key, so the number typed is the key itself.
LinkTable carimbo()
{
    return tabela("CarimbosNF", "Cr_Registro", "Cr_Registro", "Cr_Titulo", true);
}

LinkTable divisao()
{
    return daEmpresa(tabela("DIVISAO", "DV_REGISTRO", "DV_REGISTRO", "DV_DESCRICAO", true), atual());
}

LinkTable tipoMovimento()
{
    return tabela("ESTOQUE_MOVIMENTO_TIPO", "EMT_REGISTRO", "EMT_REGISTRO", "EMT_DESCRICAO", true);
}

LinkTable icmsTributario()
{
    return tabela("ICMSTRIB", "Rtc_Codigo", "Rtc_Codigo", "Rtc_Descricao");
}

LinkTable ipiTributario()
{
    return tabela("IPITRIB", "Rti_Codigo", "Rti_Codigo", "Rti_Descricao");
}

namespace {

// The code the link shows for the key a search chose.
QString codigoDaChave(const LinkTable& t, const QString& codigo, const QString& registro)
{
    // A search closed without a choice leaves the key empty, and the link then gets an empty code.
    if (registro.trimmed().isEmpty())
        return QString();
    // The key decides, not the code the search returned: the row is read again through the link's
    // own table so that the code has the form the link shows. The search's code is used only when
    // that lookup finds no row.
    if (const auto linha = LinkLookup::porChave(t, registro.trimmed()))
        return linha->codigo;
    return codigo;
}

}  // namespace

std::function<QString()> pesquisa(const LinkTable& t, const QString& titulo, const QString& formCadastro,
                                  int codGrid)
{
    // Everything is captured by value because the callback is kept in the link and runs long after
    // these arguments are gone.
    return [t, titulo, formCadastro, codGrid]() -> QString {
        ui::TSearchQuery p;
        p.Tabela = t.tabela;
        p.CampoChave = t.campoCodigo;
        p.CampoRegistro = t.campoChave;
        p.Titulo = titulo;
        p.FormCadastro = formCadastro;
        p.CodGrid = codGrid;
        if (!t.campoEmpresa.isEmpty())
            p.Empresa = t.empresa;
        QString codigo, registro;
        ui::executarPesquisa(p, codigo, registro);
        return codigoDaChave(t, codigo, registro);
    };
}

std::function<QString()> pesquisa(const LinkTable& t, Preset preset)
{
    return [t, preset]() -> QString {
        QString codigo, registro;
        preset(codigo, registro);
        return codigoDaChave(t, codigo, registro);
    };
}

Preset pesquisaNatureza()
{
    return [](QString& c, QString& r) { ui::PesquisaNaturezaOperacao(QStringLiteral("TfrmCadNfop"), c, r); };
}

Preset pesquisaCentroCusto()
{
    return [](QString& c, QString& r) {
        ui::PesquisaDepartamento(QStringLiteral("TfrmCadDepartamentos"), c, QString(), r);
    };
}

Preset pesquisaReceita()
{
    return [](QString& c, QString& r) {
        ui::PesquisaReceitaEmpresa(QStringLiteral("TfrmCadReceitas"), c, atual(), r);
    };
}

Preset pesquisaDespesa()
{
    return [](QString& c, QString& r) {
        ui::PesquisaDespesaEmpresa(QStringLiteral("TfrmCadDespesas"), c, atual(), r);
    };
}

// The company is fixed when the preset is made, unlike in pesquisaReceita and pesquisaDespesa.
Preset pesquisaTipo(const QString& empresa)
{
    return [empresa](QString& c, QString& r) {
        ui::PesquisaTipo(QStringLiteral("TfrmTipos"), c, empresa, QString(), r);
    };
}

Preset pesquisaConta()
{
    return
        [](QString& c, QString& r) { ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), c, r); };
}

Preset pesquisaCarimbo()
{
    return [](QString& c, QString& r) { ui::PesquisaCarimbo(QStringLiteral("TfrmCadCarimbos"), c, r); };
}

Preset pesquisaDivisao()
{
    return [](QString& c, QString& r) { ui::PesquisaDivisao(QStringLiteral("TfrmCadEmpresa"), c, r); };
}

}  // namespace operacoes

RegistryLink* OperationLinks::adicionar(const QString& coluna, QLineEdit* edit, QLabel* rotulo,
                                        QAbstractButton* botao, const LinkTable& tabela,
                                        const QString& titulo, const QString& formCadastro)
{
    // One table feeds both the lookup of typed codes and the search, so the two read the same
    // columns and company.
    return adicionar(coluna, edit, rotulo, botao, tabela, operacoes::pesquisa(tabela, titulo, formCadastro));
}

RegistryLink* OperationLinks::adicionar(const QString& coluna, QLineEdit* edit, QLabel* rotulo,
                                        QAbstractButton* botao, const LinkTable& tabela,
                                        std::function<QString()> pesquisa)
{
    // The link is given the data set held at this moment, and its table and search are filled in
    // before the caller receives it.
    auto* link = new RegistryLink(dataSet_, coluna, edit, rotulo, botao, dono_);
    link->tabela = tabela;
    link->pesquisa = std::move(pesquisa);
    links_ << link;
    return link;
}

void OperationLinks::mostrar()
{
    for (RegistryLink* l : links_)
        l->mostrar();
}

void OperationLinks::limpar()
{
    for (RegistryLink* l : links_)
        l->limpar();
}

}  // namespace kv::registries
