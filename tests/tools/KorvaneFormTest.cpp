#include "support/TestEnvironment.h"

#include "db/Connection.h"
#include "platform/Registry.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

namespace kv::test {
namespace {

class KorvaneFormTest : public IsolatedTest {
protected:
    struct Result {
        int exitCode;
        QString out;
    };
    static Result run(const QString& program, const QStringList& args, const QProcessEnvironment& env)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        EXPECT_TRUE(p.waitForStarted());
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
    }
    QProcessEnvironment ambiente() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KORVANE_SUPERVISOR_PASSWORD", "Inicial9");
        env.insert("KORVANE_FORM_USER", "admin");
        env.insert("KORVANE_FORM_PASSWORD", "Inicial9");
        return env;
    }
};

TEST_F(KorvaneFormTest, ListsEveryFormClassAndTheBuiltOnes)
{
    const Result r = run(KV_KORVANE_FORM, {"--list"}, ambiente());
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("TfrmCadFormaPagto\t4\tbuilt"));
    EXPECT_TRUE(r.out.contains("TfrmCadOpEstoque\t5\tbuilt"));
    EXPECT_TRUE(r.out.contains("TfrmCadClient\t5\tbuilt"));
    EXPECT_TRUE(r.out.contains("TfrmConsultaCliTitulos\t6\tbuilt"));
    EXPECT_TRUE(r.out.contains("TFrmFichaFinanceiraCliente\t6\tbuilt"));
    EXPECT_TRUE(r.out.contains("TFRMRltPosicaoContabilReceberPrint\t6\t-"));
    EXPECT_TRUE(r.out.contains("TfrmTipos\t7\tbuilt"));
    EXPECT_TRUE(r.out.contains("TfrmCadCCorrente\t8\tbuilt"));
    EXPECT_GE(r.out.count('\n'), 178);
}

TEST_F(KorvaneFormTest, RefusesANameWithoutAForm)
{
    EXPECT_EQ(run(KV_KORVANE_FORM, {"TFRMRltPosicaoContabilReceberPrint"}, ambiente()).exitCode, 2);
    EXPECT_EQ(run(KV_KORVANE_FORM, {}, ambiente()).exitCode, 2);
}

// Every built form opens after the user manager's login, by class or form name.
TEST_F(KorvaneFormTest, LogsInAndOpensEachBuiltForm)
{
    const QString banco = home() + "/suite.fdb";
    ASSERT_EQ(run(KV_KORVANE_DB, {"create", banco, "--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    const std::pair<const char*, const char*> formularios[] = {
        {"TFrmCadCodMun", "Códigos de Municipio"},
        {"TfrmCadFormaPagto", "Forma de Pagamento"},
        {"TfrmCadTransportadora", "Transportadora"},
        {"TfrmCadAtividade", "Atividades"},
        {"frmCadGrupoProdutos", "Grupo de Produtos"},
        {"TfrmCadCarimbos", "Carimbos"},
        {"TFrmCadOBSPadrao", "Observação Padrão"},
        {"TfrmCadOpEstoque", "Operação de Estoque"},
        {"TfrmCadClient", "Clientes"},
        {"TfrmClassObsCliente", "Cadastro de Classificação de Observação"},
        {"TfrmCadObsCliente", "Observações do Cliente"},
        {"TfrmPesqCliObs", "Pesquisa de Cliente por observação"},
        {"TFrmConsultaCliente", "Relatório de Clientes"},
        {"TfrmCadVendedores", "Vendedores"},
        {"TfrmCadCompradores", "Compradores"},
        {"TfrmCadOpSaida", "Operações de Saída"},
        {"TfrmCadOpEntrada", "Operações de Entrada"},
        {"TfrmCadEmpresa", "Empresa / Filial"},
        {"TfrmEmpEdEntrega", "Endereco Entrega de Empresa"},
        {"TfrmEndCobranca", "Endereco Cobrança de Empresa"},
        {"TFrmCopiaDespRec", "Copiar Despesa / Receita"},
        {"FrmCopiaForCli", "Copiar Clientes / Fornecedores"},
        {"TFrmAtualizaClientes", "Atualização de Clientes"},
        {"TfrmCadFornecedor", "Fornecedores"},
        {"TFrmTrocaFornecedorTitulos", "Trocar fornecedor dos títulos"},
        {"TfmClassFiscal", "Classificação Fiscal"},
        {"TfrmCadProdutos", "Produtos"},
        {"TfrmCadCodigos", "Configurador do Sistema"},
        {"TfrmCadServicos", "Serviços"},
        {"TFcaAlqIss", "Alíquotas de ISS"},
        {"TFrmConsultaFornecedor", "Relatório de Fornecedores"},
        {"TfrmCliEdCobranca", "Endereço de Cobrança"},
        {"TfrmCliEdEntrega", "Endereço de Entrega"},
        {"TfrmCliEdFaturamento", "Endereço de Faturamento"},
        {"TFrmTrocaReceitaTitulos", "Trocar código de receita dos títulos"},
        {"TfrmBaixaCliente", "Baixa de Títulos a Receber"},
        {"TfrmReceberTitBx", "Baixa de Títulos"},
        {"TFrmTrocaClienteTitulos", "Trocar cliente dos títulos"},
        {"TfrmGerarTitulo", "Parcelas das Duplicatas"},
        {"TfrmReceberTit", "Títulos a Receber"},
        {"TfrmTipos", "Tipos"},
        {"TfrmCadDespesas", "Despesas Financeiras"},
        {"TFrmTrocaDespesaTitulos", "Trocar código de despesa dos títulos"},
        {"TfrmBancos", "Cadastro de Bancos"},
        {"TfrmCadCCorrente", "Cadastro de Contas Bancarias"},
        {"TFgaRetornaEmpresa", "Selecionar a empresa"},
        {"frmSelecaoEmpresa", "Selecione a empresa desejada"},
        {"TFRMSelecionaNota", "Seleção de Nota"},
        {"TfrmPedidoVendas", "Pedido de Venda"},
    };
    for (const auto& [nome, titulo] : formularios) {
        const Result r = run(KV_KORVANE_FORM, {"--check", nome}, ambiente());
        EXPECT_EQ(r.exitCode, 0) << nome << ": " << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QString("\t") + QString::fromUtf8(titulo)))
            << nome << ": " << r.out.toStdString();
    }
}

