#pragma once

#include "nfe/NfeCampo.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace kv::nfe {

// The parts of one NF-e in memory. Every input field is text already in the
// form the XML takes (a point as decimal separator, dates as the generation
// form writes them); an empty text means "not informed". Fields of type
// NfeCampo check their value on assignment; plain QString fields have no
// setter rule and are assigned directly.

using R = NfeCampo::Regra;

// Identification (group B).
struct TNFeDadosNF {
    NfeCampo Id, versao;
    NfeCampo cUF{R::Obrigatorio, u"Código do município do emitente vazio"};
    NfeCampo cNF{R::Obrigatorio, u"Campo da Nota Fiscal vazio"};
    NfeCampo natOp{R::Obrigatorio, u"Descrição da natureza de operação vazia"};
    NfeCampo indPag{R::Obrigatorio, u"Indicador de forma de pagamento (a vista ou a prazo) vazio"};
    NfeCampo mod;
    NfeCampo serie{R::Obrigatorio, u"Série da nota fiscal"};
    NfeCampo nNF{R::Obrigatorio, u"Número da nota fiscal vazio"};
    QString dEmi, dSaiEnt;  // version "2.00" only; no caller fills them
    NfeCampo tpNF;
    NfeCampo cMunFG{R::Obrigatorio, u"Código do Município vazio"};
    NfeCampo tpImp, tpEmis, cDV, tpAmb, finNFe, procEmi, verProc, dhCont, xJust;
    NfeCampo dhEmi{R::Obrigatorio, u"Data de emissão da nota fiscal vazia"};
    NfeCampo dhSaiEnt, idDest, indFinal, indPres;
    // The payment group of layout 4.00: the kind of the payment form
    // (FORMAPAGTO.FO_NFE_TPAG) and the amount paid; "90" when nothing is due.
    // A kind "99" (others) goes with its description xPag ("Outros" when
    // none is given), which the authority requires.
    QString tPag, vPag, xPag;
};

// Issuer (group C).
struct TNFeDadosEmitente {
    NfeCampo CNPJ{R::Obrigatorio, u"CNPJ Emitente vazio"};
    NfeCampo xNome{R::Obrigatorio, u"Nome do Emitente vazio"};
    NfeCampo xFant{R::Obrigatorio, u"Nome Fantasia do Emitente vazio"};
    NfeCampo xLgr{R::Obrigatorio, u"Logradouro do Emitente vazio"};
    NfeCampo nro{R::Obrigatorio, u"Número do Emitente vazio"};
    NfeCampo xCpl;
    NfeCampo xBairro{R::Obrigatorio, u"Bairro do Emitente vazio"};
    NfeCampo cMun{R::Obrigatorio, u"Codigo Município do Emitente vazio"};
    NfeCampo xMun{R::Obrigatorio, u"Município do Emitente vazio"};
    NfeCampo UF{R::Obrigatorio, u"UF do Emitente vazio"};
    NfeCampo CEP{R::OitoDigitos, u"CEP Emitente vazio", u"CEP Emitente inválido"};
    NfeCampo cPais{R::Obrigatorio, u"Código do País do Emitente vazio"};
    NfeCampo xPais{R::Obrigatorio, u"País do Emitente vazio"};
    NfeCampo fone{R::Obrigatorio, u"Fone do Emitente vazio"};
    NfeCampo IE{R::Obrigatorio, u"IE do Emitente vazio"};
    NfeCampo IEST, CRT;
    QString IM;  // municipal registration, stated when the invoice has services
};

