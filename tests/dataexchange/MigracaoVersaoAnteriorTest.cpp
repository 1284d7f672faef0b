#include "dataexchange/MigracaoVersaoAnterior.h"
#include "MigracaoFixtures.h"
#include "common/ConfiguracaoGlobal.h"
#include "dataexchange/ExportacaoTitulos.h"
#include "dataexchange/TabelaDbf.h"
#include "dataexchange/forms/TFrmVersaoAnterior.h"
#include "db/DatabaseError.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "platform/ApplicationTitle.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ClientSaveService.h"
#include "registries/SupplierSaveService.h"
#include "support/FormPictures.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"
#include "ui/forms/RegisterForms.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <QProcess>

#include <gtest/gtest.h>

namespace kv::dataexchange {
namespace {

using fixtures::parte;
using fixtures::titulo;

// One client with a document of 11 digits, one with 14, and one supplier. Tests that expect two
// rows in CLIENTES count the first two.
const QList<QList<QByteArray>> kCfa = {parte("C", "123.456.789-01", "JOAO DA SILVA"),
                                       parte("C", "12.345.678/0001-95", "MERCADO ALFA LTDA"),
                                       parte("F", "98.765.432/0001-10", "FORNECEDOR BETA SA")};
// Group 9 holds the interest and discount codes that preencherConfiguracao() looks up, item 1 for
// interest and item 2 for discounts, once as revenue and once as expense. Of the first row's
// ten-character accounts, only the last five are expected in RE_CTDEB and RE_CTCRE.
const QList<QList<QByteArray>> kDra = {{"R01.01", "VENDAS", "ABCDE12345", "FGHIJ67890"},
                                       {"D03.12", "ALUGUEL", "", ""},
                                       {"R09.01", "JUROS RECEBIDOS", "", ""},
                                       {"R09.02", "DESCONTOS CONCEDIDOS", "", ""},
                                       {"D09.01", "JUROS PAGOS", "", ""},
                                       {"D09.02", "DESCONTOS OBTIDOS", "", ""}};
// The first payable is settled with interest: 250.00 + 10.00 = 260.00. The second has a document
// of ten digits and is expected to be passed over without an error.
const QList<QList<QByteArray>> kCpa = {
    titulo("98.765.432/0001-10", "1", "1", "NF100", "20240401", "250.00", "10.00", "260.00", "20240410",
           "03.12"),
    titulo("1234567890", "1", "1", "DEZ", "20240401", "1.00", "0.00", "1.00", "", "03.12")};
// Negative interest stands for a discount: 100.00 - 5.00 = 95.00. The payment date is empty, so
// the title stays open.
const QList<QList<QByteArray>> kCra = {
    titulo("123.456.789-01", "1", "1", "DUP7", "20240402", "100.00", "-5.00", "95.00", "", "01.01")};

class MigracaoVersaoAnteriorTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // EM_CLIENTEAUT 'S' makes a client's reduced code come from its document, while
        // EM_FORNECEDORAUT 'N' has suppliers numbered in sequence. The tests rely on both
        // settings.
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTEAUT, EM_FORNECEDORAUT) "
             "VALUES ('0001', 'MATRIZ', 'S', 'N')");
        configuracaoGlobal().codigo = "0001";
    }

    // Selects all five parts for company 0001; tests switch off the parts they don't want on their
    // copy.
    EscolhasMigracao tudo() const
    {
        EscolhasMigracao e;
        e.pasta = pasta_.path();
        e.clientes = e.fornecedores = e.receitasDespesas = e.pagar = e.receber = true;
        e.empresa = "0001";
        return e;
    }

    // What the user types into the configuration form after the codes were replaced.
    void preencherConfiguracao()
    {
        // Call this after MigrarCadastros: the record numbers it looks up exist only once the
        // codes have been migrated. RDB$DATABASE is Firebird's one-row system table, so the SELECT
        // yields exactly one row to insert. A code that is not there leaves its column null, and
        // CO_REGISTRO is always 1, so any earlier row must be gone first.
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_JURDESPESA, CO_DESDESPESA, CO_JURRECEITA, "
             "CO_DESRECEITA) "
             "SELECT 1, '0001', "
             "(SELECT DS_REGISTRO FROM DESPESAS WHERE DS_COD1 = 9 AND DS_COD2 = 1), "
             "(SELECT DS_REGISTRO FROM DESPESAS WHERE DS_COD1 = 9 AND DS_COD2 = 2), "
             "(SELECT RE_REGISTRO FROM RECEITAS WHERE RE_COD1 = 9 AND RE_COD2 = 1), "
             "(SELECT RE_REGISTRO FROM RECEITAS WHERE RE_COD1 = 9 AND RE_COD2 = 2) FROM RDB$DATABASE");
    }

    QString texto(const QString& sql) { return scalar(sql).toString(); }

    QTemporaryDir pasta_;
};

