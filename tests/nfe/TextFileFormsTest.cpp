/*
 * Drives the municipal and state text file forms and their log window through their controls, on a
 * test database, and compares the files they write byte for byte with what the writer classes
 * produce for the same range. The fixture seeds the master data, changes the global configuration
 * in place and replaces the modal runner with a driver that records log windows. A typical test
 * adds invoices, opens a form, fills its fields by object name, queues the answers to the coming
 * message boxes and presses the button. It then checks the messages, the captured log, the
 * folder's content and what the form hands back.
 */
#include "LerArquivo.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "nfe/ArquivoRps.h"
#include "nfe/ArquivosRedf.h"
#include "nfe/forms/NfeForms.h"
#include "nfe/forms/TfrmGerarNFeEst.h"
#include "nfe/forms/TfrmGerarNFeMuni.h"
#include "nfe/forms/TfrmLogNFE.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace kv::nfe::test {
namespace {

// Sorted by name, so that a whole list can be compared whatever order the file system returns.
// Comparing the whole list also catches a file that should not be there.
QStringList arquivosDa(const QTemporaryDir& pasta)
{
    return QDir(pasta.path()).entryList(QDir::Files, QDir::Name);
}

// What the log window held when a form opened it.
struct JanelaDeLog {
    // Both fields are copies of the text, since the driver has the dialog only for the length of
    // its call.
    QString titulo;
    QString linhas;
};

// The working company 0001 (settings and configuration as the program keeps
// them), one client, a service with its municipal code, a service without
// one and a good. Modal windows are caught instead of run: a log window
// leaves its heading and lines here.
class TextFileFormsTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Both configurations are saved before the first change below, because the objects are
        // shared by the whole process and TearDown writes these copies back.
        globalAntes_ = configuracaoGlobal();
        empresaAntes_ = configuracaoEmpresa();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoGlobal().nome = QStringLiteral("KV");
        configuracaoEmpresa().EM_RAZAO = QStringLiteral("MATRIZ");
        // Mode "3", with the product, client and company flags seeded below, makes an item count
        // as withheld; the configuration test switches to "9" to get the opposite.
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_RETENCAOIMPFONTE"), QStringLiteral("3"));
        installNfeForms();
        // Answers Accepted without showing the dialog, so the opening form goes on as if the user
        // had closed it. Dialogs other than the log window are accepted too, but leave no record.
        // The lambda captures the fixture, so it must be removed before the fixture goes.
        ModalRunner::setDriver([this](QDialog& d) {
            if (auto* log = qobject_cast<TfrmLogNFE*>(&d))
                logs_.append({log->Label4->text(), log->Memo1->toPlainText()});
            return int(QDialog::Accepted);
        });

