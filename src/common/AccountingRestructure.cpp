// Restructuring of the accounting tables of older layouts and the rebuild of
// the balances from the chart.
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/LocalAccountingTables.h"
#include "common/ParadoxMaintenance.h"
#include "common/TConverteTable.h"
#include "platform/ApplicationHint.h"
#include "platform/MessageService.h"
#include "platform/ParadoxFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace kv {

using paradox::FieldDef;
using paradox::ParadoxError;
using paradox::ParadoxTable;

namespace {

// conv.Campos is filled from slot 1, with each field's number equal to its slot, while
// conv.Indices is filled from slot 0. Entries beyond the capacity of either array are dropped
// without notice, so a longer layout needs larger arrays in TConverteTable.
void rstPreencher(TConverteTable& conv, const QList<FieldDef>& campos, const QStringList& indices)
{
    for (int i = 0; i < campos.size() && i + 1 < int(conv.Campos.size()); ++i)
        conv.Campos[i + 1] = {i + 1, campos[i].name, campos[i].type, campos[i].size, campos[i].required};
    for (int i = 0; i < indices.size() && i < int(conv.Indices.size()); ++i)
        conv.Indices[i] = indices[i];
}

// The table file with its primary (.px) and secondary (.XG?, .YG?) index files, which have to be
// moved or deleted together.
QStringList rstArquivos(const QString& pasta, const QString& tabela)
{
    return paradox::filesOfTable(pasta, tabela, {".db", ".px", ".XG?", ".YG?"});
}

// A file that cannot be removed is skipped silently; a caller that depends on the deletion must
// check for itself, as RecuperarSaldos does.
void rstApagar(const QString& pasta, const QString& tabela)
{
    for (const QString& f : rstArquivos(pasta, tabela))
        QFile::remove(f);
}

// Renames every file of a table to another table name; false, nothing
// renamed, when one of them cannot be.
bool rstRenomear(const QString& pasta, const QString& de, const QString& para)
{
    QStringList feitos;
    for (const QString& f : rstArquivos(pasta, de)) {
        // Whatever follows the table name is kept, so "Sak0001.XG0" renamed from "Sak0001" to "B"
        // becomes "B.XG0".
        const QString ext = QFileInfo(f).fileName().mid(de.size());
        const QString destino = QDir(pasta).filePath(para + ext);
        if (std::rename(QFile::encodeName(f).constData(), QFile::encodeName(destino).constData()) != 0) {
            // Undoes the renames done so far. These files already carry the new name, so the
            // extension is cut by the length of para, not of de.
            for (const QString& g : feitos)
                std::rename(QFile::encodeName(g).constData(),
                            QFile::encodeName(QDir(pasta).filePath(de + QFileInfo(g).fileName().mid(para.size())))
                                .constData());
            return false;
        }
        feitos.append(destino);
    }
    return true;
}

// The 25 value fields of a balance row: Sl_Ant, then a Sl_D and Sl_C pair for each month, Sl_D01
// and Sl_C01 up to Sl_D12 and Sl_C12.
QStringList rstValoresSaldo()
{
    QStringList campos{"Sl_Ant"};
    for (int mes = 1; mes <= 12; ++mes)
        campos << "Sl_D" + StrZero(mes, 2) << "Sl_C" + StrZero(mes, 2);
    return campos;
}

}  // namespace

