#include "ui/forms/OpenForm.h"
#include "platform/gui/ModalRunner.h"
#include "support/ScriptedAnswerer.h"
#include "ui/FormCatalogue.h"
#include "ui/FormEntryTypes.h"
#include "ui/forms/FormTeardown.h"
#include "ui/forms/RegisterForms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kv::ui {
namespace {

struct PriceRequest {
    QString item;
    int quantity = 0;
};
struct PriceResult {
    QString answer;
};
struct OtherRequest {
    int key = 0;
};

// A dialog that answers with what it was asked, the way it was closed.
class PriceDialog : public QDialog {
public:
    using Request = PriceRequest;
    using Result = PriceResult;
    static inline QPointer<PriceDialog> last;
    static inline int created = 0;
    PriceDialog()
    {
        last = this;
        ++created;
    }
    void applyRequest(const PriceRequest& r) { asked_ = r; }
    PriceResult handBack() const
    {
        return {QStringLiteral("%1 x%2 %3").arg(asked_.item).arg(asked_.quantity).arg(result())};
    }
    PriceRequest asked_;
};

// A plain window that frees itself on closing, as many do.
class PriceWindow : public QWidget {
public:
    using Request = PriceRequest;
    using Result = PriceResult;
    PriceWindow() { setAttribute(Qt::WA_DeleteOnClose); }
    void applyRequest(const PriceRequest& r) { item_ = r.item; }
    PriceResult handBack() const { return {item_ + QStringLiteral(" closed")}; }
    QString item_;
};

// A driver that closes the window framed in the dialog it runs, noting it.
ModalRunner::Driver closingTheFramedWindow(QPointer<QWidget>& framed)
{
    return [&framed](QDialog& frame) {
        framed = frame.findChild<PriceWindow*>();
        EXPECT_NE(framed, nullptr);
        if (framed)
            framed->close();
        return frame.result();
    };
}

class OpenFormTest : public ::testing::Test {
protected:
    void SetUp() override { PriceDialog::created = 0; }
    void TearDown() override
    {
        RegisterForms::remove("FrmPreco");
        ModalRunner::setDriver({});
    }
};

TEST_F(OpenFormTest, TheRequestArrivesBeforeTheFormRunsAndTheResultIsReadAfterItCloses)
{
    RegisterForms::addEntryPoint<PriceDialog>("FrmPreco", [](const MenuRights&) { return new PriceDialog; });
    QString seenWhileOpen;
    ModalRunner::setDriver([&](QDialog& d) {
        seenWhileOpen = static_cast<PriceDialog&>(d).asked_.item;
        d.accept();
        return d.result();
    });
    const auto r = openForm<PriceRequest, PriceResult>(nullptr, "TFrmPreco", {"CAFE", 3});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(seenWhileOpen, "CAFE");
    EXPECT_EQ(r->answer, "CAFE x3 1");
    EXPECT_TRUE(PriceDialog::last.isNull());  // freed once read
}

// Every way of opening a form by its name tells the user when that form is
// not built yet, and opens nothing.
TEST_F(OpenFormTest, AFormNotBuiltSaysSoAndOpensNothing)
{
    test::ScriptedAnswerer boxes;
    int runs = 0;
    ModalRunner::setDriver([&](QDialog&) { return ++runs; });
    EXPECT_FALSE((openForm<PriceRequest, PriceResult>(nullptr, "TFrmPreco", {"CAFE", 1}).has_value()));
    EXPECT_FALSE(openModal(nullptr, "TFrmPreco"));
    EXPECT_EQ(RegisterForms::open("FrmPreco", QString(), {}), nullptr);
    EXPECT_EQ(RegisterForms::openRegister("FrmPreco", QString(), {}), nullptr);
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(boxes.count(), 4);
    EXPECT_EQ(boxes.shown()[0].text,
              QString::fromUtf8("O formulário TFrmPreco ainda não está disponível neste programa."));
    EXPECT_EQ(boxes.shown()[1].text, boxes.shown()[0].text);
    EXPECT_EQ(boxes.shown()[2].text, RegisterForms::notBuiltMessage("FrmPreco"));
    EXPECT_EQ(boxes.shown()[3].text, boxes.shown()[2].text);
    EXPECT_EQ(boxes.last().kind, MessageKind::Information);
}

// A form opened with no typed request runs modally and is freed once it
// closes, whether it is a dialog or a window framed for the while.
TEST_F(OpenFormTest, AFormOpenedModallyWithoutARequestIsFreedWhenItCloses)
{
    test::ScriptedAnswerer boxes;
    RegisterForms::add("FrmPreco", {[](const MenuRights&) -> QWidget* { return new PriceDialog; }, {}, {}});
    ModalRunner::setDriver([&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), nullptr);
        d.accept();
        return d.result();
    });
    EXPECT_TRUE(openModal(nullptr, "TFrmPreco"));
    EXPECT_EQ(PriceDialog::created, 1);
    EXPECT_TRUE(PriceDialog::last.isNull());

    QWidget janela;
    ModalRunner::setDriver([&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), &janela) << "the dialog stays over its opener";
        d.accept();
        return d.result();
    });
    EXPECT_TRUE(openModal(&janela, "FrmPreco"));
    EXPECT_TRUE(PriceDialog::last.isNull());

    RegisterForms::remove("FrmPreco");
    RegisterForms::add("FrmPreco", {[](const MenuRights&) -> QWidget* { return new PriceWindow; }, {}, {}});
    QPointer<QWidget> framed;
    ModalRunner::setDriver(closingTheFramedWindow(framed));
    EXPECT_TRUE(openModal(nullptr, "FrmPreco"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(framed.isNull());
    EXPECT_EQ(boxes.count(), 0);
}

// A window with a field whose exit acts on the window, as the business
// windows' exits do; an exit that runs once the window's own destructor has
// run is counted (a debug build stops the program there instead).
class ExitDialog : public QDialog {
public:
    static inline bool destroying = false;
    static inline int lateExits = 0;
    ExitDialog() : edit(new QLineEdit(this))
    {
        edit->setObjectName(QStringLiteral("NuJuros"));
        connect(edit, &QLineEdit::editingFinished, this, &ExitDialog::editExit);
    }
    ~ExitDialog() override { destroying = true; }
    void editExit()
    {
        if (destroying)
            ++lateExits;
        text_ = edit->text();
    }
    QLineEdit* edit;
    QString text_;
};

// Shows the window with the clerk's typing in the field, the focus left there.
void typeAndStay(QDialog& d)
{
    d.show();
    d.activateWindow();
    QApplication::processEvents();
    auto* edit = d.findChild<QLineEdit*>(QStringLiteral("NuJuros"));
    edit->setFocus();
    edit->insert(QStringLiteral("30"));
    QApplication::processEvents();
}

// However a window is closed and freed (on the stack after its modal run, by
// the opener, left open by a driver, or freed while it shows), the field
// that held the focus never runs its exit on a destroyed window.
TEST_F(OpenFormTest, AWindowFreedWithTheFocusInAnEditedFieldNeverRunsItsExitDestroyed)
{
    RegisterForms::add("FrmJuros", {[](const MenuRights&) -> QWidget* { return new ExitDialog; }, {}, {}});
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"on the stack, rejected",
         [] {
             ExitDialog d;
             ModalRunner::setDriver([](QDialog& w) {
                 typeAndStay(w);
                 w.reject();
                 return w.result();
             });
             ModalRunner::exec(d);
         }},
        {"on the stack, left open by the driver",
         [] {
             ExitDialog d;
             ModalRunner::setDriver([](QDialog& w) {
                 typeAndStay(w);
                 return int(QDialog::Rejected);
             });
             ModalRunner::exec(d);
         }},
        {"opened by the program, left open by the driver",
         [] {
             ModalRunner::setDriver([](QDialog& w) {
                 typeAndStay(w);
                 return int(QDialog::Rejected);
             });
             openModal(nullptr, "FrmJuros");
         }},
        {"freed while it shows",
         [] {
             auto* d = new ExitDialog;
             typeAndStay(*d);
             discardWindow(d);
         }},
    };
    for (const auto& [how, run] : cases) {
        ExitDialog::destroying = false;
        ExitDialog::lateExits = 0;
        run();
        QApplication::processEvents();
        EXPECT_EQ(ExitDialog::lateExits, 0) << how;
        EXPECT_EQ(QApplication::focusWidget(), nullptr) << how;
    }
    RegisterForms::remove("FrmJuros");
}

