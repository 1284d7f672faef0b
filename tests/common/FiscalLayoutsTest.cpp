/*
 * Runs the layout conversion of the fiscal closings and GIA legislation tables against real table
 * files in a temporary folder. The tests write a table in a chosen layout, call the converter, the
 * checker or the opener, and then look at the result through the table object or, with pxdump, in
 * the file on disk. Folder, company and month reach the called code through the global
 * configuration, so SetUp has to fill it before a path is built. Messages shown to the user are
 * gathered in boxes_, and a count of 0 there means the operation was silent.
 */
#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalBase.h"
#include "common/FiscalGiaTables.h"
#include "common/FiscalLayouts.h"
#include "platform/ParadoxTable.h"
#include "support/PxDump.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv {
namespace {

using paradox::FieldDef;
using paradox::FieldType;
using paradox::ParadoxTable;
using test::pxdump;

class FiscalLayoutsTest : public test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        LerConfiguracoes();
        // The fields are set between reading and saving, so the configuration that is saved
        // already names the temporary folder.
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        // Month and year share one integer, month * 10000 + year: 112011 is November 2011, hence
        // the year folder FISCAL/2011 below.
        configuracaoGlobal().mesAno = 112011;
        GravarConfiguracoes();
        pasta_ = QDir(data_.path()).filePath("FISCAL/2011");
        QDir().mkpath(pasta_);
    }

    // A table as an earlier version left it, its rows by field name.
    static void gravarTabela(const QString& folder, const QString& name, const QList<FieldDef>& fields,
                             const QList<QVariantMap>& rows)
    {
        QDir().mkpath(folder);
        ParadoxTable t(folder, name);
        t.setFieldDefs(fields);
        // The argument counts the leading fields that form the key; 0 creates the table without
        // one.
        t.createTable(0);
        t.open();
        // Posted rows are held back until the flush() after the loop, so an early return from the
        // loop would skip that write.
        t.setDeferredWrites(true);
        for (const QVariantMap& r : rows) {
            t.append();
            // Only the fields named in the map are set; the others of the row stay blank.
            for (auto it = r.begin(); it != r.end(); ++it)
                t.setValue(it.key(), it.value());
            t.post();
        }
        t.flush();
    }
    static QList<FieldDef> layoutSem(int layout, const QString& campo)
    {
        // Works on a copy of the current layout. The name must match in exact case: one that is
        // not found drops nothing, and the table would then count as up to date.
        QList<FieldDef> f = CamposDoLayout(layout);
        f.removeIf([&](const FieldDef& d) { return d.name == campo; });
        return f;
    }
    QStringList arquivosDaPasta() const { return QDir(pasta_).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir data_;
    QString pasta_;
};

TEST_F(FiscalLayoutsTest, OnlyMissingFieldsAndOtherSizesCallForAConversion)
{
    // Gives the closings layout with one field's type and size replaced and all names and
    // positions kept, so a case differs from the layout in that field alone.
    auto mudar = [](const QString& campo, FieldType tipo, int tamanho) {
        QList<FieldDef> f = CamposDoLayout(LayoutSaldosF1);
        for (FieldDef& d : f)
            if (d.name == campo) {
                d.type = tipo;
                d.size = tamanho;
            }
        return f;
    };
    // A field counts as different when it is absent or has another size. A change of type alone,
    // float to currency with size 0, does not ask for a conversion.
    const struct {
        const char* caso;
        QList<FieldDef> campos;
        bool converte;
    } casos[] = {
        {"the layout itself", CamposDoLayout(LayoutSaldosF1), false},
        {"a float kept as currency", mudar("F1debito", FieldType::Currency, 0), false},
        {"a field missing", layoutSem(LayoutSaldosF1, "F1creditoST"), true},
        {"a text of another size", mudar("F1obs1", FieldType::Alpha, 60), true},
    };
    EXPECT_TRUE(PrecisaConverterLayout(pasta_, "F1000111", LayoutSaldosF1)) << "no file";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share one file name, so the table of the case before has to go first.
        QFile::remove(QDir(pasta_).filePath("F1000111.db"));
        gravarTabela(pasta_, "F1000111", c.campos, {});
        EXPECT_EQ(PrecisaConverterLayout(pasta_, "F1000111", LayoutSaldosF1), c.converte);
    }
    // One matching by names and sizes is left as it is.
    gravarTabela(pasta_, "F1000112", mudar("F1debito", FieldType::Currency, 0), {});
    // The converter reports success without touching the table: F1debito is still currency ("$ 0")
    // afterwards, where a rewrite would have given it the layout's own type.
    EXPECT_TRUE(ConverterTabelaLayout(LayoutSaldosF1, pasta_, "F1000112"));
    EXPECT_TRUE(pxdump(QDir(pasta_).filePath("F1000112.db")).fields.contains("F1debito $ 0"));
    EXPECT_EQ(LayoutTabelasFiscais(LayoutSaldosF1).size(), 23);
    EXPECT_EQ(LayoutTabelasFiscais(LayoutLegislacaoGia).size(), 18);
    // A number that stands for no layout gives an empty list, not a failure.
    EXPECT_TRUE(LayoutTabelasFiscais(2).isEmpty());
}

