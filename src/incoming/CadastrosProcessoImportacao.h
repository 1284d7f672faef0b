#pragma once

#include <QString>

#include <optional>

namespace kv::incoming {

// The registry rows the import process form and its additions dialog show
// beside their code fields, each read by one bound statement.

// A supplier by its key (FORNECEDORES.CFCODIGO).
struct FornecedorImportacao {
    int chave = 0;
    QString reduzido, razao;
};
std::optional<FornecedorImportacao> FornecedorPorChave(int chave);

// The process's incoming operation by its key (OPENTRADA.OE_REGISTRO).
struct OperacaoProcesso {
    int registro = 0;
    QString codigo, descricao;
};
std::optional<OperacaoProcesso> OperacaoEntradaPorRegistro(int registro);

// The process's currency by its key (INDICESECONOMICOS.IE_REGISTRO).
struct MoedaProcesso {
    int registro = 0, tipo = 0, codigo = 0;
    QString descricao;
};
std::optional<MoedaProcesso> MoedaPorRegistro(int registro);

// A CFOP (NATUREZAOPE) by its code or its key.
struct NaturezaImportacao {
    int registro = 0;
    QString codigo, descricao;
};
std::optional<NaturezaImportacao> NaturezaPorCodigo(const QString& codigo);
std::optional<NaturezaImportacao> NaturezaPorRegistro(int registro);

// The search the additions dialog opens on its ICMS or IPI situation field:
// the statement over the situation registry, the table, key column, caption
// and preset the search window takes, the registry column whose code the
// choice gives and the addition's column that receives it.
struct PesquisaTributacaoAdicao {
    QString sql, tabela, chave, titulo;
    int preset = 0;
    QString colunaCodigo, colunaAdicao;
};
PesquisaTributacaoAdicao PesquisaTributacao(bool icms);

}  // namespace kv::incoming
