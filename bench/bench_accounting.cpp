// The accounting integration over the year 2025 of two companies, posted
// into the first one's accounting files, at 10k and 100k titles: half of
// them payable titles of one to three expense lines (a third of the first
// company's split over three cost centres), half receivable titles of one
// or two revenue lines, grouped in cheques (payables) and settlement
// notices (receivables) of one to three titles of one bank account and
// day, issued ten days before they are settled. Beside them a quarter as
// many transfers and half as many single bank movements. A 2,000-account
// chart.
//
// The fixture: the first 1,000 titles of each kind, 250 transfers and 500
// single movements go through the program's own saves (the title writers
// with the settlement procedure, the bank's transfer and movement saves);
// the rest are copies of the rows those saves stored, each with new keys,
// cheque, notice, document and transfer numbers (the same days and
// amounts; the balance triggers are off while they are inserted). The
// built database is kept as a template file in the temporary folder and
// reused by later runs (support/BenchDatabase); the time its build took is
// printed.
//
// Runs, each beside a bare twin that reads the same rows through the driver
// with each statement prepared once and builds the same entries in memory:
// - DoubleEntrySettlementsOnLine: both settlement items in double entry
//   (payables by cheque, receivables by notice) posted On-Line; the twin
//   sums the balances in memory and writes the files once the payables are
//   posted and again once the receivables are, each time putting them on
//   the disk (support/DurableFiles), as the program's run must: an item's
//   entries stay when a later item fails.
// - DoubleEntrySettlementsLayout2: the same items as text layout 2.
// - SingleEntrySettlementsOnLine: the payables in single entry with their
//   split rows, On-Line.
// - BankMovementsOnLine: transfers and single movements, On-Line.
// - SingleEntrySettlementsLayout2: the payables in single entry, layout 2.
// - ProvisionsLayout2: the provisions of both items (the titles at their
//   issue date) as text layout 2.
// The twins of the text runs write the same file with plain writes and sync
// it, as the program's save does.
//
// KORVANE_BENCH_CHECK=1 compares both sides after each run: every table of
// the accounting year read back by pxdump (fields, key and rows; the index
// files listed apart), and the text files byte for byte. What differs is
// printed on stderr; the run goes on.
// KORVANE_BENCH_TITLES="1000,10000" replaces the sizes (titles of the
// year): the On-Line runs cost far more than their twins, so a short run
// names its sizes. SIGTERM and ctrl-C end the program at once.

#include "support/BenchDatabase.h"
#include "support/DurableFiles.h"

#include "accounting/IntegracaoContabil.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"
#include "db/Connection.h"
#include "db/UnitOfWork.h"
#include "finance/bank/AccountTransfer.h"
#include "finance/bank/BankMovementEntry.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <unistd.h>

namespace {

using kv::Decimal;
using kv::accounting::EscolhasIntegracao;
using kv::accounting::IntegracaoContabil;
using kv::accounting::ResultadoIntegracao;

constexpr int kEscritos = 1000;             // titles of each kind through the writers
constexpr int kTransferenciasEscritas = 250;
constexpr int kAvulsosEscritos = 500;
constexpr int kSalto = 1000000;             // key offset of each round of copies
constexpr int kGrupos = 20;                 // degree-4 groups of the chart
constexpr int kContasPorGrupo = 100;        // postable accounts under each
constexpr int kBancos = 3;                  // bank accounts per company
constexpr int kFornecedores = 100;          // per company
constexpr int kClientes = 100;              // per company
constexpr int kDespesas = 40;               // codes 101.., accounts 00601..
constexpr int kReceitas = 40;               // codes 201.., accounts 00701.. (debit) and 00741.. (credit)
constexpr int kCentros = 3;                 // departments 1..3, cost centres 0011..0013
const QStringList kEmpresas = {QStringLiteral("0001"), QStringLiteral("0002")};

QString conta(int n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QChar('0'));
}

QString zeros(qint64 n, int largura)
{
    return QStringLiteral("%1").arg(n, largura, 10, QChar('0'));
}

// The day of the year a movement falls on: spread over 2025.
QDate dia(int i, int de)
{
    return QDate(2025, 1, 2).addDays(qint64(i) * 360 / de);
}

Decimal valor(int i, int linha)
{
    return Decimal::fromString(QStringLiteral("%1.%2").arg(100 + i % 97 + linha * 10).arg(i % 100, 2, 10, QChar('0')));
}

void executar(QSqlQuery& q, const QVariantList& valores)
{
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores[i]);
    if (!q.exec())
        kv::bench::fail(q.lastQuery() + ": " + q.lastError().text());
}

// The titles of a year of `quantos` titles of one kind, in groups of one to
// three (a cheque or a notice) of one company, bank account and day.
struct Grupo {
    int primeiro = 0, tamanho = 0;
    int empresa = 0;  // 0 or 1
    int conta = 0;    // CT_REGISTRO
    QDate baixa;
};

QList<Grupo> grupos(int quantos)
{
    QList<Grupo> out;
    for (int i = 0; i < quantos;) {
        const int g = int(out.size());
        Grupo x;
        x.primeiro = i;
        x.tamanho = std::min(1 + g % 3, quantos - i);
        x.empresa = g % 2;
        x.conta = x.empresa * kBancos + 1 + (g / 2) % kBancos;
        out << x;
        i += x.tamanho;
    }
    for (qsizetype g = 0; g < out.size(); ++g)
        out[g].baixa = QDate(2025, 1, 12).addDays(g * 350 / out.size());
    return out;
}

// The titles of one kind through their writer, five hundred a transaction
// as a batch import would, each settled on its day: payables of one to three
// expense lines by cheque (the first company's one-line titles shared out
// by three document lines), receivables of one or two revenue lines by
// notice.
void gravarTitulos(bool pagar, int quantos)
{
    using kv::finance::receivables::TIncluiContasApagar;
    using kv::finance::receivables::TIncluiContasAReceber;
    std::unique_ptr<kv::db::UnitOfWork> lote;
    int n = 0;
    for (const Grupo& g : grupos(quantos))
        for (int i = g.primeiro; i < g.primeiro + g.tamanho; ++i, ++n) {
            if (n % 500 == 0)
                lote = std::make_unique<kv::db::UnitOfWork>();
            TIncluiContasApagar p;
            TIncluiContasAReceber r;
            kv::finance::receivables::TitleCreationBase& t =
                pagar ? static_cast<kv::finance::receivables::TitleCreationBase&>(p) : r;
            p.Fornecedor = 1 + g.empresa * kFornecedores + i % kFornecedores;
            p.Cheque = QString::number(1000000 + g.primeiro);
            r.Cliente = 1 + g.empresa * kClientes + i % kClientes;
            r.Aviso = QString::number(2000000 + g.primeiro);
            t.Empresa = kEmpresas[g.empresa];
            t.Conta = g.conta;
            t.Parcela = t.TotalParcelas = 1;
            t.Duplicata = QStringLiteral("%1%2").arg(pagar ? "NF" : "FT").arg(i + 1);
            t.DataEmissao = g.baixa.addDays(-10);
            t.DataVencimento = t.DataBaixa = g.baixa;
            const int linhas = pagar ? 1 + i % 3 : 1 + i % 2;
            const int semente = pagar ? i : i + 7;
            Decimal total;
            for (int l = 0; l < linhas; ++l)
                total += valor(semente, l);
            t.ValorTitulo = t.ValorTotal = total;
            t.Baixado = QStringLiteral("N");
            if (pagar && linhas == 1 && g.empresa == 0) {
                p.Ratear = true;
                const Decimal v = valor(i, 0);
                const Decimal primeira = (v * Decimal::fromString("0.6")).rounded(2);
                const Decimal segunda = (v * Decimal::fromString("0.3")).rounded(2);
                const std::array<Decimal, kCentros> partes = {primeira, segunda, v - primeira - segunda};
                for (int c = 0; c < kCentros; ++c) {
                    p.Rateios << TIncluiContasApagar::Rateio{c + 1, partes[c]};
                    p.ItensDocumento.insert(c + 1, c + 1);
                }
            }
            t.MontarTitulo();
            for (int l = 0; l < linhas; ++l) {
                t.ValorTotal = valor(semente, l);
                t.ItemDescricao = QStringLiteral("%1 %2").arg(pagar ? "DESPESA" : "RECEITA").arg(l);
                p.ItemRegistroDespesa = 101 + (i + l) % kDespesas;
                r.ItemRegistroReceita = 201 + (i + l) % kReceitas;
                t.IncluirItem();
                ++t.Item;
            }
            if (!t.Gravar())
                kv::bench::fail(QStringLiteral("title %1: ").arg(i) + t.Erro);
            if (n % 500 == 499) {
                lote->commit();
                lote.reset();
            }
        }
    if (lote)
        lote->commit();
}

