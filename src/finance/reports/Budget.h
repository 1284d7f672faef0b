#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QList>
#include <QString>

#include <array>

namespace kv::finance::reports {

// One budget row: a code's twelve monthly amounts for a company, year and
// kind ("D" expenses, "R" revenues).
struct LinhaOrcamento {
    int registro = 0;  // OR_REGISTRO; 0 while not written
    int codigo = 0;    // DS_REGISTRO: the code's key in DESPESAS or RECEITAS
    int cod1 = 0, cod2 = 0;
    std::array<Decimal, 12> meses{};
    // Whether a month was ever typed: one never typed is kept empty (null)
    // and prints empty, counting as 0 in every total.
    std::array<bool, 12> digitado{};
    Decimal anual() const;
};

// A group of the kind's codes as the budget window lists it.
struct GrupoOrcamento {
    int cod1 = 0;
    int registro = 0;
    QString texto;  // "001.000 - PESSOAL"
};

// Where a budget lives: company, year and kind.
struct EscopoOrcamento {
    QString empresa;         // the current company
    QString empresaCodigos;  // whose codes it uses
    int ano = 0;
    bool receita = false;
    QString tipo() const { return receita ? QStringLiteral("R") : QStringLiteral("D"); }
};

namespace Budget {

// The groups of the codes company, by number.
QList<GrupoOrcamento> grupos(const EscopoOrcamento& e);
// SP_GRAVA_ORCAMENTO: an empty row for every item code without one.
void preparar(const EscopoOrcamento& e);
// The rows of the codes of one group, by group and item.
QList<LinhaOrcamento> linhas(const EscopoOrcamento& e, int grupo);
// The sum of every month of the year's rows (of one group: grupo >= 0).
Decimal total(const EscopoOrcamento& e, int grupo = -1);
// "001.002 - SALARIOS": the code text of a key of the kind; empty when none.
QString DescricaoCodigo(bool receita, int codigo);
// Whether the code already has a row for the year and kind in the company.
bool CodigoJaOrcado(const EscopoOrcamento& e, int codigo, int excetoRegistro = 0);
// Writes the row (its kind, company, year and annual sum with it) in a unit
// of its own; a new row gets its key. Throws db::DatabaseError.
void gravar(const EscopoOrcamento& e, LinhaOrcamento& linha);
void excluir(int registro);

// The budget print (A4 landscape): per group of the kind (one group, or
// every group of the codes company) its rows' twelve months and a "Total".
ui::ReportDocument relatorio(const EscopoOrcamento& e, const QList<int>& gruposImpressos, const QString& usuario);

}  // namespace Budget

}  // namespace kv::finance::reports
