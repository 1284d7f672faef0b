/*
 * Checks the folders and files TdmNfe works with, and its text helpers, against a temporary
 * program folder. A shared helper fixes the company at 0001 and the date at 5 September 2024, so
 * the expected paths can be written out literally. Constructing the module makes the company and
 * month folders, so a test that needs a log base creates it first. Files the module writes are
 * read back from disk, while the static text helpers are fed literals and need no instance.
 */
#include "nfe/TdmNfe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::nfe {
namespace {

// Gives "<missing>" for a file that cannot be opened, so an absent file does not compare equal to
// an empty one.
QString ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

// Only the path is copied out of `pasta`. The caller must keep the QTemporaryDir alive while the
// module is in use, because its destructor deletes the folder.
TdmNfe::Opcoes opcoes(const QTemporaryDir& pasta)
{
    TdmNfe::Opcoes o;
    o.pastaPrograma = pasta.path();
    o.empresa = QStringLiteral("0001");
    o.hoje = QDate(2024, 9, 5);
    o.CNPJ = QStringLiteral("12.345.678/0001-95");
    o.caBundle = QStringLiteral("/dev/null");
    return o;
}

TEST(TdmNfeFiles, CreationMakesTheMonthFoldersOfTheCompany)
{
    QTemporaryDir p;
    // The log bases must exist before the constructor runs: it adds company and month only below a
    // base it finds. XmlDestinatario is not prepared here and is still expected afterwards.
    QDir(p.path()).mkpath("Nfe/Log");
    QDir(p.path()).mkpath("Nfe/LogErro");
    TdmNfe dm(opcoes(p));
    EXPECT_TRUE(QFileInfo(p.filePath("Nfe/Log/0001/20249")).isDir());
    EXPECT_TRUE(QFileInfo(p.filePath("Nfe/LogErro/0001/20249")).isDir());
    EXPECT_TRUE(QFileInfo(p.filePath("XmlDestinatario/0001/20249")).isDir());
    EXPECT_EQ(dm.DiretorioLog(), p.path() + "/Nfe/Log/0001/20249/");
    EXPECT_EQ(dm.DiretorioLogErro(), p.path() + "/Nfe/LogErro/0001/20249/");
    EXPECT_EQ(dm.spdNFeDataSets().DiretorioLogErro, dm.DiretorioLogErro());
    // This path is relative to the program folder, whereas the two log paths above include it.
    EXPECT_EQ(dm.DiretorioXmlDestinatario(), "XmlDestinatario/0001/20249/");
    // The month is appended without padding: September gives "20249", December "202412".
    EXPECT_EQ(TdmNfe::AnoMes(QDate(2024, 12, 1)), "202412");
}

TEST(TdmNfeFiles, AMissingLogBaseLeavesTheBaseFolderInUse)
{
    QTemporaryDir p;  // no Nfe/Log: it is not created here
    TdmNfe dm(opcoes(p));
    EXPECT_EQ(dm.DiretorioLog(), p.path() + "/Nfe/Log/");
    EXPECT_FALSE(QFileInfo(p.filePath("Nfe/Log")).exists());
}

TEST(TdmNfeFiles, EmissionTypeEnvironmentAndCnpj)
{
    QTemporaryDir p;
    // Type 3 becomes "6" for SP and "7" for AM, while 1 and 5 pass through. Environment 0 resolves
    // to 2.
    struct {
        int tpEmis, ambiente;
        const char* uf;
        const char* cnpj;
        const char* tipo;
        const char* serie;
        int ambienteAtivo;
        const char* cnpjAtivo;
    } casos[] = {
        {3, 2, "SP", "12.345.678/0001-95", "6", "1", 2, "12345678000195"},
        {3, 1, "AM", "1234567800019", "7", "1", 1, "01234567800019"},
        {1, 0, "SP", "123456780001955", "1", "", 2, "23456780001955"},
        {5, 2, "SP", "12345678000195", "5", "1", 2, "12345678000195"},
    };
    for (const auto& c : casos) {
        TdmNfe::Opcoes o = opcoes(p);
        o.TpEmis = c.tpEmis;
        o.Ambiente = c.ambiente;
        o.UF = c.uf;
        o.CNPJ = c.cnpj;
        // The same series goes into every case, so the blank one expected for type 1 comes from
        // the emission type and not from a blank option.
        o.SerieScan = "1";
        TdmNfe dm(o);
        EXPECT_EQ(dm.tpEmisAtivo(), c.tipo) << c.tpEmis << c.uf;
        EXPECT_EQ(dm.serieAtiva(), c.serie) << c.tpEmis;
        EXPECT_EQ(dm.ambienteAtivo(), c.ambienteAtivo) << c.ambiente;
        EXPECT_EQ(dm.cnpjAtivo(), c.cnpjAtivo) << c.cnpj;
    }
}

TEST(TdmNfeFiles, TheCaBundleSetting)
{
    // The environment belongs to the whole process, so the variable is removed again before the
    // next test.
    qputenv("KORVANE_NFE_CA_BUNDLE", "/etc/korvane/sefaz-cadeia.pem");
    EXPECT_EQ(TdmNfe::caBundleConfigurado(), "/etc/korvane/sefaz-cadeia.pem");
    qunsetenv("KORVANE_NFE_CA_BUNDLE");
}

TEST(TdmNfeFiles, TextRoutines)
{
    EXPECT_EQ(TdmNfe::FormatarDigitos("12.345.678/0001-95", 14), "12345678000195");
    EXPECT_EQ(TdmNfe::FormatarDigitos("1234567800019", 14), "01234567800019");
    // Fifteen digits are cut from the left, so the leading 1 goes; thirteen, as above, get a zero
    // in front.
    EXPECT_EQ(TdmNfe::FormatarDigitos("123456780001955", 14), "23456780001955");
    EXPECT_EQ(TdmNfe::ValorTag("cStat", "<retEnviNFe><cStat>100</cStat></retEnviNFe>"), "100");
    EXPECT_EQ(TdmNfe::ValorTag("cStat", "<retEnviNFe><xMotivo>x</xMotivo></retEnviNFe>"), "");
    QStringList lista;
    // Every match is added to the list in document order, nested ones too, and the last is
    // returned.
    EXPECT_EQ(TdmNfe::UltimoValorTag("cStat", "<r><cStat>104</cStat><protNFe><cStat>100</cStat></protNFe></r>", lista),
              "100");
    EXPECT_EQ(lista, QStringList({"104", "100"}));
    // The list starts with an entry to show that a search without a match leaves it untouched.
    QStringList vazia{"antes"};
    EXPECT_EQ(TdmNfe::UltimoValorTag("cStat", "<r/>", vazia), "");
    EXPECT_EQ(vazia, QStringList{"antes"});
    // The offset is dropped without converting the time: 14:03:27-03:00 stays 14:03:27.
    EXPECT_EQ(TdmNfe::DataHoraRecebimento("2024-09-05T14:03:27-03:00"), "05/09/2024 14:03:27");
    EXPECT_EQ(TdmNfe::ExtrairRecibo("<infRec><nRec>351000012345678</nRec></infRec>"), "351000012345678");
}

TEST(TdmNfeFiles, TheOffsetKeepsItsSign)
{
    const QDateTime utc(QDate(2024, 9, 5), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(TdmNfe::FusoHorario(utc.toOffsetFromUtc(-3 * 3600)), "-03:00");
    EXPECT_EQ(TdmNfe::FusoHorario(utc.toOffsetFromUtc(3600)), "+01:00");
    // This is -16200 seconds; the sign is written once, before the hours, and the minutes stay
    // positive.
    EXPECT_EQ(TdmNfe::FusoHorario(utc.toOffsetFromUtc(-(4 * 3600 + 1800))), "-04:30");
    EXPECT_EQ(TdmNfe::FusoHorario(utc), "+00:00");
}

TEST(TdmNfeFiles, RecipientXmlFilesGetTheirEndingOnce)
{
    QTemporaryDir p;
    TdmNfe dm(opcoes(p));
    const QString chave = QStringLiteral("35240912345678000195550010000001231000012345");
    QString caminho;
    ASSERT_TRUE(dm.GravarXmlDestinatario(chave, "<nfeProc/>", caminho));
    EXPECT_EQ(caminho, p.path() + "/XmlDestinatario/0001/20249/" + chave + "-nfe.xml");
    EXPECT_EQ(ler(caminho), "<nfeProc/>");
    // The ending is recognised whatever its case and kept as given.
    ASSERT_TRUE(dm.GravarXmlDestinatario(chave + "-NFe.xml", "<outro/>", caminho));
    EXPECT_EQ(caminho, p.path() + "/XmlDestinatario/0001/20249/" + chave + "-NFe.xml");
    // An existing file and an empty XML: kept, true; no file and empty XML: false.
    ASSERT_TRUE(dm.GravarXmlDestinatario(chave, "  ", caminho));
    // The first text is still there because "-nfe.xml" and "-NFe.xml" are two files on a
    // case-sensitive file system.
    EXPECT_EQ(ler(caminho), "<nfeProc/>");
    EXPECT_FALSE(dm.GravarXmlDestinatario("outra", "", caminho));

    ASSERT_TRUE(dm.GravarArquivoEnvLote("77-env-lot.xml", chave));
    // The lot note is stored under the bare key, with no extension.
    EXPECT_EQ(ler(p.filePath("XmlDestinatario/0001/20249/" + chave)), "env-lot=77-env-lot.xml\n");
}

TEST(TdmNfeFiles, TheSentLotLogIsRestored)
{
    QTemporaryDir p;
    QDir(p.path()).mkpath("Nfe/Log");
    TdmNfe dm(opcoes(p));
    QString pasta;
    EXPECT_TRUE(dm.RestaurarLogEnvio("9-env-lot.xml", "<enviNFe/>", pasta));
    EXPECT_EQ(pasta, dm.DiretorioLog());
    EXPECT_EQ(ler(pasta + "9-env-lot.xml"), "<enviNFe/>");
    // An empty log text is read back from the file that exists.
    EXPECT_TRUE(dm.RestaurarLogEnvio("9-env-lot.xml", "", pasta));
    EXPECT_EQ(ler(pasta + "9-env-lot.xml"), "<enviNFe/>");
    // Neither a text nor a file: nothing to restore.
    EXPECT_FALSE(dm.RestaurarLogEnvio("10-env-lot.xml", "", pasta));
}

TEST(TdmNfeFiles, GerarDanfeWithoutXmlWritesNothing)
{
    QTemporaryDir p;
    TdmNfe dm(opcoes(p));
    TKvNFe nfe;
    // `danfe` starts filled, so finding it empty proves that the failing call clears it.
    QString xml, danfe = "antes";
    EXPECT_FALSE(dm.GerarDanfe(nfe, 1, xml, danfe, true));
    EXPECT_TRUE(danfe.isEmpty());
    EXPECT_FALSE(QFileInfo(p.filePath("NFE/PDF")).exists());
    // An XML without an NF-e gives no DANFE and no recipient file.
    nfe.Retorno.XML = "<nfeProc/>";
    nfe.Retorno.NFeId = "35240912345678000195550010000001231000012345";
    EXPECT_FALSE(dm.GerarDanfe(nfe, 1, xml, danfe, true));
    EXPECT_TRUE(danfe.isEmpty());
    // The reason for the failure reaches the caller through Retorno.Mensagem.
    EXPECT_FALSE(nfe.Retorno.Mensagem.isEmpty());
}

}  // namespace
}  // namespace kv::nfe
