/*
 * Tests the forms that deal with a bank's answer: reading a return file, printing its occurrences,
 * cancelling titles already sent, and the bordero made from the remittance form. The tests build
 * small fixed-width files line by line, store titles under the keys those lines name, and call the
 * forms' own click methods. Dialogs and report outputs are replaced by hooks, which must be in
 * place before the click; reports reach the checks as text taken from their PDF. Settlement is
 * judged by the database, above all TI_BAIXADO, and messages by the recorded boxes. Two tests open
 * forms by class name through the register, one of them closing each modal form from a timer.
 */
#include "RetornoFixture.h"

#include "finance/bankfiles/RelBordero.h"
#include "finance/bankfiles/forms/BankfilesForms.h"
#include "finance/bankfiles/forms/TFrmCancelaRemessaTitPagar.h"
#include "finance/bankfiles/forms/TFrmRelOcorrenciasTitPagar.h"
#include "finance/bankfiles/forms/TFrmRemessaTitPagar.h"
#include "finance/bankfiles/forms/TFrmRetornoTitPagar.h"
#include "support/FormDriving.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

// One payment line of bank 341 for 100.00, written as fifteen digits of cents from position 153.
// The title's key stands at 183 and the two-letter status at 231, so status "BD" fills positions
// 231 and 232.
QString j341ComStatus(int seq, int titulo, const QString& status)
{
    return linhaFixa({{1, "341"}, {4, "0001"}, {8, "3"}, {9, n(seq, 5)}, {14, "J"}, {62, a("PAPELARIA CENTRAL", 30)},
                      {145, "18122026"}, {153, "000000000010000"}, {183, a(QString::number(titulo), 20)},
                      {231, status}});
}
// The same kind of line for the other banks. Occurrence codes stand in pairs from position 231, so
// "BD00ZZ" is three of them, and numeroBanco at 203 is the number the bank gave the payment. When
// that is left out, an empty text is written, which leaves the blanks as they are.
QString jCnabDoBanco(const QString& banco, int titulo, const QString& codigos,
                     const QString& numeroBanco = {})
{
    return linhaFixa({{1, banco}, {8, "3"}, {14, "J"}, {62, a("FORNECEDOR J", 30)}, {100, "000000000010000"},
                      {145, "17122026"}, {153, "000000000010000"}, {183, a(QString::number(titulo), 20)},
                      {203, numeroBanco}, {231, codigos}});
}

class RetornoFormsTest : public RetornoFixture {
protected:
    void TearDown() override
    {
        // The preview is removed before the base class takes down what the test stood on.
        if (auto* preview = ui::TFrmQckrptPreview::instancia())
            delete preview;
        RetornoFixture::TearDown();
    }
    QStringList textos() const
    {
        QStringList l;
        for (const MessageRequest& m : boxes_->shown())
            l << m.text;
        return l;
    }
    // An empty cell may have no item at all; it reads as an empty text instead of a null pointer.
    static QString celula(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }
    // The remittance form with three titles of one type on the 033 account.
    std::unique_ptr<TFrmRemessaTitPagar> remessa(const QStringList& tipos = {"0001", "0001", "0001"})
    {
        // Titles are numbered from 1 and worth 10.00 each, so the default three make a bordero of
        // 30.00. The form comes back ready for btnGerarBorderoClick, with account, type, payment
        // date and output hook set.
        auto f = std::make_unique<TFrmRemessaTitPagar>();
        RemessaPagarRequest r;
        for (int i = 0; i < tipos.size(); ++i) {
            // The last digit of the 25-digit field is the title's own number, so no two titles
            // share a boleto line.
            TituloRemessa t = titulo(i + 1, 2, linhaBoleto("033", z(24) + QString::number(i + 1), "1", "1000",
                                                           "0000001000"),
                                     "10.00");
            // The type is set twice, as a code in the request and as a key in the database, and
            // the two must agree: code 0001 is key 7 and code 0002 is key 8 in TIPOS.
            t.TP_CODIGO = tipos[i];
            exec(QStringLiteral("UPDATE FORTITULOS SET TP_REGISTRO = %1 WHERE TI_REGISTRO = %2")
                     .arg(tipos[i] == "0001" ? 7 : 8)
                     .arg(i + 1));
            r.titulos << t;
        }
        f->applyRequest(r);
        kv::test::typeInto(f->edtConta, "10");
        f->CarregarConta();
        f->edTipo->setText("0001");
        f->edtDataPagtoBordero->setText("20/12/2026");
        // Keeps the bordero as text instead of showing it. The hook holds the test object, so the
        // form must not outlive the test.
        f->mostrarBordero = [this](const ui::ReportDocument& d) { bordero_ = textoPdf(d); };
        return f;
    }
    // Text of the last bordero printed; empty as long as none was.
    QString bordero_;
};