// Configures a TConverteTable with the current chart layout and lets it do the conversion.
// camposNovos is not used for the chart: fields the old table lacks are covered by
// IgnorarCamposAusentes alone.
bool LocalAccountingTables::ConverterArquivoPlanoContas(const QStringList& camposNovos, const QString& tabela,
                                                        const QString& pasta)
{
    Q_UNUSED(camposNovos);
    // The work copy of the chart stays beside it; the previous one goes.
    rstApagar(pasta, QStringLiteral("PCAH"));
    TConverteTable conv;
    conv.SetCaminho(pasta);
    conv.SetTabela(tabela);
    conv.SetTabelaAntiga(QStringLiteral("PCAH"));
    conv.SetTabelaTemporaria("tmp" + tabela);
    conv.SetDescricao(QStringLiteral("Plano de Contas"));
    conv.SetCompararQuantidade(true);
    rstPreencher(conv, camposPlanoContas(), indicesPlanoContas());
    conv.IgnorarCamposAusentes = true;
    conv.ManterCopia = true;
    conv.Forcar = true;
    // The row hook writes Pl_Atv as false in the new row, whatever the old row held.
    conv.AjustarLinha = [](ParadoxTable&, ParadoxTable& novo) { novo.setValue(QStringLiteral("Pl_Atv"), false); };
    return conv.Converter();
}

// Works like the chart's conversion, with SLH as the copy's name, but hands camposNovos to the
// converter as fields to ignore and changes no row on the way.
bool LocalAccountingTables::ConverterArquivoSaldos(const QStringList& camposNovos, const QString& tabela,
                                                   const QString& pasta)
{
    // Must come before Converter(), so that files of an earlier copy are not mixed with those of
    // this run.
    rstApagar(pasta, QStringLiteral("SLH"));
    TConverteTable conv;
    conv.SetCaminho(pasta);
    conv.SetTabela(tabela);
    conv.SetTabelaAntiga(QStringLiteral("SLH"));
    conv.SetTabelaTemporaria("tmp" + tabela);
    conv.SetDescricao(QStringLiteral("Saldos Contabeis"));
    conv.SetCompararQuantidade(true);
    rstPreencher(conv, camposSaldos(), indicesSaldos());
    conv.CamposIgnorados = camposNovos;
    conv.IgnorarCamposAusentes = true;
    conv.ManterCopia = true;
    conv.Forcar = true;
    return conv.Converter();
}

// Restructures the current month's entries. It first recovers from an interrupted run if a work
// copy is still there, then converts as the other tables do. False means either step failed.
bool LocalAccountingTables::ConverterArquivoLancamentos(const QStringList& camposNovos, bool existeK2)
{
    const QString pasta = pastaAno();
    // The copy's name carries company and month, so an interrupted run is recognised only for the
    // same period and the same existeK2 value.
    const QString copia = (existeK2 ? "K2" : "K1") + configuracaoGlobal().codigo + mesArquivo();
    // A work copy left by an interrupted restructuring holds the rows the
    // table may have lost: it takes the table's place before the table is
    // copied again, so the rows come from it.
    const QString arquivoCopia = paradox::resolveFile(pasta, copia + ".Db");
    if (QFile::exists(arquivoCopia)) {
        const QString tabela = paradox::resolveFile(pasta, nomeLancamentos() + ".db");
        // The copy is written under a temporary name and then renamed over the table, so a copy
        // that fails halfway leaves the existing table as it was.
        const QString nova = tabela + ".new";
        QFile::remove(nova);
        if (!QFile::copy(arquivoCopia, nova) ||
            std::rename(QFile::encodeName(nova).constData(), QFile::encodeName(tabela).constData()) != 0) {
            QFile::remove(nova);
            MessageService::warning(PegarNomeModulo(), QString::fromUtf8("Problemas na conversão. Código do erro : 501."));
            return false;
        }
        // The index files on disk were built for the replaced rows and would not match the
        // recovered ones.
        ApagarArquivosIndices(QDir(pasta).filePath(nomeLancamentos()));
        // Its rows are the table's now.
        QFile::remove(arquivoCopia);
    }
    TConverteTable conv;
    conv.SetCaminho(pasta);
    conv.SetTabela(nomeLancamentos());
    conv.SetTabelaAntiga(copia);
    conv.SetTabelaTemporaria("tmp" + nomeLancamentos());
    conv.SetDescricao(QString::fromUtf8("Lançamentos"));
    conv.SetCompararQuantidade(true);
    rstPreencher(conv, camposLancamentos(), indicesLancamentos());
    conv.CamposIgnorados = camposNovos;
    conv.IgnorarCamposAusentes = true;
    conv.Forcar = true;
    // This hook leaves both rows alone and only reports progress, such as "Convertendo registro
    // 000012/000340". processEvents() lets the hint repaint during a long run, but it also
    // delivers other pending events in the middle of the conversion.
    conv.AjustarLinha = [](ParadoxTable& antiga, ParadoxTable&) {
        ApplicationHint::set("Convertendo registro " + StrZero(antiga.recNo(), 6) + "/" +
                             StrZero(antiga.recordCount(), 6));
        QCoreApplication::processEvents();
    };
    const bool ok = conv.Converter();
    // Cleared whatever the result, so the last progress text does not linger.
    ApplicationHint::set(QString());
    return ok;
}