// No registry file ends the tool with a crash: one it cannot read stops it
// with the message naming the file; a value of the wrong type is taken as
// absent with a warning, and the form opens.
TEST_F(KorvaneFormTest, ARegistryFileNeverAbortsTheTool)
{
    const QString banco = home() + "/suite.fdb";
    ASSERT_EQ(run(KV_KORVANE_DB, {"create", banco, "--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    {
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Acesso", true));
        registry.writeString("AutenticaEmail", "verdadeiro");
    }
    const Result typed = run(KV_KORVANE_FORM, {"--check", "TfrmCadAtividade"}, ambiente());
    EXPECT_EQ(typed.exitCode, 0) << typed.out.toStdString();
    EXPECT_TRUE(typed.out.contains("AutenticaEmail")) << typed.out.toStdString();

    QFile file(registryFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"korvane-registry\": 1, \"keys\": [");
    file.close();
    const Result broken = run(KV_KORVANE_FORM, {"--check", "TfrmCadAtividade"}, ambiente());
    EXPECT_EQ(broken.exitCode, 1) << broken.out.toStdString();
    EXPECT_TRUE(broken.out.contains(registryFile())) << broken.out.toStdString();
}

// A user limited to company 0001 on a workstation set to company 0002 is
// refused, as when he picks a company himself: he never sees another
// company's records by changing the workstation's setting.
TEST_F(KorvaneFormTest, TheWorkstationsCompanyMustBeOneOfTheUsers)
{
    const QString banco = home() + "/suite.fdb";
    ASSERT_EQ(run(KV_KORVANE_DB, {"create", banco, "--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    {
        QString error;
        ASSERT_TRUE(db::openConnection("kv-form-test", embeddedSettings(banco), &error)) << error.toStdString();
        QSqlQuery q(db::connection("kv-form-test"));
        for (const char* sql :
             {"insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')",
              "insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'FILIAL')",
              "insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) select US_REGISTRO, '0001' from USUARIOS"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << ": " << q.lastError().text().toStdString();
        db::closeConnection("kv-form-test");
        QSqlDatabase::removeDatabase("kv-form-test");
    }
    auto workstation = [&](const char* codigo) {
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Empresa", true));
        registry.writeString("Codigo", codigo);
    };
    workstation("0002");
    const Result other = run(KV_KORVANE_FORM, {"--check", "TfrmCadAtividade"}, ambiente());
    EXPECT_EQ(other.exitCode, 1) << other.out.toStdString();
    EXPECT_TRUE(other.out.contains(QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!")))
        << other.out.toStdString();
    EXPECT_FALSE(other.out.contains("opened"));
    workstation("0001");
    const Result own = run(KV_KORVANE_FORM, {"--check", "TfrmCadAtividade"}, ambiente());
    EXPECT_EQ(own.exitCode, 0) << own.out.toStdString();
}

}  // namespace
}  // namespace kv::test
