/*
 * Exercises the local Paradox tables through two routes: TGravaFiscal::Gravar for saving a party,
 * and the numbered open, close and rebuild calls of LocalFiscalTables. The fixture points the
 * global configuration at a temporary folder, so the table files land under its FISCAL subfolder.
 * Results are read back through a separate ParadoxTable, which checks what is on disk.
 * LocalFiscalTables is one shared instance with a user count, so a test that opens a table also
 * closes it.
 */
#include "common/LocalFiscalTables.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/TGravaFiscal.h"
#include "platform/ParadoxTable.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace kv {
namespace {

using paradox::ParadoxTable;

class LocalFiscalTablesTest : public test::IsolatedTest {
protected:
    void SetUp() override
    {
        // The base goes first, and the three values are set between the read and the write, so
        // what gets written carries them. Company 0001 with arqFornecedorUnico at "False" is what
        // makes the table name CFa0001.
        IsolatedTest::SetUp();
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0001";
        configuracaoGlobal().arqFornecedorUnico = "False";
        GravarConfiguracoes();
    }
    QString cfFolder() const { return QDir(data_.path()).filePath("FISCAL"); }

    TGravaFiscal party(const QString& tipo, const QString& documento, const QString& razao)
    {
        TGravaFiscal g;
        g.DataCadastro = QDateTime(QDate(2024, 3, 1), QTime(10, 0));
        g.Documento = documento;
        g.RazaoSocial = razao;
        g.Cidade = "São Paulo";
        g.Estado = "SP";
        g.TipoCadastro = tipo;
        g.CodigoReduzido = "0123";
        return g;
    }
    // Gives one string per record in table order, as cnpj|code|name|group. An empty group
    // therefore leaves a trailing bar.
    QStringList rows()
    {
        ParadoxTable t(cfFolder(), "CFa0001");
        t.open();
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.text("CFcnpj") + "|" + t.text("CFcfc") + "|" + t.text("CFrso") + "|" + t.text("CFGrp");
        return out;
    }

