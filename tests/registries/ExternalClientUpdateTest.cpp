/*
 * Runs the client import from an external ODBC database into CLIENTES and its three address
 * tables, and checks both the stored rows and the message boxes shown. The fixture points ODBC at
 * a temporary directory before a connection is opened, so the source exists only after a test
 * registers it. Tests then fill the external tables, run the update for March 2024 and registry
 * company 0002, and read the registry back. Runs that must change nothing are checked by comparing
 * a text snapshot taken before and after. The last test drives the same update through its form.
 */
#include "registries/ExternalClientUpdate.h"
#include "registries/ExternalClientDatabase.h"
#include "registries/forms/TFrmAtualizaClientes.h"
#include "support/TestEnvironment.h"

#include "common/ConfiguracaoEmpresa.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

namespace kv::registries {
namespace {

using Desfecho = ExternalClientUpdate::Desfecho;

// The external database: an SQLite file reached through the SQLite ODBC
// driver, registered as FrotaDB in this test's own ODBC configuration.
class ExternalClientUpdateTest : public test::DatabaseTest {
protected:
    // The old variables are saved before they are overwritten. ODBCSYSINI is the directory that
    // holds odbcinst.ini, ODBCINI the path of odbc.ini itself. Just the driver is written here;
    // odbc.ini is left out so that a test can start without the data source.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        antigoSys_ = qgetenv("ODBCSYSINI");
        antigoIni_ = qgetenv("ODBCINI");
        escrever("odbcinst.ini", "[SQLite3]\nDriver=libsqlite3odbc.so\n");
        qputenv("ODBCSYSINI", odbc_.path().toLocal8Bit());
        qputenv("ODBCINI", QDir(odbc_.path()).filePath("odbc.ini").toLocal8Bit());
    }
    // The external connection is closed first, while its database file and the ODBC settings still
    // exist; the base fixture is torn down last.
    void TearDown() override
    {
        ExternalClientDatabase::fechar();
        qputenv("ODBCSYSINI", antigoSys_);
        qputenv("ODBCINI", antigoIni_);
        DatabaseTest::TearDown();
    }

