/*
 * Exercises the steps that take an invoice out of the form: the checks before the NF-e, the text
 * lines added to its additional data, the import folder, the stock balance panel and printing. The
 * functions are called directly on the data module `dm`, and the outcome is read from the return
 * value and from the message boxes in `caixas()`. nota() prepares the invoice in insert for most
 * tests. The printing tests add a recorder in place of the print dialog and a small shell script
 * in place of the external printing program, and the two sides signal each other through files in
 * the test's home folder.
 */
#include "support/StockPostings.h"
#include "CabecalhoFixture.h"

#include "common/ConfiguracaoEmpresa.h"

#include "invoicing/EnvioNfeNota.h"
#include "invoicing/ImpressaoNota.h"
#include "invoicing/SaldoEstoqueNota.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::AcrescentarLinha;
using invoicing::ArquivoNfIni;
using invoicing::ArquivoTravaProgramaImpressao;
using invoicing::DestinoImpressao;
using invoicing::InteracaoImpressao;
using invoicing::LinhaCarimboDanfe;
using invoicing::NotaSaidaFormState;
using invoicing::PainelSaldoEstoque;
using invoicing::PrepararImportacao;
using invoicing::ProgramaImpressaoAberto;

class InvoiceHandOffTest : public CabecalhoTest {
protected:
    NotaSaidaFormState& f() { return dm->formulario; }
    // A new goods invoice of series `serie` with a key, in insert.
    void nota(const char* serie, const char* tipo = "M")
    {
        // Leaves the current invoice before the next insert, as tests call this several times in a
        // loop on the same data module.
        dm->LocalizarRegistro(0);
        novaNota(tipo);
        h().setValue("NF_SERIE", QString::fromLatin1(serie));
        // No form is open to derive this flag, so it is set by hand: true for kind "S", false for
        // the others.
        f().notaServico = QLatin1String(tipo) == QLatin1String("S");
    }
};

TEST_F(InvoiceHandOffTest, TheNfeButtonWantsANumericSeriesAndTheScanRangeInContingency)
{
    struct Caso {
        const char* serie;
        const char* tipo;
        int emissao;
        bool passa;
    };
    // With emission 1 a goods series has to be a number other than 0, while a service passes even
    // with A1. With emission 3 the series has to lie in the scan range: 899 is refused, 900 and
    // 999 pass. The last case shows that 900 is also accepted in normal emission.
    const Caso casos[] = {
        {"1", "M", 1, true},    {"A1", "M", 1, false}, {"0", "M", 1, false},  {"A1", "S", 1, true},
        {"899", "M", 3, false}, {"900", "M", 3, true}, {"999", "M", 3, true}, {"900", "M", 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.serie, c.tipo).arg(c.emissao).toStdString());
        exec(QStringLiteral("update CODIGOS set NFE_TIPO_EMISSAO = %1").arg(c.emissao));
        nota(c.serie, c.tipo);
        // Emptied after the setup so that the count covers the check alone: no box when it passes,
        // exactly one when it refuses.
        caixas().clear();
        EXPECT_EQ(VerificarEnvioNfe(*dm), c.passa);
        EXPECT_EQ(caixas().count(), c.passa ? 0 : 1);
    }
    exec("update CODIGOS set NFE_TIPO_EMISSAO = 3");
    nota("899");
    caixas().clear();
    VerificarEnvioNfe(*dm);
    EXPECT_TRUE(caixas().last().text.startsWith(
        " Para gerar uma Nota Fiscal Eletrônica em modo CONTINGÊNCIA SCAN é necessário alterar a série \r"));
    // Emission is still 3 here, yet A1 gets the message about numbers and not the one about the
    // scan range.
    nota("A1");
    caixas().clear();
    VerificarEnvioNfe(*dm);
    EXPECT_EQ(caixas().last().text,
              " Série inválida para emissão de Nota Fiscal Eletrônica... \r Informe somente número! ");
}

TEST_F(InvoiceHandOffTest, AComplementaryInvoiceNeedsItsReferenceKey)
{
    // Series 1 passes by itself, so the refusal below comes from the complementary flag, and
    // filling in the reference key is enough to lift it.
    nota("1");
    h().setValue("NF_COMPLEMENTAR", "S");
    EXPECT_FALSE(VerificarEnvioNfe(*dm));
    EXPECT_EQ(caixas().last().text,
              "Nota Fiscal Complementar sem ID de referência.\r Não é possível gerar NF-e dessa nota!");
    h().setValue("NF_ID_NFE_REFERENCIA", "35240912345678000195550010000001231000012345");
    EXPECT_TRUE(VerificarEnvioNfe(*dm));
}

