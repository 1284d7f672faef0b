/*
 * Checks which buttons the record toolbar enables and shows, and what a click does to the data set
 * bound to it. Enabling depends on the granted rights, on the state of the data set and on the bar
 * itself being enabled; the tests read it as a string of five characters. A click runs a before
 * event that may stop it, then the action, then an after event. Questions are answered in advance
 * through boxes_ and the log viewer is caught by a driver, so no test waits for a user.
 */
#include "AuditFixture.h"

#include "ui/forms/TKvPanelFerramentas.h"
#include "ui/forms/TfrmAnaliseLog.h"

#include "platform/gui/ModalRunner.h"

#include <QDialog>
#include <QToolButton>

namespace kv::test {
namespace {

using ui::TKvPanelFerramentas;
using ui::TKvQuery;
using State = db::DataSet::State;

class TKvPanelFerramentasTest : public AuditFixture {
protected:
    void SetUp() override
    {
        AuditFixture::SetUp();
        // The only row of the table, with the key 120 and 3 that the delete test expects to find
        // again in the log.
        exec("INSERT INTO PEDIDOITENS VALUES (120, 3, 'P1', 5, NULL)");
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        AuditFixture::TearDown();
    }

    // "IEDLV": a letter per enabled button, "-" per disabled one.
    static std::string enabled(const TKvPanelFerramentas& bar)
    {
        // The order of the buttons must match the letters of "IEDLV", since one index serves both.
        // With only Incluir, Excluir and Ver Log enabled the result is "I-D-V".
        const QToolButton* buttons[] = {bar.bbIncluir(), bar.bbEditar(), bar.bbExcluir(), bar.bbLocalizar(),
                                        bar.bbVerLog()};
        std::string text;
        for (int i = 0; i < 5; ++i)
            text += buttons[i]->isEnabled() ? "IEDLV"[i] : '-';
        return text;
    }

    // Inserting and editing need an open data set, so both open it first. Inactive needs an
    // explicit close because prepare leaves the query open.
    static void putInto(TKvQuery& q, State state)
    {
        switch (state) {
        case State::Inactive:
            q.close();
            break;
        case State::Browse:
            q.open();
            break;
        case State::Edit:
            q.open();
            q.edit();
            break;
        case State::Insert:
            q.open();
            q.append();
            break;
        }
    }
};

TEST_F(TKvPanelFerramentasTest, ButtonsFollowDelimitacaoAndState)
{
    using ui::TPermissao;
    // One combination of rights and state with the buttons expected for it.
    struct Case {
        TPermissao delimitacao;
        State state;
        const char* buttons;
    };
    const TPermissao some = ui::peIncluir | ui::peExcluir;
    const TPermissao every = ui::peIncluir | ui::peEditar | ui::peExcluir | ui::peLocalizar | ui::peVerLog;
    // A closed data set enables the same buttons as a browsing one, while a pending edit or insert
    // leaves only the log. The V stays on throughout, even where peVerLog is not granted.
    const Case cases[] = {
        {some, State::Inactive, "I-D-V"},       {some, State::Browse, "I-D-V"},
        {some, State::Edit, "----V"},           {some, State::Insert, "----V"},
        {every, State::Browse, "IEDLV"},        {every, State::Edit, "----V"},
        {every, State::Insert, "----V"},        {TPermissao(), State::Browse, "----V"},
        {ui::peVerLog, State::Browse, "----V"}, {ui::peEditar | ui::peLocalizar, State::Inactive, "-E-LV"},
    };
    for (const Case& c : cases) {
        TKvQuery q;
        prepare(q);
        // Declared after the query, so it is destroyed first and is never bound to a query that is
        // gone.
        TKvPanelFerramentas bar;
        bar.setDataSource(&q);
        bar.setDelimitacao(c.delimitacao);
        // Comes after binding and granting, so the bar has to notice the change of state by
        // itself.
        putInto(q, c.state);
        EXPECT_EQ(enabled(bar), c.buttons) << int(c.delimitacao) << " in state " << int(c.state);
        // Ends a pending edit or insert before the query is destroyed.
        q.cancel();
    }
}

TEST_F(TKvPanelFerramentasTest, RightsHoldFromTheStartAndAfterDisabling)
{
    TKvPanelFerramentas bar;
    EXPECT_EQ(enabled(bar), "----V");  // nothing granted yet

    TKvQuery q;
    prepare(q);
    bar.setDataSource(&q);
    EXPECT_EQ(enabled(bar), "----V");

    // VisualizaLog does not go into Delimitacao as the other rights do: it makes the Ver Log
    // button visible, as the next two checks show.
    bar.applyRights(
        {.Incluir = true, .Editar = false, .Excluir = true, .Localizar = false, .VisualizaLog = true});
    EXPECT_EQ(bar.Delimitacao(), ui::peIncluir | ui::peExcluir);
    EXPECT_TRUE(bar.BotoesVisiveis().testFlag(ui::bvVerLog));
    EXPECT_EQ(enabled(bar), "I-D-V");

    // Disabling the bar takes every button with it, the log included. The rights are kept, so
    // enabling it again brings back the same set and not all five.
    bar.setEnabled(false);
    EXPECT_EQ(enabled(bar), "-----");
    bar.setEnabled(true);
    EXPECT_EQ(enabled(bar), "I-D-V");

    bar.setDataSource(&q);  // binding again changes nothing
    // After the repeated binding the bar must still follow the data set's state.
    q.edit();
    EXPECT_EQ(enabled(bar), "----V");
}

TEST_F(TKvPanelFerramentasTest, BotoesVisiveisShowsExactlyItsMembersWithTheirCaptions)
{
    TKvPanelFerramentas bar;
    // Buttons start hidden until they are named in BotoesVisiveis.
    EXPECT_TRUE(bar.bbIncluir()->isHidden());
    bar.setBotoesVisiveis(ui::bvIncluir | ui::bvLocalizar);
    EXPECT_EQ(bar.BotoesVisiveis(), ui::bvIncluir | ui::bvLocalizar);
    // The bar itself is never shown, so isHidden is asked: it tells each button's own setting.
    const bool visible[] = {!bar.bbIncluir()->isHidden(), !bar.bbEditar()->isHidden(),
                            !bar.bbExcluir()->isHidden(), !bar.bbLocalizar()->isHidden(),
                            !bar.bbVerLog()->isHidden()};
    // The second vector stands in parentheses because the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(std::vector<bool>(std::begin(visible), std::end(visible)),
              (std::vector<bool>{true, false, false, true, false}));

