#include "NfeGeracaoFixture.h"
#include "NfeTestSupport.h"

#include "db/UnitOfWork.h"
#include "invoicing/ReferenciasNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "nfe/NfeDocumentBuild.h"
#include "nfe/NfeTextForms.h"
#include "registries/forms/TfrmCadFormaPagto.h"
#include "support/FormDriving.h"
#include "users/Rights.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>

namespace kv::nfe::test {
namespace {

class DocumentBuildTest : public GeracaoTest {
protected:
    // Builds the document from the given records without signing or storing anything. `casas` is
    // the number of decimals for quantities and unit prices, and the fixed offset keeps the
    // expected times independent of the machine's time zone.
    std::unique_ptr<TKvNFe> montar(const NotaNfe& n, int casas = 2)
    {
        MontagemNfe m;
        m.fuso = QStringLiteral("-03:00");
        m.casasSaida = casas;
        return montarNfe(n, m);
    }
    // Opens the form, signs and reads the XML back from the invoice's row, so a test sees what was
    // stored. Whatever a test changes in the database must be changed before this call.
    QString xmlAssinado()
    {
        abrir();
        assinar();
        return coluna("NFE_XMLASSINADO");
    }
};

TEST_F(DocumentBuildTest, WithoutTitlesNothingIsDueAndNoBillingGoes)
{
    const QString xml = xmlAssinado();
    EXPECT_TRUE(xml.contains("<detPag><tPag>90</tPag><vPag>0.00</vPag></detPag>")) << qPrintable(xml);
    EXPECT_FALSE(xml.contains("<indPag>"));
    EXPECT_FALSE(xml.contains("<cobr>"));
    // An empty text means that the schema found no error. Comparing as std::string makes a failure
    // print the errors readably.
    EXPECT_EQ(errosDeEsquema(xml, "nfe_v4.00.xsd").toStdString(), "");
}

TEST_F(DocumentBuildTest, TitlesBecomeTheBillingWithTheItemsDiscount)
{
    // 4.004 and 1.004 add up to 5.008, which rounds to 5.01. The 5.00 expected below is the sum of
    // the two parts taken at two decimals each.
    exec("update NOTASAIDAITENS set IT_VLRDESCONTO = 4.004, IT_VLRDESCRATEIO = 1.004, IT_VLRSUBTOTAL = 95");
    exec("update NOTASAIDA set NF_VLRTOTALNF = 95");
    // The title due in November goes in first, so finding 123/1 at index 0 shows that the order
    // comes from the due date and not from the record number. The two titles of 47.50 make up the
    // invoice's 95.
    exec("insert into CLITITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, CFCODIGO, TI_DUPLICATA, TI_DTAVENCIMENTO, "
         "TI_VLRTITULO) values (1, '0001', 10, 1, '123/2', '2024-11-10', 47.50)");
    exec("insert into CLITITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, CFCODIGO, TI_DUPLICATA, TI_DTAVENCIMENTO, "
         "TI_VLRTITULO) values (2, '0001', 10, 1, '123/1', '2024-10-10', 47.50)");
    auto nfe = montar(lerNotaNfe(10));
    ASSERT_EQ(nfe->CobrancaCount(), 2);
    EXPECT_EQ(nfe->Cobranca(0)->nDup.texto(), "123/1");  // due order
    EXPECT_EQ(nfe->Cobranca(0)->dVenc.texto(), "2024-10-10");
    EXPECT_EQ(nfe->Cobranca(0)->vDup.texto(), "47.50");
    // The first instalment states the items' whole discount of 5.00, not a share of it.
    EXPECT_EQ(nfe->Cobranca(0)->vDesc.texto(), "5.00");
    EXPECT_EQ(nfe->Item(0)->vDesc.texto(), "5.00");
    // The product value stays gross at 100.00, although the stored subtotal is already net of the
    // discount at 95.
    EXPECT_EQ(nfe->Item(0)->vProd.texto(), "100.00");
    EXPECT_EQ(nfe->Totalizadores.vDesc.texto(), "5.00");
    EXPECT_EQ(nfe->DadosNF.indPag.texto(), "2");  // the payment form is not "1" or "2"

    // Without an "a prazo" payment form the linked titles still go as the
    // invoice's instalments.
    const QString xml = xmlAssinado();
    EXPECT_TRUE(xml.contains("<cobr><fat><nFat>")) << qPrintable(xml);
    // The expected text runs from the first dup to the closing cobr, so it also proves the order
    // and that no third instalment follows.
    EXPECT_TRUE(xml.contains("<dup><nDup>123/1</nDup><dVenc>2024-10-10</dVenc><vDup>47.50</vDup></dup>"
                             "<dup><nDup>123/2</nDup><dVenc>2024-11-10</dVenc><vDup>47.50</vDup></dup></cobr>"))
        << qPrintable(xml);
    EXPECT_EQ(errosDeEsquema(xml, "nfe_v4.00.xsd").toStdString(), "");
}

// Items of every ICMS situation of a normal issuer beside the invoice's CST 00
// item; one CST 60 item carries what was withheld before, the other nothing.
// Then the same company under the simplified regime issues an invoice of a
// CSOSN 101 item (a CSOSN belongs to that regime only, never beside a CST).
TEST_F(DocumentBuildTest, ItemsOfEveryIcmsSituationPassTheLayoutAndCarryTheWithheldValues)
{
    // Adds one item to invoice 10. `colunas` and `valores` are appended to the fixed lists, so
    // each must start with a comma or be empty, and they must match one to one. In `rt` the first
    // digit is the origin and the other two are the CST, so "060" gives orig 0 and CST 60.
    const auto item = [this](int numero, const char* rt, const char* colunas, const char* valores) {
        exec(QStringLiteral("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_TIPOPRODUTO, PR_REGISTRO, "
                            "IT_PRODUTO, IT_DESCRICAO, IT_UNIDADE, IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, "
                            "IT_VLRTOTAL, IT_RTICMS, IT_RTIPI, RTP_CODIGO_PIS, RTP_CODIGO_COFINS, NO_REGISTRO%1) "
                            "values (10, %2, 'P', 1, '000001', 'COMPUTADOR PORTATIL', 'UN', 1, 100, 100, 100, "
                            "'%3', '053', '07', '07', 1%4)")
                 .arg(QString::fromLatin1(colunas))
                 .arg(numero)
                 .arg(QString::fromLatin1(rt), QString::fromLatin1(valores)));
    };
    const char* const st = ", IT_VLRBASEICMS, IT_ALQICMS, IT_VLRICMS, IT_ALQIVA, IT_VLRBASESUBS, IT_ALQSUBSICMS, "
                           "IT_VLRICMSSUBS, IT_VLRRETIDA";
    // The values agree with each other: 100 plus a margin of 40 % is 140, 18 % of that is 25.20,
    // and less the item's own 18.00 it leaves 7.20 withheld.
    item(2, "010", st, ", 100, 18, 18, 40, 140, 18, 25.20, 7.20");
    // A 10 % reduction takes the base from 100 to 90, and 12 % of 90 is 10.80.
    item(3, "020", ", IT_VLRBASEICMS, IT_ALQICMS, IT_VLRICMS, IT_ALQREDICMS", ", 90, 12, 10.80, 10");
    item(4, "040", "", "");
    // 18 % of 138.60 is 24.948, stored as 24.95.
    item(5, "060", ", IT_VLRBASESUBS, IT_ALQSUBSICMS, IT_VLRICMSSUBS, IT_VLRRETIDA", ", 138.60, 18, 24.95, 7.13");
    // No tax columns are given here, so they stay unset in the row.
    item(6, "060", "", "");

    const QString xml = xmlAssinado();
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(errosDeEsquema(xml, "nfe_v4.00.xsd").toStdString(), "");
    for (const char* grupo : {"<ICMS00>", "<ICMS10>", "<ICMS20>", "<ICMS40>"})
        EXPECT_TRUE(xml.contains(QLatin1String(grupo))) << grupo;
    // Of the 24.95 on the ST base, 7.13 was withheld and 17.82 was the
    // substitute's own.
    EXPECT_TRUE(xml.contains("<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>138.60</vBCSTRet><pST>18.00</pST>"
                             "<vICMSSubstituto>17.82</vICMSSubstituto><vICMSSTRet>7.13</vICMSSTRet></ICMS60>"))
        << qPrintable(xml);
    // The item without stored values still sends all four elements, as 0.00, instead of leaving
    // them out.
    EXPECT_TRUE(xml.contains("<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.00</pST>"
                             "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60>"))
        << qPrintable(xml);

    // The authority takes it.
    const QString chaveAssinada = coluna("NFE_ID");
    // The replies are scripted before Enviar asks for them. The first hands out the receipt, and
    // the second answers for that receipt with the result for this invoice's key, which is why the
    // key is read beforehand.
    autoridade.script(kAutorizacao, kv::test::NfeAuthorityStandIn::retEnviNFe(103, kRecibo));
    autoridade.script(kRetorno, kv::test::NfeAuthorityStandIn::retConsReciNFe(kRecibo, 104, chaveAssinada, 100,
                                                                              "135240000012345"));
    geracao->Enviar();
    EXPECT_EQ(coluna("NFE_STATUS"), "A");

    // Invoice 124 of the simplified regime: a 101 item, its credit at 2,56 %.
    exec("update EMPRESAS set EM_CRT = 1 where CECODEMP = '0001'");
    exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_CODIGO_CRT) values (101, '101', "
         "'TRIBUTADA PELO SIMPLES COM PERMISSAO DE CREDITO', '0101')");
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_TIPO, NF_SERIE, NF_NUMERO, NF_TIPO_CLI_FOR, CFCODIGO, "
         "NO_REGISTRO, NF_DTAEMISSAO, NF_DTASAIDA, NF_FRETE, NF_VLRBASEICMS, NF_VLRICMS, NF_VLRTOTALNF) values "
         "(11, '0001', 'M', '1', 124, 'C', 1, 1, '2024-09-10 10:00:00', '2024-09-10 10:00:00', 'S', 0, 0, 100)");
    // For a 101 item the ICMS columns hold the credit: the rate 2.56 comes out as pCredSN, and
    // 2.56 % of the base of 100 comes out as vCredICMSSN, also 2.56.
    exec("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_TIPOPRODUTO, PR_REGISTRO, IT_PRODUTO, "
         "IT_DESCRICAO, IT_UNIDADE, IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_RTICMS, "
         "IT_VLRBASEICMS, IT_ALQICMS, IT_VLRICMS, IT_RTIPI, RTP_CODIGO_PIS, RTP_CODIGO_COFINS, NO_REGISTRO) "
         "values (11, 1, 'P', 1, '000001', 'COMPUTADOR PORTATIL', 'UN', 1, 100, 100, 100, '101', 100, 2.56, 2.56, "
         "'053', '07', '07', 1)");
    abrir(11);
    // The answer is set before Gerar runs, because a message box raised inside the call needs it
    // there and then.
    boxes_->reply(MessageButton::No);
    geracao->Gerar();
    const QString simples = coluna("NFE_XMLASSINADO", 11);
    ASSERT_FALSE(simples.isEmpty());
    EXPECT_EQ(errosDeEsquema(simples, "nfe_v4.00.xsd").toStdString(), "");
    EXPECT_TRUE(simples.contains("<CRT>1</CRT>")) << qPrintable(simples);
    EXPECT_TRUE(simples.contains("<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>2.56</pCredSN>"
                                 "<vCredICMSSN>2.56</vCredICMSSN></ICMSSN101>"))
        << qPrintable(simples);
    // The second invoice has its own key, so the authority's reply is scripted anew with it; a
    // reply for the first key would not concern this invoice.
    const QString chaveSimples = coluna("NFE_ID", 11);
    autoridade.script(kAutorizacao, kv::test::NfeAuthorityStandIn::retEnviNFe(103, kRecibo));
    autoridade.script(kRetorno, kv::test::NfeAuthorityStandIn::retConsReciNFe(kRecibo, 104, chaveSimples, 100,
                                                                              "135240000012346"));
    geracao->Enviar();
    EXPECT_EQ(coluna("NFE_STATUS", 11), "A");
}

