/*
 * Exercises stand-alone receipts and promissory notes at three levels: the checks made before
 * printing, the wording of each copy, and the form that drives them. The fixture fills in the
 * supplier and company rows, and each test starts from a valid request or a blank form and changes
 * only what it needs. Printed documents are saved as PDF and read back as text, so assertions
 * cover what reaches the page.
 */
#include "PayablesFixture.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "finance/payables/StandAloneReceipt.h"
#include "finance/payables/forms/TFrmReciboAvulsoCPagar.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

namespace kv::finance::payables {
namespace {

using SA = StandAloneReceipt;

class StandAloneReceiptTest : public test::PayablesFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the statements below are UPDATEs, which change
        // nothing unless supplier 1 and company 0001 already exist.
        PayablesFixture::SetUp();
        exec(
            "UPDATE FORNECEDORES SET FO_CNPJ = '12345678000195', FO_ENDERECO = 'RUA DOIS', FO_NUMERO = '20', "
            "FO_CIDADE = 'CONTAGEM', FO_EST = 'MG', FO_CEP = '32000000' WHERE CFCODIGO = 1");
        exec("UPDATE EMPRESAS SET EM_CNPJ = '11222333000181', EM_ENDERECO = 'RUA UM', EM_NUMERO = '10', "
             "EM_BAIRRO = 'CENTRO', EM_CIDADE = 'BELO HORIZONTE', EM_ESTADO = 'MG', EM_CEP = '30100000' "
             "WHERE CECODEMP = '0001'");
        configuracaoGlobal().municipio = "BELO HORIZONTE";
    }
    void TearDown() override
    {
        if (ui::TFrmQckrptPreview* p = ui::TFrmQckrptPreview::instancia())
            p->close();
        // Lets events left pending by the close run before the base fixture tears down.
        QApplication::processEvents();
        PayablesFixture::TearDown();
    }
    static SA::Pedido pedido()
    {
        // A request that passes every check, for a payee whose code matches no registered
        // supplier. The issue and payment dates differ so that a test can tell which one a
        // document prints.
        SA::Pedido p;
        p.reduzido = "77";
        p.nome = "MARIA AVULSA";
        p.valor = Decimal(150);
        p.referencia = "SERVICOS DE PINTURA";
        p.numero = "12";
        p.emissao = {2026, 3, 5};
        p.pagamento = {2026, 4, 10};
        p.vias = 3;
        return p;
    }
    // Saves the report, has pdftotext write its text to standard output, and collapses each run of
    // whitespace to one space, so expected strings need not follow the column gaps that -layout
    // keeps. The tool must be on the PATH; if it cannot start, the wait returns false and the
    // expectation fails. Setting KV_SCREENSHOTS keeps an extra copy in that folder.
    QString pdfTexto(const ui::ReportDocument& d, const char* nome)
    {
        const QString arquivo = home() + "/" + nome + ".pdf";
        d.savePdf(arquivo);
        if (const QString pasta = qEnvironmentVariable("KV_SCREENSHOTS"); !pasta.isEmpty())
            d.savePdf(pasta + "/" + nome + ".pdf");
        QProcess t;
        t.start("pdftotext", {"-layout", arquivo, "-"});
        EXPECT_TRUE(t.waitForFinished(60000));
        return QString::fromUtf8(t.readAllStandardOutput()).simplified();
    }
};