TEST_F(MigracaoVersaoAnteriorTest, TheOldRecordsBecomeRowsByTheValueRules)
{
    fixtures::criarVersaoAnterior(pasta_.path(), kCfa, kDra, kCpa, kCra);
    // Both passes use the same database, so the second also shows that a migration can run over
    // the rows of an earlier one.
    for (const bool porDocumento : {true, false}) {
        SCOPED_TRACE(porDocumento ? "reduced codes from documents" : "reduced codes numbered");
        exec(QString("UPDATE EMPRESAS SET EM_CLIENTEAUT = '%1' WHERE CECODEMP = '0001'")
                 .arg(porDocumento ? "S" : "N"));
        // Removes the titles of the previous pass, items before their titles, so that the counts
        // and lists below describe this pass alone.
        exec("DELETE FROM FORTITITENS");
        exec("DELETE FROM CLITITITENS");
        exec("DELETE FROM FORTITULOS");
        exec("DELETE FROM CLITITULOS");
        // A step of 0 reads the generator without advancing it. The first pass has already moved
        // it by the time of the second, so the key expected for the first client is relative: the
        // value read here plus 1.
        const int geradorAntes = scalar("SELECT GEN_ID(GEN_CLIENTES, 0) FROM RDB$DATABASE").toInt();
        ASSERT_TRUE(MigrarCadastros(tudo(), {}));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CODIGOS").toInt(), 0) << "the configuration is cleared";
        preencherConfiguracao();
        // The second argument asks for accounts, types and banks to be rebuilt from the titles;
        // the cases about CONTAS and TIPOS below depend on it.
        ASSERT_TRUE(MigrarTitulos(tudo(), true, {}));

        const QString pessoa = "FROM CLIENTES WHERE CL_RAZAO = 'JOAO DA SILVA'";
        const QString receber = "FROM CLITITULOS WHERE TI_DUPLICATA = 'DUP7'";
        const QString pagar = "FROM FORTITULOS WHERE TI_DUPLICATA = 'NF100'";
        // Each case reads its row as one string joined by "|". In SQL a null operand makes the
        // whole concatenation null, so columns expected to be empty go through COALESCE. Title
        // codes are widened to three digits per part: "03.12" becomes 003012 and "01.01" becomes
        // 001001. Interest and discounts get lines of their own with the configured codes, so
        // NF100 has 250 on 003012 and 10 on 009001, and DUP7 has 100 on 001001 and 5 on 009002.
        const struct {
            const char* caso;
            QString sql;
            QString esperado;
        } casos[] = {
            {"a CGC of 11 digits is a person",
             "SELECT CL_TIPO || '|' || CL_CPF || '|' || COALESCE(CL_CNPJ, '-') " + pessoa, "2|12345678901|-"},
            {"a CGC of 14 digits is a company",
             "SELECT CL_TIPO || '|' || CL_CNPJ FROM CLIENTES WHERE CL_RAZAO = 'MERCADO ALFA LTDA'",
             "1|12345678000195"},
            {"the reduced code", "SELECT CL_REDUZIDO " + pessoa, porDocumento ? "45601" : "00001"},
            {"the key from the client generator", "SELECT CFCODIGO " + pessoa,
             QString::number(geradorAntes + 1)},
            {"texts lose . / - and are kept to the column",
             "SELECT CL_ENDERECO || '|' || CL_CEP || '|' || CL_TEL1 " + pessoa,
             "RUA DAS FLORES, 10|13000000|(19) 33334444"},
            {"a supplier numbered after the highest",
             "SELECT FO_REDUZIDO || '|' || FO_TIPO || '|' || FO_CNPJ || '|' || FO_STATUS FROM FORNECEDORES",
             "00001|J|98765432000110|N"},
            {"a revenue's codes and accounts",
             "SELECT RE_COD1 || '.' || RE_COD2 || '|' || RE_CTDEB || '|' || RE_CTCRE || '|' || RE_JUROS FROM "
             "RECEITAS WHERE RE_DESC1 = 'VENDAS'",
             "1.1|12345|67890|N"},
            {"03.12 gives the expense line 003012, then the interest line",
             "SELECT LIST(IT_RECEITA || ':' || CAST(IT_VLRTOTAL AS VARCHAR(20)) || ':' || IT_DESCRICAO, ' ') "
             "FROM "
             "(SELECT i.* FROM FORTITITENS i JOIN FORTITULOS t ON t.TI_REGISTRO = i.TI_REGISTRO WHERE "
             "t.TI_DUPLICATA = 'NF100' ORDER BY i.IT_REGISTRO)",
             "003012:250.0000:ALUGUEL 009001:10.0000:JUROS PAGOS"},
            {"a settled payable",
             "SELECT TI_BAIXADO || '|' || CAST(TI_VLRBAIXADO AS VARCHAR(20)) || '|' || TI_DTABAIXA || '|' || "
             "CAST(TI_VLRDESCONTO AS VARCHAR(20)) " +
                 pagar,
             "S|260.0000|2024-04-10|0.0000"},
            {"interest -5 on 100 is a discount of 5, no interest",
             "SELECT CAST(TI_VLRDESCONTO AS VARCHAR(20)) || '|' || CAST(TI_VLRJUROS AS VARCHAR(20)) || '|' "
             "|| TI_BAIXADO || '|' || COALESCE(TI_DTABAIXA, '-') " +
                 receber,
             "5.0000|0.0000|N|-"},
            {"and a revenue line of 100 and a discount line of 5",
             "SELECT LIST(IT_RECEITA || ':' || CAST(IT_VLRTOTAL AS VARCHAR(20)), ' ') FROM "
             "(SELECT i.* FROM CLITITITENS i JOIN CLITITULOS t ON t.TI_REGISTRO = i.TI_REGISTRO WHERE "
             "t.TI_DUPLICATA = 'DUP7' ORDER BY i.IT_REGISTRO)",
             "001001:100.0000 009002:5.0000"},
            {"a CGC of ten digits is skipped", "SELECT COUNT(*) FROM FORTITULOS", "1"},
            {"the rebuilt account and type",
             "SELECT LIST(CT_CODIGO || ':' || COALESCE(BC_CODIGO, 0)) FROM CONTAS", "1:1"},
            {"types kept as titles look them up", "SELECT LIST(TP_CODIGO) FROM TIPOS", "0001"},
        };
        for (const auto& c : casos)
            EXPECT_EQ(texto(c.sql), c.esperado) << c.caso;
    }
}

