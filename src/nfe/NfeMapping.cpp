/*
 * Copies a filled invoice into the named fields of the NF-e data sets, group by group, leaving the
 * invoice itself unchanged. preencherDataSets drives the run: it opens a new document, calls the
 * group routines in turn and saves at the end, so those routines expect a document already open.
 * Items, referenced documents and instalments are rows, each with its own open and save calls. The
 * small helpers at the top write one field or choose which tax fields a code calls for. Amounts
 * travel as text and are not recalculated, though defaults and the test environment change what is
 * written.
 */
#include "nfe/NfeMapping.h"

#include "nfe/TNfeUtils.h"

#include <QSet>

namespace kv::nfe {

namespace {

// DadosDoDestinatario puts these two in place of the recipient's own CNPJ and name when tpAmb is
// 2, the test environment; address, phone and e-mail are still copied.
const QString kHomologacaoCnpj = QStringLiteral("99999999000191");
const QString kHomologacaoNome = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

// Sets a field from a text with its blanks removed.
void aparado(NfeDataSets& ds, const char* nome, const QString& valor)
{
    ds.setCampo(QLatin1String(nome), valor.trimmed());
}

// Sets a field from the text exactly as it stands, so blanks around a value reach the data set.
// Where they must go, use aparado or trim first.
void bruto(NfeDataSets& ds, const char* nome, const QString& valor)
{
    ds.setCampo(QLatin1String(nome), valor);
}

// Blank test that decides whether an item's optional fields are written.
bool vazio(const QString& s)
{
    return TNfeUtils::Vazio(s);
}

// Set and not "0.00" (compared exactly).
bool informadoNaoZero(const QString& s)
{
    // Only the spelling "0.00" counts as zero: "0" or "0.000" is still taken for a value and gets
    // written.
    return !s.isEmpty() && s != QLatin1String("0.00");
}

// The integer value of a code; a text that is no number counts as 0.
int codigoMapeamento(const QString& s)
{
    // toInt reads "00" as 0 and "060" as 60, so leading zeros do not matter. Since a blank also
    // gives 0, a blank CST follows the branch of 00 in icmsNormal, whereas a blank CSOSN matches
    // no branch in icmsSimples.
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The tax-substitution half of ICMS, shared by both regimes. Its six fields are written even when
// blank, so the caller decides by code whether they belong.
void icmsSt(NfeDataSets& ds, const TNFeDadosDoItem& i)
{
    bruto(ds, "modBCST_N18", i.modBCST);
    bruto(ds, "pMVAST_N19", i.pMVAST);
    bruto(ds, "pRedBCST_N20", i.pRedBCST);
    bruto(ds, "vBCST_N21", i.vBCST);
    bruto(ds, "pICMSST_N22", i.pICMSST);
    bruto(ds, "vICMSST_N23", i.vICMSST);
}

// The issuer's own ICMS. `reducao` adds the base-reduction percentage: true for CST 20, 70 and 90,
// false for 00 and 10.
void icmsProprio(NfeDataSets& ds, const TNFeDadosDoItem& i, bool reducao)
{
    bruto(ds, "modBC_N13", i.modBC);
    if (reducao)
        bruto(ds, "pRedBC_N14", i.pRedBC);
    bruto(ds, "vBC_N15", i.vBC);
    bruto(ds, "pICMS_N16", i.pICMS);
    bruto(ds, "vICMS_N17", i.vICMS);
}

// Picks the ICMS fields by CSOSN, for an issuer in the Simples regime. The code itself is written
// first; one without a branch, such as 102 or 400, sends nothing more.
void icmsSimples(NfeDataSets& ds, const TNFeDadosDoItem& i)
{
    bruto(ds, "CSOSN_N12a", i.CSOSN);
    switch (codigoMapeamento(i.CSOSN)) {
    // 101 tests each credit field alone: pCredSN "1.25" with vCredICMSSN "0.00" sends just the
    // rate. 201 below writes both untested.
    case 101:
        if (informadoNaoZero(i.pCredSN))
            bruto(ds, "pCredSN_N29", i.pCredSN);
        if (informadoNaoZero(i.vCredICMSSN))
            bruto(ds, "vCredICMSSN_N30", i.vCredICMSSN);
        break;
    case 201:
        icmsSt(ds, i);
        bruto(ds, "pCredSN_N29", i.pCredSN);
        bruto(ds, "vCredICMSSN_N30", i.vCredICMSSN);
        break;
    case 202:
    case 203:
        icmsSt(ds, i);
        break;
    // With 500 the tax was withheld earlier in the chain, so only the withheld base, rate and
    // amount are reported.
    case 500:
        bruto(ds, "vBCSTRet_N26", i.vBCSTRet);
        bruto(ds, "pST_N26a", i.pST);
        bruto(ds, "vICMSSTRet_N27", i.vICMSSTRet);
        break;
    // 900 accepts many mixes of fields, so each is tested alone. The issuer's own ICMS fields need
    // only be filled, so "0.00" is sent; the reduction, substitution and credit fields are dropped
    // at "0.00" as well as when empty.
    case 900: {
        const auto seInformado = [&](const char* nome, const QString& v) {
            if (!v.isEmpty())
                bruto(ds, nome, v);
        };
        const auto seNaoZero = [&](const char* nome, const QString& v) {
            if (informadoNaoZero(v))
                bruto(ds, nome, v);
        };
        seInformado("modBC_N13", i.modBC);
        seInformado("vBC_N15", i.vBC);
        seInformado("pICMS_N16", i.pICMS);
        seInformado("vICMS_N17", i.vICMS);
        seNaoZero("pRedBC_N14", i.pRedBC);
        // modBCST is a code, not an amount: its value "0" differs from "0.00" and is still
        // written.
        seNaoZero("modBCST_N18", i.modBCST);
        seNaoZero("pMVAST_N19", i.pMVAST);
        seNaoZero("pRedBCST_N20", i.pRedBCST);
        seNaoZero("vBCST_N21", i.vBCST);
        seNaoZero("pICMSST_N22", i.pICMSST);
        seNaoZero("vICMSST_N23", i.vICMSST);
        seNaoZero("pCredSN_N29", i.pCredSN);
        seNaoZero("vCredICMSSN_N30", i.vCredICMSSN);
        break;
    }
    default:
        break;
    }
}

// Picks the ICMS fields by CST, for issuers that do not take the Simples path. Codes that fall to
// the default, such as 40, 41 or 50, send the CST alone.
void icmsNormal(NfeDataSets& ds, const TNFeDadosDoItem& i)
{
    bruto(ds, "CST_N12", i.CST);
    switch (codigoMapeamento(i.CST)) {
    case 0:
        icmsProprio(ds, i, false);
        break;
    case 10:
        icmsProprio(ds, i, false);
        icmsSt(ds, i);
        break;
    case 20:
        icmsProprio(ds, i, true);
        break;
    case 30:
        icmsSt(ds, i);
        break;
    // 51 is deferral: the tax on the operation, the deferred part and the amount still due go side
    // by side. With 180.00 for the operation and 60.00 deferred, vICMS should already arrive as
    // 120.00; the subtraction is neither done nor checked here.
    case 51:
        bruto(ds, "modBC_N13", i.modBC);
        bruto(ds, "pRedBC_N14", i.pRedBC);
        bruto(ds, "vBC_N15", i.vBC);
        bruto(ds, "pICMS_N16", i.pICMS);
        bruto(ds, "vICMSOp_N16a", i.vICMSOp);
        bruto(ds, "vICMSDif_N16c", i.vICMSDif);
        bruto(ds, "vICMS_N17", i.vICMS);
        break;
    // 60 is the counterpart of CSOSN 500, with the substitute's own ICMS as one more field.
    case 60:
        bruto(ds, "vBCSTRet_N26", i.vBCSTRet);
        bruto(ds, "pST_N26a", i.pST);
        bruto(ds, "vICMSSubstituto_N26b", i.vICMSSubstituto);
        bruto(ds, "vICMSSTRet_N27", i.vICMSSTRet);
        break;
    // 70 and 90 send both halves, reduction included; blanks are passed on, not filtered as for
    // CSOSN 900.
    case 70:
    case 90:
        icmsProprio(ds, i, true);
        icmsSt(ds, i);
        break;
    default:
        break;
    }
}

// PIS and COFINS share one rule: codes 0, 4, 6 to 9 carry the code alone, 3
// the quantity base, the others the percentage base; 03 and 99 also send
// the quantity base.
struct CamposContribuicao {
    // The data-set field names of one contribution. The initialisers in DadosDoItem are positional
    // and all of one type, so a swapped pair would compile and fill the wrong field.
    const char *cst, *vBC, *aliquota, *valor, *qBCProd, *vAliqProd;
};

// Writes the PIS or COFINS group of one item, `c` saying which. For example "01" sends base, rate
// and value, "03" sends quantity, rate per unit and value, "07" sends the code alone, and a blank
// code, read as 0, also stops at the code.
void contribuicao(NfeDataSets& ds, const CamposContribuicao& c, const QString& cst, const QString& vBC,
                  const QString& aliquota, const QString& valor, const QString& qBCProd,
                  const QString& vAliqProd)
{
    bruto(ds, c.cst, cst);
    const int n = codigoMapeamento(cst);
    static const QSet<int> soCodigo{0, 4, 6, 7, 8, 9};
    if (n == 3) {
        bruto(ds, c.qBCProd, qBCProd);
        bruto(ds, c.vAliqProd, vAliqProd);
        bruto(ds, c.valor, valor);
    } else if (!soCodigo.contains(n)) {
        bruto(ds, c.vBC, vBC);
        bruto(ds, c.aliquota, aliquota);
        bruto(ds, c.valor, valor);
    }
    const QString t = cst.trimmed();
    // For 99 this adds the quantity pair to the percentage fields already written; for 03 it sets
    // the same two values again.
    if (t == QLatin1String("03") || t == QLatin1String("99")) {
        bruto(ds, c.qBCProd, qBCProd);
        bruto(ds, c.vAliqProd, vAliqProd);
    }
}

}  // namespace

// Both texts are trimmed and the state is upper-cased for the lookup: "3" with "ba " gives "7",
// "3" with "SP" gives "6", and " 1" comes back as "1". A blank or unknown state also gives "6".
QString tipoEmissaoContingencia(const QString& tpEmis, const QString& uf)
{
    if (tpEmis.trimmed() != QLatin1String("3"))
        return tpEmis.trimmed();
    // The states the Rio Grande do Sul virtual authority serves in
    // contingency; the national one serves the others.
    static const QSet<QString> svcRs{QStringLiteral("AM"), QStringLiteral("BA"), QStringLiteral("GO"),
                                     QStringLiteral("MA"), QStringLiteral("MS"), QStringLiteral("MT"),
                                     QStringLiteral("PE"), QStringLiteral("PR")};
    return svcRs.contains(uf.trimmed().toUpper()) ? QStringLiteral("7") : QStringLiteral("6");
}

// Fills the identification group and, when the invoice cites other documents, goes on to
// DadosNRef.
void DadosDoNFe(NfeDataSets& ds, const TKvNFe& nfe)
{
    const TNFeDadosNF& d = nfe.DadosNF;
    aparado(ds, "Id_A03", d.Id);
    aparado(ds, "versao_A02", d.versao);
    aparado(ds, "cUF_B02", d.cUF);
    aparado(ds, "cNF_B03", d.cNF);
    aparado(ds, "natOp_B04", d.natOp);
    aparado(ds, "indPag_B05", d.indPag);
    aparado(ds, "mod_B06", d.mod);
    aparado(ds, "serie_B07", d.serie);
    aparado(ds, "nNF_B08", d.nNF);
    aparado(ds, "tpNF_B11", d.tpNF);
    aparado(ds, "cMunFG_B12", d.cMunFG);
    // Layout 2.00 has plain dates and lacks the destination, final-consumer and presence
    // indicators. The version is compared untrimmed, so whatever is not exactly "2.00", blank
    // included, takes the newer fields.
    if (d.versao.texto() != QLatin1String("2.00")) {
        aparado(ds, "dhEmi_B09", d.dhEmi);
        aparado(ds, "dhSaiEnt_B10", d.dhSaiEnt);
        aparado(ds, "idDest_B11a", d.idDest);
        aparado(ds, "indFinal_B25a", d.indFinal);
        aparado(ds, "indPres_B25b", d.indPres);
    } else {
        aparado(ds, "dEmi_B09", d.dEmi);
        aparado(ds, "dSaiEnt_B10", d.dSaiEnt);
    }
    aparado(ds, "tpImp_B21", d.tpImp);
    // The type written depends on the issuer's state, so Emitente must be filled before this runs.
    // The test on tpEmis further down reads the untranslated value.
    aparado(ds, "tpEmis_B22", tipoEmissaoContingencia(d.tpEmis, nfe.Emitente.UF));
    aparado(ds, "cDV_B23", d.cDV);
    aparado(ds, "tpAmb_B24", d.tpAmb);
    aparado(ds, "finNFe_B25", d.finNFe);
    aparado(ds, "procEmi_B26", d.procEmi);
    aparado(ds, "verProc_B27", d.verProc);
    // The start and the reason of the contingency go with every type other than 1, a blank type
    // included.
    if (d.tpEmis.trimmed() != QLatin1String("1")) {
        aparado(ds, "dhCont_B28", d.dhCont);
        aparado(ds, "xJust_B29", d.xJust);
    }
    if (nfe.NRefCount() > 0)
        DadosNRef(ds, nfe);
}

// Writes one row per cited document. The access key, the paper-invoice data and the fiscal-coupon
// data share that row and are written even when blank; the models of the last two stay apart as
// mod_BA16 and mod_BA21.
void DadosNRef(NfeDataSets& ds, const TKvNFe& nfe)
{
    for (int k = 0; k < nfe.NRefCount(); ++k) {
        const TNFeDadosNRef& r = *nfe.NRef(k);
        ds.novoGrupo(QStringLiteral("NRef"));
        bruto(ds, "refNFe_BA02", r.refNFe);
        bruto(ds, "cUF_BA11", r.cUF);
        bruto(ds, "AAMM_BA12", r.AAMM);
        bruto(ds, "CNPJ_BA13", r.CNPJ);
        bruto(ds, "mod_BA16", r.mod);
        bruto(ds, "serie_BA17", r.serie);
        bruto(ds, "nNF_BA18", r.nNF);
        bruto(ds, "mod_BA21", r.modECF);
        bruto(ds, "nECF_BA22", r.nECF);
        bruto(ds, "nCOO_BA23", r.nCOO);
        ds.salvarGrupo();
    }
}

void DadosDoEmitente(NfeDataSets& ds, const TKvNFe& nfe)
{
    const TNFeDadosEmitente& e = nfe.Emitente;
    aparado(ds, "CNPJ_C02", e.CNPJ);
    aparado(ds, "xNome_C03", e.xNome);
    aparado(ds, "xFant_C04", e.xFant);
    aparado(ds, "xLgr_C06", e.xLgr);
    aparado(ds, "nro_C07", e.nro);
    aparado(ds, "xBairro_C09", e.xBairro);
    aparado(ds, "cMun_C10", e.cMun);
    aparado(ds, "xMun_C11", e.xMun);
    aparado(ds, "UF_C12", e.UF);
    aparado(ds, "CEP_C13", e.CEP);
    aparado(ds, "cPais_C14", e.cPais);
    aparado(ds, "xPais_C15", e.xPais);
    aparado(ds, "fone_C16", e.fone);
    // An exempt issuer sends an empty IE; the match is on the exact capitals "ISENTO".
    aparado(ds, "IE_C17", e.IE.trimmed() == QLatin1String("ISENTO") ? QString() : e.IE.texto());
    aparado(ds, "IEST_C18", e.IEST);
    aparado(ds, "IM_C19", e.IM);
    aparado(ds, "xCpl_C08", e.xCpl);
    aparado(ds, "crt_C21", e.CRT);
}

// Some fields are set more than once and the last write has to win: IE and its indicator get a
// first value, then the block on `ie`, or the closing test-environment block, settles them.
void DadosDoDestinatario(NfeDataSets& ds, const TKvNFe& nfe)
{
    const TNFeDadosDoDestinatario& d = nfe.Destinatario;
    const bool homologacao = nfe.DadosNF.tpAmb.trimmed() == QLatin1String("2");
    const bool exterior = d.UF.trimmed() == QLatin1String("EX");
    if (homologacao) {
        aparado(ds, "CNPJ_E02", exterior ? QString() : kHomologacaoCnpj);
        aparado(ds, "xNome_E04", kHomologacaoNome);
        aparado(ds, "IE_E17", QString());
    } else {
        // A recipient abroad (UF "EX") has no Brazilian tax number, so the CNPJ goes empty.
        if (exterior) {
            aparado(ds, "CNPJ_E02", QString());
        } else {
            if (!d.CNPJCPF.isEmpty()) {
                // A CPF has 11 digits and a CNPJ 14, so the length tells them apart. Every
                // character counts, so the number must come without punctuation.
                if (d.CNPJCPF.trimmed().size() > 11) {
                    aparado(ds, "CNPJ_E02", d.CNPJCPF);
                } else {
                    // A CPF recipient sends no CNPJ at all: the schema has
                    // no room for both, nor for a placeholder text.
                    aparado(ds, "CPF_E03", d.CNPJCPF);
                    aparado(ds, "CNPJ_E02", QString());
                }
            } else {
                aparado(ds, "CPF_E03", QString());
            }
            aparado(ds, "indIEDest_E16a", QStringLiteral("9"));
            aparado(ds, "IE_E17", QString());
        }
        aparado(ds, "xNome_E04", d.xNome);
        const QString ie = d.IE.trimmed();
        // The IE settles its own indicator: "ISENTO" gives 2 with an empty IE, a blank gives 9
        // (not a taxpayer), and a number is sent with the indicator held in the recipient's data.
        if (ie == QLatin1String("ISENTO")) {
            aparado(ds, "IE_E17", QString());
            aparado(ds, "indIEDest_E16a", QStringLiteral("2"));
        } else if (ie.isEmpty()) {
            aparado(ds, "IE_E17", QString());
            aparado(ds, "indIEDest_E16a", QStringLiteral("9"));
        } else {
            aparado(ds, "IE_E17", d.IE);
            aparado(ds, "indIEDest_E16a", d.indIEDest);
        }
    }
    aparado(ds, "cPais_E14", d.cPais);
    aparado(ds, "xPais_E15", d.xPais);
    aparado(ds, "xLgr_E06", d.xLgr);
    aparado(ds, "nro_E07", d.nro);
    aparado(ds, "xCpl_E08", d.xCpl);
    aparado(ds, "xBairro_E09", d.xBairro);
    aparado(ds, "cMun_E10", d.cMun);
    aparado(ds, "xMun_E11", d.xMun);
    aparado(ds, "UF_E12", d.UF);
    aparado(ds, "CEP_E13", d.CEP);
    aparado(ds, "fone_E16", d.fone);
    aparado(ds, "EMAIL_E19", d.email);
    // Has the last word in the test environment, after the shared address fields: the fixed CNPJ
    // and name, an empty IE and indicator 9, the indicator being left out for layout 2.00.
    if (homologacao) {
        aparado(ds, "CNPJ_E02", kHomologacaoCnpj);
        aparado(ds, "xNome_E04", kHomologacaoNome);
        aparado(ds, "IE_E17", QString());
        if (nfe.DadosNF.versao.texto() != QLatin1String("2.00"))
            aparado(ds, "indIEDest_E16a", QStringLiteral("9"));
    }
}

// Writes one row per item, between novoItem and salvarItem. The issuer's CRT is read once for the
// whole invoice: "1" sends its goods through icmsSimples, other values through icmsNormal.
void DadosDoItem(NfeDataSets& ds, const TKvNFe& nfe)
{
    const bool simples = nfe.Emitente.CRT.trimmed() == QLatin1String("1");
    for (int k = 0; k < nfe.ItemCount(); ++k) {
        const TNFeDadosDoItem& i = *nfe.Item(k);
        ds.novoItem();
        bruto(ds, "nItem_H02", i.nItem);
        bruto(ds, "cProd_I02", i.cProd);
        bruto(ds, "cEAN_I03", i.cEAN);
        bruto(ds, "xProd_I04", i.xProd);
        bruto(ds, "NCM_I05", i.NCM);
        bruto(ds, "CEST_I05c", i.CEST);
        bruto(ds, "CFOP_I08", i.CFOP);
        bruto(ds, "uCom_I09", i.uCom);
        bruto(ds, "qCom_I10", i.qCom);
        bruto(ds, "vUnCom_I10a", i.vUnCom);
        bruto(ds, "vProd_I11", i.vProd);
        bruto(ds, "cEANTrib_I12", i.cEANTrib);
        bruto(ds, "uTrib_I13", i.uTrib);
        bruto(ds, "qTrib_I14", i.qTrib);
        bruto(ds, "vUnTrib_I14a", i.vUnTrib);
        bruto(ds, "vOutro_I17a", i.vOutro);
        bruto(ds, "vTotTrib_M02", i.vTotTrib);
        // Freight, insurance and discount are left out when blank, unlike the fields above, which
        // are set whatever they hold.
        if (!vazio(i.vFrete))
            bruto(ds, "vFrete_I15", i.vFrete);
        if (!vazio(i.vSeg))
            bruto(ds, "vSeg_I16", i.vSeg);
        if (!vazio(i.vDesc))
            bruto(ds, "vDesc_I17", i.vDesc);
        bruto(ds, "indTot_I17b", i.indTot);
        bruto(ds, "xPed_I60", i.xPed);
        bruto(ds, "nItemPed_I61", i.nItemPed);
        if (i.servico()) {
            // A service item carries ISSQN instead of ICMS.
            bruto(ds, "vBC_U02", i.vBCISSQN);
            bruto(ds, "vAliq_U03", i.vAliqISSQN);
            bruto(ds, "vISSQN_U04", i.vISSQN);
            bruto(ds, "cMunFG_U05", i.cMunFGISSQN);
            bruto(ds, "cListServ_U06", i.cListServ);
            bruto(ds, "indISS_U12", i.indISS);
            bruto(ds, "indIncentivo_U15", i.indIncentivo);
        } else {
            bruto(ds, "orig_N11", i.orig);
            if (simples)
                icmsSimples(ds, i);
            else
                icmsNormal(ds, i);
        }

        bruto(ds, "cEnq_O06", i.cEnq);
        bruto(ds, "CST_O09", i.CSTIPI);
        // cEnq and the CST go for every item, but base, rate and value depend on the rate alone:
        // with pIPI blank, a filled vIPI is not written.
        if (!vazio(i.pIPI)) {
            bruto(ds, "vBC_O10", i.vBCIPI);
            bruto(ds, "pIPI_O13", i.pIPI);
            bruto(ds, "vIPI_O14", i.vIPI);
        }

        // The declaration number gates the whole import group, import tax included: without nDI
        // none of these fields is written.
        if (!vazio(i.nDI)) {
            bruto(ds, "vBC_P02", i.vBCII);
            bruto(ds, "vDESPADU_P03", i.vDespAdu);
            bruto(ds, "vII_P04", i.vII);
            bruto(ds, "vIOF_P05", i.vIOF);
            bruto(ds, "nDI_I19", i.nDI);
            bruto(ds, "dDI_I20", i.dDI);
            bruto(ds, "xLocDesemb_I21", i.xLocDesemb);
            bruto(ds, "UFDesemb_I22", i.UFDesemb);
            bruto(ds, "dDesemb_I23", i.dDesemb);
            bruto(ds, "tpViaTransp_I23a", i.tpViaTransp);
            bruto(ds, "tpIntermedio_I23c", i.tpIntermedio);
            bruto(ds, "cExportador_I24", i.cExportador);
            bruto(ds, "nAdicao_I26", i.nAdicao);
            bruto(ds, "nSeqAdic_I27", i.nSeqAdic);
            bruto(ds, "cFabricante_I28", i.cFabricante);
            // Only the exact text "0.00" is dropped; a blank discount is still written.
            if (i.vDescDI.texto() != QLatin1String("0.00"))
                bruto(ds, "vDescDI_I29", i.vDescDI);
        }

        contribuicao(ds, {"CST_Q06", "vBC_Q07", "pPIS_Q08", "vPIS_Q09", "qBCProd_Q10", "vAliqProd_Q11"},
                     i.CSTPIS, i.vBCPIS, i.pPIS, i.vPIS, i.qBCProdPIS, i.vAliqProdPIS);
        // The positions match those for PIS, but COFINS numbers its value after the quantity pair:
        // S11 against S09 and S10.
        contribuicao(ds, {"CST_S06", "vBC_S07", "pCOFINS_S08", "vCOFINS_S11", "qBCProd_S09", "vAliqProd_S10"},
                     i.CSTCOFINS, i.vBCCOFINS, i.pCOFINS, i.vCOFINS, i.qBCProdCOFINS, i.vAliqProdCOFINS);

        // The sharing of ICMS between the two states hangs on pICMSInterPart; when it is blank,
        // all eight fields are left out.
        if (!vazio(i.pICMSInterPart)) {
            bruto(ds, "vBCUFDest_NA03", i.vBCUFDest);
            bruto(ds, "pFCPUFDest_NA05", i.pFCPUFDest);
            bruto(ds, "pICMSUFDest_NA07", i.pICMSUFDest);
            bruto(ds, "pICMSInter_NA09", i.pICMSInter);
            bruto(ds, "pICMSInterPart_NA11", i.pICMSInterPart);
            bruto(ds, "vICMSUFDest_NA15", i.vICMSUFDest);
            bruto(ds, "vFCPUFDest_NA13", i.vFCPUFDest);
            bruto(ds, "vICMSUFRemet_NA17", i.vICMSUFRemet);
        }
        ds.salvarItem();
    }
}

// Copies the invoice totals as given. They are not summed from the items, so they must already
// agree with them.
void DadosTotalizadores(NfeDataSets& ds, const TKvNFe& nfe)
{
    const TNFeDadosTotalizadores& t = nfe.Totalizadores;
    bruto(ds, "vBC_W03", t.vBC);
    bruto(ds, "vICMS_W04", t.vICMS);
    bruto(ds, "vBCST_W05", t.vBCST);
    bruto(ds, "vST_W06", t.vST);
    bruto(ds, "vProd_W07", t.vProd);
    bruto(ds, "vFrete_W08", t.vFrete);
    bruto(ds, "vSeg_W09", t.vSeg);
    bruto(ds, "vDesc_W10", t.vDesc);
    bruto(ds, "vII_W11", t.vII);
    bruto(ds, "vIPI_W12", t.vIPI);
    bruto(ds, "vPIS_W13", t.vPIS);
    bruto(ds, "vCOFINS_W14", t.vCOFINS);
    bruto(ds, "vOutro_W15", t.vOutro);
    bruto(ds, "vNF_W16", t.vNF);
    bruto(ds, "vTotTrib_W16a", t.vTotTrib);
    bruto(ds, "vFCPUFDest_W04c", t.vFCPUFDest);
    bruto(ds, "vICMSUFDest_W04e", t.vICMSUFDest);
    bruto(ds, "vICMSUFRemet_W04g", t.vICMSUFRemet);
    if (nfe.DadosNF.versao.texto() != QLatin1String("2.00"))
        bruto(ds, "vICMSDeson_W04a", t.vICMSDeson);
    // Layout 4.00 requires these four totals even at zero, so an empty one becomes "0.00" and a
    // filled one passes unchanged.
    const auto zero = [](const QString& v) { return v.isEmpty() ? QStringLiteral("0.00") : v; };
    bruto(ds, "vFCP_W04h", zero(t.vFCP));
    bruto(ds, "vFCPST_W06a", zero(t.vFCPST));
    bruto(ds, "vFCPSTRet_W06b", zero(t.vFCPSTRet));
    bruto(ds, "vIPIDevol_W12a", zero(t.vIPIDevol));
    // The service totals go as one block once vServ or vISS is filled. The test is for empty text,
    // so "0.00" counts as filled.
    if (!t.vServ.isEmpty() || !t.vISS.isEmpty()) {
        bruto(ds, "vServ_W18", t.vServ);
        bruto(ds, "vBC_W19", t.vBCISS);
        bruto(ds, "vISS_W20", t.vISS);
        bruto(ds, "vPIS_W21", t.vPISServ);
        bruto(ds, "vCOFINS_W22", t.vCOFINSServ);
        bruto(ds, "dCompet_W22a", t.dCompet);
    }
}

// One carrier, one vehicle and one line of volumes per invoice, so there is no row to open. UF_X10
// is the carrier's state, uf_X20 the vehicle's.
void DadosTransporte(NfeDataSets& ds, const TKvNFe& nfe)
{
    const TNFeDadosTransporte& t = nfe.Transporte;
    bruto(ds, "modFrete_X02", t.modFrete);
    bruto(ds, "CNPJ_X04", t.CNPJ);
    bruto(ds, "CPF_X05", t.CPF);
    bruto(ds, "xNome_X06", t.xNome);
    bruto(ds, "IE_X07", t.IE);
    bruto(ds, "xEnder_X08", t.xEnder);
    bruto(ds, "xMun_X09", t.xMun);
    bruto(ds, "UF_X10", t.UF);
    bruto(ds, "placa_X19", t.placa);
    bruto(ds, "uf_X20", t.UFVeic);
    bruto(ds, "rntc_X21", t.RNTC);
    bruto(ds, "qVol_X27", t.qVol);
    bruto(ds, "esp_X28", t.esp);
    bruto(ds, "marca_X29", t.marca);
    bruto(ds, "nVol_X30", t.nVol);
    bruto(ds, "pesoL_X31", t.pesoL);
    bruto(ds, "pesoB_X32", t.pesoB);
}

void DadosAdicionais(NfeDataSets& ds, const TKvNFe& nfe)
{
    // Both free texts go as typed, outer blanks included, since bruto does not trim.
    bruto(ds, "infAdFisco_Z02", nfe.Adicionais.infAdFisco);
    bruto(ds, "infCpl_Z03", nfe.Adicionais.infCpl);
}

void DadosCobranca(NfeDataSets& ds, const TKvNFe& nfe)
{
    if (nfe.CobrancaCount() == 0)
        return;
    // The invoice-level amounts come from the first title. The loop then starts at 0 again, so
    // that title is also an instalment: three titles give one nFat and three duplicates.
    const TNFeDadosCobranca& f = *nfe.Cobranca(0);
    bruto(ds, "nFat_Y03", f.nFat);
    bruto(ds, "vOrig_Y04", f.vOrig);
    bruto(ds, "vDesc_Y05", f.vDesc);
    bruto(ds, "vLiq_Y06", f.vLiq);
    for (int k = 0; k < nfe.CobrancaCount(); ++k) {
        const TNFeDadosCobranca& c = *nfe.Cobranca(k);
        ds.novaDuplicata();
        bruto(ds, "nDup_Y08", c.nDup);
        bruto(ds, "dVenc_Y09", c.dVenc);
        bruto(ds, "vDup_Y10", c.vDup);
        ds.salvarDuplicata();
    }
}

// Works out the amount first, then the kind. With vPag blank and vNF "150.00" it sends 150.00;
// with vPag "0.00" it sends kind 90 and 0.00, because the invoice total stands in only for a
// blank.
void DadosPagamento(NfeDataSets& ds, const TKvNFe& nfe)
{
    const QString indPag = nfe.DadosNF.indPag.trimmed();
    // The group takes just 0 (at sight) and 1 (on term); other values leave the field unset.
    if (indPag == QLatin1String("0") || indPag == QLatin1String("1"))
        bruto(ds, "indPag_YA01b", indPag);
    QString valor = nfe.DadosNF.vPag.trimmed();
    if (valor.isEmpty())
        valor = nfe.Totalizadores.vNF.trimmed();
    const bool nadaDevido = valor.isEmpty() || valor.toDouble() == 0;
    if (nadaDevido) {
        bruto(ds, "tPag_YA02", QStringLiteral("90"));
        bruto(ds, "vPag_YA03", QStringLiteral("0.00"));
    } else {
        QString tipo = nfe.DadosNF.tPag.trimmed();
        if (tipo.isEmpty())
            tipo = QStringLiteral("99");
        bruto(ds, "tPag_YA02", tipo);
        // "Others" must say what they are, or the authority refuses the lot.
        if (tipo == QLatin1String("99"))
            bruto(ds, "xPag_YA02a",
                  nfe.DadosNF.xPag.trimmed().isEmpty() ? QStringLiteral("Outros")
                                                       : nfe.DadosNF.xPag.trimmed());
        bruto(ds, "vPag_YA03", valor);
    }
}

// DadosNF and Emitente must be complete beforehand, since several groups read them: the state for
// the emission type, CRT for the item taxes, the version for dates and totals.
void preencherDataSets(NfeDataSets& ds, const TKvNFe& nfe)
{
    ds.ValidaRegrasNegocio = false;
    ds.novaNFe();
    DadosDoNFe(ds, nfe);
    DadosDoEmitente(ds, nfe);
    DadosDoDestinatario(ds, nfe);
    DadosDoItem(ds, nfe);
    DadosTotalizadores(ds, nfe);
    DadosTransporte(ds, nfe);
    DadosAdicionais(ds, nfe);
    // The instalments go whenever titles are linked, whatever payment form
    // the invoice names: the recipient's copy must show what is owed.
    DadosCobranca(ds, nfe);
    DadosPagamento(ds, nfe);
    ds.salvar();
}

}  // namespace kv::nfe
