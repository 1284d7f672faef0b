/*
 * Runs the emission of boletos and remittance files against a test database, with a recording
 * engine installed in place of the external one, and later with bank modules from the pack. Tests
 * insert accounts and titles, call gerar or gerarRemessa, then compare what the engine was told,
 * the message boxes, the written file and the stored counters. All engines made during a test
 * write into the fixture's one Gravacao, so a test that looks at a second run alone must reset it
 * first. The remittance tests share one rule: the bank's file number moves from 5 to 6 when a file
 * is accepted and stays at 5 otherwise.
 */
#include "BoletoFixture.h"
#include "RecordText.h"

#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BoletosCobreBemX.h"
#include "finance/collection/MecanismoCobranca.h"
#include "finance/collection/NossoNumeroConta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kv::finance_collection::test {

namespace {

// A stand-in for the external engine: records every member set and every
// call in order, and writes the given lines as its remittance file.
struct Gravacao {
    // Members set on the engine and calls made to it, in order. Members set on a document go to
    // documentos alone, so the order checked in a test doesn't grow with each field of each title.
    QStringList eventos;
    // Last value per member: one set twice keeps only the later value here, while eventos shows
    // both.
    QMap<QString, QVariant> membros;
    // One map per DocumentosCobranca_Add, in the order of the calls. Clearing the engine leaves
    // them in place, so a test can still read them after the run.
    QList<QMap<QString, QVariant>> documentos;
    QStringList arquivo;  // what GravaArquivoRemessa writes
};

// Keeps no results of its own: everything goes to the Gravacao it refers to, which must outlive
// it. The record therefore survives when the code under test destroys its engine.
class MecanismoDeTeste : public MecanismoCobranca {
public:
    explicit MecanismoDeTeste(Gravacao& g) : g_(g) {}
    // Holds the index of its map and not a reference to it, because a later append to documentos
    // may move the maps in memory.
    class Documento : public DocumentoCobranca {
    public:
        Documento(Gravacao& g, int i) : g_(g), i_(i) {}
        void definir(const QString& membro, const QVariant& valor) override { g_.documentos[i_][membro] = valor; }

    private:
        Gravacao& g_;
        int i_;
    };
    void definir(const QString& membro, const QVariant& valor) override
    {
        g_.eventos << membro;
        g_.membros[membro] = valor;
    }
    // Gives back what definir stored last, or an invalid QVariant for a member that was not set.
    QVariant ler(const QString& membro) const override { return g_.membros.value(membro); }
    // The map is appended before the index is taken, so the first document gets size 1 - 1 = 0.
    // Each Documento lives in its own allocation, which keeps the returned reference valid while
    // docs_ grows.
    DocumentoCobranca& DocumentosCobranca_Add() override
    {
        g_.eventos << "DocumentosCobranca.Add";
        g_.documentos.append(QMap<QString, QVariant>());
        docs_.push_back(std::make_unique<Documento>(g_, int(g_.documentos.size()) - 1));
        return *docs_.back();
    }
    void DocumentosCobranca_Clear() override { g_.eventos << "DocumentosCobranca.Clear"; }
    void ImprimeBoletos() override { g_.eventos << "ImprimeBoletos"; }
    void ImprimeBoletosSemPreview() override { g_.eventos << "ImprimeBoletosSemPreview"; }
    // Joins directory and name with nothing between them, so ArquivoRemessa.Diretorio has to end
    // in a separator. The lines written are the ones the test chose, whatever documents were
    // added, which lets a test play an accepted file or a refused one.
    void GravaArquivoRemessa() override
    {
        g_.eventos << "GravaArquivoRemessa";
        ArquivoRemessa::Gravar(g_.membros["ArquivoRemessa.Diretorio"].toString() +
                                   g_.membros["ArquivoRemessa.Arquivo"].toString(),
                               g_.arquivo);
    }

private:
    Gravacao& g_;
    std::vector<std::unique_ptr<Documento>> docs_;
};

}  // namespace