// Every column a migrated row fills is one the program's own saves fill
// for the same kind of row, so nothing is written that no screen reads.
TEST_F(MigracaoVersaoAnteriorTest, MigratedRowsFillOnlyColumnsTheProgramsOwnSavesFill)
{
    fixtures::criarVersaoAnterior(pasta_.path(), kCfa, kDra, kCpa, kCra);
    ASSERT_TRUE(MigrarCadastros(tudo(), {}));
    preencherConfiguracao();
    ASSERT_TRUE(MigrarTitulos(tudo(), true, {}));

    // Collects the names of the columns that are not null in the first row the query returns. A
    // query without rows gives an empty set, which conferir() turns into a failure when it stands
    // on the migrated side.
    auto preenchidas = [this](const QString& sql) {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(sql));
        QSet<QString> c;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                if (!q.value(i).isNull())
                    c.insert(q.record().fieldName(i).toUpper());
        return c;
    };
    // The check runs one way only: the program may fill columns that the migration leaves null,
    // but not the reverse. The minimum size keeps an empty set from passing, since the loop would
    // then have nothing to compare.
    auto conferir = [](const QSet<QString>& migradas, const QSet<QString>& doPrograma, const char* tabela) {
        EXPECT_GT(migradas.size(), 5) << tabela;
        for (const QString& c : migradas)
            EXPECT_TRUE(doPrograma.contains(c)) << tabela << ": the migration fills " << c.toStdString();
    };
    // begin() and end() come from two separate calls, so colunasCliente() has to hand out the same
    // container each time; the supplier list below relies on the same rule.
    const QSet<QString> cliente(registries::ClientSaveService::colunasCliente().begin(),
                                registries::ClientSaveService::colunasCliente().end());
    conferir(preenchidas("SELECT * FROM CLIENTES WHERE CL_RAZAO = 'JOAO DA SILVA'"), cliente, "CLIENTES");
    const QSet<QString> fornecedor(registries::SupplierSaveService::colunasFornecedor().begin(),
                                   registries::SupplierSaveService::colunasFornecedor().end());
    conferir(preenchidas("SELECT * FROM FORNECEDORES"), fornecedor, "FORNECEDORES");

    // A settled payable with its expense line, as the title writer and the settlement write it.
    finance::receivables::TIncluiContasApagar p;
    // The migration has just stored a single supplier, account and type, so these lookups without
    // a WHERE clause can find only the intended row.
    p.Fornecedor = scalar("SELECT CFCODIGO FROM FORNECEDORES").toInt();
    p.Empresa = "0001";
    p.Conta = scalar("SELECT CT_REGISTRO FROM CONTAS").toInt();
    p.Tipo = scalar("SELECT TP_REGISTRO FROM TIPOS").toInt();
    p.DataEmissao = QDate(2024, 4, 1);
    p.DataVencimento = QDate(2024, 4, 10);
    p.DataBaixa = QDate(2024, 4, 10);
    p.Duplicata = "PROG1";
    p.Cheque = "CH9";
    p.Observacao1 = "OBS";
    p.Portador = "PORTADOR";
    p.Parcela = p.TotalParcelas = 1;
    p.ValorTitulo = p.ValorTotal = p.ValorOriginal = Decimal::fromString("250.00");
    p.Pendente = "N";
    p.Baixado = "N";
    // The title's own fields are set before this call, the item's fields before IncluirItem(), and
    // Gravar() comes last to store the two together.
    p.MontarTitulo();
    p.Item = 1;
    p.ItemDescricao = "ALUGUEL";
    p.ItemDespesa = "003012";
    // Group 3 occurs once among the expense codes, in D03.12, so the group alone identifies
    // ALUGUEL. The text code 003012 above names the same expense.
    p.ItemRegistroDespesa = scalar("SELECT DS_REGISTRO FROM DESPESAS WHERE DS_COD1 = 3").toInt();
    p.ItemValorTotal = p.ValorTitulo;
    p.IncluirItem();
    ASSERT_TRUE(p.Gravar()) << p.Erro.toStdString();
    // PROG1 is the title the program wrote itself, and its row serves as the yardstick for the
    // migrated NF100.
    conferir(preenchidas("SELECT * FROM FORTITULOS WHERE TI_DUPLICATA = 'NF100'"),
             preenchidas("SELECT * FROM FORTITULOS WHERE TI_DUPLICATA = 'PROG1'"), "FORTITULOS");
    conferir(preenchidas("SELECT i.* FROM FORTITITENS i JOIN FORTITULOS t ON t.TI_REGISTRO = i.TI_REGISTRO "
                         "WHERE t.TI_DUPLICATA = 'NF100'"),
             preenchidas("SELECT i.* FROM FORTITITENS i JOIN FORTITULOS t ON t.TI_REGISTRO = i.TI_REGISTRO "
                         "WHERE t.TI_DUPLICATA = 'PROG1'"),
             "FORTITITENS");
}