TEST_F(InvoiceHandOffTest, DeliveryAddressesCarryTheHeadingOnceThenABar)
{
    exec("insert into CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO, CG_ENDERECO, CG_NUMERO, "
         "CG_COMPLEMENTO, "
         "CG_CEP, CG_BAIRRO, CG_CIDADE, CG_ESTADO) values (1, 1, '01', 'RUA A ', '10', 'SALA 2', '01001000', "
         "'CENTRO', 'SAO PAULO', 'SP')");
    exec("insert into CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO, CG_ENDERECO, CG_NUMERO, CG_CEP, "
         "CG_BAIRRO, CG_CIDADE, CG_ESTADO) values (2, 1, '02', 'RUA B', '20', '02002000', 'LAPA', 'RIO', "
         "'RJ')");
    nota("1");
    QString adicionais;
    // The text so far is passed in as well as extended: the line function needs it to decide
    // whether the heading is still due. The first address gets the heading, the second just its
    // bar.
    adicionais = AcrescentarLinha(adicionais, LinhaEnderecoEntrega(*dm, "01", adicionais));
    adicionais = AcrescentarLinha(adicionais, LinhaEnderecoEntrega(*dm, "02", adicionais));
    // The trailing space of 'RUA A ' is gone before the comma. The second address has no
    // complement, and its empty place leaves the two spaces after 20.
    EXPECT_EQ(adicionais, "Enderecos de entrega: |RUA A, 10 SALA 2 01001000 CENTRO SAO PAULO - SP\n"
                          "|RUA B, 20  02002000 LAPA RIO - RJ");
    // Another client's code, or an unknown one, adds nothing.
    EXPECT_TRUE(LinhaEnderecoEntrega(*dm, "09", adicionais).isEmpty());

    // On an invoice whose additional data already holds text.
    f().PrimeiroEnderecoEntrega = true;
    EXPECT_TRUE(
        LinhaEnderecoEntrega(*dm, "02", QStringLiteral("OBS")).startsWith("|Enderecos de entrega: |RUA B"));
}

TEST_F(InvoiceHandOffTest, ARegisteredStampAddsItsLinesJoinedAndABlankOneOnlyTheBreak)
{
    exec("insert into CARIMBOSNF (CR_REGISTRO, CR_LINHA1, CR_LINHA2) values (3, ' ISENTO ', 'DE IPI')");
    exec("insert into CARIMBOSNF (CR_REGISTRO) values (4)");
    // Each line is trimmed and the two are joined with nothing between them, hence ISENTODE. The
    // bar needs both a text to follow and a true last argument, as the next two checks show.
    EXPECT_EQ(LinhaCarimboDanfe(3, QString(), true), "ISENTODE IPI");
    EXPECT_EQ(LinhaCarimboDanfe(3, QStringLiteral("X"), true), "|ISENTODE IPI");
    EXPECT_EQ(LinhaCarimboDanfe(3, QStringLiteral("X"), false), "ISENTODE IPI");
    EXPECT_TRUE(LinhaCarimboDanfe(4, QString(), true).isEmpty());
    EXPECT_EQ(LinhaCarimboDanfe(4, QStringLiteral("X"), true), "|");
    // An unknown stamp differs from a blank one: with the same arguments register 4 gives the bar
    // and register 99 gives nothing.
    EXPECT_TRUE(LinhaCarimboDanfe(99, QStringLiteral("X"), true).isEmpty());
}

TEST_F(InvoiceHandOffTest, TheImportUsesTheConfiguredFolderAndOffersToCreateAMissingOne)
{
    // Only the path is built here. The folder does not exist yet, which is what triggers the
    // question in the first call.
    const QString pasta = QDir(home()).filePath("importacao");
    exec(QStringLiteral("update CODIGOS set CO_CAMINHO_IMPORTACAO = '%1'").arg(pasta));
    QString escolhida;
    // Missing: Yes creates it and imports nothing now.
    caixas().reply(MessageButton::Yes);
    EXPECT_FALSE(PrepararImportacao("0001", escolhida));
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_TRUE(caixas().last().text.startsWith("O diretório indicado no campo \"Caminho do arquivo de "
                                                "importação:\" em \"Configurador do Sistema\" não "
                                                "existe.\rDeseja utilizar o caminho padrão?\r"));
    EXPECT_TRUE(QDir(pasta).exists());
    // Now it exists: the dialog opens on it without a question.
    EXPECT_TRUE(PrepararImportacao("0001", escolhida));
    // The folder comes back through the second parameter, and the count stays at 1 because an
    // existing folder raises no question.
    EXPECT_EQ(escolhida, pasta);
    EXPECT_EQ(caixas().count(), 1);
    // Missing and No: the dialog opens and lets the user choose.
    QDir(pasta).removeRecursively();
    caixas().reply(MessageButton::No);
    EXPECT_TRUE(PrepararImportacao("0001", escolhida));
    // The variable still held the folder from the call before, so the empty text shows that
    // answering No clears it.
    EXPECT_TRUE(escolhida.isEmpty());
    EXPECT_FALSE(QDir(pasta).exists());
}

