/*
 * Builds the pair of cached data sets behind a title form and holds the steps the form runs on
 * them, from copying totals in and out of the title row to appending, posting and dropping lines.
 * A db::Abort raised by an append or a post becomes a false result, while other errors pass
 * through to the caller.
 */
#include "finance/titles/TitleEntrySets.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Abort.h"
#include "db/TableUpdates.h"
#include "ui/TKvQuery.h"

namespace kv::finance::titles {

namespace {

const QString kTitulo = QStringLiteral("TI_REGISTRO");
const QString kItem = QStringLiteral("IT_REGISTRO");

// The order matches the pointer arrays in lerTotais and gravarTotais, which pair with it by index,
// so the three change together, as does the count of 5 in both loops.
const char* const kColunasTotais[] = {"TI_VLRTITULO", "TI_VLRJUROS", "TI_VLRMULTA", "TI_VLRDESCONTO", "TI_VLRTOTAL"};

// Both sets are built here so that title and lines share the same caching, logging and company;
// only name, table and keys differ.
ui::TKvQuery* conjunto(QObject* dono, const QString& objeto, const QString& tabela, const QStringList& chaves)
{
    auto* q = new ui::TKvQuery(dono);
    q->setObjectName(objeto);
    q->setCachedUpdates(true);
    q->PrimaryKeys = chaves;
    db::useTableUpdates(*q, tabela, chaves);
    q->Log = true;
    q->Empresa = configuracaoEmpresa().CECODEMP;
    q->MaxLog = configuracaoEmpresa().maxLog;
    return q;
}

}  // namespace

TitleEntrySets criarConjuntos(QObject* dono, const TitleEntryTables& tabelas)
{
    TitleEntrySets s;
    s.titulo = conjunto(dono, tabelas.objetoTitulo, tabelas.tabelaTitulo, {kTitulo});
    s.linhas = conjunto(dono, tabelas.objetoLinhas, tabelas.tabelaLinhas, {kTitulo, kItem});
    return s;
}

TitleTotals lerTotais(const db::DataSet& titulo)
{
    TitleTotals t;
    if (!titulo.isOpen() || titulo.isEmpty())
        return t;
    Decimal* campos[] = {&t.titulo, &t.juros, &t.multa, &t.desconto, &t.total};
    for (int i = 0; i < 5; ++i)
        *campos[i] = titulo.field(QString::fromLatin1(kColunasTotais[i])).asDecimal();
    return t;
}

void gravarTotais(db::DataSet& titulo, const TitleTotals& totais)
{
    if (!titulo.isEditing())
        return;
    const Decimal* campos[] = {&totais.titulo, &totais.juros, &totais.multa, &totais.desconto, &totais.total};
    for (int i = 0; i < 5; ++i)
        titulo.setValue(QString::fromLatin1(kColunasTotais[i]), *campos[i]);
}

void descartarPendentes(db::DataSet& titulo, db::DataSet& linhas)
{
    // In each set the row in edit is cancelled before the cached changes are dropped. Closed sets
    // are skipped.
    if (linhas.isEditing())
        linhas.cancel();
    if (linhas.isOpen())
        linhas.cancelUpdates();
    if (titulo.isEditing())
        titulo.cancel();
    if (titulo.isOpen())
        titulo.cancelUpdates();
}

bool acrescentarLinha(db::DataSet& linhas)
{
    try {
        linhas.append();
    } catch (const db::Abort&) {
        return false;
    }
    return true;
}

bool postarLinha(db::DataSet& linhas)
{
    if (!linhas.isEditing())
        return true;
    try {
        linhas.post();
    } catch (const db::Abort&) {
        return false;
    }
    return true;
}

// Leaves the line in edit; postarLinha posts it.
void definirValor(db::DataSet& linhas, const Decimal& valor)
{
    if (!linhas.isEditing())
        linhas.edit();
    linhas.setValue(QStringLiteral("IT_VLRTOTAL"), valor);
}

int maiorItem(const db::DataSet& linhas)
{
    int maior = 0;
    const int c = linhas.fieldIndex(kItem);
    // Rows are read by index, without setting the current record. Items 1, 4 and 2 give 4.
    for (int r = 0; r < linhas.recordCount(); ++r)
        maior = std::max(maior, linhas.value(r, c).toInt());
    return maior;
}

}  // namespace kv::finance::titles
