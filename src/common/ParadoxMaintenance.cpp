/*
 * Creates local Paradox tables, rebuilds their indexes and adds or scans records in them.
 * CriarTabelaIndexada writes a table with its indexes and rows in one go when it can, and
 * otherwise creates it plain and hands it to RecriarIndices. Index work needs the table exclusive,
 * so the routines close it, switch the flag on and put it off again on their handled exits. The
 * record routines at the end work on a table the caller has already opened.
 */
#include "common/ParadoxMaintenance.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/LocalAccountingTables.h"
#include "common/ParadoxAliases.h"
#include "platform/ApplicationHint.h"
#include "platform/MessageService.h"
#include "platform/ParadoxLock.h"
#include "platform/TApagaIndices.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace kv {

using paradox::FieldType;
using paradox::IndexDef;
using paradox::ParadoxError;
using paradox::ParadoxTable;

namespace {

// The data file of a table named with or without ".DB".
QString tableFile(const QString& caminho, const QString& nomeTabela)
{
    const QString name = nomeTabela.endsWith(".DB", Qt::CaseInsensitive) ? nomeTabela : nomeTabela + ".Db";
    return paradox::resolveFile(caminho, name);
}

// Cut to 15 characters: "CODIGO;DATA;NUMERO" becomes "i_CODIGODATANUM". Entries that agree in
// their first 13 characters without the semicolons get the same name.
QString indexName(const QString& entry)
{
    return ("i_" + QString(entry).remove(';')).left(15);
}

// RecriarIndices()'s indexes of the entries: the first the primary one.
QList<IndexDef> indexDefs(const QStringList& indices)
{
    QList<IndexDef> defs;
    for (int i = 0; i < indices.size(); ++i) {
        const QString name = indexName(indices[i]);
        const QStringList fields = paradox::splitFieldList(indices[i]);
        // Order in the list matters: moving another entry to the front changes the table's primary
        // key.
        if (i == 0)
            defs.append({name.trimmed(), fields, true, false});
        else
            defs.append({name, fields, false, true});
    }
    return defs;
}

}  // namespace

// A missing file counts as success, since there is nothing to index. Otherwise tabela is left
// pointing at nomeTabela in caminho, whatever it was on before.
bool CriarIndicePrimario(ParadoxTable& tabela, const QString& nomeTabela, const QString& campos,
                         const QString& caminho)
{
    if (!QFile::exists(tableFile(caminho, nomeTabela)))
        return true;
    tabela.close();
    tabela.setDatabaseName(caminho);
    tabela.setExclusive(true);
    tabela.setTableName(nomeTabela);
    try {
        tabela.addIndex({paradox::tableBaseName(nomeTabela), paradox::splitFieldList(campos), true, false});
    } catch (...) {
        // The flag goes off before the error travels on, so a failed index does not leave the
        // caller's table exclusive.
        tabela.setExclusive(false);
        throw;
    }
    tabela.setExclusive(false);
    return true;
}

void ExecutarSqlLocal(const QString& caminho, const QString& sql)
{
    // One statement form is understood, and the pattern is compiled once. CREATE INDEX IX ON "T"
    // (A,B) yields IX, T and "A,B", whose comma becomes the semicolon that separates Paradox field
    // lists.
    static const QRegularExpression createIndex(
        R"re(^\s*CREATE\s+INDEX\s+(\S+)\s+ON\s+"([^"]+)"\s*\(([^)]*)\)\s*;?\s*$)re",
        QRegularExpression::CaseInsensitiveOption);
    const auto m = createIndex.match(sql);
    if (!m.hasMatch())
        throw ParadoxError("Capability not supported.\n" + sql);
    QString fields = m.captured(3);
    fields.replace(',', ';');
    ParadoxTable table(caminho, m.captured(2));
    table.addIndex({m.captured(1), paradox::splitFieldList(fields), false, false});
}

bool CriarIndiceSecundario(const QString& nomeIndice, const QString& tabela, const QString& campos,
                           const QString& caminho)
{
    if (!QFile::exists(tableFile(caminho, tabela)))
        return true;
    // This text must match the pattern in ExecutarSqlLocal: no blanks in the index name, no double
    // quote in the table name and no closing parenthesis in the fields, or it throws.
    ExecutarSqlLocal(caminho, "CREATE INDEX " + nomeIndice + " ON \"" + tabela + "\" (" + campos + ")");
    return true;
}

int ContarIndices(ParadoxTable& tabela)
{
    try {
        // A table found closed is closed again after counting, and one already open stays open.
        const bool opened = !tabela.active();
        if (opened)
            tabela.open();
        const int count = int(tabela.indexDefs().size());
        if (opened)
            tabela.close();
        return count;
    } catch (...) {
        // Failure comes back as this huge number, not as an exception, so callers must not use it
        // as a real count.
        return 999999999;
    }
}