// The title export names the client of a migrated receivable, though the
// migration fills only the client's legal name.
TEST_F(MigracaoVersaoAnteriorTest, TheTitleExportNamesAMigratedClient)
{
    fixtures::criarVersaoAnterior(pasta_.path(), kCfa, kDra, kCpa, kCra);
    ASSERT_TRUE(MigrarCadastros(tudo(), {}));
    preencherConfiguracao();
    ASSERT_TRUE(MigrarTitulos(tudo(), true, {}));
    PedidoExportacaoTitulos p;
    p.tipo = TipoDadosExportacao::Receber;
    // DUP7 was issued on 2 April and falls due on 30 April, so both of its dates lie within this
    // period.
    p.inicio = {2024, 4, 1};
    p.fim = {2024, 4, 30};
    p.todasAsEmpresas = true;
    p.arquivo = home() + "/receber.xlsx";
    ASSERT_GE(ExportarTitulos(p), 1);
    QProcess unzip;
    // An xlsx file is a zip archive that keeps its cell texts in xl/sharedStrings.xml, and -p
    // prints that entry to standard output. The unzip program has to be installed; if it cannot
    // start, waitForFinished() returns false and the test stops here.
    unzip.start("unzip", {"-p", p.arquivo, "xl/sharedStrings.xml"});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(unzip.readAllStandardOutput()).contains("JOAO DA SILVA"));
}

TEST_F(MigracaoVersaoAnteriorTest, BadFilesNameFileFieldAndRecordAndWriteNothing)
{
    // No files at all.
    try {
        // Nothing has been written to the temporary folder yet, so the first table to be opened is
        // already missing. ADD_FAILURE, unlike FAIL, lets the test go on to the next case.
        ContarRegistrosMigracao(tudo());
        ADD_FAILURE() << "a missing file must stop the run";
    } catch (const ErroDbf& e) {
        EXPECT_TRUE(e.mensagem().startsWith("Erro ao Abrir a Tabela de Cliente Fornecedor"))
            << e.mensagem().toStdString();
    }
    // A CFA.dbf without the accounting account.
    QList<fixtures::CampoFixture> semConta = fixtures::kCamposCfa;
    // CF_CNT is the last entry of the list, so this drops exactly that field. The list is a copy,
    // and kCamposCfa stays whole for the calls that follow.
    semConta.removeLast();
    fixtures::criarVersaoAnterior(pasta_.path(), kCfa, kDra, kCpa, kCra);
    // Replaces only CFA.dbf of the complete set just written, which leaves the missing field as
    // the one thing wrong.
    fixtures::criarDbf(pasta_.path(), "CFA.dbf", semConta, {});
    try {
        ContarRegistrosMigracao(tudo());
        ADD_FAILURE() << "a missing field must stop the run";
    } catch (const ErroDbf& e) {
        EXPECT_TRUE(e.mensagem().contains("CFA.dbf") && e.mensagem().contains("CF_CNT"))
            << e.mensagem().toStdString();
    }
    // A title whose account is not a number, after a good one: the unit writes nothing.
    fixtures::criarVersaoAnterior(pasta_.path(), kCfa, kDra, kCpa,
                                  {kCra[0], titulo("123.456.789-01", "1X", "1", "DUP8", "20240402", "1.00",
                                                   "0.00", "1.00", "", "01.01", "77")});
    // The bad value in CRA.dbf does not disturb this unit; it comes to light only when the titles
    // are read.
    ASSERT_TRUE(MigrarCadastros(tudo(), {}));
    preencherConfiguracao();
    try {
        MigrarTitulos(tudo(), true, {});
        ADD_FAILURE() << "a value that does not read must stop the run";
    } catch (const ErroDbf& e) {
        // Records are counted from 1, so the title with account "1X" is record 2. A good
        // receivable precedes it, and there is a good payable too, so the empty tables below show
        // a rollback and not merely a run that never began.
        EXPECT_TRUE(e.mensagem().contains("CRA.dbf") && e.mensagem().contains("registro 2") &&
                    e.mensagem().contains("PR_CNT"))
            << e.mensagem().toStdString();
    }
    // CONTAS and TIPOS are in the list because their rebuild belongs to the same unit as the
    // titles.
    for (const char* t : {"FORTITULOS", "CLITITULOS", "FORTITITENS", "CLITITITENS", "CONTAS", "TIPOS"})
        EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM %1").arg(t)).toInt(), 0) << t;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES").toInt(), 2) << "the first unit stays";
}

