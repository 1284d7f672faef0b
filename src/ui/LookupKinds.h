#pragma once

#include "ui/LookupSearch.h"

#include <QString>
#include <QVariantMap>

#include <functional>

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

// Where a lookup's search or typed-code rule starts from: the item's
// company and returned field, and the data sets its form prepared.
struct LookupContext {
    QString empresa;
    QString campPesGrupo;
    kv::db::DataSet* tabPesq = nullptr;
    kv::db::DataSet* tabPesqAlter = nullptr;
};

// What a typed code comes to under a kind's own rule.
struct TypedCode {
    enum class Outcome {
        Nothing,   // nothing happens
        NotFound,  // message (the kind's notFound when empty) in the "Atenção" box, focus back
        Code,      // code is looked up
        Choose,    // the user chooses in the search choose; the chosen code is looked up
    };
    Outcome outcome = Outcome::Nothing;
    QString code;
    QString message;
    LookupSearchRequest choose;
};

// How one kind checks, looks up and searches a code. An empty codeField or
// returnedField means the item's CampPesGrupo (the product kinds). The
// subsystem that owns a kind's table registers the kind at start-up; a kind
// nobody registered neither looks up nor searches.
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
    // The search button puts the chosen code in the edit and leaves it, instead of looking it up.
    bool searchFillsEdit = false;

    // A typed code resolved by a rule of the kind's own instead of the check and lookup.
    std::function<TypedCode(const QString& text, const LookupContext& context)> resolveTyped;
    // The search button's search, when it is not the generic one.
    std::function<LookupSearchRequest(const LookupContext& context)> searchRequest;

    // Whether the search button searches at all.
    bool searches() const { return !table.isEmpty() || bool(searchRequest); }
};

// Registering a kind again replaces it.
void registerLookupKind(LookupKind kind);
// The registered kind; a kind that neither looks up nor searches when none was.
const LookupKind& lookupKind(TTipPesq kind);

// The generic search of a kind: its title, table and grid, the context's
// company (unless the kind searches without one), the returned field as key
// and result.
LookupSearchRequest genericSearchRequest(const LookupKind& kind, const LookupContext& context);

// A kind with a lookup on leaving and a generic search: the values that
// nearly every kind gives.
struct LookupKindSpec {
    TTipPesq kind;
    const char* checkMessage;
    int padTo;
    const char* table;
    const char* codeField;
    bool codeAsText;
    const char* descriptionField;
    const char* notFound;
    const char* searchTitle;
    const char* searchTable;
    int searchGrid;
    const char* returnedField;
    bool searchWithoutCompany;
};
LookupKind makeLookupKind(const LookupKindSpec& spec);

// One level of a grouped search: its title, table, grid and key field.
struct GroupedSearchLevel {
    QString titulo;
    QString tabela;
    int codGrid = 0;
    QString campoChave;
};
// The grouped search of a kind: over the groups (on the context's tabPesq)
// when the statement groupCountSql counts any, otherwise straight over the
// items (on tabPesqAlter); the context's company, returning campPesGrupo.
LookupSearchRequest groupedSearchRequest(const LookupContext& context, const QString& groupCountSql,
                                         const GroupedSearchLevel& groups, const GroupedSearchLevel& items);

// The first column of the first row of a count statement on the main
// connection, its values bound by name (the rules' "how many rows" questions).
int lookupCount(const QString& sql, const QVariantMap& params = {});

}  // namespace kv::ui
