/*
 * Checks the import of a Paradox participant file into the client and supplier tables, from the
 * document helpers up to the window that runs it. The fixture creates an empty CFA0001.DB in a
 * temporary folder, linha appends rows to it, and importar reads it for registry company 0002 with
 * the sellers of 0001; contar and texto then query the database. Rows have to be added before the
 * import is started. In these tests a CFcfc beginning with C ends up as a client and one beginning
 * with F as a supplier, and parties already registered are recognised by their normalised
 * document.
 */
#include "registries/ParticipantFileImport.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/LocalFiscalTables.h"
#include "platform/ParadoxTable.h"
#include "registries/PartyDocuments.h"
#include "registries/forms/OrdaloClientImport.h"
#include "registries/forms/RegistryForms.h"
#include "ui/forms/RegisterForms.h"

#include "support/TestEnvironment.h"
#include <QProgressBar>

#include <QDate>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>

namespace kv::registries {
namespace {

TEST(PartyDocuments, DocumentsAreNormalisedByLength)
{
    // Punctuation and blanks go before the length is counted, so 12.345.678/0001-95 counts as 14
    // characters and not 18. The text with letters has 12 once trimmed and therefore gets two
    // zeros in front.
    const std::pair<const char*, const char*> casos[] = {
        {"012345678000195", "12345678000195"},  // 15: the leading position goes
        {"912345678000195", "12345678000195"},  // whatever it holds
        {"12345678000195", "12345678000195"},   // 14: as it is
        {"2345678000195", "02345678000195"},    // 13: one zero in front
        {"345678000195", "00345678000195"},     // 12: two zeros
        {"12345678909", "12345678909"},         // a CPF stays
        {"12.345.678/0001-95", "12345678000195"},
        {"123.456.789-09", "12345678909"},
        {" ab1234567890 ", "00AB1234567890"},  // letters count, in upper case
        {"", ""},
    };
    for (const auto& [bruto, normal] : casos)
        EXPECT_EQ(normalizarDocumento(QString::fromLatin1(bruto)), QString::fromLatin1(normal)) << bruto;
}

TEST(PartyDocuments, PersonOrCompanyAndTheReducedCodeComeFromTheRawText)
{
    struct Caso {
        const char* bruto;
        bool pessoa;
        const char* reduzido;
    };
    // Only the 11-digit document counts as a person. For a company the reduced code takes
    // characters 6 to 8 and 13 to 14 of the 14-digit form: 02345678000195 gives 678 and 95, the
    // same as 12345678000195.
    const Caso casos[] = {
        {"12345678909", true, "45609"},     // CPF: 4-6 and 10-11
        {"2345678000195", false, "67895"},  // 13 digits: of the 14-digit form
        {"345678000195", false, "67895"},   // 12 digits likewise
        {"12345678000195", false, "67895"},
        {"012345678000195", false, "67895"},  // 15: of the normalised form, not shifted by the zero
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ParticipantFileImport::pessoa(c.bruto), c.pessoa) << c.bruto;
        EXPECT_EQ(ParticipantFileImport::reduzido(c.bruto), c.reduzido) << c.bruto;
    }
}

class ParticipantFileImportTest : public test::DatabaseTest {
protected:
    using Campos = std::map<QString, QVariant>;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The import is given a full path with extension while ParadoxTable takes folder and table
        // name, so the two spellings have to stay in step.
        arquivo_ = QDir(pasta_.path()).filePath("CFA0001.DB");
        paradox::ParadoxTable t(pasta_.path(), "CFA0001");
        // The layout comes from the same definition the program uses, so the field names passed to
        // linha have to exist there.
        t.setFieldDefs(LocalFiscalTables::estruturaClientesFornecedores());
        t.createTable();
        // Seller 7 belongs to 0001, the company whose sellers the import uses, and seller 8 to
        // 0005. A file row that asks for 7 gets key 31, and one that asks for 8 finds no seller.
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (31, '0001', 7, "
             "'SETE')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (32, '0005', 8, "
             "'OITO')");
    }