// A revenue or expense code whose group or item is not a number is refused
// naming the file, the record and the field; the unit writes nothing.
TEST_F(MigracaoVersaoAnteriorTest, ACodeWithLettersIsRefusedNamingFileRecordAndField)
{
    // A row from before the run, which a successful migration would replace. Finding it alone
    // afterwards proves both that its deletion was undone and that VENDAS from the first record
    // was not kept.
    exec(
        "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (900, '0001', 7, 7, "
        "'ANTIGA')");
    // The codes put letters in the group, in the item, in an expense's group and in half of a
    // group, and the last one leaves the group blank. Each fills the six characters of DR_CDR.
    for (const char* codigo : {"RAB.01", "R01.X1", "DAB.01", "R1A.01", "R  .01"}) {
        SCOPED_TRACE(codigo);
        fixtures::criarVersaoAnterior(pasta_.path(), kCfa, {kDra[0], {codigo, "ROYALTIES", "", ""}}, {}, {});
        EscolhasMigracao e = tudo();
        e.pagar = e.receber = false;
        try {
            MigrarCadastros(e, {});
            ADD_FAILURE() << "accepted";
        } catch (const ErroDbf& erro) {
            EXPECT_EQ(erro.mensagem(),
                      QString::fromUtf8("Arquivo DRA.dbf, registro 2, campo DR_CDR: valor \"%1\" inválido.")
                          .arg(QString::fromLatin1(codigo).trimmed()));
        }
        EXPECT_EQ(texto("SELECT LIST(RE_DESC1) FROM RECEITAS"), "ANTIGA");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM DESPESAS").toInt(), 0);
        // Clients belong to the same unit as the codes, so a bad code keeps them out as well.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES").toInt(), 0);
    }
}

// The reduced code made of a document is the Part's digits read as a
// number and padded to five; a client without CPF or CGC is stored with
// neither, a numbered reduced code, and a line in the run's list.
TEST_F(MigracaoVersaoAnteriorTest, ReducedCodesComeFromTheDocumentsDigitsAndAClientWithoutOneIsNoted)
{
    // Rows are stored in this order, and the order matters: the client without a document is
    // numbered from the highest code present, 67895 from the row before it, and so gets 67896. The
    // ten-digit document has only one digit left for positions 10-11, hence 456 and 0, read as
    // 4560.
    const struct {
        const char* cgc;
        const char* documento;  // CL_TIPO|CL_CPF|CL_CNPJ
        const char* reduzido;
    } casos[] = {
        {"123.456.789-01", "2|12345678901|-", "45601"},         // digits 4-6 and 10-11
        {"1234567890", "2|1234567890|-", "04560"},              // 4560 read as a number, padded
        {"12.345.678/0001-95", "1|-|12345678000195", "67895"},  // digits 6-8 and 13-14
        {"", "2|-|-", "67896"},                                 // none: numbered after the highest, 67895
    };
    QList<QList<QByteArray>> cfa;
    // The document becomes part of the name so that each row can be found again by CL_RAZAO.
    for (const auto& c : casos)
        cfa << parte("C", c.cgc, QByteArray("CLIENTE ") + c.cgc);
    fixtures::criarVersaoAnterior(pasta_.path(), cfa, {}, {}, {});
    EscolhasMigracao e = tudo();
    e.fornecedores = e.receitasDespesas = e.pagar = e.receber = false;
    QStringList notas;
    AcompanhamentoMigracao a;
    // The callback writes into notas by reference, so notas has to outlive the run.
    a.anotar = [&](const QString& n) { notas << n; };
    ASSERT_TRUE(MigrarCadastros(e, a));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cgc);
        // The stored name has lost its dots, slashes and hyphens like other texts, so the search
        // value drops them too. For the empty document it ends in a blank, which still matches
        // because the SQL comparison ignores trailing blanks.
        EXPECT_EQ(texto(QStringLiteral("SELECT CL_TIPO || '|' || COALESCE(CL_CPF, '-') || '|' || "
                                       "COALESCE(CL_CNPJ, '-') || '|' || CL_REDUZIDO FROM CLIENTES WHERE "
                                       "CL_RAZAO = 'CLIENTE %1'")
                            .arg(QString::fromLatin1(c.cgc).remove('.').remove('/').remove('-'))
                            .trimmed()),
                  QString::fromLatin1(c.documento) + "|" + c.reduzido);
    }
    // Comparing the whole list also proves that the three clients with a document, the ten-digit
    // one included, cause no note.
    EXPECT_EQ(notas,
              QStringList({QString::fromUtf8("Arquivo CFA.dbf, registro 4: cliente \"CLIENTE\" sem CPF/CGC, "
                                             "gravado sem documento.")}));
}

