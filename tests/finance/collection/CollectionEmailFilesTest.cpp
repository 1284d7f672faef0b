/*
 * Tests the files behind collection by e-mail: which titles are selected, the boleto and invoice
 * PDFs made from them, the file names that lead back to a title, and the printed report and log.
 * The usual path is to insert contacts and titles, set the filter, open a selection, generate
 * files into the mail folder and read them back with command-line PDF and bar code tools. The
 * filter, log and folder are shared by the steps of a test, so a test that makes several runs
 * resets what it changed in between. The last test covers the settings held in common with the
 * boleto issue form.
 */
#include "CollectionEmailFixture.h"

#include "BoletoReading.h"
#include "finance/collection/OpcoesCobrancaEmail.h"
#include "finance/collection/RelBoletoFaturaEmail.h"
#include "finance/collection/RelLogEmail.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace kv::finance_collection::test {

namespace {

// Adds to the fixture the short cuts these tests share. The selections are opened anew from the
// current filter at each call, so changing the filter affects the next call and not a data set
// already open.
class CollectionEmailFilesTest : public CollectionEmailFixture {
protected:
    std::unique_ptr<db::DataSet> boletos() { return SelecaoCobrancaEmail::AbrirBoletos(filtro); }
    std::unique_ptr<db::DataSet> faturas() { return SelecaoCobrancaEmail::AbrirFaturas(filtro); }
    // Reads the title keys in row order, repeats included, and leaves the data set at its end. A
    // null data set gives an empty list just as one without rows does, so a test that must tell
    // them apart has to check the pointer itself.
    static QList<int> chaves(db::DataSet* q)
    {
        QList<int> l;
        if (!q)
            return l;
        for (q->first(); !q->eof(); q->next())
            l << int(q->field(QStringLiteral("TI_REGISTRO")).asInteger());
        return l;
    }
    QString pdfTexto(const QString& arquivo)
    {
        // Where pictures are asked for, the first page as it prints.
        const QString shots = qEnvironmentVariable("KV_SHOTS");
        // Extra output for a person to look at; the text is extracted in the same way whether or
        // not the variable is set.
        if (!shots.isEmpty())
            rodar("pdftoppm", {"-r", "60", "-png", "-f", "1", "-l", "1", "-singlefile", arquivo,
                               shots + "/" + QFileInfo(arquivo).completeBaseName()});
        // The layout option keeps columns on their line, which the report test needs to find the
        // fields of a row; the final dash sends the text to standard output.
        return rodar("pdftotext", {"-layout", arquivo, "-"});
    }
    // Files into a folder of their own.
    void gerar(bool comBoletos, bool comFaturas)
    {
        QDir().mkpath(pastaEmail());
        arquivos.pasta = pastaEmail();
        arquivos.log = &log;
        if (comBoletos) {
            auto b = boletos();
            ASSERT_TRUE(b);
            resultadoBoletos = arquivos.GerarBoletos(*b);
        }
        if (comFaturas) {
            auto f = faturas();
            ASSERT_TRUE(f);
            arquivos.GerarFaturas(*f);
        }
    }
    // Holds the result of the latest boleto run; a run with invoices only leaves it as it was.
    bool resultadoBoletos = true;
};

TEST_F(CollectionEmailFilesTest, SelectionsFollowTheirConditions)
{
    // The two flags differ between the first two contacts, yet both appear in both selections
    // below: one flag set is enough to be listed, and only a contact with neither is left out.
    contato(1, 1, QStringLiteral("a@pagador.com.br"), "S", "N");
    contato(1, 2, QStringLiteral("b@pagador.com.br"), "N", "S");
    contato(1, 3, QStringLiteral("c@pagador.com.br"), "N", "N");  // takes nothing: no row
    contato(2, 1, QStringLiteral("ana@lojadaana.com.br"), "S", "S");
    titulo(101, 1, 20, "000101", "0001", "N", QDate(2025, 3, 10));
    titulo(102, 1, 20, "000102", "0001", "S", QDate(2025, 3, 10));  // settled
    titulo(103, 1, 20, "000103", "0002", "N", QDate(2025, 3, 10));  // another company
    titulo(104, 1, 0, "000104", "0001", "N", QDate(2025, 3, 11));   // no account: no bank
    titulo(201, 2, 20, "000201", "0001", "N", QDate(2025, 3, 9));
    exec("UPDATE CLITITULOS SET TI_ENVIADOPOREMAIL = 'S' WHERE TI_REGISTRO = 201");

    // Two receiving contacts list each title twice; clients by name.
    EXPECT_EQ(chaves(boletos().get()), QList<int>({201, 101, 101}));
    // Invoices depend on neither settlement nor account, and with the company field empty they
    // come from every company.
    EXPECT_EQ(chaves(faturas().get()), QList<int>({201, 101, 101, 102, 102, 103, 103, 104, 104}));

    // The boletos are of the current company whatever the company field says.
    filtro.empresa = QStringLiteral("0002");
    EXPECT_EQ(chaves(boletos().get()), QList<int>({201, 101, 101}));
    EXPECT_EQ(chaves(faturas().get()), QList<int>({103, 103}));
    filtro.empresa.clear();

    // Only the end date: that one day.
    filtro.data = FiltroCobrancaEmail::Data::Vencimento;
    // The start date is still null here, so the end date stands for both ends and only title 104,
    // due on the 11th, remains.
    filtro.final_ = QDate(2025, 3, 11);
    EXPECT_EQ(chaves(faturas().get()), QList<int>({104, 104}));
    filtro.inicial = QDate(2025, 3, 9);
    filtro.final_ = QDate(2025, 3, 10);
    EXPECT_EQ(chaves(boletos().get()), QList<int>({201, 101, 101}));
    // Null dates take the period out of the filter; the later checks count on that.
    filtro.inicial = filtro.final_ = QDate();

    filtro.cliente = 1;
    // Combined with client 1 this changes nothing, since only 201 was marked as sent. The effect
    // shows once the client is cleared and 201 drops out of the invoices.
    filtro.soNaoEnviados = true;
    EXPECT_EQ(chaves(boletos().get()), QList<int>({101, 101}));
    filtro.cliente = 0;
    EXPECT_EQ(chaves(faturas().get()), QList<int>({101, 101, 102, 102, 103, 103, 104, 104}));
    filtro.soNaoEnviados = false;

    // A document range needs both ends; typed text is a value, never SQL.
    filtro.docInicial = QStringLiteral("000102");
    // With one end given the range is ignored and all nine rows come back.
    EXPECT_EQ(chaves(faturas().get()).size(), 9);
    filtro.docFinal = QStringLiteral("000103");
    EXPECT_EQ(chaves(faturas().get()), QList<int>({102, 102, 103, 103}));
    filtro.docInicial = QStringLiteral("' or 1=1 --");
    filtro.docFinal = QStringLiteral("' or 1=1 --");
    auto nenhuma = faturas();
    // The pointer is checked apart from the row count: the quoted text must yield a valid
    // selection that matches nothing, not a failed one.
    ASSERT_TRUE(nenhuma);
    EXPECT_TRUE(nenhuma->isEmpty());
    filtro.docInicial = filtro.docFinal = QString();

    // Month and year of the due date.
    filtro.referencia = QStringLiteral("03/2025");
    EXPECT_EQ(chaves(faturas().get()).size(), 9);
    filtro.referencia = QStringLiteral("04/2025");
    EXPECT_TRUE(chaves(faturas().get()).isEmpty());
    // This is the empty input mask, with the slash but no digits, and it counts as no filter.
    filtro.referencia = QStringLiteral("  /    ");
    EXPECT_EQ(chaves(faturas().get()).size(), 9);

    // Whether something already sent is in the selection, the selection left on its first row.
    auto b = boletos();
    EXPECT_TRUE(SelecaoCobrancaEmail::TemEnviado(*b));
    // The search for a sent title has to return to the first row, because a reader that goes on
    // from the current row would otherwise miss titles.
    EXPECT_EQ(b->recNo(), 1);
    filtro.cliente = 1;
    b = boletos();
    EXPECT_FALSE(SelecaoCobrancaEmail::TemEnviado(*b));
}

// The 033 boleto's bar code reads back from the PDF as the 44 digits the
// typing line carries; a pack boleto draws and keeps the account's number.
TEST_F(CollectionEmailFilesTest, BoletoFilesCarryTheirBarCodeAndTypingLine)
{
    contato(1, 1, QStringLiteral("a@pagador.com.br"), "S", "S");
    // Account 33 belongs to bank 033, whose bar code is read below; the two titles on account 20
    // take their numbers from that account's counter.
    titulo(101, 1, 33, "000101");
    titulo(102, 1, 20, "000102");
    titulo(103, 1, 20, "000103");
    filtro.cliente = 1;
    gerar(true, false);
    EXPECT_TRUE(resultadoBoletos);
    EXPECT_EQ(arquivosEm(pastaEmail()), QStringList({"000101.PDF", "000102.PDF", "000103.PDF"}));

    const QString texto = pdfTexto(pastaEmail() + "000101.PDF");
    // Three groups with a point, of 10 or 11 digits each, then the general digit, then the 14
    // digits of factor and amount.
    static const QRegularExpression forma(QStringLiteral("[0-9.]{11,12} [0-9.]{11,12} [0-9.]{11,12} [0-9] [0-9]{14}"));
    const QString linha = forma.match(texto).captured(0);
    ASSERT_FALSE(linha.isEmpty()) << texto.toStdString();
    EXPECT_TRUE(texto.contains("CLIENTE PAGADOR SA"));
    QTemporaryDir imagens;
    rodar("pdftoppm", {"-r", "150", "-png", pastaEmail() + "000101.PDF", imagens.filePath("p")});
    const QStringList png = QDir(imagens.path()).entryList({"p*.png"});
    // One picture means the boleto fits on one page.
    ASSERT_EQ(png.size(), 1);
    const QString lido = rodar("zbarimg", {"-q", "-Sdisable", "-Si25.enable", imagens.filePath(png[0])}).trimmed();
    const QString codigo = codigoDaLinha(linha);
    EXPECT_EQ(codigo.size(), 44);
    EXPECT_TRUE(codigo.startsWith("0339"));
    // The amount stands in positions 9 to 18 in centavos, so these digits are 1234.56.
    EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000123456"));
    // The two sides come by separate routes, the drawn bars and the printed text, so a fault in
    // either one shows.
    EXPECT_EQ(lido, "I2/5:" + codigo);

    // Each pack title without a nosso número got a number of its own, kept in the title.
    const QString primeiro = aviso(102), segundo = aviso(103);
    EXPECT_FALSE(primeiro.isEmpty());
    EXPECT_FALSE(segundo.isEmpty());
    EXPECT_NE(primeiro, segundo);
    // The counter stands at 502 after two draws. The same figure after the second run shows that
    // numbers already kept in the titles were used again.
    EXPECT_EQ(nossoNumero(20), 502);
    // A second run finds the numbers kept and draws none.
    EnvioCobrancaEmail::LimparPasta(pastaEmail());
    gerar(true, false);
    EXPECT_EQ(aviso(102), primeiro);
    EXPECT_EQ(nossoNumero(20), 502);
}

TEST_F(CollectionEmailFilesTest, RowsThatCannotGiveABoletoAreSkippedOrStopTheRun)
{
    contato(1, 1, QStringLiteral("a@pagador.com.br"), "S", "S");
    // The external engine is met here on the last row, after the run has started, so that row is
    // logged and skipped like the one without a module, and the run still counts as successful.
    titulo(101, 1, 99, "000101");  // bank without module
    titulo(102, 1, 20, "000102");
    titulo(103, 1, 77, "000103");  // another account, on the external engine
    filtro.cliente = 1;
    gerar(true, false);
    EXPECT_TRUE(resultadoBoletos);
    EXPECT_EQ(arquivosEm(pastaEmail()), QStringList{"000102.PDF"});
    // The messages are read by index next, so the count has to be right first. They follow row
    // order: 101, then 103.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].mensagem, QStringLiteral("Boleto 000101: o banco 999 não tem módulo de boletos."));
    EXPECT_EQ(log[0].fu_codigo, 1);
    EXPECT_EQ(log[0].cecodemp, QStringLiteral("0001"));
    EXPECT_TRUE(log[1].mensagem.startsWith("Boleto 000103: a conta usa o mecanismo externo"));

    // The first row on the external engine: no file at all.
    exec("DELETE FROM CLITITULOS");
    EnvioCobrancaEmail::LimparPasta(pastaEmail());
    titulo(100, 1, 77, "000100");
    titulo(102, 1, 20, "000102");
    // Clears earlier messages, so the last one read below can only come from this run.
    boxes_->clear();
    gerar(true, false);
    // Here the external engine is on the first row, which ends the run before anything is written,
    // even for title 102, which gave a file above.
    EXPECT_FALSE(resultadoBoletos);
    EXPECT_TRUE(arquivosEm(pastaEmail()).isEmpty());
    EXPECT_EQ(boxes_->last().text,
              QStringLiteral("Esse método de geração de boleto não pode enviar email.\nEntre em contato com o suporte."));
}

TEST_F(CollectionEmailFilesTest, TheInvoiceFileShowsTheTitleAndItsClient)
{
    contato(2, 1, QStringLiteral("ana@lojadaana.com.br"), "N", "S");
    // The title is settled and has no account, which would keep it out of the boletos, and still
    // it gets an invoice.
    titulo(201, 2, 0, "000201", "0001", "S", QDate(2025, 3, 10), "850.00");
    gerar(false, true);
    EXPECT_EQ(arquivosEm(pastaEmail()), QStringList{"F000201.PDF"});
    const QString texto = pdfTexto(pastaEmail() + "F000201.PDF");
    for (const char* t : {"EMPRESA MODELO LTDA", "FATURA", "000201", "10/03/2025", "10/FEVEREIRO/2025", "850,00",
                          "ANA COMPRADORA", "123.456.789-09", "OITOCENTOS E CINQUENTA REAIS",
                          "Reconheço(emos) a exatidão desta FATURA DE PRESTAÇÂO DE SERVIÇOS,"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

TEST_F(CollectionEmailFilesTest, FileNamesCarryTheWholeKey)
{
    EXPECT_EQ(ArquivosCobrancaEmail::NomeArquivoBoleto(42), QStringLiteral("000042.PDF"));
    // Six is a minimum width: shorter keys are padded with zeros and longer ones keep all their
    // digits.
    EXPECT_EQ(ArquivosCobrancaEmail::NomeArquivoFatura(1234567), QStringLiteral("F1234567.PDF"));
    struct Caso {
        const char* nome;
        int chave;
        bool fatura;
    };
    // A key of 0 in this table means that the name must yield no key. Folder and letter case are
    // ignored, a leading F marks an invoice, and a name of zeros or with another prefix is
    // refused.
    for (const Caso& c : {Caso{"000042.PDF", 42, false}, Caso{"F1234567.PDF", 1234567, true},
                          Caso{"/tmp/Email/F000007.pdf", 7, true}, Caso{"Thumbs.db", 0, false},
                          Caso{"000000.PDF", 0, false}, Caso{"X000042.PDF", 0, false}}) {
        const auto k = ArquivosCobrancaEmail::ChaveDoArquivo(QString::fromUtf8(c.nome));
        EXPECT_EQ(k ? k->tiRegistro : 0, c.chave) << c.nome;
        if (k) {
            EXPECT_EQ(k->fatura, c.fatura) << c.nome;
        }
    }
    // A key of seven digits groups, addresses and marks the right title.
    contato(1, 1, QStringLiteral("a@pagador.com.br"), "S", "S");
    // The document number differs from the key on purpose, so looking the title up by document
    // would not find it.
    titulo(1234567, 1, 20, "000777");
    QDir().mkpath(envio.PastaEmail);
    QFile f(envio.PastaEmail + ArquivosCobrancaEmail::NomeArquivoFatura(1234567));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only the name matters to the listing, so the content need not be a complete PDF.
    f.write("%PDF-1.4");
    f.close();
    QFile lixo(envio.PastaEmail + "leftover.tmp");
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.close();
    envio.log = &log;
    envio.ListarArquivos();
    // The leftover file has no key in its name and must neither join the group nor open one of its
    // own.
    ASSERT_EQ(envio.Grupos.size(), 1);
    EXPECT_EQ(envio.Grupos[0].cfcodigo, 1);
    EXPECT_EQ(envio.Grupos[0].arquivos, QStringList{"F1234567.PDF"});
    EXPECT_EQ(envio.Grupos[0].email, QStringLiteral("a@pagador.com.br"));
    // The group holds bare file names, while this call is given the full path; the key has to be
    // found in it all the same.
    EXPECT_TRUE(envio.AlterarStatusEmailNoDocumento({envio.PastaEmail + "F1234567.PDF"}, envio.Grupos[0]));
    EXPECT_EQ(enviado(1234567), QStringLiteral("S"));
}

// The list of sent and unsent documents: client order, the kind of each
// line, and only the count lines above 0.
TEST_F(CollectionEmailFilesTest, TheReportListsEachRowAndCountsWhatWasSent)
{
    contato(1, 1, QStringLiteral("a@pagador.com.br"), "S", "S");
    contato(1, 2, QStringLiteral("b@pagador.com.br"), "S", "N");
    contato(2, 1, QStringLiteral("ana@lojadaana.com.br"), "S", "S");
    titulo(101, 1, 20, "000101");
    titulo(201, 2, 20, "000201");
    exec("UPDATE CLITITULOS SET TI_ENVIADOPOREMAIL = 'S', TI_DATAENVIO = '2025-03-05' WHERE TI_REGISTRO = 201");
    QList<LinhaRelCobrancaEmail> linhas;
    auto b = boletos();
    // Adds its rows to the list without clearing it, so the later call with "F" leaves boletos and
    // invoices together for the second report.
    RelBoletoFaturaEmail::CarregarRelatorio(*b, "B", linhas);
    RelBoletoFaturaEmail::Cabecalho c{"EMPRESA MODELO LTDA", "MARIA", "  /  /     a   /  /    ", {}, QDate(2025, 3, 6)};
    QTemporaryDir pasta;
    RelBoletoFaturaEmail::Documento(linhas, c).savePdf(pasta.filePath("b.pdf"));
    const QString soBoletos = pdfTexto(pasta.filePath("b.pdf"));
    // The counts are of rows, not titles: 101 is listed once for each of its two contacts and so
    // counts as two not sent, while 201 has one contact and counts as one sent.
    for (const char* t : {"CONTAS A RECEBER", "Cobrança por e-mail", "Usuário   : MARIA", "Emissão : 06/03/2025",
                          "1 Boleto(s) enviado(s)", "2 Boleto(s) não enviado(s)", "05/03/2025",
                          "ana@lojadaana.com.br", "123.456.789-09", "98.765.432/0001-98"})
        // Spacing as pdftotext lays it out varies with the font's metrics: words and their order are what count.
        EXPECT_TRUE(soBoletos.simplified().contains(QString::fromUtf8(t).simplified()))
            << t << "\n" << soBoletos.toStdString();
    EXPECT_FALSE(soBoletos.contains("Fatura(s)"));
    // Client order: ANA before CLIENTE.
    EXPECT_LT(soBoletos.indexOf("ANA COMPRADORA"), soBoletos.indexOf("CLIENTE PAGADOR SA"));

    auto f = faturas();
    RelBoletoFaturaEmail::CarregarRelatorio(*f, "F", linhas);
    RelBoletoFaturaEmail::Documento(linhas, c).savePdf(pasta.filePath("bf.pdf"));
    const QString ambos = pdfTexto(pasta.filePath("bf.pdf"));
    for (const char* t : {"1 Boleto(s) enviado(s)", "2 Boleto(s) não enviado(s)", "1 Fatura(s) enviada(s)",
                          "2 Fatura(s) não enviada(s)"})
        EXPECT_TRUE(ambos.contains(QString::fromUtf8(t))) << t << "\n" << ambos.toStdString();
    QStringList tipos;
    // Only detail lines hold an address. Once runs of spaces are reduced to one, the kind is the
    // last word but one on the line.
    for (const QString& l : ambos.split('\n'))
        if (l.contains("@"))
            tipos << l.simplified().section(' ', -2, -2);
    // Ana's boleto and invoice come first, then the other client's two boletos and two invoices:
    // rows go by client and, within a client, by kind, not in the order they were loaded.
    EXPECT_EQ(tipos, QStringList({"B", "F", "B", "B", "F", "F"}));
}

TEST_F(CollectionEmailFilesTest, TheLogPrintListsEveryRow)
{
    const LogEmail linhas{{"0001", 12, "CLIENTE PAGADOR SA", "Cliente sem contatos."},
                          {"0002", 7, "ANA COMPRADORA", "Email inválido (x)."}};
    QTemporaryDir pasta;
    RelLogEmail::Documento(linhas).savePdf(pasta.filePath("log.pdf"));
    const QString texto = pdfTexto(pasta.filePath("log.pdf"));
    for (const char* t : {"Relação de Log - Email", "Página: 1", "Empresa", "Código", "Nome", "Mensagem",
                          "CLIENTE PAGADOR SA", "Cliente sem contatos.", "Email inválido (x)."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    // An empty log still gives a document with its heading.
    RelLogEmail::Documento({}).savePdf(pasta.filePath("vazio.pdf"));
    EXPECT_TRUE(pdfTexto(pasta.filePath("vazio.pdf")).contains("Relação de Log - Email"));
}

// The settings shared with the boleto issue form: what one keeps is the other's default.
TEST_F(CollectionEmailFilesTest, TheSlipOptionsAreSharedWithTheIssueForm)
{
    OpcoesBoleto emissao;
    emissao.Multa = QStringLiteral("2,5");
    // The line break is part of the check: the text must come back whole after being stored.
    emissao.Mensagem = QStringLiteral("NAO RECEBER APOS 30 DIAS\nJUROS DE 1% AO MES");
    emissao.LocalPagamento = QStringLiteral("PAGAVEL EM QUALQUER AGENCIA");
    emissao.Margem = 12.5;
    OpcoesBoletoIni::Gravar(emissao);
    OpcoesCobrancaEmail email = OpcoesCobrancaEmail::Carregar();
    EXPECT_EQ(email.multa, QStringLiteral("2,5"));
    EXPECT_EQ(email.instrucoes, emissao.Mensagem);
    EXPECT_EQ(email.localPagamento, emissao.LocalPagamento);
    EXPECT_DOUBLE_EQ(email.margem, 12.5);
    // The issue form has no subject or order to hand over, so these keep their defaults.
    EXPECT_TRUE(email.assunto.isEmpty());
    EXPECT_FALSE(email.porVencimento);

    email.mora = QStringLiteral("0,33");
    email.instrucoes = QStringLiteral("PROTESTAR APOS 5 DIAS");
    email.assunto = QStringLiteral("Boletos de março");
    email.mensagem = QStringLiteral("Linha um\nLinha dois");
    email.porVencimento = true;
    email.Gravar();
    OpcoesBoleto lido;
    OpcoesBoletoIni::Carregar(lido);
    EXPECT_EQ(lido.Mora, QStringLiteral("0,33"));
    EXPECT_EQ(lido.Mensagem, QStringLiteral("PROTESTAR APOS 5 DIAS"));
    // The fine was not touched on the e-mail side; it was loaded with the other settings and saved
    // again, so saving must not lose it.
    EXPECT_EQ(lido.Multa, QStringLiteral("2,5"));
    const OpcoesCobrancaEmail denovo = OpcoesCobrancaEmail::Carregar();
    EXPECT_EQ(denovo.mensagem, email.mensagem);
    EXPECT_EQ(denovo.assunto, email.assunto);
    EXPECT_TRUE(denovo.porVencimento);
    EXPECT_FALSE(denovo.porEmissao);
}

}  // namespace

}  // namespace kv::finance_collection::test
