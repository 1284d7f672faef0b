#include "AuditoriaLancamentos.h"
#include "BaseContabil.h"
#include "TitulosGravados.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "platform/ParadoxJournal.h"
#include "platform/ParadoxWriteSet.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace kv::accounting {
namespace interrompida {
namespace {

using fixture::BaixaServico;
using fixture::ContaPlano;

const QList<ContaPlano> kPlano = {
    {"10000", "1", ""},      {"11000", "2", ""},      {"11100", "3", ""},      {"11101", "4", ""},
    {"11101", "5", "00050"}, {"11101", "5", "00400"}, {"20000", "1", ""},      {"21000", "2", ""},
    {"21100", "3", ""},      {"21101", "4", ""},      {"21101", "5", "00300"}, {"30000", "1", ""},
    {"31000", "2", ""},      {"31100", "3", ""},      {"31101", "4", ""},      {"31101", "5", "00200"},
    {"31101", "5", "00201"}, {"31101", "5", "00221"}, {"31101", "5", "00220"},
};

// Copies a folder and everything under it, as the disk holds it now.
void Copiar(const QString& de, const QString& para)
{
    QDir().mkpath(para);
    for (QDirIterator it(de, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString f = it.next();
        const QString destino = QDir(para).filePath(QDir(de).relativeFilePath(f));
        if (QFileInfo(f).isDir())
            QDir().mkpath(destino);
        else
            ASSERT_TRUE(QFile::copy(f, destino)) << f.toStdString();
    }
}

// What a kill -9 leaves: the files as they stand at that step, and the
// program gone (the run stops there; what it does afterwards happens
// elsewhere).
struct Parada : std::runtime_error {
    Parada() : std::runtime_error("stopped") {}
};

// Company 0001 with payables and receivables of March 2025 settled through
// the settlement services, some paid together by one cheque, some with
// interest or discount; each run posts them On-Line into a data folder of
// its own.
class IntegracaoInterrompidaTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A kill leaves what the files hold, whether or not it reached the
        // disk: the runs need not wait for the disk.
        paradox::ParadoxJournal::syncToDiskForTesting() = false;
        LerConfiguracoes();
        configuracaoGlobal().codigo = "0001";
        configuracaoGlobal().centroDeCusto = "False";
        IntegracaoContabil::restaurarRotinas();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'MATRIZ', '0001')");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_JURDESPESA, CO_MULDESPESA, CO_DESDESPESA, "
             "CO_JURRECEITA, CO_MULRECEITA, CO_DESRECEITA, CO_DESCRDEB1, CO_DESCRCRED1, CO_BXCLIDESCRDEB1, "
             "CO_BXCLIDESCRCRED1) values (1, '0001', 20, 21, 22, 20, 21, 22, 'PAGTO <NDOCUMENTO>', "
             "'CHEQUE <CHEQUE>', 'AVISO <CHEQUE>', 'RECTO <NDOCUMENTO>')");
        for (const QVariantList& c : QList<QVariantList>{{10, 1, 1, QVariant(), QVariant()},
                                                          {20, 9, 1, "00200", QVariant()},
                                                          {22, 9, 3, QVariant(), "00221"}})
            insert("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_CTCRE, "
                   "DS_LIBERACONTABILIDADE) values (?, '0001', ?, ?, ?, ?, 'S')",
                   c);
        for (const QVariantList& c : QList<QVariantList>{{10, 1, 1, QVariant(), QVariant()},
                                                          {20, 9, 1, QVariant(), "00201"},
                                                          {22, 9, 3, "00220", QVariant()}})
            insert("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_CTDEB, RE_CTCRE, "
                   "RE_LIBERACONTABILIDADE) values (?, '0001', ?, ?, ?, ?, 'S')",
                   c);
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, BC_CODIGO, CT_LIBERACONTABILIDADE) "
             "values (1, '0001', 1, '00050', 341, 'S')");
        exec("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "values (11, '0001', '0001', 'DEPOSITO', 'S')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA) values (1, '0001', '00300')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, PL_CTA) values (1, '0001', '00400')");
        // Payables 1..8 (1 and 2 on one cheque; 3 with interest, 4 with a
        // discount), receivables 11..14 (11 with interest, 12 with a
        // discount).
        for (int i = 1; i <= 8; ++i)
            titulo(true, i, i == 3 ? "1010" : i == 4 ? "990" : "1000", i == 3 ? "10" : "0", i == 4 ? "10" : "0",
                   i <= 2 ? QString("CH-1") : QString("CH-%1").arg(i));
        for (int i = 11; i <= 14; ++i)
            titulo(false, i, i == 11 ? "1020" : i == 12 ? "980" : "1000", i == 11 ? "20" : "0",
                   i == 12 ? "20" : "0", QString("AV-%1").arg(i));
    }
    void TearDown() override
    {
        paradox::ParadoxWriteSet::stepHookForTesting() = nullptr;
        paradox::ParadoxJournal::fileStepHookForTesting() = nullptr;
        paradox::ParadoxJournal::syncToDiskForTesting() = true;
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }

    void titulo(bool pagar, int registro, const char* pago, const char* juros, const char* desconto,
                const QString& documento)
    {
        fixture::TituloGravado t;
        t.registro = registro;
        t.parte = 1;
        t.conta = 1;
        t.emissao = QDate(2025, 3, 1);
        t.linhas << fixture::Linha(10, "1000");
        fixture::GravarTitulo(pagar, t);
        BaixaServico b;
        b.data = QDate(2025, 3, 10 + registro % 10);
        b.pago = pago;
        b.juros = juros;
        b.desconto = desconto;
        b.documento = documento;
        b.tipo = 11;
        b.tipoCodigo = "0001";
        fixture::BaixarPeloServico(pagar, registro, b);
    }

    // The accounting base of a data folder: the destination company and the
    // chart, as the accounting module keeps them.
    void base(const QString& pasta)
    {
        LocalAccountingTables::instance().fecharTodas();
        configuracaoGlobal().dados = pasta;
        configuracaoGlobal().mesAno = 32025;
        GravarConfiguracoes();
        fixture::PrepararBaseContabil("0001", kPlano);
        LocalAccountingTables::instance().fecharTodas();
    }
    // The working settings on a data folder whose files are already there.
    void usar(const QString& pasta)
    {
        LocalAccountingTables::instance().fecharTodas();
        configuracaoGlobal().dados = pasta;
        configuracaoGlobal().mesAno = 32025;
        GravarConfiguracoes();
    }
    ResultadoIntegracao rodar(const QString& pasta, const QString& dataFinal = "31/03/2025")
    {
        IntegracaoContabil run;
        EscolhasIntegracao e;
        e.dataInicial = "01/03/2025";
        e.dataFinal = dataFinal;
        e.empresas = {"0001"};
        e.destino = "0001";
        e.nomeDestino = " Matriz Ltda";
        e.modo = OnLine;
        e.bancoMov = false;
        e.caminhoDados = pasta;
        const auto falha = run.Preparar(e);
        EXPECT_FALSE(falha) << (falha ? falha->mensagem.toStdString() : "");
        return run.Executar();
    }
    static QString pastaAno(const QString& pasta) { return QDir(pasta).filePath("Contabil/2025"); }
    // How many times each title's own row (the supplier's debit, the
    // client's credit) stands in the entries.
    static QMap<QString, int> vezes(const QString& pasta)
    {
        QMap<QString, int> n;
        for (const fixture::LinhaLancada& l : fixture::LerLancamentos(pastaAno(pasta), "0001"))
            if (l.debito.trimmed() == "00300" || l.credito.trimmed() == "00400")
                ++n[l.identificador.trimmed()];
        return n;
    }
    static QMap<QString, int> umaVezCada()
    {
        QMap<QString, int> n;
        for (int i = 1; i <= 8; ++i)
            n[QString("D%1").arg(i)] = 1;
        for (int i = 11; i <= 14; ++i)
            n[QString("R%1").arg(i)] = 1;
        return n;
    }
    // What a kill left in `morta`, opened again: the tables open, no file of
    // a write is left, the balances are the sum of the entries and each
    // title stands once at most; then the next run posts every title exactly
    // once, its own check of the balances against the entries quiet.
    void conferirDepoisDaParada(const QString& morta)
    {
        abrirDepoisDaParada(morta);
        if (HasFatalFailure())
            return;
        conferirAberta(morta);
    }
    // The tables of what a kill left opened again, which finishes or
    // discards the stopped write: nothing of it is left.
    void abrirDepoisDaParada(const QString& morta)
    {
        usar(morta);
        LocalAccountingTables& t = LocalAccountingTables::instance();
        ASSERT_TRUE(t.AbrirArquivoLancamentos(1));
        ASSERT_TRUE(t.AbrirArquivoSaldos(1, true, false));
        t.AbrirArquivoSaldos(2);
        t.AbrirArquivoLancamentos(2);
        t.fecharTodas();
        EXPECT_TRUE(sobras(morta).isEmpty()) << sobras(morta).join(' ').toStdString();
    }
    // The books of a folder opened after a kill, and the next run over it.
    void conferirAberta(const QString& morta)
    {
        fixture::AuditarLancamentos(pastaAno(morta), "0001");
        for (auto [titulo, n] : vezes(morta).asKeyValueRange())
            EXPECT_EQ(n, 1) << titulo.toStdString();

        const ResultadoIntegracao r = rodar(morta);
        EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
        EXPECT_TRUE(r.log.filter("Problemas").isEmpty()) << r.log.join('\n').toStdString();
        EXPECT_TRUE(r.log.filter(QString::fromUtf8("não confere")).isEmpty())
            << r.log.join('\n').toStdString();
        EXPECT_EQ(vezes(morta), umaVezCada());
        fixture::AuditarLancamentos(pastaAno(morta), "0001");
        LocalAccountingTables::instance().fecharTodas();
    }
    // Every file of the folder, by name and content: two folders alike give
    // the same runs.
    static QByteArray conteudo(const QString& pasta)
    {
        QStringList nomes;
        for (QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            nomes << QDir(pasta).relativeFilePath(it.next());
        nomes.sort();
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const QString& n : std::as_const(nomes)) {
            QFile f(QDir(pasta).filePath(n));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            h.addData(n.toUtf8() + '\0');
            h.addData(f.readAll());
        }
        return h.result();
    }
    static QStringList sobras(const QString& pasta)
    {
        QStringList l;
        for (QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            if (const QString f = it.next(); QFileInfo(f).fileName().startsWith("~kvj"))
                l << f;
        return l;
    }
};

