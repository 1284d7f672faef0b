/*
 * Follows a generation from opening to signature: what opening refuses, which certificate row it
 * takes, and what building and signing leave in the invoice row. Tests that need another starting
 * point change rows with exec() and then open a new generation, because an open one may already
 * have read the old values. Results are judged by the columns, the last message box and the log.
 * Answers to questions are queued in boxes_ before the call that asks them. The status table is
 * tested by itself, without a database.
 */
#include "NfeGeracaoFixture.h"

#include "nfe/DescricaoRetorno.h"
#include "nfe/NfeStatus.h"

#include <QFile>

namespace kv::nfe::test {
namespace {

using kv::test::NfeAuthorityStandIn;

TEST_F(GeracaoTest, AnInvoiceNeverGeneratedIsSignedAtOnce)
{
    TNfeGeracao& g = abrir();
    EXPECT_TRUE(g.ProntoParaExibir());
    EXPECT_EQ(g.nomeCertificado, kv::test::NfeTestPki::a1Name());
    // Queued before Mostrar(), which on an invoice without status generates by itself and then
    // offers to send.
    boxes_->reply(MessageButton::No);
    g.Mostrar();
    EXPECT_EQ(coluna("NFE_STATUS"), "S");
    const QString chave = coluna("NFE_ID");
    ASSERT_EQ(chave.size(), 44);
    // The key begins with state 35, year and month 2409, the issuer's CNPJ 12345678000195, model
    // 55, series 001 and number 000000123, 34 digits in all. The other ten, with the random code
    // and the check digit, are covered only by the length of 44.
    EXPECT_TRUE(chave.startsWith("3524091234567800019555001000000123")) << qPrintable(chave);
    EXPECT_EQ(coluna("NFE_TIPO_EMISSAO"), "1");
    EXPECT_TRUE(coluna("NFE_XMLASSINADO").contains("<Signature"));
    EXPECT_EQ(g.idNfe, chave);
    // What the form shows and what is stored must be the same text, since a signature no longer
    // matches once the signed content changes.
    EXPECT_EQ(g.xml, coluna("NFE_XMLASSINADO"));
    EXPECT_EQ(boxes_->last().text, "Nota Eletrônica gerada com sucesso! Deseja enviá-la?");
    // The log: banner, the build and the signing.
    ASSERT_GE(g.log().size(), 4);
    EXPECT_EQ(g.log().at(0), NfeStatus::faixaAmbiente(2));
    // Start and end carry the same time because the fixture's clock does not move.
    EXPECT_EQ(g.log().at(2), "[11:00:00] Gerando XML... [11:00:00] OK! ");
    EXPECT_EQ(g.log().at(3), "[11:00:00] Assinando... [11:00:00] OK! ");
    // The text copy of the XML shown.
    QFile copia(pasta + "TXTHomologacao/123.txt");
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(copia.readAll()), g.xml);
}

TEST_F(GeracaoTest, AnInvoiceAlreadySignedOpensOnItsKey)
{
    abrir();
    const QString chave = assinar();
    boxes_->clear();
    // A new generation takes the place of the one that signed, so the key it shows can only come
    // from the stored row.
    TNfeGeracao& g = abrir();
    g.Mostrar();
    EXPECT_EQ(g.idNfe, chave);
    EXPECT_EQ(boxes_->count(), 0);  // no generation, no offer
    // The last argument tells that there is a key, which turns idNfe on.
    EXPECT_EQ(g.botoes(), NfeStatus::botoes(u'S', false, true));
}

TEST_F(GeracaoTest, OpeningChecks)
{
    // Retries and emission type from the company and its configuration.
    const struct {
        // Both values are pieces of SQL: the word null stands for a null column and not for a
        // text.
        const char* tentativas;
        const char* tipo;
        int esperadoTentativas;
        int esperadoTipo;
    } casos[] = {{"0", "null", 3, 1}, {"null", "0", 3, 1}, {"-2", "-1", 3, 1}, {"5", "3", 5, 3}};
    // Zero, null and negative values fall back to 3 attempts and emission type 1; the last row
    // shows that 5 and 3 are kept.
    for (const auto& c : casos) {
        exec(QStringLiteral("update EMPRESAS set NFE_QTDE_TENTATIVAS = %1").arg(c.tentativas));
        // null has to go in without quotes, otherwise the column would be given the text 'null'.
        exec(QStringLiteral("update CODIGOS set NFE_TIPO_EMISSAO = %1")
                 .arg(QString::fromLatin1(c.tipo) == "null" ? "null" : QStringLiteral("'%1'").arg(c.tipo)));
        TNfeGeracao& g = abrir();
        EXPECT_EQ(g.Tentativas, c.esperadoTentativas) << c.tentativas;
        EXPECT_EQ(g.TipoEmissao, c.esperadoTipo) << c.tipo;
    }
    // The column is a number here; a text that is not one also gives 1.
    EXPECT_EQ(NfeStatus::tipoEmissao(QStringLiteral("abc")), 1);
    // Blanks around the number do not matter: ' 2 ' still gives 2.
    EXPECT_EQ(NfeStatus::tipoEmissao(QStringLiteral(" 2 ")), 2);
    // A plate without its state, or a state without a plate, is refused.
    for (const char* sql : {"update NOTASAIDA set NF_PLACA = 'ABC1234', NF_VEICULOUF = ''",
                            "update NOTASAIDA set NF_PLACA = null, NF_VEICULOUF = 'SP'"}) {
        exec(sql);
        // Built as a local object, because abrir() would report the refused opening as a failure.
        TNfeGeracao g(opcoes());
        EXPECT_FALSE(g.Abrir()) << sql;
        EXPECT_EQ(boxes_->last().text, "Número da placa e UF do veículo devem ser ambos informados ou nulos.");
    }
    // A plate of one blank counts as no plate, so together with a null state both are absent and
    // opening goes through.
    exec("update NOTASAIDA set NF_PLACA = ' ', NF_VEICULOUF = null");
    EXPECT_TRUE(TNfeGeracao(opcoes()).Abrir());
    // There is no invoice 99, so opening fails with a message of its own.
    TNfeGeracao semNota(opcoes(99));
    EXPECT_FALSE(semNota.Abrir());
    EXPECT_EQ(boxes_->last().text, "Número da nota fiscal não encontrado.");
}

TEST_F(GeracaoTest, TheFirstValidCertificateRowIsUsed)
{
    const QString nome = kv::test::NfeTestPki::a1Name();
    // An expired row and a dateless row come first: both skipped; a later
    // valid row is used; a row naming a certificate not installed is ignored.
    exec("delete from CERTIFICADOS_NFE");
    exec("insert into CERTIFICADOS_NFE (CECODEMP, CERTIFICADO, DATA_VALIDADE) values ('0001', 'OUTRO', '2030-01-01')");
    exec("insert into CERTIFICADOS_NFE (CECODEMP, CERTIFICADO, DATA_VALIDADE) values ('0001', '" + nome + "', '2024-01-31')");
    exec("insert into CERTIFICADOS_NFE (CECODEMP, CERTIFICADO, DATA_VALIDADE) values ('0001', '" + nome + "', null)");
    {
        // No row is left to use, and the last one skipped has no date, which is why the message
        // ends in an empty date.
        TNfeGeracao g(opcoes());
        EXPECT_FALSE(g.Abrir());
        EXPECT_EQ(boxes_->last().caption, "Atenção!");
        // The last expired row names the message.
        EXPECT_EQ(boxes_->last().text, "Certificado: " + nome + "\r\rExpirou a validade em: ");
    }
    // Now the row of 31/01/2024 is the last one skipped, and its date appears in the message.
    exec("delete from CERTIFICADOS_NFE where DATA_VALIDADE is null");
    {
        TNfeGeracao g(opcoes());
        EXPECT_FALSE(g.Abrir());
        EXPECT_EQ(boxes_->last().text, "Certificado: " + nome + "\r\rExpirou a validade em: 31/01/2024");
    }
    exec("insert into CERTIFICADOS_NFE (CECODEMP, CERTIFICADO, DATA_VALIDADE) values ('0001', '" + nome + "', '2026-05-01')");
    exec("insert into CERTIFICADOS_NFE (CECODEMP, CERTIFICADO, DATA_VALIDADE) values ('0001', '" + nome + "', '2029-12-31')");
    {
        TNfeGeracao g(opcoes());
        EXPECT_TRUE(g.Abrir());
        // Two rows are valid. The one inserted first is taken, though the other runs until 2029:
        // order decides, not the longest validity.
        EXPECT_EQ(g.validadeCertificado, "01/05/2026");
        // Asserted first, as the comparison with the global dmNfe would also hold for two null
        // pointers.
        ASSERT_NE(g.modulo(), nullptr);
        EXPECT_EQ(dmNfe, g.modulo());
    }
    // With no row at all there is no expired certificate to name, and the general message takes
    // its place.
    exec("delete from CERTIFICADOS_NFE");
    TNfeGeracao g(opcoes());
    EXPECT_FALSE(g.Abrir());
    EXPECT_EQ(boxes_->last().text, "O(s) certificado(s) cadastrado(s) na empresa não estão válidos\r"
                                   " para emissão de nota eletrônica nesta máquina.");
}

TEST(NfeStatusTable, ButtonsAndBannersByStatus)
{
    // One row of the table: the status letter, its eight button flags in the order given below,
    // and the text and colour of its banner.
    struct Caso {
        char16_t status;
        const char* botoes;  // gerar enviar cancelar inutilizar danfe email configurar recibo
        const char* faixa;
        const char* cor;
    };
    // Reading the row for A: 00111110 turns on cancelar, inutilizar, danfe, email and configurar,
    // and leaves gerar, enviar and recibo off. Statuses without a banner expect an empty text and
    // an empty colour.
    const Caso casos[] = {
        {u' ', "10000000", "", ""},
        {u'S', "11000000", "  Nota Fiscal Eletrônica Assinada!", "verde"},
        {u'N', "10000000", "  Nota Fiscal Eletrônica em Contingência SCAN!", "vermelho"},
        {u'G', "10001010", "  Nota Fiscal Eletrônica em Contingência Segurança!", "vermelho"},
        {u'E', "10000001", "  Nota Fiscal Eletrônica Enviada!", "verde"},
        {u'X', "10000000", "", ""},
        {u'P', "10000000", "", ""},
        {u'R', "10000000", "", ""},
        {u'A', "00111110", "  Nota Fiscal Eletrônica Autorizada!", "azul"},
        {u'C', "00000100", "  Nota Fiscal Eletrônica Cancelada!", "vermelho"},
        {u'I', "00000000", "  Nota Fiscal Eletrônica Inutilizada!", "vermelho"},
    };
    for (const Caso& c : casos) {
        const NfeStatus::Botoes b = NfeStatus::botoes(QChar(c.status), false, false);
        // Each arg() fills the lowest marker still open and writes a bool as 1 or 0, so the order
        // of the calls must match the order of the flags in the table.
        const QString obtido = QString("%1%2%3%4%5%6%7%8")
                                   .arg(b.gerar)
                                   .arg(b.enviar)
                                   .arg(b.cancelar)
                                   .arg(b.inutilizar)
                                   .arg(b.danfe)
                                   .arg(b.email)
                                   .arg(b.configurar)
                                   .arg(b.recibo);
        EXPECT_EQ(obtido, c.botoes) << char(c.status);
        // Three buttons stay on for every status of the table. idNfe is off because the calls
        // above say there is no key.
        EXPECT_TRUE(b.resgatar && b.cce && b.sair && !b.idNfe) << char(c.status);
        EXPECT_EQ(NfeStatus::faixa(QChar(c.status)).texto, QString::fromUtf8(c.faixa)) << char(c.status);
        EXPECT_EQ(NfeStatus::faixa(QChar(c.status)).cor, QString::fromUtf8(c.cor)) << char(c.status);
    }
    EXPECT_TRUE(NfeStatus::botoes(u'S', false, true).idNfe);
    // A service invoice drives the RPS whatever its status.
    const NfeStatus::Botoes nfse = NfeStatus::botoes(u' ', true, false);
    // The status is blank, which for a goods invoice would allow gerar alone; the service flag
    // turns these four on all the same.
    EXPECT_TRUE(nfse.enviar && nfse.cancelar && nfse.danfe && nfse.email);
    // The letter is trimmed and put in upper case before it is used.
    EXPECT_EQ(NfeStatus::letra(" a "), u'A');
    EXPECT_EQ(NfeStatus::rotuloTipoEmissao(5), "NFe Emissão em Contingência");
    EXPECT_EQ(NfeStatus::rotuloTipoEmissao(3), "NFe Emissão em Contingência - SCAN");
    // A code outside the table gives an empty label and no default text.
    EXPECT_EQ(NfeStatus::rotuloTipoEmissao(7), "");
    EXPECT_EQ(NfeStatus::textoTipoCertificado(3), "");
}

TEST_F(GeracaoTest, GenerationIsRefusedOnAuthorisedCancelledAndVoided)
{
    for (const auto& [status, texto] : {std::pair{"A", "Nota Eletrônica Protocolada!"},
                                        std::pair{"C", "Nota Eletrônica Cancelada!"},
                                        std::pair{"I", "Nota Eletrônica Inutilizada!"}}) {
        // The key K is a marker: if it is still there after Gerar(), the refusal came before the
        // row was written.
        exec(QStringLiteral("update NOTASAIDA set NFE_STATUS = '%1', NFE_ID = 'K'").arg(status));
        TNfeGeracao& g = abrir();
        g.Gerar();
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(texto));
        EXPECT_EQ(coluna("NFE_ID"), "K");
        // The refusal also comes before the first log entry, so not even the banner is there.
        EXPECT_TRUE(g.log().isEmpty());
    }
}

