/*
 * Drives the forms that keep a client's notes and the classifications those notes refer to. Each
 * test sets the client code, loads notes through RefreshTable, works the add, edit, save, cancel
 * and delete handlers, and compares the form with what the tables hold. Answers to confirmation
 * boxes are queued before the click that asks for them. Numbering is the main rule: notes count
 * within their client, classifications over the whole table, and both take the highest number plus
 * one.
 */
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/SqlLog.h"
#include "registries/forms/TfrmCadObsCliente.h"
#include "registries/forms/TfrmClassObsCliente.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"

#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::registries {
namespace {

class ClientNotesTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("insert into CLASS_OBSCLIENTE values (1, 'VISITA')");
        // Another client's notes must not move this client's numbering.
        for (int i = 1; i <= 4; ++i)
            exec(QString(
                     "insert into OBSCLIENTE (CFCODIGO, OBS_REGISTRO, DATA, HISTREDUZIDO) values (900, %1, "
                     "'2026-01-01', 'OUTRO')")
                     .arg(i));
    }

    // Adds a note through the form as a user would.
    void novaNota(TfrmCadObsCliente& f, const QString& historico, const QString& classe = {})
    {
        // The insert must be started first, since the edits write to the new record. Without a
        // classe its edit is left untouched, so the note has no classification.
        f.TBtnIncluirClick();
        test::typeInto(f.DBEdHISTREDUZIDO, historico);
        if (!classe.isEmpty())
            test::typeInto(f.DBEdCLASS_OBSCLIENTE_REGISTRO, classe);
        f.DBMeOBSERVACAO->setPlainText("texto de " + historico);
        f.BtnGravarClick();
    }
    QString numeros(int cliente)
    {
        // The inner select sorts before list() joins the numbers, giving a fixed order such as
        // "1,2,3". A client without notes gives an empty string.
        return scalar(
                   QString("select list(OBS_REGISTRO, ',') from (select OBS_REGISTRO from OBSCLIENTE where "
                           "CFCODIGO = %1 order by OBS_REGISTRO)")
                       .arg(cliente))
            .toString();
    }
};

TEST_F(ClientNotesTest, NotesAreNumberedWithinTheClientAndTheHighestIsReusedAfterADelete)
{
    TfrmCadObsCliente f;
    // Set before the form loads or adds anything, because both work on the notes of this client.
    f.CodigoCliente = 7;
    f.show();
    // Zero loads all the client's notes; another value loads just the note of that number.
    f.RefreshTable(0);
    EXPECT_TRUE(f.botoes.TBtnIncluir->isEnabled());
    EXPECT_FALSE(f.botoes.TBtnEditar->isEnabled());  // no note yet
    novaNota(f, "PRIMEIRA", "1");
    EXPECT_EQ(numeros(7), "1");
    novaNota(f, "SEGUNDA");
    novaNota(f, "TERCEIRA");
    EXPECT_EQ(numeros(7), "1,2,3");
    // In SQL a null in any piece makes the whole joined string null, so the note that was given a
    // classification is the one read. The date was not typed: the form puts in the current day.
    EXPECT_EQ(scalar("select HISTREDUZIDO || '|' || CLASS_OBSCLIENTE_REGISTRO || '|' || OBSERVACAO || '|' || "
                     "DATA from OBSCLIENTE where CFCODIGO = 7 and OBS_REGISTRO = 1")
                  .toString(),
              "PRIMEIRA|1|texto de PRIMEIRA|" + QDate::currentDate().toString("yyyy-MM-dd"));
    // Browsing again after the save.
    EXPECT_FALSE(f.botoes.BtnGravar->isEnabled());
    EXPECT_TRUE(f.botoes.TBtnExcluir->isEnabled());

    // Delete the highest (current after the last save), refuse once, then accept.
    f.RefreshTable(3);
    ASSERT_EQ(f.cdsObsCliente->recordCount(), 1);
    // The box is answered inside the click, so the reply has to be queued beforehand.
    boxes_->reply(MessageButton::No);
    f.TBtnExcluirClick();
    EXPECT_EQ(boxes_->last().caption, "KVMARLO");
    // No is the default button, so a stray Enter deletes nothing.
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    EXPECT_EQ(numeros(7), "1,2,3");
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluirClick();
    EXPECT_EQ(numeros(7), "1,2");
    EXPECT_EQ(f.cdsObsCliente->recordCount(), 2);  // reread: all the client's notes
    novaNota(f, "DE NOVO");
    // After 3 is deleted the highest is 2, so the new note becomes 3 again.
    EXPECT_EQ(numeros(7), "1,2,3");
    EXPECT_EQ(numeros(900), "1,2,3,4");
}

TEST_F(ClientNotesTest, OneSelectedNoteOrAllOfTheClient)
{
    exec(
        "insert into OBSCLIENTE (CFCODIGO, OBS_REGISTRO, HISTREDUZIDO, OBSERVACAO) values (7, 1, 'A', 'um')");
    exec("insert into OBSCLIENTE (CFCODIGO, OBS_REGISTRO, HISTREDUZIDO, OBSERVACAO) values (7, 2, 'B', "
         "'dois')");
    TfrmCadObsCliente f;
    f.CodigoCliente = 7;
    f.RefreshTable(0);
    EXPECT_EQ(f.cdsObsCliente->recordCount(), 2);
    f.RefreshTable(2);
    ASSERT_EQ(f.cdsObsCliente->recordCount(), 1);
    // Besides the row count, the edits must show the record that was loaded, not the first note of
    // the client.
    EXPECT_EQ(f.DBEdHISTREDUZIDO->text(), "B");
    EXPECT_EQ(f.DBMeOBSERVACAO->toPlainText(), "dois");
}