    // Opening with WriteOnly replaces earlier content, and the QFile closes at the end of the
    // function, so the text is on disk before ODBC reads it. A failed ASSERT leaves just this
    // helper, not the calling test.
    void escrever(const char* nome, const QByteArray& texto)
    {
        QFile f(QDir(odbc_.path()).filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }

    // Registers FrotaDB and creates its two tables.
    void registrarFonte()
    {
        // The source has to be in odbc.ini before abrir is called below, since the connection
        // looks it up by name.
        escrever("odbc.ini", "[FrotaDB]\nDriver=SQLite3\nDatabase=" +
                                 QDir(odbc_.path()).filePath("frota.db").toLocal8Bit() + "\n");
        ASSERT_TRUE(ExternalClientDatabase::abrir());
        externo(QString::fromUtf8(
            "CREATE TABLE TBF_CLIENTE (\"CódCliente\" INTEGER, \"NomeCliente\" VARCHAR(60), \"DataCadastro\" "
            "TIMESTAMP, \"RazãoSocial\" VARCHAR(60), \"IncEst_Rg\" VARCHAR(15), \"Cnpj_Cpf\" VARCHAR(15), "
            "\"InscMunicipal\" VARCHAR(15), \"NomeContato\" VARCHAR(50), \"NomeRepresentante\" VARCHAR(50), "
            "\"PessoaJuridica\" BOOLEAN)"));
        // DDD and Telefone are integers, so the source can't hold leading zeros; the expected
        // phone numbers further down carry a 0 in front of the area code.
        externo(QString::fromUtf8(
            "CREATE TABLE tbf_EndCliente (\"CódCliente\" INTEGER, \"Endereço\" VARCHAR(50), \"Número\" "
            "VARCHAR(5), "
            "\"Complemento\" VARCHAR(50), \"Bairro\" VARCHAR(30), \"Cidade\" VARCHAR(30), \"SiglaEstado\" "
            "VARCHAR(2), \"Cep\" VARCHAR(8), \"DDD\" INTEGER, \"Telefone\" INTEGER, \"Fax\" VARCHAR(8), "
            "\"TipoEndereço\" VARCHAR(15), \"email\" TEXT)"));
    }
    // Each run closes the external connection; the test opens it again.
    void externo(const QString& sql)
    {
        ASSERT_TRUE(ExternalClientDatabase::abrir());
        QSqlQuery q(ExternalClientDatabase::conexao());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
    }
    // The code fills %1 in three places, so client 1 gets INSC1 and CONTATO 1, which lets a test
    // tell whose data arrived. The arg call with four strings then fills %2 to %5 in one pass, and
    // the last one fills %6.
    void clienteExterno(int codigo, const char* nome, const char* cadastro, const char* documento,
                        bool juridica, const char* razao = "RAZAO")
    {
        externo(QString::fromUtf8("INSERT INTO TBF_CLIENTE VALUES (%1, '%2', '%3', '%4', 'INSC%1', '%5', '', "
                                  "'CONTATO %1', '', %6)")
                    .arg(codigo)
                    .arg(QString::fromUtf8(nome), QLatin1String(cadastro), QString::fromUtf8(razao),
                         QLatin1String(documento))
                    .arg(juridica ? 1 : 0));
    }
    // Each arg call fills the lowest marker left, so the calls follow the markers and not the
    // parameters: the street goes in as %2, the address type last as %5.
    void enderecoExterno(int codigo, const char* tipo, const char* rua, int ddd = 41, int telefone = 33334444)
    {
        externo(QString::fromUtf8("INSERT INTO tbf_EndCliente VALUES (%1, '%2', '10', 'FUNDOS', 'CENTRO', "
                                  "'CURITIBA', 'PR', '80000000', %3, %4, '12345678', '%5', 'a@b.br')")
                    .arg(codigo)
                    .arg(QString::fromUtf8(rua))
                    .arg(ddd)
                    .arg(telefone)
                    .arg(QString::fromUtf8(tipo)));
    }

    // Fixed period and company, so test data is placed around 1 and 31 March 2024. Without an
    // argument the callbacks stay empty and the run reports no progress and takes no stop request.
    Desfecho executar(const ExternalClientUpdate::Acompanhamento& a = {})
    {
        return ExternalClientUpdate::executar(QDate(2024, 3, 1), QDate(2024, 3, 31), "0002", a);
    }

    // Everything of the suite's clients and addresses the update may touch.
    QString estado()
    {
        // Joining with a NULL gives NULL for the whole line, hence the COALESCE around nullable
        // columns; CB_REGISTRO is cast so that an empty string can stand in for it. The ORDER BY
        // keeps the lines comparable between runs. A change in a column not listed here goes
        // unnoticed by the tests that compare snapshots.
        QStringList linhas;
        for (const char* sql :
             {"SELECT CFCODIGO || '|' || COALESCE(CECODEMP, '') || '|' || COALESCE(CL_RAZAO, '') || '|' || "
              "COALESCE(CL_CNPJ, '') || '|' || COALESCE(CL_CB, '') FROM (SELECT C.*, CAST(CB_REGISTRO AS "
              "VARCHAR(10)) CL_CB FROM CLIENTES C) ORDER BY CFCODIGO",
              "SELECT CB_REGISTRO || '|' || CFCODIGO || '|' || CB_CODIGO || '|' || COALESCE(CB_ENDERECO, '') "
              "FROM "
              "CLI_EDCOBRANCA ORDER BY 1",
              "SELECT CG_REGISTRO || '|' || CFCODIGO || '|' || COALESCE(CG_ENDERECO, '') FROM CLI_EDENTREGA "
              "ORDER BY 1",
              "SELECT CF_REGISTRO || '|' || CFCODIGO || '|' || COALESCE(CF_ENDERECO, '') FROM "
              "CLI_EDFATURAMENTO "
              "ORDER BY 1"}) {
            QSqlQuery q(db());
            q.exec(QString::fromLatin1(sql));
            while (q.next())
                linhas << q.value(0).toString();
        }
        return linhas.join(QLatin1Char('\n'));
    }
    // Gives a std::string because GoogleTest prints it readably when a comparison fails.
    std::string texto(const QString& sql) { return scalar(sql).toString().toStdString(); }
    int contar(const QString& sql) { return scalar(sql).toInt(); }

    QTemporaryDir odbc_;
    QByteArray antigoSys_;
    QByteArray antigoIni_;
};

TEST_F(ExternalClientUpdateTest, WithoutTheDataSourceOrClientsInTheRangeNothingChanges)
{
    EXPECT_FALSE(ExternalClientDatabase::HasOdbcSource("FrotaDB"));
    EXPECT_EQ(executar(), Desfecho::SemFonte);
    // Asserted before last() is used, as there must be a box to look at.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Erro na abertura do arquivo.\rVerifique configuração ODBC/BDE."));

    registrarFonte();
    // The source name is found whatever its case.
    EXPECT_TRUE(ExternalClientDatabase::HasOdbcSource("frotadb"));
    // One second before the period starts on 1 March, so the run has a source but no client.
    clienteExterno(1, "FORA", "2024-02-29 23:59:59", "12345678909", false);
    EXPECT_EQ(executar(), Desfecho::Vazio);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Nenhum cliente foi encontrado para importação."));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLIENTES"), 0);