void gravarMovimentos(int transferencias, int avulsos)
{
    using kv::finance::bank::AccountTransfer;
    using kv::finance::bank::BankMovementEntry;
    for (int i = 0; i < transferencias; ++i) {
        AccountTransfer::Transferencia t;
        t.data = dia(i, transferencias);
        t.documento = QStringLiteral("TR%1").arg(i);
        t.valor = valor(i, 2);
        t.contaOrigem = QString::number(1 + i % kBancos);
        t.contaDestino = QString::number(1 + (i + 1) % kBancos);
        t.historicoOrigem = QStringLiteral("TRANSF P/ CONTA %1").arg(t.contaDestino);
        t.historicoDestino = QStringLiteral("TRANSF DA CONTA %1").arg(t.contaOrigem);
        AccountTransfer::gravar(t);
    }
    for (int i = 0; i < avulsos; ++i) {
        BankMovementEntry::Lancamento l;
        l.contaCodigo = QString::number(1 + i % kBancos);
        l.lancamento = l.efetiva = dia(i, avulsos);
        l.valor = valor(i, 1);
        l.credito = i % 2 == 0;
        l.documento = QStringLiteral("AV%1").arg(i);
        l.historico = l.credito ? QStringLiteral("RENDIMENTO %1").arg(i) : QStringLiteral("TARIFA %1").arg(i);
        l.receita = 201 + i % kReceitas;
        l.despesa = 101 + i % kDespesas;
        BankMovementEntry::gravar(l);
    }
}

// The stored columns of a table, in their order.
QStringList colunas(QSqlDatabase db, const QString& tabela)
{
    QSqlQuery q(db);
    q.prepare("select trim(rf.RDB$FIELD_NAME) from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = "
              "rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = ? and f.RDB$COMPUTED_BLR is null "
              "order by rf.RDB$FIELD_POSITION");
    executar(q, {tabela});
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Inserts copies of `tabela`'s rows that `filtro` picks, the columns named in
// `trocas` rewritten by their expressions ("%K" is the round of copies).
void copiar(QSqlDatabase db, const QString& tabela, const QString& filtro, const QHash<QString, QString>& trocas,
            int k)
{
    const QStringList cs = colunas(db, tabela);
    QStringList valores;
    for (const QString& c : cs)
        valores << (trocas.contains(c) ? QString(trocas.value(c)).replace("%K", QString::number(k)) : c);
    kv::bench::mustExec(db, QStringLiteral("insert into %1 (%2) select %3 from %1 where %4")
                                .arg(tabela, cs.join(", "), valores.join(", "), filtro));
}

// The key of the m-th of the rows `sql` lists (keys in ascending order).
int chave(QSqlDatabase db, const QString& sql, int m)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        kv::bench::fail(sql + ": " + q.lastError().text());
    int n = 0, k = 0;
    while (n < m && q.next()) {
        k = q.value(0).toInt();
        ++n;
    }
    return k;
}

// Rounds of copies of `escritos` rows up to `total`: `rodada` gets the round
// and how many of the originals it copies.
void emRodadas(int escritos, int total, const std::function<void(int k, int quantos)>& rodada)
{
    for (int k = 1; escritos > 0 && k * escritos < total; ++k)
        rodada(k, std::min(escritos, total - k * escritos));
}

void copiarTitulos(QSqlDatabase db, bool pagar, int escritos, int total)
{
    const QString titulos = pagar ? "FORTITULOS" : "CLITITULOS";
    const QString itens = pagar ? "FORTITITENS" : "CLITITITENS";
    const QString documento = pagar ? "TI_CHEQUE" : "TI_AVISO";
    emRodadas(escritos, total, [&](int k, int quantos) {
        const int ultimo = chave(db, "select TI_REGISTRO from " + titulos + " order by TI_REGISTRO", quantos);
        const QString filtro = QStringLiteral("TI_REGISTRO <= %1").arg(ultimo);
        const QString novaChave = QStringLiteral("TI_REGISTRO + %K * %1").arg(kSalto);
        copiar(db, titulos, filtro,
               {{"TI_REGISTRO", novaChave},
                {documento, QStringLiteral("cast(cast(%1 as integer) + %K * 10000 as varchar(12))").arg(documento)},
                {"TI_DUPLICATA", "'C' || %K || '-' || TI_DUPLICATA"}},
               k);
        copiar(db, itens, filtro, {{"TI_REGISTRO", novaChave}}, k);
        if (pagar)
            copiar(db, "RATEIOCENTROCUSTO", filtro,
                   {{"TI_REGISTRO", novaChave}, {"RCC_REGISTRO", QStringLiteral("RCC_REGISTRO + %K * %1").arg(kSalto)}},
                   k);
    });
}

void copiarMovimentos(QSqlDatabase db, int transferencias, int avulsos)
{
    const QString chaveNova = QStringLiteral("MB_REGISTRO + %K * %1").arg(kSalto);
    emRodadas(kTransferenciasEscritas, transferencias, [&](int k, int quantos) {
        const int ultimo = chave(db,
                                 QStringLiteral("select MB_REGISTRO from BANCOMOV where MB_TRANSF is not null and "
                                                "MB_REGISTRO < %1 order by MB_REGISTRO")
                                     .arg(kSalto),
                                 2 * quantos);
        copiar(db, "BANCOMOV", QStringLiteral("MB_TRANSF is not null and MB_REGISTRO <= %1").arg(ultimo),
               {{"MB_REGISTRO", chaveNova},
                {"MB_TRANSF", QStringLiteral("cast(cast(MB_TRANSF as bigint) + %K * %1 as varchar(10))").arg(kSalto)}},
               k);
    });
    emRodadas(kAvulsosEscritos, avulsos, [&](int k, int quantos) {
        const QString avulso = QStringLiteral("MB_TRANSF is null and MB_ORIGEM = 'L' and MB_REGISTRO < %1").arg(kSalto);
        const int ultimo = chave(db, "select MB_REGISTRO from BANCOMOV where " + avulso + " order by MB_REGISTRO",
                                 quantos);
        copiar(db, "BANCOMOV", avulso + QStringLiteral(" and MB_REGISTRO <= %1").arg(ultimo),
               {{"MB_REGISTRO", chaveNova}}, k);
    });
}

