#include "CabecalhoFixture.h"

#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/InvoicingForms.h"
#include "ui/forms/RegisterForms.h"
#include "support/FormDriving.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace kv::test {
namespace {

// The header page on a new invoice: client 7 with seller 3 the user may not
// see, operation 0012 (nature 5102) and the export operation 7101.
class HeaderPanelTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("update EMPRESAS set EM_NOTAMERCANTIL = 'S' where CECODEMP = '0001'");
        exec("update CODIGOS set CO_SERIEM1 = '1' where CO_REGISTRO = 1");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO, MASCARACOMISSAO) "
             "values (13, '0001', 3, 'BRUNO', 2.5, '***')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_EST, CL_STATUS, VE_REGISTRO3) "
             "values (7, '0001', '00007', 'SETE COMERCIO LTDA', 'SP', 'A', 13)");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1) "
             "values (1, '0001', '0012', 'VENDA DE MERCADORIAS', 1, 2)");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1) "
             "values (2, '0001', '7101', 'EXPORTACAO', 1, 2)");
        exec("update NATUREZAOPE set NO_DESCRICAO = 'VENDA DENTRO DO ESTADO' where NO_REGISTRO = 1");
        exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_TIPO) values (900, '0001', '1', 41, 'M')");
        novaNota();
        h().setValue("CFCODIGO", QVariant());
        h().setValue("NF_SERIE", "");
        dm->formulario.usuario = 1;
    }
    template <class W> W* w(const char* nome, invoicing::InvoiceHeaderPanel& p)
    {
        W* widget = p.findChild<W*>(QLatin1String(nome));
        EXPECT_TRUE(widget) << nome;
        return widget;
    }
    void digitar(invoicing::InvoiceHeaderPanel& p, const char* nome, const char* texto)
    {
        QLineEdit* e = w<QLineEdit>(nome, p);
        typeInto(e, QString::fromLatin1(texto));
        leaveEdit(e);
    }
};

TEST_F(HeaderPanelTest, LeavingTheEditsRunsTheHeaderRulesAndShowsWhatTheyLeft)
{
    invoicing::InvoiceHeaderPanel painel(*dm);
    painel.resize(900, 620);
    painel.show();
    QApplication::setActiveWindow(&painel);
    EXPECT_EQ(w<QComboBox>("cbCliFor", painel)->currentText(), QStringLiteral("Clientes"));
    EXPECT_FALSE(w<QLineEdit>("dbeLocEmbarque", painel)->isVisible());

    digitar(painel, "MaCfCodigo", "7");
    EXPECT_EQ(w<QLineEdit>("MaCfCodigo", painel)->text(), QStringLiteral("00007"));
    EXPECT_EQ(w<QLabel>("StCliente", painel)->text(), QStringLiteral("SETE COMERCIO LTDA"));
    EXPECT_EQ(w<QLineEdit>("EdVe_Registro3", painel)->text(), QStringLiteral("00003"));
    EXPECT_TRUE(w<QLineEdit>("EdComissao3", painel)->isVisible());
    EXPECT_EQ(w<QLineEdit>("EdComissao3", painel)->text(), QStringLiteral("***"));
    EXPECT_FALSE(w<QLineEdit>("DBEditComissao3", painel)->isVisible());

    digitar(painel, "dbeSerie", "1");
    EXPECT_EQ(h().field("NF_NUMERO").asInteger(), 42);
    EXPECT_EQ(w<QLineEdit>("DBEdNF_NUMERO", painel)->text(), QStringLiteral("42"));

    digitar(painel, "MaOd_Registro", "7101");
    EXPECT_TRUE(w<QLineEdit>("dbeLocEmbarque", painel)->isVisible());
    digitar(painel, "MaOd_Registro", "12");
    EXPECT_EQ(w<QLineEdit>("MaOd_Registro", painel)->text(), QStringLiteral("0012"));
    EXPECT_EQ(w<QLabel>("StOd_Registro", painel)->text(), QStringLiteral("VENDA DE MERCADORIAS"));
    EXPECT_FALSE(w<QLineEdit>("dbeLocEmbarque", painel)->isVisible());
    EXPECT_EQ(w<QLineEdit>("MaNo_Registro", painel)->text(), QStringLiteral("5102"));
    digitar(painel, "MaNo_Registro", "5102");
    EXPECT_EQ(w<QLabel>("StNF_NATUREZA", painel)->text(), QStringLiteral("VENDA DENTRO DO ESTADO"));
    EXPECT_EQ(caixas().count(), 0) << qPrintable(textos().join('|'));
    takeShot(painel, "InvoiceHeaderPanel");

    digitar(painel, "MaOd_Registro", "55");
    EXPECT_EQ(caixas().last().text, QStringLiteral("Operação não cadastrada !"));
    EXPECT_TRUE(w<QLineEdit>("MaOd_Registro", painel)->hasFocus());

    w<QComboBox>("cbCliFor", painel)->setCurrentIndex(1);
    painel.cbCliForChange(1);
    EXPECT_TRUE(w<QGroupBox>("pnComprador", painel)->isVisible());
    EXPECT_FALSE(w<QGroupBox>("pnVendedor", painel)->isVisible());
    takeShot(painel, "InvoiceHeaderPanel-supplier");
}

