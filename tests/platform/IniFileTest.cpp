#include "platform/IniFile.h"

#include "platform/Win1252.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using kv::IniFile;

class IniFileTest : public kv::test::IsolatedTest {
protected:
    QString path() const { return home_->filePath("KVMARLO.INI"); }

    void writeFile(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray fileBytes() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

const QByteArray kSample = "; configuration of the main module\r\n"
                           "orphan=before any section\r\n"
                           "[Provider]\r\n"
                           "  SNHBD =  4A2F  \r\n"
                           "Caminho=c:\\korvane\\dados\\\r\n"
                           "Formula=a=b=c\r\n"
                           ";Comentado=1\r\n"
                           "sem igual\r\n"
                           "Vazio=\r\n"
                           "Aspas=\"  entre aspas  \"\r\n"
                           "Simples='x'\r\n"
                           "Meia=\"so uma\r\n"
                           "snhbd=second copy ignored\r\n"
                           "\r\n"
                           "[ provider ]\r\n"
                           "Extra=later section of the same name\r\n"
                           "[Outra]\r\n"
                           "Chave=outra\r\n";

TEST_F(IniFileTest, ReadsValuesTheWayTheProfileRoutinesDo)
{
    writeFile(kSample);
    const IniFile ini(path());

    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"PROVIDER", "snhbd", "4A2F"},                    // case-insensitive, trimmed, first one wins
        {"Provider", "Caminho", "c:\\korvane\\dados\\"},  // no escaping
        {"Provider", "Formula", "a=b=c"},                 // split at the first '='
        {"Provider", ";Comentado", "<default>"},          // comment
        {"Provider", "sem igual", "<default>"},           // not a key line
        {"Provider", "Vazio", ""},                        // present but empty: not the default
        {"Provider", "Aspas", "  entre aspas  "},         // enclosing quotes dropped
        {"Provider", "Simples", "x"},
        {"Provider", "Meia", "\"so uma"},     // unbalanced quote kept
        {"Provider", "Extra", "<default>"},   // only the first section counts
        {"Provider", "orphan", "<default>"},  // keys before any section belong to none
        {" outra ", "CHAVE", "outra"},
        {"Ausente", "Chave", "<default>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.readString(c.section, c.key, "<default>"), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(ini.readSection("provider"),
              (QStringList{"SNHBD", "Caminho", "Formula", "Vazio", "Aspas", "Simples", "Meia"}));
    EXPECT_EQ(ini.readSections(), (QStringList{"Provider", "Outra"}));
}

TEST_F(IniFileTest, ReadsFilesWithBareLineFeedsAndNoFinalLineEnd)
{
    writeFile("[A]\nx=1\ny=2");
    const IniFile ini(path());
    EXPECT_EQ(ini.readString("A", "x"), "1");
    EXPECT_EQ(ini.readString("A", "y"), "2");
}

TEST_F(IniFileTest, TextIsWindows1252BothWays)
{
    writeFile("[Empresa]\r\nNome=A\xe7\xe3o \x80 Ltda\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readString("Empresa", "Nome"), QString::fromUtf8("Ação € Ltda"));

    ini.writeString(QString::fromUtf8("Seção"), "Cidade", QString::fromUtf8("São Paulo"));
    EXPECT_EQ(
        fileBytes(),
        QByteArray("[Empresa]\r\nNome=A\xe7\xe3o \x80 Ltda\r\n\r\n[Se\xe7\xe3o]\r\nCidade=S\xe3o Paulo\r\n"));
    EXPECT_EQ(ini.readString(QString::fromUtf8("SEÇÃO"), "cidade"), QString::fromUtf8("São Paulo"));
}

TEST_F(IniFileTest, WritesKeepEveryOtherLineInPlace)
{
    writeFile("; topo\n"
              "[Provider]\n"
              "; senha do banco\n"
              "SNHBD = velho\n"
              "Outro=1\n"
              "\n"
              "[Outra]\n"
              "Chave=x\n");
    IniFile ini(path());

    ini.writeString("PROVIDER", "snhbd", "4A2F");            // existing key: its line, its spelling
    ini.writeString("provider", "Novo", " com brancos ");    // new key: end of its section, before the blank
    ini.writeString("Nova", "Chave", "y");                   // new section: end of the file
    ini.writeString("Outra", "Quebra", "linha1\r\nlinha2");  // a line break cannot be stored

    EXPECT_EQ(fileBytes(), QByteArray("; topo\r\n"
                                      "[Provider]\r\n"
                                      "; senha do banco\r\n"
                                      "SNHBD=4A2F\r\n"
                                      "Outro=1\r\n"
                                      "Novo= com brancos \r\n"
                                      "\r\n"
                                      "[Outra]\r\n"
                                      "Chave=x\r\n"
                                      "Quebra=linha1  linha2\r\n"
                                      "\r\n"
                                      "[Nova]\r\n"
                                      "Chave=y\r\n"));
    EXPECT_EQ(ini.readString("Provider", "Novo"), "com brancos");
}

TEST_F(IniFileTest, AMissingFileReadsEmptyAndIsCreatedByTheFirstWrite)
{
    IniFile ini(path());
    EXPECT_EQ(ini.readString("Provider", "SNHBD", "padrao"), "padrao");
    EXPECT_FALSE(ini.sectionExists("Provider"));
    EXPECT_TRUE(ini.readSections().isEmpty());

    ini.writeString("Provider", "SNHBD", "4A2F");
    EXPECT_EQ(fileBytes(), QByteArray("[Provider]\r\nSNHBD=4A2F\r\n"));
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenRaises)
{
    IniFile ini(home_->filePath("missing-folder/KVMARLO.INI"));
    EXPECT_EQ(ini.readString("A", "b", "d"), "d");
    EXPECT_THROW(ini.writeString("A", "b", "c"), kv::IniFileError);
}

TEST_F(IniFileTest, IntegersAndBooleansReadAsTheDelphiIniFileDoes)
{
    writeFile("[N]\n"
              "dec=42\n"
              "neg= -7 \n"
              "hex=0x1F\n"
              "dollar=$10\n"
              "allbits=$FFFFFFFF\n"
              "word=abc\n"
              "trail=12abc\n"
              "empty=\n"
              "big=4294967296\n"
              "one=1\n"
              "zero=0\n"
              "two=2\n"
              "text=True\n");
    const IniFile ini(path());

    struct Case {
        const char* key;
        int expected;
    };
    const Case integers[] = {{"dec", 42},  {"neg", -7},   {"hex", 31},   {"dollar", 16}, {"allbits", -1},
                             {"word", 99}, {"trail", 99}, {"empty", 99}, {"big", 99},    {"absent", 99}};
    for (const Case& c : integers) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.readInteger("n", c.key, 99), c.expected);
    }