TEST_F(InvoiceHandOffTest, TheStockPanelShowsTheCurrentItemsRememberedBalance)
{
    lancarEstoque(db(), "0001", 1, 10, 1, "E", "2024-01-01", 1234.5);
    nota("1");
    adicionarItem({}, [](db::DataSet& it) {
        // Has to be the product of the stock entry above; the panel looks up the balance of the
        // current item.
        it.setValue("PR_REGISTRO", 10);
        it.setValue("IT_QUANTIDADE", 4.25);
    });
    // Not shown unless the company shows stock at invoicing.
    EXPECT_TRUE(MostrarSaldoEstoque(*dm).saldo.isEmpty());
    // Written straight into the loaded company settings, so it takes effect at the next call
    // without touching the database.
    configuracaoEmpresa().codigos.insert("CO_MOSTRA_ESTOQUE_FATURAMENTO", "S");
    PainelSaldoEstoque p = MostrarSaldoEstoque(*dm);
    // Quantities show three decimals: 1234,5 in stock less the 4,25 of this item leaves 1.230,250.
    EXPECT_EQ(p.saldo, "1.234,500");
    EXPECT_EQ(p.lancado, "4,250");
    EXPECT_EQ(p.saldoFinal, "1.230,250");
    // Remembered while the invoice is open, read again once forgotten.
    lancarEstoque(db(), "0001", 1, 10, 1, "E", "2024-01-02", 10);
    // The new entry of 10 stays unseen because the first balance is remembered. After
    // LimparSaldoEstoque the panel reads 1234,5 + 10 = 1.244,500.
    EXPECT_EQ(MostrarSaldoEstoque(*dm).saldo, "1.234,500");
    LimparSaldoEstoque(*dm);
    EXPECT_EQ(MostrarSaldoEstoque(*dm).saldo, "1.244,500");
    // A service has no stock to show, so the panel is empty even with the company setting on.
    f().notaServico = true;
    EXPECT_TRUE(MostrarSaldoEstoque(*dm).saldo.isEmpty());
}

// The balance counts exits against entries: 100 in, then exits of 10, 5
// and 2, as the stock model posts them.
TEST_F(InvoiceHandOffTest, TheStockBalanceTakesTheExitsAway)
{
    configuracaoEmpresa().codigos.insert("CO_MOSTRA_ESTOQUE_FATURAMENTO", "S");
    lancarEstoque(db(), "0001", 1, 10, 1, "E", "2024-01-01", 100);
    nota("1");
    adicionarItem({}, [](db::DataSet& it) {
        it.setValue("PR_REGISTRO", 10);
        it.setValue("IT_QUANTIDADE", 1);
    });
    // The exits add up from pass to pass: 100 - 10 = 90, 90 - 5 = 85, 85 - 2 = 83. The item's own
    // quantity of 1 is not part of this balance.
    for (const auto& [vendido, saldo] : {std::pair{10, "90,000"}, {5, "85,000"}, {2, "83,000"}}) {
        lancarEstoque(db(), "0001", 1, 10, 2, "S", "2024-02-01", vendido);
        // Without forgetting the remembered balance each pass would repeat the value of the first.
        LimparSaldoEstoque(*dm);
        EXPECT_EQ(MostrarSaldoEstoque(*dm).saldo, QString::fromLatin1(saldo)) << vendido;
    }
}

