#include "support/TestEnvironment.h"

#include "CreatedDatabase.h"
#include "ToolRun.h"

#include "db/Connection.h"
#include "db/SchemaUpgrader.h"
#include "platform/Registry.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <functional>
#include <map>
#include <set>

namespace kv::test {
namespace {

class KorvaneFormTest : public IsolatedTest {
protected:
    using Result = ToolResult;
    static Result run(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                      int waitMs = 120000)
    {
        return runTool(program, args, env, waitMs);
    }
    // Company 0001 for every user and the workstation, and every right on
    // every menu item to the supervisors' group (a fresh database grants none).
    void empresaEDireitos(const QString& banco)
    {
        QString error;
        ASSERT_TRUE(db::openConnection("kv-form-direitos", embeddedSettings(banco), &error)) << error.toStdString();
        {
            QSqlQuery q(db::connection("kv-form-direitos"));
            for (const char* sql :
                 {"insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')",
                  "insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) select US_REGISTRO, '0001' from USUARIOS",
                  "insert into GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, "
                  "GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) select 200000 + ME_REGISTRO, 1, "
                  "ME_REGISTRO, 'S', 'S', 'S', 'S', 'S', 'S', 'S' from MENUS"})
                EXPECT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << ": " << q.lastError().text().toStdString();
        }
        db::closeConnection("kv-form-direitos");
        QSqlDatabase::removeDatabase("kv-form-direitos");
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Empresa", true));
        registry.writeString("Codigo", "0001");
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
    ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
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
    ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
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
    ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    {
        QString error;
        ASSERT_TRUE(db::openConnection("kv-form-test", embeddedSettings(banco), &error))
            << error.toStdString();
        QSqlQuery q(db::connection("kv-form-test"));
        for (const char* sql :
             {"insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')",
              "insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'FILIAL')",
              "insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) select US_REGISTRO, '0001' from USUARIOS"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql)))
                << sql << ": " << q.lastError().text().toStdString();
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
    EXPECT_TRUE(
        other.out.contains(QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!")))
        << other.out.toStdString();
    EXPECT_FALSE(other.out.contains("opened"));
    workstation("0001");
    const Result own = run(KV_KORVANE_FORM, {"--check", "TfrmCadAtividade"}, ambiente());
    EXPECT_EQ(own.exitCode, 0) << own.out.toStdString();
}

// The built forms that only other forms open (pickers, choosers, dialogs on
// one title, document or order, print options): they are no menu items. Every
// other built form is a window the user opens from the menu, and a
// supervisor can grant it only through its item of the menu catalogue.
const std::set<QString> kDialogsOnly = {
    // the log of an accounting integration run, opened by the run at its end
    "TFrmLogIntegracao",
    // the tax summary rebuild, opened by the outgoing invoice form's "Tributação"
    "TfmTributacaoAtualiza",
    // the invoice import, opened by the outgoing invoice form's import button
    "TFrm_ImportacaoNF",
    // the transport register import, opened by the migration form's "Transportadoras"
    "TFrmImportacaoTransp",
    // an index's dated values, opened by the index registry ("&Atualiza Indice")
    // and the import process's quote
    "TFrmIndicesEconomicosItens",
    // the supplier's delivered products, opened by the purchase-order item
    // dialog and the incoming invoices
    "TfrmConsProdForn",
    // the requisition print, opened by the requisition form and the portfolio
    "TfrmRelRequisicao",
    // the quotation sheet, opened by the quotation form
    "TfrmRelCotacao",
    // the company and invoice pickers
    "TFgaRetornaEmpresa",
    "TfrmSelecaoEmpresa",
    "TFRMSelecionaNota",
    // a client's addresses, opened by the client registry on that client
    "TfrmCliEdCobranca",
    "TfrmCliEdEntrega",
    "TfrmCliEdFaturamento",
    // opened by the registries' deletes, the title forms and the client registry
    "TFrmTrocaReceitaTitulos",
    "TFrmTrocaClienteTitulos",
    "TfrmReceberTitBx",
    "TfrmGerarTitulo",
    "TFrmFichaFinanceiraCliente",
    // the cheque issue and copies of the payable title form and the portfolio;
    // the balance query and the transfer of the statement of movements
    "TFrmSelecaoCheque",
    "TFrmSelecaoCopia",
    "TFrmConsultaSaldo",
    "TFrmTransferencia",
    // the payment file and its return, opened by the payables portfolio
    "TFrmRemessaTitPagar",
    "TFrmRetornoTitPagar",
    // the order form the portfolio opens (the menu opens its two variants), the
    // order's print options and the service order's print choice
    "TfmCadPedidoVendas",
    "TfmPrintPedidoVendas",
    "TfrmParamRelOS",
    // the correction letter's print dialog, the NF-e of one invoice and its RPS log
    "TFFIcarta",
    "TfrmGeraNfe",
    "TfrmLogNFE",
    // the invoice print form, opened by the invoice's print dialog
    "TfrmPrintNfSaida",
};

QSqlQuery menuQuery(const QString& connection, const QString& sql)
{
    QSqlQuery q(db::connection(connection));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return q;
}

// On a fresh database every built menu window is exactly one item of the main
// module's catalogue, found by its form name as the rights queries look it up;
// a window built later without its item fails here.
TEST_F(KorvaneFormTest, EveryBuiltMenuWindowIsOneItemOfTheMenuCatalogue)
{
    const Result r = run(KV_KORVANE_FORM, {"--list"}, ambiente());
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    std::set<QString> built;
    for (const QString& linha : r.out.split('\n', Qt::SkipEmptyParts))
        if (linha.section('\t', 2, 2) == QLatin1String("built"))
            built.insert(linha.section('\t', 0, 0));
    for (const QString& dialogo : kDialogsOnly)
        EXPECT_TRUE(built.count(dialogo))
            << dialogo.toStdString() << " is no built form: take it off the list";

    QString error;
    ASSERT_TRUE(
        db::openConnection("kv-menus", embeddedSettings(freshDatabaseFileWithReferenceData()), &error))
        << error.toStdString();
    std::map<QString, int> itens;
    QSqlQuery q = menuQuery("kv-menus", "SELECT UPPER(ME_NOME_FORM), COUNT(*) FROM MENUS "
                                        "WHERE ME_SISTEMA = 'KVMARLO' GROUP BY 1");
    while (q.next())
        itens[q.value(0).toString()] = q.value(1).toInt();
    int janelas = 0;
    for (const QString& classe : built) {
        if (kDialogsOnly.count(classe))
            continue;
        ++janelas;
        const QString nome = classe.mid(1).toUpper();
        EXPECT_EQ(itens.count(nome) ? itens[nome] : 0, 1) << classe.toStdString();
    }
    EXPECT_GE(janelas, 100);

    // The items whose rights the forms read in their own way: the receivables
    // settlement by its menu name, a settlement routine (only the cancelling
    // of a settlement besides showing it); the order portfolio a routine whose
    // edit and delete rights are relabelled for it.
    QSqlQuery baixa =
        menuQuery("kv-menus", "SELECT ME_TIPO, UPPER(ME_DESCRICAO), UPPER(ME_NOME_FORM) FROM MENUS "
                              "WHERE ME_SISTEMA = 'KVMARLO' AND UPPER(ME_NOME) = 'FRMBAIXACLIENTE'");
    ASSERT_TRUE(baixa.next());
    EXPECT_EQ(baixa.value(0).toInt(), 2);
    EXPECT_EQ(baixa.value(1).toString(), "BAIXA DE TITULOS A RECEBER");
    EXPECT_EQ(baixa.value(2).toString(), "FRMBAIXACLIENTE");
    EXPECT_FALSE(baixa.next());
    QSqlQuery carteira = menuQuery("kv-menus", "SELECT ME_TIPO FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' "
                                               "AND UPPER(ME_NOME_FORM) = 'FRMCONSULTAPEDIDOS'");
    ASSERT_TRUE(carteira.next());
    EXPECT_NE(carteira.value(0).toInt(), 1);
    // No two items of "Outras rotinas" share a code.
    QSqlQuery codigos =
        menuQuery("kv-menus", "SELECT ME_NIVEL2, COUNT(*) FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' "
                              "AND ME_NIVEL1 = '999' GROUP BY 1 HAVING COUNT(*) > 1");
    EXPECT_FALSE(codigos.next()) << codigos.value(0).toString().toStdString();
    db::closeConnection("kv-menus");
    QSqlDatabase::removeDatabase("kv-menus");
}

// An item a database already has for one of these windows, typed by an
// administrator before the upgrade, stays as it was and gets no twin.
TEST_F(KorvaneFormTest, TheUpgradeLeavesAWindowsExistingItemAlone)
{
    const QString arquivo = databaseFileWithScripts(
        [](const QString& nome) { return nome != QLatin1String("943_business_window_menu_items.sql"); });
    QString error;
    ASSERT_TRUE(db::openConnection("kv-menus", embeddedSettings(arquivo), &error)) << error.toStdString();
    menuQuery("kv-menus",
              "INSERT INTO MENUS (ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_TIPO, ME_NIVEL1, ME_NIVEL2, "
              "ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL, ME_NOME_FORM) VALUES ('KVMARLO', "
              "'Carteira a Pagar', 'MNUCARTEIRA', 1, '003', '001', '000', '000', '000', '000', 'S', "
              "'frmConsultaForTitulos')");
    {
        db::SchemaUpgrader upgrader(db::connection("kv-menus"));
        ASSERT_TRUE(upgrader.upgrade(nullptr, &error)) << error.toStdString();
    }
    QSqlQuery q =
        menuQuery("kv-menus", "SELECT ME_DESCRICAO, ME_NIVEL1 FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' "
                              "AND UPPER(ME_NOME_FORM) = 'FRMCONSULTAFORTITULOS'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Carteira a Pagar");
    EXPECT_EQ(q.value(1).toString(), "003");
    EXPECT_FALSE(q.next());
    QSqlQuery outra = menuQuery("kv-menus", "SELECT COUNT(*) FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' "
                                            "AND UPPER(ME_NOME_FORM) = 'FRMRELCPAGAR'");
    ASSERT_TRUE(outra.next());
    EXPECT_EQ(outra.value(0).toInt(), 1);
    db::closeConnection("kv-menus");
    QSqlDatabase::removeDatabase("kv-menus");
}

// The tool acts for one module of the suite: the main commercial module by
// default, the one of its settings, or the one named with --module; the rules
// keyed to the running module see it. The NF-e portfolio's e-mail goes on,
// under a module that sends e-mail, to the NF-e set-up of the company (whose
// certificate this workstation lacks, and says so); under another module it
// offers nothing.
TEST_F(KorvaneFormTest, TheNfeEmailGoesOnOnlyUnderTheModuleTheToolActsFor)
{
    const QString banco = home() + "/suite.fdb";
    ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    {
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Acesso", true));
        registry.writeString("SMTP", "smtp.acme.test");
        registry.writeString("POP", "pop.acme.test");
    }
    const QStringList email = {"--check", "--do", "check:chkNFE", "--do", QString::fromUtf8("check:Concluída"),
                               "--do", "click:btnEmail"};
    const QString adiante = QString::fromUtf8("O(s) certificado(s) cadastrado(s) na empresa");

    const Result padrao = run(KV_KORVANE_FORM, email + QStringList{"TfmConsultaNFE"}, ambiente());
    EXPECT_EQ(padrao.exitCode, 3) << padrao.out.toStdString();
    EXPECT_TRUE(padrao.out.contains(adiante)) << padrao.out.toStdString();

    const Result frota =
        run(KV_KORVANE_FORM, email + QStringList{"--module", "kvfrota", "TfmConsultaNFE"}, ambiente());
    EXPECT_EQ(frota.exitCode, 0) << frota.out.toStdString();
    EXPECT_FALSE(frota.out.contains("box:")) << frota.out.toStdString();

    {
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Formularios", true));
        registry.writeString("Modulo", "KVFROTA");
    }
    const Result configurado = run(KV_KORVANE_FORM, email + QStringList{"TfmConsultaNFE"}, ambiente());
    EXPECT_EQ(configurado.exitCode, 0) << configurado.out.toStdString();
    EXPECT_FALSE(configurado.out.contains("box:")) << configurado.out.toStdString();
    const Result pedido =
        run(KV_KORVANE_FORM, email + QStringList{"--module", "KVMARLO", "TfmConsultaNFE"}, ambiente());
    EXPECT_TRUE(pedido.out.contains(adiante)) << pedido.out.toStdString();

    const Result estranho = run(KV_KORVANE_FORM, {"--check", "--module", "PLANILHA", "TfmConsultaNFE"}, ambiente());
    EXPECT_EQ(estranho.exitCode, 2);
    EXPECT_TRUE(estranho.out.contains("PLANILHA is no module of the suite")) << estranho.out.toStdString();
}

// A step whose control is disabled or missing fails the check, as a clerk
// could not have done it.
TEST_F(KorvaneFormTest, AStepTheFormCannotTakeFailsTheCheck)
{
    const QString banco = home() + "/suite.fdb";
    ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    const Result desabilitado =
        run(KV_KORVANE_FORM, {"--check", "--do", "click:btnEmail", "TfmConsultaNFE"}, ambiente());
    EXPECT_EQ(desabilitado.exitCode, 4);
    EXPECT_TRUE(desabilitado.out.contains("btnEmail is disabled")) << desabilitado.out.toStdString();
    const Result ausente =
        run(KV_KORVANE_FORM, {"--check", "--do", "click:btnNenhum", "TfmConsultaNFE"}, ambiente());
    EXPECT_EQ(ausente.exitCode, 4);
    EXPECT_TRUE(ausente.out.contains("click:btnNenhum found no control")) << ausente.out.toStdString();
    EXPECT_EQ(run(KV_KORVANE_FORM, {"--check", "--do", "press:btnEmail", "TfmConsultaNFE"}, ambiente()).exitCode, 2);
    EXPECT_EQ(run(KV_KORVANE_FORM, {"--do", "click:btnEmail", "TfmConsultaNFE"}, ambiente()).exitCode, 2);
}

// A code typed longer than its field is refused naming the field, and an
// error a handler lets escape is shown as "Ocorreu o seguinte erro." with
// the engine's text: the tool (as the program) never ends on either.
TEST_F(KorvaneFormTest, ALongCodeOrAnEscapedErrorNeverEndsTheProgram)
{
    const QString banco = home() + "/suite.fdb";
    ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    empresaEDireitos(banco);
    const struct {
        const char* form;
        QStringList steps;
        const char* refusal;
    } longCodes[] = {
        {"TfrmParamRelMovDesp", {"type:mskEmp=00001", "click:Imprimir"}, "Campo Empresa: o código tem no máximo 4 caracteres."},
        {"TfrmConsultaPedidoCompra", {"type:EdEmpresa=123456789012", "click:BtnLocalizar"},
         "Campo Empresa: o código tem no máximo 4 caracteres."},
        {"TfrmAprovacaoPedCompra", {"type:EdEmpresa=123456789012", "click:BtnLocalizar"},
         "Campo Empresa: o código tem no máximo 4 caracteres."},
        {"TfrmRelPreNota", {"type:EdClienteInicial=123456", "type:MaEmpresa=0001"},
         "Campo Cliente Inicial: o código tem no máximo 5 caracteres."},
    };
    for (const auto& c : longCodes) {
        QStringList args{"--check"};
        for (const QString& step : c.steps)
            args << "--do" << step;
        const Result r = run(KV_KORVANE_FORM, args << c.form, ambiente());
        EXPECT_EQ(r.exitCode, 3) << c.form << ": " << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.refusal))) << c.form << ": " << r.out.toStdString();
        EXPECT_FALSE(r.out.contains("Ocorreu o seguinte erro")) << c.form << ": " << r.out.toStdString();
    }
    // The incoming windows' searches: whatever they meet, the window stays
    // and a failure is told with the engine's text.
    const std::pair<const char*, const char*> searches[] = {
        {"TfrmNotaEntrada", "click:TBtnLocalizar"},
        {"TfrmNotaEntradaCompra", "click:TLocalizar"},
        {"TfrmEntradaAvulsa", "click:TLocalizar"},
    };
    for (const auto& [form, step] : searches) {
        const Result r = run(KV_KORVANE_FORM, {"--check", "--do", step, "--do", "click:SpBtPesquisa", form}, ambiente());
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 3) << form << ": " << r.exitCode << " " << r.out.toStdString();
        EXPECT_FALSE(r.out.contains("terminate called")) << form << ": " << r.out.toStdString();
        for (const QString& line : r.out.split('\n'))
            if (line.startsWith("box: ") && line.contains("Ocorreu o seguinte erro"))
                EXPECT_GT(line.size(), QString("box: Korvane: Ocorreu o seguinte erro.").size() + 4) << form;
    }
}

// "answer:" answers the next box by its button's text; a box that offers no
// such button, or an answer no box came for, fails the check.
TEST_F(KorvaneFormTest, AnAnswerStepAnswersTheNextBoxByItsButton)
{
    const QString banco = home() + "/suite.fdb";
    ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    empresaEDireitos(banco);
    EXPECT_EQ(run(KV_KORVANE_FORM, {"--check", "--do", "answer:Talvez", "TfrmAprovacaoPedCompra"}, ambiente()).exitCode,
              2);
    const Result semCaixa =
        run(KV_KORVANE_FORM, {"--check", "--do", "answer:Sim", "TfrmAprovacaoPedCompra"}, ambiente());
    EXPECT_EQ(semCaixa.exitCode, 4) << semCaixa.out.toStdString();
    EXPECT_TRUE(semCaixa.out.contains("answer:Sim met no box")) << semCaixa.out.toStdString();
    // The empty list's warning offers only OK.
    const Result semBotao = run(
        KV_KORVANE_FORM, {"--check", "--do", "answer:Sim", "--do", "click:BtnAprovar", "TfrmAprovacaoPedCompra"}, ambiente());
    EXPECT_EQ(semBotao.exitCode, 4) << semBotao.out.toStdString();
    EXPECT_TRUE(semBotao.out.contains("the box offers no Sim")) << semBotao.out.toStdString();
    const Result ok = run(
        KV_KORVANE_FORM, {"--check", "--do", "answer:OK", "--do", "click:BtnAprovar", "TfrmAprovacaoPedCompra"}, ambiente());
    EXPECT_EQ(ok.exitCode, 0) << ok.out.toStdString();
    EXPECT_TRUE(ok.out.contains("answered: OK")) << ok.out.toStdString();
}

// A purchase order approved through the real tool: "Não" to the question
// leaves it waiting, "Sim" approves it for the logged user.
TEST_F(KorvaneFormTest, APurchaseOrderIsApprovedOnlyWhenTheQuestionIsAnsweredYes)
{
    const QString banco = home() + "/suite.fdb";
    ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    const auto consultar = [&](const QString& sql) {
        QString error;
        EXPECT_TRUE(db::openConnection("kv-form-compra", embeddedSettings(banco), &error)) << error.toStdString();
        QVariantList linha;
        {
            QSqlQuery q(db::connection("kv-form-compra"));
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
            if (q.isSelect() && q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    linha << q.value(i);
        }
        db::closeConnection("kv-form-compra");
        QSqlDatabase::removeDatabase("kv-form-compra");
        return linha;
    };
    empresaEDireitos(banco);
    // Reference rows: the supplier, the buyer and the payment terms.
    for (const QString& sql :
         {QStringLiteral("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_FANTASIA) values (1, '0001', "
                         "'00001', 'ACME')"),
          QStringLiteral("insert into COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) values (1, '0001', 1, "
                         "'JOAO')"),
          QStringLiteral("insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) values (52, '00001', "
                         "'A VISTA')")})
        consultar(sql);
    // The order waiting for approval, entered in the order form and saved
    // as a clerk saves it.
    const Result pedido = run(KV_KORVANE_FORM,
                              {"--check", "--do", "click:BtnIncluir", "--do", "type:EdFornecedor=1", "--do",
                               "type:EdComprador=1", "--do", "type:EdFormaPagto=00001", "--do", "click:BtnGravar",
                               "--do", "see:EdNumero=000001", "TfrmPedidoCompra"},
                              ambiente());
    ASSERT_EQ(pedido.exitCode, 0) << pedido.out.toStdString();
    const QVariantList gravado = consultar("select OC_REGISTRO, OC_STATUS from ORDCOMPRA where OC_CODIGO = 1");
    ASSERT_EQ(gravado.size(), 2) << pedido.out.toStdString();
    EXPECT_EQ(gravado[1].toString(), "0");
    const QString registro = gravado[0].toString();
    const QStringList aprovar = {"--check", "--do", "click:BtnLocalizar", "--do", "row:GridPedido=0"};
    const Result nao = run(KV_KORVANE_FORM,
                           aprovar + QStringList{"--do", QString::fromUtf8("answer:Não"), "--do", "click:BtnAprovar",
                                                 "TfrmAprovacaoPedCompra"},
                           ambiente());
    EXPECT_EQ(nao.exitCode, 0) << nao.out.toStdString();
    EXPECT_TRUE(nao.out.contains(QString::fromUtf8("Deseja Aprovar o Pedido Nº 000001 ?"))) << nao.out.toStdString();
    EXPECT_EQ(consultar("select OC_STATUS from ORDCOMPRA where OC_REGISTRO = " + registro).value(0).toString(), "0");

    const Result sim = run(
        KV_KORVANE_FORM,
        aprovar + QStringList{"--do", "answer:Sim", "--do", "click:BtnAprovar", "TfrmAprovacaoPedCompra"}, ambiente());
    EXPECT_EQ(sim.exitCode, 0) << sim.out.toStdString();
    EXPECT_TRUE(sim.out.contains("answered: Sim")) << sim.out.toStdString();
    const QVariantList aprovado = consultar(
        "select O.OC_STATUS, O.US_REGISTRO, U.US_NOME from ORDCOMPRA O left join USUARIOS U on U.US_REGISTRO = "
        "O.US_REGISTRO where O.OC_REGISTRO = " + registro);
    ASSERT_EQ(aprovado.size(), 3);
    EXPECT_EQ(aprovado[0].toString(), "1");
    EXPECT_EQ(aprovado[2].toString().trimmed(), "admin");
}

// A month's billing run through the real tool: each question answered as
// told; "Não" to going on without the receivables cancels the run, "Sim" to
// both questions runs it to its end.
TEST_F(KorvaneFormTest, AMonthsBillingRunsOnlyWhenItsQuestionsAreAnsweredYes)
{
    const QString banco = home() + "/suite.fdb";
    ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    empresaEDireitos(banco);
    const QString mes = "type:maMesReferencia=" + QDate::currentDate().toString("MM/yyyy");
    const Result nao = run(KV_KORVANE_FORM,
                           {"--check", "--do", mes, "--do", QString::fromUtf8("answer:Não"), "--do", "answer:OK",
                            "--do", "click:BtnGerar", "TFRMGeraFixoMensal"},
                           ambiente());
    EXPECT_EQ(nao.exitCode, 0) << nao.out.toStdString();
    EXPECT_FALSE(nao.out.contains("Confirma?")) << nao.out.toStdString();
    const Result sim = run(KV_KORVANE_FORM,
                           {"--check", "--do", mes, "--do", "answer:Sim", "--do", "answer:Sim", "--do", "answer:OK",
                            "--do", "click:BtnGerar", "TFRMGeraFixoMensal"},
                           ambiente());
    EXPECT_EQ(sim.exitCode, 0) << sim.out.toStdString();
    EXPECT_TRUE(sim.out.contains("Confirma?")) << sim.out.toStdString();
    EXPECT_TRUE(sim.out.contains(QString::fromUtf8("Geração finalizada com sucesso."))) << sim.out.toStdString();
}

// The sweeps over every built form of the catalogue, on a database with one
// company the users may work in. Each prints what it covered.
class KorvaneFormSweepTest : public KorvaneFormTest {
protected:
    void SetUp() override
    {
        KorvaneFormTest::SetUp();
        banco_ = home() + "/suite.fdb";
        ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco_, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
        ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco_}, ambiente()).exitCode, 0);
        empresaEDireitos(banco_);
    }
    void comandos(const QStringList& sqls, const std::function<void(QSqlDatabase)>& depois = {})
    {
        QString error;
        ASSERT_TRUE(db::openConnection("kv-form-sweep", embeddedSettings(banco_), &error)) << error.toStdString();
        {
            QSqlQuery q(db::connection("kv-form-sweep"));
            for (const QString& sql : sqls)
                EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
            if (depois)
                depois(db::connection("kv-form-sweep"));
        }
        db::closeConnection("kv-form-sweep");
        QSqlDatabase::removeDatabase("kv-form-sweep");
    }
    // Runs the sweep, prints what it covered and what it did not, and gives
    // the faults.
    QStringList sweep(const QString& kind, const QProcessEnvironment& env)
    {
        // Every built form, one after another: minutes, not seconds.
        const Result r = run(KV_KORVANE_FORM, {"--sweep", kind}, env, 1200000);
        QStringList faults;
        for (const QString& line : r.out.split('\n')) {
            if (line.startsWith("fault\t"))
                faults << line;
            if (line.startsWith("not swept\t") || line.startsWith("covered ") || line.startsWith("note\t"))
                std::printf("%s\n", qPrintable(line));
        }
        EXPECT_TRUE(r.out.contains("covered ")) << r.exitCode << " " << r.out.toStdString();
        EXPECT_EQ(r.exitCode, faults.isEmpty() ? 0 : 5) << r.out.right(4000).toStdString();
        return faults;
    }
    QString banco_;
};

