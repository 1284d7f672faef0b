// The client and supplier lists, drawn for a fixed set of rows and written to
// PDF, read back as text and compared with the text kept beside this test.
// A change of wording, column position, page break or group line shows as a
// difference. KV_UPDATE_GOLDEN=1 rewrites the kept texts instead (for a
// deliberate change of layout; review the difference before committing it).

#include "db/DataSet.h"
#include "registries/ClientListReport.h"
#include "registries/SupplierListReport.h"
#include "support/TestEnvironment.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace kv::registries {
namespace {

// KV_REGISTRIES_GOLDEN_DIR has to be a string literal, since it is joined to "/" at compile time.
// The name "supplier-list-plain" leads to supplier-list-plain.txt in that directory.
QString goldenPath(const QString& name)
{
    return QStringLiteral(KV_REGISTRIES_GOLDEN_DIR "/") + name + QStringLiteral(".txt");
}

// Every stored value is a constant or is worked out from the loop index, so each run prints the
// same text. Changing any value that is printed, or the number of rows, calls for new kept texts.
class ListReportPdfTextTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0001', 'COMERCIO')");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0002', 'INDUSTRIA')");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0003', 'SERVIÇOS')");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (10, '0001', 1, "
             "'ANA PAULA')");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (20, '0001', 2, "
             "'BETO')");
        // The remainder of the row number picks the entry, so the first one goes to multiples:
        // client 4 gets status "A", client 1 gets "I", and client 3 gets activity "0001".
        const char* statuses[] = {"A", "I", "B", "N"};
        const char* activities[] = {"0001", "0002", "0003"};
        // 58 clients: enough for the address layout to need more than one page.
        for (int i = 1; i <= 58; ++i) {
            const bool company = i % 3 != 0;
            // The values are bound by position and must follow the column order. Client 20, for
            // example, gets status "A", type "1", activity "0003", no seller (20 is a multiple of
            // 5), the date 2024-09-21 and the phone 001155550020. CL_TEL2 is null exactly when i
            // is a multiple of 4, which are also the clients with status "A". Days stay within 1
            // to 28, so the date is valid in any month.
            insert("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_STATUS, CL_TIPO, "
                   "CL_CNPJ, CL_CPF, AT_CODIGO, VE_REGISTRO, CL_DATACAD, CL_TEL1, CL_TEL2, CL_ENDERECO, "
                   "CL_NUMERO, CL_BAIRRO, CL_CIDADE, CL_EST, CL_CEP) values "
                   "(?, '0001', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {i, QString::number(i).rightJustified(5, '0'),
                    QStringLiteral("CLIENTE %1 DE SÃO PAULO").arg(i, 2, 10, QLatin1Char('0')),
                    statuses[i % 4], company ? "1" : "2", "12345678000195", "12345678909", activities[i % 3],
                    i % 5 == 0 ? QVariant() : QVariant(i % 2 ? 10 : 20),
                    QDateTime(QDate(2024, 1 + i % 12, 1 + i % 28), QTime(9, 30)),
                    QStringLiteral("0011%1").arg(55550000 + i), i % 4 ? QVariant("001133334444") : QVariant(),
                    QStringLiteral("RUA DAS FLORES"), QString::number(100 + i), QStringLiteral("CENTRO"),
                    QStringLiteral("CAMPINAS"), "SP", "13010100"});
        }
        // 40 suppliers: three lines of business and some without one.
        for (int i = 1; i <= 40; ++i) {
            const bool legal = i % 4 != 0;
            // Names are padded to two digits so that they sort as text in number order. Supplier
            // 28, for example, is type "F", active, without an activity (28 is a multiple of 7),
            // without FO_INSC and dated 2023-05-01. Suppliers 7, 14, 21, 28 and 35 are the five
            // without a line of business.
            insert(
                "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA, FO_TIPO, "
                "FO_STATUS, AT_CODIGO, FO_CNPJ, FO_CPF, FO_DATACAD, FO_INSC, FO_ENDERECO, FO_NUMERO, "
                "FO_BAIRRO, FO_CIDADE, FO_EST, FO_CEP, FO_CONTATO, FO_EMAIL, FO_TEL1, FO_TEL2, FO_FAX) "
                "values (?, '0001', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {i,
                 QString::number(i).rightJustified(5, '0'),
                 QStringLiteral("FORNECEDOR %1 INDÚSTRIA").arg(i, 2, 10, QLatin1Char('0')),
                 QStringLiteral("FORN %1").arg(i),
                 legal ? "J" : "F",
                 i % 6 ? "A" : "I",
                 i % 7 == 0 ? QVariant() : QVariant(activities[i % 3]),
                 "12345678000195",
                 "12345678901",
                 QDate(2023, 1 + i % 12, 1 + i % 28),
                 i % 2 ? QVariant("123.456.789.110") : QVariant(),
                 QStringLiteral("AVENIDA BRASIL"),
                 QString::number(i * 10),
                 QStringLiteral("JARDIM"),
                 QStringLiteral("SANTOS"),
                 "SP",
                 "11010000",
                 QStringLiteral("JOSÉ %1").arg(i),
                 QStringLiteral("contato%1@exemplo.com.br").arg(i),
                 "001132221111",
                 i % 3 ? QVariant("001132222222") : QVariant(),
                 "001132223333"});
        }
    }

    // The PDF's text, laid out as on the page (pdftotext -layout), pages
    // separated by form feeds.
    QString pdfText(const ui::ReportDocument& doc, const QString& name)
    {
        const QString pdf = home() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        doc.savePdf(pdf);
        QProcess p;
        // The final "-" makes pdftotext write to standard output, which is read below. The program
        // must be found on the PATH of the machine that runs the tests.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a QString. After a failure here the text read so far is still
        // returned and compared.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The ASSERTs leave only this function, so the calling test goes on to its next case and one
    // run can report a difference for each list.
    void expectGolden(const ui::ReportDocument& doc, const QString& name)
    {
        const QString text = pdfText(doc, name);
        QFile file(goldenPath(name));
        // In this mode the text is written and nothing is compared, so a passing run says nothing
        // about the layout. An unset variable reads as 0 and leads to the comparison.
        if (qEnvironmentVariableIntValue("KV_UPDATE_GOLDEN") == 1) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
            return;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << goldenPath(name).toStdString();
        const QString expected = QString::fromUtf8(file.readAll());
        const QStringList got = text.split(QLatin1Char('\n'));
        const QStringList want = expected.split(QLatin1Char('\n'));
        for (int i = 0; i < std::max(got.size(), want.size()); ++i) {
            const QString g = i < got.size() ? got.at(i) : QStringLiteral("<none>");
            const QString w = i < want.size() ? want.at(i) : QStringLiteral("<none>");
            ASSERT_EQ(g.toStdString(), w.toStdString()) << name.toStdString() << " line " << i + 1;
        }
    }
};

