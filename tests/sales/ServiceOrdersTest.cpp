/*
 * Checks the service order rules, storage, management list and printed reports below the forms,
 * straight against the fixture database. Orders are built in memory and passed through verificar,
 * gravar and carregar, or inserted by SQL when a test needs states that saving would refuse.
 * Reports are rendered to PDF and turned back into text, so their assertions see what is printed.
 * Keys 71 and 72, reasons 5 and 6 and the suffix AB come from the fixtures, and many expected
 * values depend on them.
 */
#include "SalesFixture.h"
#include "db/UnitOfWork.h"
#include "sales/ServiceOrderManagement.h"
#include "sales/ServiceOrderReport.h"
#include "sales/ServiceOrders.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>

namespace kv::sales {
namespace {

// Service orders of client 1 (ACME), with product 71 and service 72 of the
// sales fixture as items and two rejection reasons.
class ServiceOrdersTest : public test::SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        exec("UPDATE OR INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, OS_SUFIXO) VALUES (1, '0001', 'AB') "
             "MATCHING (CECODEMP)");
        exec("INSERT INTO CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME) VALUES (1, 1, 'PEDRO')");
        exec("INSERT INTO MOTIVO_REPROVACAO (MR_CODIGO, MR_DESCR) VALUES (5, 'CARO')");
        exec("INSERT INTO MOTIVO_REPROVACAO (MR_CODIGO, MR_DESCR) VALUES (6, 'PRAZO')");
    }

    // A rejected item without a reason can be built by leaving out the third argument, which
    // stores a null MR_CODIGO. Quantity 2 at 12.50 is common to these rows.
    static OrderRow item(int pr, const char* status = "0", QVariant motivo = {})
    {
        OrderRow i;
        i.insert("PR_REGISTRO", pr);
        i.insert("OSI_STATUS", status);
        i.insert("MR_CODIGO", motivo);
        i.insert("OSI_QTDE", 2);
        setDecimal(i, "OSI_VALOR", Decimal::fromString("12.50"));
        return i;
    }
    static ServiceOrder ordem(const QString& descricao, int itens = 0)
    {
        ServiceOrder os;
        os.header.insert("CFCODIGO", 1);
        os.header.insert("OS_NUMERO", 1);
        os.header.insert("OS_DESCRI", descricao);
        os.header.insert("OS_STATUS", "0");
        // Items alternate starting with 71, so ordem("", 2) holds 71 and then 72. The header has
        // no OS_CODIGO, which makes gravar treat the order as new.
        for (int n = 0; n < itens; ++n)
            os.itens << item(n % 2 ? 72 : 71);
        return os;
    }
    // An order stored straight in the table.
    void linha(int codigo, const char* status, int cliente = 1, const char* prior = "0")
    {
        // Key and number are both codigo. A null status becomes an unquoted NULL: linha(2,
        // nullptr) inserts 2, 2, 1, NULL, '0' and the forecast of 10 May at 08:30, on which the
        // date filters rely. The arg calls must keep the order of the markers.
        exec(QString("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, CFCODIGO, OS_STATUS, OS_PRIOR, OS_DTPREV) "
                     "VALUES (%1, %1, %2, %3, '%4', '2026-05-10 08:30')")
                 .arg(codigo)
                 .arg(cliente)
                 .arg(status ? QString("'%1'").arg(status) : QString("NULL"))
                 .arg(prior));
    }
    QString texto(const ui::ReportDocument& doc, const QString& nome)
    {
        const QString pdf = home() + "/" + nome + ".pdf";
        doc.savePdf(pdf);
        // A copy is left beside the form pictures when that directory is set, for looking at the
        // layout by eye.
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            doc.savePdf(qEnvironmentVariable("KV_SHOTS") + "/" + nome + ".pdf");
        QProcess p;
        // Needs the pdftotext program on the path. The layout option keeps the columns of a
        // printed row on one text line, which the regular expressions further down count on; the
        // dash sends the text to standard output.
        p.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished());
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static QList<int> codigos(const QList<OrderRow>& rows)
    {
        // Repeated orders are kept, so a test can see when a filter lists an order more than once.
        QList<int> l;
        for (const OrderRow& r : rows)
            l << integerOf(r, "OS_CODIGO");
        return l;
    }
};