    QTemporaryDir data_;
};

TEST_F(LocalFiscalTablesTest, APartyIsStoredWithA15CharacterCnpjAndASecondSaveUpdatesTheSameRow)
{
    TGravaFiscal client = party("C", "12345678000195", "Cliente Ltda");
    client.Grupo = "11";
    client.Gravar();
    // The text of the last box is read only when there is one, so a failure shows what the program
    // complained about.
    EXPECT_EQ(boxes_->count(), 0) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    // The 14 digits gain a leading zero to fill the 15-character field, and the code is the kind's
    // letter plus the reduced code: C and 0123 give C0123.
    EXPECT_EQ(rows(), QStringList({"012345678000195|C0123|Cliente Ltda|11"}));

    // Same CNPJ as a supplier, no group: the one row is overwritten, its group kept.
    party("F", "12345678000195", "Fornecedor SA").Gravar();
    EXPECT_EQ(rows(), QStringList({"012345678000195|F0123|Fornecedor SA|11"}));

    party("C", "12345678909", "Pessoa").Gravar();  // a CPF stays as typed
    EXPECT_EQ(rows().size(), 2);
    EXPECT_TRUE(rows().contains("12345678909|C0123|Pessoa|"));
    // Gravar gives back every use it took: no user remains counted and the table is closed.
    EXPECT_EQ(LocalFiscalTables::instance().usuariosClientesFornecedores(), 0);
    EXPECT_FALSE(LocalFiscalTables::instance().clientesFornecedores()->active());

    ParadoxTable t(cfFolder(), "CFa0001");
    t.open();
    EXPECT_EQ(t.indexNames().first(), "i_CFcodigo");
    EXPECT_EQ(t.field("CFcnpj").size, 15);
    ASSERT_TRUE(t.locate({"CFcnpj"}, {"12345678909"}));
    EXPECT_EQ(t.text("CFcid"), "São Paulo");
    EXPECT_EQ(t.value("CFcad").toDate(), QDate(2024, 3, 1));
}

TEST_F(LocalFiscalTablesTest, AMissingKindIsRefusedAndASharedTableNameServesEveryCompany)
{
    party(" ", "1", "x").Gravar();
    // Stops here if no box appeared, since the next lines read the last one.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Favor informar o tipo de cadastro.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    // The refusal comes before anything touches the disk, so not even the folder is created.
    EXPECT_FALSE(QDir(cfFolder()).exists());

    configuracaoGlobal().arqFornecedorUnico = "True";
    GravarConfiguracoes();
    // With the shared setting the company code 0001 is dropped from the name.
    EXPECT_EQ(LocalFiscalTables::nomeTabelaClientesFornecedores(), "CFa");
}

TEST_F(LocalFiscalTablesTest, CountedUsersAndARebuildRefusedWhileAnotherProcessHoldsTheTable)
{
    // The first argument picks the action: 1 opens, 2 closes, 3 rebuilds. Two opens need two
    // closes, so the table is still active after the first close, and the kind reported is that of
    // the latest open.
    LocalFiscalTables& f = LocalFiscalTables::instance();
    ASSERT_TRUE(f.AbrirArquivoClientesFornecedores(1, "C"));
    ASSERT_TRUE(f.AbrirArquivoClientesFornecedores(1, "F"));
    EXPECT_EQ(f.tipoClientesFornecedores(), "F");
    f.AbrirArquivoClientesFornecedores(2);
    EXPECT_TRUE(f.clientesFornecedores()->active());
    f.AbrirArquivoClientesFornecedores(2);
    EXPECT_FALSE(f.clientesFornecedores()->active());

    const QString file = paradox::resolveFile(cfFolder(), "CFa0001.db");
    QProcess holder;
    // With --no-fork the flock process becomes the sleep itself, so killing it later releases the
    // lock. Otherwise a child could go on holding it.
    holder.start("flock", {"--no-fork", "-x", file, "sleep", "30"});
    ASSERT_TRUE(holder.waitForStarted());
    // A started process may not have the lock yet, so this polls for up to 100 x 20 ms, about 2
    // seconds.
    for (int i = 0; i < 100 && !paradox::ParadoxLock::heldElsewhere(file); ++i)
        QThread::msleep(20);
    EXPECT_FALSE(f.AbrirArquivoClientesFornecedores(1, "C"));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              "Não foi possível abrir a tabela [Clientes / fornecedores], tente novamente.");
    f.AbrirArquivoClientesFornecedores(2);
    // The rebuild needs the table to itself, so while the lock is held elsewhere it ends in a
    // second box.
    f.AbrirArquivoClientesFornecedores(3);
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text, "Arquivo Clientes / fornecedores deve estar fechado.");
    holder.kill();
    holder.waitForFinished();

    f.AbrirArquivoClientesFornecedores(3);
    // Still two boxes: with the lock gone the same call goes through silently, and the table has
    // its full set of indexes.
    EXPECT_EQ(boxes_->count(), 2);
    ParadoxTable t(cfFolder(), "CFa0001");
    t.open();
    EXPECT_EQ(t.indexNames(), QStringList({"i_CFcodigo", "i_CFcno", "i_CFcnpj", "i_CFcfc", "i_CFCad",
                                           "i_CFDtaAn", "i_CFCep", "i_CFcnpjCFcfc"}));
}

TEST_F(LocalFiscalTablesTest, TheStateTableIsCreatedWithThe28StatesAndCodes)
{
    LocalFiscalTables& f = LocalFiscalTables::instance();
    ASSERT_TRUE(f.AbrirArquivoUF(1));
    EXPECT_EQ(f.uf()->recordCount(), 28);
    ASSERT_TRUE(f.uf()->locate({"UF"}, {"SP"}));
    EXPECT_EQ(f.uf()->text("CD"), "26");
    f.AbrirArquivoUF(2);
    EXPECT_FALSE(f.uf()->active());
}

}  // namespace
}  // namespace kv