        // The municipality code decides what the municipal form does: 3550308 gives the
        // fixed-position file, while tests below switch to 3552809 for the delimited one and to
        // 3304557 for a refusal.
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CIDADE, MU_CODIGOMUNICIPIO, EM_CCM, EM_DESTACAR_ISS, "
             "EM_CNPJ, EM_TIPOTRIB) values ('0001', 'MATRIZ', 'SAO PAULO', 3550308, '123.456-7', 'S', "
             "'012345678000190', 1)");
        exec("insert into EMPRESA_INSCRICAO_ESTADUAL (CECODEMP, EM_UF, EM_INSCRICAO_ESTADUAL) values ('0001', "
             "'SP', '110.042.490.114')");
        exec("insert into CLIENTES (CFCODIGO, CL_CNPJ, CL_RAZAO, CL_CIDADE, CL_CCM, CL_INSC, CL_ENDERECO, "
             "CL_NUMERO, CL_BAIRRO, CL_EST, CL_CEP, CL_DESTACAR_ISS) values (1, '12345678000199', 'ABACO', "
             "'SAO PAULO', '9.876.543-2', 'ISENTO', 'Rua das Flores', '100', 'Centro', 'SP', '01001000', 'S')");
        // The code has to start with a digit for the state files to be written; one test replaces
        // it with 'X102' to make the first file fail.
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (1, '5102', 'VENDA')");
        // The registers 10, 11 and 12 used here and below are what item() takes as `produto`: a
        // service with a code, a service without one, and a good.
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DIGITO, PR_TIPO, PR_CODSERVICO, PR_ISSRETIDOFONTE, "
             "PR_DESCRICAO, PR_ALQISS) values (10, '200', '1', 'S', '7498', 'S', 'Consultoria', 5)");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DIGITO, PR_TIPO, PR_DESCRICAO) values (11, '201', "
             "'2', 'S', 'Sem codigo')");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DIGITO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA) values "
             "(12, '100', '5', 'P', 'Caixa', 'CX')");
    }
    void TearDown() override
    {
        // The driver goes first because it points into this fixture. The saved configurations
        // follow, so that the next test starts from the values found before this one.
        ModalRunner::setDriver({});
        configuracaoGlobal() = globalAntes_;
        configuracaoEmpresa() = empresaAntes_;
        DatabaseTest::TearDown();
    }

    // An invoice of series 1 issued on 10/09/2024 09:15, changed at `alterada`
    // (the issue moment when not given).
    void nota(int registro, int numero, const char* status = "1",
              std::optional<QDateTime> alterada = std::nullopt)
    {
        // Left out, `alterada` equals the issue moment. The state form test passes a later one to
        // have an invoice for the file of changed notes.
        const QDateTime emissao(QDate(2024, 9, 10), QTime(9, 15));
        // The totals are 300 whatever items a test adds, so they must not be read as the sum of
        // the items.
        insert("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_STATUS, NF_TIPO, CFCODIGO, "
               "NO_REGISTRO, NF_DTAEMISSAO, NF_DTALTERADA, NF_VLRSUBTOTAL, NF_VLRTOTALNF) values (?, '0001', ?, "
               "'1', ?, 'M', 1, 1, ?, ?, 300, 300)",
               {registro, numero, QString::fromLatin1(status), emissao, alterada.value_or(emissao)});
    }
    void item(int registro, int numero, int produto, const char* tipo, const char* total)
    {
        // The quantity is fixed at 1, which is why `total` also serves as the unit price. `numero`
        // is stored twice, as the item number and, in text form, as IT_PRODUTO.
        insert("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_PRODUTO, PR_REGISTRO, IT_TIPOPRODUTO, "
               "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRTOTAL, IT_ALQISS, IT_VLRISS, IT_RTICMS) values (?, ?, ?, ?, ?, "
               "1, ?, ?, 5, 0, '000')",
               {registro, numero, QString::number(numero), produto, QString::fromLatin1(tipo),
                QString::fromLatin1(total), QString::fromLatin1(total)});
    }

    // The municipal form as the invoice form opens it, shown, on `pasta`.
    std::unique_ptr<TfrmGerarNFeMuni> formMunicipal(const QTemporaryDir& pasta, int nota = 1001)
    {
        // The request is applied before show(), and the folder is typed in afterwards as a user
        // would do. The caller owns the form and needs it after the click, to read handBack() or
        // ultimoResultado().
        auto f = std::make_unique<TfrmGerarNFeMuni>();
        f->applyRequest({nota, QStringLiteral("1"), 1});
        f->show();
        kv::test::control<QLineEdit>(*f, "DirectoryListBox1")->setText(pasta.path());
        return f;
    }
    // What the writer alone writes for the same range into `pasta`.
    ResultadoRps rpsDoEscritor(const QTemporaryDir& pasta, int de, int ate)
    {
        // These values repeat by hand what SetUp puts in the configuration. If one side changes
        // without the other, the byte comparisons fail although the form is right. The file name
        // does not depend on the folder, so `pasta` must differ from the form's folder or one file
        // would replace the other.
        ParametrosRps p;
        p.empresa = QStringLiteral("0001");
        p.razaoSocial = QStringLiteral("MATRIZ");
        p.nomeCurto = QStringLiteral("KV");
        p.modoRetencao = QStringLiteral("3");
        p.pasta = pasta.path();
        p.notaInicial = de;
        p.notaFinal = ate;
        p.serie = QStringLiteral("1");
        p.tipoRps = 1;
        return ArquivoRps::gerar(p);
    }
    // click() runs the button's handlers before it returns. Answers to message boxes must
    // therefore be queued before this call, and results can be checked right after it.
    static void clicar(QWidget& f, const char* botao) { kv::test::control<QPushButton>(f, botao)->click(); }
    // Lists the texts in the order the boxes appeared since the last clear(), so a comparison
    // checks number, order and wording together.
    QStringList textosMostrados() const
    {
        QStringList t;
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t;
    }

    // The forms write into `pasta_` and the writer into `referencia_`, as both use the same file
    // names.
    QTemporaryDir pasta_;
    QTemporaryDir referencia_;
    QList<JanelaDeLog> logs_;
    ConfiguracaoGlobal globalAntes_;
    ConfiguracaoEmpresa empresaAntes_;
};