TEST_F(RetornoFormsTest, ReturnFormListsBank341AndSettlesThePaidRow)
{
    tituloPagar(11, "100.00");
    tituloPagar(12, "100.00");
    tituloPagar(13, "100.00");
    TFrmRetornoTitPagar f;
    EXPECT_EQ(f.windowTitle(), "Leitura de arquivo retorno");
    EXPECT_FALSE(f.btnProcessar->isEnabled());
    EXPECT_FALSE(f.Panel3->isEnabled());
    // The panel's height tells which layout the form chose: 49 for a plain grid file, 70 for a
    // bank without a grid and 155 when a row has occurrences to list.
    EXPECT_EQ(f.Panel1->property("altura").toInt(), 49);
    // A header and three payments with different statuses: 00 is the one that settles, while BD
    // and RJ leave their titles open.
    const QString caminho =
        arquivo("RET3410000077.RET", {linhaFixa({{1, "341"}}), j341ComStatus(1, 11, "00"),
                                      j341ComStatus(2, 12, "BD"), j341ComStatus(3, 13, "RJ")});
    f.escolherArquivo = [&] { return caminho; };
    f.edtArquivoAltBtnClick();
    EXPECT_TRUE(f.btnProcessar->isEnabled());
    ASSERT_EQ(f.DBGrid1->rowCount(), 3);
    EXPECT_EQ(celula(f.DBGrid1, 0, 0), "11");
    EXPECT_EQ(celula(f.DBGrid1, 0, 4), "100,00");
    // The blank at the end belongs to the text the form shows, and the comparison is exact.
    EXPECT_EQ(celula(f.DBGrid1, 1, 6), "AGENDADO ");
    EXPECT_EQ(f.corDaLinha(0), QColor(170, 222, 160));
    EXPECT_EQ(f.corDaLinha(1), QColor(255, 255, 204));
    EXPECT_EQ(f.corDaLinha(2), QColor(243, 179, 139));
    // The first title's account, found by its key: the box shows its code.
    EXPECT_EQ(f.edtConta->text(), "99");
    // Key 45 belongs to the account with code 99; the box shows the code while the form works with
    // the key.
    EXPECT_EQ(f.contaRegistro(), 45);
    // The account comes from the titles in the file, so the panel that lets the user choose one
    // stays closed for this bank.
    EXPECT_FALSE(f.Panel3->isEnabled());

    f.btnProcessarClick();
    EXPECT_EQ(coluna(11, "TI_BAIXADO"), "S");
    EXPECT_EQ(coluna(12, "TI_BAIXADO"), "N");
    EXPECT_EQ(coluna(13, "TI_BAIXADO"), "N");
    f.btnProcessarClick();  // twice: nothing settled again
    // Type 7 moves the bank, so the settlement made one BANCOMOV row, and the second click added
    // none.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BANCOMOV").toInt(), 1);
    EXPECT_TRUE(textos().isEmpty()) << textos().join('\n').toStdString();

    // A dialog cancelled leaves the grid empty and the rest as it was.
    f.escolherArquivo = [] { return QString(); };
    f.edtArquivoAltBtnClick();
    EXPECT_EQ(f.DBGrid1->rowCount(), 0);
    EXPECT_EQ(f.edtArquivo->text(), caminho);
    // The path of the earlier file is still in the box, and processing stays possible.
    EXPECT_TRUE(f.btnProcessar->isEnabled());
}

