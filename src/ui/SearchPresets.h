#pragma once

#include "ui/forms/TSearchQuery.h"

#include <QString>

#include <functional>

namespace kv::ui {

// Per-entity search presets: each fixes what is searched and shown (table,
// company, filters, returned columns, caption, grid layout, panels), shows
// the generic search and hands back the chosen row's code (C) and registry
// number (R). formCadastro names the registry form the search's "Cadastro"
// button opens (empty disables it). A cancelled search gives empty results.
//
// The preparar* functions fill a fresh descriptor without showing anything;
// the Pesquisa* functions prepare, run and free it.

// Runs a prepared descriptor on a query of its own when none is set and
// returns the standard results: codigo = trimmed Chave + trimmed Auxiliar,
// registro = Registro.
void executarPreset(TSearchQuery& pesquisa, QString& codigo, QString& registro);

// Companies (EMPRESAS); code and registry are both CECODEMP.
void prepararPesquisaEmpresa(TSearchQuery& pesquisa, const QString& formCadastro);
void PesquisaEmpresa(const QString& formCadastro, QString& codigo, QString& registro);

// Sellers of the selected company (VENDEDORES); code VE_CODIGO, registry VE_REGISTRO.
void prepararPesquisaVendedor(TSearchQuery& pesquisa, const QString& formCadastro);
void PesquisaVendedor(const QString& formCadastro, QString& codigo, QString& registro);

// The chooser among the sellers of the selected company that share a code.
void prepararPesquisaVendedorMesmoCodigo(TSearchQuery& pesquisa, const QString& codigoVendedor,
                                         bool pesquisarAoAbrir);
void PesquisaVendedorMesmoCodigo(const QString& codigoVendedor, bool pesquisarAoAbrir, QString& registro);

// Sales-order approval levels (PEDIDOVENDAS_NIVEL); code NV_NIVEL, registry NV_REGISTRO.
void prepararPesquisaNivel(TSearchQuery& pesquisa, const QString& formCadastro);
void PesquisaNivel(const QString& formCadastro, QString& codigo, QString& registro);

// The registry number of the seller with that code: "0" when none has it,
// its VE_REGISTRO when one has, and otherwise the one the user picks in
// PesquisaVendedorMesmoCodigo (empty when the user cancels). The second
// argument is not used.
void PegarRegistroVendedor(const QString& codigoVendedor, const QString& ignorado, QString& registro);

}  // namespace kv::ui