TEST_F(TextFileFormsTest, TheThreeWindowsAreRegisteredByClassName)
{
    for (const char* classe : {"TfrmGerarNFeMuni", "TfrmGerarNFeEst", "TfrmLogNFE"}) {
        const auto* entrada = ui::RegisterForms::find(QString::fromLatin1(classe));
        // Stops here on a missing entry, since the next line dereferences the pointer.
        ASSERT_NE(entrada, nullptr) << classe;
        EXPECT_TRUE(entrada->entryPoint.has_value()) << classe;
    }
}

TEST_F(TextFileFormsTest, OpenedByClassNameTheMunicipalFormTakesTheInvoiceAndHandsBackTheFile)
{
    nota(1, 1001);
    item(1, 10001, 10, "S", "100.00");
    // The user sees the opener's invoice in the range, picks the folder and presses "&Gerar".
    ModalRunner::setDriver([this](QDialog& d) {
        // This driver replaces the fixture's for the whole test, so a log window would not be
        // recorded here. It plays the user on the dialog that openForm creates, which the test
        // cannot reach in any other way.
        d.show();
        EXPECT_EQ(kv::test::control<QLineEdit>(d, "mskNFF")->text(), QStringLiteral("1001"));
        kv::test::control<QLineEdit>(d, "DirectoryListBox1")->setText(pasta_.path());
        clicar(d, "btnGerarRPS");
        // The driver has to close the dialog itself: accept() sets the result returned below, and
        // the hand-back is read after it.
        d.accept();
        return d.result();
    });
    const auto r = ui::openForm<GerarRpsMunicipalRequest, GerarRpsMunicipalResult>(
        nullptr, QStringLiteral("TfrmGerarNFeMuni"), {1001, QStringLiteral("1"), 1});
    // Needed before the dereferences below, as an empty optional has no file to compare.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(QFileInfo(r->arquivo).fileName(), QStringLiteral("NFEMUNIMATRIZ1001-1001.txt"));
    EXPECT_EQ(lerArquivo(r->arquivo), lerArquivo(rpsDoEscritor(referencia_, 1001, 1001).arquivo));
    // The detail line is marked as a service invoice's receipt.
    EXPECT_EQ(lerArquivo(r->arquivo).split('\n')[1].mid(1, 5), QByteArray("RPS  "));
}

TEST_F(TextFileFormsTest, MunicipalFormShowsTheOpenersInvoiceAndWritesTheWritersFile)
{
    nota(1, 1001);
    item(1, 10001, 10, "S", "1234.56");
    // Status "2" does not keep an invoice out: both notes appear as detail lines in the count at
    // the end.
    nota(2, 1002, "2");
    item(2, 10001, 10, "S", "500.00");
    auto f = formMunicipal(pasta_);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gerar RPS NF-e Municipal"));
    EXPECT_EQ(kv::test::control<QLabel>(*f, "lblMunicipio")->text(), QStringLiteral("RPS Nfe - Prefeitura de SAO PAULO"));
    EXPECT_EQ(kv::test::control<QLineEdit>(*f, "mskNFI")->text(), QStringLiteral("1001"));
    EXPECT_EQ(kv::test::control<QLineEdit>(*f, "mskNFF")->text(), QStringLiteral("1001"));
    EXPECT_EQ(kv::test::control<QLineEdit>(*f, "edtSerie")->text(), QStringLiteral("1"));
    auto* abas = kv::test::control<QTabWidget>(*f, "PageControl1");
    // The log tab stays hidden until a run has something to put in it; the delimited file test
    // shows the other case.
    EXPECT_FALSE(abas->isTabVisible(abas->indexOf(kv::test::control<QWidget>(*f, "TabLog"))));
    kv::test::takeShot(*f, "TfrmGerarNFeMuni");

    // Only the end of the range is changed, so the form must combine the opener's 1001 with the
    // typed 1002. Both numbers appear in the file name.
    kv::test::control<QLineEdit>(*f, "mskNFF")->setText(QStringLiteral("1002"));
    clicar(*f, "btnGerarRPS");
    EXPECT_EQ(textosMostrados(), QStringList{QStringLiteral("Arquivo Gerado com Êxito.")});
    EXPECT_TRUE(logs_.isEmpty());
    ASSERT_EQ(arquivosDa(pasta_), QStringList{QStringLiteral("NFEMUNIMATRIZ1001-1002.txt")});
    const ResultadoRps escritor = rpsDoEscritor(referencia_, 1001, 1002);
    // Without this check the form's file could be compared with the result of a failed reference
    // run.
    ASSERT_FALSE(escritor.erro);
    const QByteArray gravado = lerArquivo(f->handBack().arquivo);
    EXPECT_EQ(gravado, lerArquivo(escritor.arquivo));
    EXPECT_EQ(gravado.count("\r\n"), 4);  // header, two details, trailer
}

