#include "accounting/forms/TFrmLogIntegracao.h"
#include "accounting/IntegrationRecords.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/gui/ModalRunner.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

class TFrmLogIntegracaoTest : public test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().aplicacao = data_.path() + "/";
        form_ = std::make_unique<TFrmLogIntegracao>();
        form_->adicionarLinha(LinhaLog("D", "0001", "45", QString::fromUtf8("Lançamento OK.")));
        form_->adicionarLinha(LinhaLog("R", "0001", "46", QString::fromUtf8("Conta crédito inválida.")));
        form_->adicionarLinha(LinhaLog("D", "0002", "47", QString::fromUtf8("lançamento OK.")));
        form_->show();
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        form_.reset();
        IsolatedTest::TearDown();
    }
    void procurar(const QString& texto)
    {
        form_->edtFindText->setText(texto);
        form_->LocalizarTexto();
    }
    QString selecionado() const { return form_->RiEdLog->textCursor().selectedText(); }
    QTemporaryDir data_;
    std::unique_ptr<TFrmLogIntegracao> form_;
};

TEST_F(TFrmLogIntegracaoTest, TheSearchFindsWholeWordsInAnyCaseAndSaysWhenItIsDone)
{
    procurar(QString::fromUtf8(" LANÇAMENTO "));
    EXPECT_EQ(selecionado(), QString::fromUtf8("Lançamento"));
    EXPECT_EQ(form_->RiEdLog->textCursor().blockNumber(), 0);
    procurar(QString::fromUtf8("lançamento"));
    EXPECT_EQ(form_->RiEdLog->textCursor().blockNumber(), 2);
    EXPECT_EQ(boxes_->count(), 0);
    procurar(QString::fromUtf8("lançamento"));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "O " + PegarNomeModulo() + QString::fromUtf8(" concluiu a pesquisa no relatório"));
    // Part of a word is no word; after the miss the count starts again.
    form_->RiEdLog->moveCursor(QTextCursor::Start);
    procurar(QString::fromUtf8("Lança"));
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não foi encontrada nenhuma ocorrência  com a palavra 'Lança'"));
}

TEST_F(TFrmLogIntegracaoTest, F3BeforeAnySearchOpensTheFindDialogAndThenRepeatsTheSearch)
{
    form_->RiEdLog->setFocus();
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(form_->RiEdLog, &f3);
    EXPECT_TRUE(form_->FindDialog1->isVisible());
    form_->edtFindText->setText(QString::fromUtf8("crédito"));
    form_->FindDialog1->hide();
    form_->BitBtn4Click();  // the F3 text is what the dialog holds when it opens
    EXPECT_EQ(form_->textoF3(), QString::fromUtf8("crédito"));
    form_->RiEdLog->moveCursor(QTextCursor::Start);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(form_->RiEdLog, &again);
    EXPECT_EQ(selecionado(), QString::fromUtf8("crédito"));
}

TEST_F(TFrmLogIntegracaoTest, SavingWritesTheLinesAndABlankNameWritesNothing)
{
    const QString arquivo = QDir(data_.path()).filePath("log.txt");
    ModalRunner::setDriver([&](QDialog& d) {
        auto& f = dynamic_cast<QFileDialog&>(d);
        EXPECT_EQ(f.windowTitle(), "Salvar log como:");
        EXPECT_EQ(f.defaultSuffix(), "txt");
        f.selectFile(arquivo);
        return int(QDialog::Accepted);
    });
    form_->BitBtn2Click();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 3);
    EXPECT_TRUE(bytes.contains("Lan\xE7" "amento OK."));
    f.close();

    const int antes = int(QDir(data_.path()).entryList(QDir::Files).size());
    form_->salvarLog("  ");
    form_->salvarLog(data_.path());
    EXPECT_EQ(int(QDir(data_.path()).entryList(QDir::Files).size()), antes);
}

TEST_F(TFrmLogIntegracaoTest, AnEmptyLogPrintsAnEmptyPreview)
{
    form_->RiEdLog->clear();
    QStringList janelas;
    ModalRunner::setDriver([&](QDialog& d) {
        janelas << d.metaObject()->className();
        return int(QDialog::Rejected);
    });
    form_->ImprimirLog();
    EXPECT_EQ(janelas, QStringList({"kv::ui::TfgaShowP"}));
    EXPECT_EQ(boxes_->count(), 0);
}

}  // namespace
}  // namespace kv::accounting