QString bancoContabil(int titulos)
{
    const int pagar = titulos / 2, receber = titulos - pagar;
    const int transferencias = titulos / 4, avulsos = titulos / 2;
    return kv::bench::fixtureDatabase(QStringLiteral("accounting-%1").arg(titulos), [=](QSqlDatabase db) {
        using kv::bench::mustExec;
        QElapsedTimer relogio;
        relogio.start();
        for (int e = 0; e < kEmpresas.size(); ++e)
            mustExec(db, QStringLiteral("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) VALUES "
                                        "('%1', 'EMPRESA %1', '%1')")
                             .arg(kEmpresas[e]));
        mustExec(db, "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_JURDESPESA, CO_MULDESPESA, CO_DESDESPESA, "
                     "CO_JURRECEITA, CO_MULRECEITA, CO_DESRECEITA, CO_PARTIDASIMPLESDESP, CO_PARTIDASIMPLESREC, "
                     "CO_PARTIDASIMPLESPROVDESP, CO_PARTIDASIMPLESPROVREC, CO_DESCRDEB1, CO_DESCRCRED1, "
                     "CO_BXCLIDESCRDEB1, CO_BXCLIDESCRCRED1) VALUES (1, '0001', 190, 191, 192, 290, 291, 292, 'S', "
                     "'N', 'N', 'N', 'PAGTO DUP <NDOCUMENTO>', 'CHEQUE <CHEQUE>', 'AVISO <CHEQUE>', "
                     "'RECTO DUP <NDOCUMENTO>')");
        QSqlQuery d(db);
        d.prepare("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1, DS_CTDEB, "
                  "DS_LIBERACONTABILIDADE) VALUES (?, '0001', ?, ?, ?, ?, 'S')");
        QSqlQuery r(db);
        r.prepare("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1, RE_CTDEB, RE_CTCRE, "
                  "RE_LIBERACONTABILIDADE) VALUES (?, '0001', ?, ?, ?, ?, ?, 'S')");
        kv::bench::inTransaction(db, [&] {
            // The interest, fine and discount codes, the expenses and the
            // revenues.
            for (int k = 0; k < 3; ++k) {
                executar(d, {190 + k, 9, k + 1, QStringLiteral("ENCARGO %1").arg(k), conta(590 + k)});
                executar(r, {290 + k, 9, k + 1, QStringLiteral("ENCARGO %1").arg(k), conta(593 + k), conta(596 + k)});
            }
            for (int k = 0; k < kDespesas; ++k)
                executar(d, {101 + k, 1, k + 1, QStringLiteral("DESPESA %1").arg(k), conta(601 + k)});
            for (int k = 0; k < kReceitas; ++k)
                executar(r, {201 + k, 2, k + 1, QStringLiteral("RECEITA %1").arg(k), conta(701 + k), conta(741 + k)});
            for (int e = 0; e < kEmpresas.size(); ++e) {
                for (int b = 1; b <= kBancos; ++b) {
                    const int registro = e * kBancos + b;
                    mustExec(db, QStringLiteral("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, "
                                                "BC_CODIGO, CT_LIBERACONTABILIDADE) VALUES (%1, '%4', %1, '%2', %3, "
                                                "'S')")
                                     .arg(registro)
                                     .arg(conta(registro))
                                     .arg(QList<int>{1, 341, 237}.value(b - 1))
                                     .arg(kEmpresas[e]));
                }
                for (int f = 1; f <= kFornecedores; ++f)
                    mustExec(db, QStringLiteral("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO, PL_CTA) "
                                                "VALUES (%1, '%3', 'FORNECEDOR %1', '%2')")
                                     .arg(e * kFornecedores + f)
                                     .arg(conta(10 + e * kFornecedores + f))
                                     .arg(kEmpresas[e]));
                for (int c = 1; c <= kClientes; ++c)
                    mustExec(db, QStringLiteral("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, PL_CTA) "
                                                "VALUES (%1, '%3', 'CLIENTE %1', '%2')")
                                     .arg(e * kClientes + c)
                                     .arg(conta(300 + e * kClientes + c))
                                     .arg(kEmpresas[e]));
            }
            for (int c = 1; c <= kCentros; ++c)
                mustExec(db, QStringLiteral("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO) VALUES "
                                            "(%1, '0001', %2)")
                                 .arg(c)
                                 .arg(10 + c));
        });
        // The titles and movements through the program's saves, on the main
        // connection; then the copies of what they stored.
        kv::bench::openMain(db.databaseName());
        gravarTitulos(true, std::min(pagar, kEscritos));
        gravarTitulos(false, std::min(receber, kEscritos));
        gravarMovimentos(std::min(transferencias, kTransferenciasEscritas), std::min(avulsos, kAvulsosEscritos));
        kv::db::closeConnection(kv::db::kMainConnection);
        const qint64 escritos = relogio.elapsed();
        // The balances the triggers keep per title and per bank day (read by
        // none of these runs) are left as the saves left them: kept for
        // every copy they cost an hour at 100k.
        const QStringList saldos = {"TAI_FORTITULOS_SALDOS", "TAI_CLITITULOS_SALDOS", "TAI_BANCOMOV_SALDOS"};
        for (const QString& t : saldos)
            mustExec(db, "ALTER TRIGGER " + t + " INACTIVE");
        kv::bench::inTransaction(db, [&] {
            copiarTitulos(db, true, std::min(pagar, kEscritos), pagar);
            copiarTitulos(db, false, std::min(receber, kEscritos), receber);
            copiarMovimentos(db, transferencias, avulsos);
        });
        for (const QString& t : saldos)
            mustExec(db, "ALTER TRIGGER " + t + " ACTIVE");
        std::fprintf(stderr, "bench: fixture of %d titles built in %.1f s (%.1f s through the saves)\n", titulos,
                     relogio.elapsed() / 1000.0, escritos / 1000.0);
    });
}

// The chart of accounts as rows of the Paradox writer: degrees 1 to 3 once,
// kGrupos degree-4 groups, each with kContasPorGrupo postable accounts.
struct Plano {
    QHash<QString, QString> grupoDaConta;  // postable account -> its group
    QList<std::array<QString, 3>> linhas;  // group, grade, account
};

bool contaComCentro(const QString& c)
{
    // The expense accounts carry cost centres.
    return c >= conta(601) && c < conta(601 + kDespesas);
}

const Plano& plano()
{
    static Plano p;
    if (!p.linhas.isEmpty())
        return p;
    p.linhas << std::array<QString, 3>{"10000", "1", ""} << std::array<QString, 3>{"11000", "2", ""}
             << std::array<QString, 3>{"11100", "3", ""};
    int n = 1;
    for (int g = 1; g <= kGrupos; ++g) {
        const QString grupo = QStringLiteral("111%1").arg(g, 2, 10, QChar('0'));
        p.linhas << std::array<QString, 3>{grupo, "4", ""};
        for (int c = 0; c < kContasPorGrupo; ++c, ++n) {
            p.linhas << std::array<QString, 3>{grupo, "5", conta(n)};
            p.grupoDaConta.insert(conta(n), grupo);
        }
    }
    return p;
}

// A data folder with the company in the fiscal base, the chart and the
// accounting cost centres, built once and copied for every run.
QString pastaBase()
{
    static QString pasta;
    if (!pasta.isEmpty())
        return pasta;
    pasta = QDir(kv::bench::scratchFolder()).filePath("base-contabil");
    QDir().mkpath(pasta);
    kv::configuracaoGlobal().dados = pasta;
    kv::configuracaoGlobal().codigo = "0001";
    kv::configuracaoGlobal().mesAno = 12025;
    kv::LocalFiscalTables& base = kv::LocalFiscalTables::instance();
    base.AbrirArquivoEmpresa(1);
    base.empresa()->append();
    base.empresa()->setValue("CEcodemp", "0001");
    base.empresa()->setValue("CEnom", "Matriz Ltda");
    base.empresa()->post();
    base.AbrirArquivoEmpresa(2);
    base.AbrirArquivoParamt(1);
    base.paramt()->append();
    base.paramt()->setValue("PaCodEmp", "0001");
    base.paramt()->setValue("PactCFGPlano", false);
    base.paramt()->post();
    base.AbrirArquivoParamt(2);
    kv::LocalAccountingTables& t = kv::LocalAccountingTables::instance();
    t.setFolder(QString());
    // The opener makes the chart's files; its rows are written at once.
    if (!t.AbrirArquivoPlanoContas(1))
        kv::bench::fail("cannot make the chart");
    t.AbrirArquivoPlanoContas(2);
    t.fecharTodas();
    kv::paradox::ParadoxTable pc(t.pastaPlanoContas(), kv::LocalAccountingTables::nomePlanoContas());
    pc.setExclusive(true);
    pc.open();
    pc.setDeferredWrites(true);
    for (const auto& [grupo, grau, c] : plano().linhas) {
        pc.append();
        pc.setValue("Pl_Gp1", grupo);
        pc.setValue("Pl_Gra", grau);
        pc.setValue("Pl_Cta", c);
        pc.setValue("Pl_Cus", contaComCentro(c));
        pc.post();
    }
    pc.flush();
    pc.close();
    if (!t.AbrirArquivoCentroCusto(1))
        kv::bench::fail("cannot make the cost centres");
    for (int c = 1; c <= kCentros; ++c) {
        t.TaCusto()->append();
        t.TaCusto()->setValue("Cc_Grp", "001001001");
        t.TaCusto()->setValue("Cc_Gra", "3");
        t.TaCusto()->setValue("Cc_Cus", QStringLiteral("%1").arg(10 + c, 4, 10, QChar('0')));
        t.TaCusto()->post();
    }
    t.AbrirArquivoCentroCusto(2);
    t.fecharTodas();
    return pasta;
}

