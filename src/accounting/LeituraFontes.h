#pragma once

#include "accounting/HistoryTemplates.h"
#include "accounting/IntegrationRun.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kv::accounting {

// The rows of a statement with its values bound (by name; a name the map
// lacks is an error), each a record named as the statement names its
// columns. The columns are described once per statement text rather than
// once per row: the driver asks the catalogue about every numeric column
// each time it builds a row's record. `valores`, when given, gets each
// row's values too, in the columns' order: a reader going through every
// column of thousands of rows takes them there without a field copied for
// each value.
QList<QSqlRecord> LinhasConsulta(const QString& sql, const QVariantMap& parametros,
                                 QList<QVariantList>* valores = nullptr);

// Each company's registers of suppliers and clients (RegistrosDasPartes),
// read from EMPRESAS; none when it cannot be read (the title selections then
// look them up by the row).
RegistrosDasPartes LerRegistrosDasPartes();

// Puts in `d` the columns only a template reads of its title (d.registro,
// a payable when `pagar`), for a title read without them: a value of its own
// brought a "<", which may make a tag of them up.
void CompletarColunasDoModelo(DadosHistorico& d, bool pagar);

// The rows of a statement for many titles at once: `sql` names its title
// as "= :Titulo" and is run for `titulos` (at most kTitulosPorLeitura a
// statement, the list always as long, so that the statement is prepared
// once) in place of once a title; each title's rows in the order the
// statement gives them, keyed by the title's TI_REGISTRO as text (an empty
// list for a title without rows).
constexpr int kTitulosPorLeitura = 64;
QHash<QString, QList<QSqlRecord>> LinhasPorTitulo(const QString& sql, const QVariantList& titulos,
                                                  const QVariantMap& parametros);

// The statement of the lines of every title `titulos` selects, from `sql`
// (the lines of one title, the lines' table as alias i after its FROM, the
// title named as "i.TI_REGISTRO = :Titulo"): the selection's keys joined in
// (SelecaoFonte::chaves, perhaps some titles more), the rows in the titles'
// order and each title's in the statement's own. Empty when `sql` or the
// selection lacks that form. A statement whose few lines are better reached
// by another index of theirs names the title "i.TI_REGISTRO + 0 = :Titulo":
// the join keeps the "+ 0", so the engine reads those lines first and finds
// each one's title by its key.
QString TextoLinhasDosTitulos(const QString& sql, const SelecaoFonte& titulos);

// The lines of a selection's titles in one pass over the period, as the
// titles come: the statement of TextoLinhasDosTitulos, its rows read as far
// as the titles asked for. Each read gives the rows of kTitulosPorLeitura
// titles from the one asked for on, as LinhasPorTitulo gives them; a title
// the pass has gone beyond is read no more (the caller reads it alone).
class LinhasEmSequencia {
public:
    LinhasEmSequencia(const QString& sql, const SelecaoFonte& titulos, const QVariantMap& parametros);
    // The rows of the titles from `inicio` on among `chaves` (each title's
    // TI_REGISTRO as text, in the selection's order; `posicoes` each key's
    // place), keyed as LinhasPorTitulo keys them; none when the pass cannot
    // give them.
    std::optional<QHash<QString, QList<QSqlRecord>>> ler(qsizetype inicio, const QStringList& chaves,
                                                         const QHash<QString, qsizetype>& posicoes);

private:
    QString texto_;
    QVariantMap parametros_;
    std::optional<QSqlQuery> consulta_;
    QSqlRecord linha_;
    int colunaTitulo_ = -1;
    // The first row of a title beyond the last read; the place of the
    // title of the last row read.
    std::optional<QSqlRecord> seguinte_;
    qsizetype posicaoSeguinte_ = -1;
    qsizetype lidos_ = 0;  // titles before this place are read or passed
    bool fim_ = false;
};

}  // namespace kv::accounting
