#include "platform/ParadoxTable.h"
#include "platform/ParadoxFile.h"
#include "platform/TApagaIndices.h"
#include "platform/Win1252.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace kv::paradox {
namespace {

class ParadoxTableTest : public ::testing::Test {
protected:
    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // CLIENTES: CODIGO A4 (key), NOME A20, DATA D, VALOR N, ATIVO L.
    void createClients()
    {
        ParadoxTable t(folder(), "CLIENTES");
        t.setFieldDefs({{"CODIGO", FieldType::Alpha, 4, true},
                        {"NOME", FieldType::Alpha, 20, false},
                        {"DATA", FieldType::Date, 0, false},
                        {"VALOR", FieldType::Number, 0, false},
                        {"ATIVO", FieldType::Logical, 0, false}});
        t.createTable(1, "i_CODIGO");
    }
    void insert(ParadoxTable& t, const QString& code, const QString& name)
    {
        t.append();
        t.setValue("CODIGO", code);
        t.setValue("NOME", name);
        t.post();
    }
    QStringList column(ParadoxTable& t, const QString& field)
    {
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out.append(t.text(field));
        return out;
    }

    QTemporaryDir dir_;
};

TEST_F(ParadoxTableTest, RowsWeWriteAreReadByPxlibWithTheirTypesAndWindows1252Text)
{
    createClients();
    {
        ParadoxTable t(folder(), "clientes.DB");
        t.open();
        t.append();
        t.setValue("CODIGO", "0002");
        t.setValue("NOME", "Conceição Ltda e um nome comprido");  // cut to 20 characters
        t.setValue("DATA", QDate(2021, 7, 29));
        t.setValue("VALOR", 12.5);
        t.setValue("ATIVO", true);
        t.post();
        insert(t, "0001", "José");
    }

    PX_boot();
    pxdoc_t* doc = PX_new();
    ASSERT_EQ(PX_open_file(doc, QFile::encodeName(path("CLIENTES.db")).constData()), 0);
    EXPECT_EQ(PX_get_num_records(doc), 2);
    EXPECT_EQ(doc->px_head->px_primarykeyfields, 1);
    QByteArray record(PX_get_recordsize(doc), 0);
    // Rows are kept in key order: 0001 first.
    ASSERT_NE(PX_get_record(doc, 1, record.data()), nullptr);
    char* text = nullptr;
    PX_get_data_alpha(doc, record.data(), 4, &text);
    EXPECT_STREQ(text, "0002");
    PX_get_data_alpha(doc, record.data() + 4, 20, &text);
    EXPECT_EQ(QByteArray(text), kv::win1252::encode("Conceição Ltda e um "));
    long date = 0;
    PX_get_data_long(doc, record.data() + 24, 4, &date);
    EXPECT_STREQ(PX_date2string(doc, date, "Y-m-d"), "2021-07-29");
    double value = 0;
    PX_get_data_double(doc, record.data() + 28, 8, &value);
    EXPECT_DOUBLE_EQ(value, 12.5);
    PX_close(doc);
    PX_delete(doc);

    pxdoc_t* index = PX_new();
    ASSERT_EQ(PX_open_file(index, QFile::encodeName(path("CLIENTES.px")).constData()), 0);
    EXPECT_STREQ(index->px_head->px_tablename, "i_CODIGO");
    PX_close(index);
    PX_delete(index);
}

TEST_F(ParadoxTableTest, ATablePxlibWritesIsReadWithNullsDatesAndAccents)
{
    PX_boot();
    pxdoc_t* doc = PX_new();
    auto* f = static_cast<pxfield_t*>(calloc(3, sizeof(pxfield_t)));
    f[0] = {strdup("Pl_Cta"), pxfAlpha, 5, 0};
    f[1] = {strdup("Pl_Des"), pxfAlpha, 30, 0};
    f[2] = {strdup("Pl_Gra"), pxfShort, 2, 0};
    ASSERT_EQ(PX_create_file(doc, f, 3, QFile::encodeName(path("PCA.DB")).constData(), pxfFileTypNonIndexDB),
              0);
    QByteArray rec(PX_get_recordsize(doc), 0);
    PX_put_data_alpha(doc, rec.data(), 5, const_cast<char*>("00001"));
    const QByteArray desc = kv::win1252::encode("Ativo Circulante ÇÃ");
    PX_put_data_alpha(doc, rec.data() + 5, 30, const_cast<char*>(desc.constData()));
    PX_put_data_short(doc, rec.data() + 35, 2, 5);
    PX_put_record(doc, rec.data());
    rec.fill(0);
    PX_put_data_alpha(doc, rec.data(), 5, const_cast<char*>("00002"));
    PX_put_record(doc, rec.data());
    PX_close(doc);
    PX_delete(doc);

    ParadoxTable t(folder(), "PCa");
    t.open();
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.field("pl_des").size, 30);
    EXPECT_EQ(t.text("Pl_Des"), "Ativo Circulante ÇÃ");
    EXPECT_EQ(t.value("Pl_Gra").toInt(), 5);
    t.next();
    EXPECT_TRUE(t.isNull("Pl_Des"));
    EXPECT_TRUE(t.isNull("Pl_Gra"));
}