    // Without a registry company nothing is read or written.
    clienteExterno(2, "DENTRO", "2024-03-02 00:00:00", "12345678909", false);
    // Client 2 lies inside the period, so the result comes from the blank company code and not
    // from an empty selection.
    EXPECT_EQ(ExternalClientUpdate::executar(QDate(2024, 3, 1), QDate(2024, 3, 31), " "), Desfecho::Erro);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Empresa não cadastrada."));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLIENTES"), 0);
}

TEST_F(ExternalClientUpdateTest, ClientsAreMatchedByTheirNormalisedDocumentAndASecondRunChangesNothing)
{
    registrarFonte();
    // A registry client whose CNPJ is stored with 15 digits, with addresses
    // that orders may name: the standard ones are updated in place, another
    // one is kept.
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CNPJ, CL_TIPO, CL_LIMITECREDITO, "
         "CB_REGISTRO) "
         "VALUES (900, '0002', 'VELHA', '011222333000181', '1', 500, 41)");
    exec("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_CODIGO, CB_ENDERECO) VALUES (40, 900, "
         "'000001', 'A')");
    // The client points to this second address at first. After the run its CB_REGISTRO must be 40,
    // the row with code 000001, while row 41 stays as it is.
    exec("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_CODIGO, CB_ENDERECO) VALUES (41, 900, "
         "'000002', 'B')");
    exec("INSERT INTO CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO, CG_ENDERECO) VALUES (50, 900, "
         "'000001', 'C')");
    // The same document in another registry company is not this update's.
    exec(
        "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CNPJ, CL_TIPO) VALUES (901, '0005', 'OUTRA', "
        "'11222333000181', '1')");

    // The document has 13 digits, as if its leading zero had been lost; the client is expected
    // with 14.
    clienteExterno(1, "NOVA", "2024-03-02 09:00:00", "2345678000195", true, "NOVA LTDA");
    enderecoExterno(1, "Localização", "RUA LOCAL");
    enderecoExterno(1, "Entrega", "RUA ENTREGA 1");
    // A second delivery address and the Filial one below show the choice made: neither street
    // turns up in the addresses linked to the client.
    enderecoExterno(1, "Entrega", "RUA ENTREGA 2");
    enderecoExterno(1, "Cobrança", "RUA COBRANCA");
    enderecoExterno(1, "Filial", "RUA FILIAL");
    clienteExterno(2, "PESSOA", "2024-03-31 14:00:00", "12345678909", false);  // the range's last day counts
    clienteExterno(3, "ATUAL", "2024-03-10 00:00:00", "11.222.333/0001-81", true, "ATUAL LTDA");
    // Area code 11 and number 5555 must come out as 0115555.
    enderecoExterno(3, "Localização", "RUA ATUAL", 11, 5555);
    clienteExterno(4, "DEPOIS", "2024-04-01 00:00:00", "99999999999", false);

    QString depoisDaPrimeira;
    for (int rodada = 0; rodada < 2; ++rodada) {
        // Emptied in each round so that last() can't return a box of the round before.
        boxes_->clear();
        QList<int> passos;
        ExternalClientUpdate::Acompanhamento a;
        // Progress starts at 0 and ends at the total. The total is 4, one more than the three
        // clients inside the period.
        a.progresso = [&](int feito, int total) {
            passos << feito;
            EXPECT_EQ(total, 4);
        };
        EXPECT_EQ(executar(a), Desfecho::Concluido) << boxes_->last().text.toStdString();
        EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Processo concluído."));
        EXPECT_EQ(passos, (QList<int>{0, 1, 2, 3, 4}));
        if (rodada == 0)
            depoisDaPrimeira = estado();
        else
            EXPECT_EQ(estado().toStdString(), depoisDaPrimeira.toStdString());  // found again, nothing new
    }
    // Client 900 was updated and two were added; the one dated 1 April stays out.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLIENTES WHERE CECODEMP = '0002'"), 3);

    // The new company client: document with its leading zero, main address
    // from "Localização", collection and invoicing from "Cobrança", delivery
    // from the first "Entrega".
    const QString nova = "FROM CLIENTES WHERE CL_RAZAO = 'NOVA LTDA'";
    // CL_REDUZIDO 67895 is digits six to eight of 02345678000195 followed by its last two. The
    // phone is 0, area code 41 and 33334444 joined.
    EXPECT_EQ(texto("SELECT CL_CNPJ || '|' || CL_TIPO || '|' || CL_REDUZIDO || '|' || CL_FANTASIA || '|' || "
                    "CL_INSC || "
                    "'|' || CL_COMPRADOR || '|' || CL_DETALHARFATURA || '|' || CL_ENDERECO || '|' || CL_TEL1 "
                    "|| '|' || "
                    "CL_FAX || '|' || CL_EMAIL || '|' || CAST(CL_DATACAD AS VARCHAR(24)) " +
                    nova),
              "02345678000195|1|67895|NOVA|INSC1|CONTATO 1|N|RUA "
              "LOCAL|04133334444|12345678|a@b.br|2024-03-02 09:00:00.0000");
    // The joins go through the three address keys stored in the client, so a missing or wrong key
    // would give no row and an empty text.
    EXPECT_EQ(
        texto("SELECT B.CB_CODIGO || ' ' || B.CB_ENDERECO || ' ' || B.CB_TELEFONE || '|' || E.CG_ENDERECO || "
              "'|' || F.CF_ENDERECO FROM CLIENTES C JOIN CLI_EDCOBRANCA B ON B.CB_REGISTRO = C.CB_REGISTRO "
              "JOIN "
              "CLI_EDENTREGA E ON E.CG_REGISTRO = C.CG_REGISTRO JOIN CLI_EDFATURAMENTO F ON F.CF_REGISTRO = "
              "C.CF_REGISTRO WHERE C.CL_RAZAO = 'NOVA LTDA'"),
        "000001 RUA COBRANCA 04133334444|RUA ENTREGA 1|RUA COBRANCA");
    // New keys come from the generator, the second run drew none.
    EXPECT_EQ(contar("SELECT CFCODIGO " + nova), 1);
    EXPECT_EQ(contar("SELECT CFCODIGO FROM CLIENTES WHERE CL_FANTASIA = 'PESSOA'"), 2);
    // GEN_ID with a step of 0 reads the generator without moving it. Clients 900 and 901 were
    // inserted with explicit keys and don't count.
    EXPECT_EQ(contar("SELECT GEN_ID(GEN_CLIENTES, 0) FROM RDB$DATABASE"), 2);

    // The person without address rows gets one of each from its empty main address.
    EXPECT_EQ(
        texto("SELECT CL_CPF || '|' || COALESCE(CL_CNPJ, '-') || '|' || CL_TIPO || '|' || CL_RG || '|' || "
              "CL_REDUZIDO FROM CLIENTES WHERE CL_FANTASIA = 'PESSOA'"),
        "12345678909|-|2|INSC2|45609");
    // One row per table after two runs, so the second run didn't add the addresses again.
    for (const char* t : {"CLI_EDCOBRANCA", "CLI_EDENTREGA", "CLI_EDFATURAMENTO"})
        EXPECT_EQ(
            contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CFCODIGO = (SELECT CFCODIGO FROM CLIENTES "
                                  "WHERE CL_FANTASIA = 'PESSOA')")
                       .arg(QLatin1String(t))),
            1)
            << t;

    // The stored 15-digit CNPJ matched the punctuated one: updated, its other
    // columns kept, its "000001" rows rewritten under the same keys.
    EXPECT_EQ(texto("SELECT CL_RAZAO || '|' || CL_CNPJ || '|' || CAST(CL_LIMITECREDITO AS INTEGER) || '|' || "
                    "CB_REGISTRO || '|' || CG_REGISTRO FROM CLIENTES WHERE CFCODIGO = 900"),
              "ATUAL LTDA|11222333000181|500|40|50");
    EXPECT_EQ(texto("SELECT CB_ENDERECO || '|' || CB_TELEFONE FROM CLI_EDCOBRANCA WHERE CB_REGISTRO = 40"),
              "RUA ATUAL|0115555");
    EXPECT_EQ(texto("SELECT CB_ENDERECO FROM CLI_EDCOBRANCA WHERE CB_REGISTRO = 41"), "B");
    EXPECT_EQ(texto("SELECT CL_RAZAO FROM CLIENTES WHERE CFCODIGO = 901"), "OUTRA");
    // RDB$TRIGGER_INACTIVE is 1 for a trigger that is switched off; the run must not leave one in
    // that state.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_INACTIVE = 1"), 0);
}