TEST_F(ServiceOrdersTest, SaveNeedsClientAndDescriptionOrItem)
{
    ServiceOrder semNada = ordem("");
    // An empty result means the order may be saved; otherwise it carries the message and the page
    // to show.
    ASSERT_TRUE(ServiceOrders::verificar(semNada));
    EXPECT_EQ(ServiceOrders::verificar(semNada)->mensagem, "Favor preencher descrição ou incluir um item.");
    EXPECT_EQ(ServiceOrders::verificar(semNada)->pagina, "Descrição");

    // A rich text whose visible text is blank counts as no description.
    ServiceOrder rtfVazio = ordem("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\par }");
    EXPECT_TRUE(ServiceOrders::verificar(rtfVazio));
    EXPECT_FALSE(ServiceOrders::verificar(ordem("{\\rtf1\\ansi Troca de tela\\par }")));
    // One item makes up for the missing description.
    EXPECT_FALSE(ServiceOrders::verificar(ordem("", 1)));

    // The description is filled in, so that the client is the one thing missing.
    ServiceOrder semCliente = ordem("x");
    semCliente.header.remove("CFCODIGO");
    EXPECT_EQ(ServiceOrders::verificar(semCliente)->mensagem, "Favor Selecionar o Cliente!");
}

TEST_F(ServiceOrdersTest, StatusesNeedTheirDates)
{
    const QDateTime t(QDate(2026, 5, 2), QTime(10, 0));
    // One attempt to save with the given status: the columns that are filled in, and the message
    // expected, or null when the order is accepted. Where several entries are missing, the first
    // in the order date, time, executed service is reported: status 4 with just OS_DTENT asks for
    // the delivery time.
    struct Case {
        const char* status;
        QStringList preenchidos;
        const char* mensagem;
    } cases[] = {
        {"3", {}, "Favor preencher data de conclusão"},
        {"3", {"OS_DTCONC"}, "Favor preencher hora de conclusão"},
        {"3", {"OS_DTCONC", "OS_HRCONC"}, nullptr},  // the executed service is not needed
        {"4", {"OS_DTCONC", "OS_HRCONC"}, "Favor preencher data de entrega"},
        {"4", {"OS_DTENT"}, "Favor preencher hora de entrega"},
        {"4", {"OS_DTENT", "OS_HRENT"}, "Para concluir o pedido, preencha os dados do Serviço Executado."},
        {"4", {"OS_DTENT", "OS_HRENT", "OS_SERVI"}, nullptr},  // no conclusion date needed
        {"2", {}, nullptr},
    };
    for (const Case& c : cases) {
        ServiceOrder os = ordem("x");
        os.header.insert("OS_STATUS", c.status);
        // The executed service is text; the date and time columns take the same full timestamp.
        for (const QString& col : c.preenchidos)
            os.header.insert(col, col == "OS_SERVI" ? QVariant("Feito") : QVariant(t));
        const auto r = ServiceOrders::verificar(os);
        if (!c.mensagem) {
            EXPECT_FALSE(r) << c.status << " " << c.preenchidos.join(",").toStdString();
        } else {
            // Stops before the result is dereferenced if the order was accepted by mistake.
            ASSERT_TRUE(r) << c.mensagem;
            EXPECT_EQ(r->mensagem, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(r->pagina, "Serviço");
        }
    }
}

TEST_F(ServiceOrdersTest, PriorityFromForecast)
{
    const QDate hoje(2026, 5, 2);
    // The distance is counted in calendar days, so the time of day must not shift a limit. On 2
    // May a forecast for 4 May gives 0, for 5 May 1 and for 8 May 2, just after midnight as well
    // as just before it.
    for (const QTime& hora : {QTime(0, 0, 1), QTime(13, 0), QTime(23, 59)}) {
        const QDateTime agora(hoje, hora);
        EXPECT_EQ(ServiceOrders::prioridadeProposta(hoje.addDays(2), agora), 0) << hora.toString().toStdString();
        EXPECT_EQ(ServiceOrders::prioridadeProposta(hoje.addDays(3), agora), 1);
        EXPECT_EQ(ServiceOrders::prioridadeProposta(hoje.addDays(6), agora), 2);
    }
    // Without a forecast date the proposal is 0, the same as for a near one.
    EXPECT_EQ(ServiceOrders::prioridadeProposta(QDate(), QDateTime(hoje, QTime(9, 0))), 0);
}

TEST_F(ServiceOrdersTest, NumberAndSuffixProposals)
{
    // With no orders stored, numbering starts at 1.
    EXPECT_EQ(ServiceOrders::numeroProposto(), 1);
    EXPECT_EQ(ServiceOrders::sufixoProposto().value_or("-"), "AB");
    // The highest key's number, whatever order the rows were stored in.
    exec("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, CFCODIGO) VALUES (9, 40, 1)");
    exec("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, CFCODIGO) VALUES (3, 77, 1)");
    // Key 9 carries number 40 and key 3 number 77. The proposal follows the highest key, so it is
    // 40 + 1 = 41 and not 78.
    EXPECT_EQ(ServiceOrders::numeroProposto(), 41);
    exec("UPDATE CODIGOS SET OS_SUFIXO = NULL WHERE CECODEMP = '0001'");
    // A null suffix gives an empty optional, which callers can tell apart from a text.
    EXPECT_FALSE(ServiceOrders::sufixoProposto());
}

TEST_F(ServiceOrdersTest, NewOrderItemsTakeItsKeyAndEditKeepsItems)
{
    ServiceOrder os = ordem("", 2);
    os.header.insert("OS_SUFIXO", "AB");
    os.header.insert("OS_HRCAD", QDateTime(QDate(2026, 5, 2), QTime(9, 15)));
    // The header has no key yet, so this inserts, and the key drawn for it is returned.
    const int k = ServiceOrders::gravar(os);
    EXPECT_GT(k, 0);
    EXPECT_EQ(scalar(QString("select count(*) from ORDEMDESERVICO_ITENS where OS_CODIGO = %1").arg(k)).toInt(), 2);

    ServiceOrder lida = ServiceOrders::carregar(k);
    ASSERT_EQ(lida.itens.size(), 2);
    // The item's name was not part of what was saved; carregar reads it along with the row.
    EXPECT_EQ(textOf(lida.itens[0], "Servico"), "PARAFUSO");
    EXPECT_EQ(decimalOf(lida.itens[1], "OSI_VALOR").toString(2), "12.50");
    EXPECT_EQ(textOf(lida.header, "OS_SUFIXO"), "AB");

    // An edit keeps one item, changes it, drops the other and adds a third.
    lida.itens[0].insert("OSI_STATUS", "1");
    lida.itens.removeAt(1);
    // The dropped item was a 72 too, but with status 0, so the 2/72 expected below can only be the
    // new row.
    lida.itens << item(72, "2", 5);
    lida.header.insert("OS_NUMERO", 8);
    // The order was loaded with its key, so the same key comes back and the header is updated in
    // place.
    EXPECT_EQ(ServiceOrders::gravar(lida), k);
    EXPECT_EQ(coluna(QString("select OSI_STATUS || '/' || PR_REGISTRO from ORDEMDESERVICO_ITENS where OS_CODIGO = "
                             "%1 order by OSI_CODIGO")
                         .arg(k)),
              (QStringList{"1/71", "2/72"}));
    EXPECT_EQ(scalar(QString("select OS_NUMERO from ORDEMSERVICO where OS_CODIGO = %1").arg(k)).toInt(), 8);

    // Deleting the order takes its items with it, leaving no rows without a header.
    ServiceOrders::excluir(k);
    EXPECT_EQ(scalar("select count(*) from ORDEMDESERVICO_ITENS").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from ORDEMSERVICO").toInt(), 0);
}

// Another station stores an order while this one's save is under way: each
// keeps its own items, since the key is drawn before the header goes in.
TEST_F(ServiceOrdersTest, ConcurrentSavesKeepTheirOwnItems)
{
    // Declared outside the block because the key is still needed after the second connection has
    // been closed.
    int k = 0;
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db(), "station2");
        ASSERT_TRUE(other.open()) << other.lastError().text().toStdString();
        // Keeps the transaction open across gravar, so the first order is still uncommitted while
        // the other station inserts its own.
        db::UnitOfWork work;
        k = ServiceOrders::gravar(ordem("", 2));
        QSqlQuery q(other);
        // No key is passed; RETURNING hands back the one the database gave, and it must differ
        // from k.
        ASSERT_TRUE(q.exec("INSERT INTO ORDEMSERVICO (OS_NUMERO, CFCODIGO) VALUES (2, 1) RETURNING OS_CODIGO"));
        ASSERT_TRUE(q.next());
        const int outro = q.value(0).toInt();
        EXPECT_NE(outro, k);
        ASSERT_TRUE(q.exec(QString("INSERT INTO ORDEMDESERVICO_ITENS (OS_CODIGO, PR_REGISTRO) VALUES (%1, 72)")
                               .arg(outro)));
        // The statement is released before the connection it runs on is closed.
        q.finish();
        work.commit();
        other.close();
    }
    // Qt wants no database or query object to be left using a connection when it is removed, which
    // is why they live in the block above.
    QSqlDatabase::removeDatabase("station2");
    EXPECT_EQ(coluna(QString("select PR_REGISTRO from ORDEMDESERVICO_ITENS where OS_CODIGO = %1 order by OSI_CODIGO")
                         .arg(k)),
              (QStringList{"71", "72"}));
    // Two items of the first order and one of the other station's.
    EXPECT_EQ(scalar("select count(*) from ORDEMDESERVICO_ITENS").toInt(), 3);
}

