/*
 * Turns the bytes of a definition into a tree of plain ElementoXml values, so that no parser
 * memory outlives the call. lerDocumentoXml settles the encoding, parses, refuses what it must and
 * lets converter copy the tree recursively from the root. The two value readers at the end take
 * attribute text and return nullopt when it cannot be read, leaving the refusal to the caller.
 */
#include "reportgen/XmlDocument.h"

#include "platform/Win1252.h"
#include "reportgen/XmlLibrary.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <memory>

namespace kv::reportgen {

namespace {

QString texto(const xmlChar* s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

ElementoXml converter(const xmlNode* no)
{
    ElementoXml e;
    e.nome = texto(no->name);
    for (const xmlAttr* a = no->properties; a; a = a->next) {
        // The parser allocates this string, so it is released with the parser's own xmlFree. A
        // null result becomes an empty string but is still inserted, so tem() finds the attribute.
        xmlChar* valor = libxml::xmlNodeListGetString(no->doc, a->children, 1);
        e.atributos.insert(texto(a->name), texto(valor));
        libxml::xmlFree(valor);
    }
    for (const xmlNode* c = no->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            e.filhos.append(converter(c));
    return e;
}

bool declaraCodificacao(const QByteArray& bytes)
{
    static const QRegularExpression re(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*="));
    return re.match(QString::fromLatin1(bytes.left(200))).hasMatch();
}

bool utf8Valido(const QByteArray& bytes)
{
    QStringDecoder d(QStringDecoder::Utf8);
    // decode() only returns a lazy proxy; the conversion to QString runs the decoder, and
    // hasError() has nothing to report before that.
    const QString lido = d.decode(bytes);
    Q_UNUSED(lido);
    return !d.hasError();
}

}  // namespace

const ElementoXml* ElementoXml::filho(const QString& n) const
{
    for (const ElementoXml& f : filhos)
        if (f.nome == n)
            return &f;
    return nullptr;
}

const ElementoXml* ElementoXml::numerado(const QString& prefixo, int numero, int largura) const
{
    // With prefix "Componente", number 7 and width 4 the name sought is "Componente0007".
    return filho(prefixo + QString::number(numero).rightJustified(largura, QLatin1Char('0')));
}

ElementoXml lerDocumentoXml(const QByteArray& bytes)
{
    const char* codificacao = nullptr;
    QByteArray texto = bytes;
    if (!declaraCodificacao(bytes)) {
        // Undeclared bytes that are not UTF-8 are the workstation's Windows-1252.
        if (!utf8Valido(bytes))
            texto = win1252::decode(bytes).toUtf8();
        // The bytes are UTF-8 by now, either from the start or after the conversion above.
        codificacao = "UTF-8";
    }
    // No network, no entity substitution, no DTD loaded or checked.
    const int opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(
        libxml::xmlReadMemory(texto.constData(), int(texto.size()), "definicao.xml", codificacao, opcoes),
        [](xmlDoc* d) { libxml::xmlFreeDoc(d); });
    if (!doc || doc->intSubset || doc->extSubset)
        throw DocumentoXmlInvalido();
    const xmlNode* raiz = libxml::xmlDocGetRootElement(doc.get());
    if (!raiz)
        throw DocumentoXmlInvalido();
    return converter(raiz);
}

std::optional<double> numeroDoXml(const QString& t)
{
    QString s = t.trimmed();
    // "2,54" reads as 2.54; "1.234,5" becomes "1.234.5" and gives no value.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<bool> booleanoDoXml(const QString& t)
{
    const QString s = t.trimmed();
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

}  // namespace kv::reportgen
