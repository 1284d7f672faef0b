/*
 * Tests the bank registration window by clicking its buttons and reading both its fields and the
 * BANCOS table. The file picker, the bank search and the message boxes are replaced by prepared
 * answers, which have to be set before the click that asks for them. Logo files are written to the
 * test's home folder and compared byte for byte with what the table keeps.
 */
#include "../RegistryFormFixture.h"
#include "db/DataSet.h"
#include "finance/bank/forms/TfrmBancos.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace kv::finance::bank {
namespace {

using kv::test::typeInto;

// Adds to the registry form fixture a way to make logo files, both real pictures and files that
// are none.
class BankFormTest : public finance::test::RegistryFormFixture {
protected:
    // A picture file of that format in the test's home; its bytes.
    QByteArray arquivo(const QString& nome, const char* formato)
    {
        QByteArray bytes;
        // A null format writes plain text that merely begins like a GIF, so the window meets a
        // file it must not store.
        if (formato) {
            QImage i(8, 4, QImage::Format_RGB32);
            i.fill(Qt::darkGreen);
            QBuffer b(&bytes);
            b.open(QIODevice::WriteOnly);
            i.save(&b, formato);
        } else {
            bytes = "GIF89a is not what the bank form keeps";
        }
        QFile f(home() + "/" + nome);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return bytes;
    }
};

// One insert goes through three attempts without being reopened: an empty code, a code already
// taken, then a valid one. After each refusal only the code is changed.
TEST_F(BankFormTest, CodesAreTrimmedIntegersAndAnExistingBankStaysInInsert)
{
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
    auto& f = abrir<TfrmBancos>();
    clicar(f, "TBtnIncluir");
    EXPECT_TRUE(f.DBEdCodigo->isEnabled());
    typeInto(f.DBEdDescricao, "banco doze");
    EXPECT_EQ(f.DBEdDescricao->text(), "BANCO DOZE");

    f.DBEdCodigo->clear();
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->last().text, "Código inválido.");
    f.DBEdCodigo->setText("1");
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->last().text, "Este banco já esta cadastrado.");
    // Still in insert with the description intact, so the user can correct the number without
    // typing the rest again.
    EXPECT_EQ(f.QuBancos->state(), db::DataSet::State::Insert);
    EXPECT_EQ(f.DBEdDescricao->text(), "BANCO DOZE");

    // The blanks around the number must be dropped, so " 12 " is saved as bank 12.
    f.DBEdCodigo->setText(" 12 ");
    clicar(f, "BtnGravar");
    EXPECT_EQ(scalar("SELECT BC_DESCRICAO FROM BANCOS WHERE BC_CODIGO = 12").toString(), "BANCO DOZE");
    EXPECT_TRUE(f.QuBancos->isEmpty());  // emptied after the save

    // An existing bank's number is not edited.
    f.LocalizarRegistro(12);
    clicar(f, "TBtnEditar");
    EXPECT_FALSE(f.DBEdCodigo->isEnabled());
    clicar(f, "BtnCancelar");
}

TEST_F(BankFormTest, BitmapAndJpegLogosAreStoredAndOtherFilesIgnored)
{
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (341, 'ITAU')");
    const QByteArray bmp = arquivo("logo.bmp", "BMP"), jpg = arquivo("logo.jpg", "JPEG");
    arquivo("logo.gif", nullptr);
    arquivo("vazio.bmp", nullptr);
    // Cuts the file to zero bytes, giving an existing but empty file with an accepted extension.
    QFile(home() + "/vazio.bmp").resize(0);
    auto& f = abrir<TfrmBancos>();
    // The cases build on each other, so their order matters. `guardado` is what the row holds
    // after each save: the GIF leaves the bitmap, then the JPEG replaces it, and the empty file
    // and the cancelled choice leave the JPEG.
    const struct {
        const char* arquivo;
        QByteArray guardado;
    } casos[] = {{"logo.bmp", bmp}, {"logo.gif", bmp}, {"logo.jpg", jpg}, {"vazio.bmp", jpg}, {"", jpg}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        f.LocalizarRegistro(341);
        clicar(f, "TBtnEditar");
        // An empty entry becomes a null name, the answer of a file dialog that was cancelled.
        const QString nome = *c.arquivo ? home() + "/" + c.arquivo : QString();
        f.escolherLogo = [nome] { return nome; };
        f.SbLogoClick();
        clicar(f, "BtnGravar");
        EXPECT_EQ(scalar("SELECT BC_IMAGEM FROM BANCOS WHERE BC_CODIGO = 341").toByteArray(), c.guardado);
    }
    f.LocalizarRegistro(341);
    EXPECT_FALSE(f.ImLogo->pixmap().isNull());  // the JPEG is shown
}

TEST_F(BankFormTest, SearchAndDeleteEmptyTheFormAndACancelledSearchChangesNothing)
{
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
    auto& f = abrir<TfrmBancos>();
    f.pesquisaBanco = [] { return QStringLiteral("1"); };
    clicar(f, "TBtnLocalizar");
    EXPECT_EQ(f.DBEdDescricao->text(), "BANCO UM");
    // The null answer stands for a search left without a choice; the bank already loaded must
    // stay.
    f.pesquisaBanco = [] { return QString(); };
    clicar(f, "TBtnLocalizar");
    EXPECT_EQ(f.DBEdDescricao->text(), "BANCO UM");

    // The reply is queued first because the question is asked, and answered, inside the click.
    boxes_->reply(MessageButton::Yes);
    clicar(f, "TBtnExcluir");
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este registro.");
    // No is the default button, so Enter pressed by accident deletes nothing.
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BANCOS").toInt(), 0);
    EXPECT_TRUE(f.QuBancos->isEmpty());
}

}  // namespace
}  // namespace kv::finance::bank
