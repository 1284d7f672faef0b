/*
 * Keeps one LookupKind for each TTipPesq value in a process-wide array and builds search requests
 * for the lookups. A kind is usually made by makeLookupKind, stored by registerLookupKind and read
 * back through lookupKind, and genericSearchRequest then joins it with the form's context.
 * groupedSearchRequest takes its levels from the caller instead and runs a count query to choose
 * between them.
 */
#include "ui/LookupKinds.h"

#include "db/DataSet.h"

#include <array>

namespace kv::ui {

namespace {

// The size rests on tpModeloVistoria being the last enumerator. A kind added after it would make
// at() throw std::out_of_range.
std::array<LookupKind, tpModeloVistoria + 1>& kinds()
{
    static std::array<LookupKind, tpModeloVistoria + 1> registered = [] {
        std::array<LookupKind, tpModeloVistoria + 1> all;
        // Each slot starts with its own kind, so an unregistered one still tells which it is,
        // while its empty table and searchRequest make searches() false.
        for (int k = 0; k < int(all.size()); ++k)
            all[k].kind = TTipPesq(k);
        return all;
    }();
    return registered;
}

}  // namespace

void registerLookupKind(LookupKind kind)
{
    const TTipPesq at = kind.kind;
    // The slot is overwritten in place, so references already handed out by lookupKind see the new
    // values.
    kinds().at(at) = std::move(kind);
}

const LookupKind& lookupKind(TTipPesq kind)
{
    return kinds().at(kind);
}

LookupSearchRequest genericSearchRequest(const LookupKind& kind, const LookupContext& context)
{
    LookupSearchRequest request;
    request.Titulo = kind.searchTitle;
    request.Tabela = kind.searchTable;
    request.Empresa = kind.searchWithoutCompany ? QString() : context.empresa;
    request.CampoChave = request.CampoRegistro =
        kind.returnedField.isEmpty() ? context.campPesGrupo : kind.returnedField;
    request.CodGrid = kind.searchGrid;
    request.Query = context.tabPesq;
    return request;
}

LookupKind makeLookupKind(const LookupKindSpec& spec)
{
    LookupKind k;
    k.kind = spec.kind;
    k.checkMessage = QString::fromUtf8(spec.checkMessage);
    k.padTo = spec.padTo;
    // Fields absent from the spec, such as resolveTyped, searchRequest and searchFillsEdit, keep
    // their defaults; a kind that needs them sets them on the result before registering it.
    k.looksUpOnLeave = true;
    k.table = QString::fromUtf8(spec.table);
    k.codeField = QString::fromUtf8(spec.codeField);
    k.codeAsText = spec.codeAsText;
    k.descriptionField = QString::fromUtf8(spec.descriptionField);
    k.notFound = QString::fromUtf8(spec.notFound);
    k.searchTitle = QString::fromUtf8(spec.searchTitle);
    k.searchTable = QString::fromUtf8(spec.searchTable);
    k.searchGrid = spec.searchGrid;
    k.returnedField = QString::fromUtf8(spec.returnedField);
    k.searchWithoutCompany = spec.searchWithoutCompany;
    return k;
}

LookupSearchRequest groupedSearchRequest(const LookupContext& context, const QString& groupCountSql,
                                         const GroupedSearchLevel& groups, const GroupedSearchLevel& items)
{
    LookupSearchRequest request;
    request.kind = LookupSearchRequest::Kind::Grouped;
    request.Empresa = context.empresa;
    request.CampoRegistro = context.campPesGrupo;
    // One count decides both the level and the data set, which must match: 3 groups give groups
    // with tabPesq, 0 gives items with tabPesqAlter. No parameters are bound to this statement.
    const bool grouped = lookupCount(groupCountSql) != 0;
    const GroupedSearchLevel& level = grouped ? groups : items;
    request.Titulo = level.titulo;
    request.Tabela = level.tabela;
    request.Query = grouped ? context.tabPesq : context.tabPesqAlter;
    request.CodGrid = level.codGrid;
    request.CampoChave = level.campoChave;
    return request;
}

int lookupCount(const QString& sql, const QVariantMap& params)
{
    kv::db::DataSet query(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.setParam(it.key(), it.value());
    query.open();
    // The field is read without testing for a row, so the statement should always return one, as a
    // plain count does.
    return int(query.field(0).asInteger());
}

}  // namespace kv::ui