// A value longer than any code or key, typed into every edit of every built
// form and left: refused or cut, never an escaped error or an engine's
// refusal shown, never a write.
TEST_F(KorvaneFormSweepTest, EveryEditOfEveryFormTakesALongValue)
{
    const QStringList faults = sweep("long", ambiente());
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " forms:\n" << faults.join('\n').toStdString();
}

// Every report and filter button of every built form, pressed with the
// form's own defaults and again with each bound and filter at its field's
// full width plus one character: no error escaping, no engine error shown,
// the program alive to the end, and no "no rows" for the wide bounds where
// the defaults found rows.
TEST_F(KorvaneFormSweepTest, EveryReportRunsWithItsDefaultsAndWithBoundsOneWiderThanTheirFields)
{
    // Something to find: a purchase order saved through the order form, on
    // its reference rows.
    comandos({"insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_FANTASIA) values (1, '0001', '00001', "
              "'ACME')",
              "insert into COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) values (1, '0001', 1, 'JOAO')",
              "insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) values (52, '00001', 'A VISTA')"});
    const Result pedido = run(KV_KORVANE_FORM,
                              {"--check", "--do", "click:BtnIncluir", "--do", "type:EdFornecedor=1", "--do",
                               "type:EdComprador=1", "--do", "type:EdFormaPagto=00001", "--do", "click:BtnGravar",
                               "--do", "see:EdNumero=000001", "TfrmPedidoCompra"},
                              ambiente());
    ASSERT_EQ(pedido.exitCode, 0) << pedido.out.toStdString();
    const QStringList faults = sweep("bounds", ambiente());
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " forms:\n" << faults.join('\n').toStdString();
}