// The wrong request, the wrong result, or a form that takes no typed request
// at all: refused before the form is created, naming both sides.
TEST_F(OpenFormTest, AMismatchIsRefusedLoudlyBeforeTheFormIsCreated)
{
    RegisterForms::addEntryPoint<PriceDialog>("FrmPreco", [](const MenuRights&) { return new PriceDialog; });
    try {
        openForm<OtherRequest, PriceResult>(nullptr, "TFrmPreco", {7});
        ADD_FAILURE() << "a wrong request was accepted";
    } catch (const FormEntryMismatch& e) {
        EXPECT_EQ(e.className(), "TFrmPreco");
        EXPECT_STREQ(e.what(), "TFrmPreco takes kv::ui::(anonymous namespace)::PriceRequest -> "
                               "kv::ui::(anonymous namespace)::PriceResult, but the caller sends "
                               "kv::ui::(anonymous namespace)::OtherRequest -> "
                               "kv::ui::(anonymous namespace)::PriceResult");
    }
    EXPECT_THROW((openForm<PriceRequest, OtherRequest>(nullptr, "TFrmPreco", {})), FormEntryMismatch);

    RegisterForms::add("FrmPreco", {[](const MenuRights&) -> QWidget* { return new PriceDialog; }, {}, {}});
    EXPECT_THROW((openForm<PriceRequest, PriceResult>(nullptr, "TFrmPreco", {})), FormEntryMismatch);
    EXPECT_EQ(PriceDialog::created, 0);
}

