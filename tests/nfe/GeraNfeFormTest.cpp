#include "NfeGeracaoFixture.h"

#include "nfe/forms/NfeForms.h"
#include "nfe/forms/TfrmGeraNfe.h"
#include "support/FormDriving.h"
#include "ui/forms/RegisterForms.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace kv::nfe::test {
namespace {

using kv::test::NfeAuthorityStandIn;

class GeraNfeFormTest : public GeracaoTest {
protected:
    std::unique_ptr<TfrmGeraNfe> formulario(int registro = 10)
    {
        auto f = std::make_unique<TfrmGeraNfe>();
        const TNfeGeracao::Opcoes o = opcoes();
        f->opcoesBase.pastaPrograma = o.pastaPrograma;
        f->opcoesBase.caBundle = o.caBundle;
        f->opcoesBase.certificados = o.certificados;
        f->opcoesBase.agora = o.agora;
        f->opcoesBase.esperar = o.esperar;
        f->opcoesBase.empresa = o.empresa;
        f->setRegistro(registro);
        return f;
    }
    static void assentar(int ms = 200)
    {
        QDeadlineTimer t(ms);
        while (!t.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(GeraNfeFormTest, OpensOnANeverGeneratedInvoiceAndSignsIt)
{
    auto f = formulario();
    ASSERT_TRUE(f->ProntoParaExibir());
    EXPECT_EQ(kv::test::control<QLabel>(*f, "pnlAmbiente")->text(), "Ambiente: Homologação");
    EXPECT_EQ(kv::test::control<QLabel>(*f, "pnlTipo")->text(), "Tipo: Arquivo");
    EXPECT_EQ(kv::test::control<QLabel>(*f, "pnlExpira")->text(), "Expira em: 01/01/2030");
    EXPECT_EQ(kv::test::control<QLabel>(*f, "lblEmissao")->text(), "NFe Emissão Normal");
    boxes_->reply(MessageButton::No);  // no sending now
    f->show();
    assentar();
    EXPECT_EQ(coluna("NFE_STATUS"), "S");
    EXPECT_EQ(kv::test::control<QLineEdit>(*f, "edtIdNfe")->text(), coluna("NFE_ID"));
    EXPECT_EQ(kv::test::control<QLabel>(*f, "lblStatus")->text(), "  Nota Fiscal Eletrônica Assinada!");
    EXPECT_TRUE(kv::test::control<QAbstractButton>(*f, "btnEnvia")->isEnabled());
    EXPECT_FALSE(kv::test::control<QAbstractButton>(*f, "btnCancelar")->isEnabled());
    EXPECT_FALSE(kv::test::control<QAbstractButton>(*f, "btnDanfe")->isEnabled());
    EXPECT_TRUE(kv::test::control<QAbstractButton>(*f, "btnIDNFE")->isEnabled());
    EXPECT_FALSE(kv::test::control<QAbstractButton>(*f, "btnRecibo")->isEnabled());
    EXPECT_TRUE(kv::test::control<QPlainTextEdit>(*f, "mmLog")->toPlainText().contains("Assinando... [11:00:00] OK! "));
    EXPECT_TRUE(kv::test::control<QPlainTextEdit>(*f, "mmXml")->toPlainText().contains("<infNFe"));
    // No invoice in processing: the tab is hidden.
    EXPECT_FALSE(kv::test::control<QTabWidget>(*f, "pgcPaginas")->isTabVisible(kv::test::control<QTabWidget>(*f, "pgcPaginas")->indexOf(kv::test::control<QWidget>(*f, "tbsProcessamento"))));
    kv::test::takeShot(*f, "TfrmGeraNfe-assinada");
    f->close();
}

TEST_F(GeraNfeFormTest, AuthorisedWithAnotherInvoiceInProcessing)
{
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_DTAEMISSAO, NFE_STATUS, NFE_ID, "
         "NFE_RECIBO) values (21, '0001', 124, '1', '2024-09-10', 'X', '35240912345678000195550010000001241000000210', "
         "'351000012345679')");
    autorizar();
    geracao.reset();
    boxes_->clear();
    boxes_->reply(MessageButton::No);  // the processing list is not updated now
    auto f = formulario();
    f->show();
    assentar();
    EXPECT_EQ(boxes_->shown().at(0).text, "Há Nota(s) Eletrônica(s) em processamento. Deseja atualizá-la(s)?");
    EXPECT_EQ(kv::test::control<QLabel>(*f, "lblStatus")->text(), "  Nota Fiscal Eletrônica Autorizada!");
    EXPECT_TRUE(kv::test::control<QLabel>(*f, "lblStatus")->styleSheet().contains("blue"));
    EXPECT_EQ(kv::test::control<QLineEdit>(*f, "edtProtocolo")->text(), "135240000012345");
    EXPECT_FALSE(kv::test::control<QAbstractButton>(*f, "btnGerar")->isEnabled());
    EXPECT_FALSE(kv::test::control<QAbstractButton>(*f, "btnEnvia")->isEnabled());
    EXPECT_TRUE(kv::test::control<QAbstractButton>(*f, "btnCancelar")->isEnabled());
    EXPECT_TRUE(kv::test::control<QAbstractButton>(*f, "btnInutilizar")->isEnabled());
    EXPECT_TRUE(kv::test::control<QAbstractButton>(*f, "btnDanfe")->isEnabled());
    EXPECT_TRUE(kv::test::control<QAbstractButton>(*f, "btnEditarDanfe")->isEnabled());
    EXPECT_TRUE(kv::test::control<QAbstractButton>(*f, "BtnEmailDanfe")->isEnabled());
    EXPECT_TRUE(kv::test::control<QTabWidget>(*f, "pgcPaginas")->isTabVisible(kv::test::control<QTabWidget>(*f, "pgcPaginas")->indexOf(kv::test::control<QWidget>(*f, "tbsProcessamento"))));
    ASSERT_EQ(kv::test::control<QTableWidget>(*f, "dbgNfe")->rowCount(), 1);
    EXPECT_EQ(kv::test::control<QTableWidget>(*f, "dbgNfe")->item(0, 0)->text(), "124");
    EXPECT_EQ(kv::test::control<QTableWidget>(*f, "dbgNfe")->item(0, 2)->text(), "10/09/2024");
    kv::test::control<QTabWidget>(*f, "pgcPaginas")->setCurrentWidget(kv::test::control<QWidget>(*f, "tbsProcessamento"));
    kv::test::takeShot(*f, "TfrmGeraNfe-autorizada");
    f->close();
}

TEST_F(GeraNfeFormTest, RegisteredByClassNameWithTheInvoiceKey)
{
    installNfeForms();
    const auto* entrada = ui::RegisterForms::find(QStringLiteral("TfrmGeraNfe"));
    ASSERT_NE(entrada, nullptr);
    ASSERT_TRUE(entrada->entryPoint.has_value());
    std::unique_ptr<QWidget> w(entrada->create(ui::MenuRights{}));
    auto* f = qobject_cast<TfrmGeraNfe*>(w.get());
    ASSERT_NE(f, nullptr);
    f->opcoesBase.pastaPrograma = pasta;
    f->opcoesBase.certificados = loja.get();
    f->opcoesBase.agora = opcoes().agora;
    f->opcoesBase.empresa = QStringLiteral("0001");
    GerarNfeRequest pedido;
    pedido.Registro = 10;
    entrada->entryPoint->start(*f, std::any(pedido));
    EXPECT_TRUE(f->ProntoParaExibir());
    EXPECT_EQ(f->property("Registro").toInt(), 10);
    const auto r = std::any_cast<GerarNfeResult>(entrada->entryPoint->finish(*f));
    EXPECT_FALSE(r.exibida);
    EXPECT_EQ(r.status, "");
    // A key with no invoice does not open.
    f->setProperty("Registro", 99);
    EXPECT_FALSE(f->ProntoParaExibir());
    ui::RegisterForms::remove(QStringLiteral("frmGeraNfe"));
}

TEST_F(GeraNfeFormTest, AServiceInvoicesMunicipalInputsGoIntoItsRps)
{
    exec("update EMPRESAS set EM_REG_ESPECIAL_TRIBUT = '6', EM_INCENTIVADOR_CULTURAL = '2'");
    auto f = std::make_unique<TfrmGeraNfe>();
    f->opcoesBase = opcoes();
    GerarNfeRequest pedido;
    pedido.Registro = 10;
    pedido.NFSe = true;
    pedido.RegimeEspecialTributacao = QStringLiteral("1");
    pedido.IncentivadorCultural = QStringLiteral("1");
    pedido.NumeroSerieCertificado = QStringLiteral("4F2A");
    pedido.OptanteSimplesNacional = QStringLiteral("1");
    pedido.StatusRps = QStringLiteral("2");
    f->applyRequest(pedido);
    ASSERT_TRUE(f->ProntoParaExibir());
    EXPECT_TRUE(f->NFSe);
    ASSERT_TRUE(f->geracao()->entradasNfse.has_value());
    EXPECT_EQ(f->geracao()->entradasNfse->NumeroSerieCertificado, "4F2A");
    f->geracao()->GerarNFSe();
    ASSERT_TRUE(f->geracao()->rps()) << qPrintable(f->geracao()->log().join("\n"));
    // What the invoice form handed in, not the company's own columns.
    EXPECT_EQ(f->geracao()->rps()->RegimeEspecialTributacao, "1");
    EXPECT_EQ(f->geracao()->rps()->IncentivadorCultural, "1");
    EXPECT_EQ(f->geracao()->rps()->OptanteSimplesNacional, "1");
    EXPECT_EQ(f->geracao()->rps()->Status, "2");

    // A goods invoice keeps the NF-e flow and takes no inputs.
    auto g = std::make_unique<TfrmGeraNfe>();
    g->opcoesBase = opcoes();
    GerarNfeRequest mercadorias;
    mercadorias.Registro = 10;
    g->applyRequest(mercadorias);
    ASSERT_TRUE(g->geracao());
    EXPECT_FALSE(g->geracao()->entradasNfse.has_value());
}

}  // namespace
}  // namespace kv::nfe::test
