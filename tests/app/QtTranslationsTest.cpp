#include "platform/gui/QtTranslations.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(QtTranslationsTest, StandardButtonsReadInBrazilianPortuguese)
{
    ASSERT_TRUE(installQtTranslations());
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8("Sim"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QString::fromUtf8("Não"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), QString::fromUtf8("Cancelar"));
}

}  // namespace
}  // namespace kv::test
