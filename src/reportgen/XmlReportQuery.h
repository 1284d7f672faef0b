#pragma once

#include "reportgen/XmlDocument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace kv::reportgen {

// A definition whose data part the report may not run: the element path and
// attribute are named ("Tabulador/Mestre: NomTab"). Nothing is opened.
class DefinicaoXmlRecusada : public std::runtime_error {
public:
    DefinicaoXmlRecusada(const QString& caminho, const QString& atributo);
    const QString& caminho() const { return caminho_; }
    const QString& atributo() const { return atributo_; }
    QString mensagem() const;

private:
    QString caminho_;
    QString atributo_;
};

// The queries of an XML definition's data part: the main query over
// `Mestre` with its complementary tables left-joined (alias m and s1, s2 …)
// and the caller's filter, and one query per `Secundaria`, re-run for each
// main row with the main row's values bound to its :NAME parameters.
//
// The data part is outside input: every table must be a plain identifier
// naming a table or view of the catalogue (never one of the engine's or the
// users' and rights tables) and every column one of its columns; a
// complementary relationship is column = column; a secondary's is
// ":NAME = column" or a column other than the company's, an operator
// (= <> > < >= <=) and one number or quoted literal, nothing after. The
// statements keep the definition's own text, and each table with a company
// column, main, complementary or secondary, is kept to the logged-in user's
// companies (a complementary one in its join).
struct TabelasDoRelatorio {
    struct Secundaria {
        QString nomTab;
        QString apelido;
        QString sql;
        QStringList descricoes;
    };
    QString sql;  // lines joined by "\n"
    QString descTab;
    QStringList descricoes;
    QList<Secundaria> secundarias;

    // `filtro`: program-built text over named parameters, added after "where ".
    // Throws DefinicaoXmlRecusada; a document element that is not
    // `Tabulador` of Tipo "Layout" or "RelTab" is refused too.
    static TabelasDoRelatorio montar(const ElementoXml& tabulador, const QString& filtro);
};

}  // namespace kv::reportgen