TEST_F(DocumentBuildTest, RecipientAbroadAndCarrier)
{
    NotaNfe n = lerNotaNfe(10);
    // EX in the state field marks a recipient abroad. It leads to idDest 3, the fixed municipality
    // 9999999 EXTERIOR and an empty CNPJ or CPF, whatever the record holds for them.
    n.nota["CL_EST"] = "EX";
    n.nota["CODIGO_PAIS"] = "0132";
    n.nota["NOME_PAIS"] = "ARGENTINA";
    // The ampersand is replaced by a blank and the blanks around it stay, which gives the three
    // blanks in the expected name.
    n.nota["TR_NOME"] = "TRANSPORTES & CIA";
    n.nota["NF_PLACA"] = "ABC1234";
    n.nota["NF_VEICULOUF"] = "SP";
    n.nota["ANTT"] = "123";
    // Zero quantity and weights must come out as empty texts, not as "0" or "0.000".
    n.nota["NF_QUANTIDADE1"] = 0;
    n.nota["NF_PESOLIQ1"] = 0.0;
    n.nota["NF_PESOBRUTO1"] = 0.0;
    auto nfe = montar(n);
    EXPECT_EQ(nfe->DadosNF.idDest.texto(), "3");
    EXPECT_EQ(nfe->Destinatario.cMun.texto(), "9999999");
    EXPECT_EQ(nfe->Destinatario.xMun.texto(), "EXTERIOR");
    EXPECT_EQ(nfe->Destinatario.CNPJCPF.texto(), "");
    EXPECT_EQ(nfe->Destinatario.cPais.texto(), "0132");
    // A carrier without documents: its name alone.
    EXPECT_EQ(nfe->Transporte.xNome.texto(), "TRANSPORTES   CIA");
    // Plate, state and ANTT number were filled in above, yet they are held back because the
    // carrier has no document.
    EXPECT_EQ(nfe->Transporte.placa.texto(), "");
    EXPECT_EQ(nfe->Transporte.UFVeic.texto(), "");
    EXPECT_EQ(nfe->Transporte.RNTC.texto(), "");
    EXPECT_EQ(nfe->Transporte.qVol.texto(), "");
    EXPECT_EQ(nfe->Transporte.pesoL.texto(), "");
    EXPECT_EQ(nfe->Transporte.pesoB.texto(), "");
    // With a CNPJ the carrier's documents and the vehicle go.
    n.nota["TR_CNPJ"] = "11.222.333/0001-81";
    n.nota["NF_QUANTIDADE1"] = 3;
    n.nota["NF_PESOBRUTO1"] = 12.5;
    // RJ is in the country but is not the issuer's state, so idDest changes from 3 to 2.
    n.nota["CL_EST"] = "RJ";
    nfe = montar(n);
    EXPECT_EQ(nfe->DadosNF.idDest.texto(), "2");
    EXPECT_EQ(nfe->Transporte.CNPJ.texto(), "11222333000181");
    EXPECT_EQ(nfe->Transporte.placa.texto(), "ABC1234");
    EXPECT_EQ(nfe->Transporte.qVol.texto(), "3");
    // Weights have three decimals even though the document was built with `casas` at 2.
    EXPECT_EQ(nfe->Transporte.pesoB.texto(), "12.500");
}

