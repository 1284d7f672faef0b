#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace kv::reportgen {

// A file that is not a well-formed XML document, or one that asks for
// anything beyond its own text (a document type with entities to expand or
// load). Nothing is stored or printed.
class DocumentoXmlInvalido : public std::runtime_error {
public:
    DocumentoXmlInvalido() : std::runtime_error("Este não é um arquivo XML válido !") {}
    static QString mensagem() { return QStringLiteral("Este não é um arquivo XML válido !"); }
};

// One element of a definition document: its name, its attributes and its
// child elements in document order (text between elements is not kept).
struct ElementoXml {
    QString nome;
    QHash<QString, QString> atributos;
    QList<ElementoXml> filhos;

    // The first child of that name (names match exactly), or null.
    const ElementoXml* filho(const QString& nome) const;
    // The child named `prefixo` + `numero` zero-padded to `largura` digits.
    const ElementoXml* numerado(const QString& prefixo, int numero, int largura) const;
    bool tem(const QString& atributo) const { return atributos.contains(atributo); }
    QString atributo(const QString& nome) const { return atributos.value(nome); }
};

// Reads a definition document from a file's bytes. The encoding is the one
// the declaration names; a document without one is UTF-8 when its bytes are,
// else Windows-1252. The parser reaches no network, expands no entity and
// loads no DTD; a document with a document type is refused. Throws
// DocumentoXmlInvalido.
ElementoXml lerDocumentoXml(const QByteArray& bytes);

// Attribute values of the definitions.
// A decimal number written with "," or "." before its decimals.
std::optional<double> numeroDoXml(const QString& texto);
// True or False in any letter case.
std::optional<bool> booleanoDoXml(const QString& texto);

}  // namespace kv::reportgen
