#include "support/TestEnvironment.h"

#include "CreatedDatabase.h"
#include "ToolRun.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "platform/Registry.h"
#include "support/ClerkRights.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <functional>

namespace kv::test {
namespace {

// The rights a business window follows, through the real tool: a supervisor
// granted every right in the user manager, and a clerk who is no supervisor,
// logged in as himself, granted only the search or, on one window, more.
class KorvaneFormRightsSweepTest : public IsolatedTest {
protected:
    using Result = ToolResult;

    void SetUp() override
    {
        IsolatedTest::SetUp();
        banco_ = home() + "/suite.fdb";
        ASSERT_EQ(
            createdDatabase(KV_KORVANE_DB, banco_, {"--supervisor", "admin"}, ambiente("admin")).exitCode, 0);
        ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco_}, "admin").exitCode, 0);
        naBase([] {
            QSqlQuery q(db::connection());
            EXPECT_TRUE(q.exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')"));
        });
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Empresa", true));
        registry.writeString("Codigo", "0001");
    }

    static QProcessEnvironment ambiente(const QString& usuario)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KORVANE_SUPERVISOR_PASSWORD", kSenha);
        env.insert("KORVANE_FORM_USER", usuario);
        env.insert("KORVANE_FORM_PASSWORD", kSenha);
        return env;
    }
    Result run(const QString& program, const QStringList& args, const QString& usuario,
               int waitMs = 120000) const
    {
        return runTool(program, args, ambiente(usuario), waitMs);
    }

    // Runs `work` with the program's main connection open on the database.
    void naBase(const std::function<void()>& work) const
    {
        QString error;
        ASSERT_TRUE(db::openConnection(db::kMainConnection, embeddedSettings(banco_), &error))
            << error.toStdString();
        work();
        db::closeConnection(db::kMainConnection);
    }

    // The group's rights as the user manager saves them (ClerkRights.h).
    void concederPeloGerenciador(int grupo,
                                 const std::function<bool(const QString& form, int caixa)>& quer) const
    {
        naBase([&] { kv::test::concederPeloGerenciador(grupo, quer); });
    }

    // A clerk made in the user manager, in a group of his own; the group.
    int novoBalconista(const QString& nome) const
    {
        int grupo = 0;
        naBase([&] { grupo = kv::test::novoBalconista(nome, kSenha); });
        return grupo;
    }

    // Rows of every table and the newest row version among them.
    QString marca() const
    {
        QString m;
        naBase([&] { m = marcaDaBase(); });
        return m;
    }

    int contar(const QString& sql) const
    {
        int n = -1;
        naBase([&] {
            QSqlQuery q(db::connection());
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
            if (q.next())
                n = q.value(0).toInt();
        });
        return n;
    }

    // Runs the sweep as `usuario`, prints what it covered and gives the faults.
    QStringList sweep(const QString& kind, const QString& usuario, const QStringList& classes = {}) const
    {
        const Result r = run(KV_KORVANE_FORM, QStringList{"--sweep", kind} + classes, usuario, 1200000);
        QStringList faults;
        for (const QString& line : r.out.split('\n')) {
            if (line.startsWith("fault\t"))
                faults << line;
            if (line.startsWith("not swept\t") || line.startsWith("covered ") || line.startsWith("note\t"))
                std::printf("%s: %s\n", qPrintable(kind), qPrintable(line));
        }
        EXPECT_TRUE(r.out.contains("covered ")) << r.exitCode << " " << r.out.toStdString();
        EXPECT_EQ(r.exitCode, faults.isEmpty() ? 0 : 5) << r.out.right(4000).toStdString();
        return faults;
    }

    static bool tudo(const QString&, int) { return true; }
    // The search alone: every other box the editor offers is left unticked.
    static bool soLocalizar(const QString&, int caixa) { return caixa == 5; }

    static constexpr const char* kSenha = "Inicial9";
    QString banco_;
};