// A table of the library's own making whose blocks are part full (3, a full
// block, 1, 6 records) and chained out of their order in the file (1, 3, 2,
// 4), as a table long in use leaves them: its rows are read in the order the
// library reads them, every one once.
TEST_F(ParadoxTableTest, RowsAreReadInTheLibrarysOrderOfPartFullBlocksChainedOutOfOrder)
{
    const QByteArray file = QFile::encodeName(path("BLOCOS.DB"));
    PX_boot();
    pxdoc_t* doc = PX_new();
    auto* f = static_cast<pxfield_t*>(calloc(2, sizeof(pxfield_t)));
    f[0] = {strdup("ID"), pxfLong, 4, 0};
    f[1] = {strdup("TEXTO"), pxfAlpha, 200, 0};
    ASSERT_EQ(PX_create_file(doc, f, 2, file.constData(), pxfFileTypNonIndexDB), 0);
    const int headerSize = doc->px_head->px_headersize;
    const int blockSize = doc->px_head->px_maxtablesize * 0x400;
    const int perBlock = (blockSize - 6) / doc->px_head->px_recordsize;
    QList<int> places{0, 1, 2};
    for (int k = 0; k < perBlock; ++k)
        places.append(perBlock + k);
    places.append(2 * perBlock);
    for (int k = 0; k < 6; ++k)
        places.append(3 * perBlock + k);
    QByteArray record(PX_get_recordsize(doc), 0);
    for (int i = 0; i < places.size(); ++i) {
        record.fill(0);
        PX_put_data_long(doc, record.data(), 4, 100 + i);
        const QByteArray text = QByteArray::number(100 + i);
        PX_put_data_alpha(doc, record.data() + 4, 200, const_cast<char*>(text.constData()));
        ASSERT_GE(PX_put_recordn(doc, record.data(), places[i]), 0) << i;
    }
    PX_close(doc);
    PX_delete(doc);
    {
        // Each block's next and previous block: 1 -> 3 -> 2 -> 4.
        QFile raw(path("BLOCOS.DB"));
        ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
        const std::array<std::array<int, 3>, 4> chain{{{1, 0, 3}, {3, 1, 2}, {2, 3, 4}, {4, 2, 0}}};
        for (const auto& [block, previous, next] : chain) {
            const char links[4] = {char(next & 0xFF), char(next >> 8), char(previous & 0xFF),
                                   char(previous >> 8)};
            ASSERT_TRUE(raw.seek(headerSize + qint64(block - 1) * blockSize));
            ASSERT_EQ(raw.write(links, 4), 4);
        }
    }

    QList<int> libraryOrder;
    doc = PX_new();
    ASSERT_EQ(PX_open_file(doc, file.constData()), 0);
    for (int r = 0; r < PX_get_num_records(doc); ++r) {
        ASSERT_NE(PX_get_record(doc, r, record.data()), nullptr) << r;
        long id = 0;
        PX_get_data_long(doc, record.data(), 4, &id);
        libraryOrder.append(int(id));
    }
    PX_close(doc);
    PX_delete(doc);
    ASSERT_EQ(libraryOrder.size(), places.size());
    EXPECT_EQ(libraryOrder[3], 100 + 3 + perBlock);  // the lone record of block 3 after block 1's three

    const TableData data = readTable(path("BLOCOS.DB"));
    QList<int> read;
    for (const Row& row : data.rows) {
        read.append(row[0].toInt());
        EXPECT_EQ(row[1].toString(), QString::number(row[0].toInt()));
    }
    EXPECT_EQ(read, libraryOrder);
}

