/*
 * Posts entries into month tables and keeps the year's account balances, company totals and cost
 * centre balances in step with them, all under one write set. A month must be held through
 * abrirPeriodo() before anything is posted to it. postarLote() runs each batch between savepoints,
 * so a failure takes back its rows, sums and numbers together. Most balance movements wait in
 * PendingBalances until gravar() puts them on their rows and flushes the set; liberar() drops
 * whatever was not written. Apart from that, the months on disk are read once, to tell what an
 * identifier still has standing and to build its reversal.
 */
#include "accounting/PostagemContabil.h"

#include "accounting/HistoryTemplates.h"
#include "accounting/PendingBalances.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/LocalAccountingTables.h"
#include "platform/ParadoxTable.h"
#include "platform/ParadoxWriteSet.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kv::accounting {

using paradox::ParadoxTable;

namespace {

// How a reversal's history begins; a row whose first history line begins so
// is a reversal's (the stored line may have lost its accents).
const QString kAberturaEstorno = QString::fromUtf8("ESTORNO DA INTEGRAÇÃO DE ");
// Stops before the first accented letter, so it matches the opening with "ÇÃO" as well as with
// "CAO". It is in capitals because the stored line is upper-cased before the comparison.
const QString kMarcaEstorno = QStringLiteral("ESTORNO DA INTEGRA");

// Gives "Sl_D03" for the prefix "Sl_D" and month 3. The copies returned share the buffer of the
// text kept here, and PendingBalances::fieldOf() recognises a column by that buffer; a text built
// at each call would make it look the field up by name every time. The list is per thread, so it
// needs no lock.
QString mesColuna(const char* prefixo, int mes)
{
    // Asked at every side of every entry, of a few prefixes: each month's
    // name is made once.
    struct Feitas {
        QByteArray prefixo;
        std::array<QString, 12> meses;
    };
    thread_local std::vector<Feitas> feitas;
    if (mes < 1 || mes > 12)
        return QString::fromLatin1(prefixo) + StrZero(mes, 2);
    auto it =
        std::find_if(feitas.begin(), feitas.end(), [&](const Feitas& f) { return f.prefixo == prefixo; });
    if (it == feitas.end()) {
        Feitas f{QByteArray(prefixo), {}};
        for (int m = 1; m <= 12; ++m)
            f.meses[std::size_t(m - 1)] = QString::fromLatin1(prefixo) + StrZero(m, 2);
        feitas.push_back(std::move(f));
        it = feitas.end() - 1;
    }
    return it->meses[std::size_t(mes - 1)];
}

// March 2024 gives 202403. The keys sort in the order of the months, and dividing by 100 gives the
// year back, with the month as the remainder.
int chavePeriodo(const QDate& d)
{
    return d.year() * 100 + d.month();
}

// A text that is not a number counts as 0, and so does an empty table, which makes the caller's
// numbering begin at 1. The scan leaves the cursor at the table's end.
int maiorNumero(ParadoxTable& t, const QString& campo)
{
    int maior = 0;
    for (t.first(); !t.eof(); t.next())
        maior = std::max(maior, t.text(campo).trimmed().toInt());
    return maior;
}

}  // namespace

namespace {

// What the chart says of an account, read once a posting: the chart is
// only read while the run holds it.
struct ContaDoPlano {
    bool existe = false;
    // Pl_Gp1, Pl_Gp2, Pl_Gra, Pl_Dig and Pl_Cus; none for a field the chart
    // lacks, which fails where it is read, as the chart's own read would.
    std::array<std::optional<QVariant>, 5> campos;
    // In the same order as CampoPlano, whose values index both this list and campos.
    static constexpr std::array<const char*, 5> nomes = {"Pl_Gp1", "Pl_Gp2", "Pl_Gra", "Pl_Dig", "Pl_Cus"};
    const QVariant& campo(int i) const
    {
        // Also throws for an account that is not in the chart, as none of its fields were filled:
        // callers check existe first.
        if (!campos[std::size_t(i)])
            throw paradox::ParadoxError(
                QStringLiteral("Field '%1' not found.").arg(QLatin1String(nomes[std::size_t(i)])));
        return *campos[std::size_t(i)];
    }
};
enum CampoPlano { kGp1, kGp2, kGra, kDig, kCus };

}  // namespace

struct PostagemContabil::Ano {
    // These three point at tables owned by tabelas_, and the PendingBalances below keep references
    // to them, so a year must be destroyed before those tables are. The chart's handle is the
    // year's own.
    ParadoxTable* saldos = nullptr;
    ParadoxTable* debitoCredito = nullptr;
    ParadoxTable* saldosCusto = nullptr;
    std::unique_ptr<ParadoxTable> plano;
    QString empresa;
    // The month columns the entries move, written by gravar().
    std::unique_ptr<PendingBalances> saldosMovidos, totaisMovidos, custosMovidos;
    int porConta = 0, porContaCentro = 0, porGrau = 0, porEmpresa = 0, porCentro = 0, porGrauCentro = 0;
    QHash<QString, ContaDoPlano> contas;  // by account, case-folded
    // The upper degrees' balance rows an account's entries move, as the
    // searches found them while the balances held the rows they hold.
    struct GrausDaConta {
        // Never equal to a count of PendingBalances, which starts at 0, so an account met for the
        // first time has its degrees searched for.
        int geracao = -1;
        QList<int> linhas;
    };
    QHash<QString, GrausDaConta> grausDaConta;

    // Needs the three table pointers set, as it dereferences them. Each number that search()
    // returns means something only to the PendingBalances that gave it: porConta cannot be used on
    // totaisMovidos.
    void acompanhar(bool seteDigitos)
    {
        saldosMovidos = std::make_unique<PendingBalances>(*saldos);
        porConta = saldosMovidos->search({QStringLiteral("Sl_Cta")});
        porContaCentro = saldosMovidos->search({QStringLiteral("Sl_Cta"), QStringLiteral("Sl_Cus")});
        porGrau = saldosMovidos->search(
            seteDigitos
                ? QStringList{QStringLiteral("Sl_Gp1"), QStringLiteral("Sl_Gp2"), QStringLiteral("Sl_Gra")}
                : QStringList{QStringLiteral("Sl_Gp1"), QStringLiteral("Sl_Gra")});
        totaisMovidos = std::make_unique<PendingBalances>(*debitoCredito);
        porEmpresa = totaisMovidos->search({QStringLiteral("Dc_Cod")});
        custosMovidos = std::make_unique<PendingBalances>(*saldosCusto);
        porCentro = custosMovidos->search({QStringLiteral("Sc_Cus")});
        porGrauCentro = custosMovidos->search({QStringLiteral("Sc_Grp"), QStringLiteral("Sc_Gra")});
    }
    std::array<PendingBalances*, 3> movidos() const
    {
        return {saldosMovidos.get(), totaisMovidos.get(), custosMovidos.get()};
    }
    // An account missing from the chart is kept as well, with existe false, so it is looked up
    // only once. The reference points into the hash, and a later insertion may move it: use it
    // before asking for another account.
    const ContaDoPlano& contaDoPlano(const QString& conta)
    {
        const QString chave = conta.toCaseFolded();
        if (const auto it = contas.constFind(chave); it != contas.constEnd())
            return it.value();
        ContaDoPlano c;
        // The chart is searched without regard to case, which is why the hash key is case-folded:
        // both must agree on which texts are the same account.
        c.existe = plano->locate({QStringLiteral("Pl_Cta")}, {conta}, true);
        if (c.existe)
            for (std::size_t i = 0; i < c.campos.size(); ++i)
                if (plano->hasField(QLatin1String(ContaDoPlano::nomes[i])))
                    c.campos[i] = plano->value(QLatin1String(ContaDoPlano::nomes[i]));
        return contas.insert(chave, c).value();
    }
};