TEST_F(TextFileFormsTest, MunicipalFormTakesNameAndWithholdingModeFromTheConfiguration)
{
    nota(1, 1001);
    item(1, 10001, 10, "S", "100.00");  // withheld at source; client and company withhold
    struct Caso {
        const char* razao;
        const char* modo;
        const char* arquivo;
        char retido;  // the detail's withheld character
    };
    const Caso casos[] = {{"MATRIZ", "3", "NFEMUNIMATRIZ1001-1001.txt", '1'},
                          {"   ", "3", "NFEMUNIKV1001-1001.txt", '1'},  // a blank legal name: the short name
                          {"MATRIZ", "9", "NFEMUNIMATRIZ1001-1001.txt", '2'}};
    for (const Caso& c : casos) {
        // A fresh folder for each case: two of them expect the same file name, and the check below
        // wants exactly one file.
        QTemporaryDir pasta;
        // The configuration is set before the form is made, so the case holds whether the form
        // reads it on opening or on the click.
        configuracaoEmpresa().EM_RAZAO = QString::fromLatin1(c.razao);
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_RETENCAOIMPFONTE"), QString::fromLatin1(c.modo));
        auto f = formMunicipal(pasta);
        clicar(*f, "btnGerarRPS");
        ASSERT_EQ(arquivosDa(pasta), QStringList{QString::fromLatin1(c.arquivo)}) << c.razao << c.modo;
        EXPECT_EQ(lerArquivo(f->handBack().arquivo).split('\n')[1].at(71), c.retido) << c.modo;
    }
}