TEST_F(ParadoxTableTest, PrimaryKeyOrdersRowsAndRefusesDuplicates)
{
    createClients();
    ParadoxTable t(folder(), "CLIENTES");
    t.open();
    insert(t, "0003", "C");
    insert(t, "0001", "A");
    insert(t, "0002", "B");
    EXPECT_EQ(column(t, "CODIGO"), QStringList({"0001", "0002", "0003"}));
    t.append();
    t.setValue("CODIGO", "0002");
    try {
        t.post();
        FAIL() << "a duplicate key was posted";
    } catch (const ParadoxError& e) {
        EXPECT_EQ(e.message(), "Key violation.");
    }
    t.cancel();
    EXPECT_EQ(t.recordCount(), 3);

    // Editing keeps the row's identity; a delete writes through too.
    ASSERT_TRUE(t.findKey({"0002"}));
    t.edit();
    t.setValue("NOME", "Bê");
    t.post();
    ASSERT_TRUE(t.findKey({"0001"}));
    t.deleteRecord();
    ParadoxTable again(folder(), "CLIENTES");
    again.open();
    EXPECT_EQ(column(again, "NOME"), QStringList({"Bê", "C"}));
}

// A row whose key is edited moves to its new place; a key another row has
// is refused and leaves the table, in memory and on disk, as it was.
TEST_F(ParadoxTableTest, AnEditedKeyMovesItsRowOrIsRefused)
{
    createClients();
    ParadoxTable t(folder(), "CLIENTES");
    t.open();
    for (const char* code : {"0001", "0003", "0005"})
        insert(t, code, QString("N") + code);
    ASSERT_TRUE(t.findKey({"0001"}));
    t.edit();
    t.setValue("CODIGO", "0004");
    t.post();
    EXPECT_EQ(t.text("NOME"), "N0001");  // the moved row stays current
    EXPECT_EQ(column(t, "CODIGO"), QStringList({"0003", "0004", "0005"}));
    ASSERT_TRUE(t.findKey({"0003"}));
    t.edit();
    t.setValue("CODIGO", "0005");
    EXPECT_THROW(t.post(), ParadoxError);
    t.cancel();
    ParadoxTable again(folder(), "CLIENTES");
    again.open();
    for (ParadoxTable* table : {&t, &again})
        EXPECT_EQ(column(*table, "NOME"), QStringList({"N0003", "N0001", "N0005"}));
}

TEST_F(ParadoxTableTest, SecondaryIndexesOrderSearchAndStayWithTheTable)
{
    createClients();
    {
        ParadoxTable t(folder(), "CLIENTES");
        t.open();
        insert(t, "0001", "beta");
        insert(t, "0002", "Alfa");
        insert(t, "0003", "ALFA");
        insert(t, "0004", "Gama");
        t.close();
        t.addIndex({"i_NOME", {"NOME"}, false, true});
        t.addIndex({"i_NOMECS", {"nome", "codigo"}, false, false});
    }
    ParadoxTable t(folder(), "CLIENTES");
    t.open();
    EXPECT_EQ(t.indexNames(), QStringList({"i_CODIGO", "i_NOME", "i_NOMECS"}));
    t.setIndexName("i_NOME");
    EXPECT_EQ(column(t, "CODIGO"), QStringList({"0002", "0003", "0001", "0004"}));
    EXPECT_TRUE(t.findKey({"GAMA"}));  // case-insensitive index
    EXPECT_EQ(t.text("CODIGO"), "0004");
    t.setIndexName("i_NOMECS");
    EXPECT_EQ(column(t, "CODIGO"), QStringList({"0003", "0002", "0004", "0001"}));
    EXPECT_FALSE(t.findKey({"GAMA"}));

    t.setIndexName("i_NOME");
    t.setRange({"alfa"}, {"alfa"});
    EXPECT_EQ(column(t, "CODIGO"), QStringList({"0002", "0003"}));
    t.cancelRange();
    EXPECT_EQ(t.recordCount(), 4);
    EXPECT_TRUE(t.locate({"NOME"}, {"GA"}, true, true));
    EXPECT_EQ(t.text("CODIGO"), "0004");
    EXPECT_THROW(t.setIndexName("i_NADA"), ParadoxError);

    // A primary index must be on the leading fields.
    t.close();
    EXPECT_THROW(t.addIndex({"i_NOME", {"NOME"}, true, false}), ParadoxError);
}