// A grid file's partial payment and refusal are told in boxes: the file has
// no report of its own.
TEST_F(RetornoFormsTest, ReturnFormTellsAPartialPaymentAndARefusal)
{
    tituloPagar(11, "200.00");  // the line pays 100,00
    tituloPagar(12, "100.00");
    QString zero = j341ComStatus(2, 12, "00");
    // Position 153 of the layout is index 152 here; the paid amount becomes zero while the status
    // still says 00.
    zero.replace(152, 15, "000000000000000");
    TFrmRetornoTitPagar f;
    const QString caminho = arquivo("RET3410000078.RET", {linhaFixa({{1, "341"}}), j341ComStatus(1, 11, "00"), zero});
    f.escolherArquivo = [&] { return caminho; };
    f.edtArquivoAltBtnClick();
    f.btnProcessarClick();
    // The rest of a partial payment becomes a new title, which points to the old one through
    // TI_ORIGEM; its key is not known beforehand.
    const int saldo = scalar("SELECT TI_REGISTRO FROM FORTITULOS WHERE TI_ORIGEM = 11").toInt();
    // One box for each case: 200,00 less the 100,00 paid leaves 100,00 on the new title, and a
    // payment of zero settles nothing.
    EXPECT_EQ(textos(), (QStringList{
                            QStringLiteral("Baixa parcial do título 11: pago 100,00 de 200,00, saldo 100,00 no título %1.")
                                .arg(saldo),
                            "Título 12 não baixado: o banco pagou 0,00."}));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    // The original title counts as settled although only half was paid, because the new title
    // carries the balance.
    EXPECT_EQ(coluna(11, "TI_BAIXADO"), "S");
    EXPECT_EQ(coluna(12, "TI_BAIXADO"), "N");
}

TEST_F(RetornoFormsTest, ReturnFormShowsTheFiveBank237Occurrences)
{
    // Account key 55 is the one of bank 237; its code, 98, is what the account box shows at the
    // end.
    tituloPagar(21, "150.25", 55);
    tituloPagar(22, "150.25", 55);
    TFrmRetornoTitPagar f;
    // Lines of 500 positions, with the title's key in sixteen digits at 120. The occurrence codes
    // start at 279, two characters each: "BW  FA" is BW, an empty place and FA. The second title
    // has no code at all.
    f.AbrirArquivo(arquivo("PG1612.RET", {linhaFixa({{1, "0"}, {66, "20"}, {106, "3"}}, 500),
                                          linhaFixa({{1, "1"}, {120, n(21, 16)}, {166, "20261218"},
                                                     {205, "000000000015025"}, {279, "BW  FA"}},
                                                    500),
                                          linhaFixa({{1, "1"}, {120, n(22, 16)}, {166, "20261218"},
                                                     {205, "000000000015025"}},
                                                    500)}));
    ASSERT_EQ(f.DBGrid1->rowCount(), 2);
    // Choosing a row fills the panel above the grid, so the row must be current before the labels
    // are read.
    f.DBGrid1->setCurrentCell(0, 0);
    EXPECT_EQ(f.Panel1->property("altura").toInt(), 155);
    EXPECT_EQ(f.lblMsgOcorr01->text(), "Ocorrência 01");
    EXPECT_EQ(f.sttMensagem->text(), "BW-Pagamento efetuado");
    // The blank pair keeps its place as a dash, and FA therefore lands in the next field instead
    // of moving up.
    EXPECT_EQ(f.sttOcorrencia[0]->text(), "-");
    EXPECT_EQ(f.sttOcorrencia[1]->text(), "FA-Código de origem inválido");
    f.DBGrid1->setCurrentCell(1, 0);
    // With no codes in the row the panel goes back to its small height and its plain label.
    EXPECT_EQ(f.Panel1->property("altura").toInt(), 49);
    EXPECT_EQ(f.lblMsgOcorr01->text(), "Mensagem");
    EXPECT_EQ(f.sttMensagem->text(), "");
    EXPECT_EQ(f.edtConta->text(), "98");
}