// Takes folder and table name from the cost centre handle and derives the names of the temporary
// and old tables from them with the prefixes "tmp" and "K". Of the conversions here, this is the
// one that turns the row count comparison off.
bool LocalAccountingTables::ConverterArquivoCentroCusto()
{
    TConverteTable conv;
    conv.SetCaminho(custos_.principal.databaseName());
    conv.SetTabela(custos_.principal.tableName());
    conv.SetTabelaTemporaria("tmp" + custos_.principal.tableName());
    conv.SetTabelaAntiga("K" + custos_.principal.tableName());
    conv.SetDescricao(QStringLiteral("Centro de Custo"));
    conv.SetAuxiliar1(configuracaoGlobal().codigo);
    conv.SetAuxiliar2(anoArquivo());
    conv.SetAuxiliar3(mesArquivo());
    conv.SetCompararQuantidade(false);
    rstPreencher(conv, camposCentroCusto(), indicesCentroCusto());
    conv.SetCamposChave(QStringLiteral("Cc_Grp;Cc_Gra;Cc_Cus;"));
    conv.IgnorarCamposAusentes = true;
    return conv.Converter();
}

// Same scheme as the cost centre conversion, on the apportionment handle, but with the row counts
// compared and with Rcc_Reg and Rcc_Codigo as key.
bool LocalAccountingTables::ConverterArquivoRateioCentroCusto()
{
    TConverteTable conv;
    conv.SetCaminho(rateio_.principal.databaseName());
    conv.SetTabela(rateio_.principal.tableName());
    conv.SetTabelaTemporaria("tmp" + rateio_.principal.tableName());
    conv.SetTabelaAntiga("K" + rateio_.principal.tableName());
    conv.SetDescricao(QStringLiteral("Rateio por Cento de Custo"));
    conv.SetAuxiliar1(configuracaoGlobal().codigo);
    conv.SetAuxiliar2(anoArquivo());
    conv.SetAuxiliar3(mesArquivo());
    conv.SetCompararQuantidade(true);
    rstPreencher(conv, camposRateioCentroCusto(), indicesRateioCentroCusto());
    conv.SetCamposChave(QStringLiteral("Rcc_Reg;Rcc_Codigo"));
    conv.IgnorarCamposAusentes = true;
    return conv.Converter();
}

