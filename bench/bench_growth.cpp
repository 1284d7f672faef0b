// Costs that must follow the work, not the size of what is already stored:
// the next client code, a client saved with its default addresses, 100 rows
// of a participant file imported, and a cached save of 100 changed rows, each against 10k and 100k
// rows; 1k and 8k
// rows posted into a keyed Paradox table. Each beside the bare work of the
// same rows: the same statements through the driver, prepared once per
// transaction, or the same rows written once to the same table file.
//
// KORVANE_BENCH_CHECK=1 prints, after each run of the Paradox posts, a digest
// of every file of the table written, and with KORVANE_BENCH_CHECK_DIR set
// keeps a copy of each file there, for cmp before and after a change to the
// table layer.

#include "support/BenchDatabase.h"
#include "support/DurableFiles.h"
#include "support/ItemsTable.h"

#include "db/DataSet.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"
#include "common/LocalFiscalTables.h"
#include "platform/MessageService.h"
#include "registries/ClientAddresses.h"
#include "registries/ClientSaveService.h"
#include "registries/ParticipantFileImport.h"
#include "registries/PartyDocuments.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kChanged = 100;

using kv::bench::bindAndExec;

// ---- clients ----

// `count` clients of company 0001 (codes below 90000, so a next one fits),
// each with its three default addresses, as the client form leaves them.
QString clientsDatabase(int count)
{
    return kv::bench::fixtureDatabase(QStringLiteral("clients-%1").arg(count), [count](QSqlDatabase db) {
        kv::bench::mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ')");
        kv::bench::inTransaction(db, [&] {
            QSqlQuery client(db), cobranca(db), faturamento(db), entrega(db);
            client.prepare("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_STATUS, "
                           "CL_ENDERECO, CL_CIDADE, CL_EST, CB_REGISTRO, CF_REGISTRO, CG_REGISTRO) "
                           "VALUES (?, '0001', ?, ?, '1', 'A', 'RUA UM', 'SAO PAULO', 'SP', ?, ?, ?)");
            cobranca.prepare("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_CODIGO, CB_ENDERECO) "
                             "VALUES (?, ?, '000001', 'RUA UM')");
            faturamento.prepare("INSERT INTO CLI_EDFATURAMENTO (CF_REGISTRO, CFCODIGO, CF_CODIGO, CF_ENDERECO) "
                                "VALUES (?, ?, '000001', 'RUA UM')");
            entrega.prepare("INSERT INTO CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO, CG_ENDERECO) "
                            "VALUES (?, ?, '000001', 'RUA UM')");
            for (int i = 1; i <= count; ++i) {
                for (QSqlQuery* q : {&cobranca, &faturamento, &entrega}) {
                    q->bindValue(0, i);
                    q->bindValue(1, i);
                    q->exec();
                }
                client.bindValue(0, i);
                client.bindValue(1, QStringLiteral("%1").arg(i % 90000 + 1, 5, 10, QLatin1Char('0')));
                client.bindValue(2, QStringLiteral("CLIENTE %1").arg(i));
                for (int k = 3; k <= 5; ++k)
                    client.bindValue(k, i);
                client.exec();
            }
        });
        // The keys drawn later follow the rows stored.
        for (const char* generator :
             {"GEN_CLIENTES", "GEN_CLI_EDCOBRANCA", "GEN_CLI_EDFATURAMENTO", "GEN_CLI_EDENTREGA"})
            kv::bench::mustExec(db, QStringLiteral("SET GENERATOR %1 TO %2").arg(generator).arg(count + 1));
    });
}

void NextClientCode(benchmark::State& state)
{
    kv::bench::openMain(clientsDatabase(int(state.range(0))));
    // Its statement prepared before the timing, as the bare side's is.
    kv::registries::ClientSaveService::proximoReduzido(QStringLiteral("0001"));
    for (auto _ : state)
        benchmark::DoNotOptimize(kv::registries::ClientSaveService::proximoReduzido(QStringLiteral("0001")));
}