// A supervisor granted every right the user manager offers: every window
// asks for its rights under an item of a fresh database, its governing one
// among them, and offers him its commands.
TEST_F(KorvaneFormRightsSweepTest, ASupervisorGrantedEveryRightIsOfferedEveryWindowsCommands)
{
    concederPeloGerenciador(1, tudo);
    const QStringList faults = sweep("supervisor", "admin");
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " forms:\n" << faults.join('\n').toStdString();
    // The sweep is the supervisor's, and the clerk's sweep a clerk's.
    EXPECT_EQ(run(KV_KORVANE_FORM, {"--sweep", "clerk", "TfrmTipos"}, "admin").exitCode, 5);
}

// A clerk granted only the search changes no row through any button, key,
// list or pop-up menu of any window, and his rights are not a supervisor's.
TEST_F(KorvaneFormRightsSweepTest, AClerkGrantedOnlyTheSearchWritesNothingInAnyWindow)
{
    concederPeloGerenciador(novoBalconista("joao"), soLocalizar);
    const QStringList faults = sweep("clerk", "joao");
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " forms:\n" << faults.join('\n').toStdString();
    const Result r = run(KV_KORVANE_FORM, {"--sweep", "supervisor", "TfrmTipos"}, "joao");
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_TRUE(r.out.contains("no supervisor")) << r.out.toStdString();
}

// On a fresh database, the supervisor granted every right adds a stock
// movement type and a serial number through their windows.
TEST_F(KorvaneFormRightsSweepTest, ASupervisorAddsAMovementTypeAndASerialNumber)
{
    concederPeloGerenciador(1, tudo);
    naBase([] {
        QSqlQuery q(db::connection());
        EXPECT_TRUE(q.exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, "
                           "PR_CONTROLESERIE) values (42, '0001', 'P', '000042', 'MOTOR', 'S')"));
    });
    const Result tipo =
        run(KV_KORVANE_FORM,
            {"--check", "--do", "click:TBtnIncluir", "--do", "type:edtDescricao=ENTRADA POR COMPRA", "--do",
             "click:Entrada", "--do", "click:BtnGravar", "TfrmEstoque_Mov_Tipo"},
            "admin");
    EXPECT_EQ(tipo.exitCode, 0) << tipo.out.toStdString();
    EXPECT_EQ(contar("select count(*) from ESTOQUE_MOVIMENTO_TIPO where EMT_DESCRICAO = 'ENTRADA POR COMPRA' "
                     "and EMT_TIPO = 'E'"),
              1);
    const Result serie =
        run(KV_KORVANE_FORM,
            {"--check", "--do", "click:TBtnIncluir", "--do", "type:edtProduto=000042", "--do",
             "type:dbeSerie=SN-0001", "--do", "click:BtnGravar", "TFcaControleSerie"},
            "admin");
    EXPECT_EQ(serie.exitCode, 0) << serie.out.toStdString();
    EXPECT_EQ(contar("select count(*) from CONTROLESERIE where CS_SERIE = 'SN-0001' and PR_REGISTRO = 42 and "
                     "CS_STATUS = 'A' and CECODEMP = '0001'"),
              1);
}

// The clerk granted only the search is refused the bank transfer and the
// monthly fixed-expense run, and nothing is written; the supervisor is not.
TEST_F(KorvaneFormRightsSweepTest, AClerkIsRefusedTheTransferAndAProcessAndNothingIsWritten)
{
    concederPeloGerenciador(1, tudo);
    concederPeloGerenciador(novoBalconista("joao"), soLocalizar);
    const QString antes = marca();
    const Result transferencia =
        run(KV_KORVANE_FORM, {"--check", "--do", "click:Gravar", "TFrmTransferencia"}, "joao");
    EXPECT_EQ(transferencia.exitCode, 4) << transferencia.out.toStdString();
    EXPECT_TRUE(transferencia.out.contains("is disabled")) << transferencia.out.toStdString();
    const QString mes = "type:maMesReferencia=" + QDate::currentDate().toString("MM/yyyy");
    const Result geracao = run(
        KV_KORVANE_FORM, {"--check", "--do", mes, "--do", "click:BtnGerar", "TFRMGeraFixoMensal"}, "joao");
    EXPECT_EQ(geracao.exitCode, 4) << geracao.out.toStdString();
    EXPECT_FALSE(geracao.out.contains("Confirma?")) << geracao.out.toStdString();
    EXPECT_EQ(marca(), antes);
    // The supervisor's transfer goes on to its own checks.
    const Result dele =
        run(KV_KORVANE_FORM, {"--check", "--do", "click:Gravar", "TFrmTransferencia"}, "admin");
    EXPECT_TRUE(dele.out.contains("Conta de Origem")) << dele.out.toStdString();
}