namespace {

// The fields an entry row fills, in the order postarLinha() fills them.
enum CampoLancamento {
    // The values index kNomesLancamento and Periodo::campos, so a new field goes at the same place
    // in both lists. kLcDs1 to kLcDs5 must stay consecutive, because postarLinha() reaches them as
    // kLcDs1 + i.
    kLcReg,
    kLcLct,
    kLcLcm,
    kLcCtr,
    kLcIde,
    kLcDia,
    kLcHis,
    kLcDs1,
    kLcDs2,
    kLcDs3,
    kLcDs4,
    kLcDs5,
    kLcDeb,
    kLcCre,
    kLcVlr,
    kLcVld,
    kLcVlc,
    kLcCcd,
    kLcCcc,
    kLcDta,
    kLcHrs,
    kCamposLancamento
};
const std::array<const char*, kCamposLancamento> kNomesLancamento = {
    "Lc_Reg", "Lc_Lct", "Lc_Lcm", "Lc_Ctr", "Lc_Ide", "Lc_Dia", "Lc_His",
    "Lc_Ds1", "Lc_Ds2", "Lc_Ds3", "Lc_Ds4", "Lc_Ds5", "Lc_Deb", "Lc_Cre",
    "Lc_Vlr", "Lc_Vld", "Lc_Vlc", "Lc_Ccd", "Lc_Ccc", "Lc_Dta", "Lc_Hrs"};

}  // namespace

struct PostagemContabil::Periodo {
    // The year and the tables are borrowed, from anos_ and tabelas_; a period must not outlive
    // them.
    Ano* ano = nullptr;
    ParadoxTable* lancamentos = nullptr;
    ParadoxTable* rateio = nullptr;
    int mes = 0;
    // Next numbers for Lc_Reg and Lc_Ctr. They are read from the table once, when the month is
    // held, and then counted here; postarLote() puts them back when a batch fails.
    int proximoRegistro = 1;
    int proximoLote = 1;
    // The entries table's field positions, looked up by name once.
    std::array<int, kCamposLancamento> campos{};

    // A field of the entry row being made; one the table lacks fails as
    // setting it by name does.
    void por(CampoLancamento c, const QVariant& v)
    {
        if (campos[c] >= 0)
            lancamentos->setValueAt(campos[c], v);
        else
            lancamentos->setValue(QLatin1String(kNomesLancamento[c]), v);
    }
};

PostagemContabil::PostagemContabil(const QString& grauAnalitico, bool seteDigitos)
    : grauAnalitico_(grauAnalitico), seteDigitos_(seteDigitos),
      conjunto_(std::make_unique<paradox::ParadoxWriteSet>())
{
}

PostagemContabil::~PostagemContabil()
{
    // Entries not yet written by gravar() are discarded here, not saved.
    liberar();
}

// One hook shared by all instances. postarLote() calls it, when set, with the index of the line
// about to be posted; reversal lines do not call it. An exception thrown from it rolls the batch
// back like any other failure.
std::function<void(int)>& PostagemContabil::antesDeCadaLinha()
{
    static std::function<void(int)> gancho;
    return gancho;
}

QString PostagemContabil::MensagemGrau(const QString& abertura, const QString& esperado,
                                       const QString& encontrado)
{
    return abertura + QString::fromUtf8(" Esperado grau \"") + esperado +
           QString::fromUtf8("\", encontrado grau \"") + encontrado + "\".";
}

void PostagemContabil::abrirJunto(Abertos& abertos, const QString& pasta, const QString& nome,
                                  const ParadoxTable& abridor)
{
    auto t = std::make_unique<ParadoxTable>(pasta, nome);
    const QString arquivo = t->filePath();
    // Nothing is gained for a file the run already holds, nor beside an opener that is closed or
    // stands on another file. In those cases segurar() finds no entry in abertos and uses the held
    // table or opens its own.
    if (tabelas_.count(arquivo) || !abridor.active() || abridor.filePath() != arquivo)
        return;
    try {
        t->openAlongside(abridor);
    } catch (const std::exception&) {
        // Held as any other when it is taken.
        return;
    }
    abertos[arquivo] = std::move(t);
}

// Returns the run's one handle for a file, holding it first if needed. Tables are kept by file
// path, so asking twice gives the same table. erro is filled only when the exclusive open fails,
// which is how abrirPeriodo() tells a table in use from other failures.
ParadoxTable& PostagemContabil::segurar(const QString& pasta, const QString& nome, QString& erro,
                                        Abertos* abertos)
{
    auto t = std::make_unique<ParadoxTable>(pasta, nome);
    const QString arquivo = t->filePath();
    if (auto it = tabelas_.find(arquivo); it != tabelas_.end())
        return *it->second;
    // Opened beside an opener's handle: held exclusive now that the openers
    // let go, or opened again as any other when another holder keeps it.
    if (abertos)
        if (auto it = abertos->find(arquivo); it != abertos->end()) {
            try {
                // Must come before the move: if it throws, t is still the fresh, closed handle
                // made above, and the ordinary exclusive open below takes over.
                it->second->holdExclusive();
                t = std::move(it->second);
            } catch (const std::exception&) {
            }
            abertos->erase(it);
        }
    if (!t->active()) {
        t->setExclusive(true);
        try {
            t->open();
        } catch (const std::exception&) {
            erro = QString::fromUtf8("Tabela ") + nome +
                   QString::fromUtf8(" em uso em outro lugar: lançamentos não efetuados.");
            throw;
        }
    }
    // Joining the write set before any change is what lets savepoints and rollbacks cover this
    // table.
    conjunto_->add(*t);
    // The reference stays good after the move below, since only the owning pointer moves into the
    // map and not the table itself.
    ParadoxTable& ref = *t;
    tabelas_.emplace(arquivo, std::move(t));
    return ref;
}

