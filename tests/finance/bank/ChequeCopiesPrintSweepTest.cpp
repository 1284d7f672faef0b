// The print sweep over cheque copies the emission saved: with no printer
// their printed marks stay as they were, and a print that does mark them is
// seen by the sweep.
#include "ChequeFixture.h"
#include "platform/Registry.h"
#include "support/FirebirdTestServer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace kv::finance::bank {
namespace {

class ChequeCopiesPrintSweepTest : public test::ChequeFixture {
protected:
    struct Varredura {
        int codigo = -1;
        QString saida;
    };
    static Varredura rodar(const QString& programa, const QStringList& argumentos)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KORVANE_SUPERVISOR_PASSWORD", "Inicial9");
        env.insert("KORVANE_FORM_USER", "admin");
        env.insert("KORVANE_FORM_PASSWORD", "Inicial9");
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programa, argumentos);
        EXPECT_TRUE(p.waitForFinished(600000));
        return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
    }
    // The database left to the tool, which logs in as the supervisor
    // "admin" with every right and company 0001.
    void entregarAFerramenta()
    {
        db::closeConnection(db::kMainConnection);
        ASSERT_EQ(rodar(KV_KORVANE_DB, {"register", databaseFile_}).codigo, 0);
        ASSERT_EQ(rodar(KV_KORVANE_DB, {"add-supervisor", databaseFile_, "admin"}).codigo, 0);
        reabrir();
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) select US_REGISTRO, '0001' from USUARIOS");
        exec("insert into GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, "
             "GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) select 200000 + ME_REGISTRO, "
             "1, "
             "ME_REGISTRO, 'S', 'S', 'S', 'S', 'S', 'S', 'S' from MENUS");
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Empresa", true));
        registry.writeString("Codigo", "0001");
    }
    Varredura varrer(const QStringList& janelas)
    {
        db::closeConnection(db::kMainConnection);
        Varredura v = rodar(KV_KORVANE_FORM, QStringList{"--sweep", "print"} + janelas);
        reabrir();
        return v;
    }
    void reabrir()
    {
        QString erro;
        ASSERT_TRUE(db::openConnection(db::kMainConnection, kv::test::testSettings(databaseFile_), &erro))
            << erro.toStdString();
    }
    int impressas() { return scalar("select count(*) from COPIACHEQUE where CC_IMPRESSO = 'S'").toInt(); }
};

TEST_F(ChequeCopiesPrintSweepTest, WithNoPrinterTheCopiesStayUnprintedAndAMarkingPrintIsSeen)
{
    if (kv::test::testsRunOnServer())
        GTEST_SKIP() << "the tool reaches the embedded database";
    ASSERT_EQ(ChequeEmission::emitir(emissaoDeMarco()).size(), 3);
    entregarAFerramenta();
    qputenv("CUPS_SERVER", (home() + "/no-such-print-server").toUtf8());

    const Varredura semImpressora = varrer({"TFRMCancelaCopiaCheque", "TFrmSelecaoCopia"});
    EXPECT_EQ(semImpressora.codigo, 0) << semImpressora.saida.toStdString();
    EXPECT_TRUE(semImpressora.saida.contains("covered 2 forms, 0 with faults"))
        << semImpressora.saida.toStdString();
    // The copy list found the copies, and its print met one of them.
    EXPECT_FALSE(semImpressora.saida.contains("FRMCancelaCopiaCheque\tpressed with nothing shown"))
        << semImpressora.saida.toStdString();
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 3);
    EXPECT_EQ(impressas(), 0);

    // A printer that takes the copy marks it printed: the sweep sees it.
    impressoraEmArquivo("copias.prn");
    const Varredura comImpressora = varrer({"TFRMCancelaCopiaCheque"});
    EXPECT_EQ(comImpressora.codigo, 5) << comImpressora.saida.toStdString();
    EXPECT_TRUE(comImpressora.saida.contains(
        QRegularExpression("the print mark of COPIACHEQUE \\d+ changed from \"\" to \"S\"")))
        << comImpressora.saida.toStdString();
    EXPECT_EQ(impressas(), 1);
    qunsetenv("CUPS_SERVER");
}

}  // namespace
}  // namespace kv::finance::bank