TEST_F(HeaderPanelTest, ThePanelOpensByItsClassNameOnANewInvoice)
{
    invoicing::installInvoicingForms();
    std::unique_ptr<QWidget> painel(ui::RegisterForms::create("InvoiceHeaderPanel"));
    ASSERT_TRUE(painel);
    EXPECT_TRUE(painel->findChild<QLineEdit*>("MaCfCodigo"));
    EXPECT_EQ(painel->windowTitle(), QStringLiteral("Nota Fiscal de Saida"));
    EXPECT_EQ(invoicing::TdmNotaSaida::instancia().QuNfSaida.state(), db::DataSet::State::Insert);
    painel.reset();
    invoicing::TdmNotaSaida::liberar();
    ui::RegisterForms::remove("InvoiceHeaderPanel");
}

// The search buttons: each runs its search with its arguments, and a chosen
// code goes through the same rule as typing it; a cancelled search changes
// nothing.
TEST_F(HeaderPanelTest, EachSearchButtonRunsItsSearchAndTheChosenCodeGoesThroughItsRule)
{
    exec("insert into CARIMBOSNF (CR_REGISTRO) values (3)");
    invoicing::InvoiceHeaderPanel painel(*dm);
    painel.resize(900, 700);
    painel.show();
    QStringList rotinas;
    ui::PresetArgs ultimo;
    ui::PresetResults resposta;
    painel.setPesquisador([&](const QString& rotina, const ui::PresetArgs& a) {
        rotinas << rotina;
        ultimo = a;
        return resposta;
    });

    // Cancelled: nothing changes.
    painel.SpClienteClick();
    EXPECT_EQ(rotinas, QStringList{"PesquisaClienteReduzido"});
    EXPECT_EQ(ultimo.empresa, "0001");
    EXPECT_TRUE(h().field("CFCODIGO").isNull());

    resposta.codigo = "00007";
    resposta.registro = "7";
    painel.SpClienteClick();
    EXPECT_EQ(h().field("CFCODIGO").asInteger(), 7);
    EXPECT_EQ(w<QLineEdit>("MaCfCodigo", painel)->text(), "00007");
    EXPECT_EQ(w<QLabel>("StCliente", painel)->text(), "SETE COMERCIO LTDA");
    EXPECT_EQ(painel.clienteNota().value("CL_RAZAO").toString(), "SETE COMERCIO LTDA");

    const struct {
        void (invoicing::InvoiceHeaderPanel::*clique)();
        const char* rotina;
        const char* codigo;
        const char* edit;
        const char* mostra;
    } casos[] = {
        {&invoicing::InvoiceHeaderPanel::SpOd_RegistroClick, "PesquisaOperacaoSaida", "12", "MaOd_Registro", "0012"},
        {&invoicing::InvoiceHeaderPanel::SpNF_NATUREZAClick, "PesquisaNaturezaOperacao", "5102", "MaNo_Registro",
         "5102"},
        {&invoicing::InvoiceHeaderPanel::SpVendedor2Click, "PesquisaVendedor", "3", "EdVe_Registro2", "00003"},
        {&invoicing::InvoiceHeaderPanel::SpNF_FORMAFPGClick, "PesquisaFormaPagamento", "99", "EdFo_registro", "99"},
        {&invoicing::InvoiceHeaderPanel::SpNF_TRANSPORTADORAClick, "PesquisaTransportadora", "5", "MaTr_Registro",
         "5"},
        {&invoicing::InvoiceHeaderPanel::SpCompradorClick, "PesquisaComprador", "007", "EdComprador", "007"},
        {&invoicing::InvoiceHeaderPanel::SpEmpresaClick, "PesquisaEmpresa", "0002", "DBEdNF_EMPRESADES", nullptr},
    };
    for (const auto& c : casos) {
        rotinas.clear();
        resposta.codigo = QString::fromLatin1(c.codigo);
        resposta.registro.clear();
        (painel.*c.clique)();
        EXPECT_EQ(rotinas, QStringList{QString::fromLatin1(c.rotina)});
        if (c.mostra)
            EXPECT_EQ(w<QLineEdit>(c.edit, painel)->text(), QString::fromLatin1(c.mostra)) << c.rotina;
    }
    EXPECT_EQ(w<QLabel>("StOd_Registro", painel)->text(), "VENDA DE MERCADORIAS");
    EXPECT_EQ(w<QLabel>("StVendedor2", painel)->text(), "BRUNO");
    EXPECT_EQ(h().field("VE_REGISTRO2").asInteger(), 13);
    EXPECT_EQ(h().field("NF_EMPRESADES").asString(), "0002");
    EXPECT_EQ(caixas().last().text, " Forma de pagamento não localizada.");

    // A stamp into its slot.
    rotinas.clear();
    resposta.codigo = "3";
    resposta.registro = "3";
    painel.SpBtCR_CARIMBO04Click();
    EXPECT_EQ(rotinas, QStringList{"PesquisaCarimbo"});
    EXPECT_EQ(h().field("CR_CARIMBO04").asInteger(), 3);
    EXPECT_EQ(painel.DBEdCR_CARIMBO[3]->text(), "3");

    // The order search asks for the client's pending orders once a client is there.
    rotinas.clear();
    resposta.codigo.clear();
    painel.SpPedidoClick();
    EXPECT_EQ(rotinas, QStringList{"PesquisaPedidoPendenteCliente"});
    EXPECT_EQ(ultimo.valor, "7");

    // F2 in an edit and its trailing button run the same search.
    rotinas.clear();
    QLineEdit* transportadora = w<QLineEdit>("MaTr_Registro", painel);
    transportadora->setFocus();
    pressKey(transportadora, Qt::Key_F2);
    painel.findChild<QAction*>("SpCliente")->trigger();
    EXPECT_EQ(rotinas, (QStringList{"PesquisaTransportadora", "PesquisaClienteReduzido"}));
}

