#include "NfeGeracaoFixture.h"

#include "NfeTestSupport.h"
#include "nfe/ResgateRetornoNfe.h"
#include "nfe/forms/TfrmResgataXmlRetorno.h"
#include "support/FormDriving.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>

namespace kv::nfe::test {
namespace {

using kv::test::NfeAuthorityStandIn;

// Scripted into the authority's answers and expected back in NFE_PROTOCOLO.
const QString kProtocoloResgate = QStringLiteral("135240000054321");

// The folder is created first because QFile::open does not create directories. An existing file is
// truncated, so a second call on the same path replaces its content. A failed ASSERT_TRUE leaves
// only this function, not the calling test.
void escrever(const QString& arquivo, const QString& texto)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
}

QString recibo(const QString& nRec)
{
    return NfeAuthorityStandIn::retEnviNFe(103, nRec);
}

// Invoice 10 signed and sent, whose returns were lost: the component's
// files are in the log folder, the invoice has neither receipt nor log.
class ResgateTest : public GeracaoTest {
protected:
    // The order matters: the signed XML must be read after assinar has stored it, and the columns
    // are blanked last, so that the invoice looks as if no answer had ever been recorded.
    void SetUp() override
    {
        GeracaoTest::SetUp();
        abrir();
        chave = assinar();
        QString nfe = coluna("NFE_XMLASSINADO");
        // An XML declaration may stand only at the very start of a document, so it is cut off
        // before the invoice is placed inside enviNFe.
        if (nfe.startsWith("<?xml"))
            nfe = nfe.mid(nfe.indexOf("?>") + 2);
        lote = "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>10</idLote>"
               "<indSinc>0</indSinc>" + nfe + "</enviNFe>";
        log = pasta + "Nfe/Log/0001/20249/";
        escrever(log + "10-env-lot.xml", lote);
        escrever(log + "10-rec.xml", recibo(kRecibo));
        exec("update NOTASAIDA set NFE_STATUS = 'E', NFE_RECIBO = null, NFE_NOMEARQENVIO = null, NFE_XMLLOG = null");
        // Drops the boxes shown during preparation, so that last() in a test refers to what the
        // test itself caused.
        boxes_->clear();
    }
    ResgateRetornoNfe::Opcoes opcoesResgate()
    {
        ResgateRetornoNfe::Opcoes o;
        o.empresa = QStringLiteral("0001");
        o.pastaPrograma = pasta;
        // Replaces the real pause: the requested milliseconds are recorded in esperas and the test
        // goes on at once. The lambda holds this, so the options must not outlive the fixture.
        o.esperar = [this](int ms) { esperas << ms; };
        return o;
    }
    int consultas() const
    {
        int n = 0;
        // The comparison adds 1 for a matching service and 0 for another.
        for (const auto& r : autoridade.requests())
            n += r.service == kConsulta;
        return n;
    }
    // SetUp fills both. lote keeps the exact text written to disk for comparison with NFE_XMLLOG;
    // log ends with a slash, so file names are appended directly.
    QString lote, log;
};

TEST_F(ResgateTest, TheLogFilesFillTheInvoiceAndTheProtocolAuthorisesIt)
{
    autoridade.script(kConsulta, NfeAuthorityStandIn::retConsSitNFe(chave, 100, kProtocoloResgate, "2024-09-10T11:05:00-03:00"));
    ResgateRetornoNfe r(opcoesResgate());
    const auto notas = r.SelecionarNotas(QDate(2024, 9, 1), QDate(2024, 9, 30));
    ASSERT_EQ(notas.size(), 1u);
    const auto pendentes = r.Executar(geracao->modulo(), notas);
    EXPECT_TRUE(pendentes.empty());
    EXPECT_EQ(coluna("NFE_RECIBO"), kRecibo);
    EXPECT_EQ(coluna("NFE_NOMEARQENVIO"), "10-env-lot.xml");
    EXPECT_EQ(coluna("NFE_XMLLOG"), lote);
    EXPECT_EQ(coluna("NFE_PROTOCOLO"), kProtocoloResgate);
    EXPECT_EQ(coluna("NFE_STATUS"), "A");
    // The column that held the signed invoice now holds the invoice together with its protocol, as
    // one document valid against its own schema.
    const QString proc = coluna("NFE_XMLASSINADO");
    EXPECT_TRUE(proc.contains("<nfeProc")) << qPrintable(proc.left(100));
    EXPECT_EQ(errosDeEsquema(proc, "procNFe_v4.00.xsd"), "");
    EXPECT_EQ(ResgateRetornoNfe::MensagemFinal(0), "Processo Concluído com Sucesso! Todos Registros Foram Processados!");
    // Nothing is left to repair.
    EXPECT_TRUE(r.SelecionarNotas(QDate(2024, 9, 1), QDate(2024, 9, 30)).empty());
}

TEST_F(ResgateTest, WithoutProtocolTheAttemptsRunOutAndTheInvoiceIsPending)
{
    // A setting of 0 does not mean no attempts: tentativas() gives 3. That leads to four
    // consultations, one more than the number of attempts, each with a recorded wait of 5000 ms,
    // 20 seconds in real use.
    exec("update EMPRESAS set NFE_QTDE_TENTATIVAS = 0");
    for (int i = 0; i < 4; ++i)
        autoridade.script(kConsulta, NfeAuthorityStandIn::retConsSitNFe(chave, 105, {}, {}));
    ResgateRetornoNfe r(opcoesResgate());
    EXPECT_EQ(r.tentativas(), 3);
    const auto pendentes = r.Executar(geracao->modulo(), r.SelecionarNotas(QDate(2024, 9, 1), QDate(2024, 9, 30)));
    EXPECT_EQ(consultas(), 4);
    EXPECT_EQ(esperas, QList<int>({5000, 5000, 5000, 5000}));
    ASSERT_EQ(pendentes.size(), 1u);
    EXPECT_EQ(coluna("NFE_STATUS"), "P");
    EXPECT_EQ(coluna("NFE_NOMEARQENVIO"), "10-env-lot.xml");  // what was found stays
    EXPECT_EQ(ResgateRetornoNfe::MensagemFinal(1), "Processo Concluído com Sucesso! Os Registros que Permaneceram "
                                                   "Selecionados Não Foram Processados.");
}

// With both files gone the invoice still comes back as pending and its status changes from E to P,
// but no request is sent.
TEST_F(ResgateTest, MissingFilesLeaveThePendingStatusWithoutAConsultation)
{
    QFile::remove(log + "10-rec.xml");
    QFile::remove(log + "10-env-lot.xml");
    ResgateRetornoNfe r(opcoesResgate());
    EXPECT_EQ(r.Executar(geracao->modulo(), r.SelecionarNotas(QDate(2024, 9, 1), QDate(2024, 9, 30))).size(), 1u);
    EXPECT_EQ(consultas(), 0);
    EXPECT_EQ(coluna("NFE_STATUS"), "P");
}

TEST_F(ResgateTest, WhichInvoicesAreListed)
{
    // Refused, cancelled, voided and null statuses never; nor an invoice with both log and name.
    const struct {
        // A null status or nome is stored as SQL NULL. The log column follows nome, so a row has
        // both or neither: 25 has both and is left out, 26 has the same status with neither and is
        // listed after invoice 10.
        int registro;
        const char* status;
        const char* nome;
    } outras[] = {{21, "R", nullptr}, {22, "C", nullptr}, {23, "I", nullptr}, {24, nullptr, nullptr},
                  {25, "A", "25-env-lot.xml"}, {26, "A", nullptr}};
    for (const auto& o : outras)
        insert("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_DTAEMISSAO, NFE_XMLASSINADO, NFE_STATUS, "
               "NFE_NOMEARQENVIO, NFE_XMLLOG) values (?, '0001', '2024-09-15 10:00:00', '<NFe/>', ?, ?, ?)",
               {o.registro, o.status ? QVariant(QString::fromLatin1(o.status)) : QVariant(),
                o.nome ? QVariant(QString::fromLatin1(o.nome)) : QVariant(),
                o.nome ? QVariant(QStringLiteral("<log/>")) : QVariant()});
    ResgateRetornoNfe r(opcoesResgate());
    QList<int> listadas;
    for (const auto& n : r.SelecionarNotas(QDate(2024, 9, 1), QDate(2024, 9, 30)))
        listadas << n.value("NF_REGISTRO").toInt();
    EXPECT_EQ(listadas, QList<int>({10, 26}));
    // The extra rows are dated 15 September, one day before this range begins.
    EXPECT_TRUE(r.SelecionarNotas(QDate(2024, 9, 16), QDate(2024, 9, 30)).empty());
    // The blank text of the date mask, slashes included, counts as no date.
    EXPECT_EQ(ResgateRetornoNfe::ValidarDatas("  /  /    ", "01/09/2024"), ResgateRetornoNfe::Datas::SemInicial);
    EXPECT_EQ(ResgateRetornoNfe::ValidarDatas("01/09/2024", "  /  /    "), ResgateRetornoNfe::Datas::SemFinal);
}

// 112-rec.xml also ends in 12-rec.xml, so a plain comparison of endings would give key 12 the
// receipt of key 112. A prefix closed by a hyphen is accepted, as in lote-12-rec.xml, and that
// name then wins over 12-rec.xml. The two files for key 12 lie in different subfolders, so the
// search spans them. A key without a file yields an empty string.
TEST_F(ResgateTest, AKeysFilesAreItsOwnAndTheLastNameIsRead)
{
    escrever(log + "112-rec.xml", recibo("351000000000112"));
    escrever(pasta + "Nfe/Log/0001/20248/12-rec.xml", recibo("351000000000012"));
    ResgateRetornoNfe r(opcoesResgate());
    EXPECT_EQ(r.ArquivoRecibo(12), "12-rec.xml");
    EXPECT_EQ(r.LerRecibo(12), "351000000000012");
    EXPECT_EQ(r.LerRecibo(112), "351000000000112");
    escrever(log + "lote-12-rec.xml", recibo("351000000000099"));
    EXPECT_EQ(r.ArquivoRecibo(12), "lote-12-rec.xml");
    EXPECT_EQ(r.LerRecibo(12), "351000000000099");
    EXPECT_EQ(r.ArquivoEnvio(12), "");
    EXPECT_EQ(r.LerRecibo(13), "");
}

TEST_F(ResgateTest, TheRecoveryDialogRunsAndKeepsThePending)
{
    for (int i = 0; i < 4; ++i)
        autoridade.script(kConsulta, NfeAuthorityStandIn::retConsSitNFe(chave, 105, {}, {}));
    TfrmResgataXmlRetorno d;
    d.modulo = geracao->modulo();
    d.ambiente.pastaPrograma = pasta;
    d.esperar = [this](int ms) { esperas << ms; };
    d.show();
    // Both dates are still blank, so this click ends at the message about the initial date.
    d.btnOkClick();
    EXPECT_EQ(boxes_->last().text, "Por Favor Informe a Data Inicial!");
    d.edtDataInicial->setText("01/09/2024");
    d.edtDataFinal->setText("30/09/2024");
    d.btnOkClick();
    // The pending invoice stays in the grid, with its new status in column 5.
    EXPECT_EQ(d.dbgNotas->rowCount(), 1);
    EXPECT_EQ(d.dbgNotas->item(0, 5)->text(), "P");
    EXPECT_TRUE(boxes_->last().text.startsWith("Processo Concluído com Sucesso! Os Registros"));
    kv::test::takeShot(d, "resgata_xml_retorno");
    // Its log and file name are in place now: the next run finds nothing.
    d.edtDataInicial->setText("01/10/2024");
    d.edtDataFinal->setText("31/10/2024");
    d.btnOkClick();
    EXPECT_EQ(boxes_->last().text, "Notas Não Localizadas!");
}

TEST_F(ResgateTest, TheReloadDialogWritesTheRecipientFileAgain)
{
    const QString sit = log + chave + "-sit.xml";
    escrever(sit,
             NfeAuthorityStandIn::retConsSitNFe(chave, 100, kProtocoloResgate, "2024-09-10T11:05:00-03:00"));
    TfrmRecarregarNFe d;
    d.setModulo(geracao->modulo());
    d.edtIdNfe->setText(chave);
    d.show();
    // With a module set, the key is fixed by its invoice and the group is locked; the dialog
    // without a module further down leaves it open for typing.
    EXPECT_FALSE(d.findChild<QGroupBox*>("gbedtIdNfe")->isEnabled());
    EXPECT_EQ(d.edtEnvLote->text(), geracao->modulo()->DiretorioLog());
    d.edtEnvLote->setText(log + "10-env-lot.xml");
    d.edtSit->setText(sit);
    d.edtDestino->setText(home() + "/regerado/");
    d.btnOkClick();
    EXPECT_EQ(boxes_->last().text, "Arquivo NFe gerada com sucesso.");
    QFile f(home() + "/regerado/" + chave + "-nfe.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(errosDeEsquema(QString::fromUtf8(f.readAll()), "procNFe_v4.00.xsd"), "");

    // A return without the authorisation is no file.
    escrever(sit, NfeAuthorityStandIn::retConsSitNFe(chave, 105, {}, {}));
    // A fresh destination folder, so the file written by the first run cannot be mistaken for a
    // result of this one.
    d.edtDestino->setText(home() + "/outro/");
    d.btnOkClick();
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_FALSE(QFile::exists(home() + "/outro/" + chave + "-nfe.xml"));

    TfrmRecarregarNFe livre;
    livre.show();
    EXPECT_TRUE(livre.findChild<QGroupBox*>("gbedtIdNfe")->isEnabled());
    kv::test::typeInto(livre.edtIdNfe, "nfe35");
    EXPECT_EQ(livre.edtIdNfe->text(), "NFE35");
}

}  // namespace
}  // namespace kv::nfe::test
