// The accounting integration over the year 2025 of one company: 10k settled
// payable titles of one to three expense lines (a third of them split over
// three cost centres), written by the title writer and settled by the
// settlement procedure, and 2.5k transfers with 5k single bank movements,
// written by the bank's own saves; a 2,000-account chart. Three runs, over
// two months and over the whole year: the single-entry settlements posted
// On-Line with their split rows, the bank movements posted On-Line, and the
// settlements written as text layout 2.
//
// Each beside a bare twin: the same sources read through the driver, each
// statement prepared once, the same entry rows built in memory, the
// balances summed in memory, and each month's entries, split rows and the
// year's balances written once by the Paradox writer (the text file by
// plain writes). KORVANE_BENCH_CHECK=1 compares, month by month, the number
// of entry rows and their sum on both sides.

#include "support/BenchDatabase.h"

#include "accounting/IntegracaoContabil.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"
#include "db/Connection.h"
#include "db/UnitOfWork.h"
#include "finance/bank/AccountTransfer.h"
#include "finance/bank/BankMovementEntry.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <map>

namespace {

using kv::Decimal;
using kv::accounting::EscolhasIntegracao;
using kv::accounting::IntegracaoContabil;
using kv::accounting::ResultadoIntegracao;

constexpr int kTitulos = 10000;
constexpr int kTransferencias = 2500;
constexpr int kAvulsos = 5000;
constexpr int kGrupos = 20;            // degree-4 groups of the chart
constexpr int kContasPorGrupo = 100;   // postable accounts under each
constexpr int kBancos = 3;             // bank accounts 1..3, accounts 00001..00003
constexpr int kFornecedores = 100;     // accounts 00011..00110
constexpr int kDespesas = 40;          // codes 101.., accounts 00201..
constexpr int kReceitas = 40;          // codes 201.., accounts 00301..
constexpr int kCentros = 3;            // departments 1..3, cost centres 0011..0013

QString conta(int n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QChar('0'));
}

// The day of the year a title or movement falls on: spread over 2025.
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

