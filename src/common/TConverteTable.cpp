#include "common/TConverteTable.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/ParadoxAliases.h"
#include "common/ParadoxMaintenance.h"
#include "platform/ApplicationHint.h"
#include "platform/MessageService.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace kv {

using paradox::FieldType;
using paradox::ParadoxError;
using paradox::ParadoxTable;

std::function<void(const QString&)> TConverteTable::stepHookForTesting;

namespace {

QStringList kTableFiles()
{
    return {".db", ".px", ".XG?", ".YG?", ".X??", ".Y??", ".val", ".mb"};
}
QString kBackup()
{
    return QStringLiteral(".bak");
}

void step(const QString& name)
{
    if (TConverteTable::stepHookForTesting)
        TConverteTable::stepHookForTesting(name);
}

bool isDataFile(const QString& path)
{
    return path.endsWith(".db", Qt::CaseInsensitive);
}

// A second name for a file: a hard link where the file system allows it
// (nothing is copied and the old data stays exactly as it was), a copy otherwise.
bool keepAs(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

bool moveOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

QString TConverteTable::file(const QString& table, const QString& ext) const
{
    return paradox::resolveFile(Caminho, table + ext);
}

bool TConverteTable::PrecisaConverter()
{
    const QString path = file(Tabela, ".db");
    if (!QFile::exists(path))
        return true;
    // The header tells the layout and the count: the rows need not be read.
    QList<paradox::FieldDef> fields;
    quantidade_ = 0;
    try {
        fields = paradox::readStructure(path).fields;
        quantidade_ = paradox::recordCountOf(path);
    } catch (const ParadoxError& e) {
        MessageService::warning("Alerta", "Erro ao Abrir a tabela[" + QDir(Caminho).filePath(Tabela) +
                                              ".db] erro: (" + e.message() + ")");
    }
    vazia_ = quantidade_ == 0;
    for (int i = 1; i < int(Campos.size()); ++i) {
        const TExtructTable& c = Campos[i];
        if (c.Nome.trimmed().isEmpty())
            continue;
        const QString name = c.Nome.left(25).trimmed();
        const auto f = std::find_if(fields.begin(), fields.end(), [&](const paradox::FieldDef& d) {
            return d.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (f == fields.end() || f->type != c.Tipo || f->size != c.Tamanho)
            return true;
    }
    return false;
}

void TConverteTable::create(const QString& tableName)
{
    if (QFile::exists(file(tableName, ".db"))) {
        ApagarArquivosIndices(QDir(Caminho).filePath(tableName));
        for (const QString& f : paradox::filesOfTable(Caminho, tableName, {".px", ".X*", ".Y*", ".db", ".mb"}))
            QFile::remove(f);
    }
    QList<paradox::FieldDef> defs;
    for (int i = 1; i < int(Campos.size()); ++i)
        if (!Campos[i].Nome.trimmed().isEmpty())
            defs.append({Campos[i].Nome.trimmed(), Campos[i].Tipo, Campos[i].Tamanho, Campos[i].Obrigatorio});
    QStringList indexes;
    for (const QString& entry : Indices)
        if (!entry.trimmed().isEmpty())
            indexes.append(entry.trimmed());
    // The indexes go where the folder's name leads, which is the folder
    // itself unless it names one of the configured bases.
    if (CaminhoAlias(Caminho) == Caminho) {
        CriarTabelaIndexada(Caminho, tableName, defs, indexes, Descricao);
        return;
    }
    ParadoxTable table(Caminho, tableName);
    table.setFieldDefs(defs);
    table.setExclusive(true);
    table.createTable(0);
    table.setExclusive(false);
    RecriarIndices(table, indexes, QString(), 1, Descricao);
    table.close();
}

void TConverteTable::CriarTabela()
{
    create(Tabela);
}

void TConverteTable::CriarTabelaTemporaria()
{
    create(TabelaTemporaria);
}

void TConverteTable::RenomearBackup()
{
    const QString stamp = QDateTime::currentDateTime().toString("yyMMddhhmmss");
    QFile::rename(file(TabelaAntiga, ".Db"), QDir(Caminho).filePath(TabelaAntiga + stamp + ".Db"));
    // Its memos go with it: a table with a memo field cannot be read without them.
    if (const QString memo = file(TabelaAntiga, ".mb"); QFile::exists(memo))
        QFile::rename(memo, QDir(Caminho).filePath(TabelaAntiga + stamp + ".mb"));
    // Its indexes would stand beside the next work copy as if they were its own.
    ApagarArquivosIndices(QDir(Caminho).filePath(TabelaAntiga));
}

bool TConverteTable::ConferirConversao()
{
    if (!QFile::exists(file(Tabela, ".Db")))
        return false;
    if (CompararQuantidade) {
        // The counts in the headers: the rows need not be read.
        try {
            quantidade_ = paradox::recordCountOf(file(TabelaTemporaria, ".db"));
            vazia_ = quantidade_ == 0;
            const QString old = file(TabelaAntiga, ".db");
            return quantidade_ == (QFile::exists(old) ? paradox::recordCountOf(old) : 0);
        } catch (const ParadoxError&) {
            return false;
        }
    }
    ParadoxTable novo(Caminho, TabelaTemporaria);
    ParadoxTable antiga(Caminho, TabelaAntiga);
    try {
        novo.open();
        vazia_ = true;
        if (QFile::exists(file(TabelaAntiga, ".db")))
            antiga.open();
    } catch (const ParadoxError&) {
        return false;
    }
    const QStringList keys = paradox::splitFieldList(CamposChave);
    const int oldRows = antiga.active() ? antiga.recordCount() : 0;
    vazia_ = novo.isEmpty();
    quantidade_ = novo.recordCount();
    if (oldRows == 0)
        return novo.isEmpty();
    for (antiga.first(); !antiga.eof(); antiga.next()) {
        bool pass = false;
        if (CompararQuantidade) {
            pass = novo.recordCount() == oldRows;
        } else {
            QVariantList values;
            for (const QString& k : keys)
                values.append(antiga.value(k));
            try {
                pass = novo.locate(keys, values);
            } catch (const ParadoxError&) {
                pass = false;
            }
        }
        vazia_ = novo.isEmpty();
        quantidade_ = novo.recordCount();
        if (!pass)
            return false;
    }
    return true;
}

void TConverteTable::recoverInterruptedSwap()
{
    const QStringList backups =
        paradox::filesOfTable(Caminho, Tabela, {".db.bak", ".px.bak", ".X*.bak", ".Y*.bak", ".val.bak"});
    if (backups.isEmpty())
        return;
    const bool complete = std::any_of(backups.begin(), backups.end(), [](const QString& b) {
        return b.endsWith(".db.bak", Qt::CaseInsensitive);
    });
    if (complete) {
        // Every old file had its backup before the first new one moved in:
        // whatever has no backup came from the new table.
        for (const QString& f : paradox::filesOfTable(Caminho, Tabela, kTableFiles()))
            if (!backups.contains(f + kBackup()))
                QFile::remove(f);
        for (const QString& b : backups)
            moveOver(b, b.chopped(kBackup().size()));
    } else {
        for (const QString& b : backups)
            QFile::remove(b);
    }
}

bool TConverteTable::swapIn()
{
    const QString original = file(Tabela, ".db");
    if (paradox::ParadoxLock::heldElsewhere(original))
        return false;
    QStringList oldFiles = paradox::filesOfTable(Caminho, Tabela, kTableFiles());
    QStringList newFiles = paradox::filesOfTable(Caminho, TabelaTemporaria, kTableFiles());
    // The data file is backed up last and moved in last: a backup of it means
    // the backup is whole, and until it moves the old table is what readers see.
    auto dataLast = [](QStringList& files) {
        std::stable_partition(files.begin(), files.end(), [](const QString& f) { return !isDataFile(f); });
    };
    dataLast(oldFiles);
    dataLast(newFiles);

    QStringList backups;
    for (const QString& f : oldFiles) {
        if (!keepAs(f, f + kBackup())) {
            for (const QString& b : backups)
                QFile::remove(b);
            return false;
        }
        backups.append(f + kBackup());
    }
    step("backup");

    QStringList movedIn;
    auto restore = [&] {
        for (const QString& m : movedIn)
            if (!backups.contains(m + kBackup()))
                QFile::remove(m);
        for (const QString& b : backups)
            moveOver(b, b.chopped(kBackup().size()));
    };
    const int baseLength = int(TabelaTemporaria.size());
    for (const QString& n : newFiles) {
        const QString ext = QFileInfo(n).fileName().mid(baseLength);
        QString target = QDir(Caminho).filePath(Tabela + ext);
        for (const QString& o : oldFiles)
            if (QFileInfo(o).fileName().compare(Tabela + ext, Qt::CaseInsensitive) == 0)
                target = o;
        if (isDataFile(n)) {
            // Old files the new table has no counterpart of go before the data.
            for (const QString& o : oldFiles)
                if (!isDataFile(o) && !movedIn.contains(o))
                    QFile::remove(o);
            step("before-data");
        }
        if (!moveOver(n, target)) {
            restore();
            return false;
        }
        movedIn.append(target);
        step("moved " + ext);
    }
    for (const QString& b : backups)
        QFile::remove(b);
    return true;
}

bool TConverteTable::Converter()
{
    recoverInterruptedSwap();
    if (!PrecisaConverter() && !Forcar)
        return true;
    const QString problem = "Problemas na conversão do arquivo de " + Descricao + ". Tente novamente.";
    if (QFile::exists(file(TabelaAntiga, ".Db")))
        RenomearBackup();
    if (!QFile::exists(file(Tabela, ".db")) && !ManterCopia && !Conferir) {
        // A missing table has no rows to carry over: the new table is made
        // and put in place as the conversion of an empty one leaves it,
        // without making, copying and reading back an empty table first.
        ApplicationHint::set("PogressoMax0");
        try {
            CriarTabelaTemporaria();
        } catch (const ParadoxError&) {
            MessageService::warning(PegarNomeModulo(), problem);
            ApplicationHint::set("PogressoPos1");
            return false;
        }
        quantidade_ = 0;
        vazia_ = true;
        const bool ok = swapIn();
        if (!ok)
            MessageService::warning(PegarNomeModulo(), problem);
        ApplicationHint::set("PogressoPos1");
        return ok;
    }
    if (!QFile::exists(file(Tabela, ".db")))
        CriarTabela();

    const QString workCopy = QDir(Caminho).filePath(TabelaAntiga + ".Db");
    const QString workMemo = QDir(Caminho).filePath(TabelaAntiga + ".mb");
    QFile::remove(workCopy);
    QFile::remove(workMemo);
    // A table with memo fields is read with its memo file: the copy takes it too.
    const QString memo = file(Tabela, ".mb");
    if (!QFile::copy(file(Tabela, ".Db"), workCopy) || (QFile::exists(memo) && !QFile::copy(memo, workMemo))) {
        MessageService::warning(PegarNomeModulo(), problem);
        ApplicationHint::set("PogressoPos1");
        return false;
    }

    int done = 0;
    QString falha;
    try {
        CriarTabelaTemporaria();
        ParadoxTable novo(Caminho, TabelaTemporaria);
        novo.setExclusive(true);
        novo.open();
        novo.setDeferredWrites(true);
        ParadoxTable antiga(Caminho, TabelaAntiga);
        antiga.setExclusive(true);
        antiga.open();
        ApplicationHint::set("PogressoMax" + QString::number(antiga.recordCount()));
        linhaFalha_ = 0;
        campoFalha_.clear();
        // Where each old field goes, found once: -1 left behind, -2 a field
        // the new table lacks (which fails the row unless that is allowed).
        QList<int> destino;
        for (const paradox::FieldDef& f : antiga.fields()) {
            const int at = novo.fieldIndex(f.name);
            if (CamposIgnorados.contains(f.name, Qt::CaseInsensitive) || (at < 0 && IgnorarCamposAusentes) ||
                (at >= 0 && novo.fields()[at].type == FieldType::AutoInc && !ManterAutoIncremento))
                destino.append(-1);
            else
                destino.append(at < 0 ? -2 : at);
        }
        for (antiga.first(); !antiga.eof() && linhaFalha_ == 0; antiga.next()) {
            QString campo;
            try {
                novo.append();
                for (int i = 0; i < antiga.fields().size(); ++i) {
                    if (destino[i] == -1)
                        continue;
                    const paradox::FieldDef& f = antiga.fields()[i];
                    campo = f.name;
                    const QVariant v = antiga.valueAt(i);
                    if (!v.isValid() || v.isNull())
                        continue;
                    if (destino[i] == -2)
                        throw ParadoxError("Field '" + f.name + "' not found.");
                    if (f.name.compare("CA_CODIGO", Qt::CaseInsensitive) == 0)
                        novo.setValueAt(destino[i], StrZero(v.toInt(), 4));
                    else
                        novo.setValueAt(destino[i], v);
                }
                campo.clear();
                if (AjustarLinha)
                    AjustarLinha(antiga, novo);
                novo.post();
            } catch (const ParadoxError& e) {
                // One row left out would lose it: the table stays as it was
                // and the row is named.
                novo.cancel();
                linhaFalha_ = done + 1;
                campoFalha_ = campo;
                falha = e.message();
            }
            ++done;
            ApplicationHint::set("PogressoPos" + QString::number(done));
        }
        novo.flush();
        novo.close();
        antiga.close();
    } catch (const ParadoxError&) {
        MessageService::warning(PegarNomeModulo(), problem);
        ApplicationHint::set("PogressoPos" + QString::number(done + 1));
        return false;
    }

    if (linhaFalha_ > 0) {
        QString onde = "Linha " + QString::number(linhaFalha_);
        if (!campoFalha_.isEmpty())
            onde += ", campo " + campoFalha_;
        MessageService::warning(PegarNomeModulo(), problem + "\n" + Tabela + ": " + onde + ": " + falha);
        ApplicationHint::set("PogressoPos" + QString::number(done + 1));
        return false;
    }
    bool ok = Conferir ? Conferir() : ConferirConversao();
    if (ok) {
        if (!ManterCopia) {
            QFile::remove(file(TabelaAntiga, ".db"));
            QFile::remove(file(TabelaAntiga, ".mb"));
        }
        ok = swapIn();
    }
    if (!ok)
        MessageService::warning(PegarNomeModulo(), problem);
    ApplicationHint::set("PogressoPos" + QString::number(done + 1));
    return ok;
}

}  // namespace kv