TEST_F(ExternalClientUpdateTest, ACancelOrAnErrorKeepsNothingOfTheRun)
{
    registrarFonte();
    // Same CPF as external client 1, so a run changes an existing row before it adds new ones, and
    // undoing it has to restore old values too.
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CPF, CL_TIPO) VALUES (900, '0002', 'VELHA', "
         "'12345678909', '2')");
    exec("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_CODIGO, CB_ENDERECO) VALUES (40, 900, "
         "'000001', 'A')");
    clienteExterno(1, "UM", "2024-03-02 09:00:00", "12345678909", false, "NOVO NOME");
    enderecoExterno(1, "Cobrança", "RUA NOVA");
    clienteExterno(2, "DOIS", "2024-03-03 09:00:00", "11222333000181", true);
    clienteExterno(3, "TRES", "2024-03-04 09:00:00", "22333444000190", true);
    // Used again at the end of the test, after a completed run has been cleared away by hand.
    const QString antes = estado();

    // A stop asked after the first client: No goes on, Yes undoes the run.
    int chamadas = 0;
    ExternalClientUpdate::Acompanhamento a;
    // Answers no on the first call and yes from the second on, so one client has passed when the
    // stop is asked.
    a.pedidoCancelamento = [&] { return ++chamadas >= 2; };
    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(executar(a), Desfecho::Cancelado);
    // The question and the closing message, nothing else.
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->shown()[0].kind, MessageKind::Question);
    EXPECT_EQ(boxes_->shown()[0].text, QString::fromUtf8("Deseja realmente cancelar a operação?"));
    EXPECT_EQ(boxes_->last().text, "Processo cancelado.");
    EXPECT_EQ(estado().toStdString(), antes.toStdString());

    boxes_->clear();
    // Counting restarts; the request is now raised on the second and the third call, which is why
    // two No answers are queued.
    chamadas = 0;
    boxes_->reply(MessageButton::No);
    boxes_->reply(MessageButton::No);
    EXPECT_EQ(executar(a), Desfecho::Concluido);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLIENTES"), 3);

    // A trade name longer than the client's column fails the run as a whole.
    exec("DELETE FROM CLI_EDCOBRANCA WHERE CB_REGISTRO <> 40");
    exec("DELETE FROM CLI_EDENTREGA");
    exec("DELETE FROM CLI_EDFATURAMENTO");
    exec("DELETE FROM CLIENTES WHERE CFCODIGO <> 900");
    exec(
        "UPDATE CLIENTES SET CL_RAZAO = 'VELHA', CB_REGISTRO = NULL, CG_REGISTRO = NULL, CF_REGISTRO = NULL");
    // With this the registry equals antes again: one client VELHA without address keys and address
    // 40 with A. A leftover here would make the last comparison fail for the wrong reason.
    exec("UPDATE CLI_EDCOBRANCA SET CB_ENDERECO = 'A'");
    // The 32 characters fit the external column of 60. The name goes to the client with the latest
    // date and highest code, so the failure is not tied to the first one.
    externo(
        QStringLiteral("UPDATE TBF_CLIENTE SET \"NomeCliente\" = 'UM NOME DE FANTASIA LONGO DEMAIS' WHERE "
                       "\"NomeCliente\" = 'TRES'"));
    boxes_->clear();
    EXPECT_EQ(executar(), Desfecho::Erro);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    // Just the beginning is compared, because the rest is the text of the error itself.
    EXPECT_TRUE(boxes_->last().text.startsWith("Ocorreu o seguinte erro.\r"))
        << boxes_->last().text.toStdString();
    EXPECT_EQ(estado().toStdString(), antes.toStdString());
}