    EXPECT_EQ(bar.bbIncluir()->text(), "&Incluir");
    EXPECT_EQ(bar.bbEditar()->text(), "&Editar");
    EXPECT_EQ(bar.bbExcluir()->text(), "&Excluir");
    EXPECT_EQ(bar.bbLocalizar()->text(), "&Localizar");
    EXPECT_EQ(bar.bbVerLog()->text(), "&Ver Log");
    EXPECT_EQ(bar.bbVerLog()->toolTip(), "Visualizar log do registro");
    EXPECT_EQ(bar.findChild<QToolButton*>("bbExcluir"), bar.bbExcluir());

    bar.setDisposicao(ui::TDisposicao::dpHorizontal);
    EXPECT_EQ(bar.bbIncluir()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(bar.bbIncluir()->minimumWidth(), 55);
}

TEST_F(TKvPanelFerramentasTest, ExcluirAsksWithNoAsTheDefaultAndDeletesOnlyOnYes)
{
    TKvQuery q;
    prepare(q);
    TKvPanelFerramentas bar;
    bar.setDataSource(&q);
    bar.setDelimitacao(ui::peExcluir);
    QList<QAbstractButton*> after;
    bar.OnAfterButtonDelete = [&](QAbstractButton* sender) { after << sender; };

    // The reply is set before the click because the question is asked and answered inside click().
    boxes_->reply(MessageButton::No);
    bar.bbExcluir()->click();
    ASSERT_EQ(boxes_->count(), 1);
    const MessageRequest& box = boxes_->last();
    EXPECT_EQ(box.kind, MessageKind::Question);
    EXPECT_EQ(box.caption, "Atenção");
    EXPECT_EQ(box.text, "Deseja excluir o registro ?");
    EXPECT_EQ(box.buttons, (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
    EXPECT_EQ(box.defaultButton, MessageButton::No);
    EXPECT_EQ(count("PEDIDOITENS"), 1);
    EXPECT_TRUE(after.isEmpty());

    boxes_->reply(MessageButton::Yes);
    bar.bbExcluir()->click();
    // The same click with Yes deletes the row, and only now does the after event run, with the
    // button as its sender.
    EXPECT_EQ(count("PEDIDOITENS"), 0);
    EXPECT_EQ(after, QList<QAbstractButton*>{bar.bbExcluir()});
    // The deletion is audited: one log row carrying the key of the deleted record.
    EXPECT_EQ(logRows(), QStringList{"D|PedidoItens|0001|PV_REGISTRO=120,IT_NUMERO=3|||7"});

    bar.bbExcluir()->click();  // the data set is empty now
    // Still two questions in total: without a record the click asks nothing, and the after event
    // does not run either.
    EXPECT_EQ(boxes_->count(), 2);
    EXPECT_EQ(after.size(), 1);
}

TEST_F(TKvPanelFerramentasTest, BeforeEventsMayStopAnActionAndIncluirOpensAClosedDataSet)
{
    TKvQuery q;
    prepare(q);
    // Closed on purpose, so that Incluir has to open the query before it can insert.
    q.close();
    TKvPanelFerramentas bar;
    bar.setDataSource(&q);
    bar.setDelimitacao(ui::peIncluir | ui::peEditar | ui::peLocalizar);
    bool allow = false;
    int afterInsert = 0, afterLocate = 0;
    QAbstractButton* sender = nullptr;
    // The event answers through its second parameter; false stops the click before the data set is
    // touched and before the after event. The flag is captured by reference so that the test can
    // change it midway.
    bar.OnBeforeButtonInsert = [&](QAbstractButton* s, bool& cont) {
        sender = s;
        cont = allow;
    };
    bar.OnAfterButtonInsert = [&](QAbstractButton*) { ++afterInsert; };
    bar.OnBeforeButtonLocate = [&](QAbstractButton*, bool& cont) { cont = allow; };
    bar.OnAfterButtonLocate = [&](QAbstractButton*) { ++afterLocate; };

    bar.bbIncluir()->click();
    bar.bbLocalizar()->click();
    EXPECT_EQ(sender, bar.bbIncluir());
    // A refused insert does not even open the query.
    EXPECT_EQ(q.state(), State::Inactive);
    EXPECT_EQ(afterInsert + afterLocate, 0);

    allow = true;
    bar.bbIncluir()->click();
    EXPECT_EQ(q.state(), State::Insert);
    // The stored row plus the new one that is not posted yet.
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(afterInsert, 1);
    EXPECT_EQ(enabled(bar), "----V");
    // Localizar is disabled while the insert is pending, and a click on a disabled button does
    // nothing, so the insert is cancelled first.
    q.cancel();
    bar.bbLocalizar()->click();
    EXPECT_EQ(afterLocate, 1);
}

TEST_F(TKvPanelFerramentasTest, VerLogOpensTheViewerOnlyForAnAuditedQuery)
{
    TKvQuery q;
    prepare(q);
    q.edit();
    // Changing the quantity from 5 to 9 and posting leaves the one log entry that the viewer
    // counts below.
    q.setValue("IT_QTDE", 9);
    q.post();
    QStringList opened;
    // Notes the title and number of entries of the viewer and closes it. Another kind of dialog
    // would be closed without being noted.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* viewer = qobject_cast<ui::TfrmAnaliseLog*>(&d))
            opened << viewer->windowTitle() + ":" + QString::number(viewer->data().entries().recordCount());
        return int(QDialog::Rejected);
    });
    TKvPanelFerramentas bar;
    int after = 0;
    bar.OnAfterButtonLog = [&](QAbstractButton*) { ++after; };
    bar.setDataSource(&q);
    // No rights were granted to this bar; the log button works without them.
    bar.bbVerLog()->click();
    EXPECT_EQ(opened, QStringList{"Análise de Log - []:1"});
    EXPECT_EQ(after, 1);

    // A plain data set is not an audited query, so no viewer opens for it, yet the after event
    // still runs and brings the count to two.
    db::DataSet plain("SELECT * FROM PEDIDOITENS");
    plain.open();
    bar.setDataSource(&plain);
    bar.bbVerLog()->click();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(after, 2);
}

}  // namespace
}  // namespace kv::test
