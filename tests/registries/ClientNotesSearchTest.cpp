/*
 * Exercises the search over client notes and the report printed from it. The fixture stores notes
 * on and around the edges of March 2026 for two clients of one company and one client of another,
 * so each filter has something to leave out. Tests fill the form's edits, call its handlers
 * directly and read the client and note data sets; report tests look at page text, page elements
 * or a saved PDF. Company settings and the preview window are shared between tests, so the fixture
 * resets them.
 */
#include "registries/ClientNotesSearch.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "registries/forms/TfrmPesqCliObs.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSqlQuery>

namespace kv::registries {
namespace {

class ClientNotesSearchTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        configuracaoEmpresa().EM_CLIENTECOD = QStringLiteral("0001");
        configuracaoEmpresa().caption = QStringLiteral("KvMarlo");
        exec(
            "insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ, EM_CEP, EM_CIDADE, EM_ESTADO, EM_ENDERECO, "
            "EM_NUMERO, EM_BAIRRO) values ('0001', 'MATRIZ LTDA', '12345678000195', '01001000', 'SAO PAULO', "
            "'SP', 'RUA X', '5', 'CENTRO')");
        exec("insert into CLASS_OBSCLIENTE values (1, 'VISITA')");
        exec("insert into CLASS_OBSCLIENTE values (2, 'TELEFONEMA')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) values (1, '0001', '00001', "
             "'ALFA')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) values (2, '0001', '00002', "
             "'BRAVO')");
        // Has the same CL_REDUZIDO as ALFA but belongs to company 0002, so a search that ignored
        // the company would bring it in.
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) values (3, '0002', '00001', "
             "'OUTRA EMPRESA')");
        // Falls on the first day of the period, and the next note on the last; a comparison that
        // left out either end would lose one of them.
        nota(1, 1, "2026-03-01", 1, "NO INICIO", QString(200, 'a'));
        // 600 characters in two kinds: the 535 that may print are '#', the 65 beyond them '@', so
        // counting each in the report shows where the text was cut.
        nota(1, 2, "2026-03-31", 1, "NO FIM", QString(535, '#') + QString(65, '@'));
        nota(1, 3, "2026-02-28", 1, "ANTES", "x");
        nota(1, 4, "2026-03-15", 0, "SEM CLASSE", "y");
        nota(2, 1, "2026-03-10", 2, "BRAVO LIGOU", "z");
        nota(3, 1, "2026-03-10", 1, "OUTRA", "w");
    }
    void TearDown() override
    {
        // The preview outlives the form that opened it, so it is closed here to keep the next test
        // from starting with it.
        if (auto* p = ui::TFrmQckrptPreview::instancia())
            p->close();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    void nota(int cliente, int n, const char* data, int classe, const char* hist, const QString& texto)
    {
        // A classe of 0 is stored as null, meaning a note without classification. The hour is
        // fixed at 10:00:00, which the date and time expected by the tests rely on.
        insert("insert into OBSCLIENTE (CFCODIGO, OBS_REGISTRO, DATA, HORA, CLASS_OBSCLIENTE_REGISTRO, "
               "HISTREDUZIDO, OBSERVACAO) values (?, ?, ?, '10:00:00', ?, ?, ?)",
               {cliente, n, QDate::fromString(data, Qt::ISODate), classe ? QVariant(classe) : QVariant(),
                hist, texto});
    }
    static QString coluna(db::DataSet& ds, const char* campo)
    {
        // Goes by row number instead of stepping the data set, and joins the trimmed values, so
        // one string shows both which rows are there and their order.
        QStringList v;
        for (int r = 0; r < ds.recordCount(); ++r)
            v << ds.value(r, ds.fieldIndex(campo)).toString().trimmed();
        return v.join(',');
    }
    void periodo(TfrmPesqCliObs& f, const char* de, const char* ate)
    {
        // Dates are given as a user types them, day first; an empty string leaves that end of the
        // period open.
        f.edtDataInicial->setText(de);
        f.edtDataFinal->setText(ate);
    }
};