// The run stopped at each step of its table writes: before each table is
// written, between the files of one, at the commit, while the files are put
// in place. Afterwards the tables open, the balances are the sum of the
// entries, the entries hold each title once or not at all, and the next run
// posts what is missing: every title exactly once.
TEST_F(IntegracaoInterrompidaTest, ARunKilledAtAnyTableWriteLosesAndDoublesNothing)
{
    QStringList passos;
    {
        QTemporaryDir inteira;
        base(inteira.path());
        paradox::ParadoxWriteSet::stepHookForTesting() = [&](const QString& p) { passos << p; };
        const ResultadoIntegracao r = rodar(inteira.path());
        paradox::ParadoxWriteSet::stepHookForTesting() = nullptr;
        EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
        EXPECT_EQ(vezes(inteira.path()), umaVezCada());
        fixture::AuditarLancamentos(pastaAno(inteira.path()), "0001");
    }
    // Two writes (payables, receivables), each of the entries, balances,
    // totals and splits of the month.
    ASSERT_EQ(passos.count("commit"), 2) << passos.join(", ").toStdString();
    // Every table step of the first write and every file step of its
    // entries table; the commit and a put of the second.
    QList<int> paradas;
    const int primeira = int(passos.indexOf("done"));
    for (int i = 0; i < passos.size(); ++i)
        if (i <= primeira ? passos[i].count(' ') <= 1 || passos[i].startsWith("stage La000103 ") ||
                              passos[i].startsWith("put La000103 ")
                        : passos[i] == "commit" || passos[i] == "put La000103")
            paradas << i;
    ASSERT_GT(paradas.size(), 12);
    for (int parada : paradas) {
        SCOPED_TRACE(QString("%1: %2").arg(parada).arg(passos[parada]).toStdString());
        QTemporaryDir pasta, morta;
        base(pasta.path());
        int passo = 0;
        bool parou = false;
        paradox::ParadoxWriteSet::stepHookForTesting() = [&](const QString&) {
            if (passo++ != parada)
                return;
            parou = true;
            Copiar(pasta.path(), morta.path());
            throw Parada();
        };
        rodar(pasta.path());
        paradox::ParadoxWriteSet::stepHookForTesting() = nullptr;
        ASSERT_TRUE(parou);

        conferirDepoisDaParada(morta.path());
        if (HasFatalFailure())
            return;
    }
}