class CollectionEngineTest : public BoletoFixture {
protected:
    void SetUp() override
    {
        // The base class goes first because the inserts below need its database.
        BoletoFixture::SetUp();
        // File number 5 is the starting point that the later checks compare with.
        for (int banco : {341, 409})
            insert("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (?, ?, 5)",
                   {banco, QStringLiteral("BANCO %1").arg(banco)});
        // The factory captures the fixture and passes its g by reference, so it must not stay
        // installed longer than the fixture lives.
        MecanismoCobranca::instalar([this] { return std::make_unique<MecanismoDeTeste>(g); });
    }
    void TearDown() override
    {
        // Removes the factory while g still exists; left in place, it would refer to a destroyed
        // fixture in the next test.
        MecanismoCobranca::instalar({});
        BoletoFixture::TearDown();
    }
    // Creates the account through conta and then turns it into one served by the external engine.
    // The branch is stored as '000571' on purpose: the engine is expected to receive "571". With
    // layout left empty, the engine is expected to get "Padrao".
    void externa(int registro, int banco, const QString& contaNum, const QString& dig, int nosso = 7,
                 const QString& layout = {})
    {
        conta(registro, banco, "101", "1234567", nosso);
        insert("UPDATE CONTAS SET CT_COBRANCAEXTERNA = 'S', CT_CONTA = ?, CT_DIG = ?, CT_AGENCIA = '000571', "
               "CT_LAYOUT_COBREBEMX = ? WHERE CT_REGISTRO = ?",
               {contaNum, dig, layout, registro});
    }
    // Returns the result of GerarBoletos, which is not the same as a file having been produced: a
    // run whose file is refused still returns true and shows the refusal in emissao.ArquivoGerado.
    // Tests therefore check both.
    bool gerarRemessa(int ct, int modo = 1)
    {
        emissao.opcoes.TipoOperacao = modo;
        emissao.opcoes.ContaRegistro = ct;
        emissao.opcoes.ContaMostrada = "CONTA";
        emissao.opcoes.Arquivo = dir.filePath("REM.TXT");
        emissao.CarteiraAberta = true;
        return emissao.GerarBoletos();
    }
    // Reads the table and not the emission object, so it shows what has really been stored at that
    // moment.
    int numeroArquivo(int banco)
    {
        return scalar(QStringLiteral("SELECT BC_NUMEROARQUIVO FROM BANCOS WHERE BC_CODIGO = %1").arg(banco)).toInt();
    }
    Gravacao g;
    // A new directory for each test, removed with the fixture, so REM.TXT can exist only if a run
    // of the same test wrote it.
    QTemporaryDir dir;
};

// The account number is formatted by bank. For 341, "123" with digit "4" is padded to five places
// and becomes "00123-4"; 409 gets "001.234" without the digit; 237 is padded to seven places and
// gets a dash only when there is a digit, so "45" gives "0000045"; bank 1 gets zeros whatever the
// account holds.
TEST_F(CollectionEngineTest, AccountMembersByBank)
{
    struct Caso {
        int banco;
        const char* conta;
        const char* dig;
        const char* texto;
    };
    // Numbers the account, and with 100 added the title, because the rows of earlier cases stay in
    // the database during the loop.
    int r = 1;
    for (const Caso& c : std::vector<Caso>{{341, "123", "4", "00123-4"},
                                           {409, "1234", "5", "001.234"},
                                           {237, "0004567", "8", "0004567-8"},
                                           {237, "45", "", "0000045"},
                                           {1, "123", "4", "0000000"}}) {
        // Without this reset, a member left by the previous bank could satisfy the checks of this
        // one.
        g = Gravacao();
        externa(r, c.banco, c.conta, c.dig);
        titulo(100 + r, r, QString::number(r));
        emissao.RegistroTitulo = 100 + r;
        ASSERT_TRUE(gerar(r)) << textos().join("|").toStdString();
        EXPECT_EQ(g.membros["NumeroContaCorrente"].toString(), QString::fromLatin1(c.texto)) << c.banco;
        EXPECT_EQ(g.membros["CodigoAgencia"].toString(), "571");
        EXPECT_EQ(g.membros["CodigoCedente"].toString(), "1234567");
        EXPECT_EQ(g.membros["ProximoNossoNumero"].toString(), "7");
        EXPECT_EQ(g.membros["PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto"].toString(), "Padrao");
        ++r;
    }
    // The text form differs from the engine member for 409: here the digit is appended, while
    // NumeroContaCorrente above goes without it.
    EXPECT_EQ(BoletosCobreBemX::TextoConta("409", "1234", "5"), "001.234-5");
}

