#include "CabecalhoFixture.h"

#include "invoicing/ClienteAvulso.h"
#include "invoicing/ParceiroNota.h"
#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/TFrmClienteAvulso.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace kv::test {
namespace {

class WalkInClientTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3550308, 'SAO PAULO')");
        exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (99, 'BAIXO')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_EST) values (9, '0001', '00009', 'SP')");
        // The test database starts without states; SP's IBGE code begins its municipalities'.
        exec("insert into UF (UF_REGISTRO, UF_UF, UF_CD) values (35, 'SP', '35')");
        configuracaoEmpresa().codigos.insert(QStringLiteral("CFCODIGO"), 9);
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        CabecalhoTest::TearDown();
    }
};

TEST_F(WalkInClientTest, TheDocumentIsACpfByItsLengthOtherwiseACnpj)
{
    struct Caso {
        const char* digitos;
        const char* mascara;
        bool valido;
    } casos[] = {
        {"52998224725", "999.999.999-99;0;_", true},        {"52998224724", "999.999.999-99;0;_", false},
        {"11222333000181", "99.999.999/9999-99;0;_", true}, {"112223330001", "99.999.999/9999-99;0;_", false},
        {"", "", true},
    };
    for (const Caso& c : casos) {
        const invoicing::DocumentoAvulso d = invoicing::VerificarDocumentoAvulso(QString::fromLatin1(c.digitos));
        EXPECT_EQ(d.mascara, QString::fromLatin1(c.mascara)) << c.digitos;
        EXPECT_EQ(d.valido, c.valido) << c.digitos;
    }
    EXPECT_TRUE(invoicing::UfCadastrada("sp"));
    EXPECT_FALSE(invoicing::UfCadastrada("XX"));
    const invoicing::MunicipioAvulso m = invoicing::LocalizarMunicipio(3550308);
    EXPECT_TRUE(m.achado);
    EXPECT_EQ(m.nome, QStringLiteral("SAO PAULO"));
    EXPECT_EQ(m.uf, QStringLiteral("SP"));
    EXPECT_FALSE(invoicing::LocalizarMunicipio(99).achado);
}