void NextClientCode_Bare(benchmark::State& state)
{
    kv::bench::openMain(clientsDatabase(int(state.range(0))));
    QSqlQuery q(kv::bench::mainDatabase());
    q.setForwardOnly(true);
    q.prepare("SELECT Max(Cl_Reduzido) FROM Clientes Where CeCodEmp = ?");
    for (auto _ : state) {
        if (!bindAndExec(q, {QStringLiteral("0001")}, state))
            return;
        q.next();
        benchmark::DoNotOptimize(q.value(0));
    }
}

int nextClient = 5'000'000;

kv::registries::ClienteGravacao newClient()
{
    kv::registries::ClienteGravacao g;
    g.chave = ++nextClient;
    g.empresaCadastro = QStringLiteral("0001");
    g.empresaAtual = QStringLiteral("0001");
    g.enderecosPendentes = true;
    g.cliente = {{QStringLiteral("CL_REDUZIDO"), QStringLiteral("%1").arg(nextClient % 90000, 5, 10, QChar('0'))},
                 {QStringLiteral("CL_RAZAO"), QStringLiteral("CLIENTE NOVO %1").arg(nextClient)},
                 {QStringLiteral("CL_TIPO"), QStringLiteral("1")},
                 {QStringLiteral("CL_STATUS"), QStringLiteral("A")},
                 {QStringLiteral("CL_ENDERECO"), QStringLiteral("RUA DOIS")},
                 {QStringLiteral("CL_CIDADE"), QStringLiteral("SAO PAULO")},
                 {QStringLiteral("CL_EST"), QStringLiteral("SP")}};
    g.notas = {QStringLiteral("primeira nota")};
    return g;
}

// A new client with its three default addresses and a line of notes, as the
// client form saves it.
void ClientSave(benchmark::State& state)
{
    kv::bench::openMain(clientsDatabase(int(state.range(0))));
    for (auto _ : state) {
        kv::registries::ClienteGravacao g = newClient();
        kv::registries::ClientSaveService::gravarNovo(g);
    }
}

// The rows of the same save: the three addresses (with the keys they took),
// the notes and carriers written anew, and the client, in one transaction.
void ClientSave_Bare(benchmark::State& state)
{
    kv::bench::openMain(clientsDatabase(int(state.range(0))));
    QSqlDatabase db = kv::bench::mainDatabase();
    for (auto _ : state) {
        const kv::registries::ClienteGravacao g = newClient();
        db.transaction();
        QSqlQuery cobranca(db), faturamento(db), entrega(db), semNotas(db), nota(db), semTransp(db), client(db);
        cobranca.prepare("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_CODIGO, CB_ENDERECO, CB_CIDADE, "
                         "CB_ESTADO) VALUES (GEN_ID(GEN_CLI_EDCOBRANCA, 1), ?, '000001', ?, ?, ?) "
                         "RETURNING CB_REGISTRO");
        faturamento.prepare("INSERT INTO CLI_EDFATURAMENTO (CF_REGISTRO, CFCODIGO, CF_CODIGO, CF_ENDERECO, "
                            "CF_CIDADE, CF_ESTADO) VALUES (GEN_ID(GEN_CLI_EDFATURAMENTO, 1), ?, '000001', ?, ?, ?) "
                            "RETURNING CF_REGISTRO");
        entrega.prepare("INSERT INTO CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO, CG_ENDERECO, CG_CIDADE, "
                        "CG_ESTADO) VALUES (GEN_ID(GEN_CLI_EDENTREGA, 1), ?, '000001', ?, ?, ?) "
                        "RETURNING CG_REGISTRO");
        semNotas.prepare("DELETE FROM CLI_OBS WHERE CFCODIGO = ?");
        nota.prepare("INSERT INTO CLI_OBS (CFCODIGO, CLO_DESCRICAO) VALUES (?, ?)");
        semTransp.prepare("DELETE FROM CLIENTES_X_TRANSP WHERE CECODEMP = ? AND CFCODIGO = ?");
        client.prepare("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_STATUS, "
                       "CL_ENDERECO, CL_CIDADE, CL_EST, CB_REGISTRO, CF_REGISTRO, CG_REGISTRO) "
                       "VALUES (?, '0001', ?, ?, '1', 'A', ?, ?, ?, ?, ?, ?)");
        QVariantList keys;
        for (QSqlQuery* q : {&cobranca, &faturamento, &entrega}) {
            if (!bindAndExec(*q, {g.chave, g.cliente.value("CL_ENDERECO"), g.cliente.value("CL_CIDADE"),
                                 g.cliente.value("CL_EST")},
                            state))
                return;
            q->next();
            keys << q->value(0);
        }
        if (!bindAndExec(semNotas, {g.chave}, state) || !bindAndExec(nota, {g.chave, g.notas.value(0)}, state) ||
            !bindAndExec(semTransp, {g.empresaAtual, g.chave}, state))
            return;
        if (!bindAndExec(client,
                        {g.chave, g.cliente.value("CL_REDUZIDO"), g.cliente.value("CL_RAZAO"),
                         g.cliente.value("CL_ENDERECO"), g.cliente.value("CL_CIDADE"), g.cliente.value("CL_EST"),
                         keys.value(0), keys.value(1), keys.value(2)},
                        state))
            return;
        for (QSqlQuery* q : {&cobranca, &faturamento, &entrega, &semNotas, &nota, &semTransp, &client})
            q->clear();
        db.commit();
    }
}

