/*
 * Checks the message helpers by what they hand to the recorded boxes, without a user: the tests
 * queue a reply where the answer matters, then look at the last box. CaixaMensagem maps a number
 * to icon, buttons and default, while Confirma, Aviso and Erro use fixed captions.
 */
#include "common/MessageBoxes.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class MessageBoxesTest : public IsolatedTest {};

TEST_F(MessageBoxesTest, KindsGiveTheirIconButtonsAndDefault)
{
    // One row per kind number. Kind 1 is the only one with a choice, and its default is No, so
    // pressing Enter does not confirm.
    struct Case {
        int kind;
        MessageKind icon;
        QList<MessageButton> buttons;
        MessageButton defaultButton;
    };
    const Case cases[] = {
        {1, MessageKind::Question, {MessageButton::Yes, MessageButton::No}, MessageButton::No},
        {2, MessageKind::Warning, {MessageButton::Ok}, MessageButton::Ok},
        {3, MessageKind::Error, {MessageButton::Ok}, MessageButton::Ok},
        {4, MessageKind::Information, {MessageButton::Ok}, MessageButton::Ok},
    };
    for (const Case& c : cases) {
        // Emptied on each pass so that a count of 1 means this call showed exactly one box.
        boxes_->clear();
        CaixaMensagem("texto", "Titulo", c.kind);
        ASSERT_EQ(boxes_->count(), 1) << c.kind;
        EXPECT_EQ(boxes_->last().kind, c.icon) << c.kind;
        EXPECT_EQ(boxes_->last().buttons, c.buttons) << c.kind;
        EXPECT_EQ(boxes_->last().defaultButton, c.defaultButton) << c.kind;
        EXPECT_EQ(boxes_->last().caption, "Titulo");
        EXPECT_EQ(boxes_->last().text, "texto");
    }
}

TEST_F(MessageBoxesTest, UnknownKindShowsNothingAndGivesZero)
{
    // Numbers run from 1 to 4; 5 is the first one past the end.
    EXPECT_EQ(CaixaMensagem("x", "y", 5), 0);
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(MessageBoxesTest, ConfirmaIsTrueOnlyForYes)
{
    // A queued reply answers the next box, so it has to be set before the call.
    boxes_->reply(MessageButton::Yes);
    EXPECT_TRUE(Confirma("Continuar?"));
    EXPECT_EQ(boxes_->last().caption, "CONFIRMA");
    boxes_->reply(MessageButton::No);
    EXPECT_FALSE(Confirma("Continuar?"));
    // Enter on the box answers its default, No.
    EXPECT_FALSE(Confirma("Continuar?"));
    boxes_->reply(MessageButton::None);  // closed without an answer
    EXPECT_FALSE(Confirma("Continuar?"));
}

TEST_F(MessageBoxesTest, FixedCaptions)
{
    Aviso("a");
    EXPECT_EQ(boxes_->last().caption, "AVISO");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    Erro("e");
    EXPECT_EQ(boxes_->last().caption, "ERRO");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
}

}  // namespace
}  // namespace kv::test
