/*
 * Builds the XML requests for the authority's services, signs those that need it, and sends them
 * through chamar, which checks the schema and looks up the address. Requests or answers are filed
 * in the log directory on the way, and the raw result goes back to the caller. enviarLote notes in
 * lotes_ which log holds each key; consultarRecibo and consultarNFe later use that note or an
 * index file to recover the signed NF-e and join it to its protocol. The lot logs must therefore
 * stay in place until the authorisation has been fetched.
 */
#include "nfe/NfeWebServices.h"

#include "nfe/NfeEsquema.h"
#include "nfe/NfeExceptions.h"
#include "nfe/NfeSigner.h"
#include "nfe/NfeSoapClient.h"
#include "nfe/NfeStates.h"
#include "nfe/NfeText.h"
#include "nfe/NfeXmlWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace kv::nfe {

namespace {

// Declared on the root of the messages; inner elements inherit it and lose it when they are cut
// out as text, which montarNfeProc has to make up for.
const QString kNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// For free text typed by a user: an "&" or "<" in a justification would otherwise break the XML
// around it.
QString escapar(const QString& s)
{
    return s.toHtmlEscaped();
}

QString semZerosAEsquerda(const QString& s)
{
    QString d = somenteDigitos(s);
    // Stops at one digit, so "007" gives "7" and "000" gives "0"; text without digits also gives
    // "0".
    while (d.size() > 1 && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

// The raw text of every element of that name (with its tags).
QStringList elementos(const QString& xml, const QString& nome)
{
    QStringList achados;
    // The blank or bracket after the name keeps NFe from matching longer names. Unlike
    // conteudoElemento, no namespace prefix is accepted.
    const QRegularExpression abre(QStringLiteral("<%1[\\s>]").arg(nome));
    const QString fecha = QStringLiteral("</%1>").arg(nome);
    int de = 0;
    while (true) {
        const QRegularExpressionMatch m = abre.match(xml, de);
        if (!m.hasMatch())
            break;
        const int fim = int(xml.indexOf(fecha, m.capturedStart()));
        // An element left open ends the search; those found before it are still returned.
        if (fim < 0)
            break;
        achados << xml.mid(m.capturedStart(), fim + fecha.size() - m.capturedStart());
        // Going on after the closing tag keeps the pieces from overlapping.
        de = fim + int(fecha.size());
    }
    return achados;
}

// The zone is appended as text without shifting the hour, so `quando` must already be the local
// time that `fuso` names.
QString dataHoraXml(const QDateTime& quando, const QString& fuso)
{
    return quando.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + fuso;
}

}  // namespace

NfeWebServices::NfeWebServices(Configuracao configuracao) : cfg_(std::move(configuracao)) {}

QString NfeWebServices::autorizador() const
{
    // The two contingency authorisers replace the state's own section in the servers list; with
    // other emission types " sp " gives "SP".
    if (cfg_.tpEmis == QLatin1String("6"))
        return QStringLiteral("SVC-AN");
    if (cfg_.tpEmis == QLatin1String("7"))
        return QStringLiteral("SVC-RS");
    return cfg_.uf.trimmed().toUpper();
}

QString NfeWebServices::url(const QString& servico) const
{
    const QString arquivo = cfg_.ambiente == 1 ? cfg_.servidoresProducao : cfg_.servidoresHomologacao;
    // QSettings opens a missing file without complaint and would just give empty values, so the
    // file is checked first to name the real cause.
    if (!QFileInfo::exists(arquivo))
        throw NfeError(QStringLiteral("Lista de servidores %1 não encontrada").arg(arquivo));
    QSettings lista(arquivo, QSettings::IniFormat);
    // The key is section/service, such as SP/NFeAutorizacao4. An absent entry gives an empty
    // address, which NfeSoapClient::chamar refuses with the service's name.
    return lista.value(autorizador() + QLatin1Char('/') + servico).toString();
}

QString NfeWebServices::chamar(const QString& servico, const QString& operacao, const QString& mensagem) const
{
    // Nothing leaves that the authority's schema refuses.
    ExigirEsquemaDaMensagem(mensagem);
    const NfeSoapClient cliente(cfg_.chave, cfg_.caBundle, cfg_.timeoutSegundos);
    return cliente.chamar({url(servico), servico, operacao, mensagem});
}

void NfeWebServices::escrever(const QString& caminho, const QString& texto) const
{
    // A failed mkpath is not tested here because the open below then fails and raises. An existing
    // file of the same name is overwritten.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto.toUtf8()) < 0)
        throw NfeError(QStringLiteral("Não foi possível gravar %1").arg(caminho));
}

// Raises when the log cannot be opened, whereas nfeDaChave passes over such a file and tries the
// next.
QString NfeWebServices::lerLog(const QString& caminho) const
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw NfeError(QString::fromUtf16(u"Arquivo de log %1 não encontrado.").arg(caminho));
    return QString::fromUtf8(f.readAll());
}

// Gives the signed text back without filing it; keeping it is up to the caller. From here on the
// content of infNFe must not change, not even in its blanks, or the signature no longer matches.
QString NfeWebServices::assinarNFe(const QString& xml) const
{
    // Checked before it is signed and once signed: an NF-e the schema
    // refuses is never stored as generated.
    ExigirEsquema(xml, QStringLiteral("nfe_v4.00.xsd"), QStringLiteral("A NF-e"), true);
    const QString assinado = NfeSigner::assinar(xml, QStringLiteral("infNFe"), cfg_.chave);
    ExigirEsquema(assinado, QStringLiteral("nfe_v4.00.xsd"), QStringLiteral("A NF-e assinada"));
    return assinado;
}

QString NfeWebServices::enviarLote(const QString& lote, const QString& xmlAssinado)
{
    // Keeps the last 15 digits of the lot number, or "1" when it has none. This number also names
    // the files: lot "12" gives 12-env-lot.xml and 12-rec.xml.
    const QString idLote =
        somenteDigitos(lote).isEmpty() ? QStringLiteral("1") : somenteDigitos(lote).right(15);
    QString nfe = xmlAssinado.trimmed();
    // An XML declaration may stand only at the start of a document, so it is cut before the NF-e
    // is placed inside enviNFe. The rest is kept as text, since rewriting it could break the
    // signature.
    if (nfe.startsWith(QLatin1String("<?xml")))
        nfe = nfe.mid(nfe.indexOf(QLatin1String("?>")) + 2).trimmed();
    const QString mensagem = QStringLiteral("<enviNFe xmlns=\"%1\" versao=\"%2\"><idLote>%3</idLote>"
                                            "<indSinc>0</indSinc>%4</enviNFe>")
                                 .arg(kNs, QLatin1String(NfeXmlWriter::kVersao), idLote, nfe);
    // The lot's log is named after its own lot alone, so a search for one
    // lot never finds another's.
    const QString nome = idLote + QStringLiteral("-env-lot.xml");
    // The directory settings are joined by plain concatenation, so they must end in a separator.
    const QString caminho = cfg_.diretorioLog + nome;
    // chamar checks the same message again, but checking here first means a refused lot leaves
    // neither a log file nor an entry in lotes_.
    ExigirEsquemaDaMensagem(mensagem);
    // Written before sending, so the signed NF-e can still be found if the connection fails after
    // the authority received the lot.
    escrever(caminho, mensagem);
    // Notes every 44-digit key of the lot. Only the file name is stored, because nfeDaChave puts
    // the log directory in front.
    const QRegularExpression id(QStringLiteral("Id=\"NFe([0-9]{44})\""));
    for (auto m = id.globalMatch(nfe); m.hasNext();)
        lotes_.insert(m.next().captured(1), nome);
    // The callback is optional and runs before the call, so it hears of the lot even when sending
    // then raises.
    if (log_)
        log_(QStringLiteral("env-lot"), caminho);
    const QString resposta =
        chamar(QStringLiteral("NFeAutorizacao4"), QStringLiteral("nfeAutorizacaoLote"), mensagem);
    escrever(cfg_.diretorioLog + idLote + QStringLiteral("-rec.xml"), resposta);
    return resposta;
}

QString NfeWebServices::consultarRecibo(const QString& recibo)
{
    const QString mensagem =
        QStringLiteral(
            "<consReciNFe xmlns=\"%1\" versao=\"%2\"><tpAmb>%3</tpAmb><nRec>%4</nRec></consReciNFe>")
            .arg(kNs, QLatin1String(NfeXmlWriter::kVersao), QString::number(cfg_.ambiente),
                 somenteDigitos(recibo));
    const QString resposta =
        chamar(QStringLiteral("NFeRetAutorizacao4"), QStringLiteral("nfeRetAutorizacaoLote"), mensagem);
    const QString caminho = cfg_.diretorioLog + somenteDigitos(recibo) + QStringLiteral("-pro-rec.xml");
    // The answer is on disk and reported before gravarAutorizada runs, so a failure to write the
    // authorised file does not lose it.
    escrever(caminho, resposta);
    if (log_)
        log_(QStringLiteral("pro-rec"), caminho);
    gravarAutorizada(resposta);
    return resposta;
}

QString NfeWebServices::consultarNFe(const QString& chave)
{
    const QString mensagem = QStringLiteral("<consSitNFe xmlns=\"%1\" versao=\"%2\"><tpAmb>%3</tpAmb>"
                                            "<xServ>CONSULTAR</xServ><chNFe>%4</chNFe></consSitNFe>")
                                 .arg(kNs, QLatin1String(NfeXmlWriter::kVersao),
                                      QString::number(cfg_.ambiente), somenteDigitos(chave));
    const QString resposta =
        chamar(QStringLiteral("NFeConsultaProtocolo4"), QStringLiteral("nfeConsultaNF"), mensagem);
    escrever(cfg_.diretorioLog + somenteDigitos(chave) + QStringLiteral("-sit.xml"), resposta);
    // Same follow-up as for a receipt, so querying a key can also produce the authorised file when
    // the receipt was never read. No log callback is made here.
    gravarAutorizada(resposta);
    return resposta;
}

QString NfeWebServices::nfeDaChave(const QString& chave) const
{
    QStringList nomes;
    // The index the data module writes beside the recipient files names the lot.
    QFile indice(cfg_.diretorioXmlDestinatario + chave);
    // The index is a file named by the bare key, with a line such as env-lot=12-env-lot.xml;
    // mid(8) skips the 8 characters of "env-lot=".
    if (indice.open(QIODevice::ReadOnly)) {
        const QString linha = QString::fromUtf8(indice.readAll()).trimmed();
        if (linha.startsWith(QLatin1String("env-lot=")))
            nomes << linha.mid(8).trimmed();
    }
    // lotes_ lives only as long as this object, so it comes second, after the index on disk. With
    // both present, both are tried.
    if (lotes_.contains(chave))
        nomes << lotes_.value(chave);
    for (const QString& nome : nomes) {
        QFile f(cfg_.diretorioLog + nome);
        // A log that was moved or cannot be read is no error, the next candidate may still hold
        // the NF-e.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString lote = QString::fromUtf8(f.readAll());
        // A lot may hold several NF-e, so the Id decides. The piece is returned exactly as it was
        // sent, with its signature.
        for (const QString& nfe : elementos(lote, QStringLiteral("NFe")))
            if (nfe.contains(QStringLiteral("Id=\"NFe%1\"").arg(chave)))
                return nfe;
    }
    return {};
}

QString NfeWebServices::montarNfeProc(const QString& chave, const QString& lote, const QString& resposta)
{
    QString nfe;
    // `lote` may be a whole lot or a single NFe element, which is what gravarAutorizada passes.
    for (const QString& e : elementos(lote, QStringLiteral("NFe")))
        if (e.contains(QStringLiteral("Id=\"NFe%1\"").arg(chave)))
            nfe = e;
    if (nfe.isEmpty())
        return {};
    for (QString prot : elementos(resposta, QStringLiteral("protNFe"))) {
        // Only a protocol for this very key with cStat 100 counts; without one the function gives
        // an empty text.
        if (NfeSoapClient::conteudoElemento(prot, QStringLiteral("chNFe")).trimmed() != chave ||
            NfeSoapClient::conteudoElemento(prot, QStringLiteral("cStat")).trimmed() != QLatin1String("100"))
            continue;
        // The protocol was cut out of the answer and may have relied on a namespace declared
        // further out, so it gets its own. `prot` is a copy, and the answer stays as received.
        if (!prot.contains(QLatin1String("xmlns=")))
            prot.replace(0, int(QStringLiteral("<protNFe").size()),
                         QStringLiteral("<protNFe xmlns=\"%1\"").arg(kNs));
        // All four places are filled in one pass, so percent signs inside the NF-e are not taken
        // for placeholders and its signed text goes in unchanged.
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                              "<nfeProc xmlns=\"%1\" versao=\"%2\">%3%4</nfeProc>")
            .arg(kNs, QLatin1String(NfeXmlWriter::kVersao), nfe, prot);
    }
    return {};
}