// Prints one title in three copies. Three documents are added, yet the number is drawn once: all
// the copies carry 7 and the account moves on to 8.
TEST_F(CollectionEngineTest, ConfigurationOrderCopiesAndOneNotice)
{
    externa(1, 341, "123", "4", 7, "CarnetReciboTopo");
    titulo(10, 1, "00042");
    emissao.opcoes.Vias = 3;
    emissao.opcoes.LocalPagamento = "QUALQUER BANCO";
    emissao.opcoes.Visualizar = false;
    ASSERT_TRUE(gerar(1));
    // Compared as a whole, so a member that is added, dropped or moved fails the test. The
    // configuration comes before the first document, and the documents are cleared only after
    // printing. LocalPagamento appears because it is set on the engine and not on a document.
    const QStringList ordem = {"PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras",
                               "InicioNossoNumero",
                               "FimNossoNumero",
                               "OutroDadoConfiguracao1",
                               "PadroesBoleto.IdentificacaoCedente",
                               "ArquivoRemessa.Layout",
                               "ArquivoRemessa.Sequencia",
                               "ArquivoRemessa.Diretorio",
                               "ArquivoRemessa.Arquivo",
                               "CodigoCedente",
                               "ProximoNossoNumero",
                               "CodigoAgencia",
                               "NumeroContaCorrente",
                               "OutroDadoConfiguracao2",
                               "PadroesBoleto.PadroesBoletoImpresso.MargemSuperior",
                               "PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto",
                               "PadroesBoleto.PadroesBoletoImpresso.PadroesVersoBoleto.Remetente",
                               "DocumentosCobranca.Add",
                               "DocumentosCobranca.Add",
                               "DocumentosCobranca.Add",
                               "LocalPagamento",
                               "ImprimeBoletosSemPreview",
                               "DocumentosCobranca.Clear"};
    EXPECT_EQ(g.eventos, ordem);
    // The remittance members are filled in a print run too. The sequence is the bank's current
    // file number, 5, as SetUp stored it.
    EXPECT_EQ(g.membros["ArquivoRemessa.Diretorio"].toString(), "C:\\");
    EXPECT_EQ(g.membros["ArquivoRemessa.Arquivo"].toString(), "REM001.TXT");
    EXPECT_EQ(g.membros["ArquivoRemessa.Sequencia"].toInt(), 5);
    EXPECT_EQ(g.membros["PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto"].toString(), "CarnetReciboTopo");
    ASSERT_EQ(g.documentos.size(), 3);
    for (const auto& d : g.documentos) {
        EXPECT_EQ(d["NossoNumero"].toLongLong(), 7);
        // The title was stored as "00042"; leading zeros are dropped. Printing also puts the dash
        // in the postal code and leaves TipoDocumentoCobranca out, whereas a remittance sends the
        // bare digits and "DM".
        EXPECT_EQ(d["NumeroDocumento"].toString(), "42");
        EXPECT_EQ(d["CPFSacado"].toString(), "98.765.432/0001-98");
        EXPECT_EQ(d["CEPSacado"].toString(), "20000-000");
        EXPECT_EQ(d["DataVencimento"].toString(), "10/03/2025");
        EXPECT_FALSE(d.contains("TipoDocumentoCobranca"));
        EXPECT_EQ(d["NaoGerarMensagemProtesto"].toBool(), true);
    }
    // The title keeps the number used, and the account holds the next one to give.
    EXPECT_EQ(aviso(10), "7");
    EXPECT_EQ(nossoNumero(1), 8);

    // The title has its number now: a second run keeps both.
    g = Gravacao();
    ASSERT_TRUE(gerar(1));
    EXPECT_EQ(g.documentos[0]["NossoNumero"].toLongLong(), 7);
    EXPECT_EQ(nossoNumero(1), 8);
}