// Recipient (group E).
struct TNFeDadosDoDestinatario {
    NfeCampo CNPJCPF;
    NfeCampo xNome{R::Obrigatorio, u"Nome do Destinatário vazio"};
    NfeCampo xLgr{R::Obrigatorio, u"Endereço do Destinatário vazio"};
    NfeCampo nro{R::Obrigatorio, u"Número do Destinatário vazio"};
    NfeCampo xCpl;
    NfeCampo xBairro{R::Obrigatorio, u"Bairro do Destinatário vazio"};
    NfeCampo cMun{R::Obrigatorio, u"Código do município do destinatário vazio"};
    NfeCampo xMun{R::Obrigatorio, u"Município do Destinatário vazio"};
    NfeCampo UF{R::Obrigatorio, u"UF do Destinatário vazio"};
    NfeCampo CEP{R::OitoDigitos, u"CEP do Destinatário vazio", u"CEP Destinatário inválido"};
    NfeCampo cPais{R::Obrigatorio, u"Código do País Destinatário vazio"};
    NfeCampo xPais{R::Obrigatorio, u"País do Destinatário vazio"};
    NfeCampo fone, IE, email, indIEDest;
};

// Totals (group W).
struct TNFeDadosTotalizadores {
    NfeCampo vBC, vICMS, vBCST, vST, vProd, vFrete, vSeg, vDesc, vII, vIPI, vPIS, vCOFINS, vOutro, vNF,
        vICMSDeson, vTotTrib;
    QString vFCPUFDest, vICMSUFDest, vICMSUFRemet;
    // Totals of layout 4.00 the invoice does not compute; "0.00" when empty.
    QString vFCP, vFCPST, vFCPSTRet, vIPIDevol;
    // The ISSQN totals of the service items (ISSQNtot), empty without
    // services; the date the services were rendered (dCompet).
    QString vServ, vBCISS, vISS, vPISServ, vCOFINSServ, dCompet;
};

// Transport (group X).
struct TNFeDadosTransporte {
    NfeCampo modFrete{R::Obrigatorio, u"Modalidade do Frete vazio"};
    NfeCampo CNPJ, CPF, xNome, IE, xEnder, xMun, UF, placa, UFVeic, RNTC, qVol, esp, marca, nVol, pesoL,
        pesoB;
};

// Additional information (group Z).
struct TNFeDadosAdicionais {
    NfeCampo infAdFisco, infCpl;
};

// One item (groups H, I, N, NA, O, P, Q, S, M).
struct TNFeDadosDoItem {
    NfeCampo nItem;
    NfeCampo cProd{R::Obrigatorio, u"Código do Item vazio"};
    NfeCampo cEAN;
    NfeCampo xProd{R::Obrigatorio, u"Descrição do Item vazio"};
    NfeCampo NCM{R::Ncm, u"NCM do Item vazio", u"NCM do Item inválido"};
    NfeCampo CEST, CFOP;
    NfeCampo uCom{R::Obrigatorio, u"Unidade do Item vazio"};
    NfeCampo qCom, vUnCom, vProd, cEANTrib;
    NfeCampo uTrib{R::Obrigatorio, u"Unidade do Item vazio"};
    NfeCampo qTrib, vUnTrib, vFrete, vSeg, vDesc;
    NfeCampo vOutro{R::ValorNaoZero};
    NfeCampo indTot;
    QString xPed, nItemPed;
    // Import declaration and its addition.
    NfeCampo nDI, dDI, xLocDesemb, UFDesemb, dDesemb, cExportador, nAdicao, nSeqAdic, cFabricante, vDescDI;
    // The transport way and intermediation of the import, which layout 4.00 requires.
    QString tpViaTransp, tpIntermedio;
    // ICMS.
    NfeCampo orig{R::Obrigatorio, u"Origem do Item vazio"};
    NfeCampo CST{R::Obrigatorio, u"Tributação do Item vazio"};
    NfeCampo CSOSN{R::Obrigatorio, u"Tributação do Item vazio"};
    NfeCampo modBC, pRedBC, vBC, pICMS;
    NfeCampo vICMSOp{R::ZeroSeVazio};
    NfeCampo vICMSDif{R::ZeroSeVazio};
    NfeCampo vICMS, modBCST, pMVAST, pRedBCST, vBCST, pICMSST, vICMSST, vBCSTRet, vICMSSTRet, pCredSN,
        vCredICMSSN;
    // The rate the final consumer bore on ICMS withheld before (layout 4.00),
    // and the substitute's own ICMS within the ICMS withheld.
    QString pST, vICMSSubstituto;
    // ICMS shared with the destination state.
    QString vBCUFDest, pFCPUFDest, pICMSUFDest, pICMSInter, pICMSInterPart, vFCPUFDest, vICMSUFDest,
        vICMSUFRemet;
    // IPI.
    NfeCampo cEnq, CSTIPI, vBCIPI, pIPI, vIPI;
    // Import tax.
    NfeCampo vBCII, vDespAdu, vII, vIOF;
    // PIS and COFINS.
    NfeCampo CSTPIS, vBCPIS, pPIS, vPIS, qBCProdPIS, vAliqProdPIS;
    NfeCampo CSTCOFINS, vBCCOFINS, pCOFINS, vCOFINS, qBCProdCOFINS, vAliqProdCOFINS;
    NfeCampo vTotTrib;
    // ISSQN of a service item, which then has no ICMS group: base, rate,
    // value, municipality of the taxable event, service list item ("NN.NN"),
    // whether the ISS is due (indISS) and the tax incentive (indIncentivo).
    QString vBCISSQN, vAliqISSQN, vISSQN, cMunFGISSQN, cListServ, indISS, indIncentivo;
    bool servico() const { return !cListServ.isEmpty(); }
};