TEST_F(FiscalLayoutsTest, AMissingTableIsCreatedEmptyAndSwappedIn)
{
    // With no file to convert, the call still succeeds and leaves a table of the full layout
    // without rows.
    ASSERT_TRUE(ConverterArquivoSaldosF1("0001", "2011"));
    const test::PxDump d = pxdump(QDir(pasta_).filePath("F1000111.db"));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.fields.size(), 23);
    EXPECT_EQ(d.fields.first(), "F1codigo + 0");
    EXPECT_TRUE(d.rows.isEmpty());
    EXPECT_EQ(d.indexes.size(), 2);
    // Work files put a prefix before the table's name, as in KF1000111 or tmpF1000111, so one left
    // in the folder fails this check.
    for (const QString& f : arquivosDaPasta())
        EXPECT_TRUE(f.startsWith("F1000111")) << "left behind: " << f.toStdString();
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalLayoutsTest, AnOldClosingsTableKeepsItsRowsWhichAreNumberedAnew)
{
    // The codes 7 and 9 show the renumbering: they must come back as 1 and 2, in the same row
    // order, while the other values stay with their rows.
    gravarTabela(pasta_, "F1000111", layoutSem(LayoutSaldosF1, "F1creditoST"),
                 {{{"F1codigo", 7}, {"F1empresa", "0001"}, {"F1mesano", "012011"}, {"F1debito", 10.5}},
                  {{"F1codigo", 9}, {"F1empresa", "0001"}, {"F1mesano", "022011"}, {"F1obs1", "nota"}}});
    // A work copy left by a conversion cut short is moved aside, not overwritten.
    gravarTabela(pasta_, "KF1000111", layoutSem(LayoutSaldosF1, "F1creditoST"),
                 {{{"F1empresa", "0009"}, {"F1mesano", "122009"}}});
    ASSERT_TRUE(ConverterArquivoSaldosF1("0001", "2011"));
    const test::PxDump d = pxdump(QDir(pasta_).filePath("F1000111.db"));
    EXPECT_EQ(d.fields.size(), 23);
    EXPECT_EQ(d.column("F1codigo"), QStringList({"1", "2"}));
    EXPECT_EQ(d.column("F1mesano"), QStringList({"012011", "022011"}));
    EXPECT_EQ(d.column("F1debito").value(0), "10.5");
    EXPECT_EQ(d.column("F1obs1").value(1), "nota");
    // The copy moved aside has twelve digits between its name and its extension, so it does not
    // take the name the next conversion needs.
    const QStringList aparte = arquivosDaPasta().filter(QRegularExpression("^KF1000111\\d{12}\\.Db$"));
    ASSERT_EQ(aparte.size(), 1) << arquivosDaPasta().join(' ').toStdString();
    // The row of company 0009 proves that this is the earlier copy and not one made by the
    // conversion just run.
    EXPECT_EQ(pxdump(QDir(pasta_).filePath(aparte.first())).column("F1empresa"), QStringList({"0009"}));
    EXPECT_FALSE(QFile::exists(QDir(pasta_).filePath("KF1000111.Db")));
    EXPECT_FALSE(QFile::exists(QDir(pasta_).filePath("tmpF1000111.db")));
}