// What the folder holds when the program is killed at one step of the
// file layer: the steps of a run into the accounting folder, each with a copy
// of the folder as it stood right before it.
struct PassoArquivo {
    QString passo, arquivo;
    QString copia;  // empty for a sync: the folder is then as at the next step
};

// A run On-Line over `pasta`, its folder copied before every write, rename
// and removal of a file under Contabil/ (a sync changes nothing another
// process sees: the copy of the step after it stands for it).
QList<PassoArquivo> CopiasAcadaPasso(const QString& pasta, const QString& raiz,
                                     const std::function<void()>& rodarNaPasta)
{
    QList<PassoArquivo> passos;
    const QString contabil = QDir(pasta).filePath("Contabil");
    paradox::ParadoxJournal::fileStepHookForTesting() = [&](const char* passo, const QString& arquivo) {
        const QString caminho = QFileInfo(arquivo).absoluteFilePath();
        if (!caminho.startsWith(contabil + '/'))
            return;
        PassoArquivo p{QString::fromLatin1(passo), QDir(pasta).relativeFilePath(caminho), {}};
        if (p.passo != "fsync") {
            p.copia = QDir(raiz).filePath(QString::number(passos.size()));
            Copiar(pasta, p.copia);
        }
        passos << p;
    };
    rodarNaPasta();
    paradox::ParadoxJournal::fileStepHookForTesting() = nullptr;
    return passos;
}