// Adds what printing needs to the invoice setup: a body limit, a recorder for the print dialog,
// the layouts and the printing program. A test sets the layouts, opens an invoice and calls
// ImprimirNota.
class InvoicePrintTest : public InvoiceHandOffTest {
protected:
    void SetUp() override
    {
        InvoiceHandOffTest::SetUp();
        f().TotalLinhasCorpo = 20;
        f().LimitarLinhasCorpo = true;
        f().ModoCarimbos = 2;
        // Stands in for the print dialog and notes register/number/kind, such as 5/321/M, so one
        // text comparison covers all three.
        interacao.dialogo = [this](int registro, int numero, const QString& tipo) {
            impressos << QStringLiteral("%1/%2/%3").arg(registro).arg(numero).arg(tipo);
        };
    }
    void TearDown() override
    {
        // The stub printing program ends once this file exists.
        QFile parar(QDir(home()).filePath("STOP"));
        parar.open(QIODevice::WriteOnly);
        parar.close();
        // Waits for the lock to be released so that the script does not outlive its test. Where no
        // program was started the first check already succeeds and nothing is waited for.
        esperar([] { return !ProgramaImpressaoAberto(); });
        InvoiceHandOffTest::TearDown();
    }
    void layouts(const char* mercantil, const char* servico)
    {
        exec(QStringLiteral(
                 "update CODIGOS set CO_CODIGO_LAYOUT_NF = '%1', CO_CODIGO_LAYOUT_NF_SERVICO = '%2'")
                 .arg(QLatin1String(mercantil), QLatin1String(servico)));
    }
    // A saved invoice of kind `tipo`, opened.
    void notaGravada(const char* tipo, const char* status = "1")
    {
        nota("1", tipo);
        h().setValue("NF_STATUS", QString::fromLatin1(status));
        h().setValue("NF_NUMERO", 321);
        gravar();
        // Opens the invoice again from its key, as it would be when printed later. The service
        // flag is set after this, and the recorders are cleared last so that they hold just what
        // printing adds.
        dm->LocalizarRegistro(dm->registroNota());
        f().notaServico = QLatin1String(tipo) == QLatin1String("S");
        impressos.clear();
        caixas().clear();
    }
    static bool esperar(const std::function<bool()>& pronto)
    {
        // Polls every 20 ms for at most ten seconds. The condition is tried once more on return,
        // so one that turns true at the very end still counts.
        QDeadlineTimer prazo(10000);
        while (!pronto() && !prazo.hasExpired())
            QThread::msleep(20);
        return pronto();
    }
    // A printing program that holds its lock until STOP appears and notes each start.
    void programa()
    {
        const QString script = QDir(home()).filePath("notakorvane.sh");
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each start adds one x to STARTS, which makes starts countable. flock then holds the lock
        // file for as long as the inner loop waits for STOP, and a held lock is how the program is
        // seen to be open.
        f.write(QStringLiteral(
                    "#!/bin/sh\necho x >> '%1/STARTS'\nexec flock '%2' sh -c 'while [ ! -e \"%1/STOP\" ]; "
                    "do sleep 0.05; done'\n")
                    .arg(home(), ArquivoTravaProgramaImpressao())
                    .toUtf8());
        f.close();
        // The execute right is needed because the script is started as a program of its own.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        IniFile(iniFilePath("KVMARLO.INI")).writeString("NotaKorvane", "Comando", script);
    }
    // The empty text for no print makes a comparison fail cleanly, where last() on an empty list
    // would not.
    QString impresso() const { return impressos.isEmpty() ? QString() : impressos.last(); }

    InteracaoImpressao interacao;
    QStringList impressos;
    const QString kSemConfiguracao = QStringLiteral("Não foi possível imprimir a nota.\rVerifique as "
                                                    "configurações necessárias em Configurador do Sistema.");
};

TEST_F(InvoicePrintTest, TheLayoutsDecideWhichInvoicesPrintThroughTheDialog)
{
    struct Caso {
        const char* mercantil;
        const char* servico;
        const char* tipo;
        DestinoImpressao destino;
    };
    // Goods layout 32 refuses kind M but prints P, C and I. A service follows the service layout,
    // 19 yes and 20 no, and ignores the goods one, as the pair 24 and 19 shows. With both empty
    // nothing can be printed.
    const Caso casos[] = {
        {"31", "", "M", DestinoImpressao::Dialogo},
        {"32", "", "M", DestinoImpressao::SemConfiguracao},
        {"32", "", "P", DestinoImpressao::Dialogo},
        {"32", "", "C", DestinoImpressao::Dialogo},
        {"32", "", "I", DestinoImpressao::Dialogo},
        {"", "19", "S", DestinoImpressao::Dialogo},
        {"", "20", "S", DestinoImpressao::SemConfiguracao},
        {"24", "19", "S", DestinoImpressao::Dialogo},
        {"", "", "M", DestinoImpressao::SemConfiguracao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.mercantil, c.servico, c.tipo).toStdString());
        layouts(c.mercantil, c.servico);
        notaGravada(c.tipo);
        EXPECT_EQ(ImprimirNota(*dm, interacao), c.destino);
        if (c.destino == DestinoImpressao::Dialogo) {
            EXPECT_EQ(impresso(), QStringLiteral("%1/321/%2")
                                      .arg(dm->registroNota())
                                      .arg(c.tipo == QLatin1String("S") ? "SERVICO" : "M"));
            EXPECT_EQ(caixas().count(), 0);
        } else {
            EXPECT_TRUE(impressos.isEmpty());
            ASSERT_EQ(caixas().count(), 1);
            EXPECT_EQ(caixas().last().text, kSemConfiguracao);
        }
    }
    // A service invoice with goods layout 24 never writes the program's file.
    EXPECT_FALSE(QFileInfo::exists(ArquivoNfIni()));
}