TEST_F(TextFileFormsTest, MunicipalFormRefusalsAndTheLogWindow)
{
    // The invoice exists and is in range, so the failure below comes from its item and not from an
    // empty selection.
    nota(1, 1001);
    item(1, 10001, 11, "S", "10.00");  // a service without a municipal code
    auto f = formMunicipal(pasta_);

    // A blank end of the range: nothing runs.
    kv::test::control<QLineEdit>(*f, "mskNFF")->clear();
    clicar(*f, "btnGerarRPS");
    EXPECT_EQ(textosMostrados(), QStringList{QStringLiteral("Favor Preencher Intervalo!")});

    // No service code: the question, the log window under the city's heading, no file.
    kv::test::control<QLineEdit>(*f, "mskNFF")->setText(QStringLiteral("1001"));
    // Clearing lets count() cover the next run only. The answer is queued before the click because
    // the question appears during it.
    boxes_->clear();
    boxes_->reply(MessageButton::Yes);
    clicar(*f, "btnGerarRPS");
    // last() and its fields are read next, so a run without a message must stop here.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, QStringLiteral("KvMarlo"));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Question);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Erro na geração do Arquivo. Deseja visualizar o log?"));
    ASSERT_EQ(logs_.size(), 1);
    EXPECT_EQ(logs_[0].titulo, QStringLiteral("Log de Criação - NF-e Prefeitura de SAO PAULO"));
    EXPECT_EQ(logs_[0].linhas, QStringLiteral("Código de Serviço não encontrado;"));
    EXPECT_TRUE(arquivosDa(pasta_).isEmpty());

    // No service item in the range, the log declined; the next run's log is its own.
    kv::test::control<QLineEdit>(*f, "mskNFI")->setText(QStringLiteral("2000"));
    kv::test::control<QLineEdit>(*f, "mskNFF")->setText(QStringLiteral("2005"));
    boxes_->clear();
    boxes_->reply(MessageButton::No);
    clicar(*f, "btnGerarRPS");
    EXPECT_EQ(textosMostrados(), QStringList{QStringLiteral("Erro na geração do Arquivo. Deseja visualizar o log?")});
    // Still the one window from the run before: answering No opens none.
    EXPECT_EQ(logs_.size(), 1);
    EXPECT_EQ(f->ultimoResultado().log, QStringList{QStringLiteral("Não existem itens de serviço;")});
    EXPECT_TRUE(arquivosDa(pasta_).isEmpty());
    // A run that fails leaves no path to hand back, so the opener can tell it from a successful
    // one.
    EXPECT_TRUE(f->handBack().arquivo.isEmpty());

    // Another municipality: refused before any file.
    exec("update EMPRESAS set MU_CODIGOMUNICIPIO = 3304557");
    // The municipality was changed in the database while the form was open, and the refusal shows
    // that it is read on each run and not kept from the opening.
    boxes_->clear();
    clicar(*f, "btnGerarRPS");
    EXPECT_EQ(textosMostrados(), QStringList{QStringLiteral("Município Inválido!")});
    EXPECT_TRUE(arquivosDa(pasta_).isEmpty());
}

TEST_F(TextFileFormsTest, DelimitedItemWithoutCodeIsNamedInTheFormsOwnLog)
{
    // This code selects the layout with fields between bars and a decimal comma, where 100.00 is
    // written as |100,00|.
    exec("update EMPRESAS set MU_CODIGOMUNICIPIO = 3552809");
    nota(1, 1001);
    item(1, 10001, 10, "S", "100.00");
    // The second item has no service code. In the fixed-position file that stops the run; here it
    // only gives a warning.
    item(1, 10002, 11, "S", "99.00");
    auto f = formMunicipal(pasta_);
    clicar(*f, "btnGerarRPS");
    // Success is reported and the file is written even though the log below has a line, so the two
    // can occur together.
    EXPECT_EQ(textosMostrados(), QStringList{QStringLiteral("Arquivo Gerado com Êxito.")});
    auto* abas = kv::test::control<QTabWidget>(*f, "PageControl1");
    EXPECT_TRUE(abas->isTabVisible(abas->indexOf(kv::test::control<QWidget>(*f, "TabLog"))));
    EXPECT_EQ(kv::test::control<QPlainTextEdit>(*f, "mmLog")->toPlainText(),
              QStringLiteral("Nota Nº: 1001 com Item de serviço Nº 10002, não está com o Código do serviço preenchido."));
    const ResultadoRps escritor = rpsDoEscritor(referencia_, 1001, 1001);
    EXPECT_EQ(lerArquivo(f->handBack().arquivo), lerArquivo(escritor.arquivo));
    EXPECT_TRUE(lerArquivo(escritor.arquivo).contains("|100,00|"));
    // The tab is brought to the front only so that the picture shows the log.
    abas->setCurrentWidget(kv::test::control<QWidget>(*f, "TabLog"));
    kv::test::takeShot(*f, "TfrmGerarNFeMuni-log");
}