// A handle opened shared and then held exclusive: refused while another
// holder has the table open, then held as an exclusive open holds it, with
// what the other wrote meanwhile read.
TEST_F(ParadoxTableTest, AHandleHeldExclusiveAfterItsOpenSeesWhatWasWrittenBefore)
{
    createClients();
    ParadoxTable a(folder(), "CLIENTES");
    a.open();
    {
        ParadoxTable b(folder(), "CLIENTES");
        b.open();
        EXPECT_THROW(a.holdExclusive(), ParadoxError);
        EXPECT_FALSE(a.exclusive());
        insert(b, "0001", "ALFA");
    }
    a.holdExclusive();
    EXPECT_TRUE(a.exclusive());
    EXPECT_EQ(column(a, "CODIGO"), QStringList({"0001"}));
    ParadoxTable c(folder(), "CLIENTES");
    EXPECT_THROW(c.open(), ParadoxError);
    insert(a, "0002", "BETA");
    a.close();
    c.open();
    EXPECT_EQ(column(c, "CODIGO"), QStringList({"0001", "0002"}));
}

// A refresh when changed reads what another holder wrote since, keeping the
// current row; with nothing written it keeps the rows it has.
TEST_F(ParadoxTableTest, ARefreshWhenChangedReadsOnlyWhatAnotherHolderWrote)
{
    createClients();
    ParadoxTable a(folder(), "CLIENTES"), b(folder(), "CLIENTES");
    a.open();
    b.open();
    insert(b, "0002", "BETA");
    a.refreshIfChanged();
    ASSERT_TRUE(a.locate({"CODIGO"}, {"0002"}));
    // Enough rows that the file grows whatever its clock says.
    insert(b, "0001", "ALFA");
    for (int i = 0; i < 100; ++i)
        insert(b, QString::number(1000 + i), "GAMA");
    a.refreshIfChanged();
    EXPECT_EQ(a.text("CODIGO"), "0002");
    EXPECT_EQ(a.recordCount(), 102);
    EXPECT_EQ(column(a, "CODIGO").mid(0, 3), QStringList({"0001", "0002", "1000"}));
    a.setRecNo(3);
    a.refreshIfChanged();
    EXPECT_EQ(a.text("CODIGO"), "1000");
    EXPECT_EQ(a.recordCount(), 102);
}

