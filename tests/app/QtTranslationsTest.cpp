#include "platform/gui/QtTranslations.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLocale>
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

namespace kv::test {
namespace {

// The calendar names months and days in Portuguese whatever the session's
// language; the default locale is put back for the other tests.
TEST(QtTranslationsTest, CalendarReadsInPortugueseWhateverTheLanguage)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    useBrazilianLocale();
    QCalendarWidget calendario;
    calendario.setSelectedDate(QDate(2026, 3, 10));
    EXPECT_EQ(calendario.locale().monthName(3), QString::fromUtf8("março"));
    EXPECT_EQ(calendario.locale().dayName(2, QLocale::ShortFormat).left(3), QString::fromUtf8("ter"));
    EXPECT_EQ(QLocale().toString(1234.56, 'f', 2), QString::fromUtf8("1.234,56"));
    QLocale::setDefault(antes);
}

}  // namespace
}  // namespace kv::test