TEST_F(HeaderPanelTest, TheExitDateBoxTheExitDateAndTheNumberEvents)
{
    invoicing::InvoiceHeaderPanel painel(*dm);
    painel.show();
    painel.DBEdNF_DTASAIDAEnter();
    EXPECT_EQ(h().field("NF_DTASAIDA").asDateTime().date(), QDate::currentDate());
    EXPECT_EQ(h().field("NF_HORASAIDA").asString().size(), 4);

    painel.chkDtSaida->setChecked(false);
    painel.chkDtSaidaClick(false);
    EXPECT_TRUE(h().field("NF_DTASAIDA").isNull());
    EXPECT_TRUE(h().field("NF_HORASAIDA").asString().isEmpty());
    EXPECT_FALSE(painel.DBEdNF_DTASAIDA->isEnabled());
    EXPECT_FALSE(painel.DBEdNF_HORASAIDA->isEnabled());
    painel.chkDtSaida->setChecked(true);
    painel.chkDtSaidaClick(true);
    EXPECT_TRUE(painel.DBEdNF_DTASAIDA->isEnabled());

    // The number's exit checks the series again.
    h().setValue("NF_SERIE", "RO");
    painel.DBEdNF_NUMEROExit();
    EXPECT_EQ(caixas().last().text, "Série Inválida!!!");
    EXPECT_TRUE(w<QLineEdit>("dbeSerie", painel)->hasFocus() || !QApplication::focusWidget());
    takeShot(painel, "InvoiceHeaderPanel-dates-stamps");
}

}  // namespace
}  // namespace kv::test
