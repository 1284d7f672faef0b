#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kv::finance::reports {

// The three horizontal analyses that share one result shape (twelve period
// columns per company and code): expense codes over the payable titles,
// revenue codes over the receivable titles, clients or suppliers.
enum class HorizontalKind { Despesa, Receita, CliFor };

// What the outputs of one run read from the filter window that ran it.
struct HorizontalChoices {
    HorizontalKind tipo = HorizontalKind::Despesa;
    bool grupos = true;       // "Somente os Grupos" (codes kinds only)
    bool porEmpresa = false;  // "Separado por Empresa"
    QStringList datas;        // the 24 date edits' texts, blank ones empty
    QString titulo;           // of the layouts and the chart print
    QString descricao;        // the description line
    QString codigoExecucao;
    QDate hoje = QDate::currentDate();
};

// One line of an output: a code (group and item; a client or supplier
// code and 0) or a group, its description and its twelve amounts.
struct HorizontalLine {
    QString empresa;  // empty: every captured company summed
    int cod1 = 0, cod2 = 0;
    QString descricao;
    std::array<Decimal, 12> colunas{};
    Decimal total() const;
};

struct HorizontalCompany {
    QString codigo, razao;
};

// A revenue code of the companies' revenue tables, as the pickers list it.
struct CodigoHorizontal {
    int cod1 = 0, cod2 = 0;
    QString descricao;
    QString texto() const;  // "001.002-MANUTENCAO"
};

namespace HorizontalStatement {

// The twelve columns of the date texts: an empty text is no bound.
QList<QPair<QDate, QDate>> colunasDasDatas(const QStringList& datas);
// The 24 texts of the twelve months of `ano`, first and last day.
QStringList datasDoAno(int ano);
// "01/03/2024 à 31/03/2024": a column's bounds as the edits hold them.
QString rotuloColuna(const QStringList& datas, int coluna);
// The description line: the status text, "/", the level text, and
// " por Empresa" when separated.
QString descricao(const QString& situacao, const QString& nivel, bool porEmpresa);

// The run's lines, every captured company together (summed by code) or of
// one company. Items: each captured code pair; groups: summed by group under
// the group's description in the codes of the company whose codes the row's
// company uses. Client or supplier lines sum by code and name. Ordered by
// description. Throws db::DatabaseError.
QList<HorizontalLine> linhas(const HorizontalChoices& e, const QString& empresa = {});
// The captured companies that have rows of the run, by code or by name.
QList<HorizontalCompany> empresas(const HorizontalChoices& e, bool porRazao);

// Every item pair of the codes of any company, by group: of every group
// that has its group row with `grupos`, of every item otherwise
// (revenues: RECEITAS, expenses: DESPESAS).
QList<QPair<int, std::optional<int>>> todosOsItens(HorizontalKind k, bool grupos);
// The item pairs of a group in the codes of any company.
QList<QPair<int, std::optional<int>>> itensDoGrupo(HorizontalKind k, int grupo);

// The SP_VW_RECEITAS rows of `empresas`: the group rows or the item rows,
// of the one code `numero` (group * 1000 + item) or of every code, by
// group. Every value bound.
QList<CodigoHorizontal> receitas(bool grupos, const QStringList& empresas, std::optional<int> numero = {});

// The points of a line's chart: the columns above 0, in column order, each
// labelled with its column's bounds.
QList<QPair<QString, Decimal>> pontos(const HorizontalLine& linha, const QStringList& datas);

}  // namespace HorizontalStatement

}  // namespace kv::finance::reports