TEST_F(MigracaoVersaoAnteriorTest, ARefusedTitleNamesItsDocumentAndEntry)
{
    fixtures::criarVersaoAnterior(pasta_.path(), kCfa, kDra, kCpa, kCra);
    ASSERT_TRUE(MigrarCadastros(tudo(), {}));
    preencherConfiguracao();
    // The server refuses that one receivable.
    exec("CREATE TRIGGER TBI_RECUSA_DUP7 FOR CLITITULOS BEFORE INSERT AS BEGIN "
         "IF (NEW.TI_DUPLICATA = 'DUP7') THEN NEW.TI_PARCELA = 1 / 0; END");
    // The trigger divides by zero for DUP7 alone. With payables switched off, that receivable is
    // the only title in the run, so the error can come from nowhere else.
    EscolhasMigracao e = tudo();
    e.pagar = false;
    try {
        MigrarTitulos(e, true, {});
        ADD_FAILURE() << "the duplicate key must stop the run";
    } catch (const db::DatabaseError& erro) {
        // Only the prefix is compared, because the server's own error text follows it. The entry
        // number 1 is the default that titulo() puts in PR_LCT.
        EXPECT_TRUE(erro.message().startsWith("Título DUP7, lançamento 1: ")) << erro.message().toStdString();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CONTAS").toInt(), 0) << "the rebuild went with the unit";
}

// The window: the run driven as a user does, the configuration form standing
// in for the user who fills the configuration after the codes were replaced.
class TFrmVersaoAnteriorTest : public MigracaoVersaoAnteriorTest {
protected:
    // Sets up the two replacements that let a modal run finish unattended. The form registered as
    // frmCadCodigos is a bare dialog recognised by its object name. The driver takes the place of
    // showing a dialog: it notes the name, fills the configuration if the dialog is the
    // configurator, and reports acceptance.
    void SetUp() override
    {
        MigracaoVersaoAnteriorTest::SetUp();
        ui::RegisterForms::Entry configurador;
        configurador.create = [](const ui::MenuRights&) -> QWidget* {
            auto* d = new QDialog;
            d->setObjectName("Configurador");
            return d;
        };
        ui::RegisterForms::add("frmCadCodigos", std::move(configurador));
        ModalRunner::setDriver([this](QDialog& d) {
            dialogos_ << d.objectName();
            if (d.objectName() == "Configurador" && preencher_)
                preencherConfiguracao();
            return int(QDialog::Accepted);
        });
    }
    // The driver holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed. The form's registration is global as well and must not reach the next test.
    void TearDown() override
    {
        ModalRunner::setDriver({});
        ui::RegisterForms::remove("frmCadCodigos");
        MigracaoVersaoAnteriorTest::TearDown();
    }

    // The clients of `cfa` migrated through the window, its question answered Yes.
    void migrarClientes(const QList<QList<QByteArray>>& cfa)
    {
        fixtures::criarVersaoAnterior(pasta_.path(), cfa, kDra, kCpa, kCra);
        configuracaoGlobal().codigo = "0001";
        TFrmVersaoAnterior f;
        f.show();
        f.findChild<QLineEdit*>("EdDiretorio")->setText(pasta_.path());
        f.findChild<QCheckBox*>("CheckBox_CLI")->setChecked(true);
        // Clearing first means the counts in the tests cover this run only. One prepared answer is
        // enough: with only clients ticked, neither the interest warnings nor the rebuild question
        // appear. The window is gone when this returns, so tests read the results from boxes_ and
        // the database.
        boxes_->clear();
        boxes_->reply(MessageButton::Yes);
        f.findChild<QPushButton*>("SpeedButton_Exec")->click();
    }
    void marcarTudo(TFrmVersaoAnterior& f)
    {
        f.findChild<QLineEdit*>("EdDiretorio")->setText(pasta_.path());
        for (const char* c : {"CheckBox_CLI", "CheckBox_FOR", "CheckBox_REC", "CheckBox_PAG", "CheckBox_RCB"})
            f.findChild<QCheckBox*>(c)->setChecked(true);
    }

    // Keeps the caption and first line of each message, so that the order of the boxes can be
    // compared without the variable lines below, such as the row counts.
    QStringList caixas() const
    {
        QStringList l;
        for (const MessageRequest& m : boxes_->shown())
            l << m.caption + " | " + m.text.section('\n', 0, 0);
        return l;
    }

    QStringList dialogos_;
    bool preencher_ = true;
};

TEST_F(TFrmVersaoAnteriorTest, TheRunAsksWhatEachTableLosesAndEndsWithItsMessage)
{
    fixtures::criarVersaoAnterior(pasta_.path(), kCfa, kDra, kCpa, kCra);
    // A client saved by the registry before the migration: the run replaces it.
    registries::ClienteGravacao g;
    // This row is the "CLIENTES: 1 registro" that the start question has to announce as about to
    // be lost.
    g.chave = registries::ClientSaveService::novaChave();
    g.empresaCadastro = "0001";
    g.cliente = {{"CL_RAZAO", "ANTIGO"}, {"CL_REDUZIDO", "00009"}, {"CL_TIPO", "2"}};
    registries::ClientSaveService::gravarNovo(g);
    configuracaoGlobal().codigo = "0001";

    TFrmVersaoAnterior f;
    f.show();
    EXPECT_EQ(f.findChild<QLineEdit*>("EdDiretorio")->text(), "C:\\Korvane");
    marcarTudo(f);
    // click() acts as a user would and makes the date fields appear. isVisible() is true only
    // inside a window that is itself shown, hence the earlier f.show().
    f.findChild<QCheckBox*>("CheckBox_PER")->click();
    EXPECT_TRUE(f.findChild<QLineEdit*>("MaskEdit_DE")->isVisible());
    f.findChild<QLineEdit*>("MaskEdit_DE")->setText("01/04/2024");
    f.findChild<QLineEdit*>("MaskEdit_ATE")->setText("31/04/2024");
    f.findChild<QPushButton*>("SpeedButton_Exec")->click();
    EXPECT_EQ(boxes_->last().text, "Data Inválida") << "31/04 is no date";
    f.findChild<QLineEdit*>("MaskEdit_ATE")->setText("30/04/2024");
    test::fotografar(f, "TFrmVersaoAnterior");
    boxes_->clear();
    // Four questions need a Yes: the two warnings about missing interest codes, which come because
    // CODIGOS is still empty, then the start and the rebuild. The fifth box only reports the end.
    for (int i = 0; i < 4; ++i)
        boxes_->reply(MessageButton::Yes);
    f.findChild<QPushButton*>("SpeedButton_Exec")->click();

    EXPECT_EQ(
        caixas(),
        (QStringList{"KvA Marlo | Código da despesa de juros não foi informada, deseja continuar?",
                     "KvA Marlo | Código da receita de juros não foi informada, deseja continuar?",
                     // No module caption set: the boxes carry the program's title.
                     applicationTitle() + " | Deseja realmente Iniciar o Processso?",
                     applicationTitle() + " | Deseja Gerar Cadastro de Contas e Tipos e Bancos Automático.",
                     "Kv Marlo | Rotina Executada Com Exíto"}));
    // Guards the indexed accesses below, which would run past the end of a shorter list.
    ASSERT_GE(boxes_->count(), 3);
    EXPECT_TRUE(boxes_->shown()[2].text.contains("CLIENTES: 1 registro\nFORNECEDORES: 0 registros"))
        << boxes_->shown()[2].text.toStdString();
    EXPECT_EQ(boxes_->shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(boxes_->shown()[0].defaultButton, MessageButton::No);
    EXPECT_EQ(dialogos_, QStringList{"Configurador"}) << "opened once, after the codes were committed";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES WHERE CL_RAZAO = 'ANTIGO'").toInt(), 0);
    // DUP7 was issued on 2 April 2024, inside the period typed above, so the date filter lets it
    // through.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLITITULOS").toInt(), 1);
    EXPECT_FALSE(f.executando());
    EXPECT_TRUE(f.findChild<QPushButton*>("SpeedButton_Sair")->isEnabled());
}

// What a record was stored without ends the run's closing message, one line each.
TEST_F(TFrmVersaoAnteriorTest, TheClosingMessageListsTheClientsStoredWithoutADocument)
{
    migrarClientes({kCfa[0], parte("C", "", "SEM DOCUMENTO")});
    // The start question and the closing message, with no error box in between.
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8(
                  "Rotina Executada Com Exíto\n\nArquivo CFA.dbf, registro 2: cliente \"SEM DOCUMENTO\" "
                  "sem CPF/CGC, gravado sem documento."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES WHERE CL_RAZAO = 'SEM DOCUMENTO' AND CL_CPF IS NULL AND "
                     "CL_CNPJ IS NULL")
                  .toInt(),
              1);
}

// A file refused halfway stores nothing of its part, and the closing box
// says only that: no record "stored without a document" of the rolled-back part.
TEST_F(TFrmVersaoAnteriorTest, ARefusedFileClosesWithWhatWasNotStoredOnly)
{
    // The thirteenth month makes CF_CAD unreadable. The record comes after the client without a
    // document, so by the time of the refusal there is already a note for the closing message to
    // leave out.
    QList<QByteArray> danificado = parte("C", "11.222.333/0001-81", "DATA RUIM");
    danificado[3] = "20201399";
    migrarClientes({kCfa[0], parte("C", "", "SEM DOCUMENTO"), danificado});
    ASSERT_EQ(boxes_->count(), 3);
    EXPECT_EQ(boxes_->shown()[1].kind, MessageKind::Error);  // the refusal, naming the file
    EXPECT_TRUE(boxes_->shown()[1].text.contains("CFA")) << boxes_->shown()[1].text.toStdString();
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Rotina Interrompida\nNada gravado de: clientes, fornecedores e códigos."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES").toInt(), 0);
}

