#include "CabecalhoFixture.h"

#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/InvoicingForms.h"
#include "ui/forms/RegisterForms.h"
#include "support/FormDriving.h"

#include <QApplication>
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

}  // namespace
}  // namespace kv::test