// A fresh copy of the base folder for one run.
std::unique_ptr<QTemporaryDir> novaPasta()
{
    const QString base = pastaBase();
    auto pasta = std::make_unique<QTemporaryDir>(QDir(kv::bench::scratchFolder()).filePath("run-XXXXXX"));
    QDirIterator it(base, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString de = it.next();
        const QString para = QDir(pasta->path()).filePath(QDir(base).relativeFilePath(de));
        if (it.fileInfo().isDir())
            QDir().mkpath(para);
        else
            QFile::copy(de, para);
    }
    kv::LocalAccountingTables::instance().fecharTodas();
    kv::configuracaoGlobal().dados = pasta->path();
    kv::configuracaoGlobal().codigo = "0001";
    kv::configuracaoGlobal().mesAno = 12025;
    kv::configuracaoGlobal().centroDeCusto = "True";
    // The run reads the settings again.
    kv::GravarConfiguracoes();
    kv::LocalAccountingTables::instance().setFolder(QString());
    return pasta;
}

const QDate kInicio(2025, 1, 1), kFim(2025, 12, 31);

// What a run integrates.
enum class Itens { BaixasDuplas, BaixasSimples, Movimentos, Provisoes };

ResultadoIntegracao rodar(Itens itens, int modo, const QString& pasta)
{
    // Single entry for the payables' settlements of their own run only.
    kv::bench::mustExec(kv::bench::mainDatabase(),
                        QStringLiteral("update CODIGOS set CO_PARTIDASIMPLESDESP = '%1'")
                            .arg(itens == Itens::BaixasSimples ? "S" : "N"));
    IntegracaoContabil run;
    EscolhasIntegracao e;
    e.dataInicial = kInicio.toString(QStringLiteral("dd/MM/yyyy"));
    e.dataFinal = kFim.toString(QStringLiteral("dd/MM/yyyy"));
    e.empresas = kEmpresas;
    e.destino = QStringLiteral("0001");
    e.nomeDestino = QStringLiteral(" Matriz Ltda");
    e.modo = modo;
    e.tipo = QStringLiteral("Korvane");
    e.baixaFornecedor = itens == Itens::BaixasDuplas || itens == Itens::BaixasSimples;
    e.baixaCliente = itens == Itens::BaixasDuplas;
    e.bancoMov = itens == Itens::Movimentos;
    e.provisaoFornecedor = e.provisaoCliente = itens == Itens::Provisoes;
    e.caminhoDados = pasta;
    e.caminhoTexto = QDir(pasta).filePath("Integracao.Txt");
    if (const auto falha = run.Preparar(e))
        kv::bench::fail(falha->mensagem);
    return run.Executar();
}

// One entry row as the twin builds it: both sides on a single entry, one
// side on a row of a batch.
struct Linha {
    QDate data;
    QString debito, credito;
    Decimal valorDebito, valorCredito, valor;
    QString identificador, historico;
    QString documento, banco;  // the text record's document and bank code
    int lote = 0;              // the batch's ordinal; 0 for a single entry
    struct Rateio {
        int codigo = 0;
        QString centro;
        Decimal percentual, valor;
    };
    QList<Rateio> rateios;
};

Linha entradaSimples(const QDate& data, const QString& debito, const QString& credito, const Decimal& v)
{
    Linha l;
    l.data = data;
    l.debito = debito;
    l.credito = credito;
    l.valorDebito = l.valorCredito = l.valor = v;
    return l;
}

// A table as the program's openers make it: their fields, primary key and
// secondary indexes.
kv::paradox::TableData tabela(const QList<kv::paradox::FieldDef>& campos, const QStringList& indices)
{
    kv::paradox::TableData t;
    t.fields = campos;
    for (int i = 0; i < indices.size(); ++i) {
        const QStringList f = kv::paradox::splitFieldList(indices[i]);
        if (i == 0)
            t.keyFieldCount = int(f.size());
        else
            t.secondary << kv::paradox::IndexDef{f.join(QString()), f, false, true};
    }
    return t;
}

// When a check compares the twin's tables with the program's, the moment
// the program's run took for its entry rows, so both write the same.
std::optional<QDateTime>& momentoDoPrograma()
{
    static std::optional<QDateTime> m;
    return m;
}

// The moment an entry row is written at, as the program takes it: the
// server's clock, once a run.
QDateTime momentoDaEscrita()
{
    if (momentoDoPrograma())
        return *momentoDoPrograma();
    QSqlQuery q(kv::bench::mainDatabase());
    if (!q.exec(QStringLiteral("select current_timestamp from rdb$database")) || !q.next())
        kv::bench::fail("no clock: " + q.lastError().text());
    return q.value(0).toDateTime();
}

// The moment written on the program's entry rows of a folder; none when it
// wrote none.
std::optional<QDateTime> momentoGravado(const QString& pasta)
{
    QDirIterator it(QDir(pasta).filePath("Contabil/2025"), {"La0001*.db"}, QDir::Files);
    while (it.hasNext()) {
        const kv::paradox::TableData t = kv::paradox::readTable(it.next());
        int dta = -1, hrs = -1;
        for (int i = 0; i < int(t.fields.size()); ++i) {
            if (t.fields[i].name == QLatin1String("Lc_Dta"))
                dta = i;
            if (t.fields[i].name == QLatin1String("Lc_Hrs"))
                hrs = i;
        }
        if (dta >= 0 && hrs >= 0 && !t.rows.isEmpty())
            return QDateTime(t.rows.first()[dta].toDate(), t.rows.first()[hrs].toTime());
    }
    return std::nullopt;
}