TEST_F(DocumentBuildTest, ItemValues)
{
    // Bar codes of 8, 12, 13 and 14 characters are GTINs; 9 is not.
    for (const auto& [barras, esperado] : {std::pair{"12345670", "12345670"}, std::pair{"123456789012", "123456789012"},
                                           std::pair{"7891234567895", "7891234567895"},
                                           std::pair{"17891234567892", "17891234567892"},
                                           std::pair{"123456789", ""}}) {
        // The records are read afresh for every bar code, so no case sees the value set by the one
        // before.
        NotaNfe n = lerNotaNfe(10);
        n.itens[0]["PR_BARRAS"] = QString::fromLatin1(barras);
        auto nfe = montar(n);
        EXPECT_EQ(nfe->Item(0)->cEAN.texto(), QString::fromLatin1(esperado)) << barras;
        EXPECT_EQ(nfe->Item(0)->cEANTrib.texto(), QString::fromLatin1(esperado)) << barras;
    }
    NotaNfe n = lerNotaNfe(10);
    // 119 letters, an apostrophe and two more: cut to 120, then cleaned to 119.
    n.itens[0]["IT_DESCRICAO"] = QString(119, u'a') + "'bc";
    n.itens[0]["IT_QUANTIDADE"] = 2.5;
    n.itens[0]["IT_VLRUNITARIO"] = 40;
    auto nfe = montar(n, 3);
    // The letters went in small and come out as capitals, so the name is also raised to upper
    // case.
    EXPECT_EQ(nfe->Item(0)->xProd.texto(), QString(119, u'A'));
    // The 3 passed to montar sets the decimals of both the quantity and the unit price: 2.5
    // becomes 2.500 and 40 becomes 40.000.
    EXPECT_EQ(nfe->Item(0)->qCom.texto(), "2.500");
    EXPECT_EQ(nfe->Item(0)->vUnCom.texto(), "40.000");
    // With no decimals 2.5 becomes 3, so a half is rounded up here and not to the even 2.
    EXPECT_EQ(montar(n, 0)->Item(0)->qCom.texto(), "3");
    // CST 00 sends zero reduction, margin and ST base; CST 90 sends them empty.
    EXPECT_EQ(nfe->Item(0)->CST.texto(), "00");
    EXPECT_EQ(nfe->Item(0)->pRedBC.texto(), "0.00");
    EXPECT_EQ(nfe->Item(0)->vBCST.texto(), "0.00");
    EXPECT_EQ(nfe->Item(0)->modBCST.texto(), "3");
    // Only the situation code changes, so the differences below come from the CST and not from the
    // item's values.
    n.itens[0]["IT_RTICMS"] = "090";
    nfe = montar(n);
    EXPECT_EQ(nfe->Item(0)->CST.texto(), "90");
    EXPECT_EQ(nfe->Item(0)->pRedBC.texto(), "");
    EXPECT_EQ(nfe->Item(0)->vBCST.texto(), "");
    EXPECT_EQ(nfe->Item(0)->pMVAST.texto(), "");
    EXPECT_EQ(nfe->Item(0)->modBCST.texto(), "");
    EXPECT_EQ(nfe->Item(0)->pICMSST.texto(), "");
    EXPECT_EQ(nfe->Item(0)->CFOP.texto(), "6102");
    EXPECT_EQ(nfe->Item(0)->NCM.texto(), "84713012");
}

