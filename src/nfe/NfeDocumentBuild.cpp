/*
 * Turns the database rows of one invoice (header, items, titles) into the object tree from which
 * an NF-e is written. Small readers fetch columns by name, and one function per section converts
 * them to the layout's codes and number texts. The sections depend on each other: the item loop
 * reads the tax regime, destination and final-consumer flags set earlier, and gathers sums in a
 * Somas that billing and totals then use. Amounts going into those sums are mostly rounded to
 * cents first, so that totals agree with the item values written.
 */
#include "nfe/NfeDocumentBuild.h"

#include "nfe/NfeExceptions.h"
#include "nfe/NfeText.h"
#include "nfe/NfeTextForms.h"
#include "nfe/NfeXmlWriter.h"

#include <QRegularExpression>

namespace kv::nfe {

namespace {

QString aparado(const QVariantMap& m, const char* coluna)
{
    return m.value(QString::fromLatin1(coluna)).toString().trimmed();
}
QString bruto(const QVariantMap& m, const char* coluna)
{
    return m.value(QString::fromLatin1(coluna)).toString();
}
Decimal dec(const QVariantMap& m, const char* coluna)
{
    return DecimalDe(m.value(QString::fromLatin1(coluna)));
}
QString limpo(const QVariantMap& m, const char* coluna)
{
    return LimparTexto(bruto(m, coluna));
}
// A missing column, a null, a zero and a negative value all give false, so callers can treat "not
// filled" and "zero" alike.
bool positivo(const QVariantMap& m, const char* coluna)
{
    const QVariant v = m.value(QString::fromLatin1(coluna));
    return !v.isNull() && v.isValid() && DecimalDe(v) > Decimal();
}
// Pads on the left and never cuts: "60" at width 3 becomes "060", while a text already longer than
// the width comes back whole.
QString zeros(const QString& texto, int largura)
{
    return texto.size() >= largura ? texto : QString(largura - texto.size(), u'0') + texto;
}

void identificacao(TKvNFe& nfe, const NotaNfe& n, const MontagemNfe& m)
{
    const QVariantMap& h = n.nota;
    TNFeDadosNF& d = nfe.DadosNF;
    d.versao = QString::fromLatin1(NfeXmlWriter::kVersao);
    // The first two digits of a Brazilian municipality code are its state's code: 3550308 gives
    // 35.
    d.cUF = bruto(h, "CODMUNICIPIO_EMPRESA").left(2);
    d.cNF = zeros(bruto(h, "NF_REGISTRO"), 8);
    d.natOp = bruto(h, "NO_DESCRICAO");
    const QString pgto = aparado(h, "TIPO_PGTO");
    // TIPO_PGTO 1 becomes 0 and 2 becomes 1; a blank or any other value becomes 2. cobranca later
    // replaces the result with 2 when the invoice has no titles.
    d.indPag = pgto == QLatin1String("1") ? "0" : pgto == QLatin1String("2") ? "1" : "2";
    d.mod = "55";
    // The second trim is needed because the cut can end on a blank: "12 A" is cut to "12 " and
    // then becomes "12". A blank series is written as 0.
    const QString serie = aparado(h, "NF_SERIE").left(3).trimmed();
    d.serie = serie.isEmpty() ? QStringLiteral("0") : serie;
    d.nNF = bruto(h, "NF_NUMERO");
    d.tpNF = aparado(h, "TIPO_ES") == QLatin1String("E") ? "0" : "1";
    d.cMunFG = bruto(h, "CODMUNICIPIO_EMPRESA");
    d.dhEmi = DataHoraXml(h.value("NF_DTAEMISSAO"), m.fuso);
    d.dhSaiEnt = DataHoraXml(h.value("NF_DTASAIDA"), m.fuso);
    const QString uf = aparado(h, "CL_EST");
    // Abroad is tested first, since EX also differs from the issuer's state. An SP issuer selling
    // to PR gives 2, to SP gives 1, to EX gives 3. The value 2 is half of the condition for the
    // DIFAL fields in itens and totais.
    d.idDest = uf == QLatin1String("EX") ? "3" : uf != aparado(h, "EM_ESTADO") ? "2" : "1";
    // A company that never chose its DANFE's print kind gets the layout's
    // default, portrait.
    const QString tpImp = aparado(h, "EM_TPIMP_DANFE");
    d.tpImp = tpImp.isEmpty() ? QStringLiteral("1") : tpImp;
    // More than 12 digits means a CNPJ (14), not a CPF (11). Only a CNPJ customer under an
    // operation not marked as consumer gets 0; a CPF, or no document at all, gets 1.
    d.indFinal =
        somenteDigitos(bruto(h, "CL_CNPJ")).size() > 12 && aparado(h, "NO_CONSUMIDOR") != QLatin1String("S")
            ? "0"
            : "1";
    d.indPres = "1";
    // The emission kind stored on the invoice wins over the current setting when it is 2 or more,
    // so a rebuilt invoice keeps its own kind. Stored 6 with setting 1 gives 6; stored 0 or 1 with
    // setting 9 gives 9.
    const int gravado = h.value("NFE_TIPO_EMISSAO").toInt();
    if (gravado > 1 || m.tipoEmissao > 1) {
        d.tpEmis = QString::number(gravado >= 2 ? gravado : m.tipoEmissao);
        const QDateTime emissao = h.value("NF_DTAEMISSAO").toDateTime();
        const QDateTime desde = m.dataContingencia.toDateTime();
        // The contingency start is used unless it is later than the emission. With a start at
        // 10:00, an invoice of 10:30 gets 10:00 and one of 09:50 gets its own 09:50, so dhCont
        // does not fall after the emission.
        const QDateTime quando = desde.isValid() && emissao >= desde ? desde : emissao;
        // The offset is appended as text; the clock time is not converted to another zone.
        d.dhCont = quando.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + m.fuso;
        d.xJust = LimparTexto(m.justificativaContingencia);
    } else {
        d.tpEmis = QString::number(m.tipoEmissao);
    }
    // Only an explicit 1 selects production; an unset or unexpected value falls to 2, the test
    // environment.
    d.tpAmb = QString::number(m.ambiente == 1 ? 1 : 2);
    // The flags are tested in order, so an invoice marked both complementary and return counts as
    // complementary. itens and totais test NF_COMPLEMENTAR again for their ICMS sums.
    d.finNFe = aparado(h, "NF_COMPLEMENTAR") == QLatin1String("S") ? "2"
               : aparado(h, "NF_AJUSTE") == QLatin1String("S")     ? "3"
               : aparado(h, "NF_DEVOLUCAO") == QLatin1String("S")  ? "4"
                                                                   : "1";
    d.procEmi = "0";
    d.verProc = m.versaoPrograma;
}

void referencias(TKvNFe& nfe, const QVariantMap& h)
{
    // An empty reference would reach the XML as an empty group, which the
    // layout refuses: the key goes only when there is one.
    if (!aparado(h, "NF_ID_NFE_REFERENCIA").isEmpty()) {
        auto chave = std::make_unique<TNFeDadosNRef>();
        chave->refNFe = bruto(h, "NF_ID_NFE_REFERENCIA");
        nfe.AddNRef(std::move(chave));
    }
    if (aparado(h, "NF_CUPOM_REFERENCIADO") != QLatin1String("S"))
        return;
    // The invoice keeps one coupon a line (item, COO, ECF, model); older
    // rows separated them by commas.
    static const QRegularExpression separadores(QStringLiteral("[\\r\\n,]+"));
    // Line ends and commas both separate coupons, and runs of them count as one separator, so
    // "\r\n" yields no empty entry.
    for (QString cupom : bruto(h, "NF_CUPOM_REFERENCIADO_MEMO").split(separadores, Qt::SkipEmptyParts)) {
        // The fields below are cut at fixed positions, so a leading blank would shift all of them.
        cupom = cupom.trimmed();
        if (cupom.isEmpty())
            continue;
        auto r = std::make_unique<TNFeDadosNRef>();
        // Positions 0 to 2 hold the coupon's item and are skipped. "0011234560022D" gives COO
        // 123456, ECF 002 and model 2D. A shorter line gives shorter or empty parts, not an error.
        r->nCOO = cupom.mid(3, 6);
        r->nECF = cupom.mid(9, 3);
        r->modECF = cupom.mid(12, 2);
        nfe.AddNRef(std::move(r));
    }
}

void emitente(TKvNFe& nfe, const QVariantMap& h)
{
    TNFeDadosEmitente& e = nfe.Emitente;
    e.CNPJ = UltimosDigitos(bruto(h, "EM_CNPJ"), 14);
    e.xNome = limpo(h, "EM_RAZAO");
    e.xFant = limpo(h, "EM_RAZAO");
    e.xLgr = limpo(h, "EM_ENDERECO");
    e.nro = bruto(h, "EM_NUMERO");
    e.xCpl = bruto(h, "EM_COMPLEMENTO");
    e.xBairro = limpo(h, "EM_BAIRRO");
    e.cMun = bruto(h, "CODMUNICIPIO_EMPRESA");
    e.xMun = limpo(h, "EM_CIDADE");
    e.UF = bruto(h, "EM_ESTADO");
    e.CEP = somenteDigitos(bruto(h, "EM_CEP"));
    e.cPais = "1058";
    e.xPais = "BRASIL";
    e.fone = UltimosDigitos(bruto(h, "EM_TELEFONE"), 10);
    const QString ie = somenteDigitos(bruto(h, "EM_INSCESTADUAL"));
    // A registration without digits is kept as upper-case text, so "Isento" becomes "ISENTO".
    e.IE = ie.isEmpty() ? aparado(h, "EM_INSCESTADUAL").toUpper() : ie;
    e.IEST = QString();
    const QString crt = aparado(h, "EM_CRT");
    // Blank or unknown regimes become 3. itens and totais compare this value with 1 to choose
    // between the two sets of ICMS fields, so it must be set before they run.
    e.CRT = crt == QLatin1String("1") || crt == QLatin1String("2") ? crt : QStringLiteral("3");
}

// Fills the recipient along two paths. The customer whose code equals m.clienteProprio may have an
// incomplete record, so its blank address fields get placeholders; every other customer is copied
// as registered, with foreign ones given the layout's values for abroad.
void destinatario(TKvNFe& nfe, const QVariantMap& h, const MontagemNfe& m)
{
    TNFeDadosDoDestinatario& d = nfe.Destinatario;
    d.xCpl = bruto(h, "CL_COMPLEMENTO");
    d.UF = bruto(h, "CL_EST");
    d.fone = UltimosDigitos(bruto(h, "CL_TEL1"), 10);
    d.email = bruto(h, "CL_EMAIL");
    const QString ieEmitente = bruto(h, "EM_INSCESTADUAL");
    if (somenteDigitos(ieEmitente).isEmpty()) {
        d.indIEDest = ieEmitente.trimmed().toUpper() == QLatin1String("ISENTO") ? "2" : "9";
        d.IE = QString();
    } else {
        d.indIEDest = "1";
    }
    const bool exterior = aparado(h, "CL_EST") == QLatin1String("EX");
    const QString cnpj = bruto(h, "CL_CNPJ");
    // The test for an empty clienteProprio keeps a customer with a blank code from matching when
    // none is configured. A foreign customer takes the other path even if the code matches.
    if (!m.clienteProprio.isEmpty() && aparado(h, "CFCODIGO") == m.clienteProprio.trimmed() && !exterior) {
        d.CNPJCPF = cnpj.size() == 11 ? UltimosDigitos(cnpj, 11)
                    : cnpj.isEmpty()  ? QString()
                                      : UltimosDigitos(cnpj, 14);
        d.IE = somenteDigitos(bruto(h, "CL_INSC"));
        d.xNome = limpo(h, "CL_RAZAO");
        if (!bruto(h, "CL_ENDERECO").isEmpty()) {
            d.xLgr = limpo(h, "CL_ENDERECO");
            d.nro = bruto(h, "CL_NUMERO");
        } else {
            // Without a street, the number is replaced too, so a stored CL_NUMERO is not paired
            // with the placeholder.
            d.xLgr = ".";
            d.nro = "1";
        }
        d.CEP =
            bruto(h, "CL_CEP").isEmpty() ? QStringLiteral("00000000") : somenteDigitos(bruto(h, "CL_CEP"));
        d.xBairro = bruto(h, "CL_BAIRRO").isEmpty() ? QStringLiteral(".") : limpo(h, "CL_BAIRRO");
        if (!aparado(h, "MU_CODIGOMUNICIPIO").isEmpty()) {
            d.cMun = bruto(h, "MU_CODIGOMUNICIPIO");
            d.xMun = limpo(h, "CL_CIDADE");
            d.cPais = bruto(h, "CODIGO_PAIS");
            d.xPais = limpo(h, "NOME_PAIS");
        } else {
            // With no municipality code, the city and the country are replaced together, so the
            // code and the name of each stay consistent.
            d.cMun = "9999999";
            d.xMun = "EXTERIOR";
            d.cPais = "9946";
            d.xPais = "A DESIGNAR";
        }
    } else {
        if (!exterior) {
            // CL_TIPO F takes the CPF column; any other value, blank included, takes the CNPJ
            // column.
            d.CNPJCPF = aparado(h, "CL_TIPO") == QLatin1String("F") ? UltimosDigitos(bruto(h, "CL_CPF"), 11)
                                                                    : UltimosDigitos(cnpj, 14);
            d.cMun = bruto(h, "MU_CODIGOMUNICIPIO");
            d.xMun = limpo(h, "CL_CIDADE");
            d.cPais = "1058";
            d.xPais = "BRASIL";
            d.IE = somenteDigitos(bruto(h, "CL_INSC"));
        } else {
            // A foreign recipient has no Brazilian document and no municipality code: 9999999 with
            // EXTERIOR stands for the city, while the country comes from the row.
            d.CNPJCPF = QString();
            d.cMun = "9999999";
            d.xMun = "EXTERIOR";
            d.cPais = bruto(h, "CODIGO_PAIS");
            d.xPais = limpo(h, "NOME_PAIS");
        }
        d.CEP = somenteDigitos(bruto(h, "CL_CEP"));
        d.xNome = limpo(h, "CL_RAZAO");
        d.xLgr = limpo(h, "CL_ENDERECO");
        d.xCpl = limpo(h, "CL_COMPLEMENTO");
        d.xBairro = limpo(h, "CL_BAIRRO");
        d.nro = bruto(h, "CL_NUMERO");
        // Complement and phone are set again on this path, the complement now cleaned by limpo;
        // the own-customer path keeps the values from the top of the function.
        d.fone = UltimosDigitos(bruto(h, "CL_TEL1"), 10);
    }
    const QString email = aparado(h, "CL_EMAIL");
    if (!email.isEmpty())
        d.email = email.left(60).trimmed();
}

void transporte(TKvNFe& nfe, const QVariantMap& h)
{
    TNFeDadosTransporte& t = nfe.Transporte;
    const QString frete = aparado(h, "NF_FRETE");
    // Older S and N flags are translated to 0 and 1, a blank becomes 9, and anything else is taken
    // as a layout code already, so "2" stays "2".
    t.modFrete = frete.isEmpty()               ? QStringLiteral("9")
                 : frete == QLatin1String("S") ? QStringLiteral("0")
                 : frete == QLatin1String("N") ? QStringLiteral("1")
                                               : frete;
    t.xNome = limpo(h, "TR_NOME");
    bool documento = false;
    // The CNPJ wins when both documents are filled, so at most one of the two is set here.
    if (!aparado(h, "TR_CNPJ").isEmpty()) {
        t.CNPJ = UltimosDigitos(bruto(h, "TR_CNPJ"), 14);
        documento = true;
    } else if (!aparado(h, "TR_CPF").isEmpty()) {
        t.CPF = UltimosDigitos(bruto(h, "TR_CPF"), 11);
        documento = true;
    }
    // Registration, address and vehicle data go in only with a carrier that has a document. The
    // name above and the volumes below do not depend on it.
    if (documento) {
        t.IE = somenteDigitos(bruto(h, "TR_INSCEST"));
        t.xEnder = limpo(h, "TR_ENDERECO");
        t.xMun = limpo(h, "TR_CIDADE");
        t.UF = limpo(h, "TR_ESTADO");
        t.placa = limpo(h, "NF_PLACA");
        t.UFVeic = limpo(h, "NF_VEICULOUF");
        t.RNTC = limpo(h, "ANTT");
    }
    const Decimal volumes = dec(h, "NF_QUANTIDADE1");
    // A zero quantity is written as empty, not as "0".
    t.qVol = volumes == Decimal() ? QString() : volumes.toString();
    t.esp = limpo(h, "NF_ESPESIE1");
    t.marca = limpo(h, "NF_MARCA1");
    t.nVol = limpo(h, "NF_NUMERO1");
    t.pesoL = FormatarValorXml(dec(h, "NF_PESOLIQ1"), 3, true);
    t.pesoB = FormatarValorXml(dec(h, "NF_PESOBRUTO1"), 3, true);
}

void adicionaisDoFisco(TKvNFe& nfe, const QVariantMap& h)
{
    QStringList linhas;
    // The five stamp columns are cleaned one by one, then joined with a blank into a single text.
    for (int i = 1; i <= 5; ++i)
        linhas << TrocarQuebras(
            LimparTexto(h.value(QStringLiteral("NF_CARIMBO1LINHA%1").arg(i)).toString()).trimmed(),
            QStringLiteral(" "));
    // Blank stamps leave no blanks behind (the layout refuses a text of blanks).
    nfe.Adicionais.infAdFisco = TrocarQuebras(linhas.join(u' '), QStringLiteral(" ")).trimmed();
}

// What the document's totals add up over its items: the goods' gross
// values and taxes apart from the services' (ISSQNtot), every item's
// discount together.
struct Somas {
    // desconto covers goods and services, bruto only goods. The Sn900 pair is filled by Simples
    // items with CSOSN 900 alone, and icmsComplementar by goods of a complementary invoice. The
    // last three are filled only under DIFAL.
    Decimal desconto, bruto, baseSn900, icmsSn900, icmsComplementar, fcp, difalDest, difalRemet;
    // baseIcms and icms stay at zero for a Simples issuer, whose totals come from the fields
    // above; pis and cofins collect goods under either regime.
    Decimal baseIcms, icms, pis, cofins;
    Decimal servicos, baseIss, iss, pisServicos, cofinsServicos;
    bool comServicos = false;
};

// The service list item of a service's code ("0101", "1.01", "01.01"),
// as the layout writes it: "01.01"; empty when the code gives none.
QString itemListaServico(const QString& codigo)
{
    const QString t = codigo.trimmed();
    static const QRegularExpression comPonto(QStringLiteral("^(\\d{1,2})\\.(\\d{2})$"));
    // The dotted form needs exactly two digits after the point: "1.01" gives "01.01", while "1.1"
    // does not match and ends as empty below.
    if (const QRegularExpressionMatch m = comPonto.match(t); m.hasMatch())
        return zeros(m.captured(1), 2) + u'.' + m.captured(2);
    const QString d = somenteDigitos(t);
    // Equal sizes prove that the code had nothing but digits. "101" splits into "1" and "01" and
    // gives "01.01"; "0101" gives the same. Other lengths are refused, since the split would be a
    // guess.
    if (d.size() == t.size() && (d.size() == 3 || d.size() == 4))
        return zeros(d.left(d.size() - 2), 2) + u'.' + d.right(2);
    return {};
}

// The operation's service CFOP of the item's direction (its first digit),
// when the operation has one among its natures; else the item's own.
QString cfopServico(const QVariantMap& h, const QString& cfop)
{
    // With CFOPS_SERVICO "5933,6933" an item of CFOP 6102 gets 6933. The first match in list order
    // wins, and an empty CFOP is returned unchanged.
    for (const QString& c : bruto(h, "CFOPS_SERVICO").split(u',', Qt::SkipEmptyParts))
        if (!cfop.isEmpty() && c.trimmed().left(1) == cfop.left(1))
            return c.trimmed();
    return cfop;
}

// Builds one item per row and adds its amounts to s. emitente and identificacao must have run
// before, because the regime, destination and consumer flags are read from nfe; cobranca and
// totais must run after, because they read s.
void itens(TKvNFe& nfe, const NotaNfe& n, const MontagemNfe& m, Somas& s)
{
    const QVariantMap& h = n.nota;
    // Only regime 1 uses the CSOSN fields; an issuer with 2 follows the CST path like 3.
    const bool simples = nfe.Emitente.CRT.texto() == QLatin1String("1");
    const bool complementar = aparado(h, "NF_COMPLEMENTAR") == QLatin1String("S");
    // DIFAL applies to an interstate sale to a final consumer. totais repeats this same condition,
    // so change both together or the items and the totals will disagree.
    const bool difal = nfe.DadosNF.idDest == "2" && nfe.DadosNF.indFinal == "1";
    int numero = 0;
    for (const QVariantMap& i : n.itens) {
        auto it = std::make_unique<TNFeDadosDoItem>();
        it->nItem = QString::number(++numero);
        it->cProd = bruto(i, "IT_PRODUTO");
        const QString barras = aparado(i, "PR_BARRAS");
        // Only the GTIN lengths are accepted; a barcode of another length, such as a six-digit
        // house code, leaves both EAN fields empty.
        const bool gtin =
            barras.size() == 8 || barras.size() == 12 || barras.size() == 13 || barras.size() == 14;
        it->cEAN = gtin ? barras : QString();
        it->cEANTrib = it->cEAN;
        QString descricao = (aparado(i, "IT_DESCRICAO") + u' ' + aparado(i, "IT_COMPL_DESCR")).trimmed();
        if (descricao.size() > 120)
            descricao = descricao.left(120);
        it->xProd = LimparTexto(descricao.trimmed()).toUpper();
        const bool servico = aparado(i, "IT_TIPOPRODUTO") == QLatin1String("S");
        const QString ncm = somenteDigitos(bruto(i, "PR_CLASSFISCAL"));
        // A service without an 8-digit classification takes the layout's "00".
        it->NCM = servico && ncm.size() != 8 ? QStringLiteral("00") : ncm;
        it->CEST = bruto(i, "IT_CEST");
        // The item's own operation decides its CFOP, and the header's operation fills in when the
        // item has none. Four characters are kept from either.
        QString cfop = aparado(i, "IT_NO_CODIGO").left(4).trimmed();
        if (cfop.isEmpty())
            cfop = aparado(h, "NO_CODIGO").left(4).trimmed();
        it->CFOP = servico ? cfopServico(h, cfop) : cfop;
        it->uCom = limpo(i, "IT_UNIDADE");
        it->uTrib = it->uCom;
        // For operation 2 the weight column is the quantity. The choice also reaches the PIS and
        // COFINS quantities below.
        const Decimal quantidade =
            aparado(i, "IT_OPERACAO") == QLatin1String("2") ? dec(i, "IT_PESO") : dec(i, "IT_QUANTIDADE");
        it->qCom = FormatarValorXml(quantidade, m.casasSaida);
        it->qTrib = it->qCom;
        it->vUnCom = FormatarValorXml(dec(i, "IT_VLRUNITARIO"), m.casasSaida);
        it->vUnTrib = it->vUnCom;
        // The subtotal column is net, so both discounts are added back to get the gross value.
        // Subtotal 90.00 with discounts of 7.50 and 2.50 gives desconto 10.00 and vProd 100.00.
        // Rounding each part first keeps gross less discount equal to the rounded subtotal.
        const Decimal desconto = dec(i, "IT_VLRDESCONTO").rounded(2) + dec(i, "IT_VLRDESCRATEIO").rounded(2);
        const Decimal bruto2 = dec(i, "IT_VLRSUBTOTAL").rounded(2) + desconto;
        it->vProd = Dinheiro(bruto2);
        it->vDesc = DinheiroOuVazio(desconto);
        s.desconto += desconto;
        // Services are summed apart because vProd in the totals holds goods only; totais adds both
        // into vNF.
        if (servico) {
            s.servicos += bruto2;
            s.comServicos = true;
        } else {
            s.bruto += bruto2;
        }
        it->vOutro = Dinheiro(dec(i, "IT_VLROUTRASDESP"));
        it->indTot = aparado(i, "IT_TIPOPRODUTO") == QLatin1String("R") ? "0" : "1";
        it->xPed = bruto(i, "IT_PEDIDOCOMPRA");
        it->nItemPed = bruto(i, "IT_ITEMPEDIDOCOMPRA");
        it->vFrete = DinheiroOuVazio(dec(i, "IT_VLRFRETE"));
        it->vSeg = DinheiroOuVazio(dec(i, "IT_VLRSEGURO"));
        it->vTotTrib = Dinheiro(dec(i, "IT_VTOT_TRIB"));

        if (servico) {
            it->cListServ = itemListaServico(bruto(i, "PR_CODSERVICO"));
            // A service code that cannot be read stops the whole build: the exception leaves
            // montarNfe and the caller gets no document.
            if (it->cListServ.isEmpty())
                throw ENfeVazio(
                    bruto(i, "PR_CODSERVICO"),
                    QStringLiteral("Item da lista de serviços do Item %1 vazio").arg(it->nItem.texto()));
            // The services' base of ISS, IRRF and INSS is their ICMS base column.
            it->vBCISSQN = Dinheiro(dec(i, "IT_VLRBASEICMS"));
            it->vAliqISSQN = Dinheiro(dec(i, "IT_ALQISS"));
            it->vISSQN = Dinheiro(dec(i, "IT_VLRISS"));
            it->cMunFGISSQN = bruto(h, "CODMUNICIPIO_EMPRESA");
            it->indISS = QStringLiteral("1");
            it->indIncentivo = QStringLiteral("2");
            // Rounded per item, as the fields above are written, so that the ISSQN totals match
            // the sum of the items.
            s.baseIss += dec(i, "IT_VLRBASEICMS").rounded(2);
            s.iss += dec(i, "IT_VLRISS").rounded(2);
            s.pisServicos += dec(i, "IT_VLRPIS").rounded(2);
            s.cofinsServicos += dec(i, "IT_VLRCOFINS").rounded(2);
        } else if (!simples) {
            // The first digit is the origin and the next two the CST. "060" gives 0 and 60, and
            // the padding makes "60" read the same way.
            const QString rt = zeros(aparado(i, "IT_RTICMS"), 3);
            it->orig = rt.left(1);
            it->CST = rt.mid(1, 2);
            it->vBC = Dinheiro(dec(i, "IT_VLRBASEICMS"));
            it->pICMS = Dinheiro(dec(i, "IT_ALQICMS"));
            it->vICMSOp = Dinheiro(dec(i, "IT_VLRICMS"));
            it->vICMSDif = Dinheiro(dec(i, "IT_VLRRETIDA"));
            it->vICMS = Dinheiro(dec(i, "IT_VLRICMS"));
        } else {
            // One origin digit followed by the three of the CSOSN: "0102" gives 0 and 102, and
            // "102" is padded to the same.
            const QString crt = zeros(aparado(i, "RTC_CODIGO_CRT"), 4);
            it->orig = crt.left(1);
            it->modBC = "3";
            // Outside 900 the rate and amount are also written as the credit passed on to the
            // buyer; 900 carries them as the issuer's own ICMS instead and is the only case that
            // feeds the Simples totals.
            if (crt.mid(1, 3) != QLatin1String("900")) {
                it->CSOSN = crt.mid(1, 3);
                it->pCredSN = Dinheiro(dec(i, "IT_ALQICMS"));
                it->vCredICMSSN = Dinheiro(dec(i, "IT_VLRICMS"));
                it->vBC = Dinheiro(dec(i, "IT_VLRBASEICMS"));
                it->vICMS = Dinheiro(dec(i, "IT_VLRICMS"));
            } else {
                it->CSOSN = "900";
                it->vBC = Dinheiro(dec(i, "IT_VLRBASEICMS"));
                it->pICMS = Dinheiro(dec(i, "IT_ALQICMS"));
                it->vICMS = Dinheiro(dec(i, "IT_VLRICMS"));
                s.baseSn900 += dec(i, "IT_VLRBASEICMS");
                s.icmsSn900 += dec(i, "IT_VLRICMS");
            }
        }
        // ICMS, ST, IPI and import fields belong to goods; a service has its ISSQN group instead
        // and rejoins at PIS and COFINS.
        if (!servico) {
            if (!simples) {
                s.baseIcms += dec(i, "IT_VLRBASEICMS").rounded(2);
                s.icms += dec(i, "IT_VLRICMS").rounded(2);
            }
            s.pis += dec(i, "IT_VLRPIS").rounded(2);
            s.cofins += dec(i, "IT_VLRCOFINS").rounded(2);
            if (complementar)
                s.icmsComplementar += dec(i, "IT_VLRICMS");
            // These two codes make the ST data optional: without a margin, base or reduction, the
            // related fields are left empty where other codes write a value.
            const bool cst90 = it->CST == "90";
            const bool csosn900 = it->CSOSN == "900";
            // Sets modBC for both regimes, replacing the value given in the Simples branch.
            it->modBC = positivo(i, "IT_ALQIVA") ? "0" : "3";
            it->pRedBC =
                cst90 && !positivo(i, "IT_ALQREDICMS") ? QString() : Dinheiro(dec(i, "IT_ALQREDICMS"));
            // A margin gives 4. Without one, ordinary codes get 3, but CST 90 and CSOSN 900 get an
            // empty text, which makes the check further down skip the ST rate and amount.
            it->modBCST = positivo(i, "IT_ALQIVA") ? QStringLiteral("4")
                          : !cst90 && !csosn900    ? QStringLiteral("3")
                                                   : QString();
            it->pMVAST =
                cst90 && !positivo(i, "IT_ALQIVA") ? QString() : DinheiroOuVazio(dec(i, "IT_ALQIVA"));
            it->pRedBCST =
                cst90 && !positivo(i, "IT_ALQREDICMS") ? QString() : DinheiroOuVazio(dec(i, "IT_ALQREDICMS"));
            if (cst90 && !positivo(i, "IT_VLRBASESUBS")) {
                it->vBCST = QString();
                it->vBCSTRet = QString();
            } else {
                it->vBCST = Dinheiro(dec(i, "IT_VLRBASESUBS"));
                it->vBCSTRet = it->vBCST;
            }
            if (!it->modBCST.trimmed().isEmpty()) {
                it->pICMSST = Dinheiro(dec(i, "IT_ALQSUBSICMS"));
                it->vICMSST = Dinheiro(dec(i, "IT_VLRRETIDA"));
                it->vICMSSTRet = it->vICMSST;
            }
            // What was withheld before: the ST rate the consumer bore and, of the
            // ICMS on the ST base, the part that was the substitute's own (the
            // rest is the amount withheld).
            it->pST = Dinheiro(dec(i, "IT_ALQSUBSICMS"));
            // With 180.00 of ICMS on the ST base and 60.00 withheld, 120.00 was the substitute's
            // own. A negative difference is written as zero.
            const Decimal proprioSubstituto = dec(i, "IT_VLRICMSSUBS") - dec(i, "IT_VLRRETIDA");
            it->vICMSSubstituto = Dinheiro(proprioSubstituto.sign() > 0 ? proprioSubstituto : Decimal());
            // Takes the last two of three digits: "50" is padded to "050" and gives 50, as does a
            // stored "050".
            it->CSTIPI = zeros(aparado(i, "IT_RTIPI"), 3).mid(1, 2);
            it->cEnq = zeros(aparado(i, "IT_ENQUADRAMENTOIPI"), 3);
            it->vBCIPI = Dinheiro(dec(i, "IT_VLRBASEIPI"));
            it->pIPI = Dinheiro(dec(i, "IT_ALQIPI"));
            it->vIPI = Dinheiro(dec(i, "IT_VLRIPI"));
            // The declaration number decides whether the item is an import; without it none of the
            // import fields is set.
            if (!aparado(i, "IP_NUMERO").isEmpty()) {
                it->vBCII = Dinheiro(dec(i, "IT_VLRBASEIPI"));
                it->vII = Dinheiro(dec(i, "IT_VLRII"));
                it->vDespAdu = "0.00";
                it->vIOF = "0.00";
                it->nDI = limpo(i, "IP_NUMERO").left(10);
                it->dDI = DataXml(i.value("IP_DTAEMISSAO"));
                it->xLocDesemb = limpo(i, "IP_LOCDESEMB");
                it->UFDesemb = limpo(i, "IP_UFDESEMB");
                it->dDesemb = DataXml(i.value("IP_DTDESEMB"));
                it->cExportador = limpo(i, "IP_CEXPORTADOR");
                it->nAdicao = bruto(i, "IT_ADICAONUMERO");
                it->nSeqAdic = bruto(i, "IT_ADICAOITEM");
                it->cFabricante = limpo(i, "PR_CODFABRICANTE");
                it->vDescDI = "0.00";
            }
        }
        // Always four decimals here, whatever m.casasSaida gives qCom; only the per-unit case of
        // CST 03 uses it.
        const QString quantidade4 = FormatarValorXml(quantidade, 4);
        it->CSTPIS = aparado(i, "RTP_CODIGO_PIS");
        // CST 03 is taxed by quantity, so it carries a quantity and an amount per unit; the other
        // codes carry a base and a percentage. The two pairs are exclusive, and COFINS follows the
        // same rule with its own code.
        if (it->CSTPIS != "03") {
            it->vBCPIS = Dinheiro(dec(i, "IT_BASEPIS"));
            it->pPIS = Dinheiro(dec(i, "IR_ALQPIS"));
        } else {
            it->qBCProdPIS = quantidade4;
            it->vAliqProdPIS = FormatarValorXml(dec(i, "IR_ALQPIS"), 4);
        }
        it->vPIS = Dinheiro(dec(i, "IT_VLRPIS"));
        it->CSTCOFINS = aparado(i, "RTP_CODIGO_COFINS");
        if (it->CSTCOFINS != "03") {
            it->vBCCOFINS = Dinheiro(dec(i, "IT_BASECOFINS"));
            it->pCOFINS = Dinheiro(dec(i, "IT_ALQCOFINS"));
        } else {
            it->qBCProdCOFINS = quantidade4;
            it->vAliqProdCOFINS = FormatarValorXml(dec(i, "IT_ALQCOFINS"), 4);
        }
        it->vCOFINS = Dinheiro(dec(i, "IT_VLRCOFINS"));
        if (difal) {
            it->vBCUFDest = Dinheiro(dec(i, "VLR_BASE_CALC_ICMS_DIF"));
            it->pFCPUFDest = Dinheiro(dec(i, "ALQ_FUNDO_POBREZA"));
            it->pICMSUFDest = Dinheiro(dec(i, "ALQ_ICMS_DIF"));
            it->pICMSInter = Dinheiro(dec(i, "ALQ_ICMS_INTER"));
            it->pICMSInterPart = Dinheiro(dec(i, "ALQ_RECOLHIMENTO_DIFAL_DEST"));
            it->vFCPUFDest = Dinheiro(dec(i, "VLR_FUNDO_POBREZA"));
            it->vICMSUFDest = Dinheiro(dec(i, "VLR_DIFAL_DEST"));
            it->vICMSUFRemet = Dinheiro(dec(i, "VLR_DIFAL"));
            s.fcp += dec(i, "VLR_FUNDO_POBREZA");
            s.difalDest += dec(i, "VLR_DIFAL_DEST");
            s.difalRemet += dec(i, "VLR_DIFAL");
        }
        // Ownership passes to nfe, so the item must be complete by now and it cannot be used
        // afterwards.
        nfe.AddItem(std::move(it));
    }
    // Line breaks become "|", the mark that linhasInfCpl turns back into lines when the DANFE is
    // drawn.
    nfe.Adicionais.infCpl =
        TrocarQuebras(LimparTexto(bruto(h, "NF_DADOSADICIONAIS")), QStringLiteral("|")).trimmed();
}

void cobranca(TKvNFe& nfe, const NotaNfe& n, const Somas& s, const MontagemNfe& m)
{
    const QVariantMap& h = n.nota;
    // No titles means no payment to declare. This overrides the indPag from identificacao, which
    // therefore has to run first.
    if (n.titulos.empty()) {
        nfe.DadosNF.indPag = "2";
        nfe.DadosNF.tPag = QStringLiteral("90");
        nfe.DadosNF.vPag = QStringLiteral("0.00");
        return;
    }
    nfe.DadosNF.tPag = m.tipoPagamento;
    // The invoice's net value is what its titles charge; the original value
    // adds back the items' discounts, so that original less discount is the
    // net and the instalments add up to it.
    Decimal liquido;
    // The sum needs its own pass because every instalment record repeats the invoice's net value.
    for (const QVariantMap& t : n.titulos)
        liquido += dec(t, "TI_VLRTITULO").rounded(2);
    for (const QVariantMap& t : n.titulos) {
        auto c = std::make_unique<TNFeDadosCobranca>();
        c->nFat = bruto(h, "NF_NUMERO");
        // Titles of 50.00 and 40.00 with item discounts of 10.00 give vOrig 100.00, vDesc 10.00
        // and vLiq 90.00, the same in both records; only number, due date and value differ.
        c->vOrig = Dinheiro(liquido + s.desconto);
        c->vDesc = Dinheiro(s.desconto);
        c->vLiq = Dinheiro(liquido);
        c->nDup = bruto(t, "TI_DUPLICATA");
        c->dVenc = DataXml(t.value("TI_DTAVENCIMENTO"));
        c->vDup = Dinheiro(dec(t, "TI_VLRTITULO").rounded(2));
        nfe.AddCobranca(std::move(c));
    }
}

void totais(TKvNFe& nfe, const NotaNfe& n, const Somas& s)
{
    const QVariantMap& h = n.nota;
    TNFeDadosTotalizadores& t = nfe.Totalizadores;
    // The ICMS totals are their items' sums, as the authority adds them.
    if (nfe.Emitente.CRT.texto() != QLatin1String("1")) {
        t.vBC = Dinheiro(s.baseIcms);
        t.vICMS = Dinheiro(s.icms);
    } else if (aparado(h, "NF_COMPLEMENTAR") == QLatin1String("S")) {
        // Tested before the 900 case, so a complementary invoice of a Simples issuer totals the
        // ICMS of all its goods, whatever their CSOSN.
        t.vICMS = Dinheiro(s.icmsComplementar);
    } else if (s.baseSn900 > Decimal()) {
        // Reached only when some item with CSOSN 900 had a base; the other Simples codes pass a
        // credit and leave the ICMS totals at zero.
        t.vBC = Dinheiro(s.baseSn900);
        t.vICMS = Dinheiro(s.icmsSn900);
    } else {
        t.vBC = "0.00";
        t.vICMS = "0.00";
    }
    // These come from the header row, not from the items. Rounding them before use makes vNF the
    // exact sum of the fields written: goods 100.00, discount 10.00, freight 15.00 and IPI 5.00
    // give 110.00, and a service of 50.00 raises it to 160.00.
    const Decimal st = dec(h, "NF_VLRRETIDO").rounded(2);
    const Decimal frete = dec(h, "NF_VLRFRETE").rounded(2);
    const Decimal seguro = dec(h, "NF_VLRSEGURO").rounded(2);
    const Decimal outras = dec(h, "NF_VLROUTRASDESP").rounded(2);
    const Decimal ii = dec(h, "NF_VLRII").rounded(2);
    const Decimal ipi = dec(h, "NF_VLRIPI").rounded(2);
    t.vBCST = Dinheiro(dec(h, "NF_VLRBASESUBTRIB"));
    t.vST = Dinheiro(st);
    t.vProd = Dinheiro(s.bruto);
    t.vFrete = Dinheiro(frete);
    t.vSeg = Dinheiro(seguro);
    t.vDesc = Dinheiro(s.desconto);
    t.vII = Dinheiro(ii);
    t.vIPI = Dinheiro(ipi);
    t.vPIS = Dinheiro(s.pis);
    t.vCOFINS = Dinheiro(s.cofins);
    t.vOutro = Dinheiro(outras);
    // The total the authority checks: goods less discounts, with ST,
    // freight, insurance, other expenses, import tax, IPI and the services.
    t.vNF = Dinheiro(s.bruto - s.desconto + st + frete + seguro + outras + ii + ipi + s.servicos);
    // Without services these fields are not touched, and montarNfe relies on vServ being empty to
    // tell that case.
    if (s.comServicos) {
        t.vServ = DinheiroOuVazio(s.servicos);
        t.vBCISS = DinheiroOuVazio(s.baseIss);
        t.vISS = DinheiroOuVazio(s.iss);
        t.vPISServ = DinheiroOuVazio(s.pisServicos);
        t.vCOFINSServ = DinheiroOuVazio(s.cofinsServicos);
        t.dCompet = DataXml(h.value("NF_DTAEMISSAO"));
    }
    if (nfe.DadosNF.idDest == "2" && nfe.DadosNF.indFinal == "1") {
        t.vFCPUFDest = Dinheiro(s.fcp);
        t.vICMSUFDest = Dinheiro(s.difalDest);
        t.vICMSUFRemet = Dinheiro(s.difalRemet);
    }
}

}  // namespace

// Runs the sections in the order their data needs: identification and issuer before the items, the
// items before billing and totals. The caller owns the result; an exception from a section frees
// the partial document and reaches the caller.
std::unique_ptr<TKvNFe> montarNfe(const NotaNfe& n, const MontagemNfe& m)
{
    auto nfe = std::make_unique<TKvNFe>();
    identificacao(*nfe, n, m);
    referencias(*nfe, n.nota);
    emitente(*nfe, n.nota);
    destinatario(*nfe, n.nota, m);
    transporte(*nfe, n.nota);
    adicionaisDoFisco(*nfe, n.nota);
    nfe->Totalizadores.vICMSDeson = "0.00";
    nfe->Totalizadores.vTotTrib = Dinheiro(dec(n.nota, "NF_VTOT_TRIB"));
    // Starts empty for each invoice and lives only through the next three calls: itens fills it,
    // the other two only read it.
    Somas s;
    itens(*nfe, n, m, s);
    cobranca(*nfe, n, s, m);
    // Must come before the test below, since it is what fills vServ.
    totais(*nfe, n, s);
    // The services' ISSQN is the municipality's: the issuer's municipal
    // registration goes with it.
    if (!nfe->Totalizadores.vServ.isEmpty())
        nfe->Emitente.IM = aparado(n.nota, "EM_CCM").left(15);
    return nfe;
}

}  // namespace kv::nfe
