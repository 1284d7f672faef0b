#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace kv::reportgen {

// How the generator keeps a table's rows to the user's companies.
enum class LeituraDaTabela {
    ColunaDeEmpresa,  // the table's own company column
    PeloDono,         // through the document that owns each row
    PeloCadastro,     // a party's satellite, through the party's register
    Comum,            // reference rows shared by every company: nothing to keep
    Recusada,         // no owner can be named: only for a user of every company
};

// A table the generator cannot keep to the user's companies, asked for by a
// user not granted every company; what() names it.
class TabelaSemEmpresaRecusada : public std::runtime_error {
public:
    explicit TabelaSemEmpresaRecusada(const QString& tabela);
    QString mensagem() const { return QString::fromUtf8(what()); }
};

// The companies the logged-in user may see, read once for one statement the
// generator builds, and the conditions that keep each table to them. Every
// table of a statement gets its own condition, the joined ones too: a join on
// a shared key (a client's code) would otherwise bring another company's rows
// along.
//
// A table without a company column is kept through its owner: an item or
// line table through its document (invoice, title, order), a party's
// addresses, contacts and notes through the party's register, which the
// companies sharing that register see too. Reference tables every company
// shares need no condition; any other table is refused to a user kept to
// some companies.
class EscopoDasEmpresas {
public:
    // Reads the user's companies, and the registers they use, now.
    EscopoDasEmpresas();

    // The condition on the rows of `tabela` under `alias`: empty when the
    // user sees every company or the table is common to all; "1 = 0" when he
    // sees none; else the table's company column in the user's companies or
    // an "exists" over its owner. The codes are the program's own rows,
    // quoted as literals so the statement needs no parameters of its own.
    // Throws TabelaSemEmpresaRecusada for a table no owner keeps.
    QString condicao(const QString& tabela, const QString& alias) const;

    // The same, letting a left-joined table's missing row (all nulls) through.
    QString condicaoDaJuncao(const QString& tabela, const QString& alias) const;

    // Whether the user sees every company.
    bool todas() const { return todas_; }

    // How the generator keeps `tabela` to the user's companies, from the
    // catalogue and the program's table of owners.
    static LeituraDaTabela leitura(const QString& tabela);

    // Whether the table has the company column, from the catalogue.
    static bool temColunaDeEmpresa(const QString& tabela);

    // Whether `coluna` is the company column.
    static bool colunaDeEmpresa(const QString& coluna);

private:
    QString condicao(const QString& tabela, const QString& alias, int nivel) const;
    bool temColuna(const QString& tabela) const;
    QString emLista(const QString& coluna, const QStringList& codigos) const;

    bool todas_ = true;
    QStringList codigos_;
    // The user's companies with the companies whose client, supplier and
    // product registers they use.
    QStringList cadastrosClientes_, cadastrosFornecedores_, cadastrosProdutos_;
    mutable QHash<QString, bool> temColuna_;
};

// `texto` ("Where ..." or empty) with `condicoes` and'ed to it, as one
// "Where" clause; the original text keeps its own parentheses so an "or" in
// it cannot reach past the conditions. `texto` as it is when every
// condition is empty.
QString juntarAoWhere(const QString& texto, const QStringList& condicoes);

}  // namespace kv::reportgen