// Closings rows are looked up one by one by company and month, so equal counts are not enough. For
// the GIA legislation only the number of rows is compared, and two tables with different codes
// pass.
TEST_F(FiscalLayoutsTest, TheCheckFindsTheClosingsByCompanyAndMonthAndTheGiaByCount)
{
    const QList<QVariantMap> dois = {{{"F1empresa", "0001"}, {"F1mesano", "012011"}},
                                     {{"F1empresa", "0001"}, {"F1mesano", "022011"}}};
    const QList<QVariantMap> outroMes = {{{"F1empresa", "0001"}, {"F1mesano", "012011"}},
                                         {{"F1empresa", "0001"}, {"F1mesano", "032011"}}};
    const QList<QVariantMap> giaDois = {{{"Gi_Codigo", "A"}}, {{"Gi_Codigo", "B"}}};
    const QList<QVariantMap> giaOutros = {{{"Gi_Codigo", "X"}}, {{"Gi_Codigo", "Y"}}};
    const struct {
        const char* caso;
        int layout;
        QList<QVariantMap> antigas;
        QList<QVariantMap> novas;
        bool passa;
    } casos[] = {
        {"every row found", LayoutSaldosF1, dois, dois, true},
        {"one row missing", LayoutSaldosF1, dois, {dois[0]}, false},
        {"a row of another month", LayoutSaldosF1, dois, outroMes, false},
        {"both empty", LayoutSaldosF1, {}, {}, true},
        {"GIA: the same count, other rows", LayoutLegislacaoGia, giaDois, giaOutros, true},
        {"GIA: one row lost", LayoutLegislacaoGia, giaDois, {giaDois[0]}, false},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The first declarator raises n before the second reads it, so both names of a case carry
        // the same number: velha1 and nova1, then velha2 and nova2.
        const QString velha = QString("velha%1").arg(++n), nova = QString("nova%1").arg(n);
        gravarTabela(pasta_, velha, CamposDoLayout(c.layout), c.antigas);
        gravarTabela(pasta_, nova, CamposDoLayout(c.layout), c.novas);
        EXPECT_EQ(ConferirLayoutConvertido(pasta_, nova, pasta_, c.layout, velha), c.passa);
    }
    // A converted table that does not exist fails the check; velha1 still holds the two rows of
    // the first case.
    EXPECT_FALSE(ConferirLayoutConvertido(pasta_, "nenhuma", pasta_, LayoutSaldosF1, "velha1"));
}

// The base legislation rows of the fiscal folder, as the module ships them.
void gravarBaseGia(const QString& pastaFiscal)
{
    // Values and flags are deliberately not zero or false here, since only then can the test see
    // that they are cleared on the way into a new table.
    ParadoxTable t(pastaFiscal, "Gia");
    t.setFieldDefs(CamposDoLayout(LayoutLegislacaoGia));
    t.createTable(0);
    t.open();
    for (const char* codigo : {"00210", "00730"}) {
        t.append();
        t.setValue("Gi_Codigo", QString(codigo));
        t.setValue("Gi_Ocorrencia", QString("Ocorrência ") + codigo);
        t.setValue("Gi_Flegal", QString("Art. ") + codigo);
        t.setValue("Gi_Vlr03", 55.0);
        t.setValue("ST", true);
        t.setValue("Gi_OutrDebS", true);
        t.post();
    }
}