// Returns an empty text on success, also when the month is already held, and otherwise the message
// to show. emUso becomes true only when a table could not be opened for exclusive use.
QString PostagemContabil::abrirPeriodo(const QDate& data, bool* emUso)
{
    if (emUso)
        *emUso = false;
    const int chave = chavePeriodo(data);
    if (periodos_.count(chave))
        return {};
    ConfiguracaoGlobal& cfg = configuracaoGlobal();
    const int mesAnoAntes = cfg.mesAno;
    // Month and year in one number: March 2024 gives 32024. The earlier value is put back only
    // after the closing calls below, so opening and closing run under the same month.
    cfg.mesAno = data.month() * 10000 + data.year();
    LocalAccountingTables& t = LocalAccountingTables::instance();
    QString erro;
    // The openers create what is missing and mend old layouts and indexes;
    // the run then holds the files with handles of its own.
    // A year already held keeps its balances; only the month's entries are
    // new.
    const bool anoNovo = !anos_.count(data.year());
    // The first opener that fails stops the ones after it. The closing calls further down run
    // whatever the result, in reverse order.
    bool ok = t.AbrirArquivoPlanoContas(1);
    ok = ok && (!anoNovo || t.AbrirArquivoSaldos(1, true, false));
    ok = ok && t.AbrirArquivoLancamentos(1);
    ok = ok && (!anoNovo || t.AbrirArquivoCentroCusto(1));
    ok = ok && (!anoNovo || t.AbrirArquivoDebitoCredito(1));
    ok = ok && (!anoNovo || t.AbrirArquivoSaldosCentroCusto(1, true));
    ok = ok && t.AbrirArquivoRateioCentroCusto(1);
    const QString pastaAno = t.pastaAno();
    const QString pastaPlano = t.pastaPlanoContas();
    const QString pasta = t.folder();
    const QString saldos = LocalAccountingTables::nomeSaldos(),
                  lancamentos = LocalAccountingTables::nomeLancamentos(),
                  debitoCredito = LocalAccountingTables::nomeDebitoCredito(),
                  saldosCusto = LocalAccountingTables::nomeSaldosCentroCusto(),
                  centroCusto = LocalAccountingTables::nomeCentroCusto(),
                  planoNome = LocalAccountingTables::nomePlanoContas(),
                  rateio = LocalAccountingTables::nomeRateioCentroCusto();
    // The run's handles read the files beside the openers' handles, which
    // read them just now, before those let go: each file is read once.
    Abertos abertos;
    // The order matters here: the run's handles open while the openers still have the files, then
    // the openers close, and only afterwards does segurar() ask for exclusive use, which their
    // open handles would prevent.
    if (ok) {
        if (anoNovo) {
            abrirJunto(abertos, pastaAno, saldos, t.saldos().principal);
            abrirJunto(abertos, pastaAno, debitoCredito, t.debitoCredito().principal);
            abrirJunto(abertos, pastaAno, saldosCusto, t.saldosCusto().principal);
        }
        abrirJunto(abertos, pastaAno, lancamentos, t.lancamentos().principal);
        abrirJunto(abertos, pastaAno, rateio, t.rateio().principal);
    }
    t.AbrirArquivoRateioCentroCusto(2);
    if (anoNovo) {
        t.AbrirArquivoSaldosCentroCusto(2);
        t.AbrirArquivoDebitoCredito(2);
        t.AbrirArquivoCentroCusto(2);
    }
    t.AbrirArquivoLancamentos(2);
    // Closed only when the use count is down to zero, so that another user of the shared entries
    // table keeps it open.
    if (t.UsoLancamentos() == 0)
        t.lancamentos().fechar();
    if (anoNovo)
        t.AbrirArquivoSaldos(2);
    t.AbrirArquivoPlanoContas(2);
    cfg.mesAno = mesAnoAntes;
    if (!ok)
        return QString::fromUtf8("Problemas na abertura das tabelas contábeis do período ") +
               data.toString(QStringLiteral("MM/yyyy")) + ".";
    try {
        // The year enters anos_ only once its tables, chart and searches are all in place. An
        // exception on the way leaves no half-built year behind for conta() or gravar() to meet.
        auto it = anos_.find(data.year());
        if (it == anos_.end()) {
            auto a = std::make_unique<Ano>();
            a->saldos = &segurar(pastaAno, saldos, erro, &abertos);
            a->debitoCredito = &segurar(pastaAno, debitoCredito, erro, &abertos);
            a->saldosCusto = &segurar(pastaAno, saldosCusto, erro, &abertos);
            a->plano = std::make_unique<ParadoxTable>(pastaPlano, planoNome);
            // The run holds the chart open from its start: this handle reads
            // it again only when it changed since.
            a->plano->openAlongside(*t.TaPlanoPesq());
            a->empresa = cfg.codigo;
            a->acompanhar(seteDigitos_);
            it = anos_.emplace(data.year(), std::move(a)).first;
        }
        // Shared by all the years and only read by this class, so it is opened without exclusive
        // use and stays out of the write set. centroCadastrado() may have opened it already.
        if (!custos_) {
            custos_ = std::make_unique<ParadoxTable>(pasta, centroCusto);
            custos_->open();
        }
        auto p = std::make_unique<Periodo>();
        p->ano = it->second.get();
        p->mes = data.month();
        p->lancamentos = &segurar(pastaAno, lancamentos, erro, &abertos);
        // A field the table lacks gets a negative position, and Periodo::por() then sets it by
        // name so that the failure shows when the field is used.
        for (int c = 0; c < kCamposLancamento; ++c)
            p->campos[std::size_t(c)] =
                p->lancamentos->fieldIndex(QLatin1String(kNomesLancamento[std::size_t(c)]));
        {
            // The month's split table, keyed by entry and split row.
            ParadoxTable novo(pastaAno, rateio);
            // Has to exist before segurar() opens it. A split table already there is left as it
            // is.
            if (!novo.exists()) {
                novo.setFieldDefs(LocalAccountingTables::camposRateioCentroCusto());
                novo.createTable(2);
            }
        }
        p->rateio = &segurar(pastaAno, rateio, erro, &abertos);
        // Numbering goes on from the highest number stored: with "0000041" in the table, the next
        // entry is 42. The whole table is scanned, so the order of its rows does not matter.
        p->proximoRegistro = maiorNumero(*p->lancamentos, QStringLiteral("Lc_Reg")) + 1;
        p->proximoLote = maiorNumero(*p->lancamentos, QStringLiteral("Lc_Ctr")) + 1;
        periodos_.emplace(chave, std::move(p));
    } catch (const std::exception& e) {
        // erro is empty when something other than an exclusive open failed; the exception's own
        // text is returned then.
        if (emUso)
            *emUso = !erro.isEmpty();
        return erro.isEmpty() ? QString::fromUtf8(e.what()) : erro;
    }
    return {};
}

PostagemContabil::Periodo* PostagemContabil::periodo(const QDate& data)
{
    auto it = periodos_.find(chavePeriodo(data));
    // Asking for a month that was never held is a mistake of the caller and not a state of the
    // data, hence a logic_error.
    if (it == periodos_.end())
        throw std::logic_error("accounting period not held");
    return it->second.get();
}

// Tells whether an account exists and its grade. An empty account or a closed chart gives the
// default answer, not an exception. Once a year is held, the answer comes from that year's
// remembered accounts; before that, each call searches the chart.
SituacaoConta PostagemContabil::conta(const QString& conta) const
{
    SituacaoConta s;
    // Before the first period the run's own chart answers.
    ParadoxTable* tabela =
        anos_.empty() ? LocalAccountingTables::instance().TaPlanoPesq() : anos_.begin()->second->plano.get();
    if (!tabela->active() || conta.trimmed().isEmpty())
        return s;
    if (!anos_.empty()) {
        const ContaDoPlano& c = anos_.begin()->second->contaDoPlano(conta.trimmed());
        s.existe = c.existe;
        // Asked only of an existing account, since campo() throws for a field that was not filled.
        if (c.existe)
            s.grau = c.campo(kGra).toString().trimmed();
        return s;
    }
    ParadoxTable& plano = *tabela;
    if (!plano.locate({QStringLiteral("Pl_Cta")}, {conta.trimmed()}, true))
        return s;
    s.existe = true;
    s.grau = plano.text(QStringLiteral("Pl_Gra")).trimmed();
    return s;
}

