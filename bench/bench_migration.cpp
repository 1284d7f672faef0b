// The migration from the previous version: 20k clients of CFA.dbf (the
// first unit) and 50k receivable titles of CRA.dbf with a revenue line and
// an interest line each (the second unit), on a fresh copy of the database
// each time; beside it the bare driver reading the same files with the
// dBase library and writing the same rows (checked by a digest of them) by
// statements prepared once, in one transaction. Then the 100k title items
// the migration wrote exported to a workbook, beside the spreadsheet
// library writing the same cells from the same statement.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoGlobal.h"
#include "dataexchange/ExportacaoTitulos.h"
#include "dataexchange/MigracaoVersaoAnterior.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

#include <benchmark/benchmark.h>
#include <shapefil.h>
#include <xlsxwriter.h>

namespace {

constexpr int kClientes = 20000;
constexpr int kTitulos = 50000;

QString cpf(int n)
{
    return QStringLiteral("%1").arg(10000000000LL + n, 11, 10, QChar('0'));
}

// The two old files, written once into the run's scratch folder.
QString pastaVersaoAnterior()
{
    static QString pasta;
    if (!pasta.isEmpty())
        return pasta;
    pasta = QDir(kv::bench::scratchFolder()).filePath("versao-anterior");
    QDir(pasta).mkpath("Vimbra");
    DBFHandle cfa = DBFCreateEx(QFile::encodeName(QDir(pasta).filePath("CFA.dbf")).constData(), "LDID/2");
    const struct {
        const char* nome;
        char tipo;
        int largura;
    } camposCfa[] = {{"CF_CFC", 'C', 1},  {"CF_CGC", 'C', 18}, {"CF_COE", 'C', 4},  {"CF_CAD", 'D', 8},
                     {"CF_RSO", 'C', 40}, {"CF_EDR", 'C', 40}, {"CF_BAI", 'C', 20}, {"CF_CEP", 'C', 9},
                     {"CF_CID", 'C', 20}, {"CF_EST", 'C', 2},  {"CF_TEL", 'C', 15}, {"CF_TL2", 'C', 15},
                     {"CF_FAX", 'C', 15}, {"CF_INS", 'C', 15}, {"CF_CCM", 'C', 15}, {"CF_CNO", 'C', 20},
                     {"CF_CNT", 'C', 10}};
    for (const auto& c : camposCfa)
        DBFAddNativeFieldType(cfa, c.nome, c.tipo, c.largura, 0);
    for (int r = 0; r < kClientes; ++r) {
        QByteArray v[] = {"C",
                          cpf(r).toLatin1(),
                          "0001",
                          "20200115",
                          "CLIENTE " + QByteArray::number(r),
                          "RUA DAS FLORES, 10",
                          "CENTRO",
                          "13000-000",
                          "CAMPINAS",
                          "SP",
                          "(19) 3333-4444",
                          "",
                          "",
                          "ISENTO",
                          "",
                          "FANTASIA",
                          "1.1.01.0001"};
        for (int i = 0; i < 17; ++i) {
            if (camposCfa[i].tipo == 'D')
                DBFWriteAttributeDirectly(cfa, r, i, v[i].data());
            else
                DBFWriteStringAttribute(cfa, r, i, v[i].constData());
        }
    }
    DBFClose(cfa);
    DBFHandle cra =
        DBFCreateEx(QFile::encodeName(QDir(pasta).filePath("Vimbra/CRA.dbf")).constData(), "LDID/2");
    const struct {
        const char* nome;
        char tipo;
        int largura;
        int decimais;
    } camposCra[] = {
        {"PR_CGC", 'C', 18, 0},  {"PR_CNT", 'N', 4, 0},   {"PR_CPG", 'C', 4, 0},   {"PR_DOC", 'C', 10, 0},
        {"PR_DEM", 'D', 8, 0},   {"PR_DVC", 'D', 8, 0},   {"PR_CHE", 'C', 10, 0},  {"PR_VIN", 'N', 12, 2},
        {"PR_VJU", 'N', 12, 2},  {"PR_VLR", 'N', 12, 2},  {"PR_DPG", 'D', 8, 0},   {"PR_OBS", 'C', 40, 0},
        {"PR_OBS2", 'C', 40, 0}, {"PR_OBS3", 'C', 40, 0}, {"PR_OBS4", 'C', 40, 0}, {"PR_COE", 'C', 4, 0},
        {"PR_CHN", 'C', 20, 0},  {"PR_CDR", 'C', 5, 0},   {"PR_LCT", 'N', 6, 0}};
    for (const auto& c : camposCra)
        DBFAddNativeFieldType(cra, c.nome, c.tipo, c.largura, c.decimais);
    for (int r = 0; r < kTitulos; ++r) {
        QByteArray v[] = {cpf(r % kClientes).toLatin1(),
                          "1",
                          "1",
                          "D" + QByteArray::number(r),
                          "20240402",
                          "20240430",
                          "",
                          "100.00",
                          "2.50",
                          "102.50",
                          r % 2 ? "20240505" : "",
                          "OBS",
                          "",
                          "",
                          "",
                          "0001",
                          "PORTADOR",
                          "01.01",
                          QByteArray::number(r + 1)};
        for (int i = 0; i < 19; ++i) {
            if (camposCra[i].tipo == 'N') {
                QByteArray n = v[i].rightJustified(camposCra[i].largura, ' ');
                DBFWriteAttributeDirectly(cra, r, i, n.data());
            } else if (camposCra[i].tipo == 'D') {
                DBFWriteAttributeDirectly(cra, r, i, v[i].data());
            } else {
                DBFWriteStringAttribute(cra, r, i, v[i].constData());
            }
        }
    }
    DBFClose(cra);
    return pasta;
}

// The company, the account, type and revenues the titles name, and the
// configuration's interest and discount revenues.
void preencherBase(QSqlDatabase db)
{
        kv::bench::mustExec(
            db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTEAUT) VALUES ('0001', 'MATRIZ', 'N')");
        kv::bench::mustExec(db,
                            "INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 1)");
        kv::bench::mustExec(
            db, "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO) VALUES (11, '0001', '0001')");
        kv::bench::mustExec(db, "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                                "VALUES (101, '0001', 1, 1, 'VENDAS')");
        kv::bench::mustExec(db, "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                                "VALUES (201, '0001', 9, 1, 'JUROS RECEBIDOS')");
        kv::bench::mustExec(db, "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                                "VALUES (203, '0001', 9, 2, 'DESCONTOS CONCEDIDOS')");
        kv::bench::mustExec(db, "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_JURRECEITA, CO_DESRECEITA, "
                                "CO_JURDESPESA, CO_DESDESPESA) VALUES (1, '0001', 201, 203, 0, 0)");
}

QString bancoMigracao()
{
    return kv::bench::fixtureDatabase(QStringLiteral("migration"), preencherBase);
}

kv::dataexchange::EscolhasMigracao escolhas()
{
    kv::dataexchange::EscolhasMigracao e;
    e.pasta = pastaVersaoAnterior();
    e.clientes = true;
    e.receber = true;
    e.empresa = QStringLiteral("0001");
    return e;
}

QByteArray texto(DBFHandle h, int r, int campo)
{
    return QByteArray(DBFReadStringAttribute(h, r, campo)).trimmed();
}

// A text of the old file as the target column keeps it: without the
// punctuation the old version typed, cut to the column; null when empty.
QVariant coluna(DBFHandle h, int r, int campo, int largura)
{
    QString t = QString::fromLatin1(texto(h, r, campo));
    for (const QChar c : {QChar('.'), QChar('/'), QChar('-'), QChar('\''), QChar('`')})
        t.remove(c);
    t = t.trimmed().left(largura);
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

QVariant dataDbf(DBFHandle h, int r, int campo)
{
    const QByteArray d = texto(h, r, campo);
    return d.isEmpty() ? QVariant(QMetaType::fromType<QDate>())
                       : QVariant(QDate::fromString(QString::fromLatin1(d), QStringLiteral("yyyyMMdd")));
}

bool preparar(QSqlQuery& q, const char* sql, benchmark::State& state)
{
    if (q.prepare(QString::fromLatin1(sql)))
        return true;
    state.SkipWithError(qPrintable(q.lastError().text()));
    return false;
}

// A digest of every row the run left in the three tables, keys included, so
// that the twin is seen to write what the migration writes.
QByteArray linhasGravadas()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    QSqlDatabase db = kv::bench::mainDatabase();
    db.transaction();
    for (const char* sql : {"select * from CLIENTES order by CFCODIGO", "select * from CLITITULOS order by TI_REGISTRO",
                            "select * from CLITITITENS order by TI_REGISTRO, IT_REGISTRO"}) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QString::fromLatin1(sql));
        const int colunas = q.record().count();
        while (q.next()) {
            for (int c = 0; c < colunas; ++c)
                h.addData(q.value(c).toString().toUtf8() + '\x1f');
            h.addData(QByteArrayView("\n"));
        }
    }
    db.commit();
    return h.result().toHex();
}

// The digest of the migration's rows, once it ran; the twin's must equal it.
QByteArray& linhasDaMigracao()
{
    static QByteArray d;
    return d;
}

void Migration(benchmark::State& state)
{
    kv::configuracaoGlobal().codigo = QStringLiteral("0001");
    const auto e = escolhas();
    for (auto _ : state) {
        state.PauseTiming();
        kv::bench::openMain(bancoMigracao());
        state.ResumeTiming();
        try {
            if (!kv::dataexchange::MigrarCadastros(e, {}) || !kv::dataexchange::MigrarTitulos(e, false, {}))
                state.SkipWithError("the migration stopped");
        } catch (const std::exception& erro) {
            state.SkipWithError(erro.what());
            return;
        }
        state.PauseTiming();
        linhasDaMigracao() = linhasGravadas();
        state.ResumeTiming();
    }
}

// The same rows by hand, in one transaction: the files read with the
// library, every row inserted by a statement prepared once, the keys drawn
// from the same generators, the documents of the clients read once.
void Migration_Bare(benchmark::State& state)
{
    const QString pasta = pastaVersaoAnterior();
    for (auto _ : state) {
        state.PauseTiming();
        kv::bench::openMain(bancoMigracao());
        state.ResumeTiming();
        QSqlDatabase db = kv::bench::mainDatabase();
        db.transaction();
        {
            QSqlQuery apagar(db), chave(db), reduzido(db), cliente(db);
            apagar.exec("delete from CLIENTES");
            if (!preparar(chave, "select REGISTRO from SP_GENERATOR_CLIENTES", state) ||
                !preparar(reduzido, "select max(CL_REDUZIDO) from CLIENTES where CECODEMP = ?", state) ||
                !preparar(
                    cliente,
                    "insert into CLIENTES (CFCODIGO, CECODEMP, CL_DATACAD, CL_RAZAO, CL_ENDERECO, CL_BAIRRO, "
                    "CL_CEP, CL_CIDADE, CL_EST, CL_TEL1, CL_TEL2, CL_FAX, CL_INSC, CL_CCM, CL_FANTASIA, PL_CTA, "
                    "CL_CPF, CL_CNPJ, CL_STATUS, CL_CONTRATO, CL_TIPO, CL_REDUZIDO) values (?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', 'N', ?, ?)",
                    state))
                return;
            DBFHandle h = DBFOpen(QFile::encodeName(QDir(pasta).filePath("CFA.dbf")).constData(), "rb");
            reduzido.bindValue(0, QStringLiteral("0001"));
            reduzido.exec();
            reduzido.next();
            int proximo = std::max(1, reduzido.value(0).toString().toInt() + 1);
            const QVariant nulo(QMetaType::fromType<QString>());
            for (int r = 0; r < DBFGetRecordCount(h); ++r) {
                chave.exec();
                chave.next();
                QString documento = QString::fromLatin1(texto(h, r, 1));
                documento.remove(QRegularExpression(QStringLiteral("[^0-9]")));
                const bool pessoa = documento.size() < 12;
                const QVariantList v{chave.value(0),
                                     coluna(h, r, 2, 4),
                                     dataDbf(h, r, 3),
                                     coluna(h, r, 4, 40),
                                     coluna(h, r, 5, 50),
                                     coluna(h, r, 6, 30),
                                     coluna(h, r, 7, 8),
                                     coluna(h, r, 8, 30),
                                     coluna(h, r, 9, 2),
                                     coluna(h, r, 10, 15),
                                     coluna(h, r, 11, 15),
                                     coluna(h, r, 12, 15),
                                     coluna(h, r, 13, 20),
                                     coluna(h, r, 14, 12),
                                     coluna(h, r, 15, 20),
                                     coluna(h, r, 16, 5),
                                     pessoa ? QVariant(documento) : nulo,
                                     pessoa ? nulo : QVariant(documento),
                                     pessoa ? QStringLiteral("2") : QStringLiteral("1"),
                                     QStringLiteral("%1").arg(proximo++, 5, 10, QChar('0'))};
                if (!kv::bench::bindAndExec(cliente, v, state))
                    return;
            }
            DBFClose(h);
        }
        {
            QSqlQuery partes(db), receitas(db), chave(db), titulo(db), item(db);
            partes.setForwardOnly(true);
            partes.exec("select CFCODIGO, CL_CPF, CL_CNPJ from CLIENTES order by CFCODIGO desc");
            QHash<QString, QVariant> documentos;
            while (partes.next()) {
                documentos.insert(partes.value(1).toString(), partes.value(0));
                documentos.insert(partes.value(2).toString(), partes.value(0));
            }
            // The sales revenue by its codes and the interest revenue the configuration names.
            receitas.exec("select RE_REGISTRO, RE_DESC1 from RECEITAS where RE_REGISTRO in (101, 201) "
                          "order by RE_REGISTRO");
            QVariantList receita, descricao;
            while (receitas.next()) {
                receita << receitas.value(0);
                descricao << receitas.value(1);
            }
            if (!preparar(chave, "select REGISTRO from SP_GENERATOR_CLITITULOS", state) ||
                !preparar(
                    titulo,
                    "insert into CLITITULOS (TI_REGISTRO, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
                    "TI_DTAVENCIMENTO, TI_AVISO, TI_VLRTITULO, TI_VLRORIGINAL, TI_VLRJUROS, TI_VLRTOTAL, "
                    "TI_OBSERVACAO1, TI_OBSERVACAO2, TI_OBSERVACAO3, TI_OBSERVACAO4, CECODEMP, TI_PORTADOR, "
                    "TI_VLRDESCONTO, TI_PENDENTE, TI_BAIXADO, TI_VLRBAIXADO, TI_DTABAIXA, CT_REGISTRO, "
                    "TP_REGISTRO) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 'N', ?, ?, ?, 7, 11)",
                    state) ||
                !preparar(item,
                          "insert into CLITITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL, "
                          "IT_RECEITA, RE_REGISTRO) values (?, ?, ?, ?, ?, ?)",
                          state))
                return;
            DBFHandle h =
                DBFOpen(QFile::encodeName(QDir(pasta).filePath("Vimbra/CRA.dbf")).constData(), "rb");
            for (int r = 0; r < DBFGetRecordCount(h); ++r) {
                QString documento = QString::fromLatin1(texto(h, r, 0));
                documento.remove(QRegularExpression(QStringLiteral("[^0-9]")));
                const QVariant parte = documentos.value(documento);
                if (documento.size() <= 10 || !parte.isValid())
                    continue;
                chave.exec();
                chave.next();
                const QVariant registro = chave.value(0);
                const QVariant pagamento = dataDbf(h, r, 10);
                const bool pago = !pagamento.isNull();
                const QString valor = QString::fromLatin1(texto(h, r, 7));
                const QString juros = QString::fromLatin1(texto(h, r, 8));
                const QString total = QString::fromLatin1(texto(h, r, 9));
                const QVariantList v{registro,
                                     parte,
                                     coluna(h, r, 3, 15),
                                     dataDbf(h, r, 4),
                                     dataDbf(h, r, 5),
                                     coluna(h, r, 6, 20),
                                     valor,
                                     valor,
                                     juros,
                                     total,
                                     coluna(h, r, 11, 60),
                                     coluna(h, r, 12, 60),
                                     coluna(h, r, 13, 60),
                                     coluna(h, r, 14, 60),
                                     coluna(h, r, 15, 4),
                                     coluna(h, r, 16, 40),
                                     pago ? QStringLiteral("S") : QStringLiteral("N"),
                                     pago ? total : QStringLiteral("0"),
                                     pagamento};
                if (!kv::bench::bindAndExec(titulo, v, state) ||
                    !kv::bench::bindAndExec(item, {registro, 1, descricao.value(0), valor, QStringLiteral("001001"), receita.value(0)}, state) ||
                    !kv::bench::bindAndExec(item, {registro, 2, descricao.value(1), juros, QStringLiteral("009001"), receita.value(1)}, state))
                    return;
            }
            DBFClose(h);
        }
        db.commit();
        state.PauseTiming();
        if (!linhasDaMigracao().isEmpty() && linhasGravadas() != linhasDaMigracao())
            state.SkipWithError("the twin wrote other rows than the migration");
        state.ResumeTiming();
    }
}


// ---- the title export ----

constexpr int kItensExportados = 2 * kTitulos;

// The export reads what the migration wrote: 20k clients and 50k
// receivables of two lines, 100k items. Migrated once per run, on a copy of
// its own.
void abrirBancoExportacao()
{
    static QString arquivo;
    if (!arquivo.isEmpty()) {
        kv::bench::openMain(arquivo);
        return;
    }
    arquivo = kv::bench::fixtureDatabase(QStringLiteral("title-export"), preencherBase);
    kv::bench::openMain(arquivo);
    kv::configuracaoGlobal().codigo = QStringLiteral("0001");
    const auto e = escolhas();
    if (!kv::dataexchange::MigrarCadastros(e, {}) || !kv::dataexchange::MigrarTitulos(e, false, {}))
        kv::bench::fail(QStringLiteral("the export's titles were not migrated"));
}

kv::dataexchange::PedidoExportacaoTitulos pedidoExportacao()
{
    kv::dataexchange::PedidoExportacaoTitulos p;
    p.inicio = QDate(2024, 4, 1);
    p.fim = QDate(2024, 4, 30);
    p.tipo = kv::dataexchange::TipoDadosExportacao::Receber;
    p.todasAsEmpresas = true;
    p.arquivo = QDir(kv::bench::scratchFolder()).filePath(QStringLiteral("titulos.xls"));
    return p;
}

// "Contas a Receber" of April, every company: the whole workbook written.
void TitleExport(benchmark::State& state)
{
    abrirBancoExportacao();
    const auto p = pedidoExportacao();
    for (auto _ : state) {
        try {
            if (kv::dataexchange::ExportarTitulos(p) != kItensExportados)
                state.SkipWithError("the export wrote another number of rows");
        } catch (const std::exception& erro) {
            state.SkipWithError(erro.what());
            return;
        }
    }
}

QString documentoPontuado(const QString& d)
{
    if (d.size() == 11)
        return d.left(3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9);
    if (d.size() == 14)
        return d.left(2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' + d.mid(12);
    return d;
}

// The same cells by hand: the same statement, read forward only, and each
// value written to the sheet by the library: the document punctuated, the
// revenue code with its point, dates and numbers as the sheet's own.
void TitleExport_Bare(benchmark::State& state)
{
    abrirBancoExportacao();
    const QByteArray arquivo =
        QFile::encodeName(QDir(kv::bench::scratchFolder()).filePath(QStringLiteral("titulos-bare.xlsx")));
    const QStringList titulos = kv::dataexchange::ColunasExportacaoTitulos(kv::dataexchange::TipoDadosExportacao::Receber);
    for (auto _ : state) {
        QSqlQuery q(kv::bench::mainDatabase());
        q.setForwardOnly(true);
        if (!preparar(q,
                      "select t.CECODEMP, i.TI_REGISTRO, t.CFCODIGO, p.CL_CNPJ, p.CL_CPF, p.RAZAOCPL, "
                      "p.CL_FANTASIA, d.DE_CODIGO, d.DE_DESCRICAO, tp.TP_CODIGO, tp.TP_DESCRICAO, ct.CT_CODIGO, "
                      "ct.CT_APELIDO_AGENCIA, cast(t.TI_DTAEMISSAO as date), cast(t.TI_DTAVENCIMENTO as date), "
                      "cast(t.TI_DTABAIXA as date), t.TI_DUPLICATA, t.TI_PARCELA, i.IT_RECEITA, i.IT_DESCRICAO, "
                      "i.IT_VLRTOTAL, t.TI_VLRTITULO, t.TI_VLRBAIXADO, t.TI_VLRDESCONTO, t.TI_VLRJUROS, "
                      "t.TI_VLRMULTA, t.TI_VLRTOTAL, t.TI_OBSERVACAO1, t.TI_OBSERVACAO2, t.TI_OBSERVACAO3, "
                      "t.TI_OBSERVACAO4 from CLITITITENS i left join CLITITULOS t on (t.TI_REGISTRO = "
                      "i.TI_REGISTRO) left join CLIENTES p on (p.CFCODIGO = t.CFCODIGO) left join DEPARTAMENTOS "
                      "d on (d.DE_REGISTRO = t.DE_REGISTRO) left join TIPOS tp on (tp.TP_REGISTRO = "
                      "t.TP_REGISTRO) left join CONTAS ct on (ct.CT_REGISTRO = t.CT_REGISTRO) where "
                      "cast(t.TI_DTAEMISSAO as date) between ? and ? order by t.CECODEMP, i.TI_REGISTRO, "
                      "i.IT_REGISTRO",
                      state))
            return;
        q.bindValue(0, QDate(2024, 4, 1));
        q.bindValue(1, QDate(2024, 4, 30));
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            return;
        }
        lxw_workbook* workbook = workbook_new(arquivo.constData());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Dados KvGate");
        lxw_format* negrito = workbook_add_format(workbook);
        format_set_bold(negrito);
        lxw_format* data = workbook_add_format(workbook);
        format_set_num_format(data, "dd/mm/yyyy");
        for (int c = 0; c < titulos.size(); ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c), titulos[c].toUtf8().constData(), negrito);
        lxw_row_t linha = 0;
        while (q.next()) {
            ++linha;
            for (int c = 0; c < titulos.size(); ++c) {
                const QVariant v = q.value(c);
                if (v.isNull())
                    continue;
                const auto col = lxw_col_t(c);
                if (c == 3 || c == 4) {
                    worksheet_write_string(sheet, linha, col, documentoPontuado(v.toString()).toUtf8().constData(),
                                           nullptr);
                } else if (c == 18) {
                    const QString r = v.toString();
                    worksheet_write_string(sheet, linha, col, (r.left(3) + '.' + r.mid(3, 3)).toUtf8().constData(),
                                           nullptr);
                } else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
                    const QDate d = v.toDate();
                    lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                    worksheet_write_datetime(sheet, linha, col, &dt, data);
                } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
                           v.typeId() == QMetaType::Double) {
                    worksheet_write_number(sheet, linha, col, v.toDouble(), nullptr);
                } else {
                    worksheet_write_string(sheet, linha, col, v.toString().toUtf8().constData(), nullptr);
                }
            }
        }
        if (workbook_close(workbook) != LXW_NO_ERROR)
            state.SkipWithError("the workbook was not written");
        else if (linha != lxw_row_t(kItensExportados))
            state.SkipWithError("the twin wrote another number of rows");
    }
}

}  // namespace

BENCHMARK(Migration)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Migration_Bare)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TitleExport)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(TitleExport_Bare)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    kv::bench::initialise(argc, argv, false);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    kv::bench::finish();
}
