#pragma once

#include <QString>

namespace kv::ui {

// Kinds of code lookup a base form binds to a code edit.
enum TTipPesq {
    tpNaoPesquisar,
    tpEmpresa,
    tpMotivoCompra,
    tpGrupoProduto,
    tpRequisicao,
    tpProduto,
    tpCentroCusto,
    tpFornecedor,
    tpDespesas,
    tpTipo,
    tpContaCorrente,
    tpGrupoLancamentos,
    tpVendedores,
    tpMarcaVeiculo,
    tpModeloVeiculo,
    tpVeiculos,
    tpItensVistoria,
    tpTecnicos,
    tpModeloVistoria,
};

// How one kind checks, looks up and searches a code. An empty codeField or
// returnedField means the item's CampPesGrupo (the product kinds).
//
// Only EMPRESAS and VENDEDORES (and CONTAS, which the grouped bank search
// counts) are in the schema so far; the other kinds read tables and views
// that come with the purchasing, stock, finance and fleet subsystems, and
// report the server's "Table unknown" until then.
struct LookupKind {
    TTipPesq kind = tpNaoPesquisar;
    QString checkMessage;  // integer check on leaving; empty: none
    int padTo = 0;         // left-pad the code with zeros to this length; 0: no padding
    bool looksUpOnLeave = false;
    QString table;
    QString codeField;
    bool codeAsText = false;
    QString descriptionField;  // an expression of the table's columns
    bool readsTpRegistro = false;
    QString notFound;
    // Generic search of the search button (empty title: a search of its own, or none).
    QString searchTitle;
    QString searchTable;
    int searchGrid = 0;
    QString returnedField;
    bool searchWithoutCompany = false;
};

const LookupKind& lookupKind(TTipPesq kind);

}  // namespace kv::ui