// Entry rows, split rows and balances, month by month, each file written
// once.
void gravarEntradas(const QString& pasta, const QList<Linha>& linhas)
{
    using kv::LocalAccountingTables;
    using kv::paradox::Row;
    const QDateTime momento = momentoDaEscrita();
    const QString ano = QDir(pasta).filePath("Contabil/2025");
    QDir().mkpath(ano);
    std::map<int, kv::paradox::TableData> la, rcc;
    std::map<int, QHash<int, QString>> lotes;  // month -> batch ordinal -> its number
    // (account, cost centre) -> debit and credit of each month, the cost
    // centres' rows in the order they were first moved.
    QHash<std::pair<QString, QString>, std::array<Decimal, 24>> saldos;
    QList<std::pair<QString, QString>> rateados;
    std::array<Decimal, 24> empresa{};
    const Plano& p = plano();
    auto mover = [&](const QString& c, const QString& centro, int mes, const Decimal& v, bool debito) {
        const int i = (mes - 1) * 2 + (debito ? 0 : 1);
        if (!centro.isEmpty() && !saldos.contains({c, centro}))
            rateados << std::pair{c, centro};
        saldos[{c, centro}][i] += v;
        if (!centro.isEmpty())
            return;
        // The upper degrees of the account's group.
        const QString grupo = p.grupoDaConta.value(c);
        for (const QString& g : {grupo, grupo.left(3) + "00", grupo.left(2) + "000", grupo.left(1) + "0000"})
            saldos[{"#" + g, QString()}][i] += v;
    };
    for (const Linha& e : linhas) {
        const int mes = e.data.month();
        if (!la.count(mes))
            la.emplace(mes, tabela(LocalAccountingTables::camposLancamentos(), LocalAccountingTables::indicesLancamentos()));
        kv::paradox::TableData& l = la[mes];
        const QString registro = zeros(l.rows.size() + 1, 7);
        Row r(l.fields.size());
        r[0] = registro;
        r[2] = e.lote > 0;
        if (e.lote > 0) {
            QHash<int, QString>& doMes = lotes[mes];
            if (!doMes.contains(e.lote))
                doMes.insert(e.lote, zeros(doMes.size() + 1, 7));
            r[3] = doMes.value(e.lote);
        }
        r[4] = registro;
        if (!e.identificador.isEmpty())
            r[5] = e.identificador.left(10);
        r[6] = zeros(e.data.day(), 2);
        r[7] = QStringLiteral("9999");
        r[8] = e.historico.left(40);
        for (int i = 9; i <= 12; ++i)
            r[i] = QString();
        r[14] = e.debito;
        r[15] = e.credito;
        r[16] = e.valor.toDouble();
        r[17] = e.valorDebito.toDouble();
        r[18] = e.valorCredito.toDouble();
        r[19] = r[20] = QString();
        r[22] = momento.date();
        r[23] = momento.time();
        l.rows << r;
        if (!e.debito.isEmpty()) {
            mover(e.debito, QString(), mes, e.valorDebito, true);
            empresa[(mes - 1) * 2] += e.valorDebito;
        }
        if (!e.credito.isEmpty()) {
            mover(e.credito, QString(), mes, e.valorCredito, false);
            empresa[(mes - 1) * 2 + 1] += e.valorCredito;
        }
        for (const Linha::Rateio& s : e.rateios) {
            kv::paradox::TableData& t = rcc[mes];
            t.rows << Row{int(l.rows.size()), s.codigo, s.centro, s.percentual.toDouble(), s.valor.toDouble()};
            if (contaComCentro(e.debito))
                mover(e.debito, s.centro, mes, s.valor, true);
            if (contaComCentro(e.credito))
                mover(e.credito, s.centro, mes, s.valor, false);
        }
    }
    for (auto& [mes, t] : la) {
        kv::paradox::writeTable(QDir(ano).filePath("La0001" + zeros(mes, 2) + ".db"), t);
        // Every month posted to has its split table, empty or not.
        kv::paradox::TableData s = tabela(LocalAccountingTables::camposRateioCentroCusto(),
                                          LocalAccountingTables::indicesRateioCentroCusto());
        s.rows = rcc[mes].rows;
        kv::paradox::writeTable(QDir(ano).filePath("Rcc0001" + zeros(mes, 2) + ".db"), s);
    }
    // One balance row per account of the chart, then the cost centres' rows.
    kv::paradox::TableData sa = tabela(LocalAccountingTables::camposSaldos(), LocalAccountingTables::indicesSaldos());
    auto linhaSaldo = [&](const QString& grupo, const QString& grau, const QString& c, const QString& centro,
                          const std::array<Decimal, 24>& v) {
        Row r(sa.fields.size());
        r[0] = grupo;
        r[2] = grau;
        r[3] = c;
        r[4] = centro;
        for (int i = 0; i < 24; ++i)
            if (!v[i].isZero())
                r[7 + i] = v[i].toDouble();
        sa.rows << r;
    };
    for (const auto& [grupo, grau, c] : p.linhas)
        linhaSaldo(grupo, grau, c, QString(), saldos.value({c.isEmpty() ? "#" + grupo : c, QString()}));
    for (const auto& k : rateados)
        linhaSaldo(p.grupoDaConta.value(k.first), "5", k.first, k.second, saldos.value(k));
    // A keyed table keeps its rows in key order.
    std::stable_sort(sa.rows.begin(), sa.rows.end(), [](const Row& a, const Row& b) {
        for (int i = 0; i < 5; ++i)
            if (const int c = a[i].toString().compare(b[i].toString()); c != 0)
                return c < 0;
        return false;
    });
    kv::paradox::writeTable(QDir(ano).filePath("Sa0001.db"), sa);
    // The cost centres' balances, made empty by their opener.
    kv::paradox::writeTable(QDir(ano).filePath("Sca0001.db"),
                            tabela(LocalAccountingTables::camposSaldosCentroCusto(),
                                   LocalAccountingTables::indicesSaldosCentroCusto()));
    kv::paradox::TableData dca =
        tabela(LocalAccountingTables::camposDebitoCredito(), LocalAccountingTables::indicesDebitoCredito());
    Row d(dca.fields.size());
    d[0] = QStringLiteral("0001");
    for (int i = 0; i < 24; ++i)
        d[1 + i] = empresa[i].toDouble();
    dca.rows << d;
    kv::paradox::writeTable(QDir(ano).filePath("Dca.db"), dca);
    // On the disk, as the program's run must leave its tables.
    QStringList bases = {QStringLiteral("Sa0001"), QStringLiteral("Sca0001"), QStringLiteral("Dca")};
    for (const auto& [mes, t] : la)
        bases << "La0001" + zeros(mes, 2) << "Rcc0001" + zeros(mes, 2);
    kv::bench::syncToDisk(kv::bench::filesOfTables(ano, bases));
}

QSqlQuery preparar(const QString& sql)
{
    QSqlQuery q(kv::bench::mainDatabase());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        kv::bench::fail(sql + ": " + q.lastError().text());
    return q;
}

QVariantList periodo()
{
    return {kEmpresas[0], kEmpresas[1], kInicio, kFim};
}

// A bank code as the text records carry it: three digits, "001" when it
// is no number.
QString codigoBanco(const QVariant& v)
{
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok && !v.isNull() ? zeros(n, 3) : QStringLiteral("001");
}

// The settled titles' lines of the period as single entries: the expense
// account against the title's bank account, the history from the template.
QList<Linha> entradasDasBaixas()
{
    QSqlQuery s = preparar(
        "select r.TI_REGISTRO, r.IT_REGISTRO, r.RCC_REGISTRO, de.DE_CODIGO, r.RCC_PERCRAT, r.RCC_VALOR "
        "from RATEIOCENTROCUSTO r join DEPARTAMENTOS de on de.DE_REGISTRO = r.DE_REGISTRO "
        "join FORTITULOS t on t.TI_REGISTRO = r.TI_REGISTRO "
        "where t.CECODEMP in (?, ?) and t.TI_BAIXADO = 'S' and t.TI_DTABAIXA between ? and ?");
    executar(s, periodo());
    QHash<std::pair<int, int>, QList<Linha::Rateio>> rateios;
    while (s.next())
        rateios[{s.value(0).toInt(), s.value(1).toInt()}]
            << Linha::Rateio{s.value(2).toInt(), zeros(s.value(3).toInt(), 4),
                             Decimal::fromString(s.value(4).toString()), Decimal::fromString(s.value(5).toString())};
    QSqlQuery q = preparar(
        "select t.TI_REGISTRO, t.TI_DTABAIXA, t.TI_DUPLICATA, ct.CT_CTCTB, ct.BC_CODIGO, i.IT_REGISTRO, "
        "i.IT_VLRTOTAL, d.DS_CTDEB "
        "from FORTITULOS t join CONTAS ct on ct.CT_REGISTRO = t.CT_REGISTRO "
        "join FORTITITENS i on i.TI_REGISTRO = t.TI_REGISTRO join DESPESAS d on d.DS_REGISTRO = i.DS_REGISTRO "
        "where t.CECODEMP in (?, ?) and t.TI_BAIXADO = 'S' and t.TI_DTABAIXA between ? and ? "
        "and ct.CT_LIBERACONTABILIDADE = 'S' and d.DS_LIBERACONTABILIDADE = 'S' "
        "order by t.TI_CHEQUE, t.TI_DTABAIXA, t.TI_REGISTRO, i.IT_REGISTRO");
    executar(q, periodo());
    QList<Linha> out;
    while (q.next()) {
        Linha e = entradaSimples(q.value(1).toDate(), q.value(7).toString().trimmed(),
                                 q.value(3).toString().trimmed(), Decimal::fromString(q.value(6).toString()));
        e.identificador = "D" + q.value(0).toString();
        e.historico = "PAGTO DUP " + q.value(2).toString().trimmed();
        e.documento = q.value(0).toString();
        e.banco = codigoBanco(q.value(4));
        e.rateios = rateios.value({q.value(0).toInt(), q.value(5).toInt()});
        out << e;
    }
    return out;
}

