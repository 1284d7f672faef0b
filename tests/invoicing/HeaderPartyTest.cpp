#include "CabecalhoFixture.h"

#include "invoicing/CamposCabecalho.h"
#include "invoicing/PagamentoVendedores.h"
#include "invoicing/ParceiroNota.h"

namespace kv::test {
namespace {

using invoicing::CabecalhoTela;

// Clients 7 (sellers 1 and 3, carrier 1, payment form 30/60/90), 8 blocked
// and 6 inactive; the walk-in client 9 without a name; sellers 1 (5 %, mask
// "XX") and 3 (2.5 %, no mask) of the company, the user 1 linked to seller 1
// only; supplier 20 in RJ.
class HeaderPartyTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO, MASCARACOMISSAO) "
             "values (11, '0001', 1, 'ANA', 5, 'XX')");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) "
             "values (13, '0001', 3, 'BRUNO', 2.5)");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (1, 'CAIXA')");
        exec("insert into USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) values (1, 11)");
        exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME, TR_PLACA, TR_PLACAMUNICIPIO, TR_PLACAUF) "
             "values (1, 4, 'RAPIDO', 'ABC1234', 'CAMPINAS', 'SP')");
        exec("insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_REDUZIDA, FO_QTDPARCELAS, "
             "FO_INTERVALODIAS, FO_TTDIAS, FO_DESSABADO) values (1, '3', 'TRES VEZES', '30/60/90', 3, 30, 90, "
             "'2 - Antecipa')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_EST, CL_CNPJ, CL_STATUS, "
             "CL_CONTRIBUINTEICMS, MU_CODIGOMUNICIPIO, VE_REGISTRO, VE_REGISTRO3, TR_REGISTRO, FO_REGISTRO) "
             "values (7, '0001', '00007', 'SETE LTDA', 'SP', '12345678000195', 'A', 'SIM', 3509502, 11, 13, 1, 1)");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_EST, CL_STATUS) "
             "values (8, '0001', '00008', 'OITO', 'SP', 'B')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_EST, CL_STATUS) "
             "values (6, '0001', '00006', 'SEIS', 'SP', 'I')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_EST, CL_CIDADE, CL_CEP, MU_CODIGOMUNICIPIO) "
             "values (9, '0001', '00009', 'SP', 'SAO PAULO', '01001000', 3550308)");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_EST, FO_CNPJ, FO_REGISTRO) "
             "values (20, '0001', '00020', 'FORNECEDOR', 'RJ', '99888777000166', 1)");
        configuracaoEmpresa().codigos.insert(QStringLiteral("CFCODIGO"), 9);
        dm->formulario.usuario = 1;
    }
    CabecalhoTela& tela() { return dm->formulario.tela; }
    bool digitarParceiro(const char* codigo)
    {
        tela().codigoParceiro = QString::fromLatin1(codigo);
        return invoicing::SairCodigoParceiro(*dm, false);
    }
};

TEST_F(HeaderPartyTest, ATypedClientIsPaddedLoadedAndGivesANewInvoiceItsDefaults)
{
    novaNota();
    h().setValue("CFCODIGO", QVariant());
    EXPECT_TRUE(digitarParceiro("7"));
    EXPECT_EQ(tela().codigoParceiro, QStringLiteral("00007"));
    EXPECT_EQ(dm->formulario.CodigoParceiroDigitado, QStringLiteral("00007"));
    EXPECT_EQ(h().field("CFCODIGO").asInteger(), 7);
    EXPECT_EQ(tela().nomeParceiro, QStringLiteral("SETE LTDA"));
    EXPECT_EQ(tela().ufParceiro, QStringLiteral("SP"));
    const invoicing::NotaSaidaFormState& f = dm->formulario;
    EXPECT_EQ(f.ufParceiro, QStringLiteral("SP"));
    EXPECT_EQ(f.contribuinteIcms, QStringLiteral("SIM"));
    EXPECT_EQ(f.CnpjParceiro, QStringLiteral("12345678000195"));
    EXPECT_EQ(f.MunicipioCliente, 3509502);
    // Carrier and payment form.
    EXPECT_EQ(tela().descricaoTransportadora, QStringLiteral("RAPIDO"));
    EXPECT_EQ(h().field("TR_REGISTRO").asInteger(), 1);
    EXPECT_EQ(h().field("NF_PLACA").asString(), QStringLiteral("ABC1234"));
    EXPECT_EQ(h().field("NF_VEICULOUF").asString(), QStringLiteral("SP"));
    EXPECT_EQ(h().field("FO_REGISTRO").asInteger(), 1);
    EXPECT_EQ(h().field("NF_CONDICAO").asString(), QStringLiteral("30/60/90"));
    EXPECT_EQ(f.dadosFormaPagto.Parcelas, 3);
    EXPECT_EQ(f.dadosFormaPagto.IntervaloDias, 30);
    EXPECT_EQ(f.dadosFormaPagto.TotalDias, 90);
    EXPECT_EQ(f.dadosFormaPagto.DesSabado, QStringLiteral("2"));
    EXPECT_EQ(f.IntegraFinanceiro, QStringLiteral("N"));
    // Sellers 1 and 3 with their commissions; the user sees only seller 1's.
    EXPECT_EQ(tela().vendedores[0].codigo, QStringLiteral("00001"));
    EXPECT_EQ(tela().vendedores[0].descricao, QStringLiteral("ANA"));
    EXPECT_EQ(tela().vendedores[2].codigo, QStringLiteral("00003"));
    EXPECT_TRUE(tela().vendedores[1].codigo.isEmpty());
    EXPECT_EQ(cab("NF_COMISSAO_VENDEDOR1"), dec("5"));
    EXPECT_EQ(cab("NF_COMISSAO_VENDEDOR3"), dec("2.5"));
    EXPECT_FALSE(tela().vendedores[0].comissaoMascarada);
    EXPECT_TRUE(tela().vendedores[2].comissaoMascarada);
    EXPECT_EQ(tela().vendedores[2].mascara, QStringLiteral("NONO"));
    EXPECT_EQ(caixas().count(), 0);
}