TEST_F(OpenFormTest, AWindowThatIsNoDialogRunsFramedAndSurvivesItsCloseToBeRead)
{
    RegisterForms::addEntryPoint<PriceWindow>("FrmPreco", [](const MenuRights&) { return new PriceWindow; });
    QPointer<QWidget> framed;
    ModalRunner::setDriver(closingTheFramedWindow(framed));
    const auto r = openForm<PriceRequest, PriceResult>(nullptr, "TFrmPreco", {"PAO", 1});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->answer, "PAO closed");
    EXPECT_TRUE(framed.isNull());
}

TEST(FormCallsTable, ADeclaredCallIsListedOnceWithItsTypes)
{
    static constexpr FormCall<PriceRequest, PriceResult> call{"TFrmPrecoTeste", "ui-test"};
    FormCalls::declare(call);
    FormCalls::declare(call);
    int found = 0;
    for (const FormCalls::Declared& d : FormCalls::all())
        if (d.className == "TFrmPrecoTeste") {
            ++found;
            EXPECT_EQ(d.caller, "ui-test");
            EXPECT_TRUE((d.types == FormEntryTypes::of<PriceRequest, PriceResult>()));
        }
    EXPECT_EQ(found, 1);
}

// Every button of the subsystems that opens another subsystem's form by
// class name, as their registrations declare them: each names a form class
// of the suite, and none of their forms is built in this program (only the
// shared ones are), so each must say so and open nothing.
TEST(FormCallsTable, EveryDeclaredCallWhoseFormIsNotBuiltSaysSo)
{
    test::ScriptedAnswerer boxes;
    int runs = 0;
    ModalRunner::setDriver([&](QDialog&) { return ++runs; });
    int walked = 0;
    for (const FormCalls::Declared& call : FormCalls::all()) {
        if (call.caller == QLatin1String("ui-test"))
            continue;
        const std::string where = (call.caller + QStringLiteral(" -> ") + call.className).toStdString();
        EXPECT_NE(FormCatalogue::find(call.className), nullptr) << where << ": no such form class";
        if (RegisterForms::find(call.className))
            continue;
        boxes.clear();
        EXPECT_FALSE(detail::openRegisteredForm(nullptr, call.className, call.types, {}).has_value())
            << where;
        ASSERT_EQ(boxes.count(), 1) << where;
        EXPECT_EQ(boxes.last().text, RegisterForms::notBuiltMessage(call.className)) << where;
        ++walked;
    }
    ModalRunner::setDriver({});
    EXPECT_EQ(runs, 0);
    EXPECT_GE(walked, 20);
}

}  // namespace
}  // namespace kv::ui
