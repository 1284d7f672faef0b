/*
 * Checks the XML reader used for report definitions: which encoding it assumes, what it refuses,
 * and how numbers and booleans are read from attribute text. The accepted cases walk the element
 * tree by exact name and by numbered name, while the refused ones must all throw the same
 * exception type.
 */
#include "reportgen/XmlDocument.h"

#include "platform/Win1252.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

// One definition in UTF-8, declared ISO-8859-1 and undeclared Windows-1252
// reads alike.
TEST(XmlDocumentTest, TheEncodingIsTheDeclaredOneElseUtf8ElseWindows1252)
{
    // The Ç makes the encodings differ: it is two bytes in UTF-8 and the single byte C7 in
    // ISO-8859-1 and Windows-1252.
    const QString corpo = QStringLiteral("<Tabulador Tipo=\"Layout\"><Layout><Bandas><Banda01 Nome=\"CABEÇARIO\"/>"
                                         "</Bandas></Layout></Tabulador>");
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + corpo.toUtf8();
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + corpo.toLatin1();
    // Here C7 is followed by a plain A, which is not valid UTF-8, so the reader must fall back to
    // Windows-1252.
    const QByteArray semDeclaracao = win1252::encode(corpo);
    const QByteArray utf8SemDeclaracao = corpo.toUtf8();
    for (const QByteArray& b : {utf8, latin1, semDeclaracao, utf8SemDeclaracao}) {
        SCOPED_TRACE(b.toStdString());
        ElementoXml raiz;
        ASSERT_NO_THROW(raiz = lerDocumentoXml(b));
        EXPECT_EQ(raiz.nome, "Tabulador");
        EXPECT_EQ(raiz.atributo("Tipo"), "Layout");
        const ElementoXml* layout = raiz.filho("Layout");
        ASSERT_TRUE(layout);
        ASSERT_TRUE(layout->filho("Bandas"));
        // Number 1 written with two digits selects Banda01.
        const ElementoXml* banda = layout->filho("Bandas")->numerado("Banda", 1, 2);
        ASSERT_TRUE(banda);
        EXPECT_EQ(banda->atributo("Nome"), "CABEÇARIO");
        EXPECT_FALSE(layout->filho("bandas"));  // names match exactly
    }
}

// A broken file and a document that declares entities are refused alike.
TEST(XmlDocumentTest, BrokenDocumentsAndDocumentTypesAreRefused)
{
    // The last two are well-formed, so it is the document type that must cause the refusal.
    for (const char* b : {"<Tabulador><Mestre></Tabulador>", "", "texto",
                          "<!DOCTYPE t [<!ENTITY a \"aaaa\">]><Tabulador NomRel=\"&a;\"/>",
                          "<!DOCTYPE t SYSTEM \"http://127.0.0.1:9/x.dtd\"><Tabulador/>"})
        EXPECT_THROW(lerDocumentoXml(QByteArray(b)), DocumentoXmlInvalido) << b;
}

TEST(XmlDocumentTest, NumbersAndBooleans)
{
    // Comma and point both work as the decimal mark, and outer blanks are ignored. Unreadable text
    // gives no value rather than zero.
    EXPECT_DOUBLE_EQ(*numeroDoXml("0,4"), 0.4);
    EXPECT_DOUBLE_EQ(*numeroDoXml(" 21.5 "), 21.5);
    EXPECT_FALSE(numeroDoXml("1,2,3"));
    EXPECT_FALSE(numeroDoXml(""));
    EXPECT_EQ(booleanoDoXml("TRUE"), true);
    EXPECT_EQ(booleanoDoXml("false"), false);
    EXPECT_FALSE(booleanoDoXml("Sim"));
}

}  // namespace
}  // namespace kv::reportgen