// A next number of 0 means that the account was never given one. The run still returns true, but
// it adds no document, tells the user what to fill in, leaves the counter at 0 and does not leave
// the account marked in CT_LOCADO; a null there counts as 'N'.
TEST_F(CollectionEngineTest, PrintModeStopsOnAnAccountWithoutNumber)
{
    externa(1, 341, "123", "4", 0);
    titulo(10, 1, "1");
    ASSERT_TRUE(gerar(1));
    EXPECT_TRUE(g.documentos.isEmpty());
    EXPECT_TRUE(textos().join("|").contains("NOSSO NÚMERO, no cadastro de contas bancárias!"));
    EXPECT_EQ(nossoNumero(1), 0);
    EXPECT_EQ(scalar("SELECT COALESCE(CT_LOCADO, 'N') FROM CONTAS WHERE CT_REGISTRO = 1").toString(), "N");
}

// The sender comes in two texts, Html with one item per BR and the shorter Endereco. Both are
// built from the company's own address until the company points to a collection address, which
// then replaces it.
TEST_F(CollectionEngineTest, SenderBlockWithAndWithoutCollectionAddress)
{
    exec("UPDATE EMPRESAS SET EM_BAIRRO = 'SE', EM_COMPLEMENTO = 'SL 1' WHERE CECODEMP = '0001'");
    RemetenteCobranca r = BoletosCobreBemX::LerRemetente("0001");
    EXPECT_EQ(r.NomeCedente, "EMPRESA MODELO LTDA");
    EXPECT_EQ(r.Html, "<p><B>Remetente</B><BR>RUA UM nº 10 SL 1<BR>SE<BR>SAO PAULO - SP<BR>01001000</p>");
    EXPECT_EQ(r.Endereco, "RUA UM 10 SL 1<BR>SE SAO PAULO - SP  CEP 01001000</p>");
    // Works whether or not the state is already loaded, and the insert below finds the row by
    // UF_UF instead of assuming its key.
    exec("UPDATE OR INSERT INTO UF (UF_REGISTRO, UF_UF) VALUES (900, 'PR') MATCHING (UF_UF)");
    exec("INSERT INTO EMP_COBRANCA (EC_REGISTRO, CECODEMP, EC_ENDERECO, EC_NUMERO, EC_COMPLEMENTO, EC_BAIRRO, "
         "EC_CIDADE, UF_REGISTRO, EC_CEP) SELECT 3, '0001', 'AV COBRANCA', '99', '', 'BELA VISTA', 'CURITIBA', "
         "UF_REGISTRO, '80000000' FROM UF WHERE UF_UF = 'PR'");
    // The collection address is tied to the company by this column, set here to the row 3 just
    // inserted. Its complement is empty, which leaves the blank before the BR in the expected
    // text.
    exec("UPDATE EMPRESAS SET EC_REGISTRO = 3 WHERE CECODEMP = '0001'");
    r = BoletosCobreBemX::LerRemetente("0001");
    EXPECT_EQ(r.Html, "<p><B>Remetente</B><BR>AV COBRANCA nº 99 <BR>BELA VISTA<BR>CURITIBA - PR<BR>80000000</p>");

    // Bank 341 identifies the company by that address text.
    externa(1, 341, "123", "4");
    titulo(10, 1, "1");
    ASSERT_TRUE(gerar(1));
    EXPECT_EQ(g.membros["PadroesBoleto.IdentificacaoCedente"].toString(),
              "AV COBRANCA 99 <BR>BELA VISTA CURITIBA - PR  CEP 80000000</p>");
    EXPECT_EQ(g.membros["PadroesBoleto.PadroesBoletoImpresso.PadroesVersoBoleto.Remetente"].toString(), r.Html);
}