// A user whose every menu item grants only "Localizar" is offered no
// "Incluir", "Editar" or "Excluir" in any form from the moment it shows,
// and the keys, the buttons and double clicks write nothing.
TEST_F(KorvaneFormSweepTest, AUserWhoMayOnlySearchCanWriteNothingInAnyForm)
{
    // The user is the supervisor, whose every menu item now grants only the
    // search (and no routine may be run: a routine's item gives what it
    // does through "Habilitado").
    comandos(
        {"update GRUPOUSUARIOSITENS set GI_INCLUIR = 'N', GI_EDITAR = 'N', GI_EXCLUIR = 'N', "
         "GI_VISUALIZALOG = 'N' where GU_REGISTRO = 1",
         "update GRUPOUSUARIOSITENS set GI_ENABLE = 'N' where GU_REGISTRO = 1 and ME_REGISTRO in (select "
         "ME_REGISTRO from MENUS where ME_TIPO <> 1)"});
    const QProcessEnvironment env = ambiente();
    const QStringList faults = sweep("rights", env);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " forms:\n" << faults.join('\n').toStdString();
}

// An order approved from the portfolio at a level that sends e-mail: opened
// through the real tool, the approval offers the notice in the shared e-mail
// form under the main module, and nothing under a module that sends none.
TEST_F(KorvaneFormTest, TheApprovalAndCancellationNoticesAreOfferedThroughTheTool)
{
    const QString banco = home() + "/suite.fdb";
    ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
    ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
    {
        QString error;
        ASSERT_TRUE(db::openConnection("kv-form-aviso", embeddedSettings(banco), &error)) << error.toStdString();
        QSqlQuery q(db::connection("kv-form-aviso"));
        const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
        for (const QString& sql : {
                 QStringLiteral("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_SMTP, EM_POP) values ('0001', "
                                "'MATRIZ', 'smtp.acme.test', 'pop.acme.test')"),
                 QStringLiteral("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_EMAIL_NEW) "
                                "values (1, '0001', '00012', 'ACME LTDA', 'compras@cliente.test')"),
                 QStringLiteral("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, "
                                "VE_APROVAPEDIDO, VE_EMAIL) values (22, '0001', 6, 'DORA', 'S', 'dora@acme.test')"),
                 QStringLiteral("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, "
                                "VE_GERENCIA) values (21, '0001', 5, 'CARLOS', 22)"),
                 QStringLiteral("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA) "
                                "values (11, '0001', '0005', 'VENDA', 'N')"),
                 QStringLiteral("insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO, "
                                "NV_ENVIAEMAIL, NV_ENVIAEMAIL_CLIENTE) values (906, 3, 'DIRETORIA', 'M', 'S', 'S')"),
                 QStringLiteral("insert into USUARIOS_NIVEL (US_REGISTRO, NV_REGISTRO, US_APROVAR) "
                                "select US_REGISTRO, 906, 'S' from USUARIOS"),
                 // The portfolio's Excluir right approves ("Aprova Pedidos").
                 QStringLiteral("insert into GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) values (91, "
                                "'VENDAS', 1)"),
                 QStringLiteral("insert into USUARIOSGRUPOS (UG_REGISTRO, US_REGISTRO, GU_REGISTRO) "
                                "select 91, US_REGISTRO, 91 from USUARIOS"),
                 QStringLiteral("insert into GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, "
                                "GI_ENABLE, GI_EXCLUIR) select first 1 91, 91, ME_REGISTRO, 'S', 'S', 'S' from MENUS "
                                "where ME_SISTEMA = 'KVMARLO' and upper(ME_NOME_FORM) = 'FRMCONSULTAPEDIDOS'"),
                 QStringLiteral("insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_TIPO, PV_NUMERO, CFCODIGO, "
                                "VE_REGISTRO, OD_REGISTRO, PV_DTAEMISSAO, NV_REGISTRO, PV_VLRTOTALNF) values "
                                "(702, '0001', 'PV', 16, 1, 21, 11, '%1', 906, 300)")
                     .arg(hoje),
                 QStringLiteral("insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_TIPO, PV_NUMERO, CFCODIGO, "
                                "VE_REGISTRO, OD_REGISTRO, PV_DTAEMISSAO, NV_REGISTRO, PV_VLRTOTALNF) values "
                                "(703, '0001', 'PV', 17, 1, 21, 11, '%1', 906, 200)")
                     .arg(hoje),
                 QStringLiteral("insert into MOTIVO_CANCELAMENTO (MC_CODIGO, MC_DESCRICAO) values (2, 'PRECO')"),
             })
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        db::closeConnection("kv-form-aviso");
        QSqlDatabase::removeDatabase("kv-form-aviso");
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Empresa", true));
        registry.writeString("Codigo", "0001");
    }
    const QStringList aprovar = {"--check", "--do", "choose:rxDblNivel=DIRETORIA", "--do", "click:Localizar",
                                 "--do", "row:dbgPedido=0", "--do", "click:Aprovar", "--do", "click:Aprovar"};
    const QString oferecido = QString::fromUtf8("dialog: Frm_Email\tEnvio de Email");

    const Result frota =
        run(KV_KORVANE_FORM, aprovar + QStringList{"--module", "KVFROTA", "TFrmConsultaPedidos"}, ambiente());
    EXPECT_TRUE(frota.out.contains("dialog: FrmAprovacaoPedido")) << frota.out.toStdString();
    EXPECT_FALSE(frota.out.contains(oferecido)) << frota.out.toStdString();
    {
        QString error;
        ASSERT_TRUE(db::openConnection("kv-form-aviso", embeddedSettings(banco), &error)) << error.toStdString();
        QSqlQuery q(db::connection("kv-form-aviso"));
        ASSERT_TRUE(q.exec("update PEDIDOVENDAS set VE_APROVADO = null"));
        ASSERT_TRUE(q.exec("delete from PEDIDOVENDAS_APROVACAO"));
        db::closeConnection("kv-form-aviso");
        QSqlDatabase::removeDatabase("kv-form-aviso");
    }
    const Result marlo = run(KV_KORVANE_FORM, aprovar + QStringList{"TFrmConsultaPedidos"}, ambiente());
    EXPECT_EQ(marlo.exitCode, 0) << marlo.out.toStdString();
    EXPECT_TRUE(marlo.out.contains("dialog: FrmAprovacaoPedido\t" + QString::fromUtf8("Aprovação")))
        << marlo.out.toStdString();
    EXPECT_TRUE(marlo.out.contains(oferecido)) << marlo.out.toStdString();

    // The other order, cancelled with a reason: its notice is offered too.
    const Result cancelamento =
        run(KV_KORVANE_FORM,
            {"--check", "--do", "choose:rxDblNivel=DIRETORIA", "--do", "click:Localizar", "--do", "row:dbgPedido=0",
             "--do", "click:Cancelar", "--do", "type:edMotivo=2", "--do", "click:Cancelar", "TFrmConsultaPedidos"},
            ambiente());
    EXPECT_EQ(cancelamento.exitCode, 0) << cancelamento.out.toStdString();
    EXPECT_TRUE(cancelamento.out.contains("dialog: FrmCancelaPedido\tCancelamento de Pedido"))
        << cancelamento.out.toStdString();
    EXPECT_TRUE(cancelamento.out.contains(oferecido)) << cancelamento.out.toStdString();
    {
        QString error;
        ASSERT_TRUE(db::openConnection("kv-form-aviso", embeddedSettings(banco), &error)) << error.toStdString();
        QSqlQuery q(db::connection("kv-form-aviso"));
        ASSERT_TRUE(q.exec("select count(*) from PEDIDOVENDAS where VE_CANCELADO = 'S' and MC_CODIGO = 2"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        db::closeConnection("kv-form-aviso");
        QSqlDatabase::removeDatabase("kv-form-aviso");
    }
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// A company with its configuration as a clerk meets it: company 0001 in SP
// names configuration row 1 (interest, fine and discount revenues, products
// by their code), company 0002 names none; a client, a wallet type, an
// account and an open title of 100,00 due 10/04/2026 in each company.
class KorvaneFormMoneyTest : public KorvaneFormTest {
protected:
    void SetUp() override
    {
        KorvaneFormTest::SetUp();
        banco = home() + "/suite.fdb";
        ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
        ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco}, ambiente()).exitCode, 0);
        executar({
            "insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_JURRECEITA, CO_MULRECEITA, CO_DESRECEITA, "
            "CO_VENDASPRODUTO, CO_CARACTER_SUFIXO) values (1, '0001', 201, 202, 203, '0', '/')",
            "insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_ESTADO, CO_REGISTRO, EM_CLIENTECOD, EM_RECDESPCOD, "
            "EM_PRODUTOCOD) values ('0001', 'MATRIZ', 'SP', 1, '0001', '0001', '0001')",
            "insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_ESTADO, EM_CLIENTECOD, EM_RECDESPCOD) "
            "values ('0002', 'FILIAL', 'SP', '0001', '0001')",
            "insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO, CL_EST) "
            "values (1, '0001', '00001', 'PADARIA', 'PADARIA PAO BOM LTDA', 'SP')",
            "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values (101, '0001', 1, 1, 'VENDAS')",
            "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values (201, '0001', 9, 1, 'JUROS')",
            "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values (202, '0001', 9, 2, 'MULTA')",
            "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
            "values (203, '0001', 9, 3, 'DESCONTOS')",
            // The clerk has every right on every window of the module.
            "insert into GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) values (91, 'FINANCEIRO', 1)",
            "insert into USUARIOSGRUPOS (UG_REGISTRO, US_REGISTRO, GU_REGISTRO) select 91, US_REGISTRO, 91 from USUARIOS",
            "insert into GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, GI_INCLUIR, "
            "GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) select ME_REGISTRO, 91, ME_REGISTRO, 'S', 'S', 'S', "
            "'S', 'S', 'S', 'S' from MENUS where ME_SISTEMA = 'KVMARLO'",
        });
        for (const char* empresa : {"0001", "0002"}) {
            const int n = QString::fromLatin1(empresa).toInt();
            executar({
                QString("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) values (%1, '%2', 70)").arg(n).arg(empresa),
                QString("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
                        "values (%1, '%2', '0002', 'CARTEIRA', 'N')")
                    .arg(10 + n)
                    .arg(empresa),
                QString("insert into CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, TI_DUPLICATA, "
                        "TI_PARCELA, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_BAIXADO) "
                        "values (%1, '%2', 1, %3, 'D%1', 1, '2026-03-01', '2026-04-10', 100, 100, 'N')")
                    .arg(n)
                    .arg(empresa)
                    .arg(10 + n),
                QString("insert into CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP, RE_REGISTRO, IT_RECEITA, "
                        "IT_DESCRICAO, IT_VLRTOTAL) values (%1, 1, '%2', 101, '001001', 'VENDAS', 100)")
                    .arg(n)
                    .arg(empresa),
            });
        }
    }
    void executar(const QStringList& sqls)
    {
        QString error;
        ASSERT_TRUE(db::openConnection("kv-money", embeddedSettings(banco), &error)) << error.toStdString();
        {
            QSqlQuery q(db::connection("kv-money"));
            for (const QString& sql : sqls)
                ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
        db::closeConnection("kv-money");
        QSqlDatabase::removeDatabase("kv-money");
    }
    QString consultar(const QString& sql)
    {
        QString error, valor;
        EXPECT_TRUE(db::openConnection("kv-money", embeddedSettings(banco), &error)) << error.toStdString();
        {
            QSqlQuery q(db::connection("kv-money"));
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
            if (q.next())
                valor = q.value(0).toString();
        }
        db::closeConnection("kv-money");
        QSqlDatabase::removeDatabase("kv-money");
        return valor;
    }
    void estacao(const char* empresa)
    {
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Empresa", true));
        registry.writeString("Codigo", empresa);
    }
    // Settles the company's title from the portfolio, 150,00 paid.
    Result baixarComJuros(const QString& empresa)
    {
        return run(KV_KORVANE_FORM,
                   {"--check", "--do", "type:MaEmpresa=" + empresa, "--do", "type:MaDataI=01/04/2026", "--do", "type:MaDataF=30/04/2026", "--do",
                    "click:BtnLocalizar", "--do", "check:RaTelasBaixa", "--do", "type:MaConta=70", "--do",
                    "open:DBGrid1=0", "--do", "type:NuValorBaixado=150,00", "--do", "click:BtnBaixar",
                    "TfrmConsultaCliTitulos"},
                   ambiente());
    }
    QString banco;
};

// The windows meet the configuration of the workstation's company: the
// interest of a settlement goes to the configured revenue; a company that
// names no configuration row is refused with the configurator's message.
TEST_F(KorvaneFormMoneyTest, ASettlementWithInterestUsesTheCompanysConfiguration)
{
    estacao("0001");
    const Result r = baixarComJuros("0001");
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("dialog: frmBaixaCliente")) << r.out.toStdString();
    EXPECT_EQ(consultar("select TI_BAIXADO || ':' || cast(TI_VLRJUROS as numeric(18,2)) || ':' || "
                        "cast(TI_VLRBAIXADO as numeric(18,2)) from CLITITULOS where TI_REGISTRO = 1"),
              "S:50.00:150.00");

    estacao("0002");
    const Result sem = baixarComJuros("0002");
    EXPECT_EQ(sem.exitCode, 3) << sem.out.toStdString();
    EXPECT_TRUE(sem.out.contains(QString::fromUtf8("Receita de juros não cadastrada no Configurador do Sistema !")))
        << sem.out.toStdString();
    EXPECT_EQ(consultar("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = 2"), "N");
}