TEST_F(GeracaoTest, TheCorrectionLetterIsOnlyForAnAuthorisedInvoice)
{
    for (const char* status : {"S", "C", "A"}) {
        exec(QStringLiteral("update NOTASAIDA set NFE_STATUS = '%1'").arg(status));
        boxes_->clear();
        TNfeGeracao& g = abrir();
        // The button is on for all three statuses, so it is PodeEmitirCCe() that tells them apart
        // and explains the refusal.
        EXPECT_TRUE(g.botoes().cce);
        const bool pode = g.PodeEmitirCCe();
        EXPECT_EQ(pode, QString(status) == "A") << status;
        if (!pode)
            EXPECT_EQ(boxes_->last().text, "Nota Fiscal Inválida para Emissão de Carta Eletrônica.");
        else
            EXPECT_EQ(boxes_->count(), 0);
    }
}

TEST_F(GeracaoTest, ARefusedFieldIsReportedAndNothingStored)
{
    exec("update PRODUTOS set PR_CLASSFISCAL = '8471'");  // an NCM of 4 digits
    TNfeGeracao& g = abrir();
    // No answer is queued, because the build fails before the offer to send is reached.
    g.Gerar();
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().text, "Ocorreu o seguinte erro: NCM do Item inválido");
    // The same reason goes to the message box and to the end of the log entry of the step that
    // failed.
    EXPECT_TRUE(g.log().last().endsWith("Erro: NCM do Item inválido")) << qPrintable(g.log().last());
    // The status stays null and no text copy appears, so the invoice still counts as never
    // generated.
    EXPECT_EQ(coluna("NFE_STATUS"), "");
    EXPECT_FALSE(QFile::exists(pasta + "TXTHomologacao/123.txt"));
}

