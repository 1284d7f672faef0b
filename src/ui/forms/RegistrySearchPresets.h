#pragma once

#include "ui/forms/TSearchQuery.h"

#include <QString>

// Search presets over the general registries: each fills a descriptor
// (prepararPesquisa*) or shows the search and hands back the chosen row's
// code (C) and key (R), both empty when cancelled. formCadastro names the
// registry form the search's "Cadastro" button opens (empty disables it).
namespace kv::ui {

// Activities (ATIVIDADE): code and key AT_CODIGO.
void prepararPesquisaAtividade(TSearchQuery& pesquisa, const QString& formCadastro);
void PesquisaAtividade(const QString& formCadastro, QString& codigo, QString& registro);
// Invoice stamps (CARIMBOSNF): CR_REGISTRO.
void prepararPesquisaCarimbo(TSearchQuery& pesquisa, const QString& formCadastro);
void PesquisaCarimbo(const QString& formCadastro, QString& codigo, QString& registro);
// Payment terms (FORMAPAGTO): code FO_CODIGO, key FO_REGISTRO.
void prepararPesquisaFormaPagamento(TSearchQuery& pesquisa, const QString& formCadastro);
void PesquisaFormaPagamento(const QString& formCadastro, QString& codigo, QString& registro);
// Product groups (GRUPOPRODUTO) of a company, by default the product-registry
// company of the settings record: GR_CODIGO.
void prepararPesquisaGrupoProduto(TSearchQuery& pesquisa, const QString& formCadastro,
                                  const QString& empresa = QString());
void PesquisaGrupoProduto(const QString& formCadastro, QString& codigo, QString& registro,
                          const QString& empresa = QString());
// Standard notes (OBSERVACAO_PADRAO): OBS_REGISTRO.
void prepararPesquisaObservacaoPadrao(TSearchQuery& pesquisa, const QString& formCadastro);
void PesquisaObservacaoPadrao(const QString& formCadastro, QString& codigo, QString& registro);
// Stock operations (OPESTOQUE): code OS_CODIGO, key OS_REGISTRO.
void prepararPesquisaOperacaoEstoque(TSearchQuery& pesquisa, const QString& formCadastro);
void PesquisaOperacaoEstoque(const QString& formCadastro, QString& codigo, QString& registro);
// Carriers (TRANSPORTADORA): code and key TR_CODIGO.
void prepararPesquisaTransportadora(TSearchQuery& pesquisa, const QString& formCadastro);
void PesquisaTransportadora(const QString& formCadastro, QString& codigo, QString& registro);

// The company whose rows a registry uses: `compartilhada` (EM_PRODUTOCOD,
// EM_CLIENTECOD ...) of the settings record, or the current company when it
// is blank.
QString empresaDoCadastro(const QString& compartilhada);

}  // namespace kv::ui