    // Appends one row to the file. Fields missing from the map are not set at all, which differs
    // from passing an empty value.
    void linha(const Campos& campos)
    {
        paradox::ParadoxTable t(pasta_.path(), "CFA0001");
        t.open();
        t.append();
        for (const auto& [campo, valor] : campos)
            t.setValue(campo, valor);
        t.post();
    }

    // Parties are written to registry company 0002, while seller codes are looked up in 0001.
    std::optional<ParticipantFileImport::Resultado> importar()
    {
        return ParticipantFileImport::importar(arquivo_, "0002", "0001");
    }

    // A NULL or non-numeric result reads as 0 here, so an expected 0 does not tell an empty result
    // from a real zero.
    int contar(const QString& sql) { return scalar(sql).toInt(); }
    // NULL comes back as empty text. In SQL one NULL makes a whole concatenation NULL, which is
    // why the queries wrap columns that may be null in COALESCE.
    std::string texto(const QString& sql) { return scalar(sql).toString().toStdString(); }

    // The folder and the file in it are removed with the fixture, so each test starts from its own
    // empty table.
    QTemporaryDir pasta_;
    QString arquivo_;
};

TEST_F(ParticipantFileImportTest, ClientsAndSuppliersAreWrittenOnceAndARerunInsertsNothing)
{
    // A client already registered under its CPF alone, and one stored with a
    // 15-digit CNPJ.
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CPF, CL_TIPO, VE_REGISTRO) "
         "VALUES (900, '0002', 'PESSOA VELHA', '12345678909', '3', 55)");
    // Dropping the first of the 15 characters gives 11222333000181, the document of row C0003, so
    // this client has to be updated and not added again.
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CNPJ, CL_TIPO) "
         "VALUES (901, '0002', 'EMPRESA VELHA', '011222333000181', '1')");
    // Client 901 itself names no collection address; only this row points back to it through
    // CFCODIGO. The import has to find it that way, reuse key 40 and write that key into the
    // client.
    exec("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_CODIGO, CB_ENDERECO) VALUES (40, 901, "
         "'000001', 'VELHA')");
    // Same document in another registry company: not this import's client.
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CNPJ, CL_TIPO) "
         "VALUES (902, '0009', 'OUTRA EMPRESA', '2345678000195', '1')");

    // The only new client. Address fields without a suffix go to billing, those ending in c to
    // collection and those ending in e to delivery. No collection complement is given.
    linha({{"CFcfc", "C0001"},
           {"CFcnpj", "2345678000195"},
           {"CFrso", "NOVA LTDA"},
           {"CFcno", "NOVA"},
           {"CFedr", "RUA PRINCIPAL"},
           {"CFnum", "10"},
           {"CFcompl", "SALA 2"},
           {"CFbai", "CENTRO"},
           {"CFcep", "80000000"},
           {"CFcid", "CURITIBA"},
           {"CFest", "PR"},
           {"CFtel1", "4133334444"},
           {"CFmail", "nova@nova.br"},
           {"CFins", "ISENTO"},
           {"CFcad", QDate(2024, 3, 5)},
           {"CFcvc", "7"},
           {"CFedrc", "RUA COBRANCA"},
           {"CFnumc", "20"},
           {"CFbaic", "BATEL"},
           {"CFcepc", "80100000"},
           {"CFcidc", "CURITIBA"},
           {"CFestc", "PR"},
           {"CFedre", "RUA ENTREGA"},
           {"CFnume", "30"},
           {"CFbaie", "PORTAO"},
           {"CFcepe", "80200000"},
           {"CFcide", "CURITIBA"},
           {"CFeste", "PR"}});
    // The same document as client 900, with an empty seller code, which must not wipe the seller
    // 55 already stored.
    linha({{"CFcfc", "C0002"}, {"CFcnpj", "12345678909"}, {"CFrso", "PESSOA NOVA"}, {"CFcvc", ""}});
    linha({{"CFcfc", "C0003"},
           {"CFcnpj", "11222333000181"},
           {"CFrso", "EMPRESA ATUAL"},
           {"CFedr", "RUA NOVA"}});
    // A supplier with a 15-character document whose seller code exists only in another company.
    linha({{"CFcfc", "F0004"},
           {"CFcnpj", "012345678000195"},
           {"CFrso", "FORNECEDOR JURIDICO"},
           {"CFcvc", "8"}});
    linha({{"CFcfc", "F0005"}, {"CFcnpj", "98765432100"}, {"CFrso", "FORNECEDOR PESSOA"}});
    // The highest supplier key sits in another company. New suppliers get 71 and 72, so the
    // numbering runs on across companies.
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO) VALUES (70, '0009', 'MAIOR CHAVE')");

    // The second round imports the same file over its own result. Every query below must give the
    // same answer both times; only the counters differ, as the one client and two suppliers
    // inserted at first count as altered in the rerun.
    for (int rodada = 0; rodada < 2; ++rodada) {
        // Emptied in each round, so the count of one box below speaks for this import alone.
        boxes_->clear();
        const auto r = importar();
        // The result is dereferenced below, so the test stops here if there is none and prints the
        // last box as the reason.
        ASSERT_TRUE(r) << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Operação concluida."));
        EXPECT_EQ(r->linhas, 5);
        EXPECT_EQ(r->clientesIncluidos, rodada == 0 ? 1 : 0) << rodada;
        EXPECT_EQ(r->clientesAlterados, rodada == 0 ? 2 : 3) << rodada;
        EXPECT_EQ(r->fornecedoresIncluidos, rodada == 0 ? 2 : 0) << rodada;
        EXPECT_EQ(r->fornecedoresAlterados, rodada == 0 ? 0 : 2) << rodada;

        EXPECT_EQ(contar("SELECT COUNT(*) FROM CLIENTES WHERE CECODEMP = '0002'"), 3);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FORNECEDORES WHERE CECODEMP = '0002'"), 2);
        // One row per client in each address table after both rounds. Collection row 40 existed
        // before and is one of the three, so a duplicate would show up as a fourth.
        for (const char* t : {"CLI_EDCOBRANCA", "CLI_EDENTREGA", "CLI_EDFATURAMENTO"})
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 3) << t;

        // The new client: the 13-digit document stored with its leading zero.
        const QString novo = "(SELECT CFCODIGO FROM CLIENTES WHERE CL_RAZAO = 'NOVA LTDA')";
        // Seller code 7 has become key 31, and the reduced code 67895 is taken from the document
        // with its zero added. The date is cast so that a time part cannot disturb the comparison.
        EXPECT_EQ(
            texto("SELECT CL_CNPJ || '|' || COALESCE(CL_CPF, '-') || '|' || CL_TIPO || '|' || CL_REDUZIDO || "
                  "'|' "
                  "|| CL_STATUS || '|' || VE_REGISTRO || '|' || CL_EMAIL_NEW || '|' || CL_INSC || '|' || "
                  "CAST(CAST(CL_DATACAD AS DATE) AS VARCHAR(10)) FROM CLIENTES WHERE CL_RAZAO = 'NOVA LTDA'"),
            "02345678000195|-|1|67895|A|31|nova@nova.br|ISENTO|2024-03-05");
        // The addresses are joined through the keys kept on the client, so a link that was not
        // written would leave no row at all. The text ends with an empty complement and not with
        // NULO: the import stores empty text where the file has none.
        EXPECT_EQ(
            texto("SELECT C.CB_CODIGO || ' ' || C.CB_ENDERECO || ' ' || C.CB_NUMERO || ' ' || C.CB_BAIRRO || "
                  "' ' || C.CB_CEP || '|' || E.CG_ENDERECO || ' ' || E.CG_BAIRRO || '|' || F.CF_ENDERECO || "
                  "' ' "
                  "|| F.CF_BAIRRO || '|' || COALESCE(C.CB_COMPLEMENTO, 'NULO') FROM CLIENTES L "
                  "JOIN CLI_EDCOBRANCA C ON C.CB_REGISTRO = L.CB_REGISTRO "
                  "JOIN CLI_EDENTREGA E ON E.CG_REGISTRO = L.CG_REGISTRO "
                  "JOIN CLI_EDFATURAMENTO F ON F.CF_REGISTRO = L.CF_REGISTRO WHERE L.CFCODIGO = " +
                  novo),
            "000001 RUA COBRANCA 20 BATEL 80100000|RUA ENTREGA PORTAO|RUA PRINCIPAL CENTRO|");

        // The person found under its CPF is rewritten, its seller kept.
        EXPECT_EQ(texto("SELECT CL_RAZAO || '|' || CL_CPF || '|' || COALESCE(CL_CNPJ, '-') || '|' || CL_TIPO "
                        "|| '|' || "
                        "VE_REGISTRO FROM CLIENTES WHERE CFCODIGO = 900"),
                  "PESSOA NOVA|12345678909|-|2|55");
        // The 15-digit stored CNPJ matched the 14-digit one; its collection
        // address was updated in place.
        EXPECT_EQ(texto("SELECT CL_RAZAO || '|' || CL_CNPJ FROM CLIENTES WHERE CFCODIGO = 901"),
                  "EMPRESA ATUAL|11222333000181");
        // Row C0003 names no collection street, so the old VELHA is replaced by empty text while
        // the address row keeps its key.
        EXPECT_EQ(texto("SELECT CB_ENDERECO FROM CLI_EDCOBRANCA WHERE CB_REGISTRO = 40"), "");
        EXPECT_EQ(contar("SELECT CB_REGISTRO FROM CLIENTES WHERE CFCODIGO = 901"), 40);
        EXPECT_EQ(texto("SELECT CL_RAZAO FROM CLIENTES WHERE CFCODIGO = 902"), "OUTRA EMPRESA");

        // Suppliers: one stored form of the CNPJ, found again by the rerun;
        // a seller of another company is no seller of this import.
        EXPECT_EQ(texto("SELECT CFCODIGO || '|' || FO_CNPJ || '|' || FO_TIPO || '|' || FO_REDUZIDO || '|' || "
                        "FO_STATUS "
                        "FROM FORNECEDORES WHERE FO_RAZAO = 'FORNECEDOR JURIDICO'"),
                  "71|12345678000195|J|67895|A");
        // A person among the suppliers has only the CPF column filled and type F. Keys 71 and 72
        // are expected in both rounds, so the rerun does not renumber anyone.
        EXPECT_EQ(
            texto("SELECT CFCODIGO || '|' || FO_CPF || '|' || COALESCE(FO_CNPJ, '-') || '|' || FO_TIPO FROM "
                  "FORNECEDORES WHERE FO_RAZAO = 'FORNECEDOR PESSOA'"),
            "72|98765432100|-|F");
    }
}