// An index's order from a guess: whatever the guess, the order is the
// index's, equal fields in row order; a guess is only ever a start.
TEST(ParadoxSecondaryOrder, AnyGuessGivesTheIndexOrder)
{
    TableData data;
    data.fields = {{"K", FieldType::Long, 0, false}, {"NOME", FieldType::Alpha, 10, false}};
    data.keyFieldCount = 1;
    data.secondary = {{"i_NOME", {"NOME"}, false, true}};
    for (const char* nome : {"beta", "Alfa", "gama", "ALFA", "", "alfa", "Beta"})
        data.rows.append(Row{int(data.rows.size()), *nome ? QVariant(QString::fromLatin1(nome)) : QVariant()});
    // Null first; "Alfa", "ALFA", "alfa" and "beta", "Beta" equal without
    // regard to case, in row order.
    const QList<int> index{4, 1, 3, 5, 0, 6, 2};
    const struct {
        const char* caso;
        QList<int> guess;
    } casos[] = {
        {"none", {}},
        {"the order itself", index},
        {"some rows, in order", {1, 5, 6, 2}},
        {"some rows, equal ones swapped", {5, 1, 2}},
        {"out of order", {2, 4, 1}},
        {"every row reversed", {2, 6, 0, 5, 3, 1, 4}},
        {"a row twice", {4, 1, 1}},
        {"a row that is not there", {4, 7}},
        {"a negative row", {-1}},
        {"more rows than the table", {4, 1, 3, 5, 0, 6, 2, 2}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(secondaryOrder(data, 0, c.guess), index) << c.caso;
}

// Without a guess: rows all in order, nearly in order (most of them from
// the first on), out of order and all equal.
TEST(ParadoxSecondaryOrder, RowsNearlyInOrderGiveTheIndexOrder)
{
    const struct {
        const char* caso;
        QStringList nomes;
        QList<int> index;
    } casos[] = {
        {"in order", {"a", "B", "b", "c"}, {0, 1, 2, 3}},
        {"one out of place", {"a", "b", "c", "A", "d", "e", "B"}, {0, 3, 1, 6, 2, 4, 5}},
        {"the first out of place", {"z", "a", "b", "c", "d"}, {1, 2, 3, 4, 0}},
        {"reversed", {"d", "c", "b", "a"}, {3, 2, 1, 0}},
        {"all equal", {"x", "X", "x"}, {0, 1, 2}},
        {"none", {}, {}},
    };
    for (const auto& c : casos) {
        TableData data;
        data.fields = {{"K", FieldType::Long, 0, false}, {"NOME", FieldType::Alpha, 10, false}};
        data.keyFieldCount = 1;
        data.secondary = {{"i_NOME", {"NOME"}, false, true}};
        for (const QString& nome : c.nomes)
            data.rows.append(Row{int(data.rows.size()), nome});
        EXPECT_EQ(secondaryOrder(data, 0), c.index) << c.caso;
    }
}

TEST_F(ParadoxTableTest, AHandleOpenedAlongsideAnotherReadsTheFileAsItIsNow)
{
    createClients();
    {
        ParadoxTable t(folder(), "CLIENTES");
        t.open();
        insert(t, "0001", "ALFA");
        insert(t, "0002", "BETA");
        t.close();
        t.addIndex({"i_NOME", {"NOME"}, false, true});
    }
    ParadoxTable a(folder(), "CLIENTES");
    a.open();
    ParadoxTable b(folder(), "CLIENTES");
    // Unchanged since the other read it: its rows and indexes.
    b.openAlongside(a);
    EXPECT_EQ(column(b, "CODIGO"), QStringList({"0001", "0002"}));
    EXPECT_EQ(b.indexNames(), QStringList({"i_CODIGO", "i_NOME"}));
    b.close();
    // The other handle wrote since it read.
    insert(a, "0003", "GAMA");
    b.openAlongside(a);
    EXPECT_EQ(column(b, "CODIGO"), QStringList({"0001", "0002", "0003"}));
    b.close();
    // Written behind the other's back, by a write that takes no lock.
    TableData d = readTable(path("CLIENTES.db"));
    d.rows.removeFirst();
    writeTable(path("CLIENTES.db"), d);
    b.openAlongside(a);
    EXPECT_EQ(column(b, "CODIGO"), QStringList({"0002", "0003"}));
    b.close();
    // The other closed, or another table's: the file is read.
    a.close();
    b.openAlongside(a);
    EXPECT_EQ(b.recordCount(), 2);
    b.close();
    ParadoxTable outra(folder(), "OUTRA");
    outra.setFieldDefs({{"CODIGO", FieldType::Alpha, 4, true}});
    outra.createTable(1);
    outra.open();
    b.openAlongside(outra);
    EXPECT_EQ(b.recordCount(), 2);
}

TEST_F(ParadoxTableTest, AnotherProcessHoldingTheTableMakesItBusyOrLocked)
{
    createClients();
    const QString file = path("CLIENTES.db");
    auto holdWith = [&](const char* mode) {
        auto p = std::make_unique<QProcess>();
        p->start("flock", {"--no-fork", mode, file, "sleep", "30"});
        EXPECT_TRUE(p->waitForStarted());
        for (int i = 0; i < 100 && !ParadoxLock::heldElsewhere(file); ++i)
            QThread::msleep(20);
        return p;
    };
    {
        auto holder = holdWith("-s");
        ParadoxTable shared(folder(), "CLIENTES");
        EXPECT_NO_THROW(shared.open());
        shared.close();
        ParadoxTable exclusive(folder(), "CLIENTES");
        exclusive.setExclusive(true);
        try {
            exclusive.open();
            ADD_FAILURE() << "opened exclusive while another process holds it";
        } catch (const ParadoxError& e) {
            EXPECT_TRUE(isBusyOrLocked(e.message())) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith("Table is busy."));
        }
        holder->kill();
        holder->waitForFinished();
    }
    {
        auto holder = holdWith("-x");
        ParadoxTable shared(folder(), "CLIENTES");
        try {
            shared.open();
            ADD_FAILURE() << "opened while another process holds it exclusive";
        } catch (const ParadoxError& e) {
            EXPECT_TRUE(e.message().startsWith("File is locked."));
        }
        holder->kill();
        holder->waitForFinished();
    }
    EXPECT_FALSE(ParadoxLock::heldElsewhere(file));
}

TEST_F(ParadoxTableTest, TApagaIndicesDeletesIndexAndValidityFilesDownTheTree)
{
    QDir(folder()).mkpath("sub/deeper");
    const QStringList gone{"CFA.PX", "cfa.xg0", "CFA.YG1", "CFA.val", "sub/deeper/Cfa.Xg3"};
    const QStringList kept{"CFA.DB", "CFA.X05", "CFAB.PX", "sub/CFA.MB"};
    for (const QString& name : gone + kept) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TApagaIndices apaga;
    apaga.Tabela = "CFA";
    apaga.Pasta = folder();
    EXPECT_TRUE(apaga.Apagar());
    EXPECT_TRUE(apaga.Arquivos.isEmpty());
    for (const QString& name : gone)
        EXPECT_FALSE(QFile::exists(path(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(path(name))) << name.toStdString();
}

TEST_F(ParadoxTableTest, TApagaIndicesLeavesAnotherModulesTableOfTheSameNameAlone)
{
    // FISCAL holds a table EMPRESA of its own (another module's): its indexes
    // are its own, down to its sub-folders. The year folder has only strays.
    QDir(folder()).mkpath("FISCAL/2011");
    const QStringList gone{"EMPRESA.PX", "empresa.xg0", "empresa.yg0", "empresa.val", "ano/EMPRESA.XG1"};
    const QStringList kept{"EMPRESA.DB", "FISCAL/EMPRESA.DB", "FISCAL/EMPRESA.PX", "FISCAL/2011/empresa.xg0"};
    QDir(folder()).mkpath("ano");
    for (const QString& name : gone + kept) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    for (const QString& pasta : {folder(), folder() + "/"}) {
        SCOPED_TRACE(pasta.toStdString());
        TApagaIndices apaga;
        apaga.Tabela = "EMPRESA";
        apaga.Pasta = pasta;
        EXPECT_TRUE(apaga.Apagar());
        EXPECT_TRUE(apaga.Arquivos.isEmpty());
        for (const QString& name : gone)
            EXPECT_FALSE(QFile::exists(path(name))) << name.toStdString();
        for (const QString& name : kept)
            EXPECT_TRUE(QFile::exists(path(name))) << name.toStdString();
    }
}

// Memo texts: the record keeps the first characters, the memo file the
// whole text, small ones several to a block, long ones in blocks of their own.
TEST_F(ParadoxTableTest, MemoTextsOfAnyLengthRoundTripThroughTheMemoFile)
{
    const QString longo = QString("Observação longa, linha 1\r\nlinha 2 ") + QString(5000, QChar('x')) + "fim";
    const QString medio = QString("Média ") + QString(300, QChar('m'));
    const QStringList textos{"curta", medio, longo, QString()};
    // Written by pxlib alone, as another program leaves such a table.
    PX_boot();
    for (const QStringList& linhas : {QStringList{"curta", medio}, textos}) {
        SCOPED_TRACE(linhas.size());
        QFile::remove(path("NOTAS.DB"));
        QFile::remove(path("NOTAS.MB"));
        pxdoc_t* doc = PX_new();
        auto* f = static_cast<pxfield_t*>(calloc(2, sizeof(pxfield_t)));
        f[0] = {strdup("ID"), pxfLong, 4, 0};
        f[1] = {strdup("OBS"), pxfMemoBLOb, 20 + 10, 0};
        ASSERT_EQ(PX_create_file(doc, f, 2, QFile::encodeName(path("NOTAS.DB")).constData(), pxfFileTypNonIndexDB),
                  0);
        pxblob_t* blob = PX_new_blob(doc);
        ASSERT_EQ(PX_create_blob_file(blob, QFile::encodeName(path("NOTAS.MB")).constData()), 0);
        doc->px_blob = blob;
        for (int i = 0; i < linhas.size(); ++i) {
            QByteArray rec(PX_get_recordsize(doc), 0);
            PX_put_data_long(doc, rec.data(), 4, i + 1);
            QByteArray texto = kv::win1252::encode(linhas[i]);
            if (!texto.isEmpty())
                PX_put_data_blob(doc, rec.data() + 4, 30, texto.data(), int(texto.size()));
            PX_put_record(doc, rec.data());
        }
        PX_close_blob(blob);
        PX_delete_blob(blob);
        doc->px_blob = nullptr;
        PX_close(doc);
        PX_delete(doc);

        ParadoxTable t(folder(), "notas");
        t.open();
        EXPECT_EQ(t.field("OBS").type, FieldType::Memo);
        EXPECT_EQ(t.field("OBS").size, 20);
        EXPECT_EQ(column(t, "OBS"), linhas);
    }

    {
        // A post rewrites the table: every memo stays with its row.
        ParadoxTable t(folder(), "NOTAS");
        t.open();
        t.last();  // the empty one
        t.edit();
        t.setValue("OBS", "agora com texto");
        t.post();
    }
    const QStringList memoFiles = filesOfTable(folder(), "NOTAS", {".mb"});
    ASSERT_EQ(memoFiles.size(), 1) << "one memo file, whatever its case";
    {
        ParadoxTable t(folder(), "NOTAS");
        t.open();
        EXPECT_EQ(column(t, "OBS"), QStringList({"curta", medio, longo, "agora com texto"}));
    }

    // Without its memo file a text beyond the record is named, not guessed.
    QFile::remove(memoFiles.first());
    ParadoxTable again(folder(), "NOTAS");
    try {
        again.open();
        ADD_FAILURE() << "a memo beyond the record was read without its file";
    } catch (const ParadoxError& e) {
        EXPECT_TRUE(e.message().contains("OBS")) << e.message().toStdString();
    }

    // A table of that name without memos leaves no memo file behind.
    QFile(path("NOTAS.mb")).open(QIODevice::WriteOnly);
    ParadoxTable plain(folder(), "NOTAS");
    plain.setFieldDefs({{"ID", FieldType::Long, 0, false}});
    plain.createTable();
    EXPECT_TRUE(filesOfTable(folder(), "NOTAS", {".mb"}).isEmpty());
}
// A bulk copy in no order: each row lands in its key's place wherever that
// is (the front, the end, either side of the middle), stays current, and the
// file written at the flush holds every row in key order; a taken key is
// refused there too and leaves the rows as they were.
TEST_F(ParadoxTableTest, RowsPostedInAnyOrderTakeTheirPlacesInTheKeyOrder)
{
    {
        ParadoxTable t(folder(), "COPIA");
        t.setFieldDefs({{"CODIGO", FieldType::Long, 0, true}, {"NOME", FieldType::Alpha, 12, false}});
        t.createTable(1);
    }
    // 1..600 by a step prime to 601, then 0 and 601: every kind of place.
    QList<int> keys;
    for (int i = 1; i <= 600; ++i)
        keys.append(i * 277 % 601);
    keys.append(0);
    keys.append(601);
    ParadoxTable t(folder(), "COPIA");
    t.setExclusive(true);
    t.open();
    t.setDeferredWrites(true);
    QList<int> posted;
    for (const int key : keys) {
        t.append();
        t.setValue("CODIGO", key);
        t.setValue("NOME", QString("LINHA %1").arg(key));
        t.post();
        posted.insert(std::lower_bound(posted.begin(), posted.end(), key), key);
        ASSERT_EQ(t.value("CODIGO").toInt(), key);
        ASSERT_EQ(t.recNo(), std::lower_bound(posted.begin(), posted.end(), key) - posted.begin() + 1) << key;
    }
    t.append();
    t.setValue("CODIGO", 150);
    EXPECT_THROW(t.post(), ParadoxError);
    t.cancel();
    t.flush();

    const TableData data = readTable(t.filePath());
    ASSERT_EQ(data.rows.size(), 602);
    for (int i = 0; i < data.rows.size(); ++i) {
        ASSERT_EQ(data.rows[i][0].toInt(), i) << i;
        ASSERT_EQ(data.rows[i][1].toString(), QString("LINHA %1").arg(i)) << i;
    }
}

// What each kind of field keeps of the value it is given, as posted and as
// read back from the file; a value it cannot hold is refused by name.
TEST_F(ParadoxTableTest, AFieldKeepsTheValueItsTypeHolds)
{
    {
        ParadoxTable t(folder(), "TIPOS");
        t.setFieldDefs({{"ID", FieldType::Long, 0, true},
                        {"CURTO", FieldType::Short, 0, false},
                        {"LONGO", FieldType::Long, 0, false},
                        {"TEXTO", FieldType::Alpha, 4, false},
                        {"OBS", FieldType::Memo, 10, false},
                        {"VALOR", FieldType::Number, 0, false}});
        t.createTable(1);
    }
    struct Case {
        const char* field;
        QVariant given;
        QVariant kept;
    };
    const Case cases[] = {
        {"CURTO", 7, 7},
        {"CURTO", QString(" 12 "), 12},
        {"LONGO", 123456, 123456},
        {"LONGO", qlonglong(-5), -5},
        {"LONGO", QString("42"), 42},
        {"LONGO", QString("  "), QVariant()},
        {"TEXTO", QString("ABCDEF"), QString("ABCD")},
        {"TEXTO", QString("AB"), QString("AB")},
        {"TEXTO", QString("ABCD"), QString("ABCD")},
        {"TEXTO", 123456, QString("1234")},
        {"OBS", 55, QString("55")},
        {"OBS", QString("um texto além do registro"), QString("um texto além do registro")},
        {"VALOR", 1.5, 1.5},
        {"VALOR", QString("2,25"), 2.25},
        {"VALOR", 3, 3.0},
    };
    ParadoxTable t(folder(), "TIPOS");
    t.open();
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.given.toString().toStdString());
        t.append();
        t.setValue("ID", ++id);
        t.setValue(c.field, c.given);
        t.post();
        const QVariant v = t.value(c.field);
        EXPECT_EQ(v.isValid() && !v.isNull() ? v.toString() : QString("<null>"),
                  c.kept.isValid() ? c.kept.toString() : QString("<null>"));
        if (c.kept.isValid()) {
            EXPECT_EQ(v.typeId(), c.kept.typeId());
        }
    }
    ParadoxTable again(folder(), "TIPOS");
    again.open();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.given.toString().toStdString());
        ASSERT_TRUE(again.findKey({++id}));
        EXPECT_EQ(again.isNull(c.field) ? QString("<null>") : again.value(c.field).toString(),
                  c.kept.isValid() ? c.kept.toString() : QString("<null>"));
    }

    t.append();
    try {
        t.setValue("LONGO", QString("doze"));
        FAIL() << "a text that is no number was taken";
    } catch (const ParadoxError& e) {
        EXPECT_EQ(e.message(), "'doze' is not a valid value for field LONGO.");
    }
    t.cancel();
}

