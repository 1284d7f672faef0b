#pragma once

#include "reportgen/ReportDefinition.h"
#include "platform/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace kv::db {
class ReadOnlyQuery;
}

namespace kv::reportgen {

// The lines of a stored text report over its result: up to three break
// levels, each with its title line at the start of a group, its closing
// between groups and its total line at the end; the detail lines of every
// row; the separator. Each level compares only its own break field.
//
// A level's group value follows every change of its break field, whether or
// not the level prints titles, so a total line ends each group and only it;
// a level prints titles only when its title flag is on, the first groups'
// titles included.
class ExecucaoDoRelatorio {
public:
    using Saida = std::function<void(const QString& linha)>;

    // `linhasDetalhe`: the lines of a page (a "new page" closing fills the
    // page with blanks). The definition must outlive the run.
    ExecucaoDoRelatorio(const DefinicaoDoRelatorio& definicao, int linhasDetalhe);

    // Prints every row of `resultado` (opened, before its first row) to
    // `saida`. A break or title field the result lacks throws
    // db::DatabaseError naming it, before anything is printed.
    void imprimir(db::ReadOnlyQuery& resultado, const Saida& saida);

    // One line of column titles per detail line 1 to 3, as the page header
    // prints them.
    static std::array<QString, 3> linhasDeTitulo(const DefinicaoDoRelatorio& definicao);

private:
    struct Soma {
        QString chave;  // ARQUIVO.CAMPO; the first entry has none and prints nothing
        Decimal soma;
        int coluna = 0;
        QString mascara;
        int tamanho = 0;
        int intervalo = 0;
    };
    struct Nivel {
        int campoQuebra = -1;     // the break field's column in the result; -1 when the level is off
        QList<int> titulos;       // items whose value goes into the title line
        QString valor;            // the group's value
        bool titulo = false;
        bool totalizar = false;
        QString fechamento;
        QList<Soma> somas;
    };

    QString linhaDoTitulo(const Nivel& n, db::ReadOnlyQuery& r) const;
    QString linhaDoTotal(const Nivel& n) const;
    void fechamento(const Nivel& n, const Saida& saida) const;
    void somar(db::ReadOnlyQuery& r);
    void detalhe(db::ReadOnlyQuery& r, const Saida& saida);
    static void zerar(Nivel& n);

    const DefinicaoDoRelatorio& d_;
    int linhasDetalhe_ = 0;
    std::array<Nivel, 3> niveis_;
    QList<int> colunaDoItem_;  // each item's column in the result
};

}  // namespace kv::reportgen