TEST_F(StandAloneReceiptTest, ThePrintChecksThePayeeTheAmountAndTheReference)
{
    // A null texto means the request must be accepted; otherwise texto is the message and campo
    // the field expected to be reported with it.
    const struct {
        const char* nome;
        std::function<void(SA::Pedido&)> mudar;
        const char* texto;
        const char* campo;
    } casos[] = {
        {"unregistered without a name", [](SA::Pedido& p) { p.nome = " "; },
         "Necessário informar o fornecedor.", "EditFornecedor"},
        {"registered without a name",
         [](SA::Pedido& p) {
             // With a registered supplier's code, an empty name is no obstacle.
             p.nome = "";
             p.reduzido = "00001";
         },
         nullptr, nullptr},
        {"no amount", [](SA::Pedido& p) { p.valor = Decimal(); }, "Necessário informar o valor.",
         "editValor"},
        {"no reference", [](SA::Pedido& p) { p.referencia = "  "; }, "Necessário informar a referência.",
         "EditReferencia"},
        {"all there", [](SA::Pedido&) {}, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SA::Pedido p = pedido();
        c.mudar(p);
        const auto r = SA::verificar(p);
        if (!c.texto) {
            EXPECT_FALSE(r) << c.nome;
            continue;
        }
        // Stops the test here, since the lines below dereference the result.
        ASSERT_TRUE(r) << c.nome;
        EXPECT_EQ(r->texto, QString::fromUtf8(c.texto)) << c.nome;
        EXPECT_EQ(r->campo, c.campo) << c.nome;
    }
    EXPECT_EQ(SA::documento("00001"), "CNPJ 12.345.678/0001-95");
    // An unknown code still yields the label and its trailing blank, which explains the "CPF , a"
    // in the first copy's text.
    EXPECT_EQ(SA::documento("77"), "CPF ");
    const auto f = SA::fornecedor(1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->endereco, "RUA DOIS, 20");
    EXPECT_EQ(f->cidade, "CONTAGEM - MG CEP 32000-000");
}

TEST_F(StandAloneReceiptTest, LaterCopiesCarryTheSecondText)
{
    const QStringList avulso = SA::textos(pedido());
    ASSERT_EQ(avulso.size(), 3);
    EXPECT_EQ(avulso[0],
              QString::fromUtf8("Pagamos a MARIA AVULSA, CPF , a importância supra de (CENTO E CINQUENTA "
                                "REAIS), referente a SERVICOS DE PINTURA."));
    // The second text drops the bare CPF label, leaving two blanks, and has no final full stop.
    EXPECT_EQ(avulso[1],
              QString::fromUtf8("Pagamos a MARIA AVULSA,  a importância supra de (CENTO E CINQUENTA REAIS), "
                                "referente a SERVICOS DE PINTURA"));
    EXPECT_EQ(avulso[2], avulso[1]);
    SA::Pedido p = pedido();
    p.reduzido = "00001";
    p.nome = "PAPELARIA CENTRAL";
    p.condicao = "A VISTA";
    const QStringList registrado = SA::textos(p);
    EXPECT_TRUE(registrado[0].contains("CENTRAL, CNPJ 12.345.678/0001-95, a "))
        << registrado[0].toStdString();
    EXPECT_TRUE(registrado[0].contains("REAIS), A VISTA, referente"));
    // When there is a document number, later copies keep it but lose the comma after it.
    EXPECT_TRUE(registrado[1].contains("CENTRAL, CNPJ 12.345.678/0001-95 a "));

    const SA::Empresa e = SA::empresa("0001");
    const QString recibo = pdfTexto(SA::recibo(pedido(), e, "BELO HORIZONTE"), "ReciboAvulso");
    EXPECT_EQ(recibo.count("Pagamos a MARIA AVULSA"), 3) << recibo.toStdString();
    // Only the first of the three copies ends in a full stop, so one match shows that the other
    // two carry the second text.
    EXPECT_EQ(recibo.count("PINTURA."), 1);
    EXPECT_TRUE(recibo.contains("Valor R$ 150,00"));
    EXPECT_TRUE(recibo.contains("CNPJ: 11.222.333/0001-81"));
    EXPECT_TRUE(recibo.contains("BELO HORIZONTE, 5 de março de 2026"));

    const ui::ReportDocument nota = SA::promissoria(p, e, "BELO HORIZONTE");
    EXPECT_EQ(nota.pageCount(), 1);  // once, whatever the copies
    const QString promissoria = pdfTexto(nota, "NotaPromissoria");
    EXPECT_EQ(promissoria.count("N O T A P R O M I S S O R I A"), 1) << promissoria.toStdString();
    EXPECT_TRUE(promissoria.contains("MATRIZ - CNPJ: 11.222.333/0001-81"));
    EXPECT_TRUE(promissoria.contains("DE R$ 150,00"));
    EXPECT_TRUE(promissoria.contains("No. 12"));
    // The note spells out the payment date, 10 April, while the receipt above shows the issue
    // date, 5 March.
    EXPECT_TRUE(promissoria.contains("DEZ DE ABRIL DE 2026")) << promissoria.toStdString();
    // The issuer on the note is the supplier, not the company. The space after the colon is
    // optional because extraction may or may not produce one.
    EXPECT_TRUE(promissoria.contains(QRegularExpression("Emitente: ?CNPJ 12.345.678/0001-95 PAPELARIA CENTRAL")))
        << promissoria.toStdString();
}

TEST_F(StandAloneReceiptTest, TheFormLoadsASupplierAndPrints)
{
    TFrmReciboAvulsoCPagar f;
    f.show();
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Necessário informar o fornecedor."));
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_TRUE(f.CarregarFornecedor(1));
    EXPECT_EQ(f.EditNomeFornecedor->text(), "PAPELARIA CENTRAL");
    EXPECT_EQ(f.EditFornecedor->text(), "00001");
    // With supplier and amount filled in, the next refusal must be about the reference.
    f.editValor->setText("1.234,56");
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Necessário informar a referência."));
    f.EditReferencia->setText("ALUGUEL");
    f.RbPromissoria->setChecked(true);
    f.SpEdVias->setValue(4);
    // An unchanged count of message boxes shows that printing went ahead without a complaint.
    const int caixas = boxes_->count();
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->count(), caixas);
    ASSERT_TRUE(f.ultimoRelatorio().has_value());
    // Four copies were requested, yet a promissory note stays at one page.
    EXPECT_EQ(f.ultimoRelatorio()->pageCount(), 1);
    // A failed lookup must also clear the name loaded earlier, so the old supplier does not stay
    // on screen.
    EXPECT_FALSE(f.CarregarFornecedor(99));
    EXPECT_EQ(f.EditNomeFornecedor->text(), "");
    if (const QString pasta = qEnvironmentVariable("KV_SCREENSHOTS"); !pasta.isEmpty())
        f.grab().save(QDir(pasta).filePath("TFrmReciboAvulsoCPagar.png"));
}

}  // namespace
}  // namespace kv::finance::payables
