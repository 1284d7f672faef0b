/*
 * Tests sending, consulting and cancelling through TNfeGeracao, from the scripted authority down
 * to the NFE_ columns of NOTASAIDA. Each test starts with an invoice that SetUp has opened and
 * signed, queues the authority's answers, and then checks the stored columns, the log, the message
 * boxes and the recorded waits. State set directly by SQL is followed by a new opening, so that
 * the object under test works on the stored values.
 */
#include "NfeGeracaoFixture.h"

#include "nfe/DescricaoRetorno.h"
#include "nfe/NfeStatusWrite.h"

#include <QFile>

namespace kv::nfe::test {
namespace {

using kv::test::NfeAuthorityStandIn;

const QString kProtocoloEnvio = QStringLiteral("135240000012345");

// Signing needs an opened invoice, so abrir() comes before assinar(). The boxes are cleared last,
// so that the counts in the tests leave out anything shown during the signing.
class SendTest : public GeracaoTest {
protected:
    void SetUp() override
    {
        GeracaoTest::SetUp();
        abrir();
        chave = assinar();
        ASSERT_EQ(chave.size(), 44);
        boxes_->clear();
    }
    // Numbers of the invoices for which the paper cancellation was called.
    QList<int> papel;
};

TEST_F(SendTest, SentThenAuthorised)
{
    autoridade.script(kAutorizacao, NfeAuthorityStandIn::retEnviNFe(103, kRecibo));
    autoridade.script(kRetorno,
                      NfeAuthorityStandIn::retConsReciNFe(kRecibo, 104, chave, 100, kProtocoloEnvio));
    // One call does both steps, the sending and the receipt consultation, which is why two
    // services are scripted.
    geracao->Enviar();
    EXPECT_EQ(coluna("NFE_STATUS"), "A");
    EXPECT_EQ(coluna("NFE_RECIBO"), kRecibo);
    EXPECT_EQ(coluna("NFE_PROTOCOLO"), kProtocoloEnvio);
    EXPECT_EQ(coluna("NFE_LOTE"), "10");
    // The name is built from the lot number, 10.
    EXPECT_EQ(coluna("NFE_NOMEARQENVIO"), "10-env-lot.xml");
    EXPECT_EQ(coluna("NFE_USUARIOENVIOXML"), "7");
    EXPECT_EQ(scalar("select NFE_DATAENVIOXML from NOTASAIDA").toDateTime(), QDateTime(QDate(2024, 9, 10), QTime(11, 0)));
    // On authorisation this column changes from the signed document to the authorised nfeProc,
    // while the sent lot stays in NFE_XMLLOG.
    EXPECT_TRUE(coluna("NFE_XMLASSINADO").contains("<nfeProc")) << qPrintable(coluna("NFE_XMLASSINADO").left(80));
    EXPECT_TRUE(coluna("NFE_XMLLOG").startsWith("<enviNFe"));
    EXPECT_EQ(geracao->protocolo, kProtocoloEnvio);
    EXPECT_EQ(geracao->status(), u'A');
    EXPECT_TRUE(geracao->log().contains("[11:00:00] Enviando... [11:00:00] OK! ")) << qPrintable(geracao->log().join("\n"));
    EXPECT_TRUE(geracao->log().contains("[11:00:00] " + DescricaoRetorno(100)));
    // The receipt gave a final answer at once, so no retry was waited for.
    EXPECT_TRUE(esperas.isEmpty());
    for (const auto& r : autoridade.requests())
        EXPECT_TRUE(r.valid) << qPrintable(r.service) << ": " << qPrintable(r.errors.join("; "));
}

// A lot the authority rejects answers no receipt: the rejection's code and
// text are logged after the sending and kept with the invoice's rejected
// status, and no receipt is consulted.
TEST_F(SendTest, ALotTheAuthorityRejectsShowsAndKeepsItsCodeAndText)
{
    EXPECT_EQ(coluna("NFE_STATUS"), "S");
    autoridade.script(kAutorizacao, NfeAuthorityStandIn::retEnviNFe(225, {}));
    geracao->Enviar();
    const QString rejeicao = DescricaoRetorno(225);
    EXPECT_EQ(rejeicao, "Rejeição (225): Falha no Schema XML da NFe");
    // The rejection text takes the place of "OK!" on the same log line as "Enviando...".
    EXPECT_TRUE(geracao->log().contains("[11:00:00] Enviando... " + rejeicao)) << qPrintable(geracao->log().join("\n"));
    EXPECT_EQ(coluna("NFE_STATUS"), "R");
    EXPECT_EQ(coluna("NFE_MENSAGEM"), rejeicao);
    EXPECT_EQ(coluna("NFE_RECIBO"), "");
    EXPECT_EQ(geracao->status(), u'R');
    EXPECT_EQ(autoridade.requests().size(), 1);
}

TEST_F(SendTest, StillInProcessingAfterTheRetries)
{
    autoridade.script(kAutorizacao, NfeAuthorityStandIn::retEnviNFe(103, kRecibo));
    autoridade.script(kRetorno, NfeAuthorityStandIn::retConsReciNFe(kRecibo, 105, {}, 0, {}));
    // One key consultation for each of the three retries: after the receipt answers 105, the
    // retries ask by key and no longer by receipt.
    for (int i = 0; i < 3; ++i)
        autoridade.script(kConsulta, NfeAuthorityStandIn::retConsSitNFe(chave, 105, {}, {}));
    geracao->Enviar();
    EXPECT_EQ(coluna("NFE_STATUS"), "X");
    // The waits are recorded in esperas, one of 5000 before each retry.
    EXPECT_EQ(esperas, QList<int>({5000, 5000, 5000}));
    const QStringList& log = geracao->log();
    EXPECT_TRUE(log.contains("[11:00:00] Realizando novas tentativas... 1ª... 2ª... 3ª... ")) << qPrintable(log.join("\n"));
    // The advice to try again belongs to the consultation the user starts, not to the retries
    // inside a sending.
    EXPECT_FALSE(log.join("").contains("TENTAR NOVAMENTE"));

    // The key consultation, still in processing: it says to try again.
    for (int i = 0; i < 4; ++i)
        autoridade.script(kConsulta, NfeAuthorityStandIn::retConsSitNFe(chave, 105, {}, {}));
    geracao->ConsultarNFe();
    EXPECT_EQ(coluna("NFE_STATUS"), "X");
    EXPECT_TRUE(geracao->log().join("\n").contains(DescricaoRetorno(105) + "[11:00:00] TENTAR NOVAMENTE! "))
        << qPrintable(geracao->log().join("\n"));
    // Sending again is refused and sends nothing.
    const int pedidos = int(autoridade.requests().size());
    // With status X the lot may still be authorised, so a second sending is stopped by a message.
    // The request count taken before the call shows that nothing left.
    geracao->Enviar();
    EXPECT_EQ(boxes_->last().text, "Nota Eletrônica Já Enviada Anteriormente!");
    EXPECT_EQ(autoridade.requests().size(), pedidos);
}

TEST_F(SendTest, AuthorisedAtTheSecondRetryStops)
{
    autoridade.script(kAutorizacao, NfeAuthorityStandIn::retEnviNFe(103, kRecibo));
    autoridade.script(kRetorno, NfeAuthorityStandIn::retConsReciNFe(kRecibo, 105, {}, 0, {}));
    autoridade.script(kConsulta, NfeAuthorityStandIn::retConsSitNFe(chave, 105, {}, {}));
    // The second retry finds the authorisation, so the third never runs and only two waits are
    // recorded.
    autoridade.script(kConsulta, NfeAuthorityStandIn::retConsSitNFe(chave, 100, kProtocoloEnvio, "2024-09-10T11:00:00-03:00"));
    geracao->Enviar();
    EXPECT_EQ(esperas.size(), 2);
    EXPECT_EQ(coluna("NFE_STATUS"), "A");
    EXPECT_EQ(coluna("NFE_PROTOCOLO"), kProtocoloEnvio);
    // The authorised document is built even though the answer came by key, because the lot was
    // sent from here.
    EXPECT_TRUE(coluna("NFE_XMLASSINADO").contains("<nfeProc"));
    EXPECT_TRUE(geracao->log().contains("[11:00:00] Realizando novas tentativas... 1ª... 2ª... [11:00:00] OK! "))
        << qPrintable(geracao->log().join("\n"));
}

TEST_F(SendTest, AnEmptyReceiptOrKeyReachesNothing)
{
    geracao->ConsultarRecibo();
    EXPECT_EQ(geracao->log().last(), "[11:00:00] ERRO: SEM NÚMERO DE ID!");
    // A key of a single blank counts as no key. The file name is filled in so that the test
    // reaches the key check and not the file picking described further down.
    exec("update NOTASAIDA set NFE_ID = ' ', NFE_NOMEARQENVIO = 'x-env-lot.xml'");
    TNfeGeracao& g = abrir();
    g.ConsultarNFe();
    EXPECT_EQ(g.log().last(), "[11:00:00] ERRO: SEM NÚMERO DE ID!");
    EXPECT_TRUE(autoridade.requests().isEmpty());
    // Without a sent-lot name the user picks the file; cancelling logs nothing.
    exec("update NOTASAIDA set NFE_NOMEARQENVIO = null");
    TNfeGeracao semArquivo(opcoes());
    ASSERT_TRUE(semArquivo.Abrir());
    semArquivo.ConsultarNFe();
    EXPECT_TRUE(semArquivo.log().isEmpty());
}

TEST_F(SendTest, AFailedStatusWriteStoresNothingAndIsLogged)
{
    // The authority answers a protocol longer than its column: the write of
    // the consultation fails as a whole and the invoice keeps what it had.
    const QString longo(70, u'1');
    autoridade.script(kAutorizacao, NfeAuthorityStandIn::retEnviNFe(103, kRecibo));
    autoridade.script(kRetorno, NfeAuthorityStandIn::retConsReciNFe(kRecibo, 104, chave, 100, longo));
    // Kept to show that a failed write doesn't leave the authorised XML stored beside the old
    // status.
    const QString assinado = coluna("NFE_XMLASSINADO");
    geracao->Enviar();
    EXPECT_EQ(coluna("NFE_STATUS"), "E");  // the sending's own write stands
    EXPECT_EQ(coluna("NFE_PROTOCOLO"), "");
    EXPECT_EQ(coluna("NFE_XMLASSINADO"), assinado);
    EXPECT_TRUE(geracao->log().last().startsWith("[11:00:00] ERRO: ")) << qPrintable(geracao->log().last());
    // Only the NF-e columns can be written this way.
    EXPECT_THROW(gravarColunasNfe(10, {{QStringLiteral("NF_VLRTOTALNF"), 0}}), std::invalid_argument);
}

TEST_F(SendTest, Cancellation)
{
    // Puts the invoice into the authorised state without a sending; the TNfeGeracao made below
    // then reads it.
    exec(QStringLiteral("update NOTASAIDA set NFE_STATUS = 'A', NFE_PROTOCOLO = '%1'").arg(kProtocoloEnvio));
    std::optional<QString> justificativa = QStringLiteral("  curta demais  ");  // 11 after trimming
    auto opcoesCancelamento = [&] {
        TNfeGeracao::Opcoes o = opcoes();
        // Captured by reference, so changing justificativa between the calls changes the answer
        // without making a new TNfeGeracao.
        o.pedirJustificativa = [&] { return justificativa; };
        // Notes the invoice number and reports failure, which leads to the last message of the
        // test.
        o.cancelarNotaFiscal = [&](const NotaNfe& n) {
            papel << n.valor("NF_NUMERO").toInt();
            return false;
        };
        return o;
    };
    geracao = std::make_unique<TNfeGeracao>(opcoesCancelamento());
    ASSERT_TRUE(geracao->Abrir());
    geracao->Cancelar();
    EXPECT_EQ(boxes_->last().text, "Justificativa inválida!");
    justificativa = QStringLiteral(" 14 caracteres");  // 14 after trimming
    geracao->Cancelar();
    EXPECT_EQ(boxes_->last().text, "Justificativa inválida!");
    // Both short justifications were refused locally, before any request.
    EXPECT_TRUE(autoridade.requests().isEmpty());

    // A rejection stores nothing and asks nothing.
    // 15 after trimming: accepted. The layout refuses blanks at the edges of
    // xJust, so the justification reaches the authority trimmed.
    justificativa = QStringLiteral("  Erro na emissao  ");
    autoridade.script(kEvento, NfeAuthorityStandIn::retEnvEvento(chave, "110111", 573, {}, {}));
    boxes_->clear();
    geracao->Cancelar();
    EXPECT_EQ(coluna("NFE_STATUS"), "A");
    EXPECT_EQ(boxes_->count(), 0);
    ASSERT_EQ(autoridade.requests().size(), 1);
    EXPECT_TRUE(autoridade.requests().at(0).message.contains("<xJust>Erro na emissao</xJust>"))
        << qPrintable(autoridade.requests().at(0).message);

    // Cancelled: stored, and the paper invoice offered (its failure reported).
    autoridade.script(kEvento, NfeAuthorityStandIn::retEnvEvento(chave, "110111", 135, "135240000099999",
                                                                 "2024-09-10T11:00:00-03:00"));
    // Queued before the call, because the question about the paper invoice comes up inside
    // Cancelar.
    boxes_->reply(MessageButton::Yes);
    geracao->Cancelar();
    EXPECT_EQ(coluna("NFE_STATUS"), "C");
    // Checked with ASSERT, since the lines below read the first box by index.
    ASSERT_GE(boxes_->count(), 2);
    EXPECT_EQ(boxes_->shown().at(0).text, "NF-e cancelada com sucesso! \rDeseja cancelar a Nota Fiscal correspondente?");
    // The preselected answer is No, so that a hasty Enter doesn't cancel the paper invoice as
    // well.
    EXPECT_EQ(boxes_->shown().at(0).defaultButton, MessageButton::No);
    EXPECT_EQ(papel, QList<int>({123}));
    EXPECT_EQ(boxes_->last().text, "Não foi possível fazer o cancelamento da Nota Fiscal correspondente.");
    EXPECT_EQ(geracao->faixa().texto, "  Nota Fiscal Eletrônica Cancelada!");
}

TEST_F(SendTest, ACancellationStillInProcessingStaysInProcessing)
{
    // The sent-lot name is set because the consultations after the event would otherwise ask the
    // user for the file.
    exec(QStringLiteral("update NOTASAIDA set NFE_STATUS = 'A', NFE_PROTOCOLO = '%1', NFE_NOMEARQENVIO = "
                        "'10-env-lot.xml'")
             .arg(kProtocoloEnvio));
    TNfeGeracao::Opcoes o = opcoes();
    o.pedirJustificativa = [] { return std::optional<QString>(QStringLiteral("Erro na emissao da nota")); };
    geracao = std::make_unique<TNfeGeracao>(o);
    ASSERT_TRUE(geracao->Abrir());
    autoridade.script(kEvento, NfeAuthorityStandIn::retEnvEvento(chave, "110111", 105, {}, {}));
    // Answer 105 to the event starts three consultations by key. As they all give 105 too, the
    // invoice ends in X and not in C.
    for (int i = 0; i < 3; ++i)
        autoridade.script(kConsulta, NfeAuthorityStandIn::retConsSitNFe(chave, 105, {}, {}));
    geracao->Cancelar();
    EXPECT_EQ(coluna("NFE_STATUS"), "X");
    EXPECT_EQ(boxes_->count(), 0);  // no paper question until it is confirmed
    EXPECT_TRUE(geracao->log().join("\n").contains("1ª tentativa...2ª tentativa...3ª tentativa...[11:00:00] NÃO CONCLUÍDO! "))
        << qPrintable(geracao->log().join("\n"));
    EXPECT_TRUE(geracao->log().join("\n").contains(". CONSULTAR MAIS TARDE..."));
    // It is in the processing list of the next opening.
    boxes_->reply(MessageButton::No);
    // The reply No is queued first because Mostrar asks whether to update the invoices in the
    // list.
    TNfeGeracao& g = abrir();
    g.Mostrar();
    ASSERT_EQ(g.processamento().size(), 1u);
    EXPECT_EQ(boxes_->shown().at(0).text, "Há Nota(s) Eletrônica(s) em processamento. Deseja atualizá-la(s)?");
}

TEST_F(SendTest, TheProcessingListHoldsThisCompanysInvoicesOnly)
{
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'OUTRA')");
    // Records 20 and 21 both have status X and differ in company, so only the company filter can
    // leave 20 out. The invoice of the fixture is signed, not in processing, and stays out as
    // well.
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NFE_STATUS, NFE_ID) values "
         "(20, '0002', 5, '1', 'X', 'K2')");
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NFE_STATUS, NFE_ID) values "
         "(21, '0001', 6, '1', 'X', 'K1')");
    boxes_->reply(MessageButton::No);
    TNfeGeracao& g = abrir();
    g.Mostrar();
    ASSERT_EQ(g.processamento().size(), 1u);
    EXPECT_EQ(g.processamento().front().value("NF_REGISTRO").toInt(), 21);
}

}  // namespace
}  // namespace kv::nfe::test