// Can be asked before any month is held, as it opens the cost centre table itself. A table that
// does not exist yet means no centre is registered: it is not created here, and the next call
// looks again.
bool PostagemContabil::centroCadastrado(const QString& centro)
{
    if (!custos_) {
        LocalAccountingTables& t = LocalAccountingTables::instance();
        auto c = std::make_unique<ParadoxTable>(t.folder(), LocalAccountingTables::nomeCentroCusto());
        if (!c->exists())
            return false;
        c->open();
        // Kept only after the open succeeded, because the other methods take a non-null custos_ to
        // be open.
        custos_ = std::move(c);
    }
    return !centro.trimmed().isEmpty() &&
           custos_->locate({QStringLiteral("Cc_Cus")}, {centro.trimmed()}, true);
}

// Looks only in the entries of the date's own month, which must be held; estornoDeOutrosMeses()
// covers the others. The search moves the cursor of the entries table.
bool PostagemContabil::jaIntegrado(const QDate& data, const QString& identificador)
{
    return periodo(data)->lancamentos->locate({QStringLiteral("Lc_Ide")}, {identificador}, true);
}

// Reads each month on disk into two maps: anteriores_, the rows by upper-cased identifier, and
// bancoDoLote_, the bank's account of each batch. It is a snapshot taken once, on first need;
// entries that this object posts afterwards are not added to it.
void PostagemContabil::lerIntegracoesAnteriores()
{
    anterioresLidas_ = true;
    const QString codigo = configuracaoGlobal().codigo;
    const QDir contabil(LocalAccountingTables::instance().folder());
    const QRegularExpression ano(QStringLiteral("^\\d{4}$"));
    // The code is escaped so that a character with a meaning in patterns stands for itself. The
    // two captured digits are the month: "03" in the folder "2024" gives period 202403.
    const QRegularExpression nome("^La" + QRegularExpression::escape(codigo) + "(\\d\\d)\\.db$",
                                  QRegularExpression::CaseInsensitiveOption);
    // A write of two years' tables keeps its journal above them.
    paradox::ParadoxWriteSet::recover(contabil.path());
    for (const QString& pasta : contabil.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!ano.match(pasta).hasMatch())
            continue;
        const QDir dir(contabil.filePath(pasta));
        // The files are read here without a table's open: a write stopped
        // half-way is finished or discarded first, as an open would.
        paradox::ParadoxWriteSet::recover(dir.path());
        for (const QString& arquivo : dir.entryList(QDir::Files)) {
            const QRegularExpressionMatch m = nome.match(arquivo);
            if (!m.hasMatch())
                continue;
            const int periodo = pasta.toInt() * 100 + m.captured(1).toInt();
            paradox::TableData dados;
            try {
                dados = paradox::readTable(dir.filePath(arquivo));
            } catch (const std::exception&) {
                // A month that cannot be read holds nothing this check can undo.
                continue;
            }
            const auto campo = [&](const char* n) {
                for (int i = 0; i < dados.fields.size(); ++i)
                    if (dados.fields[i].name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                        return i;
                return -1;
            };
            const int ide = campo("Lc_Ide"), deb = campo("Lc_Deb"), cre = campo("Lc_Cre"),
                      vld = campo("Lc_Vld"), vlc = campo("Lc_Vlc"), lcm = campo("Lc_Lcm"),
                      ctr = campo("Lc_Ctr"), ds1 = campo("Lc_Ds1"), dta = campo("Lc_Dta"),
                      hrs = campo("Lc_Hrs");
            // Without one of these fields no reversal can be worked out, so the file is passed
            // over. History, date and time may be missing: the row is then not marked as a
            // reversal, or has no time of writing, which situacao() takes as old.
            if (ide < 0 || deb < 0 || cre < 0 || vld < 0 || vlc < 0 || lcm < 0 || ctr < 0)
                continue;
            for (const paradox::Row& r : std::as_const(dados.rows)) {
                LinhaAnterior l;
                l.periodo = periodo;
                l.lote = r.value(ctr).toString().trimmed();
                l.debito = r.value(deb).toString().trimmed();
                l.credito = r.value(cre).toString().trimmed();
                l.valorDebito = Decimal::fromDouble(r.value(vld).toDouble());
                l.valorCredito = Decimal::fromDouble(r.value(vlc).toDouble());
                // Marks a row of a multiple entry. Such a row may name one side only, its other
                // side being elsewhere in the batch.
                l.multiplo = r.value(lcm).toBool();
                if (ds1 >= 0)
                    l.estorno = r.value(ds1).toString().trimmed().toUpper().startsWith(kMarcaEstorno);
                if (dta >= 0 && hrs >= 0 && r.value(dta).toDate().isValid())
                    l.escrita = QDateTime(r.value(dta).toDate(), r.value(hrs).toTime());
                // A row with an identifier goes under it. A row without one, in a multiple entry,
                // is taken as the bank's line: batch "0000007" of March 2024 is kept under
                // "202403|0000007" with the bank's account and true when it was debited. If a
                // batch has several such rows, the last one read stays.
                const QString id = r.value(ide).toString().trimmed().toUpper();
                if (!id.isEmpty())
                    anteriores_[id] << l;
                else if (l.multiplo && !l.lote.isEmpty())
                    bancoDoLote_.insert(QString::number(periodo) + "|" + l.lote,
                                        {l.debito.isEmpty() ? l.credito : l.debito, !l.debito.isEmpty()});
            }
        }
    }
}

// Builds the lines that undo what an identifier has standing in months other than the date's. The
// result is empty when it was never posted elsewhere or when those entries already cancel out.
QList<LinhaPostagem> PostagemContabil::estornoDeOutrosMeses(const QDate& data, const QString& identificador,
                                                            QStringList* meses)
{
    if (!anterioresLidas_)
        lerIntegracoesAnteriores();
    const auto it = anteriores_.constFind(identificador.trimmed().toUpper());
    if (it == anteriores_.constEnd())
        return {};
    const int esteMes = chavePeriodo(data);
    QList<LinhaAnterior> outros;
    for (const LinhaAnterior& l : *it)
        if (l.periodo != esteMes)
            outros << l;
    return estornoDas(outros, identificador, meses);
}

