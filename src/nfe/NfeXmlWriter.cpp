/*
 * Turns the note, reference, item and instalment records of an NfeDataSets into the XML text of
 * one unsigned NFe element. NfeXmlWriter::escrever first settles the Id and check digit, refuses a
 * note without items, then calls one function per section. These share a single EscritorXml, so
 * the order of the calls is the order of the elements in the output. Each function must close what
 * it opens, because the next one writes wherever the last one stopped. Values are copied from the
 * records as text: nothing is summed or rounded here, and gaps are either left out or filled with
 * a fixed default.
 */
#include "nfe/NfeXmlWriter.h"

#include "nfe/NfeAccessKey.h"
#include "nfe/NfeExceptions.h"
#include "nfe/NfeText.h"

#include <QSet>
#include <QStringList>
#include <QXmlStreamWriter>

namespace kv::nfe {

namespace {

using Registro = NfeDataSets::Registro;

// Every field name the data sets take, by group.
const char* const kCampos =
    // identification and referenced documents
    "Id_A03 versao_A02 cUF_B02 cNF_B03 natOp_B04 indPag_B05 mod_B06 serie_B07 nNF_B08 dEmi_B09 dSaiEnt_B10 "
    "dhEmi_B09 dhSaiEnt_B10 tpNF_B11 idDest_B11a cMunFG_B12 tpImp_B21 tpEmis_B22 cDV_B23 tpAmb_B24 "
    "finNFe_B25 indFinal_B25a indPres_B25b procEmi_B26 verProc_B27 dhCont_B28 xJust_B29 "
    "refNFe_BA02 cUF_BA11 AAMM_BA12 CNPJ_BA13 mod_BA16 serie_BA17 nNF_BA18 mod_BA21 nECF_BA22 nCOO_BA23 "
    // issuer
    "CNPJ_C02 xNome_C03 xFant_C04 xLgr_C06 nro_C07 xCpl_C08 xBairro_C09 cMun_C10 xMun_C11 UF_C12 CEP_C13 "
    "cPais_C14 xPais_C15 fone_C16 IE_C17 IEST_C18 IM_C19 crt_C21 "
    // recipient
    "CNPJ_E02 CPF_E03 xNome_E04 xLgr_E06 nro_E07 xCpl_E08 xBairro_E09 cMun_E10 xMun_E11 UF_E12 CEP_E13 "
    "cPais_E14 xPais_E15 fone_E16 indIEDest_E16a IE_E17 EMAIL_E19 "
    // item: product and import
    "nItem_H02 cProd_I02 cEAN_I03 xProd_I04 NCM_I05 CEST_I05c CFOP_I08 uCom_I09 qCom_I10 vUnCom_I10a "
    "vProd_I11 cEANTrib_I12 uTrib_I13 qTrib_I14 vUnTrib_I14a vFrete_I15 vSeg_I16 vDesc_I17 vOutro_I17a "
    "indTot_I17b nDI_I19 dDI_I20 xLocDesemb_I21 UFDesemb_I22 dDesemb_I23 tpViaTransp_I23a tpIntermedio_I23c "
    "cExportador_I24 nAdicao_I26 nSeqAdic_I27 cFabricante_I28 vDescDI_I29 xPed_I60 nItemPed_I61 "
    // item: ICMS
    "orig_N11 CST_N12 CSOSN_N12a modBC_N13 pRedBC_N14 vBC_N15 pICMS_N16 vICMSOp_N16a vICMSDif_N16c "
    "vICMS_N17 modBCST_N18 pMVAST_N19 pRedBCST_N20 vBCST_N21 pICMSST_N22 vICMSST_N23 vBCSTRet_N26 "
    "pST_N26a vICMSSubstituto_N26b vICMSSTRet_N27 pCredSN_N29 vCredICMSSN_N30 "
    "vBCUFDest_NA03 pFCPUFDest_NA05 pICMSUFDest_NA07 pICMSInter_NA09 pICMSInterPart_NA11 vFCPUFDest_NA13 "
    "vICMSUFDest_NA15 vICMSUFRemet_NA17 "
    // item: IPI, import tax, PIS, COFINS, approximate taxes
    "cEnq_O06 CST_O09 vBC_O10 pIPI_O13 vIPI_O14 vBC_P02 vDESPADU_P03 vII_P04 vIOF_P05 "
    "CST_Q06 vBC_Q07 pPIS_Q08 vPIS_Q09 qBCProd_Q10 vAliqProd_Q11 "
    "CST_S06 vBC_S07 pCOFINS_S08 qBCProd_S09 vAliqProd_S10 vCOFINS_S11 vTotTrib_M02 "
    // item: ISSQN of a service
    "vBC_U02 vAliq_U03 vISSQN_U04 cMunFG_U05 cListServ_U06 indISS_U12 indIncentivo_U15 "
    // totals
    "vBC_W03 vICMS_W04 vICMSDeson_W04a vFCPUFDest_W04c vICMSUFDest_W04e vICMSUFRemet_W04g vFCP_W04h "
    "vBCST_W05 vST_W06 vFCPST_W06a vFCPSTRet_W06b vProd_W07 vFrete_W08 vSeg_W09 vDesc_W10 vII_W11 "
    "vIPI_W12 vIPIDevol_W12a vPIS_W13 vCOFINS_W14 vOutro_W15 vNF_W16 vTotTrib_W16a "
    "vServ_W18 vBC_W19 vISS_W20 vPIS_W21 vCOFINS_W22 dCompet_W22a "
    // transport
    "modFrete_X02 CNPJ_X04 CPF_X05 xNome_X06 IE_X07 xEnder_X08 xMun_X09 UF_X10 placa_X19 uf_X20 rntc_X21 "
    "qVol_X27 esp_X28 marca_X29 nVol_X30 pesoL_X31 pesoB_X32 "
    // charge, payment, additional information
    "nFat_Y03 vOrig_Y04 vDesc_Y05 vLiq_Y06 nDup_Y08 dVenc_Y09 vDup_Y10 indPag_YA01b tPag_YA02 xPag_YA02a "
    "vPag_YA03 "
    "infAdFisco_Z02 infCpl_Z03";

// Built from kCampos on the first call and kept for the life of the program, so later lookups cost
// one hash search. The section functions do not consult it: a new field needs its name in kCampos
// for conheceCampo and its own line in the function that writes it.
const QSet<QString>& campos()
{
    static const QSet<QString> c = [] {
        QSet<QString> s;
        // kCampos is a run of adjacent literals that the compiler joins into one, so the space at
        // the end of each piece matters: without it the last name of one line and the first of the
        // next would merge into a single unknown name. Skipping empty parts makes doubled spaces
        // harmless.
        for (const QString& n : QString::fromLatin1(kCampos).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            s.insert(n);
        return s;
    }();
    return c;
}

QString soDigitos(const QString& s)
{
    return somenteDigitos(s);
}

// The fields whose XML holds digits only, however the document wrote them.
bool numerico(const QString& campo)
{
    // Names must match exactly, suffix included: the issuer's, recipient's and carrier's CNPJ are
    // three separate entries. A field missing from this set is written as the record holds it, as
    // happens with the carrier's IE_X07.
    static const QSet<QString> n{
        QStringLiteral("CNPJ_C02"), QStringLiteral("CEP_C13"),  QStringLiteral("fone_C16"),
        QStringLiteral("CNPJ_E02"), QStringLiteral("CPF_E03"),  QStringLiteral("CEP_E13"),
        QStringLiteral("fone_E16"), QStringLiteral("NCM_I05"),  QStringLiteral("CEST_I05c"),
        QStringLiteral("CNPJ_X04"), QStringLiteral("CPF_X05"),  QStringLiteral("IE_C17"),
        QStringLiteral("IE_E17"),   QStringLiteral("IEST_C18"), QStringLiteral("CNPJ_BA13")};
    return n.contains(campo);
}

// A thin layer over QXmlStreamWriter that adds the rules for empty fields: campo leaves them out,
// naoZero also leaves out zeros, and exigido puts a default in their place. The stream writer
// escapes characters such as & and <, so values must arrive as plain text.
class EscritorXml {
public:
    // Keeps the pointer and writes into the string as it goes, so the string must outlive the
    // writer.
    explicit EscritorXml(QString* destino) : w_(destino) {}

    // Elements nest by call order alone: fechar takes no name and ends the innermost open element.
    // One fechar too many or too few shifts everything that follows to the wrong level.
    void abrir(const char* elemento) { w_.writeStartElement(QLatin1String(elemento)); }
    void fechar() { w_.writeEndElement(); }
    void atributo(const char* nome, const QString& valor) { w_.writeAttribute(QLatin1String(nome), valor); }
    void texto(const char* elemento, const QString& valor)
    {
        w_.writeTextElement(QLatin1String(elemento), valor);
    }

    // The element when its field holds something.
    bool campo(const Registro& r, const char* elemento, const char* nome)
    {
        // The test runs on the value after the digits-only rule, so a CNPJ field holding just
        // punctuation counts as empty. The result tells the caller whether the element was
        // written, which dest, transp and ide use to choose between alternatives.
        const QString v = valor(r, nome);
        if (v.isEmpty())
            return false;
        texto(elemento, v);
        return true;
    }
    // The element when its field holds a value other than zero: the layout
    // refuses a zero in these optional amounts.
    bool naoZero(const Registro& r, const char* elemento, const char* nome)
    {
        const QString v = valor(r, nome);
        bool ok = false;
        if (v.isEmpty() || (v.toDouble(&ok) == 0 && ok))
            return false;
        texto(elemento, v);
        return true;
    }
    // The element always, with a default for an empty field.
    void exigido(const Registro& r, const char* elemento, const char* nome, const QString& padrao)
    {
        const QString v = valor(r, nome);
        // Only an empty value is replaced; a zero in the record is kept as the record spells it.
        texto(elemento, v.isEmpty() ? padrao : v);
    }
    // The one place where the digits-only rule is applied, for example "01234-567" in CEP_C13
    // becomes "01234567". Code that calls value() on the record directly sees the raw text
    // instead.
    static QString valor(const Registro& r, const char* nome)
    {
        const QString n = QLatin1String(nome);
        const QString v = r.value(n);
        return numerico(n) ? soDigitos(v) : v;
    }

    // Open to the section functions because two of them need more than the wrappers offer:
    // contribuicao builds element names at run time and escrever declares the namespace.
    QXmlStreamWriter w_;
};

// Default for amounts and also for percentage rates; the quantity fields of contribuicao use four
// decimals instead.
const QString kZero = QStringLiteral("0.00");

// Looks at raw text and at emptiness only, so a field holding "0.00" counts as filled. Used to
// decide whether an optional group is opened, since an element once started cannot be taken back
// from the stream.
bool algum(const Registro& r, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        if (!r.value(QLatin1String(n)).isEmpty())
            return true;
    return false;
}

// Compares codes by number so that "0" and "00" mean the same and "010" is ten, as toInt reads
// base 10 here. Empty or unreadable text gives -1 rather than 0, which keeps it apart from the
// valid code 00 and sends it to the callers' default branch.
int codigoXml(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : -1;
}

// The sequence of calls is the sequence the NF-e schema demands, so a new element has to go in its
// layout position and not at the end. The check digit comes in as a parameter because escrever may
// have just computed it together with the key.
void ide(EscritorXml& x, const Registro& n, const QList<Registro>& nrefs, const QString& cDV)
{
    x.abrir("ide");
    x.campo(n, "cUF", "cUF_B02");
    // Left-pads to the fixed width of eight: "1234" becomes "00001234", and an empty field becomes
    // eight zeros. A longer value is not cut, because rightJustified does not truncate by default.
    x.texto("cNF", soDigitos(n.value(QStringLiteral("cNF_B03"))).rightJustified(8, QLatin1Char('0')));
    x.campo(n, "natOp", "natOp_B04");
    x.campo(n, "mod", "mod_B06");
    x.campo(n, "serie", "serie_B07");
    x.campo(n, "nNF", "nNF_B08");
    x.campo(n, "dhEmi", "dhEmi_B09");
    x.campo(n, "dhSaiEnt", "dhSaiEnt_B10");
    x.campo(n, "tpNF", "tpNF_B11");
    x.campo(n, "idDest", "idDest_B11a");
    x.campo(n, "cMunFG", "cMunFG_B12");
    x.campo(n, "tpImp", "tpImp_B21");
    x.campo(n, "tpEmis", "tpEmis_B22");
    x.texto("cDV", cDV);
    x.campo(n, "tpAmb", "tpAmb_B24");
    x.campo(n, "finNFe", "finNFe_B25");
    x.campo(n, "indFinal", "indFinal_B25a");
    x.campo(n, "indPres", "indPres_B25b");
    x.campo(n, "procEmi", "procEmi_B26");
    x.campo(n, "verProc", "verProc_B27");
    if (algum(n, {"dhCont_B28", "xJust_B29"})) {
        x.campo(n, "dhCont", "dhCont_B28");
        x.campo(n, "xJust", "xJust_B29");
    }
    // Each record yields one NFref holding exactly one kind of reference, tried in the order
    // access key, nNF_BA18, then refECF for whatever is left.
    for (const Registro& r : nrefs) {
        x.abrir("NFref");
        // The condition itself writes refNFe, which is why its branch is empty. When a record has
        // both a key and a note number, the key wins and the other fields are ignored.
        if (x.campo(r, "refNFe", "refNFe_BA02")) {
        } else if (algum(r, {"nNF_BA18"})) {
            x.abrir("refNF");
            x.campo(r, "cUF", "cUF_BA11");
            x.campo(r, "AAMM", "AAMM_BA12");
            x.campo(r, "CNPJ", "CNPJ_BA13");
            x.campo(r, "mod", "mod_BA16");
            x.campo(r, "serie", "serie_BA17");
            x.campo(r, "nNF", "nNF_BA18");
            x.fechar();
        } else {
            x.abrir("refECF");
            x.campo(r, "mod", "mod_BA21");
            x.campo(r, "nECF", "nECF_BA22");
            x.campo(r, "nCOO", "nCOO_BA23");
            x.fechar();
        }
        x.fechar();
    }
    x.fechar();
}

// IE_C17 is a digits-only field, so a record that spells out "ISENTO" is reduced to an empty value
// and then gets the same word back from the default.
void emitente(EscritorXml& x, const Registro& n)
{
    x.abrir("emit");
    x.campo(n, "CNPJ", "CNPJ_C02");
    x.campo(n, "xNome", "xNome_C03");
    x.campo(n, "xFant", "xFant_C04");
    x.abrir("enderEmit");
    x.campo(n, "xLgr", "xLgr_C06");
    x.campo(n, "nro", "nro_C07");
    x.campo(n, "xCpl", "xCpl_C08");
    x.campo(n, "xBairro", "xBairro_C09");
    x.campo(n, "cMun", "cMun_C10");
    x.campo(n, "xMun", "xMun_C11");
    x.campo(n, "UF", "UF_C12");
    x.campo(n, "CEP", "CEP_C13");
    x.campo(n, "cPais", "cPais_C14");
    x.campo(n, "xPais", "xPais_C15");
    x.campo(n, "fone", "fone_C16");
    x.fechar();
    // An exempt issuer reaches the data sets with an empty registration.
    x.exigido(n, "IE", "IE_C17", QStringLiteral("ISENTO"));
    x.campo(n, "IEST", "IEST_C18");
    x.campo(n, "IM", "IM_C19");
    // The field name starts in lower case while the element is CRT; lookups are case-sensitive, so
    // the spelling must stay as in kCampos.
    x.campo(n, "CRT", "crt_C21");
    x.fechar();
}

void dest(EscritorXml& x, const Registro& n)
{
    x.abrir("dest");
    // The short circuit keeps the identification to one element: CPF is tried only when no CNPJ
    // was written, and the empty idEstrangeiro appears only when both are missing, so the position
    // is never left without an element.
    if (!x.campo(n, "CNPJ", "CNPJ_E02") && !x.campo(n, "CPF", "CPF_E03"))
        x.texto("idEstrangeiro", QString());
    x.campo(n, "xNome", "xNome_E04");
    x.abrir("enderDest");
    x.campo(n, "xLgr", "xLgr_E06");
    x.campo(n, "nro", "nro_E07");
    x.campo(n, "xCpl", "xCpl_E08");
    x.campo(n, "xBairro", "xBairro_E09");
    x.campo(n, "cMun", "cMun_E10");
    x.campo(n, "xMun", "xMun_E11");
    x.campo(n, "UF", "UF_E12");
    x.campo(n, "CEP", "CEP_E13");
    x.campo(n, "cPais", "cPais_E14");
    x.campo(n, "xPais", "xPais_E15");
    x.campo(n, "fone", "fone_E16");
    x.fechar();
    x.exigido(n, "indIEDest", "indIEDest_E16a", QStringLiteral("9"));
    x.campo(n, "IE", "IE_E17");
    x.campo(n, "email", "EMAIL_E19");
    x.fechar();
}

// The elements of one ICMS group in the order of its layout.
void grupo(EscritorXml& x, const Registro& i, const char* nome, std::initializer_list<const char*> campos)
{
    // Maps field names to element names for the groups that icms writes through grupo. A field
    // listed there but absent here would look up a null name, so both places must be extended
    // together. vICMSSubstituto_N26b is not needed here because ICMS60 writes it directly.
    static const QMap<QString, const char*> elementos{{QStringLiteral("orig_N11"), "orig"},
                                                      {QStringLiteral("CST_N12"), "CST"},
                                                      {QStringLiteral("CSOSN_N12a"), "CSOSN"},
                                                      {QStringLiteral("modBC_N13"), "modBC"},
                                                      {QStringLiteral("pRedBC_N14"), "pRedBC"},
                                                      {QStringLiteral("vBC_N15"), "vBC"},
                                                      {QStringLiteral("pICMS_N16"), "pICMS"},
                                                      {QStringLiteral("vICMSOp_N16a"), "vICMSOp"},
                                                      {QStringLiteral("vICMSDif_N16c"), "vICMSDif"},
                                                      {QStringLiteral("vICMS_N17"), "vICMS"},
                                                      {QStringLiteral("modBCST_N18"), "modBCST"},
                                                      {QStringLiteral("pMVAST_N19"), "pMVAST"},
                                                      {QStringLiteral("pRedBCST_N20"), "pRedBCST"},
                                                      {QStringLiteral("vBCST_N21"), "vBCST"},
                                                      {QStringLiteral("pICMSST_N22"), "pICMSST"},
                                                      {QStringLiteral("vICMSST_N23"), "vICMSST"},
                                                      {QStringLiteral("vBCSTRet_N26"), "vBCSTRet"},
                                                      {QStringLiteral("pST_N26a"), "pST"},
                                                      {QStringLiteral("vICMSSTRet_N27"), "vICMSSTRet"},
                                                      {QStringLiteral("pCredSN_N29"), "pCredSN"},
                                                      {QStringLiteral("vCredICMSSN_N30"), "vCredICMSSN"}};
    x.abrir(nome);
    // The order of the caller's list decides the order of the elements; the sorting of the map
    // plays no part. Empty fields are skipped, so a group can come out shorter than its list.
    for (const char* c : campos)
        x.campo(i, elementos.value(QLatin1String(c)), c);
    x.fechar();
}

// Writes one ICMS element with a single group inside. A filled CSOSN_N12a decides the group by
// itself and CST_N12 is then not looked at; the two code families never mix in one item.
void icms(EscritorXml& x, const Registro& i)
{
    x.abrir("ICMS");
    const QString csosn = i.value(QStringLiteral("CSOSN_N12a"));
    if (!csosn.isEmpty()) {
        switch (codigoXml(csosn)) {
        case 101:
            x.abrir("ICMSSN101");
            x.campo(i, "orig", "orig_N11");
            x.campo(i, "CSOSN", "CSOSN_N12a");
            // Both are required by the layout; a credit left out is a zero credit.
            x.exigido(i, "pCredSN", "pCredSN_N29", kZero);
            x.exigido(i, "vCredICMSSN", "vCredICMSSN_N30", kZero);
            x.fechar();
            break;
        case 201:
            grupo(x, i, "ICMSSN201",
                  {"orig_N11", "CSOSN_N12a", "modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21",
                   "pICMSST_N22", "vICMSST_N23", "pCredSN_N29", "vCredICMSSN_N30"});
            break;
        case 202:
        case 203:
            // Codes 202 and 203 share this element, and the CSOSN value inside tells them apart.
            grupo(x, i, "ICMSSN202",
                  {"orig_N11", "CSOSN_N12a", "modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21",
                   "pICMSST_N22", "vICMSST_N23"});
            break;
        case 500:
            grupo(x, i, "ICMSSN500",
                  {"orig_N11", "CSOSN_N12a", "vBCSTRet_N26", "pST_N26a", "vICMSSTRet_N27"});
            break;
        case 900:
            // Here the base comes before its reduction, as in ICMS90, whereas ICMS20, ICMS51 and
            // ICMS70 put pRedBC first. The lists cannot be aligned with each other without
            // breaking the layout order.
            grupo(x, i, "ICMSSN900",
                  {"orig_N11", "CSOSN_N12a", "modBC_N13", "vBC_N15", "pRedBC_N14", "pICMS_N16", "vICMS_N17",
                   "modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21", "pICMSST_N22", "vICMSST_N23",
                   "pCredSN_N29", "vCredICMSSN_N30"});
            break;
        default:
            // Codes without amounts of their own end up here: 103, for example, gives ICMSSN102
            // with CSOSN 103 inside.
            grupo(x, i, "ICMSSN102", {"orig_N11", "CSOSN_N12a"});
            break;
        }
        // Ends the ICMS element on this path; the return keeps the CST switch below from adding a
        // second group.
        x.fechar();
        return;
    }
    // The origin is held in its own field, so the code here is the two-digit one: "00" reads as 0
    // and selects ICMS00.
    switch (codigoXml(i.value(QStringLiteral("CST_N12")))) {
    case 0:
        grupo(x, i, "ICMS00", {"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pICMS_N16", "vICMS_N17"});
        break;
    case 10:
        grupo(x, i, "ICMS10",
              {"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pICMS_N16", "vICMS_N17", "modBCST_N18",
               "pMVAST_N19", "pRedBCST_N20", "vBCST_N21", "pICMSST_N22", "vICMSST_N23"});
        break;
    case 20:
        grupo(x, i, "ICMS20",
              {"orig_N11", "CST_N12", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16", "vICMS_N17"});
        break;
    case 30:
        grupo(x, i, "ICMS30",
              {"orig_N11", "CST_N12", "modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21", "pICMSST_N22",
               "vICMSST_N23"});
        break;
    case 51:
        grupo(x, i, "ICMS51",
              {"orig_N11", "CST_N12", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16", "vICMSOp_N16a",
               "vICMSDif_N16c", "vICMS_N17"});
        break;
    case 60:
        // The withheld base, rate and amounts go together or not at all:
        // an item without withheld values sends them as zeros.
        x.abrir("ICMS60");
        // Written line by line instead of through grupo, because grupo drops empty fields and the
        // withheld values must appear even when the record has none.
        x.campo(i, "orig", "orig_N11");
        x.campo(i, "CST", "CST_N12");
        x.exigido(i, "vBCSTRet", "vBCSTRet_N26", kZero);
        x.exigido(i, "pST", "pST_N26a", kZero);
        x.exigido(i, "vICMSSubstituto", "vICMSSubstituto_N26b", kZero);
        x.exigido(i, "vICMSSTRet", "vICMSSTRet_N27", kZero);
        x.fechar();
        break;
    case 70:
        grupo(x, i, "ICMS70",
              {"orig_N11", "CST_N12", "modBC_N13", "pRedBC_N14", "vBC_N15", "pICMS_N16", "vICMS_N17",
               "modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21", "pICMSST_N22", "vICMSST_N23"});
        break;
    case 90:
        grupo(x, i, "ICMS90",
              {"orig_N11", "CST_N12", "modBC_N13", "vBC_N15", "pRedBC_N14", "pICMS_N16", "vICMS_N17",
               "modBCST_N18", "pMVAST_N19", "pRedBCST_N20", "vBCST_N21", "pICMSST_N22", "vICMSST_N23"});
        break;
    default:
        // CST values without a case of their own share this group and are told apart by the CST
        // inside: "41" gives ICMS40 holding CST 41. An empty or unreadable CST also takes this
        // branch.
        grupo(x, i, "ICMS40", {"orig_N11", "CST_N12"});
        break;
    }
    x.fechar();
}

// An empty CST_O09 means the item has no IPI element at all, not a zeroed one.
void ipi(EscritorXml& x, const Registro& i)
{
    const QString cst = i.value(QStringLiteral("CST_O09"));
    if (cst.isEmpty())
        return;
    x.abrir("IPI");
    x.exigido(i, "cEnq", "cEnq_O06", QStringLiteral("999"));
    // Only these codes carry base, rate and amount. "50" gives IPITrib with three values, missing
    // ones as 0.00; "53" gives IPINT with the code alone, and amounts in the record are then not
    // written.
    static const QSet<int> tributado{0, 49, 50, 99};
    if (tributado.contains(codigoXml(cst))) {
        x.abrir("IPITrib");
        x.texto("CST", cst);
        x.exigido(i, "vBC", "vBC_O10", kZero);
        x.exigido(i, "pIPI", "pIPI_O13", kZero);
        x.exigido(i, "vIPI", "vIPI_O14", kZero);
        x.fechar();
    } else {
        x.abrir("IPINT");
        x.texto("CST", cst);
        x.fechar();
    }
    x.fechar();
}

// Describes one of the two contributions so that contribuicao can serve both: the first members
// name fields of the record, the last two name elements of the XML. It is filled by position and
// all members are C strings, so the compiler does not notice two swapped entries.
struct Contribuicao {
    const char* raiz;  // PIS or COFINS
    const char *cst, *vBC, *aliquota, *valor, *qBCProd, *vAliqProd;
    const char* elementoAliquota;  // pPIS or pCOFINS
    const char* elementoValor;     // vPIS or vCOFINS
};

// Picks the sub-element from the CST and writes the values that kind takes. An item without the
// CST gets no element for this contribution.
void contribuicao(EscritorXml& x, const Registro& i, const Contribuicao& c)
{
    const QString cst = i.value(QLatin1String(c.cst));
    if (cst.isEmpty())
        return;
    const QString raiz = QLatin1String(c.raiz);
    const int n = codigoXml(cst);
    x.abrir(c.raiz);
    // Opens the sub-element, such as PISAliq from PIS and Aliq, writes the CST and leaves it open
    // for the values of the branch. The first of the two fechar calls at the end closes it, so
    // every branch must call this exactly once.
    const auto sub = [&](const char* sufixo) {
        x.w_.writeStartElement(raiz + QLatin1String(sufixo));
        x.texto("CST", cst);
    };
    if (n == 1 || n == 2) {
        sub("Aliq");
        x.exigido(i, "vBC", c.vBC, kZero);
        x.exigido(i, c.elementoAliquota, c.aliquota, kZero);
        x.exigido(i, c.elementoValor, c.valor, kZero);
    } else if (n == 3) {
        sub("Qtde");
        x.exigido(i, "qBCProd", c.qBCProd, QStringLiteral("0.0000"));
        x.exigido(i, "vAliqProd", c.vAliqProd, QStringLiteral("0.0000"));
        x.exigido(i, c.elementoValor, c.valor, kZero);
    } else if (n >= 4 && n <= 9) {
        // Nothing follows the CST here; amounts in the record are left out for codes 4 to 9.
        sub("NT");
    } else {
        // Takes the remaining codes, 49 and 99 among them, as well as text that is not a number.
        sub("Outr");
        // The layout takes one base: the percentage one when there is one.
        if (!i.value(QLatin1String(c.vBC)).isEmpty() || i.value(QLatin1String(c.qBCProd)).isEmpty()) {
            // Also reached when both bases are empty, which gives a zeroed percentage form. A vBC
            // of "0.00" counts as present, so it wins over a filled quantity base.
            x.exigido(i, "vBC", c.vBC, kZero);
            x.exigido(i, c.elementoAliquota, c.aliquota, kZero);
        } else {
            x.campo(i, "qBCProd", c.qBCProd);
            x.exigido(i, "vAliqProd", c.vAliqProd, QStringLiteral("0.0000"));
        }
        x.exigido(i, c.elementoValor, c.valor, kZero);
    }
    x.fechar();
    x.fechar();
}

// Writes one det with its product and tax parts. The record is flat, so an item can hold at most
// one import declaration with one addition.
void item(EscritorXml& x, const Registro& i, int ordem)
{
    x.abrir("det");
    const QString n = i.value(QStringLiteral("nItem_H02"));
    // The number in the record has priority; the position, counted from 1, is used only when
    // nItem_H02 is empty.
    x.atributo("nItem", n.isEmpty() ? QString::number(ordem) : n);
    x.abrir("prod");
    x.campo(i, "cProd", "cProd_I02");
    x.exigido(i, "cEAN", "cEAN_I03", QStringLiteral("SEM GTIN"));
    x.campo(i, "xProd", "xProd_I04");
    x.campo(i, "NCM", "NCM_I05");
    x.campo(i, "CEST", "CEST_I05c");
    x.campo(i, "CFOP", "CFOP_I08");
    x.campo(i, "uCom", "uCom_I09");
    x.campo(i, "qCom", "qCom_I10");
    x.campo(i, "vUnCom", "vUnCom_I10a");
    x.campo(i, "vProd", "vProd_I11");
    x.exigido(i, "cEANTrib", "cEANTrib_I12", QStringLiteral("SEM GTIN"));
    x.campo(i, "uTrib", "uTrib_I13");
    x.campo(i, "qTrib", "qTrib_I14");
    x.campo(i, "vUnTrib", "vUnTrib_I14a");
    // These four use naoZero, so "0.00" leaves no element, while total writes its own freight,
    // insurance, discount and other amounts even when they are zero.
    x.naoZero(i, "vFrete", "vFrete_I15");
    x.naoZero(i, "vSeg", "vSeg_I16");
    x.naoZero(i, "vDesc", "vDesc_I17");
    x.naoZero(i, "vOutro", "vOutro_I17a");
    x.exigido(i, "indTot", "indTot_I17b", QStringLiteral("1"));
    // The declaration number alone decides: without it the other import fields of the record are
    // not written.
    if (!i.value(QStringLiteral("nDI_I19")).isEmpty()) {
        x.abrir("DI");
        x.campo(i, "nDI", "nDI_I19");
        x.campo(i, "dDI", "dDI_I20");
        x.campo(i, "xLocDesemb", "xLocDesemb_I21");
        x.campo(i, "UFDesemb", "UFDesemb_I22");
        x.campo(i, "dDesemb", "dDesemb_I23");
        x.campo(i, "tpViaTransp", "tpViaTransp_I23a");
        x.campo(i, "tpIntermedio", "tpIntermedio_I23c");
        x.campo(i, "cExportador", "cExportador_I24");
        x.abrir("adi");
        x.campo(i, "nAdicao", "nAdicao_I26");
        x.campo(i, "nSeqAdic", "nSeqAdic_I27");
        x.campo(i, "cFabricante", "cFabricante_I28");
        x.naoZero(i, "vDescDI", "vDescDI_I29");
        x.fechar();
        x.fechar();
    }
    x.campo(i, "xPed", "xPed_I60");
    x.campo(i, "nItemPed", "nItemPed_I61");
    x.fechar();

    x.abrir("imposto");
    x.campo(i, "vTotTrib", "vTotTrib_M02");
    // The service code is the switch between the two kinds of item, so a product must leave
    // cListServ_U06 empty or its ICMS and IPI are not written.
    if (!i.value(QStringLiteral("cListServ_U06")).isEmpty()) {
        // A service: ISSQN takes the place of ICMS, IPI and import tax.
        x.abrir("ISSQN");
        x.exigido(i, "vBC", "vBC_U02", kZero);
        x.exigido(i, "vAliq", "vAliq_U03", kZero);
        x.exigido(i, "vISSQN", "vISSQN_U04", kZero);
        x.campo(i, "cMunFG", "cMunFG_U05");
        x.campo(i, "cListServ", "cListServ_U06");
        x.exigido(i, "indISS", "indISS_U12", QStringLiteral("1"));
        x.exigido(i, "indIncentivo", "indIncentivo_U15", QStringLiteral("2"));
        x.fechar();
    } else {
        icms(x, i);
        ipi(x, i);
    }
    // Depends on the base being present, not on its size: "0.00" still writes the group, and the
    // remaining values fall back to zero.
    if (!i.value(QStringLiteral("vBC_P02")).isEmpty()) {
        x.abrir("II");
        x.exigido(i, "vBC", "vBC_P02", kZero);
        x.exigido(i, "vDespAdu", "vDESPADU_P03", kZero);
        x.exigido(i, "vII", "vII_P04", kZero);
        x.exigido(i, "vIOF", "vIOF_P05", kZero);
        x.fechar();
    }
    contribuicao(x, i,
                 {"PIS", "CST_Q06", "vBC_Q07", "pPIS_Q08", "vPIS_Q09", "qBCProd_Q10", "vAliqProd_Q11", "pPIS",
                  "vPIS"});
    // The quantity base is passed after the contribution amount although its field number is
    // lower: the order is that of the members of Contribuicao, not that of the layout.
    contribuicao(x, i,
                 {"COFINS", "CST_S06", "vBC_S07", "pCOFINS_S08", "vCOFINS_S11", "qBCProd_S09",
                  "vAliqProd_S10", "pCOFINS", "vCOFINS"});
    // The sharing percentage acts as the marker of the whole group. Once it is filled the base,
    // rates and amounts are written with zeros for gaps, except the two FCP fields, which stay out
    // when empty.
    if (!i.value(QStringLiteral("pICMSInterPart_NA11")).isEmpty()) {
        x.abrir("ICMSUFDest");
        x.exigido(i, "vBCUFDest", "vBCUFDest_NA03", kZero);
        x.campo(i, "pFCPUFDest", "pFCPUFDest_NA05");
        x.exigido(i, "pICMSUFDest", "pICMSUFDest_NA07", kZero);
        x.exigido(i, "pICMSInter", "pICMSInter_NA09", kZero);
        x.exigido(i, "pICMSInterPart", "pICMSInterPart_NA11", kZero);
        x.campo(i, "vFCPUFDest", "vFCPUFDest_NA13");
        x.exigido(i, "vICMSUFDest", "vICMSUFDest_NA15", kZero);
        x.exigido(i, "vICMSUFRemet", "vICMSUFRemet_NA17", kZero);
        x.fechar();
    }
    x.fechar();
    x.fechar();
}

// Takes the totals from the note record and does not check them against the items, so whoever
// fills the data sets must keep both in agreement. Several elements share a name between the two
// groups, and the suffix tells them apart: vBC is vBC_W03 in ICMSTot and vBC_W19 in ISSQNtot.
void total(EscritorXml& x, const Registro& n)
{
    x.abrir("total");
    x.abrir("ICMSTot");
    x.exigido(n, "vBC", "vBC_W03", kZero);
    x.exigido(n, "vICMS", "vICMS_W04", kZero);
    x.exigido(n, "vICMSDeson", "vICMSDeson_W04a", kZero);
    x.campo(n, "vFCPUFDest", "vFCPUFDest_W04c");
    x.campo(n, "vICMSUFDest", "vICMSUFDest_W04e");
    x.campo(n, "vICMSUFRemet", "vICMSUFRemet_W04g");
    x.exigido(n, "vFCP", "vFCP_W04h", kZero);
    x.exigido(n, "vBCST", "vBCST_W05", kZero);
    x.exigido(n, "vST", "vST_W06", kZero);
    x.exigido(n, "vFCPST", "vFCPST_W06a", kZero);
    x.exigido(n, "vFCPSTRet", "vFCPSTRet_W06b", kZero);
    x.exigido(n, "vProd", "vProd_W07", kZero);
    x.exigido(n, "vFrete", "vFrete_W08", kZero);
    x.exigido(n, "vSeg", "vSeg_W09", kZero);
    x.exigido(n, "vDesc", "vDesc_W10", kZero);
    x.exigido(n, "vII", "vII_W11", kZero);
    x.exigido(n, "vIPI", "vIPI_W12", kZero);
    x.exigido(n, "vIPIDevol", "vIPIDevol_W12a", kZero);
    x.exigido(n, "vPIS", "vPIS_W13", kZero);
    x.exigido(n, "vCOFINS", "vCOFINS_W14", kZero);
    x.exigido(n, "vOutro", "vOutro_W15", kZero);
    x.exigido(n, "vNF", "vNF_W16", kZero);
    x.campo(n, "vTotTrib", "vTotTrib_W16a");
    x.fechar();
    if (algum(n, {"vServ_W18", "vISS_W20"})) {
        x.abrir("ISSQNtot");
        x.naoZero(n, "vServ", "vServ_W18");
        x.naoZero(n, "vBC", "vBC_W19");
        x.naoZero(n, "vISS", "vISS_W20");
        x.naoZero(n, "vPIS", "vPIS_W21");
        x.naoZero(n, "vCOFINS", "vCOFINS_W22");
        x.campo(n, "dCompet", "dCompet_W22a");
        x.fechar();
    }
    x.fechar();
}

void transp(EscritorXml& x, const Registro& n)
{
    x.abrir("transp");
    x.campo(n, "modFrete", "modFrete_X02");
    // The list must cover the fields written inside the group; one that is written but not tested
    // would be lost when it is the only one filled.
    if (algum(n, {"CNPJ_X04", "CPF_X05", "xNome_X06", "IE_X07", "xEnder_X08", "xMun_X09", "UF_X10"})) {
        x.abrir("transporta");
        // At most one identification is written, and the CNPJ wins when the record has both.
        if (!x.campo(n, "CNPJ", "CNPJ_X04"))
            x.campo(n, "CPF", "CPF_X05");
        x.campo(n, "xNome", "xNome_X06");
        x.campo(n, "IE", "IE_X07");
        x.campo(n, "xEnder", "xEnder_X08");
        x.campo(n, "xMun", "xMun_X09");
        x.campo(n, "UF", "UF_X10");
        x.fechar();
    }
    // The plate alone opens this group, so a state or RNTC without a plate is not written.
    if (algum(n, {"placa_X19"})) {
        x.abrir("veicTransp");
        x.campo(n, "placa", "placa_X19");
        // uf_X20 is the vehicle's state and UF_X10 the carrier's; they differ in case as well as
        // in number.
        x.campo(n, "UF", "uf_X20");
        x.campo(n, "RNTC", "rntc_X21");
        x.fechar();
    }
    if (algum(n, {"qVol_X27", "esp_X28", "marca_X29", "nVol_X30", "pesoL_X31", "pesoB_X32"})) {
        x.abrir("vol");
        x.campo(n, "qVol", "qVol_X27");
        x.campo(n, "esp", "esp_X28");
        x.campo(n, "marca", "marca_X29");
        x.campo(n, "nVol", "nVol_X30");
        x.campo(n, "pesoL", "pesoL_X31");
        x.campo(n, "pesoB", "pesoB_X32");
        x.fechar();
    }
    x.fechar();
}

// Invoice and instalments are independent: either can appear without the other, and cobr is left
// out when there is neither. The early return comes before abrir because an empty cobr could not
// be withdrawn afterwards.
void cobr(EscritorXml& x, const Registro& n, const QList<Registro>& dups)
{
    const bool fatura = algum(n, {"nFat_Y03", "vOrig_Y04", "vDesc_Y05", "vLiq_Y06"});
    if (!fatura && dups.isEmpty())
        return;
    x.abrir("cobr");
    if (fatura) {
        x.abrir("fat");
        x.campo(n, "nFat", "nFat_Y03");
        x.campo(n, "vOrig", "vOrig_Y04");
        x.campo(n, "vDesc", "vDesc_Y05");
        x.campo(n, "vLiq", "vLiq_Y06");
        x.fechar();
    }
    for (const Registro& d : dups) {
        x.abrir("dup");
        x.campo(d, "nDup", "nDup_Y08");
        x.campo(d, "dVenc", "dVenc_Y09");
        x.exigido(d, "vDup", "vDup_Y10", kZero);
        x.fechar();
    }
    x.fechar();
}

// Written for every note with exactly one detPag. Without payment data in the record the result is
// tPag 90 with vPag 0.00.
void pag(EscritorXml& x, const Registro& n)
{
    x.abrir("pag");
    x.abrir("detPag");
    x.campo(n, "indPag", "indPag_YA01b");
    x.exigido(n, "tPag", "tPag_YA02", QStringLiteral("90"));
    x.campo(n, "xPag", "xPag_YA02a");
    x.exigido(n, "vPag", "vPag_YA03", kZero);
    x.fechar();
    x.fechar();
}

}  // namespace

// An exact, case-sensitive match: "uf_X20" is known and "UF_X20" is not. A known name is one the
// data sets accept, which does not mean it reaches the XML: versao_A02 is known, yet the versao
// attribute comes from kVersao.
bool NfeXmlWriter::conheceCampo(const QString& nome)
{
    return campos().contains(nome);
}

// Returns the XML together with the Id and check digit it carries, so the caller need not parse
// them back out. The data sets are only read; a generated key is handed back in the result and not
// stored in them.
NfeXmlWriter::Resultado NfeXmlWriter::escrever(const NfeDataSets& ds)
{
    const Registro& n = ds.nfe();
    Resultado r;
    r.id = n.value(QStringLiteral("Id_A03")).trimmed();
    if (r.id.isEmpty()) {
        ChaveAcessoPartes p;
        p.cUF = n.value(QStringLiteral("cUF_B02"));
        // The key carries year and month only, derived from the same dhEmi_B09 that ide writes, so
        // the two agree.
        p.AAMM = anoMesDaEmissao(n.value(QStringLiteral("dhEmi_B09")));
        p.CNPJ = n.value(QStringLiteral("CNPJ_C02"));
        p.mod = n.value(QStringLiteral("mod_B06"));
        p.serie = n.value(QStringLiteral("serie_B07"));
        p.nNF = n.value(QStringLiteral("nNF_B08"));
        p.tpEmis = n.value(QStringLiteral("tpEmis_B22"));
        p.cNF = n.value(QStringLiteral("cNF_B03"));
        const QString chave = comporChaveAcesso(p);
        r.id = QStringLiteral("NFe") + chave;
        // The check digit is the last character of the composed key, so the cDV element and the
        // end of the Id match. A cDV_B23 in the record is ignored on this path.
        r.cDV = chave.right(1);
    } else {
        // An Id given by the record is kept and not recomputed from the other fields; a bare key
        // just gets the prefix. Repeated prefixes are avoided by testing first, so both spellings
        // give the same Id.
        if (!r.id.startsWith(QLatin1String("NFe")))
            r.id.prepend(QLatin1String("NFe"));
        // The record's own digit is used when there is one; otherwise an Id ending in 7 gives cDV
        // 7.
        r.cDV = n.value(QStringLiteral("cDV_B23"));
        if (r.cDV.isEmpty())
            r.cDV = r.id.right(1);
    }
    if (ds.itens().isEmpty())
        throw NfeError(QStringLiteral("NF-e sem itens"));

    // The writer fills r.xml in place. The item check has already passed by now, so a note without
    // items raises its error before any XML is produced.
    EscritorXml x(&r.xml);
    // Called before the first element, so Qt attaches the declaration to NFe and the elements
    // inside inherit it. No document start is written, which is why the text has no XML
    // declaration in front.
    x.w_.writeDefaultNamespace(QLatin1String(kNamespace));
    x.abrir("NFe");
    x.abrir("infNFe");
    // Both attributes must be written before ide: the stream writer accepts attributes only
    // between the start of an element and its first content.
    x.atributo("versao", QLatin1String(kVersao));
    x.atributo("Id", r.id);
    ide(x, n, ds.nrefs(), r.cDV);
    emitente(x, n);
    dest(x, n);
    int ordem = 0;
    // The counter is raised before each call, so the first item gets 1; it matters only for
    // records without their own number.
    for (const Registro& i : ds.itens())
        item(x, i, ++ordem);
    total(x, n);
    transp(x, n);
    cobr(x, n, ds.duplicatas());
    pag(x, n);
    // Tested first so that a note without either text has no empty infAdic.
    if (algum(n, {"infAdFisco_Z02", "infCpl_Z03"})) {
        x.abrir("infAdic");
        x.campo(n, "infAdFisco", "infAdFisco_Z02");
        x.campo(n, "infCpl", "infCpl_Z03");
        x.fechar();
    }
    x.fechar();
    x.fechar();
    return r;
}

}  // namespace kv::nfe