TEST_F(ClientNotesSearchTest, ListsClientsAndNotesWithBothDatesIncluded)
{
    TfrmPesqCliObs f;
    periodo(f, "01/03/2026", "31/03/2026");
    f.BtnLocalizarClick();
    EXPECT_EQ(coluna(*f.cdsClientes, "CL_RAZAO"), "ALFA,BRAVO");  // not the other company's client
    // The note list follows the current client, so the client row is chosen before the notes are
    // read. Here it is ALFA, and BRAVO's note is absent for that reason.
    f.cdsClientes->first();
    // No classification chosen: notes without one are listed too.
    EXPECT_EQ(coluna(*f.cdsObservacoes, "HISTREDUZIDO"), "NO INICIO,NO FIM,SEM CLASSE");
    // DataHora joins the separate DATA and HORA columns; the value is that of the first note.
    EXPECT_EQ(f.cdsObservacoes->value("DataHora").toString(), "01/03/2026 10:00:00");
    test::typeInto(f.edtClassificacao, "1");
    EXPECT_TRUE(f.edtClassificacaoExit());
    f.BtnLocalizarClick();
    // BRAVO's only note has classification 2, so the client disappears along with it.
    EXPECT_EQ(coluna(*f.cdsClientes, "CL_RAZAO"), "ALFA");
    EXPECT_EQ(coluna(*f.cdsObservacoes, "HISTREDUZIDO"), "NO INICIO,NO FIM");
    EXPECT_EQ(coluna(*f.cdsObservacoes, "DESCRICAO"), "VISITA,VISITA");

    // Blank dates: no period at all.
    f.edtClassificacao->clear();
    periodo(f, "", "");
    f.edtCliente->setText("00001");
    f.BtnLocalizarClick();
    // ANTES, from February, now appears. The order is that of the note numbers 1 to 4, not of the
    // dates, since SEM CLASSE is older than NO FIM.
    EXPECT_EQ(coluna(*f.cdsObservacoes, "HISTREDUZIDO"), "NO INICIO,NO FIM,ANTES,SEM CLASSE");
}

TEST_F(ClientNotesSearchTest, UnknownClientOrClassificationIsReported)
{
    TfrmPesqCliObs f;
    f.edtCliente->setText("00009");
    // The exit handler returns false for an unknown code and true for a known one, as the second
    // half of each pair shows.
    EXPECT_FALSE(f.edtClienteExit());
    EXPECT_EQ(boxes_->last().text, "Cliente não localizado!");
    f.edtCliente->setText("00002");
    EXPECT_TRUE(f.edtClienteExit());
    test::typeInto(f.edtClassificacao, "7");
    EXPECT_FALSE(f.edtClassificacaoExit());
    EXPECT_EQ(boxes_->last().text, "Classificação de Observação não localizada!");
}

TEST_F(ClientNotesSearchTest, NoteTextPrintsInLinesOf107UpTo535)
{
    struct Caso {
        int tamanho;
        int linhas;
    };
    // 535 is five full lines of 107. So 108 characters need a second line, 200 split into 107 and
    // 93, and 600 stop at five lines with the last 65 dropped. Empty text still yields one line.
    for (const Caso& c : {Caso{0, 1}, Caso{107, 1}, Caso{108, 2}, Caso{200, 2}, Caso{600, 5}}) {
        const QStringList l = ClientNotesSearch::linhasDoTexto(QString(c.tamanho, 'x'));
        EXPECT_EQ(l.size(), c.linhas) << c.tamanho;
        // Joining the lines again shows that breaking the text neither loses nor adds a character
        // up to the limit.
        EXPECT_EQ(l.join(QString()).size(), std::min(c.tamanho, 535)) << c.tamanho;
    }
    // A blank stretch in the middle prints no empty line.
    EXPECT_EQ(ClientNotesSearch::linhasDoTexto(QString(107, 'a') + QString(107, ' ') + "fim").size(), 2);
}

TEST_F(ClientNotesSearchTest, ReportGroupsClassifiedNotesOfThePeriodAndReturnsTheClient)
{
    TfrmPesqCliObs f;
    periodo(f, "01/03/2026", "31/03/2026");
    f.BtnLocalizarClick();
    f.BtnImprimirClick();  // client edit blank: every client of the company
    // Printing closes the search form as accepted, while the preview stays open on its own.
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_NE(ui::TFrmQckrptPreview::instancia(), nullptr);
    const QString pdf = home() + "/historico.pdf";
    f.relatorio().savePdf(pdf);
    QProcess p;
    // Needs the pdftotext program on the machine; the final "-" sends the text to standard output.
    // If it cannot start, waitForFinished returns false and the test stops there.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("MATRIZ LTDA")) << texto.toStdString();
    // The company row holds bare digits, 12345678000195 and 01001000; the punctuation is added by
    // the report.
    EXPECT_TRUE(texto.contains("CNPJ: 12.345.678/0001-95"));
    EXPECT_TRUE(texto.contains("CEP: 01001-000"));
    EXPECT_TRUE(texto.contains("RELACIONAMENTO COM OS CLIENTES"));
    EXPECT_TRUE(texto.contains("Razão Social: ALFA"));
    EXPECT_TRUE(texto.contains("Razão Social: BRAVO"));
    EXPECT_TRUE(texto.contains("Classificação: TELEFONEMA"));
    EXPECT_TRUE(texto.contains("01/03/2026 10:00"));
    EXPECT_TRUE(texto.contains("31/03/2026 10:00"));
    EXPECT_FALSE(texto.contains("SEM CLASSE"));  // never printed without a classification
    EXPECT_FALSE(texto.contains("ANTES"));
    EXPECT_FALSE(texto.contains("OUTRA"));
    EXPECT_EQ(texto.count('#'), 535);  // all of the first 535 characters, none past them
    EXPECT_EQ(texto.count('@'), 0);

    // With the client filled only that client's notes print.
    ui::TFrmQckrptPreview::instancia()->close();
    TfrmPesqCliObs g;
    periodo(g, "01/03/2026", "31/03/2026");
    g.edtCliente->setText("00002");
    g.BtnLocalizarClick();
    g.BtnImprimirClick();
    const QString pagina = g.relatorio().pageText(0);
    EXPECT_TRUE(pagina.contains("BRAVO LIGOU"));
    EXPECT_FALSE(pagina.contains("ALFA"));
    // The selected client is reported by its CFCODIGO, 2, not by the short code 00002 that was
    // typed.
    EXPECT_EQ(g.clienteSelecionado(), 2);

    // Ordered by classification, the classification heads the outer group.
    ui::TFrmQckrptPreview::instancia()->close();
    // Copying g's filter keeps its period. Clearing reduzido brings back both clients, so each
    // classification has a client to stand above.
    ClientNotesFilter porClasse = g.filtro();
    porClasse.reduzido.clear();
    porClasse.porCliente = false;
    const QString outro = ClientNotesSearch::relatorio("0001", porClasse, "ADMIN").pageText(0);
    EXPECT_LT(outro.indexOf("Classificação: TELEFONEMA"), outro.indexOf("Razão Social: BRAVO"));
    EXPECT_LT(outro.indexOf("Classificação: VISITA"), outro.indexOf("Razão Social: ALFA"));
}