// ---- the participant file imported ----

constexpr int kParticipants = 100;
int nextDocument = 100'000'000;

// A participant file of 50 new clients and 50 new suppliers, each with a
// CPF not seen before.
QString participantFile()
{
    const QString folder = kv::bench::scratchFolder() + "/participantes";
    QDir().mkpath(folder);
    kv::paradox::ParadoxTable t(folder, "CFA0001");
    t.setFieldDefs(kv::LocalFiscalTables::estruturaClientesFornecedores());
    t.createTable();
    t.setExclusive(true);
    t.open();
    t.setDeferredWrites(true);
    for (int i = 0; i < kParticipants; ++i) {
        const int n = ++nextDocument;
        t.append();
        t.setValue("CFcfc", QStringLiteral("%1%2").arg(i % 2 ? "F" : "C").arg(n % 10000, 4, 10, QChar('0')));
        t.setValue("CFcnpj", QStringLiteral("%1").arg(n, 11, 10, QChar('0')));
        t.setValue("CFrso", QStringLiteral("PARTICIPANTE %1").arg(n));
        t.setValue("CFedr", QStringLiteral("RUA %1").arg(n));
        t.post();
    }
    t.flush();
    t.close();
    return folder + "/CFA0001.DB";
}

// 100 rows of a participant file into a registry of 10k and 100k clients:
// each row looks its document up and is written in its own transaction.
void ParticipantImport(benchmark::State& state)
{
    kv::bench::openMain(clientsDatabase(int(state.range(0))));
    kv::MessageService::setAnswerer([](const kv::MessageRequest& r) { return r.defaultButton; });
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = participantFile();
        state.ResumeTiming();
        const auto result = kv::registries::ParticipantFileImport::importar(file, QStringLiteral("0001"),
                                                                           QStringLiteral("0001"));
        if (!result || !result->falhas.isEmpty() ||
            result->clientesIncluidos + result->fornecedoresIncluidos != kParticipants) {
            state.SkipWithError("the rows were not all imported");
            break;
        }
    }
    kv::MessageService::setAnswerer({});
}