// One document stored for two parties of the company in two spellings, the
// higher key stored first: a row with that document rewrites the party of
// the lower key, whichever the table gives first.
TEST_F(ParticipantFileImportTest, ADocumentStoredTwiceMatchesThePartyOfTheLowerKey)
{
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CNPJ, CL_TIPO) "
         "VALUES (905, '0002', 'SEGUNDA', '11222333/000181', '1')");
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CNPJ, CL_TIPO) "
         "VALUES (903, '0002', 'PRIMEIRA', '11222333000181', '1')");
    // The same situation for suppliers, with one CPF stored with punctuation and one without.
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO, FO_CPF) "
         "VALUES (75, '0002', 'SEGUNDO', '987.654.321-00')");
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO, FO_CPF) "
         "VALUES (74, '0002', 'PRIMEIRO', '98765432100')");
    linha({{"CFcfc", "C0001"}, {"CFcnpj", "11222333000181"}, {"CFrso", "CLIENTE IMPORTADO"}});
    linha({{"CFcfc", "F0002"}, {"CFcnpj", "98765432100"}, {"CFrso", "FORNECEDOR IMPORTADO"}});

    const auto r = importar();
    ASSERT_TRUE(r) << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());
    // One altered and not two: a file row rewrites a single party even when two of them carry its
    // document.
    EXPECT_EQ(r->clientesAlterados, 1);
    EXPECT_EQ(r->clientesIncluidos, 0);
    EXPECT_EQ(r->fornecedoresAlterados, 1);
    EXPECT_EQ(r->fornecedoresIncluidos, 0);
    EXPECT_EQ(texto("SELECT CL_RAZAO FROM CLIENTES WHERE CFCODIGO = 903"), "CLIENTE IMPORTADO");
    // The party with the higher key must stay untouched; checking only the rewritten one would not
    // show a double update.
    EXPECT_EQ(texto("SELECT CL_RAZAO FROM CLIENTES WHERE CFCODIGO = 905"), "SEGUNDA");
    EXPECT_EQ(texto("SELECT FO_RAZAO FROM FORNECEDORES WHERE CFCODIGO = 74"), "FORNECEDOR IMPORTADO");
    EXPECT_EQ(texto("SELECT FO_RAZAO FROM FORNECEDORES WHERE CFCODIGO = 75"), "SEGUNDO");
}