void NfeWebServices::gravarAutorizada(const QString& resposta)
{
    // One answer may carry protocols for several NF-e, and each is handled alone. Those not
    // authorised, or whose NF-e is not found, are skipped silently: the caller still gets the
    // answer itself.
    for (const QString& prot : elementos(resposta, QStringLiteral("protNFe"))) {
        if (NfeSoapClient::conteudoElemento(prot, QStringLiteral("cStat")).trimmed() != QLatin1String("100"))
            continue;
        const QString chave = NfeSoapClient::conteudoElemento(prot, QStringLiteral("chNFe")).trimmed();
        const QString nfe = nfeDaChave(chave);
        if (nfe.isEmpty())
            continue;
        const QString proc = montarNfeProc(chave, nfe, prot);
        // Shares the directory with the index files; the "-nfe.xml" suffix keeps it apart from the
        // index, whose name is the bare key. Repeating a query rewrites the file.
        if (!proc.isEmpty())
            escrever(cfg_.diretorioXmlDestinatario + chave + QStringLiteral("-nfe.xml"), proc);
    }
}

QString NfeWebServices::evento(const QString& chave, const QString& tpEvento, int sequencia,
                               const QDateTime& quando, const QString& fuso, const QString& cOrgao,
                               const QString& detalhe, const QString& lote)
{
    const QString ch = somenteDigitos(chave);
    const QString seq = QString::number(sequencia);
    // The sequence is padded here only: 1 becomes "01" in the Id but stays "1" in nSeqEvento. With
    // a 6-digit type and a 44-digit key the Id has 54 characters.
    const QString id = QStringLiteral("ID") + tpEvento + ch + seq.rightJustified(2, QLatin1Char('0'));
    // Two templates are joined, each numbering its places from %1. `detalhe` goes in as finished
    // XML, so the callers escape their free text beforehand.
    const QString xml =
        QStringLiteral("<envEvento xmlns=\"%1\" versao=\"1.00\"><idLote>%2</idLote>"
                       "<evento versao=\"1.00\"><infEvento Id=\"%3\"><cOrgao>%4</cOrgao><tpAmb>%5</tpAmb>"
                       "<CNPJ>%6</CNPJ><chNFe>%7</chNFe><dhEvento>%8</dhEvento><tpEvento>%9</tpEvento>")
            .arg(kNs, somenteDigitos(lote).isEmpty() ? QStringLiteral("1") : somenteDigitos(lote), id, cOrgao,
                 QString::number(cfg_.ambiente), cfg_.cnpj, ch, dataHoraXml(quando, fuso), tpEvento) +
        QStringLiteral(
            "<nSeqEvento>%1</nSeqEvento><verEvento>1.00</verEvento>%2</infEvento></evento></envEvento>")
            .arg(seq, detalhe);
    const QString assinado = NfeSigner::assinar(xml, QStringLiteral("infEvento"), cfg_.chave);
    // The file holds the signed request and is written before chamar checks the schema, so a
    // refused event still leaves its file. Key, type and sequence together keep events of one NF-e
    // apart.
    escrever(cfg_.diretorioLog + ch + QLatin1Char('-') + tpEvento + QLatin1Char('-') + seq +
                 QStringLiteral("-ped-evento.xml"),
             assinado);
    // A refusal of the event itself comes back inside the result and raises nothing, so the caller
    // has to read its status.
    return chamar(QStringLiteral("NFeRecepcaoEvento4"), QStringLiteral("nfeRecepcaoEvento"), assinado);
}