// A field is found by its name in any case and spacing, whatever order the
// fields are named in, given as a text or as a name written in the code
// (accents too), and by the structure the table has now: the same table made
// again with its fields in another order finds each by name.
TEST_F(ParadoxTableTest, FieldsAreFoundByAnySpellingInAnyOrder)
{
    const auto make = [this](const QList<FieldDef>& fields) {
        ParadoxTable t(folder(), "NOMES");
        t.setFieldDefs(fields);
        t.createTable(1);
    };
    const FieldDef id{"ID", FieldType::Long, 0, true}, nome{"NOME", FieldType::Alpha, 10, false},
        valor{"VALOR", FieldType::Number, 0, false},
        situacao{QString::fromUtf8("SITUAÇÃO"), FieldType::Alpha, 10, false};
    const QList<QList<FieldDef>> structures = {
        {id, nome, valor, situacao}, {id, valor, situacao, nome}, {id, nome, valor, situacao}};
    // Each round begins with the spellings the one before ended with.
    const QList<QPair<const char*, QVariant>> sets = {
        {"id", 1},     {"Nome", "a"},     {"Valor", 2.0}, {"NOME", "b"}, {" valor ", 3.0}, {"situação", "x"},
        {"NoMe", "c"}, {"SITUAÇÃO", "y"}, {"VALOR", 4.0}, {"id", 1},     {"Nome", "d"}};
    ParadoxTable t(folder(), "NOMES");
    for (int round = 0; round < structures.size(); ++round) {
        const bool literal = round % 2 == 1;
        SCOPED_TRACE(round);
        make(structures[round]);
        t.open();
        t.append();
        for (const auto& [name, value] : sets) {
            if (literal)
                t.setValue(name, value);
            else
                t.setValue(QString::fromUtf8(name), value);
        }
        t.post();
        EXPECT_EQ(t.value("id").toInt(), 1);
        EXPECT_EQ(t.value("Nome").toString(), "d");
        EXPECT_EQ(t.value("VALOR").toDouble(), 4.0);
        EXPECT_EQ(t.value(QString::fromUtf8("situação")).toString(), "y");
        EXPECT_EQ(t.fieldIndex("VALOR"), round == 1 ? 1 : 2);
        EXPECT_EQ(t.fieldIndex("NADA"), -1);
        t.append();
        try {
            if (literal)
                t.setValue("NADA", 1);
            else
                t.setValue(QString("NADA"), 1);
            FAIL() << "a field the table lacks was set";
        } catch (const ParadoxError& e) {
            EXPECT_EQ(e.message(), "Field 'NADA' not found.");
        }
        t.cancel();
        t.close();
    }
}

}  // namespace
}  // namespace kv::paradox
