/*
 * Checks that a parameter form stores the values of its tagged widgets on accept and brings them
 * back when a later form is shown. Values are kept apart by user and by profile, with a DEFAULT
 * profile when the bar is hidden. Each check uses a newly built form, so what it displays after
 * show() comes from storage and not from the widgets' earlier state.
 */
#include "ui/forms/TFormBase.h"
#include "support/LoggedUserSession.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"
#include "ui/WidgetTag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace kv::test {
namespace {

// A report-parameter form with two kept widgets and one that is not.
class FrmParam : public ui::TFormBase {
public:
    FrmParam()
    {
        setObjectName("frmParamRel");
        auto* l = new QVBoxLayout(this);
        l->addWidget(Frame1);
        edData = new QLineEdit(this);
        edData->setObjectName("edData");
        // Tag 1 marks a widget as kept. edLivre gets no tag and stays at 0, so its text is not
        // stored.
        setWidgetTag(edData, 1);
        ckTodas = new QCheckBox(this);
        ckTodas->setObjectName("ckTodas");
        setWidgetTag(ckTodas, 1);
        edLivre = new QLineEdit(this);
        edLivre->setObjectName("edLivre");
        for (QWidget* w :
             {static_cast<QWidget*>(edData), static_cast<QWidget*>(ckTodas), static_cast<QWidget*>(edLivre)})
            l->addWidget(w);
    }
    QLineEdit* edData;
    QCheckBox* ckTodas;
    QLineEdit* edLivre;
};

class TFormBaseTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        boxes_.emplace();
    }
    // Optional so that it is created in SetUp, after the base fixture is ready, and not when the
    // test object is built.
    std::optional<ScriptedAnswerer> boxes_;
};

TEST_F(TFormBaseTest, ValuesKeptPerUserAndProfile)
{
    {
        // The block ends this session before the next user's begins.
        LoggedUserSession ana(1);
        FrmParam f;
        f.Frame1->hide();  // no bar: the user's DEFAULT profile
        f.show();
        f.edData->setText("01/02/2024");
        f.ckTodas->setChecked(true);
        f.edLivre->setText("x");
        f.accept();
    }
    {
        LoggedUserSession bia(2);
        FrmParam f;
        f.Frame1->hide();
        f.show();
        EXPECT_EQ(f.edData->text(), "");  // another user's profile is never read
        EXPECT_FALSE(f.ckTodas->isChecked());
        // The box is already clear; accepting the form stores bia's own values, and the last part
        // then proves that they did not overwrite ana's.
        f.ckTodas->setChecked(false);
        f.accept();
    }
    LoggedUserSession ana(1);
    FrmParam f;
    f.Frame1->hide();
    f.show();
    EXPECT_EQ(f.edData->text(), "01/02/2024");
    EXPECT_TRUE(f.ckTodas->isChecked());  // stored as -1
    EXPECT_EQ(f.edLivre->text(), "");     // tag 0: not kept
    f.reject();
}

TEST_F(TFormBaseTest, NamedProfilesFromTheBar)
{
    LoggedUserSession ana(1);
    FrmParam f;
    // Stands in for the question about the profile name, so the same name comes back on both
    // clicks and the second one is refused as a duplicate.
    f.perguntarNome = [] { return QString("Mensal"); };
    f.show();
    f.btnPerfilClick();
    EXPECT_EQ(f.Frame1->cbPerfis->count(), 1);
    f.btnPerfilClick();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Perfil já existe!"));
    f.Frame1->cbPerfis->setCurrentIndex(0);
    f.edData->setText("31/12/2024");
    f.accept();

    // f was accepted, so its values are already stored although the object still exists.
    FrmParam g;
    g.show();  // the first profile is selected and loaded
    EXPECT_EQ(g.Frame1->cbPerfis->currentText(), "Mensal");
    EXPECT_EQ(g.edData->text(), "31/12/2024");
    g.reject();
}

}  // namespace
}  // namespace kv::test