TEST_F(RetornoFormsTest, ReturnFormPrintsAnotherBanksOccurrencesPerRun)
{
    tituloPagar(31, "100.00");
    tituloPagar(32, "100.00");
    TFrmRetornoTitPagar f;
    QStringList relatorios;
    f.mostrarRelatorio = [&](const ui::ReportDocument& d) { relatorios << textoPdf(d); };
    // Position 143 of the header tells the direction: the forms take "2" as a return file, and the
    // "1" used further down is refused.
    f.AbrirArquivo(
        arquivo("RET033A.TXT", {linhaFixa({{1, "033"}, {143, "2"}}), jCnabDoBanco("033", 31, "00")}));
    EXPECT_EQ(f.Panel1->property("altura").toInt(), 70);
    // Without a grid the form does not take the account from the titles, so the user has to choose
    // it here.
    EXPECT_TRUE(f.Panel3->isEnabled());
    EXPECT_EQ(f.sttMensagem->text(), "Os títulos só aparecerão na Grid para os bancos Itaú e Bradesco.");
    EXPECT_EQ(f.DBGrid1->rowCount(), 0);
    kv::test::typeInto(f.edtConta, "20");
    f.CarregarConta();
    EXPECT_EQ(f.contaRegistro(), 20);
    f.btnProcessarClick();
    EXPECT_EQ(coluna(31, "TI_BAIXADO"), "S");
    // The title was stored on account 45; settling it moves it to the account chosen on the form.
    EXPECT_EQ(coluna(31, "CT_REGISTRO"), "20");
    f.AbrirArquivo(
        arquivo("RET033B.TXT", {linhaFixa({{1, "033"}, {143, "2"}}), jCnabDoBanco("033", 32, "BD")}));
    f.btnProcessarClick();
    // One report per run, checked fatally because both are indexed below.
    ASSERT_EQ(relatorios.size(), 2);
    EXPECT_TRUE(relatorios[0].contains("Crédito ou Débito Efetuado")) << relatorios[0].toStdString();
    EXPECT_TRUE(relatorios[1].contains("Confirmação de Pagamento Agendado")) << relatorios[1].toStdString();
    // The second report holds only its own file's occurrence; nothing is carried over from the
    // first run.
    EXPECT_FALSE(relatorios[1].contains("Crédito ou Débito Efetuado")) << relatorios[1].toStdString();
    EXPECT_TRUE(relatorios[1].contains("Retorno de Arquivo"));

    f.AbrirArquivo(arquivo("REM033.TXT", {linhaFixa({{1, "033"}, {143, "1"}})}));
    f.btnProcessarClick();
    EXPECT_EQ(boxes_->last().text, "O arquivo selecionado não é um arquivo retorno.");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    // The refused file brought a warning and no third report.
    EXPECT_EQ(relatorios.size(), 2);

    f.AbrirArquivo(home() + "/nada.RET");
    EXPECT_EQ(boxes_->last().text, "O arquivo informado não existe.");
    // Opening a path that does not exist also takes away the possibility to process.
    EXPECT_FALSE(f.btnProcessar->isEnabled());
    kv::test::typeInto(f.edtConta, "555");
    f.CarregarConta();
    EXPECT_EQ(boxes_->last().text, "Conta não cadastrada.");
    // An unknown code drops account 20, which was loaded before, and leaves key 0.
    EXPECT_EQ(f.contaRegistro(), 0);
}

TEST_F(RetornoFormsTest, OccurrenceReportForm)
{
    titulo(1, 2, {}, "10.00");
    TFrmRelOcorrenciasTitPagar f;
    EXPECT_EQ(f.windowTitle(), "Relatório de Ocorrências");
    EXPECT_EQ(f.size(), QSize(424, 121));
    QString impresso;
    f.mostrarRelatorio = [&](const ui::ReportDocument& d) { impresso = textoPdf(d); };
    // Only a first and a last line, record types 0 and 9 at position 8, so there is no occurrence
    // to print and the button stays off.
    f.AbrirArquivo(arquivo("RET1.TXT", {linhaFixa({{8, "0"}}), linhaFixa({{8, "9"}})}));
    EXPECT_FALSE(f.btnGerar->isEnabled());
    // The same title comes twice, once with a known code and once with ZZ, which the report prints
    // as not registered instead of leaving the line out.
    f.AbrirArquivo(arquivo("RET2.TXT", {jCnabDoBanco("001", 1, "BD"), jCnabDoBanco("001", 1, "ZZ")}));
    EXPECT_TRUE(f.btnGerar->isEnabled());
    f.btnGerarClick();
    EXPECT_TRUE(impresso.contains("Ocorrencia não cadastrada.")) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains("Arquivo Retorno : RET2.TXT")) << impresso.toStdString();
    f.AbrirArquivo(home() + "/nada.TXT");
    EXPECT_EQ(boxes_->last().caption, "KVvMarlo");
    EXPECT_EQ(boxes_->last().text, "O arquivo informado não existe.");
    // The button had been enabled by the previous file; a missing one disables it again.
    EXPECT_FALSE(f.btnGerar->isEnabled());
}

