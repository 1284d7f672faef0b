#include "reportgen/forms/TFrmLegendaWord.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace kv::reportgen {
namespace {

// What a drag of a legend item carries is the placeholder as a template
// holds it; the lists are those a letter's merge fills (and the two the
// legend offers besides).
TEST(LegendaWordForm, ADraggedItemCarriesItsPlaceholderBetweenBraces)
{
    TFrmLegendaWord f;
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_EQ(f.lbEmpresas->count(), 9);
    EXPECT_EQ(f.lbClientes->count(), 15);
    EXPECT_EQ(f.lbFornecedores->count(), 12);
    EXPECT_EQ(f.lbFornecedores->item(11)->text(), "");
    EXPECT_EQ(f.lbOutros->count(), 6);
    std::unique_ptr<QMimeData> m(f.lbEmpresas->mimeData({f.lbEmpresas->item(0)}));
    EXPECT_EQ(m->text(), "{Empresa.Razao}");
    std::unique_ptr<QMimeData> vazio(f.lbFornecedores->mimeData({f.lbFornecedores->item(11)}));
    EXPECT_EQ(vazio->text(), "");
}

}  // namespace
}  // namespace kv::reportgen
