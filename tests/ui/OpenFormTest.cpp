#include "ui/forms/OpenForm.h"
#include "platform/gui/ModalRunner.h"
#include "ui/FormEntryTypes.h"
#include "ui/forms/RegisterForms.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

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

TEST_F(OpenFormTest, AFormNotBuiltOpensNothing)
{
    int runs = 0;
    ModalRunner::setDriver([&](QDialog&) { return ++runs; });
    EXPECT_FALSE((openForm<PriceRequest, PriceResult>(nullptr, "TFrmPreco", {"CAFE", 1}).has_value()));
    EXPECT_EQ(runs, 0);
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
    ModalRunner::setDriver([&](QDialog& frame) {
        framed = frame.findChild<PriceWindow*>();
        EXPECT_NE(framed, nullptr);
        if (framed)
            framed->close();
        return frame.result();
    });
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

}  // namespace
}  // namespace kv::ui
