/*
 * Converts a report template to versioned XML and back. Writing walks page, bands and items in
 * order and stores enum values as names from the tables below; reading follows the same nesting
 * and looks the names up in the same tables. Reading starts from the structs' default values and
 * throws std::runtime_error on an unknown name, a malformed number or broken XML. Label text is
 * normalised only on the way out, so a text holding CR line ends comes back with LF.
 */
#include "reportgen/ModeloDeDesenho.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace kv::reportgen {

namespace {

// Indexed by int(tipo) when writing and searched when reading, so the order must match
// BandaDoDesenho::Tipo. Renaming an entry would make documents stored with the old name
// unreadable.
const char* const kNomesDasBandas[] = {"titulo", "cabecalhoPagina", "cabecalhoColuna", "cabecalhoGrupo",
                                      "detalhe", "rodapeGrupo",     "resumo",          "rodapePagina"};
// Same contract with ItemDoDesenho::Tipo: position is the enum value, text is the stored form.
const char* const kNomesDosItens[] = {"rotulo", "campo", "pagina", "data", "linha", "caixa", "figura"};
const char* const kNomesDosAlinhamentos[] = {"esquerda", "centro", "direita"};

// The position of the name in the table becomes the enum value: "detalhe" is found at index 4,
// which is Tipo::Detalhe. N is deduced from the array, so the loop follows the table's size. A
// missing attribute arrives as an empty name, matches no entry and throws.
template <typename E, size_t N> E enumDoNome(const char* const (&nomes)[N], QStringView nome, const char* o_que)
{
    for (size_t i = 0; i < N; ++i)
        if (nome == QLatin1String(nomes[i]))
            return E(i);
    throw std::runtime_error(std::string("Modelo de relatório inválido: ") + o_que + " " + nome.toString().toStdString());
}

// Ten significant digits with a decimal point whatever the locale: 210 gives "210", 25.4 gives
// "25.4". A value with more digits comes back rounded.
QString numeroDoDesenho(double v)
{
    return QString::number(v, 'g', 10);
}

double lerNumeroDoDesenho(const QXmlStreamAttributes& a, const char* nome, double padrao)
{
    const QStringView v = a.value(QLatin1String(nome));
    // Absent and empty attributes both take the default; other text must be a number in C
    // notation, so "12,5" throws with the attribute's name.
    if (v.isEmpty())
        return padrao;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw std::runtime_error(std::string("Modelo de relatório inválido: ") + nome);
    return d;
}

}  // namespace

double ModeloDeDesenho::larguraDaColuna() const
{
    // A count below 1 is treated as one column, which keeps the division defined.
    const int n = colunas < 1 ? 1 : colunas;
    // n columns have n - 1 gaps. With the default page, 3 columns and a gap of 5: 210 - 10 - 10 -
    // 10 = 180, so each column is 60 wide.
    const double util = larguraPagina - margemEsquerda - margemDireita - espacoEntreColunas * (n - 1);
    return util / n;
}