// Says whether anything posted for the identifier still stands (viva) and whether all of it was
// written before the cancellation (anterior). The reversal is built only when both hold, so a
// caller must check anterior before using it.
PostagemContabil::SituacaoIdentificador PostagemContabil::situacao(const QString& identificador,
                                                                   const QDateTime& cancelamento)
{
    if (!anterioresLidas_)
        lerIntegracoesAnteriores();
    SituacaoIdentificador s;
    const auto it = anteriores_.constFind(identificador.trimmed().toUpper());
    if (it == anteriores_.constEnd())
        return s;
    // Whether anything is left, without the reversal itself: an entry
    // whose bank row went missing says so only when it is to be undone.
    std::map<QString, Decimal> saldo;
    // Debits count as positive and credits as negative: 100 debited by an entry and 100 credited
    // by its reversal leave zero on that account.
    for (const LinhaAnterior& l : *it) {
        if (!l.debito.isEmpty())
            saldo[l.debito] += l.valorDebito;
        if (!l.credito.isEmpty())
            saldo[l.credito] -= l.valorCredito;
        if (l.multiplo && (l.debito.isEmpty() || l.credito.isEmpty())) {
            const QString lote = QString::number(l.periodo) + "|" + l.lote;
            const QString banco = bancoDoLote_.value(lote).first;
            // The leading \x01 keeps a batch's bank part apart from the same account's own amounts
            // in this map. When the batch's bank row is unknown, the batch itself stands in for
            // the account, so this check does not throw as estornoDas() would.
            saldo[QStringLiteral("\x01") + (banco.isEmpty() ? lote : banco)] +=
                l.valorDebito - l.valorCredito;
        }
    }
    s.viva = std::any_of(saldo.begin(), saldo.end(), [](const auto& c) { return !c.second.isZero(); });
    if (!s.viva)
        return s;
    // The last entry written for it; one that does not say when it was
    // written counts as older than any cancellation.
    QDateTime ultima;
    for (const LinhaAnterior& l : *it)
        if (l.escrita.isValid() && (!ultima.isValid() || l.escrita > ultima))
            ultima = l.escrita;
    // Without a valid cancellation time nothing is undone. The comparison is strict, so an entry
    // written at the very moment of the cancellation does not count as earlier.
    s.anterior = cancelamento.isValid() && (!ultima.isValid() || ultima < cancelamento);
    if (s.anterior)
        s.estorno = estornoDas(*it, identificador, &s.meses);
    return s;
}

// Works on net amounts. If an expense was debited 100 in a batch whose bank row has no identifier,
// contas holds +100 for the expense and lotes +100 for the batch. The expense is then credited 100
// and the bank debited 100. An entry already reversed nets to zero and gives no line.
QList<LinhaPostagem> PostagemContabil::estornoDas(const QList<LinhaAnterior>& linhas,
                                                  const QString& identificador, QStringList* meses)
{
    // What is left of them on each account, and, for the rows of a multiple
    // entry that name one side only, the bank's part of their batch (a
    // single entry's row names the bank itself).
    std::map<QString, Decimal> contas, lotes;
    QStringList achados;
    for (const LinhaAnterior& l : linhas) {
        const QString mes = StrZero(l.periodo % 100, 2) + "/" + QString::number(l.periodo / 100);
        // The history names only months with original entries, each once, as in "03/2024"; months
        // that hold nothing but reversals are left out.
        if (!l.estorno && !achados.contains(mes))
            achados << mes;
        if (!l.debito.isEmpty())
            contas[l.debito] += l.valorDebito;
        if (!l.credito.isEmpty())
            contas[l.credito] -= l.valorCredito;
        if (l.multiplo && (l.debito.isEmpty() || l.credito.isEmpty()))
            lotes[QString::number(l.periodo) + "|" + l.lote] += l.valorDebito - l.valorCredito;
    }
    QList<LinhaPostagem> estorno;
    const QStringList historico = {kAberturaEstorno + achados.join(", ")};
    const auto lado = [&](const QString& conta, const Decimal& v, const QString& id) {
        LinhaPostagem p;
        // The sign picks the side: above zero the account is debited, otherwise credited. The
        // values themselves are always stored positive.
        p.valor = v.abs();
        (v.sign() > 0 ? p.debito : p.credito) = conta;
        (v.sign() > 0 ? p.valorDebito : p.valorCredito) = v.abs();
        p.historico = historico;
        p.identificador = id;
        estorno << p;
    };
    for (const auto& [conta, v] : contas)
        if (!v.isZero())
            lado(conta, -v, identificador);
    // The batches' bank parts on their bank accounts: an entry and its
    // reversal are two batches whose parts cancel out on the account.
    std::map<QString, Decimal> bancos;
    for (const auto& [lote, v] : lotes) {
        if (v.isZero())
            continue;
        const auto banco = bancoDoLote_.value(lote);
        // Without the bank's account the reversal would have one side only, so nothing is returned
        // rather than an unbalanced batch.
        if (banco.first.isEmpty())
            throw std::runtime_error(
                (QString::fromUtf8("Lançamento de outro mês sem a linha do banco: ") + identificador)
                    .toStdString());
        bancos[banco.first] += v;
    }
    // Not negated: the excess of debits on the identified rows equals what the bank was credited,
    // so the same sign already puts it back. The identifier stays empty so that a later reading
    // takes this row as the bank's line of the reversal's batch.
    for (const auto& [banco, v] : bancos)
        if (!v.isZero())
            lado(banco, v, QString());
    // meses is left untouched when there is nothing to reverse.
    if (meses && !estorno.isEmpty())
        *meses = achados;
    return estorno;
}

// False whenever the setting is not exactly "True", whatever the chart says. The account is used
// as given, so callers pass it trimmed.
bool PostagemContabil::usaCentroCusto(const QString& conta) const
{
    if (configuracaoGlobal().centroDeCusto != QLatin1String("True"))
        return false;
    ParadoxTable* tabela =
        anos_.empty() ? LocalAccountingTables::instance().TaPlanoPesq() : anos_.begin()->second->plano.get();
    if (!tabela->active())
        return false;
    if (!anos_.empty()) {
        const ContaDoPlano& c = anos_.begin()->second->contaDoPlano(conta);
        return c.existe && c.campo(kCus).toBool();
    }
    ParadoxTable& plano = *tabela;
    return plano.locate({QStringLiteral("Pl_Cta")}, {conta}, true) &&
           plano.value(QStringLiteral("Pl_Cus")).toBool();
}

// Posts the lines as one unit: either all of them and the reversal stay, or none does and the
// exception goes on to the caller. The month must be held already. Nothing reaches the files for
// good until gravar().
void PostagemContabil::postarLote(const QDate& data, const QList<LinhaPostagem>& linhas, bool multiplo,
                                  const QList<LinhaPostagem>& estornoAntes)
{
    Periodo& p = *periodo(data);
    const int registro = p.proximoRegistro, lote = p.proximoLote;
    // Two kinds of savepoint are needed: the write set's covers rows changed in the tables, while
    // those of the three PendingBalances cover sums that exist only in memory.
    const int sp = conjunto_->savepoint();
    std::array<int, 3> marcas{};
    const std::array<PendingBalances*, 3> movidos = p.ano->movidos();
    for (std::size_t i = 0; i < movidos.size(); ++i)
        marcas[i] = movidos[i]->savepoint();
    try {
        // The reversal is always a batch of its own, numbered before the entry. With 12 as the
        // next number, the reversal becomes "0000012" and a multiple entry "0000013"; a single
        // entry takes no batch number at all.
        if (!estornoAntes.isEmpty()) {
            const QString numeroEstorno = StrZero(p.proximoLote++, 7);
            for (const LinhaPostagem& l : estornoAntes)
                postarLinha(p, data, l, numeroEstorno);
        }
        const QString numero = multiplo ? StrZero(p.proximoLote++, 7) : QString();
        for (int i = 0; i < linhas.size(); ++i) {
            if (antesDeCadaLinha())
                antesDeCadaLinha()(i);
            postarLinha(p, data, linhas[i], numero);
        }
        conjunto_->release(sp);
        for (std::size_t i = 0; i < movidos.size(); ++i)
            movidos[i]->release(marcas[i]);
    } catch (...) {
        // rollbackTo() leaves the savepoint open, so release() has to follow, or it would stay
        // under the next batch.
        conjunto_->rollbackTo(sp);
        conjunto_->release(sp);
        // The rows the batch appended went with it.
        for (std::size_t i = 0; i < movidos.size(); ++i) {
            movidos[i]->rollbackTo(marcas[i]);
            movidos[i]->release(marcas[i]);
            // A remembered search may still point at a row that the rollback removed. This also
            // makes the degree rows kept in grausDaConta out of date.
            movidos[i]->forgetFound();
        }
        p.proximoRegistro = registro;
        p.proximoLote = lote;
        throw;
    }
}