TEST_F(ClientNotesTest, SavingAnUnchangedNoteWritesNothing)
{
    // A past date and hour, so a save that stamped the current day would count as a change and
    // show up in the log.
    exec("insert into OBSCLIENTE (CFCODIGO, OBS_REGISTRO, DATA, HORA, HISTREDUZIDO, OBSERVACAO) values "
         "(7, 1, '2026-03-04', '10:20:30', 'A', 'um')");
    TfrmCadObsCliente f;
    f.CodigoCliente = 7;
    f.RefreshTable(0);
    // The calendar follows the date of the loaded note.
    EXPECT_EQ(f.MonthCalendar1->selectedDate(), QDate(2026, 3, 4));
    const QString log = home() + "/sql.log";
    // Logging starts after the load, so the file covers just the edit and the save.
    db::SqlLog::enable(db::kMainConnection, log);
    f.TBtnEditarClick();
    EXPECT_TRUE(f.botoes.BtnGravar->isEnabled());
    f.BtnGravarClick();
    // Switched off before the file is read and before later tests use the same connection.
    db::SqlLog::disable(db::kMainConnection);
    QFile file(log);
    const QString escrito = file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    EXPECT_FALSE(escrito.contains("update OBSCLIENTE", Qt::CaseInsensitive)) << escrito.toStdString();
    // Although nothing is written, the save must still end the edit and return the form to
    // browsing.
    EXPECT_EQ(f.cdsObsCliente->state(), db::DataSet::State::Browse);
    EXPECT_TRUE(f.botoes.TBtnIncluir->isEnabled());
}

TEST_F(ClientNotesTest, UnknownClassificationIsRefusedWhenLeavingItsEdit)
{
    TfrmCadObsCliente f;
    f.CodigoCliente = 7;
    f.show();
    f.TBtnIncluirClick();
    test::typeInto(f.DBEdCLASS_OBSCLIENTE_REGISTRO, "1");
    // The handler is called directly: its result says whether the edit may be left, and a known
    // code also fills the label.
    EXPECT_TRUE(f.DBEdCLASS_OBSCLIENTE_REGISTROExit());
    EXPECT_EQ(f.LbClassificacao->text(), "VISITA");
    test::typeInto(f.DBEdCLASS_OBSCLIENTE_REGISTRO, "99");
    EXPECT_FALSE(f.DBEdCLASS_OBSCLIENTE_REGISTROExit());
    EXPECT_EQ(boxes_->last().text, "Tipo de Observação inexistente.");
    // VISITA from the code before must not stay beside an unknown one.
    EXPECT_TRUE(f.LbClassificacao->text().isEmpty());
    // Left blank it is accepted, and the note saves without classification.
    test::typeInto(f.DBEdCLASS_OBSCLIENTE_REGISTRO, "");
    EXPECT_TRUE(f.DBEdCLASS_OBSCLIENTE_REGISTROExit());
    f.BtnGravarClick();
    // Blank has to reach the table as null, not as 0 or the refused 99.
    EXPECT_EQ(
        scalar("select count(*) from OBSCLIENTE where CFCODIGO = 7 and CLASS_OBSCLIENTE_REGISTRO is null")
            .toInt(),
        1);
}

TEST_F(ClientNotesTest, ClassificationsTakeTheHighestPlusOneAndCancelWritesNothing)
{
    // Removes the fixture's classification 1, so that numbering starts from an empty table.
    exec("delete from CLASS_OBSCLIENTE");
    TfrmClassObsCliente f;
    f.show();
    f.TBtnIncluirClick();
    // The number is shown as soon as the insert starts and its edit is disabled, so the user
    // cannot choose one.
    EXPECT_EQ(f.DBEdCLASS_OBSCLIENTE_REGISTRO->text(), "1");
    EXPECT_FALSE(f.DBEdCLASS_OBSCLIENTE_REGISTRO->isEnabled());
    test::typeInto(f.DBEdDESCRICAO, "TELEFONEMA");
    f.BtnGravarClick();
    f.TBtnIncluirClick();
    test::typeInto(f.DBEdDESCRICAO, "DESCARTADA");
    // The cancelled insert leaves no row behind, so the next one is offered 2 again.
    f.BtnCancelarClick();
    f.TBtnIncluirClick();
    // Another workstation took 2 meanwhile: the save takes the next free one.
    exec("insert into CLASS_OBSCLIENTE values (2, 'OUTRA ESTACAO')");
    test::typeInto(f.DBEdDESCRICAO, "VISITA");
    f.BtnGravarClick();
    // VISITA was offered 2 when its insert began but is saved as 3, so the number has to be worked
    // out again at the save.
    EXPECT_EQ(scalar("select list(CLASS_OBSCLIENTE_REGISTRO || '=' || DESCRICAO, ',') from (select * from "
                     "CLASS_OBSCLIENTE order by 1)")
                  .toString(),
              "1=TELEFONEMA,2=OUTRA ESTACAO,3=VISITA");
    f.RefreshTable(0);
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluirClick();
    // One of the three rows goes after the Yes; the test checks the count, not which one.
    EXPECT_EQ(scalar("select count(*) from CLASS_OBSCLIENTE").toInt(), 2);
}

}  // namespace
}  // namespace kv::registries