TEST_F(FiscalLayoutsTest, ANewGiaLegislationTableStartsFromTheBaseRowsCleared)
{
    FiscalGiaTables& g = FiscalGiaTables::instance();
    const QString fiscal = QDir(data_.path()).filePath("FISCAL");
    // Without the base: empty.
    ASSERT_TRUE(g.AbrirArquivoLegislacaoGia(1));
    EXPECT_EQ(g.legislacaoGia().principal()->recordCount(), 0);
    EXPECT_TRUE(g.legislacaoGia().pesquisa()->active());
    // Mode 1 opens a table and mode 2 releases it; the release comes before the file is removed or
    // dumped.
    g.AbrirArquivoLegislacaoGia(2);
    EXPECT_EQ(QDir(data_.path()).relativeFilePath(g.legislacaoGia().arquivo()), "FISCAL/2011/Gia0001.db");
    // The base rows are taken only when the table is created, so the empty one has to go before
    // the next open.
    QFile::remove(g.legislacaoGia().arquivo());

    gravarBaseGia(fiscal);
    ASSERT_TRUE(g.AbrirArquivoLegislacaoGia(1));
    ParadoxTable& t = *g.legislacaoGia().principal();
    ASSERT_EQ(t.recordCount(), 2);
    t.first();
    EXPECT_EQ(t.value("Gi_Codigo").toString(), "00210");
    EXPECT_EQ(t.value("Gi_Ocorrencia").toString(), "Ocorrência 00210");
    EXPECT_EQ(t.value("Gi_Flegal").toString(), "Art. 00210");
    // Code, description and legal text are carried over, while the 55.0 and the two true flags of
    // the base row come out as 0 and false.
    EXPECT_EQ(t.value("Gi_Vlr03").toDouble(), 0.0);
    EXPECT_EQ(t.value("Gi_Vlr12").toDouble(), 0.0);
    EXPECT_FALSE(t.value("ST").toBool());
    EXPECT_FALSE(t.value("Gi_OutrDebS").toBool());
    g.AbrirArquivoLegislacaoGia(2);
    EXPECT_EQ(pxdump(g.legislacaoGia().arquivo()).indexes.size(), 2);

    // An older table is converted with its own rows and takes none of the base's.
    QFile::remove(g.legislacaoGia().arquivo());
    // The base table is still in the folder, so a result with 99999 as its only code shows that
    // the conversion did not read it.
    gravarTabela(pasta_, "Gia0001", layoutSem(LayoutLegislacaoGia, "Gi_OutrDebS"),
                 {{{"Gi_Codigo", "99999"}, {"Gi_Vlr01", 7.25}}});
    ASSERT_TRUE(g.AbrirArquivoLegislacaoGia(1));
    g.AbrirArquivoLegislacaoGia(2);
    const test::PxDump d = pxdump(g.legislacaoGia().arquivo());
    EXPECT_EQ(d.fields.size(), 18);
    EXPECT_EQ(d.column("Gi_Codigo"), QStringList({"99999"}));
    EXPECT_EQ(d.column("Gi_Vlr01"), QStringList({"7.25"}));
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(FiscalLayoutsTest, ADamagedBaseLegislationTableIsNamedAndTheNewTableStartsEmpty)
{
    FiscalGiaTables& g = FiscalGiaTables::instance();
    const QString fiscal = QDir(data_.path()).filePath("FISCAL");
    // The folder exists already, because SetUp created FISCAL/2011 below it; opening a QFile for
    // writing would not create it.
    QFile base(QDir(fiscal).filePath("Gia.Db"));
    ASSERT_TRUE(base.open(QIODevice::WriteOnly));
    base.write(QByteArray(400, '\x7f'));
    base.close();
    // A base that cannot be read does not stop the open: the call returns true, the table has no
    // rows, and a single message names the file.
    ASSERT_TRUE(g.AbrirArquivoLegislacaoGia(1));
    EXPECT_EQ(g.legislacaoGia().principal()->recordCount(), 0);
    g.AbrirArquivoLegislacaoGia(2);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.contains("Gia.Db")) << boxes_->last().text.toStdString();
}

}  // namespace
}  // namespace kv