// Writes one entry row, moves its balances and then its split rows. It does not clean up after a
// failure: postarLote() takes back the half-made row, the sums and the number used.
void PostagemContabil::postarLinha(Periodo& p, const QDate& data, const LinhaPostagem& l, const QString& lote)
{
    ParadoxTable& t = *p.lancamentos;
    const QString numero = StrZero(p.proximoRegistro++, 7);
    std::array<QString, 5> historico;
    // A line with fewer than five history texts gives empty ones here, since value() returns an
    // empty string past the end.
    for (int i = 0; i < 5; ++i)
        historico[std::size_t(i)] = l.historico.value(i);
    historico = AjustarLinhasHistorico(historico);
    t.append();
    p.por(kLcReg, numero);
    p.por(kLcLct, numero);
    // An empty batch number means a single entry. lerIntegracoesAnteriores() later relies on this
    // flag to know that a missing side is to be found elsewhere in the batch.
    p.por(kLcLcm, !lote.isEmpty());
    if (!lote.isEmpty())
        p.por(kLcCtr, lote);
    if (!l.identificador.isEmpty())
        p.por(kLcIde, l.identificador.left(10));
    p.por(kLcDia, StrZero(data.day(), 2));
    p.por(kLcHis, l.codigoHistorico.left(4));
    for (int i = 0; i < 5; ++i)
        p.por(CampoLancamento(kLcDs1 + i), historico[std::size_t(i)].left(40));
    p.por(kLcDeb, l.debito);
    p.por(kLcCre, l.credito);
    p.por(kLcVlr, l.valor.toDouble());
    p.por(kLcVld, l.valorDebito.toDouble());
    p.por(kLcVlc, l.valorCredito.toDouble());
    p.por(kLcCcd, l.centroDebito);
    p.por(kLcCcc, l.centroCredito);
    // When it was written: a settlement cancelled after it is undone by the
    // next run.
    const QDateTime agora = escritaEm_.isValid() ? escritaEm_ : QDateTime::currentDateTime();
    p.por(kLcDta, agora.date());
    p.por(kLcHrs, agora.time());
    // Comes before the post, so an account or cost centre that cannot be moved stops the entry
    // while its row is still being made.
    atualizarSaldos(*p.ano, p.mes, l);
    t.post();
    // After the post, as the split rows refer to the number of an entry that is then in place.
    for (const RateioPostagem& r : l.rateios)
        gravarRateio(p, numero, l, r);
}

void PostagemContabil::gravarRateio(Periodo& p, const QString& registro, const LinhaPostagem& l,
                                    const RateioPostagem& r)
{
    ParadoxTable& t = *p.rateio;
    // The split table is searched and filled with the number as an integer, so entry "0000042" is
    // 42 here.
    const int reg = registro.toInt();
    // A second pass of the same entry and split row replaces it.
    if (t.locate({QStringLiteral("Rcc_Reg"), QStringLiteral("Rcc_Codigo")}, {reg, r.codigo}))
        t.deleteRecord();
    t.append();
    t.setValue(QStringLiteral("Rcc_Reg"), reg);
    t.setValue(QStringLiteral("Rcc_Codigo"), r.codigo);
    t.setValue(QStringLiteral("Rcc_CentCus"), r.centro);
    t.setValue(QStringLiteral("Rcc_Perc"), r.percentual.toDouble());
    t.setValue(QStringLiteral("Rcc_Valor"), r.valor.toDouble());
    t.post();
    // The split moves the cost centre's rows of the accounts; the entry
    // itself already moved their totals, degrees and the company's totals.
    somarRateio(*p.ano, p.mes, l.debito.trimmed(), r.centro, r.valor, true);
    somarRateio(*p.ano, p.mes, l.credito.trimmed(), r.centro, r.valor, false);
}

void PostagemContabil::somarRateio(Ano& a, int mes, const QString& conta, const QString& centro,
                                   const Decimal& v, bool debito)
{
    if (conta.isEmpty() || centro.isEmpty() || !usaCentroCusto(conta))
        return;
    const QString coluna = mesColuna(debito ? "Sl_D" : "Sl_C", mes);
    // A row already there takes the value in memory. A missing one is appended with the value in
    // it, so the two ways must never both run for the same movement.
    if (const int linha = a.saldosMovidos->find(a.porContaCentro, {conta, centro}); linha >= 0) {
        a.saldosMovidos->add(linha, coluna, v);
        return;
    }
    anexarSaldo(a, conta, centro, coluna, v);
}

// Appends a balance row straight to the table, with v as the starting value of its month column:
// the caller must not add v again. Later movements are summed in memory on top, so a row begun
// with 100 and moved by 50 holds 150 after gravar(). Throws, before touching the table, when the
// chart lacks the account, since the group and grade come from there.
void PostagemContabil::anexarSaldo(Ano& a, const QString& conta, const QString& centro, const QString& coluna,
                                   const Decimal& v)
{
    const ContaDoPlano& c = a.contaDoPlano(conta);
    if (!c.existe)
        throw std::runtime_error(
            ("Conta " + conta + QString::fromUtf8(" não encontrada no plano de contas.")).toStdString());
    ParadoxTable& s = *a.saldos;
    s.append();
    s.setValue(QStringLiteral("Sl_Gp1"), c.campo(kGp1));
    s.setValue(QStringLiteral("Sl_Gp2"), c.campo(kGp2));
    s.setValue(QStringLiteral("Sl_Gra"), c.campo(kGra));
    s.setValue(QStringLiteral("Sl_Dig"), c.campo(kDig));
    s.setValue(QStringLiteral("Sl_Cta"), conta);
    if (!centro.isEmpty())
        s.setValue(QStringLiteral("Sl_Cus"), centro);
    s.setValue(coluna, v.toDouble());
    s.post();
    // The searches may find the new row first now.
    a.saldosMovidos->forgetFound();
}