// The flag asks for bare digits when true and for the dashed form when false. Either stored form
// is accepted, so "20000-000" loses its dash for a remittance and "20000000" gains one for
// printing.
TEST_F(CollectionEngineTest, PostalCodeByMode)
{
    EXPECT_EQ(BoletosCobreBemX::CepSacado("20000000", true), "20000000");
    EXPECT_EQ(BoletosCobreBemX::CepSacado("20000-000", true), "20000000");
    EXPECT_EQ(BoletosCobreBemX::CepSacado("20000000", false), "20000-000");
    EXPECT_EQ(BoletosCobreBemX::CepSacado("20000-000", false), "20000-000");
    // Leading zeros go, and a text that is not a number, such as "12A", is replaced by the second
    // argument, here 9.
    EXPECT_EQ(BoletosCobreBemX::NumeroDocumento("000123", 9), "123");
    EXPECT_EQ(BoletosCobreBemX::NumeroDocumento("12A", 9), "9");
    EXPECT_EQ(BoletosCobreBemX::NumeroDocumento("0001234567890", 9), "1234567890");
}

// Follows an accepted remittance to its end: the engine writes three lines, the run rewrites the
// file with the title's message as a line of its own, making four, and the bank's number goes from
// 5 to 6.
TEST_F(CollectionEngineTest, RemittanceWrittenNumberedAndRewritten)
{
    externa(1, 409, "1234", "5");
    titulo(10, 1, "1");
    emissao.opcoes.Mensagem = "PAGAR ATE O VENCIMENTO";
    g.arquivo = {rec({{1, "0"}, {395, "000001"}}), rec({{1, "1"}, {18, "ABCDEFGHIJK"}, {395, "000002"}}),
                 rec({{1, "9"}, {395, "000003"}})};
    // Counts the calls, because the check inside the callback would pass unnoticed if the callback
    // never ran.
    int listas = 0;
    emissao.ListaRemessa = [&] {
        ++listas;
        EXPECT_EQ(numeroArquivo(409), 6);  // the number is stored once the file is there
    };
    ASSERT_TRUE(gerarRemessa(1));
    EXPECT_TRUE(emissao.ArquivoGerado);
    EXPECT_EQ(listas, 1);
    // The chosen path reaches the engine split in two, the directory with its closing slash.
    EXPECT_EQ(g.membros["ArquivoRemessa.Diretorio"].toString(), dir.path() + "/");
    EXPECT_EQ(g.documentos[0]["TipoDocumentoCobranca"].toString(), "DM");
    EXPECT_EQ(g.documentos[0]["CEPSacado"].toString(), "20000000");
    EXPECT_EQ(g.documentos[0]["PadroesBoleto.InstrucoesCaixa"].toString(), "PAGAR ATE O VENCIMENTO");
    EXPECT_TRUE(textos().contains("Arquivo gerado com sucesso."));
    const QStringList escrito = ArquivoRemessa::Ler(dir.filePath("REM.TXT"));
    ASSERT_EQ(escrito.size(), 4);
    // mid counts from 0 while rec counts columns from 1, so this is column 29 of the title's line,
    // and the message in the next line starts at column 13.
    EXPECT_EQ(escrito[1].mid(28, 1), "1");
    EXPECT_EQ(escrito[2].mid(12, 22), "PAGAR ATE O VENCIMENTO");
    // Once the file is written the documents are cleared and nothing is printed.
    EXPECT_EQ(g.eventos.mid(g.eventos.indexOf("GravaArquivoRemessa")), (QStringList{"GravaArquivoRemessa", "DocumentosCobranca.Clear"}));
}