// Sets the current balance files aside under a backup name, opens the balances anew and copies the
// old values into the rows with the same key. It needs the chart open and does nothing otherwise.
// The backup on disk doubles as the marker of an unfinished rebuild.
void LocalAccountingTables::RecuperarSaldos()
{
    if (!plano_.principal.active())
        return;
    const QString caption = PegarNomeModulo();
    const ConfiguracaoGlobal& cfg = configuracaoGlobal();
    // The company code is read out of the table names: for code "0012" the balances name must have
    // "0012" from its third character, and the chart's name must have the chart code from its
    // fourth.
    if (saldos_.principal.tableName().mid(2, 4) != cfg.codigo.left(4) ||
        plano_.principal.tableName().mid(3, 4) != cfg.codigoPlanoDeContas.left(4)) {
        // Handles on another company's files: nothing is touched.
        MessageService::error(caption, QString::fromUtf8("Operação ilegal com o sistema operacional. Os saldos "
                                                         "não foram reconstruídos."));
        return;
    }
    const QString pasta = saldos_.principal.databaseName();
    const QString nome = saldos_.principal.tableName();
    const QString backup = "Sak" + cfg.codigo;
    const QString arquivoSaldos = saldos_.arquivo();
    const QString arquivoBackup = paradox::resolveFile(pasta, backup + ".db");

    // Use count and open state are remembered because the handles must be closed before the files
    // can be renamed. From here on, each way out has to call restaurar(), or the other users of
    // the balances would find the count at zero.
    const int usos = usoSaldos_;
    const bool estavamAbertos = saldos_.principal.active();
    usoSaldos_ = 0;
    saldos_.fechar();
    auto restaurar = [&] {
        usoSaldos_ = usos;
        // Closing in the other case matters too: the rebuild itself opens the balances, and they
        // were closed when it began.
        if (estavamAbertos)
            saldos_.abrir();
        else
            saldos_.fechar();
    };

    if (QFile::exists(arquivoBackup)) {
        // A backup newer than the balances is what an interrupted rebuild
        // left: the rebuild starts again from it. An older one would put old
        // values over the current ones.
        if (QFile::exists(arquivoSaldos) &&
            QFileInfo(arquivoBackup).lastModified() < QFileInfo(arquivoSaldos).lastModified()) {
            MessageService::error(caption, QString::fromUtf8("Problemas com o arquivo de saldos.\nO arquivo ") +
                                               arquivoBackup + QString::fromUtf8(" é mais antigo que ") +
                                               arquivoSaldos + QString::fromUtf8(": os saldos não foram reconstruídos."));
            restaurar();
            return;
        }
        // Balances found next to a newer backup are the partial result of the interrupted run;
        // they are dropped and filled again from the backup.
        rstApagar(pasta, nome);
    } else {
        // rstRenomear leaves all files under their old names on failure, so each retry starts from
        // the complete set.
        while (!rstRenomear(pasta, nome, backup)) {
            const MessageButton r = MessageService::question(
                caption,
                QString::fromUtf8("Problemas com o arquivo de saldos.\nNão foi possível corrigi-lo - arquivo em "
                                  "uso.\nTentar novamente?"),
                {MessageButton::Yes, MessageButton::No, MessageButton::Cancel}, MessageButton::Yes);
            // No and Cancel both give up, with the balances reopened if they were open before.
            if (r != MessageButton::Yes) {
                restaurar();
                return;
            }
        }
    }

    {
        // The inner block ends the backup table's life before its files are deleted below.
        ParadoxTable antigo(pasta, backup);
        antigo.setExclusive(true);
        antigo.open();
        if (AbrirArquivoSaldos(1, false, false)) {
            ParadoxTable& saldos = saldos_.principal;
            const QStringList chave{"Sl_Gp1", "Sl_Gp2", "Sl_Gra", "Sl_Cta"};
            const QStringList valores = rstValoresSaldo();
            for (antigo.first(); !antigo.eof(); antigo.next()) {
                QVariantList k;
                // A key field that an older layout lacks is searched as an empty string, so its
                // rows can still match new rows where that field is blank.
                for (const QString& c : chave)
                    k.append(antigo.hasField(c) ? antigo.value(c) : QVariant(QString()));
                // Old balances of an account with no row in the new table are left out.
                if (!saldos.locate(chave, k, true))
                    continue;
                saldos.edit();
                // Value fields the old layout lacks keep what the new row already holds.
                for (const QString& v : valores)
                    if (antigo.hasField(v))
                        saldos.setValue(v, antigo.value(v));
                saldos.post();
            }
        }
        antigo.close();
    }
    rstApagar(pasta, backup);
    // A backup left behind would normally be older than the new balances, and the next rebuild
    // would then refuse to run.
    if (QFile::exists(arquivoBackup))
        MessageService::warning(caption, QString::fromUtf8("Não foi possivel excluir o arquivo de Backup."));
    restaurar();
}

}  // namespace kv