TEST_F(TextFileFormsTest, StateFormWritesTheWritersFilesAndOffersTheLogOfAnEmptyOne)
{
    nota(1, 501, "1", QDateTime(QDate(2024, 9, 12), QTime(8, 0)));  // changed after its issue
    // One good and one service on the same invoice, so the state files are written from a note
    // with both kinds of item.
    item(1, 1, 12, "P", "90.00");
    item(1, 10001, 10, "S", "200.00");
    TfrmGerarNFeEst f;
    f.applyRequest({501, QStringLiteral("M")});
    EXPECT_EQ(f.TipoNota, QStringLiteral("M"));
    f.show();
    auto* de = kv::test::control<QLineEdit>(f, "MaDataI");
    auto* ate = kv::test::control<QLineEdit>(f, "maDataF");
    // The range starts as today to today, so the test must type September to reach its invoice.
    EXPECT_EQ(de->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(ate->text(), de->text());
    de->setText(QStringLiteral("01/09/2024"));
    ate->setText(QStringLiteral("30/09/2024"));
    kv::test::control<QLineEdit>(f, "DirectoryListBox1")->setText(pasta_.path());
    kv::test::takeShot(f, "TfrmGerarNFeEst");

    // The answers are used in the order of the boxes: one for each of the two files written, then
    // Yes to the question about the cancelled notes.
    boxes_->reply(MessageButton::Ok);
    boxes_->reply(MessageButton::Ok);
    boxes_->reply(MessageButton::Yes);  // the cancelled file's question: show the log
    clicar(f, "btnGerarRPS");
    // The digits in the name are the end date as ddMMyy: 30/09/2024 gives 300924, where the start
    // date would have given 010924.
    const QString mod1 = QDir(pasta_.path()).filePath(QStringLiteral("MOD1300924.txt"));
    const QString mod1r = QDir(pasta_.path()).filePath(QStringLiteral("MOD1R300924.txt"));
    EXPECT_EQ(textosMostrados(),
              (QStringList{QStringLiteral("Arquivo [%1] Gerado com Êxito.").arg(mod1),
                           QStringLiteral("Arquivo [%1] Gerado com Êxito.").arg(mod1r),
                           QStringLiteral("Não há Notas canceladas no período informado. Deseja visualizar o log?")}));
    EXPECT_EQ(boxes_->last().caption, QStringLiteral("KvMarlo"));
    // Only the third file was empty, so one log window with a single line is expected.
    ASSERT_EQ(logs_.size(), 1);
    EXPECT_EQ(logs_[0].titulo, QStringLiteral("Log de Criação - NF-e Estado de São Paulo"));
    EXPECT_EQ(logs_[0].linhas, QStringLiteral("Intervalo sem notas geradas."));
    EXPECT_EQ(f.result(), QDialog::Accepted);  // one run and the form closes
    EXPECT_FALSE(f.isVisible());

    ArquivosRedf::Parametros p;
    p.empresa = QStringLiteral("0001");
    p.pasta = referencia_.path();
    p.inicio = QDate(2024, 9, 1);
    p.fim = QDate(2024, 9, 30);
    QStringList log;
    // The writer runs for the same company and dates as the form. Its list is in the form's order,
    // so index 0 is the MOD1 file and index 1 the MOD1R file.
    const QVector<ArquivoRedf> escritor = ArquivosRedf::gerar(p, log);
    // The cancelled file had no notes and must leave nothing on disk, not even an empty file.
    ASSERT_EQ(arquivosDa(pasta_), (QStringList{QStringLiteral("MOD1300924.txt"), QStringLiteral("MOD1R300924.txt")}));
    EXPECT_EQ(f.handBack().arquivos, (QStringList{mod1, mod1r}));
    for (int i = 0; i < 2; ++i) {
        const QByteArray gravado = lerArquivo(f.handBack().arquivos[i]);
        EXPECT_EQ(gravado, lerArquivo(escritor[i].arquivo)) << i;
        // These three bytes are the UTF-8 byte order mark, expected once at the very start of each
        // file.
        EXPECT_TRUE(gravado.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(gravado.contains("|501|")) << i;
    }
}

TEST_F(TextFileFormsTest, StateFormRefusals)
{
    nota(1, 501);
    // No request is applied, so the form must also work with nothing but the values typed into it.
    TfrmGerarNFeEst f;
    f.show();
    kv::test::control<QLineEdit>(f, "DirectoryListBox1")->setText(pasta_.path());
    auto* de = kv::test::control<QLineEdit>(f, "MaDataI");
    auto* ate = kv::test::control<QLineEdit>(f, "maDataF");

    // No start date: nothing runs and the form stays.
    de->clear();
    clicar(f, "btnGerarRPS");
    EXPECT_EQ(textosMostrados(), QStringList{QStringLiteral("Favor Preencher Intervalo!")});
    EXPECT_TRUE(f.isVisible());

    // Start after end: three questions; the second shows the run's log, which holds both empty files.
    de->setText(QStringLiteral("30/09/2024"));
    // The reversed range is not refused as such. It matches no invoice, so each of the three files
    // reports itself empty in turn.
    ate->setText(QStringLiteral("01/09/2024"));
    boxes_->clear();
    boxes_->reply(MessageButton::No);
    // Yes goes to the second question only, which fixes the moment at which the log is looked at.
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::No);
    clicar(f, "btnGerarRPS");
    EXPECT_EQ(textosMostrados(),
              (QStringList{QStringLiteral("Erro na geração do Arquivo. Deseja visualizar o log?"),
                           QStringLiteral("Não há Notas Alteradas no período informado. Deseja visualizar o log?"),
                           QStringLiteral("Não há Notas canceladas no período informado. Deseja visualizar o log?")}));
    ASSERT_EQ(logs_.size(), 1);
    // Two lines show that the log grows file by file within one run: the first and second files
    // have reported, the third has not. A log opened after the whole run would hold three lines.
    EXPECT_EQ(logs_[0].linhas, QStringLiteral("Intervalo sem notas geradas.\nIntervalo sem notas geradas."));
    EXPECT_TRUE(arquivosDa(pasta_).isEmpty());
    EXPECT_TRUE(f.handBack().arquivos.isEmpty());
}

TEST_F(TextFileFormsTest, StateFormStopsAtAFileThatFailsAndStaysOpen)
{
    // A nature whose CFOP does not start with a digit stops the first file.
    exec("update NATUREZAOPE set NO_CODIGO = 'X102'");
    // The invoice lies within the dates typed below; without it the first file would be empty and
    // the bad code would never be reached.
    nota(1, 501);
    TfrmGerarNFeEst f;
    f.show();
    kv::test::control<QLineEdit>(f, "DirectoryListBox1")->setText(pasta_.path());
    kv::test::control<QLineEdit>(f, "MaDataI")->setText(QStringLiteral("01/09/2024"));
    kv::test::control<QLineEdit>(f, "maDataF")->setText(QStringLiteral("30/09/2024"));
    clicar(f, "btnGerarRPS");
    // One box in all: the error ends the run, so the questions about the two later files do not
    // follow.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    // The form closes only after a run that gets through its files; here it stays open so that the
    // user can correct the data and try again.
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.ultimosArquivos().isEmpty());  // the files after it were not written
    EXPECT_TRUE(arquivosDa(pasta_).isEmpty());

    // A date that does not exist is refused before any file.
    kv::test::control<QLineEdit>(f, "maDataF")->setText(QStringLiteral("31/02/2024"));
    // The nature is still 'X102', so a run that reached the files would show the earlier error.
    // The date message alone proves that dates are checked first.
    boxes_->clear();
    clicar(f, "btnGerarRPS");
    EXPECT_EQ(textosMostrados(), QStringList{QStringLiteral("'31/02/2024' não é uma data válida.")});
}