TEST_F(ExternalClientUpdateTest, TheFormChecksTheRangeAndItsCancelButtonStopsTheRun)
{
    registrarFonte();
    clienteExterno(1, "UM", "2024-03-02 09:00:00", "12345678909", false);
    clienteExterno(2, "DOIS", "2024-03-03 09:00:00", "11222333000181", true);
    // The form is given no company; it is set in the shared configuration, which the last line of
    // this test puts back to its default for the tests that follow.
    configuracaoEmpresa().CECODEMP = "0002";

    TFrmAtualizaClientes f;
    // The form lives on the stack, so Qt must not delete it when it closes.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.show();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Atualização de Clientes"));
    EXPECT_EQ(f.height(), 160);
    users::Rights r;
    r.Incluir = true;
    f.setDireitos(r);
    // Incluir alone isn't enough: a run both adds and updates clients, and the button needs both
    // rights.
    EXPECT_FALSE(f.BtnIniciar->isEnabled());
    r.Editar = true;
    f.setDireitos(r);
    ASSERT_TRUE(f.BtnIniciar->isEnabled());

    // Both dates are still blank, and the initial one is asked for first.
    f.BtnIniciarClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Necessário informar a data inicial."));

    f.EdDataInicial->setText("01/03/2024");
    f.EdDataFinal->setText("31/03/2024");
    QString rotulo;
    // BtnIniciarClick doesn't return until the run ends, so this fires only when the run lets
    // events through. The label is read before the click, as it goes back to Fechar afterwards.
    QTimer::singleShot(0, &f, [&] {
        rotulo = f.BtnFechar->text();
        f.BtnFechar->click();  // while running: a stop request, not a close
    });
    boxes_->clear();
    // Queued beforehand, since the confirmation appears in the middle of the run.
    boxes_->reply(MessageButton::Yes);
    f.BtnIniciarClick();
    EXPECT_EQ(rotulo, "Cancelar");
    EXPECT_EQ(boxes_->last().text, "Processo cancelado.");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.BtnFechar->text(), "Fechar");
    EXPECT_TRUE(f.BtnIniciar->isEnabled());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLIENTES"), 0);

    // The same form and dates run to the end this time, so the earlier stop request did not stick.
    f.BtnIniciarClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Processo concluído."));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLIENTES WHERE CECODEMP = '0002'"), 2);
    configuracaoEmpresa() = ConfiguracaoEmpresa();
}

}  // namespace
}  // namespace kv::registries
