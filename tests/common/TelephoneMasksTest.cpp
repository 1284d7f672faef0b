/*
 * Checks how a telephone number's length decides its displayed text and its edit mask, first on
 * plain strings and then on a field of an open data set. The string tests need no database. The
 * field tests build a one-row query for each case, set the mask from the field's text and remove
 * it again.
 */
#include "common/TelephoneMasks.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(TelephoneMasksTest, TelephonePatterns)
{
    // The count of digits picks the pattern: 8 or 9 give the bare number, 10 or 11 put two digits
    // in brackets, 12 or 13 put four. The last two cases, with 7 and 14 digits, fall outside and
    // give empty texts.
    const struct {
        const char* digits;
        const char* shown;
        const char* mask;
    } cases[] = {
        {"33334444", "3333-4444", "!9999-9999;0;_"},
        {"933334444", "93333-4444", "!99999-9999;0;_"},
        {"1133334444", "(11)3333-4444", "!\\(99\\)9999-9999;0;_"},
        {"11933334444", "(11)93333-4444", "!\\(99\\)99999-9999;0;_"},
        {"005533334444", "(0055)3333-4444", "!\\(9999\\)9999-9999;0;_"},
        {"0055933334444", "(0055)93333-4444", "!\\(9999\\)99999-9999;0;_"},
        {"3333444", "", ""},
        {"11933334444000", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatarTelefoneMascara(c.digits, false), c.shown) << c.digits;
        EXPECT_EQ(MascaraTelefone(c.digits, false, false), c.mask) << c.digits;
        EXPECT_EQ(FormatarTelefoneMascara(c.digits, true), "");
    }
    // The last argument turns the middle part of the mask from 0 to 1. An empty number has no mask
    // either way.
    EXPECT_EQ(MascaraTelefone("33334444", false, true), "!9999-9999;1;_");
    EXPECT_EQ(MascaraTelefone("", false, true), "");
}

}  // namespace
}  // namespace kv::test

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class TelephoneMaskTest : public DatabaseTest {};

// The mask follows the length of the field's current text; the field may be
// named with the data set's name in front.
TEST_F(TelephoneMaskTest, FieldMaskByTheLengthOfItsText)
{
    const struct {
        const char* fone;
        bool limpar, literais;
        const char* mask;
    } cases[] = {
        {"98765432", false, false, "!9999-9999;0;_"},
        {"1198765432", false, true, "!\\(99\\)9999-9999;1;_"},
        {"11987654321", false, false, "!\\(99\\)99999-9999;0;_"},
        {"1198765432", true, false, ""},
        {"", false, false, ""},  // an empty field clears the mask
        {"1234567", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fone);
        // RDB$DATABASE is Firebird's system table with a single row, so the select yields one
        // record holding just the text of the case.
        db::DataSet ds(
            QStringLiteral("select cast('%1' as varchar(20)) as FONE from RDB$DATABASE").arg(c.fone));
        // This name is the prefix that lets quClientesFONE find the field FONE.
        ds.setObjectName("quClientes");
        ds.open();
        // A mask is set beforehand, so the cases that expect an empty one show that it was
        // cleared.
        ds.setEditMask("FONE", "9");
        DefinirMascaraTelefone(ds, "quClientesFONE", c.limpar, c.literais);
        EXPECT_EQ(ds.editMask("FONE"), QString::fromUtf8(c.mask));
        RemoverMascaraCampo(ds, "FONE");
        EXPECT_EQ(ds.editMask("FONE"), "");
        // The query has no such field, with or without the prefix, and both calls throw instead of
        // passing over it.
        EXPECT_THROW(DefinirMascaraTelefone(ds, "quClientesTELEFONE", false, false), db::DatabaseError);
        EXPECT_THROW(RemoverMascaraCampo(ds, "TELEFONE"), db::DatabaseError);
    }
}

}  // namespace
}  // namespace kv::test
