#pragma once

#include "platform/ParadoxTable.h"

#include <QString>
#include <QStringList>

// Index maintenance and row helpers of the local Paradox tables that the
// desktop modules share.
namespace kv {

// Adds a primary index named nomeTabela on campos ("F1;F2") to the table
// nomeTabela of caminho, through the component tabela. True, doing nothing,
// when the table's file does not exist. Engine errors reach the caller.
bool CriarIndicePrimario(paradox::ParadoxTable& tabela, const QString& nomeTabela, const QString& campos,
                         const QString& caminho);

// Creates a (case-sensitive) secondary index through the local SQL
// "CREATE INDEX nome ON "tabela" (campos)". True, doing nothing, when the
// table's file does not exist. Engine errors reach the caller.
bool CriarIndiceSecundario(const QString& nomeIndice, const QString& tabela, const QString& campos,
                           const QString& caminho);

// Runs one statement of the local SQL that the Paradox tables understand
// here: CREATE INDEX name ON "table" (F1;F2 or F1, F2). Throws ParadoxError.
void ExecutarSqlLocal(const QString& caminho, const QString& sql);

// Number of indexes of the table (opening it for the count when closed);
// 999999999 on any error.
int ContarIndices(paradox::ParadoxTable& tabela);

// Deletes arquivo + ".Px", ".XG0" ... ".XG9" and ".YG0" ... ".YG9", skipping
// silently those missing or that cannot be deleted.
void ApagarArquivosIndices(const QString& arquivo);

// Drops and rebuilds the table's indexes: each entry of indices ("CODIGO",
// "NOME;CODIGO") gives an index "i_" + the entry without ';', cut to 15
// characters, the first the primary one and the others case-insensitive; a
// table whose name begins with "SF" regenerates the indexes it has instead.
// With modo 3, a table another holder keeps open is reported.
void RecriarIndices(paradox::ParadoxTable& tabela, const QStringList& indices, const QString& caminho,
                    int modo, const QString& descricao);

// Creates the table nomeTabela of caminho empty from campos with the indexes
// RecriarIndices() would then give it (held exclusive meanwhile), in one
// write rather than a write of the table and another of it with its indexes.
// `linhas` (values in the order of campos) are written with it, so that a
// table that must never be seen empty appears with its rows. Engine errors
// of the creation reach the caller.
void CriarTabelaIndexada(const QString& caminho, const QString& nomeTabela, const QList<paradox::FieldDef>& campos,
                         const QStringList& indices, const QString& descricao,
                         const QList<paradox::Row>& linhas = {});

// Appends a row whose campo is the next sequential code, zero-padded to the
// field's size; four attempts, 10 ms apart. True with codigo when posted.
bool IncluirRegistroSequencial(paradox::ParadoxTable& dataSet, const QString& campo, QString& codigo);

// The highest integer value of campo among the rows (0 for none); the
// current row is kept.
int MaiorValorCampo(paradox::ParadoxTable& dataSet, const QString& campo);

}  // namespace kv