void gravarTitulos()
{
    using kv::finance::receivables::TIncluiContasApagar;
    // Five hundred titles a transaction, as a batch import would.
    std::unique_ptr<kv::db::UnitOfWork> lote;
    for (int i = 0; i < kTitulos; ++i) {
        if (i % 500 == 0)
            lote = std::make_unique<kv::db::UnitOfWork>();
        TIncluiContasApagar p;
        p.Fornecedor = 1 + i % kFornecedores;
        p.Cheque = QString::number(100000 + i);
        p.Empresa = QStringLiteral("0001");
        p.Conta = 1 + i % kBancos;
        p.Parcela = p.TotalParcelas = 1;
        p.Duplicata = QStringLiteral("NF%1").arg(i + 1);
        p.DataEmissao = p.DataVencimento = p.DataBaixa = dia(i, kTitulos);
        const int linhas = 1 + i % 3;
        Decimal total;
        for (int l = 0; l < linhas; ++l)
            total += valor(i, l);
        p.ValorTitulo = p.ValorTotal = total;
        p.Baixado = QStringLiteral("N");
        if (linhas == 1) {
            // One line shared out by three document lines.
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
        p.MontarTitulo();
        for (int l = 0; l < linhas; ++l) {
            p.ValorTotal = valor(i, l);
            p.ItemDescricao = QStringLiteral("DESPESA %1").arg(l);
            p.ItemRegistroDespesa = 101 + (i + l) % kDespesas;
            p.IncluirItem();
            ++p.Item;
        }
        if (!p.Gravar())
            kv::bench::fail("title " + QString::number(i) + ": " + p.Erro);
        if (i % 500 == 499)
            lote->commit();
    }
}

void gravarMovimentos()
{
    using kv::finance::bank::AccountTransfer;
    using kv::finance::bank::BankMovementEntry;
    for (int i = 0; i < kTransferencias; ++i) {
        AccountTransfer::Transferencia t;
        t.data = dia(i, kTransferencias);
        t.documento = QStringLiteral("TR%1").arg(i);
        t.valor = valor(i, 2);
        t.contaOrigem = QString::number(1 + i % kBancos);
        t.contaDestino = QString::number(1 + (i + 1) % kBancos);
        t.historicoOrigem = QStringLiteral("TRANSF P/ CONTA %1").arg(t.contaDestino);
        t.historicoDestino = QStringLiteral("TRANSF DA CONTA %1").arg(t.contaOrigem);
        AccountTransfer::gravar(t);
    }
    for (int i = 0; i < kAvulsos; ++i) {
        BankMovementEntry::Lancamento l;
        l.contaCodigo = QString::number(1 + i % kBancos);
        l.lancamento = l.efetiva = dia(i, kAvulsos);
        l.valor = valor(i, 1);
        l.credito = i % 2 == 0;
        l.documento = QStringLiteral("AV%1").arg(i);
        l.historico = l.credito ? QStringLiteral("RENDIMENTO %1").arg(i) : QStringLiteral("TARIFA %1").arg(i);
        l.receita = 201 + i % kReceitas;
        l.despesa = 101 + i % kDespesas;
        BankMovementEntry::gravar(l);
    }
}

QString bancoContabil()
{
    return kv::bench::fixtureDatabase(QStringLiteral("accounting"), [](QSqlDatabase db) {
        using kv::bench::mustExec;
        mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) VALUES ('0001', 'MATRIZ', "
                     "'0001')");
        mustExec(db, "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_JURDESPESA, CO_MULDESPESA, CO_DESDESPESA, "
                     "CO_PARTIDASIMPLESDESP, CO_DESCRDEB1) VALUES (1, '0001', 190, 191, 192, 'S', "
                     "'PAGTO DUP <NDOCUMENTO>')");
        QSqlQuery d(db);
        d.prepare("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1, DS_CTDEB, "
                  "DS_LIBERACONTABILIDADE) VALUES (?, '0001', ?, ?, ?, ?, 'S')");
        QSqlQuery r(db);
        r.prepare("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1, RE_CTDEB, RE_CTCRE, "
                  "RE_LIBERACONTABILIDADE) VALUES (?, '0001', 2, ?, ?, ?, ?, 'S')");
        kv::bench::inTransaction(db, [&] {
            // The interest, fine and discount codes, the expenses and the
            // revenues.
            for (int k = 0; k < 3; ++k)
                executar(d, {190 + k, 9, k + 1, QStringLiteral("ENCARGO %1").arg(k), conta(290 + k)});
            for (int k = 0; k < kDespesas; ++k)
                executar(d, {101 + k, 1, k + 1, QStringLiteral("DESPESA %1").arg(k), conta(201 + k)});
            for (int k = 0; k < kReceitas; ++k)
                executar(r, {201 + k, k + 1, QStringLiteral("RECEITA %1").arg(k), conta(301 + k), conta(341 + k)});
            for (int b = 1; b <= kBancos; ++b)
                mustExec(db, QStringLiteral("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, "
                                            "BC_CODIGO, CT_LIBERACONTABILIDADE) VALUES (%1, '0001', %1, '%2', %3, "
                                            "'S')")
                                 .arg(b)
                                 .arg(conta(b))
                                 .arg(QList<int>{1, 341, 237}.value(b - 1)));
            for (int f = 1; f <= kFornecedores; ++f)
                mustExec(db, QStringLiteral("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO, PL_CTA) "
                                            "VALUES (%1, '0001', 'FORNECEDOR %1', '%2')")
                                 .arg(f)
                                 .arg(conta(10 + f)));
            for (int c = 1; c <= kCentros; ++c)
                mustExec(db, QStringLiteral("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO) VALUES "
                                            "(%1, '0001', %2)")
                                 .arg(c)
                                 .arg(10 + c));
        });
        // The titles and movements through the program's saves, on the main
        // connection.
        kv::bench::openMain(db.databaseName());
        gravarTitulos();
        gravarMovimentos();
        kv::db::closeConnection(kv::db::kMainConnection);
    });
}

// The chart of accounts as rows of the Paradox writer: degrees 1 to 3 once,
// kGrupos degree-4 groups, each with kContasPorGrupo postable accounts.
struct Plano {
    QHash<QString, QString> grupoDaConta;  // postable account -> its group
    QList<std::array<QString, 3>> linhas;  // group, grade, account
};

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
        // The expense accounts carry cost centres.
        pc.setValue("Pl_Cus", c >= conta(201) && c < conta(201 + kDespesas));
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