TEST_F(DocumentBuildTest, ReferencesIdentificationAndTexts)
{
    NotaNfe n = lerNotaNfe(10);
    n.nota["NF_ID_NFE_REFERENCIA"] = "35240912345678000195550010000001001000012340";
    n.nota["NF_CUPOM_REFERENCIADO"] = "S";
    // Each entry is read by position: three characters are skipped, then come six for the COO,
    // three for the ECF and two for the model. "ECF0001230012D" gives 000123, 001 and 2D. With the
    // key above, the two coupons make three references.
    n.nota["NF_CUPOM_REFERENCIADO_MEMO"] = "ECF0001230012D,ECF0004560022C";
    n.nota["NF_DADOSADICIONAIS"] = QString::fromUtf8("Pedido nº 55\r\nEntrega às 8h");
    n.nota["TIPO_PGTO"] = "1";
    auto nfe = montar(n);
    ASSERT_EQ(nfe->NRefCount(), 3);
    // Without a referenced key the coupons alone are referenced.
    NotaNfe semChave = n;
    // A null text stands for an invoice that has no referenced key.
    semChave.nota["NF_ID_NFE_REFERENCIA"] = QString();
    EXPECT_EQ(montar(semChave)->NRefCount(), 2);
    EXPECT_EQ(nfe->NRef(0)->refNFe.texto(), "35240912345678000195550010000001001000012340");
    EXPECT_EQ(nfe->NRef(1)->nCOO.texto(), "000123");
    EXPECT_EQ(nfe->NRef(1)->nECF.texto(), "001");
    EXPECT_EQ(nfe->NRef(1)->modECF.texto(), "2D");
    EXPECT_EQ(nfe->NRef(2)->nCOO.texto(), "000456");
    // The accent goes, "nº" becomes "n." and the line break becomes a blank and a bar.
    // linhasInfCpl later splits the printed text at that bar.
    EXPECT_EQ(nfe->Adicionais.infCpl.texto(), "Pedido n. 55 |Entrega as 8h");
    // This is the invoice's record number, 10, padded to eight digits, and not its printed number,
    // 123.
    EXPECT_EQ(nfe->DadosNF.cNF.texto(), "00000010");
    EXPECT_EQ(nfe->DadosNF.cUF.texto(), "35");
    // The stored date and time are kept as they are, and the offset set in `montar` is appended.
    EXPECT_EQ(nfe->DadosNF.dhEmi.texto(), "2024-09-10T10:00:00-03:00");
    EXPECT_EQ(nfe->DadosNF.indFinal.texto(), "0");  // a company recipient
    EXPECT_EQ(nfe->DadosNF.tpNF.texto(), "1");
    EXPECT_EQ(nfe->DadosNF.tpEmis.texto(), "1");
    EXPECT_EQ(nfe->DadosNF.dhCont.texto(), "");
    EXPECT_EQ(nfe->Emitente.CNPJ.texto(), "12345678000195");
    EXPECT_EQ(nfe->Emitente.IE.texto(), "111222333444");
    EXPECT_EQ(nfe->Destinatario.indIEDest.texto(), "1");
    EXPECT_EQ(nfe->Destinatario.email.texto(), "compras@cliente.com.br");
}