// Granted Incluir on the client registry, the clerk adds a client there and
// cannot edit one; every other window still offers him no write.
TEST_F(KorvaneFormRightsSweepTest, AClerkGrantedIncluirOnTheClientRegistryAddsAClientAndCannotEditOne)
{
    concederPeloGerenciador(novoBalconista("joao"), [](const QString& form, int caixa) {
        return caixa == 5 || (form == "FRMCADCLIENT" && caixa == 2);
    });
    // The state's registration file is not installed and the client has no
    // postcode: the two boxes the registry shows on saving, answered.
    const auto incluir = [](const QString& razao, const QString& cnpj) {
        return QStringList{"--check",
                           "--do",
                           "click:TBtnIncluir",
                           "--do",
                           "type:DBEdCL_RAZAO=" + razao,
                           "--do",
                           "type:DBEdCL_FANTASIA=ACME",
                           "--do",
                           "type:DBEdCNPJ=" + cnpj,
                           "--do",
                           "answer:OK",
                           "--do",
                           "answer:Sim",
                           "--do",
                           "click:BtnGravar"};
    };
    const Result novo =
        run(KV_KORVANE_FORM, incluir("ACME COMERCIO LTDA", "11222333000181") + QStringList{"TfrmCadClient"},
            "joao");
    EXPECT_EQ(novo.exitCode, 0) << novo.out.toStdString();
    EXPECT_EQ(
        contar("select count(*) from CLIENTES where CL_RAZAO = 'ACME COMERCIO LTDA' and CECODEMP = '0001'"),
        1);
    // On the client just saved, Editar stays disabled for him.
    const Result editar = run(KV_KORVANE_FORM,
                              incluir("ACME FILIAL LTDA", "11444777000161") +
                                  QStringList{"--do", "click:TBtnEditar", "TfrmCadClient"},
                              "joao");
    EXPECT_EQ(editar.exitCode, 4) << editar.out.toStdString();
    EXPECT_TRUE(editar.out.contains("TBtnEditar is disabled")) << editar.out.toStdString();
    EXPECT_EQ(contar("select count(*) from CLIENTES"), 2);
    const QStringList faults = sweep(
        "clerk", "joao",
        {"TfrmCadClient", "TfrmCliEdCobranca", "TfrmCliEdEntrega", "TfrmCadFornecedor", "TFrmTransferencia"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A clerk in a group granted what the counter needs (the loose sale exit,
// the receivables' portfolio and its settlement; the search elsewhere),
// logged in as himself: he sells three screws at 80,00 through "Saída
// Avulsa" in two instalments, 30 days apart, settles the first one with
// interest, and is refused the payables' settlement and the bank transfer,
// which write nothing.
TEST_F(KorvaneFormRightsSweepTest, AClerkSellsSettlesTheTitleAndIsRefusedAPayable)
{
    naBase([] {
        QSqlQuery q(db::connection());
        for (const char* sql : {
                 "insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_JURRECEITA, CO_MULRECEITA, CO_DESRECEITA, "
                 "CO_CARACTER_SUFIXO) values (1, '0001', 201, 202, 203, '/')",
                 "update EMPRESAS set EM_ESTADO = 'SP', CO_REGISTRO = 1, EM_CLIENTECOD = '0001', "
                 "EM_RECDESPCOD = '0001', EM_FORNECEDORCOD = '0001', EM_PRODUTOCOD = '0001' "
                 "where CECODEMP = '0001'",
                 "insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO, CL_EST) "
                 "values (1, '0001', '00001', 'PADARIA', 'PADARIA PAO BOM LTDA', 'SP')",
                 "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) "
                 "values (1, '0001', '00001', 'PAPELARIA CENTRAL LTDA')",
                 "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                 "values (101, '0001', 1, 1, 'VENDAS')",
                 "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                 "values (201, '0001', 9, 1, 'JUROS')",
                 "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                 "values (202, '0001', 9, 2, 'MULTA')",
                 "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                 "values (203, '0001', 9, 3, 'DESCONTOS')",
                 "insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) "
                 "values (301, '0001', 1, 2, 'MATERIAL')",
                 "insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) values (1, '0001', 70)",
                 "insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
                 "values (11, '0001', '0002', 'CARTEIRA', 'N')",
                 "update or insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO) values (3, 301) matching "
                 "(OS_REGISTRO)",
                 "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA, "
                 "TP_REGISTRO, "
                 "RE_REGISTRO, OS_REGISTRO) values (12, '0001', '0006', 'VENDA AVULSA', 'S', 11, 101, 3)",
                 "insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, "
                 "FO_INTERVALODIAS) "
                 "values (52, '00060', '2 X 30', 2, 30)",
                 "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_UNDVENDA, "
                 "PR_VLRVENDA, "
                 "PR_TIPO, PR_MOV_ESTOQUE) values (71, '0001', '000100', 'PARAFUSO', 'UN', 80, 'P', 'N')",
                 // The bakery's order the exit takes its lines from, and a
                 // stationery bill of 90,00 due 11/04/2026.
                 "insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, CFCODIGO, OD_REGISTRO) "
                 "values (301, '0001', 45, 1, 12)",
                 "insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, "
                 "IT_DESCRICAO, "
                 "IT_UNIDADE, IT_QUANTIDADE, IT_VLRUNITARIO) values (301, 1, 71, '000100', 'PARAFUSO', 'UN', "
                 "3, 80)",
                 "insert into FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, CT_REGISTRO, "
                 "TI_DUPLICATA, "
                 "TI_PARCELA, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_BAIXADO, "
                 "TI_PENDENTE) "
                 "values (1, '0001', 1, 11, 1, 'P1', 1, '2026-03-01', '2026-04-11', 90, 90, 'N', 'N')",
                 "insert into FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_RECEITA, IT_DESCRICAO, "
                 "IT_VLRTOTAL) values (1, 1, 301, '001002', 'MATERIAL', 90)",
             })
            EXPECT_TRUE(q.exec(QString::fromLatin1(sql)))
                << sql << ": " << q.lastError().text().toStdString();
    });
    concederPeloGerenciador(novoBalconista("joao"), [](const QString& form, int caixa) {
        return caixa == 5 || form == "FRMSAIDAAVULSA" || form == "FRMCONSULTACLITITULOS" ||
               form == "FRMBAIXACLIENTE";
    });

    // The sale, its instalments confirmed as proposed.
    const Result venda = run(KV_KORVANE_FORM,
                             {"--check",
                              "--do",
                              "click:TBtnIncluir",
                              "--do",
                              "type:EditDocumento=77",
                              "--do",
                              "type:MaskEditEmissao=10/04/2026",
                              "--do",
                              "type:EditOper=0006",
                              "--do",
                              "type:EditCliente=1",
                              "--do",
                              "type:EditPedido=45",
                              "--do",
                              "type:EditPagto=00060",
                              "--do",
                              "click:Gravar",
                              "--do",
                              "click:BT_Gravar",
                              "TfrmSaidaAvulsa"},
                             "joao");
    EXPECT_EQ(venda.exitCode, 0) << venda.out.toStdString();
    EXPECT_TRUE(venda.out.contains("dialog: frmGerarTitulo")) << venda.out.toStdString();
    const double quantidade = 3, unitario = 80.00, total = quantidade * unitario, parcela = total / 2;
    naBase([&] {
        QSqlQuery q(db::connection());
        ASSERT_TRUE(q.exec("select I.IT_QUANTIDADE, I.IT_VLRUNITARIO, I.IT_VLRTOTAL from SAIDA_AVULSA S join "
                           "SAIDA_AVULSA_ITENS I on I.SA_REGISTRO = S.SA_REGISTRO"));
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), quantidade);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), unitario);
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), total);
        EXPECT_FALSE(q.next());
        // Two instalments of 120,00: on the exit's day and 30 days on.
        ASSERT_TRUE(
            q.exec("select TI_VLRTITULO, TI_DTAVENCIMENTO from CLITITULOS where SA_REGISTRO is not null "
                   "order by TI_DTAVENCIMENTO"));
        for (const QDate vencimento : {QDate(2026, 4, 10), QDate(2026, 5, 10)}) {
            ASSERT_TRUE(q.next());
            EXPECT_DOUBLE_EQ(q.value(0).toDouble(), parcela);
            EXPECT_EQ(q.value(1).toDate(), vencimento);
        }
        EXPECT_FALSE(q.next());
    });

    // The receipt of the first instalment: 132,50 paid, the 12,50 over it
    // booked as interest.
    const Result recebido = run(KV_KORVANE_FORM,
                                {"--check",
                                 "--do",
                                 "type:MaEmpresa=0001",
                                 "--do",
                                 "type:MaDataI=10/04/2026",
                                 "--do",
                                 "type:MaDataF=10/04/2026",
                                 "--do",
                                 "click:BtnLocalizar",
                                 "--do",
                                 "check:RaTelasBaixa",
                                 "--do",
                                 "type:MaConta=70",
                                 "--do",
                                 "open:DBGrid1=0",
                                 "--do",
                                 "type:NuValorBaixado=132,50",
                                 "--do",
                                 "click:BtnBaixar",
                                 "TfrmConsultaCliTitulos"},
                                "joao");
    EXPECT_EQ(recebido.exitCode, 0) << recebido.out.toStdString();
    EXPECT_TRUE(recebido.out.contains("dialog: frmBaixaCliente")) << recebido.out.toStdString();
    const double pago = 132.50;
    naBase([&] {
        QSqlQuery q(db::connection());
        ASSERT_TRUE(q.exec("select TI_BAIXADO, TI_VLRJUROS, TI_VLRBAIXADO from CLITITULOS "
                           "order by TI_DTAVENCIMENTO"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "S");
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), pago - parcela);
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), pago);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "N");
        EXPECT_FALSE(q.next());
    });

    // The payables' settlement and the transfer are not his: the step is
    // refused and no row of any table changes.
    const QString antes = marca();
    const Result pagar = run(KV_KORVANE_FORM,
                             {"--check", "--do", "type:MaEmpresa=0001", "--do", "type:MaDataI=11/04/2026",
                              "--do", "type:MaDataF=11/04/2026", "--do", "click:BtnLocalizar", "--do",
                              "check:RaBaixa", "--do", "open:DBGrid1=0", "--do", "type:NuValorBaixado=90,00",
                              "--do", "click:BtnGravar", "TfrmConsultaForTitulos"},
                             "joao");
    EXPECT_EQ(pagar.exitCode, 4) << pagar.out.toStdString();
    EXPECT_TRUE(pagar.out.contains("RaBaixa is disabled")) << pagar.out.toStdString();
    EXPECT_FALSE(pagar.out.contains("dialog: frmBaixaFornecedor")) << pagar.out.toStdString();
    const Result transferencia =
        run(KV_KORVANE_FORM, {"--check", "--do", "click:Gravar", "TFrmTransferencia"}, "joao");
    EXPECT_EQ(transferencia.exitCode, 4) << transferencia.out.toStdString();
    EXPECT_TRUE(transferencia.out.contains("is disabled")) << transferencia.out.toStdString();
    EXPECT_EQ(marca(), antes);
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_BAIXADO = 'N'"), 1);
}

}  // namespace
}  // namespace kv::test