// The first run into a data folder that has the chart but none of the
// year's tables, and a later run over those tables (the rest of the month's
// payables): each killed at every write, rename and removal of a file in the
// accounting folder. Every file is written under a journal's name and
// reaches its own name by a rename, the creation of a table included; what
// each kill leaves opens with nothing of the write left over, balances and
// holds each title at most once, and the next run posts every title exactly
// once (checked once for each folder the kills leave, opened).
class ArquivosInterrompidosTest : public IntegracaoInterrompidaTest,
                                  public ::testing::WithParamInterface<bool> {};

TEST_P(ArquivosInterrompidosTest, ARunKilledAtEveryFileWriteAndRenameLeavesBooksTheNextRunCompletes)
{
    // The first run finds the chart and none of the year's tables; a later
    // one finds the tables written by a run up to the 14th (payables 1 to 4,
    // receivables 11 to 14).
    const bool primeira = GetParam();
    QTemporaryDir pasta, raiz;
    base(pasta.path());
    if (!primeira) {
        const ResultadoIntegracao r = rodar(pasta.path(), "14/03/2025");
        ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
        LocalAccountingTables::instance().fecharTodas();
    }
    const QList<PassoArquivo> passos =
        CopiasAcadaPasso(pasta.path(), raiz.path(), [&] { rodar(pasta.path()); });
    LocalAccountingTables::instance().fecharTodas();
    EXPECT_EQ(vezes(pasta.path()), umaVezCada());

    QMap<QString, int> porPasso;
    for (const PassoArquivo& p : passos) {
        ++porPasso[p.passo];
        // Only the journal and the files written beside the tables are ever
        // written; a table's own files change by renames alone.
        if (p.passo == "write")
            EXPECT_TRUE(QFileInfo(p.arquivo).fileName().startsWith("~kvj")) << p.arquivo.toStdString();
    }
    // The first run creates each table of the month (entries, balances,
    // totals, cost-centre balances, splits) before it writes the payables
    // and the receivables; the later one rewrites the entries, balances and
    // totals.
    EXPECT_GE(porPasso.value("rename"), primeira ? 30 : 10);
    EXPECT_GT(porPasso.value("write"), porPasso.value("rename") / 2);
    std::cout << "[          ] " << passos.size() << " steps: write " << porPasso.value("write")
              << ", rename " << porPasso.value("rename") << ", unlink " << porPasso.value("unlink")
              << ", fsync " << porPasso.value("fsync") << std::endl;

    // Every kill is opened again; the books and the next run are checked on
    // each folder that opening leaves, once: most kills before a journal's
    // commit leave the folder as before it, most after it as after it.
    int tentados = 0;
    QSet<QByteArray> conferidos;
    for (int i = 0; i < passos.size(); ++i) {
        const PassoArquivo& p = passos[i];
        if (p.copia.isEmpty())
            continue;
        SCOPED_TRACE(QString("%1 %2 %3").arg(i).arg(p.passo, p.arquivo).toStdString());
        ++tentados;
        abrirDepoisDaParada(p.copia);
        if (!HasFatalFailure() && !conferidos.contains(conteudo(p.copia))) {
            conferidos.insert(conteudo(p.copia));
            conferirAberta(p.copia);
        }
        QDir(p.copia).removeRecursively();
        if (HasFatalFailure())
            return;
    }
    EXPECT_GE(conferidos.size(), 2);
    std::cout << "[          ] " << tentados << " kill points tried, " << conferidos.size()
              << " folders they left each followed by a run" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Execucoes, ArquivosInterrompidosTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "PrimeiraCriacao" : "ExecucaoPosterior";
                         });

}  // namespace
}  // namespace interrompida
}  // namespace kv::accounting