// The workstation company's logo sits at the right of every page's header;
// a company without one prints the report without it.
TEST_F(ClientNotesSearchTest, TheReportCarriesTheCompanysLogo)
{
    // Names the workstation company. The fixture's TearDown does not reset this global setting, so
    // the test clears it at its end.
    configuracaoGlobal().codigo = QStringLiteral("0001");
    ClientNotesFilter f;
    f.empresa = "0001";
    f.inicial = QDate(2026, 1, 1);
    f.final = QDate(2026, 12, 31);
    // Gathers the pictures of all pages in page order, so their number can be compared with the
    // number of pages.
    const auto imagens = [](const ui::ReportDocument& d) {
        QList<QImage> l;
        for (int p = 0; p < d.pageCount(); ++p)
            for (const ui::ReportDocument::Element& e : d.page(p).elements)
                if (e.kind == ui::ReportDocument::Element::Kind::Image)
                    l << e.image;
        return l;
    };
    // Taken before EM_IMAGEM is filled, this shows that the report has no other picture that could
    // be mistaken for the logo.
    EXPECT_TRUE(imagens(ClientNotesSearch::relatorio("0001", f, "ADMIN")).isEmpty());
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    // BMP keeps the pixels exact, so the colour can be compared for equality after the trip
    // through the database.
    logo.save(&b, "BMP");
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare("UPDATE EMPRESAS SET EM_IMAGEM = :I WHERE CECODEMP = '0001'"));
    q.bindValue(":I", bytes);
    ASSERT_TRUE(q.exec());
    // The report has to be built anew, as the earlier one was made before the logo was stored.
    const ui::ReportDocument d = ClientNotesSearch::relatorio("0001", f, "ADMIN");
    const QList<QImage> vistas = imagens(d);
    ASSERT_EQ(vistas.size(), d.pageCount());
    EXPECT_EQ(vistas.first().size(), QSize(40, 20));
    EXPECT_EQ(vistas.first().pixelColor(5, 5), QColor(Qt::blue));
    configuracaoGlobal().codigo.clear();
}

TEST_F(ClientNotesSearchTest, OpenedFromTheRegistryListsOnlyThatClientsNotesOfToday)
{
    // BRAVO also has a note of 2026-03-10 from the fixture; the new one is dated by the clock,
    // because the form looks for the current day.
    nota(2, 2, QDate::currentDate().toString(Qt::ISODate).toLatin1().constData(), 2, "HOJE", "t");
    TfrmPesqCliObs f;
    // Runs the search by itself: no click on the search button follows.
    f.prepararParaCliente("00002", 2);
    EXPECT_EQ(coluna(*f.cdsClientes, "CL_RAZAO"), "BRAVO");
    // The same form is used again, so BRAVO's rows from the call above must also be gone.
    f.prepararParaCliente("00001", 1);  // no note of today
    EXPECT_TRUE(f.cdsClientes->isEmpty());
    EXPECT_TRUE(f.cdsObservacoes->isEmpty());
    // A blank client must list nobody. BRAVO has a note of today, so reading blank as "all
    // clients" would show him here.
    f.prepararParaCliente(QString(), 0);
    EXPECT_TRUE(f.cdsClientes->isEmpty());
}

}  // namespace
}  // namespace kv::registries
