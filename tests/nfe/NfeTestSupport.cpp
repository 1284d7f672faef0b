/*
 * Gives the NF-e tests a complete valid document and independent ways to check what the module
 * makes of it. Schema checks run either inside the process through libxml2 or through the xmllint
 * program, and signatures are verified by xmlsec1 against the test authority's certificate. The
 * two schema checks return an empty string for valid XML and the reason otherwise, so a test can
 * compare with "" and see the errors when it fails.
 */
#include "NfeTestSupport.h"

#include "registries/CertificateStore.h"
#include "support/NfeAuthorityStandIn.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <libxml/xmlschemas.h>

namespace kv::nfe::test {

namespace {

// Matches libxml2's printf-style error callback; destino is the QString given to
// xmlSchemaSetValidErrors. Messages are appended because one validation can report several. A
// message longer than the buffer is cut, not overrun.
void coletarErro(void* destino, const char* formato, ...)
{
    char texto[1024];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(texto, sizeof texto, formato, args);
    va_end(args);
    static_cast<QString*>(destino)->append(QString::fromUtf8(texto));
}

}  // namespace

// Builds a new document on each call, owned by the caller, so tests may change it freely. The
// amounts agree with each other and have to be changed together: 10 units at 10.00 give 100.00,
// and the taxes 18.00, 1.65 and 7.60 add up to the 27.25 of vTotTrib. The totals repeat the values
// of the single item.
std::unique_ptr<TKvNFe> documentoValido()
{
    auto nfe = std::make_unique<TKvNFe>();
    TNFeDadosNF& d = nfe->DadosNF;
    d.versao = "4.00";
    d.cUF = "35";
    // One of the key's parts: 00001234 appears just before the check digit in the keys written out
    // in the tests, as in 35240912345678000195550010000001231000012345.
    d.cNF = "00001234";
    d.natOp = "VENDA DE MERCADORIA";
    d.indPag = "1";
    d.mod = "55";
    d.serie = "1";
    d.nNF = "123";
    d.dhEmi = "2024-09-05T10:00:00-03:00";
    d.dhSaiEnt = "2024-09-05T10:00:00-03:00";
    d.tpNF = "1";
    d.idDest = "1";
    d.cMunFG = "3550308";
    d.tpImp = "1";
    d.tpEmis = "1";
    d.tpAmb = "2";
    d.finNFe = "1";
    d.indFinal = "0";
    d.indPres = "1";
    d.procEmi = "0";
    d.verProc = "Korvane 1.0";
    d.tPag = "15";

    TNFeDadosEmitente& e = nfe->Emitente;
    // Punctuated here, as are the CEP and the NCM, while the recipient's CNPJ is plain digits. The
    // requests must still fit the schema.
    e.CNPJ = "12.345.678/0001-95";
    e.xNome = "EMPRESA TESTE LTDA";
    e.xFant = "EMPRESA TESTE";
    e.xLgr = "RUA DAS FLORES";
    e.nro = "100";
    e.xBairro = "CENTRO";
    e.cMun = "3550308";
    e.xMun = "SAO PAULO";
    e.UF = "SP";
    e.CEP = "01001-000";
    e.cPais = "1058";
    e.xPais = "BRASIL";
    e.fone = "1133334444";
    e.IE = "111222333444";
    e.CRT = "3";

    TNFeDadosDoDestinatario& r = nfe->Destinatario;
    r.CNPJCPF = "98765432000198";
    r.xNome = "CLIENTE EXEMPLO S.A.";
    r.xLgr = "AVENIDA BRASIL";
    r.nro = "2000";
    r.xBairro = "JARDIM";
    r.cMun = "3550308";
    r.xMun = "SAO PAULO";
    r.UF = "SP";
    r.CEP = "04000-000";
    r.cPais = "1058";
    r.xPais = "BRASIL";
    r.IE = "999888777666";
    r.indIEDest = "1";
    r.email = "compras@cliente.com.br";

    auto i = std::make_unique<TNFeDadosDoItem>();
    i->nItem = "1";
    i->cProd = "P001";
    i->cEAN = "SEM GTIN";
    i->xProd = "PARAFUSO SEXTAVADO";
    i->NCM = "7318.15.00";
    i->CFOP = "5102";
    i->uCom = "UN";
    i->qCom = "10.0000";
    i->vUnCom = "10.0000000000";
    i->vProd = "100.00";
    i->cEANTrib = "SEM GTIN";
    i->uTrib = "UN";
    i->qTrib = "10.0000";
    i->vUnTrib = "10.0000000000";
    i->indTot = "1";
    i->orig = "0";
    i->CST = "00";
    i->modBC = "3";
    i->vBC = "100.00";
    i->pICMS = "18.00";
    i->vICMS = "18.00";
    i->CSTPIS = "01";
    i->vBCPIS = "100.00";
    i->pPIS = "1.65";
    i->vPIS = "1.65";
    i->CSTCOFINS = "01";
    i->vBCCOFINS = "100.00";
    i->pCOFINS = "7.60";
    i->vCOFINS = "7.60";
    i->vTotTrib = "27.25";
    nfe->AddItem(std::move(i));

    TNFeDadosTotalizadores& t = nfe->Totalizadores;
    t.vBC = "100.00";
    t.vICMS = "18.00";
    t.vICMSDeson = "0.00";
    t.vBCST = "0.00";
    t.vST = "0.00";
    t.vProd = "100.00";
    t.vFrete = "0.00";
    t.vSeg = "0.00";
    t.vDesc = "0.00";
    t.vII = "0.00";
    t.vIPI = "0.00";
    t.vPIS = "1.65";
    t.vCOFINS = "7.60";
    t.vOutro = "0.00";
    t.vNF = "100.00";
    t.vTotTrib = "27.25";

    nfe->Transporte.modFrete = "9";
    nfe->Adicionais.infCpl = "PEDIDO 555";

    // Two instalments, 001 and 002, of 50.00 each make up the 100.00 of the invoice. Both rows
    // repeat the same invoice number and amounts.
    for (int k = 1; k <= 2; ++k) {
        auto c = std::make_unique<TNFeDadosCobranca>();
        c->nFat = "123";
        c->vOrig = "100.00";
        c->vDesc = "0.00";
        c->vLiq = "100.00";
        c->nDup = QStringLiteral("00%1").arg(k);
        c->dVenc = k == 1 ? "2024-10-05" : "2024-11-05";
        c->vDup = "50.00";
        nfe->AddCobranca(std::move(c));
    }
    return nfe;
}

// Validates in memory against a schema file from the KV_NFE_SCHEMAS folder. A schema that doesn't
// compile and XML that isn't well-formed each give their own message, so neither is mistaken for a
// valid document.
QString errosDeEsquema(const QString& xml, const QString& xsd)
{
    const QByteArray caminho = QDir(QStringLiteral(KV_NFE_SCHEMAS)).filePath(xsd).toLocal8Bit();
    QString erros;
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(caminho.constData());
    xmlSchemaPtr schema = xmlSchemaParse(parser);
    // The parsed schema doesn't depend on the parser context, which can be freed even when the
    // parse failed.
    xmlSchemaFreeParserCtxt(parser);
    if (!schema)
        return QStringLiteral("schema %1 does not compile").arg(xsd);
    const QByteArray dados = xml.toUtf8();
    // NONET keeps the parser from fetching anything over the network.
    xmlDocPtr doc = xmlReadMemory(dados.constData(), int(dados.size()), "doc.xml", "UTF-8", XML_PARSE_NONET);
    if (!doc) {
        xmlSchemaFree(schema);
        return QStringLiteral("not well-formed");
    }
    xmlSchemaValidCtxtPtr valid = xmlSchemaNewValidCtxt(schema);
    // Errors and warnings go to the same text, so a warning alone also makes the result non-empty.
    xmlSchemaSetValidErrors(valid, coletarErro, coletarErro, &erros);
    const int r = xmlSchemaValidateDoc(valid, doc);
    xmlSchemaFreeValidCtxt(valid);
    xmlFreeDoc(doc);
    xmlSchemaFree(schema);
    // A failure without a message still needs a non-empty result, because empty means valid.
    if (r != 0 && erros.isEmpty())
        erros = QStringLiteral("invalid");
    return erros;
}

// The same check through the external xmllint program, which needs the document as a file. The
// temporary folder is removed on return.
QString xmllintErros(const QString& xml, const QString& xsd)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("nfe.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0)
        return QStringLiteral("cannot write %1").arg(arquivo);
    // Closed before xmllint starts, so that the whole document is on disk when it is read.
    f.close();
    QProcess xmllint;
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                              QDir(QStringLiteral(KV_NFE_SCHEMAS)).filePath(xsd), arquivo});
    // Also false when the program couldn't be started, so a missing xmllint gives this message
    // too.
    if (!xmllint.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    const QString saida = QString::fromUtf8(xmllint.readAll());
    // xmllint prints a line even for a valid file, so the exit code decides and the output is
    // dropped on success.
    return xmllint.exitCode() == 0 ? QString() : saida;
}

bool assinaturaConfere(const QString& xml, const QString& elemento, QString* saida)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("doc.xml"));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(xml.toUtf8());
    f.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // elemento names the element whose Id attribute the signature refers to. Without the --id-attr
    // option xmlsec1 wouldn't know Id as an identifier and couldn't resolve the reference.
    p.start(QStringLiteral("xmlsec1"), {"--verify", "--id-attr:Id", elemento, "--trusted-pem",
                                        kv::test::NfeTestPki::instance().caCertificate(), f.fileName()});
    p.waitForFinished(30000);
    if (saida)
        *saida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Opens the test A1 file directly, without a store or the environment password. If it can't be
// opened the caller gets a default-constructed key and no exception from here.
registries::ChaveCertificado chaveDeTeste()
{
    const auto& pki = kv::test::NfeTestPki::instance();
    auto chave = registries::Pkcs12FolderStore::abrirChave(pki.a1File(), pki.a1Password());
    return chave ? *chave : registries::ChaveCertificado{};
}

}  // namespace kv::nfe::test