TEST_F(ListReportPdfTextTest, ClientListKeepsItsText)
{
    struct Case {
        const char* name;
        bool bySeller, activeOnly, address;
        QStringList codes;
    };
    // The second and third cases both run with porAtividade true, as neither is by seller; they
    // differ in activeOnly and in the activity codes. An empty code list must still yield rows,
    // since the check below requires some.
    const Case cases[] = {
        {"client-list-by-seller-with-address", true, false, true, {}},
        {"client-list-by-name", false, true, false, {}},
        {"client-list-by-activity", false, false, false, {"0001", "0003"}},
    };
    ClientListHeader h;
    h.tituloEmpresa = QStringLiteral("MATRIZ COMÉRCIO LTDA");
    h.usuario = QStringLiteral("SUPERVISOR");
    // The issue date and the user are fixed values, not taken from the clock or the session,
    // because anything that varied between runs would break the comparison.
    h.emissao = QStringLiteral("15/03/2026");
    for (const Case& c : cases) {
        ClientListFilter f;
        f.porAtividade = !c.bySeller;
        f.somenteAtivos = c.activeOnly;
        f.exibirEndereco = c.address;
        f.codigos = c.codes;
        const QList<ClientListRow> rows = ClientListReport::consultar(f);
        // Unlike the ASSERTs in expectGolden, this one ends the whole test, so the remaining cases
        // are not run.
        ASSERT_FALSE(rows.isEmpty()) << c.name;
        const ui::ReportDocument doc = ClientListReport::desenhar(rows, f, h);
        // The phones whole, apart from the next column (only inactive
        // clients have a second phone here).
        EXPECT_TRUE(doc.pageText(0).contains(QRegularExpression("\\(0011\\) 5555-00\\d\\d ")));
        // The pattern wants the second phone, one space and then the 2024 registration date, and
        // looks at the first page only.
        if (!c.activeOnly)
            EXPECT_TRUE(
                doc.pageText(0).contains(QRegularExpression("\\(0011\\) 3333-4444 \\d\\d/\\d\\d/2024")))
                << c.name;
        expectGolden(doc, QString::fromLatin1(c.name));
    }
}

TEST_F(ListReportPdfTextTest, SupplierListKeepsItsText)
{
    struct Case {
        const char* name;
        bool address;
        QStringList activities;
    };
    const Case cases[] = {
        {"supplier-list-grouped-with-address", true, {"0001", "0002", "0003"}},
        {"supplier-list-plain", false, {}},
    };
    SupplierListReport::Cabecalho h;
    h.titulo = QStringLiteral("MATRIZ COMÉRCIO LTDA");
    h.usuario = QStringLiteral("SUPERVISOR");
    h.emissao = QDate(2026, 3, 15);
    for (const Case& c : cases) {
        SupplierListReport::Filtro f;
        f.atividades = c.activities;
        // montar returns the SQL, its parameters and whether the list is grouped. All three belong
        // together: the parameters are bound to that SQL before it is opened, and agrupar goes on
        // to desenhar so that the drawing matches the order in which the rows arrive.
        const SupplierListReport::Consulta q = SupplierListReport::montar(f);
        db::DataSet rows;
        rows.setSql(q.sql);
        for (auto it = q.parametros.cbegin(); it != q.parametros.cend(); ++it)
            rows.setParam(it.key(), it.value());
        rows.open();
        // An empty result would make the drawing pointless to compare, so the test ends here and
        // names the case.
        ASSERT_FALSE(rows.isEmpty()) << c.name;
        expectGolden(SupplierListReport::desenhar(rows, h, c.address, q.agrupar),
                     QString::fromLatin1(c.name));
    }
}

}  // namespace
}  // namespace kv::registries