TEST_F(TFrmVersaoAnteriorTest, AMissingTypeKeepsTheRegistersAndNothingOfTheTitles)
{
    // The second payable asks for type "9", looked up as "0009", which does not exist. NF100 goes
    // before it and is valid, so there is a stored title to roll back.
    fixtures::criarVersaoAnterior(pasta_.path(), kCfa, kDra,
                                  {kCpa[0], titulo("98.765.432/0001-10", "1", "9", "NF101", "20240401",
                                                   "5.00", "0.00", "5.00", "", "03.12")},
                                  kCra);
    // The rebuild will be declined, so the account and type that NF100 needs have to be there
    // beforehand.
    exec("INSERT INTO CONTAS (CT_REGISTRO, CT_CODIGO, CECODEMP) VALUES (NULL, 1, '0001')");
    exec("INSERT INTO TIPOS (TP_REGISTRO, TP_CODIGO, CECODEMP) VALUES (0, '0001', '0001')");
    TFrmVersaoAnterior f;
    f.show();
    marcarTudo(f);
    // The answers go to the two interest warnings, the start question and the rebuild question, in
    // that order; the final No keeps the existing accounts and types.
    for (const MessageButton b :
         {MessageButton::Yes, MessageButton::Yes, MessageButton::Yes, MessageButton::No})
        boxes_->reply(b);
    f.findChild<QPushButton*>("SpeedButton_Exec")->click();
    ASSERT_GE(boxes_->count(), 2);
    // The refusal is the last box but one, since the closing message always follows it here.
    EXPECT_EQ(boxes_->shown()[boxes_->count() - 2].text, "Codigo do Tipo  0009 Não encontrado ");
    EXPECT_EQ(boxes_->last().text, "Rotina Interrompida\nGravados: clientes, fornecedores e códigos.\n"
                                   "Nada gravado de: contas, tipos, bancos e títulos.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES").toInt(), 2);
    // The three D rows of kDra: D03.12, D09.01 and D09.02.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DESPESAS").toInt(), 3);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORTITULOS").toInt(), 0) << "the first title went with the unit";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORTITITENS").toInt(), 0);
}