QDate ultimoDia(int meses)
{
    return QDate(2025, meses, 1).addMonths(1).addDays(-1);
}

enum class Item { Baixas, Movimentos };

ResultadoIntegracao rodar(Item item, int modo, int meses, const QString& pasta)
{
    IntegracaoContabil run;
    EscolhasIntegracao e;
    e.dataInicial = QStringLiteral("01/01/2025");
    e.dataFinal = ultimoDia(meses).toString(QStringLiteral("dd/MM/yyyy"));
    e.empresas = {QStringLiteral("0001")};
    e.destino = QStringLiteral("0001");
    e.nomeDestino = QStringLiteral(" Matriz Ltda");
    e.modo = modo;
    e.tipo = QStringLiteral("Korvane");
    e.baixaFornecedor = item == Item::Baixas;
    e.baixaCliente = false;
    e.bancoMov = item == Item::Movimentos;
    e.caminhoDados = pasta;
    e.caminhoTexto = QDir(pasta).filePath("Integracao.Txt");
    if (const auto falha = run.Preparar(e))
        kv::bench::fail(falha->mensagem);
    return run.Executar();
}

// One single entry as the twin builds it.
struct Entrada {
    QDate data;
    QString debito, credito, identificador, historico, documento, banco;
    Decimal valor;
    struct Rateio {
        int codigo = 0;
        QString centro;
        Decimal percentual, valor;
    };
    QList<Rateio> rateios;
};

// Entry rows, split rows and balances, month by month, each file written
// once.
void gravarEntradas(const QString& pasta, const QList<Entrada>& entradas)
{
    using kv::LocalAccountingTables;
    using kv::paradox::Row;
    const QString ano = QDir(pasta).filePath("Contabil/2025");
    QDir().mkpath(ano);
    std::map<int, kv::paradox::TableData> la, rcc;
    // (account, cost centre) -> debit and credit of each month.
    QMap<std::pair<QString, QString>, std::array<Decimal, 24>> saldos;
    std::array<Decimal, 24> empresa{};
    const Plano& p = plano();
    auto mover = [&](const QString& c, const QString& centro, int mes, const Decimal& v, bool debito) {
        const int i = (mes - 1) * 2 + (debito ? 0 : 1);
        saldos[{c, centro}][i] += v;
        if (!centro.isEmpty())
            return;
        // The upper degrees of the account's group.
        const QString grupo = p.grupoDaConta.value(c);
        for (const QString& g : {grupo, grupo.left(3) + "00", grupo.left(2) + "000", grupo.left(1) + "0000"})
            saldos[{"#" + g, QString()}][i] += v;
    };
    for (const Entrada& e : entradas) {
        const int mes = e.data.month();
        kv::paradox::TableData& l = la[mes];
        if (l.fields.isEmpty())
            l.fields = LocalAccountingTables::camposLancamentos();
        const QString registro = QStringLiteral("%1").arg(l.rows.size() + 1, 7, 10, QChar('0'));
        Row r(l.fields.size());
        r[0] = registro;
        r[2] = false;
        r[4] = registro;
        r[5] = e.identificador.left(10);
        r[6] = QStringLiteral("%1").arg(e.data.day(), 2, 10, QChar('0'));
        r[7] = QStringLiteral("9999");
        r[8] = e.historico.left(40);
        r[14] = e.debito;
        r[15] = e.credito;
        r[16] = r[17] = r[18] = e.valor.toDouble();
        l.rows << r;
        mover(e.debito, QString(), mes, e.valor, true);
        mover(e.credito, QString(), mes, e.valor, false);
        empresa[(mes - 1) * 2] += e.valor;
        empresa[(mes - 1) * 2 + 1] += e.valor;
        for (const Entrada::Rateio& s : e.rateios) {
            kv::paradox::TableData& t = rcc[mes];
            if (t.fields.isEmpty())
                t.fields = LocalAccountingTables::camposRateioCentroCusto();
            t.rows << Row{int(l.rows.size()), s.codigo, s.centro, s.percentual.toDouble(), s.valor.toDouble()};
            mover(e.debito, s.centro, mes, s.valor, true);
            mover(e.credito, s.centro, mes, s.valor, false);
        }
    }
    const QString mm = QStringLiteral("%1");
    for (const auto& [mes, t] : la)
        kv::paradox::writeTable(QDir(ano).filePath("La0001" + mm.arg(mes, 2, 10, QChar('0')) + ".db"), t);
    for (const auto& [mes, t] : rcc)
        kv::paradox::writeTable(QDir(ano).filePath("Rcc0001" + mm.arg(mes, 2, 10, QChar('0')) + ".db"), t);
    // One balance row per account of the chart, and the cost centres' rows.
    kv::paradox::TableData sa;
    sa.fields = LocalAccountingTables::camposSaldos();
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
    for (auto it = saldos.cbegin(); it != saldos.cend(); ++it)
        if (!it.key().second.isEmpty())
            linhaSaldo(p.grupoDaConta.value(it.key().first), "5", it.key().first, it.key().second, it.value());
    kv::paradox::writeTable(QDir(ano).filePath("Sa0001.db"), sa);
    kv::paradox::TableData dca;
    dca.fields = LocalAccountingTables::camposDebitoCredito();
    Row d(dca.fields.size());
    d[0] = QStringLiteral("0001");
    for (int i = 0; i < 24; ++i)
        d[1 + i] = empresa[i].toDouble();
    dca.rows << d;
    kv::paradox::writeTable(QDir(ano).filePath("Dca.db"), dca);
}