// The engine reports a refusal as text inside the file it writes, so the existence of a file
// doesn't prove success. The run has to read it, show that text, delete the file and leave the
// number at 5 for the next attempt, although it returns true.
TEST_F(CollectionEngineTest, RefusedFileIsDeletedAndTheNumberStays)
{
    externa(1, 341, "123", "4");
    titulo(10, 1, "1");
    g.arquivo = {rec({{1, "0"}}), rec({{1, "1"}, {50, "Carteira não suporta remessa"}, {395, "000002"}})};
    ASSERT_TRUE(gerarRemessa(1));
    EXPECT_FALSE(emissao.ArquivoGerado);
    EXPECT_FALSE(QFile::exists(dir.filePath("REM.TXT")));
    EXPECT_EQ(boxes_->last().text, "Carteira não suporta remessa\nO arquivo não pode ser gerado.");
    EXPECT_EQ(numeroArquivo(341), 5);
}

// The code "AB" has two characters where three are required. The empty event list shows that the
// check comes before any member is set, so nothing has to be undone.
TEST_F(CollectionEngineTest, ShortFlashCodeStopsBank341BeforeTheEngine)
{
    externa(1, 341, "123", "4");
    titulo(10, 1, "1");
    emissao.opcoes.Mensagem = "TEXTO";
    emissao.opcoes.Flash = "AB";
    EXPECT_FALSE(gerarRemessa(1));
    EXPECT_TRUE(g.eventos.isEmpty());
    EXPECT_EQ(boxes_->last().text, "O código Flash deve ter 3 caracteres.");
}

TEST_F(CollectionEngineTest, WithoutAnEngineTheRunSaysWhy)
{
    // Overrides the factory from SetUp with an empty one. The title must end without a number,
    // since a run that cannot print must not leave one on it.
    MecanismoCobranca::instalar({});
    externa(1, 341, "123", "4");
    titulo(10, 1, "1");
    EXPECT_FALSE(gerar(1));
    EXPECT_EQ(boxes_->last().text,
              "Não foi possível inicializar mecanismo de cobrança!\nBoletos do banco não podem ser impressos.\n"
              "Descrição do erro:\nO objeto de automação \"CobreBemX.ContaCorrente\" não está registrado nesta "
              "estação.");
    EXPECT_EQ(aviso(10), "");
}

}  // namespace kv::finance_collection::test

