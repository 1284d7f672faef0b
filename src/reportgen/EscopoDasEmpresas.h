#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace kv::reportgen {

// The companies the logged-in user may see, read once for one statement the
// generator builds, and the conditions that keep each table with a company
// column (CECODEMP) to them. Every table of a statement gets its own
// condition, the joined ones too: a join on a shared key (a client's code)
// would otherwise bring another company's rows along.
class EscopoDasEmpresas {
public:
    // Reads the user's companies now.
    EscopoDasEmpresas();

    // The condition on `alias`.CECODEMP for `tabela`: empty when the table
    // has no company column or the user sees every company, "1 = 0" when he
    // sees none, else "alias.CECODEMP in ('0001', ...)". The codes are the
    // program's own rows, quoted as literals so the statement needs no
    // parameters of its own.
    QString condicao(const QString& tabela, const QString& alias) const;

    // The same, letting a left-joined table's missing row (all nulls) through.
    QString condicaoDaJuncao(const QString& tabela, const QString& alias) const;

    // Whether the user sees every company.
    bool todas() const { return todas_; }

    // Whether the table has the company column, from the catalogue.
    static bool temColunaDeEmpresa(const QString& tabela);

    // Whether `coluna` is the company column.
    static bool colunaDeEmpresa(const QString& coluna);

private:
    bool todas_ = true;
    QStringList codigos_;
    mutable QHash<QString, bool> temColuna_;
};

// `texto` ("Where ..." or empty) with `condicoes` and'ed to it, as one
// "Where" clause; the original text keeps its own parentheses so an "or" in
// it cannot reach past the conditions. `texto` as it is when every
// condition is empty.
QString juntarAoWhere(const QString& texto, const QStringList& condicoes);

}  // namespace kv::reportgen
