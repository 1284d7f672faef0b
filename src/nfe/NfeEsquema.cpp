/*
 * Checks NF-e XML against the official schemas with libxml2 and turns its errors into short
 * Portuguese-labelled sentences. A message goes from ExigirEsquemaDaMensagem, which picks the
 * schema by root element, to ExigirEsquema, which throws NfeError, and to ErrosDeEsquema, which
 * validates. The schemas come from the program's resources through four input callbacks and are
 * kept compiled in a cache shared by all callers, so validation runs under one mutex.
 */
#include "nfe/NfeEsquema.h"

#include "nfe/NfeExceptions.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include <memory>
#include <mutex>

namespace kv::nfe {

namespace {

// The schemas include and import one another by file name: libxml2 reads
// every name under this prefix from the program's resources.
const char kPrefixo[] = "kv-nfe-esquemas/";

// Keeps just what follows the last slash, so "kv-nfe-esquemas/enviNFe_v4.00.xsd" becomes
// ":/nfe/schemas/enviNFe_v4.00.xsd".
QString recurso(const char* uri)
{
    QString nome = QString::fromUtf8(uri);
    nome = nome.mid(nome.lastIndexOf(u'/') + 1);
    return QStringLiteral(":/nfe/schemas/") + nome;
}

// Returning 1 claims the name for the callbacks below. The prefix is looked for anywhere in the
// name, and a file absent from the resources is left to libxml2's other handlers.
int eNosso(const char* uri)
{
    return uri && QByteArray(uri).contains(kPrefixo) && QFile::exists(recurso(uri)) ? 1 : 0;
}

// The open QFile becomes libxml2's context pointer: it is handed to ler for each read and belongs
// to fechar, which deletes it. A null return means the open failed.
void* abrir(const char* uri)
{
    auto* f = new QFile(recurso(uri));
    if (!f->open(QIODevice::ReadOnly)) {
        delete f;
        return nullptr;
    }
    return f;
}

// QFile::read already answers as libxml2 expects: the bytes read, 0 at the end, -1 on an error.
int ler(void* contexto, char* destino, int tamanho)
{
    return int(static_cast<QFile*>(contexto)->read(destino, tamanho));
}

int fechar(void* contexto)
{
    delete static_cast<QFile*>(contexto);
    return 0;
}

// Owns one compiled schema. The cache holds it by shared_ptr because copying the struct itself
// would free the same schema twice.
struct Esquema {
    xmlSchemaPtr schema = nullptr;
    ~Esquema()
    {
        if (schema)
            xmlSchemaFree(schema);
    }
};

// compilado's cache has no lock of its own, so this must be held before calling it, as
// ErrosDeEsquema does.
std::mutex& trava()
{
    static std::mutex m;
    return m;
}

// Each schema is compiled once for the program's life.
xmlSchemaPtr compilado(const QString& esquema)
{
    static std::once_flag registro;
    std::call_once(registro, [] {
        // The first handler registered would otherwise stand alone: the
        // files and every other source keep theirs.
        xmlInitParser();
        xmlRegisterDefaultInputCallbacks();
        // libxml2 asks the handlers registered last first, so eNosso sees each name before the
        // default ones.
        xmlRegisterInputCallbacks(eNosso, abrir, ler, fechar);
    });
    // Entries are never removed, which keeps the raw pointers returned from here valid after the
    // lock is released.
    static QHash<QString, std::shared_ptr<Esquema>> cache;
    if (auto e = cache.value(esquema))
        return e->schema;
    const QByteArray caminho = QByteArray(kPrefixo) + esquema.toUtf8();
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(caminho.constData());
    auto e = std::make_shared<Esquema>();
    e->schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    // Thrown before the insert, so a failed schema is not cached and the next call tries again.
    if (!e->schema)
        throw NfeError(QStringLiteral("O esquema oficial %1 não pôde ser lido.").arg(esquema));
    cache.insert(esquema, e);
    return e->schema;
}

// "Element '{ns}tpEmis': This element is not expected. Expected is ( {ns}tpImp )."
// without the namespaces, as "campo tpEmis: ...".
QString frase(const xmlError* erro)
{
    QString m = QString::fromUtf8(erro->message ? erro->message : "").trimmed();
    // Namespaces only ("{http://...}"), not a pattern's repetition ("{6,14}").
    static const QRegularExpression ns(QStringLiteral("\\{[a-z]+:[^}]*\\}"));
    m.replace(ns, QString());
    QString campo;
    // The node's own name is preferred; the name quoted in the message serves when the error
    // carries no node.
    if (erro->node) {
        const auto* no = static_cast<const xmlNode*>(erro->node);
        if (no->name)
            campo = QString::fromUtf8(reinterpret_cast<const char*>(no->name));
    }
    static const QRegularExpression elemento(QStringLiteral("^Element '([^']*)'(, attribute '[^']*')?: "));
    if (const auto r = elemento.match(m); r.hasMatch()) {
        if (campo.isEmpty())
            campo = r.captured(1);
        // An attribute stays in the text: without a node, "Element 'infNFe', attribute 'Id': X"
        // ends as "campo infNFe: attribute 'Id': X".
        m = r.captured(2).isEmpty() ? m.mid(r.capturedLength())
                                    : r.captured(2).mid(2) + QStringLiteral(": ") + m.mid(r.capturedLength());
    }
    return campo.isEmpty() ? m : QStringLiteral("campo %1: %2").arg(campo, m);
}

void coletar(void* destino, xmlErrorPtr erro)
{
    if (erro)
        static_cast<QStringList*>(destino)->append(frase(erro));
}

}  // namespace

// An empty result means that no error is left to report. The lock covers the whole validation, not
// just the cache lookup.
QString ErrosDeEsquema(const QString& xml, const QString& esquema, bool semAssinatura)
{
    std::lock_guard<std::mutex> travado(trava());
    const xmlSchemaPtr schema = compilado(esquema);
    const QByteArray dados = xml.toUtf8();
    // The encoding is stated because the bytes come from toUtf8, whatever the XML declaration
    // says. XML_PARSE_NONET keeps the parser off the network.
    xmlDocPtr doc = xmlReadMemory(dados.constData(), int(dados.size()), "nfe.xml", "UTF-8", XML_PARSE_NONET);
    if (!doc)
        return QStringLiteral("o XML não é bem formado");
    QStringList erros;
    xmlSchemaValidCtxtPtr valid = xmlSchemaNewValidCtxt(schema);
    // coletar runs once per error during validation and appends to erros, which must therefore
    // outlive the validation context.
    xmlSchemaSetValidStructuredErrors(valid, coletar, &erros);
    const int r = xmlSchemaValidateDoc(valid, doc);
    xmlSchemaFreeValidCtxt(valid);
    xmlFreeDoc(doc);
    // Before it is signed a document lacks only its signature, the last
    // element of its root.
    if (semAssinatura)
        erros.removeIf([](const QString& e) {
            // Matches "Expected is ( Signature )" and also a longer list that ends in Signature.
            // The result code r is ignored in this mode, since it stays nonzero after the
            // signature error is dropped.
            return e.contains(QLatin1String("Missing child element(s)")) &&
                   e.contains(QLatin1String("Signature )"));
        });
    else if (r != 0 && erros.isEmpty())
        erros << QStringLiteral("o documento não é válido");
    return erros.join(QLatin1Char(' '));
}

void ExigirEsquema(const QString& xml, const QString& esquema, const QString& oQue, bool semAssinatura)
{
    const QString erros = ErrosDeEsquema(xml, esquema, semAssinatura);
    // The three-argument arg fills all the places in one pass, so a "%1" inside the error text is
    // not replaced again.
    if (!erros.isEmpty())
        throw NfeError(QStringLiteral("%1 não atende ao esquema oficial %2: %3").arg(oQue, esquema, erros));
}

EsquemaMensagem EsquemaDaMensagem(const QString& mensagem)
{
    // Finds the first tag whose name is all letters. "<?xml" is passed over because "?" is no
    // letter, so a declaration before <enviNFe versao="4.00"> does no harm.
    static const QRegularExpression raiz(QStringLiteral("<([A-Za-z]+)[\\s>]"));
    const QString nome = raiz.match(mensagem).captured(1);
    if (nome == QLatin1String("enviNFe"))
        return {QStringLiteral("enviNFe_v4.00.xsd"), QStringLiteral("O lote")};
    if (nome == QLatin1String("consReciNFe"))
        return {QStringLiteral("consReciNFe_v4.00.xsd"), QStringLiteral("A consulta do recibo")};
    if (nome == QLatin1String("consSitNFe"))
        return {QStringLiteral("consSitNFe_v4.00.xsd"), QStringLiteral("A consulta da NF-e")};
    if (nome == QLatin1String("inutNFe"))
        return {QStringLiteral("inutNFe_v4.00.xsd"), QStringLiteral("O pedido de inutilização")};
    if (nome == QLatin1String("envEvento")) {
        // Both events share the root envEvento, so the tpEvento code picks the schema. Any other
        // code falls through to the empty result.
        if (mensagem.contains(QLatin1String("<tpEvento>110111</tpEvento>")))
            return {QStringLiteral("envEventoCancNFe_v1.00.xsd"), QStringLiteral("O evento de cancelamento")};
        if (mensagem.contains(QLatin1String("<tpEvento>110110</tpEvento>")))
            return {QStringLiteral("envCCe_v1.00.xsd"), QStringLiteral("A carta de correção")};
    }
    return {};
}

void ExigirEsquemaDaMensagem(const QString& mensagem)
{
    const EsquemaMensagem e = EsquemaDaMensagem(mensagem);
    // An empty schema name means that none is associated with this root, and the message passes
    // without validation.
    if (!e.esquema.isEmpty())
        ExigirEsquema(mensagem, e.esquema, e.oQue);
}

}  // namespace kv::nfe