QSqlQuery preparar(const QString& sql)
{
    QSqlQuery q(kv::bench::mainDatabase());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        kv::bench::fail(sql + ": " + q.lastError().text());
    return q;
}

// The settled titles' lines of the period as single entries: the expense
// account against the title's bank account, the history from the template.
QList<Entrada> entradasDasBaixas(int meses)
{
    const QVariantList periodo{QStringLiteral("0001"), QDate(2025, 1, 1), ultimoDia(meses)};
    QSqlQuery s = preparar(
        "select r.TI_REGISTRO, r.IT_REGISTRO, r.RCC_REGISTRO, de.DE_CODIGO, r.RCC_PERCRAT, r.RCC_VALOR "
        "from RATEIOCENTROCUSTO r join DEPARTAMENTOS de on de.DE_REGISTRO = r.DE_REGISTRO "
        "join FORTITULOS t on t.TI_REGISTRO = r.TI_REGISTRO "
        "where t.CECODEMP = ? and t.TI_BAIXADO = 'S' and t.TI_DTABAIXA between ? and ?");
    executar(s, periodo);
    QHash<std::pair<int, int>, QList<Entrada::Rateio>> rateios;
    while (s.next())
        rateios[{s.value(0).toInt(), s.value(1).toInt()}]
            << Entrada::Rateio{s.value(2).toInt(), QStringLiteral("%1").arg(s.value(3).toInt(), 4, 10, QChar('0')),
                               Decimal::fromString(s.value(4).toString()), Decimal::fromString(s.value(5).toString())};
    QSqlQuery q = preparar(
        "select t.TI_REGISTRO, t.TI_DTABAIXA, t.TI_DUPLICATA, ct.CT_CTCTB, ct.BC_CODIGO, i.IT_REGISTRO, "
        "i.IT_VLRTOTAL, d.DS_CTDEB "
        "from FORTITULOS t join CONTAS ct on ct.CT_REGISTRO = t.CT_REGISTRO "
        "join FORTITITENS i on i.TI_REGISTRO = t.TI_REGISTRO join DESPESAS d on d.DS_REGISTRO = i.DS_REGISTRO "
        "where t.CECODEMP = ? and t.TI_BAIXADO = 'S' and t.TI_DTABAIXA between ? and ? "
        "and ct.CT_LIBERACONTABILIDADE = 'S' and d.DS_LIBERACONTABILIDADE = 'S' "
        "order by ct.CT_REGISTRO, t.TI_CHEQUE, t.TI_DTABAIXA, t.TI_REGISTRO, i.IT_REGISTRO");
    executar(q, periodo);
    QList<Entrada> out;
    while (q.next()) {
        Entrada e;
        e.data = q.value(1).toDate();
        e.debito = q.value(7).toString().trimmed();
        e.credito = q.value(3).toString().trimmed();
        e.identificador = "D" + q.value(0).toString();
        e.historico = "PAGTO DUP " + q.value(2).toString().trimmed();
        e.documento = q.value(0).toString();
        e.banco = QStringLiteral("%1").arg(q.value(4).toInt(), 3, 10, QChar('0'));
        e.valor = Decimal::fromString(q.value(6).toString());
        e.rateios = rateios.value({q.value(0).toInt(), q.value(5).toInt()});
        out << e;
    }
    return out;
}