TEST_F(TextFileFormsTest, LogWindowShowsTheLinesUnderItsHeading)
{
    TfrmLogNFE janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Log de Criação de Arquivo"));
    // The heading defaults to the state text, and a request replaces it, as the municipal form
    // does with its city.
    EXPECT_EQ(janela.Label4->text(), QStringLiteral("Log de Criação - NF-e Estado de São Paulo"));
    janela.applyRequest({{QStringLiteral("Não existem itens de serviço;"), QStringLiteral("Código de Serviço não encontrado;")},
                         QStringLiteral("Log de Criação - NF-e Prefeitura de SAO PAULO")});
    EXPECT_EQ(janela.Label4->text(), QStringLiteral("Log de Criação - NF-e Prefeitura de SAO PAULO"));
    // Lines are joined with a line break between them and none at the end.
    EXPECT_EQ(janela.Memo1->toPlainText(),
              QStringLiteral("Não existem itens de serviço;\nCódigo de Serviço não encontrado;"));
    EXPECT_TRUE(janela.Memo1->isReadOnly());
    kv::test::takeShot(janela, "TfrmLogNFE");
    clicar(janela, "btnFechar");
    // Closing counts as accepting, the same result the fixture's driver returns in place of this
    // window.
    EXPECT_EQ(janela.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace kv::nfe::test