// The payables meet the company's configuration too: an amount paid above
// the title settles with the interest booked to CO_JURDESPESA, one below it
// with the shortfall as a discount (CO_DESDESPESA) when the clerk chooses so.
TEST_F(KorvaneFormMoneyTest, APayableSettlesWithInterestOrADiscountFromTheConfiguration)
{
    executar({
        "update CODIGOS set CO_JURDESPESA = 302, CO_DESDESPESA = 303 where CO_REGISTRO = 1",
        "update EMPRESAS set EM_FORNECEDORCOD = '0001' where CECODEMP = '0001'",
        "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) "
        "values (1, '0001', '00001', 'PAPELARIA CENTRAL LTDA')",
        "insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (301, '0001', 1, 2, 'MATERIAL')",
        "insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (302, '0001', 9, 1, 'JUROS PAGOS')",
        "insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) "
        "values (303, '0001', 9, 2, 'DESCONTOS OBTIDOS')",
    });
    for (int t : {1, 2})
        executar({
            QString("insert into FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, CT_REGISTRO, TI_DUPLICATA, "
                    "TI_PARCELA, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_BAIXADO, TI_PENDENTE) "
                    "values (%1, '0001', 1, 11, 1, 'P%1', 1, '2026-03-01', '2026-04-1%1', 100, 100, 'N', 'N')")
                .arg(t),
            QString("insert into FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_RECEITA, IT_DESCRICAO, "
                    "IT_VLRTOTAL) values (%1, 1, 301, '001002', 'MATERIAL', 100)")
                .arg(t),
        });
    estacao("0001");
    // Title 1 (due 11/04) paid with 150,00, title 2 (due 12/04) with 80,00.
    const auto baixar = [&](const char* dia, const char* pago, QStringList depois) {
        QStringList args{"--check", "--do", "type:MaEmpresa=0001", "--do", QString("type:MaDataI=%1/04/2026").arg(dia),
                         "--do", QString("type:MaDataF=%1/04/2026").arg(dia), "--do", "click:BtnLocalizar", "--do",
                         "check:RaBaixa", "--do", "open:DBGrid1=0", "--do", QString("type:NuValorBaixado=%1").arg(pago)};
        for (const QString& d : depois)
            args << "--do" << d;
        args << "TfrmConsultaForTitulos";
        return run(KV_KORVANE_FORM, args, ambiente());
    };
    const Result juros = baixar("11", "150,00", {"see:NuJuros=50,00", "click:BtnGravar"});
    EXPECT_EQ(juros.exitCode, 0) << juros.out.toStdString();
    EXPECT_TRUE(juros.out.contains("dialog: frmBaixaFornecedor")) << juros.out.toStdString();
    EXPECT_EQ(consultar("select TI_BAIXADO || ':' || cast(TI_VLRJUROS as numeric(18,2)) || ':' || "
                        "cast(TI_VLRBAIXADO as numeric(18,2)) from FORTITULOS where TI_REGISTRO = 1"),
              "S:50.00:150.00");

    const Result desconto =
        baixar("12", "80,00", {"see:NuDesconto=20,00", "click:BtnGravar", "check:rbDesconto", "click:BtnGravar"});
    EXPECT_EQ(desconto.exitCode, 0) << desconto.out.toStdString();
    EXPECT_TRUE(desconto.out.contains("dialog: FrmSaldoDespesa")) << desconto.out.toStdString();
    EXPECT_EQ(consultar("select TI_BAIXADO || ':' || cast(TI_VLRDESCONTO as numeric(18,2)) || ':' || "
                        "cast(TI_VLRBAIXADO as numeric(18,2)) from FORTITULOS where TI_REGISTRO = 2"),
              "S:20.00:80.00");
    EXPECT_EQ(consultar("select count(*) from FORTITULOS"), "2");

    // Without the configured expense the interest is refused.
    executar({"update CODIGOS set CO_JURDESPESA = null where CO_REGISTRO = 1",
              "insert into FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, CT_REGISTRO, TI_DUPLICATA, "
              "TI_PARCELA, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_BAIXADO, TI_PENDENTE) "
              "values (3, '0001', 1, 11, 1, 'P3', 1, '2026-03-01', '2026-04-14', 100, 100, 'N', 'N')",
              "insert into FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_RECEITA, IT_DESCRICAO, IT_VLRTOTAL) "
              "values (3, 1, 301, '001002', 'MATERIAL', 100)"});
    const Result sem = baixar("14", "150,00", {"click:BtnGravar"});
    EXPECT_TRUE(sem.out.contains(QString::fromUtf8("Despesa de juros não cadastrada no Configurador do Sistema !")))
        << sem.out.toStdString();
    EXPECT_EQ(consultar("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = 3"), "N");
}