QString NfeWebServices::cancelar(const QString& chave, const QString& protocolo, const QString& justificativa,
                                 const QDateTime& quando, int sequencia, const QString& fuso,
                                 const QString& lote)
{
    const QString detalhe = QStringLiteral("<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento>"
                                           "<nProt>%1</nProt><xJust>%2</xJust></detEvento>")
                                .arg(somenteDigitos(protocolo), escapar(justificativa.trimmed()));
    // The key begins with the state's code, so its first two digits name the receiving body: a key
    // starting with 35 gives "35".
    return evento(chave, QStringLiteral("110111"), sequencia, quando, fuso, somenteDigitos(chave).left(2),
                  detalhe, lote);
}

QString NfeWebServices::enviarCCe(const QString& chave, const QString& correcao, const QDateTime& quando,
                                  const QString& cOrgao, const QString& lote, int sequencia,
                                  const QString& fuso)
{
    // The conditions of use are a fixed legal text that becomes part of the signed content; only
    // the correction varies and is escaped.
    const QString detalhe =
        QStringLiteral("<detEvento versao=\"1.00\"><descEvento>%1</descEvento><xCorrecao>%2</xCorrecao>"
                       "<xCondUso>%3</xCondUso></detEvento>")
            .arg(
                QString::fromUtf16(u"Carta de Correção"), escapar(correcao.trimmed()),
                QString::fromUtf16(
                    u"A Carta de Correção é disciplinada pelo § 1º-A do art. 7º do Convênio S/N, de 15 de "
                    u"dezembro de 1970 e pode ser utilizada para regularização de erro ocorrido na emissão "
                    u"de "
                    u"documento fiscal, desde que o erro não esteja relacionado com: I - as variáveis que "
                    u"determinam o valor do imposto tais como: base de cálculo, alíquota, diferença de "
                    u"preço, "
                    u"quantidade, valor da operação ou da prestação; II - a correção de dados cadastrais que "
                    u"implique mudança do remetente ou do destinatário; III - a data de emissão ou de "
                    u"saída."));
    // A body given without any digit falls back to the state code at the start of the key.
    const QString orgao =
        somenteDigitos(cOrgao).isEmpty() ? somenteDigitos(chave).left(2) : somenteDigitos(cOrgao);
    return evento(chave, QStringLiteral("110110"), sequencia, quando, fuso, orgao, detalhe, lote);
}