    EXPECT_TRUE(ini.readBool("N", "one", false));
    EXPECT_FALSE(ini.readBool("N", "zero", true));
    EXPECT_TRUE(ini.readBool("N", "two", false));
    EXPECT_FALSE(ini.readBool("N", "text", false));  // not a number: the default
    EXPECT_TRUE(ini.readBool("N", "text", true));
    EXPECT_TRUE(ini.readBool("N", "absent", true));
}

TEST_F(IniFileTest, IntegersAndBooleansAreWrittenAsDigits)
{
    IniFile ini(path());
    ini.writeInteger("N", "i", -15);
    ini.writeBool("N", "t", true);
    ini.writeBool("N", "f", false);
    EXPECT_EQ(fileBytes(), QByteArray("[N]\r\ni=-15\r\nt=1\r\nf=0\r\n"));
}

TEST_F(IniFileTest, SectionsAndKeysCanBeListedAndRemoved)
{
    writeFile("[A]\n"
              "x=1\n"
              "; about y\n"
              "y=2\n"
              "[Vazia]\n"
              "; nothing here\n"
              "[B]\n"
              "z=3\n"
              "[a]\n"
              "w=4\n");
    IniFile ini(path());
    EXPECT_TRUE(ini.sectionExists("a"));
    EXPECT_FALSE(ini.sectionExists("Vazia"));  // a section without keys counts as absent
    EXPECT_TRUE(ini.valueExists("A", "Y"));
    EXPECT_FALSE(ini.valueExists("A", "w"));  // in the second section of the name

    ini.deleteKey("a", "X");
    EXPECT_FALSE(ini.valueExists("A", "x"));
    ini.deleteKey("A", "missing");
    ini.deleteKey("Missing", "x");
    EXPECT_EQ(
        fileBytes(),
        QByteArray("[A]\r\n; about y\r\ny=2\r\n[Vazia]\r\n; nothing here\r\n[B]\r\nz=3\r\n[a]\r\nw=4\r\n"));

    // Erasing takes every section of the name, with its comments.
    ini.eraseSection("A");
    EXPECT_FALSE(ini.sectionExists("A"));
    EXPECT_EQ(fileBytes(), QByteArray("[Vazia]\r\n; nothing here\r\n[B]\r\nz=3\r\n"));
    EXPECT_EQ(ini.readSections(), (QStringList{"Vazia", "B"}));
}

}  // namespace
