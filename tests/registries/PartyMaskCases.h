#pragma once

#include "db/DataSet.h"
#include "support/FormDriving.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace kv::registries::test_masks {

// The CPF, postal-code and phone edits of a party page: each shows its
// input mask, takes the digits typed through it, shows them punctuated and
// writes the bare digits into its column. Names are the edit's object name
// and the column, in that order, for the three edits.
inline void digitarPelasMascaras(QWidget& form, const db::DataSet& dados, const char* const (&nomes)[3][2])
{
    struct Caso {
        const char* mascara;  // the edit's input mask
        const char* digitado;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"000.000.000-00;_", "52998224725", "529.982.247-25"},
        {"00000-000;_", "01310100", "01310-100"},
        {"(0000)0000-0000;_", "001133334444", "(0011)3333-4444"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nomes[i][0]);
        auto* e = test::control<QLineEdit>(form, nomes[i][0]);
        EXPECT_EQ(e->inputMask(), casos[i].mascara);
        test::typeInto(e, casos[i].digitado);
        EXPECT_EQ(e->displayText(), casos[i].mostrado);
        EXPECT_EQ(dados.value(QString::fromLatin1(nomes[i][1])).toString(), casos[i].digitado);
    }
}

}  // namespace kv::registries::test_masks