TEST_F(RetornoFormsTest, CancellationFormWritesBank001WithTheTypedNumber)
{
    // Both boletos are sent through bank 001, though the second belongs to bank 341. The values
    // differ so that the report shows which title was cancelled.
    titulo(1, 2, linhaBoleto("001", z(24) + "1", "5", "1000", "0000001000"), "10.00");
    titulo(2, 2, linhaBoleto("341", z(24) + "2", "5", "1000", "0000001000"), "20.00");
    TFrmCancelaRemessaTitPagar f;
    EXPECT_EQ(f.windowTitle(), "Gerar Arquivo de Cancelamento");
    // The request carries the account's key, 20, and the number of its bank, 1.
    f.applyRequest({20, 1});
    EXPECT_FALSE(f.btnGerar->isEnabled());
    // BB1 and BB2 are the numbers the bank gave the two payments, written at position 203.
    const QString retorno =
        arquivo("RET001.TXT", {jCnabDoBanco("001", 1, "00", "BB1"), jCnabDoBanco("001", 2, "00", "BB2")});
    f.escolherArquivo = [&] { return retorno; };
    f.edtArquivoAltBtnClick();
    ASSERT_EQ(f.DBGrid1->rowCount(), 2);
    EXPECT_TRUE(f.btnGerar->isEnabled());
    EXPECT_EQ(f.corDaMarca(0), QColor(0, 160, 0));
    EXPECT_EQ(f.SpEdVias->value(), 1);
    EXPECT_TRUE(f.CBPreview->isChecked());

    f.btnGerarClick();
    // Rows start unmarked, with a green mark, and a run without a marked row stops before any
    // question.
    EXPECT_EQ(boxes_->last().text, "Nenhum título selecionado para cancelamento.");
    f.DBGrid1CellClick(0);
    // The click marks the row for cancellation and turns its mark red.
    EXPECT_EQ(f.corDaMarca(0), QColor(220, 0, 0));

    QStringList oferecidos, sugeridos;
    QString salvar;
    QString relatorio, pagina;
    int vias = 0;
    f.pedirNumero = [&](const QString& padrao) -> std::optional<QString> {
        oferecidos << padrao;
        // The blanks around the typed number are deliberate: the file is expected to hold 000012.
        return QStringLiteral(" 12 ");
    };
    f.escolherArquivoSalvar = [&](const QString& sugerido) {
        sugeridos << sugerido;
        // Taken by reference, so the test can first cancel with an empty path and later let the
        // same hook save.
        return salvar;
    };
    f.relogio = [this] { return relogio(); };
    // Keeps the report in two forms: pdftotext's reading for most texts, and the page's own text
    // for those with double blanks.
    f.saidaRelatorio = [&](const ui::ReportDocument& d, int v, bool) {
        relatorio = textoPdf(d);
        pagina = d.pageText(0);
        vias = v;
    };
    // The save dialog cancelled: no file, the number stays, no report.
    f.btnGerarClick();
    // The typed 12 does not survive the cancelled save: the bank still holds 7.
    EXPECT_EQ(oferecidos, QStringList{"7"});
    EXPECT_EQ(sugeridos, QStringList{"C202612160930"});
    EXPECT_EQ(numeroArquivo(1), 7);
    EXPECT_TRUE(relatorio.isEmpty());

    salvar = home() + "/C202612160930.txt";
    f.SpEdVias->setValue(2);
    f.btnGerarClick();
    QFile gravado(salvar);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = gravado.readAll().split('\n');
    gravado.close();
    QFile::remove(salvar);
    // Index 157 is position 158, where the file number stands in six digits.
    EXPECT_EQ(linhas[0].mid(157, 6), "000012");
    EXPECT_EQ(linhas.size(), 6);  // one batch of one title, and the last line end
    // The next number follows the typed one, 12 + 1 = 13, and not the 7 that was offered.
    EXPECT_EQ(numeroArquivo(1), 13);
    EXPECT_EQ(f.handBack().numeroArquivo, 12);
    EXPECT_EQ(vias, 2);
    for (const char* esperado : {"Arquivo de Retorno : RET001.TXT", "Sequencial Arquivo: 000007", "Uauário :",
                                 "PAPELARIA CENTRAL", "20/12/2026", "10,00"})
        EXPECT_TRUE(relatorio.contains(QString::fromUtf8(esperado))) << esperado << "\n" << relatorio.toStdString();
    // Texts with two blanks inside, as the page holds them.
    for (const char* esperado : {"Títulos  Cancelados", "CÓDIGO  BARRAS"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pagina.toStdString();
    // Title 2, worth 20,00, was never marked, so it must not appear.
    EXPECT_FALSE(relatorio.contains("20,00"));
}

TEST_F(RetornoFormsTest, BorderoOfOneTypeIsNumberedWithoutAQuestion)
{
    auto f = remessa();
    f->btnGerarBorderoClick();
    EXPECT_TRUE(textos().isEmpty()) << textos().join('\n').toStdString();
    // The code joins the type, 0001, to a six-digit count: 0001 and 000001 give 0001000001. The
    // next bordero over the same titles overwrites it with 0001000002.
    for (int t : {1, 2, 3})
        EXPECT_EQ(coluna(t, "CODBORDERO"), "0001000001") << t;
    // pdftotext's spacing between a label and its value follows the font's metrics.
    EXPECT_TRUE(bordero_.simplified().contains("BORDERO : 0001000001")) << bordero_.toStdString();
    EXPECT_TRUE(bordero_.contains("CONTA MOVIMENTO NO DIA 20/12/2026 PELO VALOR ACIMA TOTALIZADO."));
    // Three titles of 10.00 make 30.00, printed in words; the comparison ignores upper and lower
    // case.
    EXPECT_TRUE(bordero_.contains("TRINTA REAIS", Qt::CaseInsensitive)) << bordero_.toStdString();
    f->cbModelo->setCurrentIndex(1);
    f->btnGerarBorderoClick();
    EXPECT_EQ(coluna(1, "CODBORDERO"), "0001000002");
    EXPECT_TRUE(bordero_.contains("NUM.: 0001000002 NO DIA 20/12/2026")) << bordero_.toStdString();

    f->edtDataPagtoBordero->setText("31/02/2026");
    f->btnGerarBorderoClick();
    EXPECT_EQ(boxes_->last().text, "Data Inválida.");
    // The date is checked before a number is drawn, so the titles keep the code of the second
    // bordero.
    EXPECT_EQ(coluna(1, "CODBORDERO"), "0001000002");
}

TEST_F(RetornoFormsTest, BorderoOfTwoTypesAsksFirst)
{
    auto f = remessa({"0001", "0002", "0001"});
    // The answer has to be prepared before the click, since the question is asked and answered
    // inside it.
    boxes_->reply(MessageButton::No);
    f->btnGerarBorderoClick();
    EXPECT_EQ(boxes_->last().text, "Existem Tipos de Pagamentos diferentes no Bordero. Deseja continuar?");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Question);
    EXPECT_TRUE(bordero_.isEmpty());
    // A refusal leaves no code on the titles, and it uses up no number either: the run after Yes
    // still begins at 000001.
    for (int t : {1, 2, 3})
        EXPECT_EQ(coluna(t, "CODBORDERO"), "") << t;
    boxes_->reply(MessageButton::Yes);
    f->btnGerarBorderoClick();
    // The title of type 0002 gets the same code as the others, built on the type in edTipo and not
    // on its own.
    for (int t : {1, 2, 3})
        EXPECT_EQ(coluna(t, "CODBORDERO"), "0001000001") << t;
}

TEST_F(RetornoFormsTest, RegisteredUnderTheirClassNames)
{
    installBankfilesForms();
    for (const char* nome : {"TFrmRetornoTitPagar", "TFrmRelOcorrenciasTitPagar", "TFrmCancelaRemessaTitPagar"})
        EXPECT_NE(ui::RegisterForms::find(nome), nullptr) << nome;
    const ui::RegisterForms::Entry* cancela = ui::RegisterForms::find("TFrmCancelaRemessaTitPagar");
    ASSERT_TRUE(cancela->entryPoint.has_value());
    EXPECT_TRUE(
        (cancela->entryPoint->types == ui::FormEntryTypes::of<CancelaRemessaRequest, CancelaRemessaResult>()));
    const ui::RegisterForms::Entry* retorno = ui::RegisterForms::find("TFrmRetornoTitPagar");
    // The entry point is optional in the register, so it is checked before it is followed.
    ASSERT_TRUE(retorno->entryPoint.has_value());
    EXPECT_TRUE((retorno->entryPoint->types == ui::FormEntryTypes::of<RetornoPagarRequest, RetornoPagarResult>()));
}

TEST_F(RetornoFormsTest, OpenedByClassNameWithTheirRequests)
{
    installBankfilesForms();
    // Each modal form is looked at as it opens, then closed.
    QString aberto;
    int conta = 0, banco = 0;
    auto fecharAoAbrir = [&] {
        // Opening a modal form blocks until it closes, so the look at it is queued first; the
        // timer fires inside the form's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            aberto = modal->metaObject()->className();
            // The cast gives null for the return form, so account and bank are read only from the
            // cancellation form.
            if (auto* c = qobject_cast<TFrmCancelaRemessaTitPagar*>(modal)) {
                conta = c->ContaRegistro;
                banco = c->CodigoBanco;
            }
            // Closing ends the modal loop and lets the call that opened the form return.
            modal->close();
        });
    };
    auto f = remessa();
    fecharAoAbrir();
    f->btnCancelaArquivoClick();
    EXPECT_EQ(aberto, "kv::finance::bankfiles::TFrmCancelaRemessaTitPagar");
    // The cancellation form receives the account and bank loaded on the remittance form, key 10
    // and bank 33.
    EXPECT_EQ(conta, 10);
    EXPECT_EQ(banco, 33);

    // The timer fires once, so it is set again for each form.
    fecharAoAbrir();
    // The result is present even though the form was only opened and closed.
    EXPECT_TRUE((ui::openForm<RetornoPagarRequest, RetornoPagarResult>(nullptr, "TFrmRetornoTitPagar", {})));
    EXPECT_EQ(aberto, "kv::finance::bankfiles::TFrmRetornoTitPagar");
}

