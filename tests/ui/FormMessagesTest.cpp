/*
 * Checks the period validation and the message helper of the forms on a window with three masked
 * date fields, while boxes_ records each message shown. Focus matters as much as the text: a
 * refused date must receive it, so a third field holds the focus beforehand and shows whether it
 * moved. The period cases run through one table, each starting with no recorded boxes.
 */
#include "ui/forms/FormMessages.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace kv::test {
namespace {

class FormMessagesTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        auto* layout = new QVBoxLayout(&form_);
        // The loop goes over the addresses of the members so that it can assign them. The form is
        // the parent of the fields and frees them.
        for (QLineEdit** e : {&inicial_, &final_, &outro_}) {
            *e = new QLineEdit(&form_);
            (*e)->setInputMask("99/99/9999");
            layout->addWidget(*e);
        }
        // A field reports hasFocus only in a shown and active window, so the pending events are
        // run before a test starts.
        form_.show();
        form_.activateWindow();
        QApplication::processEvents();
    }

    bool validar(const QString& de, const QString& ate, bool permitirVazio)
    {
        boxes_->clear();
        // With the input mask, an empty text reads back as "//", so the blank cases also show that
        // the separators alone count as no date.
        inicial_->setText(de);
        final_->setText(ate);
        outro_->setFocus();
        return ValidarPeriodo(inicial_, final_, permitirVazio, "Modulo");
    }

    QWidget form_;
    QLineEdit* inicial_ = nullptr;
    QLineEdit* final_ = nullptr;
    QLineEdit* outro_ = nullptr;
};

TEST_F(FormMessagesTest, ValidarPeriodo)
{
    const QString semInicial = QString::fromUtf8("Necessário informar a data inicial.");
    const QString semFinal = QString::fromUtf8("Necessário informar a data final.");
    const QString invalida = QString::fromUtf8("Data inválida.");
    const QString antes = QString::fromUtf8("Data final deve ser superior à inicial.");
    enum Foco { Nenhum, Inicial, Final };
    // One row per case: the input, then the expected answer, message and focused field. An empty
    // mensagem means that the period is accepted and the focus stays where it was.
    const struct {
        const char* de;
        const char* ate;
        // Lets both dates be blank together. A single blank date is refused even when this is
        // true.
        bool permitirVazio;
        bool aceito;
        QString mensagem;
        Foco foco;
    } cases[] = {
        {"", "", true, true, {}, Nenhum},
        {"", "", false, false, semInicial, Inicial},  // the initial date is named first
        {"", "10/01/2024", true, false, semInicial, Inicial},
        {"10/01/2024", "", true, false, semFinal, Final},
        {"10/01/2024", "", false, false, semFinal, Final},
        {"01/01/2024", "31/01/2024", false, true, {}, Nenhum},
        {"15/01/2024", "15/01/2024", true, true, {}, Nenhum},  // equal dates
        {"31/02/2024", "01/03/2024", false, false, invalida, Inicial},
        {"31/02/2024", "99/99/2024", false, false, invalida, Inicial},  // the initial one first
        {"01/02/2024", "32/02/2024", false, false, invalida, Final},
        {"02/01/2024", "01/01/2024", true, false, antes, Final},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validar(c.de, c.ate, c.permitirVazio), c.aceito) << c.de << " " << c.ate;
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(boxes_->count(), 0) << c.de << " " << c.ate;
            EXPECT_TRUE(outro_->hasFocus());
            continue;
        }
        // Ends the test if there is not exactly one box, so the checks below surely read the
        // message of this case.
        ASSERT_EQ(boxes_->count(), 1) << c.de << " " << c.ate;
        EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
        EXPECT_EQ(boxes_->last().caption, "Modulo");
        EXPECT_EQ(boxes_->last().text, c.mensagem) << c.de << " " << c.ate;
        EXPECT_TRUE((c.foco == Inicial ? inicial_ : final_)->hasFocus()) << c.de << " " << c.ate;
    }
}

TEST_F(FormMessagesTest, ExibirMensagemKindsAndFocus)
{
    EXPECT_EQ(ExibirMensagem(0, "m", "T", nullptr), 0);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    EXPECT_EQ(boxes_->last().caption, "T");
    EXPECT_EQ(boxes_->last().text, "m");
    EXPECT_EQ(ExibirMensagem(1, "m", "T", nullptr), 0);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);

    // The reply is set first because the question is answered inside the call, which then returns
    // 7 for No and 6 for Yes.
    boxes_->reply(MessageButton::No);
    EXPECT_EQ(ExibirMensagem(2, "Continuar?", "T", nullptr), 7);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Question);
    EXPECT_EQ(boxes_->last().buttons, (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(ExibirMensagem(2, "Continuar?", "T", nullptr), 6);

    // Any other kind shows nothing but still moves the focus, once events run.
    boxes_->clear();
    outro_->setFocus();
    EXPECT_EQ(ExibirMensagem(3, "m", "T", final_), 0);
    EXPECT_EQ(boxes_->count(), 0);
    // The move is queued, so code that looks at the focus right after the call still finds the old
    // field.
    EXPECT_TRUE(outro_->hasFocus());
    QApplication::processEvents();
    EXPECT_TRUE(final_->hasFocus());
}

}  // namespace
}  // namespace kv::test
