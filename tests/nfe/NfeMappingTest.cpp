/*
 * Takes a table of invoices from the invoice object through the data sets to signed XML. Every
 * case starts from a fresh valid document, changes it, and states which fields the data sets must
 * hold or lack and which pieces the XML must contain. The XML also has to pass the schema and the
 * signature check. Data sets and XML are judged apart because they can differ: a zero freight is
 * held in the first and left out of the second. A last test covers names the data sets do not
 * know.
 */
#include "NfeTestSupport.h"

#include "nfe/NfeDataSets.h"
#include "nfe/NfeExceptions.h"
#include "nfe/NfeMapping.h"
#include "nfe/NfeSigner.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kv::nfe::test {
namespace {

// Says which record an expectation is read from: the invoice header for NFe, the first item for
// Item.
enum class Onde { NFe, Item, Duplicatas };

// One expected field. Absent and empty are different results: an empty optional demands that the
// record has no such field, while an empty text would demand a field without content.
struct Esperado {
    Onde onde;
    const char* campo;
    std::optional<QString> valor;  // none: the field is not sent
};

// One row of the table. mudar is given a document of its own, so rows do not affect each other and
// their order is free.
struct Caso {
    const char* nome;
    std::function<void(TKvNFe&)> mudar;
    std::vector<Esperado> esperado;
    std::vector<QString> noXml;  // pieces the signed XML holds
};

// In homologation this text goes out as the recipient's name in place of the real one; the
// production CNPJ row shows the real name.
const QString kHomologacao = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
const auto nada = std::nullopt;

// Switches the document to production, where the recipient's own name and document number are
// sent.
void producao(TKvNFe& n)
{
    n.DadosNF.tpAmb = "1";
}

// Turns the recipient into a foreign one. The fields belong together: state EX, municipality
// 9999999, destination 3 and a CFOP beginning with 7. Changing only some of them would describe a
// contradictory operation.
void exterior(TKvNFe& n)
{
    n.Destinatario.UF = "EX";
    n.Destinatario.cMun = "9999999";
    n.Destinatario.xMun = "EXTERIOR";
    n.Destinatario.cPais = "1600";
    n.Destinatario.xPais = "CHINA";
    n.Destinatario.CEP = "00000000";
    n.DadosNF.idDest = "3";
    n.Item(0)->CFOP = "7102";
}

// Moves the issuer to the Simples Nacional regime, in which the item's ICMS is told by a CSOSN and
// no longer by a CST.
void simples(TKvNFe& n)
{
    n.Emitente.CRT = "1";
    n.Item(0)->CSOSN = "101";
}

TEST(NfeMapping, FieldsSentAndTheirXmlAcceptedBySchemaAndSignature)
{
    // Recipient rows turn on the state registration: a number is sent with indicator 1, ISENTO
    // gives 2 and an empty one gives 9, both without the IE field. An issuer's ISENTO is missing
    // from the data sets and yet written in the XML. Abroad, homologation sends a fixed CNPJ,
    // while production sends neither CNPJ nor CPF but an empty idEstrangeiro. In the payment rows
    // an indPag of 2 is dropped and goes with tPag 15, and an amount of 0.00 gives tPag 90.
    const std::vector<Caso> casos = {
        {"homologation abroad", exterior,
         {{Onde::NFe, "CNPJ_E02", "99999999000191"}, {Onde::NFe, "xNome_E04", kHomologacao},
          {Onde::NFe, "IE_E17", nada}, {Onde::NFe, "indIEDest_E16a", "9"}},
         {"<CNPJ>99999999000191</CNPJ>"}},
        {"production abroad", [](TKvNFe& n) { producao(n); exterior(n); n.Destinatario.IE = ""; },
         {{Onde::NFe, "CNPJ_E02", nada}, {Onde::NFe, "CPF_E03", nada}},
         {"<idEstrangeiro/>"}},
        {"production CPF", [](TKvNFe& n) { producao(n); n.Destinatario.CNPJCPF = "12345678909"; n.Destinatario.IE = ""; },
         {{Onde::NFe, "CPF_E03", "12345678909"}, {Onde::NFe, "CNPJ_E02", nada}, {Onde::NFe, "indIEDest_E16a", "9"}},
         {"<CPF>12345678909</CPF>"}},
        {"production CNPJ", producao,
         {{Onde::NFe, "CNPJ_E02", "98765432000198"}, {Onde::NFe, "CPF_E03", nada},
          {Onde::NFe, "IE_E17", "999888777666"}, {Onde::NFe, "indIEDest_E16a", "1"}},
         {"<xNome>CLIENTE EXEMPLO S.A.</xNome>"}},
        {"production recipient ISENTO", [](TKvNFe& n) { producao(n); n.Destinatario.IE = "ISENTO"; },
         {{Onde::NFe, "IE_E17", nada}, {Onde::NFe, "indIEDest_E16a", "2"}},
         {"<indIEDest>2</indIEDest>"}},
        {"production recipient without IE", [](TKvNFe& n) { producao(n); n.Destinatario.IE = ""; },
         {{Onde::NFe, "IE_E17", nada}, {Onde::NFe, "indIEDest_E16a", "9"}},
         {"<indIEDest>9</indIEDest>"}},
        {"issuer ISENTO", [](TKvNFe& n) { n.Emitente.IE = "ISENTO"; },
         {{Onde::NFe, "IE_C17", nada}},
         {"<IE>ISENTO</IE>"}},
        {"CST 00", [](TKvNFe&) {},
         {{Onde::Item, "CST_N12", "00"}, {Onde::Item, "modBC_N13", "3"}, {Onde::Item, "vBC_N15", "100.00"},
          {Onde::Item, "pICMS_N16", "18.00"}, {Onde::Item, "vICMS_N17", "18.00"}},
         {"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>"}},
        {"CST 41", [](TKvNFe& n) { n.Item(0)->CST = "41"; },
         {{Onde::Item, "orig_N11", "0"}, {Onde::Item, "CST_N12", "41"}, {Onde::Item, "modBC_N13", nada},
          {Onde::Item, "vBC_N15", nada}, {Onde::Item, "vICMS_N17", nada}},
         {"<ICMS40><orig>0</orig><CST>41</CST></ICMS40>"}},
        {"CSOSN 101 without credit", [](TKvNFe& n) { simples(n); n.Item(0)->pCredSN = "0.00"; },
         {{Onde::Item, "CSOSN_N12a", "101"}, {Onde::Item, "pCredSN_N29", nada}, {Onde::Item, "CST_N12", nada}},
         {"<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN>"}},
        {"CSOSN 101 with credit", [](TKvNFe& n) { simples(n); n.Item(0)->pCredSN = "1.25"; n.Item(0)->vCredICMSSN = "1.25"; },
         {{Onde::Item, "pCredSN_N29", "1.25"}, {Onde::Item, "vCredICMSSN_N30", "1.25"}},
         {"<pCredSN>1.25</pCredSN>"}},
        {"PIS 99", [](TKvNFe& n) {
             TNFeDadosDoItem& i = *n.Item(0);
             // The data sets take both ways of charging, by value and by quantity, but the schema
             // allows only one in PISOutr. The XML goes by value: 1.65% of 100.00 gives 1.65.
             i.CSTPIS = "99"; i.qBCProdPIS = "10.0000"; i.vAliqProdPIS = "0.1000";
         },
         {{Onde::Item, "vBC_Q07", "100.00"}, {Onde::Item, "pPIS_Q08", "1.65"}, {Onde::Item, "vPIS_Q09", "1.65"},
          {Onde::Item, "qBCProd_Q10", "10.0000"}, {Onde::Item, "vAliqProd_Q11", "0.1000"}},
         {"<PISOutr><CST>99</CST><vBC>100.00</vBC>"}},
        {"PIS 07", [](TKvNFe& n) { n.Item(0)->CSTPIS = "07"; },
         {{Onde::Item, "CST_Q06", "07"}, {Onde::Item, "vBC_Q07", nada}, {Onde::Item, "pPIS_Q08", nada},
          {Onde::Item, "vPIS_Q09", nada}},
         {"<PISNT><CST>07</CST></PISNT>"}},
        {"vFrete empty", [](TKvNFe& n) { n.Item(0)->vFrete = ""; }, {{Onde::Item, "vFrete_I15", nada}}, {}},
        // The data sets take the zero; the layout has no room for it in an item.
        {"vFrete 0.00", [](TKvNFe& n) { n.Item(0)->vFrete = "0.00"; }, {{Onde::Item, "vFrete_I15", "0.00"}},
         {"<vUnTrib>10.0000000000</vUnTrib><indTot>"}},
        {"vFrete 15.50", [](TKvNFe& n) { n.Item(0)->vFrete = "15.50"; }, {{Onde::Item, "vFrete_I15", "15.50"}},
         {"<vFrete>15.50</vFrete><indTot>"}},
        {"indPag 2", [](TKvNFe& n) { n.DadosNF.indPag = "2"; },
         {{Onde::NFe, "indPag_YA01b", nada}, {Onde::NFe, "tPag_YA02", "15"}},
         {"<pag><detPag><tPag>15</tPag><vPag>100.00</vPag></detPag></pag>"}},
        {"nothing due", [](TKvNFe& n) { n.DadosNF.indPag = "0"; n.DadosNF.vPag = "0.00"; },
         {{Onde::NFe, "indPag_YA01b", "0"}, {Onde::NFe, "tPag_YA02", "90"}, {Onde::NFe, "vPag_YA03", "0.00"}},
         {"<detPag><indPag>0</indPag><tPag>90</tPag><vPag>0.00</vPag></detPag>"}},
        {"tpEmis 1", [](TKvNFe& n) { n.DadosNF.dhCont = "2024-09-05T09:00:00-03:00"; n.DadosNF.xJust = "Sem internet no escritorio"; },
         {{Onde::NFe, "tpEmis_B22", "1"}, {Onde::NFe, "dhCont_B28", nada}, {Onde::NFe, "xJust_B29", nada}},
         {"<tpEmis>1</tpEmis>"}},
        {"SCAN chosen in SP", [](TKvNFe& n) {
             // Type 3 is only what the user chose. SP is served by the national virtual authority,
             // so 6 is sent, and the series stays 1. Unlike the tpEmis 1 row, date and
             // justification are kept.
             n.DadosNF.tpEmis = "3";
             n.DadosNF.dhCont = "2024-09-05T09:00:00-03:00";
             n.DadosNF.xJust = "Autorizador fora do ar ha mais de uma hora";
         },
         {{Onde::NFe, "tpEmis_B22", "6"}, {Onde::NFe, "serie_B07", "1"},
          {Onde::NFe, "dhCont_B28", "2024-09-05T09:00:00-03:00"}},
         {"<tpEmis>6</tpEmis>", "<xJust>Autorizador fora do ar ha mais de uma hora</xJust>"}},
        {"SCAN chosen in AM", [](TKvNFe& n) {
             n.DadosNF.tpEmis = "3";
             // State code and abbreviation change together. AM is served by the other virtual
             // authority, so the same choice of 3 becomes 7 here.
             n.DadosNF.cUF = "13";
             n.Emitente.UF = "AM";
             n.DadosNF.dhCont = "2024-09-05T09:00:00-04:00";
             n.DadosNF.xJust = "Autorizador fora do ar ha mais de uma hora";
         },
         {{Onde::NFe, "tpEmis_B22", "7"}},
         {"<tpEmis>7</tpEmis>"}},
    };

    const registries::ChaveCertificado chave = chaveDeTeste();
    // Without a key no row could be signed, so the test stops here instead of failing once for
    // each row.
    ASSERT_FALSE(chave.chavePem.isEmpty());
    for (const Caso& c : casos) {
        // Adds the row's name to each failure below, as all rows share the same assertions.
        SCOPED_TRACE(c.nome);
        auto nfe = documentoValido();
        c.mudar(*nfe);
        NfeDataSets ds;
        preencherDataSets(ds, *nfe);
        for (const Esperado& e : c.esperado) {
            const NfeDataSets::Registro& r = e.onde == Onde::NFe ? ds.nfe() : ds.itens().at(0);
            const QString nome = QLatin1String(e.campo);
            // The default text makes a missing field fail visibly as <absent>, so it cannot be
            // mistaken for an empty one.
            if (e.valor)
                EXPECT_EQ(r.value(nome, QStringLiteral("<absent>")), *e.valor) << e.campo;
            else
                EXPECT_FALSE(r.contains(nome)) << e.campo << " = " << r.value(nome).toStdString();
        }
        // Linked titles are billed whatever the payment form says.
        if (QString(c.nome) == QLatin1String("indPag 2")) {
            // The document must have titles to begin with, or the equality on the next line would
            // also hold for 0 and 0.
            EXPECT_GT(nfe->CobrancaCount(), 0);
            EXPECT_EQ(ds.duplicatas().size(), nfe->CobrancaCount());
            EXPECT_TRUE(ds.nfe().contains(QStringLiteral("nFat_Y03")));
        }
        // Signing comes before the schema check because the schema requires the Signature element
        // next to infNFe.
        const QString xml = NfeSigner::assinar(ds.LoteNFe, QStringLiteral("infNFe"), chave);
        // The validator's messages are compared with an empty text, so a failure prints the schema
        // errors themselves.
        EXPECT_EQ(errosDeEsquema(xml, QStringLiteral("nfe_v4.00.xsd")).toStdString(), "");
        EXPECT_TRUE(assinaturaConfere(xml, QStringLiteral("infNFe")));
        for (const QString& pedaco : c.noXml)
            EXPECT_TRUE(xml.contains(pedaco)) << pedaco.toStdString();
    }
}

TEST(NfeMapping, UnknownFieldNamesAreRefused)
{
    NfeDataSets ds;
    // The number after the underscore is part of the name: cUF with another number is refused like
    // any unknown field. A mistyped name therefore raises an error and does not silently drop a
    // value from the invoice.
    EXPECT_THROW(ds.setCampo(QStringLiteral("cUF_B99"), QStringLiteral("35")), NfeError);
    // Groups are checked by name in the same way as fields.
    EXPECT_THROW(ds.novoGrupo(QStringLiteral("Reboque")), NfeError);
}

}  // namespace
}  // namespace kv::nfe::test