// The period's transfers (the receiving account debited) and single
// movements (money in debits the bank).
QList<Linha> entradasDosMovimentos()
{
    QSqlQuery q = preparar(
        "select b.MB_REGISTRO, b.MB_TIPO, b.MB_TRANSF, b.MB_DATAEFETIVA, b.MB_HISTORICO, b.MB_VALOR, c.CT_CTCTB, "
        "r.RE_CTCRE, d.DS_CTDEB from BANCOMOV b left join CONTAS c on c.CT_REGISTRO = b.CT_REGISTRO "
        "left join DESPESAS d on d.DS_REGISTRO = b.DS_REGISTRO left join RECEITAS r on r.RE_REGISTRO = b.RE_REGISTRO "
        "where b.CECODEMP in (?, ?) and b.MB_DATAEFETIVA between ? and ? and b.MB_ORIGEM = 'L' "
        "order by b.MB_DATAEFETIVA, b.MB_REGISTRO");
    executar(q, periodo());
    QHash<QString, QString> debitos;  // transfer -> the receiving account
    QList<std::pair<QString, Linha>> transferencias;
    QList<Linha> out;
    while (q.next()) {
        const QString banco = q.value(6).toString().trimmed();
        const bool entrada = q.value(1).toString() == QLatin1String("D");
        const QString transf = q.value(2).toString();
        Linha e = entradaSimples(q.value(3).toDate(), QString(), QString(), Decimal::fromString(q.value(5).toString()));
        e.historico = q.value(4).toString();
        if (!transf.isEmpty()) {
            if (entrada) {
                debitos.insert(transf, banco);
            } else {
                e.credito = banco;
                e.identificador = "T" + transf;
                transferencias << std::pair{transf, e};
            }
            continue;
        }
        e.identificador = "A" + q.value(0).toString();
        e.debito = entrada ? banco : q.value(8).toString().trimmed();
        e.credito = entrada ? q.value(7).toString().trimmed() : banco;
        out << e;
    }
    QList<Linha> todas;
    for (auto& [transf, e] : transferencias) {
        e.debito = debitos.value(transf);
        todas << e;
    }
    return todas + out;
}

// The double-entry batches of one kind of title, in the order the run reads
// them: one row per title (the supplier debited, the client credited) and
// the bank's row closing each cheque or notice (each change of bank account
// or day inside one too). `provisao` books the titles at their issue date,
// every title issued in the period.
QList<Linha> lotesDuplos(bool pagar, bool provisao, int& lote)
{
    const QString data = provisao ? "TI_DTAEMISSAO" : "TI_DTABAIXA";
    const QString grupo = pagar ? "TI_CHEQUE" : "TI_AVISO";
    QSqlQuery q = preparar(QStringLiteral("select t.TI_REGISTRO, t.%1, t.%2, t.TI_DUPLICATA, t.TI_VLRTITULO, p.PL_CTA, "
                                          "ct.CT_CODIGO, ct.CT_CTCTB, ct.BC_CODIGO from %3 t "
                                          "left join %4 p on p.CFCODIGO = t.CFCODIGO and p.CECODEMP = t.CECODEMP "
                                          "left join CONTAS ct on ct.CT_REGISTRO = t.CT_REGISTRO and "
                                          "ct.CECODEMP = t.CECODEMP where t.CECODEMP in (?, ?) and "
                                          "t.%2 between ? and ? %5 order by t.%1, t.%2, t.TI_REGISTRO")
                               .arg(grupo, data, pagar ? "FORTITULOS" : "CLITITULOS",
                                    pagar ? "FORNECEDORES" : "CLIENTES",
                                    provisao ? "" : "and t.TI_BAIXADO = 'S' and ct.CT_LIBERACONTABILIDADE = 'S'"));
    executar(q, periodo());
    QList<Linha> out;
    QString chave, documento, contaBanco, banco;
    QDate dia;
    Decimal total;
    auto fechar = [&] {
        if (chave.isEmpty())
            return;
        Linha b;
        b.data = dia;
        // The payables' bank pays out; the receivables' takes money in.
        (pagar ? b.credito : b.debito) = contaBanco;
        (pagar ? b.valorCredito : b.valorDebito) = total;
        b.valor = total;
        b.historico = (pagar ? "CHEQUE " : "AVISO ") + documento;
        b.banco = banco;
        b.lote = lote;
        out << b;
        total = Decimal();
    };
    while (q.next()) {
        const QString doc = q.value(1).toString().trimmed();
        const QDate d = q.value(2).toDate();
        const QString novaChave = doc + '|' + q.value(6).toString() + '|' + d.toString(Qt::ISODate);
        if (novaChave != chave) {
            fechar();
            chave = novaChave;
            ++lote;
            banco = codigoBanco(q.value(8));
        }
        documento = doc;
        dia = d;
        contaBanco = q.value(7).toString().trimmed();
        const Decimal v = Decimal::fromString(q.value(4).toString());
        total += v;
        Linha t;
        t.data = d;
        (pagar ? t.debito : t.credito) = q.value(5).toString().trimmed();
        (pagar ? t.valorDebito : t.valorCredito) = v;
        t.valor = v;
        t.identificador = (pagar ? "D" : "R") + q.value(0).toString();
        t.historico = (pagar ? "PAGTO DUP " : "RECTO DUP ") + q.value(3).toString().trimmed();
        t.documento = q.value(0).toString();
        t.banco = banco;
        t.lote = lote;
        out << t;
    }
    fechar();
    return out;
}

QList<Linha> baixasDuplas(bool provisao)
{
    int lote = 0;
    return lotesDuplos(true, provisao, lote) + lotesDuplos(false, provisao, lote);
}

// Layout 2's records written by plain writes: fixed fields filled with
// blanks, the value right-aligned with a decimal comma.
void gravarLayout2(const QString& pasta, const QList<Linha>& linhas)
{
    QFile f(QDir(pasta).filePath("Integracao.Txt"));
    if (!f.open(QIODevice::WriteOnly))
        kv::bench::fail("cannot write the text file");
    auto campo = [](const QString& s, int n) { return s.leftJustified(n, QLatin1Char(' '), true); };
    const QString vazio;
    QByteArray out;
    for (const Linha& e : linhas) {
        const bool simples = e.lote == 0;
        const QString historicoCredito = simples || !e.debito.isEmpty() ? vazio : e.historico;
        const QString historicoDebito = simples || !e.debito.isEmpty() ? e.historico : vazio;
        out += (zeros(e.data.day(), 2) + zeros(e.data.month(), 2) + campo(e.banco, 3) + campo(e.documento, 7) +
                campo(e.debito, 18) + campo(historicoDebito, 50) + campo(vazio, 50) + campo(e.credito, 18) +
                campo(historicoCredito, 50) + campo(vazio, 50) +
                e.valor.rounded(2).toString(2).replace('.', ',').rightJustified(14))
                   .toLatin1() +
               "\r\n";
    }
    f.write(out);
    f.close();
    // Synced, as the program's file is before it takes the file's name.
    kv::bench::syncToDisk({f.fileName()}, false);
}

