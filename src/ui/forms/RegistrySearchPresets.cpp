#include "ui/forms/RegistrySearchPresets.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"

namespace kv::ui {

namespace {

void preparar(TSearchQuery& pesquisa, const char* tabela, const char* chave, const char* registro,
              const char* titulo, const QString& formCadastro)
{
    pesquisa.Tabela = QString::fromUtf8(tabela);
    pesquisa.CampoChave = QString::fromUtf8(chave);
    pesquisa.CampoRegistro = QString::fromUtf8(registro);
    pesquisa.Titulo = QString::fromUtf8(titulo);
    pesquisa.FormCadastro = formCadastro;
}

// Shows the search on a list query of its own and hands back the chosen
// row's code and key.
void executar(TSearchQuery& pesquisa, QString& codigo, QString& registro)
{
    db::DataSet lista;
    pesquisa.Query = &lista;
    pesquisa.Executar();
    pesquisa.Query = nullptr;
    codigo = pesquisa.Chave.trimmed() + pesquisa.Auxiliar.trimmed();
    registro = pesquisa.Registro;
}

}  // namespace

QString empresaDoCadastro(const QString& compartilhada)
{
    return compartilhada.trimmed().isEmpty() ? configuracaoEmpresa().CECODEMP : compartilhada.trimmed();
}

void prepararPesquisaAtividade(TSearchQuery& pesquisa, const QString& formCadastro)
{
    preparar(pesquisa, "Atividade", "AT_Codigo", "AT_Codigo", "Atividades", formCadastro);
}

void PesquisaAtividade(const QString& formCadastro, QString& codigo, QString& registro)
{
    TSearchQuery pesquisa;
    prepararPesquisaAtividade(pesquisa, formCadastro);
    executar(pesquisa, codigo, registro);
}

void prepararPesquisaCarimbo(TSearchQuery& pesquisa, const QString& formCadastro)
{
    preparar(pesquisa, "CarimbosNF", "CR_Registro", "CR_Registro", "Carimbos", formCadastro);
}

void PesquisaCarimbo(const QString& formCadastro, QString& codigo, QString& registro)
{
    TSearchQuery pesquisa;
    prepararPesquisaCarimbo(pesquisa, formCadastro);
    executar(pesquisa, codigo, registro);
}

void prepararPesquisaFormaPagamento(TSearchQuery& pesquisa, const QString& formCadastro)
{
    preparar(pesquisa, "FormaPagto", "Fo_Codigo", "Fo_Registro", "Forma de Pagamento", formCadastro);
}

void PesquisaFormaPagamento(const QString& formCadastro, QString& codigo, QString& registro)
{
    TSearchQuery pesquisa;
    prepararPesquisaFormaPagamento(pesquisa, formCadastro);
    executar(pesquisa, codigo, registro);
}

void prepararPesquisaObservacaoPadrao(TSearchQuery& pesquisa, const QString& formCadastro)
{
    preparar(pesquisa, "Observacao_Padrao", "OBS_Registro", "OBS_Registro", "Observação Padrão",
             formCadastro);
}

void PesquisaObservacaoPadrao(const QString& formCadastro, QString& codigo, QString& registro)
{
    TSearchQuery pesquisa;
    prepararPesquisaObservacaoPadrao(pesquisa, formCadastro);
    executar(pesquisa, codigo, registro);
}

void prepararPesquisaOperacaoEstoque(TSearchQuery& pesquisa, const QString& formCadastro)
{
    preparar(pesquisa, "OpEstoque", "Os_Codigo", "Os_Registro", "Operação de Estoque", formCadastro);
}

void PesquisaOperacaoEstoque(const QString& formCadastro, QString& codigo, QString& registro)
{
    TSearchQuery pesquisa;
    prepararPesquisaOperacaoEstoque(pesquisa, formCadastro);
    executar(pesquisa, codigo, registro);
}

void prepararPesquisaTransportadora(TSearchQuery& pesquisa, const QString& formCadastro)
{
    preparar(pesquisa, "Transportadora", "Tr_Codigo", "Tr_Codigo", "Transportadora", formCadastro);
}

void PesquisaTransportadora(const QString& formCadastro, QString& codigo, QString& registro)
{
    TSearchQuery pesquisa;
    prepararPesquisaTransportadora(pesquisa, formCadastro);
    executar(pesquisa, codigo, registro);
}

void prepararPesquisaGrupoProduto(TSearchQuery& pesquisa, const QString& formCadastro, const QString& empresa)
{
    preparar(pesquisa, "GrupoProduto", "GR_CODIGO", "GR_CODIGO", "Grupo de Produtos", formCadastro);
    pesquisa.Empresa = empresa.isEmpty() ? empresaDoCadastro(configuracaoEmpresa().EM_PRODUTOCOD) : empresa;
}

void PesquisaGrupoProduto(const QString& formCadastro, QString& codigo, QString& registro,
                          const QString& empresa)
{
    TSearchQuery pesquisa;
    prepararPesquisaGrupoProduto(pesquisa, formCadastro, empresa);
    executar(pesquisa, codigo, registro);
}

}  // namespace kv::ui