// Expects the path without an extension, because each suffix is added to the whole file name:
// "ITENS" gives ITENS.Px, ITENS.XG0 to ITENS.XG9 and ITENS.YG0 to ITENS.YG9.
void ApagarArquivosIndices(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    const QString folder = info.path();
    const QString base = info.fileName();
    QStringList extensions{".Px"};
    for (int i = 0; i <= 9; ++i)
        extensions << QString(".XG%1").arg(i) << QString(".YG%1").arg(i);
    for (const QString& ext : extensions) {
        const QString file = paradox::resolveFile(folder, base + ext);
        if (QFile::exists(file))
            QFile::remove(file);
    }
}

void RecriarIndices(ParadoxTable& tabela, const QStringList& indices, const QString& caminho, int modo,
                    const QString& descricao)
{
    // With a blank caminho the table's own database name decides: a name such as BASE becomes its
    // configured folder, and a plain path passes through unchanged.
    QString folder = caminho.trimmed().isEmpty() ? CaminhoAlias(tabela.databaseName()) : caminho;
    ApplicationHint::set(descricao);
    // The destructor clears the hint on every way out, including the early returns and exceptions
    // below.
    struct ClearHint {
        ~ClearHint() { ApplicationHint::set(QString()); }
    } clearHint;

    const QString base = paradox::tableBaseName(tabela.tableName());
    const QString file = paradox::resolveFile(folder, base.toUpper() + ".DB");
    if (!QFile::exists(file))
        return;

    // The accounting set keeps its own Ida open; it lets go of it before the
    // table can be seen as free.
    ParadoxTable* ida = base == "Ida" ? LocalAccountingTables::instance().ida() : nullptr;
    if (ida) {
        ida->close();
        ida->setDatabaseName(folder);
    }

    tabela.close();
    // This test must come before the sweep, so a table in use keeps the index files it has. Only
    // modo 3 tells the user; other modes skip the rebuild silently.
    if (paradox::ParadoxLock::heldElsewhere(file)) {
        if (modo == 3)
            MessageService::error(PegarNomeModulo(), "Arquivo " + descricao + " deve estar fechado.");
        return;
    }

    paradox::TApagaIndices apaga;
    apaga.Tabela = base;
    apaga.Pasta = folder;
    apaga.Apagar();

    try {
        tabela.clearIndexes();
        tabela.setDatabaseName(folder);
        tabela.setExclusive(true);
        // Tables whose name starts with "SF" take the other branch, which regenerates their
        // indexes and does not use the indices list.
        if (!base.startsWith("SF")) {
            // The indexes go onto the table held open exclusive, its files
            // written once when the last is added rather than at every one.
            struct KeepDeferral {
                ParadoxTable& t;
                bool was;
                // Restores the caller's own setting even when adding an index throws, since tabela
                // outlives this call.
                ~KeepDeferral() { t.setDeferredWrites(was); }
            } keepDeferral{tabela, tabela.deferredWrites()};
            tabela.setDeferredWrites(true);
            tabela.open();
            for (const IndexDef& index : indexDefs(indices))
                tabela.addIndex(index);
            // The held-back writes go out here, while the table is still open and exclusive.
            tabela.flush();
        } else {
            tabela.open();
            tabela.disableControls();
            try {
                tabela.regenerateIndexes();
            } catch (...) {
                // Controls must be enabled again before leaving, or they would stay off for the
                // caller; the handler below then deals with the error.
                tabela.enableControls();
                throw;
            }
            tabela.close();
            tabela.setExclusive(false);
            tabela.open();
            tabela.enableControls();
        }
        tabela.close();
        tabela.setExclusive(false);
    } catch (const ParadoxError& e) {
        // Leaves the same state as success, closed and not exclusive. A busy or locked table is
        // passed over quietly, other Paradox errors are shown, and none is rethrown, so the caller
        // cannot tell that indexes are missing.
        tabela.close();
        tabela.setExclusive(false);
        const QString upper = e.message().toUpper();
        if (!upper.startsWith("TABLE IS BUSY") && !upper.startsWith("FILE IS LOCKED"))
            MessageService::error(PegarNomeModulo(), "Ocorreu um Erro na Criação dos Índices de " +
                                                         descricao + "\n" + e.message());
    }
}