// The settlements' lines a text run gives out, kept as the program keeps
// them for their reversal: a single entry's record is a line of its own; a
// multiple entry's title line is one, and the batch's bank takes the other
// side of it as the settlement's second line.
struct LinhaGuardada {
    QString tipo;
    int titulo = 0;
    QDate baixa;
    int numero = 0;
    QString lote, documento, debito, credito;
    Decimal valor;
};

QList<LinhaGuardada> linhasGuardadas(const QList<Linha>& linhas)
{
    QHash<int, QString> bancoDoLote;
    for (const Linha& e : linhas)
        if (e.identificador.isEmpty() && e.lote != 0)
            bancoDoLote.insert(e.lote, e.debito.isEmpty() ? e.credito : e.debito);
    QHash<QString, int> porBaixa;
    QList<LinhaGuardada> out;
    for (const Linha& e : linhas) {
        if (e.identificador.isEmpty())
            continue;
        LinhaGuardada g;
        g.tipo = e.identificador.left(1);
        g.titulo = e.identificador.mid(1).toInt();
        g.baixa = e.data;
        g.lote = e.banco;
        g.documento = e.documento;
        g.debito = e.debito;
        g.credito = e.credito;
        g.valor = e.valor;
        int& n = porBaixa[e.identificador + e.data.toString(Qt::ISODate)];
        g.numero = ++n;
        out << g;
        const QString banco = bancoDoLote.value(e.lote);
        if (e.lote == 0 || banco.isEmpty() || e.valor.isZero())
            continue;
        // The payables' bank pays out; the receivables' takes money in.
        g.numero = ++n;
        g.debito = e.debito.isEmpty() ? banco : QString();
        g.credito = e.debito.isEmpty() ? QString() : banco;
        out << g;
    }
    return out;
}

// The lines in statements of 32 lines, each a settlement's first taking the
// place of what an earlier export of that settlement left, prepared once
// for the transaction, as the program gives them to the engine.
void guardarLinhas(const QList<LinhaGuardada>& linhas)
{
    constexpr int kPorBloco = 32;
    QSqlDatabase db = kv::bench::mainDatabase();
    if (!db.transaction())
        kv::bench::fail("cannot begin the record's transaction");
    QHash<int, QSqlQuery> blocos;
    for (qsizetype inicio = 0; inicio < linhas.size(); inicio += kPorBloco) {
        const int n = int(std::min<qsizetype>(kPorBloco, linhas.size() - inicio));
        if (!blocos.contains(n)) {
            QStringList entradas, corpo;
            for (int i = 0; i < n; ++i) {
                entradas << QStringLiteral("T%1 char(1) = ?, R%1 integer = ?, B%1 date = ?, N%1 integer = ?, "
                                           "L%1 varchar(10) = ?, D%1 varchar(30) = ?, C%1 varchar(40) = ?, "
                                           "K%1 varchar(40) = ?, V%1 varchar(20) = ?, A%1 smallint = ?")
                                .arg(i);
                corpo << QStringLiteral("if (: A%1 = 1) then delete from BAIXAS_EXPORTADAS where BE_TIPO = : T%1 "
                                        "and TI_REGISTRO = : R%1 and BE_DTABAIXA = : B%1; "
                                        "insert into BAIXAS_EXPORTADAS (BE_REGISTRO, BE_TIPO, TI_REGISTRO, "
                                        "BE_DTABAIXA, BE_LINHA, BE_LOTE, BE_DOCUMENTO, BE_DEBITO, BE_CREDITO, "
                                        "BE_VALOR, BE_MOMENTO) values (gen_id(GEN_BAIXAS_EXPORTADAS, 1), : T%1, "
                                        ": R%1, : B%1, : N%1, : L%1, : D%1, : C%1, : K%1, "
                                        "cast(: V%1 as numeric(15,2)), current_timestamp);")
                             .arg(i);
            }
            blocos.insert(n, preparar("execute block (" + entradas.join(", ") + ") as begin " + corpo.join(' ') +
                                      " end"));
        }
        QVariantList valores;
        valores.reserve(10 * n);
        for (qsizetype i = inicio; i < inicio + n; ++i) {
            const LinhaGuardada& g = linhas[i];
            valores << g.tipo << g.titulo << g.baixa << g.numero << g.lote << g.documento << g.debito << g.credito
                    << g.valor.toString(2) << (g.numero == 1 ? 1 : 0);
        }
        executar(blocos[n], valores);
    }
    blocos.clear();
    if (!db.commit())
        kv::bench::fail("cannot commit the record: " + db.lastError().text());
}

// The lines kept, as the check compares them: every column but the key and
// the moment.
QStringList linhasGuardadasNoBanco()
{
    QSqlQuery q = preparar("select BE_TIPO, TI_REGISTRO, BE_DTABAIXA, BE_LINHA, BE_LOTE, BE_DOCUMENTO, "
                           "BE_DEBITO, BE_CREDITO, BE_VALOR from BAIXAS_EXPORTADAS "
                           "order by BE_TIPO, TI_REGISTRO, BE_DTABAIXA, BE_LINHA");
    executar(q, {});
    QStringList out;
    while (q.next()) {
        QStringList l;
        for (int i = 0; i < 9; ++i)
            l << q.value(i).toString().trimmed();
        out << l.join('|');
    }
    return out;
}

// pxdump's reading of every table of the accounting year, by file.
QMap<QString, QStringList> despejo(const QString& pasta)
{
    QMap<QString, QStringList> out;
    QDirIterator it(QDir(pasta).filePath("Contabil/2025"), {"*.db", "*.DB"}, QDir::Files);
    while (it.hasNext()) {
        const QString f = it.next();
        QProcess p;
        p.start(QStringLiteral(KV_PXDUMP), {f});
        p.waitForFinished(600000);
        out.insert(it.fileName().toLower(), QString::fromUtf8(p.readAllStandardOutput()).split('\n'));
    }
    return out;
}

bool conferindo()
{
    return qEnvironmentVariableIntValue("KORVANE_BENCH_CHECK") == 1;
}

void relatar(const QString& nome, const QString& texto)
{
    std::fprintf(stderr, "check %s: %s\n", qPrintable(nome), qPrintable(texto));
}

// Both sides' tables, file by file: the fields, key and rows, and apart
// from them the index files each side keeps.
void conferirTabelas(const QString& nome, const QString& programa, const QString& gemeo)
{
    const QMap<QString, QStringList> a = despejo(programa), b = despejo(gemeo);
    QStringList arquivos = a.keys() + b.keys();
    arquivos.removeDuplicates();
    arquivos.sort();
    int iguais = 0;
    for (const QString& f : arquivos) {
        if (!a.contains(f) || !b.contains(f)) {
            relatar(nome, f + (a.contains(f) ? " written by the program only" : " written by the twin only"));
            continue;
        }
        QStringList x = a.value(f), y = b.value(f);
        auto indices = [](QStringList& l) {
            for (qsizetype i = 0; i < l.size(); ++i)
                if (l[i].startsWith(QLatin1String("indexes")))
                    return l.takeAt(i);
            return QString();
        };
        const QString ix = indices(x), iy = indices(y);
        if (ix != iy)
            relatar(nome, f + " index files: program '" + ix + "', twin '" + iy + "'");
        if (x == y) {
            ++iguais;
            continue;
        }
        int diferentes = 0;
        QStringList exemplos;
        for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i)
            if (x.value(i) != y.value(i) && ++diferentes <= 3)
                exemplos << QStringLiteral("  line %1\n    program: %2\n    twin:    %3")
                                .arg(i + 1)
                                .arg(x.value(i), y.value(i));
        relatar(nome, QStringLiteral("%1 differs in %2 of %3 lines\n%4")
                          .arg(f)
                          .arg(diferentes)
                          .arg(std::max(x.size(), y.size()))
                          .arg(exemplos.join('\n')));
    }
    relatar(nome, QStringLiteral("%1 of %2 tables identical").arg(iguais).arg(arquivos.size()));
}