namespace kv::finance_collection::test {

namespace {

// A bank whose pack module writes one record per title: its nosso número.
class ModuloComRemessa : public ModuloDeTeste {
public:
    using ModuloDeTeste::ModuloDeTeste;
    // The first line carries the file number the run was given, so "05" shows that the module sees
    // the number before it is raised to 6.
    QStringList GerarRemessa(const TgbCobranca& c) const override
    {
        QStringList l{QStringLiteral("0%1").arg(c.NumeroArquivo)};
        for (const TgbTitulo& t : c.Titulos)
            l << QStringLiteral("1") + t.NossoNumero;
        return l;
    }
};

// A bank the pack serves for boletos only.
class ModuloSemRemessa : public ModuloDeTeste {
public:
    using ModuloDeTeste::ModuloDeTeste;
    // Calls BankModule by name to skip what ModuloDeTeste does and get the base behaviour, which
    // the run answers by saying that no remittance is generated for the bank.
    QStringList GerarRemessa(const TgbCobranca& c) const override { return BankModule::GerarRemessa(c); }
};

}  // namespace

// Here the module supplies the lines and the run writes them itself. One line per title follows
// the header, in the order of Cobranca.Titulos.
TEST_F(CollectionEngineTest, PackFileWrittenThenNumberStored)
{
    BankModules::registrar(std::make_shared<ModuloComRemessa>(237));
    conta(1, 237, "09");
    titulo(10, 1, "1");
    titulo(11, 1, "2");
    ASSERT_TRUE(gerarRemessa(1, 2));
    EXPECT_TRUE(emissao.ArquivoGerado);
    EXPECT_EQ(ArquivoRemessa::Ler(dir.filePath("REM.TXT")), (QStringList{"05", "1" + emissao.Cobranca.Titulos[0].NossoNumero,
                                                                        "1" + emissao.Cobranca.Titulos[1].NossoNumero}));
    EXPECT_EQ(numeroArquivo(237), 6);
    EXPECT_TRUE(textos().contains("Arquivo gerado com sucesso."));
}

TEST_F(CollectionEngineTest, EveryTitleSkippedWritesNoFileAndKeepsTheNumber)
{
    BankModules::registrar(std::make_shared<ModuloComRemessa>(237));
    conta(1, 237, "09");
    titulo(10, 1, "1");
    // Locking the account beforehand makes the run skip its only title. With no title left there
    // must be no file, and the number stays.
    NossoNumeroConta::TravarConta(1, true);
    EXPECT_FALSE(gerarRemessa(1));
    EXPECT_FALSE(QFile::exists(dir.filePath("REM.TXT")));
    EXPECT_EQ(numeroArquivo(237), 5);
    EXPECT_TRUE(textos().contains("Não é possível gerar o boleto nesse momento."));
    EXPECT_TRUE(boxes_->last().text.contains("Não há títulos para gerar o arquivo de remessa."));

    // A bank whose module has no remittance file: the same, with the reason.
    NossoNumeroConta::TravarConta(1, false);
    // Takes the place of the module registered above for the same bank. The account was unlocked
    // first, otherwise the lock would end this run before the module's answer mattered.
    BankModules::registrar(std::make_shared<ModuloSemRemessa>(237));
    EXPECT_FALSE(gerarRemessa(1));
    EXPECT_FALSE(QFile::exists(dir.filePath("REM.TXT")));
    EXPECT_EQ(numeroArquivo(237), 5);
    EXPECT_TRUE(boxes_->last().text.contains("não gera arquivo de remessa do banco 237"));
}

// A remittance that fails after its numbers were drawn leaves none of them:
// the account keeps its number, no title keeps one, no file; the run that
// then succeeds draws for the title without a number and keeps the other's.
TEST_F(CollectionEngineTest, AFailedRemittanceKeepsNoNumberDrawn)
{
    BankModules::registrar(std::make_shared<ModuloSemRemessa>(237));
    conta(1, 237, "09", "1234567", 40);
    titulo(10, 1, "1");
    // This title arrives with a number already, which neither the failed run nor the good one may
    // change.
    titulo(11, 1, "2", QDate(2025, 3, 10), "10.00", "0912345");
    EXPECT_FALSE(gerarRemessa(1));
    EXPECT_FALSE(QFile::exists(dir.filePath("REM.TXT")));
    EXPECT_EQ(scalar("SELECT CT_NOSSONUMERO FROM CONTAS WHERE CT_REGISTRO = 1").toInt(), 40);
    EXPECT_EQ(aviso(10), "");
    EXPECT_EQ(aviso(11), "0912345");
    EXPECT_EQ(numeroArquivo(237), 5);

    BankModules::registrar(std::make_shared<ModuloComRemessa>(237));
    ASSERT_TRUE(gerarRemessa(1));
    EXPECT_TRUE(QFile::exists(dir.filePath("REM.TXT")));
    // On this route the column holds the last number given: from 40, the one title without a
    // number gets 41 and the column ends at 41. The engine tests above differ, giving the stored 7
    // and then storing 8.
    EXPECT_EQ(scalar("SELECT CT_NOSSONUMERO FROM CONTAS WHERE CT_REGISTRO = 1").toInt(), 41);
    EXPECT_EQ(aviso(10), "9417");  // carteira 09 and number 41, the digit of the test module
    EXPECT_EQ(aviso(11), "0912345");
    EXPECT_EQ(numeroArquivo(237), 6);
}

}  // namespace kv::finance_collection::test