// An invoice of company 0001 (in SP) to a client in SP: operation 0012
// proposes the nature within the state, 5102, and an item is entered by its
// product code, the configuration's product code kind.
TEST_F(KorvaneFormMoneyTest, AnInvoiceMeetsTheCompanysStateAndProductCode)
{
    executar({
        "update EMPRESAS set EM_NOTAMERCANTIL = 'S' where CECODEMP = '0001'",
        "update CODIGOS set CO_SERIEM1 = '1', CO_NFSAIDAITENS = 20 where CO_REGISTRO = 1",
        "insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO, RTC_TIPO) values (1, '5102', 'VENDA', '1')",
        "insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO, RTC_TIPO) "
        "values (2, '6102', 'VENDA FORA', '1')",
        "insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO) values (1, 100)",
        "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1, "
        "OS_REGISTRO) values (1, '0001', '0012', 'VENDA DE MERCADORIAS', 1, 2, 1)",
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA, PR_VLRVENDA) "
        "values (1, '0001', '100', 'P', 'PARAFUSO', 'UN', 10)",
    });
    estacao("0001");
    const Result r = run(KV_KORVANE_FORM,
                         {"--check", "--do", "click:TBtnIncluir", "--do", "type:MaCfCodigo=00001", "--do",
                          "type:MaOd_Registro=0012", "--do", "see:MaNo_Registro=5102", "--do",
                          "click:btnIncluirItem", "--do", "type:dbeProduto=100", "--do",
                          "see:dbeDescricao=PARAFUSO", "TfmNotaSaida"},
                         ambiente());
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("dialog: fmNotaSaidaItens")) << r.out.toStdString();
}