QString ModeloDeDesenho::paraXml() const
{
    QString saida;
    QXmlStreamWriter w(&saida);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("modeloDeRelatorio"));
    w.writeAttribute(QStringLiteral("versao"), QString::number(kVersao));
    w.writeStartElement(QStringLiteral("pagina"));
    w.writeAttribute(QStringLiteral("largura"), numeroDoDesenho(larguraPagina));
    w.writeAttribute(QStringLiteral("altura"), numeroDoDesenho(alturaPagina));
    w.writeAttribute(QStringLiteral("margemEsquerda"), numeroDoDesenho(margemEsquerda));
    w.writeAttribute(QStringLiteral("margemDireita"), numeroDoDesenho(margemDireita));
    w.writeAttribute(QStringLiteral("margemSuperior"), numeroDoDesenho(margemSuperior));
    w.writeAttribute(QStringLiteral("margemInferior"), numeroDoDesenho(margemInferior));
    w.writeAttribute(QStringLiteral("colunas"), QString::number(colunas));
    w.writeAttribute(QStringLiteral("espacoEntreColunas"), numeroDoDesenho(espacoEntreColunas));
    w.writeEndElement();
    for (const BandaDoDesenho& b : bandas) {
        w.writeStartElement(QStringLiteral("banda"));
        w.writeAttribute(QStringLiteral("tipo"), QLatin1String(kNomesDasBandas[int(b.tipo)]));
        w.writeAttribute(QStringLiteral("altura"), numeroDoDesenho(b.altura));
        // Left out when empty; reading an absent attribute gives an empty string again, so the
        // template still compares equal.
        if (!b.campoDoGrupo.isEmpty())
            w.writeAttribute(QStringLiteral("campoDoGrupo"), b.campoDoGrupo);
        for (const ItemDoDesenho& it : b.itens) {
            w.writeStartElement(QStringLiteral("item"));
            w.writeAttribute(QStringLiteral("tipo"), QLatin1String(kNomesDosItens[int(it.tipo)]));
            w.writeAttribute(QStringLiteral("x"), numeroDoDesenho(it.area.x()));
            w.writeAttribute(QStringLiteral("y"), numeroDoDesenho(it.area.y()));
            w.writeAttribute(QStringLiteral("largura"), numeroDoDesenho(it.area.width()));
            w.writeAttribute(QStringLiteral("altura"), numeroDoDesenho(it.area.height()));
            w.writeAttribute(QStringLiteral("fonte"), it.fonte);
            w.writeAttribute(QStringLiteral("tamanho"), numeroDoDesenho(it.tamanho));
            w.writeAttribute(QStringLiteral("negrito"), it.negrito ? QStringLiteral("1") : QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("italico"), it.italico ? QStringLiteral("1") : QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("alinhamento"),
                             QLatin1String(kNomesDosAlinhamentos[int(it.alinhamento)]));
            if (!it.campo.isEmpty())
                w.writeAttribute(QStringLiteral("campo"), it.campo);
            if (!it.mascara.isEmpty())
                w.writeAttribute(QStringLiteral("mascara"), it.mascara);
            // Child elements must follow the last attribute, because QXmlStreamWriter takes
            // attributes only straight after the start element.
            if (!it.texto.isEmpty())
                w.writeTextElement(QStringLiteral("texto"), textoDoDesenho(it.texto));
            // Picture bytes cannot stand in XML as they are, so they travel as Base64 and are
            // decoded in deXml.
            if (!it.figura.isEmpty())
                w.writeTextElement(QStringLiteral("figura"), QString::fromLatin1(it.figura.toBase64()));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return saida;
}

QString textoDoDesenho(const QString& texto)
{
    QString t = texto;
    // The pair goes first: replacing lone CRs before it would turn one CR LF into two line ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString r;
    r.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        // Drops U+0000 to U+001F except LF and tab, and U+007F to U+009F. Surrogate halves lie
        // above these ranges, so characters outside the basic plane pass whole.
        const bool controle = (u < 0x20 && u != u'\n' && u != u'\t') || (u >= 0x7f && u <= 0x9f);
        if (!controle)
            r += c;
    }
    return r;
}