TEST_F(InvoicePrintTest, ACancelledInvoiceAndTooManyBodyLinesPrintNothing)
{
    layouts("1", "");
    // Status 2 is the cancelled one; layout 1 by itself would print, as the end of this test
    // shows.
    notaGravada("M", "2");
    EXPECT_EQ(ImprimirNota(*dm, interacao), DestinoImpressao::Cancelada);
    EXPECT_EQ(caixas().last().text, "Esta Nota Fiscal não pode ser Impressa porque ela está CANCELADA.");

    nota("1");
    // 22 items against the limit of 20 set in SetUp leave 2 over, which the message writes as 02.
    for (int i = 0; i < 22; ++i)
        adicionarItem({});
    gravar();
    dm->LocalizarRegistro(dm->registroNota());
    caixas().clear();
    EXPECT_EQ(ImprimirNota(*dm, interacao), DestinoImpressao::Ultrapassado);
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(
        caixas().last().text,
        "Total de Linhas destinada ao corpo da Nota Fiscal ULTRAPASSADO.\rO[s] último[s] 02 ITEM[S] não "
        "sera[ão] Impresso[s].\rSolucione este problema para imprimir a nota.");
    EXPECT_TRUE(impressos.isEmpty());

    // The stamp lines count too: with the limit off it prints all the same.
    f().LimitarLinhasCorpo = false;
    EXPECT_EQ(ImprimirNota(*dm, interacao), DestinoImpressao::Dialogo);
}

TEST_F(InvoicePrintTest, ACombinedCompanyPrintsItsGoodsInvoiceAsCombined)
{
    exec("update EMPRESAS set EM_NOTACONSOLIDADA = 'S'");
    layouts("1", "");
    notaGravada("M");
    EXPECT_EQ(ImprimirNota(*dm, interacao), DestinoImpressao::Dialogo);
    // The invoice is stored as kind M; the company setting alone turns it into C for the dialog.
    EXPECT_TRUE(impresso().endsWith("/C"));
}

TEST_F(InvoicePrintTest, LayoutTwentyFourWritesNfIniAndStartsTheProgramOnce)
{
    layouts("24", "");
    notaGravada("M");
    // Without the program's command: the configuration message.
    EXPECT_EQ(ImprimirNota(*dm, interacao), DestinoImpressao::SemConfiguracao);
    EXPECT_EQ(caixas().last().text, kSemConfiguracao);

    programa();
    caixas().clear();
    EXPECT_EQ(ImprimirNota(*dm, interacao), DestinoImpressao::ProgramaIniciado);
    EXPECT_EQ(caixas().count(), 0);
    IniFile nf(ArquivoNfIni());
    // The program's file has to lie in the same folder as KVMARLO.INI.
    EXPECT_EQ(QFileInfo(ArquivoNfIni()).absolutePath(), QFileInfo(iniFilePath("KVMARLO.INI")).absolutePath());
    EXPECT_EQ(nf.readString("Nota", "Nota"), "321");
    EXPECT_EQ(nf.readString("Nota", "Série"), "1");
    EXPECT_EQ(nf.readString("Nota", "Empresa"), "0001");
    EXPECT_EQ(nf.readString("Nota", "Layout"), "24");
    // The program starts in the background and needs a moment to take its lock. A second print
    // before that would not find it open.
    ASSERT_TRUE(esperar([] { return ProgramaImpressaoAberto(); }));

    // A second start while it runs: refused, Nf.ini already rewritten.
    QFile::remove(ArquivoNfIni());
    EXPECT_EQ(ImprimirNota(*dm, interacao), DestinoImpressao::ProgramaAberto);
    EXPECT_EQ(caixas().last().text, "Impressão de Nota já aberto!!!");
    EXPECT_TRUE(QFileInfo::exists(ArquivoNfIni()));
    QFile inicios(QDir(home()).filePath("STARTS"));
    ASSERT_TRUE(inicios.open(QIODevice::ReadOnly));
    // One x means the refused call did not start the script a second time. The print dialog was
    // not used in any of the three calls, as the last check shows.
    EXPECT_EQ(inicios.readAll().count('x'), 1);
    EXPECT_TRUE(impressos.isEmpty());
}

}  // namespace
}  // namespace kv::test