TEST_F(HeaderPartyTest, BlockedInactiveAndUnknownClientsAreRefused)
{
    struct Caso {
        const char* codigo;
        const char* mensagem;
        const char* nome;
    } casos[] = {
        {"8", "Não Permitido Faturar Para Este Cliente!!!", "OITO"},
        {"6", "Cliente Inativo, Não Permitido Faturar!!!", "SEIS"},
        {"55", "Código não localizado!!!", ""},
    };
    novaNota();
    for (const Caso& c : casos) {
        caixas().clear();
        EXPECT_FALSE(digitarParceiro(c.codigo)) << c.codigo;
        ASSERT_EQ(caixas().count(), 1) << c.codigo;
        EXPECT_EQ(caixas().last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(caixas().last().kind, MessageKind::Error);
        // A refused client stays loaded and named.
        EXPECT_EQ(tela().nomeParceiro, QString::fromLatin1(c.nome));
    }
}

TEST_F(HeaderPartyTest, TheWalkInConsumerTakesTheConfiguredClientAndTheDialogOpensWithItsDefaultName)
{
    novaNota();
    EXPECT_TRUE(invoicing::MudarTipoParceiro(*dm, 2, false).isEmpty());
    EXPECT_FALSE(tela().codigoParceiroHabilitado);
    EXPECT_EQ(h().field("CFCODIGO").asInteger(), 9);
    EXPECT_EQ(h().field("NF_TIPO_CLI_FOR").asString(), QStringLiteral("C"));
    EXPECT_EQ(tela().codigoParceiro, QStringLiteral("00009"));
    EXPECT_EQ(h().field("NF_CIDADE").asString(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(h().field("NF_CODIGOMUNICIPIO").asInteger(), 3550308);

    invoicing::DadosClienteAvulso d = invoicing::ClienteAvulsoDaNota(*dm);
    EXPECT_EQ(d.EdRazao, QStringLiteral("CONSUMIDOR FINAL"));
    EXPECT_EQ(d.MaEdCEP, QStringLiteral("01001000"));
    d.EdRazao = QStringLiteral("JOAO DA SILVA");
    d.EdUF = QStringLiteral("MG");
    invoicing::GravarClienteAvulso(*dm, d);
    EXPECT_EQ(h().field("NF_RAZAO").asString(), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(tela().nomeParceiro, QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(tela().ufParceiro, QStringLiteral("MG"));

    // Back to clients: the copied address is emptied and the code typed again.
    EXPECT_EQ(invoicing::MudarTipoParceiro(*dm, 0, false), QStringLiteral("MaCfCodigo"));
    EXPECT_TRUE(h().field("NF_RAZAO").isNull());
    EXPECT_EQ(h().field("NF_CODIGOMUNICIPIO").asInteger(), 0);
    EXPECT_TRUE(tela().codigoParceiro.isEmpty());
    EXPECT_TRUE(invoicing::MudarTipoParceiro(*dm, 1, true).isEmpty());
    EXPECT_TRUE(tela().mostrarComprador);
    EXPECT_FALSE(tela().mostrarVendedores);
}

TEST_F(HeaderPartyTest, ASupplierIsLoadedWithItsPaymentForm)
{
    novaNota();
    invoicing::MudarTipoParceiro(*dm, 1, false);
    EXPECT_TRUE(digitarParceiro("20"));
    EXPECT_EQ(h().field("CFCODIGO").asInteger(), 20);
    EXPECT_EQ(tela().nomeParceiro, QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(dm->formulario.ufParceiro, QStringLiteral("RJ"));
    EXPECT_EQ(h().field("FO_REGISTRO").asInteger(), 1);
    EXPECT_FALSE(digitarParceiro("7"));  // a client's code is no supplier's
}

TEST_F(HeaderPartyTest, ATypedSellerKeepsACommissionTheInvoiceAlreadyHas)
{
    novaNota();
    h().setValue("NF_COMISSAO_VENDEDOR2", dec("3"));
    tela().vendedores[1].codigo = QStringLiteral("1");
    EXPECT_TRUE(invoicing::SairVendedor(*dm, 2).isEmpty());
    EXPECT_EQ(h().field("VE_REGISTRO2").asInteger(), 11);
    EXPECT_EQ(cab("NF_COMISSAO_VENDEDOR2"), dec("3"));
    EXPECT_EQ(tela().vendedores[1].codigo, QStringLiteral("00001"));

    tela().vendedores[3].codigo = QStringLiteral("3");
    invoicing::SairVendedor(*dm, 4);
    EXPECT_EQ(cab("NF_COMISSAO_VENDEDOR4"), dec("2.5"));
    EXPECT_TRUE(tela().vendedores[3].comissaoMascarada);

    tela().vendedores[3].codigo = QStringLiteral("99");
    tela().vendedorAtual = 4;
    EXPECT_FALSE(invoicing::CarregarVendedor(*dm));
    EXPECT_EQ(tela().vendedores[3].descricao, QStringLiteral("BRUNO"));  // the label stays
}

TEST_F(HeaderPartyTest, ClearingASellerWhileEditingEmptiesItAndMovesToThePaymentForm)
{
    novaNota();
    h().setValue("VE_REGISTRO3", 13);
    h().setValue("NF_COMISSAO_VENDEDOR3", dec("2.5"));
    tela().vendedores[2].descricao = QStringLiteral("BRUNO");
    EXPECT_EQ(invoicing::SairVendedor(*dm, 3), QStringLiteral("EdFo_registro"));
    EXPECT_TRUE(h().field("VE_REGISTRO3").isNull());
    EXPECT_TRUE(h().field("NF_COMISSAO_VENDEDOR3").isNull());
    EXPECT_TRUE(tela().vendedores[2].descricao.isEmpty());
    EXPECT_TRUE(invoicing::SairVendedor(*dm, 1).isEmpty());  // seller 1 stays where it is
}

TEST_F(HeaderPartyTest, WithoutAPaymentFormAnIntegratingOperationTakesADueDate)
{
    exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_INTEGRA) values (1, '0001', '0012', 'S')");
    novaNota();
    h().setValue("OD_REGISTRO", 1);
    invoicing::EntrarCondicao(*dm);
    EXPECT_EQ(tela().mascaraCondicao, QStringLiteral("!99/99/9999;1;_"));
    EXPECT_EQ(dm->formulario.IntegraFinanceiroTitulos, QStringLiteral("S"));
    h().setValue("NF_CONDICAO", "10/10/2024");  // issued 10/09/2024
    EXPECT_TRUE(invoicing::SairCondicao(*dm));
    EXPECT_EQ(dm->formulario.dadosFormaPagto.IntervaloDias, 30);
    EXPECT_EQ(dm->formulario.dadosFormaPagto.Parcelas, 1);
    h().setValue("NF_CONDICAO", "31/02/2024");
    EXPECT_FALSE(invoicing::SairCondicao(*dm));
    EXPECT_EQ(caixas().last().text, QStringLiteral("Data Inválida."));

    // A payment form makes the condition free text again.
    tela().codigoFormaPagto = QStringLiteral("3");
    EXPECT_TRUE(invoicing::CarregarFormaPagto(*dm));
    invoicing::EntrarCondicao(*dm);
    EXPECT_TRUE(tela().mascaraCondicao.isEmpty());
    EXPECT_TRUE(invoicing::SairCondicao(*dm));
    tela().codigoFormaPagto = QStringLiteral("77");
    EXPECT_FALSE(invoicing::CarregarFormaPagto(*dm));
    EXPECT_TRUE(h().field("FO_REGISTRO").isNull());
}

TEST_F(HeaderPartyTest, TheExitDateAndHourDefaultToNowAsHhmm)
{
    novaNota();
    const QDateTime agora(QDate(2024, 9, 10), QTime(14, 5, 33));
    invoicing::EntrarDataSaida(*dm, agora);
    EXPECT_EQ(h().field("NF_HORASAIDA").asString(), QStringLiteral("1405"));
    EXPECT_EQ(h().value("NF_DTASAIDA").toDateTime(), agora);
    invoicing::EntrarDataSaida(*dm, agora.addSecs(3600));  // already set: kept
    EXPECT_EQ(h().field("NF_HORASAIDA").asString(), QStringLiteral("1405"));
    invoicing::TextoDataSaida(*dm, " /  / ");
    EXPECT_TRUE(h().field("NF_DTASAIDA").isNull());
    invoicing::TextoDataSaida(*dm, "11/09/2024");
    EXPECT_EQ(h().value("NF_DTASAIDA").toDateTime().date(), QDate(2024, 9, 11));
    EXPECT_FALSE(invoicing::MarcarDataSaida(*dm, false));
    EXPECT_TRUE(h().field("NF_DTASAIDA").isNull());
    EXPECT_TRUE(h().field("NF_HORASAIDA").isNull());
}

}  // namespace
}  // namespace kv::test