ModeloDeDesenho ModeloDeDesenho::deXml(const QString& xml)
{
    QXmlStreamReader r(xml);
    ModeloDeDesenho m;
    // An empty document fails here too, since no start element is found.
    if (!r.readNextStartElement() || r.name() != QLatin1String("modeloDeRelatorio"))
        throw std::runtime_error("Modelo de relatório inválido.");
    // A missing or non-numeric version converts to 0 and is refused by the lower bound.
    const int versao = r.attributes().value(QLatin1String("versao")).toInt();
    if (versao < 1 || versao > kVersao)
        throw std::runtime_error("Modelo de relatório de uma versão que este programa não lê.");
    // readNextStartElement returns false at the end of the enclosing element, so this loop sees
    // the root's direct children. Each branch has to consume its element to the end; otherwise the
    // next call would step into that element's children.
    while (r.readNextStartElement()) {
        const QXmlStreamAttributes a = r.attributes();
        if (r.name() == QLatin1String("pagina")) {
            // The current value is passed as the default, so an absent attribute keeps what the
            // struct starts with.
            m.larguraPagina = lerNumeroDoDesenho(a, "largura", m.larguraPagina);
            m.alturaPagina = lerNumeroDoDesenho(a, "altura", m.alturaPagina);
            m.margemEsquerda = lerNumeroDoDesenho(a, "margemEsquerda", m.margemEsquerda);
            m.margemDireita = lerNumeroDoDesenho(a, "margemDireita", m.margemDireita);
            m.margemSuperior = lerNumeroDoDesenho(a, "margemSuperior", m.margemSuperior);
            m.margemInferior = lerNumeroDoDesenho(a, "margemInferior", m.margemInferior);
            // Read as a floating number and cut to an integer: "2.7" gives 2.
            m.colunas = int(lerNumeroDoDesenho(a, "colunas", 1));
            m.espacoEntreColunas = lerNumeroDoDesenho(a, "espacoEntreColunas", 0);
            r.skipCurrentElement();
        } else if (r.name() == QLatin1String("banda")) {
            BandaDoDesenho b;
            b.tipo = enumDoNome<BandaDoDesenho::Tipo>(kNomesDasBandas, a.value(QLatin1String("tipo")), "banda");
            b.altura = lerNumeroDoDesenho(a, "altura", b.altura);
            b.campoDoGrupo = a.value(QLatin1String("campoDoGrupo")).toString();
            // Runs up to the band's end tag, so no skip is needed after it.
            while (r.readNextStartElement()) {
                // Unknown elements are passed over with their content instead of being refused.
                if (r.name() != QLatin1String("item")) {
                    r.skipCurrentElement();
                    continue;
                }
                const QXmlStreamAttributes ai = r.attributes();
                ItemDoDesenho it;
                it.tipo = enumDoNome<ItemDoDesenho::Tipo>(kNomesDosItens, ai.value(QLatin1String("tipo")), "item");
                it.area = QRectF(lerNumeroDoDesenho(ai, "x", 0), lerNumeroDoDesenho(ai, "y", 0),
                                 lerNumeroDoDesenho(ai, "largura", 0), lerNumeroDoDesenho(ai, "altura", 0));
                it.fonte = ai.value(QLatin1String("fonte")).toString();
                it.tamanho = lerNumeroDoDesenho(ai, "tamanho", it.tamanho);
                it.negrito = ai.value(QLatin1String("negrito")) == QLatin1String("1");
                it.italico = ai.value(QLatin1String("italico")) == QLatin1String("1");
                // Alignment is required: an item without it throws, unlike the numeric attributes,
                // which have defaults.
                it.alinhamento = enumDoNome<ItemDoDesenho::Alinhamento>(
                    kNomesDosAlinhamentos, ai.value(QLatin1String("alinhamento")), "alinhamento");
                it.campo = ai.value(QLatin1String("campo")).toString();
                it.mascara = ai.value(QLatin1String("mascara")).toString();
                // readElementText consumes up to the matching end tag and raises a reader error if
                // it meets a nested element; the check after the outer loop reports it.
                while (r.readNextStartElement()) {
                    if (r.name() == QLatin1String("texto"))
                        it.texto = r.readElementText();
                    else if (r.name() == QLatin1String("figura"))
                        it.figura = QByteArray::fromBase64(r.readElementText().toLatin1());
                    else
                        r.skipCurrentElement();
                }
                b.itens << it;
            }
            m.bandas << b;
        } else {
            r.skipCurrentElement();
        }
    }
    // Broken XML merely ends the loops, because readNextStartElement also returns false on an
    // error. Without this check a truncated document would come back as a partial template.
    if (r.hasError())
        throw std::runtime_error("Modelo de relatório inválido: " + r.errorString().toStdString());
    return m;
}

}  // namespace kv::reportgen