TEST_F(GeracaoTest, ARegeneratedContingencyInvoiceKeepsItsType)
{
    // Stored type 3 (SCAN): under SCAN again "N", under normal emission "G";
    // the stored type and tpEmis stay 3 (6 at the virtual authority of SP).
    for (const auto& [tipoFormulario, esperado] : {std::pair{3, "N"}, std::pair{1, "G"}}) {
        // Each pass starts again from a signed invoice of type 3, because the pass before it has
        // changed the status. Series 900 belongs to the range set aside for SCAN.
        exec("update NOTASAIDA set NFE_STATUS = 'S', NFE_TIPO_EMISSAO = 3, NF_SERIE = '900'");
        // The justification has to be there in both passes: the XML keeps its contingency type,
        // and xJust with it, even when the company is back in normal emission.
        exec("update CODIGOS set NFE_JST_CONTIGENCIA = 'Autorizador fora do ar ha mais de uma hora'");
        exec(QStringLiteral("update CODIGOS set NFE_TIPO_EMISSAO = '%1'").arg(tipoFormulario));
        TNfeGeracao& g = abrir();
        g.Gerar();
        EXPECT_EQ(coluna("NFE_STATUS"), esperado) << tipoFormulario;
        EXPECT_EQ(coluna("NFE_TIPO_EMISSAO"), "3");
        const QString xml = coluna("NFE_XMLASSINADO");
        EXPECT_TRUE(xml.contains("<tpEmis>6</tpEmis>")) << tipoFormulario;
        EXPECT_TRUE(xml.contains("<xJust>")) << tipoFormulario;
    }
    // The first generation under a contingency type gives "S" and stores it.
    exec("update NOTASAIDA set NFE_STATUS = null, NFE_TIPO_EMISSAO = null");
    // The row was cleared just above, so type 3 now comes from the configuration alone. N and G
    // are for an invoice that already had a contingency type; a first generation is simply signed.
    exec("update CODIGOS set NFE_TIPO_EMISSAO = '3', NFE_JST_CONTIGENCIA = 'Autorizador fora do ar ha mais de uma hora'");
    TNfeGeracao& g = abrir();
    boxes_->reply(MessageButton::No);
    g.Gerar();
    EXPECT_EQ(coluna("NFE_STATUS"), "S");
    EXPECT_EQ(coluna("NFE_TIPO_EMISSAO"), "3");
}

}  // namespace
}  // namespace kv::nfe::test