QString NfeWebServices::inutilizar(const QString& ano, const QString& cnpj, const QString& modelo,
                                   const QString& serie, const QString& inicio, const QString& fim,
                                   const QString& justificativa)
{
    const QString cUF = codigoUf(cfg_.uf);
    // The Id has fixed widths: series "1" becomes "001" and number "15" becomes "000000015", while
    // the elements below carry "1" and "15". Year, CNPJ and model must be the same in both places.
    // rightJustified pads but does not shorten longer input.
    const QString id = QStringLiteral("ID") + cUF + somenteDigitos(ano).right(2) + somenteDigitos(cnpj) +
                       somenteDigitos(modelo) + somenteDigitos(serie).rightJustified(3, QLatin1Char('0')) +
                       somenteDigitos(inicio).rightJustified(9, QLatin1Char('0')) +
                       somenteDigitos(fim).rightJustified(9, QLatin1Char('0'));
    const QString xml =
        QStringLiteral("<inutNFe xmlns=\"%1\" versao=\"%2\"><infInut Id=\"%3\"><tpAmb>%4</tpAmb>"
                       "<xServ>INUTILIZAR</xServ><cUF>%5</cUF><ano>%6</ano><CNPJ>%7</CNPJ><mod>%8</mod>")
            .arg(kNs, QLatin1String(NfeXmlWriter::kVersao), id, QString::number(cfg_.ambiente), cUF,
                 somenteDigitos(ano).right(2), somenteDigitos(cnpj), somenteDigitos(modelo)) +
        QStringLiteral(
            "<serie>%1</serie><nNFIni>%2</nNFIni><nNFFin>%3</nNFFin><xJust>%4</xJust></infInut></inutNFe>")
            .arg(semZerosAEsquerda(serie), semZerosAEsquerda(inicio), semZerosAEsquerda(fim),
                 escapar(justificativa.trimmed()));
    const QString assinado = NfeSigner::assinar(xml, QStringLiteral("infInut"), cfg_.chave);
    // Named after the Id without its "ID" prefix, so each combination of year, series and range
    // has its own file; the same range sent again overwrites it.
    escrever(cfg_.diretorioLog + id.mid(2) + QStringLiteral("-ped-inu.xml"), assinado);
    return chamar(QStringLiteral("NFeInutilizacao4"), QStringLiteral("nfeInutilizacaoNF"), assinado);
}

}  // namespace kv::nfe