void PostagemContabil::atualizarSaldos(Ano& a, int mes, const LinhaPostagem& l)
{
    // The two sides go first because they may append an account's balance row, and the company's
    // totals below count only accounts that have one.
    atualizarLado(a, mes, l.debito.trimmed(), l.centroDebito.trimmed(), l.valorDebito, true);
    atualizarLado(a, mes, l.credito.trimmed(), l.centroCredito.trimmed(), l.valorCredito, false);
    // The company's totals of the month, for the accounts the balances hold.
    const QString contaCredito = l.credito.trimmed(), contaDebito = l.debito.trimmed();
    // Each side is judged on its own, so an entry with one known account still moves that side's
    // total.
    const bool credito = !contaCredito.isEmpty() && a.saldosMovidos->find(a.porConta, {contaCredito}) >= 0;
    const bool debito = !contaDebito.isEmpty() && a.saldosMovidos->find(a.porConta, {contaDebito}) >= 0;
    if (credito || debito) {
        PendingBalances& totais = *a.totaisMovidos;
        int linha = totais.find(a.porEmpresa, {a.empresa});
        if (linha < 0) {
            ParadoxTable& dc = *a.debitoCredito;
            dc.append();
            dc.setValue(QStringLiteral("Dc_Cod"), a.empresa);
            dc.post();
            // The failed search was remembered as -1; without this the next find() would give the
            // same answer although the row now exists.
            totais.forgetFound();
            linha = totais.find(a.porEmpresa, {a.empresa});
            // A code the field cuts is not found again: the row just posted
            // is the one moved.
            if (linha < 0)
                linha = totais.current();
        }
        if (credito)
            totais.add(linha, mesColuna("Dc_C", mes), l.valorCredito);
        if (debito)
            totais.add(linha, mesColuna("Dc_D", mes), l.valorDebito);
    }
    if (configuracaoGlobal().centroDeCusto == QLatin1String("True")) {
        atualizarCentroCusto(a, mes, l.centroDebito.trimmed(), l.valorDebito, true);
        atualizarCentroCusto(a, mes, l.centroCredito.trimmed(), l.valorCredito, false);
    }
}

// Moves one side of an entry on the account's own rows and then on the upper degrees. Accounts
// with cost centres have missing rows appended; for other accounts a missing row is passed over,
// though their degrees still move.
void PostagemContabil::atualizarLado(Ano& a, int mes, const QString& conta, const QString& centro,
                                     const Decimal& v, bool debito)
{
    if (conta.isEmpty())
        return;
    PendingBalances& s = *a.saldosMovidos;
    const QString coluna = mesColuna(debito ? "Sl_D" : "Sl_C", mes);
    if (usaCentroCusto(conta)) {
        // The (account, cost centre) row and the account's total row,
        // appended from the chart when missing.
        const QStringList centros =
            centro.isEmpty() ? QStringList{QString()} : QStringList{centro, QString()};
        for (const QString& cc : centros) {
            int linha = -1;
            if (cc.isEmpty()) {
                linha = s.find(a.porConta, {conta});
                // The search by account alone gives the first row, which may belong to a centre.
                // Such a row must not take the total's value, so the total row counts as missing.
                if (linha >= 0 && !s.keyText(linha, QStringLiteral("Sl_Cus")).trimmed().isEmpty())
                    linha = -1;
            } else {
                linha = s.find(a.porContaCentro, {conta, cc});
            }
            if (linha < 0) {
                anexarSaldo(a, conta, cc, coluna, v);
            } else {
                s.add(linha, coluna, v);
            }
        }
    } else if (const int linha = s.find(a.porConta, {conta}); linha >= 0) {
        s.add(linha, coluna, v);
    }
    atualizarGraus(a, mes, conta, v, debito);
}

// Adds the value to the balance rows of every grade above the account. The rows found are kept for
// each account, so later entries skip the searches until a row is appended or a batch is rolled
// back. A grade without a row is passed over, but an account missing from the chart throws.
void PostagemContabil::atualizarGraus(Ano& a, int mes, const QString& conta, const Decimal& v, bool debito)
{
    const ContaDoPlano& c = a.contaDoPlano(conta);
    if (!c.existe)
        throw std::runtime_error((QString::fromUtf8("Problemas na Atualização dos graus inferior a ") +
                                  grauAnalitico_ + ". Conta de " + (debito ? "Debito " : "Credito ") + conta +
                                  ".")
                                     .toStdString());
    PendingBalances& s = *a.saldosMovidos;
    // The month column's place, found at the first degree's row moved and
    // taken for the others.
    int coluna = -1;
    const auto somar = [&](int linha) {
        if (coluna < 0)
            coluna = s.column(mesColuna(debito ? "Sl_D" : "Sl_C", mes));
        s.add(linha, coluna, v);
    };
    Ano::GrausDaConta& graus = a.grausDaConta[conta];
    // An equal count means that no row came or went since the list was made, so its indexes are
    // still what find() would give.
    if (graus.geracao == s.geracao()) {
        for (const int linha : std::as_const(graus.linhas))
            somar(linha);
        return;
    }
    // Read only here: an account whose group fields fail never has its
    // degrees kept.
    const QString g = c.campo(kGp1).toString().trimmed().leftJustified(5, QLatin1Char('0'), true);
    const QString h = c.campo(kGp2).toString().trimmed();
    // Kept only once every degree was found and moved.
    graus = Ano::GrausDaConta{};
    // Each upper degree's row by its group (and sub-group) and grade.
    auto grau = [&](const QString& gp1, const QString& gp2, int nivel) {
        const QString gra = QString::number(nivel);
        const int linha =
            s.find(a.porGrau, seteDigitos_ ? QStringList{gp1, gp2, gra} : QStringList{gp1, gra});
        if (linha >= 0) {
            somar(linha);
            graus.linhas << linha;
        }
        return linha >= 0;
    };
    const QString zeros = QStringLiteral("00");
    // With group "12345" and sub-group "67", seven digits move 12345/67 at grade 5, 12345/00 at 4,
    // 12300/00 at 3, 12000/00 at 2 and 10000/00 at 1. Otherwise the sub-group plays no part and
    // grade 4 is the group itself.
    if (seteDigitos_) {
        grau(g, h, 5);
        grau(g, zeros, 4);
    } else {
        grau(g, QString(), 4);
    }
    grau(g.left(3) + "00", zeros, 3);
    if (!grau(g.left(2) + "000", zeros, 2)) {
        // The nearest lower degree-2 group of the same first digit.
        const QChar d2 = g.at(1);
        // For "14000" without a row, this tries "13000", "12000" and "11000" and stops at the
        // first one found, so at most one grade 2 row is moved. A second digit of 0 or 1 leaves
        // nothing to try.
        if (d2.isDigit())
            for (int j = d2.digitValue() - 1; j >= 1; --j)
                if (grau(g.left(1) + QString::number(j) + "000", zeros, 2))
                    break;
    }
    grau(g.left(1) + "0000", zeros, 1);
    // Set last: if a move above throws, the count stays at -1 and the next entry searches again
    // instead of using a partial list.
    graus.geracao = s.geracao();
}

