#include "finance/bank/forms/DocumentSearches.h"

#include "db/DataSet.h"
#include "finance/bank/BankGrids.h"
#include "finance/bank/DocumentLookup.h"
#include "ui/forms/TSearchQuery.h"

namespace kv::finance::bank {

namespace {

// What both document searches set alike.
void prepararPesquisaDocumentos(ui::TSearchQuery& pesquisa, db::DataSet* consulta)
{
    pesquisa.Query = consulta;
    pesquisa.Tabela = QStringLiteral("BANCOMOV");
    pesquisa.CampoChave = QStringLiteral("MB_DOCUMENTO");
    pesquisa.CampoRegistro = QStringLiteral("MB_REGISTRO");
    pesquisa.Titulo = QStringLiteral("Documentos");
    pesquisa.CodGrid = grids::kDocumentos.number;
}

}  // namespace

DocumentoEscolhido PesquisarMovimentoDocumento(const QString& tipo)
{
    const std::unique_ptr<db::DataSet> consulta = consultaDeDocumentos();
    ui::TSearchQuery pesquisa;
    prepararPesquisaDocumentos(pesquisa, consulta.get());
    // The open movements of the kind, with the document and what tells one
    // cheque or notice from another (date, value, history) in view.
    pesquisa.Modo = 1;
    pesquisa.SQL = sqlAbertosDoTipo();
    pesquisa.ParametrosSQL = {{QStringLiteral("TIPO"), tipo}};
    pesquisa.Executar();
    return {pesquisa.Chave.trimmed(), pesquisa.Chave.trimmed().isEmpty() ? 0 : pesquisa.Registro.toInt()};
}

QString PesquisarDocumento(const QString& tipo)
{
    return PesquisarMovimentoDocumento(tipo).documento;
}

int EscolherMovimentoDoDocumento(const QString& documento, const QString& tipo)
{
    const std::unique_ptr<db::DataSet> consulta = consultaDeDocumentos();
    ui::TSearchQuery pesquisa;
    prepararPesquisaDocumentos(pesquisa, consulta.get());
    // The caller's statement: only this number's open movements of the kind, values bound.
    pesquisa.Modo = 1;
    pesquisa.SQL = sqlAbertosDoDocumento();
    pesquisa.ParametrosSQL = {{QStringLiteral("DOCUMENTO"), documento}, {QStringLiteral("TIPO"), tipo}};
    pesquisa.Executar();
    return pesquisa.Chave.trimmed().isEmpty() ? 0 : pesquisa.Registro.toInt();
}

}  // namespace kv::finance::bank