void CriarTabelaIndexada(const QString& caminho, const QString& nomeTabela, const QList<paradox::FieldDef>& campos,
                         const QStringList& indices, const QString& descricao, const QList<paradox::Row>& linhas)
{
    ParadoxTable tabela(caminho, nomeTabela);
    tabela.setFieldDefs(campos);
    const QString base = paradox::tableBaseName(nomeTabela);
    // A table rebuilt otherwise, or one another holder keeps (which
    // RecriarIndices() leaves without its indexes), goes the long way.
    const bool direto = !base.startsWith("SF") && !caminho.trimmed().isEmpty() &&
                        !paradox::ParadoxLock::heldElsewhere(tabela.filePath());
    tabela.setExclusive(true);
    if (direto) {
        ApplicationHint::set(descricao);
        struct ClearHint {
            ~ClearHint() { ApplicationHint::set(QString()); }
        } clearHint;
        try {
            const QList<IndexDef> defs = indexDefs(indices);
            // What RecriarIndices() sweeps away beside a new table: index
            // files of its name in the folders below (those of the folder
            // go with the old table).
            paradox::TApagaIndices apaga;
            apaga.Tabela = base;
            apaga.Pasta = caminho;
            apaga.Apagar();
            tabela.createTable(defs, linhas);
            // Reached only on success. After a failure the exclusive flag stays on, as the plain
            // createTable further down needs it, and linhas is still to be written there.
            tabela.setExclusive(false);
            return;
        } catch (const ParadoxError&) {
            // An index the table cannot have: made as before, with its message.
        }
    }
    tabela.createTable();
    tabela.setExclusive(false);
    // Returns with the table closed and no longer exclusive, which is why the row loading below
    // sets the flag and opens it again.
    RecriarIndices(tabela, indices, caminho, 1, descricao);
    if (linhas.isEmpty())
        return;
    tabela.setExclusive(true);
    tabela.open();
    // Holds the writes back until the flush after the last row. The setting is not restored
    // because tabela ends with this function.
    tabela.setDeferredWrites(true);
    try {
        for (const paradox::Row& linha : linhas) {
            tabela.append();
            // Surplus values are dropped and missing ones leave their fields unset: five values
            // for three fields store the first three.
            for (int i = 0; i < linha.size() && i < campos.size(); ++i)
                tabela.setValueAt(i, linha[i]);
            tabela.post();
        }
        tabela.flush();
    } catch (...) {
        tabela.close();
        tabela.setExclusive(false);
        throw;
    }
    tabela.close();
    tabela.setExclusive(false);
}

// The table must be ordered by campo, because the next code comes from its last record. codigo
// changes only when true is returned.
bool IncluirRegistroSequencial(ParadoxTable& dataSet, const QString& campo, QString& codigo)
{
    QString lastError;
    for (int attempt = 1; attempt <= 4; ++attempt) {
        QString code;
        try {
            // Each attempt reads the end of the table afresh, so a code another station has just
            // taken is not proposed again.
            dataSet.refresh();
            dataSet.last();
            const paradox::FieldDef& field = dataSet.field(campo);
            const int size = field.size;
            const QVariant last = dataSet.value(campo);
            bool ok = true;
            if (last.isNull() || !last.isValid()) {
                code = StrZero(1, size);
            } else {
                const qint64 n = last.toString().trimmed().toLongLong(&ok);
                // A last code of "00041" in a field of size 5 gives StrZero(42, 5); text that is
                // not a number starts again from 1.
                code = StrZero(ok ? n + 1 : 1, size);
            }
            if (!ok && last.toString().startsWith("S")) {
                // Codes that begin with "S" sit after the numbers: continue
                // from the last number before them.
                if (dataSet.locate({campo}, {"S"}, false, true)) {
                    dataSet.prior();
                    // With 0041, S001 and S002 the search lands on S001, the step back on 0041,
                    // and the code is 42. If the record reached holds no number, the conversion
                    // gives 0 and the code is 1.
                    code = StrZero(dataSet.value(campo).toString().trimmed().toLongLong() + 1, size);
                }
            }
        } catch (const ParadoxError& e) {
            lastError = e.message();
            QThread::msleep(10);
            continue;
        }
        try {
            dataSet.append();
            dataSet.setValue(campo, code);
            dataSet.post();
            dataSet.flush();
            codigo = code;
            return true;
        } catch (const ParadoxError&) {
            // Drops the pending record so the second try can append its own, this time giving the
            // field an integer instead of padded text.
            dataSet.cancel();
        }
        try {
            dataSet.append();
            dataSet.setValue(campo, code.toInt());
            dataSet.post();
            dataSet.flush();
            codigo = code;
            return true;
        } catch (const ParadoxError& e) {
            lastError = e.message();
            dataSet.cancel();
        }
        QThread::msleep(10);
    }
    MessageService::warning(
        PegarNomeModulo(),
        "Não foi possível incluir um novo registro no momento.\rTente novamente.\rMensagem: " + lastError);
    return false;
}

int MaiorValorCampo(ParadoxTable& dataSet, const QString& campo)
{
    const int position = dataSet.recNo();
    dataSet.disableControls();
    int highest = 0;
    bool any = false;
    try {
        for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
            const int v = dataSet.value(campo).toInt();
            // The first value seeds the maximum, so -5 and -3 give -3 and not 0. An empty table
            // gives 0, and text that is not a number counts as 0.
            highest = any ? std::max(highest, v) : v;
            any = true;
        }
    } catch (...) {
        if (position > 0)
            dataSet.setRecNo(position);
        dataSet.enableControls();
        throw;
    }
    // Goes back to the caller's record before the controls are enabled, so they do not show the
    // end of the scan; without a current record there is nothing to return to.
    if (position > 0)
        dataSet.setRecNo(position);
    dataSet.enableControls();
    return highest;
}

}  // namespace kv