// Two coupons referenced on the invoice, kept by its save one a line: both
// reach the document, which the layout's schema takes.
TEST_F(DocumentBuildTest, TwoCouponsTheInvoiceSavedBothReachTheXmlAndPassTheSchema)
{
    {
        // The block ends the data module's life before the form opens the same invoice, so the
        // rest of the test depends on the database alone.
        invoicing::TdmNotaSaida dm;
        dm.LocalizarRegistro(10);
        dm.editarCabecalho();
        dm.QuNfSaida.setValue(QStringLiteral("NF_CUPOM_REFERENCIADO"), QStringLiteral("S"));
        // The entries hold the sequence, COO, ECF and model without padding. The first is saved as
        // 001, 000005, 001 and 2D run together, and each coupon ends with a line break.
        dm.formulario.cdsRefCupom = {{1, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2D")},
                                     {2, QStringLiteral("12345"), QStringLiteral("2"), QStringLiteral("2D")}};
        // The coupon list has to be written into the header's text field before AplicarNota saves
        // the header. The commit must then follow, or the check below would not find the text.
        invoicing::GravarCuponsReferenciados(dm);
        db::UnitOfWork work;
        dm.AplicarNota(work);
        work.commit();
    }
    ASSERT_EQ(coluna("NF_CUPOM_REFERENCIADO_MEMO"), "0010000050012D\r\n0020123450022D\r\n");

    const QString xml = xmlAssinado();
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(xml.contains("<NFref><refECF><mod>2D</mod><nECF>001</nECF><nCOO>000005</nCOO></refECF></NFref>"
                             "<NFref><refECF><mod>2D</mod><nECF>002</nECF><nCOO>012345</nCOO></refECF></NFref>"))
        << qPrintable(xml);
    const QString arquivo = home() + QStringLiteral("/nfe-cupons.xml");
    {
        // The inner block closes the file, which flushes it to disk before xmllint opens it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
    }
    QProcess xmllint;
    // xmllint writes its errors to the error channel; merging the channels lets readAll show them
    // when the exit code is not 0.
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), QStringLiteral("--schema"),
                   QStringLiteral(KV_NFE_SCHEMAS "/nfe_v4.00.xsd"), arquivo});
    ASSERT_TRUE(xmllint.waitForFinished(60000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAll().toStdString();
    QFile::remove(arquivo);
}

// The payment kind chosen for the invoice's payment form in its registry
// is the one the document states for its titles.
TEST_F(DocumentBuildTest, ThePaymentKindChosenInThePaymentFormRegistryReachesTheXml)
{
    {
        registries::TfrmCadFormaPagto f;
        f.show();
        users::Rights r;
        r.Incluir = r.Editar = r.Localizar = true;
        f.setDireitos(r);
        f.TBtnIncluirClick();
        kv::test::typeInto(kv::test::control<QLineEdit>(f, "DBEdDescricao"), QStringLiteral("BOLETO 30"));
        kv::test::typeInto(kv::test::control<QLineEdit>(f, "DBEdQtdParcelas"), QStringLiteral("1"));
        auto* tipo = kv::test::control<QComboBox>(f, "DBCoBoTipoPagamentoNfe");
        const int boleto = tipo->findText(QString::fromUtf8("15 - Boleto Bancário"));
        // findText returns -1 when the text is absent, and index 0 is refused as well, so the kind
        // must be a real choice further down the list.
        ASSERT_GT(boleto, 0);
        tipo->setCurrentIndex(boleto);
        // Setting the index from code does not emit `activated`, which Qt sends only for a user's
        // choice, so the test emits it itself.
        emit tipo->activated(boleto);
        f.BtnGravarClick();
    }
    // The new record is found through the stored code 15, which also shows that the registry saved
    // the code and not the list's text.
    const int forma = scalar("select FO_REGISTRO from FORMAPAGTO where FO_NFE_TPAG = '15'").toInt();
    ASSERT_GT(forma, 0);
    exec(QStringLiteral("update NOTASAIDA set FO_REGISTRO = %1 where NF_REGISTRO = 10").arg(forma));
    // A title is needed because an invoice without one states tPag 90 whatever its payment form.
    exec("insert into CLITITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, CFCODIGO, TI_DUPLICATA, TI_DTAVENCIMENTO, "
         "TI_VLRTITULO) values (1, '0001', 10, 1, '123', '2024-10-10', 100)");

    const QString xml = xmlAssinado();
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(xml.contains("<tPag>15</tPag>")) << qPrintable(xml);
    EXPECT_EQ(errosDeEsquema(xml, "nfe_v4.00.xsd").toStdString(), "");
}

TEST(NfeTextForms, CleaningAndNumbers)
{
    // Accents are dropped and the ends trimmed, while the blanks left between words are not joined
    // into one.
    EXPECT_EQ(LimparTexto(QString::fromUtf8("  Ação & <Cia> 'x' \"y\"\t#1*  ")), "Acao    Cia  x  y  1");
    // LimparTexto keeps the line feed; the bar in infCpl is put there when the document is built.
    EXPECT_EQ(LimparTexto(QString::fromUtf8("1ª linha\nº")), "1. linha\n.");
    EXPECT_EQ(FormatarValorXml(Decimal::fromString("2.5"), 3), "2.500");
    // At three decimals 0.0004 is 0.000, and the third argument turns such a zero into an empty
    // text.
    EXPECT_EQ(FormatarValorXml(Decimal::fromString("0.0004"), 3, true), "");
    // A zero amount is empty with DinheiroOuVazio and "0.00" with Dinheiro, so the choice between
    // them decides whether a zero is stated.
    EXPECT_EQ(DinheiroOuVazio(Decimal()), "");
    EXPECT_EQ(Dinheiro(Decimal()), "0.00");
    // The text has eleven digits, 11333344442, and the last ten are kept. With fewer digits than
    // asked for, all of them come back, without padding.
    EXPECT_EQ(UltimosDigitos("(11) 3333-4444 r.2", 10), "1333344442");
    EXPECT_EQ(UltimosDigitos("12-3", 10), "123");
}

}  // namespace
}  // namespace kv::nfe::test