TEST_F(TFrmVersaoAnteriorTest, PararRollsBackTheUnitUnderWay)
{
    fixtures::criarVersaoAnterior(pasta_.path(), kCfa, kDra, kCpa, kCra);
    TFrmVersaoAnterior f;
    f.show();
    marcarTudo(f);
    // "Parar" pressed while the rebuild question is up, during the run.
    QStringList textos;
    // Starts as true so that the test fails if the rebuild question never comes and the attempt to
    // close is never made.
    bool fechouDuranteExecucao = true;
    // Answers each message while the run is waiting for it, which is the only moment the test can
    // act in the middle of a run. It replies Yes where that button is offered and Ok otherwise, so
    // the run itself is told to go on and only the Parar button stops it.
    MessageService::setAnswerer([&](const MessageRequest& m) {
        textos << m.text.section('\n', 0, 0);
        if (m.text.startsWith("Deseja Gerar")) {
            fechouDuranteExecucao = f.close();
            f.findChild<QPushButton*>("SpeedButton_Parar")->click();
        }
        return m.buttons.contains(MessageButton::Yes) ? MessageButton::Yes : MessageButton::Ok;
    });
    f.findChild<QPushButton*>("SpeedButton_Exec")->click();
    // The answerer refers to local variables of this test. It is removed before the first ASSERT,
    // because a failing ASSERT returns at once and would leave it installed.
    MessageService::setAnswerer({});
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_EQ(textos.last(), "Rotina Interrompida");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES").toInt(), 2) << "the first unit had committed";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BANCOS").toInt(), 0) << "the rebuild went with the second";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORTITULOS").toInt(), 0);
    EXPECT_FALSE(fechouDuranteExecucao) << "the window stays open while it runs";
    EXPECT_TRUE(f.close()) << "and closes once the run ended";
}

}  // namespace
}  // namespace kv::dataexchange