TEST_F(RetornoFormsTest, Screenshots)
{
    tituloPagar(11, "100.00");
    tituloPagar(12, "250.00");
    tituloPagar(13, "75.10");
    TFrmRetornoTitPagar retorno;
    retorno.AbrirArquivo(
        arquivo("RET3410000078.RET", {linhaFixa({{1, "341"}}), j341ComStatus(1, 11, "00"),
                                      j341ComStatus(2, 12, "BD"), j341ComStatus(3, 13, "RJ")}));
    // Without a folder for the pictures the test ends here, before any of the later files are
    // built.
    if (!kv::test::takeShot(retorno, "retorno-titulos-pagar"))
        GTEST_SKIP() << "KV_SHOTS not set";
    TFrmRetornoTitPagar generico;
    generico.AbrirArquivo(
        arquivo("RET033C.TXT", {linhaFixa({{1, "033"}, {143, "2"}}), jCnabDoBanco("033", 11, "00")}));
    kv::test::takeShot(generico, "retorno-titulos-pagar-outro-banco");
    TFrmRetornoTitPagar bradesco;
    // Stored on account 55, the one of bank 237; key 21 is the one the file below names.
    tituloPagar(21, "150.25", 55);
    bradesco.AbrirArquivo(arquivo("PG1612.RET", {linhaFixa({{1, "0"}, {66, "20"}, {106, "3"}}, 500),
                                                 linhaFixa({{1, "1"}, {18, "PAPELARIA CENTRAL"}, {120, n(21, 16)},
                                                            {166, "20261218"}, {205, "000000000015025"},
                                                            {279, "BWFA"}},
                                                           500)}));
    kv::test::takeShot(bradesco, "retorno-titulos-pagar-237");

    TFrmRelOcorrenciasTitPagar ocorrencias;
    titulo(15, 1, {}, "1234.56");
    ocorrencias.AbrirArquivo(
        arquivo("RET2.TXT", {jCnabDoBanco("001", 11, "BD"), jCnabDoBanco("001", 15, "BD00ZZ"),
                             jCnabDoBanco("001", 11, "00")}));
    kv::test::takeShot(ocorrencias, "relatorio-ocorrencias");

    titulo(31, 2, linhaBoleto("033", z(24) + "1", "5", "1000", "0000001000"), "10.00");
    titulo(32, 2, linhaBoleto("341", z(24) + "2", "5", "1000", "0000001000"), "20.00");
    TFrmCancelaRemessaTitPagar cancela;
    cancela.applyRequest({10, 33});
    // The box is filled by hand because the list is loaded below without the file dialog that
    // would give it a path.
    cancela.edtArquivo->setText(home() + "/RET033.TXT");
    cancela.CarregarTitulosRetorno(
        arquivo("RET033.TXT", {jCnabDoBanco("033", 31, "00", "N1"), jCnabDoBanco("033", 32, "00", "N2")}));
    // Marks the second row, title 32, so the picture shows both mark colours and the later run has
    // a title to cancel.
    cancela.DBGrid1CellClick(1);
    kv::test::takeShot(cancela, "cancelamento-remessa");

    const QString pasta = qEnvironmentVariable("KV_SHOTS");
    // Draws the first page of a report on a white image, lying or upright as the page needs, and
    // saves it under KV_SHOTS.
    auto pagina = [&](const ui::ReportDocument& d, const QString& nome, bool paisagem) {
        QImage img(paisagem ? QSize(1650, 1275) : QSize(1240, 1754), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        d.render(0, p, QRectF(QPointF(0, 0), QSizeF(img.size())));
        p.end();
        EXPECT_TRUE(img.save(pasta + "/" + nome + ".png"));
    };
    // Each hook below overwrites this one document, so a page must be saved before the next click.
    ui::ReportDocument doc;
    ocorrencias.mostrarRelatorio = [&](const ui::ReportDocument& d) { doc = d; };
    ocorrencias.btnGerarClick();
    pagina(doc, "relatorio-ocorrencias-pagina", true);
    generico.mostrarRelatorio = [&](const ui::ReportDocument& d) { doc = d; };
    generico.btnProcessarClick();
    pagina(doc, "retorno-de-arquivo-pagina", true);
    cancela.saidaRelatorio = [&](const ui::ReportDocument& d, int, bool) { doc = d; };
    cancela.relogio = [this] { return relogio(); };
    const QString salvo = home() + "/C1.txt";
    // A path is always given, because a cancelled save prints no report and there would be no page
    // to draw.
    cancela.escolherArquivoSalvar = [&](const QString&) { return salvo; };
    cancela.btnGerarClick();
    QFile::remove(salvo);
    pagina(doc, "titulos-cancelados-pagina", true);

    // Adds titles 1 to 3, keys that none of the titles above use.
    auto f = remessa();
    // Replaces the hook that remessa had set, as the pictures need the document itself and not its
    // text.
    f->mostrarBordero = [&](const ui::ReportDocument& d) { doc = d; };
    f->btnGerarBorderoClick();
    pagina(doc, "bordero-modelo-01", false);
    // Index 1 is the second model; the same titles are printed again under a new number.
    f->cbModelo->setCurrentIndex(1);
    f->btnGerarBorderoClick();
    pagina(doc, "bordero-modelo-02", false);
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
