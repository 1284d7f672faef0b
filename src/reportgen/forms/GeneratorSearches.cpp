/*
 * Runs the generator's searches by filling a TSearchQuery from a row of constants and passing it
 * to ui::executarPesquisa. Three of the four searches differ only in their constants and go
 * through executar(); the field search keeps the query object itself, because it needs two values
 * that the search leaves in it.
 */
#include "reportgen/forms/GeneratorSearches.h"

#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TSearchQuery.h"

namespace kv::reportgen {

namespace {

struct Busca {
    const char* tabela;
    const char* campoChave;
    const char* campoAuxiliar;
    const char* campoRegistro;
    const char* titulo;
    int grade;
};

ui::TSearchQuery descritor(const Busca& b, const QString& formCadastro)
{
    ui::TSearchQuery p;
    p.Tabela = QLatin1String(b.tabela);
    p.CampoChave = QLatin1String(b.campoChave);
    // A null auxiliary field, as the table, report and cheque searches pass, becomes an empty
    // string.
    p.CampoAuxiliar = b.campoAuxiliar ? QLatin1String(b.campoAuxiliar) : QString();
    p.CampoRegistro = QLatin1String(b.campoRegistro);
    // Titles can hold accented letters, as "Relatórios" does, so they are read as UTF-8, unlike
    // the ASCII names above.
    p.Titulo = QString::fromUtf8(b.titulo);
    p.CodGrid = b.grade;
    p.FormCadastro = formCadastro;
    return p;
}

void executar(const Busca& b, const QString& formCadastro, QString& codigo, QString& registro)
{
    ui::TSearchQuery p = descritor(b, formCadastro);
    ui::executarPesquisa(p, codigo, registro);
}

}  // namespace

void PesquisarTabelas(const QString& formCadastro, QString& codigo, QString& registro)
{
    executar({"aaTabelas", "T_REGISTRO", nullptr, "T_Registro", "Campos", 0}, formCadastro, codigo, registro);
}

void PesquisarRelatorios(const QString& formCadastro, QString& codigo, QString& registro)
{
    executar({"aaRelatorio", "R_REGISTRO", nullptr, "R_Registro", "Relatórios", 54}, formCadastro, codigo,
             registro);
}

void PesquisarCheques(const QString& formCadastro, QString& codigo, QString& registro)
{
    executar({"aaCheque", "C_CODIGO", nullptr, "C_Registro", "Cheques", 53}, formCadastro, codigo, registro);
}

void PesquisarCampos(const QString& formCadastro, QString& arquivo, QString& campo, QString& registro)
{
    ui::TSearchQuery p =
        descritor({"VW_AATABELASFIELD", "T_Arquivo", "TF_Campo", "Tf_Registro", "Campos", 0}, formCadastro);
    QString codigo;
    ui::executarPesquisa(p, codigo, registro);
    // Has to come after the search has run. The key is taken from `p`, so `codigo` is dropped, and
    // surrounding blanks are cut off.
    arquivo = p.Chave.trimmed();
    campo = p.Auxiliar.trimmed();
}

}  // namespace kv::reportgen
