/*
 * Opens, creates, re-indexes and closes the accounting tables, with one AbrirArquivo method for
 * each table. Each method works out folder and file name from the current global configuration,
 * then acts on modo: 1 opens, 2 gives the table back, 3 rebuilds its indexes. Apart from the
 * apportionment table, a use counter pairs modes 1 and 2, so callers sharing the singleton must
 * balance them. A table is a pair of handles on one file, principal and pesquisa, the second
 * serving lookups. Creating a balances file reads the chart of accounts, and creating the debit
 * and credit file reads the companies. Standard exceptions end in these methods as a false result.
 */
#include "common/LocalAccountingTables.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FileInformation.h"
#include "common/FiscalBase.h"
#include "common/Formatting.h"
#include "common/LocalFiscalTables.h"
#include "common/ParadoxMaintenance.h"
#include "common/TEmpresaDados.h"
#include "platform/MessageService.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxWriteSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv {

using paradox::FieldDef;
using paradox::ParadoxError;
using paradox::ParadoxTable;

namespace {

// folder/name, or the existing entry whose name matches it without regard to case.
QString ctbSubPasta(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // Finds a folder written in other capitals, such as "CONTABIL" for "Contabil", where the file
    // system tells them apart. With no match the name is returned as given, ready to be created.
    for (const QString& e : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return dir.filePath(name);
}

// " D01:N C01:N ... D12:N C12:N" with the prefix.
QString ctbCamposMensais(const QString& prefixo)
{
    QString out;
    // Two numeric fields a month, 24 in all; "Sl_" starts with " Sl_D01:N Sl_C01:N". The leading
    // blank lets the result be appended directly to a field list.
    for (int mes = 1; mes <= 12; ++mes)
        out += QStringLiteral(" %1D%2:N %1C%2:N").arg(prefixo, StrZero(mes, 2));
    return out;
}

QList<FieldDef> ctbCampos(const QString& lista)
{
    // The Latin-1 bytes are a temporary that lives until the call returns, so the pointer must not
    // be kept beyond it.
    return CamposFiscais(lista.toLatin1().constData());
}

void ctbCriarPasta(const QString& pasta)
{
    if (QFileInfo(pasta).isDir()) {
        // A write stopped half-way (this program's or another's) is finished
        // or discarded before anything of the folder is looked at: whether a
        // table is there, its layout, its indexes.
        paradox::ParadoxWriteSet::recover(pasta);
        // The absolutePath of a folder's own QFileInfo is its parent, so the level above is
        // recovered as well.
        paradox::ParadoxWriteSet::recover(QFileInfo(pasta).absolutePath());
        return;
    }
    QString p = pasta;
    if (!CriarDiretorio(p))
        throw ParadoxError("Problemas na criação do diretório: " + pasta);
}

// Whether the main handle is pointed at another file than this one: the
// next call is then a first use of the new file.
bool ctbOutroArquivo(const TabelaContabil& t, const QString& pasta, const QString& nome)
{
    const ParadoxTable& p = t.principal;
    // A handle that was never pointed has no name; that is a first use already, not a change of
    // file.
    if (p.tableName().isEmpty())
        return false;
    // cleanPath makes "dados/" and "dados" equal. The folder is compared with regard to case, the
    // table name without.
    return QDir::cleanPath(p.databaseName()) != QDir::cleanPath(pasta) ||
           p.tableName().compare(nome, Qt::CaseInsensitive) != 0;
}

bool ctbFalha(const QString& caption, const QString& texto, const std::exception& e)
{
    // A ParadoxError supplies its text through message(); for other exceptions what() is read as
    // UTF-8. The result is false in every case, so a catch block can return the call directly.
    const auto* px = dynamic_cast<const ParadoxError*>(&e);
    MessageService::error(caption, texto + "\n" + (px ? px->message() : QString::fromUtf8(e.what())));
    return false;
}

// Mode 2's common part: one use given back, the table closed at the last.
void ctbLiberar(TabelaContabil& t, int& usos)
{
    // With two uses the first return leaves 1 and the table open, and the second closes it. A
    // return too many closes again and leaves 0, never a negative count.
    if (usos > 1) {
        --usos;
    } else {
        t.fechar();
        usos = 0;
    }
}

void ctbChecarIndices(ParadoxTable& tabela, int esperados, const QStringList& indices, const QString& pasta,
                      const QString& descricao)
{
    // Compares the number of indexes, not their definitions. The expected number must change
    // together with the matching indices list, or the indexes would be rebuilt at every check.
    if (ContarIndices(tabela) != esperados)
        RecriarIndices(tabela, indices, pasta, 1, descricao);
}

}  // namespace

void TabelaContabil::fechar()
{
    // The reverse of the order in abrir, where pesquisa is opened on the basis of principal.
    pesquisa.close();
    principal.close();
}

// Both handles are closed before they get the new folder and name, so open data and positions are
// lost. The exclusive flag is cleared too, leaving the handles ready for a shared open.
void TabelaContabil::apontar(const QString& pasta, const QString& nome)
{
    for (ParadoxTable* t : {&principal, &pesquisa}) {
        t->close();
        t->setExclusive(false);
        t->setDatabaseName(pasta);
        t->setTableName(nome);
    }
}

void TabelaContabil::abrir()
{
    // principal comes first because pesquisa is opened alongside it. A handle that is already
    // active is left alone, so repeated calls keep its position.
    if (!principal.active())
        principal.open();
    // Opened together, the two handles read the file once.
    if (!pesquisa.active())
        pesquisa.openAlongside(principal);
}

QString TabelaContabil::arquivo() const
{
    return principal.filePath();
}

LocalAccountingTables& LocalAccountingTables::instance()
{
    // Built at the first call and shared by the whole program, together with its handles and use
    // counters.
    static LocalAccountingTables tables;
    return tables;
}

LocalAccountingTables::LocalAccountingTables()
{
    ida_.setTableName("Ida");
}

QString LocalAccountingTables::folder() const
{
    // A folder set by setFolder wins; otherwise it is "Contabil" under the configured data folder,
    // looked up at each call.
    if (!folder_.isEmpty())
        return QDir::cleanPath(folder_);
    return ctbSubPasta(QDir::cleanPath(configuracaoGlobal().dados), QStringLiteral("Contabil"));
}

void LocalAccountingTables::setFolder(const QString& folder)
{
    // Stored only; an empty text brings back the configured folder. Open tables do not move at
    // this point: the methods work out their folder again at their next call.
    folder_ = folder;
}

QString LocalAccountingTables::pastaAno() const
{
    return ctbSubPasta(folder(), anoArquivo());
}

QString LocalAccountingTables::pastaPlanoContas() const
{
    // The setting is a text compared exactly with "True": the chart then lives in the year's
    // folder, one for each year, and otherwise in the accounting folder shared by all years.
    return configuracaoGlobal().planoDeContasPorExercicio == QLatin1String("True") ? pastaAno() : folder();
}

QString LocalAccountingTables::mesArquivo()
{
    // The period is month and year in six digits: 32024 becomes "032024", which gives month "03"
    // here and year "2024" in anoArquivo. Without the padding, the months before October would be
    // cut in the wrong place.
    return StrZero(configuracaoGlobal().mesAno, 6).left(2);
}

QString LocalAccountingTables::anoArquivo()
{
    return StrZero(configuracaoGlobal().mesAno, 6).mid(2, 4);
}

QString LocalAccountingTables::nomePlanoContas()
{
    return "PCa" + configuracaoGlobal().codigoPlanoDeContas;
}

QString LocalAccountingTables::nomeSaldos(bool consolidado)
{
    // The consolidated and the ordinary balances are two files of the same layout, side by side in
    // the year's folder.
    return (consolidado ? "SaC" : "Sa") + configuracaoGlobal().codigo;
}

QString LocalAccountingTables::nomeLancamentos()
{
    // One file a month: code "0001" in March gives "La000103", inside the folder of the year.
    return "La" + configuracaoGlobal().codigo + mesArquivo();
}

QString LocalAccountingTables::nomeCentroCusto()
{
    return "Cca" + configuracaoGlobal().codigo;
}

QString LocalAccountingTables::nomeSaldosCentroCusto()
{
    return "Sca" + configuracaoGlobal().codigo;
}

QString LocalAccountingTables::nomeDebitoCredito()
{
    // Carries no company code: one file in each year's folder serves all companies, with a row for
    // each.
    return QStringLiteral("Dca");
}

QString LocalAccountingTables::nomeRateioCentroCusto()
{
    return "Rcc" + configuracaoGlobal().codigo + mesArquivo();
}

QList<FieldDef> LocalAccountingTables::camposPlanoContas()
{
    // Also the yardstick for layoutAntigo: a field added here, or given another type or size,
    // makes existing charts go through conversion at their next first opening.
    return ctbCampos("Pl_Gp1:A5 Pl_Gp2:A2 Pl_Gra:A1 Pl_Cta:A5 Pl_Dig:A1 Pl_Des:A40 Pl_Ing:A40 Pl_Fin:A2 "
                     "Pl_Red:L Pl_Cus:L Pl_Lal:L Pl_Atv:L Pl_DRe:A15 Pl_SRF:A20 Pl_Bacen:A20");
}

QList<FieldDef> LocalAccountingTables::camposSaldos()
{
    // Seven fixed fields and 24 monthly ones. criarSaldos finds its columns by name, so those
    // names must stay in step with its copy list.
    return ctbCampos("Sl_Gp1:A5 Sl_Gp2:A2 Sl_Gra:A1 Sl_Cta:A5 Sl_Cus:A4 Sl_Dig:A1 Sl_Ant:N" +
                     ctbCamposMensais("Sl_"));
}

QList<FieldDef> LocalAccountingTables::camposLancamentos()
{
    // layoutAntigo checks existing files against this list too; a change here sends each older
    // monthly file through conversion when it is first opened.
    return ctbCampos("Lc_Reg:A7 Lc_Ter:A4 Lc_Lcm:L Lc_Ctr:A7 Lc_Lct:A7 Lc_Ide:A10 Lc_Dia:A2 Lc_His:A4 "
                     "Lc_Ds1:A40 Lc_Ds2:A40 Lc_Ds3:A40 Lc_Ds4:A40 Lc_Ds5:A40 Lc_Ds6:A40 Lc_Deb:A5 Lc_Cre:A5 "
                     "Lc_Vlr:N Lc_Vld:N Lc_Vlc:N Lc_Ccd:A4 Lc_Ccc:A4 Lc_Usu:A20 Lc_Dta:D Lc_Hrs:T Lc_Lan:I");
}

QList<FieldDef> LocalAccountingTables::camposCentroCusto()
{
    return ctbCampos("Cc_Grp:A9 Cc_Gra:A1 Cc_Cus:A4 Cc_Des:A40 Cc_DepDespesa:A5 Cc_DepDescr:A40 Cc_Job:A30 "
                     "Cc_Cli:A11 Cc_Prd:A11");
}

QList<FieldDef> LocalAccountingTables::camposSaldosCentroCusto()
{
    return ctbCampos("Sc_Grp:A9 Sc_Gra:A1 Sc_Cus:A4 Sc_Ant:N" + ctbCamposMensais("Sc_"));
}

QList<FieldDef> LocalAccountingTables::camposDebitoCredito()
{
    // Dc_Cod must stay first, because criarDebitoCredito writes the company code into column 0.
    return ctbCampos("Dc_Cod:A4" + ctbCamposMensais("Dc_"));
}

QList<FieldDef> LocalAccountingTables::camposRateioCentroCusto()
{
    return ctbCampos("Rcc_Reg:I Rcc_Codigo:I Rcc_CentCus:A4 Rcc_Perc:N Rcc_Valor:N");
}

QStringList LocalAccountingTables::indicesPlanoContas()
{
    // AbrirArquivoPlanoContas expects three indexes; adding or removing one here means changing
    // that number as well.
    return {"Pl_Gp1;Pl_Gp2;Pl_Gra;Pl_Cta", "Pl_Cta;Pl_Gra", "Pl_Des"};
}

QStringList LocalAccountingTables::indicesSaldos()
{
    return {"Sl_Gp1;Sl_Gp2;Sl_Gra;Sl_Cta;Sl_Cus", "Sl_Gp1;Sl_Gp2;Sl_Gra;Sl_Cta", "Sl_Cta;Sl_Cus"};
}

QStringList LocalAccountingTables::indicesLancamentos()
{
    // Ten entries, the number AbrirArquivoLancamentos compares with.
    return {"Lc_Reg", "Lc_Ter;Lc_Reg", "Lc_Ctr;Lc_Reg", "Lc_Lct", "Lc_Deb",
            "Lc_Cre", "Lc_Dia",        "Lc_Vlr",        "Lc_His", "Lc_Ds1"};
}

QStringList LocalAccountingTables::indicesCentroCusto()
{
    return {"Cc_Grp;Cc_Gra;Cc_Cus;", "Cc_Cus", "Cc_Des"};
}

QStringList LocalAccountingTables::indicesSaldosCentroCusto()
{
    return {"Sc_Grp;Sc_Gra;Sc_Cus"};
}

QStringList LocalAccountingTables::indicesDebitoCredito()
{
    return {"Dc_Cod"};
}

QStringList LocalAccountingTables::indicesRateioCentroCusto()
{
    return {"Rcc_Reg;Rcc_Codigo"};
}

// Old means that a wanted field is missing or has another type or size. Field names are compared
// without regard to case. Extra fields and a different order do not count, so a caller that cares
// about order must test it separately.
bool LocalAccountingTables::layoutAntigo(const QString& arquivo, const QList<FieldDef>& campos)
{
    const QList<FieldDef> have = paradox::readStructure(arquivo).fields;
    for (const FieldDef& want : campos) {
        auto it = std::find_if(have.begin(), have.end(), [&](const FieldDef& f) {
            return f.name.compare(want.name, Qt::CaseInsensitive) == 0;
        });
        if (it == have.end() || it->type != want.type || it->size != want.size)
            return true;
    }
    return false;
}

void LocalAccountingTables::criarPlanoContas(const QString& pasta, const QString& nome)
{
    ParadoxTable t(pasta, nome);
    t.setFieldDefs(camposPlanoContas());
    // Exclusive use covers the creation alone; the flag is cleared before the same handle goes on
    // to RecriarIndices.
    t.setExclusive(true);
    t.createTable();
    t.setExclusive(false);
    RecriarIndices(t, indicesPlanoContas(), pasta, 1, QStringLiteral("Plano de Contas"));
}

void LocalAccountingTables::criarSaldos(const QString& pasta, const QString& nome)
{
    // One empty row per account of the chart, the chart opened for it when
    // it was not open; written with the new file, so that no balances file
    // is ever seen without its accounts.
    const bool abriuPlano = usoPlano_ == 0;
    if (abriuPlano && !AbrirArquivoPlanoContas(1))
        throw ParadoxError("Problemas na abertura do arquivo de Plano de Contas.");
    const QList<FieldDef> campos = camposSaldos();
    const auto posicao = [&](const char* campo) {
        for (int i = 0; i < campos.size(); ++i)
            if (campos[i].name.compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
                return i;
        // The result is used directly as a row index, so each balance field in copiados has to
        // exist in camposSaldos.
        return -1;
    };
    static const char* const copiados[][2] = {{"Sl_Gp1", "Pl_Gp1"},
                                              {"Sl_Gp2", "Pl_Gp2"},
                                              {"Sl_Gra", "Pl_Gra"},
                                              {"Sl_Cta", "Pl_Cta"},
                                              {"Sl_Dig", "Pl_Dig"}};
    QList<paradox::Row> linhas;
    try {
        // The walk uses the lookup handle, which leaves the position of principal undisturbed.
        ParadoxTable& plano = plano_.pesquisa;
        plano.refreshIfChanged();
        for (plano.first(); !plano.eof(); plano.next()) {
            paradox::Row linha(campos.size());
            // Copies the account's key and its check digit field; cost centre, opening balance and
            // monthly columns are left as a new Row has them.
            for (const auto& [saldo, conta] : copiados)
                linha[posicao(saldo)] = plano.value(QLatin1String(conta));
            linhas.append(linha);
        }
        CriarTabelaIndexada(pasta, nome, campos, indicesSaldos(), QStringLiteral("Saldos Contabeis"), linhas);
    } catch (...) {
        // The use taken above is given back on the failing path as well, or the chart would stay
        // counted as open.
        if (abriuPlano)
            AbrirArquivoPlanoContas(2);
        throw;
    }
    if (abriuPlano)
        AbrirArquivoPlanoContas(2);
}

void LocalAccountingTables::criarLancamentos(const QString& pasta, const QString& nome)
{
    // Starts without rows, unlike the balances file, so no other table is needed.
    CriarTabelaIndexada(pasta, nome, camposLancamentos(), indicesLancamentos(), QString::fromUtf8("Lançamentos"));
}

bool LocalAccountingTables::AbrirArquivoPlanoContas(int modo)
{
    try {
        const QString pasta = pastaPlanoContas();
        const QString nome = nomePlanoContas();
        ctbCriarPasta(pasta);
        // After a change of company, year or chart the old uses no longer count, and the block
        // below points the handles at the new file.
        if (ctbOutroArquivo(plano_, pasta, nome))
            usoPlano_ = 0;
        if (usoPlano_ == 0) {
            plano_.apontar(pasta, nome);
            // Checked at the first use only, and the existence test comes first because
            // layoutAntigo reads the file. A refused conversion returns before the counter is
            // raised, so no use has to be given back.
            if (modo == 1 && QFile::exists(plano_.arquivo()) &&
                layoutAntigo(plano_.arquivo(), camposPlanoContas()) &&
                !ConverterArquivoPlanoContas({"Pl_Gp2", "Pl_Atv", "Pl_DRe", "Pl_SRF", "Pl_Bacen"}, nome, pasta))
                return false;
        }
        if (modo == 3) {
            RecriarIndices(plano_.principal, indicesPlanoContas(), pasta, 3, QStringLiteral("Plano de Contas"));
            return true;
        }
        if (modo == 2) {
            ctbLiberar(plano_, usoPlano_);
            return true;
        }
        // Any other mode does no more than prepare the folder and, with no uses counted, point the
        // handles.
        if (modo != 1)
            return true;
        ++usoPlano_;
        // A new file gets its indexes while it is created; only an existing one needs the count.
        if (!QFile::exists(plano_.arquivo()))
            criarPlanoContas(pasta, nome);
        else
            ctbChecarIndices(plano_.principal, 3, indicesPlanoContas(), pasta, QStringLiteral("Plano de Contas"));
        plano_.abrir();
        return true;
    } catch (const std::exception& e) {
        return ctbFalha(PegarNomeModulo(), "Problemas na abertura do arquivo de Plano de Contas.", e);
    }
}

bool LocalAccountingTables::AbrirArquivoSaldos(int modo, bool verificarSaldos, bool consolidado)
{
    try {
        const QString pasta = pastaAno();
        const QString nome = nomeSaldos(consolidado);
        ctbCriarPasta(pasta);
        // consolidado is part of the file name, so mode 2 must get the same value as the mode 1 it
        // answers; otherwise the handles move to the other balances file and the count starts
        // again.
        if (ctbOutroArquivo(saldos_, pasta, nome))
            usoSaldos_ = 0;
        // Read before apontar, which closes the handle, so it tells the state at the time of the
        // call.
        const bool estavaFechado = !saldos_.principal.active();
        if (usoSaldos_ == 0) {
            saldos_.apontar(pasta, nome);
            if (modo == 1 && QFile::exists(saldos_.arquivo())) {
                const QList<FieldDef> have = paradox::readStructure(saldos_.arquivo()).fields;
                // An earlier layout has the account as third field, where the current one has
                // Sl_Gra with the account fourth. layoutAntigo ignores order and would not notice;
                // the size test guards the access to index 2.
                const bool terceiroConta =
                    have.size() > 2 && have[2].name.compare("Sl_Cta", Qt::CaseInsensitive) == 0;
                if ((terceiroConta || layoutAntigo(saldos_.arquivo(), camposSaldos())) &&
                    !ConverterArquivoSaldos({"Sl_Gp2"}, nome, pasta))
                    return false;
            }
        }
        if (modo == 3) {
            RecriarIndices(saldos_.principal, indicesSaldos(), pasta, 3, QStringLiteral("Saldos Contabeis"));
            return true;
        }
        if (modo == 2) {
            ctbLiberar(saldos_, usoSaldos_);
            return true;
        }
        if (modo != 1)
            return true;
        ++usoSaldos_;
        // Creating the file may open the chart for a while; criarSaldos then gives that use back
        // itself.
        if (!QFile::exists(saldos_.arquivo()))
            criarSaldos(pasta, nome);
        else
            ctbChecarIndices(saldos_.principal, 3, indicesSaldos(), pasta, QStringLiteral("Saldos Contabeis"));
        saldos_.abrir();
        // With cost centres, balances are indexed by account and Sl_Cus, so one row for each
        // account can't be expected and the check is left out. It also needs an open chart to
        // compare with.
        if (estavaFechado && plano_.principal.active() &&
            configuracaoGlobal().centroDeCusto != QLatin1String("True") && verificarSaldos) {
            plano_.principal.refresh();
            // Compares totals only: 200 accounts against 198 balance rows start RecuperarSaldos,
            // while equal totals pass without a look at the accounts themselves.
            if (saldos_.principal.recordCount() != plano_.principal.recordCount())
                RecuperarSaldos();
        }
        return true;
    } catch (const std::exception& e) {
        return ctbFalha(PegarNomeModulo(), "Problemas na abertura do arquivo de Saldos.", e);
    }
}

bool LocalAccountingTables::AbrirArquivoLancamentos(int modo)
{
    try {
        const QString pasta = pastaAno();
        const QString nome = nomeLancamentos();
        ctbCriarPasta(pasta);
        // The same ending as the entries file: for "La000103" the copies looked for are
        // "K2000103.Db" and "K1000103.Db".
        const QString fim = configuracaoGlobal().codigo + mesArquivo() + ".Db";
        // The copies an interrupted conversion left, looked for only where a
        // conversion may follow: each look of a missing name lists the folder.
        const auto copia = [&](const char* prefixo) {
            return QFile::exists(paradox::resolveFile(pasta, QLatin1String(prefixo) + fim));
        };
        // The file follows the period at every call.
        lancamentos_.apontar(pasta, nome);
        const QString descricao = QString::fromUtf8("Lançamentos");
        const bool aConferir = usoLancamentos_ == 0 && modo == 1 && QFile::exists(lancamentos_.arquivo());
        const bool k2 = aConferir && copia("K2");
        // Ordered to save work: K1 is looked for only when there is no K2, and the structure is
        // read only when neither copy exists. Whether K2 was found is passed on to the conversion.
        if (aConferir && (k2 || copia("K1") || layoutAntigo(lancamentos_.arquivo(), camposLancamentos()))) {
            // Throws instead of returning false, so the user gets the message of the catch block
            // below.
            if (!ConverterArquivoLancamentos({"Lc_Usu", "Lc_Dta", "Lc_Hrs", "Lc_Lan"}, k2))
                throw ParadoxError(QString::fromUtf8("Problemas na conversão do arquivo ") + nome + ".");
            RecriarIndices(lancamentos_.principal, indicesLancamentos(), pasta, 1, descricao);
        }
        if (modo == 3) {
            RecriarIndices(lancamentos_.principal, indicesLancamentos(), pasta, 3, descricao);
            return true;
        }
        if (modo == 2) {
            // Nothing is left to close here, as apontar has closed both handles at the start of
            // the call; the count stops at 0.
            usoLancamentos_ = usoLancamentos_ > 1 ? usoLancamentos_ - 1 : 0;
            return true;
        }
        if (modo != 1)
            return true;
        ++usoLancamentos_;
        if (!QFile::exists(lancamentos_.arquivo())) {
            criarLancamentos(pasta, nome);
        } else if (ContarIndices(lancamentos_.principal) != 10 ||
                   !QFile::exists(paradox::resolveFile(pasta, nome + ".px"))) {
            RecriarIndices(lancamentos_.principal, indicesLancamentos(), pasta, 1, descricao);
        }
        lancamentos_.abrir();
        return true;
    } catch (const std::exception& e) {
        return ctbFalha(PegarNomeModulo(), QString::fromUtf8("Problemas na abertura do arquivo de Lançamentos!"),
                        e);
    }
}

bool LocalAccountingTables::AbrirArquivoCentroCusto(int modo)
{
    try {
        const QString pasta = folder();
        const QString nome = nomeCentroCusto();
        ctbCriarPasta(pasta);
        // While uses are counted the handles keep their file, even when the configuration has
        // changed. That is why the folder below is taken from the handle and not from pasta.
        if (usoCusto_ == 0)
            custos_.apontar(pasta, nome);
        const QString descricao = QStringLiteral("Centro de Custo");
        if (modo == 3) {
            RecriarIndices(custos_.principal, indicesCentroCusto(), custos_.principal.databaseName(), 3, descricao);
            return true;
        }
        if (modo == 2) {
            ctbLiberar(custos_, usoCusto_);
            return true;
        }
        if (modo != 1)
            return true;
        ++usoCusto_;
        // Runs at every mode 1, before the indexes are counted. No file is created in this method
        // itself, so the table has to be there once the conversion has succeeded.
        if (!ConverterArquivoCentroCusto())
            throw ParadoxError(QString::fromUtf8("Problemas na conversão do arquivo ") + nome + ".");
        ctbChecarIndices(custos_.principal, 3, indicesCentroCusto(), custos_.principal.databaseName(), descricao);
        custos_.abrir();
        return true;
    } catch (const std::exception&) {
        // Shows a fixed text without the cause, unlike the methods that report through ctbFalha.
        MessageService::error(QStringLiteral("Contabilidade"),
                              QStringLiteral("Problemas na abertura do arquivo de Centro de Custo."));
        return false;
    }
}

bool LocalAccountingTables::AbrirArquivoSaldosCentroCusto(int modo, bool)
{
    try {
        const QString pasta = pastaAno();
        const QString nome = nomeSaldosCentroCusto();
        ctbCriarPasta(pasta);
        if (usoSaldosCusto_ == 0)
            saldosCusto_.apontar(pasta, nome);
        const QString descricao = QStringLiteral("Saldos de Centro de Custo");
        // The folder the handle really points at; with uses still counted it can differ from the
        // pasta of the current year.
        const QString onde = saldosCusto_.principal.databaseName();
        if (modo == 3) {
            RecriarIndices(saldosCusto_.principal, indicesSaldosCentroCusto(), onde, 3, descricao);
            return true;
        }
        if (modo == 2) {
            ctbLiberar(saldosCusto_, usoSaldosCusto_);
            return true;
        }
        if (modo != 1)
            return true;
        ++usoSaldosCusto_;
        if (!QFile::exists(saldosCusto_.arquivo())) {
            // Created without rows, with its single index.
            CriarTabelaIndexada(onde, saldosCusto_.principal.tableName(), camposSaldosCentroCusto(),
                                indicesSaldosCentroCusto(), descricao);
        } else {
            ctbChecarIndices(saldosCusto_.principal, 1, indicesSaldosCentroCusto(), onde, descricao);
        }
        saldosCusto_.abrir();
        return true;
    } catch (const std::exception& e) {
        return ctbFalha(PegarNomeModulo(), "Problemas na abertura do arquivo de Saldos Centro Custo.", e);
    }
}

void LocalAccountingTables::criarDebitoCredito(const QString& pasta, const QString& nome,
                                               const QString& descricao)
{
    // One row per company of the base, and the working company's, written
    // with the new file: no totals file is ever seen without them.
    QStringList codigos;
    const auto acrescentar = [&codigos](const QString& codigo) {
        // Drops blank codes and repeated ones, compared without regard to case, so the working
        // company gets one row even when the base lists it too.
        if (!codigo.trimmed().isEmpty() && !codigos.contains(codigo, Qt::CaseInsensitive))
            codigos << codigo;
    };
    LocalFiscalTables& fiscal = LocalFiscalTables::instance();
    if (!fiscal.AbrirArquivoEmpresa(1))
        throw ParadoxError("Problemas na abertura do arquivo de Empresas.");
    ParadoxTable& empresas = *fiscal.tabelaEmpresa().principal();
    for (empresas.first(); !empresas.eof(); empresas.next())
        acrescentar(empresas.text("CECodEmp"));
    // The company table is given back once the codes are gathered, before the new file is written.
    fiscal.AbrirArquivoEmpresa(2);
    acrescentar(configuracaoGlobal().codigo);
    const QList<FieldDef> campos = camposDebitoCredito();
    QList<paradox::Row> linhas;
    for (const QString& codigo : std::as_const(codigos)) {
        paradox::Row linha(campos.size());
        // Column 0 is Dc_Cod; the monthly totals are left unset.
        linha[0] = codigo;
        linhas << linha;
    }
    CriarTabelaIndexada(pasta, nome, campos, indicesDebitoCredito(), descricao, linhas);
}

void LocalAccountingTables::acrescentarEmpresaDebitoCredito()
{
    // The working company's totals are posted whatever the base holds.
    const QString codigo = configuracaoGlobal().codigo;
    // A handle of its own, opened exclusively. It must therefore run while debitoCredito_ is
    // closed, which is why the caller does this before abrir and only at the first use.
    ParadoxTable t(debitoCredito_.principal.databaseName(), debitoCredito_.principal.tableName());
    t.setExclusive(true);
    t.open();
    try {
        // The row is added only when missing, so repeated openings do not duplicate the company.
        if (!codigo.trimmed().isEmpty() && !t.locate({"Dc_Cod"}, {codigo}, true)) {
            t.append();
            t.setValue("Dc_Cod", codigo);
            t.post();
        }
    } catch (...) {
        // Closed before the exception goes on, so that the exclusive use ends before the caller
        // handles the failure.
        t.close();
        throw;
    }
    t.close();
}

bool LocalAccountingTables::AbrirArquivoDebitoCredito(int modo)
{
    try {
        const QString pasta = pastaAno();
        const QString nome = nomeDebitoCredito();
        ctbCriarPasta(pasta);
        if (usoDebitoCredito_ == 0)
            debitoCredito_.apontar(pasta, nome);
        const QString descricao = QString::fromUtf8("Débito e Crédito");
        const QString onde = debitoCredito_.principal.databaseName();
        if (modo == 3) {
            RecriarIndices(debitoCredito_.principal, indicesDebitoCredito(), onde, 3, descricao);
            return true;
        }
        if (modo == 2) {
            ctbLiberar(debitoCredito_, usoDebitoCredito_);
            return true;
        }
        if (modo != 1)
            return true;
        // Taken before the counter goes up; later uses find the handles open and must skip the
        // exclusive step below.
        const bool primeiro = usoDebitoCredito_ == 0;
        ++usoDebitoCredito_;
        if (!QFile::exists(debitoCredito_.arquivo())) {
            criarDebitoCredito(onde, debitoCredito_.principal.tableName(), descricao);
        } else {
            ctbChecarIndices(debitoCredito_.principal, 1, indicesDebitoCredito(), onde, descricao);
            if (primeiro)
                acrescentarEmpresaDebitoCredito();
        }
        debitoCredito_.abrir();
        return true;
    } catch (const std::exception& e) {
        return ctbFalha(PegarNomeModulo(), QString::fromUtf8("Problemas na abertura do arquivo de Débitos e Créditos."),
                        e);
    }
}

bool LocalAccountingTables::AbrirArquivoRateioCentroCusto(int modo)
{
    try {
        const QString pasta = pastaAno();
        const QString nome = nomeRateioCentroCusto();
        // This table has no use counter: each mode 1 or 2 closes it whatever other callers are
        // doing, and for mode 2 that is the whole job.
        if (modo == 1 || modo == 2)
            rateio_.fechar();
        if (modo == 1) {
            ctbCriarPasta(pasta);
            rateio_.apontar(pasta, nome);
            if (!ConverterArquivoRateioCentroCusto())
                return false;
            // A missing file is not created and the result is still true, so true does not prove
            // that the table is open.
            if (QFile::exists(rateio_.arquivo()))
                rateio_.abrir();
        } else if (modo == 3) {
            // Works on the file the handles were last pointed at, so a mode 1 call has to come
            // first.
            RecriarIndices(rateio_.principal, {"Rcc_Reg;Rcc_CODIGO"}, rateio_.principal.databaseName(), 3,
                           QStringLiteral("Rateio por Cento de Custo"));
        }
        return true;
    } catch (const std::exception&) {
        // Fails without a message; telling the user is left to the caller.
        return false;
    }
}

void LocalAccountingTables::fecharTodas()
{
    // Closes whatever the counters say. A mode 2 that arrives later finds its counter at 0 and
    // leaves it there.
    for (TabelaContabil* t : {&plano_, &saldos_, &lancamentos_, &custos_, &saldosCusto_, &debitoCredito_, &rateio_})
        t->fechar();
    usoPlano_ = usoSaldos_ = usoLancamentos_ = usoCusto_ = usoSaldosCusto_ = usoDebitoCredito_ = 0;
}

bool LocalAccountingTables::LocalizarConta(const QString& conta)
{
    // Moves the lookup handle only, so the position of principal stays put. False means either
    // that the account was not found or that the chart is not open.
    return plano_.pesquisa.active() && plano_.pesquisa.locate({"Pl_Cta"}, {conta}, true);
}

bool LocalAccountingTables::LocalizarCentroCusto(const QString& centro)
{
    // The same rule as LocalizarConta: cost centres must have been opened with mode 1, or the
    // answer is false.
    return custos_.pesquisa.active() && custos_.pesquisa.locate({"Cc_Cus"}, {centro}, true);
}

TEmpresaDados& EmpresaDados()
{
    // One object for the whole program, built at the first call; what one caller changes through
    // the reference the others see.
    static TEmpresaDados dados;
    return dados;
}

}  // namespace kv