// An order's item typed straight into the product grid's cells, by the
// columns' titles, as the clerk types it: the code brings the product, and 3
// at 10,00 make the order's 30,00. A cell of a column the grid has not, or of
// a grid the window keeps out of his reach (an order not being entered),
// fails the check.
TEST_F(KorvaneFormMoneyTest, AnOrdersItemIsTypedIntoTheGridsCells)
{
    executar({"insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA, "
              "PR_VLRVENDA) values (1, '0001', '100', 'P', 'PARAFUSO', 'UN', 10)"});
    estacao("0001");
    const auto pedido = [&](const QStringList& passos) {
        QStringList args{"--check"};
        for (const QString& p : passos)
            args << "--do" << p;
        return run(KV_KORVANE_FORM, args << "TfrmPedidoVendas", ambiente());
    };
    const Result r =
        pedido({"click:TBtnIncluir", "cell:GrProdutos=0,Produto=100", "cell:GrProdutos=0,Quantidade=3",
                QString::fromUtf8("cell:GrProdutos=0,Vlr. Unitário=10,00"), "see:LaValorTotal=30,00",
                // The next item goes into the row below: 30,00 + 2 x 10,00 = 50,00.
                "cell:GrProdutos=1,Produto=100", "cell:GrProdutos=1,Quantidade=2", "see:LaValorTotal=50,00"});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    const struct {
        QStringList passos;
        const char* diz;
    } falhas[] = {
        {{"click:TBtnIncluir", "cell:GrProdutos=0,Custo=1"}, "GrProdutos has no column Custo"},
        {{"click:TBtnIncluir", "cell:GrProdutos=5,Produto=100"}, "GrProdutos has no row 5"},
        // Before Incluir the order is only shown.
        {{"cell:GrProdutos=0,Produto=100"}, "GrProdutos"},
    };
    for (const auto& f : falhas) {
        const Result e = pedido(f.passos);
        EXPECT_EQ(e.exitCode, 4) << f.diz << "\n" << e.out.toStdString();
        EXPECT_TRUE(e.out.contains(QLatin1String(f.diz))) << e.out.toStdString();
    }
}

}  // namespace
}  // namespace kv::test