void conferirTexto(const QString& nome, const QString& programa, const QString& gemeo)
{
    auto ler = [](const QString& pasta) {
        QFile f(QDir(pasta).filePath("Integracao.Txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
    };
    const QList<QByteArray> a = ler(programa), b = ler(gemeo);
    if (a == b) {
        relatar(nome, QStringLiteral("text files identical (%1 records)").arg(a.size() - 1));
        return;
    }
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i)) {
            relatar(nome, QStringLiteral("text files differ from record %1 (program %2 records, twin %3)\n"
                                         "    program: %4\n    twin:    %5")
                              .arg(i + 1)
                              .arg(a.size() - 1)
                              .arg(b.size() - 1)
                              .arg(QString::fromLatin1(a.value(i)).trimmed(), QString::fromLatin1(b.value(i)).trimmed()));
            return;
        }
}

int contarOk(const ResultadoIntegracao& r)
{
    int n = 0;
    for (const QString& l : r.log)
        n += l.contains(QStringLiteral("Lançamento OK"));
    return n;
}

void terminar(int sinal)
{
    // The engine's own handlers would keep the program running.
    _exit(128 + sinal);
}

// Each repetition on a fresh copy of the base folder, its copying untimed:
// `trabalho` gets the folder. The last repetition's folder is kept for the
// check.
void porPasta(benchmark::State& state, std::unique_ptr<QTemporaryDir>& ultima,
              const std::function<void(const QString& pasta)>& trabalho)
{
    kv::bench::openMain(bancoContabil(int(state.range(0))));
    std::signal(SIGTERM, terminar);
    std::signal(SIGINT, terminar);
    for (auto _ : state) {
        state.PauseTiming();
        ultima = novaPasta();
        state.ResumeTiming();
        trabalho(ultima->path());
    }
}

// The program's run and, when checking, the twin's on a folder of its own,
// compared by `conferir`.
void programa(benchmark::State& state, const char* nome, Itens itens, int modo,
              const std::function<void(const QString& pasta)>& gemeo,
              const std::function<void(const QString& nome, const QString& a, const QString& b)>& conferir)
{
    std::unique_ptr<QTemporaryDir> pasta;
    int ok = 0;
    porPasta(state, pasta, [&](const QString& p) {
        const ResultadoIntegracao r = rodar(itens, modo, p);
        kv::LocalAccountingTables::instance().fecharTodas();
        state.PauseTiming();
        if (!r.erro.isEmpty())
            state.SkipWithError(qPrintable(r.erro));
        if (modo != kv::accounting::OnLine && !r.arquivoGravado)
            state.SkipWithError("no file written");
        ok = contarOk(r);
        state.ResumeTiming();
    });
    state.counters["ok_lines"] = ok;
    if (!conferindo() || !pasta)
        return;
    const auto outra = novaPasta();
    momentoDoPrograma() = momentoGravado(pasta->path());
    // The twin keeps its lines in a table emptied of the program's, so
    // that what is compared is its own.
    const QStringList guardadas = linhasGuardadasNoBanco();
    {
        QSqlQuery apagar = preparar("delete from BAIXAS_EXPORTADAS");
        executar(apagar, {});
    }
    gemeo(outra->path());
    momentoDoPrograma().reset();
    const QStringList doGemeo = linhasGuardadasNoBanco();
    if (modo != kv::accounting::OnLine) {
        const QString n = QStringLiteral("%1/%2").arg(QLatin1String(nome)).arg(state.range(0));
        if (guardadas == doGemeo) {
            relatar(n, QStringLiteral("lines kept identical (%1)").arg(guardadas.size()));
        } else {
            for (qsizetype i = 0; i < std::max(guardadas.size(), doGemeo.size()); ++i)
                if (guardadas.value(i) != doGemeo.value(i)) {
                    relatar(n, QStringLiteral("lines kept differ from line %1 (program %2, twin %3)\n"
                                              "    program: %4\n    twin:    %5")
                                   .arg(i + 1)
                                   .arg(guardadas.size())
                                   .arg(doGemeo.size())
                                   .arg(guardadas.value(i), doGemeo.value(i)));
                    break;
                }
        }
    }
    conferir(QStringLiteral("%1/%2").arg(QLatin1String(nome)).arg(state.range(0)), pasta->path(), outra->path());
}

void gemeo(benchmark::State& state, const std::function<void(const QString& pasta)>& trabalho)
{
    std::unique_ptr<QTemporaryDir> pasta;
    porPasta(state, pasta, trabalho);
}

void postarDuplas(const QString& p)
{
    // Each item's entries stay when a later item fails, so the program's
    // run puts its tables on the disk after the payables and again after
    // the receivables: the twin writes them at the same two points.
    int lote = 0;
    const QList<Linha> pagar = lotesDuplos(true, false, lote);
    gravarEntradas(p, pagar);
    gravarEntradas(p, pagar + lotesDuplos(false, false, lote));
}
void postarSimples(const QString& p)
{
    gravarEntradas(p, entradasDasBaixas());
}
void postarMovimentos(const QString& p)
{
    gravarEntradas(p, entradasDosMovimentos());
}
// A text run keeps the settlements' lines it gave out (for their reversal
// once cancelled), after its file is written: the twin too.
void textoDuplas(const QString& p)
{
    const QList<Linha> linhas = baixasDuplas(false);
    gravarLayout2(p, linhas);
    guardarLinhas(linhasGuardadas(linhas));
}
void textoSimples(const QString& p)
{
    const QList<Linha> linhas = entradasDasBaixas();
    gravarLayout2(p, linhas);
    guardarLinhas(linhasGuardadas(linhas));
}
void textoProvisoes(const QString& p)
{
    gravarLayout2(p, baixasDuplas(true));
}

using Conferencia = void (*)(const QString& nome, const QString& programa, const QString& gemeo);

// Each run of the program beside its twin ("_Bare").
struct Corrida {
    const char* nome;
    Itens itens;
    int modo;
    void (*gemeo)(const QString& pasta);
    Conferencia conferir;
};

const Corrida kCorridas[] = {
    {"DoubleEntrySettlementsOnLine", Itens::BaixasDuplas, kv::accounting::OnLine, postarDuplas, conferirTabelas},
    {"DoubleEntrySettlementsLayout2", Itens::BaixasDuplas, kv::accounting::TextoLayout2, textoDuplas, conferirTexto},
    {"SingleEntrySettlementsOnLine", Itens::BaixasSimples, kv::accounting::OnLine, postarSimples, conferirTabelas},
    {"BankMovementsOnLine", Itens::Movimentos, kv::accounting::OnLine, postarMovimentos, conferirTabelas},
    {"SingleEntrySettlementsLayout2", Itens::BaixasSimples, kv::accounting::TextoLayout2, textoSimples,
     conferirTexto},
    {"ProvisionsLayout2", Itens::Provisoes, kv::accounting::TextoLayout2, textoProvisoes, conferirTexto},
};

}  // namespace

// The titles of the year: 10k and 100k, or the sizes KORVANE_BENCH_TITLES
// lists.
void titulos(benchmark::internal::Benchmark* b)
{
    const QString lista = qEnvironmentVariable("KORVANE_BENCH_TITLES");
    if (lista.trimmed().isEmpty()) {
        b->Arg(10000)->Arg(100000);
    } else {
        for (const QString& n : lista.split(',', Qt::SkipEmptyParts))
            b->Arg(n.trimmed().toInt());
    }
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

const int registrados = [] {
    for (const Corrida& c : kCorridas) {
        benchmark::RegisterBenchmark(c.nome, [c](benchmark::State& state) {
            programa(state, c.nome, c.itens, c.modo, c.gemeo, c.conferir);
        })->Apply(titulos);
        benchmark::RegisterBenchmark((std::string(c.nome) + "_Bare").c_str(), [c](benchmark::State& state) {
            gemeo(state, c.gemeo);
        })->Apply(titulos);
    }
    return 0;
}();

KV_BENCH_MAIN()