// The period's transfers (the receiving account debited) and single
// movements (money in debits the bank).
QList<Entrada> entradasDosMovimentos(int meses)
{
    QSqlQuery q = preparar(
        "select b.MB_REGISTRO, b.MB_TIPO, b.MB_TRANSF, b.MB_DATAEFETIVA, b.MB_HISTORICO, b.MB_VALOR, c.CT_CTCTB, "
        "r.RE_CTCRE, d.DS_CTDEB from BANCOMOV b left join CONTAS c on c.CT_REGISTRO = b.CT_REGISTRO "
        "left join DESPESAS d on d.DS_REGISTRO = b.DS_REGISTRO left join RECEITAS r on r.RE_REGISTRO = b.RE_REGISTRO "
        "where b.CECODEMP = ? and b.MB_DATAEFETIVA between ? and ? and b.MB_ORIGEM = 'L' "
        "order by b.MB_DATAEFETIVA, b.MB_REGISTRO");
    executar(q, {QStringLiteral("0001"), QDate(2025, 1, 1), ultimoDia(meses)});
    QHash<QString, QString> debitos;  // transfer -> the receiving account
    QList<std::pair<QString, Entrada>> transferencias;
    QList<Entrada> out;
    while (q.next()) {
        Entrada e;
        e.data = q.value(3).toDate();
        e.historico = q.value(4).toString();
        e.valor = Decimal::fromString(q.value(5).toString());
        const QString banco = q.value(6).toString().trimmed();
        const bool entrada = q.value(1).toString() == QLatin1String("D");
        const QString transf = q.value(2).toString();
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
    QList<Entrada> todas;
    for (auto& [transf, e] : transferencias) {
        e.debito = debitos.value(transf);
        todas << e;
    }
    return todas + out;
}

// Month by month: the number of entry rows and their sum.
QStringList resumo(const QString& pasta)
{
    QStringList out;
    for (int mes = 1; mes <= 12; ++mes) {
        const QString f = QDir(pasta).filePath(QStringLiteral("Contabil/2025/La0001%1.db").arg(mes, 2, 10, QChar('0')));
        if (!QFile::exists(f))
            continue;
        const kv::paradox::TableData t = kv::paradox::readTable(f);
        Decimal soma;
        for (const kv::paradox::Row& r : t.rows)
            soma += Decimal::fromDouble(r[16].toDouble());
        out << QStringLiteral("%1: %2 = %3").arg(mes).arg(t.rows.size()).arg(soma.toString(2));
    }
    return out;
}

void conferir(const QString& nome, const QStringList& programa, const QStringList& gemeo)
{
    if (qEnvironmentVariableIntValue("KORVANE_BENCH_CHECK") != 1)
        return;
    if (programa != gemeo)
        kv::bench::fail(nome + " differs:\n" + programa.join('\n') + "\n---\n" + gemeo.join('\n'));
}

int contarOk(const ResultadoIntegracao& r)
{
    int n = 0;
    for (const QString& l : r.log)
        n += l.contains(QStringLiteral("Lançamento OK"));
    return n;
}

// Each repetition on a fresh copy of the base folder, its copying untimed:
// `trabalho` gets the folder and answers whatever the benchmark keeps.
void porPasta(benchmark::State& state, const std::function<void(const QString& pasta)>& trabalho)
{
    kv::bench::openMain(bancoContabil());
    for (auto _ : state) {
        state.PauseTiming();
        const auto pasta = novaPasta();
        state.ResumeTiming();
        trabalho(pasta->path());
    }
}

QList<Entrada> entradas(Item item, int meses)
{
    return item == Item::Baixas ? entradasDasBaixas(meses) : entradasDosMovimentos(meses);
}

void postarOnLine(benchmark::State& state, Item item)
{
    const int meses = int(state.range(0));
    QStringList programa;
    int ok = 0;
    porPasta(state, [&](const QString& pasta) {
        const ResultadoIntegracao r = rodar(item, kv::accounting::OnLine, meses, pasta);
        kv::LocalAccountingTables::instance().fecharTodas();
        state.PauseTiming();
        if (!r.erro.isEmpty())
            state.SkipWithError(qPrintable(r.erro));
        ok = contarOk(r);
        programa = resumo(pasta);
        state.ResumeTiming();
    });
    state.counters["ok_lines"] = ok;
    conferir(QStringLiteral("the program's entries"), programa, [&] {
        const auto pasta = novaPasta();
        gravarEntradas(pasta->path(), entradas(item, meses));
        return resumo(pasta->path());
    }());
}

void postarGemeo(benchmark::State& state, Item item)
{
    const int meses = int(state.range(0));
    porPasta(state, [&](const QString& pasta) { gravarEntradas(pasta, entradas(item, meses)); });
}

void SingleEntrySettlementsOnLine(benchmark::State& state)
{
    postarOnLine(state, Item::Baixas);
}

void SingleEntrySettlementsOnLine_Bare(benchmark::State& state)
{
    postarGemeo(state, Item::Baixas);
}

void BankMovementsOnLine(benchmark::State& state)
{
    postarOnLine(state, Item::Movimentos);
}

void BankMovementsOnLine_Bare(benchmark::State& state)
{
    postarGemeo(state, Item::Movimentos);
}

void SingleEntrySettlementsLayout2(benchmark::State& state)
{
    const int meses = int(state.range(0));
    porPasta(state, [&](const QString& pasta) {
        const ResultadoIntegracao r = rodar(Item::Baixas, kv::accounting::TextoLayout2, meses, pasta);
        kv::LocalAccountingTables::instance().fecharTodas();
        if (!r.arquivoGravado)
            state.SkipWithError("no file written");
    });
}

// The same records written by plain writes: fixed fields filled with blanks,
// the value right-aligned with a decimal comma.
void SingleEntrySettlementsLayout2_Bare(benchmark::State& state)
{
    const int meses = int(state.range(0));
    porPasta(state, [&](const QString& pasta) {
        QFile f(QDir(pasta).filePath("Integracao.Txt"));
        if (!f.open(QIODevice::WriteOnly))
            kv::bench::fail("cannot write the text file");
        QTextStream out(&f);
        const QString vazio;
        for (const Entrada& e : entradasDasBaixas(meses))
            out << QStringLiteral("%1").arg(e.data.day(), 2, 10, QChar('0'))
                << QStringLiteral("%1").arg(e.data.month(), 2, 10, QChar('0')) << e.banco
                << e.documento.leftJustified(7) << e.debito.leftJustified(18) << e.historico.leftJustified(50)
                << vazio.leftJustified(50) << e.credito.leftJustified(18) << vazio.leftJustified(50)
                << vazio.leftJustified(50) << e.valor.toString(2).replace('.', ',').rightJustified(14) << "\r\n";
    });
}

}  // namespace

// One month and a quarter; the whole year with KORVANE_BENCH_YEAR=1 (each
// title's reads commit on their own, so a loaded disk makes it long).
void meses(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(3);
    if (qEnvironmentVariableIntValue("KORVANE_BENCH_YEAR") == 1)
        b->Arg(12);
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(SingleEntrySettlementsOnLine)->Apply(meses);
BENCHMARK(SingleEntrySettlementsOnLine_Bare)->Apply(meses);
BENCHMARK(BankMovementsOnLine)->Apply(meses);
BENCHMARK(BankMovementsOnLine_Bare)->Apply(meses);
BENCHMARK(SingleEntrySettlementsLayout2)->Apply(meses);
BENCHMARK(SingleEntrySettlementsLayout2_Bare)->Apply(meses);

KV_BENCH_MAIN()