TEST_F(ServiceOrdersTest, FailedSaveWritesNothing)
{
    ServiceOrder os = ordem("x", 1);
    os.itens << item(71);
    // The header and the first item are acceptable by themselves, so they would stay behind if the
    // save were not a single transaction.
    os.itens.last().insert("OSI_OBS", QString(101, 'x'));  // too long for its column
    EXPECT_ANY_THROW(ServiceOrders::gravar(os));
    EXPECT_EQ(scalar("select count(*) from ORDEMSERVICO").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from ORDEMDESERVICO_ITENS").toInt(), 0);
}

TEST_F(ServiceOrdersTest, ItemChecksAndApproveAll)
{
    // A product key of 0 counts as not filled in.
    OrderRow semCodigo = item(0);
    EXPECT_EQ(ServiceOrders::verificarItem(semCodigo)->mensagem, "Produto ou serviço não preenchido.");
    EXPECT_EQ(ServiceOrders::verificarItem(item(71, "2"))->mensagem, "Favor selecionar motivo da Reprovação");
    EXPECT_FALSE(ServiceOrders::verificarItem(item(71, "2", 5)));
    EXPECT_FALSE(ServiceOrders::verificarItem(item(71, "1")));

    // Just the waiting items change: 0, 2, 1, 0 becomes 1, 2, 1, 1, with the rejected item left
    // alone.
    QList<OrderRow> itens{item(71, "0"), item(71, "2", 5), item(72, "1"), item(72, "0")};
    ServiceOrders::aprovarTodos(itens);
    QStringList s;
    for (const OrderRow& i : itens)
        s << textOf(i, "OSI_STATUS");
    EXPECT_EQ(s, (QStringList{"1", "2", "1", "1"}));
}

TEST_F(ServiceOrdersTest, RejectionReasons)
{
    // Key 0 asks for a new reason. Text made of spaces counts as empty and throws before anything
    // is stored.
    EXPECT_THROW(ServiceOrders::gravarMotivo(0, "  "), std::invalid_argument);
    const int k = ServiceOrders::gravarMotivo(0, "SEM PECA");
    EXPECT_EQ(ServiceOrders::motivo(k).value_or(""), "SEM PECA");
    // An existing key changes that reason in place, so it is read back under the same k.
    ServiceOrders::gravarMotivo(k, "SEM PEÇA");
    EXPECT_EQ(ServiceOrders::motivo(k).value_or(""), "SEM PEÇA");
    ServiceOrders::excluirMotivo(k);
    EXPECT_FALSE(ServiceOrders::motivo(k));
}

TEST_F(ServiceOrdersTest, ManagementFilters)
{
    linha(1, "0");
    linha(2, nullptr);
    linha(3, "4");
    linha(4, "2", 1, "2");
    // Client 999 does not exist, so this order must be missing from the list in spite of its open
    // status.
    exec("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, CFCODIGO, OS_STATUS) VALUES (5, 5, 999, '0')");
    exec("UPDATE ORDEMSERVICO SET CC_REGISTRO = 1, OS_SUFIXO = 'AB' WHERE OS_CODIGO = 1");

    // The defaults: everything but "Concluído", orders without a status too,
    // and never an order whose client is gone.
    const QList<OrderRow> todos = ServiceOrderManagement::listar({});
    EXPECT_EQ(codigos(todos), (QList<int>{1, 2, 4}));
    EXPECT_EQ(textOf(todos[0], "STATUS"), "Em Análise");
    EXPECT_EQ(textOf(todos[0], "CC_NOME"), "PEDRO");
    // The order without a status is listed with an empty label, not as one under analysis.
    EXPECT_EQ(textOf(todos[1], "STATUS"), "");
    EXPECT_EQ(textOf(todos[2], "PRIORIDADE"), "Baixa");

    struct Case {
        ServiceOrderFilter f;
        QList<int> esperado;
    };
    ServiceOrderFilter concluidos;
    concluidos.status = 4;
    ServiceOrderFilter analise;
    // Asking for status 0 leaves out order 2, whose status is null, although the default list has
    // it.
    analise.status = 0;
    ServiceOrderFilter baixa;
    baixa.prioridade = 2;
    ServiceOrderFilter sufixo;
    // The blanks around the suffix do not count in the comparison.
    sufixo.sufixo = " AB ";
    ServiceOrderFilter numero;
    numero.numero = "4";
    ServiceOrderFilter semFinal;
    // A start date without an end date lists nothing, even though the forecasts lie after it.
    semFinal.tipoData = 2;
    semFinal.inicial = QDate(2026, 1, 1);
    // An end date works without a start. The forecasts are at 08:30 on 10 May, so that day must
    // count to its end, and one day earlier finds none. Order 3 stays out because of its status.
    ServiceOrderFilter semInicial;
    semInicial.tipoData = 2;
    semInicial.final = QDate(2026, 5, 10);  // the forecast's day, its time included
    ServiceOrderFilter antes;
    antes.tipoData = 2;
    antes.final = QDate(2026, 5, 9);
    for (const Case& c : {Case{concluidos, {3}}, Case{analise, {1}}, Case{baixa, {4}}, Case{sufixo, {1}},
                          Case{numero, {4}}, Case{semFinal, {}}, Case{semInicial, {1, 2, 4}}, Case{antes, {}}})
        EXPECT_EQ(codigos(ServiceOrderManagement::listar(c.f)), c.esperado);
}

TEST_F(ServiceOrdersTest, ManagementRejectionReasonAndStatuses)
{
    linha(1, "0");
    linha(2, "0");
    linha(3, "1");
    exec("INSERT INTO ORDEMDESERVICO_ITENS (OSI_CODIGO, OS_CODIGO, PR_REGISTRO, OSI_STATUS, MR_CODIGO) VALUES (11, 1, "
         "71, '2', 5)");
    exec("INSERT INTO ORDEMDESERVICO_ITENS (OSI_CODIGO, OS_CODIGO, PR_REGISTRO, OSI_STATUS, MR_CODIGO) VALUES (12, 1, "
         "72, '2', 5)");
    exec("INSERT INTO ORDEMDESERVICO_ITENS (OSI_CODIGO, OS_CODIGO, PR_REGISTRO, OSI_STATUS) VALUES (13, 1, 72, '0')");
    exec("INSERT INTO ORDEMDESERVICO_ITENS (OSI_CODIGO, OS_CODIGO, PR_REGISTRO, OSI_STATUS, MR_CODIGO) VALUES (14, 2, "
         "72, '2', 6)");

    // Orders 1 and 2 both have rejected items, but those of order 2 have reason 6.
    ServiceOrderFilter motivo;
    motivo.motivo = "5";
    const QList<OrderRow> rows = ServiceOrderManagement::listar(motivo);
    // Order 1 appears twice because two of its items carry reason 5.
    EXPECT_EQ(codigos(rows), (QList<int>{1, 1}));
    // Completing all: the orders "Em Análise" once each, in list order.
    EXPECT_EQ(ServiceOrderManagement::paraConcluir(rows), (QList<int>{1}));
    // Order 3 is in the default list with status 1, so it is not offered for completion.
    EXPECT_EQ(ServiceOrderManagement::paraConcluir(ServiceOrderManagement::listar({})), (QList<int>{1, 2}));

    const QList<OrderRow> itens = ServiceOrderManagement::itens(1);
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(textOf(itens[0], "Servico"), "PARAFUSO");
    EXPECT_EQ(textOf(itens[0], "Status"), "Reprovado");

    // Any status from any other, with no dates asked; an item rejected from
    // the list keeps having no reason.
    ServiceOrderManagement::gravarStatus(3, 3);
    EXPECT_EQ(scalar("select OS_STATUS from ORDEMSERVICO where OS_CODIGO = 3").toString(), "3");
    ServiceOrderManagement::gravarStatusItem(13, 2);
    EXPECT_TRUE(scalar("select MR_CODIGO from ORDEMDESERVICO_ITENS where OSI_CODIGO = 13").isNull());
    // Set back to waiting, so that approving everything has one item to change; the rejected items
    // 11 and 12 keep their status.
    ServiceOrderManagement::gravarStatusItem(13, 0);
    ServiceOrderManagement::aprovarTodos(1);
    EXPECT_EQ(coluna("select OSI_STATUS from ORDEMDESERVICO_ITENS where OS_CODIGO = 1 order by OSI_CODIGO"),
              (QStringList{"2", "2", "1"}));
}

TEST_F(ServiceOrdersTest, CompanyHeaderLines)
{
    EXPECT_EQ(ServiceOrderReport::cnpj("12345678000199"), "12.345.678/0001-99");
    // Grouping runs from the right, so a fifteenth digit makes the first group longer: 90, then
    // 0019, 780, 456, and 123 in front.
    EXPECT_EQ(ServiceOrderReport::cnpj("123456780001990"), "123.456.780/0019-90");
    OrderRow e{{"EM_ENDERECO", "RUA X"}, {"EM_NUMERO", "5"},           {"EM_BAIRRO", "CENTRO"},
               {"EM_CEP", "01310100"},   {"EM_CIDADE", "SAO PAULO"},   {"EM_ESTADO", "SP"},
               {"EM_CNPJ", "12345678000199"}, {"EM_INSCESTADUAL", "111"}, {"EM_SITE", "kv.example"}};
    // The trailing blanks of the first line belong to the expected text. The postal code gets its
    // hyphen here, 01310100 becoming 01310-100.
    EXPECT_EQ(ServiceOrderReport::cabecalhoEmpresa(e),
              (QStringList{"RUA X, 5 - CENTRO   ", "CEP: 01310-100  SAO PAULO - SP",
                           "CNPJ: 12.345.678/0001-99   IE: 111", "Site: kv.example"}));
}

TEST_F(ServiceOrdersTest, DetailedPrint)
{
    exec("UPDATE EMPRESAS SET EM_CNPJ = '12345678000199' WHERE CECODEMP = '0001'");
    // A blank suffix must print no hyphen after the number. The order is concluded but has no
    // delivery date, which brings out the line saying that it waits for pickup.
    exec("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, OS_SUFIXO, CFCODIGO, CC_REGISTRO, OS_STATUS, OS_PRIOR, "
         "OS_DESCRI, OS_DTCONC, OS_HRCONC) VALUES (1, 5, '  ', 1, 1, '3', '1', '{\\rtf1\\ansi Tela quebrada\\par }', "
         "'2026-05-04', '2026-05-04 14:30')");
    const QString vazio = texto(ServiceOrderReport::analitico(1), "os-analitico-vazio");
    EXPECT_TRUE(vazio.contains("Quantidade de Itens: 0")) << vazio.toStdString();
    EXPECT_TRUE(vazio.contains("Total: R$ 0,00"));
    EXPECT_TRUE(vazio.contains("Nº 5\n") || vazio.contains(QRegularExpression("Nº 5\\s")));
    EXPECT_FALSE(vazio.contains("Nº 5-"));
    EXPECT_TRUE(vazio.contains("Tela quebrada"));
    EXPECT_TRUE(vazio.contains("Conclusão em: 04/05/2026 14:30"));
    EXPECT_TRUE(vazio.contains(QRegularExpression("Entrega em: +Aguardando Retirada")));
    EXPECT_TRUE(vazio.contains("Prioridade: Media"));
    // An order without items still yields one row, which carries the header data; the quantity and
    // total then print as zero.
    EXPECT_EQ(ServiceOrderReport::linhasAnalitico(1).size(), 1);

    exec("INSERT INTO ORDEMDESERVICO_ITENS (OSI_CODIGO, OS_CODIGO, PR_REGISTRO, OSI_STATUS, OSI_QTDE, OSI_VALOR) "
         "VALUES (11, 1, 71, '1', 3, 1250.10)");
    exec("INSERT INTO ORDEMDESERVICO_ITENS (OSI_CODIGO, OS_CODIGO, PR_REGISTRO, OSI_STATUS, OSI_QTDE, OSI_VALOR) "
         "VALUES (12, 1, 72, '2', 1, 0.20)");
    // The conclusion time stays in the row, so it is the missing date that makes both the
    // conclusion line and the waiting note disappear.
    exec("UPDATE ORDEMSERVICO SET OS_DTCONC = NULL WHERE OS_CODIGO = 1");
    const QString cheio = texto(ServiceOrderReport::analitico(1), "os-analitico");
    // Quantities are added up, not rows: 3 + 1 = 4. The total is 3 x 1250.10 + 1 x 0.20 = 3750.50,
    // so the rejected item is included.
    EXPECT_TRUE(cheio.contains("Quantidade de Itens: 4"));
    EXPECT_TRUE(cheio.contains("Total: R$ 3.750,50")) << cheio.toStdString();
    // A dot does not match a line break by default, so name, status, quantity, price and total
    // must stand on one printed line.
    EXPECT_TRUE(cheio.contains(QRegularExpression("PARAFUSO.*Aprovado.*3 +1.250,10 +3.750,30")));
    EXPECT_FALSE(cheio.contains("Conclusão em:"));
    EXPECT_FALSE(cheio.contains(QRegularExpression("Entrega em: +Aguardando")));
}

TEST_F(ServiceOrdersTest, SummaryPrintTwoCopies)
{
    exec("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, OS_SUFIXO, CFCODIGO, OS_NOMESOL, OS_NOMETEC, OS_STATUS) "
         "VALUES (1, 5, '  ', 1, 'MARIA', 'JOSE', '0')");
    const QString t = texto(ServiceOrderReport::sintetico(1), "os-sintetico");
    EXPECT_EQ(t.count("1ª VIA"), 1);
    EXPECT_EQ(t.count("2ª VIA"), 1);
    // Unlike the detailed layout, the summary keeps the hyphen after the number even when the
    // suffix is blank.
    EXPECT_EQ(t.count("Nº 5-"), 2);
    EXPECT_EQ(t.count("Contato/Solicitante: MARIA"), 2);
    // With no delivery date stored, a blank to be filled in by hand is printed.
    EXPECT_EQ(t.count("Entrega: ___/___/___"), 2);
    EXPECT_EQ(t.count("JOSE"), 2);
    // The requester's name alone on the client's signature line, in each copy.
    EXPECT_EQ(t.count(QRegularExpression("^\\s*MARIA\\s*$", QRegularExpression::MultilineOption)) +
                  t.count(QRegularExpression("JOSE\\s+MARIA")),
              2)
        << t.toStdString();
}

TEST_F(ServiceOrdersTest, LayoutChoiceRemembered)
{
    // Before a choice has been stored, the detailed layout is the default.
    EXPECT_EQ(ServiceOrderReport::tipoRel(), ServiceOrderReport::Analitico);
    ServiceOrderReport::gravarTipoRel(ServiceOrderReport::Sintetico);
    EXPECT_EQ(ServiceOrderReport::tipoRel(), ServiceOrderReport::Sintetico);
}

}  // namespace
}  // namespace kv::sales