// Moves a cost centre's own row and its three upper grades. Missing rows are passed over, but a
// centre that is not registered throws; the value already added to its own row is then taken back
// by the rollback in postarLote().
void PostagemContabil::atualizarCentroCusto(Ano& a, int mes, const QString& centro, const Decimal& v,
                                            bool debito)
{
    if (centro.isEmpty() || !a.saldosCusto)
        return;
    PendingBalances& sc = *a.custosMovidos;
    const QString coluna = mesColuna(debito ? "Sc_D" : "Sc_C", mes);
    if (const int linha = sc.find(a.porCentro, {centro}); linha >= 0)
        sc.add(linha, coluna, v);
    if (!custos_ || !custos_->locate({QStringLiteral("Cc_Cus")}, {centro}, true))
        throw std::runtime_error(
            (QString::fromUtf8("Problemas na Atualização dos graus inferior a 4. Centro de custo de ") +
             (debito ? QString::fromUtf8("débito ") : QString::fromUtf8("crédito ")) + centro +
             QString::fromUtf8(" não cadastrado."))
                .toStdString());
    // The group is brought to nine characters, as "12" to "120000000", so that the cuts below have
    // a fixed length. Group "123456789" moves 123456789 at grade 3, 123456000 at 2 and 123000000
    // at 1.
    const QString grupo =
        custos_->text(QStringLiteral("Cc_Grp")).trimmed().leftJustified(9, QLatin1Char('0'), true);
    const QList<std::pair<QString, QString>> graus = {
        {grupo, "3"}, {grupo.left(6) + "000", "2"}, {grupo.left(3) + "000000", "1"}};
    for (const auto& [grp, gra] : graus)
        if (const int linha = sc.find(a.porGrauCentro, {grp, gra}); linha >= 0)
            sc.add(linha, coluna, v);
}

// Must be called for posted entries to last. It can be called again after more entries: only what
// moved since the last successful call is added.
void PostagemContabil::gravar()
{
    // The month columns the entries moved go on their rows first, every
    // table's or none.
    const int sp = conjunto_->savepoint();
    try {
        // write() keeps the sums, so if one table fails, the rollback takes back the rows already
        // moved and a new attempt adds each sum once.
        for (const auto& [ano, a] : anos_)
            for (PendingBalances* m : a->movidos())
                m->write();
        conjunto_->release(sp);
    } catch (...) {
        conjunto_->rollbackTo(sp);
        conjunto_->release(sp);
        throw;
    }
    // Cleared only after every table of every year took its sums, and before the flush: the
    // amounts are on the rows by now, and sums still kept would be added a second time by the next
    // call.
    for (const auto& [ano, a] : anos_)
        for (PendingBalances* m : a->movidos())
            m->written();
    conjunto_->flush();
}

// Compares, for each month held, the debits and credits on every account's total row with the sum
// of that month's entries, and returns one text per difference. It reads the tables, not the sums
// waiting in memory, so it belongs after gravar(). Only accounts with a total row are compared; an
// account that has entries but no such row is not reported.
QStringList PostagemContabil::conferirSaldos()
{
    QStringList achados;
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    // A field's position, read once a table; a field the table lacks fails
    // as reading it by name does.
    const auto posicao = [](ParadoxTable& t, const QString& nome) {
        const int i = t.fieldIndex(nome);
        // Called only for the exception it raises; its result is not used.
        if (i < 0)
            t.value(nome);
        return i;
    };
    // The months of a year are checked in one pass over its balances, each
    // month's findings kept apart and given in the months' order.
    for (auto ano = periodos_.begin(); ano != periodos_.end();) {
        auto fim = ano;
        // Takes the run of months that share one year's tables: 202411, 202412 and 202501 make two
        // groups, so each year's balances are read once.
        while (fim != periodos_.end() && fim->second->ano == ano->second->ano)
            ++fim;
        struct Mes {
            int chave = 0;
            int mes = 0;
            // Looked up for every balance row of the year, twice.
            QHash<QString, Decimal> debitos, creditos;
            std::array<int, 2> colunas{};
            QStringList achados;
        };
        std::vector<Mes> meses;
        for (auto it = ano; it != fim; ++it) {
            Mes m;
            m.chave = it->first;
            m.mes = it->second->mes;
            ParadoxTable& l = *it->second->lancamentos;
            l.first();
            // A month without entries skips the field lookup and keeps empty sums; a balance other
            // than zero in that month is then reported.
            if (!l.eof()) {
                const int deb = posicao(l, QStringLiteral("Lc_Deb")),
                          cre = posicao(l, QStringLiteral("Lc_Cre")),
                          vld = posicao(l, QStringLiteral("Lc_Vld")),
                          vlc = posicao(l, QStringLiteral("Lc_Vlc"));
                for (; !l.eof(); l.next()) {
                    const QString d = l.valueAt(deb).toString().trimmed(),
                                  c = l.valueAt(cre).toString().trimmed();
                    if (!d.isEmpty())
                        m.debitos[d] += Decimal::fromDouble(l.valueAt(vld).toDouble());
                    if (!c.isEmpty())
                        m.creditos[c] += Decimal::fromDouble(l.valueAt(vlc).toDouble());
                }
            }
            meses.push_back(std::move(m));
        }
        ParadoxTable& s = *ano->second->ano->saldos;
        s.first();
        if (!s.eof()) {
            const int cta = posicao(s, QStringLiteral("Sl_Cta")), cus = posicao(s, QStringLiteral("Sl_Cus"));
            for (Mes& m : meses)
                m.colunas = {posicao(s, mesColuna("Sl_D", m.mes)), posicao(s, mesColuna("Sl_C", m.mes))};
            for (; !s.eof(); s.next()) {
                const QString conta = s.valueAt(cta).toString().trimmed();
                // Rows of a cost centre hold only part of an account's movement; the row without a
                // centre is the one that must match the entries.
                if (conta.isEmpty() || !s.valueAt(cus).toString().trimmed().isEmpty())
                    continue;
                for (Mes& m : meses)
                    for (const bool debito : {true, false}) {
                        const double guardado = s.valueAt(m.colunas[debito ? 0 : 1]).toDouble();
                        const auto& somas = debito ? m.debitos : m.creditos;
                        const auto it = somas.constFind(conta);
                        // Nothing kept and nothing posted agree.
                        if (guardado == 0.0 && it == somas.constEnd())
                            continue;
                        // Both sides are rounded to cents, so the tiny remainders of values stored
                        // as doubles are not reported as differences.
                        const Decimal saldo = Decimal::fromDouble(guardado).rounded(2);
                        const Decimal lancado = (it == somas.constEnd() ? Decimal() : it.value()).rounded(2);
                        if (saldo != lancado)
                            m.achados
                                << QString::fromUtf8("Saldo da conta ") + conta + QString::fromUtf8(" em ") +
                                       StrZero(m.mes, 2) + "/" + QString::number(m.chave / 100) +
                                       QString::fromUtf8(" não confere com os lançamentos: ") +
                                       QString::fromUtf8(debito ? "débitos " : "créditos ") +
                                       ValorHistorico(saldo, brasil) + QString::fromUtf8(" no saldo, ") +
                                       ValorHistorico(lancado, brasil) +
                                       QString::fromUtf8(" nos lançamentos.");
                    }
            }
        }
        for (const Mes& m : meses)
            achados << m.achados;
        ano = fim;
    }
    return achados;
}

// Lets go of everything without writing. Periods and years go before tabelas_, because they hold
// pointers and references to its tables. The sums still in memory are lost along with the years.
void PostagemContabil::liberar()
{
    // Dropping the set undoes what was not written; then the files go.
    conjunto_ = std::make_unique<paradox::ParadoxWriteSet>();
    periodos_.clear();
    anos_.clear();
    custos_.reset();
    for (auto& [arquivo, t] : tabelas_) {
        // The set that collected the writes is gone, so the table stops deferring them before it
        // is closed.
        t->setDeferredWrites(false);
        t->close();
    }
    tabelas_.clear();
}

}  // namespace kv::accounting