// The same rows through the driver alone: the vendors and both registries'
// documents read once, then per row, in its own transaction, the client's
// key from its procedure, its insert, its three standard addresses (a look
// for an existing one, a key from the kind's generator, the insert) and
// their links, or the supplier's next code and its insert; each statement
// prepared once in its transaction. The file is read with the same table
// reader.
void ParticipantImport_Bare(benchmark::State& state)
{
    using namespace kv::registries;
    kv::bench::openMain(clientsDatabase(int(state.range(0))));
    QSqlDatabase db = kv::bench::mainDatabase();
    const auto prepare = [&](QSqlQuery& q, const QString& sql) {
        q = QSqlQuery(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            kv::bench::fail(sql + ": " + q.lastError().text());
    };
    // The columns both kinds take from the row, under their prefix.
    const QStringList comuns{"razao", "fantasia", "endereco", "bairro", "cep",    "cidade", "est",    "tel1",
                             "tel2",  "fax",      "insc",     "numero", "complemento", "datacad", "cnpj", "cpf"};
    const auto colunas = [&](const QString& p, const QStringList& outras) {
        QStringList c;
        for (const QString& n : comuns)
            c << p + "_" + n;
        return c + outras;
    };
    const QStringList colunasCliente =
        colunas("cl", {"cl_email_new", "cl_tipo", "cfcodigo", "cecodemp", "cl_reduzido", "cl_status"});
    const QStringList colunasFornecedor =
        colunas("fo", {"fo_email", "fo_tipo", "cfcodigo", "cecodemp", "fo_reduzido", "fo_status"});
    const auto insert = [](const QString& tabela, const QStringList& c) {
        return QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(tabela, c.join(", "), QStringList(QList<QString>(c.size(), "?")).join(", "));
    };
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = participantFile();
        state.ResumeTiming();
        QSqlQuery vendedores, docClientes, docFornecedores, gerador, cliente, fornecedor, maiorFornecedor, links;
        QSqlQuery existente[3], chaveEndereco[3], endereco[3];
        db.transaction();
        prepare(vendedores, "select VE_CODIGO, VE_REGISTRO from VENDEDORES where CECODEMP = ?");
        prepare(docClientes, "select CFCODIGO, CL_CNPJ, CL_CPF from CLIENTES where CECODEMP = ? order by CFCODIGO");
        prepare(docFornecedores,
                "select CFCODIGO, FO_CNPJ, FO_CPF from FORNECEDORES where CECODEMP = ? order by CFCODIGO");
        // A statement prepared in a transaction runs only in it: each row's
        // statements are prepared in the row's transaction, as the import's.
        const auto prepararCliente = [&] {
            prepare(gerador, "execute procedure SP_GENERATOR_CLIENTES");
            prepare(cliente, insert("clientes", colunasCliente));
            prepare(links, "update clientes set cb_registro = coalesce(cb_registro, ?), cg_registro = "
                           "coalesce(cg_registro, ?), cf_registro = coalesce(cf_registro, ?) where cfcodigo = ?");
            for (int k = 0; k < 3; ++k) {
                const TabelaEnderecoCliente& t = tabelasEnderecoCliente()[size_t(k)];
                const QString p = QString::fromLatin1(t.prefixo), tabela = QString::fromLatin1(t.tabela);
                QStringList c{p + "_REGISTRO", "CFCODIGO", p + "_CODIGO"};
                for (const char* campo : kCamposEndereco)
                    c << p + "_" + QLatin1String(campo);
                prepare(existente[k], QStringLiteral("select first 1 %1_REGISTRO from %2 where CFCODIGO = ? and "
                                                     "%1_CODIGO = ? order by %1_REGISTRO")
                                          .arg(p, tabela));
                prepare(chaveEndereco[k], QStringLiteral("select gen_id(GEN_%1, 1) from RDB$DATABASE").arg(tabela));
                prepare(endereco[k], insert(tabela, c));
            }
        };
        const auto prepararFornecedor = [&] {
            prepare(maiorFornecedor, "select max(Cfcodigo) from Fornecedores");
            prepare(fornecedor, insert("fornecedores", colunasFornecedor));
        };
        QHash<int, int> vendedor;
        QHash<QString, int> documentos[2];
        if (!bindAndExec(vendedores, {"0001"}, state))
            break;
        while (vendedores.next())
            vendedor.insert(vendedores.value(0).toInt(), vendedores.value(1).toInt());
        QSqlQuery* docs[2] = {&docClientes, &docFornecedores};
        for (int k = 0; k < 2; ++k) {
            if (!bindAndExec(*docs[k], {"0001"}, state))
                break;
            while (docs[k]->next())
                for (int c : {1, 2})
                    if (!docs[k]->value(c).toString().trimmed().isEmpty())
                        documentos[k].insert(normalizarDocumento(docs[k]->value(c).toString()),
                                             docs[k]->value(0).toInt());
        }
        db.commit();
        kv::paradox::ParadoxTable t(QFileInfo(file).absolutePath(), QFileInfo(file).fileName());
        t.open();
        int escritas = 0;
        bool ok = true;
        for (t.first(); ok && !t.eof(); t.next()) {
            const auto l = [&t](const char* campo) { return t.text(QString::fromLatin1(campo)).trimmed(); };
            const QString bruto = l("CFcnpj"), documento = normalizarDocumento(bruto);
            const bool pessoa = documentoDePessoa(bruto);
            const bool eCliente = l("CFcfc").startsWith('C');
            if (documentos[eCliente ? 0 : 1].contains(documento))
                kv::bench::fail("the participant file repeats a document");
            QVariantList v;
            for (const char* campo : {"CFrso", "CFcno", "CFedr", "CFbai", "CFcep", "CFcid", "CFest", "CFtel1",
                                      "CFtel2", "CFfax", "CFins", "CFnum", "CFcompl"})
                v << l(campo);
            v << t.value("CFcad") << (pessoa ? QVariant() : QVariant(documento))
              << (pessoa ? QVariant(documento) : QVariant()) << l("CFmail");
            db.transaction();
            int chave = 0;
            if (eCliente) {
                prepararCliente();
                ok = bindAndExec(gerador, {}, state) && gerador.next();
                chave = gerador.value(0).toInt();
                ok = ok && bindAndExec(cliente,
                                       v + QVariantList{pessoa ? "2" : "1", chave, "0001", reduzidoDoDocumento(bruto),
                                                        "A"},
                                       state);
                QVariantList chaves;
                for (int k = 0; ok && k < 3; ++k) {
                    ok = bindAndExec(existente[k], {chave, "000001"}, state) && !existente[k].next() &&
                         bindAndExec(chaveEndereco[k], {}, state) && chaveEndereco[k].next();
                    const int registro = chaveEndereco[k].value(0).toInt();
                    QVariantList e{registro, chave, "000001"};
                    for (int c = 0; c < int(kCamposEndereco.size()); ++c)
                        e << QString();
                    ok = ok && bindAndExec(endereco[k], e, state);
                    chaves << registro;
                }
                ok = ok && bindAndExec(links, chaves + QVariantList{chave}, state);
            } else {
                prepararFornecedor();
                ok = bindAndExec(maiorFornecedor, {}, state) && maiorFornecedor.next();
                chave = maiorFornecedor.value(0).toInt() + 1;
                ok = ok && bindAndExec(fornecedor,
                                       v + QVariantList{pessoa ? "F" : "J", chave, "0001", reduzidoDoDocumento(bruto),
                                                        "A"},
                                       state);
            }
            db.commit();
            documentos[eCliente ? 0 : 1].insert(documento, chave);
            ++escritas;
        }
        t.close();
        if (ok && escritas != kParticipants)
            state.SkipWithError("the rows were not all written");
        if (!ok)
            break;
    }
}