// One instalment; the first of the list also carries the invoice (fatura).
struct TNFeDadosCobranca {
    NfeCampo nFat, vOrig, vDesc, vLiq, nDup, dVenc, vDup;
};

// One referenced document.
struct TNFeDadosNRef {
    NfeCampo refNFe;
    QString cUF, AAMM, CNPJ, mod, serie, nNF;  // a referenced paper invoice; no caller fills them
    NfeCampo modECF, nECF, nCOO;
};

// What the last web-service operation gave back.
struct TNFeRetorno {
    QString XML;
    QString XMLLog;
    QString NFeId;
    QString Recibo;
    QString Protocolo;
    QString Status;
    QString XMLRetorno;
    QString Lote;
    QString NomeArqEnvio;
    QString Mensagem;
    QString DataHoraRecebimento;
};

// The correction-letter event being sent.
struct TNFeCartaCorrecao {
    QString idLote;
    QString Id;
    QString cOrgao;
    QString CNPJCPF;
    QString chNFe;
    QDateTime dhEvento;
    QString tpEvento = QStringLiteral("110110");
    QString nSeqEvento;
    QString verEvento;
    QString descEvento = QString::fromUtf16(u"Carta de Correção");
    QString xCorrecao;
    QString StatusDescricao;
    QDateTime StatusData;
};

// One NF-e: its eight parts and its three lists, which own what is added.
class TKvNFe {
public:
    TKvNFe() = default;
    TKvNFe(const TKvNFe&) = delete;
    TKvNFe& operator=(const TKvNFe&) = delete;

    TNFeDadosNF DadosNF;
    TNFeDadosEmitente Emitente;
    TNFeDadosDoDestinatario Destinatario;
    TNFeDadosTotalizadores Totalizadores;
    TNFeDadosTransporte Transporte;
    TNFeDadosAdicionais Adicionais;
    TNFeRetorno Retorno;
    TNFeCartaCorrecao CartaCorrecao;

    // A missing object is ignored; otherwise it goes to the end of its list.
    void AddItem(std::unique_ptr<TNFeDadosDoItem> item);
    void AddCobranca(std::unique_ptr<TNFeDadosCobranca> cobranca);
    void AddNRef(std::unique_ptr<TNFeDadosNRef> nref);

    int ItemCount() const { return int(itens_.size()); }
    int CobrancaCount() const { return int(cobrancas_.size()); }
    int NRefCount() const { return int(nrefs_.size()); }

    // The entry at a zero-based index; none outside the list.
    TNFeDadosDoItem* Item(int indice) const;
    TNFeDadosCobranca* Cobranca(int indice) const;
    TNFeDadosNRef* NRef(int indice) const;

private:
    std::vector<std::unique_ptr<TNFeDadosDoItem>> itens_;
    std::vector<std::unique_ptr<TNFeDadosCobranca>> cobrancas_;
    std::vector<std::unique_ptr<TNFeDadosNRef>> nrefs_;
};

}  // namespace kv::nfe
