/*
 * Checks that report definitions are imported into AARELXML, replaced, refused and deleted, first
 * through the import class and then through its window. Each test makes the bytes of a file with
 * definicao, hands them over with a kind, and compares the returned result, the last message box
 * and the rows in the table. Answers to questions are scripted on boxes_ before the call, because
 * the box opens inside it.
 */
#include "XmlDefinitions.h"

#include "reportgen/XmlReportImport.h"

#include "reportgen/forms/TFImpRel.h"
#include "support/FormDriving.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/Win1252.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

using I = ImportacaoDeRelatorio;

// The table is used for both the master and the component, so changing it to one that may not be
// read gives a definition that is otherwise whole.
class XmlReportImportTest : public test::DatabaseTest {
protected:
    // A whole definition, as the designer writes it, in Windows-1252 without
    // a declaration.
    static QByteArray definicao(const QString& nome, const QString& tabela = "CLIENTES")
    {
        test::DefinicaoXml d;
        d.configuracao["NomRel"] = nome;
        d.mestre = "<Mestre NomTab=\"" + tabela +
                   "\"><Campos Total=\"1\"><Campo001 NomCamp=\"CL_RAZAO\"/></Campos>"
                   "<Complementares Total=\"0\"/></Mestre>";
        d.componentes = {test::campoXml("RAZAO", "CL_RAZAO", "M", tabela, 1, 1, 20, "CORPO")};
        QString texto = d.texto();
        // The declaration says UTF-8, which would be untrue of the Windows-1252 bytes returned
        // here.
        texto.remove("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        return win1252::encode(texto);
    }
    int linhas() { return scalar("select count(*) from AARELXML").toInt(); }
};

// The same file twice under one kind asks to replace it; under another kind
// it is a second row; the file's bytes are stored as they are.
TEST_F(XmlReportImportTest, ImportReplaceAndAnotherKind)
{
    const QByteArray arquivo = definicao("ETIQUETAS DE CLIENTES Ç");
    EXPECT_EQ(I::importar(arquivo, "E"), I::Resultado::Importado);
    EXPECT_EQ(boxes_->last().text, "Importação feita com sucesso !");
    // The query needs no condition because this is still the only row. Comparing bytes shows that
    // the import does not re-encode the Ç.
    EXPECT_EQ(scalar("select RL_CONF from AARELXML").toByteArray(), arquivo);
    // A report is matched by name and kind together, so this second E asks, while the R import
    // further down goes in without a question.
    EXPECT_EQ(I::importar(arquivo, "E"), I::Resultado::NaoSubstituido);  // No is the default
    EXPECT_EQ(boxes_->last().text, "Já existe relatório com este nome. Deseja substituí-lo ? ");
    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(I::importar(arquivo, "E"), I::Resultado::Substituido);
    EXPECT_EQ(I::importar(arquivo, "R"), I::Resultado::Importado);
    EXPECT_EQ(linhas(), 2);

    const int codigo = scalar("select RL_CODIGO from AARELXML where RL_TIPO = 'R'").toInt();
    boxes_->reply(MessageButton::Yes);
    EXPECT_TRUE(I::excluir(codigo));
    EXPECT_EQ(linhas(), 1);
    boxes_->reply(MessageButton::Yes);
    EXPECT_TRUE(I::excluir(0));  // nothing chosen: nothing deleted, reported done
    EXPECT_EQ(boxes_->last().text, "Relatório excluido !");
    EXPECT_EQ(linhas(), 1);
}

TEST_F(XmlReportImportTest, RefusedFilesWriteNothing)
{
    // The first three are turned down as files, with a whole sentence. The others parse as reports
    // and are refused with the path of the attribute at fault; a name of 51 characters is one of
    // them.
    const struct {
        QByteArray arquivo;
        const char* mensagem;
    } casos[] = {
        {"<Tabulador Tipo=\"Layout\"><Layout>", "Este não é um arquivo XML válido !"},
        {"<Relatorio Tipo=\"Layout\"/>", "Este não é um arquivo de relatório válido !"},
        {"<Tabulador Tipo=\"RelTab\"/>", "Este não é um arquivo de relatório válido !"},
        {definicao(QString(51, 'N')), "Tabulador/Layout/Configuracao: NomRel"},
        {definicao("ERRADO", "USUARIOS"), "Tabulador/Mestre: NomTab"},
        // A layout that could not be paged is not stored either.
        {QByteArray(definicao("SEM ALTURA").replace("<Componentes", "<Detalhe Imprime=\"True\" Tamanho=\"0\" "
                                                                     "Indice=\"0\" NomTab=\"X\"/><Componentes")),
         "Tabulador/Layout/Configuracao/Detalhe: Tamanho"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(I::importar(c.arquivo, "R"), I::Resultado::Recusado) << c.mensagem;
        // The literals are UTF-8 bytes in a plain char array, so they have to be decoded before
        // the accents can match.
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(linhas(), 0);
}

// The window: "&Gravar" only with a path; a file imported under the chosen
// kind; the deletion page's list.
TEST_F(XmlReportImportTest, TheImportWindow)
{
    const QString caminho = home() + "/etiquetas.xml";
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(definicao("ETIQUETAS"));
    // Closing writes the buffered bytes to disk before the window opens the same path.
    f.close();
    TFImpRel w;
    w.show();
    EXPECT_FALSE(w.BtAcao->isEnabled());
    w.RbRelatorios->setChecked(true);
    w.EdCaminho->setText(caminho);
    EXPECT_TRUE(w.BtAcao->isEnabled());
    kv::test::takeShot(w, "h118-importacao");
    w.BtAcaoClick();
    EXPECT_EQ(boxes_->last().text, "Importação feita com sucesso !");
    // Kind and name are joined in one value: R from the chosen radio button, followed by
    // ETIQUETAS.
    EXPECT_EQ(scalar("select RL_TIPO || RL_NOME from AARELXML").toString(), "RETIQUETAS");
    EXPECT_TRUE(w.EdCaminho->text().isEmpty());
    // The same button serves both pages, so changing the page changes what it does as well as its
    // caption.
    w.Paginas->setCurrentIndex(1);
    EXPECT_EQ(w.BtAcao->text(), "&Excluir");
    EXPECT_EQ(w.CbRelatorio->count(), 1);
}

}  // namespace
}  // namespace kv::reportgen