// ---- a cached save of 100 changed rows among many ----

void CachedSaveChanged(benchmark::State& state)
{
    const int rows = int(state.range(0));
    kv::bench::openMain(kv::bench::itemsDatabase(rows));
    kv::db::DataSet ds;
    ds.setSql(QStringLiteral("SELECT ") + kv::bench::itemColumns() + " FROM BENCH_ITENS");
    ds.setModifySql(kv::bench::itemModify());
    ds.setCachedUpdates(true);
    ds.open();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kChanged; ++i) {
            ds.setRecNo(1 + (i * (rows / kChanged)));
            ds.edit();
            ds.setValue(QStringLiteral("IT_OBS"), QStringLiteral("mudança %1").arg(++n));
            ds.post();
        }
        state.ResumeTiming();
        ds.applyUpdates();
    }
}

void CachedSaveChanged_Bare(benchmark::State& state)
{
    const int rows = int(state.range(0));
    kv::bench::openMain(kv::bench::itemsDatabase(rows));
    QSqlDatabase db = kv::bench::mainDatabase();
    int n = 0;
    for (auto _ : state) {
        db.transaction();
        QSqlQuery q(db);
        q.prepare("UPDATE BENCH_ITENS SET IT_OBS = ? WHERE IT_REGISTRO = ?");
        for (int i = 0; i < kChanged; ++i)
            if (!bindAndExec(q, {QStringLiteral("mudança %1").arg(++n), 1 + i * (rows / kChanged)}, state))
                return;
        q.clear();
        db.commit();
    }
}

// ---- rows posted into a keyed Paradox table ----