TEST_F(ParticipantFileImportTest, ARowThatFailsIsLeftOutWholeAndListedAtTheEnd)
{
    linha({{"CFcfc", "C0001"}, {"CFcnpj", "11222333000181"}, {"CFrso", "BOA"}});
    // A city longer than the client's column: the row's insert fails.
    linha({{"CFcfc", "C0002"}, {"CFcnpj", "12345678909"}, {"CFrso", "RUIM"}, {"CFcid", QString(40, 'X')}});
    // A sound row after the failing one shows that the import carries on past it.
    linha({{"CFcfc", "F0003"}, {"CFcnpj", "98765432100"}, {"CFrso", "DEPOIS"}});

    const auto r = importar();
    ASSERT_TRUE(r) << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());
    EXPECT_EQ(r->clientesIncluidos, 1);
    EXPECT_EQ(r->fornecedoresIncluidos, 1);
    // Asserted and not just expected, because the next line reads the first element.
    ASSERT_EQ(r->falhas.size(), 1);
    // Each entry gives the row's position counted from 1, then the document and the name; the
    // cause follows the colon.
    EXPECT_TRUE(r->falhas[0].startsWith("Linha 2 (12345678909 RUIM): ")) << r->falhas[0].toStdString();
    // An import with rows left out still ends normally, but its closing box becomes a warning that
    // lists them.
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    EXPECT_TRUE(boxes_->last().text.startsWith(
        QString::fromUtf8("Operação concluida.\r1 registro(s) não importado(s):\rLinha 2")));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLIENTES"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLI_EDCOBRANCA"), 1);  // nothing of the failed row stays
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FORNECEDORES"), 1);
}