TEST_F(WalkInClientTest, TheDialogChecksItsFieldsAndHandsBackWhatIsTyped)
{
    invoicing::DadosClienteAvulso dados;
    dados.EdRazao = QStringLiteral("CONSUMIDOR FINAL");
    invoicing::TFrmClienteAvulso dialogo(dados);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    auto campo = [&](const char* nome) { return dialogo.findChild<QLineEdit*>(QLatin1String(nome)); };
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Dados do Cliente"));
    EXPECT_EQ(campo("EdRazao")->text(), QStringLiteral("CONSUMIDOR FINAL"));

    typeInto(campo("MaEdCNPJ"), "112223330001");  // 12 digits: a CNPJ that fails
    leaveEdit(campo("MaEdCNPJ"));
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text, QStringLiteral("C.N.P.J. Inválido. Deseja continuar?"));
    EXPECT_EQ(caixas().last().defaultButton, MessageButton::No);

    typeInto(campo("MaEdCNPJ"), "52998224725");
    leaveEdit(campo("MaEdCNPJ"));
    EXPECT_EQ(campo("MaEdCNPJ")->text(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(caixas().count(), 1);

    typeInto(campo("EdCodigoMunicipio"), "99");
    leaveEdit(campo("EdCodigoMunicipio"));
    EXPECT_EQ(caixas().last().text, QStringLiteral("Código inválido"));
    typeInto(campo("EdCodigoMunicipio"), "3550308");
    leaveEdit(campo("EdCodigoMunicipio"));
    EXPECT_EQ(campo("EdMunicipio")->text(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(campo("EdUF")->text(), QStringLiteral("SP"));

    typeInto(campo("EdUF"), "xx");
    leaveEdit(campo("EdUF"));
    EXPECT_EQ(caixas().last().text, QStringLiteral("UF inválida."));
    typeInto(campo("EdUF"), "sp");
    leaveEdit(campo("EdUF"));
    EXPECT_EQ(campo("EdUF")->text(), QStringLiteral("SP"));
    typeInto(campo("EdRazao"), "MARIA DA SILVA");
    typeInto(campo("MaEdCEP"), "01001000");
    takeShot(dialogo, "TFrmClienteAvulso");

    const invoicing::DadosClienteAvulso lidos = dialogo.dados();
    EXPECT_EQ(lidos.EdRazao, QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(lidos.MaEdCNPJ, QStringLiteral("52998224725"));
    EXPECT_EQ(lidos.MaEdCEP, QStringLiteral("01001000"));
    EXPECT_EQ(lidos.EdCodigoMunicipio, QStringLiteral("3550308"));
}

TEST_F(WalkInClientTest, LeavingTheComboOnTheWalkInConsumerOpensTheDialogAndKeepsWhatItGives)
{
    novaNota();
    invoicing::InvoiceHeaderPanel painel(*dm);
    painel.show();
    QString nomeMostrado;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = static_cast<invoicing::TFrmClienteAvulso&>(d);
        nomeMostrado = dialogo.findChild<QLineEdit*>("EdRazao")->text();
        dialogo.findChild<QLineEdit*>("EdRazao")->setText(QStringLiteral("JOSE PEREIRA"));
        dialogo.findChild<QLineEdit*>("EdUF")->setText(QStringLiteral("MG"));
        return int(QDialog::Rejected);  // closed however: the values are kept
    });
    painel.findChild<QComboBox*>("cbCliFor")->setCurrentIndex(2);
    painel.cbCliForChange(2);
    EXPECT_EQ(h().field("CFCODIGO").asInteger(), 9);
    painel.cbCliForExit();
    EXPECT_EQ(nomeMostrado, QStringLiteral("CONSUMIDOR FINAL"));
    EXPECT_EQ(h().field("NF_RAZAO").asString(), QStringLiteral("JOSE PEREIRA"));
    EXPECT_EQ(h().field("NF_ESTADO").asString(), QStringLiteral("MG"));
    EXPECT_EQ(painel.findChild<QLabel*>("StCliente")->text(), QStringLiteral("JOSE PEREIRA"));
    EXPECT_EQ(painel.findChild<QLabel*>("stUF")->text(), QStringLiteral("MG"));
    EXPECT_FALSE(painel.findChild<QLineEdit*>("MaCfCodigo")->isEnabled());
}

// A saved walk-in invoice edited again keeps the consumer typed on it; going
// back to "Clientes" clears the recipient; a municipality code of 100 is
// below the real codes.
TEST_F(WalkInClientTest, AnEditedWalkInInvoiceKeepsItsConsumerAndClientesClearsTheRecipient)
{
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (100, 'CEM')");
    EXPECT_FALSE(invoicing::LocalizarMunicipio(100).achado);
    EXPECT_TRUE(invoicing::LocalizarMunicipio(3550308).achado);

    novaNota();
    invoicing::MudarTipoParceiro(*dm, 2, false);
    h().setValue("NF_RAZAO", "JOSE PEREIRA");
    h().setValue("NF_CIDADE", "SANTOS");
    h().setValue("NF_CODIGOMUNICIPIO", 3548500);
    gravar();
    dm->LocalizarRegistro(dm->registroNota());
    h().edit();
    invoicing::MudarTipoParceiro(*dm, 2, false);
    EXPECT_EQ(h().field("CFCODIGO").asInteger(), 9);
    EXPECT_EQ(h().field("NF_TIPO_CLI_FOR").asString(), "C");
    EXPECT_EQ(h().field("NF_RAZAO").asString(), "JOSE PEREIRA");
    EXPECT_EQ(h().field("NF_CIDADE").asString(), "SANTOS");
    EXPECT_EQ(dm->formulario.tela.codigoParceiro, "00009");

    for (int tipo : {0, 1}) {
        h().setValue("NF_RAZAO", "JOSE PEREIRA");
        h().setValue("NF_CODIGOMUNICIPIO", 3548500);
        invoicing::MudarTipoParceiro(*dm, tipo, false);
        EXPECT_TRUE(h().field("NF_RAZAO").asString().isEmpty()) << tipo;
        EXPECT_TRUE(h().field("NF_CIDADE").asString().isEmpty()) << tipo;
        EXPECT_EQ(h().field("NF_CODIGOMUNICIPIO").asInteger(), 0) << tipo;
        EXPECT_EQ(h().field("NF_TIPO_CLI_FOR").asString(), tipo == 0 ? "C" : "F");
    }
}

TEST_F(WalkInClientTest, TheMunicipalitySearchListsByTheTypedNameAndFillsCodeNameAndState)
{
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3509502, 'CAMPINAS')");
    invoicing::TFrmClienteAvulso dialogo(invoicing::DadosClienteAvulso{});
    dialogo.show();
    auto campo = [&](const char* nome) { return dialogo.findChild<QLineEdit*>(QLatin1String(nome)); };
    auto* botao = dialogo.findChild<QAction*>(QStringLiteral("SpBtMU_CODIGOMUNICIPIO"));
    ASSERT_TRUE(botao);

    // The search lists what it finds and picks `escolha` (none: cancels).
    QStringList listados;
    int aberturas = 0;
    QVariant escolha;
    ModalRunner::setDriver([&](QDialog& d) {
        ++aberturas;
        auto& pesquisa = static_cast<ui::TfgpPesqQ&>(d);
        pesquisa.show();
        db::DataSet* q = pesquisa.query();
        listados.clear();
        for (q->first(); !q->eof(); q->next())
            listados << q->value(QStringLiteral("MU_DESCRICAO")).toString();
        if (!escolha.isValid())
            return int(QDialog::Rejected);
        q->locate(QStringLiteral("MU_CODIGOMUNICIPIO"), escolha);
        pressKey(d.findChild<ui::TKvDBGrid*>(QStringLiteral("DBGrid1")), Qt::Key_Return);
        return d.result();
    });

    const struct {
        const char* nome;
        QStringList lista;
    } listas[] = {
        {"paulo", {"SAO PAULO"}},
        {"", {"SAO PAULO", "CAMPINAS"}},  // never the codes of 100 and below
        {"' or 1=1 --", {}},
    };
    for (const auto& l : listas) {
        campo("EdMunicipio")->setText(QString::fromLatin1(l.nome));
        botao->trigger();
        QStringList ordenada = listados, esperada = l.lista;
        ordenada.sort();
        esperada.sort();
        EXPECT_EQ(ordenada, esperada) << l.nome;
    }
    EXPECT_TRUE(campo("EdCodigoMunicipio")->text().isEmpty());  // cancelled: nothing changes

    // F2 in the code runs the same search; a chosen row fills the three edits.
    campo("EdMunicipio")->setText(QStringLiteral("campi"));
    escolha = 3509502;
    pressKey(campo("EdCodigoMunicipio"), Qt::Key_F2);
    EXPECT_EQ(aberturas, 4);
    EXPECT_EQ(campo("EdCodigoMunicipio")->text(), QStringLiteral("3509502"));
    EXPECT_EQ(campo("EdMunicipio")->text(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(campo("EdUF")->text(), QStringLiteral("SP"));
    EXPECT_EQ(dialogo.dados().EdCodigoMunicipio, QStringLiteral("3509502"));
    takeShot(dialogo, "TFrmClienteAvulso-municipality");
}

TEST_F(WalkInClientTest, TheFirstDigitOfANewDocumentDropsTheMask)
{
    invoicing::DadosClienteAvulso dados;
    dados.MaEdCNPJ = QStringLiteral("52998224725");
    invoicing::TFrmClienteAvulso dialogo(dados);
    dialogo.show();
    QLineEdit* documento = dialogo.findChild<QLineEdit*>(QStringLiteral("MaEdCNPJ"));
    ASSERT_FALSE(documento->inputMask().isEmpty());  // shown as a CPF

    documento->setText(QString());
    EXPECT_FALSE(documento->inputMask().isEmpty());  // emptied: still masked
    documento->setText(QStringLiteral("1"));
    EXPECT_TRUE(documento->inputMask().isEmpty());
    EXPECT_EQ(documento->text(), QStringLiteral("1"));
    documento->setText(QStringLiteral("11222333000181"));
    EXPECT_TRUE(documento->inputMask().isEmpty());  // the exit sets the mask of the kind
    EXPECT_EQ(dialogo.dados().MaEdCNPJ, QStringLiteral("11222333000181"));
}

}  // namespace
}  // namespace kv::test