const QList<kv::paradox::FieldDef> kParadoxFields = {{"CODIGO", kv::paradox::FieldType::Long, 0, true},
                                                     {"NOME", kv::paradox::FieldType::Alpha, 30, false},
                                                     {"VALOR", kv::paradox::FieldType::Number, 0, false}};

// The keys in an order that puts each row among the others, not at the end.
std::vector<int> shuffledKeys(int count)
{
    std::vector<int> keys(count);
    for (int i = 0; i < count; ++i)
        keys[i] = i + 1;
    std::shuffle(keys.begin(), keys.end(), *QRandomGenerator::global());
    return keys;
}

QString paradoxFolder()
{
    const QString folder = kv::bench::scratchFolder() + "/paradox";
    QDir().mkpath(folder);
    return folder;
}

// The keyed table COPIA, empty, as each run starts from.
void createCopyTable()
{
    kv::paradox::ParadoxTable t(paradoxFolder(), "COPIA");
    t.setFieldDefs(kParadoxFields);
    t.createTable(1);
}

// Under KORVANE_BENCH_CHECK=1, the digest of each file of COPIA as written.
void printCopyTableDigest(const char* side, int rows)
{
    if (qEnvironmentVariableIntValue("KORVANE_BENCH_CHECK") != 1)
        return;
    const QStringList files = kv::paradox::filesOfTable(paradoxFolder(), "COPIA", {".db", ".px", ".X*", ".Y*"});
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        std::printf("%s/%d %s %s\n", side, rows, qPrintable(QFileInfo(path).fileName()),
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().constData());
        const QString keep = qEnvironmentVariable("KORVANE_BENCH_CHECK_DIR");
        if (!keep.isEmpty()) {
            QFile copy(QDir(keep).filePath(QStringLiteral("%1-%2-%3").arg(side).arg(rows).arg(QFileInfo(path).fileName())));
            if (copy.open(QIODevice::WriteOnly))
                copy.write(bytes);
        }
    }
}

// A bulk copy: the table open exclusive, every row posted, the files written
// once at the end.
void ParadoxPost(benchmark::State& state)
{
    const std::vector<int> keys = shuffledKeys(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        createCopyTable();
        kv::paradox::ParadoxTable t(paradoxFolder(), "COPIA");
        t.setExclusive(true);
        t.open();
        t.setDeferredWrites(true);
        state.ResumeTiming();
        for (const int key : keys) {
            t.append();
            t.setValue("CODIGO", key);
            t.setValue("NOME", QStringLiteral("LINHA %1").arg(key));
            t.setValue("VALOR", key * 1.5);
            t.post();
        }
        t.flush();
        t.close();
        state.PauseTiming();
        printCopyTableDigest("ParadoxPost", int(state.range(0)));
        state.ResumeTiming();
    }
}

// The same rows put in key order and the same table written once.
void ParadoxPost_Bare(benchmark::State& state)
{
    const std::vector<int> keys = shuffledKeys(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        createCopyTable();
        const QString path = kv::paradox::resolveFile(paradoxFolder(), "COPIA.DB");
        state.ResumeTiming();
        kv::paradox::TableData data = kv::paradox::readTable(path);
        for (const int key : keys) {
            const kv::paradox::Row row{key, QStringLiteral("LINHA %1").arg(key), key * 1.5};
            const auto at = std::lower_bound(data.rows.begin(), data.rows.end(), key,
                                             [](const kv::paradox::Row& r, int k) { return r[0].toInt() < k; });
            data.rows.insert(at, row);
        }
        kv::paradox::writeTable(path, data);
        // On the disk, as the program's post leaves the table when it ends.
        kv::bench::syncToDisk(kv::bench::filesOfTables(paradoxFolder(), {"COPIA"}));
        state.PauseTiming();
        printCopyTableDigest("ParadoxPost_Bare", int(state.range(0)));
        state.ResumeTiming();
    }
}

}  // namespace

// A next code costs some 0.02 ms: 2,000 of them a repetition, so that a
// repetition lasts tens of milliseconds and the machine's load does not
// make its figure.
BENCHMARK(NextClientCode)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(NextClientCode_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(ClientSave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ClientSave_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ParticipantImport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ParticipantImport_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CachedSaveChanged)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CachedSaveChanged_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ParadoxPost)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ParadoxPost_Bare)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(1);

KV_BENCH_MAIN()