// Ending the program stops a long import at the next row: the rows already
// written stay, nothing more is written, and no box waits for an answer.
TEST_F(ParticipantFileImportTest, AnImportIsStoppedBeforeItsNextRow)
{
    linha({{"CFcfc", "C0001"}, {"CFcnpj", "11222333000181"}, {"CFrso", "PRIMEIRO"}});
    linha({{"CFcfc", "C0002"}, {"CFcnpj", "12345678909"}, {"CFrso", "SEGUNDO"}});
    linha({{"CFcfc", "F0003"}, {"CFcnpj", "98765432100"}, {"CFrso", "TERCEIRO"}});
    int feitas = 0;
    const int caixas = boxes_->count();
    // The first callback records the progress and the second is asked whether to stop. After two
    // rows the progress stands at 2, so the third row, the only supplier, is not started.
    const auto r = ParticipantFileImport::importar(
        arquivo_, "0002", "0001", [&](int feito, int) { feitas = feito; }, [&] { return feitas >= 2; });
    // A stopped import returns no result, just as a refused one does, although its first two rows
    // stay in the database.
    EXPECT_FALSE(r);
    EXPECT_EQ(feitas, 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLIENTES"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FORNECEDORES"), 0);
    EXPECT_EQ(boxes_->count(), caixas);
}

TEST_F(ParticipantFileImportTest, AMissingFileIsRefusedAndAnEmptyOneEndsAtOnce)
{
    EXPECT_FALSE(ParticipantFileImport::importar(QDir(pasta_.path()).filePath("CFA9.DB"), "0002", "0001"));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Arquivo inválido."));

    // The file does exist in this call, so the refusal comes from the empty registry company code
    // alone.
    EXPECT_FALSE(ParticipantFileImport::importar(arquivo_, "", "0001"));
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Empresa não cadastrada."));

    // Collects every progress call as a pair of rows done and total.
    QList<std::pair<int, int>> passos;
    const auto r = ParticipantFileImport::importar(arquivo_, "0002", "0001", [&](int feito, int total) {
        passos.append({feito, total});
    });
    ASSERT_TRUE(r) << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());
    EXPECT_EQ(r->linhas, 0);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Operação concluida."));
    // Without rows there is still one call, 0 of 1. A total of 0 would be a poor range for a
    // progress bar, since QProgressBar shows a busy indicator when minimum and maximum are both 0.
    EXPECT_EQ(passos, (QList<std::pair<int, int>>{{0, 1}}));
}

TEST_F(ParticipantFileImportTest, TheConfiguratorsImportWindowImportsTheFileItIsGivenAndCloses)
{
    linha({{"CFcfc", "C0001"}, {"CFcnpj", "11222333000181"}, {"CFrso", "BOA"}});
    ConfiguracaoEmpresa& c = configuracaoEmpresa();
    // The window takes its companies from the configuration: sellers come from CECODEMP, and the
    // party is written under EM_CLIENTECOD, which the query below confirms with 0002.
    c.CECODEMP = "0001";
    c.EM_CLIENTECOD = "0002";

    // The forms have to be registered before one can be created by its name.
    installRegistryForms();
    std::unique_ptr<QWidget> w(ui::RegisterForms::create("TfrmImportaOrdalo"));
    // The cast gives null both for an unknown name and for a form of another type. f only borrows
    // the window; w owns it.
    auto* f = qobject_cast<TfrmImportaOrdalo*>(w.get());
    ASSERT_NE(f, nullptr);
    // The path reaches the window as a property, so it has to be set before executar runs.
    f->setProperty("Arquivo", arquivo_);
    f->executar();
    EXPECT_TRUE(f->importou());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // One row was imported, so the bar stands at 1.
    EXPECT_EQ(f->PbImportacao->value(), 1);
    EXPECT_EQ(texto("SELECT CECODEMP || '|' || CL_RAZAO FROM CLIENTES"), "0002|BOA");

    // The same window runs again with a file that does not exist. importou() has to go back to
    // false and must not keep the success of the first run.
    f->setProperty("Arquivo", QDir(pasta_.path()).filePath("NADA.DB"));
    f->executar();
    EXPECT_FALSE(f->importou());
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Arquivo inválido."));
    // This fixture has no TearDown of its own, so the shared configuration is reset here to keep
    // the two companies out of later tests.
    c = ConfiguracaoEmpresa();
}

}  // namespace
}  // namespace kv::registries
